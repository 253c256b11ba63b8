// Thin file-system layer under the stores, backups, lock file and font cache.
// Nothing here throws or prints; failures come back in the result.
#pragma once

#include <string>
#include <vector>

namespace platform::fs {

bool ensureDir(std::string const& path);  // creates missing parents too
bool isDir(std::string const& path);
bool isFile(std::string const& path);
long long fileSize(std::string const& path);  // -1 on any error
bool remove(std::string const& path);         // a file or an empty directory
std::vector<std::string> listDir(std::string const& path);  // names, byte order
bool syncFile(std::string const& path);
bool replaceAtomic(std::string const& from, std::string const& to);

// Reads a whole file; false when it cannot be opened or read.
bool readFile(std::string const& path, std::string* out);
// Writes `data` to `path` + ".tmp", flushes it to disk and renames it over
// `path`. Readers see the old or the new file, never a partial one; on any
// failure the old file is left as it was, the temporary file is removed and
// errno tells the first failure (ENOSPC for a full disk).
bool writeAtomic(std::string const& path, std::string const& data);

// A new folder of this run's own below $TMPDIR (or /tmp), named
// "tarrowby-TAG-" and six letters or digits, removed with everything in it
// when the object goes; path() is "" when none could be made. It holds only
// "run.lock", whose lock the object keeps for its life, so that a later run
// can tell the folder of a run that was killed from that of a live one.
class TempDir {
public:
    explicit TempDir(std::string const& tag);
    ~TempDir();
    TempDir(TempDir const&) = delete;
    TempDir& operator=(TempDir const&) = delete;
    std::string const& path() const { return path_; }
    // Removes the folder now; the destructor then has nothing left to do.
    void removeNow();

private:
    std::string path_;
    int lockFd_ = -1;
};

// Removes the TempDir folders of this tag that a run left behind: those of
// the current user whose lock no live process holds. A folder without a
// lock file is kept, and no symbolic link is followed. The number removed.
int removeAbandonedTempDirs(std::string const& tag);

}  // namespace platform::fs
