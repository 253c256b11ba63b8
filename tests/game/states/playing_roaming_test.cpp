// Wild horses and the wild sheep through the whole play screen: the rare
// horse's and the sheep's banners, the tap that catches a sheep (each of its
// conditions from both sides) with its reward in the next frame, and the
// herd going on under a panel.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/items/item_type.h"
#include "game/player.h"
#include "game/states/playing_roaming.h"
#include "game/states/playing_state.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "gfx/input.h"
#include "play_screen_probes.h"
#include "support/temp_home.h"

namespace {

using game::HorseColor;
using game::ItemType;

constexpr int kT = 48;
constexpr float kFrame = 1.0f / 64.0f;
constexpr std::uint32_t kRareSpawned = 0xffffd700u;
constexpr std::uint32_t kRareGone = 0xffb48c50u;
constexpr std::uint32_t kSpotted = 0xff505050u;
constexpr std::uint32_t kEscaped = 0xff8c8278u;
constexpr std::uint32_t kCaught = 0xffffdc64u;
char const* const kRareSpawnedText = "🌟🐴 Aschenpubbel ist aufgetaucht! (5 Min.)";
char const* const kRareGoneText = "🐴 Aschenpubbel ist wieder verschwunden...";
char const* const kSpottedText = "🐑 Schnuggel wurde gesichtet! (Nur mit Tempo-Rausch fangbar)";
char const* const kEscapedText = "🐑 Schnuggel ist entkommen...";
char const* const kCaughtText = "🐑 Schnuggel gefangen! Gibt doppelte Wolle im Stall!";

// A seed for the world's generator whose second draw wins the rare horse's
// tenth.
std::uint32_t rareHorseSeed() {
    for (std::uint32_t s = 1;; ++s) {
        std::mt19937 mt(s);
        mt();
        if (static_cast<float>(static_cast<std::uint32_t>(mt()) >> 8) * 0x1p-24f < 0.1f) return s;
    }
}

// A play screen over a bare grass world of 64 x 64 tiles of 48 px on a
// 1280 x 768 view, the player on (20, 20). The herd is held back unless a
// test wants it.
struct PlayRoamingTest : ::testing::Test {
    game::GameView view{testsupport::makeTempDir("data"), nullptr};
    game::PlayingState* play = nullptr;

