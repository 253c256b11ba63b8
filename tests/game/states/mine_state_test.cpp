// The mine screen's moves: entering, the taps of the play phase with their
// sounds, undo, crates, goblins and their fights, traps, fairies, snakes and
// the poison.
#include "game/states/mine_state.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/kinds/item_ids.h"
#include "game/mine/mine_generator.h"
#include "game/player.h"
#include "game/skills.h"
#include "game/states/states.h"
#include "game/world/world.h"
#include "gfx/input.h"
#include "mine_screen_fixture.h"

namespace {

using game::ItemType;
using game::mine::MineLevel;
using game::mine::MineTile;
using minetest::MineScreenTest;
using minetest::kPlay;
using minetest::kMining;
using minetest::kLoot;
using minetest::kEjected;

TEST_F(MineScreenTest, EnteringStartsTheVisitAndLeavingBringsTheGameMusicBack) {
    player().life = 25;
    player().health = 3;
    view.world->day = 1;
    core::rng().engine().seed(5);
    view.states.push(game::makeMineState(view, 0));
    mine = view.states.top();
    EXPECT_EQ(top(), "Mine");
    EXPECT_EQ(view.soundManager.currentMusic(), "mine");
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_open"});
    EXPECT_EQ(player().health, 125);
    int kind = -1;
    ASSERT_TRUE(game::mineOf(screen(), &kind));
    EXPECT_EQ(kind, 0);

    // The same seed replayed: the cave of level 1, then one draw per goblin, row by row.
    core::Rng replay(5);
    core::rng().engine().seed(5);
    MineLevel const expected = game::mine::generate(1, 0);
    core::rng().engine().seed(5);  // re-seeded only to keep the shared generator tidy
    game::MineShown const s = shown();
    EXPECT_EQ(game::mine::levelText(s.level), game::mine::levelText(expected));
    EXPECT_EQ(s.playerX, expected.entryX);
    EXPECT_EQ(s.playerY, expected.entryY);
    EXPECT_EQ(s.oreTotal, 1);
    EXPECT_EQ(s.phase, 0);
    ASSERT_EQ(s.goblinVariants.size(), 1u);

    // No keys: Escape and Back leave the mine on top.
    EXPECT_FALSE(view.onKeyDown(input::kKeyEscape));
    EXPECT_FALSE(view.onKeyDown(input::kKeyBack));
    EXPECT_EQ(top(), "Mine");

    view.states.pop();
    EXPECT_EQ(view.soundManager.currentMusic(), "game");
}

TEST_F(MineScreenTest, TheCaveFollowsTheDayAndTheGoblinsTakeTheirVariantsRowByRow) {
    view.world->day = 200;  // creature level 11: the largest band
    for (std::uint32_t seed : {3u, 17u, 40u}) {
        core::rng().engine().seed(seed);
        MineLevel const expected = game::mine::generate(11, 0);
        std::map<std::pair<int, int>, int> variants;
        for (int y = 0; y < expected.height; ++y)
            for (int x = 0; x < expected.width; ++x)
                if (expected.at(x, y) == MineTile::Goblin) {
                    float const u = core::rng().nextFloat();
                    variants[{x, y}] = u < 0.6f ? 0 : (u < 0.85f ? 1 : 2);
                }
        core::rng().engine().seed(seed);
        view.states.push(game::makeMineState(view, 1));
        mine = view.states.top();
        game::MineShown const s = shown();
        EXPECT_EQ(s.level.width, 12);
        EXPECT_EQ(game::mine::levelText(s.level), game::mine::levelText(expected));
        EXPECT_EQ(s.goblinVariants, variants) << "seed " << seed;
        view.states.pop();
    }
}

TEST_F(MineScreenTest, TheIntroEndsAfterTwoSecondsOrAtATap) {
    open(9);
    view.update(1.0f);
    view.update(1.0f);
    EXPECT_EQ(shown().phase, 0) << "2.0 s is not yet above 2.0 s";
    view.update(0.05f);
    EXPECT_EQ(shown().phase, kPlay);
    view.states.pop();

    open(9);
    touch(input::kActionDown, 10, 10);
    EXPECT_EQ(shown().phase, 0) << "only touch-ups act";
    touch(input::kActionUp, 10, 10);
    EXPECT_EQ(shown().phase, kPlay);
}

TEST_F(MineScreenTest, TheBoardSitsInTheMiddleWithItsMarginAtThisViewSize) {
    open(1, {"########", "#@.....#", "#.....O#", "#......#", "#......#", "#......#", "#......#", "########"});
    game::MineShown const s = shown();
    EXPECT_NEAR(s.cellSize, 68.4f, 1e-3f);
    EXPECT_NEAR(s.boardX, 366.4f, 1e-3f);
    EXPECT_NEAR(s.boardY, 86.4f, 1e-3f);
}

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
        ASSERT_EQ(shown().cellSize, 95.0f);
        tapOff(c.fx, c.fy);
        game::MineShown const s = shown();
        EXPECT_EQ(std::pair(s.playerX, s.playerY), std::pair(c.x, c.y)) << c.fx << ", " << c.fy;
        bool const moved = c.x != 2 || c.y != 2;
        EXPECT_EQ(s.steps, moved ? 1 : 0);
        EXPECT_EQ(s.undoDepth, moved ? 1u : 0u);
        view.states.pop();
    }
}

