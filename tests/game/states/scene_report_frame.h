// One frame of a named scene with the text report on, as the binary shows
// it after `--state NAME`: a fresh game at a window size and in a language,
// the play screen under the scene's screen, half a second to settle. The
// entries name the texts out of their boxes, over one another or too small
// (overflows) and those drawn in no box (unboxed).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "game/states/state_by_name.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "support/temp_home.h"

namespace reporttest {

struct Frame {
    std::vector<std::string> overflows;
    std::vector<std::string> unboxed;
    int drawn = 0;

    // The entries of either kind whose text starts with `text`.
    std::vector<std::string> naming(std::string const& text) const {
        std::vector<std::string> found;
        for (auto const* list : {&overflows, &unboxed})
            for (std::string const& e : *list)
                if (e.rfind("\"" + text, 0) == 0) found.push_back(e);
        return found;
    }
    std::vector<std::string> all() const {
        std::vector<std::string> out = overflows;
        out.insert(out.end(), unboxed.begin(), unboxed.end());
        return out;
    }
};

inline std::string joined(std::vector<std::string> const& entries) {
    std::string out;
    for (std::string const& e : entries) out += "\n    " + e;
    return out;
}

// `stage` runs on the fresh game before the scene opens (an item to add,
// a skill to set); the scene may be "" for the play screen alone.
inline Frame sceneFrame(std::string const& scene, std::string const& language, int w, int h,
                        std::function<void(game::GameView&)> const& stage = {}) {
    Frame frame;
    gfxtest::Env env(false, w, h);
    EXPECT_TRUE(env.renderer);
    if (!env.renderer) return frame;
    // Silent: no sound device, no music rendered.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "keiner", SDL_HINT_OVERRIDE);
    i18n::forceLanguage(language);
    gfx::setTextReport(true);
    {
        game::GameView view(testsupport::makeTempDir("data"), nullptr);
        view.onResize(static_cast<float>(w), static_cast<float>(h));
        view.resetWorld();
        view.states.replaceAll(game::makePlayingState(view));
        if (stage) stage(view);
        if (!scene.empty()) {
            auto screen = game::makeStateByName(view, scene);
            if (screen) view.states.push(std::move(screen));
        }
        for (int k = 0; k < 10; ++k) view.update(0.05f);
        std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(w, h));
        gfx::beginOverflowFrame();
        {
            gfx::Canvas canvas = bitmap->beginDraw();
            gfx::Paint paint;
            view.draw(canvas, paint);
        }
        gfx::endOverflowFrame();
        frame.overflows.assign(gfx::overflowsLastFrame().begin(), gfx::overflowsLastFrame().end());
        frame.unboxed.assign(gfx::unboxedLastFrame().begin(), gfx::unboxedLastFrame().end());
        frame.drawn = gfx::textsDrawnLastFrame();
    }
    gfx::setTextReport(false);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return frame;
}

}  // namespace reporttest
