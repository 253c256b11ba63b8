#include "platform/fs.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::fs {

namespace stdfs = std::filesystem;

namespace {

// Inside a TempDir folder: the file whose lock a live run holds, and the
// name it is taken under before it is put in place.
constexpr char const* kRunLock = "run.lock";
constexpr char const* kRunLockTaking = "run.lock.new";
constexpr std::size_t kUniqueLength = 6;  // mkdtemp's XXXXXX

std::string tempBase() {
    char const* base = std::getenv("TMPDIR");
    return base && *base ? base : "/tmp";
}

std::string tempPrefix(std::string const& tag) { return "tarrowby-" + tag + "-"; }

// The prefix and then exactly what mkdtemp puts in for XXXXXX.
bool tempDirName(std::string const& name, std::string const& prefix) {
    if (name.size() != prefix.size() + kUniqueLength || name.compare(0, prefix.size(), prefix) != 0) return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

bool sameFile(struct stat const& a, struct stat const& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Empties the open folder `dir`. A symbolic link is removed, never followed,
// and every step goes through descriptors, so a name swapped for a link
// meanwhile leads nowhere outside.
bool removeContents(int dir) {
    int const listing = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return false;
    DIR* d = ::fdopendir(listing);
    if (!d) {
        ::close(listing);
        return false;
    }
    bool ok = true;
    while (dirent const* e = ::readdir(d)) {
        std::string const name = e->d_name;
        if (name == "." || name == "..") continue;
        if (::unlinkat(dir, name.c_str(), 0) == 0) continue;
        int const sub = ::openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub < 0) {
            ok = false;
            continue;
        }
        ok = removeContents(sub) && ok;
        ::close(sub);
        if (::unlinkat(dir, name.c_str(), AT_REMOVEDIR) != 0) ok = false;
    }
    ::closedir(d);
    return ok;
}

// Removes the folder `name` below `parent` with everything in it; a
// symbolic link there is left alone.
void removeFolderAt(int parent, char const* name) {
    int const dir = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0) return;
    removeContents(dir);
    ::close(dir);
    ::unlinkat(parent, name, AT_REMOVEDIR);
}

// Whether the folder open as `dir`, named `name` below `base`, is a
// TempDir folder of this user whose run has ended. True only while the
// returned lock is held, which keeps a second cleaner off it; `lock` is
// the descriptor to close once the folder is gone.
bool abandoned(int base, std::string const& name, int dir, int* lock) {
    struct stat folder {}, named {}, file {};
    if (::fstat(dir, &folder) != 0 || folder.st_uid != ::geteuid() || folder.st_nlink == 0) return false;
    // The lock file only appears once its run holds it.
    int const fd = ::openat(dir, kRunLock, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    bool const unheld = ::fstat(fd, &file) == 0 && S_ISREG(file.st_mode) && file.st_uid == ::geteuid() &&
                        ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    // The run may have removed its folder just before it let go of the lock;
    // and the name must still be this folder's.
    if (!unheld || ::fstat(fd, &file) != 0 || file.st_nlink == 0 ||
        ::fstatat(base, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(named, folder)) {
        ::close(fd);
        return false;
    }
    *lock = fd;
    return true;
}

}  // namespace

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
    std::string pattern = tempBase() + "/" + tempPrefix(tag) + "XXXXXX";
    if (!::mkdtemp(pattern.data())) return;
    path_ = pattern;
    // Locked under another name and then put in place: a "run.lock" that
    // a later run finds is one whose lock was taken. A run killed in between
    // leaves its folder to stay.
    std::string const taking = path_ + "/" + kRunLockTaking;
    int const fd = ::open(taking.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && replaceAtomic(taking, path_ + "/" + kRunLock)) {
        lockFd_ = fd;
        return;
    }
    ::close(fd);
    remove(taking);
}

TempDir::~TempDir() { removeNow(); }

void TempDir::removeNow() {
    if (path_.empty()) return;
    // The lock goes last: until the folder is gone, it is this run's.
    removeFolderAt(AT_FDCWD, path_.c_str());
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = -1;
    path_.clear();
}

int removeAbandonedTempDirs(std::string const& tag) {
    std::string const base = tempBase();
    int const baseFd = ::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (baseFd < 0) return 0;
    std::string const prefix = tempPrefix(tag);
    int removed = 0;
    for (std::string const& name : listDir(base)) {
        if (!tempDirName(name, prefix)) continue;
        int const dir = ::openat(baseFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (dir < 0) continue;
        int lock = -1;
        if (abandoned(baseFd, name, dir, &lock)) {
            removeContents(dir);
            if (::unlinkat(baseFd, name.c_str(), AT_REMOVEDIR) == 0) ++removed;
            ::close(lock);
        }
        ::close(dir);
    }
    ::close(baseFd);
    return removed;
}

}  // namespace platform::fs
