/*
 * Draws a running fishing activity over the world from the state's own fields, without changing
 * them. World positions become screen positions by taking off the camera; the tile size places
 * things, while the interface unit sets line widths, the float and the text. The parts share one
 * paint, so each sets its style and colour before drawing, and the line comes first so that the
 * float covers its end.
 */
#include "game/view/fishing_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "game/substates/fishing_sub_state.h"
#include "game/view/game_view.h"
#include "gfx/canvas.h"

namespace game {

namespace {

constexpr std::uint32_t kLine = 0xc8dcdcc8u;
constexpr std::uint32_t kFloatRed = 0xffdc2828u;
constexpr std::uint32_t kFloatBite = 0xfffff028u;
constexpr std::uint32_t kFloatTop = 0xffffffffu;
constexpr std::uint32_t kRippleRgb = 0x78c8f0u;
constexpr std::uint32_t kBarBack = 0xb414141eu;
constexpr std::uint32_t kBarFill = 0xff3ca0dcu;
constexpr std::uint32_t kText = 0xffffffffu;

}  // namespace

void drawFishing(FishingSubState const& fishing, gfx::Canvas& canvas, gfx::Paint& paint) {
    GameView const& view = fishing.view;
    // Both pointers are dereferenced below; without a world or a player nothing is drawn.
    if (!view.world || !view.player) return;
    World const& world = *view.world;
    Player const& player = *view.player;
    float const s = static_cast<float>(world.tileSize);
    float const u = view.uiUnit;

    // From the middle of the player's tile toward the middle of the water
    // tile; the float lands at 70 % of the way.
    float const px = player.pixelX - view.camera.x + 0.5f * s;
    float const py = player.pixelY - view.camera.y + 0.5f * s;
    float const tx = static_cast<float>(fishing.tileX) * s - view.camera.x + 0.5f * s;
    float const ty = static_cast<float>(fishing.tileY) * s - view.camera.y + 0.5f * s;
    float const bx = px + 0.7f * (tx - px);
    // The bob moves the float up to 2.5 units either way; the line and ring use the same point and
    // follow it.
    float const by = py + 0.7f * (ty - py) + 2.5f * u * std::sin(fishing.bobPhase);

    paint.style = gfx::Paint::Stroke;
    paint.strokeWidth = 0.8f * u;
    paint.color = kLine;
    canvas.drawLine(px, py - 0.3f * s, bx, by, paint);

    float const r = 3.5f * u;
    paint.style = gfx::Paint::Fill;
    paint.color = fishing.biteTimer > 0.0f ? kFloatBite : kFloatRed;
    canvas.drawRect(bx - r, by - 0.5f * r, bx + r, by + 1.2f * r, paint);
    paint.color = kFloatTop;
    canvas.drawRect(bx - r, by - 1.4f * r, bx + r, by - 0.5f * r, paint);

    // One ring per bob, widest and faintest as the bob comes round.
    constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
    // f is the part of the current bob gone by. At f = 0.5 the ring reaches 6.4 units to each side
    // at alpha 45; the floor of 10 keeps it faintly visible at the end.
    float const f = std::fmod(fishing.bobPhase, kTurn) / kTurn;
    float const w = 8.0f * u * (f + 0.3f);
    int const alpha = std::clamp(static_cast<int>((1.0f - f) * 90.0f), 10, 90);
    paint.style = gfx::Paint::Stroke;
    paint.strokeWidth = 1.2f * u;
    paint.color = (static_cast<std::uint32_t>(alpha) << 24) | kRippleRgb;
    canvas.drawRect(bx - w, by - 0.35f * w, bx + w, by + 0.35f * w, paint);
    paint.style = gfx::Paint::Fill;

    float const left = px - 1.25f * s;
    float const top = py - 1.2f * s;
    float const width = 2.5f * s;
    float const height = 6.0f * u;
    paint.color = kBarBack;
    canvas.drawRect(left - u, top - u, left + width + u, top + height + u, paint);
    // A cast time of 0 gives an empty bar instead of a division by zero.
    float const done =
        fishing.castTime > 0.0f ? std::clamp(fishing.waited / fishing.castTime, 0.0f, 1.0f) : 0.0f;
    paint.color = kBarFill;
    canvas.drawRect(left, top, left + width * done, top + height, paint);

    paint.color = kText;
    paint.textSize = 5.0f * u;
    // Shows the catch being waited for, not those landed: with none caught of three it reads 1/3.
    canvas.drawText("🎣 " + std::to_string(fishing.caught + 1) + "/" + std::to_string(fishing.totalCatches), left,
                    top - 2.0f * u, paint);
}

}  // namespace game
