// The animal buildings: axis-aligned rectangles in units of the building
// (coop W = 2 tiles, barns B = 3 tiles), of the enclosure (P = 5 tiles) and
// of each animal figure, the figures mirrored about their middle to face
// right. The frame shared by the barns (site, level sign, counters, fences,
// troughs, the walking animals) comes first, then each building. The still
// parts of the barns (the building with its sign, the enclosure's ground)
// are painted once into pictures and copied, as fills cost far more on the
// software renderer.
#include "game/view/world_object_draw_barns.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/items/item_type.h"
#include "game/kinds/types.h"
#include "game/view/calendar_colours.h"
#include "game/view/object_frame.h"
#include "game/world/chicken_types.h"
#include "game/world/world_object.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/color.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {

using OT = ObjectType;

std::string count(int n) { return std::to_string(n); }

// Rectangles in screen pixels.
struct Pixels {
    gfx::Canvas& canvas;
    gfx::Paint& paint;

    void rect(float l, float t, float r, float b, std::uint32_t colour) const {
        paint.color = colour;
        canvas.drawRect(l, t, r, b, paint);
    }
};

// ---- Construction site ----------------------------------------------------

// Where the parts of a site lie: the scaffold area in tiles from the anchor,
// everything else in fractions of the building's unit.
struct SiteLayout {
    float unitTiles;
    float areaL, areaT, areaR, areaB;
    float foundL, foundR, foundT, foundB;
    float postW;
    int posts;
    float postLefts[4];
    float postT, postB;
    float beamL, beamR;
    float beam1T, beam1B, beam2T, beam2B;
    float outL, outR, outT, outB;
    std::uint32_t barBack;
    float barL, barR, barT, barB;
    float labelX, labelY;
};

constexpr SiteLayout kCoopSite{
    2.0f,  0.0f,  0.0f, 2.0f,  2.0f,          // unit, scaffold area
    0.05f, 0.95f, 0.8f, 0.96f,                // slab
    0.06f, 3,     {0.06f, 0.45f, 0.88f, 0.0f}, 0.15f, 0.82f,  // posts
    0.06f, 0.94f, 0.15f, 0.21f, 0.48f, 0.54f,  // beams
    0.04f, 0.96f, 0.12f, 0.96f,               // outline
    0xff3c3c3cu, 0.08f, 0.92f, 0.03f, 0.1f,   // bar
    0.5f,  0.11f,                             // label
};
// A barn's scaffold covers the enclosure's tiles too.
constexpr SiteLayout kBarnSite{
    3.0f,  -1.0f, 0.0f,  4.0f,  8.0f,
    0.04f, 0.96f, 0.82f, 0.97f,
    0.04f, 4,     {0.05f, 0.3f, 0.55f, 0.8f}, 0.1f, 0.84f,
    0.05f, 0.94f, 0.1f,  0.15f, 0.46f, 0.51f,
    0.03f, 0.97f, 0.08f, 0.97f,
    0xff323232u, 0.06f, 0.94f, 0.02f, 0.08f,
    0.5f,  0.095f,
};

struct SiteColours {
    std::uint32_t scaffold;
    bool groundPosts;
    std::uint32_t foundation, posts, outline;
};

constexpr SiteColours kCoopSiteColours{0xffc8a028u, true, 0xffb49b5au, 0xff8c5f1eu, 0xff503c14u};
constexpr SiteColours kCowSiteColours{0xffc8a028u, true, 0xffa07846u, 0xff78501cu, 0xff46320fu};
constexpr SiteColours kPigSiteColours = kCowSiteColours;
constexpr SiteColours kSheepSiteColours{0xffb4b43cu, false, 0xffa07846u, 0xff78501cu, 0xff46320fu};
constexpr SiteColours kHorseSiteColours{0xffb49632u, true, 0xff8c6e3cu, 0xff6e4b19u, 0xff3c280cu};

// Scaffold, faint ground posts, the building's frame with its outline, the
// bar of the elapsed building days and the days left.
void drawSite(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
              SiteLayout const& at, SiteColours const& colours) {
    Pixels const px{canvas, paint};
    float const l = x + at.areaL * s, t = y + at.areaT * s, r = x + at.areaR * s, b = y + at.areaB * s;
    float const band = 0.06f * s;
    px.rect(l, t, r, t + band, colours.scaffold);
    px.rect(l, b - band, r, b, colours.scaffold);
    px.rect(l, t, l + band, b, colours.scaffold);
    px.rect(r - band, t, r, b, colours.scaffold);
    if (colours.groundPosts) {
        std::uint32_t const faint = gfx::withAlpha(colours.scaffold, 0x3c);
        // Counted in tiles, so no tile size can keep the loop going.
        float const width = at.areaR - at.areaL;
        for (int k = 0; 0.18f * static_cast<float>(k) < width; ++k) {
            float const pl = l + 0.18f * static_cast<float>(k) * s;
            px.rect(pl, b - 0.12f * s, pl + 0.06f * s, b, faint);
        }
    }

    ObjectFrame const f(canvas, paint, x, y, at.unitTiles * s);
    f.rect(at.foundL, at.foundR, at.foundT, at.foundB, colours.foundation);
    for (int i = 0; i < at.posts; ++i)
        f.rect(at.postLefts[i], at.postLefts[i] + at.postW, at.postT, at.postB, colours.posts);
    f.rect(at.beamL, at.beamR, at.beam1T, at.beam1B, colours.posts);
    f.rect(at.beamL, at.beamR, at.beam2T, at.beam2B, colours.posts);
    paint.style = gfx::Paint::Stroke;
    paint.strokeWidth = 0.04f * s;
    f.rect(at.outL, at.outR, at.outT, at.outB, colours.outline);
    paint.style = gfx::Paint::Fill;

    float const days = static_cast<float>(constructionDays(o.type));
    float const done =
        days > 0.0f ? std::clamp((days - static_cast<float>(o.constructionDaysLeft)) / days, 0.0f, 1.0f) : 1.0f;
    f.rect(at.barL, at.barR, at.barT, at.barB, at.barBack);
    if (done > 0.0f) f.rect(at.barL, at.barL + (at.barR - at.barL) * done, at.barT, at.barB, 0xff50c850u);
    f.text(i18n::tr("sprite.im_bau_t", "Im Bau ({{a}}T)", {{"a", count(o.constructionDaysLeft)}}), 0.22f * s,
           at.labelX, at.labelY, 0xffffffffu);
}

// ---- Level sign and counters ----------------------------------------------

std::string levelSignText(int level) { return i18n::tr("sprite.barn_level", "Stall L{{n}}", {{"n", count(level)}}); }

// Centred on cx with its baseline at by, over two shadow copies.
void drawLevelSign(gfx::Canvas& canvas, gfx::Paint& paint, std::string const& text, float cx, float by, float B,
                   std::uint32_t colour) {
    float const d = 0.007f * B;
    paint.textSize = 0.08f * B;
    paint.align = gfx::Paint::Center;
    paint.color = 0xb4000000u;
    canvas.drawText(text, cx + d, by + d, paint);
    canvas.drawText(text, cx - d, by + d, paint);
    paint.color = colour;
    canvas.drawText(text, cx, by, paint);
    paint.align = gfx::Paint::Left;
}

// The barns' sign stands a fixed 8 pixels above 0.39 B, at every tile size.
float levelSignBaseline(float y, float B) { return y + 0.39f * B - 8.0f; }

// Pulses between 120 and 200 (the formula's low end is raised to 120).
int counterAlpha(float clock) { return gfx::channel((std::sin(2.5f * clock) * 0.25f + 0.75f) * 200.0f, 120, 255); }

// A waiting product's count over the building, baseline 0.08 tiles above it.
void drawCounter(gfx::Canvas& canvas, gfx::Paint& paint, std::string const& text, std::uint32_t rgb, float cx,
                 float y, float s, float clock) {
    paint.textSize = 0.28f * s;
    paint.align = gfx::Paint::Center;
    paint.color = gfx::withAlpha(rgb, counterAlpha(clock));
    canvas.drawText(text, cx, y - 0.08f * s, paint);
    paint.align = gfx::Paint::Left;
}

