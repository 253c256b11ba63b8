// Torch, bonfire, street lamps, sprinklers and the loot bag: rectangles in
// fractions of the tile (sprinkler in twelfths, loot bag in tenths) with
// flames, spray and sparkle read off the object's clock.
#include "game/view/map_label.h"
#include "game/view/world_object_draw_props.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/saturate.h"
#include "game/view/calendar_colours.h"
#include "game/view/object_frame.h"
#include "game/world/calendar.h"
#include "game/world/world_object.h"
#include "gfx/canvas.h"
#include "gfx/paint.h"

namespace game {

namespace {

// A computed channel: truncated toward zero, then held to lo..hi.
int channel(float v, int lo = 0, int hi = 255) { return std::clamp(static_cast<int>(v), lo, hi); }

// Channels are shifted in without masking, so each must already lie in 0..255: a larger or
// negative value would spill into the bytes above it. Computed channels therefore pass through
// channel() first.
std::uint32_t argb(int a, int r, int g, int b) {
    return static_cast<std::uint32_t>(a) << 24 | static_cast<std::uint32_t>(r) << 16 |
           static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b);
}

// Whatever alpha byte rgb already carries is dropped, so a plain 0xrrggbb constant will do.
std::uint32_t withAlpha(int alpha, std::uint32_t rgb) {
    return static_cast<std::uint32_t>(std::clamp(alpha, 0, 255)) << 24 | (rgb & 0xffffffu);
}

// Shift 16 picks red, 8 green and 0 blue.
int byteOf(std::uint32_t c, int shift) { return static_cast<int>((c >> shift) & 255u); }

// The tile cut into `parts` along each side.
ObjectFrame tileFrame(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s, float parts = 1.0f) {
    // One frame unit becomes s / parts pixels, so with 12 parts a coordinate of 6 is the middle of
    // the tile.
    return ObjectFrame(canvas, paint, x, y, s / parts);
}

// A three-layer flame: flicker factors a and b, a sideways sway d that moves
// the outer and middle layers and moves the core by coreSign x d. The outer
// layer's colour follows a, the middle's b, the core's a again.
struct Box {
    // Same order as the arguments of ObjectFrame::rect, both horizontal edges before the vertical
    // ones. A negative top lies above the tile.
    float left, right, top, bottom;
};

struct Flame {
    // In both flames below base and swing add up to 1, so a layer peaks at its full colour and
    // dims to base minus swing: the torch's a runs from 0.5 to 1, the bonfire's from 0.4 to 1.
    float aBase, aSwing, aSpeed;
    float bBase, bSwing, bSpeed, bPhase;
    float sway, swaySpeed, coreSign;
    Box outer, middle, core;
    float middleGreen;
    int middleBlue;
    float coreGreen, coreBlue;
};

// The boxes sit around the tile's top edge, where the stick ends. The middle layer is narrower
// than the outer but reaches higher, to -0.32 against -0.20, which makes the tip.
constexpr Flame kTorchFlame{0.75f, 0.25f, 11.0f, 0.8f, 0.2f, 14.0f, 1.0f, 0.02f, 9.0f, 1.0f,
                            {0.346f, 0.654f, -0.20f, 0.05f}, {0.395f, 0.605f, -0.32f, -0.05f},
                            {0.451f, 0.549f, -0.18f, -0.04f}, 210.0f, 0x32, 240.0f, 140.0f};
// A coreSign of -1 makes the core lean against the other two layers, where the torch's leans with
// them.
constexpr Flame kBonfireFlame{0.7f, 0.3f, 9.0f, 0.75f, 0.25f, 12.0f, 1.3f, 0.03f, 7.0f, -1.0f,
                              {0.28f, 0.72f, 0.30f, 0.62f}, {0.36f, 0.64f, 0.18f, 0.48f},
                              {0.42f, 0.58f, 0.08f, 0.26f}, 180.0f, 0x23, 230.0f, 80.0f};

void drawFlame(ObjectFrame const& f, Flame const& flame, float t) {
    float const a = flame.aBase + flame.aSwing * std::sin(flame.aSpeed * t);
    float const b = flame.bBase + flame.bSwing * std::sin(flame.bSpeed * t + flame.bPhase);
    float const d = flame.sway * std::sin(flame.swaySpeed * t);
    auto layer = [&](Box const& box, float dx, std::uint32_t colour) {
        // The sway shifts both side edges alike, so a layer slides without changing width.
        f.rect(box.left + dx, box.right + dx, box.top, box.bottom, colour);
    };
    // Painted from the outside in, since each later layer covers part of the one before. With the
    // torch at t = 0, a is 0.75 and the outer red is 191, its green 67.
    layer(flame.outer, d, argb(255, channel(255.0f * a), channel(90.0f * a), 0x0f));
    layer(flame.middle, d, argb(255, channel(255.0f * b), channel(flame.middleGreen * b), flame.middleBlue));
    // Red stays at 255, so a dimming core turns towards orange and red instead of going dark.
    layer(flame.core, flame.coreSign * d,
          argb(255, 255, channel(flame.coreGreen * a), channel(flame.coreBlue * a)));
}

}  // namespace

