/*
 * Checks who gets the lock file, what it holds and which process id a refused attempt reports.
 * Competing attempts run in forked children, whose findings come back as text such as "0:1234",
 * the acquired flag and then the holder's id. Where the file's content matters, a test overwrites
 * it while the lock is held, as taking the lock writes the holder's own id there.
 */
#include "platform/single_instance.h"

#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/fs.h"
#include "support/child_process.h"
#include "support/temp_home.h"

namespace {

// Drops the result of readFile, so a failed read shows only in the text compared.
std::string readText(std::string const& path) {
    std::string s;
    platform::fs::readFile(path, &s);
    return s;
}

TEST(SingleInstanceTest, SecondProcessIsRefusedAndLearnsTheHolder) {
    // The folder "sub" does not exist yet, so taking the lock has to create it.
    std::string path = testsupport::makeTempDir("lock") + "/sub/.lock";
    platform::SingleInstance first(path);
    ASSERT_TRUE(first.acquired());
    EXPECT_EQ(readText(path), std::to_string(::getpid()) + "\n");

    // `first` stays alive in this process meanwhile, and the child leaves by _exit, so its
    // inherited copy of `first` is not destroyed there.
    std::string child = testsupport::inChild([&] {
        platform::SingleInstance second(path);
        return std::to_string(second.acquired()) + ":" + std::to_string(second.holderPid());
    });
    EXPECT_EQ(child, "0:" + std::to_string(::getpid()));
    // The refused attempt leaves the holder's file alone.
    EXPECT_EQ(readText(path), std::to_string(::getpid()) + "\n");
}

TEST(SingleInstanceTest, LockIsReleasedOnDestruction) {
    std::string path = testsupport::makeTempDir("lock") + "/.lock";
    { platform::SingleInstance held(path); ASSERT_TRUE(held.acquired()); }
    std::string child = testsupport::inChild([&] {
        platform::SingleInstance again(path);
        return std::string(again.acquired() ? "taken" : "refused");
    });
    EXPECT_EQ(child, "taken");
}

TEST(SingleInstanceTest, StaleFileIsTakenOver) {
    std::string path = testsupport::makeTempDir("lock") + "/.lock";
    // The unnamed stream is closed at the end of this statement, before the lock is tried. The old
    // text is longer than an id and a newline, so the comparison below also shows that no
    // remainder is left.
    std::ofstream(path) << "999999\nleftover text from an older run";
    platform::SingleInstance lock(path);
    EXPECT_TRUE(lock.acquired());
    EXPECT_EQ(lock.holderPid(), 0);
    EXPECT_EQ(readText(path), std::to_string(::getpid()) + "\n");
}

TEST(SingleInstanceTest, HolderWithoutANumberReadsAsZero) {
    std::string path = testsupport::makeTempDir("lock") + "/.lock";
    std::ofstream(path) << "not a pid";
    std::string child = testsupport::inChild([&] {
        // The child holds the lock on the garbage-filled file by writing it back.
        platform::SingleInstance holder(path);
        // Replaces the id the holder has just written; the stream truncates the existing file in
        // place, so the path still names the file that was locked.
        std::ofstream(path) << "garbage";
        std::string seen = testsupport::inChild([&] {
            platform::SingleInstance refused(path);
            return std::to_string(refused.acquired()) + ":" + std::to_string(refused.holderPid());
        });
        return seen;
    });
    EXPECT_EQ(child, "0:0");
}

TEST(SingleInstanceTest, UnopenableFileRunsUnprotected) {
    std::string dir = testsupport::makeTempDir("lock");
    platform::fs::ensureDir(dir + "/.lock");  // a directory cannot be opened for writing
    platform::SingleInstance lock(dir + "/.lock");
    // The same two values as for a lock really held, so a caller cannot tell the cases apart by
    // them.
    EXPECT_TRUE(lock.acquired());
    EXPECT_EQ(lock.holderPid(), 0);
}

TEST(SingleInstanceTest, BareFileNameCreatesNoDirectory) {
    std::string dir = testsupport::makeTempDir("lock");
    std::string result = testsupport::inChild([&] {
        // Done in the child, as a change of folder applies to the whole process.
        if (::chdir(dir.c_str()) != 0) return std::string("chdir failed");
        platform::SingleInstance lock("plain.lock");
        return std::string(lock.acquired() ? "ok" : "refused");
    });
    EXPECT_EQ(result, "ok");
    // The list must match exactly, so an extra folder would fail it. It also shows that the file
    // stays after its holder has gone.
    EXPECT_EQ(platform::fs::listDir(dir), (std::vector<std::string>{"plain.lock"}));
}

TEST(SingleInstanceTest, HolderNumberBeyondAProcessIdReadsAsZero) {
    // The first number is above 2147483647, the largest 32-bit signed value; the other two are not
    // positive.
    for (char const* text : {"99999999999\n", "-42\n", "0\n"}) {
        std::string path = testsupport::makeTempDir("lock") + "/.lock";
        std::string child = testsupport::inChild([&] {
            platform::SingleInstance holder(path);
            std::ofstream(path) << text;
            return testsupport::inChild([&] {
                platform::SingleInstance refused(path);
                return std::to_string(refused.acquired()) + ":" + std::to_string(refused.holderPid());
            });
        });
        EXPECT_EQ(child, "0:0") << text;
    }
}

}  // namespace
