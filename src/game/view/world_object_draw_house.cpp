// The house, the windmill and the bee hive: axis-aligned rectangles in units
// of the building's width (house 3 tiles, hive 2) or of the tile (windmill),
// with the windmill's sails turned about their hub.
#include "game/view/map_label.h"
#include "game/view/world_object_draw_house.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/items/item_type.h"
#include "game/view/object_frame.h"
#include "game/world/world_object.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {

constexpr float kDegreesPerRadian = 57.29577951308232f;

std::uint32_t withAlpha(int alpha, int lo, int hi, std::uint32_t rgb) {
    return static_cast<std::uint32_t>(std::clamp(alpha, lo, hi)) << 24 | (rgb & 0xffffffu);
}

// What tells the house and the hive sites apart: the build time and the
// uprights (the house also gets two cross beams).
struct Site {
    float buildDays;
    int posts;
    float postWidth;
    float postLefts[4];
    float postTop;
    bool beams;
};

constexpr Site kHouseSite{2.0f, 4, 0.04f, {0.05f, 0.3f, 0.55f, 0.8f}, 0.1f, true};
constexpr Site kHiveSite{3.0f, 3, 0.06f, {0.08f, 0.45f, 0.82f, 0.0f}, 0.15f, false};

// Scaffold, floor, uprights, the bar of the elapsed build time and the days
// left, over the building's square of f.unit pixels; s is the tile size.
void drawSite(ObjectFrame const& f, Site const& site, int daysLeft, float s) {
    float const band = 0.06f * s / f.unit;  // the scaffold is 0.06 tiles thick whatever the size
    std::uint32_t const scaffold = 0xffc8a028u;
    f.rect(0.0f, 1.0f, 0.0f, band, scaffold);
    f.rect(0.0f, 1.0f, 1.0f - band, 1.0f, scaffold);
    f.rect(0.0f, band, 0.0f, 1.0f, scaffold);
    f.rect(1.0f - band, 1.0f, 0.0f, 1.0f, scaffold);

    f.rect(0.04f, 0.96f, 0.82f, 0.97f, 0xffa07846u);
    for (int i = 0; i < site.posts; ++i)
        f.rect(site.postLefts[i], site.postLefts[i] + site.postWidth, site.postTop, 0.84f, 0xff78501cu);
    if (site.beams) {
        f.rect(0.05f, 0.94f, 0.1f, 0.15f, 0xff78501cu);
        f.rect(0.05f, 0.94f, 0.46f, 0.51f, 0xff78501cu);
    }

    f.rect(0.06f, 0.94f, 0.02f, 0.08f, 0xff323232u);
    float const done =
        std::clamp((site.buildDays - static_cast<float>(daysLeft)) / site.buildDays, 0.0f, 1.0f);
    if (done > 0.0f) f.rect(0.06f, 0.06f + 0.88f * done, 0.02f, 0.08f, 0xff50c850u);

    f.text(i18n::tr("sprite.im_bau_t", "Im Bau ({{a}}T)", {{"a", std::to_string(daysLeft)}}), 0.22f * s, 0.5f,
           0.095f, 0xffffffffu);
}

bool hasStove(WorldObject const& house) {
    return std::any_of(house.furniture.begin(), house.furniture.end(),
                       [](HouseFurniture const& piece) { return piece.type == ItemType::FURNITURE_STOVE; });
}

// Three puffs over the chimney, each rising and fading over its own cycle.
void drawChimneySmoke(ObjectFrame const& f, float t) {
    struct Puff {
        float speed, offset;
        float width0, widthGrowth;
        float centre;
        float top0, rise;
        float heightOfWidth;
        float alpha0, fade;
        int alphaLo, alphaHi;
        std::uint32_t rgb;
    };
    static constexpr Puff kPuffs[] = {
        {0.3f, 0.0f, 0.05f, 0.04f, 0.81f, -0.12f, 0.18f, 0.8f, 180.0f, 120.0f, 30, 180, 0xd2d2dcu},
        {0.3f, 0.5f, 0.04f, 0.035f, 0.83f, -0.1f, 0.16f, 0.7f, 160.0f, 110.0f, 25, 160, 0xc8c8d7u},
        {0.35f, 0.3f, 0.035f, 0.025f, 0.795f, -0.08f, 0.12f, 0.6f, 140.0f, 100.0f, 20, 140, 0xdcdae1u},
    };
    for (Puff const& puff : kPuffs) {
        float const p = std::fmod(puff.speed * t + puff.offset, 1.0f);
        float const w = puff.width0 + puff.widthGrowth * p;
        float const top = puff.top0 - puff.rise * p;
        int const alpha = static_cast<int>(puff.alpha0 - puff.fade * p);
        f.rect(puff.centre - w, puff.centre + w, top, top + puff.heightOfWidth * w,
               withAlpha(alpha, puff.alphaLo, puff.alphaHi, puff.rgb));
    }
}

