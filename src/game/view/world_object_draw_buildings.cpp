// The crafting stations, the hut, the chest and the well: axis-aligned
// rectangles laid out in one of three frames (the station box, the tile,
// twelfths of a tile), with the stations' animations read off the object's
// clock.
#include "game/view/map_label.h"
#include "game/view/world_object_draw_buildings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "game/world/world_object.h"
#include "gfx/canvas.h"
#include "gfx/color.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {

// Rectangles given as a..b across and c..d down in units of `unit` from
// (left, top).
struct Frame {
    // References to the caller's canvas and paint, so a Frame is good only for the one draw call
    // that made it.
    gfx::Canvas& canvas;
    gfx::Paint& paint;
    float left;
    float top;
    float unit;

    // The arguments are two edges across and then two edges down, not a corner with a width and
    // height. With left 84 and unit 64, a = 0.25 and b = 0.75 give the pixels 100 to 132. Values
    // below 0 or above 1 are allowed and reach outside the frame, as chimneys and smoke do. Only
    // the colour is set here; the fill style must already be in place.
    void rect(float a, float b, float c, float d, std::uint32_t colour) const {
        paint.color = colour;
        canvas.drawRect(left + a * unit, top + c * unit, left + b * unit, top + d * unit, paint);
    }
    // A rectangle of half-extents (hx, hy) about (cx, cy).
    void around(float cx, float cy, float hx, float hy, std::uint32_t colour) const {
        rect(cx - hx, cx + hx, cy - hy, cy + hy, colour);
    }
    // The size is in pixels while a and b are in frame units, so callers scale the size by the
    // tile themselves. Alignment goes back to Left rather than to what it was before, because the
    // drawers promise to leave it so; the text size stays changed.
    void text(std::string const& text, float size, float a, float b, std::uint32_t colour) const {
        paint.color = colour;
        paint.textSize = size;
        paint.align = gfx::Paint::Center;
        maplabel::draw(canvas, paint, text, left + a * unit, top + b * unit);
        paint.align = gfx::Paint::Left;
    }
};

// A square of side 2 s: from half a tile left of the anchor tile to half a
// tile right of the one after it, over the anchor's row and the row above.
Frame stationBox(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    // Frame::rect relies on this: a stroke style left over from an earlier drawer would turn the
    // solid blocks into outlines.
    paint.style = gfx::Paint::Fill;
    // For a tile of 32 pixels at (100, 200) this gives left 84, top 168 and unit 64. So 0.5 across
    // is the middle of the anchor tile and 1.0 down is its lower edge, where the benches' legs
    // end.
    return Frame{canvas, paint, x - 0.5f * s, y - s, 2.0f * s};
}

// Here one unit is one tile, half the station box's unit, so fractions can't be moved between the
// two frames unchanged. Rows above the anchor tile are negative.
Frame tileFrame(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    paint.style = gfx::Paint::Fill;
    return Frame{canvas, paint, x, y, s};
}

// The top, front panel and two legs that four of the benches stand on.
struct BenchBase {
    // The benches fill this by position: three colours, the top's two edges, the front's upper
    // edge, the leg width, then the order flag. Reordering fields of the same type would still
    // compile and silently change the benches.
    std::uint32_t top, front, legs;
    float topY0, topY1, frontY0;
    float legWidth;  // the legs stand 0.10 in from either side
    bool legsFirst;
};

// The three parts are lambdas so that one set of coordinates serves both painting orders. Whatever
// is painted later covers what it overlaps.
void drawBenchBase(Frame const& f, BenchBase const& b) {
    auto top = [&] { f.rect(0.04f, 0.96f, b.topY0, b.topY1, b.top); };
    auto front = [&] { f.rect(0.08f, 0.92f, b.frontY0, 0.88f, b.front); };
    auto legs = [&] {
        f.rect(0.10f, 0.10f + b.legWidth, 0.85f, 1.00f, b.legs);
        f.rect(0.90f - b.legWidth, 0.90f, 0.85f, 1.00f, b.legs);
    };
    // The legs start at 0.85 and the front ends at 0.88, so they share a strip 0.03 high. Legs
    // first hides their upper ends behind the front; legs last lets them show over it. The benches
    // with legs first also have a top reaching slightly below the front's upper edge, so their top
    // has to come last.
    if (b.legsFirst) {
        legs();
        front();
        top();
    } else {
        top();
        front();
        legs();
    }
}

}  // namespace

