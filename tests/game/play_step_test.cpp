// The play step: the clock with its hand-over and the day change, buffs,
// cooldowns and regeneration, the teleport's fade and the autosave minute;
// the creatures' bites and fights, the attack report, the guard dog, the
// crafting results, death and the starter seeds; all on a model without a
// window.
#include "game/play_step.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/crafting_rules.h"
#include "game/game_model.h"
#include "game/world/calendar.h"
#include "game/world/still_creatures.h"
#include "game/world/world.h"
#include "support/temp_home.h"

namespace {

using game::PlayClock;
using game::PlayFrame;
using game::PlayStep;

// All timed tests advance in steps of this length, so a wait is a whole number of frames and a
// timer may end up to one frame late.
constexpr float kFrame = 1.0f / 60.0f;
// The colour the teleport's log line must carry; logged() compares it exactly, together with the
// text.
constexpr std::uint32_t kInfo = 0xffffe650u;

// Each test gets a new fixture, and with it a fresh model in a temporary directory and a clock at
// its defaults. The clock lives outside the model and is passed by reference, so a test can set
// one timer by hand and read back what a step left in it.
struct PlayStepTest : ::testing::Test {
    game::GameModel model{testsupport::makeTempDir("play-step")};
    PlayClock clock;

    void SetUp() override { model.resetWorld(); }
    game::Player& player() { return *model.player; }
    PlayStep step(float dt, PlayFrame frame = {}) { return game::advancePlay(model, clock, dt, frame); }
    // Plays the time as single frames instead of one long step, since a step may fire a timer once
    // only. The division is rounded, not cut: 1.4 s is meant to be 84 frames, and a float quotient
    // just under 84 would otherwise lose one.
    void run(float seconds, PlayFrame frame = {}) {
        int const frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) step(kFrame, frame);
    }
    // A plain grass world, so the safe zone is just the village circles.
    void bareWorld() {
        // The old world is destroyed here, so references or pointers into it must not be kept
        // across this call. The player belongs to the model and stays.
        model.world = std::make_unique<game::World>(64, 64, model.tileSize, game::World::BareGround{});
    }
    // Tile and pixel position are separate fields, and both must be set or rules reading one would
    // see a different place from rules reading the other.
    void placePlayer(int x, int y) {
        player().tileX = x;
        player().tileY = y;
        player().pixelX = static_cast<float>(x * model.tileSize);
        player().pixelY = static_cast<float>(y * model.tileSize);
    }
    // Looks through the whole log, not just the newest entry, so messages logged in between do no
    // harm.
    bool logged(std::string const& text, std::uint32_t colour) const {
        for (auto const& e : model.hud.log.entries)
            if (e.text == text && e.colour == colour) return true;
        return false;
    }
};

TEST_F(PlayStepTest, TheClockStartsAtTenMinutesAndUsesADayOfAtLeastOneMinute) {
    // 600 s at a fraction of 0.25 means that the default day lasts 2400 s. The step of zero length
    // refreshes the HUD without moving the clock.
    EXPECT_EQ(clock.timeOfDay, 600.0f);
    step(0.0f);
    EXPECT_FLOAT_EQ(model.hud.dayFraction, 0.25f);

    struct Case {
        float dayLength;
        float pending;
        float fraction;
    };
    // Settings below 60 count as 60: with 30 the fraction is 45 / 60 = 0.75, with 0 it is 15 / 60
    // = 0.25, and with -100 it is 30 / 60 = 0.5. Without that floor a setting of 0 would divide by
    // zero.
    for (Case c : {Case{300.0f, 150.0f, 0.5f}, Case{30.0f, 45.0f, 0.75f}, Case{0.0f, 15.0f, 0.25f},
                   Case{-100.0f, 30.0f, 0.5f}}) {
        model.dayLength = c.dayLength;
        model.pendingTimeOfDay = c.pending;
        step(0.0f);
        EXPECT_FLOAT_EQ(model.hud.dayFraction, c.fraction) << "day length setting " << c.dayLength;
    }
}

