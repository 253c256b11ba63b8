/*
 * Tests how a World places, finds and removes map objects, and how it searches for free tiles
 * beside them. Some tests build a small scene by hand and check exact tiles, so footprints, tap
 * areas and tie-breaking order are pinned down to the coordinate. Others fill a map with seeded
 * random objects and compare answers: objectAt against a plain look-up written here, and a world
 * queried between additions against one first queried at the end. World keeps an object grid, a
 * walk cache and a safe-zone cache, and several tests build these with a query before changing the
 * object list, because the order of query and change is what they examine.
 */
#include <algorithm>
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
using Tiles = std::vector<std::pair<int, int>>;

// GoogleTest builds a new fixture for each test, so objects and water tiles set in one test do not
// reach the next.
struct ObjectGridTest : ::testing::Test {
    World world{40, 40, 16, World::BareGround{}};
};

TEST_F(ObjectGridTest, FootprintsByKind) {
    // The tiles field is the full footprint size, while firstTiles may stop early and only fixes
    // the start of the order.
    struct Case {
        ObjectType kind;
        std::size_t tiles;
        Tiles firstTiles;  // the start of the list, column by column
    };
    // Every kind is anchored at (10, 10), so an entry shows its offset from the anchor. SHOP_NPC
    // has 12 tiles and starts with the column (9, 8) to (9, 10), which fits 4 columns of 3 rows
    // reaching one tile left, two right and two up.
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
        // The object is never added to the world; the footprint is asked for a free-standing
        // WorldObject.
        const Tiles fp = world.objectFootprint(o);
        EXPECT_EQ(fp.size(), c.tiles) << game::objectTypeId(c.kind);
        // Must stop the test on failure, since the next check slices fp by firstTiles.size() and
        // would run past the end of a shorter list.
        ASSERT_GE(fp.size(), c.firstTiles.size());
        EXPECT_EQ(Tiles(fp.begin(), fp.begin() + static_cast<long>(c.firstTiles.size())), c.firstTiles)
            << game::objectTypeId(c.kind);
    }

    // A barn: its 3 x 3 building, then the 5 x 5 pen below.
    const WorldObject barn(ObjectType::COW_BARN, 20, 20);
    const Tiles fp = world.objectFootprint(barn);
    // 9 building tiles plus 25 pen tiles. Within the pen the index is 9 + (x - 19) * 5 + (y - 23),
    // so (23, 27) lands at 9 + 20 + 4 = 33.
    ASSERT_EQ(fp.size(), 34u);
    EXPECT_EQ(fp[0], std::make_pair(20, 20));
    EXPECT_EQ(fp[3], std::make_pair(21, 20));
    EXPECT_EQ(fp[8], std::make_pair(22, 22));
    EXPECT_EQ(fp[9], std::make_pair(19, 23));
    EXPECT_EQ(fp[13], std::make_pair(19, 27));
    EXPECT_EQ(fp[33], std::make_pair(23, 27));
}

