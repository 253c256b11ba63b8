// The character sheet: the player's rating and stat totals, a paperdoll of
// the twelve wearing slots and a scrolling grid of the wearable things owned.
// A tapped slot filters the grid, a tapped card is worn, the selected slot
// tapped again takes its piece off.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/gear_sheet.h"
#include "game/gui/fit_text.h"
#include "game/gui/rect.h"
#include "game/gui/text_box.h"
#include "game/gui/scroll_helper.h"
#include "game/gui/target.h"
#include "game/item_instance.h"
#include "game/player.h"
#include "game/states/panel_styles.h"
#include "game/states/requested_screen.h"
#include "game/states/scrolled_panel_screen.h"
#include "game/states/states.h"
#include "game/view/game_state.h"
#include "game/view/game_view.h"
#include "game/view/item_icons.h"
#include "game/view/overlay_panel.h"
#include "game/view/paint_shapes.h"
#include "game/view/screen_close.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {

using shapes::fillBox;
using shapes::outlineBox;
using shapes::text;

// The paperdoll's cells by row, then column. drawPaperdoll loops over three columns and divides
// its space by 3 and 4, so a grid of another shape needs new sums there too.
constexpr std::array<std::array<EquipSlot, 3>, 4> kSlotGrid{{
    {EquipSlot::SCARF, EquipSlot::HEAD, EquipSlot::NECK},
    {EquipSlot::HANDS, EquipSlot::CHEST, EquipSlot::BRACER},
    {EquipSlot::WEAPON, EquipSlot::LEGS, EquipSlot::OFFHAND},
    {EquipSlot::RING_LEFT, EquipSlot::FEET, EquipSlot::RING_RIGHT},
}};

// Border, tier label and slot name; fill. Index = tier, 0 for none.
constexpr std::array<std::uint32_t, 7> kTierAccent{0xff37322au, 0xffb4afaau, 0xff1ebe3cu, 0xff1478ffu,
                                                   0xffa028f0u, 0xffffb914u, 0xffff7814u};
// Both tier tables are indexed with what gearTier returns, unclamped, so a tier has to lie in 0 to
// 6, and a new tier needs an entry in each table.
constexpr std::array<std::uint32_t, 7> kTierFill{0xff14120eu, 0xff1c1a18u, 0xff081e0cu, 0xff051228u,
                                                 0xff1e0a28u, 0xff2d2305u, 0xff321905u};
constexpr std::uint32_t kDivider = 0x50644b1eu;
constexpr std::uint32_t kGemGold = 0xffffd76eu;
// The gap between grid cards, in panel units.
constexpr float kCardGap = 0.75f;

// Tests the highest threshold first, so the first match decides: 60 gives the blue, 59 still the
// green. From 20 up the colours are those of kTierAccent[2] to kTierAccent[5]; the grey for lower
// totals is not in that table.
std::uint32_t ratingColour(int total) {
    if (total >= 200) return 0xffffb914u;
    if (total >= 120) return 0xffa028f0u;
    if (total >= 60) return 0xff1478ffu;
    if (total >= 20) return 0xff1ebe3cu;
    return 0xffa09b91u;
}

// Weighs the four stats equally and gives one number for the grid's difference label: speed 3,
// strength 2, life 0 and luck 1 count 6.
int totalSum(ItemInstance const& piece) {
    StatRoll const s = piece.totalStats();
    return s.speed + s.strength + s.life + s.luck;
}

std::string tierLabel(int tier) { return std::to_string(tier) + "★"; }

// Drawing and touch meet in the fields below: draw() rebuilds the slot and card targets and the
// list bounds, and the touch handlers test against them, so a tap is judged by the last frame.
// selectedSlot ties the two halves together: it filters the grid, picks the worn piece the cards
// are compared with, and goes to wearGear as the wanted slot.
class CharacterState : public ScrolledPanelScreen {
public:
    explicit CharacterState(GameView& view)
        : ScrolledPanelScreen(view, "Character",
                              panelStyle(PanelStyle::Character, i18n::tr("character.title", "Ausrüstung"))) {}

