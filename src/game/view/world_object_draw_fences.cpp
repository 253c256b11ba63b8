// The enclosure pieces and the tesla coil with its bolt. Fence pieces are
// laid out on twelfths of the tile; walls stand 1.55 tiles tall over the
// span their variant gives. Nothing here keeps a clock of its own: the coil
// reads the object's clock, the pieces do not animate at all, so each look
// of a piece is painted once into a picture that later frames only copy.
#include "game/view/world_object_draw_fences.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/view/tile_twelfths.h"
#include "game/view/world_object_draw.h"
#include "game/world/world_object.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/paint.h"

namespace game {

namespace {

using OT = ObjectType;

void fill(gfx::Canvas& canvas, gfx::Paint& paint, std::uint32_t argb, float l, float t, float r, float b) {
    paint.color = argb;
    canvas.drawRect(l, t, r, b, paint);
}

std::uint32_t withAlpha(int alpha, std::uint32_t rgb) {
    return static_cast<std::uint32_t>(std::clamp(alpha, 0, 255)) << 24 | (rgb & 0xffffffu);
}

// ---- wall faces -----------------------------------------------------------

void wallBrickFace(gfx::Canvas& canvas, gfx::Paint& paint, float left, float top, float right, float bottom) {
    float const w = right - left;
    float const h = bottom - top;
    fill(canvas, paint, 0xff7e4a3eu, left, top, right, bottom);
    for (int i = 0; i < 5; ++i) {
        float const c = top + h * static_cast<float>(i) / 5.0f;
        fill(canvas, paint, 0x46281410u, left, c, right, c + 0.022f * h);
        // Head joints alternate between a third and two thirds across, so the
        // bricks of neighbouring courses overlap.
        float const j = left + (i % 2 == 0 ? 0.33f : 0.66f) * w;
        fill(canvas, paint, 0x46281410u, j, c, j + 0.035f * w, c + h / 5.0f);
    }
    fill(canvas, paint, 0xffa86858u, left, top, right, top + 0.07f * h);
}

// The iron wall's face: four courses of riveted blocks, every other course
// shifted by a quarter so its second block is cut at the face's edge.
void wallStoneFace(gfx::Canvas& canvas, gfx::Paint& paint, float left, float top, float right, float bottom) {
    float const w = right - left;
    float const h = bottom - top;
    float const q = 0.25f * h;
    float const rivet = 0.045f * std::min(h, w);
    fill(canvas, paint, 0xff60646cu, left, top, right, bottom);
    for (int i = 0; i < 4; ++i) {
        bool const odd = i % 2 == 1;
        float const c = top + static_cast<float>(i) * q;
        for (int j = 0; j < 2; ++j) {
            float const g = left + (0.5f * static_cast<float>(j) + (odd ? 0.25f : 0.0f)) * w;
            if (g >= right) continue;
            float const e = std::min(right, g + 0.5f * w);
            float const r = e - 0.02f * w;
            fill(canvas, paint, odd != (j == 1) ? 0xff585c64u : 0xff70757eu, g, c + 0.08f * q, r, c + 0.92f * q);
            fill(canvas, paint, 0x78bec8d7u, g, c + 0.08f * q, r, c + 0.22f * q);
            fill(canvas, paint, 0x5a14181eu, g, c + 0.8f * q, r, c + 0.92f * q);
            float const ry = c + 0.35f * q;
            fill(canvas, paint, 0xff969eaau, g + 0.04f * w, ry, g + 0.04f * w + rivet, ry + rivet);
            fill(canvas, paint, 0xff969eaau, e - 0.09f * w, ry, e - 0.09f * w + rivet, ry + rivet);
        }
    }
    fill(canvas, paint, 0xffb0bac8u, left, top, right, top + 0.045f * h);
}

void wallFace(gfx::Canvas& canvas, gfx::Paint& paint, bool brick, float left, float top, float right, float bottom) {
    if (brick)
        wallBrickFace(canvas, paint, left, top, right, bottom);
    else
        wallStoneFace(canvas, paint, left, top, right, bottom);
}

// ---- tesla coil -----------------------------------------------------------

struct CoilTier {
    int level;
    float height;  // tiles
    int windings;
};

CoilTier coilTier(ObjectType type) {
    switch (type) {
    case OT::TESLA_COIL_2: return {2, 1.61f, 12};
    case OT::TESLA_COIL_3: return {3, 1.79f, 15};
    default: return {1, 1.43f, 9};
    }
}

// ---- fences ---------------------------------------------------------------

void paintFence(WorldObject const& fence, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    TileTwelfths const g{canvas, paint, x, y, s / 12.0f};
    paint.style = gfx::Paint::Fill;
    if (fence.fenceDir == 0) {
        g.box(0xff784e23u, 0.5f, 11.5f, 4.0f, 5.5f);
        g.box(0xff784e23u, 0.5f, 11.5f, 7.0f, 8.5f);
        g.box(0xff966430u, 0.5f, 11.5f, 4.0f, 4.8f);
        g.box(0xff966430u, 0.5f, 11.5f, 7.0f, 7.8f);
        g.box(0xffaf7d41u, 1.0f, 11.0f, 4.2f, 4.6f);
        g.box(0xffaf7d41u, 1.0f, 11.0f, 7.2f, 7.6f);
        for (int k = 0; k < 5; ++k) {
            float const p = 0.5f + 2.75f * static_cast<float>(k);
            g.box(0xff4b3014u, p, p + 1.8f, 2.5f, 10.0f);
            g.box(0xff69441eu, p + 0.2f, p + 1.6f, 2.8f, 9.8f);
            g.box(0xff875a2au, p + 0.3f, p + 1.0f, 3.0f, 6.0f);
            g.box(0xff412810u, p + 0.3f, p + 1.5f, 1.5f, 2.8f);
            g.box(0xff412810u, p + 0.5f, p + 1.3f, 0.8f, 1.8f);
            g.box(0xff412810u, p + 0.7f, p + 1.1f, 0.3f, 1.0f);
        }
        return;
    }
    g.box(0xff784e23u, 4.0f, 5.5f, 0.5f, 11.5f);
    g.box(0xff784e23u, 7.0f, 8.5f, 0.5f, 11.5f);
    g.box(0xff966430u, 4.0f, 4.8f, 0.5f, 11.5f);
    g.box(0xff966430u, 7.0f, 7.8f, 0.5f, 11.5f);
    for (int k = 0; k < 5; ++k) {
        float const p = 0.5f + 2.75f * static_cast<float>(k);
        g.box(0xff4b3014u, 3.8f, 8.8f, p, p + 1.8f);
        g.box(0xff69441eu, 4.0f, 8.6f, p + 0.2f, p + 1.6f);
        g.box(0xff875a2au, 4.5f, 7.0f, p + 0.4f, p + 1.0f);
        g.box(0xff412810u, 5.5f, 7.0f, p + 0.5f, p + 1.2f);
    }
}

void paintFenceCorner(WorldObject const& corner, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    TileTwelfths const g{canvas, paint, x, y, s / 12.0f};
    int const v = corner.fenceDir;
    paint.style = gfx::Paint::Fill;
    g.box(0xff4b3014u, 4.0f, 8.0f, 4.0f, 8.0f);
    g.box(0xff69441eu, 4.3f, 7.7f, 4.3f, 7.7f);
    g.box(0xff875a2au, 4.8f, 6.5f, 4.5f, 6.0f);
    g.box(0xff412810u, 5.2f, 6.8f, 5.0f, 6.5f);

    // Sideways arm: rails from a to b across, the end post at pa..pb.
    auto across = [&](float a, float b, float pa, float pb) {
        g.box(0xff784e23u, a, b, 4.5f, 5.8f);
        g.box(0xff784e23u, a, b, 6.5f, 7.8f);
        g.box(0xff966430u, a, b, 4.5f, 5.0f);
        g.box(0xff966430u, a, b, 6.5f, 7.0f);
        g.box(0xff4b3014u, pa, pb, 3.5f, 8.5f);
        g.box(0xff69441eu, pa + 0.3f, pb - 0.3f, 3.8f, 8.2f);
    };
    // Upright arm: rails from a to b down, the end post at pa..pb.
    auto down = [&](float a, float b, float pa, float pb) {
        g.box(0xff784e23u, 4.5f, 5.8f, a, b);
        g.box(0xff784e23u, 6.5f, 7.8f, a, b);
        g.box(0xff966430u, 4.5f, 5.0f, a, b);
        g.box(0xff966430u, 6.5f, 7.0f, a, b);
        g.box(0xff4b3014u, 3.8f, 8.5f, pa, pb);
        g.box(0xff69441eu, 4.2f, 8.0f, pa + 0.3f, pb - 0.3f);
        g.box(0xff412810u, 5.0f, 7.0f, pa + 0.5f, pa + 1.0f);
    };
    if (v == 0 || v == 3) across(7.5f, 12.0f, 10.5f, 12.0f);
    if (v == 1 || v == 2) across(0.0f, 4.5f, 0.0f, 1.5f);
    if (v == 0 || v == 1) down(7.5f, 12.0f, 10.5f, 12.0f);
    if (v == 2 || v == 3) down(0.0f, 4.5f, 0.0f, 1.5f);
}

// The upright gate (posts top and bottom) is the lying one mirrored across
// the diagonal.
void paintGate(WorldObject const& gate, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    bool const lying = gate.fenceDir == 0 || gate.fenceDir == 2;
    TileTwelfths const g{canvas, paint, x, y, s / 12.0f, !lying};
    paint.style = gfx::Paint::Fill;
    g.box(0xff503416u, 0.3f, 2.2f, 1.0f, 11.0f);
    g.box(0xff503416u, 9.8f, 11.7f, 1.0f, 11.0f);
    g.box(0xff734e23u, 0.6f, 1.9f, 1.3f, 10.7f);
    g.box(0xff734e23u, 10.1f, 11.4f, 1.3f, 10.7f);
    g.box(0xff8c8c8cu, 0.0f, 2.5f, 0.3f, 1.3f);
    g.box(0xff8c8c8cu, 9.5f, 12.0f, 0.3f, 1.3f);
    g.box(0xff464646u, 2.0f, 2.8f, 3.0f, 3.8f);
    g.box(0xff464646u, 2.0f, 2.8f, 8.0f, 8.8f);
    if (gate.gateOpen()) {
        // Folded back against its hinge post, leaving the passage free.
        g.box(0xff8c6932u, 2.2f, 3.8f, 2.0f, 10.5f);
        g.box(0xffa58246u, 2.4f, 3.0f, 2.2f, 10.3f);
        return;
    }
    for (float n : {2.0f, 4.5f, 7.0f, 9.5f}) {
        g.box(0xff785226u, 2.5f, 9.8f, n, n + 1.5f);
        g.box(0xff916937u, 2.7f, 9.6f, n + 0.2f, n + 0.5f);
    }
    g.box(0xff503416u, 5.5f, 6.5f, 2.0f, 11.0f);
}

// ---- walls ----------------------------------------------------------------

void paintWall(WorldObject const& wall, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s, bool brick,
               bool corner) {
    float const u = s / 12.0f;
    float const yt = y - 0.55f * s;
    float const yb = y + s;
    int const v = wall.fenceDir;
    float a = 0.0f, b = 1.0f;
    if (!corner) wall.wallSpanX(&a, &b);
    float const x0 = x + a * s;
    float const x1 = x + b * s;
    paint.style = gfx::Paint::Fill;

    fill(canvas, paint, 0x46000000u, x0, y + s, x1, y + 1.24f * s);
    fill(canvas, paint, 0x23000000u, x0, y + 1.24f * s, x1, y + 1.38f * s);
    std::uint32_t const cap = brick ? 0xffb27462u : 0xff928e87u;

    if (!corner) {
        // The face covers the same span; a full-width piece shows only the
        // face's own coping, a half-width one gets the cap over its half.
        wallFace(canvas, paint, brick, x0, yt, x1, yb);
        if (v != 0) {
            fill(canvas, paint, cap, x0, yt, x1, yt + 1.1f * u);
            fill(canvas, paint, 0x3c000000u, x0, yt + 1.1f * u, x1, yt + 1.5f * u);
        }
        return;
    }

    wallFace(canvas, paint, brick, x, yt, x + s, yb);
    std::uint32_t const quoin = brick ? 0xff965c4cu : 0xff7a7670u;
    bool const left = v == 0 || v == 3 || v > 3;
    bool const right = v == 1 || v == 2 || v > 3;
    float const wallH = 1.55f * s;
    for (int r = 0; r < 6; ++r) {
        float const top = yt + wallH * static_cast<float>(r) / 6.0f;
        float const bottom = top + 0.62f * wallH / 6.0f;
        float const w = (r % 2 == 0 ? 2.6f : 1.5f) * u;
        if (left) fill(canvas, paint, quoin, x, top, x + w, bottom);
        if (right) fill(canvas, paint, quoin, x + s - w, top, x + s, bottom);
    }
    if (v == 0 || v == 1 || v > 3) fill(canvas, paint, cap, x, yt, x + s, yt + 1.1f * u);
}

void paintWallGate(WorldObject const& gate, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    float const u = s / 12.0f;
    float const yt = y - 0.55f * s;
    float const yb = y + s;
    bool const open = gate.gateOpen();
    std::uint32_t const wood = open ? 0xff96703au : 0xff7a5428u;
    std::uint32_t const light = open ? 0xffb28c50u : 0xff966e3cu;
    float a = 0.0f, b = 1.0f;
    gate.wallSpanX(&a, &b);
    float const x0 = x + a * s;
    float const x1 = x + b * s;
    paint.style = gfx::Paint::Fill;

    fill(canvas, paint, 0x46000000u, x0, y + s, x1, y + 1.24f * s);

    if (gate.fenceDir == 0) {
        wallBrickFace(canvas, paint, x, yt, x + 1.3f * u, yb);
        wallBrickFace(canvas, paint, x + 10.7f * u, yt, x + s, yb);
        if (open) {
            // Both leaves fold back against the piers; the passage between
            // them shows the ground.
            fill(canvas, paint, wood, x + 1.3f * u, yt + u, x + 2.4f * u, yb);
            fill(canvas, paint, wood, x + 9.6f * u, yt + u, x + 10.7f * u, yb);
            fill(canvas, paint, light, x + 1.3f * u, yt + u, x + 2.4f * u, yt + 1.8f * u);
            fill(canvas, paint, light, x + 9.6f * u, yt + u, x + 10.7f * u, yt + 1.8f * u);
            return;
        }
        float const l = x + 1.3f * u;
        float const r = x + 10.7f * u;
        fill(canvas, paint, wood, l, yt + 1.6f * u, r, yb);
        fill(canvas, paint, light, l, yt + 1.6f * u, r, yt + 2.4f * u);
        fill(canvas, paint, 0x5a3c2610u, l, yt + 4.5f * u, r, yt + 5.2f * u);
        fill(canvas, paint, 0x5a3c2610u, l, yt + 8.0f * u, r, yt + 8.7f * u);
        fill(canvas, paint, 0xff5a5a60u, x + 5.4f * u, yt + 6.0f * u, x + 6.6f * u, yt + 7.2f * u);
        return;
    }

    wallBrickFace(canvas, paint, x0, yt, x1, yt + 2.0f * u);
    wallBrickFace(canvas, paint, x0, yb - 1.3f * u, x1, yb);
    float const doorTop = yt + 2.0f * u;
    float const doorBottom = yb - 1.3f * u;
    if (open) {
        fill(canvas, paint, wood, x0, doorTop, x1, yt + 3.1f * u);
        fill(canvas, paint, wood, x0, yb - 2.4f * u, x1, doorBottom);
        fill(canvas, paint, light, x0, doorTop, x0 + 0.8f * u, yt + 3.1f * u);
        return;
    }
    fill(canvas, paint, wood, x0, doorTop, x1, doorBottom);
    fill(canvas, paint, 0xffc49e5cu, x0, doorTop, x1, yt + 2.7f * u);
    fill(canvas, paint, 0xffc49e5cu, x0, yb - 2.0f * u, x1, doorBottom);
    fill(canvas, paint, 0xffc49e5cu, x0, doorTop, x0 + 0.7f * u, doorBottom);
    fill(canvas, paint, 0xffc49e5cu, x1 - 0.7f * u, doorTop, x1, doorBottom);
    fill(canvas, paint, 0x6e3c2610u, x0, yt + 5.6f * u, x1, yt + 6.3f * u);
    fill(canvas, paint, 0xff787a82u, x0 + u, yt + 7.4f * u, x1 - u, yt + 9.0f * u);
    fill(canvas, paint, 0xffb4b8c4u, x0 + u, yt + 7.4f * u, x1 - u, yt + 7.9f * u);
}

void paintBrickWall(WorldObject const& o, gfx::Canvas& c, gfx::Paint& p, float x, float y, float s) {
    paintWall(o, c, p, x, y, s, true, false);
}
void paintIronWall(WorldObject const& o, gfx::Canvas& c, gfx::Paint& p, float x, float y, float s) {
    paintWall(o, c, p, x, y, s, false, false);
}
void paintBrickCorner(WorldObject const& o, gfx::Canvas& c, gfx::Paint& p, float x, float y, float s) {
    paintWall(o, c, p, x, y, s, true, true);
}
void paintIronCorner(WorldObject const& o, gfx::Canvas& c, gfx::Paint& p, float x, float y, float s) {
    paintWall(o, c, p, x, y, s, false, true);
}

// ---- pictures of the still pieces -----------------------------------------

using Painter = void (*)(WorldObject const&, gfx::Canvas&, gfx::Paint&, float, float, float);

// Where a piece may paint, in twelfths of the tile from its anchor's corner:
// walls reach 0.55 tiles above the tile and throw their shadow to 1.38
// tiles below its top; the last picket or board of a fence stands past the
// tile's right or bottom edge.
struct Box {
    float left, top, right, bottom;
};

Box paintedBox(WorldObject const& o) {
    switch (o.type) {
    case OT::FENCE: return o.fenceDir == 0 ? Box{0.0f, 0.0f, 13.5f, 10.5f} : Box{3.5f, 0.0f, 9.0f, 13.5f};
    case OT::FENCE_CORNER:
    case OT::GATE: return {0.0f, 0.0f, 12.0f, 12.0f};
    default: {
        float a = 0.0f, b = 1.0f;
        if (o.type != OT::WALL_IRON_CORNER && o.type != OT::WALL_BRICK_CORNER) o.wallSpanX(&a, &b);
        return {12.0f * a, -6.6f, 12.0f * b, 16.6f};
    }
    }
}

// A wall is some forty rectangles, many of them blended; its picture is one
// copy. Pictures are kept per look (kind, variant, open or shut) and tile
// size until the drawing module shuts down, the least used going first when
// there are too many.
class StillPieces {
public:
    // Copies the piece's picture to (x, y), painting it first when it is
    // new; false when no picture can serve (no renderer, a turned or scaled
    // canvas, an odd tile size), and nothing was drawn.
    bool draw(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
              Painter painter);
    void release() { entries_.clear(); }

private:
    struct Entry {
        ObjectType type;
        int dir;
        bool open;
        float s;
        int left, top;  // pixels of the picture's corner from the anchor's
        std::unique_ptr<gfx::Bitmap> picture;
        std::uint64_t lastUsed;
    };
    static constexpr std::size_t kMaxPictures = 128;

