/*
 * Turns the player's stored row and column into a clamped slot index, so an out-of-range value
 * still reads a real slot, and pairs what a slot names with the count the player holds.
 */
#include "game/hotbar.h"

#include <algorithm>
#include <cstddef>

#include "game/player.h"

namespace game {

int shownHotbarRow(Player const& player) { return std::clamp(player.hotbarRow, 0, kHotbarRows - 1); }

int handSlot(Player const& player) {
    return hotbarIndex(shownHotbarRow(player), std::clamp(player.activeSlot, 0, kHotbarColumns - 1));
}

ItemType itemInHand(Player const& player) { return player.hotbar[static_cast<std::size_t>(handSlot(player))]; }

// The kNoItem test comes first, so an empty slot never counts as held.
bool holds(Player const& player, ItemType item) { return item != kNoItem && player.itemCount(item) > 0; }

bool hotbarHolds(Player const& player, ItemType item) {
    if (!holds(player, item)) return false;
    return std::find(player.hotbar.begin(), player.hotbar.end(), item) != player.hotbar.end();
}

}  // namespace game
