// The style of one draw call: colour, text size and weight, alignment and
// fill/stroke. Callers keep one paint and set its fields before each call.
#pragma once

#include <cstdint>
#include <string>

namespace gfx {

class Paint {
public:
    enum Align : int { Left = 0, Center = 1, Right = 2 };
    enum Style : int { Fill = 0, Stroke = 1, FillAndStroke = 2 };

    // Font metrics in pixels, y pointing down (ascent negative).
    struct FontMetrics {
        float top = 0;
        float ascent = 0;
        float descent = 0;
        float bottom = 0;
        float leading = 0;
    };

    std::uint32_t color = 0xff000000u;  // ARGB of fills, strokes, masks and text
    float textSize = 12.0f;             // local units, before transform and device scale
    int align = Left;                   // text anchor, an Align value
    int style = Fill;                   // a Style value
    float strokeWidth = 0.0f;           // local units; below 1 is drawn as 1
    bool bold = false;

    int alpha() const { return static_cast<int>((color >> 24) & 255u); }

    // Logical width in pixels at textSize and bold (no transform, no device
    // scale); 0 for an empty text or before gfx::init. Widths are cached.
    float measureText(std::string const& text) const;
    // Metrics for this size and weight; all zero before gfx::init.
    FontMetrics fontMetrics() const;
};

}  // namespace gfx
