// The map's decoration drawn: the small birds, the leaping fish with their
// splashes, and the lake shark's fin, wake, jump and snout.
#include "game/view/deco_animals_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "game/view/object_frame.h"
#include "game/view/world_draw.h"
#include "game/view/world_figures.h"
#include "game/world/deco_animals.h"
#include "game/world/world.h"
#include "gfx/canvas.h"
#include "gfx/color.h"
#include "gfx/paint.h"

namespace game {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// One row of bird colours. The eye, beak, legs and wing gloss are the same for each variant and
// stand apart as constants.
struct Plumage {
    std::uint32_t body;
    std::uint32_t dark;   // wing and tail tip
    std::uint32_t light;  // belly
};

// Indexed by the bird's variant, which drawDecoBird clamps to 0..3. A further row needs that upper
// bound raised as well, or its birds draw in row 3.
constexpr Plumage kPlumage[] = {
    {0xff6e5037u, 0xff46321eu, 0xffc3af91u},
    {0xff5a3c26u, 0xff372312u, 0xffcd5f2du},
    {0xff232128u, 0xff141318u, 0xff37343eu},
    {0xff375fb9u, 0xff23418cu, 0xfffa9646u},
};

constexpr std::uint32_t kBirdEye = 0xff0f0819u;
constexpr std::uint32_t kBirdBeak = 0xffd2a02du;
constexpr std::uint32_t kBirdLegs = 0xffc39126u;
constexpr std::uint32_t kWhite = 0xffffffffu;
constexpr std::uint32_t kWingGloss = 0x50ffffffu;

constexpr std::uint32_t kFishBody = 0xff6e9bbeu;
constexpr std::uint32_t kFishBelly = 0xffa0c8e1u;
constexpr std::uint32_t kFishFins = 0xff5a82a5u;
constexpr std::uint32_t kFishEye = 0xff141419u;
constexpr std::uint32_t kFishDrop = 0x8cc8ebffu;
constexpr std::uint32_t kRipple = 0xb4dcffu;        // alpha computed
constexpr std::uint32_t kFishSplashDrop = 0x8cc8ffu;  // alpha computed

constexpr std::uint32_t kSharkDark = 0xff3c4450u;
constexpr std::uint32_t kSharkShade = 0xff505a6cu;
constexpr std::uint32_t kSharkFlank = 0xff646e82u;
constexpr std::uint32_t kSharkFlankLight = 0xff6c768au;
constexpr std::uint32_t kSharkBelly = 0xffd2d7e1u;
constexpr std::uint32_t kSharkEye = 0xfff0f0f0u;
constexpr std::uint32_t kSharkPupil = 0xff05050cu;
constexpr std::uint32_t kSharkJaw = 0xff8c2328u;
constexpr std::uint32_t kSharkThroat = 0xff5a1216u;
constexpr std::uint32_t kSharkTeeth = 0xfff5f5f0u;
constexpr std::uint32_t kSharkJawLine = 0xff282a30u;
constexpr std::uint32_t kSharkGill = 0xff3c4452u;
constexpr std::uint32_t kSharkGillLight = 0xff464e5cu;
constexpr std::uint32_t kWake = 0xc8e6ffu;  // alpha by state
constexpr std::uint32_t kWakeGlint = 0x32dcf0ffu;
constexpr std::uint32_t kSharkSplashDrop = 0xa0d2ffu;  // alpha computed
constexpr std::uint32_t kSnoutWater = 0x37b4dcffu;
constexpr std::uint32_t kSnoutDrop = 0x37c8e6ffu;

constexpr float kOutsideViewTiles = 4.0f;

// Takes a colour without its alpha byte and adds one; `alpha` is on the scale 0 to 255, not 0 to
// 1.
std::uint32_t faded(std::uint32_t rgb, float alpha) { return gfx::withAlpha(rgb, gfx::channel(alpha)); }

// Mirrors the canvas about the vertical line through x when `mirror` holds.
void mirrorAbout(gfx::Canvas& canvas, bool mirror, float x) {
    // A point at x + d lands at x - d. The change stays on the canvas until its restore, so each
    // caller saves first.
    if (mirror) canvas.scale(-1.0f, 1.0f, x, 0.0f);
}

// The splash's age c runs from 0 to 1 while splashTime goes from 0 to 0.5. The scale comes from
// the fish, 24 units to its size, so a bigger fish makes a wider splash.
void drawFishSplash(JumpingFish const& fish, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y) {
    float const c = std::clamp(2.0f * fish.splashTime, 0.0f, 1.0f);
    float const h = fish.size / 24.0f;
    int const a = std::clamp(static_cast<int>((1.0f - c) * 200.0f), 0, 255);
    ObjectFrame const f(canvas, paint, x, y, h);
    for (int k = 0; k < 3; ++k) {
        // Ring k starts once c passes 0.12 * k, so the rings follow one another outward. With c =
        // 0.3 they have run 0.3, 0.18 and 0.06 and are given widths of 5.4, 4.4 and 3.5 units.
        // Each fades with the whole splash through a and with its own run through l.
        float const l = c - 0.12f * static_cast<float>(k);
        if (l <= 0.0f) continue;
        f.around(0.0f, 0.0f, 8.0f * l + 3.0f, 0.6f, faded(kRipple, static_cast<float>(a) * (1.0f - l) * 0.7f));
    }
    // The drops belong to the first 0.4 of the splash; past that the alpha below would turn
    // negative.
    if (c >= 0.4f) return;
    std::uint32_t const drop = faded(kFishSplashDrop, (1.0f - c / 0.4f) * 220.0f);
    constexpr float kAcross[] = {-2.0f, 1.5f, -0.5f};
    constexpr float kRise[] = {8.0f, 10.0f, 6.0f};
    // Screen y grows downward, so a drop climbs by subtracting. At c = 0.2 the three stand 2.6,
    // 3.0 and 2.2 units up, at alpha 110 of 220.
    for (int i = 0; i < 3; ++i) f.around(kAcross[i], -1.0f - kRise[i] * c, 0.4f, 0.4f, drop);
}

}  // namespace

