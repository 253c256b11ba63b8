// The farm plots over the ground: the dug-earth frame of every worked plot,
// then each planted plot's crop at its size, its dry, withered or ripe mark,
// whether it is watered, the days left and the growth bar.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/view/map_label.h"
#include "game/view/world_draw.h"
#include "game/world/world.h"
#include "gfx/canvas.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {

// How the crop looks: PLANTED and GROWING are normal; DRY has the normal
// sizes in its own colour.
enum Look : int { kNormal = 0, kDry = 1, kGrown = 2, kWithered = 3 };

// Offsets from the tile's middle, in tiles: -0.15 puts a stem's centre at 0.35 of the tile's
// width. Wheat's ears run over the same array as its stems, so the two stay aligned when it
// changes.
constexpr float kWheatOffsets[] = {-0.15f, 0.0f, 0.15f};
constexpr float kCarrotOffsets[] = {-0.12f, 0.0f, 0.12f};
constexpr float kGrassOffsets[] = {-0.2f, -0.08f, 0.05f, 0.18f};

// One plot's frame of reference: its screen corner, tile size, the crop's
// baseline and the middle column.
struct Plot {
    // Borrowed, not owned. The const methods below still change the paint through this reference,
    // so colour, text size and style carry over from one call to the next.
    gfx::Canvas& canvas;
    gfx::Paint& paint;
    float sx;
    float sy;
    float s;
    float v;   // sy + 0.86 s
    float cx;  // sx + 0.5 s

    // Takes screen pixels, while tileRect takes fractions of a tile. It overwrites paint.color and
    // draws in the paint's current style, which has to be Fill for a solid rectangle.
    void fill(float l, float t, float r, float b, std::uint32_t colour) const {
        paint.color = colour;
        canvas.drawRect(l, t, r, b, paint);
    }
    // In tiles from the corner.
    void tileRect(float l, float t, float r, float b, std::uint32_t colour) const {
        fill(sx + l * s, sy + t * s, sx + r * s, sy + b * s, colour);
    }
    void frame(float inset, float width, std::uint32_t colour) const {
        paint.style = gfx::Paint::Stroke;
        paint.strokeWidth = width * s;
        tileRect(inset, inset, 1.0f - inset, 1.0f - inset, colour);
        // The paint is shared by the whole pass, so without this reset the rectangles drawn after
        // a frame would come out as outlines.
        paint.style = gfx::Paint::Fill;
    }
    // White, centred in the tile by its measured width.
    void mark(std::string const& glyph, float size, float baseline) const {
        // The size has to be set before measureText below, because the width used for centring is
        // measured with this same paint.
        paint.textSize = size * s;
        paint.color = 0xffffffffu;
        maplabel::draw(canvas, paint, glyph, sx + (s - paint.measureText(glyph)) / 2.0f, sy + baseline * s);
    }
};

// Two nested rings: the outer one is 0.06 tiles wide and the inner one takes the next 0.03. The
// bars overlap at the corners, which doesn't show because both colours are opaque.
void drawEarthFrame(Plot const& p) {
    constexpr std::uint32_t kEdge = 0xff8c5a28u;
    constexpr std::uint32_t kInner = 0xff643c19u;
    p.tileRect(0.0f, 0.0f, 1.0f, 0.06f, kEdge);
    p.tileRect(0.0f, 0.94f, 1.0f, 1.0f, kEdge);
    p.tileRect(0.0f, 0.0f, 0.06f, 1.0f, kEdge);
    p.tileRect(0.94f, 0.0f, 1.0f, 1.0f, kEdge);
    p.tileRect(0.06f, 0.06f, 0.94f, 0.09f, kInner);
    p.tileRect(0.06f, 0.91f, 0.94f, 0.94f, kInner);
    p.tileRect(0.06f, 0.06f, 0.09f, 0.94f, kInner);
    p.tileRect(0.91f, 0.06f, 0.94f, 0.94f, kInner);
}

// A row of upright stems, one centred on each offset (in tiles from the
// tile's middle), all h pixels high on the baseline.
template <std::size_t N>
void stems(Plot const& p, float const (&offsets)[N], float halfWidth, float h, std::uint32_t colour) {
    for (float off : offsets) {
        // With s = 40 and an offset of -0.15 the centre lies 14 pixels from the tile's left edge;
        // a half width of 0.03 then gives a stem from 12.8 to 15.2.
        float const c = p.sx + (off + 0.5f) * p.s;
        p.fill(c - halfWidth * p.s, p.v - h, c + halfWidth * p.s, p.v, colour);
    }
}

