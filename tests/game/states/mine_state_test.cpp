// The mine screen's routing: entering and leaving with the music, the intro's
// touch, the board's place, taps turned into steps with the visit's sounds,
// the undo and quit buttons, the tile-effect popup that swallows taps, and
// the goblin fights opened over the mine with their ends handed back.
#include "game/states/mine_state.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/mine/mine_generator.h"
#include "game/mine/mine_visit.h"
#include "game/player.h"
#include "game/skills.h"
#include "game/states/states.h"
#include "game/world/world.h"
#include "gfx/input.h"
#include "mine_screen_fixture.h"

namespace {

using game::mine::MineLevel;
using game::mine::MinePhase;
using minetest::MineScreenTest;
using Sounds = std::vector<std::string>;

// Health starts at 3, so the 125 expected below, with life at 25, can only have been set by
// entering the mine.
TEST_F(MineScreenTest, EnteringStartsTheVisitAndLeavingBringsTheGameMusicBack) {
    player().life = 25;
    player().health = 3;
    core::rng().engine().seed(5);
    view.states.push(game::makeMineState(view, 0));
    mine = view.states.top();
    EXPECT_EQ(top(), "Mine");
    EXPECT_EQ(view.soundManager.currentMusic(), "mine");
    EXPECT_EQ(sounds(), Sounds{"ui_open"});
    EXPECT_EQ(player().health, 125);
    auto const* mineScreen = dynamic_cast<game::MineScreen const*>(&screen());
    ASSERT_NE(mineScreen, nullptr);
    EXPECT_EQ(mineScreen->mineKind(), 0);
    // Seeding again with 5 and generating directly gives the cave to compare with. The two agree
    // only as long as the screen takes nothing from the shared generator before it builds its
    // level.
    core::rng().engine().seed(5);
    MineLevel const expected = game::mine::generate(1, 0);
    EXPECT_EQ(game::mine::levelText(visit().level), game::mine::levelText(expected));
    EXPECT_EQ(visit().phase, MinePhase::Intro);

    // No keys: Escape and Back leave the mine on top.
    EXPECT_FALSE(view.onKeyDown(input::kKeyEscape));
    EXPECT_FALSE(view.onKeyDown(input::kKeyBack));
    EXPECT_EQ(top(), "Mine");

    // The fixture's mine pointer still holds the popped screen's address, so from here on the test
    // asks the stack's top and must not go through screen() or visit().
    view.states.pop();
    EXPECT_EQ(view.soundManager.currentMusic(), "game");
    EXPECT_EQ(dynamic_cast<game::MineScreen const*>(view.states.top()), nullptr);
}

TEST_F(MineScreenTest, TheIntroEndsAtATouchUpOrWithTime) {
    // Opened without rows, because a restaged cave is already in play and would show no intro.
    open(9);
    touch(input::kActionDown, 10, 10);
    EXPECT_EQ(visit().phase, MinePhase::Intro) << "only touch-ups act";
    touch(input::kActionUp, 10, 10);
    EXPECT_EQ(visit().phase, MinePhase::Play);
    view.states.pop();

    // A fresh visit, since the first one has left its intro. The two updates add up to 2.05 s, by
    // which time the intro must be over without a touch.
    open(9);
    view.update(1.0f);
    view.update(1.05f);
    EXPECT_EQ(visit().phase, MinePhase::Play) << "the screen runs the visit's clock";
}

// Eight cells of 68.4 make a board 547.2 px square, 0.76 of the view's height. The rest is split
// evenly: (1280 - 547.2) / 2 = 366.4 and (720 - 547.2) / 2 = 86.4.
TEST_F(MineScreenTest, TheBoardSitsInTheMiddleWithItsMarginAtThisViewSize) {
    open(1, {"########", "#@.....#", "#.....O#", "#......#", "#......#", "#......#", "#......#", "########"});
    game::MineLayout const l = layout();
    EXPECT_NEAR(l.cellSize, 68.4f, 1e-3f);
    EXPECT_NEAR(l.boardX, 366.4f, 1e-3f);
    EXPECT_NEAR(l.boardY, 86.4f, 1e-3f);
    EXPECT_TRUE(l.collectBtn.empty());
    EXPECT_TRUE(l.leaveBtn.empty());
    EXPECT_TRUE(l.effectCloseBtn.empty());
}

// The dead zone reaches 0.2 of a cell from the centre of the player's cell, edge included. Beyond
// it the longer axis wins, a tie goes to the vertical, and the distance never gives more than one
// step.
TEST_F(MineScreenTest, ATapStepsAlongTheLongerOffsetBeyondTheDeadZone) {
    struct Case {
        float fx, fy;
        int x, y;  // where the player ends, from (2, 2)
    } const cases[] = {
        {0.2f, 0.2f, 2, 2},     // exactly on the dead zone's edge on both axes
        {-0.2f, 0.0f, 2, 2},    //
        {0.3f, 0.3f, 2, 3},     // a tie steps vertically
        {-0.3f, -0.3f, 2, 1},   //
        {0.3f, -0.25f, 3, 2},   // longer horizontally
        {-0.21f, 0.0f, 1, 2},   //
        {0.1f, 0.6f, 2, 3},     //
        {2.5f, -1.0f, 3, 2},    // far away: still one step
    };
    // At 1075 x 625 a 5 x 5 board has cells of exactly 95 px from (300, 75),
    // so the offsets below are exact.
    view.onResize(1075.0f, 625.0f);
    for (Case const& c : cases) {
        open(1, {"#####", "#...#", "#.@.#", "#...#", "#####"});
        // The edge cases depend on this exact size: 0.2 of a cell is 19 px, and a rounded cell
        // could push such a tap out of the dead zone. For {0.3, -0.25} the offsets are 28.5 and
        // -23.75 px, so the step goes right to (3, 2).
        ASSERT_EQ(layout().cellSize, 95.0f);
        tapOff(c.fx, c.fy);
        EXPECT_EQ(std::pair(visit().playerX, visit().playerY), std::pair(c.x, c.y)) << c.fx << ", " << c.fy;
        bool const moved = c.x != 2 || c.y != 2;
        EXPECT_EQ(visit().steps, moved ? 1 : 0);
        // A tap that moves nobody must not leave a snapshot either, or undo would have an empty
        // step to take back.
        EXPECT_EQ(visit().undoStack.size(), moved ? 1u : 0u);
        view.states.pop();
    }
}

TEST_F(MineScreenTest, AStepPlaysTheSoundsTheVisitNames) {
    struct Case {
        char const* row;
        Sounds sounds;
    } const cases[] = {
        {"@#", {"rock_hit"}},
        {"@F", {"level_up", "complete"}},
        {"@O", {}},  // "gather" has no synthesised sound: the ore step is heard as nothing
    };
    for (Case const& c : cases) {
        open(1, {c.row});
        right();
        // open() has already drained the sounds of entering, so the list holds the step's own,
        // compared in order.
        EXPECT_EQ(sounds(), c.sounds) << c.row;
        view.states.pop();
    }
}

// Two steps lead from column 1 to column 3. The first undo returns to column 2 with one step
// counted, the second to the start.
TEST_F(MineScreenTest, TheUndoButtonTakesBackAStepSilently) {
    open(1, {"#####", "#@..#", "#####"});
    right();
    right();
    sounds();
    game::MineLayout const l = layout();
    tapAt(l.undoBtn);
    EXPECT_EQ(visit().playerX, 2);
    EXPECT_EQ(visit().steps, 1);
    tapAt(l.undoBtn);
    // This one finds no step left and must change nothing.
    tapAt(l.undoBtn);
    EXPECT_EQ(text(), "#####\n#@..#\n#####\n");
    EXPECT_TRUE(sounds().empty());
}

TEST_F(MineScreenTest, TheTileEffectPopupSwallowsEveryTapButItsButton) {
    open(1, {"#####", "#@T.#", "#...#", "#####"});
    right();
    ASSERT_TRUE(visit().effectShown);
    // No frame has been drawn since the popup came up, so this tap on its button must be ignored.
    tapAt(layout().effectCloseBtn);
    EXPECT_TRUE(visit().effectShown) << "the button acts once a frame has shown it";
    draw();
    EXPECT_EQ(visit().effectKind, game::mine::MineEffect::Trap);
    // Kept in a variable because the layout's rectangle is empty once the popup has closed.
    game::gui::Rect const close = layout().effectCloseBtn;
    EXPECT_EQ(close.x, 0.3f * screentest::kPanelW);
    EXPECT_EQ(close.y, 0.72f * screentest::kPanelH);
    right();
    down();
    tapAt(layout().undoBtn);
    // The step count covers all three taps: a move right or down would make it 2, an undo 0.
    EXPECT_EQ(std::pair(visit().playerX, visit().steps), std::pair(2, 1));
    EXPECT_TRUE(visit().effectShown);
    sounds();
    tapAt(close);
    EXPECT_FALSE(visit().effectShown);
    EXPECT_EQ(sounds(), Sounds{"btn_click"});
    EXPECT_TRUE(layout().effectCloseBtn.empty());
    right();
    EXPECT_EQ(visit().playerX, 3);
}

TEST_F(MineScreenTest, AGoblinOpensTheFightTheVisitSizedAndItsEndsComeBack) {
    player().inventory[game::ItemType::BRASS_SWORD] = 1;
    player().statTotal = 700;
    open(1, {"@G."}, {{{1, 0}, 2}});
    view.world->day = 45;
    // The same step is taken on a copy of the visit with a generator of its own at 77, which tells
    // the fight to expect while the screen's visit stays where it is. The day is changed first so
    // that both steps see day 45.
    game::mine::MineVisit twin = visit();
    core::Rng replay(77);
    game::mine::MineFight const want = game::mine::stepMine(view, twin, replay, 1, 0).fight;
    ASSERT_TRUE(want.wanted);
    // Must come right before the tap, so that the screen's step draws the same numbers as the
    // copy's.
    core::rng().engine().seed(77);
    right();
    ASSERT_NE(fight(), nullptr);
    EXPECT_EQ(top(), "Combat");
    game::CombatSetup const& setup = *fight();
    EXPECT_EQ(setup.enemyName, "Blut-Goblin");
    EXPECT_EQ(setup.maxHp, want.maxHp);
    EXPECT_EQ(setup.damage, want.damage);
    EXPECT_EQ(setup.color, want.colour);
    EXPECT_EQ(setup.type, game::EnemyType::Goblin);
    EXPECT_EQ(setup.level, 3);
    EXPECT_FALSE(setup.enemyFirst);
    // The goblin's tile is cleared as the fight opens, before any of its ends is reported.
    EXPECT_EQ(visit().level.at(1, 0), game::mine::MineTile::Floor);

    int const xp = player().skills.get(game::SkillType::COMBAT).xp;
    // The ends are called by hand, without playing the fight. setup refers into the fight screen,
    // which therefore has to stay on the stack until the last of them has run.
    setup.onWin();
    EXPECT_EQ(player().skills.get(game::SkillType::COMBAT).xp, xp + 40);
    EXPECT_EQ(view.hud.banners.back().text, "Blut-Goblin besiegt!");
    setup.onFlee();
    EXPECT_EQ(view.hud.banners.back().text, "Aus der Mine geflohen!");
    setup.onLose();
    EXPECT_EQ(visit().phase, MinePhase::Ejected);
}

TEST_F(MineScreenTest, ThePoisonKeepsTickingUnderAFight) {
    open(1, {"@S"});
    right();
    ASSERT_EQ(player().health, 92);
    // The fight is pushed directly with empty callbacks, so the health lost below is the poison's
    // alone.
    view.states.push(game::makeCombatState(view, "x", 10, 1, 0, game::EnemyType::Goblin, 1, false, {}, {}, {}));
    sounds();
    // 1.2 s bring one tick: 92 - 5 = 87, with one hurt sound.
    for (int i = 0; i < 12; ++i) view.update(0.1f);
    EXPECT_EQ(player().health, 87);
    EXPECT_EQ(sounds(), Sounds{"combat_hurt"});
    // Another 8 s take 25 more, five further ticks of 5, and then the poison has run out.
    for (int i = 0; i < 80; ++i) view.update(0.1f);
    EXPECT_EQ(player().health, 62);
    // The fight is still on top; visit() reaches the mine below it through the fixture's pointer.
    EXPECT_EQ(visit().poisonTicks, 0);
}

// Giving up in play must not move the entrance, unlike leaving after completion or ejection. The
// positions are compared before and after, with a step taken in between so that the visit has
// really begun.
TEST_F(MineScreenTest, QuitClosesTheMineAndLeavesTheEntrancesAlone) {
    auto entrances = [&] {
        std::vector<std::pair<int, int>> at;
        for (auto const& o : view.world->objects.all())
            if (o->type == game::ObjectType::MINE_ENTRANCE) at.push_back({o->x(), o->y()});
        return at;
    };
    auto const before = entrances();
    open(1, {"@.."});
    right();
    sounds();
    tapAt(layout().quitBtn);
    EXPECT_EQ(top(), "Below");
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(entrances(), before);
    EXPECT_EQ(view.soundManager.currentMusic(), "game");
}

}  // namespace
