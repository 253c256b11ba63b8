// The combat screen over the play screen: what it opens with, taps routed to
// the rules, exactly one outcome callback at the end and the screen leaving
// the stack even when the game-over screen was pushed over a lost fight.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/key_codes.h"
#include "core/rng.h"
#include "game/combat_rules.h"
#include "game/items/item_type.h"
#include "game/states/combat_state.h"
#include "game/states/state_by_name.h"
#include "game/states/combat_layout.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "gfx/input.h"

namespace {

using game::Combat;
using game::CombatPhase;
using game::EnemyType;

// A power of two, so adding frames up in a float brings no rounding error and the number of
// updates in run() is predictable.
constexpr float kFrame = 1.0f / 32.0f;

// Here the fight lies over the real play screen and is driven through the view, so touches, keys
// and updates take the path they take in the game. The three counters record which outcome
// callback ran.
struct CombatStateTest : ::testing::Test {
    game::GameView view;
    int wins = 0, flights = 0, losses = 0;
    game::GameState* screen = nullptr;

    void SetUp() override {
        core::rng().engine().seed(11);
        view.onResize(1280, 720);
        view.resetWorld();
        // Small bare ground takes the place of the world that resetWorld() set up.
        view.world = std::make_unique<game::World>(64, 64, view.tileSize, game::World::BareGround{});
        view.darknessEnabled = false;
        view.states.replaceAll(game::makePlayingState(view));
        view.update(0.0f);
        // Cleared last, after the play screen has had its first update, so that nothing given to
        // the player during the set-up remains.
        player().hotbar.fill(game::kNoItem);
        player().inventory.clear();
    }
    game::Player& player() { return *view.player; }
    // The stack owns the screen, and `screen` merely points to it. Once the fight has left the
    // stack the pointer must not be followed; the tests then ask the stack by name.
    void open(bool enemyFirst = false) {
        view.states.push(game::makeCombatState(
            view, "Wolf", 60, 8, 0xff5a5c6au, EnemyType::Wolf, 3, enemyFirst, [this] { ++wins; },
            [this] { ++flights; }, [this] { ++losses; }));
        screen = view.states.top();
    }
    game::CombatScreen& combat() { return dynamic_cast<game::CombatScreen&>(*screen); }
    Combat& fight() { return combat().fight(); }
    // Nothing is drawn in these tests, so the layout has to be filled by hand. The buttons are 150
    // x 60 with gaps of 50; Attack covers x 100 to 250 and y 600 to 660.
    void layButtons() {
        game::CombatLayout& f = combat().layout();
        f.attackBtn = {100, 600};
        f.blockBtn = {300, 600};
        f.healBtn = {500, 600};
        f.fleeBtn = {700, 600};
        f.btnW = 150;
        f.btnH = 60;
    }
    // A press and a release at the same point, sent through the view and not straight to the
    // fight.
    void tap(float x, float y) {
        view.onTouch(input::MotionEvent(0, x, y));
        view.onTouch(input::MotionEvent(1, x, y));
    }
    // Rounds up to whole frames: run(0.2f) makes 7 updates, 0.21875 seconds.
    void run(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) view.update(kFrame);
    }
};

TEST_F(CombatStateTest, OpensWithTheWeaponAndItsLineAndTakesNoKeys) {
    player().hotbar[0] = game::ItemType::SWORD;
    // The sword needs both the hotbar slot and a piece in the inventory, and is given before
    // open() because the fight is checked without any update.
    player().addItem(game::ItemType::SWORD, 1);
    open();
    ASSERT_STREQ(screen->name(), "Combat");
    EXPECT_EQ(fight().weapon, game::ItemType::SWORD);
    EXPECT_EQ(fight().log, std::vector<std::string>{"Du stellst dich dem Wolf!"});
    EXPECT_EQ(fight().phase, CombatPhase::Choose);
    // The fight reports both keys as not taken, and neither of them closes it.
    EXPECT_FALSE(view.onKeyDown(input::kKeyEscape));
    EXPECT_FALSE(view.onKeyDown(input::kKeyBack));
    EXPECT_EQ(view.states.top(), screen);
}