TEST_F(MineScreenTest, EachTargetPlaysItsSoundsAndMovesOrNot) {
    using Sounds = std::vector<std::string>;
    struct Case {
        char const* name;
        std::vector<std::string> rows;
        Sounds sounds;
        bool moves;
    } const cases[] = {
        {"floor", {"@."}, {"item_place"}, true},
        {"rock", {"@#"}, {"rock_hit"}, false},
        {"outside the grid", {"@"}, {"rock_hit"}, false},
        // "gather" has no synthesised sound: the ore step is heard as nothing.
        {"ore", {"@O"}, {}, true},
        {"trap", {"@T"}, {"combat_hit", "combat_hurt"}, true},
        {"fairy", {"@F"}, {"level_up", "complete"}, true},
        {"snake", {"@S"}, {"combat_miss", "combat_hurt"}, true},
        {"goblin", {"@G"}, {"combat_hurt"}, false},
    };
    for (Case const& c : cases) {
        open(1, c.rows);
        right();
        Sounds heard = sounds();
        if (fight()) std::erase(heard, "combat_start");  // the fight screen's own opening
        std::sort(heard.begin(), heard.end());
        Sounds want = c.sounds;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(heard, want) << c.name;
        if (fight()) view.states.pop();
        EXPECT_EQ(shown().playerX, c.moves ? 1 : 0) << c.name;
        EXPECT_EQ(shown().undoDepth, std::string(c.name) == "ore" ? 0u : 1u) << c.name;
        while (top() != "Mine") view.states.pop();
        view.states.pop();
    }
}

TEST_F(MineScreenTest, UndoRestoresCellsAndStepsButNothingElse) {
    open(1, {"#######", "#@.C.S#", "#.....#", "#######"});
    std::string const start = text();
    tapUndo();
    EXPECT_EQ(text(), start) << "an empty stack ignores the button";
    EXPECT_EQ(sounds(), std::vector<std::string>{});

    up();  // into the wall: a snapshot all the same
    EXPECT_EQ(shown().undoDepth, 1u);
    EXPECT_EQ(shown().steps, 0);
    right();
    right();  // pushes the crate onto the floor
    EXPECT_EQ(text(), "#######\n#..@CS#\n#.....#\n#######\n");
    right();  // the crate stands before the snake: nothing moves
    EXPECT_EQ(text(), "#######\n#..@CS#\n#.....#\n#######\n");
    EXPECT_EQ(shown().steps, 2);
    EXPECT_EQ(shown().undoDepth, 4u);

    player().health = 40;
    sounds();
    tapUndo();
    tapUndo();
    EXPECT_EQ(text(), "#######\n#.@C.S#\n#.....#\n#######\n");
    EXPECT_EQ(shown().steps, 0);
    tapUndo();
    EXPECT_EQ(shown().steps, 0) << "never below 0";
    tapUndo();
    EXPECT_EQ(text(), start);
    EXPECT_EQ(std::pair(shown().playerX, shown().playerY), std::pair(1, 1));
    EXPECT_EQ(shown().undoDepth, 0u);
    EXPECT_EQ(player().health, 40) << "health is not undone";
    EXPECT_TRUE(sounds().empty()) << "undo is silent";
}

