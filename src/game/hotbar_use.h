// Using the item in a hotbar slot by a second tap on it: riding a horse,
// drinking a potion or a coffee, opening a treasure chest, eating. Tools,
// seeds and materials are used by tapping the world with them in hand.
#pragma once

#include "game/rule_outcome.h"

namespace game {

class GameModel;

// Uses the item in slot 0..7 of the shown hotbar row. A horse mounts (the
// colour's speed or the best carried horse of that colour; sound
// "item_place") or, while riding, gets off; a potion gives its buff for 180 s
// unless that buff runs; a coffee 120 s of speed unless one still works; a
// treasure chest asks for its screen with the slot as index; food heals up to
// 100 + life. Each spends one piece; the slot empties with the last piece,
// and a slot whose item is no longer held is emptied without effect (a rider
// still gets off). Anything else does nothing.
RuleOutcome useHotbarItem(GameModel& game, int slot);

}  // namespace game
