/*
 * Tests the Prefs key-value store, from its text format to the migration of older plain files.
 * Values are held in memory as text until commit writes them through a temporary file, either
 * plain or sealed, and the tests look at the result by reading the bytes or by opening the seal
 * with saveDecrypt. Later tests damage, block or hide the file and check that its old content is
 * kept or set aside, not lost. Cases that change the locale or the user id run in a child process,
 * so the other tests do not see the change.
 */
#include "platform/kv_store.h"

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/fs.h"
#include "platform/sealed_store.h"
#include "support/child_process.h"
#include "support/temp_home.h"

namespace {

using platform::Prefs;

// Replaces what the path held before, which lets a loop reuse one file name.
void writeText(std::string const& path, std::string const& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string readText(std::string const& path) {
    std::string s;
    platform::fs::readFile(path, &s);
    return s;
}

// On failure a marker comes back instead of an empty string, so a broken seal cannot pass for an
// empty text and is named in the failure message.
std::string openSealed(std::string const& path) {
    std::string text;
    return platform::saveDecrypt(readText(path), &text) == 0 ? text : "<does not open>";
}

// Looks for the marker anywhere in the name, because only the first file set aside is known to end
// with it.
std::vector<std::string> manipulatedFiles(std::string const& dir) {
    std::vector<std::string> found;
    for (auto const& name : platform::fs::listDir(dir))
        if (name.find(".manipuliert") != std::string::npos) found.push_back(name);
    return found;
}

// Holds what the line format could trip over: LF, CR, a backslash, a backslash followed by a real
// 'n', '=', '#' and a backslash at the very end.
std::string const kAwkward = "line one\nline two\r\nback\\slash \\n not a newline = # \\";

TEST(PrefsTest, AwkwardValueIsOneLineAndReadsBackInBothModes) {
    std::string dir = testsupport::makeTempDir("kv");
    for (auto mode : {Prefs::PLAIN, Prefs::SEALED}) {
        std::string path = dir + (mode == Prefs::PLAIN ? "/plain.txt" : "/sealed.dat");
        {
            Prefs p(path, mode);
            p.putString("value", kAwkward);
            ASSERT_TRUE(p.commit());
        }
        std::string text = mode == Prefs::PLAIN ? readText(path) : openSealed(path);
        // Only LF, CR and backslash are escaped. '=' and '#' can stay, since a line is split at
        // its first '=' and '#' matters only at the start of a line. The typed \n becomes \\n,
        // which keeps it apart from an escaped line feed.
        EXPECT_EQ(text, "# Tarrowby\nvalue=line one\\nline two\\r\\nback\\\\slash \\\\n not a newline = # \\\\\n");
        Prefs again(path, mode);
        EXPECT_EQ(again.getString("value", ""), kAwkward);
        EXPECT_FALSE(again.tampered());
    }
}

TEST(PrefsTest, WrittenFileStartsWithHeaderAndListsKeysInByteOrder) {
    std::string path = testsupport::makeTempDir("kv") + "/order.txt";
    Prefs p(path, Prefs::PLAIN);
    for (char const* key : {"a_b", "\xc3\xa4", "a", "z", "B", ""}) p.putString(key, "x");
    ASSERT_TRUE(p.commit());
    // Bytes compare as unsigned: the empty key, 'B' (0x42), 'a', "a_b", 'z' (0x7A), then 0xC3. A
    // signed comparison would put the last key near the front.
    EXPECT_EQ(readText(path), "# Tarrowby\n=x\nB=x\na=x\na_b=x\nz=x\n\xc3\xa4=x\n");
}

// Each file is read and written back; the written text shows what was parsed.
TEST(PrefsTest, ParsingAcceptsMoreThanIsWritten) {
    // The name appears only in failure messages, and written leaves out the header line, which the
    // loop adds.
    struct Case {
        char const* name;
        std::string file;
        std::string written;
    };
    // "# c=1" is dropped despite its '=', and "noeq" is dropped for having none. "k=a=b" gives key
    // "k" and value "a=b". "a=1\r\r\n" loses the LF and one CR; the other CR belongs to the value
    // and is written back as an escape.
    Case const cases[] = {
        {"comment with =, line without =", "# c=1\nnoeq\nk=v\n", "k=v\n"},
        {"empty key, second = in value", "=empty key\nk=a=b\n", "=empty key\nk=a=b\n"},
        {"CR LF line ends", "a=1\r\nb=2\r\n", "a=1\nb=2\n"},
        {"only one CR removed", "a=1\r\r\n", "a=1\\r\n"},
        {"later duplicate wins", "k=1\nj=0\nk=2\n", "j=0\nk=2\n"},
        {"last line without LF", "a=1\nb=2", "a=1\nb=2\n"},
        {"blank lines and a lone CR", "\n\r\na=1\n\n", "a=1\n"},
        {"spaces kept", " k = v \n", " k = v \n"},
        {"header not required", "x=y", "x=y\n"},
    };
    std::string dir = testsupport::makeTempDir("kv");
    for (auto const& c : cases) {
        std::string path = dir + "/parse.txt";
        writeText(path, c.file);
        Prefs p(path, Prefs::PLAIN);
        // Commit has to write even though nothing was put, or the file would still show the input.
        ASSERT_TRUE(p.commit()) << c.name;
        EXPECT_EQ(readText(path), "# Tarrowby\n" + c.written) << c.name;
    }
}

TEST(PrefsTest, UnescapingRules) {
    std::string path = testsupport::makeTempDir("kv") + "/esc.txt";
    // In the file these lines read \q\=\#x, a single backslash at a line end, and a\\\nb\rc\\. An
    // unknown escape loses its backslash and a lone one at the end stays. Pairs are taken from the
    // left, so \\\n is a backslash followed by a line feed.
    writeText(path, "other=\\q\\=\\#x\nend=ends in \\\nboth=a\\\\\\nb\\rc\\\\\n");
    Prefs p(path, Prefs::PLAIN);
    EXPECT_EQ(p.getString("other", "?"), "q=#x");
    EXPECT_EQ(p.getString("end", "?"), "ends in \\");
    EXPECT_EQ(p.getString("both", "?"), "a\\\nb\rc\\");
}

// One row for checkGetter: the text as stored and the value the getter has to return for it.
template <class T>
struct GetCase {
    char const* stored;
    T expected;
};

// Stores each text under one key and reads it back with `get`.
template <class T, size_t N, class Get>
void checkGetter(Prefs& p, GetCase<T> const (&cases)[N], Get get) {
    // Each round overwrites the same key, so no row depends on an earlier one.
    for (auto const& c : cases) {
        p.putString("v", c.stored);
        EXPECT_EQ(get("v"), c.expected) << '"' << c.stored << '"';
    }
}

TEST(PrefsTest, TypedGettersFollowTheStoredForms) {
    Prefs p(testsupport::makeTempDir("kv") + "/typed.txt", Prefs::PLAIN);
    // Leading blanks and a sign are accepted and trailing text is ignored. "0x10" is read as
    // decimal and stops at the 'x', giving 0. Numbers outside the int range give the default
    // instead of the nearest limit. The lowest int is written as a subtraction because 2147483648
    // is not an int literal.
    GetCase<int> const ints[] = {
        {"42", 42},           {"  42abc", 42},        {"\t-7", -7},           {"+5", 5},
        {"0x10", 0},          {"abc", -1},            {"", -1},               {"- 3", -1},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}, {"2147483648", -1}, {"-2147483649", -1},
        {"99999999999999999999999", -1},
    };
    checkGetter(p, ints, [&](char const* key) { return p.getInt(key, -1); });
    EXPECT_EQ(p.getInt("absent", 9), 9);

    // 1e39 is above the largest float, about 3.4e38, and 1e-50 is below the smallest one, about
    // 1.4e-45. Both give the default, not infinity or zero.
    GetCase<float> const floats[] = {
        {"0.5", 0.5f}, {"1e3", 1000.f}, {" 2.5x", 2.5f}, {"-0.25", -0.25f}, {"abc", -1.f},
        {"", -1.f},    {"1e39", -1.f},  {"-1e39", -1.f}, {"1e-50", -1.f},
    };
    checkGetter(p, floats, [&](char const* key) { return p.getFloat(key, -1.f); });
    EXPECT_EQ(p.getFloat("absent", 1.5f), 1.5f);

    // Only the exact texts "true" and "1" count as true. The default passed below is true, so each
    // false here shows that the text was judged, even the empty one; unlike with numbers, only an
    // absent key gives the default.
    GetCase<bool> const bools[] = {{"true", true}, {"1", true},  {"TRUE", false}, {"True", false},
                                   {"false", false}, {"0", false}, {"yes", false}, {"", false}};
    checkGetter(p, bools, [&](char const* key) { return p.getBool(key, true); });
    EXPECT_TRUE(p.getBool("absent", true));
    EXPECT_FALSE(p.getBool("absent", false));
}

TEST(PrefsTest, PuttersWriteTheStoredForms) {
    Prefs p(testsupport::makeTempDir("kv") + "/forms.txt", Prefs::PLAIN);
    p.putInt("int", -12);
    // Floats are stored with at most six significant digits, so 1250000 becomes 1.25e+06 and a
    // third becomes 0.333333.
    p.putFloat("tenth", 0.1f);
    p.putFloat("big", 1250000.f);
    p.putFloat("small", 0.00001f);
    p.putFloat("whole", 3.f);
    p.putFloat("third", 1.f / 3.f);
    p.putBool("yes", true);
    p.putBool("no", false);
    EXPECT_EQ(p.getString("int", ""), "-12");
    EXPECT_EQ(p.getString("tenth", ""), "0.1");
    EXPECT_EQ(p.getString("big", ""), "1.25e+06");
    EXPECT_EQ(p.getString("small", ""), "1e-05");
    EXPECT_EQ(p.getString("whole", ""), "3");
    EXPECT_EQ(p.getString("third", ""), "0.333333");
    EXPECT_EQ(p.getString("yes", ""), "true");
    EXPECT_EQ(p.getString("no", ""), "false");
    // The text 0.1 reads back as the very same float. A third would not, as its digits were cut,
    // so it is compared as text only.
    EXPECT_EQ(p.getFloat("tenth", 0.f), 0.1f);
    EXPECT_EQ(p.getInt("int", 0), -12);
    EXPECT_TRUE(p.getBool("yes", false));
}

// Runs `body` in a child process with a German locale set; "no-locale" when
// none can be set.
std::string inGermanLocale(std::string const& locpath, std::function<std::string()> const& body) {
    return testsupport::inChild([&] {
        // This has to come before setlocale, which looks there for locale data. An empty locpath
        // leaves the system's own search as it is.
        if (!locpath.empty()) ::setenv("LOCPATH", locpath.c_str(), 1);
        bool set = false;
        // Systems spell the name differently, so the first one that is accepted is used.
        for (char const* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
            if (std::setlocale(LC_ALL, name)) { set = true; break; }
        if (!set) return std::string("no-locale");
        return body();
    });
}

TEST(PrefsTest, FloatsUseAPointUnderAGermanLocale) {
    std::string path = testsupport::makeTempDir("kv") + "/locale.txt";
    // The child hands back a single string, so each finding is appended to it behind a '|' and the
    // parent compares them all at once.
    auto body = [&] {
        char probe[16];
        std::snprintf(probe, sizeof probe, "%.1f", 0.5);
        std::string out = std::string(probe);  // shows that the locale took effect
        Prefs p(path, Prefs::PLAIN);
        p.putFloat("tenth", 0.1f);
        p.putFloat("big", 1250000.f);
        p.putString("stored", "2.5");
        out += "|" + p.getString("tenth", "") + "|" + p.getString("big", "");
        out += p.getFloat("stored", 0.f) == 2.5f ? "|read ok" : "|read wrong";
        out += p.commit() ? "|committed" : "|commit failed";
        return out;
    };
    // The first try relies on the locales installed on the system.
    std::string result = inGermanLocale("", body);
    if (result == "no-locale") {
        // No German locale is installed: compile a private one for this test
        // only; nothing outside the test's temporary tree is touched.
        std::string locdir = testsupport::makeTempDir("locale");
        std::string cmd = "localedef -i de_DE -f UTF-8 '" + locdir + "/de_DE.UTF-8' >/dev/null 2>&1";
        // Both the exit code and the folder are checked, so the second try starts only with a
        // locale that was really built.
        if (std::system(cmd.c_str()) != 0 || !platform::fs::isDir(locdir + "/de_DE.UTF-8"))
            GTEST_SKIP() << "no German locale installed and localedef could not build one";
        result = inGermanLocale(locdir, body);
    }
    ASSERT_NE(result, "no-locale");
    // The comma in "0,5" shows that the C library did use German rules, while the stored numbers
    // kept their points.
    EXPECT_EQ(result, "0,5|0.1|1.25e+06|read ok|committed");
    EXPECT_EQ(readText(path), "# Tarrowby\nbig=1.25e+06\nstored=2.5\ntenth=0.1\n");
}

TEST(PrefsTest, GetStringReturnsACopyNotTheDefaultObject) {
    // A returned reference could point at the default argument, which is often a temporary that
    // dies at the end of the statement.
    static_assert(!std::is_reference_v<decltype(std::declval<Prefs const&>().getString("", ""))>);
    Prefs p(testsupport::makeTempDir("kv") + "/copy.txt", Prefs::PLAIN);
    p.putString("k", "stored");
    // Binding a returned value to a const reference extends its life to the end of the scope. With
    // a returned reference this one would dangle, and the next could turn into "changed" after the
    // put below.
    std::string const& missing = p.getString("absent", std::string("temporary default"));
    std::string const& present = p.getString("k", std::string("unused"));
    p.putString("k", "changed");
    EXPECT_EQ(missing, "temporary default");
    EXPECT_EQ(present, "stored");
}

TEST(PrefsTest, PuttersRefuseKeysThatWouldReadBackAsSomethingElse) {
    std::string path = testsupport::makeTempDir("kv") + "/keys.txt";
    Prefs p(path, Prefs::PLAIN);
    // LF and CR would break the line in two, '=' would move the split between key and value, and a
    // leading '#' would turn the entry into a comment.
    for (char const* key : {"a\nb", "a\rb", "a=b", "=", "#comment", "#", "\n"}) {
        p.putString(key, "1");
        p.putInt(key, 1);
        p.putFloat(key, 1.f);
        p.putBool(key, true);
        // All four putters drop such a key without an error, so a caller can notice only through
        // has.
        EXPECT_FALSE(p.has(key)) << '"' << key << '"';
    }
    // A '#' further inside is harmless, and so is an empty key, whose line just starts with '='.
    p.putString("not#comment", "1");
    p.putString("", "empty key");
    ASSERT_TRUE(p.commit());
    EXPECT_EQ(readText(path), "# Tarrowby\n=empty key\nnot#comment=1\n");
    Prefs again(path, Prefs::PLAIN);
    EXPECT_EQ(again.getString("", "?"), "empty key");
}

TEST(PrefsTest, RemovePrefixErasesOneSlotOrEverything) {
    Prefs p(testsupport::makeTempDir("kv") + "/slots.txt", Prefs::PLAIN);
    // "s10_day" and "s1" are near misses: both start with "s1" but not with "s1_". The key "s1_"
    // equals the prefix itself and has to go as well.
    for (char const* key : {"s1_day", "s1_world", "s1_", "s10_day", "s1", "s2_day", "s0_day", "t"}) p.putString(key, "v");
    p.removePrefix("s1_");
    for (char const* key : {"s1_day", "s1_world", "s1_"}) EXPECT_FALSE(p.has(key)) << key;
    for (char const* key : {"s10_day", "s1", "s2_day", "s0_day", "t"}) EXPECT_TRUE(p.has(key)) << key;
    // Every key starts with the empty prefix, so this clears the store.
    p.removePrefix("");
    for (char const* key : {"s10_day", "s1", "s2_day", "s0_day", "t"}) EXPECT_FALSE(p.has(key)) << key;
}

TEST(PrefsTest, EntriesWithPrefixListOneSlotInKeyOrder) {
    Prefs p(testsupport::makeTempDir("kv") + "/slots.txt", Prefs::PLAIN);
    for (char const* key : {"s1_world", "s10_day", "s1", "s1_", "s2_day", "s0_day", "s1_Z", "s1_\xc3\xa4", "t"})
        p.putString(key, std::string("v:") + key);
    p.putString("s1_day", kAwkward);

    // Copies the entries in the order they are visited, so that both order and content can be
    // compared.
    auto listed = [&](std::string const& prefix) {
        std::vector<std::pair<std::string, std::string>> out;
        for (auto const& [key, value] : p.entriesWithPrefix(prefix)) out.emplace_back(key, value);
        return out;
    };
    // After the common "s1_" the order is nothing, 'Z' (0x5A), 'd', 'w', then 0xC3. Values come
    // back unescaped, as the awkward one shows.
    std::vector<std::pair<std::string, std::string>> const slot1 = {
        {"s1_", "v:s1_"}, {"s1_Z", "v:s1_Z"}, {"s1_day", kAwkward}, {"s1_world", "v:s1_world"},
        {"s1_\xc3\xa4", "v:s1_\xc3\xa4"}};
    EXPECT_EQ(listed("s1_"), slot1);
    EXPECT_TRUE(listed("s3_").empty());
    EXPECT_TRUE(listed("u").empty()) << "a prefix past every key";
    // Nine keys from the loop plus "s1_day".
    EXPECT_EQ(listed("").size(), 10u);
    EXPECT_EQ(listed("").front().first, "s0_day");
    EXPECT_EQ(listed("").back().first, "t");
}

TEST(PrefsTest, CommitReplacesTheFileAndCreatesItsDirectory) {
    std::string dir = testsupport::makeTempDir("kv");
    // Two folder levels are missing here, and commit has to create both.
    std::string path = dir + "/deep/er/store.dat";
    {
        Prefs p(path, Prefs::SEALED);
        p.putInt("n", 1);
        // Nothing reaches the disk before commit, not even on destruction.
    }
    EXPECT_FALSE(platform::fs::isFile(path));
    Prefs p(path, Prefs::SEALED);
    p.putInt("n", 1);
    ASSERT_TRUE(p.commit());
    // The sealed form starts with these four bytes, where a plain file would start with its '#'
    // header.
    EXPECT_EQ(readText(path).substr(0, 4), "TRWB");
    EXPECT_EQ(openSealed(path), "# Tarrowby\nn=1\n");
    EXPECT_FALSE(platform::fs::isFile(path + ".tmp"));
    p.putInt("n", 2);
    ASSERT_TRUE(p.commit());
    EXPECT_EQ(openSealed(path), "# Tarrowby\nn=2\n");
    // The second commit replaced the file in place and left nothing else in the folder.
    EXPECT_EQ(platform::fs::listDir(dir + "/deep/er"), std::vector<std::string>{"store.dat"});
}

TEST(PrefsTest, FailedWriteKeepsTheOldFile) {
    std::string dir = testsupport::makeTempDir("kv");
    std::string path = dir + "/store.dat";
    Prefs p(path, Prefs::SEALED);
    p.putString("k", "old");
    ASSERT_TRUE(p.commit());
    // The sealed bytes are kept for an exact comparison, which would also notice a rewrite with
    // the same content.
    std::string before = readText(path);

    // The temporary file lands on a full device: the write fails at close.
    ASSERT_EQ(::symlink("/dev/full", (path + ".tmp").c_str()), 0);
    p.putString("k", std::string(100000, 'n'));
    EXPECT_FALSE(p.commit());
    EXPECT_EQ(readText(path), before);
    EXPECT_EQ(openSealed(path), "# Tarrowby\nk=old\n");
    ::unlink((path + ".tmp").c_str());

    // The temporary file cannot be created at all.
    ASSERT_TRUE(platform::fs::ensureDir(path + ".tmp"));
    // The new value is still in memory after the first failure, so this commit tries to write it
    // again.
    EXPECT_FALSE(p.commit());
    EXPECT_EQ(readText(path), before);
    platform::fs::remove(path + ".tmp");

    // The rename fails: the target is a directory.
    std::string blocked = dir + "/blocked.dat";
    // The inner folder makes any loss of the target's content visible.
    ASSERT_TRUE(platform::fs::ensureDir(blocked + "/inside"));
    Prefs q(blocked, Prefs::PLAIN);
    q.putString("k", "v");
    EXPECT_FALSE(q.commit());
    EXPECT_TRUE(platform::fs::isDir(blocked + "/inside"));
    EXPECT_FALSE(platform::fs::isFile(blocked + ".tmp"));
}

TEST(PrefsTest, DamagedSealedFileIsSetAsideAndTheStoreStartsEmpty) {
    std::string dir = testsupport::makeTempDir("kv");
    std::string path = dir + "/settings.dat";
    std::string plain = "# Tarrowby\nmusic_volume=0.8\n";
    writeText(path, plain);

    // Plain text under the sealed name does not open as sealed. The third argument names the plain
    // forerunner, which does not exist here, so there is nothing to fall back on.
    Prefs p(path, Prefs::SEALED, dir + "/settings.txt");
    EXPECT_TRUE(p.tampered());
    EXPECT_FALSE(p.has("music_volume"));
    EXPECT_FALSE(platform::fs::isFile(path));
    // The rejected file is moved aside byte for byte, so its content can still be recovered by
    // hand.
    EXPECT_EQ(readText(path + ".manipuliert"), plain);

    // The next commit writes a fresh sealed file that opens cleanly.
    p.putString("language", "de");
    ASSERT_TRUE(p.commit());
    // The tampered state describes one load, so a new store on the fresh file starts without it.
    Prefs again(path, Prefs::SEALED, dir + "/settings.txt");
    EXPECT_FALSE(again.tampered());
    EXPECT_EQ(again.getString("language", ""), "de");
    EXPECT_FALSE(again.has("music_volume"));
}

TEST(PrefsTest, LaterDamagedFilesAreKeptUnderNamesOfTheirOwn) {
    std::string dir = testsupport::makeTempDir("kv");
    std::string path = dir + "/saves.dat";
    std::vector<std::string> damaged;
    for (int i = 0; i < 3; ++i) {
        std::string sealed = platform::saveEncrypt("s" + std::to_string(i) + "_day=4\n");
        // Flipping one bit changes the byte whatever its value, and that is enough for the seal to
        // be refused.
        sealed[50] = static_cast<char>(sealed[50] ^ 1);
        damaged.push_back(sealed);
        writeText(path, sealed);
        Prefs p(path, Prefs::SEALED);
        EXPECT_TRUE(p.tampered()) << i;
        EXPECT_FALSE(platform::fs::isFile(path)) << i;
    }
    auto names = manipulatedFiles(dir);
    // The first file gets the plain suffix. The names of the later ones are left open here and
    // only have to differ.
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(readText(path + ".manipuliert"), damaged[0]);
    std::vector<std::string> contents;
    for (auto const& name : names) contents.push_back(readText(dir + "/" + name));
    // The three texts differ in their slot number, so a count of one for each shows that none was
    // overwritten or stored twice.
    for (auto const& bytes : damaged)
        EXPECT_EQ(std::count(contents.begin(), contents.end(), bytes), 1);
}

TEST(PrefsTest, EmptySealedFileBehavesLikeAMissingOne) {
    std::string dir = testsupport::makeTempDir("kv");
    // Zero bytes count as "nothing saved yet", not as damage, so the plain forerunner is read and
    // no file is set aside.
    writeText(dir + "/settings.dat", "");
    writeText(dir + "/settings.txt", "# Tarrowby\nlanguage=fr\n");
    Prefs p = platform::openSettings(dir);
    EXPECT_FALSE(p.tampered());
    EXPECT_EQ(p.getString("language", ""), "fr");
    EXPECT_EQ(openSealed(dir + "/settings.dat"), "# Tarrowby\nlanguage=fr\n");
    EXPECT_TRUE(manipulatedFiles(dir).empty());
}

TEST(PrefsTest, PlainForerunnerIsMigratedOnce) {
    std::string dir = testsupport::makeTempDir("kv");
    // The CR LF ends vanish in the migrated text, but the renamed original has to keep them.
    std::string legacy = "music_volume=0.5\r\nui_scale=1.25\r\n";
    writeText(dir + "/settings.txt", legacy);
    {
        Prefs p = platform::openSettings(dir);
        EXPECT_FALSE(p.tampered());
        EXPECT_EQ(p.getFloat("music_volume", 0.f), 0.5f);
        // Migrated and written at once, before any commit of the caller.
        EXPECT_EQ(openSealed(dir + "/settings.dat"), "# Tarrowby\nmusic_volume=0.5\nui_scale=1.25\n");
        EXPECT_FALSE(platform::fs::isFile(dir + "/settings.txt"));
        EXPECT_EQ(readText(dir + "/settings.txt.alt"), legacy);
    }
    // A forerunner that reappears is not read again: the sealed file wins.
    writeText(dir + "/settings.txt", "music_volume=0.1\n");
    // With a sealed file present the plain one is neither read nor renamed, so 0.5 stands and 0.1
    // stays on disk.
    Prefs p = platform::openSettings(dir);
    EXPECT_EQ(p.getFloat("music_volume", 0.f), 0.5f);
    EXPECT_EQ(readText(dir + "/settings.txt"), "music_volume=0.1\n");
}

TEST(PrefsTest, SavesMigrationLeavesAReadableForerunner) {
    std::string dir = testsupport::makeTempDir("kv");
    writeText(dir + "/saves.txt", "s0_recipes=bread\n");
    Prefs saves = platform::openSaves(dir);
    EXPECT_EQ(saves.getString("s0_recipes", ""), "bread");
    // Without an output string this asks only whether the seal opens.
    EXPECT_EQ(platform::saveDecrypt(readText(dir + "/saves.dat"), nullptr), 0);
    // The old plain entries can still be read after openSaves has migrated them.
    Prefs old = platform::openLegacySaves(dir);
    EXPECT_EQ(old.getString("s0_recipes", ""), "bread");
}

TEST(PrefsTest, ForerunnerThatLooksSealedIsNotMigrated) {
    std::string dir = testsupport::makeTempDir("kv");
    // Sealed bytes under the plain name must not be parsed as text. The store stays empty, reports
    // no tampering, writes no new file and leaves this one as it was.
    std::string sealed = platform::saveEncrypt("language=it\n");
    writeText(dir + "/settings.txt", sealed);
    Prefs p = platform::openSettings(dir);
    EXPECT_FALSE(p.has("language"));
    EXPECT_FALSE(p.tampered());
    EXPECT_FALSE(platform::fs::isFile(dir + "/settings.dat"));
    EXPECT_EQ(readText(dir + "/settings.txt"), sealed);
}

TEST(PrefsTest, FailedFirstCommitLeavesTheForerunnerForTheNextStart) {
    std::string dir = testsupport::makeTempDir("kv");
    writeText(dir + "/settings.txt", "language=es\n");
    // A folder with content sits where the sealed file belongs, so the write during migration
    // fails.
    ASSERT_TRUE(platform::fs::ensureDir(dir + "/settings.dat/blocked"));
    {
        Prefs p = platform::openSettings(dir);
        // The values are usable in this run even though they could not be saved. The forerunner
        // may be renamed only after the sealed file is written, or a failed write would leave no
        // file to start from next time.
        EXPECT_EQ(p.getString("language", ""), "es");
        EXPECT_TRUE(platform::fs::isFile(dir + "/settings.txt"));
        EXPECT_FALSE(platform::fs::isFile(dir + "/settings.txt.alt"));
    }
    // The inner folder goes first, so that settings.dat is empty when its turn comes.
    platform::fs::remove(dir + "/settings.dat/blocked");
    platform::fs::remove(dir + "/settings.dat");
    Prefs p = platform::openSettings(dir);
    EXPECT_EQ(p.getString("language", ""), "es");
    EXPECT_FALSE(platform::fs::isFile(dir + "/settings.txt"));
    EXPECT_TRUE(platform::fs::isFile(dir + "/settings.txt.alt"));
}

TEST(PrefsTest, MissingFileGivesAnEmptyStore) {
    std::string dir = testsupport::makeTempDir("kv");
    Prefs p(dir + "/none.dat", Prefs::SEALED, dir + "/none.txt");
    // Reload reports false because there was nothing to read, yet that is neither tampering nor a
    // reason to create a file.
    EXPECT_FALSE(p.reload());
    EXPECT_FALSE(p.tampered());
    EXPECT_FALSE(p.has(""));
    EXPECT_TRUE(platform::fs::listDir(dir).empty());
}

TEST(PrefsTest, NanAndInfinityGiveTheDefault) {
    // A NaN would pass every later clamp (std::clamp keeps it) and reach the
    // interface scale or a volume.
    Prefs p(testsupport::makeTempDir("kv") + "/nan.txt", Prefs::PLAIN);
    // The C library's number parser accepts these words in any case and with a sign, so the getter
    // has to reject the result itself.
    for (char const* text : {"nan", "NAN", "-nan", "inf", "-inf", "infinity", "+Infinity"}) {
        p.putString("ui_scale", text);
        EXPECT_EQ(p.getFloat("ui_scale", 1.0f), 1.0f) << text;
    }
}

TEST(PrefsTest, StoreThatCannotBeReadIsKeptAndNotCommittedOver) {
    std::string dir = testsupport::makeTempDir("kv");
    std::string path = dir + "/settings.dat";
    {
        Prefs p(path, Prefs::SEALED);
        for (int i = 0; i < 20; ++i) p.putInt("setting_" + std::to_string(i), i);
        ASSERT_TRUE(p.commit());
    }
    std::string const before = readText(path);
    // Unreadable by whoever opens it next, while its folder stays writable:
    // a commit could replace it.
    bool root = ::geteuid() == 0;
    // The child's user has to be able to create and rename files here, or the commit would fail
    // for the wrong reason.
    ASSERT_EQ(::chmod(dir.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(path.c_str(), root ? 0600 : 0000), 0);
    if (root) {
        // The search bit lets the other user pass through the temporary root without being able to
        // list it.
        ASSERT_EQ(::chmod(testsupport::tempRoot().c_str(), 0711), 0);
    }

    std::string result = testsupport::inChild([&] {
        // The group has to change first, because after setuid the process no longer has the right
        // to do it.
        if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return std::string("no other user");
        Prefs p(path, Prefs::SEALED, dir + "/settings.txt");
        // The store has to know that a file exists but could not be read. If it took that for a
        // missing one, the commit below would replace all twenty settings with a single entry.
        std::string out = p.unreadable() ? "unreadable" : "read";
        out += p.has("setting_3") ? "|entries" : "|empty";
        p.putInt("window_w", 1200);
        out += p.commit() ? "|committed" : "|refused";
        return out;
    });
    // The modes go back before the first assertion, so a failure does not leave the folders open.
    if (root) ::chmod(testsupport::tempRoot().c_str(), 0700);
    ::chmod(path.c_str(), 0600);
    ASSERT_NE(result, "no other user");
    EXPECT_EQ(result, "unreadable|empty|refused");
    EXPECT_EQ(readText(path), before);
    EXPECT_FALSE(platform::fs::isFile(path + ".tmp"));

    // Readable again: everything is still there.
    Prefs again(path, Prefs::SEALED);
    EXPECT_FALSE(again.unreadable());
    EXPECT_EQ(again.getInt("setting_19", 0), 19);
}

}  // namespace
