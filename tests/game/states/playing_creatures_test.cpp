// The large creatures in the play screen's frame: their bites summed and
// taken with one hurt banner per flash, nothing while a panel lies over the
// game or the player rides, and their ageing at the day change. A bare
// 64 x 64 world, the player on tile (10, 10), well away from the village.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/states/playing_state.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/world.h"

namespace {

using game::PlayingState;

constexpr float kFrame = 1.0f / 64.0f;
constexpr std::uint32_t kHurt = 0xffff5a50u;

struct PlayingCreaturesTest : ::testing::Test {
    game::GameView view;
    PlayingState* play = nullptr;

    void SetUp() override {
        core::rng().engine().seed(21);
        view.onResize(1280, 720);
        view.resetWorld();
        view.world = std::make_unique<game::World>(64, 64, view.tileSize, game::World::BareGround{});
        view.states.replaceAll(game::makePlayingState(view));
        play = static_cast<PlayingState*>(view.states.top());
        game::Player& p = *view.player;
        p.tileX = p.tileY = 10;
        p.pixelX = p.pixelY = static_cast<float>(10 * view.tileSize);
        p.defense = 0;
        view.update(0.0f);  // entered, idle
    }
    game::World& world() { return *view.world; }
    game::Creature& put(game::CreatureKind kind, int x, int y, float biteIn) {
        game::Creature& c =
            world().wildlife.add(std::make_unique<game::Creature>(kind, x, y, world().surroundings(), 1));
        c.attackTimer = biteIn;
        c.stepTimer = 100.0f;  // stays where it was put
        return c;
    }
    int hurtBanners() const {
        return static_cast<int>(std::count_if(view.hud.log.entries.begin(), view.hud.log.entries.end(),
                                              [](auto const& e) { return e.colour == kHurt; }));
    }
    bool logged(std::string const& text) const {
        return std::any_of(view.hud.log.entries.begin(), view.hud.log.entries.end(),
                           [&](auto const& e) { return e.text == text && e.colour == kHurt; });
    }
};

// Only a bear reaches beyond the 1.8 tiles at which a fight opens, so its
// bites are the ones the play screen itself takes.
TEST_F(PlayingCreaturesTest, BitesFromBeyondFightReachAreSummedIntoOneBlow) {
    put(game::CreatureKind::Bear, 12, 10, 0.0f);
    put(game::CreatureKind::Bear, 8, 10, 0.0f);
    put(game::CreatureKind::Bear, 10, 12, 0.0f);
    put(game::CreatureKind::Deer, 11, 11, 0.0f);
    int const before = view.player->health;
    view.update(kFrame);
    EXPECT_EQ(view.states.top(), play) << "two tiles off: no fight";
    EXPECT_EQ(before - view.player->health, 3 * 22);
    EXPECT_TRUE(logged("💢 −66 Leben"));
    EXPECT_EQ(hurtBanners(), 1);
    EXPECT_FLOAT_EQ(play->clock.hurtFlashTimer, 0.6f) << "set; the play step counts it down from the next frame";
}

TEST_F(PlayingCreaturesTest, ABiteWithinTheFlashHurtsButShowsNoBanner) {
    put(game::CreatureKind::Bear, 12, 10, 0.0f);
    put(game::CreatureKind::Bear, 8, 10, 0.25f);
    int const before = view.player->health;
    view.update(kFrame);
    EXPECT_EQ(before - view.player->health, 22);
    EXPECT_EQ(hurtBanners(), 1);

    for (int i = 0; i < 16; ++i) view.update(kFrame);  // the second bear bites at 0.25 s
    EXPECT_EQ(before - view.player->health, 44);
    EXPECT_EQ(hurtBanners(), 1);

    // The first bear's next bite, at 2.2 s, comes after the flash: a banner.
    for (int i = 0; i < 128; ++i) view.update(kFrame);
    EXPECT_EQ(before - view.player->health, 66);
    EXPECT_EQ(hurtBanners(), 2);
    EXPECT_TRUE(logged("💢 −22 Leben"));
}

TEST_F(PlayingCreaturesTest, UnderAPanelOrForARiderTheCreaturesLeaveThePlayerAlone) {
    game::Creature& biter = put(game::CreatureKind::Bear, 12, 10, 0.0f);
    game::Creature& hunter = put(game::CreatureKind::Wolf, 15, 10, 1.5f);
    hunter.stepTimer = 0.0f;
    int const before = view.player->health;

    view.states.push(game::makePausedState(view));
    view.update(kFrame);
    EXPECT_EQ(view.player->health, before);
    EXPECT_EQ(hunter.aiState, 0) << "not even looked at";
    EXPECT_EQ(hunter.stepTimer, 0.0f);
    EXPECT_EQ(biter.attackTimer, 0.0f);
    view.states.pop();

    view.player->riding = true;
    for (int i = 0; i < 64; ++i) view.update(kFrame);
    EXPECT_EQ(view.player->health, before);
    EXPECT_FALSE(hunter.aggressive) << "a rider is far away to a creature";
    EXPECT_FALSE(biter.aggressive);
    EXPECT_EQ(hurtBanners(), 0);

    view.player->riding = false;
    view.update(kFrame);
    EXPECT_LT(view.player->health, before);
    EXPECT_TRUE(hunter.aggressive);
}

TEST_F(PlayingCreaturesTest, TheWildAnimalsAgeAtTheDayChange) {
    game::Creature& deer = put(game::CreatureKind::Deer, 20, 20, 1.0f);
    game::Creature& bear = put(game::CreatureKind::Bear, 24, 20, 1.0f);
    play->clock.timeOfDay = std::max(60.0f, view.dayLength) - kFrame / 2.0f;
    view.update(kFrame);
    EXPECT_EQ(view.hud.day, 2);
    EXPECT_EQ(deer.ageDays, 1);
    EXPECT_EQ(bear.ageDays, 1);
}

}  // namespace