    // Returns true for every event, also for touches that hit nothing. Moves reach the scroller
    // only if the press began in the grid area.
    bool onTouch(input::MotionEvent const& event) override {
        float const x = event.x(), y = event.y();
        switch (event.action) {
            case input::kActionDown: onDown(x, y); break;
            case input::kActionMove:
                if (dragging) scroll.onMove(y);
                break;
            case input::kActionUp: onUp(x, y); break;
            default: break;
        }
        return true;
    }

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override;

private:
    void onDown(float x, float y);
    void onUp(float x, float y);
    float drawHeader(gfx::Canvas& canvas, gfx::Paint& paint, float top);
    // k lets the cells outgrow the height share (1.3 upright, where the
    // panel's width governs them).
    void drawPaperdoll(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float w, float h, float k);
    // The side of a grid card in n columns across w.
    float gridCard(float w, int n) const {
        // n cards have n + 1 gaps, one at either edge included. With u = 10, w = 300 and n = 3 the
        // gap is 7.5 and the side (300 - 30) / 3 = 90, below the cap of 170. draw() uses the same
        // sum to reserve the height of a card row, so both stay in step.
        float const u = panel.ui.unit, g = kCardGap * u;
        return std::min(17.0f * u, (w - static_cast<float>(n + 1) * g) / static_cast<float>(n));
    }
    // The smallest size a cell's fitted line shrinks to: the cell's own
    // floor, but no smaller than readable.
    float cellFloor(float own) const { return std::max(own, gui::kReadablePanelUnits * panel.ui.unit); }
    void drawSlotCell(gfx::Canvas& canvas, gfx::Paint& paint, EquipSlot slot, float xc, float yc, float c);
    void drawGrid(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float w, float h);
    void drawCard(gfx::Canvas& canvas, gfx::Paint& paint, GearEntry const& e, float xc, float yc, float c);
    // Tests the whole area given to drawGrid, heading included, so a drag may also start on the
    // heading.
    bool inList(float x, float y) const {
        return gui::Rect{listLeft, listTop, listRight - listLeft, listBottom - listTop}.contains(x, y);
    }
    // Dereferences without a test; draw() returns before the first call when there is no player,
    // and new callers need the same check.
    Player& player() { return *view.player; }
    // Gives null for a slot without an entry. The caller gets its own shared_ptr, which keeps the
    // piece alive while it is being drawn.
    std::shared_ptr<ItemInstance> worn(EquipSlot slot) const {
        auto it = view.player->equipment.find(slot);
        return it == view.player->equipment.end() ? nullptr : it->second;
    }

    // kNoEquipSlot means no filter: the grid lists everything and shows no differences.
    EquipSlot selectedSlot = kNoEquipSlot;
    // Kept across frames because drawGrid asks it for the list on each draw.
    GearListCache gearList;
    // As last drawn.
    std::vector<gui::Target<EquipSlot>> slotRects;
    // Holds just the cards that reach into the visible part of the grid. The entry is stored with
    // its square, so a tap needs no index into a list that may have changed.
    std::vector<gui::Target<GearEntry>> listRects;
    float listTop = 0, listBottom = 0, listLeft = 0, listRight = 0;
    // Decided at the press and left alone until the next one, so a finger that slides out of the
    // grid goes on scrolling it.
    bool dragging = false;
};

