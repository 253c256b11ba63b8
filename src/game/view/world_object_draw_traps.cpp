// The three traps, all on twelfths of the tile from the anchor's corner.
// The highlight frames tell the player at a glance that a trap holds
// something: steady on the box trap, pulsing on the bear trap.
#include "game/view/map_label.h"
#include "game/view/world_object_draw_traps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "game/view/tile_twelfths.h"
#include "game/world/world_object.h"
#include "gfx/canvas.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

// Paints back to front. The floor and side posts belong to both pictures; then `triggered` picks
// the ending. The armed one returns early, so whatever follows that `if` shows on a sprung trap
// only. No clock is read here, which is why the yellow frame stays steady.
void drawTrap(WorldObject const& trap, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    TileTwelfths const g{canvas, paint, x, y, s / 12.0f};
    paint.style = gfx::Paint::Fill;
    g.box(0xff734820u, 1.5f, 10.5f, 9.0f, 11.0f);
    for (float a : {2.0f, 5.0f, 8.0f}) g.box(0xff9b6937u, a, a + 1.8f, 9.2f, 10.8f);

    g.box(0xff734820u, 1.5f, 2.5f, 3.5f, 9.5f);
    g.box(0xff734820u, 9.5f, 10.5f, 3.5f, 9.5f);
    if (!trap.triggered) {
        g.box(0xff734820u, 1.5f, 10.5f, 3.0f, 4.0f);
        g.box(0xff5a3a16u, 4.0f, 4.5f, 4.0f, 9.5f);
        g.box(0xff5a3a16u, 7.5f, 8.0f, 4.0f, 9.5f);
        g.box(0xff9b6937u, 5.6f, 6.4f, 4.0f, 9.0f);
        g.box(0xffe6731eu, 5.2f, 6.8f, 7.0f, 9.0f);
        g.box(0xff3caa37u, 5.4f, 6.6f, 5.8f, 7.2f);
        return;
    }
    // The bar that spans the top at 3 to 4 while armed now lies at 8.5 to 9.5. It is painted
    // before the rabbit, whose body reaches down to 8.8 and covers its upper part.
    g.box(0xff734820u, 1.5f, 10.5f, 8.5f, 9.5f);
    g.box(0xfff5f5f0u, 3.0f, 9.0f, 5.0f, 8.8f);
    g.box(0xfff5f5f0u, 4.5f, 5.5f, 3.2f, 5.3f);
    g.box(0xfff5f5f0u, 6.5f, 7.5f, 3.2f, 5.3f);
    g.box(0xffffaab9u, 4.7f, 5.3f, 3.5f, 5.0f);
    g.box(0xffffaab9u, 6.7f, 7.3f, 3.5f, 5.0f);
    g.frame(0xffffd71eu, 1.2f, 1.0f, 11.0f, 1.0f, 11.0f);
}

// The unit is still a twelfth of one tile, so coordinates up to 24 span two tiles each way. With s
// = 32 a unit is about 2.7 pixels, and the frame's far edge at 22 lies about 59 pixels from the
// corner.
void drawBearTrap(WorldObject const& trap, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    TileTwelfths const g{canvas, paint, x, y, s / 12.0f};
    paint.style = gfx::Paint::Fill;
    g.box(0xff37383eu, 3.0f, 21.0f, 16.0f, 20.0f);
    g.box(0xff505258u, 4.0f, 20.0f, 16.5f, 19.5f);
    g.box(0xff37383eu, 11.0f, 13.0f, 20.0f, 23.0f);

    if (!trap.triggered) {
        g.box(0xff505258u, 2.0f, 5.0f, 8.0f, 17.0f);
        g.box(0xff6e737du, 2.5f, 4.5f, 8.5f, 12.0f);
        for (int k = 0; k < 4; ++k) {
            // The tops fall at 9, 11, 13 and 15 and the last tooth ends at 16.2, inside the jaw's
            // 8 to 17. The right jaw repeats these heights, so change both loops together.
            float const t = 9.0f + 2.0f * static_cast<float>(k);
            g.box(0xff824b28u, 5.0f, 7.0f, t, t + 1.2f);
        }
        g.box(0xff505258u, 19.0f, 22.0f, 8.0f, 17.0f);
        g.box(0xff6e737du, 19.5f, 21.5f, 8.5f, 12.0f);
        for (int k = 0; k < 4; ++k) {
            float const t = 9.0f + 2.0f * static_cast<float>(k);
            g.box(0xff824b28u, 17.0f, 19.0f, t, t + 1.2f);
        }
        g.box(0xffa05a28u, 9.0f, 15.0f, 12.0f, 16.0f);
        g.box(0xffbe7337u, 10.0f, 14.0f, 13.0f, 15.0f);
        g.box(0xffb43232u, 10.5f, 13.5f, 10.0f, 13.0f);
        g.box(0xffdc5046u, 11.0f, 13.0f, 10.5f, 12.0f);
        return;
    }

    g.box(0xff505258u, 6.0f, 9.0f, 10.0f, 17.0f);
    g.box(0xff505258u, 15.0f, 18.0f, 10.0f, 17.0f);
    for (int k = 0; k < 4; ++k) {
        // The closed jaws are shorter, 10 to 17, so the step shrinks to 1.5: tops at 11, 12.5, 14
        // and 15.5. The bear's opaque body comes next and reaches down to 14, leaving just the
        // lower two pairs in view.
        float const t = 11.0f + 1.5f * static_cast<float>(k);
        g.box(0xff824b28u, 9.0f, 10.5f, t, t + 0.8f);
        g.box(0xff824b28u, 13.5f, 15.0f, t, t + 0.8f);
    }
    g.box(0xff6e411eu, 6.0f, 18.0f, 5.0f, 14.0f);
    g.box(0xff8c5a2du, 8.0f, 16.0f, 8.0f, 13.0f);
    g.box(0xff825026u, 7.0f, 11.0f, 5.5f, 7.5f);
    g.box(0xff825026u, 14.0f, 17.0f, 6.0f, 8.0f);
    g.box(0xff734420u, 8.0f, 16.0f, 1.5f, 6.0f);
    g.box(0xffa07846u, 10.0f, 14.0f, 3.5f, 5.5f);
    g.box(0xff1e140fu, 11.0f, 13.0f, 3.5f, 4.5f);
    g.box(0xff643719u, 8.0f, 10.0f, 0.5f, 2.5f);
    g.box(0xff643719u, 14.0f, 16.0f, 0.5f, 2.5f);
    g.box(0xffa06e41u, 8.5f, 9.5f, 1.0f, 2.0f);
    g.box(0xffa06e41u, 14.5f, 15.5f, 1.0f, 2.0f);
    g.box(0xff281e14u, 9.5f, 10.5f, 2.5f, 3.5f);
    g.box(0xff281e14u, 13.5f, 14.5f, 2.5f, 3.5f);
    g.box(0xffc83c3cu, 9.7f, 10.3f, 2.7f, 3.3f);
    g.box(0xffc83c3cu, 13.7f, 14.3f, 2.7f, 3.3f);
    g.box(0xff643719u, 4.0f, 7.0f, 9.0f, 12.0f);
    g.box(0xff643719u, 17.0f, 20.0f, 9.0f, 12.0f);
    for (float a : {4.0f, 5.5f, 17.5f, 19.0f}) g.box(0xff3c2d1eu, a, a + 1.0f, 11.5f, 12.5f);

    // The formula dips to 72; the frame never fades below 80.
    int const alpha = std::clamp(static_cast<int>((0.7f + 0.3f * std::sin(3.5f * trap.animClock)) * 180.0f), 80, 200);
    // The alpha peaks at 1.0 * 180 = 180, so of the two limits only the lower one takes effect. It
    // must stay within 0 to 255 to fit the top byte, and it is made unsigned before the shift to
    // keep the sign bit out of it.
    g.frame(static_cast<std::uint32_t>(alpha) << 24 | 0xffb41eu, 1.8f, 2.0f, 22.0f, 0.0f, 22.0f);
}

