// The player's box on the ground: the test every step of a walk, a slide and
// a push makes before the player stands somewhere.
#pragma once

namespace game {

class Ground;

// Whether the player's box at world pixel (x, y) touches walkable tiles only,
// on ground of tiles `tileSize` pixels wide.
// The box spans 0.15 to 0.85 of a tile across and 0.15 of a tile down to the
// tile's last pixel row, so the figure may overlap a blocked tile above it.
// A rider passes rocks and bushes.
bool playerBoxFree(Ground& ground, int tileSize, float x, float y, bool riding);

}  // namespace game
