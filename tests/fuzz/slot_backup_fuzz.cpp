// A slot backup file as the slot screen finds it in a backup folder: any
// bytes read, preview and restore without harm; a refused restore leaves the
// store as it was, and what a restore puts into the slot backs up again into
// a file that restores to the same entries.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "fuzz/fuzz_support.h"
#include "game/save_backup.h"
#include "platform/kv_store.h"

namespace {

std::map<std::string, std::string> slotEntries(platform::Prefs const& store, std::string const& prefix) {
    std::map<std::string, std::string> out;
    for (auto const& [key, value] : store.entriesWithPrefix(prefix)) out.emplace(key, value);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    static std::int64_t clock = 1700000000000;
    static game::SaveBackupManager const backups(fuzz::scratchDir(), [] { return clock += 1000; });

    game::BackupInfo backup;
    backup.slot = 1;
    backup.timestampMs = 1;
    backup.path = backups.slotDir(1) + "/1_1_save.bak";
    fuzz::writeFile(backup.path, fuzz::text(data, size));
    backups.previewCoins(backup);
    backups.previewCharRating(backup);

    platform::Prefs store(fuzz::scratchDir() + "/saves.txt", platform::Prefs::PLAIN);
    store.removePrefix("");
    store.putString("s0_exists", "true");
    store.putString("s0_name", "before");
    store.putString("s1_name", "the backup's own slot");
    auto const before = slotEntries(store, "");

    game::SaveBackupManager::SlotEntries read;
    game::RestoreResult const result = backups.readForRestore(backup, read);
    fuzz::check(result == game::RestoreResult::Restored || read.empty(), "a refused backup gave entries");
    bool const restored = backups.restoreIntoSlot(backup, 0, store);
    fuzz::check(restored == (result == game::RestoreResult::Restored), "restore and its reading disagree");
    if (!restored) {
        fuzz::check(slotEntries(store, "") == before, "a refused restore changed the store");
        return 0;
    }
    fuzz::check(slotEntries(store, "s0_").size() == read.size(), "the slot holds other entries than the backup");
    fuzz::check(store.getString("s1_name", "") == "the backup's own slot", "another slot changed");

    // What was restored backs up whole and reads back the same.
    std::string const again = backups.snapshot(0, "fuzz", store);
    fuzz::check(!again.empty(), "the restored slot was not backed up");
    game::BackupInfo copy;
    copy.slot = 0;
    copy.path = again;
    game::SaveBackupManager::SlotEntries reread;
    fuzz::check(backups.readForRestore(copy, reread) == game::RestoreResult::Restored, "a new backup is not whole",
                fuzz::readFile(again));
    fuzz::check(reread == read, "a new backup reads back other entries");
    backups.remove(copy);
    return 0;
}
