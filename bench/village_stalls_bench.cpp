// One frame of the world's draw pass on the software renderer at 1280x720
// over the village square of a new 240 x 240 game at tile 36, where the
// five merchant stalls and the quest robot are all in view, their clocks
// running as in play. new_textures counts the textures made after the
// first three frames: the animations change colours and places, never a
// text, so a steady view makes none.
#include <cstdint>
#include <memory>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench_renderer.h"
#include "game/view/world_draw.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/canvas.h"
#include "gfx/texture_cache.h"

namespace {

using game::ObjectType;

bool isVillageFigure(ObjectType type) {
    return type == ObjectType::SHOP_NPC || type == ObjectType::JEWELER_NPC || type == ObjectType::WOOD_NPC ||
           type == ObjectType::COOK_NPC || type == ObjectType::ARMORER_NPC || type == ObjectType::QUEST_ROBOT;
}

void BM_WorldDrawVillageStalls(benchmark::State& state) {
    game::WorldSight sight;
    SDL_Renderer* ren = benchsupport::renderer();
    if (!ren) {
        state.SkipWithError("no renderer");
        return;
    }
    constexpr int kW = benchsupport::kWidth;
    constexpr int kH = benchsupport::kHeight;
    constexpr float kTile = 36.0f;
    game::World world(240, 240, static_cast<int>(kTile));
    // From the firewood stall at the west end of the bridge to the robot on
    // the east island; the square's centre is tile (120, 120).
    sight.camera.centerOn(world, 116.5f * kTile, 124.0f * kTile, kW, kH);
    world.weather.wind.strength = 0.4f;
    std::vector<game::WorldObject*> figures;
    for (auto const& o : world.objects.all())
        if (isVillageFigure(o->type)) figures.push_back(o.get());

    gfx::Paint paint;
    int calls = 0;
    int frames = 0;
    std::uint64_t texturesAfterWarmUp = 0;
    for (auto _ : state) {
        sight.waveClock += 0.016f;
        for (game::WorldObject* o : figures) o->update(0.016f);
        gfx::beginFrame();
        SDL_SetRenderDrawColor(ren, 0x14, 0x28, 0x14, 255);
        SDL_RenderClear(ren);
        {
            gfx::Canvas canvas(ren, kW, kH);
            drawWorld(world, sight, canvas, paint);
        }
        SDL_RenderFlush(ren);  // the queued draw calls run here
        calls = gfx::drawCalls();
        if (++frames == 3) texturesAfterWarmUp = gfx::detail::texturesCreated();
    }
    state.counters["draw_calls"] = calls;
    state.counters["figures"] = static_cast<double>(figures.size());
    if (frames > 3)
        state.counters["new_textures"] = static_cast<double>(gfx::detail::texturesCreated() - texturesAfterWarmUp);
}
BENCHMARK(BM_WorldDrawVillageStalls)->Unit(benchmark::kMillisecond);

}  // namespace
