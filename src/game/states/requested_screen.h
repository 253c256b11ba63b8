// The view's half of a rule's outcome: the screen a request names, made by
// its factory, and the outcome's sounds played.
#pragma once

#include <memory>

#include "game/rule_outcome.h"
#include "game/view/game_state.h"

namespace game {

class GameView;

// The screen the request names, or null for none.
std::unique_ptr<GameState> makeRequestedScreen(GameView& view, ScreenRequest const& request);
// Plays the outcome's sounds in their order.
void playOutcomeSounds(GameView& view, RuleOutcome const& outcome);

}  // namespace game
