// The ceiling of the player's health: 100 plus the life of the gear worn,
// saturated, since a save may hold any life.
#pragma once

#include "core/saturate.h"
#include "game/player.h"

namespace game {

inline int maxHealth(Player const& player) { return core::addSaturated(100, player.life); }

}  // namespace game
