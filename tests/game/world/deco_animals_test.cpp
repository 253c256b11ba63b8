// The map's decoration without a window: the flock of birds, the leaping
// fish near the view and the lake shark's state machine, run with fixed
// frame times and a seeded process generator; and the shark's diagnostic
// line, checked in a fresh process that reads the environment itself.
#include "game/world/deco_animals.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/world/world.h"

namespace {

using game::BirdVariant;
using game::DecoBird;
using game::DecoShark;
using game::JumpingFish;
using game::ObjectType;
using game::TileType;
using game::World;

constexpr int kS = 16;  // tile size of the fixtures
constexpr float kDt = 1.0f / 64.0f;  // exact in binary, so timers land on their marks

void fill(World& w, TileType t) {
    for (int y = 0; y < w.height; ++y)
        for (int x = 0; x < w.width; ++x) w.ground.setTile(x, y, t);
}

int tileOf(float px) { return static_cast<int>(std::floor(px / kS)); }

// ---------------------------------------------------------------- birds

TEST(DecoBirdsTest, EightInTheFirstFrameThenUpToEightEveryFiveSecondsUpToForty) {
    World w(40, 40, kS, World::BareGround{});
    w.updateDecoBirds(kDt);
    EXPECT_EQ(w.decoBirds.size(), 8u);
    EXPECT_FLOAT_EQ(w.decoBirdTimer, 5.0f);

    std::vector<std::size_t> waves{8};
    for (int frame = 0; frame < 64 * 60; ++frame) {
        std::size_t const before = w.decoBirds.size();
        w.updateDecoBirds(kDt);
        if (w.decoBirds.size() != before) waves.push_back(w.decoBirds.size());
    }
    EXPECT_EQ(waves, (std::vector<std::size_t>{8, 16, 24, 32, 40}));
    float const timer = w.decoBirdTimer;
    w.updateDecoBirds(1.0f);
    EXPECT_EQ(w.decoBirdTimer, timer) << "a full flock stops the timer";
}

TEST(DecoBirdsTest, AWaveFillsOnlyTheGapToForty) {
    World w(40, 40, kS, World::BareGround{});
    for (int i = 0; i < 35; ++i) w.spawnDecoBird();
    ASSERT_EQ(w.decoBirds.size(), 35u);
    w.decoBirdTimer = 0.01f;
    w.updateDecoBirds(kDt);
    EXPECT_EQ(w.decoBirds.size(), 40u);
}

TEST(DecoBirdsTest, OnlyWalkableGrassInsideTheBorderGetsBirds) {
    struct Case {
        char const* what;
        TileType ground;
        bool borderGrassOnly;  // grass only on the three outer rings
        bool blocked;          // every inner tile under a rock
    };
    for (Case c : {Case{"water", TileType::Water, false, false}, Case{"dirt", TileType::Dirt, false, false},
                   Case{"stone", TileType::Stone, false, false}, Case{"grass at the edge", TileType::Dirt, true, false},
                   Case{"grass under rocks", TileType::Grass, false, true}}) {
        World w(16, 16, kS, World::BareGround{});
        fill(w, c.ground);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                bool const inner = x >= 3 && x <= 12 && y >= 3 && y <= 12;
                if (c.borderGrassOnly && !inner) w.ground.setTile(x, y, TileType::Grass);
                if (c.blocked && inner) w.objects.add(ObjectType::ROCK, x, y);
            }
        for (int frame = 0; frame < 64 * 30; ++frame) w.updateDecoBirds(kDt);
        EXPECT_TRUE(w.decoBirds.empty()) << c.what;
    }
}

TEST(DecoBirdsTest, ASpawnDrawsColumnRowAndPlumageFromTheWorldsGenerator) {
    for (int size : {20, 6}) {  // a map narrower than 7 tiles puts every bird on row and column 3
        World w(size, size, kS, World::BareGround{});
        std::mt19937 ref = w.rng.engine();
        w.spawnDecoBird();
        ASSERT_EQ(w.decoBirds.size(), 1u) << size;
        int const x = size >= 7 ? 3 + static_cast<int>(ref() % static_cast<std::uint32_t>(size - 6)) : 3;
        int const y = size >= 7 ? 3 + static_cast<int>(ref() % static_cast<std::uint32_t>(size - 6)) : 3;
        DecoBird const& b = w.decoBirds[0];
        EXPECT_EQ(b.pixelX, static_cast<float>(x * kS));
        EXPECT_EQ(b.pixelY, static_cast<float>(y * kS));
        EXPECT_EQ(b.variant, static_cast<BirdVariant>(ref() & 3u));
        EXPECT_EQ(w.rng.next(), static_cast<std::uint32_t>(ref())) << "no further draw";
        EXPECT_FALSE(b.flying);
        EXPECT_GE(b.restTimer, 2.0f);
        EXPECT_LT(b.restTimer, 8.0f);
        EXPECT_GE(b.animTime, 0.0f);
        EXPECT_LT(b.animTime, 10.0f);
    }
}

