// The save slot list, opened from the main menu (to load) and from the play
// screen (to save); so far it can only be opened and closed.
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "gfx/canvas.h"
#include "gfx/input.h"

namespace game {

namespace {

// Dims the screen below it until Escape or Back closes it again.
class SlotSelectState : public GameState {
public:
    SlotSelectState(GameView& view, bool saveMode) : view_(view), saveMode_(saveMode) {}

    void update(float) override {}
    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        paint.style = gfx::Paint::Fill;
        paint.color = 0xb4000000u;
        canvas.drawRect(0.0f, 0.0f, view_.viewWidth, view_.viewHeight, paint);
    }
    bool onTouch(input::MotionEvent const&) override { return true; }
    char const* name() const override { return "SlotSelect"; }

    bool onKeyDown(int key) override {
        if (key != input::kKeyEscape && key != input::kKeyBack) return false;
        view_.states.pop();
        return true;
    }

private:
    GameView& view_;
    bool saveMode_;  // save into a slot kept by hand instead of loading one
};

}  // namespace

std::unique_ptr<GameState> makeSlotSelectState(GameView& view, bool saveMode) {
    return std::make_unique<SlotSelectState>(view, saveMode);
}

}  // namespace game
