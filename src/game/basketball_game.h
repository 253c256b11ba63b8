// Basketball for coins as rules: the court measured from the panel, the
// bobbing ball, the throw, the flight under gravity and wind with its walls,
// backboard and rim, and the five-throw game with its payout. The
// basketball screen draws it and routes the taps.
#pragma once

#include <vector>

#include "game/rule_outcome.h"

namespace core {
class Rng;
}

namespace game {

class GameModel;

inline constexpr int kBasketballThrows = 5;
inline constexpr float kBasketballGravity = 1600.0f;

struct WindStreak {
    float x = 0, y = 0, length = 0, speed = 0;
};

struct BasketballGame {
    enum Phase : int { Bet = 0, Aim = 1, Flight = 2, Scored = 3, Missed = 4, Result = 5 };

    int phase = Bet;
    int stake = 0;
    int throwsDone = 0;
    int hits = 0;
    int payout = 0;  // of the finished game

    // The court, as the last draw measured it.
    float courtLeft = 0, courtRight = 0, courtTop = 0, courtBottom = 0;
    float courtWidth = 0, courtHeight = 0;
    float floorY = 0, hoopX = 0, rimY = 0, rimHalfWidth = 0, boardHeight = 0, netBottom = 0;
    float ballRadius = 0, ballStartX = 0, bobTop = 0, bobBottom = 0;

    float hoopFraction = 0.8f;
    float ballX = 0, ballY = 0, velX = 0, velY = 0;
    float bobPhase = 0;
    float bobSpeed = 0.6f;
    float bounceCooldown = 0;
    float spin = 0;
    int rimHits = 0;
    float wind = 0;
    float windTimer = 0;
    int streakAlpha = 0;
    std::vector<WindStreak> streaks;
    float phaseTimer = 0;
    float netShakeTimer = 0;
};

// Measures the court inside the panel (x, y, w, h) below its close button.
void layoutCourt(BasketballGame& game, float x, float y, float w, float h, float closeTop, float closeSize, float u);

// A new game after the stake: no throws or baskets, then the first throw.
void startBasketball(BasketballGame& game, int stake, core::Rng& rng);
// Between throws: calm, a new hoop place and wind timer, the bob speed of
// the throw, Aim with a new bob phase (three draws in that order).
void setUpThrow(BasketballGame& game, core::Rng& rng);

float bobY(BasketballGame const& game);
// Throws from the bob's height now, in Aim once a draw has measured the
// court: 25 degrees at the top of the bob to 65 at the bottom, 5 % above the
// speed that reaches the hoop on a flat court. Whether it threw.
bool throwBall(BasketballGame& game);
// The stream's wind change (four draws per streak) and its streak alpha.
void changeWind(BasketballGame& game, core::Rng& rng);

// max(1, trunc(m x stake x k)) for 3, 4 or 5 baskets (k 0.5, 0.7, 1.0); 0 below.
int basketballPayout(float multiplier, int stake, int hits);

// One frame: the bob, the wind, the flight, the ball on the floor or in the
// net, and the end of a throw; after the fifth the game is settled (payout
// under "gewonnen", experience, banner). The outcome holds the sounds.
RuleOutcome stepBasketball(GameModel& model, BasketballGame& game, float dt, core::Rng& rng);

}  // namespace game
