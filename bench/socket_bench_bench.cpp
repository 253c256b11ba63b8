// The socket bench at 1280 x 720 on the software renderer, drawn over
// nothing, with eight pieces in the bag, a worn ring of three sockets (one
// filled) and twelve gems:
// - the ring selected, the detail pane with its sockets, bonuses and gems;
// - the gem picker open over it, nine rows shown and the scroll thumb;
// - the disenchanting roll at 2.1 s with its sparkles, one update a frame;
// and rebuilding the bench's lists from a bag of 200 pieces and 50 gems.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "core/rng.h"
#include "game/item_instance.h"
#include "game/player.h"
#include "game/socketing.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "gfx/input.h"
#include "screen_frames.h"

namespace {

using game::ItemType;

std::shared_ptr<game::ItemInstance> piece(ItemType type, game::StatRoll stats, int sockets) {
    auto p = game::makeItemInstance(type, stats);
    p->socketCount = sockets;
    return p;
}

void stock(game::Player& player) {
    player.bag.clear();
    player.equipment.clear();
    auto ring = piece(ItemType::COPPER_RING, {30, 10, 20, 12}, 3);
    ring->sockets[0] = piece(ItemType::AMETHYST, {6, 0, 2, 0}, 0);
    player.equipment[game::EquipSlot::RING_LEFT] = ring;
    for (int i = 0; i < 8; ++i) player.bag.push_back(piece(ItemType::SHIRT, {i, 2 * i, 3, 1}, i % 3));
    ItemType const gems[] = {ItemType::RUBY, ItemType::SAPPHIRE, ItemType::EMERALD, ItemType::TOPAZ};
    for (int i = 0; i < 12; ++i) player.bag.push_back(piece(gems[i % 4], {i % 5, 1, i, 2}, 0));
    player.recalcStats();
}

void tap(game::GameState& screen, float x, float y) {
    screen.onTouch(input::MotionEvent(input::kActionDown, x, y));
    screen.onTouch(input::MotionEvent(input::kActionUp, x, y));
}

// Row 0 (the socketed ring), its second socket, the 🪄 button and the
// confirmation's Disenchant button at 1280 x 720.
constexpr float kRowX = 180, kRowY = 190;
constexpr float kSocketX = 677, kSocketY = 390;
constexpr float kWandX = 1152, kWandY = 206;
constexpr float kDisenchantX = 400, kDisenchantY = 450;

// Frames of the bench after the taps; each later frame runs `step` first.
void benchFrames(benchmark::State& state, std::vector<std::pair<float, float>> taps,
                 std::function<void(game::GameState&)> after, std::function<void(game::GameState&)> step) {
    int frames = 0;
    benchsupport::drawScreenFrames(
        state,
        [](game::GameView& view) {
            stock(*view.player);
            return game::makeSocketBenchState(view, nullptr);
        },
        {},
        [&](game::GameState& screen) {
            // The taps wait for the frame that drew what they press.
            if (frames >= 1 && frames <= static_cast<int>(taps.size())) {
                auto const [x, y] = taps[static_cast<std::size_t>(frames - 1)];
                tap(screen, x, y);
                if (frames == static_cast<int>(taps.size()) && after) after(screen);
            } else if (step) {
                step(screen);
            }
            ++frames;
        });
}

void BM_SocketBenchDetailFrame(benchmark::State& state) { benchFrames(state, {{kRowX, kRowY}}, {}, {}); }
BENCHMARK(BM_SocketBenchDetailFrame)->Unit(benchmark::kMillisecond);

void BM_SocketBenchPickerFrame(benchmark::State& state) {
    benchFrames(state, {{kRowX, kRowY}, {kSocketX, kSocketY}}, {}, {});
}
BENCHMARK(BM_SocketBenchPickerFrame)->Unit(benchmark::kMillisecond);

// The roll held at 2.1 s after it started, with its sparkles of that moment.
void BM_SocketBenchRollFrame(benchmark::State& state) {
    benchFrames(state, {{kRowX, kRowY}, {kWandX, kWandY}, {kDisenchantX, kDisenchantY}},
                [](game::GameState& screen) {
                    core::rng().engine().seed(5);
                    for (int i = 0; i < 126; ++i) screen.update(1.0f / 60.0f);
                },
                {});
}
BENCHMARK(BM_SocketBenchRollFrame)->Unit(benchmark::kMillisecond);

void BM_SocketBenchLists(benchmark::State& state) {
    game::Player player(0, 0);
    player.bag.clear();
    core::Rng rng(3);
    for (int i = 0; i < 200; ++i)
        player.bag.push_back(piece(ItemType::SHIRT, {rng.nextInt(40), rng.nextInt(40), 0, 1}, rng.nextInt(4)));
    for (int i = 0; i < 50; ++i) player.bag.push_back(piece(ItemType::RUBY, {0, rng.nextInt(30), 0, 0}, 0));
    for (auto _ : state) benchmark::DoNotOptimize(game::socketBenchLists(player));
}
BENCHMARK(BM_SocketBenchLists)->Unit(benchmark::kMicrosecond);

}  // namespace
