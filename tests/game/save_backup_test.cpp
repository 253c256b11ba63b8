/*
 * Drives the backups of save slots through real files in a temporary directory. A slot's entries
 * go from the key-value store into a text file in the slot's folder, are listed by what the file
 * name says, and return to a chosen slot under that slot's key prefix. Fixture joins a store, a
 * settable clock and the backup manager, while RestoreFixture goes through SaveManager, which also
 * backs up the target before a restore. Expected files are spelled out by hand, so a change of
 * format shows here, as does a loss of the older form.
 */
#include "game/save_backup.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "game/save_manager.h"
#include "i18n/i18n.h"
#include "platform/fs.h"
#include "platform/kv_store.h"
#include "support/blocked_store.h"
#include "support/temp_home.h"

namespace {

using game::BackupInfo;
using game::SaveBackupManager;
using platform::Prefs;

// The escapes are the UTF-8 bytes of a dash, so the expected text does not depend on the encoding
// the compiler assumes for this source.
std::string const kHeader = "# Tarrowby \xe2\x80\x94 Sicherung eines Spielstandplatzes.\n";
// Everything the file form has to escape, and an "=" that it must not.
std::string const kAwkward = "a=b\nnext line\r\\back\\nslash\\";

// The closing line a backup whose text before it is `before` must end with.
std::string closingLine(int entries, std::string const& before) {
    // FNV-1a with 64 bits: begin with the standard start value, then for each byte xor it in and
    // multiply by the prime, letting the unsigned product wrap. The bytes are read as unsigned
    // char because those from 0x80 up, as in the header's dash, would otherwise be sign-extended
    // and change the upper bits.
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : before) hash = (hash ^ c) * 1099511628211ull;
    // Sixteen hex digits and the terminating zero. The format pads with leading zeros, so the hash
    // has the same width whatever its value.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    // The hash covers everything before this line, including the header and the line feed just
    // ahead, but not the line itself.
    return "#end entries=" + std::to_string(entries) + " fnv1a64=" + hex + "\n";
}

// A backup of slot 1 as the game wrote them before backups had a closing
// line: the header, then the slot's entries in key order.
std::string const kOlderBackup = kHeader +
                                 "s1_day_count=4\n"
                                 "s1_exists=true\n"
                                 "s1_inventory=WOOD,12|COIN,350\n"
                                 "s1_name=a=b\\nnext line\\r\\\\back\\\\nslash\\\\\n"
                                 "s1_player_x=3104.5\n"
                                 "s1_save_version=2\n"
                                 "s1_timestamp=1700000000\n"
                                 "s1_world_objects=TREE,4,5|ROCK,6,7|WELL,8,9\n";
// What the older backup must turn into when restored to slot 0: the prefix s1_ becomes s0_, the
// escapes in the name are undone, and the other values stay as they are.
std::map<std::string, std::string> const kOlderBackupInSlot0 = {
    {"s0_day_count", "4"},     {"s0_exists", "true"},       {"s0_inventory", "WOOD,12|COIN,350"},
    {"s0_name", kAwkward},     {"s0_player_x", "3104.5"},   {"s0_save_version", "2"},
    {"s0_timestamp", "1700000000"}, {"s0_world_objects", "TREE,4,5|ROCK,6,7|WELL,8,9"}};