TEST_F(MineScreenTest, UndoKeepsTheNewestFiftySnapshots) {
    open(1, {"#####", "#@..#", "#####"});
    for (int i = 0; i < 60; ++i) (i % 2 ? left() : right());
    EXPECT_EQ(shown().undoDepth, 50u);
    EXPECT_EQ(shown().steps, 60);
    for (int i = 0; i < 55; ++i) tapUndo();
    EXPECT_EQ(shown().steps, 10);
    EXPECT_EQ(shown().undoDepth, 0u);
}

TEST_F(MineScreenTest, UndoNeverBringsBackPoisonOrAGoblinsVariant) {
    open(1, {"#########", "#@S....G#", "#########"}, {{{7, 1}, 2}});
    right();  // the snake: its popup swallows taps until closed
    EXPECT_EQ(shown().poisonTicks, 6);
    sounds();
    tapContinue();
    EXPECT_FALSE(shown().effectShown);
    EXPECT_EQ(sounds(), std::vector<std::string>{"btn_click"});
    tapUndo();
    EXPECT_EQ(shown().poisonTicks, 6);
    EXPECT_EQ(player().health, 92);
    // The blood goblin walked one cell toward the player; undo puts it back,
    // but its variant stays at the cell it walked to.
    game::MineShown const s = shown();
    EXPECT_EQ(s.level.at(7, 1), MineTile::Goblin);
    EXPECT_EQ(s.goblinVariants, (std::map<std::pair<int, int>, int>{{{6, 1}, 2}}));
    EXPECT_EQ(s.level.at(2, 1), MineTile::Snake) << "the hidden snake is back in its cell too";
}

TEST_F(MineScreenTest, TheTileEffectPopupSwallowsEveryTapButItsButton) {
    open(1, {"#####", "#@T.#", "#...#", "#####"});
    right();
    ASSERT_TRUE(shown().effectShown);
    EXPECT_EQ(shown().effectKind, 1);
    draw();
    right();
    down();
    tapUndo();
    EXPECT_EQ(std::pair(shown().playerX, shown().steps), std::pair(2, 1));
    EXPECT_TRUE(shown().effectShown);
    tapContinue();
    EXPECT_FALSE(shown().effectShown);
    EXPECT_EQ(shown().effectKind, 0);
    right();
    EXPECT_EQ(shown().playerX, 3);
}

TEST_F(MineScreenTest, MiningAVeinEmptiesTheUndoStackAndEndsInTheLootAfterThreeSeconds) {
    open(1, {"######", "#@.O.#", "######"});
    right();
    right();
    EXPECT_EQ(shown().phase, kMining);
    EXPECT_EQ(shown().undoDepth, 0u);
    tapUndo();
    EXPECT_EQ(shown().playerX, 3);
    EXPECT_EQ(shown().level.at(3, 1), MineTile::Player);
    left();
    EXPECT_EQ(shown().playerX, 3) << "no steps while mining";
    for (int i = 0; i < 29; ++i) view.update(0.1f);
    EXPECT_EQ(shown().phase, kMining);
    view.update(0.05f);
    EXPECT_EQ(shown().phase, kMining);
    view.update(0.06f);
    EXPECT_EQ(shown().phase, kLoot);
    EXPECT_EQ(shown().oresMined, 1);
}

