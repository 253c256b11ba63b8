// The panel the animal buildings share: the pen's level (or the coop's
// husbandry line), its construction, a grid of animal slots, the lines under
// it, the product baskets, the enclosure with its troughs and a picker of
// what to put into an empty slot. Each building's screen gives its look and
// texts (BarnLook); the barns and the sheep pen also the drawing of their
// animal's head, the coop and the stable draw their slots, lines and picker
// themselves. The panel keeps its building by id and closes when the
// building is gone.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/coop_stable_rules.h"
#include "game/gui/scroll_helper.h"
#include "game/items/item_type.h"
#include "game/pen_rules.h"
#include "game/player.h"
#include "game/states/dimmed_screen.h"
#include "game/states/pen_barn_ui.h"
#include "game/states/requested_screen.h"
#include "game/view/game_view.h"
#include "game/view/overlay_panel.h"
#include "game/view/paint_shapes.h"
#include "game/world/store_caps.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "gfx/text.h"
#include "i18n/i18n.h"

namespace game {

// One product basket: where its store is, what it gives and how it says so.
struct BarnBasket {
    PenText1 label;  // with the count
    int WorldObject::*store;
    ItemType item;
    penui::BasketColours colours;
    PenText1 collected;  // the banner, icon included
    std::uint32_t collectedColor;
    // The building's own rule for emptying the store, in place of the above.
    int (*collect)(GameModel& game, WorldObject& building) = nullptr;
};

// A line drawn in an occupied slot: text size and baseline as shares of the
// slot's side.
struct SlotLine {
    PenText1 text = nullptr;  // with the amount
    std::uint32_t color = 0;
    float size = 0;
    float at = 0;
};

// The grid of animal slots and its colours.
struct BarnGrid {
    int columns;
    float slotUnits;  // a slot's side in units
    float gapUnits;   // between slots, across and down
    std::uint32_t occupiedFill, occupiedOutline;
    std::uint32_t emptyFill, emptyOutline, emptyText;
    float emptyTextShare = 0.22f;  // of the slot's side
};

// The barns' texts a building may give its own of.
inline std::string barnLevelLine(WorldObject const& o, Player const& player) {
    return i18n::tr("barn.level_line", "Stallstufe {{a}}/{{b}}   Tierhaltung Lv {{c}}",
                    {{"a", std::to_string(o.pen.level)},
                     {"b", std::to_string(kMaxPenLevel)},
                     {"c", std::to_string(player.skills.level(SkillType::HUSBANDRY))}});
}
inline std::string barnTroughHeading() { return i18n::tr("barn.trough_heading", "Gehege & Tröge"); }
inline std::string barnTroughBuy(int price) {
    return i18n::tr("barn.trough_buy", "Gehege + Tröge kaufen  {{price}} G", {{"price", std::to_string(price)}});
}
inline std::string barnTroughBuilt() { return "🌿 " + i18n::tr("barn.trough_built", "Futtertrog gebaut!"); }

// What tells one building's panel from another's.
struct BarnLook {
    char const* name;  // the screen's name
    OverlayPanel::Config config;
    // The line at the top, over the level bar when there is one.
    std::string (*headline)(WorldObject const& building, Player const& player) = barnLevelLine;
    bool levelBar = true;
    std::uint32_t levelText, levelBack, levelFill;  // levelFill also the construction's text
    int constructionDays;        // of the kind, for the construction bar
    float constructionEnd = 15;  // units from the construction's top to the body's end
    PenText2 count;        // animals, places
    std::uint32_t countColor;
    BarnGrid grid;
    PenText0 animalName;
    float nameSize, nameAt;
    SlotLine yield;        // the base yield plus the pen's bonus
    SlotLine secondYield;  // the second product, without the bonus; only when it is above 0
    std::uint32_t badgeBox, badgeText, badgeFill;
    float firstLineOffset;  // units from the grid's last row step to the first line
    PenText2 missBonus;     // the two husbandry chances in whole per cent
    std::uint32_t missBonusColor;
    PenText1 bonus;  // with the pen's bonus
    std::uint32_t bonusColor;
    int levelUpDays;
    std::uint32_t levelUpColor;
    PenText0 table;
    std::uint32_t tableColor;
    std::uint32_t doubleXpColor;
    std::vector<BarnBasket> baskets;  // tested in this order
    bool enclosure = true;            // the enclosure and its troughs below the baskets
    std::uint32_t troughBar, troughHeading, troughBoughtColor;
    PenText0 troughHeadingText = barnTroughHeading;
    PenText1 troughBuy = barnTroughBuy;    // with the price
    PenText0 troughBuilt = barnTroughBuilt;  // the banner, icon included
    PenText0 troughHint, troughDaily;
    PenSlotTexts slotTexts;
    bool animated;  // the animals move with the panel's clock
    // The picker covers the whole view and takes every touch, wheel and key
    // until a touch ends or a key closes it; else it lies in the body, where
    // the baskets still take taps and Escape still closes the panel.
    bool pickerOverPanel = false;
};

// Shorthands of the buildings' looks: a number as text, and a box filled by
// its edges.
inline std::string penNumber(int v) { return std::to_string(v); }
inline void penBox(gfx::Canvas& canvas, gfx::Paint& paint, float left, float top, float right, float bottom,
                   std::uint32_t colour) {
    shapes::fillBox(canvas, paint, colour, left, top, right, bottom);
}

// Two boxes mirrored about x = cx, from inner to outer on each side.
inline void penBoxPair(gfx::Canvas& canvas, gfx::Paint& paint, float cx, float inner, float outer, float top,
                       float bottom, std::uint32_t colour) {
    penBox(canvas, paint, cx + inner, top, cx + outer, bottom, colour);
    penBox(canvas, paint, cx - outer, top, cx - inner, bottom, colour);
}

// Draws an animal's head on the grid v round (cx, cy); bob moves what it
// chews.
using HeadDrawer = void (*)(gfx::Canvas& canvas, gfx::Paint& paint, float cx, float cy, float v, float bob);

// What the panel's own slots show and move: the player's bag of the animal,
// the item a new one comes from, its yields and its head. A building that
// draws and taps its slots itself leaves it empty.
template <class Animal>
struct BarnStock {
    std::vector<Animal> Player::*bag = nullptr;
    ItemType item{};
    int (Animal::*yield)() const = nullptr;
    int (Animal::*secondYield)() const = nullptr;
    HeadDrawer head = nullptr;
};

template <class Animal>
class BarnPanel : public ObjectScreen {
public:
    using Herd = std::vector<Animal> WorldObject::*;

