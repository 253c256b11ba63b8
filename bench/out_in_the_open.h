// A new game's play screen with the player on open grass west of the
// village, out of every safe zone: where the creature benchmarks run.
#pragma once

#include "game/states/playing_state.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/world.h"

namespace benchsupport {

inline game::PlayingState* playOutInTheOpen(game::GameView& view) {
    view.onResize(1280.0f, 720.0f);
    view.resetWorld();
    view.states.replaceAll(game::makePlayingState(view));
    auto* play = static_cast<game::PlayingState*>(view.states.top());
    game::World& world = *view.world;
    game::Player& p = *view.player;
    int px = 60, py = 60;
    for (int tries = 0; tries < 200 && (world.ground.isSafeZone(px, py) || !world.ground.isWalkable(px, py, false, false)); ++tries)
        px += 3;
    p.tileX = px;
    p.tileY = py;
    p.pixelX = static_cast<float>(px * world.tileSize);
    p.pixelY = static_cast<float>(py * world.tileSize);
    return play;
}

}  // namespace benchsupport
