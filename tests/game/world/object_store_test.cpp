/*
 * Checks how a World's object list answers questions about tiles: which tiles an object occupies,
 * which object a tap reaches, what an id names, and which traps, buildings, wells or sprinklers
 * are near. Tests place objects at chosen or seeded random anchors and then ask, so expected
 * values follow from the anchor coordinates. Lookup caches link many of the tests: changing the
 * list updates them or marks them stale, and a later question rebuilds what is stale. Two random
 * tests compare whole maps, one against a plain reference look-up, the other between a world
 * questioned before each addition and one questioned only at the end.
 */
#include <algorithm>
#include <memory>
#include <cstdlib>
#include <random>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/world/object_index.h"
#include "game/world/object_store.h"
#include "game/world/world.h"

namespace {

using game::ObjectType;
using game::TileType;
using game::World;
using game::WorldObject;
using Tiles = std::vector<std::pair<int, int>>;

// GoogleTest builds a new fixture for each TEST_F, so every test starts with an empty object list
// and may reuse coordinates freely.
struct ObjectGridTest : ::testing::Test {
    World world{40, 40, 16, World::BareGround{}};
};

// Footprints are computed from kind and anchor alone, so the objects here are never added to the
// world. All cases share the anchor (10, 10), which need not be the upper-left tile: the shop's 12
// tiles start at (9, 8), run down three rows, then go on at (10, 8).
TEST_F(ObjectGridTest, FootprintsByKind) {
    struct Case {
        ObjectType kind;
        std::size_t tiles;
        Tiles firstTiles;  // the start of the list, column by column
    };
    const Case cases[] = {
        {ObjectType::SHOP_NPC, 12, {{9, 8}, {9, 9}, {9, 10}, {10, 8}}},
        {ObjectType::ARMORER_NPC, 12, {{9, 8}, {9, 9}, {9, 10}, {10, 8}}},
        {ObjectType::QUEST_ROBOT, 6, {{9, 9}, {9, 10}, {10, 9}, {10, 10}, {11, 9}, {11, 10}}},
        {ObjectType::TROPHY_STATUE, 6, {{9, 9}, {9, 10}, {10, 9}}},
        {ObjectType::WORKBENCH, 4, {{10, 9}, {10, 10}, {11, 9}, {11, 10}}},
        {ObjectType::BLACKSMITH, 4, {{10, 9}, {10, 10}, {11, 9}, {11, 10}}},
        {ObjectType::HUT, 4, {{10, 10}, {10, 11}, {11, 10}, {11, 11}}},
        {ObjectType::BEAR_TRAP, 4, {{10, 10}, {10, 11}, {11, 10}, {11, 11}}},
        {ObjectType::HOUSE, 9, {{10, 10}, {10, 11}, {10, 12}, {11, 10}}},
        {ObjectType::WINDMILL, 9, {{10, 10}, {10, 11}, {10, 12}, {11, 10}}},
        {ObjectType::TELEPORTER, 9, {{9, 8}, {9, 9}, {9, 10}, {10, 8}}},
        {ObjectType::FRUIT_TREE_PLUM, 6, {{10, 8}, {10, 9}, {10, 10}, {11, 8}, {11, 9}, {11, 10}}},
        {ObjectType::MINE_ENTRANCE, 1, {{10, 10}}},
        {ObjectType::CHEST, 1, {{10, 10}}},
        {ObjectType::JOB_BOARD, 1, {{10, 10}}},
        {ObjectType::TREE, 1, {{10, 10}}},
    };
    for (const Case& c : cases) {
        const WorldObject o(c.kind, 10, 10);
        const Tiles fp = world.objects.footprint(o);
        EXPECT_EQ(fp.size(), c.tiles) << game::objectTypeId(c.kind);
        // Must stop the test on failure: the next line builds a range of firstTiles.size()
        // elements from fp.begin(), which would run past the end of a shorter footprint.
        ASSERT_GE(fp.size(), c.firstTiles.size());
        EXPECT_EQ(Tiles(fp.begin(), fp.begin() + static_cast<long>(c.firstTiles.size())), c.firstTiles)
            << game::objectTypeId(c.kind);
    }

    // A barn: its 3 x 3 building, then the 5 x 5 pen below.
    const WorldObject barn(ObjectType::COW_BARN, 20, 20);
    const Tiles fp = world.objects.footprint(barn);
    // 9 building tiles plus 25 pen tiles. Indices 0 to 8 are the building, so fp[3] is the top of
    // its second column. The pen starts at index 9, one column further left at x = 19, and its
    // last tile is 9 + 24 = 33.
    ASSERT_EQ(fp.size(), 34u);
    EXPECT_EQ(fp[0], std::make_pair(20, 20));
    EXPECT_EQ(fp[3], std::make_pair(21, 20));
    EXPECT_EQ(fp[8], std::make_pair(22, 22));
    EXPECT_EQ(fp[9], std::make_pair(19, 23));
    EXPECT_EQ(fp[13], std::make_pair(19, 27));
    EXPECT_EQ(fp[33], std::make_pair(23, 27));
}

// The tap area is separate from the footprint and can be smaller or larger. The blacksmith and the
// barn answer on fewer tiles than they occupy, while the windmill, mine entrance and arcade also
// answer outside their footprint. Objects stand far enough apart that no areas overlap.
TEST_F(ObjectGridTest, ObjectAtFollowsTapAreas) {
    WorldObject* bench = world.objects.add(ObjectType::WORKBENCH, 10, 10);
    EXPECT_EQ(world.objects.objectAt(11, 9), bench);
    EXPECT_EQ(world.objects.objectAt(10, 10), bench);
    EXPECT_EQ(world.objects.objectAt(10, 11), nullptr);

    WorldObject* smith = world.objects.add(ObjectType::BLACKSMITH, 20, 10);
    // Only the anchor is tapped here, although the footprint also holds (20, 9), (21, 9) and (21,
    // 10).
    EXPECT_EQ(world.objects.objectAt(20, 10), smith);
    EXPECT_EQ(world.objects.objectAt(21, 10), nullptr);
    EXPECT_EQ(world.objects.objectAt(20, 9), nullptr);
    EXPECT_FALSE(world.ground.isWalkable(21, 9, false, false));  // it still blocks four tiles

    WorldObject* barn = world.objects.add(ObjectType::COW_BARN, 20, 20);
    EXPECT_EQ(world.objects.objectAt(22, 22), barn);
    EXPECT_EQ(world.objects.objectAt(21, 25), nullptr);  // the pen

    WorldObject* mill = world.objects.add(ObjectType::WINDMILL, 31, 31);
    // The footprint covers 31 to 33 both ways, but taps reach one column further on each side and
    // three rows above the anchor.
    EXPECT_EQ(world.objects.objectAt(30, 28), mill);  // the sails
    EXPECT_EQ(world.objects.objectAt(34, 33), mill);
    EXPECT_EQ(world.objects.objectAt(35, 31), nullptr);

    WorldObject* mine = world.objects.add(ObjectType::MINE_ENTRANCE, 5, 30);
    // A one-tile footprint that still answers a tap diagonally below and to the right of its
    // anchor.
    EXPECT_EQ(world.objects.objectAt(6, 31), mine);
    EXPECT_EQ(world.objects.objectAt(7, 31), nullptr);

    WorldObject* arcade = world.objects.add(ObjectType::ARCADE, 5, 20);
    EXPECT_EQ(world.objects.objectAt(4, 19), arcade);
    EXPECT_EQ(world.objects.objectAt(6, 20), arcade);
    EXPECT_EQ(world.objects.objectAt(5, 21), nullptr);
}

// The shop answers from x 19 to 22 and y 18 to 20, which includes the flower's tile. An exact
// anchor match is tried before any area, so the flower stays reachable although the shop was added
// first.
TEST_F(ObjectGridTest, AnchorBeatsAWiderNeighbour) {
    WorldObject* shop = world.objects.add(ObjectType::SHOP_NPC, 20, 20);
    WorldObject* flower = world.objects.add(ObjectType::FLOWER_RED, 21, 19);
    EXPECT_EQ(world.objects.objectAt(21, 19), flower);
    EXPECT_EQ(world.objects.objectAt(22, 18), shop);
    EXPECT_EQ(world.objects.objectAt(19, 20), shop);
    EXPECT_EQ(world.objects.objectAt(23, 20), nullptr);
    EXPECT_EQ(world.objects.objectAt(20, 21), nullptr);

    // A fruit tree answers above its anchor.
    WorldObject* tree = world.objects.add(ObjectType::FRUIT_TREE_APPLE, 5, 10);
    EXPECT_EQ(world.objects.objectAt(6, 8), tree);
    EXPECT_EQ(world.objects.objectAt(5, 11), nullptr);
}

TEST_F(ObjectGridTest, OverlapsResolveInCandidateOrder) {
    // Pass 2 goes cell by cell (rows, then columns) before list order: the
    // hut in the upper-left cell wins although the bench came first.
    WorldObject* bench = world.objects.add(ObjectType::WORKBENCH, 16, 17);
    // The hut's anchor lies in grid cell (0, 0) and the bench's in cell (1, 1), since 16 / 16 = 1.
    // Both cover tile (16, 16), while (17, 16) belongs to the bench alone.
    WorldObject* hut = world.objects.add(ObjectType::HUT, 15, 15);
    EXPECT_EQ(world.objects.objectAt(16, 16), hut);
    EXPECT_EQ(world.objects.objectAt(17, 16), bench);

    // Pass 3 goes by list order alone: the merchant listed first wins even
    // though the other one is anchored in an earlier cell.
    WorldObject* first = world.objects.add(ObjectType::COOK_NPC, 34, 34);
    WorldObject* second = world.objects.add(ObjectType::WOOD_NPC, 31, 33);
    // The cook answers for x 33 to 36 and y 32 to 34, the wood merchant for x 30 to 33 and y 31 to
    // 33, so both cover (33, 32). With the cook gone the second takes that tile over, but (35, 32)
    // lies outside its area and falls empty.
    EXPECT_EQ(world.objects.objectAt(33, 32), first);
    world.objects.remove(first);
    EXPECT_EQ(world.objects.objectAt(33, 32), second);
    EXPECT_EQ(world.objects.objectAt(35, 32), nullptr);
}

// Removal must keep the remaining objects in their order, because look-ups use list order to
// settle overlaps and ties.
TEST_F(ObjectGridTest, AddAndRemoveKeepOrderAndMarkCaches) {
    WorldObject* a = world.objects.add(ObjectType::TREE, 1, 1);
    WorldObject* b = world.objects.add(ObjectType::ROCK, 2, 2, 1);
    WorldObject* c = world.objects.add(ObjectType::BUSH, 3, 3, 9);
    // Without a stage argument the tree starts at 4, the same value that the bush's 9 is cut down
    // to.
    EXPECT_EQ(a->growthStage, 4);
    EXPECT_EQ(b->growthStage, 1);
    EXPECT_EQ(c->growthStage, 4);  // clamped
    EXPECT_EQ(b->hitsLeft, game::objectMaxHealth(ObjectType::ROCK));

    // Each of these calls fills one cache. The answer of isSafeZone is ignored, as the question is
    // asked only for that effect.
    world.objects.ensureGrid();
    world.ground.ensureWalkCache();
    world.ground.isSafeZone(0, 0);
    EXPECT_TRUE(world.cacheState().objectGrid && world.cacheState().walk && world.cacheState().safeZone);

    // Removing an object that is not in the list leaves the list alone, even though a listed tree
    // has the same kind and anchor: the match is by identity. The caches are marked stale all the
    // same.
    WorldObject stranger(ObjectType::TREE, 1, 1);
    world.objects.remove(&stranger);
    EXPECT_EQ(world.objects.all().size(), 3u);
    EXPECT_FALSE(world.cacheState().objectGrid || world.cacheState().walk || world.cacheState().safeZone);

    world.objects.ensureGrid();
    world.objects.remove(b);
    ASSERT_EQ(world.objects.all().size(), 2u);
    EXPECT_EQ(world.objects.all()[0].get(), a);
    EXPECT_EQ(world.objects.all()[1].get(), c);
    // The rock must vanish from both the tap look-up and the walk cache. The bush behind it in the
    // list moves up one place and must still be found.
    EXPECT_EQ(world.objects.objectAt(2, 2), nullptr);
    EXPECT_TRUE(world.ground.isWalkable(2, 2, false, false));
    EXPECT_EQ(world.objects.objectAt(3, 3), c);
}

// An id is a non-zero number that stays unique after its object is gone, so a holder of an old id
// gets null and never a different object.
TEST_F(ObjectGridTest, IdsNameObjectsUntilTheyAreGone) {
    WorldObject* a = world.objects.add(ObjectType::TREE, 1, 1);
    WorldObject* b = world.objects.add(std::make_unique<WorldObject>(ObjectType::ROCK, 2, 2, 1));
    EXPECT_NE(a->id(), 0u);
    EXPECT_NE(a->id(), b->id());
    EXPECT_EQ(world.objects.byId(a->id()), a);
    EXPECT_EQ(world.objects.byId(b->id()), b);
    // A ready-made object goes in with the hits it carries, unlike adding by kind, which sets them
    // to the kind's maximum.
    EXPECT_EQ(b->hitsLeft, 1);
    // Ids are copied out before remove() and clear(), because the object pointers must not be read
    // after those calls.
    const std::uint64_t gone = a->id();
    world.objects.remove(a);
    EXPECT_EQ(world.objects.byId(gone), nullptr);
    WorldObject* c = world.objects.add(ObjectType::TREE, 1, 1);  // never the old id again
    EXPECT_NE(c->id(), gone);
    EXPECT_EQ(world.objects.byId(gone), nullptr);
    EXPECT_EQ(world.objects.byId(0), nullptr);
    const std::uint64_t last = c->id();
    world.objects.clear();
    EXPECT_TRUE(world.objects.all().empty());
    EXPECT_EQ(world.objects.byId(last), nullptr);
}

// Anchors off the map are put in the nearest edge cell, so each object has a cell. Cells are
// numbered row by row: (17, 3) is column 1, row 0, index 1; (-5, 19) is column 0, row 1, index 3;
// (99, 99) is clamped to column 2, row 1, index 5.
TEST_F(ObjectGridTest, GridCellsHoldAnchorsClamped) {
    World w(40, 20, 16, World::BareGround{});  // 3 x 2 cells
    WorldObject* inside = w.objects.add(ObjectType::TREE, 17, 3);
    WorldObject* west = w.objects.add(ObjectType::TREE, -5, 19);
    WorldObject* far = w.objects.add(ObjectType::TREE, 99, 99);
    const auto& grid = w.objects.ensureGrid();
    ASSERT_EQ(grid.size(), 6u);
    EXPECT_EQ(grid[1], std::vector<WorldObject*>{inside});
    EXPECT_EQ(grid[3], std::vector<WorldObject*>{west});
    EXPECT_EQ(grid[5], std::vector<WorldObject*>{far});
    EXPECT_TRUE(w.cacheState().objectGrid);
}

// The tap look-up exactly as described, walking the whole list in pass 3.
WorldObject* referenceObjectAt(World& w, int x, int y) {
    // Passes 1 and 2 look only at cells within three tiles of the tap. That margin is needed
    // because a tap area can reach into the next cell: a windmill at (31, 31) sits in column 1 but
    // answers at x = 34, which is in column 2. There 34 - 3 = 31 brings column 1 in.
    const auto& grid = w.objects.ensureGrid();
    const int cols = (w.width + 15) / 16;
    const int rows = (w.height + 15) / 16;
    // Integer division rounds toward zero, so -12 gives -15 / 16 = 0, but -13 gives -16 / 16 = -1,
    // a column that does not exist. The condition keeps the lower bound at 0.
    const int colLo = x >= -12 ? (x - 3) / 16 : 0;
    // Far left of the map this turns negative, and far right the lower bound passes cols - 1. In
    // both cases the loops run zero times and only pass 3 is left.
    const int colHi = std::min(cols - 1, (x + 3) / 16);
    const int rowLo = y >= -12 ? (y - 3) / 16 : 0;
    const int rowHi = std::min(rows - 1, (y + 3) / 16);
    std::vector<WorldObject*> cand;
    for (int r = rowLo; r <= rowHi; ++r)
        for (int c = colLo; c <= colHi; ++c)
            for (WorldObject* o : grid[static_cast<std::size_t>(r * cols + c)]) cand.push_back(o);
    // The anchor pass has to finish over all candidates before any area is tried, or an earlier
    // neighbour's area would hide a later object's own tile.
    for (WorldObject* o : cand)
        if (o->x() == x && o->y() == y) return o;
    for (WorldObject* o : cand)
        if (game::tapPass(o->type) == 2 && game::tapArea(o->type, o->x(), o->y()).contains(x, y)) return o;
    for (const auto& o : w.objects.all()) {
        const bool merchant = game::isMerchant(o->type);
        // Fruit trees answer on two columns and three rows, the anchor being the lower-left tile.
        // Merchants answer on four columns and three rows, starting one column left of the anchor.
        if (game::isFruitTree(o->type) && x >= o->x() && x <= o->x() + 1 && y >= o->y() - 2 && y <= o->y()) return o.get();
        if (merchant && x >= o->x() - 1 && x <= o->x() + 2 && y >= o->y() - 2 && y <= o->y()) return o.get();
    }
    return nullptr;
}

TEST(ObjectGridIndexTest, MatchesTheFullListWalkEverywhere) {
    World w(70, 50, 16, World::BareGround{});
    // A fixed seed with plain remainders gives the same map on every platform, which the
    // standard's distribution classes do not promise. A failure can therefore be repeated.
    std::mt19937 mt(7);
    // A crowded map, anchors partly off the map, merchants and fruit trees
    // overlapping each other and every other kind.
    for (int i = 0; i < 900; ++i) {
        const auto kind = static_cast<ObjectType>(mt() % game::kObjectTypeCount);
        const int x = static_cast<int>(mt() % 80) - 5;
        const int y = static_cast<int>(mt() % 60) - 5;
        // Every ninth object is a merchant and, of the others, every eleventh a fruit tree, so
        // pass 3 has plenty of overlaps to settle. Anchors run from -5 to 74 across a width of 70
        // and from -5 to 54 down a height of 50.
        w.objects.add(i % 9 == 0 ? ObjectType::SHOP_NPC : i % 11 == 0 ? ObjectType::FRUIT_TREE_PEAR : kind, x, y);
    }
    // ASSERT_EQ leaves only this lambda, so one stage reports its first mismatch and the later
    // stages still run. The 25-tile border reaches past the points where the range of candidate
    // cells becomes empty.
    auto compareAll = [&](const char* stage) {
        for (int y = -25; y < w.height + 25; ++y)
            for (int x = -25; x < w.width + 25; ++x)
                ASSERT_EQ(w.objects.objectAt(x, y), referenceObjectAt(w, x, y)) << stage << " at " << x << "," << y;
    };
    compareAll("built");
    for (int i = 0; i < 300; ++i) w.objects.remove(w.objects.all()[mt() % w.objects.all().size()].get());
    compareAll("after removals");
    // The preceding comparison left the grid up to date, so this object joins a filled grid. Its
    // area covers x 32 to 35 and y 31 to 33, and (35, 31) is the far corner from the anchor's
    // column.
    w.objects.add(std::make_unique<WorldObject>(ObjectType::ARMORER_NPC, 33, 33));
    EXPECT_EQ(w.objects.objectAt(35, 31), referenceObjectAt(w, 35, 31));
    compareAll("after an addition");
}

// Up-to-date caches take a new object in directly instead of being rebuilt;
// every question must still get the answer a fresh rebuild gives.
TEST(ObjectGridIndexTest, ObjectsAddedToFreshCachesAnswerAsAFullRebuild) {
    World warm(60, 44, 16, World::BareGround{});
    World cold(60, 44, 16, World::BareGround{});
    std::mt19937 mt(11);
    // Brings the caches up to date by asking one question of each sort. The answers do not matter.
    auto ask = [](World& w, int x, int y) {
        w.ground.isWalkable(x, y, false, false);
        w.ground.isWalkable(x, y, true, false);
        w.objects.objectAt(x, y);
        w.ground.isSafeZone(x, y);
        w.objects.isSprinkled(x, y);
    };
    for (int i = 0; i < 400; ++i) {
        auto kind = static_cast<ObjectType>(mt() % game::kObjectTypeCount);
        // Later conditions override earlier ones: at i = 221, which is 13 * 17, the cook replaces
        // the plum tree. The random kind is drawn every time, so these choices do not shift the
        // numbers used for the positions.
        if (i % 13 == 0) kind = ObjectType::FRUIT_TREE_PLUM;
        if (i % 17 == 0) kind = ObjectType::COOK_NPC;
        if (i % 19 == 0) kind = ObjectType::WELL;
        const int x = static_cast<int>(mt() % 66) - 3;
        const int y = static_cast<int>(mt() % 50) - 3;
        // Asking before each addition is what makes the two worlds differ: warm takes every object
        // with its caches just filled, while cold is not asked anything until its list is
        // complete. Without this call both would simply be built once at the end.
        ask(warm, x, y);
        warm.objects.add(kind, x, y);
        cold.objects.add(kind, x, y);
    }
    for (int y = -4; y < warm.height + 4; ++y) {
        for (int x = -4; x < warm.width + 4; ++x) {
            const WorldObject* a = warm.objects.objectAt(x, y);
            const WorldObject* b = cold.objects.objectAt(x, y);
            // The worlds own separate objects, so pointers cannot be compared. Kind and anchor
            // stand in for identity, and the null check comes first because b is read only when a
            // is set.
            ASSERT_EQ(a == nullptr, b == nullptr) << x << "," << y;
            if (a) {
                ASSERT_EQ(a->type, b->type) << x << "," << y;
                ASSERT_EQ(a->x(), b->x()) << x << "," << y;
                ASSERT_EQ(a->y(), b->y()) << x << "," << y;
            }
            for (bool gates : {false, true})
                for (bool riding : {false, true})
                    ASSERT_EQ(warm.ground.isWalkable(x, y, gates, riding), cold.ground.isWalkable(x, y, gates, riding))
                        << x << "," << y << " " << gates << riding;
            ASSERT_EQ(warm.ground.isSafeZone(x, y), cold.ground.isSafeZone(x, y)) << x << "," << y;
            ASSERT_EQ(warm.objects.isSprinkled(x, y), cold.objects.isSprinkled(x, y)) << x << "," << y;
        }
    }
}

// Adjacent means one step away from some footprint tile, diagonals included, and a tile is not
// adjacent to itself. So the flower's own tile fails, while each tile of the hut has three others
// beside it.
TEST_F(ObjectGridTest, AdjacencyAndBuildingDistance) {
    const WorldObject flower(ObjectType::FLOWER_BLUE, 10, 10);
    EXPECT_FALSE(world.objects.isAdjacentToObject(flower, 10, 10));
    EXPECT_TRUE(world.objects.isAdjacentToObject(flower, 11, 11));
    EXPECT_TRUE(world.objects.isAdjacentToObject(flower, 9, 10));
    EXPECT_FALSE(world.objects.isAdjacentToObject(flower, 12, 10));

    const WorldObject hut(ObjectType::HUT, 10, 10);
    EXPECT_TRUE(world.objects.isAdjacentToObject(hut, 10, 10));  // another footprint tile is next to it
    EXPECT_TRUE(world.objects.isAdjacentToObject(hut, 12, 12));
    EXPECT_FALSE(world.objects.isAdjacentToObject(hut, 13, 10));

    struct Case {
        ObjectType kind;
        bool counts;
    };
    const Case cases[] = {
        {ObjectType::WORKBENCH, true},   {ObjectType::CHEST, true},     {ObjectType::SHOP_NPC, true},
        {ObjectType::JOB_BOARD, true},   {ObjectType::SOCKET_BENCH, true}, {ObjectType::TELEPORTER, true},
        {ObjectType::WOOD_NPC, false},   {ObjectType::HORSE_STABLE, false}, {ObjectType::WINDMILL, false},
        {ObjectType::ARCADE, false},     {ObjectType::TREE, false},     {ObjectType::FENCE, false},
    };
    for (const Case& c : cases) {
        // A new world per kind, so that a building which counts cannot influence the kinds after
        // it. The tiles asked are the anchor, a diagonal neighbour and one two steps away.
        World w(20, 20, 16, World::BareGround{});
        w.objects.add(c.kind, 10, 10);
        EXPECT_EQ(w.objects.isTooCloseToBuilding(11, 9), c.counts) << game::objectTypeId(c.kind);
        EXPECT_EQ(w.objects.isTooCloseToBuilding(10, 10), c.counts) << game::objectTypeId(c.kind);
        EXPECT_FALSE(w.objects.isTooCloseToBuilding(12, 10)) << game::objectTypeId(c.kind);
    }
    World w(20, 20, 16, World::BareGround{});
    w.objects.add(ObjectType::HOUSE, 10, 10);
    EXPECT_FALSE(w.objects.isTooCloseToBuilding(12, 12));  // only anchors count
}

// A few tiles of plain grass, no generated content.
struct StoreQueryTest : ::testing::Test {
    World world{12, 10, 16, World::BareGround{}};

