// A mine visit's rules on hand-made caves: starting, the steps with their
// sounds, undo, crates, the goblins' turn and the fights they start with
// their numbers and ends, traps, fairies, snakes and the poison, mining and
// the vein's loot, the gold goblin, completion and leaving. No window.
#include "game/mine/mine_visit.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/game_model.h"
#include "game/items/item_type.h"
#include "game/mine/mine_generator.h"
#include "game/mine/mine_loot.h"
#include "game/player.h"
#include "game/skills.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "i18n/i18n.h"
#include "support/outcome_sounds.h"
#include "support/temp_home.h"

namespace {

using game::ItemType;
using game::mine::GoblinVariant;
using game::mine::MineEffect;
using game::mine::MineLevel;
using game::mine::MineOutcome;
using game::mine::MinePhase;
using game::mine::MineTile;
using game::mine::MineVisit;
using Sounds = std::vector<std::string>;
using Lines = std::vector<std::pair<ItemType, int>>;
using Variants = std::map<std::pair<int, int>, int>;

// The variants by cell (x, y), as 0..3.
Variants variantsOf(MineVisit const& v) {
    // A cell's key holds x in the upper 32 bits and y in the lower 32. Splitting it gives readable
    // pairs, so a test can write {{7, 1}, 2} for a blood goblin at x 7, y 1.
    Variants out;
    for (auto const& [key, variant] : v.goblinVariants)
        out[{static_cast<int>(key >> 32), static_cast<int>(key & 0xffffffffu)}] = static_cast<int>(variant);
    return out;
}

// The first seed whose first vein of a one-vein copper level (day 1, MINING
// 0) rolls `lines` lines.
std::uint32_t seedWithLines(std::size_t lines) {
    // Tries seeds from 1 upwards with no end, so ask only for a line count that a roll can
    // produce. The seed fits only when the generator is set to it right before the roll, on the
    // same kind, day and MINING.
    for (std::uint32_t s = 1;; ++s) {
        core::Rng r(s);
        if (game::mine::rollVeinLoot(0, 0, 1, {}, 1, 0, r).lines.size() == lines) return s;
    }
}
// Seeds whose first uniform draw is below 0.15 (lucky) or not.
std::uint32_t goldGoblinSeed(bool lucky) {
    // Counts up until the first uniform draw falls on the wanted side of 0.15, the gold goblin's
    // chance after a vein is emptied. It works only if that chance is the first draw after
    // seeding, which collect sees to.
    std::uint32_t s = 1;
    while ((core::Rng(s).nextFloat() < 0.15f) != lucky) ++s;
    return s;
}

// Each test gets a fresh fixture with its own model, visit and generator. The rules draw from rng,
// while startMineVisit draws from the global core::rng(), so tests of the start seed that one
// instead.
struct MineVisitTest : ::testing::Test {
    game::GameModel model{testsupport::makeTempDir("mine")};
    MineVisit visit;
    core::Rng rng{1};

    void SetUp() override {
        // The banner tests compare German texts, so the language is fixed here and does not depend
        // on what ran before.
        i18n::setLanguage("de");
        model.world = std::make_unique<game::World>(64, 64, model.tileSize, game::World::BareGround{});
        model.world->day = 1;
        model.player = std::make_unique<game::Player>(4, 4);
        // Starts with an empty list, so that the banners found later come from the mine's rules.
        model.hud.banners.clear();
    }
    game::Player& player() { return *model.player; }
    // A copper mine's visit on the cave of `rows`, in the play phase.
    void stage(std::vector<std::string> const& rows, Variants const& variants = {}, int kind = 0) {
        // Resets the visit alone. Health, inventory, experience, banners and the day carry over
        // from one stage call to the next within a test, so tests that stage repeatedly clear what
        // they need cleared.
        visit = MineVisit{};
        visit.kind = kind;
        game::mine::restageMineVisit(visit, game::mine::levelFromText(rows), variants);
    }
    MineOutcome step(int sx, int sy) { return game::mine::stepMine(model, visit, rng, sx, sy); }
    MineOutcome right() { return step(1, 0); }
    MineOutcome left() { return step(-1, 0); }
    MineOutcome up() { return step(0, -1); }
    MineOutcome down() { return step(0, 1); }
    // Frames of dt; the sounds they asked for.
    Sounds advance(float dt, int frames = 1) {
        // Sounds are gathered after each frame, in order, so a test can tell both which were asked
        // for and how many.
        Sounds heard;
        for (int i = 0; i < frames; ++i)
            for (std::string const& s : testsupport::soundNames(game::mine::advanceMineVisit(model, visit, rng, dt).rule))
                heard.push_back(s);
        return heard;
    }
    std::string text() const { return game::mine::levelText(visit.level); }
    std::pair<int, int> at() const { return {visit.playerX, visit.playerY}; }
    int xp(game::SkillType s) { return player().skills.get(s).xp; }
    // Falls back to an empty text, since back() on an empty list is undefined.
    std::string lastBanner() const { return model.hud.banners.empty() ? "" : model.hud.banners.back().text; }
    std::uint32_t lastColour() const { return model.hud.banners.empty() ? 0 : model.hud.banners.back().colour; }

