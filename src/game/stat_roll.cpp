// Stat rolls: quality, tier choice, total and the largest-remainder split.
#include "game/stat_roll.h"

#include <algorithm>

#include "core/rng.h"

namespace game {

namespace {

using Tiers = std::array<float, statroll::kTierCount>;

// Weights for tiers 1 to 6 at quality 0, 50 and 100. Each row sums to 100, so an entry reads as a
// percentage.
constexpr Tiers kChancesLvl0 = {60.0f, 30.0f, 9.0f, 0.8f, 0.15f, 0.05f};
constexpr Tiers kChancesLvl50 = {20.0f, 35.0f, 28.0f, 13.0f, 3.0f, 1.0f};
constexpr Tiers kChancesLvl100 = {3.0f, 15.0f, 30.0f, 30.0f, 18.0f, 4.0f};

// A tier's total runs from base to base + spread - 1.
struct TierTotal {
    int base;
    int spread;
};
// The ranges join without gap or overlap: 8 to 17, 18 to 37, 38 to 64, 65 to 99, 100 to 139, 140
// to 180. A change to one spread therefore has to move the next base.
constexpr TierTotal kTierTotals[statroll::kTierCount] = {
    {8, 10}, {18, 20}, {38, 27}, {65, 35}, {100, 40}, {140, 41},
};

static_assert(kTierTotals[statroll::kTierCount - 1].base + kTierTotals[statroll::kTierCount - 1].spread - 1 ==
              statroll::kMaxTotal);

Tiers lerp(Tiers const& from, Tiers const& to, float t) {
    Tiers w{};
    for (int i = 0; i < statroll::kTierCount; ++i) w[i] = (to[i] - from[i]) * t + from[i];
    return w;
}

}  // namespace

namespace statroll {

float stationFactor(CraftingStation station) {
    switch (station) {
    case CraftingStation::HAND: return 0.7f;
    case CraftingStation::WORKBENCH: return 1.0f;
    case CraftingStation::TEXTILE: return 1.1f;
    case CraftingStation::BLACKSMITH: return 1.3f;
    case CraftingStation::CARPENTER: return 1.05f;
    default: return 0.9f;  // FURNACE, CAMPFIRE, ROASTERY, JEWELRY_BENCH, ALCHEMY_BENCH, others
    }
}

// Only the ratios within a row matter, since splitTotal divides by the sum. The order is the one
// in which roll passes the four values to StatRoll.
std::array<float, 4> slotWeights(EquipSlot slot) {
    switch (slot) {
    case EquipSlot::HEAD: return {8, 4, 10, 6};
    case EquipSlot::CHEST: return {4, 8, 12, 4};
    case EquipSlot::LEGS: return {10, 4, 8, 4};
    case EquipSlot::FEET: return {8, 4, 6, 6};
    case EquipSlot::NECK: return {4, 4, 6, 12};
    case EquipSlot::SCARF: return {6, 3, 8, 8};
    case EquipSlot::WEAPON: return {6, 16, 4, 6};
    case EquipSlot::OFFHAND: return {4, 12, 8, 4};
    case EquipSlot::HANDS: return {6, 10, 5, 8};
    case EquipSlot::BRACER: return {4, 8, 8, 4};
    default: return {6, 4, 4, 10};  // the rings and anything unknown
    }
}

// Quests count for NECK alone: 50 quests double the quality, and the factor stops at 4 from 150
// on. Level 40 at the BLACKSMITH gives 52, or 104 for a NECK piece with 50 quests.
float quality(EquipSlot slot, CraftingStation station, int level, int quests) {
    float n = 1.0f;
    if (slot == EquipSlot::NECK) n = std::min(4.0f, 1.0f + static_cast<float>(quests) * 0.02f);
    return static_cast<float>(level) * stationFactor(station) * n;
}

// Quality outside 0 to 100 uses the end rows, as extending the line could make weights negative.
// At q = 25 tier 1 weighs 40, halfway between 60 and 20.
std::array<float, kTierCount> tierWeights(float q) {
    if (q < 0.0f) return kChancesLvl0;
    if (q > 100.0f) return kChancesLvl100;
    if (q < 50.0f) return lerp(kChancesLvl0, kChancesLvl50, q / 50.0f);
    return lerp(kChancesLvl50, kChancesLvl100, (q - 50.0f) / 50.0f);
}

int tierBase(int tier) { return tier >= 1 && tier <= kTierCount ? kTierTotals[tier - 1].base : 0; }
int tierSpread(int tier) { return tier >= 1 && tier <= kTierCount ? kTierTotals[tier - 1].spread : 0; }

// Rounds each share down, then gives the missing points to the largest fractions. Total 10 with
// shares 6, 4, 4, 10 gives 2.5, 1.67, 1.67, 4.17, rounded down to 8 in all; the second and third
// gain one each, making 2, 2, 2, 4.
std::array<int, 4> splitTotal(int total, std::array<float, 4> const& shares) {
    float d = 0.0f;
    for (float x : shares) d += x;
    // Keeps shares that are all 0 from dividing by zero.
    d = std::max(d, 0.0001f);

    std::array<int, 4> value{};
    std::array<float, 4> rest{};
    int assigned = 0;
    for (int i = 0; i < 4; ++i) {
        float exact = shares[i] / d * static_cast<float>(total);
        value[i] = static_cast<int>(exact);
        rest[i] = exact - static_cast<float>(value[i]);
        assigned += value[i];
    }
    int missing = total - assigned;
    while (missing > 0) {
        int best = 0;
        float bestRest = -1.0f;
        for (int i = 0; i < 4; ++i) {
            if (rest[i] > bestRest) {
                bestRest = rest[i];
                best = i;
            }
        }
        ++value[best];
        // Bars this value from a second turn. Once all four are used, best stays 0 and the first
        // value takes what is left.
        rest[best] = -1.0f;
        --missing;
    }
    // Float rounding can also assign too much; the excess comes off the largest value. The break
    // ends the loop when nothing above 0 remains to take from.
    while (missing < 0) {
        int best = 0;
        for (int i = 1; i < 4; ++i)
            if (value[i] > value[best]) best = i;
        if (value[best] <= 0) break;
        --value[best];
        ++missing;
    }
    return value;
}

}  // namespace statroll

// Takes six draws in a fixed order: tier, total, then one per stat. Adding or reordering draws
// changes the result for a given rng state.
StatRoll StatRoll::roll(EquipSlot slot, CraftingStation station, int level, int quests, core::Rng& rng) {
    Tiers w = statroll::tierWeights(statroll::quality(slot, station, level, quests));

    float sum = 0.0f;
    for (float x : w) sum += x;
    // Scaled by the actual sum, as blended floats need not add up to exactly 100. With the level 0
    // row, u = 85 passes 60 but not 90 and gives tier 2.
    float u = rng.nextFloat() * sum;
    int tier = 1;
    float running = 0.0f;
    for (int i = 0; i < statroll::kTierCount; ++i) {
        running += w[i];
        if (running >= u) {
            tier = i + 1;
            break;
        }
    }

    TierTotal const& tt = kTierTotals[tier - 1];
    int total = tt.base + static_cast<int>(rng.next() % static_cast<unsigned>(tt.spread));

    std::array<float, 4> weights = statroll::slotWeights(slot);
    std::array<float, 4> share{};
    // Varies the split but not the total: each weight is scaled by 0.7 plus 0.6 times the draw, so
    // a draw of 0.5 leaves it unchanged.
    for (int i = 0; i < 4; ++i) share[i] = weights[i] * (0.7f + 0.6f * rng.nextFloat());

    std::array<int, 4> value = statroll::splitTotal(total, share);
    return StatRoll{value[0], value[1], value[2], value[3]};
}

}  // namespace game
