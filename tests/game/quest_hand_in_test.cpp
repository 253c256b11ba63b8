// Handing a quest in at the robot and from the log: what each adds to the
// manager's own hand-in; accepting an offer and giving a quest up.
#include "game/quest_hand_in.h"

#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/game_model.h"
#include "game/quest_manager.h"
#include "game/recipe_book.h"
#include "support/temp_home.h"

namespace {

using game::ItemType;

// Starts each test with one active quest, two loaves for 100 coins, and just those loaves in the
// backpack, so a hand-in goes through unless the test takes something away first. The tests pass
// in the member `bread`, while the manager's entry in `active` is a separate object: a change to
// one does not reach the other.
struct QuestHandInTest : ::testing::Test {
    game::GameModel model{testsupport::makeTempDir("model")};
    game::Quest bread;

    void SetUp() override {
        model.resetWorld();
        ASSERT_TRUE(model.player && model.recipeBook);
        bread.id = 900;
        bread.requirements = {{ItemType::BREAD, 2, game::QuestRequirement::kCollect}};
        bread.rewardCoins = 100;
        ASSERT_TRUE(model.quests.accept(bread));
        model.player->addItem(ItemType::BREAD, 2);
        // Tests count banners and read them by index, so one left over from the setup would shift
        // the hand-in's own away from index 0.
        model.hud.banners.clear();
    }
    std::vector<int> offerIds() const {
        std::vector<int> ids;
        for (game::Quest const& q : model.quests.offered) ids.push_back(q.id);
        return ids;
    }
    std::vector<std::string> bannerTexts() const {
        std::vector<std::string> texts;
        for (auto const& b : model.hud.banners) texts.push_back(b.text);
        return texts;
    }
};

// The quest recipes that need more than `from` and at most `to` hand-ins, in
// the registry's order.
std::vector<std::string> recipesBetween(game::GameModel const& model, int from, int to) {
    // Open below and closed above: from 9 to 10 picks the recipes that need exactly ten, and a
    // lower bound of -1 lets in those that need none at all.
    std::vector<std::string> names;
    for (auto const& u : model.itemRegistry.questRecipes)
        if (u.recipe.questsRequired > from && u.recipe.questsRequired <= to)
            names.push_back(game::recipeDisplayName(u.recipe));
    return names;
}

TEST_F(QuestHandInTest, TheGiverRenewsTheOffersAndAnnouncesEveryRecipeTheTenthHandInUnlocks) {
    // A game with nine hand-ins at the robot has the earlier recipes.
    model.quests.completed = 9;
    // Takes up what nine hand-ins already allow and drops the returned names. Without it the tenth
    // hand-in would also announce the recipes that need fewer, and the banner count below would be
    // too high.
    model.recipeBook->checkQuestUnlocks(9);
    std::vector<int> const before = offerIds();
    std::vector<std::string> const recipes = recipesBetween(model, 9, 10);
    ASSERT_EQ(recipes.size(), 2u) << "two quest recipes wait for the tenth hand-in";

    ASSERT_TRUE(game::handInAtGiver(model, bread));
    EXPECT_EQ(model.quests.completed, 10);
    EXPECT_TRUE(model.quests.active.empty());
    EXPECT_EQ(model.player->itemCount(ItemType::BREAD), 0);
    EXPECT_TRUE(model.achievements.isUnlocked("quests_10"));
    EXPECT_EQ(model.quests.offered.size(), 4u);
    EXPECT_NE(offerIds(), before) << "four new offers";

    std::vector<std::string> const texts = bannerTexts();
    ASSERT_EQ(texts.size(), 1u + recipes.size());
    // The level is the count divided by five, plus one: 10 / 5 + 1 = 3.
    EXPECT_EQ(texts[0], "🤖 Blechbüchse Lv3! +100 G  (#10)") << "the hand-in's own banner first";
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        EXPECT_EQ(texts[1 + i], "📿 Rezept freigeschaltet: " + recipes[i] + "!");
        EXPECT_EQ(model.hud.banners[1 + i].colour, 0xffb464ffu);
    }

    // Unlocked once: the next hand-in announces nothing new.
    bread.id = 901;
    ASSERT_TRUE(model.quests.accept(bread));
    model.player->addItem(ItemType::BREAD, 2);
    model.hud.banners.clear();
    ASSERT_TRUE(game::handInAtGiver(model, bread));
    EXPECT_EQ(bannerTexts().size(), 1u);
}

