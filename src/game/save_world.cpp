// The world's entries of a save slot: mine cooldowns, docks, roaming animals,
// the placed objects and the farm plots.
#include "game/save_format.h"

namespace game {

// No world entry is written yet; a load keeps the world it finds.
void writeWorldGroup(SlotWriter&, GameModel const&, SaveStamp const&) {}
void readWorldGroup(SlotReader const&, GameModel&, float*) {}

}  // namespace game
