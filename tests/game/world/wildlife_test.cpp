// The wildlife part: wolves, bears, boars, beavers and deer on a bare 80 x 80
// world at tile 48, run with a fixed frame of 1/64 s (exact in binary, so
// timers land on whole frames) and seeded generators: steps and their
// fallbacks, the behaviour toward the player, the safe zone and the guard
// dog, bear traps, spawning with its caps, timers and queues, Winter, the
// daily ageing and loot bags; the kind rows; and a long seeded run of the
// wildlife and the night mobs with coils and traps about, whose counts,
// positions, damage and next draws are pinned, so any change in the order
// of the draws (kinds, lists, spawns, ageing, zaps) shows.
// The bare world's safe zone is the two village circles about (40, 40) and
// (40, 54); the tests work in the open north-west of it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/world/world.h"

namespace {

using game::Creature;
using game::CreatureKind;
using game::ItemType;
using game::NightMobKind;
using game::ObjectType;
using game::Season;
using game::TileType;
using game::World;

constexpr int kT = 48;
constexpr float kDt = 1.0f / 64.0f;
// A position in pixels far off the map, for updates in which no player should be noticed. Helpers
// that take tiles need it divided by kT.
constexpr float kFar = -99999.0f;

// The numbers that aiState holds. The enum is unscoped so that its values compare with aiState
// directly.
enum State { kWander = 0, kChase = 1, kAttack = 2, kFlee = 3 };

float px(float tile) { return tile * static_cast<float>(kT); }

// Gives each test a fresh bare world. Tests usually place creatures by hand and drive them one at
// a time with run, which bypasses the spawn timers, the queues and the removal of the dead in the
// wildlife's own update.
struct Creatures : ::testing::Test {
    World world{80, 80, kT, World::BareGround{}};

    // The shared generator outlives a test, so without this seeding the result would depend on
    // which tests ran before. The world member is built before SetUp, so anything drawn in its
    // constructor precedes the seed.
    void SetUp() override { core::rng().engine().seed(5); }

    // The wildlife owns the creature through a unique_ptr. The returned reference stays good while
    // the list grows, but not after the creature is removed from it.
    Creature& put(game::CreatureKind kind, int x, int y, int level = 1) {
        return world.wildlife.add(std::make_unique<Creature>(kind, x, y, world.surroundings(), level));
    }
    // Frames of one creature's update toward the player's tile; the damage
    // of each frame in order.
    std::vector<int> run(Creature& c, int frames, float playerTileX, float playerTileY) {
        std::vector<int> hits;
        // One entry per frame, zeros included, so that an index in the result is also a frame
        // number.
        for (int i = 0; i < frames; ++i) hits.push_back(c.update(kDt, px(playerTileX), px(playerTileY)));
        return hits;
    }
    void water(int x, int y) { world.ground.setTile(x, y, TileType::Water); }
};

int total(std::vector<int> const& hits) {
    int n = 0;
    for (int h : hits) n += h;
    return n;
}

TEST_F(Creatures, TryMoveStartsAStepAndRefusesBlockedTiles) {
    Creature& wolf = put(game::CreatureKind::Wolf, 20, 20);
    wolf.facingRight = true;
    ASSERT_TRUE(wolf.tryMove(20, 21));
    EXPECT_TRUE(wolf.facingRight) << "the column did not change";
    // The logical tile changes at the start of the step, while the pixel position lags behind and
    // glides there later. Code that asks where a creature is must choose between the two.
    EXPECT_EQ(wolf.tileY, 21) << "the tile is taken at once";
    EXPECT_EQ(wolf.stepProgress, 0.0f);
    EXPECT_EQ(wolf.fromY, px(20));
    EXPECT_EQ(wolf.toY, px(21));
    EXPECT_EQ(wolf.pixelY, px(20));

    ASSERT_TRUE(wolf.tryMove(19, 21));
    EXPECT_FALSE(wolf.facingRight);
    // The wolf had not yet glided anywhere, so the second step begins at the old pixel position
    // and not at the tile it had already claimed.
    EXPECT_EQ(wolf.fromX, px(20)) << "a new step starts where the figure is";
    ASSERT_TRUE(wolf.tryMove(20, 21));
    EXPECT_TRUE(wolf.facingRight);

    Creature& edge = put(game::CreatureKind::Wolf, 0, 0);
    EXPECT_FALSE(edge.tryMove(-1, 0));
    EXPECT_FALSE(edge.tryMove(0, -1));
    Creature& far = put(game::CreatureKind::Wolf, 79, 79);
    EXPECT_FALSE(far.tryMove(80, 79));
    EXPECT_FALSE(far.tryMove(79, 80));

    // Water and gates, closed or open, are closed to creatures.
    water(21, 20);
    world.objects.add(ObjectType::GATE, 22, 21);
    game::WorldObject* open = world.objects.add(ObjectType::GATE, 22, 22);
    // The gate is opened through the store, so the refusal below concerns a gate that is truly
    // open.
    world.objects.setGateOpen(*open, true);
    Creature& w2 = put(game::CreatureKind::Wolf, 21, 21);
    EXPECT_FALSE(w2.tryMove(21, 20));
    EXPECT_FALSE(w2.tryMove(22, 21));
    // Set by hand to stand beside the open gate at (22, 22) without making a step.
    w2.tileY = 22;
    EXPECT_FALSE(w2.tryMove(22, 22));
    EXPECT_EQ(w2.tileX, 21);
    // A refused move changes neither the tile nor the progress: 1.0 still means at rest.
    EXPECT_EQ(w2.stepProgress, 1.0f);
}

TEST_F(Creatures, StepTowardFallsBackToTheHorizontalThenTheVerticalStep) {
    struct Case {
        int dx, dy;
        std::vector<std::pair<int, int>> blocked;
        bool moved;
        int x, y;
    };
    // The diagonal is tried first, then the column alone, then the row alone. With (1, 1) and only
    // (21, 21) blocked the wolf ends on (21, 20); with (21, 20) blocked as well it ends on (20,
    // 21). The last two rows guard the straight steps: their fallback would be a step of zero,
    // which must count as not moved.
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
        // A world of its own for each case, so that water from one row does not block the next.
        World w(40, 40, kT, World::BareGround{});
        for (auto [x, y] : c.blocked) w.ground.setTile(x, y, TileType::Water);
        game::Creature wolf(game::CreatureKind::Wolf, 20, 20, w.surroundings(), 1);
        EXPECT_EQ(wolf.stepToward(c.dx, c.dy), c.moved) << c.dx << "," << c.dy << " blocked " << c.blocked.size();
        EXPECT_EQ(wolf.tileX, c.x) << c.dx << "," << c.dy << " blocked " << c.blocked.size();
        EXPECT_EQ(wolf.tileY, c.y) << c.dx << "," << c.dy << " blocked " << c.blocked.size();
    }
}

