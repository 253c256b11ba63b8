/*
 * Decides what a press on a field would do and which can serves it. determineFarmAction goes by
 * the ground first and the plot's state second, and asks bestWateringCan only whether there is a
 * can at all. The lists are function-local statics, so the references handed out stay valid while
 * the game runs.
 */
#include "game/watering_cans.h"

#include <algorithm>

#include "game/game_model.h"
#include "game/hotbar.h"
#include "game/player.h"
#include "game/world/farm_tile.h"

namespace game {

std::vector<ItemType> const& allWateringCans() {
    static std::vector<ItemType> const cans = {
        ItemType::EIMER,
        ItemType::WATERING_CAN,
        ItemType::COPPER_WATERING_CAN,
        ItemType::BRASS_WATERING_CAN,
        ItemType::SILVER_WATERING_CAN,
        ItemType::GOLD_WATERING_CAN,
    };
    return cans;
}

std::optional<ItemType> bestWateringCan(Player const& player) {
    std::vector<ItemType> const& cans = allWateringCans();
    ItemType const hand = itemInHand(player);
    // A can in hand wins even over a better one in the hotbar: with copper in hand and gold in a
    // slot, copper is returned.
    if (holds(player, hand) && std::find(cans.begin(), cans.end(), hand) != cans.end()) return hand;
    // The list runs from weakest to best, so walking it backwards finds the best can first; its
    // order decides the preference.
    for (auto can = cans.rbegin(); can != cans.rend(); ++can)
        if (hotbarHolds(player, *can)) return *can;
    return std::nullopt;
}

std::vector<CanOffset> const& wateringCanOffsets(ItemType can) {
    static std::vector<CanOffset> const kTarget = {{0, 0}};
    static std::vector<CanOffset> const kCopper = {{0, 0}, {1, 0}};
    static std::vector<CanOffset> const kBrass = {{-1, 0}, {0, 0}, {1, 0}};
    static std::vector<CanOffset> const kSilver = {{-1, 0}, {0, 0}, {1, 0}, {0, 1}};
    static std::vector<CanOffset> const kGold = {{0, -1}, {-1, 0}, {0, 0}, {1, 0}, {0, 1}};
    switch (can) {
    case ItemType::COPPER_WATERING_CAN: return kCopper;
    case ItemType::BRASS_WATERING_CAN: return kBrass;
    case ItemType::SILVER_WATERING_CAN: return kSilver;
    case ItemType::GOLD_WATERING_CAN: return kGold;
    // An item that is no watering can also gets the target tile alone.
    default: return kTarget;
    }
}

std::optional<FarmChoice> determineFarmAction(TileType ground, FarmTile const* tile, Player const& player) {
    switch (ground) {
    case TileType::Grass:
    case TileType::Dirt:
        return FarmChoice{FarmAction::Till, std::nullopt};
    case TileType::Tilled:
        // Ground and plot must agree: tilled ground without a plot, or with one in another state,
        // suggests nothing.
        if (!tile || tile->state != FarmState::TILLED) return std::nullopt;
        // Slot order picks the seed, not its kind. The range test needs all seed kinds to lie
        // between SEED_WHEAT and SEED_LEEK in the enum, with nothing else among them.
        for (ItemType item : player.hotbar)
            if (item >= ItemType::SEED_WHEAT && item <= ItemType::SEED_LEEK) return FarmChoice{FarmAction::Plant, item};
        return std::nullopt;
    case TileType::Planted:
        if (!tile) return std::nullopt;
        if (tile->state != FarmState::PLANTED && tile->state != FarmState::GROWING && tile->state != FarmState::DRY)
            return std::nullopt;
        if (!bestWateringCan(player)) return std::nullopt;
        return FarmChoice{FarmAction::Water, std::nullopt};
    case TileType::Ripe:
        return FarmChoice{FarmAction::Harvest, std::nullopt};
    default:
        return std::nullopt;
    }
}

}  // namespace game
