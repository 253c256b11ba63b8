// The play step: the clock with its hand-over and the day change, buffs,
// cooldowns and regeneration, the teleport's fade and the autosave minute,
// all on a model without a window.
#include "game/play_step.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/game_model.h"
#include "game/world/calendar.h"
#include "game/world/world.h"
#include "support/temp_home.h"

namespace {

using game::PlayClock;
using game::PlayFrame;
using game::PlayStep;

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::uint32_t kInfo = 0xffffe650u;

struct PlayStepTest : ::testing::Test {
    game::GameModel model{testsupport::makeTempDir("play-step")};
    PlayClock clock;

    void SetUp() override { model.resetWorld(); }
    game::Player& player() { return *model.player; }
    PlayStep step(float dt, PlayFrame frame = {}) { return game::advancePlay(model, clock, dt, frame); }
    void run(float seconds, PlayFrame frame = {}) {
        int const frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) step(kFrame, frame);
    }
    // A plain grass world, so the safe zone is just the village circles.
    void bareWorld() {
        model.world = std::make_unique<game::World>(64, 64, model.tileSize, game::World::BareGround{});
    }
    void placePlayer(int x, int y) {
        player().tileX = x;
        player().tileY = y;
        player().pixelX = static_cast<float>(x * model.tileSize);
        player().pixelY = static_cast<float>(y * model.tileSize);
    }
    bool logged(std::string const& text, std::uint32_t colour) const {
        for (auto const& e : model.hud.log.entries)
            if (e.text == text && e.colour == colour) return true;
        return false;
    }
};

TEST_F(PlayStepTest, TheClockStartsAtTenMinutesAndUsesADayOfAtLeastOneMinute) {
    EXPECT_EQ(clock.timeOfDay, 600.0f);
    step(0.0f);
    EXPECT_FLOAT_EQ(model.hud.dayFraction, 0.25f);

    struct Case {
        float dayLength;
        float pending;
        float fraction;
    };
    for (Case c : {Case{300.0f, 150.0f, 0.5f}, Case{30.0f, 45.0f, 0.75f}, Case{0.0f, 15.0f, 0.25f},
                   Case{-100.0f, 30.0f, 0.5f}}) {
        model.dayLength = c.dayLength;
        model.pendingTimeOfDay = c.pending;
        step(0.0f);
        EXPECT_FLOAT_EQ(model.hud.dayFraction, c.fraction) << "day length setting " << c.dayLength;
    }
}

TEST_F(PlayStepTest, APendingTimeIsTakenOnceAndTheModelMirrorsTheClock) {
    model.pendingTimeOfDay = 2160.0f;
    step(0.5f);
    EXPECT_FLOAT_EQ(clock.timeOfDay, 2160.5f);
    EXPECT_EQ(model.pendingTimeOfDay, -1.0f);
    EXPECT_FLOAT_EQ(model.timeOfDay, 2160.5f);
    step(0.5f);
    EXPECT_FLOAT_EQ(clock.timeOfDay, 2161.0f);
    EXPECT_FLOAT_EQ(model.timeOfDay, 2161.0f);
}

TEST_F(PlayStepTest, TheWorldsSeasonFollowsTheHudsDay) {
    model.hud.day = 39;  // late Summer: the blend toward Autumn has begun
    step(kFrame);
    EXPECT_EQ(model.world->season, game::Season::Summer);
    EXPECT_FLOAT_EQ(model.world->seasonBlend, game::season::blend(39, model.hud.dayFraction));
    EXPECT_GT(model.world->seasonBlend, 0.0f);
}

