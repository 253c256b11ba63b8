/*
 * Drives the map's ornamental animals frame by frame from timers and random draws. Birds alternate
 * between a timed rest and a straight flight, and a fish makes one leap followed by a splash. The
 * shark is a state machine: from hiding it moves to a new spot and either peeks or surfaces to
 * cruise, and from cruising it leaps or dives back into hiding. Positions are world pixels, while
 * speeds and depths scale with the tile size, and the shark's targets are tested against the
 * ground's Water tiles.
 */
#include "game/world/deco_animals.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

#include "core/rng.h"
#include "game/world/ground.h"

namespace game {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

constexpr float kBirdTilesPerSecond = 3.0f;
constexpr float kBirdEdgeTiles = 2.0f;  // landing spots keep this far inside the map

constexpr float kSplashSeconds = 0.5f;

constexpr float kSharkTilesPerSecond = 0.6f;
constexpr float kSunkTiles = 0.6f;  // depth at which the fin or snout is gone
constexpr float kPeekLookSeconds = 1.2f;  // each look about lengthens the peek by this
constexpr float kPeekSinkSeconds = 0.8f;
constexpr int kMostLookTurns = 3;

float u01() { return core::rng().nextFloat(); }

// Held to lo..hi; lo wins when a map too small leaves no room between them.
float holdBetween(float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); }

// Floor instead of a bare cast keeps points left of or above the map out of tile 0: pixel -5 with
// tile size 32 gives -1, where a cast would give 0.
int tileOf(float pixel, float tileSize) { return static_cast<int>(std::floor(pixel / tileSize)); }

// Read on the first shark update of the run; set means present, whatever
// its value.
bool sharkDiagnostics() {
    static bool const on = std::getenv("TARROW_DEBUG_SHARK") != nullptr;
    return on;
}

}  // namespace

DecoBird::DecoBird(float px, float py, Surroundings const& a, BirdVariant v)
    : pixelX(px), pixelY(py), around(a), variant(v) {
    restTimer = 2.0f + 6.0f * core::rng().nextFloat();
    animTime = 10.0f * core::rng().nextFloat();
}

float DecoBird::ts() const { return static_cast<float>(around.tileSize()); }

void DecoBird::update(float dt) {
    animTime = std::fmod(animTime + dt, 100.0f);
    float const s = ts();
    if (flying) {
        pixelX += dirX * kBirdTilesPerSecond * s * dt;
        pixelY += dirY * kBirdTilesPerSecond * s * dt;
        facingRight = dirX > 0.0f;
        flightTimer -= dt;
        // Nothing bounds the bird in flight; landing moves it at once to two tiles inside the map.
        // On a map 50 tiles wide, a bird at tile 53 lands at 48.
        if (flightTimer <= 0.0f) {
            flying = false;
            restTimer = 4.0f + 8.0f * u01();
            float const edge = kBirdEdgeTiles * s;
            pixelX = holdBetween(pixelX, edge, static_cast<float>(around.width()) * s - edge);
            pixelY = holdBetween(pixelY, edge, static_cast<float>(around.height()) * s - edge);
        }
        return;
    }
    restTimer -= dt;
    if (restTimer <= 0.0f) {
        flying = true;
        flightTimer = 2.0f + 3.0f * u01();
        float const a = 2.0f * kPi * u01();
        dirX = std::cos(a);
        dirY = 0.6f * std::sin(a);
    }
}

JumpingFish::JumpingFish(float cx, float cy, float s) : centreX(cx), centreY(cy), size(s) {
    duration = 0.9f + 0.5f * core::rng().nextFloat();
    leapsRight = (core::rng().next() & 1u) != 0;
}

// A negative splashTime marks the leap. The frame that completes the leap only switches to the
// splash, whose time runs from the next call until 0.5 s turns the result false.
bool JumpingFish::update(float dt) {
    if (splashTime < 0.0f) {
        progress += dt / duration;
        if (progress >= 1.0f) splashTime = 0.0f;
        return true;
    }
    splashTime += dt;
    return splashTime < kSplashSeconds;
}

