/*
 * Checks where things can walk, which tiles are safe and how paths are found, on bare worlds that
 * each test lays out. isWalkable answers from a cache when both its flags are false; the flagged
 * forms are asked separately, because a change to a gate, the lake or an object has to reach them
 * too. A plain walk over the object list serves as the yardstick for those forms. findPath returns
 * the steps without the start, and an empty list can mean no path as well as a start that is
 * already the target.
 */
#include <cstdlib>
#include <random>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/world/object_index.h"
#include "game/world/world.h"

namespace {

using game::ObjectType;
using game::TileType;
using game::World;
using game::WorldObject;
using Path = std::vector<std::pair<int, int>>;

struct WalkTest : ::testing::Test {
    World world{60, 60, 16, World::BareGround{}};

    // The three answers: cache, riding, gates blocking.
    std::vector<bool> answers(int x, int y) {
        // isWalkable's third argument makes gates block even when open, its fourth is riding. The
        // answers come as cache, riding, gates, so the two flagged ones stand in the reverse of
        // the argument order.
        return {world.isWalkable(x, y, false, false), world.isWalkable(x, y, false, true),
                world.isWalkable(x, y, true, false)};
    }
};

TEST_F(WalkTest, GatesFollowTheirOpenFlagUnlessAskedToBlock) {
    for (ObjectType kind : {ObjectType::GATE, ObjectType::WALL_GATE}) {
        World w(10, 10, 16, World::BareGround{});
        WorldObject* gate = w.addObject(kind, 5, 5);
        EXPECT_FALSE(w.isWalkable(5, 5, false, false));
        EXPECT_FALSE(w.isWalkable(5, 5, false, true));
        EXPECT_FALSE(w.isWalkable(5, 5, true, false));

        w.setGateOpen(*gate, true);
        EXPECT_TRUE(w.isWalkable(5, 5, false, false));
        EXPECT_TRUE(w.isWalkable(5, 5, false, true));
        // Asked to block, an open gate counts as closed, on foot or riding; the question leaves
        // the gate's own flag alone.
        EXPECT_FALSE(w.isWalkable(5, 5, true, false));
        EXPECT_FALSE(w.isWalkable(5, 5, true, true));

        // Closing it again reaches the cache at once, too.
        w.setGateOpen(*gate, false);
        EXPECT_FALSE(w.isWalkable(5, 5, false, false));
        EXPECT_FALSE(w.isWalkable(5, 5, false, true));
    }
}

TEST_F(WalkTest, RidingPassesRocksButNotTrees) {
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
        w.addObject(c.kind, 4, 4);
        EXPECT_FALSE(w.isWalkable(4, 4, false, false)) << game::objectTypeId(c.kind);
        EXPECT_EQ(w.isWalkable(4, 4, false, true), c.rideable) << game::objectTypeId(c.kind);
        EXPECT_FALSE(w.isWalkable(4, 4, true, false)) << game::objectTypeId(c.kind);
        EXPECT_TRUE(w.isWalkable(5, 4, false, true)) << game::objectTypeId(c.kind);
    }
}

TEST_F(WalkTest, BlockingAreasByKind) {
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
    // Each kind stands alone at (10, 10) and is probed at chosen tiles, not over its full area.
    // That area can lie away from the anchor: the sheep pen blocks (11, 15), one column right and
    // five rows down, while (10, 18) is free again.
    for (const auto& c : cases) {
        World w(30, 30, 16, World::BareGround{});
        w.addObject(c.kind, 10, 10);
        for (const auto& [x, y] : c.blocked) {
            EXPECT_FALSE(w.isWalkable(x, y, false, false)) << game::objectTypeId(c.kind) << " " << x << "," << y;
            EXPECT_FALSE(w.isWalkable(x, y, false, true)) << game::objectTypeId(c.kind) << " " << x << "," << y;
        }
        for (const auto& [x, y] : c.free) {
            EXPECT_TRUE(w.isWalkable(x, y, false, false)) << game::objectTypeId(c.kind) << " " << x << "," << y;
            EXPECT_TRUE(w.isWalkable(x, y, true, true)) << game::objectTypeId(c.kind) << " " << x << "," << y;
        }
    }
    World w(60, 60, 16, World::BareGround{});
    w.addObject(ObjectType::WINDMILL, 50, 50);
    EXPECT_FALSE(w.isWalkable(52, 52, false, false));
    EXPECT_FALSE(w.isWalkable(52, 52, false, true));
    w.addObject(ObjectType::COW_BARN, 20, 20);
    EXPECT_FALSE(w.isWalkable(21, 25, false, false));
}