TEST_F(PlayStepTest, APendingTimeIsTakenOnceAndTheModelMirrorsTheClock) {
    // The pending time replaces the clock first and the step's dt is added after, giving 2160.5.
    // The field then returns to -1, its mark for nothing pending; if it stayed set, the second
    // step would end at 2160.5 again instead of 2161.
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
    // The fraction is read after the step because the step itself updates it; the blend has to be
    // built from the new value, not from the one of the frame before.
    EXPECT_FLOAT_EQ(model.world->seasonBlend, game::season::blend(39, model.hud.dayFraction));
    EXPECT_GT(model.world->seasonBlend, 0.0f);
}

TEST_F(PlayStepTest, TheDayChangesAtMostOnceAStepAndReportsIt) {
    model.dayLength = 300.0f;
    // Each step takes one day length off at most: 1000 leaves 700, then 400, then 100, plus the
    // frames played. The fourth step finds less than 300 on the clock and reports no change.
    model.pendingTimeOfDay = 1000.0f;  // more than three days ahead
    int const day = model.hud.day;
    PlayStep const first = step(kFrame);
    ASSERT_TRUE(first.dayChange.has_value());
    EXPECT_FALSE(first.dayChange->banners.empty());
    EXPECT_EQ(model.hud.day, day + 1);
    EXPECT_NEAR(clock.timeOfDay, 700.0f + kFrame, 0.001f);
    EXPECT_EQ(model.world->day, day + 1);
    // The day change lights the icon for 2 s and the same step already runs it down by one frame,
    // so the order of the two shows in this value.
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
    // The two tiles stand for the two rates: the middle of the map lies in the safe zone, the
    // corner does not. If the zone moved, these checks would stop the test before the table
    // misleads.
    ASSERT_TRUE(model.world->ground.isSafeZone(32, 32));
    ASSERT_FALSE(model.world->ground.isSafeZone(3, 3));
    struct Case {
        char const* what;
        int x, y;
        int life;         // max health is 100 + life
        float hurtFlash;  // seconds of hurt flash at the start
        float seconds;
        int healed;
    };
    // The run times keep 0.1 s clear of each threshold, so summed float error cannot tip a case.
    // The safe zone heals 5 % of the maximum: 5 of 100, 10 of 200, and for a maximum of 15 the
    // 0.75 is raised to 1.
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
        // The clock is shared by all rows, so time left over from the row before would make the
        // first healing come early. The hurt flash is set for the same reason.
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
        // Twelve seconds would bring eight healings in the safe zone and three elsewhere, so an
        // unchanged health means that the open fight stops both rates.
        run(12.0f, {.fightOpen = true});
        EXPECT_EQ(player().health, 50) << "at tile " << x;
    }
}

TEST_F(PlayStepTest, ARegenerationBuffAddsOneEveryTenSeconds) {
    bareWorld();
    placePlayer(3, 3);
    player().health = 50;
    // The buff lasts 100 s, longer than all the runs below together, so it cannot run out and
    // spoil the count. The tile outside the safe zone and the long hurt flash leave it as the one
    // source of healing.
    player().buffs.push_back({game::BuffType::REGEN, 100.0f, 1.0f});
    clock.hurtFlashTimer = 1000.0f;  // keeps natural regeneration out of the count
    run(9.9f);
    EXPECT_EQ(player().health, 50);
    run(0.2f);
    EXPECT_EQ(player().health, 51);

    player().health = 100;  // full health stays full
    // Ten more seconds contain the buff's next tick, which must not lift health above the maximum.
    run(10.0f);
    EXPECT_EQ(player().health, 100);

    player().buffs.clear();
    // Without the buff the timer goes back to 0, so a later buff has to wait its full ten seconds
    // and cannot use up time gathered by an earlier one.
    step(kFrame);
    EXPECT_EQ(clock.regenBuffTimer, 0.0f);
}

