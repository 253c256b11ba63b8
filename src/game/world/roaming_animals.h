// Tile-stepping animals of the open map: the special wild sheep, the cows and
// sheep the player set down, and wild horses. The value-held ones keep a
// pointer to the world (never null) so their lists can remove entries.
#pragma once

#include "game/world/pen_animal.h"

namespace game {

class World;

class WildSheep {
public:
    WildSheep(int tileX, int tileY, World& world);
    WildSheep(const WildSheep&) = delete;
    WildSheep& operator=(const WildSheep&) = delete;

    float ts() const;

    float pixelX;  // top-left corner of the figure, world pixels
    float pixelY;
    int tileX;
    int tileY;
    bool caught = false;
    bool gone = false;
    World& world;
    float stepTimer = 0.0f;
    float lifetime = 240.0f;
    float fromX;
    float fromY;
    float toX;
    float toY;
    float stepProgress = 1.0f;
    float animTime;
    bool facingRight = false;
};

class RoamingCow {
public:
    RoamingCow(int tileX, int tileY, World& world);

    float ts() const;

    float pixelX;
    float pixelY;
    int tileX;
    int tileY;
    World* world;
    float stepTimer = 0.0f;
    float fromX;
    float fromY;
    float toX;
    float toY;
    float stepProgress = 1.0f;
    bool facingRight = false;
};

class RoamingSheep {
public:
    RoamingSheep(int tileX, int tileY, World& world);

    float ts() const;

    float pixelX;
    float pixelY;
    int tileX;
    int tileY;
    World* world;
    float stepTimer = 0.0f;
    float fromX;
    float fromY;
    float toX;
    float toY;
    float stepProgress = 1.0f;
    bool facingRight = false;
};

class Horse {
public:
    Horse(int tileX, int tileY, HorseColor color, World& world);

    float ts() const;

    float pixelX;
    float pixelY;
    int tileX;
    int tileY;
    HorseColor color;
    bool caught = false;
    World* world;
    float stepTimer;
    float fromX;
    float fromY;
    float toX;
    float toY;
    float stepProgress = 1.0f;
    bool alarmed = false;
    float alarmTimer = 0.0f;
    float animTime;
    bool facingRight;
};

}  // namespace game
