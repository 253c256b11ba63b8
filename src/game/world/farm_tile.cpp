/*
 * Steps one crop plot day by day: water turns into growth, and a lack of it into drying and then
 * withering.
 */
#include "game/world/farm_tile.h"

#include <algorithm>
#include <string>

namespace game {

void FarmTile::advanceDay(Season season) {
    if (season == Season::Winter) {
        if (waterDays > 0) --waterDays;
        return;
    }
    if (state != FarmState::PLANTED && state != FarmState::GROWING && state != FarmState::DRY) return;
    if (waterDays <= 0) {
        state = state == FarmState::DRY ? FarmState::WITHERED : FarmState::DRY;
        return;
    }
    --waterDays;
    --daysLeft;
    state = daysLeft <= 0 ? FarmState::GROWN : FarmState::GROWING;
}

bool FarmTile::takesWater() const {
    return state == FarmState::PLANTED || state == FarmState::GROWING || state == FarmState::DRY;
}

// A growing day takes one from both counters, so 5 days left need 5 of water; Winter days drain
// water without growth and can leave it short.
void FarmTile::water() { waterDays = std::max(3, daysLeft); }

ItemType FarmTile::harvest() {
    if (state != FarmState::GROWN) return kNoItem;
    ItemType got = crop;
    state = FarmState::TILLED;
    crop = kNoItem;
    return got;
}

}  // namespace game
