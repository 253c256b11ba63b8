// What the animal buildings' panels do to the game: buying a pen's enclosure,
// filling its troughs, emptying a store into the backpack, moving animals
// between a building and the player's bags, and the bee hive's colonies and
// honey. Each rule posts its banners and tells the sound to play.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/game_model.h"
#include "game/inventory_full.h"
#include "game/items/item_type.h"
#include "game/player.h"
#include "i18n/i18n.h"

namespace game {

class WorldObject;
enum class ObjectType : int;

inline constexpr std::uint32_t kPenInfoColour = 0xffffe650u;

// The enclosure with its troughs at the cow barn, the pig barn and the sheep
// pen, and the paddock with its troughs at the horse stable, in coins; each
// trough holds up to kTroughCapacity of hay and of water.
inline constexpr int kEnclosurePrice = 1000;
inline constexpr int kPaddockPrice = 1500;
inline constexpr int kTroughCapacity = 20;

// The effect the view plays after a rule; null for none.
struct PenOutcome {
    char const* sound = nullptr;
};

// What a building of the kind asks for its enclosure and troughs: the horse
// stable its paddock (kPaddockPrice), the barns and the sheep pen
// kEnclosurePrice.
int enclosurePrice(ObjectType building);
// Buys the building's enclosure and troughs: its enclosurePrice in COIN
// under the reason "Tier gekauft", then `owned` is set and `boughtBanner`
// shown. Too few coins only tell the price.
PenOutcome buyPenEnclosure(GameModel& game, ObjectType building, bool& owned, std::string const& boughtBanner,
                           std::uint32_t boughtColour);
// Moves up to five HAY from the backpack into the trough, never past capacity.
PenOutcome addTroughHay(GameModel& game, int& hay, int capacity);
// Five water more, free, never past capacity.
PenOutcome addTroughWater(GameModel& game, int& water, int capacity);

// Texts made from a number or from none, each calling i18n::tr with its own
// key, so that the catalogues see every key.
using PenText0 = std::string (*)();
using PenText1 = std::string (*)(int);
using PenText2 = std::string (*)(int, int);

// Empties a building's store into the backpack as `item` and shows
// banner(amount); an empty store does nothing. Returns the amount moved.
int collectPenStore(GameModel& game, int& store, ItemType item, PenText1 banner, std::uint32_t colour);

// The banners of one animal kind's slots, icon included; `back` and
// `placed` take the animal's level.
struct PenSlotTexts {
    PenText1 back;
    PenText1 placed;
    PenText0 fresh;  // an item became a new animal
    PenText0 none;   // nothing to put in
};

enum class PenSlotResult { TakenOut, PutIn, NewFromItem, NoneToPutIn, Full, BagFull };

// A tap on slot `slot` of a building holding `herd` with `places` places:
// an occupied slot sends its animal to the end of the bag (the ones behind
// move up) unless the bag carries kMaxCarriedAnimals already ("inv.full"
// with the item's icon, the animal stays); an empty one takes the bag's
// first animal, else turns one `item` into a new level-1 animal, else refuses.
template <class Animal>
PenSlotResult tapPenSlot(GameModel& game, std::vector<Animal>& herd, std::vector<Animal>& bag, std::size_t slot,
                         std::size_t places, ItemType item, PenSlotTexts const& texts) {
    Player& player = *game.player;
    if (slot < herd.size() && !carriesRoom(bag)) {
        showInventoryFull(game.hud, item);
        return PenSlotResult::BagFull;
    }
    if (slot < herd.size()) {
        Animal animal = herd[slot];
        herd.erase(herd.begin() + static_cast<std::ptrdiff_t>(slot));
        bag.push_back(animal);
        game.hud.showBanner(texts.back(animal.level), kPenInfoColour);
        return PenSlotResult::TakenOut;
    }
    if (herd.size() >= places) {
        std::string const n = std::to_string(places);
        game.hud.showBanner(i18n::tr("barn.full", "Stall ist voll! ({{a}}/{{a}})", {{"a", n}}), kPenInfoColour);
        return PenSlotResult::Full;
    }
    if (!bag.empty()) {
        herd.push_back(bag.front());
        bag.erase(bag.begin());
        game.hud.showBanner(texts.placed(herd.back().level), kPenInfoColour);
        return PenSlotResult::PutIn;
    }
    if (player.itemCount(item) >= 1 && player.removeItem(item, 1)) {
        herd.emplace_back();
        game.hud.showBanner(texts.fresh(), kPenInfoColour);
        return PenSlotResult::NewFromItem;
    }
    game.hud.showBanner(texts.none(), kPenInfoColour);
    return PenSlotResult::NoneToPutIn;
}

// One BEE_COLONY from the backpack into the hive (at most kMaxBeeColonies).
PenOutcome addBeeColony(GameModel& game, WorldObject& hive);
// The hive's honey into the backpack, with 3 BEEKEEPING experience a honey.
PenOutcome collectHoney(GameModel& game, WorldObject& hive);

}  // namespace game
