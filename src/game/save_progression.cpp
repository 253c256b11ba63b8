// The progression entries of a save slot: achievements, quests, the job
// board, the message log, recipe unlocks and the crafting queues.
#include "game/save_format.h"

namespace game {

// No progression entry is written yet; a load keeps the managers as they are.
void writeProgressionGroup(SlotWriter&, GameModel const&, SaveStamp const&) {}
void readProgressionGroup(SlotReader const&, GameModel&, float*) {}

}  // namespace game
