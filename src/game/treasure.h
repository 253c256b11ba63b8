// Treasure chests opened from the hotbar: whether one breaks on opening, what
// a whole one holds, and how its loot reaches the player.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/rng.h"
#include "game/item_instance.h"
#include "game/items/item_type.h"
#include "game/rule_outcome.h"

namespace game {

class GameModel;
class Player;

// What a chest can hold: materials, and the gear pieces that are rolled.
inline constexpr std::array<ItemType, 14> kMaterialPool = {
    ItemType::WOOD,       ItemType::STONE,      ItemType::PLANK,        ItemType::STONE_BRICK, ItemType::COPPER_ORE,
    ItemType::SILVER_ORE, ItemType::GOLD_ORE,   ItemType::IRON_ORE,     ItemType::FIBER,       ItemType::BERRY,
    ItemType::COAL,       ItemType::COPPER_INGOT, ItemType::SILVER_INGOT, ItemType::GOLD_INGOT,
};
inline constexpr std::array<ItemType, 30> kGearPool = {
    ItemType::SHIRT,          ItemType::PANTS,          ItemType::HAT,             ItemType::BOOTS,
    ItemType::FUR_VEST,       ItemType::LEATHER_GLOVES, ItemType::LEATHER_BRACER,  ItemType::BEAR_COAT,
    ItemType::BEAR_HAT,       ItemType::BEAR_PANTS,     ItemType::BEAR_BOOTS,      ItemType::DEER_VEST,
    ItemType::DEER_HAT,       ItemType::DEER_PANTS,     ItemType::DEER_GLOVES,     ItemType::WOODEN_BUCKLER,
    ItemType::COPPER_BUCKLER, ItemType::IRON_BUCKLER,   ItemType::COPPER_RING,     ItemType::SILVER_RING,
    ItemType::GOLD_RING,      ItemType::COPPER_NECKLACE, ItemType::SILVER_NECKLACE, ItemType::GOLD_NECKLACE,
    ItemType::IRON_GAUNTLETS, ItemType::COPPER_BRACER,  ItemType::IRON_BRACER,     ItemType::WOOL_HAT,
    ItemType::WOOL_VEST,      ItemType::WOOL_PANTS,
};

inline constexpr std::uint32_t kTreasureCollectedColour = 0xffffd732u;
inline constexpr std::uint32_t kTreasureRowColour = 0xffc8b464u;
inline constexpr std::uint32_t kTreasureGoneColour = 0xffff643cu;

// One row of a chest's loot list: "×amount", or the stars in detail for gear.
struct LootEntry {
    std::string icon;
    std::string label;
    int amount = 0;
    std::string detail;

    bool operator==(LootEntry const&) const = default;
};

struct TreasureLoot {
    std::vector<std::pair<ItemType, int>> materials;  // in roll order
    int coins = 0;
    std::vector<std::shared_ptr<ItemInstance>> gear;
    std::vector<LootEntry> entries;  // materials, then gold, then gear
};

// max(0.02, 0.2 - 0.002 luck): 0.2 with no luck, 0.1 at 50, 0.02 from 90 on.
float treasureBreakChance(int luck);
// One uniform draw: whether a chest opened with that luck breaks.
bool rollTreasureBreak(int luck, core::Rng& rng);
// The contents of a whole chest: one raw draw picks 2 to 4 distinct
// materials of a shuffled pool, 3 to 10 each; 50 to 500 gold; 1 or 2 distinct
// gear types of a shuffled pool, each rolled at the blacksmith at level 10 to
// 59 with sockets by its stars.
TreasureLoot rollTreasureLoot(core::Rng& rng);

// Takes one chest from the player for hotbar slot 0..7 of the current row;
// the cell empties once none is left (at once when there was none). Whether
// a chest was taken.
bool useUpTreasureChest(Player& player, int hotbarSlot);

struct TreasureHandOver {
    bool granted = false;           // the chest was there and the loot went to the player
    char const* sound = nullptr;    // "complete" when granted
};
// Uses one chest up and, only when there was one, books the loot under
// "Schatztruhe" (materials, then gold; gear into the bag unreported) with a
// banner for the chest and one per row. A chest that left the backpack
// meanwhile gives nothing: the cell empties and a banner says so. A chest
// whose materials or gold the backpack, or whose gear the bag, cannot all
// take stays there, used up in nothing, and "inv.full" names the first that
// does not fit.
TreasureHandOver handOverTreasure(GameModel& game, int hotbarSlot, TreasureLoot const& loot);

// The clock of a chest's screen: the chest shakes until 1.2 s, flashes
// until 1.5 s and opens over the next second (reveal 0 to 1); collecting
// then takes one row every 0.15 s. The screen advances it every frame and
// plays what it asks for.
struct TreasureTimeline {
    static constexpr float kShakeEnd = 1.2f;
    static constexpr float kRevealStart = 1.5f;
    static constexpr float kRowSeconds = 0.15f;

    float elapsed = 0;  // seconds since the screen was entered
    float reveal = 0;   // 0 until 1.5 s, 1 from 2.5 s
    bool soundHitDone = false;
    bool soundGatherDone = false;
    bool soundRevealDone = false;
    bool collecting = false;
    float collectTime = 0;
    int rowsTaken = 0;

    // One frame of dt seconds with `rows` rows listed. Its sounds: one
    // "ui_click" when the frame takes rows (however many), then "rock_hit"
    // once past 0.1 s, "gather" at 1.2 s and "level_up" at 1.5 s, once each.
    // finished: every row is taken, so the loot is handed over now; such a
    // frame asks for nothing else.
    RuleOutcome advance(float dt, int rows);
    // Starts collecting once the chest is open; false before, or when it
    // has begun already.
    bool startCollecting();
};

// The banner of one loot row: "icon label ★★☆☆☆☆" for gear, "icon label ×n"
// for the rest.
std::string lootBannerText(LootEntry const& entry);

}  // namespace game
