/*
 * Exercises single world objects built by hand, with no world around them. The tests write an
 * object's fields to put it into a state, run one step and read the fields back. Two kinds of
 * steps are kept apart: the daily ones, which count whole days of growth and fruit, and the
 * per-frame update, which takes seconds and drives falling, wobbling, the animation clock and pen
 * animals. The animals' choices draw from the shared core::rng(), so it has to be seeded before a
 * result can be predicted. The last tests check values derived for drawing, such as crown angle
 * and wilting.
 */
#include "game/world/world_object.h"

#include <climits>
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "core/rng.h"

namespace {

using game::CraftingStation;
using game::ItemType;
using game::ObjectType;
using game::WorldObject;

TEST(WorldObjectTest, ConstructorDefaults) {
    WorldObject tree(ObjectType::OAK_TREE, 3, 4);
    EXPECT_EQ(tree.hitsLeft, 7);  // objectMaxHealth
    EXPECT_EQ(tree.growthStage, 4);
    // The look is derived from the cell alone, so an object at the same place gets the same
    // variant again: 93 + 68 = 161, and 161 % 3 = 2.
    EXPECT_EQ(tree.variant, (3 * 31 + 4 * 17) % 3);
    // INT_MAX stands for an object that cannot be damaged as a building; compare the 120 of the
    // sprinkler below.
    EXPECT_EQ(tree.buildingHealth, INT_MAX);
    EXPECT_EQ(tree.constructionDaysLeft, 0);
    EXPECT_EQ(tree.craftManager, nullptr);
    EXPECT_EQ(tree.pen.level, 1);
    EXPECT_EQ(tree.pen.level, 1);
    EXPECT_EQ(tree.pen.level, 1);
    EXPECT_EQ(tree.pen.level, 1);
    EXPECT_EQ(tree.windmillLevel, 1);
    EXPECT_EQ(tree.fruitDaysLeft, 0);
    EXPECT_FLOAT_EQ(tree.growthDaysLeft, 15.0f);
    EXPECT_EQ(tree.fallDir, 1.0f);
    EXPECT_EQ(tree.wobbleDir, 1.0f);
    EXPECT_TRUE(tree.showPenAnimals);

    // The fourth argument sets the hits. Passing -1 leaves them to the type's own maximum, which
    // lets the following lines set just the stage.
    EXPECT_EQ(WorldObject(ObjectType::ROCK, 0, 0, 2).hitsLeft, 2);
    // Stages are clamped to 0..4, so 9 becomes 4 and -3 becomes 0.
    EXPECT_EQ(WorldObject(ObjectType::TREE, 0, 0, -1, 9).growthStage, 4);
    EXPECT_EQ(WorldObject(ObjectType::TREE, 0, 0, -1, -3).growthStage, 0);
    // The countdown starts with the length of the current stage: 3, 5 and 8 days for stages 0 to
    // 2.
    EXPECT_FLOAT_EQ(WorldObject(ObjectType::TREE, 0, 0, -1, 0).growthDaysLeft, 3.0f);
    EXPECT_FLOAT_EQ(WorldObject(ObjectType::TREE, 0, 0, -1, 1).growthDaysLeft, 5.0f);
    EXPECT_FLOAT_EQ(WorldObject(ObjectType::TREE, 0, 0, -1, 2).growthDaysLeft, 8.0f);
    EXPECT_EQ(WorldObject(ObjectType::SPRINKLER, 0, 0).buildingHealth, 120);
    // Fruit trees have their own countdown of 5, 7 and 5 days for stages 0 to 2. Stage 3 is ripe
    // and waits for the harvest, so nothing is left to count.
    EXPECT_EQ(WorldObject(ObjectType::FRUIT_TREE_PEAR, 0, 0, -1, 0).fruitDaysLeft, 5);
    EXPECT_EQ(WorldObject(ObjectType::FRUIT_TREE_PEAR, 0, 0, -1, 1).fruitDaysLeft, 7);
    EXPECT_EQ(WorldObject(ObjectType::FRUIT_TREE_PEAR, 0, 0, -1, 2).fruitDaysLeft, 5);
    EXPECT_EQ(WorldObject(ObjectType::FRUIT_TREE_PEAR, 0, 0, -1, 3).fruitDaysLeft, 0);
}

TEST(WorldObjectTest, VariantClearsTheSignBit) {
    for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {239, 239}, {-5, 2}, {-100, -100}, {INT_MAX, 3}}) {
        // Unsigned arithmetic wraps where signed would overflow, and the mask keeps the value
        // non-negative as an int. For (-5, 2) the sum is -121, which masks to 2147483527 and gives
        // variant 1; a signed remainder would have given -1, no usable variant index.
        unsigned v = (static_cast<unsigned>(x) * 31u + static_cast<unsigned>(y) * 17u) & 0x7fffffffu;
        WorldObject o(ObjectType::BUSH, x, y);
        EXPECT_EQ(o.variant, static_cast<int>(v % 3u)) << x << "," << y;
        EXPECT_GE(o.variant, 0);
    }
}

