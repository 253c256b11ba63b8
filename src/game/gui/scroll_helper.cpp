// Drag, fling and wheel scrolling of one list.

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "game/gui/scroll_helper.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"

namespace game {

namespace {

// Below this release speed a drag does not fling.
constexpr float kMinFling = 50.0f;
// A fling whose speed fell below this stops.
constexpr float kStopSpeed = 5.0f;
// Share of the pointer speed that becomes fling speed.
constexpr float kFlingShare = 0.6f;

}  // namespace

double ScrollHelper::now() { return static_cast<double>(SDL_GetTicks()) / 1000.0; }

void ScrollHelper::onDown(float y, double time) {
    // A new press also catches a running fling, because the velocity is cleared before any move
    // arrives.
    dragging = false;
    velocity = 0;
    downY = y;
    lastY = y;
    offsetAtDown = offset;
    lastTime = time;
}

bool ScrollHelper::onMove(float y, double time) {
    // Travel of exactly slop is still a tap. Once set, dragging stays on even if the pointer
    // returns to where it was pressed.
    if (!dragging && std::fabs(y - downY) > slop) dragging = true;
    bool const inBand = !dragBand || dragBand->shows(y);
    // The offset is worked out from the press, not from the last move, so clamped moves add up no
    // error: pressed at 300 with offset 100, a move to 260 gives 140.
    if (dragging && inBand) offset = std::clamp(offsetAtDown - (y - downY), 0.0f, maxOffset);
    if (flingPerPixel > 0) {
        velocity = -(y - lastY) * flingPerPixel;
    } else {
        // Two events in the same millisecond would divide by zero without the lower bound. A move
        // of 10 pixels up in 0.016 s is 625 pixels per second, of which 375 become fling speed.
        double dt = std::max(time - lastTime, 0.001);
        velocity = static_cast<float>(-(y - lastY) / dt) * kFlingShare;
    }
    lastY = y;
    lastTime = time;
    return true;
}

bool ScrollHelper::onUp() {
    if (!dragging) {
        // Moves within the slop have set a velocity too; a tap must not fling.
        velocity = 0;
        return false;
    }
    velocity = std::clamp(velocity, -maxFling, maxFling);
    if (std::fabs(velocity) < kMinFling) velocity = 0;
    dragging = false;
    return true;
}

void ScrollHelper::update(float dt) {
    if (std::fabs(velocity) <= 1.0f) return;
    offset = std::clamp(offset + velocity * dt, 0.0f, maxOffset);
    // With friction 10, a frame of 0.016 s keeps 84 % of the speed. A frame of 0.1 s or longer
    // gives 0 instead of a negative factor that would turn the fling around.
    velocity *= std::clamp(1.0f - dt * friction, 0.0f, 1.0f);
    if (std::fabs(velocity) < kStopSpeed) velocity = 0;
}

void ScrollHelper::onWheel(float amount, float step) {
    if (!wheelKeepsDrag) dragging = false;
    velocity = 0;
    offset = std::clamp(offset - amount * step, 0.0f, maxOffset);
}

bool ScrollHelper::tapped(int action, float y) {
    switch (action) {
        case input::kActionDown:
            onDown(y);
            return false;
        case input::kActionMove:
            onMove(y);
            return false;
        case input::kActionUp:
            return !onUp();
        case input::kActionCancel:
            // The list may still fling, but nothing is pressed.
            onUp();
            return false;
        default:
            return false;
    }
}

// Leaves maxOffset and the settings alone, as those come from the owner.
void ScrollHelper::reset() {
    offset = 0;
    velocity = 0;
    dragging = false;
}

void ScrollHelper::drawIndicator(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float w, float visible,
                                 float content, std::uint32_t thumb, std::uint32_t track, float minThumb) const {
    // Also keeps the division by maxOffset below from meeting zero.
    if (visible >= content || maxOffset <= 0) return;
    if (minThumb < 0) minThumb = 0.08f * visible;
    paint.style = gfx::Paint::Fill;
    paint.color = track;
    canvas.drawRect(x, y, x + w, y + visible, paint);
    // The thumb's share of the track is the visible share of the content: 200 of 800 visible gives
    // 50 pixels. At offset 300 of 600 it starts 75 pixels down, and at maxOffset it ends flush
    // with the track.
    float th = std::max(minThumb, visible * visible / content);
    float top = y + (visible - th) * offset / maxOffset;
    paint.color = thumb;
    canvas.drawRect(x, top, x + w, top + th, paint);
}

}  // namespace game
