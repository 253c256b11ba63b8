// The horse stable's panel: the stable's level, four horse places with each
// horse's riding speed, the picker of the horses the player could stable,
// the speed lines, and the paddock with its troughs. While the stable is
// built it shows its level and the construction's progress.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/strings.h"
#include "game/coop_stable_rules.h"
#include "game/gui/rect.h"
#include "game/pen_rules.h"
#include "game/player.h"
#include "game/states/barn_panel.h"
#include "game/states/panel_styles.h"
#include "game/states/pen_barn_ui.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/view/paint_shapes.h"
#include "game/world/world_object.h"
#include "gfx/canvas.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {

// The body colour with red and green × 1.12 and blue × 1.1, each capped.
std::uint32_t muzzleOf(std::uint32_t body) {
    // The product is cut to a whole number and then capped: a channel of 240 times 1.12 is 268.8,
    // becomes 268 and ends at 255. Without the cap the excess would spill into the next channel
    // when the result is shifted into place.
    auto scale = [](std::uint32_t channel, float f) {
        return std::min<std::uint32_t>(255u, static_cast<std::uint32_t>(static_cast<float>(channel) * f));
    };
    std::uint32_t const r = scale((body >> 16) & 0xffu, 1.12f);
    std::uint32_t const g = scale((body >> 8) & 0xffu, 1.12f);
    std::uint32_t const b = scale(body & 0xffu, 1.1f);
    // The alpha is set to opaque whatever the body colour carried, since only its three lower
    // bytes were read.
    return 0xff000000u | (r << 16) | (g << 8) | b;
}

// A horse facing left in units of g about (cx, cy); m, l and k move its
// mane, legs and tail.
void drawHorse(gfx::Canvas& canvas, gfx::Paint& paint, float cx, float cy, float g, HorseColorInfo const& c, float m,
               float l, float k) {
    // The left, top, right and bottom edges of one box, as offsets from (cx, cy) in units of g.
    // Negative values lie left of or above that point.
    struct Part {
        float l, t, r, b;
        std::uint32_t colour;
    };
    std::uint32_t const body = c.body, mane = c.mane, accent = c.accent;
    // Painted in this order, so a later box covers an earlier one: the muzzle and eye must follow
    // the head, and the mane the neck. Only the lower edge of each leg's last box moves with l,
    // two longer while the other two are shorter, so its top stays joined at 8. The mane and tail
    // boxes shift as a whole by m and k.
    Part const parts[] = {
        {1, 2, 3, 6, body},
        {-3.5f, -1.5f, 1.5f, 3, body},
        {-4.5f, 0.5f, -2.5f, 3, muzzleOf(body)},
        {-4, 1.5f, -3.2f, 2.3f, 0xff322314u},
        {-1.5f, -0.5f, -0.2f, 0.8f, 0xff0f0c08u},
        {-1.3f, -0.3f, -0.6f, 0.2f, 0xffdcdcdcu},
        {-1.5f, -4, -0.5f, -1.2f, body},
        {0, -3.5f, 1, -1, body},
        {0.5f, -2.5f + m, 2, 3 + m, mane},
        {-1, -3 + m, 0.5f, -0.5f + m, mane},
        {-2, 5, 5, 8, body},
        {-1.5f, 8, -0.7f, 11 + l, accent},
        {0.2f, 8, 1, 11 - l, accent},
        {2.5f, 8, 3.3f, 11 + l, accent},
        {4, 8, 4.8f, 11 - l, accent},
        {4.8f, 4.5f + k, 6, 6 + k, mane},
        {5.5f, 5.5f + k, 7, 8 + k, mane},
    };
    for (Part const& p : parts)
        shapes::fillBox(canvas, paint, p.colour, cx + p.l * g, cy + p.t * g, cx + p.r * g, cy + p.b * g);
}