TEST(WorldObjectTest, CraftingStations) {
    struct Row {
        ObjectType t;
        CraftingStation s;
    };
    const Row stations[] = {
        {ObjectType::WORKBENCH, CraftingStation::WORKBENCH},  {ObjectType::FURNACE, CraftingStation::FURNACE},
        {ObjectType::TEXTILE_BENCH, CraftingStation::TEXTILE}, {ObjectType::BLACKSMITH, CraftingStation::BLACKSMITH},
        {ObjectType::CAMPFIRE, CraftingStation::CAMPFIRE},    {ObjectType::CARPENTER, CraftingStation::CARPENTER},
        {ObjectType::ROASTERY, CraftingStation::ROASTERY},
        {ObjectType::JEWELRY_BENCH, CraftingStation::JEWELRY_BENCH},
        {ObjectType::ALCHEMY_BENCH, CraftingStation::ALCHEMY_BENCH},
    };
    int withManager = 0;
    // Goes through every type number, so a newly added type is checked too and must either be in
    // the table or count as no station.
    for (int k = 0; k < game::kObjectTypeCount; ++k) {
        WorldObject o(static_cast<ObjectType>(k), 1, 1);
        // HAND is the answer for any type that is not a station.
        CraftingStation expected = CraftingStation::HAND;
        for (const Row& r : stations)
            if (r.t == o.type) expected = r.s;
        EXPECT_EQ(o.craftingStation(), expected) << k;
        EXPECT_EQ(o.isCraftingStation(), expected != CraftingStation::HAND) << k;
        // Stations own a craft manager and other types have none, so callers must test the pointer
        // before using it.
        EXPECT_EQ(o.craftManager != nullptr, expected != CraftingStation::HAND) << k;
        if (o.craftManager) {
            ++withManager;
            EXPECT_TRUE(o.craftManager->active.empty());
            EXPECT_TRUE(o.craftManager->pending.empty());
        }
    }
    // Matches the nine table rows. A station added to the game without a row here fails the
    // comparison above.
    EXPECT_EQ(withManager, 9);
    // A bench by name, yet not a crafting station in this sense, so it gets no manager.
    EXPECT_EQ(WorldObject(ObjectType::SOCKET_BENCH, 0, 0).craftManager, nullptr);
    EXPECT_EQ(WorldObject(ObjectType::CHEST, 0, 0).craftManager, nullptr);
}

TEST(WorldObjectTest, ConstructionTimes) {
    struct Row {
        ObjectType t;
        int days;
    };
    const Row rows[] = {{ObjectType::CHICKEN_COOP, 5}, {ObjectType::COW_BARN, 7}, {ObjectType::PIG_BARN, 6},
                        {ObjectType::SHEEP_PEN, 6},    {ObjectType::HOUSE, 2},    {ObjectType::BEE_HIVE, 3},
                        {ObjectType::HORSE_STABLE, 8}, {ObjectType::WELL, 0},     {ObjectType::WINDMILL, 0}};
    for (const Row& r : rows) {
        WorldObject o(r.t, 0, 0);
        EXPECT_EQ(o.constructionDaysLeft, r.days);
        // The counter is lowered by hand, as no day runs here. A house starts at 2 and is
        // unfinished at 2 and at 1, then finished at 0. Types with zero days skip the loop and are
        // finished from the start.
        for (int d = 0; d < r.days; ++d) {
            EXPECT_FALSE(o.isConstructed()) << game::objectTypeId(r.t) << " day " << d;
            --o.constructionDaysLeft;
        }
        EXPECT_TRUE(o.isConstructed()) << game::objectTypeId(r.t);
    }
    // Kinds without a construction time ignore the counter.
    WorldObject well(ObjectType::WELL, 0, 0);
    well.constructionDaysLeft = 3;
    EXPECT_TRUE(well.isConstructed());
}

TEST(WorldObjectTest, BuildingDamageAndRepair) {
    WorldObject sprinkler(ObjectType::SPRINKLER, 0, 0);
    sprinkler.buildingHealth = 30;
    // True is returned for the blow that brings the building down. 30 - 50 would be -20, but the
    // health stops at 0.
    EXPECT_TRUE(sprinkler.damageBuilding(50));
    EXPECT_EQ(sprinkler.buildingHealth, 0);
    // A building already at zero reports false, so a caller reacts to the breakdown just once.
    EXPECT_FALSE(sprinkler.damageBuilding(50));
    EXPECT_EQ(sprinkler.buildingHealth, 0);
    sprinkler.repairFully();
    EXPECT_EQ(sprinkler.buildingHealth, 120);
    EXPECT_FALSE(sprinkler.damageBuilding(20));
    EXPECT_EQ(sprinkler.buildingHealth, 100);
    // A negative amount heals: 100 + 500 is cut to the full 120.
    EXPECT_FALSE(sprinkler.damageBuilding(-500));  // never above full health
    EXPECT_EQ(sprinkler.buildingHealth, 120);

    WorldObject wall(ObjectType::WALL_IRON, 0, 0);
    // Iron walls take no damage at all, even from a blow of twice their health.
    EXPECT_FALSE(wall.damageBuilding(10000));
    EXPECT_EQ(wall.buildingHealth, 5000);

    WorldObject brick(ObjectType::WALL_BRICK, 0, 0);
    // A brick wall does take damage, and 1200 is enough to bring it down in one blow.
    EXPECT_TRUE(brick.damageBuilding(1200));

    WorldObject tree(ObjectType::TREE, 0, 0);
    // Trees are no buildings: damage and repair both leave the field alone, even when it was set
    // to a low value by hand.
    EXPECT_FALSE(tree.damageBuilding(10));
    EXPECT_EQ(tree.buildingHealth, INT_MAX);
    tree.buildingHealth = 5;
    tree.repairFully();
    EXPECT_EQ(tree.buildingHealth, 5);
}

