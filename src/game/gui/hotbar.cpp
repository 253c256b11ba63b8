// The hotbar row.
#include "game/gui/hotbar.h"

#include <algorithm>
#include <string>

#include "game/gui/text_box.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"

namespace game::gui {

namespace {

constexpr std::uint32_t kSelectedFill = 0xff143c64u;
constexpr std::uint32_t kSelectedBorder = 0xff50a0ffu;
constexpr std::uint32_t kActiveFill = 0xff503c0au;
constexpr std::uint32_t kActiveBorder = 0xffffdc3cu;
constexpr std::uint32_t kSlotFill = 0xff281e0au;
constexpr std::uint32_t kSlotBorder = 0xffa07832u;
constexpr std::uint32_t kNumberColor = 0xffdcd2b4u;

float slotWidth(float width, float unit, int count) {
    // Takes the gaps of half a unit between slots off the width first: 435 wide with unit 10 and 8
    // slots gives (435 - 35) / 8 = 50. The count must be above 0, which both callers check.
    return (width - 0.5f * unit * static_cast<float>(count - 1)) / static_cast<float>(count);
}

}  // namespace

void Hotbar::measure(UiScale const& ui, float availableWidth, float availableHeight) {
    if (!sizeUnset() || slotCount <= 0) return;
    float s = slotWidth(availableWidth, ui.unit, slotCount);
    // With slots 50 wide and 400 available, landscape gives min(48, 50) = 48 and portrait min(60,
    // 50) = 50.
    fixedSize = std::min(availableHeight * (ui.portrait ? 0.15f : 0.12f), s);
}

void Hotbar::draw(gfx::Canvas& canvas, gfx::Paint& paint, UiScale const& ui) {
    if (slotCount <= 0) return;
    float t = ui.tileUnit;
    float s = slotWidth(width, ui.unit, slotCount);
    // slotRects has kMaxSlots entries, so the cap keeps the index inside it for a larger
    // slotCount.
    int shown = std::min(slotCount, kMaxSlots);
    for (int i = 0; i < shown; ++i) {
        float sx = x + static_cast<float>(i) * (s + 0.5f * ui.unit);
        // Stored while drawing so that onTouch tests the same boxes the player sees.
        slotRects[static_cast<std::size_t>(i)] = Rect{sx, y, s, height};
        std::uint32_t fill = kSlotFill, border = kSlotBorder;
        float stroke = t;
        if (i == selectedSlot) {
            fill = kSelectedFill;
            border = kSelectedBorder;
            stroke = 2.0f * t;
        } else if (i == activeSlot) {
            fill = kActiveFill;
            border = kActiveBorder;
            stroke = 2.0f * t;
        }
        paint.style = gfx::Paint::Fill;
        paint.color = fill;
        canvas.drawRect(sx, y, sx + s, y + height, paint);
        paint.style = gfx::Paint::Stroke;
        paint.strokeWidth = stroke;
        paint.color = border;
        canvas.drawRect(sx, y, sx + s, y + height, paint);
        paint.style = gfx::Paint::Fill;
        paint.color = kNumberColor;
        paint.textSize = 0.22f * height;
        // Lives to the end of the loop body, so it also covers what drawSlot draws.
        auto guard = textBox(canvas, slotRects[static_cast<std::size_t>(i)]);
        canvas.drawText(std::to_string(i + 1), sx + t, y + 0.22f * height, paint);
        // Called last, so a slot's content lies over its box and number.
        if (drawSlot) drawSlot(canvas, paint, sx, y, s, height, i);
    }
}

bool Hotbar::onTouch(input::MotionEvent const& event) {
    if (event.action != input::kActionUp) return false;
    // The same cap as in draw, so only rectangles that draw fills are tested. A release in a gap
    // between slots is left unhandled.
    int shown = std::min(slotCount, kMaxSlots);
    for (int i = 0; i < shown; ++i) {
        if (!slotRects[static_cast<std::size_t>(i)].contains(event.x(), event.y())) continue;
        // The tap is consumed even when no callback is set.
        if (onSlotTap) onSlotTap(i);
        return true;
    }
    return false;
}

}  // namespace game::gui
