// Runs the real game binary in a child process with its own temporary
// XDG folders and collects its exit status and output. The child sees only
// the variables named here and the sanitizer options of the test process.
#pragma once

#include <csignal>
#include <string>
#include <vector>

namespace testsupport {

struct RunResult {
    int status = -1;  // exit status, or 128 + signal
    std::string out;
    std::string err;
};

struct RunOptions {
    std::vector<std::string> args;
    std::vector<std::string> env;  // extra "NAME=value" entries
    std::string workDir;           // empty: the data folder's parent
    std::string dataHome;          // XDG_DATA_HOME; empty: a new temporary folder
    std::string cacheHome;         // XDG_CACHE_HOME; empty: a new temporary folder
    std::string signalOnOutput;    // send `signal` once stdout holds this text
    int signal = SIGTERM;
    int timeoutMs = 120000;        // killed after this; status then -1
    bool dummyAudio = true;        // SDL_AUDIODRIVER=dummy; false: the game picks its driver
    std::vector<std::string> wrapper;  // e.g. {"xvfb-run", "-a"}
};

RunResult runGame(RunOptions const& options);

}  // namespace testsupport
