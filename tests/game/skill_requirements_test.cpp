/*
 * Checks the lookup of the skill level an item asks for and the two answers built on it: whether a
 * set of skills meets it, and the German hint for when it does not. The tests set one skill's
 * experience directly and leave the others at 0, so a result can be traced to a single level.
 * Where the requirement is met, or there is none, the hint is empty.
 */
#include "game/skill_requirements.h"

#include <gtest/gtest.h>

namespace {

using game::ItemType;
using game::SkillType;

// 20 * level * level is the lowest experience of that level, so level 11 is 2420 and level 12
// starts at 2880.
game::Skills withLevel(SkillType type, int level) {
    game::Skills s;
    s.get(type).xp = 20 * level * level;
    return s;
}

TEST(SkillRequirementsTest, Lookup) {
    struct Case { ItemType item; SkillType skill; int level; };
    for (Case c : {Case{ItemType::COPPER_ROD, SkillType::FISHING, 5}, Case{ItemType::GOLD_ROD, SkillType::FISHING, 30},
                   Case{ItemType::BRASS_PICKAXE, SkillType::MINING, 12},
                   Case{ItemType::SILVER_AXE, SkillType::WOODCUTTING, 20},
                   Case{ItemType::GOLD_WATERING_CAN, SkillType::FARMING, 30}}) {
        game::ItemRequirement r = game::itemRequirement(c.item);
        EXPECT_TRUE(r.found);
        EXPECT_EQ(r.skill, c.skill);
        EXPECT_EQ(r.level, c.level);
    }
    game::Skills none;
    for (ItemType t : {ItemType::BRASS_ROD, ItemType::AXE, ItemType::GOLD_HAMMER, ItemType::GOLD_SWORD,
                       ItemType::WATERING_CAN, game::kNoItem}) {
        game::ItemRequirement r = game::itemRequirement(t);
        EXPECT_FALSE(r.found);
        // 0 is also a real skill's value, so callers must look at found before they read skill.
        EXPECT_EQ(static_cast<int>(r.skill), 0);
        EXPECT_EQ(r.level, 0);
        EXPECT_TRUE(game::meetsRequirement(none, t));
        EXPECT_EQ(game::requirementHint(none, t), "");
    }
}

TEST(SkillRequirementsTest, HintNamesItemSkillAndLevels) {
    game::Skills s = withLevel(SkillType::MINING, 11);
    EXPECT_FALSE(game::meetsRequirement(s, ItemType::BRASS_PICKAXE));
    EXPECT_EQ(game::requirementHint(s, ItemType::BRASS_PICKAXE),
              "🔒 " + game::itemName(ItemType::BRASS_PICKAXE) + " braucht Bergbau Stufe 12 — du hast 11");
    EXPECT_TRUE(game::meetsRequirement(s, ItemType::COPPER_PICKAXE));

    // The bound is inclusive: level 12 meets a requirement of 12.
    s = withLevel(SkillType::MINING, 12);
    EXPECT_TRUE(game::meetsRequirement(s, ItemType::BRASS_PICKAXE));
    EXPECT_EQ(game::requirementHint(s, ItemType::BRASS_PICKAXE), "");
    // Another skill's level does not help.
    EXPECT_FALSE(game::meetsRequirement(s, ItemType::BRASS_AXE));
    // The level quoted is that of the item's own skill: mining stands at 12, but the hint for the
    // rod says 0.
    EXPECT_EQ(game::requirementHint(s, ItemType::GOLD_ROD),
              "🔒 " + game::itemName(ItemType::GOLD_ROD) + " braucht Angeln Stufe 30 — du hast 0");
}

}  // namespace
