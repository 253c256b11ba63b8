// Using a placed object: what a press on a trap, a well, a loot bag, a fruit
// tree, a wall gate, a fish trap and every other kind does to the model, and
// which screen or activity it asks for.
#pragma once

#include "game/rule_outcome.h"

namespace core {
class Rng;
}

namespace game {

class GameModel;
class WorldObject;
enum class ItemType : int;
enum class ObjectType : int;

// A use's outcome. At most one of a screen, gathering and a selected
// object is asked for; each comes with finished.
struct UseOutcome : RuleOutcome {
    // Start gathering at the used tile.
    bool gather = false;
    // The object picked for the build buttons (fences, walls, coils).
    WorldObject* selected = nullptr;
};

// Uses the object of that kind standing on tile (x, y), the player turned
// toward it first. The kind decides, not what stands there: the merchants,
// the robot, the board, the game machines, the trophy and the mine open
// their screens on any tile; the other kinds need an object on the tile.
// A broken building asks only for its repair. Draws come from rng.
UseOutcome useObject(GameModel& game, core::Rng& rng, ObjectType kind, int x, int y);

// Fills the can to the brim, at a well or the water, and says so.
void fillWateringCan(GameModel& game, ItemType can);

// Picks a ripe fruit tree: 2 to 4 of its fruit (one draw of rng), 18
// FARMING experience and a banner, and the tree goes back to bearing with 5
// days to go; plays "complete". A tree that is not ripe gives nothing.
RuleOutcome harvestFruitTree(GameModel& game, core::Rng& rng, WorldObject& tree);

// Waters a fruit tree for the day with one charge of the first can, in the
// cans' own order, that stands in the hotbar and still holds water; says so
// either way. False when no such can was found.
bool waterFruitTree(GameModel& game, WorldObject& tree);

// Empties a fish trap into the backpack, the player turned toward it; the
// twentieth emptying breaks it. Other kinds and an empty trap give nothing.
RuleOutcome emptyFishTrap(GameModel& game, core::Rng& rng, WorldObject& trap);

}  // namespace game
