// Placing and catching with an item in hand, from the idle activity: the
// model's item rules decide (placing_rules.h), the activity acts on their
// outcome.
#include "game/placing_rules.h"
#include "game/substates/idle_press.h"
#include "game/substates/idle_sub_state.h"
#include "game/view/game_view.h"

namespace game {

void IdleSubState::layDockPlank(Press const& p) { act(game::layDockPlank(view, p)); }

void IdleSubState::setOutFishTrap(Press const& p) { act(game::setOutFishTrap(view, p)); }

bool IdleSubState::placeOrCatch(Press const& p) {
    RuleOutcome const outcome = game::placeOrCatch(view, p, view.wallVariant, view.fenceVariant);
    act(outcome);
    return outcome.handled;
}

}  // namespace game
