/*
 * Checks the wind, rain, snow and fog state machines against a second generator that replays the
 * same random stream. A Mirror seeds the shared generator and its own copy alike, so the test can
 * repeat a system's draws and work out the exact timer or strength. Both sides must draw in the
 * same order, so building a Mirror before or after a system decides whether the constructor's
 * draws have to be consumed too. Timers and states are often set by hand to reach a phase at once,
 * and the last test compares the combined sky with separately stepped systems.
 */
#include "game/world/weather.h"

#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "core/rng.h"

namespace {

using game::Season;

// A copy of the shared generator's stream, to predict what the systems draw.
struct Mirror {
    // Building a Mirror reseeds the global generator as a side effect, so it belongs directly
    // before the first draw that is to be predicted.
    explicit Mirror(uint32_t seed) : mt(seed) { core::rng().engine().seed(seed); }
    uint32_t raw() { return static_cast<uint32_t>(mt()); }
    // Keeps the top 24 bits, which a float holds exactly, so the result lies in [0, 1) and never
    // rounds up to 1.
    float u() { return static_cast<float>(raw() >> 8) * 0x1p-24f; }
    std::mt19937 mt;
};

// First seed at or after start whose second uniform draw satisfies pred (the
// first goes to the constructor of the system under test).
template <typename Pred>
uint32_t seedWhere(uint32_t start, Pred pred) {
    // There is no upper limit: a predicate that no seed satisfies would loop forever.
    for (uint32_t s = start;; ++s) {
        std::mt19937 mt(s);
        mt();
        if (pred(static_cast<float>(static_cast<uint32_t>(mt()) >> 8) * 0x1p-24f)) return s;
    }
}

TEST(WindTest, ConstructionDrawsTimerThenGustOffset) {
    Mirror m(1234);
    // The Mirror already exists, so the constructor's two draws are the first two of the stream:
    // the timer, 8 to 28 s, then the gust offset.
    game::WindSystem w;
    EXPECT_FLOAT_EQ(w.timer, m.u() * 20.0f + 8.0f);
    EXPECT_FLOAT_EQ(w.gustOffset, m.u() * 100.0f);
    EXPECT_EQ(w.phase, 0);
    EXPECT_EQ(w.strength, 0.0f);
    EXPECT_EQ(w.direction, 1.0f);
    EXPECT_EQ(w.rampDuration, 1.0f);
    EXPECT_GE(w.timer, 8.0f);
    EXPECT_LT(w.timer, 28.0f);
    // Calm: no gust wave, nothing blowing.
    w.update(0.5f);
    EXPECT_EQ(w.gust, 0.0f);
    EXPECT_EQ(w.effectiveStrength(), 0.0f);
}

TEST(WindTest, EffectiveStrengthIsClamped) {
    game::WindSystem w;
    w.strength = 1.0f;
    w.gust = 0.25f;
    EXPECT_EQ(w.effectiveStrength(), 1.0f);
    w.strength = 0.1f;
    w.gust = -0.25f;
    // The gust cannot simply be added, since 0.1 - 0.25 would be negative; the result is 0.55 of
    // the strength instead.
    EXPECT_NEAR(w.effectiveStrength(), 0.055f, 1e-6);
    w.strength = 0.0f;
    EXPECT_EQ(w.effectiveStrength(), 0.0f);
}

TEST(WindTest, StartBuildingDrawsInOrder) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u, 12u}) {
        game::WindSystem w;
        // Built after the system, so the constructor's draws are not part of the mirrored stream.
        Mirror m(seed);
        w.timer = 0.01f;
        w.update(0.02f);  // the calm ends
        // The number of draws depends on the seed: one for the sign, one for the 0.3 check, a
        // third only if that check passes, then strength and ramp. That makes four or five, and a
        // draw skipped or added shifts every later value.
        float dir = (m.raw() & 1u) ? 1.0f : -1.0f;
        if (m.u() < 0.3f) dir = (m.u() * 0.3f + 0.7f) * dir;
        float u = m.u();
        float ramp = m.u() * 2.0f + 1.0f;
        EXPECT_EQ(w.phase, 1);
        EXPECT_FLOAT_EQ(w.direction, dir);
        // Squaring u favours weak winds within 0.15 to 1.0: a middle draw of 0.5 gives 0.25 * 0.85
        // + 0.15 = 0.3625.
        EXPECT_FLOAT_EQ(w.targetStrength, u * u * 0.85f + 0.15f);
        EXPECT_FLOAT_EQ(w.rampDuration, ramp);
        EXPECT_FLOAT_EQ(w.timer, ramp);
        EXPECT_GE(w.targetStrength, 0.15f);
        EXPECT_LE(std::fabs(w.direction), 1.0f);
    }
}

