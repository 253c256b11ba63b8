// What a skeleton or zombie does in a frame: walking tile by tile, biting the
// player, wrecking buildings, burning away, and taking zaps and blows. The
// two kinds share all of it and differ only in their stats and decisions.
#include "game/world/night_mob.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/saturate.h"
#include "game/world/ground.h"
#include "game/world/object_store.h"

namespace game {

namespace {

constexpr float kNextStepAt = 0.9f;      // a new step is decided once the current one is this far
constexpr float kDeadBand = 0.2f;        // tiles: nearer than this on an axis, no step on it
constexpr float kHitFlashSeconds = 0.3f;

constexpr float kSkeletonChaseSeconds = 0.35f;  // between steps at the player or a building
constexpr float kSkeletonDriftSeconds = 0.5f;   // between steps toward a far player
constexpr float kSkeletonNoticeTiles = 10.0f;
constexpr int kSkeletonSearchTiles = 30;  // Manhattan
constexpr int kSkeletonStrikeTiles = 2;   // Manhattan to the anchor

constexpr float kZombieWalkSeconds = 0.55f;
constexpr float kZombieSearchTiles = 14.0f;  // Euclidean, strictly nearer
constexpr float kZombieStrikeTiles = 1.6f;

int signOf(int v) { return (v > 0) - (v < 0); }

int signBeyond(float offset, float band) {
    if (offset > band) return 1;
    if (offset < -band) return -1;
    return 0;
}

// Steps 1 to 5 of a frame, which both kinds share. False when the mob does
// nothing more this frame: it is dead or burning.
bool beginFrame(NightMob& m, float dt, float stepSeconds) {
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
void greedyStep(NightMob& m, int sx, int sy) {
    if (sx == 0 && sy == 0) return;
    if (m.tryMove(m.tileX + sx, m.tileY + sy)) return;
    if (sx != 0) m.tryMove(m.tileX + sx, m.tileY);
    // After a horizontal step this aims at the refused diagonal again.
    if (sy != 0) m.tryMove(m.tileX, m.tileY + sy);
}

// The step timer runs only while the mob wants to walk; a step is decided
// once it has run out and the current step is nearly done.
bool stepDue(NightMob& m, float dt, float secondsPerStep) {
    m.stepTimer -= dt;
    if (m.stepTimer > 0.0f || m.stepProgress < kNextStepAt) return false;
    m.stepTimer = secondsPerStep;
    return true;
}

// A zombie's building: intact, destructible, strictly nearer than 14 tiles
// from its corner to the anchor's corner; the earlier one in the list on ties.
WorldObject* zombieTarget(Surroundings const& around, float pixelX, float pixelY) {
    float const t = static_cast<float>(around.tileSize());
    float const reach = kZombieSearchTiles * t;
    float bestSq = reach * reach;
    WorldObject* best = nullptr;
    for (auto const& o : around.objects().all()) {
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

NightMob::NightMob(Stats const& row, int tx, int ty, Surroundings const& a)
    : TileStepper(tx, ty, a.tileSize()),
      stats(row),
      hp(row.hitPoints),
      around(a) {}

float NightMob::ts() const { return static_cast<float>(around.tileSize()); }

bool NightMob::tryMove(int x, int y) {
    if (!around.onMap(x, y)) return false;
    if (!around.ground().isWalkable(x, y, true, false)) return false;
    startStep(x, y, ts());
    return true;
}

int NightMob::update(float dt, float playerX, float playerY) {
    if (!beginFrame(*this, dt, stats.stepSeconds)) return 0;
    return stats.kind == NightMobKind::Skeleton ? updateSkeleton(dt, playerX, playerY)
                                                : updateZombie(dt, playerX, playerY);
}

int NightMob::updateSkeleton(float dt, float playerX, float playerY) {
    float const t = ts();
    float const dx = playerX - pixelX;
    float const dy = playerY - pixelY;
    float const dist = std::hypot(dx, dy) / t;

    if (dist <= kSkeletonNoticeTiles) {
        target = nullptr;
        if (dist <= stats.biteTiles) {
            facingRight = dx > 0.0f;
            if (attackCooldown > 0.0f) return 0;
            attackCooldown = stats.biteSeconds;
            return stats.bite;
        }
        if (stepDue(*this, dt, kSkeletonChaseSeconds))
            greedyStep(*this, signBeyond(dx, kDeadBand * t), signBeyond(dy, kDeadBand * t));
        return 0;
    }

    if (!target || target->buildingHealth <= 0)
        target = around.objects().nearestDamageableBuilding(tileX, tileY, kSkeletonSearchTiles);
    if (target) {
        int const ox = target->x() - tileX;
        int const oy = target->y() - tileY;
        if (std::abs(ox) + std::abs(oy) > kSkeletonStrikeTiles) {
            if (stepDue(*this, dt, kSkeletonChaseSeconds)) greedyStep(*this, signOf(ox), signOf(oy));
            return 0;
        }
        facingRight = target->x() > tileX;
        if (attackCooldown <= 0.0f) {
            attackCooldown = stats.strikeSeconds;
            hitThisFrame = target;
            target->damageBuilding(stats.strike);  // an iron wall takes no harm
        }
        return 0;
    }

    if (stepDue(*this, dt, kSkeletonDriftSeconds)) {
        if (!tryMove(tileX + (dx > 0.0f ? 1 : -1), tileY)) tryMove(tileX, tileY + (dy > 0.0f ? 1 : -1));
    }
    return 0;
}

int NightMob::updateZombie(float dt, float playerX, float playerY) {
    float const t = ts();
    if (!target || target->buildingHealth <= 0 || buildingIndestructible(target->type))
        target = zombieTarget(around, pixelX, pixelY);

    float const dx = playerX - pixelX;
    float const dy = playerY - pixelY;
    if (std::hypot(dx, dy) / t <= stats.biteTiles) {
        facingRight = dx > 0.0f;
        if (attackCooldown > 0.0f) return 0;
        attackCooldown = stats.biteSeconds;
        return stats.bite;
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
                attackCooldown = stats.strikeSeconds;
                if (target->damageBuilding(stats.strike)) target = nullptr;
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

void NightMob::igniteAndDie() {
    if (!burning()) burnTimer = stats.burnSeconds;
}

bool NightMob::takeZap(int damage) {
    if (!active()) return false;
    hitFlash = kHitFlashSeconds;
    hp = core::addSaturated(hp, -std::max(0, damage));
    if (hp > 0) return false;
    hp = 0;
    burnTimer = stats.burnSeconds;
    return true;
}

void NightMob::takeDamage(int damage) {
    if (!active()) return;
    hitFlash = kHitFlashSeconds;
    hp = core::addSaturated(hp, -std::max(0, damage));
    if (hp > 0) return;
    hp = 0;
    dead = true;
}

bool NightMob::hitTest(float sx, float sy, float camX, float camY) const {
    float const t = ts();
    float const x = pixelX - camX;
    float const y = pixelY - camY;
    return sx >= x && sx <= x + t && sy >= y - 0.4f * t && sy <= y + t;
}

}  // namespace game
