// The play screen's share of farming and the day cycle: a posted farm
// request becomes the farming activity, a press on the world ends it
// unapplied, and the world's objects, respawns and population run every
// frame.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/game_model.h"
#include "game/states/play_screen_probes.h"
#include "game/states/playing_state.h"
#include "game/states/states.h"
#include "game/substates/farming_sub_state.h"
#include "game/substates/idle_sub_state.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "gfx/input.h"

namespace {

using game::FarmAction;
using game::FarmingSubState;
using game::ItemType;
using game::ObjectType;
using game::PlayingState;
using game::TileType;

// Builds a bare world with a live play screen on top and steps the whole GameView at 60 frames a
// second. Farm requests enter through requestFarmAction or a touch, wait until an update takes
// them, and then show up as the play screen's sub state. The tests read that sub state through
// farming() and judge the result by the ground tiles. The last test needs no request: it watches a
// falling tree pass into the respawn queue.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kT = 48;

// An activity that notes its steps.
class Noter : public game::SubStateBase {
public:
    // Holds the log by reference, so the log must still exist when the destructor writes its last
    // entry.
    explicit Noter(std::vector<std::string>& log) : log_(log) {}
    ~Noter() override { log_.push_back("deleted"); }
    void update(float) override { log_.push_back("update"); }
    void draw(gfx::Canvas&, gfx::Paint&) override {}
    void onExit() override { log_.push_back("exit"); }
    char const* name() const override { return "Noter"; }

private:
    std::vector<std::string>& log_;
};

// A grass world of 64 x 64 tiles of 48 px, the camera at its corner, the
// player on (20, 20).
struct PlayFarmTest : ::testing::Test {
    std::vector<std::string> log;  // outlives the view
    game::GameView view;
    PlayingState* play = nullptr;

    void SetUp() override {
        view.onResize(1280.0f, 768.0f);
        ASSERT_EQ(view.tileSize, kT);
        view.resetWorld();
        // The bare world goes in after resetWorld, in place of the one the reset leaves, so
        // nothing generated stands on the tiles used here.
        view.world = std::make_unique<game::World>(64, 64, kT, game::World::BareGround{});
        game::Player& p = *view.player;
        p.tileX = p.tileY = 20;
        // Tile and pixel position are set together, here tile 20 and pixel 960, so that they
        // agree.
        p.pixelX = p.pixelY = 20.0f * kT;
        view.states.replaceAll(game::makePlayingState(view));
        // An unchecked cast: it holds because the screen just handed to replaceAll is on top at
        // once, without applyPending.
        play = static_cast<PlayingState*>(view.states.top());
        game::SoundManagerProbe::holdStill(view.soundManager);
        // With the camera at the corner, screen and world pixels agree, so a test can press tile x
        // at x * 48.
        view.camera.x = view.camera.y = 0.0f;
    }
    game::World& world() { return *view.world; }
    // Null both for another activity and for none at all. The pointer is good only until the
    // activity is replaced, so the tests ask again after an update.
    FarmingSubState* farming() { return dynamic_cast<FarmingSubState*>(play->subState.get()); }
    void run(float seconds) {
        // Stops once the summed frames reach the time asked for; rounding in the sum can shift the
        // end by a frame.
        for (float t = 0.0f; t < seconds; t += kFrame) view.update(kFrame);
    }
};

TEST_F(PlayFarmTest, AFarmRequestReplacesTheActivityWithFarmingWithoutUpdatingIt) {
    play->subState = std::make_unique<Noter>(log);
    view.requestFarmAction(21, 20, FarmAction::Plant, ItemType::SEED_CARROT);
    view.update(kFrame);
    // The whole log is compared, so an "update" entry would fail the test: the old activity is
    // left, then deleted, without another step.
    EXPECT_EQ(log, (std::vector<std::string>{"exit", "deleted"}));
    FarmingSubState* f = farming();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->tileX, 21);
    EXPECT_EQ(f->tileY, 20);
    EXPECT_EQ(f->action, FarmAction::Plant);
    EXPECT_EQ(f->seed, ItemType::SEED_CARROT);
    EXPECT_EQ(f->elapsed, 0.0f) << "not updated in the frame it came";

