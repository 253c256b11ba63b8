// The wild small animals as one part, without a window: what a new world
// gives them, the rabbits' and wild chickens' refill and reports, the flock
// and the leaping fish, the wild sheep's coming and going and the wild
// horses' herd with its rare visitor. Fixed frames of 1/64 s (exact in
// binary, so timers land on their marks) and seeded generators let each
// draw be followed.
#include "game/world/critter_life.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/world/world.h"
#include "rabbit_at.h"
#include "seeded_draws.h"

namespace {

using game::BirdVariant;
using game::Chicken;
using game::ChickenColor;
using game::Critters;
using game::DecoBird;
using game::DecoShark;
using game::Horse;
using game::HorseColor;
using game::JumpingFish;
using game::ObjectType;
using game::Rabbit;
using game::TileType;
using game::WildSheep;
using game::World;
using testdraws::any;
using testdraws::picks;
using testdraws::seedFor;
using testsupport::rabbitAt;

constexpr int kS = 16;  // tile size of the fixtures
constexpr float kT = 16.0f;
constexpr float kDt = 1.0f / 64.0f;
constexpr float kFar = 1e6f;  // a player position no animal notices

// Dropping the low 8 bits leaves 24, which a float holds exactly, so the result lies in [0, 1) and
// cannot round up to 1. A raw 0x80000000 becomes 8388608 * 2^-24 = 0.5.
float uOf(std::mt19937& mt) { return static_cast<float>(static_cast<std::uint32_t>(mt()) >> 8) * 0x1p-24f; }

// The first uniform draw of a generator seeded with `seed`, after `skip` draws.
float uniformAt(std::uint32_t seed, int skip) {
    // The engine is local, so looking up a draw moves neither the world's generator nor a test's
    // reference engine. With skip 0 it returns the very first draw.
    std::mt19937 mt(seed);
    for (int i = 0; i < skip; ++i) mt();
    return testdraws::uniform(static_cast<std::uint32_t>(mt()));
}

float px(int tile) { return static_cast<float>(tile * kS); }

// Floor instead of a plain cast, since a cast cuts towards zero: pixel -1 belongs to tile -1,
// while a cast of -0.0625 would give tile 0.
int tileOf(float pixel) { return static_cast<int>(std::floor(pixel / kS)); }

// Replaces the ground only; objects already placed stay where they are.
void fill(World& w, TileType t) {
    for (int y = 0; y < w.height; ++y)
        for (int x = 0; x < w.width; ++x) w.ground.setTile(x, y, t);
}

// ------------------------------------------------------------------ the start

TEST(CritterStartTest, BareWorldDrawsItsTimersFirst) {
    // Without generation the three start timers are the world generator's first draws.
    World w(20, 20, 16, World::BareGround{});
    // The reference engine mirrors the world's own, seeded with 42. Each uOf call moves it on by
    // one draw, so the order of the three checks is part of the test: swapping two timers would
    // pair them with the wrong draws.
    std::mt19937 ref(42);
    EXPECT_FLOAT_EQ(w.critters.wildSheepTimer, uOf(ref) * 300.0f + 300.0f);
    EXPECT_FLOAT_EQ(w.critters.spottedHorseTimer, uOf(ref) * 900.0f + 900.0f);
    EXPECT_FLOAT_EQ(w.critters.jumpingFishTimer, uOf(ref) * 3.0f + 2.0f);
    // The next raw value agrees only if exactly three draws were taken, so an extra draw in the
    // construction shows up here.
    EXPECT_EQ(w.rng.next(), static_cast<uint32_t>(ref()));
}

// ------------------------------------------------------- rabbits and wild chickens

struct SmallGameTest : ::testing::Test {
    // GoogleTest builds a new fixture for each test, so every case starts with an empty bare world
    // and the starting timers: 15 s to the first rabbit refill and 30 s to the first wild chicken.
    World world{24, 24, kS, World::BareGround{}};
};

TEST_F(SmallGameTest, CaughtRabbitsLeaveAndTheRestRefillTowardsTenEveryTwentySeconds) {
    for (int i = 0; i < 10; ++i) world.critters.spawnRabbit(world.surroundings(), world.rng);
    ASSERT_EQ(world.critters.rabbits.size(), 10u);
    for (Rabbit& r : world.critters.rabbits) r.decisionTimer = 1000.0f;  // keep them still
    world.critters.rabbits[2].caught = true;
    world.critters.rabbits[7].caught = true;
    // Taken before the update because the indices shift: once number 2 is gone, the rabbit at
    // index 3 moves down to index 2.
    float const y3 = world.critters.rabbits[3].pixelY;

    EXPECT_TRUE(world.critters.updateAnimals(world.surroundings(), world.rng, kDt, 0.0f, 0.0f, 0.6f).empty());
    ASSERT_EQ(world.critters.rabbits.size(), 8u);
    EXPECT_EQ(world.critters.rabbits[2].pixelY, y3) << "the others keep their order";
    // The caught rabbits are removed before the refill timer is looked at, so the timer already
    // runs in this same frame.
    EXPECT_FLOAT_EQ(world.critters.rabbitSpawnTimer, 15.0f - kDt);

    std::vector<float> spawnedAt;
    // Counting starts at 2 because the update above was frame 1. The first refill comes at frame
    // 960, which is 15 s, and the second at frame 2240, which is 35 s. The loop goes on to 80 s,
    // long enough for a wrong eleventh rabbit to appear.
    for (int frame = 2; frame <= 64 * 80; ++frame) {
        std::size_t const before = world.critters.rabbits.size();
        world.critters.updateAnimals(world.surroundings(), world.rng, kDt, 0.0f, 0.0f, 0.6f);
        // Repeated after each update so that a rabbit spawned in this frame is kept still too.
        for (Rabbit& r : world.critters.rabbits) r.decisionTimer = 1000.0f;
        if (world.critters.rabbits.size() > before) spawnedAt.push_back(static_cast<float>(frame) * kDt);
    }
    EXPECT_EQ(spawnedAt, (std::vector<float>{15.0f, 35.0f}));
    EXPECT_EQ(world.critters.rabbits.size(), 10u);
    float const timer = world.critters.rabbitSpawnTimer;
    // A whole second instead of a frame, so a timer that still ran would move by a clear amount.
    world.critters.updateAnimals(world.surroundings(), world.rng, 1.0f, 0.0f, 0.0f, 0.6f);
    EXPECT_EQ(world.critters.rabbitSpawnTimer, timer) << "ten rabbits hold the timer";
}

TEST_F(SmallGameTest, UpdateAnimalsReportsTrapResultsInListOrder) {
    world.objects.add(ObjectType::TRAP, 5, 5);
    world.objects.add(ObjectType::TRAP, 15, 15);
    Rabbit& plain = rabbitAt(world, 10, 10);
    // This rabbit stands on no trap and must not appear in the report. The long timer keeps it
    // from wandering onto one.
    plain.decisionTimer = 100.0f;
    rabbitAt(world, 5, 5);
    rabbitAt(world, 15, 15);
    // Seeds the shared generator, which is separate from world.rng, so that the run repeats
    // exactly whichever tests ran before it.
    core::rng().engine().seed(1);
    // Everything caught at chance 1.
    EXPECT_EQ(world.critters.updateAnimals(world.surroundings(), world.rng, kDt, 0.0f, 0.0f, 1.0f),
              (std::vector<int>{1, 1}));
    // A second update reports nothing: the two trapped rabbits were reported once and are now
    // removed, which leaves only the one without a trap.
    EXPECT_EQ(world.critters.updateAnimals(world.surroundings(), world.rng, kDt, 0.0f, 0.0f, 1.0f), std::vector<int>{});
    EXPECT_EQ(world.critters.rabbits.size(), 1u);
}

TEST_F(SmallGameTest, WildChickensRefillTowardsFiveEveryFortySeconds) {
    std::vector<float> spawnedAt;
    // The first chicken comes after 30 s and the others 40 s apart, the fifth at 190 s. Running on
    // to 250 s covers the 230 s mark, where a sixth would be due. The player stands far off the
    // map so that none is caught and the count only grows.
    for (int frame = 1; frame <= 64 * 250; ++frame) {
        std::size_t const before = world.critters.wildChickens.size();
        world.critters.updateWildChickens(world.surroundings(), world.rng, kDt, -9999.0f, -9999.0f);
        if (world.critters.wildChickens.size() > before) spawnedAt.push_back(static_cast<float>(frame) * kDt);
    }
    EXPECT_EQ(spawnedAt, (std::vector<float>{30.0f, 70.0f, 110.0f, 150.0f, 190.0f}));
    for (Chicken const& c : world.critters.wildChickens) {
        EXPECT_FALSE(c.tame);
        EXPECT_GE(c.pixelX, 0.0f);
    }
    float const timer = world.critters.wildChickenSpawnTimer;
    world.critters.updateWildChickens(world.surroundings(), world.rng, kDt, -9999.0f, -9999.0f);
    EXPECT_EQ(world.critters.wildChickenSpawnTimer, timer) << "five hold the timer";
}

TEST_F(SmallGameTest, ASpawnDrawsTheTileThenTheColourFromTheWorldsGenerator) {
    for (bool golden : {false, true}) {
        World w(20, 20, kS, World::BareGround{});
        // A seed whose third draw decides the colour.
        std::uint32_t seed = 1;
        // The first two draws choose the tile, so they are thrown away and the third is tested
        // against the 2 % chance of a golden one. Searching for a seed covers both outcomes
        // without relying on luck.
        for (;; ++seed) {
            std::mt19937 m(seed);
            m();
            m();
            if ((uOf(m) < 0.02f) == golden) break;
        }
        w.rng.engine().seed(seed);
        std::mt19937 ref(seed);
        // Three tiles are kept free at each edge, so a map of 20 leaves 14 columns, 3 to 16. A raw
        // draw of 30 gives 3 + 30 % 14 = 5. The column must be drawn before the row, or the two
        // would swap.
        int const x = 3 + static_cast<int>(static_cast<std::uint32_t>(ref()) % 14u);
        int const y = 3 + static_cast<int>(static_cast<std::uint32_t>(ref()) % 14u);
        // Steps over the colour draw, which the seed search has already settled, so that the last
        // check compares the fourth draw.
        ref();
        bool spawned = false;
        ChickenColor const c = w.critters.spawnWildChicken(w.surroundings(), w.rng, &spawned);
        ASSERT_TRUE(spawned);
        EXPECT_EQ(c, golden ? ChickenColor::GOLDEN : ChickenColor::WHITE);
        ASSERT_EQ(w.critters.wildChickens.size(), 1u);
        EXPECT_EQ(w.critters.wildChickens[0].tileX(), x);
        EXPECT_EQ(w.critters.wildChickens[0].tileY(), y);
        // A golden chicken gets 300 s to be caught; a white one carries -1 instead of a running
        // time.
        EXPECT_EQ(w.critters.wildChickens[0].lifetime, golden ? 300.0f : -1.0f);
        EXPECT_EQ(w.rng.next(), static_cast<std::uint32_t>(ref()));

        // Through the update, a golden one is announced.
        World v(20, 20, kS, World::BareGround{});
        v.rng.engine().seed(seed);
        // Half a frame is left, so the timer runs out in this one update and the spawn takes the
        // world's first three draws again.
        v.critters.wildChickenSpawnTimer = kDt / 2.0f;
        Critters::WildChickenUpdate const u =
            v.critters.updateWildChickens(v.surroundings(), v.rng, kDt, -9999.0f, -9999.0f);
        EXPECT_EQ(u.goldenSpawned, golden);
        EXPECT_EQ(v.critters.wildChickenSpawnTimer, 40.0f);
    }
    // No grass: 40 tries, two draws each, and nothing.
    World w(20, 20, kS, World::BareGround{});
    for (int y = 0; y < w.height; ++y)
        for (int x = 0; x < w.width; ++x) w.ground.setTile(x, y, TileType::Dirt);
    // A copy of the engine, taken before the call, so that the number of draws can be counted
    // afterwards by moving the copy on.
    std::mt19937 ref = w.rng.engine();
    // Starts as true so that the check fails if the call leaves the flag untouched when it finds
    // no place.
    bool spawned = true;
    w.critters.spawnWildChicken(w.surroundings(), w.rng, &spawned);
    EXPECT_FALSE(spawned);
    EXPECT_TRUE(w.critters.wildChickens.empty());
    // 40 tries of two draws make 80. A colour drawn after the failed search would put the two
    // engines out of step.
    ref.discard(80);
    EXPECT_EQ(w.rng.next(), static_cast<std::uint32_t>(ref()));
}

TEST_F(SmallGameTest, CatchesAreReportedAndTheRoosterLeavesAfterFiveMinutesReportedOnce) {
    world.critters.wildChickens.emplace_back(5, 5, ChickenColor::WHITE, world.surroundings(), false);
    world.critters.wildChickens.emplace_back(15, 15, ChickenColor::GOLDEN, world.surroundings(), false);
    world.critters.wildChickens.emplace_back(20, 5, ChickenColor::BLACK, world.surroundings(), false);
    // Neither a new chicken nor a step may disturb the scene: the spawn timer and the move timers
    // are put far out of reach.
    world.critters.wildChickenSpawnTimer = 1e9f;
    for (Chicken& c : world.critters.wildChickens) c.moveTimer = 1e9f;
    // The player stands on the white and the black one.
    world.critters.wildChickens[2].pixelX = px(5);
    world.critters.wildChickens[2].pixelY = px(5);
    Critters::WildChickenUpdate u =
        world.critters.updateWildChickens(world.surroundings(), world.rng, kDt, px(5), px(5));
    // Catches are listed in the order of the flock, not by distance. The golden one at index 1
    // stands elsewhere and is passed over.
    EXPECT_EQ(u.caught, (std::vector<ChickenColor>{ChickenColor::WHITE, ChickenColor::BLACK}));
    EXPECT_FALSE(u.goldenEscaped || u.goldenSpawned);
    u = world.critters.updateWildChickens(world.surroundings(), world.rng, kDt, -9999.0f, -9999.0f);
    ASSERT_EQ(world.critters.wildChickens.size(), 1u) << "the caught ones are gone the next frame";
    EXPECT_TRUE(u.caught.empty());

    // The first update leaves caught chickens in the list and the next one removes them, so the
    // rooster has moved from index 1 to index 0.
    Chicken& rooster = world.critters.wildChickens[0];
    // Two frames of life: frame 0 leaves one, frame 1 leaves zero, and frame 2 finds the time used
    // up, removes the bird and reports it. The remaining frames check that the report does not
    // come again.
    rooster.lifetime = 2.0f * kDt;
    int escapes = 0;
    for (int frame = 0; frame < 5; ++frame) {
        u = world.critters.updateWildChickens(world.surroundings(), world.rng, kDt, -9999.0f, -9999.0f);
        if (u.goldenEscaped) {
            ++escapes;
            EXPECT_EQ(frame, 2) << "the frame after its time ran out";
        }
    }
    EXPECT_EQ(escapes, 1);
    EXPECT_TRUE(world.critters.wildChickens.empty());
}

// ------------------------------------------------------------ birds and fish

TEST(FlockTest, EightInTheFirstFrameThenUpToEightEveryFiveSecondsUpToForty) {
    World w(40, 40, kS, World::BareGround{});
    // A new world's bird timer has already run out by the first update, so the map does not start
    // empty. The wave then sets the timer to 5 s.
    w.critters.updateDecoBirds(w.surroundings(), w.rng, kDt);
    EXPECT_EQ(w.critters.decoBirds.size(), 8u);
    EXPECT_FLOAT_EQ(w.critters.decoBirdTimer, 5.0f);

    std::vector<std::size_t> waves{8};
    // The flock is full after four more waves, 20 s in. The rest of the minute shows that it
    // neither grows past 40 nor shrinks, since either change would add an entry to waves.
    for (int frame = 0; frame < 64 * 60; ++frame) {
        std::size_t const before = w.critters.decoBirds.size();
        w.critters.updateDecoBirds(w.surroundings(), w.rng, kDt);
        if (w.critters.decoBirds.size() != before) waves.push_back(w.critters.decoBirds.size());
    }
    EXPECT_EQ(waves, (std::vector<std::size_t>{8, 16, 24, 32, 40}));
    float const timer = w.critters.decoBirdTimer;
    w.critters.updateDecoBirds(w.surroundings(), w.rng, 1.0f);
    EXPECT_EQ(w.critters.decoBirdTimer, timer) << "a full flock stops the timer";
}

TEST(FlockTest, AWaveFillsOnlyTheGapToForty) {
    World w(40, 40, kS, World::BareGround{});
    for (int i = 0; i < 35; ++i) w.critters.spawnDecoBird(w.surroundings(), w.rng);
    ASSERT_EQ(w.critters.decoBirds.size(), 35u);
    // A full wave of eight would bring 35 birds to 43, so the wave has to be cut to five. The
    // timer is shorter than a frame and runs out at once.
    w.critters.decoBirdTimer = 0.01f;
    w.critters.updateDecoBirds(w.surroundings(), w.rng, kDt);
    EXPECT_EQ(w.critters.decoBirds.size(), 40u);
}

TEST(FlockTest, OnlyWalkableGrassInsideTheBorderGetsBirds) {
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
                // Tiles 3 to 12 are where a bird may land on a map of 16, with three rings left
                // out on each side. The last two cases work on either side of this line: grass
                // only outside it, or grass inside it but covered.
                bool const inner = x >= 3 && x <= 12 && y >= 3 && y <= 12;
                if (c.borderGrassOnly && !inner) w.ground.setTile(x, y, TileType::Grass);
                if (c.blocked && inner) w.objects.add(ObjectType::ROCK, x, y);
            }
        // 30 s gives several waves a chance, so an empty map is not just the luck of one failed
        // try.
        for (int frame = 0; frame < 64 * 30; ++frame) w.critters.updateDecoBirds(w.surroundings(), w.rng, kDt);
        EXPECT_TRUE(w.critters.decoBirds.empty()) << c.what;
    }
}