// Gathers what sets this panel apart from other barns: colours, prices' wording and texts. The
// panel's title is translated once, when the look is built; the texts given as functions are
// translated each time they are called, so they can show current values.
BarnLook stableLook() {
    BarnLook l{};
    l.name = "HorseStable";
    l.config = panelStyle(PanelStyle::HorseStable, i18n::tr("stable.title", "Pferdestall"));
    // Takes its numbers from the object and player passed in and captures nothing, so it holds no
    // pointer that could outlive them.
    l.headline = [](WorldObject const& o, Player const& player) {
        return i18n::tr("stable.level_line", "Stallstufe {{a}}/{{b}}   Tierhaltung Lv {{c}}",
                        {{"a", core::str(o.pen.level)},
                         {"b", core::str(kMaxPenLevel)},
                         {"c", core::str(player.skills.level(SkillType::HUSBANDRY))}});
    };
    l.levelText = 0xff96732du;
    l.levelBack = 0xff2d230cu;
    l.levelFill = 0xffbe963cu;
    l.constructionDays = constructionDays(ObjectType::HORSE_STABLE);
    l.count = [](int a, int b) {
        return i18n::tr("stable.horses", "Pferde: {{a}}/{{b}}   (Platz antippen)",
                        {{"a", core::str(a)}, {"b", core::str(b)}});
    };
    l.countColor = 0xffb48c37u;
    // Filled by position, so the values must keep the order in which the grid's fields are
    // declared.
    l.grid = {2, 14.0f, 2.5f, 0xff2d2312u, 0xff64461eu, 0xff1c160cu, 0xff64461eu, 0xff503c19u};
    l.firstLineOffset = 1.0f;
    l.troughBar = 0xff463214u;
    l.troughHeading = 0xffb48c37u;
    l.troughBoughtColor = 0xffb4963cu;
    l.troughHeadingText = [] { return i18n::tr("stable.trough_heading", "Außengatter & Tröge"); };
    l.troughBuy = [](int price) {
        return i18n::tr("stable.trough_buy", "Außengatter + Tröge kaufen  {{price}} G", {{"price", core::str(price)}});
    };
    l.troughBuilt = [] { return "🐴 " + i18n::tr("stable.trough_built", "Außengatter gebaut!"); };
    l.troughHint = [] { return i18n::tr("stable.trough_hint", "Zaun + Heutrog + Wassertrog — Pferde laufen frei"); };
    // The limit comes from kTroughCapacity, so the text follows that rule when it changes. The one
    // unit per horse and day is written into the text itself.
    l.troughDaily = [] {
        return i18n::tr("stable.trough_daily", "Tröge max. {{max}} — täglich 1 pro Pferd verbraucht",
                        {{"max", core::str(kTroughCapacity)}});
    };
    l.animated = true;
    l.pickerOverPanel = true;
    return l;
}

// Adds the horse-specific parts to BarnPanel: how a horse fills a slot, the lines of text, the
// slot tap and the picker. drawPicker records where each card lies and pick reads those places, so
// a tap is judged against the last drawn frame.
class HorseStableState final : public BarnPanel<StableHorse> {
public:
    // The member pointer tells the base which list of the object holds the occupants, and
    // kStablePlaces how many there may be. stableLook runs before this class's own members exist,
    // which works because it is a free function.
    HorseStableState(GameView& view, WorldObject* stable)
        : BarnPanel(view, stable, stableLook(), &WorldObject::horses, kStablePlaces) {}

private:
    // One card of the picker, as last drawn.
    struct PickerEntry {
        // Left empty while the card is scrolled out of the band.
        gui::Rect card;
        HorseColor color = HorseColor::BROWN;
        std::string label;
    };

    void drawOccupant(gfx::Canvas& canvas, gfx::Paint& paint, StableHorse const& horse, gui::Rect const& r,
                      std::size_t slot, int) override {
        // Sizes and offsets follow from the slot's width alone, so the horse and its two lines
        // keep their proportions at any panel size.
        float const S = r.w;
        float const cx = r.x + S / 2;
        float const i = static_cast<float>(slot);
        // The slot number shifts the phase of each swing, so that neighbouring horses do not move
        // in step. The amplitudes are in drawHorse's units: with l at most 0.4 the legs end at
        // 11.4 units, which is 0.18 + 0.04 × 11.4 = 0.636 of the side.
        float const m = 0.3f * std::sin(3.3f * time + 1.5f * i);
        float const l = 0.4f * std::sin(5 * time + 2 * i);
        float const k = 0.6f * std::sin(2.9f * time + 1.2f * i);
        // The horse stands in the slot's top two thirds (its hooves above
        // 0.64 of the side), clear of the name and speed lines below it.
        drawHorse(canvas, paint, cx, r.y + 0.18f * S, 0.04f * S, horseColorInfo(horse.color), m, l, k);
        slotText(canvas, paint, r, horseColorName(horse.color), cx, r.y + 0.76f * S, 0.13f * S, 0xffffffffu);
        // The multiplier's part above 1 is shown as a whole percentage with the fraction cut off:
        // 1.125 reads as +12 %.
        slotText(canvas, paint, r,
                 i18n::tr("stable.speed", "+{{a}} % Tempo",
                          {{"a", core::str(static_cast<int>((horse.speedMultiplier() - 1) * 100))}}),
                 cx, r.y + 0.87f * S, 0.12f * S, 0xffb4dc8cu);
        penui::drawSlotBadges(canvas, paint, panel, r.x, r.y, S, horse.level, horse.xp, horse.xpPerLevel(),
                              PenAnimal::kMaxLevel, 0xff231908u, 0xffc8a046u, 0xffbe963cu);
    }

