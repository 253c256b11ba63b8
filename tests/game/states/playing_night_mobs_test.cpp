// The night mobs and tesla coils in the play screen's frame: both kinds run
// only with the night switch on and only while the game is the top screen,
// their bites join the creatures' blow, a hit building goes to the attack
// report and a destroyed one gets its banner, a zap and the mobs make their
// sounds, and a building that leaves the world by the object bar or a quick
// load is let go. A bare 100 x 100 world by night on day 14, the player on
// tile (30, 30), well away from the village.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/key_codes.h"
#include "core/rng.h"
#include "game/states/combat_state.h"
#include "game/states/playing_state.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "gfx/input.h"
#include "play_screen_probes.h"

namespace {

using game::ObjectType;
using game::PlayingState;
using game::WorldObject;

// Steps the whole view through night frames and reads what the mobs, coils and clock did from the
// world, the log and the sounds. Mobs come in through put(), which pins them to a tile and sets
// when they may strike, so a single update can decide a test. A frame is 1/64 s because that is
// exact in binary: 64 frames make one second without rounding, and timers can be compared closely.
// SetUp has already run one update of zero length, which enters the screen without moving time.
constexpr float kFrame = 1.0f / 64.0f;
constexpr int kP = 30;  // the player's tile, both ways
constexpr std::uint32_t kBroken = 0xffff5a3cu;

struct PlayingNightMobsTest : ::testing::Test {
    game::GameView view;
    PlayingState* play = nullptr;

    void SetUp() override {
        // A fixed seed makes the random draws the same on each run.
        core::rng().engine().seed(4);
        view.onResize(1280, 720);
        view.resetWorld();
        view.world = std::make_unique<game::World>(100, 100, view.tileSize, game::World::BareGround{});
        view.states.replaceAll(game::makePlayingState(view));
        play = static_cast<PlayingState*>(view.states.top());
        game::Player& p = *view.player;
        p.tileX = p.tileY = kP;
        p.pixelX = p.pixelY = px(kP);
        p.defense = 0;
        // Late enough for mobs to spawn by themselves, which they do not do on day 1.
        view.hud.day = 14;
        view.darknessEnabled = true;
        // The play screen takes this time over on its first update. That update is 0 s long, so
        // its clock starts at exactly 0.9 of the day.
        view.pendingTimeOfDay = 0.9f * view.dayLength;
        game::SoundManagerProbe::holdStill(view.soundManager);
        view.update(0.0f);  // entered, idle, by night
    }
    float px(int tile) const { return static_cast<float>(tile * view.tileSize); }
    game::World& world() { return *view.world; }
    // Adds a mob that strikes after blowIn seconds. The default of 100 s outlasts the tests, so
    // such a mob never hits; 0 lets it strike in the next frame. The world owns the mob, and the
    // reference is good only while it stays in the list.
    template <class Mob>
    Mob& put(int x, int y, float blowIn = 100.0f) {
        Mob& m = world().nightMobs.add(std::make_unique<Mob>(x, y, world().surroundings()));
        m.attackCooldown = blowIn;
        m.stepTimer = 1e9f;  // stays where it was put
        return m;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) view.update(kFrame);
    }
    int logged(std::string const& text, std::uint32_t colour) const {
        // Text and colour must both match exactly. It counts instead of merely finding, so a test
        // can tell one report from a repeated one.
        return static_cast<int>(std::count_if(view.hud.log.entries.begin(), view.hud.log.entries.end(),
                                              [&](auto const& e) { return e.text == text && e.colour == colour; }));
    }
    std::vector<std::string> sounds() { return game::SoundManagerProbe::playing(view.soundManager); }
    // No mob holds a building that is not in the world.
    bool targetsInWorld() {
        // Compares addresses and never looks inside the building, so it can be asked about a
        // pointer whose building is already deleted. Null counts as known, since a mob may have no
        // target.
        auto known = [&](WorldObject const* o) {
            return !o || std::any_of(world().objects.all().begin(), world().objects.all().end(),
                                     [o](auto const& w) { return w.get() == o; });
        };
        for (auto const& s : world().nightMobs.of(game::NightMobKind::Skeleton))
            if (!known(s->target) || !known(s->hitThisFrame)) return false;
        for (auto const& z : world().nightMobs.of(game::NightMobKind::Zombie))
            if (!known(z->target) || !known(z->hitThisFrame)) return false;
        return true;
    }
};

