// Wolves, bears, boars, beavers and deer on a bare 80 x 80 world at tile 48,
// run with a fixed frame of 1/64 s (exact in binary, so timers land on whole
// frames) and seeded generators: steps and their fallbacks, the behaviour
// toward the player, the safe zone and the guard dog, bear traps, spawning
// with its caps, timers and queues, Winter, the daily ageing and loot bags.
// The bare world's safe zone is the two village circles about (40, 40) and
// (40, 54); the tests work in the open north-west of it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/world/world.h"

namespace {

using game::Creature;
using game::ItemType;
using game::ObjectType;
using game::Season;
using game::TileType;
using game::World;

constexpr int kT = 48;
constexpr float kDt = 1.0f / 64.0f;
// A player position in pixels, far outside the map, for tests in which no creature may notice the
// player.
constexpr float kFar = -99999.0f;

// Plain integers, compared directly with aiState, so the values have to match the creatures' own
// numbering.
enum State { kWander = 0, kChase = 1, kAttack = 2, kFlee = 3 };

float px(float tile) { return tile * static_cast<float>(kT); }

struct Creatures : ::testing::Test {
    World world{80, 80, kT, World::BareGround{}};

    // This seeds the shared generator. The world has one of its own, world.rng, which the tests
    // that check single draws seed themselves.
    void SetUp() override { core::rng().engine().seed(5); }

