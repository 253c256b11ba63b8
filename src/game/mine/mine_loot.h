// What a mined ore vein yields and the stats of the gems found in the mine.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/rng.h"
#include "game/item_instance.h"
#include "game/kinds/item_ids.h"

namespace game::mine {

// The ore of a mine kind: copper for 0, silver for 1, gold for any other.
ItemType mineOre(int kind);
// The gem every vein of the kind may hold: RUBY, SAPPHIRE, EMERALD.
ItemType mineGem(int kind);
bool isGem(ItemType type);  // RUBY to TOPAZ

// A gem piece with stats drawn from rng for its type, scaled by
// 1 + 0.005 x the MINING level; any other type gets 1, 1, 1, 1 without draws.
std::shared_ptr<ItemInstance> rollGemStats(ItemType type, int miningLevel, core::Rng& rng);

struct VeinLoot {
    std::vector<std::pair<ItemType, int>> lines;       // in reveal order, coins last
    std::vector<std::shared_ptr<ItemInstance>> gems;  // the pieces of the gem lines
};

// The loot of the vein after oresMined veins of a level of oreTotal veins;
// visitTotals is what the visit collected so far (a gem there spares the
// last vein its sure gem).
VeinLoot rollVeinLoot(int kind, int oresMined, int oreTotal, std::map<ItemType, int> const& visitTotals, int day,
                      int miningLevel, core::Rng& rng);

}  // namespace game::mine