    BarnPanel(GameView& view, WorldObject* building, BarnLook look, Herd herd, std::size_t places,
              BarnStock<Animal> stock = {})
        : ObjectScreen(view, look.name, true, building),
          look_(std::move(look)),
          herd_(herd),
          places_(places),
          stock_(stock),
          panel(view, look_.config),
          slotRects(places),
          basketRects(look_.baskets.size()) {}

    void update(float dt) override {
        if (!building()) {
            view.states.pop();
            return;
        }
        if (look_.animated) time += dt;
        if (pickerOpen) pickerScroll.update(dt);
    }

    void onEnter() override { panel.playOpenSound(); }

    bool onScroll(float amount, float, float) override {
        if (!(look_.pickerOverPanel && pickerOpen))
            panel.onWheel(amount);
        else
            pickerScroll.onWheel(amount);
        return true;
    }

    bool onKeyDown(int key) override {
        if (look_.pickerOverPanel && pickerOpen) {
            pickerOpen = false;
            return true;
        }
        return ObjectScreen::onKeyDown(key);
    }

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        WorldObject* const o = building();
        if (!o) return;
        float const c = panel.drawPanel(canvas, paint);
        panel.beginScroll(canvas);
        float const u = panel.ui.unit;
        // Nothing of the body over the panel's bottom border.
        gui::Rect const body = penui::scrolledBody(panel);
        canvas.clipRect(panel.x, body.y, panel.x + panel.w, body.bottom());
        float const px = panel.x;
        float const pw = panel.w;
        float const mid = px + pw / 2;
        Player const& player = *view.player;
        std::vector<Animal> const& herd = o->*herd_;

