// Windmills: grinding by the frame in calm and wind, the full store, bonus
// flour with a seeded world generator, the mill's levels, grinding for time
// the game was closed, and the mill workers' daily round.
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/player.h"
#include "game/world/world.h"
#include "i18n/i18n.h"
#include "seeded_draws.h"

namespace {

using game::ItemType;
using game::ObjectType;
using game::Player;
using game::World;
using game::WorldObject;

using Booking = std::tuple<ItemType, int, std::string>;

struct MillWorkerTest : ::testing::Test {
    World world{16, 16, 16, World::BareGround{}};
    Player player{1, 1};
    std::vector<Booking> bookings;

    void SetUp() override {
        i18n::setLanguage("xx");
        // Every inventory change lands in bookings as type, signed amount and reason. Stocking the
        // player with addItem goes through this callback too, so the tests clear the list before
        // the round they compare.
        player.onInventoryChange = [this](ItemType t, int n, std::string const& r) { bookings.emplace_back(t, n, r); };
    }
    // The world owns the new object and the caller gets a plain pointer to it. Growing the
    // container moves only the owning pointers, so an earlier result stays valid after further
    // calls.
    WorldObject* add(ObjectType t, int x, int y) {
        world.objects.add(std::make_unique<WorldObject>(t, x, y));
        return world.objects.all().back().get();
    }
};

// A power of two is exact in float, so 64 steps add up to one second without rounding.
constexpr float kDt = 1.0f / 64.0f;

struct GrindingTest : ::testing::Test {
    World world{16, 16, 16, World::BareGround{}};
    WorldObject* mill = nullptr;

    void SetUp() override {
        mill = world.objects.add(ObjectType::WINDMILL, 4, 4);
        world.weather.wind.strength = 0.0f;
        world.weather.wind.gust = 0.0f;
    }
    // Runs whole frames of kDt on the one mill, so 74.5 seconds become 4768 calls. Progress
    // carries over from one call of grind to the next.
    void grind(float seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds * 64.0f)); i < n; ++i) world.advanceWindmill(*mill, kDt);
    }
};

TEST_F(GrindingTest, OneWheatPerSeventyFiveSecondsInCalmAndAboutFourteenInFullWind) {
    struct Case {
        float strength;
        float before, after;  // seconds: still none, then one
    };
    // The half second on either side of 75 s and 14 s leaves room for float error in thousands of
    // added steps. A negative strength must grind at the calm rate, neither slower nor backwards.
    Case const kCases[] = {{0.0f, 74.5f, 75.5f}, {1.0f, 13.5f, 14.5f}, {-0.5f, 74.5f, 75.5f}};
    for (Case const& c : kCases) {
        mill->wheatStored = 10;
        mill->flourStored = 0;
        mill->grindProgress = 0.0f;
        world.weather.wind.strength = c.strength;
        grind(c.before);
        EXPECT_EQ(mill->flourStored, 0) << c.strength;
        grind(c.after - c.before);
        EXPECT_EQ(mill->flourStored, 1) << c.strength;
        EXPECT_EQ(mill->wheatStored, 9) << c.strength;
        EXPECT_EQ(mill->windmillXp, 1) << c.strength;
        // Experience is not part of the setup above, so it goes back to zero for the next case to
        // count its single point.
        mill->windmillXp = 0;
    }
}

TEST_F(GrindingTest, AFullStoreOrNoWheatGrindsNothingAndKeepsItsProgress) {
    struct Case {
        int wheat, flour;
    };
    for (Case const& c : {Case{20, 50}, Case{0, 10}}) {
        mill->wheatStored = c.wheat;
        mill->flourStored = c.flour;
        mill->grindProgress = 0.7f;
        world.weather.wind.strength = 1.0f;
        // At about 14 s a wheat this would grind several if the mill were not blocked. The exact
        // comparison of the progress below shows that it is left alone, neither advanced nor
        // reset.
        grind(100.0f);
        EXPECT_EQ(mill->wheatStored, c.wheat);
        EXPECT_EQ(mill->flourStored, c.flour);
        EXPECT_EQ(mill->grindProgress, 0.7f);
    }
}

