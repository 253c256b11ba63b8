// The ground under the world: tile colours, ice, bridges and the shore lip,
// which change only with the tile colours and the snow, drawn
// into cached pictures of 8 x 8 tiles; and the moving parts drawn over them
// every frame (waves on open water, wet marks on sprinkled soil).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/view/ground_colours.h"
#include "game/view/world_draw.h"
#include "game/world/world.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/color.h"
#include "gfx/paint.h"

namespace game {

namespace {

constexpr int kChunkTiles = 8;


bool isSoil(TileType t) { return t == TileType::Tilled || t == TileType::Planted || t == TileType::Ripe; }

// The snow on bridges and the film on ice, as the alphas they are drawn
// with; 0 draws nothing.
int bridgeSnowAlpha(float snow) {
    if (snow <= 0.15f) return 0;
    return std::clamp(static_cast<int>((snow - 0.15f) * 2.0f * 220.0f), 0, 220);
}

int iceFilmAlpha(float snow) {
    if (snow <= 0.4f) return 0;
    return std::clamp(static_cast<int>((snow - 0.4f) / 0.6f * 80.0f), 0, 80);
}

void rect(gfx::Canvas& canvas, gfx::Paint& paint, float sx, float sy, float s, float l, float t, float r, float b,
          std::uint32_t colour) {
    paint.color = colour;
    canvas.drawRect(sx + l * s, sy + t * s, sx + r * s, sy + b * s, paint);
}

// The still part of one tile: its fill, then the cracks and film of ice or
// the planks and snow of a bridge.
void drawTileBase(World const& world, gfx::Canvas& canvas, gfx::Paint& paint, int x, int y, TileType t, float sx,
                  float sy, float s, int bridgeAlpha, int iceAlpha) {
    rect(canvas, paint, sx, sy, s, 0.0f, 0.0f, 1.0f, 1.0f, cachedTileColor(world, x, y));
    if (t == TileType::Water && world.ground.lakeFrozen()) {
        paint.color = 0x378caac8u;
        paint.strokeWidth = 1.5f;
        // Non-negative for every map tile, so the remainders pick the same
        // cracks wherever the tile is drawn.
        std::int64_t const h = static_cast<std::int64_t>(y) * 3571 + static_cast<std::int64_t>(x) * 1847;
        auto f = [](std::int64_t v) { return static_cast<float>(v); };
        canvas.drawLine(sx + (f(h % 7) / 10.0f + 0.15f) * s, sy + 0.1f * s, sx + (f(h % 5) * 0.125f + 0.4f) * s,
                        sy + 0.85f * s, paint);
        if (h % 3 != 0)
            canvas.drawLine(sx + (f(h % 11) / 14.0f + 0.2f) * s, sy + 0.3f * s, sx + 0.8f * s,
                            sy + (f(h % 9) / 12.0f + 0.5f) * s, paint);
        if (iceAlpha > 0) rect(canvas, paint, sx, sy, s, 0.0f, 0.0f, 1.0f, 1.0f, gfx::withAlpha(0xe6ebf0u, iceAlpha));
    } else if (t == TileType::Bridge) {
        rect(canvas, paint, sx, sy, s, 0.0f, 0.22f, 1.0f, 0.28f, 0xff784e20u);
        rect(canvas, paint, sx, sy, s, 0.0f, 0.48f, 1.0f, 0.54f, 0xff784e20u);
        rect(canvas, paint, sx, sy, s, 0.0f, 0.74f, 1.0f, 0.80f, 0xff784e20u);
        rect(canvas, paint, sx, sy, s, 0.0f, 0.9f, 1.0f, 1.0f, 0x32000000u);
        if (bridgeAlpha > 0) {
            std::uint32_t const snow = gfx::withAlpha(0xe6eefau, bridgeAlpha);
            rect(canvas, paint, sx, sy, s, 0.0f, 0.0f, 1.0f, 0.2f, snow);
            rect(canvas, paint, sx, sy, s, 0.0f, 0.3f, 0.6f, 0.42f, snow);
            rect(canvas, paint, sx, sy, s, 0.4f, 0.55f, 1.0f, 0.68f, snow);
            rect(canvas, paint, sx, sy, s, 0.15f, 0.8f, 0.85f, 0.92f, snow);
        }
    }
}

// The dark earth edge of land whose neighbour below or to the right is water.
void drawShoreLip(World const& world, gfx::Canvas& canvas, gfx::Paint& paint, int x, int y, float sx, float sy,
                  float s) {
    if (world.ground.tileAt(x, y) == TileType::Water) return;
    if (y + 1 < world.height && world.ground.tileAt(x, y + 1) == TileType::Water) {
        rect(canvas, paint, sx, sy, s, 0.0f, 0.78f, 1.0f, 0.92f, 0xff94683au);
        rect(canvas, paint, sx, sy, s, 0.0f, 0.92f, 1.0f, 1.0f, 0xff64401cu);
    }
    if (x + 1 < world.width && world.ground.tileAt(x + 1, y) == TileType::Water) {
        rect(canvas, paint, sx, sy, s, 0.78f, 0.0f, 0.92f, 1.0f, 0xff94683au);
        rect(canvas, paint, sx, sy, s, 0.92f, 0.0f, 1.0f, 1.0f, 0xff64401cu);
    }
}

void drawWetMark(float waveClock, gfx::Canvas& canvas, gfx::Paint& paint, int x, int y, float sx, float sy,
                 float s) {
    int const a = std::clamp(
        static_cast<int>(30.0f * std::sin(2.0f * waveClock + 0.7f * static_cast<float>(x) + 0.3f * static_cast<float>(y))) + 80,
        50, 120);
    rect(canvas, paint, sx, sy, s, 0.5f - 0.12f, 0.08f, 0.5f + 0.12f, 0.08f + 0.18f, gfx::withAlpha(0x50aaf0u, a));
}

// The two wind waves of an open water tile. A wave may reach up to 0.3 tiles
// into the left neighbour and 0.2 into the right one; cutRight ends it at the
// tile's right edge (where the next tile's fill would cover it). Returns
// whether a wave reaches left of the tile.
bool drawWaves(World const& world, float waveClock, gfx::Canvas& canvas, gfx::Paint& paint, int x, int y, float sx,
               float sy, float s, bool cutRight) {
    float const g = world.weather.wind.effectiveStrength();
    float const d = world.weather.wind.direction * g * 0.35f;
    float const speed = 1.0f + 1.8f * g;
    float const fx = static_cast<float>(x);
    float const fy = static_cast<float>(y);
    float const p1 = std::fmod(0.6f * waveClock * speed + 0.37f * fx + 0.53f * fy, 1.0f);
    float const p2 = std::fmod(0.5f * waveClock * speed + 0.61f * fx + 0.29f * fy + 0.5f, 1.0f);
    float const right = cutRight ? 1.0f : 2.0f;
    float const l1 = 0.05f + d;
    float const t1 = 0.7f * p1 + 0.15f;
    rect(canvas, paint, sx, sy, s, l1, t1, std::min(right, l1 + 0.55f + 0.25f * g), t1 + 0.06f,
         gfx::withAlpha(0xb4ebffu, std::min(120, static_cast<int>(40.0f * g) + 55)));
    float const l2 = 0.3f - 0.6f * d;
    float const t2 = 0.7f * p2 + 0.15f;
    rect(canvas, paint, sx, sy, s, l2, t2, std::min(right, l2 + 0.45f + 0.2f * g), t2 + 0.05f,
         gfx::withAlpha(0xb4ebffu, std::min(90, static_cast<int>(30.0f * g) + 40)));
    return l1 < 0.0f || l2 < 0.0f;
}

float screenX(Camera const& camera, int x, float s) { return static_cast<float>(x) * s - camera.x; }
float screenY(Camera const& camera, int y, float s) { return static_cast<float>(y) * s - camera.y; }

// The moving parts of the range over the still ones. A wave reaching into a
// land neighbour on the left goes under that tile's lip, as when the ground
// is drawn tile by tile.
void drawLiveGround(World const& world, WorldSight const& sight, gfx::Canvas& canvas, gfx::Paint& paint, int x0,
                    int y0, int x1, int y1, float s) {
    bool const frozen = world.ground.lakeFrozen();
    for (int y = y0; y < y1; ++y) {
        std::vector<TileType> const& row = world.ground.tiles()[static_cast<std::size_t>(y)];
        float const sy = screenY(sight.camera, y, s);
        for (int x = x0; x < x1; ++x) {
            TileType const t = row[static_cast<std::size_t>(x)];
            float const sx = screenX(sight.camera, x, s);
            if (isSoil(t)) {
                if (world.objects.isSprinkled(x, y)) drawWetMark(sight.waveClock, canvas, paint, x, y, sx, sy, s);
            } else if (t == TileType::Water && !frozen) {
                bool const spilled = drawWaves(world, sight.waveClock, canvas, paint, x, y, sx, sy, s, x + 1 < x1);
                if (spilled && x > x0 && row[static_cast<std::size_t>(x - 1)] != TileType::Water)
                    drawShoreLip(world, canvas, paint, x - 1, y, sx - s, sy, s);
            }
        }
    }
}

// A fingerprint of everything a block's still picture shows: the kind and
// colour of its tiles, whether the neighbours right of and below it are
// water (their lips), and the ice.
std::uint64_t blockContent(World const& world, int cx, int cy) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    int const tx0 = cx * kChunkTiles;
    int const ty0 = cy * kChunkTiles;
    int const tx1 = std::min(world.width, tx0 + kChunkTiles);
    int const ty1 = std::min(world.height, ty0 + kChunkTiles);
    for (int y = ty0; y < ty1; ++y) {
        for (int x = tx0; x < tx1; ++x) {
            TileType const t = world.ground.tileAt(x, y);
            mix(static_cast<std::uint64_t>(t) << 32 | cachedTileColor(world, x, y));
        }
        mix(world.ground.tileAt(tx1, y) == TileType::Water ? 1u : 0u);
    }
    for (int x = tx0; x < tx1; ++x) mix(world.ground.tileAt(x, ty1) == TileType::Water ? 1u : 0u);
    mix(world.ground.lakeFrozen() ? 1u : 0u);
    return h;
}

// Cached pictures of the still ground, one per 8 x 8-tile block of the map.
// They live until the drawing module shuts down. A picture is made again
// when the tile size or the snow alpha of its bridges or ice differs from
// what it was drawn with, or when the world's tile colour stamp moved on and
// the block's tiles (with the neighbours its shore lips look at) are not the
// same as before: a tilled field redraws one block, not the view.
class GroundChunks {
public:
    // Blits the still ground of the range; false when a picture could not be
    // made (no renderer), and nothing was drawn.
    bool draw(World const& world, Camera const& camera, gfx::Canvas& canvas, gfx::Paint& paint, int x0, int y0, int x1,
              int y1);
    void release() { chunks_.clear(); }

private:
    struct Chunk {
        int cx = 0;
        int cy = 0;
        std::unique_ptr<gfx::Bitmap> picture;
        std::uint64_t stamp = 0;  // 0: not drawn
        std::uint64_t content = 0;  // blockContent when drawn
        int tileSize = 0;
        int bridgeAlpha = -1;  // -1: no bridge in the block
        int iceAlpha = -1;     // -1: no ice in the block
        std::uint64_t lastUsed = 0;
    };

