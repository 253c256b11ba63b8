// How the hotbar is read: the item in hand, and whether a tool or can counts
// from its slot. A slot keeps naming its item after the last one was sold or
// stored away, so every check asks whether the player still holds it.
#pragma once

#include "game/items/item_type.h"

namespace game {

class Player;

// Index 0..39 of the slot in hand; a row or column out of range is clamped.
int handSlot(Player const& player);
// The item in that slot; kNoItem for an empty one.
ItemType itemInHand(Player const& player);
// The player holds at least one of the item.
bool holds(Player const& player, ItemType item);
// One of the 40 slots names the item and the player holds at least one.
bool hotbarHolds(Player const& player, ItemType item);

}  // namespace game
