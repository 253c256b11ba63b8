/*
 * Pins the object types' numbers, their text ids and the rules that hang on them: families,
 * building health, hit counts and coil values. The expected values are written out by hand, often
 * as number ranges, so moving an enumerator makes the checks fail even where the names still
 * compile. Valid numbers run from 0 to 85, and most loops step past both ends to see that foreign
 * values get the neutral answer. The tests share no state and can run in any order.
 */
#include "game/kinds/object_type.h"

#include <climits>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {

using game::ObjectType;

// Also makes values that no enumerator has, which the range tests below need.
ObjectType ot(int v) { return static_cast<ObjectType>(v); }

TEST(ObjectTypeTest, IdsRoundTripAndAreUnique) {
    std::set<std::string> seen;
    for (int i = 0; i < game::kObjectTypeCount; ++i) {
        const char* id = game::objectTypeId(ot(i));
        // insert() reports false in second when the id was already there, which catches two types
        // sharing one text.
        EXPECT_TRUE(seen.insert(id).second) << id;
        EXPECT_EQ(game::objectTypeFromId(id), ot(i)) << id;
    }
    EXPECT_STREQ(game::objectTypeId(ObjectType::TREE), "TREE");
    EXPECT_STREQ(game::objectTypeId(ObjectType::TELEPORTER), "TELEPORTER");
    EXPECT_STREQ(game::objectTypeId(ObjectType::LANTERN_GOLD), "LANTERN_GOLD");
    // Fixed numbers near the end of the enum: an enumerator inserted before them would shift both.
    EXPECT_EQ(game::toInt(ObjectType::LANTERN_GOLD), 85);
    EXPECT_EQ(game::toInt(ObjectType::WINDMILL), 81);
}

TEST(ObjectTypeTest, UnknownValuesAndTexts) {
    // 86 is the first number after LANTERN_GOLD, so it must already read as no type.
    for (int v : {-1, -1000, 86, 87, INT_MAX, INT_MIN}) EXPECT_STREQ(game::objectTypeId(ot(v)), "NONE") << v;
    // The lookup wants the exact text: other case, a blank at either end or an extra letter finds
    // nothing.
    for (const char* text : {"NONE", "", "tree", "TREE ", " TREE", "TREES"})
        EXPECT_EQ(game::objectTypeFromId(text), game::kNoObjectType) << text;
    EXPECT_EQ(game::objectTypeFromId(nullptr), game::kNoObjectType);
}

TEST(ObjectTypeTest, FamilyPredicates) {
    // Two numbers below the first type and three above the last are asked as well, and must belong
    // to no family.
    for (int v = -2; v <= 88; ++v) {
        ObjectType t = ot(v);
        EXPECT_EQ(game::isFruitTree(t), v >= 45 && v <= 48) << v;
        EXPECT_EQ(game::isSprinkler(t), v >= 51 && v <= 55) << v;
        EXPECT_EQ(game::isWallPart(t), v >= 59 && v <= 63) << v;
        EXPECT_EQ(game::buildingIndestructible(t), v == 59 || v == 60) << v;
    }
    EXPECT_FALSE(game::isWallPart(ObjectType::FENCE));
    EXPECT_FALSE(game::isWallPart(ObjectType::GATE));
}

