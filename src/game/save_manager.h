// The save slots: every slot lives in the one sealed saves store, under keys
// "s<slot>_<entry>". Slots 0 to 2 are saved by hand, 3 automatically.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "game/save_backup.h"
#include "platform/kv_store.h"

namespace game {

class GameModel;

// Why the game is being saved; says which slots a save writes and whether
// the player asked for it.
enum class SaveKind {
    // The player asked (F5, the pause screen's save, the teleport home, the
    // house door, the slot screen): the slot in use.
    ByHand,
    // The pause screen's way to the main menu: the slot in use, then the
    // same game into the automatic slot under the default name. Once the
    // slot in use is on disk the line of play ends (SaveManager::endLine).
    ToMenu,
    // Every quit (the exit dialog's "Speichern & beenden", the window's
    // close, a termination signal, the end of a timed run): the slot in use,
    // then the automatic save.
    Quitting,
    // Of the game's own accord (every minute, at the day change): the
    // automatic save.
    Automatic,
};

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
    static constexpr int kThumbnailWidth = 320;
    // Stored map sizes this game can hold; a slot naming another size gets
    // a world of the start size.
    static constexpr int kMinMapTiles = 80;
    static constexpr int kMaxMapTiles = 512;

    // Opens "saves.dat" in dataDir; the slot backups live there too.
    explicit SaveManager(std::string const& dataDir);

    // True for the whole run when "saves.dat" could not be read at opening
    // and was set aside; the store then started empty.
    bool tampered() const { return store_.tampered(); }
    std::string const& savePath() const { return store_.path(); }
    // The folder of the store, its backups and its plain forerunners.
    std::string const& dataDir() const { return dataDir_; }
    // The slot's "_exists" flag; no side effects.
    bool hasSave(int slot) const;
    // The used slot saved last, or -1: by the save numbers the store gives
    // its saves, a slot with a number being newer than one without; between
    // two slots without one or with the same one by "timestamp" (a used slot
    // without a stamp counting as 0); equal saves go to the higher slot.
    int mostRecentSlot() const;
    // The same among the slots holding the game with this identity; -1 when
    // none does.
    int mostRecentSlotOf(std::string const& gameId) const;
    // Whether slot a holds a later save than slot b, as mostRecentSlot tells.
    bool savedAfter(int a, int b) const;
    SlotInfo slotInfo(int slot) const;
    // Removes the slot's entries and commits the store; its backups stay. A
    // slot that holds no save has nothing to delete: true, with nothing
    // written. A state that is not the running line of play's own goes into
    // a backup first ("pre_delete"). False, with a warning on standard error
    // and the slot as the disk holds it, when that backup or the commit
    // failed.
    bool deleteSlot(int slot);
    // Restores a whole backup: backs up the target slot ("pre_restore"),
    // then replaces its entries by the backup's under the store's next save
    // number and commits, so the restored slot holds the newest save, and
    // begins another line of play. A backup that is not whole, or cannot be
    // read, is refused before anything is written; so is a restore over a
    // state that is not the running line's own when its backup cannot be
    // written (a warning names the backup). A failed commit leaves the store
    // as the disk holds it. The caller loads the target slot after Restored.
    RestoreResult restoreBackup(BackupInfo const& backup, int targetSlot);
    // Saves the game into the slot and commits the store: first a backup of
    // the slot's previous entries (reason "save", in slot 3 "autosave") with
    // a picture of the screens beside it, then every entry of the slot under
    // the store's next save number. An empty name gives the default name
    // ("Tag 12  ·  3450G"). A state that the running line of play neither
    // loaded from the slot nor saved there is replaced only once a whole
    // backup of it is on disk; when that backup cannot be written the save
    // fails before anything changes. True when the commit
    // succeeded; otherwise a warning goes to standard error and the slot in
    // memory is put back as the disk holds it, so that no later commit
    // carries the failed save.
    bool save(GameModel& game, float dayTimer, int slot, std::string const& name);
    // Loads the slot into the game; false, with nothing changed but
    // secondsSinceSave, when the slot holds no save. Backs the slot up
    // ("premigration") first, builds a world of the stored size when the
    // present one differs, and never commits the store. The stored time of
    // day goes to dayTimerOut when one is given, moved to the same time of
    // day in the day length in use when the slot records the one it ran
    // under. A slot that holds just the backup a restore put there is
    // not backed up again while that backup is there.
    bool load(GameModel& game, int slot, float* dayTimerOut);
    // Saves the game into the automatic slot 3 under "Auto-Speichern" while
    // the player lives (the minute's and the day change's save); the slot in
    // use stays the slot in use. A hand slot in use that holds no save yet is
    // written too, in the same commit, so a game has its row from its first
    // save on. True when slot 3 was written and committed.
    bool autoSave(GameModel& game, float dayTimer);
    // Whether an automatic save writes anything: not for a dead player, nor
    // for a staged game, which saves only on request.
    bool autoSaveApplies(GameModel const& game) const;
    // Every save the game makes goes through here: the slots the kind names
    // (see SaveKind). A game that saves only on request (a scene run) gets
    // the slot in use when the player asks and nothing else. True when the
    // slot the kind promises reached the disk: the slot in use, or for the
    // automatic kind the automatic slot; a hand save that failed makes no
    // further one. everySlot, when given, tells whether every slot the kind
    // names reached the disk (the way to the menu and the quit also promise
    // no more than the slot in use).
    bool saveGame(GameModel& game, float dayTimer, SaveKind kind, bool* everySlot = nullptr);
    // A line of play begins: a new game, a load, a restore. No slot holds
    // the new line's own state until it loads or writes one, and no backup
    // written so far gives way for room.
    void beginLine();
    // The line of play ends (the way to the menu, once the row is on disk):
    // no slot is any line's own until the next begins, so a delete or a
    // restore in between sets every state aside first, and no backup written
    // so far gives way for room.
    void endLine();
    // Whether the slot holds a state of the game with this identity that
    // the running line of play loaded from the slot or saved there.
    bool ownState(int slot, std::string const& gameId) const;
    // The slot a game loaded from `slot` saves on into. A hand slot is its
    // own. A game from the automatic slot goes on in the hand slot it came
    // from when that slot is empty, or holds the same game (its identity) and
    // no later save of it; otherwise (its row taken by another game, a newer
    // save there, a slot saved before games had an identity, no row
    // recorded) it takes the first empty hand slot, and stays in the
    // automatic slot only when every hand slot is used.
    int slotToSaveInto(int slot) const;
    // Where a new game saves: the first hand slot without a save, else the
    // automatic slot.
    int slotForNewGame() const;
    // How many saves of a game this manager has brought to the disk; grows
    // with every successful commit of one.
    unsigned long long savesWritten() const { return savesWritten_; }
    // The absence to replay once, for the play screen's entry: returns
    // secondsSinceSave and sets it to 0, so a later entry replays nothing.
    float takeSecondsSinceSave();

