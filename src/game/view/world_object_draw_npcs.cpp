// The merchant stalls and the quest robot of the village. Four stalls share
// one body (plinth, back wall, counter, striped awning and roof beam) and
// one keeper frame a tile wide on the anchor column; the firewood stall has
// its own frame and a tree for a keeper. All of it is axis-aligned filled
// rectangles apart from the jeweler's diamond panes, the robot's turning
// chest glyph and the few texts.
#include "game/view/map_label.h"
#include "game/view/world_object_draw_npcs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "game/world/world_object.h"
#include "gfx/canvas.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {

// Paints the village's stalls and its robot from the tile corner, the tile size and the object's
// animation clock, which drives all movement; nothing is stored between calls except the two
// constant sign names. The four like stalls build a Frame, paint the base, then their goods and
// windows, then the roof and its signs, and last the keeper through a Keeper made from that frame.
// Later rectangles cover earlier ones, so this order decides what stands in front. Frame and
// Keeper hold references to the caller's canvas and paint and serve for one call. Text is
// positioned through the paint's size and alignment, which therefore have to be set before each
// text.
constexpr float kTwoPi = 6.2831853f;

// A computed channel or alpha: truncated toward zero, then held in 0..255.
std::uint32_t channel(float v) {
    // The clamp comes before the unsigned cast, which would turn a negative value into a huge one:
    // -3 gives 0 and 300 gives 255.
    return static_cast<std::uint32_t>(std::clamp(static_cast<int>(v), 0, 255));
}

std::uint32_t withAlpha(float alpha, std::uint32_t rgb) { return channel(alpha) << 24 | (rgb & 0xffffffu); }

std::uint32_t opaque(float r, float g, float b) {
    return 0xff000000u | channel(r) << 16 | channel(g) << 8 | channel(b);
}

// A stall's frame: rectangles given as fractions a..b of its width and
// c..d of its height, or with absolute x edges where the awning and the
// roof beam reach past the frame.
struct Frame {
    gfx::Canvas& canvas;
    gfx::Paint& paint;
    // L and T are the frame's left and top, W and H its full size. The tile size s is kept as
    // well, because overhangs and some goods are measured in tiles and not in shares of the frame.
    float L;
    float T;
    float W;
    float H;
    float s;

    // Mind the order: left, right, top, bottom, unlike box. On a 100 pixel tile a stall is 400 by
    // 320, so 0.05, 0.95, 0.57, 0.62 covers x from L + 20 to L + 380 and y from T + 182.4 to T +
    // 198.4.
    void rect(std::uint32_t colour, float a, float b, float c, float d) const {
        paint.color = colour;
        canvas.drawRect(L + a * W, T + c * H, L + b * W, T + d * H, paint);
    }
    // Mixes units: left and right are canvas positions, c and d still fractions of the height.
    void span(std::uint32_t colour, float left, float right, float c, float d) const {
        box(colour, left, T + c * H, right, T + d * H);
    }
    // In screen pixels, for the parts placed about a point of the frame.
    void box(std::uint32_t colour, float left, float top, float right, float bottom) const {
        paint.color = colour;
        canvas.drawRect(left, top, right, bottom, paint);
    }
};

Frame stallFrame(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    // Four tiles wide from x - 1.5 s to x + 2.5 s, which centres it on the anchor column, and 3.2
    // high so that its lower edge meets the bottom of the anchor tile.
    return {canvas, paint, x - 1.5f * s, y - 2.2f * s, 4.0f * s, 3.2f * s, s};
}

// The keeper's frame: a tile wide on the anchor column with its origin at
// the top of the back wall, in tenths of a tile; negative rows lie above
// the wall.
struct Keeper {
    gfx::Canvas& canvas;
    gfx::Paint& paint;
    float x;
    float y;
    // A tenth of a tile. Rows and columns may leave 0..10, as hats and raised hands do.
    float u;

    void rect(std::uint32_t colour, float a, float b, float c, float d) const {
        paint.color = colour;
        canvas.drawRect(x + a * u, y + c * u, x + b * u, y + d * u, paint);
    }
};

// The factor 0.3 matches the wall's top edge in drawStallBase; moving one without the other would
// shift the keeper against the wall. x is the anchor tile's left edge, not the frame's.
Keeper keeperOf(Frame const& f, float x) { return {f.canvas, f.paint, x, f.T + 0.3f * f.H, f.s / 10.0f}; }

// The constants below fill this by position, so a new or moved field has to be matched in all four
// of them, or colours silently change places.
struct StallLook {
    std::uint32_t plinth;
    std::uint32_t plinthBand;
    std::uint32_t wall;
    std::uint32_t wallLine;
    // A fraction of the frame's height, like the rows it is added to.
    float lineThickness;
    std::uint32_t wallShade;
    std::uint32_t counterFront;
    std::uint32_t counterTop;
    std::uint32_t awningBase;
    std::uint32_t stripeEven;
    std::uint32_t stripeOdd;
    std::uint32_t roofBeam;
    bool iron;  // rivets on the wall and a metal edge on the counter
};

constexpr StallLook kShopLook{0xff645a50u, 0xff82786eu, 0xff915c2du, 0xff69411cu, 0.015f, 0x32000000u, 0xff503416u,
                              0xffd2af64u, 0xff4b2a0eu, 0xff5a3212u, 0xff6e4118u, 0xff37200au, false};
constexpr StallLook kJewelerLook{0xff463c55u, 0xff5f5073u, 0xff5a3778u, 0xff44265cu, 0.015f, 0x32000000u, 0xff322346u,
                                 0xffb4d2ebu, 0xff371e50u, 0xff41265fu, 0xff523276u, 0xff28163cu, false};
constexpr StallLook kCookLook{0xff645a50u, 0xff82786eu, 0xffe1d7c3u, 0xffc3b9a5u, 0.008f, 0x32000000u, 0xff462a12u,
                              0xffb48c55u, 0xff8c321eu, 0xffa53c23u, 0xffbe4b28u, 0xff6e2814u, false};
constexpr StallLook kArmorerLook{0xff4b4641u, 0xff645f5au, 0xff55504eu, 0xff373432u, 0.012f, 0x3c000000u, 0xff3c2814u,
                                 0xff8c6e46u, 0xff323237u, 0xff414146u, 0xff505055u, 0xff232326u, true};

