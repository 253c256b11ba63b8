/*
 * Pins down the experience curve and what hangs on it: levels, level-up texts, bonuses and
 * chances, and the skills' names and ids. The tests write xp straight into a skill and read the
 * level and the derived values back from it. addXp is the path that also reports: it changes the
 * experience and, when the level has risen, returns a text and calls onLevelUp if one is set.
 */
#include "game/skills.h"

#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include "game/world/count_limits.h"

namespace {

using game::SkillType;
using game::Skills;

// Gives the exact threshold of the level, so one xp less would read as the level below; level 60
// is 72000.
Skills atLevel(SkillType type, int level) {
    Skills s;
    s.get(type).xp = 20 * level * level;
    return s;
}

// The level is the whole part of sqrt(xp / 20), held between 0 and 999. 12499 / 20 = 624.95 gives
// 24 and 12500 / 20 = 625 gives 25; 999 is reached at 20 * 998001 = 19960020.
TEST(SkillLevelTest, LevelCurveAndProgress) {
    struct Case { int xp; int level; };
    for (Case c : std::vector<Case>{{-50, 0}, {0, 0}, {19, 0}, {20, 1}, {79, 1}, {80, 2},
                                    {2000, 10}, {12499, 24}, {12500, 25}, {200000, 100},
                                    {19960019, 998}, {19960020, 999}, {2000000000, 999}}) {
        game::SkillLevel s{c.xp};
        EXPECT_EQ(s.level(), c.level) << c.xp;
    }
    // Level 1 runs from 20 to 80, a span of 60. At 50 there are 30 gained and 30 to go, hence the
    // progress of 0.5.
    game::SkillLevel s{50};
    EXPECT_EQ(s.xpToNext(), 30);
    EXPECT_EQ(s.xpInCurrentLevel(), 30);
    EXPECT_EQ(s.xpSpanCurrentLevel(), 60);
    EXPECT_FLOAT_EQ(s.levelProgress(), 0.5f);

    // The top level has no next threshold. Its span is given as 1 and not 0, so dividing by it
    // stays defined, and the progress reads as full.
    for (int xp : {19960020, 25000000}) {
        game::SkillLevel top{xp};
        EXPECT_EQ(top.xpToNext(), 0);
        EXPECT_EQ(top.xpSpanCurrentLevel(), 1);
        EXPECT_EQ(top.levelProgress(), 1.0f);
    }
}

TEST(SkillsTest, AddXpReportsOnlyTheFinalLevelOnce) {
    Skills s;
    std::vector<std::pair<SkillType, int>> calls;
    s.onLevelUp = [&](SkillType t, int l) { calls.emplace_back(t, l); };
    EXPECT_EQ(s.addXp(SkillType::MINING, 19), "");
    EXPECT_TRUE(calls.empty());
    // The step passes the threshold at 20 and lands on the one at 80, yet level 1 gets no call of
    // its own.
    std::string msg = s.addXp(SkillType::MINING, 61);  // 80 xp: level 0 -> 2
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, SkillType::MINING);
    EXPECT_EQ(calls[0].second, 2);
    // rfind with start position 0 can match only at the front, so this tests how the text begins
    // and leaves the rest open.
    EXPECT_EQ(msg.rfind("⛏ Bergbau Level 2!", 0), 0u) << msg;
    // Losing xp lowers the level silently; regaining it reports again.
    EXPECT_EQ(s.addXp(SkillType::MINING, -70), "");
    // 80 - 70 = 10, below the 20 that level 1 needs.
    EXPECT_EQ(s.level(SkillType::MINING), 0);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(s.addXp(SkillType::MINING, 0), "");
    // No callback set: still the text.
    Skills quiet;
    EXPECT_FALSE(quiet.addXp(SkillType::FARMING, 20).empty());
    // Experience stops where a save reads it, so it comes back from a save.
    quiet.get(SkillType::FARMING).xp = game::kMaxTally - 5;
    quiet.addXp(SkillType::FARMING, 12);
    EXPECT_EQ(quiet.get(SkillType::FARMING).xp, game::kMaxTally);
    // INT_MAX - 5 + 12 does not fit in an int, so the sum must be limited without overflowing on
    // the way.
    quiet.get(SkillType::FARMING).xp = INT_MAX - 5;
    quiet.addXp(SkillType::FARMING, 12);
    EXPECT_EQ(quiet.get(SkillType::FARMING).xp, game::kMaxTally);
    // The lower end is INT_MIN and not 0: negative experience is kept, and it reads as level 0.
    quiet.get(SkillType::FARMING).xp = INT_MIN + 5;
    quiet.addXp(SkillType::FARMING, -12);
    EXPECT_EQ(quiet.get(SkillType::FARMING).xp, INT_MIN);
}

