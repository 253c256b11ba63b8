// Canvas primitives, transforms, clips, layers, light holes and the shared
// texture cache, drawn through the real SDL renderer and read back.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include <gtest/gtest.h>
#include <unistd.h>

#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/color.h"
#include "gfx/texture_cache.h"
#include "gfx/gfx_test_env.h"
#include "support/xvfb.h"

namespace {

using gfxtest::at;
using gfxtest::channelDiff;
using gfxtest::Env;

// Runs `fn` on a fresh w by h bitmap and returns its pixels row by row, so (x, y) sits at y * w +
// x. The result is empty when the bitmap cannot be made, which is why tests that index it directly
// check the size first. Callers hold an Env meanwhile, since the bitmap needs a renderer.
std::vector<std::uint32_t> drawInto(int w, int h, std::function<void(gfx::Canvas&)> const& fn,
                                    std::string const& keepAs = "") {
    std::unique_ptr<gfx::Bitmap> bm(gfx::Bitmap::create(w, h));
    if (!bm) return {};
    {
        // The inner scope ends the canvas before the pixels are read: its destructor composites
        // layers left open and gives the render target back, so a read inside the scope could miss
        // drawing.
        gfx::Canvas c = bm->beginDraw();
        fn(c);
    }
    if (!keepAs.empty()) gfxtest::keepPicture(*bm, keepAs);
    return bm->readPixels();
}

// Sets the colour and leaves the rest of the paint at its defaults, under which shapes are filled.
// Colours are 0xAARRGGBB with straight alpha going in, while pixels read back are premultiplied:
// 0x80ff0000 drawn on an empty bitmap comes back as 0x80800000.
gfx::Paint fill(std::uint32_t colour) {
    gfx::Paint p;
    p.color = colour;
    return p;
}

// Thirty stripes 10 pixels wide and `height` tall, the odd ones in `odd`.
void drawStripes(gfx::Canvas& c, int height, std::uint32_t odd) {
    // The stripes cover x from 0 to 300, matching the kSize of the tests that use them as a
    // background. A caller picking a translucent `odd` gets a background whose alpha varies as
    // well as its colour.
    for (int i = 0; i < 30; ++i)
        c.drawRect(static_cast<float>(10 * i), 0, static_cast<float>(10 * i + 10), static_cast<float>(height),
                   fill(i % 2 ? odd : 0xff99cc33u));
}

// Pixels that differ from "colour inside [x0,x1)x[y0,y1), transparent outside".
int rectMismatches(std::vector<std::uint32_t> const& px, int w, int h, std::uint32_t colour, int x0, int y0, int x1,
                   int y1) {
    // The right and bottom edges are exclusive, as with the rectangles drawn. Passing colour 0
    // with an empty rectangle turns this into a check that the picture is blank.
    int bad = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool in = x >= x0 && x < x1 && y >= y0 && y < y1;
            if (at(px, w, x, y) != (in ? colour : 0u)) ++bad;
        }
    return bad;
}

TEST(ColourTest, PackingAndHsv) {
    EXPECT_EQ(gfx::argb(0x12, 0x34, 0x56, 0x78), 0x12345678u);
    // 300 is 0x12c, of which the low byte 0x2c stays, and -1 keeps 0xff.
    EXPECT_EQ(gfx::argb(255, 300, -1, 0), 0xff2cff00u);  // channels are masked, not clamped
    EXPECT_EQ(gfx::rgb(1, 2, 3), 0xff010203u);
    EXPECT_EQ(gfx::withAlpha(0x80abcdefu, 0x10), 0x10abcdefu);
    EXPECT_EQ(gfx::alphaOf(0x80abcdefu), 0x80);
    EXPECT_EQ(gfx::redOf(0x80abcdefu), 0xab);
    EXPECT_EQ(gfx::greenOf(0x80abcdefu), 0xcd);
    EXPECT_EQ(gfx::blueOf(0x80abcdefu), 0xef);
    struct Case {
        float h, s, v;
        std::uint32_t want;
    };
    // Hue wraps in both directions: -120 gives the blue of 240 and 780 the yellow of 60. For (30,
    // 0.5, 0.8) the largest channel is 0.8 * 255 = 204 (cc), the smallest half of that, 102 (66),
    // and green lies midway at 153 (99). With no saturation 0.5 gives 127.5, which rounds up to
    // 0x80.
    Case const cases[] = {
        {0, 1, 1, 0xffff0000u},     {60, 1, 1, 0xffffff00u},   {120, 1, 1, 0xff00ff00u},
        {180, 1, 1, 0xff00ffffu},   {240, 1, 1, 0xff0000ffu},  {300, 1, 1, 0xffff00ffu},
        {360, 1, 1, 0xffff0000u},   {-120, 1, 1, 0xff0000ffu}, {720 + 60, 1, 1, 0xffffff00u},
        {30, 0.5f, 0.8f, 0xffcc9966u}, {0, 0, 0.5f, 0xff808080u}, {200, 0.25f, 0, 0xff000000u},
    };
    for (auto const& c : cases) EXPECT_EQ(gfx::hsvToRgb(c.h, c.s, c.v), c.want) << c.h << " " << c.s << " " << c.v;
}

TEST(CanvasTest, RectanglesFillExactlyTheirPixels) {
    Env env;
    ASSERT_TRUE(env.renderer);
    // l, t, r, b are in the coordinates that `setup` leaves behind; x0 to y1 are the device pixels
    // expected, right and bottom exclusive.
    struct Case {
        char const* name;
        std::function<void(gfx::Canvas&)> setup;
        float l, t, r, b;
        int x0, y0, x1, y1;
    };
    // Mirroring about x = 50 maps x to 100 - x, so 10..30 lands on 70..90. The quarter turn about
    // (50, 50) maps (x, y) to (100 - y, x), so x 50..70, y 50..60 becomes x 40..50, y 50..70.
    // Edges round to the nearest pixel one by one: 10.4 to 10, 10.6 to 11.
    Case const cases[] = {
        {"plain", [](gfx::Canvas&) {}, 10, 20, 30, 50, 10, 20, 30, 50},
        {"corners given backwards", [](gfx::Canvas&) {}, 30, 50, 10, 20, 10, 20, 30, 50},
        {"translate", [](gfx::Canvas& c) { c.translate(5, 7); }, 0, 0, 10, 10, 5, 7, 15, 17},
        {"scale", [](gfx::Canvas& c) { c.scale(2, 3); }, 5, 5, 10, 10, 10, 15, 20, 30},
        {"translate then scale", [](gfx::Canvas& c) { c.translate(10, 10); c.scale(2, 2); }, 0, 0, 5, 5, 10, 10, 20, 20},
        {"mirrored", [](gfx::Canvas& c) { c.scale(-1, 1, 50, 0); }, 10, 10, 30, 20, 70, 10, 90, 20},
        {"flipped", [](gfx::Canvas& c) { c.scale(1, -1, 0, 50); }, 10, 10, 30, 20, 10, 80, 30, 90},
        {"quarter turn about a point", [](gfx::Canvas& c) { c.rotate(90, 50, 50); }, 50, 50, 70, 60, 40, 50, 50, 70},
        {"translate then turn", [](gfx::Canvas& c) { c.translate(10, 0); c.rotate(90); }, 0, 0, 10, 4, 6, 0, 10, 10},
        {"half-pixel edges round", [](gfx::Canvas&) {}, 10.4f, 10.6f, 20.4f, 20.6f, 10, 11, 20, 21},
        // Large opaque rectangles take the renderer's plain fill.
        {"large, half-pixel edges", [](gfx::Canvas&) {}, 5.4f, 10.6f, 90.4f, 80.6f, 5, 11, 90, 81},
        {"large, clipped", [](gfx::Canvas& c) { c.clipRect(20, 0, 100, 60); }, 0, 0, 100, 100, 20, 0, 100, 60},
    };
    for (auto const& c : cases) {
        auto px = drawInto(100, 100, [&](gfx::Canvas& canvas) {
            c.setup(canvas);
            canvas.drawRect(c.l, c.t, c.r, c.b, fill(0xffff0000u));
        });
        // Stops here if the bitmap could not be made, since rectMismatches indexes the vector
        // without a bounds check of its own.
        ASSERT_EQ(px.size(), 10000u);
        EXPECT_EQ(rectMismatches(px, 100, 100, 0xffff0000u, c.x0, c.y0, c.x1, c.y1), 0) << c.name;
    }
}