    std::vector<Entry> entries_;
    std::uint64_t uses_ = 0;
};

bool StillPieces::draw(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                       Painter painter) {
    gfx::Canvas::Mat const& m = canvas.matrix();
    // Copies of a picture at another scale would blur its edges, so only a
    // plain canvas uses them.
    if (!gfx::renderer() || m.a != 1.0f || m.d != 1.0f || m.b != 0.0f || m.c != 0.0f) return false;
    if (!(s > 0.0f && s <= 256.0f)) return false;
    ++uses_;
    bool const open = o.gateOpen();
    Entry* found = nullptr;
    for (Entry& e : entries_)
        if (e.type == o.type && e.dir == o.fenceDir && e.open == open && e.s == s) found = &e;
    if (!found) {
        float const u = s / 12.0f;
        Box const box = paintedBox(o);
        int const left = static_cast<int>(std::floor(box.left * u));
        int const top = static_cast<int>(std::floor(box.top * u));
        int const w = static_cast<int>(std::ceil(box.right * u)) - left + 1;
        int const h = static_cast<int>(std::ceil(box.bottom * u)) - top + 1;
        std::unique_ptr<gfx::Bitmap> picture(gfx::Bitmap::create(w, h));
        if (!picture) return false;
        {
            // Whole-pixel offsets, so each edge rounds as it would on the
            // frame at a whole-pixel position.
            gfx::Canvas pc = picture->beginDraw();
            painter(o, pc, paint, static_cast<float>(-left), static_cast<float>(-top), s);
        }
        if (entries_.size() >= kMaxPictures) {
            auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                           [](Entry const& a, Entry const& b) { return a.lastUsed < b.lastUsed; });
            entries_.erase(oldest);
        }
        entries_.push_back({o.type, o.fenceDir, open, s, left, top, std::move(picture), 0});
        found = &entries_.back();
    }
    found->lastUsed = uses_;
    canvas.drawBitmap(*found->picture, x + static_cast<float>(found->left), y + static_cast<float>(found->top),
                      nullptr);
    paint.style = gfx::Paint::Fill;
    return true;
}

StillPieces& stillPieces() {
    static StillPieces pieces;
    static bool hooked = false;
    if (!hooked) {
        gfx::onShutdown([] { stillPieces().release(); });
        hooked = true;
    }
    return pieces;
}

void drawStill(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
               Painter painter) {
    if (!stillPieces().draw(o, canvas, paint, x, y, s, painter)) painter(o, canvas, paint, x, y, s);
}

}  // namespace