        std::string const headline = look_.headline(*o, player);
        float y1 = c + 5.5f * u;
        if (look_.levelBar)
            y1 = penui::drawLevelBar(canvas, paint, panel, c + 2 * u, headline, o->pen.level, o->pen.xp,
                                     kPenXpPerLevel, kMaxPenLevel, look_.levelText, look_.levelBack, look_.levelFill);
        else
            text(canvas, paint, headline, mid, c + 2 * u, 1.9f * u, look_.levelText);
        if (!o->isConstructed()) {
            penui::drawConstruction(canvas, paint, panel, y1, o->constructionDaysLeft,
                                    static_cast<float>(look_.constructionDays), look_.levelFill);
            panel.endScroll(canvas, y1 + look_.constructionEnd * u);
            return;
        }

        text(canvas, paint, look_.count(static_cast<int>(herd.size()), static_cast<int>(places_)), mid, y1, 2.25f * u,
             look_.countColor);

        float const S = look_.grid.slotUnits * u;
        float const gap = look_.grid.gapUnits * u;
        int const columns = std::max(1, look_.grid.columns);
        int const rows = (static_cast<int>(places_) + columns - 1) / columns;
        float const left = px + (pw - (static_cast<float>(columns) * S + static_cast<float>(columns - 1) * gap)) / 2;
        float const ys = y1 + 3 * u;
        int const bonus = penYieldBonus(o->pen.level);
        for (std::size_t i = 0; i < places_; ++i) {
            int const col = static_cast<int>(i) % columns;
            int const row = static_cast<int>(i) / columns;
            gui::Rect const r{left + static_cast<float>(col) * (S + gap), ys + static_cast<float>(row) * (S + gap), S,
                              S};
            slotRects[i] = r;
            if (i < herd.size()) {
                frame(canvas, paint, r, look_.grid.occupiedFill, look_.grid.occupiedOutline);
                drawOccupant(canvas, paint, herd[i], r, i, bonus);
            } else {
                frame(canvas, paint, r, look_.grid.emptyFill, look_.grid.emptyOutline);
                penui::drawEmptySlot(canvas, paint, r.x, r.y, r.w, look_.grid.emptyText, look_.grid.emptyTextShare);
            }
        }

        float y = drawLines(canvas, paint, *o, ys + static_cast<float>(rows) * (S + gap) + look_.firstLineOffset * u);
        for (std::size_t b = 0; b < look_.baskets.size(); ++b) {
            BarnBasket const& basket = look_.baskets[b];
            int const count = o->*basket.store;
            basketRects[b] =
                penui::drawCollectButton(canvas, paint, panel, view, y, basket.label(count), count, basket.colours);
            y = basketRects[b].bottom() + 1.5f * u;
        }
        float const yt = basketRects.empty() ? y : basketRects.back().bottom() + 2 * u;
        float end = yt + u;
        if (look_.enclosure) {
            penui::drawTroughSection(canvas, paint, panel, view, yt, troughRefs(*o), troughStyle(*o), &troughHits);
            // Down to below the section's last line or its troughs, with
            // room for the letters' descent and a margin over the border.
            end = yt + (o->pen.troughs ? 26.5f : 19.5f) * u;
        }
        // The picker lies over the body as a screen of its own: what it
        // covers or shades is behind it, not under its texts.
        if (pickerOpen && !look_.pickerOverPanel) {
            gfx::beginTextLayer();
            drawPicker(canvas, paint);
        }
        panel.endScroll(canvas, end);
        drawScrollBar(canvas, paint);
        if (pickerOpen && look_.pickerOverPanel) {
            gfx::beginTextLayer();
            drawPicker(canvas, paint);
        }
    }