// ---- Enclosure ------------------------------------------------------------

struct FenceLook {
    float unit;  // f, in tiles
    float capHeights[3];
    std::uint32_t cap;  // also the bottom rails
    std::uint32_t shadow;
    std::uint32_t rail;  // also the bottom posts
    float gate1, gate2;
    std::uint32_t gatePost;
    float bottomPosts[4];
    std::uint32_t waterBox, waterRim, waterEmpty;
    std::uint32_t hayBox, hayRim, hayEmpty;
    std::uint32_t hay, straw;
    std::uint32_t hayLabelEmpty, hayLabelFull;
};

constexpr FenceLook kBarnFence{
    0.065f,      {0.28f, 0.56f, 0.84f},
    0xffb27a34u, 0xff643e12u, 0xff946026u,  // caps, shadow, rails
    0.38f,       0.62f,       0xffa57332u,  // gate opening and posts
    {0.0f, 0.19f, 0.81f, 1.0f},
    0xff553714u, 0xff37230au, 0xff2d1c08u,  // water box, rim, empty
    0xff644119u, 0xff462a0eu, 0xff321e0au,  // hay box, rim, empty
    0xffcdaa37u, 0xffebcd50u,               // hay, straw
    0xff6e552au, 0xffdcbe3cu,               // hay label empty, full
};
constexpr FenceLook kPaddockFence{
    0.07f,       {0.25f, 0.5f, 0.75f},
    0xffaa7630u, 0xff5f3a0fu, 0xff8c5a23u,
    0.36f,       0.64f,       0xffa06e2du,
    {0.0f, 0.18f, 0.82f, 1.0f},
    0xff503212u, 0xff322008u, 0xff2a1a06u,
    0xff5f3c16u, 0xff41260au, 0xff301c08u,
    0xffc8a532u, 0xffe6c84bu,
    0xff695026u, 0xffd7b937u,
};

// The enclosure's square below the building: origin (ex, ey), side P.
struct Enclosure {
    float ex, ey, P, s;
};

Enclosure enclosureOf(float x, float y, float s) { return {x - s, y + 3.0f * s, 5.0f * s, s}; }

// The marks on the cow barn's earth, also the sheep meadow's grass strips
// (the first three), in fractions of P.
struct Strip {
    float l, r, t, b;
};
constexpr Strip kStrips[4] = {
    {0.08f, 0.3f, 0.22f, 0.235f},
    {0.52f, 0.78f, 0.48f, 0.496f},
    {0.15f, 0.42f, 0.66f, 0.675f},
    {0.62f, 0.85f, 0.28f, 0.293f},
};

// The enclosure's ground: the square in its colour and the marks on it,
// under the paddock's snow veil. Everything lies inside the square, so the
// result is opaque.
struct GroundLook {
    enum Marks : int { Earth, Mud, Meadow, Paddock, Bare };
    int marks;
    std::uint32_t ground;
    std::uint32_t mark;
    int veil = 0;  // alpha of the white over everything

    bool operator==(GroundLook const&) const = default;
};

void paintGround(ObjectFrame const& g, GroundLook const& look) {
    g.rect(0.0f, 1.0f, 0.0f, 1.0f, look.ground);
    switch (look.marks) {
    case GroundLook::Earth:
        for (Strip const& st : kStrips) g.rect(st.l, st.r, st.t, st.b, look.mark);
        break;
    case GroundLook::Mud:
        g.rect(0.1f, 0.35f, 0.25f, 0.27f, look.mark);  // streaks, then the puddle
        g.rect(0.55f, 0.8f, 0.5f, 0.52f, look.mark);
        g.rect(0.18f, 0.45f, 0.68f, 0.7f, look.mark);
        g.rect(0.35f, 0.55f, 0.35f, 0.45f, 0xff463019u);
        break;
    case GroundLook::Meadow:
        for (int k = 0; k < 3; ++k) g.rect(kStrips[k].l, kStrips[k].r, kStrips[k].t, kStrips[k].b, look.mark);
        break;
    case GroundLook::Paddock:
        g.rect(0.1f, 0.28f, 0.2f, 0.23f, look.mark);
        g.rect(0.55f, 0.72f, 0.5f, 0.53f, look.mark);
        g.rect(0.2f, 0.38f, 0.7f, 0.73f, look.mark);
        break;
    default: break;
    }
    if (look.veil > 0) g.rect(0.0f, 1.0f, 0.0f, 1.0f, gfx::withAlpha(0xffffffu, look.veil));
}

// The sheep's meadow greens, yellows and whitens with the grass around it;
// no grass strips in Winter.
GroundLook meadowLook(Season season, float snow) {
    std::uint32_t const grass = season::modulateTileColor(0xff5a7634u, TileType::Grass, season, 0.0f, snow);
    return {season == Season::Winter ? GroundLook::Bare : GroundLook::Meadow, grass, 0xff69873cu};
}

// The horses' paddock: grey under heavy snow, brown-yellow in Autumn, green
// otherwise, and whitened once the cover passes 0.3.
GroundLook paddockLook(Season season, float snow) {
    GroundLook look{GroundLook::Paddock, 0xff557332u, 0xff64823cu};
    if (snow > 0.5f) {
        look.ground = 0xff8c877du;
        look.mark = 0xff9b968cu;
    } else if (season == Season::Autumn) {
        look.ground = 0xff786437u;
        look.mark = 0xff877341u;
    }
    if (snow > 0.3f) look.veil = gfx::channel(100.0f * snow, 0, 120);
    return look;
}

// Each look of the ground painted once per tile size and then copied
// without blending: on the software renderer a blended fill of the
// 5 x 5-tile square costs about three times the copy. A few looks are kept
// (the meadow and the paddock change with the season and the snow).
class GroundPictures {
public:
    // Null when no picture can be made (no renderer) or none is worth it
    // (sizes far from the map's are painted directly).
    gfx::Bitmap const* get(gfx::Paint& paint, GroundLook const& look, float P) {
        if (!(P >= 1.0f && P <= 1024.0f)) return nullptr;
        long const size = std::lround(4.0f * P);
        ++uses_;
        for (Entry& e : entries_) {
            if (e.size == size && e.look == look) {
                e.lastUsed = uses_;
                return e.picture.get();
            }
        }
        int const side = static_cast<int>(std::ceil(P));
        std::unique_ptr<gfx::Bitmap> picture(gfx::Bitmap::create(side, side));
        if (!picture) return nullptr;
        {
            gfx::Canvas canvas = picture->beginDraw();
            paintGround(ObjectFrame(canvas, paint, 0.0f, 0.0f, P), look);
        }
        picture->setOpaque(true);
        if (entries_.size() >= kKeep) {
            auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                           [](Entry const& a, Entry const& b) { return a.lastUsed < b.lastUsed; });
            entries_.erase(oldest);
        }
        entries_.push_back({size, look, std::move(picture), uses_});
        return entries_.back().picture.get();
    }
    void release() { entries_.clear(); }

private:
    static constexpr std::size_t kKeep = 8;
    struct Entry {
        long size;
        GroundLook look;
        std::unique_ptr<gfx::Bitmap> picture;
        std::uint64_t lastUsed;
    };
    std::vector<Entry> entries_;
    std::uint64_t uses_ = 0;
};

GroundPictures& groundPictures() {
    static GroundPictures pictures;
    static bool hooked = false;
    if (!hooked) {
        gfx::onShutdown([] { groundPictures().release(); });
        hooked = true;
    }
    return pictures;
}

// One side fence at column `at` (ex or ex + P): caps, then the rail in two
// overlapping segments, each over its shadow strip.
void drawSideFence(Pixels const& px, Enclosure const& e, FenceLook const& look, float at, bool right) {
    float const f = look.unit * e.s;
    for (float h : look.capHeights) {
        float const cy = e.ey + h * e.P;
        float const l = right ? at - 0.5f * f : at - f;
        float const r = right ? at + f : at + 0.5f * f;
        px.rect(l, cy - 0.35f * f, r, cy + 0.35f * f, look.cap);
    }
    float const segments[2][2] = {{e.ey, e.ey + 0.52f * e.P + f}, {e.ey + 0.52f * e.P, e.ey + e.P + f}};
    for (auto const& seg : segments) {
        px.rect(at + 0.4f * f, seg[0], at + 1.1f * f, seg[1], look.shadow);
        px.rect(at - f, seg[0], at + f, seg[1], look.rail);
    }
}

