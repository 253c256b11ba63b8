// The minimap's state in the HUD: the round hit tests, the kind colours and
// the refresh timer.
#include <cstdint>

#include <gtest/gtest.h>

#include "game/hud.h"

namespace {

using game::HUD;
using game::ObjectType;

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

TEST(HudMinimapTest, KindColoursAndLightGreyForAnythingElse) {
    struct Row {
        ObjectType kind;
        std::uint32_t colour;
    };
    for (Row r : {Row{ObjectType::TREE, 0xff165a1au}, Row{ObjectType::FIR_TREE, 0xff165a1au},
                  Row{ObjectType::ROCK, 0xff8c8a80u}, Row{ObjectType::WORKBENCH, 0xffc8c8c8u},
                  Row{ObjectType::CHEST, 0xffdcbe46u}, Row{ObjectType::WILD_POTATO, 0xffbea537u},
                  Row{ObjectType::FLOWER_WHITE, 0xffdcdcdcu}, Row{ObjectType::TELEPORTER, 0xffa064ffu},
                  Row{ObjectType::LOOT_BAG, 0xffc8a028u}, Row{ObjectType::FRUIT_TREE_PLUM, 0xff64288cu},
                  Row{ObjectType::SHEEP_PEN, 0xffb4aa50u}, Row{ObjectType::BRASS_SPRINKLER, 0xffc8c8c8u},
                  Row{ObjectType::GOLD_SPRINKLER, 0xff50b4f0u}, Row{ObjectType::FENCE_CORNER, 0xff825528u},
                  Row{ObjectType::GATE, 0xff64461eu}, Row{ObjectType::TESLA_COIL_3, 0xffc8c8c8u},
                  Row{ObjectType::ALCHEMY_BENCH, 0xff3ca050u}, Row{ObjectType::HOUSE, 0xffb99155u},
                  Row{ObjectType::FISH_TRAP_CRAB, 0xffb44632u}, Row{ObjectType::ARMORER_NPC, 0xffb4becdu},
                  Row{ObjectType::MINE_ENTRANCE, 0xff645032u}, Row{ObjectType::SOCKET_BENCH, 0xffb48c3cu},
                  Row{ObjectType::WINDMILL, 0xffdcc882u}, Row{ObjectType::LANTERN_GOLD, 0xfffff0b4u},
                  Row{static_cast<ObjectType>(86), 0xffc8c8c8u}, Row{game::kNoObjectType, 0xffc8c8c8u}})
        EXPECT_EQ(HUD::mmObjectColor(r.kind), r.colour) << game::toInt(r.kind);
    // Every kind has an opaque colour: a map object never lets the ground through.
    for (int k = 0; k < game::kObjectTypeCount; ++k)
        EXPECT_EQ(HUD::mmObjectColor(static_cast<ObjectType>(k)) >> 24, 0xffu) << k;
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