TEST(CanvasTest, AdjacentRectanglesLeaveNoSeam) {
    Env env;
    // A tile size that is not a whole number of pixels.
    auto px = drawInto(100, 20, [](gfx::Canvas& c) {
        // Neighbours compute their shared edge with the same product, so both round it alike: the
        // first tile ends at 10.6, drawn as 11, and the second starts there. The half-transparent
        // fill exposes either error, as an overlap would be denser and a gap would be empty.
        for (int i = 0; i < 9; ++i) c.drawRect(i * 10.6f, 0, (i + 1) * 10.6f, 20, fill(0x80ff0000u));
    });
    // Nine tiles reach 95.4, which rounds to 95, so columns 0 to 94 are covered. Half-transparent
    // red reads back premultiplied, hence 80 in both alpha and red.
    for (int x = 0; x < 95; ++x) EXPECT_EQ(at(px, 100, x, 10), 0x80800000u) << x;
}

TEST(CanvasTest, RotatedRectangleIsAQuad) {
    Env env;
    auto px = drawInto(100, 100, [](gfx::Canvas& c) {
        // The square has a half side of 20, so once turned its corners lie 28.3 from the centre
        // and the top one is near y = 21.7. Pixel (32, 32) is about 24.7 from the centre along the
        // diagonal, past the side at 20, and so is empty.
        c.rotate(45, 50, 50);
        c.drawRect(30, 30, 70, 70, fill(0xff00ff00u));
    });
    EXPECT_EQ(at(px, 100, 50, 50), 0xff00ff00u);
    EXPECT_EQ(at(px, 100, 50, 25), 0xff00ff00u);  // the top corner now points up
    EXPECT_EQ(at(px, 100, 32, 32), 0u);           // the old corner is empty
    EXPECT_EQ(at(px, 100, 67, 67), 0u);
}

TEST(CanvasTest, TransformsComposeOnTheLocalSide) {
    Env env;
    gfx::Canvas c(env.renderer, 100, 100);
    // Applies the canvas matrix to a point by hand: a and b carry the x axis, c and d the y axis,
    // e and f the offset.
    auto map = [&](float x, float y) {
        auto const& m = c.matrix();
        return std::pair<float, float>(m.a * x + m.c * y + m.e, m.b * x + m.d * y + m.f);
    };
    c.translate(10, 20);
    c.scale(2, 3);
    // The point is scaled first and moved second: (1, 1) becomes (2, 3), then (12, 23). The
    // opposite order would give (22, 63).
    EXPECT_EQ(map(1, 1), (std::pair<float, float>(12, 23)));
    c.rotate(90);  // later calls act in the coordinates set up before
    // The turn acts first on the point: (1, 0) becomes (0, 1), the scale makes it (0, 3) and the
    // translation (10, 23).
    auto p = map(1, 0);
    EXPECT_NEAR(p.first, 10, 1e-5);
    EXPECT_NEAR(p.second, 23, 1e-5);
    EXPECT_FALSE(c.axisAligned());  // a quarter turn is a rotation too

    gfx::Canvas d(env.renderer, 100, 100);
    // Scaling by -1 about x = 40 maps x to 80 - x, so the offset is twice the pivot.
    d.scale(-1, 1, 40, 0);
    EXPECT_EQ(d.matrix().a, -1);
    EXPECT_EQ(d.matrix().e, 80);
    d.rotate(30, 5, 5);
    EXPECT_FALSE(d.axisAligned());
    // Under the mirror the pivot (5, 5) lies at (75, 5), and turning about it must leave it there.
    // The tolerance allows for the float sines and cosines.
    auto const& m = d.matrix();
    // The pivot stays where it was.
    EXPECT_NEAR(m.a * 5 + m.c * 5 + m.e, 75, 1e-4);
    EXPECT_NEAR(m.b * 5 + m.d * 5 + m.f, 5, 1e-4);
    // Taking the turn back has to count as axis aligned again, even though the matrix has been
    // through sines and cosines in between.
    d.rotate(-30, 5, 5);
    EXPECT_TRUE(d.axisAligned());
}

TEST(CanvasTest, ClipOutsideTheClipDrawsNothingUntilRestore) {
    Env env;
    auto px = drawInto(100, 100, [](gfx::Canvas& c) {
        // clipRect intersects with the clip in force and reports whether anything is left. The
        // 60..90 square below does not meet 10..50, so that call returns false.
        EXPECT_TRUE(c.clipRect(10, 10, 50, 50));
        int depth = c.save();
        EXPECT_EQ(depth, 1);
        EXPECT_FALSE(c.clipRect(60, 60, 90, 90));
        // Each kind of primitive is tried in the empty clip, because rectangles, masks, lines,
        // text and whole-clip fills do not draw in the same way and each has to respect it.
        gfx::Paint p = fill(0xffffffffu);
        c.drawRect(0, 0, 100, 100, p);
        c.drawCircle(30, 30, 10, p);
        c.drawRadialGlow(30, 30, 10, 0xffffffffu);
        c.drawLine(0, 0, 100, 100, p);
        c.drawText("Hallo", 20, 30, p);
        c.drawColor(0xffffffffu);
        // Still nothing after a further clip inside the empty one.
        EXPECT_FALSE(c.clipRect(0, 0, 100, 100));
        c.drawRect(0, 0, 100, 100, p);
        // Brings back the 10..50 clip saved above, which the blue rectangle, far larger than it,
        // then fills exactly.
        c.restore();
        c.drawRect(0, 0, 100, 100, fill(0xff0000ffu));
    });
    EXPECT_EQ(rectMismatches(px, 100, 100, 0xff0000ffu, 10, 10, 50, 50), 0);
}

TEST(CanvasTest, ClipUsesTheBoxOfTheMappedCorners) {
    Env env;
    auto px = drawInto(100, 100, [](gfx::Canvas& c) {
        // The translation is in device pixels because it comes before the scale, so local x = 5
        // lands at 10.5. A clip widens outwards, 10.5 down to 10 and 20.7 up to 21, whereas a
        // drawn rectangle's edges round to the nearest pixel.
        c.translate(0.5f, 0);
        c.scale(2, 2);
        EXPECT_TRUE(c.clipRect(5, 5, 10.1f, 10));  // device x 10.5..20.7 -> 10..21
        c.drawColor(0xff00ff00u);
    });
    EXPECT_EQ(rectMismatches(px, 100, 100, 0xff00ff00u, 10, 10, 21, 20), 0);
}

