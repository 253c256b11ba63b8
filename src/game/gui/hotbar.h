// One row of hotbar slots: numbered boxes whose content the screen draws,
// with the player's current slot in gold and a chosen slot in blue.
#pragma once

#include <array>
#include <functional>

#include "game/gui/view.h"

namespace game::gui {

class Hotbar : public View {
public:
    // At most this many slots are drawn and hit-tested.
    static constexpr int kMaxSlots = 8;

    std::function<void(int)> onSlotTap;
    // Draws a slot's content into (x, y, w, h).
    std::function<void(gfx::Canvas&, gfx::Paint&, float, float, float, float, int)> drawSlot;
    int activeSlot = -1;    // gold
    int selectedSlot = -1;  // blue; wins over activeSlot
    int slotCount = 8;
    std::array<Rect, kMaxSlots> slotRects{};  // written by every draw

    // Unless sized: as high as a slot is wide, at most 12 % of the
    // available height (15 % in portrait).
    void measure(UiScale const& ui, float availableWidth, float availableHeight) override;
    void draw(gfx::Canvas& canvas, gfx::Paint& paint, UiScale const& ui) override;
    // Only a release counts: it taps the slot under it.
    bool onTouch(input::MotionEvent const& event) override;
};

}  // namespace game::gui
