#include "game/save_manager.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/items/item_type.h"
#include "game/player.h"
#include "game/save_header.h"
#include "game/save_test_game.h"
#include "platform/fs.h"
#include "platform/kv_store.h"
#include "support/blocked_store.h"
#include "support/temp_home.h"

namespace {

using game::SaveManager;
using platform::Prefs;
using savetest::coinsIn;

void writeText(std::string const& path, std::string const& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::map<std::string, std::string> entries(Prefs const& store, std::string const& prefix) {
    std::map<std::string, std::string> out;
    for (auto const& [key, value] : store.entriesWithPrefix(prefix)) out.emplace(key, value);
    return out;
}

// A data directory whose saves store already holds the given entries.
std::string savesWith(std::map<std::string, std::string> const& values) {
    std::string dir = testsupport::makeTempDir("saves");
    Prefs saves = platform::openSaves(dir);
    for (auto const& [key, value] : values) saves.putString(key, value);
    EXPECT_TRUE(saves.commit());
    return dir;
}

TEST(SaveManagerTest, SlotInfoSummarisesASlotWithDefaultsForMissingEntries) {
    std::string const emptyDir = testsupport::makeTempDir("saves");
    SaveManager empty(emptyDir);
    EXPECT_EQ(empty.mostRecentSlot(), -1);
    EXPECT_EQ(empty.savePath(), emptyDir + "/saves.dat");
    for (int slot = 0; slot <= 3; ++slot) {
        game::SlotInfo info = empty.slotInfo(slot);
        EXPECT_EQ(info.slot, slot);
        EXPECT_FALSE(info.exists);
        EXPECT_EQ(info.name, "");
        EXPECT_EQ(info.date, "");
        EXPECT_EQ(info.dayCount, 1);
    }

    std::string const dir = savesWith({{"s1_exists", "1"}, {"s1_name", "Hof"}, {"s1_date", "03.05.2024 18:07"},
                                       {"s1_day_count", "42"}, {"s2_exists", "yes"}, {"s2_day_count", "viele"}});
    SaveManager manager(dir);
    game::SlotInfo one = manager.slotInfo(1);
    EXPECT_TRUE(one.exists);
    EXPECT_EQ(one.name, "Hof");
    EXPECT_EQ(one.date, "03.05.2024 18:07");
    EXPECT_EQ(one.dayCount, 42);
    game::SlotInfo two = manager.slotInfo(2);
    EXPECT_FALSE(two.exists) << "only \"true\" and \"1\" count";
    EXPECT_EQ(two.dayCount, 1);
}

TEST(SaveManagerTest, AnUnreadableStoreStaysTamperedForTheWholeRun) {
    std::string const dir = testsupport::makeTempDir("saves");
    writeText(dir + "/saves.dat", "# Tarrowby\ns0_exists=true\n");
    SaveManager manager(dir);
    EXPECT_TRUE(manager.tampered());
    EXPECT_TRUE(platform::fs::isFile(dir + "/saves.dat.manipuliert"));
    EXPECT_EQ(manager.mostRecentSlot(), -1);
    EXPECT_FALSE(manager.hasSave(0));

    // Writing a fresh file does not clear the warning of this run.
    EXPECT_TRUE(manager.deleteSlot(0));
    EXPECT_TRUE(manager.tampered());
    EXPECT_FALSE(SaveManager(dir).tampered());
}

TEST(SaveManagerTest, DeleteSlotRemovesOneSlotAndOfAnEmptyOneWritesNothing) {
    std::map<std::string, std::string> const others = {
        {"s0_exists", "true"}, {"s2_exists", "true"}, {"s3_name", "Auto"}, {"s10_exists", "true"},
        {"s1", "x"}, {"auto_save_source_slot", "1"}};
    std::map<std::string, std::string> all = others;
    all.insert({{"s1_exists", "true"}, {"s1_name", "weg"}, {"s1_", "leer"}});
    std::string const dir = savesWith(all);
    SaveManager manager(dir);
    std::string const kept = manager.backups.slotDir(1) + "/1_1_save.bak";
    writeText(kept, "# x\ns1_exists=true\n");

    ASSERT_TRUE(manager.deleteSlot(1));
    EXPECT_EQ(entries(manager.store(), ""), others);
    EXPECT_EQ(entries(platform::openSaves(dir), ""), others);
    EXPECT_TRUE(platform::fs::isFile(kept)) << "the slot's backups stay";

    // A slot without a save has nothing to delete: nothing is written, no
    // backup either, and the delete succeeds.
    ASSERT_TRUE(platform::fs::remove(dir + "/saves.dat"));
    std::size_t const backups = manager.backups.listBackups(1).size();
    testing::internal::CaptureStderr();
    EXPECT_TRUE(manager.deleteSlot(1));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(platform::fs::isFile(dir + "/saves.dat"));
    EXPECT_EQ(manager.backups.listBackups(1).size(), backups);
}

TEST(SaveManagerTest, DeleteSlotReportsAFailedCommit) {
    std::string const dir = savesWith({{"s0_exists", "true"}, {"s1_exists", "true"}});
    SaveManager manager(dir);
    ASSERT_TRUE(testsupport::blockStoreCommits(dir));

    testing::internal::CaptureStderr();
    EXPECT_FALSE(manager.deleteSlot(1));
    std::string const err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Warnung"), std::string::npos) << err;
    EXPECT_NE(err.find("saves.dat"), std::string::npos) << err;
    EXPECT_TRUE(platform::openSaves(dir).has("s1_exists")) << "the file on disk still holds the slot";
    EXPECT_TRUE(manager.hasSave(1)) << "and so does memory: no later commit deletes it";
}

TEST(SaveManagerTest, RestoreBackupKeepsTheTargetsEntriesInAPreRestoreBackup) {
    std::string const dir = savesWith({{"s1_exists", "true"}, {"s1_name", "Quelle"}, {"s1_day_count", "4"},
                                       {"s0_exists", "true"}, {"s0_name", "Ziel"}, {"s0_only_here", "x"},
                                       {"s0_day_count", "9"}});
    SaveManager manager(dir);
    ASSERT_FALSE(manager.backups.snapshot(1, "save", manager.store()).empty());
    std::vector<game::BackupInfo> listed = manager.backups.listBackups(1);
    ASSERT_EQ(listed.size(), 1u);

    ASSERT_EQ(manager.restoreBackup(listed[0], 0), game::RestoreResult::Restored);
    // The restore is the store's first numbered save.
    std::map<std::string, std::string> const restored = {
        {"s0_day_count", "4"}, {"s0_exists", "true"}, {"s0_name", "Quelle"}, {"s0_save_seq", "1"}};
    EXPECT_EQ(entries(manager.store(), "s0_"), restored);
    EXPECT_EQ(entries(platform::openSaves(dir), "s0_"), restored);
    EXPECT_EQ(manager.store().getString("s1_name", ""), "Quelle");

    std::vector<game::BackupInfo> before = manager.backups.listBackups(0);
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before[0].reason, "pre-restore");
    EXPECT_EQ(before[0].day, 9);
    EXPECT_FALSE(platform::fs::isFile(before[0].thumbnailPath()));
    EXPECT_EQ(manager.backups.previewCoins(before[0]), 0);

    // The pre-restore backup brings the old entries back.
    ASSERT_EQ(manager.restoreBackup(before[0], 0), game::RestoreResult::Restored);
    EXPECT_EQ(entries(manager.store(), "s0_"),
              (std::map<std::string, std::string>{{"s0_day_count", "9"},
                                                  {"s0_exists", "true"},
                                                  {"s0_name", "Ziel"},
                                                  {"s0_only_here", "x"},
                                                  {"s0_save_seq", "2"}}));

    // A backup that cannot be read fails before the target is backed up.
    game::BackupInfo gone = listed[0];
    gone.path += ".missing";
    std::size_t const count = manager.backups.listBackups(2).size();
    EXPECT_EQ(manager.restoreBackup(gone, 2), game::RestoreResult::Failed);
    EXPECT_EQ(manager.backups.listBackups(2).size(), count) << "slot 2 had no entries to back up";
    std::size_t const kept = manager.backups.listBackups(0).size();
    EXPECT_EQ(manager.restoreBackup(gone, 0), game::RestoreResult::Failed);
    EXPECT_EQ(manager.store().getString("s0_name", ""), "Ziel");
    EXPECT_EQ(manager.backups.listBackups(0).size(), kept);
}

}  // namespace