TEST(DecoBirdsTest, ABirdRestsTakesOffFliesAndLandsInsideTheMap) {
    core::rng().engine().seed(7);
    World w(30, 20, kS, World::BareGround{});
    DecoBird b(10.0f * kS, 10.0f * kS, w, BirdVariant::ROBIN);
    b.restTimer = 0.5f;
    b.update(0.25f);
    EXPECT_FALSE(b.flying);
    EXPECT_FLOAT_EQ(b.restTimer, 0.25f);
    b.update(0.25f);
    ASSERT_TRUE(b.flying);
    EXPECT_GE(b.flightTimer, 2.0f);
    EXPECT_LT(b.flightTimer, 5.0f);
    // (cos a, 0.6 sin a)
    EXPECT_NEAR(b.dirX * b.dirX + (b.dirY / 0.6f) * (b.dirY / 0.6f), 1.0f, 1e-5f);

    float const x0 = b.pixelX;
    float const y0 = b.pixelY;
    b.update(0.25f);
    EXPECT_NEAR(b.pixelX - x0, b.dirX * 3.0f * kS * 0.25f, 1e-3f) << "three tiles a second";
    EXPECT_NEAR(b.pixelY - y0, b.dirY * 3.0f * kS * 0.25f, 1e-3f);
    EXPECT_EQ(b.facingRight, b.dirX > 0.0f);

    // Landing beyond the edges: held two tiles inside on each axis.
    struct Case {
        float x, y;
        float wantX, wantY;
    };
    for (Case c : {Case{-500.0f, 5000.0f, 2.0f * kS, 18.0f * kS}, Case{5000.0f, -5.0f, 28.0f * kS, 2.0f * kS},
                   Case{100.0f, 120.0f, 100.0f, 120.0f}}) {
        b.flying = true;
        b.dirX = 0.0f;
        b.dirY = 0.0f;
        b.pixelX = c.x;
        b.pixelY = c.y;
        b.flightTimer = 0.1f;
        b.update(0.1f);
        EXPECT_FALSE(b.flying);
        EXPECT_EQ(b.pixelX, c.wantX);
        EXPECT_EQ(b.pixelY, c.wantY);
        EXPECT_GE(b.restTimer, 4.0f);
        EXPECT_LT(b.restTimer, 12.0f);
    }

    b.animTime = 99.9f;
    b.update(0.25f);
    EXPECT_NEAR(b.animTime, 0.15f, 1e-4f) << "the clock wraps at 100";
}

// ---------------------------------------------------------------- fish

// A world all of water with the camera over its middle: the search area of
// a 64 x 64 view, one view size round it, spans columns and rows 6 to 17.
struct FishWorld : ::testing::Test {
    static constexpr float kView = 64.0f;
    World w{30, 30, kS, World::BareGround{}};
    game::MapArea looked{0.0f, 0.0f, kView, kView};
    void SetUp() override {
        fill(w, TileType::Water);
        looked.x = 160.0f;  // (160 - 64) / 16 = 6 up to (160 + 128) / 16 = 18, exclusive
        looked.y = 160.0f;
        w.shark.reset();
    }
    // Every tile that got a fish in n spawn calls.
    std::set<std::pair<int, int>> spots(int n) {
        std::set<std::pair<int, int>> found;
        for (int i = 0; i < n; ++i) {
            w.jumpingFish.clear();
            w.spawnJumpingFish(looked);
            for (JumpingFish const& f : w.jumpingFish) found.insert({tileOf(f.centreX), tileOf(f.centreY)});
        }
        return found;
    }
};