TEST(WindTest, PhasesBuildBlowEaseAndCalm) {
    game::WindSystem w;
    w.phase = 1;
    w.targetStrength = 0.8f;
    w.rampDuration = w.timer = 2.0f;
    w.update(0.5f);
    // 1.5 s of the 2 s ramp are left, so a quarter of the target strength is reached: 0.2.
    EXPECT_FLOAT_EQ(w.strength, 0.8f * 0.25f);
    EXPECT_NE(w.gustClock, 0.0f);
    Mirror m(99);
    w.update(1.6f);  // the ramp is over
    EXPECT_EQ(w.phase, 2);
    // The overrun ramp ends at full target strength, and a single draw sets a blow of 2 to 8 s.
    EXPECT_FLOAT_EQ(w.timer, m.u() * 6.0f + 2.0f);
    EXPECT_FLOAT_EQ(w.strength, 0.8f);

    // Easing of 3.5 s after a 1.2 s ramp: full for 2.3 s, then a linear fall.
    w.phase = 3;
    w.targetStrength = 1.0f;
    w.rampDuration = 1.2f;
    w.timer = 3.5f;
    w.update(2.2f);
    EXPECT_FLOAT_EQ(w.strength, 1.0f);
    w.update(0.4f);  // 0.9 s left
    // Within the last 1.2 s the strength is the target times time left over ramp: 0.9 / 1.2 =
    // 0.75, and below 0.3 / 1.2 = 0.25.
    EXPECT_NEAR(w.strength, 0.75f, 1e-5);
    w.update(0.6f);  // 0.3 s left
    EXPECT_NEAR(w.strength, 0.25f, 1e-5);
    Mirror m2(7);
    // Just more than the 0.3 s left. The mirror is made right before it, so its first draw is the
    // length of the new calm, 15 to 50 s.
    w.update(0.31f);
    EXPECT_EQ(w.phase, 0);
    EXPECT_EQ(w.targetStrength, 0.0f);
    EXPECT_FLOAT_EQ(w.timer, m2.u() * 35.0f + 15.0f);
    EXPECT_EQ(w.strength, 0.0f);
}

TEST(WindTest, GustWaveFollowsThreeSines) {
    game::WindSystem w;
    w.gustOffset = 10.0f;
    w.updateGust(0.5f);
    // The wave's argument is the gust offset plus the clock, 10 + 0.5. The weights 0.5, 0.3 and
    // 0.2 add up to 1, which bounds the gust by 0.25.
    float t = 10.5f;
    EXPECT_FLOAT_EQ(w.gust, (0.5f * std::sin(3.7f * t) + 0.3f * std::sin(7.1f * t) + 0.2f * std::sin(13.3f * t)) *
                                0.25f);
    EXPECT_LE(std::fabs(w.gust), 0.25f);
}

