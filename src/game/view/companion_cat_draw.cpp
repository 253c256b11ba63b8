/*
 * Paints the cat from flat rectangles in a local unit, as a sitting figure or as a trotting one
 * that is drawn facing right and mirrored for left. All motion comes from sines of the cat's
 * animTime, so nothing is kept between frames. The colours are opaque and later rectangles cover
 * earlier ones, so the order of the calls matters: eyes must follow the head, and pupils the eyes.
 */
#include "game/view/companion_cat_draw.h"

#include <cmath>
#include <cstdint>

#include "game/companion_cat.h"
#include "game/view/object_frame.h"
#include "gfx/canvas.h"
#include "gfx/paint.h"

namespace game {

namespace {

constexpr std::uint32_t kFur = 0xff161412u;
constexpr std::uint32_t kInnerEar = 0xffeb9bb9u;
constexpr std::uint32_t kEye = 0xfff0c819u;
constexpr std::uint32_t kPupil = 0xff0c0a08u;
constexpr std::uint32_t kGlint = 0xffffffffu;
constexpr std::uint32_t kNose = 0xfff0738cu;
constexpr std::uint32_t kCollar = 0xffc31c1cu;
constexpr std::uint32_t kBell = 0xffdaac14u;
constexpr std::uint32_t kBellSlot = 0xff9b730au;

// Where each figure's top lies below the box's top, in k: both figures
// then reach down to 20 k.
constexpr float kSittingTop = 7.2f;
constexpr float kWalkingTop = 8.5f;
constexpr float kGround = 11.5f;  // the walking figure's feet

// A leg: the upper part over the body's bob, the lower part shifted by the
// swing down to the ground line.
void leg(ObjectFrame const& f, float centre, float bob, float swing) {
    f.rect(centre - 1.5f, centre + 1.5f, 7.0f + bob, 9.2f + bob, kFur);
    // The top follows the bob while the bottom stays at kGround, so with a bob of up to 0.4 this
    // part is 1.9 to 2.7 units long. The swing of at most 1.6 is less than the leg's width of 3,
    // which keeps both parts touching.
    f.rect(centre - 1.5f + swing, centre + 1.5f + swing, 9.2f + bob, kGround, kFur);
}

}  // namespace

void drawCompanionCat(CompanionCat const& cat, gfx::Canvas& canvas, gfx::Paint& paint, float camX, float camY,
                      float p) {
    float const k = 0.5f * p;
    float const sx = cat.x - camX;
    float const sy = cat.y - camY;
    if (!cat.walking) {
        drawCompanionCatSitting(cat, canvas, paint, sx, sy + kSittingTop * k, k);
        return;
    }
    if (!cat.facingLeft) {
        drawCompanionCatWalkingRight(cat, canvas, paint, sx, sy + kWalkingTop * k, k);
        return;
    }
    canvas.save();
    // Mirroring about 4.5 k turns figure x into 9 - x, so the nose at 10.3..11 lands at -2..-1.3.
    // The restore below keeps later drawing unmirrored.
    canvas.scale(-1.0f, 1.0f, sx + 4.5f * k, 0.0f);
    drawCompanionCatWalkingRight(cat, canvas, paint, sx, sy + kWalkingTop * k, k);
    canvas.restore();
}

void drawCompanionCatSitting(CompanionCat const& cat, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y,
                             float k) {
    float const f = 4.5f * std::sin(1.8f * cat.animTime);  // the tail's tip swings the most
    ObjectFrame const c(canvas, paint, x, y, k);
    // The three tail pieces move by 0.1, 0.45 and all of f, at most 0.45, about 2 and 4.5 units,
    // so the tail bends instead of sliding. It comes first so that the body covers its root.
    c.rect(3.0f + 0.1f * f, 5.5f + 0.1f * f, 8.5f, 11.0f, kFur);
    c.rect(3.2f + 0.45f * f, 5.2f + 0.45f * f, 10.5f, 12.5f, kFur);
    c.rect(3.5f + f, 5.0f + f, 11.0f, 12.8f, kFur);

    c.rect(0.5f, 7.5f, 7.5f, 12.5f, kFur);
    c.rect(0.5f, 2.5f, -0.5f, 2.0f, kFur);
    c.rect(5.5f, 7.5f, -0.5f, 2.0f, kFur);
    c.rect(0.85f, 2.1f, -0.15f, 1.6f, kInnerEar);
    c.rect(5.9f, 7.15f, -0.15f, 1.6f, kInnerEar);

    // Starting at 1.5, the head covers the lower ends of the ears, which reach down to 2.0.
    c.rect(0.5f, 7.5f, 1.5f, 7.8f, kFur);
    c.rect(1.2f, 3.3f, 2.8f, 5.1f, kEye);
    c.rect(4.7f, 6.8f, 2.8f, 5.1f, kEye);
    c.rect(1.85f, 2.65f, 3.0f, 4.9f, kPupil);
    c.rect(5.35f, 6.15f, 3.0f, 4.9f, kPupil);
    c.rect(1.25f, 1.85f, 2.9f, 3.5f, kGlint);
    c.rect(4.75f, 5.35f, 2.9f, 3.5f, kGlint);

    c.rect(3.2f, 4.8f, 5.2f, 5.9f, kNose);
    c.rect(3.4f, 4.6f, 5.8f, 6.3f, kFur);

    c.rect(1.2f, 6.8f, 7.2f, 8.1f, kCollar);
    c.rect(3.2f, 4.8f, 7.9f, 9.1f, kBell);
    c.rect(3.65f, 4.35f, 8.45f, 8.8f, kBellSlot);

    c.rect(1.2f, 3.0f, 11.0f, 12.5f, kFur);
    c.rect(5.0f, 6.8f, 11.0f, 12.5f, kFur);
}

void drawCompanionCatWalkingRight(CompanionCat const& cat, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y,
                                  float k) {
    float const t = cat.animTime;
    float const f = std::sin(7.0f * t);
    float const g = std::sin(4.0f * t);
    float const h = 0.4f * f;  // the body's bob
    float const w = 1.6f * f;  // the legs' swing; diagonal legs swing together
    ObjectFrame const c(canvas, paint, x, y, k);
    c.rect(-0.4f, 1.5f, 4.2f + h, 6.5f + h, kFur);
    // This piece ends 0.3 below the top of the tail's root, and the tip ends 0.3 below the top of
    // this one. Each pair of edges shares its h or g term, so no gap opens as they move.
    c.rect(-1.8f, 0.3f, 2.2f + 0.8f * g, 4.5f + h, kFur);
    c.rect(-1.4f, 0.5f, 1.2f * g, 2.5f + 0.8f * g, kFur);

    leg(c, 2.0f, h, w);
    leg(c, 4.5f, h, -w);

    c.rect(0.5f, 7.5f, 3.0f + h, 7.5f + h, kFur);
    c.rect(5.5f, 11.0f, 0.5f + h, 5.5f + h, kFur);
    c.rect(5.5f, 8.0f, -1.5f + h, 1.5f + h, kFur);
    c.rect(5.9f, 7.6f, -1.1f + h, 1.1f + h, kInnerEar);

    c.rect(8.0f, 10.0f, 1.2f + h, 3.2f + h, kEye);
    c.rect(8.6f, 9.4f, 1.4f + h, 3.0f + h, kPupil);
    c.rect(8.1f, 8.7f, 1.3f + h, 1.9f + h, kGlint);
    c.rect(10.3f, 11.0f, 3.5f + h, 4.1f + h, kNose);

    // Legs start at 7.0 + h and the body ends at 7.5 + h, so they overlap by 0.5 at every height
    // of the bob.
    leg(c, 6.0f, h, -w);
    leg(c, 8.5f, h, w);
}

}  // namespace game