    // The stable's bonus, the level-up rule, the speed each level adds and
    // what the troughs do.
    float drawLines(gfx::Canvas& canvas, gfx::Paint& paint, WorldObject const& o, float y) override {
        float const u = panel.ui.unit;
        float const mid = panel.x + panel.w / 2;
        // One percent for every five levels above the first: level 6 shows 1 and level 11 shows 2.
        text(canvas, paint,
             i18n::tr("stable.bonus", "Stallbonus: +{{a}} % Geschwindigkeit/Pferd", {{"a", core::str((o.pen.level - 1) / 5)}}),
             mid, y, 1.6f * u, 0xff8c6e2du);
        text(canvas, paint, i18n::tr("pen.levelup_days", "— Levelaufstieg: {{a}} Tage je Stufe —", {{"a", core::str(50)}}),
             mid, y + 2.5f * u, 1.6f * u, 0xff64501eu);
        text(canvas, paint, i18n::tr("stable.per_level", "Jede Stufe: +0,5 % Geschwindigkeit"), mid, y + 5 * u,
             1.5f * u, 0xffb4c896u);
        text(canvas, paint, i18n::tr("pen.trough_double_xp", "Trog = 2× XP → doppelt so schnelles Leveln"), mid,
             y + 7.5f * u, 1.4f * u, 0xff5a461eu);
        // The y below this block, 3 units under the last baseline. A line added above must move
        // this value along with it.
        return y + 10.5f * u;
    }

    PenTap tapSlot(WorldObject& o, std::size_t i) override { return tapStableSlot(view, o, i); }

