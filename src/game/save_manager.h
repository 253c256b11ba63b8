// The save slots: every slot lives in the one sealed saves store, under keys
// "s<slot>_<entry>". Slots 0 to 2 are saved by hand, 3 automatically.
#pragma once

#include <string>

#include "game/save_backup.h"
#include "platform/kv_store.h"

namespace game {

class GameModel;

// What the slot screen shows of one slot; missing entries give the defaults.
struct SlotInfo {
    int slot = 0;
    bool exists = false;
    std::string name;
    std::string date;  // local time of the save, "%d.%m.%Y %H:%M"
    int dayCount = 1;
};

class SaveManager {
public:
    static constexpr int kAutoSlot = 3;

    // Opens "saves.dat" in dataDir; the slot backups live there too.
    explicit SaveManager(std::string const& dataDir);

    // True for the whole run when "saves.dat" could not be read at opening
    // and was set aside; the store then started empty.
    bool tampered() const { return store_.tampered(); }
    std::string const& savePath() const { return store_.path(); }
    // The slot's "_exists" flag; no side effects.
    bool hasSave(int slot) const;
    // The used slot saved last (by its "timestamp", equal stamps to the higher
    // slot, a used slot without a stamp counting as 0), or -1.
    int mostRecentSlot() const;
    SlotInfo slotInfo(int slot) const;
    // Removes the slot's entries and commits the store, also when the slot
    // was empty; its backups stay. False, with a warning on standard error,
    // when the commit failed: the slot is then gone from memory only, until
    // the next successful commit.
    bool deleteSlot(int slot);
    // Backs up the target slot ("pre_restore"), then replaces its entries by
    // the backup's and commits; true when that commit succeeded. The caller
    // loads the target slot afterwards.
    bool restoreBackup(BackupInfo const& backup, int targetSlot);
    // Loads the slot into the game; false when the slot holds no save. The
    // stored time of day goes to dayTimerOut when one is given.
    bool load(GameModel& game, int slot, float* dayTimerOut);
    // Saves the running game into the automatic slot while the player lives
    // and commits the store; true only when something was written and the
    // commit succeeded.
    bool autoSave(GameModel& game, float dayTimer);

    platform::Prefs& store() { return store_; }

    SaveBackupManager backups;
    // Seconds between the last loaded save and its load; the play screen
    // replays that absence when it is entered.
    float secondsSinceSave = 0.0f;

private:
    platform::Prefs store_;
};

}  // namespace game
