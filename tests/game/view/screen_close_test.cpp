/*
 * Checks that a back key closes the top screen of a GameView and plays the sound it was given. The
 * fixture stacks two grey screens on a view whose sound manager is held still, and one test sends
 * a row of keys through closeOnBackKey, comparing its result, the screen left on top and the
 * sounds heard. The rows share that one view, so each must leave it as the next expects it.
 */
#include "game/view/screen_close.h"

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

struct ScreenCloseTest : ::testing::Test {
    game::GameView view{testsupport::makeTempDir("data"), nullptr};

    void SetUp() override {
        game::SoundManagerProbe::holdStill(view.soundManager);
        view.states.push(std::make_unique<screentest::GreyScreen>("Below"));
        view.states.push(std::make_unique<screentest::GreyScreen>("Panel"));
    }
    std::string top() const { return view.states.top() ? view.states.top()->name() : ""; }
    std::vector<std::string> sounds() { return game::SoundManagerProbe::playing(view.soundManager); }
};

TEST_F(ScreenCloseTest, EscapeAndBackCloseTheTopScreenWithItsSoundOtherKeysDoNothing) {
    struct Case {
        int key;
        char const* sound;
        bool closes;
        std::vector<std::string> heard;
    };
    std::vector<Case> const cases = {
        {input::kKeyEscape, game::kCloseSound, true, {"ui_close"}},
        {input::kKeyBack, game::kCloseSound, true, {"ui_close"}},
        {input::kKeyEscape, nullptr, true, {}},
        {input::kKeyBack, "btn_click", true, {"btn_click"}},
        {input::kKeyEnter, game::kCloseSound, false, {}},
        {input::kKeyW, game::kCloseSound, false, {}},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(game::closeOnBackKey(view, c.key, c.sound), c.closes) << c.key;
        EXPECT_EQ(top(), c.closes ? "Below" : "Panel") << c.key;
        EXPECT_EQ(sounds(), c.heard) << c.key;
        // A closed Panel is put back, so the next row again starts with Panel above Below.
        if (c.closes) view.states.push(std::make_unique<screentest::GreyScreen>("Panel"));
        // Sounds left playing would count as heard in the next row.
        game::SoundManagerProbe::silence(view.soundManager);
    }
}

}  // namespace
