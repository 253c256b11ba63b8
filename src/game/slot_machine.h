// The slot machine as rules: its six symbols, a spin whose three targets are
// drawn at the start, the reels turning and stopping by a STOP or by
// themselves, and the evaluation with payout, experience and banner. The
// slot machine screen draws the reels and routes the taps.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/rule_outcome.h"

namespace core {
class Rng;
}

namespace game {

class GameModel;

struct Symbol {
    char const* emoji;
    std::uint32_t colour;
    float multiplier;
};
inline constexpr int kSlotSymbolCount = 6;
inline constexpr int kSlotReels = 3;
inline constexpr float kSlotStartUp = 0.8f;
inline constexpr float kAutoStopTime[kSlotReels] = {2.5f, 4.0f, 5.5f};

// The six symbols in reel order, each multiplier from the price table.
std::vector<Symbol> slotSymbols();

struct SlotSpin {
    std::array<float, kSlotReels> reelPos{};
    std::array<float, kSlotReels> reelSpeed{};
    std::array<int, kSlotReels> reelTarget{};
    std::array<bool, kSlotReels> stopping{};
    std::array<bool, kSlotReels> stopped{};
    std::array<float, kSlotReels> stopPos{};
    bool evaluated = false;
    bool resultShown = false;
    float resultTimer = 0.0f;
    int payout = 0;
    float startTimer = 0.0f;
    float spinTime = 0.0f;
    int stake = 0;
};

// Draws the three targets (one draw each, mod 6) and sets the reels turning
// at 12 + 1.5 i symbols a second.
void startSpin(SlotSpin& spin, int stake, core::Rng& rng);
// The first whole position of at least int(pos + 3) that shows target.
float slotStopPosition(float pos, int target);
// Fixes the stop position of a reel turning freely; false for a reel
// already stopping or standing, or out of range.
bool stopReel(SlotSpin& spin, int reel);

struct SlotStep {
    RuleOutcome outcome;  // "slot_stop" per reel that came to stand, then the result's
    bool finished = false;  // the third reel stood and the spin was paid out in this step
};
// One frame of a spin: the start-up, the automatic stops, the reels, and
// the evaluation in the step in which the third reel stands: three equal
// pay trunc(stake x symbol multiplier x m) with 25 experience, the jackpot
// banner (or the level-up) and the "slot_jackpot" achievement; two equal
// max(1, trunc(stake x 0.5 x m)) with 12; none 8.
SlotStep stepSlot(GameModel& model, SlotSpin& spin, std::vector<Symbol> const& symbols, float dt);

}  // namespace game
