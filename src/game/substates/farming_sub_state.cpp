/*
 * Runs a single timed farm action: update adds up frame time until the current duration is
 * reached, then applyAction passes the tile, action and seed to the farm rules and plays the sound
 * they report. draw measures the same elapsed time against the same duration, so the bar is full
 * just when the action falls due.
 */
#include "game/substates/farming_sub_state.h"

#include <algorithm>
#include <cstdint>

#include "game/farm_actions.h"
#include "game/view/game_view.h"
#include "gfx/canvas.h"
#include "gfx/paint.h"

namespace game {

namespace {

constexpr std::uint32_t kBarBackground = 0xa01e1e1eu;

std::uint32_t actionColour(FarmAction action) {
    switch (action) {
    case FarmAction::Till: return 0xffa06428u;
    case FarmAction::Plant: return 0xff50b43cu;
    case FarmAction::Water: return 0xff3c8cdcu;
    case FarmAction::Harvest: return 0xffdcc828u;
    }
    // Reached by a value outside the four actions, which the enum's int type allows.
    return 0xffffffffu;
}

}  // namespace

FarmingSubState::FarmingSubState(GameView& view, int x, int y, FarmAction action, std::optional<ItemType> seed)
    : view(view), tileX(x), tileY(y), action(action), seed(seed) {}

float FarmingSubState::actionDuration() const {
    if (!view.player) return 1.0f;
    return farmActionDuration(*view.player, action);
}

bool FarmingSubState::hasTool(ItemType tool) const { return view.player && hasFarmTool(*view.player, tool); }

bool FarmingSubState::hasSpaten() const { return hasTool(ItemType::SPATEN); }

void FarmingSubState::update(float dt) {
    // Keeps a further update from applying the action twice.
    if (done) return;
    elapsed += dt;
    if (elapsed < actionDuration()) return;
    applyAction();
    done = true;
}

void FarmingSubState::applyAction() {
    FarmOutcome const outcome = applyFarmAction(view, tileX, tileY, action, seed);
    if (outcome.sound) view.soundManager.play(outcome.sound);
}

void FarmingSubState::draw(gfx::Canvas& canvas, gfx::Paint& paint) {
    if (!view.world) return;
    World const& world = *view.world;
    float const s = static_cast<float>(world.tileSize);
    // With 64-pixel tiles the bar is 51.2 wide, inset 6.4 on both sides.
    float const left = static_cast<float>(tileX) * s - view.camera.x + 0.1f * s;
    float const top = static_cast<float>(tileY) * s - view.camera.y + 0.85f * s;
    float const width = 0.8f * s;
    float const height = 0.1f * s;
    paint.style = gfx::Paint::Fill;
    paint.color = kBarBackground;
    canvas.drawRect(left, top, left + width, top + height, paint);
    float const duration = actionDuration();
    // A zero duration shows a full bar instead of dividing by zero.
    float const progress = duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
    paint.color = actionColour(action);
    canvas.drawRect(left, top, left + width * progress, top + height, paint);
}

}  // namespace game
