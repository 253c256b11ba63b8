#include "game/hud.h"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(HudTest, QueueKeepsTenAndLogKeepsAll) {
    game::HUD hud;
    for (int i = 0; i < 12; ++i) hud.showBanner("b" + std::to_string(i), 0xff00ff00);
    EXPECT_EQ(hud.banners.size(), 10u);
    EXPECT_EQ(hud.log.entries.size(), 12u);
    hud.update(0.016f);
    EXPECT_EQ(hud.bannerText, "b2");
    EXPECT_EQ(hud.banners.size(), 9u);
}

TEST(HudTest, BannersShowOneAfterAnotherForTheirTime) {
    game::HUD hud;
    hud.showBanner("one", 1);
    hud.showBanner("two", 2);
    hud.update(0.0f);
    EXPECT_EQ(hud.bannerText, "one");
    hud.update(2.6f);
    EXPECT_EQ(hud.bannerText, "one");
    hud.update(0.2f);
    EXPECT_EQ(hud.bannerText, "two");
    EXPECT_EQ(hud.bannerColor, 2u);
    EXPECT_FLOAT_EQ(hud.bannerTimer, 2.7f);
}

TEST(HudTest, ThreeBannersTakeTheirTurnsAndAnEmptyOneTakesATurnUnlogged) {
    game::HUD hud;
    hud.showBanner("a", 1);
    hud.showBanner("", 2);
    hud.showBanner("c", 3);
    EXPECT_EQ(hud.log.entries.size(), 2u) << "an empty text is not logged";
    EXPECT_EQ(hud.banners.size(), 3u) << "but it queues";
    // Each banner is taken in the frame the one before runs out, so the three
    // together show for 3 x 2.7 s (up to a frame each at 1/64 s frames).
    std::string shown;
    int frames = 0;
    for (; frames < 1000; ++frames) {
        hud.update(1.0f / 64.0f);
        if (hud.bannerTimer <= 0.0f && hud.banners.empty()) break;
        if (shown.empty() || shown.back() != (hud.bannerText.empty() ? '_' : hud.bannerText[0]))
            shown += hud.bannerText.empty() ? '_' : hud.bannerText[0];
    }
    EXPECT_EQ(shown, "a_c");
    EXPECT_NEAR(frames / 64.0f, 8.1f, 3.0f / 64.0f);
}

TEST(HudTest, ResetClearsQueueAndLogAndSkillsScrollIsClamped) {
    game::HUD hud;
    hud.showBanner("x", 1);
    hud.update(0.0f);
    hud.reset();
    EXPECT_TRUE(hud.banners.empty());
    EXPECT_EQ(hud.bannerTimer, 0.0f);
    EXPECT_EQ(hud.log.entries.size(), 0u);

    hud.scrollSkillsPanel(50);
    EXPECT_EQ(hud.skillsScroll, 0.0f);  // closed panel
    hud.skillsPanelOpen = true;
    hud.skillsScrollMax = 30;
    hud.scrollSkillsPanel(50);
    EXPECT_EQ(hud.skillsScroll, 30.0f);
    hud.scrollSkillsPanel(-100);
    EXPECT_EQ(hud.skillsScroll, 0.0f);
}

}  // namespace
