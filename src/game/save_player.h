// The player's entries of a save slot, from "px_tile_x" to "shop_spent".
#pragma once

#include "game/save_format.h"

namespace game {

class Player;
class World;

// The guard dog's home lives in the world; everything else is the player's.
void writePlayerEntries(SlotWriter& slot, Player const& player, World const& world);
// Every list the slot names is emptied before its entry is read, so a
// missing entry leaves it empty; only the skills a record names change. A
// position or tile outside the world, and any number outside what the game
// keeps, reads as the entry's default. The stats are not recomputed here.
void readPlayerEntries(SlotReader const& slot, Player& player, World& world);
// The end of a load, once every entry is read: the stats of the loaded gear,
// the health capped by them and never 0 (no load ends the game), and the
// held hotbar slot within the hotbar.
void settleLoadedPlayer(Player& player);

}  // namespace game
