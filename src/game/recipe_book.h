// Which recipes the player may use: the always-known base recipes and the
// bought or earned unlocks, the recipes a station offers, every recipe's
// display name, and the unlock lists in their save form (older name forms
// included).
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/items/crafting_recipe.h"
#include "game/items/item_registry.h"
#include "game/kinds/object_type.h"

namespace game {

class World;

// Older saves named recipes by display names built from these patterns:
// "{{a}}" stands for an item name, "{{n}}" for a count.
struct LegacyFrame {
    const char* language;
    const char* buildPattern;
    const char* countPattern;
};

inline constexpr int kLegacyFrameCount = 22;
extern const LegacyFrame kLegacyFrames[kLegacyFrameCount];

class RecipeBook {
public:
    // Every base recipe of the registry is known; nothing is unlocked.
    explicit RecipeBook(const ItemRegistry& registry);

    // Null gives false for all of these.
    bool isUnlocked(const CraftingRecipe* recipe) const;
    bool isShopRecipeUnlocked(const CraftingRecipe* recipe) const;
    bool isJewelerRecipeUnlocked(const CraftingRecipe* recipe) const;
    bool isWoodRecipeUnlocked(const CraftingRecipe* recipe) const;

    // Adds to the set; false for null or a recipe already in it.
    bool unlock(const CraftingRecipe* recipe);
    bool unlockShopRecipe(const CraftingRecipe* recipe);
    bool unlockJewelerRecipe(const CraftingRecipe* recipe);
    bool unlockWoodRecipe(const CraftingRecipe* recipe);

    // Unlocks every quest recipe that needs at most completedQuests and is not
    // yet unlocked; returns their display names in list order.
    std::vector<std::string> checkQuestUnlocks(int completedQuests);
    // Empties the four unlock sets; the known base recipes stay.
    void resetUnlocks();
    // Unlocks, in every unlockable list, the building recipes of the kinds
    // already standing in the world.
    void unlockByBuiltObjects(const std::vector<ObjectType>& kinds);

    // The known and unlocked recipes of a station, sorted by display name,
    // recipes that make the same thing from the same ingredients once.
    std::vector<const CraftingRecipe*> unlockedFor(CraftingStation station) const;

    // Save lists: the recipe ids of the set, then their composed ids.
    std::vector<std::string> unlockedShopRecipeNames() const;
    std::vector<std::string> unlockedQuestRecipeNames() const;
    std::vector<std::string> unlockedJewelerRecipeNames() const;
    std::vector<std::string> unlockedWoodRecipeNames() const;

    // Unlocks every recipe of that list one of whose save forms (id, composed
    // id, display name here or in German, older names in any language) is
    // among the names. Names that match nothing are ignored.
    void loadUnlockedShopRecipes(const std::vector<std::string>& names);
    void loadUnlockedQuestRecipes(const std::vector<std::string>& names);
    void loadUnlockedJewelerRecipes(const std::vector<std::string>& names);
    void loadUnlockedWoodRecipes(const std::vector<std::string>& names);

    const ItemRegistry& registry;
    std::set<const CraftingRecipe*> known;
    std::set<const CraftingRecipe*> shopUnlocked;
    std::set<const CraftingRecipe*> questUnlocked;
    std::set<const CraftingRecipe*> jewelerUnlocked;
    std::set<const CraftingRecipe*> woodUnlocked;
};

// Lower-case recipe id, such as "plank_hand".
std::string recipeSaveId(const CraftingRecipe& recipe);
// Older save form: OUTPUT_ID|STATION_ID|OBJECT_ID ("NONE" without object).
std::string legacyComposedId(const CraftingRecipe& recipe);
// The recipe's name in the current language.
std::string recipeDisplayName(const CraftingRecipe& recipe);
// The same name in German, without any catalogue lookup.
std::string recipeDisplayNameDe(const CraftingRecipe& recipe);
// The older building and count names of a language; a language without a
// pattern gives the name unchanged.
std::string legacyBuildName(std::string_view language, const std::string& name);
std::string legacyCountName(std::string_view language, const std::string& name, int count);

// Every save form of a recipe that a load function tests, in the order it
// tests them; empty forms are left out.
std::vector<std::string> recipeSaveForms(const CraftingRecipe& recipe);

// The kinds of the world's objects, sorted and without repeats, for
// unlockByBuiltObjects at load. The village's own teleporter, which the map
// generator places at (width / 2 - 3, height / 2 + 2), is left out: it was
// never built by the player and must not give the teleporter recipe away.
std::vector<ObjectType> builtObjectKinds(const World& world);

}  // namespace game
