// The progression entries of a save slot, from "achievements" to
// "building_pending_jobs", and the older entries a load still reads.
#pragma once

#include "game/save_format.h"

namespace platform {
class Prefs;
}

namespace game {

void writeProgressionEntries(SlotWriter& slot, GameModel const& game);
// Runs after the world's objects are loaded: recipes are also unlocked by
// the buildings standing in the world, and the station jobs go to the
// stations the records name. The recipe names of the slot's number in
// olderSaves (the plain forerunner of the saves store) are unlocked too.
void readProgressionEntries(SlotReader const& slot, GameModel& game, platform::Prefs const& olderSaves);

}  // namespace game
