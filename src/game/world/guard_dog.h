// The guard dog: patrols round its home and keeps wild creatures away.
#pragma once

#include "game/world/surroundings.h"
#include "game/world/tile_stepper.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace game {

class Wildlife;

class GuardDog : public TileStepper {
public:
    // Keeps the creatures of `wildlife` away, which must outlive it.
    GuardDog(int homeX, int homeY, Surroundings const& around, Wildlife const& wildlife);
    GuardDog(const GuardDog&) = delete;
    GuardDog& operator=(const GuardDog&) = delete;

    float ts() const;
    // One frame: the threat scan and bark, the leash, then the chase or the
    // patrol. True when the dog barked in this frame; the play screen decides
    // whether the bark is heard. The player's position is not consulted.
    bool update(float dt, float playerX, float playerY);
    // Starts a 0.35 s step onto (x, y) when it lies on the map and is
    // walkable with gates blocking; the tile becomes the dog's at once.
    bool tryMove(int x, int y);
    // (x, y) itself when walkable, else the first walkable border tile of the
    // rings 1 to 6 around it, row by row; false when none holds one.
    bool nearestWalkable(int x, int y, int& ox, int& oy);
    // One step along a path to (x, y), planned anew when there is none or
    // when the target moved more than a tile from the planned goal and
    // replanSeconds have passed since the last plan.
    void advancePathTowards(int x, int y, float replanSeconds, float dt);
    // The ring of up to eight waypoints six tiles round home; a home with
    // nothing walkable there takes the first ring of radius 2 to 6 that
    // holds walkable tiles.
    void rebuildPatrolRoute();
    // Euclidean distance from the dog's pixel position to the pixel point
    // (x, y), in tiles, is at most r.
    bool isNear(float x, float y, float r) const;

    int homeX;
    int homeY;
    Surroundings around;  // what it reads of the world
    Wildlife const& wildlife;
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