    // Steps right onto the vein and mines it; the loot is rolled at seed.
    Lines mineVein(std::uint32_t seed) {
        // The vein must lie directly to the player's right. 59 frames of 0.05 s bring the mining
        // to about 2.95 s, and the generator is seeded only then, so the loot roll in the next
        // frame starts at the given seed.
        right();
        advance(0.05f, 59);
        rng.engine().seed(seed);
        advance(0.06f);  // past 3.0 s whatever the sum's rounding
        // An EXPECT and not an ASSERT, because ASSERT returns without a value and cannot be used
        // in a function that returns one.
        EXPECT_EQ(visit.phase, MinePhase::Loot);
        return visit.loot;
    }
    // Lets the reveal run out and collects at seed.
    MineOutcome collect(std::uint32_t seed = 1) {
        // 80 frames are 4 s, past the 3.1 s that five lines need. The seed is set after the wait,
        // so the gold goblin's chance is the first draw of the collecting.
        advance(0.05f, 80);
        EXPECT_TRUE(game::mine::mineLootReady(visit));
        rng.engine().seed(seed);
        return game::mine::collectMineLoot(model, visit, rng);
    }
};

// Full health is 100 plus life. At the largest int that sum would overflow, so it stops at the
// maximum, and the visit's start fills health to the same value.
TEST_F(MineVisitTest, FullHealthIsThePlayersMaximumAndSaturatesAtTheLargestLife) {
    player().life = 25;
    EXPECT_EQ(game::mine::mineFullHealth(model), 125);
    player().life = std::numeric_limits<int>::max();  // a loaded save's worst
    EXPECT_EQ(game::mine::mineFullHealth(model), std::numeric_limits<int>::max());
    static_cast<void>(game::mine::startMineVisit(model, 1));
    EXPECT_EQ(player().health, std::numeric_limits<int>::max());
}

// The expected cave and variants are replayed from the global generator at the same seed. Then the
// visit starts from that seed again, and the next draw of both runs must agree.
TEST_F(MineVisitTest, AVisitStartsInTheIntroWithTheDaysCaveItsGoblinVariantsAndFullHealth) {
    player().life = 25;
    player().health = 3;
    model.world->day = 200;  // creature level 11: the largest band
    for (std::uint32_t seed : {3u, 17u, 40u}) {
        core::rng().engine().seed(seed);
        MineLevel const expected = game::mine::generate(11, 1);
        Variants variants;
        // The variants are drawn after the whole cave is generated, one draw per goblin, row by
        // row from left to right. Another loop order would give the draws to the wrong goblins.
        for (int y = 0; y < expected.height; ++y)
            for (int x = 0; x < expected.width; ++x)
                if (expected.at(x, y) == MineTile::Goblin) {
                    float const u = core::rng().nextFloat();
                    // 60 percent are plain, 25 percent shadow and 15 percent blood goblins. The
                    // gold one, 3, is not rolled at the start; it comes from emptied veins.
                    variants[{x, y}] = u < 0.6f ? 0 : (u < 0.85f ? 1 : 2);
                }
        std::uint32_t const after = core::rng().next();
        core::rng().engine().seed(seed);
        MineVisit const v = game::mine::startMineVisit(model, 1);
        EXPECT_EQ(core::rng().next(), after) << "no other draws, seed " << seed;
        EXPECT_EQ(v.kind, 1);
        EXPECT_EQ(v.phase, MinePhase::Intro);
        EXPECT_EQ(v.level.width, 12);
        EXPECT_EQ(game::mine::levelText(v.level), game::mine::levelText(expected));
        EXPECT_EQ(std::pair(v.playerX, v.playerY), std::pair(expected.entryX, expected.entryY));
        EXPECT_EQ(v.oreTotal, static_cast<int>(std::count(expected.tiles.begin(), expected.tiles.end(), MineTile::Ore)));
        EXPECT_EQ(variantsOf(v), variants) << "seed " << seed;
        // Full health is 100 + 25, so the start heals the player from 3.
        EXPECT_EQ(player().health, 125);
    }
}

TEST_F(MineVisitTest, TheIntroEndsAfterTwoSecondsOrAtOnceWhenEnded) {
    visit = MineVisit{};
    // Two frames of 1.0 s add up to exactly 2.0 in floating point, which makes the strict
    // comparison testable.
    advance(1.0f, 2);
    EXPECT_EQ(visit.phase, MinePhase::Intro) << "2.0 s is not yet above 2.0 s";
    advance(0.05f);
    EXPECT_EQ(visit.phase, MinePhase::Play);

    visit = MineVisit{};
    game::mine::endMineIntro(visit);
    EXPECT_EQ(visit.phase, MinePhase::Play);
}

// One step to the right in a one-row cave for each kind of target. The player is shared between
// the cases, so health lost to the trap carries on into the fairy's case, which heals it.
TEST_F(MineVisitTest, EachTargetPlaysItsSoundsAndMovesOrNot) {
    struct Case {
        char const* name;
        std::vector<std::string> rows;
        Sounds sounds;
        bool moves;
        MinePhase phase;
    } const cases[] = {
        {"floor", {"@."}, {"item_place"}, true, MinePhase::Play},
        {"rock", {"@#"}, {"rock_hit"}, false, MinePhase::Play},
        {"outside the grid", {"@"}, {"rock_hit"}, false, MinePhase::Play},
        {"ore", {"@O"}, {"gather"}, true, MinePhase::Mining},
        {"trap", {"@T"}, {"combat_hit", "combat_hurt"}, true, MinePhase::Play},
        {"fairy", {"@F"}, {"level_up", "complete"}, true, MinePhase::Play},
        {"snake", {"@S"}, {"combat_miss", "combat_hurt"}, true, MinePhase::Play},
        {"goblin", {"@G"}, {"combat_hurt"}, false, MinePhase::Play},
    };
    for (Case const& c : cases) {
        stage(c.rows);
        MineOutcome const out = right();
        EXPECT_EQ(testsupport::soundNames(out.rule), c.sounds) << c.name;
        // The goblin is the one target that asks for a fight: it attacks from its cell while the
        // player's step into it is refused.
        EXPECT_EQ(out.fight.wanted, std::string(c.name) == "goblin") << c.name;
        EXPECT_EQ(visit.playerX, c.moves ? 1 : 0) << c.name;
        EXPECT_EQ(visit.steps, c.moves ? 1 : 0) << c.name;
        // The grid and the player's coordinates are kept separately, so both must name the same
        // cell, after a refused step too.
        EXPECT_EQ(visit.level.at(visit.playerX, 0), MineTile::Player) << c.name;
        // A step puts one snapshot on the stack even when it is refused, as at the rock. Ore is
        // the exception: starting to mine empties the stack.
        EXPECT_EQ(visit.undoStack.size(), std::string(c.name) == "ore" ? 0u : 1u) << c.name;
        EXPECT_EQ(visit.phase, c.phase) << c.name;
        EXPECT_FALSE(out.rule.finished) << c.name;
    }
}

TEST_F(MineVisitTest, StepsFaceThePlayerTheWayTheyGo) {
    stage({"#####", "#...#", "#.@.#", "#...#", "#####"});
    struct Case {
        int sx, sy;
        game::FaceDir face;
    } const cases[] = {{1, 0, game::FaceDir::RIGHT}, {-1, 0, game::FaceDir::LEFT}, {0, 1, game::FaceDir::DOWN},
                       {0, -1, game::FaceDir::UP}};
    // After each step the opposite one returns the player to the middle, so every direction starts
    // from the same open cell.
    for (Case const& c : cases) {
        step(c.sx, c.sy);
        EXPECT_EQ(player().faceDir, c.face) << c.sx << ", " << c.sy;
        step(-c.sx, -c.sy);
    }
}

// The stack gets four snapshots: a bump into the wall, a step, a crate push and a blocked push.
// Undoing them one by one shows what comes back with each.
TEST_F(MineVisitTest, UndoRestoresCellsAndStepsButNothingElse) {
    stage({"#######", "#@.C.S#", "#.....#", "#######"});
    std::string const start = text();
    EXPECT_FALSE(game::mine::undoMineStep(visit)) << "an empty stack";
    EXPECT_EQ(text(), start);

    up();  // into the wall: a snapshot all the same
    EXPECT_EQ(visit.undoStack.size(), 1u);
    EXPECT_EQ(visit.steps, 0);
    right();
    // The player goes to x 3 and the crate from x 3 to x 4, right in front of the snake at x 5.
    right();  // pushes the crate onto the floor
    EXPECT_EQ(text(), "#######\n#..@CS#\n#.....#\n#######\n");
    right();  // the crate stands before the snake: nothing moves
    EXPECT_EQ(text(), "#######\n#..@CS#\n#.....#\n#######\n");
    EXPECT_EQ(visit.steps, 2);
    EXPECT_EQ(visit.undoStack.size(), 4u);

    // Changed by hand between the steps and the undos, so a snapshot that held health would show.
    player().health = 40;
    // The first undo takes back the blocked push and still lowers the steps from 2 to 1; the
    // second takes back the crate's move and lowers them to 0. So an undo lowers the count even
    // for a step that had not counted.
    game::mine::undoMineStep(visit);
    game::mine::undoMineStep(visit);
    EXPECT_EQ(text(), "#######\n#.@C.S#\n#.....#\n#######\n");
    EXPECT_EQ(visit.steps, 0);
    // Takes back the first real step. The count is already 0 and must stay there.
    game::mine::undoMineStep(visit);
    EXPECT_EQ(visit.steps, 0) << "never below 0";
    // The last snapshot is the one from the bump into the wall. Undoing it changes no cell but
    // still reports true and empties the stack.
    EXPECT_TRUE(game::mine::undoMineStep(visit));
    EXPECT_EQ(text(), start);
    EXPECT_EQ(at(), std::pair(1, 1));
    EXPECT_TRUE(visit.undoStack.empty());
    EXPECT_EQ(player().health, 40) << "health is not undone";
}

TEST_F(MineVisitTest, UndoKeepsTheNewestFiftySnapshots) {
    stage({"#####", "#@..#", "#####"});
    // Even turns go right and odd ones left, so all 60 steps succeed on the short floor and each
    // leaves a snapshot. The oldest 10 are dropped.
    for (int i = 0; i < 60; ++i) (i % 2 ? left() : right());
    EXPECT_EQ(visit.undoStack.size(), 50u);
    EXPECT_EQ(visit.steps, 60);
    // Of the 55 undos, 50 find a snapshot and the last 5 do nothing, so the steps fall from 60 to
    // 10 and not to 5.
    for (int i = 0; i < 55; ++i) game::mine::undoMineStep(visit);
    EXPECT_EQ(visit.steps, 10);
    EXPECT_TRUE(visit.undoStack.empty());
}

TEST_F(MineVisitTest, UndoNeverBringsBackPoisonOrAGoblinsVariant) {
    stage({"#########", "#@S....G#", "#########"}, {{{7, 1}, 2}});
    // The step onto the snake costs 8 of 100 health and starts six poison ticks. In the same turn
    // the goblin walks from x 7 to x 6 and its variant entry moves along.
    right();
    EXPECT_EQ(visit.poisonTicks, 6);
    game::mine::closeMineEffect(visit);
    EXPECT_FALSE(visit.effectShown);
    EXPECT_EQ(visit.effectKind, MineEffect::None);
    game::mine::undoMineStep(visit);
    EXPECT_EQ(visit.poisonTicks, 6);
    EXPECT_EQ(player().health, 92);
    // The blood goblin walked one cell toward the player; undo puts it back,
    // but its variant stays at the cell it walked to.
    EXPECT_EQ(visit.level.at(7, 1), MineTile::Goblin);
    EXPECT_EQ(variantsOf(visit), (Variants{{{6, 1}, 2}}));
    EXPECT_EQ(visit.level.at(2, 1), MineTile::Snake) << "the hidden snake is back in its cell too";
    // The goblin restored by undo has no entry: it walks on as a plain goblin.
    game::mine::closeMineEffect(visit);
    // The restored goblin steps from x 7 to x 6 again. Having no entry at x 7, it counts as plain,
    // and its 0 replaces the 2 that had stayed at x 6.
    right();
    EXPECT_EQ(variantsOf(visit), (Variants{{{6, 1}, 0}}));
}

// Once mining starts there is no way back: the stack is empty, undo reports false and steps are
// ignored until the loot is collected.
TEST_F(MineVisitTest, MiningAVeinEmptiesTheUndoStackAndEndsInTheLootAfterThreeSeconds) {
    stage({"######", "#@.O.#", "######"});
    right();
    right();
    EXPECT_EQ(visit.phase, MinePhase::Mining);
    EXPECT_TRUE(visit.undoStack.empty());
    EXPECT_FALSE(game::mine::undoMineStep(visit));
    EXPECT_EQ(visit.level.at(3, 1), MineTile::Player);
    left();
    EXPECT_EQ(visit.playerX, 3) << "no steps while mining";
    // 29 frames of 0.1 s are 2.9 s, then 2.95 and 3.01. The frames avoid landing on 3.0 itself,
    // where rounding in the sum could decide either way.
    advance(0.1f, 29);
    EXPECT_EQ(visit.phase, MinePhase::Mining);
    advance(0.05f);
    EXPECT_EQ(visit.phase, MinePhase::Mining);
    advance(0.06f);
    EXPECT_EQ(visit.phase, MinePhase::Loot);
    // The vein counts as mined when its time is up, before the loot is collected.
    EXPECT_EQ(visit.oresMined, 1);
}

TEST_F(MineVisitTest, ThePickaxeHitsTheRockOncePerSwing) {
    // 1.5 swings a second, each striking at 0.8 of its turn: at 0.53, 1.2,
    // 1.87 and 2.53 s of the three seconds.
    stage({"@O...."});
    right();
    // 179 frames of 1/60 s are about 2.98 s, just short of the loot, so its sound cannot mix in. A
    // swing takes 2/3 s, and a fifth strike would come at 3.2 s, after the mining has ended.
    Sounds const heard = advance(1.0f / 60, 179);
    EXPECT_EQ(visit.phase, MinePhase::Mining);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "rock_hit"), 4);
    EXPECT_EQ(heard.size(), 4u);
}

