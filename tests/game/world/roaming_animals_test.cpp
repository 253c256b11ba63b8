// The wild sheep, roaming cows and sheep and the wild horses without a
// window, on a bare 60 x 60 world at tile 16 with a fixed frame of 1/64 s
// (exact in binary, so timers land on whole frames). The process generator
// and the world's own are seeded so each decision can be followed. The bare
// world's safe zone is the two village circles about (30, 30) and (30, 44);
// most tests work in the open north-west.
#include "game/world/roaming_animals.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/world/world.h"
#include "seeded_draws.h"

namespace {

using game::Horse;
using game::HorseColor;
using game::ObjectType;
using game::RoamingCow;
using game::RoamingSheep;
using game::TileType;
using game::WildSheep;
using game::World;
using testdraws::any;
using testdraws::picks;
using testdraws::seedFor;

// The tile size twice, as an integer for tile arithmetic and as a float for pixel offsets. The two
// must stay equal.
constexpr int kS = 16;
constexpr float kT = 16.0f;
constexpr float kDt = 1.0f / 64.0f;
constexpr float kFar = 1e6f;  // a player position no animal notices

// The pixel of a tile's left or top edge, which is where a resting animal stands.
float px(int tile) { return static_cast<float>(tile * kS); }

// Seeds the process generator so that its next draws grant the wishes.
void nextDraws(std::vector<testdraws::Wish> const& wishes) { core::rng().engine().seed(seedFor(wishes)); }

// The first uniform draw of a generator seeded with `seed`, after `skip` draws.
float uniformAt(std::uint32_t seed, int skip) {
    // Uses a generator of its own, so that working out an expected value does not advance the one
    // under test.
    std::mt19937 mt(seed);
    for (int i = 0; i < skip; ++i) mt();
    return testdraws::uniform(static_cast<std::uint32_t>(mt()));
}

// Googletest builds a new fixture for each test, so water, objects and animals do not carry over.
// The process generator does, which is why tests that depend on its draws seed it themselves.
struct RoamingTest : ::testing::Test {
    World world{60, 60, kS, World::BareGround{}};

    void water(std::vector<std::pair<int, int>> const& tiles) {
        for (auto [x, y] : tiles) world.ground.setTile(x, y, TileType::Water);
    }
    // A horse standing on the tile, ready to decide in this frame.
    Horse& horseAt(int x, int y, HorseColor c = HorseColor::BROWN) {
        // The horse lives in the world's own list, and the reference is good only as long as that
        // list keeps it: a test that clears the list must fetch a new one.
        world.critters.horses.emplace_back(x, y, c, world.surroundings());
        Horse& h = world.critters.horses.back();
        h.stepTimer = 0.0f;
        return h;
    }
    std::vector<HorseColor> colours() const {
        std::vector<HorseColor> out;
        for (Horse const& h : world.critters.horses) out.push_back(h.color);
        return out;
    }
};

struct Offset {
    int dx, dy;
};
// Indexed by the number drawn: left, right, up, down, and two stays, so a third of the picks go
// nowhere. The refusal test below relies on the same numbering.
constexpr Offset kPicks[6] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {0, 0}, {0, 0}};

TEST_F(RoamingTest, AWanderStepTakesOneOfSixPicksFromTheAnimalsTile) {
    for (int i = 0; i < 6; ++i) {
        RoamingCow cow(10, 10, world.surroundings());
        // Caught late in a step: the next one still starts at the tile's corner.
        cow.pixelX = px(10) - 3.0f;
        cow.pixelY = px(10) + 2.0f;
        cow.stepProgress = 0.95f;
        // Starts facing the wrong way for both sideways picks: right before a step to the left,
        // left before one to the right. The other four picks must leave it facing left.
        cow.facingRight = i == 0;
        nextDraws({picks(static_cast<std::uint32_t>(i), 6)});
        // The two stays count as taken too: the call returns true and the progress restarts from
        // 0, unlike a refused step.
        ASSERT_TRUE(game::wanderStep(cow, world.surroundings())) << i;
        EXPECT_EQ(cow.tileX, 10 + kPicks[i].dx) << i;
        EXPECT_EQ(cow.tileY, 10 + kPicks[i].dy) << i;
        EXPECT_EQ(cow.fromX, px(10)) << i;
        EXPECT_EQ(cow.fromY, px(10)) << i;
        EXPECT_EQ(cow.toX, px(cow.tileX)) << i;
        EXPECT_EQ(cow.toY, px(cow.tileY)) << i;
        EXPECT_EQ(cow.stepProgress, 0.0f) << i << ": a stay is a step in place";
        EXPECT_EQ(cow.facingRight, i == 1) << i << ": only a change of column turns the figure";
    }
}

