// The recipe record, its builders and the ten crafting stations.
#pragma once

#include <string>
#include <vector>

#include "game/items/item_type.h"
#include "game/items/recipe_id.h"
#include "game/kinds/object_type.h"

namespace game {

// Where a recipe is made. HAND needs no placed object.
enum class CraftingStation : int {
    HAND, WORKBENCH, FURNACE, TEXTILE, BLACKSMITH, CAMPFIRE, CARPENTER, ROASTERY, JEWELRY_BENCH, ALCHEMY_BENCH,
};

inline constexpr int kCraftingStationCount = 10;

struct Ingredient {
    ItemType item = kNoItem;
    int count = 0;  // pieces consumed per craft
};

struct CraftingRecipe {
    RecipeId id = kNoRecipe;  // kNoRecipe for a recipe outside the registry
    // Item made; for a building recipe only the item whose icon stands for it.
    ItemType output = kNoItem;
    int outputCount = 1;  // pieces per craft (not used by building recipes)
    std::vector<Ingredient> ingredients;  // consumed when a craft starts; no item twice
    CraftingStation station = CraftingStation::HAND;
    // Display name of its own; empty nameKey: shown under itemName(output).
    // nameDe may hold "{{name}}", filled with itemName(nameItem).
    std::string nameKey;
    std::string nameDe;
    ItemType nameItem = kNoItem;
    // A building recipe yields one placeable building item for buildObject.
    bool isBuilding = false;
    ObjectType buildObject = kNoObjectType;
    float craftSeconds = 0.0f;  // 0 for building recipes
    int questsRequired = 0;     // completed quests before a quest recipe unlocks
};

// A recipe sold by a merchant or unlocked by quests. The recipe comes first
// so pointers to it point straight into the registry's lists.
struct UnlockableRecipe {
    CraftingRecipe recipe;
    int unlockValue = 0;  // coins a merchant asks; for quest recipes the quest count
};

// 25 s + 8 s per ingredient piece (counts summed), clamped to 25..180 s.
float defaultCraftSeconds(const std::vector<Ingredient>& ingredients);

// A plain recipe with the default craft time, no names of its own and no
// registry id.
CraftingRecipe makeRecipe(ItemType output, std::vector<Ingredient> ingredients, CraftingStation station,
                          int outputCount, int questsRequired);

// A building recipe for object, shown with the icon of iconItem; takes no time.
CraftingRecipe makeBuildingRecipe(ItemType iconItem, std::vector<Ingredient> ingredients, ObjectType object,
                                  CraftingStation station, int questsRequired);

// Placed object a station stands for; -1 for HAND and unknown values.
ObjectType stationObject(CraftingStation station);
// Upper-case station id; "HAND" for HAND and unknown values.
const char* stationId(CraftingStation station);
// Translated station name; unknown values give the hand's name.
std::string stationName(CraftingStation station);
// Station icon; unknown values give the hand's icon.
const char* stationIcon(CraftingStation station);

}  // namespace game
