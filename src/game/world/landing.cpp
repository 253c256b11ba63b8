/*
 * Picks an arrival tile by putting the wanted tile, then the anchor's neighbours, through one
 * shared test.
 */
#include "game/world/landing.h"

#include "game/world/ground.h"
#include "game/world/object_store.h"

namespace game {

bool landingFree(Ground& ground, ObjectStore const& objects, int x, int y) {
    // Water needs its own test because a frozen lake counts as walkable.
    return ground.isWalkable(x, y, false, false) && !objects.objectAt(x, y) && ground.tileAt(x, y) != TileType::Water;
}

bool findLanding(Ground& ground, ObjectStore const& objects, int anchorX, int anchorY, int wantX, int wantY, int* x,
                 int* y) {
    if (landingFree(ground, objects, wantX, wantY)) {
        *x = wantX;
        *y = wantY;
        return true;
    }
    for (auto const& offset : kLandingOffsets) {
        int const tx = anchorX + offset[0];
        int const ty = anchorY + offset[1];
        if (!landingFree(ground, objects, tx, ty)) continue;
        *x = tx;
        *y = ty;
        return true;
    }
    // The anchor itself is not tried, and *x and *y keep their old values here.
    return false;
}

}  // namespace game