TEST_F(FishWorld, FishLeapFromFreeWaterWithinOneViewSizeOfTheView) {
    std::set<std::pair<int, int>> const all = spots(400);
    ASSERT_FALSE(all.empty());
    for (auto [x, y] : all) {
        EXPECT_GE(x, 6);
        EXPECT_LT(x, 18);
        EXPECT_GE(y, 6);
        EXPECT_LT(y, 18);
    }
    std::set<int> columns, rows;
    for (auto [x, y] : all) {
        columns.insert(x);
        rows.insert(y);
    }
    EXPECT_EQ(columns.size(), 12u) << "every column of the range is reached";
    EXPECT_EQ(rows.size(), 12u);

    w.jumpingFish.clear();
    w.spawnJumpingFish(looked);
    ASSERT_EQ(w.jumpingFish.size(), 1u);
    JumpingFish const& f = w.jumpingFish[0];
    EXPECT_EQ(f.centreX, (static_cast<float>(tileOf(f.centreX)) + 0.5f) * kS) << "the tile's centre";
    EXPECT_EQ(f.size, static_cast<float>(kS));
    EXPECT_EQ(f.progress, 0.0f);
    EXPECT_EQ(f.splashTime, -1.0f);
    EXPECT_GE(f.duration, 0.9f);
    EXPECT_LT(f.duration, 1.4f);
}

TEST_F(FishWorld, NoFishWhereTheAreaHoldsNoWater) {
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            if (x >= 6 && x < 18 && y >= 6 && y < 18) w.ground.setTile(x, y, TileType::Grass);
    EXPECT_TRUE(spots(200).empty()) << "water only beyond one view size";
}

TEST_F(FishWorld, TheTileAndTheThreeAboveMustBeFree) {
    fill(w, TileType::Grass);
    for (int y = 6; y < 18; ++y) w.ground.setTile(12, y, TileType::Water);
    w.objects.add(ObjectType::ROCK, 12, 10);
    std::set<std::pair<int, int>> const all = spots(400);
    std::set<std::pair<int, int>> expected;
    for (int y = 6; y < 18; ++y)
        if (y < 10 || y > 13) expected.insert({12, y});
    EXPECT_EQ(all, expected);
}

TEST_F(FishWorld, AMapEdgeOrAnAreaOutsideTheMapGivesNoFish) {
    looked.x = -2000.0f;  // columns up to int((-2000 + 128) / 16) = -117: nothing
    EXPECT_TRUE(spots(50).empty());
    looked.x = 0.0f;
    looked.y = 0.0f;
    for (auto [x, y] : spots(400)) {
        EXPECT_GE(x, 2) << "two tiles from the edge";
        EXPECT_GE(y, 2);
    }
}

TEST(JumpingFishTest, ALeapThenAHalfSecondSplash) {
    JumpingFish f(40.0f, 40.0f, kS);
    f.duration = 1.0f;
    int leap = 0;
    while (f.splashTime < 0.0f) {
        ASSERT_TRUE(f.update(kDt));
        ++leap;
    }
    EXPECT_EQ(leap, 64) << "progress reaches 1 after the duration";
    EXPECT_EQ(f.splashTime, 0.0f);
    int splash = 0;
    while (f.update(kDt)) ++splash;
    EXPECT_EQ(splash, 31) << "alive while less than 0.5 s of splash";
}

TEST_F(FishWorld, AtMostSixAndANewOneEveryTwoToSixSeconds) {
    w.jumpingFishTimer = 0.01f;
    w.updateJumpingFish(kDt, looked);
    ASSERT_EQ(w.jumpingFish.size(), 1u);
    EXPECT_GE(w.jumpingFishTimer, 2.0f);
    EXPECT_LT(w.jumpingFishTimer, 6.0f);

    for (std::size_t have : {5u, 6u}) {
        w.jumpingFish.assign(have, JumpingFish(40.0f, 40.0f, kS));
        for (JumpingFish& f : w.jumpingFish) f.duration = 1000.0f;
        w.jumpingFishTimer = 0.01f;
        w.updateJumpingFish(kDt, looked);
        EXPECT_EQ(w.jumpingFish.size(), 6u) << have;
    }

    // Finished fish leave, the others keep their order.
    w.jumpingFish.clear();
    for (float cx : {1.0f, 2.0f, 3.0f}) w.jumpingFish.emplace_back(cx, 0.0f, kS);
    w.jumpingFish[1].splashTime = 0.49f;
    w.jumpingFishTimer = 10.0f;
    w.updateJumpingFish(0.02f, looked);
    ASSERT_EQ(w.jumpingFish.size(), 2u);
    EXPECT_EQ(w.jumpingFish[0].centreX, 1.0f);
    EXPECT_EQ(w.jumpingFish[1].centreX, 3.0f);
}