// `salmon` picks both the bait and the wording of the label. The translucent water patch goes
// first so that the basket stands over it, and the bait goes last so that it shows in the dark
// opening.
void drawFishTrap(WorldObject const& trap, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                  bool salmon) {
    float const t = trap.animClock;
    float const u = s / 12.0f;
    // The whole trap bobs, its label with it.
    float const yb = y + 0.04f * s * std::sin(1.8f * t);
    TileTwelfths const g{canvas, paint, x, yb, u};
    paint.style = gfx::Paint::Fill;
    g.box(0x3c143c64u, 1.0f, 11.0f, 8.0f, 12.0f);
    g.box(0xff8c5f28u, 2.0f, 10.0f, 4.0f, 10.0f);
    g.box(0xff64441cu, 1.5f, 10.5f, 3.5f, 4.5f);
    for (int k = 0; k < 3; ++k) {
        float const c = 5.5f + 1.8f * static_cast<float>(k);
        g.box(0xffb48241u, 2.5f, 9.5f, c, c + 0.6f);
    }
    for (int k = 0; k < 4; ++k) {
        float const a = 3.0f + 1.8f * static_cast<float>(k);
        g.box(0xff64441cu, a, a + 0.5f, 4.5f, 9.5f);
    }
    g.box(0xffa08c64u, 4.0f, 8.0f, 2.0f, 2.8f);
    g.box(0xffa08c64u, 4.0f, 4.8f, 2.0f, 3.8f);
    g.box(0xffa08c64u, 7.2f, 8.0f, 2.0f, 3.8f);
    g.box(0xff28190cu, 5.0f, 7.0f, 5.0f, 7.0f);
    if (salmon)
        g.box(0xffe68264u, 5.3f, 6.7f, 5.5f, 6.5f);
    else
        g.box(0xffc83c28u, 5.2f, 6.8f, 5.3f, 6.7f);

    int const count = trap.fishCaught;
    // With nothing caught the function ends here, before text size or alignment is touched.
    if (count <= 0) return;
    std::string const n = std::to_string(count);
    std::string const label =
        salmon ? i18n::tr("sprite.fish", "F×{{n}}", {{"n", n}}) : i18n::tr("sprite.crab", "K×{{n}}", {{"n", n}});
    // The wave runs from 0.5 * 200 = 100 to 200. The lower limit lifts the dimmest part to 120,
    // while 255 is not reached.
    int const alpha = std::clamp(static_cast<int>((0.75f + 0.25f * std::sin(2.5f * t)) * 200.0f), 120, 255);
    paint.textSize = 0.28f * s;
    paint.color = static_cast<std::uint32_t>(alpha) << 24 | 0x64dcffu;
    paint.align = gfx::Paint::Center;
    maplabel::draw(canvas, paint, label, x + 0.5f * s, yb + u);
    // The paint is the caller's, so centring left on would shift text drawn with it later. Text
    // size and colour are not put back.
    paint.align = gfx::Paint::Left;
}

}  // namespace game
