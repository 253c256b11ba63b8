// The merchant screen's public face: which merchant it is and what it shows.
// The screen itself comes from makeMerchantState.
#pragma once

#include <string>
#include <vector>

#include "game/gui/rect.h"

namespace game {

enum class ItemType : int;
enum class MerchantKind : int;

// The tab (0 buy, 1 sell, 2 recipes), the chip, the scroll of the current
// tab, the fling, the dialog, the recipe flash, and the rectangles and rows
// of the last draw.
struct MerchantShown {
    int tab = 0;
    int category = 0;
    float scroll = 0.0f;
    float maxScroll = 0.0f;
    float velocity = 0.0f;
    bool dialogOpen = false;
    bool dialogBuy = true;
    ItemType dialogItem = static_cast<ItemType>(-1);  // none
    int dialogPrice = 0;
    int dialogQty = 1;
    int dialogMax = 1;
    float flashTimer = 0.0f;
    std::string flashText;
    float headerTop = 0.0f;  // the header's lines stand below it
    float unit = 0.0f;       // the panel's interface unit
    float listTop = 0.0f;
    float listHeight = 0.0f;
    gui::Rect panel;
    gui::Rect tabs[3];
    gui::Rect minus, plus, max, confirm, cancel;
    std::vector<gui::Rect> rows;     // the current tab's shown rows
    std::vector<ItemType> rowItems;  // their items (a recipe's output)
};

class MerchantScreen {
public:
    virtual ~MerchantScreen() = default;

    virtual MerchantKind merchantKind() const = 0;
    virtual MerchantShown shown() const = 0;
};

}  // namespace game
