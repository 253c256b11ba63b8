// The key codes every screen sees: Android's KeyEvent numbering, which the
// desktop keyboard and game controllers are mapped to. Plain numbers, so the
// model layer can name keys without the input layer.
#pragma once

namespace input {

// Android key codes that the desktop produces.
enum KeyCode : int {
    kKeyDpadUp = 19,
    kKeyDpadDown = 20,
    kKeyDpadLeft = 21,
    kKeyDpadRight = 22,
    kKeyA = 29,
    kKeyD = 32,
    kKeyE = 33,
    kKeyF = 34,
    kKeyI = 37,
    kKeyS = 47,
    kKeyW = 51,
    kKeySpace = 62,
    kKeyEnter = 66,
    kKeyBack = 4,
    kKeyEscape = 111,
    kKeyF2 = 132,
    kKeyF3 = 133,
    kKeyF5 = 135,
    kKeyF9 = 139,
};

}  // namespace input