// Each row starts with one more floor cell, so the player stands at x 1 and the crate at x 2;
// playerX 2 means that the push worked.
TEST_F(MineVisitTest, ACrateMovesOntoFloorBreaksOnOreOrAGoblinAndOtherwiseStays) {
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
        // The last two cases break the crate. Against ore the vein survives and the player takes
        // the crate's cell; against a goblin both crate and goblin are gone. With nothing beyond,
        // as in "@C", the grid's edge holds the crate like a wall.
        stage({std::string(".") + c.beyond});
        MineOutcome const out = right();
        EXPECT_EQ(text(), c.after) << c.beyond;
        EXPECT_EQ(visit.playerX, c.playerX) << c.beyond;
        // The first sound is the same whether the crate moves, breaks or stays.
        EXPECT_STREQ(out.rule.sounds[0], "item_place") << c.beyond;
    }
}

TEST_F(MineVisitTest, GoblinsCloseInRowByRowAndOnlyTheFirstNeighbourAttacks) {
    // (5, 1) is farther along x: it steps left. (2, 4) is in the player's
    // column below; its step up is free.
    stage({"#######", "#@...G#", "#.....#", "#.....#", "#.G...#", "#######"});
    // The player goes to (1, 2). The goblin at (5, 1) is 4 away in x and 1 in y, so it closes the
    // larger gap and moves to (4, 1). The one at (2, 4) is 1 away in x and 2 in y, so it goes up
    // to (2, 3).
    EXPECT_FALSE(down().fight.wanted) << "no goblin beside the player yet";
    EXPECT_EQ(text(),
              "#######\n"
              "#...G.#\n"
              "#@....#\n"
              "#.G...#\n"
              "#.....#\n"
              "#######\n");
    MineOutcome const out = right();  // the goblin at (2, 3) is now beside the player, below
    EXPECT_TRUE(out.fight.wanted);
    EXPECT_EQ(testsupport::soundNames(out.rule), (Sounds{"item_place", "combat_hurt"}));
    EXPECT_EQ(visit.level.at(2, 3), MineTile::Floor) << "the attacker leaves the board at once";
    EXPECT_EQ(at(), std::pair(2, 2));
}

// A step brings at most one fight. The second goblin stands beside the player as well but has to
// wait for the next step.
TEST_F(MineVisitTest, TwoGoblinsBesideThePlayerAttackOneAfterTheOther) {
    // Both stand two steps from (2, 2); (1, 3) steps right onto (2, 3), the
    // other cannot follow it and steps up onto (3, 2).
    stage({"#####", "#...#", "#@..#", "#G.G#", "#####"}, {{{1, 3}, 1}, {{3, 3}, 2}});
    MineOutcome out = right();
    EXPECT_EQ(out.fight.name, "Schatten-Goblin") << "the one below attacks before the one on the right";
    EXPECT_EQ(visit.level.at(2, 3), MineTile::Floor);
    EXPECT_EQ(visit.level.at(3, 2), MineTile::Goblin);
    // The fight returned by the step is handed back with its end. Fleeing brings a banner and
    // leaves the visit in play, and the goblin that attacked does not return.
    game::mine::settleMineFight(model, visit, rng, out.fight, game::FightEnd::Flee);
    EXPECT_EQ(lastBanner(), "Aus der Mine geflohen!");
    EXPECT_EQ(lastColour(), 0xffffe650u);
    EXPECT_EQ(visit.phase, MinePhase::Play);
    // From (3, 2) the goblin is one cell off in both x and y. It steps sideways to (2, 2), which
    // puts it below the player at (2, 1).
    out = up();  // the other goblin follows onto (2, 2), below the player, and attacks
    EXPECT_EQ(out.fight.name, "Blut-Goblin");
}