// The idle bench is complete before the busy test, and what follows is only the moving hammer and
// its sparks, laid over the still picture.
void drawWorkbench(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    Frame const f = stationBox(canvas, paint, x, y, s);
    drawBenchBase(f, {0xffaa6e37u, 0xff915a2cu, 0xff6e441eu, 0.35f, 0.52f, 0.52f, 0.14f, false});
    f.rect(0.20f, 0.58f, 0.14f, 0.28f, 0xff5a5a5au);  // anvil
    f.rect(0.24f, 0.54f, 0.20f, 0.36f, 0xff464646u);
    f.rect(0.34f, 0.44f, 0.28f, 0.38f, 0xff825a28u);
    f.rect(0.66f, 0.88f, 0.10f, 0.18f, 0xffa06428u);  // mallet
    f.rect(0.72f, 0.82f, 0.18f, 0.24f, 0xffa06428u);
    if (!o.stationBusy) return;

    // The clock counts seconds, so one swing takes 2π / 6, or about 1.05 s.
    float const w = std::sin(6.0f * o.animClock);
    // Maps w from -1..1 to a head position of 0.06..0.16. At the lowest point the head's underside
    // is at 0.24, inside the anvil's face, which spans 0.14 to 0.28.
    float const top = 0.06f + 0.1f * (0.5f * w + 0.5f);
    // The handle comes before the head, which covers the 0.01 where they overlap and so hides the
    // joint.
    f.rect(0.28f, 0.34f, top + 0.07f, top + 0.22f, 0xff8c5a23u);
    f.rect(0.22f, 0.40f, top, top + 0.08f, 0xff505055u);
    f.rect(0.23f, 0.32f, top, top + 0.04f, 0xff6e6e73u);
    // Rows grow downwards, so a large w means a low hammer: the sparks show once the head has
    // passed 0.1475, for a bit under a quarter of each swing.
    if (w > 0.75f) {  // the blow lands
        f.rect(0.40f, 0.46f, 0.22f, 0.26f, 0xffffd228u);
        f.rect(0.44f, 0.48f, 0.18f, 0.21f, 0xffffd228u);
        f.rect(0.48f, 0.52f, 0.24f, 0.28f, 0xffffd228u);
    }
}

void drawTextileBench(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    Frame const f = stationBox(canvas, paint, x, y, s);
    drawBenchBase(f, {0xffa06432u, 0xff875226u, 0xff693e1au, 0.35f, 0.52f, 0.52f, 0.14f, false});
    f.rect(0.10f, 0.52f, 0.08f, 0.36f, 0xff5078c8u);  // cloth
    f.rect(0.11f, 0.51f, 0.09f, 0.18f, 0xff6e9be6u);
    f.rect(0.10f, 0.52f, 0.30f, 0.36f, 0xff375596u);
    f.rect(0.47f, 0.54f, 0.10f, 0.34f, 0xff8cafebu);
    f.rect(0.58f, 0.62f, 0.12f, 0.14f, 0xffc8c8d2u);  // needle
    f.rect(0.61f, 0.65f, 0.14f, 0.16f, 0xffc8c8d2u);
    f.rect(0.64f, 0.68f, 0.16f, 0.18f, 0xffc8c8d2u);
    f.rect(0.67f, 0.71f, 0.18f, 0.20f, 0xffc8c8d2u);
    f.rect(0.58f, 0.61f, 0.10f, 0.13f, 0xff503c14u);
    f.rect(0.74f, 0.90f, 0.12f, 0.34f, 0xffc85050u);  // yarn roll
    f.rect(0.75f, 0.89f, 0.16f, 0.22f, 0xffe67878u);
    f.rect(0.74f, 0.90f, 0.12f, 0.15f, 0xffa03232u);
    f.rect(0.74f, 0.90f, 0.31f, 0.34f, 0xffa03232u);
    if (!o.stationBusy) return;

    float const t = o.animClock;
    // The moving bar's centre runs from 0.15 to 0.47. With its half-width of 0.07 it sweeps 0.08
    // to 0.54, just past both edges of the cloth.
    float const c = 0.31f + 0.16f * std::sin(2.8f * t);
    f.rect(c - 0.07f, c + 0.07f, 0.21f, 0.25f, 0xffd2aa46u);
    f.rect(c - 0.05f, c + 0.05f, 0.215f, 0.235f, 0xfffad76eu);
    // The thread is stretched anew each frame from the bar's right end to the roll's left edge.
    // That end gets no further than 0.54, so the width stays between 0.20 and 0.52 and never turns
    // negative.
    f.rect(c + 0.07f, 0.74f, 0.228f, 0.236f, 0xa0d26464u);  // the thread back to the roll
    // A highlight on the roll, on for 0.1 s and off for 0.1 s, makes it seem to turn.
    if (std::fmod(5.0f * t, 1.0f) < 0.5f) f.rect(0.75f, 0.89f, 0.18f, 0.21f, 0xffffa0a0u);
}