// The stream is a temporary, so the file is flushed and closed when the statement ends and can be
// read right after. It makes no folders; the one in the path must exist.
void writeText(std::string const& path, std::string const& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The result of readFile is not looked at, so a test that needs the file to exist has to show that
// in another way.
std::string readText(std::string const& path) {
    std::string s;
    platform::fs::readFile(path, &s);
    return s;
}

// Copies into a map, which makes comparisons independent of the order the store returns. An empty
// prefix yields the whole store.
std::map<std::string, std::string> entries(Prefs const& store, std::string const& prefix) {
    std::map<std::string, std::string> out;
    for (auto const& [key, value] : store.entriesWithPrefix(prefix)) out.emplace(key, value);
    return out;
}

// A data directory with its saves store and a backup manager whose clock
// counts up by one second per backup from a fixed start, so names are known.
struct Fixture {
    // Members are initialised in this order: the store and the manager both need the directory,
    // and the manager's clock reads nextMs.
    std::string dir = testsupport::makeTempDir("backups");
    Prefs store = platform::openSaves(dir);
    std::int64_t nextMs = 1700000000000;
    // The clock captures this, so a Fixture must stay where it was made and not be copied or
    // moved. Setting nextMs before a snapshot chooses the time it sees.
    SaveBackupManager backups{dir, [this] {
                                  std::int64_t now = nextMs;
                                  nextMs += 1000;
                                  return now;
                              }};

    // Adds or overwrites entries in the open store and leaves others alone. It does not commit, so
    // nothing reaches the disk until something else does.
    void fill(std::map<std::string, std::string> const& values) {
        for (auto const& [key, value] : values) store.putString(key, value);
    }
    // A listed backup of the slot made by hand in its folder.
    BackupInfo handMade(int slot, std::string const& name, std::string const& text) {
        std::string path = backups.slotDir(slot) + "/" + name;
        writeText(path, text);
        // The info is taken from the listing, so its stamp, day and reason are the ones read from
        // the file name.
        for (BackupInfo const& info : backups.listBackups(slot))
            if (info.path == path) return info;
        // Marks the test as failed but does not stop it; the caller goes on with an empty info.
        ADD_FAILURE() << name << " is not listed";
        return {};
    }
};

// Follows one slot the whole way: out to a file whose text is compared byte for byte, then back
// over a slot that has changed since.
TEST(SaveBackupTest, SnapshotWritesTheSlotsLinesInKeyOrderAndRestoresThemUnchanged) {
    Fixture f;
    // The neighbours test the prefix: s00_other begins with s0 but not with s0_, and the last key
    // belongs to no slot. None of them may end up in the file.
    f.fill({{"s0_day_count", "7"}, {"s0_b", "plain"}, {"s0_a", kAwkward}, {"s00_other", "x"}, {"s1_a", "slot 1"},
            {"auto_save_source_slot", "0"}});
    std::vector<std::string> thumbnails;
    // The picture writer is handed a path to write to and reports success. The comma returns true
    // after writeText, which has no result of its own.
    std::string path = f.backups.snapshot(0, "save", f.store, [&](std::string const& png) {
        thumbnails.push_back(png);
        return writeText(png, "picture"), true;
    });

    std::string const dir = f.dir + "/slot_backups/slot_0";
    EXPECT_EQ(path, dir + "/1700000000000_7_save.bak");
    // In the escaped name the line feed, the carriage return and each backslash become two
    // characters, while the equals sign stays, since only the first one on a line parts key from
    // value. The three entries appear sorted by key, not in the order they were filled in.
    std::string const body =
        kHeader + "#format 2\ns0_a=a=b\\nnext line\\r\\\\back\\\\nslash\\\\\ns0_b=plain\ns0_day_count=7\n";
    EXPECT_EQ(readText(path), body + closingLine(3, body));
    // The writer is called once and gets a temporary name. The picture's final name appears only
    // after the writer has succeeded.
    EXPECT_EQ(thumbnails, std::vector<std::string>{dir + "/1700000000000_7_save.png.tmp"});
    std::vector<std::string> const names = {"1700000000000_7_save.bak", "1700000000000_7_save.png"};
    EXPECT_EQ(platform::fs::listDir(dir), names) << "no .tmp left";
    EXPECT_EQ(readText(dir + "/1700000000000_7_save.png"), "picture");

    // One entry changed and one added since the backup: the restore has to put the first back and
    // remove the second.
    f.store.putString("s0_a", "changed");
    f.store.putString("s0_new", "only after the backup");
    std::vector<BackupInfo> listed = f.backups.listBackups(0);
    ASSERT_EQ(listed.size(), 1u);
    ASSERT_TRUE(f.backups.restoreIntoSlot(listed[0], 0, f.store));
    std::map<std::string, std::string> const restored = {
        {"s0_a", kAwkward}, {"s0_b", "plain"}, {"s0_day_count", "7"}};
    EXPECT_EQ(entries(f.store, "s0_"), restored);
    // A second store opened on the same directory sees only what is on disk, so this tells a
    // committed restore from one held in memory.
    Prefs reopened = platform::openSaves(f.dir);
    EXPECT_EQ(entries(reopened, "s0_"), restored) << "the restore was committed";
    EXPECT_EQ(reopened.getString("s00_other", ""), "x");
}

// A backup of an empty slot would be worthless and could push out a good one, so the call returns
// an empty path and leaves the folder as it was.
TEST(SaveBackupTest, SnapshotOfASlotWithoutEntriesWritesNothing) {
    Fixture f;
    // Three near misses for slot 1: slot 10, a key without the underscore, and slot 2.
    f.fill({{"s10_exists", "true"}, {"s1", "not a slot entry"}, {"s2_exists", "true"}});
    std::string const dir = f.backups.slotDir(1);
    writeText(dir + "/5_1_save.bak", "# old\ns1_exists=true\n");
    writeText(dir + "/notes.txt", "mine");
    bool called = false;
    // The lambda assigns and returns true at once, so the flag would show a picture taken although
    // no entries were written.
    EXPECT_EQ(f.backups.snapshot(1, "save", f.store, [&](std::string const&) { return called = true; }), "");
    EXPECT_FALSE(called);
    EXPECT_EQ(platform::fs::listDir(dir), (std::vector<std::string>{"5_1_save.bak", "notes.txt"}));
}

// The name has the form stamp_day_reason.bak and is the only source of the listing's details, so
// whatever goes into it must leave those parts separable.
TEST(SaveBackupTest, FileNamesCarryTheDayAndTheCleanedReason) {
    struct Case {
        std::string reason;
        char const* dayCount;  // nullptr: no entry
        std::string name;
    };
    // Characters that do not fit become a dash, an underscore among them because it separates the
    // parts of the name. This goes byte by byte, so one letter of two UTF-8 bytes gives two
    // dashes. Reasons are cut to 20 characters: the 25 letters end at t. A day that is absent, not
    // a number or too large for an int becomes 0, while a negative one is kept.
    Case const cases[] = {
        {"save", "12", "1700000000000_12_save.bak"},
        {"pre_restore", "1", "1700000000000_1_pre-restore.bak"},
        {"abcdefghijklmnopqrstuvwxy", "1", "1700000000000_1_abcdefghijklmnopqrst.bak"},
        {"\xc3\x84", "1", "1700000000000_1_--.bak"},
        {"a b.c/9", "1", "1700000000000_1_a-b-c-9.bak"},
        {"", "1", "1700000000000_1_.bak"},
        {"save", nullptr, "1700000000000_0_save.bak"},
        {"save", "zwei", "1700000000000_0_save.bak"},
        {"save", "-3", "1700000000000_-3_save.bak"},
        {"save", "99999999999", "1700000000000_0_save.bak"},
    };
    for (Case const& c : cases) {
        Fixture f;
        // Keeps the slot from being empty, since the rows without a day count would otherwise
        // write no backup at all.
        f.fill({{"s1_exists", "true"}});
        if (c.dayCount) f.store.putString("s1_day_count", c.dayCount);
        EXPECT_EQ(f.backups.snapshot(1, c.reason, f.store), f.backups.slotDir(1) + "/" + c.name) << c.reason;
    }
}

// A backup whose writing fails must not appear under a name the listing takes:
// it would be offered for restoring with part of the slot missing.
TEST(SaveBackupTest, AFailedWriteLeavesNoBackupAndKeepsAnEarlierOne) {
    Fixture f;
    f.fill({{"s0_exists", "true"}, {"s0_inventory", std::string(20000, 'x')}});
    // Sets the stamp of the first backup to 5000, from which the later file names follow.
    f.nextMs = 5000;
    std::string const first = f.backups.snapshot(0, "save", f.store);
    ASSERT_FALSE(first.empty());
    std::string const before = readText(first);

    // The same millisecond again, so the name one past the first, with the
    // file landing on a full device.
    f.nextMs = 5000;
    f.store.putString("s0_inventory", "changed");
    // On Linux a write to /dev/full fails as on a disk without space. The link has to carry the
    // exact temporary name, which has 5001 because 5000 is taken. The text is short by now, so
    // with a buffered writer the error may come only when the data is flushed.
    ASSERT_EQ(::symlink("/dev/full", (f.backups.slotDir(0) + "/5001_0_save.bak.tmp").c_str()), 0);
    bool thumbnail = false;
    EXPECT_EQ(f.backups.snapshot(0, "save", f.store, [&](std::string const&) { return thumbnail = true; }), "");
    // No picture is asked for when the entries could not be written, as it would belong to no
    // backup.
    EXPECT_FALSE(thumbnail);
    EXPECT_EQ(readText(first), before);
    // Neither the link nor a partly written file is left; only the first backup remains.
    EXPECT_EQ(platform::fs::listDir(f.backups.slotDir(0)), std::vector<std::string>{"5000_0_save.bak"});

    // A file that cannot be created at all.
    f.nextMs = 6000;
    // A folder under the temporary name cannot be opened as a file, and the folder inside it keeps
    // a plain remove from clearing it away.
    ASSERT_TRUE(platform::fs::ensureDir(f.backups.slotDir(0) + "/6000_0_save.bak.tmp/blocked"));
    EXPECT_EQ(f.backups.snapshot(0, "save", f.store), "");
    ASSERT_EQ(f.backups.listBackups(0).size(), 1u);
    EXPECT_EQ(f.backups.listBackups(0)[0].path, first);
}

// A kill during a write leaves its temporaries; the next backup of the slot
// clears them, and only them.
TEST(SaveBackupTest, TemporariesAKilledWriteLeftAreRemovedByTheNextBackup) {
    Fixture f;
    f.fill({{"s2_exists", "true"}, {"s1_exists", "true"}});
    std::string const dir = f.backups.slotDir(2);
    std::string const other = f.backups.slotDir(1);
    for (char const* name : {"5_1_save.bak.tmp", "5_1_save.png.tmp", "6_1_autosave.bak.tmp"})
        writeText(dir + "/" + name, "cut off");
    // Ends in .tmp as well but lacks the stamp, day and reason of a backup name, so it is someone
    // else's file and must stay.
    writeText(dir + "/notes.tmp", "mine");
    writeText(other + "/5_1_save.bak.tmp", "another slot's");

    std::string const made = f.backups.snapshot(2, "save", f.store);
    ASSERT_FALSE(made.empty());
    // The three leftovers are gone and the new backup stands beside the foreign file.
    EXPECT_EQ(platform::fs::listDir(dir), (std::vector<std::string>{"1700000000000_0_save.bak", "notes.tmp"}));
    EXPECT_TRUE(platform::fs::isFile(other + "/5_1_save.bak.tmp")) << "left for slot 1's next backup";
}

// The picture, too, appears under its name only when written whole: on a full
// disk the writer stops part-way and says so.
TEST(SaveBackupTest, APictureThatWasNotWrittenWholeLeavesNoFile) {
    Fixture f;
    f.fill({{"s0_exists", "true"}});
    // Leaves a file behind and still reports failure. The manager has to go by the returned value,
    // because a file being there does not prove it is whole.
    std::string const made = f.backups.snapshot(0, "save", f.store, [](std::string const& png) {
        writeText(png, std::string(8192, 'p'));
        return false;
    });
    // A lost picture does not cost the backup: the path is still returned and the entries can be
    // restored.
    ASSERT_FALSE(made.empty()) << "the entries were written";
    EXPECT_EQ(platform::fs::listDir(f.backups.slotDir(0)), std::vector<std::string>{"1700000000000_0_save.bak"});
}

// Counts only names the listing accepts, so foreign files neither use up places nor get deleted.
TEST(SaveBackupTest, PruningKeepsTheNewestEightyAndIgnoresForeignNames) {
    Fixture f;
    f.fill({{"s3_exists", "true"}});
    std::string const dir = f.backups.slotDir(3);
    // Each name misses in one way: a stamp that is no number, too few parts, or another ending.
    // The ones with stamp 7 are lower than the stamps below and would go first if they were
    // counted.
    std::vector<std::string> const foreign = {"abc_1_save.bak", "1_save.bak", "notes.txt", "7_1_save.png",
                                              "7_1_save.tmp"};
    for (std::string const& name : foreign) writeText(dir + "/" + name, "x");
    // Stamps 1000 to 1079 fill all eighty places. The snapshot makes 81, so 1000 has to go
    // together with its picture, and 1001 becomes the oldest.
    for (int i = 0; i < 80; ++i) writeText(dir + "/" + std::to_string(1000 + i) + "_1_autosave.bak", "# x\n");
    writeText(dir + "/1000_1_autosave.png", "png");
    writeText(dir + "/1001_1_autosave.png", "png");

    std::string const newest = f.backups.snapshot(3, "autosave", f.store);
    std::vector<BackupInfo> listed = f.backups.listBackups(3);
    ASSERT_EQ(listed.size(), 80u);
    EXPECT_EQ(listed.front().path, newest);
    EXPECT_EQ(listed.back().timestampMs, 1001);
    EXPECT_FALSE(platform::fs::isFile(dir + "/1000_1_autosave.bak"));
    EXPECT_FALSE(platform::fs::isFile(dir + "/1000_1_autosave.png"));
    EXPECT_TRUE(platform::fs::isFile(dir + "/1001_1_autosave.png"));
    for (std::string const& name : foreign) EXPECT_TRUE(platform::fs::isFile(dir + "/" + name)) << name;

    // 85 put there by hand are cut to 80 by the next backup.
    Fixture g;
    g.fill({{"s0_exists", "true"}});
    for (int i = 0; i < 85; ++i) writeText(g.backups.slotDir(0) + "/" + std::to_string(i) + "_2_save.bak", "# x\n");
    g.backups.snapshot(0, "save", g.store);
    listed = g.backups.listBackups(0);
    ASSERT_EQ(listed.size(), 80u);
    // Stamps 0 to 84 and the new backup make 86, so six go, 0 to 5, and 6 is the oldest left. One
    // backup can therefore remove several.
    EXPECT_EQ(listed.back().timestampMs, 6);
    EXPECT_EQ(platform::fs::listDir(g.backups.slotDir(0)).size(), 80u);
}

TEST(SaveBackupTest, ListingReadsTheNamesAndSortsNewestFirst) {
    Fixture f;
    // Three of the seven names are accepted. The others have a stamp that is no number, too few
    // parts or another ending, where .BAK in capitals does not count as .bak. A bad day is
    // tolerated and read as 0, and further underscores belong to the reason.
    for (char const* name : {"123_7_save.bak", "123_x_save.bak", "abc_7_save.bak", "123_save.bak",
                             "123_7_save.png", "999_7_save.BAK", "500_3_pre-restore_x.bak"})
        writeText(f.backups.slotDir(1) + "/" + name, "x");
    writeText(f.backups.slotDir(0) + "/200_1_save.bak", "x");
    writeText(f.backups.slotDir(3) + "/50_9_autosave.bak", "x");
    writeText(f.backups.slotDir(2) + "/300_1_save.bak", "x");

    std::vector<BackupInfo> one = f.backups.listBackups(1);
    ASSERT_EQ(one.size(), 3u);
    EXPECT_EQ(one[0].timestampMs, 500);
    EXPECT_EQ(one[0].day, 3);
    EXPECT_EQ(one[0].reason, "pre-restore_x");
    // Two files share the stamp 123 and nothing here fixes their order, so they are looked up by
    // name and not by position.
    std::map<std::string, BackupInfo> byName;
    for (BackupInfo const& info : one) byName[info.path.substr(info.path.rfind('/') + 1)] = info;
    ASSERT_EQ(byName.count("123_7_save.bak"), 1u);
    BackupInfo const& plain = byName["123_7_save.bak"];
    EXPECT_EQ(plain.timestampMs, 123);
    EXPECT_EQ(plain.day, 7);
    EXPECT_EQ(plain.reason, "save");
    EXPECT_EQ(plain.path, f.dir + "/slot_backups/slot_1/123_7_save.bak");
    EXPECT_EQ(plain.slot, 1);
    ASSERT_EQ(byName.count("123_x_save.bak"), 1u);
    EXPECT_EQ(byName["123_x_save.bak"].day, 0);

    // Backups of all four folders are merged and sorted by stamp, not grouped by slot. The two
    // with stamp 123 give equal pairs, so their order does not matter here either.
    std::vector<std::pair<std::int64_t, int>> all;
    for (BackupInfo const& info : f.backups.listAllBackups()) all.emplace_back(info.timestampMs, info.slot);
    EXPECT_EQ(all, (std::vector<std::pair<std::int64_t, int>>{{500, 1}, {300, 2}, {200, 0}, {123, 1}, {123, 1}, {50, 3}}));
}

// Room for a save on a full disk comes only from backups this run wrote of
// the saving game's own entries, newest first, with their pictures. Another
// game's backup, or one of entries without an identity, may be the last copy
// of them and stays; whose entries a backup holds is what its slot held when
// it was written.
TEST(SaveBackupTest, OnlyBackupsOfTheSavingGamesOwnEntriesGiveWayForRoom) {
    // Runs the clearing of room against backups of several owners. The snapshots are taken in a
    // fixed order because the newest one written is dropped first.
    Fixture f;
    std::string const mine = "00000000000000aa";
    std::string const other = "00000000000000bb";
    // Slot 0 belongs to this game and slot 1 to another. Slot 2 has no identity, and the "kein" in
    // slot 3 counts as none.
    f.fill({{"s0_exists", "true"}, {"s0_game_id", mine},
            {"s1_exists", "true"}, {"s1_game_id", other},
            {"s2_exists", "true"},
            {"s3_exists", "true"}, {"s3_game_id", "kein"}});
    // Put in the folder by hand, so this run did not write it and it must never give way.
    std::string const earlier = f.handMade(0, "1_1_save.bak", kOlderBackup).path;
    std::string const ownRow = f.backups.snapshot(0, "save", f.store);
    std::string const otherRow = f.backups.snapshot(1, "save", f.store);
    std::string const noIdentity = f.backups.snapshot(2, "save", f.store);
    std::string const noneIdentity = f.backups.snapshot(3, "autosave", f.store);
    // Slot 3 changes hands between its two snapshots: the first stays without an owner, the second
    // is this game's.
    f.fill({{"s3_game_id", mine}});
    std::string const ownAutomatic = f.backups.snapshot(3, "autosave", f.store, [](std::string const& png) {
        return platform::fs::writeAtomic(png, "picture");
    });
    std::string const ownGone = f.backups.snapshot(0, "save", f.store);
    // The other game's row now names this game; its backup stays the other's.
    f.fill({{"s1_game_id", mine}});
    // Removes the newest own backup behind the manager's back. The next drop must pass over it and
    // free a file that still exists, since reporting this one would free nothing.
    ASSERT_TRUE(platform::fs::remove(ownGone));
    BackupInfo automatic;
    // The picture's path is derived from the backup's path alone, so the other fields can stay
    // unset.
    automatic.path = ownAutomatic;
    ASSERT_TRUE(platform::fs::isFile(automatic.thumbnailPath()));

    // Going back in order of writing, the first candidate is already gone, so the automatic one is
    // dropped next and then the one of slot 0.
    EXPECT_EQ(f.backups.dropNewestWrittenOf(mine), ownAutomatic);
    EXPECT_FALSE(platform::fs::isFile(automatic.thumbnailPath())) << "its picture goes with it";
    EXPECT_EQ(f.backups.dropNewestWrittenOf(mine), ownRow);
    EXPECT_EQ(f.backups.dropNewestWrittenOf(mine), "") << "no backup of this game is left";
    // Backups were written under both of these, yet neither counts as an identity, so asking for
    // them must find nothing.
    for (char const* none : {"", "kein"}) EXPECT_EQ(f.backups.dropNewestWrittenOf(none), "") << none;
    for (std::string const& kept : {earlier, otherRow, noIdentity, noneIdentity})
        EXPECT_TRUE(platform::fs::isFile(kept)) << kept;

    // The other game's own save may take its own backup.
    EXPECT_EQ(f.backups.dropNewestWrittenOf(other), otherRow);
    EXPECT_EQ(f.backups.dropNewestWrittenOf(other), "");
}

// A backup of a state that the run neither loaded nor saved (another line of
// play, even of the same game) never gives way for room, is written once
// however often a save of the slot is tried, and says which file it could
// not write.
TEST(SaveBackupTest, ABackupOfAnotherStateIsKeptAndWrittenOnce) {
    using game::StateOwner;
    // Both slots carry the same game identity, so the owner passed with the call, and not the
    // identity, is what protects the backup of slot 3.
    Fixture f;
    std::string const mine = "00000000000000aa";
    f.fill({{"s0_exists", "true"}, {"s0_game_id", mine}, {"s3_exists", "true"}, {"s3_game_id", mine}});
    game::BackupAttempt const first = f.backups.backUpBeforeSave(3, "autosave", f.store, {}, StateOwner::Other);
    ASSERT_TRUE(first.kept);
    EXPECT_TRUE(platform::fs::isFile(first.path));
    // Nothing has changed in the slot, so no second file is written. The attempt still counts as
    // kept and names the file that holds the state.
    game::BackupAttempt const again = f.backups.backUpBeforeSave(3, "autosave", f.store, {}, StateOwner::Other);
    EXPECT_TRUE(again.kept);
    EXPECT_EQ(again.path, first.path) << "the slot's newest backup holds it already";
    EXPECT_EQ(f.backups.listBackups(3).size(), 1u);

    std::string const ownRow = f.backups.snapshot(0, "save", f.store);
    // Only the ordinary backup of slot 0 can be dropped; the one made for another state is passed
    // over.
    EXPECT_EQ(f.backups.dropNewestWrittenOf(mine), ownRow);
    EXPECT_EQ(f.backups.dropNewestWrittenOf(mine), "");
    EXPECT_TRUE(platform::fs::isFile(first.path));

    // The run's own backup that holds the state found there gives no room
    // from then on.
    f.fill({{"s3_name", "weiter"}});
    // An ordinary snapshot at first, which could give way for room. The next call finds that it
    // holds the state to be protected, returns its path and takes it off the list of what may go.
    std::string const own = f.backups.snapshot(3, "autosave", f.store);
    EXPECT_EQ(f.backups.backUpBeforeSave(3, "autosave", f.store, {}, StateOwner::Other).path, own);
    EXPECT_EQ(f.backups.dropNewestWrittenOf(mine), "");
    EXPECT_TRUE(platform::fs::isFile(own));

    // A folder that cannot take a file.
    f.fill({{"s2_exists", "true"}});
    // Makes only the parent folder, so that a plain file can take the place of the slot's own
    // folder and nothing can be created below it.
    ASSERT_TRUE(platform::fs::ensureDir(f.dir + "/slot_backups"));
    writeText(f.dir + "/slot_backups/slot_2", "kein Ordner");
    game::BackupAttempt const refused = f.backups.backUpBeforeSave(2, "save", f.store, {}, StateOwner::Other);
    EXPECT_FALSE(refused.kept);
    // Calling rfind with position 0 tests whether the path begins with this text. The file's exact
    // name is left open; the path only has to lie in the slot's folder.
    EXPECT_EQ(refused.path.rfind(f.dir + "/slot_backups/slot_2/", 0), 0u) << refused.path;
    EXPECT_NE(refused.error, 0);
    // A slot without entries needs none.
    EXPECT_TRUE(f.backups.backUpBeforeSave(1, "save", f.store, {}, StateOwner::Other).kept);
}

// Restores into a slot other than the one backed up, with entries present in the target, the
// source and a third slot.
TEST(SaveBackupTest, RestoreReplacesExactlyTheTargetSlot) {
    Fixture f;
    f.fill({{"s1_exists", "true"}, {"s1_name", "Hof"}, {"s1_day_count", "4"}});
    std::string const path = f.backups.snapshot(1, "save", f.store);
    ASSERT_FALSE(path.empty());
    BackupInfo const backup = f.backups.listBackups(1).at(0);
    // The backup has a day count and a name but no only_here entry, so the target must gain,
    // change and lose an entry. Slot 2 is there to show it is not touched.
    f.fill({{"s0_exists", "true"}, {"s0_name", "Alt"}, {"s0_only_here", "x"}, {"s2_name", "fremd"}});

    ASSERT_TRUE(f.backups.restoreIntoSlot(backup, 0, f.store));
    std::map<std::string, std::string> const expected = {{"s0_day_count", "4"}, {"s0_exists", "true"}, {"s0_name", "Hof"}};
    EXPECT_EQ(entries(f.store, "s0_"), expected);
    EXPECT_EQ(entries(f.store, "s1_"),
              (std::map<std::string, std::string>{{"s1_day_count", "4"}, {"s1_exists", "true"}, {"s1_name", "Hof"}}));
    EXPECT_EQ(f.store.getString("s2_name", ""), "fremd");
    EXPECT_EQ(entries(platform::openSaves(f.dir), "s0_"), expected);
}

// The target keeps its entries in each case, so reading and checking the file must come before
// anything is cleared.
TEST(SaveBackupTest, UnusableBackupFilesRestoreNothing) {
    struct Case {
        char const* name;
        char const* text;  // nullptr: no file
    };
    // The last one holds only entries of another slot, as a file moved
    // between folders would: the target keeps its entries.
    Case const cases[] = {
        {"missing file", nullptr},
        {"empty file", ""},
        {"comments and lines without =", "# Tarrowby\n#s1_exists=true\nno equals sign\n\n"},
        {"entries of another slot only", "# Tarrowby\ns2_exists=true\nauto_save_source_slot=2\n"},
    };
    for (Case const& c : cases) {
        Fixture f;
        f.fill({{"s0_exists", "true"}, {"s0_name", "bleibt"}});
        // Filled in by hand, since a file that does not exist cannot be listed. The slot says
        // which prefix the lines of the file should have.
        BackupInfo backup;
        backup.slot = 1;
        backup.path = f.backups.slotDir(1) + "/1_1_save.bak";
        if (c.text) writeText(backup.path, c.text);
        EXPECT_FALSE(f.backups.restoreIntoSlot(backup, 0, f.store)) << c.name;
        EXPECT_EQ(entries(f.store, "s0_"),
                  (std::map<std::string, std::string>{{"s0_exists", "true"}, {"s0_name", "bleibt"}}))
            << c.name;
        EXPECT_FALSE(f.store.has("s2_exists")) << c.name;
        // The fixture never commits on its own, so the store's file would exist only if the failed
        // restore had written it.
        EXPECT_FALSE(platform::fs::isFile(f.dir + "/saves.dat")) << c.name << ": nothing was committed";
        // The previews report 0 for a file they can make nothing of; they have no other way here
        // to signal an error.
        EXPECT_EQ(f.backups.previewCoins(backup), 0) << c.name;
        EXPECT_EQ(f.backups.previewCharRating(backup), 0) << c.name;
    }
}

TEST(SaveBackupTest, ReadingTakesTheLastOfARepeatedKeyAndKeepsAStrayCarriageReturn) {
    Fixture f;
    // The exists and timestamp lines let this file pass as a whole older backup, which has no
    // closing line. Between them are the odd ones: a repeated key, values ending in a carriage
    // return, a backslash before a letter that is no escape, and backslashes at the end of a
    // value.
    BackupInfo const backup =
        f.handMade(2, "1_1_save.bak",
                   "# header\ns2_exists=true\ns2_name=erst\r\ns2_name=zweit\r\ns2_note=a\\qb\\\n"
                   "s2_save_version=2\ns2_tail=x\\\ns2_timestamp=5\n");
    ASSERT_TRUE(f.backups.restoreIntoSlot(backup, 2, f.store));
    // Only the line feed ends a line, so the carriage return stays part of the value, and the
    // later of the two names wins.
    EXPECT_EQ(f.store.getString("s2_name", ""), "zweit\r");
    // An unknown escape loses its backslash and keeps the letter, while a backslash with nothing
    // after it is kept.
    EXPECT_EQ(f.store.getString("s2_note", ""), "aqb\\");
    EXPECT_EQ(f.store.getString("s2_tail", ""), "x\\");

    // The previews read what they can: a last line without a line feed counts.
    BackupInfo const cut = f.handMade(2, "2_1_save.bak", "# header\ns2_inventory=COIN,7");
    // This file could not be restored, but a preview only shows a number, so it need not insist on
    // a whole file.
    EXPECT_EQ(f.backups.previewCoins(cut), 7);
}

// The player is told the restore failed: nothing of it may reach the disk
// with a later commit.
TEST(SaveBackupTest, AFailedCommitPutsTheTargetsEntriesBack) {
    Fixture f;
    f.fill({{"s1_exists", "true"}, {"s1_name", "Sicherung"}});
    f.backups.snapshot(1, "save", f.store);
    BackupInfo const backup = f.backups.listBackups(1).at(0);
    // Empties the source slot in the store, so the restored values could come only from the backup
    // file.
    f.store.removePrefix("s1_");
    f.fill({{"s0_exists", "true"}, {"s0_name", "vorher"}, {"s0_only_here", "x"}});
    ASSERT_TRUE(f.store.commit());

    // From here until the matching unblock a commit fails, so the restore gets as far as changing
    // the store and then cannot write it.
    ASSERT_TRUE(testsupport::blockStoreCommits(f.dir));
    EXPECT_FALSE(f.backups.restoreIntoSlot(backup, 0, f.store));
    std::map<std::string, std::string> const before = {
        {"s0_exists", "true"}, {"s0_name", "vorher"}, {"s0_only_here", "x"}};
    // Checks the open store: changed, added and removed entries must all be back as they were
    // before the attempt.
    EXPECT_EQ(entries(f.store, "s0_"), before);

    ASSERT_TRUE(testsupport::unblockStoreCommits(f.dir));
    // Stands for any later, unrelated save. It writes the whole store, so leftovers of the failed
    // restore would reach the disk with it.
    f.store.putString("settings_elsewhere", "1");
    ASSERT_TRUE(f.store.commit());
    EXPECT_EQ(entries(platform::openSaves(f.dir), "s0_"), before);
}

TEST(SaveBackupTest, RowLabels) {
    i18n::setLanguage("xx");  // no catalogue: the German texts show
    BackupInfo info;
    info.path = "/d/slot_backups/slot_0/1700000000000_3_save.bak";
    // The ending .bak is replaced by .png; a path with another ending gets .png added, so the
    // picture never has the same name as the backup.
    EXPECT_EQ(info.thumbnailPath(), "/d/slot_backups/slot_0/1700000000000_3_save.png");
    info.path = "/d/odd.txt";
    EXPECT_EQ(info.thumbnailPath(), "/d/odd.txt.png");

    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // 1999 and 1000 milliseconds lie in the same second, so the rest is cut off and both give one
    // label. The label is in local time, which is why the time zone is fixed first.
    info.timestampMs = 1999;
    std::string const late = info.dateLabel();
    info.timestampMs = 1000;
    EXPECT_EQ(info.dateLabel(), late);
    EXPECT_EQ(late, "01.01.1970 00:00");
    info.timestampMs = 1700000000000;
    EXPECT_EQ(info.dateLabel(), "14.11.2023 22:13");

    // Both spellings of pre-restore are known, because a reason taken from a file name has had its
    // underscore turned into a dash. Unknown reasons are shown with dashes as spaces and trimmed
    // at the ends; if nothing is left, a general word stands in. Case matters, so "Save" is not
    // the known "save".
    std::pair<char const*, std::string> const reasons[] = {
        {"save", "Speichern"},
        {"premigration", "Vor Update"},
        {"autosave", "Auto-Save"},
        {"pre_restore", "Vor Wiederherstellen"},
        {"pre-restore", "Vor Wiederherstellen"},
        {"my-save-", "my save"},
        {"---", i18n::tr("backup.reason.other", "Sicherung")},
        {"", "Sicherung"},
        {"Save", "Save"},
    };
    for (auto const& [reason, label] : reasons) {
        info.reason = reason;
        EXPECT_EQ(info.reasonLabel(), label) << reason;
    }

    // Slots count from 0 but are shown from 1, and slot 3 is the automatic one.
    std::pair<int, std::string> const slots[] = {{0, "Platz 1"}, {2, "Platz 3"}, {3, "Auto"}};
    for (auto const& [slot, label] : slots) {
        info.slot = slot;
        EXPECT_EQ(info.slotLabel(), label) << slot;
    }
}

TEST(SaveBackupTest, PreviewsReadCoinsAndGearFromTheFile) {
    struct Case {
        char const* name;
        std::string inventory;
        std::string equipment;
        int coins;
        int rating;
    };
    // The rating adds up the four numbers after each item: 3+0+5+1 and 2+2+2+2 make 17. A record
    // with fewer is left out, and one that is no number counts as 0, so 1,x,1,1 gives 3. The sum
    // stops at the largest int instead of wrapping. For coins the first COIN piece of exactly two
    // fields decides, even if its count cannot be read.
    Case const cases[] = {
        {"wood and coins, two worn pieces", "WOOD,12|COIN,350", "HEAD:IRON_HELMET,3,0,5,1,0,0;CHEST:ROBE,2,2,2,2,0,0",
         350, 17},
        {"a count that is not a number, a record of four fields", "COIN,viele|COIN,5", "HEAD:IRON_HELMET,3,0,5", 0, 0},
        {"a COIN piece of three fields is passed over", "COIN,1,2|WOOD,3|COIN,44", "  ;HEAD;RING_LEFT:RING,1,x,1,1", 44,
         3},
        {"no coins, gear at the int limits", "WOOD,12|", "A:X,2147483647,1,0,0;B:Y,2147483647,0,0,0", 0, 2147483647},
        {"nothing at all", "", "", 0, 0},
    };
    for (Case const& c : cases) {
        Fixture f;
        // The 999 coins of slot 1 must not show up in the preview of slot 2.
        f.fill({{"s2_inventory", c.inventory}, {"s2_equipment", c.equipment}, {"s1_inventory", "COIN,999"}});
        std::string const path = f.backups.snapshot(2, "save", f.store);
        ASSERT_FALSE(path.empty());
        BackupInfo const backup = f.backups.listBackups(2).at(0);
        EXPECT_EQ(f.backups.previewCoins(backup), c.coins) << c.name;
        EXPECT_EQ(f.backups.previewCharRating(backup), c.rating) << c.name;
    }
}

// A slot as a save leaves it, the header entries among many others, and
// slot 0 holding another game.
struct RestoreFixture {
    // Declared before the manager, which is built from it.
    std::string dir = testsupport::makeTempDir("restore");
    game::SaveManager manager{dir};

    RestoreFixture() {
        Prefs& store = manager.store();
        store.putString("s0_exists", "true");
        store.putString("s0_name", "Ziel");
        store.putString("s0_only_here", "x");
        // Fourteen entries, which the closing line has to count. The two long values give the cuts
        // and flips of the damage test enough text to land in.
        std::map<std::string, std::string> const slot = {
            {"s1_achievements", "FIRST_TREE,FIRST_FISH"},  {"s1_day_count", "31"},
            {"s1_equipment", "HEAD:IRON_HELMET,3,0,5,1,0,0"}, {"s1_exists", "true"},
            {"s1_inventory", "WOOD,12|COIN,350|STONE,80"},  {"s1_name", kAwkward},
            {"s1_objects", std::string(600, 'o')},          {"s1_player_x", "3104.5"},
            {"s1_quests", "q1,2|q7,0"},                     {"s1_recipes", "PLANK,TORCH,FENCE"},
            {"s1_save_version", "2"},                       {"s1_skills", "FARMING,3,120|MINING,1,5"},
            {"s1_timestamp", "1700000000"},                 {"s1_world_objects", std::string(300, 'w')}};
        for (auto const& [key, value] : slot) store.putString(key, value);
        // Commits so that the save file exists and its contents can be compared after a refused
        // restore.
        EXPECT_TRUE(store.commit());
    }
    // The empty prefix matches each key, so a stray change in any slot or setting is noticed.
    std::map<std::string, std::string> all() { return entries(manager.store(), ""); }
    std::vector<std::string> slot0Backups() {
        std::vector<std::string> paths;
        for (BackupInfo const& info : manager.backups.listBackups(0)) paths.push_back(info.path);
        return paths;
    }
};

// Damages a good backup in eight ways and demands that the refusal comes before anything is
// written, including the backup of the target slot.
TEST(SaveBackupTest, ADamagedBackupIsRefusedWithTheStoreAndTheBackupsUnchanged) {
    RestoreFixture f;
    ASSERT_FALSE(f.manager.backups.snapshot(1, "save", f.manager.store()).empty());
    BackupInfo const backup = f.manager.backups.listBackups(1).at(0);
    std::string const whole = readText(backup.path);
    // The space after the number keeps a longer count that begins with 14 from matching.
    std::size_t const closing = whole.find("#end entries=14 ");
    ASSERT_NE(closing, std::string::npos) << whole;

    std::string flipped = whole;
    // Flips the lowest bit of a character well inside the 600 letters, turning an o into an n. The
    // line still looks right, so only the hash can tell.
    flipped[whole.find("s1_objects=") + 300] ^= 0x01;
    std::string zeroed = whole;
    // Overwrites 128 bytes around the middle without changing the length, so the size of the file
    // gives nothing away.
    std::fill_n(zeroed.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2) - 64, 128, '\0');
    std::string miscounted = whole;
    // The replaced text is 16 characters long. The hash covers only what comes before this line
    // and therefore still matches, leaving the count as the only thing wrong.
    miscounted.replace(closing, 16, "#end entries=15 ");
    // Two of the cuts end neatly at a line feed and leave only whole lines. The text without its
    // closing line even has all entries, but its format line sets it apart from an older backup,
    // and it must be refused.
    std::pair<char const*, std::string> const damaged[] = {
        {"cut in half", whole.substr(0, whole.size() / 2)},
        {"cut before its exists line", whole.substr(0, whole.find("s1_exists="))},
        {"cut at a line feed after its header entries", whole.substr(0, whole.find("s1_world_objects="))},
        {"its closing line lost", whole.substr(0, closing)},
        {"a flipped byte", flipped},
        {"a zeroed block", zeroed},
        {"its closing line counting one entry more", miscounted},
        {"a line after its closing line", whole + "s1_extra=1\n"},
    };
    // Three things are compared after each row: the store in memory, the save file on disk and the
    // backups of the target slot.
    std::map<std::string, std::string> const before = f.all();
    std::string const onDisk = readText(f.manager.savePath());
    std::vector<std::string> const backups0 = f.slot0Backups();
    for (auto const& [what, text] : damaged) {
        writeText(backup.path, text);
        // The same path is rewritten for each row, so the info taken from the listing stays
        // usable.
        EXPECT_EQ(f.manager.restoreBackup(backup, 0), game::RestoreResult::Damaged) << what;
        EXPECT_EQ(f.all(), before) << what;
        EXPECT_EQ(readText(f.manager.savePath()), onDisk) << what;
        EXPECT_EQ(f.slot0Backups(), backups0) << what << ": no pre-restore backup";
    }

    // Whole again, it restores, after a backup of the target.
    writeText(backup.path, whole);
    // The same file with its first text back, so the refusals above came from the damage and not
    // from the way the test is set up.
    ASSERT_EQ(f.manager.restoreBackup(backup, 0), game::RestoreResult::Restored);
    EXPECT_EQ(f.manager.store().getString("s0_name", ""), kAwkward);
    EXPECT_EQ(f.manager.store().getString("s0_objects", ""), std::string(600, 'o'));
    EXPECT_FALSE(f.manager.store().has("s0_only_here"));
    // The backup's 14 entries and the restore's save number.
    EXPECT_EQ(entries(f.manager.store(), "s0_").size(), 15u);
    EXPECT_TRUE(f.manager.store().has("s0_save_seq"));
    std::vector<BackupInfo> const after = f.manager.backups.listBackups(0);
    ASSERT_EQ(after.size(), backups0.size() + 1);
    // The extra backup holds the slot as it was before the restore, so the player can go back.
    EXPECT_EQ(after.front().reason, "pre-restore");

    // A missing file is refused before anything is written, too.
    BackupInfo gone = backup;
    gone.path += ".missing";
    // Failed and not Damaged: a file that cannot be read is told apart from one whose contents are
    // wrong.
    EXPECT_EQ(f.manager.restoreBackup(gone, 0), game::RestoreResult::Failed);
    EXPECT_EQ(f.manager.backups.listBackups(0).size(), after.size());
}

