// The player on horseback: the ridden horse drawn from rectangles in front,
// back and side views by the player's facing, in the colours of the ridden
// horse, walking or standing, with the rider cut where the horse hides them.
#pragma once

#include <cstdint>

#include "game/player.h"

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace game {

// The horse sizes are in h = 2 figure units; the lean and bob follow the
// play screen's running clock.
struct RidingMotion {
    float legSwing = 0.0f;   // L
    float bob = 0.0f;        // B
    float headNod = 0.0f;    // N
    float tailSway = 0.0f;   // T
};

// Walking: legs swing, body bobs, head nods and tail sways at full size;
// standing: only a slow nod and sway. t in seconds, h in pixels.
RidingMotion ridingMotion(bool walking, float t, float h);

// Shade and neck tones of a horse body colour (each channel times a whole
// percent) and its muzzle's light tone, capped at 255.
std::uint32_t horseShade(std::uint32_t body, int percent);
std::uint32_t horseMuzzleLight(std::uint32_t body);

// The horse with its rider for a figure whose grid's top-left corner is at
// (x, y) (as the plain player figure would be drawn there), one figure unit
// being unit pixels. animTime is the play screen's running clock; the
// rider's clip runs across the whole view width. Facing right mirrors the
// horse about x + 5 units, never the rider.
void drawRidingHorse(Player& player, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float unit,
                     float animTime, float viewWidth);

}  // namespace game
