/*
 * Checks the easing curves, title letters, motes and app icon badge by their return values and by
 * the pixels they leave. The pure functions are called directly. The drawing tests first set up a
 * graphics environment, then draw on a bitmap through a canvas whose block ends before the pixels
 * are read back. The case of a logo that cannot be decoded needs its own process: one test writes
 * a broken asset folder and starts this program again, and the probe test at the end does the
 * checking there.
 */
#include "game/states/logo_badge.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "platform/fs.h"
#include "support/probe.h"
#include "support/temp_home.h"

namespace {

using game::Mote;

// Inputs outside 0 to 1 must give the same results as the nearest end, which the rows for -1 and 3
// pin down.
TEST(LogoBadgeTest, EasingCurvesClampAndEnd) {
    struct Case {
        float x, out, back;
    };
    // At 0.5 the first curve gives 1 - 0.5^3 = 0.875, while the second is still below zero. A
    // caller that uses the second as a scale therefore has to cope with negative values.
    for (Case c : {Case{-1.0f, 0.0f, 0.0f}, Case{0.0f, 0.0f, 0.0f}, Case{0.5f, 0.875f, -0.0876975f},
                   Case{1.0f, 1.0f, 1.0f}, Case{3.0f, 1.0f, 1.0f}}) {
        EXPECT_FLOAT_EQ(game::easeOut(c.x), c.out) << c.x;
        EXPECT_NEAR(game::easeOutBack(c.x), c.back, 1e-6f) << c.x;
    }
    // The splash title (shown above 0.01) appears between 0.63 and 0.64 s and
    // never overshoots on the way to full size.
    EXPECT_LE(game::easeOutBack(0.63f), 0.01f);
    EXPECT_GT(game::easeOutBack(0.64f), 0.01f);
    // Sampling starts where the title first becomes visible, so the negative stretch before it
    // plays no part here.
    for (float x = 0.64f; x <= 1.0f; x += 0.01f) EXPECT_LE(game::easeOutBack(x), 1.0f) << x;
}

// The expected hues fit 42 degrees per letter plus 55 per second, wrapped into 0 to 360. Letter 5
// at time 0 gives 210, and letter 0 at -1 s gives -55, which wraps to 305. The weakest channel
// stays at 0x38, so hue 42 has green at 56 + 199 * 42 / 60 = 195, or 0xc3. An alpha of 100 becomes
// 0x64, and 300 is held at 255.
TEST(LogoBadgeTest, TitleLettersRunThroughTheRainbow) {
    struct Case {
        int index;
        float time;
        int alpha;
        std::uint32_t colour;
    };
    for (Case c : {
             Case{0, 0.0f, 255, 0xffff3838u},   // hue 0
             Case{1, 0.0f, 255, 0xffffc338u},   // hue 42
             Case{5, 0.0f, 255, 0xff389cffu},   // hue 210
             Case{7, 0.0f, 255, 0xffeb38ffu},   // hue 294
             Case{0, -1.0f, 255, 0xffff38eeu},  // hue -55, taken as 305
             Case{1, 0.0f, 100, 0x64ffc338u},
             Case{0, 0.0f, 300, 0xffff3838u},
         })
        EXPECT_EQ(game::titleLetterColor(c.index, c.time, c.alpha), c.colour) << c.index << " at " << c.time;
}

// With a step of 0.5 s the pull is 120 per second squared: -60 + 120 * 0.5 = 0. The position uses
// the old speed, so y becomes -60 * 0.5 = -30 and not 0. A mote whose life reaches exactly 0 is
// removed, which moves the third one to index 1 with 0.25 s left.
TEST(LogoBadgeTest, MotesMoveFallAndDieInOrder) {
    std::vector<Mote> motes(3);
    motes[0].vx = 10.0f;
    motes[0].vy = -60.0f;
    motes[0].life = 2.0f;
    motes[1].life = 0.5f;  // exactly 0 after the step
    motes[2].x = 7.0f;
    motes[2].life = 0.75f;
    game::updateMotes(&motes, 0.5f);
    ASSERT_EQ(motes.size(), 2u);
    EXPECT_FLOAT_EQ(motes[0].x, 5.0f);
    EXPECT_FLOAT_EQ(motes[0].y, -30.0f) << "moved with the speed from before the pull";
    EXPECT_FLOAT_EQ(motes[0].vy, 0.0f);
    EXPECT_FLOAT_EQ(motes[0].life, 1.5f);
    EXPECT_FLOAT_EQ(motes[1].x, 7.0f) << "the survivors keep their order";
    EXPECT_FLOAT_EQ(motes[1].vy, 60.0f);
}

TEST(LogoBadgeTest, MotesFadeWithTheSquareOfTheirLife) {
    gfxtest::Env env;
    ASSERT_TRUE(env.renderer);
    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(40, 20));
    ASSERT_TRUE(bitmap);
    std::vector<Mote> motes(3);
    // The centres lie at x 5, 17 and 29. Each square is 8 wide, so the first covers about 1 to 9
    // and leaves column 10 free for the check of its size.
    for (int i = 0; i < 3; ++i) {
        motes[static_cast<size_t>(i)].x = 5.0f + 12.0f * static_cast<float>(i);
        motes[static_cast<size_t>(i)].y = 10.0f;
        motes[static_cast<size_t>(i)].size = 8.0f;
        motes[static_cast<size_t>(i)].maxLife = 2.0f;
        motes[static_cast<size_t>(i)].color = 0x10ffffffu;  // the alpha of the colour is not used
    }
    motes[0].life = 3.0f;  // more than its reference: opaque
    motes[1].life = 1.0f;  // half: alpha int(255 / 4) = 63
    motes[2].life = 0.0f;
    {
        gfx::Canvas canvas = bitmap->beginDraw();
        canvas.drawColor(0xff000000u);
        gfx::Paint paint;
        // Stroke is set on purpose: the centres can only come out filled if drawMotes chooses the
        // fill style itself.
        paint.style = gfx::Paint::Stroke;
        game::drawMotes(canvas, paint, motes);
    }
    std::vector<std::uint32_t> px = bitmap->readPixels();
    EXPECT_EQ(gfxtest::at(px, 40, 5, 10), 0xffffffffu);
    // One step per channel is allowed for rounding in the blend: white at alpha 63 over black
    // gives about 0x3f.
    EXPECT_LE(gfxtest::channelDiff(gfxtest::at(px, 40, 17, 10), 0xff3f3f3fu), 1) << std::hex << gfxtest::at(px, 40, 17, 10);
    EXPECT_EQ(gfxtest::at(px, 40, 29, 10), 0xff000000u);
    EXPECT_EQ(gfxtest::at(px, 40, 10, 10), 0xff000000u) << "a square of its size, around its centre";
}

