// The map's decoration without a window: a bird's rest and flight, a fish's
// leap and the lake shark's start and state machine, run with fixed frame
// times and a seeded process generator (the flock and the fish's spawning:
// critter_life_test); and the shark's diagnostic line, checked in a fresh
// process that reads the environment itself.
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

// The expected speeds, depths and distances in the bird and shark tests are tiles multiplied by
// this, so 0.6 tiles a second is 0.15 pixels a frame.
constexpr int kS = 16;  // tile size of the fixtures
constexpr float kDt = 1.0f / 64.0f;  // exact in binary, so timers land on their marks

void fill(World& w, TileType t) {
    for (int y = 0; y < w.height; ++y)
        for (int x = 0; x < w.width; ++x) w.ground.setTile(x, y, t);
}

// Rounds down rather than towards zero, so a position just left of the map gives tile -1 and not
// 0.
int tileOf(float px) { return static_cast<int>(std::floor(px / kS)); }

// ---------------------------------------------------------------- birds

TEST(DecoBirdsTest, ABirdRestsTakesOffFliesAndLandsInsideTheMap) {
    core::rng().engine().seed(7);
    World w(30, 20, kS, World::BareGround{});
    DecoBird b(10.0f * kS, 10.0f * kS, w.surroundings(), BirdVariant::ROBIN);
    // Two steps of 0.25 s use up the rest exactly, so the bird takes off in the second one.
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
    // The flight lasts at least 2 s, so this step cannot be the landing.
    b.update(0.25f);
    EXPECT_NEAR(b.pixelX - x0, b.dirX * 3.0f * kS * 0.25f, 1e-3f) << "three tiles a second";
    EXPECT_NEAR(b.pixelY - y0, b.dirY * 3.0f * kS * 0.25f, 1e-3f);
    EXPECT_EQ(b.facingRight, b.dirX > 0.0f);

    // Landing beyond the edges: held two tiles inside on each axis.
    struct Case {
        float x, y;
        float wantX, wantY;
    };
    // On a map of 30 x 20 tiles, x is held to 32..448 and y to 32..288. The first case thus lands
    // at (32, 288), while the last lies inside and must stay unchanged.
    for (Case c : {Case{-500.0f, 5000.0f, 2.0f * kS, 18.0f * kS}, Case{5000.0f, -5.0f, 28.0f * kS, 2.0f * kS},
                   Case{100.0f, 120.0f, 100.0f, 120.0f}}) {
        b.flying = true;
        // Without a direction the final step adds nothing, so any change of position comes from
        // the clamp.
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

    // 99.9 + 0.25 = 100.15 becomes 0.15: the surplus is kept, not reset to 0.
    b.animTime = 99.9f;
    b.update(0.25f);
    EXPECT_NEAR(b.animTime, 0.15f, 1e-4f) << "the clock wraps at 100";
}

// ---------------------------------------------------------------- fish

TEST(JumpingFishTest, ALeapThenAHalfSecondSplash) {
    JumpingFish f(40.0f, 40.0f, kS);
    // Overrides the fish's own duration so that the leap takes exactly 64 frames.
    f.duration = 1.0f;
    int leap = 0;
    // A negative splash time marks a fish that is still in the air.
    while (f.splashTime < 0.0f) {
        ASSERT_TRUE(f.update(kDt));
        ++leap;
    }
    EXPECT_EQ(leap, 64) << "progress reaches 1 after the duration";
    // The landing frame sets the splash clock to 0 without adding its own time.
    EXPECT_EQ(f.splashTime, 0.0f);
    int splash = 0;
    while (f.update(kDt)) ++splash;
    // The 32nd frame of the splash reaches 0.5 s and returns false, so only 31 are counted.
    EXPECT_EQ(splash, 31) << "alive while less than 0.5 s of splash";
}

// ---------------------------------------------------------------- shark

TEST(DecoSharkTest, SharkStartsOnSafeWater) {
    World w(40, 40, 16, World::BareGround{});
    for (int y = 0; y < w.height; ++y)
        for (int x = 0; x < w.width; ++x) w.ground.setTile(x, y, TileType::Water);
    // The grass lies within the lake's radius, so the start has to avoid the tiles round it.
    w.ground.setTile(23, 20, TileType::Grass);
    DecoShark shark(w.surroundings(), 20, 20, 10);
    // The shark begins under water: state 2 is the hidden one.
    EXPECT_EQ(shark.state, 2);
    const int tx = static_cast<int>(shark.pixelX / 16);
    const int ty = static_cast<int>(shark.pixelY / 16);
    // The shark stands on the centre of its tile, half a tile in from the edge.
    EXPECT_EQ(shark.pixelX, (tx + 0.5f) * 16);
    EXPECT_EQ(shark.pixelY, (ty + 0.5f) * 16);
    EXPECT_TRUE(shark.isSafeWater(tx, ty));
    // The start lies at most four tiles from the lake's centre on each axis, well inside the
    // radius of 10.
    EXPECT_LE(std::abs(tx - 20), 4);
    EXPECT_LE(std::abs(ty - 20), 4);
    // Safe water means a whole 5 x 5 square of water round the tile. For (21, 20) it spans columns
    // 19 to 23 and so takes in the grass.
    EXPECT_FALSE(shark.isSafeWater(21, 20));  // the grass tile lies in its square
    EXPECT_FALSE(shark.isSafeWater(1, 10));   // the square leaves the map
    // The square spans columns 0 to 4 and just fits; one column further left it would begin at -1.
    EXPECT_TRUE(shark.isSafeWater(2, 10));
}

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
        // The generator is seeded before the shark is built, because the constructor already draws
        // the place and the first waiting time.
        core::rng().engine().seed(seed);
        // The previous shark is destroyed here, so a reference from an earlier call must not be
        // used afterwards.
        w.critters.shark = std::make_unique<DecoShark>(w.surroundings(), 40, 40, 26);
        return *w.critters.shark;
    }
};