TEST(WorldObjectTest, WindmillFigures) {
    WorldObject mill(ObjectType::WINDMILL, 0, 0);
    struct Row {
        int level;
        int capacity;
        float grind;
        float bonus;
    };
    // The rows follow from the level n: capacity is 50 + 2 * (n - 1), grinding takes 30 - 0.5 * (n
    // - 1) seconds, and the bonus gains 0.02 per five full levels above the first. At level 20
    // that is 88, 20.5 seconds, and 19 / 5 = 3 steps or 0.06.
    const Row rows[] = {{1, 50, 30.0f, 0.0f},   {5, 58, 28.0f, 0.0f},     {6, 60, 27.5f, 0.02f},
                        {11, 70, 25.0f, 0.04f}, {16, 80, 22.5f, 0.06f},   {20, 88, 20.5f, 0.06f}};
    for (const Row& r : rows) {
        mill.windmillLevel = r.level;
        EXPECT_EQ(mill.windmillCapacity(), r.capacity) << r.level;
        EXPECT_FLOAT_EQ(mill.windmillGrindSeconds(), r.grind) << r.level;
        EXPECT_FLOAT_EQ(mill.windmillBonusChance(), r.bonus) << r.level;
    }
    mill.windmillLevel = 60;
    // The formula alone would give 0.5 seconds at level 60; the time never drops below 12.
    EXPECT_FLOAT_EQ(mill.windmillGrindSeconds(), 12.0f);
    // Other types have no mill, and their capacity is 0 even though each object carries a windmill
    // level.
    EXPECT_EQ(WorldObject(ObjectType::WELL, 0, 0).windmillCapacity(), 0);
}

TEST(WorldObjectTest, MaxHealthAndMaturity) {
    struct Row {
        ObjectType t;
        int stage;
        int hits;
        bool mature;
    };
    // TREE and FIR_TREE depend on the stage: 5 hits while growing, 7 at stage 4, and mature from
    // stage 2 on. The other rows count as mature, a fruit tree even at stage 0, where its 999 hits
    // also set it apart from trees meant for felling.
    const Row rows[] = {
        {ObjectType::TREE, 0, 5, false},        {ObjectType::TREE, 2, 5, true},
        {ObjectType::TREE, 4, 7, true},         {ObjectType::FIR_TREE, 1, 5, false},
        {ObjectType::FIR_TREE, 4, 7, true},     {ObjectType::ROCK, 4, 3, true},
        {ObjectType::BUSH, 4, 3, true},         {ObjectType::COPPER_ROCK, 4, 4, true},
        {ObjectType::SILVER_ROCK, 4, 6, true},  {ObjectType::GOLD_ROCK, 4, 8, true},
        {ObjectType::FRUIT_TREE_PLUM, 0, 999, true}, {ObjectType::BIRCH_TREE, 4, 4, true},
        {ObjectType::OAK_TREE, 4, 7, true},     {ObjectType::MAPLE_TREE, 4, 5, true},
        {ObjectType::WEEPING_WILLOW, 4, 5, true}, {ObjectType::WORKBENCH, 4, 1, true},
        {ObjectType::WILD_WHEAT, 4, 1, true},
    };
    for (const Row& r : rows) {
        WorldObject o(r.t, 0, 0, -1, r.stage);
        EXPECT_EQ(o.maxHealth(), r.hits) << game::objectTypeId(r.t) << " " << r.stage;
        EXPECT_EQ(o.isMature(), r.mature) << game::objectTypeId(r.t) << " " << r.stage;
    }
    // The other trees start at their full hit count.
    for (ObjectType t : {ObjectType::BIRCH_TREE, ObjectType::OAK_TREE, ObjectType::MAPLE_TREE,
                         ObjectType::WEEPING_WILLOW}) {
        WorldObject o(t, 0, 0);
        EXPECT_EQ(o.hitsLeft, o.maxHealth());
    }
}

