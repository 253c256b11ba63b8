/*
 * Works out what it costs to repair a building and carries the repair out. The price is derived
 * from the recipe that builds the object: a share of its ingredients plus gold based on the unlock
 * price, with a flat set of materials when no recipe is found. The caller gets the price from
 * repairPriceOf and hands it to repairBuilding, which charges exactly what it is given and does
 * not work it out again.
 */
#include "game/repair.h"

#include <algorithm>
#include <vector>

#include "game/game_model.h"
#include "game/items/item_registry.h"
#include "game/items/price.h"
#include "game/player.h"
#include "game/recipe_book.h"
#include "game/world/world_object.h"
#include "i18n/i18n.h"

namespace game {

namespace {

// The first match wins. The pointer leads into the registry's list and is valid only as long as
// that list is unchanged.
CraftingRecipe const* buildsIn(std::vector<UnlockableRecipe> const& list, ObjectType type) {
    for (UnlockableRecipe const& u : list)
        if (u.recipe.isBuilding && u.recipe.buildObject == type) return &u.recipe;
    return nullptr;
}

// Turns a recipe name into a building name by cutting the translated suffix: "Ofen bauen" becomes
// "Ofen". A name that does not end in the suffix stays whole.
std::string recipeBuildingName(CraftingRecipe const& recipe) {
    if (recipe.nameItem != kNoItem) return itemName(recipe.nameItem);
    std::string name = recipeDisplayName(recipe);
    std::string const& suffix = i18n::tr("ui.repairstate.bauen", " bauen");
    // The length test comes first because the subtraction is unsigned and would wrap for a name
    // shorter than the suffix.
    if (!suffix.empty() && name.size() >= suffix.size() &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        name.erase(name.size() - suffix.size());
    return name;
}

}  // namespace

// Shop recipes go before jeweler recipes, and both before the base recipes, which decides the
// price when several build the same type.
CraftingRecipe const* constructionRecipe(ItemRegistry const& registry, ObjectType type) {
    if (CraftingRecipe const* r = buildsIn(registry.shopRecipes, type)) return r;
    if (CraftingRecipe const* r = buildsIn(registry.jewelerRecipes, type)) return r;
    for (CraftingRecipe const& r : registry.recipes)
        if (r.isBuilding && r.buildObject == type) return &r;
    return nullptr;
}

// Rounds down but never below one: 7 pieces give 2, and 2 pieces give 0, raised to 1.
int repairMaterialCount(int ingredientCount) {
    return std::max(1, static_cast<int>(static_cast<float>(ingredientCount) * 0.3f));
}

// No unlock price means a flat 50. Otherwise a tenth, at least 20: 500 gives 50, 100 gives 10,
// raised to 20.
int repairGold(int unlockPrice) {
    if (unlockPrice <= 0) return 50;
    return std::max(20, static_cast<int>(static_cast<float>(unlockPrice) * 0.1f));
}

RepairPrice repairPriceOf(ItemRegistry const& registry, ObjectType type) {
    RepairPrice price;
    if (CraftingRecipe const* recipe = constructionRecipe(registry, type)) {
        for (Ingredient const& in : recipe->ingredients) price.materials[in.item] = repairMaterialCount(in.count);
        price.name = recipeBuildingName(*recipe);
    } else {
        // The fallback name is the type's id, not a translated text.
        price.materials = {{ItemType::WOOD, 2}, {ItemType::STONE, 2}};
        price.name = objectTypeId(type);
    }
    price.gold = repairGold(price::buildingRecipeUnlock(type));
    return price;
}

bool canAffordRepair(Player const& player, RepairPrice const& price) {
    if (player.itemCount(ItemType::COIN) < price.gold) return false;
    // With no materials in the price this is true, and the gold alone decides.
    return std::all_of(price.materials.begin(), price.materials.end(),
                       [&](auto const& m) { return player.itemCount(m.first) >= m.second; });
}

bool repairBuilding(GameModel& game, WorldObject& building, RepairPrice const& price) {
    if (!game.player) return false;
    Player& player = *game.player;
    // Everything is checked before anything is taken, so a refused repair leaves the inventory as
    // it was.
    if (!canAffordRepair(player, price)) {
        game.hud.showBanner(i18n::tr("repair.not_enough", "Nicht genug Material oder Gold!"), kRepairRefusedColour);
        return false;
    }
    for (auto const& [item, count] : price.materials) player.removeItem(item, count);
    {
        // The block limits the reason's lifetime to the coin removal; the materials are taken
        // before it exists.
        Player::Reason reason(player, i18n::tr("log.repair", "repariert"));
        player.removeItem(ItemType::COIN, price.gold);
    }
    building.repairFully();
    game.hud.showBanner("✅ " + i18n::tr("repair.done", "{{a}} repariert", {{"a", price.name}}), kRepairDoneColour);
    return true;
}

}  // namespace game
