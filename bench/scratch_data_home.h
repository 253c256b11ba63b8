// A scratch directory for benchmarks that open the saves store, so that no
// benchmark ever writes into the real home; removed at exit.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace benchsupport {

struct ScratchDataHome {
    // In memory (tmpfs) asks for /dev/shm where there is one, so that a
    // device's flush stays out of the figures.
    enum class Place { Temp, InMemory };

    explicit ScratchDataHome(Place place = Place::Temp) {
        std::filesystem::path const parent = place == Place::InMemory && std::filesystem::is_directory("/dev/shm")
                                                  ? std::filesystem::path("/dev/shm")
                                                  : std::filesystem::temp_directory_path();
        std::string pattern = (parent / "tarrowby-bench-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) dir = made;
    }
    ~ScratchDataHome() {
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
    ScratchDataHome(ScratchDataHome const&) = delete;
    ScratchDataHome& operator=(ScratchDataHome const&) = delete;

    std::string dir;
};

}  // namespace benchsupport
