// The item grid: cell sizing, drawing, scrolling and taps.
#include "game/gui/scroll_grid.h"

#include <algorithm>
#include <cmath>

#include "game/gui/text_box.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"

namespace game::gui {

namespace {

constexpr std::uint32_t kSelectedFill = 0xff326432u;
constexpr std::uint32_t kSelectedBorder = 0xff50c850u;
constexpr std::uint32_t kIconColor = 0xffffffffu;
constexpr std::uint32_t kCountColor = 0xffdcd2b4u;
constexpr std::uint32_t kThumbColor = 0x9628c8a0u;
constexpr std::uint32_t kTrackColor = 0x32ffffffu;

}  // namespace

void ScrollGrid::measure(UiScale const&, float, float) {
    // A later measure finds the weight already set and changes nothing.
    if (sizeUnset()) weight = 1;
}

void ScrollGrid::computeLayout(UiScale const& ui) {
    float gap = ui.pxf(1);
    float c = cellSize > 0 ? cellSize : ui.pxf(14);
    // n cells and the n - 1 gaps between them fit while n * c + (n - 1) * gap <= width, hence the
    // extra gap on both sides of the division. With a gap of 5, cells of 70 and a width of 400,
    // 405 / 75 gives 5 columns.
    columns = std::max(minColumns, static_cast<int>(std::floor((width + gap) / (c + gap))));
    // A screen may set minColumns to 0 or less; the divisions by columns here and in draw need at
    // least 1.
    columns = std::max(columns, 1);
    float cols = static_cast<float>(columns);
    float fitting = (width - (cols - 1.0f) * gap) / cols;
    // When minColumns forces more columns than fit, the cells shrink: a width of 200 with those
    // sizes holds 2, is raised to 4, and each cell becomes (200 - 15) / 4 = 46.25.
    if (c >= fitting) c = fitting;
    cellWidth = cellHeight = c;
    // Half of the unused width goes to each side: 5 cells of 70 with 4 gaps of 5 take 370 of 400,
    // so the first column starts 15 in.
    gridLeft = x + (width - (cols * c + (cols - 1.0f) * gap)) / 2.0f;
    // Rounds up, so a partly filled last row counts: 11 items in 5 columns make 3 rows, and no
    // items make 0.
    int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
    contentHeight = static_cast<float>(rows) * (c + gap);
    scroller.maxOffset = std::max(0.0f, contentHeight - height);
    // A shorter list (a new filter, fewer items) must not leave the view
    // scrolled past its end.
    scroller.offset = std::clamp(scroller.offset, 0.0f, scroller.maxOffset);
}

void ScrollGrid::draw(gfx::Canvas& canvas, gfx::Paint& paint, UiScale const& ui) {
    // Laying out on every draw picks up changed items and a moved rectangle before any position is
    // computed from them.
    computeLayout(ui);
    float gap = ui.pxf(1);
    float c = cellWidth;
    canvas.save();
    // Rows partly scrolled out are still drawn whole, so the clip cuts them at the grid's edges.
    canvas.clipRect(x, y, x + width, y + height);
    cellRects.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        Item const& item = items[i];
        int row = static_cast<int>(i) / columns, col = static_cast<int>(i) % columns;
        float cy = y + static_cast<float>(row) * (c + gap) - scroller.offset;
        float cx = gridLeft + static_cast<float>(col) * (c + gap);
        if (cy + c <= y || cy >= y + height) {
            // The empty placeholder keeps cellRects in step with items, and Rect::contains never
            // hits it.
            cellRects.push_back(Rect{});
            continue;
        }
        cellRects.push_back(Rect{cx, cy, c, c});
        paint.style = gfx::Paint::Fill;
        paint.color = item.selected ? kSelectedFill : item.fill;
        canvas.drawRect(cx, cy, cx + c, cy + c, paint);
        paint.style = gfx::Paint::Stroke;
        paint.strokeWidth = item.selected ? 2.0f * ui.lineWidth : ui.lineWidth;
        paint.color = item.selected ? kSelectedBorder : item.border;
        canvas.drawRect(cx, cy, cx + c, cy + c, paint);
        // Back to fill after the border, so that neither the texts nor the item's own draw starts
        // out stroked.
        paint.style = gfx::Paint::Fill;
        // The box lives until the end of this turn of the loop and so covers the custom drawing as
        // well as the icon and count.
        auto box = textBox(canvas, Rect{cx, cy, c, c});
        if (item.draw) {
            item.draw(canvas, paint, cx, cy, c);
            continue;
        }
        if (!item.icon.empty()) {
            paint.color = kIconColor;
            paint.textSize = 0.45f * c;
            paint.align = gfx::Paint::Center;
            canvas.drawText(item.icon, cx + c / 2.0f, cy + 0.55f * c, paint);
            paint.align = gfx::Paint::Left;
        }
        if (!item.count.empty()) {
            paint.color = kCountColor;
            paint.textSize = 0.22f * c;
            canvas.drawText(item.count, cx + 0.05f * c, cy + 0.97f * c, paint);
        }
    }
    canvas.restore();
    if (scroller.maxOffset > 0) {
        // The bar is one unit wide and starts 1.25 units from the right edge. It is drawn after
        // the restore, outside the grid's clip.
        scroller.drawIndicator(canvas, paint, x + width - ui.pxf(2.5), y, ui.unit, height, contentHeight, kThumbColor,
                               kTrackColor, -1.0f);
    }
}

bool ScrollGrid::onTouch(input::MotionEvent const& event) {
    float px = event.x(), py = event.y();
    switch (event.action) {
    case input::kActionDown:
        if (!contains(px, py)) return false;
        scroller.onDown(py);
        return true;
    case input::kActionMove:
        scroller.onMove(py);
        return true;
    case input::kActionUp: {
        // A release that ends a drag is consumed here, so scrolling never also taps the cell under
        // the pointer.
        if (scroller.onUp()) return true;
        int index = findItemAt(px, py);
        if (index < 0) return false;
        if (onItemTap) onItemTap(index);
        return true;
    }
    default:
        return false;
    }
}

int ScrollGrid::findItemAt(float px, float py) const {
    // Items may have been added or removed since the last draw; stopping at the shorter list keeps
    // the returned index valid in both.
    std::size_t n = std::min(items.size(), cellRects.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (cellRects[i].contains(px, py)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace game::gui
