/*
 * Draws the blocks that animal panels have in common, sized in the panel's unit, and turns taps on
 * the trough section into actions. Text is first fitted with gui::fitLabel, which may shorten the
 * string and leaves the chosen size in paint.textSize, so the size has to be read after that call.
 * No state is held here: drawTroughSection writes its button rectangles into the caller's
 * TroughHits, and handleTroughTouch tests a later tap against them. A draw therefore has to come
 * before a tap can hit a button. Positions are in the scrolled content's coordinates, which
 * scrolledBody derives from the panel's scroll offset.
 */
#include "game/states/pen_barn_ui.h"

#include <algorithm>

#include "core/strings.h"
#include "game/gui/fit_text.h"
#include "game/gui/text_box.h"
#include "game/pen_rules.h"
#include "game/player.h"
#include "game/view/game_view.h"
#include "game/view/overlay_panel.h"
#include "game/view/paint_shapes.h"
#include "gfx/canvas.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game::penui {

namespace {

constexpr std::uint32_t kWhite = 0xffffffffu;
constexpr std::uint32_t kHintColour = 0xff78552du;
constexpr std::uint32_t kDailyColour = 0xff8c6428u;

// The filled share of a level's experience: whole at the top level, else
// xp / xpPerLevel held to 0..1.
float levelShare(int level, int xp, int xpPerLevel, int maxLevel) {
    // Tested first, so at the top level neither leftover xp nor a zero xpPerLevel matters.
    if (level >= maxLevel) return 1.0f;
    // Keeps the division below from meeting zero; a level without a positive requirement shows an
    // empty bar.
    if (xpPerLevel <= 0) return 0.0f;
    // With 120 xp per level, 30 xp gives 0.25, 150 xp is held to 1 and a negative xp to 0.
    return std::clamp(static_cast<float>(xp) / static_cast<float>(xpPerLevel), 0.0f, 1.0f);
}

// Turns a rectangle of corner, width and height into the four edges that shapes::fillBox takes.
void fill(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, std::uint32_t colour) {
    shapes::fillBox(canvas, paint, colour, r.x, r.y, r.right(), r.bottom());
}

// Draws the string as it is, without fitting it; callers shorten it with gui::fitLabel first and
// pass the resulting paint.textSize.
void text(gfx::Canvas& canvas, gfx::Paint& paint, std::string const& s, float x, float y, float size,
          std::uint32_t colour, bool centred = false) {
    shapes::text(canvas, paint, s, x, y, size, colour, centred ? gfx::Paint::Center : gfx::Paint::Left);
}

// The shrunk and cut line in room, drawn for box.
void fitted(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& box, float room, std::string const& s, float x,
            float y, float size, std::uint32_t colour, bool centred, float u) {
    // The floor for shrinking is never above the requested size, so a line asked for in small type
    // is not pushed up to the readable size. This call also sets the paint.textSize that the next
    // line draws with.
    std::string const shown = gui::fitLabel(paint, s, size, room, std::min(size, gui::kReadablePanelUnits * u));
    shapes::text(canvas, paint, box, shown, x, y, paint.textSize, colour,
                 centred ? gfx::Paint::Center : gfx::Paint::Left);
}

// A button filled in `body` with its label centred at 0.72 of its height,
// shrunk (and only then cut) to 0.9 of its width; u is the panel's unit.
void button(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, std::uint32_t body, std::string const& label,
            std::uint32_t labelColour, float size, float u) {
    fill(canvas, paint, r, body);
    gui::reportControl(canvas, r);
    // A named object, not a temporary, so that it lasts until the label below has been drawn.
    gfx::TextBox box(canvas, r.x, r.y, r.right(), r.bottom());
    std::string const shown = gui::fitLabel(paint, label, size, 0.9f * r.w, std::min(size, gui::kReadablePanelUnits * u));
    text(canvas, paint, shown, r.x + r.w / 2, r.y + 0.72f * r.h, paint.textSize, labelColour, true);
}

}  // namespace

