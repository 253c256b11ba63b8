// A saves store whose commits fail: its temporary's name is taken by a
// folder, so the write of the next commit cannot be renamed into place,
// as on a full or read-only disk.
#pragma once

#include <string>

#include "platform/fs.h"

namespace testsupport {

// Every commit of the store in `folder` fails from now on.
inline bool blockStoreCommits(std::string const& folder) {
    return platform::fs::ensureDir(folder + "/saves.dat.tmp/blocked");
}

// Commits of the store in `folder` succeed again.
inline bool unblockStoreCommits(std::string const& folder) {
    return platform::fs::remove(folder + "/saves.dat.tmp/blocked") && platform::fs::remove(folder + "/saves.dat.tmp");
}

}  // namespace testsupport