TEST_F(GrindingTest, BonusFlourFromLevelSixAtTwoPercent) {
    struct Case {
        int level;
        bool lucky;  // the world's next draw below 0.02, else in [0.02, 0.04)
        int flourBefore;
        int flourAfter;
        bool drawn;
    };
    // The store holds 60 at level 6, so 58 has room for the wheat's flour and the bonus, while 59
    // is full after the first. Level 5 still uses up a draw although it can never win.
    Case const kCases[] = {
        {5, true, 0, 1, true},    // level 5: no chance at all
        {6, true, 0, 2, true},    {6, false, 0, 1, true},
        {6, true, 58, 60, true},  // the bonus may fill the store to the brim
        {6, true, 59, 60, false}, // full after the wheat: no draw
        {11, false, 0, 2, true},  // 4 % from level 11
    };
    for (Case const& c : kCases) {
        std::uint32_t const seed =
            testdraws::seedFor({c.lucky ? testdraws::below(0.02f) : testdraws::between(0.02f, 0.04f)});
        world.rng = core::Rng(seed);
        mill->windmillLevel = c.level;
        mill->windmillXp = 0;
        mill->wheatStored = 1;
        mill->flourStored = c.flourBefore;
        // Full progress with a zero time step grinds exactly one wheat at once, whatever the wind.
        mill->grindProgress = 1.0f;
        world.advanceWindmill(*mill, 0.0f);
        EXPECT_EQ(mill->flourStored, c.flourAfter) << "level " << c.level << " lucky " << c.lucky;
        EXPECT_EQ(mill->wheatStored, 0);
        // A second generator from the same seed is moved on by the expected number of draws. If
        // the next values agree, the mill took exactly that many from the world's generator.
        core::Rng fresh(seed);
        if (c.drawn) fresh.next();
        EXPECT_EQ(world.rng.next(), fresh.next()) << "level " << c.level << " from " << c.flourBefore;
    }
}

TEST_F(GrindingTest, ExperienceRaisesTheLevelUpToTwenty) {
    struct Case {
        int level, xp, n;
        int levelAfter, xpAfter;
    };
    // Each level costs 50 points and the rest carries over: 120 from level 1 pays for two levels
    // and leaves 20. At level 20 any surplus is dropped, and zero or negative grants change
    // nothing.
    Case const kCases[] = {
        {1, 0, 120, 3, 20}, {1, 49, 1, 2, 0},   {19, 40, 60, 20, 0}, {20, 0, 500, 20, 0},
        {1, 0, 5000, 20, 0}, {4, 10, 0, 4, 10}, {4, 10, -30, 4, 10},
    };
    for (Case const& c : kCases) {
        mill->windmillLevel = c.level;
        mill->windmillXp = c.xp;
        world.grantWindmillXp(*mill, c.n);
        EXPECT_EQ(mill->windmillLevel, c.levelAfter) << c.level << "+" << c.n;
        EXPECT_EQ(mill->windmillXp, c.xpAfter) << c.level << "+" << c.n;
    }
    // A higher level grinds faster and holds more at once.
    mill->windmillLevel = 3;
    // Capacity is 50 at level 1 and grows by 2 a level, so level 3 gives 50 + 2 * 2 = 54.
    EXPECT_EQ(mill->windmillCapacity(), 54);
    EXPECT_FLOAT_EQ(mill->windmillGrindSeconds(), 29.0f);
}

TEST_F(GrindingTest, OfflineTimeGrindsWithoutWindOrBonus) {
    struct Case {
        float seconds;
        int level, wheat, flour;
        int ground;
    };
    float const nan = std::numeric_limits<float>::quiet_NaN();
    float const inf = std::numeric_limits<float>::infinity();
    // Level 1 takes 30 s a wheat, so 300 s grind 10 and 299 s only 9. The result is also capped by
    // the wheat and by the free room: 45 flour of 50 leaves 5. A store already above its capacity
    // gives 0, not a negative amount, and so does NaN. Level 13 needs 24 s, hence 10 in 240 s.
    Case const kCases[] = {
        {300.0f, 1, 40, 0, 10}, {299.0f, 1, 40, 0, 9},  {300.0f, 1, 3, 0, 3},   {300.0f, 1, 40, 45, 5},
        {1e30f, 1, 40, 0, 40},  {inf, 1, 40, 20, 30},   {nan, 1, 40, 0, 0},     {-300.0f, 1, 40, 0, 0},
        {0.0f, 1, 40, 0, 0},    {300.0f, 1, 40, 60, 0}, {240.0f, 13, 40, 0, 10},
    };
    for (Case const& c : kCases) {
        mill->windmillLevel = c.level;
        mill->windmillXp = 0;
        mill->wheatStored = c.wheat;
        mill->flourStored = c.flour;
        mill->grindProgress = 0.25f;
        // Full wind would more than double the yield if offline grinding took it into account.
        world.weather.wind.strength = 1.0f;
        core::Rng const before = world.rng;
        world.simulateWindmillsOffline(c.seconds);
        EXPECT_EQ(mill->flourStored - c.flour, c.ground) << c.seconds << " s";
        EXPECT_EQ(c.wheat - mill->wheatStored, c.ground) << c.seconds << " s";
        // Offline time neither uses the started wheat's progress nor adds its own remainder to it.
        EXPECT_EQ(mill->grindProgress, 0.25f);
        core::Rng untouched = before;
        EXPECT_EQ(world.rng.next(), untouched.next()) << "no bonus draw";
    }
    mill->windmillLevel = 1;
    mill->windmillXp = 0;
    mill->wheatStored = 40;
    mill->flourStored = 0;
    world.simulateWindmillsOffline(300.0f);
    EXPECT_EQ(mill->windmillXp, 10);
}

