#include "game/world/landing.h"

#include "game/world/world.h"

namespace game {

bool landingFree(World& world, int x, int y) {
    return world.ground.isWalkable(x, y, false, false) && !world.objects.objectAt(x, y) && world.ground.tileAt(x, y) != TileType::Water;
}

bool findLanding(World& world, int anchorX, int anchorY, int wantX, int wantY, int* x, int* y) {
    if (landingFree(world, wantX, wantY)) {
        *x = wantX;
        *y = wantY;
        return true;
    }
    for (auto const& offset : kLandingOffsets) {
        int const tx = anchorX + offset[0];
        int const ty = anchorY + offset[1];
        if (!landingFree(world, tx, ty)) continue;
        *x = tx;
        *y = ty;
        return true;
    }
    return false;
}

}  // namespace game
