/*
 * Checks a tile against ground and objects, and moves the player by the first listed step that
 * passes.
 */
#include "game/free_tiles.h"

#include "game/player.h"
#include "game/world/world.h"

namespace game {

bool tileFree(World& world, int x, int y) { return world.ground.isWalkable(x, y, false, false) && !world.objects.objectAt(x, y); }

void stepPlayerToFreeTile(World& world, Player& player, std::initializer_list<TileStep> steps) {
    for (TileStep const& s : steps) {
        int const x = player.tileX + s.dx;
        int const y = player.tileY + s.dy;
        if (!tileFree(world, x, y)) continue;
        player.tileX = x;
        player.tileY = y;
        // Pixels follow from tiles: tile 3 at size 48 gives 144, so both positions change
        // together.
        player.pixelX = static_cast<float>(x * world.tileSize);
        player.pixelY = static_cast<float>(y * world.tileSize);
        return;
    }
}

}  // namespace game
