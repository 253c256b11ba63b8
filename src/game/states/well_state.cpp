// The well's panel: the well is working, how many sprinklers it reaches,
// and the move button, which takes the well to the placement mode unless a
// sprinkler would be left without any well.
#include <memory>
#include <string>

#include "game/gui/fit_text.h"
#include "game/gui/text_box.h"
#include "game/states/dimmed_screen.h"
#include "game/states/panel_styles.h"
#include "game/states/requested_screen.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/view/overlay_panel.h"
#include "game/well_rules.h"
#include "game/world/world.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {

// Holds the well by id (ObjectScreen): the day's jobs or a load may take it
// away while the panel is open, and then the panel goes too.
class WellState : public ObjectScreen {
public:
    WellState(GameView& view, WorldObject* well)
        : ObjectScreen(view, "Well", true, well),
          panel(view, panelStyle(PanelStyle::Well, i18n::tr("well.title", "Brunnen"))) {}

    void onEnter() override { panel.playOpenSound(); }

    void update(float) override {
        if (!well() && view.states.top() == this) view.states.pop();
    }

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        float const ct = panel.drawPanel(canvas, paint);
        float const u = panel.ui.unit;
        float const cx = panel.x + panel.w / 2.0f;
        float const y0 = ct + 2.0f * u;
        WorldObject const* w = well();
        int const reached = w ? wellSprinklers(*view.world, *w).reached : 0;
        paint.style = gfx::Paint::Fill;
        paint.align = gfx::Paint::Center;
        paint.color = 0xff64b4f0u;
        // The lines belong to the panel's body and shrink, then cut, to its width.
        auto box = gui::textBox(canvas, panel.bodyRect());
        float const room = panel.bodyRect().w - 2.0f * u;
        float const floor = gui::smallestTextSize(panel.ui);
        canvas.drawText(gui::fitLabel(paint, "💧 " + i18n::tr("well.active", "Brunnen aktiv"), 2.5f * u, room, floor), cx, y0 + 2.5f * u, paint);
        paint.color = 0xff8caac8u;
        canvas.drawText(gui::fitLabel(paint,
                                      i18n::tr("well.sprinklers", "{{a}} Sprinkler verbunden (max. {{b}} Felder)",
                                               {{"a", std::to_string(reached)}, {"b", "10"}}),
                                      2.0f * u, room, floor),
                        cx, y0 + 6.5f * u, paint);
        paint.color = 0xff7896b4u;
        canvas.drawText(gui::fitLabel(paint, i18n::tr("well.move_hint", "Verschieben-Knopf oben rechts"), 2.0f * u,
                                      room, floor),
                        cx, y0 + 10.5f * u, paint);
        paint.align = gfx::Paint::Left;
    }

    bool onTouch(input::MotionEvent const& e) override {
        float const x = e.x();
        float const y = e.y();
        if (e.action == input::kActionDown) {
            panel.checkPressedDown(x, y);
        } else if (e.action == input::kActionUp) {
            if (panel.handleClose(x, y)) return true;
            WorldObject* w = well();
            if (w && panel.movePressed && panel.moveRect().contains(x, y)) {
                RuleOutcome const held = holdWellForSprinklers(view, *w);
                if (held.handled) {
                    panel.movePressed = false;
                    playOutcomeSounds(view, held);
                    return true;
                }
            }
            panel.handleMove(x, y, w);
            openPanelRequest(view, panel);
        }
        return true;
    }

private:
    WorldObject* well() const { return view.world ? view.world->objects.byId(objectId) : nullptr; }

    OverlayPanel panel;
};

}  // namespace

std::unique_ptr<GameState> makeWellState(GameView& view, WorldObject* well) {
    return std::make_unique<WellState>(view, well);
}

}  // namespace game
