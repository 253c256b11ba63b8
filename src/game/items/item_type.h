// Item kinds and their constant catalogue rows: save id, display name, icon,
// tool durability, food value, wearing slot and base value.
#pragma once

#include <string>

#include "game/kinds/item_ids.h"
#include "game/kinds/types.h"

namespace game {

// One catalogue row. isTool is true exactly for the rows with a durability.
struct ItemInfo {
    const char* id;       // upper-case save id, equal to the enumerator name
    const char* nameKey;  // "item." + lower-case id
    const char* nameDe;   // German fallback name
    const char* icon;     // UTF-8 icon text
    bool isTool;
    int maxDurability;    // durability of a fresh tool; 0 otherwise
    int food;             // health restored per piece eaten; 0 = not edible
    EquipSlot equipSlot;  // kNoEquipSlot (-1) = not wearable
    int value;            // base value in coins; 0 = none
};

// The catalogue, one row per ItemType in value order, and the row given for
// any value outside it.
extern const ItemInfo kItems[kItemCount];
extern const ItemInfo kUnknown;

// Row of an item; any value outside 0..307 gives kUnknown. Constant time.
const ItemInfo& itemInfo(ItemType type);

// Display name in the current language; values outside the table give the
// name of "item.none".
std::string itemName(ItemType type);

// The item whose save id equals the text exactly (case-sensitive, no
// trimming); kNoItem for any other text, "NONE" and "" included.
ItemType itemFromId(const std::string& id);

}  // namespace game