// Moves the body from its place on the panel to its place in the content: with the body at y 100
// and a scroll offset of 40 the result starts at 140, so a line at content y 150 appears 10 below
// the body's top. Width and height stay as they are.
gui::Rect scrolledBody(OverlayPanel const& panel) {
    gui::Rect b = panel.bodyRect();
    b.y += panel.scrollOffset;
    return b;
}

void bodyText(gfx::Canvas& canvas, gfx::Paint& paint, OverlayPanel const& panel, std::string const& s, float x,
              float y, float size, std::uint32_t colour, bool centred) {
    float const u = panel.ui.unit;
    gui::Rect const body = scrolledBody(panel);
    // A line shows only whole: one the body's edges would cut (its
    // descenders on the border) waits until scrolling brings it in.
    float const seenTop = panel.contentTop - 2.5f * u + panel.scrollOffset;
    // The line is taken to reach from y - size to y + 0.3 * size. With seenTop at 20u and size 2u,
    // a baseline at 22u is drawn, while one at 21u has its top at 19u, above the limit of 19.5u,
    // and is left out. The caller isn't told, so its layout stays the same while scrolling.
    if (y - size < seenTop - 0.5f * u || y + 0.3f * size > body.bottom()) return;
    // Centred text may spread only as far as the nearer edge allows: in a body from 0 to 40u, a
    // centre at 10u leaves 2 * 10u - 2u = 18u. Left-aligned text from 2u gets 40u - 1u - 2u = 37u.
    float const room = centred ? 2.0f * std::min(x - body.x, body.right() - x) - 2.0f * u : body.right() - u - x;
    fitted(canvas, paint, body, room, s, x, y, size, colour, centred, u);
}

void boxText(gfx::Canvas& canvas, gfx::Paint& paint, OverlayPanel const& panel, gui::Rect const& box,
             std::string const& s, float x, float y, float size, std::uint32_t colour) {
    float const u = panel.ui.unit;
    // Unlike bodyText this makes no visibility test, so the line is passed on for drawing even
    // when its box is partly scrolled away.
    fitted(canvas, paint, box, box.w - u, s, x, y, size, colour, true, u);
}

float drawLevelBar(gfx::Canvas& canvas, gfx::Paint& paint, OverlayPanel const& panel, float y, std::string const& label,
                   int level, int xp, int xpPerLevel, int maxLevel, std::uint32_t textColor, std::uint32_t backColor,
                   std::uint32_t fillColor) {
    float const u = panel.ui.unit;
    // The label can be left out near the body's edge by bodyText, while the bar below is filled
    // regardless.
    bodyText(canvas, paint, panel, label, panel.x + panel.w / 2, y, 1.9f * u, textColor, true);
    gui::Rect const bar{panel.x + 2 * u, y + 1.5f * u, panel.w - 4 * u, 1.75f * u};
    fill(canvas, paint, bar, backColor);
    float const share = levelShare(level, xp, xpPerLevel, maxLevel);
    // At a share of 0 only the back colour is drawn, which avoids a fill of zero width.
    if (share > 0) fill(canvas, paint, {bar.x, bar.y, bar.w * share, bar.h}, fillColor);
    return bar.bottom() + 2.5f * u;
}

