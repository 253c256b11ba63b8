/*
 * Runs casts one after another: resetCast picks the rod and time, update counts up to it, and
 * landCatch settles the fish through landFish, then rests and casts again. All of it runs on
 * timers that update advances, while draw passes this object to drawFishing.
 */
#include "game/substates/fishing_sub_state.h"

#include <algorithm>

#include "core/rng.h"
#include "game/fishing_rods.h"
#include "game/hotbar.h"
#include "game/view/fishing_draw.h"
#include "game/view/game_view.h"
#include "gfx/input.h"

namespace game {

namespace {

using input::kActionDown;
constexpr float kRest = 0.6f;
// Shorter than kRest, so the bite is gone 0.1 seconds before the next cast starts counting.
constexpr float kBiteShown = 0.5f;
constexpr float kShortestCast = 1.2f;
constexpr float kBobSpeed = 1.6f;  // radians a second

}  // namespace

FishingSubState::FishingSubState(GameView& view, int x, int y)
    : view(view), tileX(x), tileY(y), totalCatches(view.player ? view.player->skills.fishingCatches() : 3) {
    resetCast();
}

std::optional<ItemType> FishingSubState::bestRod() const {
    if (!view.player) return std::nullopt;
    return game::bestRod(*view.player);
}

void FishingSubState::resetCast() {
    std::optional<ItemType> const rod = bestRod();
    if (!rod) return;
    castRod = *rod;
    waited = 0.0f;
    bobPhase = 0.0f;
    // The floor applies after the skill: a base of 2 seconds at multiplier 0.5 gives 1.0, raised
    // to 1.2.
    castTime = std::max(kShortestCast, view.player->skills.fishingSpeedMult() * baseCastTime(*rod));
}

void FishingSubState::update(float dt) {
    // The bite shows through the rest that follows it rather than after.
    if (biteTimer > 0.0f) biteTimer -= dt;
    if (pause > 0.0f) {
        pause -= dt;
        return;
    }
    std::optional<ItemType> const best = bestRod();
    // A rod found here implies a player, which the dereference below relies on.
    if (!best) {
        done = true;
        return;
    }
    waited += dt;
    bobPhase += kBobSpeed * dt;
    // A cast whose rod went (while another one stays) lands with the best.
    if (waited >= castTime) landCatch(hotbarHolds(*view.player, castRod) ? castRod : *best);
}

void FishingSubState::landCatch(ItemType rod) {
    RuleOutcome const outcome = landFish(view, core::rng(), rod, caught, totalCatches);
    biteTimer = kBiteShown;
    // Checked before counting, so the catch that ends fishing this way is not added to caught.
    if (outcome.finished) {
        done = true;
        return;
    }
    ++caught;
    if (caught >= totalCatches) {
        done = true;
        return;
    }
    pause = kRest;
    resetCast();
}

void FishingSubState::draw(gfx::Canvas& canvas, gfx::Paint& paint) { drawFishing(*this, canvas, paint); }

bool FishingSubState::onTouch(input::MotionEvent const& e) {
    if (e.action != kActionDown) return false;
    done = true;
    return true;
}

}  // namespace game