void drawCarpenter(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    Frame const f = stationBox(canvas, paint, x, y, s);
    // The top starts a little lower than the workbench's, at 0.38.
    drawBenchBase(f, {0xffa86c34u, 0xff8a5526u, 0xff643e16u, 0.38f, 0.54f, 0.53f, 0.14f, true});
    f.rect(0.32f, 0.34f, 0.39f, 0.53f, 0xff764b1eu);  // grooves
    f.rect(0.64f, 0.66f, 0.39f, 0.53f, 0xff764b1eu);
    f.rect(0.44f, 0.56f, 0.08f, 0.40f, 0xff504b46u);  // saw post

    // The blade's centre and radius in box units. Its parts, and later its blur and chips, are
    // multiples of r, so the saw can be moved or resized here alone; the post behind it and the
    // plank would not follow.
    float const cx = 0.50f, cy = 0.14f, r = 0.19f;
    static constexpr float kDisc[5][2] = {{1.0f, 0.38f}, {0.92f, 0.58f}, {0.78f, 0.74f}, {0.58f, 0.92f}, {0.38f, 1.0f}};
    // Five overlapping rectangles, from wide and flat to narrow and tall, step round a circle.
    // Their corners lie between 1.07 r and 1.09 r from the centre, which is what makes the outline
    // look round.
    for (auto const& d : kDisc) f.around(cx, cy, d[0] * r, d[1] * r, 0xffb6bcc8u);
    f.rect(cx - 0.5f * r, cx + 0.18f * r, cy - 0.9f * r, cy - 0.7f * r, 0xffdae0ebu);
    f.rect(cx - 0.9f * r, cx - 0.62f * r, cy - 0.48f * r, cy - 0.08f * r, 0xffdae0ebu);
    // Teeth: 0.24 r wide, reaching 0.15 r out.
    float const half = 0.12f * r, reach = 0.15f * r;
    std::uint32_t const tooth = 0xff9ba0acu;
    // The upper tooth ends at 0.14 - 0.19 - 0.0285 = -0.0785, so the saw rises a little above the
    // station box.
    f.rect(cx - half, cx + half, cy - r - reach, cy - r, tooth);
    f.rect(cx - half, cx + half, cy + r, cy + r + reach, tooth);
    f.rect(cx - r - reach, cx - r, cy - half, cy + half, tooth);
    f.rect(cx + r, cx + r + reach, cy - half, cy + half, tooth);
    // The four diagonal teeth. 0.7 is close to the cosine of 45 degrees, but since rectangles
    // can't be rotated these teeth point straight up or down.
    for (float side : {-1.0f, 1.0f}) {
        float const tx = cx + side * 0.7f * r;
        f.rect(tx - half, tx + half, cy - 0.7f * r - reach, cy - 0.7f * r, tooth);
        f.rect(tx - half, tx + half, cy + 0.7f * r, cy + 0.7f * r + reach, tooth);
    }
    // Two crossed bars with a dark square over their middle give a rounded hub.
    f.around(cx, cy, 0.22f * r, 0.0836f * r, 0xff555862u);  // hub
    f.around(cx, cy, 0.0836f * r, 0.22f * r, 0xff555862u);
    f.around(cx, cy, 0.08f * r, 0.08f * r, 0xff30323au);

    f.rect(0.10f, 0.40f, 0.33f, 0.41f, 0xffbc8a44u);  // plank
    f.rect(0.10f, 0.40f, 0.38f, 0.41f, 0xff94692du);
    f.rect(0.36f, 0.42f, 0.33f, 0.41f, 0xffcda052u);
    f.rect(0.60f, 0.74f, 0.34f, 0.39f, 0xffd2ac58u);  // shavings
    f.rect(0.76f, 0.88f, 0.36f, 0.40f, 0xffd2ac58u);
    if (!o.stationBusy) return;

    float const t = o.animClock;
    std::uint32_t const blur = 0x4be6ebf5u;
    // Four still phases of 0.2 s stand for the spinning blade.
    switch (static_cast<int>(5.0f * t) % 4) {
    case 0: f.around(cx, cy, 0.72f * r, 0.07f * r, blur); break;
    case 1:
        f.rect(cx - 0.52f * r, cx - 0.38f * r, cy - 0.56f * r, cy - 0.42f * r, blur);
        f.around(cx, cy, 0.08f * r, 0.08f * r, blur);
        f.rect(cx + 0.38f * r, cx + 0.52f * r, cy + 0.42f * r, cy + 0.56f * r, blur);
        break;
    case 2: f.around(cx, cy, 0.07f * r, 0.72f * r, blur); break;
    default:
        f.rect(cx - 0.52f * r, cx - 0.38f * r, cy + 0.42f * r, cy + 0.56f * r, blur);
        f.around(cx, cy, 0.08f * r, 0.08f * r, blur);
        f.rect(cx + 0.38f * r, cx + 0.52f * r, cy - 0.56f * r, cy - 0.42f * r, blur);
        break;
    }
    // Runs from 0 to 1 once a second and drives both chips. They fly up and to the right while
    // their alpha falls to 0, so the jump back to the start isn't seen. At q = 0.5 the first chip
    // spans 1.05 r to 1.35 r right of the centre with alpha 85.
    float const q = std::fmod(t, 1.0f);
    f.rect(cx + (0.6f + 0.9f * q) * r, cx + (0.9f + 0.9f * q) * r, cy - (0.8f + 0.4f * q) * r,
           cy - (0.5f + 0.4f * q) * r, gfx::withAlpha(0xdcb958u, gfx::channel(170.0f * (1.0f - q))));
    f.rect(cx + (0.2f + 0.7f * q) * r, cx + (0.5f + 0.7f * q) * r, cy - (1.1f + 0.3f * q) * r,
           cy - (0.8f + 0.3f * q) * r, gfx::withAlpha(0xc8a246u, gfx::channel(130.0f * (1.0f - q))));
}

