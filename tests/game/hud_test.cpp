#include "game/hud.h"

#include <array>
#include <climits>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(HudTest, QueueKeepsTenAndLogKeepsAll) {
    game::HUD hud;
    for (int i = 0; i < 12; ++i) hud.showBanner("b" + std::to_string(i), 0xff00ff00);
    EXPECT_EQ(hud.banners.size(), 10u);
    EXPECT_EQ(hud.log.entries.size(), 12u);
    hud.update(0.016f);
    EXPECT_EQ(hud.bannerText, "b2");
    EXPECT_EQ(hud.banners.size(), 9u);
}

TEST(HudTest, BannersShowOneAfterAnotherForTheirTime) {
    game::HUD hud;
    hud.showBanner("one", 1);
    hud.showBanner("two", 2);
    hud.update(0.0f);
    EXPECT_EQ(hud.bannerText, "one");
    hud.update(2.6f);
    EXPECT_EQ(hud.bannerText, "one");
    hud.update(0.2f);
    EXPECT_EQ(hud.bannerText, "two");
    EXPECT_EQ(hud.bannerColor, 2u);
    EXPECT_FLOAT_EQ(hud.bannerTimer, 2.7f);
}

TEST(HudTest, ThreeBannersTakeTheirTurnsAndAnEmptyOneTakesATurnUnlogged) {
    game::HUD hud;
    hud.showBanner("a", 1);
    hud.showBanner("", 2);
    hud.showBanner("c", 3);
    EXPECT_EQ(hud.log.entries.size(), 2u) << "an empty text is not logged";
    EXPECT_EQ(hud.banners.size(), 3u) << "but it queues";
    // Each banner is taken in the frame the one before runs out, so the three
    // together show for 3 x 2.7 s (up to a frame each at 1/64 s frames).
    std::string shown;
    int frames = 0;
    for (; frames < 1000; ++frames) {
        hud.update(1.0f / 64.0f);
        if (hud.bannerTimer <= 0.0f && hud.banners.empty()) break;
        if (shown.empty() || shown.back() != (hud.bannerText.empty() ? '_' : hud.bannerText[0]))
            shown += hud.bannerText.empty() ? '_' : hud.bannerText[0];
    }
    EXPECT_EQ(shown, "a_c");
    EXPECT_NEAR(frames / 64.0f, 8.1f, 3.0f / 64.0f);
}

TEST(HudTest, ResetClearsQueueAndLogAndSkillsScrollIsClamped) {
    game::HUD hud;
    hud.showBanner("x", 1);
    hud.update(0.0f);
    hud.reset();
    EXPECT_TRUE(hud.banners.empty());
    EXPECT_EQ(hud.bannerTimer, 0.0f);
    EXPECT_EQ(hud.log.entries.size(), 0u);

    hud.skillsMaxScroll = 30;
    hud.scrollSkillsPanel(-50);
    EXPECT_EQ(hud.skillsScroll, 0.0f) << "closed panel";
    hud.skillsOpen = true;
    // The wheel turned towards the player (negative) moves down the list.
    hud.scrollSkillsPanel(-12);
    EXPECT_EQ(hud.skillsScroll, 12.0f);
    hud.scrollSkillsPanel(-50);
    EXPECT_EQ(hud.skillsScroll, 30.0f);
    hud.scrollSkillsPanel(100);
    EXPECT_EQ(hud.skillsScroll, 0.0f);
    hud.skillsMaxScroll = 0;
    hud.scrollSkillsPanel(-50);
    EXPECT_EQ(hud.skillsScroll, 0.0f) << "a list that fits";
}

}  // namespace

