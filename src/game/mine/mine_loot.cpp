// The loot roll of one ore vein and the gem stat table.
#include "game/mine/mine_loot.h"

#include <algorithm>
#include <cstdint>

namespace game::mine {

namespace {

// One stat of a gem's row: a function of one draw.
using StatDraw = int (*)(std::uint32_t);
// The five functions give 0 to 1, 3 to 4, 4 to 7, 0 to 2 and 3 to 5, in this order.
int bit(std::uint32_t d) { return static_cast<int>(d & 1u); }
int bitPlus3(std::uint32_t d) { return static_cast<int>(d & 1u) + 3; }
int quarterPlus4(std::uint32_t d) { return static_cast<int>(d & 3u) + 4; }
int third(std::uint32_t d) { return static_cast<int>(d % 3u); }
int thirdPlus3(std::uint32_t d) { return static_cast<int>(d % 3u) + 3; }

struct GemRow {
    ItemType gem;
    StatDraw speed, strength, life, luck;
};
// A type without a row here, the non-gems included, gets the fixed stats at the end of
// rollGemStats.
constexpr GemRow kGemRows[] = {
    {ItemType::RUBY, bit, quarterPlus4, third, bit},
    {ItemType::SAPPHIRE, bit, bit, third, quarterPlus4},
    {ItemType::EMERALD, bit, bit, quarterPlus4, third},
    {ItemType::DIAMOND, bitPlus3, bitPlus3, bitPlus3, bitPlus3},
    {ItemType::AMETHYST, quarterPlus4, bit, bit, third},
    {ItemType::TOPAZ, bit, bit, thirdPlus3, thirdPlus3},
};

// rollVeinLoot draws an index modulo 7, the length of this list, so the two must change together;
// the same holds for kOtherGems and its modulo 3.
constexpr ItemType kExtraMaterials[] = {ItemType::COAL,     ItemType::COPPER_ORE, ItemType::SILVER_ORE,
                                        ItemType::GOLD_ORE, ItemType::IRON_ORE,   ItemType::STONE,
                                        ItemType::FLINT};
constexpr ItemType kOtherGems[] = {ItemType::DIAMOND, ItemType::AMETHYST, ItemType::TOPAZ};

// A float count made an int, kept within the int range.
int truncated(float value) { return static_cast<int>(std::clamp(value, 0.0f, 2.0e9f)); }

}  // namespace

ItemType mineOre(int kind) {
    return kind == 0 ? ItemType::COPPER_ORE : (kind == 1 ? ItemType::SILVER_ORE : ItemType::GOLD_ORE);
}

ItemType mineGem(int kind) {
    return kind == 0 ? ItemType::RUBY : (kind == 1 ? ItemType::SAPPHIRE : ItemType::EMERALD);
}

// Relies on the gem values lying side by side in the enum; another type put between RUBY and TOPAZ
// would count as a gem.
bool isGem(ItemType type) {
    int const t = static_cast<int>(type);
    return t >= static_cast<int>(ItemType::RUBY) && t <= static_cast<int>(ItemType::TOPAZ);
}

std::shared_ptr<ItemInstance> rollGemStats(ItemType type, int miningLevel, core::Rng& rng) {
    // Applied to each stat before the fraction is cut off: at level 50 the boost is 1.25, so a
    // drawn 5 becomes 6.25 and ends as 6.
    float const boost = 1.0f + 0.005f * static_cast<float>(miningLevel);
    for (GemRow const& row : kGemRows) {
        if (row.gem != type) continue;
        // Each stat takes its draw in its own statement, which fixes the order speed, strength,
        // life, luck for a given rng state.
        StatRoll s;
        s.speed = truncated(static_cast<float>(row.speed(rng.next())) * boost);
        s.strength = truncated(static_cast<float>(row.strength(rng.next())) * boost);
        s.life = truncated(static_cast<float>(row.life(rng.next())) * boost);
        s.luck = truncated(static_cast<float>(row.luck(rng.next())) * boost);
        return makeItemInstance(type, s);
    }
    return makeItemInstance(type, StatRoll{1, 1, 1, 1});
}

VeinLoot rollVeinLoot(int kind, int oresMined, int oreTotal, std::map<ItemType, int> const& visitTotals, int day,
                      int miningLevel, core::Rng& rng) {
    VeinLoot out;
    // The number of this vein, counted from 1; later veins yield more ore and coins.
    int const n = oresMined + 1;
    float const f = 1.0f + 0.01f * static_cast<float>(miningLevel);
    ItemType const ore = mineOre(kind);
    // Adds the piece and its line together, so the gem lines and the gem list always match in
    // number and order.
    auto gem = [&](ItemType type) {
        out.gems.push_back(rollGemStats(type, miningLevel, rng));
        out.lines.push_back({type, 1});
    };

    // At level 0 the first vein gives 0 to 4, plus 1, plus 3, so 4 to 8 ore.
    out.lines.push_back({ore, truncated(static_cast<float>(static_cast<int>(rng.next() % 5u) + n + 3) * f)});
    ItemType const extra = kExtraMaterials[rng.next() % 7u];
    // An extra equal to the vein's own ore is dropped, and its count is then not drawn.
    if (extra != ore) out.lines.push_back({extra, static_cast<int>(rng.next() % 3u) + 1});
    // Grows from 0.35 at level 0 to the cap of 0.65 at level 150.
    float const kindGemChance = std::min(0.65f, 0.35f + 0.002f * static_cast<float>(miningLevel));
    if (rng.nextFloat() < kindGemChance) gem(mineGem(kind));
    if (rng.nextFloat() < 0.15f) gem(kOtherGems[rng.next() % 3u]);
    if (rng.nextFloat() < 0.10f) out.lines.push_back({ItemType::TREASURE_CHEST, 1});
    // oresMined does not count this vein yet, so the last one sees oreTotal - 1. The check looks
    // at earlier totals and at the lines rolled just above.
    if (oresMined == oreTotal - 1) {
        bool anyGem = false;
        for (auto const& [type, count] : visitTotals) anyGem = anyGem || (isGem(type) && count > 0);
        for (auto const& [type, count] : out.lines) anyGem = anyGem || isGem(type);
        if (!anyGem) gem(mineGem(kind));
    }
    float const coinBase = 15.0f * static_cast<float>(std::max(0, day) / 20) + 20.0f * static_cast<float>(n) +
                           static_cast<float>(rng.next() % 80u) + 65.0f;
    // Rounds up to full hundreds: a first vein on day 1 at level 0 has a base of 85 to 164, which
    // pays 100 or 200.
    std::int64_t const coins = (static_cast<std::int64_t>(truncated(coinBase * f)) + 99) / 100 * 100;
    out.lines.push_back({ItemType::COIN, static_cast<int>(std::min<std::int64_t>(coins, 2'000'000'000))});
    return out;
}

}  // namespace game::mine
