// The command prefix that runs a program in a hidden X server.
//
// xvfb-run's own search for a free display (-a) starts at :99 on every call
// and moves one number up each time another server holds it; after ten taken
// numbers it stops looking and runs the program with no server at all. The
// suite starts many hidden servers at once, so each search here starts at a
// number of its own, far apart from the others'.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace testsupport {

inline char const* const kXvfbRun = "/usr/bin/xvfb-run";

// `-n` must come before `-a`: the search starts from the number set so far.
inline std::vector<std::string> xvfbRun(std::string const& serverArgs = "") {
    static std::mt19937 pick{std::random_device{}()};
    int const first = std::uniform_int_distribution<int>(100, 29999)(pick);
    std::vector<std::string> prefix{kXvfbRun, "-n", std::to_string(first), "-a"};
    if (!serverArgs.empty()) prefix.insert(prefix.end(), {"-s", serverArgs});
    return prefix;
}

// The same prefix as one line for a shell, each word in single quotes.
inline std::string xvfbRunCommand(std::string const& serverArgs = "") {
    std::string line;
    for (std::string const& word : xvfbRun(serverArgs)) {
        if (!line.empty()) line += ' ';
        line += '\'';
        for (char c : word) line += c == '\'' ? std::string("'\\''") : std::string(1, c);
        line += '\'';
    }
    return line;
}

}  // namespace testsupport
