// Two hand-made slots of a new game's generated 240 x 240 world that hold
// far more than play makes, as a player could write them:
// - a gear bag of 500,000 pieces (the reader keeps the first 10,000), with
//   the character sheet open over the play screen;
// - every kind of object that never blocks on every tile of the map (the
//   reader keeps one of them a tile);
// - every blocking kind a player owns on every tile, the widest first (the
//   reader keeps one a tile, overlapping only as play sets them down).
// Measured for each: the load, the first frame of its screen and the save
// that writes the slot back (goal: under 2 s together, each phase also
// reported on its own), then the frames that follow, updated and drawn
// (goal: a median frame of at most 20 ms).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench_renderer.h"
#include "scratch_data_home.h"
#include "game/kinds/object_kinds.h"
#include "game/kinds/object_type.h"
#include "game/save_slot.h"
#include "game/save_world.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/object_index.h"
#include "game/world/world.h"
#include "gfx/canvas.h"
#include "gfx/paint.h"

namespace {

constexpr int kSlot = 1;
constexpr int kGearPieces = 500000;

enum class HandMade { GearBag, AllKindsEveryTile, AllBlockingKindsEveryTile };

// The entries that make the slot hand-made, put over what the game saved
// (its objects given).
void putHandMadeEntries(game::GameView& view, HandMade what, std::string objects) {
    game::SlotWriter slot(view.saveManager.store(), kSlot);
    if (what == HandMade::GearBag) {
        std::string bag;
        bag.reserve(static_cast<std::size_t>(kGearPieces) * 40);
        for (int i = 0; i < kGearPieces; ++i) {
            if (i) bag += ';';
            bag += "WOOL_HAT,";
            bag += std::to_string(i % 50);
            bag += ",0,0,0,_|_|_|_|_,0";
        }
        slot.putString("equip_bag", bag);
        return;
    }
    std::vector<char const*> kinds;
    if (what == HandMade::AllKindsEveryTile) {
        for (game::KindInfo const& kind : game::kObjectKinds)
            if (kind.block == game::BlockKind::None) kinds.push_back(game::objectTypeId(kind.type));
    } else {
        // The widest areas first, so that as many as the reader keeps reach
        // over their neighbours.
        std::vector<game::ObjectType> blocking;
        for (game::KindInfo const& kind : game::kObjectKinds)
            if (kind.block != game::BlockKind::None && !game::isVillageKind(kind.type)) blocking.push_back(kind.type);
        auto tiles = [](game::ObjectType kind) { return game::blockingArea(kind, 0, 0).tiles().size(); };
        std::stable_sort(blocking.begin(), blocking.end(),
                         [&](game::ObjectType a, game::ObjectType b) { return tiles(a) > tiles(b); });
        for (game::ObjectType kind : blocking) kinds.push_back(game::objectTypeId(kind));
    }
    game::World const& world = *view.world;
    objects.reserve(objects.size() + kinds.size() * static_cast<std::size_t>(world.width * world.height) * 24);
    for (int y = 0; y < world.height; ++y)
        for (int x = 0; x < world.width; ++x)
            for (char const* kind : kinds) {
                objects += '|';
                objects += kind;
                objects += ',' + std::to_string(x) + ',' + std::to_string(y) + ",1,4,0";
            }
    slot.putString("objects", objects);
}

// The screen a player looks at with that slot loaded.
void openScreen(game::GameView& view, HandMade what) {
    view.states.replaceAll(game::makePlayingState(view));
    if (what == HandMade::GearBag) view.states.push(game::makeCharacterState(view));
}

void drawFrame(SDL_Renderer* ren, game::GameView& view, gfx::Paint& paint) {
    view.update(1.0f / 60.0f);
    gfx::beginFrame();
    {
        gfx::Canvas canvas(ren, benchsupport::kWidth, benchsupport::kHeight);
        view.states.draw(canvas, paint);
    }
    SDL_RenderFlush(ren);
}

struct Scene {
    benchsupport::ScratchDataHome home{benchsupport::ScratchDataHome::Place::InMemory};
    game::GameView view{home.dir, nullptr};