TEST_F(PlayStepTest, TheDayChangesAtMostOnceAStepAndReportsIt) {
    model.dayLength = 300.0f;
    model.pendingTimeOfDay = 1000.0f;  // more than three days ahead
    int const day = model.hud.day;
    PlayStep const first = step(kFrame);
    ASSERT_TRUE(first.dayChange.has_value());
    EXPECT_FALSE(first.dayChange->banners.empty());
    EXPECT_EQ(model.hud.day, day + 1);
    EXPECT_NEAR(clock.timeOfDay, 700.0f + kFrame, 0.001f);
    EXPECT_EQ(model.world->day, day + 1);
    EXPECT_FLOAT_EQ(model.hud.saveIconTimer, 2.0f - kFrame) << "lit by the day change's save";
    step(kFrame);
    step(kFrame);
    EXPECT_EQ(model.hud.day, day + 3);
    EXPECT_NEAR(clock.timeOfDay, 100.0f + 3 * kFrame, 0.001f);
    EXPECT_FALSE(step(kFrame).dayChange.has_value());
    EXPECT_EQ(model.hud.day, day + 3);

    // The model's clock is the one the day change left, so a save between
    // two frames does not change the day again on loading.
    model.pendingTimeOfDay = 300.0f - 0.5f * kFrame;
    ASSERT_TRUE(step(kFrame).dayChange.has_value());
    EXPECT_NEAR(clock.timeOfDay, 0.5f * kFrame, 0.001f);
    EXPECT_FLOAT_EQ(model.timeOfDay, clock.timeOfDay);
}

TEST_F(PlayStepTest, NaturalRegenerationRunsOnOneSharedTimer) {
    bareWorld();
    ASSERT_TRUE(model.world->isSafeZone(32, 32));
    ASSERT_FALSE(model.world->isSafeZone(3, 3));
    struct Case {
        char const* what;
        int x, y;
        int life;         // max health is 100 + life
        float hurtFlash;  // seconds of hurt flash at the start
        float seconds;
        int healed;
    };
    Case const cases[] = {
        {"safe zone, just before 1.5 s", 32, 32, 0, 0.0f, 1.4f, 0},
        {"safe zone, 5 % at 1.5 s", 32, 32, 0, 0.0f, 1.6f, 5},
        {"safe zone, twice by 3.1 s", 32, 32, 0, 0.0f, 3.1f, 10},
        {"safe zone, 5 % of 200", 32, 32, 100, 0.0f, 1.6f, 10},
        {"safe zone, at least 1", 32, 32, -85, 0.0f, 1.6f, 1},
        {"elsewhere, just before 4 s", 3, 3, 0, 0.0f, 3.9f, 0},
        {"elsewhere, 1 at 4 s", 3, 3, 0, 0.0f, 4.1f, 1},
        {"elsewhere, 2 by 8.1 s", 3, 3, 0, 0.0f, 8.1f, 2},
        {"elsewhere, not during a hurt flash", 3, 3, 0, 100.0f, 12.0f, 0},
    };
    for (Case const& c : cases) {
        placePlayer(c.x, c.y);
        player().life = c.life;
        player().health = 10;
        clock.regenTimer = 0.0f;
        clock.hurtFlashTimer = c.hurtFlash;
        run(c.seconds);
        EXPECT_EQ(player().health, 10 + c.healed) << c.what;
    }
}

TEST_F(PlayStepTest, NoNaturalRegenerationWhileAFightIsOpen) {
    bareWorld();
    for (int x : {32, 3}) {
        placePlayer(x, x);
        player().health = 50;
        run(12.0f, {.fightOpen = true});
        EXPECT_EQ(player().health, 50) << "at tile " << x;
    }
}

TEST_F(PlayStepTest, ARegenerationBuffAddsOneEveryTenSeconds) {
    bareWorld();
    placePlayer(3, 3);
    player().health = 50;
    player().buffs.push_back({game::BuffType::REGEN, 100.0f, 1.0f});
    clock.hurtFlashTimer = 1000.0f;  // keeps natural regeneration out of the count
    run(9.9f);
    EXPECT_EQ(player().health, 50);
    run(0.2f);
    EXPECT_EQ(player().health, 51);

    player().health = 100;  // full health stays full
    run(10.0f);
    EXPECT_EQ(player().health, 100);

    player().buffs.clear();
    step(kFrame);
    EXPECT_EQ(clock.regenBuffTimer, 0.0f);
}

