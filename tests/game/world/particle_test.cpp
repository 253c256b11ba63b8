// Debris chips: the draws of a new chip and of a burst in their order, the
// motion of one frame, the fade, the life, and the per-frame pass over the
// list. The shared generator is reseeded per case and followed by a copy.
#include "game/world/particle.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"

namespace {

using game::Particle;
using game::ParticleKind;

// The position, size and colour are fixed so that cases vary only life and velocity. The
// constructor still draws a rotation and a spin from the shared generator, so a case that checks
// the turn sets both itself.
Particle chip(float life, float vx = 0.0f, float vy = 0.0f) {
    return Particle(100.0f, 200.0f, vx, vy, 0xff123456u, 6.0f, 4.0f, life);
}

TEST(ParticleTest, ANewChipStoresItsArgumentsThenDrawsRotationThenSpin) {
    core::rng().engine().seed(77);
    // Seeded alike, this copy replays what the constructor takes from the shared generator, so the
    // results can be compared exactly instead of within a tolerance.
    core::Rng same(77);
    Particle const p(1, 2, 3, 4, 0xffabcdefu, 5, 6, 0.8f);
    EXPECT_EQ(p.x, 1.0f);
    EXPECT_EQ(p.y, 2.0f);
    EXPECT_EQ(p.vx, 3.0f);
    EXPECT_EQ(p.vy, 4.0f);
    EXPECT_EQ(p.color, 0xffabcdefu);
    EXPECT_EQ(p.width, 5.0f);
    EXPECT_EQ(p.height, 6.0f);
    EXPECT_EQ(p.lifetime, 0.8f);
    EXPECT_EQ(p.life, 0.8f);
    float const rotation = same.nextFloat() * 360.0f;
    // Centred on zero so that chips turn both ways: a draw of 0.25 gives a rotation of 90 and a
    // spin of (0.25 - 0.5) * 400 = -100. Swapping the two draws would change both values.
    float const spin = (same.nextFloat() - 0.5f) * 400.0f;
    EXPECT_EQ(p.rotation, rotation);
    EXPECT_EQ(p.spin, spin);
    EXPECT_EQ(core::rng().next(), same.next()) << "two draws";
}

TEST(ParticleTest, AFrameAppliesLifeGravityDragThenMovesWithTheNewVelocityAndTurns) {
    Particle p = chip(1.0f, 100.0f, -50.0f);
    p.rotation = 10.0f;
    p.spin = -40.0f;
    EXPECT_TRUE(p.update(0.1f));
    EXPECT_FLOAT_EQ(p.life, 0.9f);
    // In 0.1 s gravity adds 28 and drag leaves 1 - 2 * 0.1 = 0.8 of the sideways speed. The move
    // uses the result: y changes by -22 * 0.1 = -2.2, where the old speed would have given -5.
    EXPECT_FLOAT_EQ(p.vy, -50.0f + 28.0f);
    EXPECT_FLOAT_EQ(p.vx, 100.0f * 0.8f);
    EXPECT_FLOAT_EQ(p.y, 200.0f - 2.2f);
    EXPECT_FLOAT_EQ(p.x, 100.0f + 8.0f);
    EXPECT_FLOAT_EQ(p.rotation, 6.0f);
    EXPECT_EQ(p.lifetime, 1.0f);
}

TEST(ParticleTest, AChipLivesUntilTheFrameThatTakesItsLifeToZero) {
    Particle p = chip(0.55f);
    EXPECT_TRUE(p.update(0.3f));
    EXPECT_TRUE(p.update(0.2f));  // 0.05 s left
    EXPECT_FALSE(p.update(0.05f));

    // 0.55f - 0.3f is exactly 0.25 in float, so this chip lands on 0 itself, while the one above
    // ends a hair below it. Both count as dead.
    Particle q = chip(0.55f);
    EXPECT_TRUE(q.update(0.3f));
    EXPECT_FALSE(q.update(0.25f)) << "exactly 0 left";
}

TEST(ParticleTest, AlphaIsFullWhileMoreThanThirtyPercentOfTheLifeIsLeftThenFallsToZero) {
    struct Case {
        float left;  // share of the life
        int alpha;
    };
    // The last 30 % fades linearly and the result is cut to a whole number: 0.29 / 0.3 * 255 =
    // 246.5 becomes 246, and 0.15 gives 127.5, so 127. Life below zero is held at 0.
    for (Case c : {Case{1.0f, 255}, Case{0.5f, 255}, Case{0.31f, 255}, Case{0.29f, 246}, Case{0.15f, 127},
                   Case{0.03f, 25}, Case{0.0f, 0}, Case{-0.2f, 0}}) {
        Particle p = chip(2.0f);
        p.life = 2.0f * c.left;
        EXPECT_EQ(p.alpha(), c.alpha) << c.left;
    }
    Particle none = chip(0.0f);
    EXPECT_EQ(none.alpha(), 0) << "no life at all";
}

// The draws of one chip of a burst, in order, from a copy of the generator.
struct Expected {
    std::uint32_t colour;
    float width, height, vx, vy, life, rotation, spin;
};
// Takes nine draws: six for colour, size, speed, angle and spread, one for life, then the two that
// the constructor takes. The statements consume one stream, so reordering them shifts the values
// of what follows.
Expected follow(core::Rng& g, std::vector<std::uint32_t> const& palette, float s, float dir) {
    Expected e{};
    e.colour = palette[g.next() % palette.size()];
    e.width = s * (0.12f + 0.16f * g.nextFloat());
    e.height = e.width * (0.5f + 0.5f * g.nextFloat());
    float const speed = s * (0.6f + 1.4f * g.nextFloat());
    // The launch fan runs from -150 to -30 degrees around straight up, since y grows downwards.
    // The sine and cosine are taken in double and narrowed before the multiplication; the exact
    // comparisons below need the same rounding.
    double const angle = static_cast<double>(g.nextFloat() * 120.0f - 150.0f) * std::numbers::pi / 180.0;
    float const spread = (g.nextFloat() - 0.5f) * s * 0.6f;
    e.vx = static_cast<float>(std::cos(angle)) * speed + 0.4f * dir * s + spread;
    // The sine is at most -0.5 and the speed at least 0.6 * s, so vy does not rise above -0.3 * s
    // - 0.2 * s = -0.5 * s; with s = 48 that is at least 24 upwards.
    e.vy = static_cast<float>(std::sin(angle)) * speed - 0.2f * s;
    e.life = 0.55f + 0.6f * g.nextFloat();
    e.rotation = g.nextFloat() * 360.0f;
    e.spin = (g.nextFloat() - 0.5f) * 400.0f;
    return e;
}

TEST(ParticleTest, ABurstDrawsEachChipInItsOrderAndAppends) {
    struct Case {
        ParticleKind kind;
        std::vector<std::uint32_t> palette;
        float dir;
    };
    std::vector<std::uint32_t> const gold{0xffdcb91eu, 0xfff5d237u, 0xffc39b14u};
    Case const cases[] = {
        {ParticleKind::Wood, {0xffb97d32u, 0xffd7a54bu, 0xfff0c86eu, 0xffa06423u}, 1.0f},
        {ParticleKind::Stone, {0xff8c8a80u, 0xff6e6c64u, 0xffaaa89eu, 0xff5a5852u}, -1.0f},
        {ParticleKind::Copper, {0xffb9642du, 0xffd2823cu, 0xff914b1eu}, 1.0f},
        {ParticleKind::Silver, {0xffb9c3cdu, 0xff9ba5afu, 0xffd7dce4u}, -1.0f},
        {ParticleKind::Gold, gold, 1.0f},
        {static_cast<ParticleKind>(5), gold, 1.0f},
        {static_cast<ParticleKind>(-1), gold, -1.0f},
    };
    for (Case const& c : cases) {
        int const k = static_cast<int>(c.kind);
        std::vector<Particle> out{chip(1.0f)};  // what was there stays first
        // Seeding comes after the list is filled, because the chip already in it took two draws.
        // The added 1 lets kind -1 give seed 40 without an unsigned wrap.
        core::rng().engine().seed(40u + static_cast<std::uint32_t>(k + 1));
        core::Rng same(40u + static_cast<std::uint32_t>(k + 1));
        Particle::burst(&out, c.kind, 300.0f, 150.0f, 48.0f, 25, c.dir);
        ASSERT_EQ(out.size(), 26u) << k;
        EXPECT_EQ(out[0].color, 0xff123456u);
        std::set<std::uint32_t> colours;
        for (std::size_t i = 1; i < out.size(); ++i) {
            Expected const e = follow(same, c.palette, 48.0f, c.dir);
            Particle const& p = out[i];
            EXPECT_EQ(p.x, 300.0f);
            EXPECT_EQ(p.y, 150.0f);
            EXPECT_EQ(p.color, e.colour) << k << " chip " << i;
            EXPECT_EQ(p.width, e.width) << k << " chip " << i;
            EXPECT_EQ(p.height, e.height);
            EXPECT_EQ(p.vx, e.vx);
            EXPECT_EQ(p.vy, e.vy);
            EXPECT_EQ(p.life, e.life);
            EXPECT_EQ(p.lifetime, e.life);
            EXPECT_EQ(p.rotation, e.rotation);
            EXPECT_EQ(p.spin, e.spin);
            // Upward, with sizes and lives in their ranges.
            EXPECT_LT(p.vy, 0.0f);
            EXPECT_GE(p.width, 0.12f * 48.0f);
            EXPECT_LE(p.width, 0.28f * 48.0f);
            EXPECT_GE(p.life, 0.55f);
            EXPECT_LE(p.life, 1.15f);
            colours.insert(p.color);
        }
        EXPECT_EQ(colours.size(), c.palette.size()) << k << ": every colour of the palette shows";
        EXPECT_EQ(core::rng().next(), same.next()) << k << ": nine draws a chip";
    }
}

TEST(ParticleTest, ABurstOfNoChipsChangesNothingAndDrawsNothing) {
    for (int count : {0, -1, -100}) {
        std::vector<Particle> out;
        core::rng().engine().seed(5);
        Particle::burst(&out, ParticleKind::Wood, 0, 0, 48, count, 1);
        EXPECT_TRUE(out.empty()) << count;
        EXPECT_EQ(core::rng().next(), core::Rng(5).next()) << count;
    }
    core::rng().engine().seed(5);
    Particle::burst(nullptr, ParticleKind::Wood, 0, 0, 48, 10, 1);
    EXPECT_EQ(core::rng().next(), core::Rng(5).next()) << "no list";
}

// The launch angles and the spread are symmetric, so only the push to the
// side is left in the mean.
TEST(ParticleTest, TheMeanHorizontalStartSpeedOfALargeBurstIsFourTenthsOfATileToTheSide) {
    float const s = 40.0f;
    core::rng().engine().seed(2024);
    for (float dir : {1.0f, -1.0f}) {
        std::vector<Particle> out;
        Particle::burst(&out, ParticleKind::Stone, 0, 0, s, 50000, dir);
        double sum = 0;
        for (Particle const& p : out) sum += p.vx;
        // Dividing by s gives tiles. One chip's sideways speed scatters by about 0.76 tiles, so
        // the mean of 50000 has an error near 0.0034 and the bound of 0.01 leaves roughly three
        // times that.
        EXPECT_NEAR(sum / static_cast<double>(out.size()) / s, 0.4 * dir, 0.01) << dir;
    }
}

TEST(ParticleTest, TheFramePassUpdatesEveryChipOnceDropsTheDeadKeepsTheOrderAndAllocatesNothing) {
    std::vector<Particle> list;
    list.reserve(8);
    list.push_back(chip(0.3f, 1.0f));   // dies in the second frame
    list.push_back(chip(1.0f, 2.0f));
    list.push_back(chip(0.1f, 3.0f));   // dies in the first frame
    list.push_back(chip(0.55f, 4.0f));
    Particle const* data = list.data();
    std::size_t const capacity = list.capacity();

    game::updateParticles(list, 0.15f);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_FLOAT_EQ(list[0].life, 0.15f);
    EXPECT_FLOAT_EQ(list[1].life, 0.85f);
    EXPECT_FLOAT_EQ(list[2].life, 0.4f);
    // This chip slides into the gap left by the dead one. One update gives 4 * 0.7 = 2.8; a loop
    // that skipped it would leave 4, one that visited it twice 1.96.
    EXPECT_FLOAT_EQ(list[2].vx, 4.0f * 0.7f) << "each chip moved once";

    game::updateParticles(list, 0.15f);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_FLOAT_EQ(list[0].life, 0.7f);
    EXPECT_FLOAT_EQ(list[1].life, 0.25f);
    EXPECT_EQ(list.data(), data);
    EXPECT_EQ(list.capacity(), capacity);

    game::updateParticles(list, 1.0f);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.capacity(), capacity);
    game::updateParticles(list, 1.0f);
    EXPECT_TRUE(list.empty());
}

}  // namespace
