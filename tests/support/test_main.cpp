// Shared test entry: every test process gets a fresh temporary home, so no
// test ever reads or writes the real user's data or cache directories, and
// every test starts from the same process-wide state (see shared_state.h).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "support/shared_state.h"
#include "support/temp_home.h"

namespace testsupport {

namespace {

std::string gRoot;

// The full name of the test running, empty between tests: a fixed buffer, as
// it is all a signal handler may read. The last byte always stays zero.
char gRunningTest[512];

// Names the test a stop signal interrupted, then ends the process by that
// signal so its status says so. SDL, which many tests start, would turn the
// signal into a quit event no test reads, and a time limit around a hung
// program would have no effect; SDL leaves a handler that is not the default
// one in place.
void onStopSignal(int sig) {
    char line[sizeof gRunningTest + 64];
    size_t n = 0;
    auto put = [&](char const* text) {
        while (*text && n < sizeof line) line[n++] = *text++;
    };
    put("Ended by ");
    put(sig == SIGTERM ? "SIGTERM" : "SIGINT");
    put(" while running ");
    put(gRunningTest[0] ? gRunningTest : "no test");
    put("\n");
    ssize_t const written = ::write(STDERR_FILENO, line, n);
    (void)written;
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

std::vector<SharedStateReset>& resets() {
    static std::vector<SharedStateReset> list;
    return list;
}

// Puts the shared state back before each test starts and after it ends, so
// neither a test's own changes nor those of the one before it carry over.
class SharedStateListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(::testing::TestInfo const& info) override {
        std::snprintf(gRunningTest, sizeof gRunningTest, "%s.%s", info.test_suite_name(), info.name());
        resetSharedState();
    }
    void OnTestEnd(::testing::TestInfo const&) override {
        resetSharedState();
        gRunningTest[0] = '\0';
    }
};

}  // namespace

bool addSharedStateReset(SharedStateReset reset) {
    resets().push_back(reset);
    return true;
}

void resetSharedState() {
    core::rng() = core::Rng(kTestSeed);
    for (SharedStateReset reset : resets()) reset();
}

std::string const& tempRoot() { return gRoot; }

std::string makeTempDir(std::string const& tag) {
    std::string pattern = gRoot + "/" + tag + "-XXXXXX";
    char* made = ::mkdtemp(pattern.data());
    return made ? std::string(made) : std::string();
}

}  // namespace testsupport

int main(int argc, char** argv) {
    // Before anything can start SDL. Children started with exec get the
    // default actions back; the game sets its own.
    struct sigaction stop {};
    stop.sa_handler = testsupport::onStopSignal;
    sigemptyset(&stop.sa_mask);
    for (int sig : {SIGTERM, SIGINT}) ::sigaction(sig, &stop, nullptr);
    char pattern[] = "/tmp/tarrowby-test-XXXXXX";
    char* root = ::mkdtemp(pattern);
    if (!root) return 2;
    testsupport::gRoot = root;
    for (auto const& [var, sub] : {std::pair{"XDG_DATA_HOME", "/data"}, {"XDG_CACHE_HOME", "/cache"}, {"HOME", "/home"}}) {
        std::string dir = testsupport::gRoot + sub;
        std::filesystem::create_directories(dir);
        ::setenv(var, dir.c_str(), 1);
    }
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new testsupport::SharedStateListener);
    // Suites named "...Probe" hold tests that another test starts in a child
    // process with TARROWBY_PROBE=1. Elsewhere they are filtered out, so ctest
    // neither lists them nor counts them as skipped.
    if (!std::getenv("TARROWBY_PROBE")) {
        std::string filter = GTEST_FLAG_GET(filter);
        filter += filter.find('-') == std::string::npos ? "-*Probe.*" : ":*Probe.*";
        GTEST_FLAG_SET(filter, filter);
    }
    int rc = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(testsupport::gRoot, ec);
    return rc;
}