TEST(FlockTest, ASpawnDrawsColumnRowAndPlumageFromTheWorldsGenerator) {
    for (int size : {20, 6}) {  // a map narrower than 7 tiles puts every bird on row and column 3
        World w(size, size, kS, World::BareGround{});
        // A copy of the world's engine from before the spawn; the lines below draw from it in the
        // order the spawn is expected to use.
        std::mt19937 ref = w.rng.engine();
        w.critters.spawnDecoBird(w.surroundings(), w.rng);
        ASSERT_EQ(w.critters.decoBirds.size(), 1u) << size;
        // On a map of 6 the modulus would be zero, so no draw is taken and 3 is used. That spawn
        // therefore takes one draw in all, for the plumage, while a map of 20 takes three. The
        // check after the plumage covers both counts.
        int const x = size >= 7 ? 3 + static_cast<int>(ref() % static_cast<std::uint32_t>(size - 6)) : 3;
        int const y = size >= 7 ? 3 + static_cast<int>(ref() % static_cast<std::uint32_t>(size - 6)) : 3;
        DecoBird const& b = w.critters.decoBirds[0];
        EXPECT_EQ(b.pixelX, static_cast<float>(x * kS));
        EXPECT_EQ(b.pixelY, static_cast<float>(y * kS));
        EXPECT_EQ(b.variant, static_cast<BirdVariant>(ref() & 3u));
        EXPECT_EQ(w.rng.next(), static_cast<std::uint32_t>(ref())) << "no further draw";
        EXPECT_FALSE(b.flying);
        // Only ranges are checked for the rest and animation times: as the check above shows, they
        // take nothing from the world's generator, so the reference engine cannot predict them.
        EXPECT_GE(b.restTimer, 2.0f);
        EXPECT_LT(b.restTimer, 8.0f);
        EXPECT_GE(b.animTime, 0.0f);
        EXPECT_LT(b.animTime, 10.0f);
    }
}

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
        // updateJumpingFish moves the shark as well, so it is taken out to leave only the fish.
        w.critters.shark.reset();
    }
    // Every tile that got a fish in n spawn calls.
    std::set<std::pair<int, int>> spots(int n) {
        std::set<std::pair<int, int>> found;
        for (int i = 0; i < n; ++i) {
            // Emptied before each call, so the limit of six cannot get in the way and a call that
            // finds no place simply adds nothing to the set.
            w.critters.jumpingFish.clear();
            w.critters.spawnJumpingFish(w.surroundings(), w.rng, looked);
            for (JumpingFish const& f : w.critters.jumpingFish) found.insert({tileOf(f.centreX), tileOf(f.centreY)});
        }
        return found;
    }
};

