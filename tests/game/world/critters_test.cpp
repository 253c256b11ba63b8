// Rabbits and chickens without a window: traps, the rabbits' decisions and
// hops, and the wild and tame chickens' walking, fleeing, catching and
// ageing, run with fixed frame times (their populations: critter_life_test).
// The process generator is seeded and mirrored, so each random draw can be
// followed.
#include "game/world/critters.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/world/world.h"
#include "rabbit_at.h"

namespace {

using game::Chicken;
using game::ChickenColor;
using game::ObjectType;
using game::Rabbit;
using game::TileType;
using game::World;
using testsupport::rabbitAt;

constexpr int kS = 16;               // tile size of the fixtures
constexpr float kT = 16.0f;
constexpr float kDt = 1.0f / 64.0f;  // exact in binary, so timers land on their marks
constexpr float kPi = std::numbers::pi_v<float>;

// Keeps the top 24 bits of a draw and scales them by 2 to the -24, so the result lies in [0, 1)
// and is exact in a float. A raw draw of 0x80000000 becomes 8388608, which gives 0.5. Expected
// values compare with EXPECT_EQ, so this must stay bit for bit what the game's own conversion
// yields.
float uOf(std::mt19937& mt) { return static_cast<float>(static_cast<std::uint32_t>(mt()) >> 8) * 0x1p-24f; }

// The first seed whose draws pass the test, seeding the process generator
// with it too; `mirror` then repeats the generator's draws.
template <class Test>
std::mt19937 seedWhere(Test test) {
    // Seeds are tried in rising order, so a given condition settles on the same seed in each run.
    for (std::uint32_t s = 1; s < 100000; ++s) {
        // The condition may use up draws, so it gets a throwaway engine.
        std::mt19937 probe(s);
        if (!test(probe)) continue;
        // The process generator and the returned engine both start at the first draw of this seed.
        // Draws the condition looked at are not skipped, so the caller has to take them from the
        // mirror again.
        core::rng().engine().seed(s);
        return std::mt19937(s);
    }
    // ADD_FAILURE records the failure but does not leave the function, so an engine still has to
    // be returned.
    ADD_FAILURE() << "no seed found";
    return std::mt19937(1);
}

// A step in whole tiles, with y growing downwards.
struct Offset {
    int dx, dy;
};

// The order in which a shuffled table is tried, with the mirror's draws.
template <std::size_t N>
std::array<Offset, N> shuffled(std::array<Offset, N> a, std::mt19937& mirror) {
    // Shuffles from the last index down with one draw for each k, so six entries cost five draws
    // and four cost three. With k = 5 a draw of 13 gives 13 % 6 = 1 and swaps entries 5 and 1. The
    // direction and the modulo must match the game's shuffle, or both the order and every later
    // mirrored draw drift apart.
    for (std::size_t k = N - 1; k >= 1; --k) std::swap(a[k], a[static_cast<std::uint32_t>(mirror()) % (k + 1)]);
    return a;
}

// The order before shuffling matters, because the shuffle swaps by index. The trap test also uses
// the index as the bit number of its water mask.
constexpr std::array<Offset, 6> kEscape{{{-2, 0}, {2, 0}, {0, -2}, {0, 2}, {-1, 1}, {1, -1}}};
// The four straight neighbours, again in the order the shuffle starts from.
constexpr std::array<Offset, 4> kFallback{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

float px(int tile) { return static_cast<float>(tile * kS); }

// Each test gets its own 24 x 24 world of bare ground, so tiles 0 to 23 are valid on both axes and
// no trap or rock carries over from another test.
struct CritterTest : ::testing::Test {
    World world{24, 24, kS, World::BareGround{}};

    // The chicken is not added to the world's own list, so it moves only when the test calls
    // update. The position is written afterwards in pixels, which allows places between two tiles.
    Chicken chickenAt(float x, float y, ChickenColor c = ChickenColor::WHITE, bool tame = false) {
        Chicken ch(0, 0, c, world.surroundings(), tame);
        ch.pixelX = x;
        ch.pixelY = y;
        return ch;
    }
    void water(int x, int y) { world.ground.setTile(x, y, TileType::Water); }
    // Puts rocks on the eight neighbours and leaves the middle tile free.
    void hemIn(int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (dx != 0 || dy != 0) world.objects.add(ObjectType::ROCK, x + dx, y + dy);
    }
};

// ------------------------------------------------------------------ rabbits

TEST_F(CritterTest, ATrapCatchesWhenTheChanceBeatsTheRoll) {
    for (float roll : {0.1f, 0.5f, 0.9f}) {
        // A new world for each roll, since the trap of the previous round has been sprung.
        World w(24, 24, kS, World::BareGround{});
        game::WorldObject* trap = w.objects.add(ObjectType::TRAP, 10, 10);
        w.critters.rabbits.emplace_back(px(10), px(10), w.surroundings());
        Rabbit& r = w.critters.rabbits.back();
        r.decisionTimer = 5.0f;  // the trap does not wait for a decision
        // Finds a seed whose first draw lies near the wanted roll; the exact value is then read
        // from the mirror.
        std::mt19937 mirror = seedWhere([&](std::mt19937& m) { return std::fabs(uOf(m) - roll) < 0.01f; });
        float const u = uOf(mirror);
        SCOPED_TRACE(u);
        // The chance is only 0.001 above the roll, so this pins the comparison closely. A return
        // of 1 reports a catch.
        EXPECT_EQ(r.update(kDt, 0.0f, 0.0f, u + 0.001f), 1);
        EXPECT_TRUE(r.caught);
        EXPECT_TRUE(trap->triggered);
        // A chance of 1 would beat any roll, so the 0 can only come from the rabbit being caught
        // already.
        EXPECT_EQ(r.update(kDt, 0.0f, 0.0f, 1.0f), 0) << "a caught rabbit reports nothing more";
        // Equal next draws show that both generators have advanced by the same number of steps,
        // the second update included.
        EXPECT_EQ(core::rng().next(), static_cast<std::uint32_t>(mirror())) << "one draw for the catch";
    }
}

TEST_F(CritterTest, ARabbitThatBeatsTheTrapTriesTheShuffledEscapeHops) {
    // Some of the six escape tiles under water: the first dry one in the
    // shuffled order is taken.
    for (std::uint32_t blocked : {0u, 0b000011u, 0b011101u}) {
        World w(24, 24, kS, World::BareGround{});
        // Bit i floods escape tile i. The mask 0b011101 floods entries 0, 2, 3 and 4 and leaves
        // only (2, 0) and (1, -1) dry.
        for (std::size_t i = 0; i < kEscape.size(); ++i)
            if (blocked & (1u << i)) w.ground.setTile(10 + kEscape[i].dx, 10 + kEscape[i].dy, TileType::Water);
        game::WorldObject* trap = w.objects.add(ObjectType::TRAP, 10, 10);
        w.critters.rabbits.emplace_back(px(10), px(10), w.surroundings());
        Rabbit& r = w.critters.rabbits.back();
        core::rng().engine().seed(blocked + 5);
        std::mt19937 mirror(blocked + 5);
        mirror();  // the roll, which a chance of 0 never beats
        // The shuffle's five draws follow the roll, so the mirror has to skip the roll first.
        std::array<Offset, 6> const order = shuffled(kEscape, mirror);
        Offset want{};
        for (Offset o : order)
            if (w.ground.tileAt(10 + o.dx, 10 + o.dy) == TileType::Grass) {
                want = o;
                break;
            }
        SCOPED_TRACE(blocked);
        // A return of 2 reports a rabbit that got away from the trap.
        EXPECT_EQ(r.update(kDt, 0.0f, 0.0f, 0.0f), 2);
        EXPECT_FALSE(r.caught);
        EXPECT_FALSE(trap->triggered);
        EXPECT_TRUE(r.hopping);
        EXPECT_EQ(r.hopToX, px(10 + want.dx));
        EXPECT_EQ(r.hopToY, px(10 + want.dy));
        // The pause after an escape is a fixed 1.5 s, which is why no timer draw is mirrored here.
        EXPECT_EQ(r.decisionTimer, 1.5f);
        EXPECT_EQ(core::rng().next(), static_cast<std::uint32_t>(mirror())) << "no draw beyond the shuffle";
    }
}

TEST_F(CritterTest, ARabbitWithNoWayOffTheTrapIsRolledAgainEveryFrame) {
    game::WorldObject* trap = world.objects.add(ObjectType::TRAP, 10, 10);
    // All six escape tiles are flooded, so no hop can start and the rabbit is still on the trap in
    // the next frame.
    for (Offset o : kEscape) water(10 + o.dx, 10 + o.dy);
    Rabbit& r = rabbitAt(world, 10, 10);
    core::rng().engine().seed(3);
    for (int frame = 0; frame < 5; ++frame) {
        // The result is 2 even though the rabbit cannot leave: it tells that the roll was beaten,
        // not that a hop began.
        EXPECT_EQ(r.update(kDt, 0.0f, 0.0f, 0.0f), 2) << frame;
        EXPECT_FALSE(r.hopping);
        EXPECT_EQ(r.pixelX, px(10));
    }
    // Rolls stay below 1, so a chance of 1 catches whatever the generator gives.
    EXPECT_EQ(r.update(kDt, 0.0f, 0.0f, 1.0f), 1);
    EXPECT_TRUE(trap->triggered);

    // A sprung trap catches nothing more.
    Rabbit& next = rabbitAt(world, 10, 10);
    // With a chance of 1 an armed trap would be certain to catch, so the 0 shows that the trap's
    // sprung state decides.
    EXPECT_EQ(next.update(kDt, 0.0f, 0.0f, 1.0f), 0);
    EXPECT_FALSE(next.caught);
}

TEST_F(CritterTest, AHopTakesAFifthOfASecondAndSetsTheTileOnLanding) {
    Rabbit& r = rabbitAt(world, 10, 10);
    EXPECT_FALSE(r.tryHop(-1, 10)) << "off the map";
    // Rows run from 0 to 23, so 24 is the first one outside.
    EXPECT_FALSE(r.tryHop(10, 24));
    water(12, 10);
    EXPECT_FALSE(r.tryHop(12, 10)) << "water";
    EXPECT_FALSE(r.hopping);
    ASSERT_TRUE(r.tryHop(10, 12)) << "two tiles away is fine";
    EXPECT_EQ(r.hopFromY, px(10));

    // The fourteenth frame is still in the air; the fifteenth, at 0.234375 s, lands.
    for (int frame = 1; frame <= 14; ++frame) {  // 14 frames: 0.21875 s
        EXPECT_EQ(r.update(kDt, 0.0f, 0.0f, 0.0f), 0);
        // The position runs linearly with the share of the hop's time that has passed. Two tiles
        // are 32 pixels, so halfway through the rabbit is 16 pixels on.
        float const k = static_cast<float>(frame) * kDt / Rabbit::kHopSeconds;
        EXPECT_FLOAT_EQ(r.pixelY, px(10) + 2.0f * kT * k) << frame;
        EXPECT_TRUE(r.hopping);
        EXPECT_EQ(r.tileY, 10) << "the tile changes on landing";
    }
    r.update(kDt, 0.0f, 0.0f, 0.0f);
    EXPECT_FALSE(r.hopping);
    // An exact comparison: landing puts the rabbit right on the target tile instead of leaving it
    // at the last interpolated point.
    EXPECT_EQ(r.pixelY, px(12));
    EXPECT_EQ(r.tileX, 10);
    EXPECT_EQ(r.tileY, 12);
}

TEST_F(CritterTest, TheFirstTrapInObjectOrderLuresTheRabbitDiagonally) {
    // Manhattan 4 away first, then one right beside the rabbit.
    world.objects.add(ObjectType::TRAP, 13, 11);
    // This trap is only one tile away but was added second, so it must lose to the one at (13,
    // 11).
    world.objects.add(ObjectType::TRAP, 11, 10);
    world.objects.add(ObjectType::TRAP, 15, 10);  // 5 away: never a lure
    Rabbit& r = rabbitAt(world, 10, 10);
    // A first draw below 0.5 is the side of the coin on which the trap lures.
    std::mt19937 mirror = seedWhere([](std::mt19937& m) { return uOf(m) < 0.5f; });
    mirror();
    // After the coin comes the timer draw, which gives a pause from 0.6 up to 1.4 s.
    float const next = 0.6f + 0.8f * uOf(mirror);
    EXPECT_EQ(r.update(kDt, 0.0f, 0.0f, 0.6f), 0);
    EXPECT_TRUE(r.hopping);
    EXPECT_EQ(r.hopToX, px(11));
    // The row tells the two traps apart. The trap at (13, 11) is 3 right and 1 down, which becomes
    // one step on each axis; the one at (11, 10) would have kept the rabbit on row 10.
    EXPECT_EQ(r.hopToY, px(11));
    EXPECT_EQ(r.decisionTimer, next);
}

TEST_F(CritterTest, TheLureIsTheFirstTrapInObjectOrderAlsoAcrossGridCells) {
    // The rabbit on the corner of four 16-tile cells; the trap set first lies
    // in a later cell than the one set second, and a sprung one never lures.
    game::WorldObject* sprung = world.objects.add(ObjectType::TRAP, 16, 15);
    sprung->triggered = true;
    game::WorldObject* first = world.objects.add(ObjectType::TRAP, 17, 18);
    world.objects.add(ObjectType::TRAP, 15, 15);
    // Despite the name, the first armed trap within reach wins, not the nearest. From (16, 16) the
    // trap at (17, 18) is 1 + 2 = 3 away and the one at (15, 15) is 2 away, yet the former was
    // added first.
    EXPECT_EQ(world.objects.nearestUntriggeredTrap(16, 16, 4), first);
    // A reach of 2 leaves out the trap at distance 3, so the later one is found.
    EXPECT_EQ(world.objects.nearestUntriggeredTrap(16, 16, 2), world.objects.trapAt(15, 15));
    // trapAt finds armed traps only; the sprung one still lies on this tile.
    EXPECT_EQ(world.objects.trapAt(16, 15), nullptr);
    EXPECT_EQ(world.objects.trapAt(17, 18), first);
    // The move goes through the object list so that lookups by tile follow it. At (20, 20) the
    // trap is 8 tiles from (16, 16) and out of reach, which leaves the one at (15, 15).
    world.objects.move(*first, 20, 20);
    EXPECT_EQ(world.objects.trapAt(17, 18), nullptr);
    EXPECT_EQ(world.objects.trapAt(20, 20), first);
    EXPECT_EQ(world.objects.nearestUntriggeredTrap(16, 16, 4), world.objects.trapAt(15, 15));
}

TEST_F(CritterTest, TheLureNeedsACoinFlipAndThePlayerFiveTilesAway) {
    world.objects.add(ObjectType::TRAP, 13, 10);
    // Tails: the rabbit wanders instead (the player 20 tiles off).
    {
        Rabbit& r = rabbitAt(world, 10, 10);
        std::mt19937 mirror = seedWhere([](std::mt19937& m) { return uOf(m) >= 0.5f; });
        mirror();
        // The draws come in the order coin, direction, timer. Two of the six picks are a rest on
        // the spot.
        int const pick = static_cast<int>(static_cast<std::uint32_t>(mirror()) % 6);
        // A wandering rabbit waits from 1.2 up to 3.7 s, so the timer also shows which branch was
        // taken.
        float const next = 1.2f + 2.5f * uOf(mirror);
        r.update(kDt, 0.0f, 0.0f, 0.6f);
        EXPECT_EQ(r.decisionTimer, next);
        constexpr Offset kWander[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {0, 0}, {0, 0}};
        EXPECT_EQ(r.hopToX, px(10 + kWander[pick].dx));
        EXPECT_EQ(r.hopToY, px(10 + kWander[pick].dy));
    }
    // The player |dx| + |dy| just under five tiles away: the rabbit flees,
    // the trap drawing no coin at all.
    {
        // The rabbit of the first part is removed before the second is placed, and its reference
        // is not used again.
        world.critters.rabbits.clear();
        Rabbit& r = rabbitAt(world, 10, 10);
        core::rng().engine().seed(11);
        std::mt19937 mirror(11);
        // The timer is the first mirrored draw. A coin flip before it would shift the sequence and
        // change this value.
        float const next = 0.3f + 0.5f * uOf(mirror);
        // The player is 3 tiles left and 1.9 up, together 4.9 and so just inside the reach of 5.
        r.update(kDt, px(10) - 3.0f * kT, px(10) - 1.9f * kT, 0.6f);
        EXPECT_EQ(r.decisionTimer, next);
        EXPECT_EQ(r.hopToX, px(11)) << "away from the player, right and down";
        EXPECT_EQ(r.hopToY, px(11));
    }
}

TEST_F(CritterTest, ARabbitFleesByWholeTilesAndUsesTheFallbackWhenBlocked) {
    struct Case {
        float dx, dy;  // player offset from the rabbit, tiles
        Offset hop;    // the direct hop away
    };
    // An axis counts only if it is not too small beside the other. A player 1 across and 2.5 up
    // gives a straight hop, as does 2 across and 0.5 down, while 2 across and 1 up still gives a
    // diagonal.
    for (Case c : {Case{-2.0f, 0.0f, {1, 0}}, Case{0.0f, 3.0f, {0, -1}}, Case{-2.0f, -1.0f, {1, 1}},
                   Case{1.5f, -2.0f, {-1, 1}}, Case{1.0f, -2.5f, {0, 1}}, Case{2.0f, 0.5f, {-1, 0}}}) {
        for (bool blocked : {false, true}) {
            World w(24, 24, kS, World::BareGround{});
            if (blocked) w.ground.setTile(10 + c.hop.dx, 10 + c.hop.dy, TileType::Water);
            w.critters.rabbits.emplace_back(px(10), px(10), w.surroundings());
            Rabbit& r = w.critters.rabbits.back();
            // Less than one frame of 1/64 s, so the decision falls in the coming update.
            r.decisionTimer = 0.01f;
            core::rng().engine().seed(21);
            std::mt19937 mirror(21);
            Offset want = c.hop;
            // The fallback is shuffled only when the direct hop fails, and its three draws come
            // before the timer draw. When the direct hop is itself straight, its flooded tile is
            // among the four and has to be passed over.
            if (blocked)
                for (Offset o : shuffled(kFallback, mirror))
                    if (w.ground.tileAt(10 + o.dx, 10 + o.dy) == TileType::Grass) {
                        want = o;
                        break;
                    }
            float const next = 0.3f + 0.5f * uOf(mirror);
            SCOPED_TRACE(::testing::Message() << c.dx << "," << c.dy << (blocked ? " blocked" : ""));
            EXPECT_EQ(r.update(kDt, px(10) + c.dx * kT, px(10) + c.dy * kT, 0.6f), 0);
            ASSERT_TRUE(r.hopping);
            EXPECT_EQ(r.hopToX, px(10 + want.dx));
            EXPECT_EQ(r.hopToY, px(10 + want.dy));
            EXPECT_EQ(r.decisionTimer, next);
        }
    }
}

TEST_F(CritterTest, APlayerRightOnTheRabbitGivesNoHop) {
    Rabbit& r = rabbitAt(world, 10, 10);
    core::rng().engine().seed(4);
    std::mt19937 mirror(4);
    // No direction is drawn, but the next decision is still timed like a flight, from 0.3 up to
    // 0.8 s.
    float const next = 0.3f + 0.5f * uOf(mirror);
    EXPECT_EQ(r.update(kDt, px(10), px(10), 0.6f), 0);
    EXPECT_FALSE(r.hopping);
    EXPECT_EQ(r.pixelX, px(10));
    EXPECT_EQ(r.decisionTimer, next);
    // With the player at distance zero there is no direction away, and dividing by that distance
    // would give NaN.
    EXPECT_FALSE(std::isnan(r.pixelX) || std::isnan(r.pixelY));
}

TEST_F(CritterTest, TheFleeReachIsCountedAlongBothAxesTogether) {
    // Three tiles off on each axis: within reach per axis, but |dx| + |dy|
    // is six tiles, so the rabbit goes on wandering.
    Rabbit& r = rabbitAt(world, 10, 10);
    core::rng().engine().seed(8);
    std::mt19937 mirror(8);
    mirror();  // the wander pick
    // The flight timer stays below 0.8 s and the wander timer starts at 1.2 s, so a match here
    // means that the rabbit did not flee.
    float const next = 1.2f + 2.5f * uOf(mirror);
    r.update(kDt, px(13), px(13), 0.6f);
    EXPECT_EQ(r.decisionTimer, next);
}

// ------------------------------------------------------------------ chickens

TEST_F(CritterTest, AWildChickenIsCaughtCloseUpAndFleesFartherOut) {
    struct Case {
        ChickenColor color;
        float tiles;  // the player to the right, tiles
        bool caught;
        bool flees;
    };
    // The pairs close in on each limit from both sides: the catch between 0.79 and 0.82 tiles, a
    // white chicken's fright between 2.9 and 3.1, a golden one's between 4.9 and 5.1. The red one
    // stays put at 4 tiles.
    for (Case c : {Case{ChickenColor::WHITE, 0.0f, true, false}, Case{ChickenColor::WHITE, 0.79f, true, false},
                   Case{ChickenColor::WHITE, 0.82f, false, true}, Case{ChickenColor::WHITE, 2.9f, false, true},
                   Case{ChickenColor::WHITE, 3.1f, false, false}, Case{ChickenColor::GOLDEN, 4.9f, false, true},
                   Case{ChickenColor::GOLDEN, 5.1f, false, false}, Case{ChickenColor::RED, 4.0f, false, false}}) {
        Chicken ch = chickenAt(px(10), px(10), c.color);
        ch.moveTimer = 100.0f;  // standing, and staying so unless scared
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.color) << " at " << c.tiles);
        ch.update(kDt, px(10) + c.tiles * kT, px(10));
        EXPECT_EQ(ch.caught, c.caught);
        if (c.flees) {
            EXPECT_EQ(ch.dirX, -1.0f);
            EXPECT_EQ(ch.dirY, 0.0f);
            // The flight replaces the long standing timer with exactly one second, and the first
            // step is taken in the same frame.
            EXPECT_EQ(ch.moveTimer, 1.0f);
            EXPECT_FLOAT_EQ(ch.pixelX, px(10) - 0.6f * kT * kDt) << "0.6 tiles a second";
            EXPECT_FALSE(ch.facingRight);
            EXPECT_TRUE(ch.walking);
        } else {
            EXPECT_EQ(ch.pixelX, px(10));
        }
    }
    // A caught chicken does nothing more.
    Chicken ch = chickenAt(px(10), px(10));
    ch.update(kDt, px(10), px(10));
    ASSERT_TRUE(ch.caught);
    float const anim = ch.animTime;
    ch.update(kDt, 0.0f, 0.0f);
    // The animation clock would move on in a living update, so its standing still shows that
    // update stops early.
    EXPECT_EQ(ch.animTime, anim);
}

