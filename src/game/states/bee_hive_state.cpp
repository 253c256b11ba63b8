// The bee hive's panel: the beekeeping level, four colony boxes, the honey
// waiting, and the buttons that add a colony and collect the honey. While
// the hive is built it shows only the days left.
#include <memory>
#include <string>

#include "core/strings.h"
#include "game/gui/rect.h"
#include "game/gui/text_box.h"
#include "game/pen_rules.h"
#include "game/player.h"
#include "game/states/dimmed_screen.h"
#include "game/states/panel_styles.h"
#include "game/states/pen_barn_ui.h"
#include "game/states/requested_screen.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/view/overlay_panel.h"
#include "game/view/paint_shapes.h"
#include "game/world/store_caps.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {

// The panel works on a hive that can vanish while it is open, so update, draw and onTouch each
// look it up anew and cope with its absence. Drawing also places the two buttons, and onTouch
// tests a tap against those rectangles; the changes themselves are made by the pen rules.
class BeeHiveState final : public ObjectScreen {
public:
    BeeHiveState(GameView& view, WorldObject* hive)
        : ObjectScreen(view, "BeeHive", true, hive),
          panel(view, panelStyle(PanelStyle::BeeHive, "🐝 " + i18n::tr("hive.title", "Bienenstock"))) {}

    void update(float) override {
        // Closes the panel once the hive is gone from the world.
        if (!hive()) view.states.pop();
    }

    void onEnter() override { panel.playOpenSound(); }

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        WorldObject const* const o = hive();
        // A frame may be drawn before update has closed the panel, and nothing is painted then.
        if (!o) return;
        float const c = panel.drawPanel(canvas, paint);
        float const u = panel.ui.unit;
        float const y = c + 2 * u;
        float const px = panel.x;
        float const pw = panel.w;
        float const mid = px + pw / 2;
        if (!o->isConstructed()) {
            text(canvas, paint,
                 i18n::tr("hive.under_construction", "Im Bau — noch {{a}} Tage", {{"a", core::str(o->constructionDaysLeft)}}),
                 mid, y + 4 * u, 2 * u, 0xffc8b464u);
            // Without this a tap could still hit buttons left from an earlier frame, as onTouch
            // does not ask whether the hive is built.
            addRect = {};
            collectRect = {};
            return;
        }
        // From here on a player must exist, for the skill level and the stock.
        Player const& player = *view.player;
        text(canvas, paint,
             "🐝 " + i18n::tr("hive.skill_level", "Imkerei Stufe {{a}}",
                             {{"a", core::str(player.skills.level(SkillType::BEEKEEPING))}}),
             mid, y, 1.5f * u, 0xffb4a064u);

        float const J = 6 * u;
        float const yb = y + 3 * u;
        // Centres four boxes of 6u and three gaps of 1.5u, 28.5u in all. With u = 10 and a panel
        // 400 wide from 0, the boxes start at 57.5 and end at 342.5. The 4 and the 4.5 are tied to
        // kMaxBeeColonies and must change with it.
        float const left = px + (pw - (4 * J + 4.5f * u)) / 2;
        for (int i = 0; i < kMaxBeeColonies; ++i) {
            gui::Rect const box{left + static_cast<float>(i) * (J + 1.5f * u), yb, J, J};
            // Colonies fill the boxes from the left: with a beeCount of 2, boxes 0 and 1 show bees
            // and the rest are empty.
            bool const bees = i < o->beeCount;
            framed(canvas, paint, box, bees ? 0xff3c3214u : 0xff231e12u, bees ? 0xffc8aa3cu : 0xff50411eu, 0.12f * u);
            if (bees)
                text(canvas, paint, box, "🐝", box.x + J / 2, yb + 0.65f * J, 0.55f * J, 0xfff0d228u);
            else
                text(canvas, paint, box, i18n::tr("hive.empty", "leer"), box.x + J / 2, yb + 0.6f * J, 0.3f * J,
                     0xff504123u);
        }

        // Each row's height is derived from the one above, so moving one shifts all those below
        // it.
        float const yc = yb + J + 2 * u;
        text(canvas, paint,
             i18n::tr("hive.colonies", "Völker: {{a}} / {{b}}", {{"a", core::str(o->beeCount)}, {"b", core::str(kMaxBeeColonies)}}),
             mid, yc, 1.8f * u, 0xffdcc878u);
        float const yh = yc + 3 * u;
        text(canvas, paint, "🍯 " + i18n::tr("hive.honey", "Honig: {{a}}", {{"a", core::str(o->honeyStored)}}), mid, yh, 2 * u,
             0xffffd23cu);

