// A hand-made slot of a new game's generated 240 x 240 world, saved a week
// ago, that holds far more than play makes: 100,000 trees on the tile beside
// the player, a barn with troughs and 100,000 cows, 100,000 each of roaming
// chickens, cows and sheep, 100,000 board jobs at the top MANAGEMENT level,
// 100,000 hand crafting jobs and 100,000 station jobs naming benches the
// world lacks, among 26,000 objects. Measured: the load, entering play (its
// replay of 20 days) and one frame of the play screen, updated and drawn.
// The reader keeps what play could make, so this is the largest legal slot;
// the second case loads that slot as the game wrote it back. Goal: under a
// second.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <ctime>
#include <string>

#include "bench_renderer.h"
#include "scratch_data_home.h"
#include "game/job_board.h"
#include "game/save_slot.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "gfx/canvas.h"

namespace {

constexpr int kSlot = 1;
constexpr int kRecords = 100000;

// `count` copies of the record joined by the separator.
std::string repeated(std::string const& record, char separator, int count) {
    std::string out;
    out.reserve((record.size() + 1) * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (i) out += separator;
        out += record;
    }
    return out;
}

void putHandMadeEntries(game::GameView& view) {
    game::SlotWriter slot(view.saveManager.store(), kSlot);
    game::Player const& p = *view.player;
    std::string const beside = std::to_string(p.tileX + 1) + "," + std::to_string(p.tileY);
    std::string objects = game::SlotReader(view.saveManager.store(), kSlot).getString("objects");
    objects += "|" + repeated("TREE," + beside + ",5,4,0", '|', kRecords);
    objects += "|COW_BARN," + std::to_string(p.tileX - 8) + "," + std::to_string(p.tileY - 4) +
               ",1,4,0,barn=0:0:1:0:1:20:20," + repeated("COW:1:0:10", '/', kRecords);
    // Enough further trees over the lower map for 26,000 objects in all.
    for (int i = 0; i < 20000; ++i)
        objects += "|TREE," + std::to_string(i % 240) + "," + std::to_string(150 + i / 240) + ",5,4,0";
    slot.putString("objects", objects);
    slot.putString("roaming_chickens", repeated("WHITE," + beside + ",1,0", ';', kRecords));
    slot.putString("roaming_cows", repeated(beside + ",1,0", ';', kRecords));
    slot.putString("roaming_sheep", repeated(beside + ",1,0", ';', kRecords));
    std::string board;
    for (int i = 0; i < kRecords; ++i)
        board += std::string(i ? ";" : "") + game::kJobInfos[i % game::kJobTypeCount].id + "|INFINITE|1|0|1";
    slot.putString("job_board", board);
    slot.putString("skills", "MANAGEMENT,1000000000");
    slot.putString("craft_jobs", repeated("HAND|PLANK|0.000000", ';', kRecords));
    slot.putString("building_craft_jobs", repeated("WORKBENCH,3,3|AXE|0.000000", ';', kRecords));
    slot.putString("building_pending_jobs", repeated("WORKBENCH,3,3|HOE", ';', kRecords));
}

void putWeekOldStamp(game::GameView& view) {
    game::SlotWriter slot(view.saveManager.store(), kSlot);
    slot.putInt("timestamp", static_cast<int>(std::time(nullptr) - 7 * 24 * 3600));
}

void runLoadAndFrame(benchmark::State& state, bool writtenBack) {
    SDL_Renderer* ren = benchsupport::renderer();
    if (!ren) {
        state.SkipWithError("no renderer");
        return;
    }
    benchsupport::ScratchDataHome home{benchsupport::ScratchDataHome::Place::InMemory};
    game::GameView view(home.dir, nullptr);
    view.onResize(static_cast<float>(benchsupport::kWidth), static_cast<float>(benchsupport::kHeight));
    view.resetWorld();
    view.player->addItem(game::ItemType::COIN, 1000000);
    view.saveManager.save(view, view.timeOfDay, kSlot, "");
    putHandMadeEntries(view);
    if (writtenBack) {
        view.saveManager.load(view, kSlot, nullptr);
        view.saveManager.save(view, view.timeOfDay, kSlot, "");
    }
    gfx::Paint paint;
    std::size_t objects = 0;
    for (auto _ : state) {
        state.PauseTiming();
        putWeekOldStamp(view);
        state.ResumeTiming();
        view.saveManager.load(view, kSlot, nullptr);
        view.states.replaceAll(game::makePlayingState(view));
        view.update(1.0f / 60.0f);
        gfx::beginFrame();
        {
            gfx::Canvas canvas(ren, benchsupport::kWidth, benchsupport::kHeight);
            view.states.draw(canvas, paint);
        }
        SDL_RenderFlush(ren);
        objects = view.world->objects.all().size();
    }
    state.counters["objects"] = static_cast<double>(objects);
    game::World const& world = *view.world;
    state.counters["roaming"] = static_cast<double>(world.herd.roamingChickens.size() + world.herd.roamingCows.size() +
                                                    world.herd.roamingSheep.size());
}

void BM_HandMadeSlotLoadReplayAndFrame(benchmark::State& state) { runLoadAndFrame(state, false); }
BENCHMARK(BM_HandMadeSlotLoadReplayAndFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LargestLegalSlotLoadReplayAndFrame(benchmark::State& state) { runLoadAndFrame(state, true); }
BENCHMARK(BM_LargestLegalSlotLoadReplayAndFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