// A trough's box: its top-left corner, width and height in pixels.
struct TroughBox {
    float tx, ty, tw, th;
};

void drawTroughBox(Pixels const& px, TroughBox const& b, std::uint32_t box, std::uint32_t rim) {
    px.rect(b.tx, b.ty, b.tx + b.tw, b.ty + b.th, box);
    px.rect(b.tx, b.ty, b.tx + b.tw, b.ty + 0.18f * b.th, rim);
}

// In fractions of the trough: x across tw, y down th.
void troughRect(Pixels const& px, TroughBox const& b, float l, float r, float t, float bottom, std::uint32_t c) {
    px.rect(b.tx + l * b.tw, b.ty + t * b.th, b.tx + r * b.tw, b.ty + bottom * b.th, c);
}

void drawTroughLabel(gfx::Canvas& canvas, gfx::Paint& paint, std::string const& text, TroughBox const& b, float s,
                     std::uint32_t colour) {
    // A fifth of a tile: 9 pixels, the readable floor, at 1280x720.
    paint.textSize = 0.2f * s;
    paint.align = gfx::Paint::Center;
    paint.color = colour;
    canvas.drawText(text, b.tx + 0.5f * b.tw, b.ty - 0.04f * s, paint);
    paint.align = gfx::Paint::Left;
}

// The ground, the side and bottom fences with the gate, then the water
// trough on the left and the hay trough on the right with their labels.
void drawEnclosure(gfx::Canvas& canvas, gfx::Paint& paint, Enclosure const& e, GroundLook const& ground,
                   FenceLook const& look, PenRecord const& pen, float clock) {
    if (gfx::Bitmap const* picture = groundPictures().get(paint, ground, e.P))
        canvas.drawBitmap(*picture, e.ex, e.ey, nullptr);
    else
        paintGround(ObjectFrame(canvas, paint, e.ex, e.ey, e.P), ground);
    Pixels const px{canvas, paint};
    float const f = look.unit * e.s;
    float const P = e.P;
    drawSideFence(px, e, look, e.ex, false);
    drawSideFence(px, e, look, e.ex + P, true);

    float const g1 = e.ex + look.gate1 * P, g2 = e.ex + look.gate2 * P;
    for (float c : {e.ey + 0.8f * P, e.ey + 0.92f * P}) {
        px.rect(e.ex, c - 0.35f * f, g1, c + 0.35f * f, look.cap);
        px.rect(g2, c - 0.35f * f, e.ex + P, c + 0.35f * f, look.cap);
    }
    for (float p : look.bottomPosts) {
        float const at = e.ex + p * P;
        px.rect(at + 0.4f * f, e.ey + 0.75f * P, at + 1.1f * f, e.ey + P, look.shadow);
        px.rect(at - f, e.ey + 0.75f * P, at + f, e.ey + P, look.rail);
    }
    px.rect(g1 - f, e.ey + 0.7f * P, g1 + f, e.ey + P, look.gatePost);
    px.rect(g2 - f, e.ey + 0.7f * P, g2 + f, e.ey + P, look.gatePost);

    float const tw = 0.95f * e.s, th = 0.28f * e.s, ty = e.ey + P - 0.66f * e.s;
    TroughBox const water{e.ex + 0.04f * P, ty, tw, th};
    drawTroughBox(px, water, look.waterBox, look.waterRim);
    if (pen.water >= 1) {
        // Fuller troughs look deeper: alpha 183 at one unit up to 240 at 20.
        troughRect(px, water, 0.05f, 0.95f, 0.22f, 0.88f,
                   gfx::withAlpha(0x3c8cd2u, 180 + 3 * std::min(pen.water, 20)));
        float const g = std::sin(2.8f * clock) * 0.08f;
        troughRect(px, water, 0.2f + g, 0.45f + g, 0.3f, 0.38f, 0x78b4dcffu);
    } else {
        troughRect(px, water, 0.05f, 0.95f, 0.22f, 0.88f, look.waterEmpty);
    }
    drawTroughLabel(canvas, paint, i18n::tr("sprite.water", "W×{{n}}", {{"n", count(pen.water)}}), water, e.s,
                    pen.water < 1 ? 0xff505a64u : 0xff64b4f0u);

    TroughBox const hay{e.ex + 0.76f * P, ty, tw, th};
    drawTroughBox(px, hay, look.hayBox, look.hayRim);
    if (pen.hay >= 1) {
        troughRect(px, hay, 0.05f, 0.95f, 0.22f, 0.88f, look.hay);
        troughRect(px, hay, 0.12f, 0.22f, 0.26f, 0.55f, look.straw);
        troughRect(px, hay, 0.45f, 0.55f, 0.28f, 0.52f, look.straw);
        troughRect(px, hay, 0.74f, 0.84f, 0.26f, 0.5f, look.straw);
    } else {
        troughRect(px, hay, 0.05f, 0.95f, 0.22f, 0.88f, look.hayEmpty);
    }
    drawTroughLabel(canvas, paint, i18n::tr("sprite.hay", "H×{{n}}", {{"n", count(pen.hay)}}), hay, e.s,
                    pen.hay < 1 ? look.hayLabelEmpty : look.hayLabelFull);
}

// ---- Animals in the enclosure ---------------------------------------------

// A figure's motion terms in its unit u: body bob and leg swing while it
// walks, the head offset while it eats or drinks. Each is amp x sin(w t + k i).
struct Wave {
    float amp, w, k;
    float at(float t, float i) const { return amp * std::sin(w * t + k * i); }
};

struct Motion {
    float unitTiles;  // u
    Wave bob, legs;
    float headBase;
    Wave head;
};

constexpr Motion kCowMotion{0.15f, {0.25f, 4.8f, 1.9f}, {0.5f, 5.0f, 2.2f}, 4.0f, {0.5f, 3.8f, 1.5f}};
constexpr Motion kPigMotion{0.14f, {0.15f, 5.2f, 1.9f}, {0.25f, 6.0f, 2.2f}, 2.5f, {0.3f, 3.8f, 1.5f}};
constexpr Motion kSheepMotion{0.13f, {0.2f, 4.8f, 1.9f}, {0.4f, 5.0f, 2.2f}, 3.0f, {0.5f, 3.8f, 1.5f}};
constexpr Motion kHorseMotion{0.12f, {0.3f, 4.0f, 2.0f}, {0.6f, 5.5f, 1.8f}, 4.0f, {0.4f, 3.5f, 1.0f}};

// One animal's frame: its middle on screen, its unit, the terms in u and
// the clock and index the figure's own waves read.
struct Pose {
    float px, py, u;
    float b, L, H;
    float t, i;
    int activity;  // moveState: 1 eating, 2 drinking
    bool still() const { return activity == 1 || activity == 2; }
};

// Every animal of the list in list order, each figure drawn facing left and
// mirrored about its middle when it faces right.
template <class Animal, class Figure>
void drawAnimals(gfx::Canvas& canvas, std::vector<Animal> const& animals, Enclosure const& e, Motion const& m,
                 float clock, Figure const& figure) {
    float const u = m.unitTiles * e.s;
    for (std::size_t k = 0; k < animals.size(); ++k) {
        Animal const& a = animals[k];
        Pose p{e.ex + a.penX * e.P, e.ey + a.penY * e.P, u, 0.0f, 0.0f, 0.0f, clock, static_cast<float>(k),
               a.moveState};
        if (p.still()) {
            p.H = m.headBase + m.head.at(clock, p.i);
        } else {
            p.b = m.bob.at(clock, p.i);
            p.L = m.legs.at(clock, p.i);
        }
        canvas.save();
        if (a.facingRight) canvas.scale(-1.0f, 1.0f, p.px, p.py);
        figure(p, a);
        canvas.restore();
    }
}

