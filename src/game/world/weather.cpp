/*
 * Runs wind, rain, snow and fog as small state machines built on one pattern: an update takes dt
 * off a timer, sets the strength, intensity or density for the current phase and, once the timer
 * has run out, moves on to the next phase with a newly drawn duration. The phases go round 0, 1,
 * 2, 3 and back to 0. Wind, rain and fog follow this all year, while snow leaves the cycle outside
 * Winter and only fades and melts. All durations and levels come from one shared generator, so
 * adding, dropping or reordering a draw changes the weather that follows.
 */
#include "game/world/weather.h"

#include <algorithm>
#include <cmath>

#include "core/rng.h"

namespace game {

namespace {

float uniform() { return core::rng().nextFloat(); }

}  // namespace

WindSystem::WindSystem() {
    timer = uniform() * 20.0f + 8.0f;
    gustOffset = uniform() * 100.0f;
}

float WindSystem::effectiveStrength() const {
    // The gust stays within -0.25 to 0.25, so it shifts the strength by at most 0.045: a strength
    // of 0.5 wavers between 0.455 and 0.545.
    return std::clamp(strength + 0.18f * gust, 0.0f, 1.0f);
}

void WindSystem::updateGust(float dt) {
    gustClock += dt;
    float t = gustClock + gustOffset;
    // The three weights add up to 1, so the factor 0.25 is also the bound of the gust. The clock
    // runs only while wind blows, and the offset shifts where on the curve it begins.
    gust = (0.5f * std::sin(3.7f * t) + 0.3f * std::sin(7.1f * t) + 0.2f * std::sin(13.3f * t)) * 0.25f;
}

void WindSystem::startCalm() {
    phase = 0;
    targetStrength = 0.0f;
    timer = uniform() * 35.0f + 15.0f;
}

void WindSystem::startBuilding() {
    direction = (core::rng().next() & 1u) != 0 ? 1.0f : -1.0f;
    // About three winds in ten blow at a slant: the sign is kept and the size shrinks to between
    // 0.7 and 1.
    if (uniform() < 0.3f) direction = (uniform() * 0.3f + 0.7f) * direction;
    direction = std::clamp(direction, -1.0f, 1.0f);
    float u = uniform();
    // Squaring favours weak winds: a draw of 0.5 gives 0.25 * 0.85 + 0.15 = 0.3625, well below the
    // middle of the range 0.15 to 1.
    targetStrength = u * u * 0.85f + 0.15f;
    rampDuration = timer = uniform() * 2.0f + 1.0f;
    phase = 1;
}

void WindSystem::update(float dt) {
    timer -= dt;
    switch (phase) {
    case 0:
        // Phase 3 hands over a strength of 0, so this fall shows only when calm is started while
        // wind still blows: 0.6 is gone in 0.4 seconds.
        strength = std::max(0.0f, strength - 1.5f * dt);
        gust = 0.0f;
        if (timer <= 0.0f) startBuilding();
        break;
    case 1:
        strength = targetStrength * std::clamp(1.0f - timer / rampDuration, 0.0f, 1.0f);
        updateGust(dt);
        if (timer <= 0.0f) {
            phase = 2;
            timer = uniform() * 6.0f + 2.0f;
        }
        break;
    case 2:
        strength = targetStrength;
        updateGust(dt);
        if (timer <= 0.0f) {
            phase = 3;
            timer = uniform() * 3.0f + 1.0f;
        }
        break;
    case 3:
        // The ramp of the building phase: full strength until the time left
        // drops below it, then a linear fall to calm.
        strength = targetStrength * std::clamp(timer / rampDuration, 0.0f, 1.0f);
        updateGust(dt);
        if (timer <= 0.0f) startCalm();
        break;
    default: break;
    }
}

RainSystem::RainSystem() { timer = uniform() * 120.0f + 60.0f; }

void RainSystem::update(float dt, bool allowed) {
    // Both flags are cleared before the state is looked at, so a reader must check them between
    // this update and the next.
    rainStarted = false;
    rainStopped = false;
    timer -= dt;
    switch (state) {
    case 0:
        intensity = 0.0f;
        // The timer runs on below zero while rain is not allowed, so an overdue rain starts in the
        // first frame that allows it.
        if (allowed && timer <= 0.0f) {
            state = 1;
            timer = uniform() * 30.0f + 15.0f;
            rainStarted = true;
        }
        break;
    case 1:
        // The climb quickens as the timer runs down: 0.04 per second with 20 seconds left, at most
        // 0.8 per second. The floor of 1 keeps the divisor from reaching zero.
        intensity = std::min(1.0f, intensity + 0.8f * dt / std::max(1.0f, timer));
        if (timer <= 0.0f) {
            state = 2;
            intensity = uniform() * 0.6f + 0.4f;
            timer = uniform() * 180.0f + 60.0f;
        }
        break;
    case 2:
        if (timer <= 0.0f) {
            state = 3;
            stopDuration = timer = uniform() * 15.0f + 10.0f;
        }
        break;
    case 3:
        // The share scales what the last frame left, so the fall compounds: 0.8 becomes 0.72 at a
        // share of 0.9, then 0.576 at 0.8.
        intensity *= std::clamp(timer / stopDuration, 0.0f, 1.0f);
        if (timer <= 0.0f) {
            state = 0;
            intensity = 0.0f;
            timer = uniform() * 240.0f + 120.0f;
            rainStopped = true;
        }
        break;
    default: break;
    }
}

SnowSystem::SnowSystem() { timer = uniform() * 60.0f + 30.0f; }

void SnowSystem::update(float dt, Season season) {
    if (season != Season::Winter) {
        // Outside Winter the snowfall machine rests (its timer too); the cover melts.
        if (season == Season::Spring) {
            // A full cover lasts 125 seconds in Spring but only 20 in Summer or Autumn.
            cover = std::max(0.0f, cover - 0.008f * dt);
        } else if (cover > 0.0f) {
            cover = std::max(0.0f, cover - 0.05f * dt);
        }
        if (intensity > 0.0f) {
            intensity -= 0.5f * dt;
            if (intensity <= 0.0f) {
                intensity = 0.0f;
                // The timer is left alone, so the time the broken-off phase still had becomes the
                // idle wait of the next Winter.
                state = 0;
            }
        }
        return;
    }
    timer -= dt;
    switch (state) {
    case 0:
        intensity = 0.0f;
        if (timer <= 0.0f) {
            state = 1;
            timer = uniform() * 20.0f + 10.0f;
        }
        break;
    case 1:
        intensity = std::min(1.0f, intensity + 0.6f * dt / std::max(1.0f, timer));
        if (timer <= 0.0f) {
            state = 2;
            intensity = uniform() * 0.5f + 0.3f;
            timer = uniform() * 210.0f + 90.0f;
        }
        break;
    case 2:
        // Cover grows with the intensity: at 0.5 it gains 0.004 per second, 250 seconds from bare
        // to full. The starting phase adds none.
        cover = std::min(1.0f, cover + dt * intensity * 0.008f);
        if (timer <= 0.0f) {
            state = 3;
            stopDuration = timer = uniform() * 15.0f + 10.0f;
        }
        break;
    case 3:
        intensity *= std::clamp(timer / stopDuration, 0.0f, 1.0f);
        if (intensity > 0.05f) cover = std::min(1.0f, cover + intensity * dt * 0.004f);
        if (timer <= 0.0f) {
            state = 0;
            intensity = 0.0f;
            timer = uniform() * 120.0f + 60.0f;
        }
        break;
    default: break;
    }
}

FogSystem::FogSystem() { timer = uniform() * 300.0f + 120.0f; }

void FogSystem::update(float dt, Season season) {
    timer -= dt;
    switch (state) {
    case 0:
        density = 0.0f;
        if (timer <= 0.0f) {
            float chance = 0.08f;
            switch (season) {
            case Season::Spring: chance = 0.2f; break;
            case Season::Summer: chance = 0.08f; break;
            case Season::Autumn: chance = 0.5f; break;
            case Season::Winter: chance = 0.6f; break;
            }
            // The season counts only at this roll. A fog that has begun keeps its peak and runs
            // its course even if the season changes; a failed roll waits another 120 to 320
            // seconds.
            if (uniform() < chance) {
                state = 1;
                timer = uniform() * 30.0f + 30.0f;
                if (season == Season::Autumn) {
                    maxDensity = uniform() * 0.25f + 0.35f;
                } else if (season == Season::Winter) {
                    maxDensity = uniform() * 0.3f + 0.45f;
                } else {
                    maxDensity = uniform() * 0.2f + 0.15f;
                }
            } else {
                timer = uniform() * 200.0f + 120.0f;
            }
        }
        break;
    case 1:
        // Reaching the peak takes 40 seconds, while the phase lasts 30 to 60. After 30 seconds the
        // density is at three quarters, and the change to state 2 sets the rest.
        density = std::min(maxDensity, density + dt * maxDensity / 40.0f);
        if (timer <= 0.0f) {
            state = 2;
            density = maxDensity;
            timer = uniform() * 180.0f + 60.0f;
        }
        break;
    case 2:
        density = maxDensity;
        if (timer <= 0.0f) {
            state = 3;
            phaseDuration = timer = uniform() * 30.0f + 30.0f;
        }
        break;
    case 3:
        // Taken from the fixed peak rather than the last density, so this fall is linear, unlike
        // that of rain and snow.
        density = std::clamp(timer / phaseDuration, 0.0f, 1.0f) * maxDensity;
        if (timer <= 0.0f) {
            state = 0;
            density = 0.0f;
            timer = uniform() * 420.0f + 180.0f;
        }
        break;
    default: break;
    }
}

void Weather::advanceSky(float dt, Season season) {
    rain.update(dt, season != Season::Winter);
    snow.update(dt, season);
    fog.update(dt, season);
}

}  // namespace game
