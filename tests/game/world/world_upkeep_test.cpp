#include <memory>

#include <gtest/gtest.h>

#include "game/world/world.h"

namespace {

using game::FarmState;
using game::ObjectType;
using game::TileType;
using game::World;
using game::WorldObject;

struct UpkeepTest : ::testing::Test {
    World world{16, 12, 16, World::BareGround{}};

    WorldObject* add(ObjectType t, int x, int y) {
        world.addObject(std::make_unique<WorldObject>(t, x, y));
        return world.objects().back().get();
    }
    void farm(int x, int y, FarmState s) { world.farmTiles[game::tileKey(x, y)].state = s; }
};

TEST_F(UpkeepTest, RespawnsQueueInOrder) {
    world.scheduleRespawn(ObjectType::COPPER_ROCK, 170.5f);
    world.scheduleRespawn(ObjectType::TREE, 0.0f);
    world.scheduleRespawn(ObjectType::COPPER_ROCK, 150.0f);
    ASSERT_EQ(world.respawnQueue.size(), 3u);
    EXPECT_EQ(world.respawnQueue[0].type, ObjectType::COPPER_ROCK);
    EXPECT_EQ(world.respawnQueue[0].secondsLeft, 170.5f);
    EXPECT_EQ(world.respawnQueue[1].type, ObjectType::TREE);
    EXPECT_EQ(world.respawnQueue[2].secondsLeft, 150.0f);
    EXPECT_TRUE(world.objects().empty());
}

TEST_F(UpkeepTest, GroundFollowsThePlotStates) {
    struct Case {
        FarmState state;
        TileType ground;
    };
    const Case kCases[] = {
        {FarmState::NONE, TileType::Grass},       {FarmState::TILLED, TileType::Tilled},
        {FarmState::PLANTED, TileType::Planted},  {FarmState::GROWING, TileType::Planted},
        {FarmState::DRY, TileType::Planted},      {FarmState::GROWN, TileType::Ripe},
        {FarmState::WITHERED, TileType::Dirt},
    };
    int x = 0;
    for (Case const& c : kCases) {
        world.setTile(x, 4, TileType::Stone);
        farm(x, 4, c.state);
        ++x;
    }
    world.ensureTileColorCache();
    ASSERT_NE(world.cachedSeason, -1);
    world.refreshFarmTiles();
    EXPECT_EQ(world.cachedSeason, -1);  // colours are rebuilt on next use
    x = 0;
    for (Case const& c : kCases) EXPECT_EQ(world.tileAt(x++, 4), c.ground) << static_cast<int>(c.state);
    EXPECT_EQ(world.farmTiles.size(), 7u);
}

TEST_F(UpkeepTest, PlotsUnderAFruitTreeAreDropped) {
    add(ObjectType::FRUIT_TREE_PEAR, 5, 6);  // covers columns 5..6, rows 4..6
    for (int x = 4; x <= 7; ++x)
        for (int y = 3; y <= 7; ++y) farm(x, y, FarmState::TILLED);
    // Plots off the map are left alone and cause no write.
    farm(-1, 2, FarmState::GROWN);
    farm(3, 40, FarmState::GROWN);
    world.refreshFarmTiles();
    for (int x = 4; x <= 7; ++x) {
        for (int y = 3; y <= 7; ++y) {
            const bool under = x >= 5 && x <= 6 && y >= 4 && y <= 6;
            EXPECT_EQ(world.farmTiles.count(game::tileKey(x, y)), under ? 0u : 1u) << x << "," << y;
            EXPECT_EQ(world.tileAt(x, y), under ? TileType::Grass : TileType::Tilled) << x << "," << y;
        }
    }
    EXPECT_EQ(world.farmTiles.size(), 20u - 6u + 2u);
}

}  // namespace
