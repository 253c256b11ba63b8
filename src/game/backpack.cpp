/*
 * Filters the player's held items into backpack categories and carries out the delete and hotbar
 * actions on the Player. Listing walks the inventory, copies what inCategory accepts and orders
 * the copy, so the inventory itself stays untouched. An item can pass several category tests at
 * once, while Material is the remainder that fails the others. The functions that change something
 * check first, write to the player next and report last through the HUD banner. Hotbar slots
 * arrive as columns of the shown row and become an index into the whole hotbar before use.
 */
#include "game/backpack.h"

#include <algorithm>
#include <cstdint>

#include "core/strings.h"
#include "game/game_model.h"
#include "game/hotbar.h"
#include "game/items/building_item.h"
#include "game/banner_colours.h"
#include "game/player.h"
#include "game/skill_requirements.h"
#include "i18n/i18n.h"

namespace game {

namespace {

// Indexed by the enum's value, so the rows must keep the order of InvCategory; two swapped rows
// would give both categories the wrong label and icon.
constexpr InvCategoryInfo kInfos[kInvCategoryCount] = {
    {"inv.cat.all", "Alle", "📦"},          {"inv.cat.building", "Gebäude", "🏠"},
    {"inv.cat.tool", "Werkzeug", "🔧"},     {"inv.cat.food", "Essen", "🍞"},
    {"inv.cat.seed", "Samen", "🌱"},        {"inv.cat.material", "Material", "🪵"},
    {"inv.cat.animal", "Tiere", "🐔"},      {"inv.cat.potion", "Tränke", "🧪"},
};

constexpr std::uint32_t kDeletedColour = 0xffff643cu;
constexpr std::uint32_t kAssignedColour = 0xff50c878u;
constexpr std::uint32_t kRefusedColour = 0xffdc965au;

bool idStartsWith(ItemType item, char const* prefix) { return core::startsWith(itemInfo(item).id, prefix); }

// Animals are recognised by this list, not by an id prefix. A new animal missing here is absent
// from the Animal category and lands under Material unless another test there rejects it.
bool isAnimal(ItemType item) {
    switch (item) {
    case ItemType::CHICKEN_WHITE:
    case ItemType::CHICKEN_RED:
    case ItemType::CHICKEN_BLACK:
    case ItemType::CHICKEN_GOLDEN:
    case ItemType::COW:
    case ItemType::PIG:
    case ItemType::SHEEP_WHITE:
    case ItemType::BEE_COLONY:
        return true;
    default:
        return false;
    }
}

// Gear with an equip slot, the two traps and the treasure chest are rejected here too, so those
// that no other category accepts appear under All alone.
bool isMaterial(ItemType item) {
    ItemInfo const& info = itemInfo(item);
    if (info.isTool || info.food > 0 || info.equipSlot != kNoEquipSlot || isBuildingItem(item)) return false;
    if (idStartsWith(item, "SEED_") || idStartsWith(item, "SAPLING_") || idStartsWith(item, "POTION_")) return false;
    if (isAnimal(item)) return false;
    return item != ItemType::TRAP && item != ItemType::BEAR_TRAP && item != ItemType::TREASURE_CHEST;
}

// Does no range check of its own; both callers have tested the column against kHotbarColumns
// before.
int rowSlotIndex(Player const& player, int slot) {
    int const row = shownHotbarRow(player);
    return hotbarIndex(row, slot);
}

}  // namespace

InvCategoryInfo const& categoryInfo(InvCategory category) {
    int const i = static_cast<int>(category);
    return kInfos[i >= 0 && i < kInvCategoryCount ? i : 0];
}

bool inCategory(ItemType item, InvCategory category) {
    switch (category) {
    case InvCategory::All:
        return true;
    case InvCategory::Building:
        return isBuildingItem(item);
    case InvCategory::Tool:
        return itemInfo(item).isTool;
    case InvCategory::Food:
        return itemInfo(item).food > 0;
    case InvCategory::Seed:
        return idStartsWith(item, "SEED_") || idStartsWith(item, "SAPLING_");
    case InvCategory::Material:
        return isMaterial(item);
    case InvCategory::Animal:
        return isAnimal(item);
    case InvCategory::Potion:
        return idStartsWith(item, "POTION_");
    }
    // Reached by a value outside the enum, which then lists nothing.
    return false;
}

std::vector<std::pair<ItemType, int>> backpackItems(Player const& player, InvCategory category, InvSort sort) {
    std::vector<std::pair<ItemType, int>> items;
    for (auto const& [type, count] : player.inventory) {
        if (count > 0 && inCategory(type, category)) items.emplace_back(type, count);
    }
    if (sort == InvSort::Name) {
        // Each name is looked up once, not once per comparison.
        std::vector<std::pair<std::string, std::size_t>> names;
        names.reserve(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) names.emplace_back(itemName(items[i].first), i);
        // The index beside each name leads back to its item after sorting, and equal names keep
        // the inventory's order. Bytes are compared, not letters: in UTF-8 "Zaun" comes before
        // "Äpfel", because Ä starts with a byte above Z.
        std::stable_sort(names.begin(), names.end(),
                         [](auto const& a, auto const& b) { return a.first < b.first; });
        std::vector<std::pair<ItemType, int>> sorted;
        sorted.reserve(items.size());
        for (auto const& name : names) sorted.push_back(items[name.second]);
        return sorted;
    }
    if (sort == InvSort::Count) {
        // Stable, so items held in equal numbers keep the inventory's order.
        std::stable_sort(items.begin(), items.end(), [](auto const& a, auto const& b) { return a.second > b.second; });
    }
    return items;
}

std::string countText(int count) {
    // The division drops the remainder: 9999 stays "9999", 10000 gives "10k" and 12999 gives
    // "12k".
    if (count > 9999) return std::to_string(count / 1000) + "k";
    return std::to_string(count);
}

int bagPieceCount(Player const& player) {
    return static_cast<int>(std::count_if(player.bag.begin(), player.bag.end(), [](auto const& p) { return p != nullptr; }));
}

int firstHotbarIndex(Player const& player, ItemType item) {
    // Searches all rows, not just the shown one, so the result is an index into the whole array
    // and not a column that assignToHotbar would take.
    for (int i = 0; i < kHotbarSlots; ++i)
        if (player.hotbar[static_cast<std::size_t>(i)] == item) return i;
    return -1;
}

int deleteStack(GameModel& game, ItemType item) {
    Player& player = *game.player;
    int const n = player.itemCount(item);
    // The count is read beforehand because the banner and the result need it once the stack is
    // gone. If removeItem refuses, nothing is reported as deleted.
    if (n <= 0 || !player.removeItem(item, n)) return 0;
    game.hud.showBanner(i18n::tr("inv.deleted", "🗑 {{icon}} {{what}} ×{{n}} gelöscht",
                                 {{"icon", itemInfo(item).icon}, {"what", itemName(item)}, {"n", std::to_string(n)}}),
                        kDeletedColour);
    return n;
}

RuleOutcome assignToHotbar(GameModel& game, ItemType item, int slot) {
    RuleOutcome outcome;
    Player& player = *game.player;
    if (slot < 0 || slot >= kHotbarColumns) return outcome;
    // The skill test comes before the first write, so a refusal leaves the slot and the active
    // slot as they were. An empty hint means that nothing stands in the way.
    std::string const hint = requirementHint(player.skills, item);
    if (!hint.empty()) {
        game.hud.showBanner(hint, kRefusedColour);
        outcome.playSound("ui_close");
        return outcome;
    }
    player.hotbar[static_cast<std::size_t>(rowSlotIndex(player, slot))] = item;
    // Takes the column, not the array index. The banner counts from 1: column 2 of row 0 reads as
    // row 1, place 3.
    player.activeSlot = slot;
    int const row = shownHotbarRow(player);
    game.hud.showBanner(i18n::tr("inv.assigned", "{{icon}} {{what}} → Leiste {{row}} Platz {{n}}",
                                 {{"icon", itemInfo(item).icon},
                                  {"what", itemName(item)},
                                  {"row", std::to_string(row + 1)},
                                  {"n", std::to_string(slot + 1)}}),
                        kAssignedColour);
    outcome.handled = true;
    return outcome;
}

void clearHotbarSlot(GameModel& game, int slot) {
    // Does nothing without a player, whereas deleteStack and assignToHotbar need game.player to be
    // set.
    if (!game.player || slot < 0 || slot >= kHotbarColumns) return;
    Player& player = *game.player;
    // A reference, so the assignment below empties the player's own slot; activeSlot is left
    // alone.
    ItemType& cell = player.hotbar[static_cast<std::size_t>(rowSlotIndex(player, slot))];
    if (cell == kNoItem) return;
    cell = kNoItem;
    game.hud.showBanner(i18n::tr("hotbar.removed", "Aus der Leiste genommen"), kInfoColour);
}

}  // namespace game