TEST_F(Creatures, AStepGlidesAndSwingsTheLegsOnlyWhileItLasts) {
    Creature& bear = put(game::CreatureKind::Bear, 20, 20);
    bear.advanceInterpolation(0.5f);
    EXPECT_EQ(bear.walkPhase, 0.0f);
    EXPECT_EQ(bear.legSwing(), 0.0f);

    ASSERT_TRUE(bear.tryMove(21, 20));
    bear.stepDuration = 0.5f;
    bear.advanceInterpolation(0.125f);
    // 0.125 s of a 0.5 s step is a quarter of the way, or 12 of the 48 pixels.
    EXPECT_FLOAT_EQ(bear.stepProgress, 0.25f);
    EXPECT_FLOAT_EQ(bear.pixelX, px(20) + 12.0f);
    EXPECT_FLOAT_EQ(bear.walkPhase, 0.375f);  // three cycles a second
    EXPECT_FLOAT_EQ(bear.legSwing(), std::sin(2.0f * std::numbers::pi_v<float> * 0.375f));
    bear.advanceInterpolation(0.25f);
    // 0.375 plus 0.25 s at three cycles a second is 1.125, of which 0.125 remains.
    EXPECT_FLOAT_EQ(bear.walkPhase, 0.125f) << "wraps at 1";
    // Far more time than the step has left: the progress stops at 1 and the figure lands exactly
    // on the target pixel instead of overshooting.
    bear.advanceInterpolation(1.0f);
    EXPECT_EQ(bear.stepProgress, 1.0f);
    EXPECT_EQ(bear.pixelX, px(21));
    EXPECT_EQ(bear.walkPhase, 0.0f) << "standing again";
    EXPECT_EQ(bear.legSwing(), 0.0f);
}

TEST_F(Creatures, HitTestCoversTheTileAndAThirdAboveIt) {
    Creature& wolf = put(game::CreatureKind::Wolf, 10, 10);  // world pixel (480, 480)
    float const camX = 100.0f, camY = 50.0f;                 // screen corner (380, 430)
    struct Case {
        float sx, sy;
        bool hit;
    };
    // The box runs from 380 to 428 across and from 415.6 to 478 down, because it reaches 14.4
    // pixels, 0.3 of a tile, above the tile. The edges belong to it: the first three rows lie on
    // corners or edges, and the misses lie about half a pixel outside.
    Case const kCases[] = {
        {380.0f, 430.0f, true},  {428.0f, 478.0f, true},  {380.0f, 415.6f, true},  {404.0f, 450.0f, true},
        {379.5f, 440.0f, false}, {428.5f, 440.0f, false}, {404.0f, 415.0f, false}, {404.0f, 478.5f, false},
    };
    for (Case const& c : kCases) EXPECT_EQ(wolf.hitTest(c.sx, c.sy, camX, camY), c.hit) << c.sx << "," << c.sy;
}

TEST_F(Creatures, AWolfRousedOutsideTheSafeZoneChasesAndBitesEveryCooldown) {
    Creature& wolf = put(game::CreatureKind::Wolf, 10, 20);
    std::vector<int> hits = run(wolf, 1, 17, 20);  // 7 tiles east
    EXPECT_TRUE(wolf.aggressive);
    EXPECT_EQ(wolf.aiState, kChase);
    EXPECT_EQ(wolf.aggroTimer, 5.0f);

    // Twelve seconds more, joined to the first frame's result so that the indices stay one
    // unbroken count of frames.
    std::vector<int> more = run(wolf, 64 * 12, 17, 20);
    hits.insert(hits.end(), more.begin(), more.end());
    std::vector<int> biteFrames;
    for (std::size_t i = 0; i < hits.size(); ++i) {
        if (hits[i] == 0) continue;
        EXPECT_EQ(hits[i], 10);
        biteFrames.push_back(static_cast<int>(i));
    }
    // Four bites give at least three gaps to measure, so the loop below cannot pass on an empty
    // list.
    ASSERT_GE(biteFrames.size(), 4u);
    // The cooldown is 1.5 s, and 1.5 * 64 = 96 frames exactly. A frame time that is not exact in
    // binary could move a bite by one frame.
    for (std::size_t i = 1; i < biteFrames.size(); ++i) EXPECT_EQ(biteFrames[i] - biteFrames[i - 1], 96) << "1.5 s";
    EXPECT_EQ(wolf.aiState, kAttack);
    // 1.8 tiles, or 86.4 pixels, is the reach of a bite, measured between pixel positions and not
    // between tiles.
    EXPECT_LE(std::hypot(wolf.pixelX - px(17), wolf.pixelY - px(20)), 1.8f * kT);
    EXPECT_TRUE(wolf.facingRight) << "it turns to the player it bites";
}

TEST_F(Creatures, InTheSafeZoneARousedWolfGoesOnForFiveSecondsAndACalmOneStillBites) {
    // Penned in by water 14 tiles west of the village centre, so it cannot
    // follow; roused from 3 tiles, then the player steps into the village.
    Creature& wolf = put(game::CreatureKind::Wolf, 26, 40);
    for (int y = 39; y <= 41; ++y)
        for (int x = 25; x <= 27; ++x)
            if (x != 26 || y != 40) water(x, y);
    // The player at column 29 is 11 tiles from the village centre and still in the open, so this
    // frame sets the wolf's aggro timer to its full 5 s.
    run(wolf, 1, 29, 40);
    ASSERT_EQ(wolf.aiState, kChase);
    // Five seconds are 320 frames. After 319 of them one frame is left on the timer, and the chase
    // must still be on; the single frame that follows ends it.
    run(wolf, 319, 31, 40);  // 9 tiles from the centre: safe
    EXPECT_EQ(wolf.aiState, kChase);
    EXPECT_TRUE(wolf.aggressive);
    run(wolf, 1, 31, 40);
    EXPECT_EQ(wolf.aiState, kWander) << "5 s after the player reached the safe zone";
    EXPECT_FALSE(wolf.aggressive);

    // Beside the village edge: the wolf's tile is open, the player's safe.
    Creature& calm = put(game::CreatureKind::Wolf, 29, 40);
    // Ready to bite at once. Being in the safe zone keeps the player from rousing the wolf, but
    // not from being bitten within reach, so the state is attack although the wolf is not
    // aggressive.
    calm.attackTimer = 0.0f;
    EXPECT_EQ(total(run(calm, 1, 30, 40)), 10);
    EXPECT_FALSE(calm.aggressive);
    EXPECT_EQ(calm.aiState, kAttack);

    Creature& roused = put(game::CreatureKind::Wolf, 29, 40);
    roused.aggressive = true;
    // One frame of anger is left, so it runs out during the very update that is checked.
    roused.aggroTimer = kDt;
    run(roused, 1, 30, 40);
    EXPECT_FALSE(roused.aggressive);
    EXPECT_EQ(roused.aiState, kAttack) << "the player is still within 1.8 tiles";
}

