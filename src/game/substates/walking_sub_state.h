// The walk to a tapped tile: the player follows a planned route tile by tile
// and stops where the route ends or the way is blocked. A walk may carry the
// tile of an object to use on arrival; the play screen runs that interaction.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "game/substates/sub_state.h"
#include "game/world/player_box.h"

namespace game {

class GameView;

class WalkingSubState : public SubStateBase {
public:
    WalkingSubState(GameView& view, int targetX, int targetY);

    // Plans the route; a walk with nowhere to go is done at once.
    void onEnter() override;
    void update(float dt) override;
    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override;
    void onExit() override;
    char const* name() const override { return "Walking"; }

    // Takes the next route tile, or finishes when the player is on the
    // target or the route is used up.
    void computeNextStep();
    bool posFree(float x, float y) const;
    void updateFaceDir(float dx, float dy);
    void updateCamera();

    // Set by whoever makes the walk when it should end in an interaction.
    bool hasInteractTarget = false;
    int interactX = 0;
    int interactY = 0;
    GameView& view;
    int targetX;
    int targetY;
    std::vector<std::pair<int, int>> path;  // after the start, up to the target
    std::size_t pathIndex = 0;
    int stepX = -1;  // the tile being walked to now; -1 = none
    int stepY = -1;
};

}  // namespace game
