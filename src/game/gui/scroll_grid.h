// A vertically scrolling grid of square item cells with drag and fling
// scrolling and tap reports.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/gui/scroll_helper.h"
#include "game/gui/view.h"

namespace game::gui {

class ScrollGrid : public View {
public:
    struct Item {
        std::string icon;   // drawn in the cell
        std::string text;   // for the screen; the grid does not draw it
        std::string count;  // drawn in the corner
        std::uint32_t fill = 0;
        std::uint32_t border = 0;
        bool selected = false;
        // Draws the cell's content (x, y, size) in place of icon and count.
        std::function<void(gfx::Canvas&, gfx::Paint&, float, float, float)> draw;
    };

    float cellSize = 0;  // preferred; 0 or less means 7 units
    int minColumns = 4;
    std::function<void(int)> onItemTap;
    std::vector<Item> items;
    ScrollHelper scroller;
    int columns = 0;
    float cellWidth = 0;  // always equal to cellHeight
    float cellHeight = 0;
    float gridLeft = 0;  // x of the first column
    float contentHeight = 0;
    // One per item, rebuilt by every draw; all zero for cells out of view.
    std::vector<Rect> cellRects;

    // Takes weight 1 unless sized, so it fills the rest of its column.
    void measure(UiScale const& ui, float availableWidth, float availableHeight) override;
    // Advances the fling; the screen calls it every frame.
    void update(float dt) { scroller.update(dt); }
    // Computes columns, cell size and scroll range for the current
    // rectangle; draw does this first.
    void computeLayout(UiScale const& ui);
    void draw(gfx::Canvas& canvas, gfx::Paint& paint, UiScale const& ui) override;
    // A down counts only inside the grid; moves and ups count anywhere.
    bool onTouch(input::MotionEvent const& event) override;
    // Index of the first drawn cell under the point, -1 when none.
    int findItemAt(float px, float py) const;
};

}  // namespace game::gui