TEST(CanvasTest, RotatedClipTakesTheBoxOfAllFourCorners) {
    Env env;
    bool clipped = false;
    auto px = drawInto(100, 100, [&](gfx::Canvas& c) {
        // The turn sends (35, 35) to about (50, 28.8) and (65, 65) to about (50, 71.2). A box made
        // from those two corners alone would have no width and the clip would come out empty.
        c.rotate(45, 50, 50);
        // Two opposite corners of this square share a device column at 45
        // degrees; the clip is the box of all four, about 28..72 each way.
        clipped = c.clipRect(35, 35, 65, 65);
        // drawColor fills the clip, so the painted pixels show its extent: (26, 50) and (50, 74)
        // lie just outside the box.
        c.drawColor(0xff00ff00u);
    });
    EXPECT_TRUE(clipped);
    EXPECT_EQ(at(px, 100, 50, 50), 0xff00ff00u);
    EXPECT_EQ(at(px, 100, 30, 50), 0xff00ff00u);
    EXPECT_EQ(at(px, 100, 50, 70), 0xff00ff00u);
    EXPECT_EQ(at(px, 100, 26, 50), 0u);
    EXPECT_EQ(at(px, 100, 50, 74), 0u);
}

TEST(CanvasTest, RestoreToCount) {
    Env env;
    gfx::Canvas c(env.renderer, 100, 100);
    // save returns the depth it has just reached, and restoreToCount(n) undoes that save and the
    // later ones, leaving depth n - 1. Here the first save holds the untouched state, the second
    // the translation by 5, and the third the clip as well.
    c.save();
    c.translate(5, 5);
    c.save();
    c.clipRect(0, 0, 10, 10);
    EXPECT_EQ(c.save(), 3);
    c.restoreToCount(5);  // beyond the depth: nothing
    EXPECT_EQ(c.depth(), 3);
    // Drops the second and third saves and returns to what the second one stored: the translation
    // is in place and the clip is not yet set.
    c.restoreToCount(2);
    EXPECT_EQ(c.depth(), 1);
    EXPECT_EQ(c.matrix().e, 5);
    EXPECT_FALSE(c.currentState().clipOn);
    c.save();
    c.save();
    // A count of 0 empties the stack just as 1 would, back to the state before the first save, so
    // the offset is 0 again.
    c.restoreToCount(0);
    EXPECT_EQ(c.depth(), 0);
    EXPECT_EQ(c.matrix().e, 0);
    c.restore();  // empty stack: nothing
    EXPECT_EQ(c.depth(), 0);
    // Keeping the value from save and handing it to restoreToCount is the pairing used for layers
    // too: it holds even when the code in between leaves saves of its own open.
    int d = c.save();
    c.scale(3, 3);
    c.save();
    c.restoreToCount(d);  // undoes that save and everything after it
    EXPECT_EQ(c.depth(), 0);
    EXPECT_EQ(c.matrix().a, 1);
}

TEST(CanvasTest, StrokeBandsAndFillAndStroke) {
    Env env;
    gfx::Paint p = fill(0xffffffffu);
    // The stroke width stays at the paint's default for this first outline.
    p.style = gfx::Paint::Stroke;
    auto stroked = drawInto(50, 50, [&](gfx::Canvas& c) { c.drawRect(10, 10, 30, 30, p); });
    int lit = 0;
    // An outline through pixels 10 to 30 inclusive is a square 21 pixels wide, so 4 * 21 - 4 = 80
    // pixels are lit, each corner counted once.
    for (auto v : stroked) lit += v != 0;
    EXPECT_EQ(lit, 80);  // a one-pixel outline, corners 10 and 30 included
    EXPECT_EQ(at(stroked, 50, 10, 10), 0xffffffffu);
    EXPECT_EQ(at(stroked, 50, 30, 30), 0xffffffffu);
    EXPECT_EQ(at(stroked, 50, 20, 20), 0u);

    p.strokeWidth = 4;  // bands of 4 centred on the edges
    auto wide = drawInto(50, 50, [&](gfx::Canvas& c) { c.drawRect(10, 10, 30, 30, p); });
    // The left band runs from 10 - 2 = 8 to 10 + 2 = 12 with the right end exclusive, so columns 8
    // to 11 are lit and 7 and 12 are not.
    EXPECT_EQ(at(wide, 50, 8, 20), 0xffffffffu);
    EXPECT_EQ(at(wide, 50, 11, 20), 0xffffffffu);
    EXPECT_EQ(at(wide, 50, 12, 20), 0u);
    EXPECT_EQ(at(wide, 50, 7, 20), 0u);

    p.style = gfx::Paint::FillAndStroke;
    // With no width the result is the plain filled rectangle, ending before 30; an added outline
    // would light column and row 30 as well.
    p.strokeWidth = 0;  // fills only
    auto filled = drawInto(50, 50, [&](gfx::Canvas& c) { c.drawRect(10, 10, 30, 30, p); });
    EXPECT_EQ(rectMismatches(filled, 50, 50, 0xffffffffu, 10, 10, 30, 30), 0);
}

TEST(CanvasTest, Lines) {
    Env env;
    gfx::Paint p = fill(0xffff00ffu);
    p.strokeWidth = 2;
    // The end points are given right to left and the band still comes out whole. Width 2 centred
    // on y = 50 covers rows 49 and 50, and the ends stop at 10 and 90 with no caps.
    auto horizontal = drawInto(100, 100, [&](gfx::Canvas& c) { c.drawLine(90, 50, 10, 50, p); });
    EXPECT_EQ(rectMismatches(horizontal, 100, 100, 0xffff00ffu, 10, 49, 90, 51), 0);
    // Under a quarter turn the horizontal line is still a filled rectangle.
    auto turned = drawInto(100, 100, [&](gfx::Canvas& c) {
        // The turn maps (x, 50) to (50, x), so the band becomes columns 49 and 50 from y = 10 to
        // 90.
        c.rotate(90, 50, 50);
        c.drawLine(10, 50, 90, 50, p);
    });
    EXPECT_EQ(rectMismatches(turned, 100, 100, 0xffff00ffu, 49, 10, 51, 90), 0);
    auto point = drawInto(100, 100, [&](gfx::Canvas& c) { c.drawLine(20, 20, 20, 20, p); });
    EXPECT_EQ(rectMismatches(point, 100, 100, 0, 0, 0, 0, 0), 0);
    p.strokeWidth = 3;
    // Half the width is 1.5, while (50, 40) is about 7 pixels off the line. (95, 95) lies on its
    // extension, past the end point.
    auto diagonal = drawInto(100, 100, [&](gfx::Canvas& c) { c.drawLine(10, 10, 90, 90, p); });
    EXPECT_EQ(at(diagonal, 100, 50, 50), 0xffff00ffu);
    EXPECT_EQ(at(diagonal, 100, 30, 30), 0xffff00ffu);
    EXPECT_EQ(at(diagonal, 100, 50, 40), 0u);
    EXPECT_EQ(at(diagonal, 100, 95, 95), 0u);
}