TEST(RainTest, CycleDrawsAndFades) {
    Mirror m(4321);
    game::RainSystem r;
    EXPECT_FLOAT_EQ(r.timer, m.u() * 120.0f + 60.0f);
    r.timer = 0.05f;
    r.update(0.1f, true);
    EXPECT_EQ(r.state, 1);
    EXPECT_FLOAT_EQ(r.timer, m.u() * 30.0f + 15.0f);
    r.timer = 10.0f;
    r.update(1.0f, true);  // 9 s left
    // The timer is reduced first, so the step is 1 s over the 9 s left, applied to the way from 0
    // to 0.8.
    EXPECT_FLOAT_EQ(r.intensity, 0.8f / 9.0f);
    r.timer = 0.0f;
    r.update(0.1f, false);  // a started rain continues in Winter
    EXPECT_EQ(r.state, 2);
    // The intensity, 0.4 to 1.0, is drawn before the length of the rain, 60 to 240 s; swapping the
    // two would change both values.
    EXPECT_FLOAT_EQ(r.intensity, m.u() * 0.6f + 0.4f);
    EXPECT_FLOAT_EQ(r.timer, m.u() * 180.0f + 60.0f);
    r.intensity = 1.0f;
    r.timer = 0.0f;
    r.update(0.1f, true);
    EXPECT_EQ(r.state, 3);
    // One draw of 10 to 25 s fills both fields: the timer runs down while stopDuration stays as
    // the divisor for the fade.
    float stop = m.u() * 15.0f + 10.0f;
    EXPECT_FLOAT_EQ(r.stopDuration, stop);
    EXPECT_FLOAT_EQ(r.timer, stop);
    r.update(stop / 2.0f, true);
    EXPECT_FLOAT_EQ(r.intensity, 0.5f);
    r.update(stop / 4.0f, true);
    EXPECT_FLOAT_EQ(r.intensity, 0.125f);  // multiplicative: 0.5 x 0.25
    r.update(stop, true);
    EXPECT_EQ(r.state, 0);
    EXPECT_EQ(r.intensity, 0.0f);
    EXPECT_FLOAT_EQ(r.timer, m.u() * 240.0f + 120.0f);
}

TEST(RainTest, ExpiredTimerInWinterStartsOnFirstSpringFrame) {
    game::RainSystem r;
    r.timer = 1.0f;
    // Five seconds pass on a 1 s timer. With starting forbidden the timer keeps falling below zero
    // and is not drawn again, so the first permitted frame starts the rain.
    for (int i = 0; i < 50; ++i) r.update(0.1f, false);
    EXPECT_EQ(r.state, 0);
    EXPECT_LT(r.timer, 0.0f);
    EXPECT_EQ(r.intensity, 0.0f);
    r.update(0.016f, true);
    EXPECT_EQ(r.state, 1);
}

TEST(SnowTest, CoverMeltsBySeason) {
    auto meltTime = [](Season s) {
        game::SnowSystem snow;
        snow.cover = 1.0f;
        int steps = 0;
        // The step limit ends the loop after 1000 s should the cover never melt. Summer and Autumn
        // lose 0.05 a second, Spring 0.008, hence 20 s and 125 s for a full cover.
        while (snow.cover > 0.0f && steps < 100000) {
            snow.update(0.01f, s);
            ++steps;
        }
        return steps * 0.01f;
    };
    EXPECT_NEAR(meltTime(Season::Summer), 20.0f, 0.05f);
    EXPECT_NEAR(meltTime(Season::Autumn), 20.0f, 0.05f);
    EXPECT_NEAR(meltTime(Season::Spring), 125.0f, 0.1f);
}

TEST(SnowTest, MachineRestsOutsideWinterAndFadesSnowfall) {
    game::SnowSystem snow;
    snow.timer = 5.0f;
    snow.state = 2;
    snow.intensity = 0.6f;
    snow.update(1.0f, Season::Spring);
    EXPECT_EQ(snow.timer, 5.0f);
    // Outside Winter the snowfall loses 0.5 a second: 0.6 to 0.1, then to 0. The state returns to
    // 0 only once nothing falls, and the timer stands still throughout.
    EXPECT_FLOAT_EQ(snow.intensity, 0.1f);
    EXPECT_EQ(snow.state, 2);
    snow.update(1.0f, Season::Spring);
    EXPECT_EQ(snow.intensity, 0.0f);
    EXPECT_EQ(snow.state, 0);
    EXPECT_EQ(snow.timer, 5.0f);
}

