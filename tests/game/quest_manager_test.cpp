/*
 * Follows a quest through the manager: drawn from the pool, offered, accepted, handed in against a
 * player's goods, and written to and read from the save text. Hand-in tests give `handIn` a quest,
 * a player and a HUD, then compare goods, coins, the completed count and the banner; after a
 * refusal the goods and the count must be as before. Save tests write with `serializeQuest` or
 * `serializeActive` and read back under new ids, because the text carries none. Language and
 * random engine are global, so the fixture sets both before each test.
 */
#include "game/quest_manager.h"

#include <algorithm>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/hud.h"
#include "game/items/price.h"
#include "game/player.h"
#include "game/world/count_limits.h"
#include "i18n/i18n.h"

namespace {

using game::ItemType;
using game::Player;
using game::Quest;
using game::QuestManager;
using game::QuestRequirement;

constexpr int kCollect = QuestRequirement::kCollect;
constexpr int kCraft = QuestRequirement::kCraft;

// Builds a quest past the generator, so a test picks the id and reward itself and neither the pool
// nor the minimum reward applies.
Quest quest(int id, std::vector<QuestRequirement> reqs, int reward) {
    Quest q;
    q.id = id;
    q.requirements = std::move(reqs);
    q.rewardCoins = reward;
    return q;
}

class QuestManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        i18n::setLanguage("de");
        // Without a seed here the draws, and with them the share of two-row quests, would depend
        // on which tests ran before.
        core::rng().engine().seed(1234);
    }
    QuestManager quests;
    Player player{0, 0};
    game::HUD hud;
};

TEST_F(QuestManagerTest, PoolRowsAreDistinctAndAllPriced) {
    std::set<ItemType> items;
    // The items have to be distinct because the generator test below finds a requirement's row by
    // its item alone; with two rows for one item it could compare against the wrong range.
    for (auto const& row : QuestManager::kPool) {
        EXPECT_TRUE(items.insert(row.item).second) << game::itemInfo(row.item).id;
        EXPECT_GT(game::price::questCoinPer(row.item), 0) << game::itemInfo(row.item).id;
        EXPECT_LE(row.min, row.max);
        EXPECT_GE(row.min, 1);
    }
    // A seed's quest depends on the row order, so moving a row changes what that seed draws. Row
    // 31 is still a collecting row and row 32 a crafting one; 72 is the highest index that the
    // remainder by 73 in the draw test can give.
    EXPECT_EQ(QuestManager::kPool[0].item, ItemType::WOOD);
    EXPECT_EQ(QuestManager::kPool[31].item, ItemType::TUSK);
    EXPECT_EQ(QuestManager::kPool[31].kind, kCollect);
    EXPECT_EQ(QuestManager::kPool[32].item, ItemType::PLANK);
    EXPECT_EQ(QuestManager::kPool[32].kind, kCraft);
    EXPECT_EQ(QuestManager::kPool[72].item, ItemType::TUSK_RING);
}