// Slots act on the press, cards only on release in onUp, because a press on a card may still turn
// into a scroll.
void CharacterState::onDown(float x, float y) {
    panel.checkPressedDown(x, y);
    dragging = inList(x, y);
    if (dragging) scroll.onDown(y);
    for (gui::Target<EquipSlot> const& r : slotRects) {
        if (!r.contains(x, y)) continue;
        // A second tap on the selected slot takes the piece off if there is one; the selection is
        // dropped with it, so the grid goes back to the full list.
        if (r.value == selectedSlot && worn(r.value)) {
            playOutcomeSounds(view, takeOffGear(view, r.value));
            selectedSlot = kNoEquipSlot;
        } else if (r.value == selectedSlot) {
            // The selected slot is empty, so there is nothing to take off and the tap just lifts
            // the filter.
            selectedSlot = kNoEquipSlot;
            scroll.reset();
        } else {
            // The old scroll offset belongs to the list of the previous filter, so the new one
            // starts at its top.
            selectedSlot = r.value;
            scroll.reset();
        }
        return;
    }
}

void CharacterState::onUp(float x, float y) {
    // Comes first so that a release which ends a scroll neither closes the panel nor wears the
    // card under the finger.
    if (dragging && scroll.onUp()) return;
    if (panel.handleClose(x, y)) return;
    for (gui::Target<GearEntry> const& r : listRects) {
        if (!r.contains(x, y)) continue;
        // selectedSlot may be kNoEquipSlot here, when a card is tapped in the unfiltered grid. If
        // wearGear returns false, the selection and scroll position stay as they are and no sound
        // plays.
        if (wearGear(view, r.value, selectedSlot)) {
            selectedSlot = kNoEquipSlot;
            scroll.reset();
            view.soundManager.play("ui_open");
        }
        return;
    }
}

void CharacterState::draw(gfx::Canvas& canvas, gfx::Paint& paint) {
    float const top = panel.drawPanel(canvas, paint);
    // The panel is drawn even without a player; everything below reads the player and has to stay
    // behind this check.
    if (!view.player) return;
    // Texts that belong to no card or button stay inside the border.
    auto body = gui::textBox(canvas, panel.bodyRect());
    float const px = panel.x, py = panel.y, pw = panel.w, ph = panel.h;
    float const u = panel.ui.unit, t = view.uiUnit;
    float const yB = drawHeader(canvas, paint, top);
    // The height left under the header, less a margin of 1.5 units at the panel's bottom.
    float const H = py + ph - yB - 1.5f * u;
    if (!panel.portrait) {
        drawPaperdoll(canvas, paint, px, yB, 0.47f * pw, H, 1.0f);
        drawGrid(canvas, paint, px + 0.47f * pw + t, yB, pw - 0.47f * pw - 1.5f * u, H);
    } else {
        // A paperdoll as wide as the panel, unless that leaves the grid below
        // it less than its heading and a row of cards: then the paperdoll
        // gives up the height and its cells fit the height it keeps.
        float const full = 4.0f * (pw - 4.0f * u) / 3.0f + 6.0f * u;
        float const card = gridCard(pw - u, 3);
        // Reserves one unit between the halves, 2 for the heading, one card and two gaps. With pw
        // = 64u, full is 86u and a card 17u, so the reserve is 21.5u: H = 110u leaves 88.5u and
        // the paperdoll gets its full 86u, while H = 100u cuts it to 78.5u.
        float const P = std::min(full, H - u - (2.0f * u + card + 2.0f * kCardGap * u));
        // At full height the factor 1.3 lifts the height limit out of the way, so the width sets
        // the cell size. At a reduced height it has to be 1, or the cells would outgrow the space
        // and run into the grid.
        drawPaperdoll(canvas, paint, px + 0.5f * u, yB, pw - u, P, P < full ? 1.0f : 1.3f);
        drawGrid(canvas, paint, px + 0.5f * u, yB + P + u, pw - u, H - P - u);
    }
}