void drawJewelryBench(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    Frame const f = stationBox(canvas, paint, x, y, s);
    drawBenchBase(f, {0xffe4d0aau, 0xff693e1cu, 0xff503014u, 0.38f, 0.54f, 0.52f, 0.12f, true});
    f.rect(0.08f, 0.92f, 0.10f, 0.39f, 0xff64379bu);  // display case
    f.rect(0.08f, 0.92f, 0.10f, 0.13f, 0xff8c5ac8u);
    f.rect(0.08f, 0.92f, 0.36f, 0.39f, 0xff46236eu);

    struct Gem {
        std::uint32_t colour;
        // Each array is in the order that rect takes: left, right, top, bottom.
        float body[4], crown[4], point[4];
        std::uint32_t glintColour;
        float glint[4];
    };
    static constexpr Gem kGems[] = {
        {0xffc81e2du, {0.17f, 0.29f, 0.20f, 0.28f}, {0.20f, 0.26f, 0.15f, 0.21f}, {0.21f, 0.25f, 0.27f, 0.32f},
         0xffff7882u, {0.19f, 0.24f, 0.17f, 0.20f}},  // ruby
        {0xff19a03cu, {0.44f, 0.56f, 0.17f, 0.30f}, {0.47f, 0.53f, 0.13f, 0.18f}, {0.47f, 0.53f, 0.29f, 0.34f},
         0xff64e678u, {0.45f, 0.52f, 0.18f, 0.21f}},  // emerald
        {0xff1e3cc8u, {0.71f, 0.83f, 0.20f, 0.28f}, {0.74f, 0.80f, 0.15f, 0.21f}, {0.75f, 0.79f, 0.27f, 0.32f},
         0xff82aaffu, {0.73f, 0.78f, 0.17f, 0.20f}},  // sapphire
    };
    for (Gem const& g : kGems) {
        // Crown, body and point overlap by 0.01 in each gem, so no gap opens between them when
        // edges land on fractions of a pixel. The glint follows in its own colour and has to stay
        // on top.
        for (float const* r : {g.body, g.crown, g.point}) f.rect(r[0], r[1], r[2], r[3], g.colour);
        f.rect(g.glint[0], g.glint[1], g.glint[2], g.glint[3], g.glintColour);
    }

    std::uint32_t const gold = 0xffd2af1eu;  // a square ring of four bars
    // The upper and lower bars leave the rows 0.46 to 0.48 free and the side bars fill only their
    // ends, so the case of the ring's hole is simply bench left unpainted.
    f.rect(0.33f, 0.45f, 0.42f, 0.46f, gold);
    f.rect(0.33f, 0.45f, 0.48f, 0.52f, gold);
    f.rect(0.33f, 0.37f, 0.46f, 0.48f, gold);
    f.rect(0.41f, 0.45f, 0.46f, 0.48f, gold);
    f.rect(0.34f, 0.44f, 0.43f, 0.45f, 0xffffe150u);
    f.rect(0.60f, 0.63f, 0.44f, 0.54f, 0xffa07832u);  // magnifier
    f.rect(0.56f, 0.72f, 0.38f, 0.48f, 0xff648cbeu);
    f.rect(0.58f, 0.66f, 0.39f, 0.42f, 0xffb4d2f0u);
    if (!o.stationBusy) return;

    float const t = o.animClock;
    // The offset runs from 0 to 0.07, so the little hammer never rises above the box; one stroke
    // takes about 0.97 s.
    float const h = 0.035f * (1.0f - std::sin(6.5f * t));
    f.rect(0.47f, 0.51f, h + 0.01f, h + 0.14f, 0xff784619u);
    f.rect(0.42f, 0.56f, h, h + 0.05f, 0xffaaa5afu);
    f.rect(0.43f, 0.52f, h, h + 0.02f, 0xffdcd7e6u);

    float const px = 0.76f, py = 0.44f, a = 0.07f;
    f.around(px, py, a, 0.35f * a, 0xff6e6964u);
    f.around(px, py, 0.35f * a, a, 0xff6e6964u);
    f.around(px, py, 0.22f * a, 0.22f * a, 0xffa09b91u);
    // A light spot circles at 0.6 of the wheel's radius, one turn in about 1.8 s. The wheel itself
    // doesn't move; the spot alone suggests turning.
    f.around(px + 0.6f * a * std::cos(3.5f * t), py + 0.6f * a * std::sin(3.5f * t), 0.015f, 0.015f, 0xffd2cdc3u);

    // The alpha swings between 80 and 240, inside 0..255, so a plain cast is enough. One value
    // serves the three gems, which therefore twinkle together.
    std::uint32_t const twinkle = gfx::withAlpha(0xffffc8u, static_cast<int>(80.0f + 160.0f * (0.5f + 0.5f * std::sin(3.0f * t))));
    f.rect(0.20f, 0.23f, 0.15f, 0.17f, twinkle);
    f.rect(0.47f, 0.50f, 0.13f, 0.15f, twinkle);
    f.rect(0.75f, 0.78f, 0.15f, 0.17f, twinkle);
}

