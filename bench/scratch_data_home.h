// A scratch directory for benchmarks that open the saves store, so that no
// benchmark ever writes into the real home; removed at exit.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace benchsupport {

struct ScratchDataHome {
    ScratchDataHome() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tarrowby-bench-XXXXXX").string();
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