// Darkness up to 0.12 gives 0 and full darkness gives 1; in between it is linear, so 0.56 gives
// 0.5.
float streetLampBrightness(float darkness) { return std::clamp((darkness - 0.12f) / 0.88f, 0.0f, 1.0f); }

void drawTorch(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    ObjectFrame const f = tileFrame(canvas, paint, x, y, s);
    f.rect(0.28f, 0.72f, 0.72f, 0.78f, 0x5a000000u);  // shadow
    f.rect(0.43f, 0.57f, 0.0f, 0.75f, 0xff503219u);   // stick, its lit edge, binding
    f.rect(0.521f, 0.57f, 0.0f, 0.75f, 0xff785028u);
    f.rect(0.388f, 0.612f, 0.02f, 0.10f, 0xff3c2814u);
    // Comes after the stick so that the flame covers its upper end.
    drawFlame(f, kTorchFlame, o.animClock);
}

void drawBonfire(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    ObjectFrame const f = tileFrame(canvas, paint, x, y, s);
    float const t = o.animClock;
    std::uint32_t const stone = 0xff82786eu;
    f.rect(0.10f, 0.30f, 0.65f, 0.85f, stone);
    f.rect(0.30f, 0.70f, 0.72f, 0.92f, stone);
    f.rect(0.70f, 0.90f, 0.65f, 0.85f, stone);
    f.rect(0.06f, 0.22f, 0.45f, 0.68f, stone);
    f.rect(0.78f, 0.94f, 0.45f, 0.68f, stone);
    f.rect(0.12f, 0.20f, 0.66f, 0.72f, 0xffaaa096u);
    f.rect(0.36f, 0.58f, 0.74f, 0.80f, 0xffaaa096u);
    f.rect(0.74f, 0.82f, 0.66f, 0.72f, 0xffaaa096u);
    f.rect(0.24f, 0.76f, 0.56f, 0.80f, 0xff46413cu);  // ash
    f.rect(0.22f, 0.34f, 0.58f, 0.82f, 0xff6e4119u);  // logs and their cut ends
    f.rect(0.66f, 0.78f, 0.58f, 0.82f, 0xff6e4119u);
    f.rect(0.22f, 0.34f, 0.58f, 0.63f, 0xff4b2a0fu);
    f.rect(0.66f, 0.78f, 0.58f, 0.63f, 0xff4b2a0fu);
    drawFlame(f, kBonfireFlame, t);

    // p climbs from 0 to 1.5 and starts again, one smoke puff per 1.875 units of the clock. The
    // puff rises 0.35 x 1.5 = 0.525 tiles while its alpha falls from 140 to 0, so the jump back to
    // the start happens when it is invisible. Halfway, at p = 0.75, the alpha is 70.
    float const p = std::fmod(0.8f * t, 1.5f);
    f.rect(0.45f, 0.55f, 0.08f - 0.35f * p, 0.16f - 0.35f * p,
           withAlpha(channel(140.0f * (1.0f - p / 1.5f), 0, 140), 0xb4b4b4u));
}

void drawStreetLamp(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                    std::uint32_t body, std::uint32_t light, std::uint32_t dark, std::uint32_t glow) {
    ObjectFrame const f = tileFrame(canvas, paint, x, y, s);
    f.rect(0.30f, 0.70f, 0.90f, 0.98f, 0x5a000000u);  // shadow
    f.rect(0.30f, 0.70f, 0.78f, 0.92f, dark);         // foot
    f.rect(0.34f, 0.66f, 0.80f, 0.86f, light);
    f.rect(0.45f, 0.55f, -0.50f, 0.80f, body);  // post
    f.rect(0.52f, 0.55f, -0.50f, 0.80f, light);
    f.rect(0.39f, 0.61f, -0.47f, -0.41f, dark);  // collars
    f.rect(0.41f, 0.59f, 0.25f, 0.30f, dark);
    f.rect(0.40f, 0.60f, -0.60f, -0.50f, body);  // neck
    f.rect(0.28f, 0.72f, -0.73f, -0.41f, dark);  // housing

    // The glass goes from unlit grey toward the glow colour as the night
    // deepens, flickering a little once lit.
    float const n = streetLampBrightness(night::currentDarkness);
    // The flicker is scaled by n, so it vanishes by day; at full night g swings between 0.8 and 1.
    float const g = n * (0.9f + 0.1f * std::sin(6.0f * o.animClock));
    auto lit = [&](int base, int shift) {
        // Blends from base to the glow's byte by g: base 40 towards 255 at g = 0.5 gives 147. The
        // glow's own alpha is never read.
        return channel(static_cast<float>(base) + static_cast<float>(byteOf(glow, shift) - base) * g);
    };
    // Inset 0.04 tiles from the housing on every side, which leaves a dark rim.
    f.rect(0.32f, 0.68f, -0.69f, -0.45f, argb(255, lit(40, 16), lit(42, 8), lit(48, 0)));
    // The bright centre fades in with n alone and does not flicker. The threshold corresponds to a
    // darkness of about 0.164.
    if (n > 0.05f) f.rect(0.44f, 0.56f, -0.63f, -0.51f, withAlpha(static_cast<int>(220.0f * n), 0xfff5c8u));

    // Drawn after the glass and its bright centre, so that the bars stand in front of the light.
    f.rect(0.42f, 0.45f, -0.73f, -0.41f, dark);  // glazing bars
    f.rect(0.55f, 0.58f, -0.73f, -0.41f, dark);
    f.rect(0.24f, 0.76f, -0.81f, -0.73f, body);  // roof, finial
    f.rect(0.46f, 0.54f, -0.87f, -0.79f, dark);
}