TEST_F(RoamingTest, AWanderStepIsRefusedOffTheMapOnWaterAndAtEveryGate) {
    // The obstacles stand in column 21, four rows apart, and the sheep starts in column 20 of the
    // same row. A pick to the right thus meets exactly one of them.
    game::WorldObject* open = world.objects.add(ObjectType::GATE, 21, 10);
    world.objects.setGateOpen(*open, true);
    world.objects.add(ObjectType::GATE, 21, 14);
    world.objects.add(ObjectType::FENCE, 21, 18);
    water({{21, 22}});
    // The pick is an index into kPicks: 0 left, 1 right, 2 up, 3 down.
    struct Case {
        int x, y, pick;
        char const* what;
    } const cases[] = {
        {0, 5, 0, "left edge"},       {59, 5, 1, "right edge"},   {5, 0, 2, "top edge"},
        {5, 59, 3, "bottom edge"},    {20, 10, 1, "open gate"},   {20, 14, 1, "closed gate"},
        {20, 18, 1, "fence"},         {20, 22, 1, "water"},
    };
    for (Case const& c : cases) {
        RoamingSheep sheep(c.x, c.y, world.surroundings());
        nextDraws({picks(static_cast<std::uint32_t>(c.pick), 6)});
        // A refusal leaves the animal as it stood. Progress stays at 1, the value of a finished
        // step, where a stay would have set it to 0.
        EXPECT_FALSE(game::wanderStep(sheep, world.surroundings())) << c.what;
        EXPECT_EQ(sheep.tileX, c.x) << c.what;
        EXPECT_EQ(sheep.tileY, c.y) << c.what;
        EXPECT_EQ(sheep.stepProgress, 1.0f) << c.what;
        EXPECT_EQ(sheep.toX, px(c.x)) << c.what;
    }
}

// The sheep at (10, 10) tries the tile diagonally away from the player, then the sideways step
// alone, then the step up or down alone. For a player at (13, 13) these are (9, 9), (9, 10) and
// (10, 9), and the wet tiles rule them out one after another.
TEST_F(RoamingTest, TheWildSheepFleesWithinTenTilesByTheGreedyStep) {
    struct Case {
        float pdx, pdy;  // the player's offset from the sheep, tiles
        std::vector<std::pair<int, int>> wet;
        int x, y;  // where the sheep heads
        // Tells a pause from no step, as the tile is (10, 10) for both: 0 means a step in place
        // was started, 1 that nothing was. With the player on the same row the up or down part is
        // zero, so the last try is the sheep's own tile and counts as a step; boxed in on a
        // diagonal there is no such way out.
        float progress;
        char const* what;
    } const cases[] = {
        {3, 3, {}, 9, 9, 0.0f, "diagonal away"},
        {-3, 2, {}, 11, 9, 0.0f, "diagonal the other way"},
        {3, 3, {{9, 9}}, 9, 10, 0.0f, "the column when the diagonal is wet"},
        {3, 3, {{9, 9}, {9, 10}}, 10, 9, 0.0f, "the row when the column is wet too"},
        {0.15f, 3, {}, 10, 9, 0.0f, "a player within a fifth of a tile gives no sideways flight"},
        {0, 0, {}, 10, 10, 0.0f, "a player on the sheep: a pause in place"},
        {3, 0, {{9, 10}}, 10, 10, 0.0f, "cornered on a row: a pause in place"},
        {3, 3, {{9, 9}, {9, 10}, {10, 9}}, 10, 10, 1.0f, "boxed in: no step"},
        {9.9f, 0, {}, 9, 10, 0.0f, "just inside ten tiles"},
    };
    for (Case const& c : cases) {
        // A new world for each case, since the water of one would block the flight of the next.
        World w(60, 60, kS, World::BareGround{});
        for (auto [x, y] : c.wet) w.ground.setTile(x, y, TileType::Water);
        WildSheep sheep(10, 10, w.surroundings());
        // The wish itself does not matter. It gives the process generator and the mirror the same
        // known seed, so that the comparison at the end shows whether the flight drew anything.
        nextDraws({any()});
        std::mt19937 mirror(seedFor({any()}));
        sheep.update(kDt, px(10) + c.pdx * kT, px(10) + c.pdy * kT, false);
        EXPECT_EQ(sheep.tileX, c.x) << c.what;
        EXPECT_EQ(sheep.tileY, c.y) << c.what;
        EXPECT_EQ(sheep.stepProgress, c.progress) << c.what;
        // The next decision is due after 0.18 s even if the sheep could not move, so a boxed-in
        // sheep keeps trying.
        EXPECT_EQ(sheep.stepTimer, 0.18f) << c.what;
        EXPECT_EQ(core::rng().next(), static_cast<std::uint32_t>(mirror())) << c.what << ": a flight draws nothing";
    }
}

