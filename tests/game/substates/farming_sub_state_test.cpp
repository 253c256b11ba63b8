// The farming activity: it times its action with the tools the hotbar holds
// now, applies it once in the frame the time is reached (with its sound),
// and draws a bar along the tile's lower edge in the action's colour.
#include "game/substates/farming_sub_state.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/game_model.h"
#include "game/states/play_screen_probes.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "support/temp_home.h"

namespace {

using game::FarmAction;
using game::FarmState;
using game::FarmingSubState;
using game::ItemType;
using game::TileType;

// Gives farming actions a bare grass world of 20 x 16 tiles. It replaces the world made by
// resetWorld(), so nothing generated there can affect a tile, and it is built after the resize
// because it takes the view's tile size.
struct FarmingTest : ::testing::Test {
    game::GameView view{testsupport::makeTempDir("farming"), nullptr};

    void SetUp() override {
        view.onResize(640.0f, 360.0f);
        view.resetWorld();
        view.world = std::make_unique<game::World>(20, 16, view.tileSize, game::World::BareGround{});
        game::SoundManagerProbe::holdStill(view.soundManager);
    }
    game::Player& player() { return *view.player; }
    game::World& world() { return *view.world; }
    std::vector<std::string> sounds() { return game::SoundManagerProbe::playing(view.soundManager); }
};

TEST_F(FarmingTest, TheActionIsAppliedOnceInTheFrameItsTimeIsReached) {
    FarmingSubState till(view, 5, 5, FarmAction::Till, std::nullopt);
    EXPECT_STREQ(till.name(), "Farming");
    EXPECT_FLOAT_EQ(till.actionDuration(), 1.1f);
    // Ten frames stop one short of the 1.1 s that tilling takes without a tool. Up to then neither
    // the ground nor the sounds may change; the eleventh frame applies the action.
    for (int i = 0; i < 10; ++i) till.update(0.1f);  // 1.0 s
    EXPECT_FALSE(till.isDone());
    EXPECT_EQ(world().ground.tileAt(5, 5), TileType::Grass);
    EXPECT_TRUE(sounds().empty());
    till.update(0.1f);
    EXPECT_TRUE(till.isDone());
    EXPECT_EQ(world().ground.tileAt(5, 5), TileType::Tilled);
    EXPECT_EQ(sounds(), std::vector<std::string>{"farm_till"});
    // The experience is noted after the action has been applied. The 5 s that follow would be
    // enough for several more tillings, so an unchanged value and a single banner show that a
    // finished activity does nothing further.
    int const xp = player().skills.get(game::SkillType::FARMING).xp;
    till.update(5.0f);
    EXPECT_EQ(player().skills.get(game::SkillType::FARMING).xp, xp) << "only once";
    EXPECT_EQ(view.hud.banners.size(), 1u);
}

TEST_F(FarmingTest, OneLongFrameAppliesTheActionAtOnce) {
    // Planting needs a farm tile in the tilled state, and operator[] creates that entry here.
    world().farmTiles[game::tileKey(3, 3)].state = FarmState::TILLED;
    FarmingSubState plant(view, 3, 3, FarmAction::Plant, ItemType::SEED_WHEAT);
    // The frame is longer than the action, and the surplus is dropped: the seed is planted once,
    // and SEED_WHEAT leaves the crop WHEAT on the tile.
    plant.update(2.5f);
    EXPECT_TRUE(plant.isDone());
    EXPECT_EQ(world().farmTiles.at(game::tileKey(3, 3)).crop, ItemType::WHEAT);
    EXPECT_EQ(sounds(), std::vector<std::string>{"farm_plant"});
}

TEST_F(FarmingTest, TheDurationIsAskedAgainEveryFrame) {
    FarmingSubState till(view, 5, 5, FarmAction::Till, std::nullopt);
    till.update(0.45f);
    EXPECT_FALSE(till.isDone());
    EXPECT_FALSE(till.hasSpaten());
    // A spade laid into the hotbar mid-way shortens the rest at once.
    player().hotbar[17] = ItemType::SPATEN;
    // A tool counts when a hotbar slot names it and the inventory holds it. Both are set here, and
    // slot 17 shows that it need not be in the first slot.
    player().addItem(ItemType::SPATEN, 1);
    EXPECT_TRUE(till.hasSpaten());
    EXPECT_TRUE(till.hasTool(ItemType::SPATEN));
    EXPECT_FALSE(till.hasTool(ItemType::HOE));
    EXPECT_FLOAT_EQ(till.actionDuration(), 0.5f);
    // The time already spent is kept: 0.45 + 0.05 reaches the new duration of 0.5 s, whereas 1.1 s
    // would still be far away.
    till.update(0.05f);
    EXPECT_TRUE(till.isDone());

    // Sold again: it counts no more.
    player().removeItem(ItemType::SPATEN, 1);
    // Slot 17 still names the spade, but none is held any more, so the slot alone is not enough.
    EXPECT_FALSE(FarmingSubState(view, 1, 1, FarmAction::Till, std::nullopt).hasSpaten());
}

TEST_F(FarmingTest, AWaterActionWithAnEmptyCanEndsWithoutSound) {
    player().hotbar[0] = ItemType::EIMER;
    player().addItem(ItemType::EIMER, 1);
    // The can is in the hotbar and held, so it counts as a tool; what it lacks is water. The
    // action still runs its full 1.4 s before the banner tells the player to refill.
    player().canWater[ItemType::EIMER] = 0;
    FarmingSubState water(view, 4, 4, FarmAction::Water, std::nullopt);
    water.update(1.4f);
    EXPECT_TRUE(water.isDone());
    EXPECT_TRUE(sounds().empty());
    ASSERT_EQ(view.hud.banners.size(), 1u);
    EXPECT_EQ(view.hud.banners[0].text, "Gießkanne leer! Fülle sie an Wasser oder Brunnen.");
}

TEST(FarmingDrawTest, TheBarFillsAlongTheTilesLowerEdgeInTheActionsColour) {
    constexpr int kW = 200;
    constexpr int kH = 160;
    gfxtest::Env env(false, kW, kH);
    ASSERT_NE(env.renderer, nullptr);
    game::GameView view(testsupport::makeTempDir("farming-draw"), nullptr);
    view.onResize(640.0f, 360.0f);
    view.resetWorld();
    view.world = std::make_unique<game::World>(20, 16, 50, game::World::BareGround{});
    // The tile's world position (150, 100) less the camera's (100, 50) puts it at (50, 50) on the
    // picture.
    view.camera.x = 100.0f;
    view.camera.y = 50.0f;
    // Tile (3, 2) shows at (50, 50)..(100, 100); the bar runs from x 55 to 95
    // and from y 92.5 to 97.5.
    struct Case {
        FarmAction action;
        std::uint32_t colour;
        float elapsed;  // of the action's duration, watering 1.4 s
    };
    for (Case c : {Case{FarmAction::Till, 0xffa06428u, 0.55f}, Case{FarmAction::Plant, 0xff50b43cu, 0.4f},
                   Case{FarmAction::Water, 0xff3c8cdcu, 0.7f}, Case{FarmAction::Harvest, 0xffdcc828u, 0.9f}}) {
        FarmingSubState farming(view, 3, 2, c.action, std::nullopt);
        // Setting the time directly draws a half-way state without update(), so the action is not
        // applied to the world.
        farming.elapsed = c.elapsed;
        float const share = c.elapsed / farming.actionDuration();
        std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(kW, kH));
        ASSERT_NE(bitmap, nullptr);
        {
            // The canvas lives in its own block, so that it is gone before the picture is kept and
            // read back.
            gfx::Canvas canvas = bitmap->beginDraw();
            // On plain white the bar's translucent background blends to a known colour, and pixels
            // the bar did not touch stay exactly white.
            canvas.drawColor(0xffffffffu);
            gfx::Paint paint;
            farming.draw(canvas, paint);
        }
        gfxtest::keepPicture(*bitmap, "farming_bar_" + std::to_string(static_cast<int>(c.action)) + ".png");
        std::vector<std::uint32_t> const px = bitmap->readPixels();
        // The bar is 40 px wide. Tilling at 0.55 of 1.1 s and watering at 0.7 of 1.4 s are both
        // half done, so their fill ends at x 75. The probes keep 2 px away from that end, where
        // the edge may be smoothed.
        int const fillEnd = static_cast<int>(55.0f + 40.0f * share);
        std::uint32_t const background = gfxtest::over(0xa01e1e1eu, 0xffffffffu);
        EXPECT_LE(gfxtest::channelDiff(gfxtest::at(px, kW, 57, 95), c.colour), 2) << static_cast<int>(c.action);
        EXPECT_LE(gfxtest::channelDiff(gfxtest::at(px, kW, fillEnd - 2, 95), c.colour), 2);
        EXPECT_LE(gfxtest::channelDiff(gfxtest::at(px, kW, fillEnd + 2, 95), background), 2);
        EXPECT_LE(gfxtest::channelDiff(gfxtest::at(px, kW, 93, 95), background), 2);
        // Nothing above the bar, before or after it.
        EXPECT_EQ(gfxtest::at(px, kW, 75, 90), 0xffffffffu);
        // These lie 2 px beyond the bar's left and right ends and 1.5 px below its lower edge, the
        // last still inside the tile.
        EXPECT_EQ(gfxtest::at(px, kW, 53, 95), 0xffffffffu);
        EXPECT_EQ(gfxtest::at(px, kW, 97, 95), 0xffffffffu);
        EXPECT_EQ(gfxtest::at(px, kW, 75, 99), 0xffffffffu);
    }
}

}  // namespace
