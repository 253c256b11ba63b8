// The world's entries of a save slot: the player's mine cooldowns, the docks,
// the roaming chickens, cows and sheep, the placed objects and the farm plots.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "game/kinds/object_type.h"
#include "game/save_format.h"

namespace game {

class Player;
class World;

// Written in the order "mine_cooldowns", "docks", "roaming_chickens",
// "roaming_cows", "roaming_sheep", "objects", "farm_data".
void writeWorldEntries(SlotWriter& slot, World const& world, Player const& player);
// Read in the order "mine_cooldowns", "objects", "farm_data", "docks", then
// the roaming animals: the farm plots look at the fruit trees just loaded.
// Every list an entry names is replaced; a missing entry leaves it empty
// (the objects: only the village's). Records that cannot be used are skipped
// one by one, among them every object, plot, chicken, cow or sheep outside
// the world; numbers outside what the game keeps read as their fallback.
// Records beyond what play makes (see readObjectsEntry; roaming animals
// beyond kMaxRoamingHerd) are left out and counted on the slot reader.
void readWorldEntries(SlotReader const& slot, World& world, Player& player);

// The village's own kinds, which map generation places and a save never
// writes: the merchants, the quest robot, the machines, the trophy, the job
// board and the mine entrances.
bool isVillageKind(ObjectType type);

// The "objects" entry on its own: one record per object that is not of a
// village kind, in list order, joined by "|".
std::string objectsEntryText(World const& world);
// Replaces every object that is not of a village kind by the records of the
// text; the kept village objects stay first, in their order. What play never
// makes is left out: a blocking object on a tile that one read before blocks,
// animals beyond their building's places. Returns how many were left out.
std::size_t readObjectsEntry(std::string_view text, World& world);

}  // namespace game
