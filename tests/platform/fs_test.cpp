#include "platform/fs.h"

#include <fstream>

#include <gtest/gtest.h>

#include "support/temp_home.h"

namespace {

namespace fs = platform::fs;

void writeText(std::string const& path, std::string const& text) { std::ofstream(path, std::ios::binary) << text; }

std::string readText(std::string const& path) {
    std::string s;
    fs::readFile(path, &s);
    return s;
}

TEST(FsTest, DirectoriesAndFileTests) {
    std::string dir = testsupport::makeTempDir("fs");
    EXPECT_TRUE(fs::ensureDir(dir + "/a/b/c"));
    EXPECT_TRUE(fs::ensureDir(dir + "/a/b/c"));
    EXPECT_TRUE(fs::isDir(dir + "/a/b"));
    writeText(dir + "/file", "x");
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
    EXPECT_EQ(fs::fileSize(dir), -1);
    EXPECT_TRUE(fs::remove(dir + "/three"));
    EXPECT_FALSE(fs::remove(dir + "/three"));
    fs::ensureDir(dir + "/sub");
    EXPECT_TRUE(fs::remove(dir + "/sub"));
}

TEST(FsTest, ListDirSortsByBytes) {
    std::string dir = testsupport::makeTempDir("fs");
    for (char const* name : {"b", "A", "a"}) writeText(dir + "/" + name, "");
    fs::ensureDir(dir + "/Z");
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
    EXPECT_FALSE(fs::replaceAtomic(dir + "/missing", dir + "/target"));
    EXPECT_EQ(readText(dir + "/target"), "new");
}

TEST(FsTest, ReplaceAtomicAcrossFileSystemsLeavesBoth) {
    std::string dir = testsupport::makeTempDir("fs");
    if (!fs::isDir("/dev/shm")) GTEST_SKIP() << "no second file system";
    std::string other = "/dev/shm/tarrowby-fs-test-" + std::to_string(::getpid());
    writeText(other, "shm");
    writeText(dir + "/target", "old");
    bool moved = fs::replaceAtomic(other, dir + "/target");
    if (moved) {
        fs::remove(dir + "/target");
        GTEST_SKIP() << "/dev/shm is on the same file system here";
    }
    EXPECT_EQ(readText(other), "shm");
    EXPECT_EQ(readText(dir + "/target"), "old");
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

}  // namespace
