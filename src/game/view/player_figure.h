// The player's pixel-art figure: filled rectangles on a grid 10 units wide
// and 16 tall (a hat reaches 2.8 units above it), coloured by the worn gear,
// in front, back and side views with the walk, the tool swing of a gathering
// hit and the heal flash. Nothing is cached; every call draws anew. The pose
// and the heal flash's rise are the caller's, so a screen can show the player
// standing otherwise than in the world.
#pragma once

#include <cstdint>

#include "game/player.h"

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace game {

// How the figure stands in one drawing: its facing and its walk.
struct PlayerPose {
    FaceDir facing = FaceDir::DOWN;
    bool walking = false;
    float walkPhase = 0.0f;  // 0..1
};
// The pose the player stands in in the world.
PlayerPose poseOf(Player const& player);

// The heal flash's "+N" rises a little with every drawing of the figure
// while the flash runs, so the rise follows drawn frames; a new flash (the
// player's flash count moved on, or its timer went up) starts it from 0. The
// view keeps one for all the drawings of the player.
struct HealFlashRise {
    float rise = 0.0f;  // pixels above the figure
    std::uint32_t flash = 0;
    float timer = 0.0f;  // the flash's timer as last drawn
};

// Draws the figure with the top-left corner of its grid at (x, y) pixels, one
// grid unit being unit pixels, in the pose (the player's own without one);
// lifts the heal flash's rise while the flash runs. Leaves the paint's
// alignment at Left.
void drawPlayer(Player const& player, PlayerPose pose, HealFlashRise& heal, gfx::Canvas& canvas, gfx::Paint& paint,
                float x, float y, float unit);
void drawPlayer(Player const& player, HealFlashRise& heal, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y,
                float unit);

// The three views. legSwing and armSwing are the walk offsets in grid units.
void drawPlayerFront(Player const& player, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float unit,
                     float legSwing, float armSwing);
void drawPlayerBack(Player const& player, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float unit,
                    float legSwing, float armSwing);
// Drawn facing left; the right-facing view is this one drawn into a canvas
// mirrored about x + 5 units, so facingLeft changes nothing in the picture.
void drawPlayerSide(Player const& player, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float unit,
                    float legSwing, float armSwing, bool facingLeft);

// Colours that follow the worn gear (ARGB); a slot that is empty or holds
// another kind gives the default.
std::uint32_t dynDress(Player const& player);      // CHEST
std::uint32_t dynLegs(Player const& player);       // LEGS; bare skin without
std::uint32_t dynShoe(Player const& player);       // FEET
std::uint32_t hatColor(Player const& player);      // HEAD; straw without
std::uint32_t neckGemColor(Player const& player);  // NECK; 0 for no necklace
// HAT, BEAR_HAT or WOOL_HAT on the head; other head pieces draw no hat.
bool hasHat(Player const& player);

}  // namespace game
