/*
 * Looks up the guard dog through the world's own place for it.
 */
#include "game/world/surroundings.h"

#include "game/world/guard_dog.h"

namespace game {

namespace {

constexpr float kDogScareTiles = 8.0f;

}  // namespace

bool Surroundings::guardDogScares(float px, float py) const {
    // The place may be null or hold no dog, so both are tested first.
    return dog_ && *dog_ && (*dog_)->isNear(px, py, kDogScareTiles);
}

void Surroundings::guardDogPosition(float& px, float& py) const {
    if (dog_ && *dog_) {
        px = (*dog_)->pixelX;
        py = (*dog_)->pixelY;
    } else {
        px = 0.0f;
        py = 0.0f;
    }
}

}  // namespace game
