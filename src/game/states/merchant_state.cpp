// A merchant's shop: tabs to buy, sell and buy recipes, category chips shared
// by the tabs, scrolling lists with a fling, and a quantity dialog whose
// minus and plus repeat while held. The offers, prices and trades are the
// catalogue's rules; this screen shows them in the merchant's colours, asks
// for them, and plays what they report. The draw also lays out: it stores
// the rectangles and rows the next input is tested against.
#include <memory>

#include "game/states/merchant_screen.h"
#include "game/states/states.h"

namespace game {

using merchant_screen::MerchantState;

std::unique_ptr<GameState> makeMerchantState(GameView& view, MerchantKind kind) {
    return std::make_unique<MerchantState>(view, kind);
}

MerchantShown merchant_screen::MerchantState::shown() const {
    MerchantShown s;
    s.tab = tab;
    s.category = static_cast<int>(category);
    s.scroll = scroll.offset;
    s.maxScroll = scroll.maxOffset;
    s.velocity = scroll.velocity;
    s.dialogOpen = dialogOpen;
    s.dialogBuy = dialogBuy;
    s.dialogItem = dialogItem;
    s.dialogPrice = dialogPrice;
    s.dialogQty = dialogQty;
    s.dialogMax = dialogMax;
    s.flashTimer = flashTimer;
    s.flashText = flashText;
    s.headerTop = headerTop;
    s.unit = panel.ui.unit;
    s.listTop = listTop;
    s.listHeight = listHeight;
    s.panel = panelRect;
    for (int i = 0; i < 3; ++i) s.tabs[i] = tabRects[i];
    s.minus = minusRect;
    s.plus = plusRect;
    s.max = maxRect;
    s.confirm = confirmRect;
    s.cancel = cancelRect;
    auto const& rows = tab == 0 ? shownBuy : tab == 1 ? shownSell : shownRecipes;
    for (auto const& r : rows) {
        auto const i = static_cast<std::size_t>(r.index);
        s.rows.push_back(r.row);
        s.rowItems.push_back(tab == 0   ? buyButtons[i].item
                             : tab == 1 ? sellButtons[i].item
                                              : recipeButtons[i].recipe->recipe.output);
    }
    return s;
}

}  // namespace game
