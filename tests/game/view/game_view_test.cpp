#include "game/view/game_view.h"

#include <cstdio>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "gfx/gfx_test_env.h"
#include "game/states/state_by_name.h"
#include "game/states/states.h"
#include "platform/fs.h"
#include "support/temp_home.h"

namespace {

TEST(GameViewTest, FirstResizeFixesTheTileSizeAndBuildsTheGame) {
    struct Case { float w, h; int tile; float unit; };
    for (Case c : {Case{300, 200, 24, 2.1333334f}, Case{1920, 1080, 67, 5.9555554f}}) {
        game::GameView view(game::makeSplashState);
        view.onResize(c.w, c.h);
        EXPECT_EQ(view.tileSize, c.tile);
        EXPECT_FLOAT_EQ(view.uiUnit, c.unit);
        ASSERT_TRUE(view.world);
        ASSERT_TRUE(view.player);
        EXPECT_EQ(view.world->width, 240);
        EXPECT_EQ(view.player->tileX, 13);
        EXPECT_EQ(view.player->pixelY, 8.0f * c.tile);
        EXPECT_STREQ(view.states.top()->name(), "Splash");

        view.onResize(800, 600);  // later sizes keep the tile size
        EXPECT_EQ(view.tileSize, c.tile);
        EXPECT_EQ(view.viewWidth, 800);
        EXPECT_EQ(view.states.size(), 1);
    }
}

TEST(GameViewTest, StateDumpListsAtMost24Items) {
    game::GameView view(game::makeSplashState);
    view.onResize(1280, 720);
    for (int t = 1; t <= 30; ++t) view.player->addItem(static_cast<game::ItemType>(t), 1);
    std::string path = testsupport::makeTempDir("dump") + "/out.txt";
    std::fflush(stdout);
    int keep = ::dup(1);
    FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    ::dup2(::fileno(file), 1);
    view.dumpState();
    std::fflush(stdout);
    ::dup2(keep, 1);
    ::close(keep);
    std::fclose(file);
    std::string text;
    platform::fs::readFile(path, &text);
    EXPECT_EQ(text.rfind("--- Zustand ", 0), 0u);
    EXPECT_NE(text.find("Figur    Feld (13,8)"), std::string::npos);
    EXPECT_NE(text.find("Zustand  Splash (Stapel 1)"), std::string::npos);
    size_t line = text.find("Rucksack ");
    ASSERT_NE(line, std::string::npos);
    std::string bag = text.substr(line, text.find('\n', line) - line);
    EXPECT_NE(bag.find("…"), std::string::npos);
    size_t entries = 0;
    for (size_t p = bag.find("×"); p != std::string::npos; p = bag.find("×", p + 1)) ++entries;
    EXPECT_EQ(entries, 24u);
}

TEST(GameViewTest, ThumbnailKeepsTheViewsProportions) {
    gfxtest::Env env;
    ASSERT_TRUE(env.renderer);
    game::GameView view;
    view.onResize(1280, 720);
    std::string dir = testsupport::makeTempDir("thumb");
    ASSERT_TRUE(view.captureThumbnail(dir + "/t.png", 320));
    std::ifstream f(dir + "/t.png", std::ios::binary);
    unsigned char h[24] = {};
    f.read(reinterpret_cast<char*>(h), 24);
    EXPECT_EQ((h[18] << 8) | h[19], 320);
    EXPECT_EQ((h[22] << 8) | h[23], 180);

    game::GameView unsized;
    EXPECT_FALSE(unsized.captureThumbnail(dir + "/u.png", 320));
    EXPECT_FALSE(platform::fs::isFile(dir + "/u.png"));
}

TEST(GameViewTest, KnownSceneGivesTheStartGift) {
    game::GameView view;
    view.onResize(1280, 720);
    EXPECT_EQ(game::makeStateByName(view, "nix"), nullptr);
    EXPECT_EQ(view.player->itemCount(game::ItemType::COIN), 0);
    game::makeStateByName(view, "menu");
    EXPECT_EQ(view.player->itemCount(game::ItemType::COIN), 5000);
    EXPECT_EQ(view.player->itemCount(game::ItemType::WOOD), 5);
    EXPECT_EQ(game::stateNames().size(), 66u);
    EXPECT_TRUE(game::stateNameKnown("laden_npc"));
    EXPECT_FALSE(game::stateNameKnown("Laden_npc"));
}

TEST(GameViewTest, PlayScreenIsFoundOnTheStack) {
    game::GameView view;
    view.onResize(640, 480);
    EXPECT_FALSE(game::isPlaying(view));
    view.states.replaceAll(game::makePlayingState(view));
    view.update(0.016f);
    EXPECT_TRUE(game::isPlaying(view));
}

TEST(GameViewTest, ProgressManagersLiveWithTheViewAndSurviveAReset) {
    game::GameView view;
    ASSERT_EQ(view.quests.offered.size(), 4u);  // the first offers come with the view
    EXPECT_EQ(view.quests.nextId, 4);
    EXPECT_TRUE(view.quests.active.empty());
    EXPECT_TRUE(view.achievements.unlocked.empty());
    EXPECT_EQ(view.tutorial.pickedIndex, -1);
    EXPECT_TRUE(view.tutorial.expanded);
    EXPECT_FALSE(view.tutorial.hidden);
    EXPECT_EQ(view.tutorial.doneMask, 0u);

    view.onResize(640, 480);
    view.resetWorld();
    game::TutorialScene scene{*view.player, *view.world, view.saveManager, view.saveSlot};
    EXPECT_EQ(view.tutorial.shownIndex(scene), 0);
    view.quests.accept(view.quests.offered[0]);
    view.achievements.unlock("first_hut");
    view.resetWorld();
    EXPECT_EQ(view.quests.active.size(), 1u);
    EXPECT_TRUE(view.achievements.isUnlocked("first_hut"));
}

}  // namespace
