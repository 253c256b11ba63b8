// What the four coin games share as rules: the stake amounts, taking a stake,
// paying a win and booking the GAMBLING experience with its banner. The
// screens lay the games out and play the outcomes.
#pragma once

#include <cstdint>
#include <string>

#include "game/rule_outcome.h"

namespace game {

class GameModel;

inline constexpr std::uint32_t kBettingBannerColour = 0xffffe650u;
inline constexpr int kGamblingWinXp = 25;
inline constexpr int kGamblingLossXp = 8;

// The multiplier of a win: 2 + GAMBLING level / 100; 2 without a player.
float bettingMultiplier(GameModel const& game);

// Takes amount coins under the reason "Einsatz" and queues takenSound (null:
// none). With fewer coins than the amount it shows noCoins, the game's own
// "Nicht genug Münzen!", and takes nothing; so it does, with the banner that
// the purse is full, when the best win of the stake would not fit in it.
// handled: the stake was taken.
RuleOutcome takeStake(GameModel& game, int amount, std::string const& noCoins, char const* takenSound);

// Pays payout coins under "gewonnen" (none for 0 or less).
void payWinnings(GameModel& game, int payout);

// Grants xp GAMBLING experience and shows the level-up message, with
// levelUpPrefix in front, when the level rose, else ownBanner (an empty
// text: no banner). The level-up message, or empty.
std::string bookGamblingResult(GameModel& game, int xp, std::string const& ownBanner,
                               std::string const& levelUpPrefix = {});

// The coin games that climb a level with each won round.
enum class RoundGame { Pairs, Fuse };

struct RoundLadderStep {
    int level = 1;         // the level of the next round
    bool climbed = false;  // the round was won
};
// A round's result was seen: a win climbs one level (not past the top of
// int) and unlocks the game's achievements of the level reached (pairs:
// "memory_10" from 10 on; fuse: "fuse_5" from 5, "fuse_10" from 10), a loss
// starts again at level 1.
RoundLadderStep climbRoundLadder(GameModel& game, RoundGame round, int level, bool won);

}  // namespace game
