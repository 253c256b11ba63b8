#include "game/world/roaming_animals.h"

#include "core/rng.h"
#include "game/world/world.h"

namespace game {

WildSheep::WildSheep(int tx, int ty, World& w)
    : TileStepper(tx, ty, w.tileSize),
      world(w),
      animTime(10.0f * core::rng().nextFloat()) {}

float WildSheep::ts() const { return static_cast<float>(world.tileSize); }

RoamingCow::RoamingCow(int tx, int ty, World& w)
    : TileStepper(tx, ty, w.tileSize),
      world(&w) {}

float RoamingCow::ts() const { return static_cast<float>(world->tileSize); }

RoamingSheep::RoamingSheep(int tx, int ty, World& w)
    : TileStepper(tx, ty, w.tileSize),
      world(&w) {}

float RoamingSheep::ts() const { return static_cast<float>(world->tileSize); }

Horse::Horse(int tx, int ty, HorseColor c, World& w)
    : TileStepper(tx, ty, w.tileSize),
      color(c),
      world(&w) {
    // The three random starts, in this order.
    stepTimer = 1.0f + 3.0f * core::rng().nextFloat();
    animTime = 10.0f * core::rng().nextFloat();
    facingRight = (core::rng().next() & 1u) != 0;
}

float Horse::ts() const { return static_cast<float>(world->tileSize); }

}  // namespace game