TEST_F(MineVisitTest, AGoblinInThePlayersColumnBlockedVerticallyStepsLeft) {
    // The wall at (3, 4) closes the way up, and the goblin has no gap in x to close. Both side
    // cells are free, so the result shows that left is tried first.
    stage({"#######", "#.....#", "#..@..#", "#.....#", "#..#..#", "#..G..#", "#######"});
    up();  // player to (3, 1); the goblin at (3, 5) is blocked above, tries x -1
    EXPECT_EQ(visit.level.at(2, 5), MineTile::Goblin) << text();
    EXPECT_EQ(visit.level.at(4, 5), MineTile::Floor);
}

// The opponent's hit points follow from the player's attack, stat total and strength, its damage
// from life and one draw; the variant's factors are applied last. The test computes each value
// again next to the rule.
TEST_F(MineVisitTest, TheFightIsSizedByTheSwordTheStatsAndTheVariant) {
    struct Case {
        ItemType sword;  // kNoItem: none
        int statTotal, strength, life, variant;
        char const* name;
        std::uint32_t colour;
        float hpFactor, damageFactor;
        int attack;
    } const cases[] = {
        {game::kNoItem, 0, 0, 0, 0, "Goblin", 0xff3c8c32u, 1.0f, 1.0f, 13},
        {ItemType::SWORD, 650, 3, 40, 1, "Schatten-Goblin", 0xff3c3746u, 1.15f, 1.05f, 13},
        {ItemType::COPPER_SWORD, 5000, 0, 0, 2, "Blut-Goblin", 0xffb43223u, 1.3f, 1.12f, 19},
        {ItemType::BRASS_SWORD, 399, 40, 10, 3, "Gold-Goblin", 0xffdcb428u, 0.7f, 0.8f, 24},
        {ItemType::SILVER_SWORD, 100, 0, 0, 0, "Goblin", 0xff3c8c32u, 1.0f, 1.0f, 28},
        {ItemType::GOLD_SWORD, 100, 0, 0, 0, "Goblin", 0xff3c8c32u, 1.0f, 1.0f, 39},
    };
    // Day 45 gives the creature level 3 that is checked below.
    model.world->day = 45;
    for (Case const& c : cases) {
        player().inventory.clear();
        if (c.sword != game::kNoItem) {
            player().inventory[c.sword] = 1;
            player().inventory[ItemType::SWORD] = 1;  // a lesser sword never counts before a better one
        }
        player().statTotal = c.statTotal;
        player().strength = c.strength;
        player().life = c.life;
        // The variant is passed for the goblin's cell (1, 0), where it already stands beside the
        // player.
        stage({"@G"}, {{{1, 0}, c.variant}});
        rng.engine().seed(77);
        core::Rng r(77);
        MineOutcome const out = right();
        ASSERT_TRUE(out.fight.wanted) << c.name;
        // The damage takes the first draw after seeding: 5 to 10 percent of 100 + life, at least
        // 2. With life 40 that is between 7 and 14 before the variant's factor.
        float const u = r.nextFloat();
        int const damage = std::max(2, static_cast<int>((0.05f + 0.05f * u) * static_cast<float>(100 + c.life)));
        // The table holds the attack by sword alone. The bonuses from skills and equipment are
        // added from the player, so the test does not depend on their values.
        int const attack = c.attack + player().skills.combatDamageBonus() + player().combatAttackBonus();
        int const a = attack <= 7 ? 4 : attack / 2;
        // The factor grows by 1 for every 200 stat points above 200 and stays between 3 and 8. A
        // total of 650 gives 450 / 200 + 3 = 5, 399 gives 3, and 5000 would give 27 but is held at
        // 8.
        int const f = std::clamp((c.statTotal - 200) / 200 + 3, 3, 8);
        // Strength sets a lower bound for the hit points: strength 40 means at least 2 x 40 + 10 =
        // 90, however weak the attack is.
        int const hp = std::max(a * f, 2 * c.strength + 10);
        game::mine::MineFight const& fight = out.fight;
        EXPECT_EQ(fight.name, c.name);
        EXPECT_EQ(static_cast<int>(fight.variant), c.variant);
        EXPECT_EQ(fight.colour, c.colour) << c.name;
        // The variant's factor comes after the lower bound, so a gold goblin with its 0.7 can end
        // up below that bound.
        EXPECT_EQ(fight.maxHp, static_cast<int>(static_cast<float>(hp) * c.hpFactor)) << c.name;
        EXPECT_EQ(fight.damage, static_cast<int>(static_cast<float>(damage) * c.damageFactor)) << c.name;
        EXPECT_EQ(fight.level, 3);
        EXPECT_EQ(visit.playerX, 0) << "the player stays put";
        EXPECT_EQ(visit.level.at(1, 0), MineTile::Floor) << "the goblin is gone whatever the fight brings";
    }
}

// Each win is worth 40 combat experience whatever the variant. The variant decides the banner, and
// coins come from the gold goblin alone.
TEST_F(MineVisitTest, AWonFightPaysExperienceAndTheGoldGoblinCoins) {
    struct Case {
        GoblinVariant variant;
        char const* banner;
    } const cases[] = {{GoblinVariant::Goblin, "Goblin besiegt!"},
                       {GoblinVariant::Shadow, "Schatten-Goblin besiegt!"},
                       {GoblinVariant::Blood, "Blut-Goblin besiegt!"}};
    for (Case const& c : cases) {
        stage({"@G"}, {{{1, 0}, static_cast<int>(c.variant)}});
        int const before = xp(game::SkillType::COMBAT);
        MineOutcome const out = right();
        game::mine::settleMineFight(model, visit, rng, out.fight, game::FightEnd::Win);
        EXPECT_EQ(xp(game::SkillType::COMBAT), before + 40);
        EXPECT_EQ(lastBanner(), c.banner);
        EXPECT_EQ(lastColour(), 0xff64dc64u);
        EXPECT_EQ(player().itemCount(ItemType::COIN), 0);
        EXPECT_EQ(visit.phase, MinePhase::Play);
    }

    // The gold goblin pays 200, 300 or 400 coins in the first 20 days, booked under "Mine".
    std::vector<int> paid;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        // The coins of the last round must go, because the checks below compare the full count and
        // not the difference.
        player().inventory.clear();
        stage({"@G"}, {{{1, 0}, 3}});
        std::string reason;
        // The callback catches the reason given with the inventory change. It refers to reason,
        // which lives for one round of the loop, so it is taken off again before the round ends.
        player().onInventoryChange = [&](ItemType, int, std::string const& why) { reason = why; };
        MineOutcome const out = right();
        int const before = xp(game::SkillType::COMBAT);
        // Seeded after the step, because the attack itself draws for its damage. The payment is
        // then the first draw.
        rng.engine().seed(seed);
        core::Rng r(seed);
        game::mine::settleMineFight(model, visit, rng, out.fight, game::FightEnd::Win);
        int const coins = player().itemCount(ItemType::COIN);
        // The draw gives 220 to 419, and the division cuts it down to whole hundreds: a remainder
        // of 79 gives 299 and pays 200, 80 gives 300, and 180 gives 400.
        EXPECT_EQ(coins, static_cast<int>((r.next() % 200u + 220) / 100 * 100));
        EXPECT_EQ(xp(game::SkillType::COMBAT), before + 40);
        EXPECT_EQ(reason, "Mine");
        EXPECT_EQ(lastBanner(), "Gold-Goblin besiegt! +" + std::to_string(coins) + " G!");
        EXPECT_EQ(lastColour(), 0xffffd700u);
        paid.push_back(coins);
        player().onInventoryChange = nullptr;
    }
    // Sorting and dropping repeats leaves the distinct payments, which shows that all three
    // amounts occur and no others.
    std::sort(paid.begin(), paid.end());
    paid.erase(std::unique(paid.begin(), paid.end()), paid.end());
    EXPECT_EQ(paid, (std::vector<int>{200, 300, 400}));

    // Later days add 100 for every 5 bands of 20 days: day 100 pays 300 to 500.
    model.world->day = 100;
    stage({"@G"}, {{{1, 0}, 3}});
    player().inventory.clear();
    MineOutcome const out = right();
    rng.engine().seed(5);
    core::Rng r(5);
    game::mine::settleMineFight(model, visit, rng, out.fight, game::FightEnd::Win);
    // The sum now runs from 320 to 519, so the payments are 300, 400 or 500.
    EXPECT_EQ(player().itemCount(ItemType::COIN), static_cast<int>((r.next() % 200u + 100 + 220) / 100 * 100));
}

