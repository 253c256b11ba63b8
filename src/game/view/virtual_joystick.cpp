/*
 * Folds the held direction keys and the controller stick into one axis: an off-centre stick
 * overrides the keys, whose flags keep tracking presses for when it recentres.
 */
#include "game/view/virtual_joystick.h"

#include <cmath>

#include "core/key_codes.h"

namespace game {

void VirtualJoystick::setKey(int key, bool isDown) {
    switch (key) {
        case input::kKeyDpadUp: case input::kKeyW: up = isDown; break;
        case input::kKeyDpadDown: case input::kKeyS: down = isDown; break;
        case input::kKeyDpadLeft: case input::kKeyA: left = isDown; break;
        case input::kKeyDpadRight: case input::kKeyD: right = isDown; break;
        default: return;
    }
    if (capturedPointer < 0 && !padActive) applyKeys();
}

void VirtualJoystick::applyKeys() {
    setAxis((right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f), (down ? 1.0f : 0.0f) - (up ? 1.0f : 0.0f));
}

void VirtualJoystick::setAxis(float x, float y) {
    float const len = std::sqrt(x * x + y * y);
    // Up and right together give (1, -1), length 1.41, cut to about (0.71, -0.71); shorter
    // vectors, zero included, skip the division.
    if (len > 1.0f) {
        x /= len;
        y /= len;
    }
    axisX = x;
    axisY = y;
}

void VirtualJoystick::setPadAxis(float x, float y) {
    if (x == 0.0f && y == 0.0f) {
        // Only the first centred call after a tilt reapplies the keys; later ones leave the axis
        // alone.
        if (padActive) {
            padActive = false;
            applyKeys();
        }
        return;
    }
    setAxis(x, y);
    padActive = true;
}

bool VirtualJoystick::onTouch(input::MotionEvent const&) { return false; }

}  // namespace game
