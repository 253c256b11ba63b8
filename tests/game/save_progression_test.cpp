// The progression entries of a save slot: achievements, quests, the job
// board, the message log, the recipe unlocks (with the older plain store and
// the buildings standing in the world) and the crafting queues.
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/craft_manager.h"
#include "game/game_model.h"
#include "game/items/recipe_id.h"
#include "game/job_board.h"
#include "game/quest_manager.h"
#include "game/recipe_book.h"
#include "game/save_test_game.h"
#include "game/world/world.h"
#include "platform/fs.h"
#include "platform/kv_store.h"
#include "support/temp_home.h"

namespace {

using game::CraftingStation;
using game::ItemType;
using game::ObjectType;
using game::RecipeId;
using savetest::Game;

// Names as they stand after the slot prefix. The round-trip test below puts "s1_" and "s2_" before
// each one to compare two saved slots, so an entry missing here escapes that comparison.
char const* const kProgressionEntries[] = {
    "achievements", "achievement_counters", "quest_active",    "quest_completed",     "job_board",
    "message_log",  "shop_recipes",         "quest_recipes",   "jeweler_recipes",     "wood_recipes",
    "craft_jobs",   "pending_jobs",         "building_craft_jobs", "building_pending_jobs",
};

// Searches the plain recipes first, then the four unlockable lists, and gives nullptr when no
// recipe has the id. The pointer leads into this registry, so it compares equal only with recipes
// of the same game and lives no longer than that registry.
game::CraftingRecipe const* recipeById(game::ItemRegistry const& reg, RecipeId id) {
    for (game::CraftingRecipe const& r : reg.recipes)
        if (r.id == id) return &r;
    for (auto const* list : {&reg.shopRecipes, &reg.questRecipes, &reg.jewelerRecipes, &reg.woodRecipes})
        for (game::UnlockableRecipe const& u : *list)
            if (u.recipe.id == id) return &u.recipe;
    return nullptr;
}

// Goes through the game's own serializer, so the cases below need not spell out the quest format
// by hand.
std::string questText(ItemType item, int count, int reward) {
    game::Quest quest;
    quest.requirements.push_back({item, count, game::QuestRequirement::kCollect});
    quest.rewardCoins = reward;
    return game::QuestManager::serializeQuest(quest);
}

// A saved slot 1 of a bare game, with the entries given on top.
void loadSlot(Game& g, std::map<std::string, std::string> const& entries) {
    // The order matters: the save fills the whole slot from the game as it is now, the entries
    // then overwrite single texts in the store's memory, and the load reads that mixture. An entry
    // not named therefore holds what the game itself had at the call.
    ASSERT_TRUE(g.saveManager.save(g, 0.0f, 1, ""));
    g.put(1, entries);
    ASSERT_TRUE(g.saveManager.load(g, 1, nullptr));
}

// "|first||" splits into four pieces, of which three are empty and dropped. Of the counters,
// "a:b:3" is cut at its last colon into the name "a:b" and the value 3, "x" has no colon and is
// dropped, and the second "trees" replaces 12 with 13.
TEST(SaveProgressionTest, AchievementsDropEmptyIdsAndCountersAreCutAtTheLastColon) {
    Game g;
    // These stand in memory before the load and must be gone after it: a load replaces both lists
    // and does not merge into them.
    g.achievements.unlock("old");
    g.achievements.counters["old"] = 4;
    loadSlot(g, {{"achievements", "|first||"}, {"achievement_counters", "trees:12|a:b:3|x|trees:13"}});
    EXPECT_EQ(g.achievements.unlocked, std::vector<std::string>{"first"});
    std::map<std::string, int> const counters = {{"trees", 13}, {"a:b", 3}};
    EXPECT_EQ(g.achievements.counters, counters);

    // An entry that is there but empty clears its list; it does not leave "first" and the counters
    // from the load above in place.
    loadSlot(g, {{"achievements", ""}, {"achievement_counters", ""}});
    EXPECT_TRUE(g.achievements.unlocked.empty());
    EXPECT_TRUE(g.achievements.counters.empty());
}

TEST(SaveProgressionTest, OlderEntriesStandInForEmptyOrMissingCurrentOnes) {
    std::string const oldQuest = questText(ItemType::APPLE, 3, 40);
    std::string const newQuest = questText(ItemType::WOOD, 9, 70);
    struct Case {
        char const* what;
        std::map<std::string, std::string> entries;
        // The count expected after the load, from whichever of the two entries was used.
        int completed;
        std::vector<ItemType> quests;  // the item of each active quest
        std::vector<game::JobType> jobs;
    };
    // A stored "0" is a valid count and wins over the older 7, while "-3" and "viele" count as no
    // value and let the older one through. For the board the text of the entry decides, not the
    // jobs it yields: the NOPE record gives no job, yet AUTO_FISH is not brought in.
    Case const cases[] = {
        {"only the older entries", {{"quests_completed", "7"}, {"quests_active", oldQuest}, {"jobs", "AUTO_FISH|ONCE|1|0|1"}},
         7, {ItemType::APPLE}, {game::JobType::AUTO_FISH}},
        {"current entries win",
         {{"quest_completed", "0"}, {"quests_completed", "7"}, {"quest_active", newQuest}, {"quests_active", oldQuest},
          {"job_board", "AUTO_MILL|INFINITE|1|3|1"}, {"jobs", "AUTO_FISH|ONCE|1|0|1"}},
         0, {ItemType::WOOD}, {game::JobType::AUTO_MILL}},
        {"a negative count falls back", {{"quest_completed", "-3"}, {"quests_completed", "7"}}, 7, {}, {}},
        {"so does one that does not parse", {{"quest_completed", "viele"}, {"quests_completed", "2"}}, 2, {}, {}},
        {"nothing at all", {{"quest_completed", ""}}, 0, {}, {}},
        {"a board that holds only unreadable jobs still replaces the older one",
         {{"job_board", "NOPE|ONCE|1|0|1"}, {"jobs", "AUTO_FISH|ONCE|1|0|1"}}, 0, {}, {}},
    };
    for (Case const& c : cases) {
        Game g;
        ASSERT_TRUE(g.saveManager.save(g, 0.0f, 1, ""));
        // The save has just written this entry, and a case that does not name it must meet a
        // missing one. The older "s1_quests_completed" does not start with this prefix, so it
        // would not be touched.
        g.saveManager.store().removePrefix("s1_quest_completed");
        g.put(1, c.entries);
        // Values no case expects, so that anything the load fails to replace shows up. The blank
        // quest has no requirement, and if it stayed, at(0) below would throw.
        g.quests.completed = 99;
        g.quests.active.push_back({});
        g.jobBoard.jobs.push_back({});
        ASSERT_TRUE(g.saveManager.load(g, 1, nullptr)) << c.what;
        EXPECT_EQ(g.quests.completed, c.completed) << c.what;
        std::vector<ItemType> quests;
        for (game::Quest const& q : g.quests.active) quests.push_back(q.requirements.at(0).item);
        EXPECT_EQ(quests, c.quests) << c.what;
        std::vector<game::JobType> jobs;
        for (game::BoardJob const& j : g.jobBoard.jobs) jobs.push_back(j.type);
        EXPECT_EQ(jobs, c.jobs) << c.what;
    }
}

// The unlocks of a slot are the names in its own entries together with those the older store has
// for the same slot. The recipe book holds pointers into this game's registry, so the sets are
// compared by address.
TEST(SaveProgressionTest, RecipeNamesComeFromTheSlotAndFromTheOlderPlainStore) {
    Game g;
    game::ItemRegistry const& reg = g.itemRegistry;
    // Three shop recipes are needed: A is named in both stores, B only in the older one, and C
    // only under slot 2 there, so C must not turn up in slot 1.
    ASSERT_GE(reg.shopRecipes.size(), 3u);
    ASSERT_FALSE(reg.woodRecipes.empty());
    ASSERT_FALSE(reg.jewelerRecipes.empty());
    ASSERT_FALSE(reg.questRecipes.empty());
    auto const* shopA = &reg.shopRecipes[0].recipe;
    auto const* shopB = &reg.shopRecipes[1].recipe;
    auto const* shopC = &reg.shopRecipes[2].recipe;
    auto const* wood = &reg.woodRecipes[0].recipe;
    auto const* jeweler = &reg.jewelerRecipes[0].recipe;
    auto const* quest = &reg.questRecipes[0].recipe;

    // The store the sealed one replaced, for slots 1 and 2.
    std::string const olderPath = g.dataDir + "/saves.txt.alt";
    {
        // The inner block ends the life of this store before its file is read and loaded from. The
        // doubled bar between B and A leaves an empty name, which must unlock nothing.
        platform::Prefs older(olderPath, platform::Prefs::PLAIN);
        older.putString("s1_shop_recipes", game::recipeSaveId(*shopB) + "||" + game::recipeSaveId(*shopA));
        older.putString("s1_wood_recipes", game::recipeSaveId(*wood));
        older.putString("s2_shop_recipes", game::recipeSaveId(*shopC));
        ASSERT_TRUE(older.commit());
    }
    // Taken before the load, to show afterwards that reading the older store leaves its file as it
    // was.
    std::string olderBytes;
    ASSERT_TRUE(platform::fs::readFile(olderPath, &olderBytes));

    // The slot names A and the older store B and A, which gives {A, B} with A once. No wood entry
    // is put here, so the slot keeps the empty list just saved and the wood recipe can come only
    // from the older store. The unknown jeweler name is passed over.
    loadSlot(g, {{"shop_recipes", game::recipeSaveId(*shopA)},
                 {"jeweler_recipes", "|" + game::recipeSaveId(*jeweler) + "|no_such_recipe"},
                 {"quest_recipes", game::recipeSaveId(*quest)}});
    EXPECT_EQ(g.recipeBook->shopUnlocked, (std::set<game::CraftingRecipe const*>{shopA, shopB}));
    EXPECT_EQ(g.recipeBook->woodUnlocked, (std::set<game::CraftingRecipe const*>{wood}))
        << "an empty list in the slot, names in the older store";
    EXPECT_EQ(g.recipeBook->jewelerUnlocked, (std::set<game::CraftingRecipe const*>{jeweler}));
    EXPECT_EQ(g.recipeBook->questUnlocked, (std::set<game::CraftingRecipe const*>{quest}));
    std::string bytesAfter;
    ASSERT_TRUE(platform::fs::readFile(olderPath, &bytesAfter));
    EXPECT_EQ(bytesAfter, olderBytes) << "only read";

    // A load changes no unlock it does not name: the sets were emptied first.
    g.put(1, {{"shop_recipes", ""}, {"quest_recipes", ""}, {"jeweler_recipes", ""}});
    // With the older file still there, its names would unlock A, B and the wood recipe again
    // despite the empty lists. The wood entry needs no reset: it was saved before the first load
    // unlocked anything.
    ASSERT_TRUE(platform::fs::remove(olderPath));
    ASSERT_TRUE(g.saveManager.load(g, 1, nullptr));
    EXPECT_TRUE(g.recipeBook->shopUnlocked.empty());
    EXPECT_TRUE(g.recipeBook->woodUnlocked.empty());
    EXPECT_FALSE(platform::fs::isFile(olderPath)) << "a missing older store is not made";
}

TEST(SaveProgressionTest, ABuildingStandingInTheWorldUnlocksItsRecipeButNotTheVillageTeleporter) {
    Game g;
    g.resetWorld();  // a generated world, with the village's own teleporter
    game::CraftingRecipe const* teleporter = recipeById(g.itemRegistry, RecipeId::BUILD_TELEPORTER);
    ASSERT_NE(teleporter, nullptr);
    // The teleporter's tile follows from the size of the world: at 240 x 240 it is (117, 122).
    int const villageX = g.world->width / 2 - 3;
    int const villageY = g.world->height / 2 + 2;
    // Makes sure the village teleporter really stands there; without it the first expectation
    // below would hold for the wrong reason.
    bool village = false;
    for (auto const& o : g.world->objects.all())
        village = village || (o->type == ObjectType::TELEPORTER && o->x() == villageX && o->y() == villageY);
    ASSERT_TRUE(village);

    loadSlot(g, {});
    EXPECT_FALSE(g.recipeBook->isShopRecipeUnlocked(teleporter)) << "a fresh game has built nothing";

    // A teleporter off the village tile. The recipe was still locked when loadSlot saves, so no
    // name in the slot can unlock it and the loaded object must.
    g.world->objects.add(ObjectType::TELEPORTER, 20, 30);
    loadSlot(g, {});
    EXPECT_TRUE(g.recipeBook->isShopRecipeUnlocked(teleporter)) << "one the player built elsewhere";
}

// The crafting manager of the station on tile (x, 12).
game::CraftManager& managerAt(Game& g, int x) {
    // The reference leads into the object itself, and a load makes the stations anew, so callers
    // ask again after each load. When no station matches, the failure is recorded and the hand's
    // manager stands in, as a reference has to be returned.
    for (auto const& o : g.world->objects.all())
        if (o->x() == x && o->y() == 12 && o->craftManager) return *o->craftManager;
    ADD_FAILURE() << "no station at " << x;
    return g.craftManager;
}

// A game with a workbench, a chest and a furnace on row 12, the row managerAt looks at. The two
// recipes point into this game's registry, so a restored job can be checked by address.
struct CraftQueueTest : ::testing::Test {
    Game g;
    game::CraftingRecipe const* plank = nullptr;
    game::CraftingRecipe const* axe = nullptr;

