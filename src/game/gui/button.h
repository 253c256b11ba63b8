// A push button: filled box with border and a centred label that shrinks to
// fit; clicks when a press is released inside it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/gui/view.h"

namespace game::gui {

class Button : public View {
public:
    std::string label;
    std::uint32_t fillColor = 0xff3c6432u;
    std::uint32_t borderColor = 0xff64c850u;
    std::uint32_t textColor = 0xffffffffu;
    std::uint32_t disabledFillColor = 0xff28281eu;
    std::uint32_t disabledBorderColor = 0xff464632u;
    std::uint32_t disabledTextColor = 0xff646450u;
    bool enabled = true;
    std::function<void()> onClick;
    bool pressed = false;  // a press went down on the button and has not ended

    explicit Button(std::string text) : label(std::move(text)) {}

    // Natural height: the scale's buttonHeight.
    void measure(UiScale const& ui, float availableWidth, float availableHeight) override;
    void draw(gfx::Canvas& canvas, gfx::Paint& paint, UiScale const& ui) override;
    // A disabled button takes nothing, so its container goes on to the
    // children under it.
    bool onTouch(input::MotionEvent const& event) override;
};

// The fill of a pressed button: red, green and blue times 0.7, opaque.
std::uint32_t pressedShade(std::uint32_t argb);

}  // namespace game::gui
