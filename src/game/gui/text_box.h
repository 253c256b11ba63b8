// The box a screen draws a text for (a button, card, row, badge or panel
// body): while the guard lives, the text report (TARROW_DEBUG_TEXT) names a
// text that leaves it, and counts every text drawn outside any box. And the
// controls the report holds other texts off.
#pragma once

#include "game/gui/rect.h"
#include "gfx/canvas.h"
#include "gfx/text.h"

namespace game::gui {

// auto box = gui::textBox(canvas, rect); ... texts of rect ...
[[nodiscard]] inline gfx::TextBox textBox(gfx::Canvas const& canvas, Rect const& r) {
    return gfx::TextBox(canvas, r.x, r.y, r.right(), r.bottom());
}

// A button or card just drawn (its fill laid): the report names a text
// lying over it that is not drawn for it.
inline void reportControl(gfx::Canvas& canvas, Rect const& r) {
    canvas.reportControl(r.x, r.y, r.right(), r.bottom());
}

}  // namespace game::gui
