/*
 * Covers the upkeep a world does as time passes: plot states are written through to the ground,
 * felled objects leave the map and enter the respawn queue, and due entries of that queue are
 * placed again. Weather and season feed in as well, since the object update also moves the wind
 * and decides whether the lake is frozen. The tests set the state directly, call one update and
 * look at the result. Where random delays matter, a copy of the world's generator taken beforehand
 * predicts them.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"

#include "game/world/world.h"

namespace {

using game::FarmState;
using game::ObjectType;
using game::TileType;
using game::World;
using game::WorldObject;

struct UpkeepTest : ::testing::Test {
    // So small that each tile lies within 29 of the centre, where random placement finds nothing.
    // The last test relies on that.
    World world{16, 12, 16, World::BareGround{}};

    // Hands the object to the store and returns a plain pointer to it, which relies on new objects
    // going to the end of the list. The pointer is good only until the store removes the object.
    WorldObject* add(ObjectType t, int x, int y) {
        world.objects.add(std::make_unique<WorldObject>(t, x, y));
        return world.objects.all().back().get();
    }
    // Creates the plot if there is none yet. The ground tile stays as it was until
    // refreshFarmTiles runs.
    void farm(int x, int y, FarmState s) { world.farmTiles[game::tileKey(x, y)].state = s; }
};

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
        // Stone is none of the expected results, so even the plot that ends as Grass proves that a
        // tile was written.
        world.ground.setTile(x, 4, TileType::Stone);
        farm(x, 4, c.state);
        ++x;
    }
    std::uint64_t const ground = world.ground.groundStamp();
    world.refreshFarmTiles();
    EXPECT_NE(world.ground.groundStamp(), ground);  // the view's colours are rebuilt on next use
    x = 0;
    for (Case const& c : kCases) EXPECT_EQ(world.ground.tileAt(x++, 4), c.ground) << static_cast<int>(c.state);
    // A plot in state NONE keeps its record; only its ground changes.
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
            // The tiles under the tree were grass from the start, and a dropped plot must not turn
            // them into tilled soil.
            EXPECT_EQ(world.ground.tileAt(x, y), under ? TileType::Grass : TileType::Tilled) << x << "," << y;
        }
    }
    // Four columns by five rows make 20 plots. Six lie under the tree and two are off the map,
    // which leaves 16.
    EXPECT_EQ(world.farmTiles.size(), 20u - 6u + 2u);
}

TEST_F(UpkeepTest, ObjectsRunTheirClocksAndTheWorldItsWind) {
    WorldObject* rock = add(ObjectType::ROCK, 3, 3);
    world.weather.wind.phase = 0;
    // Far enough from running out that one second only counts it down and starts no new phase.
    world.weather.wind.timer = 10.0f;
    world.updateObjects(1.0f);
    EXPECT_FLOAT_EQ(rock->animClock, 1.0f);
    EXPECT_FLOAT_EQ(world.weather.wind.timer, 9.0f) << "the wind moved on";
}

TEST_F(UpkeepTest, TheLakeFreezesInWinterUnderEnoughSnow) {
    struct Case {
        game::Season season;
        float snow;
        bool frozen;
    };
    // The limit is strict: 0.3 is not enough. Thawing and freezing again in turn shows that the
    // state is worked out anew at each update.
    for (Case c : {Case{game::Season::Winter, 0.31f, true}, Case{game::Season::Winter, 0.3f, false},
                   Case{game::Season::Autumn, 0.9f, false}, Case{game::Season::Winter, 1.0f, true}}) {
        world.season = c.season;
        world.weather.snow.cover = c.snow;
        // A step of zero lets no time pass, so the snow cover set above is what gets compared.
        world.updateObjects(0.0f);
        EXPECT_EQ(world.ground.lakeFrozen(), c.frozen) << static_cast<int>(c.season) << " " << c.snow;
    }
}

TEST_F(UpkeepTest, AFelledObjectIsTakenAwayWhenItsFallEndsAndGrowsBackAsItsOwnKind) {
    WorldObject* tree = add(ObjectType::FIR_TREE, 4, 4);
    WorldObject* bush = add(ObjectType::BUSH, 6, 4);
    add(ObjectType::ROCK, 8, 4);
    tree->triggerFall(1.0f);
    bush->triggerFall(-1.0f);
    world.updateObjects(0.5f);  // 0.9 of the fall
    EXPECT_EQ(world.objects.all().size(), 3u);
    EXPECT_TRUE(world.objects.respawnQueue.empty());

    // Must be copied before the step that ends the falls, because that step draws the delays.
    core::Rng probe = world.rng;
    world.updateObjects(0.1f);
    ASSERT_EQ(world.objects.all().size(), 1u);
    EXPECT_EQ(world.objects.all()[0]->type, ObjectType::ROCK);
    ASSERT_EQ(world.objects.respawnQueue.size(), 2u);
    EXPECT_EQ(world.objects.respawnQueue[0].type, ObjectType::FIR_TREE) << "not a stump";
    EXPECT_EQ(world.objects.respawnQueue[1].type, ObjectType::BUSH);
    // One draw per object in list order gives a delay from 90 up to 120.
    EXPECT_FLOAT_EQ(world.objects.respawnQueue[0].secondsLeft, 90.0f + 30.0f * probe.nextFloat());
    EXPECT_FLOAT_EQ(world.objects.respawnQueue[1].secondsLeft, 90.0f + 30.0f * probe.nextFloat());
    EXPECT_EQ(world.objects.objectAt(4, 4), nullptr);
    EXPECT_TRUE(world.ground.isWalkable(6, 4, false, false));
}

TEST_F(UpkeepTest, DueRespawnsArePlacedInQueueOrderAndTheRestKeepTheirs) {
    World big(90, 90, 16, World::BareGround{});
    big.objects.scheduleRespawn(ObjectType::ROCK, 5.0f);
    big.objects.scheduleRespawn(ObjectType::TREE, 0.5f);
    big.objects.scheduleRespawn(ObjectType::MAPLE_TREE, 1.0f);
    big.objects.scheduleRespawn(ObjectType::BUSH, 0.2f);
    // After one second the entries at 0.5, 1.0 and 0.2 are due, the one at exactly 1.0 included.
    // They are placed in queue order, so the bush comes last although it was due first.
    big.updateRespawn(1.0f);
    ASSERT_EQ(big.objects.respawnQueue.size(), 1u);
    EXPECT_EQ(big.objects.respawnQueue[0].type, ObjectType::ROCK);
    EXPECT_FLOAT_EQ(big.objects.respawnQueue[0].secondsLeft, 4.0f);
    ASSERT_EQ(big.objects.all().size(), 3u);
    EXPECT_EQ(big.objects.all()[0]->type, ObjectType::TREE);
    EXPECT_EQ(big.objects.all()[1]->type, ObjectType::MAPLE_TREE);
    EXPECT_EQ(big.objects.all()[2]->type, ObjectType::BUSH);
    EXPECT_EQ(big.objects.all()[0]->growthStage, 4) << "full grown";

    // On a map with no place for anything the due kinds are dropped.
    world.objects.scheduleRespawn(ObjectType::TREE, 0.0f);
    // A due entry leaves the queue whether or not a place was found, so a full map does not retry
    // it.
    world.updateRespawn(0.1f);
    EXPECT_TRUE(world.objects.respawnQueue.empty());
    EXPECT_TRUE(world.objects.all().empty());
}

}  // namespace
