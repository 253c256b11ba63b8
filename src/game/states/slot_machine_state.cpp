// The slot machine: the stake screen with its pay table, three reels that
// turn to targets drawn at the spin start and stop by STOP or by themselves,
// and the result under the machine. The spin is the slot machine's rules;
// this screen draws the machine and routes the taps.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/rng.h"
#include "core/strings.h"
#include "game/betting.h"
#include "game/gui/fit_text.h"
#include "game/gui/target.h"
#include "game/items/item_type.h"
#include "game/items/price.h"
#include "game/player.h"
#include "game/slot_machine.h"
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

constexpr BettingColours kColours{190, 0xff190c0cu, 0xffb42828u, 0xff501e1eu, 0xff783232u};
constexpr std::uint32_t kWhite = 0xffffffffu;
constexpr std::uint32_t kButtonFill = 0xff822828u, kButtonStrip = 0xffc83c3cu;

// A round goes from Bet to Spin when a stake is accepted, to Result when the rules report the end,
// and back to Bet by the again button. update() moves the spin on, draw() shows it and records the
// button rectangles, and press() tests taps against those recorded rectangles. What can be tapped
// is therefore what the last frame showed.
class SlotMachineState : public BettingScreen {
public:
    enum Phase : int { Bet = 0, Spin = 1, Result = 2 };

    explicit SlotMachineState(GameView& view) : BettingScreen(view, kColours), symbols(slotSymbols()) {}

    // The start timer is lowered before stepSlot sees the spin, so the rules work with this
    // frame's value. The two phase tests are separate on purpose: the frame in which the spin
    // finishes already counts its dt towards the result timer.
    void update(float dt) override {
        tick(dt);
        spin.startTimer = std::max(0.0f, spin.startTimer - dt);
        if (phase == Spin) {
            SlotStep const step = stepSlot(view, spin, symbols, dt);
            // Sounds are taken from every step, not just from the last one, so events in the
            // middle of the spin can be heard too.
            playOutcomeSounds(view, step.outcome);
            if (step.finished) phase = Result;
        }
        if (phase == Result) spin.resultTimer += dt;
    }

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        panel.drawPanel(canvas, paint);
        // Texts that belong to no button or card belong to the panel's body.
        auto body = gui::textBox(canvas, panel.bodyRect());
        drawGameTitle(canvas, paint, panel, i18n::tr("slot.title", "EINARMIGER BANDIT"), 0xffffdc3cu, 2.0f);
        // Spin and Result share one drawing, which keeps the reels on view behind the result text.
        if (phase == Bet) {
            drawBetPhase(canvas, paint);
        } else {
            drawSpinPhase(canvas, paint);
        }
    }

    char const* name() const override { return "SlotMachine"; }

