// Setting sprinklers and fruit tree saplings down on a tile from the tile's
// screen: which items stand for which kinds, whether the tile or the tree's
// 2 x 3 area takes one, and the placing itself.
#pragma once

#include "game/free_tiles.h"
#include "game/items/item_type.h"
#include "game/kinds/object_type.h"
#include "game/rule_outcome.h"

namespace game {

class GameModel;
class World;

// An item and the object kind it is set down as.
struct PlacedKind {
    ItemType item;
    ObjectType object;
};

// In the order the tile screen offers them.
inline constexpr PlacedKind kSprinklers[] = {
    {ItemType::SPRINKLER, ObjectType::SPRINKLER},
    {ItemType::COPPER_SPRINKLER, ObjectType::COPPER_SPRINKLER},
    {ItemType::SILVER_SPRINKLER, ObjectType::SILVER_SPRINKLER},
    {ItemType::BRASS_SPRINKLER, ObjectType::BRASS_SPRINKLER},
    {ItemType::GOLD_SPRINKLER, ObjectType::GOLD_SPRINKLER},
};
inline constexpr PlacedKind kSaplings[] = {
    {ItemType::SAPLING_APPLE, ObjectType::FRUIT_TREE_APPLE},
    {ItemType::SAPLING_PEAR, ObjectType::FRUIT_TREE_PEAR},
    {ItemType::SAPLING_CHERRY, ObjectType::FRUIT_TREE_CHERRY},
    {ItemType::SAPLING_PLUM, ObjectType::FRUIT_TREE_PLUM},
};

// The item a placed sprinkler of the kind goes back into; SPRINKLER for any
// kind the table does not name.
ItemType sprinklerItem(ObjectType kind);

// A tree anchored on (x, y) covers columns x and x + 1, rows y - 2 to y.
// Every one of those tiles is inside the map, walkable and free.
bool treeFits(World& world, int x, int y);

// Erases the farm plots of a tree's six tiles and turns those inside the map
// to Grass.
void clearTreeArea(World& world, int x, int y);

// Moves the player off the rectangle of tiles (inclusive) to the first free
// tile around them, below, above, left, right, then the corners; a player
// outside it, or with all eight blocked, stays.
void pushPlayerOutOf(GameModel& game, int left, int top, int right, int bottom);

// A sprinkler row's place action, with what the row saw when it was built:
// a well in reach, the tile free, and the tile plain grass (which skips the
// free test, since the grass list only shows for a tile no object covers).
struct SprinklerPlacement {
    PlacedKind kind;
    bool hasWell = false;
    bool free = false;
    bool onGrass = false;
};

// Sets the sprinkler down on (x, y) for one item: the plot goes, the ground
// turns to Grass, the player steps off; "item_place" and a banner. Without a
// well, or on an occupied tile that is not grass, it only says why and
// changes nothing; finished tells which happened.
RuleOutcome placeSprinkler(GameModel& game, int x, int y, SprinklerPlacement const& row);

// Plants the sapling anchored on (x, y) for one item, a tree at stage 0 over
// its cleared area, the player moved out of it; "item_place" and a banner.
// When the area did not fit it only says so; finished tells which happened.
RuleOutcome plantSapling(GameModel& game, int x, int y, PlacedKind kind, bool fits);

}  // namespace game
