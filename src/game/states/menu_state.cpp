// The main menu's process-wide quit request.
#include "game/states/states.h"

namespace game {

namespace {
bool gQuitRequested = false;
}

bool menuQuitRequested() { return gQuitRequested; }

void requestQuit() { gQuitRequested = true; }

void clearQuitRequest() { gQuitRequested = false; }

}  // namespace game
