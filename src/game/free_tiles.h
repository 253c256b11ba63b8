// Tiles free to stand or build on, and stepping the player onto one: the
// rules that set something down where the player stands share these.
#pragma once

#include <initializer_list>

namespace game {

class Player;
class World;

// Walkable (open gates pass) and covered by no object; false outside the map.
bool tileFree(World& world, int x, int y);

// One step from the player's tile, in tiles.
struct TileStep {
    int dx;
    int dy;
};

// Moves the player to the first free tile of the steps from their tile, in
// the order given, pixel position included; with none free the player stays.
void stepPlayerToFreeTile(World& world, Player& player, std::initializer_list<TileStep> steps);

}  // namespace game