// Four legs from `top` down to `bottom` plus the swing (first and third) or
// minus it (second and fourth). Offsets in u from the figure's middle.
void drawLegs(ObjectFrame const& fig, float const (&lefts)[4], float width, float top, float bottom, float L,
              std::uint32_t colour) {
    for (int k = 0; k < 4; ++k) fig.rect(lefts[k], lefts[k] + width, top, bottom + (k % 2 == 0 ? L : -L), colour);
}

// The hooves under the legs: the two front ones (negative x) shifted down by
// the swing, the two rear ones up; or, withLegs, each moved as its leg is.
void drawHooves(ObjectFrame const& fig, float const (&lefts)[4], float width, float top, float bottom, float L,
                std::uint32_t colour, bool withLegs = false) {
    for (int k = 0; k < 4; ++k) {
        float const shift = (withLegs ? k % 2 == 0 : k < 2) ? L : -L;
        fig.rect(lefts[k], lefts[k] + width, top + shift, bottom + shift, colour);
    }
}

// A drinking animal's "~", centred on a with its baseline at b (frame units).
void drawDrinkingMark(ObjectFrame const& f, float size, float a, float b) { f.text("~", size, a, b, 0xc864b4f0u); }

// ---- Chicken coop ---------------------------------------------------------

struct HenColours {
    std::uint32_t body, dark;
};

HenColours henColours(ItemType type) {
    ChickenType const& row = chickenType(type);
    return {row.body, row.shade};
}

// One hen facing right, in units of c about (hx, hy).
void drawHen(ObjectFrame const& h, HenColours const& c) {
    h.rect(-0.38f, 0.38f, -0.18f, 0.3f, c.body);
    h.rect(-0.28f, 0.3f, -0.05f, 0.18f, c.dark);  // wing
    h.rect(-0.22f, 0.24f, -0.02f, 0.14f, c.body);  // breast
    h.rect(-0.22f, 0.22f, -0.55f, -0.12f, c.body);  // neck and head
    std::uint32_t const red = 0xffd22828u;
    h.rect(-0.08f, 0.08f, -0.72f, -0.52f, red);  // comb
    h.rect(-0.18f, -0.06f, -0.65f, -0.52f, red);
    h.rect(0.06f, 0.18f, -0.65f, -0.52f, red);
    h.rect(0.06f, 0.16f, -0.46f, -0.36f, 0xff191919u);  // eye and glint
    h.rect(0.1f, 0.14f, -0.45f, -0.41f, 0xffffffffu);
    h.rect(0.18f, 0.34f, -0.42f, -0.28f, 0xffdca51eu);  // beak
    h.rect(0.16f, 0.26f, -0.28f, -0.14f, red);  // wattle
    std::uint32_t const legs = 0xffc89b28u;
    h.rect(-0.14f, -0.04f, 0.28f, 0.55f, legs);
    h.rect(0.04f, 0.14f, 0.28f, 0.55f, legs);
    h.rect(-0.22f, -0.02f, 0.5f, 0.58f, legs);  // feet
    h.rect(-0.04f, 0.18f, 0.5f, 0.58f, legs);
    h.rect(-0.5f, -0.34f, -0.18f, 0.08f, c.dark);  // tail
}

// Two window slots, then four in the yard; hens past the sixth stay inside.
constexpr float kHenSlots[6][2] = {{0.28f, 0.4f},  {0.72f, 0.4f},  {0.16f, 0.86f},
                                   {0.37f, 0.86f}, {0.63f, 0.86f}, {0.84f, 0.86f}};

void drawBuiltCoop(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    float const W = 2.0f * s;
    ObjectFrame const f(canvas, paint, x, y, W);
    f.rect(0.04f, 0.96f, 0.7f, 0.96f, 0xffb99b5au);  // sandy yard
    f.rect(0.06f, 0.94f, 0.22f, 0.74f, 0xff825523u);  // wall, corners
    f.rect(0.06f, 0.14f, 0.22f, 0.74f, 0xff644119u);
    f.rect(0.86f, 0.94f, 0.22f, 0.74f, 0xff644119u);
    std::uint32_t const roof = 0xff50320fu;
    f.rect(0.02f, 0.98f, 0.14f, 0.26f, roof);
    f.rect(0.06f, 0.94f, 0.1f, 0.18f, roof);
    f.rect(0.12f, 0.88f, 0.06f, 0.14f, roof);
    f.rect(0.22f, 0.78f, 0.02f, 0.1f, roof);
    f.rect(0.04f, 0.96f, 0.14f, 0.17f, 0xff6e4b1eu);  // eave
    std::uint32_t const frame = 0xff5a3712u;
    for (float left : {0.18f, 0.62f}) {
        f.rect(left, left + 0.2f, 0.3f, 0.5f, 0xffdcc382u);
        f.rect(left, left + 0.2f, 0.38f, 0.41f, frame);
        f.rect(left + 0.09f, left + 0.12f, 0.3f, 0.5f, frame);
    }
    f.rect(0.42f, 0.58f, 0.52f, 0.74f, frame);  // door frame, door, knob
    f.rect(0.43f, 0.57f, 0.53f, 0.73f, 0xff8c5a1eu);
    f.rect(0.54f, 0.57f, 0.62f, 0.65f, 0xffc8aa3cu);

    std::uint32_t const fence = 0xffa06e32u;
    f.rect(0.04f, 0.96f, 0.74f, 0.8f, fence);
    for (float at : {0.04f, 0.18f, 0.32f, 0.68f, 0.82f, 0.96f}) f.rect(at, at + 0.03f, 0.74f, 0.96f, fence);
    for (float top : {0.82f, 0.9f}) {  // the gap 0.4..0.6 is the yard's entrance
        f.rect(0.04f, 0.4f, top, top + 0.03f, fence);
        f.rect(0.6f, 0.96f, top, top + 0.03f, fence);
    }

    float const c = 0.2f * s;
    std::size_t const shown = std::min<std::size_t>(o.chickens.size(), 6);
    for (std::size_t k = 0; k < shown; ++k) {
        ObjectFrame const hen(canvas, paint, x + kHenSlots[k][0] * W, y + kHenSlots[k][1] * W, c);
        drawHen(hen, henColours(o.chickens[k].chickenType));
    }

    f.text("\U0001F414", 0.15f * W, 0.5f, 0.95f, 0xffffffffu);
    if (o.eggsStored > 0)
        drawCounter(canvas, paint, i18n::tr("sprite.eggs", "Ei×{{n}}", {{"n", count(o.eggsStored)}}), 0xffe650u,
                    x + 0.5f * W, y, s, o.animClock);
}

// ---- Cow barn -------------------------------------------------------------

// Ground strip, plank wall and corner posts of the barn family, in B.
struct BarnWallColours {
    std::uint32_t ground, wall, planks, corners;
};

void drawBarnWalls(ObjectFrame const& b, BarnWallColours const& c) {
    b.rect(0.02f, 0.98f, 0.78f, 0.97f, c.ground);
    b.rect(0.04f, 0.96f, 0.2f, 0.8f, c.wall);
    for (int k = 0; k < 5; ++k) {
        float const top = 0.28f + 0.1f * static_cast<float>(k);
        b.rect(0.04f, 0.96f, top, top + 0.012f, c.planks);
    }
    b.rect(0.04f, 0.1f, 0.18f, 0.82f, c.corners);
    b.rect(0.9f, 0.96f, 0.18f, 0.82f, c.corners);
}

// A stepped roof, widest step first, with a shade line along the top of the
// two lowest steps.
struct RoofStep {
    float l, r, t, b;
};

template <std::size_t N>
void drawRoof(ObjectFrame const& b, RoofStep const (&steps)[N], std::uint32_t roof, std::uint32_t shade) {
    for (RoofStep const& st : steps) b.rect(st.l, st.r, st.t, st.b, roof);
    for (std::size_t k = 0; k < 2; ++k) b.rect(steps[k].l, steps[k].r, steps[k].t, steps[k].t + 0.013f, shade);
}

// The cow barn's and the sheep pen's roof.
constexpr RoofStep kBarnRoof[4] = {{0.02f, 0.98f, 0.14f, 0.22f},
                                   {0.06f, 0.94f, 0.08f, 0.16f},
                                   {0.14f, 0.86f, 0.02f, 0.1f},
                                   {0.26f, 0.74f, -0.04f, 0.05f}};

