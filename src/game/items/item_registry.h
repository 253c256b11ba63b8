// The catalogue of all crafting recipes. Built once, never changed, so the
// pointers other code keeps into its lists stay valid for its whole life.
#pragma once

#include <vector>

#include "game/items/crafting_recipe.h"

namespace game {

class ItemRegistry {
public:
    ItemRegistry();
    ItemRegistry(const ItemRegistry&) = delete;
    ItemRegistry& operator=(const ItemRegistry&) = delete;

    // First base recipe that makes item and is no building recipe; null if none.
    const CraftingRecipe* recipeFor(ItemType item) const;
    // All base recipes of a station, in registry order.
    std::vector<const CraftingRecipe*> recipesFor(CraftingStation station) const;

    // Recipe k of the concatenation base, quest, wood, jeweler, shop has id k.
    std::vector<CraftingRecipe> recipes;             // known from the start
    std::vector<UnlockableRecipe> questRecipes;      // unlockValue = quests required
    std::vector<UnlockableRecipe> woodRecipes;       // sold by the wood merchant
    std::vector<UnlockableRecipe> jewelerRecipes;    // sold by the jeweler
    std::vector<UnlockableRecipe> shopRecipes;       // sold by the general shop
};

}  // namespace game
