// Shrinking a text until it fits.
#include "game/gui/fit_text.h"

#include "gfx/paint.h"

namespace game::gui {

float fitTextSize(gfx::Paint& paint, std::string const& text, float start, float maxWidth, float floor) {
    paint.textSize = start;
    while (paint.measureText(text) > maxWidth && paint.textSize > floor) paint.textSize *= 0.9f;
    return paint.textSize;
}

}  // namespace game::gui