struct CowColours {
    std::uint32_t body, tail, legs;
};

// Odd places in the list hold black cows, even ones brown.
CowColours cowColours(float i) {
    if (static_cast<int>(i) % 2 == 1) return {0xff1e1a1cu, 0xff141012u, 0xff161214u};
    return {0xff523920u, 0xff412a12u, 0xff412b14u};
}

// The cow facing left about (px, py) in u; the head in hu = 0.45 u about its
// centre line hx = px - 4.3 u. Eating or drinking raises the back by 0.8 u.
void drawCow(gfx::Canvas& canvas, gfx::Paint& paint, Pose const& p) {
    CowColours const c = cowColours(p.i);
    bool const black = static_cast<int>(p.i) % 2 == 1;
    float const E = p.still() ? 0.8f : 0.0f;
    float const T = 0.5f * std::sin(2.2f * p.t + p.i);
    float const b = p.b;
    std::uint32_t const white = 0xffe0dad0u;
    ObjectFrame const fig(canvas, paint, p.px, p.py, p.u);
    fig.rect(-3.2f, 3.2f, -1.5f + b - E, 1.5f + b, c.body);
    if (black) {
        fig.rect(-1.8f, -0.3f, -1.2f + b - E, 0.2f + b, white);
        fig.rect(0.8f, 1.8f, -0.5f + b, 0.5f + b, white);
    } else {
        fig.rect(-0.5f, 1.0f, -1.0f + b - E, 0.4f + b, white);
        fig.rect(1.5f, 2.3f, -0.4f + b, 0.3f + b, white);
    }
    fig.rect(3.0f, 3.8f, -0.3f + T, 0.4f + T, c.tail);
    fig.rect(3.5f, 4.0f, -0.8f + T, 0.2f + T, c.tail);
    static constexpr float kLegs[4] = {-2.8f, -1.8f, 1.2f, 2.2f};
    drawLegs(fig, kLegs, 0.7f, 1.5f + b, 3.2f + b, p.L, c.legs);
    fig.rect(1.6f, 2.5f, 1.8f + b, 2.3f + b, 0xffd7a5a0u);  // udder
    drawHooves(fig, kLegs, 0.7f, 3.0f + b, 3.5f + b, p.L, 0xff23190au);

    float const y0 = p.py + (-2.6f + b - E + p.H) * p.u;
    ObjectFrame const head(canvas, paint, p.px - 4.3f * p.u, y0, 0.45f * p.u);
    head.rect(-4.0f, 4.0f, 0.0f, 6.0f, c.body);
    head.rect(-5.5f, -3.0f, -1.0f, 1.5f, 0xff5f4123u);  // ears
    head.rect(3.0f, 5.5f, -1.0f, 1.5f, 0xff5f4123u);
    head.rect(-5.0f, -3.5f, -0.5f, 1.0f, 0xffbe826eu);
    head.rect(3.5f, 5.0f, -0.5f, 1.0f, 0xffbe826eu);
    if (black)
        head.rect(-3.5f, 3.5f, 0.2f, 5.5f, white);
    else
        head.rect(-2.5f, 2.5f, 0.5f, 4.0f, white);  // blaze
    head.rect(-3.0f, -1.5f, 1.5f, 2.5f, 0xff0f0c08u);  // eyes, glints
    head.rect(1.5f, 3.0f, 1.5f, 2.5f, 0xff0f0c08u);
    head.rect(-2.8f, -2.2f, 1.6f, 2.0f, 0xffdcdcdcu);
    head.rect(1.7f, 2.3f, 1.6f, 2.0f, 0xffdcdcdcu);
    head.rect(-3.0f, 3.0f, 3.5f, 6.0f, 0xffa87650u);  // muzzle, nostrils, mouth
    head.rect(-1.8f, -0.8f, 4.0f, 5.0f, 0xff502d1cu);
    head.rect(0.8f, 1.8f, 4.0f, 5.0f, 0xff502d1cu);
    head.rect(-1.5f, 1.5f, 5.5f, 5.8f, 0xff3c2312u);
    if (p.activity == 1) {
        float const ch = 0.6f * std::sin(5.0f * p.t + 2.0f * p.i);
        head.rect(2.5f, 4.5f, 5.0f + ch, 5.8f + ch, 0xff50a028u);
        head.rect(3.5f, 5.0f, 4.5f + ch, 5.3f + ch, 0xff50a028u);
    } else if (p.activity == 2) {
        drawDrinkingMark(head, 1.1f * p.u, 0.0f, -2.0f);
    }
}

void paintCowBarn(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s, std::string const& sign) {
    float const B = 3.0f * s;
    ObjectFrame const b(canvas, paint, x, y, B);
    drawBarnWalls(b, {0xff9b7341u, 0xff963223u, 0xff782619u, 0xff5a3c14u});
    drawRoof(b, kBarnRoof, 0xff3c2812u, 0xff2d1e0au);
    b.rect(0.34f, 0.66f, 0.5f, 0.8f, 0xff553716u);  // door, boards, studs
    b.rect(0.49f, 0.51f, 0.5f, 0.8f, 0xff462d0fu);
    b.rect(0.34f, 0.66f, 0.63f, 0.645f, 0xff462d0fu);
    for (float sx : {0.35f, 0.62f})
        for (float sy : {0.53f, 0.7f}) b.rect(sx, sx + 0.03f, sy, sy + 0.03f, 0xffaa8732u);
    for (float left : {0.1f, 0.72f}) {
        b.rect(left, left + 0.18f, 0.28f, 0.46f, 0xffd2af50u);
        b.rect(left, left + 0.18f, 0.28f, 0.3f, 0xff8c6428u);
        b.rect(left + 0.08f, left + 0.1f, 0.28f, 0.46f, 0xff8c6428u);
    }
    drawLevelSign(canvas, paint, sign, x + 0.5f * B, levelSignBaseline(y, B), B, 0xffffffe6u);
}

// The dark cow with its white patches in front of the barn, left of the door.
void drawCowInFront(ObjectFrame const& b) {
    std::uint32_t const dark = 0xff372819u;
    b.rect(0.2f, 0.44f, 0.55f, 0.73f, dark);
    b.rect(0.12f, 0.24f, 0.52f, 0.63f, dark);
    for (float leg : {0.22f, 0.3f, 0.38f}) b.rect(leg, leg + 0.04f, 0.73f, 0.8f, dark);
    b.rect(0.26f, 0.34f, 0.57f, 0.65f, 0xffdcd7d2u);
    b.rect(0.38f, 0.44f, 0.6f, 0.67f, 0xffdcd7d2u);
}

// ---- Pig barn -------------------------------------------------------------

struct PigColours {
    std::uint32_t body, light, dark;
};

// Odd places in the list hold the slightly darker pinks.
PigColours pigColours(float i) {
    if (static_cast<int>(i) % 2 == 1) return {0xffebb4a0u, 0xfff5c8b9u, 0xffe1a894u};
    return {0xfff0beaau, 0xfffad2c3u, 0xffe6af9bu};
}

