// The fuse game of the morris machine: the stake screen, the grid of covered
// cells uncovered by a tap and flagged by a hold, and the result over the
// board. The rules are the fuse game's; this screen lays out the grid, times
// the presses and plays what the rules return.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/rng.h"
#include "core/strings.h"
#include "game/betting.h"
#include "game/fuse_game.h"
#include "game/gui/rect.h"
#include "game/items/item_type.h"
#include "game/player.h"
#include "game/states/betting_frame.h"
#include "game/states/requested_screen.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/view/overlay_panel.h"
#include "game/gui/text_box.h"
#include "game/view/paint_shapes.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {

using shapes::fillBox;

constexpr BettingColours kColours{190, 0xff191e14u, 0xff508c3cu, 0xff324628u, 0xff466437u};
constexpr StakeLook kStakeLook{0xff325028u, 0xff508c3cu, 0xffffdc3cu, 0xff2d3228u, 0xff41463cu, 0xff645a64u};
// One colour for each count from 1 to 8, found at index count minus one: a 3 takes the third
// entry, 0xffc82828. drawCell caps the index at 8, so the table must keep at least eight entries.
constexpr std::uint32_t kNumColors[] = {0xff2850c8u, 0xff1e8232u, 0xffc82828u, 0xff641e96u,
                                        0xff963c14u, 0xff1e9696u, 0xff1e1e1eu, 0xff828282u};
constexpr std::uint32_t kCovered = 0xff505f46u, kLightEdge = 0xff64785au, kDarkEdge = 0xff374132u;
constexpr std::uint32_t kPole = 0xff3c3228u, kFlag = 0xffdc3228u;
constexpr std::uint32_t kBombFill = 0xffb4281eu, kBombBody = 0xff1e1e1eu, kOpen = 0xff374132u;
constexpr std::uint32_t kInfo = 0xffc8c8d2u, kRule = 0xff9696a0u;

// A round runs from a tap on a stake in touchBet, over presses that press records and step times,
// to release, which uncovers a cell and ends the round when the rules say so. Drawing and touch
// are tied together by cellRects: drawBoard writes the rectangles, press and release look cells up
// in them.
class MorrisState : public RoundScreen {
public:
    explicit MorrisState(GameView& view) : RoundScreen(view, kColours) {}

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        // The returned c is the height from which the phases measure their contents downwards, so
        // the panel has to be drawn before them.
        float const c = panel.drawPanel(canvas, paint);
        // Texts that belong to no button or card belong to the panel's body.
        auto body = gui::textBox(canvas, panel.bodyRect());
        drawGameTitle(canvas, paint, panel, i18n::tr("mine_game.title", "💣 ZÜNDSCHNUR"), 0xffffdc3cu, 2.0f);
        if (phase == Bet) {
            drawBetPhase(canvas, paint, c);
        } else if (phase == Playing) {
            drawPlayingPhase(canvas, paint, c);
        } else {
            drawResultPhase(canvas, paint, c);
        }
    }

    // A cell opens on its release and flags when held; the result goes on
    // with a release too.
    bool onTouch(input::MotionEvent const& event) override {
        float const x = event.x();
        float const y = event.y();
        // Just the down event goes to the base class. Up and cancel are handled here because a
        // cell opens on the release and not on the press.
        if (event.action == input::kActionDown) {
            return RoundScreen::onTouch(event);
        } else if (event.action == input::kActionCancel) {
            // A cancelled touch drops the cell without opening it, and with pressedCell at -1 step
            // stops counting as well.
            pressedCell = -1;
            holdTimer = 0.0f;
        } else if (event.action == input::kActionUp) {
            // The press is copied and then cleared before anything acts on it, so no hold goes on
            // counting whatever release does, and release still gets the values from before.
            int const pressed = pressedCell;
            bool const consumed = holdConsumed;
            pressedCell = -1;
            holdTimer = 0.0f;
            // The phase is tested once, before the release takes effect. The tap that uncovers the
            // last cell or a bomb therefore cannot also dismiss the result it has just brought up.
            if (phase == Playing) {
                release(pressed, consumed, x, y);
            } else if (resultWaited()) {
                continueAfterResult();
            }
        }
        // Moves end here unused: a finger may wander off its cell and come back, since its place
        // counts again only at the release.
        return true;
    }

    char const* name() const override { return "Morris"; }

