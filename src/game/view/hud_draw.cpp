/*
 * Draws the play screen's overlay from the HUD, player and view state, and records in the view's
 * layout where the controls landed. drawHud sets the order: it resets the shared paint, draws the
 * player's panels, places the clock around the top-right row, then moves the banner clear of both.
 * Sizes are multiples of one interface unit, passed down as a float. The helpers share one paint
 * and hand it back filling and left-aligned, but its colour and text size stay as last set, so
 * code that measures text sets the size first. Placement of the clock is kept apart from its
 * drawing, so its area can be asked for without painting.
 */
#include "game/view/hud_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "game/build_pieces.h"
#include "game/gui/fit_text.h"
#include "game/gui/text_box.h"
#include "game/hotbar.h"
#include "game/hud.h"
#include "game/items/item_type.h"
#include "game/max_health.h"
#include "game/player.h"
#include "game/skills.h"
#include "game/view/game_view.h"
#include "game/view/item_icons.h"
#include "game/view/world_object_draw.h"
#include "game/watering_cans.h"
#include "game/world/calendar.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/canvas.h"
#include "gfx/color.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {

// The top-right row: five square buttons of 11 units, 1.5 units apart.
constexpr int kTopButtons = 5;
constexpr float kTopButtonUnits = 11.0f;
constexpr float kTopButtonGapUnits = 1.5f;

constexpr std::uint32_t kWhite = 0xffffffffu;

void fillRect(gfx::Canvas& canvas, gfx::Paint& paint, std::uint32_t argb, float l, float t, float r, float b) {
    paint.style = gfx::Paint::Fill;
    paint.color = argb;
    canvas.drawRect(l, t, r, b, paint);
}

// Returns the paint to Fill at the end because drawLabel sets size, colour and alignment but no
// style; text drawn after an outline would otherwise inherit Stroke. The stroke width and colour
// stay changed.
void strokeRect(gfx::Canvas& canvas, gfx::Paint& paint, std::uint32_t argb, float width, float l, float t, float r,
                float b) {
    paint.style = gfx::Paint::Stroke;
    paint.strokeWidth = width;
    paint.color = argb;
    canvas.drawRect(l, t, r, b, paint);
    paint.style = gfx::Paint::Fill;
}

// Every HUD text belongs to a box on the screen (a slot, a button, a bar, a
// backdrop): the text report names the text when it leaves it.
void drawLabel(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& box, std::string const& text, float x,
               float baseline, float size, std::uint32_t argb, int align = gfx::Paint::Left) {
    // The guard is a named local so that it lives until the function returns and the text is drawn
    // while the box is in force; as an unnamed temporary it would end on this line.
    auto guard = gui::textBox(canvas, box);
    paint.textSize = size;
    paint.color = argb;
    paint.align = align;
    canvas.drawText(text, x, baseline, paint);
    // Alignment is put back because direct users of the paint, such as placeClock and the icon
    // drawing, do not set it themselves. Text size and colour are left at this label's values.
    paint.align = gfx::Paint::Left;
}

// ---- hotbar ---------------------------------------------------------------

struct Stripe {
    char const* keyPrefix;
    std::uint32_t colour;
};

// Matched against the start of an item's name key, first hit wins. The trailing underscore is part
// of the prefix: a key like "item.goldfish" would not count as gold.
constexpr Stripe kMetalStripes[] = {
    {"item.gold_", 0xfff0c832u},
    {"item.silver_", 0xffa0c8f0u},
    {"item.brass_", 0xffcda528u},
    {"item.copper_", 0xffb96928u},
};
constexpr std::uint32_t kBucketStripe = 0xff648296u;

// 0 when the item has no metal stripe.
std::uint32_t stripeColour(ItemType item) {
    if (item == ItemType::EIMER) return kBucketStripe;
    // The match uses the translation key and not the translated name, so stripes do not change
    // with the language.
    char const* key = itemInfo(item).nameKey;
    for (Stripe const& s : kMetalStripes)
        if (std::strncmp(key, s.keyPrefix, std::strlen(s.keyPrefix)) == 0) return s.colour;
    return 0;
}

// The six potions stand for the buff types in order.
static_assert(static_cast<int>(ItemType::POTION_REGEN) - static_cast<int>(ItemType::POTION_SPEED) ==
              kBuffTypeCount - 1);

// The running buff a potion stands for, or null.
ActiveBuff const* potionBuff(Player const& player, ItemType item) {
    // Turns the item into a buff type by its distance from POTION_SPEED: that potion gives 0,
    // POTION_REGEN gives kBuffTypeCount - 1, and items outside this span give null. The assert
    // above checks just the distance between the two ends, so reordering potions or buff types in
    // between must be done in both enums alike.
    int const index = static_cast<int>(item) - static_cast<int>(ItemType::POTION_SPEED);
    if (index < 0 || index >= kBuffTypeCount) return nullptr;
    auto const type = static_cast<BuffType>(index);
    // The result points into the player's own buff list, so use it before that list changes. If a
    // type were listed twice, the first entry would be taken.
    for (ActiveBuff const& buff : player.buffs)
        if (buff.type == type) return &buff;
    return nullptr;
}

bool isWateringCan(ItemType item) {
    std::vector<ItemType> const& cans = allWateringCans();
    return std::find(cans.begin(), cans.end(), item) != cans.end();
}

