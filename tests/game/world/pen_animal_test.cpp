/*
 * Checks the figures of the animals kept in pens: the random start of a new one, its daily
 * experience, its ageing and death, the base yields by level, and the table of horse colours with
 * the speed a rider gets. Expected random values come from a second generator with the same seed,
 * or from a seed sought so that a draw falls just beside a threshold. Level and age are also set
 * far outside normal play, where the results must stay within their bounds. Table cases share
 * animals, so they write the fields they depend on before each call.
 */
#include "game/world/pen_animal.h"

#include <algorithm>
#include <climits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/world/count_limits.h"
#include "game/world/seeded_draws.h"

namespace {

// Keeps the top 24 bits, which a float holds exactly, so the result is never rounded up to 1. A
// raw draw of 0x80000000 gives 0.5.
float uniform(std::mt19937& mt) { return static_cast<float>(mt() >> 8) * 0x1p-24f; }

TEST(PenAnimalTest, NewAnimalDrawsItsPenStartInFieldOrder) {
    core::rng().engine().seed(99);
    std::mt19937 mirror(99);
    game::BarnCow cow;
    EXPECT_EQ(cow.penX, 0.2f + 0.6f * uniform(mirror));
    EXPECT_EQ(cow.penY, 0.1f + 0.8f * uniform(mirror));
    EXPECT_EQ(cow.stateTimer, 1.0f + 3.0f * uniform(mirror));
    EXPECT_EQ(cow.dirX, 2.0f * uniform(mirror) - 1.0f);
    EXPECT_EQ(cow.dirY, 2.0f * uniform(mirror) - 1.0f);
    // A whole raw draw goes into the side it faces, of which the lowest bit counts. That makes six
    // draws, and the next comparison fails if an animal takes more or fewer.
    EXPECT_EQ(cow.facingRight, (mirror() & 1u) != 0);
    EXPECT_EQ(core::rng().next(), mirror());
    EXPECT_EQ(cow.level, 1);
    EXPECT_EQ(cow.xp, 0);
    EXPECT_EQ(cow.ageDays, 0);
    EXPECT_EQ(cow.moveState, 0);
    EXPECT_EQ(cow.targetState, 1);
    EXPECT_EQ(cow.itemType, game::ItemType::COW);
}

TEST(PenAnimalTest, KindsCopyByValueWithTheirOwnFigures) {
    game::CoopChicken hen;
    hen.chickenType = game::ItemType::CHICKEN_GOLDEN;
    hen.level = 7;
    std::vector<game::CoopChicken> bag{hen};
    game::CoopChicken copy = bag[0];
    EXPECT_EQ(copy.chickenType, game::ItemType::CHICKEN_GOLDEN);
    EXPECT_EQ(copy.level, 7);
    EXPECT_EQ(copy.penX, hen.penX);

    // Held as references to the base, so each kind must answer with its own figures through the
    // shared interface.
    struct Case { game::PenAnimal const& animal; int xp; int days; };
    game::BarnCow cow;
    game::BarnPig pig;
    game::PenSheep sheep;
    game::StableHorse horse;
    for (Case c : {Case{hen, 30, 600}, Case{cow, 40, 1500}, Case{pig, 40, 800}, Case{sheep, 35, 1000},
                   Case{horse, 50, 2000}}) {
        EXPECT_EQ(c.animal.xpPerLevel(), c.xp);
        EXPECT_EQ(c.animal.lifespanDays(), c.days);
    }
    EXPECT_EQ(pig.itemType, game::ItemType::PIG);
    EXPECT_EQ(sheep.itemType, game::ItemType::SHEEP_WHITE);
    EXPECT_EQ(horse.color, game::HorseColor::BROWN);
}

TEST(HorseColorTest, TableAndFallback) {
    EXPECT_EQ(game::horseColorInfo(game::HorseColor::SPOTTED).speed, 1.60f);
    EXPECT_TRUE(game::horseColorInfo(game::HorseColor::SPOTTED).rare);
    EXPECT_EQ(game::horseColorInfo(game::HorseColor::BLACK).body, 0xff231e1cu);
    EXPECT_EQ(game::horseColorInfo(game::HorseColor::WHITE).mane, 0xffdcb95au);
    // Comparing addresses shows that an unknown colour gets the table's first row itself; 4 and -1
    // are the nearest values outside it.
    EXPECT_EQ(&game::horseColorInfo(static_cast<game::HorseColor>(4)), &game::kHorseColors[0]);
    EXPECT_EQ(&game::horseColorInfo(static_cast<game::HorseColor>(-1)), &game::kHorseColors[0]);
    EXPECT_EQ(game::horseColorName(game::HorseColor::WHITE), "Schimmel");
    EXPECT_EQ(game::horseColorName(static_cast<game::HorseColor>(9)), "Braunes Pferd");
}

TEST(PenAnimalTest, DailyXpLevelsUpAtEachKindsMark) {
    struct Case {
        char const* what;
        game::PenAnimal& animal;
        int level, xp;
        bool tended;
        int levelAfter, xpAfter;
        bool up;
    };
    game::CoopChicken hen;
    game::BarnCow cow;
    game::BarnPig pig;
    game::PenSheep sheep;
    game::StableHorse horse;
    // A day gives 1 point, or 2 when tended. Reaching the kind's mark raises the level once and
    // sets xp to 0 without carrying the rest: a cow at 100 goes from level 5 to 6, not 7. At
    // INT_MAX adding 2 in int would overflow, yet the outcome must be the same. From level 99 on
    // nothing is gained.
    Case const cases[] = {
        {"untended", cow, 1, 0, false, 1, 1, false},
        {"tended", cow, 1, 0, true, 1, 2, false},
        {"cow at 38 + 2", cow, 4, 38, true, 5, 0, true},
        {"cow at 38 + 1", cow, 4, 38, false, 4, 39, false},
        {"hen at 29 + 1", hen, 1, 29, false, 2, 0, true},
        {"pig at 39 + 1", pig, 1, 39, false, 2, 0, true},
        {"sheep at 34 + 1", sheep, 1, 34, false, 2, 0, true},
        {"sheep at 33 + 1", sheep, 1, 33, false, 1, 34, false},
        {"horse at 48 + 2", horse, 7, 48, true, 8, 0, true},
        {"horse at 48 + 1", horse, 7, 48, false, 7, 49, false},
        {"to the top", cow, 98, 39, false, 99, 0, true},
        {"at the top", cow, 99, 39, true, 99, 39, false},
        {"above the top (a broken save)", cow, 150, 0, true, 150, 0, false},
        {"xp past the mark (a broken save)", cow, 5, 100, false, 6, 0, true},
        {"xp at the end of int", cow, 5, INT_MAX, true, 6, 0, true},
    };
    for (Case const& c : cases) {
        c.animal.level = c.level;
        c.animal.xp = c.xp;
        EXPECT_EQ(c.animal.gainDailyXp(c.tended), c.up) << c.what;
        EXPECT_EQ(c.animal.level, c.levelAfter) << c.what;
        EXPECT_EQ(c.animal.xp, c.xpAfter) << c.what;
    }
}

// From the lifespan on one draw decides: 5 % on the first day, a point more
// each further day, never above 50 %. The draws are placed just either side
// of the chance.
TEST(PenAnimalTest, OldAgeKillsWithAChanceThatGrowsDailyUpToAHalf) {
    struct Case {
        char const* what;
        game::PenAnimal& animal;
        int ageBefore;
        float chance;
    };
    game::CoopChicken hen;
    game::BarnCow cow;
    game::StableHorse horse;
    // The day is added before the roll, so age 1509 is judged as 1510: 5 % plus ten further days
    // gives 15 %. Day 1545 reaches 50 % and 1600 stays there.
    Case const cases[] = {
        {"cow, first day of age 1500", cow, 1499, 0.05f},
        {"cow at 1510", cow, 1509, 0.15f},
        {"cow at 1545", cow, 1544, 0.5f},
        {"cow at 1600", cow, 1599, 0.5f},
        {"cow at the top of the saved ages", cow, game::kMaxDays, 0.5f},
        {"cow at the end of int", cow, INT_MAX, 0.5f},
        {"hen at 600", hen, 599, 0.05f},
        {"horse at 2020", horse, 2019, 0.25f},
    };
    for (Case const& c : cases) {
        for (bool dies : {true, false}) {
            // Each wish is a band 0.004 wide, below the chance for a death and above it for a
            // survival, so an error of one percentage point in the chance fails one of the two
            // runs.
            auto const wish = dies ? testdraws::between(c.chance - 0.004f, c.chance)
                                   : testdraws::between(c.chance, c.chance + 0.004f);
            core::Rng rng(testdraws::seedFor({wish}));
            c.animal.ageDays = c.ageBefore;
            EXPECT_EQ(c.animal.rollDeath(rng), dies) << c.what;
            // Stops where a save reads it back.
            EXPECT_EQ(c.animal.ageDays, std::min(c.ageBefore + 0LL + 1, 0LL + game::kMaxDays)) << c.what;
        }
    }

    // The day before the lifespan ends costs no draw.
    core::Rng rng(5);
    core::Rng same(5);
    cow.ageDays = 1498;
    EXPECT_FALSE(cow.rollDeath(rng));
    EXPECT_EQ(cow.ageDays, 1499);
    EXPECT_EQ(rng.next(), same.next());
}

TEST(PenAnimalTest, BaseYieldsFollowTheLevelTableAtItsRowEdges) {
    struct Row {
        int level;
        int eggs, milk, pork, wool, sheepMilk;
    };
    // Neighbouring levels stand on both sides of a step, as 29 and 30 or 49 and 50. Levels below 1
    // yield what level 1 does and INT_MAX what level 50 does, so a level outside the table still
    // finds a row.
    Row const rows[] = {
        {1, 2, 0, 0, 0, 0},   {2, 2, 0, 0, 0, 0},   {3, 2, 1, 1, 1, 0},   {5, 2, 1, 1, 1, 0},
        {6, 3, 1, 1, 1, 1},   {7, 3, 2, 2, 1, 1},   {8, 3, 2, 2, 1, 1},   {9, 4, 2, 2, 2, 1},
        {10, 4, 3, 3, 2, 1},  {29, 4, 3, 3, 2, 1},  {30, 5, 4, 4, 3, 2},  {49, 5, 4, 4, 3, 2},
        {50, 6, 5, 5, 4, 3},  {99, 6, 5, 5, 4, 3},  {0, 2, 0, 0, 0, 0},   {-7, 2, 0, 0, 0, 0},
        {INT_MAX, 6, 5, 5, 4, 3},
    };
    game::CoopChicken hen;
    game::BarnCow cow;
    game::BarnPig pig;
    game::PenSheep sheep;
    for (Row const& r : rows) {
        hen.level = cow.level = pig.level = sheep.level = r.level;
        EXPECT_EQ(hen.baseEggsPerDay(), r.eggs) << r.level;
        EXPECT_EQ(cow.baseMilkPerDay(), r.milk) << r.level;
        EXPECT_EQ(pig.basePorkPerDay(), r.pork) << r.level;
        EXPECT_EQ(sheep.baseWoolPerDay(), r.wool) << r.level;
        EXPECT_EQ(sheep.baseMilkPerDay(), r.sheepMilk) << r.level;
    }
}

TEST(HorseColorTest, ARidersSpeedIsTheColoursPlusHalfAPercentALevel) {
    struct Case {
        int color;
        int level;
        float speed;
    };
    // Each level adds 0.005 to the colour's base: brown at level 1 has 1.15 + 0.005 = 1.155,
    // spotted at 99 has 1.60 + 0.495 = 2.095. Without the cap, level 5000 would give 26.6.
    Case const cases[] = {
        {0, 1, 1.155f},  {1, 10, 1.35f}, {2, 50, 1.70f},  {3, 99, 2.095f},
        {4, 10, 1.20f},  // outside the table: the brown horse's 1.15
        {-1, 1, 1.155f}, {3, 5000, 2.095f},  // a broken save's level counts as the top one
    };
    for (Case const& c : cases) {
        game::StableHorse horse;
        horse.color = static_cast<game::HorseColor>(c.color);
        horse.level = c.level;
        EXPECT_FLOAT_EQ(horse.speedMultiplier(), c.speed) << c.color << " " << c.level;
    }
}

}  // namespace
