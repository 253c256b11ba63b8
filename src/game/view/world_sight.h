// What the drawing of a world needs beside the world itself: where the view
// looks, the clock the water's waves and the wet soil's shimmer move by, and
// the player's tile (the animal buildings show their animals to a player
// near them).
#pragma once

#include "game/camera.h"

namespace game {

struct WorldSight {
    Camera camera;
    float waveClock = 0.0f;  // seconds, wrapping at kWaveClockWrap
    int playerTileX = 0;
    int playerTileY = 0;
};

constexpr float kWaveClockWrap = 20.0f;

// The wave clock dt seconds later.
float advanceWaveClock(float clock, float dt);

}  // namespace game
