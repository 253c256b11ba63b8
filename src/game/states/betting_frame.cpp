/*
 * Runs what the coin-game screens have in common: touch routing, round bookkeeping and the drawing
 * of their shared pieces. Drawing and input meet in the button list: drawStakeRow refills it on
 * each call, and takeTappedStake later tests a tap against those rectangles, so a row has to be
 * drawn before a stake can be tapped. A round runs through startRound, endRound and
 * continueAfterResult, which hand on phase, level and the result timer. Sizes derive from the
 * panel's width and unit or from the view height.
 */
#include "game/states/betting_frame.h"

#include <cmath>

#include "core/strings.h"
#include "game/betting.h"
#include "game/gui/fit_text.h"
#include "game/items/price.h"
#include "game/player.h"
#include "game/skills.h"
#include "game/states/panel_styles.h"
#include "game/states/requested_screen.h"
#include "game/view/game_view.h"
#include "game/view/paint_shapes.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {

constexpr std::uint32_t kWinHeadline = 0xff50ff50u;
constexpr std::uint32_t kLossHeadline = 0xffff3c3cu;
constexpr std::uint32_t kWinAmount = 0xffffdc3cu;
constexpr std::uint32_t kLossAmount = 0xffc89696u;

}  // namespace

BettingScreen::BettingScreen(GameView& view, BettingColours const& colours)
    : view(view), panel(view, bettingPanelConfig(colours)) {}

// Resets the phase and the clock but not a round screen's level, which carries over when the same
// object is entered again.
void BettingScreen::onEnter() {
    enterBet();
    animTime = 0.0f;
    panel.playOpenSound();
}

// Every event is reported as handled, moves and releases included. A press that closes the panel
// returns before press(), so one touch can't both close the screen and act in it.
bool BettingScreen::onTouch(input::MotionEvent const& event) {
    if (event.action != input::kActionDown) return true;
    float const x = event.x();
    float const y = event.y();
    if (closeOnPress(panel, x, y)) return true;
    press(x, y);
    return true;
}

// Wrapping keeps the float small, so adding a short dt doesn't lose precision on a screen left
// open for long.
void BettingScreen::tick(float dt) { animTime = std::fmod(animTime + dt, 100.0f); }

void RoundScreen::update(float dt) {
    tick(dt);
    // Runs before the phase test: if it ends the round, endRound zeroes the timer and this same
    // frame's dt is already counted, e.g. 0.016 after a 16 ms frame.
    step(dt);
    if (phase == Won || phase == Lost) resultTimer += dt;
}

void RoundScreen::startRound(int amount) {
    stake = amount;
    resultTimer = 0.0f;
    phase = Playing;
}

void RoundScreen::endRound(bool won, int paid) {
    payout = paid;
    phase = won ? Won : Lost;
    resultTimer = 0.0f;
}

void RoundScreen::continueAfterResult() {
    // Must come before the phase goes back to Bet, because the ladder reads the result from it;
    // any phase other than Won counts as not won.
    level = climbRoundLadder(view, roundGame(), level, phase == Won).level;
    phase = Bet;
}

OverlayPanel::Config bettingPanelConfig(BettingColours const& colours) {
    OverlayPanel::Config c = panelStyle(PanelStyle::Betting);
    c.dimAlpha = colours.dimAlpha;
    c.fillColor = colours.fill;
    c.borderColor = colours.border;
    c.closeColor = colours.close;
    c.closePressedColor = colours.closePressed;
    return c;
}

void drawStakeRow(gfx::Canvas& canvas, gfx::Paint& paint, OverlayPanel const& panel, float top, float height,
                  StakeLook const& look, int coins, std::vector<BetBtn>& buttons) {
    // Cleared ahead of the early return, so with no stakes on offer no old rectangle stays
    // tappable.
    buttons.clear();
    int n = 0;
    int const* amounts = price::gamblingBetOptions(&n);
    if (!amounts || n <= 0) return;
    float const u = panel.ui.unit;
    float const bw = 0.2f * panel.w;
    // Centres n buttons with n - 1 gaps: for w = 100, u = 1 and n = 4 the row is 83 wide and
    // starts 8.5 in from the panel's left edge.
    float const left = panel.x + (panel.w - (static_cast<float>(n) * bw + static_cast<float>(n - 1) * u)) / 2.0f;

    // One size serves the whole row, measured on the last amount, which therefore has to be the
    // one with the widest text.
    std::string const widest = core::str(amounts[n - 1]) + " G";
    float const labelSize = gui::fitTextSize(paint, widest, 0.4f * height, 0.88f * bw, 0.18f * height);

    for (int i = 0; i < n; ++i) {
        gui::Rect const b{left + static_cast<float>(i) * (bw + u), top, bw, height};
        bool const dim = amounts[i] > coins;
        shapes::fillBox(canvas, paint, dim ? look.dimFill : look.fill, b.x, b.y, b.x + b.w, b.y + b.h);
        shapes::outlineBox(canvas, paint, dim ? look.dimOutline : look.outline, 0.4f * u, b.x, b.y, b.x + b.w,
                           b.y + b.h);
        gfx::TextBox box(canvas, b.x, b.y, b.x + b.w, b.y + b.h);
        shapes::text(canvas, paint, core::str(amounts[i]) + " G", b.x + b.w / 2.0f, b.y + 0.65f * b.h, labelSize,
                     dim ? look.dimLabel : look.label, gfx::Paint::Center);
        // Dimmed buttons are listed too, so tapping one still reaches takeStake and its
        // too-few-coins answer.
        buttons.push_back({amounts[i], b});
    }
}