TEST_F(CritterTest, ChickensAlternateWalksOfOneToThreeSecondsAndRestsOfTwoToSix) {
    Chicken ch = chickenAt(px(10), px(10));
    ch.moveTimer = 0.01f;
    core::rng().engine().seed(17);
    std::mt19937 mirror(17);
    // The angle is drawn before the length of the walk; swapping the two would change both
    // expectations.
    float const angle = 2.0f * kPi * uOf(mirror);
    float const walk = 1.0f + 2.0f * uOf(mirror);
    // The player is put far off so that neither a catch nor a fright interferes.
    ch.update(kDt, 9999.0f, 9999.0f);
    EXPECT_FLOAT_EQ(ch.dirX, std::cos(angle));
    EXPECT_FLOAT_EQ(ch.dirY, std::sin(angle));
    EXPECT_EQ(ch.moveTimer, walk);
    EXPECT_FLOAT_EQ(ch.pixelX, px(10) + 0.6f * std::cos(angle) * kT * kDt);
    EXPECT_EQ(ch.facingRight, std::cos(angle) > 0.0f);

    ch.moveTimer = 0.01f;
    // A rest takes a single draw, from 2 up to 6 s, and no angle.
    float const rest = 2.0f + 4.0f * uOf(mirror);
    ch.update(kDt, 9999.0f, 9999.0f);
    EXPECT_EQ(ch.dirX, 0.0f);
    EXPECT_EQ(ch.dirY, 0.0f);
    EXPECT_EQ(ch.moveTimer, rest);
    EXPECT_FALSE(ch.walking);
}

