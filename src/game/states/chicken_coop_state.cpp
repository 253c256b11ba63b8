// The chicken coop's panel: the husbandry line, six hen slots, the picker of
// the kinds the player could put in, the golden hen's line, the level-up
// rule and the egg table, and the egg basket. While the coop is built it
// shows the construction's progress under the husbandry line.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/strings.h"
#include "game/coop_stable_rules.h"
#include "game/gui/rect.h"
#include "game/player.h"
#include "game/states/barn_panel.h"
#include "game/states/panel_styles.h"
#include "game/states/pen_barn_ui.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/view/paint_shapes.h"
#include "game/world/chicken_types.h"
#include "game/world/world_object.h"
#include "gfx/canvas.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {

// One hen facing right in units of v about (cx, cy); rows given as left,
// top, right and bottom, later ones over earlier ones.
void drawHen(gfx::Canvas& canvas, gfx::Paint& paint, float cx, float cy, float v, ChickenType const& kind) {
    // The corners are multiples of v measured from (cx, cy), with y growing downward. At cx = 100,
    // cy = 50 and v = 10 the first row fills 96.2 to 103.8 across and 48.2 to 53 down.
    struct Part {
        float l, t, r, b;
        std::uint32_t colour;  // 0: the body, 1: the shade
    };
    std::uint32_t const red = 0xffd22828u, legs = 0xffc89b28u;
    // The order of the rows matters: the second row lays the shade on the body and the third
    // covers all but its rim with the body colour again. The white glint likewise has to follow
    // the dark eye it sits in.
    Part const parts[] = {
        {-0.38f, -0.18f, 0.38f, 0.3f, 0},       {-0.28f, -0.05f, 0.3f, 0.18f, 1},
        {-0.22f, -0.02f, 0.24f, 0.14f, 0},      {-0.5f, -0.18f, -0.34f, 0.08f, 1},
        {-0.22f, -0.55f, 0.22f, -0.12f, 0},     {-0.08f, -0.72f, 0.08f, -0.52f, red},
        {-0.18f, -0.65f, -0.06f, -0.52f, red},  {0.06f, -0.65f, 0.18f, -0.52f, red},
        {0.06f, -0.46f, 0.16f, -0.36f, 0xff191919u}, {0.1f, -0.45f, 0.14f, -0.41f, 0xffffffffu},
        {0.18f, -0.42f, 0.34f, -0.28f, 0xffdca51eu}, {0.16f, -0.28f, 0.26f, -0.16f, red},
        {-0.12f, 0.28f, -0.04f, 0.5f, legs},    {0.04f, 0.28f, 0.12f, 0.5f, legs},
        {-0.2f, 0.46f, -0.02f, 0.54f, legs},    {-0.02f, 0.46f, 0.18f, 0.54f, legs},
    };
    for (Part const& p : parts) {
        // The markers 0 and 1 cannot clash with a real row colour, because the rows that bring
        // their own colour are all opaque and so start with ff.
        std::uint32_t const colour = p.colour == 0 ? kind.body : p.colour == 1 ? kind.shade : p.colour;
        shapes::fillBox(canvas, paint, colour, cx + p.l * v, cy + p.t * v, cx + p.r * v, cy + p.b * v);
    }
}

// Gathers everything that sets the coop apart from other barn panels into one value, which the
// constructor hands to BarnPanel. The lambdas capture nothing and work only from their arguments,
// so they stay valid after this function has returned.
BarnLook coopLook() {
    BarnLook l{};
    l.name = "ChickenCoop";
    l.config = panelStyle(PanelStyle::ChickenCoop, i18n::tr("coop.title", "Hühnerstall"));
    l.headline = [](WorldObject const&, Player const& player) {
        Skills const& skills = player.skills;
        // The casts cut the fraction off instead of rounding, so a chance of 0.125 is shown as 12
        // %.
        return i18n::tr("pen.skill_line", "Tierhaltung Lv {{a}}   Ausfälle {{b}} %   Bonus {{c}} %",
                        {{"a", core::str(skills.level(SkillType::HUSBANDRY))},
                         {"b", core::str(static_cast<int>(skills.missChanceHusbandry() * 100))},
                         {"c", core::str(static_cast<int>(skills.husbandryBonusChance() * 100))}});
    };
    l.levelBar = false;
    l.levelText = 0xffc8a028u;
    l.levelFill = 0xffb48c3cu;
    l.constructionDays = constructionDays(ObjectType::CHICKEN_COOP);
    l.constructionEnd = 10;
    l.count = [](int a, int b) {
        return i18n::tr("coop.count", "Hühner: {{a}}/{{b}}   (Platz antippen)", {{"a", core::str(a)}, {"b", core::str(b)}});
    };
    l.countColor = 0xffa0823cu;
    l.grid = {3, 11.0f, 2.0f, 0xff325028u, 0xff786432u, 0xff282314u, 0xff786432u, 0xff645028u, 0.28f};
    l.firstLineOffset = 2.0f;
    l.baskets = {{[](int a) {
                      return i18n::tr("coop.basket", "Eierkorb: {{a}} Eier einsammeln", {{"a", core::str(a)}});
                  },
                  &WorldObject::eggsStored, ItemType::EGG,
                  {0xff1e6e32u, 0xff32c85au, 0xff50b450u, 0xff231c0au, 0xff504123u, 0xff504128u}, nullptr, 0,
                  collectCoopEggs}};
    l.enclosure = false;
    l.animated = false;
    return l;
}

