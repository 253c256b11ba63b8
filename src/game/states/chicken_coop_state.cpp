// The chicken coop's panel: the husbandry line, six hen slots, the picker of
// the kinds the player could put in, the golden hen's line, the level-up
// rule and the egg table, and the egg basket. While the coop is built it
// shows the construction's progress under the husbandry line.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/strings.h"
#include "game/coop_stable_rules.h"
#include "game/gui/rect.h"
#include "game/player.h"
#include "game/states/dimmed_screen.h"
#include "game/states/panel_styles.h"
#include "game/states/pen_barn_ui.h"
#include "game/states/requested_screen.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/view/overlay_panel.h"
#include "game/view/paint_shapes.h"
#include "game/world/chicken_types.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {


void text(gfx::Canvas& canvas, gfx::Paint& paint, std::string const& s, float x, float y, float size,
          std::uint32_t colour) {
    shapes::text(canvas, paint, s, x, y, size, colour, gfx::Paint::Center);
}

// One hen facing right in units of v about (cx, cy); rows given as left,
// top, right and bottom, later ones over earlier ones.
void drawHen(gfx::Canvas& canvas, gfx::Paint& paint, float cx, float cy, float v, ChickenType const& kind) {
    struct Part {
        float l, t, r, b;
        std::uint32_t colour;  // 0: the body, 1: the shade
    };
    std::uint32_t const red = 0xffd22828u, legs = 0xffc89b28u;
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
        std::uint32_t const colour = p.colour == 0 ? kind.body : p.colour == 1 ? kind.shade : p.colour;
        shapes::fillBox(canvas, paint, colour, cx + p.l * v, cy + p.t * v, cx + p.r * v, cy + p.b * v);
    }
}

class ChickenCoopState final : public ObjectScreen {
public:
    using Rect = gui::Rect;

    ChickenCoopState(GameView& view, WorldObject* coop)
        : ObjectScreen(view, "ChickenCoop", true, coop),
          panel(view, panelStyle(PanelStyle::ChickenCoop, i18n::tr("coop.title", "Hühnerstall"))) {}

    void update(float) override {
        if (!coop()) view.states.pop();
    }

    void onEnter() override { panel.playOpenSound(); }

    bool onScroll(float amount, float, float) override {
        panel.onWheel(amount);
        return true;
    }

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        WorldObject const* const o = coop();
        if (!o) return;
        float const c = panel.drawPanel(canvas, paint);
        panel.beginScroll(canvas);
        float const u = panel.ui.unit;
        float const t = view.uiUnit;
        float const px = panel.x;
        float const pw = panel.w;
        float const mid = px + pw / 2;
        Player const& player = *view.player;
        Skills const& skills = player.skills;

        text(canvas, paint,
             i18n::tr("pen.skill_line", "Tierhaltung Lv {{a}}   Ausfälle {{b}} %   Bonus {{c}} %",
                      {{"a", core::str(skills.level(SkillType::HUSBANDRY))},
                       {"b", core::str(static_cast<int>(skills.missChanceHusbandry() * 100))},
                       {"c", core::str(static_cast<int>(skills.husbandryBonusChance() * 100))}}),
             mid, c + 2 * u, 1.9f * u, 0xffc8a028u);
        float const y1 = c + 5.5f * u;
        if (!o->isConstructed()) {
            penui::drawConstruction(canvas, paint, panel, y1, o->constructionDaysLeft,
                                    static_cast<float>(constructionDays(ObjectType::CHICKEN_COOP)), 0xffb48c3cu);
            panel.endScroll(canvas, y1 + 10 * u);
            return;
        }

        std::vector<CoopChicken> const& hens = o->chickens;
        text(canvas, paint,
             i18n::tr("coop.count", "Hühner: {{a}}/{{b}}   (Platz antippen)",
                      {{"a", core::str(static_cast<int>(hens.size()))}, {"b", core::str(static_cast<int>(kCoopPlaces))}}),
             mid, y1, 2.25f * u, 0xffa0823cu);

