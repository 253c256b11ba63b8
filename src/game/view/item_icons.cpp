/*
 * Paints an item as a coin, as an ingot or as its catalogue text, tried in that order. The coin
 * and the ingots are stacks of plain rectangles in which later ones cover earlier ones, so the
 * order of the fills is part of the picture. Everything is drawn with the caller's paint, so
 * drawItemIcon saves the settings it changes and puts them back on each way out, apart from the
 * colour.
 */
#include "game/view/item_icons.h"

#include <cstdint>

#include "gfx/canvas.h"
#include "gfx/paint.h"

namespace game {

namespace {

constexpr std::uint32_t kShadow = 0x50000000u;

// leftShade colours the left edge; darkShade serves the bottom edge, the right edge and the groove
// across the front.
struct IngotColors {
    ItemType type;
    std::uint32_t body;
    std::uint32_t highlight;
    std::uint32_t leftShade;
    std::uint32_t darkShade;
};

// An ingot gets the vector picture only through a row here; a type without one falls through to
// its icon text.
constexpr IngotColors kIngots[] = {
    {ItemType::COPPER_INGOT, 0xffbe6c37u, 0xfff0a564u, 0xff55280eu, 0xff733a16u},
    {ItemType::BRASS_INGOT, 0xffbc9e37u, 0xffeed269u, 0xff58440fu, 0xff735c19u},
    {ItemType::SILVER_INGOT, 0xffc3d0dcu, 0xfff0f8ffu, 0xff505c69u, 0xff73808cu},
    {ItemType::GOLD_INGOT, 0xffd7ac1cu, 0xffffe45au, 0xff5f4405u, 0xff87620au},
    {ItemType::IRON_INGOT, 0xff9498a0u, 0xffd2d7deu, 0xff373a41u, 0xff50545cu},
};

// Leaves its colour in the paint and relies on drawItemIcon having set the fill style.
void fill(gfx::Canvas& canvas, gfx::Paint& paint, std::uint32_t colour, float l, float t, float r, float b) {
    paint.color = colour;
    canvas.drawRect(l, t, r, b, paint);
}

// With size 40, e is 16 and q is 4: a 32 wide square with a 4 wide rim, a lighter patch on the
// upper half of the inner face and a cross with bars 6.4 thick. The shadow goes first, 4 to the
// right and 8 down.
void drawCoin(gfx::Canvas& canvas, gfx::Paint& paint, float cx, float cy, float size) {
    float const e = 0.4f * size;  // half side
    float const q = 0.25f * e;
    fill(canvas, paint, kShadow, cx - e + q, cy - e + 2 * q, cx + e + q, cy + e + 2 * q);
    fill(canvas, paint, 0xff946c08u, cx - e, cy - e, cx + e, cy + e);
    fill(canvas, paint, 0xffe1b91eu, cx - e + q, cy - e + q, cx + e - q, cy + e - q);
    fill(canvas, paint, 0xffffe855u, cx - e + 2 * q, cy - e + 2 * q, cx + e - 2 * q, cy);
    fill(canvas, paint, 0xffb48e0fu, cx - 0.8f * q, cy - e + 2 * q, cx + 0.8f * q, cy + e - 2 * q);
    fill(canvas, paint, 0xffb48e0fu, cx - e + 2 * q, cy - 0.8f * q, cx + e - 2 * q, cy + 0.8f * q);
}

void drawIngot(gfx::Canvas& canvas, gfx::Paint& paint, IngotColors const& c, float cx, float cy, float size) {
    float const L = 0.88f * size;
    float const T = 0.46f * size;
    // All edge strips are this wide. With size 100 the bar is 88 by 46 and the bevel 5.52.
    float const k = 0.12f * T;  // bevel
    float const left = cx - L / 2;
    float const top = cy - T / 2;
    float const right = left + L;
    float const bottom = top + T;
    fill(canvas, paint, kShadow, left + 0.05f * L, bottom + 0.5f * k, left + 1.05f * L, bottom + 1.8f * k);
    fill(canvas, paint, c.body, left, top, right, bottom);
    fill(canvas, paint, c.highlight, left + k, top + k, right - k, top + 0.38f * T);
    fill(canvas, paint, c.leftShade, left, top, left + k, bottom);
    // The bottom strip starts right of the left one, and the right strip ends above the bottom
    // one, so no corner is painted twice by the shades.
    fill(canvas, paint, c.darkShade, left + k, bottom - k, right, bottom);
    fill(canvas, paint, c.darkShade, right - k, top, right, bottom - k);
    fill(canvas, paint, c.darkShade, left + k, top + 0.52f * T, right - k, top + 0.6f * T);
}

}  // namespace

void drawItemIcon(gfx::Canvas& canvas, gfx::Paint& paint, ItemType type, float cx, float cy, float size) {
    int const savedStyle = paint.style;
    paint.style = gfx::Paint::Fill;
    if (type == ItemType::COIN) {
        drawCoin(canvas, paint, cx, cy, size);
        paint.style = savedStyle;
        return;
    }
    for (IngotColors const& ingot : kIngots) {
        if (ingot.type == type) {
            drawIngot(canvas, paint, ingot, cx, cy, size);
            paint.style = savedStyle;
            return;
        }
    }
    // Only the text path changes size and alignment, so they are saved here and not at the top.
    float const savedSize = paint.textSize;
    int const savedAlign = paint.align;
    paint.align = gfx::Paint::Center;
    paint.textSize = 0.85f * size;
    // The y given is that of the baseline, so it lies below the centre to bring the glyph's middle
    // near cy.
    canvas.drawText(itemInfo(type).icon, cx, cy + 0.3f * size, paint);
    paint.textSize = savedSize;
    paint.align = savedAlign;
    paint.style = savedStyle;
}

}  // namespace game
