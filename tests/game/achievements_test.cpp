/*
 * Pins down the achievement bookkeeping: a fixed table of rows, and a manager that holds a list of
 * unlocked ids and a map of counters. Event calls and counted steps both end in that list, and
 * each reports true just when it added something new. The two save texts carry list and counters
 * across a load, which replaces what the manager held. The retroactive check works the other way
 * round, reading a world and a player to find what is already earned. Its tests share a fixture
 * with a small world.
 */
#include "game/achievements.h"

#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "game/player.h"
#include "game/world/world.h"

namespace {

using game::AchievementManager;
using game::ItemType;
using game::ObjectType;

using Ids = std::vector<std::string>;

TEST(AchievementsTest, TableHasTwentyFiveRowsInScreenOrder) {
    const Ids expected = {
        "first_hut",       "first_coop",    "first_barn",   "first_teleporter", "quests_10",
        "quests_50",       "quests_100",    "wood_100",     "wood_1000",        "first_gold_ingot",
        "first_jewelry",   "coins_1000",    "coins_10000",  "fuse_5",           "fuse_10",
        "slot_jackpot",    "memory_10",     "any_skill_10", "any_skill_25",     "any_skill_50",
        "first_wolf_kill", "first_bear_kill", "golden_chicken", "first_harvest", "harvests_100",
    };
    auto const& rows = game::achievement::all();
    // Has to stop the test on a mismatch, because the loop below indexes the expected ids by row
    // number and a longer table would read past their end.
    ASSERT_EQ(rows.size(), 25u);
    std::set<std::string> categories;
    for (size_t i = 0; i < rows.size(); ++i) {
        std::string id = rows[i].id;
        EXPECT_EQ(id, expected[i]);
        EXPECT_EQ(std::string(rows[i].nameKey), "ach." + id + ".name");
        EXPECT_EQ(std::string(rows[i].descKey), "ach." + id + ".desc");
        EXPECT_NE(std::string(rows[i].nameDe), "");
        EXPECT_NE(std::string(rows[i].descDe), "");
        EXPECT_NE(std::string(rows[i].icon), "");
        categories.insert(rows[i].categoryKey);
    }
    EXPECT_EQ(categories.size(), 7u);
    // Rows count from 0, so 11 is coins_1000 and 24 is harvests_100, the last one.
    EXPECT_STREQ(rows[11].icon, "G");
    EXPECT_STREQ(rows[11].descDe, "Sammle 1.000 Münzen");
    EXPECT_STREQ(rows[24].categoryDe, "Ackerbau");
    // Compares addresses: a second call must hand out the same table, not a fresh copy.
    EXPECT_EQ(&game::achievement::all(), &rows);
}

TEST(AchievementsTest, UnlockTakesEachIdOnce) {
    AchievementManager a;
    EXPECT_FALSE(a.unlock(""));
    EXPECT_TRUE(a.unlocked.empty());
    EXPECT_TRUE(a.unlock("first_hut"));
    EXPECT_FALSE(a.unlock("first_hut"));
    // Unlocking does not look the id up in the table; only an empty or already held id is refused.
    EXPECT_TRUE(a.unlock("not_in_the_table"));
    EXPECT_EQ(a.unlocked, (Ids{"first_hut", "not_in_the_table"}));
    EXPECT_TRUE(a.isUnlocked("first_hut"));
    EXPECT_FALSE(a.isUnlocked("first_coop"));
}

TEST(AchievementsTest, IncrementCountsStepsAndUnlocksAtTheGoal) {
    AchievementManager a;
    for (int i = 0; i < 99; ++i) EXPECT_FALSE(a.increment("harvests_100", 1));
    EXPECT_FALSE(a.isUnlocked("harvests_100"));
    EXPECT_EQ(a.progress("harvests_100"), 99);
    EXPECT_TRUE(a.increment("harvests_100", 1));
    // The counter runs on past the goal, so 99 + 1 + 1 gives 101, but the unlock is reported once.
    EXPECT_FALSE(a.increment("harvests_100", 1));
    EXPECT_EQ(a.progress("harvests_100"), 101);

    EXPECT_TRUE(a.increment("first_harvest", 1));  // no steps: at once
    EXPECT_EQ(a.progress("first_harvest"), 0);
    EXPECT_FALSE(a.increment("quests_10", 0));
    EXPECT_FALSE(a.increment("quests_10", -5));
    EXPECT_FALSE(a.increment("", 3));
    EXPECT_EQ(a.progress("quests_10"), 0);
    // A single call may jump over the goal of 10, and the surplus is kept instead of being cut
    // back to 10.
    EXPECT_TRUE(a.increment("quests_10", 12));
    EXPECT_EQ(a.progress("quests_10"), 12);

    // A counter at the top of the int range stays there instead of wrapping.
    a.counters["wood_1000"] = 2147483647 - 1;
    // The counter was set past the goal of 1000 without an unlock, so this passes only if the new
    // total is compared with the goal, not the moment of crossing it.
    a.increment("wood_1000", 5);
    EXPECT_EQ(a.progress("wood_1000"), 2147483647);
    EXPECT_TRUE(a.isUnlocked("wood_1000"));

    EXPECT_EQ(AchievementManager::stepsNeeded("wood_1000"), 1000);
    EXPECT_EQ(AchievementManager::stepsNeeded("quests_50"), 50);
    // The 5 in the id does not make this a counted achievement.
    EXPECT_EQ(AchievementManager::stepsNeeded("fuse_5"), 0);
}

TEST(AchievementsTest, EventTriggers) {
    struct Case {
        char const* what;
        int value;
        Ids unlocked;
    };
    // Values are totals or levels reached, not increases, so one call can pass several goals:
    // quest 100 unlocks three, lowest first. For the gold ingot the amount is ignored, and even 0
    // unlocks.
    const Case cases[] = {
        {"coins", 999, {}},
        {"coins", 1000, {"coins_1000"}},
        {"coins", 10000, {"coins_1000", "coins_10000"}},
        {"skill", 9, {}},
        {"skill", 25, {"any_skill_10", "any_skill_25"}},
        {"skill", 50, {"any_skill_10", "any_skill_25", "any_skill_50"}},
        {"quest", 10, {"quests_10"}},
        {"quest", 99, {"quests_10", "quests_50"}},
        {"quest", 100, {"quests_10", "quests_50", "quests_100"}},
        {"wood", 99, {}},
        {"wood", 100, {"wood_100"}},
        {"wood", 1000, {"wood_100", "wood_1000"}},
        {"gold", 0, {"first_gold_ingot"}},
        {"golden", 1, {"golden_chicken"}},
        {"stone", 5000, {}},
    };
    for (Case const& c : cases) {
        // A fresh manager per case keeps earlier unlocks from hiding a missing one.
        AchievementManager a;
        std::string what = c.what;
        auto fire = [&] {
            if (what == "coins") return a.onCoinsChanged(c.value);
            if (what == "skill") return a.onSkillLevelUp(c.value);
            if (what == "quest") return a.onQuestCompleted(c.value);
            if (what == "wood") return a.onItemCollected(ItemType::WOOD, c.value);
            if (what == "gold") return a.onItemCollected(ItemType::GOLD_INGOT, c.value);
            if (what == "golden") return a.onItemCollected(ItemType::CHICKEN_GOLDEN, c.value);
            return a.onItemCollected(ItemType::STONE, c.value);
        };
        EXPECT_EQ(fire(), !c.unlocked.empty()) << what << " " << c.value;
        EXPECT_EQ(a.unlocked, c.unlocked) << what << " " << c.value;
        EXPECT_FALSE(fire()) << what << " " << c.value;  // nothing new the second time
    }
    // Partly unlocked: a new higher one still reports true.
    AchievementManager a;
    a.unlock("coins_1000");
    // 20000 passes both coin goals, but only coins_10000 is new. The result must be true even
    // though the first goal adds nothing.
    EXPECT_TRUE(a.onCoinsChanged(20000));
    EXPECT_EQ(a.unlocked, (Ids{"coins_1000", "coins_10000"}));
}

TEST(AchievementsTest, SaveTextsRoundTripAndRetiredIdsMigrate) {
    AchievementManager a;
    a.unlock("wood_100");
    a.unlock("first_hut");
    a.increment("harvests_100", 42);
    a.increment("wood_1000", 7);
    // Ids are written in the order they were unlocked, while the counters follow the key order of
    // their map.
    EXPECT_EQ(a.serializeUnlocked(), "wood_100|first_hut");
    EXPECT_EQ(a.serializeCounters(), "harvests_100:42|wood_1000:7");

    AchievementManager b;
    // This entry must vanish on load, which shows that loading does not merge.
    b.unlock("stale");
    b.deserialize(a.serializeUnlocked(), a.serializeCounters());
    EXPECT_EQ(b.unlocked, (Ids{"first_hut", "wood_100"}));  // sorted after a load
    EXPECT_EQ(b.counters, a.counters);
    b.unlock("coins_1000");
    EXPECT_EQ(b.unlocked.back(), "coins_1000");  // new unlocks go behind

    AchievementManager m;
    // Retired ids turn into their fuse counterparts. minesweeper_5 and fuse_5 fall together into
    // one entry, and empty parts are skipped. For the counters, fuse_5 keeps its own 9 although
    // the retired 4 comes earlier in the text.
    m.deserialize("minesweeper_5|fuse_5||minesweeper_10|", "minesweeper_10:3|minesweeper_5:4|fuse_5:9");
    EXPECT_EQ(m.unlocked, (Ids{"fuse_10", "fuse_5"}));
    EXPECT_EQ(m.progress("fuse_10"), 3);
    EXPECT_EQ(m.progress("fuse_5"), 9);  // an existing entry stays
    EXPECT_EQ(m.counters.count("minesweeper_10"), 0u);
    EXPECT_EQ(m.counters.count("minesweeper_5"), 0u);

    AchievementManager empty;
    empty.unlock("x");
    empty.increment("quests_10", 1);
    empty.deserialize("", "");
    EXPECT_TRUE(empty.unlocked.empty());
    EXPECT_TRUE(empty.counters.empty());
}

TEST(AchievementsTest, CounterTextIsReadLeniently) {
    AchievementManager a;
    // A count without digits reads 0; one no counter can hold is dropped.
    a.deserialize("", "a:12xyz|b|c: 5|d:x|e:99999999999|f:g:4|h:-6|i:2147483647");
    // The last colon splits id from count, so f:g:4 gives f:g with 4. Trailing letters and a
    // leading space are tolerated, b has no count and is dropped, and so are the negative h and
    // the too large e.
    EXPECT_EQ(a.counters, (std::map<std::string, int>{{"a", 12}, {"c", 5}, {"d", 0}, {"f:g", 4}, {"i", 2147483647}}));
}

class RetroCheckTest : public ::testing::Test {
protected:
    // Puts the object straight into the world, which takes ownership. The manager hears nothing of
    // it, so only the retroactive check can find it.
    void place(ObjectType type, int x, int y) { world.objects.add(std::make_unique<game::WorldObject>(type, x, y)); }

