// The map's decoration on a generated 240 x 240 world at 1280x720 (tile 45),
// the view over the lake north of the village: one frame of the flock of 40
// birds and of the fish with a spawn search every frame (the shark's step
// included); and one frame of the world's draw pass there with the shark's
// fin and wake, 6 fish in the air and the flock of 40 where the world put
// it, every other bird flying; the same with all 40 birds in the view, and
// the view without any of them.
#include <memory>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench_renderer.h"
#include "core/rng.h"
#include "game/view/world_draw.h"
#include "game/world/deco_animals.h"
#include "game/world/world.h"
#include "gfx/canvas.h"

namespace {

constexpr int kW = benchsupport::kWidth;
constexpr int kH = benchsupport::kHeight;
constexpr int kTile = 45;
constexpr float kFrame = 1.0f / 60.0f;

// The lake round the tile the scene "hai" puts the player on.
std::unique_ptr<game::World> lakeWorld(game::Camera& camera) {
    core::rng().engine().seed(64);
    auto world = std::make_unique<game::World>(240, 240, kTile);
    float const s = static_cast<float>(kTile);
    camera.centerOn(*world, 120.0f * s, 111.0f * s, kW, kH);
    world->weather.wind.strength = 0.4f;
    return world;
}

void BM_DecoUpdateFlockAndFishSpawn(benchmark::State& state) {
    game::Camera camera;
    std::unique_ptr<game::World> world = lakeWorld(camera);
    while (world->critters.decoBirds.size() < 40) world->critters.spawnDecoBird(world->surroundings(), world->rng);
    int spawned = 0;
    for (auto _ : state) {
        world->critters.jumpingFish.clear();  // room for a new one,
        world->critters.jumpingFishTimer = 0.0f;  // and its search runs this frame
        world->critters.updateDecoBirds(world->surroundings(), world->rng, kFrame);
        world->critters.updateJumpingFish(world->surroundings(), world->rng, kFrame, {camera.x, camera.y, kW, kH});
        spawned += static_cast<int>(world->critters.jumpingFish.size());
    }
    state.counters["birds"] = static_cast<double>(world->critters.decoBirds.size());
    state.counters["spawned_share"] = static_cast<double>(spawned) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DecoUpdateFlockAndFishSpawn)->Unit(benchmark::kMicrosecond);

enum class Flock { None, Spread, InView };

void drawFrames(benchmark::State& state, Flock flock) {
    game::WorldSight sight;
    SDL_Renderer* ren = benchsupport::renderer();
    if (!ren) {
        state.SkipWithError("no renderer");
        return;
    }
    std::unique_ptr<game::World> world = lakeWorld(sight.camera);
    float const s = static_cast<float>(kTile);
    if (flock != Flock::None) {
        game::DecoShark& shark = *world->critters.shark;
        shark.state = game::DecoShark::kCruise;
        shark.pixelX = 126.5f * s;
        shark.pixelY = 108.5f * s;
        for (int i = 0; i < 6; ++i) {
            game::JumpingFish f((112.5f + 3.0f * i) * s, (104.5f + (i % 3) * 3.0f) * s, s);
            f.progress = 0.1f + 0.15f * i;
            world->critters.jumpingFish.push_back(f);
        }
        while (world->critters.decoBirds.size() < 40) world->critters.spawnDecoBird(world->surroundings(), world->rng);
        for (std::size_t i = 0; i < world->critters.decoBirds.size(); ++i) {
            game::DecoBird& b = world->critters.decoBirds[i];
            b.flying = i % 2 == 0;
            if (flock == Flock::InView) {
                b.pixelX = (106.0f + static_cast<float>(i % 10) * 3.0f) * s;
                b.pixelY = (103.0f + static_cast<float>(i / 10) * 4.0f) * s;
            }
        }
    } else {
        world->critters.shark.reset();
    }
    gfx::Paint paint;
    int calls = 0;
    for (auto _ : state) {
        sight.waveClock += kFrame;
        for (game::DecoBird& b : world->critters.decoBirds) b.animTime += kFrame;
        if (world->critters.shark) world->critters.shark->animTime += kFrame;
        gfx::beginFrame();
        SDL_SetRenderDrawColor(ren, 0x14, 0x28, 0x14, 255);
        SDL_RenderClear(ren);
        {
            gfx::Canvas canvas(ren, kW, kH);
            drawWorld(*world, sight, canvas, paint);
        }
        SDL_RenderFlush(ren);
        calls = gfx::drawCalls();
    }
    state.counters["draw_calls"] = calls;
}

void BM_DecoWorldDrawLakeView(benchmark::State& state) { drawFrames(state, Flock::Spread); }
BENCHMARK(BM_DecoWorldDrawLakeView)->Unit(benchmark::kMillisecond);

void BM_DecoWorldDrawLakeViewFlockInView(benchmark::State& state) { drawFrames(state, Flock::InView); }
BENCHMARK(BM_DecoWorldDrawLakeViewFlockInView)->Unit(benchmark::kMillisecond);

void BM_DecoWorldDrawLakeViewWithout(benchmark::State& state) { drawFrames(state, Flock::None); }
BENCHMARK(BM_DecoWorldDrawLakeViewWithout)->Unit(benchmark::kMillisecond);

}  // namespace
