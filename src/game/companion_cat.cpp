/*
 * Moves the companion cat by its pixel distance to the player, measured between their (x, y)
 * corners. Each frame update sorts that distance into a jump, a rest or a walk. A walking step
 * goes through fits, which tests the ground under a box slightly smaller than a tile. A leash then
 * closes whatever gap is still too wide.
 */
#include "game/companion_cat.h"

#include <algorithm>
#include <cmath>

#include "game/world/world.h"

namespace game {

namespace {

constexpr float kJumpBeyondTiles = 8.0f;
constexpr float kSitWithinTiles = 2.8f;
constexpr float kNearestTiles = 2.2f;
constexpr float kTilesPerSecond = 2.0f;
constexpr float kLeashTiles = 3.5f;
constexpr float kTurnAboveTiles = 0.05f;  // a smaller sideways part keeps the facing

}  // namespace

bool CompanionCat::fits(float px, float py, World& world) const {
    float const s = static_cast<float>(world.tileSize);
    auto tile = [s](float v) { return static_cast<int>(std::floor(v / s)); };
    int const left = tile(px + 0.2f * s);
    int const right = tile(px + 0.8f * s);
    int const top = tile(py + 0.2f * s);
    // The feet reach down to the last pixel row of the tile, while the other sides are inset by a
    // fifth of it.
    int const bottom = tile(py + s - 1.0f);
    return world.ground.isWalkable(left, top, false, false) && world.ground.isWalkable(right, top, false, false) &&
           world.ground.isWalkable(left, bottom, false, false) && world.ground.isWalkable(right, bottom, false, false);
}

void CompanionCat::update(float dt, float px, float py, World& world) {
    float const s = static_cast<float>(world.tileSize);
    animTime += dt;
    float const dx = px - x;
    float const dy = py - y;
    float const d = std::sqrt(dx * dx + dy * dy);
    if (d > kJumpBeyondTiles * s) {
        // Beside the player at once, wherever that is: the cat blocks no one.
        x = px - s;
        y = py;
        walking = false;
        return;
    }
    if (d < kSitWithinTiles * s) {
        walking = false;
        return;
    }
    walking = true;
    if (std::fabs(dx) > kTurnAboveTiles * s) facingLeft = dx < 0.0f;
    // At dt 0.1 the step is 0.2 tiles. The first limit keeps one long frame from passing the 2.2
    // tile mark.
    float const step = std::min(d - kNearestTiles * s, kTilesPerSecond * s * dt);
    if (step <= 0.0f) {
        walking = false;
        return;
    }
    float const nx = x + dx / d * step;
    float const ny = y + dy / d * step;
    // Trying each axis alone lets the cat slide along an obstacle.
    if (fits(nx, ny, world)) {
        x = nx;
        y = ny;
    } else if (fits(nx, y, world)) {
        x = nx;
    } else if (fits(x, ny, world)) {
        y = ny;
    }
    float const ex = px - x;
    float const ey = py - y;
    float const e = std::sqrt(ex * ex + ey * ey);
    if (e > kLeashTiles * s) {
        float const lx = px - ex * kLeashTiles * s / e;
        float const ly = py - ey * kLeashTiles * s / e;
        if (fits(lx, ly, world)) {
            x = lx;
            y = ly;
        }
    }
}

}  // namespace game
