// Tile-stepping animals of the open map: the special wild sheep, the cows and
// sheep the player set down, and wild horses. The value-held ones keep a
// pointer to the world (never null) so their lists can remove entries.
#pragma once

#include "game/world/pen_animal.h"
#include "game/world/tile_stepper.h"

namespace game {

class World;

class WildSheep : public TileStepper {
public:
    WildSheep(int tileX, int tileY, World& world);
    WildSheep(const WildSheep&) = delete;
    WildSheep& operator=(const WildSheep&) = delete;

    float ts() const;

    bool caught = false;
    bool gone = false;
    World& world;
    float stepTimer = 0.0f;
    float lifetime = 240.0f;
    float animTime;
};

class RoamingCow : public TileStepper {
public:
    RoamingCow(int tileX, int tileY, World& world);

    float ts() const;

    World* world;
    float stepTimer = 0.0f;
};

class RoamingSheep : public TileStepper {
public:
    RoamingSheep(int tileX, int tileY, World& world);

    float ts() const;

    World* world;
    float stepTimer = 0.0f;
};

class Horse : public TileStepper {
public:
    Horse(int tileX, int tileY, HorseColor color, World& world);

    float ts() const;

    HorseColor color;
    bool caught = false;
    World* world;
    float stepTimer;
    bool alarmed = false;
    float alarmTimer = 0.0f;
    float animTime;
};

}  // namespace game
