// The push button.
#include "game/gui/button.h"

#include "game/gui/fit_text.h"
#include "gfx/canvas.h"
#include "gfx/color.h"
#include "gfx/input.h"
#include "gfx/paint.h"

namespace game::gui {

std::uint32_t pressedShade(std::uint32_t argb) {
    // Truncates each channel: the default fill's 60, 100 and 50 become 42, 70 and 35.
    auto dark = [](int c) { return static_cast<int>(static_cast<float>(c) * 0.7f); };
    return gfx::argb(255, dark(gfx::redOf(argb)), dark(gfx::greenOf(argb)), dark(gfx::blueOf(argb)));
}

void Button::measure(UiScale const& ui, float, float) {
    if (sizeUnset()) fixedSize = ui.buttonHeight;
}

void Button::draw(gfx::Canvas& canvas, gfx::Paint& paint, UiScale const& ui) {
    // Being disabled wins over being pressed, so a button disabled during a press shows its
    // disabled colours.
    std::uint32_t fill = enabled ? (pressed ? pressedShade(fillColor) : fillColor) : disabledFillColor;
    std::uint32_t border = enabled ? borderColor : disabledBorderColor;
    std::uint32_t text = enabled ? textColor : disabledTextColor;

    paint.style = gfx::Paint::Fill;
    paint.color = fill;
    canvas.drawRect(x, y, x + width, y + height, paint);
    paint.style = gfx::Paint::Stroke;
    paint.strokeWidth = ui.lineWidth;
    paint.color = border;
    canvas.drawRect(x, y, x + width, y + height, paint);
    paint.style = gfx::Paint::Fill;
    canvas.reportControl(x, y, x + width, y + height);

    // Comes after the box and reportControl, so a button without a label is still drawn and
    // reported.
    if (label.empty()) return;
    paint.color = text;
    // A button 100 wide and 40 high starts at size 18 and shrinks toward 6 while the label is
    // wider than 90.
    fitTextSize(paint, label, 0.45f * height, 0.9f * width, 0.15f * height);
    paint.align = gfx::Paint::Center;
    gfx::TextBox box(canvas, x, y, x + width, y + height);
    canvas.drawText(label, x + 0.5f * width, y + 0.67f * height, paint);
    paint.align = gfx::Paint::Left;
}

bool Button::onTouch(input::MotionEvent const& event) {
    if (!enabled) return false;
    switch (event.action) {
    case input::kActionDown:
        pressed = true;
        return true;
    case input::kActionUp: {
        // The press must have begun on this button, so sliding onto it from elsewhere and
        // releasing does not click.
        bool click = pressed && contains(event.x(), event.y()) && onClick;
        // Cleared before the callback, because no member may be touched once onClick has run.
        pressed = false;
        // Last: the callback may close the screen that owns this button.
        if (click) onClick();
        return true;
    }
    case input::kActionCancel:
        pressed = false;
        return false;
    default:
        return false;
    }
}

}  // namespace game::gui