// The pig facing left about (px, py) in u; its head about the line hy, which
// drops while it roots or drinks. The curly tail wiggles all the time.
void drawPig(gfx::Canvas& canvas, gfx::Paint& paint, Pose const& p) {
    PigColours const c = pigColours(p.i);
    float const b = p.b;
    float const T = 0.3f * std::sin(4.0f * p.t + p.i);
    ObjectFrame const fig(canvas, paint, p.px, p.py, p.u);
    fig.rect(-3.2f, 3.2f, -1.5f + b, 1.5f + b, c.body);
    fig.rect(-2.8f, 2.8f, -1.9f + b, -1.3f + b, c.body);  // back
    fig.rect(-2.0f, 2.0f, -2.1f + b, -1.7f + b, c.body);
    fig.rect(-2.8f, 2.8f, 1.3f + b, 1.8f + b, c.light);  // belly
    fig.rect(-2.0f, 2.0f, 1.6f + b, 2.0f + b, c.light);
    fig.rect(-3.5f, -3.0f, -0.8f + b, 0.8f + b, c.body);  // chest and rump
    fig.rect(3.0f, 3.5f, -0.8f + b, 0.8f + b, c.body);
    std::uint32_t const tail = 0xffebaf9bu;
    fig.rect(3.3f, 4.0f, -1.0f + T + b, -0.4f + T + b, tail);
    fig.rect(3.8f, 4.3f, -1.6f + T + b, -0.8f + T + b, tail);
    fig.rect(3.2f, 4.0f, -2.0f + T + b, -1.4f + T + b, tail);
    static constexpr float kLegs[4] = {-2.8f, -1.5f, 0.7f, 2.0f};
    drawLegs(fig, kLegs, 0.8f, 1.8f + b, 2.8f + b, p.L, c.dark);
    drawHooves(fig, kLegs, 0.8f, 2.6f + b, 3.0f + b, p.L, 0xff3c2819u, true);

    ObjectFrame const head(canvas, paint, p.px, p.py + (-1.2f + b + p.H) * p.u, p.u);
    head.rect(-5.5f, -3.0f, -0.6f, 1.5f, c.body);
    head.rect(-5.0f, -3.2f, -1.0f, -0.3f, c.body);  // forehead, jowl, snout base
    head.rect(-5.0f, -3.2f, 1.3f, 1.7f, c.body);
    head.rect(-5.8f, -5.3f, -0.2f, 1.2f, c.body);
    head.rect(-4.3f, -3.2f, -1.8f, -0.8f, 0xffe1a591u);  // ear
    head.rect(-4.0f, -3.4f, -1.5f, -1.0f, 0xfff5c8b9u);
    head.rect(-4.5f, -3.8f, -0.3f, 0.3f, 0xff0c0a08u);  // eye
    head.rect(-4.4f, -4.1f, -0.2f, 0.05f, 0xffdcdcdcu);
    head.rect(-6.3f, -5.5f, 0.2f, 1.2f, 0xfff5c3afu);  // snout, disc, nostrils, mouth
    head.rect(-6.6f, -6.1f, 0.0f, 1.3f, 0xffeeb9a5u);
    head.rect(-6.5f, -6.2f, 0.2f, 0.55f, 0xffaa6e5au);
    head.rect(-6.5f, -6.2f, 0.75f, 1.1f, 0xffaa6e5au);
    head.rect(-6.1f, -5.3f, 1.2f, 1.35f, 0xffa06450u);
    if (p.activity == 1) {
        float const ch = 0.2f * std::sin(5.0f * p.t + 2.0f * p.i);
        head.rect(-6.8f, -6.3f, 0.8f + ch, 1.2f + ch, 0xffb4a028u);
    } else if (p.activity == 2) {
        drawDrinkingMark(head, p.u, -6.0f, -1.5f);
    }
}

void paintPigBarn(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s, std::string const& sign) {
    float const B = 3.0f * s;
    ObjectFrame const b(canvas, paint, x, y, B);
    drawBarnWalls(b, {0xff916e41u, 0xffa08c73u, 0xff8c785fu, 0xff644b28u});
    static constexpr RoofStep kRoof[3] = {
        {0.0f, 1.0f, 0.14f, 0.22f}, {0.08f, 0.92f, 0.08f, 0.16f}, {0.2f, 0.8f, 0.02f, 0.1f}};
    drawRoof(b, kRoof, 0xff554128u, 0xff413019u);
    b.rect(0.34f, 0.66f, 0.46f, 0.8f, 0xff6e4b23u);  // door, lintel, boards, studs
    b.rect(0.36f, 0.64f, 0.42f, 0.48f, 0xff5f3e1cu);
    b.rect(0.49f, 0.51f, 0.42f, 0.8f, 0xff503412u);
    b.rect(0.34f, 0.66f, 0.6f, 0.615f, 0xff503412u);
    for (float sx : {0.35f, 0.62f})
        for (float sy : {0.5f, 0.7f}) b.rect(sx, sx + 0.03f, sy, sy + 0.03f, 0xffaa8732u);
    for (float left : {0.12f, 0.72f}) {
        b.rect(left, left + 0.16f, 0.32f, 0.46f, 0xffb4a06eu);
        b.rect(left, left + 0.16f, 0.32f, 0.34f, 0xff785f37u);
        b.rect(left + 0.07f, left + 0.09f, 0.32f, 0.46f, 0xff785f37u);
    }
    drawLevelSign(canvas, paint, sign, x + 0.5f * B, levelSignBaseline(y, B), B, 0xffffffe6u);
}

// A pig in front of the sty, left of the door.
void drawPigInFront(ObjectFrame const& b) {
    b.rect(0.2f, 0.44f, 0.56f, 0.72f, 0xffc89b8cu);
    b.rect(0.14f, 0.24f, 0.54f, 0.62f, 0xffc89b8cu);
    b.rect(0.12f, 0.18f, 0.56f, 0.6f, 0xffe6af9bu);
    for (float leg : {0.22f, 0.38f}) b.rect(leg, leg + 0.04f, 0.72f, 0.78f, 0xffb48778u);
}

// ---- Sheep pen ------------------------------------------------------------

// The sheep facing left about (px, py) in u; its head's top at y0, lowered
// while it grazes or drinks. Fodder only while it grazes.
void drawSheep(gfx::Canvas& canvas, gfx::Paint& paint, Pose const& p) {
    float const b = p.b;
    ObjectFrame const fig(canvas, paint, p.px, p.py, p.u);
    fig.rect(-3.0f, 3.0f, -1.8f + b, 1.8f + b, 0xffebe6d7u);  // fleece, tufts, ends
    fig.rect(-2.2f, -0.6f, -2.4f + b, -1.5f + b, 0xfff5f0e4u);
    fig.rect(0.4f, 2.0f, -2.2f + b, -1.5f + b, 0xfff5f0e4u);
    fig.rect(-3.4f, -2.8f, -0.8f + b, 0.8f + b, 0xffdad4c6u);
    fig.rect(2.8f, 3.4f, -0.8f + b, 0.8f + b, 0xffdad4c6u);
    fig.rect(2.8f, 3.8f, -1.2f + b, -0.2f + b, 0xffe1dccdu);  // tail
    static constexpr float kLegs[4] = {-2.2f, -1.0f, 0.8f, 2.0f};
    drawLegs(fig, kLegs, 0.6f, 1.8f + b, 3.2f + b, p.L, 0xff32281eu);
    drawHooves(fig, kLegs, 0.6f, 3.0f + b, 3.4f + b, p.L, 0xff1e190fu);

    ObjectFrame const head(canvas, paint, p.px, p.py + (-2.0f + b + p.H) * p.u, p.u);
    head.rect(-5.75f, -2.25f, 0.0f, 3.0f, 0xff3c3228u);
    head.rect(-6.5f, -5.5f, 0.25f, 1.25f, 0xff372d23u);  // ears
    head.rect(-2.5f, -1.5f, 0.25f, 1.25f, 0xff372d23u);
    head.rect(-6.25f, -5.75f, 0.5f, 1.0f, 0xffa07364u);
    head.rect(-2.25f, -1.75f, 0.5f, 1.0f, 0xffa07364u);
    head.rect(-5.25f, -2.75f, -0.75f, 0.4f, 0xffebe6d7u);  // wool cap
    head.rect(-5.25f, -4.6f, 0.9f, 1.4f, 0xff0f0c08u);  // eyes, glints
    head.rect(-3.4f, -2.75f, 0.9f, 1.4f, 0xff0f0c08u);
    head.rect(-5.15f, -4.85f, 0.95f, 1.15f, 0xffdcdcdcu);
    head.rect(-3.3f, -3.0f, 0.95f, 1.15f, 0xffdcdcdcu);
    head.rect(-5.25f, -2.75f, 1.75f, 2.75f, 0xff8c6446u);  // muzzle, nostrils, mouth
    head.rect(-4.75f, -4.25f, 2.0f, 2.5f, 0xff46301eu);
    head.rect(-3.75f, -3.25f, 2.0f, 2.5f, 0xff46301eu);
    head.rect(-4.6f, -3.4f, 2.6f, 2.75f, 0xff2d2319u);
    if (p.activity == 1) {
        float const ch = 0.3f * std::sin(5.0f * p.t + 2.0f * p.i);
        head.rect(-2.75f, -2.0f, 2.25f + ch, 2.65f + ch, 0xff50a028u);
    }
}

