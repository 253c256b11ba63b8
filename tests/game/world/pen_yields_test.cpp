// The animal buildings' day: pen upkeep with its troughs, experience and
// bonus; the daily yields of coops, barns, pens, hives and fish traps with
// their miss and bonus draws and capped stores; the horses' experience; and
// the ageing with its death messages. The world generator is reseeded so
// that each draw falls where the case wants it.
#include <algorithm>
#include <climits>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/player.h"
#include "game/world/count_limits.h"
#include "game/world/seeded_draws.h"
#include "game/world/barn_day.h"
#include "game/world/world.h"
#include "i18n/i18n.h"

namespace {

using game::ItemType;
using game::ObjectType;
using game::Player;
using game::SkillType;
using game::World;
using game::WorldObject;
using testdraws::any;
using testdraws::atLeast;
using testdraws::below;
using testdraws::Wish;

// Skill experience for level 1: husbandry misses below 0.2475 and wins its
// bonus below 0.002.
constexpr int kLevelOne = 20;

// Draws of at least this neither miss (at most 25 %) nor hit a bonus (below
// 30 % up to husbandry level 150) for any product.
constexpr float kPlain = 0.3f;

// A fresh world and player are made for each test, but within one test the cases share them. The
// case tables therefore clear the objects, and those that check skill points or thresholds also
// put the experience back before they run.
struct PenYieldTest : ::testing::Test {
    World world{40, 30, 16, World::BareGround{}};
    Player player{1, 1};

    // The death messages at the end are compared word for word, so the language is fixed before
    // each test rather than left as an earlier one had it.
    void SetUp() override { i18n::setLanguage("xx"); }