        float const S = 11 * u;
        float const g = y1 + 3 * u;
        float const left = px + (pw - (3 * S + 4 * u)) / 2;
        bool golden = false;
        for (std::size_t i = 0; i < kCoopPlaces; ++i) {
            Rect const r{left + static_cast<float>(i % 3) * (S + 2 * u), g + static_cast<float>(i / 3) * (S + 2 * u),
                         S, S};
            slotRects[i] = r;
            if (i < hens.size()) {
                CoopChicken const& hen = hens[i];
                golden = golden || hen.chickenType == ItemType::CHICKEN_GOLDEN;
                penui::drawFramedBox(canvas, paint, r, 0xff325028u, 0xff786432u, t);
                drawHen(canvas, paint, r.x + 0.55f * S, r.y + 0.44f * S, 0.3f * S, chickenType(hen.chickenType));
                float const cx = r.x + S / 2;
                text(canvas, paint, chickenLabel(hen.chickenType), cx, r.y + 0.78f * S, 0.2f * S, 0xffffffffu);
                if (hen.chickenType != ItemType::CHICKEN_GOLDEN)
                    text(canvas, paint, i18n::tr("coop.eggs_per_day", "{{a}} Ei/T", {{"a", core::str(hen.baseEggsPerDay())}}),
                         cx, r.y + 0.93f * S, 0.18f * S, 0xffffe664u);
                penui::drawLevelBox(canvas, paint, panel, r.x, r.y, S, hen.level, 0xff282850u, 0xffb4c8ffu);
            } else {
                penui::drawFramedBox(canvas, paint, r, 0xff282314u, 0xff786432u, t);
                text(canvas, paint, i18n::tr("hive.empty", "leer"), r.x + S / 2, r.y + 0.6f * S, 0.28f * S,
                     0xff645028u);
            }
        }

        float y2 = g + 2 * S + 6 * u;
        if (golden) {
            text(canvas, paint, "★ " + i18n::tr("coop.golden_active", "Goldhuhn aktiv! ×2 Eier") + " ★", mid, y2,
                 2.5f * u, 0xffffd700u);
            y2 += 3.5f * u;
        }
        text(canvas, paint, i18n::tr("coop.levelup", "— Levelaufstieg: {{a}} Tage je Stufe —", {{"a", core::str(30)}}), mid,
             y2, 1.6f * u, 0xff466428u);
        float const y3 = y2 + 2.5f * u;
        text(canvas, paint,
             i18n::tr("coop.egg_table", "Lv1-4: 1 Ei/Tag      Lv5-8: 2 Eier/Tag      Lv9+: 3 Eier/Tag"), mid, y3,
             1.5f * u, 0xffc8be82u);

        collectRect = {px + 2 * u, y3 + 4 * u, pw - 4 * u, 7 * u};
        drawBasket(canvas, paint, o->eggsStored, u, t);
        if (pickerSlot >= 0) drawPicker(canvas, paint, player, u, t);
        panel.endScroll(canvas, collectRect.y + 10 * u);
    }

    bool onTouch(input::MotionEvent const& event) override {
        WorldObject* const o = coop();
        if (handlePanelTouch(view, panel, event, o)) return true;
        if (!o || !o->isConstructed()) return true;
        float const x = event.x();
        float const y = event.y() + panel.scrollOffset;

        if (o->eggsStored > 0 && collectRect.contains(x, y)) {
            collectCoopEggs(view, *o);
            return true;
        }
        if (pickerSlot < 0) {
            for (std::size_t i = 0; i < slotRects.size(); ++i) {
                if (!slotRects[i].contains(x, y)) continue;
                if (tapCoopSlot(view, *o, i) == PenTap::OpenPicker) pickerSlot = static_cast<int>(i);
                break;
            }
            return true;
        }
        std::vector<ItemType> const kinds = availableChickenKinds(*view.player);
        for (std::size_t k = 0; k < pickerRects.size() && k < kinds.size(); ++k) {
            if (!pickerRects[k].contains(x, y)) continue;
            placeChicken(view, *o, kinds[k]);
            break;
        }
        pickerSlot = -1;
        return true;
    }

    OverlayPanel panel;
    // As last drawn, in the body's unscrolled coordinates; zero before the
    // first frame.
    std::array<Rect, kCoopPlaces> slotRects{};
    Rect collectRect{};
    int pickerSlot = -1;  // the empty slot that opened the picker; -1 while closed
    std::vector<Rect> pickerRects;