TEST_F(MineScreenTest, ACrateMovesOntoFloorBreaksOnOreOrAGoblinAndOtherwiseStays) {
    struct Case {
        char const* beyond;
        char const* after;
        int playerX;
    } const cases[] = {
        {"@C.", "..@C\n", 2}, {"@C#", ".@C#\n", 1}, {"@CC", ".@CC\n", 1}, {"@CT", ".@CT\n", 1},
        {"@CF", ".@CF\n", 1}, {"@CS", ".@CS\n", 1}, {"@C", ".@C\n", 1},   {"@CO", "..@O\n", 2},
        {"@CG", "..@.\n", 2},
    };
    for (Case const& c : cases) {
        std::string const row = std::string(".") + c.beyond;
        open(1, {row});
        right();
        EXPECT_EQ(text(), c.after) << c.beyond;
        EXPECT_EQ(shown().playerX, c.playerX) << c.beyond;
        EXPECT_EQ(sounds().front(), "item_place") << c.beyond;
        while (top() != "Mine") view.states.pop();
        view.states.pop();
    }
}

TEST_F(MineScreenTest, GoblinsCloseInRowByRowAndOnlyTheFirstNeighbourAttacks) {
    // (5, 1) is farther along x: it steps left. (2, 4) is in the player's
    // column below; its step up is free. (1, 3) then (after the step) beside.
    open(1, {"#######", "#@...G#", "#.....#", "#.....#", "#.G...#", "#######"});
    down();  // player to (1, 2)
    EXPECT_EQ(text(),
              "#######\n"
              "#...G.#\n"
              "#@....#\n"
              "#.G...#\n"
              "#.....#\n"
              "#######\n");
    EXPECT_EQ(top(), "Mine") << "no goblin beside the player yet";
    right();  // player to (2, 2): the goblin at (2, 3) is now beside it, below
    ASSERT_NE(fight(), nullptr);
    EXPECT_EQ(shown().level.at(2, 3), MineTile::Floor) << "the attacker leaves the board at once";
    EXPECT_EQ(std::pair(shown().playerX, shown().playerY), std::pair(2, 2));
}

TEST_F(MineScreenTest, TwoGoblinsBesideThePlayerAttackOneAfterTheOther) {
    open(1, {"#####", "#...#", "#@..#", "#G.G#", "#####"}, {{{1, 3}, 1}, {{3, 3}, 2}});
    right();  // to (2, 2): (1, 3) and (3, 3) are diagonal, step in: (1,3) -> (2,3)? no, it is beside after its step
    // Both stood at distance 2; the first listed (1, 3) steps toward (2, 2)
    // horizontally onto (2, 3), the second cannot step onto it and goes up.
    game::MineShown const s = shown();
    ASSERT_NE(fight(), nullptr);
    EXPECT_EQ(fight()->enemyName, "Schatten-Goblin") << "the one below attacks before the one on the right";
    EXPECT_EQ(s.level.at(2, 3), MineTile::Floor);
    EXPECT_EQ(s.level.at(3, 2), MineTile::Goblin);
    fight()->onFlee();
    view.states.pop();
    EXPECT_EQ(view.hud.banners.back().text, "Aus der Mine geflohen!");
    EXPECT_EQ(view.hud.banners.back().colour, 0xffffe650u);
    up();  // blocked by the wall: still a step's turn, and the other goblin is beside
    ASSERT_NE(fight(), nullptr);
    EXPECT_EQ(fight()->enemyName, "Blut-Goblin");
}

TEST_F(MineScreenTest, AGoblinInThePlayersColumnBlockedVerticallyStepsLeft) {
    open(1, {"#######", "#.....#", "#..@..#", "#.....#", "#..#..#", "#..G..#", "#######"});
    up();  // player to (3, 1); the goblin at (3, 5) is blocked above, tries x -1
    EXPECT_EQ(shown().level.at(2, 5), MineTile::Goblin) << text();
    EXPECT_EQ(shown().level.at(4, 5), MineTile::Floor);
}