void paintSheepPen(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s, std::string const& sign) {
    float const B = 3.0f * s;
    ObjectFrame const b(canvas, paint, x, y, B);
    drawBarnWalls(b, {0xff917d50u, 0xff8c6937u, 0xff735528u, 0xff55411eu});
    drawRoof(b, kBarnRoof, 0xffb4963cu, 0xff967828u);
    b.rect(0.34f, 0.66f, 0.5f, 0.8f, 0xff64461eu);  // door, boards, studs
    b.rect(0.49f, 0.51f, 0.5f, 0.8f, 0xff503716u);
    b.rect(0.34f, 0.66f, 0.63f, 0.645f, 0xff503716u);
    for (float sx : {0.35f, 0.62f}) b.rect(sx, sx + 0.03f, 0.53f, 0.56f, 0xffa08232u);
    for (float left : {0.1f, 0.72f}) {
        b.rect(left, left + 0.18f, 0.28f, 0.46f, 0xffbeaf64u);
        b.rect(left + 0.08f, left + 0.1f, 0.28f, 0.46f, 0xff785f28u);
    }
    drawLevelSign(canvas, paint, sign, x + 0.5f * B, levelSignBaseline(y, B), B, 0xffffffe6u);
}

// A sheep in front of the barn, left of the door.
void drawSheepInFront(ObjectFrame const& b) {
    b.rect(0.22f, 0.42f, 0.56f, 0.72f, 0xffdcd7cdu);
    b.rect(0.14f, 0.26f, 0.5f, 0.62f, 0xffdcd7cdu);
    for (float leg : {0.24f, 0.36f}) b.rect(leg, leg + 0.04f, 0.72f, 0.8f, 0xffb4afa5u);
}

// ---- Horse stable ---------------------------------------------------------

// Red and green times 1.12, blue times 1.1, each truncated and held to 255.
std::uint32_t muzzleOf(std::uint32_t body) {
    return gfx::rgb(gfx::channel(static_cast<float>(gfx::redOf(body)) * 1.12f),
                    gfx::channel(static_cast<float>(gfx::greenOf(body)) * 1.12f),
                    gfx::channel(static_cast<float>(gfx::blueOf(body)) * 1.1f));
}

// The horse facing left about (px, py) in u, in its coat's colours. Eating
// or drinking lifts neck, head, eye and ear by parts of H; mane and tail
// move all the time.
void drawHorse(gfx::Canvas& canvas, gfx::Paint& paint, Pose const& p, HorseColor color) {
    HorseColorInfo const& coat = horseColorInfo(color);
    float const b = p.b, H = p.H;
    float const M = 0.3f * std::sin(2.5f * p.t + 1.5f * p.i);
    float const T = 0.6f * std::sin(2.0f * p.t + p.i);
    ObjectFrame const fig(canvas, paint, p.px, p.py, p.u);
    fig.rect(-3.5f, 3.5f, -1.5f + b, 1.5f + b, coat.body);
    fig.rect(-3.0f, 3.0f, -2.0f + b, -1.0f + b, coat.body);  // back
    if (coat.rare) {
        fig.rect(-2.0f, 0.0f, -1.0f + b, 0.5f + b, 0xff282623u);
        fig.rect(1.0f, 2.5f, -0.5f + b, 1.0f + b, 0xff282623u);
    }
    static constexpr float kLegs[4] = {-3.0f, -1.5f, 0.8f, 2.2f};
    drawLegs(fig, kLegs, 0.8f, 1.5f + b, 4.0f + b, p.L, coat.accent);
    drawHooves(fig, kLegs, 0.8f, 3.8f + b, 4.3f + b, p.L, 0xff23190au);
    fig.rect(-4.5f, -3.0f, -4.0f + b - 0.3f * H, -1.0f + b, coat.body);  // neck
    fig.rect(-6.5f, -3.5f, -5.5f + b - 0.5f * H, -3.5f + b - 0.3f * H, coat.body);  // head
    fig.rect(-7.5f, -6.0f, -4.8f + b - 0.5f * H, -3.8f + b - 0.5f * H, muzzleOf(coat.body));
    fig.rect(-5.0f, -4.3f, -5.2f + b - 0.4f * H, -4.5f + b - 0.4f * H, 0xff0f0c08u);  // eye
    fig.rect(-4.8f, -4.0f, -6.5f + b - 0.3f * H, -5.2f + b - 0.3f * H, coat.body);  // ear
    fig.rect(-3.8f, -2.8f, -5.5f + b + M, -1.5f + b + M, coat.mane);
    fig.rect(3.2f, 4.0f, -1.0f + b + T, 0.5f + b + T, coat.mane);  // tail
    fig.rect(3.8f, 5.0f, b + T, 1.5f + b + T, coat.mane);
}

void paintStable(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s, std::string const& sign) {
    float const B = 3.0f * s;
    ObjectFrame const b(canvas, paint, x, y, B);
    drawBarnWalls(b, {0xff916e37u, 0xff825f2du, 0xff69481eu, 0xff503712u});
    static constexpr RoofStep kRoof[4] = {{0.0f, 1.0f, 0.14f, 0.22f},
                                          {0.08f, 0.92f, 0.08f, 0.16f},
                                          {0.18f, 0.82f, 0.02f, 0.1f},
                                          {0.3f, 0.7f, -0.04f, 0.05f}};
    drawRoof(b, kRoof, 0xffaa8c32u, 0xff8c6e23u);
    b.rect(0.3f, 0.7f, 0.45f, 0.8f, 0xff503714u);  // door and its open lower half
    b.rect(0.31f, 0.69f, 0.6f, 0.79f, 0xff191208u);
    b.rect(0.49f, 0.51f, 0.45f, 0.6f, 0xff412a0eu);  // boards, studs
    b.rect(0.3f, 0.7f, 0.52f, 0.535f, 0xff412a0eu);
    b.rect(0.31f, 0.34f, 0.47f, 0.5f, 0xffa0822du);
    b.rect(0.66f, 0.69f, 0.47f, 0.5f, 0xffa0822du);
    for (float left : {0.1f, 0.72f}) {
        b.rect(left, left + 0.18f, 0.28f, 0.44f, 0xffb4963cu);
        b.rect(left + 0.08f, left + 0.1f, 0.28f, 0.44f, 0xff785a23u);
    }
    b.rect(0.44f, 0.56f, 0.34f, 0.37f, 0xffc8aa46u);  // horseshoe
    b.rect(0.42f, 0.45f, 0.37f, 0.43f, 0xffc8aa46u);
    b.rect(0.55f, 0.58f, 0.37f, 0.43f, 0xffc8aa46u);
    drawLevelSign(canvas, paint, sign, x + 0.5f * B, y + 0.27f * B, B, 0xfffff5c8u);
}

// A horse looking out over the lower half of the door.
void drawHorseLookingOut(ObjectFrame const& b) {
    b.rect(0.38f, 0.55f, 0.55f, 0.73f, 0xff322312u);  // head and neck, muzzle, ear
    b.rect(0.33f, 0.43f, 0.5f, 0.6f, 0xff322312u);
    b.rect(0.35f, 0.38f, 0.47f, 0.52f, 0xff322312u);
}

// Paints a barn-family building with its level sign (the text given), with
// the top-left corner of its anchor tile at (x, y).
using BuildingPainter = void (*)(gfx::Canvas&, gfx::Paint&, float x, float y, float s, std::string const& sign);

