// What the animal buildings and hives hold at most: the day's yield stops at
// these, and a saved building holding more is read back at the cap.
#pragma once

namespace game {

inline constexpr int kEggCap = 50;
inline constexpr int kMilkCap = 30;
inline constexpr int kPorkCap = 30;
inline constexpr int kWoolCap = 80;
inline constexpr int kSheepMilkCap = 20;
inline constexpr int kHoneyCap = 40;
// The colonies a hive holds; the hive screen lets no more in.
inline constexpr int kMaxBeeColonies = 4;

}  // namespace game
