/*
 * Pins down how a stat roll is built, first stage by stage and then as a whole. Level, station and
 * quests give a quality, quality gives six tier weights, the tier drawn gives a point total, and
 * the total is split over four stats by slot weight. One test replays a seeded roll on a second
 * generator in the same draw order, so a reordered or extra draw shows up there. The last test
 * rolls in bulk and checks the sums against the tier ranges.
 */
#include "game/stat_roll.h"

#include <random>

#include <gtest/gtest.h>

#include "core/rng.h"

namespace {

using game::CraftingStation;
using game::EquipSlot;
using game::StatRoll;
namespace sr = game::statroll;

using Tiers = std::array<float, 6>;
// One weight per tier, lowest tier first, at qualities 0, 50 and 100. Every row adds up to 100, so
// a weight reads as a percentage.
constexpr Tiers kLvl0 = {60.0f, 30.0f, 9.0f, 0.8f, 0.15f, 0.05f};
constexpr Tiers kLvl50 = {20.0f, 35.0f, 28.0f, 13.0f, 3.0f, 1.0f};
constexpr Tiers kLvl100 = {3.0f, 15.0f, 30.0f, 30.0f, 18.0f, 4.0f};

// Dropping 8 of the 32 bits leaves 24, which a float holds exactly, so the result stays below 1
// and cannot round up to it.
float uniform(std::mt19937& mt) { return static_cast<float>(mt() >> 8) * 0x1p-24f; }

TEST(StatRollTest, QualityFromLevelStationAndQuests) {
    struct Case { EquipSlot slot; CraftingStation station; int level; int quests; float q; };
    // The NECK rows fit a bonus of 0.2 per quest capped at 30: 50 quests give 10 + 10 = 20, while
    // 200 stop at 10 + 30 = 40. Nothing holds it from below, so -100 gives 10 - 20 = -10. HEAD
    // ignores its 500 quests.
    for (Case c : {Case{EquipSlot::HEAD, CraftingStation::HAND, 100, 0, 100.0f * 0.7f},
                   Case{EquipSlot::HEAD, CraftingStation::BLACKSMITH, 100, 0, 100.0f * 1.3f},
                   Case{EquipSlot::HEAD, CraftingStation::WORKBENCH, 10, 500, 10.0f},
                   Case{EquipSlot::CHEST, CraftingStation::TEXTILE, 10, 0, 10.0f * 1.1f},
                   Case{EquipSlot::CHEST, CraftingStation::CARPENTER, 10, 0, 10.0f * 1.05f},
                   Case{EquipSlot::NECK, CraftingStation::WORKBENCH, 10, 0, 10.0f},
                   Case{EquipSlot::NECK, CraftingStation::WORKBENCH, 10, 50, 20.0f},
                   Case{EquipSlot::NECK, CraftingStation::WORKBENCH, 10, 200, 40.0f},
                   Case{EquipSlot::NECK, CraftingStation::WORKBENCH, 10, -100, -10.0f},
                   Case{EquipSlot::HEAD, CraftingStation::HAND, -5, 0, -5.0f * 0.7f}}) {
        EXPECT_FLOAT_EQ(sr::quality(c.slot, c.station, c.level, c.quests), c.q);
    }
    for (auto st : {CraftingStation::FURNACE, CraftingStation::CAMPFIRE, CraftingStation::ROASTERY,
                    CraftingStation::JEWELRY_BENCH, CraftingStation::ALCHEMY_BENCH,
                    static_cast<CraftingStation>(42)})
        EXPECT_EQ(sr::stationFactor(st), 0.9f);
}

TEST(StatRollTest, TierWeightsAtAndBetweenTheAnchors) {
    // Exact comparison on purpose: at the anchors and beyond both ends the rows must come back
    // without interpolation rounding.
    EXPECT_EQ(sr::tierWeights(0.0f), kLvl0);
    EXPECT_EQ(sr::tierWeights(-3.5f), kLvl0);
    EXPECT_EQ(sr::tierWeights(50.0f), kLvl50);
    EXPECT_EQ(sr::tierWeights(100.0f), kLvl100);
    EXPECT_EQ(sr::tierWeights(130.0f), kLvl100);
    Tiers mid = sr::tierWeights(70.0f);  // level 100 by hand: t = 0.4
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(mid[i], kLvl50[i] + (kLvl100[i] - kLvl50[i]) * 0.4f);
    Tiers low = sr::tierWeights(25.0f);
    // Quality 25 is halfway between the first two anchors; the lowest tier gets 60 + (20 - 60) *
    // 0.5 = 40.
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(low[i], kLvl0[i] + (kLvl50[i] - kLvl0[i]) * 0.5f);
}

TEST(StatRollTest, SlotWeights) {
    EXPECT_EQ(sr::slotWeights(EquipSlot::WEAPON), (std::array<float, 4>{6, 16, 4, 6}));
    EXPECT_EQ(sr::slotWeights(EquipSlot::NECK), (std::array<float, 4>{4, 4, 6, 12}));
    std::array<float, 4> ring{6, 4, 4, 10};
    EXPECT_EQ(sr::slotWeights(EquipSlot::RING_LEFT), ring);
    EXPECT_EQ(sr::slotWeights(EquipSlot::RING_RIGHT), ring);
    // Having no slot falls back to the ring weights.
    EXPECT_EQ(sr::slotWeights(game::kNoEquipSlot), ring);
}

TEST(StatRollTest, LargestRemainderTiesGoToTheEarlierStat) {
    // Each exact share is 2.5, so rounding down hands out 8 and the two points left go to the
    // first two stats.
    EXPECT_EQ(sr::splitTotal(10, {1, 1, 1, 1}), (std::array<int, 4>{3, 3, 2, 2}));
    EXPECT_EQ(sr::splitTotal(11, {1, 1, 1, 1}), (std::array<int, 4>{3, 3, 3, 2}));
    // Remainders 0.2, 0.8, 0.4, 0.6: two points go to strength and luck.
    EXPECT_EQ(sr::splitTotal(10, {1.2f, 2.8f, 2.4f, 3.6f}), (std::array<int, 4>{1, 3, 2, 4}));
    EXPECT_EQ(sr::splitTotal(0, {1, 2, 3, 4}), (std::array<int, 4>{0, 0, 0, 0}));
    // Tiny shares: the whole is at least 0.0001, the rest goes by remainder.
    std::array<int, 4> tiny = sr::splitTotal(20, {0.00001f, 0.00001f, 0.00001f, 0.00001f});
    // Divided by 0.0001 each share is worth about 2 points, leaving around 12 to hand out. One
    // extra point per stat would not reach 20.
    EXPECT_EQ(tiny[0] + tiny[1] + tiny[2] + tiny[3], 20);
}

// The draws of one roll, mirrored: tier uniform, raw total, four jitters.
TEST(StatRollTest, SeededRollFollowsTheDrawOrder) {
    for (std::uint32_t seed : {1u, 7u, 12345u, 99999u}) {
        core::Rng rng(seed);
        std::mt19937 mirror(seed);
        StatRoll r = StatRoll::roll(EquipSlot::HEAD, CraftingStation::WORKBENCH, 0, 0, rng);

        float u = uniform(mirror) * 100.0f;  // the level-0 weights add up to 100
        float running = 0;
        int tier = 1;
        for (int i = 0; i < 6; ++i) {
            running += kLvl0[i];
            // The first tier whose running sum reaches u wins: u = 65 passes 60 and stops at 90,
            // tier 2. Should rounding keep the sum below u, tier 1 stands.
            if (running >= u) {
                tier = i + 1;
                break;
            }
        }
        int total = sr::tierBase(tier) + static_cast<int>(mirror() % static_cast<unsigned>(sr::tierSpread(tier)));
        std::array<float, 4> w{8, 4, 10, 6};
        std::array<float, 4> share{};
        // Jitter scales a weight by 0.7 up to just under 1.3. The draws must run in stat order, or
        // the shares get each other's jitter.
        for (int i = 0; i < 4; ++i) share[i] = w[i] * (0.7f + 0.6f * uniform(mirror));
        std::array<int, 4> expect = sr::splitTotal(total, share);
        EXPECT_EQ(r, (StatRoll{expect[0], expect[1], expect[2], expect[3]})) << seed;
        EXPECT_EQ(r.speed + r.strength + r.life + r.luck, total);
        // Comparing the next raw value catches a draw too many or too few even when the stats
        // agree.
        EXPECT_EQ(rng.next(), mirror()) << "a roll takes exactly six draws";
    }
}

TEST(StatRollTest, RollsSumToTheirTierTotal) {
    struct Tier { int lo; int hi; };
    // The ranges touch without overlapping, so a sum alone tells which tier was rolled.
    Tier const tiers[6] = {{8, 17}, {18, 37}, {38, 64}, {65, 99}, {100, 139}, {140, 180}};
    for (int t = 1; t <= 6; ++t) {
        EXPECT_EQ(sr::tierBase(t), tiers[t - 1].lo);
        EXPECT_EQ(sr::tierBase(t) + sr::tierSpread(t) - 1, tiers[t - 1].hi);
    }
    core::Rng rng(2024);
    int seen[7] = {};
    for (int i = 0; i < 20000; ++i) {
        // Runs from -1 to 11, so the fallback for unlisted slot values is rolled too.
        auto slot = static_cast<EquipSlot>(i % 13 - 1);
        // Levels reach 119 and the station factor is 1.3, so qualities go past the 100 anchor,
        // where the top tier is likeliest.
        StatRoll r = StatRoll::roll(slot, CraftingStation::BLACKSMITH, i % 120, i % 300, rng);
        int sum = r.speed + r.strength + r.life + r.luck;
        ASSERT_GE(r.speed, 0);
        ASSERT_GE(r.strength, 0);
        ASSERT_GE(r.life, 0);
        ASSERT_GE(r.luck, 0);
        ASSERT_GE(sum, 8);
        ASSERT_LE(sum, 180);
        int tier = 0;
        for (int t = 0; t < 6; ++t)
            if (sum >= tiers[t].lo) tier = t + 1;
        ++seen[tier];
    }
    for (int t = 1; t <= 6; ++t) EXPECT_GT(seen[t], 0) << "tier " << t;
}

}  // namespace