TEST(WorldObjectTest, SaplingGrowsUpInThirtyOneDays) {
    for (ObjectType t : {ObjectType::TREE, ObjectType::FIR_TREE}) {
        WorldObject tree(t, 2, 2, -1, 0);
        int days = 0;
        // The limit of 100 ends the loop if a tree stops growing, so a fault shows as a wrong day
        // count and not as a hang.
        while (tree.growthStage < 4 && days < 100) {
            tree.advanceGrowth();
            ++days;
        }
        EXPECT_EQ(days, 31);
        EXPECT_EQ(tree.hitsLeft, 7);
        EXPECT_FLOAT_EQ(tree.growthDaysLeft, 15.0f);
        // A further day at the last stage must change nothing, neither the stage nor the
        // countdown.
        tree.advanceGrowth();
        EXPECT_EQ(tree.growthStage, 4);
        EXPECT_FLOAT_EQ(tree.growthDaysLeft, 15.0f);
    }
    // Starts with 3 hits left and one day to go. Reaching stage 4 sets the hits to the full 7, so
    // earlier chopping is forgotten.
    WorldObject almost(ObjectType::TREE, 0, 0, 3, 3);
    almost.growthDaysLeft = 1.0f;
    almost.advanceGrowth();
    EXPECT_EQ(almost.growthStage, 4);
    EXPECT_EQ(almost.hitsLeft, 7);

    WorldObject stage1(ObjectType::TREE, 0, 0, -1, 0);
    for (int i = 0; i < 3; ++i) stage1.advanceGrowth();
    EXPECT_EQ(stage1.growthStage, 1);
    EXPECT_FLOAT_EQ(stage1.growthDaysLeft, 5.0f);
    EXPECT_EQ(stage1.hitsLeft, 5);  // only the last stage resets the hits

    // A birch ignores the growth step: after 40 days it still has the stage it was built with.
    WorldObject birch(ObjectType::BIRCH_TREE, 0, 0, -1, 0);
    for (int i = 0; i < 40; ++i) birch.advanceGrowth();
    EXPECT_EQ(birch.growthStage, 0);
}

TEST(WorldObjectTest, FruitTreeCycle) {
    WorldObject dry(ObjectType::FRUIT_TREE_APPLE, 0, 0, -1, 1);
    // Without water a young tree stands still: the countdown stays at 7 and only the dry days add
    // up.
    for (int d = 1; d <= 10; ++d) {
        dry.advanceFruitTreeDay();
        EXPECT_EQ(dry.fruitDryDays, d);
    }
    EXPECT_EQ(dry.growthStage, 1);
    EXPECT_EQ(dry.fruitDaysLeft, 7);

    WorldObject tree(ObjectType::FRUIT_TREE_CHERRY, 0, 0, -1, 0);
    // Starts with dry days on record to show that watering resets them to 0.
    tree.fruitDryDays = 3;
    for (int d = 0; d < 5; ++d) {
        EXPECT_EQ(tree.growthStage, 0);
        // Set again each day because the daily step clears the flag; one watering lasts for a
        // single day.
        tree.fruitWatered = true;
        tree.advanceFruitTreeDay();
        EXPECT_FALSE(tree.fruitWatered);
    }
    EXPECT_EQ(tree.fruitDryDays, 0);
    EXPECT_EQ(tree.growthStage, 1);
    EXPECT_EQ(tree.fruitDaysLeft, 7);
    for (int d = 0; d < 7; ++d) {
        tree.fruitWatered = true;
        tree.advanceFruitTreeDay();
    }
    EXPECT_EQ(tree.growthStage, 2);
    EXPECT_EQ(tree.fruitDaysLeft, 5);
    // At stage 2 there is nothing to pick yet, and the call leaves the tree as it was.
    EXPECT_EQ(tree.harvestFruit(), game::kNoItem);
    for (int d = 0; d < 4; ++d) tree.advanceFruitTreeDay();  // no water needed now
    EXPECT_EQ(tree.growthStage, 2);
    tree.advanceFruitTreeDay();
    EXPECT_EQ(tree.growthStage, 3);
    // Ripe fruit stays on the tree until it is harvested, however many days pass.
    tree.advanceFruitTreeDay();
    EXPECT_EQ(tree.growthStage, 3);

    EXPECT_EQ(tree.harvestFruit(), ItemType::CHERRY);
    // Picking sends the tree back to stage 2, not to the start, so it bears again after 5 days and
    // needs no water for them.
    EXPECT_EQ(tree.growthStage, 2);
    EXPECT_EQ(tree.fruitDaysLeft, 5);
    EXPECT_EQ(tree.harvestFruit(), game::kNoItem);
    for (int d = 0; d < 5; ++d) tree.advanceFruitTreeDay();
    EXPECT_EQ(tree.growthStage, 3);

    struct Fruit {
        ObjectType t;
        ItemType item;
    };
    for (Fruit f : {Fruit{ObjectType::FRUIT_TREE_APPLE, ItemType::APPLE}, Fruit{ObjectType::FRUIT_TREE_PEAR, ItemType::PEAR},
                    Fruit{ObjectType::FRUIT_TREE_PLUM, ItemType::PLUM}}) {
        WorldObject ripe(f.t, 0, 0, -1, 3);
        EXPECT_EQ(ripe.harvestFruit(), f.item);
    }
    // Stage 3 would mean ripe on a fruit tree. On a bush neither harvesting nor the fruit day does
    // anything, so the type is checked before the stage.
    WorldObject bush(ObjectType::BUSH, 0, 0, -1, 3);
    EXPECT_EQ(bush.harvestFruit(), game::kNoItem);
    EXPECT_EQ(bush.growthStage, 3);
    bush.advanceFruitTreeDay();
    EXPECT_EQ(bush.fruitDryDays, 0);
}

