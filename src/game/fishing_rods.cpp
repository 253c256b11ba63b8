#include "game/fishing_rods.h"

#include <algorithm>

namespace game {

std::vector<ItemType> const& fishingRods() {
    static std::vector<ItemType> const rods = {
        ItemType::GOLD_ROD, ItemType::SILVER_ROD, ItemType::COPPER_ROD, ItemType::BRASS_ROD, ItemType::FISHING_ROD,
    };
    return rods;
}

bool isFishingRod(ItemType item) {
    std::vector<ItemType> const& rods = fishingRods();
    return std::find(rods.begin(), rods.end(), item) != rods.end();
}

}  // namespace game