TEST_F(PlayingNightMobsTest, WithTheNightSwitchOffNeitherKindRuns) {
    view.darknessEnabled = false;
    game::Skeleton& s = put<game::Skeleton>(60, 60);
    game::Zombie& z = put<game::Zombie>(62, 60);
    // Eight seconds, longer than both spawn timers of 1.5 s and 6 s, so a spawn would have shown
    // if the timers ran.
    frames(64 * 8);
    EXPECT_EQ(s.animTime, 0.0f);
    EXPECT_EQ(z.animTime, 0.0f);
    EXPECT_EQ(world().nightMobs.count(game::NightMobKind::Skeleton), 1u);
    EXPECT_EQ(world().nightMobs.count(game::NightMobKind::Zombie), 1u);
    EXPECT_EQ(world().nightMobs.spawnTimer(game::NightMobKind::Skeleton), 1.5f) << "armed on entry, not a frame further";
    EXPECT_EQ(world().nightMobs.spawnTimer(game::NightMobKind::Zombie), 6.0f);

    view.darknessEnabled = true;
    // 96 / 64 = 1.5 s, just the skeletons' timer. The zombies' 6 s still have 4.5 s to go, so
    // their count stays at one.
    frames(96);
    EXPECT_FLOAT_EQ(s.animTime, 96 * kFrame);
    EXPECT_FLOAT_EQ(z.animTime, 96 * kFrame);
    EXPECT_EQ(world().nightMobs.count(game::NightMobKind::Skeleton), 2u) << "the first spawn 1.5 s into the night";
    EXPECT_EQ(world().nightMobs.count(game::NightMobKind::Zombie), 1u);
}

// A mob near enough to bite is near enough to fight: the fight takes the
// frame's blows, while the building struck far off is still reported.
TEST_F(PlayingNightMobsTest, MobsInReachOpenAFightAndBuildingsGoToTheReportAndTheBanner) {
    // One mob on either side of the player, both ready to strike in the same frame.
    put<game::Zombie>(kP - 1, kP, 0.0f);
    put<game::Skeleton>(kP + 1, kP, 0.0f);
    WorldObject* fence = world().objects.add(ObjectType::FENCE, 71, 30);
    // Less than the 22 a zombie's blow takes, so one hit destroys the fence; its health ends at 0
    // and not below.
    fence->buildingHealth = 10;
    put<game::Zombie>(70, 30, 0.0f);
    int const before = view.player->health;
    view.update(kFrame);
    // The fight opens in place of the bites, so no health is lost and no loss is logged.
    EXPECT_EQ(view.player->health, before);
    EXPECT_EQ(logged("💢 −20 Leben", 0xffff5a50u), 0);
    ASSERT_STREQ(view.states.top()->name(), "Combat");
    auto const* combat = dynamic_cast<game::CombatScreen const*>(view.states.top());
    ASSERT_NE(combat, nullptr);
    EXPECT_EQ(combat->setup().type, game::EnemyType::Skeleton) << "skeletons before zombies";
    EXPECT_EQ(fence->buildingHealth, 0);
    EXPECT_EQ(logged("💥 Ein Gebäude wurde zerstört!", kBroken), 1);
    // The alert points at the fence on column 71, not at the zombie striking it from column 70.
    EXPECT_EQ(play->clock.attackAlertX, 71);
    EXPECT_EQ(play->clock.attackAlertY, 30);
    EXPECT_FLOAT_EQ(play->clock.attackAlertTimer, 30.0f) << "reported; the play step counts it down from the next frame";
    bool const reported = std::any_of(view.hud.log.entries.begin(), view.hud.log.entries.end(),
                                      [](auto const& e) { return e.text.rfind("⚔ Angriff im ", 0) == 0; });
    EXPECT_TRUE(reported);

    // The two mobs beside the player have to be dead before the fight is popped, or they would be
    // in reach again in the next frame.
    world().nightMobs.of(game::NightMobKind::Zombie)[0]->dead = true;
    world().nightMobs.of(game::NightMobKind::Skeleton)[0]->dead = true;
    view.states.pop();
    frames(64 * 3);
    EXPECT_EQ(logged("💥 Ein Gebäude wurde zerstört!", kBroken), 1) << "once, in the frame of the blow";
    // 192 frames are 3 s, so 27 of the 30 s are left. The fight's own frame is not counted.
    EXPECT_FLOAT_EQ(play->clock.attackAlertTimer, 30.0f - 192 * kFrame);
}

