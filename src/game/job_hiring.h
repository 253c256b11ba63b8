// Hiring Minka for a job type and letting her go, as the job board screen
// asks: the board's own rules plus the banners the player reads.
#pragma once

#include <array>

#include "game/job_board.h"
#include "game/rule_outcome.h"

namespace game {

class GameModel;

// Puts a job of the type on the board: runs = count for TIMES, else 1.
// Refused (not handled, silent, with the "list full" banner) when the board
// holds its limit of entries or an active job of the type; accepted
// (handled, a click), it announces the hire and what the next run will
// cost. Nothing is paid here.
RuleOutcome hireJob(GameModel& model, JobType type, RepeatMode mode, int count);
// Takes every job of the type off the board, without refund, and says so
// with a click.
RuleOutcome dismissJob(GameModel& model, JobType type);

// What the next run of the type costs at the player's MANAGEMENT discount.
int jobCostNow(GameModel const& model, JobType type);

// The board's price list of one frame: every type's next run at the
// player's discount, each per-tile type's tiles counted once (0 for the
// others). All zero without a world or a player.
struct JobPrices {
    std::array<int, kJobTypeCount> tiles{};
    std::array<int, kJobTypeCount> costs{};
};
JobPrices jobPricesNow(GameModel const& model);

}  // namespace game
