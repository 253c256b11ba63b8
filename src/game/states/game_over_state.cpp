// The screen pushed once when the player dies. For now it only marks the
// death on the stack; it shows nothing and takes no input.
#include "game/states/states.h"

namespace game {

namespace {

class GameOverState : public GameState {
public:
    void update(float) override {}
    void draw(gfx::Canvas&, gfx::Paint&) override {}
    bool onTouch(input::MotionEvent const&) override { return false; }
    char const* name() const override { return "GameOver"; }
};

}  // namespace

std::unique_ptr<GameState> makeGameOverState(GameView&) { return std::make_unique<GameOverState>(); }

}  // namespace game
