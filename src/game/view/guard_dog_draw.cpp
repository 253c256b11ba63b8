// The guard dog's figure on a grid of twelfths over its tile, facing left
// unless it last stepped to the right, and its "WUFF!" bubble, which is
// never mirrored.
#include <cmath>
#include <cstdint>
#include <numbers>

#include "game/view/map_label.h"
#include "game/view/tile_twelfths.h"
#include "game/view/world_figures.h"
#include "game/world/guard_dog.h"
#include "gfx/canvas.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {

constexpr std::uint32_t kFur = 0xffb48c5au;
constexpr std::uint32_t kDarkFur = 0xff785832u;
constexpr std::uint32_t kCream = 0xffe1c8a0u;
constexpr std::uint32_t kEye = 0xff140f0au;
constexpr std::uint32_t kCollar = 0xffc82d28u;
constexpr std::uint32_t kTag = 0xffe6be28u;
// Black with alpha 55 of 255, so the ground shows through.
constexpr std::uint32_t kShadow = 0x37000000u;
constexpr std::uint32_t kBubble = 0xffffffffu;
constexpr std::uint32_t kBubbleInk = 0xff281e14u;
constexpr std::uint32_t kBarkText = 0xffdc2828u;

// (sx, sy) is the tile's top left corner and t its size. At t = 48 the box is 45.6 by 21.6 pixels,
// starting 21.6 right of and 26.4 above that corner.
void drawBarkBubble(gfx::Canvas& canvas, gfx::Paint& paint, float sx, float sy, float t) {
    float const left = sx + 0.45f * t;
    float const top = sy - 0.55f * t;
    float const w = 0.95f * t;
    float const h = 0.45f * t;
    paint.style = gfx::Paint::Fill;
    paint.color = kBubble;
    canvas.drawRect(left, top, left + w, top + h, paint);
    paint.style = gfx::Paint::Stroke;
    paint.strokeWidth = 0.04f * t;
    paint.color = kBubbleInk;
    canvas.drawRect(left, top, left + w, top + h, paint);
    paint.style = gfx::Paint::Fill;
    // The tail narrows downward to a point, in thin slices.
    float const tailH = 0.12f * t;
    float const a = left + 0.15f * w;
    float const b = left + 0.30f * w;
    constexpr int kSlices = 6;
    // The left edge stays at a while the right one draws in, from full width to a sixth of it.
    // Each slice ends where the next begins, leaving no gap.
    for (int i = 0; i < kSlices; ++i) {
        float const f = static_cast<float>(i) / kSlices;
        float const y0 = top + h + f * tailH;
        float const y1 = top + h + (f + 1.0f / kSlices) * tailH;
        canvas.drawRect(a, y0, a + (b - a) * (1.0f - f), y1, paint);
    }
    paint.color = kBarkText;
    paint.textSize = 0.32f * t;
    paint.align = gfx::Paint::Center;
    maplabel::draw(canvas, paint, i18n::tr("dog.bark", "WUFF!"), left + 0.5f * w, top + 0.72f * h);
    // The caller's paint is shared, so the centring must not carry over into later text.
    paint.align = gfx::Paint::Left;
}

}  // namespace

void drawGuardDog(GuardDog const& dog, gfx::Canvas& canvas, gfx::Paint& paint, float camX, float camY) {
    float const t = dog.ts();
    float const sx = dog.pixelX - camX;
    float const sy = dog.pixelY - camY;
    TileTwelfths g{canvas, paint, sx, sy, t / 12.0f};
    paint.style = gfx::Paint::Fill;

    canvas.save();
    // Mirrors about the tile's middle: with sx = 100 and t = 48 the pivot is 124, so x = 104 lands
    // on 144. The restore before the bubble keeps its text readable.
    if (dog.facingRight) canvas.scale(-1.0f, 1.0f, sx + 0.5f * t, 0.0f);
    g.box(kShadow, 1.5f, 10.5f, 10.5f, 11.5f);
    // Added to both the top and bottom of the tail, so it swings up and down by 1.2 twelfths
    // without changing length.
    float const wag = 1.2f * std::sin(8.0f * dog.animTime);
    g.box(kDarkFur, 9.0f, 11.5f, 3.5f + wag, 5.0f + wag);
    g.box(kFur, 2.0f, 9.5f, 5.0f, 9.5f);
    g.box(kCream, 3.5f, 8.0f, 7.0f, 9.5f);
    // Outer and middle legs swing in opposite phase while the dog steps.
    float const d = dog.stepProgress < 1.0f ? 0.9f * std::sin(2.0f * std::numbers::pi_v<float> * dog.walkPhase) : 0.0f;
    // A positive swing stretches the foot down from a fixed top; a negative one lifts the whole
    // leg. At 0.9 it spans 9 to 12.4, at -0.9 it spans 8.1 to 10.6.
    auto leg = [&](float a, float b, float swing) {
        g.box(kDarkFur, a, b, 9.0f + std::min(0.0f, swing), 11.5f + swing);
    };
    leg(3.0f, 4.2f, d);
    leg(5.0f, 6.2f, -d);
    leg(6.5f, 7.7f, -d);
    leg(8.0f, 9.2f, d);
    // Later boxes cover earlier ones, so the head comes after body and legs, and the eye and
    // collar after the head they lie on.
    g.box(kFur, 0.8f, 5.5f, 3.0f, 7.5f);
    g.box(kCream, 0.2f, 3.0f, 5.0f, 7.8f);
    g.box(kDarkFur, 1.5f, 3.0f, 2.0f, 5.5f);
    g.box(kDarkFur, 4.0f, 5.5f, 2.0f, 5.5f);
    g.box(kEye, 2.6f, 3.8f, 4.0f, 5.0f);
    g.box(kEye, 0.4f, 1.4f, 5.4f, 6.2f);
    g.box(kCollar, 2.0f, 5.2f, 6.8f, 7.6f);
    g.box(kTag, 3.2f, 4.0f, 7.4f, 8.2f);
    canvas.restore();

    if (dog.barkTimer > 0.0f) drawBarkBubble(canvas, paint, sx, sy, t);
}

}  // namespace game