gui::Rect drawCollectButton(gfx::Canvas& canvas, gfx::Paint& paint, OverlayPanel const& panel, GameView const& view,
                            float y, std::string const& label, int count, BasketColours const& colours) {
    float const u = panel.ui.unit;
    gui::Rect const r{panel.x + 2 * u, y, panel.w - 4 * u, 7 * u};
    bool const full = count >= 1;
    fill(canvas, paint, r, full ? colours.fill : colours.emptyFill);
    if (full) fill(canvas, paint, {r.x, r.y, r.w, 0.75f * u}, colours.accent);
    gui::reportControl(canvas, r);
    {
        // The inner scope ends this text box before the outline is drawn, so it covers the label
        // alone.
        gfx::TextBox box(canvas, r.x, r.y, r.right(), r.bottom());
        std::string const shown = gui::fitLabel(paint, label, 2.25f * u, 0.95f * r.w, gui::kReadablePanelUnits * u);
        text(canvas, paint, shown, r.x + r.w / 2, r.y + 0.68f * r.h, paint.textSize,
             full ? kWhite : colours.emptyText, true);
    }
    // Drawn last so that the outline lies over the fill and the accent stripe. Its width comes
    // from the view's unit, not the panel's.
    shapes::outlineBox(canvas, paint, full ? colours.outline : colours.emptyOutline, view.uiUnit, r.x, r.y, r.right(),
                       r.bottom());
    // The rectangle doesn't tell whether the basket was greyed, so a caller handling a tap on it
    // has to look at the count itself.
    return r;
}

void drawEmptySlot(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float size, std::uint32_t color,
                   float textShare) {
    gui::Rect const slot{x, y, size, size};
    auto box = gui::textBox(canvas, slot);
    // The last argument lets the text shrink to 60 % of its starting size. For a slot of side 100
    // and the default share of 0.22 it starts at 22, may go down to 13.2, and has a width of 90 to
    // fit into.
    std::string const shown =
        gui::fitLabel(paint, i18n::tr("hive.empty", "leer"), textShare * size, 0.9f * size, 0.6f * textShare * size);
    text(canvas, paint, shown, x + size / 2, y + 0.6f * size, paint.textSize, color, true);
}

void drawConstruction(gfx::Canvas& canvas, gfx::Paint& paint, OverlayPanel const& panel, float y, int daysLeft,
                      float totalDays, std::uint32_t textColor) {
    float const u = panel.ui.unit;
    // With 3 of 4 days left this gives 0.25. More days left than totalDays is held to 0, and a
    // totalDays of 0 or less counts as done instead of being divided by.
    float const done =
        totalDays > 0 ? std::clamp((totalDays - static_cast<float>(daysLeft)) / totalDays, 0.0f, 1.0f) : 1.0f;
    bodyText(canvas, paint, panel,
             i18n::tr("pen.under_construction", "Im Bau — noch {{a}} Tag(e)", {{"a", core::str(daysLeft)}}),
             panel.x + 2 * u, y + 2 * u, 2.5f * u, textColor, false);
    gui::Rect const bar{panel.x + 2 * u, y + 4 * u, panel.w - 4 * u, 5 * u};
    fill(canvas, paint, bar, 0xff323232u);
    if (done > 0) fill(canvas, paint, {bar.x, bar.y, bar.w * done, bar.h}, 0xff50c850u);
    {
        auto box = gui::textBox(canvas, bar);
        // The percentage is cut, not rounded: 2 of 3 days left shows 33, 1 of 3 left shows 66.
        text(canvas, paint,
             i18n::tr("pen.percent_done", "{{a}} % fertig", {{"a", core::str(static_cast<int>(done * 100))}}),
             bar.x + u, bar.y + 3.6f * u, 2 * u, kWhite);
    }
}

void drawFramedBox(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, std::uint32_t fill,
                   std::uint32_t outline, float width) {
    // The parameter named fill hides the helper of that name in this function, so shapes::fillBox
    // is called directly.
    shapes::fillBox(canvas, paint, fill, r.x, r.y, r.right(), r.bottom());
    shapes::outlineBox(canvas, paint, outline, width, r.x, r.y, r.right(), r.bottom());
}

