// Puts every tile of a world in the safe zone the way a player would: one
// grass tile of each 5 x 5 block tilled, and a field keeps 4 tiles around
// it safe. The other tiles stay as they were, so a spawn search's tries
// there pass the ground and walk tests and fail only at the safe zone.
#pragma once

#include "game/world/world.h"

inline void makeEverythingSafe(game::World& world) {
    for (int by = 0; by < world.height; by += 5) {
        for (int bx = 0; bx < world.width; bx += 5) {
            bool tilled = false;
            for (int y = by; y < by + 5 && !tilled; ++y)
                for (int x = bx; x < bx + 5 && !tilled; ++x)
                    if (world.ground.tileAt(x, y) == game::TileType::Grass && !world.objects.objectAt(x, y)) {
                        world.ground.setTile(x, y, game::TileType::Tilled);
                        tilled = true;
                    }
        }
    }
}
