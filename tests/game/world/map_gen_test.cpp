/*
 * Checks the world generator's results: the fixed ground and village around the centre, the rules
 * for scattered objects and mines, exact figures for one size, and repeatability. The
 * parameterised tests read two worlds kept by a shared helper, so they must leave them unchanged;
 * tests that alter a world or draw from its generator build their own. The mine tests start from
 * bare ground instead and call the clearing, spawning and respawning steps directly. Many
 * positions are offsets from the centre tile (width / 2, height / 2), so one set of expectations
 * serves both sizes.
 */
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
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

// True for the kinds that generation places one by one rather than scatters. Mine entrances count
// too, so a caller that wants just the fixed village must sort them out first, as the offsets test
// does.
bool isVillageKind(ObjectType t) {
    switch (t) {
    case ObjectType::SHOP_NPC:
    case ObjectType::WOOD_NPC:
    case ObjectType::QUEST_ROBOT:
    case ObjectType::ARCADE:
    case ObjectType::MORRIS_MACHINE:
    case ObjectType::SLOT_MACHINE:
    case ObjectType::BASKETBALL_MACHINE:
    case ObjectType::TROPHY_STATUE:
    case ObjectType::TELEPORTER:
    case ObjectType::JOB_BOARD:
    case ObjectType::JEWELER_NPC:
    case ObjectType::COOK_NPC:
    case ObjectType::ARMORER_NPC:
    case ObjectType::MINE_ENTRANCE: return true;
    default: return false;
    }
}

// Generating a full world takes a moment: share one per size.
World& generated(int size) {
    // Both statics are built on the first call, whichever size is asked for, and live until the
    // program ends. Any size other than 240 gets the 80-tile world. Callers share the reference,
    // so a test that changed it would disturb those run after it.
    static World big(240, 240, 48);
    static World small(80, 80, 48);
    return size == 240 ? big : small;
}

// The parameter is the edge length in tiles, handed on to generated().
class GeneratedMapTest : public ::testing::TestWithParam<int> {};

TEST_P(GeneratedMapTest, GroundLandmarks) {
    World& w = generated(GetParam());
    const int cx = w.width / 2;
    const int cy = w.height / 2;
    // Pairs of neighbouring tiles pin down where an area ends: Path at cy - 5 and Water at cy - 6
    // fix the northern rim of the island, Water at cx + 26 and Grass at cx + 27 the eastern shore
    // of the lake.
    EXPECT_EQ(w.ground.tileAt(cx, cy), TileType::Stone);
    EXPECT_EQ(w.ground.tileAt(cx, cy - 5), TileType::Path);
    EXPECT_EQ(w.ground.tileAt(cx, cy - 6), TileType::Water);
    EXPECT_EQ(w.ground.tileAt(cx + 6, cy), TileType::Stone);   // eastern island
    EXPECT_EQ(w.ground.tileAt(cx + 4, cy), TileType::Stone);   // the neck
    EXPECT_EQ(w.ground.tileAt(cx + 9, cy - 5), TileType::Path);
    EXPECT_EQ(w.ground.tileAt(cx - 10, cy), TileType::Bridge);
    EXPECT_EQ(w.ground.tileAt(cx - 26, cy + 1), TileType::Bridge);
    EXPECT_EQ(w.ground.tileAt(cx - 27, cy), TileType::Grass);
    EXPECT_EQ(w.ground.tileAt(cx + 4, cy + 7), TileType::Bridge);
    EXPECT_EQ(w.ground.tileAt(cx + 2, cy + 7), TileType::Water);
    EXPECT_EQ(w.ground.tileAt(cx, cy + 14), TileType::Stone);  // southern islands
    EXPECT_EQ(w.ground.tileAt(cx + 9, cy + 19), TileType::Path);
    EXPECT_EQ(w.ground.tileAt(cx + 9, cy + 20), TileType::Water);
    EXPECT_EQ(w.ground.tileAt(cx + 26, cy), TileType::Water);
    EXPECT_EQ(w.ground.tileAt(cx + 27, cy), TileType::Grass);
    // The bridges checked above are tiles of the ground itself; the separate bridgeTiles
    // collection stays empty after generation.
    EXPECT_TRUE(w.ground.bridgeTiles.empty());
    // These tiles have absolute coordinates, so they lie in the same place in both sizes.
    for (int x = 12; x <= 18; ++x) EXPECT_EQ(w.ground.tileAt(x, 7), TileType::Path);

    // The west shore: n = clamp(8 + trunc(2 sin(0.15 y)), 4, 11) tiles of water.
    for (int y = 0; y < w.height; ++y) {
        // The cast cuts toward zero, so the sine adds -1, 0 or 1 and n stays within 7 to 9. The
        // clamp to 4..11 can never take effect and is left out here. Row 10 gives 2 sin(1.5) =
        // 1.99, cut to 1, so n = 9.
        const int n = 8 + static_cast<int>(2.0 * std::sin(0.15 * y));
        ASSERT_EQ(w.ground.tileAt(n - 1, y), TileType::Water) << y;
        ASSERT_NE(w.ground.tileAt(n, y), TileType::Water) << y;
    }
    EXPECT_EQ(w.ground.tileAt(6, 0), TileType::Water);
    EXPECT_EQ(w.ground.tileAt(8, 0), TileType::Grass);
    EXPECT_EQ(w.ground.tileAt(8, 10), TileType::Water);  // sin(1.5) lifts it to 9
    EXPECT_EQ(w.ground.tileAt(7, 30), TileType::Grass);  // sin(4.5) pulls it back to 7
}