class ChickenCoopState final : public BarnPanel<CoopChicken> {
public:
    // The hens are named by a pointer to member, so the base class reaches them through a
    // WorldObject and needs no list of its own from here.
    ChickenCoopState(GameView& view, WorldObject* coop)
        : BarnPanel(view, coop, coopLook(), &WorldObject::chickens, kCoopPlaces) {}

private:
    // Every position and size comes from the slot's width, so the slot is treated as a square.
    // With r.w = 100 the hen is centred 55 across and 44 down at v = 30, and the name's baseline
    // lies 78 down.
    void drawOccupant(gfx::Canvas& canvas, gfx::Paint& paint, CoopChicken const& hen, gui::Rect const& r,
                      std::size_t, int) override {
        float const S = r.w;
        drawHen(canvas, paint, r.x + 0.55f * S, r.y + 0.44f * S, 0.3f * S, chickenType(hen.chickenType));
        float const cx = r.x + S / 2;
        slotText(canvas, paint, r, chickenLabel(hen.chickenType), cx, r.y + 0.78f * S, 0.2f * S, 0xffffffffu);
        // The golden hen gets no eggs-per-day line of her own; her effect is told once for the
        // whole coop by drawLines.
        if (hen.chickenType != ItemType::CHICKEN_GOLDEN)
            slotText(canvas, paint, r,
                     i18n::tr("coop.eggs_per_day", "{{a}} Ei/T", {{"a", core::str(hen.baseEggsPerDay())}}), cx,
                     r.y + 0.93f * S, 0.18f * S, 0xffffe664u);
        // Drawn last, so the level stays readable where the box overlaps the hen.
        penui::drawLevelBox(canvas, paint, panel, r.x, r.y, S, hen.level, 0xff282850u, 0xffb4c8ffu);
    }

    // The golden hen's line while one lives here, the level-up rule and the
    // egg table.
    float drawLines(gfx::Canvas& canvas, gfx::Paint& paint, WorldObject const& o, float y) override {
        // The lines are placed downward from y, and the return value is where the next content may
        // start: 6.5 units below y, or 10 units below when the golden line is shown.
        float const u = panel.ui.unit;
        float const mid = panel.x + panel.w / 2;
        // One golden hen is enough, and several still give a single line.
        bool const golden = std::any_of(o.chickens.begin(), o.chickens.end(), [](CoopChicken const& hen) {
            return hen.chickenType == ItemType::CHICKEN_GOLDEN;
        });
        if (golden) {
            text(canvas, paint, "★ " + i18n::tr("coop.golden_active", "Goldhuhn aktiv! ×2 Eier") + " ★", mid, y,
                 2.5f * u, 0xffffd700u);
            // Moves y itself, so the two lines below and the returned position shift together.
            y += 3.5f * u;
        }
        // The 30 days are written out here, and the egg table below is fixed text as well. Neither
        // is read from the rules, so a change to the hens' levelling or laying has to be repeated
        // here.
        text(canvas, paint, i18n::tr("coop.levelup", "— Levelaufstieg: {{a}} Tage je Stufe —", {{"a", core::str(30)}}),
             mid, y, 1.6f * u, 0xff466428u);
        text(canvas, paint,
             i18n::tr("coop.egg_table", "Lv1-4: 1 Ei/Tag      Lv5-8: 2 Eier/Tag      Lv9+: 3 Eier/Tag"), mid,
             y + 2.5f * u, 1.5f * u, 0xffc8be82u);
        return y + 6.5f * u;
    }