        float const yy = yh + 4 * u;
        float const bh = 4.5f * u;
        // Two buttons of 40% each, with 8% at the sides and 4% between: on a panel 500 wide they
        // cover 40 to 240 and 260 to 460.
        addRect = {px + 0.08f * pw, yy, 0.4f * pw, bh};
        collectRect = {px + 0.52f * pw, yy, 0.4f * pw, bh};
        int const stock = player.itemCount(ItemType::BEE_COLONY);
        // Adding needs a free box and a colony in stock. This only picks the colours: onTouch
        // passes the tap on either way, and addBeeColony has to settle whether it succeeds.
        bool const canAdd = o->beeCount < kMaxBeeColonies && stock >= 1;
        framed(canvas, paint, addRect, canAdd ? 0xff32501eu : 0xff232819u, canAdd ? 0xff50a032u : 0xff323c23u,
               0.1f * u);
        float const addMid = addRect.x + addRect.w / 2;
        text(canvas, paint, addRect, "+ " + i18n::tr("hive.colony", "Volk"), addMid, yy + 0.42f * bh, 0.3f * bh,
             canAdd ? 0xffb4e68cu : 0xff505a3cu);
        // The stock line at the readable floor (0.27 of the button's height).
        text(canvas, paint, addRect, i18n::tr("hive.in_stock", "({{a}} vorrätig)", {{"a", core::str(stock)}}), addMid,
             yy + 0.78f * bh, 0.27f * bh, canAdd ? 0xff8cb464u : 0xff3c462du);
        // Like canAdd, this greys the button but does not block the tap.
        bool const honey = o->honeyStored >= 1;
        framed(canvas, paint, collectRect, honey ? 0xff503c0fu : 0xff282312u, honey ? 0xffc8aa32u : 0xff3c3219u,
               0.1f * u);
        text(canvas, paint, collectRect, "🍯 " + i18n::tr("hive.collect", "Einsammeln"), collectRect.x + collectRect.w / 2,
             yy + 0.55f * bh, 0.3f * bh, honey ? 0xffffdc50u : 0xff504628u);
    }

    bool onTouch(input::MotionEvent const& event) override {
        WorldObject* const o = hive();
        // The panel's own handling goes first, and a touch it takes never reaches the buttons.
        if (handlePanelTouch(view, panel, event, o)) return true;
        // Only lifting the finger acts, so one tap triggers one action. All other events are still
        // reported as handled, as is a touch when the hive is gone.
        if (!o || event.action != input::kActionUp) return true;
        float const x = event.x();
        float const y = event.y();
        PenOutcome outcome;
        if (addRect.contains(x, y))
            outcome = addBeeColony(view, *o);
        else if (collectRect.contains(x, y))
            outcome = collectHoney(view, *o);
        // The sound is optional, so it is tested before it is played; a tap beside both buttons
        // leaves the outcome at its defaults.
        if (outcome.sound) view.soundManager.play(outcome.sound);
        return true;
    }

    OverlayPanel panel;
    // As last drawn; zero before the first frame and while the hive is built.
    gui::Rect addRect;
    gui::Rect collectRect;

private:
    // The id is looked up on every call instead of keeping the pointer, which would dangle once
    // the object is removed. The result is null without a world or without the object, and callers
    // must check it.
    WorldObject* hive() const { return view.world ? view.world->objects.byId(objectId) : nullptr; }

    // A line of the body centred on x, fitted into it.
    void text(gfx::Canvas& canvas, gfx::Paint& paint, std::string const& s, float x, float y, float size,
              std::uint32_t colour) {
        penui::bodyText(canvas, paint, panel, s, x, y, size, colour, true);
    }
    // A line of a button or colony box centred on x, fitted into it.
    void text(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& box, std::string const& s, float x, float y,
              float size, std::uint32_t colour) {
        penui::boxText(canvas, paint, panel, box, s, x, y, size, colour);
    }

    static void framed(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, std::uint32_t fill,
                       std::uint32_t outline, float width) {
        shapes::fillBox(canvas, paint, fill, r.x, r.y, r.right(), r.bottom());
        // The outline follows the fill, which would otherwise cover its inner half.
        shapes::outlineBox(canvas, paint, outline, width, r.x, r.y, r.right(), r.bottom());
        // Each framed box is reported as a control, the colony boxes included, although they take
        // no taps.
        gui::reportControl(canvas, r);
    }
};

}  // namespace

std::unique_ptr<GameState> makeBeeHiveState(GameView& view, WorldObject* hive) {
    return std::make_unique<BeeHiveState>(view, hive);
}

}  // namespace game