    // Puts a creature straight into its list, past the caps, timers and tile checks of a spawn.
    // Each one is its own allocation, so the reference survives further additions, but not the
    // removal of the creature from the list.
    template <class C>
    C& put(std::vector<std::unique_ptr<C>>& list, int x, int y, int level = 1) {
        list.push_back(std::make_unique<C>(x, y, world, level));
        return *list.back();
    }
    // Frames of one creature's update toward the player's tile; the damage
    // of each frame in order.
    std::vector<int> run(Creature& c, int frames, float playerTileX, float playerTileY) {
        std::vector<int> hits;
        for (int i = 0; i < frames; ++i) hits.push_back(c.update(kDt, px(playerTileX), px(playerTileY)));
        return hits;
    }
    void water(int x, int y) { world.setTile(x, y, TileType::Water); }
};

int total(std::vector<int> const& hits) {
    int n = 0;
    for (int h : hits) n += h;
    return n;
}

TEST_F(Creatures, TryMoveStartsAStepAndRefusesBlockedTiles) {
    game::Wolf& wolf = put(world.wolves, 20, 20);
    wolf.facingRight = true;
    ASSERT_TRUE(wolf.tryMove(20, 21));
    EXPECT_TRUE(wolf.facingRight) << "the column did not change";
    EXPECT_EQ(wolf.tileY, 21) << "the tile is taken at once";
    EXPECT_EQ(wolf.stepProgress, 0.0f);
    EXPECT_EQ(wolf.fromY, px(20));
    EXPECT_EQ(wolf.toY, px(21));
    EXPECT_EQ(wolf.pixelY, px(20));

    ASSERT_TRUE(wolf.tryMove(19, 21));
    EXPECT_FALSE(wolf.facingRight);
    // The second step begins before the first has moved the figure: the tile is already (20, 21)
    // while the pixels are still those of (20, 20), and the glide has to start from the pixels or
    // the figure would jump.
    EXPECT_EQ(wolf.fromX, px(20)) << "a new step starts where the figure is";
    ASSERT_TRUE(wolf.tryMove(20, 21));
    EXPECT_TRUE(wolf.facingRight);

    // One creature in each of two opposite corners covers all four edges of the map.
    game::Wolf& edge = put(world.wolves, 0, 0);
    EXPECT_FALSE(edge.tryMove(-1, 0));
    EXPECT_FALSE(edge.tryMove(0, -1));
    game::Wolf& far = put(world.wolves, 79, 79);
    EXPECT_FALSE(far.tryMove(80, 79));
    EXPECT_FALSE(far.tryMove(79, 80));

    // Water and gates, closed or open, are closed to creatures.
    water(21, 20);
    world.addObject(ObjectType::GATE, 22, 21);
    game::WorldObject* open = world.addObject(ObjectType::GATE, 22, 22);
    world.setGateOpen(*open, true);
    game::Wolf& w2 = put(world.wolves, 21, 21);
    EXPECT_FALSE(w2.tryMove(21, 20));
    EXPECT_FALSE(w2.tryMove(22, 21));
    // Moved down by hand so that the open gate at (22, 22) is a straight step to the east. After
    // the refusals the tile is unchanged and the step still counts as finished.
    w2.tileY = 22;
    EXPECT_FALSE(w2.tryMove(22, 22));
    EXPECT_EQ(w2.tileX, 21);
    EXPECT_EQ(w2.stepProgress, 1.0f);
}

// The order is the diagonal first, then the column alone, then the row alone. With (21, 21)
// blocked the wolf goes to (21, 20); with that blocked too, to (20, 21); with all three blocked it
// stays and the call returns false.
TEST_F(Creatures, StepTowardFallsBackToTheHorizontalThenTheVerticalStep) {
    struct Case {
        int dx, dy;
        std::vector<std::pair<int, int>> blocked;
        bool moved;
        int x, y;
    };
    // The last two cases are straight steps. Their fallback would be the tile the wolf already
    // stands on, and this must not count as a step, or the caller would be told of a move that did
    // not happen.
    Case const kCases[] = {
        {1, 1, {}, true, 21, 21},
        {1, 1, {{21, 21}}, true, 21, 20},
        {1, 1, {{21, 21}, {21, 20}}, true, 20, 21},
        {1, 1, {{21, 21}, {21, 20}, {20, 21}}, false, 20, 20},
        {-1, -1, {{19, 19}}, true, 19, 20},
        {1, -1, {{21, 19}, {21, 20}}, true, 20, 19},
        {0, 1, {{20, 21}}, false, 20, 20},
        {-1, 0, {{19, 20}}, false, 20, 20},
    };
    for (Case const& c : kCases) {
        // A new world for each case, so that water from one case does not block the next.
        World w(40, 40, kT, World::BareGround{});
        for (auto [x, y] : c.blocked) w.setTile(x, y, TileType::Water);
        game::Wolf wolf(20, 20, w, 1);
        EXPECT_EQ(wolf.stepToward(c.dx, c.dy), c.moved) << c.dx << "," << c.dy << " blocked " << c.blocked.size();
        EXPECT_EQ(wolf.tileX, c.x) << c.dx << "," << c.dy << " blocked " << c.blocked.size();
        EXPECT_EQ(wolf.tileY, c.y) << c.dx << "," << c.dy << " blocked " << c.blocked.size();
    }
}

TEST_F(Creatures, AStepGlidesAndSwingsTheLegsOnlyWhileItLasts) {
    game::Bear& bear = put(world.bears, 20, 20);
    // Time passing without a step under way must leave the legs still.
    bear.advanceInterpolation(0.5f);
    EXPECT_EQ(bear.walkPhase, 0.0f);
    EXPECT_EQ(bear.legSwing(), 0.0f);

    ASSERT_TRUE(bear.tryMove(21, 20));
    bear.stepDuration = 0.5f;
    // A quarter of the 0.5 s step, hence 12 of 48 pixels; the legs run on time and not on
    // distance, 0.125 s at three cycles a second.
    bear.advanceInterpolation(0.125f);
    EXPECT_FLOAT_EQ(bear.stepProgress, 0.25f);
    EXPECT_FLOAT_EQ(bear.pixelX, px(20) + 12.0f);
    EXPECT_FLOAT_EQ(bear.walkPhase, 0.375f);  // three cycles a second
    EXPECT_FLOAT_EQ(bear.legSwing(), std::sin(2.0f * std::numbers::pi_v<float> * 0.375f));
    // The phase would be 0.375 + 0.75 = 1.125 and keeps just the fraction.
    bear.advanceInterpolation(0.25f);
    EXPECT_FLOAT_EQ(bear.walkPhase, 0.125f) << "wraps at 1";
    // Far past the end: progress would be 2.75 but is held at 1, so the figure lands exactly on
    // the tile's pixel and not beyond it.
    bear.advanceInterpolation(1.0f);
    EXPECT_EQ(bear.stepProgress, 1.0f);
    EXPECT_EQ(bear.pixelX, px(21));
    EXPECT_EQ(bear.walkPhase, 0.0f) << "standing again";
    EXPECT_EQ(bear.legSwing(), 0.0f);
}

TEST_F(Creatures, HitTestCoversTheTileAndAThirdAboveIt) {
    game::Wolf& wolf = put(world.wolves, 10, 10);  // world pixel (480, 480)
    float const camX = 100.0f, camY = 50.0f;       // screen corner (380, 430)
    struct Case {
        float sx, sy;
        bool hit;
    };
    // The edges belong to the target: (428, 478) is the far corner of the 48-pixel tile and still
    // hits. Upward the reach ends between 415.6, which is 14.4 pixels above the tile and hits, and
    // 415.0, which does not.
    Case const kCases[] = {
        {380.0f, 430.0f, true},  {428.0f, 478.0f, true},  {380.0f, 415.6f, true}, {404.0f, 450.0f, true},
        {379.5f, 440.0f, false}, {428.5f, 440.0f, false}, {404.0f, 415.0f, false}, {404.0f, 478.5f, false},
    };
    for (Case const& c : kCases) EXPECT_EQ(wolf.hitTest(c.sx, c.sy, camX, camY), c.hit) << c.sx << "," << c.sy;
}

TEST_F(Creatures, AWolfRousedOutsideTheSafeZoneChasesAndBitesEveryCooldown) {
    game::Wolf& wolf = put(world.wolves, 10, 20);
    std::vector<int> hits = run(wolf, 1, 17, 20);  // 7 tiles east
    EXPECT_TRUE(wolf.aggressive);
    EXPECT_EQ(wolf.aiState, kChase);
    EXPECT_EQ(wolf.aggroTimer, 5.0f);

    // The first frame's result is put in front of these, so an index in the joined list counts
    // frames from the rousing on.
    std::vector<int> more = run(wolf, 64 * 12, 17, 20);
    hits.insert(hits.end(), more.begin(), more.end());
    std::vector<int> biteFrames;
    for (std::size_t i = 0; i < hits.size(); ++i) {
        if (hits[i] == 0) continue;
        EXPECT_EQ(hits[i], 10);
        biteFrames.push_back(static_cast<int>(i));
    }
    ASSERT_GE(biteFrames.size(), 4u);
    // 1.5 s at 64 frames a second is 96 frames, without drift, as both the frame and the cooldown
    // are exact in binary.
    for (std::size_t i = 1; i < biteFrames.size(); ++i) EXPECT_EQ(biteFrames[i] - biteFrames[i - 1], 96) << "1.5 s";
    EXPECT_EQ(wolf.aiState, kAttack);
    EXPECT_LE(std::hypot(wolf.pixelX - px(17), wolf.pixelY - px(20)), 1.8f * kT);
    EXPECT_TRUE(wolf.facingRight) << "it turns to the player it bites";
}

TEST_F(Creatures, InTheSafeZoneARousedWolfGoesOnForFiveSecondsAndACalmOneStillBites) {
    // Penned in by water 14 tiles west of the village centre, so it cannot
    // follow; roused from 3 tiles, then the player steps into the village.
    game::Wolf& wolf = put(world.wolves, 26, 40);
    // All eight neighbours have to be water, since a step toward the player may also be diagonal.
    for (int y = 39; y <= 41; ++y)
        for (int x = 25; x <= 27; ++x)
            if (x != 26 || y != 40) water(x, y);
    run(wolf, 1, 29, 40);
    ASSERT_EQ(wolf.aiState, kChase);
    // The frame before set the timer to 5 s, or 320 frames. With the player safe it is no longer
    // renewed, so after 319 frames one is left and the wolf still chases; the next frame ends it.
    run(wolf, 319, 31, 40);  // 9 tiles from the centre: safe
    EXPECT_EQ(wolf.aiState, kChase);
    EXPECT_TRUE(wolf.aggressive);
    run(wolf, 1, 31, 40);
    EXPECT_EQ(wolf.aiState, kWander) << "5 s after the player reached the safe zone";
    EXPECT_FALSE(wolf.aggressive);

    // Beside the village edge: the wolf's tile is open, the player's safe.
    game::Wolf& calm = put(world.wolves, 29, 40);
    // The bite is ready at once, so the one frame below shows whether the wolf may bite. It may:
    // the player's safe tile keeps it from being roused, but within 1.8 tiles it attacks even when
    // calm.
    calm.attackTimer = 0.0f;
    EXPECT_EQ(total(run(calm, 1, 30, 40)), 10);
    EXPECT_FALSE(calm.aggressive);
    EXPECT_EQ(calm.aiState, kAttack);

    game::Wolf& roused = put(world.wolves, 29, 40);
    roused.aggressive = true;
    // Anger with one frame left runs out in this update. The state must then come from the
    // distance to the player and not fall back to wandering.
    roused.aggroTimer = kDt;
    run(roused, 1, 30, 40);
    EXPECT_FALSE(roused.aggressive);
    EXPECT_EQ(roused.aiState, kAttack) << "the player is still within 1.8 tiles";
}

TEST_F(Creatures, ADeerFleesForThreeSecondsAndNeverHurts) {
    game::Deer& deer = put(world.deer, 20, 20);
    // Without this the first step would wait for the timer, and the one frame below could not show
    // the flight.
    deer.stepTimer = 0.0f;
    std::vector<int> hits = run(deer, 1, 25, 20);
    EXPECT_EQ(deer.aiState, kFlee);
    EXPECT_TRUE(deer.aggressive);
    EXPECT_EQ(deer.tileX, 19) << "a step away from the player";
    EXPECT_FLOAT_EQ(deer.stepDuration, 0.22f);
    EXPECT_GE(deer.stepTimer, 0.25f);
    EXPECT_LT(deer.stepTimer, 0.4f);
    std::vector<int> more = run(deer, 127, 25, 20);
    // Two seconds of flight with a step at least every 0.4 s or so: more than two tiles further
    // from column 19.
    EXPECT_LT(deer.tileX, 17);
    EXPECT_EQ(total(hits) + total(more), 0);

    // Roused once more, then out of range: three seconds more of flight,
    // then it calms.
    run(deer, 1, static_cast<float>(deer.tileX) + 3.0f, 20);
    // Taken once, before the deer runs on, so the player stays in one place and out of range for
    // the whole flight.
    float const far = static_cast<float>(deer.tileX) + 30.0f;
    run(deer, 191, far, 20);
    EXPECT_EQ(deer.aiState, kFlee);
    run(deer, 1, far, 20);
    EXPECT_EQ(deer.aiState, kWander);

    // Standing on the deer, in the safe zone or out of it, deals nothing.
    game::Deer& still = put(world.deer, 38, 40);
    // The attack is ready from the first frame and 200 frames are over 3 s, so a kind that could
    // bite would have done so.
    still.attackTimer = 0.0f;
    EXPECT_EQ(total(run(still, 200, 38, 40)), 0);
    game::Deer& open = put(world.deer, 20, 10);
    open.attackTimer = 0.0f;
    EXPECT_EQ(total(run(open, 200, 20, 10)), 0);
}

TEST_F(Creatures, TheGuardDogCalmsACreatureAndDrivesItOff) {
    // The tests below update one creature at a time and never the dog, so it stays at (20, 20) and
    // distances can be reckoned from there.
    world.guardDog = std::make_unique<game::GuardDog>(20, 20, world);  // set down by hand
    game::Wolf& wolf = put(world.wolves, 23, 20);
    wolf.aggressive = true;
    wolf.aggroTimer = 5.0f;
    // The wolf could bite in this very frame, with the player one tile away. That it does not
    // shows that the dog is considered before the player.
    wolf.attackTimer = 0.0f;
    std::vector<int> hits = run(wolf, 1, 24, 20);  // the player right beside it
    EXPECT_FALSE(wolf.aggressive);
    EXPECT_EQ(wolf.aggroTimer, 0.0f);
    EXPECT_EQ(wolf.aiState, kWander);
    // The step ends on the player's own tile: the player does not block a creature, and the
    // direction depends on the dog alone.
    EXPECT_EQ(wolf.tileX, 24) << "one step further from the dog";
    EXPECT_EQ(wolf.tileY, 20) << "level with the dog: no step across";
    EXPECT_FLOAT_EQ(wolf.stepDuration, 0.28f);
    // It keeps off: the dog's reach is wider than the way to the player.
    std::vector<int> more = run(wolf, 64 * 5, 24, 20);
    EXPECT_EQ(total(hits) + total(more), 0);
    EXPECT_GT(std::hypot(wolf.pixelX - px(20), wolf.pixelY - px(20)), 7.0f * kT);

    // Diagonal to the dog it moves off on both axes.
    game::Boar& boar = put(world.boars, 18, 17);
    // run multiplies by the tile size, so the far pixel position is divided by it first.
    run(boar, 1, kFar / kT, kFar / kT);
    EXPECT_EQ(boar.tileX, 17);
    EXPECT_EQ(boar.tileY, 16);
}

TEST_F(Creatures, AWanderStepStaysPutOneTimeInThree) {
    game::Boar& boar = put(world.boars, 20, 20);
    std::map<std::pair<int, int>, int> seen;
    int const kTries = 6000;
    for (int i = 0; i < kTries; ++i) {
        // Tile, pixels, step and timer are all put back, so each try is an independent first step
        // from (20, 20).
        boar.tileX = boar.tileY = 20;
        boar.pixelX = boar.pixelY = px(20);
        boar.stepProgress = 1.0f;
        boar.stepTimer = 0.0f;
        boar.update(kDt, kFar, kFar);
        ASSERT_EQ(boar.aiState, kWander);
        EXPECT_GE(boar.stepTimer, 2.0f);
        EXPECT_LT(boar.stepTimer, 4.5f);
        ++seen[{boar.tileX - 20, boar.tileY - 20}];
    }
    // Five outcomes and no more: staying and the four straight steps. A diagonal would add a sixth
    // entry.
    ASSERT_EQ(seen.size(), 5u);
    // With 6000 tries the standard deviation of this share is about 0.006, so the tolerance of
    // 0.03 is some five times as wide.
    EXPECT_NEAR((seen[std::pair{0, 0}]) / double(kTries), 1.0 / 3.0, 0.03);
    for (auto step : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}})
        EXPECT_NEAR(seen[step] / double(kTries), 1.0 / 6.0, 0.03);
    EXPECT_FLOAT_EQ(boar.stepDuration, 0.5f);

    // The next step waits for its timer and for 90 % of the last one.
    boar.stepTimer = 0.0f;
    boar.tileX = boar.tileY = 20;
    ASSERT_TRUE(boar.tryMove(21, 20));
    // The timer is already out and the step at 0.8; one frame of a 0.5 s step adds about 0.03,
    // still short of 0.9. The timer runs on below zero meanwhile, so the next step can follow as
    // soon as this one is far enough.
    boar.stepProgress = 0.8f;
    boar.update(kDt, kFar, kFar);
    EXPECT_EQ(boar.tileX, 21);
    EXPECT_LT(boar.stepTimer, 0.0f);
}