TEST_F(CritterTest, AMoveNeedsTheTileAheadFreeAndTameChickensStopAtOpenGates) {
    struct Case {
        char const* what;
        ObjectType kind;
        bool open;
        bool tame;
        bool passes;
    };
    for (Case c : {Case{"rock, wild", ObjectType::ROCK, false, false, false},
                   Case{"open gate, wild", ObjectType::GATE, true, false, true},
                   Case{"open gate, tame", ObjectType::GATE, true, true, false},
                   Case{"closed gate, wild", ObjectType::GATE, false, false, false}}) {
        World w(24, 24, kS, World::BareGround{});
        game::WorldObject* o = w.objects.add(c.kind, 12, 10);
        if (c.open) w.objects.setGateOpen(*o, true);
        Chicken ch(0, 0, ChickenColor::WHITE, w.surroundings(), c.tame);
        float const step = (c.tame ? 0.3f : 0.6f) * kT * kDt;
        // The point 0.8 tile ahead is just short of tile 12 before the step
        // and inside it after.
        ch.pixelX = px(12) - 0.8f * kT - 0.5f * step;
        ch.pixelY = px(10);
        ch.dirX = 1.0f;
        ch.moveTimer = 100.0f;
        float const x0 = ch.pixelX;
        core::rng().engine().seed(2);
        std::mt19937 mirror(2);
        // A refused step costs one draw for the new angle; the 0.3 s that follow are fixed.
        float const angle = 2.0f * kPi * uOf(mirror);
        ch.update(kDt, 9999.0f, 9999.0f);
        SCOPED_TRACE(c.what);
        if (c.passes) {
            EXPECT_FLOAT_EQ(ch.pixelX, x0 + step);
            EXPECT_EQ(ch.dirX, 1.0f);
        } else {
            // The refused step is dropped whole, so the position must be exactly the old one.
            EXPECT_EQ(ch.pixelX, x0);
            EXPECT_FLOAT_EQ(ch.dirX, std::cos(angle)) << "turned at random";
            EXPECT_FLOAT_EQ(ch.dirY, std::sin(angle));
            EXPECT_EQ(ch.moveTimer, 0.3f);
        }
    }
}

