// The minimap's state in the HUD: the round hit tests and the refresh timer.
#include <cstdint>

#include <gtest/gtest.h>

#include "game/hud.h"

namespace {

using game::HUD;

// The disc and buttons about where a 1280 x 720 view draws them, at
// positions a float holds exactly, so that the edges are exact.
HUD laidOut() {
    HUD hud;
    hud.minimapCenterX = 1200.0f;
    hud.minimapCenterY = 188.0f;
    hud.minimapRadius = 68.0f;
    hud.minimapPlusX = 1162.5f;
    hud.minimapPlusY = 270.75f;
    hud.minimapMinusX = 1237.5f;
    hud.minimapMinusY = 270.75f;
    hud.minimapButtonRadius = 12.75f;
    return hud;
}

TEST(HudMinimapTest, HitsIncludeTheCircleEdgeAndNeedADrawnCircle) {
    using Hit = bool (HUD::*)(float, float) const;
    struct Circle {
        char const* what;
        Hit hit;
        float cx, cy, r;
    };
    Circle const circles[] = {
        {"disc", &HUD::hitMinimap, 1200.0f, 188.0f, 68.0f},
        {"plus", &HUD::hitMinimapPlus, 1162.5f, 270.75f, 12.75f},
        {"minus", &HUD::hitMinimapMinus, 1237.5f, 270.75f, 12.75f},
    };
    HUD const hud = laidOut();
    HUD const fresh;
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

TEST(HudMinimapTest, TheRefreshTimerRunsDownWhilePositiveAndTheMapStateSurvivesANewGame) {
    HUD hud;
    EXPECT_EQ(hud.minimapRefreshTimer, 0.0f);
    hud.update(0.5f);
    EXPECT_EQ(hud.minimapRefreshTimer, 0.0f) << "stays put once run out";
    hud.minimapRefreshTimer = 1.5f;
    hud.update(1.0f);
    EXPECT_FLOAT_EQ(hud.minimapRefreshTimer, 0.5f);
    hud.update(1.0f);
    EXPECT_FLOAT_EQ(hud.minimapRefreshTimer, -0.5f);
    hud.update(1.0f);
    EXPECT_FLOAT_EQ(hud.minimapRefreshTimer, -0.5f);

    EXPECT_EQ(hud.minimapCachedZoom, -1);
    EXPECT_EQ(hud.minimapCachedOriginX, -9999);
    EXPECT_EQ(hud.minimapCachedOriginY, -9999);
    hud.minimapZoom = 6;
    hud.minimapPanX = 2.5f;
    hud.reset();
    EXPECT_EQ(hud.minimapZoom, 6) << "a new game keeps the zoom";
}

}  // namespace
