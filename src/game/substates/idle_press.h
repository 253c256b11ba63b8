// One press on the world as the idle activity's rules see it; shared by the
// routing and the placing rules, which live in separate files.
#pragma once

#include "game/items/item_type.h"
#include "game/kinds/types.h"
#include "game/substates/idle_sub_state.h"

namespace game {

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

// How far, in tiles, the full-grown picture of the kind reaches above the
// top row of the tiles a tap finds it on (crowns, roofs, lamp heads, name
// signs); 0 for a picture that stays within them. Snow and the repair mark
// are left out. One value per kind, as the kinds table will carry it.
float drawnRowsAbove(ObjectType type);

// One press on tile t, seen from the player's tile p.
struct IdleSubState::Press {
    float sx = 0.0f, sy = 0.0f;  // the screen point pressed
    int tx = 0, ty = 0;
    float fy = 0.0f;  // how far down tile t the point lies, 0..1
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

}  // namespace game