// Near the top of int the backpack takes what fits; the rest stays in the
// vein, the popup closes and the visit goes on. Using the vein again once
// there is room brings the rest along.
TEST_F(MineVisitTest, LootAndGoblinGoldPastTheTopOfIntStayInTheMine) {
    stage({"@O..O"});
    // A real vein is mined to reach the loot phase with its cell and timers set. The rolled lines
    // are then replaced by known ones, and the rolled gems are cleared so that none is collected
    // beside them.
    mineVein(seedWithLines(5));
    visit.loot = {{ItemType::COPPER_ORE, 3}, {ItemType::COIN, 1000}};
    visit.oreGems.clear();
    // This is 5 below the largest int, so 5 of the 1000 coins fit and 995 stay behind.
    player().addItem(ItemType::COIN, 2147483642);
    collect();
    EXPECT_EQ(player().itemCount(ItemType::COIN), 2147483647);
    EXPECT_EQ(player().itemCount(ItemType::COPPER_ORE), 3);
    // The visit's totals count what reached the backpack, not what the vein held.
    EXPECT_EQ(visit.visitTotals, (std::map<ItemType, int>{{ItemType::COPPER_ORE, 3}, {ItemType::COIN, 5}}));
    EXPECT_EQ(visit.phase, MinePhase::Play) << "the popup closes";
    EXPECT_TRUE(visit.loot.empty());
    ASSERT_EQ(visit.veinRests.size(), 1u);
    EXPECT_EQ(visit.veinRests.at(game::mine::cellKey(1, 0)).loot, (Lines{{ItemType::COIN, 995}}))
        << "the rest stays in the vein";
    std::vector<std::string> said;
    for (auto const& b : model.hud.banners) said.push_back(b.text);
    auto const collected = std::find(said.begin(), said.end(), "Erz eingesammelt!");
    ASSERT_NE(collected, said.end());
    // Three banners from the first match to the end: the collecting, the full backpack and the
    // note on the rest, in that order. This also guards the two indexed reads below.
    ASSERT_EQ(said.end() - collected, 3);
    EXPECT_EQ(collected[1], "G Voll — mehr passt nicht!");
    EXPECT_EQ(collected[2], "Der Rest bleibt in der Ader.");

    // Room again: the rest comes with the vein used again, and the last vein
    // completes the visit.
    player().inventory[ItemType::COIN] = 0;
    // The player still stands on the vein, so its rest can be opened again without a step, and the
    // loot comes back at once with no mining.
    game::mine::reopenVeinRest(visit);
    EXPECT_EQ(visit.loot, (Lines{{ItemType::COIN, 995}}));
    collect();
    EXPECT_EQ(player().itemCount(ItemType::COIN), 995);
    // The 5 coins from before and the 995 from now add up to the vein's 1000, with nothing lost or
    // counted twice.
    EXPECT_EQ(visit.visitTotals, (std::map<ItemType, int>{{ItemType::COPPER_ORE, 3}, {ItemType::COIN, 1000}}));
    EXPECT_TRUE(visit.loot.empty());
    EXPECT_TRUE(visit.veinRests.empty());
    EXPECT_EQ(visit.phase, MinePhase::Play);
    // Two steps bring the player next to the second vein at x 4; mineVein takes the last step
    // itself. With both veins empty the visit completes.
    right();
    right();
    mineVein(3);
    collect();
    EXPECT_EQ(visit.phase, MinePhase::Complete);

    // The gold goblin's coins the same way.
    player().inventory[ItemType::COIN] = 2147483642;
    stage({"@G"}, {{{1, 0}, 3}});
    MineOutcome const out = right();
    game::mine::settleMineFight(model, visit, rng, out.fight, game::FightEnd::Win);
    EXPECT_EQ(player().itemCount(ItemType::COIN), 2147483647);
    ASSERT_GE(model.hud.banners.size(), 2u);
    // The banner names the 5 coins that were really added, not the amount that was drawn. The note
    // about the full backpack follows it.
    EXPECT_EQ(model.hud.banners[model.hud.banners.size() - 2].text, "Gold-Goblin besiegt! +5 G!");
    EXPECT_EQ(lastBanner(), "G Voll — mehr passt nicht!");
}

