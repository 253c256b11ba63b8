// The large creatures drawn: each kind's body as a side view of rectangles,
// facing left, and around it (in drawCreature, declared with the other
// figures in world_figures.h) the mirroring, health bar, level and hit
// outline. x, y is the screen corner of the creature's tile; the size is its
// world's tile size. While the hit flash runs every fur part turns red.
#pragma once

#include "game/view/world_figures.h"

namespace game {

// The body of the creature's kind, unmirrored.
void drawCreatureBody(Creature const& creature, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y);

// On twelfths of the tile, inside it.
void drawWolfBody(Creature const& wolf, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y);
void drawBoarBody(Creature const& boar, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y);
void drawBeaverBody(Creature const& beaver, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y);
void drawDeerBody(Creature const& deer, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y);
// On eighths of the tile from (x - 1/8, y - 1.5) tiles: the bear rises a
// tile and a half above its own tile, with its feet on the tile's top
// eighth. Its front legs swing while it walks; it bares its teeth while
// chasing or attacking.
void drawBearBody(Creature const& bear, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y);

}  // namespace game
