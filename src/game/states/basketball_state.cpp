// The basketball machine: the stake screen, five throws at a hoop on a small
// side-view court with gusts of wind, and the result. The throws and their
// flight are the basketball rules; this screen measures the court, draws it
// and routes the taps.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/rng.h"
#include "core/strings.h"
#include "game/basketball_game.h"
#include "game/betting.h"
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
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {

using shapes::fillBox;

// Colours here are written as alpha, red, green, blue bytes, with the alpha highest. Most are
// opaque (ff), and the few that are not depend on what has been drawn beneath them.
constexpr BettingColours kColours{240, 0xff1e120au, 0xffc87828u, 0xff502814u, 0xff783c1eu};
constexpr StakeLook kStakeLook{0xff824614u, 0xffc86e28u, 0xffffdc3cu, 0xff372d23u, 0xff4b4137u, 0xff645a50u};
constexpr std::uint32_t kTitleColour = 0xffffb43cu;
constexpr std::uint32_t kFloor = 0xff784b23u, kJoint = 0xff643c1cu, kFloorEdge = 0xff8c5a2du;
constexpr std::uint32_t kWall = 0xff2d1e14u, kBrick = 0xff372619u;
// Both are translucent, 40 and 30 of 255, so the wall drawn before them shows through.
constexpr std::uint32_t kGuide = 0x28ffffffu, kMarker = 0x1e50ff50u;
constexpr std::uint32_t kBoard = 0xffc8c8d2u, kBoardLight = 0xffe6e6f0u, kBoardSquare = 0xffb43c28u;
constexpr std::uint32_t kPost = 0xff64646eu, kRim = 0xffdc501eu;
// The alpha byte of kStreak must stay zero: drawWind ors the current streak alpha into it, so 0x40
// gives 0x40c8dcff. Bits set here would be mixed into every fade step.
constexpr std::uint32_t kStreak = 0x00c8dcffu, kWindBox = 0xb4142850u, kWindText = 0xff8cc8ffu;
// The light and the shade are laid over kBall on the same strips of the ball, so they tint it
// instead of replacing it.
constexpr std::uint32_t kBall = 0xffd76e19u, kBallLight = 0x46ffc864u, kBallShade = 0x32000000u;
constexpr std::uint32_t kSeam = 0xff231205u;
constexpr std::uint32_t kStrand = 0x8cffffffu, kRing = 0x64ffffffu;
constexpr std::uint32_t kGreen = 0xff50ff50u, kRed = 0xffff5050u;
constexpr std::uint32_t kAgainFill = 0xff824614u, kAgainStrip = 0xffc86e28u;

// The screen keeps no rules of its own: update steps the game, draw measures the court into it and
// paints by phase, and press turns a tap into the one action its phase allows. Drawing also leaves
// data for later taps, since the again button's rectangle is set while the result is painted and
// read in press.
class BasketballState : public BettingScreen {
public:
    using WindStreak = game::WindStreak;

    explicit BasketballState(GameView& view) : BettingScreen(view, kColours) {}

    // The game is stepped in every phase, and the outcome of the step goes straight to the sounds,
    // so they start in the frame that caused them. The step works with the court measures left by
    // the last draw.
    void update(float dt) override {
        tick(dt);
        playOutcomeSounds(view, stepBasketball(view, game, dt, core::rng()));
    }

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        float const c = panel.drawPanel(canvas, paint);
        // The measures are renewed on every draw, so the court follows a panel that changes size.
        // This must come before the phase drawing, which reads the court's edges, the rim and the
        // ball's radius from the game.
        layoutCourt(game, panel.x, panel.y, panel.w, panel.h, panel.closeY, panel.closeSize, panel.ui.unit);
        // Texts that belong to no button or card belong to the panel's body.
        auto body = gui::textBox(canvas, panel.bodyRect());
        drawGameTitle(canvas, paint, panel, i18n::tr("basket.title", "BASKETBALL"), kTitleColour, 2.0f);
        if (game.phase == BasketballGame::Bet) {
            drawBetPhase(canvas, paint, c);
        } else if (game.phase == BasketballGame::Result) {
            drawResultPhase(canvas, paint);
        } else {
            // Everything between the stake and the result lands here: aiming, the flight, and the
            // short Scored and Missed phases.
            drawGamePhase(canvas, paint);
        }
    }

    char const* name() const override { return "Basketball"; }

private:
    // Only the phase changes; stake, hits and the other values of the last game are left as they
    // are.
    void enterBet() override { game.phase = BasketballGame::Bet; }

    // A tap while the ball flies, or during Scored or Missed, matches no branch and is dropped.
    void press(float x, float y) override {
        if (game.phase == BasketballGame::Bet) {
            int const amount =
                takeTappedStake(view, betButtons, x, y, i18n::tr("basket.no_coins", "Nicht genug Münzen!"), nullptr);
            // An amount of zero or less means that no stake was taken, and the screen then stays
            // in Bet.
            if (amount > 0) startBasketball(game, amount, core::rng());
        } else if (game.phase == BasketballGame::Aim) {
            // The click is heard only when the game accepts the throw.
            if (throwBall(game)) view.soundManager.play("btn_click");
        } else if (game.phase == BasketballGame::Result && againShown && againRect.contains(x, y)) {
            // The test of againShown makes sure that a result frame has been drawn, so againRect
            // holds a real position. Clearing the flag makes the next result wait for its own
            // first frame before it takes a tap.
            game.phase = BasketballGame::Bet;
            againShown = false;
        }
    }

    float unit() const { return panel.ui.unit; }

    void drawBetPhase(gfx::Canvas& canvas, gfx::Paint& paint, float c) {
        // The space from c down to the panel's bottom edge; each row sits at a fraction of it and
        // so scales with the panel. With c = 100 and a = 400 the intro is at 124 and the stake row
        // reaches from 360 to 400.
        float const a = panel.y + panel.h - c;
        // Without a player the screen still draws and shows 0 coins.
        int const coins = view.player ? view.player->itemCount(ItemType::COIN) : 0;
        drawBettingLine(canvas, paint, panel, i18n::tr("basket.intro", "Wirf den Ball in den Korb!"), 0xffc8c8d2u,
                        c + 0.06f * a);
        drawBettingLine(canvas, paint, panel, i18n::tr("basket.sub", "5 Würfe — tippe im richtigen Moment!"),
                        0xffb4b4beu, c + 0.14f * a);
        drawBettingLine(canvas, paint, panel, i18n::tr("basket.pay5", "5 Treffer  =  Einsatz × Bonus"), 0xffa0a0aau,
                        c + 0.22f * a);
        drawBettingLine(canvas, paint, panel, i18n::tr("basket.pay4", "4 Treffer  =  Einsatz × Bonus × 0,7"),
                        0xffa0a0aau, c + 0.285f * a);
        drawBettingLine(canvas, paint, panel, i18n::tr("basket.pay3", "3 Treffer  =  Einsatz × Bonus × 0,5"),
                        0xffa0a0aau, c + 0.35f * a);
        drawBettingLine(canvas, paint, panel, i18n::tr("basket.pay0", "0-2 Treffer  =  Verloren"), 0xffc86464u,
                        c + 0.415f * a);
        drawBettingLine(canvas, paint, panel, i18n::tr("basket.coins", "{{n}} Münzen", {{"n", i18n::formatInt(coins)}}), 0xffffd700u, c + 0.58f * a);
        // The same betButtons go to takeTappedStake in press, so drawing and tapping must keep
        // sharing them.
        drawStakeRow(canvas, paint, panel, c + 0.65f * a, 0.10f * a, kStakeLook, coins, betButtons);
        drawBettingLine(canvas, paint, panel,
                        i18n::tr("basket.bonus", "Gewinn-Bonus: x{{mult}}  |  Skill Lv{{lv}}", bettingMultiplierArgs(view)),
                        0xff9696a0u, c + 0.88f * a);
    }

    void drawCourt(gfx::Canvas& canvas, gfx::Paint& paint) {
        float const u = unit();
        BasketballGame const& g = game;
        fillBox(canvas, paint, kFloor, g.courtLeft, g.floorY, g.courtRight, g.courtBottom);
        // Thirteen joints bound twelve boards: on a court 240 wide they stand 20 apart, the first
        // at the left edge.
        for (int k = 0; k <= 12; ++k) {
            float const jx = g.courtLeft + static_cast<float>(k) * g.courtWidth / 12.0f;
            fillBox(canvas, paint, kJoint, jx, g.floorY, jx + 0.25f * u, g.courtBottom);
        }
        // Drawn after the joints, so the edge runs over their tops as one unbroken line.
        fillBox(canvas, paint, kFloorEdge, g.courtLeft, g.floorY, g.courtRight, g.floorY + 0.5f * u);

        drawWall(canvas, paint);
    }

    // Whether the pixel whose centre is (px, py) lies on a brick of the wall
    // from (left, top): rows 2u high of bricks 4u wide, 0.25u of mortar
    // after each, every second row shifted back by half a brick.
    static bool onBrick(float px, float py, float left, float top, float u) {
        // With u = 8 a brick cell is 32 by 16 with 2 of mortar. A pixel 20.5 below the top is in
        // row 1, 4.5 into it, so it is not in the mortar between rows. That row is shifted by 16:
        // at 12.5 from the left dx is 28.5, below 30 and on a brick, while at 14.5 it is 30.5 and
        // in the mortar.
        float const brickW = 4.0f * u, brickH = 2.0f * u, gap = 0.25f * u;
        float const dy = py - top;
        int const row = static_cast<int>(std::floor(dy / brickH));
        if (dy - static_cast<float>(row) * brickH >= brickH - gap) return false;
        float const dx = px - left + ((row % 2) ? brickW / 2.0f : 0.0f);
        return dx - std::floor(dx / brickW) * brickW < brickW - gap;
    }

    // The brick wall from the court top to the floor. Its some 400 bricks
    // would be as many renderer fills a frame, so the wall is painted pixel by
    // pixel into an opaque picture once per court size and copied.
    void drawWall(gfx::Canvas& canvas, gfx::Paint& paint) {
        BasketballGame const& g = game;
        float const u = unit();
        // Each edge is rounded by itself and the size is the difference, so the picture ends on
        // the same pixel as the rounded court. Edges at 10.4 and 110.6 give 10 and 111, a width of
        // 101, where rounding the width 100.2 would give 100.
        int const left = static_cast<int>(std::lround(g.courtLeft));
        int const top = static_cast<int>(std::lround(g.courtTop));
        int const w = static_cast<int>(std::lround(g.courtRight)) - left;
        int const h = static_cast<int>(std::lround(g.floorY)) - top;
        // A court without area has no wall, and no bitmap of zero or negative size is asked for.
        if (w <= 0 || h <= 0) return;
        // The unit belongs to the test because it sets the size of the bricks even when the
        // court's size stays the same. The position does not: the pattern starts at the court's
        // corner, so a moved court can reuse the picture.
        if (!wallPicture || wallPicture->width() != w || wallPicture->height() != h || wallUnit != u) {
            // If no bitmap is created, the plain wall is drawn below, and the missing picture
            // makes the next frame try again.
            wallPicture.reset(gfx::Bitmap::create(w, h));
            wallUnit = u;
            if (wallPicture) {
                // The pixels lie row by row, x within y. The factors are widened first so that the
                // product is not computed as an int.
                std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        px[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
                            onBrick(static_cast<float>(left + x) + 0.5f, static_cast<float>(top + y) + 0.5f,
                                    g.courtLeft, g.courtTop, u)
                                ? kBrick
                                : kWall;
                // This holds for each pixel, since kBrick and kWall both have full alpha.
                wallPicture->setOpaque(true);
                // A picture that could not be filled is dropped, so its contents are never shown
                // and the plain wall takes its place.
                if (!wallPicture->writePixels(px)) wallPicture.reset();
            }
        }
        if (wallPicture) {
            paint.style = gfx::Paint::Fill;
            // The paint is shared with the fills before, so it still carries their colour; opaque
            // white keeps that from affecting the copy.
            paint.color = 0xffffffffu;
            canvas.drawBitmap(*wallPicture, static_cast<float>(left), static_cast<float>(top), &paint);
        } else {
            fillBox(canvas, paint, kWall, g.courtLeft, g.courtTop, g.courtRight, g.floorY);
        }
    }

    void drawHoop(gfx::Canvas& canvas, gfx::Paint& paint) {
        float const u = unit();
        BasketballGame const& g = game;
        float const r = g.ballRadius;
        // The middle of the backboard, one unit past the rim's right end, so that the board's left
        // face touches the rim. With hoopX = 300, a half width of 20 and u = 4 it is 324, and the
        // board spans 320 to 328.
        float const bx = g.hoopX + g.rimHalfWidth + u;
        fillBox(canvas, paint, kBoard, bx - u, g.rimY - g.boardHeight, bx + u, g.rimY + 2.0f * r);
        fillBox(canvas, paint, kBoardLight, bx, g.rimY - g.boardHeight, bx + 0.5f * u, g.rimY + 2.0f * r);
        fillBox(canvas, paint, kBoardSquare, bx - 0.75f * u, g.rimY - 0.24f * g.boardHeight, bx + 0.75f * u,
                g.rimY + 0.16f * g.boardHeight);
        // The post starts where the board ends, two ball radii below the rim, and stands on the
        // floor line.
        fillBox(canvas, paint, kPost, bx - 0.25f * u, g.rimY + 2.0f * r, bx + 0.75f * u, g.floorY);
        float const half = 0.375f * u;
        fillBox(canvas, paint, kRim, g.hoopX - g.rimHalfWidth, g.rimY - half, g.hoopX + g.rimHalfWidth,
                g.rimY + half);
        // The knobs sit outside the rim's two ends, so they do not narrow the opening. The right
        // one overlaps the board and must be drawn after it.
        for (float const end : {g.hoopX - g.rimHalfWidth - 0.75f * u, g.hoopX + g.rimHalfWidth})
            fillBox(canvas, paint, kRim, end, g.rimY - 0.75f * u, end + 0.75f * u, g.rimY + 0.75f * u);
    }

    void drawWind(gfx::Canvas& canvas, gfx::Paint& paint) {
        float const u = unit();
        BasketballGame const& g = game;
        if (g.streakAlpha > 0) {
            // The shift puts the alpha into the empty top byte, which needs a value of at most
            // 255.
            std::uint32_t const colour = kStreak | (static_cast<std::uint32_t>(g.streakAlpha) << 24);
            for (WindStreak const& s : g.streaks) {
                // A streak extends from x in the direction of its speed: with x = 100 and a length
                // of 30 it covers 100 to 130 when moving right and 70 to 100 when moving left.
                float const l = s.speed >= 0.0f ? s.x : s.x - s.length;
                fillBox(canvas, paint, colour, l, s.y, l + s.length, s.y + 0.25f * u);
            }
        }
        // The label needs a wind stronger than 50 either way. The streaks above do not depend on
        // this and may show without it.
        if (std::fabs(g.wind) <= 50.0f) return;
        std::string const label =
            g.wind > 0.0f ? i18n::tr("basket.wind_r", "Wind >>>") : i18n::tr("basket.wind_l", "<<< Wind");
        // The size must be set before measuring and match the one the label is drawn with, or the
        // box would not fit the text. The added 3u leave 1.5u on each side.
        paint.textSize = 2.0f * u;
        float const boxW = paint.measureText(label) + 3.0f * u;
        float const left = panel.x + (panel.w - boxW) / 2.0f;
        float const top = g.courtTop + u;
        fillBox(canvas, paint, kWindBox, left, top, left + boxW, top + 3.0f * u);
        shapes::text(canvas, paint, label, panel.x + panel.w / 2.0f, top + 0.72f * 3.0f * u, 2.0f * u, kWindText,
                     gfx::Paint::Center);
    }

    // Builds the ball from thin strips around (bx, by). The centre is passed in because an aimed
    // ball is drawn at its bobbing height, not at the stored ball position.
    void drawBall(gfx::Canvas& canvas, gfx::Paint& paint, float bx, float by) {
        float const u = unit();
        float const r = game.ballRadius;
        float const s = 0.5f * u;
        float const seam = 0.4f * u;
        // Strips from the centre to the edge, each half a unit high. With u = 8 and r = 32 this is
        // 8, so rows run from -8 to 8. The minimum of 4 keeps a tiny ball round and the divisions
        // by k valid.
        int const k = std::max(4, static_cast<int>(r / s));
        canvas.save();
        // The turn is about the ball's own centre and covers everything up to the restore, so
        // light, shade and seams spin together.
        canvas.rotate(game.spin, bx, by);
        for (int i = -k; i <= k; ++i) {
            float const t = static_cast<float>(i) / static_cast<float>(k);
            // Half the width of the circle at this height: at t = 0.6 it is 0.8r. The max keeps a
            // rounding error at the ends from reaching the square root as a negative number.
            float const hw = r * std::sqrt(std::max(0.0f, 1.0f - t * t));
            float const top = by + t * r;
            fillBox(canvas, paint, kBall, bx - hw, top, bx + hw, top + s);
            // With k = 8 the light covers the left of rows -8 to -2 and the shade the right of
            // rows 2 to 8, which leaves three rows in the middle untinted.
            if (i <= -(k / 3)) fillBox(canvas, paint, kBallLight, bx - 0.7f * hw, top, bx, top + s);
            if (i >= k / 3) fillBox(canvas, paint, kBallShade, bx, top, bx + 0.6f * hw, top + s);
            // Rows that have shrunk to the seam's measure or less, as at the top and bottom, get
            // no seam.
            if (2.0f * hw > seam) fillBox(canvas, paint, kSeam, bx - seam, top, bx + seam, top + s);
        }
        // The same circle walked from left to right, to lay the horizontal seam in upright pieces.
        for (int i = -k; i <= k; ++i) {
            float const t = static_cast<float>(i) / static_cast<float>(k);
            float const hh = r * std::sqrt(std::max(0.0f, 1.0f - t * t));
            if (2.0f * hh > seam) fillBox(canvas, paint, kSeam, bx + t * r, by - seam, bx + t * r + s, by + seam);
        }
        // The two side seams cover about the middle two thirds, rows -5 to 5 for k = 8. Their
        // distance from the centre falls slightly from 0.6r towards the ends, which bends them.
        for (int i = -(2 * k / 3); i <= 2 * k / 3; ++i) {
            float const t = static_cast<float>(i) / static_cast<float>(k);
            float const hw = r * std::sqrt(std::max(0.0f, 1.0f - t * t));
            float const off = (0.6f - 0.1f * t * t) * r;
            if (hw < off) continue;
            float const top = by + t * r;
            fillBox(canvas, paint, kSeam, bx - off - seam, top, bx - off + seam, top + s);
            fillBox(canvas, paint, kSeam, bx + off - seam, top, bx + off + seam, top + s);
        }
        canvas.restore();
    }

    void drawNet(gfx::Canvas& canvas, gfx::Paint& paint) {
        float const u = unit();
        BasketballGame const& g = game;
        float const b = g.rimHalfWidth;
        // The net swings by up to one unit while the shake timer is above zero, then hangs
        // straight.
        float const sway = g.netShakeTimer > 0.0f ? u * std::sin(12.0f * g.netShakeTimer) : 0.0f;
        float const depth = g.netBottom - g.rimY;
        for (int j = 0; j <= 5; ++j) {
            float const x0 = g.hoopX - b + 2.0f * b * static_cast<float>(j) / 5.0f;
            // Strands start across the whole rim and end at 0.4 of its width. With hoopX = 300 and
            // b = 20 the outer ones run from 280 to 292 and from 320 to 308. Only the lower end
            // gets the full sway, so the net stays fixed to the rim.
            float const x1 = g.hoopX - 0.4f * b + 0.8f * b * static_cast<float>(j) / 5.0f + sway;
            // A slanted strand is suggested by four short upright dashes along its line.
            for (float const f : {0.125f, 0.375f, 0.625f, 0.875f}) {
                float const mx = x0 + (x1 - x0) * f;
                float const my = g.rimY + depth * f;
                fillBox(canvas, paint, kStrand, mx - 0.15f * u, my - 0.25f * u, mx + 0.15f * u, my + 0.25f * u);
            }
        }
        for (float const f : {0.25f, 0.5f, 0.75f}) {
            // The same narrowing as the strands: halfway down, 0.7b = 14 meets the outer strand at
            // 314. The shift by f * sway keeps the rings on the swinging strands.
            float const half = b * (1.0f - 0.6f * f);
            float const ry = g.rimY + f * depth;
            fillBox(canvas, paint, kRing, g.hoopX - half + f * sway, ry - 0.15f * u, g.hoopX + half + f * sway,
                    ry + 0.15f * u);
        }
    }

    void drawGamePhase(gfx::Canvas& canvas, gfx::Paint& paint) {
        float const u = unit();
        BasketballGame const& g = game;
        float const inset = panel.ui.borderWidth;
        canvas.save();
        // Keeps streaks and a ball that leave the court from painting over the panel's border. The
        // restore at the end lifts the clip.
        canvas.clipRect(panel.x + inset, panel.y + inset, panel.x + panel.w - inset, panel.y + panel.h - inset);
        drawCourt(canvas, paint);
        float const r = g.ballRadius;
        if (g.phase == BasketballGame::Aim) {
            // The guide covers the whole bobbing range, with a ball radius added at both ends
            // because bobTop and bobBottom are positions of the centre.
            fillBox(canvas, paint, kGuide, g.ballStartX - 0.25f * u, g.bobTop - r, g.ballStartX + 0.25f * u,
                    g.bobBottom + r);
            // A band around the rim's height in the ball's column: with r = 10 and the rim at 200
            // it reaches from 170 to 230.
            fillBox(canvas, paint, kMarker, g.ballStartX - 2.0f * r, g.rimY - 3.0f * r, g.ballStartX + 2.0f * r,
                    g.rimY + 3.0f * r);
        }
        drawHoop(canvas, paint);
        drawWind(canvas, paint);
        if (g.phase == BasketballGame::Aim) {
            drawBall(canvas, paint, g.ballStartX, bobY(g));
        } else {
            drawBall(canvas, paint, g.ballX, g.ballY);
        }
        // The net comes after the ball, so a ball dropping through the hoop is seen behind the
        // strands.
        drawNet(canvas, paint);

        float const counters = g.courtTop - 1.5f * u;
        // throwsDone + 1 is the throw in progress. Once the last throw is counted it would read
        // 6/5, so it is capped at the total.
        shapes::text(canvas, paint,
                     i18n::tr("basket.throw", "Wurf {{n}}/{{total}}",
                              {{"n", core::str(std::min(g.throwsDone + 1, kBasketballThrows))},
                               {"total", core::str(kBasketballThrows)}}),
                     panel.x + 3.0f * u, counters, 2.0f * u, 0xffffdc3cu);
        shapes::text(canvas, paint, i18n::tr("basket.hits", "Treffer: {{n}}", {{"n", core::str(g.hits)}}),
                     panel.x + panel.w - 3.0f * u, counters, 2.0f * u, kGreen, gfx::Paint::Right);
        shapes::text(canvas, paint, i18n::tr("basket.stake", "Einsatz: {{n}}", {{"n", core::str(g.stake)}}),
                     panel.x + panel.w / 2.0f, counters, 1.75f * u, 0xffc8b464u, gfx::Paint::Center);

        float const below = g.courtBottom + 3.0f * u;
        float const cx = panel.x + panel.w / 2.0f;
        // While the ball is in flight none of these branches applies and the line below the court
        // stays empty.
        if (g.phase == BasketballGame::Aim) {
            shapes::text(canvas, paint, i18n::tr("basket.tap", "Tippe zum Werfen!"), cx, below, 2.0f * u,
                         0xffb4b4c8u, gfx::Paint::Center);
        } else if (g.phase == BasketballGame::Scored) {
            shapes::text(canvas, paint, i18n::tr("basket.scored", "TREFFER!"), cx, below,
                         3.0f * u * (0.9f + 0.1f * std::sin(6.0f * animTime)), kGreen, gfx::Paint::Center);
        } else if (g.phase == BasketballGame::Missed) {
            shapes::text(canvas, paint, i18n::tr("basket.missed", "Daneben!"), cx, below, 2.5f * u, kRed,
                         gfx::Paint::Center);
        }
        canvas.restore();
    }

    void drawResultPhase(gfx::Canvas& canvas, gfx::Paint& paint) {
        float const u = unit();
        float const y = panel.y, h = panel.h;
        float const cx = panel.x + panel.w / 2.0f;
        // Three fifths of the throws win, compared in whole numbers: of five throws, 3 hits give
        // 15 >= 15 and 2 hits give 10. This must agree with the stakes listed in drawBetPhase.
        bool const won = game.hits * 5 >= 3 * kBasketballThrows;
        shapes::text(canvas, paint,
                     i18n::tr("basket.result", "{{a}} / {{b}} Treffer",
                              {{"a", core::str(game.hits)}, {"b", core::str(kBasketballThrows)}}),
                     cx, y + 0.30f * h, 4.0f * u, won ? kGreen : kRed, gfx::Paint::Center);
        if (won) {
            shapes::text(canvas, paint, i18n::tr("basket.won", "GEWONNEN!"), cx, y + 0.45f * h, 3.5f * u,
                         0xffffdc32u, gfx::Paint::Center);
            shapes::text(canvas, paint,
                         i18n::tr("basket.win_coins", "+{{n}} Münzen!", {{"n", core::str(game.payout)}}), cx,
                         y + 0.55f * h, 3.0f * u * (0.9f + 0.1f * std::sin(4.0f * animTime)), kGreen,
                         gfx::Paint::Center);
        } else {
            shapes::text(canvas, paint, i18n::tr("basket.lost", "Verloren!"), cx, y + 0.45f * h, 3.5f * u, kRed,
                         gfx::Paint::Center);
            shapes::text(canvas, paint,
                         i18n::tr("basket.lost_coins", "-{{n}} Münzen", {{"n", core::str(game.stake)}}), cx,
                         y + 0.55f * h, 2.5f * u, 0xffb49696u, gfx::Paint::Center);
        }
        float const bw = 0.35f * panel.w, bh = 6.0f * u;
        // Set anew each frame, so the tap area follows the panel, and before the flag below allows
        // press to use it.
        againRect = {panel.x + (panel.w - bw) / 2.0f, y + 0.72f * h, bw, bh};
        fillBox(canvas, paint, kAgainFill, againRect.x, againRect.y, againRect.right(), againRect.bottom());
        fillBox(canvas, paint, kAgainStrip, againRect.x, againRect.y, againRect.right(), againRect.y + u);
        shapes::text(canvas, paint, i18n::tr("basket.again", "Nochmal"), cx, againRect.y + 0.65f * bh, 2.5f * u,
                     0xffffffffu, gfx::Paint::Center);
        againShown = true;
    }

    BasketballGame game;  // phase, stake, court, ball, wind and the throws of the game
    // Holds a usable position only while againShown is true.
    gui::Rect againRect;
    bool againShown = false;
    std::unique_ptr<gfx::Bitmap> wallPicture;  // the brick wall at the court size it was painted for
    // The unit the wall picture was painted with; a different one makes drawWall paint it again.
    float wallUnit = 0.0f;
};

}  // namespace

std::unique_ptr<GameState> makeBasketballState(GameView& view) { return std::make_unique<BasketballState>(view); }

}  // namespace game
