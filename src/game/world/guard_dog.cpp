#include "game/world/guard_dog.h"

#include <cmath>

#include "game/world/world.h"

namespace game {

GuardDog::GuardDog(int hx, int hy, World& w)
    : TileStepper(hx, hy, w.tileSize),
      homeX(hx),
      homeY(hy),
      world(w) {}

float GuardDog::ts() const { return static_cast<float>(world.tileSize); }

bool GuardDog::isNear(float x, float y, float r) const {
    return std::hypot(x - pixelX, y - pixelY) / ts() <= r;
}

}  // namespace game
