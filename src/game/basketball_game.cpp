/*
 * Runs a coin game of five throws as a state machine advanced once per frame. startBasketball
 * prepares the first throw, throwBall turns Aim into Flight, and stepBasketball moves the ball
 * until it is Scored or Missed, waits out that phase and then sets up the next throw or settles
 * the game. All state lives in the BasketballGame passed in, measured in court units with y
 * growing downwards. layoutCourt has to run before a throw, and again after setUpThrow, because it
 * turns the new hoop fraction into hoopX.
 */
#include "game/basketball_game.h"

#include <algorithm>
#include <cmath>

#include "core/rng.h"
#include "core/strings.h"
#include "game/betting.h"
#include "game/game_model.h"
#include "i18n/i18n.h"

namespace game {

namespace {

constexpr float kPi = 3.14159265358979f;
// How long the ball keeps moving in the net or on the floor before the throw counts as done.
constexpr float kScoredSeconds = 1.2f;
constexpr float kMissedSeconds = 1.8f;
constexpr float kBounceQuiet = 0.15f;
constexpr float kFloorQuiet = 0.1f;

// A contact's click, unless one sounded within the quiet time.
void click(BasketballGame& g, RuleOutcome& out, float quiet) {
    if (g.bounceCooldown > 0.0f) return;
    out.playSound("btn_click");
    g.bounceCooldown = quiet;
}

// On the floor: a bounce while the ball still falls fast, else it lies still.
void floorContact(BasketballGame& g, RuleOutcome& out) {
    g.ballY = g.floorY - g.ballRadius;
    // A ball landing at 400 leaves at -200 with four fifths of its sideways speed. At 60 frames a
    // second gravity adds about 27 per frame, which stays under 30, so a resting ball does not
    // start bouncing again.
    if (std::fabs(g.velY) > 30.0f) {
        g.velY = -0.5f * g.velY;
        g.velX = 0.8f * g.velX;
        click(g, out, kFloorQuiet);
    } else {
        g.velX = g.velY = 0.0f;
    }
}

void flightStep(BasketballGame& g, float dt, RuleOutcome& out) {
    float const r = g.ballRadius;
    g.bounceCooldown = std::max(0.0f, g.bounceCooldown - dt);
    // Velocities are updated before positions, so this frame's wind and gravity already act on
    // this frame's movement.
    g.velX += 0.7f * g.wind * dt;
    g.velY += kBasketballGravity * dt;
    g.ballY += g.velY * dt;
    g.ballX += g.velX * dt;
    g.spin += 0.3f * g.velX * dt;

    // A basket needs a falling ball, so one rising through the hoop does not count. This test runs
    // before the floor test, and leaving Flight here keeps a throw from scoring twice or being
    // called a miss in the same step.
    if (std::fabs(g.ballX - g.hoopX) < 0.75f * g.rimHalfWidth && std::fabs(g.ballY - g.rimY) < 2.0f * r &&
        g.velY > 0.0f) {
        ++g.hits;
        g.phaseTimer = 0.0f;
        g.netShakeTimer = 0.8f;
        g.phase = BasketballGame::Scored;
        g.ballX = g.hoopX;
        g.velX = 0.1f * g.velX;
        out.playSound("btn_click");
    }

    if (g.ballX - r < g.courtLeft) {
        g.ballX = g.courtLeft + r;
        // The speed is turned only while it points outwards; a ball already on its way back would
        // otherwise be sent into the wall again.
        if (g.velX < 0.0f) g.velX = -0.65f * g.velX;
        click(g, out, kBounceQuiet);
    } else if (g.ballX + r > g.courtRight) {
        g.ballX = g.courtRight - r;
        if (g.velX > 0.0f) g.velX = -0.65f * g.velX;
        click(g, out, kBounceQuiet);
    }
    if (g.ballY - r < g.courtTop) {
        g.ballY = g.courtTop + r;
        if (g.velY < 0.0f) g.velY = -0.65f * g.velY;
        click(g, out, kBounceQuiet);
    }

    if (g.ballY + r > g.floorY) {
        if (g.phase == BasketballGame::Flight) {
            g.phase = BasketballGame::Missed;
            g.phaseTimer = 0.0f;
            out.playSound("miss");
        }
        floorContact(g, out);
    }

    // The board stands at the right end of the rim and stops a ball moving right. The tests use
    // the ball's centre, within a strip one and a half radii deep.
    float const boardX = g.hoopX + g.rimHalfWidth;
    if (g.ballX >= boardX && g.ballX <= boardX + 1.5f * r && g.ballY >= g.rimY - g.boardHeight &&
        g.ballY <= g.rimY + 2.0f * r && g.velX > 0.0f) {
        g.ballX = boardX;
        g.velX = -0.55f * g.velX;
        click(g, out, kBounceQuiet);
    }

    for (float const ex : {g.hoopX - g.rimHalfWidth, g.hoopX + g.rimHalfWidth}) {
        // After three rim contacts in a throw the rim no longer acts, so the ball cannot rattle
        // there endlessly. throwBall resets the count.
        if (g.rimHits > 2) break;
        float const dx = g.ballX - ex;
        float const dy = g.ballY - g.rimY;
        float const d = std::sqrt(dx * dx + dy * dy);
        if (d <= 0.1f || d >= 2.0f * r) continue;
        float const nx = dx / d, ny = dy / d;
        // Speed along the line from the rim end to the ball; zero or more means it is not
        // approaching and needs no bounce. A head-on hit at 100 gives s = -100 and leaves at (150
        // - 100) x 0.5 = 25.
        float const s = nx * g.velX + ny * g.velY;
        if (s >= 0.0f) continue;
        ++g.rimHits;
        g.velX = (g.velX - 1.5f * s * nx) * 0.5f;
        g.velY = (g.velY - 1.5f * s * ny) * 0.5f;
        // Two and a half radii lie outside the contact range of two, so the same touch is not
        // counted again at once.
        g.ballX = ex + 2.5f * r * nx;
        g.ballY = g.rimY + 2.5f * r * ny;
        click(g, out, kBounceQuiet);
    }

    // Pushes down a ball that has almost stopped in the air, so that the throw still comes to an
    // end.
    if (std::fabs(g.velX) < 20.0f && std::fabs(g.velY) < 20.0f && g.ballY < g.floorY - 2.0f * r) g.velY = 100.0f;
}

void floorStep(BasketballGame& g, float dt, RuleOutcome& out) {
    float const r = g.ballRadius;
    g.velY += kBasketballGravity * dt;
    g.bounceCooldown = std::max(0.0f, g.bounceCooldown - dt);
    g.ballX += g.velX * dt;
    g.spin += 0.3f * g.velX * dt;
    g.ballY += g.velY * dt;
    if (g.ballY + r > g.floorY) floorContact(g, out);
    // Checking the direction keeps a ball that is still beyond the wall from being turned back and
    // forth on successive frames.
    if ((g.ballX - r < g.courtLeft && g.velX < 0.0f) || (g.ballX + r > g.courtRight && g.velX > 0.0f))
        g.velX = -0.5f * g.velX;
    g.phaseTimer += dt;
}

void netStep(BasketballGame& g, float dt) {
    float const depth = g.netBottom - g.rimY;
    // How far the ball has sunk through the net, 0 at the rim and 1 at its lower end. A net
    // without depth counts as passed, which avoids dividing by zero.
    float const p = depth > 0.0f ? (g.ballY - g.rimY) / depth : 1.0f;
    float const q = p < 0.0f ? 0.0f : 0.92f * std::min(p, 1.0f);
    // Drag grows with depth: at the lower end and 60 frames a second, k is 1 - 8 x 0.92 / 60,
    // about 0.88. The lower bound of 0.5 keeps a long frame from reversing the ball.
    float const k = std::max(0.5f, 1.0f - 8.0f * q * dt);
    g.velY = (g.velY + kBasketballGravity * dt) * k;
    g.velX = k * g.velX;
    g.ballY += g.velY * dt;
    g.spin += 0.3f * g.velX * dt;
    g.ballX += g.velX * dt;
    // Draws the ball towards the middle of the hoop; the cap at 1 stops a long frame from
    // overshooting it.
    g.ballX += (g.hoopX - g.ballX) * std::min(1.0f, 3.0f * dt);
    g.phaseTimer += dt;
}

void settle(GameModel& model, BasketballGame& g, RuleOutcome& out) {
    g.phase = BasketballGame::Result;
    // The multiplier is read now, at the end of the game. With three or more baskets the payout is
    // at least 1, so the test below separates wins from losses by baskets alone.
    g.payout = basketballPayout(bettingMultiplier(model), g.stake, g.hits);
    if (g.payout > 0) {
        payWinnings(model, g.payout);
        bookGamblingResult(model, kGamblingWinXp,
                           i18n::tr("basket.win_banner", "+{{n}} Münzen!", {{"n", core::str(g.payout)}}));
        out.playSound("slot_jackpot");
    } else {
        bookGamblingResult(model, kGamblingLossXp, {});
        out.playSound("miss");
    }
    g.phaseTimer = 0.0f;
}

}  // namespace

void layoutCourt(BasketballGame& g, float x, float y, float w, float h, float closeTop, float closeSize, float u) {
    float const aw = w - 3.0f * u;
    float const top = closeTop + closeSize + 4.0f * u + 7.0f * u;
    float const ah = y + h - 4.0f * u - top;
    // The later sizes derive from this height, so the order of the lines matters. A height of 400
    // gives a width of 480, a ball radius of 14 and a rim 180 above the floor; a panel too small
    // gives 0 instead of a negative size.
    g.courtHeight = std::max(0.0f, std::min(0.75f * aw, ah));
    g.courtWidth = std::max(0.0f, std::min(aw, 1.2f * g.courtHeight));
    g.courtLeft = x + (w - g.courtWidth) / 2.0f;
    g.courtRight = g.courtLeft + g.courtWidth;
    g.courtTop = top + (ah - g.courtHeight) / 2.0f;
    g.courtBottom = g.courtTop + g.courtHeight;
    g.ballRadius = 0.035f * g.courtHeight;
    g.floorY = g.courtBottom - 0.15f * g.courtHeight;
    g.rimHalfWidth = 2.0f * g.ballRadius;
    g.boardHeight = 0.2f * g.courtHeight;
    g.hoopX = g.courtLeft + g.hoopFraction * g.courtWidth;
    g.rimY = g.floorY - 0.45f * g.courtHeight;
    g.netBottom = g.rimY + 4.0f * g.ballRadius;
    g.ballStartX = g.courtLeft + 0.06f * g.courtWidth;
    g.bobTop = g.rimY - 0.15f * g.courtHeight;
    g.bobBottom = g.floorY - 3.0f * g.ballRadius;
}

void startBasketball(BasketballGame& g, int stake, core::Rng& rng) {
    g.stake = stake;
    // Must be reset before setUpThrow, which takes the bob speed from the number of throws done.
    g.throwsDone = g.hits = 0;
    g.payout = 0;
    setUpThrow(g, rng);
}

void setUpThrow(BasketballGame& g, core::Rng& rng) {
    g.wind = 0.0f;
    g.hoopFraction = 0.5f + 0.3f * rng.nextFloat();
    g.windTimer = 1.5f + 2.0f * rng.nextFloat();
    g.streaks.clear();
    g.streakAlpha = 0;
    // Rises from 0.55 for the first throw to 0.87 for the fifth.
    g.bobSpeed = 0.55f + 0.08f * static_cast<float>(g.throwsDone);
    g.phase = BasketballGame::Aim;
    g.bobPhase = 3.0f * rng.nextFloat();
}

float bobY(BasketballGame const& g) {
    // The phase counts whole swings: 0 is the middle, 0.25 the bottom and 0.75 the top.
    return g.bobTop + (std::sin(2.0f * kPi * g.bobPhase) + 1.0f) / 2.0f * (g.bobBottom - g.bobTop);
}

bool throwBall(BasketballGame& g) {
    if (g.phase != BasketballGame::Aim || !(g.bobBottom > g.bobTop)) return false;
    float const y0 = bobY(g);
    float const dx = g.hoopX - g.ballStartX;
    float const deg = 25.0f + 40.0f * (y0 - g.bobTop) / (g.bobBottom - g.bobTop);
    float const a = deg * kPi / 180.0f;
    // The range formula for a landing at launch height, v = sqrt(g x distance / sin 2a). A
    // distance of 400 at 45 degrees gives 800, raised to 840 below. The difference in height
    // between ball and hoop is not part of it.
    float const v = std::sqrt(std::max(0.0f, kBasketballGravity * dx / std::max(0.1f, std::sin(2.0f * a))));
    g.ballX = g.ballStartX;
    g.ballY = y0;
    g.velX = 1.05f * v * std::cos(a);
    g.velY = -1.05f * v * std::sin(a);
    g.bounceCooldown = 0.0f;
    g.spin = 0.0f;
    g.rimHits = 0;
    g.phase = BasketballGame::Flight;
    return true;
}

void changeWind(BasketballGame& g, core::Rng& rng) {
    g.wind = (rng.nextFloat() - 0.5f) * 500.0f;
    g.windTimer = 2.5f + 3.0f * rng.nextFloat();
    g.streaks.clear();
    float const strength = std::fabs(g.wind);
    if (strength <= 50.0f) return;
    // A strength of 200 gives 4 streaks; 120 gives 2, raised to 3.
    int const n = std::clamp(static_cast<int>(strength / 50.0f), 3, 10);
    for (int i = 0; i < n; ++i) {
        WindStreak s;
        s.x = g.courtLeft + rng.nextFloat() * g.courtWidth;
        s.y = g.courtTop + 0.8f * rng.nextFloat() * g.courtHeight;
        s.length = 20.0f + 40.0f * rng.nextFloat();
        // Carries the sign of the wind, so the streaks drift the way the ball is pushed.
        s.speed = (0.7f + 0.6f * rng.nextFloat()) * g.wind;
        g.streaks.push_back(s);
    }
}

int basketballPayout(float multiplier, int stake, int hits) {
    float k = 0.0f;
    if (hits >= 5) {
        k = 1.0f;
    } else if (hits == 4) {
        k = 0.7f;
    } else if (hits == 3) {
        k = 0.5f;
    } else {
        return 0;
    }
    // With multiplier 1.5, stake 25 and four baskets, 26.25 becomes 26.
    return std::max(1, static_cast<int>(multiplier * (static_cast<float>(stake) * k)));
}

RuleOutcome stepBasketball(GameModel& model, BasketballGame& g, float dt, core::Rng& rng) {
    RuleOutcome out;
    if (g.phase == BasketballGame::Aim) g.bobPhase += dt * g.bobSpeed;

    // Runs in all phases, so the wind can also turn while the ball is in the air.
    g.windTimer -= dt;
    if (g.windTimer <= 0.0f) changeWind(g, rng);
    float const strength = std::fabs(g.wind);
    g.streakAlpha = strength > 50.0f ? std::clamp(static_cast<int>(strength / 250.0f * 120.0f), 20, 120) : 0;
    for (WindStreak& s : g.streaks) {
        s.x += s.speed * dt;
        // A streak that has left one side re-enters beyond the other, chosen by its direction.
        if (s.speed > 0.0f && s.x > g.courtRight + 50.0f) s.x = g.courtLeft - s.length;
        if (s.speed < 0.0f && s.x < g.courtLeft - 50.0f) s.x = g.courtRight + s.length;
    }

    // Comes before the two phases below, so a throw decided in this frame also takes its first
    // floor or net step now.
    if (g.phase == BasketballGame::Flight) flightStep(g, dt, out);
    if (g.netShakeTimer > 0.0f) g.netShakeTimer = std::max(0.0f, g.netShakeTimer - dt);

    bool ended = false;
    if (g.phase == BasketballGame::Missed) {
        floorStep(g, dt, out);
        ended = g.phaseTimer > kMissedSeconds;
    } else if (g.phase == BasketballGame::Scored) {
        netStep(g, dt);
        ended = g.phaseTimer > kScoredSeconds;
    }
    if (ended) {
        ++g.throwsDone;
        if (g.throwsDone < kBasketballThrows) {
            setUpThrow(g, rng);
        } else {
            settle(model, g, out);
        }
    }
    return out;
}

}  // namespace game
