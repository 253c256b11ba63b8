// The scene "hai" through the real binary: half a minute on the lake north
// of the village, past the shark's first hiding time, with the shark's
// diagnostics switched on. The shark keeps to its safe water, so it never
// reports a frame at the surface over land; the picture shows the lake
// round the player.
#include <cairo.h>

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "support/run_binary.h"
#include "support/temp_home.h"

namespace {

bool contains(std::string const& text, std::string const& part) { return text.find(part) != std::string::npos; }

// Share of the pixels in the box [x0, x1) x [y0, y1) (fractions of the
// picture) that look like open water: clearly blue.
double waterShare(std::string const& path, double x0, double y0, double x1, double y1) {
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(png);
        return -1.0;
    }
    int const w = cairo_image_surface_get_width(png);
    int const h = cairo_image_surface_get_height(png);
    int const stride = cairo_image_surface_get_stride(png);
    unsigned char const* data = cairo_image_surface_get_data(png);
    int water = 0, all = 0;
    for (int y = static_cast<int>(y0 * h); y < static_cast<int>(y1 * h); ++y)
        for (int x = static_cast<int>(x0 * w); x < static_cast<int>(x1 * w); ++x) {
            std::uint32_t const px = *reinterpret_cast<std::uint32_t const*>(data + y * stride + 4 * x);
            int const r = static_cast<int>((px >> 16) & 255u);
            int const g = static_cast<int>((px >> 8) & 255u);
            int const b = static_cast<int>(px & 255u);
            water += b > r + 80 && b > g;
            ++all;
        }
    cairo_surface_destroy(png);
    return all > 0 ? static_cast<double>(water) / all : 0.0;
}

TEST(SharkSceneTest, HalfAMinuteOnTheLakeWithTheSharksDiagnosticsOn) {
    testsupport::RunOptions o;
    o.workDir = testsupport::makeTempDir("work");
    o.env = {"TARROW_DEBUG_SHARK=1"};
    o.args = {"--state", "hai", "--seconds", "30", "--window", "640", "480", "--png", "out.png"};
    auto const r = testsupport::runGame(o);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(contains(r.out, "[HAI]")) << r.out;
    EXPECT_FALSE(contains(r.err, "[HAI]")) << r.err;
    ASSERT_TRUE(contains(r.out, "geschrieben: out.png\n")) << r.out;
    // Above the player, below the HUD's top row: the lake.
    EXPECT_GT(waterShare(o.workDir + "/out.png", 0.1, 0.15, 0.9, 0.4), 0.8);
}

}  // namespace
