// Creatures, night mobs and the player standing still where a test puts
// them, for the fight tests of the model and of the play screen alike.
#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include "game/player.h"
#include "game/world/creature.h"
#include "game/world/night_mob.h"
#include "game/world/world.h"

namespace testsupport {

// A night mob of the type at tile (x, y), on its pixel with no step under
// way; fx, fy shift it by fractions of a tile.
template <class M>
M& putStill(game::World& world, int x, int y, float fx = 0.0f, float fy = 0.0f) {
    M& c = world.nightMobs.add(std::make_unique<M>(x, y, world.surroundings()));
    float const t = static_cast<float>(world.tileSize);
    c.pixelX = c.fromX = c.toX = (static_cast<float>(x) + fx) * t;
    c.pixelY = c.fromY = c.toY = (static_cast<float>(y) + fy) * t;
    return c;
}

// A level-1 creature of the kind, placed the same way.
inline game::Creature& putStill(game::World& world, game::CreatureKind kind, int x, int y, float fx = 0.0f,
                                float fy = 0.0f) {
    game::Creature& c = world.wildlife.add(std::make_unique<game::Creature>(kind, x, y, world.surroundings(), 1));
    float const t = static_cast<float>(world.tileSize);
    c.pixelX = c.fromX = c.toX = (static_cast<float>(x) + fx) * t;
    c.pixelY = c.fromY = c.toY = (static_cast<float>(y) + fy) * t;
    return c;
}

// The player on world tile (x, y), fractions allowed, its tile the nearest.
inline void standAt(game::Player& player, float x, float y, int tileSize) {
    float const t = static_cast<float>(tileSize);
    player.pixelX = x * t;
    player.pixelY = y * t;
    player.tileX = static_cast<int>(std::lround(x));
    player.tileY = static_cast<int>(std::lround(y));
}

}  // namespace testsupport
