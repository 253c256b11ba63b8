// The day change: the day and season move on, rain waters the fields outside
// Winter, the world's daily step reports its dry and withered fields, the job
// board works, the new day is announced, and the game is saved unless the
// player is dead. Every outcome is a banner, in a fixed order.
#include "game/day_change.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/game_model.h"
#include "game/save_header.h"
#include "game/save_manager.h"
#include "game/world/calendar.h"
#include "game/world/seeded_draws.h"
#include "game/world/world.h"
#include "platform/fs.h"
#include "platform/kv_store.h"
#include "support/blocked_store.h"
#include "support/temp_home.h"

namespace {

using game::DayChangeReport;
using game::FarmState;
using game::ItemType;
using Banner = DayChangeReport::Banner;

// Runs the day change on a small bare world and compares the complete list of banners in order,
// then the world, the HUD and the automatic save. The fixture supplies the model, a clock that
// runDayChange changes through a reference, and helpers that lay out fields and build the closing
// banner of the new day. Tests with a table of cases call SetUp again for each case, as one day
// change alters the state the next would start from. The banner order runs from rain over withered
// and dry fields, jobs, animals and yields to the new day, with a failed save after it.
constexpr std::uint32_t kRain = 0xff78beffu;
constexpr std::uint32_t kWithered = 0xffd24632u;
constexpr std::uint32_t kDry = 0xffffb93cu;

struct DayChangeTest : ::testing::Test {
    game::GameModel model{testsupport::makeTempDir("day")};
    // Passed by reference: a day change takes the length of a day off it and keeps the remainder.
    float clock = 2400.5f;