TEST_F(Creatures, ADeerFleesForThreeSecondsAndNeverHurts) {
    Creature& deer = put(game::CreatureKind::Deer, 20, 20);
    // Lets the deer take its first step in this frame, so the direction can be read straight away.
    deer.stepTimer = 0.0f;
    std::vector<int> hits = run(deer, 1, 25, 20);
    EXPECT_EQ(deer.aiState, kFlee);
    EXPECT_TRUE(deer.aggressive);
    EXPECT_EQ(deer.tileX, 19) << "a step away from the player";
    EXPECT_FLOAT_EQ(deer.stepDuration, 0.22f);
    // The wait for the next fleeing step is drawn from 0.25 to 0.4 s, a little longer than the
    // 0.22 s the step itself takes.
    EXPECT_GE(deer.stepTimer, 0.25f);
    EXPECT_LT(deer.stepTimer, 0.4f);
    // With the first frame this makes 128 frames, or two seconds of flight.
    std::vector<int> more = run(deer, 127, 25, 20);
    EXPECT_LT(deer.tileX, 17);
    EXPECT_EQ(total(hits) + total(more), 0);

    // Roused once more, then out of range: three seconds more of flight,
    // then it calms.
    run(deer, 1, static_cast<float>(deer.tileX) + 3.0f, 20);
    float const far = static_cast<float>(deer.tileX) + 30.0f;
    run(deer, 191, far, 20);
    EXPECT_EQ(deer.aiState, kFlee);
    run(deer, 1, far, 20);
    EXPECT_EQ(deer.aiState, kWander);

    // Standing on the deer, in the safe zone or out of it, deals nothing.
    Creature& still = put(game::CreatureKind::Deer, 38, 40);
    // With the cooldown already over, any attack would land on the first frame, and 200 frames are
    // more than two of the wolf's cooldowns of 1.5 s.
    still.attackTimer = 0.0f;
    EXPECT_EQ(total(run(still, 200, 38, 40)), 0);
    Creature& open = put(game::CreatureKind::Deer, 20, 10);
    open.attackTimer = 0.0f;
    EXPECT_EQ(total(run(open, 200, 20, 10)), 0);
}

TEST_F(Creatures, TheGuardDogCalmsACreatureAndDrivesItOff) {
    world.guardDog =
        std::make_unique<game::GuardDog>(20, 20, world.surroundings(), world.wildlife);  // set down by hand
    Creature& wolf = put(game::CreatureKind::Wolf, 23, 20);
    wolf.aggressive = true;
    wolf.aggroTimer = 5.0f;
    wolf.attackTimer = 0.0f;
    // The player stands on column 24, within biting reach, yet the dog at three tiles takes
    // precedence: the wolf drops its anger and moves onto the player's own column without biting.
    std::vector<int> hits = run(wolf, 1, 24, 20);  // the player right beside it
    EXPECT_FALSE(wolf.aggressive);
    EXPECT_EQ(wolf.aggroTimer, 0.0f);
    EXPECT_EQ(wolf.aiState, kWander);
    EXPECT_EQ(wolf.tileX, 24) << "one step further from the dog";
    EXPECT_EQ(wolf.tileY, 20) << "level with the dog: no step across";
    EXPECT_FLOAT_EQ(wolf.stepDuration, 0.28f);
    // It keeps off: the dog's reach is wider than the way to the player.
    std::vector<int> more = run(wolf, 64 * 5, 24, 20);
    EXPECT_EQ(total(hits) + total(more), 0);
    // After 5 s the wolf has been pushed more than seven tiles from the dog, starting from three.
    EXPECT_GT(std::hypot(wolf.pixelX - px(20), wolf.pixelY - px(20)), 7.0f * kT);

    // Diagonal to the dog it moves off on both axes.
    Creature& boar = put(game::CreatureKind::Boar, 18, 17);
    // run multiplies tiles by kT, so the division yields kFar again and no player is near.
    run(boar, 1, kFar / kT, kFar / kT);
    EXPECT_EQ(boar.tileX, 17);
    EXPECT_EQ(boar.tileY, 16);
}

TEST_F(Creatures, ACreatureHeedsTheDogTheWorldHoldsNow) {
    // Made before any dog: it reads the world's dog at every frame, so one
    // set down, replaced or taken away later counts at once.
    Creature& wolf = put(game::CreatureKind::Wolf, 23, 20);
    world.guardDog = std::make_unique<game::GuardDog>(20, 20, world.surroundings(), world.wildlife);
    wolf.aggressive = true;
    wolf.aggroTimer = 5.0f;
    run(wolf, 1, 24, 20);
    EXPECT_FALSE(wolf.aggressive) << "the dog set down after it";

    // Each new dog is made while the old one still stands, so it never
    // takes over the old one's memory: a kept pointer would still see the old.
    auto farDog = std::make_unique<game::GuardDog>(70, 10, world.surroundings(), world.wildlife);
    world.guardDog = std::move(farDog);
    // The player is placed one tile to the right of wherever the wolf stands now, so only the
    // dog's whereabouts can decide whether it is roused.
    run(wolf, 1, wolf.pixelX / kT + 1.0f, wolf.pixelY / kT);
    EXPECT_TRUE(wolf.aggressive) << "the new dog is far off";

    // Placed relative to the wolf's present tile, three rows below it, since the wolf may have
    // moved in the frames before.
    auto nearDog = std::make_unique<game::GuardDog>(wolf.tileX, wolf.tileY + 3, world.surroundings(), world.wildlife);
    world.guardDog = std::move(nearDog);
    run(wolf, 1, wolf.pixelX / kT + 1.0f, wolf.pixelY / kT);
    EXPECT_FALSE(wolf.aggressive) << "a dog moved in beside it";

    world.guardDog.reset();
    run(wolf, 1, wolf.pixelX / kT + 1.0f, wolf.pixelY / kT);
    EXPECT_TRUE(wolf.aggressive) << "no dog at all";
}

TEST(CreatureSurroundingsTest, ABearLivesOnAGroundAndAStoreWithoutAWorld) {
    // The ground is built on the store, and the surroundings on both, so they are declared in this
    // order and destroyed in reverse.
    game::ObjectStore store(24, 24);
    game::Ground ground(24, 24, store);
    game::Surroundings const around(ground, store, 24, 24, kT);
    Creature bear(game::CreatureKind::Bear, 5, 5, around, 1);
    EXPECT_FALSE(bear.tryMove(-1, 5)) << "off the map";
    EXPECT_FALSE(bear.tryMove(5, 24)) << "off the map";
    store.add(ObjectType::ROCK, 6, 5);
    EXPECT_FALSE(bear.tryMove(6, 5)) << "a rock in the way";
    EXPECT_FALSE(around.guardDogScares(bear.pixelX, bear.pixelY)) << "no dog without a world";

    game::WorldObject* trap = store.add(ObjectType::BEAR_TRAP, 4, 4);  // covers 4..5 x 4..5
    // The bear has taken no step and rests on (5, 5), a corner of the trap's four tiles, so the
    // first update catches it. No damage to the player results.
    EXPECT_EQ(bear.update(kDt, kFar, kFar), 0);
    EXPECT_TRUE(bear.dead);
    EXPECT_TRUE(trap->triggered);
}