TEST(DecoFrozenLakeTest, FreezingClearsTheFishAndHoldsTheSharkUntilTheThaw) {
    core::rng().engine().seed(11);
    World w(60, 60, kS, World::BareGround{});
    fill(w, TileType::Water);
    w.shark = std::make_unique<DecoShark>(w, 30, 30, 26);
    DecoShark& shark = *w.shark;
    shark.state = DecoShark::kCruise;
    ASSERT_TRUE(shark.pickCruiseTarget());
    w.jumpingFish.assign(3, JumpingFish(40.0f, 40.0f, kS));
    w.jumpingFishTimer = 0.01f;

    w.ground.setLakeFrozen(true);
    float const x = shark.pixelX;
    float const anim = shark.animTime;
    for (int i = 0; i < 64 * 10; ++i) w.updateJumpingFish(kDt, {0.0f, 0.0f, 64.0f, 64.0f});
    EXPECT_TRUE(w.jumpingFish.empty());
    EXPECT_EQ(w.jumpingFishTimer, 0.01f) << "no spawning either";
    EXPECT_EQ(shark.state, DecoShark::kCruise);
    EXPECT_EQ(shark.pixelX, x);
    EXPECT_EQ(shark.animTime, anim);

    w.ground.setLakeFrozen(false);
    w.updateJumpingFish(kDt, {0.0f, 0.0f, 64.0f, 64.0f});
    EXPECT_EQ(shark.animTime, anim + kDt) << "it goes on where it stopped";
}

// ---------------------------------------------------------------- shark

// A round lake of radius 26 in the middle of a grass map, as the generated
// map has it (without the islands).
struct LakeWorld : ::testing::Test {
    World w{80, 80, kS, World::BareGround{}};
    void SetUp() override {
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x)
                if ((x - 40) * (x - 40) + (y - 40) * (y - 40) <= 26 * 26) w.ground.setTile(x, y, TileType::Water);
    }
    DecoShark& newShark(unsigned seed) {
        core::rng().engine().seed(seed);
        w.shark = std::make_unique<DecoShark>(w, 40, 40, 26);
        return *w.shark;
    }
};

TEST_F(LakeWorld, TheSharkRunsThroughItsStatesAsTheyFollowEachOther) {
    std::set<std::pair<int, int>> const allowed = {{2, 5}, {2, 3}, {3, 0}, {0, 4}, {0, 1}, {1, 2}, {4, 2}, {5, 2}};
    std::map<int, int> seen;
    std::vector<float> peeks;
    int jumps = 0;
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        DecoShark& shark = newShark(seed);
        float const startHidden = shark.stateTimer;
        EXPECT_GE(startHidden, 5.0f);
        EXPECT_LT(startHidden, 13.0f);
        float stateStart = 0.0f;
        float clock = 0.0f;
        for (int frame = 0; frame < 64 * 900; ++frame) {
            int const before = shark.state;
            float const x = shark.pixelX;
            float const y = shark.pixelY;
            shark.update(kDt);
            clock += kDt;
            int const after = shark.state;
            ++seen[after];
            if (before == 0 && after == 0) {
                EXPECT_LE(std::hypot(shark.pixelX - x, shark.pixelY - y), 0.6f * kS * kDt + 1e-3f)
                    << "0.6 tiles a second";
            }
            if (shark.showsAtSurface()) {
                ASSERT_TRUE(shark.isSafeWater(tileOf(shark.pixelX), tileOf(shark.pixelY)))
                    << "seed " << seed << " state " << after;
            }
            if (before == after) continue;
            EXPECT_TRUE(allowed.count({before, after})) << before << " -> " << after;
            if (after == DecoShark::kJump) {
                ++jumps;
                float const dx = (shark.jumpTargetX - shark.jumpStartX) / kS;
                float const dy = (shark.jumpTargetY - shark.jumpStartY) / kS;
                float const d = std::hypot(dx, dy / 0.3f);
                EXPECT_GE(d, 4.0f - 1e-3f);
                EXPECT_LT(d, 8.0f + 1e-3f);
                EXPECT_GE(shark.jumpHeight, 2.0f * kS);
                EXPECT_LT(shark.jumpHeight, 3.5f * kS);
            }
            if (before == DecoShark::kJump) {
                EXPECT_NEAR(clock - stateStart, 1.2f, 1.5f * kDt) << "a jump lasts 1.2 s";
                EXPECT_GE(shark.stateTimer, 10.0f);
                EXPECT_LT(shark.stateTimer, 25.0f);
                EXPECT_FLOAT_EQ(shark.pixelX, shark.jumpTargetX);
            }
            if (before == DecoShark::kPeek) peeks.push_back(clock - stateStart);
            if (before == DecoShark::kDive) {
                EXPECT_NEAR(clock - stateStart, 1.0f, 1.5f * kDt);
                EXPECT_GE(shark.stateTimer, 5.0f - kDt);
                EXPECT_LT(shark.stateTimer, 15.0f);
            }
            stateStart = clock;
        }
    }
    for (int state = 0; state <= 5; ++state) EXPECT_GT(seen[state], 0) << "state " << state;
    EXPECT_GT(jumps, 0);
    ASSERT_FALSE(peeks.empty());
    for (float p : peeks) {
        bool const known = std::fabs(p - 4.2f) < 0.05f || std::fabs(p - 5.4f) < 0.05f || std::fabs(p - 6.6f) < 0.05f;
        EXPECT_TRUE(known) << p;
    }
}

