// Screens whose texts once left the boxes they are drawn for, lay over other
// texts or were too small to read, drawn at 1280x720 in German over the play
// screen with the text report on: the report names none of those texts now.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/player.h"
#include "text_report_scene.h"

namespace {

using texttest::joined;

struct TextsInTheirBoxesTest : ::testing::Test, texttest::ReportedScene {
    TextsInTheirBoxesTest() : ReportedScene(1280, 720) {}
    void SetUp() override { ASSERT_TRUE(env.renderer); }
};

}  // namespace

// The cow barn's enclosure button: "Gehege + Tröge kaufen  1000 G" ran past
// both ends of the 32-unit button.
TEST_F(TextsInTheirBoxesTest, TheBarnsEnclosureOfferStaysOnItsButton) {
    open("kuhstall");
    EXPECT_TRUE(about("Gehege").empty()) << joined(about("Gehege"));
}

// The crafting row's "+ Einreihen" was clipped at the button's edge.
TEST_F(TextsInTheirBoxesTest, TheQueueButtonsLabelFitsItsButton) {
    open("werkbank");
    EXPECT_TRUE(about("+ Einreihen").empty()) << joined(about("+ Einreihen"));
}

// The fuse game's count line lay over the board's bottom row.
TEST_F(TextsInTheirBoxesTest, TheFuseGamesCountLineStaysUnderTheBoard) {
    view.player->addItem(game::ItemType::COIN, 100);
    open("zuendschnur");
    // The first stake button of the stake screen starts a game: it takes
    // the stake. The buttons are where the last frame drew them.
    int const coins = view.player->itemCount(game::ItemType::COIN);
    frame();
    float const x = 76.8f, w = 1126.4f, u = 7.68f, c = 131.136f, a = 43.2f + 633.6f - c;
    tap(x + (w - (4 * 0.2f * w + 3 * u)) / 2.0f + 20.0f, c + 0.40f * a + 20.0f);
    ASSERT_LT(view.player->itemCount(game::ItemType::COIN), coins) << "the tap missed the stake button";
    settle();
    EXPECT_TRUE(about("81 Felder").empty() && about("71 Felder").empty()) << joined(report());
}

// "Gespeichert!" lay over the hotbar's item label of the play screen below.
TEST_F(TextsInTheirBoxesTest, TheSavedLineLiesOverNoTextOfThePlayScreen) {
    view.player->hotbar[0] = game::ItemType::AXE;
    view.player->activeSlot = 0;
    open("pause");
    ASSERT_FALSE(view.saveManager.hasSave(view.saveSlot));
    // Save: the second of the pause screen's buttons, where the last frame
    // drew them.
    frame();
    tap(640.0f, 121.788f + 0.488f * 468.0f + 0.098f * 468.0f + 0.04f * 468.0f);
    ASSERT_TRUE(view.saveManager.hasSave(view.saveSlot)) << "the tap missed the save button";
    view.update(0.05f);
    std::vector<std::string> const entries = about("Gespeichert!");
    EXPECT_TRUE(entries.empty()) << joined(entries);
}

// The quest log's subtitle and the quest giver's tagline were about 6 px
// high.
TEST_F(TextsInTheirBoxesTest, TheQuestSubtitlesAreBigEnoughToRead) {
    open("auftragslog");
    EXPECT_TRUE(about("[ Die Blechb").empty()) << joined(about("[ Die Blechb"));
    view.states.pop();
    open("auftraege");
    EXPECT_TRUE(about("BZZT").empty()) << joined(about("BZZT"));
}

// The fight's cards: the names lay over the figures' feet and the level
// line under each name lay under the health bar.
TEST_F(TextsInTheirBoxesTest, TheFightersNamesAndLevelsShowClearOfFiguresAndBars) {
    open("kampf");
    std::vector<std::string> entries = about("Spieler");
    for (std::string const& e : about("Lv.")) entries.push_back(e);
    for (std::string const& e : about("Wolf")) entries.push_back(e);
    EXPECT_TRUE(entries.empty()) << joined(entries);
}

// Upright, the banner of a horse just stabled lay over the stable panel's
// "Verschieben" button.
TEST(TextsOverButtonsTest, ABannerOverAPanelKeepsClearOfItsButtons) {
    texttest::ReportedScene scene(720, 1280);
    ASSERT_TRUE(scene.env.renderer);
    scene.open("pferdestall");
    scene.view.hud.showBanner("🐴 Braun Lv1 eingestellt!", 0xffb4963cu);
    scene.settle();
    std::vector<std::string> const entries = scene.about("🐴 Braun");
    EXPECT_TRUE(entries.empty()) << joined(entries);
}
