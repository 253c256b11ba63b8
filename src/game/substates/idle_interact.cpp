// Using a placed object from the idle activity: the model's rule decides
// (object_use.h), the activity plays its sounds and takes up the screen,
// the gathering or the selection it asks for.
#include <memory>

#include "core/rng.h"
#include "game/object_use.h"
#include "game/states/requested_screen.h"
#include "game/substates/gathering_sub_state.h"
#include "game/substates/idle_sub_state.h"
#include "game/view/game_view.h"

namespace game {

void IdleSubState::interact(ObjectType kind, int x, int y) {
    UseOutcome const outcome = useObject(view, core::rng(), kind, x, y);
    if (outcome.gather) {
        follow(std::make_unique<GatheringSubState>(view, x, y));
    } else if (outcome.selected) {
        next.reset();
        pendingScreen.reset();
        selectedId = outcome.selected->id();
    }
    act(outcome);
}

void IdleSubState::interactFishTrap(WorldObject& trap) { act(emptyFishTrap(view, core::rng(), trap)); }

void IdleSubState::act(RuleOutcome const& outcome) {
    playOutcomeSounds(view, outcome);
    if (outcome.screen.wanted()) {
        openScreen(makeRequestedScreen(view, outcome.screen));
    } else if (outcome.walk.wanted) {
        if (outcome.walk.thenUse)
            walkToThenInteract(outcome.walk.x, outcome.walk.y);
        else
            walkTo(outcome.walk.x, outcome.walk.y);
    }
    if (outcome.finished) done = true;
}

}  // namespace game
