// The strokes of the overlays' drawing: a filled box, an outlined box, the
// inner bands of a framed box and a line of text, each leaving the paint at
// fill and left alignment as the next caller expects it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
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

// One rectangle of a figure drawn from a table (a shopkeeper's face, a
// robot): x and y in figure units from the figure's centre line and top,
// the colour an index into the caller's palette, so colours that change
// from frame to frame stay out of the table.
struct FigureRect {
    float x0, x1, y0, y1;
    int colour;
};

// The parts in table order; a colour index outside the palette draws black.
inline void drawFigure(gfx::Canvas& canvas, gfx::Paint& paint, std::span<FigureRect const> parts,
                       std::span<std::uint32_t const> palette, float cx, float top, float unit) {
    for (FigureRect const& part : parts) {
        std::size_t const i = static_cast<std::size_t>(part.colour);
        fillBox(canvas, paint, part.colour >= 0 && i < palette.size() ? palette[i] : 0xff000000u, cx + part.x0 * unit,
                top + part.y0 * unit, cx + part.x1 * unit, top + part.y1 * unit);
    }
}

}  // namespace game::shapes
