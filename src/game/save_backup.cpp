// Slot backups: writing, listing, pruning, restoring and previewing the plain
// backup files of the save slots.
#include "game/save_backup.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <map>
#include <string_view>
#include <utility>

#include "core/strings.h"
#include "game/items/item_type.h"
#include "game/save_header.h"
#include "game/save_slot.h"
#include "i18n/i18n.h"
#include "platform/fs.h"
#include "platform/kv_store.h"
#include "platform/paths.h"

namespace game {

namespace {

char const kHeader[] = "# Tarrowby — Sicherung eines Spielstandplatzes.\n";
// The second line of a backup that ends with its closing line. A file that
// has it, or a closing line, restores only when that line matches: a file
// cut at a line feed would otherwise pass for one of the older form.
constexpr std::string_view kSealMark = "#format 2";
// "#end entries=<n> fnv1a64=<16 hex digits>": the number of entry lines and
// the FNV-1a hash (64 bits) of every byte before this line. A "#" line, so
// the readers of the older form skip it.
constexpr std::string_view kClosingStart = "#end ";
// Entries every save writes; a backup of the older form without one of them
// was cut off.
constexpr char const* kHeaderEntries[] = {"exists", "save_version", "timestamp"};
constexpr std::size_t kMaxReasonBytes = 20;

std::int64_t systemNowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The reason as it may stand in a file name: ASCII letters and digits only,
// so the name splits cleanly at its "_" and means the same on every system.
std::string cleanReason(std::string const& reason) {
    std::string out;
    for (char c : reason) {
        if (out.size() == kMaxReasonBytes) break;
        bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        out += keep ? c : '-';
    }
    return out;
}

bool isTemporary(std::string const& name) {
    return core::endsWith(name, ".bak.tmp") || core::endsWith(name, ".png.tmp");
}

std::string thumbnailPathOf(std::string const& path) {
    if (core::endsWith(path, ".bak")) return path.substr(0, path.size() - 4) + ".png";
    return path + ".png";
}

// The entries of a backup file by key; empty when it cannot be read.
std::map<std::string, std::string> readBackupData(std::string const& path) {
    std::map<std::string, std::string> data;
    std::string text;
    if (!platform::fs::readFile(path, &text)) return data;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t eol = text.find('\n', pos);
        if (eol == std::string::npos) eol = text.size();
        std::string_view line(text.data() + pos, eol - pos);
        pos = eol + 1;
        if (line.empty() || line[0] == '#') continue;
        std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        data[std::string(line.substr(0, eq))] = platform::unescapeValue(line.substr(eq + 1));
    }
    return data;
}

std::string lookUp(std::map<std::string, std::string> const& data, std::string const& key) {
    auto it = data.find(key);
    return it == data.end() ? std::string() : it->second;
}

int intOrZero(std::string const& text) {
    int v = 0;
    return core::toInt(text, &v) ? v : 0;
}

void sortNewestFirst(std::vector<BackupInfo>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](BackupInfo const& a, BackupInfo const& b) { return a.timestampMs > b.timestampMs; });
}

std::uint64_t fnv1a64(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

// The closing line of a backup whose text before it is `before`, without
// its line feed.
std::string closingLine(std::size_t entryLines, std::string_view before) {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fnv1a64(before)));
    return std::string(kClosingStart) + "entries=" + core::str(static_cast<long long>(entryLines)) +
           " fnv1a64=" + hex;
}

// The slot's entry lines, as the store holds them in key order.
std::string entryLines(int slot, platform::Prefs const& store, std::size_t* count) {
    std::string lines;
    *count = 0;
    for (auto const& [key, value] : store.entriesWithPrefix(slotPrefix(slot))) {
        lines += key;
        lines += '=';
        platform::appendEscapedValue(lines, value);
        lines += '\n';
        ++*count;
    }
    return lines;
}

