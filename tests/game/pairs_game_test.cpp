// The coin games' shared rules (the stake, the payout, the GAMBLING
// experience with its banners) and the pairs memory game on a bare model.
#include "game/pairs_game.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <climits>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/betting.h"
#include "game/game_model.h"
#include "game/items/item_type.h"
#include "game/player.h"
#include "game/skills.h"
#include "i18n/i18n.h"
#include "support/temp_home.h"

namespace {

using game::ItemType;
using game::SkillType;

// The fixture keeps a whole GameModel but no screen, so the betting rules are judged by what they
// leave behind: coins, skill experience, banners, log entries and the sounds they hand back.
// PairsTest further down derives from it and calls SetUp again between table rows, so SetUp has to
// bring every one of these back to its start by itself.
struct BettingTest : ::testing::Test {
    game::GameModel model{testsupport::makeTempDir("betting")};

    // The inventory log is hooked after the player has been replaced, and the banners and the log
    // are emptied last, so nothing reported during the setup can be mistaken for the result of a
    // test.
    void SetUp() override {
        i18n::setLanguage("de");
        model.player = std::make_unique<game::Player>(4, 4);
        model.hookInventoryLog();
        model.hud.banners.clear();
        model.hud.log.entries.clear();
    }
    game::Player& player() { return *model.player; }
    int coins() { return player().itemCount(ItemType::COIN); }
    // GAMBLING level L begins at 20 L^2 experience.
    void gamblingLevel(int level) { player().skills.get(SkillType::GAMBLING).xp = 20 * level * level; }
    std::string lastBanner() const { return model.hud.banners.empty() ? "" : model.hud.banners.back().text; }
    // Looks for a part of the text, so a test can name the reason of a coin movement without
    // fixing the whole wording of the entry.
    bool logged(std::string const& part) const {
        return std::any_of(model.hud.log.entries.begin(), model.hud.log.entries.end(),
                           [&](game::LogEntry const& e) { return e.text.find(part) != std::string::npos; });
    }
    // The outcome's sound slots may hold null where no sound is wanted. Those are skipped and the
    // rest keep their order, so a comparison checks which sounds play and in what sequence.
    std::vector<std::string> sounds(game::RuleOutcome const& o) {
        std::vector<std::string> s;
        for (char const* n : o.sounds)
            if (n) s.emplace_back(n);
        return s;
    }
};

TEST_F(BettingTest, AStakeIsTakenUnderItsReasonOnlyWhenTheCoinsReach) {
    player().addItem(ItemType::COIN, 25);
    // Handing out the 25 coins goes through the inventory too, so the log is emptied here and the
    // entry looked for below must come from the stake.
    model.hud.log.entries.clear();
    game::RuleOutcome const taken = game::takeStake(model, 25, "Nicht genug Münzen!", "btn_click");
    EXPECT_TRUE(taken.handled);
    EXPECT_EQ(sounds(taken), std::vector<std::string>{"btn_click"});
    EXPECT_EQ(coins(), 0) << "exactly enough leaves nothing";
    EXPECT_TRUE(logged("Einsatz"));
    EXPECT_TRUE(model.hud.banners.empty());

    player().addItem(ItemType::COIN, 9);
    // With 9 coins even the smallest stake, 10, is one coin short. Clearing the banners on each
    // pass lets the count of one show that every refusal reports itself once.
    for (int amount : {10, 25, 50, 100}) {
        model.hud.banners.clear();
        game::RuleOutcome const refused = game::takeStake(model, amount, "Nicht genug Münzen!", "btn_click");
        EXPECT_FALSE(refused.handled) << amount;
        EXPECT_TRUE(sounds(refused).empty());
        EXPECT_EQ(coins(), 9);
        ASSERT_EQ(model.hud.banners.size(), 1u);
        EXPECT_EQ(lastBanner(), "Nicht genug Münzen!");
        EXPECT_EQ(model.hud.banners.back().colour, 0xffffe650u);
    }
}

// A win is paid whole or the stake is refused: near the end of int the
// purse could not hold the best win, and the rest would be lost.
TEST_F(BettingTest, AStakeWhoseBestWinWouldNotFitIsRefused) {
    player().addItem(ItemType::COIN, INT_MAX - 100);
    model.hud.banners.clear();
    // The 100 coins are there, so this refusal is about the win: after the stake INT_MAX - 200
    // would be left, and a best win of 3000 would run past the end of int.
    game::RuleOutcome const refused = game::takeStake(model, 100, "Nicht genug Münzen!", "btn_click");
    EXPECT_FALSE(refused.handled);
    EXPECT_EQ(coins(), INT_MAX - 100);
    EXPECT_EQ(lastBanner(), "G Voll — mehr passt nicht!");

    // addItem adds to what is held, so the purse must be emptied before the second amount near
    // INT_MAX goes in. This time INT_MAX - 10100 is left after the stake, room enough for 3000.
    player().inventory.clear();
    player().addItem(ItemType::COIN, INT_MAX - 10000);
    EXPECT_TRUE(game::takeStake(model, 100, "Nicht genug Münzen!", "btn_click").handled)
        << "the slot machine's best, 100 x 15 x 2, fits";
}

TEST_F(BettingTest, TheLevelUpMessageTakesThePlaceOfTheGamesBanner) {
    // Level 1 begins at 20 xp, level 2 at 80.
    std::string const levelUp = game::bookGamblingResult(model, game::kGamblingWinXp, "eigener Text");
    EXPECT_EQ(player().skills.get(SkillType::GAMBLING).xp, 25);
    EXPECT_FALSE(levelUp.empty());
    ASSERT_EQ(model.hud.banners.size(), 1u);
    EXPECT_EQ(lastBanner(), levelUp);
    EXPECT_EQ(model.hud.banners.back().colour, 0xffffe650u);

    // 25 xp and the 8 of a loss make 33, short of 80, so the caller's own text is shown. The 50
    // that follow make 83 and reach level 2, and that message carries the given prefix. Each of
    // the three calls adds one banner.
    EXPECT_TRUE(game::bookGamblingResult(model, game::kGamblingLossXp, "eigener Text").empty());
    EXPECT_EQ(lastBanner(), "eigener Text");
    game::bookGamblingResult(model, 50, "eigener Text", "🌟 ");
    EXPECT_EQ(lastBanner().rfind("🌟 ", 0), 0u) << lastBanner();
    EXPECT_EQ(model.hud.banners.size(), 3u);
}

TEST(PairsRulesTest, LevelsDealMorePairsAndShowThemShorter) {
    struct Row {
        int level, pairs;
        float preview;
    };
    // The pairs follow level + 3 and stop at 10, which level 7 reaches. The rows for the preview
    // sit on both sides of its steps: 1.5 s up to level 7, 1.0 s up to 10, 0.7 s up to 15 and 0.5
    // s from 16 on.
    for (Row r : {Row{1, 4, 1.5f}, Row{2, 5, 1.5f}, Row{7, 10, 1.5f}, Row{8, 10, 1.0f}, Row{10, 10, 1.0f},
                  Row{11, 10, 0.7f}, Row{15, 10, 0.7f}, Row{16, 10, 0.5f}, Row{40, 10, 0.5f}}) {
        EXPECT_EQ(game::pairsForLevel(r.level), r.pairs) << r.level;
        EXPECT_FLOAT_EQ(game::pairsPreviewSeconds(r.level), r.preview) << r.level;
    }
}

TEST(PairsRulesTest, TheDealHoldsEachFaceTwiceAndTakesOneDrawPerPositionAfterTheFirst) {
    for (int pairs : {1, 4, 10}) {
        // Two generators with the same seed stay in step as long as they have given the same
        // number of draws. The deal uses one, the twin is moved on by hand, and an equal next
        // value proves how many draws the deal took: 7 for the 8 cards of 4 pairs.
        core::Rng rng(77), twin(77);
        game::PairsGame g;
        game::dealPairs(g, pairs, 1.5f, 10, 3, rng);
        ASSERT_EQ(g.cards.size(), static_cast<std::size_t>(2 * pairs));
        std::map<int, int> seen;
        for (int f : g.cards) ++seen[f];
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(pairs));
        for (auto [face, n] : seen) {
            EXPECT_TRUE(face >= 0 && face < pairs);
            EXPECT_EQ(n, 2);
        }
        for (int i = 0; i < 2 * pairs - 1; ++i) twin.next();
        EXPECT_EQ(rng.next(), twin.next()) << pairs;
        EXPECT_TRUE(std::all_of(g.revealed.begin(), g.revealed.end(), [](bool b) { return b; }));
        EXPECT_FLOAT_EQ(g.previewTimer, 1.5f);
    }
    // Seed 1's first draw is 1791095845, odd: the two cards of one pair swap
    // onto themselves, and 4 pairs come out in a mixed order.
    core::Rng rng(1);
    game::PairsGame g;
    game::dealPairs(g, 4, 1.5f, 10, 3, rng);
    EXPECT_NE(g.cards, (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3}));
}

