// The minimap's state in the HUD: what a new game keeps.
#include <gtest/gtest.h>

#include "game/hud.h"

namespace {

using game::HUD;

TEST(HudMinimapTest, TheMapStateSurvivesANewGame) {
    HUD hud;
    hud.minimapZoom = 6;
    hud.minimapPanX = 2.5f;
    hud.reset();
    EXPECT_EQ(hud.minimapZoom, 6) << "a new game keeps the zoom";
}

}  // namespace
