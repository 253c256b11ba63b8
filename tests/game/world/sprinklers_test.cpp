/*
 * Checks which tiles count as watered, and how a world object's looks follow its state. A
 * sprinkler waters a diamond of tiles by Manhattan distance, provided a well stands within ten
 * steps of it. The world caches the sprinkled tiles: adding an object marks the set stale and the
 * next isSprinkled call rebuilds it. The looks tests need no world; they set a WorldObject's
 * fields and compare its answers with formulas written out in place.
 */
#include <memory>

#include <gtest/gtest.h>

#include "game/world/world.h"

namespace {

using game::ObjectType;
using game::World;
using game::WorldObject;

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
    for (const Case& c : kCases) EXPECT_EQ(world.sprinklerRadius(c.type), c.radius) << static_cast<int>(c.type);
}

// Counts the sprinkled tiles in a box round (cx, cy), beyond the map too.
int sprinkledAround(const World& world, int cx, int cy, int r) {
    // Pass an r larger than the radius under test: with r = 6 round a radius-3 sprinkler, 169
    // tiles are asked, and the spare rim shows that nothing spills over.
    int n = 0;
    for (int x = cx - r; x <= cx + r; ++x)
        for (int y = cy - r; y <= cy + r; ++y) n += world.isSprinkled(x, y) ? 1 : 0;
    return n;
}

TEST(SprinklerTest, OnlySprinklersNearAWellWater) {
    World world(30, 30, 16, World::BareGround{});
    world.addObject(std::make_unique<WorldObject>(ObjectType::SILVER_SPRINKLER, 10, 10));
    EXPECT_EQ(sprinkledAround(world, 10, 10, 6), 0) << "no well anywhere";
    EXPECT_TRUE(world.cacheState().sprinklers);

    // Manhattan 11 away: still too far. Adding it marks the set stale.
    world.addObject(std::make_unique<WorldObject>(ObjectType::WELL, 16, 15));
    EXPECT_FALSE(world.cacheState().sprinklers);
    EXPECT_EQ(sprinkledAround(world, 10, 10, 6), 0);

    world.addObject(std::make_unique<WorldObject>(ObjectType::WELL, 15, 15));  // Manhattan 10
    // A diamond of radius r has 2r² + 2r + 1 tiles, 25 for r = 3. The probes below test its edge:
    // (11, 8) is 1 + 2 = 3 away and wet, (12, 8) is 4 away and dry.
    EXPECT_EQ(sprinkledAround(world, 10, 10, 6), 2 * 3 * 3 + 2 * 3 + 1);
    EXPECT_TRUE(world.isSprinkled(10, 10));
    EXPECT_TRUE(world.isSprinkled(13, 10));
    EXPECT_TRUE(world.isSprinkled(11, 8));
    EXPECT_FALSE(world.isSprinkled(12, 8));
    EXPECT_FALSE(world.isSprinkled(14, 10));
}

TEST(SprinklerTest, WellInReachIsManhattanTen) {
    World world(40, 40, 16, World::BareGround{});
    EXPECT_FALSE(world.wellInReach(0, 0)) << "no well anywhere";
    world.addObject(std::make_unique<WorldObject>(ObjectType::WELL, 20, 20));
    struct Case {
        int x, y;
        bool inReach;
    };
    // The cases lie on both sides of the limit: (25, 25) is 5 + 5 = 10 from the well, (26, 25) is
    // 11.
    const Case kCases[] = {
        {30, 20, true}, {31, 20, false}, {20, 10, true}, {20, 9, false},
        {25, 25, true}, {26, 25, false}, {14, 16, true}, {20, 20, true},
    };
    for (const Case& c : kCases) EXPECT_EQ(world.wellInReach(c.x, c.y), c.inReach) << c.x << "," << c.y;
    world.addObject(std::make_unique<WorldObject>(ObjectType::SPRINKLER, 31, 21));
    EXPECT_FALSE(world.wellInReach(31, 21)) << "only wells count";
}

