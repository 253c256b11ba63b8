/*
 * Keeps the state of one placed object and moves it on at two paces. The constructor derives the
 * starting values from the kind, the anchor and the stage. After that the daily methods
 * (advanceGrowth, advanceFruitTreeDay) count whole days down to the next stage, while update runs
 * the per-frame clocks, the fall and the animals in a pen. Trees, fruit trees, mills, walls and
 * barns share the one class, so most methods test the type first and give a neutral answer for
 * kinds they do not concern.
 */
#include "game/world/world_object.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "core/rng.h"
#include "game/kinds/object_kinds.h"
#include "game/world/count_limits.h"

namespace game {

namespace {

using OT = ObjectType;

// Days a fruit tree spends in a stage: 5, then 7, then 5 until the fruit is ripe. Stage 3 waits
// for the harvest and has no countdown, hence 0.
int fruitDaysForStage(int stage) {
    if (stage == 0 || stage == 2) return 5;
    if (stage == 1) return 7;
    return 0;
}

// Draws from the shared core::rng(), not from World::rng, so the pen animals do not shift the
// world's own sequence.
float uniform() { return core::rng().nextFloat(); }

// An even angle gives a vector of length 1, so the speed in updatePenAnimals is the same in each
// direction.
void newWanderDirection(PenAnimal& a) {
    float theta = 2.0f * std::numbers::pi_v<float> * uniform();
    a.dirX = std::cos(theta);
    a.dirY = std::sin(theta);
}

}  // namespace

// A negative `hits` means the kind's full health. The variant depends on the anchor alone, so an
// object made again on the same tile looks the same: (2, 3) gives 62 + 51 = 113, and 113 % 3 = 2.
WorldObject::WorldObject(ObjectType t, int ax, int ay, int hits, int stage)
    : type(t),
      hitsLeft(hits < 0 ? objectMaxHealth(t) : hits),
      // Computed unsigned so that large coordinates cannot overflow.
      variant(static_cast<int>(((static_cast<std::uint32_t>(ax) * 31u + static_cast<std::uint32_t>(ay) * 17u) &
                                0x7fffffffu) %
                               3u)),
      constructionDaysLeft(constructionDays(t)),
      buildingHealth(buildingMaxHealth(t)),
      fruitDaysLeft(0),
      growthStage(std::clamp(stage, 0, 4)),
      growthDaysLeft(0.0f),
      x_(ax),
      y_(ay) {
    if (isCraftingStation()) craftManager = std::make_unique<CraftManager>();
    if (isFruitTree(t)) fruitDaysLeft = fruitDaysForStage(growthStage);
    // Needs growthStage, which is already clamped to 0..4 by the initialisers.
    growthDaysLeft = growDuration();
}

// HAND doubles as "not a station". A new station kind must be listed here, or the constructor
// gives it no CraftManager.
CraftingStation WorldObject::craftingStation() const {
    switch (type) {
    case OT::WORKBENCH: return CraftingStation::WORKBENCH;
    case OT::FURNACE: return CraftingStation::FURNACE;
    case OT::TEXTILE_BENCH: return CraftingStation::TEXTILE;
    case OT::BLACKSMITH: return CraftingStation::BLACKSMITH;
    case OT::CAMPFIRE: return CraftingStation::CAMPFIRE;
    case OT::CARPENTER: return CraftingStation::CARPENTER;
    case OT::ROASTERY: return CraftingStation::ROASTERY;
    case OT::JEWELRY_BENCH: return CraftingStation::JEWELRY_BENCH;
    case OT::ALCHEMY_BENCH: return CraftingStation::ALCHEMY_BENCH;
    default: return CraftingStation::HAND;
    }
}

bool WorldObject::isCraftingStation() const { return craftingStation() != CraftingStation::HAND; }

bool WorldObject::isConstructed() const {
    if (constructionDays(type) == 0) return true;
    return constructionDaysLeft <= 0;
}

bool WorldObject::outOfOrder() const { return isDamageableBuilding(type) && buildingHealth <= 0; }

// True only for the blow that brings the building down: with 3 health left, a blow of 5 clamps to
// 0 and returns true, and a further blow returns false.
bool WorldObject::damageBuilding(int n) {
    if (buildingIndestructible(type) || !isDamageableBuilding(type) || buildingHealth <= 0) return false;
    buildingHealth = std::clamp(buildingHealth - n, 0, buildingMaxHealth(type));
    return buildingHealth == 0;
}

void WorldObject::repairFully() {
    if (isDamageableBuilding(type)) buildingHealth = buildingMaxHealth(type);
}

// 50 at level 1, 88 at level 20.
int WorldObject::windmillCapacity() const { return type == OT::WINDMILL ? 2 * windmillLevel + 48 : 0; }

// Half a second less per level: 30 s at level 1, 20.5 s at level 20. The floor of 12 s is reached
// at level 37.
float WorldObject::windmillGrindSeconds() const {
    return std::max(12.0f, 30.0f - 0.5f * static_cast<float>(windmillLevel - 1));
}

// The integer division makes steps of five levels: nothing up to level 5, 2% from level 6, 6% from
// level 16.
float WorldObject::windmillBonusChance() const { return static_cast<float>((windmillLevel - 1) / 5) * 0.02f; }

int WorldObject::maxHealth() const {
    // The growing trees gain hits when grown; the other gathered kinds are
    // felled or broken with the hits they start with.
    if (type == OT::TREE || type == OT::FIR_TREE) return growthStage < 4 ? 5 : 7;
    if (isFruitTree(type)) return 999;
    KindInfo const& kind = kindInfo(type);
    return kind.gatherable ? kind.hits : 1;
}

bool WorldObject::isMature() const {
    if (type == OT::TREE || type == OT::FIR_TREE) return growthStage >= 2;
    return true;
}

float WorldObject::growDuration() const {
    switch (growthStage) {
    case 0: return 3.0f;
    case 1: return 5.0f;
    case 2: return 8.0f;
    default: return 15.0f;
    }
}

// Expects one call per day. From stage 0 to 4 a tree takes 3 + 5 + 8 + 15 = 31 days.
void WorldObject::advanceGrowth() {
    if ((type != OT::TREE && type != OT::FIR_TREE) || growthStage >= 4) return;
    growthDaysLeft -= 1.0f;
    if (growthDaysLeft > 0.0f) return;
    ++growthStage;
    growthDaysLeft = growDuration();
    // Hits are refilled only on reaching full growth; damage taken earlier stays through the
    // younger stages.
    if (growthStage == 4) hitsLeft = maxHealth();
}

// Stages 0 and 1 move on only by watered days; a dry day holds the countdown without setting it
// back. Stage 2 ripens without water.
void WorldObject::advanceFruitTreeDay() {
    if (!isFruitTree(type)) return;
    if (growthStage == 0 || growthStage == 1) {
        if (fruitWatered) {
            fruitDryDays = 0;
            if (--fruitDaysLeft <= 0) {
                ++growthStage;
                fruitDaysLeft = growthStage == 1 ? 7 : 5;
            }
        } else {
            fruitDryDays = countUp(fruitDryDays, 1, kMaxDays);
        }
        // Watering counts for one day, so it has to be repeated before the next daily step.
        fruitWatered = false;
    } else if (growthStage == 2) {
        if (--fruitDaysLeft <= 0) growthStage = 3;
    }
}

// Picking returns the tree to stage 2, so it bears again after 5 days and never repeats the
// watered stages.
ItemType WorldObject::harvestFruit() {
    if (!isFruitTree(type) || growthStage != 3) return kNoItem;
    growthStage = 2;
    fruitDaysLeft = 5;
    switch (type) {
    case OT::FRUIT_TREE_APPLE: return ItemType::APPLE;
    case OT::FRUIT_TREE_PEAR: return ItemType::PEAR;
    case OT::FRUIT_TREE_CHERRY: return ItemType::CHERRY;
    default: return ItemType::PLUM;
    }
}

// A wobble hides the wind and fades to nothing as its timer runs out; kWobbleSeconds must match
// the time set in triggerWobble for the swing to start at full size. In wind the crown leans
// steadily and sways a little around that: strength 0.5 gives 11 with up to 1.1 either way. The
// anchor in the phase keeps neighbours out of step.
float WorldObject::crownAngle(float windStrength, float windDir) const {
    constexpr float kWobbleSeconds = 0.55f;
    if (wobbleTimer > 0.0f) return std::sin(22.0f * wobbleTimer) * 16.0f * wobbleDir * (wobbleTimer / kWobbleSeconds);
    if (windStrength < 0.02f) return 0.0f;
    const float phase = 0.7f * (1.7f * static_cast<float>(x_) + 2.3f * static_cast<float>(y_)) + 6.1f * animClock;
    return windDir * windStrength * 22.0f + windStrength * 2.2f * std::sin(phase);
}

// With startDay 3 and spanDays 2, age 3 gives 0, age 4 gives 0.5 and age 5 or more gives 1.
float WorldObject::wiltFrac(int startDay, int spanDays) const {
    if (ageDays <= startDay) return 0.0f;
    // A span of 0 days or less wilts at once rather than dividing by zero.
    if (spanDays <= 0) return 1.0f;
    return std::clamp(static_cast<float>(ageDays - startDay) / static_cast<float>(spanDays), 0.0f, 1.0f);
}

void WorldObject::wallSpanX(float* start, float* end) const {
    bool const corner = type == ObjectType::WALL_IRON_CORNER || type == ObjectType::WALL_BRICK_CORNER;
    if (corner || fenceDir == 0) {
        *start = 0.0f;
        *end = 1.0f;
    } else if (fenceDir == 2) {
        *start = 0.0f;
        *end = 0.5f;
    } else if (fenceDir == 3) {
        *start = 0.5f;
        *end = 1.0f;
    } else {
        *start = 0.25f;
        *end = 0.75f;
    }
}

void WorldObject::triggerWobble(float dir) {
    wobbleTimer = 0.55f;
    wobbleDir = dir;
}

// Only starts the fall. Update then carries it to the end in about 0.56 s (1 / 1.8) and reports it
// by returning true.
void WorldObject::triggerFall(float dir) {
    falling = true;
    fallDir = dir;
    fallProgress = 0.0f;
}

bool WorldObject::update(float dt) {
    // Every object every frame: the library's fmod only when the clock wraps.
    animClock += dt;
    if (!(animClock >= 0.0f && animClock < 100.0f)) animClock = std::fmod(animClock, 100.0f);
    if (falling) {
        fallProgress += 1.8f * dt;
        if (fallProgress > 1.0f) {
            fallProgress = 1.0f;
            return true;
        }
        return fallProgress == 1.0f;
    }
    if (wobbleTimer > 0.0f) wobbleTimer = std::max(0.0f, wobbleTimer - dt);

    // Pen animals stand still until the building is finished.
    if (constructionDaysLeft > 0) return false;
    std::vector<PenAnimal*> animals;
    // Gathers pointers into the pen's own list, valid because nothing adds or removes animals
    // during the call. The two chances are cumulative: 0.35 and 0.6 mean 35% hay, 25% water and
    // 40% further wandering.
    auto walk = [&](auto& list, bool troughs, float speed, float xMin, float xMax, float pHay, float pBoth) {
        if (!troughs || list.empty()) return;
        animals.reserve(list.size());
        for (auto& a : list) animals.push_back(&a);
        updatePenAnimals(dt, animals, speed, xMin, xMax, pHay, pBoth);
    };
    switch (type) {
    case OT::COW_BARN: walk(cows, pen.troughs, 0.09f, 0.2f, 0.8f, 0.35f, 0.6f); break;
    case OT::PIG_BARN: walk(pigs, pen.troughs, 0.10f, 0.2f, 0.8f, 0.35f, 0.6f); break;
    case OT::SHEEP_PEN: walk(sheep, pen.troughs, 0.07f, 0.2f, 0.8f, 0.35f, 0.6f); break;
    case OT::HORSE_STABLE: walk(horses, pen.troughs, 0.12f, 0.15f, 0.85f, 0.3f, 0.55f); break;
    default: break;
    }
    return false;
}

// A small state machine per animal: 0 wanders, 3 walks to a trough, 1 stands at the hay, 2 at the
// water. From 0 it may go to 3, then to targetState, then back to 0.
void WorldObject::updatePenAnimals(float dt, const std::vector<PenAnimal*>& animals, float speed, float xMin,
                                   float xMax, float pHay, float pHayOrWater) {
    constexpr float kYMin = 0.1f;
    constexpr float kYMax = 0.72f;
    for (PenAnimal* a : animals) {
        a->stateTimer -= dt;
        switch (a->moveState) {
        case 0: {
            a->penX = std::clamp(a->penX + a->dirX * speed * dt, xMin, xMax);
            a->penY = std::clamp(a->penY + a->dirY * speed * dt, kYMin, kYMax);
            // The clamp leaves the animal exactly on the border, so turning the heading there
            // sends it back inside on the next frame.
            if (a->penX <= xMin || a->penX >= xMax) a->dirX = -a->dirX;
            if (a->penY <= kYMin || a->penY >= kYMax) a->dirY = -a->dirY;
            if (a->stateTimer <= 0.0f) {
                float w = uniform();
                if (w < pHay) {
                    a->moveState = 3;
                    a->targetX = 0.8f + 0.1f * (uniform() - 0.5f);
                    a->targetY = 0.84f;
                    a->targetState = 1;
                    // The timer already runs during the walk, which does not look at it, so the
                    // time at the trough is what the walk leaves over: 6 s drawn and 2 s walked
                    // leave 4 s.
                    a->stateTimer = 3.0f + 6.0f * uniform();
                } else if (w < pHayOrWater) {
                    a->moveState = 3;
                    a->targetX = 0.18f + 0.1f * (uniform() - 0.5f);
                    a->targetY = 0.84f;
                    a->targetState = 2;
                    a->stateTimer = 2.0f + 4.0f * uniform();
                } else {
                    newWanderDirection(*a);
                    a->stateTimer = 2.0f + 3.0f * uniform();
                }
            }
            break;
        }
        case 1:
        case 2:
            if (a->stateTimer <= 0.0f) {
                a->moveState = 0;
                // The troughs lie at 0.84, below the wandering area, so the animal is put back at
                // the middle of its height range, 0.1 to 0.72.
                a->penY = 0.41f;
                newWanderDirection(*a);
                a->stateTimer = 2.0f + 4.0f * uniform();
            }
            break;
        case 3: {
            float dx = a->targetX - a->penX;
            float dy = a->targetY - a->penY;
            float d = std::hypot(dx, dy);
            // Snapping to the target when close also keeps the division by d below away from zero.
            if (d < 0.02f) {
                a->penX = a->targetX;
                a->penY = a->targetY;
                a->moveState = a->targetState;
            } else {
                // Never past the trough, however long the frame was.
                float step = std::min((0.02f + speed) * dt, d);
                a->penX += dx / d * step;
                a->penY += dy / d * step;
                // Here dirX holds the remaining distance, not a unit heading; it serves only the
                // facing until newWanderDirection replaces it.
                a->dirX = dx;
                if (std::fabs(dx) > 0.01f) a->facingRight = dx > 0.0f;
            }
            break;
        }
        default: break;
        }
        // A figure turns to where it heads, but not for a heading that is
        // nearly straight up or down (it would flicker) and not while it
        // stands at a trough with its head down.
        if (a->moveState != 1 && a->moveState != 2 && std::fabs(a->dirX) > 0.1f) a->facingRight = a->dirX > 0.0f;
    }
}

}  // namespace game
