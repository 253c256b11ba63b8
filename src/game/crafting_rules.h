// What the crafting screen does to the game: how many pieces the holdings
// pay for, starting jobs at a station (paid round by round), making a
// building item at once, cancelling a running job and handing a station to
// the placement mode. The screen asks; these decide, post the banners and
// tell the sounds back.
#pragma once

#include <string>

#include "game/items/crafting_recipe.h"
#include "game/items/item_type.h"
#include "game/rule_outcome.h"
#include "game/skills.h"

namespace game {

class CraftManager;
class GameModel;
class Player;
class WorldObject;

// The most pieces a start offers when no ingredient limits it.
inline constexpr int kMaxCraftPieces = 999;

// The skill level a station's slots and starts use (CraftManager's station
// skill).
int craftingLevel(Skills const& skills, CraftingStation station);

// The pieces the holdings pay for: the least held / needed over the
// ingredients with a count above 0, kMaxCraftPieces without any; 0 when one
// is short.
int affordablePieces(Player const& player, CraftingRecipe const& recipe);

// The ingredients held short, in recipe order, as "Holz (2/5), Stein (0/3)";
// empty when everything is held.
std::string missingIngredients(Player const& player, CraftingRecipe const& recipe);

// Posts the missing banner, "Fehlt: " and missingIngredients, when the
// recipe's ingredients are not all held; returns whether it did.
bool reportMissing(GameModel& game, CraftingRecipe const& recipe);

// What a start of jobs came to.
struct CraftStart {
    int started = 0;  // pieces paid and queued, running or waiting
    int waiting = 0;  // of those, the ones put on the waiting list
    RuleOutcome outcome;
};

// Starts up to `pieces` jobs of the recipe at the station: each round pays
// one set of ingredients, and only while the whole set is held, so the
// holdings never go below 0 whatever changed them since the player chose the
// number. The paid jobs take free slots (the slot limit of the station's
// skill) and the rest wait. "craft_start" when any started; a banner when
// some wait; the missing banner when not one round could be paid.
CraftStart startCrafting(GameModel& game, CraftManager& jobs, CraftingRecipe const& recipe, CraftingStation station,
                         int pieces);

// What making a building came to: the item put into the backpack, kNoItem
// when nothing was made.
struct BuildingMade {
    ItemType item = kNoItem;
    RuleOutcome outcome;
};

// A building recipe pays one set of ingredients and puts its building item
// into the backpack at once, with "craft_done"; no job and no slot. Short
// ingredients post the missing banner and change nothing, as does a recipe
// that builds nothing placeable.
BuildingMade makeBuildingItem(GameModel& game, CraftingRecipe const& recipe);

// Drops the running job at index of the station (its materials are lost)
// with the banner saying so; false, with nothing posted, for a bad index and
// for a finished job, whose piece is the player's and waits for the bag.
bool cancelCraftJob(GameModel& game, CraftManager& jobs, CraftingStation station, int index);

// Hands a station object to the placement mode to be moved: the unfinished
// jobs of `jobs` (its queue; null for none) at the station, running and
// waiting, are dropped with their materials, while finished ones stay in the
// queue, which moves with the object; "ui_close" and the placement screen
// for the object.
RuleOutcome moveStation(WorldObject& object, CraftManager* jobs, CraftingStation station);

}  // namespace game
