// A horizontal strip of selectable chips (category filters) that scrolls
// sideways by dragging when the chips do not fit.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/gui/view.h"

namespace game::gui {

class ChipBar : public View {
public:
    struct Chip {
        std::string label;
        std::string icon;
        // icon + " " + label, or the label alone without an icon.
        std::string shown() const { return icon.empty() ? label : icon + " " + label; }
    };

    std::vector<Chip> chips;
    int selected = 0;
    std::function<void(int)> onSelect;  // a tap selected another chip
    std::uint32_t selectedFill = 0xff3c6432u;
    std::uint32_t selectedBorder = 0xff64c850u;
    std::uint32_t selectedText = 0xffffffffu;
    std::uint32_t chipFill = 0xff1e190fu;
    std::uint32_t chipBorder = 0xff3c3728u;
    std::uint32_t chipText = 0xff82785au;
    float chipWidth = 0;
    float chipGap = 0;
    float scroll = 0;  // 0..maxScroll
    float maxScroll = 0;
    std::vector<Rect> chipRects;  // screen rectangles of the last draw
    float dragStartX = 0;
    float dragStartScroll = 0;
    bool dragging = false;  // moved more than 10 px since the down
    bool tracking = false;  // a down landed inside the bar
    float dragDistance = 0;

    // Natural height: the scale's buttonHeight.
    void measure(UiScale const& ui, float availableWidth, float availableHeight) override;
    // Stores the rectangle and fits the chips to it.
    void layout(float x, float y, float w, float h) override;
    // Measures the widest chip text and fits the chips to the bar.
    void recalcChipLayout();
    // The fitting itself, for a widest chip text of the given width: chips
    // that fit stretch to fill the bar; otherwise they keep their natural
    // width and the bar scrolls.
    void recalcChipLayout(float widestText);
    void draw(gfx::Canvas& canvas, gfx::Paint& paint, UiScale const& ui) override;
    bool onTouch(input::MotionEvent const& event) override;
};

}  // namespace game::gui
