// The chest screen at 1280 x 720 on the software renderer with 300 kinds of
// item in the backpack and 300 in the chest, drawn over nothing: the lists
// at the top, and scrolled to the middle with the amount popup open (from
// the third frame on).
#include <memory>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench_renderer.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/input.h"
#include "screen_frames.h"

namespace {

constexpr int kW = benchsupport::kWidth;
constexpr int kH = benchsupport::kHeight;
constexpr int kKinds = 300;

// The chest screen over a chest of 300 kinds, the backpack holding 300.
std::unique_ptr<game::GameState> stockedChest(game::GameView& view) {
    view.world = std::make_unique<game::World>(32, 32, view.tileSize, game::World::BareGround{});
    game::WorldObject* chest = view.world->objects.add(game::ObjectType::CHEST, 5, 5);
    if (!chest || !view.player) return nullptr;
    view.player->inventory.clear();
    for (int t = 1; t <= kKinds; ++t) {
        view.player->addItem(static_cast<game::ItemType>(t), t * 3);
        chest->storage[static_cast<game::ItemType>(t + 7)] = t * 1000;
    }
    return game::makeChestState(view, chest);
}

void touch(game::GameState& screen, int action, float y) { screen.onTouch(input::MotionEvent(action, 300.0f, y)); }

void chestFrames(benchmark::State& state, bool scrolledWithPopup) {
    int frames = 0;
    auto step = [&frames, scrolledWithPopup](game::GameState& screen) {
        ++frames;
        if (!scrolledWithPopup) return;
        if (frames == 2) {
            // About half the backpack's list up, in drags that end too
            // slowly to fling, once the first frame has laid it out.
            for (int i = 0; i < 19; ++i) {
                touch(screen, input::kActionDown, 650.0f);
                touch(screen, input::kActionMove, 200.0f);
                touch(screen, input::kActionMove, 199.0f);
                touch(screen, input::kActionUp, 199.0f);
            }
        } else if (frames == 3) {
            touch(screen, input::kActionDown, 400.0f);
            touch(screen, input::kActionUp, 400.0f);
        }
    };
    benchsupport::drawScreenFrames(state, stockedChest, {}, step);
}

void BM_ChestFrame300(benchmark::State& state) { chestFrames(state, false); }
BENCHMARK(BM_ChestFrame300)->Unit(benchmark::kMillisecond);

void BM_ChestFrame300ScrolledPopup(benchmark::State& state) { chestFrames(state, true); }
BENCHMARK(BM_ChestFrame300ScrolledPopup)->Unit(benchmark::kMillisecond);

// What SDL itself needs for the fills of that frame, no canvas between and
// no text: the dim round the panel (four blended fills), the panel body (one
// plain fill) and twenty rows as the canvas fills them (plain inside, four
// blended strips of border each).
void BM_ChestFillsFloor(benchmark::State& state) {
    SDL_Renderer* ren = benchsupport::rendererOrSkip(state);
    if (!ren) return;
    auto fill = [ren](int x, int y, int w, int h, SDL_BlendMode mode, Uint8 a) {
        SDL_SetRenderDrawBlendMode(ren, mode);
        SDL_SetRenderDrawColor(ren, 0x23, 0x32, 0x19, a);
        SDL_Rect const r{x, y, w, h};
        SDL_RenderFillRect(ren, &r);
    };
    for (auto _ : state) {
        fill(0, 0, kW, 29, SDL_BLENDMODE_BLEND, 200);
        fill(0, 691, kW, 29, SDL_BLENDMODE_BLEND, 200);
        fill(0, 29, 38, 662, SDL_BLENDMODE_BLEND, 200);
        fill(1242, 29, 38, 662, SDL_BLENDMODE_BLEND, 200);
        fill(38, 29, 1204, 662, SDL_BLENDMODE_NONE, 255);
        for (int i = 0; i < 20; ++i) {
            int const x = i < 10 ? 50 : 652;
            int const y = 168 + 58 * (i % 10);
            fill(x, y, 571, 50, SDL_BLENDMODE_NONE, 255);
            fill(x - 2, y - 2, 575, 3, SDL_BLENDMODE_BLEND, 255);
            fill(x - 2, y + 48, 575, 3, SDL_BLENDMODE_BLEND, 255);
            fill(x - 2, y + 1, 3, 47, SDL_BLENDMODE_BLEND, 255);
            fill(x + 569, y + 1, 3, 47, SDL_BLENDMODE_BLEND, 255);
        }
        SDL_RenderFlush(ren);
    }
}
BENCHMARK(BM_ChestFillsFloor)->Unit(benchmark::kMillisecond);

}  // namespace
