// A rabbit set down where a test wants it, for the rabbits' own tests and
// those of their population.
#pragma once

#include "game/world/critters.h"
#include "game/world/world.h"

namespace testsupport {

// A rabbit standing on world tile (x, y) of the world's list, ready to
// decide in this frame.
inline game::Rabbit& rabbitAt(game::World& world, int x, int y) {
    world.critters.rabbits.emplace_back(static_cast<float>(x * world.tileSize), static_cast<float>(y * world.tileSize),
                                        world.surroundings());
    game::Rabbit& r = world.critters.rabbits.back();
    r.decisionTimer = 0.0f;
    return r;
}

}  // namespace testsupport
