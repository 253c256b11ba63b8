/*
 * Chooses the rod, gives its base cast time, decides which fish bites and pays it out. fishCaught
 * turns one uniform draw into a fish through the kCatches table, with the fishing level widening
 * some of the ranges. landFish makes that draw, adds the fish and experience, shows the banners
 * and wears the rod last, so the catch counts even when the rod breaks on it.
 */
#include "game/fishing_rods.h"

#include <algorithm>
#include <string>

#include "core/rng.h"
#include "game/banner_colours.h"
#include "game/game_model.h"
#include "game/hotbar.h"
#include "i18n/i18n.h"

namespace game {

namespace {

// A fish is landed when u lies below base + perLevel * level; rows are tried
// rare first. A negative base marks a fish the rod never lands.
struct Threshold {
    float base;
    // Added to base for each fishing level: 0.05 with 0.002 per level makes 0.07 at level 10.
    float perLevel;
};

struct CatchRow {
    ItemType rod;  // kNoItem: every rod not listed before
    Threshold rare;
    Threshold large;
    Threshold medium;
};

constexpr Threshold kNever = {-1.0f, 0.0f};

// Limits are tested in turn against the same draw, so they add up rather than stand alone. The
// SILVER_ROD at level 0 gives rare below 0.05, large up to 0.3, medium up to 0.7 and small above.
// The kNoItem row must stay last, since fishCaught falls back on the last entry.
constexpr CatchRow kCatches[] = {
    {ItemType::SILVER_ROD, {0.05f, 0.002f}, {0.3f, 0.002f}, {0.7f, 0.0f}},
    {ItemType::GOLD_ROD, {0.15f, 0.003f}, {0.5f, 0.003f}, {0.8f, 0.0f}},
    {ItemType::COPPER_ROD, kNever, {0.05f, 0.001f}, {0.4f, 0.002f}},
    {kNoItem, kNever, kNever, {0.1f, 0.002f}},
};

bool below(float u, Threshold t, float level) {
    // Returns before the level is added, so no level can lift a fish marked this way into reach.
    if (t.base < 0.0f) return false;
    float const limit = t.base + t.perLevel * level;
    return u < limit;
}

}  // namespace

std::vector<ItemType> const& fishingRods() {
    // The order is the ranking: bestRod returns the first one the hotbar holds, so a new rod
    // belongs at its rank and not simply at the end.
    static std::vector<ItemType> const rods = {
        ItemType::GOLD_ROD, ItemType::SILVER_ROD, ItemType::COPPER_ROD, ItemType::BRASS_ROD, ItemType::FISHING_ROD,
    };
    return rods;
}

bool isFishingRod(ItemType item) {
    std::vector<ItemType> const& rods = fishingRods();
    return std::find(rods.begin(), rods.end(), item) != rods.end();
}

std::optional<ItemType> bestRod(Player const& player) {
    for (ItemType rod : fishingRods())
        if (hotbarHolds(player, rod)) return rod;
    return std::nullopt;
}

float baseCastTime(ItemType rod) {
    switch (rod) {
    case ItemType::COPPER_ROD: return 3.5f;
    case ItemType::BRASS_ROD: return 5.0f;
    case ItemType::SILVER_ROD: return 2.5f;
    case ItemType::GOLD_ROD: return 1.8f;
    default: return 5.0f;
    }
}

ItemType fishCaught(ItemType rod, int level, float u) {
    // BRASS_ROD and FISHING_ROD have no row of their own and keep this one.
    CatchRow const* row = &kCatches[std::size(kCatches) - 1];
    for (CatchRow const& r : kCatches)
        if (r.rod == rod) {
            row = &r;
            break;
        }
    float const l = static_cast<float>(level);
    // With a GOLD_ROD at level 10 and u = 0.4, rare ends at 0.18 and large at 0.53, so the fish is
    // FISH_LARGE.
    if (below(u, row->rare, l)) return ItemType::FISH_RARE;
    if (below(u, row->large, l)) return ItemType::FISH_LARGE;
    if (below(u, row->medium, l)) return ItemType::FISH_MEDIUM;
    return ItemType::FISH_SMALL;
}

int fishingXp(ItemType fish) {
    switch (fish) {
    case ItemType::FISH_RARE: return 60;
    case ItemType::FISH_LARGE: return 35;
    case ItemType::FISH_MEDIUM: return 20;
    default: return 10;
    }
}

RuleOutcome landFish(GameModel& game, core::Rng& rng, ItemType rod, int caught, int total) {
    RuleOutcome outcome;
    if (!game.player) return outcome;
    Player& player = *game.player;
    // Read before addXp, so a level gained by this catch first helps the next one.
    int const level = player.skills.level(SkillType::FISHING);
    ItemType const fish = fishCaught(rod, level, rng.nextFloat());
    {
        // The inner block ends the reason right after the fish is booked.
        Player::Reason reason(player, i18n::tr("log.fished", "geangelt"));
        player.addItem(fish, 1);
    }
    std::string const levelUp = player.skills.addXp(SkillType::FISHING, fishingXp(fish));
    // caught is the number landed before this fish: 2 of 5 shows as 3/5.
    game.hud.showBanner(i18n::tr("fishing.caught", "{{icon}} {{what}} gefangen!  ({{n}}/{{total}})",
                                 {{"icon", itemInfo(fish).icon},
                                  {"what", itemName(fish)},
                                  {"n", std::to_string(caught + 1)},
                                  {"total", std::to_string(total)}}),
                        kInfoColour);
    if (!levelUp.empty()) game.hud.showBanner("🌟 " + levelUp, kLevelUpColour);
    if (player.wearTool(rod)) {
        game.hud.showBanner(itemName(rod) + i18n::tr("tool.broken_short", " kaputt!"), kInfoColour);
        // Set only when wearTool reports the rod broken; otherwise finished keeps its default.
        outcome.finished = true;
    }
    return outcome;
}

}  // namespace game