    // A request without a seed passes none.
    view.requestFarmAction(22, 20, FarmAction::Till, game::kNoItem);
    // The planting has not run yet, so this also shows a new request replacing an unfinished
    // farming activity.
    view.update(kFrame);
    ASSERT_NE(farming(), nullptr);
    EXPECT_EQ(farming()->tileX, 22);
    EXPECT_FALSE(farming()->seed.has_value());

    // It runs its time, tills, and an idle player follows.
    run(1.2f);
    EXPECT_EQ(world().ground.tileAt(22, 20), TileType::Tilled);
    EXPECT_NE(dynamic_cast<game::IdleSubState*>(play->subState.get()), nullptr);
}

TEST_F(PlayFarmTest, ARequestWaitsWhileThereIsNoActivityYet) {
    play->subState.reset();
    view.requestFarmAction(21, 20, FarmAction::Till, game::kNoItem);
    // The first update only fills the empty place with the idle activity and keeps the request;
    // the second one hands it over.
    view.update(kFrame);
    EXPECT_NE(dynamic_cast<game::IdleSubState*>(play->subState.get()), nullptr);
    view.update(kFrame);
    EXPECT_NE(farming(), nullptr);
}

TEST_F(PlayFarmTest, APressOnTheWorldEndsFarmingUnapplied) {
    view.requestFarmAction(21, 20, FarmAction::Till, game::kNoItem);
    run(0.5f);
    ASSERT_NE(farming(), nullptr);
    view.onTouch(input::MotionEvent(0, 30.0f * kT, 30.0f * kT));
    // No update follows before the check, so the touch itself has to end the farming.
    view.onTouch(input::MotionEvent(1, 30.0f * kT, 30.0f * kT));
    EXPECT_EQ(farming(), nullptr);
    // Tilling is done within 1.2 s in the other tests, so 2 s more would reveal a change that was
    // merely late.
    run(2.0f);
    EXPECT_EQ(world().ground.tileAt(21, 20), TileType::Grass);
    EXPECT_EQ(world().farmTiles.count(game::tileKey(21, 20)), 0u);
}

TEST_F(PlayFarmTest, AGrassPressInFarmModeTillsAtOnce) {
    view.hud.farmMode = true;
    // Ten pixels inside the tile: 1018 / 48 gives column 21 and 970 / 48 gives row 20, right
    // beside the player.
    view.onTouch(input::MotionEvent(0, 21.0f * kT + 10.0f, 20.0f * kT + 10.0f));
    view.onTouch(input::MotionEvent(1, 21.0f * kT + 10.0f, 20.0f * kT + 10.0f));
    view.update(kFrame);
    ASSERT_NE(farming(), nullptr);
    EXPECT_EQ(farming()->action, FarmAction::Till);
    EXPECT_EQ(farming()->tileX, 21);
    run(1.2f);
    EXPECT_EQ(world().ground.tileAt(21, 20), TileType::Tilled);
}

TEST_F(PlayFarmTest, TheWorldsObjectsRespawnsAndPopulationRunEveryFrame) {
    game::WorldObject* tree = world().objects.add(ObjectType::TREE, 40, 40);
    tree->triggerFall(1.0f);
    float const timer = world().populationTimer;
    run(0.6f);
    EXPECT_EQ(world().objects.objectAt(40, 40), nullptr) << "its fall has ended";
    EXPECT_LT(world().populationTimer, timer);
    // Must hold before front() is called, which is undefined on an empty queue.
    ASSERT_FALSE(world().objects.respawnQueue.empty());
    EXPECT_EQ(world().objects.respawnQueue.front().type, ObjectType::TREE);
    EXPECT_LT(world().objects.respawnQueue.front().secondsLeft, 120.0f);
    run(10.0f);  // the first population check
    // More than one entry means something besides the felled tree has been queued by then.
    EXPECT_GT(world().objects.respawnQueue.size(), 1u);
}

}  // namespace