// The row counts from 0 and is shown from 1, so row 0 reads "1/5" with the up arrow grey, and row
// 4 reads "5/5" with the down arrow grey. The 4 and the "/5" are fixed here and must follow any
// change in the number of rows.
void drawRowArrows(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& prev, gui::Rect const& next,
                   float stripTop, float m, int row, float u) {
    constexpr std::uint32_t kOn = 0xff50783cu, kOff = 0xff323228u;
    constexpr std::uint32_t kGlyphOn = 0xffc8f0a0u, kGlyphOff = 0xff646450u;
    // Half of the 8 units drawHotbar gives the arrows as width; a different arrow width needs this
    // changed too.
    float const cx = prev.x + 4.0f * u;
    bool const prevGrey = row == 0;
    bool const nextGrey = row >= 4;
    fillRect(canvas, paint, prevGrey ? kOff : kOn, prev.x, prev.y, prev.right(), prev.bottom());
    drawLabel(canvas, paint, prev, "▲", cx, prev.y + 0.7f * prev.h, 0.6f * prev.h, prevGrey ? kGlyphOff : kGlyphOn,
              gfx::Paint::Center);
    // The label's box is the gap between the arrows. With arrows of 0.28 m each, 0.44 m of the
    // strip's height is left for it.
    drawLabel(canvas, paint, {prev.x, prev.bottom(), prev.w, next.y - prev.bottom()}, std::to_string(row + 1) + "/5", cx, stripTop + 0.55f * m, 2.5f * u, 0xffc8b464u,
              gfx::Paint::Center);
    fillRect(canvas, paint, nextGrey ? kOff : kOn, next.x, next.y, next.right(), next.bottom());
    drawLabel(canvas, paint, next, "▼", cx, next.y + 0.7f * next.h, 0.6f * next.h, nextGrey ? kGlyphOff : kGlyphOn,
              gfx::Paint::Center);
}

// A gauge along the slot's lower edge, reaching `rise` above it: backdrop,
// then a fill of fraction f.
void drawGauge(gfx::Canvas& canvas, gfx::Paint& paint, float x, float bottom, float m, float u, float rise,
               float f, std::uint32_t fillColour) {
    fillRect(canvas, paint, 0xa0000000u, x + u, bottom - rise, x + m - u, bottom - 0.5f * u);
    // The track is the slot less one unit on either side: with a slot of 14 units and f = 0.5 the
    // fill is 6 of 12 units wide. Clamping keeps a fraction above 1 inside the track.
    float const width = std::clamp(f, 0.0f, 1.0f) * (m - 2.0f * u);
    if (width > 0.0f) fillRect(canvas, paint, fillColour, x + u, bottom - rise, x + u + width, bottom - 0.5f * u);
}

void drawPotionTimer(HUD const& hud, gfx::Canvas& canvas, gfx::Paint& paint, ActiveBuff const& buff, float x,
                     float top, float m, float u) {
    float const bottom = top + m;
    std::uint32_t const colour = buffInfo(buff.type).color;
    // The wave runs from 0.4 to 1.0 of 255, that is 102 to 255, and the next line lifts its low
    // end to 120 so the frame never fades out. Written as >=, that test also sends a NaN to 120
    // instead of into the cast to int.
    float const pulse = (0.3f * std::sin(5.0f * hud.clock) + 0.7f) * 255.0f;
    int const alpha = pulse >= 120.0f ? static_cast<int>(std::min(pulse, 255.0f)) : 120;
    strokeRect(canvas, paint, gfx::withAlpha(colour, alpha), 2.5f * u, x, top, x + m, bottom);

    std::string const text = buffTimeText(buff.remaining);
    // Must equal the size passed to drawLabel below, or the backdrop would be measured for a
    // different text width.
    paint.textSize = 3.2f * u;
    float const tw = paint.measureText(text);
    fillRect(canvas, paint, 0xc8000000u, x + (m - tw) / 2.0f - u, bottom - 5.5f * u, x + (m + tw) / 2.0f + u,
             bottom - u);
    drawLabel(canvas, paint, gui::square(x, top, m), text, x + m / 2.0f, bottom - 2.0f * u, 3.2f * u, kWhite, gfx::Paint::Center);
    // A full bar stands for 180 seconds: 90 seconds left fill half the slot's width, and anything
    // longer shows as full.
    float const left = std::clamp(buff.remaining / 180.0f, 0.0f, 1.0f);
    if (left > 0.0f) fillRect(canvas, paint, gfx::withAlpha(colour, 0xb4), x, bottom - u, x + left * m, bottom);
}

// The fence piece the build mode would place, drawn as it stands on the map
// at three quarters of the slot.
void drawFencePreview(gfx::Canvas& canvas, gfx::Paint& paint, int fenceVariant, float x, float top, float m) {
    FencePiece const& piece = fencePiece(fenceVariant);
    // A throwaway object that belongs to no world; it exists just to go through the same drawing
    // as placed fences. An inset of 0.125 m on both sides of 0.75 m centres it in the slot.
    WorldObject preview(piece.type, 0, 0);
    preview.fenceDir = piece.connection;
    preview.constructionDaysLeft = 0;
    drawWorldObject(preview, canvas, paint, x + 0.125f * m, top + 0.125f * m, 0.75f * m, 0.0f, 0.0f, Season::Spring,
                    0.0f, false, true);
}

