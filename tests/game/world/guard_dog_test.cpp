// The guard dog on a bare 80 x 80 world with its home at (20, 20), away from
// the village circles about (40, 40): the patrol ring and its fallbacks, the
// waypoint pauses, the threat scan and the bark, the chase with its
// replanning, the leash and a quarry on ground the dog cannot enter.
#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/world/world.h"

namespace {

using game::GuardDog;
using game::TileType;
using game::World;

constexpr int kT = 48;
// A power of two, so sums of frames are exact: 0.5 s ends on frame 32, while 0.6 s (38.4 frames)
// runs out during the 39th.
constexpr float kDt = 1.0f / 64.0f;
constexpr int kHome = 20;

using Tiles = std::vector<std::pair<int, int>>;

struct GuardDogTest : ::testing::Test {
    // Declared before the dog and so destroyed after it: the dog is built on this world's
    // surroundings and wildlife.
    World world{80, 80, kT, World::BareGround{}};
    std::unique_ptr<GuardDog> dog;

    void SetUp() override {
        // The shared generator starts alike for each test, whatever ran before it.
        core::rng().engine().seed(5);
        dog = std::make_unique<GuardDog>(kHome, kHome, world.surroundings(), world.wildlife);
    }
    // Water over the square from (x0, y0) to (x1, y1), both included.
    void flood(int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) world.ground.setTile(x, y, TileType::Water);
    }
    // The wildlife owns the creature; the reference lets a test move or kill it later. No test
    // here runs the wildlife's own update, so a creature stays where it was put.
    game::Creature& put(game::CreatureKind kind, int x, int y) {
        return world.wildlife.add(std::make_unique<game::Creature>(kind, x, y, world.surroundings(), 1));
    }
    // Frames until the dog's update reports a bark; -1 when none within n.
    int framesToBark(int n) {
        // Counts from 1, so a bark in the very first frame gives 1. The frames stay spent, and the
        // next call counts on from there.
        for (int i = 1; i <= n; ++i)
            if (dog->update(kDt, 0.0f, 0.0f)) return i;
        return -1;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) dog->update(kDt, 0.0f, 0.0f);
    }
};

TEST_F(GuardDogTest, APatrolRingOfEightWaypointsSixTilesOut) {
    dog->rebuildPatrolRoute();
    // Rows grow southward: the ring starts east, turns through south and west to north, and is a
    // square, its corners six tiles off on both axes.
    Tiles const ring{{26, 20}, {26, 26}, {20, 26}, {14, 26}, {14, 20}, {14, 14}, {20, 14}, {26, 14}};
    EXPECT_EQ(dog->patrolRoute, ring);
    EXPECT_EQ(dog->patrolIndex, 0u);
}

TEST_F(GuardDogTest, ARingPointUnderWaterMovesToTheNearestDryTileRowByRow) {
    flood(25, 19, 27, 21);  // a pond round the east point (26, 20)
    dog->rebuildPatrolRoute();
    ASSERT_EQ(dog->patrolRoute.size(), 8u);
    // The pond fills the point itself and its whole first ring, columns 25 to 27 and rows 19 to
    // 21. Ring 2 spans 24 to 28 by 18 to 22, so its first tile is (24, 18).
    EXPECT_EQ(dog->patrolRoute[0], std::make_pair(24, 18)) << "ring 2's top row, from the left";
    EXPECT_EQ(dog->patrolRoute[1], std::make_pair(26, 26));

    // Water from row 30 down: six rings round (20, 35) reach dry row 29,
    // six round (20, 36) do not.
    flood(0, 30, 79, 79);
    int x = 0, y = 0;
    EXPECT_TRUE(dog->nearestWalkable(20, 20, x, y));
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(20, 20));
    EXPECT_TRUE(dog->nearestWalkable(20, 35, x, y));
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(14, 29));
    EXPECT_FALSE(dog->nearestWalkable(20, 36, x, y));
}

