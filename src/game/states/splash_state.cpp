// The title screen shown while the game starts.
#include "game/view/game_view.h"
#include "game/states/states.h"
#include "gfx/canvas.h"

namespace game {

namespace {

class SplashState : public GameState {
public:
    explicit SplashState(GameView& view) : view_(view) {}

    void update(float dt) override { age_ += dt; }

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        canvas.drawColor(0xff101418u);
        paint.color = 0xfff0e6c8u;
        paint.textSize = view_.uiUnit * 9.0f;
        paint.align = gfx::Paint::Center;
        paint.bold = true;
        canvas.drawText("Tarrowby", view_.viewWidth / 2, view_.viewHeight * 0.45f, paint);
        paint.bold = false;
        paint.align = gfx::Paint::Left;
    }

    bool onTouch(input::MotionEvent const&) override { return true; }
    char const* name() const override { return "Splash"; }

private:
    GameView& view_;
    float age_ = 0.0f;
};

}  // namespace

std::unique_ptr<GameState> makeSplashState(GameView& view) { return std::make_unique<SplashState>(view); }

}  // namespace game