TEST_F(Creatures, AWanderStepStaysPutOneTimeInThree) {
    Creature& boar = put(game::CreatureKind::Boar, 20, 20);
    std::map<std::pair<int, int>, int> seen;
    int const kTries = 6000;
    for (int i = 0; i < kTries; ++i) {
        // Tile, pixels, progress and timer are all put back, so every pass is an independent
        // choice from the same spot. Were the progress left at 0, the next step would be held up.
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
    // The five outcomes are the four straight neighbours and staying put; a diagonal would add a
    // sixth key.
    ASSERT_EQ(seen.size(), 5u);
    // One third for staying and one sixth for each neighbour add up to 1. Over 6000 tries the
    // tolerance of 0.03 is about five standard deviations of the share.
    EXPECT_NEAR((seen[std::pair{0, 0}]) / double(kTries), 1.0 / 3.0, 0.03);
    for (auto step : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}})
        EXPECT_NEAR(seen[step] / double(kTries), 1.0 / 6.0, 0.03);
    EXPECT_FLOAT_EQ(boar.stepDuration, 0.5f);

    // The next step waits for its timer and for 90 % of the last one.
    boar.stepTimer = 0.0f;
    boar.tileX = boar.tileY = 20;
    ASSERT_TRUE(boar.tryMove(21, 20));
    // The frame adds 1/64 s of a 0.5 s step, about 0.03, so the progress is still below 0.9. The
    // expired timer then goes negative and waits there instead of being drawn again.
    boar.stepProgress = 0.8f;
    boar.update(kDt, kFar, kFar);
    EXPECT_EQ(boar.tileX, 21);
    EXPECT_LT(boar.stepTimer, 0.0f);
}

TEST_F(Creatures, ABearComingToRestOnAnUntriggeredTrapDiesAndAWolfWalksOver) {
    game::WorldObject* trap = world.objects.add(ObjectType::BEAR_TRAP, 19, 19);  // covers 19..20 x 19..20
    Creature& bear = put(game::CreatureKind::Bear, 21, 20);
    // Wandering would otherwise start a new step and might carry the bear off the trap before it
    // came to rest.
    bear.stepTimer = 100.0f;  // no wander step of its own
    ASSERT_TRUE(bear.tryMove(20, 20));
    // tileX is already 20, a tile of the trap, after tryMove. The trap must wait for the glide to
    // finish, not just for the tile to change.
    EXPECT_EQ(bear.update(kDt, kFar, kFar), 0);
    EXPECT_FALSE(bear.dead) << "still stepping";
    // The limit of one second keeps the loop finite if the bear never dies.
    for (int i = 0; i < 64 && !bear.dead; ++i) bear.update(kDt, kFar, kFar);
    EXPECT_TRUE(bear.dead);
    EXPECT_TRUE(trap->triggered);

    // A triggered trap holds no second bear.
    Creature& next = put(game::CreatureKind::Bear, 19, 19);
    next.update(kDt, kFar, kFar);
    EXPECT_FALSE(next.dead);

    game::WorldObject* other = world.objects.add(ObjectType::BEAR_TRAP, 10, 10);
    Creature& wolf = put(game::CreatureKind::Wolf, 11, 11);
    for (int i = 0; i < 64 * 5; ++i) wolf.update(kDt, kFar, kFar);
    // The wolf has wandered for 5 s and may be anywhere near, so it is sent back onto the trap
    // explicitly.
    ASSERT_TRUE(wolf.tryMove(10, 10));
    for (int i = 0; i < 64; ++i) wolf.update(kDt, kFar, kFar);
    EXPECT_FALSE(wolf.dead);
    EXPECT_FALSE(other->triggered);

    // The trap's four tiles are all caught.
    for (auto [x, y] : {std::pair{10, 10}, std::pair{11, 10}, std::pair{10, 11}, std::pair{11, 11}}) {
        // The trap is armed again by hand, because each bear springs it. The bears are made at
        // rest, so one update is enough.
        other->triggered = false;
        Creature& b = put(game::CreatureKind::Bear, x, y);
        b.update(kDt, kFar, kFar);
        EXPECT_TRUE(b.dead) << x << "," << y;
    }
    // Column 12 is the first one past the trap, which covers columns 10 and 11.
    Creature& beside = put(game::CreatureKind::Bear, 12, 10);
    other->triggered = false;
    beside.update(kDt, kFar, kFar);
    EXPECT_FALSE(beside.dead);
}

// The five kinds side by side: their lists, queues, timers and rules.
struct Kind {
    char const* name;
    // The functions give the five kinds one shape, so that a test can state a rule once and loop
    // over the table. They look the kind up in whichever world is passed in and keep nothing
    // between calls.
    std::function<int(World&, float, float, float)> update;
    std::function<std::size_t(World const&)> count;
    std::function<void(World&, int, int)> add;
    // Returns the live queue of the world, not a copy, so that a test can both fill and inspect
    // it.
    std::function<std::vector<float>&(World&)> queue;
    game::CreatureKind kind;
    // Seconds before the first spawn in a new world. Later waits are drawn from intervalBase up to
    // intervalBase plus intervalSpread; for the wolf that is 8 to 20 s.
    float firstTimer;
    std::size_t cap;
    float intervalBase;
    float intervalSpread;
};

std::vector<Kind> const& kinds() {
    // Built once on first use. The numbers are written out here and not read from the game's own
    // table, so a change there makes these tests fail.
    static std::vector<Kind> const k = {
        {"wolf",
         [](World& w, float dt, float x, float y) {
             return w.wildlife.updateKind(game::CreatureKind::Wolf, w.surroundings(), w.rng, w.season, w.day, dt, x, y);
         },
         [](World const& w) { return w.wildlife.count(game::CreatureKind::Wolf); },
         [](World& w, int x, int y) {
             w.wildlife.add(std::make_unique<game::Creature>(game::CreatureKind::Wolf, x, y, w.surroundings(), 1));
         },
         [](World& w) -> std::vector<float>& { return w.wildlife.respawns(game::CreatureKind::Wolf); },
         game::CreatureKind::Wolf, 25.0f, 6, 8.0f, 12.0f},
        {"bear",
         [](World& w, float dt, float x, float y) {
             return w.wildlife.updateKind(game::CreatureKind::Bear, w.surroundings(), w.rng, w.season, w.day, dt, x, y);
         },
         [](World const& w) { return w.wildlife.count(game::CreatureKind::Bear); },
         [](World& w, int x, int y) {
             w.wildlife.add(std::make_unique<game::Creature>(game::CreatureKind::Bear, x, y, w.surroundings(), 1));
         },
         [](World& w) -> std::vector<float>& { return w.wildlife.respawns(game::CreatureKind::Bear); },
         game::CreatureKind::Bear, 20.0f, 4, 10.0f, 15.0f},
        {"boar",
         [](World& w, float dt, float x, float y) {
             return w.wildlife.updateKind(game::CreatureKind::Boar, w.surroundings(), w.rng, w.season, w.day, dt, x, y);
         },
         [](World const& w) { return w.wildlife.count(game::CreatureKind::Boar); },
         [](World& w, int x, int y) {
             w.wildlife.add(std::make_unique<game::Creature>(game::CreatureKind::Boar, x, y, w.surroundings(), 1));
         },
         [](World& w) -> std::vector<float>& { return w.wildlife.respawns(game::CreatureKind::Boar); },
         game::CreatureKind::Boar, 20.0f, 4, 8.0f, 12.0f},
        {"beaver",
         [](World& w, float dt, float x, float y) {
             return w.wildlife.updateKind(game::CreatureKind::Beaver, w.surroundings(), w.rng, w.season, w.day, dt, x,
                                          y);
         },
         [](World const& w) { return w.wildlife.count(game::CreatureKind::Beaver); },
         [](World& w, int x, int y) {
             w.wildlife.add(std::make_unique<game::Creature>(game::CreatureKind::Beaver, x, y, w.surroundings(), 1));
         },
         [](World& w) -> std::vector<float>& { return w.wildlife.respawns(game::CreatureKind::Beaver); },
         game::CreatureKind::Beaver, 30.0f, 4, 10.0f, 15.0f},
        {"deer",
         [](World& w, float dt, float x, float y) {
             w.wildlife.updateKind(game::CreatureKind::Deer, w.surroundings(), w.rng, w.season, w.day, dt, x, y);
             return 0;
         },
         [](World const& w) { return w.wildlife.count(game::CreatureKind::Deer); },
         [](World& w, int x, int y) {
             w.wildlife.add(std::make_unique<game::Creature>(game::CreatureKind::Deer, x, y, w.surroundings(), 1));
         },
         [](World& w) -> std::vector<float>& { return w.wildlife.respawns(game::CreatureKind::Deer); },
         game::CreatureKind::Deer, 15.0f, 6, 5.0f, 10.0f},
    };
    return k;
}