// The tap area is separate from the footprint: it can be smaller, as for the blacksmith and barn,
// or larger, as for the windmill and mine. Changing one must not be assumed to change the other.
TEST_F(ObjectGridTest, ObjectAtFollowsTapAreas) {
    // The bench covers (10, 9) to (11, 10), up and to the right of its anchor, so the tile below
    // the anchor finds nothing.
    WorldObject* bench = world.addObject(ObjectType::WORKBENCH, 10, 10);
    EXPECT_EQ(world.objectAt(11, 9), bench);
    EXPECT_EQ(world.objectAt(10, 10), bench);
    EXPECT_EQ(world.objectAt(10, 11), nullptr);

    WorldObject* smith = world.addObject(ObjectType::BLACKSMITH, 20, 10);
    EXPECT_EQ(world.objectAt(20, 10), smith);
    EXPECT_EQ(world.objectAt(21, 10), nullptr);
    EXPECT_EQ(world.objectAt(20, 9), nullptr);
    EXPECT_FALSE(world.isWalkable(21, 9, false, false));  // it still blocks four tiles

    // The barn blocks out 34 tiles but answers taps on the building, which ends at (22, 22), and
    // not on the pen tile tested here.
    WorldObject* barn = world.addObject(ObjectType::COW_BARN, 20, 20);
    EXPECT_EQ(world.objectAt(22, 22), barn);
    EXPECT_EQ(world.objectAt(21, 25), nullptr);  // the pen

    // The footprint is (31, 31) to (33, 33), yet taps reach one column further on both sides and
    // three rows above the anchor.
    WorldObject* mill = world.addObject(ObjectType::WINDMILL, 31, 31);
    EXPECT_EQ(world.objectAt(30, 28), mill);  // the sails
    EXPECT_EQ(world.objectAt(34, 33), mill);
    EXPECT_EQ(world.objectAt(35, 31), nullptr);

    // Its footprint is the anchor alone, but the diagonal neighbour still answers; two columns
    // away does not.
    WorldObject* mine = world.addObject(ObjectType::MINE_ENTRANCE, 5, 30);
    EXPECT_EQ(world.objectAt(6, 31), mine);
    EXPECT_EQ(world.objectAt(7, 31), nullptr);

    WorldObject* arcade = world.addObject(ObjectType::ARCADE, 5, 20);
    EXPECT_EQ(world.objectAt(4, 19), arcade);
    EXPECT_EQ(world.objectAt(6, 20), arcade);
    EXPECT_EQ(world.objectAt(5, 21), nullptr);
}

// The shop's area spans (19, 18) to (22, 20) and so contains the flower at (21, 19). An exact
// anchor match is tried before any area, so the flower wins there and the shop keeps the tiles
// around it.
TEST_F(ObjectGridTest, AnchorBeatsAWiderNeighbour) {
    WorldObject* shop = world.addObject(ObjectType::SHOP_NPC, 20, 20);
    WorldObject* flower = world.addObject(ObjectType::FLOWER_RED, 21, 19);
    EXPECT_EQ(world.objectAt(21, 19), flower);
    EXPECT_EQ(world.objectAt(22, 18), shop);
    EXPECT_EQ(world.objectAt(19, 20), shop);
    EXPECT_EQ(world.objectAt(23, 20), nullptr);
    EXPECT_EQ(world.objectAt(20, 21), nullptr);

    // A fruit tree answers above its anchor.
    WorldObject* tree = world.addObject(ObjectType::FRUIT_TREE_APPLE, 5, 10);
    // The tree's area is two columns by three rows, (5, 8) to (6, 10), so this is its far upper
    // corner.
    EXPECT_EQ(world.objectAt(6, 8), tree);
    EXPECT_EQ(world.objectAt(5, 11), nullptr);
}

TEST_F(ObjectGridTest, OverlapsResolveInCandidateOrder) {
    // Pass 2 goes cell by cell (rows, then columns) before list order: the
    // hut in the upper-left cell wins although the bench came first.
    WorldObject* bench = world.addObject(ObjectType::WORKBENCH, 16, 17);
    // The hut's anchor falls in cell column 15 / 16 = 0 and the bench's in 16 / 16 = 1, with the
    // same split for rows. Both areas hold (16, 16), while (17, 16) belongs to the bench alone.
    WorldObject* hut = world.addObject(ObjectType::HUT, 15, 15);
    EXPECT_EQ(world.objectAt(16, 16), hut);
    EXPECT_EQ(world.objectAt(17, 16), bench);

    // Pass 3 goes by list order alone: the merchant listed first wins even
    // though the other one is anchored in an earlier cell.
    WorldObject* first = world.addObject(ObjectType::COOK_NPC, 34, 34);
    // The first merchant covers (33, 32) to (36, 34) and this one (30, 31) to (33, 33), so they
    // share (33, 32). Once the first is removed the second answers there, and (35, 32) has no
    // owner left.
    WorldObject* second = world.addObject(ObjectType::WOOD_NPC, 31, 33);
    EXPECT_EQ(world.objectAt(33, 32), first);
    world.removeObject(first);
    EXPECT_EQ(world.objectAt(33, 32), second);
    EXPECT_EQ(world.objectAt(35, 32), nullptr);
}

