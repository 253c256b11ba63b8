// The world's weather: four state machines (wind, rain, snow and fog) held
// together as one part of the world. Each is advanced once per frame and
// draws from the process-wide generator.
#pragma once

#include "game/world/calendar.h"

namespace game {

class WindSystem {
public:
    WindSystem();  // draws the first calm's length, then the gust offset

    void update(float dt);
    // Strength with the gust applied, clamped to 0..1: what every consumer uses.
    float effectiveStrength() const;

    void updateGust(float dt);
    void startCalm();
    void startBuilding();

    float strength = 0.0f;
    float direction = 1.0f;  // -1 blows left, +1 right; in between a diagonal share
    float gust = 0.0f;
    float gustClock = 0.0f;
    int phase = 0;  // 0 calm, 1 building, 2 blowing, 3 easing
    float timer = 0.0f;
    float rampDuration = 1.0f;
    float targetStrength = 0.0f;
    float gustOffset = 0.0f;
};

class RainSystem {
public:
    RainSystem();

    // allowed is false in Winter: a new rain cannot start, a running one ends normally.
    void update(float dt, bool allowed);

    int state = 0;  // 0 idle, 1 starting, 2 raining, 3 stopping
    float intensity = 0.0f;
    bool rainStarted = false;  // set for the one frame in which rain began
    bool rainStopped = false;  // set for the one frame in which rain ended
    float timer = 0.0f;
    float stopDuration = 1.0f;
};

class SnowSystem {
public:
    SnowSystem();

    void update(float dt, Season season);

    float cover = 0.0f;  // snow lying on the ground, 0..1 (saved)
    int state = 0;       // 0 idle, 1 starting, 2 snowing, 3 stopping
    float intensity = 0.0f;
    float timer = 0.0f;
    float stopDuration = 1.0f;
};

class FogSystem {
public:
    FogSystem();

    void update(float dt, Season season);

    int state = 0;  // 0 idle, 1 thickening, 2 full, 3 thinning
    float density = 0.0f;
    float timer = 0.0f;
    float maxDensity = 0.5f;
    float phaseDuration = 1.0f;
};

// The weather part of the world. Its systems are made in the order wind,
// rain, snow, fog (each constructor draws from the process-wide generator).
class Weather {
public:
    // One frame of the sky: rain (none starts in Winter), then snow and fog
    // for the season. The wind moves on with the world's objects, later in
    // the frame (World::updateObjects).
    void advanceSky(float dt, Season season);

    WindSystem wind;
    RainSystem rain;
    SnowSystem snow;  // its cover is saved
    FogSystem fog;
};

}  // namespace game