TEST_P(GeneratedMapTest, VillageObjectsAtTheirOffsets) {
    World& w = generated(GetParam());
    const int cx = w.width / 2;
    const int cy = w.height / 2;
    const std::vector<std::pair<ObjectType, std::pair<int, int>>> expected = {
        {ObjectType::SHOP_NPC, {cx, cy - 3}},
        {ObjectType::WOOD_NPC, {cx - 19, cy - 2}},
        {ObjectType::QUEST_ROBOT, {cx + 12, cy + 2}},
        {ObjectType::ARCADE, {cx, cy + 4}},
        {ObjectType::MORRIS_MACHINE, {cx + 2, cy + 4}},
        {ObjectType::SLOT_MACHINE, {cx + 7, cy + 4}},
        {ObjectType::BASKETBALL_MACHINE, {cx + 9, cy + 4}},
        {ObjectType::TROPHY_STATUE, {cx + 3, cy - 3}},
        {ObjectType::TELEPORTER, {cx - 3, cy + 2}},
        {ObjectType::JOB_BOARD, {cx + 5, cy - 3}},
        {ObjectType::JEWELER_NPC, {cx + 9, cy - 3}},
        {ObjectType::COOK_NPC, {cx, cy + 11}},
        {ObjectType::ARMORER_NPC, {cx + 9, cy + 11}},
    };
    std::vector<std::pair<ObjectType, std::pair<int, int>>> found;
    // Mines are counted apart because their tiles are drawn at random and cannot be listed as
    // offsets.
    int mines = 0;
    for (const auto& o : w.objects.all()) {
        if (o->type == ObjectType::MINE_ENTRANCE)
            ++mines;
        else if (isVillageKind(o->type))
            found.push_back({o->type, {o->x(), o->y()}});
    }
    EXPECT_EQ(found, expected);  // in this order
    EXPECT_EQ(mines, 3);
    // The village closes the list; the shop comes before the mines.
    EXPECT_EQ(w.objects.all().back()->type, ObjectType::ARMORER_NPC);
    // The tail holds 13 village objects and 3 mines, 16 in all: the shop at size - 16, the mines
    // at size - 15 to size - 13, then the other 12 village objects.
    EXPECT_EQ(w.objects.all()[w.objects.all().size() - 16]->type, ObjectType::SHOP_NPC);
    for (std::size_t i = w.objects.all().size() - 15; i < w.objects.all().size() - 12; ++i)
        EXPECT_EQ(w.objects.all()[i]->type, ObjectType::MINE_ENTRANCE);
}

