// The save a quit makes: once, whether the exit dialog, the window's close
// or the shut-down saves; and a close whose save failed keeps the game open.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/banner_colours.h"
#include "game/items/item_type.h"
#include "game/player.h"
#include "game/save_test_game.h"
#include "game/states/playing_state.h"
#include "game/states/screen_shots.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"
#include "i18n/i18n.h"
#include "main/game_start.h"
#include "platform/fs.h"
#include "support/blocked_store.h"
#include "support/temp_home.h"

namespace {

constexpr int kW = 1280, kH = 720;

class QuitSavingTest : public ::testing::Test {
protected:
    gfxtest::Env env;
    std::string dir = testsupport::makeTempDir("data");
    std::unique_ptr<game::GameView> view;

    void SetUp() override {
        ASSERT_TRUE(env.renderer);
        i18n::setLanguage("de");
        view = std::make_unique<game::GameView>(dir, nullptr);
        view->onResize(static_cast<float>(kW), static_cast<float>(kH));
        view->startNewGame();
        view->states.replaceAll(game::makePlayingState(*view));
        screentest::drawView(*view, kW, kH);
    }
    void TearDown() override { game::clearQuitRequest(); }

    std::size_t automaticBackups() const { return view->saveManager.backups.listBackups(3).size(); }
    // A commit of the saves store cannot rename its temporary into place.
    void blockTheDisk() { ASSERT_TRUE(testsupport::blockStoreCommits(dir)); }
    void freeTheDisk() {
        ASSERT_TRUE(testsupport::unblockStoreCommits(dir));
    }
    // The coins of the slot's game, read by a game of its own; -1 for no save.
    static int coinsIn(std::string const& folder, int slot) {
        savetest::Game g(folder);
        if (!g.saveManager.load(g, slot, nullptr)) return -1;
        return g.player->itemCount(game::ItemType::COIN);
    }
    bool failureShown() const {
        for (auto const& banner : view->hud.banners)
            if (banner.text == "⚠ Speichern fehlgeschlagen!" && banner.colour == game::kFailureColour) return true;
        return false;
    }
};

// Speichern & beenden saves the slot in use and the automatic slot; the
// shut-down after it adds no second automatic save, and so no second backup.
TEST_F(QuitSavingTest, TheExitDialogsSaveIsTheQuitsOnlySave) {
    ASSERT_TRUE(view->saveManager.saveGame(*view, view->timeOfDay, game::SaveKind::Automatic));
    auto* play = dynamic_cast<game::PlayingState*>(view->states.top());
    ASSERT_TRUE(play);
    play->exitDialogOpen = true;
    screentest::drawView(*view, kW, kH);
    auto const& b = play->exitButtons;
    view->onTouch(input::MotionEvent(0, b.saveX + b.width / 2.0f, b.top + b.height / 2.0f));
    view->onTouch(input::MotionEvent(1, b.saveX + b.width / 2.0f, b.top + b.height / 2.0f));
    ASSERT_TRUE(game::menuQuitRequested());
    std::size_t const backups = automaticBackups();
    std::string store;
    ASSERT_TRUE(platform::fs::readFile(dir + "/saves.dat", &store));

    app::QuitSaving quit;
    testing::internal::CaptureStdout();
    EXPECT_TRUE(quit.atShutdown(*view));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(automaticBackups(), backups);
    std::string after;
    ASSERT_TRUE(platform::fs::readFile(dir + "/saves.dat", &after));
    EXPECT_TRUE(after == store) << "the shut-down wrote the store again";
}

// The window's close saves the game as "Speichern & beenden" does, once:
// into the game's own row, whether that row is still empty or holds an
// earlier save of the game, and into the automatic slot. The shut-down after
// it saves nothing more.
TEST_F(QuitSavingTest, AClosedWindowSavesIntoTheGamesRowOnce) {
    for (bool const rowSavedBefore : {false, true}) {
        SCOPED_TRACE(rowSavedBefore ? "the row holds an earlier save" : "the row is empty");
        dir = testsupport::makeTempDir("data");
        SetUp();
        if (rowSavedBefore) {
            ASSERT_TRUE(view->saveManager.saveGame(*view, view->timeOfDay, game::SaveKind::ByHand));
        }
        view->player->addItem(game::ItemType::COIN, 37);  // played on
        int const coins = view->player->itemCount(game::ItemType::COIN);

        app::QuitSaving quit;
        testing::internal::CaptureStdout();
        EXPECT_TRUE(quit.onClose(*view));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Beim Beenden automatisch gesichert.\n");
        for (int slot : {0, 3})
            EXPECT_EQ(coinsIn(dir, slot), coins) << "slot " << slot << " holds the game as it was closed";
        std::size_t const backups = automaticBackups();
        testing::internal::CaptureStdout();
        EXPECT_TRUE(quit.atShutdown(*view));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(automaticBackups(), backups);
    }
}

// A close whose save fails keeps the game open and says so; a second close
// quits, and the shut-down's save, failing again, fails the run; with room
// on the disk again, the shut-down's save goes through.
TEST_F(QuitSavingTest, AFailedSaveAtACloseKeepsTheGameOpenAndASecondCloseQuits) {
    blockTheDisk();
    app::QuitSaving quit;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(quit.onClose(*view)) << "the game stays open";
    std::string const warning = testing::internal::GetCapturedStderr();
    EXPECT_NE(warning.find("Warnung: Spielstand 0 ließ sich nicht speichern"), std::string::npos) << warning;
    EXPECT_TRUE(failureShown());
    EXPECT_TRUE(game::isPlaying(*view));

    testing::internal::CaptureStderr();
    EXPECT_TRUE(quit.onClose(*view)) << "a second close quits";
    EXPECT_FALSE(quit.atShutdown(*view)) << "the shut-down's save failed too";
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Warnung: Spielstand"), std::string::npos);
    EXPECT_FALSE(platform::fs::isFile(dir + "/saves.dat"));

    app::QuitSaving again;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(again.onClose(*view));
    testing::internal::GetCapturedStderr();
    freeTheDisk();
    EXPECT_TRUE(again.onClose(*view)) << "a second close quits";
    EXPECT_TRUE(again.atShutdown(*view)) << "the disk has room again: the shut-down saves";
    EXPECT_TRUE(platform::fs::isFile(dir + "/saves.dat"));
}

// A refused close is spent only until a save reaches the disk again: after
// one, the next close whose save fails keeps the game open once more.
TEST_F(QuitSavingTest, ASaveThatReachedTheDiskRenewsTheRefusalOfAFailedClose) {
    app::QuitSaving quit;
    blockTheDisk();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(quit.onClose(*view)) << "the first failed close";
    testing::internal::GetCapturedStderr();
    freeTheDisk();
    ASSERT_TRUE(view->saveManager.saveGame(*view, view->timeOfDay, game::SaveKind::ByHand)) << "F5 with room";
    view->player->addItem(game::ItemType::COIN, 37);  // played on
    view->hud.banners.clear();

    blockTheDisk();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(quit.onClose(*view)) << "the disk is full again: the game stays open";
    EXPECT_TRUE(failureShown());
    EXPECT_TRUE(quit.onClose(*view)) << "a second close quits";
    EXPECT_FALSE(quit.atShutdown(*view));
    testing::internal::GetCapturedStderr();
    freeTheDisk();
}

// Nothing due is no failure: a dead player, a staged game, no game at all.
TEST_F(QuitSavingTest, NothingToSaveQuitsAtOnce) {
    blockTheDisk();
    for (int c = 0; c < 3; ++c) {
        SetUp();
        if (c == 0) view->player->health = 0;
        if (c == 1) view->savesOnRequestOnly = true;
        if (c == 2) view->states.replaceAll(game::makeMenuState(*view));
        app::QuitSaving quit;
        EXPECT_TRUE(quit.onClose(*view)) << c;
        EXPECT_TRUE(quit.atShutdown(*view)) << c;
        EXPECT_FALSE(failureShown()) << c;
    }
}

}  // namespace