// Glass, then frame (top, bottom, mullion, transom), then the light in the
// two upper panes; `left` is the glass's left edge.
void drawHouseWindow(ObjectFrame const& f, float left, std::uint32_t glow) {
    f.rect(left, left + 0.2f, 0.34f, 0.5f, 0xffaad2f0u);
    std::uint32_t const frame = 0xff825f32u;
    f.rect(left, left + 0.2f, 0.34f, 0.36f, frame);
    f.rect(left, left + 0.2f, 0.48f, 0.5f, frame);
    f.rect(left + 0.09f, left + 0.11f, 0.34f, 0.5f, frame);
    f.rect(left, left + 0.2f, 0.41f, 0.43f, frame);
    f.rect(left + 0.01f, left + 0.09f, 0.36f, 0.41f, glow);
    f.rect(left + 0.11f, left + 0.19f, 0.36f, 0.41f, glow);
}

void drawBuiltHouse(WorldObject const& o, ObjectFrame const& f) {
    float const t = o.animClock;
    f.rect(0.02f, 0.98f, 0.8f, 0.98f, 0xff8c6e3cu);  // plinth
    f.rect(0.02f, 0.98f, 0.8f, 0.83f, 0xff785a2du);
    f.rect(0.04f, 0.96f, 0.22f, 0.82f, 0xffb99155u);  // wall and its boards
    for (int i = 0; i < 6; ++i) {
        float const top = 0.28f + 0.09f * static_cast<float>(i);
        f.rect(0.04f, 0.96f, top, top + 0.008f, 0xffa57d46u);
    }
    f.rect(0.04f, 0.09f, 0.2f, 0.82f, 0xff825f32u);
    f.rect(0.91f, 0.96f, 0.2f, 0.82f, 0xff825f32u);

    std::uint32_t const roof = 0xffa04128u;  // bottom layer first
    f.rect(0.0f, 1.0f, 0.16f, 0.24f, roof);
    f.rect(0.06f, 0.94f, 0.1f, 0.18f, roof);
    f.rect(0.14f, 0.86f, 0.04f, 0.12f, roof);
    f.rect(0.24f, 0.76f, -0.02f, 0.06f, roof);
    f.rect(0.0f, 1.0f, 0.16f, 0.175f, 0xff782d1cu);
    f.rect(0.06f, 0.94f, 0.1f, 0.115f, 0xff782d1cu);

    f.rect(0.76f, 0.86f, -0.06f, 0.08f, 0xff8c5037u);  // chimney, joints, cap
    f.rect(0.76f, 0.86f, -0.02f, -0.01f, 0xff6e3c26u);
    f.rect(0.8f, 0.81f, 0.02f, 0.08f, 0xff6e3c26u);
    f.rect(0.74f, 0.88f, -0.07f, -0.05f, 0xff5a321eu);
    if (hasStove(o)) drawChimneySmoke(f, t);

    f.rect(0.4f, 0.6f, 0.52f, 0.82f, 0xff6e4623u);  // door leaf, frame, knob, split
    f.rect(0.39f, 0.61f, 0.5f, 0.52f, 0xff5a3719u);
    f.rect(0.39f, 0.41f, 0.5f, 0.82f, 0xff5a3719u);
    f.rect(0.59f, 0.61f, 0.5f, 0.82f, 0xff5a3719u);
    f.rect(0.56f, 0.58f, 0.65f, 0.68f, 0xffc8af3cu);
    f.rect(0.49f, 0.51f, 0.52f, 0.82f, 0xff5f3c1cu);

    // Warm light breathing between alpha 15 and 45.
    std::uint32_t const glow = withAlpha(static_cast<int>(15.0f * std::sin(0.8f * t) + 30.0f), 15, 50, 0xffdc8cu);
    drawHouseWindow(f, 0.12f, glow);
    drawHouseWindow(f, 0.68f, glow);

    f.rect(0.38f, 0.62f, 0.82f, 0.86f, 0xff966437u);  // doorstep
    f.rect(0.42f, 0.58f, 0.83f, 0.85f, 0xff82552du);
    f.rect(0.12f, 0.32f, 0.5f, 0.54f, 0xff644623u);  // flower box, tufts, flowers
    f.rect(0.14f, 0.18f, 0.47f, 0.51f, 0xff3c8c32u);
    f.rect(0.2f, 0.24f, 0.46f, 0.51f, 0xff3c8c32u);
    f.rect(0.26f, 0.3f, 0.47f, 0.51f, 0xff3c8c32u);
    f.rect(0.15f, 0.17f, 0.46f, 0.48f, 0xfff05050u);
    f.rect(0.21f, 0.23f, 0.45f, 0.47f, 0xfff0dc3cu);
    f.rect(0.27f, 0.29f, 0.46f, 0.48f, 0xffc864dcu);

    f.text(i18n::tr("house.title", "Haus"), 0.07f * f.unit, 0.5f, 0.96f, 0xff3c2814u);
}

