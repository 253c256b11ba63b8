#include "game/view/riding_figure.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/view/player_figure.h"
#include "game/world/pen_animal.h"
#include "gfx/canvas.h"
#include "gfx/color.h"
#include "gfx/paint.h"

namespace game {

namespace {

constexpr std::uint32_t kHooves = 0xff281e14u;
constexpr std::uint32_t kPatches = 0xff282623u;
constexpr std::uint32_t kEyes = 0xff0f0c08u;
constexpr std::uint32_t kGlints = 0xffdcdcdcu;
constexpr std::uint32_t kNostrils = 0xff3c2819u;

// Offsets in pixels, driven by the play screen's running clock.
struct RidingMotion {
    float legSwing = 0.0f;  // a leg's lower end moves by it
    float bob = 0.0f;       // the whole horse moves down by it
    float headNod = 0.0f;   // mane and forelock move down by it as well
    float tailSway = 0.0f;  // the tail moves down by it as well
};

// Walking: legs swing, body bobs, head nods and tail sways in full; standing:
// only a slow nod and sway. t in seconds, h the horse unit in pixels.
RidingMotion ridingMotion(bool walking, float t, float h) {
    if (walking)
        return {0.8f * h * std::sin(12 * t), 0.3f * h * std::sin(9 * t), 0.4f * h * std::sin(5 * t),
                h * std::sin(4 * t)};
    return {0.0f, 0.0f, 0.08f * h * std::sin(1.5f * t), 0.15f * h * std::sin(1.2f * t)};
}

// Channels times whole percents, so that 160 x 1.15 is 184 and not the
// 183.99 a float would truncate to.
std::uint32_t scaled(std::uint32_t c, int pr, int pg, int pb) {
    auto ch = [](int v, int percent) { return std::min(255, v * percent / 100); };
    return gfx::argb(gfx::alphaOf(c), ch(gfx::redOf(c), pr), ch(gfx::greenOf(c), pg), ch(gfx::blueOf(c), pb));
}

std::uint32_t horseShade(std::uint32_t body, int percent) { return scaled(body, percent, percent, percent); }
// The muzzle's light tone.
std::uint32_t horseMuzzleLight(std::uint32_t body) { return scaled(body, 115, 115, 110); }

// Rectangles given in horse units from the view's origin; dy moves a part
// down in pixels (bob, nod, sway), drop only its lower edge (a leg's swing).
struct Grid {
    gfx::Canvas& canvas;
    gfx::Paint& paint;
    float ox;
    float oy;
    float h;

