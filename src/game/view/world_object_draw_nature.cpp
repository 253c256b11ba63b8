// The natural objects the player fells, mines or gathers: common tree, fir,
// stump, rocks, berry bush, wild wheat, carrot and potato, mushrooms and
// flowers. All of it is rectangles in fractions of the tile; only swaying
// crowns, bushes, stalks and flowers are drawn turned.
#include "game/view/world_object_draw_nature.h"

#include <algorithm>
#include <cmath>

#include "game/world/world_object.h"
#include "gfx/canvas.h"
#include "gfx/paint.h"

namespace game {

namespace nature {

// Paints each natural object from the top-left corner of its tile and the tile size s. A drawer
// works out its geometry, gathers the reach of its parts in a Bounds and returns early when that
// misses the canvas. It then sets the fill style and lays opaque and translucent rectangles from
// back to front, so the order of the calls is the picture. Parts that sway or fall are painted
// while a Turn is alive. The two canopy functions make no sight test of their own; drawTree and
// drawFirTree do it before calling them. The object is read but not changed, while the shared
// paint keeps the last colour set.
void fillRect(gfx::Canvas& canvas, gfx::Paint& paint, std::uint32_t colour, float l, float t, float r, float b) {
    paint.color = colour;
    canvas.drawRect(l, t, r, b, paint);
}

// Accepts edges in either order. The first rectangle replaces the zeroed fields instead of joining
// them; otherwise the box would also stretch to the local origin, and far objects would count as
// visible.
void Bounds::add(float l, float t, float r, float b) {
    if (empty_) {
        l_ = std::min(l, r);
        r_ = std::max(l, r);
        t_ = std::min(t, b);
        b_ = std::max(t, b);
        empty_ = false;
        return;
    }
    l_ = std::min({l_, l, r});
    r_ = std::max({r_, l, r});
    t_ = std::min({t_, t, b});
    b_ = std::max({b_, t, b});
}

// Adds the square around the circle that the farthest corner can sweep, so the result holds for
// any angle and may be larger than needed. A rectangle reaching 3 to the side and 4 up from the
// pivot gives a reach of 5, hence a box of 10 by 10 about the pivot.
void Bounds::addTurning(float l, float t, float r, float b, float px, float py) {
    // Every turn keeps the corners within their farthest distance from the
    // pivot.
    float const dx = std::max(std::fabs(l - px), std::fabs(r - px));
    float const dy = std::max(std::fabs(t - py), std::fabs(b - py));
    float const reach = std::hypot(dx, dy);
    add(px - reach, py - reach, px + reach, py + reach);
}

// Must run before a Turn is opened, because it reads the canvas's current matrix and the turning
// is already counted in the box. A box that just touches the canvas edge still counts as visible.
bool Bounds::outOfSight(gfx::Canvas const& canvas) const {
    if (empty_) return false;
    gfx::Canvas::Mat const& m = canvas.matrix();
    float const xs[2] = {l_, r_};
    float const ys[2] = {t_, b_};
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
    bool first = true;
    // All four corners are carried through the matrix, since under a rotation or mirroring the
    // local top-left corner need not be the leftmost or topmost one on the canvas.
    for (float px : xs) {
        for (float py : ys) {
            float const dx = m.a * px + m.c * py + m.e;
            float const dy = m.b * px + m.d * py + m.f;
            left = first ? dx : std::min(left, dx);
            right = first ? dx : std::max(right, dx);
            top = first ? dy : std::min(top, dy);
            bottom = first ? dy : std::max(bottom, dy);
            first = false;
        }
    }
    return right < 0.0f || bottom < 0.0f || left > canvas.width() || top > canvas.height();
}

// Any alpha already in rgb is masked away. Without the clamp an alpha of 256 would lose its bit in
// the shift and turn the colour fully transparent.
std::uint32_t withAlpha(int alpha, std::uint32_t rgb) {
    return static_cast<std::uint32_t>(std::clamp(alpha, 0, 255)) << 24 | (rgb & 0xffffffu);
}

// Saves the canvas before rotating so the destructor can undo exactly this turn. It keeps a
// reference, so the canvas must outlive it, and turns must end in the reverse order of their
// start, which block scope ensures.
Turn::Turn(gfx::Canvas& canvas, float degrees, float px, float py) : canvas_(canvas), turned_(degrees != 0.0f) {
    if (!turned_) return;
    canvas_.save();
    canvas_.rotate(degrees, px, py);
}

// Restores only after a save of its own; an unmatched restore would take away a state that belongs
// to the caller.
Turn::~Turn() {
    if (turned_) canvas_.restore();
}

}  // namespace nature

namespace {

using nature::fillRect;
using nature::Turn;
using nature::withAlpha;

constexpr float kCalm = 0.02f;  // below this wind strength nothing sways

// Channels wrap instead of saturating: 256 becomes 0. A caller that adds to a channel has to limit
// it first, as drawBush does with its red.
std::uint32_t rgb(int r, int g, int b) {
    return 0xff000000u | static_cast<std::uint32_t>(r & 255) << 16 | static_cast<std::uint32_t>(g & 255) << 8 |
           static_cast<std::uint32_t>(b & 255);
}

// A table of four colours indexed by an object's looks variant; a variant
// from outside 0..2 (an edited save) takes the nearest row.
int variantRow(WorldObject const& o) { return std::clamp(o.variant, 0, 2); }

// Size of a growing tree by growth stage; a stage beyond the table (the
// fully grown 4) takes `other`.
float stageFactor(int stage, float const (&table)[4], float other) {
    // Testing both ends keeps the read inside the table for a negative stage too. With the common
    // tree's table, stage 2 gives 0.76 and stage 4 falls through to 1.3.
    return stage >= 0 && stage < 4 ? table[stage] : other;
}

// Hits already taken, cut into the trunk from the ground up: none on young
// trees, at most one per hit the tree can take.
void drawNotches(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float cx, float b, float s,
                 float w, float firstLift, float halfHeight) {
    if (o.growthStage < 2) return;
    int const full = o.maxHealth();
    // The clamp keeps the count between 0 and full. With full at 5 and 3 hits left there are 2
    // notches; more hits left than full gives none.
    int const taken = full - std::clamp(o.hitsLeft, 0, full);
    for (int i = 0; i < taken; ++i) {
        // Heights are in tiles and do not scale with growth. On a 100 pixel tile with a first lift
        // of 0.08 the notches centre at 8, 17 and 26 pixels above the ground.
        float const c = b - firstLift * s - 0.09f * s * static_cast<float>(i);
        // The cut starts at the trunk's left edge and covers 1.4 of its 2 half-widths, leaving the
        // right side whole.
        fillRect(canvas, paint, 0xffc88c3cu, cx - w, c - halfHeight * s, cx + 0.4f * w, c + halfHeight * s);
    }
}

// Rocks, the stump, the wild carrot and potato and the mushrooms stay in
// their tile; shadows reach a little below it.
bool tileOutOfSight(gfx::Canvas const& canvas, float x, float y, float s) {
    nature::Bounds bounds;
    // The extra tenth covers the ore rock, whose dark underside ends at 0.64 + 0.299 + 0.07 =
    // 1.009 tiles below the tile's top.
    bounds.add(x, y, x + s, y + 1.1f * s);
    return bounds.outOfSight(canvas);
}

// Trunk with its shaded right half.
void drawTrunk(gfx::Canvas& canvas, gfx::Paint& paint, float cx, float top, float b, float w, std::uint32_t bark,
               std::uint32_t shade) {
    // w is half the trunk's width. The shade is opaque and lies over the right half, so the bark
    // has to go down first.
    fillRect(canvas, paint, bark, cx - w, top, cx + w, b);
    fillRect(canvas, paint, shade, cx, top, cx + w, b);
}

}  // namespace

// Stacks eight rectangles in four tones, back to front, and then the snow. Everything is measured
// from baseY, the ground line and not the crown's own lower edge, so the caller passes the height
// of the whole tree. A sway or fall comes from the Turn the caller holds open.
void drawTreeCanopy(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float cx, float baseY, float width,
                    float height, Season season, float snow) {
    // Per variant: dark, mid, light, highlight.
    static constexpr int kGreen[3][4][3] = {
        {{0x30, 0x78, 0x28}, {0x40, 0x98, 0x34}, {0x50, 0xb4, 0x40}, {0x78, 0xdc, 0x60}},
        {{0x24, 0x68, 0x20}, {0x34, 0x88, 0x2c}, {0x44, 0xa4, 0x38}, {0x68, 0xc8, 0x50}},
        {{0x38, 0x80, 0x28}, {0x48, 0xa0, 0x34}, {0x5c, 0xc0, 0x40}, {0x88, 0xe4, 0x60}},
    };
    static constexpr int kAutumn[3][4][3] = {
        {{0xb4, 0x5a, 0x1e}, {0xd2, 0x82, 0x28}, {0xdc, 0xa0, 0x32}, {0xf0, 0xbe, 0x46}},
        {{0xaa, 0x3c, 0x1e}, {0xc8, 0x55, 0x23}, {0xd2, 0x6e, 0x28}, {0xe6, 0x8c, 0x37}},
        {{0xa0, 0x6e, 0x23}, {0xbe, 0x96, 0x2d}, {0xd2, 0xaa, 0x37}, {0xeb, 0xc8, 0x4b}},
    };
    // One set for all variants, so in Winter trees differ in size but not in colour.
    static constexpr std::uint32_t kBoughs[4] = {0xff6e5f4bu, 0xff7d6e58u, 0xff8c7d64u, 0xff9b8c70u};

    std::uint32_t c[4];
    bool const winter = season == Season::Winter;
    for (int i = 0; i < 4; ++i) {
        if (winter) {
            c[i] = kBoughs[i];
        } else {
            // Spring and Summer share the green table. The variant is clamped by variantRow, so a
            // damaged value cannot index past the three rows.
            int const(&e)[3] = (season == Season::Autumn ? kAutumn : kGreen)[variantRow(o)][i];
            c[i] = rgb(e[0], e[1], e[2]);
        }
    }
    // Bare boughs make a narrower crown.
    float const wu = width * (winter ? 0.82f : 1.0f);
    float const h = height;
    float const top = baseY - h;
    float const mid = baseY - 0.5f * h;
    // The crown ends 0.26 of the height above the ground while drawTree's trunk reaches 0.32, so
    // the two overlap by 0.06 and no gap opens at the joint when the crown turns.
    float const low = baseY - 0.26f * h;

    paint.style = gfx::Paint::Fill;
    // The dark core is the tallest and narrowest of the big blocks. The two wider ones cover its
    // middle, leaving it visible at the top and bottom.
    fillRect(canvas, paint, c[0], cx - 0.28f * wu, top, cx + 0.28f * wu, low);
    fillRect(canvas, paint, c[1], cx - 0.5f * wu, top + 0.22f * h, cx + 0.5f * wu, mid + 0.1f * h);
    fillRect(canvas, paint, c[2], cx - 0.42f * wu, top + 0.1f * h, cx + 0.42f * wu, mid - 0.04f * h);
    // Four small blocks fill the steps beside the core at the top and bottom, which rounds the
    // outline.
    fillRect(canvas, paint, c[1], cx - 0.38f * wu, top, cx - 0.28f * wu, top + 0.22f * h);
    fillRect(canvas, paint, c[1], cx + 0.28f * wu, top, cx + 0.38f * wu, top + 0.22f * h);
    fillRect(canvas, paint, c[1], cx - 0.42f * wu, mid, cx - 0.28f * wu, low);
    fillRect(canvas, paint, c[1], cx + 0.28f * wu, mid, cx + 0.42f * wu, low);
    fillRect(canvas, paint, c[3], cx - 0.3f * wu, top + 0.1f * h, cx - 0.06f * wu, top + 0.3f * h);

    if (snow <= 0.15f) return;
    // Opacity grows evenly from nothing at 0.15 to 200 at full snow; snow of 0.575 is halfway and
    // gives about 100. Just above the threshold the value truncates to 0 and the drift is skipped.
    int const a = std::clamp(static_cast<int>((snow - 0.15f) / 0.85f * 200.0f), 0, 200);
    if (a == 0) return;
    // Depth grows with the snow as well: at full snow the drift is 0.18 of the height, and its
    // narrower second layer hangs another 0.3 of that lower.
    float const d = 0.18f * h * snow;
    std::uint32_t const white = withAlpha(a, 0xe6ebf2u);
    fillRect(canvas, paint, white, cx - 0.44f * wu, top, cx + 0.44f * wu, top + d);
    // The drift's right end stays where it lies on a full crown.
    fillRect(canvas, paint, white, cx - 0.35f * wu, top + d, cx + 0.1f * width, top + 1.3f * d);
}

// Tests the reach first, then takes one of two paths: a falling tree turns as one piece, a
// standing one keeps its trunk upright and turns the crown alone.
void drawTree(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
              float windStrength, float windDir, Season season, float snow) {
    static constexpr float kStages[4] = {0.28f, 0.52f, 0.76f, 1.0f};
    // A fully grown tree takes 1.3 and so stands 2.6 tiles high with a crown 2.34 tiles wide; at
    // stage 0 it is 0.56 tiles high.
    float const k = stageFactor(o.growthStage, kStages, 1.3f);
    float const width = 1.8f * s * k;
    float const height = 2.0f * s * k;
    float const cx = x + 0.5f * s;
    float const b = y + s;
    float const w = 0.13f * width;
    float const top = b - 0.32f * height;
    nature::Bounds bounds;
    if (o.falling) {
        // In a fall the ground point is the pivot, so the whole tree from tip to base has to count
        // as turning.
        bounds.addTurning(cx - 0.5f * width, b - height, cx + 0.5f * width, b, cx, b);
    } else {
        bounds.add(cx - w, top, cx + w, b);
        // Standing, the crown pivots on the trunk top. Its lower edge lies below that pivot, which
        // is why the box ends at 0.26 of the height and not at the trunk top.
        bounds.addTurning(cx - 0.5f * width, b - height, cx + 0.5f * width, b - 0.26f * height, cx, top);
    }
    if (bounds.outOfSight(canvas)) return;
    paint.style = gfx::Paint::Fill;

    if (o.falling) {
        // Progress 0.5 with a direction of 1 gives 45 degrees, and the sign of the direction picks
        // the side. Trunk and crown share this one turn so they stay joined; the return then
        // leaves out the wind sway and the notches.
        Turn fall(canvas, o.fallProgress * o.fallDir * 90.0f, cx, b);
        drawTrunk(canvas, paint, cx, top, b, w, 0xff734820u, 0xff503012u);
        drawTreeCanopy(o, canvas, paint, cx, b, width, height, season, snow);
        return;
    }
    drawTrunk(canvas, paint, cx, top, b, w, 0xff734820u, 0xff503012u);
    {
        // The inner block ends the turn before the notches are cut. Without it they would swing
        // with the crown while the trunk stands still.
        Turn sway(canvas, o.crownAngle(windStrength, windDir), cx, top);
        drawTreeCanopy(o, canvas, paint, cx, b, width, height, season, snow);
    }
    // Each notch is 0.07 tiles high and the next starts 0.09 higher, so 0.02 of bark shows between
    // them.
    drawNotches(o, canvas, paint, cx, b, s, w, 0.08f, 0.035f);
}

// Builds the crown from the tip down in overlapping tiers, each wider than the one above and
// painted over its lower part. The lowest tier ends exactly at trunkTopY. Height and widths scale
// with sizeFactor, while the number of tiers comes from the growth stage.
void drawFirCanopy(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float cx, float trunkTopY, float s,
                   float sizeFactor, float snow) {
    static constexpr std::uint32_t kDark[3] = {0xff205a24u, 0xff286c2cu, 0xff327a34u};
    static constexpr std::uint32_t kLight[3] = {0xff2c7630u, 0xff38883cu, 0xff449648u};
    float const crown = 1.55f * s * sizeFactor;
    int n = 1;
    float step = 0.3f;  // how much wider each lower tier gets
    // Fewer tiers get a larger step so that young firs still flare. The lowest tier's half-width
    // comes to 0.16 + 3 * 0.075 = 0.385 with four tiers, 0.36 with three and 0.31 with two, in
    // tiles times the size factor.
    if (o.growthStage >= 4) {
        n = 4;
        step = 0.075f;
    } else if (o.growthStage >= 2) {
        n = 3;
        step = 0.1f;
    } else if (o.growthStage == 1) {
        n = 2;
        step = 0.15f;
    }
    float const h = crown / static_cast<float>(n);
    int const a = snow > 0.15f ? std::clamp(static_cast<int>((snow - 0.15f) / 0.85f * 190.0f), 0, 190) : 0;
    float const b0 = s * sizeFactor * 0.16f;

    paint.style = gfx::Paint::Fill;
    for (int i = 0; i < n; ++i) {
        // Each tier starts 0.65 of a tier height below the last, so neighbours overlap by 0.35.
        float const ti = trunkTopY - crown + 0.65f * h * static_cast<float>(i);
        // The last tier is stretched down to the trunk. With four tiers it starts 1.95 h below the
        // crown's top, and at plain height it would end at 2.95 h, leaving 1.05 h of empty air
        // above the trunk.
        float const bi = i == n - 1 ? trunkTopY : ti + h;
        float const hi = bi - ti;
        float const half = s * sizeFactor * (0.16f + step * static_cast<float>(i));
        // There are three tones for up to four tiers; the remainder gives the fourth tier the
        // first tone again.
        fillRect(canvas, paint, kDark[i % 3], cx - half, ti, cx + half, bi);
        fillRect(canvas, paint, kLight[i % 3], cx - 0.68f * half, ti, cx + 0.68f * half, ti + 0.5f * hi);
        // The tip rises 0.2 h above the first tier. It is longest on a seedling, where the single
        // tier is the whole crown: 1.55 + 0.31 = 1.86, the figure drawFirTree allows for in its
        // bounds.
        if (i == 0)
            fillRect(canvas, paint, 0xff246428u, cx - 0.2f * b0, trunkTopY - crown - 0.2f * h, cx + 0.2f * b0,
                     trunkTopY - crown);
        fillRect(canvas, paint, 0xff60b458u, cx - 0.38f * half, ti + 0.08f * hi, cx - 0.1f * half, ti + 0.36f * hi);
        // Every tier carries its own snow line. It is at most 0.15 of the tier's height deep at
        // full snow, so the next tier, starting at 0.65, does not cover it.
        if (a > 0)
            fillRect(canvas, paint, withAlpha(a, 0xe8edf4u), cx - 0.9f * half, ti, cx + 0.9f * half,
                     ti + 0.15f * hi * snow);
    }
}

void drawFirTree(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                 float windStrength, float windDir, float snow) {
    static constexpr float kStages[4] = {0.26f, 0.5f, 0.76f, 1.0f};
    float const k = stageFactor(o.growthStage, kStages, 1.3f);
    float const cx = x + 0.5f * s;
    float const b = y + s;
    float const w = 0.07f * s * k;
    float const top = b - 0.28f * s * k;
    // The widest tier is at most 0.385 s k each way; the tip rises at most
    // 1.86 s k above the trunk top.
    float const reachX = 0.4f * s * k;
    float const crownTop = top - 1.86f * s * k;
    nature::Bounds bounds;
    if (o.falling) {
        bounds.addTurning(cx - reachX, crownTop, cx + reachX, b, cx, b);
    } else {
        bounds.add(cx - w, top, cx + w, b);
        // The lowest tier stops at the trunk top, so unlike the common tree's crown nothing hangs
        // below the pivot.
        bounds.addTurning(cx - reachX, crownTop, cx + reachX, top, cx, top);
    }
    if (bounds.outOfSight(canvas)) return;
    paint.style = gfx::Paint::Fill;

    if (o.falling) {
        // As with the common tree, trunk and tiers go down as one piece about the foot, without
        // sway or notches.
        Turn fall(canvas, o.fallProgress * o.fallDir * 90.0f, cx, b);
        drawTrunk(canvas, paint, cx, top, b, w, 0xff64411cu, 0xff462a10u);
        drawFirCanopy(o, canvas, paint, cx, top, s, k, snow);
        return;
    }
    drawTrunk(canvas, paint, cx, top, b, w, 0xff64411cu, 0xff462a10u);
    {
        Turn sway(canvas, o.crownAngle(windStrength, windDir), cx, top);
        drawFirCanopy(o, canvas, paint, cx, top, s, k, snow);
    }
    drawNotches(o, canvas, paint, cx, b, s, w, 0.06f, 0.03f);
}

// Laid out on a grid of 12 units to the tile. On a 48 pixel tile a unit is 4 pixels, so the wood
// from 3.5 to 8.5 covers pixels 14 to 34. Nothing is read from the object, so all stumps look
// alike.
void drawStump(WorldObject const&, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    if (tileOutOfSight(canvas, x, y, s)) return;
    float const u = s / 12.0f;
    auto part = [&](std::uint32_t colour, float l, float t, float r, float b) {
        fillRect(canvas, paint, colour, x + l * u, y + t * u, x + r * u, y + b * u);
    };
    paint.style = gfx::Paint::Fill;
    // The translucent shadow goes first so that the wood covers its upper edge.
    part(0x28000000u, 3.0f, 10.5f, 9.0f, 12.0f);
    part(0xff644623u, 3.5f, 8.0f, 8.5f, 11.0f);
    part(0xff825f32u, 3.5f, 8.0f, 8.5f, 8.5f);
    part(0xff553c1cu, 5.0f, 8.2f, 7.0f, 8.4f);
    part(0xff503716u, 3.5f, 9.0f, 4.0f, 10.5f);
    part(0xff503716u, 8.0f, 9.0f, 8.5f, 10.5f);
}

void drawRock(WorldObject const&, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    if (tileOutOfSight(canvas, x, y, s)) return;
    float const cx = x + 0.5f * s;
    float const cy = y + 0.68f * s;
    // a and b are nominal half-sizes and the rectangles below are fractions of them; the widest
    // reaches 0.82 * 0.44, about 0.36 tiles, to each side.
    float const a = 0.44f * s;
    float const b = 0.36f * s;
    paint.style = gfx::Paint::Fill;
    // The dark block is shifted 0.06 tiles down, so after the lighter body is painted over it a
    // strip remains as the rock's underside.
    fillRect(canvas, paint, 0xff505048u, cx - 0.82f * a, cy - 0.6f * b + 0.06f * s, cx + 0.82f * a,
             cy + 0.6f * b + 0.06f * s);
    fillRect(canvas, paint, 0xff8c8c80u, cx - 0.5f * a, cy - 0.9f * b, cx + 0.5f * a, cy + 0.6f * b);
    fillRect(canvas, paint, 0xff98988cu, cx - 0.8f * a, cy - 0.6f * b, cx + 0.8f * a, cy + 0.3f * b);
    fillRect(canvas, paint, 0xffa0a094u, cx - 0.65f * a, cy - 0.8f * b, cx + 0.65f * a, cy - 0.5f * b);
    fillRect(canvas, paint, 0xffc4c8c0u, cx - 0.5f * a, cy - 0.75f * b, cx - 0.12f * a, cy - 0.42f * b);
    fillRect(canvas, paint, 0xff64645au, cx + 0.2f * a, cy - 0.4f * b, cx + 0.26f * a, cy + 0.26f * b);
}

void drawOreRock(WorldObject const&, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s, OreKind ore) {
    if (tileOutOfSight(canvas, x, y, s)) return;
    static constexpr std::uint32_t kVein[3] = {0xffc86e28u, 0xffafbcd0u, 0xffdcb91eu};
    static constexpr std::uint32_t kGlint[3] = {0xffe69141u, 0xffd7e1f0u, 0xffffe146u};
    // Five vein patches and two glints as (left, top, right, bottom) in
    // half-sizes from the centre.
    static constexpr float kVeins[5][4] = {
        {-0.28f, -0.62f, 0.1f, -0.46f}, {-0.22f, -0.46f, 0.08f, -0.3f}, {0.14f, -0.38f, 0.42f, -0.22f},
        {0.18f, -0.22f, 0.36f, -0.1f},  {-0.38f, 0.02f, -0.14f, 0.16f},
    };
    static constexpr float kGlints[2][4] = {{-0.26f, -0.6f, -0.12f, -0.52f}, {0.16f, -0.36f, 0.26f, -0.28f}};
    // An ore value outside the enumerators takes the nearest kind instead of reading past the two
    // colour tables.
    int const kind = std::clamp(static_cast<int>(ore), 0, 2);
    float const cx = x + 0.5f * s;
    float const cy = y + 0.64f * s;
    float const a = 0.54f * s;
    // The half-sizes are larger than the plain rock's, yet the widest block reaches 0.88 * 0.54 =
    // 0.475 tiles and so stays within the tile's sides.
    float const b = 0.46f * s;
    auto patch = [&](std::uint32_t colour, float const (&r)[4]) {
        fillRect(canvas, paint, colour, cx + r[0] * a, cy + r[1] * b, cx + r[2] * a, cy + r[3] * b);
    };
    paint.style = gfx::Paint::Fill;
    fillRect(canvas, paint, 0xff32302au, cx - 0.88f * a, cy - 0.55f * b + 0.07f * s, cx + 0.88f * a,
             cy + 0.65f * b + 0.07f * s);
    fillRect(canvas, paint, 0xff504b46u, cx - 0.5f * a, cy - 0.92f * b, cx + 0.5f * a, cy + 0.65f * b);
    fillRect(canvas, paint, 0xff5f5a55u, cx - 0.82f * a, cy - 0.62f * b, cx + 0.82f * a, cy + 0.35f * b);
    fillRect(canvas, paint, 0xff504b46u, cx - 0.66f * a, cy - 0.82f * b, cx + 0.66f * a, cy - 0.52f * b);
    fillRect(canvas, paint, 0xff736e68u, cx - 0.52f * a, cy - 0.78f * b, cx - 0.14f * a, cy - 0.46f * b);
    for (auto const& r : kVeins) patch(kVein[kind], r);
    // Both glints lie inside vein patches, the first and the third, so they would vanish if
    // painted before them.
    for (auto const& r : kGlints) patch(kGlint[kind], r);
    // The crack comes last because it runs across two of the veins.
    fillRect(canvas, paint, 0xff28241eu, cx + 0.22f * a, cy - 0.42f * b, cx + 0.3f * a, cy + 0.3f * b);
}

// Every part is measured up from the foot of the bush, so one scale factor shrinks it towards the
// ground when it is picked, and one turn about the foot leans all of it, berries and snow
// included.
void drawBush(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
              float windStrength, float windDir, Season season, float snow) {
    // Per season (Spring, Summer, Autumn, Winter): outer dark, outer light,
    // inner dark, inner light; red before the shift of a picked bush.
    static constexpr int kColours[4][4][3] = {
        {{44, 0x80, 0x24}, {60, 0x9c, 0x30}, {52, 0x8c, 0x28}, {72, 0xac, 0x38}},
        {{44, 0x80, 0x24}, {60, 0x9c, 0x30}, {52, 0x8c, 0x28}, {72, 0xac, 0x38}},
        {{124, 0x53, 0x15}, {140, 0x65, 0x1c}, {132, 0x5b, 0x18}, {152, 0x6f, 0x21}},
        {{104, 0x6e, 0x30}, {120, 0x7d, 0x36}, {112, 0x75, 0x32}, {132, 0x86, 0x3a}},
    };
    float const cx = x + 0.5f * s;
    float const b = y + 0.92f * s;
    nature::Bounds bounds;
    // Uses the unpicked size whatever is left on the bush; the scale never exceeds 1, so this
    // covers the smaller ones too.
    bounds.addTurning(cx - 0.48f * s, b - 0.68f * s, cx + 0.48f * s, b, cx, b);
    if (bounds.outOfSight(canvas)) return;
    float const t = o.animClock;
    float lean = 0.0f;
    if (windStrength >= kCalm) {
        float const phase = 0.8f * (1.3f * static_cast<float>(o.x()) + 2.1f * static_cast<float>(o.y())) + 5.5f * t;
        // A steady lean plus a flutter: strength 0.5 and direction 1 give 6 degrees, give or take
        // 0.75. The tile position in the phase keeps neighbouring bushes out of step.
        lean = windDir * windStrength * 12.0f + 1.5f * windStrength * std::sin(phase);
    }
    Turn turn(canvas, lean, cx, b);

    // Every pick leaves a smaller, redder bush.
    float o1 = 1.0f;
    int shift = 0;
    // Two picks left shrink the bush to 0.78 and one to 0.55; any other count keeps full size and
    // colour.
    if (o.hitsLeft == 1) {
        o1 = 0.55f;
        shift = 40;
    } else if (o.hitsLeft == 2) {
        o1 = 0.78f;
        shift = 15;
    }
    int const row = std::clamp(static_cast<int>(season), 0, 3);
    std::uint32_t c[4];
    for (int i = 0; i < 4; ++i) {
        int const(&e)[3] = kColours[row][i];
        // The limit matters because rgb would wrap a red above 255 round to a dark value. The
        // largest here is 152 + 40 = 192.
        c[i] = rgb(std::min(e[0] + shift, 255), e[1], e[2]);
    }
    float const u = s * o1;
    auto part = [&](std::uint32_t colour, float l, float top, float r, float bottom) {
        // top and bottom are heights above the foot, so top is the larger number although it
        // becomes the smaller y.
        fillRect(canvas, paint, colour, cx + l * u, b - top * u, cx + r * u, b - bottom * u);
    };
    paint.style = gfx::Paint::Fill;
    part(c[0], -0.44f, 0.52f, -0.04f, 0.0f);
    part(c[1], -0.48f, 0.42f, -0.06f, 0.16f);
    part(c[0], 0.04f, 0.48f, 0.44f, 0.0f);
    part(c[1], 0.06f, 0.38f, 0.48f, 0.14f);
    // With one pick left the inner crown and the berries are gone and the two side clumps remain.
    // Two berries show from two picks up, a third at exactly three.
    if (o.hitsLeft > 1) {
        std::uint32_t const berry = season == Season::Autumn ? 0xffb43c1eu : 0xffd83030u;
        part(c[2], -0.28f, 0.68f, 0.28f, 0.24f);
        part(c[3], -0.22f, 0.62f, 0.22f, 0.36f);
        part(berry, -0.3f, 0.42f, -0.18f, 0.3f);
        part(berry, 0.1f, 0.38f, 0.22f, 0.26f);
        if (o.hitsLeft == 3)
            fillRect(canvas, paint, berry, cx - 0.06f * s, b - 0.56f * s, cx + 0.06f * s, b - 0.44f * s);
        if (season != Season::Winter) part(0xff68c850u, -0.2f, 0.6f, -0.08f, 0.48f);
    }
    if (snow > 0.2f) {
        // The ramp starts at 0.2 here: snow of 0.6 is halfway and gives an alpha of about 95.
        int const a = std::clamp(static_cast<int>((snow - 0.2f) / 0.8f * 190.0f), 0, 190);
        if (a > 0)
            fillRect(canvas, paint, withAlpha(a, 0xe6ebf2u), cx - 0.32f * u, b - 0.68f * u, cx + 0.32f * u,
                     b - 0.68f * u + 0.12f * s * snow);
    }
}

// Three separate stalks, each leaning about its own foot at 0.92 of the tile. In moving air they
// lean up to 20 degrees with the wind and tremble by 2.5, both scaled by its strength; a shift of
// 1.1 in the phase keeps the three from moving as one.
void drawWildWheat(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                   float windStrength, float windDir) {
    static constexpr float kOffsets[3] = {0.22f, 0.5f, 0.72f};
    nature::Bounds bounds;
    for (float offset : kOffsets) {
        float const c = x + offset * s;
        bounds.addTurning(c - 0.07f * s, y + 0.06f * s, c + 0.07f * s, y + 0.92f * s, c, y + 0.92f * s);
    }
    if (bounds.outOfSight(canvas)) return;
    float const px = static_cast<float>(o.x());
    float const py = static_cast<float>(o.y());
    paint.style = gfx::Paint::Fill;
    for (int i = 0; i < 3; ++i) {
        float const c = x + kOffsets[i] * s;
        float angle = 0.0f;
        if (windStrength >= kCalm)
            angle = std::sin(1.9f * px + 2.7f * py + 1.1f * static_cast<float>(i) + 7.0f * o.animClock) * 2.5f *
                        windStrength +
                    windDir * windStrength * 20.0f;
        // Lives for one pass of the loop, so the canvas is upright again before the next stalk;
        // otherwise the angles would add up.
        Turn stalk(canvas, angle, c, y + 0.92f * s);
        fillRect(canvas, paint, 0xffb49b37u, c - 0.025f * s, y + 0.4f * s, c + 0.025f * s, y + 0.92f * s);
        fillRect(canvas, paint, 0xffdcbe3cu, c - 0.07f * s, y + 0.14f * s, c + 0.07f * s, y + 0.4f * s);
        // The tip overlaps the ear by 0.02 tiles, so no gap shows between them.
        fillRect(canvas, paint, 0xfff0d250u, c - 0.03f * s, y + 0.06f * s, c + 0.03f * s, y + 0.16f * s);
    }
}

void drawWildCarrot(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    if (tileOutOfSight(canvas, x, y, s)) return;
    // The variant moves the plant sideways: its column lies at 0.40, 0.48 or 0.56 of the tile.
    float const c = x + (0.4f + 0.08f * static_cast<float>(variantRow(o))) * s;
    float const b = y + 0.72f * s;
    auto part = [&](std::uint32_t colour, float l, float t, float r, float bottom) {
        fillRect(canvas, paint, colour, c + l * s, b + t * s, c + r * s, b + bottom * s);
    };
    paint.style = gfx::Paint::Fill;
    part(0xff3ca037u, -0.06f, -0.28f, -0.02f, -0.04f);
    part(0xff3ca037u, -0.02f, -0.32f, 0.02f, -0.02f);
    part(0xff3ca037u, 0.02f, -0.26f, 0.06f, -0.06f);
    part(0xff5ac850u, -0.05f, -0.28f, -0.02f, -0.18f);
    part(0xff5ac850u, -0.01f, -0.32f, 0.01f, -0.2f);
    part(0xff5ac850u, 0.02f, -0.26f, 0.05f, -0.16f);
    // Painted after the leaves, so the root's top covers the foot of the middle leaf, which
    // reaches 0.02 further down than the root begins.
    part(0xffdc7823u, -0.04f, -0.04f, 0.04f, 0.06f);
    part(0xffc86419u, -0.02f, 0.04f, 0.02f, 0.1f);
}

void drawWildPotato(WorldObject const&, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    if (tileOutOfSight(canvas, x, y, s)) return;
    float const cx = x + 0.5f * s;
    // Offsets are measured from this line and negative ones go up; the blossom's top at -0.8 ends
    // 0.05 tiles below the tile's upper edge.
    float const b = y + 0.85f * s;
    auto part = [&](std::uint32_t colour, float l, float t, float r, float bottom) {
        fillRect(canvas, paint, colour, cx + l * s, b + t * s, cx + r * s, b + bottom * s);
    };
    paint.style = gfx::Paint::Fill;
    part(0xff378c32u, -0.38f, -0.55f, 0.38f, -0.08f);
    part(0xff48a541u, -0.28f, -0.68f, 0.28f, -0.3f);
    part(0xff48a541u, -0.44f, -0.42f, -0.28f, -0.16f);
    part(0xff48a541u, 0.28f, -0.4f, 0.44f, -0.14f);
    part(0xffaa64c8u, -0.09f, -0.8f, 0.09f, -0.62f);
    part(0xffdcb4f0u, -0.05f, -0.78f, 0.05f, -0.64f);
}

void drawMushroom(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s, int kind) {
    if (tileOutOfSight(canvas, x, y, s)) return;
    // cap, highlight, rim
    static constexpr std::uint32_t kLooks[3][3] = {
        {0xffdc3228u, 0xffff6450u, 0xffaa140fu},  // amanita
        {0xff8c5a32u, 0xffb48250u, 0xff5f3719u},  // bolete
        {0xfff0b43cu, 0xffffdc64u, 0xffb4781eu},  // chanterelle
    };
    // An unknown kind takes the nearest row; the clamped value also sets the phase of the bob and
    // decides on the dots below.
    int const k = std::clamp(kind, 0, 2);
    float const h = s / 16.0f;
    float const cx = x + 0.5f * s;
    float const f = y + 0.95f * s;
    // The cap's centre floats 5 units above the foot, give or take 0.4, with a phase that differs
    // by kind.
    float const g = f - 5.0f * h + 0.4f * h * std::sin(1.2f * o.animClock + 1.7f * static_cast<float>(k));
    // Rectangles in units h around (cx, g).
    auto part = [&](std::uint32_t colour, float l, float t, float r, float b) {
        fillRect(canvas, paint, colour, cx + l * h, g + t * h, cx + r * h, g + b * h);
    };
    paint.style = gfx::Paint::Fill;
    // The stem runs from the moving cap to the fixed foot f, so it stretches and shrinks with the
    // bob instead of lifting off the ground.
    fillRect(canvas, paint, 0xfff5ebd7u, cx - 1.6f * h, g + 0.5f * h, cx + 1.6f * h, f);
    fillRect(canvas, paint, 0xffc8bea5u, cx, g + 0.5f * h, cx + 1.6f * h, f);
    std::uint32_t const cap = kLooks[k][0];
    // The cap follows the stem because its lower edge at 1.6 hides the stem's top at 0.5. Three
    // ever narrower layers give it a stepped dome.
    part(cap, -4.0f, -0.5f, 4.0f, 1.6f);
    part(cap, -3.4f, -1.6f, 3.4f, -0.5f);
    part(cap, -2.4f, -2.4f, 2.4f, -1.6f);
    part(kLooks[k][1], -2.8f, -1.4f, -0.6f, -0.4f);
    part(kLooks[k][2], -4.0f, 1.0f, 4.0f, 1.6f);
    if (k == 0) {
        std::uint32_t const dot = 0xfff5f0dcu;
        part(dot, -2.6f, -1.0f, -1.8f, -0.2f);
        part(dot, 1.0f, -1.6f, 1.8f, -0.8f);
        part(dot, -0.4f, 0.2f, 0.4f, 0.9f);
        part(dot, 2.4f, 0.2f, 3.0f, 0.8f);
    }
}

void drawFlower(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                std::uint32_t petal, std::uint32_t highlight, float windStrength, float windDir) {
    // Variants 0, 1 and 2 put the stem at 0.35, 0.47 and 0.59 of the tile's width.
    float const c = x + (0.35f + 0.12f * static_cast<float>(variantRow(o))) * s;
    nature::Bounds bounds;
    // The pivot lies 0.14 tiles below the lowest painted part, so it adds to the reach: 0.22
    // across and 0.6 up give about 0.64 tiles.
    bounds.addTurning(c - 0.22f * s, y + 0.32f * s, c + 0.22f * s, y + 0.78f * s, c, y + 0.92f * s);
    if (bounds.outOfSight(canvas)) return;
    float angle = 0.0f;
    if (windStrength >= kCalm)
        angle = windDir * windStrength * 18.0f +
                2.0f * windStrength *
                    std::sin(2.1f * static_cast<float>(o.x()) + 3.3f * static_cast<float>(o.y()) + 6.8f * o.animClock);
    // Stays alive to the end of the function, so stem, leaf and blossom swing together; in calm
    // air the angle is 0 and nothing is turned.
    Turn turn(canvas, angle, c, y + 0.92f * s);
    float const b = y + 0.72f * s;
    auto part = [&](std::uint32_t colour, float l, float t, float r, float bottom) {
        fillRect(canvas, paint, colour, c + l * s, b + t * s, c + r * s, b + bottom * s);
    };
    paint.style = gfx::Paint::Fill;
    part(0xff3c8c32u, -0.025f, -0.28f, 0.025f, 0.06f);
    part(0xff46a03au, 0.025f, -0.18f, 0.14f, -0.06f);
    part(petal, -0.22f, -0.33f, -0.08f, -0.18f);
    part(petal, 0.08f, -0.33f, 0.22f, -0.18f);
    part(petal, -0.06f, -0.4f, 0.06f, -0.26f);
    part(petal, -0.06f, -0.18f, 0.06f, -0.04f);
    part(highlight, -0.18f, -0.27f, -0.1f, -0.19f);
    // The centre goes over the petals and covers the lower part of the top one.
    part(0xfff0d228u, -0.08f, -0.37f, 0.08f, -0.21f);
    part(0xfffff064u, -0.04f, -0.35f, 0.04f, -0.23f);
}

}  // namespace game
