// Hit tests on the HUD as last drawn, and when the minimap's kept picture
// is due for its timed redraw.
#include "game/view/hud_layout.h"

#include <gtest/gtest.h>

namespace {

using game::HudLayout;
using game::gui::square;

// Rectangles as a draw at 1280 x 720 (u = 4) stores them.
HudLayout laidOut() {
    HudLayout l;
    l.hotbarStrip = {408, 648, 64, 56};
    l.hotbarPrevRow = {368, 648, 32, 16};
    l.hotbarNextRow = {368, 688, 32, 16};
    l.charBtn = square(1228, 12, 44);
    l.questBtn = square(1178, 12, 44);
    l.craftingBtn = square(1128, 12, 44);
    l.inventoryBtn = square(1078, 12, 44);
    l.logBtn = square(1028, 12, 44);
    l.farmBtn = square(1228, 62, 44);
    l.pauseBtn = square(1224, 664, 48);
    l.exitBtn = square(1168, 664, 48);
    l.saveBtn = square(1112, 664, 48);
    l.skillsBtn = square(8, 48, 36);
    // The disc and buttons at positions a float holds exactly.
    l.minimap = {1200.0f, 188.0f, 68.0f};
    l.minimapPlus = {1162.5f, 270.75f, 12.75f};
    l.minimapMinus = {1237.5f, 270.75f, 12.75f};
    return l;
}

TEST(HudLayout, HotbarHitsIncludeTheGapAndStopAtTheEighthSlot) {
    HudLayout const fresh;
    EXPECT_EQ(fresh.hitHotbarSlot(0, 0), -1) << "nothing drawn yet";
    EXPECT_EQ(fresh.hitHotbarSlot(450, 670), -1);
    EXPECT_EQ(fresh.hitHotbarArrow(0, 0), -1);

    HudLayout const hud = laidOut();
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

TEST(HudLayout, ButtonHitsIncludeAllFourEdgesAndTheTopRowCanBeSwitchedOff) {
    HudLayout hud = laidOut();
    using Hit = bool (HudLayout::*)(float, float) const;
    struct Button {
        char const* what;
        Hit hit;
        float x, y, size;
        bool top;
    };
    Button const buttons[] = {
        {"character", &HudLayout::hitChar, 1228, 12, 44, true},
        {"quest", &HudLayout::hitQuest, 1178, 12, 44, true},
        {"crafting", &HudLayout::hitCrafting, 1128, 12, 44, true},
        {"backpack", &HudLayout::hitInventory, 1078, 12, 44, true},
        {"log", &HudLayout::hitLog, 1028, 12, 44, true},
        {"farm", &HudLayout::hitFarmBtn, 1228, 62, 44, true},
        {"skills", &HudLayout::hitSkillsBtn, 8, 48, 36, false},
        {"save", &HudLayout::hitSave, 1112, 664, 48, false},
        {"exit", &HudLayout::hitExit, 1168, 664, 48, false},
        {"pause", &HudLayout::hitPause, 1224, 664, 48, false},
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
    HudLayout const fresh;
    for (Button const& b : buttons) EXPECT_FALSE((fresh.*b.hit)(0, 0)) << b.what << " before any draw";
}

TEST(HudLayout, MinimapHitsIncludeTheCircleEdgeAndNeedADrawnCircle) {
    using Hit = bool (HudLayout::*)(float, float) const;
    struct Circle {
        char const* what;
        Hit hit;
        float cx, cy, r;
    };
    Circle const circles[] = {
        {"disc", &HudLayout::hitMinimap, 1200.0f, 188.0f, 68.0f},
        {"plus", &HudLayout::hitMinimapPlus, 1162.5f, 270.75f, 12.75f},
        {"minus", &HudLayout::hitMinimapMinus, 1237.5f, 270.75f, 12.75f},
    };
    HudLayout const hud = laidOut();
    HudLayout const fresh;
    for (Circle const& c : circles) {
        EXPECT_TRUE((hud.*c.hit)(c.cx, c.cy)) << c.what;
        EXPECT_TRUE((hud.*c.hit)(c.cx + c.r, c.cy)) << c.what << ": on the edge";
        EXPECT_TRUE((hud.*c.hit)(c.cx, c.cy - c.r)) << c.what;
        EXPECT_FALSE((hud.*c.hit)(c.cx + c.r + 0.05f, c.cy)) << c.what;
        // Inside the bounding square but outside the circle.
        EXPECT_FALSE((hud.*c.hit)(c.cx + 0.75f * c.r, c.cy + 0.75f * c.r)) << c.what;
        EXPECT_FALSE((fresh.*c.hit)(c.cx, c.cy)) << c.what << " before the first draw";
        EXPECT_FALSE((fresh.*c.hit)(0.0f, 0.0f)) << c.what << " before the first draw";
    }
    EXPECT_FALSE(hud.hitMinimap(1162.5f, 270.75f)) << "the buttons lie outside the disc";
}

TEST(HudLayout, TheMinimapIsDueEveryOneAndAHalfSecondsOfHudTimeAndAfterTheClockWentBack) {
    HudLayout l;
    EXPECT_TRUE(l.minimapDue(0.0f)) << "the first draw paints the picture";
    l.minimapRedrawn(10.0f);
    struct Case {
        float clock;
        bool due;
    };
    // A clock behind the last redraw belongs to a new HUD: waiting for the
    // old time to come round again would freeze the map.
    for (Case c : {Case{10.0f, false}, Case{11.0f, false}, Case{11.49f, false}, Case{11.5f, true},
                   Case{40.0f, true}, Case{9.9f, true}, Case{0.0f, true}})
        EXPECT_EQ(l.minimapDue(c.clock), c.due) << c.clock;
}

}  // namespace
