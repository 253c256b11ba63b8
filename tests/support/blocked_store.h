// A saves store whose commits fail: its temporary's name is taken by a
// folder, so the write of the next commit cannot be renamed into place,
// as on a full or read-only disk.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/fs.h"

namespace testsupport {

// Every commit of the store in `folder` fails from now on.
inline bool blockStoreCommits(std::string const& folder) {
    return platform::fs::ensureDir(folder + "/saves.dat.tmp/blocked");
}

// No backup of the slot can be written in the data folder `dataDir`: the
// name of the slot's backup folder is taken by a plain file, as with a folder
// that cannot take a file.
inline bool blockSlotBackups(std::string const& dataDir, int slot) {
    std::string const folder = dataDir + "/slot_backups/slot_" + std::to_string(slot);
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    return !error && platform::fs::ensureDir(dataDir + "/slot_backups") &&
           platform::fs::writeAtomic(folder, "kein Ordner");
}

// Commits of the store in `folder` succeed again.
inline bool unblockStoreCommits(std::string const& folder) {
    return platform::fs::remove(folder + "/saves.dat.tmp/blocked") && platform::fs::remove(folder + "/saves.dat.tmp");
}

}  // namespace testsupport