TEST(SnowTest, WinterCycleBuildsCover) {
    Mirror m(777);
    game::SnowSystem snow;
    EXPECT_FLOAT_EQ(snow.timer, m.u() * 60.0f + 30.0f);
    snow.timer = 0.0f;
    snow.update(0.1f, Season::Winter);
    EXPECT_EQ(snow.state, 1);
    EXPECT_FLOAT_EQ(snow.timer, m.u() * 20.0f + 10.0f);
    snow.timer = 0.0f;
    snow.update(0.1f, Season::Winter);
    EXPECT_EQ(snow.state, 2);
    EXPECT_FLOAT_EQ(snow.intensity, m.u() * 0.5f + 0.3f);
    EXPECT_FLOAT_EQ(snow.timer, m.u() * 210.0f + 90.0f);
    // A snowfall of 0.5 over 200 s adds 0.8 cover.
    snow.intensity = 0.5f;
    // Long enough to outlast both loops of 200 s, so no phase change or draw disturbs the cover.
    snow.timer = 1000.0f;
    for (int i = 0; i < 2000; ++i) snow.update(0.1f, Season::Winter);
    // 0.5 * 0.008 * 200 = 0.8, twice the rate that applies while the snow is stopping. The second
    // loop would reach 1.6 and is held at 1.
    EXPECT_NEAR(snow.cover, 0.8f, 1e-3);
    for (int i = 0; i < 2000; ++i) snow.update(0.1f, Season::Winter);
    EXPECT_EQ(snow.cover, 1.0f);

    // Stopping: the cover still grows while the fading snowfall is above 0.05.
    snow.cover = 0.0f;
    snow.state = 3;
    snow.intensity = 1.0f;
    snow.stopDuration = 10.0f;
    snow.timer = 10.0f;
    snow.update(1.0f, Season::Winter);
    EXPECT_FLOAT_EQ(snow.intensity, 0.9f);
    // The fade comes first, to 9 / 10 of the intensity, and the cover grows by the faded value.
    EXPECT_FLOAT_EQ(snow.cover, 0.9f * 0.004f);
    snow.intensity = 0.04f;
    snow.update(1.0f, Season::Winter);
    EXPECT_FLOAT_EQ(snow.cover, 0.9f * 0.004f);
}

TEST(FogTest, SummerNeedsALowDraw) {
    // A draw that passes in Spring (below 0.2) but fails in Summer (0.08).
    uint32_t between = seedWhere(1, [](float u) { return u >= 0.08f && u < 0.2f; });
    {
        Mirror m(between);
        game::FogSystem fog;
        fog.timer = 0.0f;
        // Consumed without a check, to keep the mirror level with the system.
        m.u();  // the constructor's timer
        fog.update(0.1f, Season::Summer);
        EXPECT_EQ(fog.state, 0);
        EXPECT_GE(m.u(), 0.08f);  // the failed check
        // A failed check costs two draws, the check and the new wait of 120 to 320 s in Summer.
        EXPECT_FLOAT_EQ(fog.timer, m.u() * 200.0f + 120.0f);
    }
    {
        Mirror m(between);
        game::FogSystem fog;
        fog.timer = 0.0f;
        m.u();
        fog.update(0.1f, Season::Spring);
        EXPECT_EQ(fog.state, 1);
    }
    uint32_t low = seedWhere(1, [](float u) { return u < 0.08f; });
    Mirror m(low);
    game::FogSystem fog;
    m.u();
    fog.timer = 0.0f;
    fog.update(0.1f, Season::Summer);
    EXPECT_EQ(fog.state, 1);
    // The check itself; after it come the thickening time, 30 to 60 s, and then the peak density,
    // 0.15 to 0.35.
    m.u();
    EXPECT_FLOAT_EQ(fog.timer, m.u() * 30.0f + 30.0f);
    EXPECT_FLOAT_EQ(fog.maxDensity, m.u() * 0.2f + 0.15f);
}

