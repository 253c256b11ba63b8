// The farm functions shared by the HUD, the idle activity and farming: which
// items water fields, the can a watering uses, and what a press on a field
// would do there.
#pragma once

#include <optional>
#include <vector>

#include "game/items/item_type.h"
#include "game/kinds/types.h"

namespace game {

class Player;
struct FarmTile;
enum class FarmAction : int;

// EIMER, WATERING_CAN, COPPER_, BRASS_, SILVER_ and GOLD_WATERING_CAN; built
// on first use and kept for the run.
std::vector<ItemType> const& allWateringCans();

// The can in hand, else the best can in any of the 40 hotbar slots (gold
// first, the bucket last); none when there is none. The water level plays no
// part, but a can the player no longer holds is passed over.
std::optional<ItemType> bestWateringCan(Player const& player);

// One tile a single use of a can waters, relative to the target tile.
struct CanOffset {
    int dx;
    int dy;
    bool operator==(CanOffset const&) const = default;
};

// The tiles one use of the can waters, in watering order: the target alone
// for the bucket and the plain can, then wider patterns up to the gold can's
// cross of five.
std::vector<CanOffset> const& wateringCanOffsets(ItemType can);

// An action with the seed a planting uses.
struct FarmChoice {
    FarmAction action;
    std::optional<ItemType> seed;
};

// What a press on a field suggests: till on grass or dirt, plant the first
// seed of the hotbar on a tilled plot, water a planted, growing or dry plot
// when there is a can, harvest on ripe ground; none otherwise. tile is the
// farm plot on that ground, null for none.
std::optional<FarmChoice> determineFarmAction(TileType ground, FarmTile const* tile, Player const& player);

}  // namespace game
