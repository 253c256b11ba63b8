// The strokes of the overlays' drawing: a filled box, an outlined box, the
// inner bands of a framed box and a line of text, each leaving the paint at
// fill and left alignment as the next caller expects it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "game/gui/fit_text.h"
#include "game/gui/rect.h"
#include "game/gui/text_box.h"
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

// The same, drawn for its box (a button, card, row, badge or panel body):
// the text report names the line when it leaves the box.
inline void text(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& box, std::string const& line, float x,
                 float baseline, float size, std::uint32_t argb, int align = gfx::Paint::Left) {
    auto guard = gui::textBox(canvas, box);
    text(canvas, paint, line, x, baseline, size, argb, align);
}

// A line fitted into its box: shrunk from size toward floor (no smaller
// than size when floor is 0 or more than size) while it is wider than the
// box less inset on each side, then cut with "…"; the baseline centres the
// letters on the box's height, and x lies inset from the aligned edge.
// Returns the size it was drawn at.
inline float textIn(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& box, std::string const& line,
                    float size, std::uint32_t argb, int align = gfx::Paint::Left, float floor = 0.0f,
                    float inset = 0.0f) {
    auto guard = gui::textBox(canvas, box);
    float const room = box.w - 2.0f * inset;
    std::string const shown = gui::fitLabel(paint, line, size, room, floor > 0.0f ? std::min(floor, size) : size);
    float const drawn = paint.textSize;
    float const x = align == gfx::Paint::Center  ? box.x + box.w / 2.0f
                    : align == gfx::Paint::Right ? box.right() - inset
                                                 : box.x + inset;
    text(canvas, paint, shown, x, box.y + box.h / 2.0f + 0.35f * drawn, drawn, argb, align);
    return drawn;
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
