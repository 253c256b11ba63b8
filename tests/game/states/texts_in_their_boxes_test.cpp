// Screens whose texts once left the boxes they are drawn for, lay over other
// texts or were too small to read, drawn at 1280x720 in German over the play
// screen with the text report on: the report names none of those texts now.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/player.h"
#include "game/states/state_by_name.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "play_screen_probes.h"
#include "support/temp_home.h"

namespace {

constexpr int kW = 1280, kH = 720;

struct TextsInTheirBoxesTest : ::testing::Test {
    gfxtest::Env env{false, kW, kH};
    game::GameView view{testsupport::makeTempDir("data"), nullptr};

    void SetUp() override {
        ASSERT_TRUE(env.renderer);
        gfx::setTextReport(true);
        i18n::setLanguage("de");
        view.onResize(static_cast<float>(kW), static_cast<float>(kH));
        view.resetWorld();
        game::SoundManagerProbe::holdStill(view.soundManager);
        view.states.replaceAll(game::makePlayingState(view));
    }
    void TearDown() override { gfx::setTextReport(false); }

    void open(std::string const& scene) {
        auto screen = game::makeStateByName(view, scene);
        ASSERT_TRUE(screen) << scene;
        view.states.push(std::move(screen));
        settle();
    }
    // Half a second: slides and fades settle.
    void settle() {
        for (int frame = 0; frame < 10; ++frame) view.update(0.05f);
    }
    void tap(float x, float y) {
        view.onTouch(input::MotionEvent(input::kActionDown, x, y));
        view.onTouch(input::MotionEvent(input::kActionUp, x, y));
    }
    // The report's entries for one frame drawn between two rotations.
    std::vector<std::string> report() {
        std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(kW, kH));
        gfx::beginOverflowFrame();
        {
            gfx::Canvas canvas = bitmap->beginDraw();
            gfx::Paint paint;
            view.draw(canvas, paint);
        }
        gfx::beginOverflowFrame();
        return {gfx::overflowsLastFrame().begin(), gfx::overflowsLastFrame().end()};
    }
    // The entries that name a text starting with `text`.
    std::vector<std::string> about(std::string const& text) {
        std::vector<std::string> found;
        for (std::string const& entry : report())
            if (entry.find("\"" + text) != std::string::npos) found.push_back(entry);
        return found;
    }
};

std::string joined(std::vector<std::string> const& entries) {
    std::string out;
    for (std::string const& e : entries) out += "\n    " + e;
    return out;
}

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
    // The first stake button of the stake screen starts a game.
    float const x = 76.8f, w = 1126.4f, u = 7.68f, c = 131.136f, a = 43.2f + 633.6f - c;
    tap(x + (w - (4 * 0.2f * w + 3 * u)) / 2.0f + 20.0f, c + 0.40f * a + 20.0f);
    settle();
    EXPECT_TRUE(about("81 Felder").empty() && about("71 Felder").empty()) << joined(report());
}

// "Gespeichert!" lay over the hotbar's item label of the play screen below.
TEST_F(TextsInTheirBoxesTest, TheSavedLineLiesOverNoTextOfThePlayScreen) {
    view.player->hotbar[0] = game::ItemType::AXE;
    view.player->activeSlot = 0;
    open("pause");
    // Save: the second of the pause screen's buttons.
    tap(640.0f, 121.788f + 0.488f * 468.0f + 0.098f * 468.0f + 0.04f * 468.0f);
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
