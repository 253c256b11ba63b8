// The save slot screen at 1280 x 720 on the software renderer, with the four
// slots used and 80 backups in each slot's folder, each as large as a save
// of a new game's generated 240 x 240 world (its objects, its ground and the
// player's bag and gear written out) and each with its 320-pixel picture of
// the play screen:
// - one frame of the load mode, which counts the backups of all slots on
//   every frame: at most 2 ms;
// - one frame of a list of 80 backups whose shown rows have all been drawn
//   before, so their pictures and previews come from the list's caches: at
//   most 4 ms, reading no file;
// - opening that list and drawing its first frame, which reads the folder,
//   each shown row's picture and its backup file once per preview (reported,
//   no goal).
#include <cstdint>
#include <memory>
#include <string>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench_renderer.h"
#include "game/items/item_type.h"
#include "game/kinds/object_type.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "platform/fs.h"
#include "platform/kv_store.h"
#include "scratch_data_home.h"

namespace {

constexpr int kW = benchsupport::kWidth;
constexpr int kH = benchsupport::kHeight;
constexpr int kPerSlot = 80;
// The load mode's layout at 1280 x 720: row 0's backups button.
constexpr float kBackupsX = 870.4f;
constexpr float kRow0Y = 189.0f;

// Entries of the size a full save of the running game has: every object of
// the world, every tile of its ground, the bag and three worn pieces.
void addFullGameEntries(game::GameView& view, int slot) {
    std::string const p = "s" + std::to_string(slot) + "_";
    game::World const& world = *view.world;
    std::string objects;
    for (auto const& o : world.objects.all()) {
        objects += game::objectTypeId(o->type);
        objects += "," + std::to_string(o->x()) + "," + std::to_string(o->y()) + ",3,4;";
    }
    std::string ground;
    ground.reserve(static_cast<std::size_t>(world.width * world.height));
    for (int y = 0; y < world.height; ++y)
        for (int x = 0; x < world.width; ++x) ground += static_cast<char>('0' + static_cast<int>(world.ground.tileAt(x, y)) % 10);
    platform::Prefs& store = view.saveManager.store();
    store.putString(p + "objects", objects);
    store.putString(p + "ground", ground);
    store.putString(p + "inventory", "WOOD,120|STONE,45|COIN,3450|FLINT,7|COAL,12");
    store.putString(p + "equipment", "CHEST:LEATHER_ARMOR,1,4,2,0,0,0;HEAD:IRON_HELMET,0,3,1,1,0,0;WEAPON:SWORD,2,5,0,1,0,0");
}

struct SlotScreen {
    benchsupport::ScratchDataHome home;
    game::GameView view{home.dir, nullptr};
    std::unique_ptr<game::GameState> screen;
    std::size_t backupBytes = 0;

    SlotScreen() {
        view.onResize(static_cast<float>(kW), static_cast<float>(kH));
        view.resetWorld();
        view.states.replaceAll(game::makePlayingState(view));
        view.update(1.0f / 60.0f);
        game::SaveBackupManager const& backups = view.saveManager.backups;
        for (int slot = 0; slot < 4; ++slot) {
            view.saveManager.save(view, view.timeOfDay, slot, "");
            addFullGameEntries(view, slot);
            // One real backup with its picture, copied to 80 names.
            std::string const made = backups.snapshot(slot, "save", view.saveManager.store(), [this](std::string const& png) {
                return view.captureThumbnail(png, game::SaveManager::kThumbnailWidth);
            });
            std::string text, picture;
            platform::fs::readFile(made, &text);
            platform::fs::readFile(made.substr(0, made.size() - 4) + ".png", &picture);
            backupBytes = text.size();
            char const* const reasons[] = {"save", "autosave", "premigration", "pre-restore"};
            for (int i = 0; i < kPerSlot; ++i) {
                std::string const stem = backups.slotDir(slot) + "/" + std::to_string(1700000000000LL + 1000 * slot + i) +
                                         "_" + std::to_string(i + 1) + "_" + reasons[i % 4];
                platform::fs::writeAtomic(stem + ".bak", text);
                platform::fs::writeAtomic(stem + ".png", picture);
            }
            platform::fs::remove(made);
            platform::fs::remove(made.substr(0, made.size() - 4) + ".png");
        }
        screen = game::makeSlotSelectState(view, false);
    }