// Plinth, back wall and counter: everything the goods and windows stand on.
void drawStallBase(Frame const& f, StallLook const& look) {
    f.rect(look.plinth, 0.0f, 1.0f, 0.82f, 1.0f);
    f.rect(look.plinthBand, 0.0f, 1.0f, 0.82f, 0.86f);
    // The wall reaches 0.84 and so overlaps the plinth, which starts at 0.82; the joint leaves no
    // gap.
    f.rect(look.wall, 0.03f, 0.97f, 0.30f, 0.84f);
    for (float c : {0.42f, 0.54f, 0.66f, 0.76f}) f.rect(look.wallLine, 0.03f, 0.97f, c, c + look.lineThickness);
    // Sixteen rivets in a grid. They precede the counter, whose front then hides the row at 0.64.
    if (look.iron) {
        for (float a : {0.12f, 0.38f, 0.62f, 0.88f})
            for (float c : {0.36f, 0.50f, 0.64f, 0.78f}) f.rect(0xffa0968cu, a, a + 0.015f, c, c + 0.012f);
    }
    // Translucent, so it has to follow the lines and rivets that it darkens along the right edge.
    f.rect(look.wallShade, 0.87f, 0.97f, 0.30f, 0.84f);
    f.rect(look.counterFront, 0.05f, 0.95f, 0.60f, 0.75f);
    // Painted over the front, which begins at 0.60, so the board's full depth down to 0.62 stays
    // visible.
    f.rect(look.counterTop, 0.05f, 0.95f, 0.57f, 0.62f);
    if (look.iron) f.rect(0xff46464bu, 0.05f, 0.95f, 0.57f, 0.585f);
}

// The striped awning and the roof beam, drawn over the windows.
void drawStallRoof(Frame const& f, StallLook const& look) {
    float const left = f.L - 0.15f * f.s;
    f.span(look.awningBase, left, f.L + f.W + 0.15f * f.s, 0.18f, 0.32f);
    // The overhang of 0.15 tiles on both sides makes the awning 4.3 tiles wide, so each of the
    // eight stripes is 0.5375 tiles and the last ends at the awning's right edge.
    float const w = (f.W + 0.3f * f.s) / 8.0f;
    for (int i = 0; i < 8; ++i)
        f.span(i % 2 == 0 ? look.stripeEven : look.stripeOdd, left + static_cast<float>(i) * w,
               left + static_cast<float>(i + 1) * w, 0.18f, 0.32f);
    // Reaches 0.03 tiles further out than the awning and covers the top of its stripes between
    // 0.18 and 0.20.
    f.span(look.roofBeam, f.L - 0.18f * f.s, f.L + f.W + 0.18f * f.s, 0.16f, 0.20f);
}

// The striped cloth hanging over the counter, with its shaded hem.
void drawValance(Frame const& f, std::uint32_t even, std::uint32_t odd) {
    // Seven stripes share the counter's span from 0.05 to 0.95. With an odd number both ends get
    // the even colour.
    float const w = 0.9f / 7.0f;
    for (int i = 0; i < 7; ++i) {
        float const a = 0.05f + static_cast<float>(i) * w;
        f.rect(i % 2 == 0 ? even : odd, a, a + w, 0.54f, 0.60f);
    }
    // A translucent band darkens the lowest quarter of the cloth: 0.015 of its 0.06.
    f.rect(0x37000000u, 0.05f, 0.95f, 0.585f, 0.60f);
}

// A board with an inner band over the awning; no lettering.
void drawPlainSign(Frame const& f, std::uint32_t board, std::uint32_t band) {
    f.rect(board, 0.22f, 0.78f, 0.19f, 0.27f);
    f.rect(band, 0.24f, 0.76f, 0.21f, 0.25f);
}

void drawGable(Frame const& f, std::uint32_t colour, bool knob) {
    // Called after drawStallRoof, so the gable's foot covers the middle of the roof beam.
    f.rect(colour, 0.35f, 0.65f, 0.06f, 0.20f);
    if (knob) f.rect(colour, 0.43f, 0.57f, 0.0f, 0.08f);
}

// Like the other keepers, built in layers: hair first so the narrower face leaves it showing at
// the sides, then the headwear, the eyes and the clothes, and at the end the one moving arm.
void drawShopkeeper(Keeper const& k, float t) {
    k.rect(0xff503212u, 2.0f, 8.0f, 0.0f, 2.5f);
    k.rect(0xff503212u, 1.0f, 2.5f, 1.5f, 5.5f);
    k.rect(0xff503212u, 7.5f, 9.0f, 1.5f, 5.5f);
    k.rect(0xffffcd91u, 2.0f, 8.0f, 1.5f, 7.0f);
    k.rect(0xff1e3282u, 1.5f, 8.5f, 0.5f, 3.0f);
    k.rect(0xff3250b4u, 2.5f, 7.5f, 0.0f, 2.0f);
    k.rect(0xffc8aa32u, 1.5f, 8.5f, 2.8f, 3.4f);
    // Each eye is three nested rectangles, dark, white and pupil, so these loops must stay in this
    // order.
    for (float a : {3.0f, 5.5f}) k.rect(0xff28190au, a, a + 1.5f, 3.5f, 4.8f);
    for (float a : {3.2f, 5.7f}) k.rect(0xffffffffu, a, a + 1.1f, 3.6f, 4.6f);
    for (float a : {3.5f, 6.0f}) k.rect(0xff28190au, a, a + 0.5f, 3.9f, 4.4f);
    k.rect(0xffb45a3cu, 3.5f, 6.5f, 5.6f, 6.2f);
    for (float a : {2.0f, 6.5f}) k.rect(0x5af08264u, a, a + 1.5f, 4.8f, 5.8f);
    k.rect(0xff286e32u, 2.0f, 8.0f, 7.0f, 11.0f);
    k.rect(0xffc8a550u, 4.0f, 6.0f, 7.0f, 10.0f);
    k.rect(0xff286e32u, 4.5f, 5.5f, 7.5f, 10.0f);
    // The arm's top swings between rows 3 and 7. Sleeve and hand are both placed from it, so they
    // cannot come apart.
    float const a = 5.0f + 2.0f * std::sin(3.0f * t);
    k.rect(0xff286e32u, 8.0f, 10.0f, a, a + 3.5f);
    k.rect(0xffffcd91u, 8.0f, 10.5f, a - 1.0f, a + 0.5f);
}

