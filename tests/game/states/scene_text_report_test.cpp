// Every scene of the scene table, drawn in every language, at 1280x720 and
// upright at 720x1280, with the text report on: every text is drawn inside
// the box it belongs to, and none may still be German, reach past the
// picture's edge or past its box, lie over another text of its screen, or
// (at 1280x720) be too small to read. One language and orientation a test,
// so each runs in a process of its own and a failure names both; each scene
// starts from a fresh game, as the binary's scene rows do.
#include <memory>
#include <set>
#include <string>
#include <tuple>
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

namespace {

struct Orientation {
    char const* name;
    int width;
    int height;
};

constexpr Orientation kLandscape{"Landscape", 1280, 720};
constexpr Orientation kPortrait{"Portrait", 720, 1280};

std::vector<std::string> languageCodes() {
    std::vector<std::string> codes;
    for (i18n::Language const& language : i18n::languages()) codes.push_back(language.code);
    return codes;
}

// Switches the report on for one test and off again afterwards, so the rest
// of the program's tests draw without it.
struct TextReportOn {
    TextReportOn() { gfx::setTextReport(true); }
    ~TextReportOn() { gfx::setTextReport(false); }
    TextReportOn(TextReportOn const&) = delete;
    TextReportOn& operator=(TextReportOn const&) = delete;
};

// While it lives, the game finds no sound driver and runs silently.
struct NoSoundDevice {
    NoSoundDevice() { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "keiner", SDL_HINT_OVERRIDE); }
    ~NoSoundDevice() { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }
    NoSoundDevice(NoSoundDevice const&) = delete;
    NoSoundDevice& operator=(NoSoundDevice const&) = delete;
};

std::string joined(std::vector<std::string> const& entries) {
    std::string out;
    for (std::string const& e : entries) out += "\n    " + e;
    return out;
}

using Param = std::tuple<std::string, Orientation>;

class SceneTextReport : public ::testing::TestWithParam<Param> {};

TEST_P(SceneTextReport, EveryTextReadableInsideItsBox) {
    std::string const& language = std::get<0>(GetParam());
    Orientation const size = std::get<1>(GetParam());
    gfxtest::Env env(false, size.width, size.height);
    ASSERT_TRUE(env.renderer);
    TextReportOn report;
    i18n::forceLanguage(language);
    ASSERT_EQ(i18n::currentLanguage(), language);

    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(size.width, size.height));
    ASSERT_TRUE(bitmap);
    gfx::Paint paint;
    // Silent: a fresh game a scene would open the sound device and render
    // the music each time, which the report does not need.
    NoSoundDevice silent;
    std::vector<std::string> names = game::stateNames();
    names.insert(names.begin(), "");  // the play screen alone, as after --play
    for (std::string const& name : names) {
        std::string const scene = name.empty() ? "(play screen)" : name;
        // A fresh game for each scene, as the binary starts one.
        game::GameView view(testsupport::makeTempDir("data"), nullptr);
        view.onResize(static_cast<float>(size.width), static_cast<float>(size.height));
        view.resetWorld();
        view.states.replaceAll(game::makePlayingState(view));
        if (!name.empty()) {
            // Only a scene staged on the play screen may open no screen.
            auto screen = game::makeStateByName(view, name);
            EXPECT_EQ(screen == nullptr, game::sceneOnPlayScreen(name)) << scene << (screen ? " opens" : " makes no")
                                                                         << " screen";
            if (screen) view.states.push(std::move(screen));
        }
        // Half a second, as a player first sees it: slides and fades settle.
        for (int frame = 0; frame < 10; ++frame) view.update(0.05f);
        gfx::beginOverflowFrame();
        {
            gfx::Canvas canvas = bitmap->beginDraw();
            view.draw(canvas, paint);
        }
        gfx::endOverflowFrame();
        std::string const where = scene + " (" + language + ", " + std::to_string(size.width) + "x" +
                                  std::to_string(size.height) + ")";
        EXPECT_GT(gfx::textsDrawnLastFrame(), 0) << where << " draws no text";
        std::vector<std::string> const unboxed(gfx::unboxedLastFrame().begin(), gfx::unboxedLastFrame().end());
        EXPECT_TRUE(unboxed.empty()) << where << " draws texts outside any box:" << joined(unboxed);
        EXPECT_TRUE(gfx::untranslatedLastFrame().empty())
            << where << " shows German text:"
            << joined({gfx::untranslatedLastFrame().begin(), gfx::untranslatedLastFrame().end()});
        std::vector<std::string> const findings(gfx::overflowsLastFrame().begin(), gfx::overflowsLastFrame().end());
        EXPECT_TRUE(findings.empty()) << where << " draws text out of place:" << joined(findings);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, SceneTextReport,
                         ::testing::Combine(::testing::ValuesIn(languageCodes()),
                                            ::testing::Values(kLandscape, kPortrait)),
                         [](::testing::TestParamInfo<Param> const& info) {
                             return std::get<0>(info.param) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