TEST_F(FishWorld, FishLeapFromFreeWaterWithinOneViewSizeOfTheView) {
    // The area holds 12 * 12 = 144 tiles. 400 calls are plenty to touch each row and column, which
    // the counts below rely on, though not necessarily each single tile.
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

    w.critters.jumpingFish.clear();
    w.critters.spawnJumpingFish(w.surroundings(), w.rng, looked);
    ASSERT_EQ(w.critters.jumpingFish.size(), 1u);
    JumpingFish const& f = w.critters.jumpingFish[0];
    // Rebuilds the centre from the tile the fish is in: tile 6 must give 6.5 * 16 = 104. An offset
    // inside the tile would pass the range checks above but fail here.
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
    // Row numbers grow downwards, so this rock blocks its own tile and the three below it: a fish
    // at row 13 needs rows 12, 11 and 10 free. Rows 6 to 9 and 14 to 17 remain.
    w.objects.add(ObjectType::ROCK, 12, 10);
    std::set<std::pair<int, int>> const all = spots(400);
    std::set<std::pair<int, int>> expected;
    for (int y = 6; y < 18; ++y)
        if (y < 10 || y > 13) expected.insert({12, y});
    // The sets must match exactly, so a free tile that is never used fails the test just as a
    // blocked tile that is used.
    EXPECT_EQ(all, expected);
}

