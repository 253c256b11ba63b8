// One frame of the shop's sell tab at 1280 x 720 on the software renderer,
// with every item held (the scenes' gift: 5 of each and 5000 coins), so all
// 193 rows are listed with their group headers; the rows in view are drawn
// inside the list's clip.
#include <memory>

#include <benchmark/benchmark.h>

#include "game/items/item_type.h"
#include "game/merchants.h"
#include "game/player.h"
#include "game/states/merchant_state.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "gfx/input.h"
#include "screen_frames.h"

namespace {

void BM_MerchantSellTabFrame(benchmark::State& state) {
    bool onSellTab = false;
    benchsupport::drawScreenFrames(
        state,
        [](game::GameView& view) {
            view.player->addItem(game::ItemType::COIN, 5000);
            for (int t = 1; t < game::kItemCount; ++t) view.player->addItem(static_cast<game::ItemType>(t), 5);
            return game::makeMerchantState(view, game::MerchantKind::Shop);
        },
        {},
        [&onSellTab](game::GameState& screen) {
            // The first frame laid the tabs out; the sell tab is tapped once.
            if (onSellTab) return;
            auto const* shop = dynamic_cast<game::MerchantScreen const*>(&screen);
            if (!shop) return;
            game::MerchantShown const shown = shop->shown();
            float const x = shown.tabs[1].x + shown.tabs[1].w / 2.0f;
            float const y = shown.tabs[1].y + shown.tabs[1].h / 2.0f;
            screen.onTouch(input::MotionEvent(input::kActionDown, x, y));
            screen.onTouch(input::MotionEvent(input::kActionUp, x, y));
            onSellTab = true;
        });
    state.counters["sell_tab"] = onSellTab ? 1 : 0;
}
BENCHMARK(BM_MerchantSellTabFrame)->Unit(benchmark::kMillisecond);

}  // namespace