namespace {

// Runs `child` in a process of its own whose `dir` is a small file system of
// its own (a tmpfs in new user and mount namespaces, mounted with `options`;
// none for ""), and returns its exit status; 77 when this machine lets no
// process mount one.
int inSmallDisk(std::string const& dir, std::function<int()> const& child, std::string const& options = "size=8m") {
    std::fflush(nullptr);
    pid_t const pid = fork();
    if (pid == 0 && options.empty()) _exit(child());
    if (pid == 0) {
        uid_t const uid = getuid();
        gid_t const gid = getgid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) _exit(77);
        auto put = [](char const* path, std::string const& text) {
            std::ofstream out(path);
            out << text;
            return static_cast<bool>(out.flush());
        };
        put("/proc/self/setgroups", "deny");
        if (!put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1\n") ||
            !put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1\n"))
            _exit(77);
        if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) != 0)
            _exit(77);
        _exit(child());
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// Fills the file system of `dir` until `room` bytes are free.
bool leaveFree(std::string const& dir, long long room) {
    struct statvfs fs {};
    if (statvfs(dir.c_str(), &fs) != 0) return false;
    long long const free = static_cast<long long>(fs.f_bavail) * static_cast<long long>(fs.f_frsize);
    if (free < room) return false;
    std::ofstream filler(dir + "/filler", std::ios::binary);
    std::string const block(4096, 'x');
    for (long long n = 0; n + 4096 <= free - room; n += 4096) filler << block;
    return static_cast<bool>(filler.flush());
}

// Slots of some hundred kilobytes, so that a backup spans many pages.
void fillLog(savetest::Game& g) {
    for (int i = 0; i < 1000; ++i) g.hud.log.add("Zeile " + std::string(200, 'a' + i % 26), 1, 1, 0.5f);
}

// The coins of game B's last minutes, which only the automatic slot holds.
constexpr int kBsMinutes = 333;

// A store of two lines of play, made in `stage`; its bytes, "" when it could
// not be made. Game A (40 coins) in row 0; game B saved into row 1 at 111
// coins, then killed after its minute's save, so that its last minutes are
// in the automatic slot alone. With `oneGame`, B is a second line of play of
// A (a row restored from one of A's backups): it carries A's identity.
std::string twoLinesOfPlay(std::string const& stage, bool oneGame) {
    std::string id;
    {
        savetest::Game a(stage);
        fillLog(a);
        id = a.gameId;
        a.player->addItem(game::ItemType::COIN, 40);
        if (!a.saveManager.save(a, 0.0f, 0, "")) return {};
    }
    {
        savetest::Game b(stage);
        fillLog(b);
        if (oneGame) b.gameId = id;
        b.saveSlot = 1;
        b.player->addItem(game::ItemType::COIN, 111);
        if (!b.saveManager.save(b, 0.0f, 1, "")) return {};
        b.player->addItem(game::ItemType::COIN, kBsMinutes - 111);
        if (!b.saveManager.autoSave(b, 0.0f)) return {};
    }
    std::string store;
    if (!platform::fs::readFile(stage + "/saves.dat", &store)) return {};
    return store;
}

// Whether the state with these coins is in a slot on disk or in a whole
// backup.
bool stateKept(std::string const& dataDir, int coins) {
    Prefs const disk = platform::openSaves(dataDir);
    for (int slot = 0; slot <= SaveManager::kAutoSlot; ++slot)
        if (coinsIn(disk, slot) == coins) return true;
    game::SaveBackupManager const backups(dataDir);
    for (game::BackupInfo const& backup : backups.listAllBackups()) {
        game::SaveBackupManager::SlotEntries whole;
        if (backups.readForRestore(backup, whole) == game::RestoreResult::Restored &&
            backups.previewCoins(backup) == coins)
            return true;
    }
    return false;
}

// Whether B's last minutes are in a slot on disk or in a whole backup.
bool bsMinutesKept(std::string const& dataDir) { return stateKept(dataDir, kBsMinutes); }

// Whether a save of game A said the truth: true exactly when the slot it
// promises holds A as saved on disk. A quit promises the row (slot 3 may be
// refused), a save by hand the row, the automatic save slot 3.
bool toldTheTruth(savetest::Game& a, game::SaveKind kind, bool saved) {
    int const promised = kind == game::SaveKind::Automatic ? SaveManager::kAutoSlot : a.saveSlot;
    return saved == (coinsIn(platform::openSaves(a.dataDir), promised) == a.player->itemCount(game::ItemType::COIN));
}

}  // namespace