// Since 0 means no hit, a stake of 0 couldn't be told from a miss.
int stakeAt(std::vector<BetBtn> const& buttons, float x, float y) {
    for (BetBtn const& b : buttons)
        if (b.contains(x, y)) return b.value;
    return 0;
}

int takeTappedStake(GameView& view, std::vector<BetBtn> const& buttons, float x, float y,
                    std::string const& noCoins, char const* takenSound) {
    int const amount = stakeAt(buttons, x, y);
    if (amount <= 0) return 0;
    RuleOutcome const taken = takeStake(view, amount, noCoins, takenSound);
    // Played before the outcome is tested, so a refused stake gets its sounds as well.
    playOutcomeSounds(view, taken);
    return taken.handled ? amount : 0;
}

bool closeOnPress(OverlayPanel& panel, float x, float y) {
    panel.checkPressedDown(x, y);
    return panel.handleClose(x, y);
}

void drawGameTitle(gfx::Canvas& canvas, gfx::Paint& paint, OverlayPanel const& panel, std::string const& title,
                   std::uint32_t colour, float extraUnits) {
    float const u = panel.ui.unit;
    // The fitted size is read back from paint.textSize below, so nothing may change the paint's
    // text size in between.
    gui::fitTextSize(paint, title, 4.0f * u, 0.85f * panel.w, 2.0f * u);
    float const baseline = panel.closeY + panel.closeSize + 4.0f * u + extraUnits * u;
    shapes::text(canvas, paint, title, panel.x + panel.w / 2.0f, baseline, paint.textSize, colour,
                 gfx::Paint::Center);
}

void drawBettingLine(gfx::Canvas& canvas, gfx::Paint& paint, OverlayPanel const& panel, std::string const& line,
                     std::uint32_t colour, float baseline) {
    float const u = panel.ui.unit;
    gui::fitTextSize(paint, line, 2.0f * u, 0.92f * panel.w, u);
    shapes::text(canvas, paint, line, panel.x + panel.w / 2.0f, baseline, paint.textSize, colour,
                 gfx::Paint::Center);
}

std::vector<i18n::Arg> bettingMultiplierArgs(GameView const& view) {
    Player const* player = view.player.get();
    // Without a player the line falls back to a multiplier of 2.0 and level 0.
    float const mult = player ? player->skills.gamblingWinMultiplier() : 2.0f;
    int const level = player ? player->skills.level(SkillType::GAMBLING) : 0;
    return {{"mult", i18n::formatFloat1(mult)}, {"lv", core::str(level)}};
}

void drawResultHeadline(gfx::Canvas& canvas, gfx::Paint& paint, OverlayPanel const& panel, float viewHeight,
                        float animTime, bool won, std::string const& headline, float headlineBaseline, int amount,
                        float amountBaseline) {
    float const cx = panel.x + panel.w / 2.0f;
    // The factor swings between 0.8 and 1.0, so a view 1000 high gives a headline of 40 to 50,
    // about once every 2.1 seconds.
    float const size = 0.05f * viewHeight * (0.9f + 0.1f * std::sin(3.0f * animTime));
    shapes::text(canvas, paint, headline, cx, headlineBaseline, size, won ? kWinHeadline : kLossHeadline,
                 gfx::Paint::Center);
    // The sign comes from won alone, so amount is expected as a non-negative number for a loss
    // too.
    std::string const line = (won ? "+" : "-") + core::str(amount) + " G";
    shapes::text(canvas, paint, line, cx, amountBaseline, 1.2f * 4.0f * panel.ui.unit, won ? kWinAmount : kLossAmount,
                 gfx::Paint::Center);
}

void drawContinueHint(gfx::Canvas& canvas, gfx::Paint& paint, OverlayPanel const& panel, float top,
                      std::uint32_t fill, std::uint32_t strip) {
    float const w = 0.3f * panel.w;
    float const h = panel.ui.span8Or5_5;
    float const left = panel.x + (panel.w - w) / 2.0f;
    shapes::fillBox(canvas, paint, fill, left, top, left + w, top + h);
    // Painted after the fill, as it covers the top edge of the same box.
    shapes::fillBox(canvas, paint, strip, left, top, left + w, top + panel.ui.lineWidth);
    gfx::TextBox box(canvas, left, top, left + w, top + h);
    shapes::text(canvas, paint, i18n::tr("common.continue", "Weiter"), left + w / 2.0f, top + 0.65f * h,
                 3.0f * panel.ui.unit, 0xffffffffu, gfx::Paint::Center);
}

}  // namespace game
