// The fuse game of the morris machine as rules: the grid size for a view,
// the bomb count of a level, flags, and uncovering with the bombs laid at
// the first uncovering, the flood and the end of a game with its payout. The
// screen lays it out and times the presses.
#pragma once

#include <vector>

#include "game/rule_outcome.h"

namespace core {
class Rng;
}

namespace game {

class GameModel;

inline constexpr float kFuseFlagHoldSeconds = 0.35f;

struct FuseGridSize {
    int cols = 9;
    int rows = 9;
};
// 7 x 7 on a portrait view whose shorter side is below 1600 px, else 9 x 9.
FuseGridSize fuseGridSize(float viewWidth, float viewHeight);
// clamp(2 level + 8, 10, cells / 3).
int fuseBombCount(int level, int cols, int rows);

struct FuseGame {
    int cols = 9;
    int rows = 9;
    std::vector<int> cells;  // -1 a bomb, else the bombs among the neighbours
    std::vector<bool> revealed;
    std::vector<bool> flagged;
    bool firstTap = true;
    int revealedCount = 0;
    int flagCount = 0;
    int bombs = 10;
    int stake = 0;

    int cellCount() const { return cols * rows; }
    int safeLeft() const { return cellCount() - bombs - revealedCount; }
};

// A covered grid of cols x rows (each 1..30) with no bombs laid yet.
void startFuse(FuseGame& game, int cols, int rows, int bombs, int stake);

// Lays the bombs outside the 3 x 3 block of first: every other cell in index
// order, shuffled from the back with one draw per cell after the first; the
// first `bombs` become bombs and every other cell counts its neighbours.
void layFuseBombs(FuseGame& game, int first, core::Rng& rng);

// Toggles the flag of a covered cell in the grid; false when it cannot.
bool toggleFuseFlag(FuseGame& game, int cell);

enum class FuseEnd { None, Won, Lost };
struct FuseUncover {
    RuleOutcome outcome;  // handled: something was uncovered
    FuseEnd end = FuseEnd::None;
    int payout = 0;
};

// Uncovers a covered, unflagged cell. The first one lays the bombs outside
// its 3 x 3 block (one draw per listed cell after the first). A bomb shows
// every bomb and loses the stake (8 experience); else the flood opens the
// cell and, from each 0, its neighbours, stopping at flags; the last safe
// cell pays trunc(stake x multiplier) with 25 experience ("🌟 " before a
// level-up message).
FuseUncover uncoverFuseCell(GameModel& model, FuseGame& game, int cell, core::Rng& rng);

}  // namespace game