TEST_F(RoamingTest, TheWildSheepWandersFromTenTilesOnEveryOneAndAHalfToThreeAndAHalfSeconds) {
    WildSheep sheep(10, 10, world.surroundings());
    // The first draw sets the timer and the second the direction, where 3 means down. The seed is
    // kept to work out the expected wait from its first output.
    std::uint32_t const seed = seedFor({any(), picks(3, 6)});
    core::rng().engine().seed(seed);
    // Exactly ten tiles away, which no longer counts as near; the flight test has 9.9 tiles as the
    // other side of this limit.
    sheep.update(kDt, px(20), px(10), false);
    EXPECT_EQ(sheep.stepTimer, 1.5f + 2.0f * uniformAt(seed, 0));
    EXPECT_EQ(sheep.tileY, 11);
    // No new decision before the timer has run out.
    int frames = 0;
    // Stops while one frame or less is left on the timer, before the update that would decide
    // again.
    while (sheep.stepTimer > kDt) {
        sheep.update(kDt, kFar, kFar, false);
        ++frames;
    }
    EXPECT_EQ(sheep.tileY, 11);
    // The shortest wait of 1.5 s is 96 frames, of which the loop runs 95. The bound of 90 shows
    // that the loop really waited.
    EXPECT_GT(frames, 90);
}

TEST_F(RoamingTest, TheWildSheepStepsSlowerForASpedUpPlayerAndLeavesAfterFourMinutes) {
    for (bool sped : {false, true}) {
        WildSheep sheep(10, 10, world.surroundings());
        ASSERT_TRUE(sheep.tryMove(11, 10));
        // Keeps decisions out of the way, so that the step started by hand runs undisturbed.
        sheep.stepTimer = 1000.0f;
        for (int i = 0; i < 8; ++i) sheep.update(kDt, kFar, kFar, sped);
        // Eight frames are 0.125 s: 0.625 of a step that lasts 0.2 s, but about 0.48 of one that
        // lasts 0.26 s.
        EXPECT_NEAR(sheep.stepProgress, 0.125f / (sped ? 0.26f : 0.2f), 1e-5f) << sped;
        // The position follows the progress in a straight line: at 0.625 the figure is 10 pixels
        // past the corner of tile 10.
        EXPECT_NEAR(sheep.pixelX, px(10) + kT * sheep.stepProgress, 1e-3f);
    }

    WildSheep sheep(10, 10, world.surroundings());
    sheep.stepTimer = 1e9f;
    // 240 s are 15360 frames. The sheep is still there after 15359 and gone on the last one. The
    // limit can be tested to the frame because 1/64 adds up without rounding.
    for (int i = 0; i < 240 * 64 - 1; ++i) sheep.update(kDt, kFar, kFar, false);
    EXPECT_FALSE(sheep.gone);
    sheep.update(kDt, kFar, kFar, false);
    EXPECT_TRUE(sheep.gone);
    float const anim = sheep.animTime;
    sheep.update(kDt, kFar, kFar, false);
    EXPECT_EQ(sheep.animTime, anim) << "a gone sheep stands still";

    // The player stands one tile away, where a free sheep would flee. Lifetime and step must both
    // stay at their starting values.
    WildSheep caught(10, 10, world.surroundings());
    caught.caught = true;
    caught.update(kDt, px(11), px(10), false);
    EXPECT_EQ(caught.lifetime, WildSheep::kLifetime);
    EXPECT_EQ(caught.stepProgress, 1.0f) << "a caught sheep neither lives on nor flees";
}