TEST_F(PlayStepTest, BuffsAndCooldownsRunDownAndDropOut) {
    game::Player& p = player();
    // The first buff reaches exactly 0 in the step and is dropped, so a buff needs time left to
    // stay. The expired ones stand on both sides of the survivor, which catches a removal that
    // skips an element after erasing.
    p.buffs = {{game::BuffType::SPEED_BOOST, 0.5f, 0.25f}, {game::BuffType::LUCK_BOOST, 2.0f, 0.25f},
               {game::BuffType::SPEED_BOOST, 0.4f, 0.25f}};
    p.coffeeTimer = 0.3f;
    p.hearthstoneCooldown = 0.4f;
    p.mineCooldowns = {{1, 0.5f}, {2, 5.0f}, {7, 0.2f}};
    step(0.5f);
    ASSERT_EQ(p.buffs.size(), 1u);
    EXPECT_EQ(p.buffs[0].type, game::BuffType::LUCK_BOOST);
    EXPECT_FLOAT_EQ(p.buffs[0].remaining, 1.5f);
    // 0.3 - 0.5 would be negative; these two timers stop at exactly 0.
    EXPECT_EQ(p.coffeeTimer, 0.0f);
    EXPECT_EQ(p.hearthstoneCooldown, 0.0f);
    // Mine 1 ends at exactly 0 and mine 7 below it; both entries are erased from the map instead
    // of staying as zeros.
    ASSERT_EQ(p.mineCooldowns.size(), 1u);
    EXPECT_FLOAT_EQ(p.mineCooldowns.at(2), 4.5f);
}

TEST_F(PlayStepTest, ATeleportMovesThePlayerHalfwayThroughTheFade) {
    int const ts = model.tileSize;
    model.requestTeleport(100, 90);
    // At 0.5 s the fade is running but the player still stands on the starting column, 13. By 0.8
    // s the move has happened, while the fade goes on.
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
    float const camX = model.camera.x, camY = model.camera.y;
    EXPECT_GT(camX, 0.0f);
    // Centring again on the player's new place must not shift the camera, which shows that the
    // teleport had already centred it in the same step as the move.
    model.camera.centerOn(*model.world, player().pixelX, player().pixelY, 0.0f, 0.0f);  // no window: no view size
    EXPECT_EQ(model.camera.x, camX);
    EXPECT_EQ(model.camera.y, camY);

    // A request during the fade starts it over.
    model.requestTeleport(50, 60);
    step(0.5f);
    EXPECT_TRUE(clock.teleportActive);
    EXPECT_FALSE(clock.teleportMoved);
    EXPECT_FLOAT_EQ(clock.teleportTimer, 0.5f);
    step(0.5f);
    EXPECT_EQ(player().tileX, 50);
    // The steps add up to 1.49 s and then 1.51 s, one on each side of the end of the fade.
    // Afterwards the timer is back at 0 for the next request.
    step(0.49f);
    EXPECT_TRUE(clock.teleportActive);
    step(0.02f);
    EXPECT_FALSE(clock.teleportActive);
    EXPECT_EQ(clock.teleportTimer, 0.0f);
}

TEST_F(PlayStepTest, EveryMinuteAnAutosaveIsDueAndTheSaveIconLights) {
    EXPECT_FALSE(step(59.9f).autosaveDue);
    EXPECT_EQ(model.hud.saveIconTimer, 0.0f);
    // 59.9 + 0.2 passes 60 s. The timer restarts at 0 and drops the extra 0.1 s, and the icon, lit
    // for 2 s, loses this step's 0.2 s at once.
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
    // With the view covered, 0.6 falls to 0.35 while the report's timer must stay at exactly 5.
    step(0.25f, {.inView = false});
    EXPECT_FLOAT_EQ(clock.hurtFlashTimer, 0.35f);
    EXPECT_EQ(clock.attackAlertTimer, 5.0f);
    step(0.5f);
    // The flash is not clamped: 0.35 - 0.5 leaves -0.15, and from then on it is no longer reduced.
    // Code that asks whether a flash is on must therefore test for above 0, not for different from
    // 0.
    EXPECT_FLOAT_EQ(clock.hurtFlashTimer, -0.15f) << "stops once it is out";
    EXPECT_FLOAT_EQ(clock.attackAlertTimer, 4.5f);
    step(0.5f);
    EXPECT_FLOAT_EQ(clock.hurtFlashTimer, -0.15f);
}