// The parts are laid out facing left on twelfths of the tile. The bird's animTime drives both
// motions, but just one shows at a time: the head bobs on a sitting bird, the wing beats on a
// flying one.
void drawDecoBird(DecoBird const& bird, gfx::Canvas& canvas, gfx::Paint& paint, float camX, float camY) {
    float const u = bird.ts() / 12.0f;
    float const x = bird.pixelX - camX;
    float const y = bird.pixelY - camY;
    float const t = bird.animTime;
    Plumage const& c = kPlumage[std::clamp(static_cast<int>(bird.variant), 0, 3)];
    float const bob = bird.flying ? 0.0f : 0.25f * std::sin(2.8f * t);
    // The absolute value keeps the wing from dropping below its resting place: it rises by 0 to
    // 1.8 units, twice in each turn of the sine.
    float const lift = bird.flying ? 1.8f * std::fabs(std::sin(9.0f * t)) : 0.0f;

    canvas.save();
    // The axis runs near the middle of the figure, so a bird that turns round stays in place: the
    // beak tip at -0.8 goes to 9.8 and the tail tip at 9.5 to -0.5.
    mirrorAbout(canvas, bird.facingRight, x + 4.5f * u);
    ObjectFrame const f(canvas, paint, x, y, u);
    f.rect(6.0f, 9.2f, 3.2f, 4.8f, c.body);  // tail
    f.rect(7.5f, 9.5f, 3.5f, 4.5f, c.dark);
    f.rect(1.5f, 7.5f, 2.2f, 5.8f, c.body);
    f.rect(2.0f, 7.5f, 2.2f - lift, 3.8f - lift, c.dark);  // wing
    // The gloss shares the wing's lift and top edge, so the two must change together.
    f.rect(2.0f, 7.5f, 2.2f - lift, 2.7f - lift, kWingGloss);
    f.rect(1.5f, 5.5f, 3.8f, 5.8f, c.light);
    f.rect(0.5f, 4.2f, 0.3f + bob, 3.5f + bob, c.body);  // head
    f.rect(1.0f, 2.1f, 0.9f + bob, 1.9f + bob, kBirdEye);
    f.rect(1.0f, 1.5f, 0.9f + bob, 1.35f + bob, kWhite);
    f.rect(-0.8f, 0.8f, 1.4f + bob, 2.3f + bob, kBirdBeak);
    // The legs leave out the bob, so a sitting bird nods its head while its feet stay still.
    if (!bird.flying) {
        f.rect(2.2f, 3.0f, 5.8f, 6.8f, kBirdLegs);
        f.rect(4.0f, 4.8f, 5.8f, 6.8f, kBirdLegs);
        f.rect(1.5f, 3.5f, 6.6f, 7.0f, kBirdLegs);
        f.rect(3.5f, 5.5f, 6.6f, 7.0f, kBirdLegs);
    }
    canvas.restore();
}

