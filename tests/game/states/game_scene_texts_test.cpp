// The mine, the fight and the little games drawn over the play screen with
// the text report on, at the size and in the language a fault showed in:
// the report counts their texts inside their boxes and names none of those
// that once overflowed.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/mine/mine_visit.h"
#include "game/states/mine_state.h"
#include "game/view/mine_draw.h"
#include "text_report_scene.h"

namespace {

using texttest::joined;
using GameSceneTexts = texttest::ReportedScene;

}  // namespace

// Upright the mine's two buttons were a tenth of the width each: "Kumoa"
// and "Luovuta", "Πίσω" and "Παραίτηση" ran out of them into each other.
TEST(GameSceneTextsTest, TheUprightMinesButtonsHoldTheirWords) {
    struct Case {
        char const* lang;
        std::vector<std::string> words;
    };
    for (Case const& c : {Case{"de", {"Zurück", "Aufgeben"}}, Case{"fi", {"Kumoa", "Luovuta"}},
                          Case{"el", {"Πίσω", "Παραίτηση"}}}) {
        SCOPED_TRACE(c.lang);
        GameSceneTexts s(720, 1280, c.lang);
        auto* mine = dynamic_cast<game::MineScreen*>(s.open("mine"));
        ASSERT_NE(mine, nullptr);
        game::mine::endMineIntro(mine->mineVisit());
        std::vector<std::string> const entries = s.aboutAny(c.words);
        EXPECT_TRUE(entries.empty()) << joined(entries);
        // The words are drawn, and both buttons lie inside the view apart.
        EXPECT_GT(gfx::textsDrawnLastFrame(), 0);
        game::MineLayout const lay = game::mineLayout(mine->mineVisit(), 720.0f, 1280.0f);
        EXPECT_LE(lay.undoBtn.right(), lay.quitBtn.x);
        EXPECT_LE(lay.quitBtn.right(), 720.0f);
    }
}

// Upright the cave used only the top third of the screen: it spans the
// width now and fills the room below the header.
TEST(GameSceneTextsTest, TheUprightCaveFillsTheRoomBelowItsHeader) {
    GameSceneTexts s(720, 1280);
    auto* mine = dynamic_cast<game::MineScreen*>(s.open("mine"));
    ASSERT_NE(mine, nullptr);
    game::mine::MineVisit const& visit = mine->mineVisit();
    ASSERT_GT(visit.level.width, 0);
    game::MineLayout const lay = game::mineLayout(visit, 720.0f, 1280.0f);
    float const boardW = static_cast<float>(visit.level.width) * lay.cellSize;
    float const boardH = static_cast<float>(visit.level.height) * lay.cellSize;
    // Either side reaches (almost) across its room.
    EXPECT_TRUE(boardW >= 0.9f * 720.0f || boardH >= 0.75f * 1280.0f) << boardW << " x " << boardH;
    EXPECT_GE(lay.boardY, 0.11f * 1280.0f);
    EXPECT_LE(lay.boardY + boardH, 0.96f * 1280.0f);
    EXPECT_GE(lay.boardX, 0.0f);
    EXPECT_LE(lay.boardX + boardW, 720.0f);
    // Lying across, the cave keeps its place.
    game::MineLayout const wide = game::mineLayout(visit, 1280.0f, 720.0f);
    EXPECT_FLOAT_EQ(wide.boardY, 0.12f * 720.0f);
    EXPECT_FLOAT_EQ(wide.undoBtn.x, 0.73f * 1280.0f);
}

// The fight cards' weapon and hint lines ("Keine Waffe", "Aggressiv") sat
// on the cards' bottom border at 1280x720: they lie inside their cards now.
TEST(GameSceneTextsTest, TheFightCardsLinesStayInsideTheirCards) {
    GameSceneTexts s(1280, 720);
    ASSERT_NE(s.open("kampf"), nullptr);
    std::vector<std::string> const entries = s.aboutAny({"Keine Waffe", "Aggressiv", "Spieler", "Wolf", "VS"});
    EXPECT_TRUE(entries.empty()) << joined(entries);
}

// The splash screen's title is set letter by letter: its letters are
// drawn inside a box of their own.
TEST(GameSceneTextsTest, TheSplashsLetterByLetterTitleIsBoxed) {
    GameSceneTexts s(1280, 720);
    s.view.states.replaceAll(game::makeSplashState(s.view));
    for (int frame = 0; frame < 60; ++frame) s.view.update(0.05f);
    s.frame();
    EXPECT_GT(gfx::textsDrawnLastFrame(), 0);
    EXPECT_TRUE(gfx::unboxedLastFrame().empty()) << *gfx::unboxedLastFrame().begin();
}
