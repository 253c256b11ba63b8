// Shrinking a text until it fits.
#include "game/gui/fit_text.h"

#include "gfx/paint.h"

namespace game::gui {

float fitTextSize(gfx::Paint& paint, std::string const& text, float start, float maxWidth, float floor,
                  float factor) {
    // A factor of 1 or more would never end.
    if (!(factor > 0.0f && factor < 1.0f)) factor = 0.9f;
    paint.textSize = start;
    while (paint.measureText(text) > maxWidth && paint.textSize > floor) paint.textSize *= factor;
    return paint.textSize;
}

float scaleTextToWidth(gfx::Paint& paint, std::string const& text, float size, float maxWidth) {
    paint.textSize = size;
    float const width = paint.measureText(text);
    if (width > maxWidth && width > 0.0f) paint.textSize = size * maxWidth / width;
    return paint.textSize;
}

}  // namespace game::gui