void drawAlchemyBench(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    paint.style = gfx::Paint::Fill;
    // Unlike the benches in the station box, this one starts at the anchor tile's own corner and
    // extends right and down. With a tile of 48 pixels one unit is 4 pixels and the table is 96
    // wide.
    Frame const f{canvas, paint, x, y, s / 12.0f};  // twelfths over 2 x 2 tiles
    f.rect(1, 3, 18, 24, 0xff553719u);  // legs
    f.rect(21, 23, 18, 24, 0xff553719u);
    f.rect(0, 24, 14, 18, 0xff785226u);  // table top
    f.rect(0, 24, 17, 18, 0xff553719u);
    f.rect(7, 17, 8, 15, 0xff323237u);  // cauldron
    f.rect(8, 16, 7, 16, 0xff323237u);
    f.rect(8, 15, 8, 11, 0xff5f6269u);
    f.rect(6, 18, 7, 8.5f, 0xff46484eu);
    f.rect(5, 7, 9, 10.5f, 0xff323237u);
    f.rect(17, 19, 9, 10.5f, 0xff323237u);
    f.rect(8.5f, 15.5f, 10, 14, o.stationBusy ? 0xff50c864u : 0xff3c7850u);  // brew

    // A block rather than an early return, because the shelves and bottles below must be drawn for
    // an idle bench too.
    if (o.stationBusy) {
        float const t = o.animClock;
        // Three bubbles bob with different speeds and phases so that they don't move in step. The
        // first runs from 7 to 13 while the brew begins at 10, so it also rises above the liquid,
        // over the rim.
        float const b1 = 10.0f + 3.0f * std::sin(4.0f * t);
        float const b2 = 11.0f + 2.5f * std::sin(5.0f * t + 1.5f);
        float const b3 = 10.5f + 2.0f * std::sin(3.5f * t + 3.0f);
        f.rect(10, 11, b1, b1 + 1.0f, 0xff8cffa0u);
        f.rect(13, 14, b2, b2 + 0.8f, 0xff8cffa0u);
        f.rect(11.5f, 12.3f, b3, b3 + 0.6f, 0xff8cffa0u);
        // Vapour over the cauldron: low-alpha blocks drifting up and down between about 0.5 and 8,
        // without fading.
        float const v1 = 4.0f + 2.0f * std::sin(2.0f * t);
        float const v2 = 3.0f + 2.5f * std::sin(2.5f * t + 2.0f);
        f.rect(10, 12, v1, v1 + 2.0f, 0x3cb4ffc8u);
        f.rect(13, 14.5f, v2, v2 + 1.5f, 0x3cb4ffc8u);
    }

    f.rect(0, 6, 5, 6, 0xff553719u);  // left shelf: red and blue
    f.rect(1, 2.5f, 2, 5, 0xffb42828u);
    f.rect(1.2f, 2.3f, 2.5f, 3.5f, 0xffdc3c3cu);
    f.rect(3, 4.5f, 2.5f, 5, 0xff2850b4u);
    f.rect(3.2f, 4.3f, 3, 4, 0xff3c78dcu);
    f.rect(18, 24, 5, 6, 0xff553719u);  // right shelf: green and gold
    f.rect(19, 20.5f, 2.5f, 5, 0xff28963cu);
    f.rect(19.2f, 20.3f, 3, 4, 0xff3cc850u);
    f.rect(21.5f, 23, 2, 5, 0xffc8a028u);
    f.rect(21.7f, 22.8f, 2.5f, 3.5f, 0xfff0c83cu);
}

void drawFurnace(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    Frame const f = stationBox(canvas, paint, x, y, s);
    float const t = o.animClock;
    bool const busy = o.stationBusy;
    f.rect(0.08f, 0.92f, 0.18f, 0.94f, 0xff555555u);  // body
    f.rect(0.08f, 0.92f, 0.38f, 0.42f, 0xff414141u);
    f.rect(0.08f, 0.92f, 0.58f, 0.62f, 0xff414141u);
    f.rect(0.22f, 0.78f, 0.62f, 0.90f, 0xff282828u);  // fire opening

    // While busy the factor flickers between 0.4 and 1.0 and dims red and green together; blue
    // stays fixed. At 0.4 the outer fire is about 92 red and 44 green. The idle furnace uses plain
    // dull colours instead.
    float const k = busy ? 0.7f + 0.3f * std::sin(8.0f * t) : 0.4f;
    f.rect(0.28f, 0.72f, 0.68f, 0.88f, busy ? gfx::argb(255, gfx::channel(230.0f * k), gfx::channel(110.0f * k), 0x14) : 0xff5c2c14u);
    f.rect(0.38f, 0.62f, 0.72f, 0.84f, busy ? gfx::argb(255, gfx::channel(255.0f * k), gfx::channel(200.0f * k), 0x3c) : 0xff66503cu);

    f.rect(0.62f, 0.80f, 0.04f, 0.22f, 0xff4b4b4bu);  // chimney
    f.rect(0.62f, 0.80f, 0.04f, 0.08f, 0xff373737u);
    if (!busy) return;

    for (int i = 0; i < 3; ++i) {
        // Three puffs share one cycle of 1.5, each shifted by a third of it, so they follow one
        // another evenly. A puff lasts 1.5 / 0.7, about 2.1 s: it starts at the chimney's mouth at
        // 0.04, climbs to -0.785, grows from 0.04 to 0.10 in half-size and reaches alpha 0 just as
        // it starts over.
        float const p = std::fmod(0.7f * t + 0.5f * static_cast<float>(i), 1.5f);
        int const g = std::clamp(140 + static_cast<int>(40.0f * p), 0, 200);
        f.around(0.71f, 0.04f - 0.55f * p, 0.04f + 0.04f * p, 0.04f + 0.04f * p,
                 gfx::argb(gfx::channel(180.0f * (1.0f - p / 1.5f), 0, 200), g, g, g));
    }
}

