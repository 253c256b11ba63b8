// Crafting queues: per crafting station, the jobs running side by side and
// the jobs waiting for a free slot. The game view owns one for crafting by
// hand; every crafting-station object owns one for its own station.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "game/items/crafting_recipe.h"

namespace game {

struct CraftJob {
    const CraftingRecipe* recipe = nullptr;  // owned by the recipe registry; null never finishes
    CraftingStation station = CraftingStation::HAND;
    float elapsed = 0.0f;  // seconds the job has run
};

class CraftManager {
public:
    struct CraftResult {
        std::string message;  // finished or failed text for the banner and the log
        bool failed = false;  // the material is lost
        std::string levelUp;  // skill level-up text, empty when no level was gained
    };

    // Only stations with a non-empty queue have an entry.
    std::map<CraftingStation, std::deque<CraftJob>> active;
    std::map<CraftingStation, std::deque<CraftJob>> pending;
};

}  // namespace game