TEST_F(PlayStepTest, WithoutAWorldOrAPlayerNothingRuns) {
    model.player.reset();
    model.requestTeleport(3, 4);
    // A step of 100 s would pass the autosave minute and move the clock, so the untouched values
    // show that the step ended before doing any work, even with a teleport requested.
    PlayStep const s = step(100.0f);
    EXPECT_FALSE(s.autosaveDue);
    EXPECT_EQ(clock.timeOfDay, 600.0f);
    EXPECT_EQ(clock.autosaveTimer, 0.0f);
}

// The rules of the frame after the clock, on a bare 64 x 64 world with the
// player on tile (10, 10).
struct PlayRulesTest : PlayStepTest {
    // The base set-up comes first because it creates the player and a full world, which
    // bareWorld() then replaces. The player is placed last, on the ground the tests really use.
    void SetUp() override {
        PlayStepTest::SetUp();
        // The generator is shared by the whole process. A fixed seed keeps a test's rolls
        // independent of which tests ran before it.
        core::rng().engine().seed(7);
        bareWorld();
        model.darknessEnabled = false;
        testsupport::standAt(player(), 10.0f, 10.0f, model.tileSize);
    }
    game::World& world() { return *model.world; }
    // Returns the creature inside the world, so a test can set its timers directly; the reference
    // is good only while that world and creature exist.
    template <class M>
    M& put(int x, int y, float fx = 0.0f) {
        return testsupport::putStill<M>(world(), x, y, fx);
    }
    game::Creature& put(game::CreatureKind kind, int x, int y, float fx = 0.0f) {
        return testsupport::putStill(world(), kind, x, y, fx);
    }
    // Runs the creatures' rules alone, without advancePlay, so nothing here counts down the hurt
    // flash: a freshly set 0.6 can be read back unchanged.
    game::CreatureStep creatures() { return game::advanceCreatures(model, core::rng(), clock, kFrame); }
    int count(std::uint32_t colour) const {
        return static_cast<int>(std::count_if(model.hud.log.entries.begin(), model.hud.log.entries.end(),
                                              [&](auto const& e) { return e.colour == colour; }));
    }
    // The outcome's sound slots may be null, and those are skipped. The rest become strings so
    // that tests compare the text; comparing the raw pointers would compare addresses.
    static std::vector<std::string> names(game::RuleOutcome const& o) {
        std::vector<std::string> out;
        for (char const* s : o.sounds)
            if (s) out.emplace_back(s);
        return out;
    }
};

// Bears bite from two tiles, beyond the 1.8 at which a fight opens.
TEST_F(PlayRulesTest, TheFramesBitesAreOneBlowWithOneBannerPerFlash) {
    player().defense = 0;
    // One bear two tiles to each side, both ready to bite in this frame. With defence at 0 each
    // bite takes its full 22, so the blow is 44 and the banner names the sum, not 22 twice.
    for (int x : {12, 8}) {
        game::Creature& bear = put(game::CreatureKind::Bear, x, 10);
        bear.attackTimer = 0.0f;
        bear.stepTimer = 100.0f;  // stays where it was put
    }
    int const before = player().health;
    game::CreatureStep const step = creatures();
    EXPECT_FALSE(step.fight.wanted());
    EXPECT_EQ(before - player().health, 2 * 22);
    EXPECT_TRUE(logged("💢 −44 Leben", 0xffff5a50u));
    EXPECT_FLOAT_EQ(clock.hurtFlashTimer, 0.6f);

    // Within the flash a bite hurts without a banner.
    world().wildlife.of(game::CreatureKind::Bear).front()->attackTimer = 0.0f;
    world().wildlife.of(game::CreatureKind::Bear).back()->attackTimer = 100.0f;
    creatures();
    EXPECT_EQ(before - player().health, 3 * 22);
    EXPECT_EQ(count(0xffff5a50u), 1);
}