TEST_F(GrindingTest, TheWorldsObjectStepGrindsEveryMill) {
    WorldObject* second = world.objects.add(ObjectType::WINDMILL, 10, 10);
    mill->wheatStored = second->wheatStored = 5;
    for (int i = 0; i < 64 * 76; ++i) world.updateObjects(kDt);  // at least one wheat, whatever the wind
    EXPECT_GE(mill->flourStored, 1);
    EXPECT_GE(second->flourStored, 1);
    // Each wheat ground turns into one point of experience, so the sum stays 5 however many were
    // ground. Flour would not do here, as it is not tied to the wheat in the same way once a bonus
    // falls.
    EXPECT_EQ(mill->wheatStored + mill->windmillXp, 5);
}

TEST_F(MillWorkerTest, FillsUpToCapacityAndTakesAllFlour) {
    WorldObject* first = add(ObjectType::WINDMILL, 2, 2);  // level 1: capacity 50
    first->wheatStored = 45;
    first->flourStored = 7;
    // A house between the mills must be passed over without ending the round.
    add(ObjectType::HOUSE, 6, 2);
    WorldObject* second = add(ObjectType::WINDMILL, 10, 2);
    second->windmillLevel = 3;  // capacity 54
    second->flourStored = 4;
    player.addItem(ItemType::WHEAT, 30);
    bookings.clear();

    // The return value is the flour collected, 7 + 4, not the wheat delivered.
    EXPECT_EQ(world.processWindmillWorkers(player), 11);
    EXPECT_EQ(first->wheatStored, 50);
    EXPECT_EQ(second->wheatStored, 25);  // all that was left
    EXPECT_EQ(first->flourStored, 0);
    EXPECT_EQ(second->flourStored, 0);
    EXPECT_EQ(player.itemCount(ItemType::WHEAT), 0);
    EXPECT_EQ(player.itemCount(ItemType::FLOUR), 11);
    // Mills are served in the order they were added, wheat in before flour out. The first takes
    // only the 5 it has room for, which leaves 25 for the second. Only the flour carries a reason.
    EXPECT_EQ(bookings, (std::vector<Booking>{{ItemType::WHEAT, -5, ""},
                                              {ItemType::FLOUR, 7, "gemahlen"},
                                              {ItemType::WHEAT, -25, ""},
                                              {ItemType::FLOUR, 4, "gemahlen"}}));
    // The reason must be cleared after the round, or later inventory changes could be booked under
    // it.
    EXPECT_EQ(player.inventoryReason, "");
}

TEST_F(MillWorkerTest, NothingToMoveGivesZero) {
    EXPECT_EQ(world.processWindmillWorkers(player), 0);
    WorldObject* full = add(ObjectType::WINDMILL, 2, 2);
    full->wheatStored = 50;
    player.addItem(ItemType::WHEAT, 3);
    bookings.clear();
    EXPECT_EQ(world.processWindmillWorkers(player), 0);
    EXPECT_EQ(full->wheatStored, 50);
    EXPECT_EQ(player.itemCount(ItemType::WHEAT), 3);
    // A full mill without flour causes no booking at all, not even one with an amount of zero.
    EXPECT_TRUE(bookings.empty());
}

}  // namespace