void drawCampfire(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    Frame const f = stationBox(canvas, paint, x, y, s);
    float const t = o.animClock;
    bool const busy = o.stationBusy;
    static constexpr float kStones[8][4] = {
        {0.15f, 0.35f, 0.70f, 0.88f}, {0.35f, 0.65f, 0.78f, 0.94f}, {0.65f, 0.85f, 0.70f, 0.88f},
        {0.08f, 0.22f, 0.50f, 0.72f}, {0.78f, 0.92f, 0.50f, 0.72f}, {0.15f, 0.35f, 0.34f, 0.52f},
        {0.35f, 0.65f, 0.28f, 0.44f}, {0.65f, 0.85f, 0.34f, 0.52f},
    };
    for (auto const& r : kStones) f.rect(r[0], r[1], r[2], r[3], 0xff82786eu);
    f.rect(0.25f, 0.75f, 0.42f, 0.82f, 0xff504b46u);  // ash bed
    f.rect(0.26f, 0.38f, 0.44f, 0.80f, 0xff6e4119u);  // logs
    f.rect(0.38f, 0.62f, 0.56f, 0.68f, 0xff6e4119u);
    f.rect(0.62f, 0.74f, 0.44f, 0.80f, 0xff6e4119u);
    f.rect(0.26f, 0.38f, 0.44f, 0.52f, 0xff502d0fu);
    f.rect(0.62f, 0.74f, 0.44f, 0.52f, 0xff502d0fu);

    if (busy) {
        // The factors dim the flames' red and green, down to 0.4 for a and 0.5 for b. The middle
        // flame leans by d and the inner one by -d, so they sway against each other over a base
        // that stays put.
        float const a = 0.7f + 0.3f * std::sin(9.0f * t);
        float const b = 0.75f + 0.25f * std::sin(11.0f * t + 1.0f);
        float const d = 0.03f * std::sin(7.0f * t);
        f.rect(0.30f, 0.70f, 0.16f, 0.50f, gfx::argb(255, gfx::channel(255.0f * a), gfx::channel(80.0f * a), 0x0a));
        f.rect(0.35f + d, 0.65f + d, 0.06f, 0.32f, gfx::argb(255, gfx::channel(255.0f * b), gfx::channel(160.0f * b), 0x14));
        f.rect(0.41f - d, 0.59f - d, 0.01f, 0.14f, gfx::argb(255, gfx::channel(255.0f * a), gfx::channel(230.0f * a), 0x3c));
        for (int i = 0; i < 3; ++i) {
            float const fi = static_cast<float>(i);
            float const p = std::fmod(0.6f * t + 0.6f * fi, 1.8f);
            // The grey lightens with age and meets its cap of 210 at p = 1.6, shortly before the
            // puff ends at 1.8.
            int const g = std::clamp(130 + static_cast<int>(50.0f * p), 0, 210);
            float const half = 0.05f + 0.05f * p;
            f.around(0.50f + 0.04f * std::sin(t + fi), 0.01f - 0.4f * p, half, half,
                     gfx::argb(gfx::channel(160.0f * (1.0f - p / 1.8f), 0, 180), g, g, g));
        }
    } else {
        // Without a job the fire still burns, lower and calmer: it tops out at 0.14 instead of
        // 0.01, keeps its place and dims only to 0.7.
        float const e = 0.85f + 0.15f * std::sin(4.0f * t);
        f.rect(0.36f, 0.64f, 0.28f, 0.48f, gfx::argb(255, gfx::channel(200.0f * e), gfx::channel(60.0f * e), 0x0a));
        f.rect(0.40f, 0.60f, 0.20f, 0.34f, gfx::argb(255, gfx::channel(240.0f * e), gfx::channel(140.0f * e), 0x14));
        f.rect(0.44f, 0.56f, 0.14f, 0.24f, gfx::argb(255, 0xff, gfx::channel(210.0f * e), 0x3c));
    }

    // Painted after the flames in both states, so that the pot hangs in front of the fire.
    f.rect(0.20f, 0.28f, 0.10f, 0.50f, 0xff5a3714u);  // pot crane
    f.rect(0.20f, 0.62f, 0.10f, 0.18f, 0xff5a3714u);
    f.rect(0.44f, 0.70f, 0.12f, 0.34f, 0xff323237u);  // pot
    f.rect(0.40f, 0.74f, 0.32f, 0.46f, 0xff323237u);
    f.rect(0.46f, 0.56f, 0.14f, 0.20f, 0xff5a5a64u);

    if (busy) {
        // Two wisps of steam, half a cycle apart: each rises 0.06 in 0.4 s and fades to nothing at
        // 2, so one is halfway up when the other starts.
        float const q1 = std::fmod(5.0f * t, 2.0f);
        float const q2 = std::fmod(5.0f * t + 1.0f, 2.0f);
        f.rect(0.50f, 0.56f, 0.04f - 0.03f * q1, 0.10f - 0.03f * q1,
               gfx::withAlpha(0xd2d2d2u, gfx::channel(180.0f * (1.0f - 0.5f * q1), 0, 180)));
        f.rect(0.57f, 0.63f, -0.01f - 0.03f * q2, 0.05f - 0.03f * q2,
               gfx::withAlpha(0xd2d2d2u, gfx::channel(180.0f * (1.0f - 0.5f * q2), 0, 180)));
    }
    // Static, so the string is built once and not in each frame.
    static std::string const kPot = "\U0001F372";
    f.text(kPot, 0.24f * s, 0.50f, -0.01f, 0xffffffffu);
}

