// The banner colours that rules and screens share: plain feedback, gold news
// (a level reached, a rare find) and a failure.
#pragma once

#include <cstdint>

namespace game {

inline constexpr std::uint32_t kInfoColour = 0xffffe650u;
inline constexpr std::uint32_t kLevelUpColour = 0xffffd700u;
inline constexpr std::uint32_t kFailureColour = 0xffdc5a3cu;

}  // namespace game
