// The decorative trees whose crowns are stacks of horizontal bands (birch,
// oak, maple, weeping willow) and the four fruit trees from seedling to ripe.
#include <algorithm>
#include <cmath>

#include "game/view/world_object_draw_nature.h"
#include "game/world/world_object.h"
#include "gfx/canvas.h"
#include "gfx/paint.h"

namespace game {

namespace {

using nature::fillRect;
using nature::Turn;
using nature::withAlpha;

// One band of a crown: its width as a share of the crown's, and where it
// starts as a share of the crown's height.
struct Tier {
    float width;
    float top;
};

// Bands i = 0 .. n - 2 end where the next one starts; the last reaches the
// crown's bottom.
void drawTierCrown(gfx::Canvas& canvas, gfx::Paint& paint, float cx, float top, float height, float width,
                   Tier const* tiers, int n) {
    // Uses whatever colour the paint already holds, so the caller sets it first. The tops must
    // start at 0 and rise, or the bands would leave gaps or turn upside down. For a birch crown
    // 100 high, band 0 covers 0 to 16 at 0.3 of the width and band 1 covers 16 to 34 at 0.58.
    for (int i = 0; i < n; ++i) {
        float const t = top + height * tiers[i].top;
        float const b = i + 1 < n ? top + height * tiers[i + 1].top : top + height;
        float const half = 0.5f * width * tiers[i].width;
        canvas.drawRect(cx - half, t, cx + half, b, paint);
    }
}

// Builds an opaque colour. The clamp matters because a negative channel, once cast and shifted,
// would set bits in the channels above it.
std::uint32_t rgb(int r, int g, int b) {
    return 0xff000000u | static_cast<std::uint32_t>(std::clamp(r, 0, 255)) << 16 |
           static_cast<std::uint32_t>(std::clamp(g, 0, 255)) << 8 | static_cast<std::uint32_t>(std::clamp(b, 0, 255));
}

// The kind selects the extra details and the leaf colours, while a BandedLook supplies the
// measurements. The two travel separately into drawBanded, so each caller has to pass a matching
// pair.
enum class Banded { Birch, Oak, Maple, Willow };

// Everything in which the four banded trees differ. Lengths are shares of
// the tree's width W, its height H, the crown's width K or the crown's
// height d, as named.
struct BandedLook {
    // Both width and height are multiplied by this size, so a tree keeps its proportions as it
    // grows.
    float stages[4];  // size by growth stage 0..3
    float grown;      // size at any other stage
    float widthFactor;
    float heightFactor;
    float trunkHalf;  // x W
    float trunkTop;   // x H above the ground
    std::uint32_t trunk;
    std::uint32_t shade;  // right half of the trunk; 0 for none
    float sway;           // share of the crown angle
    float crownWidth;     // K, x W
    float crownTop;       // x H above the ground
    float crownBottom;    // x H above the ground; below 0: the trunk top
    Tier const* tiers;
    int tierCount;
    float lightL, lightR, lightT, lightB;  // highlight: x K, x d below the top
    float shadowL, shadowR, shadowT;       // shadow, to the crown's bottom
    float snowC1, snowE1, snowC2, snowE2;  // drift half-widths x K, depths x d
    bool snowDepthsInH;                    // the willow's depths are x H
};

// The length of each table is repeated by hand as `tierCount` in the look below. Adding or
// removing a band means changing both, since too large a count would read past the array.
constexpr Tier kBirchTiers[] = {{0.3f, 0.0f}, {0.58f, 0.16f}, {0.82f, 0.34f}, {0.95f, 0.54f}, {0.9f, 0.76f}};
constexpr Tier kOakTiers[] = {{0.55f, 0.0f}, {0.82f, 0.14f}, {0.96f, 0.3f},
                              {1.0f, 0.5f},  {0.96f, 0.72f}, {0.82f, 0.88f}};
constexpr Tier kMapleTiers[] = {{0.42f, 0.0f}, {0.7f, 0.16f}, {0.9f, 0.34f}, {1.0f, 0.54f}, {0.92f, 0.78f}};
constexpr Tier kWillowTiers[] = {{0.45f, 0.0f}, {0.72f, 0.18f}, {0.92f, 0.36f}, {1.0f, 0.55f}, {0.94f, 0.78f}};

// The values are matched to the fields by position, and two swapped floats would still compile. At
// stage 3 with s = 100 this gives W = 160 and H = 210. The trunk top is then 115.5 above the
// ground and the crown runs from 189 down to 94.5, so it overlaps the trunk and hides the joint.
constexpr BandedLook kBirch = {{0.28f, 0.52f, 0.76f, 1.0f}, 1.3f, 1.6f, 2.1f, 0.1f, 0.55f, 0xffebe6dcu, 0xffb4afa5u,
                               1.0f, 1.0f, 0.9f, 0.45f, kBirchTiers, 5,
                               -0.28f, 0.04f, 0.18f, 0.5f, 0.05f, 0.4f, 0.55f,
                               0.18f, 0.06f, 0.32f, 0.14f, false};
// The zero shade leaves the trunk in one colour; drawBanded gives the oak painted grooves and a
// root flare instead.
constexpr BandedLook kOak = {{0.3f, 0.55f, 0.78f, 1.0f}, 1.4f, 2.1f, 2.3f, 0.2f, 0.45f, 0xff553216u, 0u,
                             0.65f, 1.15f, 0.95f, 0.3f, kOakTiers, 6,
                             -0.36f, 0.04f, 0.12f, 0.48f, 0.04f, 0.42f, 0.5f,
                             0.24f, 0.06f, 0.4f, 0.14f, false};
constexpr BandedLook kMaple = {{0.28f, 0.52f, 0.76f, 1.0f}, 1.32f, 1.9f, 2.2f, 0.14f, 0.48f, 0xff824b23u, 0xff5f3716u,
                               0.85f, 1.05f, 0.92f, 0.4f, kMapleTiers, 5,
                               -0.3f, 0.04f, 0.18f, 0.5f, 0.04f, 0.38f, 0.55f,
                               0.2f, 0.06f, 0.36f, 0.14f, false};
// The negative crown bottom makes the crown end at the trunk top, so its height is 0.95 H - 0.55 H
// = 0.4 H. The snow depths 0.04 and 0.1 are of H, which here means a tenth and a quarter of the
// crown.
constexpr BandedLook kWillow = {{0.3f, 0.55f, 0.78f, 1.0f}, 1.3f, 2.0f, 2.2f, 0.13f, 0.55f, 0xff8c6941u, 0xff644b2du,
                                0.75f, 1.1f, 0.95f, -1.0f, kWillowTiers, 5,
                                -0.3f, 0.05f, 0.1f, 0.45f, 0.05f, 0.4f, 0.55f,
                                0.2f, 0.04f, 0.32f, 0.1f, true};

struct CrownColours {
    std::uint32_t crown;
    std::uint32_t light;
    std::uint32_t shadow;
};

// The birch and the oak keep their summer leaves through Winter; only
// Autumn changes them. The willow never changes.
CrownColours crownColours(Banded kind, Season season) {
    bool const autumn = season == Season::Autumn;
    switch (kind) {
    case Banded::Birch:
        return autumn ? CrownColours{0xffe6c83cu, 0xffffe650u, 0xffc8aa28u}
                      : CrownColours{0xffaadc64u, 0xffc8fa78u, 0xff8cbe50u};
    case Banded::Oak:
        return autumn ? CrownColours{0xffc8781eu, 0xffeb9b32u, 0xffb45a0fu}
                      : CrownColours{0xff326e28u, 0xff55913cu, 0xff1e5019u};
    case Banded::Maple: {
        static constexpr int kRed[3] = {160, 80, 220};
        static constexpr int kGreen[3] = {220, 170, 80};
        static constexpr int kBlue[3] = {90, 60, 35};
        // The enum's numeric value is the index into the three tables, so reordering Season would
        // change the maple's colours without any error.
        int const i = static_cast<int>(season);
        int r = 150, g = 100, b = 60;  // bare brown for Winter and anything unknown
        if (i >= 0 && i <= 2) {
            r = kRed[i];
            g = kGreen[i];
            b = kBlue[i];
        }
        // Highlight and shadow are fixed offsets from the base colour. Entry 0, (160, 220, 90),
        // gives (195, 250, 115) and (135, 190, 75). The strongest red, 220 + 35, lands exactly on
        // 255, so a higher one would be clamped.
        return {rgb(r, g, b), rgb(r + 35, g + 30, b + 25), rgb(r - 25, g - 30, b - 15)};
    }
    case Banded::Willow: break;
    }
    return {0xff9bc382u, 0xffb4d796u, 0xff7da564u};
}

// Works out all measurements first, then skips a tree that is out of sight, then paints from back
// to front: trunk, bark, crown, snow, and last the maple's fallen leaves or the willow's strands.
// (x, y) is the top-left corner of the tile; the tree stands centred on its bottom edge and grows
// upward.
void drawBanded(Banded kind, BandedLook const& look, WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint,
                float x, float y, float s, float windStrength, float windDir, Season season, float snow) {
    int const stage = o.growthStage;
    // A negative stage also gets the grown size, so no stage value can index outside the array.
    float const k = stage >= 0 && stage < 4 ? look.stages[stage] : look.grown;
    float const W = look.widthFactor * s * k;
    float const H = look.heightFactor * s * k;
    float const cx = x + 0.5f * s;
    float const b = y + s;
    float const w = look.trunkHalf * W;
    // The trunk top is also the point the crown turns about, both in the bounds and in the
    // drawing. The two must agree or the visibility test would cover the wrong area.
    float const T = b - look.trunkTop * H;
    float const K = look.crownWidth * W;
    float const top = b - look.crownTop * H;
    float const bottom = look.crownBottom < 0.0f ? T : b - look.crownBottom * H;
    float const d = bottom - top;

    // The bounds have to cover everything painted below, or a tree would vanish while part of it
    // is still on screen. Whoever adds or widens a detail must widen them too.
    nature::Bounds bounds;
    bounds.add(cx - 1.4f * w, T, cx + 1.4f * w, b);  // trunk and the oak's root flare
    // The extra 0.02 H at the top makes room for the snow drift, which starts that far above the
    // crown.
    bounds.addTurning(cx - 0.5f * K, top - 0.02f * H, cx + 0.5f * K, bottom, cx, T);
    // Covers the fallen leaves. They are drawn only in Autumn, but the area is added in every
    // season.
    if (kind == Banded::Maple) bounds.add(cx - 0.3f * W, b - 0.2f * H, cx + 0.25f * W, b);
    if (kind == Banded::Willow) {
        // The outer strands, whose swings add up along three pieces.
        float const ws = std::fabs(windStrength);
        // Adds the largest value of every swing term in the strand loop, with each sine taken as
        // 1. The factor 2 is the loop's `m` at the outermost strands. In still air this is 2 *
        // (0.06 W + 0.04 W) = 0.2 W. The terms have to follow any change made in the loop.
        float const swing =
            2.0f * (0.06f * W + 0.08f * W * ws + 0.18f * W * ws * std::fabs(windDir) + 0.06f * W * ws + 0.04f * W);
        // The outermost strand hangs 0.38 K from the middle and is 0.012 W wide to either side.
        // With K = 1.1 W and no wind the reach is about 0.63 W, more than the crown's half-width
        // of 0.55 W.
        float const reach = 0.38f * K + swing + 0.012f * W;
        bounds.add(cx - reach, T - 0.06f * H, cx + reach, b);
    }
    if (bounds.outOfSight(canvas)) return;
    paint.style = gfx::Paint::Fill;

    fillRect(canvas, paint, look.trunk, cx - w, T, cx + w, b);
    if (kind == Banded::Birch) {
        for (int i = 0; i < 5; ++i) {
            float const half = (i % 2 == 0 ? 0.7f : 1.0f) * w;
            float const top = T + 0.1f * H * static_cast<float>(i);
            fillRect(canvas, paint, 0xff231e19u, cx - half, top, cx + half, top + 0.018f * H);
        }
    } else if (kind == Banded::Oak) {
        std::uint32_t const groove = 0xff37200eu;
        fillRect(canvas, paint, groove, cx - 0.7f * w, b - 0.4f * H, cx - 0.3f * w, b - 0.05f * H);
        fillRect(canvas, paint, groove, cx + 0.3f * w, b - 0.42f * H, cx + 0.7f * w, b - 0.1f * H);
        // The flare is 1.4 times the trunk's half-width, which is why the trunk's bounds are that
        // wide for all four kinds.
        fillRect(canvas, paint, groove, cx - 1.4f * w, b - 0.05f * H, cx + 1.4f * w, b);
    }
    if (look.shade != 0u) fillRect(canvas, paint, look.shade, cx, T, cx + w, b);

    CrownColours const colours = crownColours(kind, season);
    {
        // The braces limit the turn to the crown, its shading and its snow. What comes after the
        // block is drawn upright. The look's `sway` scales the angle, so the oak with 0.65 bends
        // less than the birch with 1.
        Turn sway(canvas, o.crownAngle(windStrength, windDir) * look.sway, cx, T);
        // drawTierCrown takes no colour of its own, so it has to be set here.
        paint.color = colours.crown;
        drawTierCrown(canvas, paint, cx, top, d, K, look.tiers, look.tierCount);
        fillRect(canvas, paint, colours.light, cx + look.lightL * K, top + look.lightT * d, cx + look.lightR * K,
                 top + look.lightB * d);
        fillRect(canvas, paint, colours.shadow, cx + look.shadowL * K, top + look.shadowT * d, cx + look.shadowR * K,
                 bottom);
        if (snow > 0.2f) {
            // Fades in above a snow level of 0.2: 0.6 gives about half of the full 220. Just above
            // the threshold the value truncates to 0, and the check below then skips the drifts.
            int const a = std::clamp(static_cast<int>((snow - 0.2f) / 0.8f * 220.0f), 0, 220);
            float const unit = look.snowDepthsInH ? H : d;
            float const e1 = look.snowE1 * unit;
            float const e2 = look.snowE2 * unit;
            if (a > 0) {
                std::uint32_t const white = withAlpha(a, 0xf0f5fau);
                // A narrow drift on the very top and a wider one from e1 to e2 below it. They meet
                // at e1 without overlapping, since a doubled translucent strip would look
                // brighter.
                fillRect(canvas, paint, white, cx - look.snowC1 * K, top - 0.02f * H, cx + look.snowC1 * K, top + e1);
                fillRect(canvas, paint, white, cx - look.snowC2 * K, top + e1, cx + look.snowC2 * K, top + e2);
            }
        }
    }

    if (kind == Banded::Maple && season == Season::Autumn) {
        fillRect(canvas, paint, 0xffff8232u, cx - 0.3f * W, b - 0.2f * H, cx - 0.25f * W, b - 0.16f * H);
        fillRect(canvas, paint, 0xffff8232u, cx + 0.2f * W, b - 0.1f * H, cx + 0.25f * W, b - 0.06f * H);
        fillRect(canvas, paint, 0xffdc641eu, cx - 0.05f * W, b - 0.04f * H, cx, b);
    }

    if (kind == Banded::Willow) {
        // The strands hang from the crown and swing on their own, even in
        // still air, so they are drawn unturned; the outer ones swing most.
        float const t = o.animClock;
        // Starting 0.06 H above the trunk top, where the willow's crown ends, tucks the upper ends
        // of the strands into the crown.
        float const hang = T - 0.06f * H;
        float const q = 0.012f * W;
        paint.color = 0xff7da564u;
        for (int i = 0; i < 9; ++i) {
            float const fi = static_cast<float>(i);
            // Runs from -1 at strand 0 through 0 at strand 4 to 1 at strand 8, so `m` is 2 at the
            // edges and 1 in the middle.
            float const e = (fi - 4.0f) * 0.25f;
            float const m = 1.0f + std::fabs(e);
            float const j = cx + e * 0.38f * K;
            // Three terms: a slow sway that needs no wind, a faster flutter that grows with the
            // wind, and a steady push to the side set by its direction. The `fi` offset in the
            // sines delays each strand a little, so a wave runs along the row.
            float const j2 = j + m * (0.06f * W * std::sin(1.6f * t + 0.45f * fi) +
                                      0.08f * W * windStrength * std::sin(4.5f * t + 0.7f * fi) +
                                      0.18f * W * windStrength * windDir);
            // Builds on j2, so the lowest piece carries the middle one's shift as well as its own
            // and the strand trails outward. A new term here belongs in `swing` above too.
            float const j3 = j2 + m * (0.06f * W * windStrength * std::sin(5.2f * t + 0.9f * fi) +
                                       0.04f * W * std::sin(1.6f * t + 0.45f * fi + 0.8f));
            canvas.drawRect(j - q, hang, j + q, hang + 0.14f * H, paint);
            // Each piece starts 0.01 H above the end of the one before it, which keeps the strand
            // from showing gaps between its heights.
            canvas.drawRect(j2 - q, hang + 0.13f * H, j2 + q, hang + 0.27f * H, paint);
            canvas.drawRect(j3 - q, hang + 0.26f * H, j3 + q, b - 0.1f * H, paint);
        }
    }
}

}  // namespace

void drawBirchTree(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                   float windStrength, float windDir, Season season, float snow) {
    drawBanded(Banded::Birch, kBirch, o, canvas, paint, x, y, s, windStrength, windDir, season, snow);
}

void drawOakTree(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                 float windStrength, float windDir, Season season, float snow) {
    drawBanded(Banded::Oak, kOak, o, canvas, paint, x, y, s, windStrength, windDir, season, snow);
}

void drawMapleTree(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                   float windStrength, float windDir, Season season, float snow) {
    drawBanded(Banded::Maple, kMaple, o, canvas, paint, x, y, s, windStrength, windDir, season, snow);
}

void drawWeepingWillow(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                       float windStrength, float windDir, Season season, float snow) {
    drawBanded(Banded::Willow, kWillow, o, canvas, paint, x, y, s, windStrength, windDir, season, snow);
}

// Stages 0 to 3 are drawn and any other stage paints nothing. The last two parameters, season and
// snow, are unnamed because this tree looks the same in all weather. Stages 0 and 1 run on to the
// drop mark at the end, while 2 and 3 return before it.
void drawFruitTree(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                   float windStrength, float windDir, std::uint32_t fruit, std::uint32_t fruitHighlight, Season,
                   float) {
    // Across the crown's half-width and down its height, from the top.
    static constexpr float kFruitPos[8][2] = {{-0.5f, 0.4f}, {0.3f, 0.35f}, {-0.2f, 0.65f}, {0.55f, 0.6f},
                                              {-0.6f, 0.75f}, {0.1f, 0.85f}, {0.45f, 0.8f}, {-0.35f, 0.55f}};
    float const cx = x + s;  // the middle of the two-tile footprint
    float const h = y + s;
    float mark = 0.0f;  // bottom of the drop mark over a young tree
    nature::Bounds bounds;
    switch (o.growthStage) {
    // The top edge includes the drop mark: its bottom is at 0.9 s and it is 0.15 s tall, which
    // gives 1.05 s. Stage 1 likewise reaches 1.7 s + 0.15 s = 1.85 s.
    case 0: bounds.add(cx - 0.3f * s, h - 1.05f * s, cx + 0.3f * s, h); break;
    case 1:
        bounds.add(cx - 0.15f * s, h - 1.85f * s, cx + 0.15f * s, h);  // trunk and the drop mark
        bounds.addTurning(cx - 0.45f * s, h - 1.5f * s, cx + 0.45f * s, h - 0.8f * s, cx, h - 1.1f * s);
        break;
    case 2:
    case 3:
        // Crown from 2.7 s above the ground to 0.2 s above it, turning about
        // the trunk top 0.7 s up; the fruits hang inside it.
        bounds.add(cx - 0.12f * s, h - 0.7f * s, cx + 0.12f * s, h);
        bounds.addTurning(cx - 0.95f * s, h - 2.72f * s, cx + 0.95f * s, h - 0.2f * s, cx, h - 0.7f * s);
        break;
    default: return;
    }
    if (bounds.outOfSight(canvas)) return;
    paint.style = gfx::Paint::Fill;

    switch (o.growthStage) {
    case 0: {
        float const u = 0.1f * s;
        fillRect(canvas, paint, 0xff785028u, cx - 3.0f * u, h - 2.0f * u, cx + 3.0f * u, h);
        fillRect(canvas, paint, 0xff64411eu, cx - 0.5f * u, h - 6.0f * u, cx + 0.5f * u, h - 2.0f * u);
        fillRect(canvas, paint, 0xff3c9632u, cx - 2.0f * u, h - 7.0f * u, cx, h - 5.0f * u);
        fillRect(canvas, paint, 0xff3c9632u, cx, h - 8.0f * u, cx + 2.0f * u, h - 6.0f * u);
        mark = h - 9.0f * u;
        break;
    }
    case 1: {
        float const u = h - 1.5f * s;
        fillRect(canvas, paint, 0xff6e461eu, cx - 0.15f * s, u + 0.4f * s, cx + 0.15f * s, h);
        {
            // A young crown bends by only half the angle. The inner block ends the turn before the
            // drop mark is drawn, so the mark stays upright.
            Turn sway(canvas, 0.5f * o.crownAngle(windStrength, windDir), cx, u + 0.4f * s);
            fillRect(canvas, paint, 0xff37872du, cx - 0.45f * s, u, cx + 0.45f * s, u + 0.7f * s);
            fillRect(canvas, paint, 0xff46a537u, cx - 0.35f * s, u + 0.05f * s, cx + 0.35f * s, u + 0.5f * s);
            fillRect(canvas, paint, 0xff5abe46u, cx - 0.2f * s, u + 0.1f * s, cx + 0.1f * s, u + 0.35f * s);
        }
        mark = u - 0.2f * s;
        break;
    }
    case 2:
    case 3: {
        float const d = h - 0.2f * s;
        float const T = d - 0.5f * s;
        fillRect(canvas, paint, 0xff734820u, cx - 0.12f * s, T, cx + 0.12f * s, h);
        fillRect(canvas, paint, 0xff553214u, cx, T, cx + 0.12f * s, h);
        // This turn lasts until the return, so the fruits move with the crown.
        Turn sway(canvas, o.crownAngle(windStrength, windDir), cx, T);
        float const B = 0.95f * s;
        float const D = h - 2.7f * s;
        // Three overlapping blocks give the stepped outline: a narrow one over the full height,
        // the widest across the middle, and a lighter one on top that leaves the darker edges
        // showing.
        fillRect(canvas, paint, 0xff307828u, cx - 0.6f * B, D, cx + 0.6f * B, d);
        fillRect(canvas, paint, 0xff3c9130u, cx - B, D + 0.4f * s, cx + B, d - 0.3f * s);
        fillRect(canvas, paint, 0xff48a538u, cx - 0.85f * B, D + 0.2f * s, cx + 0.85f * B, T);
        fillRect(canvas, paint, 0xff5fc346u, cx - 0.6f * B, D + 0.25f * s, cx - 0.1f * B, D + 0.55f * s);
        fillRect(canvas, paint, 0xff32822au, cx + 0.1f * B, d - 0.7f * s, cx + 0.7f * B, d - 0.4f * s);
        if (o.growthStage == 3) {
            float const G = 0.09f * s;
            // The tile position goes into the phase of the bobbing, so neighbouring trees do not
            // move in step.
            float const X = static_cast<float>(o.x());
            float const Y = static_cast<float>(o.y());
            for (auto const& p : kFruitPos) {
                float const fx = cx + p[0] * B;
                // For the first entry (-0.5, 0.4) the crown height d - D is 2.5 s, so the fruit
                // sits 0.475 s left of the middle and 1.0 s below the crown's top, give or take
                // 0.01 s.
                float const fy = D + p[1] * (d - D) + 0.01f * s * std::sin(1.5f * o.animClock + 3.0f * p[0] +
                                                                        1.3f * X + 0.7f * Y);
                fillRect(canvas, paint, fruit, fx - G, fy - G, fx + G, fy + G);
                fillRect(canvas, paint, fruitHighlight, fx - 0.5f * G, fy - G, fx + 0.5f * G, fy - 0.3f * G);
            }
        }
        return;
    }
    default: return;
    }
    // The mark hangs above the plant until the tree has been watered; `mark` was set by whichever
    // young stage ran.
    if (!o.fruitWatered)
        fillRect(canvas, paint, 0xff64a0dcu, cx - 0.08f * s, mark - 0.15f * s, cx + 0.08f * s, mark);
}

}  // namespace game
