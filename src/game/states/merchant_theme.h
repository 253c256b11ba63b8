// How each merchant's screen looks: one record of colours and the buy tab's
// emoji per merchant.
#pragma once

#include <cstdint>
#include <string>

#include "game/merchants.h"

namespace game {

struct MerchantTheme {
    std::uint32_t panelFill, panelBorder, accent, titleColor, priceColor;
    std::uint32_t tabActiveFill, tabActiveBorder, tabActiveText, tabFill, tabBorder, tabText;
    std::uint32_t separator, scrollThumb, rowEven, rowOdd;
    std::uint32_t nameColor, nameDim, stockColor, stockDim, buyFill, buyBorder;
    std::uint32_t closeFill, closeGlyph, closePressed;
    std::uint32_t dialogFill, dialogBorder, dialogTitle;
    std::uint32_t stepFill, stepBorder, stepOffFill, stepOffBorder, stepOffText, maxFill, maxBorder;
    std::uint32_t ownedOverlay, ownedFill, ownedBorder, recipeBuyFill, recipeBuyBorder, ownedText;
    std::uint32_t recipeName, recipeNameDim;
    char const* tabIcon;
};

extern MerchantTheme const kShopTheme;
extern MerchantTheme const kJewelerTheme;
extern MerchantTheme const kWoodTheme;
extern MerchantTheme const kCookTheme;
extern MerchantTheme const kArmorerTheme;

// The kind's theme; a value outside 0..4 gives the shop's.
MerchantTheme const& merchantTheme(MerchantKind kind);

}  // namespace game
