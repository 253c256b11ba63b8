// Runs this test program again in a fresh process with only some probes
// selected (suites named "...Probe", see test_main.cpp): for behaviour that
// reads something once per process, or a cache that must start empty.
#pragma once

#include <cstdio>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

struct ProbeRun {
    int status = -1;  // the exit status; -1 when the program did not end normally
    std::string text;
};

// `env` goes before the command ("NAME=value", "env -u NAME" or empty),
// `filter` is the GoogleTest filter and `streams` the shell redirection that
// picks what `text` holds: "2>/dev/null" for standard output, "2>&1
// >/dev/null" for standard error.
inline ProbeRun runProbe(std::string const& env, std::string const& filter, std::string const& streams) {
    ProbeRun run;
    std::string self(4096, '\0');
    ssize_t const n = ::readlink("/proc/self/exe", self.data(), self.size() - 1);
    if (n <= 0) {
        run.text = "<no exe>";
        return run;
    }
    self.resize(static_cast<std::size_t>(n));
    std::string const cmd = env + " TARROWBY_PROBE=1 '" + self + "' --gtest_filter=" + filter + " " + streams;
    std::FILE* pipe = ::popen(cmd.c_str(), "r");
    if (!pipe) {
        run.text = "<popen failed>";
        return run;
    }
    char buf[1024];
    std::size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, pipe)) > 0) run.text.append(buf, got);
    int const status = ::pclose(pipe);
    if (status != -1 && WIFEXITED(status)) run.status = WEXITSTATUS(status);
    return run;
}

}  // namespace testsupport