TEST_F(ObjectGridTest, AddAndRemoveKeepOrderAndMarkCaches) {
    WorldObject* a = world.addObject(ObjectType::TREE, 1, 1);
    WorldObject* b = world.addObject(ObjectType::ROCK, 2, 2, 1);
    WorldObject* c = world.addObject(ObjectType::BUSH, 3, 3, 9);
    // With no stage given a tree starts at 4; a given stage of 1 is kept and 9 is cut down to 4.
    EXPECT_EQ(a->growthStage, 4);
    EXPECT_EQ(b->growthStage, 1);
    EXPECT_EQ(c->growthStage, 4);  // clamped
    EXPECT_EQ(b->hitsLeft, game::objectMaxHealth(ObjectType::ROCK));

    // Each of these three calls brings one cache up to date, so the later check can see them being
    // marked stale. The result of isSafeZone is not needed.
    world.ensureObjectGrid();
    world.ensureWalkCache();
    world.isSafeZone(0, 0);
    EXPECT_TRUE(world.cacheState().objectGrid && world.cacheState().walk && world.cacheState().safeZone);

    // Same kind and position as the tree in the world, but a different object. Removal goes by
    // identity, so the list keeps its three entries, though the caches are marked stale all the
    // same.
    WorldObject stranger(ObjectType::TREE, 1, 1);
    world.removeObject(&stranger);
    EXPECT_EQ(world.objects().size(), 3u);
    EXPECT_FALSE(world.cacheState().objectGrid || world.cacheState().walk || world.cacheState().safeZone);

    // The grid is rebuilt first so that it holds b at the moment of removal; a look-up at (2, 2)
    // must then not return the old pointer.
    world.ensureObjectGrid();
    world.removeObject(b);
    ASSERT_EQ(world.objects().size(), 2u);
    EXPECT_EQ(world.objects()[0].get(), a);
    EXPECT_EQ(world.objects()[1].get(), c);
    EXPECT_EQ(world.objectAt(2, 2), nullptr);
    EXPECT_TRUE(world.isWalkable(2, 2, false, false));
    EXPECT_EQ(world.objectAt(3, 3), c);
}

TEST_F(ObjectGridTest, IdsNameObjectsUntilTheyAreGone) {
    WorldObject* a = world.addObject(ObjectType::TREE, 1, 1);
    // This overload takes ownership of a ready-made object and hands back a plain pointer to it.
    WorldObject* b = world.addObject(std::make_unique<WorldObject>(ObjectType::ROCK, 2, 2, 1));
    EXPECT_NE(a->id(), 0u);
    EXPECT_NE(a->id(), b->id());
    EXPECT_EQ(world.objectById(a->id()), a);
    EXPECT_EQ(world.objectById(b->id()), b);
    // A ready-made rock is expected to hold 1 here, whereas the overload that takes a kind is
    // checked against objectMaxHealth in the test above.
    EXPECT_EQ(b->hitsLeft, 1);
    // Copied before the removal, because a must not be read afterwards.
    const std::uint64_t gone = a->id();
    world.removeObject(a);
    EXPECT_EQ(world.objectById(gone), nullptr);
    WorldObject* c = world.addObject(ObjectType::TREE, 1, 1);  // never the old id again
    EXPECT_NE(c->id(), gone);
    EXPECT_EQ(world.objectById(gone), nullptr);
    // Zero names no object, which matches the check that a new id is not 0.
    EXPECT_EQ(world.objectById(0), nullptr);
    const std::uint64_t last = c->id();
    world.clearObjects();
    EXPECT_TRUE(world.objects().empty());
    EXPECT_EQ(world.objectById(last), nullptr);
}