// A restore is the latest thing done to its slot: the restored row takes the
// next save number in the restore's commit (its stamp and date stay the
// backup's), so the menu's continue opens it and the automatic slot's copy
// of the game, played on after the backup, no longer saves over it. A
// restore whose commit fails leaves the numbers as they were.
TEST(SaveManagerTest, ARestoredRowIsTheNewestSaveOfItsGame) {
    std::string const id = game::newGameId();
    std::string const dir = savesWith({{"save_seq", "88"},
                                       {"s0_exists", "true"}, {"s0_game_id", id}, {"s0_name", "Tag 3"},
                                       {"s0_save_seq", "7"}, {"s0_timestamp", "1000"}, {"s0_date", "01.01.2026 10:00"},
                                       {"s3_exists", "true"}, {"s3_game_id", id}, {"s3_source_slot", "0"},
                                       {"s3_save_seq", "88"}, {"s3_timestamp", "2000"}});
    SaveManager manager(dir);
    ASSERT_FALSE(manager.backups.snapshot(0, "save", manager.store()).empty());
    std::vector<game::BackupInfo> const listed = manager.backups.listBackups(0);
    ASSERT_EQ(listed.size(), 1u);
    // Played on after the backup: row 0 holds a later save, slot 3 a later one still.
    manager.store().putString("s0_save_seq", "80");
    manager.store().putString("s0_name", "Tag 9");
    ASSERT_TRUE(manager.store().commit());
    ASSERT_EQ(manager.mostRecentSlot(), 3);
    ASSERT_EQ(manager.slotToSaveInto(3), 0);

    // The disk refuses the restore's commit: nothing of it stays in memory.
    ASSERT_TRUE(testsupport::blockStoreCommits(dir));
    EXPECT_EQ(manager.restoreBackup(listed[0], 0), game::RestoreResult::Failed);
    EXPECT_EQ(manager.store().getString("save_seq", ""), "88");
    EXPECT_EQ(manager.store().getString("s0_save_seq", ""), "80");
    EXPECT_EQ(manager.store().getString("s0_name", ""), "Tag 9");
    EXPECT_EQ(manager.mostRecentSlot(), 3);
    ASSERT_TRUE(testsupport::unblockStoreCommits(dir));

    ASSERT_EQ(manager.restoreBackup(listed[0], 0), game::RestoreResult::Restored);
    auto restoredIn = [](Prefs const& store, char const* where) {
        EXPECT_EQ(store.getString("s0_save_seq", ""), "89") << where;
        EXPECT_EQ(store.getString("save_seq", ""), "89") << where;
        EXPECT_EQ(store.getString("s0_name", ""), "Tag 3") << where;
        EXPECT_EQ(store.getString("s0_timestamp", ""), "1000") << where << ": the backup's stamp";
        EXPECT_EQ(store.getString("s0_date", ""), "01.01.2026 10:00") << where;
    };
    restoredIn(manager.store(), "memory");
    restoredIn(platform::openSaves(dir), "disk");
    EXPECT_EQ(manager.mostRecentSlot(), 0) << "the menu continues the restored row";
    EXPECT_EQ(manager.mostRecentSlotOf(id), 0);
    EXPECT_EQ(manager.slotToSaveInto(3), 1) << "the older-played copy takes a free row";

    // Restored into the empty row, the backup's game is the newest there too.
    ASSERT_EQ(manager.restoreBackup(listed[0], 2), game::RestoreResult::Restored);
    EXPECT_EQ(manager.store().getString("s2_save_seq", ""), "90");
    EXPECT_EQ(manager.mostRecentSlot(), 2);
}

// A save with a number is newer than one without, whatever the stamps say:
// every save and restore carries one, so a slot without (from before the
// numbers, or edited) is the older. A restore beside the automatic slot's
// unnumbered copy of its game stays the newest after a crash, and that copy
// takes a free row instead of saving over the restored one.
TEST(SaveManagerTest, ARestoreBesideAnUnnumberedCopyStaysTheNewestSave) {
    struct Case {
        char const* name;
        std::vector<std::string> removed;  // store keys taken out after the saves
        char const* restoredNumber;
    };
    Case const cases[] = {
        {"the automatic slot's number taken out", {"s3_save_seq"}, "4"},
        {"no numbers in the store at all", {"save_seq", "s0_save_seq", "s3_save_seq"}, "1"},
    };
    for (Case const& c : cases) {
        std::string const dir = testsupport::makeTempDir("numbers");
        std::string id;
        {
            // Game A saved twice into its row, then automatically.
            savetest::Game a(dir);
            id = a.gameId;
            a.saveSlot = 0;
            a.player->addItem(game::ItemType::COIN, 10);
            ASSERT_TRUE(a.saveManager.save(a, 0.0f, 0, ""));
            a.player->addItem(game::ItemType::COIN, 10);
            ASSERT_TRUE(a.saveManager.save(a, 0.0f, 0, ""));
            a.player->addItem(game::ItemType::COIN, 10);
            ASSERT_TRUE(a.saveManager.autoSave(a, 0.0f));
            Prefs& store = a.saveManager.store();
            for (std::string const& key : c.removed) store.removePrefix(key);
            // Played on for a minute after the row's saves.
            store.putInt("s3_timestamp", store.getInt("s0_timestamp", 0) + 60);
            ASSERT_TRUE(store.commit());
        }
        {
            SaveManager manager(dir);
            std::vector<game::BackupInfo> const listed = manager.backups.listBackups(0);
            ASSERT_EQ(listed.size(), 1u) << c.name << ": the first save's backup";
            ASSERT_EQ(manager.restoreBackup(listed[0], 0), game::RestoreResult::Restored) << c.name;
        }
        // Killed after the restore: the next start looks at the store anew.
        SaveManager const after(dir);
        EXPECT_EQ(coinsIn(platform::openSaves(dir), 0), 10) << c.name;
        EXPECT_EQ(platform::openSaves(dir).getString("s0_save_seq", ""), c.restoredNumber) << c.name;
        EXPECT_TRUE(after.savedAfter(0, 3)) << c.name;
        EXPECT_FALSE(after.savedAfter(3, 0)) << c.name;
        EXPECT_EQ(after.mostRecentSlot(), 0) << c.name << ": \"Weiterspielen\" opens the restored row";
        EXPECT_EQ(after.mostRecentSlotOf(id), 0) << c.name;
        EXPECT_EQ(after.slotToSaveInto(3), 1) << c.name << ": the older copy takes a free row";
    }
}

