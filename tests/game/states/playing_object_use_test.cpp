// Using placed objects through the whole play screen: a press or a use key
// reaches the idle activity, whose outcome the next update carries out; a
// tree, a rock, a bush or a plant is gathered in timed swings and comes back
// through the respawn queue. And pictures
// of what using objects shows, for a person to look at.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/craft_manager.h"
#include "game/items/crafting_recipe.h"
#include "game/items/item_type.h"
#include "game/states/crafting_state.h"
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
// idle on (20, 20).
struct ObjectUseTest : ::testing::Test {
    game::GameView view{testsupport::makeTempDir("data"), nullptr};
    game::PlayingState* play = nullptr;

    void SetUp() override {
        view.onResize(kW, kH);
        view.resetWorld();
        view.world = std::make_unique<game::World>(64, 64, view.tileSize, game::World::BareGround{});
        game::Player& p = *view.player;
        p.tileX = p.tileY = 20;
        p.pixelX = p.pixelY = static_cast<float>(20 * view.tileSize);
        view.states.replaceAll(game::makePlayingState(view));
        play = static_cast<game::PlayingState*>(view.states.top());
        game::SoundManagerProbe::holdStill(view.soundManager);
        view.update(kFrame);
    }
    game::World& world() { return *view.world; }
    game::Player& player() { return *view.player; }
    std::string top() const { return view.states.top()->name(); }
    std::string activity() const { return play->subState ? play->subState->name() : ""; }
    void holdAxeAndPickaxe() {
        player().addItem(ItemType::AXE, 1);
        player().addItem(ItemType::PICKAXE, 1);
        player().hotbar[1] = ItemType::AXE;
        player().hotbar[2] = ItemType::PICKAXE;
    }
    // A tap on the middle of tile (x, y) where the camera shows it now.
    void tapTile(int x, int y) {
        float sx = 0.0f, sy = 0.0f;
        view.camera.tileToScreen(x, y, world().tileSize, sx, sy);
        view.onTouch(input::MotionEvent(0, sx, sy));
        view.onTouch(input::MotionEvent(1, sx, sy));
    }
};

TEST_F(ObjectUseTest, APressOnAWorkbenchNextToThePlayerOpensItsCraftingAtTheNextUpdate) {
    WorldObject* bench = world().objects.add(ObjectType::WORKBENCH, 21, 20);  // on 21..22 x 19..20
    tapTile(22, 19);
    EXPECT_EQ(top(), "Playing") << "not before the update";
    view.update(kFrame);
    ASSERT_EQ(top(), "Crafting");
    auto const* crafting = dynamic_cast<game::CraftingScreen const*>(view.states.top());
    ASSERT_NE(crafting, nullptr);
    EXPECT_EQ(crafting->craftingStation(), game::CraftingStation::WORKBENCH);
    EXPECT_EQ(crafting->craftManager(), bench->craftManager.get());
    EXPECT_EQ(crafting->stationObjectId(), bench->id());
    EXPECT_EQ(player().faceDir, game::FaceDir::RIGHT);
}

TEST_F(ObjectUseTest, EFacingAChestOpensIt) {
    world().objects.add(ObjectType::CHEST, 20, 19);
    player().faceDir = game::FaceDir::UP;
    EXPECT_TRUE(view.onKeyDown(input::kKeyE));
    view.onKeyUp(input::kKeyE);
    view.update(kFrame);
    EXPECT_EQ(top(), "Chest");
    EXPECT_TRUE(view.onKeyDown(input::kKeyEscape));
    EXPECT_EQ(top(), "Playing");
}

TEST_F(ObjectUseTest, APressOnACowBarnFromAfarWalksThereAndOpensItOnArrival) {
    world().objects.add(ObjectType::COW_BARN, 30, 12);  // barn 30..32 x 12..14, pen 29..33 x 15..19
    tapTile(31, 13);
    view.update(kFrame);
    EXPECT_STREQ(play->subState->name(), "Walking");
    for (int i = 0; i < 900 && top() == "Playing"; ++i) view.update(kFrame);
    EXPECT_EQ(top(), "CowBarn");
    int const dx = std::abs(player().tileX - 31), dy = std::abs(player().tileY - 13);
    EXPECT_TRUE(world().objects.isAdjacentToObject(*world().objects.objectAt(31, 13), player().tileX, player().tileY))
        << player().tileX << "," << player().tileY << " is " << dx << "," << dy << " from the press";
}