    game::World world{40, 30, 16, game::World::BareGround{}};
    game::Player player{0, 0};
    AchievementManager a;
};

TEST_F(RetroCheckTest, BuildingsCountButNotTheVillageTeleporter) {
    place(ObjectType::TREE, 2, 2);
    // Works out to tile (17, 17), the village's own teleporter. The one placed later at (17, 18)
    // counts, so a single tile decides.
    place(ObjectType::TELEPORTER, 40 / 2 - 3, 30 / 2 + 2);
    place(ObjectType::COW_BARN, 5, 5);
    place(ObjectType::HUT, 10, 10);
    place(ObjectType::CHICKEN_COOP, 20, 4);
    a.retroCheck(world, player);
    EXPECT_EQ(a.unlocked, (Ids{"first_barn", "first_hut", "first_coop"}));

    place(ObjectType::TELEPORTER, 40 / 2 - 3, 30 / 2 + 3);
    a.retroCheck(world, player);
    EXPECT_TRUE(a.isUnlocked("first_teleporter"));
}

TEST_F(RetroCheckTest, HeldItemsAndSkills) {
    player.addItem(ItemType::WOOD, 1000);
    player.addItem(ItemType::GOLD_INGOT, 1);
    player.addItem(ItemType::COIN, 9999);
    // Level 25 takes 20 * 25 * 25 = 12500 xp, enough for the skill goals 10 and 25 but not 50. The
    // 9999 coins likewise stop one short of the next goal.
    player.skills.get(game::SkillType::FISHING).xp = 20 * 25 * 25;  // level 25
    a.retroCheck(world, player);
    EXPECT_EQ(a.unlocked,
              (Ids{"wood_100", "wood_1000", "first_gold_ingot", "coins_1000", "any_skill_10", "any_skill_25"}));

    AchievementManager low;
    game::Player poor(0, 0);
    poor.addItem(ItemType::WOOD, 99);
    poor.addItem(ItemType::COIN, 999);
    poor.skills.get(game::SkillType::MINING).xp = 20 * 9 * 9;  // level 9
    low.retroCheck(world, poor);
    EXPECT_TRUE(low.unlocked.empty());
}

TEST_F(RetroCheckTest, JewelryCountsHeldOrInTheBagButNotWorn) {
    auto ring = game::makeItemInstance(ItemType::GOLD_RING, game::StatRoll{});
    player.equip(ring);
    // Makes sure the ring is really worn; otherwise the missing unlock below would prove nothing.
    ASSERT_EQ(player.equippedType(game::itemInfo(ItemType::GOLD_RING).equipSlot), ItemType::GOLD_RING);
    // The key exists with a count of 0, so the check has to look at the amount, not at the key's
    // presence.
    player.inventory[ItemType::RUBY_RING] = 0;  // an emptied entry
    player.bag.push_back(game::makeItemInstance(ItemType::SHIRT, game::StatRoll{}));
    a.retroCheck(world, player);
    EXPECT_FALSE(a.isUnlocked("first_jewelry"));

    // The charm lies behind the shirt, so the search must go on past a bag item that is no
    // jewelry.
    player.bag.push_back(game::makeItemInstance(ItemType::LUCKY_CHARM, game::StatRoll{}));
    a.retroCheck(world, player);
    EXPECT_TRUE(a.isUnlocked("first_jewelry"));

    AchievementManager held;
    game::Player other(0, 0);
    other.addItem(ItemType::SILVER_NECKLACE, 1);
    held.retroCheck(world, other);
    EXPECT_TRUE(held.isUnlocked("first_jewelry"));
}

}  // namespace
