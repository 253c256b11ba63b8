// The pairs memory game of the arcade machine: the stake screen, the board
// with its preview and mismatches, and the result with the next level. The
// rules are the pairs game's; this screen lays it out, routes the taps and
// plays what they return.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/rng.h"
#include "core/strings.h"
#include "game/betting.h"
#include "game/gui/rect.h"
#include "game/items/item_type.h"
#include "game/pairs_game.h"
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

struct CardFace {
    char const* symbol;
    std::uint32_t colour;  // on an open card
};
constexpr CardFace kSymbols[] = {
    {"♠", 0xff141428u}, {"♥", 0xffd21e1eu}, {"♦", 0xffd21e1eu}, {"♣", 0xff141428u},
    {"K", 0xffb48c14u}, {"Q", 0xffb42878u}, {"J", 0xff1e50b4u}, {"A", 0xff148c3cu},
    {"★", 0xffc8a014u}, {"♛", 0xff8c1ea0u}, {"♚", 0xff1e1e1eu}, {"♞", 0xff643c1eu},
};
// Bounds the face numbers in drawCard(), so a symbol added to the table is counted without further
// changes.
constexpr int kFaceCount = static_cast<int>(std::size(kSymbols));

constexpr BettingColours kColours{190, 0xff140f1eu, 0xff783cb4u, 0xff3c2850u, 0xff5a3c78u};
constexpr StakeLook kStakeLook{0xff503282u, 0xff8c5ac8u, 0xffffdc3cu, 0xff322d37u, 0xff46414bu, 0xff645a64u};
constexpr std::uint32_t kTitleColour = 0xffffdc3cu;
constexpr std::uint32_t kGold = 0xffffd700u;
constexpr std::uint32_t kInfo = 0xffc8c8d2u;
constexpr std::uint32_t kRule = 0xff9696a0u;
constexpr std::uint32_t kMatchedFill = 0xff1e5032u, kMatchedFace = 0xff50b464u;
constexpr std::uint32_t kOpenFill = 0xfff0ebdcu, kOpenBorder = 0xff3c3250u;
constexpr std::uint32_t kBackFill = 0xff503282u, kBackInner = 0xff6441a0u, kBackMark = 0xff8c64c8u;
constexpr std::uint32_t kContinueFill = 0xff503282u, kContinueStrip = 0xff8c64c8u;
// A round goes from the stake screen to the board and then to the result. A tapped stake starts
// the round and deals the board, step() runs the board's timers, card taps go to the pairs rules,
// and the turn that ends the game hands its payout to endRound(). Drawing and touch are tied
// together: the card rectangles laid out by a draw are the ones that the next tap is tested
// against.
class ArcadeState : public RoundScreen {
public:
    explicit ArcadeState(GameView& view) : RoundScreen(view, kColours) {}

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        float const c = panel.drawPanel(canvas, paint);
        // Texts that belong to no button or card belong to the panel's body.
        auto body = gui::textBox(canvas, panel.bodyRect());
        drawGameTitle(canvas, paint, panel, i18n::tr("arcade.title", "🎰 MEMORY ARCADE"), kTitleColour, 1.0f);
        if (phase == Bet) {
            drawBetPhase(canvas, paint, c);
        } else if (phase == Playing) {
            drawPlayingPhase(canvas, paint);
        } else {
            drawResultPhase(canvas, paint);
        }
    }

    char const* name() const override { return "Arcade"; }

