// The game a run starts with, as the command line asks: the menu, a new
// game (--play), a slot's game (--load) or a staged scene (--state), and the
// store its saves go to.
#pragma once

#include <optional>
#include <string>

#include "main/command_line.h"
#include "platform/fs.h"

namespace game {
class GameView;
}

namespace app {

// The folder of the run's saves store: the player's, or for a scene run a
// folder of the run's own, made in `own` and gone with it, so that no
// scene's game comes near the player's saves and backups. With --load N the
// player's store is copied into it first, for slot N to load from. Before
// that, the folders that scene runs which were killed left behind are
// removed. "" when the folder could not be made or filled (errno says why).
std::string savesFolderFor(Options const& options, std::string const& playersFolder,
                           std::optional<platform::fs::TempDir>& own);

// Puts the asked-for game on the view's play screen, with the scene over it;
// the menu (nothing to do) when the command line names none. False, with a
// line on standard error, when the slot to load holds no save.
bool startAskedGame(game::GameView& view, Options const& options);

// The save a quit makes, once: the exit dialog's, the window's close or the
// shut-down's (a termination signal, the end of --seconds), each into the
// game's own row and the automatic slot. A close while a game is played
// saves it first; when that save fails the game stays open and says so, and
// a second close quits, unless a save reached the disk in between.
class QuitSaving {
public:
    // The window's close button; true when the run ends now.
    bool onClose(game::GameView& view);
    // The shut-down's save, unless the quit saved the game
    // already; false when a save was due and did not reach the disk.
    bool atShutdown(game::GameView& view);

private:
    bool closeRefused_ = false;
    unsigned long long savesAtRefusal_ = 0;
};

}  // namespace app