// On a nearly full disk the backup a save makes first may take the room the
// save itself needs: the backup is dropped, not the save.
TEST(SaveManagerTest, OnAFullDiskTheSaveTakesTheRoomOfItsBackup) {
    std::string const dir = testsupport::makeTempDir("small");
    int const status = inSmallDisk(dir, [&dir] {
        savetest::Game g(dir);
        fillLog(g);
        if (!g.saveManager.save(g, 0.0f, 1, "")) return 1;
        if (!g.saveManager.load(g, 1, nullptr)) return 2;
        long long const saveSize = platform::fs::fileSize(dir + "/saves.dat");
        // Room for the save alone, not for it and a backup of the slot too.
        if (!leaveFree(dir, saveSize + saveSize / 2)) return 3;
        g.player->addItem(game::ItemType::COIN, 777);
        testing::internal::CaptureStderr();
        bool const saved = g.saveManager.save(g, 0.0f, 1, "");
        std::string const err = testing::internal::GetCapturedStderr();
        if (!saved) return 4;
        if (err.find("Sicherung") == std::string::npos) return 5;
        if (!platform::openSaves(dir).getString("s1_inventory", "").starts_with("COIN,777")) return 6;
        return 0;
    });
    if (status == 77) GTEST_SKIP() << "no tmpfs of its own on this machine";
    EXPECT_EQ(status, 0) << "1, 2: the first save or load; 3: no filler; 4: the save failed; 5: not told; 6: not on disk";
}

// On a nearly full disk a save makes room only by dropping backups of states
// that this run itself loaded or saved. The automatic slot's backup of
// another game, or of another line of play of the same game (a row restored
// from one of its backups), may be the last copy of that line's minutes (it
// was killed after its minute's save), so the save fails rather than take
// it, and says so. Over a range of free room, a quit and an automatic save
// of game A, loaded from its row, beside game B's later minutes in the
// automatic slot.
TEST(SaveManagerTest, OnAFullDiskASaveNeverTakesTheRoomOfAnotherGamesBackup) {
    std::string const dir = testsupport::makeTempDir("small");
    int const status = inSmallDisk(dir, [&dir] {
        int droppedOwn = 0;
        for (bool const oneGame : {false, true}) {
            char const* const games = oneGame ? "two lines of one game" : "two games";
            std::string const stage = dir + "/stage";
            std::filesystem::remove_all(stage);
            std::string const store = twoLinesOfPlay(stage, oneGame);
            if (store.empty()) return 1;
            auto const storeSize = static_cast<long long>(store.size());

            for (game::SaveKind const kind : {game::SaveKind::Quitting, game::SaveKind::Automatic}) {
                char const* const kindName = kind == game::SaveKind::Quitting ? "quit" : "automatic";
                // From room for half the store up to room for it and every backup.
                for (int quarters = 2; quarters <= 10; ++quarters) {
                    std::string const run = dir + "/run";
                    std::filesystem::remove_all(run);
                    if (!platform::fs::ensureDir(run) || !platform::fs::writeAtomic(run + "/saves.dat", store))
                        return 2;
                    savetest::Game a(run);
                    a.saveSlot = 0;
                    if (!a.saveManager.load(a, 0, nullptr)) return 2;
                    a.player->addItem(game::ItemType::COIN, 5);
                    if (!leaveFree(run, storeSize * quarters / 4)) return 3;
                    testing::internal::CaptureStderr();
                    bool const saved = a.saveManager.saveGame(a, 0.0f, kind);
                    std::string const err = testing::internal::GetCapturedStderr();

                    if (!bsMinutesKept(run)) {
                        std::fprintf(stderr, "%s, %s save, %d/4 of the store free: B's minutes are gone\n%s", games,
                                     kindName, quarters, err.c_str());
                        return 4;
                    }
                    if (!toldTheTruth(a, kind, saved)) {
                        std::fprintf(stderr, "%s, %s save, %d/4 of the store free: said %d\n%s", games, kindName,
                                     quarters, saved, err.c_str());
                        return 5;
                    }
                    if (saved && err.find("entfernt") != std::string::npos) ++droppedOwn;
                }
            }
        }
        // Somewhere in the range a save took the room of A's own backup.
        return droppedOwn > 0 ? 0 : 6;
    });
    if (status == 77) GTEST_SKIP() << "no tmpfs of its own on this machine";
    EXPECT_EQ(status, 0) << "1, 2: setting up; 3: no filler; 4: B's entries lost; 5: the result does not tell the "
                            "truth; 6: no save made room from its own backup";
}

