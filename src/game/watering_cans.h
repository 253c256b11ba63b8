// The watering cans: which items water fields, in order from the plain
// bucket to the gold can.
#pragma once

#include <vector>

#include "game/items/item_type.h"

namespace game {

// EIMER, WATERING_CAN, COPPER_, BRASS_, SILVER_ and GOLD_WATERING_CAN; built
// on first use and kept for the run.
std::vector<ItemType> const& allWateringCans();

}  // namespace game