    void rect(std::uint32_t c, float x0, float y0, float x1, float y1, float dy, float drop = 0.0f) const {
        paint.color = c;
        canvas.drawRect(ox + x0 * h, oy + y0 * h + dy, ox + x1 * h, oy + y1 * h + dy + drop, paint);
    }
    // A leg from y0 to y1 whose lower end moves by swing, with its hoof.
    void leg(std::uint32_t accent, float x0, float x1, float y0, float y1, float hx0, float hx1, float hy0,
             float hy1, float dy, float swing) const {
        rect(accent, x0, y0, x1, y1, dy, swing);
        rect(kHooves, hx0, hy0, hx1, hy1, dy + swing);
    }
};

struct Colours {
    std::uint32_t body;
    std::uint32_t mane;
    std::uint32_t accent;
    bool rare;
};

// Body and its rounding bands, the same seen from ahead and from behind.
void drawTrunkFromAhead(Grid const& g, Colours const& c, RidingMotion const& m) {
    float const b = m.bob;
    g.rect(c.body, -2, 2, 2, 6, b);
    g.rect(c.body, -1.5f, 1.5f, 1.5f, 2.5f, b);
    g.rect(c.body, -1.5f, 5.5f, 1.5f, 6.5f, b);
}

// The four legs with their hooves, likewise; of each pair one swings down
// while the other swings up.
void drawLegsFromAhead(Grid const& g, Colours const& c, RidingMotion const& m) {
    float const b = m.bob, l = m.legSwing;
    g.leg(c.accent, -2, -1.3f, 6, 9, -2, -1.3f, 8.7f, 9.3f, b, -l);
    g.leg(c.accent, 1.3f, 2, 6, 9, 1.3f, 2, 8.7f, 9.3f, b, l);
    g.leg(c.accent, -1, -0.2f, 6, 9.5f, -1.2f, 0, 9.2f, 9.8f, b, l);
    g.leg(c.accent, 0.2f, 1, 6, 9.5f, 0, 1.2f, 9.2f, 9.8f, b, -l);
}

void drawFront(Grid const& g, Colours const& c, RidingMotion const& m) {
    float const b = m.bob;
    std::uint32_t const shade = horseShade(c.body, 82);
    std::uint32_t const neck = horseShade(c.body, 88);
    std::uint32_t const light = horseMuzzleLight(c.body);
    drawTrunkFromAhead(g, c, m);
    g.rect(shade, -0.3f, 2.5f, 0.3f, 5, b);
    g.rect(shade, -1.8f, 3.5f, -1.2f, 5.5f, b);
    g.rect(shade, 1.2f, 3.5f, 1.8f, 5.5f, b);
    if (c.rare) {
        g.rect(kPatches, -1, 2.5f, 0.3f, 4, b);
        g.rect(kPatches, -0.3f, 4, 1.2f, 5.5f, b);
    }
    drawLegsFromAhead(g, c, m);
    g.rect(neck, -1.3f, 0.5f, 1.3f, 2.2f, b);
    g.rect(shade, -1.8f, 1.8f, 1.8f, 2.2f, b);
    g.rect(c.body, -1.5f, -2, 1.5f, 0.8f, b);
    g.rect(shade, -1.5f, 0.3f, 1.5f, 0.6f, b);
    g.rect(light, -1, -0.2f, 1, 1.2f, b);
    g.rect(kNostrils, -0.6f, 0.4f, -0.1f, 0.9f, b);
    g.rect(kNostrils, 0.1f, 0.4f, 0.6f, 0.9f, b);
    g.rect(kEyes, -1.3f, -1.2f, -0.6f, -0.5f, b);
    g.rect(kEyes, 0.6f, -1.2f, 1.3f, -0.5f, b);
    g.rect(kGlints, -1.2f, -1.1f, -0.8f, -0.7f, b);
    g.rect(kGlints, 0.8f, -1.1f, 1.2f, -0.7f, b);
    g.rect(c.body, -1.8f, -3.2f, -1.2f, -1.8f, b);
    g.rect(c.body, 1.2f, -3.2f, 1.8f, -1.8f, b);
    g.rect(c.mane, -0.8f, -2.8f, 0.8f, -1, b + m.headNod);
}

void drawBack(Grid const& g, Colours const& c, RidingMotion const& m) {
    float const b = m.bob;
    drawTrunkFromAhead(g, c, m);
    drawLegsFromAhead(g, c, m);
    g.rect(horseShade(c.body, 85), -0.2f, 3, 0.2f, 6, b);
    if (c.rare) {
        g.rect(kPatches, -1.2f, 2.5f, 0.2f, 4.5f, b);
        g.rect(kPatches, -0.2f, 3.5f, 1.2f, 5.5f, b);
    }
    float const tail = b + m.tailSway;
    g.rect(c.mane, -0.5f, 5, 0.5f, 7, tail);
    g.rect(c.mane, -0.8f, 6.5f, 0.8f, 8.5f, tail);
    g.rect(c.mane, -0.5f, 8, 0.5f, 10, tail);
    g.rect(c.body, -1.8f, -2.5f, -1.2f, -0.8f, b);
    g.rect(c.body, 1.2f, -2.5f, 1.8f, -0.8f, b);
    g.rect(c.body, -1.5f, -0.5f, 1.5f, 2, b);
    g.rect(c.body, -1.3f, -1.5f, 1.3f, 0, b);
    g.rect(c.mane, -0.8f, -2, 0.8f, 1.5f, b + m.headNod);
}

// Facing left; facing right is the same drawn into a mirrored canvas.
void drawSide(Grid const& g, Colours const& c, RidingMotion const& m) {
    float const b = m.bob, l = m.legSwing;
    std::uint32_t const light = horseMuzzleLight(c.body);
    g.rect(c.body, 2, 3.5f, 10, 6.5f, b);
    g.rect(c.body, 3, 3, 9, 4, b);
    g.rect(c.body, 3, 6, 9, 7, b);
    if (c.rare) {
        g.rect(kPatches, 3, 3.5f, 5, 5, b);
        g.rect(kPatches, 6.5f, 4, 8.5f, 6, b);
    }
    struct Leg {
        float x;
        float swing;
    };
    for (Leg const leg : {Leg{2.5f, l}, Leg{4, -l}, Leg{7.3f, l}, Leg{8.8f, -l}})
        g.leg(c.accent, leg.x, leg.x + 0.7f, 6.5f, 9.5f, leg.x, leg.x + 0.7f, 9.2f, 9.8f, b, leg.swing);
    g.rect(c.body, 1.5f, 1.5f, 3, 3.5f, b);
    g.rect(c.body, 0.8f, 0.5f, 2.5f, 2, b);
    g.rect(c.body, 0.2f, -0.5f, 2, 1, b);
    g.rect(c.body, -2.5f, -2, 1, 0.5f, b);
    g.rect(c.body, -3.2f, -1.2f, -1.5f, 0.5f, b);
    g.rect(light, -3.8f, -0.8f, -2.8f, 0.3f, b);
    g.rect(kNostrils, -3.6f, -0.3f, -3.2f, 0.1f, b);
    g.rect(kEyes, -1, -1.5f, -0.2f, -0.7f, b);
    g.rect(kGlints, -0.9f, -1.4f, -0.5f, -1, b);
    g.rect(c.body, -0.8f, -3.2f, -0.2f, -1.8f, b);
    g.rect(c.body, 0.2f, -3, 0.8f, -1.6f, b);
    float const mane = b + m.headNod;
    g.rect(c.mane, 0.2f, -2, 1.2f, 1.5f, mane);
    g.rect(c.mane, 0.8f, 1, 2, 3.5f, mane);
    g.rect(c.mane, -0.5f, -2.5f, 0.2f, -0.8f, mane);
    float const tail = b + m.tailSway;
    g.rect(c.mane, 9.5f, 3, 10.5f, 4, tail);
    g.rect(c.mane, 10, 3.5f, 11.5f, 5.5f, tail);
    g.rect(c.mane, 10.5f, 5, 12, 7, tail);
}

// The rider above `line` only: the horse hides the rest.
void drawRiderAbove(Player const& player, HealFlashRise& heal, gfx::Canvas& canvas, gfx::Paint& paint, float x,
                    float y, float unit, float viewWidth, float line) {
    int const saved = canvas.save();
    if (canvas.clipRect(0, 0, viewWidth, line)) drawPlayer(player, heal, canvas, paint, x, y, unit);
    canvas.restoreToCount(saved);
}

}  // namespace

void drawRidingHorse(Player const& player, HealFlashRise& heal, gfx::Canvas& canvas, gfx::Paint& paint, float x,
                     float y, float unit, float animTime, float viewWidth) {
    HorseColorInfo const& info = horseColorInfo(player.ridingColor);
    Colours const c{info.body, info.mane, info.accent, info.rare};
    float const h = 2 * unit;
    RidingMotion const m = ridingMotion(player.walking, animTime, h);
    gfx::Paint fill = paint;  // the caller's paint keeps its colour
    fill.style = gfx::Paint::Fill;

    switch (player.faceDir) {
        case FaceDir::DOWN:
        default: {
            Grid const g{canvas, fill, x + 5 * unit, y + 4 * unit, h};
            drawFront(g, c, m);
            drawRiderAbove(player, heal, canvas, paint, x, y - 6 * unit, unit, viewWidth, g.oy - 1.5f * h + m.bob);
            break;
        }
        case FaceDir::UP: {
            Grid const g{canvas, fill, x + 5 * unit, y + 4 * unit, h};
            drawBack(g, c, m);
            drawRiderAbove(player, heal, canvas, paint, x, y - 6 * unit, unit, viewWidth, g.oy + h + m.bob);
            break;
        }
        case FaceDir::LEFT:
        case FaceDir::RIGHT: {
            bool const right = player.faceDir == FaceDir::RIGHT;
            Grid const g{canvas, fill, x - 4 * h, y + 3.5f * unit, h};
            int const saved = canvas.save();
            if (right) canvas.scale(-1, 1, x + 5 * unit, y);
            drawSide(g, c, m);
            canvas.restoreToCount(saved);
            float const saddle = g.oy + 3 * h;
            drawRiderAbove(player, heal, canvas, paint, x, saddle - 11 * unit, unit, viewWidth, saddle + unit);
            fill.color = dynLegs(player);
            float const legX = right ? x + 5 * unit : x + 3 * unit;
            canvas.drawRect(legX, saddle - unit, legX + 2 * unit, saddle + 4.5f * unit, fill);
            fill.color = dynShoe(player);
            float const shoeX = right ? x + 4.5f * unit : x + 2 * unit;
            canvas.drawRect(shoeX, saddle + 3.5f * unit, shoeX + 3 * unit, saddle + 5 * unit, fill);
            break;
        }
    }
}

}  // namespace game
