// Shrinking a text until it fits, shared by buttons and labels.
#pragma once

#include <string>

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

// Sets paint.textSize to size, or, when the text measures wider than
// maxWidth there, to size x maxWidth / width; returns the size set.
float scaleTextToWidth(gfx::Paint& paint, std::string const& text, float size, float maxWidth);

}  // namespace game::gui
