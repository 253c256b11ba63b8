// The world's daily step: sprinklers and rain, the farm plots' day and what
// it reports, trees growing old and dying into stumps, stumps and flowers
// coming back elsewhere, construction, fruit trees and the ground refresh.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/world/world.h"

namespace {

using game::FarmState;
using game::FarmTile;
using game::ItemType;
using game::ObjectType;
using game::TileType;
using game::World;
using game::WorldObject;

// GoogleTest builds this fixture anew for each test, so plots, objects and the generator's state
// never leak from one test to the next. The bare ground leaves no scenery to get in the way of the
// counts and queue sizes checked below.
struct WorldDayTest : ::testing::Test {
    World world{40, 30, 16, World::BareGround{}};

    // Writes straight into the plot map: operator[] creates a missing plot and an existing one has
    // these five fields overwritten. The ground layer is not touched here, so its tile follows
    // once a step of the world refreshes it. The default of no water makes a living crop dry out
    // on its next day.
    FarmTile& plot(int x, int y, FarmState s, ItemType crop = ItemType::WHEAT, int daysLeft = 3, int water = 0) {
        FarmTile& t = world.farmTiles[game::tileKey(x, y)];
        t.state = s;
        t.crop = crop;
        t.daysLeft = daysLeft;
        t.waterDays = water;
        return t;
    }
    // Unlike operator[] in plot(), at() throws when the plot is gone, so a lost plot fails the
    // test instead of being silently created empty.
    FarmTile& at(int x, int y) { return world.farmTiles.at(game::tileKey(x, y)); }
    int count(ObjectType t) const {
        int n = 0;
        for (auto const& o : world.objects.all()) n += o->type == t ? 1 : 0;
        return n;
    }
    // Gives the earliest match in list order, or null when there is none. The list keeps ownership
    // through its unique_ptr, so the pointer must not be used after the object has been removed.
    WorldObject* first(ObjectType t) const {
        for (auto const& o : world.objects.all())
            if (o->type == t) return o.get();
        return nullptr;
    }
};

TEST_F(WorldDayTest, SprinklersNearAWellWaterThePlotsInTheirReach) {
    world.objects.add(ObjectType::COPPER_SPRINKLER, 10, 10);  // reach 2
    plot(10, 12, FarmState::PLANTED, ItemType::POTATO, 5);
    plot(11, 11, FarmState::DRY, ItemType::WHEAT, 1);
    plot(12, 10, FarmState::TILLED);
    plot(9, 10, FarmState::GROWN);
    plot(12, 11, FarmState::GROWING);  // Manhattan 3: out of reach

    world.runSprinklers();
    EXPECT_EQ(at(10, 12).waterDays, 0) << "no well: the sprinkler is dry";

    world.objects.add(ObjectType::WELL, 20, 10);  // Manhattan 10: just near enough
    world.runSprinklers();
    // The water given is the larger of the days the crop still needs and three: 5 stays 5 here,
    // while the wheat with one day left gets 3.
    EXPECT_EQ(at(10, 12).waterDays, 5) << "as long as the crop still needs";
    EXPECT_EQ(at(11, 11).waterDays, 3) << "and at least three days";
    EXPECT_EQ(at(11, 11).state, FarmState::GROWING) << "a dry plot wakes";
    // Inside the reach, but an empty tilled plot and a finished crop have no use for water, so
    // both are skipped.
    EXPECT_EQ(at(12, 10).waterDays, 0);
    EXPECT_EQ(at(9, 10).waterDays, 0);
    EXPECT_EQ(at(12, 11).waterDays, 0);

    // Sprinkled plots never dry out: the watering comes before their day.
    for (int day = 0; day < 8; ++day) world.advanceDay();
    EXPECT_EQ(at(10, 12).state, FarmState::GROWN);
    // This plot had no water on the first day and dried, then withered while dry. Withered land
    // shows as plain dirt, whereas the finished potato shows as ripe.
    EXPECT_EQ(at(12, 11).state, FarmState::WITHERED);
    EXPECT_EQ(world.ground.tileAt(10, 12), TileType::Ripe);
    EXPECT_EQ(world.ground.tileAt(12, 11), TileType::Dirt);
}

TEST_F(WorldDayTest, RainWatersEveryPlotThatHoldsACropAndCountsThem) {
    plot(1, 1, FarmState::PLANTED, ItemType::CARROT, 4);
    plot(2, 1, FarmState::DRY);
    plot(3, 1, FarmState::GROWING, ItemType::WHEAT, 1, 0);
    plot(4, 1, FarmState::TILLED);
    plot(5, 1, FarmState::GROWN);
    plot(6, 1, FarmState::WITHERED);
    // The planted, dry and growing plots count. Tilled, grown and withered ones hold nothing that
    // still needs water.
    EXPECT_EQ(world.waterAllFarmTiles(), 3);
    EXPECT_EQ(at(1, 1).waterDays, 4);
    // Same rule as for sprinklers: one day left is raised to the minimum of three.
    EXPECT_EQ(at(3, 1).waterDays, 3);
    // Here rain differs from a sprinkler, which wakes a dry plot at once. Rain only fills the
    // water, and the state changes when the day is processed.
    EXPECT_EQ(at(2, 1).state, FarmState::DRY) << "it grows again at its next day";
    EXPECT_EQ(world.ground.tileAt(1, 1), TileType::Planted) << "the ground follows the plots";
    EXPECT_EQ(world.ground.tileAt(5, 1), TileType::Ripe);
    world.advanceDay();
    EXPECT_EQ(at(2, 1).state, FarmState::GROWING);

    World empty(8, 8, 16, World::BareGround{});
    EXPECT_EQ(empty.waterAllFarmTiles(), 0);
}

TEST_F(WorldDayTest, TheDayReportsDryAndWitheredPlotsWithTheCropOfASingleOne) {
    // A crop is named only when exactly one plot met that fate; for none or several the field
    // holds kNoItem. In the last case two plots wither, so no withered crop is named, while the
    // single dried one still reports its carrot.
    struct Case {
        char const* what;
        std::vector<FarmState> states;  // each plot's state before the day, all without water
        int dried, withered;
        ItemType driedCrop, witheredCrop;
    };
    Case const cases[] = {
        {"nothing", {FarmState::TILLED, FarmState::GROWN}, 0, 0, game::kNoItem, game::kNoItem},
        {"one dries", {FarmState::GROWING}, 1, 0, ItemType::CARROT, game::kNoItem},
        {"two dry", {FarmState::GROWING, FarmState::PLANTED}, 2, 0, game::kNoItem, game::kNoItem},
        {"one withers", {FarmState::DRY}, 0, 1, game::kNoItem, ItemType::CARROT},
        {"both", {FarmState::DRY, FarmState::DRY, FarmState::PLANTED}, 1, 2, ItemType::CARROT, game::kNoItem},
    };
    for (Case const& c : cases) {
        // The cases share one world, so plots left from the case before would add to the counts.
        world.farmTiles.clear();
        int x = 0;
        for (FarmState s : c.states) plot(x++, 5, s, ItemType::CARROT);
        World::DayResult const r = world.advanceDay();
        EXPECT_EQ(r.dried, c.dried) << c.what;
        EXPECT_EQ(r.withered, c.withered) << c.what;
        EXPECT_EQ(r.driedCrop, c.driedCrop) << c.what;
        EXPECT_EQ(r.witheredCrop, c.witheredCrop) << c.what;
    }
}

TEST_F(WorldDayTest, TheDayMarksTheSprinkledTilesAndTheGroundColoursStale) {
    // The answer does not matter; asking makes the object list build its sprinkled-tile cache.
    // Without this call the cache would not be known to be filled, and finding it stale after the
    // day would prove nothing.
    world.objects.isSprinkled(0, 0);
    std::uint64_t const ground = world.ground.groundStamp();
    ASSERT_TRUE(world.cacheState().sprinklers);
    world.advanceDay();
    EXPECT_FALSE(world.cacheState().sprinklers);
    // The stamp is only compared for change; its actual value carries no meaning here.
    EXPECT_NE(world.ground.groundStamp(), ground);
}

TEST_F(WorldDayTest, ASaplingIsFullGrownAfter31DaysAndOldTreesDieIntoStumps) {
    WorldObject* sapling = world.objects.add(ObjectType::TREE, 5, 5, 0);
    for (int day = 1; day <= 30; ++day) world.advanceDay();
    // The stages last 3, 5, 8 and 15 days. After 30 days the first three (16 days) are done and 14
    // of the last 15 have passed, so one more day completes the growth.
    EXPECT_EQ(sapling->growthStage, 3);
    world.advanceDay();
    EXPECT_EQ(sapling->growthStage, 4);
    EXPECT_EQ(sapling->hitsLeft, 7);
    EXPECT_EQ(sapling->ageDays, 31);

    // Each old full-grown tree draws once from the world's generator, in
    // list order; the chance grows by 0.01 a day from 0.06 on day 31 to 0.3.
    struct Case {
        ObjectType type;
        int stage;
        int ageBefore;
        float chance;  // 0: never asked
    };
    // The day is counted before the chance is taken: age 54 becomes 55, giving 0.06 + 24 * 0.01 =
    // 0.3, and age 200 stays at that cap. The rows with zero are a tree reaching only day 30, one
    // not yet full-grown, and a birch, which does not age.
    Case const cases[] = {
        {ObjectType::TREE, 4, 30, 0.06f},     {ObjectType::FIR_TREE, 4, 40, 0.15f},
        {ObjectType::TREE, 4, 54, 0.3f},      {ObjectType::TREE, 4, 200, 0.3f},
        {ObjectType::TREE, 4, 29, 0.0f},      {ObjectType::TREE, 3, 60, 0.0f},
        {ObjectType::BIRCH_TREE, 4, 90, 0.0f},
    };
    for (int seed = 1; seed <= 40; ++seed) {
        World w(40, 30, 16, World::BareGround{});
        w.rng = core::Rng(static_cast<std::uint32_t>(seed));
        std::vector<WorldObject*> trees;
        int x = 1;
        for (Case const& c : cases) {
            WorldObject* t = w.objects.add(c.type, x, 3, c.stage);
            t->ageDays = c.ageBefore;
            // Keeps the stage 3 tree from growing up during the tested day, which would change
            // what its row stands for.
            t->growthDaysLeft = 99.0f;
            trees.push_back(t);
            x += 3;
        }
        // A copy taken before the day yields the same numbers the world is about to draw, so the
        // deaths can be predicted without disturbing the world's own generator.
        core::Rng probe = w.rng;
        std::vector<bool> dies;
        // The && must short-circuit: a tree that is never asked uses up no number. Drawing for it
        // would shift the predictions for the trees after it.
        for (Case const& c : cases) dies.push_back(c.chance > 0.0f && probe.nextFloat() < c.chance);
        w.advanceDay();
        x = 1;
        for (std::size_t i = 0; i < std::size(cases); ++i, x += 3) {
            WorldObject* here = w.objects.objectAt(x, 3);
            ASSERT_NE(here, nullptr) << "seed " << seed << " case " << i;
            if (dies[i]) {
                EXPECT_EQ(here->type, ObjectType::STUMP) << "seed " << seed << " case " << i;
                EXPECT_EQ(here->hitsLeft, 2);
                EXPECT_EQ(here->growthStage, 0);
                EXPECT_EQ(here->ageDays, 1) << "a new stump ages on its first day";
            } else {
                // Comparing pointers shows that the survivor is the very same object and not a
                // fresh tree on the same cell.
                EXPECT_EQ(here, trees[i]) << "seed " << seed << " case " << i;
                EXPECT_EQ(here->ageDays, cases[i].type == ObjectType::BIRCH_TREE ? 90 : cases[i].ageBefore + 1);
            }
        }
        // A dying tree is replaced on the spot. A respawn is queued only later, when its stump has
        // rotted.
        EXPECT_TRUE(w.objects.respawnQueue.empty());
    }
}

TEST_F(WorldDayTest, AStumpRotsAfterElevenDaysIntoATreeSomewhereElse) {
    // Built by hand with 2 hits and stage 0, the same values a dead tree's stump has.
    world.objects.add(std::make_unique<WorldObject>(ObjectType::STUMP, 7, 7, 2, 0));
    for (int day = 1; day <= 10; ++day) world.advanceDay();
    ASSERT_EQ(count(ObjectType::STUMP), 1);
    EXPECT_EQ(first(ObjectType::STUMP)->ageDays, 10);
    // Copied right before the eleventh day, so its first number is the one used for the respawn
    // delay, which lies from 60 up to but not including 120 seconds.
    core::Rng probe = world.rng;
    world.advanceDay();
    EXPECT_EQ(count(ObjectType::STUMP), 0);
    ASSERT_EQ(world.objects.respawnQueue.size(), 1u);
    EXPECT_EQ(world.objects.respawnQueue[0].type, ObjectType::TREE);
    EXPECT_FLOAT_EQ(world.objects.respawnQueue[0].secondsLeft, 60.0f + 60.0f * probe.nextFloat());
    EXPECT_EQ(count(ObjectType::TREE), 0) << "the new tree comes through the queue";
}

TEST_F(WorldDayTest, AFlowerLivesSixDaysAndComesBackTwoToFourMinutesLater) {
    // The column comes from the current list size, which puts the flowers at x = 2, 4, 6 and 8
    // without overlap.
    for (ObjectType kind : {ObjectType::FLOWER_RED, ObjectType::FLOWER_YELLOW, ObjectType::FLOWER_BLUE,
                            ObjectType::FLOWER_WHITE})
        world.objects.add(kind, 2 + 2 * static_cast<int>(world.objects.all().size()), 20);
    world.objects.add(ObjectType::MUSHROOM_BOLETE, 30, 20);  // mushrooms do not age
    for (int day = 1; day <= 5; ++day) world.advanceDay();
    EXPECT_EQ(world.objects.all().size(), 5u);
    world.advanceDay();
    ASSERT_EQ(world.objects.all().size(), 1u);
    EXPECT_EQ(world.objects.all()[0]->type, ObjectType::MUSHROOM_BOLETE);
    ASSERT_EQ(world.objects.respawnQueue.size(), 4u);
    // The queue keeps the order in which the flowers were added, although all four vanish on the
    // same day.
    ObjectType const order[] = {ObjectType::FLOWER_RED, ObjectType::FLOWER_YELLOW, ObjectType::FLOWER_BLUE,
                                ObjectType::FLOWER_WHITE};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(world.objects.respawnQueue[i].type, order[i]);
        EXPECT_GE(world.objects.respawnQueue[i].secondsLeft, 120.0f);
        EXPECT_LT(world.objects.respawnQueue[i].secondsLeft, 240.0f);
    }
}

