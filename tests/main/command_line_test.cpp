#include "main/command_line.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

app::Options parse(std::vector<char const*> args) {
    args.insert(args.begin(), "tarrowby");
    return app::parseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLineTest, OptionsConsumeTheirValuesWhateverTheyAre) {
    app::Options o = parse({"--window", "800", "--play"});
    EXPECT_TRUE(o.windowGiven);
    EXPECT_EQ(o.windowWidth, 800);
    EXPECT_EQ(o.windowHeight, 0);  // "--play" taken as the height
    EXPECT_FALSE(o.play);

    o = parse({"--play", "--load"});  // trailing option without its value
    EXPECT_TRUE(o.play);
    EXPECT_EQ(o.loadSlot, -1);
    EXPECT_EQ(parse({"--load", "zwei"}).loadSlot, 0);
    EXPECT_EQ(parse({"--load", "-1"}).loadSlot, -1);
    EXPECT_EQ(parse({"--load", "3"}).loadSlot, 3);

    o = parse({"--window", "640"});  // only one of two values
    EXPECT_FALSE(o.windowGiven);
    EXPECT_EQ(o.windowWidth, 1280);
    EXPECT_EQ(o.windowHeight, 720);
}

TEST(CommandLineTest, EveryOptionAndUnknownWords) {
    app::Options o = parse({"--fullscreen", "--headless", "--seconds", "2.5", "--state", "mine", "--png", "a.png",
                            "--lang", "fr", "--stats", "--novsync", "--bogus", "word"});
    EXPECT_TRUE(o.fullscreen);
    EXPECT_TRUE(o.headless);
    EXPECT_FLOAT_EQ(o.seconds, 2.5f);
    EXPECT_EQ(o.sceneName, "mine");
    EXPECT_EQ(o.pngPath, "a.png");
    EXPECT_EQ(o.language, "fr");
    EXPECT_TRUE(o.stats);
    EXPECT_TRUE(o.noVsync);
    EXPECT_FALSE(o.help);
    EXPECT_FLOAT_EQ(parse({"--seconds", "abc"}).seconds, 0.0f);
}

TEST(CommandLineTest, HelpStopsTheParse) {
    app::Options o = parse({"--play", "--help", "--state"});
    EXPECT_TRUE(o.help);
    EXPECT_TRUE(o.play);
    std::string help = app::helpText();
    EXPECT_EQ(help.rfind("Tarrowby 1.0.8 (Bau 2733)\n\n", 0), 0u);
    EXPECT_EQ(std::count(help.begin(), help.end(), '\n'), 16);
    EXPECT_NE(help.find("  --window B H        Fenstergroesse (Vorgabe 1280×720)\n"), std::string::npos);
    EXPECT_NE(help.find("\nIm Spiel: F3 Bildrate · F5 speichern · F9 laden · F11 Zustand · F12 Foto\n"),
              std::string::npos);
}

TEST(CommandLineTest, FirstStartSizes) {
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

}  // namespace