TEST(FogTest, ThickensHoldsAndThins) {
    game::FogSystem fog;
    fog.state = 1;
    fog.maxDensity = 0.4f;
    fog.timer = 60.0f;
    fog.update(10.0f, Season::Autumn);
    EXPECT_FLOAT_EQ(fog.density, 0.1f);
    for (int i = 0; i < 5; ++i) fog.update(10.0f, Season::Autumn);
    EXPECT_FLOAT_EQ(fog.density, 0.4f);
    EXPECT_EQ(fog.state, 2);
    fog.timer = 0.0f;
    fog.update(0.1f, Season::Autumn);
    EXPECT_EQ(fog.state, 3);
    // This duration was drawn from a stream without a mirror, so it is read back instead of
    // predicted.
    float d = fog.phaseDuration;
    EXPECT_EQ(fog.timer, d);
    fog.update(d / 2.0f, Season::Autumn);
    EXPECT_FLOAT_EQ(fog.density, 0.2f);
    Mirror m(55);
    fog.update(d, Season::Autumn);
    EXPECT_EQ(fog.state, 0);
    EXPECT_EQ(fog.density, 0.0f);
    EXPECT_FLOAT_EQ(fog.timer, m.u() * 420.0f + 180.0f);
}

TEST(FogTest, MaxDensityRangesBySeason) {
    for (uint32_t seed = 1; seed < 200; ++seed) {
        for (Season s : {Season::Autumn, Season::Winter}) {
            core::rng().engine().seed(seed);
            game::FogSystem fog;
            fog.timer = 0.0f;
            fog.update(0.1f, s);
            // The season's chance check failed for this seed, so no fog formed and there is no
            // peak density to judge.
            if (fog.state != 1) continue;
            if (s == Season::Autumn) {
                EXPECT_GE(fog.maxDensity, 0.35f);
                EXPECT_LT(fog.maxDensity, 0.6f);
            } else {
                EXPECT_GE(fog.maxDensity, 0.45f);
                EXPECT_LT(fog.maxDensity, 0.75f);
            }
        }
    }
}

// The part moves rain, snow and fog in that order, each as its own update
// would: the same draws from the shared generator, the same skies.
TEST(WeatherTest, TheSkyMovesRainThenSnowThenFog) {
    for (Season const season : {Season::Summer, Season::Winter}) {
        core::rng().engine().seed(77);
        game::Weather weather;
        core::rng().engine().seed(77);
        // The systems must be declared in the order in which Weather makes its own, since each
        // constructor draws from the same reseeded stream.
        game::WindSystem wind;
        game::RainSystem rain;
        game::SnowSystem snow;
        game::FogSystem fog;
        core::rng().engine().seed(78);
        for (int i = 0; i < 60 * 600; ++i) weather.advanceSky(0.25f, season);
        // The same seed again, because the first run has moved the shared generator on. Any
        // difference in the order of updates would then show up in the exact comparisons after
        // 36000 steps, or 9000 s.
        core::rng().engine().seed(78);
        for (int i = 0; i < 60 * 600; ++i) {
            rain.update(0.25f, season != Season::Winter);
            snow.update(0.25f, season);
            fog.update(0.25f, season);
        }
        EXPECT_EQ(weather.rain.state, rain.state);
        EXPECT_EQ(weather.rain.timer, rain.timer);
        EXPECT_EQ(weather.snow.timer, snow.timer);
        EXPECT_EQ(weather.fog.timer, fog.timer);
        EXPECT_EQ(weather.rain.intensity, rain.intensity);
        EXPECT_EQ(weather.snow.cover, snow.cover);
        EXPECT_EQ(weather.snow.intensity, snow.intensity);
        EXPECT_EQ(weather.fog.density, fog.density);
        EXPECT_EQ(weather.wind.strength, wind.strength) << "the sky leaves the wind alone";
    }
}

}  // namespace
