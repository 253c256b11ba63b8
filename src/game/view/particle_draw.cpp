/*
 * Draws a particle as a rectangle turned about its own centre, saving and restoring the canvas
 * around it so that the rotation does not reach later drawing.
 */
#include "game/view/particle_draw.h"

#include "gfx/canvas.h"
#include "gfx/color.h"
#include "gfx/paint.h"

namespace game {

void drawParticle(Particle const& particle, gfx::Canvas& canvas, gfx::Paint& paint, float cameraX, float cameraY) {
    paint.color = gfx::withAlpha(particle.color, particle.alpha());
    float const x = particle.x - cameraX;
    float const y = particle.y - cameraY;
    float const hw = 0.5f * particle.width;
    float const hh = 0.5f * particle.height;
    canvas.save();
    canvas.rotate(particle.rotation, x, y);
    canvas.drawRect(x - hw, y - hh, x + hw, y + hh, paint);
    canvas.restore();
}

}  // namespace game