// Backups the game wrote before they had a closing line keep restoring, as
// long as nothing of them is missing.
TEST(SaveBackupTest, AnOlderBackupRestoresWhenEveryLineIsAWholeEntryOfItsSlot) {
    Fixture f;
    f.fill({{"s0_exists", "true"}, {"s0_name", "Ziel"}, {"s0_only_here", "x"}});
    BackupInfo const backup = f.handMade(1, "1690000000000_4_save.bak", kOlderBackup);
    // Loading the slot it holds adds no copy of it in the newer form.
    for (auto const& [key, value] : kOlderBackupInSlot0) f.store.putString("s1_" + key.substr(3), value);
    // The comparison is by entries and not by file text, since the older file has neither a format
    // line nor a closing line.
    EXPECT_EQ(f.backups.snapshotUnlessKept(1, "premigration", f.store), "");
    EXPECT_EQ(f.backups.listBackups(1).size(), 1u);

    ASSERT_TRUE(f.backups.restoreIntoSlot(backup, 0, f.store));
    EXPECT_EQ(entries(f.store, "s0_"), kOlderBackupInSlot0);
    EXPECT_EQ(entries(platform::openSaves(f.dir), "s0_"), kOlderBackupInSlot0);

    std::string zeroed = kOlderBackup;
    // The eight bytes are exactly "WOOD,12|". Key and equals sign survive, so the line still has
    // the shape of an entry and only the zero bytes give the damage away.
    std::fill_n(zeroed.begin() + static_cast<std::ptrdiff_t>(zeroed.find("WOOD,12")), 8, '\0');
    std::string const lines = kOlderBackup.substr(kHeader.size());
    // There is no hash to rely on, so the shape has to tell. The exists and timestamp lines must
    // be present, each line must be an entry of the slot, and the last must end in a line feed.
    // Cutting three characters leaves "WELL,8", which would pass as a value if the missing line
    // feed went unnoticed.
    std::pair<char const*, std::string> const damaged[] = {
        {"cut in half", kOlderBackup.substr(0, kOlderBackup.size() / 2)},
        {"cut before its exists line", kOlderBackup.substr(0, kOlderBackup.find("s1_exists="))},
        {"cut before its timestamp line", kOlderBackup.substr(0, kOlderBackup.find("s1_timestamp="))},
        {"cut in its last line", kOlderBackup.substr(0, kOlderBackup.size() - 3)},
        {"a zeroed block", zeroed},
        {"a line of another slot", kOlderBackup + "s2_exists=true\n"},
        {"a line without an equals sign", kOlderBackup + "s1_objects\n"},
        {"an empty line", kHeader + "\n" + lines},
    };
    for (auto const& [what, text] : damaged) {
        // A new directory for each row, so neither a file nor a store entry carries over from the
        // row before.
        Fixture g;
        g.fill({{"s0_exists", "true"}, {"s0_name", "Ziel"}});
        writeText(g.backups.slotDir(1) + "/1_4_save.bak", text);
        BackupInfo const cut = g.backups.listBackups(1).at(0);
        game::SaveBackupManager::SlotEntries read;
        EXPECT_EQ(g.backups.readForRestore(cut, read), game::RestoreResult::Damaged) << what;
        // The caller's container must stay empty on a refusal, so that entries read before the
        // damage was found cannot be used.
        EXPECT_TRUE(read.empty()) << what;
        EXPECT_FALSE(g.backups.restoreIntoSlot(cut, 0, g.store)) << what;
        EXPECT_EQ(entries(g.store, "s0_"), (std::map<std::string, std::string>{{"s0_exists", "true"}, {"s0_name", "Ziel"}}))
            << what;
    }
}

