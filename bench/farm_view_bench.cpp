// One frame of the world's draw pass at 1280x720 on the software renderer
// over a built-up farm: a house with a stove, 4 windmills with flour, 6
// hives with bees and honey, 20 sprinklers, 20 street lamps lit by the night
// and 10 torches, their clocks running. Also the text textures that 600
// frames of it make while the flour and honey counters pulse in size.
#include <cmath>
#include <memory>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench_renderer.h"
#include "game/items/item_type.h"
#include "game/kinds/object_type.h"
#include "game/view/calendar_colours.h"
#include "game/view/world_draw.h"
#include "game/world/calendar.h"
#include "game/world/house_furniture.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/canvas.h"
#include "gfx/texture_cache.h"

namespace {

constexpr int kW = benchsupport::kWidth;
constexpr int kH = benchsupport::kHeight;
constexpr int kTile = 48;

using OT = game::ObjectType;

struct Farm {
    std::unique_ptr<game::World> world;
    std::vector<game::WorldObject*> placed;
    game::WorldSight sight;
};

// The view spans 26 x 15 tiles from tile (100, 100).
Farm buildFarm() {
    Farm farm;
    farm.world = std::make_unique<game::World>(240, 240, kTile, game::World::BareGround{});
    game::World& world = *farm.world;
    auto put = [&](OT type, int x, int y) {
        game::WorldObject* o = world.objects.add(type, x, y);
        if (o) {
            o->animClock = 0.37f * static_cast<float>(farm.placed.size());
            farm.placed.push_back(o);
        }
        return o;
    };
    if (game::WorldObject* house = put(OT::HOUSE, 102, 103)) {
        house->constructionDaysLeft = 0;
        game::HouseFurniture stove;
        stove.type = game::ItemType::FURNITURE_STOVE;
        house->furniture.push_back(stove);
    }
    for (int i = 0; i < 4; ++i)
        if (game::WorldObject* mill = put(OT::WINDMILL, 107 + 4 * i, 104)) mill->flourStored = 12 + i;
    for (int i = 0; i < 6; ++i) {
        if (game::WorldObject* hive = put(OT::BEE_HIVE, 102 + 3 * i, 109)) {
            hive->constructionDaysLeft = 0;
            hive->beeCount = 1 + i % 4;
            hive->honeyStored = 5;
        }
    }
    OT const kSprinklers[] = {OT::SPRINKLER, OT::COPPER_SPRINKLER, OT::SILVER_SPRINKLER, OT::BRASS_SPRINKLER,
                              OT::GOLD_SPRINKLER};
    for (int i = 0; i < 20; ++i) put(kSprinklers[i % 5], 101 + i, 112);
    for (int i = 0; i < 20; ++i) put(i % 2 ? OT::LANTERN_GOLD : OT::LANTERN_IRON, 101 + i, 113);
    for (int i = 0; i < 10; ++i) put(OT::TORCH, 101 + 2 * i, 101);
    farm.sight.camera.x = 100.0f * kTile;
    farm.sight.camera.y = 100.0f * kTile;
    world.weather.wind.strength = 0.5f;
    return farm;
}

void drawFrame(SDL_Renderer* ren, Farm& farm, gfx::Paint& paint) {
    for (game::WorldObject* o : farm.placed) o->animClock = std::fmod(o->animClock + 0.016f, 100.0f);
    farm.sight.waveClock = std::fmod(farm.sight.waveClock + 0.016f, 20.0f);
    gfx::beginFrame();
    SDL_SetRenderDrawColor(ren, 0x14, 0x28, 0x14, 255);
    SDL_RenderClear(ren);
    {
        gfx::Canvas canvas(ren, kW, kH);
        game::drawWorld(*farm.world, farm.sight, canvas, paint);
    }
    SDL_RenderFlush(ren);
}

void BM_WorldDrawFarmView(benchmark::State& state) {
    SDL_Renderer* ren = benchsupport::renderer();
    if (!ren) {
        state.SkipWithError("no renderer");
        return;
    }
    Farm farm = buildFarm();
    float const darkness = game::night::currentDarkness;
    game::night::currentDarkness = 0.8f;
    gfx::Paint paint;
    for (auto _ : state) drawFrame(ren, farm, paint);
    game::night::currentDarkness = darkness;
    state.counters["draw_calls"] = gfx::drawCalls();
    state.counters["objects"] = static_cast<double>(game::lastDrawList().size());
}
BENCHMARK(BM_WorldDrawFarmView)->Unit(benchmark::kMillisecond);

// New textures over 600 frames (10 s of play) after a first frame that
// made the steady pictures: text pictures are kept per quarter pixel of
// size, so the pulsing counters make at most one per size step their pulse
// passes through, and a second run of 600 frames makes none.
void BM_FarmViewTextTextures(benchmark::State& state) {
    SDL_Renderer* ren = benchsupport::renderer();
    if (!ren) {
        state.SkipWithError("no renderer");
        return;
    }
    Farm farm = buildFarm();
    gfx::Paint paint;
    double firstFrame = 0, first = 0, second = 0;
    for (auto _ : state) {
        std::uint64_t const start = gfx::detail::texturesCreated();
        drawFrame(ren, farm, paint);
        std::uint64_t const before = gfx::detail::texturesCreated();
        for (int i = 0; i < 600; ++i) drawFrame(ren, farm, paint);
        std::uint64_t const middle = gfx::detail::texturesCreated();
        for (int i = 0; i < 600; ++i) drawFrame(ren, farm, paint);
        firstFrame = static_cast<double>(before - start);
        first = static_cast<double>(middle - before);
        second = static_cast<double>(gfx::detail::texturesCreated() - middle);
    }
    // Run alone for the first frame's figure: other benchmarks of the run
    // may have filled the cache already.
    state.counters["new_textures_first_frame"] = firstFrame;
    state.counters["new_textures_600_frames"] = first;
    state.counters["new_textures_next_600"] = second;
}
BENCHMARK(BM_FarmViewTextTextures)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
