// The crafting screen at 1280 x 720 on the software renderer: one frame of
// the workbench with every recipe unlocked, every ingredient held and two of
// its slots busy, drawn over nothing (the play screen below is not part of
// the figure). The rows' layout and states are worked out in every frame.
#include <memory>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench_renderer.h"
#include "game/craft_manager.h"
#include "game/items/crafting_recipe.h"
#include "game/items/item_type.h"
#include "game/recipe_book.h"
#include "game/skills.h"
#include "game/states/crafting_state.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "gfx/canvas.h"
#include "scratch_data_home.h"

namespace {

constexpr int kW = benchsupport::kWidth;
constexpr int kH = benchsupport::kHeight;

void BM_CraftingWorkbenchFrame(benchmark::State& state) {
    SDL_Renderer* ren = benchsupport::rendererOrSkip(state);
    if (!ren) return;
    benchsupport::ScratchDataHome home;
    game::GameView view{home.dir, nullptr};
    view.onResize(static_cast<float>(kW), static_cast<float>(kH));
    view.resetWorld();
    game::RecipeBook& book = *view.recipeBook;
    for (auto const& r : view.itemRegistry.questRecipes) book.unlock(&r.recipe);
    for (auto const& r : view.itemRegistry.shopRecipes) book.unlockShopRecipe(&r.recipe);
    for (auto const& r : view.itemRegistry.jewelerRecipes) book.unlockJewelerRecipe(&r.recipe);
    for (auto const& r : view.itemRegistry.woodRecipes) book.unlockWoodRecipe(&r.recipe);
    for (int t = 1; t < game::kItemCount; ++t) view.player->addItem(static_cast<game::ItemType>(t), 999);
    view.player->skills.get(game::SkillType::CRAFTING).xp = 20 * 40 * 40;  // three slots
    std::vector<game::CraftingRecipe const*> const list = book.unlockedFor(game::CraftingStation::WORKBENCH);
    if (list.size() < 2) {
        state.SkipWithError("no workbench recipes");
        return;
    }
    view.craftManager.enqueue(list[0], game::CraftingStation::WORKBENCH, 40);
    view.craftManager.enqueue(list[1], game::CraftingStation::WORKBENCH, 40);

    std::unique_ptr<game::GameState> screen =
        game::makeCraftingState(view, game::CraftingStation::WORKBENCH, nullptr, nullptr);
    gfx::Paint paint;
    auto frame = [&] {
        gfx::beginFrame();
        {
            gfx::Canvas canvas(ren, kW, kH);
            screen->draw(canvas, paint);
        }
        SDL_RenderFlush(ren);
    };
    frame();
    for (auto _ : state) frame();
    game::CraftingLayout layout;
    game::craftingLayoutOf(*screen, &layout);
    state.counters["recipes"] = static_cast<double>(layout.recipes.size());
    state.counters["draw_calls"] = gfx::drawCalls();
}
BENCHMARK(BM_CraftingWorkbenchFrame)->Unit(benchmark::kMillisecond);

}  // namespace
