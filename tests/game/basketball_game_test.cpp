// Basketball's rules on the court of a 1280 x 720 view: the measures, the
// throw, the basket and the rim, the wind, the end of a throw and of a game.
#include "game/basketball_game.h"

#include <algorithm>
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

using game::BasketballGame;
using game::ItemType;

constexpr float kPi = 3.14159265358979f;

// Holds a measured court and a model with a player, and drives the game one step at a time. Tests
// set the phase and motion of g directly instead of playing up to the state they need.
struct BasketballTest : ::testing::Test {
    game::GameModel model{testsupport::makeTempDir("basketball")};
    BasketballGame g;
    // A fixed seed makes the hoop positions and wind times drawn in a step the same on each run.
    core::Rng rng{3};

    // TheFifthThrowSettlesTheGame also calls this between its rows to get a new player and an
    // empty banner list. The language is set because the banner texts are compared in German.
    void SetUp() override {
        i18n::setLanguage("de");
        model.player = std::make_unique<game::Player>(4, 4);
        model.hud.banners.clear();
        // The pairs panel of a 1280 x 720 view: (76.8, 43.2) 1126.4 x 633.6,
        // its close button 38.016 square at y 54.72; u = 7.68.
        game::layoutCourt(g, 76.8f, 43.2f, 1126.4f, 633.6f, 54.72f, 38.016f, 7.68f);
        // The timer is far longer than the time a test steps through, so no wind change falls due
        // before the next throw is set up.
        g.windTimer = 1000.0f;  // calm unless a test asks for wind
    }
    std::vector<std::string> step(float dt) {
        game::RuleOutcome const out = game::stepBasketball(model, g, dt, rng);
        std::vector<std::string> s;
        // The outcome holds a fixed row of sound names in which unused places are null, so those
        // are skipped.
        for (char const* n : out.sounds)
            if (n) s.emplace_back(n);
        return s;
    }
    // The ball at (x, y) with velocity (vx, vy) in flight.
    void flying(float x, float y, float vx, float vy) {
        // Only phase and motion are set. Hits, rim contacts and wind keep what earlier steps left
        // in them. Screen y grows downwards, so a negative vy means rising.
        g.phase = BasketballGame::Flight;
        g.ballX = x, g.ballY = y, g.velX = vx, g.velY = vy;
    }
};

TEST_F(BasketballTest, TheCourtIsMeasuredFromThePanelBelowTheCloseButton) {
    // Room 1103.36 wide; from 177.216 down to 646.08: 468.864 high.
    EXPECT_FLOAT_EQ(g.courtHeight, 468.864f);
    // The height decides the size: 1.2 x 468.864 is about 562.6, which fits well inside the
    // 1103.36 available, and the court is then centred in the panel.
    EXPECT_FLOAT_EQ(g.courtWidth, 1.2f * 468.864f);
    EXPECT_NEAR(g.courtLeft, 76.8f + (1126.4f - g.courtWidth) / 2.0f, 1e-3f);
    EXPECT_NEAR(g.courtTop, 177.216f, 1e-3f);
    EXPECT_NEAR(g.floorY, g.courtBottom - 0.15f * 468.864f, 1e-3f);
    // Measures hang on one another from the bottom up: floor at about 575.75, rim 0.45 of the
    // height above it at about 364.76. Changing the floor share moves the rim with it.
    EXPECT_NEAR(g.rimY, g.floorY - 0.45f * 468.864f, 1e-3f);
    EXPECT_NEAR(g.ballRadius, 0.035f * 468.864f, 1e-4f);
    EXPECT_FLOAT_EQ(g.rimHalfWidth, 2.0f * g.ballRadius);
    EXPECT_NEAR(g.hoopX, g.courtLeft + 0.8f * g.courtWidth, 1e-3f) << "0.8 before the first setup";
}

TEST_F(BasketballTest, TheBobsTopThrowsAtTwentyFiveDegreesItsBottomAtSixtyFiveBothTenPercentLong) {
    g.phase = BasketballGame::Aim;
    struct Row {
        float phase, degrees;
    };
    for (Row r : {Row{0.75f, 25.0f}, Row{0.25f, 65.0f}}) {
        // A throw leaves the phase at Flight, so Aim has to be restored for the second row.
        g.phase = BasketballGame::Aim;
        g.bobPhase = r.phase;
        ASSERT_TRUE(game::throwBall(g));
        EXPECT_EQ(g.phase, BasketballGame::Flight);
        // velY is negated because upward speed is negative on the screen.
        EXPECT_NEAR(std::atan2(-g.velY, g.velX) * 180.0f / kPi, r.degrees, 0.01f);
        // Flat range under gravity alone: 2 vx |vy| / g = 1.05^2 x the hoop's distance.
        float const range = 2.0f * g.velX * -g.velY / game::kBasketballGravity;
        // Speed is 1.05 times what a flat throw to the hoop needs, and range grows with its
        // square. Both angles give the same range because sin 50° equals sin 130°.
        EXPECT_NEAR(range / (g.hoopX - g.ballStartX), 1.1025f, 1e-3f) << r.degrees;
    }
    EXPECT_FALSE(game::throwBall(g)) << "only in Aim";
    BasketballGame unmeasured;
    unmeasured.phase = BasketballGame::Aim;
    EXPECT_FALSE(game::throwBall(unmeasured)) << "not before a draw measured the court";
}

