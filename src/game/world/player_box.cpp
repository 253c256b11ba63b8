/*
 * Checks the tiles under the four corners of the player's box; that is enough because the box is
 * less than a tile each way.
 */
#include "game/world/player_box.h"

#include "game/world/ground.h"

namespace game {

bool playerBoxFree(Ground& ground, int tileSize, float x, float y, bool riding) {
    float const t = static_cast<float>(tileSize);
    int const c0 = static_cast<int>((x + 0.15f * t) / t);
    int const c1 = static_cast<int>((x + 0.85f * t) / t);
    int const r0 = static_cast<int>((y + 0.15f * t) / t);
    // With t = 32 and y = 64, 95 / 32 stays in row 2.
    int const r1 = static_cast<int>((y + t - 1.0f) / t);
    return ground.isWalkable(c0, r0, false, riding) && ground.isWalkable(c1, r0, false, riding) &&
           ground.isWalkable(c0, r1, false, riding) && ground.isWalkable(c1, r1, false, riding);
}

}  // namespace game