TEST_F(RoamingTest, NoDecisionBeforeNineTenthsOfAStep) {
    WildSheep sheep(10, 10, world.surroundings());
    ASSERT_TRUE(sheep.tryMove(11, 10));
    // The timer has already run out below, so the progress of the step is the one thing that holds
    // the sheep back. A frame adds 0.078: 0.878 is still too early and 0.956 is enough.
    sheep.stepProgress = 0.8f;
    sheep.stepTimer = 0.0f;
    sheep.update(kDt, px(14), px(10), false);  // 0.8 + 0.078
    EXPECT_EQ(sheep.tileX, 11);
    sheep.update(kDt, px(14), px(10), false);  // past 0.9: it flees left
    EXPECT_EQ(sheep.tileX, 10);
    // The step by hand turned it to the right; the flight to the left turns it back.
    EXPECT_FALSE(sheep.facingRight);
}

TEST_F(RoamingTest, HitBoxesOfTheSheepAndTheHorse) {
    WildSheep sheep(10, 10, world.surroundings());
    Horse horse(10, 10, HorseColor::BROWN, world.surroundings());
    // A camera away from the origin, so a hit test that forgot to subtract it would fail. The
    // tile's corner (160, 160) lands at (60, 110) on the screen.
    float const camX = 100.0f, camY = 50.0f;
    float const x = px(10) - camX, y = px(10) - camY;
    struct Case {
        float sx, sy;
        bool sheep, horse;
    } const cases[] = {
        {x, y, true, true},
        {x + kT, y + kT, true, true},
        {x - 0.1f, y, false, true},
        {x - 0.2f * kT, y - 0.5f * kT, false, true},
        {x - 0.2f * kT - 0.1f, y, false, false},
        {x + 1.2f * kT, y, false, true},
        {x + 1.2f * kT + 0.1f, y, false, false},
        {x, y - 0.5f * kT - 0.1f, false, false},
        {x, y + kT + 0.1f, false, false},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(sheep.hitTest(c.sx, c.sy, camX, camY), c.sheep) << c.sx - x << "," << c.sy - y;
        EXPECT_EQ(horse.hitTest(c.sx, c.sy, camX, camY), c.horse) << c.sx - x << "," << c.sy - y;
    }
}

TEST_F(RoamingTest, RoamingCowsAndSheepStepAndDecideAtTheirOwnPace) {
    struct Case {
        bool cow;
        // Seconds for one step, then the shortest wait between decisions and the random span added
        // to it.
        float step, base, span;
    } const cases[] = {{true, 0.55f, 2.5f, 3.0f}, {false, 0.5f, 2.0f, 3.0f}};
    for (Case const& c : cases) {
        // The timer takes the first draw and the direction the second, 1 being right.
        std::uint32_t const seed = seedFor({any(), picks(1, 6)});
        core::rng().engine().seed(seed);
        // Built after the seeding: the timer below matches the seed's first output only if
        // building the animals draws nothing from it.
        RoamingCow cow(10, 10, world.surroundings());
        RoamingSheep sheep(10, 10, world.surroundings());
        // Both animals exist in each round, but only the one under test is updated. The reference
        // to the common base lets the checks on tile and progress be written once.
        game::TileStepper& a = c.cow ? static_cast<game::TileStepper&>(cow) : sheep;
        auto update = [&](float dt) { c.cow ? cow.update(dt) : sheep.update(dt); };
        float const& timer = c.cow ? cow.stepTimer : sheep.stepTimer;
        // A new animal decides in its very first frame. That frame starts the step and leaves its
        // progress at 0.
        update(kDt);
        float const decided = c.base + c.span * uniformAt(seed, 0);
        EXPECT_EQ(timer, decided) << c.cow;
        EXPECT_EQ(a.tileX, 11);
        EXPECT_TRUE(a.facingRight);
        // Sixteen frames after the deciding one are 0.25 s: about 0.45 of a cow's step and 0.5 of
        // a sheep's.
        for (int i = 0; i < 16; ++i) update(kDt);
        EXPECT_NEAR(a.stepProgress, 0.25f / c.step, 1e-5f) << c.cow;
        // The next decision starts a new step (on open grass every pick is taken).
        int frames = 17;
        // The progress is back at 0 only when a new step begins, and a stay begins one too. The
        // longest wait, 5.5 s, is 352 frames, so the cap of 1000 merely ends a run that would
        // never decide.
        while (a.stepProgress > 0.0f && frames < 1000) {
            ASSERT_EQ(a.tileX, 11);
            ASSERT_EQ(a.tileY, 10);
            update(kDt);
            ++frames;
        }
        // The frame that set the timer does not count towards the wait, hence one less. The new
        // decision must fall in the first frame at which the wait is over, not before it and not a
        // frame later.
        float const seconds = static_cast<float>(frames - 1) * kDt;
        EXPECT_GE(seconds, decided) << c.cow;
        EXPECT_LT(seconds, decided + kDt) << c.cow;
    }
}