void drawJumpingFish(JumpingFish const& fish, gfx::Canvas& canvas, gfx::Paint& paint, float camX, float camY) {
    // A negative splashTime means the fish is still in the air; from 0 on the splash takes its
    // place. Returning here, before the save below, keeps save and restore in pairs.
    if (fish.splashTime >= 0.0f) {
        drawFishSplash(fish, canvas, paint, fish.centreX - camX, fish.centreY - camY);
        return;
    }
    float const p = fish.progress;
    float const side = fish.leapsRight ? 1.0f : -1.0f;
    // The leap is an arc 1.2 sizes wide and 1.1 sizes high about the fish's centre point. Leaping
    // right, it starts 0.6 sizes left of that point at p = 0, is straight above it at 0.5 and
    // comes down 0.6 sizes right of it at 1.
    float const cx = fish.centreX + (p - 0.5f) * fish.size * 1.2f * side - camX;
    float const cy = fish.centreY - std::sin(kPi * p) * fish.size * 1.1f - camY;
    float const u = fish.size / 12.0f;

    canvas.save();
    // These calls reach the figure in reverse: it is mirrored about its own origin, then turned,
    // then moved to its place on the arc. The turn runs from -45 to 45 degrees for a leap to the
    // right and the other way for one to the left.
    canvas.translate(cx, cy);
    canvas.rotate((p - 0.5f) * 90.0f * side);
    // The figure faces left; a fish leaping right is mirrored so that every fish leaps head first.
    mirrorAbout(canvas, fish.leapsRight, 0.0f);
    ObjectFrame const f(canvas, paint, 0.0f, 0.0f, u);
    f.rect(-2.5f, 2.0f, -1.2f, 1.2f, kFishBody);
    f.rect(-2.0f, 1.2f, -0.8f, 0.2f, kFishBelly);
    f.rect(1.8f, 3.0f, -1.6f, 1.6f, kFishFins);  // tail
    f.rect(-0.5f, 1.0f, -1.7f, -0.9f, kFishFins);
    f.rect(-2.0f, -1.2f, -0.6f, 0.2f, kFishEye);
    canvas.restore();

    // Drops hang below the fish just after it leaves the water and just before it returns. They
    // are drawn after the restore, so they keep level whatever the fish's turn.
    if (p >= 0.2f && p <= 0.8f) return;
    ObjectFrame const drops(canvas, paint, cx, cy, u);
    drops.rect(-1.0f, -0.4f, 2.0f, 2.8f, kFishDrop);
    drops.rect(0.6f, 1.2f, 2.4f, 3.0f, kFishDrop);
}

