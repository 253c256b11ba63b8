// Fights on the play screen: the fight the model finds in reach opens the
// combat screen, whose outcome callbacks settle it by the model's rules; and
// the blows at a tapped deer, struck on the play screen itself.

#include "core/rng.h"
#include "game/combat_outcome.h"
#include "game/states/playing_state.h"
#include "game/states/states.h"
#include "game/view/game_view.h"

namespace game {

bool PlayingState::startPredatorCombat() {
    FightRequest const f = fightInReach(view);
    if (!f.wanted()) return false;
    openFight(f);
    return true;
}

void PlayingState::openFight(FightRequest const& f) {
    auto settle = [this, f](FightEnd end) { return [this, f, end] { act(settleFight(view, core::rng(), f, end)); }; };
    view.states.push(makeCombatState(view, f.enemyName, f.maxHp, f.damage, f.color, f.type, f.level, f.enemyFirst,
                                     settle(FightEnd::Win), settle(FightEnd::Flee), settle(FightEnd::Lose)));
}

void PlayingState::performAttackDeer(Creature* deer) {
    if (!deer) return;
    RuleOutcome const outcome = strikeDeer(view, core::rng(), *deer);
    if (outcome.finished) deerTargetId = 0;
    act(outcome);
}

}  // namespace game
