// What the combat screen keeps beside the fight: where its last draw put the
// four buttons and the fighters' middles, and the numbers and words rising
// over the fighters. The fight itself is the model's Combat.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/combat_rules.h"
#include "game/gui/rect.h"

namespace game {

struct CombatLayout {
    using Point = gui::Point;
    // One rising number or word over a fighter.
    struct FloatingText {
        std::string text;
        std::uint32_t color = 0xffffffffu;
        bool bold = false;
        float x = 0.0f;
        float y = 0.0f;
        float life = 1.2f;  // seconds left
    };

    // Stored by drawing; a button width of 0 disables the buttons.
    Point attackBtn, blockBtn, healBtn, fleeBtn;
    float btnW = 0.0f;
    float btnH = 0.0f;
    Point playerAnchor, enemyAnchor;  // where floating texts start, stored by drawing
    std::vector<FloatingText> floatingTexts;
};

// The button under (x, y), edges included; None before the buttons were laid
// out or off them.
CombatChoice combatButtonAt(CombatLayout const& layout, float x, float y);
// Moves the fight's new tags into floating texts at the fighters' anchors.
void takeCombatTags(CombatLayout& layout, Combat& fight);
// The floating texts rise 60 pixels a second and fade out over their life.
void ageCombatTexts(CombatLayout& layout, float dt);

}  // namespace game
