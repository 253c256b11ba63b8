/*
 * Lists the wearable things a player holds and moves them between bag, inventory and equipment
 * slots. A GearEntry ties the two halves together: gearDisplayList or GearListCache makes it, and
 * wearGear or wearGearEntry takes it back with the same selected slot. Both wearing functions ask
 * crowdedOut before they change the player, so a refusal for a full bag leaves bag, inventory and
 * equipment as they were. The functions taking a GameModel add the message for the HUD or the
 * sound.
 */
#include "game/gear_sheet.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/saturate.h"
#include "game/game_model.h"
#include "game/inventory_full.h"
#include "game/items/item_type.h"
#include "game/max_health.h"
#include "game/player.h"

namespace game {

namespace {

bool listedFor(EquipSlot slot, EquipSlot selected) {
    if (slot == kNoEquipSlot) return false;
    if (selected == kNoEquipSlot) return true;
    if (selected == EquipSlot::RING_RIGHT) return slot == EquipSlot::RING_LEFT || slot == EquipSlot::RING_RIGHT;
    return slot == selected;
}

}  // namespace

std::vector<GearEntry> gearDisplayList(Player const& player, EquipSlot selected) {
    // Each name once, not once per comparison.
    std::vector<std::pair<std::string, std::shared_ptr<ItemInstance> const*>> named;
    named.reserve(player.bag.size());
    for (std::shared_ptr<ItemInstance> const& piece : player.bag) {
        if (!piece || !listedFor(itemInfo(piece->type).equipSlot, selected)) continue;
        // Points into player.bag rather than copying the shared_ptr, which holds as long as the
        // bag is not changed before the list is filled.
        named.emplace_back(itemName(piece->type), &piece);
    }
    std::sort(named.begin(), named.end(), [](auto const& a, auto const& b) { return a.first < b.first; });

    std::vector<GearEntry> out;
    out.reserve(named.size() + player.inventory.size());
    for (auto const& [name, piece] : named) out.push_back({*piece, (*piece)->type});
    for (auto const& [type, count] : player.inventory)
        if (count > 0 && listedFor(itemInfo(type).equipSlot, selected)) out.push_back({nullptr, type});
    return out;
}

std::vector<GearEntry> const& GearListCache::list(Player const& player, EquipSlot selected) {
    // Without the builds_ test, a first call with an empty bag and no slot selected would match
    // the initial members and count as already built.
    bool same = builds_ > 0 && selected == selected_ && bag_.size() == player.bag.size();
    // Compares addresses in bag order, so a reordered bag also builds again, while a change inside
    // a piece does not.
    for (std::size_t i = 0; same && i < bag_.size(); ++i) same = bag_[i] == player.bag[i].get();
    std::size_t held = 0;
    for (auto const& [type, count] : player.inventory) {
        if (count <= 0 || itemInfo(type).equipSlot == kNoEquipSlot) continue;
        same = same && held < held_.size() && held_[held] == type;
        ++held;
    }
    // The size test catches types that went from the end: with two types remembered and only the
    // first still held, the loop finds no mismatch but stops at 1, not 2.
    if (same && held == held_.size()) return list_;

    list_ = gearDisplayList(player, selected);
    ++builds_;
    selected_ = selected;
    bag_.clear();
    for (auto const& piece : player.bag) bag_.push_back(piece.get());
    held_.clear();
    // Must filter exactly as the comparison loop above does, whatever slot is selected; otherwise
    // the two would differ on every call and the list would be built each time.
    for (auto const& [type, count] : player.inventory)
        if (count > 0 && itemInfo(type).equipSlot != kNoEquipSlot) held_.push_back(type);
    return list_;
}

int defencePercent(int defence) {
    // Below 0 the divisor could reach 0 and the share leave 0..100.
    float const d = static_cast<float>(std::max(0, defence));
    // A defence of 50 gives 50 / 150, shown as 33; 100 gives 50 and 300 gives 75.
    return static_cast<int>(d / (d + 100.0f) * 100.0f);
}

namespace {

// The slot a card's thing goes into: its catalogue slot, or the right ring
// slot for a ring while that slot is selected.
EquipSlot wearSlot(ItemType type, EquipSlot selected) {
    EquipSlot const slot = itemInfo(type).equipSlot;
    if (slot == EquipSlot::RING_LEFT && (selected == EquipSlot::RING_LEFT || selected == EquipSlot::RING_RIGHT))
        return selected;
    return slot;
}

// The piece worn in the slot when putting the card's thing on would send it
// to a full bag: a piece out of the bag leaves its place there, a plain item
// does not. Null when it fits.
ItemInstance const* crowdedOut(Player const& player, GearEntry const& entry, EquipSlot slot) {
    auto const worn = player.equipment.find(slot);
    if (worn == player.equipment.end() || !worn->second || player.bagRoom() > 0) return nullptr;
    // A full bag still allows a swap, since the piece leaving it makes room for the worn one.
    bool const fromBag =
        entry.instance && std::find(player.bag.begin(), player.bag.end(), entry.instance) != player.bag.end();
    return fromBag ? nullptr : worn->second.get();
}

}  // namespace

bool wearGearEntry(Player& player, GearEntry const& entry, EquipSlot selected) {
    EquipSlot const slot = wearSlot(entry.type, selected);
    if (slot == kNoEquipSlot || crowdedOut(player, entry, slot)) return false;
    std::shared_ptr<ItemInstance> piece = entry.instance;
    if (piece) {
        std::erase(player.bag, piece);
    } else {
        // The removal is the last step that can refuse, so it comes before equipment is touched.
        if (!player.removeItem(entry.type, 1)) return false;
        piece = makeItemInstance(entry.type, StatRoll{});
    }
    auto worn = player.equipment.find(slot);
    // Runs after the new piece has left the bag, so a full bag does not grow past its size, and
    // before the slot is overwritten.
    if (worn != player.equipment.end() && worn->second) player.bag.push_back(worn->second);
    player.equipment[slot] = std::move(piece);
    player.recalcStats();
    // Needs the recomputed stats; health is only ever lowered here, never raised.
    player.health = std::min(player.health, maxHealth(player));
    return true;
}

bool wearGear(GameModel& game, GearEntry const& entry, EquipSlot selected) {
    if (!game.player) return false;
    // Asked here as well because the plain false from wearGearEntry does not tell which piece was
    // in the way.
    if (ItemInstance const* worn = crowdedOut(*game.player, entry, wearSlot(entry.type, selected))) {
        showInventoryFull(game.hud, worn->type);
        return false;
    }
    return wearGearEntry(*game.player, entry, selected);
}

RuleOutcome takeOffGear(GameModel& game, EquipSlot slot) {
    RuleOutcome out;
    if (!game.player) return out;
    auto const worn = game.player->equipment.find(slot);
    if (worn == game.player->equipment.end() || !worn->second) return out;
    // A full bag leaves the piece worn.
    if (!game.player->unequip(slot)) {
        // Reads the iterator found earlier, so it relies on a refused unequip leaving the slot's
        // map entry in place.
        showInventoryFull(game.hud, worn->second->type);
        out.handled = true;
        return out;
    }
    out.playSound("ui_close");
    out.handled = true;
    return out;
}

}  // namespace game
