// The wild population: the periodic check that tops kinds up through the
// respawn queue, Winter's clearing of the wild plants, and the random
// placement that every respawn goes through.
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/world/world.h"

namespace {

using game::ObjectType;
using game::Season;
using game::TileType;
using game::World;
using game::WorldObject;

// Sums the waiting entries per kind. A kind with nothing waiting has no key at all, so comparing
// the whole map also proves that no other kind was queued, while at() throws for a missing kind
// and operator[] gives 0.
std::map<ObjectType, int> queued(World const& w) {
    std::map<ObjectType, int> n;
    for (game::ObjectStore::RespawnEntry const& e : w.objects.respawnQueue) ++n[e.type];
    return n;
}

// Counts objects standing on the map only. Entries still in the respawn queue are not included, so
// the tests can tell a plant that has come up from one that is merely due.
int count(World const& w, ObjectType t) {
    int n = 0;
    for (auto const& o : w.objects.all()) n += o->type == t ? 1 : 0;
    return n;
}

TEST(PopulationTest, TheFirstCheckComesTenSecondsAfterTheWorldWasMadeThenEveryThirty) {
    World world(16, 12, 16, World::BareGround{});  // so small that every kind wants its minimum
    // The two steps add up to exactly 10. Both 9.75 and 0.25 are exact in binary, so no rounding
    // can move the check into the wrong call.
    world.updatePopulation(9.75f);
    EXPECT_TRUE(world.objects.respawnQueue.empty());
    world.updatePopulation(0.25f);
    EXPECT_FLOAT_EQ(world.populationTimer, 30.0f);

    // A check adds at most three entries of a kind. The kinds with 1 or 2 here have a target below
    // three on 192 tiles, so they are full after one check.
    std::map<ObjectType, int> const first = {
        {ObjectType::TREE, 3},        {ObjectType::FIR_TREE, 3},        {ObjectType::BIRCH_TREE, 3},
        {ObjectType::OAK_TREE, 3},    {ObjectType::MAPLE_TREE, 3},      {ObjectType::WEEPING_WILLOW, 1},
        {ObjectType::ROCK, 3},        {ObjectType::BUSH, 3},            {ObjectType::COPPER_ROCK, 3},
        {ObjectType::SILVER_ROCK, 3}, {ObjectType::GOLD_ROCK, 3},       {ObjectType::WILD_WHEAT, 3},
        {ObjectType::WILD_CARROT, 3}, {ObjectType::WILD_POTATO, 3},     {ObjectType::FLOWER_RED, 2},
        {ObjectType::FLOWER_YELLOW, 2}, {ObjectType::FLOWER_BLUE, 2},   {ObjectType::FLOWER_WHITE, 1},
        {ObjectType::MUSHROOM_BOLETE, 2}, {ObjectType::MUSHROOM_CHANTERELLE, 2}, {ObjectType::MUSHROOM_AMANITA, 1},
    };
    EXPECT_EQ(queued(world), first);
    EXPECT_EQ(world.objects.respawnQueue.front().type, ObjectType::TREE) << "checked in table order";
    EXPECT_EQ(world.objects.respawnQueue.back().type, ObjectType::MUSHROOM_AMANITA);
    for (game::ObjectStore::RespawnEntry const& e : world.objects.respawnQueue) {
        // The delay is drawn from the half-open range 5 to 25, which spreads the new objects out
        // in time.
        EXPECT_GE(e.secondsLeft, 5.0f);
        EXPECT_LT(e.secondsLeft, 25.0f);
    }

    // Queued entries count towards the target: the next check tops up what
    // is still missing, three at most.
    std::size_t const afterFirst = world.objects.respawnQueue.size();
    // This stops a quarter second short of the 30 set by the first check, so the queue must not
    // grow yet.
    world.updatePopulation(29.75f);
    EXPECT_EQ(world.objects.respawnQueue.size(), afterFirst);
    world.updatePopulation(0.25f);
    // updateRespawn is not called in between, so the first entries are still waiting. TREE goes
    // from 3 to 6, GOLD_ROCK gets only 2 more because its target is 5, and WEEPING_WILLOW stays at
    // 1.
    std::map<ObjectType, int> const second = queued(world);
    EXPECT_EQ(second.at(ObjectType::TREE), 6);
    EXPECT_EQ(second.at(ObjectType::COPPER_ROCK), 6);
    EXPECT_EQ(second.at(ObjectType::SILVER_ROCK), 6);
    EXPECT_EQ(second.at(ObjectType::GOLD_ROCK), 5);
    EXPECT_EQ(second.at(ObjectType::WEEPING_WILLOW), 1);
    EXPECT_EQ(second.at(ObjectType::FLOWER_RED), 2);
}

TEST(PopulationTest, TargetsFollowTheMapSizeBetweenEachKindsMinimumAndMaximum) {
    struct Case {
        int width, height;
        ObjectType type;
        int target;
    };
    // The TREE rows fit one per hundred tiles: 900 tiles give 9 and 10000 give 100, but 57600 stop
    // at the maximum of 200 instead of 576. GOLD_ROCK on 10000 tiles sits at 5, the same as on the
    // tiny map above, so that is its minimum.
    Case const cases[] = {
        {240, 240, ObjectType::TREE, 200},         {240, 240, ObjectType::FLOWER_BLUE, 25},
        {240, 240, ObjectType::MUSHROOM_CHANTERELLE, 20}, {240, 240, ObjectType::COPPER_ROCK, 15},
        {100, 100, ObjectType::TREE, 100},         {100, 100, ObjectType::OAK_TREE, 40},
        {100, 100, ObjectType::MUSHROOM_AMANITA, 8}, {100, 100, ObjectType::WEEPING_WILLOW, 10},
        {100, 100, ObjectType::MUSHROOM_CHANTERELLE, 12}, {100, 100, ObjectType::GOLD_ROCK, 5},
        {30, 30, ObjectType::TREE, 9},             {30, 30, ObjectType::FIR_TREE, 4},
    };
    for (Case const& c : cases) {
        // One short of the target, one of them still in the queue: exactly
        // one more is queued; at the target none.
        for (int have : {c.target - 1, c.target}) {
            World world(c.width, c.height, 16, World::BareGround{});
            // Places have - 1 objects, row by row. Together with the queued entry below they make
            // up exactly have.
            for (int i = 0; i + 1 < have; ++i) world.objects.add(c.type, i % c.width, i / c.width);
            // The long delay keeps this entry waiting, so it must count towards the target as a
            // queued one.
            world.objects.scheduleRespawn(c.type, 100.0f);
            world.updatePopulation(10.0f);
            // Takes off the entry scheduled by the test itself, leaving what the check added. For
            // a target of 100, 98 placed and 1 queued give one more, and 99 placed and 1 queued
            // give none.
            int const more = queued(world)[c.type] - 1;
            EXPECT_EQ(more, have < c.target ? 1 : 0)
                << c.width << "x" << c.height << " kind " << static_cast<int>(c.type) << " with " << have;
        }
    }
}

TEST(PopulationTest, WinterClearsTheWildPlantsOnceAndBringsNoneButWhatWasQueued) {
    // Large enough to have tiles more than 29 from the centre, which the respawn further down
    // needs to find a place.
    World world(90, 90, 16, World::BareGround{});
    world.objects.add(ObjectType::WILD_CARROT, 5, 5);
    world.objects.add(ObjectType::MUSHROOM_AMANITA, 7, 5);
    world.objects.add(ObjectType::FLOWER_WHITE, 9, 5);
    world.objects.add(ObjectType::TREE, 11, 5);
    world.objects.scheduleRespawn(ObjectType::FLOWER_RED, 1.0f);
    world.season = Season::Winter;

    // Runs the purge and the top-up in one check. The flower's one second has long passed by this
    // clock, yet it stays queued, because only updateRespawn below brings it up.
    world.updatePopulation(10.0f);
    EXPECT_TRUE(world.winterPurgeDone);
    ASSERT_EQ(world.objects.all().size(), 1u);
    EXPECT_EQ(world.objects.all()[0]->type, ObjectType::TREE);
    std::map<ObjectType, int> const q = queued(world);
    for (ObjectType kind : {ObjectType::WILD_WHEAT, ObjectType::WILD_CARROT, ObjectType::WILD_POTATO,
                            ObjectType::FLOWER_YELLOW, ObjectType::FLOWER_BLUE, ObjectType::FLOWER_WHITE,
                            ObjectType::MUSHROOM_BOLETE, ObjectType::MUSHROOM_CHANTERELLE,
                            ObjectType::MUSHROOM_AMANITA})
        EXPECT_EQ(q.count(kind), 0u) << static_cast<int>(kind);
    EXPECT_EQ(q.at(ObjectType::FLOWER_RED), 1) << "only the entry from before";
    // Trees are no wild plants in this sense: the purge spares the one standing, and Winter does
    // not stop their top-up.
    EXPECT_EQ(q.at(ObjectType::TREE), 3);

    // What was queued before still comes up in the snow.
    world.updateRespawn(1.0f);
    EXPECT_EQ(count(world, ObjectType::FLOWER_RED), 1);

    // Once per Winter: a plant that comes later stays until the next one.
    world.objects.add(ObjectType::WILD_POTATO, 20, 5);
    // Each step of 30 brings the next check. The flag is still set here, so this one leaves the
    // potato alone.
    world.updatePopulation(30.0f);
    EXPECT_EQ(count(world, ObjectType::WILD_POTATO), 1);
    world.season = Season::Spring;
    // A check outside Winter clears the flag. Without it the second Winter below would not purge
    // again.
    world.updatePopulation(30.0f);
    EXPECT_FALSE(world.winterPurgeDone);
    EXPECT_EQ(queued(world)[ObjectType::WILD_WHEAT], 3) << "Spring brings them back";
    world.season = Season::Winter;
    world.updatePopulation(30.0f);
    // The second purge takes the potato and also the flower that came up in the snow, so a plant's
    // origin makes no difference.
    EXPECT_EQ(count(world, ObjectType::WILD_POTATO), 0);
    EXPECT_EQ(count(world, ObjectType::FLOWER_RED), 0);
}

TEST(SpawnTest, AMapWithNoPlaceGivesUpAfterFiftyTriesAndPlacesNothing) {
    // The centre is (20, 20) and the farthest corner, (0, 0), is only about 28.3 tiles away.
    World world(40, 40, 16, World::BareGround{});  // every tile within 29 of the centre
    // A copy of the generator taken before the call. Advancing it by hand shows how many numbers
    // the search used.
    core::Rng probe = world.rng;
    EXPECT_EQ(world.spawnRandomly(ObjectType::TREE), nullptr);
    EXPECT_TRUE(world.objects.all().empty());
    // Fifty tries with two draws each make 100. If a try skipped its second draw after a bad
    // column, the two generators would part and the next comparison would fail.
    for (int i = 0; i < 100; ++i) probe.next();  // a column and a row per try
    EXPECT_EQ(world.rng.next(), probe.next());

    World tiny(4, 3, 16, World::BareGround{});  // too small for the margins: (3, 2), always near the centre
    EXPECT_EQ(tiny.spawnRandomly(ObjectType::ROCK), nullptr);
}

TEST(SpawnTest, EveryPlacementKeepsToGrassWithRoomAroundAwayFromVillageMinesAndSafety) {
    World world(110, 100, 16, World::BareGround{});
    for (int y = 0; y < world.height; ++y)
        for (int x = 0; x < 12; ++x) world.ground.setTile(x, y, TileType::Water);
    for (int y = 0; y < 20; ++y)
        for (int x = 80; x < 110; ++x) world.ground.setTile(x, y, (x + y) % 3 == 0 ? TileType::Dirt : TileType::Stone);
    // The store holds its objects by pointer, so this one stays valid while rocks and flowers are
    // added and removed around it.
    WorldObject* mine = world.objects.add(ObjectType::MINE_ENTRANCE, 90, 80);
    world.objects.add(ObjectType::HOUSE, 20, 80);
    for (int i = 0; i < 25; ++i) world.objects.add(ObjectType::ROCK, 14 + 4 * i, 4 + (i * 7) % 90);
    // Rabbits take pixel positions, hence the tile times 16, the tile size of this world.
    for (int i = 0; i < 30; ++i)
        world.critters.rabbits.emplace_back(static_cast<float>((15 + 3 * i) * 16),
                                            static_cast<float>((10 + (i * 11) % 80) * 16), world.surroundings());

    int placed = 0;
    for (int round = 0; round < 400; ++round) {
        WorldObject* f = world.spawnRandomly(ObjectType::FLOWER_BLUE);
        // Null means that all fifty tries failed. That is allowed now and then, and the count
        // after the loop limits how often.
        if (!f) continue;
        ++placed;
        int const x = f->x(), y = f->y();
        std::string const at = std::to_string(x) + "," + std::to_string(y);
        EXPECT_GE(x, 3) << at;
        EXPECT_LE(x, world.width - 3) << at;
        EXPECT_GE(y, 2) << at;
        EXPECT_LE(y, world.height - 3) << at;
        // The centre uses integer division, here (55, 50), and the distance must be more than 29,
        // not equal to it.
        EXPECT_GT(std::hypot(x - world.width / 2, y - world.height / 2), 29.0) << at;
        EXPECT_EQ(world.ground.tileAt(x, y), TileType::Grass) << at;
        // All nine tiles must be walkable, but only the eight around may be asked for objects,
        // since the middle one holds the flower itself.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                EXPECT_TRUE(world.ground.isWalkable(x + dx, y + dy, false, false)) << at;
                if (dx != 0 || dy != 0) {
                    EXPECT_EQ(world.objects.objectAt(x + dx, y + dy), nullptr) << at;
                }
            }
        // The strip kept free around the entrance is lopsided: for the mine at (90, 80) it covers
        // columns 88 to 94 and rows 77 to 83.
        EXPECT_FALSE(x >= mine->x() - 2 && x <= mine->x() + 4 && y >= mine->y() - 3 && y <= mine->y() + 3) << at;
        EXPECT_FALSE(world.ground.isSafeZone(x, y)) << at;
        EXPECT_FALSE(world.hasEntityAt(x, y)) << at;
        // Frees the flower, so f must not be used after this. The position was copied out before.
        world.objects.remove(f);  // the next one sees the same map
    }
    // Guards against an empty pass: if spawning mostly gave null, the checks in the loop would
    // hardly run.
    EXPECT_GT(placed, 350) << "most of the map is open";
}

}  // namespace
