// Small animals running about the map: rabbits and chickens (wild ones and
// tame ones set down by the player). Held by value in the world's lists, so
// they keep their surroundings as a value.
#pragma once

#include "game/items/item_type.h"
#include "game/world/surroundings.h"

namespace game {

class Rabbit {
public:
    // At a pixel position (tile x tile size when spawned).
    Rabbit(float pixelX, float pixelY, Surroundings const& around);

    static constexpr float kHopSeconds = 0.22f;

    float ts() const;
    // One frame: 0 nothing to report, 1 caught in a trap, 2 escaped from a
    // trap. The player's position in world pixels; catchChance in [0, 1].
    int update(float dt, float playerX, float playerY, float catchChance);
    // Starts a hop to the tile when it lies on the map and is walkable;
    // the tile need not be next to the rabbit.
    bool tryHop(int x, int y);

    float pixelX;  // top-left corner of the figure, world pixels
    float pixelY;
    int tileX;  // nearest tile: int(pixel / tile size + 0.5)
    int tileY;
    bool caught = false;
    Surroundings around;  // what it reads of the world
    bool hopping = false;
    float decisionTimer;
    float hopFromX;
    float hopFromY;
    float hopToX;
    float hopToY;
    float hopTime = 0.0f;  // a hop lasts 0.22 s
};

enum class ChickenColor : int { WHITE, RED, BLACK, GOLDEN };

// The item a chicken of the colour becomes when picked up or caught.
ItemType chickenItemType(ChickenColor color);

class Chicken {
public:
    Chicken(int tileX, int tileY, ChickenColor color, Surroundings const& around, bool tame);

    static constexpr float kPeckSeconds = 0.6f;

    float ts() const;
    // One frame. Tame chickens ignore the player (the world hands them a
    // far-away position); wild ones flee and are caught when it comes close.
    void update(float dt, float playerX, float playerY);
    // The screen point lies in the one-tile box of the figure, edges included.
    bool hitTest(float sx, float sy, float camX, float camY) const;
    int tileX() const;
    int tileY() const;
    // The item the chicken becomes when picked up or caught.
    ItemType itemType() const;

    float pixelX;  // free movement, not tied to tiles
    float pixelY;
    ChickenColor color;
    bool caught = false;  // caught by the player this frame
    bool gone = false;    // lifetime ran out
    bool tame;
    int level = 1;  // at most 20
    int xp = 0;
    Surroundings around;  // what it reads of the world
    float dirX = 0.0f;  // unit walking direction, (0, 0) while standing
    float dirY = 0.0f;
    float moveTimer;
    float lifetime;  // 300 s for a wild golden chicken, -1 (unlimited) otherwise
    float ageTimer = 0.0f;
    float animTime;
    bool facingRight = false;
    float peckTimer = 0.0f;
    float nextPeck;
    bool walking = false;
};

}  // namespace game