void drawSprinkler(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                   std::uint32_t body, std::uint32_t dark) {
    ObjectFrame const f = tileFrame(canvas, paint, x, y, s, 12.0f);
    float const t = o.animClock;
    f.rect(3.0f, 9.0f, 9.5f, 12.0f, 0xff787364u);  // base plate
    f.rect(3.0f, 9.0f, 9.5f, 10.0f, 0xff645f52u);
    f.rect(5.2f, 6.8f, 3.0f, 9.5f, body);  // pipe
    f.rect(5.2f, 5.6f, 3.0f, 9.5f, dark);
    f.rect(3.5f, 8.5f, 2.0f, 4.0f, body);  // head, nozzle cap
    f.rect(4.5f, 7.5f, 1.0f, 2.5f, dark);

    std::uint32_t const spray =
        withAlpha(std::clamp(160 + static_cast<int>(40.0f * std::sin(5.0f * t)), 100, 220), 0x50aaf0u);
    for (int k = 0; k < 3; ++k) {
        // 2.1 radians is about a third of a turn, which spaces the three blobs evenly round an
        // ellipse centred on (6, 5), 4 units wide and 2 high to each side.
        float const theta = 3.0f * t + 2.1f * static_cast<float>(k);
        float const cx = 6.0f + 4.0f * std::cos(theta), cy = 5.0f + 2.0f * std::sin(theta);
        f.rect(cx - 0.4f, cx + 0.4f, cy - 0.4f, cy + 0.6f, spray);
    }
    static constexpr float kDrops[3][2] = {{0.0f, 4.0f}, {0.33f, 7.5f}, {0.66f, 5.8f}};  // phase, left edge
    for (auto const& drop : kDrops) {
        // The fraction runs from 0 to 1 four times per clock unit, dropping the top from 5 to 10
        // before it restarts. The phases stagger the drops: at t = 0 they stand at 5, 6.65 and
        // 8.3.
        float const top = 5.0f + 5.0f * std::fmod(4.0f * t + drop[0], 1.0f);
        f.rect(drop[1], drop[1] + 0.5f, top, top + 0.8f, 0x8c50aaf0u);
    }
}

void drawLootBag(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    ObjectFrame const f = tileFrame(canvas, paint, x, y, s, 10.0f);
    f.rect(2.0f, 8.0f, 4.0f, 9.0f, 0xff8c5f28u);  // sack, neck, tie
    f.rect(3.0f, 7.0f, 3.0f, 5.0f, 0xff78501eu);
    f.rect(4.0f, 6.0f, 2.5f, 3.5f, 0xffb48c3cu);
    f.rect(2.0f, 8.5f, 9.0f, 9.5f, 0x32000000u);  // shadow

    static std::string const kSparkle = "\u2726";
    paint.align = gfx::Paint::Center;
    paint.textSize = 0.3f * s;
    // The alpha pulses between 152 and 200, so the sparkle never goes out.
    paint.color = withAlpha(static_cast<int>(200.0f * (0.88f + 0.12f * std::sin(3.0f * o.animClock))), 0xffe650u);
    // Labels bypass the frame and take canvas pixels, hence multiples of s here instead of tenths.
    maplabel::draw(canvas, paint, kSparkle, x + 0.5f * s, y + 0.2f * s);

    // The counts come from saves: added without wrapping round.
    int total = 0;
    for (auto const& [item, count] : o.loot) total = core::addSaturated(total, count);
    // An empty bag, or one whose counts sum to zero or less, gets no label.
    if (total > 0) {
        paint.textSize = 0.22f * s;
        paint.color = 0xfffff064u;
        maplabel::draw(canvas, paint, "\u00d7" + std::to_string(total), x + 0.5f * s, y + 1.05f * s);
    }
    // The paint is shared with the caller, so the centring must not leak into later text; text
    // size and colour are left changed.
    paint.align = gfx::Paint::Left;
}

}  // namespace game
