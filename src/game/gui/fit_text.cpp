// Shrinking a text until it fits.
#include "game/gui/fit_text.h"

#include <algorithm>
#include <vector>

#include "gfx/paint.h"
#include "gfx/text.h"

namespace game::gui {

float fitTextSize(gfx::Paint& paint, std::string const& text, float start, float maxWidth, float floor,
                  float factor) {
    // A factor of 1 or more would never end.
    if (!(factor > 0.0f && factor < 1.0f)) factor = 0.9f;
    paint.textSize = start;
    while (paint.measureText(text) > maxWidth && paint.textSize > floor) paint.textSize *= factor;
    return paint.textSize;
}

std::string ellipsize(gfx::Paint const& paint, std::string const& text, float maxWidth) {
    if (paint.measureText(text) <= maxWidth) return text;
    static std::string const kEllipsis = "…";
    // Code point starts, so the cut never falls inside a UTF-8 sequence.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0u) != 0x80u) starts.push_back(i);
    // The longest head that fits with the ellipsis: the widths grow with the
    // head, so a binary search over the cut points finds it.
    std::size_t lo = 0, hi = starts.size();  // heads of starts[lo] bytes fit
    while (lo + 1 < hi) {
        std::size_t const mid = (lo + hi) / 2;
        if (paint.measureText(text.substr(0, starts[mid]) + kEllipsis) <= maxWidth)
            lo = mid;
        else
            hi = mid;
    }
    std::string head = text.substr(0, starts.empty() ? 0 : starts[lo]);
    while (!head.empty() && head.back() == ' ') head.pop_back();
    if (head.empty() && paint.measureText(kEllipsis) > maxWidth) return {};
    return head + kEllipsis;
}

std::string fitLabel(gfx::Paint& paint, std::string const& text, float start, float maxWidth, float floor) {
    fitTextSize(paint, text, start, maxWidth, floor);
    // The last step may go below the floor; a start already under it stays.
    if (paint.textSize < floor) paint.textSize = std::min(start, floor);
    return ellipsize(paint, text, maxWidth);
}

std::vector<std::string> fitLines(gfx::Paint& paint, std::string const& text, float start, float maxWidth,
                                  float maxHeight, float floor, float leading) {
    // The lines the height holds at the current size.
    auto room = [&]() -> std::size_t {
        float const pitch = leading * paint.textSize;
        if (!(pitch > 0.0f) || !(maxHeight >= pitch)) return 1;
        return static_cast<std::size_t>(std::min(maxHeight / pitch, 1000.0f));
    };
    paint.textSize = start;
    std::vector<std::string> lines = gfx::wrapText(paint, text, maxWidth);
    while (lines.size() > room() && paint.textSize > floor) {
        paint.textSize = std::max(floor, 0.9f * paint.textSize);
        lines = gfx::wrapText(paint, text, maxWidth);
    }
    std::size_t const kept = room();
    if (lines.size() > kept) {
        // The last kept line fits alone; joined to the next it cannot, so the
        // cut falls in the next line's first word or leaves the line whole.
        lines[kept - 1] = ellipsize(paint, lines[kept - 1] + " " + lines[kept], maxWidth);
        lines.resize(kept);
    }
    return lines;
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
