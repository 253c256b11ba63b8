// One line of a kind's spoils and the roll of a whole table of them, shared
// by the large creatures and the night mobs.
#pragma once

#include <utility>
#include <vector>

#include "core/rng.h"
#include "game/items/item_type.h"

namespace game {

// An item that drops with the chance (1 or more: always, with no draw),
// then count, plus nextInt(spread) when spread > 0, plus one on a coin
// flip (one raw draw) when plusCoin is set. kNoItem ends the table.
struct LootDraw {
    ItemType item = kNoItem;
    float chance = 0.0f;
    int count = 1;
    int spread = 0;
    bool plusCoin = false;
};

inline constexpr int kLootLines = 4;

// The spoils rolled from the table, drawn and listed in its order.
std::vector<std::pair<ItemType, int>> rollLoot(LootDraw const (&table)[kLootLines], core::Rng& rng);

}  // namespace game
