// Every scene of the scene table, drawn in every language, at 1280x720 and
// upright at 720x1280, with the text report on: no drawn text may still be
// German, reach past the picture's edge or past the box it is drawn for,
// lie over another text, or (at 1280x720) be too small to read. One
// language and orientation a test, so each runs in a process of its own and
// a failure names both; the scenes of one test share one game, as the
// binary's scene rows would on a fresh start.
#include <memory>
#include <set>
#include <string>
#include <tuple>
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

struct Orientation {
    char const* name;
    int width;
    int height;
};

constexpr Orientation kLandscape{"Landscape", 1280, 720};
constexpr Orientation kPortrait{"Portrait", 720, 1280};

// Findings the game still shows, each with its reason: a scene ("*" for
// every scene) and a piece of the report's entry. Remove a line once its
// finding is gone.
struct KnownFinding {
    char const* scene;
    char const* fragment;
    char const* reason;
};

constexpr KnownFinding kKnownFindings[] = {
    // Labels the world draws at a share of its tile size, under 9 px at
    // 1280x720: the bee hive site's name on the play screen behind many
    // panels, the troughs' counters in the pens, and in the house the
    // furniture counts, the exit sign and the hotbar's row arrow.
    {"*", "6.3 px hoch", "world label of the bee hive site"},
    {"gehege", "7.7 px hoch", "trough counters drawn on the pens"},
    {"hausinnen", "px hoch, unter 9 px", "house interior: counts, exit sign, row arrow at room sizes"},
    // The hive panel's stock line in brackets.
    {"bienen", "7.6 px hoch", "the hive panel's stock line"},
};

bool excused(std::string const& scene, std::string const& entry) {
    for (KnownFinding const& known : kKnownFindings) {
        if (std::string(known.scene) != "*" && scene != known.scene) continue;
        if (entry.find(known.fragment) != std::string::npos) return true;
    }
    return false;
}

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
    game::GameView view(testsupport::makeTempDir("data"), nullptr);
    view.onResize(static_cast<float>(size.width), static_cast<float>(size.height));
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
            << scene << " shows German text:"
            << joined({gfx::untranslatedLastFrame().begin(), gfx::untranslatedLastFrame().end()});
        std::vector<std::string> findings;
        for (std::string const& entry : gfx::overflowsLastFrame()) {
            if (!excused(scene, entry)) findings.push_back(entry);
        }
        EXPECT_TRUE(findings.empty()) << scene << " (" << language << ", " << size.width << "x" << size.height
                                      << ") draws text out of place:" << joined(findings);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, SceneTextReport,
                         ::testing::Combine(::testing::ValuesIn(languageCodes()),
                                            ::testing::Values(kLandscape, kPortrait)),
                         [](::testing::TestParamInfo<Param> const& info) {
                             return std::get<0>(info.param) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
