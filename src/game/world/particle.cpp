#include "game/world/particle.h"

#include "core/rng.h"

namespace game {

Particle::Particle(float x, float y, float vx, float vy, std::uint32_t color, float width, float height, float life)
    : x(x), y(y), vx(vx), vy(vy), color(color), width(width), height(height), lifetime(life), life(life) {
    core::Rng& rng = core::rng();
    rotation = rng.nextFloat() * 360.0f;
    spin = (rng.nextFloat() - 0.5f) * 400.0f;
}

}  // namespace game