TEST(WorldObjectTest, FallReportsTheEndOnce) {
    WorldObject tree(ObjectType::TREE, 0, 0);
    tree.triggerFall(-1.0f);
    EXPECT_TRUE(tree.falling);
    EXPECT_EQ(tree.fallDir, -1.0f);
    int frames = 0;
    bool done = false;
    // update() returns true in the frame in which the fall ends. The frame limit keeps a tree that
    // never lands from looping forever.
    while (!done && frames < 100) {
        done = tree.update(0.1f);
        ++frames;
        if (!done) {
            EXPECT_LT(tree.fallProgress, 1.0f);
        }
    }
    EXPECT_EQ(frames, 6);  // 0.18 per frame passes 1 on the sixth
    // Six frames add up to 1.08, which is cut to exactly 1.
    EXPECT_EQ(tree.fallProgress, 1.0f);

    WorldObject standing(ObjectType::TREE, 0, 0);
    // A standing tree never reports the end of a fall, no matter how long the frame is.
    EXPECT_FALSE(standing.update(5.0f));
    standing.triggerWobble(-1.0f);
    EXPECT_FLOAT_EQ(standing.wobbleTimer, 0.55f);
    EXPECT_EQ(standing.wobbleDir, -1.0f);
    // A wobble runs on its own timer and has no end to report: the result stays false while 0.55
    // drops to 0.25.
    EXPECT_FALSE(standing.update(0.3f));
    EXPECT_FLOAT_EQ(standing.wobbleTimer, 0.25f);
    standing.update(1.0f);
    // The long frame would take the timer to -0.75; it stops at zero.
    EXPECT_EQ(standing.wobbleTimer, 0.0f);
}

TEST(WorldObjectTest, WallSpan) {
    struct Row {
        ObjectType type;
        int dir;
        float start, end;
    };
    // The span is the part of the tile's width the wall fills: direction 0 the whole, 2 the left
    // half, 3 the right half, and any other value the middle half. The odd directions -1, 4 and
    // INT_MAX show that unknown values fall into that last group and are not used as an index.
    Row const kRows[] = {
        {ObjectType::WALL_BRICK, 0, 0.0f, 1.0f},        {ObjectType::WALL_BRICK, 2, 0.0f, 0.5f},
        {ObjectType::WALL_IRON, 3, 0.5f, 1.0f},         {ObjectType::WALL_IRON, 1, 0.25f, 0.75f},
        {ObjectType::WALL_GATE, 0, 0.0f, 1.0f},         {ObjectType::WALL_GATE, 2, 0.0f, 0.5f},
        {ObjectType::WALL_GATE, 3, 0.5f, 1.0f},         {ObjectType::WALL_GATE, 1, 0.25f, 0.75f},
        {ObjectType::WALL_BRICK, 4, 0.25f, 0.75f},      {ObjectType::WALL_BRICK, -1, 0.25f, 0.75f},
        {ObjectType::WALL_BRICK, INT_MAX, 0.25f, 0.75f},
    };
    for (Row const& r : kRows) {
        WorldObject o(r.type, 0, 0);
        o.fenceDir = r.dir;
        // Starting at -1, which no span contains, shows that both outputs really are written. The
        // expected fractions are exact in binary, so plain equality is enough.
        float a = -1.0f, b = -1.0f;
        o.wallSpanX(&a, &b);
        EXPECT_EQ(a, r.start) << static_cast<int>(r.type) << " " << r.dir;
        EXPECT_EQ(b, r.end) << static_cast<int>(r.type) << " " << r.dir;
    }
    for (ObjectType corner : {ObjectType::WALL_IRON_CORNER, ObjectType::WALL_BRICK_CORNER}) {
        // A corner fills the full width and ignores its direction, even one out of range.
        for (int dir : {-1, 0, 1, 2, 3, 4, 7}) {
            WorldObject o(corner, 0, 0);
            o.fenceDir = dir;
            float a = -1.0f, b = -1.0f;
            o.wallSpanX(&a, &b);
            EXPECT_EQ(a, 0.0f) << dir;
            EXPECT_EQ(b, 1.0f) << dir;
        }
    }
}

