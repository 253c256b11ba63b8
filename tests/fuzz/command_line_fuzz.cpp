// The command line: any words (the input cut at NUL bytes) parse without
// harm, and unless --help ended the parse (the game then only prints the
// help) a slot number is never below -1 (none).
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
    fuzz::check(options.help || options.loadSlot >= -1, "a slot number below -1", std::to_string(options.loadSlot));
    return 0;
}
