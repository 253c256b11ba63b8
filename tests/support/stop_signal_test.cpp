// A test program ends on SIGTERM and SIGINT, as a time limit around it
// expects, also once SDL has started with its own signal handling, and it
// says which test was running (see test_main.cpp).
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/run_binary.h"
#include "support/temp_home.h"

namespace {

// The probe's line before it waits, followed by its temporary root.
constexpr char kReady[] = "stop signal probe ready in ";
constexpr char kProbe[] = "StopSignalProbe.WaitsWithSdlStarted";

TEST(StopSignalTest, AProgramWithSdlStartedEndsByTheSignalAndNamesItsTest) {
    std::string self(4096, '\0');
    ssize_t const n = ::readlink("/proc/self/exe", self.data(), self.size() - 1);
    ASSERT_GT(n, 0);
    self.resize(static_cast<std::size_t>(n));
    struct Case {
        int signal;
        char const* name;
    };
    for (Case c : {Case{SIGTERM, "SIGTERM"}, Case{SIGINT, "SIGINT"}}) {
        testsupport::RunOptions options;
        options.program = self;
        options.args = {std::string("--gtest_filter=") + kProbe};
        options.env = {"TARROWBY_PROBE=1"};
        options.signalOnOutput = kReady;
        options.signal = c.signal;
        // Only bounds a copy that never ends: it ends at once on the signal.
        options.timeoutMs = 60000;
        testsupport::RunResult const run = testsupport::runGame(options);
        EXPECT_EQ(run.status, 128 + c.signal)
            << c.name << ": 137 when it was still running at the bound\n" << run.out << run.err;
        EXPECT_THAT(run.err, testing::HasSubstr(std::string("Ended by ") + c.name + " while running " + kProbe + "\n"));
        // A process ended by a signal leaves its temporary tree behind.
        if (std::size_t const at = run.out.find(kReady); at != std::string::npos) {
            std::size_t const from = at + sizeof kReady - 1;
            std::string const root = run.out.substr(from, run.out.find('\n', from) - from);
            std::error_code ec;
            if (root.rfind("/tmp/tarrowby-test-", 0) == 0) std::filesystem::remove_all(root, ec);
        }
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