TEST_F(Creatures, ABearComingToRestOnAnUntriggeredTrapDiesAndAWolfWalksOver) {
    game::WorldObject* trap = world.addObject(ObjectType::BEAR_TRAP, 19, 19);  // covers 19..20 x 19..20
    game::Bear& bear = put(world.bears, 21, 20);
    bear.stepTimer = 100.0f;  // no wander step of its own
    ASSERT_TRUE(bear.tryMove(20, 20));
    EXPECT_EQ(bear.update(kDt, kFar, kFar), 0);
    // The bear's tile is on the trap from the start of the step, as tryMove takes it at once. The
    // trap has to wait for the figure to arrive.
    EXPECT_FALSE(bear.dead) << "still stepping";
    for (int i = 0; i < 64 && !bear.dead; ++i) bear.update(kDt, kFar, kFar);
    EXPECT_TRUE(bear.dead);
    EXPECT_TRUE(trap->triggered);

    // A triggered trap holds no second bear.
    game::Bear& next = put(world.bears, 19, 19);
    next.update(kDt, kFar, kFar);
    EXPECT_FALSE(next.dead);

    game::WorldObject* other = world.addObject(ObjectType::BEAR_TRAP, 10, 10);
    game::Wolf& wolf = put(world.wolves, 11, 11);
    for (int i = 0; i < 64 * 5; ++i) wolf.update(kDt, kFar, kFar);
    // The wolf may have wandered off in five seconds, so it is put on the trap once more; tryMove
    // takes a target at any distance.
    ASSERT_TRUE(wolf.tryMove(10, 10));
    for (int i = 0; i < 64; ++i) wolf.update(kDt, kFar, kFar);
    EXPECT_FALSE(wolf.dead);
    EXPECT_FALSE(other->triggered);

    // The trap's four tiles are all caught.
    for (auto [x, y] : {std::pair{10, 10}, std::pair{11, 10}, std::pair{10, 11}, std::pair{11, 11}}) {
        // The trap is set again by hand for each tile, since the bear before has sprung it. A bear
        // that stands there from the start is caught as well, without a step.
        other->triggered = false;
        game::Bear& b = put(world.bears, x, y);
        b.update(kDt, kFar, kFar);
        EXPECT_TRUE(b.dead) << x << "," << y;
    }
    game::Bear& beside = put(world.bears, 12, 10);
    other->triggered = false;
    beside.update(kDt, kFar, kFar);
    EXPECT_FALSE(beside.dead);
}