void drawFence(WorldObject const& fence, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    drawStill(fence, canvas, paint, x, y, s, paintFence);
}

void drawFenceCorner(WorldObject const& corner, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    drawStill(corner, canvas, paint, x, y, s, paintFenceCorner);
}

void drawGate(WorldObject const& gate, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    drawStill(gate, canvas, paint, x, y, s, paintGate);
}

void drawWall(WorldObject const& wall, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s, bool brick,
              bool corner) {
    Painter const painter = corner ? (brick ? paintBrickCorner : paintIronCorner)
                                   : (brick ? paintBrickWall : paintIronWall);
    drawStill(wall, canvas, paint, x, y, s, painter);
}

void drawWallGate(WorldObject const& gate, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    drawStill(gate, canvas, paint, x, y, s, paintWallGate);
}

// ---- tesla coil and bolt --------------------------------------------------

void drawTeslaCoil(WorldObject const& coil, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    CoilTier const tier = coilTier(coil.type);
    float const L = static_cast<float>(tier.level);
    float const u = s / 12.0f;
    float const cx = x + 6.0f * u;
    float const yb = y + s;
    float const top = yb - tier.height * s;
    // A negative or unreadable charge shows as empty.
    float const c = coil.teslaCharge > 0.0f ? std::min(1.0f, coil.teslaCharge) : 0.0f;
    paint.style = gfx::Paint::Fill;

    fill(canvas, paint, 0x46000000u, x + 1.2f * u, yb, x + 10.8f * u, yb + 0.2f * s);
    float const hb = (0.4f * L + 3.2f) * u;
    fill(canvas, paint, 0xff262220u, cx - hb, yb - 2.0f * u, cx + hb, yb);
    float const hp = 0.82f * hb;
    fill(canvas, paint, 0xff3a3430u, cx - hp, yb - 3.0f * u, cx + hp, yb - 1.9f * u);
    fill(canvas, paint, 0xff4c443eu, cx - hp, yb - 3.0f * u, cx + hp, yb - 2.6f * u);
    float const a = 0.72f * hb;
    fill(canvas, paint, 0xffc4963eu, cx - a, yb - 3.9f * u, cx - a + 1.1f * u, yb - 2.8f * u);
    fill(canvas, paint, 0xffc4963eu, cx + a - 1.1f * u, yb - 3.9f * u, cx + a, yb - 2.8f * u);
    fill(canvas, paint, 0xfff0cd78u, cx - a, yb - 3.9f * u, cx - a + 0.5f * u, yb - 3.4f * u);
    fill(canvas, paint, 0xfff0cd78u, cx + a - 0.5f * u, yb - 3.9f * u, cx + a, yb - 3.4f * u);

    float const ytop = top + 2.6f * u;
    fill(canvas, paint, 0xff423a32u, cx - 0.9f * u, ytop, cx + 0.9f * u, yb - 3.0f * u);

    // Winding i (0 at the top) lights once the charge reaches 1 - i/n, so
    // the coil fills from the bottom up.
    int const n = tier.windings;
    float const pitch = (yb - 3.0f * u - ytop) / static_cast<float>(n);
    float const hw = (0.35f * L + 2.4f) * u;
    for (int i = 0; i < n; ++i) {
        bool const lit = c >= 1.0f - static_cast<float>(i) / static_cast<float>(n);
        float const t = ytop + static_cast<float>(i) * pitch;
        fill(canvas, paint, lit ? 0xffe0964eu : 0xff946030u, cx - hw, t, cx + hw, t + 0.62f * pitch);
        fill(canvas, paint, lit ? 0xffffd696u : 0xffbe8446u, cx - hw, t, cx + hw, t + 0.24f * pitch);
    }

    float const yz = top + u;
    float const ht = (0.5f * L + 3.6f) * u;
    fill(canvas, paint, 0xff9698a0u, cx - ht, yz, cx + ht, yz + 1.6f * u);
    fill(canvas, paint, 0xffced2dcu, cx - ht, yz, cx + ht, yz + 0.672f * u);
    fill(canvas, paint, 0xff60626cu, cx - ht, yz + 1.248f * u, cx + ht, yz + 1.6f * u);
    fill(canvas, paint, 0x78282a32u, cx - ht, yz, cx - ht + 0.7f * u, yz + 1.6f * u);
    fill(canvas, paint, 0x78282a32u, cx + ht - 0.7f * u, yz, cx + ht, yz + 1.6f * u);
    fill(canvas, paint, 0xffb4b8c4u, cx - 0.5f * u, yz - 1.2f * u, cx + 0.5f * u, yz);

    int const sparks = static_cast<int>(6.0f * c);
    if (sparks < 1) return;
    paint.color = withAlpha(static_cast<int>(140.0f + 100.0f * c), 0xafe1ffu);
    float const h = 0.32f * u;
    for (int j = 0; j < sparks; ++j) {
        float const th = 1.05f * static_cast<float>(j) + 3.4f * coil.animClock;
        float const sx = cx + 1.15f * ht * std::cos(th);
        float const sy = yz + 0.64f * u + 2.56f * u * std::sin(th);
        canvas.drawRect(sx - h, sy - h, sx + h, sy + h, paint);
    }
}

