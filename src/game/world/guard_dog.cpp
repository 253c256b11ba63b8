#include "game/world/guard_dog.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "core/rng.h"
#include "game/world/ground.h"
#include "game/world/wildlife.h"

namespace game {

namespace {

constexpr float kStepSeconds = 0.35f;
constexpr float kNextStepAt = 0.9f;  // a new step starts once the current one is this far
constexpr float kAlertTiles = 10.0f;
constexpr float kBarkSeconds = 0.6f;
constexpr float kBarkCooldown = 1.2f;
constexpr int kLeashTiles = 30;
constexpr float kChaseReplan = 0.5f;
constexpr float kPatrolReplan = 1.5f;
constexpr float kWaitLeast = 0.6f;
constexpr float kWaitSpread = 0.8f;
constexpr int kSearchRings = 6;
constexpr int kPatrolRadius = 6;

// East first, then clockwise on screen (y grows downward).
constexpr std::array<std::pair<int, int>, 8> kPatrolOffsets{{
    {kPatrolRadius, 0},
    {kPatrolRadius, kPatrolRadius},
    {0, kPatrolRadius},
    {-kPatrolRadius, kPatrolRadius},
    {-kPatrolRadius, 0},
    {-kPatrolRadius, -kPatrolRadius},
    {0, -kPatrolRadius},
    {kPatrolRadius, -kPatrolRadius},
}};

}  // namespace

GuardDog::GuardDog(int hx, int hy, Surroundings const& a, Wildlife const& w)
    : TileStepper(hx, hy, a.tileSize()),
      homeX(hx),
      homeY(hy),
      around(a),
      wildlife(w) {}

float GuardDog::ts() const { return static_cast<float>(around.tileSize()); }

bool GuardDog::isNear(float x, float y, float r) const {
    return std::hypot(x - pixelX, y - pixelY) / ts() <= r;
}

bool GuardDog::update(float dt, float, float) {
    animTime = std::fmod(animTime + dt, 100.0f);
    if (barkTimer > 0.0f) barkTimer -= dt;
    if (barkCooldown > 0.0f) barkCooldown -= dt;

    if (stepProgress < 1.0f) {
        stepProgress = std::min(1.0f, stepProgress + dt / kStepSeconds);
        pixelX = fromX + (toX - fromX) * stepProgress;
        pixelY = fromY + (toY - fromY) * stepProgress;
        walkPhase = std::fmod(walkPhase + 3.0f * dt, 1.0f);
    } else {
        walkPhase = 0.0f;
    }

    // The nearest wild creature in range; on equal distances the later one
    // in the scan, so a beaver wins over a wolf just as far away.
    float const t = ts();
    float const range = kAlertTiles * t;
    float best = range * range;
    alert = false;
    chaseX = chaseY = -1.0f;
    // Kinds in row order, each in list order: on a tie the later one wins.
    for (int k = 0; k < kCreatureKindCount; ++k) {
        if (!creatureKind(static_cast<CreatureKind>(k)).predator) continue;
        for (auto const& c : wildlife.all()) {
            if (c->kind != static_cast<CreatureKind>(k) || c->dead) continue;
            float const dx = c->pixelX - pixelX;
            float const dy = c->pixelY - pixelY;
            float const d2 = dx * dx + dy * dy;
            if (d2 > range * range) continue;
            alert = true;
            if (d2 <= best) {
                best = d2;
                chaseX = c->pixelX;
                chaseY = c->pixelY;
            }
        }
    }

    bool barked = false;
    if (alert && barkCooldown <= 0.0f) {
        barkTimer = kBarkSeconds;
        barkCooldown = kBarkCooldown;
        barked = true;
    }

    if (std::abs(tileX - homeX) + std::abs(tileY - homeY) > kLeashTiles) {
        tileX = homeX;
        tileY = homeY;
        pixelX = fromX = toX = static_cast<float>(homeX) * t;
        pixelY = fromY = toY = static_cast<float>(homeY) * t;
        stepProgress = 1.0f;
        return barked;
    }

    if (waitTimer > 0.0f) waitTimer -= dt;
    // The plan's clock runs in every frame, not only in those that reach a
    // step: else a chase at 60 frames a second would keep a stale plan for
    // some 30 steps instead of half a second.
    auto frameWithoutPlan = [&] {
        if (replanTimer > 0.0f) replanTimer -= dt;
        return barked;
    };
    if (stepProgress < kNextStepAt) return frameWithoutPlan();

    if (alert && chaseX > -1.0f) {
        advancePathTowards(static_cast<int>(chaseX / t), static_cast<int>(chaseY / t), kChaseReplan, dt);
        return barked;
    }
    if (waitTimer > 0.0f) return frameWithoutPlan();

    if (patrolRoute.empty()) rebuildPatrolRoute();
    if (patrolRoute.empty()) return frameWithoutPlan();
    if (patrolIndex >= patrolRoute.size()) patrolIndex = 0;
    auto const [wx, wy] = patrolRoute[patrolIndex];
    if (tileX != wx || tileY != wy) {
        advancePathTowards(wx, wy, kPatrolReplan, dt);
        return barked;
    }
    waitTimer = kWaitLeast + kWaitSpread * core::rng().nextFloat();
    std::size_t const n = patrolRoute.size();
    for (std::size_t k = 0; k < n; ++k) {
        patrolIndex = (patrolIndex + 1) % n;
        if (patrolRoute[patrolIndex] != std::make_pair(tileX, tileY)) break;
    }
    path.clear();
    pathGoalX = pathGoalY = -1;
    return barked;
}

bool GuardDog::tryMove(int x, int y) {
    if (!around.onMap(x, y)) return false;
    if (!around.ground().isWalkable(x, y, true, false)) return false;
    startStep(x, y, ts());
    return true;
}

bool GuardDog::nearestWalkable(int x, int y, int& ox, int& oy) {
    if (around.ground().isWalkable(x, y, true, false)) {
        ox = x;
        oy = y;
        return true;
    }
    for (int r = 1; r <= kSearchRings; ++r) {
        for (int dy = -r; dy <= r; ++dy) {
            // Inner rows of the ring hold only its two side tiles.
            int const stride = (dy == -r || dy == r) ? 1 : 2 * r;
            for (int dx = -r; dx <= r; dx += stride) {
                if (around.ground().isWalkable(x + dx, y + dy, true, false)) {
                    ox = x + dx;
                    oy = y + dy;
                    return true;
                }
            }
        }
    }
    return false;
}

void GuardDog::advancePathTowards(int x, int y, float replanSeconds, float dt) {
    if (replanTimer > 0.0f) replanTimer -= dt;
    if (tileX == x && tileY == y) {
        path.clear();
        return;
    }
    bool const goalMoved = std::abs(x - pathGoalX) + std::abs(y - pathGoalY) > 1 && replanTimer <= 0.0f;
    if (pathGoalX < 0 || path.empty() || goalMoved) {
        int nx = 0, ny = 0;
        if (!nearestWalkable(x, y, nx, ny)) return;
        path = around.ground().findPath(tileX, tileY, nx, ny);
        // The tile asked for, not the walkable one found for it: a quarry on
        // a rock keeps the plan until it moves off.
        pathGoalX = x;
        pathGoalY = y;
        replanTimer = replanSeconds;
        if (path.empty()) return;
    }
    if (stepProgress < kNextStepAt) return;
    auto const [sx, sy] = path.front();
    path.erase(path.begin());
    // A refused tile is dropped all the same; the rest of the path goes on.
    tryMove(sx, sy);
}

void GuardDog::rebuildPatrolRoute() {
    patrolRoute.clear();
    patrolIndex = 0;
    auto const home = std::make_pair(homeX, homeY);
    for (auto const& [ox, oy] : kPatrolOffsets) {
        int wx = 0, wy = 0;
        if (!nearestWalkable(homeX + ox, homeY + oy, wx, wy)) continue;
        auto const w = std::make_pair(wx, wy);
        if (w == home || std::find(patrolRoute.begin(), patrolRoute.end(), w) != patrolRoute.end()) continue;
        patrolRoute.push_back(w);
    }
    for (int r = 2; r <= kSearchRings && patrolRoute.empty(); ++r) {
        for (int dy = -r; dy <= r; ++dy) {
            int const stride = (dy == -r || dy == r) ? 1 : 2 * r;
            for (int dx = -r; dx <= r; dx += stride)
                if (around.ground().isWalkable(homeX + dx, homeY + dy, true, false))
                    patrolRoute.emplace_back(homeX + dx, homeY + dy);
        }
    }
}

}  // namespace game