// The five kinds side by side: their lists, queues, timers and rules.
struct Kind {
    char const* name;
    std::function<int(World&, float, float, float)> update;
    std::function<std::size_t(World const&)> count;
    std::function<void(World&, int, int)> add;
    std::function<std::vector<float>&(World&)> queue;
    float World::*timer;
    float firstTimer;
    std::size_t cap;
    float intervalBase;
    float intervalSpread;
};

// Built once, on the first call, and kept for the whole run, so the reference stays valid. The
// queue functions name their return type because a lambda without one would return a copy, and a
// test would then fill a queue the world does not have.
std::vector<Kind> const& kinds() {
    static std::vector<Kind> const k = {
        {"wolf", [](World& w, float dt, float x, float y) { return w.updateWolves(dt, x, y); },
         [](World const& w) { return w.wolves.size(); },
         [](World& w, int x, int y) { w.wolves.push_back(std::make_unique<game::Wolf>(x, y, w, 1)); },
         [](World& w) -> std::vector<float>& { return w.wolfRespawns; }, &World::wolfSpawnTimer, 25.0f, 6, 8.0f, 12.0f},
        {"bear", [](World& w, float dt, float x, float y) { return w.updateBears(dt, x, y); },
         [](World const& w) { return w.bears.size(); },
         [](World& w, int x, int y) { w.bears.push_back(std::make_unique<game::Bear>(x, y, w, 1)); },
         [](World& w) -> std::vector<float>& { return w.bearRespawns; }, &World::bearSpawnTimer, 20.0f, 4, 10.0f,
         15.0f},
        {"boar", [](World& w, float dt, float x, float y) { return w.updateBoars(dt, x, y); },
         [](World const& w) { return w.boars.size(); },
         [](World& w, int x, int y) { w.boars.push_back(std::make_unique<game::Boar>(x, y, w, 1)); },
         [](World& w) -> std::vector<float>& { return w.boarRespawns; }, &World::boarSpawnTimer, 20.0f, 4, 8.0f, 12.0f},
        {"beaver", [](World& w, float dt, float x, float y) { return w.updateBeavers(dt, x, y); },
         [](World const& w) { return w.beavers.size(); },
         [](World& w, int x, int y) { w.beavers.push_back(std::make_unique<game::Beaver>(x, y, w, 1)); },
         [](World& w) -> std::vector<float>& { return w.beaverRespawns; }, &World::beaverSpawnTimer, 30.0f, 4, 10.0f,
         15.0f},
        {"deer",
         [](World& w, float dt, float x, float y) {
             // Deer deal no damage; the 0 fits them into the signature the other kinds share.
             w.updateDeer(dt, x, y);
             return 0;
         },
         [](World const& w) { return w.deer.size(); },
         [](World& w, int x, int y) { w.deer.push_back(std::make_unique<game::Deer>(x, y, w, 1)); },
         [](World& w) -> std::vector<float>& { return w.deerRespawns; }, &World::deerSpawnTimer, 15.0f, 6, 5.0f, 10.0f},
    };
    return k;
}

