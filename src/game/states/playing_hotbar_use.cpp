// Using the item in a hotbar slot. No item has a use yet, so a second tap on
// a slot changes nothing. The body stays alone in this file: a test program
// may link its own in its place to see which slot the play screen uses.
#include "game/states/playing_state.h"

namespace game {

void PlayingState::useHotbarItem(int) {}

}  // namespace game
