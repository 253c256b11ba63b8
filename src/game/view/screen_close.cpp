// Leaving a screen by key.
#include "game/view/screen_close.h"

#include "core/key_codes.h"
#include "game/view/game_view.h"

namespace game {

bool closeOnBackKey(GameView& view, int key, char const* sound) {
    if (key != input::kKeyEscape && key != input::kKeyBack) return false;
    if (sound) view.soundManager.play(sound);
    view.states.pop();
    return true;
}

}  // namespace game