// A save replaces a slot's state on disk only when this run loaded that
// state or saved it there, or once a whole backup of it is on disk; when that
// backup cannot be written the save of the slot fails, names the backup, and
// leaves the slot in memory as the disk holds it, so that no later commit
// carries it over. Each way the automatic slot's backup of game B's last
// minutes (see twoLinesOfPlay) once went missing while game A, loaded from
// its row, saved.
TEST(SaveManagerTest, ASaveReplacesAnotherStateOnlyOnceItsBackupIsOnDisk) {
    using game::SaveKind;
    constexpr long long kKiB = 1024;
    struct Save {
        SaveKind kind;
        int result;  // 1 saved, 0 failed, -1 either, as the room allows
    };
    struct Way {
        char const* name;
        char const* disk;  // mount options of the run's small disk; "" for none
        // Done after the load, and after each save but the last; false:
        // could not be done.
        std::function<bool(savetest::Game&, std::string const& run, std::size_t saves)> before;
        std::vector<Save> saves;
        char const* said;  // what standard error must hold after the saves
    };
    auto plainFileForTheFolder = [](savetest::Game&, std::string const& run, std::size_t saves) {
        return saves > 0 || (platform::fs::ensureDir(run + "/slot_backups") &&
                             platform::fs::writeAtomic(run + "/slot_backups/slot_3", "kein Ordner"));
    };
    auto noInodeLeft = [](savetest::Game&, std::string const& run, std::size_t saves) {
        for (int n = 0; saves == 0; ++n) {
            std::FILE* const file = std::fopen((run + "/inode_" + std::to_string(n)).c_str(), "w");
            if (!file) return n > 0;
            std::fclose(file);
        }
        return true;
    };
    auto threeSavesByHandThenRoom = [](long long room) {
        return [room](savetest::Game& a, std::string const& run, std::size_t saves) {
            if (saves > 0) return true;
            for (int i = 0; i < 3; ++i)
                if (!a.saveManager.saveGame(a, 0.0f, SaveKind::ByHand)) return false;
            return leaveFree(run, room);
        };
    };
    // Room for nothing at the first save, room again after it.
    auto roomBackAfterTheFirst = [](savetest::Game&, std::string const& run, std::size_t saves) {
        if (saves == 0) return leaveFree(run, 0);
        return saves > 1 || platform::fs::remove(run + "/filler");
    };
    char const* const kSmall = "size=8m";
    Way const ways[] = {
        {"slot 3's backup folder is a plain file: the minute's save", "", plainFileForTheFolder,
         {{SaveKind::Automatic, 0}}, "slot_backups/slot_3/"},
        {"slot 3's backup folder is a plain file: the quit", "", plainFileForTheFolder, {{SaveKind::Quitting, 1}},
         "slot_backups/slot_3/"},
        {"no inode left: the minute's save", "size=8m,nr_inodes=64", noInodeLeft, {{SaveKind::Automatic, 0}},
         "_autosave.bak ließ sich nicht schreiben"},
        {"no inode left: the quit", "size=8m,nr_inodes=64", noInodeLeft, {{SaveKind::Quitting, 1}},
         "_autosave.bak ließ sich nicht schreiben"},
        {"three saves by hand, then no room", kSmall, threeSavesByHandThenRoom(0), {{SaveKind::Automatic, -1}},
         "entfernt"},
        {"three saves by hand, then 64 KB free", kSmall, threeSavesByHandThenRoom(64 * kKiB),
         {{SaveKind::Automatic, -1}}, "entfernt"},
        {"three saves by hand, then 128 KB free", kSmall, threeSavesByHandThenRoom(128 * kKiB),
         {{SaveKind::Automatic, -1}}, "entfernt"},
        {"a failed minute's save, room again, F5", kSmall, roomBackAfterTheFirst,
         {{SaveKind::Automatic, 0}, {SaveKind::ByHand, 1}, {SaveKind::Automatic, 1}}, "nicht speichern"},
        {"a failed minute's save, room again, the minute's save", kSmall, roomBackAfterTheFirst,
         {{SaveKind::Automatic, 0}, {SaveKind::Automatic, 1}}, "nicht speichern"},
        {"a failed minute's save, room again, the quit", kSmall, roomBackAfterTheFirst,
         {{SaveKind::Automatic, 0}, {SaveKind::Quitting, 1}}, "nicht speichern"},
    };
    std::string const stage = testsupport::makeTempDir("stage");
    std::string const store = twoLinesOfPlay(stage, false);
    ASSERT_FALSE(store.empty());
    int skipped = 0;
    for (Way const& way : ways) {
        std::string const dir = testsupport::makeTempDir("small");
        int const status = inSmallDisk(
            dir,
            [&] {
                std::string const run = dir + "/run";
                if (!platform::fs::ensureDir(run) || !platform::fs::writeAtomic(run + "/saves.dat", store)) return 2;
                savetest::Game a(run);
                a.saveSlot = 0;
                if (!a.saveManager.load(a, 0, nullptr)) return 2;
                std::string err;
                for (std::size_t i = 0; i < way.saves.size(); ++i) {
                    if (!way.before(a, run, i)) return 3;
                    Save const& save = way.saves[i];
                    a.player->addItem(game::ItemType::COIN, 5);
                    testing::internal::CaptureStderr();
                    bool const saved = a.saveManager.saveGame(a, 0.0f, save.kind);
                    err += testing::internal::GetCapturedStderr();
                    if (!bsMinutesKept(run)) {
                        std::fprintf(stderr, "%s, save %zu: B's minutes are gone\n%s", way.name, i + 1, err.c_str());
                        return 4;
                    }
                    if (!toldTheTruth(a, save.kind, saved) || (save.result >= 0 && saved != (save.result == 1))) {
                        std::fprintf(stderr, "%s, save %zu: said %d\n%s", way.name, i + 1, saved, err.c_str());
                        return 5;
                    }
                }
                if (err.find(way.said) == std::string::npos) {
                    std::fprintf(stderr, "%s: standard error lacks \"%s\"\n%s", way.name, way.said, err.c_str());
                    return 6;
                }
                return 0;
            },
            way.disk);
        if (status == 77) {
            ++skipped;
            continue;
        }
        EXPECT_EQ(status, 0) << way.name
                             << "; 2: setting up; 3: the way could not be made; 4: B's minutes lost; 5: the result "
                                "is not the truth or not the one expected; 6: standard error does not say it";
    }
    if (skipped > 0) GTEST_SKIP() << skipped << " ways need a tmpfs of their own, which this machine does not allow";
}

// A killed backup leaves its temporaries; the next start removes them from
// every slot's folder, not only from the one that is backed up next.
TEST(SaveManagerTest, AStartRemovesTheTemporariesOfEverySlotsBackups) {
    std::string const dir = testsupport::makeTempDir("saves");
    for (int slot = 0; slot <= 3; ++slot) {
        std::string const folder = dir + "/slot_backups/slot_" + std::to_string(slot);
        ASSERT_TRUE(platform::fs::ensureDir(folder));
        writeText(folder + "/5_1_save.bak.tmp", "cut off");
        writeText(folder + "/5_1_save.png.tmp", "cut off");
        writeText(folder + "/6_1_save.bak", "whole");
        writeText(folder + "/notes.tmp", "mine");
    }
    SaveManager const manager(dir);
    for (int slot = 0; slot <= 3; ++slot)
        EXPECT_EQ(platform::fs::listDir(dir + "/slot_backups/slot_" + std::to_string(slot)),
                  (std::vector<std::string>{"6_1_save.bak", "notes.tmp"}))
            << slot;

    std::string const fresh = testsupport::makeTempDir("fresh");
    SaveManager const first(fresh);
    EXPECT_FALSE(platform::fs::isDir(fresh + "/slot_backups")) << "a first start makes no folders";
}

// A commit killed before its rename leaves the stores' temporaries beside the
// whole files; the next start removes them, whether or not it saves.
TEST(SaveManagerTest, AStartRemovesTheStoresTemporaries) {
    std::string const dir = testsupport::makeTempDir("saves");
    writeText(dir + "/saves.dat.tmp", "cut off");
    writeText(dir + "/settings.dat.tmp", "cut off");
    writeText(dir + "/notes.tmp", "mine");
    SaveManager const manager(dir);
    EXPECT_FALSE(platform::fs::isFile(dir + "/saves.dat.tmp"));
    EXPECT_FALSE(platform::fs::isFile(dir + "/settings.dat.tmp"));
    EXPECT_TRUE(platform::fs::isFile(dir + "/notes.tmp"));
    EXPECT_FALSE(platform::fs::isFile(dir + "/saves.dat")) << "nothing is written";
}

