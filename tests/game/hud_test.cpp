#include "game/hud.h"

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
