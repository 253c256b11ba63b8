// The play screen.
#include "game/view/game_view.h"
#include "game/states/states.h"
#include "gfx/canvas.h"

namespace game {

namespace {

class PlayingState : public GameState {
public:
    explicit PlayingState(GameView& view) : view_(view) {}

    void update(float dt) override { view_.hud.update(dt); }

    void draw(gfx::Canvas& canvas, gfx::Paint&) override { canvas.drawColor(0xff5a8c3cu); }

    bool onTouch(input::MotionEvent const&) override { return false; }
    char const* name() const override { return "Playing"; }

private:
    GameView& view_;
};

}  // namespace

std::unique_ptr<GameState> makePlayingState(GameView& view) { return std::make_unique<PlayingState>(view); }

}  // namespace game