private:
    // The board's clock runs only while playing, so nothing on it moves during the stake screen or
    // the result.
    void step(float dt) override {
        if (phase == Playing) advancePairs(board, dt);
    }

    // On the result a tap counts only once resultWaited() holds, so a late tap meant for a card
    // does not skip the result at once.
    void press(float x, float y) override {
        if (phase == Bet) {
            touchBet(x, y);
        } else if (phase == Playing) {
            touchPlaying(x, y);
        } else if (resultWaited()) {
            continueAfterResult();
        }
    }

    RoundGame roundGame() const override { return RoundGame::Pairs; }

    int pairsOfLevel() const { return pairsForLevel(level); }
    // Read from the view on each call. The value is handed to the board when it is dealt, and the
    // playing screen shows the board's own copy.
    int maxMistakes() const { return pairsMaxMistakes(view); }

    void touchBet(float x, float y) {
        int const amount =
            takeTappedStake(view, betButtons, x, y, i18n::tr("arcade.no_coins", "Nicht genug Münzen!"), "btn_click");
        // No positive amount means that no stake was taken with this tap, so the screen stays as
        // it is.
        if (amount <= 0) return;
        // The round is started before the deal because dealPairs() is given the screen's stake,
        // not the local amount.
        startRound(amount);
        dealPairs(board, pairsOfLevel(), pairsPreviewSeconds(level), stake, maxMistakes(), core::rng());
    }

    // Tests the tap against the rectangles in card order and stops at the first hit. The index of
    // a rectangle is the index of its card on the board, and a tap in a gap between cards does
    // nothing.
    void touchPlaying(float x, float y) {
        // Taps at a moment when the board takes none are dropped, not kept for later.
        if (!pairsAcceptsTaps(board)) return;
        for (std::size_t i = 0; i < cardRects.size(); ++i) {
            if (!cardRects[i].contains(x, y)) continue;
            PairsTurn const turn = turnPairsCard(view, board, static_cast<int>(i));
            playOutcomeSounds(view, turn.outcome);
            // PairsEnd::None means that the game goes on. Any other end closes the round, as won
            // or as lost, with the payout that the rules returned.
            if (turn.end != PairsEnd::None) endRound(turn.end == PairsEnd::Won, turn.payout);
            return;
        }
    }

    void drawBetPhase(gfx::Canvas& canvas, gfx::Paint& paint, float c) {
        // The height from the content's top down to the panel's bottom. The lines below are placed
        // at shares of it; the stake row, for one, takes 0.40 to 0.54.
        float const a = panel.y + panel.h - c;
        int const misses = maxMistakes();
        int const coins = view.player ? view.player->itemCount(ItemType::COIN) : 0;
        drawBettingLine(canvas, paint, panel, i18n::tr("arcade.intro", "Setze Münzen und spiele Memory!"), kInfo,
                        c + 0.08f * a);
        drawBettingLine(canvas, paint, panel,
                        i18n::tr("arcade.info", "Level {{lv}}  •  {{pairs}} Paare  •  {{miss}} Fehlversuche",
                                 {{"lv", core::str(level)},
                                  {"pairs", core::str(pairsOfLevel())},
                                  {"miss", core::str(misses)}}),
                        kInfo, c + 0.18f * a);
        drawBettingLine(canvas, paint, panel, i18n::tr("arcade.coins", "{{n}} Münzen", {{"n", i18n::formatInt(coins)}}), kGold, c + 0.30f * a);
        drawStakeRow(canvas, paint, panel, c + 0.40f * a, 0.14f * a, kStakeLook, coins, betButtons);
        drawBettingLine(canvas, paint, panel,
                        i18n::tr("arcade.rule_pairs", "Finde alle Paare! Bei {{n}} Fehlern Einsatz weg.",
                                 {{"n", core::str(misses)}}),
                        kRule, c + 0.72f * a);
        drawBettingLine(canvas, paint, panel,
                        i18n::tr("arcade.rule_win", "Gewinn: ×{{mult}}  •  🎰 Skill Lv{{lv}}", bettingMultiplierArgs(view)),
                        kRule, c + 0.82f * a);
    }

    // Tries three to six columns and keeps the count whose cells have the largest shorter side.
    // For 12 cards in a 100 x 100 panel, leaving out the gaps, the area is 90 x 62: three columns
    // give 15.5, four give 20.7, five give 18 and six give 15, so four columns and three rows win.
    void layoutCards() {
        float const w = panel.w;
        float const h = panel.h;
        float const g = panel.ui.lineWidth;
        float const areaW = 0.9f * w;
        float const areaH = 0.62f * h;
        int const n = static_cast<int>(board.cards.size());
        int q = 3;
        float best = -1.0f;
        for (int cols = 3; cols <= 6; ++cols) {
            // Rounds up, so a partly filled last row counts as a row: 10 cards in 4 columns need 3
            // rows.
            int const rows = (n + cols - 1) / cols;
            float const cellW = (areaW - static_cast<float>(cols - 1) * g) / static_cast<float>(cols);
            // An empty board has 0 rows; the lower bound of 1 avoids a division by zero.
            float const cellH = (areaH - static_cast<float>(rows - 1) * g) / static_cast<float>(std::max(rows, 1));
            float const score = std::min(cellW, cellH);
            // The strict comparison keeps the smaller number of columns on a tie.
            if (score > best) {
                best = score;
                q = cols;
            }
        }
        int const r = std::max(1, (n + q - 1) / q);
        float const cw = (areaW - static_cast<float>(q - 1) * g) / static_cast<float>(q);
        // Caps the height at 1.4 times the width, so that cards in a tall area are not stretched.
        // In a 50 x 100 panel without gaps, 6 cards get 3 columns of width 15 and a height of 21
        // instead of 31.
        float const ch = std::min(1.4f * cw, (areaH - static_cast<float>(r - 1) * g) / static_cast<float>(r));
        float const left = panel.x + (w - (static_cast<float>(q) * cw + static_cast<float>(q - 1) * g)) / 2.0f;
        // Centres the rows in the area, which starts at 0.2 of the panel's height. In the 50 x 100
        // case above two rows of 21 take 42 of the 62, so the grid starts at 20 + 10 = 30.
        float const top =
            panel.y + 0.2f * h + (areaH - (static_cast<float>(r) * ch + static_cast<float>(r - 1) * g)) / 2.0f;
        // The rectangles are rebuilt on each draw, row by row from the left, so a last row that is
        // not full stays aligned to the left.
        cardRects.clear();
        for (int i = 0; i < n; ++i)
            cardRects.push_back({left + static_cast<float>(i % q) * (cw + g), top + static_cast<float>(i / q) * (ch + g),
                                 cw, ch});
    }

    void drawCard(gfx::Canvas& canvas, gfx::Paint& paint, int card, gui::Rect const& r) {
        // Symbols are sized by the shorter side, so they keep to the card whether it is wide or
        // tall.
        float const s = std::min(r.w, r.h);
        float const cx = r.x + r.w / 2.0f;
        // A face number outside the table shows the nearest end's symbol instead of reading past
        // the array.
        int const face = std::clamp(board.cards[card], 0, kFaceCount - 1);
        float const right = r.x + r.w, bottom = r.y + r.h;
        auto box = gui::textBox(canvas, r);
        // Matched is tested before revealed, so a card with both flags set gets the matched look.
        // That look uses one green for all symbols in place of their own colours.
        if (board.matched[card]) {
            shapes::fillBox(canvas, paint, kMatchedFill, r.x, r.y, right, bottom);
            shapes::text(canvas, paint, kSymbols[face].symbol, cx, r.y + 0.62f * r.h, 0.5f * s, kMatchedFace,
                         gfx::Paint::Center);
        } else if (board.revealed[card]) {
            shapes::fillBox(canvas, paint, kOpenFill, r.x, r.y, right, bottom);
            shapes::innerFrame(canvas, paint, kOpenBorder, 0.75f * panel.ui.unit, r.x, r.y, right, bottom);
            shapes::text(canvas, paint, kSymbols[face].symbol, cx, r.y + 0.65f * r.h, 0.6f * s, kSymbols[face].colour,
                         gfx::Paint::Center);
        } else {
            shapes::fillBox(canvas, paint, kBackFill, r.x, r.y, right, bottom);
            // This box and the next, inset by 15% and 25% of the card, leave a lighter ring 10%
            // wide on the back.
            shapes::fillBox(canvas, paint, kBackInner, r.x + 0.15f * r.w, r.y + 0.15f * r.h, right - 0.15f * r.w,
                            bottom - 0.15f * r.h);
            shapes::fillBox(canvas, paint, kBackFill, r.x + 0.25f * r.w, r.y + 0.25f * r.h, right - 0.25f * r.w,
                            bottom - 0.25f * r.h);
            shapes::text(canvas, paint, "♦", cx, r.y + 0.58f * r.h, 0.3f * s, kBackMark, gfx::Paint::Center);
        }
    }

    void drawPlayingPhase(gfx::Canvas& canvas, gfx::Paint& paint) {
        float const u = panel.ui.unit;
        float const textSize = 2.5f * u;
        float const baseline = panel.y + 0.14f * panel.h;
        shapes::text(canvas, paint, i18n::tr("arcade.stake", "Einsatz: {{n}} G", {{"n", core::str(stake)}}),
                     panel.x + 4.0f * u, baseline, textSize, 0xffffdc3cu);
        std::string marks;
        // One mark for each allowed mistake, with those already made first: 2 of 5 gives two
        // crosses and three empty squares.
        for (int i = 0; i < board.maxMistakes; ++i) marks += i < board.mistakes ? "❌" : "⬜";
        shapes::text(canvas, paint, i18n::tr("arcade.mistakes", "Fehler: {{s}}", {{"s", marks}}),
                     panel.x + panel.w - 4.0f * u, baseline, textSize, 0xffffffffu, gfx::Paint::Right);
        // The layout has to come before the loop, which draws one card for each rectangle. It runs
        // on each frame, so a change in the panel's size moves the cards and their touch areas
        // together.
        layoutCards();
        for (std::size_t i = 0; i < cardRects.size(); ++i) drawCard(canvas, paint, static_cast<int>(i), cardRects[i]);
        shapes::text(canvas, paint,
                     i18n::tr("arcade.found", "{{a}} / {{b}} Paare gefunden",
                              {{"a", core::str(board.pairsFound)}, {"b", core::str(board.pairCount())}}),
                     panel.x + panel.w / 2.0f, panel.y + panel.h - 4.0f * u, textSize, 0xff96c896u,
                     gfx::Paint::Center);
    }

    // Shows the payout after a win and the lost stake otherwise. The headline is given the
    // animation time, so it can change from frame to frame.
    void drawResultPhase(gfx::Canvas& canvas, gfx::Paint& paint) {
        float const y = panel.y, h = panel.h;
        bool const won = phase == Won;
        drawResultHeadline(canvas, paint, panel, view.viewHeight, animTime, won,
                           won ? i18n::tr("arcade.won", "GEWONNEN!") : i18n::tr("arcade.lost", "VERLOREN!"),
                           y + 0.40f * h, won ? payout : stake, y + 0.52f * h);
        // While the result is shown, level still holds the level just played, so the next one and
        // its number of pairs are worked out from level + 1.
        if (won) {
            shapes::text(canvas, paint,
                         i18n::tr("arcade.next_level", "Nächstes Level: {{lv}} ({{pairs}} Paare)",
                                  {{"lv", core::str(level + 1)}, {"pairs", core::str(pairsForLevel(level + 1))}}),
                         panel.x + panel.w / 2.0f, y + 0.62f * h, 2.5f * panel.ui.unit, kInfo, gfx::Paint::Center);
        }
        // The same condition lets press() go on, so the hint appears exactly when a tap will work.
        if (resultWaited())
            drawContinueHint(canvas, paint, panel, y + 0.72f * h, kContinueFill, kContinueStrip);
    }

    PairsGame board;  // cards, picks, counters and timers of the game on the table
    std::vector<gui::Rect> cardRects;  // by card, as last drawn
};

}  // namespace

std::unique_ptr<GameState> makeArcadeState(GameView& view) { return std::make_unique<ArcadeState>(view); }

}  // namespace game
