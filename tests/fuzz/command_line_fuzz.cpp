// The command line: any words (the input cut at NUL bytes) parse without
// harm; unless --help ended the parse (the game then only prints the help)
// the slot is -1 (none) or 0-3, the run's length 0 (none) or a finite time
// of at most a day, and a refused command line carries nothing else.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "main/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    auto words = fuzz::split(fuzz::text(data, size), '\0', 64);
    while (!words.empty() && words.back().empty()) words.pop_back();
    std::vector<char const*> argv = {"tarrowby"};
    for (auto const& w : words) argv.push_back(w.c_str());
    argv.push_back(nullptr);
    app::Options options = app::parseCommandLine(static_cast<int>(argv.size() - 1), argv.data());
    if (options.help) return 0;
    fuzz::check(options.loadSlot >= -1 && options.loadSlot <= 3, "a slot number outside -1..3",
                std::to_string(options.loadSlot));
    fuzz::check(options.seconds >= 0.0f && options.seconds <= app::kLongestRun, "a run length outside 0..86400",
                std::to_string(options.seconds));
    fuzz::check(!options.windowGiven || (options.windowWidth >= 1 && options.windowHeight >= 1),
                "a window size below 1", std::to_string(options.windowWidth));
    if (!options.error.empty())
        fuzz::check(!options.play && !options.windowGiven && options.loadSlot == -1 && options.pngPath.empty(),
                    "a refused command line that still asks for something", options.error);
    return 0;
}
