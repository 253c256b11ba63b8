#include "game/save_manager.h"

#include <algorithm>
#include <climits>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <string>

#include "core/saturate.h"
#include "game/game_model.h"
#include "game/save_format.h"
#include "game/save_header.h"
#include "game/save_player.h"
#include "i18n/i18n.h"
#include "platform/fs.h"

namespace game {

namespace {

constexpr char const* kAutoSaveSourceKey = "auto_save_source_slot";
// The slot the automatic slot's game saves into by hand, kept among the
// automatic slot's own entries so that a backup, a restore, a delete or a
// crash never parts it from the game it speaks of.
constexpr char const* kSourceEntry = "source_slot";
// The store numbers its saves: the top-level counter holds the last number
// given, and every slot written takes the next one among its own entries in
// the same commit. Which of two saves is newer follows these numbers, not the
// clock, which may stand still within a second or be set back.
constexpr char const* kSaveSeqKey = "save_seq";
constexpr char const* kSaveSeqEntry = "save_seq";
constexpr int kStartMapTiles = 240;
// Saves made before the map size was stored come from 240-tile worlds when
// the player stood beyond tile 119, else from the 120-tile worlds of old.
constexpr int kOldMapTiles = 120;
constexpr int kOldMapLastTile = 119;

struct MapSize {
    int cols;
    int rows;
};

MapSize storedMapSize(SlotReader const& slot) {
    int const cols = slot.getInt("map_cols", 0);
    int const rows = slot.getInt("map_rows", 0);
    if (cols == 0 || rows == 0) {
        bool const big = slot.getInt("px_tile_x", 0) > kOldMapLastTile || slot.getInt("px_tile_y", 0) > kOldMapLastTile;
        int const tiles = big ? kStartMapTiles : kOldMapTiles;
        return {tiles, tiles};
    }
    // A damaged or edited size could exhaust memory, or leave too little
    // map for the village the generator lays out.
    auto fits = [](int n) { return n >= SaveManager::kMinMapTiles && n <= SaveManager::kMaxMapTiles; };
    if (!fits(cols) || !fits(rows)) return {kStartMapTiles, kStartMapTiles};
    return {cols, rows};
}

// A row as the slot screen names it, for the warnings on standard error.
std::string rowName(int slot) {
    if (slot == SaveManager::kAutoSlot) return "Der automatische Platz";
    return "Platz " + std::to_string(slot + 1);
}

float secondsSince(int stamp, std::time_t now) {
    if (stamp <= 0) return 0.0f;
    long long const seconds = static_cast<long long>(now) - stamp;
    return seconds > 0 ? static_cast<float>(seconds) : 0.0f;
}

}  // namespace

SaveManager::SaveManager(std::string const& dataDir)
    : backups(dataDir), dataDir_(dataDir), store_(platform::openSaves(dataDir)) {
    platform::removeStaleStoreTemporaries(dataDir);
    backups.removeStaleTemporaries();
}

bool SaveManager::makeRoom(std::string const& gameId) {
    // A backup of a state the running line of play itself loaded or saved
    // gives way on a full disk: the save replaces that state with a newer
    // one. Any other backup may be the last copy of its state (another
    // game's, the automatic slot's last minutes of a killed run of this game,
    // what a restore set aside), so the save fails rather than take it.
    // Other failures are no matter of room.
    if (errno != ENOSPC && errno != EDQUOT) return false;
    std::string const dropped = backups.dropNewestWrittenOf(gameId);
    if (dropped.empty()) return false;
    std::fprintf(stderr, "Warnung: Sicherung %s entfernt, damit der Spielstand Platz hat.\n", dropped.c_str());
    return true;
}

bool SaveManager::commitSave(std::string const& gameId) {
    for (;;) {
        errno = 0;
        if (store_.commit()) return true;
        if (!makeRoom(gameId)) return false;
    }
}

bool SaveManager::ownState(int slot, std::string const& gameId) const {
    return slot >= 0 && slot <= kAutoSlot && !gameId.empty() && ownState_[static_cast<std::size_t>(slot)] == gameId;
}

bool SaveManager::ownState(int slot) const {
    return slot >= 0 && slot <= kAutoSlot && !ownState_[static_cast<std::size_t>(slot)].empty();
}

void SaveManager::beginLine() { endLine(); }

void SaveManager::endLine() {
    for (std::string& id : ownState_) id.clear();
    backups.beginLine();
}

void SaveManager::noteBackup(int slot, BackupAttempt const& attempt) {
    if (attempt.written) stepBackups_.emplace_back(slot, attempt.path);
}

void SaveManager::finishBackups(bool landed, std::string const& restoring) {
    for (auto const& [slot, path] : stepBackups_) {
        if (!landed) {
            // The slot still holds what the backup keeps.
            backups.discard(path);
            continue;
        }
        std::vector<std::string> keep{restoring};
        for (auto const& [other, otherPath] : stepBackups_)
            if (other == slot) keep.push_back(otherPath);
        backups.prune(slot, keep);
    }
    stepBackups_.clear();
}

void SaveManager::setOwnState(int slot, std::string const& gameId) {
    if (slot >= 0 && slot <= kAutoSlot) ownState_[static_cast<std::size_t>(slot)] = gameId;
}

void SaveManager::setRestoredFrom(int slot, std::string const& path) {
    if (slot >= 0 && slot <= kAutoSlot) restoredFrom_[static_cast<std::size_t>(slot)] = path;
}

bool SaveManager::holdsRestoredBackup(int slot) const {
    if (slot < 0 || slot > kAutoSlot) return false;
    std::string const& path = restoredFrom_[static_cast<std::size_t>(slot)];
    return !path.empty() && platform::fs::isFile(path);
}

bool SaveManager::hasSave(int slot) const { return SlotReader(store_, slot).getBool("exists", false); }

int SaveManager::saveNumber(int slot) const {
    return SlotReader(store_, slot).getInt(kSaveSeqEntry, 0, 1, INT_MAX);
}

bool SaveManager::savedAfter(int a, int b) const {
    // Every save and restore carries a number, so a slot without one (0)
    // was written before the numbers, or edited, and is the older.
    int const na = saveNumber(a), nb = saveNumber(b);
    if (na != nb) return na > nb;
    // Two saves without a number, or an edited store's equal ones: the stamps.
    return SlotReader(store_, a).getInt("timestamp", 0) > SlotReader(store_, b).getInt("timestamp", 0);
}

int SaveManager::mostRecentSlot() const { return mostRecentSlotOf({}); }

int SaveManager::mostRecentSlotOf(std::string const& gameId) const {
    int result = -1;
    for (int slot = 0; slot <= kAutoSlot; ++slot) {
        if (!hasSave(slot)) continue;
        if (!gameId.empty() && SlotReader(store_, slot).getString("game_id") != gameId) continue;
        // Equal saves go to the higher slot.
        if (result < 0 || !savedAfter(result, slot)) result = slot;
    }
    return result;
}

SlotInfo SaveManager::slotInfo(int slot) const {
    SlotReader const entries(store_, slot);
    SlotInfo info;
    info.slot = slot;
    info.exists = entries.getBool("exists", false);
    info.name = entries.getString("name");
    info.date = entries.getString("date");
    info.dayCount = entries.getInt("day_count", 1);
    return info;
}

bool SaveManager::deleteSlot(int slot) {
    // An empty row has nothing to lose and nothing to write.
    if (!hasSave(slot)) return true;
    std::string const prefix = slotPrefix(slot);
    std::string const row = rowName(slot);
    if (!ownState(slot)) {
        // The player asked to delete it; it may still be the last copy of
        // its line of play, which a backup keeps restorable.
        BackupAttempt const kept = backups.setAside(slot, "pre_delete", store_);
        if (!kept.kept) {
            std::fprintf(stderr, "Warnung: %s ließ sich nicht löschen — die Sicherung %s ließ sich nicht "
                                 "schreiben.\n",
                         row.c_str(), kept.path.c_str());
            return false;
        }
        noteBackup(slot, kept);
    }
    std::vector<std::pair<std::string, std::string>> before;
    for (auto const& [key, value] : store_.entriesWithPrefix(prefix)) before.emplace_back(key, value);
    store_.removePrefix(prefix);
    bool const committed = store_.commit();
    finishBackups(committed);
    if (committed) {
        setOwnState(slot, "");
        setRestoredFrom(slot, "");
        return true;
    }
    // The player is told the slot was not deleted, so no later commit may
    // delete it.
    for (auto const& [key, value] : before) store_.putString(key, value);
    std::fprintf(stderr, "Warnung: %s ließ sich nicht löschen — %s wurde nicht geschrieben.\n", row.c_str(),
                 store_.path().c_str());
    return false;
}

RestoreResult SaveManager::restoreBackup(BackupInfo const& backup, int targetSlot) {
    // Read whole before anything is written: a refused restore leaves no
    // pre-restore backup behind, and the entries are in hand whatever
    // becomes of the file.
    SaveBackupManager::SlotEntries entries;
    RestoreResult const read = backups.readForRestore(backup, entries);
    if (read != RestoreResult::Restored) return read;
    // What the restore sets aside never gives way for room: once the row
    // holds the backup's state, it may be the last copy of the line that
    // left it. Only the running line's own state may be replaced when its
    // backup cannot be written, as by a save.
    BackupAttempt const aside = backups.setAside(targetSlot, "pre_restore", store_);
    if (!aside.kept && !ownState(targetSlot)) {
        std::fprintf(stderr,
                     "Warnung: Spielstand %d ließ sich nicht wiederherstellen — die Sicherung %s ließ sich nicht "
                     "schreiben.\n",
                     targetSlot, aside.path.c_str());
        return RestoreResult::Failed;
    }
    noteBackup(targetSlot, aside);
    // A restore is the latest thing done to its slot: it takes the next save
    // number in its own commit, as a save does, so the restored game is the
    // newest save (the menu's continue opens it, and an older-played copy in
    // the automatic slot no longer counts as the row's game with no later
    // save). Its stamp and date stay the backup's.
    int const number = nextSaveNumber();
    auto const entry = std::find_if(entries.begin(), entries.end(),
                                    [](auto const& e) { return e.first == kSaveSeqEntry; });
    if (entry != entries.end())
        entry->second = std::to_string(number);
    else
        entries.emplace_back(kSaveSeqEntry, std::to_string(number));
    bool const counted = store_.has(kSaveSeqKey);
    std::string const counter = store_.getString(kSaveSeqKey, "");
    store_.putInt(kSaveSeqKey, number);
    bool const restored = backups.putIntoSlot(entries, targetSlot, store_);
    // The folder makes room for the pre-restore backup only now, and never
    // by taking the backup the player chose.
    finishBackups(restored, backup.path);
    if (restored) {
        // Another line of play: the next save into any slot backs it up first.
        beginLine();
        // The chosen backup holds the row now: its load needs no copy.
        setRestoredFrom(targetSlot, backup.path);
        return RestoreResult::Restored;
    }
    // Nothing of a failed restore may reach the disk with a later commit.
    if (counted)
        store_.putString(kSaveSeqKey, counter);
    else
        store_.removePrefix(kSaveSeqKey);
    std::fprintf(stderr, "Warnung: Spielstand %d ließ sich nicht wiederherstellen — %s wurde nicht geschrieben.\n",
                 targetSlot, store_.path().c_str());
    return RestoreResult::Failed;
}

int SaveManager::nextSaveNumber() const {
    // One past every number in the store: a restored backup or an edited
    // counter never makes a new save look older than an earlier one.
    int last = store_.getInt(kSaveSeqKey, 0);
    for (int s = 0; s <= kAutoSlot; ++s) last = std::max(last, saveNumber(s));
    return core::addSaturated(std::max(last, 0), 1);
}

bool SaveManager::backUpBeforeWrite(GameModel& game, int slot) {
    // The backup holds the slot as it was; the picture beside it shows the
    // game being saved now.
    SaveBackupManager::ThumbnailWriter const picture = [&game](std::string const& png) {
        return game.captureThumbnail(png, kThumbnailWidth);
    };
    std::string const reason = slot == kAutoSlot ? "autosave" : "save";
    if (ownState(slot, game.gameId)) {
        // The game's own earlier state: the save goes on without its backup.
        noteBackup(slot, backups.backUpBeforeSave(slot, reason, store_, picture, StateOwner::ThisRun));
        return true;
    }
    for (;;) {
        BackupAttempt const attempt = backups.backUpBeforeSave(slot, reason, store_, picture, StateOwner::Other);
        if (attempt.kept) {
            noteBackup(slot, attempt);
            return true;
        }
        errno = attempt.error;
        if (makeRoom(game.gameId)) continue;
        std::fprintf(stderr,
                     "Warnung: Spielstand %d ließ sich nicht speichern — die Sicherung %s ließ sich nicht "
                     "schreiben.\n",
                     slot, attempt.path.c_str());
        return false;
    }
}

bool SaveManager::writeSlot(GameModel& game, float dayTimer, int slot, std::string const& name) {
    if (!backUpBeforeWrite(game, slot)) return false;
    auto& before = unsaved_.emplace_back(slot, std::vector<std::pair<std::string, std::string>>{}).second;
    for (auto const& [key, value] : store_.entriesWithPrefix(slotPrefix(slot))) before.emplace_back(key, value);
    SlotWriter entries(store_, slot);
    writeSlotEntries(entries, game, SaveStamp{std::time(nullptr), dayTimer, name, game.dayLengthInUse()});
    if (slot == kAutoSlot) {
        entries.putInt(kSourceEntry, game.saveSlot);
        store_.putInt(kAutoSaveSourceKey, game.saveSlot);
    }
    int const next = nextSaveNumber();
    entries.putInt(kSaveSeqEntry, next);
    store_.putInt(kSaveSeqKey, next);
    return true;
}

bool SaveManager::commitSlots(GameModel& game) {
    bool const committed = commitSave(game.gameId);
    finishBackups(committed);
    if (committed) ++savesWritten_;
    for (auto const& [slot, before] : unsaved_) {
        if (committed) {
            setOwnState(slot, game.gameId);
            setRestoredFrom(slot, "");
            if (slot == game.saveSlot) game.loadedFromSlot = -1;
            continue;
        }
        // The slot holds again what the disk holds, so that a later commit
        // does not carry the failed save over it and the next save backs up
        // the state on disk. The store's counter may stay ahead, which orders
        // no save wrongly.
        store_.removePrefix(slotPrefix(slot));
        for (auto const& [key, value] : before) store_.putString(key, value);
        std::fprintf(stderr, "Warnung: Spielstand %d ließ sich nicht speichern — %s wurde nicht geschrieben.\n",
                     slot, store_.path().c_str());
    }
    unsaved_.clear();
    return committed;
}

bool SaveManager::save(GameModel& game, float dayTimer, int slot, std::string const& name) {
    if (!game.world || !game.player) return false;
    return writeSlot(game, dayTimer, slot, name) && commitSlots(game);
}

bool SaveManager::autoSaveApplies(GameModel const& game) const {
    // A dead player is never saved: loading it would end the game at once.
    // A staged game saves only when the player asks.
    return !game.savesOnRequestOnly && game.world && game.player && game.player->health > 0 && game.player->alive;
}

bool SaveManager::autoSave(GameModel& game, float dayTimer) {
    if (!autoSaveApplies(game)) return false;
    std::string const name = i18n::tr("save.auto_name", "Auto-Speichern");
    // A game takes its row at its first save of any kind: while its hand
    // slot holds no save, which means no other game's either, the automatic
    // save fills it too, in the same commit.
    int const row = game.saveSlot;
    bool const rowWritten = row >= 0 && row < kAutoSlot && !hasSave(row) && writeSlot(game, dayTimer, row, "");
    bool const written = writeSlot(game, dayTimer, kAutoSlot, name);
    // A row written goes to the disk also when slot 3 refused.
    if (!rowWritten && !written) return false;
    return commitSlots(game) && written;
}

bool SaveManager::saveGame(GameModel& game, float dayTimer, SaveKind kind, bool* everySlot) {
    bool every = false;
    bool const saved = saveSlotsOfKind(game, dayTimer, kind, every);
    if (everySlot) *everySlot = saved && every;
    return saved;
}

bool SaveManager::saveSlotsOfKind(GameModel& game, float dayTimer, SaveKind kind, bool& every) {
    if (kind == SaveKind::Automatic) return every = autoSave(game, dayTimer);
    // A game that plays in the automatic slot alone (every row used) gets
    // that slot once: the quit's copy under the automatic name, the other
    // kinds as saved by hand.
    if (kind == SaveKind::Quitting && game.saveSlot == kAutoSlot && autoSaveApplies(game)) {
        if (!autoSave(game, dayTimer)) return false;
        game.savedForQuit = true;
        return every = true;
    }
    if (!save(game, dayTimer, game.saveSlot, "")) return false;
    every = true;
    if (kind == SaveKind::ToMenu) {
        // The copy in the automatic slot goes with the hand save; a staged
        // game gets only what the player asked for. The game is on the disk
        // already; leaving for the menu does not wait on the copy.
        if (!game.savesOnRequestOnly && game.saveSlot != kAutoSlot) every = save(game, dayTimer, kAutoSlot, "");
        // The line of play ends at the menu: whatever is deleted or restored
        // there next is set aside first, the row just left included.
        endLine();
        return true;
    }
    if (kind == SaveKind::Quitting && !game.savesOnRequestOnly) {
        // The game is on the disk already; the quit does not wait on this.
        every = autoSave(game, dayTimer) || !autoSaveApplies(game);
        game.savedForQuit = true;
    }
    return true;
}

int SaveManager::slotToSaveInto(int slot) const {
    if (slot != kAutoSlot) return slot;
    SlotReader const automatic(store_, kAutoSlot);
    int const source = automatic.getInt(kSourceEntry, kAutoSlot, 0, kAutoSlot - 1);
    if (source != kAutoSlot) {
        // An empty row holds no other game: the game saves on into it.
        if (!hasSave(source)) return source;
        std::string const id = automatic.getString("game_id");
        // A later save of the game in its row (the game ended before its
        // next automatic save) is newer; the older copy never goes over it.
        if (isGameId(id) && SlotReader(store_, source).getString("game_id") == id && !savedAfter(source, kAutoSlot))
            return source;
    }
    // No row of its own: the row was taken by another game, holds a newer
    // save of this one, or the game never had one; it takes a free row.
    return slotForNewGame();
}

int SaveManager::slotForNewGame() const {
    for (int slot = 0; slot < kAutoSlot; ++slot)
        if (!hasSave(slot)) return slot;
    return kAutoSlot;
}

bool SaveManager::load(GameModel& game, int slot, float* dayTimerOut) {
    SlotReader const entries(store_, slot);
    // Before the slot is known to exist, as the caller may look at it either way.
    secondsSinceSave = secondsSince(entries.getInt("timestamp", 0), std::time(nullptr));
    if (!entries.getBool("exists", false)) return false;
    if (!game.world || !game.player || !game.recipeBook) return false;

    // The loaded state is the new line's own, and no other slot's is.
    beginLine();
    // A row just restored holds the chosen backup's state, which that
    // backup keeps: a copy would only push the row's older backups out, the
    // chosen one first when it is the oldest.
    if (!holdsRestoredBackup(slot)) backups.snapshotUnlessKept(slot, "premigration", store_);

    MapSize const size = storedMapSize(entries);
    if (size.cols != game.world->width || size.rows != game.world->height) {
        game.recreateWorld(size.cols, size.rows);
        std::printf("Spielstand: Welt auf %d\u00d7%d neu angelegt.\n", size.cols, size.rows);
        std::fflush(stdout);
    }
    game.recipeBook->resetUnlocks();

    readSlotEntries(entries, game, dayTimerOut);
    // Under the identity the game saves with, which a slot from before games
    // had one does not carry.
    setOwnState(slot, game.gameId);
    if (entries.leftOut() > 0) {
        std::printf("Spielstand %d: %zu Einträge über dem, was das Spiel selbst anlegt, nicht gelesen.\n", slot,
                    entries.leftOut());
        std::fflush(stdout);
    }

    Player& player = *game.player;
    settleLoadedPlayer(player);
    World& world = *game.world;
    world.invalidateAll();
    GameModel::ViewSize const view = game.viewSize();
    game.camera.centerOn(world, player.pixelX, player.pixelY, view.width, view.height);
    return true;
}

float SaveManager::takeSecondsSinceSave() {
    float const seconds = secondsSinceSave;
    secondsSinceSave = 0.0f;
    return seconds;
}

}  // namespace game
