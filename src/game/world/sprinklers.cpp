// The daily watering of the farm plots by sprinklers and by rain.
#include <cstdlib>

#include "game/world/world.h"

namespace game {

void World::runSprinklers() {
    if (farmTiles.empty()) return;
    objects.forEachWorkingSprinkler([this](const WorldObject& s, int r) {
        // The diamond's tiles looked up one by one: a sprinkler covers at
        // most 61 tiles, usually far fewer than the farm has plots.
        for (int i = -r; i <= r; ++i) {
            for (int j = -r + std::abs(i); j <= r - std::abs(i); ++j) {
                auto it = farmTiles.find(tileKey(s.x() + i, s.y() + j));
                if (it == farmTiles.end() || !it->second.takesWater()) continue;
                it->second.water();
                if (it->second.state == FarmState::DRY) it->second.state = FarmState::GROWING;
            }
        }
    });
}

int World::waterAllFarmTiles() {
    int watered = 0;
    for (auto& [key, tile] : farmTiles) {
        if (!tile.takesWater()) continue;
        tile.water();
        ++watered;
    }
    if (watered > 0) refreshFarmTiles();
    return watered;
}

}  // namespace game