// What a backup file of the slot holds; "" when the slot has no entries.
std::string backupText(std::string const& lines, std::size_t count) {
    if (count == 0) return {};
    std::string text;
    text.reserve(sizeof kHeader + kSealMark.size() + lines.size() + 64);
    text += kHeader;
    text += kSealMark;
    text += '\n';
    text += lines;
    text += closingLine(count, text);
    text += '\n';
    return text;
}

// Whether the text of a backup of the slot with this prefix may be
// restored, and its entries of the slot when it may. The file is outside
// input: it may be cut anywhere, hold zeroed blocks or flipped bytes, or be
// edited by hand.
RestoreResult checkBackupText(std::string_view text, std::string const& prefix,
                              SaveBackupManager::SlotEntries& entries) {
    // Every line the game writes ends with a line feed; a file cut mid-line
    // does not.
    if (text.empty() || text.back() != '\n') return RestoreResult::Damaged;
    std::map<std::string, std::string> byName;
    std::size_t entryCount = 0;
    std::size_t lastLine = 0;
    bool sealed = false;
    bool zeroByte = false;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t const eol = text.find('\n', pos);  // found: the text ends with one
        std::string_view const line = text.substr(pos, eol - pos);
        lastLine = pos;
        pos = eol + 1;
        if (!line.empty() && line[0] == '#') {
            if (line == kSealMark || core::startsWith(line, kClosingStart)) sealed = true;
            continue;
        }
        // Only entries of the slot: a cut or zeroed line is none, and the
        // store cannot hold a key with a carriage return.
        std::size_t const eq = line.find('=');
        if (eq == std::string_view::npos || eq <= prefix.size() || !core::startsWith(line, prefix) ||
            line.substr(0, eq).find('\r') != std::string_view::npos)
            return RestoreResult::Damaged;
        zeroByte = zeroByte || line.find('\0') != std::string_view::npos;
        ++entryCount;
        std::string name(line.substr(prefix.size(), eq - prefix.size()));
        byName[std::move(name)] = platform::unescapeValue(line.substr(eq + 1));
    }
    if (sealed) {
        std::string_view const closing = text.substr(lastLine, text.size() - 1 - lastLine);
        if (closing != closingLine(entryCount, text.substr(0, lastLine))) return RestoreResult::Damaged;
    } else {
        // No game text holds a zero byte; a zeroed block leaves them.
        if (zeroByte) return RestoreResult::Damaged;
        for (char const* name : kHeaderEntries)
            if (byName.count(name) == 0) return RestoreResult::Damaged;
    }
    if (byName.empty()) return RestoreResult::Failed;
    entries.clear();
    entries.reserve(byName.size());
    for (auto& [name, value] : byName) entries.emplace_back(name, std::move(value));
    return RestoreResult::Restored;
}

}  // namespace

std::string BackupInfo::thumbnailPath() const { return thumbnailPathOf(path); }

std::string BackupInfo::dateLabel() const {
    std::time_t seconds = static_cast<std::time_t>(timestampMs / 1000);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return {};
    char buf[64];
    std::size_t n = std::strftime(buf, sizeof buf, "%d.%m.%Y %H:%M", &local);
    return std::string(buf, n);
}

std::string BackupInfo::reasonLabel() const {
    if (reason == "save") return i18n::tr("backup.reason.save", "Speichern");
    if (reason == "premigration") return i18n::tr("backup.reason.premigration", "Vor Update");
    if (reason == "autosave") return i18n::tr("backup.reason.autosave", "Auto-Save");
    if (reason == "pre_restore" || reason == "pre-restore")
        return i18n::tr("backup.reason.pre_restore", "Vor Wiederherstellen");
    if (reason == "pre_delete" || reason == "pre-delete") return i18n::tr("backup.reason.pre_delete", "Vor Löschen");
    std::string shown = core::trim(core::replaceAll(reason, "-", " "));
    if (shown.empty()) return i18n::tr("backup.reason.other", "Sicherung");
    return shown;
}

std::string BackupInfo::slotLabel() const {
    if (slot == 3) return i18n::tr("backup.slot.auto", "Auto");
    return i18n::tr("backup.slot.n", "Platz {{n}}", {{"n", core::str(static_cast<long long>(slot) + 1)}});
}

