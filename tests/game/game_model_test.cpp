/*
 * Exercises the model that holds the world, the player, the clock, waiting requests and the save
 * slots. Each GameModel works on a directory from makeTempDir, and its world and player are null
 * until resetWorld, so tests that use them call it first. Requests pass through a single place: a
 * new one overwrites the last, and taking it empties the place. The slot tests write raw keys to
 * the store and commit them before a GameModel or SaveManager reads them.
 */
#include "game/game_model.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "platform/kv_store.h"
#include "support/temp_home.h"

namespace {

using game::GameModel;
using game::ItemType;

TEST(GameModelTest, ResetStartsAFreshGameAndBooksTheStarterKit) {
    GameModel model(testsupport::makeTempDir("model"));
    EXPECT_EQ(model.world, nullptr);
    EXPECT_EQ(model.player, nullptr);
    EXPECT_EQ(model.quests.offered.size(), 4u);
    ASSERT_NE(model.recipeBook, nullptr);

    // Both are set before the reset on purpose. The tile size must survive it, as the player's
    // pixels are worked out from it (13 * 40 = 520 across, 8 * 40 = 320 down), while the time of
    // day must be overwritten.
    model.tileSize = 40;
    model.timeOfDay = 700.0f;
    model.resetWorld();
    ASSERT_TRUE(model.world && model.player);
    EXPECT_EQ(model.world->width, 240);
    EXPECT_EQ(model.player->tileX, 13);
    EXPECT_EQ(model.player->pixelX, 13.0f * 40);
    EXPECT_EQ(model.player->pixelY, 8.0f * 40);
    EXPECT_EQ(model.timeOfDay, game::kNewGameTimeOfDay) << "a new game's clock";
    EXPECT_EQ(model.player->itemCount(ItemType::SEED_WHEAT), 3);
    EXPECT_EQ(model.player->itemCount(ItemType::SEED_CARROT), 2);
    EXPECT_EQ(model.player->itemCount(ItemType::SEED_POTATO), 1);
    EXPECT_EQ(model.player->itemCount(ItemType::COIN), 10);
    // Three kinds of seed and the coins make four entries. New entries go to the front, so the
    // coins, at the front here, were booked last.
    ASSERT_EQ(model.hud.log.entries.size(), 4u);
    EXPECT_EQ(model.hud.log.entries.front().text.rfind("+10 G", 0), 0u) << model.hud.log.entries.front().text;
    EXPECT_EQ(model.hud.log.entries.front().colour, 0xff78d26eu);
    EXPECT_EQ(model.hud.log.entries.back().colour, 0xff96c3ebu);

    // Losses book in their own colours.
    model.player->removeItem(ItemType::COIN, 3);
    model.player->removeItem(ItemType::SEED_WHEAT, 1);
    // Entry 0 is the later loss, the seed, and entry 1 the coins taken before it.
    EXPECT_EQ(model.hud.log.entries[0].colour, 0xffbeaa96u);
    EXPECT_EQ(model.hud.log.entries[1].colour, 0xffe1826eu);

    // Re-creating the world keeps the player where it is.
    game::Player* player = model.player.get();
    // Only the world is replaced. The address compared below shows that the player is the same
    // object, not an equal copy, so pointers to it stay valid.
    model.recreateWorld(60, 50);
    EXPECT_EQ(model.world->width, 60);
    EXPECT_EQ(model.world->height, 50);
    EXPECT_EQ(model.player.get(), player);
}

TEST(GameModelTest, OnlyTheLastRequestIsTaken) {
    GameModel model(testsupport::makeTempDir("model"));
    model.requestFarmAction(1, 2, game::FarmAction::Till, game::kNoItem);
    model.requestFarmAction(3, 4, game::FarmAction::Plant, ItemType::SEED_CARROT);
    int x = 0, y = 0;
    game::FarmAction action = game::FarmAction::Till;
    ItemType seed = game::kNoItem;
    // The second request has replaced the first whole: no tile, action or seed of the Till request
    // is left.
    ASSERT_TRUE(model.takeFarmActionRequest(&x, &y, &action, &seed));
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
    EXPECT_EQ(action, game::FarmAction::Plant);
    EXPECT_EQ(seed, ItemType::SEED_CARROT);
    // No request used -7, so finding it afterwards shows that x was not written, which the old
    // value 3 could not.
    x = -7;
    EXPECT_FALSE(model.takeFarmActionRequest(&x, &y, &action, &seed));
    EXPECT_EQ(x, -7) << "nothing waiting leaves the out-parameters alone";

    model.requestTeleport(5, 6);
    model.requestTeleport(7, 9);
    int tx = 0, ty = 0;
    EXPECT_TRUE(model.takeTeleportRequest(&tx, &ty));
    EXPECT_EQ(tx, 7);
    EXPECT_EQ(ty, 9);
    // The same check as for the farm action: a second take finds nothing and writes nothing.
    tx = -1;
    EXPECT_FALSE(model.takeTeleportRequest(&tx, &ty));
    EXPECT_EQ(tx, -1);
}

TEST(GameModelTest, ADaysJobsRunOnTheModel) {
    GameModel model(testsupport::makeTempDir("model"));
    model.resetWorld();
    model.player->addItem(ItemType::COIN, 1000);
    game::BoardJob job;
    job.type = game::JobType::AUTO_TREASURE;
    ASSERT_TRUE(model.jobBoard.addJob(job, 0));
    core::Rng rng(3);
    std::vector<game::JobResult> results = model.jobBoard.executeDailyJobs(*model.player, *model.world, rng);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(model.player->itemCount(ItemType::TREASURE_CHEST), 1);
    // The reset gave 10 coins and the test 1000, so anything below 1010 means the job was paid
    // for.
    EXPECT_LT(model.player->itemCount(ItemType::COIN), 1010);
}

// A change of day length keeps the time of day: the share of the day
// stays, whole days ahead stay whole days ahead, and a time just before the
// end of its day never rounds into the next.
TEST(GameModelTest, AChangeOfDayLengthKeepsTheTimeOfDay) {
    struct Case {
        float seconds, from, to, expected;
    };
    // 15:00 is 0.625 of a day: 1500 / 2400, and 0.625 * 300 = 187.5. For 3900 the whole day of
    // 2400 becomes 300 and the rest 187.5, together 487.5.
    Case const cases[] = {
        {1500.0f, 2400.0f, 300.0f, 187.5f},   // 15:00
        {187.5f, 300.0f, 2400.0f, 1500.0f},
        {0.0f, 2400.0f, 5400.0f, 0.0f},       // midnight
        {3900.0f, 2400.0f, 300.0f, 487.5f},   // 15:00 a day ahead
        {601.0f, 2400.0f, 2400.0f, 601.0f},
    };
    for (Case const& c : cases)
        EXPECT_NEAR(game::sameTimeOfDay(c.seconds, c.from, c.to), c.expected, 1e-3f) << c.seconds << " " << c.from;
    // nextafter gives the largest float below the day's end. Scaling it in single precision could
    // round up to the full new length, which would be midnight of the next day, so all 36 pairs of
    // lengths are tried.
    for (float from : {60.0f, 300.0f, 660.0f, 1860.0f, 2400.0f, 5400.0f})
        for (float to : {60.0f, 300.0f, 660.0f, 1860.0f, 2400.0f, 5400.0f})
            EXPECT_LT(game::sameTimeOfDay(std::nextafter(from, 0.0f), from, to), to) << from << " to " << to;

    game::GameModel model(testsupport::makeTempDir("data"));
    model.timeOfDay = 1500.0f;
    // A negative value means that no time is staged. setDayLength then stages the converted clock.
    model.pendingTimeOfDay = -1.0f;
    model.setDayLength(300.0f);
    EXPECT_FLOAT_EQ(model.timeOfDay, 187.5f);
    EXPECT_FLOAT_EQ(model.pendingTimeOfDay, 187.5f) << "for the running play screen's clock";
    // 30 is raised to 60 seconds, and 0.625 * 60 = 37.5.
    model.setDayLength(30.0f);
    EXPECT_FLOAT_EQ(model.timeOfDay, 37.5f) << "a day is never shorter than a minute";
    // A time already staged is converted on its own and not replaced by the clock: 45 of 60
    // seconds is 0.75 of a day, so 450 of 600, while the clock goes from 37.5 to 375.
    model.pendingTimeOfDay = 45.0f;  // a staged time not yet taken
    model.setDayLength(600.0f);
    EXPECT_FLOAT_EQ(model.timeOfDay, 375.0f);
    EXPECT_FLOAT_EQ(model.pendingTimeOfDay, 450.0f);
}

TEST(GameModelTest, SlotQueriesReadTheStoreInTheGivenDirectory) {
    std::string const dir = testsupport::makeTempDir("saves");
    {
        // The inner block ends the writing handle's life before the model below reads the store.
        platform::Prefs saves = platform::openSaves(dir);
        saves.putBool("s2_exists", true);
        ASSERT_TRUE(saves.commit());
    }
    GameModel model(dir);
    EXPECT_FALSE(model.saveManager.hasSave(0));
    EXPECT_TRUE(model.saveManager.hasSave(2));
    EXPECT_FALSE(model.saveManager.hasSave(game::SaveManager::kAutoSlot));

    // Slot 2 is used in the first directory only, so a model on another one must not see it.
    GameModel elsewhere(testsupport::makeTempDir("other"));
    EXPECT_FALSE(elsewhere.saveManager.hasSave(2));
    model.resetWorld();
    EXPECT_FALSE(model.saveManager.load(model, 0, nullptr)) << "an empty slot loads nothing";
}

// The newest save: by the numbers the store gives its saves, a numbered save
// being newer than one without; by the stamps only between two saves without
// a number or with the same one.
TEST(GameModelTest, MostRecentSlotFollowsTheSaveNumbersElseTheStamps) {
    // The entries are raw keys and values as the store holds them; expected is the slot, or -1
    // when none is used.
    struct Case {
        char const* name;
        std::vector<std::pair<std::string, std::string>> entries;
        int expected;
    };
    // Each row isolates one rule. Save number 5 beats 4 although its stamp is 500 against 900, and
    // number 8 in slot 1 beats 7 in slot 3 at equal stamps, so the higher slot decides only when
    // nothing else does. Numbers of 0, below 0 or not numeric count as missing.
    Case const cases[] = {
        {"no slot used", {}, -1},
        {"equal stamps go to the higher slot",
         {{"s0_exists", "true"}, {"s0_timestamp", "500"}, {"s2_exists", "true"}, {"s2_timestamp", "500"}}, 2},
        {"the later stamp wins",
         {{"s0_exists", "true"}, {"s0_timestamp", "900"}, {"s3_exists", "true"}, {"s3_timestamp", "500"}}, 0},
        {"a used slot without a stamp", {{"s1_exists", "true"}}, 1},
        {"an exists of 1 counts", {{"s2_exists", "1"}}, 2},
        {"an exists of yes does not", {{"s2_exists", "yes"}}, -1},
        {"the save numbers over a later stamp",
         {{"s0_exists", "true"}, {"s0_timestamp", "900"}, {"s0_save_seq", "4"},
          {"s3_exists", "true"}, {"s3_timestamp", "500"}, {"s3_save_seq", "5"}}, 3},
        {"the save numbers within one second",
         {{"s3_exists", "true"}, {"s3_timestamp", "500"}, {"s3_save_seq", "7"},
          {"s1_exists", "true"}, {"s1_timestamp", "500"}, {"s1_save_seq", "8"}}, 1},
        {"one slot without a number: the numbered one over a later stamp",
         {{"s0_exists", "true"}, {"s0_timestamp", "900"}, {"s3_exists", "true"}, {"s3_timestamp", "500"},
          {"s3_save_seq", "5"}}, 3},
        {"the numbered one in the lower slot",
         {{"s0_exists", "true"}, {"s0_timestamp", "500"}, {"s0_save_seq", "1"},
          {"s3_exists", "true"}, {"s3_timestamp", "900"}}, 0},
        {"a number that is none counts as none",
         {{"s0_exists", "true"}, {"s0_timestamp", "900"}, {"s0_save_seq", "-4"},
          {"s3_exists", "true"}, {"s3_timestamp", "500"}, {"s3_save_seq", "5"}}, 3},
        {"two numbers that are none: the stamps",
         {{"s0_exists", "true"}, {"s0_timestamp", "900"}, {"s0_save_seq", "viele"},
          {"s3_exists", "true"}, {"s3_timestamp", "500"}, {"s3_save_seq", "0"}}, 0},
        {"equal numbers: the stamps",
         {{"s0_exists", "true"}, {"s0_timestamp", "900"}, {"s0_save_seq", "5"},
          {"s3_exists", "true"}, {"s3_timestamp", "500"}, {"s3_save_seq", "5"}}, 0},
    };
    for (Case const& c : cases) {
        // A new directory for each case, so that keys of an earlier case cannot mark a slot as
        // used.
        std::string const dir = testsupport::makeTempDir("recent");
        {
            platform::Prefs saves = platform::openSaves(dir);
            // Everything goes in as text, even the exists flags, which is how values such as "1"
            // and "yes" can be tried.
            for (auto const& [key, value] : c.entries) saves.putString(key, value);
            ASSERT_TRUE(saves.commit());
        }
        game::SaveManager manager(dir);
        EXPECT_EQ(manager.mostRecentSlot(), c.expected) << c.name;
        // Odd values such as "viele" or "-4" are ignored by the choice of slot and must not raise
        // this flag either.
        EXPECT_FALSE(manager.tampered());
    }
}

}  // namespace
