// Helpers of the asset pack and font tests: a forked case with its standard
// error captured, and the font cache directory swapped for one case.
#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "platform/fs.h"
#include "platform/paths.h"
#include "support/child_process.h"
#include "support/temp_home.h"

namespace testsupport {

// Runs body in a fresh process with standard error sent to a file; returns
// what body returned, a line "--stderr--" and what was printed.
inline std::string inChildCapturingStderr(std::function<std::string()> const& body) {
    std::string dir = makeTempDir("stderr");
    return inChild([&] {
        std::string path = dir + "/err.txt";
        int fd = ::open(path.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0644);
        ::dup2(fd, 2);
        ::close(fd);
        std::string out = body();
        std::fflush(stderr);
        std::string err;
        platform::fs::readFile(path, &err);
        return out + "--stderr--\n" + err;
    });
}

// This process's font cache directory (<cache>/fonts), moved aside for one
// case and put back afterwards. A forked case cannot choose its own cache
// directory once the parent has fixed it, so it swaps this one.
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