SaveBackupManager::SaveBackupManager(std::string dataDir, Clock nowMs)
    : dataDir_(std::move(dataDir)), nowMs_(nowMs ? std::move(nowMs) : Clock(systemNowMs)) {}

std::string SaveBackupManager::slotDir(int slot) const {
    std::string dir = dataDir_ + "/slot_backups/slot_" + core::str(slot);
    paths::ensureDir(dir);
    return dir;
}

std::string SaveBackupManager::newestHolding(int slot, std::string const& lines, std::string const& text) const {
    std::vector<BackupInfo> const kept = listBackups(slot);
    std::string newest;
    if (text.empty() || kept.empty() || !platform::fs::readFile(kept.front().path, &newest)) return {};
    // A newest backup written before backups had their closing line keeps
    // the same entries just as well.
    std::string_view const header(kHeader);
    bool const same = newest == text || (newest.size() == header.size() + lines.size() &&
                                         core::startsWith(newest, header) &&
                                         std::string_view(newest).substr(header.size()) == lines);
    return same ? kept.front().path : std::string();
}

std::string SaveBackupManager::snapshotUnlessKept(int slot, std::string const& reason,
                                                  platform::Prefs const& store) const {
    std::size_t count = 0;
    std::string const lines = entryLines(slot, store, &count);
    std::string const text = backupText(lines, count);
    if (!newestHolding(slot, lines, text).empty()) return {};
    BackupAttempt const attempt = writeBackup(slot, reason, store, text, {}, StateOwner::ThisRun);
    if (attempt.written) prune(slot, {attempt.path});
    return attempt.kept ? attempt.path : std::string();
}

std::string SaveBackupManager::snapshot(int slot, std::string const& reason, platform::Prefs const& store,
                                        ThumbnailWriter const& writeThumbnail, StateOwner owner) const {
    BackupAttempt const attempt = backUp(slot, reason, store, writeThumbnail, owner);
    if (attempt.written) prune(slot, {attempt.path});
    return attempt.kept ? attempt.path : std::string();
}

BackupAttempt SaveBackupManager::setAside(int slot, std::string const& reason, platform::Prefs const& store) const {
    return backUp(slot, reason, store, {}, StateOwner::Other);
}

BackupAttempt SaveBackupManager::backUp(int slot, std::string const& reason, platform::Prefs const& store,
                                        ThumbnailWriter const& writeThumbnail, StateOwner owner) const {
    std::size_t count = 0;
    std::string const lines = entryLines(slot, store, &count);
    return writeBackup(slot, reason, store, backupText(lines, count), writeThumbnail, owner);
}

BackupAttempt SaveBackupManager::backUpBeforeSave(int slot, std::string const& reason, platform::Prefs const& store,
                                                  ThumbnailWriter const& writeThumbnail, StateOwner owner) const {
    std::size_t count = 0;
    std::string const lines = entryLines(slot, store, &count);
    std::string const text = backupText(lines, count);
    if (owner == StateOwner::Other) {
        // A save retried after a failed one finds the backup that attempt
        // wrote: one copy is enough, and more would push older ones out.
        std::string const kept = newestHolding(slot, lines, text);
        if (!kept.empty()) {
            for (Written& w : written_)
                if (w.path == kept) w.owner = StateOwner::Other;
            return {true, kept, 0, false};
        }
    }
    return writeBackup(slot, reason, store, text, writeThumbnail, owner);
}

