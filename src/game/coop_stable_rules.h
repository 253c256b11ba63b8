// What the chicken coop's and the horse stable's panels do to the game:
// collecting the coop's eggs, moving hens and horses between the buildings
// and the player's bags, and the choices the two pickers offer. Each rule
// posts its banners itself.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/game_model.h"
#include "game/items/item_type.h"
#include "game/world/pen_animal.h"
#include "game/world/store_caps.h"

namespace game {

class Player;
class WorldObject;

// What a tap on a slot led to: the panels open their picker on OpenPicker.
enum class PenTap { Nothing, TakenOut, PutIn, OpenPicker };

// ---- Chicken coop ---------------------------------------------------------

// The kinds the player can put in, in the table's order: those carried in
// the chicken bag or held as items.
std::vector<ItemType> availableChickenKinds(Player const& player);
// The coop's eggs into the backpack; an empty coop does nothing.
int collectCoopEggs(GameModel& game, WorldObject& coop);
// An occupied slot sends its hen to the end of the bag (with the bag at
// kMaxCarriedAnimals the hen stays and "inv.full" shows); an empty one puts
// in the only kind available, or asks for the picker when there are more.
PenTap tapCoopSlot(GameModel& game, WorldObject& coop, std::size_t slot);
// One hen of the kind into the coop: the first carried one, else a new
// level-1 hen from an item; nothing without either.
PenTap placeChicken(GameModel& game, WorldObject& coop, ItemType kind);

// ---- Horse stable ----------------------------------------------------------

// The item a horse of the colour becomes; a colour outside the table gives
// HORSE_BROWN.
ItemType stableHorseItem(HorseColor colour);
// Carried horses plus the horse items held.
int horsesAvailable(Player const& player);

// One card of the stable's picker: the carried horses first, in bag order
// ("L" and the level), then one per colour held as items ("neu ×n").
struct HorseChoice {
    HorseColor color;
    std::string label;
};
std::vector<HorseChoice> horseChoices(Player const& player);

// An occupied slot sends its horse to the end of the bag and gives one item
// of its colour (with the bag at kMaxCarriedAnimals, or no room for the item,
// the horse stays and "inv.full" shows); an empty one stables the only horse
// available, or asks for the picker when there are more.
PenTap tapStableSlot(GameModel& game, WorldObject& stable, std::size_t slot);
// Stables a horse of the colour: the first carried one, which takes one item
// of its colour with it (without that item it stays in the bag), else a new
// level-1 horse from an item. A full stable, or neither, does nothing.
PenTap stableHorse(GameModel& game, WorldObject& stable, HorseColor colour);

}  // namespace game
