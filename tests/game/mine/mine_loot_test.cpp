// What an ore vein yields and the stats of the mine's gems.
#include "game/mine/mine_loot.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/item_instance.h"

namespace {

using game::ItemType;
using game::mine::rollVeinLoot;
using Lines = std::vector<std::pair<ItemType, int>>;

// Turns loot lines into text for failure messages: each pair becomes the enum's number, an x and
// the count, so type 12 with 3 pieces reads "12x3 ".
std::string show(Lines const& lines) {
    std::string s;
    for (auto const& [type, count] : lines)
        s += std::to_string(static_cast<int>(type)) + "x" + std::to_string(count) + " ";
    return s;
}

// Sums the counts over all lines of the type, so a type that is missing gives 0 and one that is
// split over two lines still gives its full amount.
int countOf(Lines const& lines, ItemType type) {
    int n = 0;
    for (auto const& [t, c] : lines)
        if (t == type) n += c;
    return n;
}

// The test keeps two generators on the same seed: r replays the expected draws by hand, rng goes
// to rollVeinLoot. Equal lines show the arithmetic is right, and an equal next draw at the end
// shows that both used the same number of draws.
TEST(MineLootTest, OneSeededVeinDrawsInItsOrder) {
    // Seed 3 on a silver vein, second of three, day 45, MINING 50: the draws
    // replayed one by one.
    core::Rng r(3);
    // MINING 50 gives the factor 1.5, which scales the ore and the coins but not the extra
    // material.
    float const f = 1.0f + 0.01f * 50;
    // The draws are stored in variables because their order matters: ore amount first, then the
    // kind of extra material. Swapping them would shift everything after.
    std::uint32_t const oreDraw = r.next();
    std::uint32_t const extraDraw = r.next() % 7u;
    ItemType const extras[] = {ItemType::COAL,     ItemType::COPPER_ORE, ItemType::SILVER_ORE, ItemType::GOLD_ORE,
                               ItemType::IRON_ORE, ItemType::STONE,      ItemType::FLINT};
    // The base is 5 to 9 ore, scaled by 1.5 and cut to a whole number. For this seed the base is
    // 6, and 6 x 1.5 gives the 9 silver ore checked at the end.
    Lines want{{ItemType::SILVER_ORE, static_cast<int>(static_cast<float>(oreDraw % 5u + 2 + 3) * f)}};
    // The count of the extra material is drawn only when it differs from the vein's own ore.
    // Drawing it regardless would put the replay one draw ahead.
    if (extras[extraDraw] != ItemType::SILVER_ORE)
        want.push_back({extras[extraDraw], static_cast<int>(r.next() % 3u) + 1});
    std::size_t gems = 0;
    // The chance for the mine's own gem is 0.35 + 0.002 x 50 = 0.45 here, below the cap of 0.65.
    if (r.nextFloat() < std::min(0.65f, 0.35f + 0.002f * 50)) {
        // A gem rolls its four stats at once, so four draws pass before the next chance is tested.
        for (int i = 0; i < 4; ++i) r.next();
        want.push_back({ItemType::SAPPHIRE, 1});
        ++gems;
    }
    // A second gem of another kind is a separate 15 percent chance: one draw picks among three
    // kinds, then four go to its stats.
    if (r.nextFloat() < 0.15f) {
        ItemType const other[] = {ItemType::DIAMOND, ItemType::AMETHYST, ItemType::TOPAZ};
        ItemType const g = other[r.next() % 3u];
        for (int i = 0; i < 4; ++i) r.next();
        want.push_back({g, 1});
        ++gems;
    }
    if (r.nextFloat() < 0.10f) want.push_back({ItemType::TREASURE_CHEST, 1});
    // The sum runs from 135 to 214, times 1.5 from 202 to 321. Adding 99 before the division
    // rounds up to whole hundreds, so 202 becomes 300 and 321 becomes 400.
    int const coins =
        (static_cast<int>(static_cast<float>(15 * 2 + 20 * 2 + static_cast<int>(r.next() % 80u) + 65) * f) + 99) / 100 *
        100;
    want.push_back({ItemType::COIN, coins});

    core::Rng rng(3);
    game::mine::VeinLoot const got = rollVeinLoot(1, 1, 3, {}, 45, 50, rng);
    EXPECT_EQ(got.lines, want) << show(got.lines);
    EXPECT_EQ(got.gems.size(), gems);
    EXPECT_EQ(rng.next(), r.next()) << "no draw more or less";
    // And as plain numbers: 9 silver ore, 2 gold ore as the extra, no gem or
    // chest, 300 coins.
    EXPECT_EQ(got.lines, (Lines{{ItemType::SILVER_ORE, 9}, {ItemType::GOLD_ORE, 2}, {ItemType::COIN, 300}}));
}

// Over 400 seeds the sets gather each amount that turned up. Comparing whole sets checks both that
// nothing falls outside the range and that every value in it can occur.
TEST(MineLootTest, TheFirstVeinOfDayOneGivesFourToEightOreAndOneOrTwoHundredCoins) {
    std::set<int> ore, coins;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        core::Rng rng(seed);
        Lines const lines = rollVeinLoot(0, 0, 2, {}, 1, 0, rng).lines;
        // The vein's ore is the first line and the coins are the last, whatever comes between, so
        // front and back are enough to read both.
        ASSERT_EQ(lines.front().first, ItemType::COPPER_ORE);
        ore.insert(lines.front().second);
        ASSERT_EQ(lines.back().first, ItemType::COIN);
        coins.insert(lines.back().second);
        // The vein's own ore drawn as the extra material adds no second line.
        EXPECT_EQ(
            std::count_if(lines.begin(), lines.end(), [](auto const& l) { return l.first == ItemType::COPPER_ORE; }),
            1);
    }
    EXPECT_EQ(ore, (std::set<int>{4, 5, 6, 7, 8}));
    EXPECT_EQ(coins, (std::set<int>{100, 200}));
}