// The rating and the five stat lines; returns where the header ends.
float CharacterState::drawHeader(gfx::Canvas& canvas, gfx::Paint& paint, float top) {
    Player const& p = player();
    float const px = panel.x, pw = panel.w, u = panel.ui.unit, t = view.uiUnit;
    std::uint32_t const rc = ratingColour(p.statTotal);
    std::string const rating = i18n::tr("character.rating", "Wertung: {{a}}", {{"a", std::to_string(p.statTotal)}});
    struct Line {
        std::string text;
        std::uint32_t colour;
    };
    std::array<Line, 5> const lines{{
        {"⚡" + std::to_string(p.speed) + " " + i18n::tr("stat.speed", "Tempo"), 0xffffdc32u},
        {"💪" + std::to_string(p.strength) + " " + i18n::tr("stat.strength", "Stärke"), 0xffff823cu},
        {"🛡" + std::to_string(p.defense) + " " + i18n::tr("stat.armor", "Rüstung") + " (" +
             std::to_string(defencePercent(p.defense)) + "%)",
         0xff8cb4dcu},
        {"❤" + std::to_string(p.life) + " " + i18n::tr("stat.life", "Leben"), 0xffff5050u},
        {"🍀" + std::to_string(p.luck) + " " + i18n::tr("stat.luck", "Glück"), 0xff50c850u},
    }};
    bool const portrait = panel.portrait;
    float const start = portrait ? 1.6f * u : 2.0f * u;
    float const gap = portrait ? u : 2.5f * u;
    float const room = portrait ? pw - 3.0f * u : pw - 28.0f * u;
    // measureText works at the paint's current size, so the size must be set before the widths are
    // added up.
    paint.textSize = start;
    float total = 4.0f * gap;
    for (Line const& l : lines) total += paint.measureText(l.text);
    // One size serves all five lines, shrunk by room / total when they are too wide: start 16,
    // room 300 and total 400 give 12. The test of room keeps the size from becoming zero or
    // negative on a very narrow panel.
    float const size = total > room && room > 0.0f ? start * room / total : start;

    float x, baseline, end;
    if (!portrait) {
        fillBox(canvas, paint, 0xb4141008u, px + 2.0f * u, top, px + 24.0f * u, top + 4.5f * u);
        outlineBox(canvas, paint, rc, t, px + 2.0f * u, top, px + 24.0f * u, top + 4.5f * u);
        text(canvas, paint, rating, px + 3.0f * u, top + 3.24f * u, 2.0f * u, rc);
        x = px + 26.5f * u;
        baseline = top + 3.24f * u;
        end = top + 6.5f * u;
    } else {
        text(canvas, paint, rating, px + 1.5f * u, top + 1.6f * u, 1.6f * u, rc);
        x = px + 1.5f * u;
        // The baseline depends on the fitted size, so smaller text moves up and the returned
        // header end moves with it, leaving more height for the content below.
        baseline = top + 3.7f * u + size;
        end = baseline + 1.5f * u;
    }
    for (Line const& l : lines) {
        text(canvas, paint, l.text, x, baseline, size, l.colour);
        x += paint.measureText(l.text) + gap;
    }
    return end;
}

void CharacterState::drawPaperdoll(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float w, float h,
                                   float k) {
    float const u = panel.ui.unit, t = view.uiUnit;
    // Emptied before the cells are drawn again; otherwise the targets of earlier frames would pile
    // up and still take taps.
    slotRects.clear();
    // The smaller of two limits: three cells across with 4 units of spacing, and four rows with
    // 7.5 units for gaps and hint. With w = 47u, h = 50u and k = 1 they are 14.3u and 10.6u, so
    // the height decides.
    float const c = std::min((w - 4.0f * u) / 3.0f, k * (h - 7.5f * u) / 4.0f);
    if (!panel.portrait) fillBox(canvas, paint, kDivider, x + w - t, y, x + w, y + h);
    // Centres the three cells and the two gaps between them in the width; upwards only a margin of
    // one unit is kept.
    float const gx = x + (w - 3.0f * c - 2.0f * u) / 2.0f, gy = y + u;
    for (std::size_t r = 0; r < kSlotGrid.size(); ++r) {
        for (std::size_t j = 0; j < 3; ++j) {
            EquipSlot const slot = kSlotGrid[r][j];
            float const xc = gx + static_cast<float>(j) * (c + u), yc = gy + static_cast<float>(r) * (c + u);
            drawSlotCell(canvas, paint, slot, xc, yc, c);
            // The target is the very square just drawn, so what is seen and what can be tapped
            // agree.
            slotRects.push_back({slot, gui::square(xc, yc, c)});
        }
    }
    std::string const& hint = selectedSlot == kNoEquipSlot
                                  ? i18n::tr("character.hint_idle", "Platz antippen → Auswahl")
                                  : i18n::tr("character.hint_selected", "Nochmal tippen → ablegen");
    text(canvas, paint, hint, x + w / 2.0f, gy + 4.0f * (c + u) + 1.25f * u, 1.25f * u, 0xff786437u,
         gfx::Paint::Center);
}