// Each building's look (kind, tile size, sign) painted once and then
// copied: its thirty-odd fills cover the 3 x 3 tiles about one and a half
// times, and on the software renderer a blended fill costs more per pixel
// than copying the finished picture. A few looks are kept.
class BuildingPictures {
public:
    // False when no picture can be made or none is worth it; the caller
    // paints directly then.
    bool draw(gfx::Canvas& canvas, gfx::Paint& paint, ObjectType type, float x, float y, float s,
              std::string const& sign, BuildingPainter painter) {
        if (!(s >= 4.0f && s <= 256.0f)) return false;
        long const size = std::lround(4.0f * s);
        ++uses_;
        Entry* found = nullptr;
        for (Entry& e : entries_)
            if (e.type == type && e.size == size && e.sign == sign) found = &e;
        if (!found) {
            // Whole-pixel offsets, so each edge rounds as it would on the
            // frame at a whole-pixel position. The roof rises 0.04 B above
            // the anchor's row; nothing reaches below 0.97 B.
            float const B = 3.0f * s;
            int const top = static_cast<int>(std::floor(-0.04f * B)) - 1;
            int const w = static_cast<int>(std::ceil(B)) + 1;
            int const h = static_cast<int>(std::ceil(0.97f * B)) - top + 1;
            std::unique_ptr<gfx::Bitmap> picture(gfx::Bitmap::create(w, h));
            if (!picture) return false;
            {
                gfx::Canvas pc = picture->beginDraw();
                painter(pc, paint, 0.0f, static_cast<float>(-top), s, sign);
            }
            if (entries_.size() >= kKeep) {
                auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                               [](Entry const& a, Entry const& b) { return a.lastUsed < b.lastUsed; });
                entries_.erase(oldest);
            }
            entries_.push_back({type, size, sign, top, std::move(picture), 0});
            found = &entries_.back();
        }
        found->lastUsed = uses_;
        canvas.drawBitmap(*found->picture, x, y + static_cast<float>(found->top), nullptr);
        return true;
    }
    void release() { entries_.clear(); }

private:
    static constexpr std::size_t kKeep = 16;
    struct Entry {
        ObjectType type;
        long size;
        std::string sign;  // in the language it was painted in
        int top;  // the picture's top row, relative to the anchor's
        std::unique_ptr<gfx::Bitmap> picture;
        std::uint64_t lastUsed;
    };
    std::vector<Entry> entries_;
    std::uint64_t uses_ = 0;
};

BuildingPictures& buildingPictures() {
    static BuildingPictures pictures;
    static bool hooked = false;
    if (!hooked) {
        gfx::onShutdown([] { buildingPictures().release(); });
        hooked = true;
    }
    return pictures;
}

// The building with its sign, then the one animal shown at it while it has
// animals and no enclosure.
void drawBarnBuilding(gfx::Canvas& canvas, gfx::Paint& paint, ObjectType type, float x, float y, float s,
                      PenRecord const& pen, BuildingPainter painter, bool hasAnimals,
                      void (*animalAtBuilding)(ObjectFrame const&)) {
    std::string const sign = levelSignText(pen.level);
    if (!buildingPictures().draw(canvas, paint, type, x, y, s, sign, painter)) painter(canvas, paint, x, y, s, sign);
    ObjectFrame const b(canvas, paint, x, y, 3.0f * s);
    if (hasAnimals && !pen.troughs) animalAtBuilding(b);
}

}  // namespace

void drawChickenCoop(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                     Season, float) {
    paint.style = gfx::Paint::Fill;
    if (!o.isConstructed())
        drawSite(o, canvas, paint, x, y, s, kCoopSite, kCoopSiteColours);
    else
        drawBuiltCoop(o, canvas, paint, x, y, s);
    paint.align = gfx::Paint::Left;
}

void drawCowBarn(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                 Season season, float, bool nearPlayer) {
    paint.style = gfx::Paint::Fill;
    if (!o.isConstructed()) {
        drawSite(o, canvas, paint, x, y, s, kBarnSite, kCowSiteColours);
        return;
    }
    PenRecord const& pen = o.pen;
    drawBarnBuilding(canvas, paint, o.type, x, y, s, pen, paintCowBarn, !o.cows.empty(), drawCowInFront);
    if (o.milkStored > 0)
        drawCounter(canvas, paint, i18n::tr("sprite.milk", "M×{{n}}", {{"n", count(o.milkStored)}}), 0xc8ebffu,
                    x + 1.5f * s, y, s, o.animClock);
    if (!pen.troughs) return;
    Enclosure const e = enclosureOf(x, y, s);
    drawEnclosure(canvas, paint, e, {GroundLook::Earth, 0xff6c4826u, 0xff7d5832u}, kBarnFence, pen, o.animClock);
    if (nearPlayer && season != Season::Winter)
        drawAnimals(canvas, o.cows, e, kCowMotion, o.animClock,
                    [&](Pose const& p, BarnCow const&) { drawCow(canvas, paint, p); });
}

void drawPigBarn(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                 Season season, float, bool nearPlayer) {
    paint.style = gfx::Paint::Fill;
    if (!o.isConstructed()) {
        drawSite(o, canvas, paint, x, y, s, kBarnSite, kPigSiteColours);
        return;
    }
    PenRecord const& pen = o.pen;
    drawBarnBuilding(canvas, paint, o.type, x, y, s, pen, paintPigBarn, !o.pigs.empty(), drawPigInFront);
    if (o.porkStored > 0)
        drawCounter(canvas, paint, i18n::tr("sprite.meat", "F×{{n}}", {{"n", count(o.porkStored)}}), 0xffb496u,
                    x + 1.5f * s, y, s, o.animClock);
    if (!pen.troughs) return;
    Enclosure const e = enclosureOf(x, y, s);
    drawEnclosure(canvas, paint, e, {GroundLook::Mud, 0xff5f4123u, 0xff50371eu}, kBarnFence, pen, o.animClock);
    if (nearPlayer && season != Season::Winter)
        drawAnimals(canvas, o.pigs, e, kPigMotion, o.animClock,
                    [&](Pose const& p, BarnPig const&) { drawPig(canvas, paint, p); });
}

void drawSheepPen(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                  Season season, float snow, bool nearPlayer) {
    paint.style = gfx::Paint::Fill;
    if (!o.isConstructed()) {
        drawSite(o, canvas, paint, x, y, s, kBarnSite, kSheepSiteColours);
        return;
    }
    PenRecord const& pen = o.pen;
    drawBarnBuilding(canvas, paint, o.type, x, y, s, pen, paintSheepPen, !o.sheep.empty(), drawSheepInFront);
    if (o.woolStored > 0)
        drawCounter(canvas, paint, i18n::tr("sprite.wool", "Wo×{{n}}", {{"n", count(o.woolStored)}}), 0xf0ebd2u,
                    x + 0.9f * s, y, s, o.animClock);
    if (o.sheepMilkStored > 0)
        drawCounter(canvas, paint, i18n::tr("sprite.milk", "M×{{n}}", {{"n", count(o.sheepMilkStored)}}), 0xdcf0ffu,
                    x + 2.1f * s, y, s, o.animClock);
    if (!pen.troughs) return;
    Enclosure const e = enclosureOf(x, y, s);
    drawEnclosure(canvas, paint, e, meadowLook(season, snow), kBarnFence, pen, o.animClock);
    if (nearPlayer && season != Season::Winter)
        drawAnimals(canvas, o.sheep, e, kSheepMotion, o.animClock,
                    [&](Pose const& p, PenSheep const&) { drawSheep(canvas, paint, p); });
}

void drawHorseStable(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                     Season season, float snow, bool nearPlayer) {
    paint.style = gfx::Paint::Fill;
    if (!o.isConstructed()) {
        drawSite(o, canvas, paint, x, y, s, kBarnSite, kHorseSiteColours);
        return;
    }
    PenRecord const& pen = o.pen;
    drawBarnBuilding(canvas, paint, o.type, x, y, s, pen, paintStable, !o.horses.empty(), drawHorseLookingOut);
    if (!pen.troughs) return;
    Enclosure const e = enclosureOf(x, y, s);
    drawEnclosure(canvas, paint, e, paddockLook(season, snow), kPaddockFence, pen, o.animClock);
    // Horses stay out in every season.
    if (nearPlayer)
        drawAnimals(canvas, o.horses, e, kHorseMotion, o.animClock,
                    [&](Pose const& p, StableHorse const& h) { drawHorse(canvas, paint, p, h.color); });
}

}  // namespace game
