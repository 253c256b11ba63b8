#include "game/world/guard_dog.h"

#include <cmath>

#include "game/world/world.h"

namespace game {

GuardDog::GuardDog(int hx, int hy, World& w)
    : pixelX(static_cast<float>(hx * w.tileSize)),
      pixelY(static_cast<float>(hy * w.tileSize)),
      tileX(hx),
      tileY(hy),
      homeX(hx),
      homeY(hy),
      world(w),
      fromX(pixelX),
      fromY(pixelY),
      toX(pixelX),
      toY(pixelY) {}

float GuardDog::ts() const { return static_cast<float>(world.tileSize); }

bool GuardDog::isNear(float x, float y, float r) const {
    return std::hypot(x - pixelX, y - pixelY) / ts() <= r;
}

}  // namespace game