TEST_F(PlayRulesTest, AFightInReachTakesTheFramesBitesAndARiderMeetsNone) {
    // The wolf is one tile away, within reach of a fight, and its bite is ready. The bear at two
    // tiles could bite but not open a fight, so the fight has to name the wolf.
    game::Creature& wolf = put(game::CreatureKind::Wolf, 11, 10);
    wolf.attackTimer = 0.0f;
    wolf.stepTimer = 100.0f;
    put(game::CreatureKind::Bear, 8, 10);
    int const before = player().health;

    // The rider is tested first, while the wolf's bite is still unused; the same creatures then
    // open a fight as soon as the player is on foot.
    player().riding = true;
    game::CreatureStep step = creatures();
    EXPECT_FALSE(step.fight.wanted());
    EXPECT_EQ(player().health, before) << "out of the predators' sight";

    player().riding = false;
    step = creatures();
    ASSERT_TRUE(step.fight.wanted());
    EXPECT_EQ(step.fight.wild, &wolf);
    EXPECT_EQ(player().health, before) << "the bites went to the fight";
    EXPECT_EQ(count(0xffff5a50u), 0);
    // No bite landed, so no flash started either. A flash set here would hold back natural healing
    // for a blow that never came.
    EXPECT_FLOAT_EQ(clock.hurtFlashTimer, 0.0f);
}

TEST_F(PlayRulesTest, TheNightGroansWhileZombiesAreAboutElseRattlesAndWaitsWithoutMobs) {
    struct Case {
        bool skeleton, zombie;
        char const* sound;  // null: none, the next check in a second
    };
    for (Case c : {Case{true, true, "zombie_groan"}, Case{true, false, "bone_rattle"}, Case{false, false, nullptr}}) {
        SCOPED_TRACE(c.skeleton + 2 * c.zombie);
        // All rows share one world, so the mobs of the row before have to go first, or the row
        // without mobs would still hear them.
        world().nightMobs.clear(game::NightMobKind::Skeleton);
        world().nightMobs.clear(game::NightMobKind::Zombie);
        // Both places are more than 28 tiles from the player: the sound depends on the mobs being
        // in the world, not on their being close.
        if (c.skeleton) put<game::Skeleton>(30, 30);
        if (c.zombie) put<game::Zombie>(30, 34);
        // Half a frame is left, so the timer runs out within this single step.
        clock.nightSoundTimer = 0.5f * kFrame;
        game::CreatureStep const step = creatures();
        if (!c.sound) {
            EXPECT_TRUE(names(step.outcome).empty());
            EXPECT_EQ(clock.nightSoundTimer, 1.0f);
            continue;
        }
        EXPECT_EQ(names(step.outcome), std::vector<std::string>{c.sound});
        // After a sound the next one is drawn from 4 s up to but not including 9 s, so only the
        // range can be checked, not a value.
        EXPECT_GE(clock.nightSoundTimer, 4.0f);
        EXPECT_LT(clock.nightSoundTimer, 9.0f);
    }
}

