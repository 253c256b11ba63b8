// The small animals of the open map drawn from rectangles: the rabbit on
// twelfths of the tile, lifted along its hop; the chicken on units of 0.09
// tile in its colour row, walking, flapping and pecking, facing either way,
// and the golden rooster's twinkle.
#include "game/view/critters_draw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/view/map_label.h"
#include "game/view/object_frame.h"
#include "game/view/world_figures.h"
#include "game/world/critters.h"
#include "gfx/canvas.h"
#include "gfx/color.h"
#include "gfx/paint.h"

namespace game {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

constexpr std::uint32_t kFur = 0xfff5f5f0u;
constexpr std::uint32_t kInnerEar = 0xffffaab9u;
constexpr std::uint32_t kRabbitEye = 0xff190f23u;
constexpr std::uint32_t kRabbitGlint = 0xffd7d7ffu;
constexpr std::uint32_t kNose = 0xffeb8796u;
constexpr std::uint32_t kTail = 0xffffffffu;
constexpr std::uint32_t kRabbitFeet = 0xffe8e8e4u;
constexpr std::uint32_t kShadow = 0x41000000u;
constexpr float kHopLift = 0.32f;  // tiles at the top of a hop

// Body, head, dark, belly, back.
constexpr ChickenColours kSchlaege[] = {
    {0xffebe6d7u, 0xfff5f0e4u, 0xffd7d2c3u, 0xfff8f5ebu, 0xffdad5c6u},  // WHITE
    {0xffc34132u, 0xffd75541u, 0xffa53226u, 0xffdc5f4bu, 0xffaf3728u},  // RED
    {0xff2d2a28u, 0xff3c3734u, 0xff1e1c1au, 0xff3e3a36u, 0xff23201eu},  // BLACK
    {0xffdcb400u, 0xfff5d214u, 0xffb99100u, 0xfff8d223u, 0xffc8a000u},  // GOLDEN
};
constexpr std::uint32_t kLegs = 0xffdca01eu;
constexpr std::uint32_t kComb = 0xffdc322du;
constexpr std::uint32_t kGoldenComb = 0xffffd700u;
constexpr std::uint32_t kWattle = 0xffc82d28u;
constexpr std::uint32_t kBeak = 0xffebb42du;
constexpr std::uint32_t kChickenEye = 0xff0f0f0fu;
constexpr std::uint32_t kWhite = 0xffffffffu;
constexpr std::uint32_t kTwinkle = 0xfff078u;  // alpha computed

constexpr float kChickenUnit = 0.09f;  // of the tile
constexpr float kPeckShown = 0.3f;     // the head is down for the first half of a peck

}  // namespace

ChickenColours const& chickenColours(int colour) {
    return kSchlaege[colour >= 0 && colour < 4 ? colour : 0];
}

void drawRabbitFigure(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float tileSize) {
    ObjectFrame const f(canvas, paint, x, y, tileSize / 12.0f);
    f.rect(2.5f, 9.5f, 10.6f, 11.5f, kShadow);
    f.rect(2.5f, 9.5f, 5.0f, 10.5f, kFur);  // body
    f.rect(1.5f, 3.0f, 6.0f, 10.0f, kFur);  // haunches
    f.rect(9.0f, 10.5f, 6.0f, 10.0f, kFur);
    f.rect(3.5f, 8.5f, 2.5f, 6.5f, kFur);  // head
    f.rect(4.0f, 5.5f, 0.3f, 3.5f, kFur);  // ears
    f.rect(6.5f, 8.0f, 0.3f, 3.5f, kFur);
    f.rect(4.3f, 5.2f, 0.6f, 3.0f, kInnerEar);
    f.rect(6.8f, 7.7f, 0.6f, 3.0f, kInnerEar);
    f.rect(4.2f, 5.0f, 3.5f, 4.2f, kRabbitEye);
    f.rect(7.0f, 7.8f, 3.5f, 4.2f, kRabbitEye);
    f.rect(4.2f, 4.6f, 3.5f, 3.9f, kRabbitGlint);
    f.rect(7.0f, 7.4f, 3.5f, 3.9f, kRabbitGlint);
    f.rect(5.7f, 6.3f, 5.0f, 5.5f, kNose);
    f.rect(8.5f, 10.2f, 7.0f, 8.8f, kTail);
    f.rect(2.5f, 4.5f, 9.5f, 11.2f, kRabbitFeet);
    f.rect(7.5f, 9.5f, 9.5f, 11.2f, kRabbitFeet);
}

