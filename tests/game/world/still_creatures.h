// Creatures, night mobs and the player standing still where a test puts
// them, for the fight tests of the model and of the play screen alike.
#pragma once

#include <cmath>
#include <memory>
#include <type_traits>
#include <vector>

#include "game/player.h"
#include "game/world/creature.h"
#include "game/world/night_mob.h"
#include "game/world/world.h"

namespace testsupport {

// A creature or mob at tile (x, y) of the list's world, on its pixel with no
// step under way; fx, fy shift it by fractions of a tile.
template <class C>
C& putStill(game::World& world, std::vector<std::unique_ptr<C>>& list, int x, int y, float fx = 0.0f,
            float fy = 0.0f) {
    if constexpr (std::is_base_of_v<game::Creature, C>)
        list.push_back(std::make_unique<C>(x, y, world, 1));
    else
        list.push_back(std::make_unique<C>(x, y, world));
    C& c = *list.back();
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
