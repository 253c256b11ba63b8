// Test helper: this process's font cache directory (<cache>/fonts), moved
// aside for one case and put back afterwards. A forked case cannot choose its
// own cache directory once the parent has fixed it, so it swaps this one.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "platform/fs.h"
#include "platform/paths.h"

namespace testsupport {

class FontCacheDir {
public:
    // blocked: a plain file takes the directory's place, so nothing can be
    // written there; otherwise the case starts with no directory at all.
    explicit FontCacheDir(bool blocked)
        : path_(paths::cacheDir() + "/fonts"), aside_(path_ + ".aside-" + std::to_string(::getpid())) {
        std::error_code ec;
        std::filesystem::rename(path_, aside_, ec);
        moved_ = !ec;
        if (blocked) platform::fs::writeAtomic(path_, "not a directory");
    }
    ~FontCacheDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
        if (moved_) std::filesystem::rename(aside_, path_, ec);
    }
    FontCacheDir(FontCacheDir const&) = delete;
    FontCacheDir& operator=(FontCacheDir const&) = delete;

    std::string const& path() const { return path_; }

private:
    std::string path_;
    std::string aside_;
    bool moved_ = false;
};

}  // namespace testsupport
