// The play screen's weather and trace effects on a new game's generated
// 240 x 240 world: one frame's step over full rain (220 streaks), full
// snowfall (260 flakes), 60 autumn leaves, the 14 clouds and 200 prints in
// the snow, with a wolf and a bear on the hunt. Goal: at most 0.2 ms median.
//
// And the absence replayed on entering a loaded game: 20 days of a farm with
// 100 plots, 20 animal buildings, 4 windmills, 10 board jobs and 20 crafting
// jobs. Goal: at most 16.7 ms, one frame at 60 Hz.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "game/game_model.h"
#include "game/offline_progress.h"
#include "game/states/playing_state.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "scratch_data_home.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_WeatherEffectsStep(benchmark::State& state) {
    benchsupport::ScratchDataHome scratch;
    game::GameView view(scratch.dir, nullptr);
    view.onResize(1280.0f, 720.0f);
    view.resetWorld();
    std::unique_ptr<game::GameState> screen = game::makePlayingState(view);
    auto& play = static_cast<game::PlayingState&>(*screen);
    play.seedClouds();
    game::World& world = *view.world;
    world.season = game::Season::Autumn;
    world.weather.rain.intensity = 1.0f;
    world.weather.snow.intensity = 1.0f;
    world.weather.snow.cover = 0.6f;
    world.weather.wind.strength = 0.6f;
    world.weather.wind.direction = -1.0f;
    view.player->walking = true;
    int const px = view.player->tileX, py = view.player->tileY;
    world.wildlife.add(std::make_unique<game::Creature>(game::CreatureKind::Wolf, px + 3, py, world.surroundings(), 1));
    world.wildlife.of(game::CreatureKind::Wolf).back()->aiState = 1;
    world.wildlife.add(std::make_unique<game::Creature>(game::CreatureKind::Bear, px - 3, py, world.surroundings(), 1));
    world.wildlife.of(game::CreatureKind::Bear).back()->aiState = 2;
    // Prints that outlive the run keep the list at its cap.
    play.footprints.assign(200, game::Footprint{view.player->pixelX, view.player->pixelY, 1.0e9f, false});
    for (auto _ : state) {
        play.animTime += kFrame;
        play.updateWeatherParticles(kFrame);
        play.updateFootprints(kFrame);
        benchmark::ClobberMemory();
    }
    state.counters["effects"] = static_cast<double>(play.rain.size() + play.snow.size() + play.leaves.size() +
                                                    play.clouds.size() + play.footprints.size());
}
BENCHMARK(BM_WeatherEffectsStep)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// A new game's world with a farm: 100 plots of wheat, half of them watered;
// 4 each of coops, cow, pig and sheep barns and stables, built, with ten
// animals each; 4 windmills holding wheat; 5 workbenches, two jobs in each,
// and ten jobs in the hand queue; ten board jobs that run every day.
void farm(game::GameModel& m) {
    using game::ObjectType;
    m.resetWorld();
    m.world = std::make_unique<game::World>(240, 240, m.tileSize);
    game::World& w = *m.world;
    for (int i = 0; i < 100; ++i) {
        game::FarmTile& plot = w.farmTiles[game::tileKey(60 + i % 25, 160 + i / 25)];
        plot.state = game::FarmState::GROWING;
        plot.crop = game::ItemType::WHEAT;
        plot.daysLeft = 6;
        plot.waterDays = 10 * (i % 2);
    }
    w.refreshFarmTiles();
    ObjectType const kinds[] = {ObjectType::CHICKEN_COOP, ObjectType::COW_BARN, ObjectType::PIG_BARN,
                                ObjectType::SHEEP_PEN, ObjectType::HORSE_STABLE};
    for (int k = 0; k < 5; ++k) {
        for (int i = 0; i < 4; ++i) {
            game::WorldObject* o = w.objects.add(kinds[k], 150 + 5 * i, 150 + 5 * k);
            o->constructionDaysLeft = 0;
            o->pen.troughs = true;
            o->pen.hay = o->pen.water = 50;
            o->chickens.resize(10);
            o->cows.resize(10);
            o->pigs.resize(10);
            o->sheep.resize(10);
            o->horses.resize(10);
        }
    }
    for (int i = 0; i < 4; ++i) w.objects.add(ObjectType::WINDMILL, 120 + 5 * i, 180)->wheatStored = 40;
    std::vector<game::CraftingRecipe const*> const byHand = m.itemRegistry.recipesFor(game::CraftingStation::HAND);
    std::vector<game::CraftingRecipe const*> const atBench =
        m.itemRegistry.recipesFor(game::CraftingStation::WORKBENCH);
    for (int i = 0; i < 10; ++i)
        m.craftManager.enqueuePending(byHand[static_cast<std::size_t>(i) % byHand.size()], game::CraftingStation::HAND);
    for (int i = 0; i < 5; ++i) {
        game::WorldObject* bench = w.objects.add(ObjectType::WORKBENCH, 100 + 4 * i, 190);
        for (int j = 0; j < 2; ++j)
            bench->craftManager->enqueuePending(atBench[static_cast<std::size_t>(2 * i + j) % atBench.size()],
                                                game::CraftingStation::WORKBENCH);
    }
    game::JobType const jobs[] = {game::JobType::AUTO_WATER,       game::JobType::AUTO_HARVEST,
                                  game::JobType::AUTO_WOODCUT,     game::JobType::AUTO_MINE_COPPER,
                                  game::JobType::AUTO_MINE_SILVER, game::JobType::AUTO_MINE_GOLD,
                                  game::JobType::AUTO_HUNT,        game::JobType::AUTO_STABLE,
                                  game::JobType::AUTO_FISH,        game::JobType::AUTO_MILL};
    m.jobBoard.jobs.clear();
    for (game::JobType type : jobs) {
        game::BoardJob job;
        job.type = type;
        job.mode = game::RepeatMode::INFINITE;
        m.jobBoard.jobs.push_back(job);
    }
    m.player->inventory[game::ItemType::COIN] = 1000000;
    m.player->inventory[game::ItemType::WHEAT] = 500;
}

void BM_OfflineReplayTwentyDays(benchmark::State& state) {
    benchsupport::ScratchDataHome scratch;
    game::GameModel m(scratch.dir);
    int days = 0, crafted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        farm(m);
        float clock = 600.0f;
        state.ResumeTiming();
        game::OfflineReport const r = game::applyOfflineProgress(m, 7 * 24 * 3600.0f, clock);
        benchmark::DoNotOptimize(r.banners.data());
        days = r.days;
        crafted = r.crafted + r.failed;
    }
    state.counters["days"] = days;
    state.counters["crafts"] = crafted;
}
BENCHMARK(BM_OfflineReplayTwentyDays)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
