// The screens whose panels are still to come: their names, how keys close
// them, and the banner line drawn above them.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/items/crafting_recipe.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "gfx/input.h"
#include "play_screen_probes.h"
#include "screen_shots.h"

namespace {

// A screen that stands for the asker below the question.
class Asker : public game::GameState {
public:
    void update(float) override {}
    void draw(gfx::Canvas&, gfx::Paint&) override {}
    bool onTouch(input::MotionEvent const&) override { return false; }
    bool onKeyDown(int) override { return false; }
    char const* name() const override { return "Asker"; }
};

struct DimmedScreensTest : ::testing::Test {
    game::GameView view;

    void SetUp() override {
        view.onResize(640.0f, 360.0f);
        view.states.push(std::make_unique<Asker>());
        game::SoundManagerProbe::holdStill(view.soundManager);
    }
    std::string top() const { return view.states.top()->name(); }
    std::vector<std::string> sounds() { return game::SoundManagerProbe::playing(view.soundManager); }
};

TEST_F(DimmedScreensTest, EscapeAndBackCloseTheScreensOtherKeysAreNotTheirs) {
    using Factory = std::function<std::unique_ptr<game::GameState>()>;
    struct Case {
        char const* name;
        Factory make;
        bool sound;  // closes with "ui_close"
    };
    Case const cases[] = {
        {"QuestLog", [&] { return game::makeQuestLogState(view); }, true},
        {"Character", [&] { return game::makeCharacterState(view); }, true},
        {"MessageLog", [&] { return game::makeMessageLogState(view); }, true},
        {"Repair", [&] { return game::makeRepairState(view, nullptr); }, false},
        {"Well", [&] { return game::makeWellState(view, nullptr); }, true},
        {"ChickenCoop", [&] { return game::makeChickenCoopState(view, nullptr); }, true},
        {"HorseStable", [&] { return game::makeHorseStableState(view, nullptr); }, true},
        {"JobBoard", [&] { return game::makeJobBoardState(view); }, true},
        {"Quest", [&] { return game::makeQuestState(view); }, true},
        {"Achievements", [&] { return game::makeAchievementState(view); }, true},
    };
    for (Case const& c : cases) {
        for (int key : {int{input::kKeyEscape}, int{input::kKeyBack}}) {
            game::SoundManagerProbe::silence(view.soundManager);
            view.states.push(c.make());
            EXPECT_EQ(top(), c.name);
            EXPECT_FALSE(view.onKeyDown(input::kKeyEnter)) << c.name;
            EXPECT_TRUE(view.onTouch(input::MotionEvent(0, 10.0f, 10.0f))) << c.name << " takes every touch";
            EXPECT_TRUE(view.onKeyDown(key)) << c.name;
            EXPECT_EQ(top(), "Asker") << c.name;
            EXPECT_EQ(sounds(), c.sound ? std::vector<std::string>{"ui_close"} : std::vector<std::string>{})
                << c.name;
        }
    }
}

// Feedback posted while a panel lies over the play screen is drawn above
// that panel; with the play screen on top the view adds nothing (the HUD
// draws the line there), and without a play screen no banner is drawn.
TEST(BannerAbovePanelsTest, TheLineIsDrawnAboveTheTopScreenOnlyWhenItCoversThePlayScreen) {
    constexpr int kW = 640, kH = 360;
    constexpr std::uint32_t kRed = 0xffff503cu;
    gfxtest::Env env;
    game::GameView view;
    view.onResize(static_cast<float>(kW), static_cast<float>(kH));
    view.states.push(std::make_unique<screentest::GreyScreen>("Playing"));
    view.states.push(game::makeInventoryState(view));
    std::vector<std::uint32_t> const plain = screentest::drawView(view, kW, kH);
    ASSERT_FALSE(plain.empty());

    view.hud.showBanner("Nicht genug Münzen!", kRed);
    view.hud.update(0.0f);
    view.hud.update(0.5f);  // past the slide-in, before the fade
    ASSERT_GT(view.hud.bannerTimer, 1.0f);
    std::vector<std::uint32_t> const shown = screentest::drawView(view, kW, kH, "banner_over_panel");

    // Only a band round the line's place changed, and the line's own colour
    // stands there unblended: it lies above the panel's dim.
    float const u = view.uiUnit;
    int const bandTop = static_cast<int>(18.0f * u - 2.0f * u);
    int const bandBottom = static_cast<int>(18.0f * u + 7.2f * u + 2.0f * u);
    int changed = 0, red = 0;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            std::size_t const i = static_cast<std::size_t>(y * kW + x);
            if (shown[i] == plain[i]) continue;
            ++changed;
            EXPECT_TRUE(y >= bandTop && y <= bandBottom) << x << "," << y;
            if (shown[i] == kRed) ++red;
        }
    }
    EXPECT_GT(changed, 0);
    EXPECT_GT(red, 100) << "the line's stroke is drawn in full colour";

    // The play screen on top draws the line itself: the view adds nothing.
    view.states.pop();
    std::vector<std::uint32_t> const playOnTop = screentest::drawView(view, kW, kH);
    view.hud.bannerTimer = 0.0f;
    EXPECT_EQ(playOnTop, screentest::drawView(view, kW, kH));

    // Between games the menu runs the line: over a screen it opened the
    // line is drawn as over the play screen's panels. Under a screen with
    // neither below it, the HUD's line is not the screen's to show.
    for (char const* below : {"Menu", "Below"}) {
        game::GameView menu;
        menu.onResize(static_cast<float>(kW), static_cast<float>(kH));
        menu.states.push(std::make_unique<screentest::GreyScreen>(below));
        menu.states.push(game::makeInventoryState(menu));
        std::vector<std::uint32_t> const menuPlain = screentest::drawView(menu, kW, kH);
        menu.hud.showBanner("Nicht genug Münzen!", kRed);
        menu.hud.update(0.5f);
        std::vector<std::uint32_t> const menuShown = screentest::drawView(menu, kW, kH);
        if (std::string(below) == "Menu") {
            EXPECT_GT(std::count(menuShown.begin(), menuShown.end(), kRed), 100) << below;
        } else {
            EXPECT_EQ(menuPlain, menuShown) << below;
        }
    }
}

}  // namespace
