// Recipe book and crafting queues: restoring the unlock lists at load, where
// every one of the 83 unlockable recipes is tested in all its name forms, and
// the per-frame update of busy queues.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/strings.h"
#include "game/craft_manager.h"
#include "game/items/item_registry.h"
#include "game/recipe_book.h"

namespace {

// The saved list as the loader sees it: joined with "|", split again, empty
// pieces dropped (composed ids fall apart into their parts).
std::vector<std::string> asLoaded(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (auto& piece : core::split(core::join(names, "|"), '|')) {
        if (!piece.empty()) out.push_back(piece);
    }
    return out;
}

struct SavedLists {
    std::vector<std::string> shop, quest, jeweler, wood;
};

void restore(const game::ItemRegistry& registry, const SavedLists& saved) {
    game::RecipeBook book(registry);
    book.resetUnlocks();
    book.loadUnlockedShopRecipes(saved.shop);
    book.loadUnlockedQuestRecipes(saved.quest);
    book.loadUnlockedJewelerRecipes(saved.jeweler);
    book.loadUnlockedWoodRecipes(saved.wood);
    benchmark::DoNotOptimize(book.shopUnlocked.size());
}

// Every recipe unlocked and saved by id: each matches on its first form.
void BM_RestoreUnlocksAllSaved(benchmark::State& state) {
    const game::ItemRegistry registry;
    game::RecipeBook full(registry);
    for (const auto& u : registry.shopRecipes) full.unlockShopRecipe(&u.recipe);
    for (const auto& u : registry.jewelerRecipes) full.unlockJewelerRecipe(&u.recipe);
    for (const auto& u : registry.woodRecipes) full.unlockWoodRecipe(&u.recipe);
    full.checkQuestUnlocks(1000);
    SavedLists saved{asLoaded(full.unlockedShopRecipeNames()), asLoaded(full.unlockedQuestRecipeNames()),
                     asLoaded(full.unlockedJewelerRecipeNames()), asLoaded(full.unlockedWoodRecipeNames())};
    for (auto _ : state) restore(registry, saved);
}
BENCHMARK(BM_RestoreUnlocksAllSaved)->Unit(benchmark::kMicrosecond);

// The worst case: a long list that matches nothing, so all 26 name forms of
// all 83 recipes are built and tested.
void BM_RestoreUnlocksNothingMatches(benchmark::State& state) {
    const game::ItemRegistry registry;
    std::vector<std::string> junk;
    for (int i = 0; i < 200; ++i) junk.push_back("old_name_" + std::to_string(i));
    SavedLists saved{junk, junk, junk, junk};
    for (auto _ : state) restore(registry, saved);
}
BENCHMARK(BM_RestoreUnlocksNothingMatches)->Unit(benchmark::kMicrosecond);

// One frame of a manager with six busy stations of six jobs each.
void BM_CraftUpdateBusyQueues(benchmark::State& state) {
    const game::ItemRegistry registry;
    game::CraftManager manager;
    const game::Skills skills;
    for (int s = 0; s < 6; ++s) {
        auto station = static_cast<game::CraftingStation>(s);
        for (int j = 0; j < 6; ++j) manager.enqueueRestored(&registry.recipes[0], station, -1e9f);
    }
    for (auto _ : state) benchmark::DoNotOptimize(manager.update(0.016f, skills).size());
}
BENCHMARK(BM_CraftUpdateBusyQueues);

}  // namespace
