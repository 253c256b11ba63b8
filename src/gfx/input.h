// One input language for every screen: Android key codes and touch events.
// The desktop keyboard, the mouse (mapped in the frame loop) and game
// controllers are all translated into it here.
#pragma once

#include <vector>

#include <SDL.h>

#include "core/key_codes.h"

namespace input {

// What a touch event reports; the numbers are Android's.
constexpr int kActionDown = 0;
constexpr int kActionUp = 1;
constexpr int kActionMove = 2;
constexpr int kActionCancel = 3;
constexpr int kActionPointerDown = 5;  // a further finger touches
constexpr int kActionPointerUp = 6;    // a further finger lifts

class MotionEvent {
public:
    struct P {
        int id;
        float x;
        float y;
    };
    int action = 0;  // one of the kAction values below
    std::vector<P> pointers;

    MotionEvent() = default;
    MotionEvent(int action, float x, float y) : action(action), pointers{{0, x, y}} {}

    float x() const { return pointers.empty() ? 0.0f : pointers[0].x; }
    float y() const { return pointers.empty() ? 0.0f : pointers[0].y; }
    bool valid(int i) const { return i >= 0 && i < static_cast<int>(pointers.size()); }
    float getX(int i) const { return valid(i) ? pointers[static_cast<size_t>(i)].x : 0.0f; }
    float getY(int i) const { return valid(i) ? pointers[static_cast<size_t>(i)].y : 0.0f; }
    int getPointerId(int i) const { return valid(i) ? pointers[static_cast<size_t>(i)].id : -1; }
    int findPointerIndex(int id) const;
};

// The controller state of one frame; starts empty every frame.
struct Pad {
    bool connected = false;
    float axisX = 0.0f;
    float axisY = 0.0f;
    std::vector<int> pressed;
    std::vector<int> released;
};

// Movement keys by physical position, so they sit in the same place on
// every layout; 0 for every other scancode.
int keycodeFromScancode(SDL_Scancode scancode);
// Position-matched keys first, then the keys matched by their symbol.
int keycodeFromKeysym(SDL_Keysym const& keysym);
// The key code of a controller button, 0 for buttons without one.
int keycodeFromPadButton(int button);
// Dead zone 0.22 with the live range rescaled to start at 0 right outside it.
float applyDeadZone(float v);

void padInit();
bool padHandleEvent(SDL_Event const& event, Pad& pad);
void padPoll(Pad& pad);
void padShutdown();

}  // namespace input