TEST_F(Creatures, EachKindSpawnsOnItsTimerUpToItsCap) {
    float const cx = px(40), cy = px(40);  // the player in the village
    for (Kind const& k : kinds()) {
        World w(80, 80, kT, World::BareGround{});
        EXPECT_EQ(w.wildlife.spawnTimer(k.kind), k.firstTimer) << k.name;
        // The timer is brought to 0.25 s and then to exactly 0, all without rounding. For the wolf
        // that is 24.75 s and then 0.25 s, and reaching zero already counts as due.
        k.update(w, k.firstTimer - 0.25f, cx, cy);
        EXPECT_EQ(k.count(w), 0u) << k.name;
        k.update(w, 0.25f, cx, cy);
        EXPECT_EQ(k.count(w), 1u) << k.name;
        EXPECT_GE(w.wildlife.spawnTimer(k.kind), k.intervalBase) << k.name;
        EXPECT_LT(w.wildlife.spawnTimer(k.kind), k.intervalBase + k.intervalSpread) << k.name;

        // Up to the cap the timer runs; at the cap it stands still.
        while (k.count(w) < k.cap) k.add(w, 5, 5 + static_cast<int>(k.count(w)));
        // Nearly due, and the update passes a whole second, so an unchanged 0.01 shows that the
        // timer does not run at the cap.
        w.wildlife.spawnTimer(k.kind) = 0.01f;
        k.update(w, 1.0f, cx, cy);
        EXPECT_EQ(k.count(w), k.cap) << k.name;
        EXPECT_EQ(w.wildlife.spawnTimer(k.kind), 0.01f) << k.name;

        // No spawn tile: nothing comes, but the timer starts again.
        World flooded(80, 80, kT, World::BareGround{});
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x) flooded.ground.setTile(x, y, TileType::Water);
        // The search for a tile is bound to fail on a map of water. The timer must still be drawn
        // anew, or the search would be repeated every frame.
        flooded.wildlife.spawnTimer(k.kind) = 0.1f;
        k.update(flooded, 0.2f, cx, cy);
        EXPECT_EQ(k.count(flooded), 0u) << k.name;
        EXPECT_GE(flooded.wildlife.spawnTimer(k.kind), k.intervalBase) << k.name;
        EXPECT_LT(flooded.wildlife.spawnTimer(k.kind), k.intervalBase + k.intervalSpread) << k.name;
    }
}

TEST_F(Creatures, TheRespawnQueueRefillsBelowTheCapAndTheDeadLeave) {
    for (Kind const& k : kinds()) {
        World w(80, 80, kT, World::BareGround{});
        // Set explicitly, since in Winter the bears' queue would not move.
        w.season = Season::Summer;
        // Keeps the ordinary spawn timer out of the way, so that each new creature can only come
        // from the queue.
        w.wildlife.spawnTimer(k.kind) = 1000.0f;
        // After 0.5 s the entries stand at 0, 1.5 and -0.25. The first and third are due, zero
        // included, and the middle one must survive their removal with its time reduced.
        k.queue(w) = {0.5f, 2.0f, 0.25f};
        k.update(w, 0.5f, px(40), px(40));
        EXPECT_EQ(k.count(w), 2u) << k.name << ": both due entries";
        EXPECT_EQ(k.queue(w), std::vector<float>{1.5f}) << k.name;

        // At the cap a due entry goes without a creature.
        while (k.count(w) < k.cap) k.add(w, 5, 5 + static_cast<int>(k.count(w)));
        // The remaining 1.5 s run out while the kind is full. The entry is used up all the same,
        // so no backlog waits for a free place.
        k.update(w, 2.0f, px(40), px(40));
        EXPECT_TRUE(k.queue(w).empty()) << k.name;
        EXPECT_EQ(k.count(w), k.cap) << k.name;
    }

    // The dead go at the next update, the others keep their order.
    Creature& a = put(game::CreatureKind::Wolf, 5, 5);
    Creature& b = put(game::CreatureKind::Wolf, 6, 5);
    Creature& c = put(game::CreatureKind::Wolf, 7, 5);
    b.dead = true;
    world.wildlife.updateKind(game::CreatureKind::Wolf, world.surroundings(), world.rng, world.season, world.day, kDt,
                              kFar, kFar);
    ASSERT_EQ(world.wildlife.count(game::CreatureKind::Wolf), 2u);
    // The comparison by address shows that the survivors are the same objects moved up in the
    // list, so references to them stay good.
    EXPECT_EQ(world.wildlife.of(game::CreatureKind::Wolf)[0], &a);
    EXPECT_EQ(world.wildlife.of(game::CreatureKind::Wolf)[1], &c);
}