TEST(SkillsTest, LevelUpTexts) {
    struct Case { SkillType type; int level; char const* text; };
    // Mining 41 has a miss chance of 0.59 * 0.20 = 11.8%, shown as 11%, and hunting 99 has 94.65%,
    // shown as 94%: these are cut, not rounded. The disenchant recovery at 999 is 97.977% and
    // reads 98%. The +1 for stone comes with the multiple of 20, so mining shows it at 40 and not
    // at 41.
    std::vector<Case> cases = {
        {SkillType::WOODCUTTING, 20, "🪓 Holzhacken Level 20!  +1 Holz/Schlag  Fehlschlag 16%"},
        {SkillType::WOODCUTTING, 60, "🪓 Holzhacken Level 60!  +1 Holz/Schlag  Fehlschlag 7%"},
        {SkillType::MINING, 40, "⛏ Bergbau Level 40!  +1 Stein/Schlag  Fehlschlag 12%"},
        {SkillType::MINING, 41, "⛏ Bergbau Level 41!  Fehlschlag 11%"},
        {SkillType::MINING, 60, "⛏ Bergbau Level 60!  +1 Stein/Schlag  Fehlschlag 7%"},
        {SkillType::GATHERING, 20, "🫐 Sammeln Level 20!  +1 Beere/Ernte  Fehlschlag 12%"},
        {SkillType::FARMING, 24, "🌾 Landwirtschaft Level 24!"},
        {SkillType::FARMING, 25, "🌾 Landwirtschaft Level 25!  +Ernte-Bonus"},
        {SkillType::CRAFTING, 7, "⚒ Herstellen Level 7!  Fehlschlag 23%  Bonus-Chance 2%"},
        {SkillType::FISHING, 50, "🎣 Angeln Level 50!  5 Fänge/Session"},
        {SkillType::HUNTING, 99, "🪤 Jagen Level 99!  Fangchance 94%"},
        {SkillType::HUNTING, 100, "🪤 Jagen Level 100!  Fangchance 95%"},
        {SkillType::HUNTING, 300, "🪤 Jagen Level 300!  Fangchance 95%"},
        {SkillType::COMBAT, 30, "⚔ Kampf Level 30!  Fehlschlag 35%  Schaden +1"},
        {SkillType::COOKING, 15, "🍳 Kochen Level 15!  Fehlschlag 25%  Bonus-Portion 4%"},
        {SkillType::HUSBANDRY, 12, "🐔 Tierhaltung Level 12!  Ausfälle 22%  Bonusei 2%"},
        {SkillType::JEWELRY, 33, "💍 Schmuckherstellung Level 33!  Fehlschlag 20%  Bonus-Chance 13%"},
        {SkillType::GAMBLING, 7, "🎰 Glücksspiel Level 7!  +0 Fehlversuche  Gewinn ×2.07"},
        {SkillType::GAMBLING, 50, "🎰 Glücksspiel Level 50!  +2 Fehlversuche  Gewinn ×2.50"},
        {SkillType::WEAVING, 9, "🧵 Weberei Level 9!  Fehlschlag 18%  Bonus-Chance 2%"},
        {SkillType::ALCHEMY, 11, "🧪 Alchemie Level 11!  Fehlschlag 22%  Bonus-Chance 4%"},
        {SkillType::MANAGEMENT, 3, "📋 Verwaltung Level 3!  Rabatt 1%"},
        {SkillType::BEEKEEPING, 13, "🐝 Imkerei Level 13!  Ausfälle 17%  Bonus-Honig 3%"},
        {SkillType::DISENCHANT, 1, "🪄 Entzaubern Level 1!  Fehlschlag 24%  Rückgewinn 75%"},
        {SkillType::DISENCHANT, 999, "🪄 Entzaubern Level 999!  Fehlschlag 2%  Rückgewinn 98%"},
    };
    for (Case const& c : cases) {
        Skills s = atLevel(c.type, c.level - 1);
        if (c.level == 999) s.get(c.type).xp = 20 * 998 * 998;
        // Adds exactly what is missing to the threshold. For woodcutting 20 that is 8000 - 7220 =
        // 780, a rise of one level.
        EXPECT_EQ(s.addXp(c.type, 20 * c.level * c.level - s.get(c.type).xp), c.text);
    }
    // The issue's own example: 8000 xp from zero.
    Skills s;
    // A jump over twenty levels gives the same text as the single step from 19, so the +1 is not
    // summed up over the levels passed.
    EXPECT_EQ(s.addXp(SkillType::WOODCUTTING, 8000), "🪓 Holzhacken Level 20!  +1 Holz/Schlag  Fehlschlag 16%");
}

