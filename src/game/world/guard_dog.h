// The guard dog: patrols round its home and keeps wild creatures away.
#pragma once

#include "game/world/tile_stepper.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace game {

class World;

class GuardDog : public TileStepper {
public:
    GuardDog(int homeX, int homeY, World& world);
    GuardDog(const GuardDog&) = delete;
    GuardDog& operator=(const GuardDog&) = delete;

    float ts() const;
    // Euclidean distance from the dog's pixel position to the pixel point
    // (x, y), in tiles, is at most r.
    bool isNear(float x, float y, float r) const;

    int homeX;
    int homeY;
    World& world;
    float animTime = 0.0f;
    bool alert = false;  // a wild creature is within 10 tiles this frame
    float barkTimer = 0.0f;
    float barkCooldown = 0.0f;
    float walkPhase = 0.0f;
    std::vector<std::pair<int, int>> patrolRoute;  // built on first need
    std::size_t patrolIndex = 0;
    float waitTimer = 0.0f;
    std::vector<std::pair<int, int>> path;  // tiles still to walk
    int pathGoalX = -1;
    int pathGoalY = -1;
    float replanTimer = 0.0f;
    float chaseX = -1.0f;  // nearest wild creature in range, -1 for none
    float chaseY = -1.0f;
};

}  // namespace game