    void SetUp() override {
        g.world->objects.add(ObjectType::WORKBENCH, 31, 12);
        g.world->objects.add(ObjectType::CHEST, 33, 12);
        g.world->objects.add(ObjectType::FURNACE, 35, 12);
        plank = recipeById(g.itemRegistry, RecipeId::PLANK_HAND);
        axe = recipeById(g.itemRegistry, RecipeId::AXE);
        ASSERT_NE(plank, nullptr);
        ASSERT_NE(axe, nullptr);
    }
    game::CraftManager& station(int x) { return managerAt(g, x); }
    // Belongs to the game and not to an object in the world, so unlike a station's manager it is
    // still the same one after a load.
    game::CraftManager const& hand() const { return g.craftManager; }
};

TEST_F(CraftQueueTest, HandJobsNeedThreeFieldsAndTheHandAndAreAllRestoredActive) {
    // The second record lacks the elapsed time, so only the first becomes a job.
    loadSlot(g, {{"craft_jobs", "HAND|PLANK|3.500000;HAND|PLANK"}});
    ASSERT_EQ(hand().usedSlots(CraftingStation::HAND), 1);
    EXPECT_EQ(hand().queue(CraftingStation::HAND)[0].recipe, plank);
    EXPECT_EQ(hand().queue(CraftingStation::HAND)[0].elapsed, 3.5f);

    // craft_jobs feeds the hand alone: a workbench job in it is dropped, and the plank from the
    // load before is gone too.
    loadSlot(g, {{"craft_jobs", "WORKBENCH|AXE|1.000000"}});
    EXPECT_FALSE(hand().hasAnyJob());

    std::string many;
    for (int i = 0; i < 9; ++i) many += "HAND|PLANK|1.000000;";
    // Nine jobs must exceed the slots of level 0, or the check below could not tell the two limits
    // apart.
    ASSERT_GT(9, game::CraftManager::maxSlots(0));
    // Pending records have exactly two fields, so the one with a time is left out and one remains.
    loadSlot(g, {{"craft_jobs", many}, {"pending_jobs", "HAND|PLANK;HAND|PLANK|1.0"}});
    EXPECT_EQ(hand().usedSlots(CraftingStation::HAND), game::CraftManager::kMaxSlots)
        << "beyond the slots of this level, up to the most any level gives";
    EXPECT_EQ(hand().pendingCount(CraftingStation::HAND), 1);
}

TEST_F(CraftQueueTest, TheHandQueuesAreDroppedFirstAndTheStationsComeBackWithTheStoredJobsOnly) {
    g.craftManager.enqueueRestored(plank, CraftingStation::HAND, 9.0f);
    g.craftManager.enqueuePendingRestored(plank, CraftingStation::HAND);
    // A job standing at a station before the load goes with the station:
    // the object load makes the stations anew.
    station(31).enqueueRestored(axe, CraftingStation::WORKBENCH, 2.0f);
    // Of the four records just the first fits: no station stands on tile 30, the chest takes no
    // jobs, and the furnace does not make axes. The bench's own job at 2.0 was saved a moment
    // earlier, but these texts overwrite it, which leaves 12.0 alone.
    loadSlot(g, {{"craft_jobs", ""},
                 {"pending_jobs", ""},
                 {"building_craft_jobs",
                  "WORKBENCH,31,12|AXE|12.000000;WORKBENCH,30,12|AXE|1.000000;CHEST,33,12|AXE|1.000000;"
                  "FURNACE,35,12|AXE|1.000000"},
                 {"building_pending_jobs", "WORKBENCH,31,12|AXE;NOPE,31,12|AXE"}});
    EXPECT_FALSE(hand().hasAnyJob()) << "the saved game had none";
    game::CraftManager& bench = station(31);
    ASSERT_EQ(bench.usedSlots(CraftingStation::WORKBENCH), 1) << "the stored one alone";
    EXPECT_EQ(bench.queue(CraftingStation::WORKBENCH)[0].elapsed, 12.0f);
    EXPECT_EQ(bench.queue(CraftingStation::WORKBENCH)[0].recipe, axe);
    EXPECT_EQ(bench.pendingCount(CraftingStation::WORKBENCH), 1);
    EXPECT_FALSE(station(35).hasAnyJob()) << "no axe is made at the furnace";
}

TEST_F(CraftQueueTest, StationJobsSavedAndLoadedIntoTheSameGameAreThereOnce) {
    station(31).enqueueRestored(axe, CraftingStation::WORKBENCH, 2.0f);
    station(31).enqueuePendingRestored(axe, CraftingStation::WORKBENCH);
    g.craftManager.enqueueRestored(plank, CraftingStation::HAND, 1.0f);
    // A load that added to the queues instead of replacing them would show two jobs in the first
    // round. The second round saves what the first one loaded, so a doubling on either side is
    // caught.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(g.saveManager.save(g, 0.0f, 1, ""));
        ASSERT_TRUE(g.saveManager.load(g, 1, nullptr));
        game::CraftManager& bench = station(31);
        ASSERT_EQ(bench.usedSlots(CraftingStation::WORKBENCH), 1) << "round " << round;
        EXPECT_EQ(bench.queue(CraftingStation::WORKBENCH)[0].elapsed, 2.0f);
        EXPECT_EQ(bench.pendingCount(CraftingStation::WORKBENCH), 1);
        EXPECT_EQ(hand().usedSlots(CraftingStation::HAND), 1);
    }
}

