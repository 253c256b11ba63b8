// A rectangle as last drawn together with what a tap on it chooses: a
// stake's amount, an equipment slot, a list entry.
#pragma once

#include "game/gui/rect.h"

namespace game::gui {

template <class T>
struct Target {
    T value{};
    Rect rect;

    // Edges included; never for an empty rectangle.
    bool contains(float x, float y) const { return rect.contains(x, y); }
};

}  // namespace game::gui