// Many seeded quests: one or two distinct rows, counts inside each row's
// range, the row's kind, and the reward rule with its 137-coin minimum.
TEST_F(QuestManagerTest, GeneratedQuestsFollowThePool) {
    // At 35 % about 700 of the 2000 quests have two rows. The bounds checked at the end leave 150
    // on either side, some seven standard deviations, so a failure points to a changed chance and
    // not to bad luck.
    int twoRows = 0;
    int minReward = 1 << 30;
    for (int i = 0; i < 2000; ++i) {
        Quest q = quests.makeQuest(i);
        EXPECT_EQ(q.id, i);
        ASSERT_GE(q.requirements.size(), 1u);
        ASSERT_LE(q.requirements.size(), 2u);
        if (q.requirements.size() == 2) {
            ++twoRows;
            EXPECT_NE(q.requirements[0].item, q.requirements[1].item);
        }
        int sum = 0;
        for (auto const& req : q.requirements) {
            auto row = std::find_if(std::begin(QuestManager::kPool), std::end(QuestManager::kPool),
                                    [&](auto const& r) { return r.item == req.item; });
            ASSERT_NE(row, std::end(QuestManager::kPool));
            EXPECT_GE(req.count, row->min);
            EXPECT_LE(req.count, row->max);
            EXPECT_EQ(req.kind, row->kind);
            sum += req.count * game::price::questCoinPer(req.item);
        }
        // Two and a half times the priced sum, cut to whole coins: a sum of 55 gives 137.5 and
        // pays 137. The floor of 80 would matter for sums below 32, which the next check rules out
        // for this pool.
        EXPECT_EQ(q.rewardCoins, std::max(80, static_cast<int>(static_cast<float>(sum) * 2.5f)));
        EXPECT_GE(q.rewardCoins, 137);
        minReward = std::min(minReward, q.rewardCoins);
    }
    // About 35 % draw two rows.
    EXPECT_GT(twoRows, 550);
    EXPECT_LT(twoRows, 850);
    // `makeQuest` takes the id from its caller and returns the quest; it neither puts it on offer
    // nor moves the id counter.
    EXPECT_TRUE(quests.offered.empty());
    EXPECT_EQ(quests.nextId, 0);
}

// The draws come in a fixed order: the uniform for the row count, the row
// indices (redrawn on a repeat), then one count per row.
TEST_F(QuestManagerTest, DrawOrderIsFixed) {
    for (unsigned seed : {1u, 7u, 99u, 2024u, 31337u}) {
        core::rng().engine().seed(seed);
        Quest q = quests.makeQuest(5);
        // A second engine with the same seed gives the same raw numbers in step. One draw more,
        // fewer or in another place inside `makeQuest` shifts those that follow and shows as a
        // different item or count.
        std::mt19937 e(seed);
        // The upper 24 of 32 bits, divided by 2^24, give a value from 0 up to but not including 1.
        // A float holds 24 bits exactly, so rounding cannot turn the largest one into 1.
        float u = static_cast<float>(e() >> 8) * (1.0f / 16777216.0f);
        size_t rows = u < 0.35f ? 2 : 1;
        std::vector<int> chosen;
        // A repeated index has used up a draw, so the replay must loop in the same way and not
        // pick from the remaining rows.
        while (chosen.size() < rows) {
            int index = static_cast<int>(e() % 73u);
            if (std::find(chosen.begin(), chosen.end(), index) == chosen.end()) chosen.push_back(index);
        }
        ASSERT_EQ(q.requirements.size(), rows) << seed;
        for (size_t i = 0; i < rows; ++i) {
            auto const& row = QuestManager::kPool[chosen[i]];
            EXPECT_EQ(q.requirements[i].item, row.item);
            // Both ends of the range can come up: a row from 3 to 5 takes the remainder by 3,
            // which is 0 to 2, and adds it to 3. The counts are drawn after the last index, not
            // row by row.
            EXPECT_EQ(q.requirements[i].count, row.min + static_cast<int>(e() % static_cast<unsigned>(row.max - row.min + 1)));
        }
    }
}