TEST_F(ObjectGridTest, GridCellsHoldAnchorsClamped) {
    // Cells are 16 tiles wide, rounded up: (40 + 15) / 16 = 3 columns and (20 + 15) / 16 = 2 rows.
    // A cell's index is row * 3 + column.
    World w(40, 20, 16, World::BareGround{});  // 3 x 2 cells
    WorldObject* inside = w.addObject(ObjectType::TREE, 17, 3);
    // Anchors off the map go to the nearest edge cell. Here x = -5 gives column 0 and y = 19 gives
    // row 1, so index 3; (99, 99) is held to column 2, row 1, index 5.
    WorldObject* west = w.addObject(ObjectType::TREE, -5, 19);
    WorldObject* far = w.addObject(ObjectType::TREE, 99, 99);
    const auto& grid = w.ensureObjectGrid();
    ASSERT_EQ(grid.size(), 6u);
    EXPECT_EQ(grid[1], std::vector<WorldObject*>{inside});
    EXPECT_EQ(grid[3], std::vector<WorldObject*>{west});
    EXPECT_EQ(grid[5], std::vector<WorldObject*>{far});
    EXPECT_TRUE(w.cacheState().objectGrid);
}

// The tap look-up exactly as described, walking the whole list in pass 3.
WorldObject* referenceObjectAt(World& w, int x, int y) {
    const auto& grid = w.ensureObjectGrid();
    const int cols = (w.width + 15) / 16;
    const int rows = (w.height + 15) / 16;
    // Candidates come from cells within 3 tiles of the tap, so x = 18 searches columns 15 / 16 = 0
    // to 21 / 16 = 1. Division rounds toward zero, so x = -12 still gives 0, but x = -13 would
    // give -1 and index outside the grid; hence the cut-off at -12.
    const int colLo = x >= -12 ? (x - 3) / 16 : 0;
    // May end up below colLo, for example -1 at x = -19 or when the tap is far past the right
    // edge. The loops then collect nothing, and only pass 3 can still answer.
    const int colHi = std::min(cols - 1, (x + 3) / 16);
    const int rowLo = y >= -12 ? (y - 3) / 16 : 0;
    const int rowHi = std::min(rows - 1, (y + 3) / 16);
    std::vector<WorldObject*> cand;
    for (int r = rowLo; r <= rowHi; ++r)
        for (int c = colLo; c <= colHi; ++c)
            for (WorldObject* o : grid[static_cast<std::size_t>(r * cols + c)]) cand.push_back(o);
    // Pass 1: an anchor exactly on the tapped tile wins over every area.
    for (WorldObject* o : cand)
        if (o->x() == x && o->y() == y) return o;
    // Pass 2: the first candidate whose tap area holds the tile, which makes cell order matter.
    for (WorldObject* o : cand)
        if (game::tapPass(o->type) == 2 && game::tapArea(o->type, o->x(), o->y()).contains(x, y)) return o;
    // Pass 3: fruit trees and merchants share one loop, so whichever comes first in the object
    // list wins when their areas overlap. Splitting it into two loops would change the result.
    for (const auto& o : w.objects()) {
        const bool merchant = game::isMerchant(o->type);
        if (game::isFruitTree(o->type) && x >= o->x() && x <= o->x() + 1 && y >= o->y() - 2 && y <= o->y()) return o.get();
        if (merchant && x >= o->x() - 1 && x <= o->x() + 2 && y >= o->y() - 2 && y <= o->y()) return o.get();
    }
    return nullptr;
}

TEST(ObjectGridIndexTest, MatchesTheFullListWalkEverywhere) {
    World w(70, 50, 16, World::BareGround{});
    // A fixed seed gives the same sequence on every run, so a failure can be repeated.
    std::mt19937 mt(7);
    // A crowded map, anchors partly off the map, merchants and fruit trees
    // overlapping each other and every other kind.
    for (int i = 0; i < 900; ++i) {
        const auto kind = static_cast<ObjectType>(mt() % game::kObjectTypeCount);
        // Gives -5 to 74 on a map 70 wide, and y gives -5 to 54 on one 50 high, so anchors fall
        // off all four sides.
        const int x = static_cast<int>(mt() % 80) - 5;
        const int y = static_cast<int>(mt() % 60) - 5;
        // The shop test comes first, so i = 99, a multiple of both 9 and 11, becomes a shop.
        w.addObject(i % 9 == 0 ? ObjectType::SHOP_NPC : i % 11 == 0 ? ObjectType::FRUIT_TREE_PEAR : kind, x, y);
    }
    // An ASSERT inside the lambda leaves only the lambda, so later stages still run after a
    // mismatch. The 25-tile margin reaches past x = -19, where no grid cell is searched any more.
    auto compareAll = [&](const char* stage) {
        for (int y = -25; y < w.height + 25; ++y)
            for (int x = -25; x < w.width + 25; ++x)
                ASSERT_EQ(w.objectAt(x, y), referenceObjectAt(w, x, y)) << stage << " at " << x << "," << y;
    };
    compareAll("built");
    // The list size is read again on each turn because it shrinks; it goes from 900 to 600, so the
    // remainder is never taken by zero.
    for (int i = 0; i < 300; ++i) w.removeObject(w.objects()[mt() % w.objects().size()].get());
    compareAll("after removals");
    // The comparison just before has left the grid built, so this addition meets an up-to-date
    // one. The merchant covers (32, 31) to (35, 33), and the next line asks for its upper right
    // corner.
    w.addObject(std::make_unique<WorldObject>(ObjectType::ARMORER_NPC, 33, 33));
    EXPECT_EQ(w.objectAt(35, 31), referenceObjectAt(w, 35, 31));
    compareAll("after an addition");
}

