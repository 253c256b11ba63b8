// What a save slot holds: its entries in four groups (header, player, world,
// progression), written and read in that order. Each group lives in its own
// file (save_header, save_player, save_world, save_progression) and writes
// and reads its entries in its own order; a new entry goes into its group,
// so the order of the groups never changes.
#pragma once

#include <ctime>
#include <string>

#include "game/save_slot.h"

namespace game {

class GameModel;

// What a save writes besides the game itself.
struct SaveStamp {
    std::time_t now = 0;    // the moment of the save, seconds since the epoch
    float dayTimer = 0.0f;  // seconds into the day
    std::string name;       // "" asks for the default name of the header
    // The length of the day dayTimer ran under, so that a load under another
    // day length finds the same time of day; 0 writes no record of it.
    float dayLength = 0.0f;
};

// Every group, in order. The load has already read the map size and the
// time stamp, reset the recipe unlocks and built the world at its size.
void writeSlotEntries(SlotWriter& slot, GameModel const& game, SaveStamp const& stamp);
void readSlotEntries(SlotReader const& slot, GameModel& game, float* dayTimerOut);

// The groups. A load hands dayTimerOut to every group; only the header
// stores the time of day there, as the same time of day in the day length
// the game now uses when the slot records the one its clock ran under.
void writeHeaderGroup(SlotWriter& slot, GameModel const& game, SaveStamp const& stamp);
void readHeaderGroup(SlotReader const& slot, GameModel& game, float* dayTimerOut);
void writePlayerGroup(SlotWriter& slot, GameModel const& game, SaveStamp const& stamp);
void readPlayerGroup(SlotReader const& slot, GameModel& game, float* dayTimerOut);
void writeWorldGroup(SlotWriter& slot, GameModel const& game, SaveStamp const& stamp);
void readWorldGroup(SlotReader const& slot, GameModel& game, float* dayTimerOut);
void writeProgressionGroup(SlotWriter& slot, GameModel const& game, SaveStamp const& stamp);
void readProgressionGroup(SlotReader const& slot, GameModel& game, float* dayTimerOut);

}  // namespace game
