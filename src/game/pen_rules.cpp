/*
 * Carries out the actions of the animal buildings' panels on the player's items and on counters
 * the caller passes by reference, so one rule can serve several buildings. Each rule checks limits
 * and stock first; a refusal changes no item or counter. After that the items move, the counter
 * follows and a banner reports the result. An empty PenOutcome means no sound. Apart from filling
 * water, the rules that change something use game.player unchecked, so a player must exist.
 */
#include "game/pen_rules.h"

#include <algorithm>
#include <climits>

#include "core/strings.h"
#include "game/world/store_caps.h"
#include "game/world/world_object.h"

namespace game {

namespace {

constexpr int kTroughStep = 5;  // hay or water one tap puts in
constexpr std::uint32_t kWaterColour = 0xff50a0f0u;
constexpr std::uint32_t kHoneyColour = 0xffffd23cu;
constexpr int kBeekeepingXpPerHoney = 3;

}  // namespace

int enclosurePrice(ObjectType building) {
    return building == ObjectType::HORSE_STABLE ? kPaddockPrice : kEnclosurePrice;
}

// Call this only while `owned` is false: the price is taken without looking at the flag.
PenOutcome buyPenEnclosure(GameModel& game, ObjectType building, bool& owned, std::string const& boughtBanner,
                           std::uint32_t boughtColour) {
    Player& player = *game.player;
    int const price = enclosurePrice(building);
    if (player.itemCount(ItemType::COIN) < price) {
        game.hud.showBanner(
            i18n::tr("pen.not_enough_coins", "Nicht genug Münzen! ({{a}} G nötig)", {{"a", core::str(price)}}),
            kPenInfoColour);
        return {};
    }
    {
        // The block ends the reason's lifetime right after the coins are removed.
        Player::Reason reason(player, i18n::tr("log.animal_bought", "Tier gekauft"));
        player.removeItem(ItemType::COIN, price);
    }
    owned = true;
    game.hud.showBanner(boughtBanner, boughtColour);
    return {};
}

PenOutcome addTroughHay(GameModel& game, int& hay, int capacity) {
    Player& player = *game.player;
    if (hay >= capacity) {
        game.hud.showBanner(i18n::tr("pen.hay_full", "Heutrog voll! ({{a}}/{{a}})", {{"a", core::str(capacity)}}),
                            kPenInfoColour);
        return {};
    }
    int const held = player.itemCount(ItemType::HAY);
    if (held < 1) {
        game.hud.showBanner(i18n::tr("pen.no_hay", "Kein Heu im Rucksack!"), kPenInfoColour);
        return {};
    }
    // A saved trough may hold anything; the room left is counted from 0 up.
    int const n = std::min({held, kTroughStep, capacity - std::max(hay, 0)});
    // With a trough at 18 of 20 and 9 hay held, n is min(9, 5, 2) = 2, so only what fits leaves
    // the backpack. A trough at -3 counts as empty and ends at 5.
    player.removeItem(ItemType::HAY, n);
    hay = std::max(hay, 0) + n;
    game.hud.showBanner("🌿 " + i18n::tr("pen.hay_added", "{{a}} Heu eingelegt! ({{b}}/{{c}})",
                                        {{"a", core::str(n)}, {"b", core::str(hay)}, {"c", core::str(capacity)}}),
                        kPenInfoColour);
    return {};
}

PenOutcome addTroughWater(GameModel& game, int& water, int capacity) {
    if (water >= capacity) {
        game.hud.showBanner(i18n::tr("pen.water_full", "Wassertrog voll! ({{a}}/{{a}})", {{"a", core::str(capacity)}}),
                            kPenInfoColour);
        return {};
    }
    // From 18 of 20 this stops at 20. Water costs no item, so nothing has to be worked out for the
    // part that does not fit.
    water = std::min(std::max(water, 0) + kTroughStep, capacity);
    game.hud.showBanner("💧 " + i18n::tr("pen.water_added", "Wasser aufgefüllt! ({{a}}/{{b}})",
                                        {{"a", core::str(water)}, {"b", core::str(capacity)}}),
                        kWaterColour);
    return {};
}

int collectPenStore(GameModel& game, int& store, ItemType item, PenText1 banner, std::uint32_t colour) {
    if (store <= 0) return 0;
    // `store` refers to the building's own counter, so the amount is kept for the banner and the
    // return value before it is zeroed.
    int const amount = store;
    game.player->addItem(item, amount);
    store = 0;
    game.hud.showBanner(banner(amount), colour);
    return amount;
}

PenOutcome addBeeColony(GameModel& game, WorldObject& hive) {
    Player& player = *game.player;
    // Using >= also refuses a hive whose count already lies above the limit.
    if (hive.beeCount >= kMaxBeeColonies) {
        game.hud.showBanner(
            i18n::tr("hive.full", "Bienenstock ist voll! (höchstens {{a}})", {{"a", core::str(kMaxBeeColonies)}}),
            kPenInfoColour);
        return {};
    }
    if (player.itemCount(ItemType::BEE_COLONY) < 1) {
        game.hud.showBanner(i18n::tr("hive.no_colony", "Kein Bienenvolk im Rucksack!"), kPenInfoColour);
        return {};
    }
    player.removeItem(ItemType::BEE_COLONY, 1);
    // A negative count is treated as an empty hive, so -2 becomes 1.
    hive.beeCount = std::max(hive.beeCount, 0) + 1;
    game.hud.showBanner("🐝 " + i18n::tr("hive.colony_added", "Bienenvolk eingesetzt! ({{a}}/{{b}})",
                                        {{"a", core::str(hive.beeCount)}, {"b", core::str(kMaxBeeColonies)}}),
                        kPenInfoColour);
    return {"craft_done"};
}

PenOutcome collectHoney(GameModel& game, WorldObject& hive) {
    if (hive.honeyStored < 1) {
        game.hud.showBanner(i18n::tr("hive.no_honey", "Kein Honig zum Einsammeln."), kPenInfoColour);
        return {};
    }
    // collectPenStore zeroes honeyStored through its reference; without this copy the experience
    // below would be worked out from 0.
    int const honey = hive.honeyStored;
    // The banner lambda must stay without captures, because PenText1 is a plain function pointer.
    collectPenStore(
        game, hive.honeyStored, ItemType::HONEY,
        [](int n) {
            return "🍯 " + i18n::tr("hive.collected", "{{a}} Honig eingesammelt!", {{"a", std::to_string(n)}});
        },
        kHoneyColour);
    // Dividing first avoids overflow in the product: 4 honey give 12 experience, while an amount
    // above INT_MAX / 3 gives INT_MAX.
    game.player->skills.addXp(SkillType::BEEKEEPING,
                              honey > INT_MAX / kBeekeepingXpPerHoney ? INT_MAX : kBeekeepingXpPerHoney * honey);
    return {"complete"};
}

}  // namespace game
