// The frame the coin-game screens share: their base screen (the panel, the
// stake buttons, entering and the touch router), the rounds of the pairs and
// fuse games, the stake row and its tap, the title, the explanatory lines,
// the pulsing result headline and the continue hint. Each game screen draws
// its body between these pieces.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/betting.h"
#include "game/gui/target.h"
#include "game/view/game_state.h"
#include "game/view/overlay_panel.h"
#include "i18n/i18n.h"

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace input {
class MotionEvent;
}

namespace game {

class GameView;

struct BettingColours {
    int dimAlpha;
    std::uint32_t fill, border, close, closePressed;
};
// The panel of the pairs, basketball and fuse games in their colours.
OverlayPanel::Config bettingPanelConfig(BettingColours const& colours);

// A stake button as last drawn: its amount and rectangle.
using BetBtn = gui::Target<int>;

// The base of the coin-game screens: the panel in the game's colours, the
// clock of its animations, the stake buttons as last drawn, entering at the
// stake phase with the panel's open sound, and touch-downs that the close
// button does not take going to press.
class BettingScreen : public GameState {
public:
    BettingScreen(GameView& view, BettingColours const& colours);

    void onEnter() override;
    bool onTouch(input::MotionEvent const& event) override;

protected:
    // Back to the stake phase.
    virtual void enterBet() = 0;
    // A touch-down the close button did not take.
    virtual void press(float x, float y) = 0;
    // Advances the animation clock, which wraps at 100 s.
    void tick(float dt);

    GameView& view;
    OverlayPanel panel;
    float animTime = 0.0f;
    std::vector<BetBtn> betButtons;
};

// The rounds of the pairs and fuse games: a stake starts a board, the board
// ends won or lost, the result waits kResultWait before a tap goes on, and
// the model's ladder (climbRoundLadder) takes the level on from the result.
class RoundScreen : public BettingScreen {
public:
    enum Phase : int { Bet = 0, Playing = 1, Won = 2, Lost = 3 };
    static constexpr float kResultWait = 1.5f;

    using BettingScreen::BettingScreen;

    // The clock, the screen's step, then the result's wait.
    void update(float dt) override;

protected:
    // The screen's own part of a frame.
    virtual void step(float dt) = 0;
    // Whose ladder the rounds climb.
    virtual RoundGame roundGame() const = 0;

    void enterBet() override { phase = Bet; }
    void startRound(int amount);
    void endRound(bool won, int paid);
    bool resultWaited() const { return (phase == Won || phase == Lost) && resultTimer > kResultWait; }
    void continueAfterResult();

    int phase = Bet;
    int stake = 0;
    int level = 1;
    int payout = 0;  // of the last won round
    float resultTimer = 0.0f;
};

struct StakeLook {
    std::uint32_t fill, outline, label, dimFill, dimOutline, dimLabel;
};

// The four stake buttons, 0.2 w wide and u apart, centred in the panel, top
// and height given; amounts above coins in the dimmed colours. Replaces
// buttons with the rectangles drawn.
void drawStakeRow(gfx::Canvas& canvas, gfx::Paint& paint, OverlayPanel const& panel, float top, float height,
                  StakeLook const& look, int coins, std::vector<BetBtn>& buttons);
// The amount of the first button holding the point, 0 for none.
int stakeAt(std::vector<BetBtn> const& buttons, float x, float y);
// A touch-down on the stake row: takes the tapped button's amount from the
// player and plays takenSound (null: none); too few coins show noCoins.
// The amount taken, 0 when nothing was.
int takeTappedStake(GameView& view, std::vector<BetBtn> const& buttons, float x, float y,
                    std::string const& noCoins, char const* takenSound);
// A touch-down on the panel's close button closes the screen ("ui_close");
// true then, and the touch is spent.
bool closeOnPress(OverlayPanel& panel, float x, float y);

// The game's title, 4u and shrinking by 0.9 to 0.85 w (not below 2u), its
// baseline extraUnits below the close button's 4u gap.
void drawGameTitle(gfx::Canvas& canvas, gfx::Paint& paint, OverlayPanel const& panel, std::string const& title,
                   std::uint32_t colour, float extraUnits);
// A line centred in the panel in 2u, shrinking by 0.9 while wider than
// 0.92 w, not below u.
void drawBettingLine(gfx::Canvas& canvas, gfx::Paint& paint, OverlayPanel const& panel, std::string const& line,
                     std::uint32_t colour, float baseline);
// The values of the multiplier line: "mult", the win multiplier with one
// decimal in the language's mark, and "lv", the GAMBLING level.
std::vector<i18n::Arg> bettingMultiplierArgs(GameView const& view);

// The result headline pulsing with animTime (green for a win, red for a
// loss) and below it "+n G" or "-n G".
void drawResultHeadline(gfx::Canvas& canvas, gfx::Paint& paint, OverlayPanel const& panel, float viewHeight,
                        float animTime, bool won, std::string const& headline, float headlineBaseline, int amount,
                        float amountBaseline);
// The "Weiter" hint: 0.3 w wide centred, the panel's button height.
void drawContinueHint(gfx::Canvas& canvas, gfx::Paint& paint, OverlayPanel const& panel, float top,
                      std::uint32_t fill, std::uint32_t strip);

}  // namespace game
