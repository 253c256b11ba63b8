// Skill levels, derived chances and level-up texts.
#include "game/skills.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/saturate.h"
#include "core/strings.h"
#include "game/world/count_limits.h"
#include "i18n/i18n.h"

namespace game {

namespace {

// Turns stored experience into skill levels and derives chances, bonuses and display texts from
// those levels. Experience enters through addXp, which compares the level before and after, then
// calls the hook and builds the message. Levels are recomputed from xp on demand and not stored.
// The message repeats many of the chance formulas as percentages, so a changed rate has to be
// changed in both places. A skill type outside the table is caught by a range check before it is
// used as an index.
struct SkillRow {
    char const* id;
    char const* nameKey;
    char const* nameDe;
    char const* icon;
};

// Rows are indexed by the numeric value of SkillType, so their order must follow the enumerators;
// a swapped row would give a skill another one's name, icon and id.
constexpr SkillRow kSkills[kSkillCount] = {
    {"WOODCUTTING", "skill.woodcutting", "Holzhacken", "🪓"},
    {"MINING", "skill.mining", "Bergbau", "⛏"},
    {"GATHERING", "skill.gathering", "Sammeln", "🫐"},
    {"CRAFTING", "skill.crafting", "Herstellen", "⚒"},
    {"FARMING", "skill.farming", "Landwirtschaft", "🌾"},
    {"FISHING", "skill.fishing", "Angeln", "🎣"},
    {"HUNTING", "skill.hunting", "Jagen", "🪤"},
    {"COMBAT", "skill.combat", "Kampf", "⚔"},
    {"COOKING", "skill.cooking", "Kochen", "🍳"},
    {"HUSBANDRY", "skill.husbandry", "Tierhaltung", "🐔"},
    {"JEWELRY", "skill.jewelry", "Schmuckherstellung", "💍"},
    {"GAMBLING", "skill.gambling", "Glücksspiel", "🎰"},
    {"WEAVING", "skill.weaving", "Weberei", "🧵"},
    {"ALCHEMY", "skill.alchemy", "Alchemie", "🧪"},
    {"MANAGEMENT", "skill.management", "Verwaltung", "📋"},
    {"BEEKEEPING", "skill.beekeeping", "Imkerei", "🐝"},
    {"DISENCHANT", "skill.disenchant", "Entzaubern", "🪄"},
};

// The cast lets values such as the -1 from skillFromId be rejected before they index an array.
bool inTable(SkillType type) {
    int i = static_cast<int>(type);
    return i >= 0 && i < kSkillCount;
}

// Total xp at which a level begins, the inverse of SkillLevel::level(): level 5 starts at 20 * 25
// = 500, level 6 at 720.
int levelStart(int level) { return 20 * level * level; }

// (1 - L/100) * base in single precision, the shape of every miss chance.
float missFor(int level, float base) {
    // The miss chance falls in a straight line from base at level 0 to zero at level 100; level 50
    // with base 0.20 gives 0.10.
    float keep = 1.0f - static_cast<float>(level) / 100.0f;
    return keep * base;
}

// Miss figure of the level-up texts: the same product with the percentage,
// truncated toward zero.
int missPercent(int level, float percent) { return static_cast<int>(missFor(level, percent)); }

// Joins the headline, an optional milestone bonus and the skill's current figures. A type without
// a case would yield the headline alone.
std::string levelUpMessage(SkillType type, int level) {
    std::string text = i18n::tr("levelup.line", "{{icon}} {{skill}} Level {{lv}}!",
                                {{"icon", skillIcon(type)}, {"skill", skillName(type)}, {"lv", core::str(level)}});
    std::string bonus;
    std::string detail;
    // Shared by the three gathering skills whose only figure is the miss percentage; level 50 with
    // 15 gives 7.5, shown as 7.
    auto missDetail = [&](float percent) {
        return i18n::tr("levelup.miss", "  Fehlschlag {{miss}}%", {{"miss", core::str(missPercent(level, percent))}});
    };
    switch (type) {
    case SkillType::WOODCUTTING:
        // Shown on the levels where woodBonus() steps up, since level / 20 grows only at multiples
        // of 20.
        if (level % 20 == 0) bonus = i18n::tr("levelup.wood_bonus", "  +1 Holz/Schlag");
        detail = missDetail(20.0f);
        break;
    case SkillType::MINING:
        if (level % 20 == 0) bonus = i18n::tr("levelup.stone_bonus", "  +1 Stein/Schlag");
        detail = missDetail(20.0f);
        break;
    case SkillType::GATHERING:
        if (level % 20 == 0) bonus = i18n::tr("levelup.berry_bonus", "  +1 Beere/Ernte");
        detail = missDetail(15.0f);
        break;
    case SkillType::FARMING:
        // Farming has no running figure, so between multiples of 25 its message is just the
        // headline.
        if (level % 25 == 0) bonus = i18n::tr("levelup.farm_bonus", "  +Ernte-Bonus");
        break;
    case SkillType::CRAFTING:
        // Multiplying before dividing keeps the fraction of 0.4 percent per level: level 7 gives
        // 28 / 10 = 2, whereas 7 / 10 first would give 0. It mirrors the 0.004 in
        // craftBonusChance().
        detail = i18n::tr("levelup.craft", "  Fehlschlag {{miss}}%  Bonus-Chance {{bonus}}%",
                          {{"miss", core::str(missPercent(level, 25.0f))}, {"bonus", core::str(4 * level / 10)}});
        break;
    case SkillType::FISHING:
        detail = i18n::tr("levelup.fishing", "  {{n}} Fänge/Session", {{"n", core::str(level / 25 + 3)}});
        break;
    case SkillType::HUNTING: {
        float c = 0.6f + static_cast<float>(level) * 0.0035f;
        // The shown chance stops at 95; below that it is truncated, so level 10 gives 0.635 and
        // shows 63.
        int p = c > 0.95f ? 95 : static_cast<int>(c * 100.0f);
        detail = i18n::tr("levelup.hunting", "  Fangchance {{p}}%", {{"p", core::str(p)}});
        break;
    }
    case SkillType::COMBAT:
        detail = i18n::tr("levelup.combat", "  Fehlschlag {{miss}}%  Schaden +{{dmg}}",
                          {{"miss", core::str(missPercent(level, 50.0f))}, {"dmg", core::str(level / 25)}});
        break;
    case SkillType::COOKING:
        detail = i18n::tr("levelup.cooking", "  Fehlschlag {{miss}}%  Bonus-Portion {{bonus}}%",
                          {{"miss", core::str(missPercent(level, 30.0f))}, {"bonus", core::str(3 * level / 10)}});
        break;
    case SkillType::HUSBANDRY:
        // level / 5 is the 0.002 per level of husbandryBonusChance() as a whole percentage: level
        // 12 shows 2.
        detail = i18n::tr("levelup.husbandry", "  Ausfälle {{miss}}%  Bonusei {{bonus}}%",
                          {{"miss", core::str(missPercent(level, 25.0f))}, {"bonus", core::str(level / 5)}});
        break;
    case SkillType::JEWELRY:
        detail = i18n::tr("levelup.jewelry", "  Fehlschlag {{miss}}%  Bonus-Chance {{bonus}}%",
                          {{"miss", core::str(missPercent(level, 30.0f))}, {"bonus", core::str(4 * level / 10)}});
        break;
    case SkillType::GAMBLING: {
        char mult[32];
        // Formatted by hand for exactly two decimals, level 37 giving 2.37; the formula is that of
        // gamblingWinMultiplier().
        std::snprintf(mult, sizeof mult, "%.2f", static_cast<double>(2.0f + static_cast<float>(level) / 100.0f));
        detail = i18n::tr("levelup.gambling", "  +{{n}} Fehlversuche  Gewinn ×{{mult}}",
                          {{"n", core::str(level / 25)}, {"mult", mult}});
        break;
    }
    case SkillType::WEAVING:
        detail = i18n::tr("levelup.weaving", "  Fehlschlag {{miss}}%  Bonus-Chance {{bonus}}%",
                          {{"miss", core::str(missPercent(level, 20.0f))}, {"bonus", core::str(3 * level / 10)}});
        break;
    case SkillType::ALCHEMY:
        detail = i18n::tr("levelup.alchemy", "  Fehlschlag {{miss}}%  Bonus-Chance {{bonus}}%",
                          {{"miss", core::str(missPercent(level, 25.0f))}, {"bonus", core::str(4 * level / 10)}});
        break;
    case SkillType::MANAGEMENT:
        // Half a percent per level, truncated: level 7 shows 3. jobCostDiscount() holds the same
        // rate as a fraction.
        detail = i18n::tr("levelup.management", "  Rabatt {{p}}%",
                          {{"p", core::str(static_cast<int>(static_cast<float>(level) * 0.5f))}});
        break;
    case SkillType::BEEKEEPING:
        detail = i18n::tr("levelup.beekeeping", "  Ausfälle {{miss}}%  Bonus-Honig {{bonus}}%",
                          {{"miss", core::str(missPercent(level, 20.0f))},
                           {"bonus", core::str(static_cast<int>(static_cast<float>(level) * 2.5f / 10.0f))}});
        break;
    case SkillType::DISENCHANT: {
        // Disenchanting is scaled over 999 levels instead of 100. Level 500 gives a fail figure of
        // 12 and a recovery of 75 + 11500 / 999 = 86; at 999 the floor of 2 and the value 98 are
        // reached. The fail figure ignores stars and die, so it is not the chance of a particular
        // attempt, which disenchantFailChanceFor() computes.
        float keep = 1.0f - static_cast<float>(level) / 999.0f;
        int fail = std::max(2, static_cast<int>(keep * 25.0f));
        int rec = std::min(98, 75 + 23 * level / 999);
        detail = i18n::tr("levelup.disenchant", "  Fehlschlag {{fail}}%  Rückgewinn {{rec}}%",
                          {{"fail", core::str(fail)}, {"rec", core::str(rec)}});
        break;
    }
    }
    return text + bonus + detail;
}

}  // namespace

// Inverts levelStart() by taking the root of xp / 20 and dropping the fraction: 499 xp gives 4,
// 500 gives 5. Zero or negative xp is level 0, which also keeps negatives away from the square
// root.
int SkillLevel::level() const {
    if (xp <= 0) return 0;
    double l = std::trunc(std::sqrt(xp / 20.0));
    // Compared as a double so that the cap applies before the conversion to int.
    return l >= kMaxSkillLevel ? kMaxSkillLevel : static_cast<int>(l);
}

// At the top level there is no next threshold, so the answer is 0. With 600 xp, level 5, it is 720
// - 600 = 120.
int SkillLevel::xpToNext() const {
    int l = level();
    return l >= kMaxSkillLevel ? 0 : levelStart(l + 1) - xp;
}

// At the top level this keeps growing with xp and is no longer bounded by the span.
int SkillLevel::xpInCurrentLevel() const { return xp - levelStart(level()); }

int SkillLevel::xpSpanCurrentLevel() const {
    int l = level();
    // The 1 at the top level keeps the span usable as a divisor.
    return l >= kMaxSkillLevel ? 1 : levelStart(l + 1) - levelStart(l);
}

// 600 xp is 100 into a span of 220, about 0.45. The top level returns a full bar early, because
// the xp there is not measured against a real span.
float SkillLevel::levelProgress() const {
    if (level() >= kMaxSkillLevel) return 1.0f;
    return static_cast<float>(xpInCurrentLevel()) / static_cast<float>(xpSpanCurrentLevel());
}

SkillLevel& Skills::get(SkillType type) {
    if (inTable(type)) return levels[static_cast<size_t>(type)];
    // Unknown skills read as level 0 and keep nothing written to them.
    static SkillLevel scratch;
    // The scratch object is shared by all calls, so it is cleared each time to drop what an
    // earlier caller wrote through its reference.
    scratch = {};
    return scratch;
}

SkillLevel const& Skills::get(SkillType type) const {
    static SkillLevel const none;
    return inTable(type) ? levels[static_cast<size_t>(type)] : none;
}

int Skills::level(SkillType type) const { return get(type).level(); }

// Returns the level-up text, or an empty string when the level did not rise or the type is
// unknown. A gain that crosses several levels reports only the last: going from 0 to 100 xp jumps
// to level 2 with one hook call and one message.
std::string Skills::addXp(SkillType type, int amount) {
    if (!inTable(type)) return {};
    SkillLevel& s = levels[static_cast<size_t>(type)];
    int before = s.level();
    s.xp = countUp(s.xp, amount, kMaxTally);
    int after = s.level();
    if (after <= before) return {};
    // The xp is already stored here, so a hook that reads this skill sees the new level.
    if (onLevelUp) onLevelUp(type, after);
    return levelUpMessage(type, after);
}

// Bases are fractions here and percentages in levelUpMessage(): 0.20 here is 20 there.
float Skills::missChanceWood() const { return missFor(level(SkillType::WOODCUTTING), 0.20f); }
float Skills::missChanceMining() const { return missFor(level(SkillType::MINING), 0.20f); }
float Skills::missChanceGathering() const { return missFor(level(SkillType::GATHERING), 0.15f); }
int Skills::woodBonus() const { return level(SkillType::WOODCUTTING) / 20; }
int Skills::stoneBonus() const { return level(SkillType::MINING) / 20; }
int Skills::berryBonus() const { return level(SkillType::GATHERING) / 20; }
// Level 50 gives 0.2; this chance does not appear in the level-up text.
float Skills::miningBonusChance() const { return static_cast<float>(level(SkillType::MINING)) * 0.004f; }
// Each level takes off 0.005, so level 100 yields 0.5.
float Skills::fishingSpeedMult() const { return 1.0f - static_cast<float>(level(SkillType::FISHING)) * 0.005f; }
int Skills::fishingCatches() const { return 3 + level(SkillType::FISHING) / 25; }
float Skills::missChanceCrafting() const { return missFor(level(SkillType::CRAFTING), 0.25f); }
// Smelting has no skill of its own and uses the CRAFTING level with a higher base.
float Skills::missChanceSmelting() const { return missFor(level(SkillType::CRAFTING), 0.35f); }
float Skills::craftBonusChance() const { return static_cast<float>(level(SkillType::CRAFTING)) * 0.004f; }
float Skills::huntingCatchChance() const { return 0.6f + static_cast<float>(level(SkillType::HUNTING)) * 0.0035f; }
// One step every 50 levels, so 49 still gives 0.
int Skills::huntingMeatBonus() const { return level(SkillType::HUNTING) / 50; }
float Skills::combatMissChance() const { return missFor(level(SkillType::COMBAT), 0.5f); }
int Skills::combatDamageBonus() const { return level(SkillType::COMBAT) / 25; }
float Skills::missChanceCooking() const { return missFor(level(SkillType::COOKING), 0.30f); }
float Skills::cookingBonusChance() const { return static_cast<float>(level(SkillType::COOKING)) * 0.003f; }
float Skills::missChanceHusbandry() const { return missFor(level(SkillType::HUSBANDRY), 0.25f); }
float Skills::husbandryBonusChance() const { return static_cast<float>(level(SkillType::HUSBANDRY)) * 0.002f; }
float Skills::missChanceJewelry() const { return missFor(level(SkillType::JEWELRY), 0.30f); }
float Skills::jewelryBonusChance() const { return static_cast<float>(level(SkillType::JEWELRY)) * 0.004f; }
float Skills::missChanceWeaving() const { return missFor(level(SkillType::WEAVING), 0.20f); }
float Skills::missChanceAlchemy() const { return missFor(level(SkillType::ALCHEMY), 0.25f); }
float Skills::alchemyBonusChance() const { return static_cast<float>(level(SkillType::ALCHEMY)) * 0.004f; }
int Skills::gamblingExtraMistakes() const { return level(SkillType::GAMBLING) / 25; }
float Skills::gamblingWinMultiplier() const { return 2.0f + static_cast<float>(level(SkillType::GAMBLING)) / 100.0f; }
float Skills::missChanceBeekeeping() const { return missFor(level(SkillType::BEEKEEPING), 0.20f); }
float Skills::beekeepingBonusChance() const {
    return static_cast<float>(level(SkillType::BEEKEEPING)) * 0.0025f;
}
float Skills::jobCostDiscount() const { return static_cast<float>(level(SkillType::MANAGEMENT)) * 0.005f; }

float Skills::disenchantFailChanceFor(int stars, int die) const {
    float l = static_cast<float>(level(SkillType::DISENCHANT));
    // Stars, level and a high die all lower the chance, and 3.5 is the neutral die value. Two
    // stars, level 100 and die 3 give 0.3 - 0.08 - 0.025 + 0.03 = 0.225.
    float c = 0.3f - 0.04f * static_cast<float>(stars) - 0.00025f * l + 0.06f * (3.5f - static_cast<float>(die));
    // Some risk always remains, and failure never exceeds 60 percent.
    return std::clamp(c, 0.02f, 0.6f);
}

// Assumes a die of 3, just below neutral, which adds 0.03 to the estimate.
float Skills::disenchantFailChancePreview(int stars) const { return disenchantFailChanceFor(stars, 3); }

float Skills::disenchantRecoverChance() const {
    // Starts at 0.75 and gains 0.023 per hundred levels, so the cap is met only around level 1000.
    return std::min(0.98f, 0.75f + 0.00023f * static_cast<float>(level(SkillType::DISENCHANT)));
}

float Skills::disenchantBonusChance() const {
    return std::min(0.65f, 0.3f + 0.00035f * static_cast<float>(level(SkillType::DISENCHANT)));
}

std::string skillName(SkillType type) {
    if (!inTable(type)) return i18n::tr("skill.unknown", "—");
    SkillRow const& row = kSkills[static_cast<int>(type)];
    // The table supplies both the translation key and the German text passed along with it.
    return i18n::tr(row.nameKey, row.nameDe);
}

std::string skillIcon(SkillType type) {
    return inTable(type) ? kSkills[static_cast<int>(type)].icon : "?";
}

char const* skillId(SkillType type) { return inTable(type) ? kSkills[static_cast<int>(type)].id : ""; }

// Compares exactly, including case. An id without a row gives -1, which the range check rejects
// everywhere: such a skill reads as level 0 and addXp() ignores it.
SkillType skillFromId(std::string const& id) {
    for (int i = 0; i < kSkillCount; ++i)
        if (id == kSkills[i].id) return static_cast<SkillType>(i);
    return static_cast<SkillType>(-1);
}

}  // namespace game