TEST(SkillsTest, DerivedValuesFollowTheirTables) {
    Skills s = atLevel(SkillType::WOODCUTTING, 60);
    // EXPECT_EQ on floats wants the identical value, so the expected side repeats the formula in
    // float. The same sum in double or in another order could differ in the last digit.
    EXPECT_EQ(s.missChanceWood(), (1.0f - 0.6f) * 0.20f);
    EXPECT_EQ(s.woodBonus(), 3);
    // Past level 100 the miss chance is not held at 0: (1 - 1.5) * 0.20 = -0.1. A draw from 0
    // upwards does not fall below that, but code that shows the chance must mind the sign.
    EXPECT_EQ(atLevel(SkillType::WOODCUTTING, 150).missChanceWood(), (1.0f - 1.5f) * 0.20f);
    EXPECT_LT(atLevel(SkillType::WOODCUTTING, 150).missChanceWood(), 0.0f);

    // One below the step at 40: 39 / 20 in whole numbers is 1.
    Skills m = atLevel(SkillType::MINING, 39);
    EXPECT_EQ(m.stoneBonus(), 1);
    EXPECT_EQ(m.missChanceMining(), (1.0f - 0.39f) * 0.20f);
    EXPECT_EQ(m.miningBonusChance(), 39.0f * 0.004f);
    Skills g = atLevel(SkillType::GATHERING, 45);
    EXPECT_EQ(g.berryBonus(), 2);
    EXPECT_EQ(g.missChanceGathering(), (1.0f - 0.45f) * 0.15f);

    Skills f = atLevel(SkillType::FISHING, 74);
    EXPECT_EQ(f.fishingCatches(), 5);
    EXPECT_EQ(f.fishingSpeedMult(), 1.0f - 74.0f * 0.005f);

    Skills c = atLevel(SkillType::CRAFTING, 10);
    EXPECT_EQ(c.missChanceCrafting(), (1.0f - 0.1f) * 0.25f);
    EXPECT_EQ(c.missChanceSmelting(), (1.0f - 0.1f) * 0.35f);
    EXPECT_EQ(c.craftBonusChance(), 10.0f * 0.004f);

    Skills h = atLevel(SkillType::HUNTING, 99);
    EXPECT_EQ(h.huntingCatchChance(), 0.6f + 99.0f * 0.0035f);
    EXPECT_EQ(h.huntingMeatBonus(), 1);
    Skills k = atLevel(SkillType::COMBAT, 49);
    EXPECT_EQ(k.combatMissChance(), (1.0f - 0.49f) * 0.5f);
    EXPECT_EQ(k.combatDamageBonus(), 1);
    Skills co = atLevel(SkillType::COOKING, 20);
    EXPECT_EQ(co.missChanceCooking(), (1.0f - 0.2f) * 0.30f);
    EXPECT_EQ(co.cookingBonusChance(), 20.0f * 0.003f);
    Skills hu = atLevel(SkillType::HUSBANDRY, 20);
    EXPECT_EQ(hu.missChanceHusbandry(), (1.0f - 0.2f) * 0.25f);
    EXPECT_EQ(hu.husbandryBonusChance(), 20.0f * 0.002f);
    Skills j = atLevel(SkillType::JEWELRY, 20);
    EXPECT_EQ(j.missChanceJewelry(), (1.0f - 0.2f) * 0.30f);
    EXPECT_EQ(j.jewelryBonusChance(), 20.0f * 0.004f);
    EXPECT_EQ(atLevel(SkillType::WEAVING, 20).missChanceWeaving(), (1.0f - 0.2f) * 0.20f);
    Skills a = atLevel(SkillType::ALCHEMY, 20);
    EXPECT_EQ(a.missChanceAlchemy(), (1.0f - 0.2f) * 0.25f);
    EXPECT_EQ(a.alchemyBonusChance(), 20.0f * 0.004f);
    // 77 / 25 in whole numbers gives 3 extra mistakes, while the multiplier grows smoothly by 0.01
    // a level to 2.77.
    Skills gm = atLevel(SkillType::GAMBLING, 77);
    EXPECT_EQ(gm.gamblingExtraMistakes(), 3);
    EXPECT_EQ(gm.gamblingWinMultiplier(), 2.0f + 0.77f);
    Skills b = atLevel(SkillType::BEEKEEPING, 20);
    EXPECT_EQ(b.missChanceBeekeeping(), (1.0f - 0.2f) * 0.20f);
    EXPECT_EQ(b.beekeepingBonusChance(), 20.0f * 0.0025f);
    EXPECT_EQ(atLevel(SkillType::MANAGEMENT, 30).jobCostDiscount(), 30.0f * 0.005f);
    // Each value reads its own skill only.
    EXPECT_EQ(atLevel(SkillType::MINING, 80).woodBonus(), 0);
}

