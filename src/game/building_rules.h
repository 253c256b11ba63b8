// The rules of the placement mode, through which buildings, stations,
// machines, lights and fish traps reach the map or move on it: the tiles a
// kind takes, where it may stand, and the placement itself with the well
// and teleporter limits, payment and the player stepping out of the walls.
#pragma once

#include <map>
#include <string>

#include "game/items/item_type.h"
#include "game/kinds/object_type.h"
#include "game/rule_outcome.h"

namespace game {

class GameModel;
class Player;
class World;
class WorldObject;

// The tiles a kind takes when it is placed with its anchor (x, y) at the top
// left: columns x .. x+w-1, rows y .. y+h-1.
struct PlacementFootprint {
    int w = 1;
    int h = 1;
};
PlacementFootprint placementFootprint(ObjectType type);

// The four buildings whose pen lies in the strip below them; fish traps,
// which stand in water; the fence pieces, which turn.
bool hasEnclosure(ObjectType type);
bool placedInWater(ObjectType type);
bool turnsWithRotation(ObjectType type);
// The turns a kind offers: 4 for a fence corner, 2 for a fence or gate, 1 else.
int rotationCount(ObjectType type);
// The connection (WorldObject::fenceDir) a fence piece stands with at that
// turn: the turn-th piece of its kind in the fence panel's table, so a
// corner shows the shape its glyph names (┘, └, ┌, ┐ in turn order); 0 for
// other kinds.
int rotationConnection(ObjectType type, int rotation);

// The flood fill from the player's tile stops once it has reached this many
// tiles, the player's own counted: room enough not to be shut in.
inline constexpr int kFreeTilesNeeded = 20;

struct PlacementCheck {
    bool ok = false;
    std::string message;  // the refusal; empty when ok
};

// The placement rules for the kind anchored at (x, y), the first that fails
// giving its text: water and shore for fish traps; otherwise walkable,
// unoccupied tiles, the free pen strip below an enclosure, and room left
// around the player at (playerX, playerY). `relocate` (may be null) is the
// object being moved: its own tiles count as free of objects, but it still
// blocks walking where it stands.
PlacementCheck checkCanPlace(World& world, ObjectType type, WorldObject const* relocate, int x, int y, int playerX,
                             int playerY);

// Every entry of the cost is held in full; an empty cost always is.
bool canPay(Player const& player, std::map<ItemType, int> const& cost);

// What the placement mode does after a placement was asked for.
enum class PlacementEnd {
    StaysOpen,  // refused; nothing changed
    NextPiece,  // placed; a fence piece that can be paid again waits for the next tile
    Done,       // placed; the mode closes
    Refused,    // nothing placed; the mode closes as on cancelling, an item taken from stock goes back
};

struct PlacementResult {
    RuleOutcome outcome;  // the sound
    PlacementEnd end = PlacementEnd::StaysOpen;
};

// What the placement mode places: a new object of `type` (its fence pieces
// turned by `rotation`), or `relocate` moved, paying `cost` each time.
struct BuildOrder {
    ObjectType type = kNoObjectType;
    std::map<ItemType, int> const* cost = nullptr;  // null for none
    WorldObject* relocate = nullptr;
    int rotation = 0;
};

// Places the order at (x, y) without checking the tiles (checkCanPlace does):
// a sprinkler needs a well within reach and a teleporter is refused while
// the world holds two; then the cost is paid, the object built or moved
// (a moved building is finished), the banner shown and the player stepped
// out of the new footprint. A closing placement moves the hotbar selection
// off the slot in hand.
PlacementResult placeBuilding(GameModel& game, BuildOrder const& order, int x, int y);

// The placement mode closed without placing a new object taken from stock:
// its building item goes back into the backpack (a kind without one gives
// nothing back).
void returnUnplacedItem(GameModel& game, ObjectType type);

// A player standing in the w x h tiles from (x, y) steps onto the first
// walkable tile without an object of the eight around, the four sides first
// (N, S, W, E, NW, NE, SW, SE); with none such the player stays.
void stepOutOf(World& world, Player& player, int x, int y, int w, int h);

}  // namespace game