// Paints from back to front: slot, number, metal stripe, icon, then one readout by kind of item,
// and last the potion frame. The column v counts from 0 and is labelled from 1.
void drawSlot(HUD const& hud, gfx::Canvas& canvas, gfx::Paint& paint, Player const& player, ItemType item, int v,
              float x, float top, float m, float u, bool selected, int fenceVariant) {
    bool const empty = item == kNoItem;
    // The test for an empty slot comes first so that itemInfo is not asked about kNoItem.
    bool const tool = !empty && itemInfo(item).isTool;
    float const bottom = top + m;

    std::uint32_t fill, outline;
    if (tool) {
        fill = selected ? 0xff3c285au : 0xff231937u;
        outline = selected ? 0xffc88cffu : 0xff8c64c8u;
    } else {
        fill = selected ? 0xff503c0au : 0xff2d1e0cu;
        outline = selected ? 0xffffdc3cu : 0xff6e4e23u;
    }
    fillRect(canvas, paint, fill, x, top, x + m, bottom);
    strokeRect(canvas, paint, outline, (selected ? 2.0f : 1.2f) * u, x, top, x + m, bottom);
    gui::Rect const slot = gui::square(x, top, m);
    drawLabel(canvas, paint, slot, std::to_string(v + 1), x + u, top + 3.5f * u, 2.8f * u, 0xffdcd2b4u);
    // Everything below looks the item up by type, so an empty slot has to leave here, with its
    // background and number already drawn.
    if (empty) return;

    if (std::uint32_t stripe = stripeColour(item)) fillRect(canvas, paint, stripe, x, top, x + 2.8f * u, bottom);
    // The chosen fence variant shows in the selected slot; fences in other slots keep their
    // ordinary icon.
    if (selected && item == ItemType::FENCE) {
        drawFencePreview(canvas, paint, fenceVariant, x, top, m);
    } else {
        // An item's icon is a glyph: it belongs to its slot.
        auto box = gui::textBox(canvas, slot);
        paint.color = kWhite;
        drawItemIcon(canvas, paint, item, x + m / 2.0f, top + m / 2.0f, 0.6f * m);
    }

    // Asked before the tool case, so a can that also counts as a tool shows its water and not its
    // wear.
    if (isWateringCan(item)) {
        int const max = player.maxWaterLevel(item);
        int const water = player.getWaterLevel(item);
        // A can without capacity counts as empty, which also avoids dividing by zero. The colour
        // steps exclude their limits: 20 of 40 is exactly 0.5 and already gets the lighter blue, 4
        // of 40 gets red.
        float const f = max > 0 ? static_cast<float>(water) / static_cast<float>(max) : 0.0f;
        std::uint32_t const colour = f > 0.5f ? 0xff288cffu : f > 0.2f ? 0xff64b4ffu : 0xffb45050u;
        drawGauge(canvas, paint, x, bottom, m, u, 2.7f * u, f, colour);
        drawLabel(canvas, paint, slot, std::to_string(water) + "/" + std::to_string(max), x + m - 0.5f * u,
                  top + 4.0f * u, 2.8f * u, water <= 0 ? 0xffff6464u : 0xffa0dcffu, gfx::Paint::Right);
    } else if (tool) {
        // Green above one half, yellow above one quarter, red from there down; exactly 0.5 is
        // already yellow.
        float const d = player.durabilityFraction(item);
        std::uint32_t const colour = d > 0.5f ? 0xff50c850u : d > 0.25f ? 0xffdcb41eu : 0xffd23232u;
        drawGauge(canvas, paint, x, bottom, m, u, 2.3f * u, d, colour);
    } else {
        // The count is looked up by item type and not by slot, so two slots holding the same item
        // show the same number. One or none gives an empty text and no label.
        std::string const count = hotbarCountText(player.itemCount(item));
        if (!count.empty())
            drawLabel(canvas, paint, slot, count, x + m - u, bottom - 1.5f * u, 3.0f * u, 0xfffff064u, gfx::Paint::Right);
    }

    // Comes last so that the pulsing frame and the time lie over the icon and the count.
    if (ActiveBuff const* buff = potionBuff(player, item)) drawPotionTimer(hud, canvas, paint, *buff, x, top, m, u);
}

// ---- top-right and bottom-right buttons ----------------------------------

constexpr std::uint32_t kButtonFill = 0xaa1c1c20u;
constexpr std::uint32_t kButtonOutline = 0xa0c8be96u;

void drawTopButton(gfx::Canvas& canvas, gfx::Paint& paint, char const* glyph, float x, float y, float s, float u,
                   std::uint32_t fill, std::uint32_t outline) {
    fillRect(canvas, paint, fill, x, y, x + s, y + s);
    strokeRect(canvas, paint, outline, 0.6f * u, x, y, x + s, y + s);
    gui::reportControl(canvas, gui::square(x, y, s));
    drawLabel(canvas, paint, gui::square(x, y, s), glyph, x + 0.5f * s, y + 0.72f * s, 0.55f * s, kWhite, gfx::Paint::Center);
}

void drawTopButtons(HUD const& hud, HudLayout& layout, gfx::Canvas& canvas, gfx::Paint& paint, float vw,
                    float u) {
    gui::Rect const row = topButtonRow(vw, u);
    float const s = row.h;
    float const y = row.y;
    struct Button {
        gui::Rect* box;
        char const* glyph;
    };
    // Listed from right to left, since x starts at the row's right end and steps left by 12.5
    // units. The last entry is therefore the leftmost button, which drawHud relies on when it
    // takes logBtn as the start of the row.
    Button const buttons[] = {
        {&layout.charBtn, "👤"}, {&layout.questBtn, "📋"}, {&layout.craftingBtn, "⚒"}, {&layout.inventoryBtn, "🎒"},
        {&layout.logBtn, "📜"},
    };
    // topButtonRow computes the row's width from kTopButtons; a table of another length would run
    // past that rectangle or leave part of it bare.
    static_assert(std::size(buttons) == kTopButtons);
    float x = row.right() - s;
    for (Button const& b : buttons) {
        *b.box = gui::square(x, y, s);
        drawTopButton(canvas, paint, b.glyph, x, y, s, u, kButtonFill, kButtonOutline);
        x -= kTopButtonGapUnits * u + s;
    }

    // The farm toggle hangs under the rightmost button, at 3 + 11 + 1.5 = 15.5 units from the top.
    // It is not part of the rectangle topButtonRow returns.
    float const fx = row.right() - s;
    float const fy = y + s + kTopButtonGapUnits * u;
    layout.farmBtn = gui::square(fx, fy, s);
    drawTopButton(canvas, paint, "🌾", fx, fy, s, u, hud.farmMode ? 0xd23c6e2du : kButtonFill,
                  hud.farmMode ? 0xff8ce66eu : kButtonOutline);
}

