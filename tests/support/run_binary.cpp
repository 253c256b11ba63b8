/*
 * Starts the game or another program with a hand-built environment, gathers its output through two
 * pipes and turns its end into one status number. A single loop reads both pipes, sends the
 * requested signal and enforces the time limit, so a silent or hung child cannot stall it. The
 * child is reaped only after that loop, as waiting first could block for good on a child stuck
 * writing to a full pipe. The remaining functions prepare runs in a hidden X server.
 */
#include "support/run_binary.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/fs.h"
#include "support/temp_home.h"

namespace testsupport {

RunResult runGame(RunOptions const& options) {
    RunResult result;
    std::string dataHome = options.dataHome.empty() ? makeTempDir("data") : options.dataHome;
    std::string cacheHome = options.cacheHome.empty() ? makeTempDir("cache") : options.cacheHome;
    std::string workDir = options.workDir.empty() ? makeTempDir("work") : options.workDir;

    // The wrapper comes first and is what gets executed; the program and its arguments become the
    // wrapper's last arguments.
    std::vector<std::string> argv = options.wrapper;
    argv.push_back(options.program.empty() ? std::string(TARROWBY_BIN) : options.program);
    argv.insert(argv.end(), options.args.begin(), options.args.end());
    // Nothing is inherited from the test process. Data and cache folders are new for a run unless
    // given, while HOME is shared by all runs of this process.
    std::vector<std::string> env = {"XDG_DATA_HOME=" + dataHome, "XDG_CACHE_HOME=" + cacheHome,
                                    "HOME=" + tempRoot() + "/home", "PATH=/usr/local/bin:/usr/bin:/bin"};
    if (options.dummyAudio) env.push_back("SDL_AUDIODRIVER=dummy");
    // A sanitized test build starts a sanitized game: it reports the same way.
    // Under Xvfb, SDL unloads the X11 extension and GL driver libraries when
    // it quits, and what they allocated can no longer be traced to them, so
    // those runs check everything but leaks (the dummy-driver runs cover ours).
    for (char const* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
        if (char const* value = std::getenv(name)) {
            std::string entry = std::string(name) + "=" + value;
            // Appended last because a later sanitizer option overrides an earlier one:
            // "ASAN_OPTIONS=a=1" becomes "ASAN_OPTIONS=a=1:detect_leaks=0".
            if (!options.wrapper.empty() && entry.rfind("ASAN_OPTIONS=", 0) == 0) entry += ":detect_leaks=0";
            env.push_back(entry);
        }
    }
    // The caller's entries are searched before the default is added, as a lookup usually finds the
    // first of two equal names. With a wrapper no default is set, so the game can open a real
    // window.
    bool hasVideo = false;
    for (auto const& e : options.env) hasVideo |= e.rfind("SDL_VIDEODRIVER=", 0) == 0;
    if (!hasVideo && options.wrapper.empty()) env.push_back("SDL_VIDEODRIVER=dummy");
    env.insert(env.end(), options.env.begin(), options.env.end());

    int outPipe[2], errPipe[2];
    if (::pipe(outPipe) != 0 || ::pipe(errPipe) != 0) return result;
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(outPipe[1], 1);
        ::dup2(errPipe[1], 2);
        ::close(outPipe[0]);
        ::close(errPipe[0]);
        // 126 stands for a work folder that could not be entered, 127 below for a program that
        // could not be started.
        if (::chdir(workDir.c_str()) != 0) ::_exit(126);
        // These arrays point into the strings of argv and env, which must stay unchanged until the
        // exec call.
        std::vector<char*> cargv, cenv;
        for (auto& a : argv) cargv.push_back(const_cast<char*>(a.c_str()));
        cargv.push_back(nullptr);
        for (auto& e : env) cenv.push_back(const_cast<char*>(e.c_str()));
        cenv.push_back(nullptr);
        ::execvpe(cargv[0], cargv.data(), cenv.data());
        ::_exit(127);
    }
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    auto start = std::chrono::steady_clock::now();
    bool signalled = false;
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    // Counts the pipes not yet at their end. A pipe ends once no process holds its write end,
    // which is why the parent closed its own copies above.
    int open = 2;
    while (open > 0) {
        int ms = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
        // Searches all output so far, so a text split over two reads is still found. With a
        // wrapper the signal goes to the wrapper's process.
        if (!signalled && !options.signalOnOutput.empty() &&
            result.out.find(options.signalOnOutput) != std::string::npos) {
            ::kill(pid, options.signal);
            signalled = true;
        }
        // The output read so far is kept, and a child killed here reports 128 + 9 = 137.
        if (ms > options.timeoutMs) {
            ::kill(pid, SIGKILL);
            break;
        }
        // Waits at most 20 ms, so the signal and time checks above also run while the child is
        // silent.
        if (::poll(fds, 2, 20) <= 0) continue;
        for (int i = 0; i < 2; ++i) {
            // POLLHUP counts too: a closed pipe with no data left may report only that, and the
            // read is what notices the end.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            char buf[4096];
            ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                (i == 0 ? result.out : result.err).append(buf, static_cast<size_t>(n));
            } else {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (auto& f : fds)
        if (f.fd >= 0) ::close(f.fd);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    else if (WIFSIGNALED(status)) result.status = 128 + WTERMSIG(status);
    // A non-fatal failure: the calling test goes on and still gets the result.
    if (!options.handMadeStore && result.out.find("anlegt, nicht gelesen.") != std::string::npos)
        ADD_FAILURE() << "a store the game wrote was not read whole:\n" << result.out;
    return result;
}

bool canDriveAWindow() {
    return platform::fs::isFile(kXvfbRun) && platform::fs::isFile("/usr/bin/xdotool");
}

std::vector<std::string> scriptUnderXvfb(std::string const& script) {
    std::vector<std::string> wrapper = xvfbRun("-screen 0 1920x1080x24");
    // The last "sh" becomes $0 of the script, so the command line that runGame appends is exactly
    // "$@".
    wrapper.insert(wrapper.end(), {"/bin/sh", "-c", script, "sh"});
    return wrapper;
}

}  // namespace testsupport
