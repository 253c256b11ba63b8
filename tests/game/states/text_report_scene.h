// A fresh game's play screen with the text report on, at one size and in one
// language: the text tests open a screen over it, draw one frame and read
// what the report names (texts out of place, then texts drawn in no box).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/states/state_by_name.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "play_screen_probes.h"
#include "support/temp_home.h"

namespace texttest {

struct ReportedScene {
    int w, h;
    gfxtest::Env env;
    game::GameView view{testsupport::makeTempDir("data"), nullptr};

    ReportedScene(int width, int height, char const* language = "de")
        : w(width), h(height), env(false, width, height) {
        gfx::setTextReport(true);
        i18n::setLanguage(language);
        view.onResize(static_cast<float>(w), static_cast<float>(h));
        view.resetWorld();
        game::SoundManagerProbe::holdStill(view.soundManager);
        view.states.replaceAll(game::makePlayingState(view));
    }
    ~ReportedScene() {
        gfx::setTextReport(false);
        i18n::setLanguage("de");
    }
    ReportedScene(ReportedScene const&) = delete;
    ReportedScene& operator=(ReportedScene const&) = delete;

    // Opens the scene over the play screen and lets it settle; null (and a
    // failure) when it makes no screen.
    game::GameState* open(std::string const& scene) {
        auto screen = game::makeStateByName(view, scene);
        EXPECT_TRUE(screen) << scene;
        if (!screen) return nullptr;
        view.states.push(std::move(screen));
        settle();
        return view.states.top();
    }
    // Half a second, as a player first sees it: slides and fades settle.
    void settle() {
        for (int frame = 0; frame < 10; ++frame) view.update(0.05f);
    }
    void tap(float x, float y) {
        view.onTouch(input::MotionEvent(input::kActionDown, x, y));
        view.onTouch(input::MotionEvent(input::kActionUp, x, y));
    }
    // One frame drawn with the report on; its pixels.
    std::vector<std::uint32_t> frame() {
        std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(w, h));
        gfx::beginOverflowFrame();
        {
            gfx::Canvas canvas = bitmap->beginDraw();
            gfx::Paint paint;
            view.draw(canvas, paint);
        }
        gfx::endOverflowFrame();
        return bitmap->readPixels();
    }
    // What the report names of one frame: the texts out of place, then
    // those drawn in no box.
    std::vector<std::string> report() {
        frame();
        std::vector<std::string> all(gfx::overflowsLastFrame().begin(), gfx::overflowsLastFrame().end());
        for (std::string const& e : gfx::unboxedLastFrame()) all.push_back("unboxed " + e);
        return all;
    }
    // The entries of one frame that name a text starting with one of these.
    std::vector<std::string> aboutAny(std::vector<std::string> const& texts) {
        std::vector<std::string> found;
        for (std::string const& entry : report())
            for (std::string const& t : texts)
                if (entry.find("\"" + t) != std::string::npos) found.push_back(entry);
        return found;
    }
    std::vector<std::string> about(std::string const& text) { return aboutAny({text}); }
};

inline std::string joined(std::vector<std::string> const& entries) {
    std::string out;
    for (std::string const& e : entries) out += "\n    " + e;
    return out;
}

}  // namespace texttest