    bool onTouch(input::MotionEvent const& event) override {
        WorldObject* const o = building();
        if (pickerOpen && look_.pickerOverPanel) {
            // While its cards scroll, a drag moves them and only a release
            // that never travelled picks; else every release picks.
            bool const scrolls = pickerScroll.maxOffset > 0;
            if (scrolls ? !pickerScroll.tapped(event.action, event.y()) : event.action != input::kActionUp)
                return true;
            if (o) pick(*o, event.x(), event.y());
            pickerOpen = false;
            return true;
        }
        if (handlePanelTouch(view, panel, event, o)) return true;
        if (!o || !o->isConstructed()) return true;
        float const x = event.x();
        float const y = event.y() + panel.scrollOffset;

        for (std::size_t b = 0; b < look_.baskets.size(); ++b) {
            BarnBasket const& basket = look_.baskets[b];
            if (o->*basket.store > 0 && basketRects[b].contains(x, y)) {
                if (basket.collect)
                    basket.collect(view, *o);
                else
                    collectPenStore(view, o->*basket.store, basket.item, basket.collected, basket.collectedColor);
                return true;
            }
        }
        if (pickerOpen) {
            pick(*o, x, y);
            pickerOpen = false;
            return true;
        }
        if (look_.enclosure && penui::handleTroughTouch(view, troughRefs(*o), troughStyle(*o), troughHits, x, y))
            return true;
        for (std::size_t i = 0; i < slotRects.size(); ++i) {
            if (!slotRects[i].contains(x, y)) continue;
            if (tapSlot(*o, i) == PenTap::OpenPicker) {
                pickerOpen = true;
                pickerScroll.reset();
            }
            return true;
        }
        return true;
    }

protected:
    WorldObject* building() const { return view.world ? view.world->objects.byId(objectId) : nullptr; }

    // A line of the body centred on x, fitted into the body.
    void text(gfx::Canvas& canvas, gfx::Paint& paint, std::string const& s, float x, float y, float size,
              std::uint32_t colour) {
        penui::bodyText(canvas, paint, panel, s, x, y, size, colour, true);
    }
    // A line of a slot or card centred on x, fitted into it.
    void slotText(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, std::string const& s, float x, float y,
                  float size, std::uint32_t colour) {
        penui::boxText(canvas, paint, panel, r, s, x, y, size, colour);
    }

    // What a building may do its own way. The lines under the grid, the
    // first at y; returns the top of the first basket.
    virtual float drawLines(gfx::Canvas& canvas, gfx::Paint& paint, WorldObject const& o, float y) {
        float const u = panel.ui.unit;
        float const mid = panel.x + panel.w / 2;
        Skills const& skills = view.player->skills;
        text(canvas, paint,
             look_.missBonus(static_cast<int>(skills.missChanceHusbandry() * 100),
                             static_cast<int>(skills.husbandryBonusChance() * 100)),
             mid, y, 1.75f * u, look_.missBonusColor);
        text(canvas, paint, look_.bonus(penYieldBonus(o.pen.level)), mid, y + 3.5f * u, 1.6f * u, look_.bonusColor);
        float const L3 = y + 5.5f * u;
        text(canvas, paint,
             i18n::tr("pen.levelup_days", "— Levelaufstieg: {{a}} Tage je Stufe —", {{"a", penNumber(look_.levelUpDays)}}),
             mid, L3, 1.6f * u, look_.levelUpColor);
        text(canvas, paint, look_.table(), mid, L3 + 2.5f * u, 1.5f * u, look_.tableColor);
        float const L5 = L3 + 5 * u;
        text(canvas, paint, i18n::tr("pen.trough_double_xp", "Trog = 2× XP → doppelt so schnelles Leveln"), mid, L5,
             1.4f * u, look_.doubleXpColor);
        return L5 + 3 * u;
    }

