// The state behind every vertically scrolling list: drag with a threshold,
// fling with friction after release, wheel steps, clamping and the scroll
// bar. It knows nothing of the content: the owner sets maxOffset from its
// own layout and draws the content shifted up by offset.
#pragma once

#include <cstdint>
#include <optional>

#include "game/gui/list_band.h"

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace game {

struct ScrollHelper {
    static constexpr float kWheelStep = 48;  // pixels per wheel notch in every list

    float offset = 0;     // kept within [0, maxOffset]
    float maxOffset = 0;  // content height minus visible height, at least 0
    float slop = 6;       // pointer travel before a press becomes a drag
    float maxFling = 1800;  // pixels per second
    float friction = 10;    // fling decay per second
    // Above 0: a move sets the fling speed to this many times the pixels it
    // went, whatever the time between the events.
    float flingPerPixel = 0;
    // When set, a drag moves the content only while the pointer is inside
    // this band (the owner keeps it to the list as last drawn); the fling
    // follows every move all the same.
    std::optional<gui::ListBand> dragBand;
    // When true, a wheel turn during a press leaves the drag as it was: a
    // press that has become a drag stays one, so its next move places the
    // content from the press again and its release flings.
    bool wheelKeepsDrag = false;
    bool dragging = false;
    float velocity = 0;  // offset pixels per second; positive scrolls the content up
    float downY = 0;
    float offsetAtDown = 0;
    float lastY = 0;
    double lastTime = 0;  // seconds

    // The clock the one-argument forms use: SDL's millisecond ticks / 1000.
    static double now();

    void onDown(float y) { onDown(y, now()); }
    // Returns true.
    bool onMove(float y) { return onMove(y, now()); }
    // The same with the event time given by the caller, in seconds.
    void onDown(float y, double time);
    bool onMove(float y, double time);
    // Whether the press was a drag (then the release is consumed).
    bool onUp();
    // Advances a fling by dt seconds.
    void update(float dt);
    // A positive amount (wheel away from the user) scrolls towards the top.
    // It stops a fling, and ends a drag unless wheelKeepsDrag is set.
    void onWheel(float amount, float step);
    void onWheel(float amount) { onWheel(amount, kWheelStep); }
    // The drag-or-tap decision for one touch event (an input::kAction
    // value): a press, its moves and a cancel feed the drag; true only for a
    // release that never travelled past the slop, which the owner then
    // presses at the release point.
    bool tapped(int action, float y);
    void reset();
    // Track and thumb at (x, y), w wide; a negative minThumb means 8 % of the
    // visible height. Nothing when everything is visible.
    void drawIndicator(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float w, float visible,
                       float content, std::uint32_t thumb, std::uint32_t track, float minThumb) const;
};

}  // namespace game