TEST(CanvasTest, DiscsAndRings) {
    Env env;
    gfx::Paint p = fill(0xffff0000u);
    // Pixels more than half covered are counted and compared with the area, pi * 100 = 314; the
    // margin of 12 allows for the soft edge. The centre of pixel (50, 61) is 11.5 away, outside
    // the radius.
    auto disc = drawInto(100, 100, [&](gfx::Canvas& c) { c.drawCircle(50, 50, 10, p); });
    int covered = 0;
    for (auto v : disc) covered += gfx::alphaOf(v) > 127;
    EXPECT_NEAR(covered, 314, 12);
    EXPECT_EQ(at(disc, 100, 50, 50), 0xffff0000u);
    EXPECT_EQ(at(disc, 100, 50, 61), 0u);

    // Scaled: the mask is made at the device radius.
    auto scaled = drawInto(100, 100, [&](gfx::Canvas& c) {
        // The centre goes to (50, 50) and the radius to 20, so the top of the disc is at y = 30:
        // row 31 is fully inside and row 28 is clear.
        c.scale(2, 2);
        c.drawCircle(25, 25, 10, p);
    });
    EXPECT_EQ(at(scaled, 100, 50, 31), 0xffff0000u);
    EXPECT_EQ(at(scaled, 100, 50, 28), 0u);

    // A radius of zero or below draws nothing, and must not be raised to the one-pixel minimum
    // that small positive radii get.
    auto nothing = drawInto(100, 100, [&](gfx::Canvas& c) {
        c.drawCircle(50, 50, 0, p);
        c.drawCircle(50, 50, -3, p);
    });
    EXPECT_EQ(rectMismatches(nothing, 100, 100, 0, 0, 0, 0, 0), 0);

    auto tiny = drawInto(100, 100, [&](gfx::Canvas& c) { c.drawCircle(50, 50, 0.6f, p); });
    EXPECT_GT(gfx::alphaOf(at(tiny, 100, 49, 49)), 100);  // a radius-1 disc
    EXPECT_EQ(at(tiny, 100, 47, 47), 0u);

    gfx::Paint ring = p;
    ring.style = gfx::Paint::Stroke;
    ring.strokeWidth = 2;
    // The stroke is centred on the radius, from 9 to 11. Pixel (50, 40) has its centre 9.5 away
    // and is in the band, while (50, 44) at 5.5 is in the hole.
    auto thin = drawInto(100, 100, [&](gfx::Canvas& c) { c.drawCircle(50, 50, 10, ring); });
    EXPECT_EQ(at(thin, 100, 50, 50), 0u);
    EXPECT_GT(gfx::alphaOf(at(thin, 100, 50, 40)), 200);
    EXPECT_EQ(at(thin, 100, 50, 44), 0u);

    ring.strokeWidth = 30;  // wider than the radius: drawn as wide as the radius
    // The width of 30 is cut to the radius, 10, so the band runs from 5 to 15: (50, 37) is 12.5
    // away and lit, (50, 32) is 17.5 away and clear, and the centre stays open.
    auto clamped = drawInto(100, 100, [&](gfx::Canvas& c) { c.drawCircle(50, 50, 10, ring); });
    EXPECT_EQ(at(clamped, 100, 50, 50), 0u);
    EXPECT_GT(gfx::alphaOf(at(clamped, 100, 50, 37)), 200);
    EXPECT_EQ(at(clamped, 100, 50, 32), 0u);

    gfx::Paint both = p;
    both.style = gfx::Paint::FillAndStroke;
    both.strokeWidth = 2;
    // For circles this style gives exactly the filled disc: the stroke width does not make it any
    // larger, and the edge matches to the last bit.
    auto disc2 = drawInto(100, 100, [&](gfx::Canvas& c) { c.drawCircle(50, 50, 10, both); });
    EXPECT_EQ(disc2, disc);
}

// A large ring is copied in cells, leaving out those it does not touch: the
// picture is the one the whole mask gives, over a background that shows any
// blending difference, wherever the ring lies. The reference copies the mask
// where it lies wholly inside a larger picture.
TEST(CanvasTest, ALargeRingCopiedInCellsMatchesTheWholeMask) {
    Env env;
    ASSERT_TRUE(env.renderer);
    constexpr int kSize = 300;
    constexpr int kMargin = 300;
    // A margin as wide as the picture itself leaves room on every side. The third ring, for
    // example, reaches to about x = -120, which is still 180 inside the larger picture, so the
    // reference mask is never cut by an edge.
    constexpr int kBig = kSize + 2 * kMargin;
    auto background = [](gfx::Canvas& c) { drawStripes(c, kSize, 0xc0336699u); };
    struct Case {
        float cx, cy, radius, width;
        std::uint32_t colour;
    };
    Case const cases[] = {
        {150.0f, 150.0f, 120.0f, 3.0f, 0x5a96d7ffu},
        {140.3f, 161.7f, 90.0f, 12.0f, 0xffff0000u},  // off the pixel grid
        {20.3f, 30.3f, 140.0f, 1.0f, 0x80ffffffu},    // over the top left corner
        {270.0f, 250.0f, 110.0f, 4.0f, 0xc0ffe000u},  // over the bottom right corner
    };
    for (Case const& k : cases) {
        gfx::Paint ring = fill(k.colour);
        ring.style = gfx::Paint::Stroke;
        ring.strokeWidth = k.width;
        auto cells = drawInto(kSize, kSize, [&](gfx::Canvas& c) {
            background(c);
            c.drawCircle(k.cx, k.cy, k.radius, ring);
        });
        auto whole = drawInto(kBig, kBig, [&](gfx::Canvas& c) {
            c.translate(kMargin, kMargin);
            background(c);
            // ringMask takes whole device sizes, so radius and width are rounded here, with a
            // width of at least 1, to get the mask that drawCircle uses at this scale.
            int const g = static_cast<int>(std::lround(k.radius));
            int const w = std::max(static_cast<int>(std::lround(k.width)), 1);
            gfx::Cached const* mask = gfx::detail::ringMask(g, w);
            ASSERT_NE(mask, nullptr);
            // Guards the test itself: with a smaller mask the comparison would no longer exercise
            // the copying in cells.
            ASSERT_GE(mask->width, 128) << "the cells are for large rings";
            // SDL keeps the blend mode and the colour and alpha mods on the texture, and this
            // texture is shared through the cache. They are therefore set here instead of relying
            // on what the last draw left behind.
            SDL_SetTextureBlendMode(mask->texture, gfx::detail::textureBlend());
            std::uint32_t mod = k.colour;
            // A premultiplied blend adds the source colour without multiplying it by alpha, so the
            // tint has to carry the alpha already: 0x80ffffff becomes 0x80808080. Without that
            // blend the colour goes in straight.
            if (gfx::detail::premulSupported()) {
                float const a = gfx::alphaOf(mod) / 255.0f;
                mod = gfx::argb(gfx::alphaOf(mod), static_cast<int>(std::lround(gfx::redOf(mod) * a)),
                                static_cast<int>(std::lround(gfx::greenOf(mod) * a)),
                                static_cast<int>(std::lround(gfx::blueOf(mod) * a)));
            }
            SDL_SetTextureColorMod(mask->texture, gfx::redOf(mod), gfx::greenOf(mod), gfx::blueOf(mod));
            SDL_SetTextureAlphaMod(mask->texture, gfx::alphaOf(mod));
            float const half = static_cast<float>(mask->width) / 2.0f;
            // This copy goes to the renderer directly, so the canvas translation does not apply
            // and the margin is added by hand. It is added after the rounding, so that the mask's
            // corner is rounded from the same value as in the small picture. The whole-pixel
            // corner keeps the copy one to one.
            SDL_FRect dst{kMargin + std::round(k.cx - half), kMargin + std::round(k.cy - half),
                          static_cast<float>(mask->width), static_cast<float>(mask->width)};
            SDL_RenderCopyF(env.renderer, mask->texture, nullptr, &dst);
        });
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(kSize * kSize));
        ASSERT_EQ(whole.size(), static_cast<std::size_t>(kBig * kBig));
        // The background alone shows how many pixels the ring changed. Without that count, two
        // pictures that both lacked the ring would pass as equal.
        auto plain = drawInto(kSize, kSize, background);
        int differ = 0, changed = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                std::uint32_t const got = cells[static_cast<std::size_t>(y * kSize + x)];
                // Pixel (x, y) of the small picture corresponds to (x + 300, y + 300) in the large
                // one.
                differ += got != whole[static_cast<std::size_t>((y + kMargin) * kBig + x + kMargin)];
                changed += got != plain[static_cast<std::size_t>(y * kSize + x)];
            }
        EXPECT_EQ(differ, 0) << "ring of radius " << k.radius;
        EXPECT_GT(changed, 300) << "the ring is drawn, radius " << k.radius;
    }
}

