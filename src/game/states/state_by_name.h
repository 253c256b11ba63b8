// Named scenes that the command line opens directly (--state NAME), for
// screenshots and checks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/view/game_state.h"

namespace game {

class GameView;

std::vector<std::string> stateNames();
bool stateNameKnown(std::string const& name);
// A scene staged on the play screen alone: its factory opens no screen.
bool sceneOnPlayScreen(std::string const& name);
// Null for an unknown name. A known one first gives the player 5000 coins and
// five of every other item and marks the game as one that saves only on
// request, then builds the scene (null when the scene was prepared on the
// play screen alone).
std::unique_ptr<GameState> makeStateByName(GameView& view, std::string const& name);

}  // namespace game