void drawRoastery(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    Frame const f = stationBox(canvas, paint, x, y, s);
    float const t = o.animClock;
    f.rect(0.04f, 0.96f, 0.70f, 0.94f, 0xff644828u);  // plinth
    f.rect(0.06f, 0.94f, 0.10f, 0.72f, 0xff4e443au);  // housing
    f.rect(0.06f, 0.94f, 0.32f, 0.36f, 0xff3a322au);
    f.rect(0.06f, 0.94f, 0.54f, 0.58f, 0xff3a322au);
    f.rect(0.0f, 1.0f, 0.04f, 0.14f, 0xff372612u);  // roof
    f.rect(0.06f, 0.94f, -0.02f, 0.07f, 0xff372612u);
    // Chimney and smoke leave the box at the top. The highest smoke edge, -1.10, is 2.2 tiles
    // above the box and 3.2 above the anchor tile, which matters to code that skips objects
    // outside the view.
    f.rect(0.12f, 0.30f, -0.55f, 0.06f, 0xff443a30u);  // chimney
    f.rect(0.10f, 0.32f, -0.62f, -0.52f, 0xff322a20u);
    if (o.stationBusy) {
        // The two smoke blocks sway in opposite directions by up to 0.04 and don't rise.
        float const d = 0.04f * std::sin(1.8f * t);
        f.rect(0.13f + d, 0.28f + d, -0.90f, -0.64f, 0x646e5537u);
        f.rect(0.10f - d, 0.30f - d, -1.10f, -0.88f, 0x4182694bu);
    }

    f.rect(0.34f, 0.88f, 0.18f, 0.62f, 0xff945c1cu);  // roasting drum
    f.rect(0.36f, 0.88f, 0.18f, 0.24f, 0xffb97d37u);
    f.rect(0.34f, 0.88f, 0.34f, 0.38f, 0xff694112u);
    f.rect(0.34f, 0.88f, 0.50f, 0.54f, 0xff694112u);
    f.rect(0.50f, 0.76f, 0.28f, 0.50f, 0xff1c1208u);  // its window with beans
    f.rect(0.53f, 0.60f, 0.31f, 0.37f, 0xff482a0eu);
    f.rect(0.63f, 0.70f, 0.34f, 0.40f, 0xff482a0eu);
    f.rect(0.55f, 0.62f, 0.40f, 0.46f, 0xff482a0eu);
    f.rect(0.67f, 0.74f, 0.42f, 0.48f, 0xff482a0eu);
    // The glow lies over the beans already painted and tints them, with an alpha between 16 and
    // 80.
    if (o.stationBusy)
        f.rect(0.50f, 0.76f, 0.28f, 0.50f,
               gfx::withAlpha(0xdc781eu, static_cast<int>((0.6f + 0.4f * std::sin(3.0f * t)) * 80.0f)));

    // The firebox is kept burning between batches.
    f.rect(0.38f, 0.82f, 0.62f, 0.72f, 0xff160e06u);
    // Outside the busy test on purpose of the rule above, so the clock must run for idle stations
    // too if the fire is to flicker. The alpha changes, not the colour, letting the dark firebox
    // show through.
    float const fire = 0.7f + 0.3f * std::sin(5.5f * t);
    f.rect(0.42f, 0.78f, 0.64f, 0.70f, gfx::withAlpha(0xdc5a14u, static_cast<int>(200.0f * fire)));
    f.rect(0.50f, 0.68f, 0.65f, 0.69f, gfx::withAlpha(0xffc83cu, static_cast<int>(160.0f * fire)));
    f.rect(0.86f, 0.96f, 0.36f, 0.42f, 0xff5a3a12u);  // crank
    f.rect(0.92f, 0.98f, 0.28f, 0.50f, 0xff5a3a12u);

    f.text(i18n::tr("station.roastery", "Rösterei"), 0.26f * s, 0.50f, 0.88f, 0xffdcb450u);
}