// Adds one running game to the betting fixture. No stake is taken from the purse here, since
// dealPairs gets it as a plain number, so the coins start at 0 and whatever is in the purse later
// was paid out.
struct PairsTest : BettingTest {
    game::PairsGame g;
    // Deals 4 pairs laid out 0 1 2 3 0 1 2 3 once the preview is over.
    void dealKnown(int stake) {
        core::Rng rng(5);
        game::dealPairs(g, 4, 1.5f, stake, game::pairsMaxMistakes(model), rng);
        // The shuffled order is replaced by one of the same length, which the per-card flags of
        // the game still fit. The partner of card i is now card i + 4.
        g.cards = {0, 1, 2, 3, 0, 1, 2, 3};
        game::advancePairs(g, 1.5f);
    }
    game::PairsTurn turn(int card) { return game::turnPairsCard(model, g, card); }
    // Needs a game with no card open. The 0.8 s afterwards let the two wrong cards be covered
    // again; without them the next tap would be refused.
    void mismatch() {
        turn(0);
        turn(1);
        game::advancePairs(g, 0.8f);
    }
};

TEST_F(PairsTest, PreviewMismatchAndASecondOpenCardHoldTheTaps) {
    core::Rng rng(5);
    game::dealPairs(g, 4, 1.5f, 10, 3, rng);
    g.cards = {0, 1, 2, 3, 0, 1, 2, 3};
    // The steps are binary fractions, so 1.25 and 0.25 add up to exactly 1.5 and the preview ends
    // on the boundary itself, free of rounding.
    game::advancePairs(g, 1.25f);
    EXPECT_FALSE(turn(0).outcome.handled) << "still in the preview";
    EXPECT_TRUE(g.revealed[1]);
    game::advancePairs(g, 0.25f);
    EXPECT_TRUE(std::none_of(g.revealed.begin(), g.revealed.end(), [](bool b) { return b; }));

    EXPECT_EQ(sounds(turn(0).outcome), std::vector<std::string>{"card_flip"});
    // Tapping the open card again must not count as its own partner, or one card would make a
    // pair.
    EXPECT_FALSE(turn(0).outcome.handled) << "an open card";
    EXPECT_EQ(sounds(turn(1).outcome), (std::vector<std::string>{"card_flip", "miss"}));
    EXPECT_EQ(g.mistakes, 1);
    EXPECT_FALSE(turn(2).outcome.handled) << "the mismatch is on show";
    // After 0.75 s the wrong cards still show and after 0.875 s they are covered, which brackets
    // the time they stay open. firstPick goes back to -1, no card chosen, so the next tap starts a
    // new turn.
    game::advancePairs(g, 0.75f);
    EXPECT_FALSE(turn(2).outcome.handled);
    EXPECT_TRUE(g.revealed[0] && g.revealed[1]);
    game::advancePairs(g, 0.125f);
    EXPECT_FALSE(g.revealed[0] || g.revealed[1]);
    EXPECT_EQ(g.firstPick, -1);

    EXPECT_EQ(sounds(turn(2).outcome), std::vector<std::string>{"card_flip"});
    EXPECT_EQ(sounds(turn(6).outcome), (std::vector<std::string>{"card_flip", "card_match"}));
    EXPECT_TRUE(g.matched[2] && g.matched[6]);
    EXPECT_EQ(g.pairsFound, 1);
    EXPECT_FALSE(turn(2).outcome.handled) << "a matched card";
    // Eight cards have the places 0 to 7, so these are the nearest places outside on either side.
    EXPECT_FALSE(turn(-1).outcome.handled);
    EXPECT_FALSE(turn(8).outcome.handled);
}

