// Offline progress: the absence since a save replayed from the new play
// screen's clock, whole days for the world, the animal buildings and the job
// board (at most 20), the crafting queues over the whole absence, and the
// summary with its counts in a fixed order.
#include "game/offline_progress.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/game_model.h"
#include "game/items/crafting_recipe.h"
#include "game/world/calendar.h"
#include "game/world/count_limits.h"
#include "game/world/seeded_draws.h"
#include "game/world/world.h"
#include "i18n/i18n.h"
#include "support/temp_home.h"

namespace {

using game::FarmState;
using game::ItemType;
using game::ObjectType;
using game::OfflineReport;
using testdraws::atLeast;
using testdraws::below;

constexpr std::uint32_t kSummary = 0xff64c8ffu;
constexpr std::uint32_t kWithered = 0xffd24632u;

struct OfflineProgressTest : ::testing::Test {
    game::GameModel model{testsupport::makeTempDir("offline")};
    float clock = 600.0f;  // a new play screen's clock

    // The texts are compared in German, whatever language a test before
    // this one left set.
    void SetUp() override {
        i18n::setLanguage("de");
        fresh();
    }
    void fresh() {
        model.resetWorld();
        model.world = std::make_unique<game::World>(40, 30, model.tileSize, game::World::BareGround{});
        model.hud.reset();
        model.hud.day = 5;
        model.world->day = 5;
        model.dayLength = 2400.0f;
        clock = 600.0f;
    }
    game::World& world() { return *model.world; }
    game::FarmTile& plot(int x, int y, FarmState s, int waterDays = 0) {
        game::FarmTile& t = world().farmTiles[game::tileKey(x, y)];
        t.state = s;
        t.crop = ItemType::CARROT;
        t.daysLeft = 9;
        t.waterDays = waterDays;
        return t;
    }
    static game::CraftingRecipe recipe(ItemType output, game::CraftingStation station, float seconds) {
        game::CraftingRecipe r;
        r.output = output;
        r.station = station;
        r.craftSeconds = seconds;
        return r;
    }
};

TEST_F(OfflineProgressTest, TheAbsenceCountsFromTheNewScreensClockInWholeDays) {
    struct Case {
        float seconds;
        float dayLength;
        int days;
        float clock;      // left within the last day
        char const* text;  // null: no banner at all
    };
    Case const cases[] = {
        {59.0f, 2400.0f, 0, 600.0f, nullptr},
        {60.0f, 2400.0f, 0, 660.0f, "🕒 1 min weg — 0 Tage vergangen"},
        {1300.0f, 2400.0f, 0, 1900.0f, "🕒 21 min weg — 0 Tage vergangen"},
        {2000.0f, 2400.0f, 1, 200.0f, "🕒 33 min weg — 1 Tage vergangen"},
        {7500.0f, 2400.0f, 3, 900.0f, "🕒 2 h 5 min weg — 3 Tage vergangen"},
        // A week: 20 days, while the summary names the whole week.
        {604800.0f, 2400.0f, 20, 600.0f, "🕒 168 h 0 min weg — 20 Tage vergangen"},
        // Ten hours of one-minute days: still 20, and the start clock's own
        // ten minutes wait for the play screen's day change.
        {36000.0f, 60.0f, 20, 600.0f, "🕒 10 h 0 min weg — 20 Tage vergangen"},
        // A day length below a minute counts as one.
        {90.0f, 30.0f, 11, 30.0f, "🕒 1 min weg — 11 Tage vergangen"},
    };
    for (Case const& c : cases) {
        fresh();
        model.dayLength = c.dayLength;
        OfflineReport const r = game::applyOfflineProgress(model, c.seconds, clock);
        std::string const what = std::to_string(c.seconds) + " s";
        EXPECT_EQ(r.days, c.days) << what;
        EXPECT_FLOAT_EQ(clock, c.clock) << what;
        EXPECT_EQ(model.hud.day, 5 + c.days) << what;
        EXPECT_EQ(world().day, 5 + c.days) << what;
        EXPECT_EQ(world().season, game::season::fromDay(5 + c.days)) << what;
        if (!c.text) {
            EXPECT_TRUE(r.banners.empty()) << what;
            continue;
        }
        ASSERT_EQ(r.banners.size(), 1u) << what;
        EXPECT_EQ(r.banners[0].text, c.text);
        EXPECT_EQ(r.banners[0].colour, kSummary);
        EXPECT_TRUE(model.hud.banners.empty()) << "the caller shows the summary; no daily banner";
    }
}

TEST_F(OfflineProgressTest, NonsenseAbsencesAreNoAbsence) {
    for (float seconds : {-5000.0f, 0.0f, std::nanf("")}) {
        fresh();
        OfflineReport const r = game::applyOfflineProgress(model, seconds, clock);
        EXPECT_TRUE(r.banners.empty()) << seconds;
        EXPECT_EQ(clock, 600.0f);
        EXPECT_EQ(model.hud.day, 5);
    }
    fresh();
    game::applyOfflineProgress(model, std::numeric_limits<float>::infinity(), clock);
    EXPECT_EQ(model.hud.day, 25) << "forever away is a long absence";
    EXPECT_EQ(game::absenceText(1e30f), "555555 h 33 min") << "held to about 63 years";
}

// The day stops at the limit a save reads back, as the day change's does: a
// day beyond it would load as day 1.
TEST_F(OfflineProgressTest, TheDaysStopAtTheDayLimit) {
    model.hud.day = game::kMaxDay - 2;
    world().day = model.hud.day;
    OfflineReport const r = game::applyOfflineProgress(model, 604800.0f, clock);
    EXPECT_EQ(r.days, 20);
    EXPECT_EQ(model.hud.day, game::kMaxDay);
    EXPECT_EQ(world().day, game::kMaxDay);
}

// One day away from a farm: the coop and the cow barn yield, one hand craft
// is made and one at the workbench fails, the woodcutter is paid and the
// angler cancelled. The counts follow in their fixed order.
TEST_F(OfflineProgressTest, TheSummaryNamesEachCountAboveZeroInItsOrder) {
    game::WorldObject* coop = world().objects.add(ObjectType::CHICKEN_COOP, 4, 4);
    coop->constructionDaysLeft = 0;
    coop->chickens.resize(1);
    coop->chickens[0].level = 9;
    coop->chickens[0].ageDays = 5000;  // would die at once if the replay aged the hens
    game::WorldObject* barn = world().objects.add(ObjectType::COW_BARN, 12, 4);
    barn->constructionDaysLeft = 0;
    barn->cows.resize(1);
    barn->cows[0].level = 10;
    world().weather.rain.intensity = 1.0f;
    game::FarmTile& dry = plot(20, 20, FarmState::PLANTED);  // rain would water it
    world().rng.engine().seed(testdraws::seedFor({
        atLeast(0.3f), atLeast(0.3f),  // the hen lays 4
        atLeast(0.3f), atLeast(0.3f),  // the cow gives 3
    }));

    game::BoardJob wood;
    wood.type = game::JobType::AUTO_WOODCUT;
    wood.mode = game::RepeatMode::INFINITE;
    game::BoardJob fish = wood;
    fish.type = game::JobType::AUTO_FISH;
    model.jobBoard.jobs = {wood, fish};
    model.player->inventory[ItemType::COIN] = 40;  // pays the woodcutter, not the angler

    // The hand queue's job draws first and fails; the bench's is made.
    game::CraftingRecipe const byHand = recipe(ItemType::FLOUR, game::CraftingStation::HAND, 100.0f);
    game::CraftingRecipe const atBench = recipe(ItemType::WOOD, game::CraftingStation::WORKBENCH, 1500.0f);
    ASSERT_TRUE(model.craftManager.enqueue(&byHand, game::CraftingStation::HAND, 0));
    game::WorldObject* bench = world().objects.add(ObjectType::WORKBENCH, 30, 10);
    ASSERT_TRUE(bench->craftManager);
    ASSERT_TRUE(bench->craftManager->enqueue(&atBench, game::CraftingStation::WORKBENCH, 0));
    core::rng().engine().seed(testdraws::seedFor({below(0.01f), atLeast(0.5f), atLeast(0.5f), atLeast(0.5f)}));
    int const wood0 = model.player->itemCount(ItemType::WOOD);
    int const flour0 = model.player->itemCount(ItemType::FLOUR);

    OfflineReport const r = game::applyOfflineProgress(model, 2000.0f, clock);
    ASSERT_EQ(r.banners.size(), 1u);
    EXPECT_EQ(r.banners[0].text,
              "🕒 33 min weg — 1 Tage vergangen, 4 Eier, 3 Milch, 1 hergestellt, 1 misslungen, 1 Aufträge, 30 G Lohn, "
              "1 Aufträge abgebrochen");
    EXPECT_EQ(coop->eggsStored, 4);
    EXPECT_EQ(barn->milkStored, 3);
    EXPECT_EQ(coop->chickens.size(), 1u) << "no ageing";
    EXPECT_EQ(dry.state, FarmState::DRY) << "no rain";
    EXPECT_EQ(model.player->itemCount(ItemType::WOOD), wood0 + 1);
    EXPECT_EQ(model.player->itemCount(ItemType::FLOUR), flour0);
    EXPECT_FALSE(model.craftManager.hasAnyJob());
    EXPECT_FALSE(bench->craftManager->hasAnyJob());
    EXPECT_EQ(model.player->itemCount(ItemType::COIN), 10);
}

TEST_F(OfflineProgressTest, TheWageIsWrittenWithTheLanguagesDigitGroups) {
    game::BoardJob wood;
    wood.type = game::JobType::AUTO_WOODCUT;
    wood.mode = game::RepeatMode::INFINITE;
    model.jobBoard.jobs = {wood, wood, wood};
    model.player->inventory[ItemType::COIN] = 5000;
    OfflineReport const r = game::applyOfflineProgress(model, 604800.0f, clock);
    EXPECT_EQ(r.jobs, 60);
    int const paid = 5000 - model.player->itemCount(ItemType::COIN);
    EXPECT_EQ(r.wage, paid);
    ASSERT_GE(paid, 1000);
    ASSERT_LT(paid, 10000);
    char grouped[16];
    std::snprintf(grouped, sizeof grouped, "%d.%03d", paid / 1000, paid % 1000);
    ASSERT_EQ(r.banners.size(), 1u);
    EXPECT_EQ(r.banners[0].text,
              std::string("🕒 168 h 0 min weg — 20 Tage vergangen, 60 Aufträge, ") + grouped + " G Lohn");
}

// Every replayed day is a day of the world: the plots dry and wither, a
// building site goes on, the hives fill; the fields lost get their own
// banner after the summary.
TEST_F(OfflineProgressTest, EachDayIsAWorldDayAndTheWitheredFieldsFollowTheSummary) {
    plot(1, 1, FarmState::DRY);
    plot(2, 1, FarmState::DRY);
    plot(3, 1, FarmState::GROWING);  // dry on the first day, withered on the second
    plot(4, 1, FarmState::GROWING, 9);
    game::WorldObject* site = world().objects.add(ObjectType::COW_BARN, 10, 10);
    int const building = site->constructionDaysLeft;
    ASSERT_GT(building, 3);

    OfflineReport const r = game::applyOfflineProgress(model, 3 * 2400.0f, clock);
    EXPECT_EQ(r.days, 3);
    EXPECT_EQ(r.withered, 3);
    EXPECT_EQ(site->constructionDaysLeft, building - 3);
    EXPECT_EQ(world().farmTiles[game::tileKey(4, 1)].state, FarmState::GROWING);
    ASSERT_EQ(r.banners.size(), 2u);
    EXPECT_EQ(r.banners[0].text.rfind("🕒 2 h 0 min weg — 3 Tage vergangen", 0), 0u) << r.banners[0].text;
    EXPECT_EQ(r.banners[1].text, "☠ In deiner Abwesenheit sind 3 Felder vertrocknet.");
    EXPECT_EQ(r.banners[1].colour, kWithered);
}

// The mills grind each replayed day and then the rest of the last one,
// without wind and without bonus flour.
TEST_F(OfflineProgressTest, TheMillsGrindTheDaysAndTheTimeLeftOver) {
    model.dayLength = 300.0f;
    game::WorldObject* mill = world().objects.add(ObjectType::WINDMILL, 10, 10);
    mill->wheatStored = 45;
    mill->grindProgress = 0.5f;
    world().weather.wind.strength = 1.0f;
    OfflineReport const r = game::applyOfflineProgress(model, 400.0f, clock);
    ASSERT_EQ(r.days, 3);
    EXPECT_FLOAT_EQ(clock, 100.0f);
    EXPECT_EQ(mill->flourStored, 3 * 10 + 3) << "10 wheat a 300-s day, 3 in the 100 s over";
    EXPECT_EQ(mill->wheatStored, 12);
    EXPECT_EQ(mill->windmillXp, 33);
    EXPECT_EQ(mill->grindProgress, 0.5f);
}

// The days stop at 20; the crafting queues get the whole absence.
TEST_F(OfflineProgressTest, CraftingWorksOffTheWholeUncappedAbsence) {
    model.dayLength = 60.0f;
    game::CraftingRecipe const slow = recipe(ItemType::WOOD, game::CraftingStation::HAND, 20000.0f);
    ASSERT_TRUE(model.craftManager.enqueue(&slow, game::CraftingStation::HAND, 0));
    OfflineReport const r = game::applyOfflineProgress(model, 36000.0f, clock);
    EXPECT_EQ(r.days, 20);
    EXPECT_EQ(r.crafted + r.failed, 1) << "20000 s of crafting in 10 hours, though 20 days are 1200 s";
    EXPECT_FALSE(model.craftManager.hasAnyJob());
}

}  // namespace
