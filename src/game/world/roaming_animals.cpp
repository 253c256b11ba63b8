#include "game/world/roaming_animals.h"

#include "core/rng.h"
#include "game/world/world.h"

namespace game {

namespace {

float tilePixel(int t, const World& w) { return static_cast<float>(t * w.tileSize); }

}  // namespace

WildSheep::WildSheep(int tx, int ty, World& w)
    : pixelX(tilePixel(tx, w)),
      pixelY(tilePixel(ty, w)),
      tileX(tx),
      tileY(ty),
      world(w),
      fromX(pixelX),
      fromY(pixelY),
      toX(pixelX),
      toY(pixelY),
      animTime(10.0f * core::rng().nextFloat()) {}

float WildSheep::ts() const { return static_cast<float>(world.tileSize); }

RoamingCow::RoamingCow(int tx, int ty, World& w)
    : pixelX(tilePixel(tx, w)),
      pixelY(tilePixel(ty, w)),
      tileX(tx),
      tileY(ty),
      world(&w),
      fromX(pixelX),
      fromY(pixelY),
      toX(pixelX),
      toY(pixelY) {}

float RoamingCow::ts() const { return static_cast<float>(world->tileSize); }

RoamingSheep::RoamingSheep(int tx, int ty, World& w)
    : pixelX(tilePixel(tx, w)),
      pixelY(tilePixel(ty, w)),
      tileX(tx),
      tileY(ty),
      world(&w),
      fromX(pixelX),
      fromY(pixelY),
      toX(pixelX),
      toY(pixelY) {}

float RoamingSheep::ts() const { return static_cast<float>(world->tileSize); }

Horse::Horse(int tx, int ty, HorseColor c, World& w)
    : pixelX(tilePixel(tx, w)),
      pixelY(tilePixel(ty, w)),
      tileX(tx),
      tileY(ty),
      color(c),
      world(&w),
      fromX(pixelX),
      fromY(pixelY),
      toX(pixelX),
      toY(pixelY) {
    // The three random starts, in this order.
    stepTimer = 1.0f + 3.0f * core::rng().nextFloat();
    animTime = 10.0f * core::rng().nextFloat();
    facingRight = (core::rng().next() & 1u) != 0;
}

float Horse::ts() const { return static_cast<float>(world->tileSize); }

}  // namespace game
