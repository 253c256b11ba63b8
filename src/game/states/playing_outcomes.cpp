// The play screen's side of the rules it runs itself: playing what a rule
// told back, and the second tap on a hotbar slot.
#include <memory>
#include <utility>

#include "game/hotbar_use.h"
#include "game/states/playing_state.h"
#include "game/states/requested_screen.h"
#include "game/states/states.h"
#include "game/view/game_view.h"

namespace game {

void PlayingState::act(RuleOutcome const& outcome) {
    playOutcomeSounds(view, outcome);
    if (std::unique_ptr<GameState> screen = makeRequestedScreen(view, outcome.screen))
        view.states.push(std::move(screen));
}

void PlayingState::useHotbarItem(int slot) { act(game::useHotbarItem(view, slot)); }

}  // namespace game
