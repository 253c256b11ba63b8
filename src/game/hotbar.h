// How the hotbar is laid out and read: rows of eight slots, the item in hand, and whether a tool or can counts
// from its slot. A slot keeps naming its item after the last one was sold or
// stored away, so every check asks whether the player still holds it.
#pragma once

#include "game/items/item_type.h"
#include "game/player.h"

namespace game {

inline constexpr int kHotbarRows = kHotbarSlots / kHotbarColumns;

// Index 0..39 of a slot by its row and column, both in range.
constexpr int hotbarIndex(int row, int column) { return row * kHotbarColumns + column; }
// The row shown: the player's, clamped into 0..kHotbarRows - 1.
int shownHotbarRow(Player const& player);

// Index 0..39 of the slot in hand; a row or column out of range is clamped.
int handSlot(Player const& player);
// The item in that slot; kNoItem for an empty one.
ItemType itemInHand(Player const& player);
// The player holds at least one of the item.
bool holds(Player const& player, ItemType item);
// One of the 40 slots names the item and the player holds at least one.
bool hotbarHolds(Player const& player, ItemType item);

}  // namespace game
