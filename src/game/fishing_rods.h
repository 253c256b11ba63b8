// The items that fish, best first.
#pragma once

#include <vector>

#include "game/items/item_type.h"

namespace game {

// GOLD_ROD, SILVER_ROD, COPPER_ROD, BRASS_ROD, FISHING_ROD. The brass rod
// casts as slowly and catches as plainly as the first rod, so only its
// longer life puts it above that one.
std::vector<ItemType> const& fishingRods();
bool isFishingRod(ItemType item);

}  // namespace game