void drawLevelBox(gfx::Canvas& canvas, gfx::Paint& paint, OverlayPanel const& panel, float x, float y, float size,
                  int level, std::uint32_t boxColor, std::uint32_t textColor) {
    // The badge scales with the slot, not with the panel's unit: a slot of side 100 gets a badge
    // of 28 by 19.6.
    gui::Rect const badge{x, y, 0.28f * size, 0.196f * size};
    fill(canvas, paint, badge, boxColor);
    // Centred on the badge's height (its letters' descent stays inside),
    // shrunk toward the readable floor when a long level is wider.
    float const u = panel.ui.unit;
    shapes::textIn(canvas, paint, badge, "L" + core::str(level), 0.154f * size, textColor, gfx::Paint::Left,
                   gui::kReadablePanelUnits * u, 0.25f * u);
}

void drawSlotBadges(gfx::Canvas& canvas, gfx::Paint& paint, OverlayPanel const& panel, float x, float y, float size,
                    int level, int xp, int xpPerLevel, int maxLevel, std::uint32_t boxColor, std::uint32_t textColor,
                    std::uint32_t fillColor) {
    float const u = panel.ui.unit;
    drawLevelBox(canvas, paint, panel, x, y, size, level, boxColor, textColor);
    // The strip lies inside the slot, ending at its bottom edge. It is painted over its full width
    // first, so the part not yet earned shows in boxColor.
    gui::Rect const strip{x, y + size - 1.25f * u, size, 1.25f * u};
    fill(canvas, paint, strip, boxColor);
    float const share = levelShare(level, xp, xpPerLevel, maxLevel);
    if (share > 0) fill(canvas, paint, {strip.x, strip.y, size * share, strip.h}, fillColor);
}