TEST_F(CritterTest, ChickensStayOnTheMap) {
    Chicken left = chickenAt(0.05f, px(10));
    left.dirX = -1.0f;
    left.moveTimer = 100.0f;
    // A step is 0.15 pixels, so from 0.05 the chicken would end at -0.1 without the clamp.
    left.update(kDt, 9999.0f, 9999.0f);
    EXPECT_EQ(left.pixelX, 0.0f) << "clamped at the left edge";

    Chicken right = chickenAt(px(23) - 0.05f, px(10));
    right.dirX = 1.0f;
    right.moveTimer = 100.0f;
    right.update(kDt, 9999.0f, 9999.0f);
    // The position is the chicken's left edge, so the last valid one is the start of column 23,
    // pixel 368, not the map's right edge.
    EXPECT_EQ(right.pixelX, px(23)) << "clamped at the last column";

    Chicken top = chickenAt(px(10), 0.05f);
    top.dirY = -1.0f;
    top.moveTimer = 100.0f;
    top.update(kDt, 9999.0f, 9999.0f);
    EXPECT_EQ(top.pixelY, 0.0f);
}

TEST_F(CritterTest, AChickenHemmedInStandsTwoSecondsAtATime) {
    hemIn(10, 10);
    // From the tile's centre every step puts the point ahead into a neighbour.
    Chicken ch = chickenAt(px(10) + kT / 2.0f, px(10) + kT / 2.0f);
    ch.moveTimer = 0.01f;
    core::rng().engine().seed(9);
    std::vector<int> stands;  // frames at which it was set to stand for 2 s
    for (int frame = 0; frame < 64 * 7; ++frame) {
        ch.update(kDt, 9999.0f, 9999.0f);
        EXPECT_EQ(ch.pixelX, px(10) + kT / 2.0f);
        EXPECT_EQ(ch.pixelY, px(10) + kT / 2.0f);
        // The timer equals 2 exactly only in the frame that sets it, because each later frame
        // takes 1/64 s off.
        if (ch.moveTimer == 2.0f) stands.push_back(frame);
        EXPECT_EQ(ch.dirX, 0.0f);
        EXPECT_EQ(ch.dirY, 0.0f);
    }
    // Two seconds are 128 frames with no rounding, so the timer runs out exactly at each multiple
    // of 128.
    EXPECT_EQ(stands, (std::vector<int>{0, 128, 256, 384}));
}

