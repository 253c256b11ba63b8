// The wild sheep, the roaming cow and sheep and the horses, drawn from
// rectangles on twelfths of the tile. Every figure faces left and is
// mirrored about the tile's centre line when it faces right; the wild sheep
// and the rare spotted horse carry a twinkling star above them.
#include <cmath>
#include <cstdint>

#include "game/view/map_label.h"
#include "game/view/object_frame.h"
#include "game/view/world_figures.h"
#include "game/world/roaming_animals.h"
#include "gfx/canvas.h"
#include "gfx/color.h"
#include "gfx/paint.h"

namespace game {

namespace {

constexpr std::uint32_t kShadow = 0x37000000u;

constexpr std::uint32_t kWool = 0xfff8f6f0u;
constexpr std::uint32_t kSheepBelly = 0xffe1ded6u;
constexpr std::uint32_t kSheepDark = 0xff3a3432u;  // head and legs
constexpr std::uint32_t kSheepEye = 0xfff5f0e6u;
constexpr std::uint32_t kSheepEars = 0xff262220u;

constexpr std::uint32_t kCowBody = 0xfff8f6f2u;
constexpr std::uint32_t kCowPatch = 0xff2d2a28u;
constexpr std::uint32_t kCowLegs = 0xff3a3430u;
constexpr std::uint32_t kMuzzle = 0xfff0beb4u;
constexpr std::uint32_t kHorns = 0xffd2c3a0u;
constexpr std::uint32_t kEye = 0xff140f0cu;  // the cow's and the horse's eye, the horse's nostril

constexpr std::uint32_t kHorsePatch = 0xff46423eu;

constexpr std::uint32_t kStar = 0xffe678u;  // alpha computed
constexpr float kStarSize = 0.35f;          // of the tile

// The figure's frame at its screen corner; facing right mirrors what is
// drawn until the canvas is restored.
ObjectFrame figureFrame(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float t, bool facingRight) {
    canvas.save();
    if (facingRight) canvas.scale(-1.0f, 1.0f, x + 0.5f * t, 0.0f);
    return ObjectFrame(canvas, paint, x, y, t / 12.0f);
}

void sheepBody(ObjectFrame const& f, bool wild) {
    f.rect(2.0f, 10.0f, 10.3f, 11.2f, kShadow);
    f.rect(2.5f, 9.5f, 4.5f, 9.8f, kWool);
    f.rect(3.2f, 8.8f, 3.6f, 5.5f, kWool);
    if (wild) {
        f.rect(2.0f, 4.2f, 5.8f, 8.5f, kWool);
        f.rect(8.0f, 10.0f, 5.8f, 8.5f, kWool);
    }
    f.rect(4.0f, 8.0f, 6.5f, 9.0f, kSheepBelly);
    f.rect(1.2f, 4.0f, 5.5f, 8.2f, kSheepDark);
    if (wild) {
        f.rect(0.8f, 2.0f, 4.8f, 6.4f, kSheepEars);
        f.rect(3.4f, 4.4f, 4.8f, 6.4f, kSheepEars);
    }
    f.rect(3.2f, 4.4f, 9.5f, 11.3f, kSheepDark);
    f.rect(5.2f, 6.4f, 9.5f, 11.3f, kSheepDark);
    f.rect(7.4f, 8.6f, 9.5f, 11.3f, kSheepDark);
    f.rect(1.8f, 2.6f, 6.2f, 7.0f, kSheepEye);
}

// Centred above the tile, unmirrored, with its baseline `lift` tiles above
// the figure.
void twinkle(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float t, float lift, float animTime) {
    paint.style = gfx::Paint::Fill;
    paint.textSize = kStarSize * t;
    paint.align = gfx::Paint::Center;
    paint.color = gfx::withAlpha(kStar, gfx::channel((0.7f + 0.3f * std::sin(3.0f * animTime)) * 230.0f));
    maplabel::draw(canvas, paint, "★", x + 0.5f * t, y - lift * t);
    paint.align = gfx::Paint::Left;
}

}  // namespace

void drawRoamingSheep(RoamingSheep const& sheep, gfx::Canvas& canvas, gfx::Paint& paint, float camX, float camY) {
    ObjectFrame const f =
        figureFrame(canvas, paint, sheep.pixelX - camX, sheep.pixelY - camY, sheep.ts(), sheep.facingRight);
    sheepBody(f, false);
    canvas.restore();
}

void drawWildSheep(WildSheep const& sheep, gfx::Canvas& canvas, gfx::Paint& paint, float camX, float camY) {
    if (sheep.caught || sheep.gone) return;
    float const x = sheep.pixelX - camX;
    float const y = sheep.pixelY - camY;
    float const t = sheep.ts();
    ObjectFrame const f = figureFrame(canvas, paint, x, y, t, sheep.facingRight);
    sheepBody(f, true);
    canvas.restore();
    twinkle(canvas, paint, x, y, t, 0.1f, sheep.animTime);
}

void drawRoamingCow(RoamingCow const& cow, gfx::Canvas& canvas, gfx::Paint& paint, float camX, float camY) {
    ObjectFrame const f = figureFrame(canvas, paint, cow.pixelX - camX, cow.pixelY - camY, cow.ts(), cow.facingRight);
    f.rect(1.5f, 11.0f, 10.5f, 11.4f, kShadow);
    f.rect(2.0f, 10.5f, 4.5f, 10.0f, kCowBody);
    f.rect(3.0f, 5.4f, 5.2f, 7.4f, kCowPatch);
    f.rect(6.8f, 9.4f, 6.8f, 9.2f, kCowPatch);
    f.rect(2.4f, 4.0f, 8.2f, 9.6f, kCowPatch);
    f.rect(2.6f, 4.0f, 9.8f, 11.4f, kCowLegs);
    f.rect(5.0f, 6.4f, 9.8f, 11.4f, kCowLegs);
    f.rect(7.2f, 8.6f, 9.8f, 11.4f, kCowLegs);
    f.rect(9.0f, 10.4f, 9.8f, 11.4f, kCowLegs);
    f.rect(0.5f, 4.2f, 3.5f, 7.2f, kCowBody);
    f.rect(0.2f, 2.2f, 5.4f, 7.0f, kMuzzle);
    f.rect(2.4f, 3.4f, 4.4f, 5.4f, kEye);
    f.rect(1.0f, 1.8f, 2.6f, 3.6f, kHorns);
    f.rect(3.2f, 4.0f, 2.6f, 3.6f, kHorns);
    canvas.restore();
}

void drawHorse(Horse const& horse, gfx::Canvas& canvas, gfx::Paint& paint, float camX, float camY) {
    float const x = horse.pixelX - camX;
    float const y = horse.pixelY - camY;
    float const t = horse.ts();
    HorseColorInfo const& c = horseColorInfo(horse.color);
    bool const spotted = horse.color == HorseColor::SPOTTED;
    // The legs never rest: a quick trot while alarmed, a slow sway otherwise.
    float const legs = 0.9f * std::sin((horse.alarmed ? 12.0f : 5.0f) * horse.animTime);

    ObjectFrame const f = figureFrame(canvas, paint, x, y, t, horse.facingRight);
    f.rect(1.0f, 11.0f, 10.6f, 11.4f, kShadow);
    f.rect(2.5f, 10.0f, 4.0f, 8.8f, c.body);
    if (spotted) {
        f.rect(4.0f, 5.8f, 4.8f, 6.4f, kHorsePatch);
        f.rect(7.0f, 9.0f, 6.2f, 8.0f, kHorsePatch);
    }
    f.rect(3.0f, 4.4f, 8.4f + legs, 11.4f + legs, c.accent);
    f.rect(5.0f, 6.4f, 8.4f - legs, 11.4f - legs, c.accent);
    f.rect(7.2f, 8.6f, 8.4f + legs, 11.4f + legs, c.accent);
    f.rect(8.8f, 10.2f, 8.4f - legs, 11.4f - legs, c.accent);
    f.rect(1.5f, 4.2f, 1.8f, 5.2f, c.body);  // neck
    f.rect(0.3f, 3.4f, 1.5f, 4.2f, c.body);  // head
    f.rect(2.8f, 4.6f, 1.2f, 5.0f, c.mane);
    f.rect(9.6f, 11.4f, 3.6f, 8.4f, c.mane);  // tail
    f.rect(1.4f, 2.4f, 2.4f, 3.3f, kEye);
    f.rect(0.1f, 1.0f, 3.2f, 4.0f, kEye);  // nostril
    canvas.restore();
    if (spotted) twinkle(canvas, paint, x, y, t, 0.3f, horse.animTime);
}

}  // namespace game