void drawCook(Keeper const& k, float t) {
    k.rect(0xffffc8a0u, 2.0f, 8.0f, 1.5f, 7.0f);
    k.rect(0xff3c2814u, 2.5f, 7.5f, 5.8f, 6.3f);
    k.rect(0xffffffffu, 1.5f, 8.5f, 2.0f, 3.2f);
    k.rect(0xffffffffu, 1.0f, 9.0f, -0.5f, 2.2f);
    k.rect(0xffffffffu, 1.5f, 8.5f, -2.0f, 0.5f);
    // Row -3 lies 0.3 tiles above the wall's top, in front of the awning. The hat shows there
    // because the keeper is painted after the roof.
    k.rect(0xffffffffu, 2.5f, 7.5f, -3.0f, -1.0f);
    k.rect(0xffe6e6ebu, 1.5f, 8.5f, 2.9f, 3.2f);
    for (float a : {3.0f, 5.4f}) k.rect(0xffffffffu, a, a + 1.6f, 3.6f, 5.0f);
    for (float a : {3.7f, 6.1f}) k.rect(0xff1e140au, a, a + 0.6f, 4.0f, 4.7f);
    k.rect(0xffffffffu, 2.0f, 8.0f, 7.0f, 11.0f);
    for (float a : {4.0f, 5.5f}) k.rect(0xffdcdcdcu, a, a + 0.5f, 7.0f, 10.5f);
    k.rect(0xffb43228u, 3.5f, 6.5f, 7.0f, 8.0f);
    // This arm moves sideways, between columns 1.5 and 2.5, while its rows stay fixed.
    float const c = 2.0f + 0.5f * std::sin(4.0f * t);
    k.rect(0xffffffffu, c - 0.5f, c + 1.5f, 7.5f, 11.0f);
    k.rect(0xffffc8a0u, c - 0.5f, c + 1.5f, 11.0f, 12.5f);
}

void drawArmorer(Keeper const& k, float t) {
    k.rect(0xff321e14u, 2.0f, 8.0f, 0.0f, 2.5f);
    k.rect(0xff321e14u, 1.0f, 2.5f, 1.5f, 6.0f);
    k.rect(0xff321e14u, 7.5f, 9.0f, 1.5f, 6.0f);
    k.rect(0xffebb98cu, 2.0f, 8.0f, 1.5f, 7.0f);
    k.rect(0xffa02823u, 1.5f, 8.5f, 1.5f, 3.0f);
    k.rect(0xffbe3c32u, 1.5f, 8.5f, 2.5f, 3.0f);
    for (float a : {3.0f, 5.5f}) k.rect(0xff1e140au, a, a + 1.5f, 4.2f, 4.7f);
    for (float a : {3.2f, 5.7f}) k.rect(0xffffffffu, a, a + 1.1f, 4.3f, 4.6f);
    k.rect(0xff8c4632u, 4.0f, 6.0f, 5.8f, 6.1f);
    k.rect(0xff5a371eu, 2.0f, 8.0f, 7.0f, 11.0f);
    for (float a : {3.2f, 6.3f}) k.rect(0xff3c2312u, a, a + 0.5f, 7.0f, 8.5f);
    k.rect(0xff28190fu, 2.0f, 8.0f, 9.5f, 10.2f);
    k.rect(0xffb4b4b9u, 4.5f, 5.5f, 9.5f, 10.2f);
    // Sleeve, hand, tool head and handle all hang on this one row, which swings between 4.2 and
    // 7.8, so the tool rises and falls with the arm.
    float const a = 6.0f + 1.8f * std::sin(2.5f * t);
    k.rect(0xff5a371eu, 8.0f, 10.0f, a, a + 3.5f);
    k.rect(0xffebb98cu, 8.0f, 10.5f, a - 1.0f, a + 0.5f);
    k.rect(0xff3c3732u, 8.5f, 11.5f, a - 3.0f, a - 1.0f);
    // Follows the hand, so the handle is seen in front of it.
    k.rect(0xff5a3c1eu, 9.5f, 10.3f, a - 1.0f, a + 0.2f);
}

// p is the caller's pulse from 0 to 1. Using it for both the hat's stone and the pendant makes
// them brighten together, in step with the light on the roof.
void drawJeweler(Keeper const& k, float t, float p) {
    k.rect(0xffdcdcd7u, 2.0f, 8.0f, 0.0f, 2.0f);
    k.rect(0xffdcdcd7u, 1.0f, 2.5f, 1.5f, 7.0f);
    k.rect(0xffdcdcd7u, 7.5f, 9.0f, 1.5f, 7.0f);
    k.rect(0xff462369u, 2.5f, 7.5f, -2.5f, 2.0f);
    k.rect(0xff371c52u, 3.0f, 7.0f, -3.5f, -2.0f);
    k.rect(0xff371c52u, 3.5f, 6.5f, -4.5f, -3.0f);
    k.rect(0xff502a78u, 0.5f, 9.5f, 1.8f, 2.7f);
    k.rect(0xffd2af28u, 2.5f, 7.5f, 1.5f, 2.1f);
    // The part added is cut to a whole number, and the alpha runs from 160 to 255; at p = 0.5 it
    // is 160 + 47 = 207.
    k.rect(withAlpha(160.0f + static_cast<float>(static_cast<int>(95.0f * p)), 0xdc28dcu), 4.6f, 5.4f, 1.5f, 2.1f);
    k.rect(0xffffcd91u, 2.0f, 8.0f, 2.0f, 7.0f);
    for (float a : {2.8f, 5.5f}) k.rect(0xff28190au, a, a + 1.7f, 3.3f, 4.6f);
    for (float a : {3.0f, 5.7f}) k.rect(0xffffffffu, a, a + 1.3f, 3.5f, 4.4f);
    for (float a : {3.4f, 6.0f}) k.rect(0xff64328cu, a, a + 0.6f, 3.7f, 4.2f);
    for (float a : {2.8f, 5.5f}) k.rect(0xff28190au, a, a + 1.7f, 3.2f, 3.5f);
    k.rect(0xffb45a3cu, 3.5f, 6.5f, 5.6f, 6.2f);
    for (float a : {2.0f, 6.6f}) k.rect(0x50f08264u, a, a + 1.4f, 4.8f, 5.8f);
    k.rect(0xff643794u, 2.0f, 8.0f, 7.0f, 11.0f);
    k.rect(0xffc8a532u, 4.0f, 6.0f, 7.0f, 10.5f);
    k.rect(0xff643794u, 4.5f, 5.5f, 7.5f, 10.5f);
    k.rect(withAlpha(150.0f + static_cast<float>(static_cast<int>(105.0f * p)), 0xdc28dcu), 4.6f, 5.4f, 8.2f, 9.0f);
    // The arm waves on the left, at negative columns outside the tile, where the other raised arms
    // are on the right.
    float const a = 5.0f + 2.0f * std::sin(3.0f * t);
    k.rect(0xff643794u, -2.0f, 0.0f, a, a + 3.5f);
    k.rect(0xffffcd91u, -2.5f, 0.0f, a - 1.0f, a + 0.5f);
}

