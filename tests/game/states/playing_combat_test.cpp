// Fights on the play screen: the fight in reach opens the combat screen, its
// callbacks settling the fight, the frames' blows, the
// tap that starts the blows at a deer and the guard dog. A bare 64 x 64
// world with the player on tile (10, 10), away from the village.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/key_codes.h"
#include "core/rng.h"
#include "game/items/item_type.h"
#include "game/states/combat_state.h"
#include "game/states/playing_state.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/still_creatures.h"
#include "game/world/world.h"
#include "gfx/input.h"
#include "play_screen_probes.h"

namespace {

using game::CombatSetup;
using game::EnemyType;
using game::ItemType;
using game::PlayingState;
using game::SkillType;

// A power of two, so the frame length is exact in a float and sums of frames carry no rounding
// error; the frame counts below depend on that.
constexpr float kFrame = 1.0f / 64.0f;

struct PlayingCombatTest : ::testing::Test {
    game::GameView view;
    PlayingState* play = nullptr;
    float t = 0.0f;

    // The bare world replaces the one from resetWorld before the playing state is made, and t is
    // read only after onResize has settled the tile size.
    void SetUp() override {
        core::rng().engine().seed(7);
        view.onResize(1280, 720);
        view.resetWorld();
        view.world = std::make_unique<game::World>(64, 64, view.tileSize, game::World::BareGround{});
        view.states.replaceAll(game::makePlayingState(view));
        // The cast is unchecked and relies on replaceAll having put the playing state on top at
        // once. The state stack owns it; play only borrows it and is good while that state stays
        // on the stack.
        play = static_cast<PlayingState*>(view.states.top());
        t = static_cast<float>(view.tileSize);
        placePlayer(10.0f, 10.0f);
        view.update(0.0f);  // entered, idle
        view.darknessEnabled = false;
    }
    game::World& world() { return *view.world; }
    game::Player& player() { return *view.player; }
    void placePlayer(float x, float y) { testsupport::standAt(player(), x, y, view.tileSize); }
    template <class M>
    M& put(int x, int y, float fx = 0.0f, float fy = 0.0f) {
        return testsupport::putStill<M>(world(), x, y, fx, fy);
    }
    // fx and fy shift the creature by fractions of a tile from (x, y). The reference leads to the
    // creature in the world's own list, so it must not be used once that creature is cleared away.
    game::Creature& put(game::CreatureKind kind, int x, int y, float fx = 0.0f, float fy = 0.0f) {
        return testsupport::putStill(world(), kind, x, y, fx, fy);
    }
    // Null when the top state is not a combat screen. The setup belongs to that screen, so the
    // pointer must not outlive a pop.
    CombatSetup const* fight() const {
        auto const* combat = dynamic_cast<game::CombatScreen const*>(view.states.top());
        return combat ? &combat->setup() : nullptr;
    }
    int logged(std::string const& text, std::uint32_t colour) const {
        return static_cast<int>(std::count_if(view.hud.log.entries.begin(), view.hud.log.entries.end(),
                                              [&](auto const& e) { return e.text == text && e.colour == colour; }));
    }
};

TEST_F(PlayingCombatTest, TheFirstCandidateInReachOpensTheFightWithItsKindsRow) {
    // Both wolves stand one tile from the player, on either side, so distance cannot decide
    // between them; only the order in which they were put does.
    game::Creature& first = put(game::CreatureKind::Wolf, 11, 10);
    game::Creature& second = put(game::CreatureKind::Wolf, 9, 10);
    put(game::CreatureKind::Beaver, 10, 11);
    put(game::CreatureKind::Deer, 10, 9);
    first.level = 3;
    first.aiState = 1;  // chasing
    ASSERT_TRUE(play->startPredatorCombat());
    CombatSetup const* f = fight();
    ASSERT_NE(f, nullptr);
    EXPECT_STREQ(view.states.top()->name(), "Combat");
    EXPECT_EQ(f->enemyName, "Wolf");
    EXPECT_EQ(f->maxHp, first.scaledMaxHealth());
    EXPECT_EQ(f->damage, first.scaledDamage());
    EXPECT_EQ(f->color, 0xff645a50u);
    EXPECT_EQ(f->type, EnemyType::Wolf);
    EXPECT_EQ(f->level, 3);
    EXPECT_TRUE(f->enemyFirst);
    // Calling the callback settles the fight without playing it. The wolves share name and type,
    // so the one that dies tells which was chosen.
    f->onLose();
    EXPECT_TRUE(first.dead);
    EXPECT_FALSE(second.dead) << "the first in the list fought";
}

TEST_F(PlayingCombatTest, AFightTakesTheFramesBlowsAndARiderNeverFights) {
    game::Creature& wolf = put(game::CreatureKind::Wolf, 11, 10);
    // The bite is due at once, while the step timer far outlasts the two frames of this test and
    // keeps the wolf beside the player.
    wolf.attackTimer = 0.0f;
    wolf.stepTimer = 100.0f;
    player().riding = true;
    view.update(kFrame);
    EXPECT_EQ(view.states.top(), play);

    player().riding = false;
    // Read after the riding frame, so the comparison covers only the frame that opens the fight.
    int const before = player().health;
    view.update(kFrame);
    ASSERT_STREQ(view.states.top()->name(), "Combat");
    EXPECT_EQ(player().health, before) << "the bite of the frame went to the fight";
    EXPECT_FLOAT_EQ(play->clock.hurtFlashTimer, 0.0f);

    // The screen takes no keys; a flight settled by its callback leaves the
    // wolf gone and the player five tiles away.
    EXPECT_FALSE(view.onKeyDown(input::kKeyEscape));
    ASSERT_STREQ(view.states.top()->name(), "Combat");
    // The callback settles the fight but leaves the screen open, hence the pop afterwards. It has
    // to come first, as the setup goes with the screen.
    fight()->onFlee();
    view.states.pop();
    EXPECT_EQ(view.states.top(), play);
    EXPECT_TRUE(wolf.dead);
    EXPECT_FLOAT_EQ(player().pixelX, 5.0f * t);
    EXPECT_EQ(player().tileX, 5);
}

struct DeerHuntTest : PlayingCombatTest {
    game::Creature* deer = nullptr;
    void SetUp() override {
        PlayingCombatTest::SetUp();
        deer = &put(game::CreatureKind::Deer, 12, 10, 0.1f);  // 2.1 tiles right of the player
        deer->stepTimer = 1e9f;
        holdInSlot(0, ItemType::SWORD);
    }
    // Slots count within the current row of eight: row 1, slot 2 is index 10. The item is added
    // only when the player has none, so holding it again does not pile up stock.
    void holdInSlot(int slot, ItemType item) {
        player().hotbar[static_cast<std::size_t>(player().hotbarRow * 8 + slot)] = item;
        if (item != game::kNoItem && player().itemCount(item) == 0) player().addItem(item, 1);
    }
    // A tap on the deer's figure where the screen shows it.
    void tapDeer() {
        // World position less the camera gives the screen position, and half a tile more reaches
        // the middle of the figure. With tiles of 45 px a deer at 12.1 tiles is tapped at 544.5 +
        // 22.5 = 567 less camera.x.
        float const x = deer->pixelX - view.camera.x + 0.5f * t;
        float const y = deer->pixelY - view.camera.y + 0.5f * t;
        view.onTouch(input::MotionEvent(0, x, y));
        view.onTouch(input::MotionEvent(1, x, y));
    }
};

TEST_F(DeerHuntTest, ATapWithinReachStartsBlowsEvery1Point2SecondsUntilTheDeerRunsOff) {
    deer->health = 1000;  // lives through the blows
    tapDeer();
    EXPECT_EQ(play->deerTargetId, deer->id());
    // The tap only chooses the target; a timer at zero makes the blow due in the next update. That
    // leaves room to raise the skill before the first blow is rolled.
    EXPECT_EQ(play->deerAttackTimer, 0.0f);
    player().skills.get(SkillType::COMBAT).xp = 20 * 100 * 100;  // level 100: no misses
    view.update(kFrame);
    EXPECT_LT(deer->health, 1000) << "the first blow in the next update";
    int const afterOne = deer->health;
    // 76 frames are 1.1875 s, just short of the interval; the 77th makes 1.203125 s and brings the
    // blow.
    for (int i = 0; i < 76; ++i) view.update(kFrame);
    EXPECT_EQ(deer->health, afterOne);
    view.update(kFrame);
    EXPECT_LT(deer->health, afterOne) << "the second 1.2 s later";

    std::size_t const banners = view.hud.log.entries.size();
    deer->pixelX = 12.3f * t;  // fled to 2.3 tiles
    // Another 77 frames carry the hunt past the moment of the next blow, by which the target has
    // to be dropped.
    for (int i = 0; i < 77; ++i) view.update(kFrame);
    EXPECT_EQ(play->deerTargetId, 0u);
    EXPECT_EQ(view.hud.log.entries.size(), banners) << "without a message";
}

TEST_F(DeerHuntTest, ATapBeyondReachSaysSoAndADeadOrVanishedTargetIsDropped) {
    // Only the pixel position moves, not the tile, so reach is measured from pixels: 2.1 tiles was
    // near enough, 2.3 is not.
    deer->pixelX = 12.3f * t;
    tapDeer();
    EXPECT_EQ(play->deerTargetId, 0u);
    EXPECT_EQ(logged("Zu weit entfernt! Näher rangehen.", 0xffffb432u), 1);

    deer->pixelX = 12.0f * t;
    tapDeer();
    ASSERT_EQ(play->deerTargetId, deer->id());
    // Under a panel the creature step leaves the dead deer in its list.
    view.states.push(game::makePausedState(view));
    deer->dead = true;
    // Set above zero so that the reset shows: one frame of mere countdown would leave about 0.484.
    play->deerAttackTimer = 0.5f;
    view.update(kFrame);
    view.states.pop();
    EXPECT_EQ(play->deerTargetId, 0u);
    EXPECT_EQ(play->deerAttackTimer, 0.0f);

    // The target is set by hand, and the id is read while the dead deer is still in the list.
    // After the clear the id belongs to no creature and deer must not be followed.
    play->deerTargetId = deer->id();
    world().wildlife.clear(game::CreatureKind::Deer);
    view.update(kFrame);
    EXPECT_EQ(play->deerTargetId, 0u);
}

// The hunted deer is held by its id: a newcomer the allocator places in the
// gone deer's memory is not struck in its stead.
TEST_F(DeerHuntTest, ADeerBornWhereTheHuntedOneWasIsNotItsTarget) {
    player().skills.get(SkillType::COMBAT).xp = 20 * 100 * 100;  // level 100: no misses
    tapDeer();
    // Kept only to compare addresses; it is never followed after the clear. No update runs before
    // the newcomer is born, so the hunt still holds the old id.
    game::Creature const* const gone = deer;
    world().wildlife.clear(game::CreatureKind::Deer);
    // Made while the earlier tries stand, until one lands in the same memory.
    game::Creature* newcomer = nullptr;
    for (int i = 0; i < 64 && !newcomer; ++i) {
        // Same spot as the hunted deer, within reach of the sword, so a blow aimed by memory
        // address would land.
        game::Creature& d = put(game::CreatureKind::Deer, 12, 10, 0.1f);
        d.stepTimer = 1e9f;
        d.health = 1000;
        if (&d == gone) newcomer = &d;
    }
#ifdef __SANITIZE_ADDRESS__
    // The address sanitizer holds freed memory back, so the case cannot arise.
    if (!newcomer) GTEST_SKIP() << "freed memory is held back under the address sanitizer";
#endif
    ASSERT_NE(newcomer, nullptr) << "the allocator never handed out the old memory";
    int const huntingXp = player().skills.get(SkillType::HUNTING).xp;
    // 80 frames are 1.25 s, enough for a blow due at once and another one interval later.
    for (int i = 0; i < 80; ++i) view.update(kFrame);
    EXPECT_EQ(newcomer->health, 1000);
    EXPECT_EQ(player().skills.get(SkillType::HUNTING).xp, huntingXp);
}

TEST_F(PlayingCombatTest, AnOwnedDogIsMadeAtItsHomeAndItsBarkIsHeardOnlyNearTheView) {
    struct Case {
        int homeX, homeY;
        int dogX, dogY;
        int storedX, storedY;
    };
    // -1 marks an unset coordinate, which the player's tile (10, 10) fills. With homeX unset the
    // completed home is also stored in the world; with only homeY unset the dog gets row 10 but
    // the stored -1 stays.
    Case const cases[] = {
        {14, 12, 14, 12, 14, 12},
        {-1, 12, 10, 12, 10, 12},
        {-1, -1, 10, 10, 10, 10},
        {14, -1, 14, 10, 14, -1},  // the row for this dog alone
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(testing::Message() << c.homeX << ", " << c.homeY);
        // The dog and the ownership left by the previous case are cleared, so each case makes its
        // dog afresh from its own home.
        world().guardDog.reset();
        world().guardDogHomeX = c.homeX;
        world().guardDogHomeY = c.homeY;
        player().hasGuardDog = false;
        view.update(kFrame);
        EXPECT_EQ(world().guardDog, nullptr) << "no dog owned, none made";
        player().hasGuardDog = true;
        view.update(kFrame);
        ASSERT_NE(world().guardDog, nullptr);
        EXPECT_EQ(world().guardDog->homeX, c.dogX);
        EXPECT_EQ(world().guardDog->homeY, c.dogY);
        EXPECT_EQ(world().guardDogHomeX, c.storedX);
        EXPECT_EQ(world().guardDogHomeY, c.storedY);
    }
}

TEST_F(PlayingCombatTest, TheDogsBarkIsPlayedOnlyNearTheView) {
    game::SoundManagerProbe::holdStill(view.soundManager);
    player().hasGuardDog = true;
    world().guardDogHomeX = 10;
    world().guardDogHomeY = 10;
    view.states.push(game::makePausedState(view));  // the wolf stays put
    put(game::CreatureKind::Wolf, 14, 10);
    // Counts the barks now in the voices. The held sound manager leaves effects there, so silence
    // has to run before each update that is to be judged alone.
    auto barks = [&] {
        std::vector<std::string> const names = game::SoundManagerProbe::playing(view.soundManager);
        return std::count(names.begin(), names.end(), std::string("dog_bark"));
    };
    game::SoundManagerProbe::silence(view.soundManager);
    view.update(kFrame);
    ASSERT_NE(world().guardDog, nullptr);
    EXPECT_GT(world().guardDog->barkTimer, 0.0f);
    EXPECT_EQ(barks(), 1);

    // The player and the view far off: the dog barks unheard.
    game::SoundManagerProbe::silence(view.soundManager);
    // Without a cooldown the dog can bark again in the very next update, at the same wolf four
    // tiles from its home.
    world().guardDog->barkCooldown = 0.0f;
    placePlayer(60.0f, 60.0f);
    view.camera.centerOn(world(), player().pixelX, player().pixelY, view.viewWidth, view.viewHeight);
    view.update(kFrame);
    // The running timer proves that the dog did bark, so the zero below means unheard and not
    // silent.
    EXPECT_GT(world().guardDog->barkTimer, 0.5f);
    EXPECT_EQ(barks(), 0);
}

}  // namespace