// The crop's size in tiles: growing with J while normal or dry, fixed once
// ripe or withered.
float cropSize(Look look, float j, float perJ, float start, float grown, float withered) {
    // For wheat (perJ 0.38, start 0.12) j = 0.5 gives 0.31 tiles and j = 1 gives 0.5; turning ripe
    // then lifts it to the fixed 0.55.
    if (look == kGrown) return grown;
    if (look == kWithered) return withered;
    return perJ * j + start;
}

void drawCrop(Plot const& p, ItemType crop, Look look, float j) {
    float const s = p.s;
    float const v = p.v;
    switch (crop) {
    case ItemType::WHEAT: {
        // Indexed by Look, as are the other colour tables here, so the entries must stay in the
        // order normal, dry, grown, withered.
        constexpr std::uint32_t kColours[] = {0xff5aaf37u, 0xffb49b32u, 0xffdcbe32u, 0xff644b1eu};
        float const h = cropSize(look, j, 0.38f, 0.12f, 0.55f, 0.15f) * s;
        // Zero stands for no ears. Green ears need j above 0.6, in dry plots too: with 10 growing
        // days they are missing at 4 days left and there at 3.
        std::uint32_t ears = 0;
        if (look == kGrown)
            ears = 0xfff0d23cu;
        else if (j > 0.6f && look != kWithered)
            ears = 0xffa0c850u;
        stems(p, kWheatOffsets, 0.03f, h, kColours[look]);
        if (ears == 0) break;
        for (float off : kWheatOffsets) {
            float const c = p.sx + (off + 0.5f) * s;
            p.fill(c - 0.05f * s, v - h - 0.1f * s, c + 0.05f * s, v - h, ears);
        }
        break;
    }
    case ItemType::CARROT: {
        constexpr std::uint32_t kColours[] = {0xff3cbe46u, 0xff8c9b32u, 0xff3cbe46u, 0xff5a461eu};
        float const h = cropSize(look, j, 0.3f, 0.08f, 0.42f, 0.1f) * s;
        stems(p, kCarrotOffsets, 0.035f, h, kColours[look]);
        if (look == kGrown) {
            // The root straddles the baseline. Its tip ends 0.12 tiles below it, at 0.98 of the
            // tile's height, so it stays inside the plot.
            p.fill(p.sx + 0.42f * s, v - 0.08f * s, p.sx + 0.58f * s, v + 0.06f * s, 0xffe6781eu);
            p.fill(p.sx + 0.47f * s, v + 0.06f * s, p.sx + 0.53f * s, v + 0.12f * s, 0xffc85a14u);
        }
        break;
    }
    case ItemType::POTATO: {
        constexpr std::uint32_t kColours[] = {0xff37a537u, 0xff82912du, 0xff37a537u, 0xff50411eu};
        // This size is the bush's width; its height is 0.65 of that. A ripe bush is 0.52 tiles
        // wide and about 0.34 high, and the flower stands on that top edge.
        float const w = cropSize(look, j, 0.32f, 0.14f, 0.52f, 0.18f) * s;
        p.fill(p.cx - 0.5f * w, v - 0.65f * w, p.cx + 0.5f * w, v, kColours[look]);
        p.fill(p.cx - 0.3f * w, v - 0.7f * 0.65f * w, p.cx + 0.3f * w, v, 0x50003200u);
        if (look == kGrown) p.fill(p.sx + 0.44f * s, v - 0.65f * w - 0.1f * s, p.sx + 0.56f * s, v - 0.65f * w, 0xffb464d2u);
        break;
    }
    case ItemType::HAY: {
        constexpr std::uint32_t kColours[] = {0xff37a537u, 0xff82912du, 0xffbeb43cu, 0xff50411eu};
        float const h = cropSize(look, j, 0.35f, 0.1f, 0.5f, 0.12f) * s;
        stems(p, kGrassOffsets, 0.025f, h, kColours[look]);
        if (look == kGrown) {
            p.fill(p.sx + 0.38f * s, v - h - 0.08f * s, p.cx, v - h, 0xffb464d2u);
            p.fill(p.cx, v - h - 0.06f * s, p.sx + 0.62f * s, v - h, 0xffc878e6u);
        }
        break;
    }
    case ItemType::COFFEE_BEAN: {
        constexpr std::uint32_t kColours[] = {0xff1e8232u, 0xff6e7828u, 0xff1e8232u, 0xff463719u};
        float const h = cropSize(look, j, 0.35f, 0.1f, 0.52f, 0.14f) * s;
        // The width follows the height, so the bush keeps its shape as it grows. The berries are
        // placed across by tile but upward by h; at the ripe height the bush spans about 0.28 to
        // 0.72 of the tile, which holds them all.
        float const m = 0.85f * h;
        p.fill(p.cx - 0.5f * m, v - h, p.cx + 0.5f * m, v, kColours[look]);
        p.fill(p.cx - 0.3f * m, v - 0.8f * h, p.cx + 0.3f * m, v - 0.2f * h, 0x3c002800u);
        if (look == kGrown) {
            constexpr std::uint32_t kBerry = 0xffc8281eu;
            p.fill(p.sx + 0.36f * s, v - 0.6f * h, p.sx + 0.42f * s, v - 0.4f * h, kBerry);
            p.fill(p.sx + 0.58f * s, v - 0.7f * h, p.sx + 0.64f * s, v - 0.5f * h, kBerry);
            p.fill(p.sx + 0.46f * s, v - 0.45f * h, p.sx + 0.52f * s, v - 0.25f * h, kBerry);
        }
        break;
    }
    default: {
        // Garlic, onion, leek and any other crop: one sprout of the growing
        // size in every state.
        float const h = std::min(0.38f * j + 0.12f, 0.5f) * s;
        // Only dryness changes the colour here; ripe and withered plots of these crops are told
        // apart by what drawPlot adds around the sprout.
        p.fill(p.sx + 0.44f * s, v - h, p.sx + 0.56f * s, v, look == kDry ? 0xffa09632u : 0xff46b43cu);
        break;
    }
    }
}

