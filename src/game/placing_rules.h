// The rules of an item in hand pressed on the world: laying dock planks,
// setting out fish traps, traps, the guard dog and buildings, building the
// house, walls, fences and tesla coils, catching wild horses, letting
// animals out and packing them up.
#pragma once

#include "game/items/item_type.h"
#include "game/kinds/types.h"
#include "game/rule_outcome.h"

namespace game {

class GameModel;
class WorldObject;

// The animals the player carries and lets out: the four chickens, the cow
// and the white sheep.
inline bool isAnimalItem(ItemType item) {
    switch (item) {
    case ItemType::CHICKEN_WHITE:
    case ItemType::CHICKEN_RED:
    case ItemType::CHICKEN_BLACK:
    case ItemType::CHICKEN_GOLDEN:
    case ItemType::COW:
    case ItemType::SHEEP_WHITE:
        return true;
    default:
        return false;
    }
}

// One press on tile t, seen from the player's tile p.
struct TilePress {
    float sx = 0.0f, sy = 0.0f;  // the screen point pressed
    int tx = 0, ty = 0;
    int px = 0, py = 0;
    TileType ground = TileType::OutOfBounds;
    WorldObject* object = nullptr;  // the object covering t
    ItemType hand = kNoItem;
    // What the press acts on: t and its object; on an empty tile, the
    // nearest object below whose picture covers the point, else a blocking
    // object just above.
    int targetX = 0, targetY = 0;
    WorldObject* target = nullptr;
    bool nextToTarget = false;

    static long long distance(int a, int b) {
        long long const d = static_cast<long long>(a) - static_cast<long long>(b);
        return d < 0 ? -d : d;
    }
    // The own tile counts as within every reach but never as next to.
    bool within(int n) const { return distance(tx, px) <= n && distance(ty, py) <= n; }
    bool nextTo() const { return within(1) && !(tx == px && ty == py); }
    bool ownTile() const { return tx == px && ty == py; }
};

// A dock plank in hand pressed on water: it grows the dock from the shore
// or a plank beside it, within two tiles, else a walk there. Takes the press.
RuleOutcome layDockPlank(GameModel& game, TilePress const& press);
// A fish trap item in hand: taken from the backpack for the placement mode,
// which checks water and shore itself; where the press landed does not
// matter. With none left the slot is cleared. Takes the press.
RuleOutcome setOutFishTrap(GameModel& game, TilePress const& press);
// The other item rules in their order: rabbit trap, guard dog, bear trap, a
// wild horse beside the tile, a building item, the house, animals, tesla
// coils, walls (wallVariant picks the piece row, clamped) and fences
// (fenceVariant likewise). handled says whether one of them took the press.
RuleOutcome placeOrCatch(GameModel& game, TilePress const& press, int wallVariant, int fenceVariant);

// Items a press on the world places: animals, building items, traps, fences,
// walls, the house, dock planks and tesla coils.
bool isPlaceable(ItemType item);

// What is left of a press whose item in hand placed nothing.
enum class NothingPlaced {
    NotPlaceable,  // the item places nothing: the press goes on with it in hand
    Swallowed,     // the press is used up
    HandCleared,   // the item left its slot: the press goes on with an empty hand
};
// A placeable item still held swallows the press, and so do traps, fences,
// walls, the house, dock planks and tesla coils when none is left; an animal
// or building item of which none is left leaves the hotbar slot in hand.
NothingPlaced afterNothingPlaced(GameModel& game, ItemType hand);

}  // namespace game
