// Repairing a building that night mobs broke: the price, fixed from the
// building's construction recipe and recipe price, and paying it.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/items/item_type.h"
#include "game/kinds/object_type.h"

namespace game {

class GameModel;
class ItemRegistry;
class Player;
class WorldObject;
struct CraftingRecipe;

inline constexpr std::uint32_t kRepairRefusedColour = 0xffdc6e5au;
inline constexpr std::uint32_t kRepairDoneColour = 0xff82dc82u;

struct RepairPrice {
    std::map<ItemType, int> materials;  // ascending item order
    int gold = 0;
    std::string name;  // the building as the panel and its banners name it
};

// The first building recipe for type in the shop list, then the jeweler
// list, then the base list; null when none builds it.
CraftingRecipe const* constructionRecipe(ItemRegistry const& registry, ObjectType type);
// A third of an ingredient, roughly: max(1, int(0.3 count)).
int repairMaterialCount(int ingredientCount);
// 50 for a building whose recipe costs nothing to unlock, else a tenth of
// the unlock price, at least 20.
int repairGold(int unlockPrice);
// Materials from the construction recipe (2 WOOD and 2 STONE without one),
// gold from the recipe's unlock price, and the name: the recipe's building
// item, else its display name without " bauen", else the upper-case type id.
RepairPrice repairPriceOf(ItemRegistry const& registry, ObjectType type);
bool canAffordRepair(Player const& player, RepairPrice const& price);

// Pays the price (the materials, then the gold booked as "repariert") and
// brings the building back to full health, with a banner. Without the whole
// price it refuses with a banner and changes nothing. Whether it repaired.
bool repairBuilding(GameModel& game, WorldObject& building, RepairPrice const& price);

}  // namespace game