TEST_F(Creatures, EachKindSpawnsOnItsTimerUpToItsCap) {
    float const cx = px(40), cy = px(40);  // the player in the village
    for (Kind const& k : kinds()) {
        World w(80, 80, kT, World::BareGround{});
        EXPECT_EQ(w.*k.timer, k.firstTimer) << k.name;
        // Every first timer and the quarter second are exact in binary, so the second call brings
        // the timer to exactly zero, which already counts as run out.
        k.update(w, k.firstTimer - 0.25f, cx, cy);
        EXPECT_EQ(k.count(w), 0u) << k.name;
        k.update(w, 0.25f, cx, cy);
        EXPECT_EQ(k.count(w), 1u) << k.name;
        EXPECT_GE(w.*k.timer, k.intervalBase) << k.name;
        EXPECT_LT(w.*k.timer, k.intervalBase + k.intervalSpread) << k.name;

        // Up to the cap the timer runs; at the cap it stands still.
        while (k.count(w) < k.cap) k.add(w, 5, 5 + static_cast<int>(k.count(w)));
        // The second below would run this out a hundred times over; at the cap the timer is not
        // reduced at all.
        w.*k.timer = 0.01f;
        k.update(w, 1.0f, cx, cy);
        EXPECT_EQ(k.count(w), k.cap) << k.name;
        EXPECT_EQ(w.*k.timer, 0.01f) << k.name;

        // No spawn tile: nothing comes, but the timer starts again.
        World flooded(80, 80, kT, World::BareGround{});
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x) flooded.setTile(x, y, TileType::Water);
        // The timer runs out where no tile fits. It has to start over with a full interval, or the
        // search would be repeated in every frame.
        flooded.*k.timer = 0.1f;
        k.update(flooded, 0.2f, cx, cy);
        EXPECT_EQ(k.count(flooded), 0u) << k.name;
        EXPECT_GE(flooded.*k.timer, k.intervalBase) << k.name;
        EXPECT_LT(flooded.*k.timer, k.intervalBase + k.intervalSpread) << k.name;
    }
}

