// The player's entries of a save slot: position, health, buffs, tools,
// inventory, hotbar, gear, carried animals, skills and merchant spending.
#include "game/save_format.h"

namespace game {

// No player entry is written yet; a load keeps the player it finds.
void writePlayerGroup(SlotWriter&, GameModel const&, SaveStamp const&) {}
void readPlayerGroup(SlotReader const&, GameModel&, float*) {}

}  // namespace game