TEST_F(LakeWorld, AtAReachedTargetItJumpsDivesOrCruisesOn) {
    DecoShark& shark = newShark(5);
    int jump = 0, dive = 0, cruise = 0;
    constexpr int kTries = 4000;
    for (int i = 0; i < kTries; ++i) {
        ASSERT_TRUE(shark.pickRandomLakePos());
        shark.state = DecoShark::kCruise;
        shark.cruiseTargetX = shark.pixelX + 0.49f * kS;
        shark.cruiseTargetY = shark.pixelY;
        shark.update(kDt);
        if (shark.state == DecoShark::kJump) ++jump;
        if (shark.state == DecoShark::kDive) {
            ++dive;
            EXPECT_FLOAT_EQ(shark.stateTimer, 1.0f);
        }
        if (shark.state == DecoShark::kCruise) ++cruise;
    }
    // 12 %, then 30 % of the rest (a jump that finds no water ahead cruises on).
    EXPECT_NEAR(jump / static_cast<double>(kTries), 0.12, 0.02);
    EXPECT_NEAR(dive / static_cast<double>(kTries), 0.88 * 0.3, 0.025);
    EXPECT_EQ(jump + dive + cruise, kTries);
}

TEST_F(LakeWorld, CruisingOntoUnsafeWaterPicksANewTarget) {
    DecoShark& shark = newShark(6);
    shark.state = DecoShark::kCruise;
    shark.pixelX = 40.5f * kS;
    shark.pixelY = 40.5f * kS;
    // Straight ahead the square round the next spot takes in a grass tile.
    w.ground.setTile(43, 40, TileType::Grass);
    shark.cruiseTargetX = 50.5f * kS;
    shark.cruiseTargetY = 40.5f * kS;
    shark.update(kDt);
    EXPECT_FLOAT_EQ(shark.pixelX, 40.5f * kS + 0.6f * kS * kDt) << "one step while the square is whole";
    EXPECT_FALSE(shark.headingLeft);
    shark.pixelX = 40.995f * kS;  // the next step enters column 41, whose square reaches column 43
    shark.update(kDt);
    EXPECT_EQ(shark.pixelX, 40.995f * kS) << "it does not move onto unsafe water";
    EXPECT_NE(shark.cruiseTargetX, 50.5f * kS);
    EXPECT_TRUE(shark.isSafeWater(tileOf(shark.cruiseTargetX), tileOf(shark.cruiseTargetY)));
    EXPECT_EQ(shark.headingLeft, shark.cruiseTargetX < shark.pixelX);
    EXPECT_EQ(shark.state, DecoShark::kCruise);
}