// Pruning keeps the highest stamps; a clock set back must not make the
// backup just written the lowest.
TEST(SaveBackupTest, WithTheClockSetBackEachNewBackupIsKeptAsTheNewest) {
    Fixture f;
    // One day in milliseconds ahead of the clock, as if the existing backups had been made before
    // the clock was set back.
    std::int64_t const dayAhead = f.nextMs + 24 * 60 * 60 * 1000;
    std::string const dir = f.backups.slotDir(0);
    // Fills the slot to its limit, so each new backup forces one out. By its own clock time the
    // new one would have the lowest stamp and be removed at once.
    for (int i = 0; i < SaveBackupManager::kKeptPerSlot; ++i)
        writeText(dir + "/" + std::to_string(dayAhead + i) + "_5_save.bak", "# later\n");
    std::int64_t const newestByHand = dayAhead + SaveBackupManager::kKeptPerSlot - 1;

    std::vector<std::string> made;
    for (int k = 1; k <= 3; ++k) {
        f.fill({{"s0_exists", "true"}, {"s0_name", "Stand " + std::to_string(k)}});
        std::string const path = f.backups.snapshot(0, "save", f.store);
        ASSERT_FALSE(path.empty()) << k;
        made.push_back(path);
        std::vector<BackupInfo> const listed = f.backups.listBackups(0);
        ASSERT_EQ(listed.size(), static_cast<std::size_t>(SaveBackupManager::kKeptPerSlot)) << k;
        EXPECT_EQ(listed.front().path, path) << k;
        // The stamp is one above the highest present and not the clock's time: the first is
        // newestByHand + 1, the next + 2, and so on.
        EXPECT_EQ(listed.front().timestampMs, newestByHand + k) << k;
        for (std::string const& earlier : made) EXPECT_TRUE(platform::fs::isFile(earlier)) << k << " " << earlier;
        // After k backups the k oldest of the filled-in files are gone and the one after them is
        // still there, so exactly one gives way each time.
        for (int i = 0; i < k; ++i)
            EXPECT_FALSE(platform::fs::isFile(dir + "/" + std::to_string(dayAhead + i) + "_5_save.bak")) << k;
        EXPECT_TRUE(platform::fs::isFile(dir + "/" + std::to_string(dayAhead + k) + "_5_save.bak")) << k;
    }
    f.store.putString("s0_name", "danach");
    EXPECT_TRUE(f.backups.restoreIntoSlot(f.backups.listBackups(0).front(), 0, f.store));
    // The front of the list is the last state saved, not merely the file with the latest clock
    // time.
    EXPECT_EQ(f.store.getString("s0_name", ""), "Stand 3");
}

}  // namespace