BackupAttempt SaveBackupManager::writeBackup(int slot, std::string const& reason, platform::Prefs const& store,
                                             std::string const& text, ThumbnailWriter const& writeThumbnail,
                                             StateOwner owner) const {
    ++changes_;
    std::string const prefix = slotPrefix(slot);
    if (text.empty()) return {true, {}, 0, false};

    std::string const dir = slotDir(slot);
    // Pruning keeps the highest stamps: with the clock set back, a new
    // backup stamped by the clock would be the one pruned, at once.
    std::int64_t stamp = nowMs_();
    std::vector<BackupInfo> const before = listBackups(slot);
    if (!before.empty() && stamp <= before.front().timestampMs)
        stamp = before.front().timestampMs == INT64_MAX ? INT64_MAX : before.front().timestampMs + 1;
    std::string const path = dir + "/" + core::str(static_cast<long long>(stamp)) + "_" +
                             core::str(store.getInt(prefix + "day_count", 0)) + "_" + cleanReason(reason) + ".bak";
    std::string const picture = thumbnailPathOf(path);
    // Only a write that was killed leaves these; the two of this backup are
    // written over anyway.
    for (std::string const& name : platform::fs::listDir(dir)) {
        std::string const stale = dir + "/" + name;
        if (isTemporary(name) && stale != path + ".tmp" && stale != picture + ".tmp")
            platform::fs::remove(stale);
    }
    // Written under a ".tmp" name the listing never accepts and renamed when
    // complete: a cut-off backup under its real name could be restored over
    // a slot, and a cut-off picture would be shown.
    errno = 0;
    if (!platform::fs::writeAtomic(path, text)) return {false, path, errno, false};
    written_.push_back({path, store.getString(prefix + "game_id", ""), owner});
    if (writeThumbnail) {
        std::string const tmp = picture + ".tmp";
        bool written = writeThumbnail(tmp);
        if (written) {
            platform::fs::syncFile(tmp);
            written = platform::fs::replaceAtomic(tmp, picture);
        }
        if (!written) platform::fs::remove(tmp);
    }
    return {true, path, 0, true};
}

void SaveBackupManager::prune(int slot, std::vector<std::string> const& keep) const {
    std::vector<BackupInfo> kept = listBackups(slot);
    if (kept.size() <= static_cast<std::size_t>(kKeptPerSlot)) return;
    // First even when a stamp put there by hand is as high as stamps go.
    std::stable_partition(kept.begin(), kept.end(), [&keep](BackupInfo const& b) {
        return std::find(keep.begin(), keep.end(), b.path) != keep.end();
    });
    for (std::size_t i = kKeptPerSlot; i < kept.size(); ++i) remove(kept[i]);
}

void SaveBackupManager::discard(std::string const& path) const {
    if (path.empty()) return;
    written_.erase(std::remove_if(written_.begin(), written_.end(), [&path](Written const& w) { return w.path == path; }),
                   written_.end());
    BackupInfo backup;
    backup.path = path;
    remove(backup);
}

std::vector<BackupInfo> SaveBackupManager::listBackups(int slot) const {
    std::string const dir = slotDir(slot);
    std::vector<BackupInfo> list;
    for (std::string const& name : platform::fs::listDir(dir)) {
        if (!core::endsWith(name, ".bak")) continue;
        std::string_view const stem(name.data(), name.size() - 4);
        std::size_t const first = stem.find('_');
        if (first == std::string_view::npos) continue;
        std::size_t const second = stem.find('_', first + 1);
        if (second == std::string_view::npos) continue;
        long long ms = 0;
        if (!core::toLong(stem.substr(0, first), &ms)) continue;
        BackupInfo info;
        info.timestampMs = ms;
        if (!core::toInt(stem.substr(first + 1, second - first - 1), &info.day)) info.day = 0;
        info.reason = std::string(stem.substr(second + 1));
        info.path = dir + "/" + name;
        info.slot = slot;
        list.push_back(std::move(info));
    }
    sortNewestFirst(list);
    return list;
}

std::vector<BackupInfo> SaveBackupManager::listAllBackups() const {
    std::vector<BackupInfo> all;
    for (int slot = 0; slot <= 3; ++slot) {
        std::vector<BackupInfo> one = listBackups(slot);
        all.insert(all.end(), std::make_move_iterator(one.begin()), std::make_move_iterator(one.end()));
    }
    sortNewestFirst(all);
    return all;
}