void drawBlacksmith(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    // Measured in tiles, so the smoke's top at -2.00 is two tiles above the anchor tile.
    Frame const f = tileFrame(canvas, paint, x, y, s);
    f.rect(0.04f, 0.96f, -0.55f, 0.82f, 0xff5a5550u);  // stone wall
    f.rect(0.04f, 0.96f, -0.20f, -0.14f, 0xff413c37u);
    f.rect(0.04f, 0.96f, 0.16f, 0.22f, 0xff413c37u);
    f.rect(0.04f, 0.96f, 0.50f, 0.56f, 0xff413c37u);
    f.rect(0.0f, 1.0f, -0.72f, -0.54f, 0xff302a26u);  // roof and eaves
    f.rect(-0.08f, 1.08f, -0.64f, -0.50f, 0xff302a26u);
    f.rect(0.70f, 0.92f, -1.30f, -0.60f, 0xff4b443eu);  // chimney
    f.rect(0.68f, 0.94f, -1.38f, -1.26f, 0xff322d28u);
    // This drawer doesn't read the clock: the smoke is a still picture that appears with the work
    // and goes with it.
    if (o.stationBusy) {
        f.rect(0.72f, 0.88f, -1.70f, -1.40f, 0x5ab4afaau);
        f.rect(0.68f, 0.92f, -2.00f, -1.68f, 0x5ab4afaau);
    }
    f.rect(0.08f, 0.55f, 0.26f, 0.72f, 0xff190c08u);  // forge mouth, its embers never go out
    // Two translucent layers over the dark mouth, brighter where they overlap. The forge frame
    // further down is painted later and trims their left and right ends.
    f.rect(0.10f, 0.53f, 0.56f, 0.70f, 0xb4c84614u);
    f.rect(0.14f, 0.48f, 0.60f, 0.68f, 0x78ff8c28u);
    f.rect(0.60f, 0.94f, 0.42f, 0.55f, 0xff37373cu);  // anvil
    f.rect(0.65f, 0.88f, 0.55f, 0.65f, 0xff37373cu);
    f.rect(0.60f, 0.94f, 0.65f, 0.78f, 0xff37373cu);
    f.rect(0.60f, 0.94f, 0.42f, 0.47f, 0xff505058u);
    f.rect(0.05f, 0.10f, 0.24f, 0.82f, 0xff372a1cu);  // forge frame
    f.rect(0.52f, 0.57f, 0.24f, 0.82f, 0xff372a1cu);
    f.rect(0.05f, 0.57f, 0.24f, 0.30f, 0xff372a1cu);

    static std::string const kHammerAndPick = "\u2692";
    f.text(kHammerAndPick, 0.28f * s, 0.5f, -0.58f, 0xffd7b95fu);
}

void drawHut(WorldObject const&, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    Frame const f = tileFrame(canvas, paint, x, y, s);
    // The walls start at 0.4 and the roof, painted next, reaches down to 0.5, so it covers their
    // upper edge. The hut is two tiles wide and deep, with the roof 0.2 over on either side.
    f.rect(0.0f, 2.0f, 0.4f, 2.0f, 0xffb48250u);
    f.rect(-0.2f, 2.2f, 0.0f, 0.5f, 0xffa05028u);
    f.rect(0.7f, 1.3f, 1.0f, 2.0f, 0xff643c14u);
}

void drawChest(WorldObject const&, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    Frame const f = tileFrame(canvas, paint, x, y, s);
    f.rect(0.06f, 0.94f, 0.38f, 0.94f, 0xff8c5a23u);  // body
    // The lid overlaps the body from 0.38 to 0.46 and must follow it; the band then covers the
    // lid's lower edge.
    f.rect(0.06f, 0.94f, 0.26f, 0.46f, 0xffc39b37u);  // lid and its band
    f.rect(0.06f, 0.94f, 0.44f, 0.50f, 0xffb48c28u);
    f.rect(0.41f, 0.59f, 0.52f, 0.68f, 0xffd7af23u);  // lock
    f.rect(0.46f, 0.54f, 0.60f, 0.68f, 0xffa07814u);
}

void drawWell(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    // The well has no busy state; its bucket moves by the clock alone.
    Frame const f = stationBox(canvas, paint, x, y, s);
    f.rect(0.08f, 0.92f, 0.55f, 0.88f, 0xff6e645fu);  // stone ring
    f.rect(0.08f, 0.92f, 0.55f, 0.63f, 0xff968c82u);
    f.rect(0.28f, 0.72f, 0.62f, 0.85f, 0xff121937u);  // shaft
    f.rect(0.28f, 0.72f, 0.76f, 0.85f, 0x783264b4u);
    f.rect(0.10f, 0.19f, 0.10f, 0.57f, 0xff734823u);  // posts
    f.rect(0.81f, 0.90f, 0.10f, 0.57f, 0xff734823u);
    f.rect(0.06f, 0.94f, 0.10f, 0.20f, 0xff8c5a2du);  // cross beam
    f.rect(0.06f, 0.94f, 0.17f, 0.20f, 0x3c000000u);
    // Somebody is always drawing water: the bucket never rests.
    float const b = 0.52f + 0.1f * (0.5f + 0.5f * std::sin(0.8f * o.animClock));
    // b runs from 0.52 to 0.62 and back in about 7.9 s. The rope hangs from the beam's underside
    // at 0.20 and ends at b, so it lengthens as the bucket sinks. The bucket's bottom, b + 0.12,
    // stays within the shaft, between 0.64 and 0.74.
    f.rect(0.48f, 0.52f, 0.20f, b, 0xffbe9650u);
    f.rect(0.38f, 0.62f, b, b + 0.12f, 0xff466e96u);
    f.rect(0.38f, 0.62f, b, b + 0.04f, 0xff6e9bc8u);
    // The rim comes last and hides the rope's lower end.
    f.rect(0.36f, 0.64f, b - 0.03f, b, 0xffa0783cu);
}

}  // namespace game