TEST_F(Creatures, TheRespawnQueueRefillsBelowTheCapAndTheDeadLeave) {
    for (Kind const& k : kinds()) {
        World w(80, 80, kT, World::BareGround{});
        // Bears come in this loop too, and in Winter their list is emptied and their queue stands
        // still.
        w.season = Season::Summer;
        // Far from running out, so that each new creature below comes from the queue.
        w.*k.timer = 1000.0f;
        // After 0.5 s the entries stand at 0, 1.5 and -0.25. Zero counts as due, so two creatures
        // come, and a due entry goes even when one before it in the queue is not due.
        k.queue(w) = {0.5f, 2.0f, 0.25f};
        k.update(w, 0.5f, px(40), px(40));
        EXPECT_EQ(k.count(w), 2u) << k.name << ": both due entries";
        EXPECT_EQ(k.queue(w), std::vector<float>{1.5f}) << k.name;

        // At the cap a due entry goes without a creature.
        while (k.count(w) < k.cap) k.add(w, 5, 5 + static_cast<int>(k.count(w)));
        // The entry left at 1.5 falls to -0.5. It is dropped, not kept until there is room, so a
        // full list does not pile up creatures to come.
        k.update(w, 2.0f, px(40), px(40));
        EXPECT_TRUE(k.queue(w).empty()) << k.name;
        EXPECT_EQ(k.count(w), k.cap) << k.name;
    }

    // The dead go at the next update, the others keep their order.
    game::Wolf& a = put(world.wolves, 5, 5);
    game::Wolf& b = put(world.wolves, 6, 5);
    game::Wolf& c = put(world.wolves, 7, 5);
    // The update below destroys this wolf, so the reference must not be used after it; the other
    // two keep their addresses while the list closes up.
    b.dead = true;
    world.updateWolves(kDt, kFar, kFar);
    ASSERT_EQ(world.wolves.size(), 2u);
    EXPECT_EQ(world.wolves[0].get(), &a);
    EXPECT_EQ(world.wolves[1].get(), &c);
}

TEST_F(Creatures, InWinterTheBearsAreGoneAndTheirQueueWaitsForSpring) {
    put(world.bears, 5, 5);
    put(world.bears, 6, 5);
    world.bearRespawns = {0.1f};
    world.bearSpawnTimer = 0.05f;
    world.season = Season::Winter;
    EXPECT_EQ(world.updateBears(1.0f, px(40), px(40)), 0);
    EXPECT_TRUE(world.bears.empty());
    // Ready to bite, with the player on its tile: the list has to be emptied before the bears get
    // their turn.
    put(world.bears, 5, 5).attackTimer = 0.0f;
    EXPECT_EQ(world.updateBears(1.0f, px(5), px(5)), 0) << "no bite in Winter";
    EXPECT_TRUE(world.bears.empty()) << "emptied every frame";
    EXPECT_EQ(world.bearRespawns, std::vector<float>{0.1f});
    // Two seconds have passed in Winter, more than enough for both the timer and the queue entry,
    // and neither has moved.
    EXPECT_EQ(world.bearSpawnTimer, 0.05f);

    world.season = Season::Spring;
    // 0.2 s is longer than the 0.05 left on the timer and the 0.1 in the queue, so both bring a
    // bear in this one call.
    world.updateBears(0.2f, px(40), px(40));
    EXPECT_TRUE(world.bearRespawns.empty());
    EXPECT_EQ(world.bears.size(), 2u) << "the timer's bear and the queued one";
}