TEST_F(MineScreenTest, TheFightIsSizedByTheSwordTheStatsAndTheVariant) {
    struct Case {
        ItemType sword;  // kNoItem: none
        int statTotal, strength, life, variant;
        char const* name;
        unsigned colour;
        float hpFactor, damageFactor;
        int attack;
    } const cases[] = {
        {game::kNoItem, 0, 0, 0, 0, "Goblin", 0xff3c8c32u, 1.0f, 1.0f, 13},
        {ItemType::SWORD, 650, 3, 40, 1, "Schatten-Goblin", 0xff3c3746u, 1.15f, 1.05f, 13},
        {ItemType::COPPER_SWORD, 5000, 0, 0, 2, "Blut-Goblin", 0xffb43223u, 1.3f, 1.12f, 19},
        {ItemType::BRASS_SWORD, 399, 40, 10, 3, "Gold-Goblin", 0xffdcb428u, 0.7f, 0.8f, 24},
        {ItemType::GOLD_SWORD, 100, 0, 0, 0, "Goblin", 0xff3c8c32u, 1.0f, 1.0f, 39},
    };
    for (Case const& c : cases) {
        player().inventory.clear();
        if (c.sword != game::kNoItem) {
            player().inventory[c.sword] = 1;
            player().inventory[ItemType::SWORD] = 1;  // a lesser sword never counts before a better one
        }
        open(1, {"@G"}, {{{1, 0}, c.variant}});
        player().statTotal = c.statTotal;
        player().strength = c.strength;
        player().life = c.life;
        view.world->day = 45;
        core::rng().engine().seed(77);
        core::Rng r(77);
        right();
        ASSERT_NE(fight(), nullptr) << c.name;
        float const u = r.nextFloat();
        int const damage = std::max(2, static_cast<int>((0.05f + 0.05f * u) * static_cast<float>(100 + c.life)));
        int const attack = c.attack + player().skills.combatDamageBonus() + player().combatAttackBonus();
        int const a = attack <= 7 ? 4 : attack / 2;
        int const f = std::clamp((c.statTotal - 200) / 200 + 3, 3, 8);
        int const hp = std::max(a * f, 2 * c.strength + 10);
        game::CombatSetup const& setup = *fight();
        EXPECT_EQ(setup.enemyName, c.name);
        EXPECT_EQ(setup.color, c.colour) << c.name;
        EXPECT_EQ(setup.maxHp, static_cast<int>(static_cast<float>(hp) * c.hpFactor)) << c.name;
        EXPECT_EQ(setup.damage, static_cast<int>(static_cast<float>(damage) * c.damageFactor)) << c.name;
        EXPECT_EQ(setup.type, game::EnemyType::Goblin);
        EXPECT_EQ(setup.level, 3);
        EXPECT_FALSE(setup.enemyFirst);
        EXPECT_EQ(shown().playerX, 0) << "the player stays put";
        view.states.pop();
        view.states.pop();
    }
}

TEST_F(MineScreenTest, FightOutcomesPayExperienceCoinsOrEjectThePlayer) {
    struct Case {
        int variant, day;
        char const* banner;
        unsigned colour;
    } const cases[] = {{0, 1, "Goblin besiegt!", 0xff64dc64u}, {2, 1, "Blut-Goblin besiegt!", 0xff64dc64u}};
    for (Case const& c : cases) {
        open(1, {"@G"}, {{{1, 0}, c.variant}});
        int const xp = player().skills.get(game::SkillType::COMBAT).xp;
        right();
        ASSERT_NE(fight(), nullptr);
        fight()->onWin();
        view.states.pop();
        EXPECT_EQ(player().skills.get(game::SkillType::COMBAT).xp, xp + 40);
        EXPECT_EQ(view.hud.banners.back().text, c.banner);
        EXPECT_EQ(view.hud.banners.back().colour, c.colour);
        EXPECT_EQ(player().itemCount(ItemType::COIN), 0);
        EXPECT_EQ(shown().phase, kPlay);
        view.states.pop();
    }

    // The gold goblin pays 200, 300 or 400 coins in the first 20 days, booked under "Mine".
    std::vector<int> paid;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        player().inventory.clear();
        open(1, {"@G"}, {{{1, 0}, 3}});
        std::string reason;
        player().onInventoryChange = [&](ItemType, int, std::string const& why) { reason = why; };
        right();
        ASSERT_NE(fight(), nullptr);
        core::rng().engine().seed(seed);
        core::Rng r(seed);
        fight()->onWin();
        view.states.pop();
        int const coins = player().itemCount(ItemType::COIN);
        EXPECT_EQ(coins, static_cast<int>((r.next() % 200u + 220) / 100 * 100));
        EXPECT_EQ(reason, "Mine");
        EXPECT_EQ(view.hud.banners.back().text, "Gold-Goblin besiegt! +" + std::to_string(coins) + " G!");
        EXPECT_EQ(view.hud.banners.back().colour, 0xffffd700u);
        paid.push_back(coins);
        player().onInventoryChange = nullptr;
        view.states.pop();
    }
    std::sort(paid.begin(), paid.end());
    paid.erase(std::unique(paid.begin(), paid.end()), paid.end());
    EXPECT_EQ(paid, (std::vector<int>{200, 300, 400}));

    open(1, {"@G."});
    right();
    fight()->onLose();
    view.states.pop();
    EXPECT_EQ(shown().phase, kEjected);
    right();
    EXPECT_EQ(shown().playerX, 0) << "no steps once ejected";
}

