/*
 * Rolls whether a treasure chest breaks and what a whole one holds, times its opening screen and
 * hands the loot over. The loot is rolled once and carried in a TreasureLoot, whose entries serve
 * both as the rows the timeline counts and as banners. When the timeline reports finished, the
 * hand-over checks the room, uses up the chest and only then books the goods. The draws share one
 * generator, so adding, dropping or reordering one changes the loot that follows for the same
 * seed.
 */
#include "game/treasure.h"

#include <algorithm>

#include "game/game_model.h"
#include "game/hotbar.h"
#include "game/inventory_full.h"
#include "game/items/crafting_recipe.h"
#include "game/player.h"
#include "game/stat_roll.h"
#include "i18n/i18n.h"

namespace game {

namespace {

// Fisher-Yates from the back, one raw draw per step.
template <typename T, std::size_t N>
std::array<T, N> shuffled(std::array<T, N> pool, core::Rng& rng) {
    // Each step fixes the last open place, and j may equal k - 1, which leaves the item where it
    // is. The 14 materials take 13 draws and the 30 gear types take 29. The pool is a copy, so the
    // constant table stays in order.
    for (std::size_t k = N; k >= 2; --k) {
        std::size_t const j = rng.next() % static_cast<std::uint32_t>(k);
        std::swap(pool[k - 1], pool[j]);
    }
    return pool;
}

// The hotbar cell of slot 0..7 in the row shown now; null for another slot.
ItemType* hotbarCell(Player& player, int hotbarSlot) {
    if (hotbarSlot < 0 || hotbarSlot >= kHotbarColumns) return nullptr;
    int const row = shownHotbarRow(player);
    return &player.hotbar[static_cast<std::size_t>(hotbarIndex(row, hotbarSlot))];
}

}  // namespace

float treasureBreakChance(int luck) { return std::max(0.02f, 0.2f - 0.002f * static_cast<float>(luck)); }

// With luck 50 the chance is 0.1: a draw of 0.05 breaks the chest, while one of exactly 0.1 does
// not.
bool rollTreasureBreak(int luck, core::Rng& rng) { return treasureBreakChance(luck) > rng.nextFloat(); }

TreasureLoot rollTreasureLoot(core::Rng& rng) {
    TreasureLoot loot;
    // Drawn before the shuffle although it is used after it; moving it down would change the loot
    // of a given seed.
    std::uint32_t const n = rng.next();
    auto const materials = shuffled(kMaterialPool, rng);
    // The remainder is 0 to 2, so a draw of 7 gives 1 + 2 = 3 materials. Taking them from the
    // front of a shuffled pool keeps them distinct.
    std::size_t const materialCount = n % 3 + 2;
    for (std::size_t i = 0; i < materialCount; ++i) {
        ItemType const type = materials[i];
        int const count = static_cast<int>(rng.next() & 7u) + 3;
        loot.materials.emplace_back(type, count);
        loot.entries.push_back({itemInfo(type).icon, itemName(type), count, ""});
    }
    loot.coins = static_cast<int>(rng.next() % 451u) + 50;
    loot.entries.push_back({"G", i18n::tr("treasure.gold", "Gold"), loot.coins, ""});

    std::size_t const gearCount = (rng.next() & 1u) + 1;
    auto const gear = shuffled(kGearPool, rng);
    for (std::size_t i = 0; i < gearCount; ++i) {
        ItemType const type = gear[i];
        EquipSlot const slot = itemInfo(type).equipSlot;
        // A type without a slot is passed over before any draw for it, so the chest then holds one
        // piece fewer.
        if (slot == kNoEquipSlot) continue;
        int const level = static_cast<int>(rng.next() % 50u) + 10;
        auto piece = makeItemInstance(type, StatRoll::roll(slot, CraftingStation::BLACKSMITH, level, 0, rng));
        // A tier-k roll has k stars, so the star count is the tier.
        piece->socketCount = ItemInstance::rollSocketCount(piece->starCount(), rng);
        // The stars must be read before the next line moves piece away.
        loot.entries.push_back({itemInfo(type).icon, itemName(type), 1, piece->starString()});
        loot.gear.push_back(std::move(piece));
    }
    return loot;
}

bool useUpTreasureChest(Player& player, int hotbarSlot) {
    bool const taken = player.removeItem(ItemType::TREASURE_CHEST, 1);
    // Counted after the removal, so using the last chest empties the cell at once. The cell is not
    // compared with the chest type, so hotbarSlot must be the slot the chest was used from.
    if (player.itemCount(ItemType::TREASURE_CHEST) < 1)
        if (ItemType* cell = hotbarCell(player, hotbarSlot)) *cell = kNoItem;
    return taken;
}

RuleOutcome TreasureTimeline::advance(float dt, int rows) {
    RuleOutcome out;
    elapsed += dt;
    // Opening takes one second: at 2.0 s reveal is 0.5, and from 2.5 s on it stays 1.
    reveal = elapsed < kRevealStart ? 0.0f : std::min(1.0f, elapsed - kRevealStart);
    if (collecting) {
        collectTime += dt;
        // A hair of slack, so the frame whose clock reaches a step on paper
        // takes its row although the float sum falls just short of it.
        int const t = static_cast<int>(collectTime / kRowSeconds + 1e-4f);
        // After a long frame t can jump several rows, even past the last one, which is why the
        // test below uses >=. With 5 rows the loot is due after 0.75 s of collecting.
        if (rowsTaken < t && rowsTaken < rows) {
            rowsTaken = t;
            out.playSound("ui_click");
        }
        if (rowsTaken >= rows) {
            out.finished = true;
            return out;
        }
    }
    // Each flag lets its sound play once. The tests are independent, so a single long frame past
    // 1.5 s asks for all three.
    if (!soundHitDone && elapsed > 0.1f) {
        soundHitDone = true;
        out.playSound("rock_hit");
    }
    if (!soundGatherDone && elapsed >= kShakeEnd) {
        soundGatherDone = true;
        out.playSound("gather");
    }
    if (!soundRevealDone && elapsed >= kRevealStart) {
        soundRevealDone = true;
        out.playSound("level_up");
    }
    return out;
}

bool TreasureTimeline::startCollecting() {
    // The second test keeps a repeated click from setting the clock and the taken rows back to
    // zero.
    if (reveal < 1.0f || collecting) return false;
    collecting = true;
    collectTime = 0;
    rowsTaken = 0;
    return true;
}

std::string lootBannerText(LootEntry const& entry) {
    std::string text = entry.icon + " " + entry.label;
    if (!entry.detail.empty()) return text + " " + entry.detail;
    return text + " ×" + std::to_string(entry.amount);
}

TreasureHandOver handOverTreasure(GameModel& game, int hotbarSlot, TreasureLoot const& loot) {
    TreasureHandOver out;
    if (!game.player) return out;
    Player& player = *game.player;
    // The loot is rolled on opening and kept nowhere else: a chest whose
    // goods do not all fit stays closed in the backpack, all of them in it.
    if (player.itemCount(ItemType::TREASURE_CHEST) >= 1) {
        // kNoItem means that everything has fitted so far. Once a type is set the later tests are
        // skipped, so the banner names the first misfit in the order materials, coins, gear.
        ItemType overflow = kNoItem;
        for (auto const& [type, count] : loot.materials)
            if (overflow == kNoItem && count > player.roomFor(type)) overflow = type;
        if (overflow == kNoItem && loot.coins > player.roomFor(ItemType::COIN)) overflow = ItemType::COIN;
        if (overflow == kNoItem && loot.gear.size() > player.bagRoom())
            overflow = loot.gear.front() ? loot.gear.front()->type : ItemType::TREASURE_CHEST;
        if (overflow != kNoItem) {
            showInventoryFull(game.hud, overflow);
            return out;
        }
    }
    // Without a chest the room test above was skipped, so the player hears that the chest is gone
    // and not that the backpack is full.
    if (!useUpTreasureChest(player, hotbarSlot)) {
        game.hud.showBanner(i18n::tr("treasure.gone", "Keine Schatztruhe mehr im Rucksack!"), kTreasureGoneColour);
        return out;
    }
    // Created after the chest is removed and alive until the function returns, so it covers the
    // materials and the coins but not the chest itself.
    Player::Reason reason(player, i18n::tr("log.treasure", "Schatztruhe"));
    for (auto const& [type, count] : loot.materials) player.addWhatFits(type, count);
    player.addWhatFits(ItemType::COIN, loot.coins);
    for (auto const& piece : loot.gear)
        if (piece) player.bag.push_back(piece);
    game.hud.showBanner("📦 " + i18n::tr("treasure.collected", "Schatztruhe eingesammelt!"), kTreasureCollectedColour);
    for (LootEntry const& entry : loot.entries) game.hud.showBanner(lootBannerText(entry), kTreasureRowColour);
    out.granted = true;
    out.sound = "complete";
    return out;
}

}  // namespace game