void drawTeslaBolt(WorldObject const& coil, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    float const b = coil.teslaFlash;
    if (!(b > 0.0f)) return;
    float const u = s / 12.0f;
    int const alpha = b > 1.0f ? 255 : std::clamp(static_cast<int>(60.0f + 195.0f * b), 0, 255);
    std::uint32_t const bolt = withAlpha(alpha, 0xf5faffu);
    std::uint32_t const glow = withAlpha(alpha, 0xbee1ffu);
    std::uint32_t const flash = withAlpha(alpha, 0xffffffu);

    float const sx = x + 6.0f * u;
    float const sy = y + s - coilTier(coil.type).height * s;
    // The offsets come from the strike; one that is not a number draws the
    // bolt onto the coil's own top instead of off into nowhere.
    float const dx = std::isfinite(coil.boltDx) ? coil.boltDx : 0.0f;
    float const dy = std::isfinite(coil.boltDy) ? coil.boltDy : 0.0f;
    float const ex = sx + dx;
    float const ey = sy + dy;
    float const d = std::hypot(dx, dy);
    float const nx = d > 0.01f ? -dy / d : 0.0f;
    float const ny = d > 0.01f ? dx / d : 0.0f;

    constexpr int kPoints = 7;
    float px[kPoints + 1];
    float py[kPoints + 1];
    px[0] = sx;
    py[0] = sy;
    for (int i = 1; i < kPoints; ++i) {
        float const f = static_cast<float>(i) / static_cast<float>(kPoints);
        float const o = (1.0f - f) * 0.16f * s * (i % 2 == 1 ? -1.0f : 1.0f);
        px[i] = sx + f * dx + o * nx;
        py[i] = sy + f * dy + o * ny;
    }
    // The last point has no side offset: the chain ends exactly on the target.
    px[kPoints] = ex;
    py[kPoints] = ey;

    paint.style = gfx::Paint::Fill;
    float const step = 0.55f * u;
    float const hg = 0.45f * u;
    float const hc = 0.2f * u;
    for (int i = 1; i <= kPoints; ++i) {
        float const ddx = px[i] - px[i - 1];
        float const ddy = py[i] - py[i - 1];
        // A bolt across the whole map still ends; no screen needs more dots.
        float const dots = step > 0.0f ? std::min(std::max(std::fabs(ddx), std::fabs(ddy)) / step, 4096.0f) : 0.0f;
        int const m = static_cast<int>(dots);
        for (int j = 0; j <= m + 1; ++j) {
            float const t = static_cast<float>(j) / static_cast<float>(m + 1);
            float const qx = px[i - 1] + ddx * t;
            float const qy = py[i - 1] + ddy * t;
            fill(canvas, paint, glow, qx - hg, qy - hg, qx + hg, qy + hg);
            fill(canvas, paint, bolt, qx - hc, qy - hc, qx + hc, qy + hc);
        }
    }
    float const hf = 1.2f * u;
    fill(canvas, paint, flash, ex - hf, ey - hf, ex + hf, ey + hf);
}

}  // namespace game
