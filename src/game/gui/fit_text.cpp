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

std::string cutToWidth(gfx::Paint const& paint, std::string const& text, float maxWidth, std::size_t shortest,
                       bool trimSpaces) {
    if (maxWidth <= 0.0f || paint.measureText(text) <= maxWidth) return text;
    static std::string const kEllipsis = "…";
    std::string kept = text;
    while (kept.size() >= shortest && !kept.empty() && paint.measureText(kept + kEllipsis) > maxWidth) {
        std::size_t end = kept.size() - 1;
        // Back to the lead byte of the last character.
        while (end > 0 && (static_cast<unsigned char>(kept[end]) & 0xc0u) == 0x80u) --end;
        kept.resize(end);
    }
    if (trimSpaces)
        while (!kept.empty() && kept.back() == ' ') kept.pop_back();
    return kept + kEllipsis;
}

}  // namespace game::gui
