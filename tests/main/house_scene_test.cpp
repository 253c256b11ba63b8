// The house scenes through the real binary: the menu of the house and the
// room inside it, in a landscape and a portrait window.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/png_pixels.h"
#include "support/run_binary.h"
#include "support/temp_home.h"

namespace {

// Each call gets a fresh work folder, and out.png is a relative name that lands there. The status
// check is an EXPECT because a gtest ASSERT cannot return from a function that yields a value;
// after a failed run the picture is still read, and the caller's size check has to stop the test.
testsupport::PngPixels runScene(char const* scene, char const* w, char const* h) {
    testsupport::RunOptions o;
    o.workDir = testsupport::makeTempDir("work");
    o.args = {"--state", scene, "--window", w, h, "--headless", "--png", "out.png"};
    testsupport::RunResult const r = testsupport::runGame(o);
    EXPECT_EQ(r.status, 0) << r.err;
    return testsupport::readPng(o.workDir + "/out.png");
}

TEST(HouseSceneTest, HausShowsTheMenuWithMoveAndEnter) {
    testsupport::PngPixels const png = runScene("haus", "1280", "720");
    ASSERT_EQ(png.w, 1280);
    ASSERT_EQ(png.h, 720);
    // Colours are compared exactly, so a sample point has to lie on a flat fill, clear of
    // lettering and edges.
    EXPECT_EQ(png.at(300, 560), 0xff19120au) << "the panel";
    EXPECT_EQ(png.at(345, 240), 0xff284678u) << "Move";
    EXPECT_EQ(png.at(662, 240), 0xff286432u) << "Enter";
}

TEST(HouseSceneTest, HausinnenShowsTheRoomAndTheSidebarOfTheGiftedFurniture) {
    struct Case {
        char const* w;
        char const* h;
        // The points follow the layout: in portrait, x 700 lies in the sidebar's 576 to 720, and
        // (33, 376) is near the middle of a cell spanning 22.15 to 44.30 across and 365.29 to
        // 387.44 down.
        int sidebarX, floorX, floorY;
    };
    // Portrait: sidebar 144 wide from 576, cells 22.15 from (22.15, 365.29).
    for (Case c : {Case{"1280", "720", 1200, 218, 42}, Case{"720", "1280", 700, 33, 376}}) {
        testsupport::PngPixels const png = runScene("hausinnen", c.w, c.h);
        ASSERT_EQ(png.w, std::stoi(c.w));
        EXPECT_EQ(png.at(2, png.h - 2), 0xff0f0c08u) << c.w << ": the background";
        EXPECT_EQ(png.at(c.sidebarX, png.h - 2), 0xff1e190fu) << c.w << ": the sidebar";
        EXPECT_EQ(png.at(c.floorX, c.floorY), 0xffc3aa78u) << c.w << ": the floor's first cell";
    }
}

}  // namespace