TEST_F(LakeWorld, TheSharkRunsThroughItsStatesAsTheyFollowEachOther) {
    // The pairs read: hidden to peek or surface, surface to cruise, cruise to jump or dive, and
    // jump, dive or peek back to hidden. A new transition in the shark has to be added here.
    std::set<std::pair<int, int>> const allowed = {{2, 5}, {2, 3}, {3, 0}, {0, 4}, {0, 1}, {1, 2}, {4, 2}, {5, 2}};
    std::map<int, int> seen;
    std::vector<float> peeks;
    int jumps = 0;
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        DecoShark& shark = newShark(seed);
        float const startHidden = shark.stateTimer;
        // The first wait is drawn from 5 up to 13 s, a range of its own that differs from the
        // waits after a dive, a jump or a peek.
        EXPECT_GE(startHidden, 5.0f);
        EXPECT_LT(startHidden, 13.0f);
        float stateStart = 0.0f;
        float clock = 0.0f;
        // Fifteen minutes of game time for each seed, so that the rarer states come up as well.
        for (int frame = 0; frame < 64 * 900; ++frame) {
            int const before = shark.state;
            float const x = shark.pixelX;
            float const y = shark.pixelY;
            shark.update(kDt);
            clock += kDt;
            int const after = shark.state;
            ++seen[after];
            if (before == 0 && after == 0) {
                // An upper bound only, since a frame that picks a new target need not move the
                // shark.
                EXPECT_LE(std::hypot(shark.pixelX - x, shark.pixelY - y), 0.6f * kS * kDt + 1e-3f)
                    << "0.6 tiles a second";
            }
            // Safe water is demanded only while the shark shows; a hidden or jumping one may be
            // over anything.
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
                // Jumps are flattened to 0.3 in y, so y is stretched back before measuring. The
                // drawn length then lies between 4 and 8 tiles.
                float const d = std::hypot(dx, dy / 0.3f);
                EXPECT_GE(d, 4.0f - 1e-3f);
                EXPECT_LT(d, 8.0f + 1e-3f);
                EXPECT_GE(shark.jumpHeight, 2.0f * kS);
                EXPECT_LT(shark.jumpHeight, 3.5f * kS);
            }
            if (before == DecoShark::kJump) {
                // A change is seen only at the end of a frame, hence the tolerance of one and a
                // half frames.
                EXPECT_NEAR(clock - stateStart, 1.2f, 1.5f * kDt) << "a jump lasts 1.2 s";
                EXPECT_GE(shark.stateTimer, 10.0f);
                EXPECT_LT(shark.stateTimer, 25.0f);
                // The jump ends on its target itself, not on the last point of the arc.
                EXPECT_FLOAT_EQ(shark.pixelX, shark.jumpTargetX);
            }
            if (before == DecoShark::kPeek) peeks.push_back(clock - stateStart);
            if (before == DecoShark::kDive) {
                EXPECT_NEAR(clock - stateStart, 1.0f, 1.5f * kDt);
                // The lower bound gives way by one frame, in case the new wait has already lost a
                // frame when it is read.
                EXPECT_GE(shark.stateTimer, 5.0f - kDt);
                EXPECT_LT(shark.stateTimer, 15.0f);
            }
            stateStart = clock;
        }
    }
    for (int state = 0; state <= 5; ++state) EXPECT_GT(seen[state], 0) << "state " << state;
    EXPECT_GT(jumps, 0);
    ASSERT_FALSE(peeks.empty());
    // A peek has one of three lengths, each 1.2 s longer than the one before. The measured times
    // carry the rounding to whole frames, so they are matched loosely.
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
        // Each try starts from a fresh place in the lake, so one jump or dive does not affect the
        // next.
        ASSERT_TRUE(shark.pickRandomLakePos());
        shark.state = DecoShark::kCruise;
        // Just under half a tile counts as arrived, so the single update that follows makes the
        // choice.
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
    // 0.88 x 0.3 = 0.264, as the dive is rolled only when the jump did not come up. With 4000
    // tries the spread is about 0.007, so the tolerance leaves ample room.
    EXPECT_NEAR(dive / static_cast<double>(kTries), 0.88 * 0.3, 0.025);
    // The three counts add up to all tries, so no other state can follow an arrival.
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
    // In column 40 the square spans 38 to 42 and stops just short of the grass in column 43.
    EXPECT_FLOAT_EQ(shark.pixelX, 40.5f * kS + 0.6f * kS * kDt) << "one step while the square is whole";
    EXPECT_FALSE(shark.headingLeft);
    // A step is 0.0094 tiles, so 40.995 would become 41.004.
    shark.pixelX = 40.995f * kS;  // the next step enters column 41, whose square reaches column 43
    shark.update(kDt);
    EXPECT_EQ(shark.pixelX, 40.995f * kS) << "it does not move onto unsafe water";
    EXPECT_NE(shark.cruiseTargetX, 50.5f * kS);
    EXPECT_TRUE(shark.isSafeWater(tileOf(shark.cruiseTargetX), tileOf(shark.cruiseTargetY)));
    // The shark turns towards the new target in the same frame in which it gives up the step.
    EXPECT_EQ(shark.headingLeft, shark.cruiseTargetX < shark.pixelX);
    EXPECT_EQ(shark.state, DecoShark::kCruise);
}

