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

bool merchantOf(GameState const& screen, MerchantKind* kind) {
    auto const* shop = dynamic_cast<MerchantState const*>(&screen);
    if (!shop) return false;
    *kind = shop->kind;
    return true;
}

bool merchantShownOf(GameState const& screen, MerchantShown* shown) {
    auto const* shop = dynamic_cast<MerchantState const*>(&screen);
    if (!shop) return false;
    MerchantShown s;
    s.tab = shop->tab;
    s.category = static_cast<int>(shop->category);
    s.scroll = shop->scroll[shop->tab];
    s.maxScroll = shop->maxScroll;
    s.velocity = shop->velocity;
    s.dialogOpen = shop->dialogOpen;
    s.dialogBuy = shop->dialogBuy;
    s.dialogItem = shop->dialogItem;
    s.dialogPrice = shop->dialogPrice;
    s.dialogQty = shop->dialogQty;
    s.dialogMax = shop->dialogMax;
    s.flashTimer = shop->flashTimer;
    s.flashText = shop->flashText;
    s.headerTop = shop->headerTop;
    s.unit = shop->panel.ui.unit;
    s.listTop = shop->listTop;
    s.listHeight = shop->listHeight;
    s.panel = shop->panelRect;
    for (int i = 0; i < 3; ++i) s.tabs[i] = shop->tabRects[i];
    s.minus = shop->minusRect;
    s.plus = shop->plusRect;
    s.max = shop->maxRect;
    s.confirm = shop->confirmRect;
    s.cancel = shop->cancelRect;
    auto const& rows = shop->tab == 0 ? shop->shownBuy : shop->tab == 1 ? shop->shownSell : shop->shownRecipes;
    for (auto const& r : rows) {
        auto const i = static_cast<std::size_t>(r.index);
        s.rows.push_back(r.row);
        s.rowItems.push_back(shop->tab == 0   ? shop->buyButtons[i].item
                             : shop->tab == 1 ? shop->sellButtons[i].item
                                              : shop->recipeButtons[i].recipe->recipe.output);
    }
    *shown = std::move(s);
    return true;
}

}  // namespace game
