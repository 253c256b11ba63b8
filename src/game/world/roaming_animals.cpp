#include "game/world/roaming_animals.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/rng.h"
#include "game/world/ground.h"

namespace game {

namespace {

struct Offset {
    int dx;
    int dy;
};

// Two of six picks stay on the tile.
constexpr std::array<Offset, 6> kWander{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {0, 0}, {0, 0}}};

constexpr float kNextStepAt = 0.9f;  // a new step is decided once the current one is this far
constexpr float kDeadBand = 0.2f;    // tiles: a player nearer than this on an axis gives no flight on it
constexpr float kAnimWrap = 100.0f;
constexpr float kSheepFleeDecision = 0.18f;
constexpr float kHorseFleeDecision = 0.2f;
constexpr float kHorseCatchCap = 0.8f;
constexpr float kHorseCatchPerLevel = 0.005f;
constexpr float kHorseCatchSpedUp = 0.4f;
constexpr float kHorseCatchSlow = 0.05f;

// Glides the figure along its current step.
void advanceStep(TileStepper& a, float dt, float duration) {
    if (a.stepProgress >= 1.0f) return;
    a.stepProgress = duration > 0.0f ? std::min(1.0f, a.stepProgress + dt / duration) : 1.0f;
    a.pixelX = a.fromX + (a.toX - a.fromX) * a.stepProgress;
    a.pixelY = a.fromY + (a.toY - a.fromY) * a.stepProgress;
}

// The step timer has run out and the current step is nearly done.
bool readyToDecide(TileStepper const& a, float stepTimer) { return stepTimer <= 0.0f && a.stepProgress >= kNextStepAt; }

float distanceTo(TileStepper const& a, float px, float py) {
    float const dx = px - a.pixelX;
    float const dy = py - a.pixelY;
    return std::sqrt(dx * dx + dy * dy);
}

// Away from the player along each axis; none on an axis where the player is
// within the dead band.
int awayFrom(float self, float player, float ts) {
    float const band = kDeadBand * ts;
    if (player - self > band) return -1;
    if (self - player > band) return 1;
    return 0;
}

// The diagonal first, then the column, then the row from wherever the
// animal stands by then. With the player straight above or beside it, the
// last try is the animal's own tile: a cornered animal pauses for a step.
template <class Animal>
void fleeStep(Animal& a, float playerX, float playerY) {
    float const t = a.ts();
    int const sx = awayFrom(a.pixelX, playerX, t);
    int const sy = awayFrom(a.pixelY, playerY, t);
    int const x = a.tileX;
    int const y = a.tileY;
    if (a.tryMove(x + sx, y + sy)) return;
    bool const sideways = sx != 0 && a.tryMove(x + sx, y);
    if (sy != 0 || !sideways) a.tryMove(a.tileX, a.tileY + sy);
}

}  // namespace

bool wanderStep(TileStepper& a, Surroundings const& around) {
    Offset const o = kWander[core::rng().next() % kWander.size()];
    int const x = a.tileX + o.dx;
    int const y = a.tileY + o.dy;
    if (!around.onMap(x, y) || !around.ground().isWalkable(x, y, true, false)) return false;
    float const t = static_cast<float>(around.tileSize());
    a.startStepFrom(static_cast<float>(a.tileX) * t, static_cast<float>(a.tileY) * t, x, y, t);
    return true;
}

WildSheep::WildSheep(int tx, int ty, Surroundings const& a)
    : TileStepper(tx, ty, a.tileSize()),
      around(a),
      animTime(10.0f * core::rng().nextFloat()) {}

float WildSheep::ts() const { return static_cast<float>(around.tileSize()); }

void WildSheep::update(float dt, float playerX, float playerY, bool canCatch) {
    if (caught || gone) return;
    animTime = std::fmod(animTime + dt, kAnimWrap);
    lifetime -= dt;
    if (lifetime <= 0.0f) {
        gone = true;
        return;
    }
    advanceStep(*this, dt, canCatch ? kSpedUpStepSeconds : kStepSeconds);
    stepTimer -= dt;
    if (!readyToDecide(*this, stepTimer)) return;
    if (distanceTo(*this, playerX, playerY) < kFleeTiles * ts()) {
        stepTimer = kSheepFleeDecision;
        fleeStep(*this, playerX, playerY);
    } else {
        stepTimer = 1.5f + 2.0f * core::rng().nextFloat();
        wanderStep(*this, around);
    }
}