TEST(SkillsTest, DisenchantChances) {
    Skills zero;
    // The chance is 0.3 - 0.04 * first - 0.00025 * level + 0.06 * (3.5 - second), held between
    // 0.02 and 0.6. For (6, 6) at level 0 that is 0.3 - 0.24 - 0.15 = -0.09, raised to 0.02; for
    // (-10, 1) it is 0.85, lowered to 0.6.
    EXPECT_EQ(zero.disenchantFailChanceFor(6, 6), 0.02f);
    EXPECT_FLOAT_EQ(zero.disenchantFailChanceFor(0, 1), 0.45f);
    EXPECT_EQ(zero.disenchantFailChanceFor(-10, 1), 0.6f);
    // The preview puts 3 in place of the second argument, here 0.3 - 0.08 + 0.03 = 0.25.
    EXPECT_EQ(zero.disenchantFailChancePreview(2), zero.disenchantFailChanceFor(2, 3));
    EXPECT_FLOAT_EQ(zero.disenchantRecoverChance(), 0.75f);
    EXPECT_FLOAT_EQ(zero.disenchantBonusChance(), 0.3f);
    Skills top = atLevel(SkillType::DISENCHANT, 999);
    // The caps lie just above what level 999 reaches.
    EXPECT_EQ(top.disenchantRecoverChance(), 0.75f + 0.00023f * 999.0f);
    EXPECT_LT(top.disenchantRecoverChance(), 0.98f);
    EXPECT_EQ(top.disenchantBonusChance(), 0.3f + 0.00035f * 999.0f);
    Skills mid = atLevel(SkillType::DISENCHANT, 400);
    // 0.3 - 0.04 - 0.1 + 0.03 = 0.19 lies between the two limits, so the bare formula shows
    // through.
    EXPECT_EQ(mid.disenchantFailChanceFor(1, 3),
              0.3f - 0.04f * 1.0f - 0.00025f * 400.0f + 0.06f * (3.5f - 3.0f));
}

TEST(SkillsTest, NamesIconsAndIds) {
    EXPECT_EQ(game::skillName(SkillType::DISENCHANT), "Entzaubern");
    EXPECT_EQ(game::skillIcon(SkillType::BEEKEEPING), "🐝");
    // Names and icons must bear values outside the enum, since -1 is what skillFromId returns for
    // an id it does not know.
    EXPECT_EQ(game::skillName(static_cast<SkillType>(17)), "—");
    EXPECT_EQ(game::skillName(static_cast<SkillType>(-1)), "—");
    EXPECT_EQ(game::skillIcon(static_cast<SkillType>(-1)), "?");
    for (int i = 0; i < game::kSkillCount; ++i)
        EXPECT_EQ(game::skillFromId(game::skillId(static_cast<SkillType>(i))), static_cast<SkillType>(i));
    EXPECT_EQ(std::string(game::skillId(SkillType::HUSBANDRY)), "HUSBANDRY");
    // Ids are matched with their case, so "mining" is not "MINING".
    EXPECT_EQ(game::skillFromId("mining"), static_cast<SkillType>(-1));
    // Unknown skills read as level 0 and take no experience.
    Skills s;
    // In a real skill 100000 xp would be level 70, so an empty text shows that the amount was
    // dropped.
    EXPECT_EQ(s.addXp(static_cast<SkillType>(40), 100000), "");
    EXPECT_EQ(s.level(static_cast<SkillType>(40)), 0);
}

}  // namespace