TEST(WorldObjectTest, AnimClockWraps) {
    WorldObject o(ObjectType::TORCH, 0, 0);
    o.update(60.0f);
    o.update(50.0f);
    // 110 seconds in all come back as 10. The clock is kept small because a float loses precision
    // as it grows.
    EXPECT_NEAR(o.animClock, 10.0f, 1e-4);
}

TEST(WorldObjectTest, PenAnimalsWalkOnlyWithTroughsWhenBuilt) {
    auto snapshot = [](const game::BarnCow& c) { return std::tuple(c.penX, c.penY, c.stateTimer, c.moveState); };

    WorldObject noTroughs(ObjectType::COW_BARN, 0, 0);
    // A new barn still has 7 days to build. Setting zero makes it finished, so the missing troughs
    // are the sole reason the cows stand still.
    noTroughs.constructionDaysLeft = 0;
    noTroughs.cows.resize(2);
    auto before = snapshot(noTroughs.cows[0]);
    noTroughs.update(0.5f);
    EXPECT_EQ(snapshot(noTroughs.cows[0]), before);

    WorldObject building(ObjectType::COW_BARN, 0, 0);
    // The other way round: the troughs are there, but the construction days are left untouched.
    building.pen.troughs = true;
    building.cows.resize(1);
    before = snapshot(building.cows[0]);
    building.update(0.5f);
    EXPECT_EQ(snapshot(building.cows[0]), before);

    WorldObject barn(ObjectType::COW_BARN, 0, 0);
    barn.pen.troughs = true;
    barn.constructionDaysLeft = 0;
    barn.cows.resize(1);
    game::BarnCow& cow = barn.cows[0];
    // State 0 is wandering. Ten seconds on the timer rule out a new random choice during the step,
    // which makes the movement exact.
    cow.moveState = 0;
    cow.stateTimer = 10.0f;
    cow.dirX = 1.0f;
    cow.dirY = 0.0f;
    cow.penX = 0.5f;
    cow.penY = 0.5f;
    barn.update(1.0f);
    EXPECT_FLOAT_EQ(cow.penX, 0.59f);  // speed 0.09 pen widths per second
    EXPECT_FLOAT_EQ(cow.stateTimer, 9.0f);

    // Coop hens never walk.
    WorldObject coop(ObjectType::CHICKEN_COOP, 0, 0);
    coop.constructionDaysLeft = 0;
    coop.chickens.resize(1);
    // The position is read back instead of assumed, since the test does not set where a hen
    // starts.
    float x = coop.chickens[0].penX;
    coop.update(1.0f);
    EXPECT_EQ(coop.chickens[0].penX, x);
}