// A coil's reach: the pictures painted in their colour give the pixels of
// the white masks tinted at each copy, large rings in cells included.
TEST(CanvasTest, GlowAndRingPicturesMatchTheTintedMasks) {
    Env env;
    ASSERT_TRUE(env.renderer);
    constexpr int kSize = 300;
    auto background = [](gfx::Canvas& c) { drawStripes(c, kSize, 0xff336699u); };
    struct Case {
        float cx, cy, radius, width;
        std::uint32_t glow, ring;
    };
    Case const cases[] = {
        {150.0f, 150.0f, 135.0f, 2.0f, 0x1a78c8ffu, 0x4896d7ffu},  // a coil of the third tier at tile 27
        {140.3f, 161.7f, 40.0f, 1.0f, 0xc0ff8000u, 0x5affffffu},   // small and off the pixel grid
        {20.0f, 30.0f, 140.0f, 6.0f, 0x80ffffffu, 0xffff0000u},    // over a corner
    };
    for (Case const& k : cases) {
        gfx::Paint ring = fill(k.ring);
        ring.style = gfx::Paint::Stroke;
        ring.strokeWidth = k.width;
        // The reference path: white masks tinted by the texture mods as they are copied. The other
        // path below draws the same glow and ring from pictures that already hold their colour.
        auto tinted = drawInto(kSize, kSize, [&](gfx::Canvas& c) {
            background(c);
            c.drawRadialGlow(k.cx, k.cy, k.radius, k.glow);
            c.drawCircle(k.cx, k.cy, k.radius, ring);
        });
        auto pictures = drawInto(kSize, kSize, [&](gfx::Canvas& c) {
            background(c);
            c.drawGlowPicture(k.cx, k.cy, k.radius, k.glow);
            c.drawRingPicture(k.cx, k.cy, k.radius, k.width, k.ring);
        });
        auto plain = drawInto(kSize, kSize, background);
        ASSERT_EQ(tinted.size(), pictures.size());
        int worst = 0, changed = 0;
        for (std::size_t i = 0; i < tinted.size(); ++i) {
            worst = std::max(worst, channelDiff(tinted[i], pictures[i]));
            changed += pictures[i] != plain[i];
        }
        // SDL blends an unmodulated copy by another formula than a tinted
        // one; the two part by a few levels at most.
        EXPECT_LE(worst, 4) << "radius " << k.radius;
        EXPECT_GT(changed, 1000) << "radius " << k.radius;
    }
    // One picture per size and colour; the ring's alpha is laid on.
    std::unique_ptr<gfx::Bitmap> bm(gfx::Bitmap::create(100, 100));
    gfx::Canvas c = bm->beginDraw();
    int const before = gfx::cachedTextures();
    // The two rings differ in alpha alone and share one picture. The two glows have the same size
    // and colour at different places and share another, which makes two new entries.
    c.drawRingPicture(50, 50, 30, 2, 0x3796d7ffu);
    c.drawRingPicture(50, 50, 30, 2, 0x5a96d7ffu);
    c.drawGlowPicture(50, 50, 30, 0x1a78c8ffu);
    c.drawGlowPicture(40, 60, 30, 0x1a78c8ffu);
    EXPECT_EQ(gfx::cachedTextures(), before + 2);
    // Just the alpha differs from the glow above, 0x20 against 0x1a, and that makes a new picture:
    // a glow's alpha is part of what is cached, unlike a ring's.
    c.drawGlowPicture(50, 50, 30, 0x2078c8ffu);
    EXPECT_EQ(gfx::cachedTextures(), before + 3);
}

TEST(CanvasTest, MasksAreMadeOncePerDeviceSize) {
    Env env;
    std::unique_ptr<gfx::Bitmap> bm(gfx::Bitmap::create(100, 100));
    gfx::Canvas c = bm->beginDraw();
    // Counts are taken relative to this value, so the test does not depend on what the cache holds
    // at the start.
    int before = gfx::cachedTextures();
    c.drawCircle(20, 20, 8, fill(0xffff0000u));
    c.drawCircle(60, 20, 8, fill(0x8000ff00u));  // another colour: same mask
    c.drawCircle(60, 60, 8.3f, fill(0xff0000ffu));  // same device radius
    EXPECT_EQ(gfx::cachedTextures(), before + 1);
    c.drawCircle(60, 60, 9, fill(0xff0000ffu));
    EXPECT_EQ(gfx::cachedTextures(), before + 2);
    // A ring needs a mask of its own even at a radius whose disc is already cached.
    gfx::Paint ring = fill(0xffffffffu);
    ring.style = gfx::Paint::Stroke;
    c.drawCircle(60, 60, 9, ring);
    EXPECT_EQ(gfx::cachedTextures(), before + 3);
    // Radius 3 is rounded up to 4, so both glows use one mask, and their colours do not matter
    // because the mask is tinted at the copy. Radius 5 goes up to 6 and needs another.
    c.drawRadialGlow(50, 50, 3, 0xffffffffu);
    c.drawRadialGlow(50, 50, 4, 0xffff0000u);  // glows round up to even sizes
    EXPECT_EQ(gfx::cachedTextures(), before + 4);
    c.drawRadialGlow(50, 50, 5, 0xffffffffu);
    EXPECT_EQ(gfx::cachedTextures(), before + 5);
}

TEST(CanvasTest, GlowFadesOutFromItsCentre) {
    Env env;
    // The fade has a bend at 0.55 of the radius, where 0.55 of the opacity is left: 22 / 40 = 0.55
    // and 0.55 * 255 is about 140. The column at x = 72 sits just there. Row 92 is 42.5 from the
    // centre, past the radius of 40.
    auto px = drawInto(100, 100, [](gfx::Canvas& c) { c.drawRadialGlow(50, 50, 40, 0xffffff00u); });
    int centre = gfx::alphaOf(at(px, 100, 50, 50));
    int mid = gfx::alphaOf(at(px, 100, 72, 50));  // 0.55 of the radius
    EXPECT_GE(centre, 245);
    EXPECT_NEAR(mid, 140, 12);
    EXPECT_EQ(at(px, 100, 50, 92), 0u);
    EXPECT_EQ(at(px, 100, 5, 5), 0u);
    EXPECT_EQ(gfx::redOf(at(px, 100, 50, 50)), centre);  // premultiplied yellow
    EXPECT_EQ(gfx::blueOf(at(px, 100, 50, 50)), 0);
}

