#include "game/world/particle.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <span>

#include "core/rng.h"

namespace game {

namespace {

constexpr float kGravity = 280.0f;  // px/s², the same for every tile size
constexpr float kDrag = 2.0f;       // share of the horizontal speed lost per second, applied per frame
constexpr float kFadeShare = 0.3f;  // the last part of the life in which a chip fades

constexpr std::uint32_t kWoodColors[] = {0xffb97d32u, 0xffd7a54bu, 0xfff0c86eu, 0xffa06423u};
constexpr std::uint32_t kStoneColors[] = {0xff8c8a80u, 0xff6e6c64u, 0xffaaa89eu, 0xff5a5852u};
constexpr std::uint32_t kCopperColors[] = {0xffb9642du, 0xffd2823cu, 0xff914b1eu};
constexpr std::uint32_t kSilverColors[] = {0xffb9c3cdu, 0xff9ba5afu, 0xffd7dce4u};
constexpr std::uint32_t kGoldColors[] = {0xffdcb91eu, 0xfff5d237u, 0xffc39b14u};

std::span<std::uint32_t const> palette(ParticleKind kind) {
    switch (kind) {
    case ParticleKind::Wood: return kWoodColors;
    case ParticleKind::Stone: return kStoneColors;
    case ParticleKind::Copper: return kCopperColors;
    case ParticleKind::Silver: return kSilverColors;
    default: return kGoldColors;
    }
}

}  // namespace

Particle::Particle(float x, float y, float vx, float vy, std::uint32_t color, float width, float height, float life)
    : x(x), y(y), vx(vx), vy(vy), color(color), width(width), height(height), lifetime(life), life(life) {
    core::Rng& rng = core::rng();
    rotation = rng.nextFloat() * 360.0f;
    spin = (rng.nextFloat() - 0.5f) * 400.0f;
}

bool Particle::update(float dt) {
    life -= dt;
    vy += kGravity * dt;
    vx *= 1.0f - kDrag * dt;
    y += vy * dt;
    x += vx * dt;
    rotation += spin * dt;
    return life > 0.0f;
}

int Particle::alpha() const {
    float const a = life / lifetime;
    if (a > kFadeShare) return 255;
    // A chip made with no life at all has nothing left to show.
    if (!(a > 0.0f)) return 0;
    return std::clamp(static_cast<int>(a / kFadeShare * 255.0f), 0, 255);
}

void Particle::burst(std::vector<Particle>* out, ParticleKind kind, float x, float y, float tileSize, int count,
                     float dir) {
    if (!out || count < 1) return;
    std::span<std::uint32_t const> const colours = palette(kind);
    core::Rng& rng = core::rng();
    float const s = tileSize;
    // One statement per draw: the order of the draws is fixed.
    for (int i = 0; i < count; ++i) {
        std::uint32_t const colour = colours[rng.next() % static_cast<std::uint32_t>(colours.size())];
        float const width = s * (0.12f + 0.16f * rng.nextFloat());
        float const height = width * (0.5f + 0.5f * rng.nextFloat());
        float const speed = s * (0.6f + 1.4f * rng.nextFloat());
        double const angle = static_cast<double>(rng.nextFloat() * 120.0f - 150.0f) * std::numbers::pi / 180.0;
        float const spread = (rng.nextFloat() - 0.5f) * s * 0.6f;
        float const vx = static_cast<float>(std::cos(angle)) * speed + 0.4f * dir * s + spread;
        float const vy = static_cast<float>(std::sin(angle)) * speed - 0.2f * s;
        float const life = 0.55f + 0.6f * rng.nextFloat();
        out->emplace_back(x, y, vx, vy, colour, width, height, life);
    }
}

void updateParticles(std::vector<Particle>& particles, float dt) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < particles.size(); ++i) {
        if (!particles[i].update(dt)) continue;
        if (kept != i) particles[kept] = particles[i];
        ++kept;
    }
    // Erasing at the end keeps the capacity, so the next bursts reuse it.
    particles.erase(particles.begin() + static_cast<std::ptrdiff_t>(kept), particles.end());
}

}  // namespace game
