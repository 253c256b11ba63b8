// The animals the player set down on the open map: tame chickens, cows and
// sheep. They wander without taking notice of the player, are saved with
// the world, and change only when the player sets one down or packs it up
// again; each list keeps the order they were set down in and holds at most
// kMaxRoamingHerd animals.
#pragma once

#include <vector>

#include "game/world/critters.h"
#include "game/world/roaming_animals.h"

namespace game {

class RoamingHerd {
public:
    // Every roaming chicken (which takes no notice of the player), then the
    // cows, then the sheep.
    void updateRoamingAnimals(float dt);

    std::vector<Chicken> roamingChickens;  // tame ones set down by the player
    std::vector<RoamingCow> roamingCows;
    std::vector<RoamingSheep> roamingSheep;
};

}  // namespace game
