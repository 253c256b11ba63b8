/*
 * Turns held direction keys and an analogue stick into one axis pair no longer than 1. A deflected
 * stick wins over the keys, but key changes are still recorded, so held keys take over once the
 * stick returns to zero.
 */
#include "game/virtual_joystick.h"

#include <cmath>

namespace game {

void VirtualJoystick::setKey(int key, bool isDown) {
    switch (key) {
        case 19: case 51: up = isDown; break;
        case 20: case 47: down = isDown; break;
        case 21: case 29: left = isDown; break;
        case 22: case 32: right = isDown; break;
        default: return;
    }
    if (capturedPointer < 0 && !padActive) applyKeys();
}

void VirtualJoystick::applyKeys() {
    // Opposite keys cancel out. Two keys at right angles give length 1.41, so each axis is scaled
    // to about 0.71 and a diagonal is no faster than a straight.
    float x = (right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f);
    float y = (down ? 1.0f : 0.0f) - (up ? 1.0f : 0.0f);
    float len = std::sqrt(x * x + y * y);
    if (len > 1.0f) {
        x /= len;
        y /= len;
    }
    axisX = x;
    axisY = y;
}

void VirtualJoystick::setPadAxis(float x, float y) {
    if (x == 0.0f && y == 0.0f) {
        // Only the first zero after a deflection hands the axis back to the keys; further zeros
        // leave it untouched.
        if (padActive) {
            padActive = false;
            applyKeys();
        }
        return;
    }
    float len = std::sqrt(x * x + y * y);
    if (len > 1.0f) {
        x /= len;
        y /= len;
    }
    axisX = x;
    axisY = y;
    padActive = true;
}

bool VirtualJoystick::onTouch(input::MotionEvent const&) { return false; }

}  // namespace game