void CharacterState::drawSlotCell(gfx::Canvas& canvas, gfx::Paint& paint, EquipSlot slot, float xc, float yc,
                                  float c) {
    float const t = view.uiUnit;
    bool const selected = slot == selectedSlot;
    std::shared_ptr<ItemInstance> const piece = worn(slot);
    int const tier = piece ? gearTier(*piece) : 0;
    // Selection outranks tier: a selected cell loses its tier fill and its tier outline, and only
    // the labels inside still show the tier.
    std::uint32_t fill = kTierFill[0];
    if (selected) fill = 0xff002626u;
    else if (tier > 0) fill = kTierFill[tier];
    fillBox(canvas, paint, fill, xc, yc, xc + c, yc + c);
    if (selected) outlineBox(canvas, paint, 0xff00e6e6u, 2.5f * t, xc, yc, xc + c, yc + c);
    else outlineBox(canvas, paint, kTierAccent[tier], tier >= 4 ? 2.5f * t : t, xc, yc, xc + c, yc + c);

    canvas.save();
    // Set after the fill and outline on purpose: the outline is centred on the cell's edge, and
    // the clip would cut off its outer half.
    canvas.clipRect(xc, yc, xc + c, yc + c);
    auto box = gui::textBox(canvas, gui::square(xc, yc, c));
    float const cx = xc + 0.5f * c;
    std::string const name = equipSlotName(slot);
    if (!piece) {
        text(canvas, paint, equipSlotInfo(slot).icon, cx, yc + 0.5f * c, 0.38f * c,
             selected ? 0x78c8b98cu : 0x3cc8b98cu, gfx::Paint::Center);
        // fitLabel leaves the size it settled on in paint.textSize, and the next call draws with
        // it, so nothing in between may change the paint's size. For c = 100 it starts at 14.4,
        // has 94 of width and stops shrinking at 7 or the readable minimum, whichever is larger.
        std::string const shown = gui::fitLabel(paint, name, 0.144f * c, 0.94f * c, cellFloor(0.07f * c));
        text(canvas, paint, shown, cx, yc + 0.88f * c, paint.textSize, selected ? 0xff00d2d2u : 0xff4b412du,
             gfx::Paint::Center);
    } else {
        std::uint32_t const accent = kTierAccent[tier];
        text(canvas, paint, tierLabel(tier), xc + 0.04f * c, yc + 0.198f * c, 0.18f * c, accent);
        if (piece->socketCount > 0)
            text(canvas, paint, piece->socketLabel(), xc + 0.96f * c, yc + 0.198f * c, 0.18f * c, kGemGold,
                 gfx::Paint::Right);
        drawItemIcon(canvas, paint, piece->type, cx, yc + 0.4f * c, 0.36f * c);
        std::string const stats =
            gui::fitLabel(paint, piece->totalStatLine(), 0.14f * c, 0.94f * c, cellFloor(0.06f * c));
        // The brighter green marks a piece with at least one filled socket.
        text(canvas, paint, stats, cx, yc + 0.7f * c, paint.textSize,
             piece->filledSockets() > 0 ? 0xffb4dc82u : 0xff82b982u, gfx::Paint::Center);
        std::string const shown = gui::fitLabel(paint, name, 0.144f * c, 0.94f * c, cellFloor(0.07f * c));
        text(canvas, paint, shown, cx, yc + 0.92f * c, paint.textSize, accent, gfx::Paint::Center);
    }
    canvas.restore();
}