// One sail arm pointing straight up from the hub at (xc, hy).
void drawSailArm(gfx::Canvas& canvas, gfx::Paint& paint, float xc, float hy, float s) {
    auto rect = [&](float l, float t, float r, float b, std::uint32_t colour) {
        paint.color = colour;
        canvas.drawRect(l, t, r, b, paint);
    };
    rect(xc - 0.06f * s, hy - 2.6f * s, xc + 0.06f * s, hy - 0.192f * s, 0xff3c2312u);  // spar
    float const cl = xc + 0.08f * s, cr = xc + 0.42f * s;
    float const ct = hy - 2.48f * s, cb = hy - 0.16f * s;
    rect(cl, ct, cr, cb, 0xfff5f0e1u);
    // A slat is 0.02 tiles high: at map sizes that is a pixel or a bit less,
    // and rounding must not make one of the five vanish.
    float const slat = std::max(0.02f * s, 1.0f);
    for (int l = 0; l < 5; ++l) {
        float const top = hy - (2.48f - 0.464f * (static_cast<float>(l) + 0.45f)) * s;
        rect(cl, top, cr, top + slat, 0xffb4af9bu);
    }
    rect(xc + 0.235f * s, ct, xc + 0.265f * s, cb, 0xffb4af9bu);  // batten
    paint.style = gfx::Paint::Stroke;
    paint.strokeWidth = 0.04f * s;
    rect(cl, ct, cr, cb, 0xff462814u);
    paint.style = gfx::Paint::Fill;
}

// One sail arm drawn upright once per tile size, then turned as a whole
// picture: on the software renderer every turned rectangle costs a turned
// copy of its own, and an arm has a dozen of them. A few sizes are kept (the
// map's, the hotbar's, the placement preview's).
class SailArmPictures {
public:
    struct Arm {
        gfx::Bitmap const* picture = nullptr;
        float hubX = 0;  // the hub's pixel in the picture
        float hubY = 0;
    };

    // Null picture when none can be made (no renderer).
    Arm get(gfx::Paint& paint, float s) {
        long const key = std::lround(4.0f * s);
        ++uses_;
        for (Entry& e : entries_) {
            if (e.key == key) {
                e.lastUsed = uses_;
                return e.arm;
            }
        }
        Entry made;
        made.key = key;
        made.lastUsed = uses_;
        float const ox = std::ceil(0.06f * s) + 1.0f;  // the spar's left edge and a pixel to spare
        float const oy = std::ceil(2.6f * s) + 1.0f;   // the spar's top
        int const w = static_cast<int>(ox + std::ceil(0.44f * s)) + 1;
        int const h = static_cast<int>(std::ceil(oy - 0.14f * s)) + 1;
        made.picture.reset(gfx::Bitmap::create(w, h));
        if (!made.picture) return {};
        {
            gfx::Canvas canvas = made.picture->beginDraw();
            drawSailArm(canvas, paint, ox, oy, s);
        }
        made.arm = {made.picture.get(), ox, oy};
        if (entries_.size() >= kKeep) {
            auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                           [](Entry const& a, Entry const& b) { return a.lastUsed < b.lastUsed; });
            entries_.erase(oldest);
        }
        entries_.push_back(std::move(made));
        return entries_.back().arm;
    }
    void release() { entries_.clear(); }

