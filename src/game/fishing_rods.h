// The items that fish, best first, and what each one does at the water: how
// long a cast takes and what it lands.
#pragma once

#include <optional>
#include <vector>

#include "game/items/item_type.h"
#include "game/rule_outcome.h"

namespace core {
class Rng;
}

namespace game {

class GameModel;
class Player;

// GOLD_ROD, SILVER_ROD, COPPER_ROD, BRASS_ROD, FISHING_ROD. The brass rod
// casts as slowly and catches as plainly as the first rod, so only its
// longer life puts it above that one.
std::vector<ItemType> const& fishingRods();
bool isFishingRod(ItemType item);

// The first rod of the list that stands in one of the 40 hotbar slots and is
// still held; a slot naming a rod sold or broken since does not count.
std::optional<ItemType> bestRod(Player const& player);

// Seconds of a cast before the FISHING skill shortens it; 5 for anything
// that is not one of the better rods.
float baseCastTime(ItemType rod);

// What a cast lands: u is one uniform draw in [0, 1), level the FISHING
// level. The thresholds rise with the level and are worked out in single
// precision; the plain rod (and the brass one) never lands the large or the
// rare fish, the copper rod never the rare one.
ItemType fishCaught(ItemType rod, int level, float u);

// FISHING experience for landing that fish: rare 60, large 35, medium 20,
// small 10.
int fishingXp(ItemType fish);

// A cast with the rod lands: one draw picks the fish (fishCaught at the
// FISHING level), which goes into the backpack with its experience and the
// banner "fishing.caught" counting it as catch caught + 1 of total, then a
// level-up banner; the rod wears. `finished` when the rod broke (with its
// banner): the fishing is over.
RuleOutcome landFish(GameModel& game, core::Rng& rng, ItemType rod, int caught, int total);

}  // namespace game
