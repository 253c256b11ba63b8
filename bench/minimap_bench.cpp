// The HUD's minimap on the software renderer at 1280x720 over a new game's
// generated 240 x 240 world: redrawing the cached picture at zoom 1 (57,600
// cells and every object) and at zoom 30 over the busiest 8 x 8 tiles (the
// objects as glyphs), and a frame that reuses the picture and draws only the
// marks, the ring and the buttons. Goals: a redraw at most 5 ms median, a
// frame over the kept picture at most 0.2 ms, and no new texture in a frame
// in which no text changed.
#include <algorithm>
#include <memory>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench_renderer.h"
#include "game/hud.h"
#include "game/view/game_view.h"
#include "game/view/hud_draw.h"
#include "game/view/hud_minimap_paint.h"
#include "game/world/night_mob.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/canvas.h"
#include "gfx/texture_cache.h"

namespace {

constexpr int kW = benchsupport::kWidth;
constexpr int kH = benchsupport::kHeight;

// The top-left tile of the 8 x 8 block with the most objects.
void busiestBlock(game::World const& world, int* bx, int* by) {
    int const cols = world.width / 8, rows = world.height / 8;
    std::vector<int> counts(static_cast<std::size_t>(cols * rows), 0);
    for (auto const& o : world.objects.all()) {
        int const cx = o->x() / 8, cy = o->y() / 8;
        if (cx >= 0 && cx < cols && cy >= 0 && cy < rows) ++counts[static_cast<std::size_t>(cy * cols + cx)];
    }
    auto const best = std::max_element(counts.begin(), counts.end()) - counts.begin();
    *bx = static_cast<int>(best) % cols * 8;
    *by = static_cast<int>(best) / cols * 8;
}

struct Game {
    game::GameView view;
    explicit Game(int zoom) {
        view.onResize(static_cast<float>(kW), static_cast<float>(kH));
        view.resetWorld();
        game::World& world = *view.world;
        game::Player& p = *view.player;
        if (zoom > 1) {
            int bx = 0, by = 0;
            busiestBlock(world, &bx, &by);
            p.tileX = bx + 4;
            p.tileY = by + 4;
        }
        view.camera.centerOn(world, static_cast<float>(p.tileX * view.tileSize), static_cast<float>(p.tileY * view.tileSize),
                             static_cast<float>(kW), static_cast<float>(kH));
        view.hud.minimapZoom = zoom;
        // Three mobs of a night: two on the map, one on the rim.
        world.nightMobs.add(std::make_unique<game::Skeleton>(p.tileX + 2, p.tileY - 1, world.surroundings()));
        world.nightMobs.add(std::make_unique<game::Zombie>(p.tileX - 3, p.tileY + 2, world.surroundings()));
        world.nightMobs.add(
            std::make_unique<game::Zombie>(std::min(p.tileX + 100, 239), p.tileY, world.surroundings()));
    }
    int objectsShown() const {
        game::HudLayout const& h = view.hudLayout;
        int n = 0;
        for (auto const& o : view.world->objects.all())
            if (o->x() >= h.minimapOriginX && o->x() < h.minimapOriginX + h.minimapViewW &&
                o->y() >= h.minimapOriginY && o->y() < h.minimapOriginY + h.minimapViewH)
                ++n;
        return n;
    }
};

void frame(SDL_Renderer* ren, Game& g, gfx::Paint& paint) {
    gfx::beginFrame();
    {
        gfx::Canvas canvas(ren, kW, kH);
        game::drawMinimap(g.view.hud, canvas, paint, g.view, static_cast<float>(kW), g.view.uiUnit);
    }
    SDL_RenderFlush(ren);  // the queued draw calls run here
}

// Frames at the zoom of the argument; refreshTimer 0 redraws the cached
// picture every time, a positive one keeps it.
void runFrames(benchmark::State& state, float refreshTimer) {
    SDL_Renderer* ren = benchsupport::renderer();
    if (!ren) {
        state.SkipWithError("no renderer");
        return;
    }
    Game g(static_cast<int>(state.range(0)));
    gfx::Paint paint;
    frame(ren, g, paint);
    frame(ren, g, paint);
    std::uint64_t const made = gfx::detail::texturesCreated();
    for (auto _ : state) {
        g.view.hudLayout.minimapRedrawAt = g.view.hud.clock + refreshTimer;
        frame(ren, g, paint);
    }
    state.counters["objects_in_view"] = g.objectsShown();
    state.counters["draw_calls"] = gfx::drawCalls();
    state.counters["new_textures"] = static_cast<double>(gfx::detail::texturesCreated() - made);
}

void BM_MinimapRedraw(benchmark::State& state) { runFrames(state, 0.0f); }
BENCHMARK(BM_MinimapRedraw)->Arg(1)->Arg(30)->Unit(benchmark::kMicrosecond);

// The picture alone, painted into memory, without the upload and the frame.
void BM_MinimapPaintOnly(benchmark::State& state) {
    Game g(static_cast<int>(state.range(0)));
    game::HudLayout const& h = g.view.hudLayout;
    if (benchsupport::renderer()) {
        gfx::Paint paint;
        frame(benchsupport::renderer(), g, paint);  // the window of the view
    }
    game::minimap::Window const window{h.minimapOriginX, h.minimapOriginY, h.minimapViewW, h.minimapViewH, 136};
    for (auto _ : state) {
        game::minimap::PixelSink sink(window.size);
        game::minimap::paintPicture(sink, *g.view.world, window);
        benchmark::DoNotOptimize(sink.pixels().data());
    }
}
BENCHMARK(BM_MinimapPaintOnly)->Arg(1)->Arg(30)->Unit(benchmark::kMicrosecond);

// Only what lies over the kept picture is drawn.
void BM_MinimapFrame(benchmark::State& state) { runFrames(state, 1.0f); }
BENCHMARK(BM_MinimapFrame)->Arg(1)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