TEST_F(LakeWorld, AJumpWithNowhereToLandCruisesToANewTargetOrDives) {
    struct Case {
        char const* what;
        int lakeX;  // the lake the shark looks in for targets (radius 6: its centre only)
        int want;
    };
    for (Case c : {Case{"new target", 40, DecoShark::kCruise}, Case{"no target", 5, DecoShark::kDive}}) {
        World small(60, 60, kS, World::BareGround{});
        for (int y = 38; y <= 42; ++y)
            for (int x = 38; x <= 42; ++x) small.ground.setTile(x, y, TileType::Water);  // one safe tile: (40, 40)
        core::rng().engine().seed(9);
        DecoShark shark(small, c.lakeX, 40, 6);
        shark.pixelX = 40.5f * kS;
        shark.pixelY = 40.5f * kS;
        shark.state = DecoShark::kCruise;
        shark.stateTimer = 3.0f;
        shark.startJump();
        EXPECT_EQ(shark.state, c.want) << c.what;
        EXPECT_EQ(shark.jumpStartX, 40.5f * kS);
        if (c.want == DecoShark::kDive) {
            EXPECT_EQ(shark.stateTimer, 1.0f);
        } else {
            EXPECT_EQ(shark.cruiseTargetX, 40.5f * kS) << c.what;
            EXPECT_EQ(shark.stateTimer, 3.0f);
        }
    }
}

TEST_F(LakeWorld, APeekRisesLooksAboutAtMostThreeTimesAndSinks) {
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        DecoShark& shark = newShark(seed);
        shark.startSnoutPeek();
        ASSERT_EQ(shark.state, DecoShark::kPeek);
        float const length = shark.stateTimer;
        bool const known = std::fabs(length - 4.2f) < 1e-5f || std::fabs(length - 5.4f) < 1e-5f ||
                           std::fabs(length - 6.6f) < 1e-5f;
        EXPECT_TRUE(known) << length;
        EXPECT_EQ(shark.lookTurns, 0);
        EXPECT_GE(shark.lookTimer, 1.0f);
        EXPECT_LT(shark.lookTimer, 2.0f);
        float clock = 0.0f;
        float firstOut = -1.0f;
        float lastOut = -1.0f;
        float lastDepth = 1e9f;
        int turns = 0;
        bool const eager = seed % 2 == 0;  // looks about as often as it may
        while (shark.state == DecoShark::kPeek) {
            bool const heading = shark.headingLeft;
            if (eager) shark.lookTimer = 0.0f;
            shark.update(kDt);
            clock += kDt;
            if (shark.headingLeft != heading) ++turns;
            if (shark.state != DecoShark::kPeek) break;
            if (shark.peekDepth == 0.0f) {
                if (firstOut < 0.0f) firstOut = clock;
                lastOut = clock;
            } else if (firstOut < 0.0f) {
                EXPECT_LT(shark.peekDepth, lastDepth) << "rising";
                lastDepth = shark.peekDepth;
            } else {
                EXPECT_LE(shark.peekDepth, 0.6f * kS) << "sinking";
            }
        }
        EXPECT_NEAR(clock, length, 1.5f * kDt);
        EXPECT_NEAR(firstOut, length - 2.2f, 1.5f * kDt) << seed;
        EXPECT_NEAR(lastOut, length - 0.8f, 1.5f * kDt) << seed;
        EXPECT_LE(turns, 3);
        if (eager) {
            EXPECT_EQ(turns, 3);
        }
        EXPECT_EQ(shark.state, DecoShark::kHidden);
        EXPECT_GE(shark.stateTimer, 6.0f - kDt);
        EXPECT_LT(shark.stateTimer, 18.0f);
    }
}

TEST_F(LakeWorld, SurfacingRaisesTheFinAndDivingSinksIt) {
    DecoShark& shark = newShark(3);
    shark.state = DecoShark::kSurface;
    shark.stateTimer = 1.0f;
    shark.finDepth = 0.6f * kS;
    for (int i = 0; i < 32; ++i) shark.update(kDt);
    EXPECT_FLOAT_EQ(shark.finDepth, 0.3f * kS);
    for (int i = 0; i < 32; ++i) shark.update(kDt);
    EXPECT_EQ(shark.state, DecoShark::kCruise);
    EXPECT_EQ(shark.finDepth, 0.0f);

    shark.state = DecoShark::kDive;
    shark.stateTimer = 1.0f;
    for (int i = 0; i < 16; ++i) shark.update(kDt);
    EXPECT_FLOAT_EQ(shark.finDepth, 0.15f * kS);
    for (int i = 0; i < 48; ++i) shark.update(kDt);
    EXPECT_EQ(shark.state, DecoShark::kHidden);
    EXPECT_FLOAT_EQ(shark.finDepth, 0.6f * kS);
}

