// The HUD's minimap: its geometry, the cached picture of ground and objects
// and when it is redrawn, and what is drawn over it every frame (camera
// frame, night mobs, the player, the ring and the zoom buttons).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "game/gui/text_box.h"
#include "game/hud.h"
#include "game/player.h"
#include "game/view/game_view.h"
#include "game/view/hud_draw.h"
#include "game/view/kind_looks.h"
#include "game/view/hud_minimap_paint.h"
#include "game/world/night_mob.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/paint.h"

namespace game {

namespace minimap {

namespace {

// 0..255 times 0..255, scaled back as the software renderer does it.
std::uint32_t mul(std::uint32_t a, std::uint32_t b) { return a * b / 255u; }

// Fills of one cell, whole or, for a cell across the rim, in strips one
// pixel high cut to the circle's chord at each strip's middle.
struct DiscCut {
    // Takes coordinates in picture pixels. The picture is a square of side 2 * radius, so radius
    // serves as the disc's centre on both axes too.
    RectSink& sink;
    float radius;
    // True when the cell's farthest corner lies within the circle; the rectangle then goes to the
    // sink uncut, without the strip loop.
    bool whole;

    void fill(float l, float t, float r, float b, std::uint32_t argb) const {
        if (whole) {
            sink.fill(l, t, r, b, argb);
            return;
        }
        // Strips follow the pixel rows, with partial ones at the ends: t = 2.5 and b = 4.2 give
        // 2.5 to 3, 3 to 4 and 4 to 4.2.
        int const first = static_cast<int>(std::floor(t));
        int const end = static_cast<int>(std::ceil(b));
        for (int row = first; row < end; ++row) {
            float const st = std::max(t, static_cast<float>(row));
            float const sb = std::min(b, static_cast<float>(row + 1));
            if (!(sb > st)) continue;
            float const mid = (st + sb) / 2.0f - radius;
            // Half the chord by Pythagoras: with radius 10 and a strip middle 6 above the centre,
            // chord2 is 64 and c is 8, so the strip is cut to 2..18. A strip outside the circle
            // has no positive chord2 and is skipped before the square root.
            float const chord2 = radius * radius - mid * mid;
            if (!(chord2 > 0.0f)) continue;
            float const c = std::sqrt(chord2);
            float const sl = std::max(l, radius - c);
            float const sr = std::min(r, radius + c);
            if (sr > sl) sink.fill(sl, st, sr, sb, argb);
        }
    }
};

// Water ripples, furrows and the path's edge, on cells at least 4 px wide.
void paintDetail(DiscCut const& cut, TileType type, float x0, float y0, float x1, float y1, float cw) {
    float const h = y1 - y0;
    switch (type) {
    case TileType::Water:
        cut.fill(x0, y0 + 0.3f * h, x1, y0 + 0.4f * h, 0x3c64b4ffu);
        cut.fill(x0, y0 + 0.7f * h, x1, y0 + 0.8f * h, 0x3c64b4ffu);
        break;
    case TileType::Tilled:
        // Furrows stop one pixel short of the right edge. A cell 8 wide at x0 = 0 gets them at 1.6
        // and 4.4; the next, at 7.2, is past 7. The step has to stay positive for the loop to end,
        // which the caller's 4 pixel minimum ensures.
        for (float fx = x0 + 0.2f * cw; fx < x1 - 1.0f; fx += 0.35f * cw)
            cut.fill(fx, y0, fx + 0.12f * cw, y1, 0x503c230fu);
        break;
    case TileType::Path:
        cut.fill(x0 + 0.1f * cw, y0 + 0.1f * h, x1 - 0.1f * cw, y0 + 0.2f * h, 0x32c8be96u);
        break;
    default:
        break;
    }
}

}  // namespace

void CanvasSink::fill(float l, float t, float r, float b, std::uint32_t argb) {
    // Set on each fill, as the paint may arrive with the stroke style and would then give
    // outlines.
    paint_.style = gfx::Paint::Fill;
    paint_.color = argb;
    canvas_.drawRect(l, t, r, b, paint_);
}

// The pixel count is taken from size_, so size_ has to be declared before px_. Pixels start at 0,
// fully transparent, and what no fill reaches, such as the corners outside the disc, stays so.
PixelSink::PixelSink(int size)
    : size_(std::max(size, 0)), px_(static_cast<std::size_t>(size_) * static_cast<std::size_t>(size_), 0u) {}

// Source-over blending into pixels whose colour channels are already multiplied by their alpha.
// Later fills cover earlier ones, so callers paint from back to front.
void PixelSink::fill(float l, float t, float r, float b, std::uint32_t argb) {
    std::uint32_t const a = argb >> 24;
    if (a == 0) return;
    // A pixel is filled when its centre lies inside, as on the canvas.
    float const side = static_cast<float>(size_);
    // Edges may come in either order. Rounding them picks the pixels by centre: 1.4 to 3.6 becomes
    // 1 to 4, that is pixels 1, 2 and 3. Clamping happens before the conversion to int, so a
    // rectangle far outside the picture cannot overflow it or index past the row.
    float const left = std::clamp(std::round(std::min(l, r)), 0.0f, side);
    float const right = std::clamp(std::round(std::max(l, r)), 0.0f, side);
    float const top = std::clamp(std::round(std::min(t, b)), 0.0f, side);
    float const bottom = std::clamp(std::round(std::max(t, b)), 0.0f, side);
    // Written as negations so that a NaN edge ends here as well as an empty rectangle.
    if (!(right > left) || !(bottom > top)) return;
    int const x0 = static_cast<int>(left), x1 = static_cast<int>(right);
    int const y0 = static_cast<int>(top), y1 = static_cast<int>(bottom);
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* row = px_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(size_);
        // An opaque colour is the same with or without the multiplication by alpha, so it can be
        // stored as it is.
        if (a == 255u) {
            std::fill(row + x0, row + x1, argb);
            continue;
        }
        // Black at alpha 100 over an opaque red channel of 150: inv is 155, the old red shrinks to
        // 155 * 150 / 255 = 91, and alpha returns to 155 + 100 = 255. The old part is at most inv
        // and the new part at most a, so no channel passes 255 and carries into its neighbour when
        // packed.
        std::uint32_t const inv = 255u - a;
        std::uint32_t const r8 = mul((argb >> 16) & 255u, a), g8 = mul((argb >> 8) & 255u, a), b8 = mul(argb & 255u, a);
        for (int x = x0; x < x1; ++x) {
            std::uint32_t const d = row[x];
            std::uint32_t const da = mul(inv, d >> 24) + a;
            std::uint32_t const dr = mul(inv, (d >> 16) & 255u) + r8;
            std::uint32_t const dg = mul(inv, (d >> 8) & 255u) + g8;
            std::uint32_t const db = mul(inv, d & 255u) + b8;
            row[x] = da << 24 | dr << 16 | dg << 8 | db;
        }
    }
}

// Opaque colour of a tile; types without a case of their own get the shaded green below.
std::uint32_t groundColour(TileType type, int column, int row) {
    switch (type) {
    case TileType::Dirt: return 0xff6c4b2au;
    case TileType::Water: return 0xff2664b9u;
    case TileType::Tilled: return 0xff73522eu;
    case TileType::Planted: return 0xff488230u;
    case TileType::Ripe: return 0xff73c337u;
    case TileType::Path: return 0xff948769u;
    default: break;
    }
    // The shade depends on the map tile, not on the place in the picture, so the pattern moves
    // with the ground when the view pans. Column 3, row 2 gives 47 & 15 = 15, hence red 47, green
    // 89, blue 33. The unsigned conversion keeps t in 0..15 for negative coordinates too.
    auto const t = static_cast<std::uint32_t>(7 * column + 13 * row) & 15u;
    return 0xff000000u | (32u + t) << 16 | (82u + (t >> 1)) << 8 | (28u + t / 3u);
}

// Lays the ground cell by cell, then the objects over it, in picture pixels with the disc's centre
// at (radius, radius). It reads the world and writes through the sink alone.
void paintPicture(RectSink& sink, World const& world, Window const& window) {
    float const side = static_cast<float>(window.size);
    float const radius = side / 2.0f;
    float const r2 = radius * radius;
    // At least one cell each way, so that the cell sizes below do not divide by zero.
    int const viewW = std::max(window.viewW, 1);
    int const viewH = std::max(window.viewH, 1);
    float const cw = side / static_cast<float>(viewW);
    float const ch = side / static_cast<float>(viewH);
    // Cells narrower than a pixel are widened to one: 200 columns on 100 pixels are 0.5 apart but
    // each 1 wide, so they overlap and the later one shows.
    float const cellW = std::max(1.0f, cw);
    float const cellH = std::max(1.0f, ch);

    for (int j = 0; j < viewH; ++j) {
        float const y0 = static_cast<float>(j) * ch;
        float const y1 = y0 + cellH;
        // Distance from the centre to the nearest point of the row, 0 when the row crosses the
        // centre. If even that is beyond the radius, the whole row is outside.
        float const ny = std::clamp(radius, y0, y1) - radius;
        if (ny * ny > r2) continue;
        // Distance to the row's farther edge; with fx it gives the cell's farthest corner.
        float const fy = std::max(std::abs(y0 - radius), std::abs(y1 - radius));
        int const row = window.originY + j;
        for (int i = 0; i < viewW; ++i) {
            float const x0 = static_cast<float>(i) * cw;
            float const x1 = x0 + cellW;
            float const nx = std::clamp(radius, x0, x1) - radius;
            if (nx * nx + ny * ny > r2) continue;
            float const fx = std::max(std::abs(x0 - radius), std::abs(x1 - radius));
            // With radius 50, the cell 60..70 by 50..60 has fx = 20 and fy = 10, and 500 is within
            // 2500, so it is filled whole. The cell 80..90 by 80..90 is near enough to be visited
            // (1800) but its far corner is not inside (3200), so it is cut into strips.
            DiscCut const cut{sink, radius, fx * fx + fy * fy <= r2};
            int const column = window.originX + i;
            TileType const type = world.ground.tileAt(column, row);
            cut.fill(x0, y0, x1, y1, groundColour(type, column, row));
            // The details are translucent and blend with the ground colour, so they have to follow
            // the ground fill of the same cell.
            if (cw >= 4.0f) paintDetail(cut, type, x0, y0, x1, y1, cw);
        }
    }

    // Objects are not cut to the disc; only those whose cell centre lies
    // well inside it are drawn.
    float const m = std::max(cw, ch);
    // Half the diagonal of a square cell is about 0.71 of its side, so a margin of 0.75 keeps an
    // object that stays in its cell inside the disc. With 8 pixel cells and radius 50 the reach is
    // 44.
    float const reach = radius - 0.75f * m;
    // A negative reach would turn positive when squared below and let objects through, so large
    // cells on a small disc end here.
    if (reach <= 0.0f) return;
    for (auto const& object : world.objects.all()) {
        int const dx = object->x() - window.originX;
        int const dy = object->y() - window.originY;
        if (dx < 0 || dx >= viewW || dy < 0 || dy >= viewH) continue;
        float const x = static_cast<float>(dx) * cw;
        float const y = static_cast<float>(dy) * ch;
        float const ox = x + 0.5f * cw - radius;
        float const oy = y + 0.5f * ch - radius;
        if (ox * ox + oy * oy > reach * reach) continue;
        // Below 3 pixels the glyph's fractions mostly round to nothing, so the object becomes a
        // plain square at least 2 pixels wide in its kind's colour.
        if (cw < 3.0f)
            sink.fill(x, y, x + std::max(2.0f, cw), y + std::max(2.0f, ch), kindLooks(object->type).minimap);
        else
            paintGlyph(sink, object->type, x, y, cw, ch);
    }
}

}  // namespace minimap