// The flickering neon sign on the jeweler's counter front, with two rows
// of chasing bulbs and the shop's name fitted into the tube.
void drawNeonSign(Frame const& f, float t) {
    gfx::Canvas& canvas = f.canvas;
    gfx::Paint& paint = f.paint;
    // The sign covers the counter's front from side to side and down to its lower edge at 0.75;
    // the strip above 0.63 stays free for the counter's top.
    float const SL = f.L + 0.05f * f.W;
    float const SR = f.L + 0.95f * f.W;
    float const ST = f.T + 0.63f * f.H;
    float const SB = f.T + 0.75f * f.H;
    float const sw = SR - SL;
    float const sh = SB - ST;

    float const flicker = std::sin(7.0f * t);
    // The sine lies below -0.8 for about a fifth of each cycle, and that is the time the tube is
    // out. Lit, its level runs from about 178 to 255, with 212 at a sine of 0; out, it drops to
    // 18.
    bool const lit = flicker > -0.8f;
    int const level =
        lit ? std::clamp(static_cast<int>(std::clamp(0.5f + 0.5f * flicker, 0.0f, 1.0f) * 85.0f) + 170, 0, 255) : 18;
    // Brightness is carried by the alpha alone, so a dark tube is the same colour almost
    // transparent over the housing.
    std::uint32_t const neon = static_cast<std::uint32_t>(level) << 24 | 0xff3cffu;

    f.box(0xff0c0516u, SL, ST, SR, SB);
    f.box(0xff37234eu, SL, ST, SR, ST + 0.08f * sh);
    f.box(0xff37234eu, SL, SB - 0.08f * sh, SR, SB);
    f.box(0xff37234eu, SL, ST, SL + 0.012f * sw, SB);
    f.box(0xff37234eu, SR - 0.012f * sw, ST, SR, SB);

    // Four bars just inside the housing's edge form the tube; being translucent, they need the
    // dark housing beneath them.
    f.box(neon, SL + 0.012f * sw, ST + 0.08f * sh, SR - 0.012f * sw, ST + 0.16f * sh);
    f.box(neon, SL + 0.012f * sw, SB - 0.16f * sh, SR - 0.012f * sw, SB - 0.08f * sh);
    f.box(neon, SL + 0.012f * sw, ST + 0.08f * sh, SL + 0.03f * sw, SB - 0.08f * sh);
    f.box(neon, SR - 0.03f * sw, ST + 0.08f * sh, SR - 0.012f * sw, SB - 0.08f * sh);

    // The bright pairs swap every half second.
    int const phase = (static_cast<int>(2.0f * t) % 2 + 2) % 2;
    // Nine bulbs sit at tenths of the width, from 0.1 to 0.9, in a top and a bottom row. Phase 0
    // lights the five even ones and phase 1 the four odd ones; while the tube is out all stay dim.
    for (int i = 0; i < 9; ++i) {
        float const bx = SL + static_cast<float>(i + 1) * sw / 10.0f;
        std::uint32_t const bulb = lit && i % 2 == phase ? 0xf0ffdc50u : 0x3cffdc50u;
        f.box(bulb, bx - 0.09f * sh, ST + 0.04f * sh, bx + 0.09f * sh, ST + 0.22f * sh);
        f.box(bulb, bx - 0.09f * sh, SB - 0.22f * sh, bx + 0.09f * sh, SB - 0.04f * sh);
    }

    // Shrunk step by step until it fits the tube; a narrow font never makes
    // it grow.
    static std::string const kName = "KREIDLING";
    paint.textSize = 0.52f * sh;
    while (paint.textSize > 0.2f * sh && paint.measureText(kName) > 0.88f * sw) paint.textSize -= 0.02f * sh;
    // The fitted size is kept because the glow below enlarges the paint's text size, and the sharp
    // copy has to return to it.
    float const size = paint.textSize;
    // Measured at the fitted size, before the glow's change, so the sharp copy is the one that
    // sits centred.
    float const tx = SL + 0.5f * (sw - paint.measureText(kName));
    float const by = ST + 0.72f * sh;
    // Placed by its left edge from the measured width: drawn left-aligned
    // whatever alignment the paint came with.
    paint.align = gfx::Paint::Left;
    paint.textSize = size * (14.0f / 13.0f);
    // The glow has 0.35 of the tube's level, so 255 becomes 89, and it dims along with the tube.
    // It goes first, a little larger and further left, to show as a rim behind the letters.
    paint.color = withAlpha(static_cast<float>(level) * 0.35f, 0xff3cffu);
    maplabel::draw(canvas, paint, kName, tx - 0.02f * sh, by);
    paint.textSize = size;
    paint.color = neon;
    maplabel::draw(canvas, paint, kName, tx, by);
}