TEST_F(BasketballTest, OnlyAFallingBallInsideTheRimScores) {
    // The ball is within half a radius of the rim and centred on it, so only its upward motion
    // keeps it from counting.
    flying(g.hoopX, g.rimY + 0.5f * g.ballRadius, 0.0f, -300.0f);
    step(0.001f);
    EXPECT_EQ(g.phase, BasketballGame::Flight) << "rising through the rim";
    EXPECT_EQ(g.hits, 0);

    // The offset 0.7 lies inside the limit of 0.75 half-widths. In 0.001 s the ball falls about
    // 0.3 px and is still some 7.9 px above the rim, so a basket is found by nearness to the rim
    // and not by its centre crossing it.
    flying(g.hoopX + 0.7f * g.rimHalfWidth, g.rimY - 0.5f * g.ballRadius, 0.0f, 300.0f);
    EXPECT_EQ(step(0.001f), std::vector<std::string>{"btn_click"});
    EXPECT_EQ(g.phase, BasketballGame::Scored);
    EXPECT_EQ(g.hits, 1);
    // Scoring moves the ball to the middle of the hoop, whatever its offset was.
    EXPECT_FLOAT_EQ(g.ballX, g.hoopX);
    EXPECT_NEAR(g.netShakeTimer, 0.8f, 0.002f);

    // The copy takes over the measured court, so only the state of the throw is reset. The step
    // helper works on g, hence the direct call.
    BasketballGame wide = g;
    wide.hits = 0;
    wide.phase = BasketballGame::Flight;
    wide.ballX = g.hoopX - 0.8f * g.rimHalfWidth, wide.ballY = g.rimY - 0.5f * g.ballRadius;
    wide.velX = 0.0f, wide.velY = 300.0f;
    game::stepBasketball(model, wide, 0.001f, rng);
    EXPECT_EQ(wide.hits, 0) << "outside 0.75 of the half-width";
}

TEST_F(BasketballTest, TheRimEndsDeflectUntilTheThirdContact) {
    float const r = g.ballRadius;
    float const endX = g.hoopX - g.rimHalfWidth;
    flying(endX - 1.5f * r, g.rimY, 400.0f, 0.0f);
    step(0.001f);
    EXPECT_EQ(g.rimHits, 1);
    EXPECT_LT(g.velX, 0.0f) << "bounced back off the near end";
    // The contact does more than turn the velocity: the ball is put 2.5 radii from the rim's end,
    // so it isn't still touching on the next step.
    EXPECT_NEAR(std::hypot(g.ballX - endX, g.ballY - g.rimY), 2.5f * r, 0.01f);

    flying(endX - 1.5f * r, g.rimY, 400.0f, 0.0f);
    // The same approach as before with the contacts used up. The cap lets a ball that keeps
    // bouncing on the rim come down in the end.
    g.rimHits = 3;
    step(0.001f);
    EXPECT_EQ(g.rimHits, 3);
    EXPECT_GT(g.velX, 399.0f) << "passes freely";
}

TEST_F(BasketballTest, TheFloorEndsAThrowAndTheNextMovesTheHoopOnlyThen) {
    // The ball's lower edge starts 1 px above the floor and falls about 4 px in 0.01 s, so the
    // first step lands it.
    flying(g.courtLeft + 100.0f, g.floorY - g.ballRadius - 1.0f, 50.0f, 400.0f);
    std::vector<std::string> const s = step(0.01f);
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s.front(), "miss");
    EXPECT_EQ(g.phase, BasketballGame::Missed);
    EXPECT_LT(g.velY, 0.0f) << "bounces while fast";
    float const hoop = g.hoopFraction;
    float t = 0.01f;
    // The limit of 5 s ends the loop if the phase never changes; the check of the time below then
    // fails.
    while (g.phase == BasketballGame::Missed && t < 5.0f) {
        step(0.01f);
        t += 0.01f;
        if (g.phase == BasketballGame::Missed) {
            EXPECT_EQ(g.hoopFraction, hoop);
        }
    }
    EXPECT_NEAR(t, 1.8f, 0.02f);
    EXPECT_EQ(g.phase, BasketballGame::Aim);
    EXPECT_EQ(g.throwsDone, 1);
    EXPECT_GE(g.hoopFraction, 0.5f);
    EXPECT_LT(g.hoopFraction, 0.8f);
    EXPECT_FLOAT_EQ(g.bobSpeed, 0.63f);
    // Setting up the next throw clears the wind and draws a new wait from 1.5 to 3.5 s, which
    // replaces the 1000 s from the fixture.
    EXPECT_EQ(g.wind, 0.0f);
    EXPECT_GE(g.windTimer, 1.5f);
    EXPECT_LT(g.windTimer, 3.5f);
}

