// The four rolled stats of a gear piece and the roll that makes them from the
// maker's skill level, the crafting station and, for necklaces, the quests.
#pragma once

#include <array>

#include "core/rng.h"

#include "game/items/crafting_recipe.h"
#include "game/kinds/types.h"

namespace game {

struct StatRoll {
    int speed = 0;
    int strength = 0;
    int life = 0;
    int luck = 0;

    bool operator==(StatRoll const&) const = default;

    // Draws a new quadruple from rng: one uniform for the tier, one raw
    // draw for the total, four uniforms for the per-stat jitter. The four
    // values are non-negative and add up to the tier's total.
    static StatRoll roll(EquipSlot slot, CraftingStation station, int level, int quests, core::Rng& rng);
};

// The pieces of a roll, exposed for the screens that explain them and for tests.
namespace statroll {

inline constexpr int kTierCount = 6;
// The highest total a roll makes (the top tier's), so the highest value of
// any one stat; no stat of a roll is negative.
inline constexpr int kMaxTotal = 180;

// Quality factor of a crafting station (0.9 for any station without its own).
float stationFactor(CraftingStation station);
// Split weights speed, strength, life, luck of a slot (ring weights for any
// slot without its own, -1 included).
std::array<float, 4> slotWeights(EquipSlot slot);
// Quality of a roll: level x station factor x the necklace's quest factor.
float quality(EquipSlot slot, CraftingStation station, int level, int quests);
// Tier weights (tier 1 first) at a quality.
std::array<float, kTierCount> tierWeights(float quality);
// Lowest stat total of a tier (1..6) and the number of totals it spans.
int tierBase(int tier);
int tierSpread(int tier);
// Splits total over the four stats in proportion to the shares (their sum, at
// least 0.0001, is the whole); truncated values, then the missing points one
// by one to the largest remainders, ties to the earlier stat.
std::array<int, 4> splitTotal(int total, std::array<float, 4> const& shares);

}  // namespace statroll

}  // namespace game
