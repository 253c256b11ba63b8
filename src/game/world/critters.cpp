#include "game/world/critters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

#include "core/rng.h"
#include "core/saturate.h"
#include "game/world/count_limits.h"
#include "game/world/ground.h"
#include "game/world/object_store.h"

namespace game {

namespace {

struct Offset {
    int dx;
    int dy;
};

// Two of six wander picks stay on the tile.
constexpr std::array<Offset, 6> kWander{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {0, 0}, {0, 0}}};
constexpr std::array<Offset, 6> kEscape{{{-2, 0}, {2, 0}, {0, -2}, {0, 2}, {-1, 1}, {1, -1}}};
constexpr std::array<Offset, 4> kFleeFallback{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

constexpr float kEscapeDecision = 1.5f;
constexpr float kFleeTiles = 5.0f;     // a player nearer than this (|dx| + |dy|) scares a rabbit
constexpr float kLureMinTiles = 5.0f;  // and a trap lures only while the player is at least this far
constexpr int kLureReach = 4;          // Manhattan tiles
constexpr float kFleeAxis = 0.4f;      // a share of the way out beyond this becomes a whole tile
constexpr float kStillDistance = 0.1f;  // pixels: nearer, there is no direction to flee in

constexpr float kTameSpeed = 0.3f;  // tiles a second
constexpr float kWildSpeed = 0.6f;
constexpr float kCatchTiles = 0.8f;
constexpr float kGoldenFleeTiles = 5.0f;
constexpr float kFleeTilesChicken = 3.0f;
constexpr float kLookAhead = 0.8f;  // tiles ahead of the new position that must be free too
constexpr float kTurnSeconds = 0.3f;
constexpr float kHemmedSeconds = 2.0f;
constexpr float kXpSeconds = 6.0f;
constexpr float kAnimWrap = 100.0f;

// Fisher-Yates from the back, one raw draw per swap.
template <std::size_t N>
void shuffle(std::array<Offset, N>& a) {
    for (std::size_t k = N - 1; k >= 1; --k) {
        std::size_t const j = core::rng().next() % static_cast<std::uint32_t>(k + 1);
        std::swap(a[k], a[j]);
    }
}

int sign(int v) { return (v > 0) - (v < 0); }

// Truncated as the chicken's own tile is, so a point just off the top or
// left edge still reads as the edge tile, and the clamp after the move keeps
// the chicken on the map.
int tileUnder(float pixel, float ts) { return static_cast<int>(pixel / ts); }

}  // namespace

Rabbit::Rabbit(float px, float py, Surroundings const& a)
    : pixelX(px),
      pixelY(py),
      tileX(static_cast<int>(px / static_cast<float>(a.tileSize()) + 0.5f)),
      tileY(static_cast<int>(py / static_cast<float>(a.tileSize()) + 0.5f)),
      around(a),
      decisionTimer(0.3f + 2.0f * core::rng().nextFloat()),
      hopFromX(px),
      hopFromY(py),
      hopToX(px),
      hopToY(py) {}

float Rabbit::ts() const { return static_cast<float>(around.tileSize()); }

bool Rabbit::tryHop(int x, int y) {
    if (!around.onMap(x, y)) return false;
    if (!around.ground().isWalkable(x, y, false, false)) return false;
    hopFromX = pixelX;
    hopFromY = pixelY;
    hopToX = static_cast<float>(x) * ts();
    hopToY = static_cast<float>(y) * ts();
    hopTime = 0.0f;
    hopping = true;
    return true;
}

int Rabbit::update(float dt, float playerX, float playerY, float catchChance) {
    if (caught) return 0;
    float const t = ts();
    if (hopping) {
        hopTime += dt;
        float const k = std::min(1.0f, hopTime / kHopSeconds);
        pixelX = hopFromX + (hopToX - hopFromX) * k;
        pixelY = hopFromY + (hopToY - hopFromY) * k;
        if (hopTime >= kHopSeconds) {
            pixelX = hopToX;
            pixelY = hopToY;
            hopping = false;
            tileX = static_cast<int>(pixelX / t + 0.5f);
            tileY = static_cast<int>(pixelY / t + 0.5f);
        }
        return 0;
    }

    // A set trap under the rabbit is checked every frame it stands, so a
    // rabbit that could not jump clear is rolled again next frame.
    if (WorldObject* trap = around.objects().trapAt(tileX, tileY)) {
        if (catchChance > core::rng().nextFloat()) {
            trap->triggered = true;
            caught = true;
            return 1;
        }
        std::array<Offset, 6> order = kEscape;
        shuffle(order);
        for (Offset o : order)
            if (tryHop(tileX + o.dx, tileY + o.dy)) break;
        decisionTimer = kEscapeDecision;
        return 2;
    }

    decisionTimer -= dt;
    if (decisionTimer > 0.0f) return 0;

    float const awayX = pixelX - playerX;
    float const awayY = pixelY - playerY;
    float const m = std::fabs(awayX) + std::fabs(awayY);
    WorldObject const* lure = around.objects().nearestUntriggeredTrap(tileX, tileY, kLureReach);
    if (lure && m >= kLureMinTiles * t && core::rng().nextFloat() < 0.5f) {
        tryHop(tileX + sign(lure->x() - tileX), tileY + sign(lure->y() - tileY));
        decisionTimer = 0.6f + 0.8f * core::rng().nextFloat();
    } else if (m < kFleeTiles * t) {
        float const d = std::sqrt(awayX * awayX + awayY * awayY);
        // A player right on the rabbit gives no way out; it sits this one out.
        if (d > kStillDistance) {
            auto whole = [](float v) { return v > kFleeAxis ? 1 : v < -kFleeAxis ? -1 : 0; };
            if (!tryHop(tileX + whole(awayX / d), tileY + whole(awayY / d))) {
                std::array<Offset, 4> order = kFleeFallback;
                shuffle(order);
                for (Offset o : order)
                    if (tryHop(tileX + o.dx, tileY + o.dy)) break;
            }
        }
        decisionTimer = 0.3f + 0.5f * core::rng().nextFloat();
    } else {
        // A stay is a hop on the spot.
        Offset const o = kWander[core::rng().next() % kWander.size()];
        tryHop(tileX + o.dx, tileY + o.dy);
        decisionTimer = 1.2f + 2.5f * core::rng().nextFloat();
    }
    return 0;
}

Chicken::Chicken(int tx, int ty, ChickenColor c, Surroundings const& a, bool isTame)
    : pixelX(static_cast<float>(tx * a.tileSize())),
      pixelY(static_cast<float>(ty * a.tileSize())),
      color(c),
      tame(isTame),
      around(a),
      lifetime(c == ChickenColor::GOLDEN && !isTame ? 300.0f : -1.0f) {
    // The three random starts, in this order.
    animTime = 10.0f * core::rng().nextFloat();
    moveTimer = 2.0f * core::rng().nextFloat();
    nextPeck = 2.0f + 4.0f * core::rng().nextFloat();
}

float Chicken::ts() const { return static_cast<float>(around.tileSize()); }

void Chicken::update(float dt, float playerX, float playerY) {
    if (caught || gone) return;
    float const t = ts();

    if (tame) {
        ageTimer += dt;
        if (ageTimer >= kXpSeconds) {
            ageTimer -= kXpSeconds;
            xp = countUp(xp, 1, kMaxTally);
            // A top-level chicken goes on counting.
            std::int64_t const need = static_cast<std::int64_t>(level) * level * 10;
            if (xp >= need && level < kTopChickenLevel) {
                xp = 0;
                ++level;
            }
        }
    }

    if (lifetime > 0.0f) {
        lifetime -= dt;
        if (lifetime <= 0.0f) {
            gone = true;
            return;
        }
    }

    float const speed = tame ? kTameSpeed : kWildSpeed;
    bool fleeing = false;
    if (!tame) {
        float const dx = playerX - pixelX;
        float const dy = playerY - pixelY;
        float const pixels = std::sqrt(dx * dx + dy * dy);
        float const d = pixels / t;
        if (d <= kCatchTiles) {
            caught = true;
            return;
        }
        if (d < (color == ChickenColor::GOLDEN ? kGoldenFleeTiles : kFleeTilesChicken)) {
            float const n = std::max(1.0f, pixels);
            dirX = -dx / n;
            dirY = -dy / n;
            moveTimer = 1.0f;
            fleeing = true;
        }
    }
    if (!fleeing) {
        moveTimer -= dt;
        if (moveTimer <= 0.0f) {
            if (dirX == 0.0f && dirY == 0.0f) {
                float const a = 2.0f * std::numbers::pi_v<float> * core::rng().nextFloat();
                dirX = std::cos(a);
                dirY = std::sin(a);
                moveTimer = 1.0f + 2.0f * core::rng().nextFloat();
            } else {
                dirX = 0.0f;
                dirY = 0.0f;
                moveTimer = 2.0f + 4.0f * core::rng().nextFloat();
            }
        }
    }

    // Tame chickens stop at every gate; wild ones pass open ones.
    auto free = [&](int x, int y) { return around.ground().isWalkable(x, y, tame, false); };
    float const nx = pixelX + speed * dirX * t * dt;
    float const ny = pixelY + speed * dirY * t * dt;
    if (free(tileUnder(nx, t), tileUnder(ny, t)) &&
        free(tileUnder(nx + kLookAhead * dirX * t, t), tileUnder(ny + kLookAhead * dirY * t, t))) {
        pixelX = std::clamp(nx, 0.0f, static_cast<float>(std::max(0, around.width() - 1)) * t);
        pixelY = std::clamp(ny, 0.0f, static_cast<float>(std::max(0, around.height() - 1)) * t);
        if (dirX != 0.0f) facingRight = dirX > 0.0f;
    } else {
        float const a = 2.0f * std::numbers::pi_v<float> * core::rng().nextFloat();
        dirX = std::cos(a);
        dirY = std::sin(a);
        moveTimer = kTurnSeconds;
        int const tx = tileX();
        int const ty = tileY();
        if (!free(tx - 1, ty) && !free(tx + 1, ty) && !free(tx, ty - 1) && !free(tx, ty + 1)) {
            dirX = 0.0f;
            dirY = 0.0f;
            moveTimer = kHemmedSeconds;
        }
    }

    animTime = std::fmod(animTime + dt, kAnimWrap);
    if (dirX != 0.0f || dirY != 0.0f) {
        walking = true;
        peckTimer = 0.0f;
    } else {
        walking = false;
        if (peckTimer > 0.0f) peckTimer -= dt;
        nextPeck -= dt;
        if (nextPeck <= 0.0f) {
            peckTimer = kPeckSeconds;
            nextPeck = 3.0f + 5.0f * core::rng().nextFloat();
        }
    }
}

bool Chicken::hitTest(float sx, float sy, float camX, float camY) const {
    float const x = pixelX - camX;
    float const y = pixelY - camY;
    float const t = ts();
    return sx >= x && sx <= x + t && sy >= y && sy <= y + t;
}
int Chicken::tileX() const { return static_cast<int>(pixelX / ts()); }
int Chicken::tileY() const { return static_cast<int>(pixelY / ts()); }

ItemType chickenItemType(ChickenColor color) {
    switch (color) {
    case ChickenColor::RED: return ItemType::CHICKEN_RED;
    case ChickenColor::BLACK: return ItemType::CHICKEN_BLACK;
    case ChickenColor::GOLDEN: return ItemType::CHICKEN_GOLDEN;
    default: return ItemType::CHICKEN_WHITE;
    }
}

ItemType Chicken::itemType() const { return chickenItemType(color); }

}  // namespace game