TEST_F(WalkTest, GroundAndBounds) {
    world.setTile(3, 3, TileType::Water);
    world.setTile(4, 3, TileType::Bridge);
    world.setTile(5, 3, TileType::Ripe);
    EXPECT_EQ(answers(3, 3), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(answers(4, 3), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(answers(5, 3), (std::vector<bool>{true, true, true}));
    // The first element names std::pair so that the list has a type to deduce; the bare braces
    // after it then convert to that type.
    for (const auto& [x, y] : {std::pair{-1, 0}, {0, -1}, {60, 0}, {0, 60}}) {
        EXPECT_EQ(answers(x, y), (std::vector<bool>{false, false, false}));
        EXPECT_FALSE(world.isWalkableFast(x, y));
    }
    // An object off the map blocks nothing on it and breaks nothing.
    world.addObject(ObjectType::COW_BARN, -2, 57);
    // The barn's anchor is off the map but its area reaches in: (0, 58) and (0, 59), two columns
    // right of the anchor, are blocked, and column 1 is free.
    EXPECT_FALSE(world.isWalkable(0, 58, false, false));
    EXPECT_FALSE(world.isWalkable(0, 59, true, true));
    EXPECT_TRUE(world.isWalkable(1, 58, true, true));
}

TEST_F(WalkTest, FrozenLake) {
    world.setTile(7, 7, TileType::Water);
    EXPECT_FALSE(world.isWalkable(7, 7, false, false));
    world.setLakeFrozen(true);
    // The cache and the flagged forms see the frost at once.
    EXPECT_TRUE(world.isWalkable(7, 7, false, false));
    EXPECT_TRUE(world.isWalkable(7, 7, false, true));
    EXPECT_TRUE(world.isWalkable(7, 7, true, false));
    EXPECT_TRUE(world.isWalkableFast(7, 7));
    world.setLakeFrozen(false);
    EXPECT_FALSE(world.isWalkableFast(7, 7));
}

// The flagged answer as described: the ground, then every object in the list.
bool referenceWalkable(World& w, int x, int y, bool gatesBlock, bool riding) {
    const TileType t = w.tileAt(x, y);
    if (t == TileType::OutOfBounds) return false;
    // Frost lifts the ban on water and on no other unwalkable ground.
    if (!game::tileInfo(t).walkable && !(t == TileType::Water && w.lakeFrozen())) return false;
    for (const auto& o : w.objects()) {
        const game::BlockKind kind = game::blockKind(o->type);
        // A skipped object settles nothing, since another one on the same tile may still block;
        // hence continue and not return true. A closed gate falls through to the area test, for a
        // rider too.
        if (kind == game::BlockKind::Gate && o->gateOpen() && !gatesBlock) continue;
        if (kind == game::BlockKind::Rock && riding) continue;
        if (game::blockingArea(o->type, o->x(), o->y()).contains(x, y)) return false;
    }
    return true;
}

TEST(WalkIndexTest, FlaggedAnswersMatchTheFullListWalk) {
    World w(50, 40, 16, World::BareGround{});
    std::mt19937 mt(11);
    for (int i = 0; i < 40; ++i) w.setTile(static_cast<int>(mt() % 50), static_cast<int>(mt() % 40), TileType::Water);
    std::vector<WorldObject*> gates;
    for (int i = 0; i < 400; ++i) {
        const auto kind = static_cast<ObjectType>(mt() % game::kObjectTypeCount);
        // Indices divisible by 5 become gates and the other multiples of 7 rocks, so both flags
        // have plenty to act on. Columns run from -3 to 52 on a map 50 wide (mt() % 56 - 3), so
        // areas can hang over the edges.
        WorldObject* o = w.addObject(i % 5 == 0 ? ObjectType::GATE : i % 7 == 0 ? ObjectType::ROCK : kind,
                                     static_cast<int>(mt() % 56) - 3, static_cast<int>(mt() % 46) - 3);
        if (o->type == ObjectType::GATE || o->type == ObjectType::WALL_GATE) gates.push_back(o);
    }
    // Flags start at 1: bit 0 is gates blocking, bit 1 riding, and 0 would be the cache form.
    // Coordinates run two tiles past each edge. ASSERT_EQ leaves the lambda at the first mismatch,
    // but the test goes on to the next stage.
    auto compareAll = [&](const char* stage) {
        for (int y = -2; y < w.height + 2; ++y)
            for (int x = -2; x < w.width + 2; ++x)
                for (int flags = 1; flags < 4; ++flags) {
                    const bool gatesBlock = (flags & 1) != 0;
                    const bool riding = (flags & 2) != 0;
                    ASSERT_EQ(w.isWalkable(x, y, gatesBlock, riding), referenceWalkable(w, x, y, gatesBlock, riding))
                        << stage << " at " << x << "," << y << " flags " << flags;
                }
    };
    compareAll("built");
    for (std::size_t i = 0; i < gates.size(); i += 2) w.setGateOpen(*gates[i], true);  // no list change
    compareAll("gates opened");
    w.setLakeFrozen(true);
    compareAll("frozen");
    for (int i = 0; i < 150; ++i) {
        auto& victim = w.objects()[mt() % w.objects().size()];
        // A GATE is spared but a WALL_GATE is not, so the pointers in gates must not be used after
        // this loop. victim refers into the list and is stale once its object is removed.
        if (victim->type != ObjectType::GATE) w.removeObject(victim.get());
    }
    compareAll("after removals");
}

TEST_F(WalkTest, SafeZoneDiscsAndSquares) {
    World w(240, 240, 48, World::BareGround{});
    const int cx = 120;
    const int cy = 120;
    // A disc of radius 10 round the middle of the map: (7, 7) gives 49 + 49 = 98, within 100, and
    // (8, 7) gives 113, outside. The southern probes fit a like disc centred 14 rows down.
    EXPECT_TRUE(w.isSafeZone(cx + 10, cy));
    EXPECT_FALSE(w.isSafeZone(cx + 11, cy));
    EXPECT_TRUE(w.isSafeZone(cx + 7, cy + 7));
    EXPECT_FALSE(w.isSafeZone(cx + 8, cy + 7));
    EXPECT_TRUE(w.isSafeZone(cx, cy + 24));  // the southern disc
    EXPECT_TRUE(w.isSafeZone(cx - 7, cy + 21));
    EXPECT_FALSE(w.isSafeZone(cx, cy + 25));
    EXPECT_FALSE(w.isSafeZone(30, 30));

    w.addObject(ObjectType::FENCE, 30, 30);
    EXPECT_FALSE(w.cacheState().safeZone);
    // The fence adds a square reaching 3 tiles each way, so the corner (33, 27) is in and (34, 30)
    // is out; the brick wall below reaches 6. Squares include their corners, unlike the discs.
    EXPECT_TRUE(w.isSafeZone(33, 27));
    EXPECT_FALSE(w.isSafeZone(34, 30));
    w.addObject(ObjectType::WALL_BRICK, 60, 30);
    EXPECT_TRUE(w.isSafeZone(66, 24));
    EXPECT_FALSE(w.isSafeZone(67, 30));
    // Kinds that add nothing.
    for (ObjectType kind : {ObjectType::SHOP_NPC, ObjectType::QUEST_ROBOT, ObjectType::WINDMILL, ObjectType::JOB_BOARD,
                            ObjectType::BEAR_TRAP, ObjectType::TORCH, ObjectType::TREE, ObjectType::TROPHY_STATUE})
        w.addObject(kind, 200, 200);
    EXPECT_FALSE(w.isSafeZone(200, 200));
    w.addObject(ObjectType::MINE_ENTRANCE, 200, 30);
    EXPECT_TRUE(w.isSafeZone(194, 36));

    // A field adds 9 x 9 once the set is rebuilt; tilling alone does not
    // invalidate it.
    w.setTile(100, 200, TileType::Tilled);
    // The set was built by an earlier question, so the tilled tile does not show yet. 9 x 9 means
    // 4 tiles each way from (100, 200): after the rebuild (104, 204) is the corner and (105, 200)
    // lies outside.
    EXPECT_FALSE(w.isSafeZone(104, 204));
    w.invalidateAll();
    EXPECT_TRUE(w.isSafeZone(104, 204));
    EXPECT_FALSE(w.isSafeZone(105, 200));
    // Keys just off the map are kept.
    w.addObject(ObjectType::CHEST, 1, 1);
    // The chest reaches 6 tiles each way, and 1 - 6 = -5 on both axes.
    EXPECT_TRUE(w.isSafeZone(-5, -5));
}

TEST(SafeZoneKindsTest, SquareSizeByKind) {
    const std::pair<ObjectType, int> cases[] = {
        {ObjectType::FENCE_CORNER, 3},   {ObjectType::GATE, 3},          {ObjectType::SPRINKLER, 6},
        {ObjectType::GOLD_SPRINKLER, 6}, {ObjectType::TESLA_COIL_3, 6},  {ObjectType::HORSE_STABLE, 6},
        {ObjectType::FRUIT_TREE_PLUM, 6}, {ObjectType::WALL_GATE, 6},    {ObjectType::WALL_IRON_CORNER, 6},
        {ObjectType::HOUSE, 6},          {ObjectType::TELEPORTER, 6},    {ObjectType::SOCKET_BENCH, 6},
        {ObjectType::SHOP_NPC, 0},       {ObjectType::WINDMILL, 0},      {ObjectType::LANTERN_GOLD, 0},
        {ObjectType::FISH_TRAP_CRAB, 0}, {ObjectType::BEAR_TRAP, 0},     {ObjectType::JOB_BOARD, 0},
        {ObjectType::ARCADE, 0},         {ObjectType::OAK_TREE, 0},
    };
    // The number is the reach each way: 3 gives a 7 x 7 square, 6 a 13 x 13 one, and 0 means the
    // kind adds nothing.
    for (const auto& [kind, half] : cases) EXPECT_EQ(game::safeZoneHalfSize(kind), half) << game::objectTypeId(kind);
}

// Tells whether each step moves one tile along one axis, counting from the start, which findPath
// leaves out. An empty path passes, so callers check its size as well.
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
    EXPECT_TRUE(world.findPath(5, 5, 5, 5).empty());
    EXPECT_EQ(world.findPath(5, 5, 6, 5), (Path{{6, 5}}));
    EXPECT_EQ(world.findPath(5, 5, 5, 4), (Path{{5, 4}}));
    // Down is tried first, then up, right and left.
    EXPECT_EQ(world.findPath(5, 5, 6, 6), (Path{{5, 6}, {6, 6}}));
    EXPECT_EQ(world.findPath(5, 5, 4, 4), (Path{{5, 4}, {4, 4}}));

    const Path straight = world.findPath(2, 2, 2, 40);
    EXPECT_EQ(straight.size(), 38u);
    EXPECT_TRUE(isStepChain(straight, 2, 2));
    EXPECT_EQ(straight.back(), std::make_pair(2, 40));
}

TEST_F(WalkTest, PathAroundAWallAndOntoABlockedTarget) {
    // A wall of water from (20, 0) to (20, 30): the way round is via row 31.
    for (int y = 0; y <= 30; ++y) world.setTile(20, y, TileType::Water);
    const Path p = world.findPath(15, 10, 25, 10);
    // 21 rows down to row 31, 10 columns across, 21 rows back up; the wall touches the top edge,
    // so there is no shorter way.
    EXPECT_EQ(p.size(), static_cast<std::size_t>(21 + 10 + 21));
    EXPECT_TRUE(isStepChain(p, 15, 10));
    for (const auto& [x, y] : p) EXPECT_TRUE(world.isWalkableFast(x, y)) << x << "," << y;

    world.addObject(ObjectType::WORKBENCH, 40, 40);
    // The bench blocks its own tile, yet the path ends on it. The target is exempt from the
    // walkable rule, so the loop below leaves out the last tile and checks all the others.
    const Path toBench = world.findPath(35, 40, 40, 40);
    ASSERT_FALSE(toBench.empty());
    EXPECT_EQ(toBench.back(), std::make_pair(40, 40));
    EXPECT_EQ(toBench.size(), 5u);
    for (std::size_t i = 0; i + 1 < toBench.size(); ++i) EXPECT_TRUE(world.isWalkableFast(toBench[i].first, toBench[i].second));
}

TEST_F(WalkTest, EnclosedTargetGivesNoPath) {
    for (const auto& [x, y] : {std::pair{30, 29}, {30, 31}, {29, 30}, {31, 30}}) world.setTile(x, y, TileType::Water);
    // Steps go along the axes, so water on the four sides is enough; the open diagonals let
    // nothing in.
    EXPECT_TRUE(world.findPath(5, 5, 30, 30).empty());
    // Boxed-in start: the open list runs dry early.
    for (const auto& [x, y] : {std::pair{10, 9}, {10, 11}, {9, 10}, {11, 10}}) world.setTile(x, y, TileType::Water);
    EXPECT_TRUE(world.findPath(10, 10, 50, 50).empty());
    // Too far for 2000 pops round a long wall.
    World big(240, 240, 48, World::BareGround{});
    for (int y = 0; y < 239; ++y) big.setTile(120, y, TileType::Water);
    // A way exists through row 239, 234 + 40 + 234 = 508 steps, but the search gives up first. An
    // empty path is therefore no proof that the target is cut off.
    EXPECT_TRUE(big.findPath(100, 5, 140, 5).empty());
}

TEST_F(WalkTest, PathFollowsAGateAsSoonAsItOpensOrCloses) {
    for (int y = 0; y < 60; ++y)
        if (y != 30) world.addObject(ObjectType::FENCE, 20, y);
    // Fences and gate fill column 20 from edge to edge, so the gate is the one way through.
    WorldObject* gate = world.addObject(ObjectType::GATE, 20, 30);
    EXPECT_TRUE(world.findPath(10, 30, 30, 30).empty());
    world.setGateOpen(*gate, true);
    Path through = world.findPath(10, 30, 30, 30);
    ASSERT_EQ(through.size(), 20u);
    EXPECT_EQ(through[9], std::make_pair(20, 30));
    world.setGateOpen(*gate, false);
    EXPECT_TRUE(world.findPath(10, 30, 30, 30).empty());
}

TEST_F(WalkTest, FrozenLakeReachesEveryCacheAtOnce) {
    for (int x = 5; x <= 15; ++x) world.setTile(x, 12, TileType::Water);
    std::uint64_t const open = world.groundStamp();
    // The strip spans columns 5 to 15, so the shortest way round passes column 4 or 16: 6 + 2 + 6
    // = 14 steps.
    EXPECT_TRUE(world.findPath(10, 11, 10, 13).size() > 2);  // around the water
    world.setLakeFrozen(true);
    EXPECT_EQ(world.findPath(10, 11, 10, 13), (Path{{10, 12}, {10, 13}}));  // straight over the ice
    std::uint64_t const frozen = world.groundStamp();
    EXPECT_NE(frozen, open) << "the ground's colours follow";
    world.setLakeFrozen(true);
    EXPECT_EQ(world.groundStamp(), frozen) << "no change, no new stamp";
    world.setLakeFrozen(false);
    EXPECT_FALSE(world.isWalkable(10, 12, false, false));
    EXPECT_NE(world.groundStamp(), frozen);
}

TEST_F(WalkTest, MovedObjectTakesItsBlockAndSafeZoneAlong) {
    WorldObject* rock = world.addObject(ObjectType::ROCK, 5, 5);
    WorldObject* bench = world.addObject(ObjectType::WORKBENCH, 5, 55);  // far from both villages
    EXPECT_FALSE(world.isWalkable(5, 5, false, false));
    EXPECT_FALSE(world.isWalkable(5, 5, true, false));
    // The bench reaches 6 tiles, so row 50 is inside its square; asking at columns 5 and 55 tells
    // the old place from the new.
    EXPECT_TRUE(world.isSafeZone(5, 50));
    EXPECT_FALSE(world.isSafeZone(55, 50));
    EXPECT_EQ(world.objectAt(5, 5), rock);

    // A move has to update the walk cache, the flagged answers, objectAt and the safe zone
    // together. The pointers from addObject stay good: objectAt finds the same rock at (8, 9).
    world.moveObject(*rock, 8, 9);
    world.moveObject(*bench, 55, 55);
    EXPECT_EQ(std::make_pair(rock->x(), rock->y()), std::make_pair(8, 9));
    EXPECT_TRUE(world.isWalkable(5, 5, false, false));
    EXPECT_TRUE(world.isWalkable(5, 5, true, false));
    EXPECT_FALSE(world.isWalkable(8, 9, false, false));
    EXPECT_FALSE(world.isWalkable(8, 9, true, false));
    EXPECT_EQ(world.objectAt(5, 5), nullptr);
    EXPECT_EQ(world.objectAt(8, 9), rock);
    EXPECT_FALSE(world.isSafeZone(5, 50));
    EXPECT_TRUE(world.isSafeZone(55, 50));
}

}  // namespace
