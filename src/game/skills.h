// The player's 17 skills: experience, the level curve, the chances and
// bonuses each level gives, and the level-up texts.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace game {

// The enumerator names are the save ids.
enum class SkillType : int {
    WOODCUTTING, MINING, GATHERING, CRAFTING, FARMING, FISHING, HUNTING, COMBAT, COOKING,
    HUSBANDRY, JEWELRY, GAMBLING, WEAVING, ALCHEMY, MANAGEMENT, BEEKEEPING, DISENCHANT,
};

inline constexpr int kSkillCount = 17;
inline constexpr int kMaxSkillLevel = 999;

// One skill's experience. The level follows from xp by a square-root curve:
// level L begins at 20 * L * L xp. xp stops at kMaxTally, as a save reads it.
struct SkillLevel {
    int xp = 0;

    int level() const;
    int xpToNext() const;            // 0 at the top level
    int xpInCurrentLevel() const;
    int xpSpanCurrentLevel() const;  // 1 at the top level
    float levelProgress() const;     // 1 at the top level
};

struct Skills {
    // Called once per addXp that raised a level, with the level reached.
    std::function<void(SkillType, int)> onLevelUp;
    std::array<SkillLevel, kSkillCount> levels{};

    SkillLevel& get(SkillType type);
    SkillLevel const& get(SkillType type) const;
    int level(SkillType type) const;

    // Adds experience (any amount, also 0 or negative). Returns the level-up
    // text when the level rose, else an empty string; several levels at once
    // report only the last one.
    std::string addXp(SkillType type, int amount);

    // Chances (fractions) and bonus counts derived from the levels.
    float missChanceWood() const;
    float missChanceMining() const;
    float missChanceGathering() const;
    int woodBonus() const;
    int stoneBonus() const;
    int berryBonus() const;
    float miningBonusChance() const;
    float fishingSpeedMult() const;
    int fishingCatches() const;
    float missChanceCrafting() const;
    float missChanceSmelting() const;
    float craftBonusChance() const;
    float huntingCatchChance() const;
    int huntingMeatBonus() const;
    float combatMissChance() const;
    int combatDamageBonus() const;
    float missChanceCooking() const;
    float cookingBonusChance() const;
    float missChanceHusbandry() const;
    float husbandryBonusChance() const;
    float missChanceJewelry() const;
    float jewelryBonusChance() const;
    float missChanceWeaving() const;
    float missChanceAlchemy() const;
    float alchemyBonusChance() const;
    int gamblingExtraMistakes() const;
    float gamblingWinMultiplier() const;
    float missChanceBeekeeping() const;
    float beekeepingBonusChance() const;
    float jobCostDiscount() const;
    // stars: the piece's star rating; die: the rolled die 1..6.
    float disenchantFailChanceFor(int stars, int die) const;
    float disenchantFailChancePreview(int stars) const;
    float disenchantRecoverChance() const;
    float disenchantBonusChance() const;
};

// Translated skill name; values outside the table give "skill.unknown".
std::string skillName(SkillType type);
// Icon of the skill; "?" for values outside the table.
std::string skillIcon(SkillType type);
// Upper-case save id ("WOODCUTTING"); empty for values outside the table.
char const* skillId(SkillType type);
// The skill whose save id equals the text exactly; -1 as SkillType when none.
SkillType skillFromId(std::string const& id);

}  // namespace game