private:
    static constexpr std::size_t kKeep = 4;
    struct Entry {
        long key = 0;
        std::unique_ptr<gfx::Bitmap> picture;
        Arm arm;
        std::uint64_t lastUsed = 0;
    };
    std::vector<Entry> entries_;
    std::uint64_t uses_ = 0;
};

SailArmPictures& sailArmPictures() {
    static SailArmPictures pictures;
    static bool hooked = false;
    if (!hooked) {
        gfx::onShutdown([] { sailArmPictures().release(); });
        hooked = true;
    }
    return pictures;
}

void drawSails(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float xc, float hy, float s,
               float wind) {
    float const angle = std::fmod(windmillSailSpeed(wind) * o.animClock * kDegreesPerRadian, 360.0f);
    SailArmPictures::Arm const arm = sailArmPictures().get(paint, s);
    canvas.save();
    canvas.rotate(angle, xc, hy);
    for (int k = 0; k < 4; ++k) {
        canvas.save();
        canvas.rotate(90.0f * static_cast<float>(k), xc, hy);
        if (arm.picture)
            canvas.drawBitmap(*arm.picture, xc - arm.hubX, hy - arm.hubY, nullptr);
        else
            drawSailArm(canvas, paint, xc, hy, s);
        canvas.restore();
    }
    canvas.restore();
}

}  // namespace

float windmillSailSpeed(float wind) { return 0.6f + 3.0f * std::clamp(wind, 0.0f, 1.2f); }

void drawHouse(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s, Season,
               float) {
    ObjectFrame const f(canvas, paint, x, y, 3.0f * s);
    if (o.isConstructed())
        drawBuiltHouse(o, f);
    else
        drawSite(f, kHouseSite, o.constructionDaysLeft, s);
}

void drawWindmill(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                  float wind) {
    // Everything in tiles from the anchor's corner: ground line 3, tower top
    // -2, centre line 1.5, hub at -1.1.
    ObjectFrame const f(canvas, paint, x, y, s);
    float const yb = 3.0f, yt = -2.0f, xc = 1.5f;

    f.rect(0.1f, 2.9f, yb - 0.18f, yb, 0x46000000u);
    f.rect(0.3f, 2.7f, yb - 1.1f, yb, 0xff6e645au);  // stone base and its joints
    for (int i = 0; i < 3; ++i) {
        float const top = yb - 1.1f + 0.35f * static_cast<float>(i);
        f.rect(0.3f, 2.7f, top, top + 0.04f, 0xff554e46u);
    }

    float const dw = 0.55f, dh = 0.95f, dl = xc - 0.5f * dw, dt = yb - dh;  // door
    f.rect(dl, dl + dw, dt, yb, 0xff462d19u);
    f.rect(dl + 0.1f * dw, dl + 0.9f * dw, dt + 0.1f, yb - 0.05f, 0xff28190cu);
    f.rect(dl + 0.78f * dw, dl + 0.86f * dw, yb - 0.55f * dh, yb - 0.45f * dh, 0xffdcb43cu);

    for (int k = 0; k < 6; ++k) {  // tower, stepping outward toward the base
        float const top = yt + 3.9f * static_cast<float>(k) / 6.0f;
        float const bottom = yt + 3.9f * static_cast<float>(k + 1) / 6.0f;
        float const hw = (0.78f + 0.22f * static_cast<float>(k + 1) / 6.0f) * 0.96f;
        f.rect(xc - hw, xc + hw, top, bottom, 0xfff5f0dcu);
        f.rect(xc - hw, xc + hw, bottom - 0.02f, bottom, 0xffcdc3aau);
    }

    float const wl = xc - 0.16f, wt = yt + 2.25f, ww = 0.32f;  // window
    f.rect(wl, wl + ww, wt, wt + ww, 0xff281e14u);
    f.rect(wl + 0.04f, wl + ww - 0.04f, wt + 0.04f, wt + ww - 0.04f, 0xffffdc64u);
    f.rect(wl + 0.45f * ww, wl + 0.55f * ww, wt, wt + ww, 0xff503c1eu);
    f.rect(wl, wl + ww, wt + 0.45f * ww, wt + 0.55f * ww, 0xff503c1eu);

    for (int j = 0; j < 8; ++j) {  // cap, lit from the right
        float const top = yt - 0.95f * static_cast<float>(j + 1) / 8.0f;
        float const bottom = yt - 0.95f * static_cast<float>(j) / 8.0f;
        float const hw = 1.08f * (1.0f - static_cast<float>(j + 1) / 8.0f) + 0.05f;
        f.rect(xc - hw, xc + hw, top, bottom, 0xff8c3c28u);
        f.rect(xc, xc + hw, top, bottom, 0xffb45537u);
    }
    f.rect(0.38f, 2.62f, yt - 0.04f, yt + 0.05f, 0xff5f2d19u);  // eave

    float const hubY = yt + 0.9f;
    drawSails(o, canvas, paint, x + xc * s, y + hubY * s, s, wind);
    f.around(xc, hubY, 0.32f, 0.32f, 0xff3c2819u);
    f.around(xc, hubY, 0.192f, 0.192f, 0xff785028u);
    f.around(xc, hubY, 0.064f, 0.064f, 0xffdcb43cu);

    if (o.flourStored > 0) {
        std::string const label =
            i18n::tr("sprite.flour", "🌾×{{n}}", {{"n", std::to_string(o.flourStored)}});
        paint.textSize = 0.4f * s * (0.85f + 0.15f * std::sin(3.0f * o.animClock));
        paint.align = gfx::Paint::Center;
        float const lx = x + xc * s, ly = y + (yt - 1.45f) * s;
        paint.color = 0xdc000000u;  // the shadow sits one screen pixel off at any size
        maplabel::draw(canvas, paint, label, lx + 1.0f, ly + 1.0f);
        paint.color = 0xfffff0b4u;
        maplabel::draw(canvas, paint, label, lx, ly);
        paint.align = gfx::Paint::Left;
    }
}