TEST_F(CritterTest, TameChickensWalkSlowlyIgnoreThePlayerAndGrowOlder) {
    Chicken ch = chickenAt(px(10), px(10), ChickenColor::GOLDEN, true);
    EXPECT_EQ(ch.lifetime, -1.0f);
    ch.dirX = 1.0f;
    ch.moveTimer = 100.0f;
    // The player stands right on the chicken, where a wild one would be caught.
    ch.update(kDt, px(10), px(10));
    EXPECT_FALSE(ch.caught) << "a tame chicken is picked up, not caught";
    EXPECT_FLOAT_EQ(ch.pixelX, px(10) + 0.3f * kT * kDt);

    struct Case {
        int level, xp;
        int wantLevel, wantXp;
    };
    // The points for a level are ten times its square: 10 at level 1, 90 at level 3, 3610 at level
    // 19. Reaching them raises the level and sets the points to 0. Level 20 is the last, so there
    // the points simply go on rising past 4000.
    for (Case c : {Case{1, 8, 1, 9}, Case{1, 9, 2, 0}, Case{3, 89, 4, 0}, Case{19, 3609, 20, 0},
                   Case{20, 3999, 20, 4000}, Case{20, 1000000, 20, 1000001}}) {
        Chicken t = chickenAt(px(10), px(10), ChickenColor::RED, true);
        t.level = c.level;
        t.xp = c.xp;
        // Half a frame short of six seconds, so the update passes the mark by half a frame. That
        // rest must stay in the timer, or ageing would run slow.
        t.ageTimer = 6.0f - kDt / 2.0f;
        t.update(kDt, 9999.0f, 9999.0f);
        EXPECT_EQ(t.level, c.wantLevel) << c.level << "/" << c.xp;
        EXPECT_EQ(t.xp, c.wantXp) << c.level << "/" << c.xp;
        EXPECT_FLOAT_EQ(t.ageTimer, kDt / 2.0f);
    }
    // One point every six seconds.
    Chicken t = chickenAt(px(10), px(10), ChickenColor::RED, true);
    for (int frame = 0; frame < 64 * 30; ++frame) t.update(kDt, 9999.0f, 9999.0f);
    // 1920 frames are 30 s and give five points, which is below the ten of the first level, so
    // none are used up.
    EXPECT_EQ(t.xp, 5);
}