TEST_F(GuardDogTest, AHomeWithNothingWalkableAroundGivesAnEmptyRouteAndTheDogStandsStill) {
    flood(0, 0, 79, 79);
    // This lone dry tile is exactly six tiles from each ring point, within the reach of
    // nearestWalkable, yet the route has to stay empty: home does not become a waypoint.
    world.ground.setTile(kHome, kHome, TileType::Grass);
    frames(128);
    EXPECT_TRUE(dog->patrolRoute.empty());
    EXPECT_EQ(dog->tileX, kHome);
    EXPECT_EQ(dog->pixelX, static_cast<float>(kHome * kT));
    EXPECT_EQ(dog->waitTimer, 0.0f);
}

TEST_F(GuardDogTest, ThePatrolWalksToEachWaypointAndWaitsThere) {
    frames(1);
    ASSERT_EQ(dog->patrolRoute.size(), 8u);
    EXPECT_EQ(dog->stepProgress, 0.0f) << "first step toward (26, 20) taken at once";
    EXPECT_EQ(dog->tileX, 21);
    EXPECT_TRUE(dog->facingRight);
    // Six tiles at 0.35 s a step, each next step at 0.9 of the current one.
    int n = 0;
    // A step reaches 0.9 after 0.315 s, in its 21st frame, so six steps take about two seconds.
    // The bound of four seconds ends the loop if the dog gets stuck.
    while (!(dog->tileX == 26 && dog->tileY == 20 && dog->stepProgress >= 0.9f) && n < 64 * 4) {
        dog->update(kDt, 0.0f, 0.0f);
        ++n;
    }
    ASSERT_LT(n, 64 * 4);
    frames(1);
    EXPECT_EQ(dog->patrolIndex, 1u);
    // One frame of slack: the pause may already have run once in the frame that set it.
    EXPECT_GE(dog->waitTimer, 0.6f - kDt);
    EXPECT_LT(dog->waitTimer, 1.4f);
    EXPECT_EQ(dog->pathGoalX, -1);
    float const wait = dog->waitTimer;
    int const before = dog->tileY;
    // The cast rounds down, so this stops at least two frames before the pause ends. The eight
    // frames after it pass the end but are too few for a second step, hence exactly one tile.
    frames(static_cast<int>(wait / kDt) - 2);
    EXPECT_EQ(dog->tileY, before) << "waits";
    frames(8);
    EXPECT_EQ(dog->tileY, before + 1) << "then heads south-east";
}

TEST_F(GuardDogTest, ACreatureWithinTenTilesRaisesTheAlarmAndABarkEvery1Point2Seconds) {
    dog->waitTimer = 100.0f;  // no patrol: the distances stay as put
    // One tile beyond the scan's reach. The later chase leads south, so the wolf does not come
    // within ten tiles after the beaver's death either.
    put(game::CreatureKind::Wolf, kHome - 11, kHome);
    EXPECT_EQ(framesToBark(8), -1);
    EXPECT_FALSE(dog->alert);

    put(game::CreatureKind::Deer, kHome + 2, kHome);
    EXPECT_EQ(framesToBark(8), -1) << "deer are no quarry";

    // Exactly ten tiles: the limit itself counts as within reach.
    game::Creature& beaver = put(game::CreatureKind::Beaver, kHome, kHome + 10);
    EXPECT_EQ(framesToBark(1), 1);
    EXPECT_TRUE(dog->alert);
    EXPECT_FLOAT_EQ(dog->barkTimer, 0.6f);
    frames(38);
    EXPECT_GT(dog->barkTimer, 0.0f);
    frames(1);
    EXPECT_LE(dog->barkTimer, 0.0f) << "the bubble shows 0.6 s";
    // 1.2 s = 76.8 frames after the first bark, the next one.
    EXPECT_EQ(framesToBark(100), 77 - 39);
    // The dead beaver is still in the wildlife, so the scan itself has to pass over it.
    beaver.dead = true;
    EXPECT_EQ(framesToBark(200), -1);
    EXPECT_FALSE(dog->alert);
}