private:
    WorldObject* coop() const { return view.world ? view.world->objects.byId(objectId) : nullptr; }

    void drawBasket(gfx::Canvas& canvas, gfx::Paint& paint, int eggs, float u, float t) {
        Rect const& r = collectRect;
        bool const full = eggs >= 1;
        shapes::fillBox(canvas, paint, full ? 0xff1e6e32u : 0xff231c0au, r.x, r.y, r.right(), r.bottom());
        if (full) shapes::fillBox(canvas, paint, 0xff32c85au, r.x, r.y, r.right(), r.y + 0.75f * u);
        text(canvas, paint, i18n::tr("coop.basket", "Eierkorb: {{a}} Eier einsammeln", {{"a", core::str(eggs)}}),
             r.x + r.w / 2, r.y + 0.68f * r.h, 2.25f * u, full ? 0xffffffffu : 0xff504123u);
        shapes::outlineBox(canvas, paint, full ? 0xff50b450u : 0xff504128u, t, r.x, r.y, r.right(), r.bottom());
    }

    void drawPicker(gfx::Canvas& canvas, gfx::Paint& paint, Player const& player, float u, float t) {
        std::vector<ItemType> const kinds = availableChickenKinds(player);
        shapes::fillBox(canvas, paint, 0xa0000000u, panel.x, panel.y, panel.x + panel.w, panel.y + panel.h);
        float const W = view.viewWidth;
        float const r = panel.y + 0.36f * panel.h;
        float const S = 11 * u;
        float const gap = 1.5f * u;
        float const n = static_cast<float>(kinds.size());
        float const first = (W - (n * S + (n - 1) * gap)) / 2;
        text(canvas, paint, i18n::tr("coop.which_chicken", "Welches Huhn?"), W / 2, r - 2.5f * u, 2.5f * u,
             0xffdcbe50u);
        pickerRects.assign(kinds.size(), Rect{});
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            ItemType const kind = kinds[k];
            Rect const card{first + static_cast<float>(k) * (S + gap), r, S, S};
            pickerRects[k] = card;
            penui::drawFramedBox(canvas, paint, card, 0xff325028u, 0xffa0823cu, t);
            float const cx = card.x + S / 2;
            text(canvas, paint, itemInfo(kind).icon, cx, r + 0.48f * S, 0.36f * S, 0xffffffffu);
            int best = 0, carried = 0;
            for (CoopChicken const& hen : player.chickenBag) {
                if (hen.chickenType != kind) continue;
                ++carried;
                best = std::max(best, hen.level);
            }
            if (best >= 2)
                text(canvas, paint, "Lv" + core::str(best), cx, r + 0.72f * S, 0.2f * S, 0xffffd700u);
            else
                text(canvas, paint, i18n::tr("coop.new", "neu"), cx, r + 0.72f * S, 0.2f * S, 0xffa09678u);
            int const held = std::max(0, player.itemCount(kind));
            text(canvas, paint, "×" + core::str(std::min(carried, 1000000) + std::min(held, 1000000000)), cx,
                 r + 0.88f * S, 0.18f * S, 0xffc8b464u);
        }
        text(canvas, paint, i18n::tr("coop.cancel_hint", "(Abbrechen: irgendwo anders tippen)"), W / 2,
             r + S + 3 * u, 1.75f * u, 0xff8c643cu);
    }
};

}  // namespace

std::unique_ptr<GameState> makeChickenCoopState(GameView& view, WorldObject* coop) {
    return std::make_unique<ChickenCoopState>(view, coop);
}

}  // namespace game