namespace {

using game::SaveKind;

// The coins of every used slot on disk: the states a story starts from.
std::vector<int> statesOnDisk(std::string const& dataDir) {
    std::vector<int> coins;
    Prefs const disk = platform::openSaves(dataDir);
    for (int slot = 0; slot <= SaveManager::kAutoSlot; ++slot)
        if (int const c = coinsIn(disk, slot); c >= 0) coins.push_back(c);
    return coins;
}

int coinsOf(savetest::Game& g) { return g.player->itemCount(game::ItemType::COIN); }
void setCoins(savetest::Game& g, int coins) { g.player->addItem(game::ItemType::COIN, coins - coinsOf(g)); }
int coinsOnDisk(savetest::Game& g, int slot) { return coinsIn(platform::openSaves(g.dataDir), slot); }

// The newest backup of the slot.
game::BackupInfo newestBackup(savetest::Game& g, int slot) {
    std::vector<game::BackupInfo> const listed = g.saveManager.backups.listBackups(slot);
    return listed.empty() ? game::BackupInfo{} : listed.front();
}

// What every story starts from, in the data folder `dir`: game B in row 1
// (555 coins) and game H in row 2 (777), each from a run of its own.
bool stageOtherGames(std::string const& dir) {
    for (auto [slot, coins] : {std::pair{1, 555}, std::pair{2, 777}}) {
        savetest::Game other(dir);
        fillLog(other);
        other.saveSlot = slot;
        setCoins(other, coins);
        if (!other.saveManager.save(other, 0.0f, slot, "")) return false;
    }
    return true;
}

// Then game A, the one played, left to the menu twice from row 0: its row
// and the automatic slot hold its newer state (20 coins), their backups the
// older one (10). The slots are some hundred kilobytes each.
bool stageGameA(savetest::Game& a) {
    fillLog(a);
    a.saveSlot = 0;
    for (int coins : {10, 20}) {
        setCoins(a, coins);
        if (!a.saveManager.saveGame(a, 0.0f, SaveKind::ToMenu)) return false;
    }
    return coinsOnDisk(a, 0) == 20 && coinsOnDisk(a, 3) == 20 && coinsOnDisk(a, 1) == 555;
}

// The row's newest backup restored into `target` and loaded there, as the
// slot screen does.
bool restoreAndPlay(savetest::Game& a, int target) {
    if (a.saveManager.restoreBackup(newestBackup(a, 0), target) != game::RestoreResult::Restored) return false;
    if (!a.saveManager.load(a, target, nullptr)) return false;
    a.saveSlot = a.saveManager.slotToSaveInto(target);
    return true;
}

}  // namespace

namespace {

// The names in every slot's backup folder.
std::vector<std::vector<std::string>> backupFolders(savetest::Game& g) {
    std::vector<std::vector<std::string>> folders;
    for (int slot = 0; slot <= SaveManager::kAutoSlot; ++slot) {
        std::vector<std::string> names = platform::fs::listDir(g.saveManager.backups.slotDir(slot));
        std::sort(names.begin(), names.end());
        folders.push_back(std::move(names));
    }
    return folders;
}

// Whether the slot's folder holds a whole backup of this reason with these coins.
bool backedUp(savetest::Game& g, int slot, std::string const& reason, int coins) {
    for (game::BackupInfo const& backup : g.saveManager.backups.listBackups(slot)) {
        game::SaveBackupManager::SlotEntries whole;
        if (backup.reason == reason && g.saveManager.backups.previewCoins(backup) == coins &&
            g.saveManager.backups.readForRestore(backup, whole) == game::RestoreResult::Restored)
            return true;
    }
    return false;
}

}  // namespace

// "Zum Hauptmenü" ends the line of play once the row is on disk: at the menu
// no slot is any line's own, so a delete of the row just left sets it aside
// first ("Vor Löschen"), a restore over it its "Vor Wiederherstellen"
// backup, and each is refused, the row kept, when that backup cannot be
// written. During play the row is the line's own, and its delete stays as it
// was: no backup, also when none could be written.
TEST(SaveManagerTest, AtTheMenuADeleteOrARestoreSetsTheRowJustLeftAsideFirst) {
    struct Case {
        char const* name;
        bool atMenu;      // left with "Zum Hauptmenü"; else still in play
        bool restore;     // B's backup restored over row 0; else row 0 deleted
        bool noBackups;   // row 0's backup folder cannot take a file
        bool done;        // the row was replaced or deleted
        char const* aside;  // the reason of the backup that keeps the row ("" none)
    };
    Case const cases[] = {
        {"at the menu, a delete", true, false, false, true, "pre-delete"},
        {"at the menu, a delete without a backup", true, false, true, false, ""},
        {"at the menu, a restore", true, true, false, true, "pre-restore"},
        {"at the menu, a restore without a backup", true, true, true, false, ""},
        {"in play, a delete of the row", false, false, false, true, ""},
        {"in play, a delete of the row without a backup", false, false, true, true, ""},
    };
    for (Case const& c : cases) {
        std::string const dir = testsupport::makeTempDir("data");
        ASSERT_TRUE(stageOtherGames(dir)) << c.name;
        savetest::Game a(dir);
        ASSERT_FALSE(a.saveManager.backups.snapshot(1, "save", a.saveManager.store()).empty()) << c.name;
        game::BackupInfo const bs = newestBackup(a, 1);
        a.saveSlot = 0;
        setCoins(a, 20);
        ASSERT_TRUE(a.saveManager.saveGame(a, 0.0f, SaveKind::ByHand)) << c.name;
        setCoins(a, 25);
        ASSERT_TRUE(a.saveManager.saveGame(a, 0.0f, c.atMenu ? SaveKind::ToMenu : SaveKind::ByHand)) << c.name;
        if (c.noBackups) {
            ASSERT_TRUE(testsupport::blockSlotBackups(dir, 0)) << c.name;
        }

        testing::internal::CaptureStderr();
        bool const done = c.restore ? a.saveManager.restoreBackup(bs, 0) == game::RestoreResult::Restored
                                    : a.saveManager.deleteSlot(0);
        std::string const err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(done, c.done) << c.name << "\n" << err;
        int const rowNow = c.done ? (c.restore ? 555 : -1) : 25;
        EXPECT_EQ(coinsOnDisk(a, 0), rowNow) << c.name;
        EXPECT_EQ(coinsIn(a.saveManager.store(), 0), rowNow) << c.name << ": memory as the disk";
        if (*c.aside) {
            EXPECT_TRUE(backedUp(a, 0, c.aside, 25)) << c.name;
        }
        if (!c.done) {
            EXPECT_NE(err.find("slot_backups/slot_0/"), std::string::npos) << c.name << "\n" << err;
        }
        if (!c.atMenu) {
            EXPECT_FALSE(backedUp(a, 0, "pre-delete", 25)) << c.name;
        }
    }
}

