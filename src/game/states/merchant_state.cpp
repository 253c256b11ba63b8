// A merchant's shop. For now it only knows which merchant it belongs to and
// dims the game below it until Escape or Back closes it.
#include <memory>

#include "game/merchants.h"
#include "game/states/dimmed_screen.h"
#include "game/states/states.h"

namespace game {

namespace {

class MerchantState : public DimmedScreen {
public:
    MerchantState(GameView& view, MerchantKind kind) : DimmedScreen(view, "Merchant", true), kind(kind) {}

    MerchantKind const kind;
};

}  // namespace

std::unique_ptr<GameState> makeMerchantState(GameView& view, MerchantKind kind) {
    return std::make_unique<MerchantState>(view, kind);
}

bool merchantOf(GameState const& screen, MerchantKind* kind) {
    auto const* shop = dynamic_cast<MerchantState const*>(&screen);
    if (!shop) return false;
    *kind = shop->kind;
    return true;
}

}  // namespace game