TEST_F(CombatStateTest, TapsChooseOnlyOnButtonsAndSkipARollingDie) {
    open();
    // Every event is taken, and nothing acts before the buttons are laid out.
    EXPECT_TRUE(screen->onTouch(input::MotionEvent(0, 120, 620)));
    EXPECT_TRUE(screen->onTouch(input::MotionEvent(2, 120, 620)));
    EXPECT_TRUE(screen->onTouch(input::MotionEvent(1, 120, 620)));
    // (120, 620) is where Attack will be. Had a touch acted already, the line about the missing
    // weapon would stand in the log as a second entry.
    EXPECT_EQ(fight().log.size(), 1u);
    layButtons();
    tap(120, 620);  // Attack without a weapon
    EXPECT_EQ(fight().log.back(), "Keine Waffe! Rüste eine aus.");
    tap(50, 50);
    EXPECT_EQ(fight().phase, CombatPhase::Choose);
    tap(320, 620);  // Block
    ASSERT_EQ(fight().phase, CombatPhase::PlayerRoll);
    // The roll is under way when the second tap comes. One update later the die rests with the
    // phase unchanged, and the next update moves on to the action, without the usual waiting time.
    view.update(kFrame);
    tap(320, 620);  // skips the roll
    view.update(kFrame);
    EXPECT_FALSE(fight().rolling);
    EXPECT_EQ(fight().phase, CombatPhase::PlayerRoll);
    view.update(kFrame);
    EXPECT_EQ(fight().phase, CombatPhase::PlayerAction);
    tap(720, 620);  // Flee outside Choose: nothing
    EXPECT_EQ(fight().action, game::CombatAction::Block);
}

TEST_F(CombatStateTest, EachEndRunsItsOneCallbackAndTheScreenLeaves) {
    struct Case {
        CombatPhase phase;
        float delay;
        int const* count;
    };
    // The delay is how long the end stays on screen. For Won, run(1.9f) makes 61 updates or
    // 1.90625 seconds, still short of 2; the 7 updates after it reach 2.125.
    Case const cases[] = {{CombatPhase::Won, 2.0f, &wins}, {CombatPhase::Fled, 1.0f, &flights}};
    for (Case const& c : cases) {
        open();
        fight().phase = c.phase;
        run(c.delay - 0.1f);
        EXPECT_EQ(*c.count, 0);
        EXPECT_EQ(view.states.top(), screen);
        run(0.2f);
        EXPECT_EQ(*c.count, 1);
        EXPECT_EQ(view.states.find("Combat"), nullptr);
        // Goes on well past the end to show that the callback is not run a second time.
        run(1.0f);
        EXPECT_EQ(*c.count, 1);
    }
    // Two ends, two calls in total: neither end set off another outcome's callback as well.
    EXPECT_EQ(wins + flights + losses, 2);
}

// The play screen notices the dead player and pushes the game-over screen
// while the lost fight waits out its two seconds; the fight then takes only
// itself off, once.
TEST_F(CombatStateTest, ALostFightUnderTheGameOverScreenLeavesItOnTop) {
    open();
    // With one health left the enemy's attack, choice 0, is deadly, and a single update of 0.8
    // seconds is long enough for it to land.
    player().health = 1;
    fight().phase = CombatPhase::EnemyAction;
    fight().enemyChoice = 0;
    view.update(0.8f);
    ASSERT_EQ(fight().phase, CombatPhase::Lost);
    view.update(kFrame);
    ASSERT_STREQ(view.states.top()->name(), "GameOver");
    // Longer than the two seconds the fight waits. It has to keep counting beneath the game-over
    // screen and then leave from the middle of the stack; simply popping the top would remove the
    // wrong screen.
    run(3.0f);
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(wins + flights, 0);
    EXPECT_EQ(view.states.find("Combat"), nullptr);
    ASSERT_NE(view.states.top(), nullptr);
    EXPECT_STREQ(view.states.top()->name(), "GameOver");
    EXPECT_EQ(view.states.size(), 2) << "the play screen and the game-over screen";
}

TEST_F(CombatStateTest, TheTwoFightScenesOpenTheirEnemies) {
    struct Case {
        char const* scene;
        char const* name;
        int damage;
        unsigned colour;
        EnemyType type;
        int level;
    };
    for (Case c : {Case{"kampf", "Wolf", 8, 0xff5a5c6au, EnemyType::Wolf, 3},
                   Case{"kampfzombie", "Zombie", 12, 0xff82b46eu, EnemyType::Zombie, 2}}) {
        SCOPED_TRACE(c.scene);
        // The screen is made but never pushed, so what is checked is the setup alone. `made` owns
        // it, and the pointers below hold until the end of this pass.
        std::unique_ptr<game::GameState> made = game::makeStateByName(view, c.scene);
        ASSERT_TRUE(made);
        // A cast to a pointer gives null for another type, which the assertion below reports
        // before the setup is read.
        auto const* combat = dynamic_cast<game::CombatScreen const*>(made.get());
        ASSERT_NE(combat, nullptr);
        game::CombatSetup const* setup = &combat->setup();
        EXPECT_EQ(setup->enemyName, c.name);
        EXPECT_EQ(setup->maxHp, 60);
        EXPECT_EQ(setup->damage, c.damage);
        EXPECT_EQ(setup->color, c.colour);
        EXPECT_EQ(setup->type, c.type);
        EXPECT_EQ(setup->level, c.level);
        EXPECT_FALSE(setup->enemyFirst);
        // All three callbacks are empty, so these scenes end without telling anyone.
        EXPECT_FALSE(setup->onWin || setup->onFlee || setup->onLose);
    }
}

}  // namespace
