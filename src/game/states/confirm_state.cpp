// The shared yes/no question: a box over the dimmed game with the question
// and two buttons. Yes closes the dialog first and then runs the answer. The
// hotbar's take-out question is one of them.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/backpack.h"
#include "game/gui/rect.h"
#include "game/items/item_type.h"
#include "game/states/states.h"
#include "game/view/boxed_line.h"
#include "game/view/game_view.h"
#include "game/view/paint_shapes.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "gfx/text.h"
#include "i18n/i18n.h"

namespace game {

namespace {

class ConfirmState : public GameState {
public:
    ConfirmState(GameView& view, std::string text, std::function<void()> onYes)
        : view(view), question(std::move(text)), onYes(std::move(onYes)) {}

    char const* name() const override { return "Confirm"; }
    void update(float) override {}

    // No key reaches the screens below while the question is open.
    bool onKeyDown(int key) override {
        if (key == input::kKeyEscape)
            view.states.pop();
        else if (key == input::kKeyEnter)
            answerYes();
        return true;
    }

    // Answered on release, so the press that opened the dialog cannot answer it.
    bool onTouch(input::MotionEvent const& e) override {
        // Nothing is hit before the first draw has laid the buttons out.
        if (e.action != input::kActionUp) return true;
        if (yesBox.contains(e.x(), e.y()))
            answerYes();
        else if (noBox.contains(e.x(), e.y()))
            view.states.pop();
        return true;
    }

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        float const W = canvas.width();
        float const H = canvas.height();
        float const m = std::min(W, H);

        shapes::fillBox(canvas, paint, 0x96000000u, 0.0f, 0.0f, W, H);

        float const dw = std::min(0.95f * m, 0.72f * W);
        float const dh = 0.3f * m;
        float const left = (W - dw) / 2.0f;
        float const top = (H - dh) / 2.0f;
        float const right = left + dw;
        float const bottom = top + dh;
        shapes::fillBox(canvas, paint, 0xff221c12u, left, top, right, bottom);
        shapes::innerFrame(canvas, paint, 0xff785c28u, std::max(2.0f, 0.004f * m), left, top, right, bottom);

        // A long question flows on below the box rather than shrink.
        float const size = 0.036f * m;
        paint.textSize = size;
        float const buttonH = 0.24f * dh;
        float const buttonW = 0.36f * dw;
        float const buttonY = bottom - buttonH - 0.12f * dh;
        float baseline = top + 0.3f * dh;
        gui::Rect const body{left + 0.07f * dw, top, 0.86f * dw, H - top};
        for (std::string const& line : gfx::wrapText(paint, question, 0.86f * dw)) {
            shapes::text(canvas, paint, body, line, left + dw / 2.0f, baseline, size, 0xffeee4c8u, gfx::Paint::Center);
            baseline += 1.25f * size;
        }

        noBox = {left + 0.08f * dw, buttonY, buttonW, buttonH};
        yesBox = {right - buttonW - 0.08f * dw, buttonY, buttonW, buttonH};
        drawButton(canvas, paint, noBox, 0xff3a3428u, i18n::tr("common.no", "Nein"), m);
        drawButton(canvas, paint, yesBox, 0xff783c2du, i18n::tr("common.yes", "Ja"), m);
    }

private:
    void answerYes() {
        // Popped first, so that a screen the answer opens lands on the asker;
        // the stack keeps this dialog, and so the answer, alive until the
        // event is done.
        view.states.pop();
        if (onYes) onYes();
    }

    static void drawButton(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& b, std::uint32_t fill,
                           std::string const& label, float m) {
        shapes::fillBox(canvas, paint, fill, b.x, b.y, b.right(), b.bottom());
        boxed::line(canvas, paint, b, label, b.x + b.w / 2.0f, b.y + 0.66f * b.h, 0.032f * m, 0xfff0e8d2u,
                    gfx::Paint::Center, 0.02f * m);
    }

    GameView& view;
    std::string question;
    std::function<void()> onYes;
    gui::Rect noBox, yesBox;  // from the last draw; empty before it
};

}  // namespace

std::unique_ptr<GameState> makeConfirmState(GameView& view, std::string text, std::function<void()> onYes) {
    return std::make_unique<ConfirmState>(view, std::move(text), std::move(onYes));
}

std::unique_ptr<GameState> makeTakeOutOfHotbarQuestion(GameView& view, int slot, ItemType item) {
    GameModel& game = view;
    return makeConfirmState(
        view, i18n::tr("hotbar.remove_ask", "{{item}} aus der Leiste nehmen?", {{"item", itemName(item)}}),
        [&game, slot] { clearHotbarSlot(game, slot); });
}

}  // namespace game
