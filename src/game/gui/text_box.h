// The box a screen draws a text for (a button, card, row, badge or panel
// body): while the guard lives, the text report (TARROW_DEBUG_TEXT) names a
// text that leaves it, and counts every text drawn outside any box.
#pragma once

#include "game/gui/rect.h"
#include "gfx/text.h"

namespace gfx {
class Canvas;
}

namespace game::gui {

// auto box = gui::textBox(canvas, rect); ... texts of rect ...
[[nodiscard]] inline gfx::TextBox textBox(gfx::Canvas const& canvas, Rect const& r) {
    return gfx::TextBox(canvas, r.x, r.y, r.right(), r.bottom());
}

}  // namespace game::gui
