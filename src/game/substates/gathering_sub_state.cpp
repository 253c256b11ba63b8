// The frame of the gathering activity: the per-frame update with the
// player's pose and the bar; tool checks, durations and the swings' outcomes
// come from the gathering rules.
#include "game/substates/gathering_sub_state.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "core/rng.h"
#include "game/states/requested_screen.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "gfx/canvas.h"
#include "gfx/paint.h"

namespace game {

namespace {

using OT = ObjectType;

constexpr float kNoObjectSeconds = 1.2f;
constexpr std::uint32_t kBarFrame = 0xff1e1e1eu;
constexpr std::uint32_t kHealthHigh = 0xff3cbe3cu;
constexpr std::uint32_t kHealthMid = 0xffd2a01eu;
constexpr std::uint32_t kHealthLow = 0xffd23232u;
constexpr std::uint32_t kProgress = 0x8cffff50u;
constexpr std::uint32_t kProgressMissed = 0xa0dc3c3cu;

// Picked crouching: the figure dips once per swing.
bool isPickedLow(OT kind) { return kindInfo(kind).pickedLow; }

}  // namespace

GatheringSubState::GatheringSubState(GameView& view, int x, int y) : view(view) {
    progress.targetX = x;
    progress.targetY = y;
}

float GatheringSubState::gatherDuration() const {
    WorldObject const* object = view.world ? view.world->objects.objectAt(progress.targetX, progress.targetY) : nullptr;
    if (!object || !view.player) return kNoObjectSeconds;
    return gatherSwingSeconds(*view.player, object->type);
}

void GatheringSubState::update(float dt) {
    if (done) return;
    // Counted down before the swing resolves, so a miss in this frame keeps its full 0.6 seconds.
    if (missFlash > 0.0f) missFlash -= dt;
    if (!view.world || !view.player) {
        done = true;
        return;
    }
    WorldObject* object = view.world->objects.objectAt(progress.targetX, progress.targetY);
    if (!object || object->falling) {
        done = true;
        return;
    }
    OT const kind = object->type;
    // -1 means no tool in hand; 0, 1 and 2 stand for axe, mining tool and harvest tool.
    int swing = -1;
    Player& player = *view.player;
    if (isTreeKind(kind) && hasAnyAxe(player))
        swing = 0;
    else if (isRockKind(kind) && hasAnyMineTool(player))
        swing = 1;
    else if ((kind == OT::BUSH || kind == OT::WILD_WHEAT) && hasAnyHarvestTool(player))
        swing = 2;

    // Asked anew each frame, so a tool change rescales the swing under way: 0.6 seconds is half of
    // a 1.2 second swing but three quarters of a 0.8 second one.
    float const duration = gatherDuration();
    float const swung = std::clamp(swingTime / duration, 0.0f, 1.0f);
    if (swing >= 0) {
        player.swingTool = swing;
        player.bobOffset = 0.0f;
        player.swingProgress = swung;
        // A target in the player's own column counts as right.
        player.faceDir = progress.targetX >= player.tileX ? FaceDir::RIGHT : FaceDir::LEFT;
    } else if (isPickedLow(kind)) {
        player.swingTool = -1;
        float const s = static_cast<float>(view.world->tileSize);
        // Half a sine wave: level at both ends of the swing and furthest at its middle, by a tenth
        // of a tile (6.4 pixels at tile size 64).
        player.bobOffset = std::sin(swung * std::numbers::pi_v<float>) * 1.6f * s * 0.0625f;
    } else {
        player.swingTool = -1;
        player.bobOffset = 0.0f;
    }

    swingTime += dt;
    // At most one swing resolves per frame, and time beyond the duration is dropped rather than
    // carried into the next swing.
    if (swingTime >= duration) {
        swingTime = 0.0f;
        // Nothing may use object after this call, since the last hit can remove it from the world.
        if (!finishHit(*object)) done = true;
    }
}

void GatheringSubState::draw(gfx::Canvas& canvas, gfx::Paint& paint) {
    if (!view.world) return;
    World& world = *view.world;
    WorldObject const* object = world.objects.objectAt(progress.targetX, progress.targetY);
    if (!object || object->falling) return;
    float const s = static_cast<float>(world.tileSize);
    float const sx = static_cast<float>(progress.targetX) * s - view.camera.x;
    float const sy = static_cast<float>(progress.targetY) * s - view.camera.y;
    float const h = 0.13f * s;
    float w = 0.8f * s;
    float top = sy - h - 0.12f * s;
    if (object->type == OT::FIR_TREE) {
        // Above the crown, which grows with the tree.
        float const k = object->growthStage == 0   ? 0.26f
                        : object->growthStage == 1 ? 0.5f
                        : object->growthStage == 2 ? 0.76f
                                                   : 1.0f;
        // Width and height both follow the growth factor: at stage 1 (0.5) with 64-pixel tiles the
        // bar is 25.6 wide and its top lies about 63 pixels above the tile.
        w = 0.8f * s * k;
        top = sy - 1.55f * s * k - h - 0.08f * s;
    }
    float const left = sx + 0.5f * s - 0.5f * w;
    int const full = object->maxHealth();
    float const health =
        full > 0 ? std::clamp(static_cast<float>(object->hitsLeft) / static_cast<float>(full), 0.0f, 1.0f) : 0.0f;
    // From here on the name progress means this fraction and hides the member of that name, so the
    // target tile has to be read above.
    float const progress = std::clamp(swingTime / gatherDuration(), 0.0f, 1.0f);

    paint.style = gfx::Paint::Fill;
    paint.color = kBarFrame;
    canvas.drawRect(left - 2.0f, top - 2.0f, left + w + 2.0f, top + h + 2.0f, paint);
    // The limits themselves fall to the lower colour: 3 of 5 hits left is exactly 0.6 and shows
    // the middle one.
    paint.color = health > 0.6f ? kHealthHigh : health > 0.3f ? kHealthMid : kHealthLow;
    canvas.drawRect(left, top, left + health * w, top + h, paint);
    paint.color = missFlash > 0.0f ? kProgressMissed : kProgress;
    // Drawn over the health bar from the same left edge, so this order decides which of the two is
    // on top.
    canvas.drawRect(left, top, left + progress * w, top + h, paint);
}

// The pose is stored in the player and outlives this activity, so it has to be reset here.
void GatheringSubState::onExit() {
    if (!view.player) return;
    view.player->swingTool = -1;
    view.player->bobOffset = 0.0f;
}

bool GatheringSubState::finishHit(WorldObject& object) {
    SwingOutcome const outcome = resolveSwing(view, core::rng(), progress, object);
    playOutcomeSounds(view, outcome);
    if (outcome.missed) missFlash = 0.6f;
    if (outcome.finished) done = true;
    return !outcome.finished;
}

}  // namespace game