TEST_F(FishWorld, AMapEdgeOrAnAreaOutsideTheMapGivesNoFish) {
    looked.x = -2000.0f;  // columns up to int((-2000 + 128) / 16) = -117: nothing
    EXPECT_TRUE(spots(50).empty());
    // At the map's corner the area reaches from (0 - 64) / 16 = -4 up to column 8, exclusive. The
    // part beyond the map and the first two tiles must be cut off.
    looked.x = 0.0f;
    looked.y = 0.0f;
    for (auto [x, y] : spots(400)) {
        EXPECT_GE(x, 2) << "two tiles from the edge";
        EXPECT_GE(y, 2);
    }
}

TEST_F(FishWorld, AtMostSixAndANewOneEveryTwoToSixSeconds) {
    // 0.01 s is less than a frame of 0.015625 s, so the timer runs out in the next update.
    w.critters.jumpingFishTimer = 0.01f;
    w.critters.updateJumpingFish(w.surroundings(), w.rng, kDt, looked);
    ASSERT_EQ(w.critters.jumpingFish.size(), 1u);
    EXPECT_GE(w.critters.jumpingFishTimer, 2.0f);
    EXPECT_LT(w.critters.jumpingFishTimer, 6.0f);

    // With five fish the due spawn still happens and makes six; with six it must not. Both cases
    // end at the same count.
    for (std::size_t have : {5u, 6u}) {
        w.critters.jumpingFish.assign(have, JumpingFish(40.0f, 40.0f, kS));
        // A very long leap keeps the fish from finishing during the frame, so a fish that left
        // could not hide a wrong spawn.
        for (JumpingFish& f : w.critters.jumpingFish) f.duration = 1000.0f;
        w.critters.jumpingFishTimer = 0.01f;
        w.critters.updateJumpingFish(w.surroundings(), w.rng, kDt, looked);
        EXPECT_EQ(w.critters.jumpingFish.size(), 6u) << have;
    }

    // Finished fish leave, the others keep their order.
    w.critters.jumpingFish.clear();
    for (float cx : {1.0f, 2.0f, 3.0f}) w.critters.jumpingFish.emplace_back(cx, 0.0f, kS);
    // This fish is already splashing, and 0.49 + 0.02 = 0.51 s ends it within the update. The
    // other two still have a splash time of -1 and stay. The spawn timer is set to 10 s so that no
    // new fish joins them.
    w.critters.jumpingFish[1].splashTime = 0.49f;
    w.critters.jumpingFishTimer = 10.0f;
    w.critters.updateJumpingFish(w.surroundings(), w.rng, 0.02f, looked);
    ASSERT_EQ(w.critters.jumpingFish.size(), 2u);
    EXPECT_EQ(w.critters.jumpingFish[0].centreX, 1.0f);
    EXPECT_EQ(w.critters.jumpingFish[1].centreX, 3.0f);
}

