// Plain-text backups of single save slots, one folder per slot below the data
// directory, taken before a slot is overwritten, loaded or restored over.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class Prefs;
}

namespace game {

// One backup file as listed: "<ms>_<day>_<reason>.bak" in its slot's folder.
struct BackupInfo {
    std::int64_t timestampMs = 0;
    int day = 0;             // 0 when the name's day does not parse
    std::string reason;      // the cleaned reason of the name
    std::string path;        // folder + "/" + name
    int slot = 0;            // the slot whose folder held it

    // The picture beside the file: ".bak" replaced by ".png", or ".png" added.
    std::string thumbnailPath() const;
    // Local time of the backup, "%d.%m.%Y %H:%M", like a slot's date.
    std::string dateLabel() const;
    std::string reasonLabel() const;
    std::string slotLabel() const;
};

// What came of restoring a backup. On anything but Restored the store and
// the backup folders are as they were.
enum class RestoreResult {
    Restored,
    // The file is there but not whole: cut off, or changed since it was
    // written.
    Damaged,
    // The file is missing or unreadable, holds no entry of its slot, or the
    // store could not be written.
    Failed,
};

// Whose state a new backup keeps. One of a state that the line of play now
// running loaded from its slot or saved there may later give its room to a
// save of that line; any other (another game's, another line of play of the
// same game, a state a restore or a delete set aside) may be the last copy of
// it and never does.
enum class StateOwner {
    ThisRun,
    Other,
};

// What backing a slot up before a save came to.
struct BackupAttempt {
    // The slot's entries are in a whole backup on disk, or it has none.
    bool kept = false;
    // The backup written or found; when not kept, the one that could not be
    // written.
    std::string path;
    int error = 0;  // errno of the write that failed
    // A new file was written (not found kept already); the step that asked
    // for it prunes its slot once its commit landed, or discards it.
    bool written = false;
};

class SaveBackupManager {
public:
    // Milliseconds since the epoch; the system clock unless a test fixes it.
    using Clock = std::function<std::int64_t()>;
    // Writes the picture of a new backup to the given path and says whether
    // it wrote it whole; the view passes one, because the model cannot draw.
    using ThumbnailWriter = std::function<bool(std::string const& pngPath)>;

    static constexpr int kKeptPerSlot = 80;

    explicit SaveBackupManager(std::string dataDir, Clock nowMs = {});

    // dataDir + "/slot_backups/slot_<n>", created (with its parents) when
    // missing; a failure to create it shows later as a failed write.
    std::string slotDir(int slot) const;

    // Copies every store entry of the slot into a new backup file and keeps
    // the newest kKeptPerSlot of the slot (prune). The path of the new file, or ""
    // when the slot has no entries or the file could not be written. The file
    // and its picture appear under their final names only once written
    // completely; temporaries a killed write left in the slot's folder are
    // removed first. The file ends with a line giving its number of entries
    // and a checksum of the text before it, so a restore can tell it whole.
    // Its stamp is the clock's, or one past the newest in the folder when the
    // clock is not ahead of that: a clock set back cannot make pruning take
    // the backup just written.
    std::string snapshot(int slot, std::string const& reason, platform::Prefs const& store,
                         ThumbnailWriter const& writeThumbnail = {}, StateOwner owner = StateOwner::ThisRun) const;
    // As snapshot, before a save replaces the slot's entries, but the folder
    // is not pruned: the save prunes it once its commit landed, or discards
    // the new backup when the commit failed, so that a step that changed
    // nothing leaves the folder as it was. Of a state that is not the run's
    // own nothing is written when the slot's newest backup already holds
    // exactly these entries; that backup then never gives way for room
    // either.
    BackupAttempt backUpBeforeSave(int slot, std::string const& reason, platform::Prefs const& store,
                                   ThumbnailWriter const& writeThumbnail, StateOwner owner) const;

    // As backUpBeforeSave, without a picture, of a state that a restore or a
    // delete is about to replace: the backup never gives way for room. Kept
    // when the slot's entries are in it whole on disk, or when the slot has
    // none.
    BackupAttempt setAside(int slot, std::string const& reason, platform::Prefs const& store) const;

    // As snapshot, without a picture, but writes nothing when the slot's
    // newest backup already holds exactly the slot's entries: loading one
    // slot again and again adds no copies that push its earlier saves out.
    std::string snapshotUnlessKept(int slot, std::string const& reason, platform::Prefs const& store) const;

