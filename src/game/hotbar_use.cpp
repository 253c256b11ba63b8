/*
 * Carries out a press on one slot of the shown hotbar row: riding or getting off, drinking a
 * potion or coffee, asking for the treasure chest screen, or eating. useHotbarItem looks the item
 * up in the horse and potion tables, turns away items without a use, empties a slot whose item has
 * run out, and then runs the one branch that fits. Changes go straight into the player and the
 * banner, while sounds and screen requests travel back in the RuleOutcome. An item is spent only
 * after the checks that can refuse its use.
 */
#include "game/hotbar_use.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/saturate.h"
#include "game/banner_colours.h"
#include "game/game_model.h"
#include "game/hotbar.h"
#include "game/max_health.h"
#include "i18n/i18n.h"

namespace game {

namespace {

constexpr std::uint32_t kMountColour = 0xffc8a03cu;
constexpr std::uint32_t kBuffRunsColour = 0xffc8a028u;
constexpr std::uint32_t kCoffeeRunsColour = 0xffa08228u;
constexpr std::uint32_t kCoffeeColour = 0xffa06e28u;
constexpr std::uint32_t kFullColour = 0xffb4b43cu;
constexpr std::uint32_t kHealColour = 0xffdc5050u;
constexpr float kPotionSeconds = 180.0f;
constexpr float kCoffeeSeconds = 120.0f;

struct Potion {
    ItemType item;
    BuffType buff;
    float value;
};

// An item listed here is treated as a potion by that alone; the value is handed to the buff
// unchanged.
constexpr Potion kPotions[] = {
    {ItemType::POTION_SPEED, BuffType::SPEED_BOOST, 0.25f},
    {ItemType::POTION_STRENGTH, BuffType::STRENGTH_BOOST, 4.0f},
    {ItemType::POTION_LUCK, BuffType::LUCK_BOOST, 0.25f},
    {ItemType::POTION_DEFENSE, BuffType::DEFENSE_BOOST, 4.0f},
    {ItemType::POTION_GATHER, BuffType::GATHER_BOOST, 1.0f},
    {ItemType::POTION_REGEN, BuffType::REGEN, 1.0f},
};

struct HorseItem {
    ItemType item;
    HorseColor color;
};

constexpr HorseItem kHorses[] = {
    {ItemType::HORSE_BROWN, HorseColor::BROWN},
    {ItemType::HORSE_BLACK, HorseColor::BLACK},
    {ItemType::HORSE_WHITE, HorseColor::WHITE},
    {ItemType::HORSE_SPOTTED, HorseColor::SPOTTED},
};

// Null means the item is no potion. The pointer leads into the constant table and stays valid.
Potion const* potionOf(ItemType item) {
    for (Potion const& p : kPotions)
        if (p.item == item) return &p;
    return nullptr;
}

HorseItem const* horseOf(ItemType item) {
    for (HorseItem const& h : kHorses)
        if (h.item == item) return &h;
    return nullptr;
}

// The colour's own speed, or the best carried horse of that colour.
float ridingSpeedFor(Player const& player, HorseColor color) {
    // Starting from the colour's own speed means a slower carried horse never lowers it: with 1.3
    // for the colour and carried horses of 1.2 and 1.45, the result is 1.45.
    float speed = horseColorInfo(color).speed;
    for (StableHorse const& h : player.horseBag)
        if (h.color == color) speed = std::max(speed, h.speedMultiplier());
    return speed;
}

}  // namespace

// The slot is a column of the shown row, not an index into the whole hotbar. Without a player or
// with a column out of range, nothing changes and the outcome comes back as built.
RuleOutcome useHotbarItem(GameModel& game, int slot) {
    RuleOutcome out;
    if (!game.player || slot < 0 || slot >= kHotbarColumns) return out;
    Player& player = *game.player;
    // A reference, so that emptying the entry changes the player's hotbar; the copy below still
    // names the item after that.
    ItemType& entry = player.hotbar[static_cast<std::size_t>(hotbarIndex(shownHotbarRow(player), slot))];
    ItemType const item = entry;
    if (item == kNoItem) return out;
    HUD& hud = game.hud;

    HorseItem const* horse = horseOf(item);
    Potion const* potion = potionOf(item);
    int const food = itemInfo(item).food;
    bool const usable =
        horse || potion || item == ItemType::ROASTED_COFFEE || item == ItemType::TREASURE_CHEST || food > 0;
    // Comes before the count check, so a slot naming an item without a use here is left as it is,
    // even when none is held.
    if (!usable) return out;

    // A slot keeps naming its item after the last one was sold or stored
    // away; such a slot must give no ride, buff or meal, so it is emptied.
    // Getting off needs no horse in the backpack.
    if (!(horse && player.riding) && player.itemCount(item) < 1) {
        entry = kNoItem;
        return out;
    }
    // After one was taken: the slot goes when the last one is gone.
    auto spendOne = [&]() {
        // If nothing could be taken, false makes the caller return before it grants any effect.
        if (!player.removeItem(item, 1)) {
            entry = kNoItem;
            return false;
        }
        if (player.itemCount(item) < 1) entry = kNoItem;
        return true;
    };

    if (horse) {
        // While riding, a horse of any colour means getting off: pressing a white one on a brown
        // one does not swap them.
        if (player.riding) {
            player.riding = false;
            player.ridingSpeed = 0.0f;
            hud.showBanner("🐴 " + i18n::tr("ride.off", "Abgestiegen."), kInfoColour);
            return out;
        }
        float const speed = ridingSpeedFor(player, horse->color);
        player.riding = true;
        player.ridingColor = horse->color;
        player.ridingSpeed = speed;
        out.playSound("item_place");
        // The speed is a multiplier, so 1.25 shows as 25; fractions of a percent are cut off.
        int const percent = static_cast<int>((speed - 1.0f) * 100.0f);
        hud.showBanner("🐴 " + i18n::tr("ride.on", "Aufgestiegen! +{{a}} % Tempo", {{"a", std::to_string(percent)}}),
                       kMountColour);
        return out;
    }

    if (potion) {
        BuffInfo const& info = buffInfo(potion->buff);
        // Checked before spending, so a second potion of a running buff is neither lost nor
        // stacked.
        if (player.hasBuff(potion->buff)) {
            hud.showBanner(i18n::tr("buff.active", "{{a}} {{b}} wirkt schon",
                                    {{"a", info.icon}, {"b", buffName(potion->buff)}}),
                           kBuffRunsColour);
            return out;
        }
        if (!spendOne()) return out;
        player.buffs.push_back(ActiveBuff{potion->buff, kPotionSeconds, potion->value});
        int const minutes = static_cast<int>(kPotionSeconds / 60.0f);
        hud.showBanner(i18n::tr("buff.applied", "{{a}} {{b}} für {{c}} Minuten",
                                {{"a", info.icon}, {"b", buffName(potion->buff)}, {"c", std::to_string(minutes)}}),
                       info.color);
        return out;
    }

    if (item == ItemType::ROASTED_COFFEE) {
        if (player.coffeeTimer > 0.0f) {
            hud.showBanner(i18n::tr("coffee.active", "Der Kaffee wirkt noch."), kCoffeeRunsColour);
            return out;
        }
        if (!spendOne()) return out;
        player.coffeeTimer = kCoffeeSeconds;
        hud.showBanner("☕ " + i18n::tr("coffee.boost", "Kaffee! Zwei Minuten schneller."), kCoffeeColour);
        return out;
    }

    if (item == ItemType::TREASURE_CHEST) {
        ScreenRequest chest;
        chest.kind = ScreenKind::TreasureOpen;
        // The index is the column pressed, without the row. The chest is not taken from the player
        // here.
        chest.index = slot;
        out.openScreen(chest);
        return out;
    }

    // Only food reaches this point, since each branch above returns.
    int const most = maxHealth(player);
    std::string const icon = itemInfo(item).icon;
    // Health may also lie above the maximum; without this test the heal below would turn negative.
    if (player.health >= most) {
        hud.showBanner(i18n::tr("heal.full", "{{a}} Leben ist voll", {{"a", icon}}), kFullColour);
        return out;
    }
    // Heals no more than is missing: food worth 30 at 85 of 100 gives 15. The wider type keeps the
    // subtraction from overflowing.
    int const heal = static_cast<int>(std::min<long long>(food, static_cast<long long>(most) - player.health));
    if (!spendOne()) return out;
    player.health = core::addSaturated(player.health, heal);
    // The flash and the banner get the capped amount, not the food's full value.
    player.triggerHealFlash(heal);
    hud.showBanner(i18n::tr("heal.done", "{{a}} +{{b}} Leben", {{"a", icon}, {"b", std::to_string(heal)}}),
                   kHealColour);
    return out;
}

}  // namespace game