TEST(FrozenLakeTest, FreezingClearsTheFishAndHoldsTheSharkUntilTheThaw) {
    core::rng().engine().seed(11);
    World w(60, 60, kS, World::BareGround{});
    fill(w, TileType::Water);
    w.critters.shark = std::make_unique<DecoShark>(w.surroundings(), 30, 30, 26);
    DecoShark& shark = *w.critters.shark;
    // The shark is given a target and set cruising so that it would move if it were updated. With
    // a resting shark, an unchanged position would prove nothing.
    shark.state = DecoShark::kCruise;
    ASSERT_TRUE(shark.pickCruiseTarget());
    w.critters.jumpingFish.assign(3, JumpingFish(40.0f, 40.0f, kS));
    // Due in the first frame, so the empty list after 10 s shows that freezing holds the spawns
    // back and not that none was due.
    w.critters.jumpingFishTimer = 0.01f;

    w.ground.setLakeFrozen(true);
    float const x = shark.pixelX;
    float const anim = shark.animTime;
    for (int i = 0; i < 64 * 10; ++i)
        w.critters.updateJumpingFish(w.surroundings(), w.rng, kDt, {0.0f, 0.0f, 64.0f, 64.0f});
    EXPECT_TRUE(w.critters.jumpingFish.empty());
    EXPECT_EQ(w.critters.jumpingFishTimer, 0.01f) << "no spawning either";
    EXPECT_EQ(shark.state, DecoShark::kCruise);
    EXPECT_EQ(shark.pixelX, x);
    EXPECT_EQ(shark.animTime, anim);

    w.ground.setLakeFrozen(false);
    w.critters.updateJumpingFish(w.surroundings(), w.rng, kDt, {0.0f, 0.0f, 64.0f, 64.0f});
    // Exactly one frame is added: the 10 s under the ice are not caught up after the thaw.
    EXPECT_EQ(shark.animTime, anim + kDt) << "it goes on where it stopped";
}

// ------------------------------------------------------ wild sheep and horses

// A bare 60 x 60 world; its safe zone is the two village circles about
// (30, 30) and (30, 44), so most cases work in the open north-west.
struct WildHerdTest : ::testing::Test {
    World world{60, 60, kS, World::BareGround{}};

    // Gives the colours in list order, so one comparison checks which horses are there, how many,
    // and that the order was kept.
    std::vector<HorseColor> colours() const {
        std::vector<HorseColor> out;
        for (Horse const& h : world.critters.horses) out.push_back(h.color);
        return out;
    }
};