TEST_F(WorldDayTest, ConstructionCountsDownAndFruitTreesGrow) {
    WorldObject* barn = world.objects.add(ObjectType::COW_BARN, 20, 5);
    WorldObject* hut = world.objects.add(ObjectType::HOUSE, 30, 5);
    WorldObject* well = world.objects.add(ObjectType::WELL, 5, 25);
    WorldObject* apple = world.objects.add(ObjectType::FRUIT_TREE_APPLE, 10, 25, 0);
    WorldObject* pear = world.objects.add(ObjectType::FRUIT_TREE_PEAR, 14, 25, 2);
    ASSERT_EQ(barn->constructionDaysLeft, 7);
    // A stage 0 fruit tree counts down only on watered days, and the day uses the water up. The
    // pear at stage 2 counts down without any.
    apple->fruitWatered = true;
    world.advanceDay();
    EXPECT_EQ(barn->constructionDaysLeft, 6);
    EXPECT_EQ(hut->constructionDaysLeft, 1);
    EXPECT_EQ(well->constructionDaysLeft, 0);
    EXPECT_EQ(apple->fruitDaysLeft, 4);
    EXPECT_FALSE(apple->fruitWatered);
    EXPECT_EQ(pear->fruitDaysLeft, 4);
    world.advanceDay();
    world.advanceDay();
    // The hut went from 2 to 0 in two days; the third day must not push the counter below zero.
    EXPECT_EQ(hut->constructionDaysLeft, 0) << "and stays there";
    EXPECT_TRUE(hut->isConstructed());
}

TEST_F(WorldDayTest, TheGroundRefreshDropsAPlotUnderAFruitTree) {
    plot(11, 24, FarmState::TILLED);  // in the cherry's crown, which covers 10..11 x 23..25
    plot(12, 24, FarmState::TILLED);
    // Puts both plots on the ground as tilled before the tree exists, so the grass found later is
    // a real change.
    world.refreshFarmTiles();
    world.objects.add(ObjectType::FRUIT_TREE_CHERRY, 10, 25);
    world.advanceDay();
    EXPECT_EQ(world.farmTiles.count(game::tileKey(11, 24)), 0u);
    EXPECT_EQ(world.ground.tileAt(11, 24), TileType::Grass);
    // One column beside the crown: only covered plots are dropped.
    EXPECT_EQ(world.ground.tileAt(12, 24), TileType::Tilled);
}

}  // namespace
