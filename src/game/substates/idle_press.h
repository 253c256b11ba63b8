// One press on the world as the idle activity's rules see it; shared by the
// routing and the item rules of the model.
#pragma once

#include "game/placing_rules.h"
#include "game/substates/idle_sub_state.h"

namespace game {

struct IdleSubState::Press : TilePress {};

}  // namespace game
