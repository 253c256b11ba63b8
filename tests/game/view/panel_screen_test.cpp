/*
 * Drives Escape and Back through a real game view and checks what each press closes and which
 * sound it makes. The fixture stacks a panel screen over a plain one, and the tests open popups on
 * the panel. A press is expected to close the popup opened last that is still open, and to close
 * the screen once none is left. Each test reads the sounds after every closing press, so that one
 * press's sound is not counted for the next.
 */
#include "game/view/panel_screen.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/key_codes.h"
#include "game/states/play_screen_probes.h"
#include "game/states/screen_shots.h"
#include "game/view/game_view.h"
#include "support/temp_home.h"

namespace {

// A panel with two popups, a dialog that plays no sound on closing and a
// list that plays "ui_close" and counts its closings.
class TwoPopupScreen : public game::PanelScreen {
public:
    explicit TwoPopupScreen(game::GameView& view, char const* closeSound) : PanelScreen(view, closeSound) {}
    void update(float) override {}
    void draw(gfx::Canvas&, gfx::Paint&) override {}
    bool onTouch(input::MotionEvent const&) override { return true; }
    char const* name() const override { return "Panel"; }

    // Opening sets the flag through the reference, and clearing the flag from outside is enough to
    // close the dialog.
    void openDialog() { popups.open(dialogOpen); }
    void openList() {
        listShown = true;
        // The first callback reports whether the list is still open, so the second has to clear
        // listShown or the list would go on counting as open.
        popups.push([this] { return listShown; }, [this] {
            listShown = false;
            ++listClosings;
        }, game::kCloseSound);
    }
    bool anyOpen() const { return popups.anyOpen(); }

    bool dialogOpen = false;
    bool listShown = false;
    int listClosings = 0;
};

struct PanelScreenTest : ::testing::Test {
    game::GameView view{testsupport::makeTempDir("data"), nullptr};
    TwoPopupScreen* panel = nullptr;

    void open(char const* closeSound = game::kCloseSound) {
        game::SoundManagerProbe::holdStill(view.soundManager);
        view.states.push(std::make_unique<screentest::GreyScreen>("Below"));
        auto screen = std::make_unique<TwoPopupScreen>(view, closeSound);
        // Taken before the move, which leaves screen null; the pointer owns nothing.
        panel = screen.get();
        view.states.push(std::move(screen));
    }
    std::string top() const { return view.states.top() ? view.states.top()->name() : ""; }
    std::vector<std::string> heard() {
        std::vector<std::string> s = game::SoundManagerProbe::playing(view.soundManager);
        // Reading also clears, so a second call in a row would return an empty list.
        game::SoundManagerProbe::silence(view.soundManager);
        return s;
    }
};

TEST_F(PanelScreenTest, EscapeAndBackCloseTheTopPopupFirstThenTheScreen) {
    open();
    panel->openList();
    panel->openDialog();
    EXPECT_FALSE(panel->onKeyDown(input::kKeyEnter)) << "other keys are not taken";
    EXPECT_TRUE(panel->dialogOpen);

    EXPECT_TRUE(view.onKeyDown(input::kKeyEscape));
    EXPECT_FALSE(panel->dialogOpen) << "the dialog was opened last";
    EXPECT_TRUE(panel->listShown);
    EXPECT_EQ(heard(), std::vector<std::string>{}) << "the dialog closes silently";

    EXPECT_TRUE(view.onKeyDown(input::kKeyBack));
    EXPECT_FALSE(panel->listShown);
    EXPECT_EQ(panel->listClosings, 1);
    EXPECT_EQ(heard(), std::vector<std::string>{"ui_close"});
    EXPECT_EQ(top(), "Panel");
    EXPECT_FALSE(panel->anyOpen());

    EXPECT_TRUE(view.onKeyDown(input::kKeyEscape));
    EXPECT_EQ(top(), "Below");
    EXPECT_EQ(heard(), std::vector<std::string>{"ui_close"});
}

TEST_F(PanelScreenTest, APopupClosedByATapIsPassedOverAndTheScreenClosesWithItsOwnSound) {
    // A sound other than the list's "ui_close" shows whether the list or the screen was closed.
    open("btn_click");
    panel->openList();
    panel->openDialog();
    panel->dialogOpen = false;  // its Cancel button was tapped
    EXPECT_TRUE(panel->anyOpen());

    EXPECT_TRUE(view.onKeyDown(input::kKeyEscape));
    EXPECT_FALSE(panel->listShown) << "the key went to the list below the closed dialog";
    EXPECT_EQ(heard(), std::vector<std::string>{"ui_close"});

    // Both popups have been opened and closed by now, so Back must reach the screen itself.
    panel->openDialog();
    panel->dialogOpen = false;
    EXPECT_FALSE(panel->anyOpen());
    EXPECT_TRUE(view.onKeyDown(input::kKeyBack));
    EXPECT_EQ(top(), "Below");
    EXPECT_EQ(heard(), std::vector<std::string>{"btn_click"});
}

}  // namespace