TEST_F(WildHerdTest, NoWildSheepWithoutATileFifteenTilesFromThePlayer) {
    // On 40 x 40 every candidate lies within 14.2 tiles of the map's centre.
    World small(40, 40, kS, World::BareGround{});
    small.critters.wildSheepTimer = kDt / 2.0f;
    // The generator is copied by value before the update, and the copy can then replay the same
    // draws.
    core::Rng const before = small.rng;
    Critters::WildSheepUpdate const u =
        small.critters.updateWildSheep(small.surroundings(), small.rng, kDt, px(20), px(20), false);
    EXPECT_FALSE(u.spotted);
    EXPECT_FALSE(small.critters.wildSheep);
    core::Rng mirror = before;
    // The reload is drawn before the search for a tile, so it must be the mirror's first draw. It
    // is taken even though no sheep is placed in the end.
    float const reload = 600.0f + 600.0f * mirror.nextFloat();
    EXPECT_EQ(small.critters.wildSheepTimer, reload);
    for (int i = 0; i < 21; ++i) mirror.next(), mirror.next();
    core::Rng after = small.rng;
    EXPECT_EQ(after.next(), mirror.next()) << "21 tries of two draws each";
    // Nothing more until the reload has run out.
    for (int i = 0; i < 600 * 64; ++i)
        small.critters.updateWildSheep(small.surroundings(), small.rng, kDt, kFar, kFar, false);
    EXPECT_FALSE(small.critters.wildSheep);
}

TEST_F(WildHerdTest, TheWildSheepComesOnTheFirstFreeTileOutsideTheVillage) {
    // The first try lands in the village, the second in the open north-west.
    auto village = [](std::uint32_t r) { return r % 40 >= 15 && r % 40 <= 25; };
    auto open = [](std::uint32_t r) { return r % 40 < 5; };
    std::uint32_t const seed = seedFor({any(), village, village, open, open});
    std::mt19937 mt(seed);
    // Skips the reload draw. The pairs after it are read in order, x before y, since the
    // declarators of one declaration are evaluated from left to right.
    mt();
    int const vx = 10 + static_cast<int>(mt() % 40), vy = 10 + static_cast<int>(mt() % 40);
    int const ox = 10 + static_cast<int>(mt() % 40), oy = 10 + static_cast<int>(mt() % 40);
    ASSERT_TRUE(world.ground.isSafeZone(vx, vy));
    ASSERT_FALSE(world.ground.isSafeZone(ox, oy));

    world.rng.engine().seed(seed);
    world.critters.wildSheepTimer = 0.0f;
    // The player at tile 55 is more than 15 tiles from the open tiles, so only the village rules
    // out the first try.
    Critters::WildSheepUpdate const u =
        world.critters.updateWildSheep(world.surroundings(), world.rng, kDt, px(55), px(55), false);
    EXPECT_TRUE(u.spotted);
    ASSERT_TRUE(world.critters.wildSheep);
    EXPECT_EQ(world.critters.wildSheep->tileX, ox);
    EXPECT_EQ(world.critters.wildSheep->tileY, oy);
    EXPECT_EQ(world.critters.wildSheepTimer, 600.0f + 600.0f * uniformAt(seed, 0));

    // The same draws with something on that tile, or the player near it.
    struct Case {
        char const* what;
        bool flower, wet, playerNear;
    } const refusals[] = {
        {"an object", true, false, false}, {"water", false, true, false}, {"the player", false, false, true}};
    for (Case const& c : refusals) {
        World w(60, 60, kS, World::BareGround{});
        if (c.flower) w.objects.add(ObjectType::FLOWER_RED, ox, oy);
        if (c.wet) w.ground.setTile(ox, oy, TileType::Water);
        // On the tile's own row and exactly 15 tiles to its right: the limit itself still counts
        // as too near.
        float const p = c.playerNear ? px(ox) + 15.0f * kT : px(55);
        w.rng.engine().seed(seed);
        w.critters.wildSheepTimer = 0.0f;
        w.critters.updateWildSheep(w.surroundings(), w.rng, kDt, p, px(oy), false);
        // After the refused tile the search goes on with later draws, so a sheep may still turn up
        // elsewhere or not at all. Only the refused tile is ruled out.
        if (w.critters.wildSheep) {
            EXPECT_FALSE(w.critters.wildSheep->tileX == ox && w.critters.wildSheep->tileY == oy) << c.what;
        }
    }
}

TEST_F(WildHerdTest, ACaughtOrGoneWildSheepIsReportedOnceAndFreed) {
    world.critters.wildSheep = std::make_unique<WildSheep>(10, 10, world.surroundings());
    world.critters.wildSheep->caught = true;  // as the play screen's tap leaves it
    Critters::WildSheepUpdate u =
        world.critters.updateWildSheep(world.surroundings(), world.rng, kDt, kFar, kFar, true);
    EXPECT_TRUE(u.caught);
    EXPECT_FALSE(u.escaped);
    EXPECT_FALSE(world.critters.wildSheep);

    world.critters.wildSheep = std::make_unique<WildSheep>(10, 10, world.surroundings());
    // One frame of life is left, so the sheep goes in this very update, and the same call reports
    // it and frees it.
    world.critters.wildSheep->lifetime = kDt;
    float const timer = world.critters.wildSheepTimer;
    u = world.critters.updateWildSheep(world.surroundings(), world.rng, kDt, kFar, kFar, false);
    EXPECT_TRUE(u.escaped);
    EXPECT_FALSE(u.caught);
    EXPECT_FALSE(world.critters.wildSheep);
    EXPECT_EQ(world.critters.wildSheepTimer, timer) << "the spawn timer rests while a sheep is out";
    u = world.critters.updateWildSheep(world.surroundings(), world.rng, kDt, kFar, kFar, false);
    EXPECT_FALSE(u.escaped);
    // The timer goes on one frame after the sheep left, from the value it was held at; it is not
    // drawn again.
    EXPECT_EQ(world.critters.wildSheepTimer, timer - kDt);
}