TEST_F(Creatures, ASpawnTakesItsLevelFromTheDay) {
    struct Case {
        int day;
        int level;
    };
    // The level is 1 plus the whole twenties in the day: 19 gives 1, 20 and 39 give 2, 40 gives 3.
    for (Case c : {Case{1, 1}, Case{19, 1}, Case{20, 2}, Case{39, 2}, Case{40, 3}}) {
        world.wolves.clear();
        world.day = c.day;
        world.spawnWolf(px(40), px(40));
        ASSERT_EQ(world.wolves.size(), 1u) << c.day;
        EXPECT_EQ(world.wolves[0]->level, c.level) << c.day;
    }
    world.wolves.clear();
    world.day = 20;
    world.spawnWolf(px(40), px(40));
    EXPECT_EQ(world.wolves[0]->health, 33);
    // A level 1 wolf bites for 10, so the second level adds a tenth.
    EXPECT_EQ(world.wolves[0]->scaledDamage(), 11);

    world.day = 25;
    world.spawnBear(px(40), px(40));
    world.spawnBoar(px(40), px(40));
    world.spawnBeaver(px(40), px(40));
    world.spawnDeer(px(40), px(40));
    // at() throws on an empty list, so a spawn that found no tile fails the test here instead of
    // reading past the end.
    for (Creature const* c : std::vector<Creature const*>{world.bears.at(0).get(), world.boars.at(0).get(),
                                                          world.beavers.at(0).get(), world.deer.at(0).get()})
        EXPECT_EQ(c->level, 2);
}

TEST_F(Creatures, TheSpawnTileIsOpenGrassFarFromThePlayerAndDrawnColumnThenRow) {
    // A varied world: water and stone strips, rocks, a hut with its safe
    // zone, the two village circles.
    for (int y = 0; y < 80; ++y) {
        water(12, y);
        world.setTile(30, y, TileType::Stone);
        world.setTile(y, 70, TileType::Dirt);
    }
    for (int i = 4; i < 76; i += 5) world.addObject(ObjectType::ROCK, i, 20);
    world.addObject(ObjectType::HUT, 60, 12);

    // The rule written out a second time, apart from the world's own search. The distance is
    // Manhattan and has to exceed 14; exactly 14 is too near. Stone and dirt are left out for not
    // being grass, the rocks and the hut by the walkable check.
    auto takes = [&](int x, int y, int ptx, int pty) {
        return std::abs(x - ptx) + std::abs(y - pty) > 14 && world.tileAt(x, y) == TileType::Grass &&
               world.isWalkable(x, y, false, false) && !world.isSafeZone(x, y);
    };
    int found = 0;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        int const ptx = static_cast<int>(seed * 7 % 80), pty = static_cast<int>(seed * 13 % 80);
        world.rng.engine().seed(seed);
        // Same seed, same stream: the mirror makes the draws that the search is expected to make.
        core::Rng mirror(seed);
        int x = -1, y = -1;
        // Five pixels into the tile, so the search has to round the player's position down to a
        // tile before it measures.
        bool const ok = world.findCreatureSpawnTile(px(ptx) + 5.0f, px(pty) + 5.0f, x, y);
        int ex = -1, ey = -1;
        for (int i = 0; i < 60 && ex < 0; ++i) {
            // Columns 4 to 75, a margin of four tiles on each side: 72 is the map's 80 less twice
            // 4. Column and row are drawn in two statements, as the order of draws within one
            // expression is not fixed everywhere.
            int const cx = 4 + static_cast<int>(mirror.next() % 72u);
            int const cy = 4 + static_cast<int>(mirror.next() % 72u);
            if (takes(cx, cy, ptx, pty)) {
                ex = cx;
                ey = cy;
            }
        }
        ASSERT_EQ(ok, ex >= 0) << seed;
        if (!ok) continue;
        ++found;
        EXPECT_EQ(x, ex) << seed;
        EXPECT_EQ(y, ey) << seed;
        // Equal next draws show that the search stopped at the first tile that fits and drew
        // nothing beyond it.
        EXPECT_EQ(world.rng.next(), mirror.next()) << seed << ": the same number of draws";
    }
    // Keeps the loop from passing on searches that mostly find nothing.
    EXPECT_GT(found, 290) << "seeds that found a tile";

    // Every tile within 14 of the player: 60 failed tries, two draws each.
    World small(16, 16, kT, World::BareGround{});
    small.rng.engine().seed(3);
    core::Rng mirror(3);
    for (int i = 0; i < 120; ++i) mirror.next();
    int x = 0, y = 0;
    EXPECT_FALSE(small.findCreatureSpawnTile(px(8), px(8), x, y));
    EXPECT_EQ(small.rng.next(), mirror.next());

    // A map of 8 columns keeps column 4 and draws rows only.
    World narrow(8, 60, kT, World::BareGround{});
    narrow.rng.engine().seed(4);
    core::Rng m2(4);
    ASSERT_TRUE(narrow.findCreatureSpawnTile(px(4), px(59), x, y));
    EXPECT_EQ(x, 4);
    int row = 0;
    // The loop has no bound of its own: the assertion above has shown that this seed leads to a
    // row that fits.
    do {
        row = 4 + static_cast<int>(m2.next() % 52u);
    } while (!(std::abs(row - 59) > 14 && !narrow.isSafeZone(4, row)));
    EXPECT_EQ(y, row);
    EXPECT_EQ(narrow.rng.next(), m2.next());
}

