// Item and recipe lookups: drawing and update code call these every frame,
// and the recipe registry is built once per game view.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "game/items/item_registry.h"
#include "game/items/item_type.h"
#include "game/items/price.h"

namespace {

// One catalogue row per item kind, all 308 of them.
void BM_ItemInfoAllRows(benchmark::State& state) {
    for (auto _ : state) {
        int total = 0;
        for (int i = 0; i < game::kItemCount; ++i) total += game::itemInfo(static_cast<game::ItemType>(i)).value;
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * game::kItemCount);
}
BENCHMARK(BM_ItemInfoAllRows);

// Save-id lookups as a loader does them: every id once, plus one miss.
void BM_ItemFromIdAllRows(benchmark::State& state) {
    std::vector<std::string> ids;
    for (int i = 0; i < game::kItemCount; ++i) ids.emplace_back(game::itemInfo(static_cast<game::ItemType>(i)).id);
    ids.emplace_back("NOT_AN_ITEM");
    for (auto _ : state) {
        int total = 0;
        for (const std::string& id : ids) total += static_cast<int>(game::itemFromId(id));
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(ids.size()));
}
BENCHMARK(BM_ItemFromIdAllRows);

void BM_RegistryConstruction(benchmark::State& state) {
    for (auto _ : state) {
        game::ItemRegistry registry;
        benchmark::DoNotOptimize(registry.recipes.data());
    }
}
BENCHMARK(BM_RegistryConstruction);

// The crafting screen lists one station's recipes when it opens.
void BM_RecipesForEveryStation(benchmark::State& state) {
    const game::ItemRegistry registry;
    for (auto _ : state) {
        std::size_t total = 0;
        for (int s = 0; s < game::kCraftingStationCount; ++s) {
            total += registry.recipesFor(static_cast<game::CraftingStation>(s)).size();
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_RecipesForEveryStation);

// The longest linear price lookup: an item the 193-row table does not list.
void BM_ShopSellMiss(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(game::price::shopSell(game::ItemType::COIN));
}
BENCHMARK(BM_ShopSellMiss);

}  // namespace
