/*
 * Checks the packed assets end to end: that names resolve to unscrambled bytes, that a directory
 * named by an environment variable takes precedence, and that the fonts reach the cache directory
 * as files. The cases do their asset calls in a child process, which builds a short text report;
 * the parent then compares that text as a whole. Expectations stay in the parent because a gtest
 * failure recorded in a child's memory would not reach it. The cases that also check messages get
 * standard error appended after a marker line, so an expected text ending right after the marker
 * demands silence.
 */
#include "platform/assets.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/asset_test_support.h"
#include "platform/assets_data.h"
#include "platform/fs.h"
#include "platform/paths.h"
#include "support/child_process.h"
#include "support/temp_home.h"

namespace {

// The order matters: it must match the pack's entry order, and the cases pick names by index, with
// 0 to 2 the fonts and 3 to 4 the images.
constexpr char const* kNames[] = {"fonts/DejaVuSans.ttf", "fonts/CorvaneFarmGlyphs.ttf", "fonts/CorvaneFarmCJK.ttf",
                                  "images/logo.png", "images/logo_menu.png"};
// Eight bytes with no zero among them, so comparing a std::string with this array stops at the
// terminator and covers exactly the eight that substr(0, 8) cuts out.
constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";

using testsupport::inChildCapturingStderr;

// Returns the root, not the assets directory: the variable is set to the root, and an override for
// "images/logo.png" lies at root/assets/images/logo.png.
std::string makeOverrideDir() {
    std::string root = testsupport::makeTempDir("override");
    platform::fs::ensureDir(root + "/assets/images");
    return root;
}

// The loaded assets stay for the whole process, so every case that loads
// one runs in a fresh child and reports back in text.
TEST(AssetsTest, PackHoldsTheFiveEntriesScrambled) {
    std::string out = testsupport::inChild([] {
        std::string r;
        // Leaves before the loop, which indexes five entries whatever the count says.
        if (assets_data::kEntryCount != 5) return std::string("entry count ") + std::to_string(assets_data::kEntryCount);
        for (int i = 0; i < 5; ++i) {
            auto const& entry = assets_data::kEntries[i];
            std::string const& bytes = assets::blob(entry.name);
            if (std::string(entry.name) != kNames[i]) r += std::string("name ") + entry.name + "\n";
            if (!assets::has(entry.name)) r += std::string("has ") + entry.name + "\n";
            // The size test comes first so that the eight-byte comparison below it runs only on
            // entries known to be long enough.
            if (static_cast<long long>(bytes.size()) != entry.size || entry.size < 1000)
                r += std::string("size ") + entry.name + "\n";
            // Stored form and plain form differ from the first bytes on.
            else if (std::memcmp(entry.data, bytes.data(), 8) == 0) r += std::string("plain ") + entry.name + "\n";
        }
        for (int i = 0; i < 3; ++i) {
            std::string magic = assets::blob(kNames[i]).substr(0, 4);
            // The explicit length 4 is needed because the literal starts with a zero byte and
            // would otherwise give an empty string. These are the two opening tags of TrueType and
            // CFF-based OpenType files.
            if (magic != std::string("\0\1\0\0", 4) && magic != "OTTO") r += std::string("not a font ") + kNames[i] + "\n";
        }
        for (int i = 3; i < 5; ++i)
            if (assets::blob(kNames[i]).substr(0, 8) != kPngSignature) r += std::string("not a PNG ") + kNames[i] + "\n";
        // Lookup takes exact full names: a folder prefix or a different letter case must not
        // match.
        for (char const* name : {"images/missing.png", "fonts/", "", "fonts/dejavusans.ttf"})
            if (assets::has(name)) r += std::string("has ") + name + "\n";
        return r;
    });
    EXPECT_EQ(out, "");
}

// A byte taken from i >> 8 starts over every 65536 positions, so 700,000 bytes pass ten such
// wraps. The case needs the installed font to be byte for byte the packed one.
TEST(AssetsTest, BaseFontUnscramblesToTheInstalledDejaVuSans) {
    // Over 700 KB: the position byte (i >> 8) wraps round several times.
    std::string installed;
    ASSERT_TRUE(platform::fs::readFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", &installed));
    std::string out = testsupport::inChild([&] {
        // Reports one word instead of the bytes, which keeps a failure readable.
        return std::string(assets::blob("fonts/DejaVuSans.ttf") == installed ? "same" : "different");
    });
    EXPECT_EQ(out, "same");
}

TEST(AssetsTest, BlobUnscramblesOnceAndKeepsItsReference) {
    std::string out = testsupport::inChild([] {
        std::string const& first = assets::blob("images/logo_menu.png");
        std::string const& second = assets::blob("images/logo_menu.png");
        std::string r = &first == &second ? "same\n" : "different\n";
        // Loading the others does not move what was handed out before.
        for (char const* name : kNames) assets::blob(name);
        // Compares addresses, not contents: callers may hold the reference while other assets are
        // loaded.
        r += &assets::blob("images/logo_menu.png") == &first ? "kept\n" : "moved\n";
        r += first.substr(0, 8) == kPngSignature ? "png\n" : "garbage\n";
        return r;
    });
    EXPECT_EQ(out, "same\nkept\npng\n");
}

// A miss is not remembered as reported, so two calls give two messages, yet both return the same
// empty string object.
TEST(AssetsTest, UnknownNamePrintsEachTimeAndGivesEmptyBytes) {
    std::string out = inChildCapturingStderr([] {
        std::string const& a = assets::blob("images/missing.png");
        std::string const& b = assets::blob("images/missing.png");
        return std::string(a.empty() && b.empty() && &a == &b ? "empty\n" : "not empty\n");
    });
    EXPECT_EQ(out,
              "empty\n--stderr--\n"
              "[assets] unbekanntes Asset: images/missing.png\n"
              "[assets] unbekanntes Asset: images/missing.png\n");
}

TEST(AssetsTest, OverrideDirectoryWins) {
    std::string root = makeOverrideDir();
    ASSERT_TRUE(platform::fs::writeAtomic(root + "/assets/images/logo_menu.png", "another picture"));
    ASSERT_TRUE(platform::fs::writeAtomic(root + "/assets/images/logo.png", ""));
    ASSERT_TRUE(platform::fs::writeAtomic(root + "/assets/images/extra.png", "extra"));
    // The variable is set inside the child, so neither the parent nor later cases see it.
    std::string out = inChildCapturingStderr([&] {
        ::setenv("TARROWBY_ASSET_DIR", root.c_str(), 1);
        std::string r;
        r += "menu=" + assets::blob("images/logo_menu.png") + "\n";
        r += "has menu=" + std::to_string(assets::has("images/logo_menu.png")) + "\n";
        // The expected size of 0 shows that an empty override file still counts as found; the
        // packed entry has at least 1000 bytes.
        r += "logo size=" + std::to_string(assets::blob("images/logo.png").size()) + "\n";
        r += "extra=" + assets::blob("images/extra.png") + "\n";
        // has() answers for the pack alone, so it gives 0 here although blob() has just delivered
        // the file.
        r += "has extra=" + std::to_string(assets::has("images/extra.png")) + "\n";
        // Not overridden: from the pack.
        r += "cjk from pack=" +
             std::to_string(assets::blob("fonts/CorvaneFarmCJK.ttf").size() ==
                            static_cast<size_t>(assets_data::kEntries[2].size)) + "\n";
        return r;
    });
    EXPECT_EQ(out,
              "menu=another picture\nhas menu=1\nlogo size=0\nextra=extra\nhas extra=0\n"
              "cjk from pack=1\n--stderr--\n");
}

TEST(AssetsTest, UnusableOverrideFallsBackToThePack) {
    std::string root = makeOverrideDir();
    // A directory where the file should be cannot be read as one.
    ASSERT_TRUE(platform::fs::ensureDir(root + "/assets/images/logo_menu.png"));
    std::string out = inChildCapturingStderr([&] {
        ::setenv("TARROWBY_ASSET_DIR", root.c_str(), 1);
        std::string r = assets::blob("images/logo_menu.png").substr(0, 8) == kPngSignature ? "pack\n" : "other\n";
        ::setenv("TARROWBY_ASSET_DIR", "", 1);
        // Asks for a different image than before, because a name already loaded would keep its
        // earlier bytes and prove nothing about the changed variable.
        r += assets::blob("images/logo.png").substr(0, 8) == kPngSignature ? "pack\n" : "other\n";
        return r;
    });
    EXPECT_EQ(out, "pack\npack\n--stderr--\n");
}

TEST(AssetsTest, MaterializeFontsWritesOnlyFilesOfTheWrongSize) {
    std::string out = inChildCapturingStderr([] {
        // Must live inside the child's body: its destructor puts the real cache directory back
        // when the body returns.
        testsupport::FontCacheDir fresh(false);
        std::string r;
        std::string dir = assets::materializeFonts();
        r += (dir == paths::cacheDir() + "/fonts" ? "dir ok\n" : "dir " + dir + "\n");
        char const* files[] = {"DejaVuSans.ttf", "CorvaneFarmGlyphs.ttf", "CorvaneFarmCJK.ttf"};
        for (int i = 0; i < 3; ++i) {
            std::string disk;
            platform::fs::readFile(dir + "/" + files[i], &disk);
            r += std::string(files[i]) + (disk == assets::blob(kNames[i]) ? " written\n" : " wrong\n");
        }
        // Same size, other contents: left alone. Truncated: rewritten.
        std::string glyphs = dir + "/CorvaneFarmGlyphs.ttf";
        // Takes the packed font's length but none of its contents, so only a check by size can let
        // it pass.
        std::string sameSize(assets::blob(kNames[1]).size(), 'x');
        platform::fs::writeAtomic(glyphs, sameSize);
        platform::fs::writeAtomic(dir + "/CorvaneFarmCJK.ttf", "short");
        platform::fs::remove(dir + "/DejaVuSans.ttf");
        // One call meets all three situations: equal size, five bytes instead of the full font,
        // and no file.
        r += (assets::materializeFonts() == dir ? "second ok\n" : "second failed\n");
        std::string disk;
        platform::fs::readFile(glyphs, &disk);
        r += disk == sameSize ? "glyphs untouched\n" : "glyphs rewritten\n";
        platform::fs::readFile(dir + "/CorvaneFarmCJK.ttf", &disk);
        r += disk == assets::blob(kNames[2]) ? "cjk rewritten\n" : "cjk stale\n";
        platform::fs::readFile(dir + "/DejaVuSans.ttf", &disk);
        r += disk == assets::blob(kNames[0]) ? "base rewritten\n" : "base missing\n";
        return r;
    });
    EXPECT_EQ(out,
              "dir ok\nDejaVuSans.ttf written\nCorvaneFarmGlyphs.ttf written\nCorvaneFarmCJK.ttf written\n"
              "second ok\nglyphs untouched\ncjk rewritten\nbase rewritten\n--stderr--\n");
}

TEST(AssetsTest, MaterializeFontsReportsFilesItCannotWrite) {
    std::string out = inChildCapturingStderr([] {
        testsupport::FontCacheDir fresh(false);
        // Taken from the guard, since materializeFonts() returns an empty string here instead of
        // the directory.
        std::string dir = fresh.path();
        platform::fs::ensureDir(dir + "/CorvaneFarmGlyphs.ttf");  // a directory in the way
        std::string r = assets::materializeFonts().empty() ? "failed\n" : "ok\n";
        // The other two are still written.
        r += platform::fs::fileSize(dir + "/DejaVuSans.ttf") == static_cast<long long>(assets::blob(kNames[0]).size())
                 ? "base written\n" : "base missing\n";
        r += platform::fs::fileSize(dir + "/CorvaneFarmCJK.ttf") == static_cast<long long>(assets::blob(kNames[2]).size())
                 ? "cjk written\n" : "cjk missing\n";
        // The parent needs the child's path to build the expected message, so it travels back in
        // the report.
        return r + "dir=" + dir + "\n";
    });
    // Cuts out the text between "dir=" and the next newline.
    std::string dir = out.substr(out.find("dir=") + 4, out.find('\n', out.find("dir=")) - out.find("dir=") - 4);
    EXPECT_EQ(out, "failed\nbase written\ncjk written\ndir=" + dir + "\n--stderr--\n[assets] kann " + dir +
                       "/CorvaneFarmGlyphs.ttf nicht schreiben\n");
}

TEST(AssetsTest, MaterializeFontsReportsAFailedWrite) {
    // The file opens but the bytes do not fit: a truncated font must not be
    // handed to fontconfig as if it were whole.
    if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    std::string out = inChildCapturingStderr([] {
        testsupport::FontCacheDir fresh(false);
        std::string dir = fresh.path();
        // The directory has to exist before the link can be placed in it.
        platform::fs::ensureDir(dir);
        // Writing to /dev/full fails with "no space left" although opening it succeeds. The
        // guard's cleanup removes the link itself, not the device.
        if (::symlink("/dev/full", (dir + "/CorvaneFarmCJK.ttf").c_str()) != 0) return std::string("no symlink\n");
        return std::string(assets::materializeFonts().empty() ? "failed\n" : "ok\n") + "dir=" + dir + "\n";
    });
    // For "failed\ndir=/c/fonts\n" the mark is at 7 and the newline at 19, so 19 - 7 - 4 = 8
    // characters are taken from position 11.
    std::string dir = out.substr(out.find("dir=") + 4, out.find('\n', out.find("dir=")) - out.find("dir=") - 4);
    EXPECT_EQ(out, "failed\ndir=" + dir + "\n--stderr--\n[assets] kann " + dir + "/CorvaneFarmCJK.ttf nicht schreiben\n");
}

// With a plain file in the directory's place the result is empty and, unlike a failure on a single
// font, no message is printed.
TEST(AssetsTest, MaterializeFontsWithoutCacheDirectoryGivesEmpty) {
    std::string out = inChildCapturingStderr([] {
        testsupport::FontCacheDir blocked(true);
        return std::string(assets::materializeFonts().empty() ? "empty\n" : "not empty\n");
    });
    EXPECT_EQ(out, "empty\n--stderr--\n");
}

}  // namespace