// A diamond window pane: a square turned 45 degrees about its centre.
void drawDiamondPane(Frame const& f, float cx, float cy) {
    // Half the side of the pane. Turned by 45 degrees its points reach about 1.41 times as far,
    // some 0.45 tiles before the border is added.
    float const h = 0.08f * f.W;
    // The save is matched by the restore at the end; a return in between would leave everything
    // painted later turned.
    f.canvas.save();
    f.canvas.rotate(45.0f, cx, cy);
    float const ox = h + 0.012f * f.W;
    float const oy = h + 0.01f * f.H;
    f.box(0xff28193cu, cx - ox, cy - oy, cx + ox, cy + oy);
    f.box(0xffa078d7u, cx - h, cy - h, cx + h, cy + h);
    // The two bars run parallel to the pane's sides before the turn, so on screen they cross as an
    // X.
    f.box(0xff28193cu, cx - h, cy - 0.07f * h, cx + h, cy + 0.07f * h);
    f.box(0xff28193cu, cx - 0.07f * h, cy - h, cx + 0.07f * h, cy + h);
    f.canvas.restore();
}

}  // namespace

void drawShopNpc(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    paint.style = gfx::Paint::Fill;
    Frame const f = stallFrame(canvas, paint, x, y, s);
    // The counter's top has to be there first, since the goods are laid on it.
    drawStallBase(f, kShopLook);

    constexpr std::uint32_t kGoods[] = {0xffeb4b4bu, 0xff4bd24bu, 0xff4b8cebu, 0xffebcd37u, 0xffc864dcu, 0xffeb9632u};
    for (int i = 0; i < 6; ++i) {
        // Six goods start at 0.10, 0.24 and so on to 0.80; the last ends at 0.88, inside the
        // counter.
        float const a = 0.10f + 0.14f * static_cast<float>(i);
        f.rect(kGoods[i], a, a + 0.08f, 0.58f, 0.61f);
    }

    // Each loop serves both windows: dark frame, glass, then the cross bar and the upright. Later
    // loops lie on earlier ones.
    for (float a : {0.08f, 0.68f}) f.rect(0xff281e0fu, a, a + 0.24f, 0.34f, 0.53f);
    for (float a : {0.10f, 0.70f}) f.rect(0xff8cc8f0u, a, a + 0.20f, 0.36f, 0.51f);
    for (float a : {0.10f, 0.70f}) f.rect(0xff281e0fu, a, a + 0.20f, 0.435f, 0.445f);
    for (float a : {0.195f, 0.795f}) f.rect(0xff281e0fu, a, a + 0.01f, 0.36f, 0.51f);

    drawStallRoof(f, kShopLook);
    drawGable(f, 0xff825a28u, true);
    // Over the goods: only their bottom edge shows below the hem.
    drawValance(f, 0xffcd2d23u, 0xffeb8719u);
    // The two straps run from 0.19 to 0.30, and the board painted next hides them down to 0.27, so
    // just their lower ends show.
    for (float a : {0.44f, 0.54f}) f.rect(0xff5f411cu, a, a + 0.02f, 0.19f, 0.30f);
    f.rect(0xffffe150u, 0.22f, 0.78f, 0.19f, 0.27f);
    f.rect(0xffa0640fu, 0.23f, 0.77f, 0.205f, 0.255f);

    drawShopkeeper(keeperOf(f, x), o.animClock);
}

void drawCookNpc(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    paint.style = gfx::Paint::Fill;
    float const t = o.animClock;
    Frame const f = stallFrame(canvas, paint, x, y, s);
    drawStallBase(f, kCookLook);

    // The point at the middle of the pot's rim. The pot, its content and the steam are placed from
    // it in tiles, so they keep their shape whatever the frame's proportions.
    float const px = f.L + 0.3f * f.W;
    float const py = f.T + 0.54f * f.H;
    f.box(0xff37373cu, px - 0.22f * s, py, px + 0.22f * s, py + 0.2f * s);
    f.box(0xff5a5a5fu, px - 0.24f * s, py, px + 0.24f * s, py + 0.04f * s);
    f.box(0xffc86428u, px - 0.2f * s, py + 0.02f * s, px + 0.2f * s, py + 0.07f * s);
    // Two pictures of bubbles alternate, each shown for half a unit of the clock.
    if (std::fmod(2.0f * t, 2.0f) < 1.0f) {
        f.box(0xffe68c3cu, px - 0.08f * s, py - 0.02f * s, px - 0.04f * s, py + 0.02f * s);
        f.box(0xffe68c3cu, px + 0.06f * s, py - 0.03f * s, px + 0.1f * s, py + 0.01f * s);
    } else {
        f.box(0xffe68c3cu, px - 0.02f * s, py - 0.04f * s, px + 0.02f * s, py);
    }
    // The steam keeps its speed in pixels on any tile; a larger tile only
    // lets it rise further before it starts again.
    float const r = py - 0.08f * s - std::fmod(20.0f * t, 0.3f * s);
    // Both puffs hang on r, the second a tenth of a tile higher. On a 48 pixel tile the climb is
    // 14.4 pixels, so it starts anew every 0.72 units of the clock.
    f.box(0xa0f0f0f0u, px - 0.06f * s, r, px + 0.06f * s, r + 0.04f * s);
    f.box(0x64f0f0f0u, px - 0.1f * s, r - 0.1f * s, px - 0.04f * s, r - 0.06f * s);
    f.rect(0xff8c3228u, 0.52f, 0.68f, 0.58f, 0.61f);
    f.rect(0xffdcaf69u, 0.72f, 0.88f, 0.57f, 0.61f);

    for (float a : {0.08f, 0.74f}) f.rect(0xff281e0fu, a, a + 0.18f, 0.36f, 0.52f);
    for (float a : {0.10f, 0.76f}) f.rect(0xffaad7f0u, a, a + 0.14f, 0.38f, 0.50f);

    drawStallRoof(f, kCookLook);
    drawGable(f, 0xffe1d2b4u, false);
    drawPlainSign(f, 0xff782819u, 0xfff0e6c8u);

    // Last, so the cook stands in front of the counter and the awning.
    drawCook(keeperOf(f, x), t);
}

