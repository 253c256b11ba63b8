// The chest and repair scenes through the real binary at 1280 x 720: the
// repair panel of the broken windmill, and the chest three seconds after it
// was opened, whole and listing its loot or broken.
#include <algorithm>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "support/png_pixels.h"
#include "support/run_binary.h"
#include "support/temp_home.h"

namespace {

testsupport::PngPixels runScene(char const* scene, std::vector<std::string> const& timing) {
    testsupport::RunOptions o;
    o.workDir = testsupport::makeTempDir("work");
    o.args = {"--state", scene, "--window", "1280", "720", "--png", "out.png"};
    o.args.insert(o.args.end(), timing.begin(), timing.end());
    testsupport::RunResult const r = testsupport::runGame(o);
    EXPECT_EQ(r.status, 0) << r.err;
    return testsupport::readPng(o.workDir + "/out.png");
}

TEST(TreasureRepairSceneTest, ReparierenShowsTheWindmillsRepairPanel) {
    testsupport::PngPixels const png = runScene("reparieren", {"--headless"});
    ASSERT_EQ(png.w, 1280);
    ASSERT_EQ(png.h, 720);
    EXPECT_EQ(png.at(415, 200), 0xff1e140eu) << "the panel";
    EXPECT_EQ(png.at(407, 300), 0xffb47832u) << "its border";
    EXPECT_EQ(png.at(435, 487), 0xff463c32u) << "Cancel";
    // The scene's gift of five planks is short of the seven asked for.
    EXPECT_EQ(png.at(660, 487), 0xff372d23u) << "Repair, greyed";
}

// The window of a run that is not headless takes the size the display
// allows, so the places are worked out from the picture's size.
TEST(TreasureRepairSceneTest, SchatztruheHasOpenedAfterThreeSeconds) {
    testsupport::PngPixels const png = runScene("schatztruhe", {"--seconds", "3"});
    ASSERT_FALSE(png.px.empty());
    float const W = static_cast<float>(png.w), H = static_cast<float>(png.h);
    ASSERT_GT(W, H);
    float const u = std::max(0.6f * W, H) / 100.0f;
    float const px = 0.1f * W, py = 0.06f * H, pw = 0.8f * W, ph = 0.88f * H, cx = W / 2;
    auto at = [&](float x, float y) { return png.at(static_cast<int>(x), static_cast<int>(y)); };
    EXPECT_EQ(at(px + 2 * u, 0.5f * H), 0xff14100au) << "the panel";
    EXPECT_EQ(at(px + 1, 0.5f * H), 0xffc8a032u) << "its border";
    // The process draws its chest from the system's randomness: open, the
    // collect button shows; broken, the OK button.
    float const collectTop = py + ph - 2 * u - 8.8f * u;
    bool const open = at(cx - 8.5f * u, collectTop + 0.7f * u) == 0xff32963cu;
    bool const broken = at(cx - 0.12f * pw, py + 0.65f * ph + 2.4f * u) == 0xff3c2d19u;
    EXPECT_TRUE(open || broken);
}

}  // namespace
