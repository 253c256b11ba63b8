// The minimap's state in the HUD: the kind colours and what a new game keeps.
#include <cstdint>

#include <gtest/gtest.h>

#include "game/hud.h"

namespace {

using game::HUD;
using game::ObjectType;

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

TEST(HudMinimapTest, TheMapStateSurvivesANewGame) {
    HUD hud;
    hud.minimapZoom = 6;
    hud.minimapPanX = 2.5f;
    hud.reset();
    EXPECT_EQ(hud.minimapZoom, 6) << "a new game keeps the zoom";
}

}  // namespace
