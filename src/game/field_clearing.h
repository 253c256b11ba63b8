// Undoing work on a field from its tile screen: the plant pulled out, leaving
// tilled soil, or the field given back to grass. Either way the crop is lost
// and nothing comes back to the player.
#pragma once

namespace game {

class World;

// The plot of (x, y) becomes an empty tilled plot (no crop, no days left; its
// growing days and its water stay) on Tilled ground. A tile without a plot
// is left alone: false.
bool removePlant(World& world, int x, int y);

// The ground of (x, y) becomes Grass and its plot, if any, is erased.
void untill(World& world, int x, int y);

}  // namespace game
