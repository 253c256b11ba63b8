// The crafting screen at 1280 x 720 on the software renderer: one frame of
// the workbench with every recipe unlocked, every ingredient held and two of
// its slots busy, drawn over nothing (the play screen below is not part of
// the figure). The rows' layout and states are worked out in every frame.
#include <cstddef>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "game/craft_manager.h"
#include "game/items/crafting_recipe.h"
#include "game/items/item_type.h"
#include "game/recipe_book.h"
#include "game/skills.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "screen_frames.h"

namespace {

// Every recipe unlocked, every item held, three slots of which two busy.
std::unique_ptr<game::GameState> stockedWorkbench(game::GameView& view, benchmark::State& state) {
    view.resetWorld();
    game::RecipeBook& book = *view.recipeBook;
    for (auto const& r : view.itemRegistry.questRecipes) book.unlock(&r.recipe);
    for (auto const& r : view.itemRegistry.shopRecipes) book.unlockShopRecipe(&r.recipe);
    for (auto const& r : view.itemRegistry.jewelerRecipes) book.unlockJewelerRecipe(&r.recipe);
    for (auto const& r : view.itemRegistry.woodRecipes) book.unlockWoodRecipe(&r.recipe);
    for (int t = 1; t < game::kItemCount; ++t) view.player->addItem(static_cast<game::ItemType>(t), 999);
    view.player->skills.get(game::SkillType::CRAFTING).xp = 20 * 40 * 40;
    std::vector<game::CraftingRecipe const*> const list = book.unlockedFor(game::CraftingStation::WORKBENCH);
    for (std::size_t i = 0; i < 2 && i < list.size(); ++i)
        view.craftManager.enqueue(list[i], game::CraftingStation::WORKBENCH, 40);
    state.counters["recipes"] = static_cast<double>(list.size());
    return game::makeCraftingState(view, game::CraftingStation::WORKBENCH, nullptr, nullptr);
}

void BM_CraftingWorkbenchFrame(benchmark::State& state) {
    benchsupport::drawScreenFrames(state, [&state](game::GameView& view) { return stockedWorkbench(view, state); });
}
BENCHMARK(BM_CraftingWorkbenchFrame)->Unit(benchmark::kMillisecond);

}  // namespace
