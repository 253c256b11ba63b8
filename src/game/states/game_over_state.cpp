// The defeat screen, pushed once per death over the play screen: a dark red
// veil and one button that reloads the most recent save into a fresh game,
// or returns to the main menu when there is none.
#include <algorithm>
#include <memory>
#include <string>

#include "game/banner_colours.h"
#include "game/gui/rect.h"
#include "game/gui/ui_scale.h"
#include "game/states/states.h"
#include "game/view/boxed_line.h"
#include "game/view/game_view.h"
#include "game/view/paint_shapes.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {

class GameOverState : public GameState {
public:
    explicit GameOverState(GameView& view) : view(view) {}

    char const* name() const override { return "GameOver"; }
    void update(float) override {}

    // Any key continues.
    bool onKeyDown(int) override {
        loadLastSave();
        return true;
    }

    // Only a press on the button is ours; other touches are not consumed.
    bool onTouch(input::MotionEvent const& e) override {
        if (e.action != input::kActionDown || !continueBox.contains(e.x(), e.y())) return false;
        loadLastSave();
        return true;
    }

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        float const W = view.viewWidth;
        float const H = view.viewHeight;
        UiScale const ui(W, H, view.uiUnit);
        float const v = std::min(W, H) / 100.0f;
        float const cx = W / 2.0f;
        int const centre = gfx::Paint::Center;

        shapes::fillBox(canvas, paint, 0xdc0a0000u, 0.0f, 0.0f, W, H);
        float const floor = gui::smallestTextSize(ui);
        gui::Rect const band{0.02f * W, 0.18f * H, 0.96f * W, 0.17f * H};
        boxed::line(canvas, paint, band, i18n::tr("gameover.title", "GAME OVER"), cx, 0.32f * H, 10.0f * v,
                    0xffd22319u, centre, floor);
        shapes::fillBox(canvas, paint, 0xff8c190fu, 0.2f * W, 0.35f * H, 0.8f * W, 0.35f * H + 0.75f * ui.unit);
        gui::Rect const lines{0.02f * W, 0.36f * H, 0.96f * W, 0.6f * H - 0.36f * H};
        boxed::line(canvas, paint, lines, i18n::tr("gameover.subtitle", "Du wurdest besiegt …"), cx, 0.44f * H,
                    5.0f * v, 0xffc89b73u, centre, floor);
        boxed::line(canvas, paint, lines, i18n::tr("gameover.hint", "Letzter Spielstand wird geladen"), cx, 0.52f * H,
                    3.5f * v, 0xff8c6e50u, centre, floor);

        continueBox = {(W - 40.0f * v) / 2.0f, 0.6f * H, 40.0f * v, 10.0f * v};
        gui::Rect const& b = continueBox;
        shapes::fillBox(canvas, paint, 0xff234b23u, b.x, b.y, b.right(), b.bottom());
        shapes::outlineBox(canvas, paint, 0xff469646u, ui.borderWidth, b.x, b.y, b.right(), b.bottom());
        boxed::line(canvas, paint, {b.x + v, b.y, b.w - 2.0f * v, b.h}, i18n::tr("gameover.continue", "Weiterspielen"),
                    cx, b.y + 6.6f * v, 4.5f * v, 0xffffffffu, centre, floor);
    }

private:
    void loadLastSave() {
        // The dead player's own game goes on; another game's save only when
        // this one has none.
        int slot = view.saveManager.mostRecentSlotOf(view.gameId);
        if (slot < 0) slot = view.saveManager.mostRecentSlot();
        if (slot < 0) {
            view.states.replaceAll(makeMenuState(view));
            return;
        }
        if (!view.loadSavedGame(slot)) {
            // The menu offers the way on.
            view.states.replaceAll(makeMenuStateTelling(
                view, i18n::tr("slots.load_failed", "Spielstand ließ sich nicht lesen."), kFailureColour));
            return;
        }
        view.states.replaceAll(makePlayingState(view));
    }

    GameView& view;
    // The button, from the last draw.
    gui::Rect continueBox;  // as last drawn
};

}  // namespace

std::unique_ptr<GameState> makeGameOverState(GameView& view) { return std::make_unique<GameOverState>(view); }

}  // namespace game
