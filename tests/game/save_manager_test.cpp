#include "game/save_manager.h"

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

TEST(SaveManagerTest, DeleteSlotRemovesOneSlotAndAlwaysRewritesTheFile) {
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

    // An empty slot still commits: the file is written again.
    ASSERT_TRUE(platform::fs::remove(dir + "/saves.dat"));
    ASSERT_TRUE(manager.deleteSlot(1));
    EXPECT_EQ(entries(platform::openSaves(dir), ""), others);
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
    EXPECT_FALSE(manager.hasSave(1));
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
// its own (a tmpfs in new user and mount namespaces), and returns its exit
// status; 77 when this machine lets no process mount one.
int inSmallDisk(std::string const& dir, std::function<int()> const& child) {
    std::fflush(nullptr);
    pid_t const pid = fork();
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
            mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=8m") != 0)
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
        // A slot of some hundred kilobytes, so its backup spans many pages.
        for (int i = 0; i < 1000; ++i) g.hud.log.add("Zeile " + std::string(200, 'a' + i % 26), 1, 1, 0.5f);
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

// On a nearly full disk a save makes room only by dropping backups of its
// own game's earlier states. The automatic slot's backup of another game
// may be the last copy of that game's minutes (it was killed after its
// minute's save), so the save fails rather than take it, and says so. Over a
// range of free room, a quit and an automatic save of game A, loaded from
// its row, beside game B's later minutes in the automatic slot.
TEST(SaveManagerTest, OnAFullDiskASaveNeverTakesTheRoomOfAnotherGamesBackup) {
    std::string const dir = testsupport::makeTempDir("small");
    int const status = inSmallDisk(dir, [&dir] {
        std::string const stage = dir + "/stage";
        auto fill = [](savetest::Game& g) {
            // Slots of some hundred kilobytes, so a backup spans many pages.
            for (int i = 0; i < 1000; ++i) g.hud.log.add("Zeile " + std::string(200, 'a' + i % 26), 1, 1, 0.5f);
        };
        {
            savetest::Game a(stage);
            fill(a);
            a.player->addItem(game::ItemType::COIN, 40);
            if (!a.saveManager.save(a, 0.0f, 0, "")) return 1;
        }
        {
            savetest::Game b(stage);
            fill(b);
            b.saveSlot = 1;
            b.player->addItem(game::ItemType::COIN, 111);
            if (!b.saveManager.save(b, 0.0f, 1, "")) return 1;
            // B's minute's save, then B is killed: slot 3 alone holds 333.
            b.player->addItem(game::ItemType::COIN, 222);
            if (!b.saveManager.autoSave(b, 0.0f)) return 1;
        }
        std::string store;
        if (!platform::fs::readFile(stage + "/saves.dat", &store)) return 1;
        auto const storeSize = static_cast<long long>(store.size());

        int droppedOwn = 0;
        for (game::SaveKind const kind : {game::SaveKind::Quitting, game::SaveKind::Automatic}) {
            char const* const kindName = kind == game::SaveKind::Quitting ? "quit" : "automatic";
            // From room for half the store up to room for it and every backup.
            for (int quarters = 2; quarters <= 10; ++quarters) {
                std::string const run = dir + "/run";
                std::filesystem::remove_all(run);
                if (!platform::fs::ensureDir(run) || !platform::fs::writeAtomic(run + "/saves.dat", store)) return 2;
                savetest::Game a(run);
                a.saveSlot = 0;
                if (!a.saveManager.load(a, 0, nullptr)) return 2;
                a.player->addItem(game::ItemType::COIN, 5);
                if (!leaveFree(run, storeSize * quarters / 4)) return 3;
                testing::internal::CaptureStderr();
                bool const saved = a.saveManager.saveGame(a, 0.0f, kind);
                std::string const err = testing::internal::GetCapturedStderr();

                Prefs const disk = platform::openSaves(run);
                bool kept = coinsIn(disk, 3) == 333;
                for (game::BackupInfo const& backup : a.saveManager.backups.listBackups(3)) {
                    game::SaveBackupManager::SlotEntries whole;
                    kept = kept || (a.saveManager.backups.readForRestore(backup, whole) ==
                                        game::RestoreResult::Restored &&
                                    a.saveManager.backups.previewCoins(backup) == 333);
                }
                if (!kept) {
                    std::fprintf(stderr, "%s save, %d/4 of the store free: B's minutes are gone\n%s", kindName,
                                 quarters, err.c_str());
                    return 4;
                }
                // The quit promises the row, the automatic save slot 3.
                int const promised = kind == game::SaveKind::Quitting ? 0 : SaveManager::kAutoSlot;
                if (saved != (coinsIn(disk, promised) == 45)) {
                    std::fprintf(stderr, "%s save, %d/4 of the store free: said %d, slot %d holds %d coins\n%s",
                                 kindName, quarters, saved, promised, coinsIn(disk, promised), err.c_str());
                    return 5;
                }
                if (saved && err.find("entfernt") != std::string::npos) ++droppedOwn;
            }
        }
        // Somewhere in the range a save took the room of A's own backup.
        return droppedOwn > 0 ? 0 : 6;
    });
    if (status == 77) GTEST_SKIP() << "no tmpfs of its own on this machine";
    EXPECT_EQ(status, 0) << "1, 2: setting up; 3: no filler; 4: B's entries lost; 5: the result does not tell the "
                            "truth; 6: no save made room from its own backup";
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