TEST(ObjectTypeTest, DamageableBuildingsAndTheirHealth) {
    std::set<int> damageable;
    // Both ends of a range belong to it, so {3, 6} adds 3, 4, 5 and 6. The first entry spells out
    // std::pair because the type of the list is deduced from it.
    for (auto [lo, hi] : {std::pair{3, 6}, {26, 34}, {39, 42}, {49, 67}, {70, 72}, {80, 81}})
        for (int v = lo; v <= hi; ++v) damageable.insert(v);
    for (int v = -1; v <= 86; ++v) EXPECT_EQ(game::isDamageableBuilding(ot(v)), damageable.count(v) == 1) << v;

    struct Row {
        ObjectType t;
        int health;
    };
    // INT_MAX stands for a type without building health, and numbers outside the enum get it too.
    const Row rows[] = {
        {ObjectType::SPRINKLER, 120},   {ObjectType::GOLD_SPRINKLER, 120}, {ObjectType::FENCE, 100},
        {ObjectType::FENCE_CORNER, 100}, {ObjectType::GATE, 100},          {ObjectType::WALL_IRON, 5000},
        {ObjectType::WALL_IRON_CORNER, 5000}, {ObjectType::WALL_BRICK, 1200},
        {ObjectType::WALL_BRICK_CORNER, 1200}, {ObjectType::WALL_GATE, 800}, {ObjectType::TESLA_COIL, 300},
        {ObjectType::TESLA_COIL_2, 450}, {ObjectType::TESLA_COIL_3, 650},  {ObjectType::HUT, 200},
        {ObjectType::WINDMILL, 200},    {ObjectType::HOUSE, 200},          {ObjectType::ARCADE, 200},
        {ObjectType::TRAP, INT_MAX},    {ObjectType::TELEPORTER, INT_MAX}, {ObjectType::JOB_BOARD, INT_MAX},
        {ObjectType::TORCH, INT_MAX},   {ObjectType::SHOP_NPC, INT_MAX},   {ObjectType::MINE_ENTRANCE, INT_MAX},
        {ot(-1), INT_MAX},              {ot(86), INT_MAX},
    };
    for (const Row& r : rows) EXPECT_EQ(game::buildingMaxHealth(r.t), r.health) << game::toInt(r.t);
}

TEST(ObjectTypeTest, DefaultHitCounts) {
    struct Row {
        ObjectType t;
        int hits;
    };
    // These are the hits for gathering, apart from building health: the windmill has 999 here but
    // 200 above. Types without a count of their own, and foreign numbers, give INT_MAX.
    const Row rows[] = {
        {ObjectType::TREE, 5},         {ObjectType::FIR_TREE, 5},       {ObjectType::MAPLE_TREE, 5},
        {ObjectType::WEEPING_WILLOW, 5}, {ObjectType::ROCK, 3},         {ObjectType::BUSH, 3},
        {ObjectType::BIRCH_TREE, 4},   {ObjectType::OAK_TREE, 7},       {ObjectType::COPPER_ROCK, 4},
        {ObjectType::SILVER_ROCK, 6},  {ObjectType::GOLD_ROCK, 8},      {ObjectType::WILD_WHEAT, 1},
        {ObjectType::WILD_POTATO, 1},  {ObjectType::MUSHROOM_BOLETE, 1}, {ObjectType::FLOWER_WHITE, 1},
        {ObjectType::CHICKEN_COOP, 999}, {ObjectType::COW_BARN, 999},   {ObjectType::SHEEP_PEN, 999},
        {ObjectType::HOUSE, 999},      {ObjectType::BEE_HIVE, 999},     {ObjectType::HORSE_STABLE, 999},
        {ObjectType::WINDMILL, 999},   {ObjectType::FISH_TRAP_SALMON, 20}, {ObjectType::FISH_TRAP_CRAB, 20},
        {ObjectType::PIG_BARN, INT_MAX}, {ObjectType::WORKBENCH, INT_MAX}, {ObjectType::STUMP, INT_MAX},
        {ObjectType::TORCH, INT_MAX},  {ObjectType::LANTERN_GOLD, INT_MAX}, {ot(-1), INT_MAX},
        {ot(86), INT_MAX},
    };
    for (const Row& r : rows) EXPECT_EQ(game::objectMaxHealth(r.t), r.hits) << game::toInt(r.t);
}

TEST(ObjectTypeTest, TeslaSpecs) {
    auto check = [](ObjectType t, float range, float interval, int damage) {
        game::TeslaSpec s = game::teslaSpec(t);
        EXPECT_FLOAT_EQ(s.rangeTiles, range);
        EXPECT_FLOAT_EQ(s.interval, interval);
        EXPECT_EQ(s.damage, damage);
    };
    check(ObjectType::TESLA_COIL, 3.0f, 1.2f, 18);
    check(ObjectType::TESLA_COIL_2, 4.0f, 0.8f, 30);
    check(ObjectType::TESLA_COIL_3, 5.0f, 0.5f, 46);
    // Anything that is not a coil gets zeros throughout, a foreign number included.
    check(ObjectType::TORCH, 0, 0, 0);
    check(ot(-1), 0, 0, 0);
}

}  // namespace
