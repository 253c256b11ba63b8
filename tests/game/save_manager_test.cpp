#include "game/save_manager.h"

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/fs.h"
#include "platform/kv_store.h"
#include "support/temp_home.h"

namespace {

using game::SaveManager;
using platform::Prefs;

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
    ASSERT_TRUE(platform::fs::ensureDir(dir + "/saves.dat.tmp/blocked"));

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

    ASSERT_TRUE(manager.restoreBackup(listed[0], 0));
    std::map<std::string, std::string> const restored = {
        {"s0_day_count", "4"}, {"s0_exists", "true"}, {"s0_name", "Quelle"}};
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
    ASSERT_TRUE(manager.restoreBackup(before[0], 0));
    EXPECT_EQ(entries(manager.store(), "s0_"),
              (std::map<std::string, std::string>{
                  {"s0_day_count", "9"}, {"s0_exists", "true"}, {"s0_name", "Ziel"}, {"s0_only_here", "x"}}));

    // A backup that cannot be read fails, after the target was backed up.
    game::BackupInfo gone = listed[0];
    gone.path += ".missing";
    std::size_t const count = manager.backups.listBackups(2).size();
    EXPECT_FALSE(manager.restoreBackup(gone, 2));
    EXPECT_EQ(manager.backups.listBackups(2).size(), count) << "slot 2 had no entries to back up";
    EXPECT_FALSE(manager.restoreBackup(gone, 0));
    EXPECT_EQ(manager.store().getString("s0_name", ""), "Ziel");
}

}  // namespace