    // An occupied slot's inside, over the frame drawn; bonus is the pen's.
    virtual void drawOccupant(gfx::Canvas& canvas, gfx::Paint& paint, Animal const& animal, gui::Rect const& r,
                              std::size_t i, int bonus) {
        float const S = r.w;
        float const cx = r.x + S / 2;
        float const v = 0.06f * S;
        float const bob = look_.animated ? 0.3f * v * std::sin(4 * time + 2 * static_cast<float>(i)) : 0.0f;
        if (stock_.head) stock_.head(canvas, paint, cx, r.y + 0.26f * S, v, bob);
        slotText(canvas, paint, r, look_.animalName(), cx, r.y + look_.nameAt * S, look_.nameSize * S, 0xffffffffu);
        SlotLine const& line = look_.yield;
        if (stock_.yield) {
            int const made = (animal.*stock_.yield)() + bonus;
            slotText(canvas, paint, r, line.text(made), cx, r.y + line.at * S, line.size * S, line.color);
        }
        if (stock_.secondYield && look_.secondYield.text) {
            int const second = (animal.*stock_.secondYield)();
            SlotLine const& more = look_.secondYield;
            if (second > 0)
                slotText(canvas, paint, r, more.text(second), cx, r.y + more.at * S, more.size * S, more.color);
        }
        penui::drawSlotBadges(canvas, paint, panel, r.x, r.y, S, animal.level, animal.xp, animal.xpPerLevel(),
                              PenAnimal::kMaxLevel, look_.badgeBox, look_.badgeText, look_.badgeFill);
    }

    // A tap on slot i; OpenPicker opens the picker.
    virtual PenTap tapSlot(WorldObject& o, std::size_t i) {
        if (stock_.bag)
            tapPenSlot(view, o.*herd_, (*view.player).*stock_.bag, i, places_, stock_.item, look_.slotTexts);
        return PenTap::Nothing;
    }

    // The picker while open: in the body's coordinates, or the view's when it
    // covers the panel. A touch at (x, y) picks whatever lies there, if
    // anything; the panel closes the picker after it.
    virtual void drawPicker(gfx::Canvas&, gfx::Paint&) {}
    virtual void pick(WorldObject&, float, float) {}

private:
    // While the body is longer than the panel: a thin bar along the body's
    // right edge, its thumb showing the part in sight.
    void drawScrollBar(gfx::Canvas& canvas, gfx::Paint& paint) {
        if (panel.maxScroll <= 0) return;
        gui::Rect const body = panel.bodyRect();
        float const top = panel.contentTop;
        float const track = body.bottom() - top;
        if (track <= 0) return;
        float const wide = 0.6f * panel.ui.unit;
        float const x = body.right() - wide - 0.3f * panel.ui.unit;
        shapes::fillBox(canvas, paint, 0x50ffffffu, x, top, x + wide, body.bottom());
        float const seen = track / (track + panel.maxScroll);
        float const thumb = std::max(2.0f * panel.ui.unit, seen * track);
        float const at = top + (track - thumb) * (panel.scrollOffset / panel.maxScroll);
        shapes::fillBox(canvas, paint, look_.levelFill | 0xff000000u, x, at, x + wide, at + thumb);
    }

    void frame(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, std::uint32_t fill, std::uint32_t outline) {
        shapes::fillBox(canvas, paint, fill, r.x, r.y, r.right(), r.bottom());
        shapes::outlineBox(canvas, paint, outline, view.uiUnit, r.x, r.y, r.right(), r.bottom());
    }

    penui::TroughRefs troughRefs(WorldObject& o) const {
        return {&o.pen.troughs, &o.pen.hay, &o.pen.water, o.type, kTroughCapacity};
    }

    penui::TroughStyle troughStyle(WorldObject const& o) const {
        penui::TroughStyle s;
        s.barColor = look_.troughBar;
        s.headingColor = look_.troughHeading;
        s.heading = look_.troughHeadingText();
        s.buyLabel = look_.troughBuy(enclosurePrice(o.type));
        s.boughtBanner = look_.troughBuilt();
        s.boughtBannerColor = look_.troughBoughtColor;
        s.hint = look_.troughHint();
        s.dailyText = look_.troughDaily();
        return s;
    }

protected:
    BarnLook const look_;

private:
    Herd herd_;
    std::size_t places_;
    BarnStock<Animal> stock_;

public:
    OverlayPanel panel;
    // As last drawn, in the body's unscrolled coordinates.
    std::vector<gui::Rect> slotRects;
    std::vector<gui::Rect> basketRects;
    penui::TroughHits troughHits;
    float time = 0.0f;
    bool pickerOpen = false;
    // The scroll of a picker over the panel; its drawing sets maxOffset.
    ScrollHelper pickerScroll;
};

}  // namespace game
