// Starting, cancelling and paying for crafts, as the crafting screen asks.
#include "game/crafting_rules.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/banner_colours.h"
#include "game/craft_manager.h"
#include "game/game_model.h"
#include "game/items/building_item.h"
#include "game/player.h"
#include "game/world/world_object.h"
#include "i18n/i18n.h"

namespace game {

namespace {

constexpr std::uint32_t kRefusalColour = 0xffff643cu;

// One set of the ingredients, taken only when all of it is held.
bool payOneRound(Player& player, CraftingRecipe const& recipe) {
    // The check covers the whole list before the first removal, so a round that falls short leaves
    // the holdings untouched instead of taking half a set.
    if (!player.hasItems(recipe.ingredients)) return false;
    for (Ingredient const& ing : recipe.ingredients) player.removeItem(ing.item, ing.count);
    return true;
}

}  // namespace

int craftingLevel(Skills const& skills, CraftingStation station) {
    return skills.level(CraftManager::stationSkill(station));
}

int affordablePieces(Player const& player, CraftingRecipe const& recipe) {
    // Starts at the cap, and each ingredient can only lower it. Integer division drops the
    // remainder: 7 held at 2 per piece gives 3, 9 held at 4 per piece gives 2, so the result is 2.
    // Holding less than one set of an ingredient gives 0. Skipping a count of 0 also keeps the
    // division valid.
    int most = kMaxCraftPieces;
    for (Ingredient const& ing : recipe.ingredients)
        if (ing.count > 0) most = std::min(most, player.itemCount(ing.item) / ing.count);
    return std::max(most, 0);
}

std::string missingIngredients(Player const& player, CraftingRecipe const& recipe) {
    std::string what;
    for (Ingredient const& ing : recipe.ingredients) {
        int const held = player.itemCount(ing.item);
        if (held >= ing.count) continue;
        if (!what.empty()) what += ", ";
        what += itemName(ing.item) + " (" + std::to_string(held) + "/" + std::to_string(ing.count) + ")";
    }
    return what;
}

bool reportMissing(GameModel& game, CraftingRecipe const& recipe) {
    // False means either that nothing is short or that there is no player, so a caller that goes
    // on to pay has to check the player itself.
    if (!game.player || game.player->hasItems(recipe.ingredients)) return false;
    game.hud.showBanner(i18n::tr("craft.missing", "Fehlt: {{what}}",
                                 {{"what", missingIngredients(*game.player, recipe)}}),
                        kRefusalColour);
    return true;
}

CraftStart startCrafting(GameModel& game, CraftManager& jobs, CraftingRecipe const& recipe, CraftingStation station,
                         int pieces) {
    CraftStart start;
    if (!game.player) return start;
    Player& player = *game.player;
    // The play screen runs on under the dialog, so what the player held when
    // choosing the number may be gone: a round is only paid in full.
    while (start.started < pieces && payOneRound(player, recipe)) ++start.started;
    // A request for 0 or fewer pieces also ends here; reportMissing then stays silent if the
    // ingredients are held.
    if (start.started == 0) {
        reportMissing(game, recipe);
        return start;
    }
    int const level = craftingLevel(player.skills, station);
    int const slots = CraftManager::maxSlots(level);
    for (int i = 0; i < start.started; ++i) {
        // Once one job waits, the rest of the batch goes straight to the waiting list. At level 40
        // there are 40 / 20 + 1 = 3 slots; with one in use, five paid pieces become two running
        // and three waiting. A refused enqueue falls through to the list as well, so every paid
        // piece ends up in a queue.
        if (start.waiting == 0 && jobs.usedSlots(station) < slots && jobs.enqueue(&recipe, station, level)) continue;
        jobs.enqueuePending(&recipe, station);
        ++start.waiting;
    }
    start.outcome.playSound("craft_start");
    if (start.waiting > 0)
        game.hud.showBanner(i18n::tr("craft.started_waiting", "{{n}}× gestartet · {{w}} warten",
                                     {{"n", std::to_string(start.started)}, {"w", std::to_string(start.waiting)}}),
                            kInfoColour);
    return start;
}

BuildingMade makeBuildingItem(GameModel& game, CraftingRecipe const& recipe) {
    BuildingMade made;
    if (!game.player || !recipe.isBuilding) return made;
    ItemType const item = buildingItemType(recipe.buildObject);
    if (item == kNoItem || reportMissing(game, recipe)) return made;
    // The result can be ignored: the player exists and reportMissing has just returned false, so
    // the full set is held.
    payOneRound(*game.player, recipe);
    game.player->addItem(item, 1);
    made.item = item;
    made.outcome.playSound("craft_done");
    return made;
}

bool cancelCraftJob(GameModel& game, CraftManager& jobs, CraftingStation station, int index) {
    if (!game.player || !jobs.cancelJob(station, index, game.player->skills)) return false;
    game.hud.showBanner(i18n::tr("craft.cancelled", "Auftrag abgebrochen. Material verloren."), kInfoColour);
    return true;
}

RuleOutcome moveStation(WorldObject& object, CraftManager* jobs, CraftingStation station) {
    if (jobs) jobs->cancelUnfinished(station);
    RuleOutcome out;
    out.playSound("ui_close");
    ScreenRequest r;
    r.kind = ScreenKind::Building;
    // The request keeps a plain pointer, so the object must stay alive until the request has been
    // handled.
    r.object = &object;
    r.objectType = object.type;
    r.fromStock = false;
    out.openScreen(r);
    out.handled = true;
    return out;
}

}  // namespace game