TEST(WorldObjectTest, PenMovementRules) {
    WorldObject stable(ObjectType::HORSE_STABLE, 0, 0);
    game::StableHorse h;
    // The movement code works on base class pointers, so horses and cows share it. The list does
    // not own the animals.
    std::vector<game::PenAnimal*> list{&h};

    // Wandering into the x limit clamps and turns round.
    h.moveState = 0;
    h.stateTimer = 5.0f;
    h.penX = 0.84f;
    h.penY = 0.5f;
    h.dirX = 1.0f;
    h.dirY = -1.0f;
    // The arguments after the list are the speed, then the limits in x and in y. In x, 0.84 + 0.12
    // passes 0.85, so the horse is put on the limit and its heading reversed. In y, 0.5 - 0.12 =
    // 0.38 is inside, so that heading stays.
    stable.updatePenAnimals(1.0f, list, 0.12f, 0.15f, 0.85f, 0.3f, 0.55f);
    EXPECT_FLOAT_EQ(h.penX, 0.85f);
    EXPECT_EQ(h.dirX, -1.0f);
    EXPECT_FLOAT_EQ(h.penY, 0.38f);
    EXPECT_EQ(h.dirY, -1.0f);

    // The choice draws w, then the target, then the timer.
    for (uint32_t seed = 1; seed < 40; ++seed) {
        h.moveState = 0;
        // Shorter than the frame of 0.02, so the timer runs out and a new choice is made in this
        // very call.
        h.stateTimer = 0.01f;
        h.penX = 0.5f;
        h.penY = 0.5f;
        h.dirX = h.dirY = 0.0f;
        // Seeds the shared generator and the reference alike. The expected numbers hold only while
        // the game draws in the same order and number as the lines below, so an added draw breaks
        // this test.
        core::rng().engine().seed(seed);
        std::mt19937 ref(seed);
        // Keeps the upper 24 bits and scales them by 2 to the power of -24. A float holds 24 bits
        // exactly, so the result is never rounded up to 1.
        auto u = [&] { return static_cast<float>(static_cast<uint32_t>(ref()) >> 8) * 0x1p-24f; };
        stable.updatePenAnimals(0.02f, list, 0.12f, 0.15f, 0.85f, 0.3f, 0.55f);
        float w = u();
        // The first number picks the plan: below 0.3 a walk to the first trough, below 0.55 to the
        // second, otherwise wandering on. State 3 is the walk itself, and targetState tells which
        // state follows on arrival.
        if (w < 0.3f) {
            EXPECT_EQ(h.moveState, 3);
            EXPECT_EQ(h.targetState, 1);
            // The second number spreads the goal by up to 0.05 to either side, so x lies between
            // 0.75 and 0.85.
            EXPECT_FLOAT_EQ(h.targetX, 0.8f + 0.1f * (u() - 0.5f));
            EXPECT_FLOAT_EQ(h.targetY, 0.84f);
            EXPECT_FLOAT_EQ(h.stateTimer, 3.0f + 6.0f * u());
        } else if (w < 0.55f) {
            EXPECT_EQ(h.moveState, 3);
            EXPECT_EQ(h.targetState, 2);
            EXPECT_FLOAT_EQ(h.targetX, 0.18f + 0.1f * (u() - 0.5f));
            EXPECT_FLOAT_EQ(h.stateTimer, 2.0f + 4.0f * u());
        } else {
            EXPECT_EQ(h.moveState, 0);
            // Wandering turns the second number into an angle over the full circle, so the new
            // heading has length 1.
            float theta = 2.0f * 3.14159265f * u();
            EXPECT_NEAR(h.dirX, std::cos(theta), 1e-5);
            EXPECT_NEAR(h.dirY, std::sin(theta), 1e-5);
            EXPECT_FLOAT_EQ(h.stateTimer, 2.0f + 3.0f * u());
        }
    }

    // Walking to a trough: moves toward it, faces it, and arrives.
    h.moveState = 3;
    h.targetState = 1;
    h.targetX = 0.8f;
    h.targetY = 0.84f;
    h.penX = 0.4f;
    h.penY = 0.84f;
    h.facingRight = false;
    h.stateTimer = 10.0f;  // set when the walk began; it keeps running
    stable.updatePenAnimals(1.0f, list, 0.12f, 0.15f, 0.85f, 0.3f, 0.55f);
    // Walking to a trough covers 0.14 in this second, more than the wandering speed of 0.12 that
    // was passed in.
    EXPECT_FLOAT_EQ(h.penX, 0.54f);
    EXPECT_TRUE(h.facingRight);
    // On this walk the heading holds the remaining way before the step, 0.8 - 0.4, and is not
    // scaled to length 1.
    EXPECT_FLOAT_EQ(h.dirX, 0.4f);
    // From 0.54 the horse arrives on the third of these steps and stands for the rest. Five
    // seconds have gone from the timer by then, so it is still at the trough.
    for (int i = 0; i < 4; ++i) stable.updatePenAnimals(1.0f, list, 0.12f, 0.15f, 0.85f, 0.3f, 0.55f);
    EXPECT_EQ(h.moveState, 1);
    EXPECT_FLOAT_EQ(h.penX, 0.8f);

    // At the trough until the timer runs out, then back to wandering.
    h.stateTimer = 0.5f;
    stable.updatePenAnimals(0.4f, list, 0.12f, 0.15f, 0.85f, 0.3f, 0.55f);
    EXPECT_EQ(h.moveState, 1);
    stable.updatePenAnimals(0.2f, list, 0.12f, 0.15f, 0.85f, 0.3f, 0.55f);
    EXPECT_EQ(h.moveState, 0);
    // The trough lies at y = 0.84, outside the wandering limits of 0.3 to 0.55, so leaving it puts
    // the horse back within them.
    EXPECT_FLOAT_EQ(h.penY, 0.41f);
    EXPECT_GE(h.stateTimer, 2.0f);
    EXPECT_LT(h.stateTimer, 6.0f);
}

// The figure turns with its heading after the step, except at a trough or
// for a heading that is nearly straight up or down.
TEST(WorldObjectTest, PenAnimalsFaceTheirHeading) {
    struct Case {
        int moveState;
        float dirX;
        bool facingBefore;
        bool facingAfter;
    };
    // The heading has to exceed 0.1 to either side before the figure turns: exactly 0.1 keeps the
    // old facing, 0.11 turns it. In states 1 and 2, at a trough, even 0.9 has no effect.
    Case const kCases[] = {
        {0, 0.5f, false, true},    {0, -0.5f, true, false},  {0, 0.1f, false, false},  {0, -0.1f, true, true},
        {0, 0.11f, false, true},   {0, -0.05f, true, true},  {1, 0.9f, false, false},  {1, -0.9f, true, true},
        {2, -0.9f, true, true},    {2, 0.9f, false, false},
    };
    WorldObject barn(ObjectType::COW_BARN, 0, 0);
    for (Case const& c : kCases) {
        game::BarnCow cow;
        cow.moveState = c.moveState;
        cow.stateTimer = 10.0f;  // no new choice this frame
        cow.penX = 0.5f;
        cow.penY = 0.4f;
        cow.dirX = c.dirX;
        cow.dirY = 0.0f;
        cow.facingRight = c.facingBefore;
        barn.updatePenAnimals(0.1f, {&cow}, 0.09f, 0.2f, 0.8f, 0.35f, 0.6f);
        EXPECT_EQ(cow.facingRight, c.facingAfter) << "state " << c.moveState << ", dirX " << c.dirX;
    }

    // Turned at the fence: the reversed heading turns the figure the same
    // frame.
    game::BarnCow cow;
    cow.moveState = 0;
    cow.stateTimer = 10.0f;
    cow.penX = 0.79f;
    cow.penY = 0.4f;
    cow.dirX = 1.0f;
    cow.dirY = 0.0f;
    cow.facingRight = true;
    // 0.79 + 0.5 * 0.09 = 0.835 passes the limit of 0.8. The heading is reversed first and the
    // facing taken from it afterwards; in the other order the cow would walk backwards for a
    // frame.
    barn.updatePenAnimals(0.5f, {&cow}, 0.09f, 0.2f, 0.8f, 0.35f, 0.6f);
    EXPECT_EQ(cow.dirX, -1.0f);
    EXPECT_FALSE(cow.facingRight);
}