TEST_F(GuardDogTest, OfTwoQuarriesTheNearerOneAndOnATieTheLaterOneScanned) {
    dog->waitTimer = 100.0f;  // no patrol steps in between
    put(game::CreatureKind::Wolf, kHome + 4, kHome);
    // Both stand four tiles off, so an equal distance has to replace the quarry found before.
    game::Creature& boar = put(game::CreatureKind::Boar, kHome - 4, kHome);
    frames(1);
    EXPECT_EQ(dog->chaseX, boar.pixelX) << "boars are scanned after wolves";
    EXPECT_EQ(dog->tileX, kHome - 1);
    game::Creature& bear = put(game::CreatureKind::Bear, kHome + 2, kHome);
    // A step lasts over twenty frames, so this one falls in the middle of it: the quarry is chosen
    // anew without waiting for the step to end.
    dog->update(kDt, 0.0f, 0.0f);
    EXPECT_EQ(dog->chaseX, bear.pixelX);
}

TEST_F(GuardDogTest, TheChaseReplansOnlyAfterHalfASecondAndAMoveOfMoreThanATile) {
    game::Creature& wolf = put(game::CreatureKind::Wolf, kHome + 8, kHome);
    frames(1);
    EXPECT_EQ(dog->pathGoalX, kHome + 8);
    EXPECT_FLOAT_EQ(dog->replanTimer, 0.5f);
    EXPECT_EQ(dog->path.size(), 7u) << "the first step already taken";
    frames(31);
    EXPECT_GT(dog->replanTimer, 0.0f);
    frames(1);
    EXPECT_LE(dog->replanTimer, 0.0f) << "half a second of frames, stepping or not";
    EXPECT_EQ(dog->pathGoalX, kHome + 8) << "the wolf stayed: no new plan";

    // Tile, pixel and both ends of the step move together, so the wolf stands on the new tile by
    // whichever of them is read.
    auto moveWolf = [&](int x) {
        wolf.tileX = x;
        wolf.pixelX = wolf.fromX = wolf.toX = static_cast<float>(x * kT);
    };
    // The next call comes with the dog standing, so each frame below plans
    // or steps.
    auto standAndRun = [&](float replanTimer) {
        dog->stepProgress = 1.0f;
        dog->pixelX = dog->fromX = dog->toX = static_cast<float>(dog->tileX * kT);
        dog->replanTimer = replanTimer;
        dog->update(kDt, 0.0f, 0.0f);
    };
    moveWolf(kHome + 9);
    standAndRun(0.0f);
    EXPECT_EQ(dog->pathGoalX, kHome + 8) << "one tile on: the plan stands";

    // Four tiles past the planned goal, and still within ten of the dog, which has walked on
    // meanwhile.
    moveWolf(kHome + 12);
    standAndRun(0.25f);
    EXPECT_EQ(dog->pathGoalX, kHome + 8) << "the half second not yet out";
    standAndRun(0.0f);
    EXPECT_EQ(dog->pathGoalX, kHome + 12);
    EXPECT_FLOAT_EQ(dog->replanTimer, 0.5f);
}

