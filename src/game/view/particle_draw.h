// Debris chips drawn as rotated rectangles over the world.
#pragma once

#include "game/world/particle.h"

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace game {

// The chip at its world position less the camera offset, turned by its
// rotation about its centre and faded by its alpha. Sets the paint's colour.
void drawParticle(Particle const& particle, gfx::Canvas& canvas, gfx::Paint& paint, float cameraX, float cameraY);

}  // namespace game
