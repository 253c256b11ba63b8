// A line of a menu screen drawn where its screen places it (x and baseline),
// but for the box it belongs to: shrunk toward a floor and then cut with "…"
// so that it keeps inside the box from x on, as its alignment measures it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/gui/fit_text.h"
#include "game/gui/rect.h"
#include "game/gui/text_box.h"
#include "game/view/paint_shapes.h"
#include "gfx/canvas.h"
#include "gfx/paint.h"

namespace game::boxed {

// The width a line drawn at x with align has inside box.
inline float roomAt(gui::Rect const& box, float x, int align) {
    if (align == gfx::Paint::Center) return 2.0f * std::max(0.0f, std::min(x - box.x, box.right() - x));
    if (align == gfx::Paint::Right) return std::max(0.0f, x - box.x);
    return std::max(0.0f, box.right() - x);
}

// Draws the line at size, or smaller down to floor, then cut; returns the
// size drawn at. A floor above size keeps size.
inline float line(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& box, std::string const& text, float x,
                  float baseline, float size, std::uint32_t argb, int align, float floor) {
    std::string const shown = gui::fitLabel(paint, text, size, roomAt(box, x, align), std::min(floor, size));
    float const drawn = paint.textSize;
    shapes::text(canvas, paint, box, shown, x, baseline, drawn, argb, align);
    return drawn;
}

// The same for a caller that set the paint's size, colour and alignment.
inline void paintLine(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& box, std::string const& text, float x,
                      float baseline, float floor) {
    std::uint32_t const colour = paint.color;
    int const align = paint.align;
    line(canvas, paint, box, text, x, baseline, paint.textSize, colour, align, floor);
    paint.align = align;
}

}  // namespace game::boxed
