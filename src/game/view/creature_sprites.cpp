// Wolf, boar, beaver, deer and bear: their bodies, and the health bar, level
// label and hit outline drawn around each.
#include "game/view/creature_sprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/view/map_label.h"
#include "game/view/object_frame.h"
#include "game/world/creature.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/paint.h"

namespace game {

namespace {

// A fur colour and its red while the creature is hurt.
struct Fur {
    std::uint32_t normal;
    std::uint32_t hurt;
    std::uint32_t of(bool hurtNow) const { return hurtNow ? hurt : normal; }
};

constexpr std::uint32_t kShadow = 0x37000000u;

constexpr Fur kWolfDark{0xff32343eu, 0xffc83c3cu};
constexpr Fur kWolfMid{0xff505260u, 0xffff6464u};
constexpr Fur kWolfLight{0xff787a8au, 0xffff8c8cu};

constexpr Fur kBoarMid{0xff4b3c32u, 0xffff6464u};
constexpr Fur kBoarDark{0xff2d231cu, 0xffc83c3cu};
constexpr Fur kBoarLight{0xff786450u, 0xffff8c8cu};
constexpr Fur kBoarSnout{0xffb48c6eu, 0xffffa0a0u};

constexpr Fur kBeaverTail{0xff3c2612u, 0xffb43c28u};
constexpr Fur kBeaverBody{0xff784b28u, 0xffff7864u};
constexpr Fur kBeaverLight{0xffa0784bu, 0xffffa08cu};
constexpr Fur kBeaverDark{0xff503016u, 0xffc8503cu};

constexpr Fur kDeerLight{0xffc8aa78u, 0xffffa0a0u};
constexpr Fur kDeerBody{0xffa06e3cu, 0xffff7878u};
constexpr Fur kDeerDark{0xff6e4623u, 0xffc85050u};

constexpr Fur kBearDark{0xff442a12u, 0xffc83728u};
constexpr Fur kBearBody{0xff654321u, 0xffff5a50u};
constexpr Fur kBearLight{0xff9b6937u, 0xffff8c78u};
constexpr std::uint32_t kBearShadow = 0x3c000000u;

constexpr float kBearLegSwing = 1.2f;  // bear units at the height of a stride

constexpr std::uint32_t kBarBack = 0xb4141414u;
constexpr std::uint32_t kLevelText = 0xc8ffffffu;
constexpr std::uint32_t kHitOutline = 0xa0ff3c28u;

constexpr int kChase = 1;
constexpr int kAttack = 2;

bool hurt(Creature const& c) { return c.hitFlash > 0.0f; }

}  // namespace

void drawWolfBody(Creature const& wolf, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y) {
    ObjectFrame f(canvas, paint, x, y, wolf.ts() / 12.0f);
    bool const h = hurt(wolf);
    std::uint32_t const dark = kWolfDark.of(h), mid = kWolfMid.of(h), light = kWolfLight.of(h);
    f.rect(1.5f, 10.5f, 10.5f, 11.5f, kShadow);
    f.rect(8.5f, 11.0f, 3.5f, 5.5f, dark);   // tail
    f.rect(9.5f, 11.5f, 1.5f, 4.0f, dark);   // its raised tip
    f.rect(2.0f, 10.0f, 5.0f, 9.5f, mid);    // body
    f.rect(3.5f, 8.0f, 6.5f, 9.5f, light);   // belly
    for (float a : {2.5f, 5.0f, 6.5f, 8.0f}) f.rect(a, a + 1.5f, 9.0f, 11.5f, dark);
    f.rect(1.0f, 6.0f, 2.5f, 7.0f, mid);     // head
    f.rect(0.3f, 3.0f, 4.5f, 7.5f, light);   // snout
    f.rect(3.0f, 5.5f, 3.0f, 4.5f, 0xffd7af19u);
    f.rect(3.8f, 4.8f, 3.2f, 4.2f, 0xff190f0au);
    f.rect(2.5f, 4.0f, 0.3f, 3.0f, dark);    // ears
    f.rect(4.5f, 6.0f, 0.3f, 3.0f, dark);
    f.rect(2.8f, 3.7f, 0.6f, 2.7f, 0xffc3737du);
    f.rect(4.8f, 5.7f, 0.6f, 2.7f, 0xffc3737du);
    f.rect(0.5f, 1.1f, 7.0f, 7.9f, 0xffffffffu);  // fangs
    f.rect(1.8f, 2.4f, 7.0f, 7.9f, 0xffffffffu);
}

void drawBoarBody(Creature const& boar, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y) {
    ObjectFrame f(canvas, paint, x, y, boar.ts() / 12.0f);
    bool const h = hurt(boar);
    std::uint32_t const mid = kBoarMid.of(h), dark = kBoarDark.of(h), light = kBoarLight.of(h);
    f.rect(1.0f, 11.0f, 10.5f, 11.5f, kShadow);
    f.rect(2.0f, 10.5f, 4.0f, 9.5f, mid);    // body
    f.rect(4.0f, 9.0f, 3.0f, 5.0f, dark);    // back ridge
    f.rect(5.0f, 8.0f, 2.5f, 3.5f, 0xff372a20u);  // bristles
    f.rect(3.5f, 9.0f, 7.0f, 9.5f, light);   // belly
    constexpr float kLegs[4][2] = {{2.5f, 4.2f}, {4.8f, 6.5f}, {6.8f, 8.5f}, {8.8f, 10.5f}};
    for (auto const& leg : kLegs) f.rect(leg[0], leg[1], 9.0f, 11.5f, dark);
    for (auto const& leg : kLegs) f.rect(leg[0], leg[1], 11.0f, 11.5f, 0xff231912u);  // hooves
    f.rect(0.5f, 5.0f, 4.5f, 8.5f, mid);     // head
    f.rect(0.0f, 2.5f, 5.5f, 8.0f, kBoarSnout.of(h));
    f.rect(0.2f, 0.8f, 6.2f, 6.8f, 0xff3c281eu);  // nostrils
    f.rect(0.2f, 0.8f, 7.0f, 7.6f, 0xff3c281eu);
    f.rect(0.8f, 1.5f, 4.5f, 5.8f, 0xfff0ebdcu);  // tusks
    f.rect(1.8f, 2.5f, 4.8f, 5.8f, 0xfff0ebdcu);
    f.rect(3.0f, 4.2f, 5.0f, 6.0f, 0xffb43214u);
    f.rect(3.3f, 3.9f, 5.2f, 5.8f, 0xff140a05u);
    f.rect(2.0f, 3.2f, 2.5f, 4.5f, dark);    // ears
    f.rect(3.8f, 5.0f, 2.5f, 4.5f, dark);
    f.rect(2.2f, 3.0f, 2.8f, 4.2f, 0xff966455u);
    f.rect(4.0f, 4.8f, 2.8f, 4.2f, 0xff966455u);
    f.rect(10.0f, 11.5f, 4.0f, 5.0f, dark);  // curled tail
    f.rect(10.8f, 11.5f, 3.5f, 4.5f, dark);
}

void drawBeaverBody(Creature const& beaver, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y) {
    ObjectFrame f(canvas, paint, x, y, beaver.ts() / 12.0f);
    bool const h = hurt(beaver);
    std::uint32_t const body = kBeaverBody.of(h), light = kBeaverLight.of(h), dark = kBeaverDark.of(h);
    f.rect(1.5f, 10.5f, 10.5f, 11.5f, kShadow);
    f.rect(8.5f, 12.0f, 6.0f, 8.0f, kBeaverTail.of(h));
    f.rect(9.0f, 11.8f, 6.8f, 7.0f, 0xff2d1c0cu);  // tail scales
    f.rect(9.5f, 11.5f, 7.3f, 7.5f, 0xff2d1c0cu);
    f.rect(2.0f, 9.5f, 4.5f, 9.5f, body);
    f.rect(3.0f, 8.0f, 6.5f, 9.5f, light);   // belly
    for (float a : {2.5f, 5.0f, 6.5f}) f.rect(a, a + 1.5f, 9.0f, 11.0f, dark);
    f.rect(0.5f, 5.5f, 3.0f, 7.5f, body);    // head
    f.rect(0.3f, 3.0f, 5.0f, 7.5f, light);   // cheek
    f.rect(1.0f, 1.8f, 7.0f, 8.5f, 0xfff5ebd2u);  // front teeth
    f.rect(2.2f, 3.0f, 7.0f, 8.5f, 0xfff5ebd2u);
    f.rect(2.5f, 4.0f, 3.8f, 5.0f, 0xff140f0au);
    f.rect(2.8f, 3.6f, 4.0f, 4.6f, 0xff3c2814u);
    f.rect(1.5f, 3.0f, 1.5f, 3.5f, dark);    // ears
    f.rect(3.5f, 5.0f, 1.5f, 3.5f, dark);
    f.rect(1.8f, 2.7f, 1.8f, 3.2f, 0xffa0643cu);
    f.rect(3.8f, 4.7f, 1.8f, 3.2f, 0xffa0643cu);
    f.rect(0.5f, 1.5f, 4.8f, 5.8f, 0xff28190fu);  // nose
}

void drawDeerBody(Creature const& deer, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y) {
    ObjectFrame f(canvas, paint, x, y, deer.ts() / 12.0f);
    bool const h = hurt(deer);
    std::uint32_t const light = kDeerLight.of(h), body = kDeerBody.of(h), dark = kDeerDark.of(h);
    f.rect(1.5f, 10.5f, 10.5f, 11.5f, kShadow);
    f.rect(9.0f, 10.5f, 4.5f, 6.0f, light);  // tail
    f.rect(2.5f, 9.5f, 4.5f, 8.5f, body);
    f.rect(3.5f, 8.0f, 6.5f, 8.5f, light);   // belly
    constexpr float kLegs[4][2] = {{3.0f, 4.2f}, {5.0f, 6.2f}, {6.8f, 8.0f}, {8.2f, 9.4f}};
    for (auto const& leg : kLegs) f.rect(leg[0], leg[1], 8.0f, 11.5f, dark);
    for (auto const& leg : kLegs) f.rect(leg[0], leg[1], 11.0f, 11.5f, 0xff322314u);  // hooves
    f.rect(1.5f, 4.0f, 2.5f, 5.5f, body);    // neck
    f.rect(0.5f, 4.5f, 3.0f, 6.0f, body);    // head
    f.rect(0.0f, 2.5f, 4.5f, 6.5f, light);   // muzzle
    f.rect(0.0f, 0.8f, 5.0f, 6.0f, 0xff28190fu);
    f.rect(2.0f, 3.2f, 3.5f, 4.5f, 0xff1e140au);
    f.rect(2.2f, 2.8f, 3.5f, 4.0f, 0xff3c2819u);
    f.rect(1.5f, 2.8f, 1.5f, 3.5f, dark);    // ears
    f.rect(3.2f, 4.5f, 1.5f, 3.5f, dark);
    f.rect(1.8f, 2.5f, 1.8f, 3.2f, 0xffc38c82u);
    f.rect(3.5f, 4.2f, 1.8f, 3.2f, 0xffc38c82u);
    constexpr std::uint32_t kAntler = 0xffb49664u;
    f.rect(2.0f, 2.5f, 0.0f, 2.0f, kAntler);  // beams
    f.rect(3.5f, 4.0f, 0.0f, 2.0f, kAntler);
    f.rect(1.0f, 2.0f, 0.5f, 1.0f, kAntler);  // outer tines
    f.rect(4.0f, 5.0f, 0.5f, 1.0f, kAntler);
    f.rect(2.5f, 3.2f, 0.3f, 0.8f, kAntler);  // inner tines
    f.rect(2.8f, 3.5f, 0.3f, 0.8f, kAntler);
}

namespace {

float bearUnit(Creature const& bear) { return bear.ts() / 8.0f; }

// The bear in three layers, as its table orders them: what lies under the
// front legs, the legs with their claws, and the head over them. The legs
// touch neither the shoulders nor the head, so a picture of the first and
// last layer with the legs drawn over it looks the same.
void paintBearTrunk(Creature const& bear, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y) {
    float const u = bearUnit(bear);
    ObjectFrame f(canvas, paint, x - u, y - 12.0f * u, u);
    bool const h = hurt(bear);
    std::uint32_t const dark = kBearDark.of(h);
    f.rect(1.0f, 13.0f, 12.0f, 13.0f, kBearShadow);
    f.rect(10.0f, 13.0f, 6.0f, 8.0f, dark);   // rump
    f.rect(2.0f, 12.0f, 5.0f, 11.0f, kBearBody.of(h));
    f.rect(4.0f, 10.0f, 7.5f, 11.0f, kBearLight.of(h));  // belly
    f.rect(7.0f, 9.5f, 10.5f, 13.0f, dark);   // hind legs
    f.rect(9.5f, 12.0f, 10.5f, 13.0f, dark);
}

void paintBearFrontLegs(Creature const& bear, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y) {
    float const u = bearUnit(bear);
    ObjectFrame f(canvas, paint, x - u, y - 12.0f * u, u);
    std::uint32_t const dark = kBearDark.of(hurt(bear));
    // The two swing against each other; a standing bear has w = 0.
    float const w = kBearLegSwing * bear.legSwing();
    constexpr std::uint32_t kClaw = 0xffd2be91u;
    f.rect(2.0f, 4.5f, 10.0f + w, 13.0f + w, dark);
    f.rect(4.5f, 7.0f, 10.0f - w, 13.0f - w, dark);
    for (float a : {1.5f, 2.6f, 3.7f}) f.rect(a, a + 0.8f, 12.5f + w, 13.3f + w, kClaw);
    for (float a : {4.0f, 5.1f, 6.2f}) f.rect(a, a + 0.8f, 12.5f - w, 13.3f - w, kClaw);
}

bool baresTeeth(Creature const& bear) { return bear.aiState == kChase || bear.aiState == kAttack; }

void paintBearHead(Creature const& bear, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y) {
    float const u = bearUnit(bear);
    ObjectFrame f(canvas, paint, x - u, y - 12.0f * u, u);
    bool const h = hurt(bear);
    std::uint32_t const dark = kBearDark.of(h), body = kBearBody.of(h), light = kBearLight.of(h);
    f.rect(2.0f, 7.0f, 3.0f, 6.0f, body);     // shoulders
    f.rect(0.0f, 8.0f, 1.0f, 6.0f, body);     // head
    f.rect(0.5f, 2.5f, 0.0f, 2.0f, dark);     // ears
    f.rect(4.5f, 6.5f, 0.0f, 2.0f, dark);
    f.rect(0.8f, 2.2f, 0.3f, 1.7f, 0xffb46e64u);
    f.rect(4.8f, 6.2f, 0.3f, 1.7f, 0xffb46e64u);
    f.rect(-0.5f, 3.5f, 3.0f, 6.5f, light);   // muzzle
    f.rect(-0.3f, 2.0f, 3.0f, 4.0f, 0xff23140au);
    f.rect(2.5f, 4.0f, 1.8f, 3.0f, 0xff120a05u);
    f.rect(2.5f, 3.0f, 1.8f, 2.3f, 0xffffffffu);
    if (baresTeeth(bear))
        for (float a : {0.2f, 1.4f, 2.6f}) f.rect(a, a + 0.7f, 5.8f, 6.8f, 0xffffffffu);
}

}  // namespace

void drawBearBody(Creature const& bear, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y) {
    paintBearTrunk(bear, canvas, paint, x, y);
    paintBearFrontLegs(bear, canvas, paint, x, y);
    paintBearHead(bear, canvas, paint, x, y);
}

void drawCreatureBody(Creature const& creature, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y) {
    switch (creature.kind) {
    case CreatureKind::Wolf: drawWolfBody(creature, canvas, paint, x, y); break;
    case CreatureKind::Boar: drawBoarBody(creature, canvas, paint, x, y); break;
    case CreatureKind::Beaver: drawBeaverBody(creature, canvas, paint, x, y); break;
    case CreatureKind::Deer: drawDeerBody(creature, canvas, paint, x, y); break;
    case CreatureKind::Bear: drawBearBody(creature, canvas, paint, x, y); break;
    }
}

namespace {

// Every body faces left; one facing right is turned about its tile's middle.
void mirrorIfRight(Creature const& c, gfx::Canvas& canvas, float x) {
    if (c.facingRight) canvas.scale(-1.0f, 1.0f, x + 0.5f * c.ts(), 0.0f);
}

// A body is some twenty small rectangles; a frame with a pack in view would
// spend most of its creature time on the calls. So each look (kind, hurt or
// not, facing, bared teeth) is painted once per tile size into a picture
// that later frames copy; only the bear's swinging front legs are drawn
// each time. Pictures live until the tile size changes or the drawing
// module shuts down.
class BodyPictures {
public:
    // Copies the body to (x, y), painting its picture first when it is new;
    // false when no picture can serve (no renderer, a turned or scaled
    // canvas, an odd tile size) and nothing was drawn.
    bool draw(Creature const& c, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y);
    void release() { entries_.clear(); }

private:
    struct Entry {
        CreatureKind kind;
        bool hurt;
        bool right;
        bool teeth;
        float s;
        int left, top;  // pixels of the picture's corner from the tile's
        std::unique_ptr<gfx::Bitmap> picture;
    };
    std::vector<Entry> entries_;
};

bool BodyPictures::draw(Creature const& c, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y) {
    gfx::Canvas::Mat const& m = canvas.matrix();
    // Copies at another scale would blur the edges, so only a plain canvas
    // uses them.
    if (!gfx::renderer() || m.a != 1.0f || m.d != 1.0f || m.b != 0.0f || m.c != 0.0f) return false;
    float const s = c.ts();
    if (!(s > 0.0f && s <= 256.0f)) return false;
    bool const bear = c.kind == CreatureKind::Bear;
    bool const h = hurt(c);
    bool const teeth = bear && baresTeeth(c);
    // All creatures share their world's tile size, which changes only when
    // the window does: the pictures of the old size will not be asked for
    // again, and keeping them would let the list grow with every resize.
    if (!entries_.empty() && entries_.front().s != s) entries_.clear();
    Entry* found = nullptr;
    for (Entry& e : entries_)
        if (e.kind == c.kind && e.hurt == h && e.right == c.facingRight && e.teeth == teeth && e.s == s) found = &e;
    if (!found) {
        // The twelfths figures keep to their tile; the bear, facing either
        // way, to x - 0.5 .. x + 1.5 and y - 1.5 .. y + 0.125 tiles without
        // its front legs.
        int const left = static_cast<int>(std::floor(bear ? -0.5f * s : 0.0f));
        int const top = static_cast<int>(std::floor(bear ? -1.5f * s : 0.0f));
        int const right = static_cast<int>(std::ceil(bear ? 1.5f * s : s));
        int const bottom = static_cast<int>(std::ceil(bear ? 0.125f * s : s));
        std::unique_ptr<gfx::Bitmap> picture(gfx::Bitmap::create(right - left + 1, bottom - top + 1));
        if (!picture) return false;
        {
            // Whole-pixel offsets, so each edge rounds as on the frame at a
            // whole-pixel position.
            gfx::Canvas pc = picture->beginDraw();
            float const ox = static_cast<float>(-left), oy = static_cast<float>(-top);
            mirrorIfRight(c, pc, ox);
            if (bear) {
                paintBearTrunk(c, pc, paint, ox, oy);
                paintBearHead(c, pc, paint, ox, oy);
            } else {
                drawCreatureBody(c, pc, paint, ox, oy);
            }
        }
        entries_.push_back({c.kind, h, c.facingRight, teeth, s, left, top, std::move(picture)});
        found = &entries_.back();
    }
    canvas.drawBitmap(*found->picture, x + static_cast<float>(found->left), y + static_cast<float>(found->top),
                      nullptr);
    if (bear) {
        canvas.save();
        mirrorIfRight(c, canvas, x);
        paintBearFrontLegs(c, canvas, paint, x, y);
        canvas.restore();
    }
    return true;
}

BodyPictures& bodyPictures() {
    static BodyPictures pictures;
    static bool hooked = false;
    if (!hooked) {
        gfx::onShutdown([] { bodyPictures().release(); });
        hooked = true;
    }
    return pictures;
}

}  // namespace

void drawCreature(Creature const& creature, gfx::Canvas& canvas, gfx::Paint& paint, float camX, float camY) {
    if (creature.dead) return;
    float const t = creature.ts();
    float const sx = creature.pixelX - camX;
    float const sy = creature.pixelY - camY;

    if (!bodyPictures().draw(creature, canvas, paint, sx, sy)) {
        canvas.save();
        mirrorIfRight(creature, canvas, sx);
        drawCreatureBody(creature, canvas, paint, sx, sy);
        canvas.restore();
    }

    float const left = sx + 0.1f * t, right = sx + 0.9f * t;
    float const top = sy - 0.19f * t, bottom = sy - 0.1f * t;
    paint.style = gfx::Paint::Fill;
    paint.color = kBarBack;
    canvas.drawRect(left, top, right, bottom, paint);
    int const most = creature.scaledMaxHealth();
    if (most > 0 && creature.health > 0) {
        float const share = std::min(1.0f, static_cast<float>(creature.health) / static_cast<float>(most));
        paint.color = creature.healthBarColor();
        canvas.drawRect(left, top, left + 0.8f * t * share, bottom, paint);
    }

    if (creature.level > 1) {
        paint.color = kLevelText;
        paint.textSize = 0.18f * t;
        paint.align = gfx::Paint::Right;
        maplabel::draw(canvas, paint, "Lv" + std::to_string(creature.level), right, top - 0.02f * t);
        paint.align = gfx::Paint::Left;
    }

    if (creature.aiState == kAttack && creature.hitFlash > 0.0f) {
        paint.style = gfx::Paint::Stroke;
        paint.strokeWidth = 0.06f * t;
        paint.color = kHitOutline;
        canvas.drawRect(sx + 0.05f * t, sy - 0.1f * t, sx + 0.95f * t, sy + 0.95f * t, paint);
        paint.style = gfx::Paint::Fill;
    }
}

}  // namespace game