// Every pixel of the bitmap that equals colour, as x positions.
std::vector<int> columnsOf(std::vector<std::uint32_t> const& px, int w, std::uint32_t colour) {
    // Positions come row by row, so they repeat and are not sorted overall. Callers have to search
    // for the smallest and largest instead of taking the first and last.
    std::vector<int> xs;
    for (std::size_t i = 0; i < px.size(); ++i)
        if (px[i] == colour) xs.push_back(static_cast<int>(i % static_cast<std::size_t>(w)));
    return xs;
}

TEST(LogoBadgeTest, TitleIsDrawnInFourteenPassesOverItsMeasuredWidth) {
    gfxtest::Env env;
    ASSERT_TRUE(env.renderer);
    constexpr int kW = 480, kH = 120;
    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(kW, kH));
    ASSERT_TRUE(bitmap);
    gfx::Paint paint;
    paint.textSize = 12.0f;
    // Measuring at 60 while the paint holds 12 shows that the size argument counts and that the
    // paint's own size survives the call.
    float const width = game::titleWidth(paint, 60.0f);
    EXPECT_EQ(paint.textSize, 12.0f) << "the size is given back";
    paint.textSize = 60.0f;
    float expected = 0.0f;
    for (char const* letter : {"T", "a", "r", "r", "o", "w", "b", "y"}) expected += paint.measureText(letter) * 1.05f;
    EXPECT_FLOAT_EQ(width, expected);

    {
        gfx::Canvas canvas = bitmap->beginDraw();
        canvas.drawColor(0xff000000u);
        // The counter restarts after the clear, so the number below covers the title alone: 14
        // passes of 8 letters make 112 calls.
        gfx::beginFrame();
        game::drawTitle(canvas, paint, kW / 2.0f, 80.0f, 60.0f, 0.0f, 255, 0.0f);
        // Four glow passes, eight outline passes, the shadow and the letters.
        EXPECT_EQ(gfx::drawCalls(), 14 * 8);
        EXPECT_EQ(paint.align, gfx::Paint::Left);
    }
    gfxtest::keepPicture(*bitmap, "title.png");
    std::vector<std::uint32_t> px = bitmap->readPixels();
    // At time 0 these are the colours of letters 0 and 1. Finding them unmixed shows that the
    // coloured letters are not covered by the glow, outline or shadow passes.
    std::vector<int> first = columnsOf(px, kW, 0xffff3838u);
    std::vector<int> second = columnsOf(px, kW, 0xffffc338u);
    ASSERT_FALSE(first.empty()) << "the T in its own colour";
    ASSERT_FALSE(second.empty()) << "the a in its own colour";
    EXPECT_LT(*std::max_element(first.begin(), first.end()), *std::min_element(second.begin(), second.end()));
    // The 10 px leave room for the blank margin between a letter's origin and its first inked
    // column.
    EXPECT_NEAR(*std::min_element(first.begin(), first.end()), kW / 2.0f - width / 2.0f, 10.0f)
        << "centred on its measured width";

    // No size, no title.
    {
        gfx::Canvas canvas = bitmap->beginDraw();
        canvas.drawColor(0xff000000u);
        gfx::beginFrame();
        game::drawTitle(canvas, paint, kW / 2.0f, 80.0f, 0.0f, 0.0f, 255, 0.0f);
        EXPECT_EQ(gfx::drawCalls(), 0);
    }
}

