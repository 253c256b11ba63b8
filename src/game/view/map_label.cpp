#include "game/view/map_label.h"

#include <algorithm>

#include "gfx/canvas.h"
#include "gfx/paint.h"

namespace game::maplabel {

namespace {

// The line's height about its baseline: the fonts' ascent and descent in
// text sizes, and a pixel and a half for their rounding at small sizes.
constexpr float kAbove = 0.95f;
constexpr float kBelow = 0.3f;
constexpr float kRounding = 1.5f;

}  // namespace

bool onPicture(gfx::Canvas const& canvas, gfx::Paint const& paint, std::string const& text, float x, float baseline) {
    float const width = paint.measureText(text);
    float left = x;
    if (paint.align == gfx::Paint::Center) left -= width / 2.0f;
    else if (paint.align == gfx::Paint::Right) left -= width;
    float const top = baseline - kAbove * paint.textSize - kRounding;
    float const bottom = baseline + kBelow * paint.textSize + kRounding;
    gfx::Canvas::Mat const& m = canvas.matrix();
    float const xs[2] = {left, left + width};
    float const ys[2] = {top, bottom};
    for (float const px : xs) {
        for (float const py : ys) {
            float const dx = m.a * px + m.c * py + m.e;
            float const dy = m.b * px + m.d * py + m.f;
            if (dx < 0.0f || dy < 0.0f || dx > canvas.width() || dy > canvas.height()) return false;
        }
    }
    return true;
}

void draw(gfx::Canvas& canvas, gfx::Paint const& paint, std::string const& text, float x, float baseline) {
    if (onPicture(canvas, paint, text, x, baseline)) canvas.drawText(text, x, baseline, paint);
}

}  // namespace game::maplabel
