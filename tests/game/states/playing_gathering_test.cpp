// Gathering through the whole play screen: a press on a tree beside the
// player starts the activity at the next update, chips fly and die away, the
// tree falls; a rock broken the same way waits in the respawn queue; a press
// on the world in mid-swing ends the activity. And pictures of a swing, a
// falling tree and a missed blow, for a person to look at.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/items/item_type.h"
#include "game/states/playing_state.h"
#include "game/states/states.h"
#include "game/substates/gathering_sub_state.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"
#include "play_screen_probes.h"
#include "support/temp_home.h"

namespace {

using game::ItemType;
using game::ObjectType;
using game::WorldObject;

constexpr int kW = 1280;
constexpr int kH = 720;
constexpr float kFrame = 1.0f / 60.0f;

// A running play screen over a bare grass world of 64 x 64 tiles, the player
// idle on (20, 20) with an axe and a pickaxe in the hotbar.
struct GatheringRoadTest : ::testing::Test {
    game::GameView view{testsupport::makeTempDir("data"), nullptr};
    game::PlayingState* play = nullptr;

    void SetUp() override {
        view.onResize(kW, kH);
        view.resetWorld();
        view.world = std::make_unique<game::World>(64, 64, view.tileSize, game::World::BareGround{});
        game::Player& p = *view.player;
        p.tileX = p.tileY = 20;
        p.pixelX = p.pixelY = static_cast<float>(20 * view.tileSize);
        p.addItem(ItemType::AXE, 1);
        p.addItem(ItemType::PICKAXE, 1);
        p.hotbar[1] = ItemType::AXE;
        p.hotbar[2] = ItemType::PICKAXE;
        view.states.replaceAll(game::makePlayingState(view));
        play = static_cast<game::PlayingState*>(view.states.top());
        game::SoundManagerProbe::holdStill(view.soundManager);
        view.update(kFrame);
    }
    game::World& world() { return *view.world; }
    game::Player& player() { return *view.player; }
    std::string activity() const { return play->subState ? play->subState->name() : ""; }
    void tapTile(int x, int y) {
        float sx = 0.0f, sy = 0.0f;
        world().tileToScreen(x, y, sx, sy);
        view.onTouch(input::MotionEvent(0, sx, sy));
        view.onTouch(input::MotionEvent(1, sx, sy));
    }
};

TEST_F(GatheringRoadTest, APressOnATreeBesideThePlayerFellsItWithChipsFlying) {
    WorldObject* tree = world().addObject(ObjectType::TREE, 21, 20);
    core::rng().engine().seed(4);
    tapTile(21, 20);
    EXPECT_EQ(activity(), "Idle") << "not before the update";
    view.update(kFrame);
    ASSERT_EQ(activity(), "Gathering");
    EXPECT_EQ(view.states.size(), 1);

    std::size_t mostChips = 0;
    int frames = 0;
    while (activity() == "Gathering" && frames < 60 * 30) {
        view.update(kFrame);
        mostChips = std::max(mostChips, view.particles.size());
        ++frames;
    }
    EXPECT_EQ(activity(), "Idle");
    ASSERT_EQ(world().objectAt(21, 20), tree);
    EXPECT_TRUE(tree->falling);
    EXPECT_GE(mostChips, 8u) << "a felled tree throws at least eight chips";
    EXPECT_GT(player().itemCount(ItemType::WOOD), 0);
    EXPECT_EQ(player().swingTool, -1) << "the activity was left";
    ASSERT_FALSE(view.hud.log.entries.empty());
    bool felled = false;
    for (auto const& e : view.hud.log.entries) felled |= e.text.rfind("🪓 Holz +", 0) == 0;
    EXPECT_TRUE(felled);

    // The chips die within their longest life.
    for (int i = 0; i < 70; ++i) view.update(kFrame);
    EXPECT_TRUE(view.particles.empty());
}

TEST_F(GatheringRoadTest, ARockBrokenBesideThePlayerWaitsInTheRespawnQueue) {
    world().addObject(ObjectType::ROCK, 20, 19);
    player().faceDir = game::FaceDir::UP;
    view.onKeyDown(input::kKeyE);
    view.onKeyUp(input::kKeyE);
    view.update(kFrame);
    ASSERT_EQ(activity(), "Gathering");
    for (int i = 0; i < 60 * 30 && activity() == "Gathering"; ++i) view.update(kFrame);
    EXPECT_EQ(world().objectAt(20, 19), nullptr);
    ASSERT_EQ(world().respawnQueue.size(), 1u);
    EXPECT_EQ(world().respawnQueue[0].type, ObjectType::ROCK);
    EXPECT_GE(world().respawnQueue[0].secondsLeft, 90.0f - 30.0f);  // it may already count down
    EXPECT_GT(player().itemCount(ItemType::STONE), 0);
}

TEST_F(GatheringRoadTest, APressOnTheWorldInMidSwingEndsTheActivity) {
    world().addObject(ObjectType::TREE, 21, 20);
    tapTile(21, 20);
    view.update(kFrame);
    ASSERT_EQ(activity(), "Gathering");
    for (int i = 0; i < 10; ++i) view.update(kFrame);
    EXPECT_EQ(player().swingTool, 0);
    EXPECT_GT(player().swingProgress, 0.0f);
    tapTile(25, 24);
    EXPECT_NE(activity(), "Gathering");
    EXPECT_EQ(player().swingTool, -1);
    for (int i = 0; i < 120; ++i) view.update(kFrame);
    EXPECT_EQ(player().itemCount(ItemType::WOOD), 0);
}

// Pictures for a person to look at, not a check: run by hand with
// TARROWBY_PROBE=1 TARROWBY_TEST_PICTURES=<folder> and the filter
// GatheringPicturesProbe.*, so ctest neither runs nor lists it.
using GatheringPicturesProbe = GatheringRoadTest;

TEST_F(GatheringPicturesProbe, Pictures) {
    if (!std::getenv("TARROWBY_TEST_PICTURES")) GTEST_SKIP() << "TARROWBY_TEST_PICTURES not set";
    gfxtest::Env env(false, kW, kH);
    ASSERT_NE(env.renderer, nullptr);
    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(kW, kH));
    ASSERT_NE(bitmap, nullptr);
    auto keep = [&](char const* name) {
        {
            gfx::Canvas canvas = bitmap->beginDraw();
            gfx::Paint paint;
            view.draw(canvas, paint);
        }
        gfxtest::keepPicture(*bitmap, name);
    };
    player().skills.get(game::SkillType::WOODCUTTING).xp = 20 * 100 * 100;  // no misses
    WorldObject* tree = world().addObject(ObjectType::TREE, 21, 20);
    tree->hitsLeft = tree->maxHealth();
    world().addObject(ObjectType::FIR_TREE, 18, 19);
    core::rng().engine().seed(6);
    tapTile(21, 20);
    view.update(kFrame);
    // Through the first blow into the middle of the second swing.
    for (int i = 0; i < 42 + 21; ++i) view.update(kFrame);
    keep("gathering_tree_half_swing.png");

    while (activity() == "Gathering") view.update(kFrame);
    // The play screen does not run the world's object step yet, which turns
    // the fall; the picture turns it itself.
    for (int i = 0; i < 12; ++i) {
        tree->update(kFrame);
        view.update(kFrame);
    }
    keep("gathering_tree_falling.png");

    for (int i = 0; i < 240; ++i) view.update(kFrame);
    world().clearObjects();
    world().addObject(ObjectType::SILVER_ROCK, 21, 20);
    player().faceDir = game::FaceDir::RIGHT;
    view.onKeyDown(input::kKeyE);
    view.onKeyUp(input::kKeyE);
    view.update(kFrame);
    auto* gathering = dynamic_cast<game::GatheringSubState*>(play->subState.get());
    ASSERT_NE(gathering, nullptr);
    while (gathering->refusals == 0) view.update(kFrame);
    for (int i = 0; i < 20; ++i) view.update(kFrame);
    keep("gathering_rock_miss_flash.png");
}

}  // namespace