bool SaveBackupManager::remove(BackupInfo const& backup) const {
    ++changes_;
    platform::fs::remove(backup.thumbnailPath());
    return platform::fs::remove(backup.path);
}

void SaveBackupManager::removeStaleTemporaries() const {
    // The folders are looked at, not made: a first start writes nothing here.
    for (int slot = 0; slot <= 3; ++slot) {
        std::string const dir = dataDir_ + "/slot_backups/slot_" + core::str(slot);
        for (std::string const& name : platform::fs::listDir(dir))
            if (isTemporary(name)) platform::fs::remove(dir + "/" + name);
    }
}

std::string SaveBackupManager::dropNewestWrittenOf(std::string const& gameId) const {
    if (!isGameId(gameId)) return {};
    for (std::size_t i = written_.size(); i-- > 0;) {
        if (written_[i].gameId != gameId || written_[i].owner != StateOwner::ThisRun) continue;
        std::string const path = written_[i].path;
        written_.erase(written_.begin() + static_cast<std::ptrdiff_t>(i));
        if (!platform::fs::isFile(path)) continue;  // pruned or removed since
        ++changes_;
        platform::fs::remove(thumbnailPathOf(path));
        if (platform::fs::remove(path)) return path;
    }
    return {};
}

void SaveBackupManager::beginLine() const {
    for (Written& w : written_) w.owner = StateOwner::Other;
}

RestoreResult SaveBackupManager::readForRestore(BackupInfo const& backup, SlotEntries& entries) const {
    entries.clear();
    std::string text;
    if (!platform::fs::readFile(backup.path, &text)) return RestoreResult::Failed;
    return checkBackupText(text, slotPrefix(backup.slot), entries);
}

bool SaveBackupManager::putIntoSlot(SlotEntries const& entries, int targetSlot, platform::Prefs& store) const {
    // Emptying the slot for nothing would reach the disk with the next commit.
    if (entries.empty()) return false;
    std::string const target = slotPrefix(targetSlot);
    std::vector<std::pair<std::string, std::string>> previous;
    for (auto const& [key, value] : store.entriesWithPrefix(target)) previous.emplace_back(key, value);

    store.removePrefix(target);
    for (auto const& [name, value] : entries) store.putString(target + name, value);
    if (store.commit()) return true;

    // The player is told the restore failed, so no later commit may write it.
    store.removePrefix(target);
    for (auto const& [key, value] : previous) store.putString(key, value);
    return false;
}

bool SaveBackupManager::restoreIntoSlot(BackupInfo const& backup, int targetSlot, platform::Prefs& store) const {
    SlotEntries entries;
    return readForRestore(backup, entries) == RestoreResult::Restored && putIntoSlot(entries, targetSlot, store);
}

int SaveBackupManager::previewCoins(BackupInfo const& backup) const {
    std::string const inventory = lookUp(readBackupData(backup.path), slotPrefix(backup.slot) + "inventory");
    char const* const coinId = itemInfo(ItemType::COIN).id;
    for (std::string const& piece : core::split(inventory, '|')) {
        std::vector<std::string> fields = core::split(piece, ',');
        if (fields.size() == 2 && fields[0] == coinId) return intOrZero(fields[1]);
    }
    return 0;
}

int SaveBackupManager::previewCharRating(BackupInfo const& backup) const {
    std::string const equipment = lookUp(readBackupData(backup.path), slotPrefix(backup.slot) + "equipment");
    long long sum = 0;
    for (std::string const& piece : core::split(equipment, ';')) {
        if (core::trim(piece).empty()) continue;
        std::size_t const colon = piece.find(':');
        if (colon == std::string::npos) continue;
        std::vector<std::string> fields = core::split(std::string_view(piece).substr(colon + 1), ',');
        if (fields.size() < 5) continue;
        for (std::size_t i = 1; i <= 4; ++i) sum = std::clamp<long long>(sum + intOrZero(fields[i]), INT_MIN, INT_MAX);
    }
    return static_cast<int>(sum);
}

}  // namespace game