    Chunk* find(int cx, int cy);
    Chunk* claim(int cx, int cy, std::size_t keep);
    bool upToDate(Chunk& c, World const& world) const;
    bool redraw(Chunk& c, World const& world, gfx::Paint& paint);

    std::vector<std::unique_ptr<Chunk>> chunks_;  // by pointer: a frame holds on to several
    std::uint64_t frame_ = 0;
};

GroundChunks::Chunk* GroundChunks::find(int cx, int cy) {
    for (auto& c : chunks_)
        if (c->cx == cx && c->cy == cy) return c.get();
    return nullptr;
}

// A slot for the block: a new one while fewer than `keep` exist, else the
// one unused for longest (its picture reused) unless all are in this frame.
GroundChunks::Chunk* GroundChunks::claim(int cx, int cy, std::size_t keep) {
    Chunk* oldest = nullptr;
    if (chunks_.size() >= keep) {
        for (auto& c : chunks_)
            if (c->lastUsed != frame_ && (!oldest || c->lastUsed < oldest->lastUsed)) oldest = c.get();
    }
    if (!oldest) {
        chunks_.push_back(std::make_unique<Chunk>());
        oldest = chunks_.back().get();
    }
    oldest->cx = cx;
    oldest->cy = cy;
    oldest->stamp = 0;
    return oldest;
}

bool GroundChunks::upToDate(Chunk& c, World const& world) const {
    if (!c.picture || c.stamp == 0 || c.tileSize != world.tileSize) return false;
    std::uint64_t const stamp = tileColours(world).stamp;
    if (c.stamp != stamp) {
        if (blockContent(world, c.cx, c.cy) != c.content) return false;
        c.stamp = stamp;
    }
    if (c.bridgeAlpha >= 0 && c.bridgeAlpha != bridgeSnowAlpha(world.weather.snow.cover)) return false;
    if (c.iceAlpha >= 0 && c.iceAlpha != iceFilmAlpha(world.weather.snow.cover)) return false;
    return true;
}

bool GroundChunks::redraw(Chunk& c, World const& world, gfx::Paint& paint) {
    int const px = kChunkTiles * world.tileSize;
    if (!c.picture || c.picture->width() != px) {
        c.picture.reset(gfx::Bitmap::create(px, px));
        if (!c.picture) return false;
        c.picture->setOpaque(true);
    }
    float const s = static_cast<float>(world.tileSize);
    int const bridgeAlpha = bridgeSnowAlpha(world.weather.snow.cover);
    int const iceAlpha = iceFilmAlpha(world.weather.snow.cover);
    c.bridgeAlpha = -1;
    c.iceAlpha = -1;
    int const tx0 = c.cx * kChunkTiles;
    int const ty0 = c.cy * kChunkTiles;
    int const tx1 = std::min(world.width, tx0 + kChunkTiles);
    int const ty1 = std::min(world.height, ty0 + kChunkTiles);
    gfx::Paint ground = paint;  // the frame's paint keeps its state
    ground.style = gfx::Paint::Fill;
    {
        gfx::Canvas canvas = c.picture->beginDraw();
        // Tiles beyond the map are never shown, but the picture promised to
        // be opaque everywhere.
        canvas.drawColor(0xff000000u);
        for (int y = ty0; y < ty1; ++y) {
            for (int x = tx0; x < tx1; ++x) {
                TileType const t = world.ground.tileAt(x, y);
                if (t == TileType::Bridge) c.bridgeAlpha = bridgeAlpha;
                if (t == TileType::Water && world.ground.lakeFrozen()) c.iceAlpha = iceAlpha;
                drawTileBase(world, canvas, ground, x, y, t, static_cast<float>(x - tx0) * s,
                             static_cast<float>(y - ty0) * s, s, bridgeAlpha, iceAlpha);
            }
        }
        for (int y = ty0; y < ty1; ++y)
            for (int x = tx0; x < tx1; ++x)
                drawShoreLip(world, canvas, ground, x, y, static_cast<float>(x - tx0) * s,
                             static_cast<float>(y - ty0) * s, s);
    }
    c.stamp = tileColours(world).stamp;
    c.content = blockContent(world, c.cx, c.cy);
    c.tileSize = world.tileSize;
    return true;
}

bool GroundChunks::draw(World const& world, Camera const& camera, gfx::Canvas& canvas, gfx::Paint& paint, int x0,
                        int y0, int x1, int y1) {
    if (!gfx::renderer()) return false;
    ++frame_;
    int const cx0 = x0 / kChunkTiles;
    int const cy0 = y0 / kChunkTiles;
    int const cx1 = (x1 - 1) / kChunkTiles;
    int const cy1 = (y1 - 1) / kChunkTiles;
    std::size_t const needed = static_cast<std::size_t>((cx1 - cx0 + 1) * (cy1 - cy0 + 1));
    std::size_t const keep = 2 * needed + 4;  // room to walk back and forth

    // Every picture is brought up to date before the first is drawn, so the
    // renderer changes target as seldom as possible.
    std::vector<Chunk*> shown;
    shown.reserve(needed);
    for (int cy = cy0; cy <= cy1; ++cy) {
        for (int cx = cx0; cx <= cx1; ++cx) {
            Chunk* c = find(cx, cy);
            if (!c) c = claim(cx, cy, keep);
            c->lastUsed = frame_;
            if (!upToDate(*c, world) && !redraw(*c, world, paint)) return false;
            shown.push_back(c);
        }
    }
    float const s = static_cast<float>(world.tileSize);
    for (Chunk* c : shown) {
        // Only the part inside the range, as tile-by-tile drawing would.
        int const ax0 = std::max(x0, c->cx * kChunkTiles);
        int const ay0 = std::max(y0, c->cy * kChunkTiles);
        int const ax1 = std::min(x1, (c->cx + 1) * kChunkTiles);
        int const ay1 = std::min(y1, (c->cy + 1) * kChunkTiles);
        SDL_FRect const src{static_cast<float>(ax0 - c->cx * kChunkTiles) * s,
                            static_cast<float>(ay0 - c->cy * kChunkTiles) * s, static_cast<float>(ax1 - ax0) * s,
                            static_cast<float>(ay1 - ay0) * s};
        SDL_FRect const dst{screenX(camera, ax0, s), screenY(camera, ay0, s), src.w, src.h};
        canvas.drawBitmap(*c->picture, &src, dst, nullptr);
    }
    return true;
}

GroundChunks& groundChunks() {
    static GroundChunks chunks;
    static bool hooked = false;
    if (!hooked) {
        gfx::onShutdown([] { groundChunks().release(); });
        hooked = true;
    }
    return chunks;
}

}  // namespace