// The gems go into the bag, which holds kMaxBagPieces: what finds no place
// stays in the vein as its rest. The popup closes and the player walks on;
// the vein stays ore, and using it again brings back exactly that rest, no
// new roll. The gold goblin's chance comes once the vein is empty, once.
TEST_F(MineVisitTest, GemsBeyondAFullBagStayInTheVeinUntilItIsUsedAgain) {
    // The second vein at (5, 3) stays untouched, so the visit remains in play through all the
    // collecting below.
    std::vector<std::string> const rows = {"#########", "#@O.....#", "#.......#", "#....O..#", "#########"};
    std::uint32_t const lucky = goldGoblinSeed(true);
    stage(rows);
    mineVein(7);
    auto const ruby = game::makeItemInstance(ItemType::RUBY, {0, 3, 0, 0});
    auto const topaz = game::makeItemInstance(ItemType::TOPAZ, {0, 0, 4, 0});
    using Gems = std::vector<std::shared_ptr<game::ItemInstance>>;
    visit.loot = {{ItemType::COPPER_ORE, 2}, {ItemType::RUBY, 1}, {ItemType::TOPAZ, 1}};
    // The gems are offered in this order. With one free place the ruby gets it and the topaz stays
    // behind.
    visit.oreGems = {ruby, topaz};
    auto const filler = game::makeItemInstance(ItemType::WOOL_HAT, {});
    // The bag holds the same filler piece many times over; just its size matters here, and it
    // leaves room for exactly one gem.
    player().bag.assign(game::kMaxBagPieces - 1, filler);
    // Collected at a lucky draw on purpose: if the vein's rest did not hold the chance back, the
    // gold goblin would appear here.
    MineOutcome out = collect(lucky);
    EXPECT_EQ(player().bag.size(), game::kMaxBagPieces);
    EXPECT_EQ(player().bag.back(), ruby);
    EXPECT_EQ(player().itemCount(ItemType::COPPER_ORE), 2);
    EXPECT_EQ(visit.visitGems, Gems{ruby});
    EXPECT_EQ(visit.visitTotals, (std::map<ItemType, int>{{ItemType::COPPER_ORE, 2}, {ItemType::RUBY, 1}}));
    EXPECT_EQ(visit.phase, MinePhase::Play);
    EXPECT_TRUE(visit.loot.empty());
    EXPECT_TRUE(visit.oreGems.empty());
    std::uint64_t const vein = game::mine::cellKey(2, 1);
    // The rest is stored under the vein's cell, with the loot line and the very same gem object,
    // so its stats are kept.
    ASSERT_EQ(visit.veinRests.count(vein), 1u);
    EXPECT_EQ(visit.veinRests.at(vein).loot, (Lines{{ItemType::TOPAZ, 1}}));
    EXPECT_EQ(visit.veinRests.at(vein).gems, Gems{topaz});
    EXPECT_FALSE(visit.goldGoblinSpawned) << "no chance while the vein keeps a rest";
    EXPECT_EQ(testsupport::soundNames(out.rule), (Sounds{"craft_done", "level_up"}));
    ASSERT_GE(model.hud.banners.size(), 2u);
    EXPECT_EQ(model.hud.banners[model.hud.banners.size() - 2].text,
              std::string(game::itemInfo(ItemType::TOPAZ).icon) + " Voll — mehr passt nicht!");
    EXPECT_EQ(lastBanner(), "Der Rest bleibt in der Ader.");
    EXPECT_EQ(lastColour(), 0xffffe650u);

    // The player walks off; the vein stays. Stepping into it with the bag
    // still full brings the same rest, and collecting closes it again.
    left();
    EXPECT_EQ(visit.level.at(2, 1), MineTile::Ore);
    // Stepping in goes straight to the loot without three seconds of mining. The step's own sound
    // comes first, then the one for the opened loot.
    out = right();
    EXPECT_EQ(testsupport::soundNames(out.rule), (Sounds{"gather", "complete"}));
    EXPECT_EQ(visit.phase, MinePhase::Loot);
    EXPECT_EQ(visit.loot, (Lines{{ItemType::TOPAZ, 1}}));
    EXPECT_EQ(visit.oreGems, Gems{topaz});
    EXPECT_EQ(visit.oresMined, 1) << "not a vein of its own";
    EXPECT_TRUE(visit.undoStack.empty());
    collect(lucky);
    EXPECT_EQ(visit.phase, MinePhase::Play);
    EXPECT_EQ(visit.veinRests.at(vein).gems, Gems{topaz});
    EXPECT_FALSE(visit.goldGoblinSpawned);

    // Room in the bag: a tap on the vein underfoot, and the rest comes.
    player().bag.erase(player().bag.begin());
    EXPECT_EQ(testsupport::soundNames(game::mine::reopenVeinRest(visit).rule), Sounds{"complete"});
    // This collecting leaves nothing behind, so the entry for the vein goes away and the lucky
    // draw now counts. The added level_up sound belongs to the goblin's arrival.
    out = collect(lucky);
    EXPECT_EQ(player().bag.back(), topaz);
    EXPECT_TRUE(visit.veinRests.empty());
    EXPECT_EQ(visit.visitGems, (Gems{ruby, topaz}));
    EXPECT_EQ(visit.visitTotals[ItemType::TOPAZ], 1);
    EXPECT_EQ(visit.phase, MinePhase::Play);
    EXPECT_TRUE(visit.goldGoblinSpawned) << "the emptied vein's chance";
    EXPECT_EQ(testsupport::soundNames(out.rule), (Sounds{"craft_done", "level_up", "level_up"}));
    EXPECT_EQ(lastBanner(), "Ein Gold-Goblin erscheint!");
    EXPECT_TRUE(testsupport::soundNames(game::mine::reopenVeinRest(visit).rule).empty()) << "nothing left";
    EXPECT_EQ(visit.phase, MinePhase::Play);
}

// A rest in the last vein does not hold the visit: it completes with its
// experience, and leaving leaves the rest behind.
TEST_F(MineVisitTest, TheLastVeinsRestStaysBehindAndTheVisitCompletesWithItsExperience) {
    // The bag is completely full, so the gem that a one-vein level is sure to give cannot be
    // taken, and the last vein is certain to keep a rest.
    auto const filler = game::makeItemInstance(ItemType::WOOL_HAT, {});
    player().bag.assign(game::kMaxBagPieces, filler);
    stage({"@O...."});
    Lines const loot = mineVein(seedWithLines(5));
    int const before = xp(game::SkillType::MINING);
    MineOutcome const out = collect();
    EXPECT_EQ(player().bag.size(), game::kMaxBagPieces);
    ASSERT_EQ(visit.veinRests.size(), 1u) << "a one-vein level always gives a gem";
    EXPECT_EQ(visit.phase, MinePhase::Complete);
    // Day 1 pays the base of 55. The rest in the vein does not reduce it.
    EXPECT_EQ(xp(game::SkillType::MINING), before + 55);
    EXPECT_EQ(testsupport::soundNames(out.rule), (Sounds{"craft_done", "level_up", "level_up"}));
    std::vector<std::string> said;
    for (auto const& b : model.hud.banners) said.push_back(b.text);
    EXPECT_NE(std::find(said.begin(), said.end(), "Der Rest bleibt in der Ader."), said.end());
    // The lines that are not gems go to the backpack in full; a full bag holds back the gems
    // alone.
    for (auto const& [type, count] : loot)
        if (!game::mine::isGem(type)) {
            EXPECT_EQ(player().itemCount(type), count);
        }
    // Waits until the summary allows leaving. The limit of 200 frames, 10 s, keeps a visit that
    // does not get ready from hanging the test.
    for (int i = 0; i < 200 && !game::mine::mineLeaveReady(visit); ++i) advance(0.05f);
    EXPECT_TRUE(game::mine::leaveMine(model, visit).finished);
}

TEST_F(MineVisitTest, ALostFightEjectsAndNoStepFollows) {
    stage({"@G."});
    MineOutcome const out = right();
    // The banners are counted before the fight is settled, so the comparison shows that a defeat
    // adds none, unlike a win or a flight.
    std::size_t const banners = model.hud.banners.size();
    game::mine::settleMineFight(model, visit, rng, out.fight, game::FightEnd::Lose);
    EXPECT_EQ(visit.phase, MinePhase::Ejected);
    EXPECT_EQ(model.hud.banners.size(), banners);
    right();
    EXPECT_EQ(visit.playerX, 0) << "no steps once ejected";
    // An ejected visit can be left at once, while a completed one first has to show its summary.
    EXPECT_TRUE(game::mine::mineLeaveReady(visit));
}

