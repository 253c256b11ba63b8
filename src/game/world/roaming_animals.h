// Tile-stepping animals of the open map: the special wild sheep, the cows and
// sheep the player set down, and wild horses. Each keeps its surroundings
// as a value, so the lists holding them by value can remove entries.
#pragma once

#include <cstddef>

#include "game/world/pen_animal.h"
#include "game/world/surroundings.h"
#include "game/world/tile_stepper.h"

namespace game {

// The roaming chickens, cows and sheep set down on the map, each kept to this
// many: a full herd takes no more in play, and a save's further ones are not
// read.
inline constexpr std::size_t kMaxRoamingHerd = 100;

// One wander decision of a roaming animal: a neighbour or (two picks in six)
// its own tile, taken when it lies on the map and is walkable with every gate
// closed. The step starts from the animal's tile, not from where the last
// step has carried it so far; a stay is a step in place, a pause of one
// step's length. False when the pick was refused.
bool wanderStep(TileStepper& animal, Surroundings const& around);

class WildSheep : public TileStepper {
public:
    static constexpr float kStepSeconds = 0.2f;
    static constexpr float kSpedUpStepSeconds = 0.26f;  // slower steps give the hasted player a chance
    static constexpr float kLifetime = 240.0f;
    static constexpr float kFleeTiles = 10.0f;

    WildSheep(int tileX, int tileY, Surroundings const& around);
    WildSheep(const WildSheep&) = delete;
    WildSheep& operator=(const WildSheep&) = delete;

    float ts() const;
    // One frame; canCatch while the player is sped up. A caught or gone
    // sheep stands still; a sheep whose time is up turns gone.
    void update(float dt, float playerX, float playerY, bool canCatch);
    // A step from where the sheep is now to any tile on the map that is
    // walkable with gates blocking.
    bool tryMove(int x, int y);
    // The screen point lies in the one-tile box of the figure, edges included.
    bool hitTest(float sx, float sy, float camX, float camY) const;

    bool caught = false;
    bool gone = false;
    Surroundings around;  // what it reads of the world
    float stepTimer = 0.0f;
    float lifetime = kLifetime;
    float animTime;
};

class RoamingCow : public TileStepper {
public:
    static constexpr float kStepSeconds = 0.55f;

    RoamingCow(int tileX, int tileY, Surroundings const& around);

    float ts() const;
    void update(float dt);

    Surroundings around;  // what it reads of the world
    float stepTimer = 0.0f;
};

class RoamingSheep : public TileStepper {
public:
    static constexpr float kStepSeconds = 0.5f;

    RoamingSheep(int tileX, int tileY, Surroundings const& around);

    float ts() const;
    void update(float dt);

    Surroundings around;  // what it reads of the world
    float stepTimer = 0.0f;
};

class Horse : public TileStepper {
public:
    static constexpr float kStepSeconds = 0.4f;
    static constexpr float kAlarmedStepSeconds = 0.22f;
    static constexpr float kAlarmTiles = 6.0f;
    static constexpr float kAlarmSeconds = 2.5f;

    struct CatchRoll {
        bool success = false;
        float chance = 0.0f;
    };

    Horse(int tileX, int tileY, HorseColor color, Surroundings const& around);

    float ts() const;
    // One frame: a player within six tiles alarms the horse, which then runs
    // from it in quick steps; a calm horse wanders.
    void update(float dt, float playerX, float playerY);
    // A step from where the horse is now to a tile on the map that is
    // walkable with gates blocking and lies outside the safe zone.
    bool tryMove(int x, int y);
    // x from 0.2 tile left of the figure to 1.2 tiles right of its corner,
    // y from half a tile above it to one tile below, edges included.
    bool hitTest(float sx, float sy, float camX, float camY) const;
    // The catch roll: the chance grows with the hunting level and is far
    // better for a sped-up player, capped at 0.8. A caught horse gives
    // (false, 0) and draws nothing.
    CatchRoll tryCatch(bool spedUp, int skillLevel) const;

    HorseColor color;
    bool caught = false;
    Surroundings around;  // what it reads of the world
    float stepTimer;
    bool alarmed = false;
    float alarmTimer = 0.0f;
    float animTime;
};

}  // namespace game
