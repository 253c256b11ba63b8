// A test program ends on SIGTERM and SIGINT, as a time limit around it
// expects, also once SDL has started with its own signal handling, and it
// says which test was running (see test_main.cpp).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/temp_home.h"

extern char** environ;

namespace {

// The probe's line before it waits, followed by its temporary root.
constexpr char kReady[] = "stop signal probe ready in ";
constexpr char kProbe[] = "StopSignalProbe.WaitsWithSdlStarted";
// A copy of the program starts and ends in well under a second; these only
// bound a child that never does.
constexpr int kReadyBoundMs = 60000;
constexpr int kEndBoundMs = 30000;

struct ProbeEnd {
    bool ready = false;      // the probe said it was waiting
    bool killed = false;     // still there at the bound, so killed
    bool signalled = false;  // ended by a signal
    int signal = 0;          // which one
    std::string out, err;
};

// Runs the probe in a fresh copy of this program, sends `sig` once the probe
// says it waits, and waits for the copy to end.
ProbeEnd stopProbe(int sig) {
    ProbeEnd end;
    std::string self(4096, '\0');
    ssize_t const n = ::readlink("/proc/self/exe", self.data(), self.size() - 1);
    if (n <= 0) return end;
    self.resize(static_cast<size_t>(n));
    std::string const filter = std::string("--gtest_filter=") + kProbe;
    std::vector<std::string> env{"TARROWBY_PROBE=1"};
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    std::vector<char*> cargv{self.data(), const_cast<char*>(filter.c_str()), nullptr};
    std::vector<char*> cenv;
    for (std::string& e : env) cenv.push_back(e.data());
    cenv.push_back(nullptr);

    int outPipe[2], errPipe[2];
    if (::pipe(outPipe) != 0) return end;
    if (::pipe(errPipe) != 0) {
        ::close(outPipe[0]);
        ::close(outPipe[1]);
        return end;
    }
    pid_t const pid = ::fork();
    if (pid == 0) {
        ::dup2(outPipe[1], 1);
        ::dup2(errPipe[1], 2);
        for (int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) ::close(fd);
        ::execve(cargv[0], cargv.data(), cenv.data());
        ::_exit(127);
    }
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    int open = 2;
    // Both streams reach their end when the child does.
    while (open > 0) {
        if (!end.ready && end.out.find('\n', end.out.find(kReady)) != std::string::npos) {
            end.ready = true;
            ::kill(pid, sig);
        }
        int const ready = ::poll(fds, 2, end.ready ? kEndBoundMs : kReadyBoundMs);
        if (ready == 0) {
            end.killed = true;
            ::kill(pid, SIGKILL);
            break;
        }
        if (ready < 0) continue;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            char buf[4096];
            ssize_t const got = ::read(fds[i].fd, buf, sizeof buf);
            if (got > 0) {
                (i == 0 ? end.out : end.err).append(buf, static_cast<size_t>(got));
            } else {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (pollfd& f : fds)
        if (f.fd >= 0) ::close(f.fd);
    int status = 0;
    ::waitpid(pid, &status, 0);
    end.signalled = WIFSIGNALED(status);
    end.signal = end.signalled ? WTERMSIG(status) : 0;
    // A process ended by a signal leaves its temporary tree behind.
    if (size_t const at = end.out.find(kReady); at != std::string::npos) {
        size_t const from = at + sizeof kReady - 1;
        std::string const root = end.out.substr(from, end.out.find('\n', from) - from);
        std::error_code ec;
        if (root.rfind("/tmp/tarrowby-test-", 0) == 0) std::filesystem::remove_all(root, ec);
    }
    return end;
}

TEST(StopSignalTest, AProgramWithSdlStartedEndsByTheSignalAndNamesItsTest) {
    struct Case {
        int signal;
        char const* name;
    };
    for (Case c : {Case{SIGTERM, "SIGTERM"}, Case{SIGINT, "SIGINT"}}) {
        ProbeEnd const end = stopProbe(c.signal);
        ASSERT_TRUE(end.ready) << c.name << "\n" << end.out << end.err;
        EXPECT_FALSE(end.killed) << c.name << ": still running " << kEndBoundMs << " ms after the signal";
        EXPECT_TRUE(end.signalled) << c.name;
        EXPECT_EQ(end.signal, c.signal) << c.name;
        EXPECT_THAT(end.err, testing::HasSubstr(std::string("Ended by ") + c.name + " while running " + kProbe + "\n"));
    }
}

// Started by the test above only: starts SDL's video as the drawing tests do
// (which also starts its signal handling) and waits until it is ended.
TEST(StopSignalProbe, WaitsWithSdlStarted) {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    std::printf("%s%s\n", kReady, testsupport::tempRoot().c_str());
    std::fflush(stdout);
    for (;;) ::pause();
}

}  // namespace