TEST_F(GuardDogTest, AQuarryOnWaterIsChasedToTheNearestDryTileWithinSix) {
    flood(26, 15, 36, 25);
    put(game::CreatureKind::Wolf, 27, 20);  // standing in the water
    frames(1);
    ASSERT_FALSE(dog->path.empty());
    EXPECT_EQ(dog->path.back(), std::make_pair(25, 18)) << "first dry tile of ring 2, row by row";
    // Keeping the tile asked for matters to the replanning: measured from (25, 18), a wolf
    // standing still at column 27 would seem two tiles away from the plan and call for a new one
    // each half second.
    EXPECT_EQ(dog->pathGoalX, 27) << "the goal is the tile asked for";

    // Seven tiles from any dry ground: the dog does not move for it.
    World lake{80, 80, kT, World::BareGround{}};
    for (int y = 5; y <= 35; ++y)
        for (int x = 5; x <= 35; ++x) lake.ground.setTile(x, y, TileType::Water);
    lake.ground.setTile(kHome, kHome, TileType::Grass);
    GuardDog stuck(kHome, kHome, lake.surroundings(), lake.wildlife);
    lake.wildlife.add(
        std::make_unique<game::Creature>(game::CreatureKind::Wolf, kHome + 8, kHome, lake.surroundings(), 1));
    // The six rings about the wolf at (28, 20) cover columns 22 to 34 and rows 14 to 26, all
    // water; home, at column 20, lies outside them. The alarm is raised all the same, as it
    // depends on distance and not on a path.
    for (int i = 0; i < 32; ++i) stuck.update(kDt, 0.0f, 0.0f);
    EXPECT_TRUE(stuck.alert);
    EXPECT_EQ(stuck.tileX, kHome);
    EXPECT_TRUE(stuck.path.empty());
}

TEST_F(GuardDogTest, BeyondThirtyTilesFromHomeTheDogIsBackHomeInTheSameFrame) {
    auto place = [&](int x, int y) {
        dog->tileX = x;
        dog->tileY = y;
        dog->pixelX = dog->toX = static_cast<float>(x * kT);
        dog->pixelY = dog->toY = static_cast<float>(y * kT);
    };
    place(kHome + 20, kHome + 11);  // Manhattan 31
    // Half way through a step, to show that the return also cancels the step under way.
    dog->stepProgress = 0.5f;
    dog->update(kDt, 0.0f, 0.0f);
    EXPECT_EQ(dog->tileX, kHome);
    EXPECT_EQ(dog->tileY, kHome);
    EXPECT_EQ(dog->pixelX, static_cast<float>(kHome * kT));
    EXPECT_EQ(dog->fromY, static_cast<float>(kHome * kT));
    EXPECT_EQ(dog->stepProgress, 1.0f);
    EXPECT_TRUE(dog->patrolRoute.empty()) << "the frame ended there";

    place(kHome + 20, kHome + 10);  // Manhattan 30: still on the leash
    dog->update(kDt, 0.0f, 0.0f);
    EXPECT_EQ(std::abs(dog->tileX - kHome) + std::abs(dog->tileY - kHome), 29) << "a step back toward its round";
}

TEST_F(GuardDogTest, TryMoveRefusesTheMapEdgeAndBlockedGroundAndFacesTheStep) {
    world.ground.setTile(kHome - 1, kHome, TileType::Water);
    EXPECT_FALSE(dog->tryMove(kHome - 1, kHome));
    // The target need not be next to the dog: tryMove checks the map and the ground, not the
    // distance.
    EXPECT_FALSE(dog->tryMove(-1, kHome));
    EXPECT_TRUE(dog->tryMove(kHome + 1, kHome));
    EXPECT_TRUE(dog->facingRight);
    EXPECT_EQ(dog->tileX, kHome + 1);
    EXPECT_EQ(dog->stepProgress, 0.0f);
    // Half of a 0.35 s step: the figure is at column 20.5, pixel 984, and the legs, at three
    // cycles a second, are at phase 0.525.
    dog->update(0.35f / 2.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(dog->pixelX, (kHome + 0.5f) * kT);
    EXPECT_FLOAT_EQ(dog->walkPhase, 3.0f * 0.35f / 2.0f);
    // Accepted at half a step, so the wait for the last step to end is not part of tryMove.
    EXPECT_TRUE(dog->tryMove(kHome + 1, kHome + 1));
    EXPECT_TRUE(dog->facingRight) << "a step down keeps the facing";
}

}  // namespace