TEST(WorldObjectLooksTest, CrownAngleFollowsHitThenWind) {
    WorldObject tree(ObjectType::TREE, 3, 5);
    tree.animClock = 1.25f;
    // There is a threshold: wind of 0.01 gives exactly zero, while 0.02 further down already moves
    // the crown.
    EXPECT_EQ(tree.crownAngle(0.01f, 1.0f), 0.0f) << "a breath of wind moves nothing";
    EXPECT_EQ(tree.crownAngle(0.0f, -1.0f), 0.0f);
    // The phase comes from the cell, 1.7 * 3 + 2.3 * 5 = 16.6, so trees on different cells do not
    // sway in step; the clock then moves it on.
    const float flutter = std::sin(0.7f * (1.7f * 3.0f + 2.3f * 5.0f) + 6.1f * 1.25f);
    // Two parts: a steady lean of wind times direction times 22, here -11, and a flutter of at
    // most 0.5 * 2.2 = 1.1 around it.
    EXPECT_NEAR(tree.crownAngle(0.5f, -1.0f), -0.5f * 22.0f + 0.5f * 2.2f * flutter, 1e-4f);
    EXPECT_NEAR(tree.crownAngle(0.02f, 0.5f), 0.5f * 0.02f * 22.0f + 0.02f * 2.2f * flutter, 1e-5f);

    // A hit shakes the crown whatever the wind, fading over 0.55 s.
    tree.triggerWobble(-1.0f);
    // Right after the hit the timer is at its full 0.55, so the fading factor is 1 and drops out.
    EXPECT_NEAR(tree.crownAngle(0.0f, 1.0f), std::sin(22.0f * 0.55f) * 16.0f * -1.0f, 1e-4f);
    tree.wobbleTimer = 0.2f;
    // With 0.2 of 0.55 seconds left the swing is down to about 36 percent. The strong wind of 0.9
    // adds nothing while the shake lasts.
    EXPECT_NEAR(tree.crownAngle(0.9f, 1.0f), std::sin(22.0f * 0.2f) * 16.0f * -1.0f * (0.2f / 0.55f), 1e-4f);
    tree.update(0.3f);  // the shake is over: the wind rules again
    EXPECT_EQ(tree.wobbleTimer, 0.0f);
    EXPECT_EQ(tree.crownAngle(0.01f, 1.0f), 0.0f);
}

TEST(WorldObjectLooksTest, WiltingBetweenStartAndSpan) {
    WorldObject flower(ObjectType::FLOWER_BLUE, 1, 1);
    const struct {
        int age;
        float frac;
    } kCases[] = {{0, 0.0f}, {12, 0.0f}, {13, 0.125f}, {16, 0.5f}, {20, 1.0f}, {45, 1.0f}, {-3, 0.0f}};
    // The fraction is (age - start) / span, held between 0 and 1: with start 12 and span 8, age 13
    // gives 1 / 8 = 0.125 and age 16 gives 0.5. Younger flowers, even with a negative age, stay at
    // 0 and older ones at 1.
    for (const auto& c : kCases) {
        flower.ageDays = c.age;
        EXPECT_FLOAT_EQ(flower.wiltFrac(12, 8), c.frac) << c.age;
    }
    flower.ageDays = 13;
    // Past the start with a span of zero the result is fully wilted, with no division by zero.
    EXPECT_FLOAT_EQ(flower.wiltFrac(12, 0), 1.0f) << "no span wilts at once";
}

TEST(WorldObjectLooksTest, OutOfOrderOnlyForBrokenDamageableBuildings) {
    WorldObject house(ObjectType::HOUSE, 0, 0);
    EXPECT_FALSE(house.outOfOrder());
    // Zero health is what puts a building out of order; a house at full health is not.
    house.buildingHealth = 0;
    EXPECT_TRUE(house.outOfOrder());
    WorldObject rock(ObjectType::ROCK, 0, 0);
    // The same zero on a rock means nothing, as the type decides first whether the field counts.
    rock.buildingHealth = 0;
    EXPECT_FALSE(rock.outOfOrder()) << "not a building";
}

}  // namespace