TEST_F(PlayingNightMobsTest, ARiderIsNotBittenButBuildingsAreStillStruck) {
    view.player->riding = true;
    // Diagonally below the player and straight below the zombie, which thus has both in reach and
    // is left with the fence.
    WorldObject* fence = world().objects.add(ObjectType::FENCE, kP - 1, kP + 1);
    put<game::Zombie>(kP - 1, kP, 0.0f);
    int const before = view.player->health;
    view.update(kFrame);
    EXPECT_EQ(view.player->health, before);
    // A new fence starts at full health, and one zombie blow takes 22.
    EXPECT_EQ(fence->buildingHealth, game::buildingMaxHealth(ObjectType::FENCE) - 22);
}

TEST_F(PlayingNightMobsTest, UnderAPanelMobsAndCoilsStandStill) {
    game::Zombie& z = put<game::Zombie>(60, 60);
    WorldObject* coil = world().objects.add(ObjectType::TESLA_COIL, 50, 50);
    play->clock.attackAlertTimer = 5.0f;
    view.states.push(game::makePausedState(view));
    // The panel has to be on top from the first of these frames: a single one run by the play
    // screen would leave animTime at 1/64.
    frames(64);
    EXPECT_EQ(z.animTime, 0.0f);
    EXPECT_EQ(coil->teslaCharge, 0.0f);
    EXPECT_EQ(play->clock.attackAlertTimer, 5.0f);
    EXPECT_FLOAT_EQ(play->clock.timeOfDay, 0.9f * view.dayLength + 64 * kFrame) << "the clock goes on";
    view.states.pop();
    view.update(kFrame);
    // Exactly one frame, so the second under the panel is not made up for afterwards.
    EXPECT_EQ(z.animTime, kFrame);
    EXPECT_GT(coil->teslaCharge, 0.0f);
}

TEST_F(PlayingNightMobsTest, AZapSoundsAndAKillLeavesABag) {
    WorldObject* coil = world().objects.add(ObjectType::TESLA_COIL_3, 50, 50);
    // Charged beforehand, so the coil fires in the next frame at the skeleton two tiles away.
    coil->teslaCharge = 1.0f;
    game::Skeleton& s = put<game::Skeleton>(52, 50);
    // Low enough for a single zap to kill.
    s.hp = 10;
    game::SoundManagerProbe::silence(view.soundManager);
    view.update(kFrame);
    EXPECT_TRUE(s.burning());
    std::vector<std::string> const played = sounds();
    // Searches the list instead of comparing it, as other sounds may start in the same frame.
    EXPECT_NE(std::find(played.begin(), played.end(), "tesla_zap"), played.end());
    EXPECT_NE(world().objects.objectAt(52, 50), nullptr);
    EXPECT_EQ(world().objects.objectAt(52, 50)->type, ObjectType::LOOT_BAG);

    game::SoundManagerProbe::silence(view.soundManager);
    view.update(kFrame);
    // The second frame is silent: neither the zap nor the kill is heard twice.
    EXPECT_TRUE(sounds().empty());
}