void drawArmorerNpc(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    paint.style = gfx::Paint::Fill;
    Frame const f = stallFrame(canvas, paint, x, y, s);
    drawStallBase(f, kArmorerLook);

    // The dark block with its foot and the horn on its right are placed from this point in tiles;
    // the horn makes it reach 0.26 to the right but 0.18 to the left.
    float const ax = f.L + 0.18f * f.W;
    float const ay = f.T + 0.52f * f.H;
    f.box(0xff2d2d32u, ax - 0.06f * s, ay + 0.08f * s, ax + 0.06f * s, ay + 0.18f * s);
    f.box(0xff2d2d32u, ax - 0.18f * s, ay, ax + 0.18f * s, ay + 0.06f * s);
    f.box(0xff2d2d32u, ax + 0.18f * s, ay + 0.02f * s, ax + 0.26f * s, ay + 0.06f * s);
    f.box(0xff505055u, ax - 0.18f * s, ay, ax + 0.26f * s, ay + 0.015f * s);
    f.rect(0xffc8d2dcu, 0.48f, 0.52f, 0.50f, 0.60f);
    // The narrower strip leaves the lighter colour showing as an edge on both sides; the grip
    // below is wider than either.
    f.rect(0xff96a0aau, 0.485f, 0.515f, 0.50f, 0.60f);
    f.rect(0xff785028u, 0.475f, 0.525f, 0.605f, 0.625f);
    f.rect(0xff50463cu, 0.62f, 0.78f, 0.52f, 0.62f);
    f.rect(0xffb48c3cu, 0.66f, 0.74f, 0.54f, 0.60f);
    f.rect(0xff828791u, 0.84f, 0.92f, 0.54f, 0.61f);
    f.rect(0xffb4b9c3u, 0.85f, 0.91f, 0.55f, 0.58f);

    // Dark frame, glowing opening, then two bars, each layer inside the one before.
    f.rect(0xff141416u, 0.08f, 0.24f, 0.36f, 0.50f);
    f.rect(0xffe6b450u, 0.10f, 0.22f, 0.38f, 0.48f);
    for (float a : {0.14f, 0.18f}) f.rect(0xff141416u, a, a + 0.012f, 0.38f, 0.48f);

    drawStallRoof(f, kArmorerLook);
    // After the roof, so that the emblem crosses the beam; the sign that follows covers its foot.
    f.rect(0xffbec3cdu, 0.48f, 0.52f, 0.08f, 0.20f);
    f.rect(0xff46464bu, 0.40f, 0.60f, 0.12f, 0.15f);
    drawPlainSign(f, 0xff37322du, 0xffc8aa50u);

    drawArmorer(keeperOf(f, x), o.animClock);
}

void drawJewelerNpc(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    paint.style = gfx::Paint::Fill;
    float const t = o.animClock;
    // Turns the sine into a pulse from 0 to 1, shared by the light on the roof and the keeper's
    // two stones.
    float const p = 0.5f + 0.5f * std::sin(2.0f * t);
    Frame const f = stallFrame(canvas, paint, x, y, s);
    drawStallBase(f, kJewelerLook);

    struct Gem {
        float a;
        std::uint32_t colour;
        // 1 or -1, the direction in which the stone moves first.
        float dir;
    };
    constexpr Gem kGems[] = {{0.09f, 0xffdc2850u, 1.0f},
                             {0.26f, 0xff2864dcu, -1.0f},
                             {0.43f, 0xff1ec85au, 1.0f},
                             {0.60f, 0xffe6c83cu, -1.0f},
                             {0.77f, 0xffc864dcu, 1.0f}};
    // The remainder leaves the sine unchanged, as it takes off whole turns, and keeps its argument
    // small on a long-running clock. The swing is 0.008 of the frame's height.
    float const bob = 0.008f * std::sin(std::fmod(1.5f * t, kTwoPi));
    for (Gem const& g : kGems)
        f.rect(g.colour, g.a, g.a + 0.09f, 0.585f + g.dir * bob, 0.612f + g.dir * bob);

    // The panes' upper points reach above the awning's lower edge and their lower points below the
    // top of the valance. Both are painted later and cut the points off, so the panes cannot move
    // further down in this order.
    for (float a : {0.2f, 0.8f}) drawDiamondPane(f, f.L + a * f.W, f.T + 0.425f * f.H);

    drawStallRoof(f, kJewelerLook);
    drawGable(f, 0xff6e469bu, true);
    // Sits on top of the gable's knob and rises above the frame, hence the negative fraction.
    f.rect(withAlpha(180.0f + static_cast<float>(static_cast<int>(75.0f * p)), 0xdc28dcu), 0.468f, 0.532f, -0.03f,
           0.02f);
    // Hides the stones above 0.60. Their lower edges move between 0.604 and 0.620, so a narrow
    // strip of each stays visible and is seen to bob.
    drawValance(f, 0xff64328cu, 0xffd2af28u);
    drawNeonSign(f, t);

    drawJeweler(keeperOf(f, x), t, p);
}