DecoShark::DecoShark(Surroundings const& a, int cx, int cy, int radius)
    : around(a),
      lakeCenterX(cx),
      lakeCenterY(cy),
      lakeRadius(radius),
      pixelX((static_cast<float>(cx) + 0.5f) * static_cast<float>(a.tileSize())),
      pixelY((static_cast<float>(cy) + 0.5f) * static_cast<float>(a.tileSize())) {
    stateTimer = 5.0f + 8.0f * core::rng().nextFloat();
    headingLeft = (core::rng().next() & 1u) != 0;
    // The result can be ignored: the position already holds the centre tile, and the hidden shark
    // must find a spot again before it shows.
    pickRandomLakePos();
}

float DecoShark::ts() const { return static_cast<float>(around.tileSize()); }

bool DecoShark::isSafeWater(int x, int y) const {
    // Off the map tileAt returns OutOfBounds, which is not Water, so the map's edge needs no test
    // of its own.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (around.ground().tileAt(x + dx, y + dy) != TileType::Water) return false;
    return true;
}

// Draws an angle and a distance of up to lakeRadius - 6, so radius 26 reaches 20 tiles from the
// centre. Drawing the distance evenly favours the middle of the lake. On failure the position
// stays as it was.
bool DecoShark::pickRandomLakePos() {
    for (int i = 0; i < 50; ++i) {
        float a = 2.0f * std::numbers::pi_v<float> * core::rng().nextFloat();
        float r = static_cast<float>(lakeRadius - 6) * core::rng().nextFloat();
        int tx = static_cast<int>(std::cos(a) * r) + lakeCenterX;
        int ty = static_cast<int>(std::sin(a) * r) + lakeCenterY;
        if (isSafeWater(tx, ty)) {
            pixelX = (static_cast<float>(tx) + 0.5f) * ts();
            pixelY = (static_cast<float>(ty) + 0.5f) * ts();
            return true;
        }
    }
    return false;
}

bool DecoShark::pickCruiseTarget() {
    for (int i = 0; i < 30; ++i) {
        float const a = 2.0f * kPi * u01();
        float const r = static_cast<float>(lakeRadius - 6) * u01();
        int const tx = static_cast<int>(std::cos(a) * r) + lakeCenterX;
        int const ty = static_cast<int>(std::sin(a) * r) + lakeCenterY;
        if (isSafeWater(tx, ty)) {
            cruiseTargetX = (static_cast<float>(tx) + 0.5f) * ts();
            cruiseTargetY = (static_cast<float>(ty) + 0.5f) * ts();
            headingLeft = cruiseTargetX < pixelX;
            return true;
        }
    }
    return false;
}

void DecoShark::startJump() {
    float const s = ts();
    jumpStartX = pixelX;
    jumpStartY = pixelY;
    for (int i = 0; i < 20; ++i) {
        float const d = (4.0f + 4.0f * u01()) * s;
        float const spread = 0.6f * (u01() - 0.5f);
        // The spread is at most 0.3 radians either side of straight ahead. The factor 0.3 on the
        // sine flattens it further: a leap of 8 tiles drifts up or down by about 0.7 tiles at
        // most.
        float const angle = headingLeft ? kPi + spread : spread;
        float const tx = pixelX + std::cos(angle) * d;
        float const ty = pixelY + 0.3f * std::sin(angle) * d;
        if (!isSafeWater(tileOf(tx, s), tileOf(ty, s))) continue;
        jumpTargetX = tx;
        jumpTargetY = ty;
        jumpTime = 0.0f;
        state = kJump;
        jumpHeight = (2.0f + 1.5f * u01()) * s;
        return;
    }
    // After 20 failed tries a new cruise target leaves the state untouched, which is cruising when
    // update calls this.
    if (!pickCruiseTarget()) {
        state = kDive;
        stateTimer = 1.0f;
    }
}

void DecoShark::startSnoutPeek() {
    lookTurns = 0;
    peekDepth = kSunkTiles * ts();
    lookTimer = 1.0f + u01();
    headingLeft = (core::rng().next() & 1u) != 0;
    state = kPeek;
    stateTimer = 3.0f + kPeekLookSeconds * static_cast<float>(1 + core::rng().next() % 3u);
}