// Up-to-date caches take a new object in directly instead of being rebuilt;
// every question must still get the answer a fresh rebuild gives.
TEST(ObjectGridIndexTest, ObjectsAddedToFreshCachesAnswerAsAFullRebuild) {
    World warm(60, 44, 16, World::BareGround{});
    // Gets the same objects in the same order but is asked nothing until all 400 are in, so its
    // answers serve as the yardstick.
    World cold(60, 44, 16, World::BareGround{});
    std::mt19937 mt(11);
    // The answers are thrown away; the calls are made so that the caches behind them are up to
    // date.
    auto ask = [](World& w, int x, int y) {
        w.isWalkable(x, y, false, false);
        w.isWalkable(x, y, true, false);
        w.objectAt(x, y);
        w.isSafeZone(x, y);
        w.isSprinkled(x, y);
    };
    for (int i = 0; i < 400; ++i) {
        auto kind = static_cast<ObjectType>(mt() % game::kObjectTypeCount);
        // These three lines override one another, the last one winning: i = 221 (13 * 17) becomes
        // a COOK_NPC and i = 0 a WELL.
        if (i % 13 == 0) kind = ObjectType::FRUIT_TREE_PLUM;
        if (i % 17 == 0) kind = ObjectType::COOK_NPC;
        if (i % 19 == 0) kind = ObjectType::WELL;
        const int x = static_cast<int>(mt() % 66) - 3;
        const int y = static_cast<int>(mt() % 50) - 3;
        // Has to come before the addition. Asked afterwards, the caches would not be fresh when
        // the object arrives.
        ask(warm, x, y);
        warm.addObject(kind, x, y);
        cold.addObject(kind, x, y);
    }
    for (int y = -4; y < warm.height + 4; ++y) {
        for (int x = -4; x < warm.width + 4; ++x) {
            const WorldObject* a = warm.objectAt(x, y);
            const WorldObject* b = cold.objectAt(x, y);
            // The worlds own different objects, so pointers cannot be compared, only kind and
            // anchor. This check comes first because the ones below read b whenever a is set.
            ASSERT_EQ(a == nullptr, b == nullptr) << x << "," << y;
            if (a) {
                ASSERT_EQ(a->type, b->type) << x << "," << y;
                ASSERT_EQ(a->x(), b->x()) << x << "," << y;
                ASSERT_EQ(a->y(), b->y()) << x << "," << y;
            }
            for (bool gates : {false, true})
                for (bool riding : {false, true})
                    ASSERT_EQ(warm.isWalkable(x, y, gates, riding), cold.isWalkable(x, y, gates, riding))
                        << x << "," << y << " " << gates << riding;
            ASSERT_EQ(warm.isSafeZone(x, y), cold.isSafeZone(x, y)) << x << "," << y;
            ASSERT_EQ(warm.isSprinkled(x, y), cold.isSprinkled(x, y)) << x << "," << y;
        }
    }
}

