/*
 * Draws one piece of furniture from flat rectangles, stretched to whatever box the caller gives.
 * drawFurniture sets the fill style once, bundles canvas, paint and box into a Parts, and picks by
 * item type: most kinds are plain tables of parts run through one loop, while the bookshelf, rug
 * and stove compute theirs. Later parts cover earlier ones, so the order within a table or routine
 * is part of the picture. The clock matters to the stove alone.
 */
#include "game/view/furniture_draw.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "gfx/canvas.h"
#include "gfx/paint.h"

namespace game {

namespace {

// Fills the part from (l, t) to (r, b), given as fractions of the piece.
struct Parts {
    // Held by reference, so a Parts must not outlive the canvas and paint it was made from.
    gfx::Canvas& canvas;
    gfx::Paint& paint;
    float x, y, w, h;

    // In a box 40 wide, l = 0.25 starts 10 from its left edge. Fractions below 0 or above 1 are
    // allowed and reach outside the piece, as the glows of lamp and stove do.
    void fill(std::uint32_t colour, float l, float t, float r, float b) const {
        paint.color = colour;
        canvas.drawRect(x + l * w, y + t * h, x + r * w, y + b * h, paint);
    }
};

constexpr std::uint32_t kBookColours[] = {0xffb43228u, 0xff3264aau, 0xff3c8c37u,
                                          0xffb49628u, 0xff8c3c96u, 0xffc87828u};

// A kind drawn from flat parts alone, in drawing order.
struct Part {
    std::uint32_t colour;
    float l, t, r, b;
};

constexpr Part kTable[] = {
    {0xff785023u, 0.05f, 0.35f, 0.13f, 0.95f}, {0xff785023u, 0.87f, 0.35f, 0.95f, 0.95f},  // legs
    {0xffaf8246u, 0.02f, 0.28f, 0.98f, 0.40f},                                          // top board
    {0xff916937u, 0.02f, 0.38f, 0.98f, 0.40f},                                          // its edge
    {0xff9b733cu, 0.25f, 0.31f, 0.33f, 0.34f}, {0xff9b733cu, 0.62f, 0.32f, 0.70f, 0.35f},  // marks
};
constexpr Part kChair[] = {
    {0xff6e4b1eu, 0.18f, 0.55f, 0.28f, 0.95f}, {0xff6e4b1eu, 0.72f, 0.55f, 0.82f, 0.95f},  // legs
    {0xffa07337u, 0.12f, 0.35f, 0.88f, 0.55f},                                          // seat
    {0xff8c5f2au, 0.18f, 0.05f, 0.82f, 0.38f},                                          // back
    {0xff785023u, 0.32f, 0.10f, 0.40f, 0.33f}, {0xff785023u, 0.60f, 0.10f, 0.68f, 0.33f},  // slats
};
constexpr Part kBed[] = {
    {0xff785028u, 0.04f, 0.15f, 0.96f, 0.95f},  // frame
    {0xffd2c8b4u, 0.10f, 0.20f, 0.90f, 0.75f},  // mattress
    {0xffe6e1d7u, 0.20f, 0.23f, 0.80f, 0.36f},  // pillow
    {0xff463782u, 0.10f, 0.42f, 0.90f, 0.80f},  // blanket
    {0xff554496u, 0.10f, 0.42f, 0.90f, 0.48f},  // its fold
    {0xff64411eu, 0.02f, 0.05f, 0.98f, 0.18f},  // headboard
    {0xff5f3c1cu, 0.02f, 0.86f, 0.98f, 0.97f},  // foot
};
// The see-through glow comes first, so the pole and shade stand in front of it in their full
// colours. It reaches a tenth of the piece past the top and sides.
constexpr Part kLamp[] = {
    {0x28fff096u, -0.1f, -0.1f, 1.1f, 0.5f},    // glow
    {0xff8c6e3cu, 0.25f, 0.75f, 0.75f, 0.92f},  // foot
    {0xffaa8c46u, 0.42f, 0.28f, 0.58f, 0.75f},  // pole
    {0xffe6d278u, 0.15f, 0.05f, 0.85f, 0.30f},  // shade
};
constexpr Part kWardrobe[] = {
    {0xff78552du, 0.03f, 0.0f, 0.97f, 1.0f},                                            // body
    {0xff644623u, 0.03f, 0.65f, 0.97f, 1.0f},                                           // lower part
    {0xff553a19u, 0.48f, 0.06f, 0.52f, 1.0f},                                           // middle gap
    {0xffc8af3cu, 0.40f, 0.35f, 0.45f, 0.50f}, {0xffc8af3cu, 0.55f, 0.35f, 0.60f, 0.50f},  // handles
    {0xff5a3e1cu, 0.03f, 0.0f, 0.97f, 0.06f},                                           // top
};

// Taking the array by reference lets N follow each table, so rows can be added without a count to
// keep.
template <std::size_t N>
void parts(Parts const& p, Part const (&list)[N]) {
    for (Part const& part : list) p.fill(part.colour, part.l, part.t, part.r, part.b);
}

void bookshelf(Parts const& p) {
    p.fill(0xff64441eu, 0.0f, 0.0f, 1.0f, 1.0f);
    for (int k = 0; k < 4; ++k) {
        float const at = static_cast<float>(k) / 3.0f;
        // Boards sit centred on each third, but the outer two are pushed inside the piece: the
        // tops come to 0, 0.313, 0.647 and 0.96.
        float const top = std::min(std::max(at - 0.02f, 0.0f), 0.96f);
        p.fill(0xff825a2au, 0.0f, top, 1.0f, top + 0.04f);
    }
    // Counts on across the rows. Each row holds nine books, so the widths repeat from row to row
    // while the colours of the middle row start three further on.
    int n = 0;
    for (int row = 0; row < 3; ++row) {
        float const top = static_cast<float>(row) / 3.0f + 0.06f;
        float const bottom = top + 1.0f / 3.0f - 0.08f;
        // Widths cycle through 0.06, 0.08 and 0.10 with gaps of 0.02. The ninth book starts at
        // 0.84 and ends at 0.94; the next would start at 0.96, which ends the row.
        for (float left = 0.06f; left < 0.9f; ++n) {
            float const width = 0.06f + 0.02f * static_cast<float>(n % 3);
            p.fill(kBookColours[n % 6], left, top, left + width, bottom);
            left += width + 0.02f;
        }
    }
    // Drawn last because the lowest row of books runs down to 0.98 and the base has to cover their
    // ends.
    p.fill(0xff503716u, 0.0f, 0.94f, 1.0f, 1.0f);
}

void rug(Parts const& p) {
    // Measured from the shorter side instead of in fractions, so the band is equally thick on all
    // four sides. A rug of 100 by 50 gets a band of 4, running from 6 to 10 inside its edge.
    float const m = std::min(p.w, p.h);
    float const inset = 2.0f;
    float const band = 0.08f * m;
    float const l = p.x + inset, t = p.y + inset, r = p.x + p.w - inset, b = p.y + p.h - inset;
    p.paint.color = 0xff962d28u;
    p.canvas.drawRect(l, t, r, b, p.paint);
    // The band runs one band's width inside the edge.
    float const bl = l + band, bt = t + band, br = r - band, bb = b - band;
    p.paint.color = 0xffb48232u;
    p.canvas.drawRect(bl, bt, br, bt + band, p.paint);
    p.canvas.drawRect(bl, bb - band, br, bb, p.paint);
    p.canvas.drawRect(bl, bt, bl + band, bb, p.paint);
    p.canvas.drawRect(br - band, bt, br, bb, p.paint);
    float const cx = p.x + p.w / 2, cy = p.y + p.h / 2;
    p.paint.color = 0xffc8a03cu;
    p.canvas.drawRect(cx - 0.15f * m, cy - 0.075f * m, cx + 0.15f * m, cy + 0.075f * m, p.paint);
}

void stove(Parts const& p, float c) {
    p.fill(0xff37373au, 0.38f, 0.0f, 0.62f, 0.18f);
    p.fill(0xff4b4b50u, 0.05f, 0.15f, 0.95f, 1.0f);
    p.fill(0xff55555au, 0.02f, 0.12f, 0.98f, 0.22f);
    p.fill(0xff3c3c41u, 0.05f, 0.55f, 0.95f, 1.0f);
    p.fill(0xff1e0a05u, 0.15f, 0.58f, 0.85f, 0.85f);
    // The three flame heights swing at different speeds so that they don't move in step. The
    // tallest reaches 0.17, which from the base at 0.85 stays well below the opening's top at
    // 0.58.
    float const f1 = 0.12f + 0.04f * std::sin(8.0f * c);
    float const f2 = 0.10f + 0.05f * std::sin(1.0f + 10.0f * c);
    float const f3 = 0.14f + 0.03f * std::cos(7.0f * c + 2.0f);
    float const base = 0.85f;
    p.fill(0xffdc6414u, 0.18f, base - f1, 0.40f, base);
    p.fill(0xffdc6414u, 0.55f, base - f2, 0.82f, base);
    // The yellow cores take 0.7 and 0.6 of their orange flames' heights and lie within their
    // widths, so they never stick out; the middle flame has no orange part.
    p.fill(0xfffac832u, 0.25f, base - 0.7f * f1, 0.38f, base);
    p.fill(0xfffac832u, 0.42f, base - 0.8f * f3, 0.58f, base);
    p.fill(0xfffac832u, 0.62f, base - 0.6f * f2, 0.78f, base);
    p.fill(0xfffff0b4u, 0.35f, 0.78f, 0.50f, 0.85f);
    // Pulses between 15 and 35; the glow is drawn last and tints the stove's lower half and a
    // little of its surroundings.
    int const alpha = std::clamp(static_cast<int>(10.0f * std::sin(6.0f * c) + 25.0f), 15, 40);
    p.fill((static_cast<std::uint32_t>(alpha) << 24) | 0xff961eu, -0.05f, 0.45f, 1.05f, 1.05f);
}

}  // namespace

void drawFurniture(gfx::Canvas& canvas, gfx::Paint& paint, ItemType type, float x, float y, float w, float h,
                   float clock) {
    // Set once here: neither Parts nor the routines set a style, so they rely on it.
    paint.style = gfx::Paint::Fill;
    Parts const p{canvas, paint, x, y, w, h};
    switch (type) {
    case ItemType::FURNITURE_TABLE: parts(p, kTable); break;
    case ItemType::FURNITURE_CHAIR: parts(p, kChair); break;
    case ItemType::FURNITURE_BED: parts(p, kBed); break;
    case ItemType::FURNITURE_BOOKSHELF: bookshelf(p); break;
    case ItemType::FURNITURE_RUG: rug(p); break;
    case ItemType::FURNITURE_LAMP: parts(p, kLamp); break;
    case ItemType::FURNITURE_WARDROBE: parts(p, kWardrobe); break;
    case ItemType::FURNITURE_STOVE: stove(p, clock); break;
    default:
        // An item without a figure gets a plain box, 2 pixels inside its edges at any size.
        paint.color = 0xff786446u;
        canvas.drawRect(x + 2.0f, y + 2.0f, x + w - 2.0f, y + h - 2.0f, paint);
        break;
    }
}

}  // namespace game