    // Newest first; names that do not fit the pattern are left out.
    std::vector<BackupInfo> listBackups(int slot) const;
    std::vector<BackupInfo> listAllBackups() const;

    // Deletes the picture (if any) and the file; true when the file went.
    bool remove(BackupInfo const& backup) const;
    // Keeps the newest kKeptPerSlot backups of the slot and removes the rest;
    // the ones named in `keep` stay whatever their stamps and count first.
    void prune(int slot, std::vector<std::string> const& keep = {}) const;
    // Takes back a backup that backUpBeforeSave or setAside wrote for a step
    // that then did not reach the disk: the slot still holds its entries.
    void discard(std::string const& path) const;

    // Removes the temporaries that killed writes left in every slot's folder;
    // called at start, before anything is written.
    void removeStaleTemporaries() const;
    // Removes the newest backup this manager wrote that is still there and
    // holds an earlier state of the game with this identity that the running
    // line of play itself loaded or saved (StateOwner::ThisRun, written since
    // the line began), with its picture, to give its room to a save of that
    // line the disk cannot hold beside it; its path, or "" when there is none
    // left. A backup of any other state, of another game's entries or of
    // entries without an identity, is never taken: it may be the last copy of
    // them.
    std::string dropNewestWrittenOf(std::string const& gameId) const;
    // Another line of play begins (a load, a restore, a new game): the
    // backups written so far hold states of a line that no longer runs, and
    // none of them gives way for room any more.
    void beginLine() const;

    // A backup's entries of its own slot, the names after the slot's prefix.
    using SlotEntries = std::vector<std::pair<std::string, std::string>>;

    // Reads a backup for restoring. Restored: it is whole and `entries` holds
    // what it keeps (nothing is restored yet); otherwise why it must not be
    // restored, `entries` left empty. A file with the closing line is whole
    // when that line matches its text; one written before backups had it
    // when every line is a whole entry of its slot (or a "#" comment) and
    // the slot's header entries are there.
    RestoreResult readForRestore(BackupInfo const& backup, SlotEntries& entries) const;
    // Replaces the target slot's entries by these and commits the store;
    // false, with the store's memory as it was, when there are none or the
    // commit fails.
    bool putIntoSlot(SlotEntries const& entries, int targetSlot, platform::Prefs& store) const;

    // readForRestore, then putIntoSlot: false, with the store's memory as it
    // was, when the backup is not whole, holds no entry of its slot or the
    // commit fails.
    bool restoreIntoSlot(BackupInfo const& backup, int targetSlot, platform::Prefs& store) const;
    bool restore(int targetSlot, BackupInfo const& backup, platform::Prefs& store) const {
        return restoreIntoSlot(backup, targetSlot, store);
    }

    // Grows with every backup written or removed through this manager (one
    // game runs at a time, so no other writer changes the folders): a screen
    // that shows a count of backups counts again only when this moved.
    std::uint64_t changes() const { return changes_; }

    // The COIN count of the backup's inventory; 0 when there is none.
    int previewCoins(BackupInfo const& backup) const;
    // Speed, strength, life and luck of all worn gear, summed.
    int previewCharRating(BackupInfo const& backup) const;

private:
    // snapshot's work, saying how the write went.
    BackupAttempt backUp(int slot, std::string const& reason, platform::Prefs const& store,
                         ThumbnailWriter const& writeThumbnail, StateOwner owner) const;
    // snapshot's work once the text of the slot's entries is made ("" when
    // the slot has none).
    BackupAttempt writeBackup(int slot, std::string const& reason, platform::Prefs const& store,
                              std::string const& text, ThumbnailWriter const& writeThumbnail,
                              StateOwner owner) const;
    // The slot's newest backup when it holds exactly these entry lines (in
    // the form with its closing line, `text`, or in the older one), else "".
    std::string newestHolding(int slot, std::string const& lines, std::string const& text) const;

    std::string dataDir_;
    Clock nowMs_;
    mutable std::uint64_t changes_ = 0;
    // A backup this run wrote, the identity of the game whose entries it
    // holds ("" when they named none), and whose state they are.
    struct Written {
        std::string path;
        std::string gameId;
        StateOwner owner;
    };
    mutable std::vector<Written> written_;  // oldest first
};

}  // namespace game