    // Construction is set to finished because the yield functions pass over a building with days
    // left. The pointer refers to an object in the world's list, so cases build again after
    // clear() instead of keeping it.
    WorldObject* built(ObjectType t, int x = 2, int y = 2) {
        WorldObject* o = world.objects.add(t, x, y);
        o->constructionDaysLeft = 0;
        return o;
    }
    // The next draws of the world generator.
    void draws(std::vector<Wish> const& wishes) { world.rng.engine().seed(testdraws::seedFor(wishes)); }
    // n draws that neither miss nor win a bonus.
    void plainDraws(int n) { draws(std::vector<Wish>(static_cast<std::size_t>(n), atLeast(kPlain))); }
    int xp(SkillType s) const { return player.skills.get(s).xp; }
    // A husbandry level at which nothing misses (the chance is below 0) and
    // the bonus chance is 0.4.
    void expertHusbandry() { player.skills.get(SkillType::HUSBANDRY).xp = 20 * 200 * 200; }
};

// Making an animal takes random draws of its own, so the tests fill their herds before they seed
// the world generator.
template <class Animal>
std::vector<Animal> herd(int n, int level = 1) {
    std::vector<Animal> animals(static_cast<std::size_t>(n));
    for (Animal& a : animals) a.level = level;
    return animals;
}

std::vector<int> xpOf(auto const& animals) {
    std::vector<int> out;
    for (auto const& a : animals) out.push_back(a.xp);
    return out;
}

TEST_F(PenYieldTest, TroughsFeedTheFirstAnimalsAndOnlyWithTroughsBought) {
    struct Case {
        char const* what;
        bool troughs;
        int hay, water;
        int hayAfter, waterAfter;
        std::vector<int> xp;
    };
    // Each trough is drawn down on its own by up to one unit per animal, but the second point goes
    // only to an animal with both hay and water. With 2 hay and 5 water for three cows, the hay
    // ends at 0, the water at 5 - 3 = 2, and the third cow gets 1 point. A negative stock feeds
    // nobody and is left as it is.
    Case const cases[] = {
        {"2 hay, 5 water", true, 2, 5, 0, 2, {2, 2, 1}},
        {"water runs short", true, 5, 1, 2, 0, {2, 1, 1}},
        {"plenty", true, 9, 9, 6, 6, {2, 2, 2}},
        {"no troughs", false, 2, 5, 2, 5, {1, 1, 1}},
        {"a broken save's negative hay", true, -3, 5, -3, 2, {1, 1, 1}},
    };
    for (Case const& c : cases) {
        world.objects.clear();
        WorldObject* barn = built(ObjectType::COW_BARN);
        barn->cows = herd<game::BarnCow>(3);
        barn->pen.troughs = c.troughs;
        barn->pen.hay = c.hay;
        barn->pen.water = c.water;
        plainDraws(6);
        collectDailyMilk(world.objects, world.rng, player);
        EXPECT_EQ(barn->pen.hay, c.hayAfter) << c.what;
        EXPECT_EQ(barn->pen.water, c.waterAfter) << c.what;
        EXPECT_EQ(xpOf(barn->cows), c.xp) << c.what;
    }
}

// Each of the four pen buildings runs its pen record with its own animals
// in its own daily function.
TEST_F(PenYieldTest, EveryPenBuildingRunsItsOwnUpkeep) {
    // Each building gets animals of all four kinds, though only one list belongs to it. A daily
    // function that picked its buildings or its list wrongly would show up as points on a list
    // that should stay at 0.
    for (ObjectType const kindOfPen :
         {ObjectType::COW_BARN, ObjectType::PIG_BARN, ObjectType::SHEEP_PEN, ObjectType::HORSE_STABLE}) {
        world.objects.clear();
        WorldObject* o = built(kindOfPen);
        o->cows = herd<game::BarnCow>(2);
        o->pigs = herd<game::BarnPig>(2);
        o->sheep = herd<game::PenSheep>(2);
        o->horses = herd<game::StableHorse>(2);
        o->pen.troughs = true;
        o->pen.hay = 1;
        o->pen.water = 4;
        plainDraws(8);
        collectDailyMilk(world.objects, world.rng, player);
        collectDailyPork(world.objects, world.rng, player);
        collectDailySheep(world.objects, world.rng, player);
        dailyHorseXp(world.objects, player);
        int const kind = static_cast<int>(kindOfPen);
        EXPECT_EQ(o->pen.hay, 0) << kind;
        EXPECT_EQ(o->pen.water, 2) << kind;
        // All four functions have run by now, so 1 rather than a higher count shows that only one
        // of them did this pen's upkeep.
        EXPECT_EQ(o->pen.xp, 1) << kind;
        std::vector<int> const tended{2, 1};
        std::vector<int> const untouched{0, 0};
        EXPECT_EQ(xpOf(o->cows), kindOfPen == ObjectType::COW_BARN ? tended : untouched) << kind;
        EXPECT_EQ(xpOf(o->pigs), kindOfPen == ObjectType::PIG_BARN ? tended : untouched) << kind;
        EXPECT_EQ(xpOf(o->sheep), kindOfPen == ObjectType::SHEEP_PEN ? tended : untouched) << kind;
        EXPECT_EQ(xpOf(o->horses), kindOfPen == ObjectType::HORSE_STABLE ? tended : untouched) << kind;
    }
}

TEST_F(PenYieldTest, PenLevelRisesEverySixtyDaysWithAnimalsUpTo99) {
    struct Case {
        char const* what;
        int cows;
        int level, xp;
        int levelAfter, xpAfter;
    };
    // The sixtieth point turns into a level and the count restarts: 59 + 1 = 60 gives level 2 with
    // 0. A barn without cows gains no point, so it stays at 59, and so does a pen at level 99.
    // INT_MAX lies past the mark and must level up without the added point overflowing.
    Case const cases[] = {
        {"a day with animals", 1, 1, 0, 1, 1},
        {"the sixtieth day", 1, 1, 59, 2, 0},
        {"an empty barn", 0, 1, 59, 1, 59},
        {"at the top", 1, 99, 59, 99, 59},
        {"to the top", 1, 98, 59, 99, 0},
        {"pen xp at the end of int", 1, 4, INT_MAX, 5, 0},
    };
    for (Case const& c : cases) {
        world.objects.clear();
        WorldObject* barn = built(ObjectType::COW_BARN);
        barn->cows = herd<game::BarnCow>(c.cows);
        barn->pen.level = c.level;
        barn->pen.xp = c.xp;
        plainDraws(2);
        collectDailyMilk(world.objects, world.rng, player);
        EXPECT_EQ(barn->pen.level, c.levelAfter) << c.what;
        EXPECT_EQ(barn->pen.xp, c.xpAfter) << c.what;
    }
}

// One cow: the miss draw, then the bonus draw; the milk counts at the level
// the day's experience has just brought.
TEST_F(PenYieldTest, MilkFromTheLevelThePenBonusAndTheBonusDraw) {
    struct Case {
        char const* what;
        int level, xp;
        int penLevel;
        std::vector<Wish> draws;
        int stored;
        int milk, storedAfter;
    };
    // Milk is the level's base plus the pen's share: level 10 gives 3 and a pen of level 11 adds
    // 2, so 5. A cow at level 2 with 39 points gets its 40th first and is milked as level 3. A
    // miss ends the cow's turn, hence its single draw. Only the store is limited: 28 + 5 is held
    // at 30, and -9 + 1 at 0, while the returned count stays 5 and 1.
    Case const cases[] = {
        {"level 2", 2, 0, 1, {atLeast(kPlain), atLeast(kPlain)}, 0, 0, 0},
        {"level 3", 3, 0, 1, {atLeast(kPlain), atLeast(kPlain)}, 0, 1, 1},
        {"level 2 reaching 3 today", 2, 39, 1, {atLeast(kPlain), atLeast(kPlain)}, 0, 1, 1},
        {"level 3 with the bonus", 3, 0, 1, {atLeast(kPlain), below(0.001f)}, 0, 2, 2},
        {"level 3, a miss", 3, 0, 1, {below(0.2f)}, 0, 0, 0},
        {"level 2 in a pen of level 6", 2, 0, 6, {atLeast(kPlain), atLeast(kPlain)}, 0, 1, 1},
        {"level 10 in a pen of level 11", 10, 0, 11, {atLeast(kPlain), atLeast(kPlain)}, 0, 5, 5},
        {"into a store of 28", 10, 0, 11, {atLeast(kPlain), atLeast(kPlain)}, 28, 5, 30},
        {"a broken save's negative store", 3, 0, 1, {atLeast(kPlain), atLeast(kPlain)}, -9, 1, 0},
    };
    for (Case const& c : cases) {
        world.objects.clear();
        player.skills.get(SkillType::HUSBANDRY).xp = kLevelOne;
        WorldObject* barn = built(ObjectType::COW_BARN);
        barn->cows = herd<game::BarnCow>(1, c.level);
        barn->cows[0].xp = c.xp;
        barn->pen.level = c.penLevel;
        barn->milkStored = c.stored;
        draws(c.draws);
        EXPECT_EQ(collectDailyMilk(world.objects, world.rng, player), c.milk) << c.what;
        EXPECT_EQ(barn->milkStored, c.storedAfter) << c.what;
        // Skill points follow the milk produced, not what fitted: with 28 in store, 5 milk earn 60
        // points though only 2 find room.
        EXPECT_EQ(xp(SkillType::HUSBANDRY), kLevelOne + 12 * c.milk) << c.what;
    }
}

TEST_F(PenYieldTest, PorkFillsThePigBarnsStoreUpToThirty) {
    WorldObject* barn = built(ObjectType::PIG_BARN);
    barn->pigs = herd<game::BarnPig>(4, 30);  // 4 pork each
    barn->porkStored = 20;
    plainDraws(8);
    EXPECT_EQ(collectDailyPork(world.objects, world.rng, player), 16) << "the count includes what found no room";
    EXPECT_EQ(barn->porkStored, 30);
    EXPECT_EQ(xp(SkillType::HUSBANDRY), 12 * 16);
}

TEST_F(PenYieldTest, SheepGiveWoolWithThePenBonusAndMilkFromLevelSixWithout) {
    struct Case {
        char const* what;
        int level;
        int penLevel;
        int specialSheep;
        std::vector<Wish> draws;  // wool miss, wool bonus, milk miss, milk bonus
        int wool, milk;
    };
    // Sheep milk costs draws from level 6 on, and a wool miss skips the wool's bonus draw but
    // leaves the milk its own pair, which makes three draws. The pen adds to the wool alone. The
    // player's count multiplies the wool by one more than itself: level 9 gives 2, so 4 with a
    // count of 1 and 6 with 2. At INT_MAX the product must stop at INT_MAX instead of wrapping.
    Case const cases[] = {
        {"level 2: no milk draw", 2, 1, 0, {atLeast(kPlain), atLeast(kPlain)}, 0, 0},
        {"level 5", 5, 1, 0, {atLeast(kPlain), atLeast(kPlain)}, 1, 0},
        {"level 6", 6, 1, 0, {atLeast(kPlain), atLeast(kPlain), atLeast(kPlain), atLeast(kPlain)}, 1, 1},
        {"level 6 in a pen of level 6", 6, 6, 0,
         {atLeast(kPlain), atLeast(kPlain), atLeast(kPlain), atLeast(kPlain)}, 2, 1},
        {"wool missed, milk with its bonus", 9, 1, 0, {below(0.2f), atLeast(kPlain), below(0.001f)}, 0, 2},
        {"one special sheep doubles the wool", 9, 1, 1,
         {atLeast(kPlain), atLeast(kPlain), atLeast(kPlain), atLeast(kPlain)}, 4, 1},
        {"two triple it", 9, 1, 2, {atLeast(kPlain), atLeast(kPlain), atLeast(kPlain), atLeast(kPlain)}, 6, 1},
        // The wool's experience lifts husbandry to the top level before the
        // milk, whose bonus is then certain.
        {"a broken save's count at the end of int", 9, 1, INT_MAX,
         {atLeast(kPlain), atLeast(kPlain), atLeast(kPlain), atLeast(kPlain)}, INT_MAX, 2},
    };
    for (Case const& c : cases) {
        world.objects.clear();
        player.skills.get(SkillType::HUSBANDRY).xp = kLevelOne;
        player.schnuggelCount = c.specialSheep;
        WorldObject* pen = built(ObjectType::SHEEP_PEN);
        pen->sheep = herd<game::PenSheep>(1, c.level);
        pen->pen.level = c.penLevel;
        std::vector<Wish> wishes = c.draws;
        wishes.push_back(any());
        std::uint32_t const seed = testdraws::seedFor(wishes);
        world.rng.engine().seed(seed);
        auto const [wool, milk] = collectDailySheep(world.objects, world.rng, player);
        EXPECT_EQ(wool, c.wool) << c.what;
        EXPECT_EQ(milk, c.milk) << c.what;
        EXPECT_EQ(pen->woolStored, std::min(c.wool, 80)) << c.what;
        EXPECT_EQ(pen->sheepMilkStored, c.milk) << c.what;
        // Wool of INT_MAX plus 2 milk, times 12, needs more than an int; the sum is widened first
        // and only then held at the tally limit.
        long long const units = static_cast<long long>(c.wool) + c.milk;
        EXPECT_EQ(xp(SkillType::HUSBANDRY), std::min<long long>(game::kMaxTally, kLevelOne + 12 * units)) << c.what;
        // Exactly the draws the case lists were taken.
        std::mt19937 same(seed);
        // One step of the bare engine stands for one draw. After as many steps as the case lists,
        // both must give the same next value, which catches a draw too many or too few even when
        // the yields agree.
        for (std::size_t i = 0; i < c.draws.size(); ++i) same();
        EXPECT_EQ(world.rng.next(), same()) << c.what;
    }
}

TEST_F(PenYieldTest, SheepStoresStopAtEightyWoolAndTwentyMilk) {
    expertHusbandry();  // never a miss
    WorldObject* pen = built(ObjectType::SHEEP_PEN);
    pen->sheep = herd<game::PenSheep>(3, 50);  // 4 wool and 3 milk each
    // Three sheep bring 75 + 12 = 87 wool and 15 + 9 = 24 milk, so both stores stop at their
    // limits, while the returned pair keeps the full 12 and 9.
    pen->woolStored = 75;
    pen->sheepMilkStored = 15;
    plainDraws(12);
    EXPECT_EQ(collectDailySheep(world.objects, world.rng, player), std::make_pair(12, 9));
    EXPECT_EQ(pen->woolStored, 80);
    EXPECT_EQ(pen->sheepMilkStored, 20);
}

TEST_F(PenYieldTest, ARoosterDoublesTheHensEggsAndLaysNone) {
    struct Case {
        char const* what;
        std::vector<ItemType> birds;  // all level 1
        int stored;
        int eggs, storedAfter;
        int draws;  // taken, all plain
    };
    // A level 1 hen lays 2, doubled to 4 by the rooster wherever it stands in the list, so its
    // presence has to be known before the first hen is counted. Each hen takes two draws, the
    // rooster none. The store of 49 takes one of the four eggs.
    Case const cases[] = {
        {"the rooster and a hen", {ItemType::CHICKEN_GOLDEN, ItemType::CHICKEN_WHITE}, 0, 4, 4, 2},
        {"a hen and the rooster", {ItemType::CHICKEN_RED, ItemType::CHICKEN_GOLDEN}, 0, 4, 4, 2},
        {"the rooster alone", {ItemType::CHICKEN_GOLDEN}, 0, 0, 0, 0},
        {"three hens", {ItemType::CHICKEN_WHITE, ItemType::CHICKEN_BLACK, ItemType::CHICKEN_RED}, 0, 6, 6, 6},
        {"a store of 49", {ItemType::CHICKEN_GOLDEN, ItemType::CHICKEN_WHITE}, 49, 4, 50, 2},
    };
    for (Case const& c : cases) {
        world.objects.clear();
        player.skills.get(SkillType::HUSBANDRY).xp = 0;
        WorldObject* coop = built(ObjectType::CHICKEN_COOP);
        for (ItemType t : c.birds) coop->chickens.emplace_back().chickenType = t;
        coop->eggsStored = c.stored;
        std::uint32_t const seed = testdraws::seedFor(std::vector<Wish>(8, atLeast(kPlain)));
        world.rng.engine().seed(seed);
        EXPECT_EQ(collectDailyEggs(world.objects, world.rng, player), c.eggs) << c.what;
        EXPECT_EQ(coop->eggsStored, c.storedAfter) << c.what;
        EXPECT_EQ(xp(SkillType::HUSBANDRY), 12 * c.eggs) << c.what;
        for (game::CoopChicken const& bird : coop->chickens) EXPECT_EQ(bird.xp, 1) << c.what << ": every bird, untended";
        std::mt19937 same(seed);
        for (int i = 0; i < c.draws; ++i) same();
        EXPECT_EQ(world.rng.next(), same()) << c.what;
    }
}

TEST_F(PenYieldTest, HiveColoniesMakeMoreTheLaterTheyCome) {
    struct Case {
        char const* what;
        int colonies;
        std::vector<Wish> draws;  // miss and bonus per colony
        int honey;
        int producing;
    };
    std::vector<Wish> const plain(8, atLeast(kPlain));
    // The first colony accounts for 2 of the 10 honey, as its miss leaves 8, and it then takes no
    // bonus draw, so seven draws do for four colonies. A count of 1000 is held at 4 and needs no
    // more than the eight plain draws.
    Case const cases[] = {
        {"four colonies", 4, plain, 10, 4},
        {"the first misses", 4, {below(0.1f), atLeast(kPlain), atLeast(kPlain), atLeast(kPlain), atLeast(kPlain),
                                 atLeast(kPlain), atLeast(kPlain)}, 8, 3},
        {"the second with its bonus", 2, {atLeast(kPlain), atLeast(kPlain), atLeast(kPlain), below(0.002f)}, 6, 2},
        {"a broken save's thousand colonies count as four", 1000, plain, 10, 4},
    };
    for (Case const& c : cases) {
        world.objects.clear();
        player.skills.get(SkillType::BEEKEEPING).xp = kLevelOne;  // misses below 0.198, bonus below 0.0025
        WorldObject* hive = built(ObjectType::BEE_HIVE);
        hive->beeCount = c.colonies;
        draws(c.draws);
        int const before = xp(SkillType::BEEKEEPING);
        EXPECT_EQ(collectDailyHoney(world.objects, world.rng, player), c.honey) << c.what;
        EXPECT_EQ(hive->honeyStored, c.honey) << c.what;
        // Points go by colony, not by honey: four producing colonies earn 40 for 10 honey, and
        // three earn 30 for 8.
        EXPECT_EQ(xp(SkillType::BEEKEEPING) - before, 10 * c.producing) << c.what;
    }

    world.objects.clear();
    WorldObject* full = built(ObjectType::BEE_HIVE);
    full->beeCount = 4;
    full->honeyStored = 35;
    plainDraws(8);
    EXPECT_EQ(collectDailyHoney(world.objects, world.rng, player), 10);
    EXPECT_EQ(full->honeyStored, 40);
}

TEST_F(PenYieldTest, AFishTrapCatchesOnlyWhenEmptied) {
    WorldObject* full = built(ObjectType::FISH_TRAP_SALMON, 2, 2);
    full->fishCaught = 2;
    WorldObject* lucky = built(ObjectType::FISH_TRAP_CRAB, 4, 2);
    WorldObject* empty = built(ObjectType::FISH_TRAP_SALMON, 6, 2);
    WorldObject* single = built(ObjectType::FISH_TRAP_CRAB, 8, 2);
    // Experience for a level is 20 times its square, here 8000.
    player.skills.get(SkillType::FISHING).xp = 20 * 20 * 20;  // level 20: two fish below 0.2
    // The full trap draws nothing; then a catch of two, no catch, a catch of one.
    draws({testdraws::between(0.25f, 0.3f), below(0.19f), below(0.24f), atLeast(0.25f), testdraws::between(0.21f, 1.0f)});
    // The draws go out in list order: the first trap with room catches at 0.25 or more and gets
    // two fish from a draw below 0.19; the second stops after one draw below 0.24; the third
    // catches, and its draw of at least 0.21 leaves it at one fish. The total of 3 leaves out the
    // 2 that were already waiting.
    EXPECT_EQ(collectDailyFish(world.objects, world.rng, player), 3);
    EXPECT_EQ(full->fishCaught, 2);
    EXPECT_EQ(lucky->fishCaught, 2);
    EXPECT_EQ(empty->fishCaught, 0);
    EXPECT_EQ(single->fishCaught, 1);
    // Ten points for each of the two traps that caught something, not for each of the three fish.
    EXPECT_EQ(xp(SkillType::FISHING), 8000 + 2 * 10);
}

// The yields skip buildings under construction; the fish traps have none.
TEST_F(PenYieldTest, UnfinishedBuildingsYieldNothingAndTakeNoDraws) {
    ObjectType const kinds[] = {ObjectType::CHICKEN_COOP, ObjectType::COW_BARN, ObjectType::PIG_BARN,
                                ObjectType::SHEEP_PEN, ObjectType::HORSE_STABLE, ObjectType::BEE_HIVE};
    int x = 1;
    for (ObjectType t : kinds) {
        WorldObject* o = world.objects.add(t, x, 2);
        x += 6;
        o->constructionDaysLeft = 1;
        // Each building holds animals of every kind and filled troughs, so the zeros below come
        // from the unfinished construction and not from an empty herd.
        o->chickens = herd<game::CoopChicken>(2, 10);
        o->cows = herd<game::BarnCow>(2, 10);
        o->pigs = herd<game::BarnPig>(2, 10);
        o->sheep = herd<game::PenSheep>(2, 10);
        o->horses = herd<game::StableHorse>(2, 10);
        o->beeCount = 4;
        o->pen.troughs = true;
        o->pen.hay = 3;
        o->pen.water = 3;
    }
    core::Rng same(7);
    world.rng.engine().seed(7);
    EXPECT_EQ(collectDailyEggs(world.objects, world.rng, player), 0);
    EXPECT_EQ(collectDailyMilk(world.objects, world.rng, player), 0);
    EXPECT_EQ(collectDailyPork(world.objects, world.rng, player), 0);
    EXPECT_EQ(collectDailySheep(world.objects, world.rng, player), std::make_pair(0, 0));
    dailyHorseXp(world.objects, player);
    EXPECT_EQ(collectDailyHoney(world.objects, world.rng, player), 0);
    EXPECT_EQ(world.rng.next(), same.next());
    for (auto const& o : world.objects.all()) {
        // The upkeep is skipped along with the yield: a pen that is still being built loses no hay
        // and gains no points.
        EXPECT_EQ(o->pen.hay, 3);
        EXPECT_EQ(o->pen.xp, 0);
        EXPECT_EQ(o->cows[0].xp, 0);
        EXPECT_EQ(o->horses[0].xp, 0);
    }
    EXPECT_EQ(xp(SkillType::HUSBANDRY), 0);
}

TEST_F(PenYieldTest, BuildingsYieldInListOrder) {
    WorldObject* first = built(ObjectType::COW_BARN, 2, 2);
    WorldObject* second = built(ObjectType::COW_BARN, 10, 2);
    first->cows = herd<game::BarnCow>(1, 3);
    second->cows = herd<game::BarnCow>(1, 3);
    // That cow uses one draw for its miss and the second barn's cow takes the other two. In
    // reverse order the second barn would have missed and the milk would lie in the first.
    draws({below(0.1f), atLeast(kPlain), atLeast(kPlain)});  // the first one's cow misses
    EXPECT_EQ(collectDailyMilk(world.objects, world.rng, player), 1);
    EXPECT_EQ(first->milkStored, 0);
    EXPECT_EQ(second->milkStored, 1);
}

TEST_F(PenYieldTest, StableHorsesGainTheirXpAndTwelveHusbandryEach) {
    WorldObject* stable = built(ObjectType::HORSE_STABLE);
    stable->horses = herd<game::StableHorse>(3, 4);
    stable->horses[2].xp = 49;
    stable->pen.troughs = true;
    stable->pen.hay = 1;
    stable->pen.water = 1;
    core::Rng same(3);
    world.rng.engine().seed(3);
    dailyHorseXp(world.objects, player);
    // The one hay and one water go to the first horse, which gets 2 points; the second gets 1; the
    // third reaches 49 + 1 = 50, the horse's mark, and starts level 5 with 0.
    EXPECT_EQ(xpOf(stable->horses), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(stable->horses[2].level, 5);
    EXPECT_EQ(xp(SkillType::HUSBANDRY), 36);
    EXPECT_EQ(world.rng.next(), same.next()) << "horses take no draws";
}

TEST_F(PenYieldTest, OldAnimalsDieWithOneMessagePerBuildingInListOrder) {
    // A hundred days past the lifespan the rise has long met its limit, so 0.4 kills and 0.6
    // spares whatever the kind.
    auto old = [](auto& animal) { animal.ageDays = animal.lifespanDays() + 100; };  // a chance of 50 %
    // Ageing goes on in a building that is not finished, unlike the yields, so its old hen can
    // die.
    WorldObject* coop = world.objects.add(ObjectType::CHICKEN_COOP, 2, 2);  // still being built
    coop->chickens = herd<game::CoopChicken>(2);
    old(coop->chickens[0]);
    WorldObject* pen = built(ObjectType::SHEEP_PEN, 8, 2);
    pen->sheep = herd<game::PenSheep>(4);
    for (int i = 0; i < 4; ++i) pen->sheep[static_cast<std::size_t>(i)].level = 10 + i;
    old(pen->sheep[0]);
    old(pen->sheep[2]);
    old(pen->sheep[3]);
    WorldObject* barn = built(ObjectType::COW_BARN, 14, 2);
    barn->cows = herd<game::BarnCow>(1);
    old(barn->cows[0]);
    // The hen dies; sheep 0 and 2 die, sheep 3 lives; the cow lives.
    draws({below(0.4f), below(0.4f), below(0.4f), atLeast(0.6f), atLeast(0.6f)});
    // Five draws serve the five old animals; the young hen and sheep 1 are below their lifespans
    // and take none. The barn, where nothing died, gets no message, and the sheep's two deaths
    // share one.
    EXPECT_EQ(ageBarnAnimals(world.objects, world.rng),
              (std::vector<std::string>{"💀 Ein Huhn ist an Altersschwäche gestorben.",
                                        "💀 2 Schafe sind an Altersschwäche gestorben."}));
    ASSERT_EQ(coop->chickens.size(), 1u);
    EXPECT_EQ(coop->chickens[0].ageDays, 1);
    ASSERT_EQ(pen->sheep.size(), 2u);
    EXPECT_EQ(pen->sheep[0].level, 11) << "the survivors keep their order";
    EXPECT_EQ(pen->sheep[1].level, 13);
    EXPECT_EQ(barn->cows.size(), 1u);
}

TEST_F(PenYieldTest, DeathMessagesNameEachKindInTheSingularAndThePlural) {
    struct Case {
        ObjectType kind;
        char const* one;
        char const* many;
    };
    Case const cases[] = {
        {ObjectType::CHICKEN_COOP, "Huhn", "Hühner"},  {ObjectType::COW_BARN, "Kuh", "Kühe"},
        {ObjectType::PIG_BARN, "Schwein", "Schweine"}, {ObjectType::SHEEP_PEN, "Schaf", "Schafe"},
        {ObjectType::HORSE_STABLE, "Pferd", "Pferde"},
    };
    for (Case const& c : cases) {
        world.objects.clear();
        for (int n : {1, 3}) {
            WorldObject* o = built(c.kind, n * 7, 2);
            o->chickens = herd<game::CoopChicken>(n);
            o->cows = herd<game::BarnCow>(n);
            o->pigs = herd<game::BarnPig>(n);
            o->sheep = herd<game::PenSheep>(n);
            o->horses = herd<game::StableHorse>(n);
            // 10000 days exceed the longest lifespan, the horse's 2000, and so give each kind the
            // highest chance.
            for (auto& a : o->chickens) a.ageDays = 10000;
            for (auto& a : o->cows) a.ageDays = 10000;
            for (auto& a : o->pigs) a.ageDays = 10000;
            for (auto& a : o->sheep) a.ageDays = 10000;
            for (auto& a : o->horses) a.ageDays = 10000;
        }
        // Four draws are wished for, 1 + 3, because only the herd that belongs to the building
        // ages; the other four lists must add neither draws nor messages.
        draws(std::vector<Wish>(4, below(0.4f)));
        EXPECT_EQ(ageBarnAnimals(world.objects, world.rng),
                  (std::vector<std::string>{std::string("💀 Ein ") + c.one + " ist an Altersschwäche gestorben.",
                                            std::string("💀 3 ") + c.many + " sind an Altersschwäche gestorben."}))
            << c.one;
    }
}

}  // namespace
