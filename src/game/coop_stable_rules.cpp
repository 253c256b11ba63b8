/*
 * Moves hens and horses between a building's slots and the player, who holds them as carried
 * animals with a level or as plain items. A tap on a slot goes to tapCoopSlot or tapStableSlot,
 * which takes an animal out, puts one in, or returns OpenPicker when the choice is open. Putting
 * in runs through placeChicken and stableHorse, which prefer a carried animal to an item. The
 * checks for room come before a bag, a slot or an item count changes, so a refused move leaves
 * both sides as they were.
 */
#include "game/coop_stable_rules.h"

#include <algorithm>
#include <cstdint>

#include "core/strings.h"
#include "game/inventory_full.h"
#include "game/pen_rules.h"
#include "game/player.h"
#include "game/world/chicken_types.h"
#include "game/world/world_object.h"
#include "i18n/i18n.h"

namespace game {

namespace {

void info(GameModel& game, std::string const& text) { game.hud.showBanner(text, kPenInfoColour); }

std::string henName(ItemType kind) { return std::string(itemInfo(kind).icon) + " " + itemName(kind); }

template <class Animal, class Match>
typename std::vector<Animal>::iterator firstOf(std::vector<Animal>& bag, Match match) {
    return std::find_if(bag.begin(), bag.end(), match);
}

// Expects the caller to have checked the places and to have taken the horse from the player
// already; here it is only added and announced.
void stableIt(GameModel& game, WorldObject& stable, StableHorse const& horse) {
    stable.horses.push_back(horse);
    info(game, "🐴 " + horseColorName(horse.color) + " Lv" + core::str(horse.level) + " " +
                   i18n::tr("stable.stabled", "eingestellt!"));
}

}  // namespace

std::vector<ItemType> availableChickenKinds(Player const& player) {
    std::vector<ItemType> kinds;
    for (ChickenType const& t : kChickenTypes) {
        // A kind that is both carried and held as an item is listed once, because the two sources
        // are tested together.
        bool const carried = std::any_of(player.chickenBag.begin(), player.chickenBag.end(),
                                         [&](CoopChicken const& c) { return c.chickenType == t.kind; });
        if (carried || player.itemCount(t.kind) >= 1) kinds.push_back(t.kind);
    }
    return kinds;
}

int collectCoopEggs(GameModel& game, WorldObject& coop) {
    return collectPenStore(
        game, coop.eggsStored, ItemType::EGG,
        [](int n) { return "🥚 " + i18n::tr("coop.eggs_collected", "{{a}} Eier eingesammelt!", {{"a", core::str(n)}}); },
        kPenInfoColour);
}

PenTap tapCoopSlot(GameModel& game, WorldObject& coop, std::size_t slot) {
    Player& player = *game.player;
    if (slot < coop.chickens.size()) {
        // This is a copy, because the erase below would leave a reference pointing at the next hen
        // or past the end.
        CoopChicken const hen = coop.chickens[slot];
        if (!carriesRoom(player.chickenBag)) {
            showInventoryFull(game.hud, hen.chickenType);
            return PenTap::Nothing;
        }
        coop.chickens.erase(coop.chickens.begin() + static_cast<std::ptrdiff_t>(slot));
        player.chickenBag.push_back(hen);
        info(game, henName(hen.chickenType) + " Lv" + core::str(hen.level) + " " +
                       i18n::tr("coop.back_to_bag", "zurück in den Rucksack"));
        return PenTap::TakenOut;
    }
    // Any slot number from the hen count upward is an empty place; a new hen goes to the end of
    // the list, not to the tapped number.
    std::vector<ItemType> const kinds = availableChickenKinds(player);
    if (kinds.empty()) {
        info(game, i18n::tr("coop.none", "Kein Huhn im Rucksack!"));
        return PenTap::Nothing;
    }
    if (kinds.size() == 1) return placeChicken(game, coop, kinds.front());
    return PenTap::OpenPicker;
}

PenTap placeChicken(GameModel& game, WorldObject& coop, ItemType kind) {
    Player& player = *game.player;
    // Tested before the bag is touched, so a full coop costs the player neither a carried hen nor
    // an item.
    if (coop.chickens.size() >= kCoopPlaces) {
        info(game, i18n::tr("coop.full", "Stall ist voll! ({{a}}/{{a}})", {{"a", core::str(static_cast<int>(kCoopPlaces))}}));
        return PenTap::Nothing;
    }
    auto const carried =
        firstOf<CoopChicken>(player.chickenBag, [&](CoopChicken const& c) { return c.chickenType == kind; });
    CoopChicken hen;
    if (carried != player.chickenBag.end()) {
        // Copied out before the erase invalidates the iterator; the copy keeps the hen's level.
        hen = *carried;
        player.chickenBag.erase(carried);
    } else {
        // The hen is created only once the item has really been removed.
        if (player.itemCount(kind) < 1 || !player.removeItem(kind, 1)) return PenTap::Nothing;
        hen.chickenType = kind;
    }
    coop.chickens.push_back(hen);
    // The level is named from 2 upward, so a fresh hen is announced without one.
    std::string const level = hen.level >= 2 ? " Lv" + core::str(hen.level) : "";
    info(game, henName(kind) + level + " " + i18n::tr("coop.placed", "eingesetzt!"));
    return PenTap::PutIn;
}

ItemType stableHorseItem(HorseColor colour) {
    switch (colour) {
    case HorseColor::BLACK: return ItemType::HORSE_BLACK;
    case HorseColor::WHITE: return ItemType::HORSE_WHITE;
    case HorseColor::SPOTTED: return ItemType::HORSE_SPOTTED;
    default: return ItemType::HORSE_BROWN;
    }
}

int horsesAvailable(Player const& player) {
    // The bag counts for at most 1,000,000 and the running sum is cut at 1,000,000,000. The tap
    // rule only tells 0, 1 and more apart, so the cut does not change its choice. A negative item
    // count adds nothing.
    int n = static_cast<int>(std::min<std::size_t>(player.horseBag.size(), 1000000));
    for (int c = 0; c < kHorseColorCount; ++c)
        n = std::min(n + std::max(0, player.itemCount(stableHorseItem(static_cast<HorseColor>(c)))), 1000000000);
    return n;
}

std::vector<HorseChoice> horseChoices(Player const& player) {
    std::vector<HorseChoice> out;
    for (StableHorse const& h : player.horseBag) out.push_back({h.color, "L" + core::str(h.level)});
    for (int c = 0; c < kHorseColorCount; ++c) {
        HorseColor const colour = static_cast<HorseColor>(c);
        int const n = player.itemCount(stableHorseItem(colour));
        // One card stands for all items of the colour: three white items give a single card ending
        // in ×3.
        if (n >= 1) out.push_back({colour, i18n::tr("coop.new", "neu") + " ×" + core::str(n)});
    }
    return out;
}

PenTap tapStableSlot(GameModel& game, WorldObject& stable, std::size_t slot) {
    Player& player = *game.player;
    if (slot < stable.horses.size()) {
        StableHorse const horse = stable.horses[slot];
        // Its horse item comes back with it and must fit the count too.
        ItemType const item = stableHorseItem(horse.color);
        // Both the bag and the item count must have room before anything moves, since the horse
        // and its item are handed back together.
        if (!carriesRoom(player.horseBag) || player.roomFor(item) < 1) {
            showInventoryFull(game.hud, item);
            return PenTap::Nothing;
        }
        stable.horses.erase(stable.horses.begin() + static_cast<std::ptrdiff_t>(slot));
        player.horseBag.push_back(horse);
        player.addItem(stableHorseItem(horse.color), 1);
        info(game, "🐴 " + horseColorName(horse.color) + " Lv" + core::str(horse.level) + " " +
                       i18n::tr("stable.taken_out", "herausgeholt"));
        return PenTap::TakenOut;
    }
    int const n = horsesAvailable(player);
    if (n == 0) {
        info(game, i18n::tr("stable.no_horse", "Kein Pferd im Rucksack!"));
        return PenTap::Nothing;
    }
    if (n >= 2) return PenTap::OpenPicker;
    if (!player.horseBag.empty()) return stableHorse(game, stable, player.horseBag.front().color);
    for (int c = 0; c < kHorseColorCount; ++c) {
        HorseColor const colour = static_cast<HorseColor>(c);
        if (player.itemCount(stableHorseItem(colour)) >= 1) return stableHorse(game, stable, colour);
    }
    return PenTap::Nothing;
}

PenTap stableHorse(GameModel& game, WorldObject& stable, HorseColor colour) {
    Player& player = *game.player;
    // A full stable refuses without a banner, unlike a full coop.
    if (stable.horses.size() >= kStablePlaces) return PenTap::Nothing;
    ItemType const item = stableHorseItem(colour);
    bool const held = player.itemCount(item) >= 1;
    // Compares the items rather than the colours, so colours that stableHorseItem maps to the same
    // item count as the same horse.
    auto const carried = firstOf<StableHorse>(player.horseBag, [&](StableHorse const& h) {
        return stableHorseItem(h.color) == item;
    });
    if (carried != player.horseBag.end()) {
        // A carried horse and its item are one horse: it goes in only with
        // the item, so that taking it out again cannot make a second one.
        if (!held) {
            info(game, i18n::tr("stable.needs_item", "🐴 Dafür fehlt das Pferde-Item im Rucksack!"));
            return PenTap::Nothing;
        }
        // Copied before the erase, which destroys the bag's entry.
        StableHorse const horse = *carried;
        player.horseBag.erase(carried);
        player.removeItem(item, 1);
        stableIt(game, stable, horse);
        return PenTap::PutIn;
    }
    if (!held || !player.removeItem(item, 1)) return PenTap::Nothing;
    // Only the colour is set; the other values are the defaults of StableHorse.
    StableHorse horse;
    horse.color = colour;
    stableIt(game, stable, horse);
    return PenTap::PutIn;
}

}  // namespace game