TEST_F(LakeWorld, AJumpWithNowhereToLandCruisesToANewTargetOrDives) {
    struct Case {
        char const* what;
        int lakeX;  // the lake the shark looks in for targets (radius 6: its centre only)
        int want;
    };
    // With the centre at (40, 40) the one safe tile can be found as a new target. With the centre
    // at (5, 40) there is only grass, so the search fails and the shark dives.
    for (Case c : {Case{"new target", 40, DecoShark::kCruise}, Case{"no target", 5, DecoShark::kDive}}) {
        World small(60, 60, kS, World::BareGround{});
        for (int y = 38; y <= 42; ++y)
            for (int x = 38; x <= 42; ++x) small.ground.setTile(x, y, TileType::Water);  // one safe tile: (40, 40)
        core::rng().engine().seed(9);
        DecoShark shark(small.surroundings(), c.lakeX, 40, 6);
        shark.pixelX = 40.5f * kS;
        shark.pixelY = 40.5f * kS;
        shark.state = DecoShark::kCruise;
        // A marker value: it must survive when the shark cruises on and is replaced by 1 s when it
        // dives.
        shark.stateTimer = 3.0f;
        shark.startJump();
        EXPECT_EQ(shark.state, c.want) << c.what;
        // The start of the jump is recorded even though no landing place is found.
        EXPECT_EQ(shark.jumpStartX, 40.5f * kS);
        if (c.want == DecoShark::kDive) {
            EXPECT_EQ(shark.stateTimer, 1.0f);
        } else {
            // The only safe tile is the one the shark is on, so the new target is its own
            // position.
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
        // The timer still holds the whole length here, and the later marks are measured from it.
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
            // An expired look timer in each frame makes the shark turn as often as it is allowed,
            // so the limit of three is really reached.
            if (eager) shark.lookTimer = 0.0f;
            shark.update(kDt);
            clock += kDt;
            if (shark.headingLeft != heading) ++turns;
            if (shark.state != DecoShark::kPeek) break;
            // Depth 0 means that the snout is fully out of the water.
            if (shark.peekDepth == 0.0f) {
                if (firstOut < 0.0f) firstOut = clock;
                lastOut = clock;
            } else if (firstOut < 0.0f) {
                // Until the snout is out the depth has to fall in each single frame.
                EXPECT_LT(shark.peekDepth, lastDepth) << "rising";
                lastDepth = shark.peekDepth;
            } else {
                EXPECT_LE(shark.peekDepth, 0.6f * kS) << "sinking";
            }
        }
        EXPECT_NEAR(clock, length, 1.5f * kDt);
        // The times are fixed from the end. A peek of 4.2 s is fully out from 2.0 to 3.4 s and one
        // of 6.6 s from 4.4 to 5.8 s; only the part before gets longer, while the last 0.8 s are
        // the sinking.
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
    // The fin starts 0.6 tiles down, the depth it has when hidden.
    shark.finDepth = 0.6f * kS;
    for (int i = 0; i < 32; ++i) shark.update(kDt);
    // 32 frames are half of the one second, so half of the depth is left: the fin rises evenly.
    EXPECT_FLOAT_EQ(shark.finDepth, 0.3f * kS);
    for (int i = 0; i < 32; ++i) shark.update(kDt);
    // The 64th frame uses up the timer exactly, changes the state and leaves the fin fully raised.
    EXPECT_EQ(shark.state, DecoShark::kCruise);
    EXPECT_EQ(shark.finDepth, 0.0f);

    shark.state = DecoShark::kDive;
    shark.stateTimer = 1.0f;
    for (int i = 0; i < 16; ++i) shark.update(kDt);
    // A quarter of the second sinks the fin by a quarter of 0.6 tiles.
    EXPECT_FLOAT_EQ(shark.finDepth, 0.15f * kS);
    for (int i = 0; i < 48; ++i) shark.update(kDt);
    EXPECT_EQ(shark.state, DecoShark::kHidden);
    EXPECT_FLOAT_EQ(shark.finDepth, 0.6f * kS);
}

TEST(DecoSharkTest, ALakeWithoutSafeWaterKeepsItHiddenRetryingEveryEightSeconds) {
    World w(60, 60, kS, World::BareGround{});
    fill(w, TileType::Water);
    // Any five neighbouring columns or rows contain a multiple of 4, so each 5 x 5 square holds a
    // grass tile.
    for (int y = 0; y < 60; y += 4)
        for (int x = 0; x < 60; x += 4) w.ground.setTile(x, y, TileType::Grass);  // no 5 x 5 square of water
    core::rng().engine().seed(4);
    DecoShark shark(w.surroundings(), 30, 30, 26);
    float const first = shark.stateTimer;
    std::vector<float> retries;
    float clock = 0.0f;
    for (int frame = 0; frame < 64 * 60; ++frame) {
        float const before = shark.stateTimer;
        shark.update(kDt);
        clock += kDt;
        ASSERT_EQ(shark.state, DecoShark::kHidden);
        // The timer otherwise only counts down, so a rise marks a failed attempt and a new wait.
        if (shark.stateTimer > before) {
            retries.push_back(clock);
            EXPECT_EQ(shark.stateTimer, 8.0f);
        }
    }
    // The first attempt comes before 13 s and the others every 8 s, so at least five fit into the
    // 60 s.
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
    // A writable array, because mkstemp replaces the X characters in place with the name it chose.
    char path[] = "/tmp/tarrowby-shark-XXXXXX";
    int const fd = ::mkstemp(path);
    // Standard output now goes to the file, where it can be read back. The exit code 3 keeps a
    // failed setup apart from a wrong output, which gives 1.
    if (fd < 0 || !std::freopen(path, "w", stdout)) std::_Exit(3);
    World w(40, 40, kS, World::BareGround{});
    fill(w, TileType::Water);
    // The shark is built while the map is still all water; the grass tile is set afterwards.
    DecoShark shark(w.surroundings(), 20, 20, 10);
    w.ground.setTile(12, 13, TileType::Grass);
    // Sets everything a frame depends on, so no state is influenced by the one before. The timer
    // of 5 s and a target eight tiles away keep the single frame from ending the state, and the
    // shark stays over tile (12, 13).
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
    // One frame for each of the six states, in the order of their numbers, which is also the order
    // of the expected lines.
    for (int state = 0; state <= 5; ++state) frame(state);
    ::unsetenv("TARROW_DEBUG_SHARK");
    frame(DecoShark::kDive);
    // The same tile is water again, so the last frame must add no line.
    w.ground.setTile(12, 13, TileType::Water);
    frame(DecoShark::kCruise);
    // The output is buffered and std::_Exit does not flush it, so without this the file could be
    // read too early.
    std::fflush(stdout);
    std::ifstream in(path);
    // The extra parentheses keep this from being parsed as the declaration of a function.
    std::string const got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ::unlink(path);
    if (got == want) std::_Exit(0);
    // Goes to standard error, since standard output still leads to the file.
    std::fprintf(stderr, "printed:\n%s", got.c_str());
    std::_Exit(1);
}

TEST(DecoSharkDiagnosticsTest, WithTheVariableEveryFrameAtTheSurfaceOverLandPrintsALine) {
    // The threadsafe style runs the test binary again for the child, so nothing the parent has
    // already read from the environment is carried over. Of the five lines, the first four come
    // from states 0, 1, 3 and 5; the last is the dive after the variable was removed.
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
    // The same frames run here as with the variable set, so an empty output shows that the
    // variable alone switches the lines on.
    EXPECT_EXIT(sharkPrints(false, ""), ::testing::ExitedWithCode(0), "");
}

}  // namespace