TEST_F(Creatures, InWinterTheBearsAreGoneAndTheirQueueWaitsForSpring) {
    put(game::CreatureKind::Bear, 5, 5);
    put(game::CreatureKind::Bear, 6, 5);
    // Both the queue entry and the timer below would come due within the one second passed next,
    // if Winter let them run.
    world.wildlife.respawns(game::CreatureKind::Bear) = {0.1f};
    world.wildlife.spawnTimer(game::CreatureKind::Bear) = 0.05f;
    world.season = Season::Winter;
    EXPECT_EQ(world.wildlife.updateKind(game::CreatureKind::Bear, world.surroundings(), world.rng, world.season,
                                        world.day, 1.0f, px(40), px(40)),
              0);
    EXPECT_EQ(world.wildlife.count(game::CreatureKind::Bear), 0u);
    // A bear ready to bite with the player on its own tile. It must be removed before it acts, not
    // after.
    put(game::CreatureKind::Bear, 5, 5).attackTimer = 0.0f;
    EXPECT_EQ(world.wildlife.updateKind(game::CreatureKind::Bear, world.surroundings(), world.rng, world.season,
                                        world.day, 1.0f, px(5), px(5)),
              0)
        << "no bite in Winter";
    EXPECT_EQ(world.wildlife.count(game::CreatureKind::Bear), 0u) << "emptied every frame";
    EXPECT_EQ(world.wildlife.respawns(game::CreatureKind::Bear), std::vector<float>{0.1f});
    EXPECT_EQ(world.wildlife.spawnTimer(game::CreatureKind::Bear), 0.05f);

    world.season = Season::Spring;
    // 0.2 s exceed both the 0.05 s on the timer and the 0.1 s in the queue, so the two ways of
    // spawning each bring one bear.
    world.wildlife.updateKind(game::CreatureKind::Bear, world.surroundings(), world.rng, world.season, world.day, 0.2f,
                              px(40), px(40));
    EXPECT_TRUE(world.wildlife.respawns(game::CreatureKind::Bear).empty());
    EXPECT_EQ(world.wildlife.count(game::CreatureKind::Bear), 2u) << "the timer's bear and the queued one";
}

TEST_F(Creatures, ASpawnTakesItsLevelFromTheDay) {
    struct Case {
        int day;
        int level;
    };
    // The level is 1 plus one for each full 20 days: day 19 gives 1, day 20 gives 2, day 40 gives
    // 3. The days sit on both sides of each change to catch an error by one.
    for (Case c : {Case{1, 1}, Case{19, 1}, Case{20, 2}, Case{39, 2}, Case{40, 3}}) {
        // Empties the list, so that index 0 is the creature spawned in this pass.
        world.wildlife.clear(game::CreatureKind::Wolf);
        world.day = c.day;
        world.wildlife.spawn(game::CreatureKind::Wolf, world.surroundings(), world.rng, world.day, px(40), px(40));
        ASSERT_EQ(world.wildlife.count(game::CreatureKind::Wolf), 1u) << c.day;
        EXPECT_EQ(world.wildlife.of(game::CreatureKind::Wolf)[0]->level, c.level) << c.day;
    }
    world.wildlife.clear(game::CreatureKind::Wolf);
    world.day = 20;
    world.wildlife.spawn(game::CreatureKind::Wolf, world.surroundings(), world.rng, world.day, px(40), px(40));
    EXPECT_EQ(world.wildlife.of(game::CreatureKind::Wolf)[0]->health, 33);
    // A level 1 wolf bites for 10, so the second level adds a tenth.
    EXPECT_EQ(world.wildlife.of(game::CreatureKind::Wolf)[0]->scaledDamage(), 11);

    world.day = 25;
    world.wildlife.spawn(game::CreatureKind::Bear, world.surroundings(), world.rng, world.day, px(40), px(40));
    world.wildlife.spawn(game::CreatureKind::Boar, world.surroundings(), world.rng, world.day, px(40), px(40));
    world.wildlife.spawn(game::CreatureKind::Beaver, world.surroundings(), world.rng, world.day, px(40), px(40));
    world.wildlife.spawn(game::CreatureKind::Deer, world.surroundings(), world.rng, world.day, px(40), px(40));
    // at() throws if a spawn found no tile, where plain indexing would read past the end of the
    // list.
    for (Creature const* c : std::vector<Creature const*>{
             world.wildlife.of(game::CreatureKind::Bear).at(0), world.wildlife.of(game::CreatureKind::Boar).at(0),
             world.wildlife.of(game::CreatureKind::Beaver).at(0), world.wildlife.of(game::CreatureKind::Deer).at(0)})
        EXPECT_EQ(c->level, 2);
}

TEST_F(Creatures, TheSpawnTileIsOpenGrassFarFromThePlayerAndDrawnColumnThenRow) {
    // A varied world: water and stone strips, rocks, a hut with its safe
    // zone, the two village circles.
    for (int y = 0; y < 80; ++y) {
        water(12, y);
        world.ground.setTile(30, y, TileType::Stone);
        world.ground.setTile(y, 70, TileType::Dirt);
    }
    for (int i = 4; i < 76; i += 5) world.objects.add(ObjectType::ROCK, i, 20);
    world.objects.add(ObjectType::HUT, 60, 12);

    // The rule restated independently of the game: more than 14 tiles from the player counted
    // along both axes, grass, walkable and outside every safe zone. A tile 7 columns and 7 rows
    // away is still too near.
    auto takes = [&](int x, int y, int ptx, int pty) {
        return std::abs(x - ptx) + std::abs(y - pty) > 14 && world.ground.tileAt(x, y) == TileType::Grass &&
               world.ground.isWalkable(x, y, false, false) && !world.ground.isSafeZone(x, y);
    };
    int found = 0;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        // The multipliers spread the player's tile over the whole map from seed to seed. The 5
        // pixels added below keep the position inside that tile, so it must be rounded down to a
        // tile first.
        int const ptx = static_cast<int>(seed * 7 % 80), pty = static_cast<int>(seed * 13 % 80);
        world.rng.engine().seed(seed);
        core::Rng mirror(seed);
        int x = -1, y = -1;
        bool const ok =
            game::findCreatureSpawnTile(world.surroundings(), world.rng, px(ptx) + 5.0f, px(pty) + 5.0f, x, y);
        int ex = -1, ey = -1;
        for (int i = 0; i < 60 && ex < 0; ++i) {
            // A margin of 4 on each side leaves 80 - 8 = 72 columns, 4 to 75. Column and row are
            // both drawn on each try before anything is tested; rejecting on the column alone
            // would save a draw and shift all that follows.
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
        // Equal next values show that both sides have used the same number of draws, which the
        // matching tile alone would not prove.
        EXPECT_EQ(world.rng.next(), mirror.next()) << seed << ": the same number of draws";
    }
    EXPECT_GT(found, 290) << "seeds that found a tile";

    // Every tile within 14 of the player: 60 failed tries, two draws each.
    World small(16, 16, kT, World::BareGround{});
    small.rng.engine().seed(3);
    core::Rng mirror(3);
    for (int i = 0; i < 120; ++i) mirror.next();
    int x = 0, y = 0;
    EXPECT_FALSE(game::findCreatureSpawnTile(small.surroundings(), small.rng, px(8), px(8), x, y));
    EXPECT_EQ(small.rng.next(), mirror.next());

    // A map of 8 columns keeps column 4 and draws rows only.
    World narrow(8, 60, kT, World::BareGround{});
    narrow.rng.engine().seed(4);
    core::Rng m2(4);
    ASSERT_TRUE(game::findCreatureSpawnTile(narrow.surroundings(), narrow.rng, px(4), px(59), x, y));
    EXPECT_EQ(x, 4);
    int row = 0;
    do {
        row = 4 + static_cast<int>(m2.next() % 52u);
    } while (!(std::abs(row - 59) > 14 && !narrow.ground.isSafeZone(4, row)));
    EXPECT_EQ(y, row);
    EXPECT_EQ(narrow.rng.next(), m2.next());
}

