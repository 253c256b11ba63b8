// What a skeleton or zombie does in a frame: walking tile by tile, biting the
// player, wrecking buildings, burning away, and taking zaps and blows. The
// two kinds share the walking and burning through the templates below and
// differ only in their decisions.
#include "game/world/night_mob.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/saturate.h"
#include "game/world/world.h"

namespace game {

namespace {

constexpr float kNextStepAt = 0.9f;      // a new step is decided once the current one is this far
constexpr float kDeadBand = 0.2f;        // tiles: nearer than this on an axis, no step on it
constexpr float kHitFlashSeconds = 0.3f;

constexpr float kSkeletonStepSeconds = 0.4f;   // one step's glide
constexpr float kSkeletonChaseSeconds = 0.35f;  // between steps at the player or a building
constexpr float kSkeletonDriftSeconds = 0.5f;   // between steps toward a far player
constexpr float kSkeletonNoticeTiles = 10.0f;
constexpr float kSkeletonBiteTiles = 1.8f;
constexpr float kSkeletonBiteSeconds = 1.8f;
constexpr int kSkeletonBite = 8;
constexpr int kSkeletonSearchTiles = 30;  // Manhattan
constexpr int kSkeletonStrikeTiles = 2;   // Manhattan to the anchor
constexpr float kSkeletonStrikeSeconds = 1.4f;
constexpr int kSkeletonStrike = 3;

constexpr float kZombieStepSeconds = 0.75f;
constexpr float kZombieWalkSeconds = 0.55f;
constexpr float kZombieBiteTiles = 1.4f;
constexpr float kZombieBiteSeconds = 2.2f;
constexpr int kZombieBite = 12;
constexpr float kZombieSearchTiles = 14.0f;  // Euclidean, strictly nearer
constexpr float kZombieStrikeTiles = 1.6f;
constexpr float kZombieStrikeSeconds = 1.6f;
constexpr int kZombieStrike = 22;

int signOf(int v) { return (v > 0) - (v < 0); }

int signBeyond(float offset, float band) {
    if (offset > band) return 1;
    if (offset < -band) return -1;
    return 0;
}

template <class Mob>
bool moveMob(Mob& m, int x, int y) {
    World& w = m.world;
    if (x < 0 || y < 0 || x >= w.width || y >= w.height) return false;
    if (!w.isWalkable(x, y, true, false)) return false;
    m.startStep(x, y, m.ts());
    return true;
}

// Steps 1 to 5 of a frame, which both kinds share. False when the mob does
// nothing more this frame: it is dead or burning.
template <class Mob>
bool beginFrame(Mob& m, float dt, float stepSeconds) {
    m.hitThisFrame = nullptr;
    if (m.dead) return false;
    if (m.hitFlash > 0.0f) m.hitFlash -= dt;
    m.animTime += dt;
    if (m.burning()) {
        m.burnTimer -= dt;
        if (m.burnTimer <= 0.0f) m.dead = true;
        return false;
    }
    if (m.attackCooldown > 0.0f) m.attackCooldown -= dt;
    if (m.stepProgress < 1.0f) {
        m.stepProgress = std::min(1.0f, m.stepProgress + dt / stepSeconds);
        m.pixelX = m.fromX + (m.toX - m.fromX) * m.stepProgress;
        m.pixelY = m.fromY + (m.toY - m.fromY) * m.stepProgress;
    }
    return true;
}

// The diagonal, else its horizontal part, else its vertical part from
// wherever the mob then stands; no step when both signs are 0.
template <class Mob>
void greedyStep(Mob& m, int sx, int sy) {
    if (sx == 0 && sy == 0) return;
    if (m.tryMove(m.tileX + sx, m.tileY + sy)) return;
    if (sx != 0) m.tryMove(m.tileX + sx, m.tileY);
    // After a horizontal step this aims at the refused diagonal again.
    if (sy != 0) m.tryMove(m.tileX, m.tileY + sy);
}

// The step timer runs only while the mob wants to walk; a step is decided
// once it has run out and the current step is nearly done.
template <class Mob>
bool stepDue(Mob& m, float dt, float secondsPerStep) {
    m.stepTimer -= dt;
    if (m.stepTimer > 0.0f || m.stepProgress < kNextStepAt) return false;
    m.stepTimer = secondsPerStep;
    return true;
}

template <class Mob>
bool zapMob(Mob& m, int damage) {
    if (!m.active()) return false;
    m.hitFlash = kHitFlashSeconds;
    m.hp = core::addSaturated(m.hp, -std::max(0, damage));
    if (m.hp > 0) return false;
    m.hp = 0;
    m.burnTimer = Mob::kBurnSeconds;
    return true;
}

template <class Mob>
void hurtMob(Mob& m, int damage) {
    if (!m.active()) return;
    m.hitFlash = kHitFlashSeconds;
    m.hp = core::addSaturated(m.hp, -std::max(0, damage));
    if (m.hp > 0) return;
    m.hp = 0;
    m.dead = true;
}

template <class Mob>
bool mobHit(Mob const& m, float sx, float sy, float camX, float camY) {
    float const t = m.ts();
    float const x = m.pixelX - camX;
    float const y = m.pixelY - camY;
    return sx >= x && sx <= x + t && sy >= y - 0.4f * t && sy <= y + t;
}

// A zombie's building: intact, destructible, strictly nearer than 14 tiles
// from its corner to the anchor's corner; the earlier one in the list on ties.
WorldObject* zombieTarget(World const& world, float pixelX, float pixelY) {
    float const t = static_cast<float>(world.tileSize);
    float const reach = kZombieSearchTiles * t;
    float bestSq = reach * reach;
    WorldObject* best = nullptr;
    for (auto const& o : world.objects()) {
        if (!isDamageableBuilding(o->type) || buildingIndestructible(o->type) || o->buildingHealth <= 0) continue;
        float const dx = static_cast<float>(o->x()) * t - pixelX;
        float const dy = static_cast<float>(o->y()) * t - pixelY;
        float const dSq = dx * dx + dy * dy;
        if (dSq < bestSq) {
            bestSq = dSq;
            best = o.get();
        }
    }
    return best;
}

}  // namespace

Skeleton::Skeleton(int tx, int ty, World& w)
    : TileStepper(tx, ty, w.tileSize),
      world(w) {}

float Skeleton::ts() const { return static_cast<float>(world.tileSize); }

bool Skeleton::tryMove(int x, int y) { return moveMob(*this, x, y); }

int Skeleton::update(float dt, float playerX, float playerY) {
    if (!beginFrame(*this, dt, kSkeletonStepSeconds)) return 0;
    float const t = ts();
    float const dx = playerX - pixelX;
    float const dy = playerY - pixelY;
    float const dist = std::hypot(dx, dy) / t;

    if (dist <= kSkeletonNoticeTiles) {
        target = nullptr;
        if (dist <= kSkeletonBiteTiles) {
            facingRight = dx > 0.0f;
            if (attackCooldown > 0.0f) return 0;
            attackCooldown = kSkeletonBiteSeconds;
            return kSkeletonBite;
        }
        if (stepDue(*this, dt, kSkeletonChaseSeconds))
            greedyStep(*this, signBeyond(dx, kDeadBand * t), signBeyond(dy, kDeadBand * t));
        return 0;
    }

    if (!target || target->buildingHealth <= 0)
        target = world.nearestDamageableBuilding(tileX, tileY, kSkeletonSearchTiles);
    if (target) {
        int const ox = target->x() - tileX;
        int const oy = target->y() - tileY;
        if (std::abs(ox) + std::abs(oy) > kSkeletonStrikeTiles) {
            if (stepDue(*this, dt, kSkeletonChaseSeconds)) greedyStep(*this, signOf(ox), signOf(oy));
            return 0;
        }
        facingRight = target->x() > tileX;
        if (attackCooldown <= 0.0f) {
            attackCooldown = kSkeletonStrikeSeconds;
            hitThisFrame = target;
            target->damageBuilding(kSkeletonStrike);  // an iron wall takes no harm
        }
        return 0;
    }

    if (stepDue(*this, dt, kSkeletonDriftSeconds)) {
        if (!tryMove(tileX + (dx > 0.0f ? 1 : -1), tileY)) tryMove(tileX, tileY + (dy > 0.0f ? 1 : -1));
    }
    return 0;
}

void Skeleton::igniteAndDie() {
    if (!burning()) burnTimer = kBurnSeconds;
}

bool Skeleton::takeZap(int damage) { return zapMob(*this, damage); }

void Skeleton::takeDamage(int damage) { hurtMob(*this, damage); }

bool Skeleton::hitTest(float sx, float sy, float camX, float camY) const { return mobHit(*this, sx, sy, camX, camY); }

Zombie::Zombie(int tx, int ty, World& w)
    : TileStepper(tx, ty, w.tileSize),
      world(w) {}

float Zombie::ts() const { return static_cast<float>(world.tileSize); }

bool Zombie::tryMove(int x, int y) { return moveMob(*this, x, y); }

int Zombie::update(float dt, float playerX, float playerY) {
    if (!beginFrame(*this, dt, kZombieStepSeconds)) return 0;
    float const t = ts();
    if (!target || target->buildingHealth <= 0 || buildingIndestructible(target->type))
        target = zombieTarget(world, pixelX, pixelY);

    float const dx = playerX - pixelX;
    float const dy = playerY - pixelY;
    if (std::hypot(dx, dy) / t <= kZombieBiteTiles) {
        facingRight = dx > 0.0f;
        if (attackCooldown > 0.0f) return 0;
        attackCooldown = kZombieBiteSeconds;
        return kZombieBite;
    }

    if (target) {
        float const ax = static_cast<float>(target->x()) * t;
        float const ay = static_cast<float>(target->y()) * t;
        float const ox = ax - pixelX;
        float const oy = ay - pixelY;
        if (std::hypot(ox, oy) / t <= kZombieStrikeTiles) {
            facingRight = ax > pixelX;
            if (attackCooldown <= 0.0f) {
                hitThisFrame = target;
                attackCooldown = kZombieStrikeSeconds;
                if (target->damageBuilding(kZombieStrike)) target = nullptr;
            }
        } else if (stepDue(*this, dt, kZombieWalkSeconds)) {
            greedyStep(*this, signBeyond(ox, kDeadBand * t), signBeyond(oy, kDeadBand * t));
        }
        return 0;
    }

    if (stepDue(*this, dt, kZombieWalkSeconds))
        greedyStep(*this, signBeyond(dx, kDeadBand * t), signBeyond(dy, kDeadBand * t));
    return 0;
}

void Zombie::igniteAndDie() {
    if (!burning()) burnTimer = kBurnSeconds;
}

bool Zombie::takeZap(int damage) { return zapMob(*this, damage); }

void Zombie::takeDamage(int damage) { hurtMob(*this, damage); }

bool Zombie::hitTest(float sx, float sy, float camX, float camY) const { return mobHit(*this, sx, sy, camX, camY); }

}  // namespace game