TEST(DecoSharkTest, ALakeWithoutSafeWaterKeepsItHiddenRetryingEveryEightSeconds) {
    World w(60, 60, kS, World::BareGround{});
    fill(w, TileType::Water);
    for (int y = 0; y < 60; y += 4)
        for (int x = 0; x < 60; x += 4) w.ground.setTile(x, y, TileType::Grass);  // no 5 x 5 square of water
    core::rng().engine().seed(4);
    DecoShark shark(w, 30, 30, 26);
    float const first = shark.stateTimer;
    std::vector<float> retries;
    float clock = 0.0f;
    for (int frame = 0; frame < 64 * 60; ++frame) {
        float const before = shark.stateTimer;
        shark.update(kDt);
        clock += kDt;
        ASSERT_EQ(shark.state, DecoShark::kHidden);
        if (shark.stateTimer > before) {
            retries.push_back(clock);
            EXPECT_EQ(shark.stateTimer, 8.0f);
        }
    }
    ASSERT_GE(retries.size(), 5u);
    EXPECT_NEAR(retries[0], first, 1.5f * kDt);
    for (std::size_t i = 1; i < retries.size(); ++i) EXPECT_NEAR(retries[i] - retries[i - 1], 8.0f, 1.5f * kDt);
}

// ---------------------------------------------------------------- diagnostics

// Run in a fresh process, so the variable is read anew: a shark over a grass
// tile of an all-water map, one frame in each state, then the variable
// removed and one more diving frame, then a cruising frame over water.
// Exits 0 when the shark printed exactly `want`, else shows what it printed.
void sharkPrints(bool set, std::string const& want) {
    if (set)
        ::setenv("TARROW_DEBUG_SHARK", "", 1);
    else
        ::unsetenv("TARROW_DEBUG_SHARK");
    char path[] = "/tmp/tarrowby-shark-XXXXXX";
    int const fd = ::mkstemp(path);
    if (fd < 0 || !std::freopen(path, "w", stdout)) std::_Exit(3);
    World w(40, 40, kS, World::BareGround{});
    fill(w, TileType::Water);
    DecoShark shark(w, 20, 20, 10);
    w.ground.setTile(12, 13, TileType::Grass);
    auto frame = [&](int state) {
        shark.pixelX = 12.5f * kS;
        shark.pixelY = 13.5f * kS;
        shark.state = state;
        shark.stateTimer = 5.0f;
        shark.cruiseTargetX = 20.5f * kS;
        shark.cruiseTargetY = 20.5f * kS;
        shark.jumpTime = 0.0f;
        shark.update(kDt);
    };
    for (int state = 0; state <= 5; ++state) frame(state);
    ::unsetenv("TARROW_DEBUG_SHARK");
    frame(DecoShark::kDive);
    w.ground.setTile(12, 13, TileType::Water);
    frame(DecoShark::kCruise);
    std::fflush(stdout);
    std::ifstream in(path);
    std::string const got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ::unlink(path);
    if (got == want) std::_Exit(0);
    std::fprintf(stderr, "printed:\n%s", got.c_str());
    std::_Exit(1);
}

TEST(DecoSharkDiagnosticsTest, WithTheVariableEveryFrameAtTheSurfaceOverLandPrintsALine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Hidden and jumping frames print nothing; the variable was read at the
    // first frame, so its removal changes nothing.
    EXPECT_EXIT(sharkPrints(true,
                            "[HAI] auf KEINEM Wasser: Feld 12,13 Zustand 0\n"
                            "[HAI] auf KEINEM Wasser: Feld 12,13 Zustand 1\n"
                            "[HAI] auf KEINEM Wasser: Feld 12,13 Zustand 3\n"
                            "[HAI] auf KEINEM Wasser: Feld 12,13 Zustand 5\n"
                            "[HAI] auf KEINEM Wasser: Feld 12,13 Zustand 1\n"),
                ::testing::ExitedWithCode(0), "");
}

TEST(DecoSharkDiagnosticsTest, WithoutTheVariableNothingIsPrinted) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(sharkPrints(false, ""), ::testing::ExitedWithCode(0), "");
}

}  // namespace
