// Skill levels the better rods, pickaxes, axes and watering cans ask for.
#include "game/skill_requirements.h"

#include "i18n/i18n.h"

namespace game {

namespace {

// Checks a tool against a fixed list of minimum skill levels and words the refusal when the player
// falls short. The yes/no test and the hint text both go through the same lookup, so they agree on
// which items are gated and at what level. Nothing is stored between calls, and the player's
// skills are only read.
struct Entry {
    ItemType item;
    SkillType skill;
    int level;
};

// The lookup stops at the first match, so a second row for an item would have no effect.
constexpr Entry kEintraege[] = {
    {ItemType::COPPER_ROD, SkillType::FISHING, 5},
    {ItemType::SILVER_ROD, SkillType::FISHING, 15},
    {ItemType::GOLD_ROD, SkillType::FISHING, 30},
    {ItemType::COPPER_PICKAXE, SkillType::MINING, 5},
    {ItemType::BRASS_PICKAXE, SkillType::MINING, 12},
    {ItemType::SILVER_PICKAXE, SkillType::MINING, 20},
    {ItemType::GOLD_PICKAXE, SkillType::MINING, 30},
    {ItemType::COPPER_AXE, SkillType::WOODCUTTING, 5},
    {ItemType::BRASS_AXE, SkillType::WOODCUTTING, 12},
    {ItemType::SILVER_AXE, SkillType::WOODCUTTING, 20},
    {ItemType::GOLD_AXE, SkillType::WOODCUTTING, 30},
    {ItemType::COPPER_WATERING_CAN, SkillType::FARMING, 5},
    {ItemType::BRASS_WATERING_CAN, SkillType::FARMING, 12},
    {ItemType::SILVER_WATERING_CAN, SkillType::FARMING, 20},
    {ItemType::GOLD_WATERING_CAN, SkillType::FARMING, 30},
};

}  // namespace

ItemRequirement itemRequirement(ItemType item) {
    for (Entry const& e : kEintraege)
        if (e.item == item) return {true, e.skill, e.level};
    // An item absent from the list gets found = false, which both callers check before they use
    // skill or level.
    return {};
}

bool meetsRequirement(Skills const& skills, ItemType item) {
    ItemRequirement req = itemRequirement(item);
    // Reaching the level exactly is enough: FISHING 15 passes for SILVER_ROD, 14 does not.
    return !req.found || skills.level(req.skill) >= req.level;
}

std::string requirementHint(Skills const& skills, ItemType item) {
    ItemRequirement req = itemRequirement(item);
    if (!req.found) return {};
    int have = skills.level(req.skill);
    if (have >= req.level) return {};
    return i18n::tr("item.needs_skill", "🔒 {{item}} braucht {{skill}} Stufe {{need}} — du hast {{have}}",
                    {{"item", itemName(item)},
                     {"skill", skillName(req.skill)},
                     {"need", std::to_string(req.level)},
                     {"have", std::to_string(have)}});
}

}  // namespace game