void drawTroughSection(gfx::Canvas& canvas, gfx::Paint& paint, OverlayPanel const& panel, GameView const& view, float y,
                       TroughRefs const& refs, TroughStyle const& style, TroughHits* hits) {
    *hits = TroughHits{};
    float const u = panel.ui.unit;
    float const px = panel.x;
    float const pw = panel.w;
    Player const& player = *view.player;
    fill(canvas, paint, {px + 2 * u, y, pw - 4 * u, u}, style.barColor);
    bodyText(canvas, paint, panel, style.heading, px + 2 * u, y + 4 * u, 2.25f * u, style.headingColor, false);

    if (!*refs.owned) {
        // Centred in the panel: at a panel width of 60u the button starts 14u from the left edge.
        // It ends at y + 12u, which puts the two hint lines at y + 14.5u and y + 17u.
        hits->buy = {px + (pw - 32 * u) / 2, y + 5.5f * u, 32 * u, 6.5f * u};
        // Only picks the colours. The rectangle is stored in hits either way, so a tap on the
        // greyed button still reaches buyPenEnclosure.
        bool const affordable = player.itemCount(ItemType::COIN) >= enclosurePrice(refs.building);
        button(canvas, paint, hits->buy, affordable ? 0xff285a28u : 0xff231c19u, style.buyLabel,
               affordable ? 0xff64c850u : 0xff64503cu, 2 * u, u);
        float const below = hits->buy.bottom();
        bodyText(canvas, paint, panel, style.hint, px + 2 * u, below + 2.5f * u, 1.6f * u, kHintColour, false);
        bodyText(canvas, paint, panel, i18n::tr("pen.fed_double_xp", "Gefüttert & getränkt → 2× schnelleres Leveln"),
                 px + 2 * u, below + 5 * u, 1.6f * u, kHintColour, false);
        return;
    }

    bodyText(canvas, paint, panel, style.dailyText, px + 2 * u, y + 7.5f * u, 1.65f * u, kDailyColour, false);
    bodyText(canvas, paint, panel, i18n::tr("pen.fed_is_double_xp", "Gefüttert & getränkt = 2× XP"), px + 2 * u,
             y + 10.5f * u, 1.65f * u, kDailyColour, false);
    float const r = y + 13.5f * u;
    // Two equal boxes with gaps of 2u at the left, between them and at the right. For a panel 60u
    // wide hw is 27u, with hay from 2u to 29u and water from 31u to 58u.
    float const hw = (pw - 6 * u) / 2;
    gui::Rect const hayBox{px + 2 * u, r, hw, 11 * u};
    gui::Rect const waterBox{px + 4 * u + hw, r, hw, 11 * u};
    fill(canvas, paint, hayBox, 0xff37260fu);
    fill(canvas, paint, waterBox, 0xff0f233au);
    int const hay = *refs.hay;
    int const water = *refs.water;
    // Hay in the player's bag, as opposed to hay, which is what lies in the trough.
    int const held = player.itemCount(ItemType::HAY);
    std::string const cap = core::str(refs.capacity);
    fitted(canvas, paint, hayBox, hw - 2 * u,
           "🌿 " + i18n::tr("pen.hay_trough", "Heutrog: {{a}}/{{b}}", {{"a", core::str(hay)}, {"b", cap}}),
           hayBox.x + u, r + 3.5f * u, 1.9f * u, 0xffa06e2du, false, u);
    fitted(canvas, paint, hayBox, hw - 2 * u, i18n::tr("pen.in_bag_hay", "Rucksack: {{a}} 🌿", {{"a", core::str(held)}}),
           hayBox.x + u, r + 6 * u, 1.5f * u, 0xff645028u, false, u);
    fitted(canvas, paint, waterBox, hw - 2 * u,
           "💧 " + i18n::tr("pen.water_trough", "Wasser: {{a}}/{{b}}", {{"a", core::str(water)}, {"b", cap}}),
           waterBox.x + u, r + 3.5f * u, 1.9f * u, 0xff468cd2u, false, u);
    fitted(canvas, paint, waterBox, hw - 2 * u, i18n::tr("pen.water_free", "(kostet nichts)"), waterBox.x + u,
           r + 6 * u, 1.5f * u, 0xff325a82u, false, u);

    // The same rectangles are drawn below and tested by handleTroughTouch, so what is seen and
    // what can be tapped stay in step.
    hits->addHay = {hayBox.x, r + 6.5f * u, hw - 2 * u, 5 * u};
    hits->addWater = {waterBox.x, r + 6.5f * u, hw - 2 * u, 5 * u};
    // Hay needs both some in the bag and room in the trough, water only room. As with the buy
    // button this decides colours alone; handleTroughTouch passes the tap on without asking these
    // conditions.
    bool const hayOk = held >= 1 && hay < refs.capacity;
    bool const waterOk = water < refs.capacity;
    button(canvas, paint, hits->addHay, hayOk ? 0xff28461cu : 0xff1c180fu, i18n::tr("pen.add_hay", "+5 Heu einlegen"),
           hayOk ? 0xff9bd74bu : 0xff46412du, 1.75f * u, u);
    button(canvas, paint, hits->addWater, waterOk ? 0xff143c6eu : 0xff0f161eu,
           i18n::tr("pen.add_water", "+5 Wasser auffüllen"), waterOk ? 0xff50a5f0u : 0xff2d4150u, 1.75f * u, u);
}

// The branch follows *refs.owned at the moment of the tap, while the rectangles date from the last
// draw. Right after a purchase the trough buttons therefore have no place until the section is
// drawn again. True means that a button was hit, not that something was bought or added.
bool handleTroughTouch(GameView& view, TroughRefs const& refs, TroughStyle const& style, TroughHits const& hits,
                       float x, float y) {
    if (!*refs.owned) {
        if (!hits.buy.contains(x, y)) return false;
        buyPenEnclosure(view, refs.building, *refs.owned, style.boughtBanner, style.boughtBannerColor);
        return true;
    }
    if (hits.addHay.contains(x, y)) {
        addTroughHay(view, *refs.hay, refs.capacity);
        return true;
    }
    if (hits.addWater.contains(x, y)) {
        addTroughWater(view, *refs.water, refs.capacity);
        return true;
    }
    return false;
}

}  // namespace game::penui
