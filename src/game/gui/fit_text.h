// Shrinking a text until it fits, shared by buttons and labels.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/gui/ui_scale.h"

namespace gfx {
class Paint;
}

namespace game::gui {

// Sets paint.textSize to start, then multiplies it by factor (below 1)
// while the text measures wider than maxWidth and the size is still above
// floor; returns the size it ended at. The text is drawn at that size even
// if it still overflows.
float fitTextSize(gfx::Paint& paint, std::string const& text, float start, float maxWidth, float floor,
                  float factor = 0.9f);

// The smallest text size a fitted text shrinks to, in units of a panel's
// UiScale (UiScale::unit), never in the game view's tile-based unit: 9
// pixels at 1280x720, about 15 upright at 720x1280.
inline constexpr float kReadablePanelUnits = 1.2f;

// The smallest size, in pixels, a text fitted on a screen of this scale
// shrinks to; every screen takes its floor from here.
inline float smallestTextSize(UiScale const& ui) { return kReadablePanelUnits * ui.unit; }

// The text cut at a code point and ended with "…" so that it measures no
// wider than maxWidth at paint's size; the text itself when it fits. A
// width too small even for "…" gives an empty text.
std::string ellipsize(gfx::Paint const& paint, std::string const& text, float maxWidth);

// Shrinks paint's size from start by fitTextSize toward floor until the text
// fits maxWidth, and when it still does not, cuts it with "…". Returns the
// text to draw at paint's new size.
std::string fitLabel(gfx::Paint& paint, std::string const& text, float start, float maxWidth, float floor);

// The text wrapped (gfx::wrapText) to maxWidth in lines `leading` times the
// size apart, as many as maxHeight holds (one at least): paint's size
// shrinks from start toward floor while the lines need more, and what still
// does not fit at the floor is cut, the last line kept ending with "…".
// Paint keeps the size the lines are for.
std::vector<std::string> fitLines(gfx::Paint& paint, std::string const& text, float start, float maxWidth,
                                  float maxHeight, float floor, float leading);

// Sets paint.textSize to size, or, when the text measures wider than
// maxWidth there, to size x maxWidth / width; returns the size set.
float scaleTextToWidth(gfx::Paint& paint, std::string const& text, float size, float maxWidth);

// The text as it fits maxWidth at the paint's size. A text that fits, or a
// maxWidth of 0 or less, stays whole; otherwise whole characters go from the
// end while the kept part is at least shortest bytes long and still too
// wide with "…", trailing spaces go when trimSpaces, and "…" is added.
std::string cutToWidth(gfx::Paint const& paint, std::string const& text, float maxWidth, std::size_t shortest = 2,
                       bool trimSpaces = true);

}  // namespace game::gui
