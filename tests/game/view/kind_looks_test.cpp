// The looks table: one row per kind in kind order, and the colours the
// minimap and the night's lamps take from it.
#include "game/view/kind_looks.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "game/kinds/object_kinds.h"

namespace {

using game::ObjectType;

// Goes through the kinds by number, from 0 up to kObjectTypeCount, so a newly added kind is
// covered without editing this test. The checks are EXPECTs, so one bad row does not hide later
// ones.
TEST(KindLooksTest, OneRowPerKindAndLooksOnlyWhereTheKindHasThem) {
    for (int k = 0; k < game::kObjectTypeCount; ++k) {
        auto const t = static_cast<ObjectType>(k);
        game::KindLooks const& looks = game::kindLooks(t);
        // The row must name the kind it was looked up by. A row left out or swapped with its
        // neighbour fails here, with the kind's number in the message.
        EXPECT_EQ(looks.type, t) << k;
        // A lamp's light has a colour exactly when it has a reach.
        EXPECT_EQ(looks.light != 0, game::kindInfo(t).light()) << game::objectTypeId(t);
        // A sign has both its key and its German text.
        EXPECT_EQ(looks.signKey == nullptr, looks.signDe == nullptr) << game::objectTypeId(t);
        // The width is checked only for kinds that report a snow band; the others may hold any
        // value there.
        if (looks.hasSnowBand()) {
            EXPECT_GT(looks.snow.widthFactor, 0.0f) << game::objectTypeId(t);
        }
    }
    // The "no kind" value lies outside the loop's checks, yet its lookup must still give a usable
    // row: no sign, no snow band, no light.
    game::KindLooks const& none = game::kindLooks(game::kNoObjectType);
    EXPECT_EQ(none.signKey, nullptr);
    EXPECT_FALSE(none.hasSnowBand());
    EXPECT_EQ(none.light, 0u);
}

TEST(KindLooksTest, MinimapColoursAndLightGreyForAnythingElse) {
    struct Row {
        ObjectType kind;
        std::uint32_t colour;
    };
    // Light grey 0xffc8c8c8 is expected for some named kinds, such as WORKBENCH, as well as for
    // number 86 and kNoObjectType, so a grey result alone does not show that a kind has no colour
    // of its own.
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
        EXPECT_EQ(game::kindLooks(r.kind).minimap, r.colour) << game::toInt(r.kind);
    // Every kind has an opaque colour: a map object never lets the ground through.
    for (int k = 0; k < game::kObjectTypeCount; ++k)
        EXPECT_EQ(game::kindLooks(static_cast<ObjectType>(k)).minimap >> 24, 0xffu) << k;
}

// Light and minimap colours are separate values: LANTERN_GOLD shines 0xfffff3b0 but is 0xfffff0b4
// on the map.
TEST(KindLooksTest, LampLightColours) {
    EXPECT_EQ(game::kindLooks(ObjectType::TORCH).light, 0xffff9e3cu);
    EXPECT_EQ(game::kindLooks(ObjectType::BONFIRE).light, 0xffffa14au);
    EXPECT_EQ(game::kindLooks(ObjectType::LANTERN_IRON).light, 0xffffe08au);
    EXPECT_EQ(game::kindLooks(ObjectType::LANTERN_GOLD).light, 0xfffff3b0u);
    // Zero stands for "no light", which the first test ties to light() being false.
    EXPECT_EQ(game::kindLooks(ObjectType::TREE).light, 0u);
}

}  // namespace
