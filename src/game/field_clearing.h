// Undoing work on a field from its tile screen: the plant pulled out, leaving
// tilled soil, or the field given back to grass. Either way the crop is lost
// and nothing comes back to the player. Taking away what stands on a tile:
// a fruit tree, which is lost, or a sprinkler, which goes back into the
// backpack.
#pragma once

#include "game/rule_outcome.h"

namespace game {

class GameModel;
class World;
class WorldObject;

// The plot of (x, y) becomes an empty tilled plot (no crop, no days left; its
// growing days and its water stay) on Tilled ground. A tile without a plot
// is left alone: false.
bool removePlant(World& world, int x, int y);

// The ground of (x, y) becomes Grass and its plot, if any, is erased.
void untill(World& world, int x, int y);

// Takes the tree out of the world with the plots of its 2 x 3 area, whose
// tiles inside the map turn to Grass; nothing is given back. A banner and
// "complete".
RuleOutcome removeFruitTree(GameModel& game, WorldObject& tree);

// Takes the sprinkler out of the world and gives its item back; the ground
// under it stays as it is. A banner and "complete".
RuleOutcome dismantleSprinkler(GameModel& game, WorldObject& sprinkler);

}  // namespace game
