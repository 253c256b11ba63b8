#include "game/watering_cans.h"

namespace game {

std::vector<ItemType> const& allWateringCans() {
    static std::vector<ItemType> const cans = {
        ItemType::EIMER,
        ItemType::WATERING_CAN,
        ItemType::COPPER_WATERING_CAN,
        ItemType::BRASS_WATERING_CAN,
        ItemType::SILVER_WATERING_CAN,
        ItemType::GOLD_WATERING_CAN,
    };
    return cans;
}

}  // namespace game