private:
    // Only the phase changes. The stake keeps its last value until touchBet accepts another.
    void enterBet() override { phase = Bet; }

    void press(float x, float y) override {
        if (phase == Bet) {
            touchBet(x, y);
        } else if (phase == Spin) {
            // The list holds just the reels that could still be stopped at the last frame;
            // drawStop leaves out those that stand or are slowing. The target's value is the
            // reel's index, which is needed because a position in this list says nothing about the
            // reel once another has dropped out.
            for (gui::Target<int> const& b : stopButtons) {
                if (!b.contains(x, y)) continue;
                stopReel(spin, b.value);
                view.soundManager.play("btn_click");
                break;
            }
        } else if (spin.resultTimer > 1.2f && againButton.contains(x, y)) {
            phase = Bet;
        }
    }

    // The tap is matched against the stake buttons recorded by drawBetPhase. A result of zero or
    // less means that no stake was taken, and the screen stays in the Bet phase.
    void touchBet(float x, float y) {
        int const amount =
            takeTappedStake(view, betButtons, x, y, i18n::tr("slot.no_coins", "Nicht genug Münzen!"), "slot_spin");
        if (amount <= 0) return;
        // Kept apart from the spin because the stake line and the loss text show it until the next
        // round.
        stake = amount;
        startSpin(spin, stake, core::rng());
        phase = Spin;
    }

    // Places everything by fractions of the panel's height, and rebuilds the stake buttons that
    // touchBet will test.
    void drawBetPhase(gfx::Canvas& canvas, gfx::Paint& paint) {
        float const u = panel.ui.unit;
        float const x = panel.x, y = panel.y, w = panel.w, h = panel.h;
        float const cx = x + w / 2.0f;
        shapes::text(canvas, paint, i18n::tr("slot.intro", "Setze Münzen und zieh den Hebel!"), cx, y + 0.25f * h,
                     2.5f * u, 0xffc8c8d2u, gfx::Paint::Center);

        float const bandTop = y + 0.3f * h, bandBottom = y + 0.64f * h;
        // The band is shared by the symbols and two more lines, the heading and the pair. With 8
        // symbols each line gets 0.034 of the height: the first baseline lies 1.75 lines below the
        // band's top, the pair's 9.75, and the band ends at 10.
        float const L = 0.34f * h / static_cast<float>(symbols.size() + 2);
        shapes::text(canvas, paint, i18n::tr("slot.paytable", "── Gewinntabelle ──"), cx, bandTop + 0.7f * L, 0.55f * L,
                     0xff8c8c96u, gfx::Paint::Center);
        fillBox(canvas, paint, 0x28ffffffu, x + 0.08f * w, bandTop + L, x + 0.92f * w, bandBottom + 0.3f * L);
        // Sorted in a copy. drawReel finds its symbols by their index in the member, so sorting
        // that one would change what the reels show. The stable sort leaves symbols with equal
        // multipliers in their usual order.
        std::vector<Symbol> order = symbols;
        std::stable_sort(order.begin(), order.end(),
                         [](Symbol const& a, Symbol const& b) { return a.multiplier > b.multiplier; });
        float const left = x + 0.08f * w, inner = 0.84f * w;
        float baseline = bandTop + 1.75f * L;
        for (Symbol const& s : order) {
            std::string const e(s.emoji);
            shapes::text(canvas, paint, e + "  " + e + "  " + e, left + 0.35f * inner, baseline, 0.55f * L, s.colour,
                         gfx::Paint::Center);
            shapes::text(canvas, paint, "×" + core::str(static_cast<int>(s.multiplier)), left + 0.78f * inner,
                         baseline, 0.55f * L, 0xffffdc3cu, gfx::Paint::Right);
            baseline += L;
        }
        // Runs after the loop, so the baseline already stands one line below the last symbol. The
        // factor for a pair is written out here and does not follow the rules by itself.
        shapes::text(canvas, paint, i18n::tr("slot.two_same", "2 Gleiche"), left + 0.35f * inner, baseline, 0.48f * L,
                     0xff82828cu, gfx::Paint::Center);
        shapes::text(canvas, paint, "×" + i18n::formatFloat1(0.5f), left + 0.78f * inner, baseline, 0.48f * L,
                     0xffc8b464u, gfx::Paint::Right);

        // Without a player the purse counts as empty, and every stake above zero is drawn as out
        // of reach.
        int const coins = view.player ? view.player->itemCount(ItemType::COIN) : 0;
        shapes::text(canvas, paint, i18n::tr("slot.coins", "{{n}} Münzen", {{"n", i18n::formatInt(coins)}}), cx,
                     y + 0.72f * h, 2.5f * u, 0xffffd700u, gfx::Paint::Center);

        betButtons.clear();
        int n = 0;
        int const* amounts = price::gamblingBetOptions(&n);
        float const bw = 0.18f * w, bh = 7.0f * u, gap = 2.0f * u;
        // Centres n buttons with n - 1 gaps between them. Four buttons on a panel 100 wide with a
        // unit of 1 take 4 × 18 + 3 × 2 = 78, so the row starts 11 from the left edge.
        float const rowLeft = x + (w - (static_cast<float>(n) * bw + static_cast<float>(n - 1) * gap)) / 2.0f;
        float const top = y + 0.78f * h;
        for (int i = 0; i < n; ++i) {
            float const l = rowLeft + static_cast<float>(i) * (bw + gap);
            bool const affordable = coins >= amounts[i];
            fillBox(canvas, paint, affordable ? kButtonFill : 0xff372d2du, l, top, l + bw, top + bh);
            if (affordable) fillBox(canvas, paint, kButtonStrip, l, top, l + bw, top + u);
            shapes::text(canvas, paint, core::str(amounts[i]), l + bw / 2.0f, top + 0.65f * bh, 2.5f * u,
                         affordable ? 0xffffdc3cu : 0xff645a5au, gfx::Paint::Center);
            // Stakes beyond the purse are recorded too. A tap on one then reaches takeTappedStake,
            // which is handed the text about missing coins.
            betButtons.push_back({amounts[i], l, top, bw, bh});
        }
        shapes::text(canvas, paint, i18n::tr("slot.bonus", "Gewinn-Bonus: x{{mult}}  |  Skill Lv{{lv}}",
                                             bettingMultiplierArgs(view)),
                     cx, y + 0.94f * h, 2.0f * u, 0xff9696a0u, gfx::Paint::Center);
    }

    // Draws one reel with three cells in view. The position is split into a whole part, which
    // selects the symbols, and a fraction, which shifts them within the window.
    void drawReel(gfx::Canvas& canvas, gfx::Paint& paint, int i, float l, float top, float rw, float H) {
        float const t = view.uiUnit;
        float const u = panel.ui.unit;
        fillBox(canvas, paint, 0xff0f0a0au, l - t, top - t, l + rw + t, top + H + t);
        fillBox(canvas, paint, 0xfff5f0e1u, l, top, l + rw, top + H);
        float const V = H / 3.0f;
        float const pos = spin.reelPos[i];
        int const whole = static_cast<int>(pos);
        float const frac = pos - static_cast<float>(whole);
        float const middle = top + H / 2.0f;
        canvas.save();
        // Cuts symbols that stick out of the window, which the loop below draws as well.
        canvas.clipRect(l, top, l + rw, top + H);
        // The reel is its symbols' box: those rolling past its ends are cut.
        auto reelBox = gui::textBox(canvas, {l, top, rw, H});
        // Five cells for a window of three. At a whole position their centres lie from 3.5 V down
        // to -0.5 V, so the outer two are outside; at a fraction of 0.5 the one for j = 2 is
        // centred on the upper edge and half visible.
        for (int j = -2; j <= 2; ++j) {
            // The remainder of a negative number is negative in C++, so the count is added and the
            // remainder taken again. With 8 symbols, whole = 1 and j = 2 give -1, then 7, a valid
            // index.
            int const index = (((whole - j) % kSlotSymbolCount) + kSlotSymbolCount) % kSlotSymbolCount;
            float const centre = top + 1.5f * V - static_cast<float>(j) * V + frac * V;
            // Full strength at the middle, less towards the edges. The centre of a neighbouring
            // cell is V away, two thirds of the half height, which gives 1 - 0.4 = 0.6 and an
            // alpha of about 153. Cells further out stop at 51, a fifth.
            float const fade = 1.0f - 0.6f * std::fabs(centre - middle) / (H / 2.0f);
            int const alpha = fade < 0.2f ? 51 : static_cast<int>(255.0f * fade);
            // The fade replaces the symbol's own alpha; the red, green and blue parts stay.
            std::uint32_t const colour =
                (symbols[index].colour & 0x00ffffffu) | (static_cast<std::uint32_t>(std::clamp(alpha, 0, 255)) << 24);
            float const size = 0.65f * V;
            shapes::text(canvas, paint, symbols[index].emoji, l + rw / 2.0f, centre + 0.35f * size, size, colour,
                         gfx::Paint::Center);
        }
        // The clip has to end before the green mark of a standing reel is drawn, since that lies
        // above the window.
        canvas.restore();
        // The pay line across the middle cell.
        fillBox(canvas, paint, 0x14ffc800u, l, top + V, l + rw, top + 2.0f * V);
        fillBox(canvas, paint, 0x3cffb400u, l, top + V, l + rw, top + V + 0.25f * u);
        fillBox(canvas, paint, 0x3cffb400u, l, top + 2.0f * V - 0.25f * u, l + rw, top + 2.0f * V);
        // Dark strips over the cell borders and along both sides shade the window. They come after
        // the symbols and so lie over them.
        fillBox(canvas, paint, 0x28000000u, l, top + V - 0.25f * u, l + rw, top + V + 0.25f * u);
        fillBox(canvas, paint, 0x28000000u, l, top + 2.0f * V - 0.25f * u, l + rw, top + 2.0f * V + 0.25f * u);
        fillBox(canvas, paint, 0x28000000u, l, top, l + u, top + H);
        fillBox(canvas, paint, 0x28000000u, l + rw - u, top, l + rw, top + H);
        if (spin.stopped[i])
            fillBox(canvas, paint, 0xff32c832u, l + rw / 2.0f - u, top - 2.0f * u, l + rw / 2.0f + u, top - 0.5f * u);
    }

    // Draws what stands under a reel, tested in this order: a tick once it has stopped, a grey
    // button while the start timer runs, then the live button, or its duller form when the reel is
    // already slowing. Only the live button is recorded for press().
    void drawStop(gfx::Canvas& canvas, gfx::Paint& paint, int i, float l, float rw, float reelBottom) {
        float const u = panel.ui.unit;
        float const bw = 0.9f * rw, bh = 5.0f * u;
        float const bl = l + (rw - bw) / 2.0f, top = reelBottom + 6.0f * u;
        float const cx = l + rw / 2.0f;
        auto box = gui::textBox(canvas, {bl, top, bw, bh});
        if (spin.stopped[i]) {
            shapes::text(canvas, paint, "✓", cx, top + 3.25f * u, 1.75f * u, 0xff32b432u, gfx::Paint::Center);
            return;
        }
        std::string const label = i18n::tr("slot.stop", "STOP");
        if (spin.startTimer > 0.0f) {
            fillBox(canvas, paint, 0xff3c3232u, bl, top, bl + bw, top + bh);
            shapes::text(canvas, paint, label, cx, top + 0.68f * bh, 2.0f * u, 0xff645a5au, gfx::Paint::Center);
            return;
        }
        bool const slowing = spin.stopping[i];
        fillBox(canvas, paint, slowing ? 0xff64501eu : 0xffb43232u, bl, top, bl + bw, top + bh);
        fillBox(canvas, paint, slowing ? 0xff826e28u : 0xffdc5050u, bl, top, bl + bw, top + u);
        shapes::text(canvas, paint, label, cx, top + 0.68f * bh, 2.0f * u, kWhite, gfx::Paint::Center);
        // The index goes along with the rectangle so that press() knows which reel to stop. A
        // slowing reel is left out, as it has already had its order.
        if (!slowing) stopButtons.push_back({i, {bl, top, bw, bh}});
    }

    void drawSpinPhase(gfx::Canvas& canvas, gfx::Paint& paint) {
        // Emptied at every frame, also in the Result phase, where no stop button is drawn and none
        // may remain.
        stopButtons.clear();
        float const u = panel.ui.unit;
        float const x = panel.x, y = panel.y, w = panel.w, h = panel.h;
        float const cx = x + w / 2.0f;
        shapes::text(canvas, paint, i18n::tr("slot.stake", "Einsatz: {{n}}", {{"n", core::str(stake)}}), cx,
                     y + 16.8f * u, 2.0f * u, 0xffffdc3cu, gfx::Paint::Center);

        float const bw = 0.75f * w, bodyH = 0.34f * h;
        float const bl = x + (w - bw) / 2.0f, bt = y + 0.26f * h;
        float const b = 1.25f * u;
        // Painted from the outside in, each box over the last: the outer rim, the body, the gold
        // frame and the two trim lines inside it.
        fillBox(canvas, paint, 0xff3c1919u, bl - u, bt - u, bl + bw + u, bt + bodyH + u);
        fillBox(canvas, paint, 0xff231212u, bl, bt, bl + bw, bt + bodyH);
        shapes::innerFrame(canvas, paint, 0xffc8aa28u, b, bl, bt, bl + bw, bt + bodyH);
        fillBox(canvas, paint, 0xffa0871eu, bl + b, bt + b, bl + bw - b, bt + b + 0.5f * u);
        fillBox(canvas, paint, 0xffa0871eu, bl + b, bt + bodyH - b - 0.5f * u, bl + bw - b, bt + bodyH - b);

        float const g = 2.5f * u;
        // The room inside the frame is shared by three reels and four gaps, one at each end and
        // two between. With a width of 100 and a unit of 1 that is (75 - 2.5 - 10) / 3, about
        // 20.8. The divisor and the gap count are written for three reels and do not follow
        // kSlotReels.
        float const rw = (bw - 2.0f * b - 4.0f * g) / 3.0f;
        float const rt = bt + b + 1.5f * u;
        float const H = bodyH - 2.0f * b - 3.0f * u;
        for (int i = 0; i < kSlotReels; ++i)
            drawReel(canvas, paint, i, bl + b + g + static_cast<float>(i) * (rw + g), rt, rw, H);
        shapes::text(canvas, paint, "▶", bl + 0.5f * u, rt + 0.53f * H, 2.0f * u, 0xffff3232u);
        shapes::text(canvas, paint, "◀", bl + bw - 0.5f * u, rt + 0.53f * H, 2.0f * u, 0xffff3232u, gfx::Paint::Right);

        float const reelBottom = rt + H;
        // Once all three stand, the hint to tap STOP no longer applies, though the phase may still
        // be Spin until the rules report the end.
        bool const allStand = spin.stopped[0] && spin.stopped[1] && spin.stopped[2];
        if (phase == Spin) {
            for (int i = 0; i < kSlotReels; ++i)
                drawStop(canvas, paint, i, bl + b + g + static_cast<float>(i) * (rw + g), rw, reelBottom);
            if (!allStand) {
                std::string const hint = spin.startTimer > 0.0f ? i18n::tr("slot.starting", "Walzen laufen an...")
                                                                : i18n::tr("slot.hint", "STOP tippen oder warten");
                // Leaves the size it found in the paint, from where the next call takes it. The
                // hint may fill 90 percent of the panel's width.
                gui::fitTextSize(paint, hint, 1.75f * u, 0.9f * w, u);
                shapes::text(canvas, paint, hint, cx, reelBottom + 13.0f * u, paint.textSize, 0xffa0968cu,
                             gfx::Paint::Center);
            }
        }
        // Both tests are needed: the rules decide through resultShown when the text may appear.
        if (phase == Result && spin.resultShown) drawResult(canvas, paint, reelBottom);
    }

    // Picks the wording from the three targets and the amount from the payout of the spin, so the
    // text relies on the rules judging the targets the same way.
    void drawResult(gfx::Canvas& canvas, gfx::Paint& paint, float reelBottom) {
        float const u = panel.ui.unit;
        float const x = panel.x, y = panel.y, w = panel.w, h = panel.h;
        float const cx = x + w / 2.0f;
        // Swings between 0.8 and 1.0, so the headline of 4 units breathes between 3.2 and 4 units.
        // One swing takes about 1.57 of animTime.
        float const pulse = 0.9f + 0.1f * std::sin(4.0f * animTime);
        float const headline = reelBottom + 11.0f * u;
        int const t0 = spin.reelTarget[0], t1 = spin.reelTarget[1], t2 = spin.reelTarget[2];
        // Three of a kind has to be tested first, because it would also pass as a pair. The pair
        // test includes the two outer reels: targets 4, 1, 4 count as two alike.
        if (t0 == t1 && t1 == t2) {
            shapes::text(canvas, paint, i18n::tr("slot.jackpot", "JACKPOT!"), cx, headline, 4.0f * u * pulse,
                         0xffffdc32u, gfx::Paint::Center);
            shapes::text(canvas, paint, i18n::tr("slot.win_coins", "+{{n}} Münzen!", {{"n", core::str(spin.payout)}}),
                         cx, headline + 5.0f * u, 3.0f * u, 0xff50ff50u, gfx::Paint::Center);
        } else if (t0 == t1 || t1 == t2 || t0 == t2) {
            shapes::text(canvas, paint, i18n::tr("slot.two_same", "2 Gleiche"), cx, headline, 3.0f * u * pulse,
                         0xffc8c864u, gfx::Paint::Center);
            shapes::text(canvas, paint, i18n::tr("slot.win_small", "+{{n}} Münzen", {{"n", core::str(spin.payout)}}),
                         cx, headline + 4.0f * u, 2.5f * u, 0xff96ff96u, gfx::Paint::Center);
        } else {
            shapes::text(canvas, paint, i18n::tr("slot.nothing", "Leider nichts!"), cx, headline, 3.5f * u,
                         0xffff5050u, gfx::Paint::Center);
            shapes::text(canvas, paint, i18n::tr("slot.lost_coins", "-{{n}} Münzen", {{"n", core::str(stake)}}), cx,
                         headline + 4.0f * u, 2.5f * u, 0xffb49696u, gfx::Paint::Center);
        }
        if (spin.resultTimer > 1.2f) {
            float const bw = 0.35f * w, bh = 6.0f * u;
            float const l = x + (w - bw) / 2.0f, top = y + 0.88f * h;
            // Recorded where it is drawn, so the button's look and its tap area cannot drift
            // apart.
            againButton = {l, top, bw, bh};
            fillBox(canvas, paint, kButtonFill, l, top, l + bw, top + bh);
            fillBox(canvas, paint, kButtonStrip, l, top, l + bw, top + u);
            shapes::text(canvas, paint, i18n::tr("slot.again", "Nochmal"), cx, top + 0.65f * bh, 2.5f * u, kWhite,
                         gfx::Paint::Center);
        }
    }

    // The order matters: reel positions select from this list by index.
    std::vector<Symbol> symbols;
    int phase = Bet;
    int stake = 0;
    SlotSpin spin;  // reels, targets, timers and payout of the spin on show
    std::vector<gui::Target<int>> stopButtons;  // by reel, as last drawn
    gui::Rect againButton;
};

}  // namespace

std::unique_ptr<GameState> makeSlotMachineState(GameView& view) { return std::make_unique<SlotMachineState>(view); }

}  // namespace game