TEST_F(PlayingNightMobsTest, GroansWhileZombiesAreAboutElseRattlesEveryFourToNineSeconds) {
    view.hud.day = 1;  // none spawn by themselves
    struct Case {
        int skeletons, zombies;
        char const* sound;  // null: none, and the next check in a second
    };
    Case const kCases[] = {{0, 0, nullptr}, {1, 0, "bone_rattle"}, {1, 1, "zombie_groan"}, {0, 2, "zombie_groan"}};
    for (Case const& c : kCases) {
        // Mobs outlive a round of the loop, so both kinds are cleared before the next case puts
        // its own.
        world().nightMobs.clear(game::NightMobKind::Skeleton);
        world().nightMobs.clear(game::NightMobKind::Zombie);
        for (int i = 0; i < c.skeletons; ++i) put<game::Skeleton>(60 + i, 60);
        for (int i = 0; i < c.zombies; ++i) put<game::Zombie>(60 + i, 62);
        // Half a frame is left, so the timer is sure to run out within the next update.
        play->clock.nightSoundTimer = 0.5f * kFrame;
        game::SoundManagerProbe::silence(view.soundManager);
        view.update(kFrame);
        if (!c.sound) {
            EXPECT_TRUE(sounds().empty());
            // With no mobs about the timer is set to one second, so a mob arriving later is heard
            // soon.
            EXPECT_EQ(play->clock.nightSoundTimer, 1.0f);
            continue;
        }
        // The whole list is compared: with one of each kind, only the groan sounds and the rattle
        // is left out.
        EXPECT_EQ(sounds(), std::vector<std::string>{c.sound}) << c.skeletons << "+" << c.zombies;
        EXPECT_GE(play->clock.nightSoundTimer, 4.0f);
        EXPECT_LT(play->clock.nightSoundTimer, 9.0f);
        game::SoundManagerProbe::silence(view.soundManager);
        // Three seconds stay below the shortest wait of 4 s, whatever was drawn.
        frames(64 * 3);
        EXPECT_TRUE(sounds().empty()) << "not before 4 s";
    }
}

TEST_F(PlayingNightMobsTest, ABuildingTakenAwayByTheObjectBarIsLetGo) {
    WorldObject* wall = world().objects.add(ObjectType::WALL_BRICK, 61, 30);
    // The second wall touches the zombie's tile only at a corner. It is passed over while the
    // first one stands and becomes the target once that is gone.
    WorldObject* other = world().objects.add(ObjectType::WALL_BRICK, 59, 31);
    game::Zombie& z = put<game::Zombie>(60, 30, 0.0f);
    view.update(kFrame);
    ASSERT_EQ(z.target, wall);
    ASSERT_EQ(z.hitThisFrame, wall);

    play->select(wall);
    play->objectButtonSize = 40.0f;
    // The button is placed by hand, and the press at (510, 310) is 10 px from its position on both
    // axes, within its size of 40.
    play->removeButtonPos = {500.0f, 300.0f};
    view.onTouch(input::MotionEvent(0, 510.0f, 310.0f));
    view.onTouch(input::MotionEvent(1, 510.0f, 310.0f));
    ASSERT_EQ(world().objects.objectAt(61, 30), nullptr) << "taken down";
    // No update has run since the touch, so the removal itself must clear the pointer; otherwise
    // the next frame would use a deleted wall.
    EXPECT_EQ(z.target, nullptr);
    EXPECT_TRUE(targetsInWorld());
    // Two seconds give the zombie time to choose the other wall and strike it.
    frames(64 * 2);
    EXPECT_EQ(z.target, other);
    EXPECT_LT(other->buildingHealth, game::buildingMaxHealth(ObjectType::WALL_BRICK));
}

TEST_F(PlayingNightMobsTest, AQuickLoadLeavesNoMobHoldingABuildingOfTheOldList) {
    view.saveSlot = 1;
    view.timeOfDay = 0.9f * view.dayLength;
    // Saved before the fence is added, so the loaded world has no such building and the mobs' old
    // pointers would lead nowhere.
    ASSERT_TRUE(view.saveManager.save(view, view.timeOfDay, 1, ""));
    WorldObject* fence = world().objects.add(ObjectType::FENCE, 61, 30);
    game::Zombie& z = put<game::Zombie>(60, 30, 0.0f);
    game::Skeleton& s = put<game::Skeleton>(62, 31, 0.0f);
    view.update(kFrame);
    ASSERT_EQ(z.target, fence);
    // The skeleton on (62, 31) touches the fence's tile only at a corner, and that is near enough
    // to aim at it.
    ASSERT_EQ(s.target, fence);

    EXPECT_TRUE(view.onKeyDown(input::kKeyF9));
    // The load may have deleted the fence and the mobs, so fence, z and s are not used from here
    // on; the check goes through the world's own lists.
    EXPECT_TRUE(targetsInWorld());
    frames(64 * 2);
    EXPECT_TRUE(targetsInWorld());
}

}  // namespace