// Adjacent means touching a footprint tile by side or corner without being that same tile.
TEST_F(ObjectGridTest, AdjacencyAndBuildingDistance) {
    const WorldObject flower(ObjectType::FLOWER_BLUE, 10, 10);
    EXPECT_FALSE(world.isAdjacentToObject(flower, 10, 10));
    EXPECT_TRUE(world.isAdjacentToObject(flower, 11, 11));
    EXPECT_TRUE(world.isAdjacentToObject(flower, 9, 10));
    EXPECT_FALSE(world.isAdjacentToObject(flower, 12, 10));

    const WorldObject hut(ObjectType::HUT, 10, 10);
    EXPECT_TRUE(world.isAdjacentToObject(hut, 10, 10));  // another footprint tile is next to it
    // The hut covers (10, 10) to (11, 11), so (12, 12) touches its corner while (13, 10) is two
    // columns away.
    EXPECT_TRUE(world.isAdjacentToObject(hut, 12, 12));
    EXPECT_FALSE(world.isAdjacentToObject(hut, 13, 10));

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
        // A new world for each kind, so no earlier object can affect the distance.
        World w(20, 20, 16, World::BareGround{});
        w.addObject(c.kind, 10, 10);
        EXPECT_EQ(w.isTooCloseToBuilding(11, 9), c.counts) << game::objectTypeId(c.kind);
        EXPECT_EQ(w.isTooCloseToBuilding(10, 10), c.counts) << game::objectTypeId(c.kind);
        EXPECT_FALSE(w.isTooCloseToBuilding(12, 10)) << game::objectTypeId(c.kind);
    }
    World w(20, 20, 16, World::BareGround{});
    w.addObject(ObjectType::HOUSE, 10, 10);
    EXPECT_FALSE(w.isTooCloseToBuilding(12, 12));  // only anchors count
}

TEST_F(ObjectGridTest, NearbyFreeTileSearchesRingsOutward) {
    // A value no search here would return, so the failed search below can be seen to leave both
    // outputs alone.
    int fx = -7;
    int fy = -7;
    // Radius 0 tries the centre tile and nothing else.
    EXPECT_TRUE(world.findNearbyFreeTile(5, 5, 0, fx, fy));
    EXPECT_EQ(std::make_pair(fx, fy), std::make_pair(5, 5));

    world.addObject(ObjectType::FLOWER_RED, 5, 5);  // walkable but taken
    fx = fy = -7;
    EXPECT_FALSE(world.findNearbyFreeTile(5, 5, 0, fx, fy));
    EXPECT_EQ(std::make_pair(fx, fy), std::make_pair(-7, -7));
    EXPECT_TRUE(world.findNearbyFreeTile(5, 5, 1, fx, fy));
    EXPECT_EQ(std::make_pair(fx, fy), std::make_pair(4, 4));  // dx outer, dy inner

    world.addObject(ObjectType::TREE, 4, 4);
    world.setTile(4, 5, TileType::Water);
    // With (4, 4) and (4, 5) blocked, the search stays in column dx = -1 and reaches dy = 1, which
    // is (4, 6).
    EXPECT_TRUE(world.findNearbyFreeTile(5, 5, 1, fx, fy));
    EXPECT_EQ(std::make_pair(fx, fy), std::make_pair(4, 6));

    // The ring leaves out tiles off the map.
    World corner(6, 6, 16, World::BareGround{});
    corner.addObject(ObjectType::TREE, 0, 0);
    corner.addObject(ObjectType::TREE, 0, 1);
    // In column 0 the only other tile on the map is (0, 1), which is blocked. Column 1 starts off
    // the map at y = -1, so (1, 0) is the first hit.
    EXPECT_TRUE(corner.findNearbyFreeTile(0, 0, 1, fx, fy));
    EXPECT_EQ(std::make_pair(fx, fy), std::make_pair(1, 0));
}