TEST(CanvasTest, CacheTrimsToTheMostRecentlyUsed) {
    Env env;
    // Starts from an empty cache, because the counts below are absolute.
    gfx::detail::cacheClear();
    // Each entry goes in during a frame of its own, so the order of last use is unambiguous. The
    // entries are default values, so no textures are made for them.
    for (int i = 0; i < 3073; ++i) {
        gfx::beginFrame();
        gfx::detail::cacheInsert("k" + std::to_string(i), gfx::Cached{});
    }
    EXPECT_EQ(gfx::cachedTextures(), 3073);
    // Using an old entry keeps it.
    gfx::beginFrame();
    ASSERT_NE(gfx::detail::cacheFind("k3"), nullptr);
    gfx::beginFrame();
    // This insertion finds the cache over its limit and trims it. What stays is k3, used a frame
    // ago, the 2047 entries k1026 to k3072, and the new one: 2049 in all. The 3073rd insertion
    // above did not trim, as there were just 3072 entries before it.
    gfx::detail::cacheInsert("new", gfx::Cached{});
    EXPECT_EQ(gfx::cachedTextures(), 2049);
    EXPECT_NE(gfx::detail::cacheFind("k3"), nullptr);
    EXPECT_NE(gfx::detail::cacheFind("new"), nullptr);
    EXPECT_NE(gfx::detail::cacheFind("k1026"), nullptr);
    EXPECT_EQ(gfx::detail::cacheFind("k1025"), nullptr);
    EXPECT_EQ(gfx::detail::cacheFind("k0"), nullptr);
    EXPECT_NE(gfx::detail::cacheFind("k3072"), nullptr);
}

TEST(CanvasTest, LayerCompositesAtItsPaintsOpacity) {
    Env env;
    // The red in this paint has no effect: the layer takes its alpha and nothing else. A tint
    // would show in the right half, where the white would lose its green.
    gfx::Paint half = fill(0x80ff0000u);
    auto px = drawInto(60, 40, [&](gfx::Canvas& c) {
        c.drawColor(0xff0000ffu);
        int d = c.saveLayer(0, 0, 60, 40, &half);
        EXPECT_EQ(d, 1);
        c.drawRect(0, 0, 30, 40, fill(0xffff0000u));
        c.drawRect(30, 0, 60, 40, fill(0x80ffffffu));
        // Closing the layer is what composites it. Opaque red at 128/255 over blue leaves red 0x80
        // and blue 0x7f.
        c.restoreToCount(d);
        EXPECT_EQ(c.depth(), 0);
    });
    EXPECT_LE(channelDiff(at(px, 60, 10, 10), 0xff80007fu), 2);
    // Half-white at half opacity: a quarter white over blue.
    EXPECT_LE(channelDiff(at(px, 60, 45, 10), 0xff4040ffu), 2);
}

TEST(CanvasTest, OpaqueLayerLooksLikeDrawingDirectly) {
    Env env;
    // Translucent shapes that overlap, so that an error in how the layer stores colour and alpha
    // would show both at their edges and where they cross.
    auto scene = [](gfx::Canvas& c) {
        c.drawRect(5, 5, 40, 30, fill(0x9020c040u));
        c.drawCircle(30, 20, 12, fill(0xa0ff8000u));
        c.drawRadialGlow(20, 20, 15, 0xc00000ffu);
    };
    auto direct = drawInto(60, 40, [&](gfx::Canvas& c) {
        c.drawColor(0xff808080u);
        scene(c);
    });
    auto layered = drawInto(60, 40, [&](gfx::Canvas& c) {
        c.drawColor(0xff808080u);
        // The empty rectangle does not cut the drawing off and the null paint means full opacity,
        // so the whole scene must come through.
        int d = c.saveLayer(0, 0, 0, 0, nullptr);
        scene(c);
        c.restoreToCount(d);
    });
    int worst = 0;
    // A few levels are allowed, because the layered picture is rounded once in the layer and again
    // when it is composited.
    for (std::size_t i = 0; i < direct.size(); ++i) worst = std::max(worst, channelDiff(direct[i], layered[i]));
    EXPECT_LE(worst, 3);
}

TEST(CanvasTest, NestedSaveInsideALayerKeepsTheLayerOpen) {
    Env env;
    gfx::Paint half = fill(0x80000000u);
    auto px = drawInto(40, 40, [&](gfx::Canvas& c) {
        c.drawColor(0xff0000ffu);
        int d = c.saveLayer(0, 0, 40, 40, &half);
        c.save();
        c.translate(20, 0);
        // Pops the plain save and not the layer: it takes back the translation, so the red
        // rectangle starts at x = 0, and leaves drawing inside the layer. Compositing already here
        // would put the rectangle on the bitmap at full opacity.
        c.restore();
        c.drawRect(0, 0, 20, 40, fill(0xffff0000u));  // still inside the layer
        c.restoreToCount(d);
    });
    EXPECT_LE(channelDiff(at(px, 40, 10, 10), 0xff80007fu), 2);
    EXPECT_EQ(at(px, 40, 30, 10), 0xff0000ffu);
}

// Expected keep factor at a pixel for a hole centred at (cx, cy).
float holeKeep(int x, int y, float cx, float cy, float r, float strength) {
    // Distance is measured from the pixel's centre, hence the 0.5, and as a fraction of the
    // radius.
    double t = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
    // Two straight pieces that meet at 0.55: the mask falls from 1 at the centre to 0.55 there,
    // then to 0 at the rim. At t = 0.275, for instance, it is 1 - 0.225 = 0.775.
    double mask = t < 0.55 ? 1 - t * 0.45 / 0.55 : t < 1 ? 0.55 * (1 - t) / 0.45 : 0;
    // The strength is cut down to a whole number of 255ths, as an alpha mod would hold it: 0.5
    // counts as 127/255.
    return static_cast<float>(1 - mask * std::floor(strength * 255) / 255);
}

TEST(CanvasTest, LightHoleKeepsOneMinusMaskTimesStrength) {
    Env env;
    std::uint32_t base = 0xff4080c0u;
    auto px = drawInto(100, 100, [&](gfx::Canvas& c) {
        c.drawColor(base);
        // A hole scales down what is already there, colour and alpha alike, instead of painting
        // over it. The expected pixel is therefore the opaque base with all four channels
        // multiplied by the same factor.
        c.punchRadialHole(50, 50, 30, 0.8f);
    });
    int worst = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            float k = holeKeep(x, y, 50, 50, 30, 0.8f);
            std::uint32_t want = gfx::argb(static_cast<int>(std::lround(255 * k)), static_cast<int>(std::lround(0x40 * k)),
                                           static_cast<int>(std::lround(0x80 * k)), static_cast<int>(std::lround(0xc0 * k)));
            worst = std::max(worst, channelDiff(at(px, 100, x, y), want));
        }
    EXPECT_LE(worst, 8);
    EXPECT_EQ(at(px, 100, 5, 5), base);
    // At the centre about a fifth is kept, 0.2 * 255 = 51, and slightly more because the pixel's
    // centre is a little off the hole's.
    EXPECT_LE(gfx::alphaOf(at(px, 100, 50, 50)), 60);
}

TEST(CanvasTest, NightLayerWithLightHoles) {
    Env env;
    auto px = drawInto(120, 60, [](gfx::Canvas& c) {
        c.drawColor(0xffffffffu);
        // The darkness goes into a layer so that the holes take away darkness and not the white
        // below. Punched straight into the bitmap they would make the scene itself transparent.
        int d = c.saveLayer(0, 0, 120, 60, nullptr);
        c.drawColor(0xd0000020u);
        c.punchRadialHole(30, 30, 20, 1.0f);
        c.punchRadialHole(90, 30, 20, 0.5f);
        c.restoreToCount(d);
    }, "night_layer.png");
    // Full strength at the centre lets the white through, half strength half of it.
    EXPECT_GE(gfx::redOf(at(px, 120, 30, 30)), 245);
    int halfLit = gfx::redOf(at(px, 120, 90, 30));
    // The darkness has alpha 0xd0 = 208. Half of it stays at the centre of this hole, so the white
    // comes through at about 255 - 104 = 151, less one for rounding.
    EXPECT_NEAR(halfLit, 255 - 0xd0 / 2 - 1, 10);
    EXPECT_LE(channelDiff(at(px, 120, 60, 5), 0xff2f2f47u), 3);  // plain darkness
}