TEST(SprinklerTest, ReachBeyondTheMapEdgeIsKept) {
    World world(12, 12, 16, World::BareGround{});
    world.addObject(std::make_unique<WorldObject>(ObjectType::WELL, 5, 5));
    world.addObject(std::make_unique<WorldObject>(ObjectType::GOLD_SPRINKLER, 0, 0));
    // The well is exactly 10 from the sprinkler, so it still feeds it. Tiles below zero count as
    // well: (-2, -3) is 5 away and wet, (-3, -3) is 6 away and dry.
    EXPECT_TRUE(world.isSprinkled(-5, 0));
    EXPECT_TRUE(world.isSprinkled(-2, -3));
    EXPECT_FALSE(world.isSprinkled(-3, -3));
    EXPECT_EQ(sprinkledAround(world, 0, 0, 5), 61);

    // A stale set is rebuilt on the next question: the sprinkler is gone.
    world.removeObject(world.objects().back().get());
    EXPECT_FALSE(world.isSprinkled(0, 0));
    EXPECT_TRUE(world.cacheState().sprinklers);
    world.invalidateAll();
    EXPECT_FALSE(world.cacheState().sprinklers);
    EXPECT_FALSE(world.isSprinkled(3, 3));
}

TEST(WorldObjectLooksTest, CrownAngleFollowsHitThenWind) {
    WorldObject tree(ObjectType::TREE, 3, 5);
    tree.animClock = 1.25f;
    EXPECT_EQ(tree.crownAngle(0.01f, 1.0f), 0.0f) << "a breath of wind moves nothing";
    EXPECT_EQ(tree.crownAngle(0.0f, -1.0f), 0.0f);
    // The tile sets the phase, 0.7 * (5.1 + 11.5) = 11.62 for (3, 5), and the clock adds 6.1 *
    // 1.25. The lean scales with both arguments, the flutter with the first alone.
    const float flutter = std::sin(0.7f * (1.7f * 3.0f + 2.3f * 5.0f) + 6.1f * 1.25f);
    EXPECT_NEAR(tree.crownAngle(0.5f, -1.0f), -0.5f * 22.0f + 0.5f * 2.2f * flutter, 1e-4f);
    EXPECT_NEAR(tree.crownAngle(0.02f, 0.5f), 0.5f * 0.02f * 22.0f + 0.02f * 2.2f * flutter, 1e-5f);

    // A hit shakes the crown whatever the wind, fading over 0.55 s.
    tree.triggerWobble(-1.0f);
    EXPECT_NEAR(tree.crownAngle(0.0f, 1.0f), std::sin(22.0f * 0.55f) * 16.0f * -1.0f, 1e-4f);
    tree.wobbleTimer = 0.2f;
    // With 0.2 s left the swing is down to 0.2 / 0.55, about 36 %, and the strong wind passed in
    // adds nothing.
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
    // Start 12 and span 8 give (age - 12) / 8, held between 0 and 1: age 13 gives 0.125, 45 stays
    // at 1 and -3 at 0.
    for (const auto& c : kCases) {
        flower.ageDays = c.age;
        EXPECT_FLOAT_EQ(flower.wiltFrac(12, 8), c.frac) << c.age;
    }
    flower.ageDays = 13;
    EXPECT_FLOAT_EQ(flower.wiltFrac(12, 0), 1.0f) << "no span wilts at once";
}

TEST(WorldObjectLooksTest, OutOfOrderOnlyForBrokenDamageableBuildings) {
    WorldObject house(ObjectType::HOUSE, 0, 0);
    EXPECT_FALSE(house.outOfOrder());
    house.buildingHealth = 0;
    EXPECT_TRUE(house.outOfOrder());
    WorldObject rock(ObjectType::ROCK, 0, 0);
    rock.buildingHealth = 0;
    EXPECT_FALSE(rock.outOfOrder()) << "not a building";
}

}  // namespace