void drawBottomButtons(HUD const& hud, HudLayout& layout, gfx::Canvas& canvas, gfx::Paint& paint, float vw,
                       float vh, float u) {
    // Squares of 12 units with 2 units between them and to the view's edges, laid out from the
    // right: pause starts 14 units from the right edge, exit 28, save 42.
    float const b = 12.0f * u;
    float const top = vh - b - 2.0f * u;
    float const pauseX = vw - b - 2.0f * u;
    float const exitX = pauseX - b - 2.0f * u;
    float const saveX = exitX - b - 2.0f * u;
    layout.pauseBtn = gui::square(pauseX, top, b);
    layout.exitBtn = gui::square(exitX, top, b);
    layout.saveBtn = gui::square(saveX, top, b);

    fillRect(canvas, paint, 0xa0282828u, pauseX, top, pauseX + b, top + b);
    gui::reportControl(canvas, layout.pauseBtn);
    // The pause sign is two bars of 2 units each, placed evenly around the middle with a gap of 2
    // units.
    float const mid = pauseX + b / 2.0f;
    fillRect(canvas, paint, kWhite, mid - 3.0f * u, top + 1.5f * u, mid - u, top + b - 1.5f * u);
    fillRect(canvas, paint, kWhite, mid + u, top + 1.5f * u, mid + 3.0f * u, top + b - 1.5f * u);

    fillRect(canvas, paint, 0xa0501414u, exitX, top, exitX + b, top + b);
    strokeRect(canvas, paint, 0xffdc503cu, 0.8f * u, exitX, top, exitX + b, top + b);
    gui::reportControl(canvas, layout.exitBtn);
    drawLabel(canvas, paint, layout.exitBtn, "✕", exitX + b / 2.0f, top + 0.7f * b, 5.5f * u, kWhite, gfx::Paint::Center);

    // Blinks green for a while after a save, four phases a second.
    bool const green = hud.saveIconTimer > 0.0f && static_cast<int>(hud.saveIconTimer * 4.0f) % 2 == 0;
    // At a timer of 1.0 the phase is 4, even, so green; at 0.8 it is 3, so blue. Below 0.25 the
    // phase is 0, so the blink ends on green before the button returns to blue.
    fillRect(canvas, paint, green ? 0xc81e5028u : 0xa0143250u, saveX, top, saveX + b, top + b);
    strokeRect(canvas, paint, green ? 0xff50dc64u : 0xff3c82c8u, 0.8f * u, saveX, top, saveX + b, top + b);
    gui::reportControl(canvas, layout.saveBtn);
    drawLabel(canvas, paint, layout.saveBtn, "💾", saveX + b / 2.0f, top + 0.7f * b, 5.5f * u, green ? 0xff50ff64u : kWhite,
              gfx::Paint::Center);
}

void drawFrameRate(HUD const& hud, gfx::Canvas& canvas, gfx::Paint& paint, float u) {
    std::string const text = std::to_string(hud.fps) + " fps";
    paint.textSize = 4.5f * u;
    float const tw = paint.measureText(text);
    // The text's baseline is at 15 units and the box reaches from one text height above it to one
    // unit below, with one unit of padding left and right.
    gui::Rect const back{15.0f * u, 15.0f * u - paint.textSize, 2.0f * u + tw, u + paint.textSize};
    fillRect(canvas, paint, 0xaa000000u, back.x, back.y, back.right(), back.bottom());
    std::uint32_t const colour = hud.fps >= 55 ? 0xff78e678u : hud.fps >= 30 ? 0xffe6d25au : 0xffe66e5au;
    drawLabel(canvas, paint, back, text, 16.0f * u, 15.0f * u, 4.5f * u, colour);
}

}  // namespace

// ---- texts ------------------------------------------------------------------

std::string hotbarCountText(int count) {
    // Covers zero and negative counts as well; drawSlot takes the empty text to mean no label.
    if (count <= 1) return {};
    // Integer division rounds down, so 1999 shows as "1k" and 12500 as "12k".
    if (count >= 1000) return std::to_string(count / 1000) + "k";
    return std::to_string(count);
}

std::string buffTimeText(float secondsLeft) {
    // NaN, negative times and anything from 1e9 up become 0, because casting a float outside int's
    // range is undefined. Fractions are cut off: 59.9 gives "59s" and 75.2 gives "1:15".
    int const s = secondsLeft > 0.0f && secondsLeft < 1e9f ? static_cast<int>(secondsLeft) : 0;
    char text[32];
    if (s < 60)
        std::snprintf(text, sizeof text, "%ds", s);
    else
        std::snprintf(text, sizeof text, "%d:%02d", s / 60, s % 60);
    return text;
}

namespace {

// Minutes since midnight, in single precision as the clock has always read.
int clockMinutes(float dayFraction) {
    float const minutes = 24.0f * dayFraction * 60.0f;
    // Written as a negated comparison so that NaN is caught together with zero and negative
    // values.
    if (!(minutes > 0.0f)) return 0;
    // The limit is applied while the value is still a float, before the cast. A fraction of 0.5
    // gives 720, noon; 1.0 would give 1440 and is held at 1439, so the hour never reads 24.
    return std::min(static_cast<int>(std::min(minutes, 1439.0f)), 1439);
}

}  // namespace

std::string clockTimeText(float dayFraction) {
    int const t = clockMinutes(dayFraction);
    char text[16];
    // Evaluated from left to right: for minute 1007 the hour is 16 and the rest 47, 47 / 5 is 9,
    // times 5 is 45, hence "16:45". The latest time shown is "23:55".
    std::snprintf(text, sizeof text, "%02d:%02d", t / 60, t % 60 / 5 * 5);
    return text;
}

