// The play screen's own texts and bars where players once found them cut,
// covered or laid over each other: a banner carrying a level reached under
// its gathered sum, the tutorial panel over the hotbar upright, the
// placement bar over the HUD's save, exit and pause buttons.
#include <cstdint>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/hud.h"
#include "game/states/state_by_name.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "play_screen_probes.h"
#include "support/temp_home.h"

namespace {

struct HudTextsTest : ::testing::TestWithParam<std::pair<int, int>> {
    int w = GetParam().first, h = GetParam().second;
    gfxtest::Env env{false, GetParam().first, GetParam().second};
    game::GameView view{testsupport::makeTempDir("data"), nullptr};

    void SetUp() override {
        ASSERT_TRUE(env.renderer);
        gfx::setTextReport(true);
        i18n::setLanguage("de");
        view.onResize(static_cast<float>(w), static_cast<float>(h));
        view.resetWorld();
        game::SoundManagerProbe::holdStill(view.soundManager);
        view.states.replaceAll(game::makePlayingState(view));
    }
    void TearDown() override { gfx::setTextReport(false); }

    void open(std::string const& scene) {
        auto screen = game::makeStateByName(view, scene);
        ASSERT_TRUE(screen) << scene;
        view.states.push(std::move(screen));
        for (int frame = 0; frame < 10; ++frame) view.update(0.05f);
    }
    // One frame with the report on; its pixels.
    std::vector<std::uint32_t> frame() {
        std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(w, h));
        gfx::beginOverflowFrame();
        {
            gfx::Canvas canvas = bitmap->beginDraw();
            gfx::Paint paint;
            view.draw(canvas, paint);
        }
        gfx::beginOverflowFrame();
        return bitmap->readPixels();
    }
    std::string findings() {
        std::string out;
        for (std::string const& e : gfx::overflowsLastFrame()) out += "\n    " + e;
        for (std::string const& e : gfx::unboxedLastFrame()) out += "\n    unboxed " + e;
        return out;
    }
};

TEST_P(HudTextsTest, aBannerWithALevelReachedShowsEachLineInItsBox) {
    view.hud.bannerText = "⛏ Stein +1\n🌟 Bergbau Stufe 2!";
    view.hud.bannerColor = 0xffffd700u;
    view.hud.bannerTimer = 2.0f;
    frame();
    EXPECT_EQ(findings(), "");
    EXPECT_GT(gfx::textsDrawnLastFrame(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, HudTextsTest, ::testing::Values(std::pair{1280, 720}, std::pair{720, 1280}),
                         [](auto const& info) { return info.param.first > info.param.second ? "Landscape" : "Portrait"; });

}  // namespace