TEST_F(PlayRulesTest, ABuildingIsReportedOnceWhileTheTimerRunsAndAnotherAtOnce) {
    // From the player at (10, 10) the fence lies 6 columns right and 2 rows up. The larger
    // distance decides, so it is east; the hut, 10 rows further down, is south, since rows count
    // downward.
    game::WorldObject* a = world().objects.add(game::ObjectType::FENCE, 16, 8);
    game::WorldObject* b = world().objects.add(game::ObjectType::HUT, 10, 20);
    game::reportAttack(model, clock, a);
    game::reportAttack(model, clock, a);
    EXPECT_EQ(count(0xffffaa46u), 1);
    EXPECT_TRUE(logged("⚔ Angriff im Osten: Zaun!", 0xffffaa46u));
    EXPECT_FLOAT_EQ(clock.attackAlertTimer, 30.0f);
    EXPECT_EQ(clock.attackAlertX, 16);
    // The fence's 30 s are still running, but they hold back repeats of the same building only.
    // The hut has no name of its own in the message and is called a building.
    game::reportAttack(model, clock, b);
    EXPECT_TRUE(logged("⚔ Angriff im Süden: ein Gebäude!", 0xffffaa46u));
    // The memory holds just the last building, so going back to the fence counts as new and makes
    // the third message. A null building adds none.
    game::reportAttack(model, clock, a);
    EXPECT_EQ(count(0xffffaa46u), 3) << "no longer the last one reported";
    game::reportAttack(model, clock, nullptr);
    EXPECT_EQ(count(0xffffaa46u), 3);
}

TEST_F(PlayRulesTest, AnOwnedDogIsMadeAtItsHomeAndBarksAudiblyOnlyNearTheCamera) {
    struct Case {
        int homeX, homeY;
        int dogX, dogY;
        int storedX, storedY;
    };
    // A coordinate of -1 means not set, and the player's own tile, (10, 10), fills the gap. With
    // the column missing, the filled home is also stored: (-1, 12) becomes (10, 12). With only the
    // row missing, the dog gets row 10 but the stored -1 stays.
    Case const cases[] = {
        {14, 12, 14, 12, 14, 12},
        {-1, 12, 10, 12, 10, 12},
        {-1, -1, 10, 10, 10, 10},
        {14, -1, 14, 10, 14, -1},  // the row for this dog alone
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(testing::Message() << c.homeX << ", " << c.homeY);
        // An existing dog would keep its old home, so it has to go before each row for the next
        // call to make a new one.
        world().guardDog.reset();
        world().guardDogHomeX = c.homeX;
        world().guardDogHomeY = c.homeY;
        player().hasGuardDog = false;
        // The home alone makes no dog; the player has to own one.
        game::advanceGuardDog(model, kFrame);
        EXPECT_EQ(world().guardDog, nullptr);
        player().hasGuardDog = true;
        game::advanceGuardDog(model, kFrame);
        ASSERT_NE(world().guardDog, nullptr);
        EXPECT_EQ(world().guardDog->homeX, c.dogX);
        EXPECT_EQ(world().guardDog->homeY, c.dogY);
        EXPECT_EQ(world().guardDogHomeX, c.storedX);
        EXPECT_EQ(world().guardDogHomeY, c.storedY);
    }

    // A wolf near the dog makes it bark; a model without a window has a view
    // of no size, so only a dog within a tile of the camera's corner is heard.
    world().guardDog.reset();
    world().guardDogHomeX = 10;
    world().guardDogHomeY = 10;
    put(game::CreatureKind::Wolf, 14, 10);
    float const t = static_cast<float>(model.tileSize);
    // The camera's corner is on the dog's tile first and two tiles to the right of it later, which
    // is beyond the one tile of tolerance.
    model.camera.x = 10.0f * t;
    model.camera.y = 10.0f * t;
    EXPECT_EQ(names(game::advanceGuardDog(model, kFrame)), std::vector<std::string>{"dog_bark"});
    // The first bark started a cooldown. Clearing it lets the dog bark again at once, so the
    // missing sound can only come from the distance.
    world().guardDog->barkCooldown = 0.0f;
    model.camera.x = 12.0f * t;
    EXPECT_TRUE(names(game::advanceGuardDog(model, kFrame)).empty());
    EXPECT_GT(world().guardDog->barkTimer, 0.5f) << "barked unheard";
}

