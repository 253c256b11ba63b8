/*
 * Checks the command line parser and the helpers that pick window sizes, test window positions and
 * name screenshots. The parser tests send word lists through one small wrapper and read the
 * returned options: a fault yields one error text and leaves the checked options at their
 * defaults, while a help request stops the parse and keeps what came before it. The German
 * messages are compared letter for letter, so rewording one in the program breaks a test here. The
 * tests share no state, and only the screenshot test touches the disk.
 */
#include "main/command_line.h"

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/temp_home.h"

namespace {

// Takes the vector by value, so the program name can be put in front without changing the caller's
// table row. Unlike the argv of a real start, the array has no null pointer after the last word,
// so the parser has to stop by the count.
app::Options parse(std::vector<char const*> args) {
    args.insert(args.begin(), "tarrowby");
    return app::parseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLineTest, OptionsTakeTheirValues) {
    app::Options o = parse({"--window", "800", "600", "--play", "--load", "3", "--seconds", "0.5"});
    EXPECT_TRUE(o.error.empty()) << o.error;
    EXPECT_TRUE(o.windowGiven);
    EXPECT_EQ(o.windowWidth, 800);
    EXPECT_EQ(o.windowHeight, 600);
    EXPECT_TRUE(o.play);
    EXPECT_EQ(o.loadSlot, 3);
    EXPECT_FLOAT_EQ(o.seconds, 0.5f);
    // Sizes the displays cannot hold pass here; the start replaces them.
    EXPECT_EQ(parse({"--window", "16384", "16384"}).windowWidth, 16384);
    // Zero is a real slot, the lowest one, and has to stay distinct from the -1 that stands for no
    // slot given.
    EXPECT_EQ(parse({"--load", "0"}).loadSlot, 0);
    // The upper bound itself is accepted; zero, the lower one, is refused in the next test.
    EXPECT_FLOAT_EQ(parse({"--seconds", "86400"}).seconds, 86400.0f);

    // The whole struct is replaced, so the values below are defaults and not leftovers of the
    // first parse.
    o = parse({"--play"});
    EXPECT_EQ(o.loadSlot, -1);
    // The size fields hold 1280 by 720 even without the option, so only this flag tells a
    // requested size from the default.
    EXPECT_FALSE(o.windowGiven);
    EXPECT_EQ(o.windowWidth, 1280);
    EXPECT_EQ(o.windowHeight, 720);
    EXPECT_FLOAT_EQ(o.seconds, 0.0f);
}

// A value the option cannot take, or none, ends the parse with a line that
// names the option and the word; nothing of that command line is acted on.
TEST(CommandLineTest, BadValuesAreRefusedWithALine) {
    // Each option has one fixed sentence; the table adds the ending. A missing value ends it with
    // a full stop, a bad one quotes what was given, so "--load 4" yields this text followed by: ,
    // nicht "4".
    std::string const load = "--load braucht eine Spielstandnummer (0-2 von Hand, 3 automatisch)";
    std::string const window = "--window braucht Breite und Hoehe in Pixeln (ganze Zahlen ab 1)";
    std::string const seconds = "--seconds braucht eine Sekundenzahl ueber 0 bis 86400";
    std::string const png = "--png braucht einen Dateinamen";
    std::string const state = "--state braucht einen Schirmnamen (--state ? listet sie)";
    // The codes stand here in the order the message prints them. A new language has to be added to
    // this text and to the loop further down.
    std::string const lang = "--lang braucht einen bekannten Sprachcode (de, en, fr, es, it, pt, nl, pl, cs, hu, ro, sv, "
                             "da, fi, el, tr, ru, ja, zh, ko, ar, he)";
    struct Case {
        std::vector<char const*> args;
        // A reference, so it must name one of the strings above, which outlive the table. A
        // literal written straight into a row would make a temporary string and leave the
        // reference dangling.
        std::string const& wants;
        char const* tail;
    };
    // The window option takes the next two words whatever they look like: in "--window 800 --play"
    // the last word is quoted as a bad height and not read as an option. With a single word left,
    // as in "--window 640", the value counts as missing and nothing is quoted.
    std::vector<Case> const cases = {
        {{"--window", "abc", "def"}, window, ", nicht \"abc def\"."},
        {{"--window", "0", "0"}, window, ", nicht \"0 0\"."},
        {{"--window", "800", "-600"}, window, ", nicht \"800 -600\"."},
        {{"--window", "800", "--play"}, window, ", nicht \"800 --play\"."},
        {{"--window", "99999999999", "600"}, window, ", nicht \"99999999999 600\"."},
        {{"--play", "--window", "640"}, window, "."},
        {{"--seconds", "abc"}, seconds, ", nicht \"abc\"."},
        {{"--seconds", "-1"}, seconds, ", nicht \"-1\"."},
        {{"--seconds", "0"}, seconds, ", nicht \"0\"."},
        {{"--seconds", "nan"}, seconds, ", nicht \"nan\"."},
        {{"--seconds", "inf"}, seconds, ", nicht \"inf\"."},
        {{"--seconds", "1e30"}, seconds, ", nicht \"1e30\"."},
        {{"--seconds", "2s"}, seconds, ", nicht \"2s\"."},
        {{"--seconds"}, seconds, "."},
        {{"--play", "--load"}, load, "."},
        {{"--load", "-1"}, load, ", nicht \"-1\"."},
        {{"--load", "4"}, load, ", nicht \"4\"."},
        {{"--load", "zwei"}, load, ", nicht \"zwei\"."},
        {{"--load", ""}, load, ", nicht \"\"."},
        {{"--load", "1x"}, load, ", nicht \"1x\"."},
        {{"--load", "99999999999"}, load, ", nicht \"99999999999\"."},
        {{"--load", "x", "--load", "2"}, load, ", nicht \"x\"."},  // the first fault counts
        {{"--lang", "xx"}, lang, ", nicht \"xx\"."},
        {{"--lang", ""}, lang, ", nicht \"\"."},
        {{"--lang", "DE"}, lang, ", nicht \"DE\"."},
        {{"--lang", "de_DE"}, lang, ", nicht \"de_DE\"."},
        {{"--play", "--lang", "xx", "--lang", "de"}, lang, ", nicht \"xx\"."},
        {{"--png", ""}, png, ", nicht \"\"."},
        {{"--state", ""}, state, ", nicht \"\"."},
    };
    for (Case const& c : cases) {
        // Rebuilds the command line for the failure message, since the rows share one assertion
        // and would otherwise look alike.
        std::string shown;
        for (char const* word : c.args) shown += std::string(" ") + word;
        app::Options o = parse(c.args);
        EXPECT_EQ(o.error, c.wants + c.tail) << shown;
        // Some rows put a valid --play before the fault, so this shows that options already read
        // are dropped too.
        EXPECT_FALSE(o.play) << shown;
        EXPECT_FALSE(o.windowGiven) << shown;
        EXPECT_EQ(o.loadSlot, -1) << shown;
        EXPECT_EQ(o.language, "") << shown;
    }
    // Each of the 22 codes is taken.
    for (char const* code : {"de", "en", "fr", "es", "it", "pt", "nl", "pl", "cs", "hu", "ro", "sv", "da", "fi", "el", "tr",
                             "ru", "ja", "zh", "ko", "ar", "he"})
        EXPECT_EQ(parse({"--lang", code}).language, code);
    // With no word after them, these three share a general message. An empty word does count as a
    // value and gets the option's own sentence, as the table shows for each of them.
    for (char const* option : {"--state", "--png", "--lang"})
        EXPECT_EQ(parse({"--play", option}).error, option + std::string(" braucht einen Wert (--help listet die Optionen)."));
    // --help before a fault only prints the help.
    EXPECT_TRUE(parse({"--help", "--load", "9"}).error.empty());
}

TEST(CommandLineTest, EveryOption) {
    app::Options o = parse({"--fullscreen", "--headless", "--seconds", "2.5", "--state", "mine", "--png", "a.png",
                            "--lang", "fr", "--stats", "--novsync"});
    EXPECT_TRUE(o.error.empty()) << o.error;
    EXPECT_TRUE(o.fullscreen);
    EXPECT_TRUE(o.headless);
    EXPECT_FLOAT_EQ(o.seconds, 2.5f);
    EXPECT_EQ(o.sceneName, "mine");
    EXPECT_EQ(o.pngPath, "a.png");
    EXPECT_EQ(o.language, "fr");
    EXPECT_TRUE(o.stats);
    EXPECT_TRUE(o.noVsync);
    EXPECT_FALSE(o.help);
}

// A word that names no option ends the parse with a line naming it; nothing
// of that command line is acted on. Names are compared exactly.
TEST(CommandLineTest, UnknownWordsAreRefusedWithALine) {
    // The second field is the word the message must name, which need not be the first or the last
    // on the line.
    struct Case {
        std::vector<char const*> args;
        char const* word;
    };
    // The faulty word stands before, between or after valid ones. In "--window 800 600 700" the
    // option uses up exactly two words, so 700 is read as an option name and refused.
    std::vector<Case> const cases = {
        {{"--bogus"}, "--bogus"},
        {{"--play", "--load", "1", "--bogus", "--window", "800", "600"}, "--bogus"},
        {{"word"}, "word"},
        {{""}, ""},
        {{"--PLAY"}, "--PLAY"},
        {{"-play"}, "-play"},
        {{"--play=1"}, "--play=1"},
        {{"--window", "800", "600", "700"}, "700"},
        {{"--bogus", "--help"}, "--bogus"},  // the fault comes first
    };
    for (Case const& c : cases) {
        std::string shown;
        for (char const* word : c.args) shown += std::string(" ") + word;
        app::Options o = parse(c.args);
        // The word goes in unquoted, so the empty word leaves two spaces between the colon and the
        // bracket.
        EXPECT_EQ(o.error, std::string("Unbekannte Option: ") + c.word + " (--help listet die Optionen).") << shown;
        EXPECT_FALSE(o.help) << shown;
        EXPECT_FALSE(o.play) << shown;
        EXPECT_FALSE(o.windowGiven) << shown;
        EXPECT_EQ(o.loadSlot, -1) << shown;
    }
}

TEST(CommandLineTest, HelpStopsTheParse) {
    // The --state at the end lacks its value and would be a fault if it were read. Options before
    // --help keep their effect, unlike those before a fault.
    app::Options o = parse({"--play", "--help", "--state"});
    EXPECT_TRUE(o.help);
    EXPECT_TRUE(o.play);
    std::string help = app::helpText();
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    // Version and build number are spelled out and have to change together with the program's.
    EXPECT_EQ(help.rfind("Tarrowby 1.0.8 (Bau 2733)\n\n", 0), 0u);
    // Counts line ends, so an option added to the help or a description wrapped differently
    // changes this number.
    EXPECT_EQ(std::count(help.begin(), help.end(), '\n'), 18);
    EXPECT_NE(help.find("  --window B H        Fenstergroesse (Vorgabe 1280×720)\n"), std::string::npos);
    EXPECT_NE(help.find("  --state NAME        einen Schirm direkt oeffnen (--state ? listet sie); speichert nur in "
                        "eigene,\n                      danach geloeschte Spielstaende (mit --load N: Platz N aus einer "
                        "Kopie)\n"),
              std::string::npos)
        << "a scene run keeps to saves of its own, over a copy of the player's with --load";
    EXPECT_NE(help.find("  --play              Titelbild und Menue ueberspringen, neues Spiel im ersten freien "
                        "Platz\n                      (alle belegt: nur im automatischen, den das naechste andere Spiel ersetzt)\n"),
              std::string::npos)
        << "a new game takes a free slot";
    EXPECT_NE(help.find("\nIm Spiel: F3 Bildrate · F5 speichern · F9 laden · F11 Zustand · F12 Foto\n"),
              std::string::npos);
}

TEST(CommandLineTest, FirstStartSizes) {
    // Display size first, then the window expected for it. On the two smallest displays the width
    // comes to 92 percent of the display's: 800 gives 736, and 1024 gives 942.08, cut to 942.
    struct Case { int dw, dh, w, h; };
    Case const cases[] = {
        {1920, 1080, 1000, 680}, {2560, 1440, 1031, 685}, {3840, 2160, 1547, 1029},
        {1024, 768, 942, 626},   {800, 600, 736, 489},
    };
    for (auto const& c : cases) {
        app::Size s = app::firstStartSize(c.dw, c.dh);
        EXPECT_EQ(s.width, c.w) << c.dw << "x" << c.dh;
        EXPECT_EQ(s.height, c.h) << c.dw << "x" << c.dh;
    }
}

TEST(CommandLineTest, StoredWindowSizeMustFitTheDisplays) {
    app::Box const fullHd{0, 0, 1920, 1080};
    // The rows sit on both sides of each limit: 1000 by 680 is the smallest size accepted and the
    // full 1920 by 1080 the largest, while one pixel beyond either in a single direction is
    // refused.
    struct Case { int w, h; bool usable; };
    Case const cases[] = {
        {1000, 680, true},  {1920, 1080, true}, {999, 800, false},   {1200, 679, false},
        {1921, 700, false}, {1100, 1081, false}, {16385, 700, false}, {2147483647, 2147483647, false},
    };
    for (auto const& c : cases) EXPECT_EQ(app::storedSizeUsable(c.w, c.h, fullHd), c.usable) << c.w << "x" << c.h;
    // This check has no lower limit: 640 by 480 passes, although a stored size has to reach 1000
    // by 680.
    EXPECT_TRUE(app::sizeFitsDisplays(640, 480, fullHd));
    EXPECT_FALSE(app::sizeFitsDisplays(16384, 16384, app::Box{0, 0, 1024, 768}));
    // Displays unknown: only SDL's own limit applies.
    EXPECT_TRUE(app::storedSizeUsable(16384, 16384, std::nullopt));
    EXPECT_FALSE(app::storedSizeUsable(16385, 700, std::nullopt));
}

TEST(CommandLineTest, TitleBarOnADisplay) {
    // The expected results match a point 80 to the right of and 8 below the window's corner having
    // to lie on the display. From x = -80 it lands on column 0 and counts; from 1840 it lands on
    // 1920, one past the last column.
    app::Box const d{0, 0, 1920, 1080};
    EXPECT_TRUE(app::titleBarOnDisplay(5, 7, d));
    EXPECT_TRUE(app::titleBarOnDisplay(-80, -8, d));
    EXPECT_FALSE(app::titleBarOnDisplay(-81, 0, d));
    EXPECT_FALSE(app::titleBarOnDisplay(1840, 0, d));
    EXPECT_FALSE(app::titleBarOnDisplay(0, 1080, d));
    // Near the ends of int nothing wraps round onto a display.
    app::Box const farLeft{-2147483647 - 1, 0, 1920, 1080};
    EXPECT_FALSE(app::titleBarOnDisplay(2147483647 - 40, 100, d));
    // Added in plain int, 80 more than this x would wrap to 39 above the smallest int, which lies
    // inside this display, and the answer would wrongly be true.
    EXPECT_FALSE(app::titleBarOnDisplay(2147483647 - 40, 100, farLeft));
    EXPECT_FALSE(app::titleBarOnDisplay(100, -2147483647 - 1, d));
    EXPECT_TRUE(app::titleBarOnDisplay(-2147483647 - 1, 0, farLeft));
}

TEST(CommandLineTest, ScreenshotsNeverReplaceAnEarlierPicture) {
    std::string dir = testsupport::makeTempDir("shots");
    std::string base = dir + "/shot.png";
    // The stream is a temporary that closes at the end of the statement, so the file is on disk
    // before the first name is asked for. Numbers 1 and 3 are taken, which leaves a gap at 2.
    std::ofstream(base + "-1.png") << "from an earlier run";
    std::ofstream(base + "-3.png") << "from an earlier run";
    // The caller keeps this counter between calls; each call leaves in it the number it chose.
    int last = 0;
    EXPECT_EQ(app::nextScreenshotName(base, &last), base + "-2.png");
    EXPECT_EQ(last, 2);
    // Takes the name just handed out, so the next call has to pass both this picture and the older
    // number 3 to arrive at 4.
    std::ofstream(base + "-2.png") << "this run";
    EXPECT_EQ(app::nextScreenshotName(base, &last), base + "-4.png");
    EXPECT_EQ(last, 4);
}

}  // namespace