// n new creatures of the kind at (5, 5).
std::vector<Creature*> addMany(World& w, game::CreatureKind kind, int n) {
    std::vector<Creature*> added;
    for (int i = 0; i < n; ++i)
        added.push_back(&w.wildlife.add(std::make_unique<Creature>(kind, 5, 5, w.surroundings(), 1)));
    return added;
}

TEST_F(Creatures, OldCreaturesMayDieAtTheDailyAgeingAndLeaveNoLoot) {
    struct Case {
        char const* name;
        std::function<std::vector<Creature*>(World&, int)> add;
        int oldAge;
    };
    Case const kCases[] = {
        {"wolf", [](World& w, int n) { return addMany(w, game::CreatureKind::Wolf, n); }, 60},
        {"bear", [](World& w, int n) { return addMany(w, game::CreatureKind::Bear, n); }, 80},
        {"boar", [](World& w, int n) { return addMany(w, game::CreatureKind::Boar, n); }, 50},
        {"beaver", [](World& w, int n) { return addMany(w, game::CreatureKind::Beaver, n); }, 55},
        {"deer", [](World& w, int n) { return addMany(w, game::CreatureKind::Deer, n); }, 70},
    };
    for (Case const& c : kCases) {
        World w(20, 20, kT, World::BareGround{});
        std::vector<Creature*> all = c.add(w, 4000);
        // Ageing adds a day before it compares. For the wolf the first half goes from 58 to 59 and
        // is not yet at risk, while the second goes from 59 to 60 and faces the draw.
        for (std::size_t i = 0; i < all.size(); ++i) all[i]->ageDays = i < 2000 ? c.oldAge - 2 : c.oldAge - 1;
        // Far over the limit but dead already: it must be passed over, and the counts below
        // therefore start at index 1.
        all[0]->dead = true;
        all[0]->ageDays = 500;
        w.wildlife.age(w.rng);
        EXPECT_EQ(all[0]->ageDays, 500) << c.name << ": the dead do not age";
        int youngDead = 0, oldDead = 0;
        for (std::size_t i = 1; i < all.size(); ++i) {
            EXPECT_EQ(all[i]->ageDays, i < 2000 ? c.oldAge - 1 : c.oldAge) << c.name;
            (i < 2000 ? youngDead : oldDead) += all[i]->dead ? 1 : 0;
        }
        EXPECT_EQ(youngDead, 0) << c.name;
        EXPECT_NEAR(oldDead / 2000.0, 0.1, 0.025) << c.name;
        // A bare world holds no objects, so a single loot bag would show here.
        EXPECT_TRUE(w.objects.all().empty()) << c.name << ": no loot";
    }

    // Draw order: wolves, bears, boars, deer, beavers, one draw each.
    for (int dying = 0; dying < 5; ++dying) {
        // Looks for a seed whose first five draws have exactly one below 0.1, at the position
        // under test. The one creature that dies then tells which draw was its own. About one seed
        // in fifteen fits, so the search is short.
        std::uint32_t seed = 1;
        for (;; ++seed) {
            core::Rng m(seed);
            bool fits = true;
            for (int i = 0; i < 5; ++i) fits = fits && ((m.nextFloat() < 0.1f) == (i == dying));
            if (fits) break;
        }
        World w(20, 20, kT, World::BareGround{});
        // The creatures are added after this seeding. That works because making one takes nothing
        // from the world's own generator; a draw there would shift the five that count.
        w.rng.engine().seed(seed);
        std::vector<Creature*> order;
        // The table lists beavers before deer, but the ageing takes deer first, so the last two
        // entries are swapped here.
        for (Case const& c : {kCases[0], kCases[1], kCases[2], kCases[4], kCases[3]}) {
            Creature* one = c.add(w, 1).front();
            one->ageDays = c.oldAge;
            order.push_back(one);
        }
        w.wildlife.age(w.rng);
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
    // The reach is a square, three columns and three rows to each side, and not a count of steps.
    EXPECT_LE(std::max(std::abs(second->x() - 20), std::abs(second->y() - 20)), 3);

    // Nothing free within 3: on the tile itself.
    for (int y = 7; y <= 13; ++y)
        for (int x = 7; x <= 13; ++x) water(x, y);
    game::WorldObject* wet = world.placeLootBag(10, 10, items);
    ASSERT_NE(wet, nullptr);
    EXPECT_EQ(wet->x(), 10);
    EXPECT_EQ(wet->y(), 10);
    EXPECT_EQ(wet->loot, items);

    // A tile holds one bag, as a load reads it: the next one's loot joins it.
    std::size_t const objects = world.objects.all().size();
    // The coins already in the bag plus the new ones would exceed an int, so the sum stays at
    // 2147483647. The wood is kept, the stone is added, and the same bag is returned without a new
    // object.
    EXPECT_EQ(world.placeLootBag(10, 10, {{ItemType::COIN, 2147483647}, {ItemType::STONE, 2}}), wet);
    EXPECT_EQ(world.objects.all().size(), objects);
    EXPECT_EQ(wet->loot, (std::map<ItemType, int>{{ItemType::COIN, 2147483647}, {ItemType::WOOD, 3},
                                                  {ItemType::STONE, 2}}));
}

TEST(WildlifeRows, EveryKindHasItsRowInKindOrderWithSaneNumbers) {
    std::set<int> turns;
    for (int k = 0; k < game::kCreatureKindCount; ++k) {
        auto const kind = static_cast<CreatureKind>(k);
        game::CreatureKindInfo const& row = game::creatureKind(kind);
        // The table is looked up by the number of the kind, so a row out of place would hand one
        // kind the numbers of another.
        EXPECT_EQ(row.kind, kind) << k;
        EXPECT_GT(row.cap, 0u) << k;
        EXPECT_GT(row.firstSpawnSeconds, 0.0f) << k;
        EXPECT_GT(row.spawnBase, 0.0f) << k;
        EXPECT_GE(row.spawnSpread, 0.0f) << k;
        EXPECT_GT(row.stats.baseHealth, 0) << k;
        EXPECT_NE(row.loot[0].item, game::kNoItem) << k << ": a slain creature always leaves something";
        turns.insert(row.ageTurn);
        // A kind that fights is one the guard dog goes for; one that never
        // fights flees the player instead.
        EXPECT_EQ(row.fightTurn != game::FightTurn::Never, row.predator) << k;
        EXPECT_EQ(row.fightTurn == game::FightTurn::Never, row.stats.flees) << k;
    }
    EXPECT_EQ(turns.size(), static_cast<std::size_t>(game::kCreatureKindCount)) << "each kind its own ageing turn";
    // As many distinct turns as kinds, with the highest one below their number, leave no gap in
    // the ageing order as long as no turn is negative.
    EXPECT_EQ(*turns.rbegin(), game::kCreatureKindCount - 1);

    std::set<int> zaps;
    for (int k = 0; k < game::kNightMobKindCount; ++k) {
        auto const kind = static_cast<NightMobKind>(k);
        EXPECT_EQ(game::nightMobKind(kind).stats.kind, kind) << k;
        // Each row names its turn and a separate list names the kind at each turn. The two are
        // inverses of each other, so a new kind has to be entered in both.
        zaps.insert(game::nightMobKind(kind).zapTurn);
    }
    EXPECT_EQ(zaps.size(), static_cast<std::size_t>(game::kNightMobKindCount));
    // The coils' order lists each kind at its turn.
    for (int turn = 0; turn < game::kNightMobKindCount; ++turn)
        EXPECT_EQ(game::nightMobKind(game::nightMobZapOrder()[static_cast<std::size_t>(turn)]).zapTurn, turn);
}

TEST(WildlifeRows, OneKindsRoundLeavesTheOtherKindsAlone) {
    core::rng().engine().seed(3);
    World world(40, 40, 48, World::BareGround{});
    game::Creature& deer =
        world.wildlife.add(std::make_unique<game::Creature>(CreatureKind::Deer, 5, 5, world.surroundings(), 1));
    game::Creature& wolf =
        world.wildlife.add(std::make_unique<game::Creature>(CreatureKind::Wolf, 7, 5, world.surroundings(), 1));
    // Both a wolf and a deer are dead when the wolves' round runs, so the list can show that only
    // the wolf is swept out.
    world.wildlife.add(std::make_unique<game::Creature>(CreatureKind::Wolf, 9, 5, world.surroundings(), 1)).dead = true;
    deer.dead = true;
    // No wolf may spawn during the step, or the count of two below would not hold.
    world.wildlife.spawnTimer(CreatureKind::Wolf) = 1000.0f;
    world.wildlife.updateKind(CreatureKind::Wolf, world.surroundings(), world.rng, world.season, world.day,
                              1.0f / 64.0f, -1.0e5f, -1.0e5f);
    ASSERT_EQ(world.wildlife.all().size(), 2u) << "the dead wolf went, the dead deer waits for its own round";
    EXPECT_EQ(world.wildlife.all()[0].get(), &deer);
    EXPECT_EQ(world.wildlife.all()[1].get(), &wolf);
    EXPECT_EQ(world.wildlife.spawnTimer(CreatureKind::Deer), game::creatureKind(CreatureKind::Deer).firstSpawnSeconds);
}

TEST(WildlifeRun, ALongSeededRunDrawsInTheSameOrderAsEver) {
    // Seeded before the world is built, so that whatever is drawn from the shared generator during
    // construction is repeatable too.
    core::rng().engine().seed(11);
    World w(120, 120, 48);
    for (int i = 0; i < 6; ++i) {
        int x = 10 + 18 * i, y = 12 + 15 * i;
        // The tile wanted goes in and the free tile found comes back in the same two variables.
        // The coils run from (10, 12) towards (100, 87), the traps from (100, 14) towards (25,
        // 94), so they cross the ground between.
        w.findNearbyFreeTile(x, y, 5, x, y);
        w.objects.add(i % 2 ? game::ObjectType::TESLA_COIL_3 : game::ObjectType::TESLA_COIL, x, y);
        int bx = 100 - 15 * i, by = 14 + 16 * i;
        w.findNearbyFreeTile(bx, by, 5, bx, by);
        w.objects.add(game::ObjectType::BEAR_TRAP, bx, by);
    }
    int peak = 0;
    long long damage = 0;
    std::uint64_t h = 1469598103934665603ull;
    // Each value is xored in and then multiplied, so the result depends on the order of the values
    // as well as on the values. Two creatures that swap places in a list change it.
    auto mix = [&](long long v) { h = (h ^ static_cast<std::uint64_t>(v)) * 1099511628211ull; };
    float const dt = 1.0f / 60.0f;
    int day = 14;
    // 43200 frames at 60 a second are 12 minutes. A day takes 7200 frames, so the run covers days
    // 15 to 20, and on the last one new wildlife arrives at level 2.
    for (int f = 0; f < 60 * 60 * 12; ++f) {
        float const timeOfDay = static_cast<float>(f % 7200) / 7200.0f;
        // The player jumps between columns 40, 70 and 100 every 10 s and between rows 45 and 65
        // every 15 s, which rouses and loses creatures in different places.
        float const px = 48.0f * (40.0f + 30.0f * static_cast<float>((f / 600) % 3));
        float const py = 48.0f * (45.0f + 20.0f * static_cast<float>((f / 900) % 2));
        if (f % 7200 == 0) {
            w.day = ++day;
            w.wildlife.age(w.rng);
        }
        w.season = (f / 40000) % 4 == 3 ? game::Season::Winter : game::Season::Summer;
        // The order within a frame, wildlife, then the night mobs kind by kind, then the coils, is
        // part of what the pinned numbers hold. Changing it changes who draws first.
        int d = w.wildlife.update(w.surroundings(), w.rng, w.season, w.day, dt, px, py);
        for (int k = 0; k < game::kNightMobKindCount; ++k)
            d += w.nightMobs
                     .updateKind(static_cast<NightMobKind>(k), w.surroundings(), w.rng, dt, timeOfDay, day, px, py)
                     .damage;
        w.updateTeslaCoils(dt);
        damage += d;
        // 997 is prime and shares no factor with the day or the player's jumps, so the 44 samples
        // fall at varied moments. The peak is the highest count among these samples, not among all
        // frames.
        if (f % 997 == 0) {
            int const n = static_cast<int>(w.wildlife.all().size() + w.nightMobs.all().size());
            peak = n > peak ? n : peak;
            mix(n);
            for (game::Creature const* c : w.wildlife.of(CreatureKind::Wolf)) {
                mix(c->tileX);
                mix(c->tileY);
                // Health goes in for the wolves and the night mobs, but the other animals give
                // only their tiles, so a change in their health alone would not alter the hash.
                mix(c->health);
            }
            for (CreatureKind k : {CreatureKind::Bear, CreatureKind::Boar, CreatureKind::Beaver, CreatureKind::Deer})
                for (game::Creature const* c : w.wildlife.of(k)) {
                    mix(c->tileX);
                    mix(c->tileY);
                }
            for (NightMobKind k : {NightMobKind::Skeleton, NightMobKind::Zombie})
                for (game::NightMob const* m : w.nightMobs.of(k)) {
                    mix(m->tileX);
                    mix(m->tileY);
                    mix(m->hp);
                }
        }
    }
    EXPECT_EQ(peak, 27);
    EXPECT_EQ(damage, 96);
    EXPECT_EQ(h, 16791864544533680682ull);
    // The next value of each generator shows that the total number of draws is unchanged, even
    // where an extra draw had no visible effect. The world's generator and the shared one are
    // separate streams and are checked separately.
    EXPECT_EQ(w.rng.next(), 392448797u);
    EXPECT_EQ(core::rng().next(), 179159086u);
    EXPECT_EQ(w.objects.all().size(), 1203u) << "one loot bag from a zap";
}

}  // namespace