void drawCornerSquare(Plot const& p, std::uint32_t colour) { p.tileRect(0.77f, 0.04f, 0.96f, 0.23f, colour); }

void drawDaysLabel(Plot const& p, FarmTile const& tile, std::uint32_t textColour) {
    std::string const& label = daysLabel(tile.daysLeft);
    float const s = p.s;
    p.paint.textSize = 0.2f * s;
    float const w = p.paint.measureText(label);
    // The box is 0.02 tiles wider than the text, which starts 0.01 inside it. It also has to come
    // before the text colour is set, since fill overwrites paint.color.
    p.fill(p.sx + 0.04f * s, p.sy + 0.04f * s, p.sx + 0.06f * s + w, p.sy + 0.04f * s + 1.1f * 0.2f * s, 0xa00a0a0au);
    p.paint.color = textColour;
    maplabel::draw(p.canvas, p.paint, label, p.sx + 0.05f * s, p.sy + 0.24f * s);
}

void drawGrowthBar(Plot const& p, float j, std::uint32_t fillColour) {
    float const s = p.s;
    p.fill(p.sx + 0.1f * s, p.sy + 0.885f * s, p.sx + 0.9f * s, p.sy + 0.97f * s, 0xa0141414u);
    // Day counts read from a save may lie outside the plot's growing time;
    // the fill stays inside its bar.
    float const k = std::clamp(j, 0.0f, 1.0f);
    // With s = 40 the bar runs from 4 to 36 pixels, and k = 0.25 fills it from 4 to 12.
    if (k > 0.0f) p.fill(p.sx + 0.1f * s, p.sy + 0.885f * s, p.sx + 0.1f * s + 0.8f * k * s, p.sy + 0.97f * s, fillColour);
}