    Scene() {
        view.onResize(static_cast<float>(benchsupport::kWidth), static_cast<float>(benchsupport::kHeight));
        view.resetWorld();
        view.saveManager.save(view, view.timeOfDay, kSlot, "");
        savedObjects = game::SlotReader(view.saveManager.store(), kSlot).getString("objects");
    }
    void putHandMade(HandMade what) { putHandMadeEntries(view, what, savedObjects); }

    std::string savedObjects;  // the new game's objects, as saved
};

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void runLoadFrameAndSave(benchmark::State& state, HandMade what) {
    SDL_Renderer* ren = benchsupport::rendererOrSkip(state);
    if (!ren) return;
    Scene scene;
    game::GameView& view = scene.view;
    gfx::Paint paint;
    double load = 0, frame = 0, save = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.putHandMade(what);
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        view.saveManager.load(view, kSlot, nullptr);
        load += millisecondsSince(start);
        start = std::chrono::steady_clock::now();
        openScreen(view, what);
        drawFrame(ren, view, paint);
        frame += millisecondsSince(start);
        start = std::chrono::steady_clock::now();
        view.saveManager.save(view, view.timeOfDay, kSlot, "");
        save += millisecondsSince(start);
    }
    double const n = static_cast<double>(state.iterations());
    state.counters["load_ms"] = load / n;
    state.counters["frame_ms"] = frame / n;
    state.counters["save_ms"] = save / n;
    state.counters["objects"] = static_cast<double>(view.world->objects.all().size());
    state.counters["gear"] = static_cast<double>(view.player->bag.size());
}

void runFrames(benchmark::State& state, HandMade what) {
    SDL_Renderer* ren = benchsupport::rendererOrSkip(state);
    if (!ren) return;
    Scene scene;
    game::GameView& view = scene.view;
    scene.putHandMade(what);
    view.saveManager.load(view, kSlot, nullptr);
    openScreen(view, what);
    gfx::Paint paint;
    drawFrame(ren, view, paint);
    for (auto _ : state) drawFrame(ren, view, paint);
    state.counters["draw_calls"] = gfx::drawCalls();
}

void BM_FullGearBagLoadSheetAndSave(benchmark::State& state) { runLoadFrameAndSave(state, HandMade::GearBag); }
BENCHMARK(BM_FullGearBagLoadSheetAndSave)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FullGearBagSheetFrame(benchmark::State& state) { runFrames(state, HandMade::GearBag); }
BENCHMARK(BM_FullGearBagSheetFrame)->Unit(benchmark::kMillisecond);

void BM_AllKindsEveryTileLoadFrameAndSave(benchmark::State& state) {
    runLoadFrameAndSave(state, HandMade::AllKindsEveryTile);
}
BENCHMARK(BM_AllKindsEveryTileLoadFrameAndSave)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AllKindsEveryTilePlayFrame(benchmark::State& state) { runFrames(state, HandMade::AllKindsEveryTile); }
BENCHMARK(BM_AllKindsEveryTilePlayFrame)->Unit(benchmark::kMillisecond);

void BM_AllBlockingKindsEveryTileLoadFrameAndSave(benchmark::State& state) {
    runLoadFrameAndSave(state, HandMade::AllBlockingKindsEveryTile);
}
BENCHMARK(BM_AllBlockingKindsEveryTileLoadFrameAndSave)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AllBlockingKindsEveryTilePlayFrame(benchmark::State& state) {
    runFrames(state, HandMade::AllBlockingKindsEveryTile);
}
BENCHMARK(BM_AllBlockingKindsEveryTilePlayFrame)->Unit(benchmark::kMillisecond);

}  // namespace
