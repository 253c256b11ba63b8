// Factories of the game's screens and the few process-wide services of the
// menus. Each screen is a private class in its own file.
#pragma once

#include <memory>

#include "game/game_state.h"

namespace game {

class GameView;

std::unique_ptr<GameState> makeSplashState(GameView& view);
std::unique_ptr<GameState> makePlayingState(GameView& view);

// Applies the stored settings to the view; read once at start-up.
void loadSettings(GameView& view);

// The process-wide quit request of the main menu; once set it stays set.
bool menuQuitRequested();
void requestQuit();

}  // namespace game
