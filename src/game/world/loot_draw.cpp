/*
 * Turns a loot table into item counts, line by line, drawing from the caller's generator.
 */
#include "game/world/loot_draw.h"

namespace game {

std::vector<std::pair<ItemType, int>> rollLoot(LootDraw const (&table)[kLootLines], core::Rng& rng) {
    std::vector<std::pair<ItemType, int>> items;
    for (LootDraw const& l : table) {
        if (l.item == kNoItem) break;
        // A certain drop skips this draw, so moving a chance to 1 shifts later rolls.
        if (l.chance < 1.0f && !(rng.nextFloat() < l.chance)) continue;
        int n = l.count;
        if (l.spread > 0) n += rng.nextInt(l.spread);
        if (l.plusCoin) n += static_cast<int>(rng.next() & 1u);
        items.emplace_back(l.item, n);
    }
    return items;
}

}  // namespace game