void drawWoodNpc(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    paint.style = gfx::Paint::Fill;
    float const t = o.animClock;
    // Built by hand because this stall is 3 tiles high instead of 3.2; it starts 0.2 lower, so it
    // still ends at the bottom of the anchor tile.
    Frame const f{canvas, paint, x - 1.5f * s, y - 2.0f * s, 4.0f * s, 3.0f * s, s};

    f.rect(0xff8c5f2du, 0.0f, 1.0f, 0.82f, 1.0f);
    f.rect(0xff6e4820u, 0.0f, 1.0f, 0.88f, 0.90f);
    f.rect(0xff784b23u, 0.04f, 0.96f, 0.32f, 0.84f);
    for (float c : {0.40f, 0.50f, 0.60f, 0.70f, 0.78f}) f.rect(0xff553416u, 0.04f, 0.96f, c, c + 0.012f);
    f.rect(0xff5a3a19u, 0.06f, 0.94f, 0.62f, 0.75f);
    f.rect(0xffbe9650u, 0.06f, 0.94f, 0.59f, 0.63f);
    for (int i = 0; i < 4; ++i) {
        float const a = 0.12f + 0.2f * static_cast<float>(i);
        f.rect(0xff82501eu, a, a + 0.12f, 0.60f, 0.62f);
    }
    f.rect(0xff23190cu, 0.35f, 0.65f, 0.36f, 0.54f);
    f.rect(0xff82bee6u, 0.37f, 0.63f, 0.38f, 0.52f);
    f.rect(0xff23190cu, 0.495f, 0.505f, 0.38f, 0.52f);
    f.rect(0xff23190cu, 0.37f, 0.63f, 0.445f, 0.455f);
    f.span(0xff2d5f1eu, f.L - 0.1f * s, f.L + f.W + 0.1f * s, 0.18f, 0.34f);
    f.rect(0xff3c7828u, 0.0f, 1.0f, 0.20f, 0.26f);
    f.rect(0xff468c32u, 0.1f, 0.9f, 0.22f, 0.25f);

    float const mid = f.L + 0.5f * f.W;
    // The sign takes 0.9 of the width, and its board is placed in absolute units so that all four
    // edges are equally thick.
    float const sw = 0.9f * f.W;
    float const sl = mid - 0.5f * sw;
    float const sr = mid + 0.5f * sw;
    float const st = f.T + 0.02f * f.H;
    float const sh = 0.14f * f.H;
    float const edge = 0.03f * s;
    f.box(0xff1e160cu, sl, st, sr, st + sh);
    f.box(0xff64461eu, sl, st, sr, st + edge);
    f.box(0xff64461eu, sl, st + sh - edge, sr, st + sh);
    f.box(0xff64461eu, sl, st, sl + edge, st + sh);
    f.box(0xff64461eu, sr - edge, st, sr, st + sh);

    // Letter by letter, so that a brightness wave can run along the name;
    // a font too wide for the slots shrinks letters and glow alike.
    static std::string const kName = "Brennholzverleih";
    // Counts bytes, and the loops take one byte as one letter. That holds for plain ASCII; a name
    // with an umlaut in UTF-8 would be torn apart.
    int const n = static_cast<int>(kName.size());
    // Each of the 16 letters gets an equal slot: 0.85 of 3.6 tiles divided by 16 is about 0.19
    // tiles. The lower limit of 1 prevents a division by zero for an empty name.
    float const cw = 0.85f * sw / static_cast<float>(std::max(1, n));
    paint.textSize = 0.32f * s;
    float widest = 0.0f;
    for (char ch : kName) widest = std::max(widest, paint.measureText(std::string(1, ch)));
    // One factor for the whole name, taken from its widest letter, keeps the letters equally tall.
    // A widest letter of 0.25 tiles gives about 0.70; one that fits leaves the size alone.
    float const k = widest > 0.92f * cw ? 0.92f * cw / widest : 1.0f;
    paint.align = gfx::Paint::Center;
    float const baseline = st + 0.78f * sh;
    for (int j = 0; j < n; ++j) {
        std::string const letter(1, kName[static_cast<std::size_t>(j)]);
        // The slots' centres lie evenly about the middle, from 7.5 slots to its left to 7.5 to its
        // right, which needs the centred alignment set above.
        float const cx = mid - 0.5f * static_cast<float>(n - 1) * cw + static_cast<float>(j) * cw;
        // Each letter runs 0.7 ahead of the one to its left, so the bright spot travels from right
        // to left.
        float const w = 0.5f + 0.5f * std::sin(3.0f * t + 0.7f * static_cast<float>(j));
        // The larger copy goes first as a glow, with an alpha from 80 to 255. The letter itself
        // follows on the same baseline and, being opaque, stays sharp.
        paint.textSize = 0.38f * s * k;
        paint.color = static_cast<std::uint32_t>(std::min(255, static_cast<int>(175.0f * w) + 80)) << 24 | 0xffc832u;
        maplabel::draw(canvas, paint, letter, cx, baseline);
        int const c = std::min(255, static_cast<int>(75.0f * w) + 180);
        paint.textSize = 0.32f * s * k;
        // Green is 0.9 and blue 0.4 of the red value, so the hue stays warm while the brightness
        // moves between 180 and 255.
        paint.color = 0xff000000u | static_cast<std::uint32_t>(c) << 16 |
                      static_cast<std::uint32_t>(std::min(255, static_cast<int>(0.9f * static_cast<float>(c)))) << 8 |
                      static_cast<std::uint32_t>(std::min(255, static_cast<int>(0.4f * static_cast<float>(c))));
        maplabel::draw(canvas, paint, letter, cx, baseline);
    }

    // The tree keeper: the crown sways over a still trunk.
    float const X = mid;
    float const Y = f.T + 0.48f * f.H;
    // Crown and face use this moving column, trunk and arm the fixed X, with a sway of at most
    // 0.12 tiles to each side.
    float const K = X + 0.12f * s * std::sin(2.0f * t);
    f.box(0xff64411cu, X - 0.06f * s, Y, X + 0.06f * s, Y + 0.3f * s);
    f.box(0xff328c2du, K - 0.18f * s, Y - 0.14f * s, K + 0.18f * s, Y + 0.1f * s);
    f.box(0xff287323u, K - 0.14f * s, Y - 0.22f * s, K + 0.14f * s, Y - 0.06f * s);
    f.box(0xff41a537u, K - 0.1f * s, Y - 0.18f * s, K + 0.1f * s, Y - 0.02f * s);
    f.box(0xffffffffu, K - 0.08f * s, Y + 0.04f * s, K - 0.02f * s, Y + 0.12f * s);
    f.box(0xffffffffu, K + 0.02f * s, Y + 0.04f * s, K + 0.08f * s, Y + 0.12f * s);
    f.box(0xff000000u, K - 0.06f * s, Y + 0.06f * s, K - 0.03f * s, Y + 0.1f * s);
    f.box(0xff000000u, K + 0.03f * s, Y + 0.06f * s, K + 0.06f * s, Y + 0.1f * s);
    f.box(0xff3c230fu, K - 0.05f * s, Y + 0.15f * s, K + 0.05f * s, Y + 0.17f * s);
    f.box(0xff5a3a19u, X + 0.22f * s, Y + 0.1f * s, X + 0.34f * s, Y + 0.14f * s);
    // Moves the leafy hand up and down at the end of the arm; both of its rectangles add the same
    // value and stay together.
    float const v = 0.08f * s * std::sin(3.5f * t);
    f.box(0xff3ca032u, X + 0.32f * s, Y + 0.06f * s + v, X + 0.40f * s, Y + 0.14f * s + v);
    f.box(0xff50be41u, X + 0.34f * s, Y + 0.08f * s + v, X + 0.38f * s, Y + 0.12f * s + v);
    // The letters needed centred text; left alignment is put back for whoever uses the paint next.
    paint.align = gfx::Paint::Left;
}

