// Debris chips: small rotated rectangles that fly up, fall, spin and fade.
// Plain values in one list of the game; never saved.
#pragma once

#include <cstdint>
#include <vector>

namespace game {

// The palette of a burst; any other value gives gold chips.
enum class ParticleKind : int { Wood = 0, Stone = 1, Copper = 2, Silver = 3, Gold = 4 };

struct Particle {
    // Stores the arguments (lifetime and life both `life`), then draws the
    // rotation and the spin from the shared generator, in that order.
    Particle(float x, float y, float vx, float vy, std::uint32_t color, float width, float height, float life);

    // Advances the chip by dt: life, gravity, drag, position with the new
    // velocity, rotation. True while it lives.
    bool update(float dt);
    // 255 while more than 30 % of the life is left, then falling linearly
    // to 0 as the life runs out.
    int alpha() const;

    // Appends count chips of the kind's palette starting at world point
    // (x, y), thrown up and to the side of dir (-1 left, +1 right), sized and
    // sped for the tile size. Draws nothing and appends nothing for a count
    // below 1.
    static void burst(std::vector<Particle>* out, ParticleKind kind, float x, float y, float tileSize, int count,
                      float dir);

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

// One frame of the whole list: every chip is updated once in order and the
// dead ones are dropped, the others keeping their order. Allocates nothing.
void updateParticles(std::vector<Particle>& particles, float dt);

}  // namespace game
