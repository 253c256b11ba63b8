// The minimap under the play screen's touches: the zoom buttons, panning by
// dragging the disc, recentring by a tap, and the widest zoom, where a press
// on the disc is taken and does nothing.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/states/playing_state.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "gfx/input.h"
#include "play_screen_probes.h"

namespace {

using game::PlayingState;

// An activity that notes the touches it is given.
class Noter : public game::SubStateBase {
public:
    explicit Noter(std::vector<int>& actions) : actions_(actions) {}
    void update(float) override {}
    void draw(gfx::Canvas&, gfx::Paint&) override {}
    bool onTouch(input::MotionEvent const& e) override {
        actions_.push_back(e.action);
        return true;
    }
    char const* name() const override { return "Idle"; }

private:
    std::vector<int>& actions_;
};

// A 240 x 240 map at 1280 x 720 with the minimap where that view draws it:
// a disc of radius 68 round (1200, 188), the buttons under it.
struct MinimapInputTest : ::testing::Test {
    std::vector<int> touches;  // outlives the view, whose screen holds the activity
    game::GameView view;
    PlayingState* play = nullptr;

    void SetUp() override {
        view.onResize(1280.0f, 720.0f);
        view.resetWorld();
        view.world = std::make_unique<game::World>(240, 240, view.tileSize, game::World::BareGround{});
        view.player->tileX = view.player->tileY = 120;
        view.player->pixelX = view.player->pixelY = 120.0f * static_cast<float>(view.tileSize);
        view.states.replaceAll(game::makePlayingState(view));
        play = static_cast<PlayingState*>(view.states.top());
        play->subState = std::make_unique<Noter>(touches);
        game::SoundManagerProbe::holdStill(view.soundManager);
        game::HudLayout& h = view.hudLayout;
        h.minimap = {1200.0f, 188.0f, 68.0f};
        h.minimapPlus = {1162.6f, 270.8f, 12.8f};
        h.minimapMinus = {1237.4f, 270.8f, 12.8f};
        h.minimapViewW = h.minimapViewH = 8;  // zoom 30: 17 px a tile
    }
    bool touch(int action, float x, float y) { return view.onTouch(input::MotionEvent(action, x, y)); }
    void tap(float x, float y) {
        touch(0, x, y);
        touch(1, x, y);
    }
    game::HUD& hud() { return view.hud; }
    game::HudLayout& layout() { return view.hudLayout; }
};

TEST_F(MinimapInputTest, TheZoomButtonsStepThroughTheTableAndStopAtItsEnds) {
    EXPECT_EQ(hud().minimapZoom, 30);
    tap(1162.6f, 270.8f);
    EXPECT_EQ(hud().minimapZoom, 30) << "plus at 30";
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i) {
        tap(1237.4f + 12.0f, 270.8f);
        seen.push_back(hud().minimapZoom);
    }
    EXPECT_EQ(seen, (std::vector<int>{20, 12, 6, 3, 1, 1}));
    seen.clear();
    for (int i = 0; i < 6; ++i) {
        tap(1162.6f, 270.8f - 12.0f);
        seen.push_back(hud().minimapZoom);
    }
    EXPECT_EQ(seen, (std::vector<int>{3, 6, 12, 20, 30, 30}));
    // A zoom that is no step counts as the first.
    hud().minimapZoom = 25;
    tap(1162.6f, 270.8f);
    EXPECT_EQ(hud().minimapZoom, 3);
    hud().minimapZoom = 25;
    tap(1237.4f, 270.8f);
    EXPECT_EQ(hud().minimapZoom, 1);

    EXPECT_FALSE(play->minimapDragging);
    EXPECT_FALSE(play->pressActive);
    EXPECT_EQ(touches, (std::vector<int>(15, 1))) << "only the releases reach the activity";
}

