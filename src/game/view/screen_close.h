// The way every panel screen is left by key: Escape on the desktop, Back on
// a controller, both with the closing sound.
#pragma once

namespace game {

class GameView;

constexpr char const* kCloseSound = "ui_close";

// When the key is Escape or Back: plays the sound (none when it is null),
// pops the top screen and returns true. Any other key: false, nothing done.
bool closeOnBackKey(GameView& view, int key, char const* sound = kCloseSound);

}  // namespace game
