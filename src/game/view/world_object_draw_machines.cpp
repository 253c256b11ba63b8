// The village square's machines and the other kinds that open screens of
// their own: coin-game cabinets, the socket bench, mine entrances, the
// trophy, the job board and the teleporter. Axis-aligned rectangles (and the
// bench's round gems) laid out in each drawer's own unit; the animations
// read the object's clock and nothing else, so an object whose clock stands
// still (a hotbar icon, a preview) shows one still frame.
#include "game/view/map_label.h"
#include "game/view/world_object_draw_machines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "game/view/object_frame.h"
#include "game/world/world_object.h"
#include "gfx/canvas.h"
#include "gfx/color.h"
#include "gfx/paint.h"
#include "gfx/text.h"
#include "i18n/i18n.h"

namespace game {

namespace {

// n mod m in 0..m-1, also for a clock that somebody set below zero.
int wrap(int n, int m) { return ((n % m) + m) % m; }

// Rectangles about a centre line cx standing on a ground line gy, in units
// of f: across from cx + l f to cx + r f, down from `top` f above the
// ground to `bottom` f above it.
struct Upright {
    // References, so an Upright must not outlive the canvas and paint it was made from; the
    // drawers here each build one on the stack for a single call.
    gfx::Canvas& canvas;
    gfx::Paint& paint;
    float cx;
    float gy;
    float f;

