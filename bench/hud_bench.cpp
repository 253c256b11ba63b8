// The HUD over the play screen at 1280x720 on the software renderer: a full
// hotbar row (tools, cans, a running potion, stacks), the skills panel open,
// a banner, the frame-rate readout. Goal: median at most 1 ms a frame with
// the panel open, and a steady frame makes no new texture.
#include <cstdint>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench_renderer.h"
#include "game/hud.h"
#include "game/player.h"
#include "game/view/game_view.h"
#include "game/view/hud_draw.h"
#include "gfx/canvas.h"
#include "gfx/texture_cache.h"

namespace {

constexpr int kW = benchsupport::kWidth;
constexpr int kH = benchsupport::kHeight;

void fill(game::GameView& view) {
    using game::ItemType;
    game::Player& p = *view.player;
    ItemType const row[] = {ItemType::AXE,          ItemType::PICKAXE, ItemType::WATERING_CAN,
                            ItemType::GOLD_WATERING_CAN, ItemType::POTION_SPEED, ItemType::WOOD,
                            ItemType::STONE, ItemType::COPPER_AXE};
    for (int i = 0; i < 8; ++i) {
        p.hotbar[static_cast<std::size_t>(i)] = row[i];
        p.inventory[row[i]] = 1;
    }
    p.toolDurability[ItemType::AXE] = 10;
    p.canWater[ItemType::WATERING_CAN] = 0;
    p.inventory[ItemType::POTION_SPEED] = 4;
    p.buffs.push_back({game::BuffType::SPEED_BOOST, 120.0f, 0.25f});
    p.inventory[ItemType::WOOD] = 1500;
    p.inventory[ItemType::STONE] = 42;
    p.inventory[ItemType::COIN] = 12345;
    p.activeSlot = 4;
    for (int i = 0; i < game::kSkillCount; ++i) p.skills.levels[static_cast<std::size_t>(i)].xp = 37 * i * i;
    view.hud.showFps = true;
    view.hud.fps = 60;
    view.hud.dayFraction = 0.6f;
    view.hud.showBanner("Holz +3", 0xffffe650u);
    view.hud.update(0.5f);
}

void BM_HudDraw(benchmark::State& state) {
    SDL_Renderer* ren = benchsupport::renderer();
    if (!ren) {
        state.SkipWithError("no renderer");
        return;
    }
    game::GameView view;
    view.onResize(kW, kH);
    fill(view);
    view.hud.skillsOpen = state.range(0) != 0;
    gfx::Paint paint;
    std::uint64_t madeBefore = 0;
    bool first = true;
    SDL_SetRenderDrawColor(ren, 40, 80, 40, 255);
    SDL_RenderClear(ren);
    SDL_RenderFlush(ren);
    // Each frame draws over the last one: blending costs the same whatever
    // lies below, and the clear would be the play screen's cost.
    for (auto _ : state) {
        gfx::beginFrame();
        {
            gfx::Canvas canvas(ren, kW, kH);
            game::drawHud(view.hud, canvas, paint, view);
        }
        SDL_RenderFlush(ren);  // the queued draw calls run here
        if (first) {
            first = false;
            madeBefore = gfx::detail::texturesCreated();
        }
    }
    state.counters["draw_calls"] = gfx::drawCalls();
    state.counters["new_textures_after_first"] = static_cast<double>(gfx::detail::texturesCreated() - madeBefore);
}
// Argument: 1 with the skills panel open (the goal's case), 0 closed.
BENCHMARK(BM_HudDraw)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
