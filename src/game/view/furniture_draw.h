// The eight furniture kinds of the house room, drawn from flat parts into the
// rectangle a piece covers as it stands.
#pragma once

#include "game/items/item_type.h"

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace game {

// Draws a piece of kind type filling (x, y, w, h) pixels; clock (seconds)
// moves the stove's flames. Any other item is a plain brown block.
void drawFurniture(gfx::Canvas& canvas, gfx::Paint& paint, ItemType type, float x, float y, float w, float h,
                   float clock);

}  // namespace game
