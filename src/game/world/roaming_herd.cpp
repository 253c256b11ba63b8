#include "game/world/roaming_herd.h"

namespace game {

namespace {

constexpr float kFarAway = 9999.0f;  // where tame animals are told the player is

}  // namespace

void RoamingHerd::updateRoamingAnimals(float dt) {
    for (Chicken& c : roamingChickens) c.update(dt, kFarAway, kFarAway);
    for (RoamingCow& c : roamingCows) c.update(dt);
    for (RoamingSheep& s : roamingSheep) s.update(dt);
}

}  // namespace game