    // Relies on add() appending to the list, so the last entry is the object just created.
    WorldObject* add(ObjectType t, int x, int y) {
        world.objects.add(std::make_unique<WorldObject>(t, x, y));
        return world.objects.all().back().get();
    }
};

TEST_F(StoreQueryTest, TrapQueries) {
    WorldObject* triggered = add(ObjectType::TRAP, 4, 4);
    triggered->triggered = true;
    // Placed before the closer trap on purpose, so the results show whether distance or list order
    // decides.
    WorldObject* far = add(ObjectType::TRAP, 7, 4);   // distance 3 from (4, 4)
    WorldObject* near = add(ObjectType::TRAP, 5, 4);  // distance 1
    WorldObject* bear = add(ObjectType::BEAR_TRAP, 1, 6);

    EXPECT_EQ(world.objects.trapAt(4, 4), nullptr);
    EXPECT_EQ(world.objects.trapAt(5, 4), near);
    EXPECT_EQ(world.objects.trapAt(5, 5), nullptr);
    // The range is inclusive and works as a filter: the first untriggered trap within it is
    // returned, even when another is closer. With range 2 the far trap drops out, and with range 0
    // only a trap on the very tile counts.
    EXPECT_EQ(world.objects.nearestUntriggeredTrap(4, 4, 3), far);  // first in list order
    EXPECT_EQ(world.objects.nearestUntriggeredTrap(4, 4, 2), near);
    EXPECT_EQ(world.objects.nearestUntriggeredTrap(4, 4, 0), nullptr);
    EXPECT_EQ(world.objects.nearestUntriggeredTrap(5, 4, 0), near);

    // A bear trap is found on all four of its footprint tiles, and no longer once triggered. The
    // plain trap query does not see it at all.
    for (auto [x, y] : {std::pair{1, 6}, {2, 6}, {1, 7}, {2, 7}}) EXPECT_EQ(world.objects.bearTrapAt(x, y), bear);
    for (auto [x, y] : {std::pair{0, 6}, {3, 6}, {1, 5}, {1, 8}}) EXPECT_EQ(world.objects.bearTrapAt(x, y), nullptr);
    EXPECT_EQ(world.objects.trapAt(1, 6), nullptr);
    bear->triggered = true;
    EXPECT_EQ(world.objects.bearTrapAt(1, 6), nullptr);
}

// Unlike the trap query, this one does compare distances, and list order only settles ties.
// Buildings at zero health are passed over, so from (5, 5) the broken bench one tile away loses to
// the well until its health is 1 again.
TEST_F(StoreQueryTest, NearestDamageableBuilding) {
    add(ObjectType::TREE, 5, 5);
    WorldObject* broken = add(ObjectType::WORKBENCH, 5, 6);
    broken->buildingHealth = 0;
    WorldObject* well = add(ObjectType::WELL, 7, 5);  // distance 2
    WorldObject* fence = add(ObjectType::FENCE, 5, 3);  // distance 2, later in the list
    add(ObjectType::TELEPORTER, 5, 4);                // not damageable
    WorldObject* iron = add(ObjectType::WALL_IRON, 9, 9);

    EXPECT_EQ(world.objects.nearestDamageableBuilding(5, 5, 10), well);
    // With range 1 only the tree, the broken bench and the teleporter are close enough, and none
    // of them qualifies.
    EXPECT_EQ(world.objects.nearestDamageableBuilding(5, 5, 1), nullptr);
    EXPECT_EQ(world.objects.nearestDamageableBuilding(5, 2, 10), fence);
    EXPECT_EQ(world.objects.nearestDamageableBuilding(9, 8, 1), iron);  // iron walls count too
    broken->buildingHealth = 1;
    EXPECT_EQ(world.objects.nearestDamageableBuilding(5, 5, 10), broken);
}

// Entries stay in the order of the calls and are not sorted by time: 170.5, 0, 150. Even a zero
// delay only queues an entry, so the object list stays empty.
TEST_F(StoreQueryTest, RespawnsQueueInOrder) {
    world.objects.scheduleRespawn(ObjectType::COPPER_ROCK, 170.5f);
    world.objects.scheduleRespawn(ObjectType::TREE, 0.0f);
    world.objects.scheduleRespawn(ObjectType::COPPER_ROCK, 150.0f);
    ASSERT_EQ(world.objects.respawnQueue.size(), 3u);
    EXPECT_EQ(world.objects.respawnQueue[0].type, ObjectType::COPPER_ROCK);
    EXPECT_EQ(world.objects.respawnQueue[0].secondsLeft, 170.5f);
    EXPECT_EQ(world.objects.respawnQueue[1].type, ObjectType::TREE);
    EXPECT_EQ(world.objects.respawnQueue[2].secondsLeft, 150.0f);
    EXPECT_TRUE(world.objects.all().empty());
}

// Zero is the answer for every kind that is not a sprinkler, wells included.
TEST(SprinklerTest, RadiusPerKind) {
    World world(8, 8, 16, World::BareGround{});
    struct Case {
        ObjectType type;
        int radius;
    };
    const Case kCases[] = {
        {ObjectType::SPRINKLER, 1},        {ObjectType::COPPER_SPRINKLER, 2}, {ObjectType::SILVER_SPRINKLER, 3},
        {ObjectType::BRASS_SPRINKLER, 4},  {ObjectType::GOLD_SPRINKLER, 5},   {ObjectType::WELL, 0},
        {ObjectType::TREE, 0},             {ObjectType::LANTERN_GOLD, 0},     {static_cast<ObjectType>(86), 0},
    };
    for (const Case& c : kCases) EXPECT_EQ(world.objects.sprinklerRadius(c.type), c.radius) << static_cast<int>(c.type);
}

// Counts the sprinkled tiles in a box round (cx, cy), beyond the map too.
int sprinkledAround(const World& world, int cx, int cy, int r) {
    int n = 0;
    for (int x = cx - r; x <= cx + r; ++x)
        for (int y = cy - r; y <= cy + r; ++y) n += world.objects.isSprinkled(x, y) ? 1 : 0;
    return n;
}

TEST(SprinklerTest, OnlySprinklersNearAWellWater) {
    World world(30, 30, 16, World::BareGround{});
    world.objects.add(std::make_unique<WorldObject>(ObjectType::SILVER_SPRINKLER, 10, 10));
    // The box is wider than the sprinkler's radius of 3, so tiles watered by mistake outside the
    // reach would be counted too.
    EXPECT_EQ(sprinkledAround(world, 10, 10, 6), 0) << "no well anywhere";
    // An empty result is still a finished one: the set counts as up to date once the question has
    // been asked.
    EXPECT_TRUE(world.cacheState().sprinklers);

    // Manhattan 11 away: still too far. Adding it marks the set stale.
    world.objects.add(std::make_unique<WorldObject>(ObjectType::WELL, 16, 15));
    EXPECT_FALSE(world.cacheState().sprinklers);
    EXPECT_EQ(sprinkledAround(world, 10, 10, 6), 0);

    world.objects.add(std::make_unique<WorldObject>(ObjectType::WELL, 15, 15));  // Manhattan 10
    // Radius r covers the tiles with Manhattan distance up to r, which are 2r² + 2r + 1 in number:
    // 18 + 6 + 1 = 25 for r = 3. So (11, 8) at 1 + 2 = 3 is watered and (12, 8) at 2 + 2 = 4 is
    // not.
    EXPECT_EQ(sprinkledAround(world, 10, 10, 6), 2 * 3 * 3 + 2 * 3 + 1);
    EXPECT_TRUE(world.objects.isSprinkled(10, 10));
    EXPECT_TRUE(world.objects.isSprinkled(13, 10));
    EXPECT_TRUE(world.objects.isSprinkled(11, 8));
    EXPECT_FALSE(world.objects.isSprinkled(12, 8));
    EXPECT_FALSE(world.objects.isSprinkled(14, 10));
}

TEST(SprinklerTest, WellInReachIsManhattanTen) {
    World world(40, 40, 16, World::BareGround{});
    EXPECT_FALSE(world.objects.wellInReach(0, 0)) << "no well anywhere";
    world.objects.add(std::make_unique<WorldObject>(ObjectType::WELL, 20, 20));
    struct Case {
        int x, y;
        bool inReach;
    };
    // Pairs on either side of the limit, straight and diagonal: (25, 25) is 5 + 5 = 10 away and in
    // reach, (26, 25) is 11 away and not. The well's own tile counts as distance 0.
    const Case kCases[] = {
        {30, 20, true}, {31, 20, false}, {20, 10, true}, {20, 9, false},
        {25, 25, true}, {26, 25, false}, {14, 16, true}, {20, 20, true},
    };
    for (const Case& c : kCases) EXPECT_EQ(world.objects.wellInReach(c.x, c.y), c.inReach) << c.x << "," << c.y;
    world.objects.add(std::make_unique<WorldObject>(ObjectType::SPRINKLER, 31, 21));
    EXPECT_FALSE(world.objects.wellInReach(31, 21)) << "only wells count";
}

TEST(SprinklerTest, ReachBeyondTheMapEdgeIsKept) {
    World world(12, 12, 16, World::BareGround{});
    world.objects.add(std::make_unique<WorldObject>(ObjectType::WELL, 5, 5));
    // The well is exactly 5 + 5 = 10 away, the greatest distance at which the sprinkler still
    // works.
    world.objects.add(std::make_unique<WorldObject>(ObjectType::GOLD_SPRINKLER, 0, 0));
    EXPECT_TRUE(world.objects.isSprinkled(-5, 0));
    EXPECT_TRUE(world.objects.isSprinkled(-2, -3));
    EXPECT_FALSE(world.objects.isSprinkled(-3, -3));
    // The full 50 + 10 + 1 = 61 tiles for radius 5, although most of them lie off the map.
    EXPECT_EQ(sprinkledAround(world, 0, 0, 5), 61);

    // A stale set is rebuilt on the next question: the sprinkler is gone.
    world.objects.remove(world.objects.all().back().get());
    EXPECT_FALSE(world.objects.isSprinkled(0, 0));
    EXPECT_TRUE(world.cacheState().sprinklers);
    world.invalidateAll();
    EXPECT_FALSE(world.cacheState().sprinklers);
    EXPECT_FALSE(world.objects.isSprinkled(3, 3));
}

}  // namespace
