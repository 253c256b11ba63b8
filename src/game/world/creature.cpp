/*
 * Holds the tuning table of the large wild animals and runs their behaviour frame by frame. In
 * update a sprung bear trap ends everything, a guard dog nearby comes next, and otherwise the
 * distance to the player and the safe zones choose a state, which then starts a step or strikes a
 * blow. tryMove starts a step and advanceInterpolation moves the pixels along it over the
 * following frames, so tile and pixel position differ during a step. Random choices draw from the
 * shared core::rng generator.
 */
#include "game/world/creature.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include "core/rng.h"
#include "game/world/ground.h"
#include "game/world/object_store.h"

namespace game {

namespace {

constexpr float kDeadBand = 0.2f;        // tiles: nearer than this on an axis, no step on it
constexpr float kNextStepAt = 0.9f;      // a new step is decided once the current one is this far
constexpr float kWalkCyclesPerSecond = 3.0f;
constexpr float kHitFlashSeconds = 0.3f;

// aiState stores these as plain ints and hunting() compares it with 1 and 2, so the numbers must
// not shift.
enum AiState { kWander = 0, kChase = 1, kAttack = 2, kFlee = 3 };

// Wander offsets: one draw in three stays put.
constexpr int kWanderSteps[6][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {0, 0}, {0, 0}};

using IT = ItemType;

// The rows, in kind order.
constexpr CreatureKindInfo kCreatureKinds[kCreatureKindCount] = {
    {CreatureKind::Wolf, {30, 10, 1.5f, 8.0f, 1.8f, 5.0f, 0.45f, 0.28f, false, false},
     6, 25.0f, 8.0f, 12.0f, 60, 0, false, true, true, FightTurn::BeforeNightMobs, Tracks::Small,
     60.0f, 40.0f, 60.0f,
     {{IT::WOLF_PELT, 1.0f}, {IT::WOLF_MEAT, 0.6f}},
     {{IT::WOLF_PELT, 1.0f}, {IT::WOLF_MEAT, 0.6f}},
     "prey.wolf", "Wolf", "combat.wolf_down", "🐺 Wolf besiegt!", 0xffc8dcffu, "first_wolf_kill",
     "prey.wolf", "Wolf", 0xff645a50u, EnemyType::Wolf},
    {CreatureKind::Bear, {60, 22, 2.2f, 10.0f, 2.2f, 8.0f, 0.55f, 0.34f, false, true},
     4, 20.0f, 10.0f, 15.0f, 80, 1, true, true, true, FightTurn::BeforeNightMobs, Tracks::Large,
     90.0f, 60.0f, 90.0f,
     {{IT::BEAR_FUR, 1.0f}, {IT::BEAR_MEAT, 0.7f}, {IT::BEAR_TOOTH, 0.4f}},
     {{IT::BEAR_FUR, 1.0f}, {IT::BEAR_MEAT, 0.7f}, {IT::BEAR_TOOTH, 0.4f}},
     "prey.bear", "Bär", "combat.bear_down", "🐻 Grizzly besiegt!", 0xffffc8a0u, "first_bear_kill",
     "prey.grizzly", "Grizzly", 0xff643c1eu, EnemyType::Bear},
    {CreatureKind::Boar, {40, 15, 2.0f, 6.0f, 1.8f, 4.0f, 0.5f, 0.26f, false, false},
     4, 20.0f, 8.0f, 12.0f, 50, 2, false, true, true, FightTurn::BeforeNightMobs, Tracks::None,
     70.0f, 50.0f, 70.0f,
     {{IT::BOAR_HIDE, 1.0f}, {IT::BOAR_MEAT, 0.8f}, {IT::TUSK, 0.25f}},
     {{IT::BOAR_HIDE, 1.0f}, {IT::BOAR_MEAT, 0.6f}},
     "prey.boar", "Wildschwein", "combat.boar_down", "🐗 Keiler besiegt!", 0xffe6c8aau, "",
     "prey.tusker", "Keiler", 0xff4b3c32u, EnemyType::Boar},
    {CreatureKind::Beaver, {35, 12, 1.8f, 5.0f, 1.8f, 3.0f, 0.5f, 0.32f, false, false},
     4, 30.0f, 10.0f, 15.0f, 55, 4, false, true, false, FightTurn::AfterNightMobs, Tracks::None,
     60.0f, 40.0f, 70.0f,
     {{IT::BEAVER_FUR, 1.0f}, {IT::BEAVER_MEAT, 1.0f, 1, 0, true}, {IT::BEAVER_TAIL, 0.6f}},
     {},
     "prey.beaver", "Biber", "combat.beaver_down", "🦫 Biber besiegt!", 0xffdcbe96u, "",
     "prey.beaver", "Biber", 0xff784b28u, EnemyType::Beaver},
    {CreatureKind::Deer, {20, 0, 1.0f, 6.0f, 0.0f, 3.0f, 0.45f, 0.22f, true, false},
     6, 15.0f, 5.0f, 10.0f, 70, 3, false, false, true, FightTurn::Never, Tracks::None,
     50.0f, 50.0f, 50.0f,
     {{IT::DEER_HIDE, 1.0f}, {IT::DEER_MEAT, 0.7f}, {IT::ANTLER, 0.3f}},
     {{IT::DEER_HIDE, 1.0f}},
     "prey.deer", "Reh", "", "", 0u, "",
     "", "", 0u, EnemyType::Wolf},
};

}  // namespace

CreatureKindInfo const& creatureKind(CreatureKind kind) {
    auto const i = static_cast<std::size_t>(kind);
    // The kind is used as the row index, so the table must follow the enum's order; a value
    // outside it gets the wolf's row.
    return kCreatureKinds[i < std::size(kCreatureKinds) ? i : 0];
}

// stepDuration reads stats, which works because stats is declared before it in the class. The
// random first timer, up to 2 seconds, keeps creatures made together from stepping in unison.
Creature::Creature(CreatureKind k, int tx, int ty, Surroundings const& a, int lv)
    : TileStepper(tx, ty, a.tileSize()),
      kind(k),
      level(lv),
      health(0),
      around(a),
      stats(creatureKind(k).stats),
      stepTimer(2.0f * core::rng().nextFloat()),
      stepDuration(stats.wanderStepSeconds) {
    // Set last, since the maximum depends on level and stats.
    health = scaledMaxHealth();
}

float Creature::ts() const { return static_cast<float>(around.tileSize()); }

int Creature::scaledMaxHealth() const {
    // Level 1 adds nothing and the fraction is cut off: a level 3 wolf has 30 x 1.24 = 37.2, so 37
    // health.
    return static_cast<int>(stats.baseHealth * (1.0 + 0.12 * (level - 1)));
}

int Creature::scaledDamage() const {
    // A level 2 bear strikes for 22 x 1.1 = 24.2, so 24.
    return static_cast<int>(stats.damage * (1.0 + 0.1 * (level - 1)));
}

void Creature::takeDamage(int n) {
    if (dead) return;
    hitFlash = kHitFlashSeconds;
    // Health is not held at 0: a blow of 8 with 5 left leaves -3.
    health -= n;
    if (health <= 0) dead = true;
}

bool Creature::tryMove(int x, int y) {
    if (!around.onMap(x, y)) return false;
    if (!around.ground().isWalkable(x, y, true, false)) return false;
    startStep(x, y, ts());
    return true;
}

bool Creature::stepToward(int dx, int dy) {
    // Dropping one axis lets the creature slide along an obstacle. The zero tests below keep a
    // blocked straight step from ending up as a step onto its own tile.
    if (tryMove(tileX + dx, tileY + dy)) return true;
    if (dx != 0 && tryMove(tileX + dx, tileY)) return true;
    return dy != 0 && tryMove(tileX, tileY + dy);
}

void Creature::advanceInterpolation(float dt) {
    if (stepProgress < 1.0f) {
        // A duration of 0 finishes the step at once instead of dividing by zero, and the cap keeps
        // a long frame from overshooting the target.
        stepProgress = stepDuration > 0.0f ? std::min(1.0f, stepProgress + dt / stepDuration) : 1.0f;
        // Worked out from both ends of the step rather than added up, so rounding errors do not
        // build up.
        pixelX = fromX + (toX - fromX) * stepProgress;
        pixelY = fromY + (toY - fromY) * stepProgress;
        walkPhase = std::fmod(walkPhase + kWalkCyclesPerSecond * dt, 1.0f);
    }
    if (stepProgress >= 1.0f) walkPhase = 0.0f;
}

float Creature::legSwing() const {
    return walkPhase > 0.0f ? std::sin(2.0f * std::numbers::pi_v<float> * walkPhase) : 0.0f;
}

int Creature::axisToward(float from, float to) const {
    // With 32-pixel tiles the band is 6.4 pixels. A target 5 pixels off gives 0, so a creature
    // nearly in line does not zigzag across it.
    float const band = kDeadBand * ts();
    if (to - from > band) return 1;
    if (to - from < -band) return -1;
    return 0;
}

int Creature::update(float dt, float playerPx, float playerPy) {
    if (dead) return 0;

    // The tile changes when a step starts, so waiting for its end springs the trap only once the
    // bear has visibly arrived. Standing before the dog's check, it also catches a bear being
    // driven off.
    if (stats.bearTrappable && stepProgress >= 1.0f) {
        if (WorldObject* trap = around.objects().bearTrapAt(tileX, tileY)) {
            trap->triggered = true;
            dead = true;
            return 0;
        }
    }

    if (hitFlash > 0.0f) hitFlash -= dt;
    if (attackTimer > 0.0f) attackTimer -= dt;

    // The dog calms every creature near it and drives it off.
    if (around.guardDogScares(pixelX, pixelY)) {
        // The player is forgotten altogether, so away from the dog the creature must be roused
        // anew. This branch returns 0, so nothing bites while the dog scares it, even with the
        // player in reach.
        aggressive = false;
        aggroTimer = 0.0f;
        aiState = kWander;
        // Unlike the states below, this does not wait for stepTimer, so the retreat runs on
        // without pauses.
        if (stepProgress >= kNextStepAt) {
            float dogX = 0.0f, dogY = 0.0f;
            around.guardDogPosition(dogX, dogY);
            stepDuration = stats.chaseStepSeconds;
            // Negated directions lead away from the dog.
            stepToward(-axisToward(pixelX, dogX), -axisToward(pixelY, dogY));
        }
        advanceInterpolation(dt);
        return 0;
    }

    float const t = ts();
    // Pixels become tiles here, as the ranges are in tiles: 96 pixels at a tile size of 32 are 3.
    float const d = std::hypot(playerPx - pixelX, playerPy - pixelY) / t;
    bool const inReach = d <= stats.attackRange;
    int const roused = stats.flees ? kFlee : (inReach ? kAttack : kChase);
    // Far positions (a rider's) stay far: the cast saturates in range checks.
    int const playerTileX = static_cast<int>(std::clamp(playerPx / t, -1.0e6f, 1.0e6f));
    int const playerTileY = static_cast<int>(std::clamp(playerPy / t, -1.0e6f, 1.0e6f));
    // A safe zone under either of the two prevents rousing, but does not calm a creature at once;
    // its timer has to run out.
    bool const open =
        !around.ground().isSafeZone(tileX, tileY) && !around.ground().isSafeZone(playerTileX, playerTileY);
    if (open && d <= stats.aggroRange) {
        aggressive = true;
        // Refilled on each frame in range, so the countdown starts only when the player gets away.
        // A wolf loses interest 5 seconds after the player was last within 8 tiles in the open.
        aggroTimer = stats.aggroSeconds;
        aiState = roused;
    } else if (aggressive) {
        // A roused creature keeps at it for a while after losing the player.
        aggroTimer -= dt;
        if (aggroTimer <= 0.0f) {
            aggressive = false;
            aiState = !stats.flees && inReach ? kAttack : kWander;
        } else {
            aiState = roused;
        }
    } else {
        // Calm, but a player within reach still gets bitten, safe zone or not.
        aiState = !stats.flees && inReach ? kAttack : kWander;
    }

    // Runs before the decisions so that they see this frame's progress; a step started below
    // begins to glide in the next frame.
    advanceInterpolation(dt);

    core::Rng& r = core::rng();
    switch (aiState) {
    case kWander:
        stepTimer -= dt;
        // Both must hold: the pause is over and the current step is nearly done. The timer goes on
        // falling below 0 while a step finishes.
        if (stepTimer <= 0.0f && stepProgress >= kNextStepAt) {
            // The next stroll comes after 2 to 4.5 seconds.
            stepTimer = 2.0f + 2.5f * r.nextFloat();
            stepDuration = stats.wanderStepSeconds;
            // The 6 must match the number of rows in kWanderSteps.
            int const* step = kWanderSteps[r.nextInt(6)];
            tryMove(tileX + step[0], tileY + step[1]);
        }
        return 0;
    case kChase:
        stepTimer -= dt;
        if (stepTimer <= 0.0f && stepProgress >= kNextStepAt) {
            // For a wolf this pause of 0.3 to 0.45 seconds sets the pace, since its chase step
            // takes only 0.28.
            stepTimer = 0.3f + 0.15f * r.nextFloat();
            stepDuration = stats.chaseStepSeconds;
            stepToward(axisToward(pixelX, playerPx), axisToward(pixelY, playerPy));
        }
        return 0;
    case kAttack:
        // No step is started while attacking, so the creature is turned to the player here.
        facingRight = playerPx > pixelX;
        // The timer also runs down during a chase, so the first bite can land on arrival. It
        // starts at 1.5, which gives the player that long after a creature appears.
        if (attackTimer <= 0.0f) {
            attackTimer = stats.attackCooldown;
            return scaledDamage();
        }
        return 0;
    case kFlee:
        stepTimer -= dt;
        if (stepTimer <= 0.0f && stepProgress >= kNextStepAt) {
            stepTimer = 0.25f + 0.15f * r.nextFloat();
            stepDuration = stats.chaseStepSeconds;
            // On an axis where the two are level the direction is 0, so a deer straight above the
            // player flees straight up.
            stepToward(-axisToward(pixelX, playerPx), -axisToward(pixelY, playerPy));
        }
        return 0;
    default:
        return 0;
    }
}

bool Creature::hitTest(float sx, float sy, float camX, float camY) const {
    float const t = ts();
    float const x = pixelX - camX;
    float const y = pixelY - camY;
    // The edges count as hits; with 32-pixel tiles the area reaches 9.6 pixels above the tile,
    // where a tall body is drawn.
    return sx >= x && sx <= x + t && sy >= y - 0.3f * t && sy <= y + t;
}

}  // namespace game