TEST(MineLootTest, CoinsAreAlwaysWholeHundredsAndGrowWithTheDay) {
    for (std::uint32_t seed = 1; seed <= 100; ++seed)
        for (int day : {1, 40, 399, 5000})
            for (int mining : {0, 37, 999}) {
                core::Rng rng(seed);
                int const coins = rollVeinLoot(2, 3, 5, {}, day, mining, rng).lines.back().second;
                EXPECT_EQ(coins % 100, 0) << coins;
                EXPECT_GE(coins, 100);
            }
    // Both generators start at the same seed, so the day is the one thing that differs between the
    // two rolls.
    core::Rng a(9), b(9);
    EXPECT_GT(rollVeinLoot(0, 0, 2, {}, 2000, 0, a).lines.back().second,
              rollVeinLoot(0, 0, 2, {}, 1, 0, b).lines.back().second);
}

TEST(MineLootTest, TheLastVeinHoldsAGemUnlessTheVisitHasOne) {
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        for (int kind : {0, 1, 2, 4}) {
            core::Rng rng(seed);
            // Vein 0 of 1 is the first and the last at once, so the sure gem of the last vein
            // applies even on the first roll of a visit.
            game::mine::VeinLoot const single = rollVeinLoot(kind, 0, 1, {}, 1, 0, rng);
            bool const gem = std::any_of(single.lines.begin(), single.lines.end(),
                                         [](auto const& l) { return game::mine::isGem(l.first); });
            ASSERT_TRUE(gem) << "seed " << seed << ": " << show(single.lines);
            ASSERT_FALSE(single.gems.empty());
            for (auto const& piece : single.gems) EXPECT_TRUE(game::mine::isGem(piece->type));
        }
    }
    // A gem already collected in the visit spares the last vein its sure gem:
    // some seeds then bring none.
    int without = 0;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        core::Rng rng(seed);
        // Vein 2 of 3 is the last one, but the totals passed in already hold a topaz.
        Lines const lines = rollVeinLoot(0, 2, 3, {{ItemType::TOPAZ, 1}}, 1, 0, rng).lines;
        if (countOf(lines, ItemType::RUBY) + countOf(lines, ItemType::DIAMOND) + countOf(lines, ItemType::AMETHYST) +
                countOf(lines, ItemType::TOPAZ) ==
            0)
            ++without;
    }
    EXPECT_GT(without, 0);
}