TEST_F(CritterTest, StandingChickensPeckEveryThreeToEightSeconds) {
    Chicken ch = chickenAt(px(10), px(10));
    ch.moveTimer = 100.0f;
    ch.nextPeck = 0.01f;
    core::rng().engine().seed(6);
    std::mt19937 mirror(6);
    float const next = 3.0f + 5.0f * uOf(mirror);
    ch.update(kDt, 9999.0f, 9999.0f);
    // The frame that starts a peck sets the full 0.6 s; the countdown begins in the next one.
    EXPECT_EQ(ch.peckTimer, 0.6f);
    EXPECT_EQ(ch.nextPeck, next);
    ch.update(kDt, 9999.0f, 9999.0f);
    EXPECT_FLOAT_EQ(ch.peckTimer, 0.6f - kDt);
    // A direction is all it takes to make the chicken walk, as the move timer still has most of
    // its 100 s left.
    ch.dirX = 1.0f;
    ch.update(kDt, 9999.0f, 9999.0f);
    EXPECT_EQ(ch.peckTimer, 0.0f) << "walking ends a peck";
    EXPECT_TRUE(ch.walking);
    EXPECT_LT(ch.animTime, 100.0f);
}

TEST_F(CritterTest, HitTestCoversOneTileEdgesIncluded) {
    Chicken const ch = chickenAt(100.0f, 50.0f);
    // The position is the box's upper left corner, and the camera is subtracted from it: 100 - 20
    // = 80 and 50 - 10 = 40.
    float const camX = 20.0f, camY = 10.0f;  // the box runs 80..96 x 40..56 on screen
    EXPECT_TRUE(ch.hitTest(80.0f, 40.0f, camX, camY));
    EXPECT_TRUE(ch.hitTest(96.0f, 56.0f, camX, camY));
    EXPECT_TRUE(ch.hitTest(88.0f, 48.0f, camX, camY));
    EXPECT_FALSE(ch.hitTest(79.9f, 48.0f, camX, camY));
    EXPECT_FALSE(ch.hitTest(88.0f, 56.1f, camX, camY));
}

}  // namespace