TEST(CanvasTest, SteadyFramesMakeNoTextures) {
    Env env;
    std::unique_ptr<gfx::Bitmap> bm(gfx::Bitmap::create(200, 100));
    gfx::Paint half = fill(0x80ffffffu);
    auto frame = [&] {
        gfx::beginFrame();
        gfx::Canvas c = bm->beginDraw();
        c.drawColor(0xff203040u);
        c.drawCircle(20, 20, 10, fill(0xffff0000u));
        c.drawRadialGlow(60, 40, 20, 0x80ffff00u);
        c.drawText("Guten Morgen", 10, 80, fill(0xffffffffu));
        int d = c.saveLayer(0, 0, 200, 100, &half);
        c.drawColor(0xc0000000u);
        c.punchRadialHole(100, 50, 30, 1.0f);
        c.restoreToCount(d);
    };
    // The first two frames fill the caches for masks and text and the pool of layer textures. From
    // then on the same frame must manage with what is there, so the counter has to stand still.
    frame();
    frame();
    auto made = gfx::detail::texturesCreated();
    frame();
    frame();
    EXPECT_EQ(gfx::detail::texturesCreated(), made);
}

TEST(CanvasTest, DrawCallCounter) {
    Env env;
    std::unique_ptr<gfx::Bitmap> bm(gfx::Bitmap::create(50, 50));
    gfx::Canvas c = bm->beginDraw();
    // Resets the counter after beginDraw, so that the counts below start with the first rectangle.
    gfx::beginFrame();
    EXPECT_EQ(gfx::drawCalls(), 0);
    c.drawRect(0, 0, 10, 10, fill(0xffffffffu));
    EXPECT_EQ(gfx::drawCalls(), 1);
    gfx::Paint stroke = fill(0xffffffffu);
    stroke.style = gfx::Paint::Stroke;
    c.drawRect(0, 0, 10, 10, stroke);
    // An outlined rectangle costs four draws, one per side, on top of the one before. The ring and
    // the full-clip colour then add one each, which makes 7.
    EXPECT_EQ(gfx::drawCalls(), 5);
    c.drawCircle(20, 20, 5, stroke);
    c.drawColor(0x80000000u);
    EXPECT_EQ(gfx::drawCalls(), 7);
    gfx::beginFrame();
    EXPECT_EQ(gfx::drawCalls(), 0);
}

// A picture copied at its own size lands pixel for pixel wherever it lies:
// halves round the same way on both sides of the origin, so one straddling
// the left or top edge is not stretched by a pixel.
TEST(CanvasTest, APictureAtHalfPixelsKeepsItsSizeAcrossTheEdge) {
    Env env;
    constexpr int kW = 40, kH = 6;
    std::unique_ptr<gfx::Bitmap> picture(gfx::Bitmap::create(kW, kH));
    ASSERT_TRUE(picture);
    std::vector<std::uint32_t> px(static_cast<std::size_t>(kW * kH));
    // Each pixel gets a colour of its own, red growing by 6 per column and green by 40 per row,
    // both staying below 256. A copy shifted or stretched by a single pixel therefore cannot match
    // by chance.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            px[static_cast<std::size_t>(y * kW + x)] = gfx::argb(255, 6 * x, 40 * y, 200);
    ASSERT_TRUE(picture->writePixels(px));
    picture->setOpaque(true);
    struct Case {
        float x, y;
        int dx, dy;  // where the picture's corner lands
    };
    // Halves go upwards on both sides of zero: -10.5 lands on -10, 3.5 on 4 and -0.5 on 0.
    // Rounding away from zero would put -10.5 on -11, and a picture with its right edge at 29.5,
    // drawn to 30, would be one pixel too wide.
    Case const cases[] = {{-10.5f, -2.5f, -10, -2}, {3.5f, 0.5f, 4, 1}, {-0.5f, -0.5f, 0, 0}, {-7.25f, 1.0f, -7, 1}};
    for (Case const& c : cases) {
        auto got = drawInto(kW, kH, [&](gfx::Canvas& canvas) { canvas.drawBitmap(*picture, c.x, c.y, nullptr); });
        ASSERT_EQ(got.size(), px.size());
        int wrong = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // Steps back from the screen pixel to the picture pixel it should show; positions
                // the picture does not cover are left out.
                int const sx = x - c.dx, sy = y - c.dy;
                if (sx < 0 || sy < 0 || sx >= kW || sy >= kH) continue;
                wrong += at(got, kW, x, y) != px[static_cast<std::size_t>(sy * kW + sx)];
            }
        EXPECT_EQ(wrong, 0) << "at " << c.x << ", " << c.y;
    }
}

TEST(CanvasTest, DrawColorFillsTheClipAndBlendsWhenTranslucent) {
    Env env;
    auto px = drawInto(40, 40, [](gfx::Canvas& c) {
        c.drawColor(0xff000080u);
        c.translate(100, 100);  // the transform is not used
        // The clip does go through the transform, unlike the fill: -90 + 100 = 10 and -80 + 100 =
        // 20, so the second colour reaches pixels 10 to 19 each way.
        c.clipRect(-90, -90, -80, -80);
        c.drawColor(0x80ffffffu);
    });
    EXPECT_EQ(at(px, 40, 5, 5), 0xff000080u);
    // Half white over the dark blue: red and green rise to 128 and blue to 128 + 128 * 127 / 255,
    // about 192 (c0).
    EXPECT_LE(channelDiff(at(px, 40, 15, 15), 0xff8080c0u), 1);
    EXPECT_EQ(at(px, 40, 20, 20), 0xff000080u);
}

// On a renderer with the custom blend modes, the other way of drawing (for
// renderers without them) gives the same picture.
TEST(CanvasOpenGlProbe, FallbackDrawsTheSamePicture) {
    auto scene = [](gfx::Canvas& c) {
        c.drawColor(0xff406080u);
        c.drawRect(10, 10, 90, 40, gfx::Paint{0x80ff8000u});
        gfx::Paint p;
        p.color = 0xc020ff40u;
        c.drawCircle(60, 60, 25, p);
        c.drawRadialGlow(120, 50, 40, 0x90ffffc0u);
        p.color = 0xe0ffffffu;
        p.textSize = 18;
        c.drawText("Weizen & Mais", 20, 110, p);
        // A second bitmap is drawn while the outer canvas is still open. Its canvas has to end
        // before the bitmap is copied, and drawing then goes on in the outer one.
        std::unique_ptr<gfx::Bitmap> inner(gfx::Bitmap::create(30, 30));
        {
            gfx::Canvas ic = inner->beginDraw();
            ic.drawCircle(15, 15, 12, gfx::Paint{0x80ff00ffu});
        }
        gfx::Paint fade;
        fade.color = 0xa0000000u;
        c.drawBitmap(*inner, 150, 90, &fade);
        int d = c.saveLayer(0, 0, 200, 140, &fade);
        c.drawColor(0xe0101030u);
        c.punchRadialHole(60, 60, 35, 0.9f);
        c.restoreToCount(d);
    };
    std::vector<std::uint32_t> native, fallback;
    {
        // The two runs each have an Env in a scope of their own, so the first is torn down before
        // the second starts with the other way of drawing forced.
        Env env(false);
        if (!gfx::detail::premulSupported()) {
            EXPECT_EQ(env.rendererName(), "software");  // it is the software renderer that refuses them
            // The variable marks the run started under Xvfb for the sake of OpenGL. A skip there
            // would hide that the native path was never compared, so it counts as a failure.
            if (std::getenv("TARROWBY_EXPECT_OPENGL")) FAIL() << "no OpenGL renderer under Xvfb";
            GTEST_SKIP() << "renderer " << env.rendererName() << " has no premultiplied blend mode";
        }
        native = drawInto(200, 140, scene, "scene_native.png");
    }
    {
        Env env(true);
        EXPECT_FALSE(gfx::detail::premulSupported());
        fallback = drawInto(200, 140, scene, "scene_fallback.png");
    }
    ASSERT_EQ(native.size(), fallback.size());
    int worst = 0;
    std::size_t off = 0;  // pixels beyond rounding
    for (std::size_t i = 0; i < native.size(); ++i) {
        int d = channelDiff(native[i], fallback[i]);
        worst = std::max(worst, d);
        off += d > 2;
    }
    // Two limits work together: no pixel may be off by more than 8 levels, and fewer than 1 in
    // 100, here 280 of 28000, by more than 2.
    EXPECT_LE(worst, 8);
    EXPECT_LT(off, native.size() / 100);
}

