// The set-up of a panel screen's tests at 1280 x 720: the game view with its
// effects held for reading, a grey screen below the panel, and the touches
// and frames a test gives the screen on top.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/player.h"
#include "game/view/game_view.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"
#include "play_screen_probes.h"
#include "screen_shots.h"
#include "support/temp_home.h"

namespace screentest {

constexpr int kPanelW = 1280, kPanelH = 720;

struct PanelScreenTest : ::testing::Test {
    gfxtest::Env env;
    game::GameView view{testsupport::makeTempDir("data"), nullptr};

    void SetUp() override {
        ASSERT_TRUE(env.renderer);
        view.onResize(static_cast<float>(kPanelW), static_cast<float>(kPanelH));
        game::SoundManagerProbe::holdStill(view.soundManager);
        view.states.push(std::make_unique<GreyScreen>());
        view.hud.banners.clear();
    }

    game::Player& player() { return *view.player; }
    std::string top() const { return view.states.top()->name(); }
    // The effects started since the last look.
    std::vector<std::string> sounds() {
        std::vector<std::string> s = game::SoundManagerProbe::playing(view.soundManager);
        game::SoundManagerProbe::silence(view.soundManager);
        return s;
    }
    void touch(int action, float x, float y) { view.onTouch(input::MotionEvent(action, x, y)); }
    void tap(float x, float y) {
        touch(input::kActionDown, x, y);
        touch(input::kActionUp, x, y);
    }
    std::vector<std::uint32_t> draw(char const* keepAs = nullptr) {
        return drawView(view, kPanelW, kPanelH, keepAs);
    }
    static std::uint32_t at(std::vector<std::uint32_t> const& px, float x, float y) {
        return gfxtest::at(px, kPanelW, static_cast<int>(x), static_cast<int>(y));
    }
};

}  // namespace screentest