    PenTap tapSlot(WorldObject& o, std::size_t i) override { return tapCoopSlot(view, o, i); }

    // One card a kind in a row across the view, over a shade on the body.
    void drawPicker(gfx::Canvas& canvas, gfx::Paint& paint) override {
        Player const& player = *view.player;
        // Cards and text scale with the panel's unit u, while the frames around the cards take the
        // view's unit t.
        float const u = panel.ui.unit;
        float const t = view.uiUnit;
        std::vector<ItemType> const kinds = availableChickenKinds(player);
        shapes::fillBox(canvas, paint, 0xa0000000u, panel.x, panel.y, panel.x + panel.w, panel.y + panel.h);
        float const W = view.viewWidth;
        float const r = panel.y + 0.36f * panel.h;
        float const S = 11 * u;
        float const gap = 1.5f * u;
        float const n = static_cast<float>(kinds.size());
        // Centres the row in the view. Three cards with S = 11 and gap = 1.5 are 36 wide, so in a
        // view 100 wide they start at 32, 44.5 and 57.
        float const first = (W - (n * S + (n - 1) * gap)) / 2;
        text(canvas, paint, i18n::tr("coop.which_chicken", "Welches Huhn?"), W / 2, r - 2.5f * u, 2.5f * u,
             0xffdcbe50u);
        // Resized to the current kinds on each draw, so no card of an earlier, longer list can
        // still be hit.
        pickerRects.assign(kinds.size(), gui::Rect{});
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            ItemType const kind = kinds[k];
            gui::Rect const card{first + static_cast<float>(k) * (S + gap), r, S, S};
            pickerRects[k] = card;
            penui::drawFramedBox(canvas, paint, card, 0xff325028u, 0xffa0823cu, t);
            float const cx = card.x + S / 2;
            slotText(canvas, paint, card, itemInfo(kind).icon, cx, r + 0.48f * S, 0.36f * S, 0xffffffffu);
            // Counts the hens of this kind in the bag and finds the highest level among them; with
            // none carried both stay 0.
            int best = 0, carried = 0;
            for (CoopChicken const& hen : player.chickenBag) {
                if (hen.chickenType != kind) continue;
                ++carried;
                best = std::max(best, hen.level);
            }
            // A best level of 1 and no carried hen at all both read as new.
            if (best >= 2)
                slotText(canvas, paint, card, "Lv" + core::str(best), cx, r + 0.72f * S, 0.2f * S, 0xffffd700u);
            else
                slotText(canvas, paint, card, i18n::tr("coop.new", "neu"), cx, r + 0.72f * S, 0.2f * S, 0xffa09678u);
            // A negative count is taken as zero, so it cannot lower the number of carried hens.
            int const held = std::max(0, player.itemCount(kind));
            // Hens from the bag and hens held as items are shown as one sum, so 2 and 3 give ×5.
            // The caps keep that sum at 1,001,000,000 at most, which still fits an int.
            slotText(canvas, paint, card, "×" + core::str(std::min(carried, 1000000) + std::min(held, 1000000000)),
                     cx, r + 0.88f * S, 0.18f * S, 0xffc8b464u);
        }
        text(canvas, paint, i18n::tr("coop.cancel_hint", "(Abbrechen: irgendwo anders tippen)"), W / 2,
             r + S + 3 * u, 1.75f * u, 0xff8c643cu);
    }

    // The list of kinds is built anew and matched by index with the cards of the last draw. The
    // loop stops at the shorter of the two, so a list that has changed since cannot be read past
    // its end. Before the first draw there are no cards, and a tap beside them all places nothing.
    void pick(WorldObject& o, float x, float y) override {
        std::vector<ItemType> const kinds = availableChickenKinds(*view.player);
        for (std::size_t k = 0; k < pickerRects.size() && k < kinds.size(); ++k) {
            if (!pickerRects[k].contains(x, y)) continue;
            placeChicken(view, o, kinds[k]);
            break;
        }
    }

    std::vector<gui::Rect> pickerRects;  // as last drawn, in the body's coordinates
};

}  // namespace

std::unique_ptr<GameState> makeChickenCoopState(GameView& view, WorldObject* coop) {
    return std::make_unique<ChickenCoopState>(view, coop);
}

}  // namespace game
