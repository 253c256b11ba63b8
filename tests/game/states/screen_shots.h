// What the screen tests draw over and how they look at a frame: a plain grey
// screen standing for the one below, and one frame of the view read back.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/view/game_state.h"
#include "game/view/game_view.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "gfx/paint.h"

namespace screentest {

constexpr std::uint32_t kGrey = 0xff808080u;

// Grey all over; takes no input.
class GreyScreen : public game::GameState {
public:
    explicit GreyScreen(char const* name = "Below") : name_(name) {}
    void update(float) override {}
    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        paint.color = kGrey;
        canvas.drawRect(0.0f, 0.0f, canvas.width(), canvas.height(), paint);
    }
    bool onTouch(input::MotionEvent const&) override { return false; }
    char const* name() const override { return name_; }

private:
    char const* name_;
};

// One frame of the view at w x h, kept as a picture under keepAs when the
// test pictures are asked for; empty without a renderer.
inline std::vector<std::uint32_t> drawView(game::GameView& view, int w, int h, char const* keepAs = nullptr) {
    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(w, h));
    if (!bitmap) return {};
    {
        gfx::Canvas canvas = bitmap->beginDraw();
        gfx::Paint paint;
        view.draw(canvas, paint);
    }
    if (keepAs) gfxtest::keepPicture(*bitmap, keepAs);
    return bitmap->readPixels();
}

}  // namespace screentest
