// The highest values the game counts up to. Each counter stops at its limit
// and the save readers take values up to the same one, so what the game
// writes it reads back.
#pragma once

#include <algorithm>

#include "core/saturate.h"

namespace game {

// The day count: a million days are some seventy years of play.
inline constexpr int kMaxDay = 1000000;
// Days counted on one thing: the age of a placed object or a pen animal (the
// longest lifespan is 2000 days), a plot's or a fruit tree's days.
inline constexpr int kMaxDays = 1000000;
// Experience of skills and roaming chickens, coins spent, quests handed in,
// catches and other tallies: far beyond play, yet leaving the daily
// additions room below the end of int.
inline constexpr int kMaxTally = 1000000000;

// A tame roaming chicken's top level; its experience counts on as a tally.
inline constexpr int kTopChickenLevel = 20;
// A windmill's top level and the experience each level takes.
inline constexpr int kTopWindmillLevel = 20;
inline constexpr int kWindmillXpPerLevel = 50;

// Placed objects of a kind the world holds at most: the one house, and the
// city portal beside the player's one teleporter.
inline constexpr int kMaxHouses = 1;
inline constexpr int kMaxTeleporters = 2;

// value + amount, stopping at limit (and at the ends of int on the way).
inline int countUp(int value, int amount, int limit) { return std::min(core::addSaturated(value, amount), limit); }

}  // namespace game
