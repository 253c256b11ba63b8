// The visit a mine screen runs, for tests and the scene registry; the screen
// itself comes from makeMineState (states.h) and its layout from mineLayout
// (view/mine_draw.h).
#pragma once

#include "game/mine/mine_visit.h"
#include "game/view/game_state.h"
#include "game/view/mine_draw.h"

namespace game {

// Null for any other screen.
mine::MineVisit* mineVisitOf(GameState& screen);
mine::MineVisit const* mineVisitOf(GameState const& screen);

}  // namespace game