void CharacterState::drawGrid(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float w, float h) {
    float const u = panel.ui.unit, t = view.uiUnit;
    // Stored for inList, which decides at the next press whether it may scroll the grid.
    listLeft = x;
    listTop = y;
    listRight = x + w;
    listBottom = y + h;
    // Has to happen before the early return for an empty list, or the cards of the previous frame
    // could still be worn.
    listRects.clear();
    if (panel.portrait) fillBox(canvas, paint, kDivider, x, y - t, x + w, y);
    std::string const slotName = equipSlotName(selectedSlot);
    std::string const heading = selectedSlot == kNoEquipSlot
                                    ? i18n::tr("character.all_gear", "Alle Ausrüstungsteile")
                                    : i18n::tr("character.slot_available", "{{a}}: verfügbar", {{"a", slotName}});
    text(canvas, paint, heading, x + w / 2.0f, y + 1.5f * u, 1.5f * u, 0xffb4963cu, gfx::Paint::Center);
    float const top = y + 2.0f * u, height = h - 2.0f * u;

    // A reference into the cache, used until the end of the method; do not ask gearList for
    // another list in between.
    std::vector<GearEntry> const& entries = gearList.list(player(), selectedSlot);
    if (entries.empty()) {
        std::string const empty = selectedSlot == kNoEquipSlot
                                      ? i18n::tr("character.bag_empty", "Tasche leer")
                                      : i18n::tr("character.none_for_slot", "Keine {{a}}-Teile", {{"a", slotName}});
        text(canvas, paint, empty, x + w / 2.0f, top + 0.35f * height, 2.0f * u, 0xff50462du, gfx::Paint::Center);
        // With nothing to scroll the range is closed, and the next filled list starts at its top.
        scroll.maxOffset = 0.0f;
        scroll.offset = 0.0f;
        return;
    }
    // The upright count must match the 3 that draw() passes to gridCard when it reserves the
    // height of a card row.
    int const n = panel.portrait ? 3 : 2;
    float const g = kCardGap * u;
    float const c = gridCard(w, n);
    // Rounds up, so a part-filled last row counts: 7 entries in 3 columns make (7 + 2) / 3 = 3
    // rows.
    std::size_t const rows = (entries.size() + static_cast<std::size_t>(n) - 1) / static_cast<std::size_t>(n);
    // Each row brings the gap above it, and one more closes the list. Three rows of 17u cards with
    // 0.75u gaps are 3 * 17.75u + 0.75u = 54u high.
    float const content = static_cast<float>(rows) * (c + g) + g;
    scroll.maxOffset = std::max(0.0f, content - height);
    // Clamped on each draw because the list can shrink or the panel change size between frames.
    scroll.offset = std::clamp(scroll.offset, 0.0f, scroll.maxOffset);

    // What the cards compare with: the piece worn in the selected slot.
    std::shared_ptr<ItemInstance> const wornHere = selectedSlot == kNoEquipSlot ? nullptr : worn(selectedSlot);
    // An empty slot counts 0, so each card then shows its own full sum as the gain.
    int const wornSum = wornHere ? totalSum(*wornHere) : 0;

    canvas.save();
    canvas.clipRect(x, top, x + w, top + height);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        float const row = static_cast<float>(i / static_cast<std::size_t>(n));
        float const col = static_cast<float>(i % static_cast<std::size_t>(n));
        float const xc = x + g + col * (c + g);
        float const yc = top + g + row * (c + g) - scroll.offset;
        // Cards wholly above or below the band are neither drawn nor given a target, so they
        // cannot be tapped.
        if (yc + c < top || yc > top + height) continue;
        GearEntry const& e = entries[i];
        drawCard(canvas, paint, e, xc, yc, c);
        if (selectedSlot != kNoEquipSlot) {
            // An entry without an instance counts 0. Against a worn sum of 12, a card of 15 shows
            // "+3" and a base entry "-12"; equal sums show nothing. The label comes after drawCard
            // so that it lies on top of the card.
            int const d = (e.instance ? totalSum(*e.instance) : 0) - wornSum;
            if (d != 0)
                text(canvas, paint, gui::square(xc, yc, c), d > 0 ? "+" + std::to_string(d) : std::to_string(d),
                     xc + 0.96f * c, yc + 0.14f * c, 0.13f * c, d > 0 ? 0xff28c83cu : 0xffdc3c28u, gfx::Paint::Right);
        }
        listRects.push_back({e, gui::square(xc, yc, c)});
    }
    canvas.restore();
    // Drawn after the clip is lifted, and only if part of the list is out of view.
    if (scroll.maxOffset > 0.0f)
        scroll.drawIndicator(canvas, paint, x + w - 1.5f * u, top, u, height, content, 0x9628c8a0u, 0x32ffffffu,
                             -1.0f);
}

