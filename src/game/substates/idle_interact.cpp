// Using a placed object. No object reacts yet, so using one changes nothing.
// The bodies stay alone in this file: a test program may link its own
// interactions in their place to drive the play screen's hand-over.
#include "game/substates/idle_sub_state.h"

namespace game {

void IdleSubState::interact(ObjectType, int, int) {}

void IdleSubState::interactFishTrap(WorldObject&) {}

}  // namespace game