TEST_F(WildHerdTest, TheFirstUpdateStartsTheHerdBrownBlackWhite) {
    world.critters.updateHorses(world.surroundings(), world.rng, kDt, kFar, kFar);
    EXPECT_EQ(colours(), (std::vector{HorseColor::BROWN, HorseColor::BLACK, HorseColor::WHITE}));
    EXPECT_TRUE(world.critters.horsesSeeded);
    // The timer is drawn from 60 to 120 s at the herd's start and may already have lost one frame
    // in the same update, hence the lower bound.
    EXPECT_GE(world.critters.horseRespawnTimer, 60.0f - kDt);
    EXPECT_LT(world.critters.horseRespawnTimer, 120.0f);
    for (Horse const& h : world.critters.horses) {
        EXPECT_EQ(world.ground.tileAt(h.tileX, h.tileY), TileType::Grass);
        EXPECT_FALSE(world.ground.isSafeZone(h.tileX, h.tileY));
        // Horses keep 8 tiles from the edge: on a map of 60 that leaves 8 to 51.
        EXPECT_GE(h.tileX, 8);
        EXPECT_LT(h.tileX, 52);
    }
    world.critters.updateHorses(world.surroundings(), world.rng, kDt, kFar, kFar);
    EXPECT_EQ(world.critters.horses.size(), 3u) << "only once per world";

    // A black horse already there: brown and black make three.
    World w(60, 60, kS, World::BareGround{});
    w.critters.horses.emplace_back(12, 12, HorseColor::BLACK, w.surroundings());
    // The start goes through brown, black and white in turn until three horses stand, without
    // looking at the colours already there. So black appears twice and white is left out. Choosing
    // a missing colour is left to the later refill.
    w.critters.updateHorses(w.surroundings(), w.rng, kDt, kFar, kFar);
    EXPECT_EQ(w.critters.horses.size(), 3u);
    EXPECT_EQ(w.critters.horses[1].color, HorseColor::BROWN);
    EXPECT_EQ(w.critters.horses[2].color, HorseColor::BLACK);

    // A map without room: the herd start is not tried again every frame.
    World wet(20, 20, kS, World::BareGround{});
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) wet.ground.setTile(x, y, TileType::Water);
    wet.critters.updateHorses(wet.surroundings(), wet.rng, kDt, kFar, kFar);
    // The flag is set although no horse found a place, so the costly search is not repeated with
    // each update.
    EXPECT_TRUE(wet.critters.horsesSeeded);
    EXPECT_TRUE(wet.critters.horses.empty());
    EXPECT_FALSE(wet.critters.spawnHorse(wet.surroundings(), wet.rng, HorseColor::BROWN));
}

TEST_F(WildHerdTest, BelowThreeHorsesTheMissingColourReturnsEveryThirtyToSixtySeconds) {
    // Marks the herd start as done, so that only the refill can add a horse here.
    world.critters.horsesSeeded = true;
    world.critters.horses.emplace_back(12, 12, HorseColor::BROWN, world.surroundings());
    world.critters.horses.emplace_back(14, 12, HorseColor::WHITE, world.surroundings());
    world.critters.horses.emplace_back(16, 12, HorseColor::SPOTTED, world.surroundings());  // does not count
    world.critters.horses.back().caught = false;
    // The visit's flag and time are set to match the spotted horse in the list, so that it stays
    // for the whole test.
    world.critters.spottedHorseActive = true;
    world.critters.spottedHorseTimeLeft = 1e9f;
    world.critters.horseRespawnTimer = 1.0f;
    // 63 frames take 63/64 s off the one second, so nothing may come yet. The next update uses up
    // the rest and brings the horse.
    for (int i = 0; i < 63; ++i) world.critters.updateHorses(world.surroundings(), world.rng, kDt, kFar, kFar);
    EXPECT_EQ(world.critters.horses.size(), 3u);
    world.critters.updateHorses(world.surroundings(), world.rng, kDt, kFar, kFar);
    ASSERT_EQ(world.critters.horses.size(), 4u);
    EXPECT_EQ(world.critters.horses.back().color, HorseColor::BLACK);
    EXPECT_GE(world.critters.horseRespawnTimer, 30.0f);
    EXPECT_LT(world.critters.horseRespawnTimer, 60.0f);
    float const timer = world.critters.horseRespawnTimer;
    world.critters.updateHorses(world.surroundings(), world.rng, kDt, kFar, kFar);
    EXPECT_EQ(world.critters.horseRespawnTimer, timer) << "a full herd stops the timer";
}