TEST_F(MineVisitTest, TrapsFairiesAndSnakesHurtHealAndPoison) {
    player().life = 20;  // full health 120
    player().health = 120;
    stage({"@TFS"});
    rng.engine().seed(31);
    core::Rng r(31);
    right();
    // A trap costs 20 to 35 percent of full health and at least 1. With 120 that is from 24 up to
    // about 42, cut to a whole number and drawn once.
    int const trap = std::max(1, static_cast<int>((0.2f + 0.15f * r.nextFloat()) * 120.0f));
    EXPECT_EQ(player().health, 120 - trap);
    EXPECT_TRUE(visit.effectShown);
    EXPECT_EQ(visit.effectKind, MineEffect::Trap);
    EXPECT_EQ(visit.effectAmount, trap);
    game::mine::closeMineEffect(visit);
    right();
    EXPECT_EQ(player().health, 120);
    EXPECT_EQ(visit.effectKind, MineEffect::Fairy);
    // The fairy's amount is the health it really gave back, here exactly what the trap had taken.
    EXPECT_EQ(visit.effectAmount, trap);
    game::mine::closeMineEffect(visit);
    right();
    EXPECT_EQ(visit.effectKind, MineEffect::Snake);
    EXPECT_EQ(player().health, 112);
    EXPECT_EQ(visit.effectAmount, 8);
    // Six ticks of 5 every 1.2 s.
    EXPECT_TRUE(advance(0.1f, 11).empty());
    EXPECT_EQ(player().health, 112);
    EXPECT_EQ(advance(0.1f), Sounds{"combat_hurt"});
    EXPECT_EQ(player().health, 107);
    // The remaining five ticks fall within the next 6 s, so 107 - 5 x 5 = 82. The 8 s run well
    // past them and show that the poison stops.
    advance(0.1f, 80);
    EXPECT_EQ(player().health, 82);
    EXPECT_EQ(visit.poisonTicks, 0);
}

TEST_F(MineVisitTest, HealthBelowOneEjects) {
    // A trap at 1 HP, a snake at 8 HP, the last poison tick at 5 HP while mining.
    stage({"@T"});
    // The trap would take far more than 1, yet health ends at 0 and does not go below.
    player().health = 1;
    right();
    EXPECT_EQ(player().health, 0);
    EXPECT_EQ(visit.phase, MinePhase::Ejected);

    stage({"@S"});
    player().health = 8;
    right();
    EXPECT_EQ(visit.phase, MinePhase::Ejected);

    stage({"@S.O"});
    // The snake leaves 12 health and the ticks bring it to 7, 2 and 0. The steps take no time of
    // their own, so the vein is reached before the first tick.
    player().health = 20;
    right();
    right();
    right();
    EXPECT_EQ(visit.phase, MinePhase::Mining);
    advance(1.2f);
    EXPECT_EQ(player().health, 7);
    advance(1.2f);
    EXPECT_EQ(player().health, 2);
    // This frame also brings the mining past 3 s. The poison is handled first and ejects the
    // player, so the loot's sound is not heard.
    EXPECT_EQ(advance(1.2f), Sounds{"combat_hurt"}) << "the tick ends the frame: no swing, no loot";
    EXPECT_EQ(player().health, 0);
    EXPECT_EQ(visit.phase, MinePhase::Ejected);
    // Just three of the six ticks have run; ejecting clears the others.
    EXPECT_EQ(visit.poisonTicks, 0);
}

TEST_F(MineVisitTest, TheLootIsRolledAtThreeSecondsAndRevealedLineByLineWithItsSounds) {
    std::uint32_t const seed = seedWithLines(5);
    stage({"@O...."});
    core::Rng replay(seed);
    // Replays the roll with the values the visit has at this point: copper, vein 0 of 1, nothing
    // collected, day 1 and MINING 0.
    Lines const want = game::mine::rollVeinLoot(0, 0, 1, {}, 1, 0, replay).lines;
    right();
    advance(0.05f, 59);
    rng.engine().seed(seed);
    EXPECT_EQ(advance(0.06f), Sounds{"complete"});
    ASSERT_EQ(visit.loot, want);
    EXPECT_EQ(visit.oresMined, 1);
    // The reveal starts at 0 in the frame that rolls the loot; the time that frame ran past 3 s is
    // not carried over.
    EXPECT_EQ(visit.revealTimer, 0.0f);

    // The sound expected for a line depends on its type, and whatever is not a gem, a chest or
    // coins counts as material.
    auto soundOf = [](ItemType t) -> std::string {
        if (game::mine::isGem(t)) return "level_up";
        if (t == ItemType::TREASURE_CHEST) return "craft_done";
        if (t == ItemType::COIN) return "complete";
        return "gather";
    };
    // Line i from 0.3 + 0.5 i s; the first comes silently. Steps of 1/16 s
    // land exactly on 0.8, 1.3, ...
    Sounds expected;
    // Starts at the second line, since the first one is revealed without a sound.
    for (std::size_t i = 1; i < want.size(); ++i) expected.push_back(soundOf(want[i].first));
    Sounds heard;
    for (int frame = 0; frame < 64; ++frame) {
        for (std::string const& s : advance(1.0f / 16)) heard.push_back(s);
        float const t = static_cast<float>(frame + 1) / 16;
        // The fifth line appears at 0.3 + 4 x 0.5 = 2.3 s, and collecting opens 0.8 s later. In
        // steps of 1/16 s, 3.0625 s is still too early and 3.125 s is the first that passes.
        EXPECT_EQ(game::mine::mineLootReady(visit), t > 3.1f) << "at " << t << " s";
    }
    EXPECT_EQ(heard, expected);
}

TEST_F(MineVisitTest, CollectingDoesNothingBeforeTheLinesAreRevealed) {
    stage({"@O...."});
    mineVein(seedWithLines(5));
    // Just short of the 3.1 s for five lines, so the call must leave phase, totals and inventory
    // as they were.
    advance(0.05f, 61);  // 3.05 s
    MineOutcome const out = game::mine::collectMineLoot(model, visit, rng);
    EXPECT_TRUE(testsupport::soundNames(out.rule).empty());
    EXPECT_EQ(visit.phase, MinePhase::Loot);
    EXPECT_TRUE(visit.visitTotals.empty());
    EXPECT_EQ(player().itemCount(ItemType::COPPER_ORE), 0);
}

TEST_F(MineVisitTest, CollectingTheLastVeinGivesTheLootAndCompletesTheVisit) {
    stage({"@O...."});
    // Keeps a copy of the rolled lines, because collecting empties visit.loot.
    Lines const loot = mineVein(seedWithLines(5));
    int const before = xp(game::SkillType::MINING);
    MineOutcome const out = collect();
    std::map<ItemType, int> totals;
    std::size_t gems = 0;
    for (auto const& [type, count] : loot) {
        totals[type] += count;
        if (game::mine::isGem(type)) {
            ++gems;
            // The backpack's count stays 0 for a gem; each one sits in the bag as a piece with
            // stats of its own.
            EXPECT_EQ(player().itemCount(type), 0) << "gems go to the bag as pieces";
        } else {
            EXPECT_EQ(player().itemCount(type), count);
        }
    }
    EXPECT_GE(gems, 1u) << "a one-vein level always gives a gem";
    EXPECT_EQ(player().bag.size(), gems);
    EXPECT_EQ(visit.visitTotals, totals);
    EXPECT_EQ(visit.visitGems.size(), gems);
    EXPECT_TRUE(visit.loot.empty());
    EXPECT_TRUE(visit.oreGems.empty());
    EXPECT_EQ(visit.phase, MinePhase::Complete);
    EXPECT_EQ(testsupport::soundNames(out.rule), (Sounds{"craft_done", "level_up", "level_up"}));
    EXPECT_EQ(xp(game::SkillType::MINING), before + 55);
    bool collected = false;
    // Searches all banners, since completing the visit may add others after this one.
    for (auto const& b : model.hud.banners)
        collected = collected || (b.text == "Erz eingesammelt!" && b.colour == 0xffffdc50u);
    EXPECT_TRUE(collected);
}

