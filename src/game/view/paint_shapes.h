// The strokes of the overlays' drawing: a filled box, an outlined box, the
// inner bands of a framed box and a line of text, each leaving the paint at
// fill and left alignment as the next caller expects it.
#pragma once

#include <cstdint>
#include <string>

#include "gfx/canvas.h"
#include "gfx/paint.h"

namespace game::shapes {

inline void fillBox(gfx::Canvas& canvas, gfx::Paint& paint, std::uint32_t argb, float l, float t, float r, float b) {
    paint.style = gfx::Paint::Fill;
    paint.color = argb;
    canvas.drawRect(l, t, r, b, paint);
}

// The outline is centred on the box's edges, `width` wide.
inline void outlineBox(gfx::Canvas& canvas, gfx::Paint& paint, std::uint32_t argb, float width, float l, float t,
                       float r, float b) {
    paint.style = gfx::Paint::Stroke;
    paint.strokeWidth = width;
    paint.color = argb;
    canvas.drawRect(l, t, r, b, paint);
    paint.style = gfx::Paint::Fill;
}

// Four bands `width` thick along the box's inner edges.
inline void innerFrame(gfx::Canvas& canvas, gfx::Paint& paint, std::uint32_t argb, float width, float l, float t,
                       float r, float b) {
    fillBox(canvas, paint, argb, l, t, r, t + width);
    fillBox(canvas, paint, argb, l, b - width, r, b);
    fillBox(canvas, paint, argb, l, t, l + width, b);
    fillBox(canvas, paint, argb, r - width, t, r, b);
}

// x is the left edge, the centre or the right edge by align.
inline void text(gfx::Canvas& canvas, gfx::Paint& paint, std::string const& line, float x, float baseline,
                 float size, std::uint32_t argb, int align = gfx::Paint::Left) {
    paint.textSize = size;
    paint.color = argb;
    paint.align = align;
    canvas.drawText(line, x, baseline, paint);
    paint.align = gfx::Paint::Left;
}

}  // namespace game::shapes