TEST_F(QuestHandInTest, TheLogHandsInWithoutNewOffersOrRecipes) {
    // No recipe check runs beforehand here, so recipes needing fewer than ten are still due too;
    // that is why the last line asks for the range from -1 and not from 9.
    model.quests.completed = 9;
    std::vector<int> const before = offerIds();
    ASSERT_TRUE(game::handInQuest(model, bread));
    EXPECT_EQ(model.quests.completed, 10);
    EXPECT_TRUE(model.achievements.isUnlocked("quests_10"));
    EXPECT_EQ(offerIds(), before);
    ASSERT_EQ(model.hud.banners.size(), 1u);
    EXPECT_EQ(model.hud.banners[0].text, "🤖 Blechbüchse Lv3! +100 G  (#10)");
    // The recipes stay due and come with the next hand-in at the robot.
    EXPECT_EQ(model.recipeBook->checkQuestUnlocks(model.quests.completed), recipesBetween(model, -1, 10));
}

TEST_F(QuestHandInTest, ARefusedHandInChangesNothingEitherWay) {
    // Leaves one loaf of the two required. With the count at nine, a hand-in counted by mistake
    // would show at once as the tenth and bring the achievement.
    model.player->removeItem(ItemType::BREAD, 1);
    model.quests.completed = 9;
    std::vector<int> const before = offerIds();
    EXPECT_FALSE(game::handInAtGiver(model, bread));
    EXPECT_FALSE(game::handInQuest(model, bread));
    EXPECT_EQ(model.quests.completed, 9);
    EXPECT_EQ(model.quests.active.size(), 1u);
    EXPECT_EQ(model.player->itemCount(ItemType::BREAD), 1);
    EXPECT_EQ(offerIds(), before);
    EXPECT_TRUE(model.hud.banners.empty());
    EXPECT_FALSE(model.achievements.isUnlocked("quests_10"));
}

TEST_F(QuestHandInTest, CoinAchievementsSeeTheReward) {
    // The starter kit's 10 coins plus a 990 reward reach the thousand.
    bread.rewardCoins = 990;
    // Both copies get the new reward, so the payout is 990 whether the hand-in reads the quest
    // passed in or the manager's own entry.
    model.quests.active.front().rewardCoins = 990;
    bool const before = model.achievements.isUnlocked("coins_1000");
    ASSERT_TRUE(game::handInQuest(model, bread));
    EXPECT_FALSE(before);
    EXPECT_TRUE(model.achievements.isUnlocked("coins_1000"));
}

TEST_F(QuestHandInTest, TheLogsHandInIsHeardOnlyWhenItWentThrough) {
    // The outcome carries the sound to play; a refused hand-in leaves the first slot null, so a
    // caller has to test it before use.
    game::RuleOutcome const done = game::handInFromLog(model, bread);
    ASSERT_NE(done.sounds[0], nullptr);
    EXPECT_STREQ(done.sounds[0], "complete");
    EXPECT_EQ(model.quests.completed, 1);
    EXPECT_EQ(game::handInFromLog(model, bread).sounds[0], nullptr) << "no longer active";
}

TEST_F(QuestHandInTest, AnOfferIsTakenOnceAndNotIntoAFullListAndAGivenUpQuestLeaves) {
    // Differs from `bread` in the id alone and still asks for bread. Both can be active together,
    // so the duplicate check goes by id and not by content.
    game::Quest wood = bread;
    wood.id = 901;
    EXPECT_FALSE(game::acceptQuest(model, bread));
    EXPECT_EQ(model.hud.banners.back().text, "Auftrag bereits aktiv.");
    EXPECT_EQ(model.hud.banners.back().colour, 0xffb4963cu);
    EXPECT_TRUE(game::acceptQuest(model, wood));
    EXPECT_EQ(model.hud.banners.back().text, "Auftrag angenommen!");
    EXPECT_EQ(model.hud.banners.back().colour, 0xff3cc864u);
    ASSERT_EQ(model.quests.active.size(), 2u);

    // Two quests are active, so ids 902 to 909 fill the list to ten. They go straight to the
    // manager, since their banners are not checked.
    for (int id = 902; static_cast<int>(model.quests.active.size()) < game::QuestManager::kMaxActive; ++id) {
        game::Quest more = bread;
        more.id = id;
        ASSERT_TRUE(model.quests.accept(more));
    }
    game::Quest last = bread;
    // An id outside 902 to 909, so that the refusal comes from the full list and not from a
    // duplicate.
    last.id = 999;
    EXPECT_FALSE(game::acceptQuest(model, last));
    EXPECT_EQ(model.hud.banners.back().text, "Auftragsliste voll! (höchstens 10)");
    EXPECT_EQ(model.hud.banners.back().colour, 0xffdc6428u);

    game::giveUpQuest(model, wood);
    EXPECT_EQ(model.quests.active.size(), static_cast<std::size_t>(game::QuestManager::kMaxActive - 1));
    EXPECT_EQ(model.hud.banners.back().text, "Auftrag aufgegeben.");
    EXPECT_EQ(model.hud.banners.back().colour, 0xffc88c3cu);
    EXPECT_TRUE(game::acceptQuest(model, last)) << "room again";
}

}  // namespace
