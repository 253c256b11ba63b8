// Wild horses and the wild sheep through the whole play screen: the herd and
// the sheep going on under a panel, and the press on the world that catches
// the sheep.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/items/item_type.h"
#include "game/player.h"
#include "game/states/playing_state.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "gfx/input.h"
#include "play_screen_probes.h"
#include "support/temp_home.h"

namespace {

using game::ItemType;

constexpr int kT = 48;
constexpr float kFrame = 1.0f / 64.0f;
constexpr std::uint32_t kSpotted = 0xff505050u;
constexpr std::uint32_t kEscaped = 0xff8c8278u;
constexpr std::uint32_t kCaught = 0xffffdc64u;
char const* const kSpottedText = "🐑 Schnuggel wurde gesichtet! (Nur mit Tempo-Rausch fangbar)";
char const* const kEscapedText = "🐑 Schnuggel ist entkommen...";
char const* const kCaughtText = "🐑 Schnuggel gefangen! Gibt doppelte Wolle im Stall!";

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
        world().critters.horsesSeeded = true;
        world().critters.horseRespawnTimer = 1e9f;
        world().critters.spottedHorseTimer = 1e9f;
        world().critters.wildSheepTimer = 1e9f;
    }
    game::World& world() { return *view.world; }
    game::Player& player() { return *view.player; }
    int banners(std::string const& text, std::uint32_t colour) const {
        return static_cast<int>(std::count_if(view.hud.log.entries.begin(), view.hud.log.entries.end(),
                                              [&](auto const& e) { return e.text == text && e.colour == colour; }));
    }
    game::WildSheep& sheepAt(int x, int y) {
        world().critters.wildSheep = std::make_unique<game::WildSheep>(x, y, world().surroundings());
        world().critters.wildSheep->stepTimer = 1e9f;  // it holds still for the tap
        return *world().critters.wildSheep;
    }
    // A finger down at the middle of the tile, as the camera shows it now.
    void pressTile(float tx, float ty) {
        float const x = (tx + 0.5f) * kT - view.camera.x;
        float const y = (ty + 0.5f) * kT - view.camera.y;
        view.onTouch(input::MotionEvent(0, x, y));
    }
};

TEST_F(PlayRoamingTest, TheHerdStartsAndTheSheepComesAlsoUnderAPanel) {
    view.states.push(game::makePausedState(view));
    world().critters.horsesSeeded = false;
    world().critters.wildSheepTimer = kFrame / 2.0f;
    world().rng.engine().seed(7);
    view.update(kFrame);
    EXPECT_EQ(world().critters.horses.size(), 3u);
    ASSERT_TRUE(world().critters.wildSheep);
    EXPECT_EQ(banners(kSpottedText, kSpotted), 1);

    world().critters.wildSheep->lifetime = kFrame / 2.0f;
    view.update(kFrame);
    EXPECT_FALSE(world().critters.wildSheep);
    EXPECT_EQ(banners(kEscapedText, kEscaped), 1);
    EXPECT_EQ(player().itemCount(ItemType::SHEEP_WHITE), 0);
}

TEST_F(PlayRoamingTest, APressThatCatchesTheSheepEndsThePressAndTheNextFrameHandsItOver) {
    for (bool const coffee : {true, false}) {
        SCOPED_TRACE(coffee ? "sped up" : "not sped up");
        player().coffeeTimer = coffee ? 30.0f : 0.0f;
        game::WildSheep& sheep = sheepAt(21, 20);
        play->pressActive = false;
        pressTile(21, 20);
        EXPECT_EQ(sheep.caught, coffee);
        EXPECT_EQ(play->pressActive, !coffee) << "a catch ends the press, anything else goes on";
        view.onTouch(input::MotionEvent(1, 0.0f, 0.0f));

        int const white = player().itemCount(ItemType::SHEEP_WHITE);
        int const before = banners(kCaughtText, kCaught);
        view.update(kFrame);
        EXPECT_EQ(player().itemCount(ItemType::SHEEP_WHITE), white + (coffee ? 1 : 0));
        EXPECT_EQ(banners(kCaughtText, kCaught), before + (coffee ? 1 : 0));
        world().critters.wildSheep.reset();
    }
}

}  // namespace