char const* clockIcon(float dayFraction) {
    // Night is decided first and from the raw fraction, so the hour limits below matter just for
    // the daytime. Hour 17 being included is what carries the sun to 17:59.
    if (night::isNight(dayFraction)) return "🌙";
    int const hour = clockMinutes(dayFraction) / 60;
    return hour >= 8 && hour <= 17 ? "☀" : "🌇";
}

// ---- panels -----------------------------------------------------------------

void drawHealthBar(HUD const&, gfx::Canvas& canvas, gfx::Paint& paint, Player const& player, float u) {
    // The bar is 64 - 2 = 62 units wide, and the fill below repeats that 62; the two must change
    // together. At a quarter of full health the fill is 15.5 units.
    float const l = 2.0f * u, t = 4.0f * u, r = 64.0f * u, b = 9.5f * u;
    fillRect(canvas, paint, 0xb40f0f0fu, l, t, r, b);
    int const max = maxHealth(player);
    // Clamped for the fill alone: health above the maximum shows a full bar while the label still
    // prints the real numbers. A maximum of 0 gives an empty bar and no division.
    float const f = max > 0 ? std::clamp(static_cast<float>(player.health) / static_cast<float>(max), 0.0f, 1.0f)
                            : 0.0f;
    if (f > 0.0f) fillRect(canvas, paint, 0xffdc3c28u, l, t, l + f * 62.0f * u, b);
    strokeRect(canvas, paint, 0xc8b43c3cu, 0.8f * u, l, t, r, b);

    struct Box {
        float l, t, r, b;
    };
    // The heart in four boxes, in units from the view's corner and not from the bar's. Each rim
    // box is the red box of the same index grown by 0.35 on every side, as 4.0 to 3.65 and 4.9 to
    // 5.25 in the first; moving the heart means editing both tables.
    constexpr Box kRim[] = {{3.65f, 4.9f, 5.25f, 7.4f}, {5.45f, 4.9f, 7.05f, 7.4f}, {3.65f, 5.8f, 7.05f, 7.4f},
                            {4.55f, 6.7f, 6.15f, 8.3f}};
    constexpr Box kRed[] = {{4.0f, 5.25f, 4.9f, 7.05f}, {5.8f, 5.25f, 6.7f, 7.05f}, {4.0f, 6.15f, 6.7f, 7.05f},
                            {4.9f, 7.05f, 5.8f, 7.95f}};
    // The whole rim goes down before any red, otherwise a later rim box would darken red parts
    // already drawn.
    for (Box const& x : kRim) fillRect(canvas, paint, 0xbe280808u, x.l * u, x.t * u, x.r * u, x.b * u);
    for (Box const& x : kRed) fillRect(canvas, paint, 0xffdc2828u, x.l * u, x.t * u, x.r * u, x.b * u);

    drawLabel(canvas, paint, {l, t, r - l, b - t}, std::to_string(player.health) + "/" + std::to_string(max), 7.6f * u, 8.5f * u,
              3.8f * u, kWhite);
}

void drawHotbar(HUD const& hud, HudLayout& layout, gfx::Canvas& canvas, gfx::Paint& paint, Player const& player,
                float vw, float vh, float u, GameView const& view) {
    float m, left, top;
    // Landscape has fixed slots: 8 of 14 units and 7 gaps of 2 make 126 units, and the arrows take
    // 10 more on the left. Arrows and strip are centred as one: at a width of 200 units the arrows
    // start at 32 and the strip runs from 42 to 168.
    if (vw >= vh) {
        m = 14.0f * u;
        left = (vw - 126.0f * u - 10.0f * u) / 2.0f + 10.0f * u;
        top = vh - m - 4.0f * u;
    } else {
        // Portrait fits the slots to the width: 13 units before the strip, 14 for the gaps and 3
        // after it make the 30 taken off. At a width of 110 units a slot is 10 units, and the
        // strip ends 14 units above the lower edge, just where the bottom buttons begin.
        m = (vw - 30.0f * u) / 8.0f;
        left = 13.0f * u;
        top = vh - 2.0f * m - 4.0f * u;
    }
    float const pitch = m + 2.0f * u;
    // The third value is the step from one slot's left edge to the next, not the strip's full
    // width; the fourth is the slot's side. Slot v starts at left + v * pitch.
    layout.hotbarStrip = {left, top, pitch, m};
    float const a = 0.28f * m;
    float const ax = left - 10.0f * u;
    layout.hotbarPrevRow = {ax, top, 8.0f * u, a};
    layout.hotbarNextRow = {ax, top + m - a, 8.0f * u, a};

    // Out-of-range positions show as the nearest row and slot.
    int const row = shownHotbarRow(player);
    int const selected = std::clamp(player.activeSlot, 0, kHotbarColumns - 1);
    drawRowArrows(canvas, paint, layout.hotbarPrevRow, layout.hotbarNextRow, top, m, row, u);

    auto const slotItem = [&](int v) { return player.hotbar[static_cast<std::size_t>(hotbarIndex(row, v))]; };
    for (int v = 0; v < kHotbarColumns; ++v)
        drawSlot(hud, canvas, paint, player, slotItem(v), v, left + static_cast<float>(v) * pitch, top, m, u,
                 v == selected, view.fenceVariant);

    ItemType const item = slotItem(selected);
    if (item == kNoItem) return;
    std::string const name = itemName(item);
    // Set before measuring and equal to the label's size below, since drawing the slots left
    // another size in the paint.
    paint.textSize = 3.5f * u;
    float const tw = paint.measureText(name);
    float const slotX = left + static_cast<float>(selected) * pitch;
    // Centres the name over its slot with 2 units of padding, but starts no further left than one
    // unit from the edge; the box's right end is likewise cut off one unit before the view's edge.
    float const l = std::max(u, slotX + m / 2.0f - tw / 2.0f - 2.0f * u);
    float const baseline = top - 2.0f * u;
    gui::Rect const back{l, baseline - 3.5f * u, std::min(l + tw + 4.0f * u, vw - u) - l, 4.5f * u};
    fillRect(canvas, paint, 0xc8000000u, back.x, back.y, back.right(), back.bottom());
    drawLabel(canvas, paint, back, name, l + 2.0f * u, baseline, 3.5f * u, 0xffffe664u);
}