    platform::Prefs& store() { return store_; }

    SaveBackupManager backups;
    // Seconds between the last loaded save and its load; the play screen
    // replays that absence when it is entered. Set by load before it looks
    // at the slot.
    float secondsSinceSave = 0.0f;

private:
    // The slot's save number, 0 when it carries none.
    int saveNumber(int slot) const;
    // The number the next save takes: one past the counter and every slot's
    // number, saturated.
    int nextSaveNumber() const;
    // Whether the slot holds the running line's own state, of whatever game.
    bool ownState(int slot) const;
    // Notes whose such state the slot holds now; "" for none.
    void setOwnState(int slot, std::string const& gameId);
    // Notes the backup the slot now holds the state of; "" for none.
    void setRestoredFrom(int slot, std::string const& path);
    // Whether the slot holds just the state of a backup that is still there.
    bool holdsRestoredBackup(int slot) const;
    // The backup of the slot's previous entries that a save takes first;
    // false, with a warning naming the backup, when the slot holds a state
    // not the run's own and no whole backup of it could be put on disk.
    bool backUpBeforeWrite(GameModel& game, int slot);
    // backUpBeforeWrite, then the game's entries under the next save number;
    // memory only. False, with nothing changed, when the backup refused.
    bool writeSlot(GameModel& game, float dayTimer, int slot, std::string const& name);
    // Commits what writeSlot wrote since the last commit; on failure a
    // warning for each slot, which goes back to the entries it had.
    bool commitSlots(GameModel& game);
    // After a write failed for room (errno): drops the newest backup of a
    // state of the game with this identity that the running line of play
    // loaded or saved, saying so on standard error; false when there is none
    // or the failure was no matter of room. No other backup is dropped.
    bool makeRoom(std::string const& gameId);
    // Commits the store, making room (makeRoom) and trying again while it
    // fails for room.
    bool commitSave(std::string const& gameId);
    // Remembers a backup written for the step under way.
    void noteBackup(int slot, BackupAttempt const& attempt);
    // The step's commit landed: each slot it backed up keeps its newest
    // backups (the step's own, and the one being restored, `restoring`,
    // whatever their age). It did not: the step's backups are taken back,
    // since the slots still hold what they keep.
    void finishBackups(bool landed, std::string const& restoring = {});
    // saveGame's work; `every` is set to whether every slot it wrote
    // reached the disk.
    bool saveSlotsOfKind(GameModel& game, float dayTimer, SaveKind kind, bool& every);

    std::string dataDir_;
    platform::Prefs store_;
    unsigned long long savesWritten_ = 0;
    // Per slot: the identity of the game whose state, loaded from the slot
    // or saved there by the running line of play, it holds; "" when it holds
    // any other state, which may be the last copy of it (another game's,
    // another line's of this one: the last minutes of a killed run, what a
    // line left before a restore, a load or F9).
    std::array<std::string, kAutoSlot + 1> ownState_;
    // The slots written since the last commit, each with its entries as the
    // disk holds them.
    std::vector<std::pair<int, std::vector<std::pair<std::string, std::string>>>> unsaved_;
    // The backups written for the step not yet committed, with their slots.
    std::vector<std::pair<int, std::string>> stepBackups_;
    // Per slot: the backup a restore put into it, while the slot still holds
    // just that state; "" once anything else changed it. A load of it then
    // needs no backup of its own: the chosen one keeps it, and stays.
    std::array<std::string, kAutoSlot + 1> restoredFrom_;
};

}  // namespace game
