// The one rectangle type of every screen and the HUD: where a button, a row
// or a panel was drawn, for the next touch to test.
#pragma once

namespace game::gui {

struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    // Edges included; an empty rectangle (a button not drawn) is never hit.
    bool contains(float px, float py) const {
        return !empty() && px >= x && px <= x + w && py >= y && py <= y + h;
    }
    bool empty() const { return !(w > 0) || !(h > 0); }
    float right() const { return x + w; }
    float bottom() const { return y + h; }
};

// A corner of a button whose size is kept apart.
struct Point {
    float x = 0;
    float y = 0;
};

// A square button or glyph: top-left corner and side.
inline Rect square(float x, float y, float side) { return {x, y, side, side}; }

}  // namespace game::gui