namespace {

// Where the clock's parts go; coins empty when none are shown.
struct ClockPlace {
    std::string line, seasonName, coins;
    // x0 is where the season's name starts, c where the coin glyph starts and numberX where the
    // amount starts. The baseline is shared by the clock and the purse.
    float size = 0, nameW = 0, x0 = 0, top = 0, baseline = 0, c = 0, numberX = 0;
    gui::Rect back, purse;

    // The clock's box and the purse's together.
    gui::Rect area() const {
        // Both boxes begin at the same top, so the joint height is the larger of the two. Without
        // coins the purse is left unset and must not be used.
        if (coins.empty()) return back;
        return {back.x, top, purse.right() - back.x, std::max(back.h, purse.h)};
    }
};

// Does the measuring and placing for both drawClock and clockArea, so what is reported always
// matches what is drawn. It draws nothing but leaves the paint at the coins' text size.
ClockPlace placeClock(HUD const& hud, int coinCount, gfx::Paint& paint, float vw, float u, gui::Rect const& buttons) {
    ClockPlace p;
    p.line = std::string(clockIcon(hud.dayFraction)) + " " + clockTimeText(hud.dayFraction) + "  " +
             i18n::tr("hud.day", "Tag") + " " + std::to_string(hud.day);
    p.seasonName = season::displayName(season::fromDay(hud.day));
    p.size = 4.2f * u;
    paint.textSize = p.size;
    p.nameW = paint.measureText(p.seasonName);
    float const w = p.nameW + 2.0f * u + paint.measureText(p.line);
    // Only the clock's text is centred; the coins hang on to its right and do not shift it.
    p.x0 = vw / 2.0f - w / 2.0f;
    // A negative amount means no purse, and the empty string carries that on to area and
    // drawClock. An amount of 0 still shows.
    p.coins = coinCount < 0 ? std::string() : i18n::formatInt(coinCount);
    paint.textSize = 4.0f * u;
    float const iconW = p.coins.empty() ? 0.0f : paint.measureText("🪙");
    // The 6 units are 2 of padding to the right of the clock, 2 between the boxes and 2 of padding
    // left of the coin.
    p.c = p.x0 + w + 6.0f * u;
    p.numberX = p.c + iconW + 1.5f * u;
    float const right = p.coins.empty() ? p.x0 + w : p.numberX + paint.measureText(p.coins);
    // Its own row under the buttons when it would reach into theirs.
    p.top = 2.0f * u;
    // Compares the boxes with their 2 units of padding against both ends of the row. On overlap
    // clock and coins move down together: a row from 3 to 14 units puts them at 15.5. With an
    // empty row they stay at 2.
    if (!buttons.empty() && right + 2.0f * u > buttons.x && p.x0 - 2.0f * u < buttons.right())
        p.top = buttons.bottom() + 1.5f * u;
    p.baseline = p.top + 1.15f * p.size;
    p.back = {p.x0 - 2.0f * u, p.top, w + 4.0f * u, 1.5f * p.size};
    if (!p.coins.empty()) p.purse = {p.c - 2.0f * u, p.top, right - p.c + 4.0f * u, 1.5f * 4.0f * u};
    return p;
}

}  // namespace

// The paint's text size is changed by the placing, so the labels here pass their sizes again. The
// returned area lets drawHud see from its y whether the clock had to move under the buttons.
gui::Rect drawClock(HUD const& hud, int coinCount, gfx::Canvas& canvas, gfx::Paint& paint, float vw, float u,
                    gui::Rect const& buttons) {
    ClockPlace const p = placeClock(hud, coinCount, paint, vw, u, buttons);
    fillRect(canvas, paint, 0x960f0f12u, p.back.x, p.back.y, p.back.right(), p.back.bottom());
    drawLabel(canvas, paint, p.back, p.seasonName, p.x0, p.baseline, p.size,
              season::displayColor(season::fromDay(hud.day)));
    drawLabel(canvas, paint, p.back, p.line, p.x0 + p.nameW + 2.0f * u, p.baseline, p.size, 0xfff0ebdcu);
    if (p.coins.empty()) return p.back;
    fillRect(canvas, paint, 0x960f0f12u, p.purse.x, p.purse.y, p.purse.right(), p.purse.bottom());
    drawLabel(canvas, paint, p.purse, "🪙", p.c, p.baseline, 4.0f * u, 0xffffd700u);
    drawLabel(canvas, paint, p.purse, p.coins, p.numberX, p.baseline, 4.0f * u, 0xffffd700u);
    return p.area();
}

// Five buttons of 11 units and four gaps of 1.5 make 61 units, ending 2 units from the view's
// right edge. Both the drawing of the buttons and the clock's placing start from this rectangle.
gui::Rect topButtonRow(float vw, float u) {
    float const s = kTopButtonUnits * u;
    float const gaps = static_cast<float>(kTopButtons - 1) * kTopButtonGapUnits * u;
    float const left = vw - 2.0f * u - static_cast<float>(kTopButtons) * s - gaps;
    return {left, 3.0f * u, vw - 2.0f * u - left, s};
}