// Built upwards from the ground line in tenths of a tile and mirrored about the tile's middle,
// legs first and antenna last. The glyph's turn is closed before the other parts follow, and the
// two texts are placed above the antenna.
void drawQuestRobot(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    paint.style = gfx::Paint::Fill;
    float const t = o.animClock;
    float const cx = x + 0.5f * s;
    float const g = y + s;
    float const u = s / 10.0f;
    // a..b units right of the centre line, h1..h2 units above the ground.
    auto part = [&](std::uint32_t colour, float a, float b, float h1, float h2) {
        paint.color = colour;
        // Heights count upwards while y counts downwards, so h2, the larger one, gives the top
        // edge.
        canvas.drawRect(cx + a * u, g - h2 * u, cx + b * u, g - h1 * u, paint);
    };
    auto pair = [&](std::uint32_t colour, float a, float b, float h1, float h2) {
        part(colour, a, b, h1, h2);
        // The mirrored copy swaps a and b as well as their signs, so its left edge is still the
        // smaller number.
        part(colour, -b, -a, h1, h2);
    };

    float const e = 0.7f + 0.3f * std::sin(3.5f * t);
    float const c = 0.6f + 0.4f * std::sin(1.2f * t);
    // The pupils drift sideways and up and down at different speeds, so the gaze does not simply
    // swing along one line.
    float const dx = 0.4f * u * std::sin(0.7f * t);
    float const dy = 0.3f * u * std::cos(0.9f * t);
    // Position of the running light on its ring, from 0 up to 4, with one round every two units of
    // the clock.
    float const q = std::fmod(2.0f * t, 4.0f);

    pair(0xff3c4b5fu, 0.8f, 2.5f, 0.0f, 4.0f);
    pair(0xff283241u, 0.4f, 3.0f, 0.0f, 1.5f);
    part(0xff505f76u, -3.2f, 3.2f, 4.0f, 11.0f);
    part(0xff6e829eu, -3.2f, 3.2f, 10.2f, 11.0f);
    part(0x3c000000u, 2.4f, 3.2f, 4.0f, 11.0f);
    part(0xff080e16u, -2.0f, 2.0f, 5.8f, 9.8f);
    part(0xff003c32u, -1.7f, 1.7f, 6.1f, 9.5f);
    canvas.save();
    // The pivot, 7.8 units up, is the centre of both bars, so the cross turns on the spot. Its
    // corners stay about 1.43 units from there, within the plate's half-width of 1.7.
    canvas.rotate(30.0f * t, cx, g - 7.8f * u);
    // c moves between 0.2 and 1.0, taking the colour from 28, 138, 114 to 60, 210, 170.
    std::uint32_t const glyph = opaque(20.0f + 40.0f * c, 120.0f + 90.0f * c, 100.0f + 70.0f * c);
    part(glyph, -0.3f, 0.3f, 6.4f, 9.2f);
    part(glyph, -1.2f, 1.2f, 7.4f, 8.2f);
    // Must come before the next part, or the arms and head would turn with the glyph.
    canvas.restore();
    pair(0xff8291a8u, 2.4f, 3.0f, 10.0f, 10.6f);
    pair(0xff8291a8u, 2.4f, 3.0f, 4.4f, 5.0f);
    pair(0xff465569u, 3.2f, 4.8f, 5.5f, 10.8f);
    pair(0xff323e50u, 3.0f, 5.2f, 4.2f, 5.8f);
    part(0xff3e4a5cu, -1.2f, 1.2f, 11.0f, 13.0f);
    part(0xff5a6982u, -3.4f, 3.4f, 13.0f, 18.0f);
    part(0xff788aa8u, -3.4f, 3.4f, 17.2f, 18.0f);
    pair(0xff080c12u, 0.8f, 2.8f, 14.8f, 17.0f);
    // e lies between 0.4 and 1.0 and is shared with the antenna's light, so both pulse together;
    // at its peak the colour is 255, 140, 10.
    pair(opaque(200.0f + 55.0f * e, 100.0f + 40.0f * e, 10.0f), 1.1f, 2.5f, 15.1f, 16.7f);
    float const pupilY = g - 16.15f * u + dy;
    float const half = 0.28f * u;
    paint.color = 0xffffe682u;
    for (float side : {-1.95f, 1.95f}) {
        // Both pupils get the same shift instead of a mirrored one, so the eyes look the same way.
        float const px = cx + side * u + dx;
        canvas.drawRect(px - half, pupilY - half, px + half, pupilY + half, paint);
    }
    part(0xff283241u, -2.2f, 2.2f, 13.4f, 14.5f);
    // The running light goes round a ring of four segments.
    for (int i = 0; i < 4; ++i) {
        float d = std::fabs(q - static_cast<float>(i));
        // The way round the ring may be shorter: with q at 3.5 the first segment is 3.5 away one
        // way and 0.5 the other.
        d = std::min(d, 4.0f - d);
        // Full at the light's position and down to 0 at a distance of 1.2; a distance of 0.5 gives
        // about 0.58. Neighbours therefore glow too, and a negative value means the resting
        // colour.
        float const k = 1.0f - d / 1.2f;
        std::uint32_t const light =
            k < 0.0f ? 0xff1e7864u : opaque(30.0f + 210.0f * k, 120.0f + 80.0f * k, 100.0f + 55.0f * k);
        float const a = -2.0f + 1.1f * static_cast<float>(i);
        part(light, a, a + 0.5f, 13.6f, 14.3f);
    }
    part(0xff8c9bb2u, -0.3f, 0.3f, 18.0f, 20.5f);
    part(opaque(40.0f, 120.0f + 135.0f * e, 160.0f), -1.0f, 1.0f, 20.0f, 21.5f);
    part(0xff64e6ffu, -0.5f, 0.2f, 20.5f, 21.3f);

    paint.align = gfx::Paint::Center;
    paint.textSize = 0.22f * s;
    paint.color = 0xff28c8a0u;
    // Heights are baselines: 24 units for the name and 21.5 for the marker, which puts the marker
    // right at the top of the antenna's light.
    maplabel::draw(canvas, paint, i18n::tr("quest.robot", "Die Blechbüchse"), cx, g - 24.0f * u);
    paint.textSize = 0.2f * s;
    paint.color = 0xffffd700u;
    maplabel::draw(canvas, paint, i18n::tr("sprite.quest_marker", "[ ! Auftrag ]"), cx, g - 21.5f * u);
    // Undoes the centring for the next user of the paint.
    paint.align = gfx::Paint::Left;
}

}  // namespace game
