#include "game/world/night_mob.h"

#include "game/world/world.h"

namespace game {

Skeleton::Skeleton(int tx, int ty, World& w)
    : TileStepper(tx, ty, w.tileSize),
      world(w) {}

float Skeleton::ts() const { return static_cast<float>(world.tileSize); }

Zombie::Zombie(int tx, int ty, World& w)
    : TileStepper(tx, ty, w.tileSize),
      world(w) {}

float Zombie::ts() const { return static_cast<float>(world.tileSize); }

}  // namespace game
