// The village's five merchants. The kind picks a merchant's screen and, with
// the same numbering, its row in the merchant tables.
#pragma once

namespace game {

enum class MerchantKind : int { Shop = 0, Jeweler = 1, Wood = 2, Cook = 3, Armorer = 4 };

inline constexpr int kMerchantKindCount = 5;

}  // namespace game
