// Where a teleport sets the player down: a walkable tile with no object on it
// and no water, the wanted one or else one beside the place it leads to.
#pragma once

namespace game {

class Ground;
class ObjectStore;

// The neighbours tried, in order: below, above, right, left, then the
// corners below right, below left, above right, above left.
inline constexpr int kLandingOffsets[8][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

// Walkable (gates open, on foot), inside the map, no object, not water.
bool landingFree(Ground& ground, ObjectStore const& objects, int x, int y);
// (wantX, wantY) when it is free, else the first free of the eight tiles
// round (anchorX, anchorY) in kLandingOffsets order; false when none is.
bool findLanding(Ground& ground, ObjectStore const& objects, int anchorX, int anchorY, int wantX, int wantY, int* x,
                 int* y);

}  // namespace game
