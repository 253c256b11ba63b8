// One worked farm plot: its soil state, crop and day counters.
#pragma once

#include <string>

#include "game/items/item_type.h"
#include "game/world/calendar.h"

namespace game {

// The names are the save ids.
enum class FarmState : int { NONE, TILLED, PLANTED, GROWING, DRY, GROWN, WITHERED };

inline constexpr int kFarmStateCount = 7;

struct FarmTile {
    FarmState state = FarmState::NONE;
    ItemType crop = kNoItem;  // the harvest item
    int growDays = 3;         // total growing days, set at planting
    int daysLeft = 0;         // days until GROWN
    int waterDays = 0;        // days of water left in the soil

    // One day of the plot: growth on watered soil, drying and withering
    // without water; in Winter only the water drains.
    void advanceDay(Season season);
    // A crop stands that still needs water: PLANTED, GROWING or DRY.
    bool takesWater() const;
    // Water that lasts until the crop is grown, and at least three days. The
    // can and the sprinklers also wake a DRY plot; rain leaves that to its day.
    void water();
    // The crop of a GROWN plot, which becomes TILLED with no crop; kNoItem otherwise.
    ItemType harvest();
};

}  // namespace game