TEST_F(MineScreenTest, TrapsFairiesAndSnakesHurtHealAndPoison) {
    player().life = 20;  // full health 120
    open(1, {"@TFS"});
    core::rng().engine().seed(31);
    core::Rng r(31);
    right();
    int const trap = std::max(1, static_cast<int>((0.2f + 0.15f * r.nextFloat()) * 120.0f));
    EXPECT_EQ(player().health, 120 - trap);
    EXPECT_EQ(shown().effectAmount, trap);
    tapContinue();
    right();
    EXPECT_EQ(player().health, 120);
    EXPECT_EQ(shown().effectKind, 2);
    EXPECT_EQ(shown().effectAmount, trap);
    tapContinue();
    right();
    EXPECT_EQ(shown().effectKind, 3);
    EXPECT_EQ(player().health, 112);
    EXPECT_EQ(shown().effectAmount, 8);
    sounds();
    // Six ticks of 5 every 1.2 s, in every phase, also under a fight.
    view.states.push(game::makeCombatState(view, "x", 10, 1, 0, game::EnemyType::Goblin, 1, false, {}, {}, {}));
    sounds();
    for (int i = 0; i < 11; ++i) view.update(0.1f);
    EXPECT_EQ(player().health, 112);
    view.update(0.1f);
    EXPECT_EQ(player().health, 107);
    EXPECT_EQ(sounds(), std::vector<std::string>{"combat_hurt"});
    for (int i = 0; i < 80; ++i) view.update(0.1f);
    EXPECT_EQ(player().health, 82);
    view.states.pop();
    EXPECT_EQ(shown().poisonTicks, 0);
    EXPECT_EQ(shown().phase, kPlay);
}

TEST_F(MineScreenTest, HealthBelowOneEjects) {
    // A trap at 1 HP, a snake at 8 HP, the last poison tick at 5 HP while mining.
    open(1, {"@T"});
    player().health = 1;
    right();
    EXPECT_EQ(player().health, 0);
    EXPECT_EQ(shown().phase, kEjected);
    view.states.pop();

    open(1, {"@S"});
    player().health = 8;
    right();
    EXPECT_EQ(shown().phase, kEjected);
    view.states.pop();

    open(1, {"@S.O"});
    player().health = 20;
    right();
    tapContinue();
    right();
    right();
    EXPECT_EQ(shown().phase, kMining);
    view.update(1.2f);
    EXPECT_EQ(player().health, 7);
    view.update(1.2f);
    EXPECT_EQ(player().health, 2);
    view.update(1.2f);
    EXPECT_EQ(player().health, 0);
    EXPECT_EQ(shown().phase, kEjected);
    EXPECT_EQ(shown().poisonTicks, 0);
}

TEST_F(MineScreenTest, QuitClosesTheMineAndLeavesTheEntrancesAlone) {
    auto entrances = [&] {
        std::vector<std::pair<int, int>> at;
        for (auto const& o : view.world->objects())
            if (o->type == game::ObjectType::MINE_ENTRANCE) at.push_back({o->x(), o->y()});
        return at;
    };
    auto const before = entrances();
    open(1, {"@.."});
    right();
    sounds();
    tapQuit();
    EXPECT_EQ(top(), "Below");
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(entrances(), before);
    EXPECT_EQ(view.soundManager.currentMusic(), "game");
}

}  // namespace