namespace {

TEST(HudTest, FrameRateIsTheFrameCountOfTheLastWholeSecond) {
    game::HUD hud;
    EXPECT_EQ(hud.fps, 0);
    for (int i = 0; i < 3; ++i) hud.update(0.25f);
    EXPECT_EQ(hud.fps, 0) << "no whole second yet";
    hud.update(0.25f);
    EXPECT_EQ(hud.fps, 4);
    EXPECT_EQ(hud.frameCount, 0);
    for (int i = 0; i < 7; ++i) hud.update(0.125f);
    EXPECT_EQ(hud.fps, 4) << "kept until the next second is full";
    hud.update(0.125f);
    EXPECT_EQ(hud.fps, 8);
    EXPECT_FLOAT_EQ(hud.clock, 2.0f);
    // A long frame leaves its surplus for the next sample.
    hud.update(1.5f);
    EXPECT_EQ(hud.fps, 1);
    EXPECT_FLOAT_EQ(hud.fpsClock, 0.5f);
}

TEST(HudTest, AnyZoomSnapsToTheNearestStepTheSmallerOneHalfway) {
    for (auto [value, step] : {std::pair{2, 1}, {4, 3}, {9, 6}, {16, 12}, {25, 20}, {26, 30}, {100, 30}, {-5, 1},
                               {12, 12}, {INT_MIN, 1}, {INT_MAX, 30}})
        EXPECT_EQ(game::HUD::snapMinimapZoom(value), step) << value;
}

TEST(HudTest, StartValues) {
    game::HUD hud;
    EXPECT_FALSE(hud.farmMode);
    EXPECT_FALSE(hud.skillsOpen);
    EXPECT_EQ(hud.minimapZoom, 30);
    EXPECT_EQ(game::HUD::kMinimapZoomSteps, (std::array<int, 6>{1, 3, 6, 12, 20, 30}));
    EXPECT_FLOAT_EQ(hud.dayFraction, 0.25f);
    EXPECT_EQ(hud.day, 1);
    hud.farmMode = true;
    hud.skillsOpen = true;
    hud.reset();
    EXPECT_TRUE(hud.farmMode) << "a new game keeps farm mode";
    EXPECT_TRUE(hud.skillsOpen);
}

// Rectangles as a draw at 1280 x 720 (u = 4) stores them.
game::HUD laidOut() {
    game::HUD hud;
    hud.hotbarStrip = {408, 648, 64, 56};
    hud.hotbarArrows = {368, 648, 368, 688, 32, 16};
    hud.topButtonSize = 44;
    hud.charBtn = {1228, 12};
    hud.questBtn = {1178, 12};
    hud.craftingBtn = {1128, 12};
    hud.inventoryBtn = {1078, 12};
    hud.logBtn = {1028, 12};
    hud.farmBtn = {1228, 62, 44};
    hud.bottomButtonSize = 48;
    hud.pauseBtn = {1224, 664};
    hud.exitBtn = {1168, 664};
    hud.saveBtn = {1112, 664};
    hud.skillsBtn = {8, 48, 36};
    return hud;
}

TEST(HudTest, HotbarHitsIncludeTheGapAndStopAtTheEighthSlot) {
    game::HUD const fresh;
    EXPECT_EQ(fresh.hitHotbarSlot(0, 0), -1) << "nothing drawn yet";
    EXPECT_EQ(fresh.hitHotbarSlot(450, 670), -1);
    EXPECT_EQ(fresh.hitHotbarArrow(0, 0), -1);

    game::HUD const hud = laidOut();
    struct Case {
        float x, y;
        int slot;
    };
    for (Case c : {Case{407.9f, 670, -1}, Case{408, 670, 0}, Case{467, 670, 0}, Case{471.9f, 670, 0},
                   Case{472, 670, 1}, Case{919.9f, 670, 7}, Case{920, 670, -1}, Case{1000, 670, -1},
                   Case{500, 647.9f, -1}, Case{500, 648, 1}, Case{500, 704, 1}, Case{500, 704.1f, -1}})
        EXPECT_EQ(hud.hitHotbarSlot(c.x, c.y), c.slot) << c.x << ", " << c.y;
    for (Case c : {Case{368, 648, 0}, Case{400, 664, 0}, Case{384, 670, -1}, Case{368, 688, 1}, Case{400, 704, 1},
                   Case{400.1f, 700, -1}, Case{367.9f, 650, -1}})
        EXPECT_EQ(hud.hitHotbarArrow(c.x, c.y), c.slot) << c.x << ", " << c.y;
}

TEST(HudTest, ButtonHitsIncludeAllFourEdgesAndTheTopRowCanBeSwitchedOff) {
    game::HUD hud = laidOut();
    using Hit = bool (game::HUD::*)(float, float) const;
    struct Button {
        char const* what;
        Hit hit;
        float x, y, size;
        bool top;
    };
    Button const buttons[] = {
        {"character", &game::HUD::hitChar, 1228, 12, 44, true},
        {"quest", &game::HUD::hitQuest, 1178, 12, 44, true},
        {"crafting", &game::HUD::hitCrafting, 1128, 12, 44, true},
        {"backpack", &game::HUD::hitInventory, 1078, 12, 44, true},
        {"log", &game::HUD::hitLog, 1028, 12, 44, true},
        {"farm", &game::HUD::hitFarmBtn, 1228, 62, 44, true},
        {"skills", &game::HUD::hitSkillsBtn, 8, 48, 36, false},
        {"save", &game::HUD::hitSave, 1112, 664, 48, false},
        {"exit", &game::HUD::hitExit, 1168, 664, 48, false},
        {"pause", &game::HUD::hitPause, 1224, 664, 48, false},
    };
    for (Button const& b : buttons) {
        float const l = b.x, t = b.y, r = b.x + b.size, btm = b.y + b.size, mx = b.x + b.size / 2,
                    my = b.y + b.size / 2;
        EXPECT_TRUE((hud.*b.hit)(l, t)) << b.what;
        EXPECT_TRUE((hud.*b.hit)(r, btm)) << b.what << ": right and bottom edge";
        EXPECT_TRUE((hud.*b.hit)(r, my)) << b.what;
        EXPECT_TRUE((hud.*b.hit)(mx, btm)) << b.what;
        EXPECT_FALSE((hud.*b.hit)(l - 0.1f, my)) << b.what;
        EXPECT_FALSE((hud.*b.hit)(r + 0.1f, my)) << b.what;
        EXPECT_FALSE((hud.*b.hit)(mx, t - 0.1f)) << b.what;
        EXPECT_FALSE((hud.*b.hit)(mx, btm + 0.1f)) << b.what;
        hud.topButtonsHidden = true;
        EXPECT_EQ((hud.*b.hit)(mx, my), !b.top) << b.what << " with the top row hidden";
        hud.topButtonsHidden = false;
    }
    game::HUD const fresh;
    for (Button const& b : buttons) EXPECT_FALSE((fresh.*b.hit)(0, 0)) << b.what << " before any draw";
}

}  // namespace