// Among the four side neighbours the one nearest the reference point wins, and equal distances
// fall back to a fixed order.
TEST_F(ObjectGridTest, AdjacentWalkablePrefersTheReferenceSide) {
    int ax = -1;
    int ay = -1;
    ASSERT_TRUE(world.findAdjacentWalkable(10, 10, 30, 10, ax, ay));
    EXPECT_EQ(std::make_pair(ax, ay), std::make_pair(11, 10));
    ASSERT_TRUE(world.findAdjacentWalkable(10, 10, 10, 10, ax, ay));  // all tie: up first
    EXPECT_EQ(std::make_pair(ax, ay), std::make_pair(10, 9));
    // Both (10, 11) and (9, 10) are 10 and 9 tiles away along the two axes, so the order decides.
    ASSERT_TRUE(world.findAdjacentWalkable(10, 10, 0, 20, ax, ay));  // down and left tie: down
    EXPECT_EQ(std::make_pair(ax, ay), std::make_pair(10, 11));
}

TEST(ObjectGridSearchTest, MidLakeFindsTheNearestShore) {
    World w(40, 40, 16, World::BareGround{});
    // A round lake of radius 8: (28, 20) gives 64 and is water, (29, 20) gives 81 and is grass.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if ((x - 20) * (x - 20) + (y - 20) * (y - 20) <= 64) w.setTile(x, y, TileType::Water);
    int ax = -1;
    int ay = -1;
    // The shore lies 9 steps from the centre, 6 from (17, 20).
    const struct {
        int x, y, steps;
    } starts[] = {{20, 20, 9}, {17, 20, 6}, {20, 26, 3}};
    for (const auto& s : starts) {
        ASSERT_TRUE(w.findAdjacentWalkable(s.x, s.y, 0, 0, ax, ay));
        EXPECT_EQ(w.tileAt(ax, ay), TileType::Grass);
        // Several shore tiles can be equally near, such as (29, 20) and (28, 21) from the centre,
        // so the step count is checked and not the tile.
        EXPECT_EQ(std::abs(ax - s.x) + std::abs(ay - s.y), s.steps) << ax << "," << ay;
    }
}

TEST(ObjectGridSearchTest, SearchAlongTheEdgeIsNotFooledByOffMapTiles) {
    // Water everywhere but the far corner (4, 1). Stepping off the west edge
    // at (-1, 2) must not count as having seen (4, 1), whose row-major index
    // it shares.
    World w(5, 5, 16, World::BareGround{});
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            if (!(x == 4 && y == 1)) w.setTile(x, y, TileType::Water);
    int ax = -1;
    int ay = -1;
    // The index clash in numbers: 2 * 5 - 1 = 9 for (-1, 2) and 1 * 5 + 4 = 9 for (4, 1). Marking
    // the first as visited would hide the only dry tile.
    ASSERT_TRUE(w.findAdjacentWalkable(0, 2, 0, 2, ax, ay));
    EXPECT_EQ(std::make_pair(ax, ay), std::make_pair(4, 1));

    w.setTile(4, 1, TileType::Water);
    // With no walkable tile left, the search must end and report failure.
    EXPECT_FALSE(w.findAdjacentWalkable(0, 2, 0, 2, ax, ay));
}

TEST_F(ObjectGridTest, WalkableBesideAnObject) {
    WorldObject* house = world.addObject(ObjectType::HOUSE, 10, 10);
    int ax = -1;
    int ay = -1;
    ASSERT_TRUE(world.findAdjacentWalkableForObject(*house, 11, 30, ax, ay));
    EXPECT_EQ(std::make_pair(ax, ay), std::make_pair(11, 13));
    // The corner tile (9, 9) is nearer to (0, 0) than either tied tile but is not chosen, so only
    // tiles sharing a side with the footprint count.
    ASSERT_TRUE(world.findAdjacentWalkableForObject(*house, 0, 0, ax, ay));
    EXPECT_EQ(std::make_pair(ax, ay), std::make_pair(10, 9));  // (9, 10) ties, found later

    // Walled in by water on every side.
    for (int x = 9; x <= 13; ++x)
        for (int y = 9; y <= 13; ++y)
            if (x == 9 || x == 13 || y == 9 || y == 13) world.setTile(x, y, TileType::Water);
    // Reset so the last check shows that a failed search does not write to the outputs.
    ax = ay = -1;
    EXPECT_FALSE(world.findAdjacentWalkableForObject(*house, 0, 0, ax, ay));
    EXPECT_EQ(std::make_pair(ax, ay), std::make_pair(-1, -1));
}

}  // namespace
