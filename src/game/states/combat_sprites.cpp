/*
 * Paints the enemies of a fight out of filled rectangles and supplies the name colour and hint
 * that go with each kind. drawEnemy picks the sprite from the fight's type, chooses its colours
 * and builds a Grid whose origin centres the figure; the sprite function then lays its boxes in
 * grid units. Boxes are painted in order, so later ones cover earlier ones and reordering them
 * changes the picture. The paint is set to fill once in drawEnemy, and after that each box changes
 * only its colour. Nothing is kept between frames: movement comes from the fight's own timers.
 */
#include "game/states/combat_sprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "gfx/canvas.h"
#include "gfx/color.h"
#include "gfx/paint.h"

namespace game::combat_sprites {

namespace {

// One row per enemy kind, in EnemyType order.
constexpr Look kLooks[] = {
    {0xffc8c8dcu, "combat.hint_wolf", "Aggressiv"},
    {0xffe6b48cu, "combat.hint_bear", "Stark"},
    {0xffdcbea0u, "combat.hint_boar", "Zäh"},
    {0xffa07846u, "combat.hint_beaver", "Bissig"},
    {0xff8cdc78u, "combat.hint_goblin", "Hinterlistig"},
    {0xffe6e1c8u, "combat.hint_skeleton", "Knochenkalt"},
    {0xff82b46eu, "combat.hint_zombie", "Untot"},
};

// Multiplies R, G and B by f, each held to 255, fully opaque.
std::uint32_t scaleColor(std::uint32_t color, float f) {
    // With f = 1.15 a channel of 200 becomes 230, while 240 would become 276 and is held to 255.
    auto scaled = [f](int c) { return gfx::channel(static_cast<float>(c) * f); };
    return gfx::argb(255, scaled(gfx::redOf(color)), scaled(gfx::greenOf(color)), scaled(gfx::blueOf(color)));
}

// Rectangles of a sprite on a grid of `unit` pixels from (ox, oy).
struct Grid {
    // Both are borrowed, so a Grid must not outlive the draw call it is built for.
    gfx::Canvas& canvas;
    gfx::Paint& paint;
    float ox, oy, unit;
    // Takes left, top, right and bottom in grid units: with ox = 100 and unit = 2, l = 3.5 lands
    // at 107. The paint has to be in fill style already, and it keeps this colour afterwards.
    void box(float l, float t, float r, float b, std::uint32_t colour) const {
        paint.color = colour;
        canvas.drawRect(ox + l * unit, oy + t * unit, ox + r * unit, oy + b * unit, paint);
    }
};

// The animals face left, toward the player, on a grid of J = 1.6 scale;
// the others face the viewer on a grid of the scale itself, 14 wide and
// 19.2 high, centred on x. Each takes its colours in palette order.
void drawWolf(Grid const& g, std::uint32_t const* c) {
    // Reads c[0] to c[2]. The rear end lies at the high x values and is painted first, the head at
    // the low ones.
    g.box(10.5f, 3.5f, 12, 5, c[1]);
    g.box(11, 5, 12, 6.5f, c[0]);
    g.box(3.5f, 4, 11, 8, c[1]);
    g.box(4, 3.5f, 10.5f, 4.5f, c[0]);
    g.box(4.5f, 7.5f, 10, 8.5f, c[2]);
    g.box(4, 8, 5, 11, c[0]);
    g.box(5.5f, 8.5f, 6.5f, 11, c[1]);
    g.box(8.5f, 8, 9.5f, 11, c[0]);
    g.box(10, 8.5f, 11, 11, c[1]);
    // The head follows the body and legs because it overlaps the body's front edge; the eye, nose
    // and teeth have to come after it.
    g.box(1.5f, 2.5f, 5, 6, c[1]);
    g.box(0, 4, 2, 5.5f, c[2]);
    g.box(3, 1, 4, 2.5f, c[0]);
    g.box(4.2f, 1.2f, 5, 2.5f, c[0]);
    g.box(2.2f, 3.2f, 2.9f, 3.9f, 0xffd7af19u);
    g.box(0, 4, 0.6f, 4.6f, 0xff190f0au);
    g.box(0.7f, 5.5f, 1.0f, 6.2f, 0xffffffffu);
    g.box(1.4f, 5.5f, 1.7f, 6.2f, 0xffffffffu);
}

// Uses the same three palette entries as the wolf, so both can share the pale palette in
// drawEnemy.
void drawBear(Grid const& g, std::uint32_t const* c) {
    g.box(11.3f, 3.5f, 12, 4.5f, c[0]);
    g.box(3, 3, 11.5f, 8.5f, c[1]);
    g.box(5, 2, 9, 3, c[1]);
    g.box(4, 2.5f, 11, 3.5f, c[0]);
    g.box(4, 8, 11, 9, c[0]);
    // The four legs are 1.5 wide, the last reaching from 10.2 to 11.7; the claws below are painted
    // over their feet.
    for (float l : {3.5f, 5.8f, 8.5f, 10.2f}) g.box(l, 8.5f, l + 1.5f, 11, c[0]);
    g.box(3.2f, 10.5f, 3.8f, 11, 0xffd2be91u);
    g.box(5.5f, 10.5f, 6.1f, 11, 0xffd2be91u);
    g.box(0.8f, 2.5f, 4.5f, 6.5f, c[1]);
    g.box(0, 4.2f, 1.5f, 6, c[2]);
    g.box(3.3f, 1.5f, 4.3f, 2.6f, c[0]);
    g.box(1.8f, 3.3f, 2.5f, 4, 0xff1e140fu);
    g.box(0, 4.2f, 0.6f, 4.8f, 0xff140a05u);
    g.box(0.4f, 5.6f, 1.8f, 6.2f, 0xffb4281eu);
    g.box(0.6f, 5.6f, 0.9f, 5.9f, 0xffffffffu);
    g.box(1.3f, 5.6f, 1.6f, 5.9f, 0xffffffffu);
}

// c[4] is the belly.
void drawBoar(Grid const& g, std::uint32_t const* c) {
    g.box(10, 4, 10.5f, 5.5f, c[0]);
    g.box(2.5f, 3.5f, 10, 8, c[1]);
    g.box(3, 2.8f, 9.5f, 3.8f, c[0]);
    g.box(3.5f, 7.2f, 9.5f, 8.2f, c[4]);
    // Each leg runs from 8 down to 10.5, and its last half unit is painted over as a dark hoof.
    for (float l : {3.0f, 4.6f, 7.6f, 9.0f}) {
        g.box(l, 8, l + 1, 10.5f, c[0]);
        g.box(l, 10, l + 1, 10.5f, 0xff231912u);
    }
    g.box(0.8f, 3.8f, 3.5f, 7.4f, c[1]);
    g.box(3, 4, 4, 5, c[3]);
    g.box(2.5f, 3, 3.3f, 4, c[0]);
    g.box(1.2f, 4.2f, 2.8f, 4.8f, c[2]);
    g.box(0, 5.2f, 1, 7, 0xff3c281eu);
    g.box(0.9f, 6.2f, 1.3f, 7.4f, 0xfff0e6d2u);
    g.box(1.8f, 4.6f, 2.4f, 5.2f, 0xffc8501eu);
}

// Reads c[0] to c[3]; the fourth colour is for the tail and the feet.
void drawBeaver(Grid const& g, std::uint32_t const* c) {
    g.box(8.5f, 8, 12, 9.5f, c[3]);
    // Thin stripes across the tail, the last ending at 11.7 and so inside the tail's edge at 12.
    for (float l : {9.5f, 10.5f, 11.5f}) g.box(l, 8, l + 0.2f, 9.5f, 0xff322312u);
    g.box(3, 4.5f, 9, 10, c[1]);
    g.box(3.5f, 4, 8.5f, 5, c[0]);
    g.box(3.5f, 9, 8.5f, 10, c[2]);
    g.box(3.5f, 10, 5, 11, c[3]);
    g.box(6.5f, 10, 8, 11, c[3]);
    g.box(0.8f, 5, 3.8f, 8.5f, c[1]);
    g.box(0, 6.5f, 1.2f, 8, c[2]);
    g.box(2.8f, 4.5f, 3.5f, 5.2f, c[0]);
    g.box(1.6f, 5.8f, 2.2f, 6.4f, 0xff140f0au);
    g.box(0.4f, 8, 1.0f, 9, 0xfffff0c8u);
}

// Needs no palette: the head is a lighter and the limbs a darker version of the one colour passed
// in, so the goblin follows whatever colour the fight was set up with.
void drawGoblin(Grid const& g, std::uint32_t color, float animTime) {
    std::uint32_t const head = scaleColor(color, 1.15f);
    std::uint32_t const limbs = scaleColor(color, 0.7f);
    g.box(0.5f, 2.5f, 3, 4.5f, limbs);
    g.box(11, 2.5f, 13.5f, 4.5f, limbs);
    g.box(1.2f, 3, 2.8f, 4, 0xff8c5050u);
    g.box(11.2f, 3, 12.8f, 4, 0xff8c5050u);
    g.box(3, 0.5f, 11, 7.5f, head);
    g.box(4.5f, 2.5f, 6.3f, 4, 0xffff321eu);
    g.box(7.7f, 2.5f, 9.5f, 4, 0xffff321eu);
    g.box(5.2f, 3, 5.9f, 3.8f, 0xff640a05u);
    g.box(8.4f, 3, 9.1f, 3.8f, 0xff640a05u);
    // Swings between 0 and 1, which moves the mouth's lower edge between 5.6 and 6.8 while the
    // upper edge and the teeth stay put.
    float const open = 0.5f + 0.5f * std::sin(5.0f * animTime);
    g.box(5, 5.2f, 9, 5.6f + 1.2f * open, 0xff140c08u);
    g.box(5.5f, 5.2f, 6.2f, 5.8f, 0xfff0ebd2u);
    g.box(7.8f, 5.2f, 8.5f, 5.8f, 0xfff0ebd2u);
    g.box(1.5f, 8, 3.5f, 13, limbs);
    g.box(10.5f, 8, 12.5f, 13, limbs);
    g.box(3.5f, 7.5f, 10.5f, 14, color);
    g.box(3.5f, 12, 10.5f, 13, 0xffc8b464u);
    g.box(4.5f, 14, 6.5f, 19, limbs);
    g.box(7.5f, 14, 9.5f, 19, limbs);
}

void drawSkeleton(Grid const& g, float animTime) {
    std::uint32_t const bone = 0xffe8e4d2u;
    std::uint32_t const joint = 0xffaaa591u;
    // The sine makes the factor run from 0.2 to 1, so red would fall to 51 at its lowest; the
    // floor of 60 keeps the eyes glowing.
    int const red = std::max(60, static_cast<int>(255.0f * (0.6f + 0.4f * std::sin(2.5f * animTime))));
    // Red goes into bits 16 to 23, which are zero in the base colour. The cap at 255 keeps it from
    // spilling into the alpha bits.
    std::uint32_t const eye = 0xff00140fu | (static_cast<std::uint32_t>(std::min(red, 255)) << 16);
    g.box(4, 0.5f, 10, 6, bone);
    g.box(5, 6, 9, 7.5f, bone);
    g.box(5, 2.3f, 6.6f, 3.9f, eye);
    g.box(7.4f, 2.3f, 9, 3.9f, eye);
    g.box(6.6f, 4.2f, 7.4f, 5, 0xff500000u);
    g.box(5, 6.8f, 9, 7.1f, 0xff28231cu);
    for (float l : {5.4f, 6.4f, 7.4f, 8.4f}) g.box(l - 0.3f, 6, l + 0.3f, 6.8f, 0xfff5f0dcu);
    g.box(4.5f, 8, 9.5f, 13, 0xff28231cu);
    g.box(6.5f, 7.5f, 7.5f, 14, bone);
    // The ribs start at 8.2, 9.6, 11 and 12.4, so the last ends at 13, level with the bottom of
    // the dark chest behind them.
    for (int i = 0; i < 4; ++i) {
        float const t = 8.2f + 1.4f * static_cast<float>(i);
        g.box(4.5f, t, 9.5f, t + 0.6f, bone);
    }
    g.box(5, 13.5f, 9, 14.5f, bone);
    g.box(3, 8, 3.8f, 13, bone);
    g.box(10.2f, 8, 11, 13, bone);
    g.box(3, 7.6f, 4.4f, 8.4f, joint);
    g.box(9.6f, 7.6f, 11, 8.4f, joint);
    g.box(2.9f, 10.3f, 3.9f, 11, joint);
    g.box(10.1f, 10.3f, 11.1f, 11, joint);
    g.box(5.2f, 14.5f, 6.2f, 19, bone);
    g.box(7.8f, 14.5f, 8.8f, 19, bone);
    g.box(5, 16.5f, 6.4f, 17.2f, joint);
    g.box(7.6f, 16.5f, 9, 17.2f, joint);
    g.box(11.8f, 5, 12.6f, 13, 0xffaaa082u);
    g.box(11, 13, 13.4f, 13.6f, 0xff462d19u);
    g.box(11.9f, 13.6f, 12.5f, 15.5f, 0xff78643cu);
}

// c: the two clothes colours, then the two skin colours.
void drawZombie(Grid const& g, std::uint32_t const* c, float animTime) {
    // The torso and arms sway by up to 0.5 units, and the head adds up to 0.35 more at half the
    // speed, so it lags and leads the body. The legs and the shadow carry no offset and keep the
    // figure on its spot.
    float const d = std::sin(1.8f * animTime) * 0.5f;
    float const h = d + std::sin(0.9f * animTime) * 0.35f;
    g.box(2.5f, 18.6f, 11.5f, 19.2f, 0x8c1e1c24u);
    g.box(4.5f, 13.5f, 6.5f, 18.6f, c[0]);
    g.box(7.5f, 13.5f, 9.5f, 18.6f, c[0]);
    g.box(3.5f + d, 7, 10.5f + d, 14, c[1]);
    g.box(3.5f + d, 12.5f, 5 + d, 14, c[0]);
    g.box(1.5f + d, 7.5f, 3.5f + d, 12, c[2]);
    g.box(10.5f + d, 7.5f, 12.5f + d, 12, c[2]);
    g.box(1.5f + d, 12, 3.5f + d, 13, c[3]);
    g.box(10.5f + d, 12, 12.5f + d, 13, c[3]);
    g.box(4 + h, 1, 10 + h, 7, c[3]);
    g.box(4 + h, 1, 6 + h, 2.5f, c[2]);
    g.box(5 + h, 3, 6.4f + h, 4, 0xffe8f0b4u);
    g.box(7.6f + h, 3, 9 + h, 4, 0xffe8f0b4u);
    g.box(5.5f + h, 5, 8.5f + h, 6, 0xff283c1eu);
    g.box(6 + h, 5, 6.6f + h, 5.5f, 0xffe6e2cdu);
    g.box(7.4f + h, 5, 8 + h, 5.5f, 0xffe6e2cdu);
}

}  // namespace

Look const& lookOf(EnemyType type) {
    int const i = static_cast<int>(type);
    // The range is checked before the table is read. The table is indexed by the enum's value, so
    // a new kind needs its row at the matching place; without one it gets the skeleton's look.
    return kLooks[i >= 0 && i < static_cast<int>(std::size(kLooks)) ? i : static_cast<int>(EnemyType::Skeleton)];
}

// The x handed to each Grid is x less half the sprite's width. At scale 10 an animal's unit is 16,
// so the wolf, 12 units wide, starts 96 pixels left of x and ends 96 right of it.
void drawEnemy(gfx::Canvas& canvas, gfx::Paint& paint, Combat const& fight, float x, float y, float scale) {
    paint.style = gfx::Paint::Fill;
    bool const flash = fight.phase == CombatPhase::EnemyAction && fight.shakeTimer > 0.0f;
    float const j = 1.6f * scale;
    // Five entries, because the boar reads up to c[4]; the wolf and the bear use the first three.
    std::uint32_t const pale[] = {0xffe6e6aau, 0xffffffc8u, 0xffffffdcu, 0xffffffe6u, 0xffe6e6aau};
    switch (fight.type) {
    case EnemyType::Wolf: {
        std::uint32_t const c[] = {0xff32343eu, 0xff505260u, 0xff787a8au};
        drawWolf({canvas, paint, x - 6.0f * j, y, j}, flash ? pale : c);
        break;
    }
    case EnemyType::Bear: {
        std::uint32_t const c[] = {0xff442a12u, 0xff654321u, 0xff9b6937u};
        drawBear({canvas, paint, x - 6.0f * j, y, j}, flash ? pale : c);
        break;
    }
    case EnemyType::Boar: {
        std::uint32_t const c[] = {0xff2d231cu, 0xff4b3c32u, 0xff786450u, 0xffb48c6eu, 0xff372a20u};
        drawBoar({canvas, paint, x - 5.25f * j, y, j}, flash ? pale : c);
        // The boar is only 10.5 units wide, hence the half width of 5.25 above instead of 6.
        break;
    }
    case EnemyType::Beaver: {
        std::uint32_t const c[] = {0xff503219u, 0xff82552du, 0xffa57d4bu, 0xff3c2814u};
        // The first three match the shared pale palette, but the fourth is the beaver's own, for
        // its tail and feet.
        std::uint32_t const f[] = {0xffe6e6aau, 0xffffffc8u, 0xffffffdcu, 0xfff0f0b4u};
        drawBeaver({canvas, paint, x - 6.0f * j, y, j}, flash ? f : c);
        break;
    }
    case EnemyType::Goblin:
        drawGoblin({canvas, paint, x - 7.0f * scale, y, scale}, fight.color, fight.animTime);
        break;
    case EnemyType::Zombie: {
        std::uint32_t const c[] = {0xff3a3642u, 0xff4a4458u, 0xff547048u, 0xff709060u};
        std::uint32_t const f[] = {0xffb4b4afu, 0xffc8c8beu, 0xffebebbeu, 0xffffffdcu};
        drawZombie({canvas, paint, x - 7.0f * scale, y, scale}, flash ? f : c, fight.animTime);
        break;
    }
    case EnemyType::Skeleton:
    // An unknown kind is drawn as the skeleton, in step with the name colour and hint that lookOf
    // gives it.
    default:
        drawSkeleton({canvas, paint, x - 7.0f * scale, y, scale}, fight.animTime);
        break;
    }
}

}  // namespace game::combat_sprites
