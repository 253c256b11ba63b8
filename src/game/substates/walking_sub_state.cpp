/*
 * Moves the player along a route at a steady pace, with the camera following. onEnter plans the
 * route once and loads the first step, so it must run before update. Each update moves toward the
 * current step or lands on it, and landing asks computeNextStep for the next one until the walk
 * sets done.
 */
#include "game/substates/walking_sub_state.h"

#include <cmath>

#include "game/view/game_view.h"
#include "game/world/world.h"

namespace game {

namespace {

constexpr float kTilesPerSecond = 6.0f;
// Float steps drift by a few thousandths of a pixel over a tile far out on
// the map; without this slack a tile could cost one extra frame for a
// last hair's breadth, and a walk would run a tenth slower than its pace.
constexpr float kArrivalSlack = 0.01f;

}  // namespace

WalkingSubState::WalkingSubState(GameView& view, int targetX, int targetY)
    : view(view), targetX(targetX), targetY(targetY) {}

void WalkingSubState::onEnter() {
    Player& player = *view.player;
    player.walking = true;
    path = view.world->ground.findPath(player.tileX, player.tileY, targetX, targetY);
    pathIndex = 0;
    // An empty route away from the target means there is no way. Standing on the target already
    // also ends the walk, through computeNextStep.
    if (path.empty() && (player.tileX != targetX || player.tileY != targetY))
        done = true;
    else
        computeNextStep();
}

void WalkingSubState::computeNextStep() {
    Player const& player = *view.player;
    bool const arrived = player.tileX == targetX && player.tileY == targetY;
    if (!arrived && pathIndex < path.size()) {
        stepX = path[pathIndex].first;
        stepY = path[pathIndex].second;
        ++pathIndex;
    } else {
        done = true;
    }
}

void WalkingSubState::update(float dt) {
    if (done || stepX < 0) return;
    Player& player = *view.player;
    float const t = static_cast<float>(view.world->tileSize);
    float const sx = static_cast<float>(stepX) * t;
    float const sy = static_cast<float>(stepY) * t;
    float const dx = sx - player.pixelX;
    float const dy = sy - player.pixelY;
    float const dist = std::sqrt(dx * dx + dy * dy);
    // At 60 frames a second and tile size 32 this is 3.2 pixels, ten frames a tile.
    float const reach = kTilesPerSecond * t * dt;

    // Landing exactly on the step avoids overshooting, and the second test also keeps a distance
    // of zero from the division below.
    if (dist <= reach + kArrivalSlack || dist < 0.5f) {
        // The route dates from onEnter, so each move is checked again; a blocked one leaves the
        // player in place.
        if (!posFree(sx, sy)) {
            done = true;
            return;
        }
        player.pixelX = sx;
        player.pixelY = sy;
        player.tileX = stepX;
        player.tileY = stepY;
        player.walking = true;
        // Without this test a move of zero length would turn the player left.
        if (dx != 0.0f || dy != 0.0f) updateFaceDir(dx, dy);
        updateCamera();
        computeNextStep();
        return;
    }

    // With dx 12, dy 16 and reach 3.2 the distance is 20, so the player moves 1.92 across and 2.56
    // down.
    float const nx = player.pixelX + reach * dx / dist;
    float const ny = player.pixelY + reach * dy / dist;
    if (!posFree(nx, ny)) {
        done = true;
        return;
    }
    player.pixelX = nx;
    player.pixelY = ny;
    // The cut drops the fraction: at tile size 32, walking left from 96 to 92.8 already gives tile
    // 2.
    player.tileX = static_cast<int>(nx / t);
    player.tileY = static_cast<int>(ny / t);
    player.walking = true;
    updateFaceDir(dx, dy);
    updateCamera();
}

void WalkingSubState::draw(gfx::Canvas&, gfx::Paint&) {}

void WalkingSubState::onExit() { view.player->walking = false; }

bool WalkingSubState::posFree(float x, float y) const {
    return playerBoxFree(view.world->ground, view.world->tileSize, x, y, false);
}

void WalkingSubState::updateFaceDir(float dx, float dy) {
    Player& player = *view.player;
    // Equal distances face sideways.
    if (std::fabs(dx) >= std::fabs(dy))
        player.faceDir = dx > 0.0f ? FaceDir::RIGHT : FaceDir::LEFT;
    else
        player.faceDir = dy > 0.0f ? FaceDir::DOWN : FaceDir::UP;
}

void WalkingSubState::updateCamera() {
    Player const& player = *view.player;
    view.camera.centerOn(*view.world, player.pixelX, player.pixelY, view.viewWidth, view.viewHeight);
}

}  // namespace game
