// The world's daily and per-frame upkeep on a generated 240 x 240 world: the
// day change without its save (a farm of 100 plots watered by 10 sprinklers
// at a well; then also 20 each of coops, cow and pig barns, sheep pens,
// stables and hives full of animals, and 10 fish traps), and a frame in which
// 20 queued respawns come due at once, with the random placement of each.
// Goals: at most 1 ms each.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "game/day_change.h"
#include "game/game_model.h"
#include "game/world/world.h"
#include "scratch_data_home.h"

namespace {

game::GameModel& model() {
    // The saves store goes to a scratch directory, never the real home.
    static benchsupport::ScratchDataHome scratch;
    static game::GameModel m(scratch.dir);
    return m;
}

// A new game's world with a farm south-west of the village: a well, ten
// copper sprinklers beside it and 100 plots of wheat in two blocks, half of
// them in the sprinklers' reach, the rest drying out. With oldForest every
// full-grown tree is 40 days old, so about one in seven dies and leaves a
// stump, the dearest kind of day.
void freshWorld(game::GameModel& m, bool oldForest) {
    m.world = std::make_unique<game::World>(240, 240, m.tileSize);
    game::World& w = *m.world;
    w.objects.add(game::ObjectType::WELL, 60, 160);
    for (int i = 0; i < 10; ++i) w.objects.add(game::ObjectType::COPPER_SPRINKLER, 62 + 2 * i, 163);
    for (int i = 0; i < 100; ++i) {
        const int x = 60 + i % 25;
        const int y = i < 50 ? 161 + i / 25 : 170 + (i - 50) / 25;
        game::FarmTile& plot = w.farmTiles[game::tileKey(x, y)];
        plot.state = game::FarmState::GROWING;
        plot.crop = game::ItemType::WHEAT;
        plot.daysLeft = 3;
        plot.waterDays = i % 2;
    }
    w.refreshFarmTiles();
    if (oldForest)
        for (const auto& o : w.objects.all())
            if ((o->type == game::ObjectType::TREE || o->type == game::ObjectType::FIR_TREE) && o->growthStage == 4)
                o->ageDays = 40;
    m.hud.banners.clear();
    m.hud.log.clear();
}

// Twenty of each animal building, finished, with troughs, hay and water for
// half the herd, ten animals of mixed ages and levels in each (some past
// their lifespan), stores half full; hives with four colonies; ten empty
// fish traps. East of the village, clear of the farm.
void animalFarm(game::World& w) {
    using game::ObjectType;
    ObjectType const kinds[] = {ObjectType::CHICKEN_COOP, ObjectType::COW_BARN, ObjectType::PIG_BARN,
                                ObjectType::SHEEP_PEN, ObjectType::HORSE_STABLE, ObjectType::BEE_HIVE};
    auto stock = [](auto& animals, int lifespan) {
        animals.resize(10);
        for (std::size_t i = 0; i < animals.size(); ++i) {
            animals[i].level = 1 + static_cast<int>(i) * 7;
            animals[i].ageDays = i == 9 ? lifespan + 10 : static_cast<int>(i) * 40;
        }
    };
    for (int k = 0; k < 6; ++k) {
        for (int i = 0; i < 20; ++i) {
            game::WorldObject* o = w.objects.add(kinds[k], 150 + 4 * (i % 10), 150 + 4 * k + 24 * (i / 10));
            o->constructionDaysLeft = 0;
            o->pen.troughs = true;
            o->pen.hay = o->pen.water = 5;
            o->eggsStored = 20;
            o->milkStored = o->porkStored = 10;
            o->woolStored = 30;
            o->honeyStored = 10;
            o->beeCount = 4;
            switch (kinds[k]) {
            case ObjectType::CHICKEN_COOP:
                stock(o->chickens, 600);
                o->chickens[0].chickenType = game::ItemType::CHICKEN_GOLDEN;
                break;
            case ObjectType::COW_BARN: stock(o->cows, 1500); break;
            case ObjectType::PIG_BARN: stock(o->pigs, 800); break;
            case ObjectType::SHEEP_PEN: stock(o->sheep, 1000); break;
            case ObjectType::HORSE_STABLE: stock(o->horses, 2000); break;
            default: break;
            }
        }
    }
    for (int i = 0; i < 10; ++i) w.objects.add(ObjectType::FISH_TRAP_SALMON, 150 + 3 * i, 200);
}

void dayChange(benchmark::State& state, bool oldForest, bool animals = false) {
    game::GameModel& m = model();
    if (!m.player) m.resetWorld();
    std::size_t objects = 0;
    for (auto _ : state) {
        state.PauseTiming();
        freshWorld(m, oldForest);
        if (animals) animalFarm(*m.world);
        objects = m.world->objects.all().size();
        float clock = 2400.5f;
        state.ResumeTiming();
        game::DayChangeReport report = game::startNextDay(m, clock);
        benchmark::DoNotOptimize(report.banners.data());
    }
    state.counters["objects"] = static_cast<double>(objects);
}

void BM_DayChangeWithoutSave(benchmark::State& state) { dayChange(state, false); }
BENCHMARK(BM_DayChangeWithoutSave)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_DayChangeWithoutSaveOldForest(benchmark::State& state) { dayChange(state, true); }
BENCHMARK(BM_DayChangeWithoutSaveOldForest)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_DayChangeWithoutSaveAnimalFarm(benchmark::State& state) { dayChange(state, false, true); }
BENCHMARK(BM_DayChangeWithoutSaveAnimalFarm)->Unit(benchmark::kMicrosecond)->Iterations(200);

// Twenty respawns of the common kinds due in the same frame. Between rounds
// the new objects are taken away again and the caches brought up to date, as
// the frames before a respawn would have left them.
void BM_RespawnBurst(benchmark::State& state) {
    static const game::ObjectType kKinds[] = {game::ObjectType::TREE, game::ObjectType::ROCK,
                                              game::ObjectType::BUSH, game::ObjectType::FLOWER_RED,
                                              game::ObjectType::FIR_TREE};
    game::World world(240, 240, 48);
    int placed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::size_t before = world.objects.all().size();
        for (int i = 0; i < 20; ++i) world.objects.scheduleRespawn(kKinds[i % 5], 0.01f);
        world.ground.isWalkable(0, 0, false, false);
        world.objects.objectAt(0, 0);
        world.ground.isSafeZone(0, 0);
        state.ResumeTiming();
        world.updateRespawn(1.0f / 60.0f);
        state.PauseTiming();
        placed = static_cast<int>(world.objects.all().size() - before);
        std::vector<game::WorldObject*> added;
        for (std::size_t i = before; i < world.objects.all().size(); ++i) added.push_back(world.objects.all()[i].get());
        for (game::WorldObject* o : added) world.objects.remove(o);
        state.ResumeTiming();
    }
    state.counters["placed"] = placed;
}
BENCHMARK(BM_RespawnBurst)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace

namespace {

// The per-frame object step over every object of a new game's world.
void BM_UpdateObjects(benchmark::State& state) {
    game::World world(240, 240, 48);
    for (auto _ : state) world.updateObjects(1.0f / 60.0f);
    state.counters["objects"] = static_cast<double>(world.objects.all().size());
}
BENCHMARK(BM_UpdateObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