TEST_F(RoamingTest, ACowInAFencedPenStaysInWithTheGateOpenOrClosedAlsoInWinter) {
    for (bool openGate : {false, true}) {
        World w(40, 40, kS, World::BareGround{});
        w.season = game::Season::Winter;
        // A ring of fence around the 3 x 3 tiles (5..7, 5..7), the gate below.
        for (int i = 4; i <= 8; ++i) {
            w.objects.add(ObjectType::FENCE, i, 4);
            w.objects.add(ObjectType::FENCE, 4, i);
            w.objects.add(ObjectType::FENCE, 8, i);
            // Leaves out column 6 of the bottom row, where the gate closes the ring.
            if (i != 6) w.objects.add(ObjectType::FENCE, i, 8);
        }
        game::WorldObject* gate = w.objects.add(ObjectType::GATE, 6, 8);
        w.objects.setGateOpen(*gate, openGate);
        // The cow starts right above the gate at (6, 8), so a pick downwards tries it at once.
        w.herd.roamingCows.emplace_back(6, 7, w.surroundings());
        w.herd.roamingSheep.emplace_back(6, 6, w.surroundings());
        // Fixed seeds make a failing walk repeatable, and the two rounds walk differently.
        core::rng().engine().seed(openGate ? 11 : 12);
        std::vector<std::pair<int, int>> seen;
        // Twenty minutes of world time. At 2.5 to 5.5 s between decisions that gives the cow over
        // 200 tries at the fence and the gate.
        for (int i = 0; i < 1200 * 64; ++i) {
            w.herd.updateRoamingAnimals(kDt);
            for (game::TileStepper const* a : {static_cast<game::TileStepper const*>(&w.herd.roamingCows[0]),
                                               static_cast<game::TileStepper const*>(&w.herd.roamingSheep[0])}) {
                ASSERT_GE(a->tileX, 5) << openGate;
                ASSERT_LE(a->tileX, 7) << openGate;
                ASSERT_GE(a->tileY, 5) << openGate;
                ASSERT_LE(a->tileY, 7) << openGate;
            }
            // Collects the different tiles the cow has stood on. Without this a cow that never
            // moved would pass the checks on the pen.
            auto const t = std::pair{w.herd.roamingCows[0].tileX, w.herd.roamingCows[0].tileY};
            if (std::find(seen.begin(), seen.end(), t) == seen.end()) seen.push_back(t);
        }
        // Five of the nine tiles of the pen are enough to show a real walk.
        EXPECT_GE(seen.size(), 5u) << "the cow keeps moving in Winter";
    }
}

TEST_F(RoamingTest, ANearPlayerAlarmsAHorseForTwoAndAHalfSecondsAfterItLeaves) {
    Horse& h = horseAt(10, 10);
    // No step of its own, so that only the alarm and the step started by hand are at work.
    h.stepTimer = 1e9f;
    // Five tiles away is near: the alarm goes on and its timer is filled to the full 2.5 s.
    h.update(kDt, px(15), px(10));
    EXPECT_TRUE(h.alarmed);
    EXPECT_EQ(h.alarmTimer, 2.5f);
    ASSERT_TRUE(h.tryMove(9, 10));
    for (int i = 0; i < 8; ++i) h.update(kDt, px(15), px(10));
    // An alarmed horse takes 0.22 s for a step, so 0.125 s bring it to about 0.57.
    EXPECT_NEAR(h.stepProgress, 0.125f / 0.22f, 1e-5f);
    h.update(kDt, px(16), px(10));  // six tiles: not near any more
    // The first update with the player out of reach, just above, already counts down and so
    // belongs to the total. 2.5 s at 64 frames a second make the 160 expected below.
    int frames = 1;
    while (h.alarmed) {
        h.update(kDt, px(16), px(10));
        ++frames;
    }
    EXPECT_EQ(frames, 160);
    float const p = h.stepProgress;
    h.update(kDt, kFar, kFar);
    EXPECT_NEAR(h.stepProgress, std::min(1.0f, p + kDt / 0.4f), 1e-5f) << "calm steps take 0.4 s";
}