TEST(MineLootTest, TheKindGemChanceStopsAtSixtyFivePercent) {
    // With the draw for the kind gem at U, MINING 150 and 999 both give the
    // gem exactly when U < 0.65; MINING 0 when U < 0.35.
    int checked = 0;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        core::Rng r(seed);
        // Skips the ore draw, then the extra's kind and, unless it is the vein's own ore, its
        // count. The next draw is then the one for the kind gem.
        r.next();
        bool const own = r.next() % 7u == 1u;  // COPPER_ORE: no count draw
        if (!own) r.next();
        float const u = r.nextFloat();
        for (int mining : {0, 150, 999}) {
            core::Rng rng(seed);
            // Vein 0 of 3 is not the last, so no sure gem blurs the result.
            game::mine::VeinLoot const loot = rollVeinLoot(0, 0, 3, {}, 1, mining, rng);
            float const chance = mining == 0 ? 0.35f : 0.65f;
            // Ruby is the copper mine's own gem and is not among the second gem's kinds, so one
            // ruby means that this very chance succeeded.
            EXPECT_EQ(countOf(loot.lines, ItemType::RUBY) == 1, u < chance) << "seed " << seed << " mining " << mining;
        }
        ++checked;
    }
    EXPECT_EQ(checked, 400);
}

TEST(MineLootTest, GemStatsFollowTheTableScaledByMining) {
    struct Row {
        ItemType gem;
        int (*stat[4])(std::uint32_t);
    };
    // Each helper maps one raw draw to a base value: bit gives 0 or 1, b3 3 or 4, q4 4 to 7, m3 0
    // to 2 and m33 3 to 5. They capture nothing, which lets them convert to the function pointers
    // in Row.
    auto bit = [](std::uint32_t d) { return static_cast<int>(d & 1u); };
    auto b3 = [](std::uint32_t d) { return static_cast<int>(d & 1u) + 3; };
    auto q4 = [](std::uint32_t d) { return static_cast<int>(d & 3u) + 4; };
    auto m3 = [](std::uint32_t d) { return static_cast<int>(d % 3u); };
    auto m33 = [](std::uint32_t d) { return static_cast<int>(d % 3u) + 3; };
    Row const rows[] = {
        {ItemType::RUBY, {bit, q4, m3, bit}},     {ItemType::SAPPHIRE, {bit, bit, m3, q4}},
        {ItemType::EMERALD, {bit, bit, q4, m3}},  {ItemType::DIAMOND, {b3, b3, b3, b3}},
        {ItemType::AMETHYST, {q4, bit, bit, m3}}, {ItemType::TOPAZ, {bit, bit, m33, m33}},
    };
    for (Row const& row : rows)
        for (int mining : {0, 100, 400})
            for (std::uint32_t seed : {1u, 2u, 77u}) {
                core::Rng r(seed), rng(seed);
                float const b = 1.0f + 0.005f * static_cast<float>(mining);
                int v[4];
                // The stats are drawn from left to right, scaled and cut to whole numbers. A base
                // of 5 at MINING 100 is 5 x 1.5 = 7.5 and becomes 7.
                for (int i = 0; i < 4; ++i) v[i] = static_cast<int>(static_cast<float>(row.stat[i](r.next())) * b);
                auto const piece = game::mine::rollGemStats(row.gem, mining, rng);
                EXPECT_EQ(piece->type, row.gem);
                EXPECT_EQ(piece->stats, (game::StatRoll{v[0], v[1], v[2], v[3]}))
                    << static_cast<int>(row.gem) << " mining " << mining;
                EXPECT_EQ(piece->socketCount, 0);
            }
    core::Rng r(5), rng(5);
    // A type outside the gem table gets 1 in each stat, and MINING 300 does not scale it.
    auto const plain = game::mine::rollGemStats(ItemType::STONE, 300, rng);
    EXPECT_EQ(plain->stats, (game::StatRoll{1, 1, 1, 1}));
    EXPECT_EQ(rng.next(), r.next()) << "no draws for another type";
    auto const again = game::mine::rollGemStats(ItemType::RUBY, 0, rng);
    EXPECT_NE(again->uid, plain->uid);
}

}  // namespace