    void draw(SDL_Renderer* ren) {
        gfx::Paint paint;
        gfx::beginFrame();
        {
            gfx::Canvas canvas(ren, kW, kH);
            screen->draw(canvas, paint);
        }
        SDL_RenderFlush(ren);
    }
    void openList() {
        screen->onTouch(input::MotionEvent(0, kBackupsX, kRow0Y));
        screen->onTouch(input::MotionEvent(1, kBackupsX, kRow0Y));
    }
};

void BM_SlotScreenLoadModeFrame(benchmark::State& state) {
    SDL_Renderer* ren = benchsupport::renderer();
    if (!ren) {
        state.SkipWithError("no renderer");
        return;
    }
    SlotScreen s;
    s.draw(ren);
    for (auto _ : state) s.draw(ren);
    state.counters["backups"] = static_cast<double>(s.view.saveManager.backups.listAllBackups().size());
    state.counters["draw_calls"] = gfx::drawCalls();
}
BENCHMARK(BM_SlotScreenLoadModeFrame)->Unit(benchmark::kMillisecond);

// What SDL itself needs for the load mode's largest pixels, with no canvas in
// between: the dim blended round the panel in four rectangles and the panel's
// body filled opaque (its layout at 1280 x 720: 540 x 601.2 at 370, 59.4).
void BM_SlotScreenLoadModeFloor(benchmark::State& state) {
    SDL_Renderer* ren = benchsupport::renderer();
    if (!ren) {
        state.SkipWithError("no renderer");
        return;
    }
    SDL_Rect const panel{370, 59, 540, 602};
    SDL_Rect const around[] = {{0, 0, kW, panel.y},
                               {0, panel.y + panel.h, kW, kH - panel.y - panel.h},
                               {0, panel.y, panel.x, panel.h},
                               {panel.x + panel.w, panel.y, kW - panel.x - panel.w, panel.h}};
    for (auto _ : state) {
        SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(ren, 0x08, 0x12, 0x06, 0xdc);
        SDL_RenderFillRects(ren, around, 4);
        SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(ren, 0x0c, 0x14, 0x08, 0xff);
        SDL_RenderFillRect(ren, &panel);
        SDL_RenderFlush(ren);
    }
}
BENCHMARK(BM_SlotScreenLoadModeFloor)->Unit(benchmark::kMillisecond);

void BM_SlotScreenBackupListFrame(benchmark::State& state) {
    SDL_Renderer* ren = benchsupport::renderer();
    if (!ren) {
        state.SkipWithError("no renderer");
        return;
    }
    SlotScreen s;
    s.draw(ren);
    s.openList();
    s.draw(ren);  // the first frame reads what the shown rows need
    for (auto _ : state) s.draw(ren);
    state.counters["backup_file_bytes"] = static_cast<double>(s.backupBytes);
    state.counters["draw_calls"] = gfx::drawCalls();
}
BENCHMARK(BM_SlotScreenBackupListFrame)->Unit(benchmark::kMillisecond);

void BM_SlotScreenBackupListFirstFrame(benchmark::State& state) {
    SDL_Renderer* ren = benchsupport::renderer();
    if (!ren) {
        state.SkipWithError("no renderer");
        return;
    }
    SlotScreen s;
    s.draw(ren);
    s.openList();
    s.draw(ren);
    for (auto _ : state) {
        s.screen->onKeyDown(input::kKeyEscape);  // closes the list, emptying its caches
        s.openList();
        s.draw(ren);
    }
    state.counters["backup_file_bytes"] = static_cast<double>(s.backupBytes);
}
BENCHMARK(BM_SlotScreenBackupListFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
