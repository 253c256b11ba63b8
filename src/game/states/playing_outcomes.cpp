// The play screen's side of the rules it runs itself: playing what a rule
// told back, and the second tap on a hotbar slot.
#include "game/hotbar_use.h"
#include "game/states/playing_state.h"
#include "game/states/states.h"
#include "game/view/game_view.h"

namespace game {

void PlayingState::act(RuleOutcome const& outcome) {
    for (char const* sound : outcome.sounds)
        if (sound) view.soundManager.play(sound);
    switch (outcome.screen.kind) {
    case ScreenKind::TreasureOpen: view.states.push(makeTreasureOpenState(view, outcome.screen.index)); break;
    default: break;  // no rule of the play screen asks for another
    }
}

void PlayingState::useHotbarItem(int slot) { act(game::useHotbarItem(view, slot)); }

}  // namespace game
