// The slot machine's rules: the symbols, the stop position, a spin left to
// itself, STOP, and the evaluation's payouts, experience and banners.
#include "game/slot_machine.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/game_model.h"
#include "game/items/item_type.h"
#include "game/player.h"
#include "game/skills.h"
#include "i18n/i18n.h"
#include "support/temp_home.h"

namespace {

using game::ItemType;

// Holds one model and one spin for a whole test. stepSlot advances the spin and pays into the
// model, so both carry over from frame to frame, and also from row to row where a test loops over
// a table.
struct SlotTest : ::testing::Test {
    game::GameModel model{testsupport::makeTempDir("slot")};
    std::vector<game::Symbol> const symbols = game::slotSymbols();
    game::SlotSpin spin;

    // The expected banners are German, so the language is set before anything is evaluated. The
    // table test also calls this by hand to get a fresh player and an empty banner list for each
    // row.
    void SetUp() override {
        i18n::setLanguage("de");
        model.player = std::make_unique<game::Player>(4, 4);
        model.hud.banners.clear();
    }
    void gambling(int level) { model.player->skills.get(game::SkillType::GAMBLING).xp = 20 * level * level; }
    // Runs the spin to its end at 1/100 s a frame; the sounds heard.
    std::vector<std::string> runOut(float seconds = 10.0f) {
        // The limit of 10 seconds ends the loop even if the spin does not finish; the last reel
        // begins to stop at about 5.5. Sounds are gathered before the check for the end, so those
        // of the finishing frame are included and the result's sound comes last.
        std::vector<std::string> heard;
        for (float t = 0; t < seconds; t += 0.01f) {
            game::SlotStep const s = game::stepSlot(model, spin, symbols, 0.01f);
            for (char const* n : s.outcome.sounds)
                if (n) heard.emplace_back(n);
            if (s.finished) break;
        }
        return heard;
    }
    // startSpin draws targets of its own, so the wanted ones must be written after it.
    void targets(int a, int b, int c, int stake) {
        core::Rng rng(1);
        game::startSpin(spin, stake, rng);
        spin.reelTarget = {a, b, c};
    }
};

TEST_F(SlotTest, TheSixSymbolsCarryThePriceTablesMultipliers) {
    // ASSERT and not EXPECT, because the loop below indexes six entries.
    ASSERT_EQ(symbols.size(), 6u);
    float const want[] = {2, 3, 4, 5, 8, 15};
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(symbols[i].multiplier, want[i]) << symbols[i].emoji;
    EXPECT_STREQ(symbols[5].emoji, "7");
}

TEST_F(SlotTest, AReelStopsAtTheFirstTargetAtLeastThreeAhead) {
    struct Row {
        float pos;
        int target;
        float stop;
    };
    // The three steps count from the whole part of the position, and the stop is the first number
    // from there on that leaves the target when divided by 6. From 7.4 that is 10 or more, so
    // target 2 gives 14, not 8. From 2.9 it is 5 or more, so target 5 gives 5 although that is
    // only 2.1 ahead.
    for (Row r : {Row{7.4f, 2, 14.0f}, Row{0.0f, 3, 3.0f}, Row{0.0f, 4, 4.0f}, Row{2.9f, 5, 5.0f}, Row{3.0f, 0, 6.0f},
                  Row{3.0f, 5, 11.0f}})
        EXPECT_FLOAT_EQ(game::slotStopPosition(r.pos, r.target), r.stop) << r.pos << " to " << r.target;
}

TEST_F(SlotTest, LeftAloneTheReelsStopInTurnWithTheirTargetsOnTheLine) {
    // The twin has the same seed and so foretells the draws: startSpin must take one number per
    // reel, in reel order, before it draws anything else.
    core::Rng rng(42), twin(42);
    game::startSpin(spin, 10, rng);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(spin.reelTarget[i], static_cast<int>(twin.next() % 6u));
    EXPECT_FLOAT_EQ(spin.reelSpeed[1], 13.5f);
    float t = 0;
    std::vector<float> slowsAt(3, -1.0f);  // when each reel began to stop
    bool finished = false;
    while (!finished && t < 10) {
        finished = game::stepSlot(model, spin, symbols, 0.01f).finished;
        t += 0.01f;
        // Only the first frame with the flag set is kept; -1 marks a reel that has not begun to
        // stop.
        for (int i = 0; i < 3; ++i)
            if (spin.stopping[i] && slowsAt[i] < 0) slowsAt[i] = t;
    }
    ASSERT_TRUE(finished);
    // Reels begin to stop 1.5 seconds apart. The tolerance of 0.02 is two frames.
    EXPECT_NEAR(slowsAt[0], 2.5f, 0.02f);
    EXPECT_NEAR(slowsAt[1], 4.0f, 0.02f);
    EXPECT_NEAR(slowsAt[2], 5.5f, 0.02f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(spin.stopped[i]);
        EXPECT_EQ(static_cast<int>(spin.reelPos[i]) % 6, spin.reelTarget[i]);
        // The cast above drops a fraction, so this line is what shows that the reel rests exactly
        // on a symbol.
        EXPECT_EQ(spin.reelPos[i], std::floor(spin.reelPos[i]));
    }
    EXPECT_TRUE(spin.evaluated);
}

TEST_F(SlotTest, StopFixesAReelOnceAndSlowsIt) {
    targets(2, 0, 4, 10);
    spin.reelPos[0] = 7.4f;
    EXPECT_TRUE(game::stopReel(spin, 0));
    // 7 + 3 = 10, and the first number from there that leaves 2 when divided by 6 is 14.
    EXPECT_FLOAT_EQ(spin.stopPos[0], 14.0f);
    spin.reelPos[0] = 9.0f;
    EXPECT_FALSE(game::stopReel(spin, 0)) << "a second STOP changes nothing";
    EXPECT_FLOAT_EQ(spin.stopPos[0], 14.0f);
    // Reels are numbered 0 to 2, so 3 is refused.
    EXPECT_FALSE(game::stopReel(spin, 3));
    // The speed follows the distance left: 14 - 9 = 5, times 4 is 20, just at the upper limit.
    game::stepSlot(model, spin, symbols, 0.01f);
    EXPECT_FLOAT_EQ(spin.reelSpeed[0], 20.0f) << "clamp(4 x 5, 1.5, 20)";
}

TEST_F(SlotTest, ThreeEqualPayTheSymbolTwoEqualHalfTheStakeBothTimesTheMultiplier) {
    struct Row {
        int gambling, a, b, c, stake, payout, xp;
        char const* sound;
    };
    // Three equal pay stake * symbol * win multiplier, so 10 * 15 * 2.0 = 300 at level 0 and 25 *
    // 2 * 2.5 = 125 at level 50. A pair pays half the stake times the win multiplier, whatever its
    // symbol and place: 12.5 * 2.5 = 31.25, cut to 31.
    for (Row r : {Row{0, 5, 5, 5, 10, 300, 25, "slot_jackpot"}, Row{0, 0, 0, 0, 10, 40, 25, "slot_jackpot"},
                  Row{0, 1, 1, 3, 10, 10, 12, "btn_click"}, Row{0, 2, 4, 2, 10, 10, 12, "btn_click"},
                  Row{50, 0, 3, 3, 25, 31, 12, "btn_click"}, Row{50, 0, 0, 0, 25, 125, 25, "slot_jackpot"},
                  Row{0, 0, 1, 2, 10, 0, 8, "miss"}}) {
        SetUp();
        model.player->inventory.clear();
        // Start a little above the level so the experience raises nothing.
        gambling(r.gambling);
        model.player->skills.get(game::SkillType::GAMBLING).xp += 1;
        int const xp = model.player->skills.get(game::SkillType::GAMBLING).xp;
        targets(r.a, r.b, r.c, r.stake);
        std::vector<std::string> const heard = runOut();
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.back(), r.sound) << r.a << r.b << r.c;
        EXPECT_EQ(spin.payout, r.payout) << r.a << r.b << r.c;
        // With the inventory emptied first, the coins held are the payout alone; the stake is not
        // taken from the player on this path.
        EXPECT_EQ(model.player->itemCount(ItemType::COIN), r.payout);
        int const gained = model.player->skills.get(game::SkillType::GAMBLING).xp - xp;
        EXPECT_EQ(gained, r.xp);
        // At level 0 a jackpot goes from 1 to 26 xp, past the 20 of level 1, and the level-up
        // takes the banner. The jackpot text is therefore compared in the level 50 row, where
        // 50001 + 25 stays below 52020.
        bool const levelled = model.player->skills.get(game::SkillType::GAMBLING).level() > r.gambling;
        if (r.xp == 25 && !levelled) {
            ASSERT_FALSE(model.hud.banners.empty());
            EXPECT_EQ(model.hud.banners.back().text, "JACKPOT! +" + std::to_string(r.payout) + " Münzen!");
        }
        if (r.xp != 25 && !levelled) {
            EXPECT_TRUE(model.hud.banners.empty());
        }
        EXPECT_EQ(model.achievements.isUnlocked("slot_jackpot"), r.xp == 25);
        // The model outlives the row and SetUp leaves the achievements alone, so an unlock would
        // otherwise carry over into the rows without a jackpot.
        model.achievements = game::AchievementManager{};
    }
}

TEST_F(SlotTest, AJackpotThatRaisesTheLevelShowsTheLevelUpAndStillUnlocks) {
    // A new player has 0 xp, and the jackpot's 25 pass the 20 of level 1. One banner is expected,
    // so the level-up replaces the jackpot text and does not join it.
    targets(3, 3, 3, 10);
    runOut();
    ASSERT_EQ(model.hud.banners.size(), 1u);
    EXPECT_NE(model.hud.banners.back().text.find("Level 1"), std::string::npos) << model.hud.banners.back().text;
    EXPECT_TRUE(model.achievements.isUnlocked("slot_jackpot"));
}

}  // namespace
