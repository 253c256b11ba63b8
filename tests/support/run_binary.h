// Runs the real game binary, or another program, in a child process with its
// own temporary XDG folders and collects its exit status and output. The
// child sees only the variables named here and the sanitizer options of the
// test process.
#pragma once

#include <csignal>
#include <string>
#include <vector>

#include "support/xvfb.h"

namespace testsupport {

struct RunResult {
    int status = -1;  // exit status, or 128 + signal
    std::string out;
    std::string err;
};

struct RunOptions {
    std::string program;  // empty: the game binary
    std::vector<std::string> args;
    std::vector<std::string> env;  // extra "NAME=value" entries
    std::string workDir;           // empty: the data folder's parent
    std::string dataHome;          // XDG_DATA_HOME; empty: a new temporary folder
    std::string cacheHome;         // XDG_CACHE_HOME; empty: a new temporary folder
    std::string signalOnOutput;    // send `signal` once stdout holds this text
    int signal = SIGTERM;
    int timeoutMs = 120000;        // killed after this; status then -1
    bool dummyAudio = true;        // SDL_AUDIODRIVER=dummy; false: the game picks its driver
    std::vector<std::string> wrapper;  // e.g. xvfbRun() (xvfb.h)
    // The data folder holds a store made by hand, whose loads may leave
    // records out; otherwise a load that says it left any out fails the
    // test, as every store the game itself wrote loads whole.
    bool handMadeStore = false;
};

RunResult runGame(RunOptions const& options);

// Whether the game can be run in a hidden X server and driven by xdotool
// here (xvfb-run and xdotool installed, as the test command installs them).
bool canDriveAWindow();

// The wrapper that runs a driving script (see below) with the game's
// command line after it, in a hidden X server with a 1920x1080 screen.
std::vector<std::string> scriptUnderXvfb(std::string const& script);

// A shell script driving the game with xdotool, for a wrapper such as
// {"/bin/sh", "-c", script, "sh"} with the game's command line after it.
// The start runs the game in the background, defines `await TEXT COUNT
// [POLLS]` (polls game.out every 0.05 s until TEXT appears COUNT times, 1200
// polls unless told, failing at once when the game ended), waits for the
// game's console greeting and its window and focuses the window as $w; each
// step that follows ends in "&& " or "; ". The end stops the game and hands
// on its output and exit status.
inline std::string const kScriptedGameStart =
    "\"$@\" >game.out 2>game.err & pid=$!; "
    "await() { i=0; until [ \"$(grep -cF \"$1\" game.out)\" -ge \"$2\" ]; do "
    "  i=$((i+1)); if [ $i -gt \"${3:-1200}\" ] || ! kill -0 $pid 2>/dev/null; then "
    "  echo \"never saw: $1 $2\" >&2; return 1; fi; sleep 0.05; done; }; "
    "await 'Schriftfamilien: ' 1 && "
    "w=$(xdotool search --sync --onlyvisible --name '^Tarrowby$' | head -n 1) && "
    "xdotool windowfocus --sync \"$w\" && ";
inline std::string const kScriptedGameEnd =
    "kill -TERM $pid 2>/dev/null; wait $pid; rc=$?; cat game.out; cat game.err >&2; exit $rc";

}  // namespace testsupport