TEST_F(BasketballTest, ThreeOrMoreBasketsPayAPartOfTheMultipliedStake) {
    struct Row {
        int stake, hits, payout;
    };
    // With multiplier 2 and stake 25 the full amount is 50: three baskets pay half of it, four pay
    // 0.7 and five pay it all. Fewer than three pay nothing.
    for (Row r : {Row{25, 0, 0}, Row{25, 2, 0}, Row{25, 3, 25}, Row{25, 4, 35}, Row{25, 5, 50}, Row{10, 3, 10},
                  Row{100, 5, 200}})
        EXPECT_EQ(game::basketballPayout(2.0f, r.stake, r.hits), r.payout) << r.stake << " " << r.hits;
    // 2.5 x 10 x 0.7 is 17.5, and the fraction is dropped.
    EXPECT_EQ(game::basketballPayout(2.5f, 10, 4), 17);
}

TEST_F(BasketballTest, TheFifthThrowSettlesTheGame) {
    struct Row {
        int hits, coins;
        char const* sound;
        char const* banner;
        int xp;
    };
    // GAMBLING level 10 (2000 xp, multiplier 2.1): neither 8 nor 25 reaches
    // level 11 (2420). 3 baskets: trunc(2.1 x 12.5); 5: trunc(2.1 x 25).
    for (Row r : {Row{2, 0, "miss", "", 8}, Row{3, 26, "slot_jackpot", "+26 Münzen!", 25},
                  Row{5, 52, "slot_jackpot", "+52 Münzen!", 25}}) {
        SetUp();
        model.player->skills.get(game::SkillType::GAMBLING).xp = 2000;
        model.player->inventory.clear();
        g.stake = 25;
        // Four throws are done and the fifth is in its Scored phase. The timer counts up, and 1.19
        // + 0.02 carries it past the end of that phase, so a single step settles the game.
        g.throwsDone = 4;
        g.hits = r.hits;
        g.phase = BasketballGame::Scored;
        g.phaseTimer = 1.19f;
        std::vector<std::string> const s = step(0.02f);
        EXPECT_EQ(g.phase, BasketballGame::Result) << r.hits;
        EXPECT_EQ(s, std::vector<std::string>{r.sound});
        EXPECT_EQ(model.player->itemCount(ItemType::COIN), r.coins);
        EXPECT_EQ(model.player->skills.get(game::SkillType::GAMBLING).xp, 2000 + r.xp);
        // An empty text in the row means that no banner may appear.
        if (r.banner[0]) {
            ASSERT_FALSE(model.hud.banners.empty());
            EXPECT_EQ(model.hud.banners.back().text, r.banner);
        } else {
            EXPECT_TRUE(model.hud.banners.empty());
        }
    }
}

TEST_F(BasketballTest, WindStreaksFollowTheStrength) {
    struct Row {
        float wind;
        int alpha;
    };
    // Opacity is 0.48 times the strength, cut to a whole number: 200 gives 96 and 60 gives 28 from
    // 28.8. The sign plays no part, and at exactly 50 there are no streaks yet.
    for (Row r : {Row{200.0f, 96}, Row{-200.0f, 96}, Row{60.0f, 28}, Row{50.0f, 0}, Row{250.0f, 120}}) {
        g.wind = r.wind;
        // A step of no length refreshes the opacity without letting time pass.
        step(0.0f);
        EXPECT_EQ(g.streakAlpha, r.alpha) << r.wind;
    }
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        core::Rng local(seed);
        game::changeWind(g, local);
        float const s = std::fabs(g.wind);
        ASSERT_LE(s, 250.0f);
        // One streak per 50 of strength, but at least three: 60 gives 3 and 230 gives 4. As
        // strength ends at 250, the upper bound of 10 isn't reached.
        std::size_t const want = s > 50.0f ? static_cast<std::size_t>(std::clamp(static_cast<int>(s / 50), 3, 10)) : 0;
        EXPECT_EQ(g.streaks.size(), want) << g.wind;
        EXPECT_GE(g.windTimer, 2.5f);
        EXPECT_LT(g.windTimer, 5.5f);
        for (game::WindStreak const& k : g.streaks) {
            EXPECT_TRUE(k.x >= g.courtLeft && k.x <= g.courtRight);
            EXPECT_EQ(k.speed > 0.0f, g.wind > 0.0f);
        }
    }
}

}  // namespace