TEST_F(ObjectUseTest, APressOnATreeBesideThePlayerFellsItWithChipsFlying) {
    holdAxeAndPickaxe();
    WorldObject* tree = world().objects.add(ObjectType::TREE, 21, 20);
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
    ASSERT_EQ(world().objects.objectAt(21, 20), tree);
    EXPECT_TRUE(tree->falling);
    EXPECT_GE(mostChips, 8u) << "a felled tree throws at least eight chips";
    EXPECT_GT(player().itemCount(ItemType::WOOD), 0);
    EXPECT_EQ(player().swingTool, -1) << "the activity was left";
    ASSERT_FALSE(view.hud.log.entries.empty());
    bool felled = false;
    for (auto const& e : view.hud.log.entries) felled |= e.text.rfind("🪓 Holz +", 0) == 0;
    EXPECT_TRUE(felled);

    // The fall ends within a second; the tree leaves the world for the
    // respawn queue, to grow back elsewhere in 90 to 120 s.
    world().objects.respawnQueue.clear();
    for (int i = 0; i < 60 && world().objects.objectAt(21, 20) == tree; ++i) view.update(kFrame);
    EXPECT_EQ(world().objects.objectAt(21, 20), nullptr);
    ASSERT_EQ(world().objects.respawnQueue.size(), 1u);
    EXPECT_EQ(world().objects.respawnQueue[0].type, ObjectType::TREE);
    EXPECT_GE(world().objects.respawnQueue[0].secondsLeft, 90.0f - kFrame);
    EXPECT_LE(world().objects.respawnQueue[0].secondsLeft, 120.0f);

    // The chips die within their longest life.
    for (int i = 0; i < 70; ++i) view.update(kFrame);
    EXPECT_TRUE(view.particles.empty());
}

TEST_F(ObjectUseTest, ARockBrokenBesideThePlayerWaitsInTheRespawnQueue) {
    holdAxeAndPickaxe();
    world().objects.add(ObjectType::ROCK, 20, 19);
    player().faceDir = game::FaceDir::UP;
    view.onKeyDown(input::kKeyE);
    view.onKeyUp(input::kKeyE);
    view.update(kFrame);
    ASSERT_EQ(activity(), "Gathering");
    for (int i = 0; i < 60 * 30 && activity() == "Gathering"; ++i) view.update(kFrame);
    EXPECT_EQ(world().objects.objectAt(20, 19), nullptr);
    ASSERT_FALSE(world().objects.respawnQueue.empty());
    game::ObjectStore::RespawnEntry const& back = world().objects.respawnQueue.back();  // queued by the last blow
    EXPECT_EQ(back.type, ObjectType::ROCK);
    EXPECT_GE(back.secondsLeft, 90.0f - kFrame);
    EXPECT_LE(back.secondsLeft, 120.0f);
    EXPECT_GT(player().itemCount(ItemType::STONE), 0);
}

TEST_F(ObjectUseTest, APressOnTheWorldInMidSwingEndsTheGathering) {
    holdAxeAndPickaxe();
    world().objects.add(ObjectType::TREE, 21, 20);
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
// ObjectUsePicturesProbe.*, so ctest neither runs nor lists it.
using ObjectUsePicturesProbe = ObjectUseTest;

TEST_F(ObjectUsePicturesProbe, Pictures) {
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
    auto useKey = [&] {
        view.onKeyDown(input::kKeyE);
        view.onKeyUp(input::kKeyE);
        for (int i = 0; i < 20; ++i) view.update(kFrame);  // the banner drops in
    };

    WorldObject* bag = world().objects.add(ObjectType::LOOT_BAG, 21, 20);
    bag->loot = {{ItemType::COIN, 30}, {ItemType::BONE, 2}, {ItemType::WOLF_PELT, 1}};
    player().faceDir = game::FaceDir::RIGHT;
    useKey();
    keep("object_use_loot_bag.png");

    for (int i = 0; i < 240; ++i) view.update(kFrame);  // the loot banner runs out
    world().objects.add(ObjectType::FRUIT_TREE_APPLE, 21, 21, 3);
    useKey();
    keep("object_use_fruit_tree.png");

    world().objects.add(ObjectType::COW_BARN, 17, 16);
    player().faceDir = game::FaceDir::UP;
    view.states.push(game::makeCowBarnState(view, world().objects.objectAt(17, 16)));
    view.update(kFrame);
    keep("object_use_cow_barn.png");

    // Gathering: half a swing at a tree, the tree falling, a refused blow.
    view.states.pop();
    for (int i = 0; i < 240; ++i) view.update(kFrame);  // the banners run out
    world().objects.clear();
    holdAxeAndPickaxe();
    player().skills.get(game::SkillType::WOODCUTTING).xp = 20 * 100 * 100;  // no misses
    WorldObject* tree = world().objects.add(ObjectType::TREE, 21, 20);
    tree->hitsLeft = tree->maxHealth();
    world().objects.add(ObjectType::FIR_TREE, 18, 19);
    core::rng().engine().seed(6);
    tapTile(21, 20);
    view.update(kFrame);
    // Through the first blow into the middle of the second swing.
    for (int i = 0; i < 42 + 21; ++i) view.update(kFrame);
    keep("gathering_tree_half_swing.png");

    while (activity() == "Gathering") view.update(kFrame);
    for (int i = 0; i < 12; ++i) view.update(kFrame);
    keep("gathering_tree_falling.png");

    for (int i = 0; i < 240; ++i) view.update(kFrame);
    world().objects.clear();
    world().objects.add(ObjectType::SILVER_ROCK, 21, 20);
    player().faceDir = game::FaceDir::RIGHT;
    view.onKeyDown(input::kKeyE);
    view.onKeyUp(input::kKeyE);
    view.update(kFrame);
    auto* gathering = dynamic_cast<game::GatheringSubState*>(play->subState.get());
    ASSERT_NE(gathering, nullptr);
    while (gathering->progress.refusals == 0) view.update(kFrame);
    for (int i = 0; i < 20; ++i) view.update(kFrame);
    keep("gathering_rock_miss_flash.png");
}

}  // namespace
