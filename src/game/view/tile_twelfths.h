// A drawing grid of twelfths of the tile, on which the small world objects
// are laid out: box(colour, a, b, c, d) fills from a to b twelfths across and
// from c to d down, from the anchor tile's top-left corner (x, y). A
// transposed grid swaps the two axes, for pieces whose upright form mirrors
// the lying one across the diagonal.
#pragma once

#include <cstdint>

#include "gfx/canvas.h"
#include "gfx/paint.h"

namespace game {

struct TileTwelfths {
    gfx::Canvas& canvas;
    gfx::Paint& paint;
    float x, y, u;  // u = s / 12
    bool transposed = false;

    void box(std::uint32_t argb, float a, float b, float c, float d) const {
        paint.color = argb;
        if (transposed)
            canvas.drawRect(x + c * u, y + a * u, x + d * u, y + b * u, paint);
        else
            canvas.drawRect(x + a * u, y + c * u, x + b * u, y + d * u, paint);
    }
    // An outline `width` twelfths wide centred on the box's edges; the
    // paint's style is back at fill afterwards.
    void frame(std::uint32_t argb, float width, float a, float b, float c, float d) const {
        paint.style = gfx::Paint::Stroke;
        paint.strokeWidth = width * u;
        box(argb, a, b, c, d);
        paint.style = gfx::Paint::Fill;
    }
};

}  // namespace game
