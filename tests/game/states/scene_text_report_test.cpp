// Every scene of the scene table, drawn at 1280x720 in every language with
// the text report on: no drawn text may still be German, and none may reach
// past the picture's edge. One language a test, so each runs in a process
// of its own and a failure names its language; the scenes of one language
// share one game, as the binary's scene rows would on a fresh start.
#include <memory>
#include <set>
#include <string>
#include <vector>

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

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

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

std::string joined(std::set<std::string> const& entries) {
    std::string out;
    for (std::string const& e : entries) out += "\n    " + e;
    return out;
}

class SceneTextReport : public ::testing::TestWithParam<std::string> {};

TEST_P(SceneTextReport, NoSceneShowsGermanOrOverflowingText) {
    gfxtest::Env env(false, kWidth, kHeight);
    ASSERT_TRUE(env.renderer);
    TextReportOn report;
    i18n::forceLanguage(GetParam());
    ASSERT_EQ(i18n::currentLanguage(), GetParam());

    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(kWidth, kHeight));
    ASSERT_TRUE(bitmap);
    game::GameView view(testsupport::makeTempDir("data"), nullptr);
    view.onResize(static_cast<float>(kWidth), static_cast<float>(kHeight));
    view.resetWorld();
    gfx::Paint paint;
    std::vector<std::string> names = game::stateNames();
    names.insert(names.begin(), "");  // the play screen alone, as after --play
    for (std::string const& name : names) {
        view.states.replaceAll(game::makePlayingState(view));
        if (!name.empty()) {
            if (auto screen = game::makeStateByName(view, name)) view.states.push(std::move(screen));
        }
        // Half a second, as a player first sees it: slides and fades settle.
        for (int frame = 0; frame < 10; ++frame) view.update(0.05f);
        // The report holds the frame before the last rotation: draw one
        // frame between two rotations.
        gfx::beginOverflowFrame();
        {
            gfx::Canvas canvas = bitmap->beginDraw();
            view.draw(canvas, paint);
        }
        gfx::beginOverflowFrame();
        std::string const scene = name.empty() ? "(play screen)" : name;
        EXPECT_TRUE(gfx::untranslatedLastFrame().empty())
            << scene << " shows German text:" << joined(gfx::untranslatedLastFrame());
        EXPECT_TRUE(gfx::overflowsLastFrame().empty())
            << scene << " draws text past the picture's edge:" << joined(gfx::overflowsLastFrame());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, SceneTextReport, ::testing::ValuesIn(languageCodes()),
                         [](::testing::TestParamInfo<std::string> const& info) { return info.param; });

}  // namespace
