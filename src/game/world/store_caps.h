// What the animal buildings and hives hold at most: the day's yield stops at
// the stores' caps, and a saved building holding more is read back at the
// cap; animals beyond a building's places are not read.
#pragma once

#include <cstddef>

namespace game {

inline constexpr int kEggCap = 50;
inline constexpr int kMilkCap = 30;
inline constexpr int kPorkCap = 30;
inline constexpr int kWoolCap = 80;
inline constexpr int kSheepMilkCap = 20;
inline constexpr int kHoneyCap = 40;
// The colonies a hive holds; the hive screen lets no more in.
inline constexpr int kMaxBeeColonies = 4;
// The animals each building has places for; its screen lets no more in.
inline constexpr std::size_t kCoopPlaces = 6;
inline constexpr std::size_t kCowBarnPlaces = 2;
inline constexpr std::size_t kPigBarnPlaces = 2;
inline constexpr std::size_t kSheepPenPlaces = 4;
inline constexpr std::size_t kStablePlaces = 4;

}  // namespace game