TEST(LogoBadgeTest, BadgeSitsLeftOfItsAnchor) {
    gfxtest::Env env;
    ASSERT_TRUE(env.renderer);
    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(200, 100));
    ASSERT_TRUE(bitmap);
    gfx::Paint paint;
    // The paint gets unusual values in six fields, so that a field the badge changes and does not
    // put back shows up in the checks after drawing.
    paint.color = 0x80123456u;
    paint.textSize = 17.0f;
    paint.align = gfx::Paint::Right;
    paint.style = gfx::Paint::Stroke;
    paint.strokeWidth = 3.0f;
    paint.bold = true;
    {
        gfx::Canvas canvas = bitmap->beginDraw();
        canvas.drawColor(0xff000000u);
        // The result is the width taken up left of the anchor: the 50 wide disc plus a gap of 10.
        // Sizes of zero or less take up no width.
        EXPECT_FLOAT_EQ(game::drawAppIconLeft(canvas, paint, 150.0f, 50.0f, 50.0f, 255), 60.0f);
        EXPECT_EQ(game::drawAppIconLeft(canvas, paint, 150.0f, 50.0f, 0.0f, 255), 0.0f);
        EXPECT_EQ(game::drawAppIconLeft(canvas, paint, 150.0f, 50.0f, -4.0f, 255), 0.0f);
    }
    EXPECT_EQ(paint.color, 0x80123456u);
    EXPECT_EQ(paint.textSize, 17.0f);
    EXPECT_EQ(paint.align, gfx::Paint::Right);
    EXPECT_EQ(paint.style, gfx::Paint::Stroke);
    EXPECT_EQ(paint.strokeWidth, 3.0f);
    EXPECT_TRUE(paint.bold);

    gfxtest::keepPicture(*bitmap, "badge.png");
    std::vector<std::uint32_t> px = bitmap->readPixels();
    // The disc spans x 90..140 and y 25..75: its centre is drawn, the gap
    // up to x = 150 and the corners of its box are not.
    EXPECT_NE(gfxtest::at(px, 200, 115, 50), 0xff000000u);
    EXPECT_EQ(gfxtest::at(px, 200, 145, 50), 0xff000000u);
    EXPECT_EQ(gfxtest::at(px, 200, 88, 50), 0xff000000u);
    // The point is 23 px from the centre both ways, about 32.5 in a straight line, and so outside
    // the radius of 25 though inside the box.
    EXPECT_EQ(gfxtest::at(px, 200, 92, 27), 0xff000000u) << "cut to a circle";
}

// The logo is decoded once per process, so this runs in a fresh one: the
// program again with only the probe below, its asset folder holding a broken
// logo. Whole-program and shuffled runs see the same as ctest's.
TEST(LogoBadgeTest, AnUndecodableLogoLeavesTheBadgeOut) {
    std::string const dir = testsupport::makeTempDir("assets");
    ASSERT_TRUE(platform::fs::ensureDir(dir + "/assets/images"));
    {
        // The inner block closes the stream, so the bytes are on disk before the second process
        // looks for the logo.
        std::ofstream f(dir + "/assets/images/logo_menu.png", std::ios::binary);
        f << "not a picture";
    }
    testsupport::ProbeRun const run =
        testsupport::runProbe("TARROWBY_ASSET_DIR='" + dir + "'", "LogoBadgeProbe.*", "2>&1");
    EXPECT_EQ(run.status, 0) << run.text;
    // The exit status alone is not enough, because a filter that matches no test can also end with
    // 0. The summary line proves that the probe ran.
    EXPECT_NE(run.text.find("[  PASSED  ] 1 test"), std::string::npos) << run.text;
}

// Started by the test above only (see test_main.cpp).
TEST(LogoBadgeProbe, AnUndecodableLogoLeavesTheBadgeOut) {
    gfxtest::Env env;
    ASSERT_TRUE(env.renderer);
    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(100, 100));
    ASSERT_TRUE(bitmap);
    {
        gfx::Canvas canvas = bitmap->beginDraw();
        canvas.drawColor(0xff000000u);
        gfx::Paint paint;
        EXPECT_EQ(game::drawAppIconLeft(canvas, paint, 90.0f, 50.0f, 50.0f, 255), 0.0f);
        EXPECT_EQ(game::drawAppIconLeft(canvas, paint, 90.0f, 50.0f, 50.0f, 255), 0.0f) << "not tried again";
    }
    // A return of 0 must also mean that nothing was painted, not even a placeholder.
    for (std::uint32_t p : bitmap->readPixels()) ASSERT_EQ(p, 0xff000000u);
}

}  // namespace
