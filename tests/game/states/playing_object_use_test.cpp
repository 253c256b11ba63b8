// Using placed objects through the whole play screen: a press or a use key
// reaches the idle activity, whose outcome the next update carries out. And
// pictures of what using objects shows, for a person to look at.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/craft_manager.h"
#include "game/items/crafting_recipe.h"
#include "game/items/item_type.h"
#include "game/states/playing_state.h"
#include "game/states/states.h"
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
    // A tap on the middle of tile (x, y) where the camera shows it now.
    void tapTile(int x, int y) {
        float sx = 0.0f, sy = 0.0f;
        world().tileToScreen(x, y, sx, sy);
        view.onTouch(input::MotionEvent(0, sx, sy));
        view.onTouch(input::MotionEvent(1, sx, sy));
    }
};

TEST_F(ObjectUseTest, APressOnAWorkbenchNextToThePlayerOpensItsCraftingAtTheNextUpdate) {
    WorldObject* bench = world().addObject(ObjectType::WORKBENCH, 21, 20);  // on 21..22 x 19..20
    tapTile(22, 19);
    EXPECT_EQ(top(), "Playing") << "not before the update";
    view.update(kFrame);
    ASSERT_EQ(top(), "Crafting");
    game::CraftingStation station = game::CraftingStation::HAND;
    game::CraftManager* manager = nullptr;
    std::uint64_t id = 0;
    ASSERT_TRUE(game::craftingOf(*view.states.top(), &station, &manager, &id));
    EXPECT_EQ(station, game::CraftingStation::WORKBENCH);
    EXPECT_EQ(manager, bench->craftManager.get());
    EXPECT_EQ(id, bench->id());
    EXPECT_EQ(player().faceDir, game::FaceDir::RIGHT);
}

TEST_F(ObjectUseTest, EFacingAChestOpensIt) {
    world().addObject(ObjectType::CHEST, 20, 19);
    player().faceDir = game::FaceDir::UP;
    EXPECT_TRUE(view.onKeyDown(input::kKeyE));
    view.onKeyUp(input::kKeyE);
    view.update(kFrame);
    EXPECT_EQ(top(), "Chest");
    EXPECT_TRUE(view.onKeyDown(input::kKeyEscape));
    EXPECT_EQ(top(), "Playing");
}

TEST_F(ObjectUseTest, APressOnACowBarnFromAfarWalksThereAndOpensItOnArrival) {
    world().addObject(ObjectType::COW_BARN, 30, 12);  // barn 30..32 x 12..14, pen 29..33 x 15..19
    tapTile(31, 13);
    view.update(kFrame);
    EXPECT_STREQ(play->subState->name(), "Walking");
    for (int i = 0; i < 900 && top() == "Playing"; ++i) view.update(kFrame);
    EXPECT_EQ(top(), "CowBarn");
    int const dx = std::abs(player().tileX - 31), dy = std::abs(player().tileY - 13);
    EXPECT_TRUE(world().isAdjacentToObject(*world().objectAt(31, 13), player().tileX, player().tileY))
        << player().tileX << "," << player().tileY << " is " << dx << "," << dy << " from the press";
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

    WorldObject* bag = world().addObject(ObjectType::LOOT_BAG, 21, 20);
    bag->loot = {{ItemType::COIN, 30}, {ItemType::BONE, 2}, {ItemType::WOLF_PELT, 1}};
    player().faceDir = game::FaceDir::RIGHT;
    useKey();
    keep("object_use_loot_bag.png");

    for (int i = 0; i < 240; ++i) view.update(kFrame);  // the loot banner runs out
    world().addObject(ObjectType::FRUIT_TREE_APPLE, 21, 21, 3);
    useKey();
    keep("object_use_fruit_tree.png");

    world().addObject(ObjectType::COW_BARN, 17, 16);
    player().faceDir = game::FaceDir::UP;
    view.states.push(game::makeCowBarnState(view, world().objectAt(17, 16)));
    view.update(kFrame);
    keep("object_use_cow_barn.png");
}

}  // namespace
