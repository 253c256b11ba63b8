#include "game/world/night_mob.h"

#include "game/world/world.h"

namespace game {

Skeleton::Skeleton(int tx, int ty, World& w)
    : pixelX(static_cast<float>(tx * w.tileSize)),
      pixelY(static_cast<float>(ty * w.tileSize)),
      tileX(tx),
      tileY(ty),
      world(w),
      fromX(pixelX),
      fromY(pixelY),
      toX(pixelX),
      toY(pixelY) {}

float Skeleton::ts() const { return static_cast<float>(world.tileSize); }

Zombie::Zombie(int tx, int ty, World& w)
    : pixelX(static_cast<float>(tx * w.tileSize)),
      pixelY(static_cast<float>(ty * w.tileSize)),
      tileX(tx),
      tileY(ty),
      world(w),
      fromX(pixelX),
      fromY(pixelY),
      toX(pixelX),
      toY(pixelY) {}

float Zombie::ts() const { return static_cast<float>(world.tileSize); }

}  // namespace game