    // Runs once before each test and again for each case of a table, so it must restore everything
    // a day change touches.
    void SetUp() override {
        model.resetWorld();
        // Replaces the world from resetWorld with bare ground, so no trees, fields or buildings
        // add banners of their own.
        model.world = std::make_unique<game::World>(30, 20, model.tileSize, game::World::BareGround{});
        model.hud.reset();
        // Set after the HUD reset. The change then leads to day 6, still in Spring.
        model.hud.day = 5;
    }
    game::World& world() { return *model.world; }
    // Creates the field or overwrites the one on that tile. The default crop lets tests about the
    // state alone leave it out.
    game::FarmTile& plot(int x, int y, FarmState s, ItemType crop = ItemType::CARROT) {
        game::FarmTile& t = world().farmTiles[game::tileKey(x, y)];
        t.state = s;
        t.crop = crop;
        t.daysLeft = 3;
        return t;
    }
    // Takes name and colour from the calendar, so a test states just the day and season it
    // expects. The literal text is checked once, in the first test.
    Banner newDay(int day, game::Season s) const {
        return {"🌅 Tag " + std::to_string(day) + " — " + game::season::displayName(s), game::season::displayColor(s)};
    }
};

// Day 20 is the last of Spring, so this change crosses into a new season as well.
TEST_F(DayChangeTest, TheDayTheWorldsCalendarAndTheClockMoveOn) {
    model.hud.day = 20;
    model.dayLength = 30.0f;  // used as 60
    clock = 75.0f;
    DayChangeReport const r = game::runDayChange(model, clock);
    // The short day length is raised to 60, so 75 - 60 = 15 remains; with 30 it would have been
    // 45.
    EXPECT_FLOAT_EQ(clock, 15.0f);
    EXPECT_EQ(model.hud.day, 21);
    // The world keeps a day and season of its own, which have to follow the HUD's day.
    EXPECT_EQ(world().day, 21);
    EXPECT_EQ(world().season, game::Season::Summer);
    // An ASSERT, because the next lines read the first element.
    ASSERT_EQ(r.banners.size(), 1u);
    EXPECT_EQ(r.banners[0], newDay(21, game::Season::Summer)) << "Summer after day 20 of Spring";
    EXPECT_EQ(r.banners[0].text, "🌅 Tag 21 — Sommer");
    EXPECT_FLOAT_EQ(model.hud.saveIconTimer, 2.0f);

    // The banners are on the HUD too, booked in the log under the new day.
    ASSERT_EQ(model.hud.banners.size(), 1u);
    EXPECT_EQ(model.hud.banners[0].text, r.banners[0].text);
    EXPECT_EQ(model.hud.log.entries.front().text, r.banners[0].text);
    // The HUD's day has to go up before the banners are posted, or this entry would be booked
    // under day 20.
    EXPECT_EQ(model.hud.log.entries.front().day, 21);
}

// Rain counts for planted, growing and dry fields, but not for tilled ground without a crop, so
// three of the four plots are watered.
TEST_F(DayChangeTest, RainAboveAFaintDrizzleWatersThePlantedFieldsOutsideWinter) {
    struct Case {
        char const* what;
        int day;  // before the change
        float rain;
        int watered;  // 0: no rain banner
    };
    // The season of the new day decides. Day 59 leads to day 60, still Autumn, and the rain works;
    // day 60 leads to day 61, which is Winter, and it does not. An intensity of 0.02 is still too
    // little.
    Case const cases[] = {
        {"summer rain", 25, 0.5f, 3},
        {"a drizzle of 0.02", 25, 0.02f, 0},
        {"winter rain", 61, 0.5f, 0},
        {"the first winter day", 60, 0.5f, 0},
        {"the last autumn day", 59, 0.5f, 3},
    };
    for (Case const& c : cases) {
        SetUp();
        // Must follow SetUp, which puts the day back to 5.
        model.hud.day = c.day;
        world().weather.rain.intensity = c.rain;
        plot(1, 1, FarmState::PLANTED);
        plot(2, 1, FarmState::GROWING);
        plot(3, 1, FarmState::DRY);
        plot(4, 1, FarmState::TILLED);
        DayChangeReport const r = game::runDayChange(model, clock);
        game::Season const s = game::season::fromDay(c.day + 1);
        std::vector<Banner> expected;
        if (c.watered > 0) expected.push_back({"🌧 Der Regen hat 3 Felder gegossen", kRain});
        // Without water outside Winter the dry plot withers, and the planted and the growing one
        // turn dry: one loss and two warnings. In Winter neither banner appears.
        if (c.watered == 0 && s != game::Season::Winter) {
            expected.push_back({"☠ Ein Feld mit " + game::itemName(ItemType::CARROT) + " ist vertrocknet!", kWithered});
            expected.push_back({"💧 2 Felder sind trocken — heute gießen, sonst gehen sie ein!", kDry});
        }
        expected.push_back(newDay(c.day + 1, s));
        EXPECT_EQ(r.banners, expected) << c.what;
        // Read after the world's daily step, so the rain has to come first and its water has to
        // last beyond that step.
        EXPECT_EQ(world().farmTiles.at(game::tileKey(1, 1)).waterDays > 0, c.watered > 0 && s != game::Season::Winter)
            << c.what;
    }
}

// The crop is named when exactly one field is affected and it has a crop. Otherwise the banner
// gives a count, even for a single field without one.
TEST_F(DayChangeTest, DryAndWitheredFieldsAreNamedByCropWhenThereIsJustOne) {
    struct Case {
        char const* what;
        std::vector<std::pair<FarmState, ItemType>> plots;
        std::vector<Banner> banners;  // before the new day
    };
    std::string const carrot = game::itemName(ItemType::CARROT);
    // A dry field withers in this step and a growing or planted one turns dry. In the mixed case
    // two dry plots and one growing one therefore give two withered fields and one dry, with the
    // loss reported first.
    Case const cases[] = {
        {"one dry field",
         {{FarmState::GROWING, ItemType::CARROT}},
         {{"💧 Ein Feld mit " + carrot + " ist trocken — heute gießen, sonst geht es ein!", kDry}}},
        {"two dry fields",
         {{FarmState::GROWING, ItemType::CARROT}, {FarmState::PLANTED, ItemType::CARROT}},
         {{"💧 2 Felder sind trocken — heute gießen, sonst gehen sie ein!", kDry}}},
        {"one dry field without a crop",
         {{FarmState::GROWING, game::kNoItem}},
         {{"💧 1 Felder sind trocken — heute gießen, sonst gehen sie ein!", kDry}}},
        {"one withered field",
         {{FarmState::DRY, ItemType::CARROT}},
         {{"☠ Ein Feld mit " + carrot + " ist vertrocknet!", kWithered}}},
        {"withered before dry",
         {{FarmState::DRY, ItemType::CARROT}, {FarmState::DRY, game::kNoItem}, {FarmState::GROWING, ItemType::CARROT}},
         {{"☠ 2 Felder sind vertrocknet!", kWithered},
          {"💧 Ein Feld mit " + carrot + " ist trocken — heute gießen, sonst geht es ein!", kDry}}},
        {"one withered field without a crop",
         {{FarmState::DRY, game::kNoItem}},
         {{"☠ 1 Felder sind vertrocknet!", kWithered}}},
    };
    for (Case const& c : cases) {
        SetUp();
        int x = 0;
        // Lays the plots side by side in row 3, one tile for each.
        for (auto const& [state, crop] : c.plots) plot(x++, 3, state, crop);
        DayChangeReport const r = game::runDayChange(model, clock);
        std::vector<Banner> expected = c.banners;
        expected.push_back(newDay(6, game::Season::Spring));
        EXPECT_EQ(r.banners, expected) << c.what;
    }
}

// Jobs run in board order and share one purse, so the first can leave too little for the second.
TEST_F(DayChangeTest, JobReportsComeAfterTheFieldsInGreenOrRed) {
    game::BoardJob wood;
    wood.type = game::JobType::AUTO_WOODCUT;
    wood.mode = game::RepeatMode::INFINITE;
    // Copied after type and mode are set, so both jobs repeat without end and differ in type
    // alone.
    game::BoardJob fish = wood;
    fish.type = game::JobType::AUTO_FISH;
    model.jobBoard.jobs = {wood, fish};
    // The woodcutter costs 30 and leaves 40 - 30 = 10, short of the 35 the angler needs.
    model.player->inventory[ItemType::COIN] = 40;  // pays the woodcutter, not the angler
    plot(1, 1, FarmState::GROWING);
    DayChangeReport const r = game::runDayChange(model, clock);
    ASSERT_EQ(r.banners.size(), 4u);
    EXPECT_EQ(r.banners[0].colour, kDry);
    // The bare world has no trees, yet the wage is still paid.
    EXPECT_EQ(r.banners[1].text, "Minka: 🪓 Keine Bäume gefunden  −30 G (10 G übrig)");
    EXPECT_EQ(r.banners[1].colour, 0xff64c878u);
    EXPECT_EQ(r.banners[2].text, "Minka: ⚠ Angler abgebrochen — 35 G nötig, nur 10 G!");
    EXPECT_EQ(r.banners[2].colour, 0xffdc6428u);
    EXPECT_EQ(r.banners[3], newDay(6, game::Season::Spring));
}

// Checks the daily step by its effects on objects, which post no banner here: a barn under
// construction and an old stump.
TEST_F(DayChangeTest, TheWorldTakesItsDailyStep) {
    game::WorldObject* barn = world().objects.add(game::ObjectType::COW_BARN, 10, 10);
    world().objects.add(std::make_unique<game::WorldObject>(game::ObjectType::STUMP, 3, 15, 2, 0))->ageDays = 10;
    game::runDayChange(model, clock);
    // One day of building time has gone, leaving 6.
    EXPECT_EQ(barn->constructionDaysLeft, 6);
    ASSERT_EQ(world().objects.respawnQueue.size(), 1u);
    // The stump comes back as a tree: what is queued is the type that will grow, not the stump.
    EXPECT_EQ(world().objects.respawnQueue[0].type, game::ObjectType::TREE);
}

// A hen dies of old age, the cat prowls, the coop and a fish trap yield and
// the horse gains its day: all between the jobs and the new day, each in its
// colour.
TEST_F(DayChangeTest, AnimalsAgePredatorsStrikeAndBuildingsYieldBeforeTheNewDay) {
    using testdraws::atLeast;
    using testdraws::below;
    game::WorldObject* coop = world().objects.add(game::ObjectType::CHICKEN_COOP, 4, 4);
    // Marks the coop as finished, as is done for the stable below; a new building may still be
    // under construction.
    coop->constructionDaysLeft = 0;
    coop->chickens.resize(3);
    coop->chickens[0].chickenType = ItemType::CHICKEN_GOLDEN;
    // The draw of below 0.4 asked for further down falls under that one half, so this hen dies.
    coop->chickens[1].ageDays = 700;  // a chance of one half
    game::WorldObject* stable = world().objects.add(game::ObjectType::HORSE_STABLE, 12, 4);
    stable->constructionDaysLeft = 0;
    stable->horses.resize(1);
    game::WorldObject* trap = world().objects.add(game::ObjectType::FISH_TRAP_CRAB, 20, 4);
    // Picks a seed whose first draws meet these conditions in this order. The test thus depends on
    // the order and number of draws in the day change: one more or one fewer shifts all that
    // follow. Of the four predator draws just the third falls under its limit.
    world().rng.engine().seed(testdraws::seedFor({
        below(0.4f),                                                          // the old hen dies
        atLeast(0.02f), atLeast(0.03f), below(0.03f), atLeast(0.015f),        // only the cat
        atLeast(0.3f), atLeast(0.3f),                                         // the hen lays, no bonus
        atLeast(0.3f), atLeast(0.3f),                                         // the trap catches one
    }));

    DayChangeReport const r = game::runDayChange(model, clock);
    EXPECT_EQ(r.banners, (std::vector<Banner>{
                             {"💀 Ein Huhn ist an Altersschwäche gestorben.", 0xffdc9678u},
                             {"🐱 Putzi schnüffelt herum… findet aber nichts! 😼", 0xffffaa5au},
                             {"🥚 +4 Eier im Stall! Zum Einsammeln hingehen.", 0xffffe664u},
                             {"🐟 1 Fang in den Reusen!", 0xff64c8dcu},
                             newDay(6, game::Season::Spring),
                         }));
    // Two of three hens are left, and the eggs below come from these two, so deaths are settled
    // before the yields.
    EXPECT_EQ(coop->chickens.size(), 2u);
    EXPECT_EQ(coop->eggsStored, 4);
    EXPECT_EQ(trap->fishCaught, 1);
    // The horse's gain is silent: no banner in the list above mentions it.
    EXPECT_EQ(stable->horses[0].xp, 1);
    EXPECT_EQ(model.player->skills.get(game::SkillType::HUSBANDRY).xp, 4 * 12 + 12);
    // The report and the HUD must agree, so no banner is posted without being reported.
    EXPECT_EQ(model.hud.banners.size(), r.banners.size());
}

// Needs no model, since the banners follow from the seven numbers alone. A product at 0 is left
// out.
TEST(YieldBannersTest, OneBannerPerProductThatCameToAnything) {
    using game::DailyYields;
    struct Case {
        char const* what;
        DailyYields yields;
        std::vector<Banner> banners;
    };
    // The values fill DailyYields by position, so this order must match that of its fields.
    auto yields = [](int eggs, int milk, int pork, int wool, int sheepMilk, int honey, int fish) {
        return DailyYields{eggs, milk, pork, wool, sheepMilk, honey, fish};
    };
    Banner const eggs{"🥚 +4 Eier im Stall! Zum Einsammeln hingehen.", 0xffffe664u};
    Banner const milk{"🥛 +2 Milch im Kuhstall! Zum Einsammeln hingehen.", 0xffc8ebffu};
    Banner const pork{"🥩 +3 Fleisch im Schweinestall! Zum Einsammeln hingehen.", 0xffffc8aau};
    // Wool and sheep milk share one banner. If one of them is 0, its half is dropped and the rest
    // of the sentence stays.
    Banner const sheep{"🧶 +3 Wolle  🥛 +2 Schafsmilch im Schafstall!", 0xffdcd2a0u};
    Banner const honey{"🍯 10 Honig im Bienenstock!", 0xffffc832u};
    Banner const fish{"🐟 3 Fang in den Reusen!", 0xff64c8dcu};
    // A single egg takes the singular Ei. The full case also fixes the order of the products.
    Case const cases[] = {
        {"nothing", yields(0, 0, 0, 0, 0, 0, 0), {}},
        {"one egg", yields(1, 0, 0, 0, 0, 0, 0), {{"🥚 +1 Ei im Stall! Zum Einsammeln hingehen.", 0xffffe664u}}},
        {"eggs", yields(4, 0, 0, 0, 0, 0, 0), {eggs}},
        {"wool alone", yields(0, 0, 0, 3, 0, 0, 0), {{"🧶 +3 Wolle im Schafstall!", 0xffdcd2a0u}}},
        {"sheep milk alone", yields(0, 0, 0, 0, 2, 0, 0), {{"🥛 +2 Schafsmilch im Schafstall!", 0xffdcd2a0u}}},
        {"everything", yields(4, 2, 3, 3, 2, 10, 3), {eggs, milk, pork, sheep, honey, fish}},
        {"no eggs, no sheep", yields(0, 2, 3, 0, 0, 10, 3), {milk, pork, honey, fish}},
    };
    for (Case const& c : cases) EXPECT_EQ(game::yieldBanners(c.yields), c.banners) << c.what;
}

// The data folder is new for this test, so a save found in the automatic slot could only come from
// this day change.
TEST_F(DayChangeTest, ADeadPlayerGetsNoSaveButTheDayStillComes) {
    model.player->health = 0;
    model.player->alive = false;
    DayChangeReport const r = game::runDayChange(model, clock);
    EXPECT_FALSE(r.autoSaved);
    EXPECT_FALSE(model.saveManager.hasSave(game::SaveManager::kAutoSlot));
    EXPECT_EQ(model.hud.day, 6);
    ASSERT_EQ(r.banners.size(), 1u);
    // The timer is set here too, so it does not show that a save was written.
    EXPECT_FLOAT_EQ(model.hud.saveIconTimer, 2.0f);
}

// An automatic save that fails says so with the failure banner a failed F5
// shows, once for each attempt, the day change's last among its banners; one
// that lands, or one never tried (a dead player), says nothing.
TEST_F(DayChangeTest, AFailedAutomaticSaveSaysSoOnceForEachAttempt) {
    Banner const failed{"⚠ Speichern fehlgeschlagen!", 0xffdc5a3cu};
    // Counts in the log and not among the banners, so earlier attempts are still included after
    // further banners arrive.
    auto failures = [this, &failed] {
        int n = 0;
        for (game::LogEntry const& entry : model.hud.log.entries) n += entry.text == failed.text;
        // The comparison yields 0 or 1, which adds one for each matching entry.
        return n;
    };
    // The automatic slot holds another game's minutes, whose backup cannot
    // be written: its folder is a plain file.
    platform::Prefs& store = model.saveManager.store();
    // Written straight into the store under the keys of slot 3, the automatic one. The new game id
    // differs from the model's, so saving would replace another game, and that calls for a backup
    // first.
    store.putString("s3_exists", "true");
    store.putString("s3_game_id", game::newGameId());
    ASSERT_TRUE(store.commit());
    ASSERT_TRUE(testsupport::blockSlotBackups(model.saveManager.dataDir(), game::SaveManager::kAutoSlot));

    // Keeps the messages of the expected failures out of the test output until the capture ends
    // below.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(game::saveAutomatically(model, 100.0f));
    EXPECT_EQ(failures(), 1);
    // An ASSERT, because back() on an empty list is undefined.
    ASSERT_FALSE(model.hud.banners.empty());
    EXPECT_EQ(model.hud.banners.back().text, failed.text);
    EXPECT_EQ(model.hud.banners.back().colour, failed.colour);
    EXPECT_FALSE(game::saveAutomatically(model, 100.0f));
    EXPECT_EQ(failures(), 2) << "each attempt once";

    // The day change makes its own attempt, the third in all, and its failure comes after the
    // banner of the new day.
    DayChangeReport const r = game::runDayChange(model, clock);
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(r.autoSaved);
    ASSERT_FALSE(r.banners.empty());
    EXPECT_EQ(r.banners.back(), failed);
    EXPECT_EQ(failures(), 3);

    // A dead player is not saved, so hears of no failure.
    model.player->health = 0;
    // Health 0 is enough to prevent the attempt; alive is still set here.
    EXPECT_FALSE(game::saveAutomatically(model, 100.0f));
    EXPECT_EQ(failures(), 3);
    // Brings the player back, or the saves below would not be tried either.
    model.player->health = 10;

    // The folder takes files again: the save lands and says nothing.
    ASSERT_TRUE(platform::fs::remove(model.saveManager.dataDir() + "/slot_backups/slot_3"));
    // The same slot and the same foreign game as before: now that the backup can be written, the
    // save goes through.
    EXPECT_TRUE(game::saveAutomatically(model, 100.0f));
    EXPECT_EQ(failures(), 3);
    EXPECT_TRUE(game::runDayChange(model, clock).autoSaved);
    EXPECT_EQ(failures(), 3);
}

// The flag stops the automatic save but not the day itself, which moves on to 6.
TEST_F(DayChangeTest, AGameThatSavesOnlyOnRequestGetsNoSaveButTheDayStillComes) {
    model.savesOnRequestOnly = true;
    DayChangeReport const r = game::runDayChange(model, clock);
    EXPECT_FALSE(r.autoSaved);
    EXPECT_FALSE(model.saveManager.hasSave(game::SaveManager::kAutoSlot));
    EXPECT_EQ(model.hud.day, 6);
}

// The missing world is noticed before anything changes, so clock and day keep the values from the
// fixture.
TEST_F(DayChangeTest, WithoutAWorldNothingHappens) {
    model.world.reset();
    DayChangeReport const r = game::runDayChange(model, clock);
    EXPECT_TRUE(r.banners.empty());
    EXPECT_FLOAT_EQ(clock, 2400.5f);
    EXPECT_EQ(model.hud.day, 5);
}

}  // namespace
