// The banner a hand-over shows when the backpack's count of an item can take
// no more: sales, chests, loot bags, treasure, quests, the mine and the
// coin games all say it the same way.
#pragma once

#include <cstdint>

#include "game/banner_colours.h"
#include "game/items/item_type.h"

namespace game {

class HUD;

// "inv.full" with the item's icon.
void showInventoryFull(HUD& hud, ItemType type, std::uint32_t colour = kInfoColour);

}  // namespace game
