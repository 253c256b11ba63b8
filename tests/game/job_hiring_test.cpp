// Hiring Minka and letting her go: the board's limit, the runs a job is
// hired with and the banners the player reads.
#include "game/job_hiring.h"

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/game_model.h"
#include "support/outcome_sounds.h"
#include "support/temp_home.h"

namespace {

using game::JobType;
using game::RepeatMode;

// gtest builds a new fixture for each test, so board, purse and banners never carry over from one
// test to the next.
struct JobHiringTest : ::testing::Test {
    game::GameModel model{testsupport::makeTempDir("model")};

    // resetWorld() has to run before the pointers are checked and used. A failed ASSERT here keeps
    // the test body from running on a null player or world.
    void SetUp() override {
        model.resetWorld();
        ASSERT_TRUE(model.player && model.world);
        model.hud.banners.clear();
    }
    // Writes the xp directly instead of earning it. Level 9 becomes 20 * 81 = 1620 xp and level 10
    // becomes 2000, the two sides of the step to a fifth place.
    void setManagement(int level) { model.player->skills.get(game::SkillType::MANAGEMENT).xp = 20 * level * level; }
    std::vector<std::string> bannerTexts() const {
        std::vector<std::string> texts;
        for (auto const& b : model.hud.banners) texts.push_back(b.text);
        return texts;
    }
};

TEST_F(JobHiringTest, TheBoardTakesFourEntriesBelowLevelTenAndFiveAtTen) {
    struct Case {
        int level, limit;
    };
    for (Case c : {Case{0, 4}, Case{9, 4}, Case{10, 5}}) {
        model.jobBoard.jobs.clear();
        setManagement(c.level);
        // The types start at 2 and differ from each other, because a second active job of one type
        // would be refused before the board is full.
        for (int t = 0; t < c.limit; ++t)
            ASSERT_TRUE(game::hireJob(model, static_cast<JobType>(t + 2), RepeatMode::ONCE, 3).handled) << c.level;
        // Drops the banners of the successful hires, so that the exact comparison below sees the
        // refusal's alone.
        model.hud.banners.clear();
        game::RuleOutcome const refused = game::hireJob(model, JobType::AUTO_FISH, RepeatMode::ONCE, 3);
        EXPECT_FALSE(refused.handled);
        EXPECT_TRUE(testsupport::soundNames(refused).empty());
        std::string const n = std::to_string(c.limit);
        EXPECT_EQ(bannerTexts(),
                  std::vector<std::string>{"Auftragsliste voll! (" + n + "/" + n + " — höhere Stufe = mehr Plätze)"});
        EXPECT_EQ(model.hud.banners.back().colour, 0xffdc6428u);
        EXPECT_EQ(static_cast<int>(model.jobBoard.jobs.size()), c.limit);
    }

    // Every entry counts, also one stopped for want of coins; an active job
    // of the type refuses a second.
    model.jobBoard.jobs.clear();
    setManagement(0);
    for (int t = 2; t < 6; ++t)
        ASSERT_TRUE(game::hireJob(model, static_cast<JobType>(t), RepeatMode::ONCE, 3).handled);
    // With each job stopped, the type rule can no longer refuse; the four entries still on the
    // board must do it.
    for (auto& job : model.jobBoard.jobs) job.active = false;
    EXPECT_FALSE(game::hireJob(model, JobType::AUTO_FISH, RepeatMode::ONCE, 3).handled);
    // One entry leaves three places free, so the refusal below can come only from the active job
    // of the same type.
    model.jobBoard.jobs.resize(1);
    model.jobBoard.jobs[0].active = true;
    EXPECT_FALSE(game::hireJob(model, model.jobBoard.jobs[0].type, RepeatMode::ONCE, 3).handled);
}

// The count of 7 is passed with each mode but is kept by TIMES alone; ONCE and INFINITE both store
// a single run.
TEST_F(JobHiringTest, AHireOrdersTheRunsOfItsModeAndAnnouncesTheNextCost) {
    struct Case {
        RepeatMode mode;
        int count, runs;
        char const* said;
    };
    model.player->inventory[game::ItemType::COIN] = 0;  // nothing is paid on hiring anyway
    for (Case c : {Case{RepeatMode::ONCE, 7, 1, "einmalig"}, Case{RepeatMode::TIMES, 7, 7, "7×"},
                   Case{RepeatMode::INFINITE, 7, 1, "endlos"}}) {
        // The woodcutter of the previous case would still be active and block this hire.
        model.jobBoard.jobs.clear();
        model.hud.banners.clear();
        game::RuleOutcome const out = game::hireJob(model, JobType::AUTO_WOODCUT, c.mode, c.count);
        ASSERT_TRUE(out.handled);
        EXPECT_EQ(testsupport::soundNames(out), std::vector<std::string>{"ui_click"});
        ASSERT_EQ(model.jobBoard.jobs.size(), 1u);
        game::BoardJob const& job = model.jobBoard.jobs[0];
        EXPECT_EQ(job.mode, c.mode);
        EXPECT_EQ(job.runs, c.runs);
        EXPECT_EQ(job.done, 0);
        EXPECT_TRUE(job.active);
        EXPECT_EQ(bannerTexts(), (std::vector<std::string>{std::string("Minka: 🪓 Holzfäller beauftragt (") + c.said +
                                                               ")!",
                                                           "Minka: Nächste Ausführung kostet 30 G"}));
        ASSERT_EQ(model.hud.banners.size(), 2u);
        EXPECT_EQ(model.hud.banners[0].colour, 0xff64c878u);
        EXPECT_EQ(model.hud.banners[1].colour, 0xffffd700u);
        EXPECT_EQ(model.player->itemCount(game::ItemType::COIN), 0);
    }
    // At MANAGEMENT 10 the discount of 5 % takes the gold mine's 90 to 85.
    setManagement(10);
    model.hud.banners.clear();
    ASSERT_TRUE(game::hireJob(model, JobType::AUTO_MINE_GOLD, RepeatMode::ONCE, 3).handled);
    // 90 less 5 % is 85.5, and the fraction is dropped. The cost banner comes after the hiring
    // banner, hence back().
    EXPECT_EQ(model.hud.banners.back().text, "Minka: Nächste Ausführung kostet 85 G");
}

TEST_F(JobHiringTest, DismissingTakesEveryJobOfTheTypeWithoutRefund) {
    // The two woodcutters, one stopped and one active, stand on either side of the fisher, so a
    // removal that ends at the first match or skips stopped jobs would show.
    model.jobBoard.jobs = {{JobType::AUTO_WOODCUT, RepeatMode::TIMES, 5, 2, false},
                           {JobType::AUTO_FISH, RepeatMode::ONCE, 1, 0, true},
                           {JobType::AUTO_WOODCUT, RepeatMode::ONCE, 1, 0, true}};
    int const coins = model.player->itemCount(game::ItemType::COIN);
    EXPECT_EQ(testsupport::soundNames(game::dismissJob(model, JobType::AUTO_WOODCUT)),
              std::vector<std::string>{"ui_click"});
    ASSERT_EQ(model.jobBoard.jobs.size(), 1u);
    EXPECT_EQ(model.jobBoard.jobs[0].type, JobType::AUTO_FISH);
    EXPECT_EQ(model.player->itemCount(game::ItemType::COIN), coins);
    EXPECT_EQ(bannerTexts(), std::vector<std::string>{"Minka: 🪓 Holzfäller gekündigt."});
    EXPECT_EQ(model.hud.banners.back().colour, 0xffc8a03cu);
}

TEST_F(JobHiringTest, ThePriceListCountsFieldsAndPricesLikeTheBoard) {
    using game::FarmState;
    // Keys 1 to 6 give each state a field of its own.
    std::uint64_t key = 1;
    for (FarmState state : {FarmState::PLANTED, FarmState::GROWING, FarmState::DRY, FarmState::GROWN,
                            FarmState::GROWN, FarmState::NONE})
        model.world->farmTiles[key++].state = state;
    setManagement(10);
    game::JobPrices const prices = game::jobPricesNow(model);
    // PLANTED, GROWING and DRY make the three, the two GROWN fields make the two, and NONE counts
    // for neither.
    EXPECT_EQ(prices.tiles[0], 3);
    EXPECT_EQ(prices.tiles[1], 2);
    float const discount = model.player->skills.jobCostDiscount();
    for (int t = 0; t < game::kJobTypeCount; ++t) {
        JobType const type = static_cast<JobType>(t);
        if (!game::jobTypeInfo(type).perTile) {
            EXPECT_EQ(prices.tiles[t], 0) << t;
        }
        // The list, the board and the single-job query must agree on each type, or the player
        // would read one price and pay another.
        EXPECT_EQ(prices.costs[t], model.jobBoard.calculateCost(type, *model.world, discount)) << t;
        EXPECT_EQ(prices.costs[t], game::jobCostNow(model, type)) << t;
    }
}

TEST(JobCostTest, CostForCountedTilesMatchesTheBoardsOwnCountAndSaturates) {
    struct Case {
        JobType type;
        int tiles;
        float discount;
        int cost;
    };
    // Six fields cost 12, so watering is 2 a field, and INT_MAX fields would overflow if the
    // result were not held at INT_MAX. Four harvest fields at 5 % off give 12 * 0.95 = 11.4, cut
    // to 11. The treasure's price ignores the 99 fields, and a negative count or no job type costs
    // nothing.
    for (Case c : {Case{JobType::AUTO_WATER, 6, 0.0f, 12}, Case{JobType::AUTO_WATER, 0, 0.0f, 0},
                   Case{JobType::AUTO_WATER, -5, 0.0f, 0}, Case{JobType::AUTO_HARVEST, 4, 0.05f, 11},
                   Case{JobType::AUTO_TREASURE, 99, 0.0f, 1000}, Case{JobType::AUTO_WATER, INT_MAX, 0.0f, INT_MAX},
                   Case{game::kNoJobType, 5, 0.0f, 0}})
        EXPECT_EQ(game::JobBoard::costFor(c.type, c.tiles, c.discount), c.cost) << static_cast<int>(c.type);
}

}  // namespace