TEST_F(RoamingTest, AFleeingHorseKeepsOutOfTheSafeZoneButACalmOneWandersIn) {
    // (20, 29) lies just outside the village circle about (30, 30).
    ASSERT_FALSE(world.ground.isSafeZone(20, 29));
    // These checks pin down the village circle the test is built on. Should the zone change, they
    // fail here and not in the horse's moves, which would be harder to read.
    ASSERT_TRUE(world.ground.isSafeZone(21, 28));
    ASSERT_TRUE(world.ground.isSafeZone(21, 29));
    ASSERT_FALSE(world.ground.isSafeZone(20, 28));
    Horse& h = horseAt(20, 29);
    // Away from the player is (21, 28), then (21, 29) sideways; both lie in the safe zone and are
    // refused in flight. What remains is straight up to (20, 28).
    h.update(kDt, px(16), px(31));  // down-left of it: away is up and right
    EXPECT_TRUE(h.alarmed);
    EXPECT_EQ(h.stepTimer, 0.2f);
    EXPECT_EQ(h.tileX, 20);
    EXPECT_EQ(h.tileY, 28);

    // A new horse is needed, since the alarm of the first would last another 2.5 s. From here on h
    // refers to a horse that is gone and must not be used.
    world.critters.horses.clear();
    Horse& calm = horseAt(20, 29);
    std::uint32_t const seed = seedFor({any(), picks(1, 6)});
    core::rng().engine().seed(seed);
    // With the player far off, the pick to the right is taken to (21, 29), the very tile the
    // fleeing horse had to refuse.
    calm.update(kDt, kFar, kFar);
    EXPECT_EQ(calm.stepTimer, 1.5f + 2.5f * uniformAt(seed, 0));
    EXPECT_EQ(calm.tileX, 21);
    EXPECT_TRUE(world.ground.isSafeZone(calm.tileX, calm.tileY));
}

TEST_F(RoamingTest, TryCatchChanceIsCappedAndFarBetterWhenSpedUp) {
    // The chances fit a rise of 0.005 per level from 0.05, or from 0.4 when sped up: level 50
    // gives 0.4 + 0.25 = 0.65. Level 100 would give 0.9 when sped up and is capped at 0.8.
    struct Case {
        bool caught, sped;
        int level;
        float chance;
    } const cases[] = {
        {false, true, 100, 0.8f}, {false, false, 100, 0.55f}, {false, true, 0, 0.4f},
        {false, false, 0, 0.05f}, {false, true, 50, 0.65f},   {true, true, 100, 0.0f},
    };
    for (Case const& c : cases) {
        Horse h(10, 10, HorseColor::WHITE, world.surroundings());
        h.caught = c.caught;
        for (bool beat : {false, true}) {
            // Success needs the chance above the roll.
            if (c.caught && beat) continue;
            // One roll just under the chance, with 0.01 to spare for rounding, and one at or above
            // it.
            std::uint32_t const seed = seedFor({beat ? testdraws::below(c.chance - 0.01f) : testdraws::atLeast(c.chance)});
            core::rng().engine().seed(seed);
            Horse::CatchRoll const r = h.tryCatch(c.sped, c.level);
            EXPECT_NEAR(r.chance, c.chance, 1e-6f) << c.level << " " << c.sped;
            EXPECT_EQ(r.success, beat) << c.level << " " << c.sped;
            std::mt19937 mirror(seed);
            // A free horse costs one draw, whether it is caught or not, so the mirror is moved on
            // by one to match.
            if (!c.caught) mirror();
            EXPECT_EQ(core::rng().next(), static_cast<std::uint32_t>(mirror())) << "a caught horse draws nothing";
        }
    }
}

}  // namespace