TEST_F(WildHerdTest, PickRespawnColorNamesAMissingColourOrAnyOrdinaryOne) {
    using C = HorseColor;
    struct Case {
        std::vector<std::pair<C, bool>> herd;  // colour, caught
        std::uint32_t draw, n;
        C expected;
        char const* what;
    } const cases[] = {
        {{{C::BROWN, false}, {C::WHITE, false}}, 0, 1, C::BLACK, "only black missing"},
        {{{C::BROWN, false}, {C::BLACK, false}, {C::WHITE, false}}, 2, 3, C::WHITE, "none missing: any, by the draw"},
        {{{C::BROWN, false}, {C::BLACK, false}, {C::WHITE, false}}, 0, 3, C::BROWN, "none missing: any, by the draw"},
        {{{C::BROWN, false}, {C::BLACK, false}, {C::WHITE, true}}, 1, 3, C::WHITE, "a caught horse is missing"},
        {{{C::SPOTTED, false}}, 1, 3, C::BLACK, "the spotted horse stands for none"},
        {{{C::BLACK, false}}, 1, 2, C::WHITE, "brown and white missing"},
    };
    for (Case const& c : cases) {
        World w(60, 60, kS, World::BareGround{});
        for (auto [colour, caught] : c.herd) {
            w.critters.horses.emplace_back(12, 12, colour, w.surroundings());
            w.critters.horses.back().caught = caught;
        }
        // The first draw of this seed picks entry c.draw out of c.n candidates, listed in the
        // order brown, black, white. With only a black horse the candidates are brown and white,
        // so entry 1 is white.
        std::uint32_t const seed = seedFor({picks(c.draw, c.n), any()});
        w.rng.engine().seed(seed);
        EXPECT_EQ(w.critters.pickRespawnColor(w.rng), c.expected) << c.what;
        std::mt19937 mirror(seed);
        mirror();
        // One draw is taken even when a single colour is missing, so the draws after it do not
        // depend on the state of the herd.
        EXPECT_EQ(w.rng.next(), static_cast<std::uint32_t>(mirror())) << c.what << ": one draw";
    }
}

TEST_F(WildHerdTest, TheRareHorseComesOnATenthOfItsRollsAndLeavesAfterFiveMinutes) {
    world.critters.horsesSeeded = true;
    // Fewer than three ordinary horses are out, so the refill would run; this keeps it from adding
    // horses to the counts.
    world.critters.horseRespawnTimer = 1e9f;
    // The failed roll comes first so that the lucky one leaves its horse in the list for the rest
    // of the test.
    for (bool lucky : {false, true}) {
        world.critters.horses.clear();
        // The first draw sets the time to the next roll, whatever the outcome, and the second
        // decides: below 0.1 the spotted horse comes.
        std::uint32_t const seed = seedFor({any(), lucky ? testdraws::below(0.1f) : testdraws::atLeast(0.1f)});
        world.rng.engine().seed(seed);
        world.critters.spottedHorseTimer = kDt;
        world.critters.updateHorses(world.surroundings(), world.rng, kDt, kFar, kFar);
        EXPECT_EQ(world.critters.spottedHorseTimer, 900.0f + 900.0f * uniformAt(seed, 0)) << lucky;
        EXPECT_EQ(world.critters.spottedHorseActive, lucky);
        EXPECT_EQ(world.critters.horses.size(), lucky ? 1u : 0u);
    }
    ASSERT_EQ(world.critters.horses[0].color, HorseColor::SPOTTED);
    // The visit still has its full 300 s, since the frame of arrival takes nothing off it.
    EXPECT_EQ(world.critters.spottedHorseTimeLeft, 300.0f);

    // The player right beside it all along does not keep it.
    for (int i = 0; i < 300 * 64 - 1; ++i) {
        Horse const& h = world.critters.horses.front();
        world.critters.updateHorses(world.surroundings(), world.rng, kDt, h.pixelX + kT, h.pixelY);
    }
    ASSERT_EQ(world.critters.horses.size(), 1u);
    world.critters.updateHorses(world.surroundings(), world.rng, kDt, world.critters.horses[0].pixelX,
                                world.critters.horses[0].pixelY);
    EXPECT_TRUE(world.critters.horses.empty());
    EXPECT_FALSE(world.critters.spottedHorseActive);
    // The next roll's time is drawn anew when the visit ends, so the wait is counted from the
    // departure.
    EXPECT_GE(world.critters.spottedHorseTimer, 900.0f);
    EXPECT_LT(world.critters.spottedHorseTimer, 1800.0f);
}

TEST_F(WildHerdTest, CaughtHorsesLeaveFirstAndACaughtRareHorseEndsItsVisit) {
    world.critters.horsesSeeded = true;
    world.critters.horseRespawnTimer = 1e9f;
    world.critters.horses.emplace_back(12, 12, HorseColor::BROWN, world.surroundings());
    world.critters.horses.emplace_back(14, 12, HorseColor::SPOTTED, world.surroundings());
    world.critters.horses.emplace_back(16, 12, HorseColor::BLACK, world.surroundings());
    world.critters.horses.emplace_back(18, 12, HorseColor::WHITE, world.surroundings());
    // One ordinary horse and the rare one are caught together, which checks both effects of a
    // catch in a single update: the two leave the list without disturbing the order of the others,
    // and the visit ends with 200 s still left.
    world.critters.horses[0].caught = true;
    world.critters.horses[1].caught = true;
    world.critters.spottedHorseActive = true;
    world.critters.spottedHorseTimeLeft = 200.0f;
    world.critters.updateHorses(world.surroundings(), world.rng, kDt, kFar, kFar);
    EXPECT_EQ(colours(), (std::vector{HorseColor::BLACK, HorseColor::WHITE}));
    EXPECT_FALSE(world.critters.spottedHorseActive);
    EXPECT_GE(world.critters.spottedHorseTimer, 900.0f);
    EXPECT_EQ(world.critters.horseRespawnTimer, 1e9f - kDt) << "two ordinary horses: the refill runs";
}

}  // namespace