TEST_F(PlayRulesTest, AFinishedJobLeavesItsResultBannersAndSoundsAndStationsReportBusy) {
    game::CraftingRecipe plank;
    plank.output = game::ItemType::PLANK;
    plank.craftSeconds = 1.0f;
    plank.station = game::CraftingStation::WORKBENCH;
    game::WorldObject* bench = world().objects.add(game::ObjectType::WORKBENCH, 30, 30);
    ASSERT_TRUE(bench->craftManager);
    player().skills.get(game::SkillType::CRAFTING).xp = 20 * 100 * 100;  // level 100 never misses
    ASSERT_TRUE(bench->craftManager->enqueue(&plank, game::CraftingStation::WORKBENCH, 0));
    int const planks = player().itemCount(game::ItemType::PLANK);
    // The job needs 1 s: after 0.5 s there is no sound yet, and the next 0.6 s brings it to 1.1 s
    // and finishes it.
    EXPECT_TRUE(game::advanceCrafting(model, core::rng(), 0.5f).empty());
    EXPECT_TRUE(bench->stationBusy);
    std::vector<char const*> const sounds = game::advanceCrafting(model, core::rng(), 0.6f);
    EXPECT_TRUE(bench->stationBusy) << "set before the queue ran";
    EXPECT_GT(player().itemCount(game::ItemType::PLANK), planks);
    EXPECT_EQ(count(0xff5ae678u), 1);
    EXPECT_EQ(std::vector<std::string>(sounds.begin(), sounds.end()),
              (std::vector<std::string>{"complete", "craft_done"}));
    // The busy flag is set from the queue as it stood at the start of the call, so it needs one
    // more call after the job is done to go out.
    game::advanceCrafting(model, core::rng(), kFrame);
    EXPECT_FALSE(bench->stationBusy);

    // A failed hand job at level 0 (a miss below 0.25 of the roll).
    player().skills.get(game::SkillType::CRAFTING).xp = 0;
    plank.station = game::CraftingStation::HAND;
    ASSERT_TRUE(model.craftManager.enqueue(&plank, game::CraftingStation::HAND, 0));
    // Searches for a seed whose first roll is below 0.1, well under the limit for a miss, and
    // gives it to the shared generator. No seed is tied to one generator's number sequence, but
    // the crafting roll must be the first draw after this.
    for (std::uint32_t seed = 1;; ++seed)
        if (core::Rng(seed).nextFloat() < 0.1f) {
            core::rng().engine().seed(seed);
            break;
        }
    std::vector<char const*> const missed = game::advanceCrafting(model, core::rng(), 1.1f);
    EXPECT_EQ(std::vector<std::string>(missed.begin(), missed.end()), std::vector<std::string>{"miss"});
    EXPECT_EQ(count(0xffff503cu), 1);
}

// A finished piece of gear waits in its queue while the bag is full: "full"
// once, in the frame it starts waiting, and the piece comes with room.
TEST_F(PlayRulesTest, FinishedGearWaitsForRoomInTheBagAndSaysSoOnce) {
    game::CraftingRecipe hat;
    hat.output = game::ItemType::WOOL_HAT;
    hat.craftSeconds = 1.0f;
    hat.station = game::CraftingStation::HAND;
    player().skills.get(game::SkillType::WEAVING).xp = 20 * 100 * 100;
    player().skills.get(game::SkillType::CRAFTING).xp = 20 * 100 * 100;
    // Every slot holds the same piece, which is enough because only the number of pieces decides
    // whether the bag is full.
    player().bag.assign(game::kMaxBagPieces, game::makeItemInstance(game::ItemType::HAT, {}));
    ASSERT_TRUE(model.craftManager.enqueue(&hat, game::CraftingStation::HAND, 100));
    // Earlier banners would spoil the count of exactly one below.
    model.hud.banners.clear();
    // After 1.5 s the piece is finished but has nowhere to go, so no completion sound plays and
    // the job still takes up one slot of its queue. The second call must not add another banner.
    EXPECT_TRUE(game::advanceCrafting(model, core::rng(), 1.5f).empty());
    EXPECT_TRUE(game::advanceCrafting(model, core::rng(), kFrame).empty());
    EXPECT_EQ(player().bag.size(), game::kMaxBagPieces);
    EXPECT_EQ(model.craftManager.usedSlots(game::CraftingStation::HAND), 1);
    ASSERT_EQ(model.hud.banners.size(), 1u);
    EXPECT_EQ(model.hud.banners[0].text,
              std::string(game::itemInfo(game::ItemType::WOOL_HAT).icon) + " Voll — mehr passt nicht!");

    player().bag.pop_back();
    // One free place and one more frame are enough: the waiting piece is handed over without being
    // crafted again, and the queue is then empty.
    game::advanceCrafting(model, core::rng(), kFrame);
    EXPECT_EQ(player().bag.size(), game::kMaxBagPieces);
    EXPECT_EQ(player().bag.back()->type, game::ItemType::WOOL_HAT);
    EXPECT_FALSE(model.craftManager.hasAnyJob());
}