void drawSharkFin(DecoShark const& shark, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y) {
    float const u = shark.ts() / 12.0f;
    canvas.save();
    // Below the base's lower edge lies water: a sinking fin is cut off
    // there, and is gone once sunk by 0.6 tile.
    canvas.clipRect(x - 4.0f * u, y - 8.0f * u, x + 4.0f * u, y + 0.3f * u);
    mirrorAbout(canvas, shark.headingLeft, x);
    // finDepth is in pixels and moves the figure but not the clip. The tip stands 6.2 units up and
    // the clip ends 0.3 below y, so a depth of 6.5 units, about 0.54 tile, already hides the whole
    // fin.
    ObjectFrame const f(canvas, paint, x, y + shark.finDepth, u);
    f.rect(-1.5f, 2.5f, -0.5f, 0.3f, 0xff505862u);
    f.rect(-1.0f, 2.0f, -2.0f, 0.0f, 0xff464e58u);
    f.rect(-0.5f, 1.5f, -3.5f, -1.5f, 0xff3e4650u);
    f.rect(0.0f, 1.0f, -5.0f, -3.0f, 0xff373e48u);
    f.rect(0.1f, 0.7f, -6.2f, -4.8f, 0xff303741u);
    f.rect(1.5f, 2.5f, -1.5f, -0.3f, 0xff4b555fu);
    f.rect(-0.5f, 0.0f, -3.5f, -1.0f, 0x28b4bec8u);
    canvas.restore();
}

void drawSharkWake(DecoShark const& shark, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y) {
    float const u = shark.ts() / 12.0f;
    // Heading left, the wake lies to the right, its first bar from 2 to 5 units behind the
    // reference point.
    float const s = shark.headingLeft ? 1.0f : -1.0f;  // behind the fin
    // Added to one bar and taken from the other, so the two slide against each other.
    float const sway = 0.3f * std::sin(3.0f * shark.animTime);
    std::uint32_t const bar = gfx::withAlpha(kWake, shark.state == DecoShark::kCruise ? 0x50 : 0x28);
    // The fin's depth is left out: the wake stays at the water's surface while the fin sinks
    // through it.
    ObjectFrame const f(canvas, paint, x, y, u);
    f.rect(2.0f * s + sway, 5.0f * s + sway, -0.3f, 0.3f, bar);
    f.rect(2.0f * s - sway, 6.0f * s - sway, 0.5f, 1.1f, bar);
    f.rect(3.0f * s, 3.5f * s, -1.0f, -0.5f, kWakeGlint);
    f.rect(4.5f * s, 5.0f * s, 1.2f, 1.7f, kWakeGlint);
}

void drawFullShark(DecoShark const& shark, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float degrees) {
    // With eight units to the tile, the 17.5 units from snout to tail make the shark about 2.2
    // tiles long.
    float const e = shark.ts() / 8.0f;
    canvas.save();
    canvas.translate(x, y);
    canvas.rotate(degrees);
    mirrorAbout(canvas, !shark.headingLeft, 0.0f);
    // Facing left: the snout 9.5 units ahead of the reference point, the
    // tail 8 behind it.
    ObjectFrame const f(canvas, paint, 0.0f, 0.0f, e);
    // The order matters from here on, as later parts cover earlier ones: the back and belly go
    // over the flank, the teeth over the open jaw, and the pupil and its glint over the eye.
    f.rect(6.2f, 8.0f, -4.8f, -3.2f, kSharkDark);  // upper tail lobe
    f.rect(5.4f, 7.4f, -3.4f, -1.2f, kSharkDark);
    f.rect(5.4f, 7.2f, 0.6f, 2.2f, kSharkShade);  // lower tail lobe
    f.rect(6.2f, 7.8f, 2.0f, 3.4f, kSharkShade);
    f.rect(3.5f, 6.2f, -1.2f, 1.0f, kSharkFlank);  // tail stalk
    f.rect(-2.2f, 1.6f, -3.8f, -2.2f, kSharkDark);  // dorsal fin
    f.rect(-1.4f, 0.8f, -5.2f, -3.6f, kSharkDark);
    f.rect(-0.8f, 0.2f, -6.5f, -5.0f, kSharkDark);
    f.rect(-7.5f, 4.0f, -2.4f, 2.2f, kSharkFlank);  // body
    f.rect(-9.5f, -7.5f, -1.6f, 0.2f, kSharkFlank);  // snout
    f.rect(-7.0f, 3.6f, -2.8f, -1.6f, kSharkDark);  // back
    f.rect(-9.3f, -7.0f, -1.9f, -1.2f, kSharkShade);
    f.rect(-6.5f, 3.0f, -1.6f, -0.2f, kSharkFlankLight);
    f.rect(-6.5f, 3.0f, 0.8f, 2.4f, kSharkBelly);
    f.rect(3.0f, 4.5f, 0.6f, 1.6f, kSharkBelly);
    f.rect(-3.2f, -0.6f, 2.2f, 3.8f, kSharkShade);  // pectoral fin
    f.rect(-9.2f, -5.6f, 0.2f, 1.8f, kSharkJaw);
    f.rect(-7.2f, -5.6f, 0.5f, 1.5f, kSharkThroat);
    for (float a : {-9.0f, -8.2f, -7.4f}) f.rect(a, a + 0.4f, 0.2f, 0.7f, kSharkTeeth);
    // The lower teeth fill the gaps of the upper row: the upper ones cover -9.0 to -8.6 and -8.2
    // to -7.8, the first lower one -8.6 to -8.2.
    for (float a : {-8.6f, -7.8f}) f.rect(a, a + 0.4f, 1.3f, 1.8f, kSharkTeeth);
    f.rect(-9.5f, -5.4f, -0.05f, 0.2f, kSharkJawLine);
    f.rect(-9.2f, -5.6f, 1.8f, 2.1f, kSharkJawLine);
    f.rect(-7.2f, -5.9f, -1.3f, -0.3f, kSharkEye);
    f.rect(-7.0f, -6.3f, -1.1f, -0.4f, kSharkPupil);
    f.rect(-6.9f, -6.6f, -1.1f, -0.8f, kWhite);
    f.rect(-4.8f, -4.5f, -1.0f, 1.0f, kSharkGill);
    f.rect(-4.1f, -3.8f, -1.0f, 1.0f, kSharkGillLight);
    f.rect(-3.4f, -3.1f, -0.9f, 0.9f, kSharkGill);
    canvas.restore();
}

