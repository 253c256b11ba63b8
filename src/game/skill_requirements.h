// The better tools need a minimum skill level before they go into the
// hotbar: the fixed list, the lookup, the test and the refusal text.
#pragma once

#include <string>

#include "game/items/item_type.h"
#include "game/skills.h"

namespace game {

struct ItemRequirement {
    bool found = false;
    SkillType skill = static_cast<SkillType>(0);  // 0 when not found
    int level = 0;
};

// The first requirement listed for the item, or {false, 0, 0}.
ItemRequirement itemRequirement(ItemType item);
// True when the item has no requirement or the skill level reaches it.
bool meetsRequirement(Skills const& skills, ItemType item);
// Empty when met; otherwise the translated refusal naming the item, the
// skill, the level needed and the level the player has.
std::string requirementHint(Skills const& skills, ItemType item);

}  // namespace game
