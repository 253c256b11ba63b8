// One frame of the world's draw pass on the software renderer at 1280x720
// over animal buildings with their enclosures, the player near all of them:
// 6 chicken coops (six hens each) and 6 cow barns with 5 cows each; 4 pig
// barns, 4 sheep pens and 4 horse stables with 5 animals each. The animals
// walk, eat and drink; the clocks move every frame, as in play.
#include <cstddef>
#include <memory>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench_renderer.h"
#include "game/items/item_type.h"
#include "game/view/world_draw.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/canvas.h"

namespace {

constexpr int kW = benchsupport::kWidth;
constexpr int kH = benchsupport::kHeight;
constexpr int kTile = 45;

// Five animals spread over the pen, one in three at each trough.
template <class Animal>
void stock(std::vector<Animal>& animals) {
    for (int i = 0; i < 5; ++i) {
        Animal& a = animals.emplace_back();
        a.penX = 0.2f + 0.15f * static_cast<float>(i);
        a.penY = 0.2f + 0.12f * static_cast<float>(i);
        a.moveState = i % 3;
        a.facingRight = i % 2 == 0;
    }
}

void drawFrames(benchmark::State& state, game::World& world, game::WorldSight& sight) {
    SDL_Renderer* ren = benchsupport::renderer();
    if (!ren) {
        state.SkipWithError("no renderer");
        return;
    }
    sight.camera.x = 0.0f;
    sight.camera.y = 0.0f;
    gfx::Paint paint;
    int calls = 0;
    for (auto _ : state) {
        for (auto const& o : world.objects.all()) o->animClock += 0.016f;
        gfx::beginFrame();
        SDL_SetRenderDrawColor(ren, 0x14, 0x28, 0x14, 255);
        SDL_RenderClear(ren);
        {
            gfx::Canvas canvas(ren, kW, kH);
            drawWorld(world, sight, canvas, paint);
        }
        SDL_RenderFlush(ren);  // the queued draw calls run here
        calls = gfx::drawCalls();
    }
    state.counters["draw_calls"] = calls;
    state.counters["objects"] = static_cast<double>(game::lastDrawList().size());
}

// Barns (with their enclosures 5 x 8 tiles) at columns 1, 6 and 11 on rows
// 0 and 8; the coops two tiles apart right of them. The player stands at
// (9, 6), within 8 columns and 6 rows of every anchor.
void BM_WorldDrawCoopsAndCowBarns(benchmark::State& state) {
    game::WorldSight sight;
    auto world = std::make_unique<game::World>(30, 18, kTile, game::World::BareGround{});
    world->weather.wind.strength = 0.0f;
    world->weather.wind.gust = 0.0f;
    sight.playerTileX = 9;
    sight.playerTileY = 6;
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            game::WorldObject* barn = world->objects.add(game::ObjectType::COW_BARN, 1 + 5 * col, 8 * row);
            barn->constructionDaysLeft = 0;
            barn->pen.troughs = true;
            barn->pen.hay = 4;
            barn->pen.water = 9;
            barn->milkStored = 3;
            stock(barn->cows);
            game::WorldObject* coop = world->objects.add(game::ObjectType::CHICKEN_COOP, 17 + 3 * col, 2 + 6 * row);
            coop->constructionDaysLeft = 0;
            coop->eggsStored = 5;
            for (int h = 0; h < 6; ++h)
                coop->chickens.emplace_back().chickenType =
                    static_cast<game::ItemType>(static_cast<int>(game::ItemType::CHICKEN_WHITE) + h % 4);
        }
    }
    drawFrames(state, *world, sight);
}
BENCHMARK(BM_WorldDrawCoopsAndCowBarns)->Unit(benchmark::kMillisecond);

// Pig barns on row 0, sheep pens on row 6 and horse stables on row 12, at
// columns 1, 6, 11 and 16: twelve enclosures do not fit beside each other
// in the 28 x 16 tiles of the view, so each row's buildings stand on the
// lower part of the enclosures above them, and the last enclosures reach
// past the view's bottom. The player at (9, 6) is near every anchor.
void BM_WorldDrawPigSheepAndHorsePens(benchmark::State& state) {
    game::WorldSight sight;
    auto world = std::make_unique<game::World>(30, 24, kTile, game::World::BareGround{});
    world->weather.wind.strength = 0.0f;
    world->weather.wind.gust = 0.0f;
    world->season = game::Season::Summer;
    sight.playerTileX = 9;
    sight.playerTileY = 6;
    for (int col = 0; col < 4; ++col) {
        game::WorldObject* pigs = world->objects.add(game::ObjectType::PIG_BARN, 1 + 5 * col, 0);
        pigs->pen.troughs = true;
        pigs->pen.hay = 4;
        pigs->pen.water = 9;
        pigs->porkStored = 3;
        stock(pigs->pigs);
        game::WorldObject* sheep = world->objects.add(game::ObjectType::SHEEP_PEN, 1 + 5 * col, 6);
        sheep->pen.troughs = true;
        sheep->pen.hay = 4;
        sheep->pen.water = 9;
        sheep->woolStored = 5;
        sheep->sheepMilkStored = 2;
        stock(sheep->sheep);
        game::WorldObject* horses = world->objects.add(game::ObjectType::HORSE_STABLE, 1 + 5 * col, 12);
        horses->pen.troughs = true;
        horses->pen.hay = 4;
        horses->pen.water = 9;
        stock(horses->horses);
        for (std::size_t h = 0; h < horses->horses.size(); ++h)
            horses->horses[h].color = static_cast<game::HorseColor>(h % 4);
        for (game::WorldObject* o : {pigs, sheep, horses}) o->constructionDaysLeft = 0;
    }
    drawFrames(state, *world, sight);
}
BENCHMARK(BM_WorldDrawPigSheepAndHorsePens)->Unit(benchmark::kMillisecond);

}  // namespace