void drawTiles(World const& world, WorldSight const& sight, gfx::Canvas& canvas, gfx::Paint& paint, int x0, int y0,
               int x1, int y1) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, world.width);
    y1 = std::min(y1, world.height);
    if (y0 >= y1 || x0 >= x1 || world.tileSize <= 0) return;
    paint.style = gfx::Paint::Fill;
    if (!groundChunks().draw(world, sight.camera, canvas, paint, x0, y0, x1, y1)) {
        drawTilesDirect(world, sight, canvas, paint, x0, y0, x1, y1);
        return;
    }
    drawLiveGround(world, sight, canvas, paint, x0, y0, x1, y1, static_cast<float>(world.tileSize));
}

void drawTilesDirect(World const& world, WorldSight const& sight, gfx::Canvas& canvas, gfx::Paint& paint, int x0,
                     int y0, int x1, int y1) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, world.width);
    y1 = std::min(y1, world.height);
    if (y0 >= y1 || x0 >= x1 || world.tileSize <= 0) return;
    float const s = static_cast<float>(world.tileSize);
    int const bridgeAlpha = bridgeSnowAlpha(world.weather.snow.cover);
    int const iceAlpha = iceFilmAlpha(world.weather.snow.cover);
    bool const frozen = world.ground.lakeFrozen();
    paint.style = gfx::Paint::Fill;
    // Each tile is finished before the next is filled, so a wave reaching
    // into the next tile is covered by it.
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            TileType const t = world.ground.tileAt(x, y);
            float const sx = screenX(sight.camera, x, s);
            float const sy = screenY(sight.camera, y, s);
            drawTileBase(world, canvas, paint, x, y, t, sx, sy, s, bridgeAlpha, iceAlpha);
            if (isSoil(t) && world.objects.isSprinkled(x, y))
                drawWetMark(sight.waveClock, canvas, paint, x, y, sx, sy, s);
            else if (t == TileType::Water && !frozen)
                drawWaves(world, sight.waveClock, canvas, paint, x, y, sx, sy, s, false);
        }
    }
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            drawShoreLip(world, canvas, paint, x, y, screenX(sight.camera, x, s), screenY(sight.camera, y, s), s);
}

}  // namespace game
