// The 64-bit key of a tile: x in the high half, y (as unsigned 32 bits) in the
// low half. Keys the farm-tile map, the safe zone and the sprinkler set.
#pragma once

#include <cstdint>

namespace game {

constexpr std::uint64_t tileKey(int x, int y) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

constexpr int tileKeyX(std::uint64_t key) { return static_cast<int>(static_cast<std::uint32_t>(key >> 32)); }
constexpr int tileKeyY(std::uint64_t key) { return static_cast<int>(static_cast<std::uint32_t>(key)); }

}  // namespace game
