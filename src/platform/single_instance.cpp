/*
 * Takes a non-blocking flock on the given file and writes the process id into it, so that a later
 * start fails to lock and can read who holds it.
 */
#include "platform/single_instance.h"

#include <climits>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/fields.h"
#include "platform/fs.h"

namespace platform {

SingleInstance::SingleInstance(std::string path) : path_(std::move(path)) {
    size_t slash = path_.find_last_of("/\\");
    if (slash != std::string::npos && slash != 0) fs::ensureDir(path_.substr(0, slash));

    // Opened without O_TRUNC, since a second start would otherwise erase the holder's id before
    // trying the lock. O_CLOEXEC keeps executed child programs from inheriting the descriptor and
    // with it the lock.
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        acquired_ = true;
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        acquired_ = false;
        char buf[32] = {};
        ::lseek(fd_, 0, SEEK_SET);
        ssize_t n = ::read(fd_, buf, 31);
        // Only a number a process id can be names the holder.
        if (n > 0) core::readInt(std::string_view(buf, static_cast<size_t>(n)), 1, INT_MAX, &holderPid_);
        ::close(fd_);
        fd_ = -1;
        return;
    }
    acquired_ = true;
    if (::ftruncate(fd_, 0) == 0) {
        std::string text = std::to_string(::getpid()) + "\n";
        ssize_t ignored = ::pwrite(fd_, text.data(), text.size(), 0);
        (void)ignored;
    }
}

SingleInstance::~SingleInstance() {
    if (fd_ >= 0) {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
        fd_ = -1;
    }
}

}  // namespace platform