namespace {

// Sets the colour but not the style, so the paint has to be in the fill style on entry.
void fillSquare(gfx::Canvas& canvas, gfx::Paint& paint, float cx, float cy, float half, std::uint32_t argb) {
    paint.color = argb;
    canvas.drawRect(cx - half, cy - half, cx + half, cy + half, paint);
}

// A night mob's mark: at its cell's corner, or on the rim in its direction
// and smaller when it lies beyond.
void drawMobMark(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float cx, float cy, float rim, float u,
                 std::uint32_t inner) {
    float const dx = x - cx;
    float const dy = y - cy;
    float const d = std::hypot(dx, dy);
    float k = 1.0f;
    // A mark 30 right and 40 below the centre has d = 50; with rim 40 it moves to 24 and 32,
    // keeping its direction. The second test keeps the division away from a distance near zero.
    if (d > rim && d > 0.001f) {
        x = cx + dx * rim / d;
        y = cy + dy * rim / d;
        k = 0.72f;
    }
    // The larger dark square goes first and shows as a border round the inner one, 0.6 * u * k
    // wide.
    fillSquare(canvas, paint, x, y, 1.4f * u * k, 0xc8141018u);
    fillSquare(canvas, paint, x, y, 0.8f * u * k, inner);
}

// The ring round a disc of `size` pixels, line width u, centred in a
// picture a little larger than the disc; made on first use.
gfx::Bitmap const* ringPicture(MinimapPicture& holder, int size, float u) {
    if (gfx::Bitmap const* ring = holder.ring(size, u)) return ring;
    // The stroke reaches u / 2 beyond the disc. With size 60 and u = 2, pad is 4 and side 68, so
    // the stroke ends at 31 from the centre, 3 pixels short of the edge.
    int const pad = static_cast<int>(std::ceil(u)) + 2;
    int const side = size + 2 * pad;
    gfx::Bitmap* ring = gfx::Bitmap::create(side, side);
    if (ring) {
        // The canvas lives in this block alone and is gone before the ring is handed to the
        // holder.
        gfx::Canvas canvas = ring->beginDraw();
        gfx::Paint paint;
        paint.style = gfx::Paint::Stroke;
        paint.strokeWidth = u;
        paint.color = 0xdcc8be96u;
        float const c = static_cast<float>(side) / 2.0f;
        canvas.drawCircle(c, c, static_cast<float>(size) / 2.0f, paint);
    }
    holder.setRing(ring, size, u);
    return ring;
}

// Leaves the paint in fill style with left alignment, but with its own colour, stroke width and
// text size. `enabled` changes the colours alone.
void drawZoomButton(gfx::Canvas& canvas, gfx::Paint& paint, char const* label, float bx, float by, float br,
                    float u, bool enabled) {
    paint.style = gfx::Paint::Fill;
    paint.color = enabled ? 0xe6193416u : 0x82162412u;
    canvas.drawCircle(bx, by, br, paint);
    paint.style = gfx::Paint::Stroke;
    paint.strokeWidth = 0.9f * u;
    paint.color = enabled ? 0xff4b963cu : 0xff32502cu;
    canvas.drawCircle(bx, by, br, paint);
    paint.style = gfx::Paint::Fill;
    paint.textSize = 1.15f * br;
    paint.color = enabled ? 0xffc8f0b4u : 0xff5f7855u;
    paint.align = gfx::Paint::Center;
    auto guard = gui::textBox(canvas, {bx - br, by - br, 2.0f * br, 2.0f * br});
    canvas.drawText(label, bx, by + 0.4f * br, paint);
    paint.align = gfx::Paint::Left;
}

}  // namespace