TEST_F(MinimapInputTest, ADragPansTheMapUnderTheFingerAndATapRecentresIt) {
    touch(0, 1200.0f, 188.0f);
    EXPECT_TRUE(play->minimapDragging);
    EXPECT_FALSE(play->pressActive) << "not a press on the world";
    touch(2, 1183.0f, 188.0f);  // a tile's width to the left: the map shows a tile further east
    EXPECT_FLOAT_EQ(hud().minimapPanX, 1.0f);
    EXPECT_FLOAT_EQ(hud().minimapPanY, 0.0f);
    touch(2, 1183.0f, 222.0f);
    EXPECT_FLOAT_EQ(hud().minimapPanY, -2.0f);
    // A second finger neither ends nor disturbs the drag.
    touch(5, 600.0f, 400.0f);
    touch(6, 600.0f, 400.0f);
    EXPECT_TRUE(play->minimapDragging);
    touch(2, 1166.0f, 222.0f);
    EXPECT_FLOAT_EQ(hud().minimapPanX, 2.0f);
    touch(1, 1166.0f, 222.0f);
    EXPECT_FALSE(play->minimapDragging);
    EXPECT_FLOAT_EQ(hud().minimapPanX, 2.0f) << "a release far from the press keeps the pan";
    EXPECT_FLOAT_EQ(hud().minimapPanY, -2.0f);
    EXPECT_TRUE(touches.empty()) << "the activity saw none of it";
    touch(2, 1100.0f, 100.0f);
    EXPECT_FLOAT_EQ(hud().minimapPanX, 2.0f) << "moves after the release pan nothing";

    // A tap, or a press that ends less than 12 px from where it went down,
    // puts the player back in the middle.
    tap(1210.0f, 170.0f);
    EXPECT_EQ(hud().minimapPanX, 0.0f);
    EXPECT_EQ(hud().minimapPanY, 0.0f);
    touch(0, 1200.0f, 188.0f);
    touch(2, 1150.0f, 188.0f);
    touch(2, 1208.0f, 195.0f);
    EXPECT_NE(hud().minimapPanX, 0.0f);
    touch(3, 1208.0f, 195.0f);  // cancel, 10.6 px from the start
    EXPECT_FALSE(play->minimapDragging);
    EXPECT_EQ(hud().minimapPanX, 0.0f);
    hud().minimapPanX = 3.0f;
    touch(0, 1200.0f, 188.0f);
    touch(1, 1212.0f, 188.0f);
    EXPECT_EQ(hud().minimapPanX, 3.0f) << "12 px away is no tap";
    hud().minimapPanX = 0.0f;

    // The conversion follows the tiles shown: at zoom 6, 40 tiles on 136 px.
    layout().minimapViewW = layout().minimapViewH = 40;
    touch(0, 1200.0f, 188.0f);
    touch(2, 1234.0f, 154.0f);
    EXPECT_FLOAT_EQ(hud().minimapPanX, -10.0f);
    EXPECT_FLOAT_EQ(hud().minimapPanY, 10.0f);
    touch(1, 1234.0f, 154.0f);
}

TEST_F(MinimapInputTest, AtTheWidestZoomAPressOnTheDiscIsTakenAndDoesNothing) {
    hud().minimapZoom = 1;
    touch(0, 1200.0f, 188.0f);
    EXPECT_FALSE(play->minimapDragging);
    EXPECT_FALSE(play->pressActive);
    touch(2, 1150.0f, 150.0f);
    EXPECT_EQ(hud().minimapPanX, 0.0f);
    touch(1, 1150.0f, 150.0f);
    EXPECT_EQ(hud().minimapZoom, 1);
    EXPECT_EQ(touches, (std::vector<int>{1})) << "the down never reached the activity";

    // A disc that was never drawn takes nothing.
    layout().minimap.radius = 0.0f;
    touch(0, 1200.0f, 188.0f);
    EXPECT_TRUE(play->pressActive);
    touch(1, 1200.0f, 188.0f);
}

}  // namespace