private:
    // Counts how long the cell has been held and flags it while the finger is still down.
    // holdConsumed stops the count after one toggle, so a long hold does not flip the flag back
    // and forth.
    void step(float dt) override {
        if (pressedCell < 0 || holdConsumed) return;
        holdTimer += dt;
        if (holdTimer >= kFuseFlagHoldSeconds) {
            // Set even if toggleFuseFlag changes nothing, so that a hold never turns into an
            // uncovering at the release. The click is heard just when the toggle reports a change.
            holdConsumed = true;
            if (phase == Playing && toggleFuseFlag(board, pressedCell)) view.soundManager.play("btn_click");
        }
    }

    // Stakes act at once on the press, while a cell is merely remembered here and acted on by step
    // or release. A press beside the grid leaves pressedCell at -1, which both of them ignore.
    void press(float x, float y) override {
        if (phase == Bet) {
            touchBet(x, y);
        } else if (phase == Playing) {
            pressedCell = -1;
            // The index in cellRects is the cell number itself. The rectangles are those of the
            // last drawn board, so the touch is judged by what the player saw.
            for (std::size_t i = 0; i < cellRects.size(); ++i)
                if (cellRects[i].contains(x, y)) {
                    pressedCell = static_cast<int>(i);
                    break;
                }
            holdTimer = 0.0f;
            holdConsumed = false;
        }
    }

    RoundGame roundGame() const override { return RoundGame::Fuse; }

    int bombsOfLevel() const { return fuseBombCount(level, board.cols, board.rows); }

    void touchBet(float x, float y) {
        // Tests the touch against the same betButtons that drawBetPhase hands to drawStakeRow. An
        // amount of zero or less means no round starts.
        int const amount =
            takeTappedStake(view, betButtons, x, y, i18n::tr("mine_game.no_coins", "Nicht genug Münzen!"), "btn_click");
        if (amount <= 0) return;
        startRound(amount);
        // The grid is chosen anew from the view's size for each round. The bombs are counted from
        // this size and not through bombsOfLevel, which reads the board, and the board has its old
        // measures until startFuse has run.
        FuseGridSize const size = fuseGridSize(view.viewWidth, view.viewHeight);
        startFuse(board, size.cols, size.rows, fuseBombCount(level, size.cols, size.rows), stake);
        // The finger that placed the stake is still down at this point. With pressedCell at -1 its
        // release opens nothing on the fresh board.
        pressedCell = -1;
        holdTimer = 0.0f;
        holdConsumed = false;
    }

    // Opens the cell if the press was short and ended where it began; sliding off the cell before
    // letting go takes the tap back.
    void release(int pressed, bool consumed, float x, float y) {
        if (pressed < 0 || consumed) return;
        // The bounds test has to come before the lookup: cellRects is rebuilt with each drawn
        // board and need not have the length it had at the press.
        if (static_cast<std::size_t>(pressed) >= cellRects.size() ||
            !cellRects[static_cast<std::size_t>(pressed)].contains(x, y))
            return;
        // The rules do the uncovering and report back in two parts: the outcome, which is played
        // as sound, and the end, which closes the round unless it is None.
        FuseUncover const u = uncoverFuseCell(view, board, pressed, core::rng());
        playOutcomeSounds(view, u.outcome);
        if (u.end != FuseEnd::None) endRound(u.end == FuseEnd::Won, u.payout);
    }

    void drawBetPhase(gfx::Canvas& canvas, gfx::Paint& paint, float c) {
        // The height between c and the panel's lower edge; the lines below are placed as shares of
        // it. With c = 100 and a = 500 the stake row spans 300 to 370 and the first rule line sits
        // at 410.
        float const a = panel.y + panel.h - c;
        int const coins = view.player ? view.player->itemCount(ItemType::COIN) : 0;
        drawBettingLine(canvas, paint, panel, i18n::tr("mine_game.intro", "Finde alle sicheren Felder!"), kInfo,
                        c + 0.08f * a);
        drawBettingLine(canvas, paint, panel,
                        i18n::tr("mine_game.info", "Level {{lv}}  •  {{mines}} Bomben  •  {{c}}×{{r}} Feld",
                                 {{"lv", core::str(level)},
                                  {"mines", core::str(bombsOfLevel())},
                                  {"c", core::str(board.cols)},
                                  {"r", core::str(board.rows)}}),
                        kInfo, c + 0.18f * a);
        drawBettingLine(canvas, paint, panel, i18n::tr("mine_game.coins", "{{n}} Münzen", {{"n", i18n::formatInt(coins)}}), 0xffffd700u, c + 0.30f * a);
        drawStakeRow(canvas, paint, panel, c + 0.40f * a, 0.14f * a, kStakeLook, coins, betButtons);
        drawBettingLine(canvas, paint, panel, i18n::tr("mine_game.rule_tap", "Tippen = aufdecken  •  Halten = Flagge"),
                        kRule, c + 0.62f * a);
        drawBettingLine(canvas, paint, panel, i18n::tr("mine_game.rule_num", "Zahl = angrenzende Bomben"), 0xff82a082u,
                        c + 0.72f * a);
        drawBettingLine(canvas, paint, panel, i18n::tr("mine_game.rule_lose", "Bombe getroffen = Einsatz weg!"), kRule,
                        c + 0.80f * a);
        drawBettingLine(canvas, paint, panel,
                        i18n::tr("mine_game.rule_win", "Gewinn: ×{{mult}}  •  🎰 Skill Lv{{lv}}", bettingMultiplierArgs(view)),
                        kRule, c + 0.88f * a);
    }

    // Draws one cell inside its touch rectangle, drawn back by 0.4 units on each side. With a unit
    // of 10 and a cell of 100 the tile is 92 wide and neighbours stand 8 apart, though their touch
    // areas meet. The width serves for the height too, as drawBoard makes square cells.
    void drawCell(gfx::Canvas& canvas, gfx::Paint& paint, int cell, gui::Rect const& r) {
        float const u = panel.ui.unit;
        float const l = r.x + 0.4f * u, t = r.y + 0.4f * u;
        float const s = r.w - 0.8f * u;
        float const right = l + s, bottom = t + s;
        float const cx = l + s / 2.0f, cy = t + s / 2.0f;
        if (!board.revealed[cell]) {
            fillBox(canvas, paint, kCovered, l, t, right, bottom);
            fillBox(canvas, paint, kLightEdge, l, t, right, t + 0.8f * u);
            fillBox(canvas, paint, kLightEdge, l, t, l + 0.8f * u, bottom);
            // The dark edges come after the light ones and so take the two corners they share, top
            // right and bottom left, which gives the raised look.
            fillBox(canvas, paint, kDarkEdge, l, bottom - 0.8f * u, right, bottom);
            fillBox(canvas, paint, kDarkEdge, right - 0.8f * u, t, right, bottom);
            if (board.flagged[cell]) {
                fillBox(canvas, paint, kPole, cx - 0.4f * u, t + 0.3f * s, cx + 0.4f * u, t + 0.8f * s);
                fillBox(canvas, paint, kFlag, cx, t + 0.2f * s, cx + 0.3f * s, t + 0.45f * s);
            }
        } else if (board.cells[cell] < 0) {
            // A negative cell value is a bomb. The body is a square of 0.6 of the tile, crossed by
            // two bars 0.84 long and 0.24 thick that stick out as spikes.
            fillBox(canvas, paint, kBombFill, l, t, right, bottom);
            fillBox(canvas, paint, kBombBody, cx - 0.3f * s, cy - 0.3f * s, cx + 0.3f * s, cy + 0.3f * s);
            fillBox(canvas, paint, kBombBody, cx - 0.42f * s, cy - 0.12f * s, cx + 0.42f * s, cy + 0.12f * s);
            fillBox(canvas, paint, kBombBody, cx - 0.12f * s, cy - 0.42f * s, cx + 0.12f * s, cy + 0.42f * s);
        } else {
            fillBox(canvas, paint, kOpen, l, t, right, bottom);
            // A zero stays blank, which also keeps the colour index from becoming -1.
            int const n = board.cells[cell];
            if (n > 0)
                shapes::text(canvas, paint, core::str(n), cx, t + 0.72f * s, 0.6f * r.w,
                             kNumColors[std::min(n, 8) - 1], gfx::Paint::Center);
        }
    }

    // Draws the stake, the bomb counter, the grid and the count of cells left, and renews
    // cellRects on the way. The result phase uses it as well, as the backdrop under its veil.
    void drawBoard(gfx::Canvas& canvas, gfx::Paint& paint, float c) {
        float const u = panel.ui.unit;
        float const x = panel.x, y = panel.y, w = panel.w, h = panel.h;
        shapes::text(canvas, paint, i18n::tr("mine_game.stake", "Einsatz: {{n}} G", {{"n", core::str(stake)}}),
                     x + 4.0f * u, c + 2.0f * u, 1.75f * u, 0xffffdc3cu);
        shapes::text(canvas, paint, "💣 " + core::str(board.bombs - board.flagCount), x + w - 4.0f * u, c + 2.0f * u,
                     1.75f * u, 0xffff6450u, gfx::Paint::Right);
        float const top = c + 3.5f * u;
        // The grid ends above the count line under it.
        float const gh = y + h - 7.0f * u - top;
        // The cell edge is the smaller of what width and height allow. For w = 400 with 9 columns
        // and gh = 500 with 10 rows these are 40 and 50, so cells are 40 wide; the grid then
        // starts 20 from the left and 50 below top, centred both ways.
        float const z = std::min(0.9f * w / static_cast<float>(board.cols), gh / static_cast<float>(board.rows));
        float const left = x + (w - static_cast<float>(board.cols) * z) / 2.0f;
        float const gridTop = top + (gh - static_cast<float>(board.rows) * z) / 2.0f;
        // Emptied first, so that the list holds one rectangle a cell in cell order. Cells run row
        // by row: with 9 columns, cell 20 lies in column 2 of row 2, both counted from zero.
        cellRects.clear();
        for (int i = 0; i < board.cellCount(); ++i) {
            gui::Rect const r{left + static_cast<float>(i % board.cols) * z,
                              gridTop + static_cast<float>(i / board.cols) * z, z, z};
            cellRects.push_back(r);
            drawCell(canvas, paint, i, r);
        }
        gfx::TextBox lineBox(canvas, x, gridTop + static_cast<float>(board.rows) * z, x + w, y + h);
        shapes::text(canvas, paint, i18n::tr("mine_game.left", "{{n}} Felder übrig", {{"n", core::str(board.safeLeft())}}),
                     x + w / 2.0f, y + h - 4.0f * u, 2.5f * u, 0xff96b48cu, gfx::Paint::Center);
    }

    void drawPlayingPhase(gfx::Canvas& canvas, gfx::Paint& paint, float c) { drawBoard(canvas, paint, c); }

    void drawResultPhase(gfx::Canvas& canvas, gfx::Paint& paint, float c) {
        drawBoard(canvas, paint, c);
        float const x = panel.x, y = panel.y, w = panel.w, h = panel.h;
        // The veil goes over the finished board and under the headline; drawn later it would
        // darken the texts too.
        fillBox(canvas, paint, 0xa0000000u, x, y, x + w, y + h);
        bool const won = phase == Won;
        // The figure shown is the payout after a win and the lost stake after a defeat.
        drawResultHeadline(canvas, paint, panel, view.viewHeight, animTime, won,
                           won ? i18n::tr("mine_game.cleared", "GERÄUMT!") : i18n::tr("mine_game.boom", "BOOM!"),
                           y + 0.38f * h, won ? payout : stake, y + 0.50f * h);
        if (won)
            shapes::text(canvas, paint,
                         i18n::tr("mine_game.next_level", "Nächstes Level: {{lv}} ({{mines}} Bomben)",
                                  {{"lv", core::str(level + 1)},
                                   {"mines", core::str(fuseBombCount(level + 1, board.cols, board.rows))}}),
                         x + w / 2.0f, y + 0.60f * h, 2.5f * panel.ui.unit, kInfo, gfx::Paint::Center);
        // The same resultWaited test lets a release through in onTouch, so the hint appears when a
        // tap will really go on.
        if (resultWaited()) drawContinueHint(canvas, paint, panel, y + 0.70f * h, 0xff325028u, 0xff508c3cu);
    }

    FuseGame board;  // grid size, cells, flags and counters of the game on the table
    // -1 while no cell is held.
    int pressedCell = -1;
    float holdTimer = 0.0f;
    // Set once the present hold has been spent on a flag; press and touchBet clear it.
    bool holdConsumed = false;
    std::vector<gui::Rect> cellRects;  // by cell, as last drawn
};

}  // namespace

std::unique_ptr<GameState> makeMorrisState(GameView& view) { return std::make_unique<MorrisState>(view); }

}  // namespace game