bool WildSheep::tryMove(int x, int y) {
    if (!around.onMap(x, y) || !around.ground().isWalkable(x, y, true, false)) return false;
    startStep(x, y, ts());
    return true;
}

bool WildSheep::hitTest(float sx, float sy, float camX, float camY) const {
    float const x = pixelX - camX;
    float const y = pixelY - camY;
    float const t = ts();
    return sx >= x && sx <= x + t && sy >= y && sy <= y + t;
}

RoamingCow::RoamingCow(int tx, int ty, Surroundings const& a)
    : TileStepper(tx, ty, a.tileSize()),
      around(a) {}

float RoamingCow::ts() const { return static_cast<float>(around.tileSize()); }

void RoamingCow::update(float dt) {
    advanceStep(*this, dt, kStepSeconds);
    stepTimer -= dt;
    if (!readyToDecide(*this, stepTimer)) return;
    stepTimer = 2.5f + 3.0f * core::rng().nextFloat();
    wanderStep(*this, around);
}

RoamingSheep::RoamingSheep(int tx, int ty, Surroundings const& a)
    : TileStepper(tx, ty, a.tileSize()),
      around(a) {}

float RoamingSheep::ts() const { return static_cast<float>(around.tileSize()); }

void RoamingSheep::update(float dt) {
    advanceStep(*this, dt, kStepSeconds);
    stepTimer -= dt;
    if (!readyToDecide(*this, stepTimer)) return;
    stepTimer = 2.0f + 3.0f * core::rng().nextFloat();
    wanderStep(*this, around);
}

Horse::Horse(int tx, int ty, HorseColor c, Surroundings const& a)
    : TileStepper(tx, ty, a.tileSize()),
      color(c),
      around(a) {
    // The three random starts, in this order.
    stepTimer = 1.0f + 3.0f * core::rng().nextFloat();
    animTime = 10.0f * core::rng().nextFloat();
    facingRight = (core::rng().next() & 1u) != 0;
}

float Horse::ts() const { return static_cast<float>(around.tileSize()); }

void Horse::update(float dt, float playerX, float playerY) {
    if (caught) return;
    animTime = std::fmod(animTime + dt, kAnimWrap);
    advanceStep(*this, dt, alarmed ? kAlarmedStepSeconds : kStepSeconds);
    if (distanceTo(*this, playerX, playerY) < kAlarmTiles * ts()) {
        alarmed = true;
        alarmTimer = kAlarmSeconds;
    } else if (alarmed) {
        alarmTimer -= dt;
        if (alarmTimer <= 0.0f) alarmed = false;
    }
    stepTimer -= dt;
    if (!readyToDecide(*this, stepTimer)) return;
    if (alarmed) {
        stepTimer = kHorseFleeDecision;
        fleeStep(*this, playerX, playerY);
    } else {
        // A calm horse may wander into the village; only its flight keeps out.
        stepTimer = 1.5f + 2.5f * core::rng().nextFloat();
        wanderStep(*this, around);
    }
}

bool Horse::tryMove(int x, int y) {
    if (!around.onMap(x, y) || !around.ground().isWalkable(x, y, true, false) || around.ground().isSafeZone(x, y))
        return false;
    startStep(x, y, ts());
    return true;
}

bool Horse::hitTest(float sx, float sy, float camX, float camY) const {
    float const x = pixelX - camX;
    float const y = pixelY - camY;
    float const t = ts();
    return sx >= x - 0.2f * t && sx <= x + 1.2f * t && sy >= y - 0.5f * t && sy <= y + t;
}

Horse::CatchRoll Horse::tryCatch(bool spedUp, int skillLevel) const {
    if (caught) return {};
    CatchRoll roll;
    roll.chance = std::min(kHorseCatchCap, kHorseCatchPerLevel * static_cast<float>(skillLevel) +
                                               (spedUp ? kHorseCatchSpedUp : kHorseCatchSlow));
    roll.success = roll.chance > core::rng().nextFloat();
    return roll;
}

}  // namespace game
