// The combat screen's public face: what the fight was opened with, the
// running fight and the layout its last draw stored. The screen itself comes
// from makeCombatState.
#pragma once

#include <functional>
#include <string>

#include "game/combat_rules.h"
#include "game/states/combat_layout.h"

namespace game {

// What a fight was opened with, callbacks included.
struct CombatSetup {
    std::string enemyName;
    int maxHp = 1;
    int damage = 1;
    unsigned color = 0;
    EnemyType type = EnemyType::Wolf;
    int level = 1;
    bool enemyFirst = false;
    std::function<void()> onWin;
    std::function<void()> onFlee;
    std::function<void()> onLose;
};

class CombatScreen {
public:
    virtual ~CombatScreen() = default;

    virtual CombatSetup const& setup() const = 0;
    virtual Combat& fight() = 0;
    virtual Combat const& fight() const = 0;
    virtual CombatLayout& layout() = 0;
    virtual CombatLayout const& layout() const = 0;
};

}  // namespace game