TEST_F(MineVisitTest, CompletionExperienceGrowsWithTheDayAndALevelUpIsAnnounced) {
    model.world->day = 45;  // 5 x 2 + 55 = 65
    stage({"@O...."});
    mineVein(3);
    collect();
    // The player starts the test without experience, so the total equals the 65 paid for this
    // visit.
    EXPECT_EQ(xp(game::SkillType::MINING), 65);
    // Searching backwards from position 0 can match only at the start of the text, so this checks
    // the prefix and leaves the rest of the banner open.
    EXPECT_EQ(lastBanner().rfind("⛏ ", 0), 0u) << lastBanner();
    EXPECT_EQ(lastColour(), 0xffffd700u);
}

TEST_F(MineVisitTest, AVeinWithOthersLeftGoesBackToPlayAndMayBringTheGoldGoblin) {
    // The gold goblin's chance is U < 0.15, then the cell at draw % count of
    // the plain floor more than 3 steps away, row by row.
    std::vector<std::string> const rows = {"#########", "#@O.T...#", "#.......#", "#...O...#", "#########"};
    stage(rows);
    mineVein(7);
    // An unlucky draw comes first: the visit returns to play and the goblin's sound is missing.
    MineOutcome out = collect(goldGoblinSeed(false));
    EXPECT_EQ(visit.phase, MinePhase::Play);
    EXPECT_FALSE(visit.goldGoblinSpawned);
    EXPECT_EQ(testsupport::soundNames(out.rule), (Sounds{"craft_done", "level_up"}));

    std::uint32_t const lucky = goldGoblinSeed(true);
    // Staging resets the visit, including the flag that the goblin has already come, so the second
    // half starts fresh on the same cave.
    stage(rows);
    mineVein(7);
    out = collect(lucky);
    EXPECT_TRUE(visit.goldGoblinSpawned);
    std::vector<std::pair<int, int>> far;
    for (int y = 0; y < visit.level.height; ++y)
        for (int x = 0; x < visit.level.width; ++x)
            if ((visit.level.at(x, y) == MineTile::Floor || visit.level.at(x, y) == MineTile::Goblin) &&
                std::abs(x - visit.playerX) + std::abs(y - visit.playerY) > 3)
                far.push_back({x, y});
    core::Rng r(lucky);
    // Skips the draw used for the chance; the next one picks the cell. This relies on nextFloat
    // taking a single draw.
    r.next();
    std::pair<int, int> const cell = far[r.next() % far.size()];
    EXPECT_EQ(variantsOf(visit), (Variants{{cell, 3}}));
    EXPECT_EQ(visit.level.at(cell.first, cell.second), MineTile::Goblin);
    EXPECT_EQ(testsupport::soundNames(out.rule), (Sounds{"craft_done", "level_up", "level_up"}));
    EXPECT_EQ(lastBanner(), "Ein Gold-Goblin erscheint!");
    EXPECT_EQ(lastColour(), 0xffffd700u);
}

TEST_F(MineVisitTest, TheGoldGoblinComesAtMostOnceAVisit) {
    std::uint32_t const lucky = goldGoblinSeed(true);
    // Three veins in a row; the far floor lies at the right end.
    stage({"############", "#@OOO......#", "############"});
    // After the first vein the player stands at x 2, so the goblin appears at x 6 or beyond. It
    // makes one move during the step to the next vein and cannot reach the player yet.
    mineVein(7);
    collect(lucky);
    ASSERT_TRUE(visit.goldGoblinSpawned);
    ASSERT_EQ(visit.goblinVariants.size(), 1u);
    mineVein(8);  // the next vein, collected at the same lucky draw
    // The draw is lucky once more and far floor is still there, so the flag alone keeps a second
    // goblin away. The third vein is untouched, which keeps the visit in play.
    collect(lucky);
    EXPECT_EQ(visit.phase, MinePhase::Play);
    EXPECT_EQ(std::count(visit.level.tiles.begin(), visit.level.tiles.end(), MineTile::Goblin), 1) << text();
}

TEST_F(MineVisitTest, WithNoFarFloorTheGoldGoblinsChanceIsLostForThisVeinOnly) {
    std::uint32_t const lucky = goldGoblinSeed(true);
    // From the vein at x 2 the farthest floor is x 5, exactly 3 steps away, and the rule wants
    // more than 3.
    stage({"#######", "#@O.O.#", "#######"});  // no floor farther than 3
    mineVein(7);
    collect(lucky);
    EXPECT_EQ(visit.phase, MinePhase::Play);
    // The flag stays unset when no cell is found, so the one appearance per visit is not used up.
    EXPECT_FALSE(visit.goldGoblinSpawned);
    EXPECT_TRUE(visit.goblinVariants.empty());
}

TEST_F(MineVisitTest, AKindBeyondSilverIsAGoldMine) {
    // The third argument is the visit's kind. 4 lies beyond the copper, silver and gold of 0 to 2
    // and is treated like gold.
    stage({"@O"}, {}, 4);
    Lines const loot = mineVein(2);
    ASSERT_FALSE(loot.empty());
    EXPECT_EQ(loot.front().first, ItemType::GOLD_ORE);
}

TEST_F(MineVisitTest, LeavingAFinishedOrLostVisitMovesTheEntrance) {
    core::rng().engine().seed(3);
    // Replaces the bare ground from SetUp with a full world, which holds the mine entrance this
    // test watches.
    model.resetWorld();
    model.player->life = 0;
    // Collects the ids of the entrances whose growthStage is 0, the copper ones, which match the
    // visit's kind. A moved entrance shows up as a different id.
    auto entrances = [&] {
        std::vector<std::uint64_t> ids;
        for (auto const& o : model.world->objects.all())
            if (o->type == game::ObjectType::MINE_ENTRANCE && o->growthStage == 0) ids.push_back(o->id());
        return ids;
    };
    auto const before = entrances();
    ASSERT_EQ(before.size(), 1u);

    stage({"@O...."});
    EXPECT_FALSE(game::mine::leaveMine(model, visit).finished) << "not while playing";
    mineVein(3);
    collect();
    ASSERT_EQ(visit.phase, MinePhase::Complete);
    // The summary takes 0.4 s for each type collected plus 1.0 s before it can be left. With three
    // types, for example, that is 2.2 s.
    float const shownAt = 0.4f * static_cast<float>(visit.visitTotals.size()) + 1.0f;
    while (visit.completeTimer + 0.05f < shownAt) advance(0.05f);
    EXPECT_FALSE(game::mine::mineLeaveReady(visit));
    EXPECT_FALSE(game::mine::leaveMine(model, visit).finished);
    // A refused call must leave the world alone as well.
    EXPECT_EQ(entrances(), before);
    // Two frames make sure the moment is passed, whatever the rounding in the timer's sum.
    advance(0.05f, 2);
    game::RuleOutcome const out = game::mine::leaveMine(model, visit);
    EXPECT_TRUE(out.finished);
    EXPECT_EQ(testsupport::soundNames(out), Sounds{"ui_close"});
    auto const after = entrances();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_NE(after, before) << "a new copper entrance stands elsewhere";

    // Losing by ejection moves the entrance too, and without any wait. Staging has replaced the
    // visit, but the world keeps the entrance placed above.
    stage({"@T"});
    player().health = 1;
    right();
    ASSERT_EQ(visit.phase, MinePhase::Ejected);
    EXPECT_TRUE(game::mine::leaveMine(model, visit).finished);
    EXPECT_NE(entrances(), after);
}

}  // namespace