TEST_F(QuestManagerTest, OffersTakeIdsFromTheCounter) {
    quests.generateOffered();
    ASSERT_EQ(quests.offered.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(quests.offered[i].id, i);
    // Replaces the four offers instead of adding to them and goes on counting: these get 4 to 7,
    // which leaves 8 as the next id.
    quests.generateOffered();
    ASSERT_EQ(quests.offered.size(), 4u);
    EXPECT_EQ(quests.offered[0].id, 4);
    EXPECT_EQ(quests.nextId, 8);
}

TEST_F(QuestManagerTest, AcceptRefusesDuplicatesAndAnEleventhQuest) {
    quests.generateOffered();
    EXPECT_TRUE(quests.accept(quests.offered[0]));
    EXPECT_FALSE(quests.accept(quests.offered[0]));
    EXPECT_EQ(quests.offered.size(), 4u);  // the offer stays on offer
    // One quest is active already, so ids 100 to 108 fill the list to ten and `active[3]` is the
    // one with id 102. They stay clear of the offers' ids 0 to 3, so none is refused as a
    // duplicate.
    for (int id = 100; quests.active.size() < 10; ++id) EXPECT_TRUE(quests.accept(quest(id, {}, 80)));
    EXPECT_FALSE(quests.accept(quests.offered[1]));
    EXPECT_EQ(quests.active.size(), 10u);
    EXPECT_EQ(quests.active[0].id, quests.offered[0].id);

    quests.active.push_back(quests.active[3]);  // a second copy of one id
    // Cancelling goes by id and takes both copies, from 11 entries down to 9. The argument is
    // itself an element of the list being shortened, so the id searched for must not change while
    // elements move up.
    quests.cancelActive(quests.active[3]);
    EXPECT_EQ(quests.active.size(), 9u);
    EXPECT_TRUE(std::none_of(quests.active.begin(), quests.active.end(), [](Quest const& q) { return q.id == 102; }));
}

TEST_F(QuestManagerTest, HandInNeedsEveryPiece) {
    Quest q = quest(1, {{ItemType::BREAD, 5, kCraft}, {ItemType::WOOD, 3, kCollect}}, 300);
    quests.accept(q);
    // The bread is marked `kCraft` but simply put into the backpack: a hand-in counts the pieces
    // held, not how the player came by them.
    player.addItem(ItemType::BREAD, 5);
    player.addItem(ItemType::WOOD, 2);
    EXPECT_FALSE(q.canComplete(player));
    // The bread is complete and the wood one short. That the bread stays at 5 shows that nothing
    // is taken until each requirement is covered.
    EXPECT_FALSE(quests.handIn(q, player, hud));
    EXPECT_EQ(player.itemCount(ItemType::BREAD), 5);
    EXPECT_EQ(player.itemCount(ItemType::COIN), 0);
    EXPECT_EQ(quests.completed, 0);
    EXPECT_EQ(quests.active.size(), 1u);
    EXPECT_TRUE(hud.banners.empty());

    player.addItem(ItemType::WOOD, 1);
    EXPECT_TRUE(quests.handIn(q, player, hud));
    EXPECT_EQ(player.itemCount(ItemType::BREAD), 0);
    EXPECT_EQ(player.itemCount(ItemType::WOOD), 0);
    EXPECT_EQ(player.itemCount(ItemType::COIN), 300);
    EXPECT_EQ(quests.completed, 1);
    EXPECT_TRUE(quests.active.empty());
    ASSERT_EQ(hud.banners.size(), 1u);
    EXPECT_EQ(hud.banners[0].text, "Auftrag erfüllt! +300 G  (#1)");
    EXPECT_EQ(hud.banners[0].colour, 0xff3cdc64u);
    ASSERT_FALSE(hud.log.entries.empty());
    EXPECT_EQ(hud.log.entries.front().text, "Auftrag erfüllt! +300 G  (#1)");

    EXPECT_TRUE(quest(2, {}, 80).canComplete(player));
}

TEST_F(QuestManagerTest, HandInTakesInventoryFirstThenBagPieces) {
    auto shirt = [] { return game::makeItemInstance(ItemType::SHIRT, game::StatRoll{}); };
    player.addItem(ItemType::SHIRT, 1);
    // The quest needs three shirts: one comes from the inventory, two from the bag, searched from
    // the front. That leaves the ruby and then the last shirt; taking from the back would leave
    // them the other way round.
    player.bag = {shirt(), game::makeItemInstance(ItemType::RUBY, game::StatRoll{}), shirt(), shirt()};
    Quest q = quest(1, {{ItemType::SHIRT, 3, kCraft}}, 600);
    ASSERT_TRUE(quests.handIn(q, player, hud));
    EXPECT_EQ(player.itemCount(ItemType::SHIRT), 0);
    ASSERT_EQ(player.bag.size(), 2u);
    EXPECT_EQ(player.bag[0]->type, ItemType::RUBY);
    EXPECT_EQ(player.bag[1]->type, ItemType::SHIRT);

    // A bag piece alone covers a quest.
    Quest one = quest(2, {{ItemType::SHIRT, 1, kCollect}}, 240);
    ASSERT_TRUE(quests.handIn(one, player, hud));
    ASSERT_EQ(player.bag.size(), 1u);
    EXPECT_EQ(player.bag[0]->type, ItemType::RUBY);
}

TEST_F(QuestManagerTest, HandInNeverWrapsACount) {
    // Inventory counts come from the save as well: a reward may just reach
    // the top of int, and the count of a piece held in both places stops there.
    player.addItem(ItemType::COIN, 2147483600);
    player.addItem(ItemType::SHIRT, 2147483647);
    player.bag = {game::makeItemInstance(ItemType::SHIRT, game::StatRoll{})};
    // 2147483600 + 47 is exactly the top of int, so this reward still fits. The inventory covers
    // the whole requirement alone, which is why the piece in the bag is still there afterwards.
    Quest q = quest(1, {{ItemType::SHIRT, 2147483647, kCraft}}, 47);
    EXPECT_EQ(player.totalCount(ItemType::SHIRT), 2147483647);
    ASSERT_TRUE(quests.handIn(q, player, hud));
    EXPECT_EQ(player.itemCount(ItemType::COIN), 2147483647);
    EXPECT_EQ(player.itemCount(ItemType::SHIRT), 0);
    EXPECT_EQ(player.bag.size(), 1u);

    // The count stops where a save reads it, at the top as beyond it.
    for (int before : {game::kMaxTally, 2147483647}) {
        quests.completed = before;
        // The coins stand at the top of int by now, so the reward has to be 0; one coin more would
        // be refused. The quest was not accepted first: `handIn` does not ask whether it is
        // active.
        ASSERT_TRUE(quests.handIn(quest(2, {}, 0), player, hud));
        EXPECT_EQ(quests.completed, game::kMaxTally);
    }
}

// A reward is paid whole: one the backpack cannot take stays with the quest,
// which stays active with the goods still in the backpack.
TEST_F(QuestManagerTest, AHandInWhoseRewardDoesNotFitChangesNothingButSaysSo) {
    struct Case {
        char const* what;
        int completed;
        ItemType full;
        int held;
    };
    // The first case has room for 5 coins where 150 are due. In the second the coins fit, but the
    // 45th hand-in also brings a chest, and the chests are already at the top of int.
    for (Case const c : {Case{"coins", 3, ItemType::COIN, 2147483642},
                         Case{"the giver's chest", 44, ItemType::TREASURE_CHEST, 2147483647}}) {
        QuestManager m;
        Player p(0, 0);
        game::HUD h;
        m.completed = c.completed;
        p.addItem(c.full, c.held);
        p.addItem(ItemType::STONE, 3);
        ASSERT_TRUE(m.accept(quest(7, {{ItemType::STONE, 3, kCollect}}, 150)));
        EXPECT_FALSE(m.handIn(m.active[0], p, h)) << c.what;
        EXPECT_EQ(p.itemCount(c.full), c.held) << c.what;
        EXPECT_EQ(p.itemCount(ItemType::STONE), 3) << c.what;
        EXPECT_EQ(m.completed, c.completed) << c.what;
        ASSERT_EQ(m.active.size(), 1u) << c.what;
        EXPECT_EQ(m.active[0].rewardCoins, 150) << c.what;
        ASSERT_EQ(h.banners.size(), 1u) << c.what;
        EXPECT_EQ(h.banners[0].text, std::string(game::itemInfo(c.full).icon) + " Voll — mehr passt nicht!");
    }
}

// The caller passes an element of the active list; only that quest leaves.
TEST_F(QuestManagerTest, HandInOfAnActiveElementRemovesOnlyIt) {
    quests.accept(quest(7, {{ItemType::STONE, 1, kCollect}}, 100));
    quests.accept(quest(8, {{ItemType::WOOD, 1, kCollect}}, 200));
    quests.accept(quest(9, {{ItemType::FIBER, 1, kCollect}}, 300));
    player.addItem(ItemType::STONE, 1);
    // The argument refers into the list that loses an element. Once quest 7 is out, the same place
    // holds quest 8, so a reward read after the removal would be 200 and not 100, and an id read
    // then would be the wrong one.
    ASSERT_TRUE(quests.handIn(quests.active[0], player, hud));
    ASSERT_EQ(quests.active.size(), 2u);
    EXPECT_EQ(quests.active[0].id, 8);
    EXPECT_EQ(quests.active[1].id, 9);
    EXPECT_EQ(player.itemCount(ItemType::COIN), 100);
}

TEST_F(QuestManagerTest, EveryFifthHandInRaisesTheGiversLevel) {
    struct Case {
        int before;
        char const* banner;
        std::uint32_t colour;
        int chests;
    };
    // A count that five divides raises the level to count / 5 + 1: the 5th hand-in gives 2, the
    // 50th gives 11. Levels that ten divides, 10 at the 45th and 20 at the 95th, add a chest, and
    // their banner changes colour and leaves out the running number. The 4th raises nothing and
    // keeps the plain text.
    const Case cases[] = {
        {3, "Auftrag erfüllt! +150 G  (#4)", 0xff3cdc64u, 0},
        {4, "🤖 Blechbüchse Lv2! +150 G  (#5)", 0xff3cdc64u, 0},
        {44, "🤖 Blechbüchse Lv10! +150 G + 📦 Schatztruhe!", 0xffffd700u, 1},
        {49, "🤖 Blechbüchse Lv11! +150 G  (#50)", 0xff3cdc64u, 0},
        {94, "🤖 Blechbüchse Lv20! +150 G + 📦 Schatztruhe!", 0xffffd700u, 1},
    };
    for (Case const& c : cases) {
        QuestManager m;
        Player p(0, 0);
        game::HUD h;
        m.completed = c.before;
        p.addItem(ItemType::PLANK, 4);
        ASSERT_TRUE(m.handIn(quest(1, {{ItemType::PLANK, 4, kCraft}}, 150), p, h));
        EXPECT_EQ(m.completed, c.before + 1);
        ASSERT_EQ(h.banners.size(), 1u);
        EXPECT_EQ(h.banners[0].text, c.banner);
        EXPECT_EQ(h.banners[0].colour, c.colour);
        EXPECT_EQ(p.itemCount(ItemType::TREASURE_CHEST), c.chests) << c.before;
        EXPECT_EQ(p.itemCount(ItemType::COIN), 150);
    }
}

TEST_F(QuestManagerTest, QuestSaveTextRoundTrips) {
    Quest q = quest(3, {{ItemType::WOOD, 12, kCollect}, {ItemType::PLANK, 3, kCraft}}, 480);
    std::string text = QuestManager::serializeQuest(q);
    // Item, count and kind are joined by colons, requirements by a comma, and the reward follows
    // the bar; `serializeActive` puts a semicolon between quests. The id is left out, so the
    // reader is handed one: 17 here, and 10 and 11 from `nextId` further down.
    EXPECT_EQ(text, "WOOD:12:SAMMELN,PLANK:3:HERSTELLEN|480");
    Quest back;
    ASSERT_TRUE(QuestManager::deserializeQuest(text, 17, &back));
    EXPECT_EQ(back.id, 17);
    ASSERT_EQ(back.requirements.size(), 2u);
    EXPECT_EQ(back.requirements[0].item, ItemType::WOOD);
    EXPECT_EQ(back.requirements[0].count, 12);
    EXPECT_EQ(back.requirements[0].kind, kCollect);
    EXPECT_EQ(back.requirements[1].item, ItemType::PLANK);
    EXPECT_EQ(back.requirements[1].count, 3);
    EXPECT_EQ(back.requirements[1].kind, kCraft);
    EXPECT_EQ(back.rewardCoins, 480);

    EXPECT_EQ(quests.serializeActive(), "");
    quests.accept(q);
    quests.accept(quest(4, {{ItemType::EGG, 5, kCollect}}, 250));
    std::string all = quests.serializeActive();
    EXPECT_EQ(all, "WOOD:12:SAMMELN,PLANK:3:HERSTELLEN|480;EGG:5:SAMMELN|250");
    QuestManager loaded;
    loaded.nextId = 10;
    loaded.deserializeActive(all);
    ASSERT_EQ(loaded.active.size(), 2u);
    EXPECT_EQ(loaded.active[0].id, 10);
    EXPECT_EQ(loaded.active[1].id, 11);
    EXPECT_EQ(loaded.serializeActive(), all);

    // Generated quests survive the trip as well.
    for (int i = 0; i < 50; ++i) {
        Quest g = quests.makeQuest(i);
        Quest r;
        ASSERT_TRUE(QuestManager::deserializeQuest(QuestManager::serializeQuest(g), i, &r));
        EXPECT_EQ(QuestManager::serializeQuest(r), QuestManager::serializeQuest(g));
    }
}

TEST_F(QuestManagerTest, DamagedSaveTextLosesOnlyTheBadParts) {
    quests.nextId = 20;
    quests.active.push_back(quest(1, {}, 1));  // replaced by the load
    // Each piece between semicolons uses up an id, even one that yields no quest. 20 is the wood;
    // 21 has an unknown item, 22 is empty, 23 keeps its planks and loses `BAR`, 24 has no readable
    // count. That leaves 20 and 23 active and 25 as the next id. A missing kind is read as
    // collecting.
    quests.deserializeActive("WOOD:12|200;FOO:3:SAMMELN|90;;PLANK:3:HERSTELLEN,BAR|150;PLANK:x|150");
    EXPECT_EQ(quests.nextId, 25);
    ASSERT_EQ(quests.active.size(), 2u);
    EXPECT_EQ(quests.active[0].id, 20);
    ASSERT_EQ(quests.active[0].requirements.size(), 1u);
    EXPECT_EQ(quests.active[0].requirements[0].item, ItemType::WOOD);
    EXPECT_EQ(quests.active[0].requirements[0].count, 12);
    EXPECT_EQ(quests.active[0].requirements[0].kind, kCollect);
    EXPECT_EQ(quests.active[0].rewardCoins, 200);
    EXPECT_EQ(quests.active[1].id, 23);
    ASSERT_EQ(quests.active[1].requirements.size(), 1u);
    EXPECT_EQ(quests.active[1].requirements[0].item, ItemType::PLANK);
    EXPECT_EQ(quests.active[1].requirements[0].count, 3);
    EXPECT_EQ(quests.active[1].requirements[0].kind, kCraft);
    EXPECT_EQ(quests.active[1].rewardCoins, 150);

    // A separator at the very end adds no piece; an empty text none at all.
    quests.deserializeActive("WOOD:1|90;");
    EXPECT_EQ(quests.nextId, 26);
    EXPECT_EQ(quests.active.size(), 1u);
    quests.deserializeActive("");
    EXPECT_EQ(quests.nextId, 26);
    EXPECT_TRUE(quests.active.empty());
}

// Play holds ten active quests; a save with more keeps the first ten and
// says how many readable ones it left out.
TEST_F(QuestManagerTest, AtMostTenActiveQuestsAreRead) {
    std::string text;
    // The count doubles as a position mark, so a last active count of 10 shows that the first ten
    // were kept. Of the rest, 11 to 13 are reported; the junk and the three-item quest could not
    // be read and do not count.
    for (int i = 1; i <= 13; ++i) text += "WOOD:" + std::to_string(i) + "|5;";
    text += "junk;WOOD:1,STONE:1,PLANK:1|9";
    quests.nextId = 0;
    EXPECT_EQ(quests.deserializeActive(text), 3u);
    ASSERT_EQ(quests.active.size(), static_cast<std::size_t>(QuestManager::kMaxActive));
    EXPECT_EQ(quests.active.back().requirements[0].count, 10);
    // Pieces after the tenth quest take no id, unlike unreadable ones that come before the list is
    // full.
    EXPECT_EQ(quests.nextId, 10);
}

TEST_F(QuestManagerTest, ReadingOneQuest) {
    struct Case {
        char const* text;
        bool ok;
        int count;
        int kind;
        int reward;
    };
    // Numbers may have leading blanks or a plus and end at the first other character: " 4" is 4,
    // "+9kg" is 9, "  3abc" is 3. Without digits a count refuses the quest, while a reward becomes
    // 0. A kind that is missing or spelt differently, like "herstellen", counts as collecting, and
    // fields beyond the expected ones are ignored.
    const Case cases[] = {
        {"", false, 0, 0, 0},
        {"WOOD:12|", false, 0, 0, 0},         // an empty last field is no field
        {"WOOD:12", false, 0, 0, 0},
        {"WOOD|5", false, 0, 0, 0},           // a piece needs a count
        {"wood:3|5", false, 0, 0, 0},         // save ids match exactly
        {"WOOD:12:|7", true, 12, kCollect, 7},
        {"WOOD:12|7|junk", true, 12, kCollect, 7},
        {"WOOD: 4:HERSTELLEN:x|  3abc", true, 4, kCraft, 3},
        {"WOOD:+9kg:herstellen|abc", true, 9, kCollect, 0},
        {"WOOD:1000000|+1000000000", true, 1000000, kCollect, 1000000000},
        // Counts below 1 and rewards below 0 cannot be a quest, nor numbers
        // beyond what a quest could ever ask or pay.
        {"WOOD:5|99999999999", false, 0, 0, 0},
        {"WOOD:-2|+12", false, 0, 0, 0},
        {"WOOD:x|12", false, 0, 0, 0},
        {"WOOD:0|12", false, 0, 0, 0},
        {"WOOD:12|-1", false, 0, 0, 0},
        {"WOOD:-5:SAMMELN|-100", false, 0, 0, 0},
        {"WOOD:2147483647:SAMMELN|10", false, 0, 0, 0},
        {"WOOD:1000001|10", false, 0, 0, 0},
        // A quest asks for one or two things.
        {"WOOD:1,STONE:2,PLANK:3|10", false, 0, 0, 0},
    };
    for (Case const& c : cases) {
        // Filled with values that no row produces, so a refused text must leave them standing, and
        // a good one must replace the stone requirement instead of adding to it.
        Quest out = quest(99, {{ItemType::STONE, 1, kCraft}}, 1);
        bool ok = QuestManager::deserializeQuest(c.text, 5, &out);
        EXPECT_EQ(ok, c.ok) << c.text;
        if (!c.ok) {
            EXPECT_EQ(out.id, 99) << c.text;  // untouched
            EXPECT_EQ(out.requirements[0].item, ItemType::STONE) << c.text;
            continue;
        }
        EXPECT_EQ(out.id, 5);
        ASSERT_EQ(out.requirements.size(), 1u) << c.text;
        EXPECT_EQ(out.requirements[0].item, ItemType::WOOD) << c.text;
        EXPECT_EQ(out.requirements[0].count, c.count) << c.text;
        EXPECT_EQ(out.requirements[0].kind, c.kind) << c.text;
        EXPECT_EQ(out.rewardCoins, c.reward) << c.text;
    }
}

}  // namespace