    // Heights count upward while screen y grows downward, hence the subtraction, and `top` must be
    // the larger height. With gy = 300 and f = 10, a box from top 2 to bottom 0 covers y 280 to
    // 300. Only the colour is set here; the fill style comes from upright().
    void box(float l, float r, float top, float bottom, std::uint32_t colour) const {
        paint.color = colour;
        canvas.drawRect(cx + l * f, gy - top * f, cx + r * f, gy - bottom * f, paint);
    }
    // A square of half-size h about (cx + dx f, gy - up f).
    void square(float dx, float up, float h, std::uint32_t colour) const {
        box(dx - h, dx + h, up + h, up - h, colour);
    }
    // Centred text with its baseline `up` f above the ground; size in pixels.
    void text(std::string const& text, float up, float sizePx, std::uint32_t colour) const {
        // Colour and size stay changed afterwards; only the alignment is put back to left, which
        // the drawers promise to leave behind. A later box sets its own colour, so the leftover
        // does no harm there.
        paint.color = colour;
        paint.textSize = sizePx;
        paint.align = gfx::Paint::Center;
        maplabel::draw(canvas, paint, text, cx, gy - up * f);
        paint.align = gfx::Paint::Left;
    }
};

// Makes the tile ten units wide, with cx on its middle and gy on its bottom edge: x = 100, y =
// 200, s = 50 give cx = 125, gy = 250, f = 5. Fill is set once here for the boxes that follow, so
// anything that changes the style in between has to restore it.
Upright upright(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    paint.style = gfx::Paint::Fill;
    return Upright{canvas, paint, x + 0.5f * s, y + s, 0.1f * s};
}

// ---------------------------------------------------------------------------
// Game machine cabinets

struct Cabinet {
    // Opaque ARGB colours, listed in the order drawCabinetBack paints them.
    std::uint32_t foot, neck, body, stripLight, stripDark, bezel;
    float bezelBottom;  // f above the ground, as the panel's edges
    std::uint32_t panel;
    float panelTop, panelBottom;
    std::uint32_t trim;
    int lampSteps;  // lamp state changes per second
    bool threeLamps;
    std::uint32_t oddLamps[3];  // left, centre, right; the centre only with three
    std::uint32_t evenLamps[3];
    std::uint32_t titleColour;
    float titleSize;  // in f
};

// The bezel ends at 9.0 and the panel starts at 8.5, which leaves half a unit of body colour
// between them. The screen drawn into this bezel must stay between 9 and 15.
constexpr Cabinet kArcade{.foot = 0xff32283cu, .neck = 0xff281e32u, .body = 0xff502878u,
                          .stripLight = 0xff643796u, .stripDark = 0xff3c1e5au, .bezel = 0xff1e1923u,
                          .bezelBottom = 9.0f, .panel = 0xff2d2337u, .panelTop = 8.5f, .panelBottom = 5.5f,
                          .trim = 0xffdcb41eu, .lampSteps = 4, .threeLamps = true,
                          .oddLamps = {0xff642828u, 0xff50ff50u, 0xff282864u},
                          .evenLamps = {0xffff5050u, 0xff286428u, 0xff5050ffu},
                          .titleColour = 0xffffdc3cu, .titleSize = 3.0f};
// Same geometry as the arcade. The lamps alternate differently: the two outer ones are bright in
// the even state, the centre one in the odd state.
constexpr Cabinet kSlotMachine{.foot = 0xff3c1e1eu, .neck = 0xff321919u, .body = 0xffa01e1eu,
                               .stripLight = 0xffbe3232u, .stripDark = 0xff781414u, .bezel = 0xff1e1919u,
                               .bezelBottom = 9.0f, .panel = 0xff371e1eu, .panelTop = 8.5f, .panelBottom = 5.5f,
                               .trim = 0xffdcb41eu, .lampSteps = 5, .threeLamps = true,
                               .oddLamps = {0xff645014u, 0xffffdc32u, 0xff645014u},
                               .evenLamps = {0xffffdc32u, 0xff645014u, 0xffffdc32u},
                               .titleColour = 0xffffdc3cu, .titleSize = 2.5f};
// The bezel reaches down to 7.0 here because the screen drawn into it fills 7.3 to 14.7. The panel
// is shortened to 5.0 to 6.5 to make room.
constexpr Cabinet kFuseMachine{.foot = 0xff3c4637u, .neck = 0xff323c2du, .body = 0xff3c502du,
                               .stripLight = 0xff4b6437u, .stripDark = 0xff2d3c23u, .bezel = 0xff141912u,
                               .bezelBottom = 7.0f, .panel = 0xff324128u, .panelTop = 6.5f, .panelBottom = 5.0f,
                               .trim = 0xff507832u, .lampSteps = 3, .threeLamps = false,
                               .oddLamps = {0xff501e14u, 0u, 0xffc83c28u},
                               .evenLamps = {0xffc83c28u, 0u, 0xff501e14u},
                               .titleColour = 0xffffe650u, .titleSize = 2.2f};
constexpr Cabinet kBasketballMachine{.foot = 0xff463728u, .neck = 0xff3c2d1eu, .body = 0xff8c4619u,
                                     .stripLight = 0xffaa5a23u, .stripDark = 0xff643212u, .bezel = 0xff140f0au,
                                     .bezelBottom = 7.0f, .panel = 0xff643719u, .panelTop = 6.5f,
                                     .panelBottom = 5.0f, .trim = 0xffc8641eu, .lampSteps = 3, .threeLamps = false,
                                     .oddLamps = {0xff783c0fu, 0u, 0xffffb428u},
                                     .evenLamps = {0xffffb428u, 0u, 0xff783c0fu},
                                     .titleColour = 0xffffc83cu, .titleSize = 1.8f};

// Foot, neck, body, side strips and the screen's bezel.
void drawCabinetBack(Upright const& u, Cabinet const& c) {
    // Painted from back to front: the strips go over the body's two sides, and the bezel fills
    // exactly the width left between them, -3 to 3. Calling this after a screen or panel would
    // cover it.
    u.box(-2.5f, 2.5f, 2.0f, 0.0f, c.foot);
    u.box(-1.5f, 1.5f, 5.0f, 2.0f, c.neck);
    u.box(-3.8f, 3.8f, 16.0f, 5.0f, c.body);
    u.box(-3.8f, -3.0f, 16.0f, 5.0f, c.stripLight);
    u.box(3.0f, 3.8f, 16.0f, 5.0f, c.stripDark);
    u.box(-3.0f, 3.0f, 15.0f, c.bezelBottom, c.bezel);
}

void drawLowerPanel(Upright const& u, Cabinet const& c) { u.box(-3.0f, 3.0f, c.panelTop, c.panelBottom, c.panel); }

// The top trim and the marquee lamps, which swap between their two states
// lampSteps times a second.
void drawCabinetTop(Upright const& u, Cabinet const& c, float t) {
    u.box(-3.8f, 3.8f, 17.5f, 16.0f, c.trim);
    // The step count's parity picks the state. With four steps a second, t = 0.3 gives 1.2, cut to
    // 1, so odd; t = 0.6 gives 2.4, cut to 2, so even. A plain % would yield -1 for odd steps of a
    // negative clock and never match 1.
    bool const odd = wrap(static_cast<int>(static_cast<float>(c.lampSteps) * t), 2) == 1;
    std::uint32_t const* lamps = odd ? c.oddLamps : c.evenLamps;
    if (c.threeLamps) {
        u.box(-3.0f, -2.0f, 17.2f, 16.3f, lamps[0]);
        u.box(-0.5f, 0.5f, 17.2f, 16.3f, lamps[1]);
        u.box(2.0f, 3.0f, 17.2f, 16.3f, lamps[2]);
    } else {
        // Two-lamp cabinets skip index 1, so the centre entry in their tables is only a filler.
        // The pair also sits half a unit further in than the outer lamps of a three-lamp cabinet.
        u.box(-2.5f, -1.5f, 17.2f, 16.3f, lamps[0]);
        u.box(1.5f, 2.5f, 17.2f, 16.3f, lamps[2]);
    }
}

void drawCabinetTitle(Upright const& u, Cabinet const& c, std::string const& title) {
    // The title is painted on the cabinet, the same in every language.
    gfx::TranslationCheckOff const painted;
    // The guard above is a named local so that it lives through this call; an unnamed temporary
    // would end at its own semicolon. The baseline lies one unit above the trim's top edge at
    // 17.5, and the size is turned from units into pixels here.
    u.text(title, 18.5f, c.titleSize * u.f, c.titleColour);
}

// A green screen with a card suit that changes every 2/3 s.
void drawArcadeScreen(Upright const& u, float t) {
    // Brightness swings between 0.7 and 1.0, so the green part runs from 140 to 200 and the other
    // two keep their proportion to it.
    float const k = 0.85f + 0.15f * std::sin(2.5f * t);
    u.box(-2.5f, 2.5f, 14.5f, 9.5f, gfx::argb(0xff, gfx::channel(60.0f * k), gfx::channel(200.0f * k), gfx::channel(80.0f * k)));
    static std::string const kSuits[] = {"\u2660", "\u2665", "\u2666", "\u2663"};
    // One and a half suits a second, so all four pass in about 2.7 s. At t = 1 the product 1.5 is
    // cut to 1, the heart. Entries 1 and 2 are the two red suits, which the next line relies on:
    // reordering kSuits means changing that test too.
    int const suit = wrap(static_cast<int>(1.5f * t), 4);
    bool const red = suit == 1 || suit == 2;
    u.text(kSuits[suit], 11.0f, 2.8f * u.f, red ? 0xffdc3232u : 0xffffffffu);
}

struct ReelSymbol {
    char const* glyph;
    std::uint32_t colour;
};

// The number of entries is repeated as the modulus in drawSlotReels. Adding or removing a symbol
// means changing it there as well, or the index misses entries or runs past the end.
constexpr ReelSymbol kReelSymbols[] = {
    {"\U0001F352", 0xffdc2828u},  // cherry
    {"\U0001F34B", 0xffe6dc32u},  // lemon
    {"\u2B50", 0xffffc832u},      // star
    {"7\uFE0F", 0xffff5050u},     // seven
    {"\U0001F48E", 0xff64b4ffu},  // diamond
    {"\U0001F514", 0xffdcb432u},  // bell
};

// Three lit reels, each turning at its own pace.
void drawSlotReels(Upright const& u, float t) {
    // Grey level between 140 and 200, pulsing with the clock. Blue gets nine tenths of it, which
    // tints the reels slightly warm.
    int const g = static_cast<int>((0.85f + 0.15f * std::sin(3.0f * t)) * 200.0f);
    std::uint32_t const lit = gfx::argb(0xff, gfx::channel(static_cast<float>(g)), gfx::channel(static_cast<float>(g)),
                                   gfx::channel(0.9f * static_cast<float>(g)));
    for (int i = 0; i < 3; ++i) {
        // The reels start at -2.7, -0.8 and 1.1 and are 1.6 wide, so gaps of 0.3 stay between them
        // and the last ends at 2.7, mirroring the first.
        float const left = -2.7f + 1.9f * static_cast<float>(i);
        float const right = left + 1.6f;
        u.box(left, right, 14.5f, 10.0f, lit);
        // Two thin lines at about a third and two thirds of the reel's 4.5 height, dividing it
        // into three rows.
        for (float const at : {0.33f, 0.66f}) {
            float const top = 14.5f - at * 4.5f;
            u.box(left, right, top, top - 0.15f, 0xff505050u);
        }
        // The reels change 2.0, 2.7 and 3.4 symbols a second, so they drift apart. At t = 0 they
        // all show the cherry; at t = 1 the products are cut to 2, 2 and 3, giving star, star,
        // seven.
        int const n = wrap(static_cast<int>((2.0f + 0.7f * static_cast<float>(i)) * t), 6);
        // text() centres on its own cx, so each reel gets a copy moved to its middle: left edge
        // plus half the width of 1.6. Ground and unit stay the same, so heights mean the same as
        // in u.
        Upright const reel{u.canvas, u.paint, u.cx + (left + 0.8f) * u.f, u.gy, u.f};
        reel.text(kReelSymbols[n].glyph, 14.5f - 0.58f * 4.5f, 2.0f * u.f, kReelSymbols[n].colour);
    }
}

enum class Cell { Empty, Digit, Bomb, Flag, Covered };

// `digit` and `digitColour` are read only where `look` is Digit. The drawer takes the first
// character alone as the number, so it has to be a single decimal digit.
struct FuseCell {
    Cell look;
    char const* digit;
    std::uint32_t digitColour;
};

// A mine field half played, row by row: the same picture in every frame.
constexpr FuseCell kFuseField[16] = {
    {Cell::Empty, "", 0u},  {Cell::Digit, "1", 0xff2850c8u}, {Cell::Covered, "", 0u},        {Cell::Covered, "", 0u},
    {Cell::Empty, "", 0u},  {Cell::Bomb, "", 0u},            {Cell::Digit, "3", 0xffc82828u}, {Cell::Covered, "", 0u},
    {Cell::Empty, "", 0u},  {Cell::Digit, "2", 0xff1e8232u}, {Cell::Flag, "", 0u},           {Cell::Covered, "", 0u},
    {Cell::Covered, "", 0u}, {Cell::Covered, "", 0u},        {Cell::Digit, "1", 0xff641e96u}, {Cell::Covered, "", 0u},
};

void drawFuseScreen(Upright const& u) {
    // Backdrop for a field of four by four cells. With a pitch of 1.13 and a side of 1.05, a gap
    // of 0.08 shows it as grid lines. The field spans -2.2 to 2.24 across and 14.0 down to 9.56,
    // leaving the lower part of the screen bare.
    u.box(-2.7f, 2.7f, 14.7f, 7.3f, 0xff283223u);
    constexpr float kSide = 1.05f;
    constexpr float kPitch = 1.13f;
    for (int i = 0; i < 16; ++i) {
        // The remainder is the column and the quotient the row, counted from the top. Cell 6 is
        // column 2, row 1: its left edge is at 0.06 and its top at 12.87.
        float const l = -2.2f + kPitch * static_cast<float>(i % 4);
        float const r = l + kSide;
        float const top = 14.0f - kPitch * static_cast<float>(i / 4);
        float const bottom = top - kSide;
        FuseCell const& cell = kFuseField[i];
        switch (cell.look) {
        case Cell::Empty: u.box(l, r, top, bottom, 0xff374130u); break;
        case Cell::Digit: {
            u.box(l, r, top, bottom, 0xff374130u);
            // A cell is a few pixels wide, too small for a readable numeral:
            // its number shows as that many dots in the numeral's colour.
            int const n = cell.digit[0] - '0';
            // Dots sit 0.3 of a side apart, centred as a group: one dot at 0.5, three at 0.2, 0.5
            // and 0.8. Each is 0.2 of a side wide, so three fit from 0.1 to 0.9. A fourth would
            // push the row 0.05 of a side over both edges of the cell.
            for (int k = 0; k < n; ++k) {
                float const dx = l + kSide * (0.5f + 0.3f * (static_cast<float>(k) - 0.5f * static_cast<float>(n - 1)));
                u.square(dx, top - 0.5f * kSide, 0.1f * kSide, cell.digitColour);
            }
            break;
        }
        case Cell::Bomb:
            u.box(l, r, top, bottom, 0xffb4281eu);
            u.square(l + 0.5f * kSide, top - 0.5f * kSide, 0.25f * kSide, 0xff1e1e1eu);
            break;
        case Cell::Flag:
            u.box(l, r, top, bottom, 0xff505f46u);
            u.box(l + 0.45f * kSide, l + 0.8f * kSide, top - 0.2f * kSide, top - 0.45f * kSide, 0xffdc3228u);
            break;
        case Cell::Covered:
            u.box(l, r, top, bottom, 0xff506441u);
            // A light upper edge and a dark lower one over the base colour make a covered cell
            // look raised, unlike the flat opened ones.
            u.box(l, r, top, top - 0.24f, 0xff5f734eu);
            u.box(l, r, bottom + 0.24f, bottom, 0xff3c4b32u);
            break;
        }
    }
}

// A small court with a ball bobbing left of the hoop.
void drawBasketballScreen(Upright const& u, float t) {
    // Painted back to front: screen, floor, back wall, then the board at the right with the rim
    // reaching left from it. The ball comes last, so it passes in front of the scene.
    u.box(-2.7f, 2.7f, 14.7f, 7.3f, 0xff23190fu);
    u.box(-2.5f, 2.5f, 9.0f, 7.5f, 0xff64411eu);
    u.box(-2.5f, 2.5f, 14.5f, 9.0f, 0xff322316u);
    u.box(1.8f, 2.2f, 13.0f, 10.5f, 0xffc8c8d2u);
    u.box(0.5f, 1.8f, 11.5f, 11.2f, 0xffdc501eu);
    // One sine drives both coordinates, so the ball runs back and forth on a straight slanted
    // line: at b = 1 its centre is at -1.5 across and 9.0 up, at b = -1 at -0.9 and 12.0. It stays
    // left of the rim, which begins at 0.5.
    float const b = std::sin(3.0f * t);
    float const bx = -1.2f - 0.3f * b;
    float const up = 10.5f - 1.5f * b;
    // A wide flat box and a narrow tall one overlap, which cuts the corners off and suggests a
    // round ball. The highlight and then the two crossing seams go on top.
    u.box(bx - 0.6f, bx + 0.6f, up + 0.5f, up - 0.5f, 0xffdc781eu);
    u.box(bx - 0.5f, bx + 0.5f, up + 0.6f, up - 0.6f, 0xffdc781eu);
    u.box(bx - 0.35f, bx, up + 0.35f, up, 0xfff5a03cu);
    u.box(bx - 0.05f, bx + 0.05f, up + 0.45f, up - 0.45f, 0xff321905u);
    u.box(bx - 0.45f, bx + 0.45f, up + 0.05f, up - 0.05f, 0xff321905u);
}

// ---------------------------------------------------------------------------
// Mine entrance

void drawOreGlowLayer(ObjectFrame const& g, int kind, int n, float t) {
    // Layer 0 is the smallest at 0.072 of the frame, layer 3 the largest at about 0.19. Their
    // sizes do not change with time; only the alpha does.
    float const q = (0.4f + 0.22f * static_cast<float>(n)) * 0.18f;
    // Alpha moves between 20 and 100. Each layer has its own speed and phase, so the glow ripples
    // through the layers instead of blinking as one.
    int const a = static_cast<int>(60.0f + 40.0f * std::sin((1.0f + 0.3f * static_cast<float>(n)) * t +
                                                             0.8f * static_cast<float>(n)));
    std::uint32_t rgb = 0;
    // The colour shifts with the layer number and leaves alpha at 0, since withAlpha supplies it
    // below. For layers 0 to 3 the sums stay within a byte: the silver green part, for instance,
    // goes from 160 to 205. More layers would need new factors.
    switch (kind) {
    case 0: rgb = gfx::argb(0, 0xdc, 130 - 15 * n, 40); break;
    case 1: rgb = gfx::argb(0, 0x8c + 15 * n, 160 + 15 * n, 220); break;
    default: rgb = gfx::argb(0, 0xf0, 200 - 20 * n, 30 + 10 * n); break;
    }
    g.around(0.5f, 0.65f, q, 0.7f * q, gfx::withAlpha(rgb, a));
}

}  // namespace

void drawSparkle(gfx::Canvas& canvas, gfx::Paint& paint, float cx, float cy, float k, std::uint32_t rgb, int alpha) {
    // Callers let alpha fade to nothing, and this drops the faint tail before the paint is
    // touched. A skipped sparkle therefore leaves style and colour as they were.
    if (alpha <= 5) return;
    int const a = std::min(alpha, 255);
    paint.style = gfx::Paint::Fill;
    paint.color = gfx::withAlpha(rgb, a);
    canvas.drawRect(cx - k, cy - 0.12f * k, cx + k, cy + 0.12f * k, paint);
    canvas.drawRect(cx - 0.12f * k, cy - k, cx + 0.12f * k, cy + k, paint);
    // The core has 80 percent of the bars' alpha and goes on after them, over the middle where
    // both bars cross.
    paint.color = gfx::withAlpha(0xffffffu, gfx::channel(0.8f * static_cast<float>(a)));
    canvas.drawRect(cx - 0.08f * k, cy - 0.08f * k, cx + 0.08f * k, cy + 0.08f * k, paint);
}

void drawArcade(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    Upright const u = upright(canvas, paint, x, y, s);
    float const t = o.animClock;
    drawCabinetBack(u, kArcade);
    drawArcadeScreen(u, t);
    drawLowerPanel(u, kArcade);
    // The two buttons lie over the lower panel and reach from 6.5 to 7.8, so the panel has to be
    // painted first.
    u.box(-2.0f, -0.8f, 7.8f, 6.5f, 0xffdc3232u);
    u.box(0.8f, 2.0f, 7.8f, 6.5f, 0xff32c832u);
    drawCabinetTop(u, kArcade, t);
    // The coin slot's right half lies over the dark side strip, beyond the panel's edge at 3.0, so
    // both must already be there. The darker inner box is the opening.
    u.box(2.5f, 3.5f, 7.0f, 6.0f, 0xffc8b428u);
    u.box(2.8f, 3.2f, 6.8f, 6.2f, 0xffa08c1eu);
    static std::string const kTitle = "ARCADE";
    drawCabinetTitle(u, kArcade, kTitle);
}

void drawSlotMachine(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    Upright const u = upright(canvas, paint, x, y, s);
    float const t = o.animClock;
    drawCabinetBack(u, kSlotMachine);
    drawSlotReels(u, t);
    drawLowerPanel(u, kSlotMachine);
    // The lever stands on the right side strip. Its knob spans 2.9 to 3.9 and so sticks out 0.1
    // past the body's edge.
    u.box(3.2f, 3.6f, 13.0f, 7.0f, 0xff505050u);  // lever
    u.box(2.9f, 3.9f, 14.0f, 13.0f, 0xffdc3232u);
    u.box(-1.0f, 1.0f, 7.5f, 6.5f, 0xffc8b428u);  // coin slot
    u.box(-0.5f, 0.5f, 7.3f, 6.7f, 0xffa08c1eu);
    drawCabinetTop(u, kSlotMachine, t);
    static std::string const kTitle = "SLOTS";
    drawCabinetTitle(u, kSlotMachine, kTitle);
}

void drawMorrisMachine(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    Upright const u = upright(canvas, paint, x, y, s);
    // The clock reaches only the lamps here, since drawFuseScreen takes none. The title comes from
    // a translation key, while the other three cabinets pass fixed strings.
    drawCabinetBack(u, kFuseMachine);
    drawFuseScreen(u);
    drawLowerPanel(u, kFuseMachine);
    drawCabinetTop(u, kFuseMachine, o.animClock);
    drawCabinetTitle(u, kFuseMachine, i18n::tr("sprite.sign_fuse", "ZÜNDSCHNUR"));
}

void drawBasketballMachine(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    Upright const u = upright(canvas, paint, x, y, s);
    float const t = o.animClock;
    drawCabinetBack(u, kBasketballMachine);
    drawBasketballScreen(u, t);
    drawLowerPanel(u, kBasketballMachine);
    // Lies on the short panel, which spans 5.0 to 6.5, and must follow it.
    u.box(-0.8f, 0.8f, 6.2f, 5.3f, 0xffdc501eu);
    drawCabinetTop(u, kBasketballMachine, t);
    static std::string const kTitle = "BASKET";
    drawCabinetTitle(u, kBasketballMachine, kTitle);
}

void drawSocketBench(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    // Twelve units to the tile, so the two-tile bench is 24 wide. Unlike Upright, the frame is
    // anchored at the top-left corner and y grows downward; g.rect takes left, right, top, bottom.
    float const u = s / 12.0f;
    ObjectFrame const g(canvas, paint, x, y, u);
    float const t = o.animClock;

    // Order matters throughout this block: the shadow lies under the legs, and the table top goes
    // over the legs' start at 18 before its darker front edge covers the lowest unit.
    g.rect(1, 23, 22, 24, 0x28000000u);  // shadow
    g.rect(2, 4, 18, 23, 0xff32302du);   // legs
    g.rect(20, 22, 18, 23, 0xff32302du);
    g.rect(0, 24, 14, 18, 0xff413e3au);  // table top and its front edge
    g.rect(0, 24, 17, 18, 0xff32302du);
    g.rect(8, 16, 10, 15, 0xff4b4844u);  // setting block, plate, clamp, bar
    g.rect(6, 18, 8, 11, 0xff55524eu);
    g.rect(4, 7, 9, 10.5f, 0xff504d49u);
    g.rect(7, 17, 8.5f, 9.5f, 0xff64625cu);

    struct Gem {
        float cx, cy;
        std::uint32_t outer, inner, highlight;
    };
    static constexpr Gem kGems[] = {
        {9.0f, 5.5f, 0xffa01419u, 0xffdc282du, 0x8cff968cu},
        {12.0f, 4.5f, 0xff1432a0u, 0xff2850dcu, 0x8c8cb4ffu},
        {15.0f, 5.5f, 0xff0f7823u, 0xff1eb43cu, 0x8c78ff96u},
    };
    // Places circles by the same scale and origin as g, so gem centres can be given in bench
    // units.
    auto disc = [&](float cx, float cy, float r, std::uint32_t colour) {
        paint.color = colour;
        canvas.drawCircle(x + cx * u, y + cy * u, r * u, paint);
    };
    for (Gem const& gem : kGems) {
        // The inner disc is a quarter unit smaller, leaving the darker outer colour as a rim. The
        // half-transparent highlight is shifted up and left.
        disc(gem.cx, gem.cy, 1.6f, gem.outer);
        disc(gem.cx, gem.cy, 1.35f, gem.inner);
        disc(gem.cx - 0.5f, gem.cy - 0.5f, 0.5f, gem.highlight);
    }

    // Sparkles rising from the gem row to above the tile, each in its own
    // lane and at its own pace, shrinking and fading on the way.
    for (int i = 0; i < 14; ++i) {
        float const fi = static_cast<float>(i);
        // A start offset that grows with the square of the index, so neighbouring sparkles do not
        // follow at equal distances. It needs no stored random numbers: the same clock gives the
        // same picture.
        float const b = 0.11f * fi * fi + 0.73f * fi;
        // Progress from 0 to 1 for a clock of zero or more. A trip takes 3 / (0.7 i + 3) seconds:
        // 1 s for the first sparkle, about 0.25 s for the last.
        float const c = std::fmod((0.7f * fi + 3.0f) * t + b, 3.0f) / 3.0f;
        // The first sine picks a fixed lane between 6 and 18 units; the second makes the sparkle
        // sway up to 1.5 units to either side of it.
        float const sx = x + ((1.0f + std::sin(3.7f * b + 0.5f * fi)) * 0.5f * 12.0f + 6.0f) * u +
                         1.5f * u * std::sin((0.3f * fi + 4.0f) * t + b);
        // Climbs from 7 units below the tile's top to 5 above it, 5/12 of a tile. The half-length
        // on the next line shrinks from 0.45 to 0.2 units on the way.
        float const sy = y + (7.0f - 12.0f * c) * u;
        float const k = ((1.0f - c) * 0.5f + 0.4f) * 0.5f * u;
        std::uint32_t rgb = 0;
        switch (i % 3) {
        // Only this colour changes with height, its green part rising from 180 to 255. The other
        // two kinds keep theirs.
        case 0: rgb = gfx::argb(0, 0xff, std::clamp(180 + static_cast<int>(75.0f * c), 0, 255), 0x64); break;
        case 1: rgb = 0x8cbeffu; break;
        default: rgb = 0x78ffa0u; break;
        }
        drawSparkle(canvas, paint, sx, sy, k, rgb, static_cast<int>(240.0f * (1.0f - c)));
    }

    auto glowAlpha = [&](float speed, float phase) {
        return static_cast<int>((std::sin(speed * t + phase) * 0.5f + 0.5f) * 50.0f + 40.0f);
    };
    // Pulsing squares over the gems, alpha 40 to 90, each three units wide and centred half a unit
    // below its gem. They meet at 10.5 and 13.5 without overlapping, so no edge shows doubled
    // alpha.
    g.rect(7.5f, 10.5f, 4.5f, 7.5f, gfx::withAlpha(0xff503cu, glowAlpha(5.0f, 0.0f)));
    g.rect(10.5f, 13.5f, 3.5f, 6.5f, gfx::withAlpha(0x3c64ffu, glowAlpha(4.5f, 1.5f)));
    g.rect(13.5f, 16.5f, 4.5f, 7.5f, gfx::withAlpha(0x28ff50u, glowAlpha(5.5f, 3.0f)));

    // Two lights circling the blue gem, opposite each other.
    float const theta = 1.8f * t;
    // Half-length between 0.25 and 0.75 units. The alpha on the next line runs from 65 to 255; the
    // second light takes 0.7 of the size and 0.6 of the alpha.
    float const k1 = (0.5f * std::sin(2.5f * t) + 1.0f) * 0.5f * u;
    int const a1 = static_cast<int>(160.0f + 95.0f * std::sin(3.0f * t));
    drawSparkle(canvas, paint, x + 12.0f * u + 3.0f * u * std::cos(theta), y + u + 1.2f * u * std::sin(theta), k1,
                0xfffad2u, a1);
    // The minus signs keep it half a turn behind the first light. Its ellipse is smaller, 2.1 by
    // 0.9 units against 3 by 1.2, and centred one unit lower.
    drawSparkle(canvas, paint, x + 12.0f * u - 2.1f * u * std::cos(theta), y + 2.0f * u - 0.9f * u * std::sin(theta),
                0.7f * k1, 0xffdcffu, static_cast<int>(0.6f * static_cast<float>(a1)));

    // Twinkles flashing at scattered places over the bench.
    for (int i = 0; i < 8; ++i) {
        float const fi = static_cast<float>(i);
        // One phase drives everything about a twinkle: its flashing, and through large factors and
        // fmod its position, which therefore changes quickly and looks scattered.
        float const ph = (6.0f + fi) * t + 2.37f * fi;
        float const q = std::sin(7.0f * ph);
        // Dark for more than half of each cycle. Subtracting the same 0.3 in the alpha below lets
        // the flash start from 0 and rise to 200 at q = 1 instead of popping in.
        if (q <= 0.3f) continue;
        drawSparkle(canvas, paint, x + (4.0f + std::fmod(31.7f * ph, 16.0f)) * u,
                    y + (1.0f + std::fmod(17.3f * ph, 10.0f)) * u, (0.3f * q + 0.2f) * 0.5f * u, 0xfffff0u,
                    static_cast<int>((q - 0.3f) / 0.7f * 200.0f));
    }
}

void drawMineEntrance(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    // The frame is a square two tiles wide, starting half a tile above the anchor, so coordinates
    // below are fractions of it: 0.95 down is y + 1.4 s. The name's text size is given in s
    // instead.
    float const d = 2.0f * s;
    float const top = y - 0.5f * s;
    ObjectFrame const g(canvas, paint, x, top, d);
    float const t = o.animClock;
    // Folds anything but 0 and 1, negative values included, into 2. That keeps kind a valid index
    // for kSparks below.
    int const kind = o.growthStage == 0 || o.growthStage == 1 ? o.growthStage : 2;

    // Four boxes, each narrower and higher than the last, form the stepped hill. The tunnel mouth
    // goes over them, and the timber posts overlap its sides by 0.01 so that no seam shows.
    g.rect(0.05f, 0.95f, 0.3f, 0.95f, 0xff5f5037u);  // hill
    g.rect(0.1f, 0.9f, 0.15f, 0.4f, 0xff50442du);
    g.rect(0.2f, 0.8f, 0.05f, 0.22f, 0xff463c26u);
    g.rect(0.3f, 0.7f, 0.0f, 0.12f, 0xff3c3420u);
    g.rect(0.25f, 0.35f, 0.02f, 0.1f, 0xff468232u);  // grass tufts
    g.rect(0.55f, 0.65f, 0.01f, 0.08f, 0xff468232u);
    g.rect(0.4f, 0.5f, -0.02f, 0.05f, 0xff468232u);
    g.rect(0.28f, 0.72f, 0.45f, 0.95f, 0xff0f0c08u);  // tunnel mouth, a stepped arch
    g.rect(0.32f, 0.68f, 0.38f, 0.5f, 0xff0f0c08u);
    g.rect(0.38f, 0.62f, 0.34f, 0.42f, 0xff0f0c08u);
    g.rect(0.25f, 0.29f, 0.34f, 0.95f, 0xff6e6450u);  // timber frame
    g.rect(0.71f, 0.75f, 0.34f, 0.95f, 0xff6e6450u);
    g.rect(0.29f, 0.71f, 0.3f, 0.36f, 0xff6e6450u);
    g.rect(0.35f, 0.38f, 0.88f, 1.02f, 0xff504b46u);  // rails and sleepers
    g.rect(0.62f, 0.65f, 0.88f, 1.02f, 0xff504b46u);
    g.rect(0.33f, 0.67f, 0.92f, 0.94f, 0xff644623u);
    g.rect(0.33f, 0.67f, 0.98f, 1.0f, 0xff644623u);

    // Counts down so that the largest layer is painted first and the smaller ones build up over it
    // towards the middle.
    for (int n = 3; n >= 0; --n) drawOreGlowLayer(g, kind, n, t);
    g.around(0.5f, 0.65f, 0.045f, 0.045f, gfx::withAlpha(0xfffadcu, static_cast<int>(100.0f + 80.0f * std::sin(2.0f * t))));

    for (int i = 0; i < 8; ++i) {  // fireflies circling the glow
        float const fi = static_cast<float>(i);
        // Four radii and, below, three speeds of 0.8, 1.3 and 1.8 combine differently for each of
        // the eight. The phase step 0.785 is about an eighth of a turn, which spreads them around
        // the circle at t = 0.
        float const r = (0.3f + 0.18f * static_cast<float>(i % 4)) * 0.18f;
        float const a = (0.8f + 0.5f * static_cast<float>(i % 3)) * t + 0.785f * fi;
        float const cx = 0.5f + r * std::cos(a);
        // Vertical travel is 0.6 of the horizontal, flattening the orbits around the glow's
        // centre.
        float const cy = 0.65f + 0.6f * r * std::sin(a);
        float const h = 0.01f + 0.008f * std::sin(3.0f * t + fi);
        g.around(cx, cy, h, h, gfx::withAlpha(0xffffb4u, gfx::channel(140.0f + 115.0f * std::sin(5.0f * t + 1.7f * fi))));
    }

    static constexpr std::uint32_t kSparks[] = {0xffb43cu, 0xb4c8ffu, 0xffe650u};
    for (int i = 0; i < 4; ++i) {  // sparks rising out of the tunnel
        float const fi = static_cast<float>(i);
        // Each spark rises for 3.75 s and starts again. Offsets of 1.5 modulo 3 put sparks 0 and 2
        // at one height and 1 and 3 at another; the index in the sideways sine keeps the two of a
        // pair apart.
        float const p = std::fmod(0.8f * t + 1.5f * fi, 3.0f);
        float const cx = 0.5f + 0.072f * std::sin((2.0f * fi + t) * 1.5f);
        // Starts 0.09 above the glow's centre, at 0.56, and ends near 0.2. The alpha falls from
        // 180 to 0 over the same stretch, so the restart at the bottom causes no visible jump at
        // the top.
        float const cy = 0.65f - 0.09f - 0.12f * p;
        g.around(cx, cy, 0.012f, 0.012f, gfx::withAlpha(kSparks[kind], gfx::channel((1.0f - p / 3.0f) * 180.0f, 0, 180)));
    }

    // Only the chosen branch is evaluated, so one name is looked up per frame.
    std::string const& name = kind == 0   ? i18n::tr("mine.copper", "Kupfermine")
                              : kind == 1 ? i18n::tr("mine.silver", "Silbermine")
                                          : i18n::tr("mine.gold", "Goldmine");
    g.text(name, 0.26f * s, 0.5f, -0.025f, 0xffc8b478u);  // 0.05 s above the hill's top
}

void drawTrophyStatue(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    Upright const u = upright(canvas, paint, x, y, s);
    float const t = o.animClock;

    u.box(-4.0f, 4.0f, 4.0f, 0.0f, 0xff787369u);  // pedestal
    // The lighter top quarter and the highlight go over the pedestal's base colour, and the foot
    // after them sticks out 0.2 on each side.
    u.box(-4.0f, 4.0f, 4.0f, 3.0f, 0xff918c82u);
    u.box(-3.8f, -2.0f, 3.8f, 3.2f, 0xffa09b91u);
    u.box(-4.2f, 4.2f, 0.5f, 0.0f, 0xff5a554bu);
    u.box(-0.8f, 0.8f, 7.0f, 4.0f, 0xffb49628u);  // stem and collar
    u.box(-2.0f, 2.0f, 5.0f, 4.0f, 0xffc8aa32u);
    u.box(-3.0f, 3.0f, 14.0f, 7.0f, 0xfff0c832u);  // cup
    u.box(-2.5f, 2.5f, 9.0f, 7.0f, 0xffd2af28u);
    u.box(-3.2f, 3.2f, 14.5f, 13.5f, 0xffffe150u);
    u.box(-2.2f, 2.2f, 13.5f, 12.0f, 0xffa0821eu);
    u.box(-2.8f, -1.5f, 13.0f, 10.0f, 0xfffff08cu);
    for (float const side : {-1.0f, 1.0f}) {  // handles
        auto bar = [&](float in, float out, float top, float bottom) {
            // Multiplying by side mirrors the bar, which swaps its edges on the left: 3.0 and 4.5
            // become -3.0 and -4.5. Sorting them keeps box() getting the smaller value as its left
            // edge.
            float const a = side * in, b = side * out;
            u.box(std::min(a, b), std::max(a, b), top, bottom, 0xffdcb92du);
        };
        bar(3.0f, 4.5f, 13.0f, 12.0f);
        bar(4.0f, 4.5f, 12.0f, 9.0f);
        bar(3.0f, 4.5f, 9.0f, 8.0f);
    }
    u.box(-2.5f, -1.5f, 2.8f, 1.5f, 0xffdc2832u);  // gems
    u.box(-2.3f, -2.0f, 2.6f, 2.2f, 0xffff646eu);
    u.box(-0.5f, 0.5f, 2.8f, 1.5f, 0xff2850dcu);
    u.box(-0.3f, 0.0f, 2.6f, 2.2f, 0xff648cffu);
    u.box(1.5f, 2.5f, 2.8f, 1.5f, 0xff1eb43cu);
    u.box(1.7f, 2.0f, 2.6f, 2.2f, 0xff64e678u);

    static constexpr std::uint32_t kEmblem[] = {0xffffffb4u, 0xffffdc3cu, 0xffffc828u};
    // A new colour every half second, the three repeating after 1.5 s. Both bars of the
    // plus-shaped emblem use it, so their crossing does not show.
    std::uint32_t const emblem = kEmblem[wrap(static_cast<int>(2.0f * t), 3)];
    u.box(-0.8f, 0.8f, 12.5f, 10.5f, emblem);
    u.box(-1.5f, 1.5f, 11.8f, 11.2f, emblem);

    // Glints climbing beside the rim, one f per step, then gone for the
    // rest of their cycle.
    int const n = wrap(static_cast<int>(4.0f * t), 5);
    // Visible in three of five steps, 0.75 s of every 1.25 s, at 14.5, 15.5 and 16.5 above the
    // ground.
    if (n < 3) u.box(-3.0f, -2.5f, 15.0f + static_cast<float>(n), 14.5f + static_cast<float>(n), 0xffffffc8u);
    // The offset 1.7 keeps this glint out of step with the left one: at t = 0 it is already on
    // step 1. It shows for three of four steps, 1 s of every 1.33 s.
    int const m = wrap(static_cast<int>(3.0f * t + 1.7f), 4);
    if (m != 3) u.box(2.5f, 3.0f, 16.0f + static_cast<float>(m), 15.5f + static_cast<float>(m), 0xffffffc8u);

    u.text(i18n::tr("sprite.sign_achievements", "ERFOLGE"), 15.5f, 2.0f * u.f, 0xffffe650u);
}

void drawJobBoard(WorldObject const&, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    // The object is not used: the board has no moving part. The parameter keeps the signature the
    // same as the other drawers'.
    Upright const u = upright(canvas, paint, x, y, s);

    u.box(-1.2f, 1.2f, 6.0f, 0.0f, 0xff64411eu);  // post with its lit and shaded sides, foot
    u.box(-1.2f, -0.3f, 6.0f, 0.0f, 0xff7d552du);
    u.box(0.8f, 1.2f, 6.0f, 0.0f, 0xff4b3216u);
    u.box(-2.0f, 2.0f, 0.8f, 0.0f, 0xff553719u);

    // The shadow is the board's outline moved 0.2 right and 0.5 down. Painted first, it shows only
    // as a strip along the right and lower edges.
    u.box(-4.8f, 5.2f, 15.0f, 5.5f, 0xff3c2d14u);  // board shadow, board, upper band
    u.box(-5.0f, 5.0f, 15.5f, 6.0f, 0xffa58750u);
    u.box(-5.0f, 5.0f, 15.5f, 13.0f, 0xffb99b5fu);
    u.box(-5.0f, 5.0f, 15.5f, 15.0f, 0xff5a3c1cu);  // frame
    u.box(-5.0f, 5.0f, 6.5f, 6.0f, 0xff5a3c1cu);
    u.box(-5.0f, -4.5f, 15.5f, 6.0f, 0xff5a3c1cu);
    u.box(4.5f, 5.0f, 15.5f, 6.0f, 0xff5a3c1cu);

    u.box(-4.0f, -1.0f, 14.5f, 11.0f, 0xfff0ebd7u);  // notes
    u.box(0.5f, 4.0f, 14.0f, 11.5f, 0xffebe4c8u);
    u.box(-3.0f, 2.0f, 10.5f, 7.5f, 0xfff5f0dcu);
    u.box(2.5f, 4.0f, 10.0f, 7.0f, 0xfff0e6beu);

    struct Line {
        float l, r, top;
        std::uint32_t colour;
    };
    // Ink colour tells the notes apart: blue on the first, red on the second, green on the third.
    // The fourth note stays blank. Each line is 0.3 high, so a row stores only its top.
    static constexpr Line kWriting[] = {
        {-3.5f, -1.5f, 13.5f, 0xff325aa0u}, {-3.5f, -2.0f, 12.7f, 0xff325aa0u}, {-3.5f, -2.5f, 11.9f, 0xff325aa0u},
        {1.0f, 3.5f, 13.2f, 0xffa03232u},   {1.0f, 3.0f, 12.5f, 0xffa03232u},   {-2.5f, 1.5f, 9.5f, 0xff28823cu},
        {-2.5f, 0.5f, 8.8f, 0xff28823cu},
    };
    for (Line const& line : kWriting) u.box(line.l, line.r, line.top, line.top - 0.3f, line.colour);

    // One pin per note, each straddling its upper edge: the first note ends at 14.5 and its pin
    // spans 14.3 to 14.8. Moving a note means moving its pin and writing too.
    u.box(-2.5f, -2.0f, 14.8f, 14.3f, 0xffdc2d2du);  // pins
    u.box(2.0f, 2.5f, 14.3f, 13.8f, 0xff2d2dc8u);
    u.box(-0.5f, 0.0f, 10.8f, 10.3f, 0xffdcb400u);
    u.box(3.0f, 3.5f, 10.3f, 9.8f, 0xff2db42du);

    u.text(i18n::tr("sprite.sign_jobs", "JOBS"), 15.8f, 2.2f * u.f, 0xff372312u);
}

void drawTeleporter(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    Upright const u = upright(canvas, paint, x, y, s);
    float const t = o.animClock;
    // Two pulses from 0 to 1. The slower drives the ring, the portal's outer glow and the beam;
    // the faster, the inner glow and the core.
    float const p1 = 0.5f + 0.5f * std::sin(2.8f * t);
    float const p2 = 0.5f + 0.5f * std::sin(5.5f * t);
    float const half = 5.0f;  // the platform spans the whole tile

    u.box(-half, half, 2.2f, 0.0f, 0xff322d48u);  // platform
    u.box(-half + 0.5f, half - 0.5f, 2.0f, 0.3f, 0xff484164u);
    u.box(-2.2f, 2.2f, 1.8f, 0.3f, 0xff5f5587u);
    u.box(-half, half, 2.2f, 1.9f, 0xff8273b4u);
    u.box(-half, half, 0.3f, 0.0f, 0xff8273b4u);
    for (float const at : {-4.5f, 4.5f}) {
        u.box(at - 0.4f, at + 0.4f, 2.1f, 1.3f, 0xffa091c8u);
        u.box(at - 0.4f, at + 0.4f, 0.9f, 0.1f, 0xffa091c8u);
    }

    // The ring of four squares turning about the portal's middle.
    canvas.save();
    // The pivot, 6 units above the ground, is also the middle of the four squares below, so the
    // ring turns in place. Save and restore confine the rotation; without them the portal, beam
    // and texts would turn as well.
    canvas.rotate(40.0f * t, u.cx, u.gy - 6.0f * u.f);
    std::uint32_t const ring = gfx::argb(gfx::channel(160.0f + 80.0f * p1), gfx::channel(200.0f + 55.0f * p1), 0xa0, 0xff);
    u.square(3.2f, 6.0f, 0.5f, ring);
    u.square(0.0f, 6.0f - 3.2f, 0.5f, ring);
    u.square(-3.2f, 6.0f, 0.5f, ring);
    u.square(0.0f, 6.0f + 3.2f, 0.5f, ring);
    canvas.restore();

    // Nested layers from the outside in, glowing and nearly black by turns. All but the core let
    // some of what lies beneath show through, so the order affects the colours as well as the
    // shapes.
    u.box(-3.0f, 3.0f, 9.5f, 2.2f, gfx::argb(0xc8, gfx::channel(80.0f + 70.0f * p1), 0x14, gfx::channel(200.0f + 55.0f * p1)));
    u.box(-2.3f, 2.3f, 9.0f, 2.5f, 0xe6080412u);
    u.box(-1.6f, 1.6f, 8.5f, 3.0f,
          gfx::argb(0xaa, gfx::channel(30.0f + 50.0f * p2), gfx::channel(160.0f + 80.0f * p2), gfx::channel(220.0f + 35.0f * p2)));
    u.box(-1.0f, 1.0f, 8.0f, 3.5f, 0xf005030eu);
    u.box(-0.5f, 0.5f, 6.5f, 5.3f, gfx::argb(0xff, gfx::channel(180.0f + 75.0f * p2), gfx::channel(220.0f + 35.0f * p2), 0xff));

    // The beam narrows and fades upward, flickering segment by segment.
    for (int i = 0; i < 8; ++i) {
        float const fi = static_cast<float>(i);
        // The segments are 2.5 high at a pitch of 2.8, leaving gaps of 0.3. The first starts at
        // the portal's top edge, 9.5; the last spans 29.1 to 31.6.
        float const bottom = 9.5f + 2.8f * fi;
        // Half-width falls from 1.0 to 0.3 over the eight segments. The floor of 0.15 would matter
        // only from a tenth segment on, where the formula drops to 0.1.
        float const w = std::max(0.15f, 1.0f - 0.1f * fi);
        // The fade goes from 1 down to 0.125 and the flicker from 0.4 to 1.0, so alpha lies
        // between 80 and 200 at the bottom and 10 and 25 at the top. The index in the phase sends
        // the flicker along the beam.
        float const a = (1.0f - 0.125f * fi) * 200.0f * (0.7f + 0.3f * std::sin(4.0f * t + 0.9f * fi));
        u.box(-w, w, bottom + 2.5f, bottom, gfx::argb(gfx::channel(a), 0xa0, gfx::channel(180.0f + 70.0f * p1), 0xff));
    }

    u.text(i18n::tr("teleporter.title", "Teleporter"), 34.0f, 0.22f * s, 0xffbe9bffu);
    static std::string const kPrice = "150 G";
    // The price's baseline at 30 lies within the beam's last segment, so it is drawn after the
    // beam to stay in front.
    u.text(kPrice, 30.0f, 0.2f * s, 0xff50d2ffu);
}

}  // namespace game
