// A drawer's frame: rectangles and centred texts placed in fractions of a
// unit (the tile, a twelfth of it, a building's width) from a corner on
// screen. Made at the start of a drawer, it sets the paint to fill and left
// alignment, as the next caller expects it whether or not the drawer writes
// any text.
#pragma once

#include <cstdint>
#include <string>

#include "gfx/canvas.h"
#include "gfx/paint.h"

namespace game {

struct ObjectFrame {
    gfx::Canvas& canvas;
    gfx::Paint& paint;
    float left;
    float top;
    float unit;

    ObjectFrame(gfx::Canvas& c, gfx::Paint& p, float l, float t, float u)
        : canvas(c), paint(p), left(l), top(t), unit(u) {
        paint.style = gfx::Paint::Fill;
        paint.align = gfx::Paint::Left;
    }

    // a..b across and c..d down.
    void rect(float a, float b, float c, float d, std::uint32_t colour) const {
        paint.color = colour;
        canvas.drawRect(left + a * unit, top + c * unit, left + b * unit, top + d * unit, paint);
    }
    // Half-extents (hx, hy) about (cx, cy).
    void around(float cx, float cy, float hx, float hy, std::uint32_t colour) const {
        rect(cx - hx, cx + hx, cy - hy, cy + hy, colour);
    }
    // Centred on (a, b), its size in pixels; the alignment goes back to left.
    void text(std::string const& text, float size, float a, float b, std::uint32_t colour) const {
        paint.color = colour;
        paint.textSize = size;
        paint.align = gfx::Paint::Center;
        canvas.drawText(text, left + a * unit, top + b * unit, paint);
        paint.align = gfx::Paint::Left;
    }
};

}  // namespace game