void drawRabbit(Rabbit const& rabbit, gfx::Canvas& canvas, gfx::Paint& paint, float camX, float camY) {
    float const t = rabbit.ts();
    float lift = 0.0f;
    if (rabbit.hopping) {
        float const k = std::clamp(rabbit.hopTime / Rabbit::kHopSeconds, 0.0f, 1.0f);
        lift = kHopLift * t * std::sin(kPi * k);
    }
    drawRabbitFigure(canvas, paint, rabbit.pixelX - camX, rabbit.pixelY - camY - lift, t);
}

void drawChicken(Chicken const& chicken, gfx::Canvas& canvas, gfx::Paint& paint, float camX, float camY) {
    float const t = chicken.ts();
    float const x = chicken.pixelX - camX;
    float const y = chicken.pixelY - camY;
    float const clock = chicken.animTime;
    ChickenColours const& c = chickenColours(static_cast<int>(chicken.color));

    bool const walking = chicken.walking;
    float const stride = std::sin(12.0f * clock);
    float const bob = walking ? -0.8f * std::fabs(stride) : 0.0f;  // units, up is negative
    float const swing = walking ? 1.2f * stride : 0.0f;
    float const flap = walking ? 0.3f * std::sin(8.0f * clock) : 0.0f;
    bool const pecking = !walking && chicken.peckTimer > kPeckShown;
    // The head: up with the stride, or down and forward in a peck.
    float const headX = pecking ? 1.5f : 0.0f;
    float const headY = bob + (pecking ? 2.5f : walking ? -1.2f * std::fabs(stride) : 0.0f);
    float const beakTip = pecking ? 12.0f : 11.0f;

    canvas.save();
    // The figure faces right; facing left mirrors it about the tile's centre.
    if (!chicken.facingRight) canvas.scale(-1.0f, 1.0f, x + 0.5f * t, 0.0f);
    ObjectFrame const f(canvas, paint, x, y, kChickenUnit * t);
    // Legs swing in opposite directions, each foot with its leg.
    f.rect(4.0f + swing, 5.0f + swing, 7.5f, 9.5f, kLegs);
    f.rect(5.5f - swing, 6.5f - swing, 7.5f, 9.5f, kLegs);
    f.rect(3.2f + swing, 5.5f + swing, 9.0f, 10.0f, kLegs);
    f.rect(5.0f - swing, 7.2f - swing, 9.0f, 10.0f, kLegs);

    f.rect(0.5f, 2.5f, 3.0f + bob, 5.5f + bob, c.dark);  // tail
    f.rect(1.0f, 2.5f, 3.5f + bob, 5.0f + bob, c.body);  // rump
    for (int i = -3; i <= 3; ++i) {
        float const fi = static_cast<float>(i);
        float const cy = 5.5f + 0.933f * fi + bob;
        float const half = 3.8f * (1.0f - fi * fi / 12.0f);
        f.around(5.0f, cy, half, 0.5f, c.body);
        if (i >= 0) f.around(5.0f, cy, half * 0.85f, 0.4f, c.belly);
        if (i < 0) f.around(5.0f, cy, half * 0.7f, 0.3f, c.back);
    }
    f.rect(2.5f, 7.0f, 4.5f + bob - flap, 6.8f + bob - flap, c.dark);  // wing
    f.rect(7.0f, 8.5f, 3.0f + bob, 4.5f + bob, c.head);                // neck
    for (int j = -2; j <= 2; ++j) {
        float const fj = static_cast<float>(j);
        f.around(8.8f + headX, 2.2f + 0.75f * fj + headY, 1.6f * (1.0f - fj * fj / 6.0f), 0.3f, c.head);
    }
    std::uint32_t const comb = chicken.color == ChickenColor::GOLDEN ? kGoldenComb : kComb;
    f.rect(7.5f + headX, 9.0f + headX, 0.2f + headY, 1.5f + headY, comb);
    f.rect(8.0f + headX, 9.5f + headX, -0.3f + headY, 0.8f + headY, comb);
    f.rect(8.5f, 9.5f, 4.0f + bob, 5.0f + bob, kWattle);
    f.rect(9.5f + headX, beakTip + headX, 2.5f + headY, 3.8f + headY, kBeak);
    f.rect(8.2f + headX, 9.0f + headX, 1.8f + headY, 2.6f + headY, kChickenEye);
    f.rect(8.5f + headX, 8.8f + headX, 1.9f + headY, 2.2f + headY, kWhite);
    canvas.restore();

    if (chicken.color == ChickenColor::GOLDEN) {
        paint.style = gfx::Paint::Fill;
        paint.textSize = 0.35f * t;
        paint.align = gfx::Paint::Center;
        paint.color = gfx::withAlpha(kTwinkle, gfx::channel((0.7f + 0.3f * std::sin(4.0f * clock)) * 220.0f));
        maplabel::draw(canvas, paint, "✦", x + 0.5f * t, y - 0.1f * t);
        paint.align = gfx::Paint::Left;
    }
}

}  // namespace game