TEST_F(PairsTest, TheLastPairPaysTheStakeTimesTheMultiplierAtOnce) {
    struct Row {
        int gambling, stake, payout;
    };
    // The multiplier grows with the GAMBLING level: at level 0 a stake is doubled, while at level
    // 50 a stake of 25 pays 62, a little under two and a half times, in whole coins.
    for (Row r : {Row{0, 10, 20}, Row{50, 25, 62}, Row{0, 100, 200}}) {
        // The test framework runs SetUp once per test, so it is called by hand for each row;
        // otherwise the coins, xp and banners of the row before would still count.
        SetUp();
        gamblingLevel(r.gambling);
        int const xp = player().skills.get(SkillType::GAMBLING).xp;
        dealKnown(r.stake);
        game::PairsTurn last;
        for (int face = 0; face < 4; ++face) {
            turn(face);
            last = turn(face + 4);
        }
        EXPECT_EQ(last.end, game::PairsEnd::Won) << r.gambling;
        EXPECT_EQ(last.payout, r.payout);
        EXPECT_EQ(coins(), r.payout);
        EXPECT_TRUE(logged("gewonnen"));
        EXPECT_EQ(player().skills.get(SkillType::GAMBLING).xp, xp + 25);
        EXPECT_EQ(sounds(last.outcome), (std::vector<std::string>{"card_flip", "card_match", "arcade_win"}));
        // 25 xp lift a player from 0 past the 20 of level 1, so the level-up message replaces the
        // game's text. Level 50 begins at 50000 and level 51 at 52020, so there the game's own
        // text stays.
        if (r.gambling > 0) {
            EXPECT_EQ(lastBanner(), "Memory gewonnen! +" + std::to_string(r.payout) + " G");
        } else {
            EXPECT_NE(lastBanner().find("Level 1"), std::string::npos)
                << "level 0 to 1: the level-up message, not the game's own: " << lastBanner();
        }
    }
}