void DecoShark::update(float dt) {
    float const s = ts();
    // Returning before the timers run holds the shark in its state until the thaw. A tile size of
    // zero must stop here too, since tileOf divides by it.
    if (around.ground().lakeFrozen() || s <= 0.0f) return;
    if (sharkDiagnostics() && showsAtSurface()) {
        int const tx = tileOf(pixelX, s);
        int const ty = tileOf(pixelY, s);
        if (around.ground().tileAt(tx, ty) != TileType::Water) {
            std::printf("[HAI] auf KEINEM Wasser: Feld %d,%d Zustand %d\n", tx, ty, state);
            std::fflush(stdout);
        }
    }

    animTime += dt;
    stateTimer -= dt;
    float const sunk = kSunkTiles * s;
    auto dive = [this] {
        state = kDive;
        stateTimer = 1.0f;
    };
    switch (state) {
    case kCruise: {
        float const dx = cruiseTargetX - pixelX;
        float const dy = cruiseTargetY - pixelY;
        float const d = std::hypot(dx, dy);
        // Testing for arrival first keeps d away from zero in the division below. The second draw
        // happens only when the first fails, so the odds are 12% leap, about 26% dive (0.88 x 0.3)
        // and about 62% a new target.
        if (d < 0.5f * s) {
            if (u01() < 0.12f)
                startJump();
            else if (u01() < 0.3f)
                dive();
            else if (!pickCruiseTarget())
                dive();
            break;
        }
        float const k = kSharkTilesPerSecond * s * dt / d;
        float const nx = pixelX + dx * k;
        float const ny = pixelY + dy * k;
        // A straight line between two safe tiles can cross land, so each step is tested; a blocked
        // one is not taken and leads to a new target or a dive.
        if (isSafeWater(tileOf(nx, s), tileOf(ny, s))) {
            pixelX = nx;
            pixelY = ny;
            headingLeft = dx < 0.0f;
        } else if (!pickCruiseTarget()) {
            dive();
        }
        break;
    }
    case kDive:
        // The timer runs from 1 to 0, so 0.25 s before the end the fin is 0.75 of the way down, at
        // 0.45 tiles.
        finDepth = sunk * std::clamp(1.0f - stateTimer, 0.0f, 1.0f);
        if (stateTimer <= 0.0f) {
            state = kHidden;
            stateTimer = 5.0f + 10.0f * u01();
        }
        break;
    case kHidden:
        if (stateTimer > 0.0f) break;
        // The shark changes place only here, while it is hidden, so the sudden move does not show.
        // Without a spot it stays hidden and tries again in 8 s.
        if (!pickRandomLakePos()) {
            stateTimer = 8.0f;
        } else if (u01() < 0.3f) {
            startSnoutPeek();
        } else {
            state = kSurface;
            stateTimer = 1.0f;
            finDepth = sunk;
        }
        break;
    case kSurface:
        finDepth = sunk * std::min(stateTimer, 1.0f);
        if (stateTimer <= 0.0f) {
            finDepth = 0.0f;
            // A failed pick can be ignored, because cruising tests each step and then picks again
            // or dives.
            pickCruiseTarget();
            state = kCruise;
        }
        break;
    case kJump: {
        jumpTime += dt;
        float const t = jumpTime / DecoShark::kJumpSeconds;
        // Clamping ends the leap exactly on the tested landing point even when the last frame runs
        // past 1.2 s.
        float const f = std::clamp(t, 0.0f, 1.0f);
        pixelX = jumpStartX + (jumpTargetX - jumpStartX) * f;
        pixelY = jumpStartY + (jumpTargetY - jumpStartY) * f;
        if (t >= 1.0f) {
            state = kHidden;
            stateTimer = 10.0f + 15.0f * u01();
        }
        break;
    }
    case kPeek: {
        // e starts below zero, so the snout rises from deeper than it sinks
        // to; it is fully out from 2.2 s to 0.8 s before the end.
        float const e = 3.0f + kPeekLookSeconds * static_cast<float>(lookTurns) - stateTimer;
        if (e < kPeekSinkSeconds) {
            peekDepth = sunk * (1.0f - e / kPeekSinkSeconds);
        } else if (stateTimer < kPeekSinkSeconds) {
            peekDepth = sunk * (1.0f - stateTimer / kPeekSinkSeconds);
        } else {
            peekDepth = 0.0f;
            lookTimer -= dt;
            if (lookTimer <= 0.0f && lookTurns < kMostLookTurns) {
                headingLeft = !headingLeft;
                ++lookTurns;
                lookTimer = 0.8f + 1.5f * u01();
            }
        }
        if (stateTimer <= 0.0f) {
            state = kHidden;
            stateTimer = 6.0f + 12.0f * u01();
        }
        break;
    }
    default:
        break;
    }
}

}  // namespace game