TEST(SaveProgressionTest, TheWholeProgressionComesBackIntoAFreshGameEqual) {
    // Both games work on this one folder, so the second reads what the first has saved.
    std::string const dir = testsupport::makeTempDir("data");
    auto placeStations = [](Game& g) {
        g.world->objects.add(ObjectType::WORKBENCH, 31, 12);
        g.world->objects.add(ObjectType::FURNACE, 33, 12);
        g.world->objects.add(ObjectType::CHEST, 35, 12);
    };
    Game g(dir);
    placeStations(g);
    game::ItemRegistry const& reg = g.itemRegistry;
    g.achievements.unlock("first_coop");  // the load keeps them sorted
    g.achievements.unlock("first_hut");
    g.achievements.unlock("quests_10");
    g.achievements.counters = {{"trees", 12}, {"fish", 3}};
    // Leaves the two quests accepted next as the only active ones, which the size check after the
    // load counts on.
    g.quests.active.clear();
    ASSERT_TRUE(g.quests.accept(g.quests.offered[0]));
    ASSERT_TRUE(g.quests.accept(g.quests.offered[1]));
    g.quests.completed = 14;
    g.jobBoard.jobs = {{game::JobType::AUTO_WATER, game::RepeatMode::TIMES, 5, 2, true},
                       {game::JobType::AUTO_FISH, game::RepeatMode::INFINITE, 1, 40, false}};
    for (int i = 0; i < 5; ++i) g.hud.log.add("Zeile " + std::to_string(i), 0xff112233u, 3 + i, 0.25f);
    g.recipeBook->unlockShopRecipe(&reg.shopRecipes[1].recipe);
    g.recipeBook->unlockShopRecipe(&reg.shopRecipes[0].recipe);
    g.recipeBook->unlockJewelerRecipe(&reg.jewelerRecipes[0].recipe);
    g.recipeBook->unlockWoodRecipe(&reg.woodRecipes[0].recipe);
    g.recipeBook->questUnlocked.insert(&reg.questRecipes[0].recipe);
    auto const* plank = recipeById(reg, RecipeId::PLANK_HAND);
    auto const* axe = recipeById(reg, RecipeId::AXE);
    auto const* ingot = recipeById(reg, RecipeId::IRON_INGOT);
    // The two times differ so that the order of the queue can be checked: the job at index 1 must
    // come back with 0.25.
    g.craftManager.enqueueRestored(plank, CraftingStation::HAND, 3.5f);
    g.craftManager.enqueueRestored(plank, CraftingStation::HAND, 0.25f);
    g.craftManager.enqueuePendingRestored(plank, CraftingStation::HAND);
    managerAt(g, 31).enqueueRestored(axe, CraftingStation::WORKBENCH, 12.0f);
    managerAt(g, 31).enqueuePendingRestored(axe, CraftingStation::WORKBENCH);
    managerAt(g, 33).enqueueRestored(ingot, CraftingStation::FURNACE, 1.5f);
    ASSERT_TRUE(g.saveManager.save(g, 0.0f, 1, ""));

    Game fresh(dir);
    placeStations(fresh);
    ASSERT_TRUE(fresh.saveManager.load(fresh, 1, nullptr));
    EXPECT_EQ(fresh.achievements.unlocked, g.achievements.unlocked);
    EXPECT_EQ(fresh.achievements.counters, g.achievements.counters);
    ASSERT_EQ(fresh.quests.active.size(), 2u);
    EXPECT_EQ(fresh.quests.serializeActive(), g.quests.serializeActive());
    EXPECT_EQ(fresh.quests.completed, 14);
    EXPECT_EQ(fresh.jobBoard.serialize(), g.jobBoard.serialize());
    ASSERT_EQ(fresh.hud.log.entries.size(), 5u);
    // The log keeps its newest line in front, so the last of the five added comes first.
    EXPECT_EQ(fresh.hud.log.entries.front().text, "Zeile 4");
    EXPECT_EQ(fresh.hud.log.serialize(), g.hud.log.serialize());
    // Each game has its own registry: the recipes compare by their names.
    EXPECT_EQ(fresh.recipeBook->shopUnlocked.size(), 2u);
    EXPECT_EQ(fresh.recipeBook->unlockedShopRecipeNames(), g.recipeBook->unlockedShopRecipeNames());
    EXPECT_EQ(fresh.recipeBook->unlockedQuestRecipeNames(), g.recipeBook->unlockedQuestRecipeNames());
    EXPECT_EQ(fresh.recipeBook->unlockedJewelerRecipeNames(), g.recipeBook->unlockedJewelerRecipeNames());
    EXPECT_EQ(fresh.recipeBook->unlockedWoodRecipeNames(), g.recipeBook->unlockedWoodRecipeNames());
    ASSERT_EQ(fresh.craftManager.usedSlots(CraftingStation::HAND), 2);
    EXPECT_EQ(fresh.craftManager.queue(CraftingStation::HAND)[1].elapsed, 0.25f);
    EXPECT_EQ(fresh.craftManager.pendingCount(CraftingStation::HAND), 1);

    // Saved again, the loaded game writes what the first one wrote.
    ASSERT_TRUE(fresh.saveManager.save(fresh, 0.0f, 2, ""));
    // The two defaults differ on purpose: an entry missing from both slots compares "?" with "!"
    // and fails instead of passing as equal.
    for (char const* entry : kProgressionEntries)
        EXPECT_EQ(fresh.saveManager.store().getString(std::string("s2_") + entry, "?"),
                  g.saveManager.store().getString(std::string("s1_") + entry, "!"))
            << entry;
    // Each record gives the station's kind and tile, then the recipe and the elapsed time with six
    // decimals. The chest has no jobs and leaves no record.
    EXPECT_EQ(fresh.saveManager.store().getString("s2_building_craft_jobs", ""),
              "WORKBENCH,31,12|AXE|12.000000;FURNACE,33,12|IRON_INGOT|1.500000");
}

}  // namespace
