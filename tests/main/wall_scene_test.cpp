// The wall scenes through the real binary: "mauerabriss" prints where the
// brick corner to take down shows and the bricks in the backpack, and both
// scenes' pictures show the wall panel, on its remove row for the first.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include <cairo.h>
#include <gtest/gtest.h>

#include "game/game_model.h"
#include "game/player.h"
#include "game/world/world.h"
#include "support/run_binary.h"
#include "support/temp_home.h"

namespace {

using testsupport::RunOptions;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kTile = 45;  // of a 720 px high window

// Whether a pixel of the rows top..bottom comes within `slack` of the
// colour in every channel.
bool rowsShow(std::string const& png, int top, int bottom, std::uint32_t colour, int slack) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(png.c_str());
    bool found = false;
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(surface);
        unsigned char const* data = cairo_image_surface_get_data(surface);
        int const stride = cairo_image_surface_get_stride(surface);
        int const w = cairo_image_surface_get_width(surface);
        int const h = cairo_image_surface_get_height(surface);
        for (int y = top; y < bottom && y < h && !found; ++y)
            for (int x = 0; x < w && !found; ++x) {
                std::uint32_t px = 0;
                std::memcpy(&px, data + y * stride + x * 4, 4);
                int worst = 0;
                for (int shift = 0; shift < 32; shift += 8) {
                    int const d = static_cast<int>((px >> shift) & 255u) - static_cast<int>((colour >> shift) & 255u);
                    worst = std::max(worst, d < 0 ? -d : d);
                }
                found = worst <= slack;
            }
    }
    cairo_surface_destroy(surface);
    return found;
}

testsupport::RunResult runScene(char const* scene, std::string& png) {
    RunOptions o;
    o.workDir = testsupport::makeTempDir("work");
    o.args = {"--state", scene, "--headless", "--window", std::to_string(kWidth), std::to_string(kHeight), "--png",
              "out.png"};
    png = o.workDir + "/out.png";
    return testsupport::runGame(o);
}

// The panel band: top 14 u = 56, 8 u high.
constexpr int kPanelTop = 56;
constexpr int kPanelBottom = 88;
constexpr std::uint32_t kWallArrow = 0xff8c5a32u;

TEST(WallSceneTest, DemolitionPrintsItsTargetAndShowsTheRemoveRow) {
    std::string png;
    testsupport::RunResult const r = runScene("mauerabriss", png);
    ASSERT_EQ(r.status, 0) << r.err;
    // Where a new game puts the player and the camera: the same map the
    // binary makes.
    game::GameModel model(testsupport::makeTempDir("model"));
    model.tileSize = kTile;
    model.resetWorld();
    game::Player const& player = *model.player;
    model.camera.centerOn(*model.world, player.pixelX, player.pixelY, kWidth, kHeight);
    int const x = static_cast<int>(static_cast<float>((player.tileX + 1) * kTile + kTile / 2) - model.camera.x);
    int const y = static_cast<int>(static_cast<float>(player.tileY * kTile + kTile / 2) - model.camera.y);
    char line[96];
    // The start gift's five bricks and the scene's three.
    std::snprintf(line, sizeof line, "[ABRISS] ziel %d %d  rucksack 8\n", x, y);
    EXPECT_NE(r.out.find(line), std::string::npos) << r.out;
    EXPECT_TRUE(rowsShow(png, kPanelTop, kPanelBottom, kWallArrow, 0));
    EXPECT_TRUE(rowsShow(png, kPanelTop, kPanelBottom, 0xffffbe8cu, 4)) << "the remove row's label";
}

TEST(WallSceneTest, BuildingKitShowsTheWallPanel) {
    std::string png;
    testsupport::RunResult const r = runScene("mauerbau", png);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find("[ABRISS]"), std::string::npos);
    EXPECT_TRUE(rowsShow(png, kPanelTop, kPanelBottom, kWallArrow, 0));
    EXPECT_TRUE(rowsShow(png, kPanelTop, kPanelBottom, 0xffe6af78u, 4)) << "a wall row's label";
    EXPECT_FALSE(rowsShow(png, kPanelTop, kPanelBottom, 0xffffbe8cu, 4)) << "not the remove row";
}

}  // namespace