void drawSharkSplash(DecoShark const& shark, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y,
                     float progress) {
    float const s = shark.ts();
    float const g = s / 10.0f;
    float const p = progress;
    int const a = std::clamp(static_cast<int>((1.0f - p) * 180.0f), 0, 255);
    ObjectFrame const f(canvas, paint, x, y, g);
    for (int k = 0; k < 4; ++k) {
        // The rings start 0.08 of the splash apart. At p = 0.2 they have run 0.2, 0.12 and 0.04,
        // and the fourth is skipped because its value is still negative.
        float const l = p - 0.08f * static_cast<float>(k);
        if (l <= 0.0f) continue;
        f.around(0.0f, 0.0f, 14.0f * l + 4.0f, 0.8f, faded(kRipple, static_cast<float>(a) * (1.0f - l) * 0.6f));
    }
    if (p >= 0.5f) return;
    std::uint32_t const drop = faded(kSharkSplashDrop, 200.0f * (1.0f - 2.0f * p));
    constexpr float kAcross[] = {-3.0f, 2.0f, 0.0f, -5.0f, 4.0f};
    constexpr float kThrow[] = {1.0f, 0.8f, 1.3f, 0.5f, 0.6f};
    // s / g turns tiles into this frame's units, ten to a tile, so a throw of 1 climbs at 1.5
    // tiles per whole splash. At p = 0.2 the middle drop, thrown at 1.3, is 3.9 units up, at alpha
    // 120.
    for (int i = 0; i < 5; ++i) f.around(kAcross[i], -1.5f * s / g * p * kThrow[i], 0.6f, 0.6f, drop);
}

