/*
 * Carries one spin from the draw to the payout. startSpin fixes the three targets before a reel
 * moves, so the moment of a STOP decides where a reel halts but not which symbol it shows.
 * stepSlot then advances the same SlotSpin frame by frame, stopping overdue reels through stopReel
 * and braking them to their stop positions. Once all three stand it calls evaluate, which pays and
 * books the result a single time. The stake is only recorded here and scales the payout.
 */
#include "game/slot_machine.h"

#include <algorithm>
#include <string>

#include "core/rng.h"
#include "core/strings.h"
#include "game/betting.h"
#include "game/game_model.h"
#include "game/items/price.h"
#include "i18n/i18n.h"

namespace game {

namespace {

float freeSpeed(int reel) { return 12.0f + 1.5f * static_cast<float>(reel); }

// evaluated is set first and stays set until the next startSpin, which keeps stepSlot from paying
// the same spin again.
void evaluate(GameModel& model, SlotSpin& s, std::vector<Symbol> const& symbols, RuleOutcome& out) {
    s.evaluated = true;
    int const t0 = s.reelTarget[0], t1 = s.reelTarget[1], t2 = s.reelTarget[2];
    float const m = bettingMultiplier(model);
    if (t0 == t1 && t1 == t2) {
        // A target beyond a shorter symbols list gives multiplier 0 instead of a read past its
        // end.
        float const symbolMult = t0 >= 0 && t0 < static_cast<int>(symbols.size()) ? symbols[t0].multiplier : 0.0f;
        s.payout = static_cast<int>(static_cast<float>(s.stake) * symbolMult * m);
        payWinnings(model, s.payout);
        bookGamblingResult(model, kGamblingWinXp,
                           i18n::tr("slot.jackpot_banner", "JACKPOT! +{{n}} Münzen!", {{"n", core::str(s.payout)}}));
        out.playSound("slot_jackpot");
        model.achievements.unlock("slot_jackpot");
    } else if (t0 == t1 || t1 == t2 || t0 == t2) {
        // Three equal were handled above, so exactly two match here. With m = 1 a stake of 5 pays
        // 2, and a stake of 1 truncates to 0 and is raised to 1.
        s.payout = std::max(1, static_cast<int>(static_cast<float>(s.stake) * 0.5f * m));
        payWinnings(model, s.payout);
        bookGamblingResult(model, 12, {});
        out.playSound("btn_click");
    } else {
        s.payout = 0;
        bookGamblingResult(model, kGamblingLossXp, {});
        out.playSound("miss");
    }
    s.resultShown = true;
}

}  // namespace

std::vector<Symbol> slotSymbols() {
    struct Row {
        char const* emoji;
        std::uint32_t colour;
    };
    // The row order defines the target numbers 0 to 5. The emoji text is also the key for the
    // price lookup.
    static constexpr Row kRows[kSlotSymbolCount] = {
        {"🍒", 0xffdc2828u}, {"🍋", 0xffe6dc32u}, {"🔔", 0xffdcb432u},
        {"⭐", 0xffffc832u}, {"💎", 0xff64b4ffu}, {"7", 0xffff3232u},
    };
    std::vector<Symbol> out;
    for (Row const& r : kRows) out.push_back({r.emoji, r.colour, price::slotMultiplier(r.emoji)});
    return out;
}

// Resets every field, so one SlotSpin can be reused without remains of the last spin.
void startSpin(SlotSpin& s, int stake, core::Rng& rng) {
    for (int i = 0; i < kSlotReels; ++i) {
        s.reelTarget[i] = static_cast<int>(rng.next() % static_cast<std::uint32_t>(kSlotSymbolCount));
        s.reelPos[i] = 0.0f;
        s.reelSpeed[i] = freeSpeed(i);
        s.stopping[i] = s.stopped[i] = false;
        s.stopPos[i] = 0.0f;
    }
    s.evaluated = s.resultShown = false;
    s.resultTimer = 0.0f;
    s.payout = 0;
    s.startTimer = kSlotStartUp;
    s.spinTime = 0.0f;
    s.stake = stake;
}

float slotStopPosition(float pos, int target) {
    int const n = kSlotSymbolCount;
    int const k = static_cast<int>(pos + 3.0f);
    // The inner remainder can be negative in C++, hence the + n. For pos 7.4 and target 1: k = 10
    // shows symbol 4, the remainder -3 becomes 3, and the reel stops at 13, which shows 1.
    return static_cast<float>(k + ((target - k % n) % n + n) % n);
}

bool stopReel(SlotSpin& s, int reel) {
    if (reel < 0 || reel >= kSlotReels || s.stopping[reel] || s.stopped[reel]) return false;
    s.stopPos[reel] = slotStopPosition(s.reelPos[reel], s.reelTarget[reel]);
    s.stopping[reel] = true;
    return true;
}

SlotStep stepSlot(GameModel& model, SlotSpin& s, std::vector<Symbol> const& symbols, float dt) {
    SlotStep step;
    s.spinTime += dt;
    for (int i = 0; i < kSlotReels; ++i)
        if (!s.stopped[i] && !s.stopping[i] && s.spinTime >= kAutoStopTime[i]) stopReel(s, i);
    int standing = 0;
    for (int i = 0; i < kSlotReels; ++i) {
        if (s.stopped[i]) {
            ++standing;
        } else if (s.stopping[i]) {
            float const d = s.stopPos[i] - s.reelPos[i];
            // A long frame can carry the reel past its stop. d is then negative, and this test
            // sets the reel back exactly onto the symbol.
            if (d <= 0.02f) {
                s.reelPos[i] = s.stopPos[i];
                s.reelSpeed[i] = 0.0f;
                s.stopped[i] = true;
                step.outcome.playSound("slot_stop");
                ++standing;
            } else {
                // Braking follows the distance: full speed 20 from 5 symbols away, 8 at 2 symbols.
                // The floor of 1.5, reached below 0.375, keeps the reel from creeping ever slower
                // without arriving.
                s.reelSpeed[i] = std::clamp(4.0f * d, 1.5f, 20.0f);
                s.reelPos[i] += s.reelSpeed[i] * dt;
            }
        } else {
            s.reelSpeed[i] = freeSpeed(i);
            s.reelPos[i] += s.reelSpeed[i] * dt;
        }
    }
    if (standing == kSlotReels && !s.evaluated) {
        evaluate(model, s, symbols, step.outcome);
        step.finished = true;
    }
    return step;
}

}  // namespace game
