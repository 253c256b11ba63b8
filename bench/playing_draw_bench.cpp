// One frame of the play screen's drawing on the software renderer at
// 1280x720, over the start view of a new game's 240 x 240 world: by day;
// at night with 10 lanterns in view; in the thickest snowfall (260 flakes of
// the largest size, all with branches); in the heaviest rain with the fog
// up; riding; and with the overlays over the HUD: a gate's button bar, the
// wall panel and the tutorial panel. The goal for each is at most 4 ms, and
// the overlays' frame makes no new texture once its texts were drawn.
#include <cmath>
#include <cstdint>
#include <memory>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench_renderer.h"
#include "core/rng.h"
#include "game/states/playing_state.h"
#include "game/states/states.h"
#include "game/substates/idle_sub_state.h"
#include "game/view/calendar_colours.h"
#include "game/view/game_view.h"
#include "game/world/calendar.h"
#include "game/world/world.h"
#include "gfx/canvas.h"
#include "gfx/texture_cache.h"

namespace {

constexpr int kW = benchsupport::kWidth;
constexpr int kH = benchsupport::kHeight;

enum class Scene { Day, NightLanterns, Snow, RainAndFog, Riding, Overlays };

struct Game {
    game::GameView view;
    std::unique_ptr<game::GameState> screen;
    game::PlayingState* play = nullptr;

    Game() {
        view.onResize(static_cast<float>(kW), static_cast<float>(kH));
        view.resetWorld();
        // Drawn without entering: the benchmark needs no activity or music.
        screen = game::makePlayingState(view);
        play = static_cast<game::PlayingState*>(screen.get());
        game::Player const& p = *view.player;
        view.camera.centerOn(*view.world, p.pixelX, p.pixelY, static_cast<float>(kW), static_cast<float>(kH));
    }
};

void setUp(Game& g, Scene scene) {
    game::World& world = *g.view.world;
    game::PlayingState& play = *g.play;
    core::Rng r(11);
    float const u = g.view.uiUnit;
    game::night::currentDarkness = 0.0f;
    switch (scene) {
        case Scene::Day:
            break;
        case Scene::NightLanterns: {
            game::night::currentDarkness = 1.0f;
            int const px = g.view.player->tileX, py = g.view.player->tileY;
            int placed = 0;
            for (int i = 0; placed < 10 && i < 200; ++i) {
                int fx = 0, fy = 0;
                int const x = px - 12 + r.nextInt(25), y = py - 7 + r.nextInt(15);
                if (!world.findNearbyFreeTile(x, y, 2, fx, fy)) continue;
                world.objects.add(placed % 3 == 0 ? game::ObjectType::LANTERN_GOLD : game::ObjectType::LANTERN_IRON, fx, fy);
                ++placed;
            }
            break;
        }
        case Scene::Snow:
            world.season = game::Season::Winter;
            world.weather.snow.cover = 0.6f;
            for (int i = 0; i < 260; ++i)
                play.snow.push_back({r.nextFloat() * kW, r.nextFloat() * kH, 0, 60, 6.0f * u, 0.5f * r.nextFloat() + 0.4f});
            break;
        case Scene::RainAndFog:
            world.weather.fog.density = 0.5f;
            for (int i = 0; i < 220; ++i)
                play.rain.push_back({r.nextFloat() * kW, r.nextFloat() * kH, -100, 900, 0.04f * kH,
                                     0.35f * r.nextFloat() + 0.35f});
            break;
        case Scene::Riding:
            g.view.player->riding = true;
            g.view.player->walking = true;
            g.view.player->faceDir = game::FaceDir::LEFT;
            break;
        case Scene::Overlays: {
            game::Player& p = *g.view.player;
            std::size_t const slot = static_cast<std::size_t>(p.hotbarRow * game::kHotbarColumns + p.activeSlot);
            p.hotbar[slot] = game::ItemType::WALL_BRICK;
            p.addItem(game::ItemType::WALL_BRICK, 12);
            play.subState = std::make_unique<game::IdleSubState>(g.view);
            int fx = 0, fy = 0;
            if (world.findNearbyFreeTile(p.tileX + 3, p.tileY - 2, 3, fx, fy))
                play.select(world.objects.add(game::ObjectType::GATE, fx, fy));
            g.view.tutorial.pickedIndex = 1;  // the expanded panel with its arrows
            break;
        }
    }
}

void runFrames(benchmark::State& state, Scene scene) {
    SDL_Renderer* ren = benchsupport::renderer();
    if (!ren) {
        state.SkipWithError("no renderer");
        return;
    }
    Game g;
    setUp(g, scene);
    gfx::Paint paint;
    int calls = 0;
    std::uint64_t madeBefore = 0;
    bool first = true;
    for (auto _ : state) {
        g.play->animTime += 0.016f;
        g.play->pulsePhase = std::fmod(g.play->pulsePhase + 0.016f, 1.0f);
        g.view.waveClock += 0.016f;
        gfx::beginFrame();
        {
            gfx::Canvas canvas(ren, kW, kH);
            g.play->draw(canvas, paint);
        }
        SDL_RenderFlush(ren);  // the queued draw calls run here
        calls = gfx::drawCalls();
        if (first) {
            first = false;
            madeBefore = gfx::detail::texturesCreated();
        }
    }
    state.counters["draw_calls"] = calls;
    state.counters["new_textures_after_first"] = static_cast<double>(gfx::detail::texturesCreated() - madeBefore);
    game::night::currentDarkness = 0.0f;
}

void BM_PlayDrawDay(benchmark::State& state) { runFrames(state, Scene::Day); }
BENCHMARK(BM_PlayDrawDay)->Unit(benchmark::kMillisecond);

void BM_PlayDrawNightTenLanterns(benchmark::State& state) { runFrames(state, Scene::NightLanterns); }
BENCHMARK(BM_PlayDrawNightTenLanterns)->Unit(benchmark::kMillisecond);

void BM_PlayDrawSnow260(benchmark::State& state) { runFrames(state, Scene::Snow); }
BENCHMARK(BM_PlayDrawSnow260)->Unit(benchmark::kMillisecond);

void BM_PlayDrawRainAndFog(benchmark::State& state) { runFrames(state, Scene::RainAndFog); }
BENCHMARK(BM_PlayDrawRainAndFog)->Unit(benchmark::kMillisecond);

void BM_PlayDrawRiding(benchmark::State& state) { runFrames(state, Scene::Riding); }
BENCHMARK(BM_PlayDrawRiding)->Unit(benchmark::kMillisecond);

void BM_PlayDrawOverlays(benchmark::State& state) { runFrames(state, Scene::Overlays); }
BENCHMARK(BM_PlayDrawOverlays)->Unit(benchmark::kMillisecond);

}  // namespace
