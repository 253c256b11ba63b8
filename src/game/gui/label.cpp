// The text label.
#include "game/gui/label.h"

#include "game/gui/fit_text.h"
#include "gfx/canvas.h"

namespace game::gui {

void Label::measure(UiScale const& ui, float, float) {
    if (sizeUnset()) fixedSize = 1.6f * ui.textSize;
}

void Label::draw(gfx::Canvas& canvas, gfx::Paint& paint, UiScale const&) {
    if (text.empty()) return;
    // The text is not cut, so one still too wide near the floor of a fifth of the height
    // overflows.
    float size = fitTextSize(paint, text, height * sizeFraction, 0.98f * width, 0.2f * height);
    paint.color = color;
    paint.align = align;
    float anchor = align == gfx::Paint::Center ? x + width / 2.0f : align == gfx::Paint::Right ? x + width : x;
    gfx::TextBox box(canvas, x, y, x + width, y + height);
    // The baseline lies half the text size below the middle: height 40 and size 20 put it at y +
    // 30.
    canvas.drawText(text, anchor, y + (height + size) / 2.0f, paint);
    paint.align = gfx::Paint::Left;
}

}  // namespace game::gui
