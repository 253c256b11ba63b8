#include "game/watering_cans.h"

#include <gtest/gtest.h>

#include "game/player.h"

namespace {

TEST(WateringCansTest, SixCansFromBucketToGoldBuiltOnce) {
    using game::ItemType;
    std::vector<ItemType> const& cans = game::allWateringCans();
    EXPECT_EQ(cans, (std::vector<ItemType>{ItemType::EIMER, ItemType::WATERING_CAN, ItemType::COPPER_WATERING_CAN,
                                           ItemType::BRASS_WATERING_CAN, ItemType::SILVER_WATERING_CAN,
                                           ItemType::GOLD_WATERING_CAN}));
    EXPECT_EQ(&game::allWateringCans(), &cans);
    // In list order each holds more when full.
    game::Player player(0, 0);
    for (std::size_t i = 1; i < cans.size(); ++i)
        EXPECT_GT(player.maxWaterLevel(cans[i]), player.maxWaterLevel(cans[i - 1])) << i;
}

}  // namespace