// n new creatures of the list's kind at (5, 5).
template <class C>
std::vector<Creature*> addMany(World& w, std::vector<std::unique_ptr<C>>& list, int n) {
    std::vector<Creature*> added;
    for (int i = 0; i < n; ++i) {
        list.push_back(std::make_unique<C>(5, 5, w, 1));
        added.push_back(list.back().get());
    }
    return added;
}

TEST_F(Creatures, OldCreaturesMayDieAtTheDailyAgeingAndLeaveNoLoot) {
    struct Case {
        char const* name;
        std::function<std::vector<Creature*>(World&, int)> add;
        int oldAge;
    };
    Case const kCases[] = {
        {"wolf", [](World& w, int n) { return addMany(w, w.wolves, n); }, 60},
        {"bear", [](World& w, int n) { return addMany(w, w.bears, n); }, 80},
        {"boar", [](World& w, int n) { return addMany(w, w.boars, n); }, 50},
        {"beaver", [](World& w, int n) { return addMany(w, w.beavers, n); }, 55},
        {"deer", [](World& w, int n) { return addMany(w, w.deer, n); }, 70},
    };
    for (Case const& c : kCases) {
        World w(20, 20, kT, World::BareGround{});
        std::vector<Creature*> all = c.add(w, 4000);
        // One day is added before the age is checked, so the first half ends a day short of the
        // old age and the second half exactly on it, where the risk begins.
        for (std::size_t i = 0; i < all.size(); ++i) all[i]->ageDays = i < 2000 ? c.oldAge - 2 : c.oldAge - 1;
        all[0]->dead = true;
        all[0]->ageDays = 500;
        // Marks the dead but leaves them in their lists, so the pointers can still be read below.
        w.ageWildAnimals();
        EXPECT_EQ(all[0]->ageDays, 500) << c.name << ": the dead do not age";
        int youngDead = 0, oldDead = 0;
        for (std::size_t i = 1; i < all.size(); ++i) {
            EXPECT_EQ(all[i]->ageDays, i < 2000 ? c.oldAge - 1 : c.oldAge) << c.name;
            (i < 2000 ? youngDead : oldDead) += all[i]->dead ? 1 : 0;
        }
        EXPECT_EQ(youngDead, 0) << c.name;
        // One in ten of 2000, with a standard deviation of about 0.007.
        EXPECT_NEAR(oldDead / 2000.0, 0.1, 0.025) << c.name;
        EXPECT_TRUE(w.objects().empty()) << c.name << ": no loot";
    }

    // Draw order: wolves, bears, boars, deer, beavers, one draw each.
    for (int dying = 0; dying < 5; ++dying) {
        std::uint32_t seed = 1;
        // Looks for a seed whose first five draws fall below 0.1 at the place of the dying
        // creature and nowhere else. About one seed in fifteen does (0.1 x 0.9^4 = 0.066), so the
        // search is short. If the kinds drew in another order, another one would die.
        for (;; ++seed) {
            core::Rng m(seed);
            bool fits = true;
            for (int i = 0; i < 5; ++i) fits = fits && ((m.nextFloat() < 0.1f) == (i == dying));
            if (fits) break;
        }
        World w(20, 20, kT, World::BareGround{});
        // Set before the creatures are made, so making them must not draw from the world's
        // generator, or the five draws would shift.
        w.rng.engine().seed(seed);
        std::vector<Creature*> order;
        // Deer come before beavers here, unlike in the table, to follow the order of the draws.
        for (Case const& c : {kCases[0], kCases[1], kCases[2], kCases[4], kCases[3]}) {
            Creature* one = c.add(w, 1).front();
            one->ageDays = c.oldAge;
            order.push_back(one);
        }
        w.ageWildAnimals();
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(order[static_cast<std::size_t>(i)]->dead, i == dying) << dying << "/" << i;
    }
}

TEST_F(Creatures, ALootBagGoesOnAFreeTileWithinThreeElseOnTheTileItself) {
    std::map<ItemType, int> const items = {{ItemType::COIN, 12}, {ItemType::WOOD, 3}};
    game::WorldObject* bag = world.placeLootBag(20, 20, items);
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->type, ObjectType::LOOT_BAG);
    EXPECT_EQ(bag->x(), 20);
    EXPECT_EQ(bag->y(), 20);
    EXPECT_EQ(bag->loot, items);

    // The tile itself taken: the next free one within reach.
    game::WorldObject* second = world.placeLootBag(20, 20, {{ItemType::COIN, 1}});
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->x() == 20 && second->y() == 20);
    // The distance is the larger of the two axes, so the reach is a square of 7 x 7 tiles.
    EXPECT_LE(std::max(std::abs(second->x() - 20), std::abs(second->y() - 20)), 3);

    // Nothing free within 3: on the tile itself.
    for (int y = 7; y <= 13; ++y)
        for (int x = 7; x <= 13; ++x) water(x, y);
    game::WorldObject* wet = world.placeLootBag(10, 10, items);
    ASSERT_NE(wet, nullptr);
    EXPECT_EQ(wet->x(), 10);
    EXPECT_EQ(wet->y(), 10);
    EXPECT_EQ(wet->loot, items);
}

}  // namespace