TEST_P(GeneratedMapTest, MineEntrances) {
    World& w = generated(GetParam());
    const int cx = w.width / 2;
    const int cy = w.height / 2;
    std::set<int> kinds;
    for (const auto& o : w.objects.all()) {
        if (o->type != ObjectType::MINE_ENTRANCE) continue;
        // For a mine entrance growthStage holds the index of the mine, not a stage of growth.
        kinds.insert(o->growthStage);
        // Squared distances avoid a root: 625 is 25 tiles from the centre, squared.
        EXPECT_GE((o->x() - cx) * (o->x() - cx) + (o->y() - cy) * (o->y() - cy), 625);
        // The bounds leave at least 8 tiles on each side: on a map 80 wide the largest x is 71,
        // with columns 72 to 79 beyond it.
        EXPECT_GE(o->x(), 8);
        EXPECT_LE(o->x(), w.width - 9);
        EXPECT_GE(o->y(), 8);
        EXPECT_LE(o->y(), w.height - 9);
        // The entrance needs grass under a 2 by 2 block whose upper left tile is the object's own
        // position.
        for (int dx = 0; dx <= 1; ++dx)
            for (int dy = 0; dy <= 1; ++dy) EXPECT_EQ(w.ground.tileAt(o->x() + dx, o->y() + dy), TileType::Grass);
        for (const auto& other : w.objects.all()) {
            if (!game::isMineClearable(other->type)) continue;
            // The cleared area is 7 by 7 tiles but not centred on the anchor: it reaches 2 tiles
            // left and 4 right, because the entrance is 2 wide. Kinds that are not clearable may
            // stand inside it.
            EXPECT_FALSE(other->x() >= o->x() - 2 && other->x() <= o->x() + 4 && other->y() >= o->y() - 3 &&
                         other->y() <= o->y() + 3)
                << game::objectTypeId(other->type) << " at " << other->x() << "," << other->y();
        }
    }
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2}));
}