void drawBeeHive(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    ObjectFrame const f(canvas, paint, x, y, 2.0f * s);
    if (!o.isConstructed()) {
        drawSite(f, kHiveSite, o.constructionDaysLeft, s);
        return;
    }
    float const t = o.animClock;
    f.rect(0.05f, 0.95f, 0.85f, 0.95f, 0xff825f2du);  // stand
    f.rect(0.12f, 0.88f, 0.55f, 0.85f, 0xffc8aa50u);  // lower box
    f.rect(0.12f, 0.88f, 0.68f, 0.7f, 0xffb49641u);
    f.rect(0.14f, 0.86f, 0.3f, 0.57f, 0xffd2b45au);  // upper box
    f.rect(0.14f, 0.86f, 0.42f, 0.44f, 0xffbea04bu);
    f.rect(0.08f, 0.92f, 0.24f, 0.32f, 0xff8c642du);  // roof
    f.rect(0.16f, 0.84f, 0.19f, 0.26f, 0xff785523u);
    f.rect(0.42f, 0.58f, 0.76f, 0.83f, 0xff321e0au);  // entrance, landing board
    f.rect(0.35f, 0.65f, 0.83f, 0.87f, 0xffa07837u);

    int const bees = std::clamp(o.beeCount, 0, 4);
    for (int i = 0; i < bees; ++i) {
        float const fi = static_cast<float>(i);
        float const bx = 0.5f + 0.3f * std::sin((0.4f * fi + 1.5f) * t + 1.5f * fi);
        float const by = 0.3f + 0.25f * std::cos((1.2f + 0.3f * fi) * t + 2.0f * fi);
        f.around(bx, by, 0.02f, 0.015f, 0xfff0d228u);
        f.around(bx, by, 0.005f, 0.015f, 0xff1e1405u);
        f.rect(bx - 0.025f, bx - 0.005f, by - 0.025f, by - 0.005f, 0x78dce6ffu);
        f.rect(bx + 0.005f, bx + 0.025f, by - 0.025f, by - 0.005f, 0x78dce6ffu);
    }

    if (o.honeyStored > 0)
        f.text(i18n::tr("sprite.honey", "Ho×{{n}}", {{"n", std::to_string(o.honeyStored)}}),
               0.28f * s * (0.8f + 0.2f * std::sin(3.0f * t)), 0.5f, 0.15f, 0xffffc828u);
    // A tenth of the hive: 9 pixels, the readable floor, at 1280x720.
    f.text(i18n::tr("hive.title", "Bienenstock"), 0.1f * f.unit, 0.5f, 0.99f, 0xff3c2814u);
}

}  // namespace game