gui::Rect clockArea(HUD const& hud, int coins, gfx::Paint& paint, float vw, float u) {
    return placeClock(hud, coins, paint, vw, u, topButtonRow(vw, u)).area();
}

void drawSkillsPanel(HUD const& hud, HudLayout& layout, gfx::Canvas& canvas, gfx::Paint& paint, Player const& player,
                     float u, float vh) {
    float const s = 9.0f * u;
    float const bx = 2.0f * u, by = 12.0f * u;
    layout.skillsBtn = gui::square(bx, by, s);
    fillRect(canvas, paint, hud.skillsOpen ? 0xd22d374bu : kButtonFill, bx, by, bx + s, by + s);
    gui::reportControl(canvas, layout.skillsBtn);
    drawLabel(canvas, paint, layout.skillsBtn, "📊", bx + 0.5f * s, by + 0.72f * s, 0.55f * s, kWhite, gfx::Paint::Center);
    // While the list is closed, skillsMaxScroll keeps the value from the last time it was open.
    if (!hud.skillsOpen) return;

    float const y0 = 22.0f * u;
    // A fixed height, not worked out from kSkillCount: rows take 6 units each, so a change in the
    // number of skills has to be carried over here by hand.
    float const content = 104.0f * u;
    // Takes the height left after 20 units at the bottom, but at least 34 and at most the whole
    // content. A view 100 units high gives 100 - 22 - 20 = 58 units and a scroll range of 46; one
    // of 60 units gives the minimum of 34.
    float const h = std::min(std::max(vh - y0 - 20.0f * u, 34.0f * u), content);
    layout.skillsMaxScroll = std::max(content - h, 0.0f);
    // A list that grew roomier since the last scroll shows from its new end.
    float const scroll = std::clamp(hud.skillsScroll, 0.0f, layout.skillsMaxScroll);
    fillRect(canvas, paint, 0xc812141au, 2.0f * u, y0, 66.0f * u, y0 + h);

    // Pairs with the restore after the loop; without it the clip would stay on and cut off
    // whatever is drawn next, such as the minimap.
    canvas.save();
    canvas.clipRect(2.0f * u, y0, 66.0f * u, y0 + h);
    for (int i = 0; i < kSkillCount; ++i) {
        float const r = y0 + u + 6.0f * u * static_cast<float>(i) - scroll;
        // Skips rows lying wholly outside the panel. Rows cut by an edge are still drawn, and the
        // clip trims them.
        if (r + 6.0f * u < y0 || r > y0 + h) continue;
        auto const type = static_cast<SkillType>(i);
        SkillLevel const& skill = player.skills.get(type);
        float const baseline = r + 3.6f * u;
        gui::Rect const line{2.0f * u, r, 64.0f * u, 6.0f * u};
        drawLabel(canvas, paint, line, skillIcon(type) + " " + skillName(type), 3.5f * u, baseline, 3.4f * u, kWhite);
        drawLabel(canvas, paint, line, std::to_string(skill.level()), 64.5f * u, baseline, 3.4f * u, 0xffffe182u,
                  gfx::Paint::Right);
        fillRect(canvas, paint, 0xb41e2028u, 3.5f * u, r + 4.4f * u, 64.5f * u, r + 5.3f * u);
        // The progress bar runs from 3.5 to 64.5 units, so full progress is 61 units and half is
        // 30.5.
        float const progress = std::clamp(skill.levelProgress(), 0.0f, 1.0f);
        if (progress > 0.0f)
            fillRect(canvas, paint, 0xff5abef0u, 3.5f * u, r + 4.4f * u, 3.5f * u + 61.0f * u * progress, r + 5.3f * u);
    }
    canvas.restore();
}