// The blending cases again in a second process on the OpenGL renderer of an
// Xvfb server, where the custom blend modes are available.
TEST(CanvasTest, BlendingCasesOnOpenGlUnderXvfb) {
    // The child process gets this variable, so it cannot start a further child from here.
    if (std::getenv("TARROWBY_EXPECT_OPENGL")) GTEST_SKIP() << "already the OpenGL run";
    if (::access(testsupport::kXvfbRun, X_OK) != 0) GTEST_SKIP() << "xvfb-run is not installed";
    std::string self(4096, '\0');
    ssize_t n = ::readlink("/proc/self/exe", self.data(), self.size() - 1);
    ASSERT_GT(n, 0);
    // readlink does not add a terminating zero, so the string is cut to the length it returned.
    self.resize(static_cast<std::size_t>(n));
    // Leaks are not checked in a sanitized build here: the GL driver is
    // unloaded before the check and its allocations cannot be named.
    std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
    // The variable SDL_RENDER_DRIVER is removed so that a driver chosen for the outer run does not
    // carry over to the child. Standard error is joined to the output, which lets a failure here
    // show the child's whole report.
    std::string cmd = testsupport::xvfbRunCommand() +
                      " env -u SDL_RENDER_DRIVER SDL_VIDEODRIVER=x11 TARROWBY_EXPECT_OPENGL=1 TARROWBY_PROBE=1 "
                      "ASAN_OPTIONS='" + asan + ":detect_leaks=0' '" +
                      self +
                      "' --gtest_filter='CanvasOpenGlProbe.FallbackDrawsTheSamePicture:CanvasTest.SoftwareRendererIsDetected:"
                      "CanvasTest.Layer*:CanvasTest.OpaqueLayer*:CanvasTest.LightHole*:CanvasTest.NightLayer*:"
                      "CanvasTest.RectanglesFill*:CanvasTest.DiscsAndRings:BitmapTest.WrittenBitmap*:"
                      "BitmapTest.DrawBitmap*:TextTest.ColourGlyphShows*' 2>&1";
    std::FILE* pipe = ::popen(cmd.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buf[4096];
    std::size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, got);
    // The pipe has been read to its end by now, so the child cannot be stuck on a full pipe while
    // pclose waits for it.
    int status = ::pclose(pipe);
    EXPECT_EQ(status, 0) << out;
    // The exit status is also 0 when tests are skipped or the filter matches nothing, so the
    // number passed is checked too. It has to be kept in step with the filter above when a
    // matching test is added or removed.
    EXPECT_NE(out.find("[  PASSED  ] 12 tests"), std::string::npos) << out;
}

TEST(CanvasTest, SoftwareRendererIsDetected) {
    Env env;
    // Other renderer names are left unchecked, since support for the custom blend modes differs
    // between them.
    if (env.rendererName() == "software") {
        EXPECT_FALSE(gfx::detail::premulSupported());
        EXPECT_FALSE(gfx::detail::dstOutSupported());
    } else if (env.rendererName() == "opengl") {
        EXPECT_TRUE(gfx::detail::premulSupported());
        EXPECT_TRUE(gfx::detail::dstOutSupported());
    }
}

TEST(CanvasTest, ModuleStateBeforeAndAfterInit) {
    // Holds as long as no Env is alive, so each test has to tear its own down.
    EXPECT_EQ(gfx::renderer(), nullptr);
    {
        Env env;
        EXPECT_EQ(gfx::renderer(), env.renderer);
        EXPECT_EQ(gfx::deviceScale(), 1.0);
        gfx::init(env.renderer, 0);  // a scale of 0 or below means 1
        EXPECT_EQ(gfx::deviceScale(), 1.0);
        gfx::init(env.renderer, 2.0);
        EXPECT_EQ(gfx::deviceScale(), 2.0);
        // Bitmap and canvas are declared after the Env and so are destroyed before it, while the
        // renderer still exists. The circle puts a mask into the cache, which gives the teardown
        // something to empty.
        std::unique_ptr<gfx::Bitmap> bm(gfx::Bitmap::create(20, 20));
        gfx::Canvas c = bm->beginDraw();
        c.drawCircle(10, 10, 5, gfx::Paint{});
        EXPECT_GT(gfx::cachedTextures(), 0);
    }
    EXPECT_EQ(gfx::renderer(), nullptr);
    EXPECT_EQ(gfx::cachedTextures(), 0);
}

TEST(CanvasTest, MovedCanvasHandsBackTheTargetOnce) {
    Env env;
    std::unique_ptr<gfx::Bitmap> a(gfx::Bitmap::create(10, 10));
    {
        gfx::Canvas first = a->beginDraw();
        EXPECT_EQ(SDL_GetRenderTarget(env.renderer), a->texture());
        // The move passes on the duty to give the target back. The target stays on the bitmap
        // throughout, and goes back to none when the scope ends and both canvases are gone.
        gfx::Canvas second(std::move(first));
        EXPECT_EQ(SDL_GetRenderTarget(env.renderer), a->texture());
    }
    EXPECT_EQ(SDL_GetRenderTarget(env.renderer), nullptr);
}

TEST(CanvasTest, DestroyingACanvasClosesItsOpenLayers) {
    Env env;
    std::unique_ptr<gfx::Bitmap> bm(gfx::Bitmap::create(40, 30));
    gfx::Paint opaque = fill(0xffffffffu);
    auto frame = [&] {
        gfx::beginFrame();
        gfx::Canvas c = bm->beginDraw();
        c.drawColor(0xff0000ffu);
        c.saveLayer(0, 0, 40, 30, &opaque);
        // An open plain save lies on top of the layer, so the destructor has to unwind through it
        // to reach the layer.
        c.save();
        c.drawRect(0, 0, 20, 30, fill(0xffff0000u));
        // no restore: the canvas ends with the layer open
    };
    // Two frames to warm up, after which a layer texture lost at the end of a frame would show as
    // a new one in each of the five that follow.
    frame();
    frame();
    auto made = gfx::detail::texturesCreated();
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(gfx::detail::texturesCreated(), made);  // the layer's texture came back to the pool
    EXPECT_EQ(SDL_GetRenderTarget(env.renderer), nullptr);
    auto px = bm->readPixels();
    EXPECT_EQ(at(px, 40, 5, 5), 0xffff0000u);   // the layer was composited
    // The layer was empty here, so compositing it leaves the blue below untouched.
    EXPECT_EQ(at(px, 40, 30, 5), 0xff0000ffu);
}

}  // namespace