// A save, a restore or a delete that is refused or whose commit fails leaves
// every backup folder as it was: the folder is pruned to its 80 only once the
// step's commit landed, the backup written for the step is taken back when
// it did not (the slot still holds that state), and the backup a restore
// restores is never pruned. So a restore of a row's oldest of 80 backups that
// fails keeps the backup the player chose, and minute after minute of failed
// automatic saves push nothing out.
TEST(SaveManagerTest, AStepThatDoesNotLandLeavesTheBackupFoldersAsTheyWere) {
    std::string const dir = testsupport::makeTempDir("data");
    ASSERT_TRUE(stageOtherGames(dir));
    savetest::Game a(dir);
    a.saveSlot = 0;
    setCoins(a, 20);
    ASSERT_TRUE(a.saveManager.saveGame(a, 0.0f, SaveKind::Automatic)) << "row 0 and slot 3";
    setCoins(a, 22);
    ASSERT_TRUE(a.saveManager.saveGame(a, 0.0f, SaveKind::Automatic)) << "slot 3 over its own state";
    // Row 0's folder full: the oldest of its 80 backups holds 20 coins.
    std::string const made = a.saveManager.backups.snapshot(0, "save", a.saveManager.store());
    std::string text;
    ASSERT_TRUE(platform::fs::readFile(made, &text));
    ASSERT_TRUE(platform::fs::remove(made));
    std::string const folder = a.saveManager.backups.slotDir(0);
    for (int i = 0; i < game::SaveBackupManager::kKeptPerSlot; ++i)
        ASSERT_TRUE(platform::fs::writeAtomic(folder + "/" + std::to_string(1000 + i) + "_1_save.bak", text));
    game::BackupInfo const oldest = a.saveManager.backups.listBackups(0).back();
    ASSERT_EQ(oldest.timestampMs, 1000);
    setCoins(a, 24);

    struct Step {
        char const* name;
        std::function<bool()> run;
    };
    Step const steps[] = {
        {"a restore of the row's oldest backup into the row",
         [&] { return a.saveManager.restoreBackup(oldest, 0) == game::RestoreResult::Restored; }},
        {"a save by hand", [&] { return a.saveManager.saveGame(a, 0.0f, SaveKind::ByHand); }},
        {"three minutes' saves",
         [&] {
             bool saved = false;
             for (int i = 0; i < 3; ++i) saved = a.saveManager.saveGame(a, 0.0f, SaveKind::Automatic) || saved;
             return saved;
         }},
        {"the quit", [&] { return a.saveManager.saveGame(a, 0.0f, SaveKind::Quitting); }},
        {"the way to the menu", [&] { return a.saveManager.saveGame(a, 0.0f, SaveKind::ToMenu); }},
        {"a delete of another game's row", [&] { return a.saveManager.deleteSlot(1); }},
    };
    ASSERT_TRUE(testsupport::blockStoreCommits(dir));
    for (Step const& step : steps) {
        auto const before = backupFolders(a);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(step.run()) << step.name;
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(backupFolders(a), before) << step.name;
    }
    EXPECT_EQ(coinsOnDisk(a, 0), 20);
    EXPECT_EQ(coinsOnDisk(a, 1), 555);
    EXPECT_EQ(coinsOnDisk(a, 3), 22);

    // Once the commit lands, the folder keeps its 80 newest beside the
    // pre-restore backup, and the restored one whatever its age.
    ASSERT_TRUE(testsupport::unblockStoreCommits(dir));
    ASSERT_EQ(a.saveManager.restoreBackup(oldest, 0), game::RestoreResult::Restored);
    EXPECT_EQ(coinsOnDisk(a, 0), 20);
    std::vector<game::BackupInfo> const kept = a.saveManager.backups.listBackups(0);
    EXPECT_EQ(kept.size(), static_cast<std::size_t>(game::SaveBackupManager::kKeptPerSlot));
    EXPECT_TRUE(platform::fs::isFile(oldest.path)) << "the restored backup stays";
    EXPECT_FALSE(platform::fs::isFile(folder + "/1001_1_save.bak")) << "the oldest of the others gives way";
    EXPECT_EQ(kept.front().reason, "pre-restore");
}