TEST_F(PlayRulesTest, DeathAsksForTheGameOverScreenOncePerDeathAndFreezesThePlayer) {
    player().health = 0;
    player().healFlashTimer = 0.5f;
    // True is returned only in the call that turns the alive flag off. Later calls with the same
    // death return false, so the screen is not asked for again each frame.
    EXPECT_TRUE(game::advancePlayer(model, clock, kFrame));
    EXPECT_FALSE(player().alive);
    EXPECT_FALSE(game::advancePlayer(model, clock, kFrame));
    player().health = 40;
    EXPECT_FALSE(game::advancePlayer(model, clock, kFrame)) << "a dead flag alone counts as dead";
    // Three calls have passed and the flash still shows 0.5, so a dead player's timers stand
    // still.
    EXPECT_EQ(player().healFlashTimer, 0.5f);
    // Setting the flag back, with health above 0, is what ends a death. The timer runs again, and
    // the next fall to 0 is reported anew.
    player().alive = true;
    EXPECT_FALSE(game::advancePlayer(model, clock, kFrame));
    EXPECT_LT(player().healFlashTimer, 0.5f);
    player().health = 0;
    EXPECT_TRUE(game::advancePlayer(model, clock, kFrame)) << "the next death";
}

TEST_F(PlayRulesTest, StarterSeedsComeOnlyWithoutWheatCarrotAndPotatoSeeds) {
    using game::ItemType;
    for (ItemType held : {ItemType::SEED_WHEAT, ItemType::SEED_CARROT, ItemType::SEED_POTATO}) {
        // Clears whatever seeds the player holds, from the new world or the round before, so that
        // the one seed added next is really the only one.
        for (ItemType s : {ItemType::SEED_WHEAT, ItemType::SEED_CARROT, ItemType::SEED_POTATO})
            player().removeItem(s, player().itemCount(s));
        player().addItem(held, 1);
        game::giveStarterSeeds(model);
        int const total = player().itemCount(ItemType::SEED_WHEAT) + player().itemCount(ItemType::SEED_CARROT) +
                          player().itemCount(ItemType::SEED_POTATO);
        // A single seed of any of the three kinds is enough to block the gift; a total of 1 shows
        // that nothing was added or taken.
        EXPECT_EQ(total, 1) << game::itemName(held);
    }
    for (ItemType s : {ItemType::SEED_WHEAT, ItemType::SEED_CARROT, ItemType::SEED_POTATO})
        player().removeItem(s, player().itemCount(s));
    game::giveStarterSeeds(model);
    EXPECT_EQ(player().itemCount(ItemType::SEED_WHEAT), 3);
    EXPECT_EQ(player().itemCount(ItemType::SEED_CARROT), 2);
    EXPECT_EQ(player().itemCount(ItemType::SEED_POTATO), 1);
}

}  // namespace
