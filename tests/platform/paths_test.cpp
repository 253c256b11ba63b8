/*
 * Checks how the data, cache and asset folders are derived from environment variables. The answer
 * is fixed on first use in a process, so these cases set the environment inside
 * testsupport::inChild and pass the path back as a string, which leaves the test process
 * unchanged. Folders the child creates stay on disk, where the parent can check them.
 */
#include "platform/paths.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/fs.h"
#include "support/child_process.h"
#include "support/temp_home.h"

namespace {

// The directories are fixed on first use, so every case runs in a fresh child.
std::string dataDirWith(char const* xdg, char const* home) {
    return testsupport::inChild([&] {
        // A null argument removes the variable, while "" sets it to nothing; the callers need both
        // cases.
        if (xdg) ::setenv("XDG_DATA_HOME", xdg, 1); else ::unsetenv("XDG_DATA_HOME");
        if (home) ::setenv("HOME", home, 1); else ::unsetenv("HOME");
        return paths::dataDir();
    });
}

TEST(PathsTest, DataDirFollowsXdgThenHome) {
    std::string root = testsupport::makeTempDir("paths");
    EXPECT_EQ(dataDirWith((root + "/xdg").c_str(), root.c_str()), root + "/xdg/Tarrowby");
    EXPECT_TRUE(platform::fs::isDir(root + "/xdg/Tarrowby"));
    // An empty XDG_DATA_HOME counts as unset, so the folder under HOME is used.
    EXPECT_EQ(dataDirWith("", root.c_str()), root + "/.local/share/Tarrowby");
    EXPECT_EQ(dataDirWith(nullptr, root.c_str()), root + "/.local/share/Tarrowby");
}

TEST(PathsTest, WithoutHomeTheWorkingDirectoryServes) {
    std::string root = testsupport::makeTempDir("paths");
    std::string dir = testsupport::inChild([&] {
        ::unsetenv("XDG_DATA_HOME");
        ::setenv("HOME", "", 1);
        // Only the child changes its folder. Its answer is relative, so the parent looks for the
        // result below root.
        if (::chdir(root.c_str()) != 0) return std::string("chdir failed");
        return paths::dataDir();
    });
    EXPECT_EQ(dir, "./.local/share/Tarrowby");
    EXPECT_TRUE(platform::fs::isDir(root + "/.local/share/Tarrowby"));
}

TEST(PathsTest, CacheDirFollowsXdgCacheHome) {
    std::string root = testsupport::makeTempDir("paths");
    std::string dir = testsupport::inChild([&] {
        ::setenv("XDG_CACHE_HOME", "", 1);
        ::setenv("HOME", root.c_str(), 1);
        return paths::cacheDir();
    });
    EXPECT_EQ(dir, root + "/.cache/Tarrowby");
}

TEST(PathsTest, DirectoriesStayFixedForTheRun) {
    std::string root = testsupport::makeTempDir("paths");
    std::string result = testsupport::inChild([&] {
        ::setenv("XDG_DATA_HOME", (root + "/one").c_str(), 1);
        std::string first = paths::dataDir();
        ::setenv("XDG_DATA_HOME", (root + "/two").c_str(), 1);
        // The second value comes after the first call and must have no effect, or files of one run
        // could end up in two places.
        return first == paths::dataDir() ? std::string("same") : std::string("changed");
    });
    EXPECT_EQ(result, "same");
}

TEST(PathsTest, AssetDirSearch) {
    std::string root = testsupport::makeTempDir("paths");
    platform::fs::ensureDir(root + "/assets/fonts");
    std::string found = testsupport::inChild([&] {
        ::unsetenv("SNAP");
        ::unsetenv("APPDIR");
        ::setenv("TARROWBY_ASSET_DIR", root.c_str(), 1);
        // Only assets/fonts was created. The path of logo.png comes back all the same, so asset
        // does not check that the file exists.
        return paths::assetDir() + "|" + paths::asset("logo.png");
    });
    EXPECT_EQ(found, root + "|" + root + "/assets/logo.png");

    // SNAP comes first when it holds the assets.
    std::string snap = testsupport::makeTempDir("snap");
    platform::fs::ensureDir(snap + "/usr/share/Tarrowby/assets/fonts");
    // Both variables name a usable folder here, so the result shows which one wins.
    found = testsupport::inChild([&] {
        ::setenv("SNAP", snap.c_str(), 1);
        ::setenv("TARROWBY_ASSET_DIR", root.c_str(), 1);
        return paths::assetDir();
    });
    EXPECT_EQ(found, snap + "/usr/share/Tarrowby");
}

TEST(PathsTest, ExeDirIsTheTestBinarysFolder) {
    std::string exe = paths::exeDir();
    EXPECT_FALSE(exe.empty());
    EXPECT_TRUE(platform::fs::isDir(exe));
    // Without a trailing slash, callers can append "/name" directly.
    EXPECT_NE(exe.back(), '/');
}

}  // namespace
