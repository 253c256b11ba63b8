// The player on horseback: the ridden horse drawn from rectangles in front,
// back and side views by the player's facing, in the colours of the ridden
// horse, walking or standing, with the rider cut where the horse hides them.
#pragma once

#include "game/player.h"
#include "game/view/player_figure.h"

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace game {

// The horse with its rider for a figure whose grid's top-left corner is at
// (x, y) (as the plain player figure would be drawn there), one figure unit
// being unit pixels. animTime is the play screen's running clock; the
// rider's clip runs across the whole view width. Facing right mirrors the
// horse about x + 5 units, never the rider.
void drawRidingHorse(Player const& player, HealFlashRise& heal, gfx::Canvas& canvas, gfx::Paint& paint, float x,
                     float y, float unit, float animTime, float viewWidth);

}  // namespace game