TEST_P(GeneratedMapTest, ScatterRules) {
    World& w = generated(GetParam());
    const int cx = w.width / 2;
    const int cy = w.height / 2;
    std::set<std::pair<int, int>> anchors;
    for (const auto& o : w.objects.all()) {
        // Village kinds follow other rules; mine entrances in particular would fail the
        // growthStage check below, since they keep their index there.
        if (isVillageKind(o->type)) continue;
        const int d2 = (o->x() - cx) * (o->x() - cx) + (o->y() - cy) * (o->y() - cy);
        // 841 is 29 squared, so scattered objects lie strictly more than 29 tiles from the centre.
        EXPECT_GT(d2, 841);
        EXPECT_GE(o->x(), 10);
        EXPECT_LE(o->x(), w.width - 3);
        EXPECT_GE(o->y(), 2);
        EXPECT_LE(o->y(), w.height - 3);
        // A rectangle in the north-west stays free of scattered objects. It takes in the path
        // tiles on row 7.
        EXPECT_FALSE(o->x() <= 23 && o->y() >= 3 && o->y() <= 16) << o->x() << "," << o->y();
        const TileType ground = w.ground.tileAt(o->x(), o->y());
        EXPECT_TRUE(ground == TileType::Grass || ground == TileType::Dirt);
        // Steps from (13, 8), counted along rows and columns. Ores start at growing distances:
        // copper at 13, silver at 19, gold at 25. The copper rock that the 240 world has at (23,
        // 2) is 10 + 6 = 16 steps away.
        const int r = std::abs(o->x() - 13) + std::abs(o->y() - 8);
        if (o->type == ObjectType::COPPER_ROCK) {
            EXPECT_GE(r, 13);
        } else if (o->type == ObjectType::SILVER_ROCK) {
            EXPECT_GE(r, 19);
        } else if (o->type == ObjectType::GOLD_ROCK) {
            EXPECT_GE(r, 25);
        } else if (o->type == ObjectType::WEEPING_WILLOW) {
            // Willows keep to a ring 30 to 40 tiles from the centre.
            EXPECT_TRUE(d2 >= 900 && d2 <= 1600);
        }
        EXPECT_EQ(o->growthStage, 4);
        // insert reports false for a tile already in the set, so this fails when two objects share
        // an anchor.
        EXPECT_TRUE(anchors.insert({o->x(), o->y()}).second);
    }
    // No two scattered objects touch orthogonally; diagonals happen.
    int diagonals = 0;
    for (const auto& [x, y] : anchors) {
        // Looking right and down is enough: of two touching objects, one is always the left or
        // upper one and finds the other.
        EXPECT_FALSE(anchors.count({x + 1, y}) || anchors.count({x, y + 1})) << x << "," << y;
        diagonals += static_cast<int>(anchors.count({x + 1, y + 1}));
    }
    EXPECT_GT(diagonals, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GeneratedMapTest, ::testing::Values(240, 80));

TEST(MapGenTest, FullWorldFacts) {
    World& w = generated(240);
    // 6213 scattered objects plus the 16 of the village and mines. Any change in the order or
    // number of random draws is likely to move these figures.
    EXPECT_EQ(w.objects.all().size(), 6229u);
    std::map<ObjectType, int> counts;
    for (const auto& o : w.objects.all()) ++counts[o->type];
    const std::map<ObjectType, int> expected = {
        {ObjectType::TREE, 885},          {ObjectType::ROCK, 863},
        {ObjectType::BUSH, 668},          {ObjectType::COPPER_ROCK, 344},
        {ObjectType::SILVER_ROCK, 263},   {ObjectType::GOLD_ROCK, 122},
        {ObjectType::WILD_WHEAT, 186},    {ObjectType::WILD_CARROT, 190},
        {ObjectType::WILD_POTATO, 226},   {ObjectType::FIR_TREE, 469},
        {ObjectType::BIRCH_TREE, 403},    {ObjectType::OAK_TREE, 328},
        {ObjectType::MAPLE_TREE, 248},    {ObjectType::WEEPING_WILLOW, 8},
        {ObjectType::MUSHROOM_AMANITA, 108}, {ObjectType::MUSHROOM_BOLETE, 220},
        {ObjectType::MUSHROOM_CHANTERELLE, 184}, {ObjectType::FLOWER_RED, 147},
        {ObjectType::FLOWER_YELLOW, 153}, {ObjectType::FLOWER_BLUE, 127},
        {ObjectType::FLOWER_WHITE, 71},   {ObjectType::SHOP_NPC, 1},
        {ObjectType::QUEST_ROBOT, 1},     {ObjectType::JEWELER_NPC, 1},
        {ObjectType::TELEPORTER, 1},      {ObjectType::ARCADE, 1},
        {ObjectType::SLOT_MACHINE, 1},    {ObjectType::MORRIS_MACHINE, 1},
        {ObjectType::BASKETBALL_MACHINE, 1}, {ObjectType::TROPHY_STATUE, 1},
        {ObjectType::JOB_BOARD, 1},       {ObjectType::WOOD_NPC, 1},
        {ObjectType::COOK_NPC, 1},        {ObjectType::ARMORER_NPC, 1},
        {ObjectType::MINE_ENTRANCE, 3},
    };
    // Comparing whole maps also catches a kind that should not appear at all, as it would add a
    // key.
    EXPECT_EQ(counts, expected);

    // The first scattered objects and the three mines.
    EXPECT_EQ(w.objects.all()[0]->type, ObjectType::MUSHROOM_AMANITA);
    EXPECT_EQ(std::make_pair(w.objects.all()[0]->x(), w.objects.all()[0]->y()), std::make_pair(18, 2));
    EXPECT_EQ(w.objects.all()[2]->type, ObjectType::COPPER_ROCK);
    EXPECT_EQ(std::make_pair(w.objects.all()[2]->x(), w.objects.all()[2]->y()), std::make_pair(23, 2));
    std::vector<std::vector<int>> mines;
    for (const auto& o : w.objects.all())
        if (o->type == ObjectType::MINE_ENTRANCE) mines.push_back({o->growthStage, o->x(), o->y()});
    // Entrances stand in the object list in the order of their mine index.
    EXPECT_EQ(mines, (std::vector<std::vector<int>>{{0, 169, 156}, {1, 199, 220}, {2, 67, 141}}));

    // The start: ten rabbits on walkable grass, the shark over the lake.
    ASSERT_EQ(w.critters.rabbits.size(), 10u);
    EXPECT_EQ(std::make_pair(w.critters.rabbits[0].tileX, w.critters.rabbits[0].tileY), std::make_pair(75, 206));
    for (const game::Rabbit& r : w.critters.rabbits) {
        EXPECT_EQ(w.ground.tileAt(r.tileX, r.tileY), TileType::Grass);
        EXPECT_TRUE(w.ground.isWalkable(r.tileX, r.tileY, false, false));
        // Rabbits start exactly on their tile, at 48 pixels a tile: column 75 gives pixel 3600.
        EXPECT_EQ(r.pixelX, static_cast<float>(r.tileX * 48));
    }
    ASSERT_NE(w.critters.shark, nullptr);
    EXPECT_EQ(w.critters.shark->lakeCenterX, 120);
}

TEST(MapGenTest, SameSizeSameWorld) {
    World a(240, 240, 48);
    World& b = generated(240);
    // The sizes are asserted before the loop, since one index is used for both lists.
    ASSERT_EQ(a.ground.tiles(), b.ground.tiles());
    ASSERT_EQ(a.objects.all().size(), b.objects.all().size());
    for (std::size_t i = 0; i < a.objects.all().size(); ++i) {
        const WorldObject& p = *a.objects.all()[i];
        const WorldObject& q = *b.objects.all()[i];
        ASSERT_TRUE(p.type == q.type && p.x() == q.x() && p.y() == q.y() && p.growthStage == q.growthStage &&
                    p.hitsLeft == q.hitsLeft)
            << i;
    }
    ASSERT_EQ(a.critters.rabbits.size(), b.critters.rabbits.size());
    for (std::size_t i = 0; i < a.critters.rabbits.size(); ++i) {
        EXPECT_EQ(a.critters.rabbits[i].tileX, b.critters.rabbits[i].tileX);
        EXPECT_EQ(a.critters.rabbits[i].tileY, b.critters.rabbits[i].tileY);
    }
    // The generator ends in the same state, so the start timers agree.
    EXPECT_EQ(a.critters.wildSheepTimer, b.critters.wildSheepTimer);
    EXPECT_EQ(a.critters.jumpingFishTimer, b.critters.jumpingFishTimer);
    // The comparison value comes from a throwaway third world, because a draw from the shared one
    // would advance its generator.
    EXPECT_EQ(a.rng.next(), World(240, 240, 48).rng.next());
}

TEST(MapGenTest, GenerationLeavesCachesStaleAndBareGroundEmpty) {
    // The BareGround tag picks a constructor that skips generation: grass, no objects, no rabbits.
    World bare(240, 240, 48, World::BareGround{});
    EXPECT_TRUE(bare.objects.all().empty());
    EXPECT_TRUE(bare.critters.rabbits.empty());
    EXPECT_EQ(bare.ground.tileAt(120, 120), TileType::Grass);

    // The stamp is kept to show that generation changes it, which tells a holder of an old stamp
    // that the ground is no longer the same.
    std::uint64_t const ground = bare.ground.groundStamp();
    bare.generateDefaultMap();
    EXPECT_EQ(bare.ground.tiles(), generated(240).ground.tiles());
    World::CacheState const c = bare.cacheState();
    EXPECT_FALSE(c.objectGrid || c.walk || c.safeZone || c.sprinklers);
    EXPECT_NE(bare.ground.groundStamp(), ground);
}

TEST(MapGenTest, TinyWorldsStayInsideTheirGrid) {
    // At these sizes nothing can be scattered: on 30 tiles the farthest corner is 15 and 15 from
    // the centre, 450 squared, well below the 841 that scattering must exceed.
    for (int size : {1, 9, 12, 13, 17, 30}) {
        World w(size, size, 16);
        EXPECT_EQ(w.ground.tiles().size(), static_cast<std::size_t>(size));
        for (const auto& o : w.objects.all()) EXPECT_TRUE(isVillageKind(o->type)) << size;
        EXPECT_LE(w.critters.rabbits.size(), 10u);
    }
}

struct MineTest : ::testing::Test {
    // Each test gets a new bare world with its centre at (50, 50).
    World world{100, 100, 16, World::BareGround{}};

    // Entrances of one mine in list order. The pointers do not own the objects and die with them
    // when an entrance is removed.
    std::vector<WorldObject*> mines(int index) {
        std::vector<WorldObject*> out;
        for (const auto& o : world.objects.all())
            if (o->type == ObjectType::MINE_ENTRANCE && o->growthStage == index) out.push_back(o.get());
        return out;
    }
};

TEST_F(MineTest, ClearingRemovesOnlyClutterAndEachObjectOnce) {
    WorldObject* keepBirch = world.objects.add(ObjectType::BIRCH_TREE, 60, 60);
    WorldObject* keepBench = world.objects.add(ObjectType::WORKBENCH, 62, 62);
    WorldObject* keepMushroom = world.objects.add(ObjectType::MUSHROOM_AMANITA, 63, 57);
    world.objects.add(ObjectType::TREE, 58, 57);
    world.objects.add(ObjectType::FRUIT_TREE_APPLE, 61, 59);  // reported on six tiles
    world.objects.add(ObjectType::BEAR_TRAP, 63, 62);
    world.objects.add(ObjectType::GOLD_ROCK, 64, 63);
    WorldObject* outside = world.objects.add(ObjectType::ROCK, 65, 60);
    WorldObject* outsideAbove = world.objects.add(ObjectType::ROCK, 60, 56);
    // Clearing at (60, 60) covers x 58 to 64 and y 57 to 63. The tree and the gold rock stand on
    // opposite corners and go; the rocks at x 65 and y 56 are one tile outside and stay.
    world.clearMineSurroundings(60, 60);
    std::vector<WorldObject*> left;
    for (const auto& o : world.objects.all()) left.push_back(o.get());
    EXPECT_EQ(left, (std::vector<WorldObject*>{keepBirch, keepBench, keepMushroom, outside, outsideAbove}));
}

TEST_F(MineTest, SpawnAvoidsTheCentreAndSafeGround) {
    world.spawnMines();
    for (int i = 0; i < 3; ++i) {
        const auto found = mines(i);
        ASSERT_EQ(found.size(), 1u) << i;
        const WorldObject* m = found[0];
        EXPECT_GE((m->x() - 50) * (m->x() - 50) + (m->y() - 50) * (m->y() - 50), 625);
        for (int j = 0; j < i; ++j) {
            // An earlier entrance's safe square keeps the next one 7 tiles away.
            const WorldObject* e = mines(j)[0];
            // Being more than 6 tiles away on one axis is enough; on the other they may be level.
            EXPECT_TRUE(std::abs(m->x() - e->x()) > 6 || std::abs(m->y() - e->y()) > 6);
        }
    }
    // A second call adds nothing: every mine has its entrance.
    const std::size_t count = world.objects.all().size();
    world.spawnMines();
    EXPECT_EQ(world.objects.all().size(), count);
    EXPECT_FALSE(world.cacheState().safeZone);
}

TEST_F(MineTest, RespawnReplacesEveryEntranceOfThatMine) {
    world.objects.add(ObjectType::MINE_ENTRANCE, 10, 10, 1);
    world.objects.add(ObjectType::TREE, 40, 40);
    world.objects.add(ObjectType::MINE_ENTRANCE, 90, 90, 1);
    WorldObject* copper = world.objects.add(ObjectType::MINE_ENTRANCE, 15, 85, 0);
    // Both entrances of mine 1 must go, and a single new one is appended. The entrance of mine 0
    // and the tree are left alone.
    world.despawnAndRespawnMine(1);
    const auto silver = mines(1);
    ASSERT_EQ(silver.size(), 1u);
    EXPECT_FALSE(silver[0]->x() == 10 && silver[0]->y() == 10);
    EXPECT_FALSE(silver[0]->x() == 90 && silver[0]->y() == 90);
    EXPECT_EQ(mines(0), std::vector<WorldObject*>{copper});
    EXPECT_EQ(world.objects.all().size(), 3u);
    // The tree moved from second to first place once the entrance before it was removed, so the
    // remaining objects keep their order.
    EXPECT_EQ(world.objects.all()[0]->type, ObjectType::TREE);
    EXPECT_EQ(world.objects.all().back().get(), silver[0]);
}

TEST_F(MineTest, NoSpotNoEntrance) {
    // Non-clearable trees on every tile: all 100 tries fail quietly.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) world.objects.add(std::make_unique<WorldObject>(ObjectType::OAK_TREE, x, y));
    // Drops whatever the world had cached, so that the search works from the 10,000 trees just
    // added.
    world.invalidateAll();
    // One draw from each world shows that both generators start in the same state and leaves them
    // level for the count below.
    const std::uint32_t before = world.rng.next();
    World twin(100, 100, 16, World::BareGround{});
    EXPECT_EQ(twin.rng.next(), before);
    world.spawnSingleMine(2);
    EXPECT_TRUE(mines(2).empty());
    EXPECT_EQ(world.objects.all().size(), 10000u);
    // Exactly two draws per try.
    for (int i = 0; i < 200; ++i) twin.rng.next();
    // 100 tries of two draws make 200. With one draw more or less in the spawn, the next values
    // would no longer line up.
    EXPECT_EQ(world.rng.next(), twin.rng.next());
}

}  // namespace
