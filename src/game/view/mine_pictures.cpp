// The mine's pictures, built from boxes and discs.
#include "game/view/mine_pictures.h"

#include <cmath>
#include <cstdint>

#include "game/view/paint_shapes.h"
#include "gfx/canvas.h"
#include "gfx/color.h"
#include "gfx/paint.h"

namespace game {

// Each box is placed in fractions of the cell side c, so the crate scales with the board. An empty
// margin of 0.08 c stays on every side: with c = 50 the box runs from l + 4 to l + 46, and the two
// darker bands, 4 pixels wide, cross in its middle.
void drawMineCrate(gfx::Canvas& canvas, gfx::Paint& paint, float l, float t, float c) {
    shapes::fillBox(canvas, paint, 0xffa06e32u, l + 0.08f * c, t + 0.08f * c, l + 0.92f * c, t + 0.92f * c);
    shapes::fillBox(canvas, paint, 0xff78501eu, l + 0.08f * c, t + 0.46f * c, l + 0.92f * c, t + 0.54f * c);
    shapes::fillBox(canvas, paint, 0xff78501eu, l + 0.46f * c, t + 0.08f * c, l + 0.54f * c, t + 0.92f * c);
}

void drawMineOre(gfx::Canvas& canvas, gfx::Paint& paint, float l, float t, float c, int kind, float glint) {
    paint.style = gfx::Paint::Fill;
    paint.color = 0xff787369u;
    canvas.drawCircle(l + 0.5f * c, t + 0.55f * c, 0.36f * c, paint);
    paint.color = 0xff69645cu;
    canvas.drawCircle(l + 0.58f * c, t + 0.63f * c, 0.22f * c, paint);
    // The channels stay floats until glint has scaled them. Silver at a glint of 0.7 becomes about
    // (126, 133, 150), while copper becomes (140, 91, 45).
    float const r = kind == 0 ? 200 : (kind == 1 ? 180 : 240);
    float const g = kind == 0 ? 130 : (kind == 1 ? 190 : 200);
    float const b = kind == 0 ? 45 : (kind == 1 ? 215 : 50);
    // Copper's blue stays as it is.
    paint.color = gfx::argb(255, gfx::channel(r * glint), gfx::channel(g * glint),
                            gfx::channel(kind == 0 ? b : b * glint));
    // Centres of the specks as shares of the cell. The farthest lies about 0.19 c from the centre
    // of the large stone disc, so with its radius of 0.06 c it stays well inside the disc's 0.36
    // c.
    static constexpr float kSpecks[][2] = {{0.35f, 0.45f}, {0.6f, 0.4f}, {0.45f, 0.68f}, {0.68f, 0.62f}};
    for (auto const& s : kSpecks) canvas.drawCircle(l + s[0] * c, t + s[1] * c, 0.06f * c, paint);
}

void drawMineGoblin(gfx::Canvas& canvas, gfx::Paint& paint, float l, float t, float c, int variant) {
    struct Shades {
        std::uint32_t light, mid, dark;
    };
    // The row number is the variant, so the order of the rows must not change, and a new row also
    // needs the bound in the lookup below raised.
    static constexpr Shades kShades[] = {
        {0xff418c37u, 0xff37782du, 0xff326e28u},  // goblin
        {0xff3c3a41u, 0xff323037u, 0xff28262du},  // shadow
        {0xffb43728u, 0xffa02d23u, 0xff822319u},  // blood
        {0xfff0c832u, 0xffdcb428u, 0xffb48c1eu},  // gold
    };
    Shades const& s = kShades[variant >= 0 && variant < 4 ? variant : 0];
    auto box = [&](std::uint32_t colour, float x0, float y0, float x1, float y1) {
        shapes::fillBox(canvas, paint, colour, l + x0 * c, t + y0 * c, l + x1 * c, t + y1 * c);
    };
    // Later boxes cover earlier ones. The body hides the top 0.03 c of the legs and the head the
    // top 0.01 c of the body, so no gap shows at the joints, and the eyes must come after the
    // head.
    box(s.dark, 0.3f, 0.72f, 0.42f, 0.9f);  // legs
    box(s.dark, 0.58f, 0.72f, 0.7f, 0.9f);
    box(s.mid, 0.28f, 0.45f, 0.72f, 0.75f);  // body
    box(s.dark, 0.18f, 0.5f, 0.28f, 0.66f);  // arms
    box(s.dark, 0.72f, 0.5f, 0.82f, 0.66f);
    box(s.light, 0.3f, 0.16f, 0.7f, 0.46f);  // head and ears
    box(s.light, 0.2f, 0.22f, 0.3f, 0.3f);
    box(s.light, 0.7f, 0.22f, 0.8f, 0.3f);
    box(0xffff2828u, 0.37f, 0.26f, 0.45f, 0.33f);  // red eyes
    box(0xffff2828u, 0.55f, 0.26f, 0.63f, 0.33f);
}

void drawMineFairy(gfx::Canvas& canvas, gfx::Paint& paint, float l, float t, float c, float animTime) {
    // One offset moves the glow, the figure and the sparks together, at most 0.04 c up or down,
    // and repeats each time animTime grows by about 2.1.
    float const bob = 0.04f * c * std::sin(3.0f * animTime);
    canvas.drawRadialGlow(l + 0.5f * c, t + 0.45f * c + bob, 0.45f * c, 0x96fff0a0u);
    paint.style = gfx::Paint::Fill;
    paint.color = 0xc8ffffffu;  // wings
    canvas.drawCircle(l + 0.33f * c, t + 0.4f * c + bob, 0.13f * c, paint);
    canvas.drawCircle(l + 0.67f * c, t + 0.4f * c + bob, 0.13f * c, paint);
    paint.color = 0xfffff0a0u;
    canvas.drawCircle(l + 0.5f * c, t + 0.48f * c + bob, 0.12f * c, paint);
    paint.color = 0xffffffffu;
    canvas.drawCircle(l + 0.5f * c, t + 0.32f * c + bob, 0.08f * c, paint);
    // Three sparks circle the figure in the white left by the head. The step of 2.1 radians is
    // close to a third of a turn, which spaces them evenly.
    for (int i = 0; i < 3; ++i) {
        float const a = animTime * 2.0f + static_cast<float>(i) * 2.1f;
        canvas.drawCircle(l + (0.5f + 0.32f * std::cos(a)) * c, t + (0.45f + 0.3f * std::sin(a)) * c + bob,
                          0.03f * c, paint);
    }
}

void drawMinePickaxe(gfx::Canvas& canvas, gfx::Paint& paint, float px, float py, float s, float degrees) {
    canvas.save();
    // The pivot lies on the handle, 0.4 s above its lower end, so the head 1.6 s away sweeps a
    // wide arc. The saved state keeps the turn from reaching whatever is drawn next.
    canvas.rotate(degrees, px, py);
    shapes::fillBox(canvas, paint, 0xff8c5a23u, px - 0.08f * s, py - 1.6f * s, px + 0.08f * s, py + 0.4f * s);
    shapes::fillBox(canvas, paint, 0xff969ba5u, px - 0.9f * s, py - 1.75f * s, px + 0.9f * s, py - 1.45f * s);
    shapes::fillBox(canvas, paint, 0xff787d87u, px - 1.1f * s, py - 1.68f * s, px - 0.9f * s, py - 1.52f * s);
    shapes::fillBox(canvas, paint, 0xff787d87u, px + 0.9f * s, py - 1.68f * s, px + 1.1f * s, py - 1.52f * s);
    canvas.restore();
}

void drawMineHazard(gfx::Canvas& canvas, gfx::Paint& paint, int effectKind, float cx, float cy, float r, float timer) {
    paint.style = gfx::Paint::Fill;
    if (effectKind == 1) {  // the jaws of a trap
        shapes::fillBox(canvas, paint, 0xff5a5a64u, cx - r, cy + 0.2f * r, cx + r, cy + 0.4f * r);
        // Seven teeth stand 0.28 r apart and are 0.16 r wide. The outermost end at 0.92 r from the
        // centre, just inside the bar that carries them.
        for (int i = -3; i <= 3; ++i) {
            float const x = cx + static_cast<float>(i) * 0.28f * r;
            shapes::fillBox(canvas, paint, 0xffb4b4beu, x - 0.08f * r, cy - 0.4f * r, x + 0.08f * r, cy + 0.2f * r);
        }
        return;
    }
    if (effectKind == 2) {
        paint.color = 0xc8ffffffu;
        canvas.drawCircle(cx - 0.45f * r, cy - 0.1f * r, 0.4f * r, paint);
        canvas.drawCircle(cx + 0.45f * r, cy - 0.1f * r, 0.4f * r, paint);
        paint.color = 0xfffff0a0u;
        canvas.drawCircle(cx, cy + 0.1f * r, 0.35f * r, paint);
        paint.color = 0xffffffffu;
        canvas.drawCircle(cx, cy - 0.4f * r, 0.25f * r, paint);
        return;
    }
    // The discs are 0.44 r across but only 0.36 r apart, so they overlap into one body from cx - r
    // to cx + 0.8 r. Each is one radian further along the sine than the last, which makes the wave
    // travel as timer grows.
    for (int i = 0; i < 6; ++i) {  // the snake's body, wriggling
        float const x = cx - r + static_cast<float>(i) * 0.36f * r;
        float const y = cy + 0.2f * r * std::sin(static_cast<float>(i) + 4 * timer);
        paint.color = i % 2 ? 0xff468232u : 0xffa0c864u;
        canvas.drawCircle(x, y, 0.22f * r, paint);
    }
    paint.color = 0xff3c6e28u;
    canvas.drawCircle(cx + 1.1f * r, cy, 0.3f * r, paint);
    // The tongue starts at 1.35 r, inside the head that ends at 1.4 r, so the two stay joined. The
    // picture reaches 1.65 r to the right, beyond the nominal radius.
    shapes::fillBox(canvas, paint, 0xffff3c3cu, cx + 1.35f * r, cy - 0.03f * r, cx + 1.65f * r, cy + 0.03f * r);
    paint.color = 0xffff5064u;
    canvas.drawCircle(cx + 1.15f * r, cy - 0.12f * r, 0.06f * r, paint);
}

}  // namespace game