void drawBanners(HUD const& hud, gfx::Canvas& canvas, gfx::Paint& paint, float viewWidth, float unit,
                 gui::Rect const& buttons) {
    constexpr float kShowSeconds = 2.7f;
    constexpr float kSlideSeconds = 0.2f;
    constexpr float kFadeSeconds = 0.3f;
    constexpr std::uint32_t kBoxRgb = 0x12141au;
    constexpr int kBoxAlpha = 210;

    float const timer = hud.bannerTimer;
    if (timer <= 0.0f || hud.bannerText.empty()) return;
    // bannerTimer holds the time left, so the age is counted back from the full showing time: a
    // timer of 2.6 means an age of 0.1 and a slide half done.
    float const age = kShowSeconds - timer;
    float slide = 1.0f;
    int lineAlpha = 255;
    int fillAlpha = kBoxAlpha;
    if (age < kSlideSeconds) {
        slide = age / kSlideSeconds;
    } else if (timer < kFadeSeconds) {
        // The box's alpha is scaled from the outline's so that both reach zero together: at 0.15
        // seconds left the line has 127 and the box 127 * 210 / 255 = 104.
        lineAlpha = static_cast<int>(timer / kFadeSeconds * 255.0f);
        fillAlpha = lineAlpha * kBoxAlpha / 255;
    }

    // A banner may carry more lines (a level reached under the gathered
    // sum): each gets a line of its own in one box, widest line setting the
    // width, so no line is drawn over another.
    paint.textSize = 4.0f * unit;
    paint.bold = false;
    std::vector<std::string> lines;
    // Adds a line before testing for the end, so there is at least one and the lines.size() - 1
    // below cannot wrap around. A line break at the very end yields an empty last line, which
    // still takes up height.
    for (std::size_t from = 0;;) {
        std::size_t const end = hud.bannerText.find('\n', from);
        lines.push_back(hud.bannerText.substr(from, end == std::string::npos ? std::string::npos : end - from));
        if (end == std::string::npos) break;
        from = end + 1;
    }
    float widest = 0.0f;
    for (std::string const& l : lines) widest = std::max(widest, paint.measureText(l));
    float const width = std::min(widest + 6.0f * unit, viewWidth - 2.0f * unit);
    float const left = (viewWidth - width) / 2.0f;
    // With a text size of 4 units a single line makes a box 7.2 units high, and each further line
    // adds 5.2, so two lines make 12.4.
    float const lineH = 1.8f * paint.textSize;
    float const pitch = 1.3f * paint.textSize;
    float const h = lineH + static_cast<float>(lines.size() - 1) * pitch;
    // Starts one and a half line boxes higher and ends at 18 units: from 7.2 units at the
    // beginning of the slide.
    float top = 18.0f * unit - (1.0f - slide) * 1.5f * lineH;
    if (buttons.w > 0.0f && buttons.x < left + width && buttons.right() > left && top < buttons.bottom() + unit) {
        // With the HUD's row from 3 to 14 units, a one-line banner would need its top at 3 - 7.2 -
        // 1 = -5.2, so there is no room above and it goes below. It then waits at 15 units while
        // the slide would still have it crossing the row, and moves on to 18.
        float const above = buttons.y - h - unit;
        top = above >= unit ? std::min(top, above) : std::max(top, buttons.bottom() + unit);
    }
    // The colour's own alpha is dropped, because the fade supplies it.
    std::uint32_t const rgb = hud.bannerColor & 0xffffffu;
    std::uint32_t const line = static_cast<std::uint32_t>(lineAlpha) << 24 | rgb;

    paint.style = gfx::Paint::Fill;
    paint.color = static_cast<std::uint32_t>(fillAlpha) << 24 | kBoxRgb;
    canvas.drawRect(left, top, left + width, top + h, paint);
    paint.style = gfx::Paint::Stroke;
    paint.strokeWidth = 0.7f * unit;
    paint.color = line;
    canvas.drawRect(left, top, left + width, top + h, paint);
    paint.style = gfx::Paint::Fill;
    gui::Rect const box{left, top, width, h};
    float baseline = top + 0.68f * lineH;
    for (std::string const& l : lines) {
        // Fitting works through the paint, so the label is drawn at the size the paint has
        // afterwards and not at a fixed 4 units. The line pitch was fixed earlier and stays the
        // same however a line is fitted.
        std::string const shown = gui::fitLabel(paint, l, 4.0f * unit, width - 2.0f * unit, kHudReadableUnits * unit);
        drawLabel(canvas, paint, box, shown, viewWidth / 2.0f, baseline, paint.textSize, line, gfx::Paint::Center);
        baseline += pitch;
    }
}

// ---- the whole overlay ----------------------------------------------------

void drawHud(HUD const& hud, gfx::Canvas& canvas, gfx::Paint& paint, GameView& view) {
    float const vw = view.viewWidth;
    float const vh = view.viewHeight;
    float const u = view.uiUnit;
    // The panels set style, weight and alignment just where they differ from these, so the pass
    // has to begin from this state.
    paint.bold = false;
    paint.align = gfx::Paint::Left;
    paint.style = gfx::Paint::Fill;

    HudLayout& layout = view.hudLayout;
    // Without a player the health bar, hotbar and skills panel are left out, and layout.coins
    // keeps its earlier value, which the clock below still reads.
    if (view.player) {
        Player const& player = *view.player;
        layout.coins = player.itemCount(ItemType::COIN);
        drawHealthBar(hud, canvas, paint, player, u);
        drawHotbar(hud, layout, canvas, paint, player, vw, vh, u, view);
    }

    bool hidden = false;
    if (vh > vw && view.player && view.world) {
        // The player's height on screen, world position less camera. With tiles of 64 pixels the
        // buttons go away at 224 pixels from the top or less.
        float const screenY = view.player->pixelY - view.camera.y;
        hidden = screenY <= 3.5f * static_cast<float>(view.world->tileSize);
    }
    // When the buttons are hidden their rectangles in the layout are not refreshed and still hold
    // the last drawn places, so this flag has to be checked along with them.
    layout.topButtonsHidden = hidden;
    if (!hidden) drawTopButtons(hud, layout, canvas, paint, vw, u);

    // The row's place, drawn or not, so the clock keeps its row.
    gui::Rect const row = topButtonRow(vw, u);
    // Must follow the row's placing and precede the banner, which needs to know where the clock
    // ended up.
    gui::Rect const clock = drawClock(hud, layout.coins, canvas, paint, vw, u, row);
    if (view.player) drawSkillsPanel(hud, layout, canvas, paint, *view.player, u, vh);
    drawMinimap(hud, canvas, paint, view, vw, u);
    if (!view.playScreenCovered()) {
        // The top row from the leftmost button (the log's) to the view's edge.
        gui::Rect buttons =
            hidden ? gui::Rect{} : gui::Rect{layout.logBtn.x, layout.logBtn.y, vw - layout.logBtn.x, layout.logBtn.h};
        // A clock standing under the row: the banner keeps below both.
        if (clock.y > row.y) {
            // Joins the row and the clock into one rectangle reaching to the view's right edge. If
            // the buttons are hidden, the empty row's zero corner must not enter the minimum, so
            // the clock alone sets the left and top.
            float const left = buttons.empty() ? clock.x : std::min(buttons.x, clock.x);
            float const top = buttons.empty() ? clock.y : buttons.y;
            buttons = {left, top, vw - left, clock.bottom() - top};
        }
        drawBanners(hud, canvas, paint, vw, u, buttons);
    }
    drawBottomButtons(hud, layout, canvas, paint, vw, vh, u);
    drawTutorial(hud, canvas, paint, view, vw, vh, u);
    if (hud.showFps) drawFrameRate(hud, canvas, paint, u);

    view.joystick.stickX = -999.0f;
    view.joystick.stickRadius = 0.0f;
}

}  // namespace game
