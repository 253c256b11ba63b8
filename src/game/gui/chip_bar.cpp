// The chip bar: fitting, drawing and drag or tap handling.
#include "game/gui/chip_bar.h"

#include <algorithm>
#include <cmath>

#include "game/gui/fit_text.h"
#include "game/gui/text_box.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"

namespace game::gui {

namespace {

// Pointer travel before a press on the bar becomes a drag.
constexpr float kDragThreshold = 10.0f;
// Total travel above which the release after a drag is consumed.
constexpr float kConsumeDistance = 6.0f;
constexpr std::uint32_t kArrowColor = 0xdcdcc882u;

}  // namespace

void ChipBar::measure(UiScale const& ui, float, float) {
    if (sizeUnset()) fixedSize = ui.buttonHeight;
}

void ChipBar::layout(float lx, float ly, float w, float h) {
    View::layout(lx, ly, w, h);
    recalcChipLayout();
}

void ChipBar::recalcChipLayout() {
    if (chips.empty()) return;
    gfx::Paint measure;
    // The size at which draw starts fitting a label, so chips of natural width hold the widest
    // text unshrunk.
    measure.textSize = 0.45f * height;
    float widest = 0;
    for (Chip const& chip : chips) widest = std::max(widest, measure.measureText(chip.shown()));
    recalcChipLayout(widest);
}

void ChipBar::recalcChipLayout(float widestText) {
    if (chips.empty()) return;
    float h = height;
    float n = static_cast<float>(chips.size());
    chipGap = 0.15f * h;
    float pad = 0.3f * h;
    float avail = width - 2.0f * pad;
    float natural = 0.6f * h + widestText;
    float gaps = (n - 1.0f) * chipGap;
    // For height 40 and width 324, the padding leaves 300 and the gap is 6. With a widest text of
    // 56 a chip needs 80: three need 252 and stretch to 96 each, while five need 424 and give a
    // maxScroll of 124.
    if (avail >= n * natural + gaps) {
        scroll = 0;
        maxScroll = 0;
        chipWidth = (avail - gaps) / n;
    } else {
        chipWidth = natural;
        maxScroll = n * natural + gaps - avail;
        // Keeps the user's scroll position across a new layout, pulled back only when the range
        // has become shorter.
        scroll = std::clamp(scroll, 0.0f, maxScroll);
    }
}

void ChipBar::draw(gfx::Canvas& canvas, gfx::Paint& paint, UiScale const& ui) {
    if (chips.empty()) return;
    float h = height;
    float pad = 0.3f * h;
    canvas.save();
    // Keeps partly scrolled chips out of the side padding, where the arrows go.
    canvas.clipRect(x + pad, y, x + width - pad, y + h + ui.pxf(0.5));
    // Rebuilt in chip order on each draw, so an index here is also the chip's index, and taps are
    // tested against the positions last drawn.
    chipRects.clear();
    for (std::size_t i = 0; i < chips.size(); ++i) {
        bool isSelected = static_cast<int>(i) == selected;
        float cx = x + pad - scroll + static_cast<float>(i) * (chipWidth + chipGap);
        paint.style = gfx::Paint::Fill;
        paint.color = isSelected ? selectedFill : chipFill;
        canvas.drawRect(cx, y, cx + chipWidth, y + h, paint);
        paint.style = gfx::Paint::Stroke;
        paint.strokeWidth = ui.lineWidth;
        paint.color = isSelected ? selectedBorder : chipBorder;
        canvas.drawRect(cx, y, cx + chipWidth, y + h, paint);
        paint.style = gfx::Paint::Fill;
        std::string const label = fitLabel(paint, chips[i].shown(), 0.45f * h, 0.94f * chipWidth, 0.3f * h);
        paint.color = isSelected ? selectedText : chipText;
        paint.align = gfx::Paint::Center;
        {
            auto box = textBox(canvas, Rect{cx, y, chipWidth, h});
            canvas.drawText(label, cx + chipWidth / 2.0f, y + 0.67f * h, paint);
        }
        paint.align = gfx::Paint::Left;
        chipRects.push_back(Rect{cx, y, chipWidth, h});
    }
    // The arrows lie in the padding that the clip cuts off, so the clip has to end first.
    canvas.restore();
    if (maxScroll <= 0) return;
    paint.color = kArrowColor;
    paint.textSize = 0.5f * h;
    // The arrows sit in the bar's padding at either end.
    auto box = textBox(canvas, Rect{x, y, width, h});
    // A scroll within one pixel of an end counts as being there and hides that end's arrow.
    if (scroll > 1) {
        paint.align = gfx::Paint::Left;
        canvas.drawText("\u2039", x + 0.3f * pad, y + 0.7f * h, paint);
    }
    if (scroll < maxScroll - 1) {
        paint.align = gfx::Paint::Right;
        canvas.drawText("\u203a", x + width - 0.3f * pad, y + 0.7f * h, paint);
    }
    paint.align = gfx::Paint::Left;
}

bool ChipBar::onTouch(input::MotionEvent const& event) {
    float px = event.x(), py = event.y();
    switch (event.action) {
    case input::kActionDown:
        if (!contains(px, py)) {
            tracking = false;
            dragging = false;
            return false;
        }
        dragStartX = px;
        dragStartScroll = scroll;
        tracking = true;
        dragging = false;
        dragDistance = 0;
        return true;
    case input::kActionMove: {
        // When all chips fit, movement never becomes a drag, and the release is still handled as a
        // tap.
        if (!tracking || maxScroll <= 0) return false;
        float d = dragStartX - px;
        dragDistance += std::fabs(d);
        // Small movements leave the press a tap, so an unsteady finger can still select a chip.
        if (!dragging && std::fabs(d) <= kDragThreshold) return false;
        dragging = true;
        // Works from the values stored at the down, so moves do not add up errors: a press at 200
        // with scroll 20, moved to 170, gives 50. Dragging left scrolls forward.
        scroll = std::clamp(dragStartScroll + d, 0.0f, maxScroll);
        return true;
    }
    case input::kActionUp: {
        if (!tracking) return false;
        tracking = false;
        // A release that ends a drag returns here, so it never selects the chip under the pointer.
        if (dragging) {
            dragging = false;
            return dragDistance > kConsumeDistance;
        }
        for (std::size_t i = 0; i < chipRects.size(); ++i) {
            if (!chipRects[i].contains(px, py)) continue;
            int index = static_cast<int>(i);
            // Tapping the chip already selected is consumed without a callback.
            if (index != selected) {
                // Set before onSelect runs, so the callback already sees the new selection.
                selected = index;
                if (onSelect) onSelect(index);
            }
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

}  // namespace game::gui