void drawSharkSnout(DecoShark const& shark, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y) {
    float const e = shark.ts() / 8.0f;
    float const t = shark.animTime;
    canvas.save();
    // The head rises through the water line, the top of the upper line.
    canvas.clipRect(x - 7.0f * e, y - 4.0f * e, x + 7.0f * e, y + 0.3f * e);
    mirrorAbout(canvas, shark.headingLeft, x);
    // A larger peekDepth, in pixels, sets the head lower. The figure's top is 2.5 units up, so
    // from 2.8 units, 0.35 tile, the clip hides all of it.
    ObjectFrame const f(canvas, paint, x, y + shark.peekDepth, e);
    f.rect(-3.0f, 2.0f, -2.0f, 0.3f, kSharkFlank);
    f.rect(-2.5f, 1.5f, -2.5f, -1.5f, kSharkShade);
    f.rect(-4.5f, -2.5f, -1.0f, 0.3f, kSharkFlankLight);
    f.rect(-5.5f, -4.0f, -0.3f, 0.3f, kSharkFlankLight);
    f.rect(0.0f, 2.0f, -1.5f, 0.2f, kSharkEye);
    f.rect(0.5f, 2.0f, -1.0f, 0.2f, kSharkPupil);
    f.rect(0.6f, 1.0f, -1.4f, -1.0f, kWhite);
    f.rect(-4.0f, -3.5f, -0.9f, 0.2f, kSharkGillLight);
    canvas.restore();

    // A second save without the clip: the water lines lie 0.3 to 1.2 units below y, just where the
    // clip above cuts off. The restore also dropped the mirroring, so it is set again, and this
    // frame leaves out peekDepth to stay on the surface.
    canvas.save();
    mirrorAbout(canvas, shark.headingLeft, x);
    ObjectFrame const water(canvas, paint, x, y, e);
    float const sway = 0.3f * std::sin(2.5f * t);
    water.rect(-6.0f + sway, 3.0f + sway, 0.3f, 0.8f, kSnoutWater);
    water.rect(-5.0f - sway, 4.0f - sway, 0.8f, 1.2f, kSnoutWater);
    float const bob = 0.4f * std::sin(4.0f * t);
    water.rect(2.6f, 3.2f, -0.5f + bob, 0.1f + bob, kSnoutDrop);
    canvas.restore();
}

void drawDecoShark(DecoShark const& shark, gfx::Canvas& canvas, gfx::Paint& paint, float camX, float camY) {
    // Frozen ice hides the shark in every state, a jump included.
    if (shark.around.ground().lakeFrozen() || shark.state == DecoShark::kHidden) return;
    float const s = shark.ts();
    float const x = shark.pixelX - camX;
    float const y = shark.pixelY - camY;
    float viewW = 0.0f;
    float viewH = 0.0f;
    canvasViewSize(canvas, &viewW, &viewH);
    // The margin is wide because the figure reaches well past its reference point: a jumping
    // shark's snout is 1.2 tiles ahead of it and the body rises above it.
    float const m = kOutsideViewTiles * s;
    if (x < -m || x > viewW + m || y < -m || y > viewH + m) return;

    switch (shark.state) {
    case DecoShark::kCruise:
    case DecoShark::kDive:
    case DecoShark::kSurface:
        drawSharkFin(shark, canvas, paint, x, y);
        drawSharkWake(shark, canvas, paint, x, y);
        break;
    case DecoShark::kJump: {
        // Clamped so that a jumpTime past the end holds the landing pose instead of carrying the
        // arc below the water.
        float const t = std::clamp(shark.jumpTime / DecoShark::kJumpSeconds, 0.0f, 1.0f);
        // Two straight pieces that meet at -15 degrees: the turn goes from -30 at take-off to -15
        // at the top, then faster to 20 at the landing.
        float const degrees = t < 0.5f ? 30.0f * t - 30.0f : 70.0f * (t - 0.5f) - 15.0f;
        drawFullShark(shark, canvas, paint, x, y - shark.jumpHeight * std::sin(kPi * t), degrees);
        // The first and last 15 % of the jump each carry a splash, rescaled to 0..1: t = 0.06
        // gives 0.4 and t = 0.94 gives 0.6. The first stays where the jump began while the shark
        // moves on; the second follows its present position.
        if (t < 0.15f)
            drawSharkSplash(shark, canvas, paint, shark.jumpStartX - camX, shark.jumpStartY - camY, t / 0.15f);
        if (t > 0.85f) drawSharkSplash(shark, canvas, paint, x, y, (t - 0.85f) / 0.15f);
        break;
    }
    case DecoShark::kPeek:
        drawSharkSnout(shark, canvas, paint, x, y);
        break;
    default:
        break;
    }
}

}  // namespace game