// A restore, a delete, F9 and the way to the menu never cost a line of play
// its last copy, on a full disk or with a backup folder that cannot take a
// file: a state counts as the running line's own only while that line goes
// on (a load, a restore or F9 starts another), only the running line's own
// backups give way for room, a restore or a delete over a state not the
// line's own goes on only once that state is in a whole backup, and a change
// whose commit fails stays out of memory. Each story starts from
// stageOtherGames and stageGameA; afterwards every state a slot held is still
// in a slot or a whole backup, and what the story was told is true.
TEST(SaveManagerTest, NoLineOfPlayIsLostAroundASave) {
    struct Story {
        char const* name;
        char const* disk;  // mount options of the run's small disk; "" for none
        // Played after the staging; returns 0, or what went wrong: 3 a step
        // that must work did not, 5 the story was told something untrue.
        std::function<int(savetest::Game& a, std::string const& run)> play;
        char const* said;  // what standard error must hold afterwards ("" for anything)
        // What the story's start adds to the staging; false: could not be done.
        std::function<bool(savetest::Game& a)> start = [](savetest::Game&) { return true; };
    };
    // Room left for `quarters` quarters of the store.
    auto leaveQuarters = [](int quarters) {
        return [quarters](std::string const& run) {
            return leaveFree(run, platform::fs::fileSize(run + "/saves.dat") * quarters / 4);
        };
    };
    auto fullDiskThen = [&](int quarters, SaveKind kind) {
        return [=](savetest::Game& a, std::string const& run) {
            if (!leaveQuarters(quarters)(run)) return 3;
            setCoins(a, coinsOf(a) + 1);
            return toldTheTruth(a, kind, a.saveManager.saveGame(a, 0.0f, kind)) ? 0 : 5;
        };
    };
    // Restored from the row's backup (10 coins) into the row, played, then the disk fills.
    auto restoreThenFullDisk = [&](int quarters, SaveKind kind) {
        return [=](savetest::Game& a, std::string const& run) {
            if (!restoreAndPlay(a, 0)) return 3;
            return fullDiskThen(quarters, kind)(a, run);
        };
    };
    // As above, with a minute's save before the disk fills.
    auto restoreMinuteThenFullDisk = [&](int quarters, SaveKind kind) {
        return [=](savetest::Game& a, std::string const& run) {
            if (!restoreAndPlay(a, 0)) return 3;
            setCoins(a, 12);
            if (!a.saveManager.saveGame(a, 0.0f, SaveKind::Automatic)) return 3;
            return fullDiskThen(quarters, kind)(a, run);
        };
    };
    // A continued from its row at the menu, its minutes (23 coins) in the
    // automatic slot alone, F9 back to its row, then the disk fills.
    auto minutesInTheAutomaticSlot = [](savetest::Game& a) {
        if (!a.saveManager.load(a, 0, nullptr)) return false;
        setCoins(a, 23);
        return a.saveManager.saveGame(a, 0.0f, SaveKind::Automatic);
    };
    auto quickLoadThenFullDisk = [&](int quarters) {
        return [=](savetest::Game& a, std::string const& run) {
            if (!a.saveManager.load(a, a.quickLoadSlot(), nullptr) || coinsOf(a) != 20) return 3;
            return fullDiskThen(quarters, SaveKind::Automatic)(a, run);
        };
    };
    // F9 back to the row, so that A's minutes in the automatic slot are
    // another line's; then the way to the menu while that slot's backup
    // cannot be written. It leaves when the row reached the disk, and says
    // whether the automatic slot did.
    auto quickLoadThenToMenu = [](std::function<bool(std::string const&)> refuse, bool roomForTheRow) {
        return [=](savetest::Game& a, std::string const& run) {
            if (!a.saveManager.load(a, a.quickLoadSlot(), nullptr) || !refuse(run)) return 3;
            setCoins(a, 24);
            bool every = true;
            bool const left = a.saveManager.saveGame(a, 0.0f, SaveKind::ToMenu, &every);
            Prefs const disk = platform::openSaves(run);
            bool const rowThere = coinsIn(disk, 0) == 24, autoThere = coinsIn(disk, 3) == 24;
            if (roomForTheRow && !(left && !every)) return 5;
            return left == rowThere && every == (rowThere && autoThere) ? 0 : 5;
        };
    };
    auto unusableFolder = [](std::string const& run) { return testsupport::blockSlotBackups(run, 3); };
    auto restoreOverHsRowWithoutItsBackup = [](savetest::Game& a, std::string const& run) {
        if (!testsupport::blockSlotBackups(run, 2)) return 3;
        game::RestoreResult const result = a.saveManager.restoreBackup(newestBackup(a, 0), 2);
        bool const restored = result == game::RestoreResult::Restored;
        bool const hThere = coinsIn(platform::openSaves(run), 2) == 777 && coinsIn(a.saveManager.store(), 2) == 777;
        return restored != hThere ? 0 : 5;
    };
    // B's row deleted while its commit cannot land; then the disk takes
    // commits again and A saves.
    auto deleteThenASave = [](std::function<bool(std::string const&)> refuse,
                              std::function<bool(std::string const&)> allow) {
        return [=](savetest::Game& a, std::string const& run) {
            if (!refuse(run)) return 3;
            bool const deleted = a.saveManager.deleteSlot(1);
            if (!allow(run)) return 3;
            setCoins(a, 21);
            if (!a.saveManager.saveGame(a, 0.0f, SaveKind::ByHand)) return 3;
            bool const bThere = coinsIn(platform::openSaves(run), 1) == 555;
            return deleted != bThere && a.saveManager.hasSave(1) == bThere ? 0 : 5;
        };
    };
    auto noRoom = [](std::string const& run) { return leaveFree(run, 0); };
    auto roomAgain = [](std::string const& run) { return platform::fs::remove(run + "/filler"); };
    auto blocked = [](std::string const& run) { return testsupport::blockStoreCommits(run); };
    auto unblocked = [](std::string const& run) { return testsupport::unblockStoreCommits(run); };
    char const* const kSmall = "size=16m";
    std::vector<Story> stories;
    // From no room at all to room for the store and a slot's backup beside it.
    for (int quarters = 0; quarters <= 6; ++quarters) {
        stories.push_back({"a restore, then a full disk: the minute's save", kSmall,
                           restoreThenFullDisk(quarters, SaveKind::Automatic), ""});
        stories.push_back({"a restore, then a full disk: a save by hand into the restored row", kSmall,
                           restoreThenFullDisk(quarters, SaveKind::ByHand), ""});
        stories.push_back({"a restore and a minute's save, then a full disk: a save by hand", kSmall,
                           restoreMinuteThenFullDisk(quarters, SaveKind::ByHand), ""});
        stories.push_back({"F9, then a full disk: the minute's save", kSmall, quickLoadThenFullDisk(quarters), "",
                           minutesInTheAutomaticSlot});
    }
    for (int quarters = 0; quarters <= 6; ++quarters)
        stories.push_back({"F9, then the way to the menu on a full disk", kSmall,
                           quickLoadThenToMenu(leaveQuarters(quarters), false), "", minutesInTheAutomaticSlot});
    stories.push_back({"F9, then the way to the menu with the automatic slot's backup folder a plain file", "",
                       quickLoadThenToMenu(unusableFolder, true), "slot_backups/slot_3/", minutesInTheAutomaticSlot});
    stories.push_back({"a restore over another game's row whose backup cannot be written", "",
                       restoreOverHsRowWithoutItsBackup, "slot_backups/slot_2/"});
    stories.push_back({"a delete on a full disk, then room and a save", kSmall, deleteThenASave(noRoom, roomAgain),
                       "Platz 2 ließ sich nicht löschen"});
    stories.push_back({"a delete whose commit fails, then a save", "", deleteThenASave(blocked, unblocked),
                       "Platz 2 ließ sich nicht löschen"});

    int skipped = 0;
    for (std::size_t i = 0; i < stories.size(); ++i) {
        Story const& story = stories[i];
        std::string const dir = testsupport::makeTempDir("small");
        int const status = inSmallDisk(
            dir,
            [&] {
                std::string const run = dir + "/run";
                if (!platform::fs::ensureDir(run) || !stageOtherGames(run)) return 2;
                savetest::Game a(run);
                if (!stageGameA(a) || !story.start(a)) return 2;
                std::vector<int> const before = statesOnDisk(run);
                testing::internal::CaptureStderr();
                int const played = story.play(a, run);
                std::string const err = testing::internal::GetCapturedStderr();
                if (played != 0) {
                    std::fprintf(stderr, "story %zu, %s: %d\n%s", i, story.name, played, err.c_str());
                    return played;
                }
                for (int coins : before) {
                    if (stateKept(run, coins)) continue;
                    std::fprintf(stderr, "story %zu, %s: the state of %d coins is gone\n%s", i, story.name, coins,
                                 err.c_str());
                    return 4;
                }
                if (err.find(story.said) == std::string::npos) {
                    std::fprintf(stderr, "story %zu, %s: standard error lacks \"%s\"\n%s", i, story.name,
                                 story.said, err.c_str());
                    return 6;
                }
                return 0;
            },
            story.disk);
        if (status == 77) {
            ++skipped;
            continue;
        }
        EXPECT_EQ(status, 0) << "story " << i << ", " << story.name
                             << "; 2: staging; 3: a step that must work did not; 4: a state lost; 5: told "
                                "something untrue; 6: standard error does not say it";
    }
    if (skipped > 0) GTEST_SKIP() << skipped << " stories need a tmpfs of their own, which this machine does not allow";
}
