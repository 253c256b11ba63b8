// Pulling a plant and turning a field back to grass, on a small world.
#include "game/field_clearing.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "game/world/tile_key.h"
#include "game/world/world.h"

namespace {

using game::FarmState;
using game::FarmTile;
using game::ItemType;
using game::TileType;

// Each test runs on its own fixture and so on its own 12 by 10 world, which is why plots and
// stamps left by one test never reach the next.
struct FieldClearingTest : ::testing::Test {
    game::World world{12, 10, 48, game::World::BareGround{}};

    // Creates a default plot when the tile has none, so this is also how a test lays one. Ask
    // hasPlot whether a plot exists: it counts keys and adds nothing.
    FarmTile& plot(int x, int y) { return world.farmTiles[game::tileKey(x, y)]; }
    bool hasPlot(int x, int y) const { return world.farmTiles.count(game::tileKey(x, y)) == 1; }
    // The ground stamp now; true once a change of the ground has moved it on.
    std::uint64_t groundStamp() const { return world.ground.groundStamp(); }
    bool groundChangedSince(std::uint64_t stamp) const { return groundStamp() != stamp; }
};

TEST_F(FieldClearingTest, APulledPlantLeavesTilledSoilWithItsWaterAndGrowingDays) {
    struct Case {
        FarmState state;
        TileType ground;
    };
    // The cases share tile (4, 5), so every field the checks read is set anew in each round. The
    // third case puts a withered plant on Grass: the result is Tilled whatever the ground was
    // before.
    for (Case c : {Case{FarmState::GROWING, TileType::Planted}, Case{FarmState::WITHERED, TileType::Planted},
                   Case{FarmState::WITHERED, TileType::Grass}, Case{FarmState::GROWN, TileType::Ripe}}) {
        world.ground.setTile(4, 5, c.ground);
        FarmTile& p = plot(4, 5);
        p.state = c.state;
        p.crop = ItemType::CARROT;
        p.growDays = 4;
        p.daysLeft = 2;
        p.waterDays = 3;
        // Taken after setTile, so that a later difference comes from removePlant and not from
        // laying the starting ground.
        std::uint64_t const stamp = groundStamp();

        EXPECT_TRUE(game::removePlant(world, 4, 5));
        FarmTile const& after = plot(4, 5);
        EXPECT_EQ(after.state, FarmState::TILLED);
        EXPECT_EQ(after.crop, game::kNoItem);
        EXPECT_EQ(after.daysLeft, 0);
        EXPECT_EQ(after.growDays, 4);
        EXPECT_EQ(after.waterDays, 3);
        EXPECT_EQ(world.ground.tileAt(4, 5), TileType::Tilled);
        EXPECT_TRUE(groundChangedSince(stamp));
    }
}

TEST_F(FieldClearingTest, WithoutAPlotNothingIsPulled) {
    world.ground.setTile(4, 5, TileType::Planted);
    std::uint64_t const stamp = groundStamp();
    // The ground says Planted but the plot map has no entry, and the plot decides: nothing
    // changes, and the lookup must not leave an empty plot behind.
    EXPECT_FALSE(game::removePlant(world, 4, 5));
    EXPECT_EQ(world.ground.tileAt(4, 5), TileType::Planted);
    EXPECT_FALSE(hasPlot(4, 5));
    EXPECT_FALSE(groundChangedSince(stamp));
}

TEST_F(FieldClearingTest, UntillingGivesGrassAndErasesThePlotAndItsCrop) {
    world.ground.setTile(2, 3, TileType::Planted);
    plot(2, 3).state = FarmState::PLANTED;
    plot(2, 3).crop = ItemType::WHEAT;
    plot(3, 3).state = FarmState::TILLED;  // a neighbour stays
    std::uint64_t const stamp = groundStamp();
    game::untill(world, 2, 3);
    EXPECT_EQ(world.ground.tileAt(2, 3), TileType::Grass);
    EXPECT_FALSE(hasPlot(2, 3));
    EXPECT_TRUE(hasPlot(3, 3));
    EXPECT_TRUE(groundChangedSince(stamp));

    // Tilled soil without a plot turns to grass all the same; a tile beyond
    // the map only loses its plot.
    world.ground.setTile(5, 5, TileType::Tilled);
    game::untill(world, 5, 5);
    EXPECT_EQ(world.ground.tileAt(5, 5), TileType::Grass);
    // Column -1 is off the map but still makes a key, so the plot map can hold entries with no
    // ground under them.
    plot(-1, 4).state = FarmState::WITHERED;
    game::untill(world, -1, 4);
    EXPECT_FALSE(hasPlot(-1, 4));
}

}  // namespace
