#include "platform/fs.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::fs {

namespace stdfs = std::filesystem;

bool ensureDir(std::string const& path) {
    if (path.empty()) return false;
    std::error_code ec;
    stdfs::create_directories(path, ec);
    return isDir(path);
}

bool isDir(std::string const& path) {
    if (path.empty()) return false;
    std::error_code ec;
    return stdfs::is_directory(path, ec);
}

bool isFile(std::string const& path) {
    if (path.empty()) return false;
    std::error_code ec;
    return stdfs::is_regular_file(path, ec);
}

long long fileSize(std::string const& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<long long>(st.st_size);
}

bool remove(std::string const& path) {
    if (path.empty()) return false;
    std::error_code ec;
    bool removed = stdfs::remove(path, ec);
    return removed && !ec;
}

std::vector<std::string> listDir(std::string const& path) {
    std::vector<std::string> names;
    std::error_code ec;
    stdfs::directory_iterator it(path, ec);
    if (ec) return names;
    for (stdfs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool syncFile(std::string const& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool replaceAtomic(std::string const& from, std::string const& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool readFile(std::string const& path, std::string* out) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::string data;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.append(buf, n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    if (ok && out) *out = std::move(data);
    return ok;
}

bool writeAtomic(std::string const& path, std::string const& data) {
    std::string tmp = path + ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    int failure = 0;
    bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    if (!ok) failure = errno;
    if (std::fclose(f) != 0) {
        if (ok) failure = errno;
        ok = false;
    }
    if (ok) {
        syncFile(tmp);
        ok = replaceAtomic(tmp, path);
        if (!ok) failure = errno;
    }
    if (!ok) {
        remove(tmp);
        errno = failure;
    }
    return ok;
}

TempDir::TempDir(std::string const& tag) {
    char const* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/tarrowby-" + tag + "-XXXXXX";
    if (::mkdtemp(pattern.data())) path_ = pattern;
}

TempDir::~TempDir() { removeNow(); }

void TempDir::removeNow() {
    if (path_.empty()) return;
    std::error_code ec;
    stdfs::remove_all(path_, ec);
    path_.clear();
}

}  // namespace platform::fs