    // The cards in rows of as many as the box holds, each row centred; the
    // box grows down by a row's pitch for each row after the first and moves
    // up when that would pass the panel's bottom. Rows beyond the panel's
    // height scroll within the box.
    void drawPicker(gfx::Canvas& canvas, gfx::Paint& paint) override {
        // Two scales are in use: u follows the panel and sets the layout, while t follows the view
        // and sets the border widths.
        float const u = panel.ui.unit;
        float const t = view.uiUnit;
        // The list is rebuilt on every draw, so the cards follow what the player has at that
        // moment. This needs view.player to be set.
        pickerEntries.clear();
        for (HorseChoice& choice : horseChoices(*view.player))
            pickerEntries.push_back({gui::Rect{}, choice.color, std::move(choice.label)});
        shapes::fillBox(canvas, paint, 0xa0000000u, 0, 0, view.viewWidth, view.viewHeight);
        float const cw = 14 * u, ch = 11.5f * u, gap = 2 * u;
        float const bx = panel.x + panel.w / 2;
        float const bw = 0.8f * panel.w;
        // n cards take n × cw + (n − 1) × gap, so adding one gap to the width lets a plain
        // division count them: a box of 62 u gives 64 / 16 = 4 cards, one of 61 u gives 3. At
        // least one is kept, because the count is a divisor below.
        std::size_t const perRow = std::max<std::size_t>(1, static_cast<std::size_t>((bw + gap) / (cw + gap)));
        // Rounded up: 9 cards at 4 per row give (9 + 3) / 4 = 3 rows. An empty list still counts
        // as one row, otherwise the unsigned rows - 1 below would wrap round.
        std::size_t const rows = std::max<std::size_t>(1, (pickerEntries.size() + perRow - 1) / perRow);
        float const pitch = ch + gap;
        float const allRows = static_cast<float>(rows - 1) * pitch;
        // The box is 25 u high plus this growth, so the limit keeps it within the panel's height.
        // Four rows need 3 × 13.5 = 40.5 u more; a panel 50 u high allows 25 u, and the remaining
        // 15.5 u become the scroll range.
        float const extra = std::min(allRows, std::max(0.0f, panel.h - 25 * u));
        pickerScroll.maxOffset = allRows - extra;
        // The range can shrink between frames when there are fewer horses or the panel changes
        // size, so an older offset is brought back into it before use.
        pickerScroll.offset = std::clamp(pickerScroll.offset, 0.0f, pickerScroll.maxOffset);
        // The centre line of the first row, from which the whole box is measured: it reaches 12.5
        // u above this line and 12.5 u plus the growth below it.
        float by = panel.y + 0.45f * panel.h;
        float const overflow = by + 12.5f * u + extra - (panel.y + panel.h);
        // With a panel 50 u high and 25 u of growth, the line starts at 22.5 u and the box would
        // end at 60 u. Moving up by the 10 u of overflow puts it at 12.5 u, and the box then fills
        // the panel exactly. The lower bound keeps its top from leaving the panel.
        if (overflow > 0) by = std::max(panel.y + 12.5f * u, by - overflow);
        gui::Rect const box{bx - bw / 2, by - 12.5f * u, bw, 25 * u + extra};
        penui::drawFramedBox(canvas, paint, box, 0xff1e160au, 0xff8c6428u, 2 * t);
        penui::boxText(canvas, paint, panel, box, i18n::tr("stable.pick", "Pferd wählen"), bx, by - 8.75f * u, 2.25f * u,
                       0xffc8a046u);
        // Between the title and the hint: the cards scroll here.
        pickerBand = {box.x, by - 6 * u, bw, extra + 14 * u};
        if (pickerEntries.empty()) {
            penui::boxText(canvas, paint, panel, box, i18n::tr("stable.none", "Kein Pferd verfügbar!"), bx, by + u,
                           1.9f * u, 0xff785a28u);
        } else {
            // The clip must be lifted again before the scroll indicator and the cancel hint, as
            // the hint lies below the band and would be cut away.
            canvas.save();
            canvas.clipRect(pickerBand.x, pickerBand.y, pickerBand.right(), pickerBand.bottom());
            for (std::size_t k = 0; k < pickerEntries.size(); ++k) {
                std::size_t const row = k / perRow;
                // the row's centre line
                float const cy = by + static_cast<float>(row) * pitch - pickerScroll.offset;
                PickerEntry& e = pickerEntries[k];
                // A card reaches from 4.5 u above its row's line to 7 u below it. The first row is
                // therefore skipped once the offset passes 13 u, as the band begins 6 u above the
                // unscrolled line.
                if (cy - 4.5f * u + ch < pickerBand.y || cy - 4.5f * u > pickerBand.bottom()) {
                    e.card = {};  // out of sight: no tap may find it where it was
                    continue;
                }
                // The last row may be short: of 9 cards at 4 per row, the third row has 9 − 8 = 1.
                // Centring on this count rather than on perRow puts that card in the middle.
                std::size_t const inRow = std::min(perRow, pickerEntries.size() - row * perRow);
                float const n = static_cast<float>(inRow);
                float const first = bx - (n * cw + (n - 1) * gap) / 2;
                e.card = {first + static_cast<float>(k % perRow) * (cw + gap), cy - 4.5f * u, cw, ch};
                float const x = e.card.x;
                penui::drawFramedBox(canvas, paint, e.card, 0xff322612u, 0xff6e501eu, t);
                HorseColorInfo const& info = horseColorInfo(e.color);
                shapes::fillBox(canvas, paint, info.body, x + 0.2f * cw, cy - 3 * u, x + 0.8f * cw, cy + 1.25f * u);
                shapes::fillBox(canvas, paint, info.mane, x + 0.3f * cw, cy - 3.75f * u, x + 0.5f * cw,
                                cy - 1.5f * u);
                slotText(canvas, paint, e.card, horseColorName(e.color), x + cw / 2, cy + 4.5f * u, 1.5f * u,
                         0xffffffffu);
                slotText(canvas, paint, e.card, e.label, x + cw / 2, cy + 6.25f * u, 1.25f * u, 0xffb4a064u);
            }
            canvas.restore();
            // The whole content is the visible band plus what can be scrolled, so that sum is
            // passed as the full height beside the band's own.
            if (pickerScroll.maxOffset > 0)
                pickerScroll.drawIndicator(canvas, paint, box.right() - 1.5f * u, pickerBand.y, u, pickerBand.h,
                                           pickerBand.h + pickerScroll.maxOffset, 0x96c8a046u, 0x32ffffffu, -1.0f);
        }
        penui::boxText(canvas, paint, panel, box, i18n::tr("stable.cancel_hint", "Tippe außerhalb zum Abbrechen"), bx,
                       by + 10.5f * u + extra, 1.5f * u, 0xff645028u);
    }

    void pick(WorldObject& o, float x, float y) override {
        // A card cut by the band keeps its full rectangle, so its hidden part may lie under the
        // title or the hint. Testing the band first keeps a tap there from choosing it.
        if (!pickerBand.contains(x, y)) return;
        for (PickerEntry const& e : pickerEntries) {
            if (!e.card.contains(x, y)) continue;
            stableHorse(view, o, e.color);
            break;
        }
    }

    gui::Rect pickerBand;  // where the cards show, as last drawn
    std::vector<PickerEntry> pickerEntries;  // in the view's coordinates
};

}  // namespace

// The class is local to this file, so this function is the way to open the panel.
std::unique_ptr<GameState> makeHorseStableState(GameView& view, WorldObject* stable) {
    return std::make_unique<HorseStableState>(view, stable);
}

}  // namespace game
