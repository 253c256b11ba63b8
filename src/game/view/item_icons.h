// Item pictures for lists, slots and tooltips: the catalogue's icon text, or
// small vector pictures for coins and ingots so that they tell apart at a
// glance side by side.
#pragma once

#include "game/items/item_type.h"

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace game {

// Draws the item centred on (cx, cy), fitted to a square of side size. Icon
// texts take the paint's colour; the vector pictures leave the paint's colour
// changed. Text size, alignment and style are the same afterwards.
void drawItemIcon(gfx::Canvas& canvas, gfx::Paint& paint, ItemType type, float cx, float cy, float size);

}  // namespace game