TEST_F(PairsTest, TheMthMismatchLosesWithMGrowingEveryTwentyFiveLevels) {
    for (int gambling : {0, 24, 25}) {
        SetUp();
        gamblingLevel(gambling);
        // One more mistake is allowed for 25 whole levels: level 24 still has 3, level 25 has 4.
        int const allowed = gambling >= 25 ? 4 : 3;
        EXPECT_EQ(game::pairsMaxMistakes(model), allowed);
        dealKnown(50);
        for (int i = 1; i < allowed; ++i) {
            mismatch();
            EXPECT_EQ(g.mistakes, i);
        }
        int const xp = player().skills.get(SkillType::GAMBLING).xp;
        // The losing mismatch is played card by card, because mismatch() throws away the turn's
        // result and this one has to be looked at.
        turn(0);
        game::PairsTurn const lost = turn(1);
        EXPECT_EQ(lost.end, game::PairsEnd::Lost) << gambling;
        EXPECT_EQ(sounds(lost.outcome), (std::vector<std::string>{"card_flip", "miss", "arcade_lose"}));
        EXPECT_EQ(player().skills.get(SkillType::GAMBLING).xp, xp + 8);
        EXPECT_EQ(coins(), 0);
        if (gambling > 0) {
            EXPECT_EQ(lastBanner(), "Memory verloren! -50 G");
        }
    }
}

}  // namespace