// Draws both kinds of entry: one with an instance shows tier, sockets and stats, one without shows
// the base label and the no-stats text, in colours that belong to no tier.
void CharacterState::drawCard(gfx::Canvas& canvas, gfx::Paint& paint, GearEntry const& e, float xc, float yc,
                              float c) {
    float const u = panel.ui.unit, t = view.uiUnit;
    int const tier = e.instance ? gearTier(*e.instance) : 0;
    std::uint32_t const fill = e.instance ? kTierFill[tier] : 0xff161410u;
    std::uint32_t const accent = e.instance ? kTierAccent[tier] : 0xff645a46u;
    fillBox(canvas, paint, fill, xc, yc, xc + c, yc + c);
    outlineBox(canvas, paint, accent, std::min(0.4f * u, t), xc, yc, xc + c, yc + c);

    canvas.save();
    canvas.clipRect(xc, yc, xc + c, yc + c);
    auto box = gui::textBox(canvas, gui::square(xc, yc, c));
    if (!e.instance) {
        text(canvas, paint, i18n::tr("character.base", "Basis"), xc + 0.06f * c, yc + 0.221f * c, 0.17f * c,
             0xff645a46u);
    } else {
        text(canvas, paint, tierLabel(tier), xc + 0.06f * c, yc + 0.221f * c, 0.17f * c, accent);
        std::string const label = e.instance->socketLabel();
        if (!label.empty())
            text(canvas, paint, label, xc + 0.94f * c, yc + 0.221f * c, 0.17f * c, kGemGold, gfx::Paint::Right);
    }
    float const cx = xc + 0.5f * c;
    drawItemIcon(canvas, paint, e.type, cx, yc + 0.42f * c, 0.44f * c);
    // Same rule as in the slot cells: the fitted size comes back in paint.textSize and is read by
    // the draw call that follows.
    std::string const name = gui::fitLabel(paint, itemName(e.type), 0.15f * c, 0.92f * c, cellFloor(0.08f * c));
    text(canvas, paint, name, cx, yc + 0.76f * c, paint.textSize, 0xff8c7846u, gfx::Paint::Center);
    std::string const stats = gui::fitLabel(
        paint, e.instance ? e.instance->totalStatLine() : i18n::tr("character.no_stats", "keine Werte"), 0.14f * c,
        0.94f * c, cellFloor(0.06f * c));
    std::uint32_t const statColour =
        !e.instance ? 0x8c8c8264u : (e.instance->filledSockets() > 0 ? 0xffaadc6eu : 0xff6eaa6eu);
    text(canvas, paint, stats, cx, yc + 0.9f * c, paint.textSize, statColour, gfx::Paint::Center);
    canvas.restore();
}

}  // namespace

std::unique_ptr<GameState> makeCharacterState(GameView& view) { return std::make_unique<CharacterState>(view); }

}  // namespace game
