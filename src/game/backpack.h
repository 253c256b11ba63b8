// What the backpack screen lists and does: its eight categories, the sorted
// list of held items, the cell count text, and deleting a stack.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/items/item_type.h"
#include "game/rule_outcome.h"

namespace game {

class GameModel;
class Player;

enum class InvCategory : int { All = 0, Building, Tool, Food, Seed, Material, Animal, Potion };
inline constexpr int kInvCategoryCount = 8;

struct InvCategoryInfo {
    char const* key;    // catalogue key of the chip label
    char const* label;  // German label
    char const* icon;
};
// The category's row; a value outside 0..7 gives the All row.
InvCategoryInfo const& categoryInfo(InvCategory category);
// Whether the item is listed under the category.
bool inCategory(ItemType item, InvCategory category);

// The orders of the list: type order, by translated name byte by byte, by
// count largest first.
enum class InvSort : int { Default = 0, Name = 1, Count = 2 };

// The held items of the category (counts above 0) in the sort order. Gear
// pieces in the bag are not among them.
std::vector<std::pair<ItemType, int>> backpackItems(Player const& player, InvCategory category, InvSort sort);

// A cell's count: up to 9999 as it is, above in whole thousands with "k".
std::string countText(int count);
// The pieces in the bag, for the gear hint.
int bagPieceCount(Player const& player);
// The first of the 40 hotbar slots holding the item, -1 when none does.
int firstHotbarIndex(Player const& player, ItemType item);

// Deletes every piece of the item held now and books the banner
// "inv.deleted"; returns how many went (0: none was left, no banner).
int deleteStack(GameModel& game, ItemType item);

// Puts the item into slot 0..7 of the current hotbar row and makes it the
// active slot, with the banner "inv.assigned"; the item stays in any other
// slot holding it. An unmet skill requirement is refused with its hint and
// the sound "ui_close", changing nothing. handled: the item went in.
RuleOutcome assignToHotbar(GameModel& game, ItemType item, int slot);
// Empties slot 0..7 of the current hotbar row with the banner
// "hotbar.removed"; an empty slot or one out of range changes nothing.
void clearHotbarSlot(GameModel& game, int slot);

}  // namespace game
