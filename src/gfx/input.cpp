/*
 * Translates keyboard keys and game controllers into one set of key codes. Keys are looked up by
 * position first and by symbol second, and controller buttons map onto the same codes, so later
 * code need not know the device. Controllers arrive by two paths: events append button presses and
 * releases to the caller's Pad, while the sticks are sampled by polling. Both paths share the list
 * of open controllers, which start-up and device events fill and shutdown closes.
 */
#include "gfx/input.h"

#include <cmath>
#include <cstdio>

namespace input {

namespace {

// The open controllers, in opening order.
std::vector<SDL_GameController*> gControllers;

void openController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    if (SDL_GameController* c = SDL_GameControllerOpen(deviceIndex)) gControllers.push_back(c);
}

}  // namespace

// The id stays with a finger while its index is only its place in this event's list. The -1 for an
// unknown id can go straight into getX or getY, which then give 0.
int MotionEvent::findPointerIndex(int id) const {
    for (size_t i = 0; i < pointers.size(); ++i)
        if (pointers[i].id == id) return static_cast<int>(i);
    return -1;
}

int keycodeFromScancode(SDL_Scancode scancode) {
    switch (scancode) {
        case SDL_SCANCODE_UP: return kKeyDpadUp;
        case SDL_SCANCODE_DOWN: return kKeyDpadDown;
        case SDL_SCANCODE_LEFT: return kKeyDpadLeft;
        case SDL_SCANCODE_RIGHT: return kKeyDpadRight;
        // On a French layout the key at the W position prints z, but it still yields kKeyW here.
        case SDL_SCANCODE_A: return kKeyA;
        case SDL_SCANCODE_D: return kKeyD;
        case SDL_SCANCODE_S: return kKeyS;
        case SDL_SCANCODE_W: return kKeyW;
        default: return 0;
    }
}

int keycodeFromKeysym(SDL_Keysym const& keysym) {
    // A non-zero code ends the search, so a key in a movement position is never matched by its
    // symbol.
    if (int code = keycodeFromScancode(keysym.scancode)) return code;
    switch (keysym.sym) {
        case SDLK_e: return kKeyE;
        case SDLK_f: return kKeyF;
        case SDLK_i: return kKeyI;
        case SDLK_SPACE: return kKeySpace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return kKeyEnter;
        case SDLK_ESCAPE: return kKeyEscape;
        case SDLK_F2: return kKeyF2;
        case SDLK_F3: return kKeyF3;
        case SDLK_F5: return kKeyF5;
        case SDLK_F9: return kKeyF9;
        default: return 0;
    }
}

int keycodeFromPadButton(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return kKeyDpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return kKeyDpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return kKeyDpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return kKeyDpadRight;
        case SDL_CONTROLLER_BUTTON_X: return kKeyE;
        case SDL_CONTROLLER_BUTTON_Y: return kKeyF;
        case SDL_CONTROLLER_BUTTON_A: return kKeyEnter;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_START: return kKeyEscape;
        default: return 0;
    }
}

// Subtracting the dead zone before scaling avoids a jump at its edge: 0.22 gives 0, 0.61 gives
// 0.39 / 0.78 = 0.5, and 1 gives 1. The sign is put back at the end, so -0.61 gives -0.5.
float applyDeadZone(float v) {
    float a = std::fabs(v);
    if (a < 0.22f) return 0.0f;
    return std::copysign((a - 0.22f) / 0.78f, v);
}

// A failure is only reported: the controller list stays empty and padPoll then shows no controller
// connected.
void padInit() {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "[input] Gamepad-Teilsystem nicht verfuegbar: %s\n", SDL_GetError());
        return;
    }
    int n = SDL_NumJoysticks();
    for (int i = 0; i < n; ++i) openController(i);
}

// Returns true for the controller events handled here, even when a button has no key code and
// nothing is recorded. Presses and releases are appended, so the caller must start each frame with
// an empty Pad.
bool padHandleEvent(SDL_Event const& event, Pad& pad) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            openController(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            for (auto it = gControllers.begin(); it != gControllers.end(); ++it) {
                SDL_Joystick* joy = SDL_GameControllerGetJoystick(*it);
                // An added event names a device index, but a removed event names the instance id,
                // so the controller has to be found by asking each open one for its id.
                if (joy && SDL_JoystickInstanceID(joy) == event.cdevice.which) {
                    SDL_GameControllerClose(*it);
                    gControllers.erase(it);
                    break;
                }
            }
            return true;
        case SDL_CONTROLLERAXISMOTION:
            // Counted as handled without storing anything, because padPoll reads the stick
            // positions itself.
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
            if (int code = keycodeFromPadButton(event.cbutton.button)) pad.pressed.push_back(code);
            return true;
        case SDL_CONTROLLERBUTTONUP:
            if (int code = keycodeFromPadButton(event.cbutton.button)) pad.released.push_back(code);
            return true;
        default:
            return false;
    }
}

// Each axis takes the strongest deflection among all controllers, sign included: 0.3 on one and
// -0.8 on another gives -0.8. The button lists are left alone, so events may be handled before or
// after this call.
void padPoll(Pad& pad) {
    pad.axisX = 0.0f;
    pad.axisY = 0.0f;
    pad.connected = !gControllers.empty();
    for (SDL_GameController* c : gControllers) {
        float x = applyDeadZone(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX) / 32767.0f);
        float y = applyDeadZone(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY) / 32767.0f);
        if (std::fabs(x) > std::fabs(pad.axisX)) pad.axisX = x;
        if (std::fabs(y) > std::fabs(pad.axisY)) pad.axisY = y;
    }
}

void padShutdown() {
    for (SDL_GameController* c : gControllers) SDL_GameControllerClose(c);
    gControllers.clear();
}

}  // namespace input
