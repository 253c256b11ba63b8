// The rules behind the character sheet: which wearable things the player
// owns, in the sheet's order, a piece's tier, and wearing a tapped card
// (a plain inventory item becomes a zero-stat piece when it is worn).
#pragma once

#include <memory>
#include <vector>

#include "game/item_instance.h"
#include "game/kinds/types.h"
#include "game/rule_outcome.h"

namespace game {

class GameModel;
class Player;

struct GearEntry {
    std::shared_ptr<ItemInstance> instance;  // empty for a plain inventory item
    ItemType type;
};

// The bag's wearable pieces by item name, compared byte by byte, then the
// inventory's wearable types in type order. With a slot selected only the
// things for that slot; the right ring slot takes the rings, which all
// declare the left one. kNoEquipSlot selects nothing.
std::vector<GearEntry> gearDisplayList(Player const& player, EquipSlot selected);

// The sheet's list as gearDisplayList gives it, built again only when what it
// shows changed: a piece came into or left the bag, a wearable item's count
// reached or left 0, or another slot is selected. Telling so costs a pass
// over the bag's pointers, far less than naming and sorting the pieces.
class GearListCache {
public:
    std::vector<GearEntry> const& list(Player const& player, EquipSlot selected);
    // How many times the list was built, for tests.
    int builds() const { return builds_; }

private:
    std::vector<GearEntry> list_;
    std::vector<ItemInstance const*> bag_;
    std::vector<ItemType> held_;  // wearable inventory items with a count above 0
    EquipSlot selected_ = kNoEquipSlot;
    int builds_ = 0;
};

// 0..6 from the sum of a piece's own four stats (gems do not count): the
// steps of its star rating.
inline int gearTier(ItemInstance const& piece) { return piece.starCount(); }

// The armour line's percentage: D / (D + 100) x 100, truncated.
int defencePercent(int defence);

// Wears what a card shows in its catalogue slot (a ring in the right slot
// only while that slot is selected). The piece worn there before goes to the
// end of the bag; totals are recomputed and health capped. False, changing
// nothing, for a type without a slot, a plain item no longer held, or a
// plain item whose wearing would send the worn piece into a full bag.
bool wearGearEntry(Player& player, GearEntry const& entry, EquipSlot selected);
// wearGearEntry for the sheet: a refusal for the full bag shows "inv.full"
// with the worn piece's icon.
bool wearGear(GameModel& game, GearEntry const& entry, EquipSlot selected);

// Takes the piece worn in the slot off (Player::unequip: to the end of the
// bag, totals recomputed, health capped); handled, with "ui_close", when one
// was worn there, else nothing happens. With the bag full the piece stays
// worn and "inv.full" shows: handled, without a sound.
RuleOutcome takeOffGear(GameModel& game, EquipSlot slot);

}  // namespace game
