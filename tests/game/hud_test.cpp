/*
 * Drives the HUD by hand with chosen frame times and reads its public fields after each step.
 * showBanner puts a text in a bounded queue and in the log; update then takes banners from the
 * queue one at a time, runs down their timer and counts frames for the frame rate. The remaining
 * tests cover scrolling, zoom steps and what reset clears or keeps.
 */
#include "game/hud.h"

#include <array>
#include <climits>
#include <string>

#include <gtest/gtest.h>

namespace {

// Twelve banners overflow the queue by two and the oldest, b0 and b1, are dropped. The first
// update shows b2 and leaves nine waiting.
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
    // The total of 2.8 s passes the 2.7 s of the first banner. The second starts with its full
    // time; the surplus 0.1 s is not taken off.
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
    // The cap of 1000 frames, over 15 s, ends the loop even if the queue does not drain.
    int frames = 0;
    for (; frames < 1000; ++frames) {
        hud.update(1.0f / 64.0f);
        if (hud.bannerTimer <= 0.0f && hud.banners.empty()) break;
        // A letter is added only when the text changes, with _ for the empty banner.
        if (shown.empty() || shown.back() != (hud.bannerText.empty() ? '_' : hud.bannerText[0]))
            shown += hud.bannerText.empty() ? '_' : hud.bannerText[0];
    }
    EXPECT_EQ(shown, "a_c");
    EXPECT_NEAR(frames / 64.0f, 8.1f, 3.0f / 64.0f);
}

TEST(HudTest, ResetClearsQueueAndLogAndSkillsScrollIsClamped) {
    game::HUD hud;
    hud.showBanner("x", 1);
    // This update puts the banner on screen, so reset has a running timer to clear.
    hud.update(0.0f);
    hud.reset();
    EXPECT_TRUE(hud.banners.empty());
    EXPECT_EQ(hud.bannerTimer, 0.0f);
    EXPECT_EQ(hud.log.entries.size(), 0u);

    hud.scrollSkillsPanel(-50, 30);
    EXPECT_EQ(hud.skillsScroll, 0.0f) << "closed panel";
    hud.skillsOpen = true;
    // The wheel turned towards the player (negative) moves down the list.
    hud.scrollSkillsPanel(-12, 30);
    EXPECT_EQ(hud.skillsScroll, 12.0f);
    // 12 + 50 = 62 is cut to the limit of 30.
    hud.scrollSkillsPanel(-50, 30);
    EXPECT_EQ(hud.skillsScroll, 30.0f);
    hud.scrollSkillsPanel(100, 30);
    EXPECT_EQ(hud.skillsScroll, 0.0f);
    hud.scrollSkillsPanel(-50, 0);
    EXPECT_EQ(hud.skillsScroll, 0.0f) << "a list that fits";
}

}  // namespace

namespace {

TEST(HudTest, FrameRateIsTheFrameCountOfTheLastWholeSecond) {
    game::HUD hud;
    EXPECT_EQ(hud.fps, 0);
    // Quarter and eighth seconds are exact in binary, so the sums reach the full second without
    // rounding error.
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
    // 9 lies 3 from both 6 and 12 and takes 6. At the ends of int a plain int distance would
    // overflow.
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
    // Both flags are set away from their start values, so a reset that cleared them would show.
    hud.farmMode = true;
    hud.skillsOpen = true;
    hud.reset();
    EXPECT_TRUE(hud.farmMode) << "a new game keeps farm mode";
    EXPECT_TRUE(hud.skillsOpen);
}

}  // namespace