// Draws from back to front: picture, camera frame, mobs, player, ring, buttons. On the way it
// records in the layout the places that the hit tests use.
void drawMinimap(HUD const& hud, gfx::Canvas& canvas, gfx::Paint& paint, GameView& view, float viewWidth,
                 float u) {
    HudLayout& layout = view.hudLayout;
    if (!view.world || !view.player) {
        // A zero radius contains no point, so presses cannot hit the places left from an earlier
        // frame.
        layout.minimap.radius = 0.0f;
        layout.minimapPlus.radius = layout.minimapMinus.radius = 0.0f;
        return;
    }
    World const& world = *view.world;
    Player const& player = *view.player;

    // At 1280 wide with u = 4 the share of the width is 60.16, below the minimum of 17 * 4 = 68,
    // so half is 68 and size 136.
    float const half = std::min(std::max(0.047f * viewWidth, 17.0f * u), 33.0f * u);
    int const size = std::max(2, static_cast<int>(std::lround(2.0f * half)));
    float const side = static_cast<float>(size);
    float const radius = side / 2.0f;
    // Whole pixels, so that the kept picture lands on the pixel grid. In the same example left is
    // 1132, top 120 and the centre (1200, 188).
    float const left = std::round(viewWidth - side - 3.0f * u);
    float const top = std::round(30.0f * u);
    float const cx = left + radius;
    float const cy = top + radius;
    layout.minimap = {cx, cy, radius};

    // A zoom of 0 or less counts as 1, which also guards the divisions. A 200 tile map at zoom 5
    // shows 40 tiles, and no zoom shows fewer than 8.
    int const zoom = std::max(hud.minimapZoom, 1);
    int const viewW = std::max(world.width / zoom, 8);
    int const viewH = std::max(world.height / zoom, 8);
    int originX = 0;
    int originY = 0;
    if (zoom > 1) {
        // The pan counts in whole tiles; a pan beyond the map only pins the
        // view to its edge.
        auto const panTiles = [](float pan, int extent) {
            // NaN becomes 0 and the value is clamped before the cast, since converting a NaN or a
            // float outside int's range is undefined.
            float const limit = static_cast<float>(extent);
            return static_cast<int>(std::clamp(std::isnan(pan) ? 0.0f : pan, -limit, limit));
        };
        // Centres the view on the player, then holds it on the map. With 200 tiles, 50 shown and
        // no pan, a player at 10 gives -15, held to 0, and one at 190 gives 165, held to 150. The
        // inner max keeps the upper bound from falling below 0 on a map smaller than the view.
        originX = std::clamp(player.tileX - viewW / 2 + panTiles(hud.minimapPanX, world.width), 0,
                             std::max(0, world.width - viewW));
        originY = std::clamp(player.tileY - viewH / 2 + panTiles(hud.minimapPanY, world.height), 0,
                             std::max(0, world.height - viewH));
    }
    layout.minimapOriginX = originX;
    layout.minimapOriginY = originY;
    layout.minimapViewW = viewW;
    layout.minimapViewH = viewH;
    float const cw = side / static_cast<float>(viewW);
    float const ch = side / static_cast<float>(viewH);

    MinimapPicture& picture = view.minimapPicture;
    // True also when there is no bitmap, so a creation that failed is tried again on the next
    // draw.
    bool const sizeChanged = !picture.get() || picture.get()->width() != size;
    // The origin is compared with the one last painted: one tile of movement waits for the timed
    // redraw, the second repaints at once.
    if (layout.minimapDue(hud.clock) || sizeChanged || layout.minimapCachedZoom != hud.minimapZoom ||
        std::abs(originX - layout.minimapCachedOriginX) > 1 || std::abs(originY - layout.minimapCachedOriginY) > 1) {
        layout.minimapCachedZoom = hud.minimapZoom;
        layout.minimapCachedOriginX = originX;
        layout.minimapCachedOriginY = originY;
        layout.minimapRedrawn(hud.clock);
        if (sizeChanged) {
            picture.reset(gfx::Bitmap::create(size, size));
            layout.minimapCachedSize = picture.get() ? size : 0;
        }
        if (!picture.get()) {
            // Nothing to draw on: no map and no buttons to press this frame.
            layout.minimapPlus.radius = layout.minimapMinus.radius = 0.0f;
            return;
        }
        minimap::PixelSink sink(size);
        // Uses the current origin and view size, the same values just stored as the cached ones.
        minimap::paintPicture(sink, world, {originX, originY, viewW, viewH, size});
        picture.get()->writePixels(sink.pixels());
    }

    paint.style = gfx::Paint::Fill;
    paint.color = 0xffffffffu;
    canvas.drawBitmap(*picture.get(), left, top, &paint);

    // At zoom 1 the origin is 0, so the camera rectangle needs no shift: camera x 640 with 32
    // pixel tiles starts 20 cells in. The tile size test guards the divisions.
    if (zoom == 1 && world.tileSize > 0) {
        float const s = static_cast<float>(world.tileSize);
        paint.style = gfx::Paint::Stroke;
        paint.strokeWidth = 0.9f * u;
        paint.color = 0x78ffffffu;
        canvas.drawRect(left + view.camera.x / s * cw, top + view.camera.y / s * ch,
                        left + (view.camera.x + view.viewWidth) / s * cw,
                        top + (view.camera.y + view.viewHeight) / s * ch, paint);
        // The squares below set no style themselves and would come out as outlines without this.
        paint.style = gfx::Paint::Fill;
    }

    // A mark moved to the rim has a half side of about 1.0 * u, its corner about 1.43 * u out, so
    // an inset of 2 * u keeps it inside the disc.
    float const rim = radius - 2.0f * u;
    if (rim > 0.0f) {
        auto const cellCorner = [&](int tx, int ty, float* x, float* y) {
            *x = left + static_cast<float>(tx - originX) * cw;
            *y = top + static_cast<float>(ty - originY) * ch;
        };
        float x = 0.0f, y = 0.0f;
        // Two passes over the same list, so that zombies lie over skeletons whatever the list's
        // order. Dead and burning mobs get no mark.
        for (auto const& mob : world.nightMobs.all()) {
            if (mob->stats.kind != NightMobKind::Skeleton || mob->dead || mob->burnTimer > 0.0f) continue;
            cellCorner(mob->tileX, mob->tileY, &x, &y);
            drawMobMark(canvas, paint, x, y, cx, cy, rim, u, 0xffeeecdcu);
        }
        for (auto const& mob : world.nightMobs.all()) {
            if (mob->stats.kind != NightMobKind::Zombie || mob->dead || mob->burnTimer > 0.0f) continue;
            cellCorner(mob->tileX, mob->tileY, &x, &y);
            drawMobMark(canvas, paint, x, y, cx, cy, rim, u, 0xff7ec85au);
        }
    }

    // Painted after the mobs, so the player's square stays visible among them. Its side is the
    // larger of 1.2 * u and a cell's width: 4.8 for u = 4 and 2 pixel cells.
    fillSquare(canvas, paint, left + static_cast<float>(player.tileX - originX) * cw,
               top + static_cast<float>(player.tileY - originY) * ch, 0.5f * std::max(1.2f * u, cw), 0xffff3c32u);

    // Goes over the marks and the cut edge of the picture. Without a ring bitmap the map is shown
    // bare.
    if (gfx::Bitmap const* ring = ringPicture(picture, size, u)) {
        paint.color = 0xffffffffu;
        canvas.drawBitmap(*ring, cx - static_cast<float>(ring->width()) / 2.0f,
                          cy - static_cast<float>(ring->height()) / 2.0f, &paint);
    }

    float const br = 3.2f * u;
    // Places the buttons below the disc with a gap of 0.5 * u. With cy 188, radius 68 and u = 4,
    // br is 12.8 and by 270.8.
    float const by = cy + radius + br + 0.5f * u;
    layout.minimapPlus = {cx - 0.55f * radius, by, br};
    layout.minimapMinus = {cx + 0.55f * radius, by, br};
    // The limits dim the button's look; its circle in the layout stays, so a press on a dimmed
    // button still counts as a hit.
    drawZoomButton(canvas, paint, "+", layout.minimapPlus.x, by, br, u, hud.minimapZoom < 30);
    drawZoomButton(canvas, paint, "\u2212", layout.minimapMinus.x, by, br, u, hud.minimapZoom > 1);
}

}  // namespace game
