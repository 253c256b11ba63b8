// The view's half of a rule's outcome: the screen a request names, made by
// its factory, and the outcome's sounds played; and the screen a panel's
// move button asks for.
#pragma once

#include <memory>

#include "game/rule_outcome.h"
#include "game/view/game_state.h"

namespace input {
class MotionEvent;
}

namespace game {

class GameView;
class OverlayPanel;
class WorldObject;

// The screen the request names, or null for none.
std::unique_ptr<GameState> makeRequestedScreen(GameView& view, ScreenRequest const& request);
// Opens the screen the panel's move button asked for, if any, and clears
// the request; whether there was one.
bool openPanelRequest(GameView& view, OverlayPanel& panel);
// The panel's own touch handling (OverlayPanel::handleTouch), then the
// screen its move button asked for.
bool handlePanelTouch(GameView& view, OverlayPanel& panel, input::MotionEvent const& event, WorldObject* object);
// Plays the outcome's sounds in their order.
void playOutcomeSounds(GameView& view, RuleOutcome const& outcome);

}  // namespace game
