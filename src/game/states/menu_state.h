// The main menu's background, apart from the screen so that it can be made
// and moved without a window: the world it shows and its drifting camera.
#pragma once

#include <memory>

#include "game/camera.h"

namespace game {

class World;

// The generated 80 x 80 world behind the menu, at tile size
// max(8, int(viewWidth / 18)). Only the drift's camera over it ever moves.
std::unique_ptr<World> makeMenuBackdrop(float viewWidth);

struct MenuDrift {
    float vx = 18.0f;  // px/s
    float vy = 10.0f;
    float timer = 0.0f;     // since the last change of direction
    float nextTurn = 4.0f;  // seconds between changes
    Camera camera;          // over the backdrop world

    // A new heading at 14 to 34 px/s, held for 3 to 7 s.
    void redraw();
    // Moves the camera over the world for a view of viewW x viewH, bouncing at the
    // map's edges, and turns when the time has come.
    void step(World const& world, float dt, float viewW, float viewH);
};

}  // namespace game
