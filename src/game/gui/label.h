// A line of text that shrinks to fit its box.
#pragma once

#include <cstdint>
#include <string>

#include "game/gui/view.h"
#include "gfx/paint.h"

namespace game::gui {

class Label : public View {
public:
    std::string text;
    std::uint32_t color = 0xffffffffu;
    gfx::Paint::Align align = gfx::Paint::Left;
    float sizeFraction = 0.6f;  // text size as a share of the label's height

    explicit Label(std::string t) : text(std::move(t)) {}

    // Natural height: 1.6 times the scale's text size.
    void measure(UiScale const& ui, float availableWidth, float availableHeight) override;
    void draw(gfx::Canvas& canvas, gfx::Paint& paint, UiScale const& ui) override;
};

}  // namespace game::gui
