// One running game per data directory: an exclusive advisory lock on a file,
// held for the life of this object.
#pragma once

#include <string>

namespace platform {

class SingleInstance {
public:
    explicit SingleInstance(std::string path);
    ~SingleInstance();
    SingleInstance(SingleInstance const&) = delete;
    SingleInstance& operator=(SingleInstance const&) = delete;

    // Also true when the lock file could not be opened at all: such a game
    // runs unprotected rather than not at all.
    bool acquired() const { return acquired_; }
    // The process id found in a lock file that another process holds; 0 if none.
    int holderPid() const { return holderPid_; }

private:
    int fd_ = -1;
    bool acquired_ = false;
    int holderPid_ = 0;
    std::string path_;
};

}  // namespace platform
