#include "main/game_start.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "game/banner_colours.h"
#include "game/states/state_by_name.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "i18n/i18n.h"

namespace app {

namespace {

// The files of a saves store that a load reads: the sealed store, the plain
// one it is migrated from, and the plain one a migration left behind.
constexpr char const* kStoreFiles[] = {"/saves.dat", "/saves.txt", "/saves.txt.alt"};

// Copies the player's saves store into `to`. A file that cannot be read is
// named on standard error and left out, as a run of the player's own
// leaves it alone; false when a copy cannot be written.
bool copySavesStore(std::string const& from, std::string const& to) {
    for (char const* file : kStoreFiles) {
        if (!platform::fs::isFile(from + file)) continue;
        std::string bytes;
        if (!platform::fs::readFile(from + file, &bytes)) {
            std::fprintf(stderr, "%s\n", unreadableStoreText(from + file).c_str());
            continue;
        }
        if (!platform::fs::writeAtomic(to + file, bytes)) return false;
    }
    return true;
}

}  // namespace

std::string savesFolderFor(Options const& options, std::string const& playersFolder,
                           std::optional<platform::fs::TempDir>& own) {
    if (options.sceneName.empty()) return playersFolder;
    platform::fs::removeAbandonedTempDirs("scene");
    own.emplace("scene");
    if (own->path().empty()) return "";
    if (options.loadSlot >= 0 && !copySavesStore(playersFolder, own->path())) return "";
    return own->path();
}

bool startAskedGame(game::GameView& view, Options const& options) {
    if (options.sceneName.empty() && options.loadSlot < 0 && !options.play) return true;
    // Loaded before the play screen is entered, so that entering replays
    // the time since the save from the new screen's clock.
    if (options.loadSlot < 0) {
        view.startNewGame();
    } else if (view.loadSavedGame(options.loadSlot)) {
        // A staged scene over a slot's game (the run's copy of it) saves
        // into that slot.
        if (!options.sceneName.empty()) view.saveSlot = options.loadSlot;
        std::printf("Spielstand %d geladen: Figur auf Kachel %d,%d (Pixel %.1f,%.1f)\n", options.loadSlot,
                    view.player->tileX, view.player->tileY, static_cast<double>(view.player->pixelX),
                    static_cast<double>(view.player->pixelY));
    } else {
        std::fprintf(stderr, "Spielstand %d liess sich nicht laden.\n", options.loadSlot);
        return false;
    }
    view.states.replaceAll(game::makePlayingState(view));
    if (!options.sceneName.empty()) {
        if (auto scene = game::makeStateByName(view, options.sceneName)) view.states.push(std::move(scene));
    }
    return true;
}

namespace {

// True when nothing was due or the save reached the disk. Every quit saves
// as the exit dialog's "Speichern & beenden" does: into the game's own row
// and the automatic slot, which the next other game's automatic save takes.
bool saveForQuit(game::GameView& view) {
    if (!game::isPlaying(view) || view.savedForQuit || !view.saveManager.autoSaveApplies(view)) return true;
    if (!view.saveManager.saveGame(view, view.timeOfDay, game::SaveKind::Quitting)) return false;
    view.savedForQuit = true;
    std::printf("Beim Beenden automatisch gesichert.\n");
    return true;
}

}  // namespace

bool QuitSaving::onClose(game::GameView& view) {
    // A save that reached the disk since the refused close (the disk has
    // room again): the next close whose save fails keeps the game open again.
    if (closeRefused_ && view.saveManager.savesWritten() != savesAtRefusal_) closeRefused_ = false;
    if (closeRefused_ || saveForQuit(view)) return true;
    closeRefused_ = true;
    savesAtRefusal_ = view.saveManager.savesWritten();
    view.hud.showBanner(i18n::tr("save.failed", "⚠ Speichern fehlgeschlagen!"), game::kFailureColour);
    return false;
}

bool QuitSaving::atShutdown(game::GameView& view) { return saveForQuit(view); }

}  // namespace app
