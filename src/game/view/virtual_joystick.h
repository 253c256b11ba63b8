// The movement axis: direction keys and the controller stick folded into one
// vector of length at most 1 (x right, y down), read by the play screen.
#pragma once

namespace input {
class MotionEvent;
}

namespace game {

class VirtualJoystick {
public:
    void setKey(int key, bool down);
    void applyKeys();
    // The controller stick, every frame; (0, 0) hands the axis back to the keys.
    void setPadAxis(float x, float y);
    // The on-screen stick is parked by the HUD, so touches are never taken.
    bool onTouch(input::MotionEvent const& e);

    float axisX = 0.0f;
    float axisY = 0.0f;
    float stickX = 0.0f;
    float stickY = 0.0f;
    float stickRadius = 0.0f;
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;
    bool padActive = false;
    int capturedPointer = -1;
    float originX = 0.0f;
    float originY = 0.0f;

private:
    // The axis, shortened to length 1 when longer.
    void setAxis(float x, float y);
};

}  // namespace game
