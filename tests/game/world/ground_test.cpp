/*
 * Checks which tiles can be walked on, which lie in a safe zone, and what the path and neighbour
 * searches find. Tests set tiles or change objects through the store, then query the ground, which
 * answers from caches that such changes update or mark stale. Many cases ask the same question
 * before and after a change, because a missed invalidation shows only once a cache has been
 * filled. The flagged walk queries are also compared with a plain scan of the object list on a
 * random map.
 */
#include <cstdlib>
#include <random>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/world/ground.h"
#include "game/world/object_index.h"
#include "game/world/object_store.h"
#include "game/world/world.h"

namespace {

using game::ObjectType;
using game::TileType;
using game::World;
using game::WorldObject;
using Path = std::vector<std::pair<int, int>>;

// An empty 60 by 60 map, built anew for each test, so objects and tiles never carry over.
struct WalkTest : ::testing::Test {
    World world{60, 60, 16, World::BareGround{}};

    // The three answers: cache, riding, gates blocking.
    std::vector<bool> answers(int x, int y) {
        // The third argument makes gates block even when open, and the fourth is for a rider. With
        // both false the answer comes from the walk cache, so a test that uses all three covers
        // the cached and the flagged form.
        return {world.ground.isWalkable(x, y, false, false), world.ground.isWalkable(x, y, false, true),
                world.ground.isWalkable(x, y, true, false)};
    }
};

TEST(GroundTest, TilesInAndOutOfTheGrid) {
    World world{12, 10, 16, World::BareGround{}};
    EXPECT_EQ(world.ground.tileAt(0, 0), TileType::Grass);
    EXPECT_EQ(world.ground.tileAt(11, 9), TileType::Grass);
    // The grid is 12 wide and 10 high, so x 12 and y 10 are the first values outside it.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {12, 0}, {0, 10}, {12, 10}})
        EXPECT_EQ(world.ground.tileAt(x, y), TileType::OutOfBounds) << x << "," << y;

    // Every cache brought up to date by its reader.
    world.ground.ensureWalkCache();
    world.ground.isSafeZone(0, 0);
    world.objects.ensureGrid();
    world.objects.isSprinkled(0, 0);
    const std::uint64_t ground = world.ground.groundStamp();
    // Writes off the map are dropped: they mark no cache stale, leave the stamp alone and record
    // no bridge.
    for (auto [x, y] : {std::pair{-1, 0}, {12, 3}, {3, 10}}) world.ground.setTile(x, y, TileType::Bridge);
    EXPECT_TRUE(world.cacheState().walk);
    EXPECT_EQ(world.ground.groundStamp(), ground);
    EXPECT_TRUE(world.ground.bridgeTiles.empty());

    world.ground.setTile(3, 4, TileType::Water);
    EXPECT_EQ(world.ground.tileAt(3, 4), TileType::Water);
    // The raw grid is indexed row first, so tile (3, 4) is tiles()[4][3].
    EXPECT_EQ(world.ground.tiles()[4][3], TileType::Water);
    EXPECT_FALSE(world.cacheState().walk);
    EXPECT_NE(world.ground.groundStamp(), ground);
    // Only the walk cache and the ground stamp are touched.
    EXPECT_TRUE(world.cacheState().safeZone);
    EXPECT_TRUE(world.cacheState().objectGrid);
    EXPECT_TRUE(world.cacheState().sprinklers);

    world.ground.setTile(5, 5, TileType::Bridge);
    // Setting the same bridge again appends a second entry, so readers of bridgeTiles must cope
    // with duplicates.
    world.ground.setTile(5, 5, TileType::Bridge);
    ASSERT_EQ(world.ground.bridgeTiles.size(), 2u);
    EXPECT_EQ(world.ground.bridgeTiles[1], std::pair(5, 5));

    const std::uint64_t before = world.ground.groundStamp();
    world.invalidateAll();
    const World::CacheState c = world.cacheState();
    // One combined check: all four caches must be stale after invalidateAll.
    EXPECT_FALSE(c.safeZone || c.objectGrid || c.sprinklers || c.walk);
    EXPECT_NE(world.ground.groundStamp(), before);
}

TEST_F(WalkTest, GatesFollowTheirOpenFlagUnlessAskedToBlock) {
    for (ObjectType kind : {ObjectType::GATE, ObjectType::WALL_GATE}) {
        World w(10, 10, 16, World::BareGround{});
        WorldObject* gate = w.objects.add(kind, 5, 5);
        // A new gate starts closed and blocks everyone, riders included.
        EXPECT_FALSE(w.ground.isWalkable(5, 5, false, false));
        EXPECT_FALSE(w.ground.isWalkable(5, 5, false, true));
        EXPECT_FALSE(w.ground.isWalkable(5, 5, true, false));

        w.objects.setGateOpen(*gate, true);
        EXPECT_TRUE(w.ground.isWalkable(5, 5, false, false));
        EXPECT_TRUE(w.ground.isWalkable(5, 5, false, true));
        EXPECT_FALSE(w.ground.isWalkable(5, 5, true, false));
        // Asking for gates to block wins over riding.
        EXPECT_FALSE(w.ground.isWalkable(5, 5, true, true));

        // Closing it again reaches the cache at once, too.
        w.objects.setGateOpen(*gate, false);
        EXPECT_FALSE(w.ground.isWalkable(5, 5, false, false));
        EXPECT_FALSE(w.ground.isWalkable(5, 5, false, true));
    }
}

TEST_F(WalkTest, RidingPassesRocksButNotTrees) {
    // Riding changes the answer for rocks, ores and bushes only. Trees, mushrooms, chests, fences
    // and torches still stop a rider.
    const struct {
        ObjectType kind;
        bool rideable;
    } cases[] = {
        {ObjectType::ROCK, true},         {ObjectType::BUSH, true},  {ObjectType::COPPER_ROCK, true},
        {ObjectType::SILVER_ROCK, true},  {ObjectType::GOLD_ROCK, true}, {ObjectType::TREE, false},
        {ObjectType::OAK_TREE, false},    {ObjectType::MUSHROOM_BOLETE, false}, {ObjectType::CHEST, false},
        {ObjectType::FENCE, false},       {ObjectType::TORCH, false},
    };
    for (const auto& c : cases) {
        World w(10, 10, 16, World::BareGround{});
        w.objects.add(c.kind, 4, 4);
        EXPECT_FALSE(w.ground.isWalkable(4, 4, false, false)) << game::objectTypeId(c.kind);
        EXPECT_EQ(w.ground.isWalkable(4, 4, false, true), c.rideable) << game::objectTypeId(c.kind);
        EXPECT_FALSE(w.ground.isWalkable(4, 4, true, false)) << game::objectTypeId(c.kind);
        // The tile next to the object stays free, so a single object blocks no more than its own
        // cell here.
        EXPECT_TRUE(w.ground.isWalkable(5, 4, false, true)) << game::objectTypeId(c.kind);
    }
}

TEST_F(WalkTest, BlockingAreasByKind) {
    // Each object stands at (10, 10), and the listed tiles probe the edges of its area. The anchor
    // is not always a corner: the house reaches from there to (12, 12), the jeweler starts up and
    // left at (9, 8), and the sheep pen blocks tiles well below, down to row 17. An empty blocked
    // list means the kind never stands in the way.
    const struct {
        ObjectType kind;
        std::vector<std::pair<int, int>> blocked;
        std::vector<std::pair<int, int>> free;
    } cases[] = {
        {ObjectType::FLOWER_RED, {}, {{10, 10}}},
        {ObjectType::TELEPORTER, {}, {{10, 10}, {9, 8}}},
        {ObjectType::BEAR_TRAP, {}, {{10, 10}, {11, 11}}},
        {ObjectType::STUMP, {}, {{10, 10}}},
        {ObjectType::ARCADE, {{10, 10}, {10, 9}}, {{9, 10}, {11, 9}}},
        {ObjectType::QUEST_ROBOT, {{10, 9}}, {{9, 9}, {11, 10}}},
        {ObjectType::WELL, {{10, 9}, {11, 10}}, {{10, 11}, {12, 10}}},
        {ObjectType::MINE_ENTRANCE, {{10, 10}, {11, 11}}, {{10, 9}, {12, 10}}},
        {ObjectType::JEWELER_NPC, {{9, 8}, {12, 10}}, {{13, 10}, {10, 11}}},
        {ObjectType::HOUSE, {{12, 12}}, {{13, 12}, {10, 9}}},
        {ObjectType::WINDMILL, {{12, 12}}, {{9, 9}, {13, 10}}},
        {ObjectType::SHEEP_PEN, {{11, 15}, {9, 17}, {13, 17}}, {{8, 15}, {10, 18}}},
        {ObjectType::FRUIT_TREE_CHERRY, {{11, 8}}, {{10, 11}, {12, 10}}},
    };
    for (const auto& c : cases) {
        World w(30, 30, 16, World::BareGround{});
        w.objects.add(c.kind, 10, 10);
        for (const auto& [x, y] : c.blocked) {
            EXPECT_FALSE(w.ground.isWalkable(x, y, false, false)) << game::objectTypeId(c.kind) << " " << x << "," << y;
            EXPECT_FALSE(w.ground.isWalkable(x, y, false, true)) << game::objectTypeId(c.kind) << " " << x << "," << y;
        }
        for (const auto& [x, y] : c.free) {
            EXPECT_TRUE(w.ground.isWalkable(x, y, false, false)) << game::objectTypeId(c.kind) << " " << x << "," << y;
            // With both flags set the free tiles must stay free, so the flagged form may not use a
            // larger area than the cache.
            EXPECT_TRUE(w.ground.isWalkable(x, y, true, true)) << game::objectTypeId(c.kind) << " " << x << "," << y;
        }
    }
    World w(60, 60, 16, World::BareGround{});
    w.objects.add(ObjectType::WINDMILL, 50, 50);
    EXPECT_FALSE(w.ground.isWalkable(52, 52, false, false));
    EXPECT_FALSE(w.ground.isWalkable(52, 52, false, true));
    w.objects.add(ObjectType::COW_BARN, 20, 20);
    // The queries above have already filled the walk cache, so the barn has to reach a cache that
    // is in use. Its area covers (21, 25), five rows below its anchor.
    EXPECT_FALSE(w.ground.isWalkable(21, 25, false, false));
}

TEST_F(WalkTest, GroundAndBounds) {
    world.ground.setTile(3, 3, TileType::Water);
    world.ground.setTile(4, 3, TileType::Bridge);
    // A ripe field is walked over like plain ground.
    world.ground.setTile(5, 3, TileType::Ripe);
    EXPECT_EQ(answers(3, 3), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(answers(4, 3), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(answers(5, 3), (std::vector<bool>{true, true, true}));
    for (const auto& [x, y] : {std::pair{-1, 0}, {0, -1}, {60, 0}, {0, 60}}) {
        EXPECT_EQ(answers(x, y), (std::vector<bool>{false, false, false}));
        EXPECT_FALSE(world.ground.isWalkableFast(x, y));
    }
    // An object off the map blocks nothing on it and breaks nothing.
    world.objects.add(ObjectType::COW_BARN, -2, 57);
    // The anchor is off the map, but the barn's area reaches into column 0 and blocks it there.
    // Column 1 is already free. Stamping the area must therefore clip it to the grid instead of
    // skipping the object.
    EXPECT_FALSE(world.ground.isWalkable(0, 58, false, false));
    EXPECT_FALSE(world.ground.isWalkable(0, 59, true, true));
    EXPECT_TRUE(world.ground.isWalkable(1, 58, true, true));
}

TEST_F(WalkTest, FrozenLake) {
    world.ground.setTile(7, 7, TileType::Water);
    EXPECT_FALSE(world.ground.isWalkable(7, 7, false, false));
    // The tile stays Water. Walkability depends on the frozen flag as well as on the tile type, so
    // changing the flag has to refresh the cache.
    world.ground.setLakeFrozen(true);
    // The cache and the flagged forms see the frost at once.
    EXPECT_TRUE(world.ground.isWalkable(7, 7, false, false));
    EXPECT_TRUE(world.ground.isWalkable(7, 7, false, true));
    EXPECT_TRUE(world.ground.isWalkable(7, 7, true, false));
    EXPECT_TRUE(world.ground.isWalkableFast(7, 7));
    world.ground.setLakeFrozen(false);
    EXPECT_FALSE(world.ground.isWalkableFast(7, 7));
}

// The flagged answer as described: the ground, then every object in the list.
bool referenceWalkable(World& w, int x, int y, bool gatesBlock, bool riding) {
    const TileType t = w.ground.tileAt(x, y);
    if (t == TileType::OutOfBounds) return false;
    // Unwalkable ground settles the answer before any object is looked at; frozen water is the one
    // exception.
    if (!game::tileInfo(t).walkable && !(t == TileType::Water && w.ground.lakeFrozen())) return false;
    for (const auto& o : w.objects.all()) {
        const game::BlockKind kind = game::blockKind(o->type);
        // Only an open gate is passed over. A closed one falls through to the area test below and
        // blocks like any other object.
        if (kind == game::BlockKind::Gate && o->gateOpen() && !gatesBlock) continue;
        // A rider passes rocks, whatever area they cover.
        if (kind == game::BlockKind::Rock && riding) continue;
        if (game::blockingArea(o->type, o->x(), o->y()).contains(x, y)) return false;
    }
    return true;
}

TEST(WalkIndexTest, FlaggedAnswersMatchTheFullListWalk) {
    World w(50, 40, 16, World::BareGround{});
    // The fixed seed gives the same map on each run, so a mismatch can be reproduced.
    std::mt19937 mt(11);
    for (int i = 0; i < 40; ++i) w.ground.setTile(static_cast<int>(mt() % 50), static_cast<int>(mt() % 40), TileType::Water);
    std::vector<WorldObject*> gates;
    for (int i = 0; i < 400; ++i) {
        const auto kind = static_cast<ObjectType>(mt() % game::kObjectTypeCount);
        // Every fifth object is a gate, and every seventh of the others a rock, so the kinds that
        // depend on the flags are well represented. Positions run from -3 to 52 and from -3 to 42,
        // which puts some objects partly or wholly off the 50 by 40 map.
        WorldObject* o = w.objects.add(i % 5 == 0 ? ObjectType::GATE : i % 7 == 0 ? ObjectType::ROCK : kind,
                                     static_cast<int>(mt() % 56) - 3, static_cast<int>(mt() % 46) - 3);
        if (o->type == ObjectType::GATE || o->type == ObjectType::WALL_GATE) gates.push_back(o);
    }
    // Compares every tile, plus a border of two outside the map, with the plain list scan. A
    // failed assertion leaves only this lambda, so the later stages still run and report under
    // their own names.
    auto compareAll = [&](const char* stage) {
        for (int y = -2; y < w.height + 2; ++y)
            for (int x = -2; x < w.width + 2; ++x)
                for (int flags = 1; flags < 4; ++flags) {
                    // Flags run from 1 to 3. The value 0 is left out because that form reads the
                    // walk cache, and this test is about the flagged answers.
                    const bool gatesBlock = (flags & 1) != 0;
                    const bool riding = (flags & 2) != 0;
                    ASSERT_EQ(w.ground.isWalkable(x, y, gatesBlock, riding), referenceWalkable(w, x, y, gatesBlock, riding))
                        << stage << " at " << x << "," << y << " flags " << flags;
                }
    };
    compareAll("built");
    // Every other gate is opened, which leaves open and closed ones side by side for the
    // comparison.
    for (std::size_t i = 0; i < gates.size(); i += 2) w.objects.setGateOpen(*gates[i], true);  // no list change
    compareAll("gates opened");
    w.ground.setLakeFrozen(true);
    compareAll("frozen");
    for (int i = 0; i < 150; ++i) {
        // The index is drawn against the current size on each round. At most 150 of the 400
        // objects go, so the list never becomes empty. The reference points into the list and must
        // not be used after the removal.
        auto& victim = w.objects.all()[mt() % w.objects.all().size()];
        if (victim->type != ObjectType::GATE) w.objects.remove(victim.get());
    }
    compareAll("after removals");
}

TEST_F(WalkTest, SafeZoneDiscsAndSquares) {
    World w(240, 240, 48, World::BareGround{});
    const int cx = 120;
    const int cy = 120;
    // The disc round the centre has radius 10. (7, 7) gives 49 + 49 = 98, within 100, while (8, 7)
    // gives 113 and lies outside.
    EXPECT_TRUE(w.ground.isSafeZone(cx + 10, cy));
    EXPECT_FALSE(w.ground.isSafeZone(cx + 11, cy));
    EXPECT_TRUE(w.ground.isSafeZone(cx + 7, cy + 7));
    EXPECT_FALSE(w.ground.isSafeZone(cx + 8, cy + 7));
    EXPECT_TRUE(w.ground.isSafeZone(cx, cy + 24));  // the southern disc
    // These points fit a second disc of radius 10 centred 14 tiles further south: (0, 24) is 10
    // away from it, and (-7, 21) gives 98 again.
    EXPECT_TRUE(w.ground.isSafeZone(cx - 7, cy + 21));
    EXPECT_FALSE(w.ground.isSafeZone(cx, cy + 25));
    EXPECT_FALSE(w.ground.isSafeZone(30, 30));

    w.objects.add(ObjectType::FENCE, 30, 30);
    EXPECT_FALSE(w.cacheState().safeZone);
    // A fence adds a square, not a disc, so its corner at 3 tiles both ways is still inside and
    // the fourth tile is out.
    EXPECT_TRUE(w.ground.isSafeZone(33, 27));
    EXPECT_FALSE(w.ground.isSafeZone(34, 30));
    w.objects.add(ObjectType::WALL_BRICK, 60, 30);
    // A wall's square reaches 6 tiles, twice as far as a fence's.
    EXPECT_TRUE(w.ground.isSafeZone(66, 24));
    EXPECT_FALSE(w.ground.isSafeZone(67, 30));
    // Kinds that add nothing.
    for (ObjectType kind : {ObjectType::SHOP_NPC, ObjectType::QUEST_ROBOT, ObjectType::WINDMILL, ObjectType::JOB_BOARD,
                            ObjectType::BEAR_TRAP, ObjectType::TORCH, ObjectType::TREE, ObjectType::TROPHY_STATUE})
        w.objects.add(kind, 200, 200);
    EXPECT_FALSE(w.ground.isSafeZone(200, 200));
    w.objects.add(ObjectType::MINE_ENTRANCE, 200, 30);
    // The corner at 6 tiles both ways is inside for the mine entrance, although other large kinds
    // such as the windmill add nothing.
    EXPECT_TRUE(w.ground.isSafeZone(194, 36));

    // A field adds 9 x 9 once the set is rebuilt; tilling alone does not
    // invalidate it.
    w.ground.setTile(100, 200, TileType::Tilled);
    // This query rebuilds nothing, since setting a tile leaves the zone marked fresh. After the
    // full invalidation the field counts, reaching 4 tiles each way.
    EXPECT_FALSE(w.ground.isSafeZone(104, 204));
    w.invalidateAll();
    EXPECT_TRUE(w.ground.isSafeZone(104, 204));
    EXPECT_FALSE(w.ground.isSafeZone(105, 200));
    // Keys just off the map are kept.
    w.objects.add(ObjectType::CHEST, 1, 1);
    // The chest reaches 6 tiles, so 1 - 6 = -5 is the farthest corner, and it must not be clipped
    // to the map.
    EXPECT_TRUE(w.ground.isSafeZone(-5, -5));
}

TEST(SafeZoneKindsTest, SquareSizeByKind) {
    // The number is the reach in each direction from the object's tile: 3 gives a square of 7 by
    // 7, 6 one of 13 by 13, and 0 means no zone at all.
    const std::pair<ObjectType, int> cases[] = {
        {ObjectType::FENCE_CORNER, 3},   {ObjectType::GATE, 3},          {ObjectType::SPRINKLER, 6},
        {ObjectType::GOLD_SPRINKLER, 6}, {ObjectType::TESLA_COIL_3, 6},  {ObjectType::HORSE_STABLE, 6},
        {ObjectType::FRUIT_TREE_PLUM, 6}, {ObjectType::WALL_GATE, 6},    {ObjectType::WALL_IRON_CORNER, 6},
        {ObjectType::HOUSE, 6},          {ObjectType::TELEPORTER, 6},    {ObjectType::SOCKET_BENCH, 6},
        {ObjectType::SHOP_NPC, 0},       {ObjectType::WINDMILL, 0},      {ObjectType::LANTERN_GOLD, 0},
        {ObjectType::FISH_TRAP_CRAB, 0}, {ObjectType::BEAR_TRAP, 0},     {ObjectType::JOB_BOARD, 0},
        {ObjectType::ARCADE, 0},         {ObjectType::OAK_TREE, 0},
    };
    for (const auto& [kind, half] : cases) EXPECT_EQ(game::safeZoneHalfSize(kind), half) << game::objectTypeId(kind);
}

// Checks that each tile is one straight step from the one before, starting from (sx, sy), which
// the path itself leaves out. An empty path passes, so callers check the size as well.
bool isStepChain(const Path& path, int sx, int sy) {
    int px = sx;
    int py = sy;
    for (const auto& [x, y] : path) {
        if (std::abs(x - px) + std::abs(y - py) != 1) return false;
        px = x;
        py = y;
    }
    return true;
}

TEST_F(WalkTest, PathBasics) {
    // Standing on the target gives an empty path, the same result as when no way exists. Callers
    // have to tell the two apart themselves.
    EXPECT_TRUE(world.ground.findPath(5, 5, 5, 5).empty());
    EXPECT_EQ(world.ground.findPath(5, 5, 6, 5), (Path{{6, 5}}));
    EXPECT_EQ(world.ground.findPath(5, 5, 5, 4), (Path{{5, 4}}));
    // Down is tried first, then up, right and left.
    EXPECT_EQ(world.ground.findPath(5, 5, 6, 6), (Path{{5, 6}, {6, 6}}));
    EXPECT_EQ(world.ground.findPath(5, 5, 4, 4), (Path{{5, 4}, {4, 4}}));

    const Path straight = world.ground.findPath(2, 2, 2, 40);
    // The start is not part of the path but the target is, so 40 - 2 = 38 tiles.
    EXPECT_EQ(straight.size(), 38u);
    EXPECT_TRUE(isStepChain(straight, 2, 2));
    EXPECT_EQ(straight.back(), std::make_pair(2, 40));
}

TEST_F(WalkTest, PathAroundAWallAndOntoABlockedTarget) {
    // A wall of water from (20, 0) to (20, 30): the way round is via row 31.
    for (int y = 0; y <= 30; ++y) world.ground.setTile(20, y, TileType::Water);
    const Path p = world.ground.findPath(15, 10, 25, 10);
    // From row 10 down to row 31 is 21 steps, across is 10 and back up is 21: 52 in all, the
    // shortest way round.
    EXPECT_EQ(p.size(), static_cast<std::size_t>(21 + 10 + 21));
    EXPECT_TRUE(isStepChain(p, 15, 10));
    for (const auto& [x, y] : p) EXPECT_TRUE(world.ground.isWalkableFast(x, y)) << x << "," << y;

    // The bench blocks its own tile, yet a path may end on a blocked target. This lets a walker
    // head for an object.
    world.objects.add(ObjectType::WORKBENCH, 40, 40);
    const Path toBench = world.ground.findPath(35, 40, 40, 40);
    ASSERT_FALSE(toBench.empty());
    EXPECT_EQ(toBench.back(), std::make_pair(40, 40));
    EXPECT_EQ(toBench.size(), 5u);
    // Every tile but the last must be walkable. Writing i + 1 < size() avoids the unsigned wrap
    // that size() - 1 would give on an empty path.
    for (std::size_t i = 0; i + 1 < toBench.size(); ++i) EXPECT_TRUE(world.ground.isWalkableFast(toBench[i].first, toBench[i].second));
}

TEST_F(WalkTest, EnclosedTargetGivesNoPath) {
    // Four water tiles are enough to close off the target, because paths take no diagonal steps.
    for (const auto& [x, y] : {std::pair{30, 29}, {30, 31}, {29, 30}, {31, 30}}) world.ground.setTile(x, y, TileType::Water);
    EXPECT_TRUE(world.ground.findPath(5, 5, 30, 30).empty());
    // Boxed-in start: the open list runs dry early.
    for (const auto& [x, y] : {std::pair{10, 9}, {10, 11}, {9, 10}, {11, 10}}) world.ground.setTile(x, y, TileType::Water);
    EXPECT_TRUE(world.ground.findPath(10, 10, 50, 50).empty());
    // Too far for 2000 pops round a long wall.
    World big(240, 240, 48, World::BareGround{});
    for (int y = 0; y < 239; ++y) big.ground.setTile(120, y, TileType::Water);
    // A way does exist through the gap in row 239: 234 down, 40 across and 234 up, 508 steps. The
    // empty result comes from the search limit, so callers cannot read it as proof that the target
    // is cut off.
    EXPECT_TRUE(big.ground.findPath(100, 5, 140, 5).empty());
}

TEST_F(WalkTest, PathFollowsAGateAsSoonAsItOpensOrCloses) {
    // The fence fills the whole column except row 30, so the gate is the only way across.
    for (int y = 0; y < 60; ++y)
        if (y != 30) world.objects.add(ObjectType::FENCE, 20, y);
    WorldObject* gate = world.objects.add(ObjectType::GATE, 20, 30);
    EXPECT_TRUE(world.ground.findPath(10, 30, 30, 30).empty());
    world.objects.setGateOpen(*gate, true);
    Path through = world.ground.findPath(10, 30, 30, 30);
    ASSERT_EQ(through.size(), 20u);
    // The path starts with (11, 30), so its tenth tile, index 9, is the gate itself.
    EXPECT_EQ(through[9], std::make_pair(20, 30));
    world.objects.setGateOpen(*gate, false);
    EXPECT_TRUE(world.ground.findPath(10, 30, 30, 30).empty());
}

TEST_F(WalkTest, FrozenLakeReachesEveryCacheAtOnce) {
    // The water strip is 11 tiles wide and open at both ends, so a detour exists until it freezes.
    for (int x = 5; x <= 15; ++x) world.ground.setTile(x, 12, TileType::Water);
    std::uint64_t const open = world.ground.groundStamp();
    EXPECT_TRUE(world.ground.findPath(10, 11, 10, 13).size() > 2);  // around the water
    world.ground.setLakeFrozen(true);
    EXPECT_EQ(world.ground.findPath(10, 11, 10, 13), (Path{{10, 12}, {10, 13}}));  // straight over the ice
    // The stamp tells readers that what they derived from the ground is out of date. It has to
    // change on freezing although no tile was set, and again on thawing.
    std::uint64_t const frozen = world.ground.groundStamp();
    EXPECT_NE(frozen, open) << "the ground's colours follow";
    world.ground.setLakeFrozen(true);
    EXPECT_EQ(world.ground.groundStamp(), frozen) << "no change, no new stamp";
    world.ground.setLakeFrozen(false);
    EXPECT_FALSE(world.ground.isWalkable(10, 12, false, false));
    EXPECT_NE(world.ground.groundStamp(), frozen);
}

TEST_F(WalkTest, MovedObjectTakesItsBlockAndSafeZoneAlong) {
    WorldObject* rock = world.objects.add(ObjectType::ROCK, 5, 5);
    WorldObject* bench = world.objects.add(ObjectType::WORKBENCH, 5, 55);  // far from both villages
    EXPECT_FALSE(world.ground.isWalkable(5, 5, false, false));
    EXPECT_FALSE(world.ground.isWalkable(5, 5, true, false));
    // (5, 50) is 5 rows from the bench and so in its zone. Asking here fills the zone cache, which
    // makes the checks after the move meaningful.
    EXPECT_TRUE(world.ground.isSafeZone(5, 50));
    EXPECT_FALSE(world.ground.isSafeZone(55, 50));
    EXPECT_EQ(world.objects.objectAt(5, 5), rock);

    // Positions change through the store's move, so that the walk answers, the object lookup and
    // the safe zone all follow. The object stays the same one, and the pointers remain usable.
    world.objects.move(*rock, 8, 9);
    world.objects.move(*bench, 55, 55);
    EXPECT_EQ(std::make_pair(rock->x(), rock->y()), std::make_pair(8, 9));
    EXPECT_TRUE(world.ground.isWalkable(5, 5, false, false));
    // The flagged form is asked too, because it has to forget the old place just as the walk cache
    // does.
    EXPECT_TRUE(world.ground.isWalkable(5, 5, true, false));
    EXPECT_FALSE(world.ground.isWalkable(8, 9, false, false));
    EXPECT_FALSE(world.ground.isWalkable(8, 9, true, false));
    EXPECT_EQ(world.objects.objectAt(5, 5), nullptr);
    EXPECT_EQ(world.objects.objectAt(8, 9), rock);
    EXPECT_FALSE(world.ground.isSafeZone(5, 50));
    EXPECT_TRUE(world.ground.isSafeZone(55, 50));
}

// The searches for a walkable tile next to a tile or an object.
struct GroundSearchTest : ::testing::Test {
    World world{40, 40, 16, World::BareGround{}};
};

TEST_F(GroundSearchTest, AdjacentWalkablePrefersTheReferenceSide) {
    int ax = -1;
    int ay = -1;
    ASSERT_TRUE(world.ground.findAdjacentWalkable(10, 10, 30, 10, ax, ay));
    // Of the four neighbours the one nearest to the reference point wins: (11, 10) is 19 tiles
    // from (30, 10), and the others are farther.
    EXPECT_EQ(std::make_pair(ax, ay), std::make_pair(11, 10));
    ASSERT_TRUE(world.ground.findAdjacentWalkable(10, 10, 10, 10, ax, ay));  // all tie: up first
    EXPECT_EQ(std::make_pair(ax, ay), std::make_pair(10, 9));
    ASSERT_TRUE(world.ground.findAdjacentWalkable(10, 10, 0, 20, ax, ay));  // down and left tie: down
    // Both (10, 11) and (9, 10) are 9 + 10 = 19 steps from (0, 20), so the order of trying
    // decides.
    EXPECT_EQ(std::make_pair(ax, ay), std::make_pair(10, 11));
}

TEST(GroundSearchEdgeTest, MidLakeFindsTheNearestShore) {
    World w(40, 40, 16, World::BareGround{});
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if ((x - 20) * (x - 20) + (y - 20) * (y - 20) <= 64) w.ground.setTile(x, y, TileType::Water);
    int ax = -1;
    int ay = -1;
    // The shore lies 9 steps from the centre, 6 from (17, 20).
    const struct {
        // With no walkable neighbour the search spreads outwards until it meets land. In row 20
        // the water runs from x 12 to 28, so from x 17 the shore at x 11 is 6 steps away.
        int x, y, steps;
    } starts[] = {{20, 20, 9}, {17, 20, 6}, {20, 26, 3}};
    for (const auto& s : starts) {
        ASSERT_TRUE(w.ground.findAdjacentWalkable(s.x, s.y, 0, 0, ax, ay));
        EXPECT_EQ(w.ground.tileAt(ax, ay), TileType::Grass);
        // Only the distance is checked, since shore tiles can tie: (11, 20) and (12, 21) are both
        // 6 steps from (17, 20).
        EXPECT_EQ(std::abs(ax - s.x) + std::abs(ay - s.y), s.steps) << ax << "," << ay;
    }
}

TEST(GroundSearchEdgeTest, SearchAlongTheEdgeIsNotFooledByOffMapTiles) {
    // Water everywhere but the far corner (4, 1). Stepping off the west edge
    // at (-1, 2) must not count as having seen (4, 1), whose row-major index
    // it shares.
    World w(5, 5, 16, World::BareGround{});
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            if (!(x == 4 && y == 1)) w.ground.setTile(x, y, TileType::Water);
    int ax = -1;
    int ay = -1;
    // On a map 5 wide, (-1, 2) gives 2 * 5 - 1 = 9, and (4, 1) gives 1 * 5 + 4 = 9. A bounds check
    // after marking a tile as seen would therefore hide the only land.
    ASSERT_TRUE(w.ground.findAdjacentWalkable(0, 2, 0, 2, ax, ay));
    EXPECT_EQ(std::make_pair(ax, ay), std::make_pair(4, 1));

    w.ground.setTile(4, 1, TileType::Water);
    // With no land left the search must run out and report failure instead of looping.
    EXPECT_FALSE(w.ground.findAdjacentWalkable(0, 2, 0, 2, ax, ay));
}

TEST_F(GroundSearchTest, WalkableBesideAnObject) {
    WorldObject* house = world.objects.add(ObjectType::HOUSE, 10, 10);
    int ax = -1;
    int ay = -1;
    ASSERT_TRUE(world.ground.findAdjacentWalkableForObject(*house, 11, 30, ax, ay));
    // The house covers 10 to 12 both ways, so the tile below its middle column is (11, 13),
    // straight towards the reference point.
    EXPECT_EQ(std::make_pair(ax, ay), std::make_pair(11, 13));
    ASSERT_TRUE(world.ground.findAdjacentWalkableForObject(*house, 0, 0, ax, ay));
    EXPECT_EQ(std::make_pair(ax, ay), std::make_pair(10, 9));  // (9, 10) ties, found later

    // Walled in by water on every side.
    for (int x = 9; x <= 13; ++x)
        for (int y = 9; y <= 13; ++y)
            if (x == 9 || x == 13 || y == 9 || y == 13) world.ground.setTile(x, y, TileType::Water);
    // The results are reset to a marker value first, which shows that a failed search leaves them
    // unwritten.
    ax = ay = -1;
    EXPECT_FALSE(world.ground.findAdjacentWalkableForObject(*house, 0, 0, ax, ay));
    EXPECT_EQ(std::make_pair(ax, ay), std::make_pair(-1, -1));
}

// A ground and its store without a world: every change of the list reaches
// the walk cache and the safe zone through the watch alone.
TEST(GroundWatchTest, TheGroundFollowsItsStoreAlone) {
    // The store is declared before the ground that watches it, so the ground is destroyed first.
    game::ObjectStore store(60, 60);
    game::Ground ground(60, 60, store);
    EXPECT_TRUE(ground.isWalkable(5, 5, false, false));
    EXPECT_FALSE(ground.isSafeZone(50, 5));
    // The two queries above have filled both caches. Without that, the checks below could not tell
    // an update in place from a later rebuild.
    ASSERT_TRUE(ground.walkCacheFresh() && ground.safeZoneFresh());

    // A new object is stamped into the fresh walk cache; a kind with a safe
    // zone marks the zone stale.
    WorldObject* tree = store.add(ObjectType::TREE, 5, 5);
    EXPECT_TRUE(ground.walkCacheFresh());
    EXPECT_FALSE(ground.isWalkable(5, 5, false, false));
    WorldObject* chest = store.add(ObjectType::CHEST, 50, 5);
    EXPECT_FALSE(ground.safeZoneFresh());
    EXPECT_TRUE(ground.isSafeZone(50, 5));

    // Moving, removing and gates mark the cache, which the next reader rebuilds.
    store.move(*chest, 5, 50);
    // The combined check requires both caches to be stale, not just one of them.
    EXPECT_FALSE(ground.walkCacheFresh() || ground.safeZoneFresh());
    EXPECT_FALSE(ground.isSafeZone(50, 5));
    EXPECT_TRUE(ground.isSafeZone(5, 50));
    store.remove(tree);
    EXPECT_TRUE(ground.isWalkable(5, 5, false, false));
    WorldObject* gate = store.add(ObjectType::GATE, 8, 8);
    EXPECT_FALSE(ground.isWalkable(8, 8, false, false));
    store.setGateOpen(*gate, true);
    // Opening a gate only marks the cache; the query on the next line rebuilds it. The flagged
    // query after that still sees the gate, open or not, as blocking.
    EXPECT_FALSE(ground.walkCacheFresh());
    EXPECT_TRUE(ground.isWalkable(8, 8, false, false));
    EXPECT_FALSE(ground.isWalkable(8, 8, true, false));
    // Clearing the store has to reach both caches as well: the gate no longer blocks and the
    // chest's zone is gone.
    store.clear();
    EXPECT_TRUE(ground.isWalkable(8, 8, true, false));
    EXPECT_FALSE(ground.isSafeZone(5, 50));
}

}  // namespace