// Layers one planted plot from the bottom up: dry tint, crop, then the marks of its state. Ripe
// and withered plots get no days label or growth bar.
void drawPlot(Plot const& p, FarmTile const& tile) {
    static std::string const kDropMark = "\U0001F4A7";
    static std::string const kWiltMark = "\U0001F940";
    // The share of the growing time that has passed: 8 growing days with 6 left give 0.25. A
    // growing time below 1 counts as no progress, which also avoids dividing by zero.
    float const j =
        tile.growDays < 1 ? 0.0f : static_cast<float>(tile.growDays - tile.daysLeft) / static_cast<float>(tile.growDays);
    Look look = kNormal;
    if (tile.state == FarmState::DRY) look = kDry;
    if (tile.state == FarmState::GROWN) look = kGrown;
    if (tile.state == FarmState::WITHERED) look = kWithered;

    if (look == kDry) p.tileRect(0.0f, 0.0f, 1.0f, 1.0f, 0x28c8a03cu);
    drawCrop(p, tile.crop, look, j);
    switch (look) {
    case kGrown: p.frame(0.05f, 0.1f, 0xffffdc1eu); break;
    case kWithered:
        // Drawn after the crop so that it darkens it, unlike the dry tint, which lies underneath.
        // The frame, mark and corner square follow and keep their full colours.
        p.tileRect(0.0f, 0.0f, 1.0f, 1.0f, 0x694e361au);
        p.frame(0.04f, 0.08f, 0xffbe3c2du);
        p.mark(kWiltMark, 0.46f, 0.62f);
        drawCornerSquare(p, 0xffc83728u);
        break;
    case kDry:
        p.mark(kDropMark, 0.34f, 0.4f);
        drawCornerSquare(p, 0xff3ca0f0u);
        drawDaysLabel(p, tile, 0xfff0be3cu);
        drawGrowthBar(p, j, 0xffc88c1eu);
        break;
    default:
        if (tile.waterDays >= 1) drawCornerSquare(p, 0xff50c8f0u);
        drawDaysLabel(p, tile, 0xffdcdcdcu);
        drawGrowthBar(p, j, 0xff3cd25au);
        break;
    }
}

}  // namespace

std::string const& daysLabel(int days) {
    constexpr int kKept = 100;
    auto written = [](int d) { return i18n::tr("farm.days_short", "{{n}}T", {{"n", std::to_string(d)}}); };
    static std::vector<std::string> labels;
    static std::string labelsLanguage;
    // The empty check forces the first fill whatever the language. A refill destroys the old
    // strings, so a reference must not be kept across a language change; between refills the
    // vector never grows, and its strings stay in place.
    if (labels.empty() || labelsLanguage != i18n::currentLanguage()) {
        labels.clear();
        for (int d = 0; d < kKept; ++d) labels.push_back(written(d));
        labelsLanguage = i18n::currentLanguage();
    }
    // The lower bound is tested before the cast, because a negative count would turn into a huge
    // index.
    if (days >= 0 && days < kKept) return labels[static_cast<std::size_t>(days)];
    static std::string other;
    other = written(days);
    return other;
}

void drawFarmOverlays(World const& world, Camera const& camera, gfx::Canvas& canvas, gfx::Paint& paint, int x0,
                      int y0, int x1, int y1) {
    if (y0 >= y1 || x0 >= x1 || world.farmTiles.empty()) return;
    // The plot helpers rely on both settings: solid rectangles, and text whose x is its left edge.
    // They remain set on the caller's paint afterwards.
    paint.style = gfx::Paint::Fill;
    paint.align = gfx::Paint::Left;
    float const s = static_cast<float>(world.tileSize);
    auto plotAt = [&](int x, int y) {
        float const sx = static_cast<float>(x) * s - camera.x;
        float const sy = static_cast<float>(y) * s - camera.y;
        // The values must follow the order of Plot's fields. For tile column 10, s = 32 and
        // camera.x = 300, sx is 20 and cx is 36.
        return Plot{canvas, paint, sx, sy, s, sy + 0.86f * s, sx + 0.5f * s};
    };
    auto const end = world.farmTiles.end();
    // All earth frames come before any crop, so whatever a plot draws past its own edge is not
    // covered by a neighbour's frame.
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            auto const it = world.farmTiles.find(tileKey(x, y));
            if (it != end && it->second.state != FarmState::NONE) drawEarthFrame(plotAt(x, y));
        }
    }
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            auto const it = world.farmTiles.find(tileKey(x, y));
            if (it == end) continue;
            FarmState const st = it->second.state;
            // This depends on the declared order of FarmState: a state placed between PLANTED and
            // WITHERED is drawn as a crop. Any other state except NONE shows its earth frame
            // alone.
            if (st >= FarmState::PLANTED && st <= FarmState::WITHERED) drawPlot(plotAt(x, y), it->second);
        }
    }
}

}  // namespace game
