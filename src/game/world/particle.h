// Debris chips: small rotated rectangles that fly up, fall, spin and fade.
// Plain values in one list of the game; never saved.
#pragma once

#include <cstdint>

namespace game {

enum class ParticleKind : int { Wood = 0, Stone = 1, Copper = 2, Silver = 3, Gold = 4 };

struct Particle {
    // Stores the arguments (lifetime and life both `life`), then draws the
    // rotation and the spin from the shared generator, in that order.
    Particle(float x, float y, float vx, float vy, std::uint32_t color, float width, float height, float life);

    float x;
    float y;
    float vx;  // px/s, y grows downwards
    float vy;
    std::uint32_t color;  // ARGB; the alpha byte is replaced when drawn
    float width;
    float height;
    float lifetime;  // seconds given at construction
    float life;      // seconds left
    float rotation;  // degrees
    float spin;      // degrees per second
};

}  // namespace game
