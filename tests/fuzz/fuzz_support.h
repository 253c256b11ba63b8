// Small helpers shared by the fuzz targets: the input as text, splitting it
// into fields, a scratch folder, and the check that turns a broken promise
// into a finding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace fuzz {

inline std::string text(std::uint8_t const* data, std::size_t size) {
    return std::string(reinterpret_cast<char const*>(data), size);
}

// The input cut at every `separator` byte into at most `parts` pieces (the
// last one keeps the rest), padded with empty pieces.
inline std::vector<std::string> split(std::string const& input, char separator, std::size_t parts) {
    std::vector<std::string> out(1);
    for (char c : input) {
        if (c == separator && out.size() < parts) {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    out.resize(parts);
    return out;
}

// A folder of this process's own, made on first use: in memory where the
// machine has /dev/shm, as the stores sync every commit to disk.
inline std::string const& scratchDir() {
    // Never destroyed, so the clean-up at exit can still read it.
    static std::string const* dir = [] {
        char shm[] = "/dev/shm/tarrowby-fuzz-XXXXXX";
        char tmp[] = "/tmp/tarrowby-fuzz-XXXXXX";
        char* made = ::mkdtemp(shm);
        if (!made) made = ::mkdtemp(tmp);
        if (!made) std::abort();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(scratchDir(), ignored);
        });
        return new std::string(made);
    }();
    return *dir;
}

inline std::string readFile(std::string const& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline void writeFile(std::string const& path, std::string const& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A broken promise: print what and abort, which libFuzzer reports and keeps
// the input of.
inline void check(bool ok, char const* what, std::string const& detail = {}) {
    if (ok) return;
    std::fprintf(stderr, "fuzz check failed: %s\n%s\n", what, detail.c_str());
    std::abort();
}

}  // namespace fuzz
