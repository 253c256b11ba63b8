/*
 * Exercises the platform::fs helpers on real files: type tests, sizes, listings, atomic
 * replacement and scratch folders. Each test works in a folder from testsupport::makeTempDir,
 * writes its input with a plain ofstream and reads the outcome back through the helpers
 * themselves, so a broken readFile or isFile shows up in several tests at once. The last two tests
 * also point TMPDIR elsewhere, and one forks a child, because whether a scratch folder counts as
 * abandoned depends on whether the run that made it has ended.
 */
#include "platform/fs.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_home.h"

namespace {

namespace fs = platform::fs;

// The stream is a temporary, destroyed at the end of the statement, so the text is flushed and the
// file closed before the caller goes on.
void writeText(std::string const& path, std::string const& text) { std::ofstream(path, std::ios::binary) << text; }

// The result of readFile is dropped; a failed read shows only when the caller compares the text.
std::string readText(std::string const& path) {
    std::string s;
    fs::readFile(path, &s);
    return s;
}

TEST(FsTest, DirectoriesAndFileTests) {
    std::string dir = testsupport::makeTempDir("fs");
    EXPECT_TRUE(fs::ensureDir(dir + "/a/b/c"));
    // Asking again for a tree that exists must succeed too.
    EXPECT_TRUE(fs::ensureDir(dir + "/a/b/c"));
    EXPECT_TRUE(fs::isDir(dir + "/a/b"));
    writeText(dir + "/file", "x");
    // A regular file under that name is a failure, not an "already there".
    EXPECT_FALSE(fs::ensureDir(dir + "/file"));
    EXPECT_FALSE(fs::ensureDir(""));
    EXPECT_TRUE(fs::isFile(dir + "/file"));
    EXPECT_FALSE(fs::isFile(dir + "/a"));
    EXPECT_FALSE(fs::isDir(dir + "/file"));
    EXPECT_FALSE(fs::isDir(""));
    EXPECT_FALSE(fs::isFile(""));
}

TEST(FsTest, FileSizeAndRemove) {
    std::string dir = testsupport::makeTempDir("fs");
    writeText(dir + "/empty", "");
    writeText(dir + "/three", "abc");
    EXPECT_EQ(fs::fileSize(dir + "/empty"), 0);
    EXPECT_EQ(fs::fileSize(dir + "/three"), 3);
    EXPECT_EQ(fs::fileSize(dir + "/missing"), -1);
    // A folder has no size of its own and gives -1 like a missing file, so 0 stays reserved for an
    // empty file.
    EXPECT_EQ(fs::fileSize(dir), -1);
    EXPECT_TRUE(fs::remove(dir + "/three"));
    EXPECT_FALSE(fs::remove(dir + "/three"));
    fs::ensureDir(dir + "/sub");
    // An empty folder can be removed by the same call as a file.
    EXPECT_TRUE(fs::remove(dir + "/sub"));
}

TEST(FsTest, ListDirSortsByBytes) {
    std::string dir = testsupport::makeTempDir("fs");
    for (char const* name : {"b", "A", "a"}) writeText(dir + "/" + name, "");
    fs::ensureDir(dir + "/Z");
    // 'Z' (0x5A) comes before 'a' (0x61), so the capitals lead; a dictionary order would mix the
    // cases. Folders are listed along with files.
    EXPECT_EQ(fs::listDir(dir), (std::vector<std::string>{"A", "Z", "a", "b"}));
    EXPECT_TRUE(fs::listDir(dir + "/missing").empty());
}

TEST(FsTest, ReplaceAtomicSwapsInOneStep) {
    std::string dir = testsupport::makeTempDir("fs");
    writeText(dir + "/new", "new");
    writeText(dir + "/target", "old");
    EXPECT_TRUE(fs::syncFile(dir + "/new"));
    EXPECT_FALSE(fs::syncFile(dir + "/missing"));
    EXPECT_TRUE(fs::replaceAtomic(dir + "/new", dir + "/target"));
    EXPECT_EQ(readText(dir + "/target"), "new");
    EXPECT_FALSE(fs::isFile(dir + "/new"));
    // A replace without a source must fail before it touches the target, which still holds the
    // text of the first replace.
    EXPECT_FALSE(fs::replaceAtomic(dir + "/missing", dir + "/target"));
    EXPECT_EQ(readText(dir + "/target"), "new");
}

TEST(FsTest, ReplaceAtomicAcrossFileSystemsLeavesBoth) {
    std::string dir = testsupport::makeTempDir("fs");
    if (!fs::isDir("/dev/shm")) GTEST_SKIP() << "no second file system";
    // The process id keeps test runs at the same time from sharing this file.
    std::string other = "/dev/shm/tarrowby-fs-test-" + std::to_string(::getpid());
    writeText(other, "shm");
    writeText(dir + "/target", "old");
    // A rename cannot cross file systems, so false is expected. True means both paths share one,
    // and then the source has already moved and only the target is left to remove.
    bool moved = fs::replaceAtomic(other, dir + "/target");
    if (moved) {
        fs::remove(dir + "/target");
        GTEST_SKIP() << "/dev/shm is on the same file system here";
    }
    EXPECT_EQ(readText(other), "shm");
    EXPECT_EQ(readText(dir + "/target"), "old");
    // This file lies outside the test's temporary folder, so it has to be removed by hand.
    fs::remove(other);
}

TEST(FsTest, WriteAtomicKeepsOldFileWhenAStepFails) {
    std::string dir = testsupport::makeTempDir("fs");
    std::string target = dir + "/store.dat";
    ASSERT_TRUE(fs::writeAtomic(target, "first"));
    EXPECT_EQ(readText(target), "first");
    ASSERT_TRUE(fs::writeAtomic(target, "second"));
    EXPECT_EQ(readText(target), "second");
    EXPECT_FALSE(fs::isFile(target + ".tmp"));

    // A directory standing where the temporary file goes makes the write fail.
    fs::ensureDir(target + ".tmp");
    EXPECT_FALSE(fs::writeAtomic(target, "third"));
    EXPECT_EQ(readText(target), "second");
    fs::remove(target + ".tmp");

    // A directory in the target's place makes the rename fail: the temporary
    // file is cleaned up and the directory stays.
    std::string blocked = dir + "/blocked";
    fs::ensureDir(blocked + "/inner");
    EXPECT_FALSE(fs::writeAtomic(blocked, "data"));
    EXPECT_TRUE(fs::isDir(blocked + "/inner"));
    EXPECT_FALSE(fs::isFile(blocked + ".tmp"));
}

// Points TMPDIR at a folder for the life of the object.
class TmpdirAt {
public:
    explicit TmpdirAt(std::string const& dir) {
        // The value is copied before setenv runs, because setenv may invalidate the pointer getenv
        // returned.
        if (char const* was = std::getenv("TMPDIR")) was_ = was;
        ::setenv("TMPDIR", dir.c_str(), 1);
    }
    ~TmpdirAt() {
        if (was_.empty()) ::unsetenv("TMPDIR");
        else ::setenv("TMPDIR", was_.c_str(), 1);
    }

private:
    // Empty when TMPDIR was unset or empty; the destructor unsets it in both cases.
    std::string was_;
};

TEST(FsTest, ATempDirIsMadeInTmpdirAndGoesWithEverythingInIt) {
    std::string const tmp = testsupport::makeTempDir("tmp");
    TmpdirAt at(tmp);
    std::string path;
    {
        fs::TempDir dir("scene");
        path = dir.path();
        // rfind with position 0 can match only at the start, which makes it a prefix test.
        ASSERT_EQ(path.rfind(tmp + "/tarrowby-scene-", 0), 0u) << path;
        // One slash, the 15 characters of "tarrowby-scene-", then a suffix of 6.
        EXPECT_EQ(path.size(), tmp.size() + 1 + 15 + 6);
        EXPECT_TRUE(fs::isFile(path + "/run.lock"));
        ASSERT_TRUE(fs::ensureDir(path + "/slot_backups/slot_0"));
        writeText(path + "/slot_backups/slot_0/1_save.bak", "x");
    }
    EXPECT_FALSE(fs::isDir(path));
    EXPECT_TRUE(fs::listDir(tmp).empty());
}

// What runs leave in $TMPDIR, and what the next run's clean-up does with
// it: the folder of a run that ended without removing it goes, with all it
// holds but nothing a link in it names; everything else stays.
TEST(FsTest, OnlyTheTempDirsOfEndedRunsAreRemoved) {
    std::string const tmp = testsupport::makeTempDir("tmp");
    std::string const outside = testsupport::makeTempDir("outside");
    writeText(outside + "/keep", "keep");
    // With a lock file inside, this folder looks like a run's own when reached through a link, so
    // only the refusal to follow links protects it.
    writeText(outside + "/run.lock", "");
    TmpdirAt at(tmp);

    // A run killed before it removed its folder: ended without destructors.
    pid_t const child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        fs::TempDir dir("scene");
        // The links point at a folder and at a file outside, so the clean-up must delete the links
        // and leave their targets. The chain stops at the first failed step, which turns the exit
        // code into 1.
        bool const made = !dir.path().empty() && fs::ensureDir(dir.path() + "/slot_backups/slot_0") &&
                          fs::writeAtomic(dir.path() + "/slot_backups/slot_0/1_save.bak", "x") &&
                          ::symlink(outside.c_str(), (dir.path() + "/slot_backups/outside").c_str()) == 0 &&
                          ::symlink((outside + "/keep").c_str(), (dir.path() + "/keep").c_str()) == 0;
        ::_exit(made ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::vector<std::string> const ended = fs::listDir(tmp);
    // This one leftover folder is what the clean-up below has to count.
    ASSERT_EQ(ended.size(), 1u);

    fs::TempDir const live("scene");  // this process still runs
    ASSERT_FALSE(live.path().empty());
    std::vector<std::string> kept = {live.path().substr(tmp.size() + 1)};
    // Makes a folder that must survive and notes its name in kept. An ASSERT in here leaves only
    // the lambda, not the test.
    auto folder = [&](std::string const& name, bool lockFile) {
        ASSERT_TRUE(fs::ensureDir(tmp + "/" + name));
        if (lockFile) writeText(tmp + "/" + name + "/run.lock", "");
        kept.push_back(name);
    };
    folder("tarrowby-scene-Ab3xY9", false);  // no lock file: an older game's, or one being made
    folder("tarrowby-scene-Ab3xY9z", true);  // not a name a TempDir gets
    folder("tarrowby-scene-Ab3-Y9", true);
    folder("tarrowby-shot-Ab3xY9", true);    // another tag
    // "link00" has six characters, so the name fits the pattern and only being a link spares it.
    ASSERT_EQ(::symlink(outside.c_str(), (tmp + "/tarrowby-scene-link00").c_str()), 0);
    kept.push_back("tarrowby-scene-link00");
    // Giving a folder to another user needs root, so other runs leave this case out.
    if (::geteuid() == 0) {
        folder("tarrowby-scene-nobody", true);  // another user's
        ASSERT_EQ(::chown((tmp + "/tarrowby-scene-nobody").c_str(), 65534, 65534), 0);
    }

    EXPECT_EQ(fs::removeAbandonedTempDirs("scene"), 1);
    // listDir returns names in byte order, while kept was filled in the order of creation.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(fs::listDir(tmp), kept);
    EXPECT_EQ(fs::listDir(outside), (std::vector<std::string>{"keep", "run.lock"}));
    EXPECT_EQ(readText(outside + "/keep"), "keep");
    EXPECT_TRUE(fs::isFile(live.path() + "/run.lock"));
    EXPECT_EQ(fs::removeAbandonedTempDirs("scene"), 0);
}

}  // namespace
