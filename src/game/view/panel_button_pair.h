// The two large buttons side by side under a small panel's title (the house
// menu's Move and Enter, the teleporter's Move and Teleport): where they lie,
// the boxed look they are drawn in, and which touch is a tap on them.
#pragma once

#include <cstdint>

#include "game/gui/rect.h"

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace input {
class MotionEvent;
}

namespace game {

class OverlayPanel;

struct BoxLook {
    std::uint32_t fill, border, text;
};

// Each 0.42 of the panel's width wide and 14 hundredths of it high, 3
// hundredths apart and centred on the panel, their tops 2 of the panel's
// units below contentTop (what drawPanel returned).
void layButtonPair(OverlayPanel const& panel, float contentTop, gui::Rect* left, gui::Rect* right);

// r filled in the look's fill, its border stroked at `stroke` wide; leaves
// the paint filling.
void drawBox(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, BoxLook const& look, float stroke);

// A down marks touchDown and the panel's pressed buttons; an up after a down
// goes to the close button first. True only for that up when the close
// button did not take it: the screen tests its own buttons then. The
// release of the press that opened the screen is nobody's.
bool buttonPairTap(OverlayPanel& panel, bool& touchDown, input::MotionEvent const& event);

}  // namespace game