    void SetUp() override {
        view.onResize(1280.0f, 768.0f);
        ASSERT_EQ(view.tileSize, kT);
        view.resetWorld();
        view.world = std::make_unique<game::World>(64, 64, kT, game::World::BareGround{});
        game::Player& p = *view.player;
        p.tileX = p.tileY = 20;
        p.pixelX = p.pixelY = static_cast<float>(20 * kT);
        view.states.replaceAll(game::makePlayingState(view));
        play = static_cast<game::PlayingState*>(view.states.top());
        game::SoundManagerProbe::holdStill(view.soundManager);
        world().horsesSeeded = true;
        world().horseRespawnTimer = 1e9f;
        world().spottedHorseTimer = 1e9f;
        world().wildSheepTimer = 1e9f;
    }
    game::World& world() { return *view.world; }
    game::Player& player() { return *view.player; }
    int banners(std::string const& text, std::uint32_t colour) const {
        return static_cast<int>(std::count_if(view.hud.log.entries.begin(), view.hud.log.entries.end(),
                                              [&](auto const& e) { return e.text == text && e.colour == colour; }));
    }
    game::WildSheep& sheepAt(int x, int y) {
        world().wildSheep = std::make_unique<game::WildSheep>(x, y, world());
        world().wildSheep->stepTimer = 1e9f;  // it holds still for the tap
        return *world().wildSheep;
    }
    // A finger down at the middle of the tile, as the camera shows it now.
    void pressTile(float tx, float ty) {
        float const x = (tx + 0.5f) * kT - world().cameraX;
        float const y = (ty + 0.5f) * kT - world().cameraY;
        view.onTouch(input::MotionEvent(0, x, y));
    }
};

TEST_F(PlayRoamingTest, TheRareHorseIsAnnouncedWhenItComesAndWhenItLeavesUncaught) {
    world().rng.engine().seed(rareHorseSeed());
    world().spottedHorseTimer = kFrame / 2.0f;
    view.update(kFrame);
    ASSERT_TRUE(world().spottedHorseActive);
    EXPECT_EQ(banners(kRareSpawnedText, kRareSpawned), 1);
    view.update(kFrame);
    EXPECT_EQ(banners(kRareSpawnedText, kRareSpawned), 1) << "once";

    world().spottedHorseTimeLeft = kFrame / 2.0f;
    view.update(kFrame);
    EXPECT_TRUE(world().horses.empty());
    EXPECT_EQ(banners(kRareGoneText, kRareGone), 1);

    // A caught one leaves without the banner.
    world().horses.emplace_back(30, 10, HorseColor::SPOTTED, world());
    world().spottedHorseActive = true;
    world().spottedHorseTimeLeft = 100.0f;
    view.update(kFrame);
    world().horses.back().caught = true;
    view.update(kFrame);
    EXPECT_TRUE(world().horses.empty());
    EXPECT_EQ(banners(kRareGoneText, kRareGone), 1);
}

TEST_F(PlayRoamingTest, TheHerdStartsAndTheSheepComesAlsoUnderAPanel) {
    view.states.push(game::makePausedState(view));
    world().horsesSeeded = false;
    world().wildSheepTimer = kFrame / 2.0f;
    world().rng.engine().seed(7);
    view.update(kFrame);
    EXPECT_EQ(world().horses.size(), 3u);
    ASSERT_TRUE(world().wildSheep);
    EXPECT_EQ(banners(kSpottedText, kSpotted), 1);

    world().wildSheep->lifetime = kFrame / 2.0f;
    view.update(kFrame);
    EXPECT_FALSE(world().wildSheep);
    EXPECT_EQ(banners(kEscapedText, kEscaped), 1);
    EXPECT_EQ(player().itemCount(ItemType::SHEEP_WHITE), 0);
}

TEST_F(PlayRoamingTest, CoffeeOrASpeedPotionSpeedsThePlayerUp) {
    EXPECT_FALSE(game::playerSpedUp(player()));
    player().coffeeTimer = 1.0f;
    EXPECT_TRUE(game::playerSpedUp(player()));
    player().coffeeTimer = 0.0f;
    player().buffs.push_back({game::BuffType::STRENGTH_BOOST, 10.0f, 0.2f});
    EXPECT_FALSE(game::playerSpedUp(player()));
    player().buffs.push_back({game::BuffType::SPEED_BOOST, 10.0f, 0.2f});
    EXPECT_TRUE(game::playerSpedUp(player()));

    // The sped-up player slows the sheep's steps to 0.26 s.
    game::WildSheep& sheep = sheepAt(40, 40);
    ASSERT_TRUE(sheep.tryMove(41, 40));
    view.update(kFrame);
    EXPECT_NEAR(world().wildSheep->stepProgress, kFrame / 0.26f, 1e-5f);
}

TEST_F(PlayRoamingTest, ATapCatchesTheSheepOnlyWhenSpedUpAndNearAndTheNextFrameHandsItOver) {
    struct Case {
        char const* what;
        int sheepX, sheepY;
        float tapX, tapY;  // tile under the tap
        bool coffee, potion, gone, caught;
    } const cases[] = {
        {"next to the player with coffee", 21, 20, 21, 20, true, false, false, true},
        {"with a speed potion", 21, 20, 21, 20, false, true, false, true},
        {"not sped up", 21, 20, 21, 20, false, false, false, false},
        {"two tiles away on both axes", 22, 22, 22, 22, true, false, false, true},
        {"three tiles away", 23, 20, 23, 20, true, false, false, false},
        {"three rows away", 20, 17, 20, 17, true, false, false, false},
        {"a tap beside the sheep", 21, 20, 21, 21.3f, true, false, false, false},
        {"a sheep already gone", 21, 20, 21, 20, true, false, true, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        player().coffeeTimer = c.coffee ? 30.0f : 0.0f;
        player().buffs.clear();
        if (c.potion) player().buffs.push_back({game::BuffType::SPEED_BOOST, 30.0f, 0.25f});
        game::WildSheep& sheep = sheepAt(c.sheepX, c.sheepY);
        sheep.gone = c.gone;
        play->pressActive = false;
        pressTile(c.tapX, c.tapY);
        EXPECT_EQ(sheep.caught, c.caught);
        EXPECT_EQ(play->pressActive, !c.caught) << "a catch ends the press, anything else goes on";
        view.onTouch(input::MotionEvent(1, 0.0f, 0.0f));

        int const white = player().itemCount(ItemType::SHEEP_WHITE);
        int const count = player().schnuggelCount;
        int const before = banners(kCaughtText, kCaught);
        view.update(kFrame);
        EXPECT_EQ(player().itemCount(ItemType::SHEEP_WHITE), white + (c.caught ? 1 : 0));
        EXPECT_EQ(player().schnuggelCount, count + (c.caught ? 1 : 0));
        EXPECT_EQ(banners(kCaughtText, kCaught), before + (c.caught ? 1 : 0));
        if (c.caught || c.gone) {
            EXPECT_FALSE(world().wildSheep);
        }
        world().wildSheep.reset();
    }
}

}  // namespace