TEST_F(PlayStepTest, BuffsAndCooldownsRunDownAndDropOut) {
    game::Player& p = player();
    p.buffs = {{game::BuffType::SPEED_BOOST, 0.5f, 0.25f}, {game::BuffType::LUCK_BOOST, 2.0f, 0.25f},
               {game::BuffType::SPEED_BOOST, 0.4f, 0.25f}};
    p.coffeeTimer = 0.3f;
    p.hearthstoneCooldown = 0.4f;
    p.mineCooldowns = {{1, 0.5f}, {2, 5.0f}, {7, 0.2f}};
    step(0.5f);
    ASSERT_EQ(p.buffs.size(), 1u);
    EXPECT_EQ(p.buffs[0].type, game::BuffType::LUCK_BOOST);
    EXPECT_FLOAT_EQ(p.buffs[0].remaining, 1.5f);
    EXPECT_EQ(p.coffeeTimer, 0.0f);
    EXPECT_EQ(p.hearthstoneCooldown, 0.0f);
    ASSERT_EQ(p.mineCooldowns.size(), 1u);
    EXPECT_FLOAT_EQ(p.mineCooldowns.at(2), 4.5f);
}

TEST_F(PlayStepTest, ATeleportMovesThePlayerHalfwayThroughTheFade) {
    int const ts = model.tileSize;
    model.requestTeleport(100, 90);
    step(0.5f);
    EXPECT_TRUE(clock.teleportActive);
    EXPECT_EQ(player().tileX, 13);
    step(0.3f);
    EXPECT_TRUE(clock.teleportMoved);
    EXPECT_EQ(player().tileX, 100);
    EXPECT_EQ(player().tileY, 90);
    EXPECT_EQ(player().pixelX, 100.0f * ts);
    EXPECT_EQ(player().pixelY, 90.0f * ts);
    EXPECT_TRUE(logged("Teleportiert!", kInfo));
    float const camX = model.world->cameraX, camY = model.world->cameraY;
    EXPECT_GT(camX, 0.0f);
    model.world->centerCameraOn(player().pixelX, player().pixelY, 0.0f, 0.0f);  // no window: no view size
    EXPECT_EQ(model.world->cameraX, camX);
    EXPECT_EQ(model.world->cameraY, camY);

    // A request during the fade starts it over.
    model.requestTeleport(50, 60);
    step(0.5f);
    EXPECT_TRUE(clock.teleportActive);
    EXPECT_FALSE(clock.teleportMoved);
    EXPECT_FLOAT_EQ(clock.teleportTimer, 0.5f);
    step(0.5f);
    EXPECT_EQ(player().tileX, 50);
    step(0.49f);
    EXPECT_TRUE(clock.teleportActive);
    step(0.02f);
    EXPECT_FALSE(clock.teleportActive);
    EXPECT_EQ(clock.teleportTimer, 0.0f);
}

TEST_F(PlayStepTest, EveryMinuteAnAutosaveIsDueAndTheSaveIconLights) {
    EXPECT_FALSE(step(59.9f).autosaveDue);
    EXPECT_EQ(model.hud.saveIconTimer, 0.0f);
    EXPECT_TRUE(step(0.2f).autosaveDue);
    EXPECT_EQ(clock.autosaveTimer, 0.0f);
    EXPECT_FLOAT_EQ(model.hud.saveIconTimer, 1.8f);
    EXPECT_FALSE(step(1.0f).autosaveDue);
    EXPECT_FLOAT_EQ(model.hud.saveIconTimer, 0.8f);
}

// The hurt flash always runs down; the attack report's timer only while
// the game is in view, so a panel holds it.
TEST_F(PlayStepTest, TheHurtFlashRunsDownAndTheAttackReportOnlyInView) {
    clock.hurtFlashTimer = 0.6f;
    clock.attackAlertTimer = 5.0f;
    step(0.25f, {.inView = false});
    EXPECT_FLOAT_EQ(clock.hurtFlashTimer, 0.35f);
    EXPECT_EQ(clock.attackAlertTimer, 5.0f);
    step(0.5f);
    EXPECT_FLOAT_EQ(clock.hurtFlashTimer, -0.15f) << "stops once it is out";
    EXPECT_FLOAT_EQ(clock.attackAlertTimer, 4.5f);
    step(0.5f);
    EXPECT_FLOAT_EQ(clock.hurtFlashTimer, -0.15f);
}

TEST_F(PlayStepTest, WithoutAWorldOrAPlayerNothingRuns) {
    model.player.reset();
    model.requestTeleport(3, 4);
    PlayStep const s = step(100.0f);
    EXPECT_FALSE(s.autosaveDue);
    EXPECT_EQ(clock.timeOfDay, 600.0f);
    EXPECT_EQ(clock.autosaveTimer, 0.0f);
}

}  // namespace
