#include "game/world/creature.h"

#include "core/rng.h"
#include "game/world/world.h"

namespace game {

const Creature::Stats Wolf::kStats = {30, 10, 1.5f, 8.0f, 1.8f, 5.0f, 0.45f, 0.28f, false, false};
const Creature::Stats Bear::kStats = {60, 22, 2.2f, 10.0f, 2.2f, 8.0f, 0.55f, 0.34f, false, true};
const Creature::Stats Boar::kStats = {40, 15, 2.0f, 6.0f, 1.8f, 4.0f, 0.5f, 0.26f, false, false};
const Creature::Stats Beaver::kStats = {35, 12, 1.8f, 5.0f, 1.8f, 3.0f, 0.5f, 0.32f, false, false};
const Creature::Stats Deer::kStats = {20, 0, 1.0f, 6.0f, 0.0f, 3.0f, 0.45f, 0.22f, true, false};

Creature::Creature(int tx, int ty, World& w, const Stats& s, int lv)
    : TileStepper(tx, ty, w.tileSize),
      level(lv),
      health(0),
      world(w),
      stats(s),
      stepTimer(2.0f * core::rng().nextFloat()),
      stepDuration(s.wanderStepSeconds) {
    health = scaledMaxHealth();
}

float Creature::ts() const { return static_cast<float>(world.tileSize); }

int Creature::scaledMaxHealth() const {
    return static_cast<int>(stats.baseHealth * (1.0 + 0.12 * (level - 1)));
}

int Creature::scaledDamage() const {
    return static_cast<int>(stats.damage * (1.0 + 0.1 * (level - 1)));
}

void Creature::takeDamage(int n) {
    if (dead) return;
    hitFlash = 0.3f;
    health -= n;
    if (health <= 0) dead = true;
}

Wolf::Wolf(int x, int y, World& w, int lv) : Creature(x, y, w, kStats, lv) {}
Bear::Bear(int x, int y, World& w, int lv) : Creature(x, y, w, kStats, lv) {}
Boar::Boar(int x, int y, World& w, int lv) : Creature(x, y, w, kStats, lv) {}
Beaver::Beaver(int x, int y, World& w, int lv) : Creature(x, y, w, kStats, lv) {}
Deer::Deer(int x, int y, World& w, int lv) : Creature(x, y, w, kStats, lv) {}

}  // namespace game
