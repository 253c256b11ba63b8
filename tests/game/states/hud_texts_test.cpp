// The play screen's own texts and bars where players once found them cut,
// covered or laid over each other: a banner carrying a level reached under
// its gathered sum, the tutorial panel over the hotbar upright, the
// placement bar over the HUD's save, exit and pause buttons.
#include <utility>
#include <string>

#include <gtest/gtest.h>

#include "game/hud.h"
#include "text_report_scene.h"

namespace {

using texttest::joined;

struct HudTextsTest : ::testing::TestWithParam<std::pair<int, int>> {
    texttest::ReportedScene s{GetParam().first, GetParam().second};
};

TEST_P(HudTextsTest, aBannerWithALevelReachedShowsEachLineInItsBox) {
    ASSERT_TRUE(s.env.renderer);
    s.view.hud.bannerText = "⛏ Stein +1\n🌟 Bergbau Stufe 2!";
    s.view.hud.bannerColor = 0xffffd700u;
    s.view.hud.bannerTimer = 2.0f;
    EXPECT_EQ(joined(s.report()), "");
    EXPECT_GT(gfx::textsDrawnLastFrame(), 0);
}

// Upright the top buttons reach the middle of the view: an attack banner
// dropping in from above passed over the log button's glyph.
TEST_P(HudTextsTest, aBannerDroppingInStaysBelowTheTopButtons) {
    ASSERT_TRUE(s.env.renderer);
    for (float age : {0.0f, 0.05f, 0.1f, 0.15f}) {
        SCOPED_TRACE(age);
        s.view.hud.bannerText = "⚔ Angriff im Osten: Ziegelmauer!";
        s.view.hud.bannerColor = 0xffff5050u;
        s.view.hud.bannerTimer = 2.7f - age;
        EXPECT_EQ(joined(s.report()), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, HudTextsTest, ::testing::Values(std::pair{1280, 720}, std::pair{720, 1280}),
                         [](auto const& info) { return info.param.first > info.param.second ? "Landscape" : "Portrait"; });

}  // namespace
