// Bitmaps: factories, read-back, PNG in and out, the round cut and drawing a
// bitmap onto a canvas.
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gfx/bitmap.h"
#include "gfx/gfx_test_env.h"
#include "support/temp_home.h"

namespace {

using gfxtest::at;
using gfxtest::channelDiff;
using gfxtest::Env;
using BitmapPtr = std::unique_ptr<gfx::Bitmap>;

// cairo hands over the PNG in pieces, so each call must append to the string behind closure. Any
// status other than success would make cairo stop writing.
cairo_status_t appendBytes(void* closure, unsigned char const* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<char const*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// PNG bytes of a w x h picture in one colour (r, g, b, a in 0..1).
std::string solidPng(int w, int h, double r, double g, double b, double a) {
    // Uses cairo directly instead of the bitmap class, so it also works before a renderer exists
    // and does not depend on the code under test.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgba(cr, r, g, b, a);
    cairo_paint(cr);
    // Ends the drawing but not the surface, which keeps its own reference until it is destroyed
    // below.
    cairo_destroy(cr);
    std::string out;
    cairo_surface_write_to_png_stream(s, appendBytes, &out);
    cairo_surface_destroy(s);
    return out;
}

// Colours are 0xAARRGGBB with straight alpha: 0x8000ff00 is full green at half cover. The other
// paint settings stay at their defaults.
gfx::Paint colour(std::uint32_t c) {
    gfx::Paint p;
    p.color = c;
    return p;
}

TEST(BitmapTest, FactoriesGiveNullBeforeInit) {
    // Without a renderer there is nothing to hold a texture. The test would be pointless if one
    // were left over, so it stops here in that case.
    ASSERT_EQ(gfx::renderer(), nullptr);
    std::string png = solidPng(4, 4, 1, 0, 0, 1);
    // The factories return a raw pointer that the caller owns. Wrapping it frees the bitmap even
    // if one is returned against expectation.
    EXPECT_EQ(BitmapPtr(gfx::Bitmap::create(5, 5)), nullptr);
    EXPECT_EQ(BitmapPtr(gfx::Bitmap::loadPngFromMemory(png.data(), png.size())), nullptr);
    EXPECT_EQ(BitmapPtr(gfx::Bitmap::loadPngCircleFromMemory(png.data(), png.size())), nullptr);
    EXPECT_EQ(BitmapPtr(gfx::Bitmap::loadPng("/nonexistent.png")), nullptr);
}

TEST(BitmapTest, FactoriesRefuseBadInput) {
    // Declared before the bitmaps, and so destroyed after them: they must be gone before the
    // renderer shuts down.
    Env env;
    EXPECT_EQ(BitmapPtr(gfx::Bitmap::create(0, 5)), nullptr);
    EXPECT_EQ(BitmapPtr(gfx::Bitmap::create(5, -1)), nullptr);
    EXPECT_EQ(BitmapPtr(gfx::Bitmap::fromSurface(nullptr)), nullptr);
    std::string png = solidPng(20, 20, 0, 1, 0, 1);
    EXPECT_EQ(BitmapPtr(gfx::Bitmap::loadPngFromMemory(nullptr, png.size())), nullptr);
    EXPECT_EQ(BitmapPtr(gfx::Bitmap::loadPngFromMemory(png.data(), 0)), nullptr);
    // A stream shorter than its header claims.
    EXPECT_EQ(BitmapPtr(gfx::Bitmap::loadPngFromMemory(png.data(), png.size() / 2)), nullptr);
    EXPECT_EQ(BitmapPtr(gfx::Bitmap::loadPngCircleFromMemory(png.data(), png.size() / 2)), nullptr);
    std::string junk = "not a png at all";
    EXPECT_EQ(BitmapPtr(gfx::Bitmap::loadPngFromMemory(junk.data(), junk.size())), nullptr);
    EXPECT_EQ(BitmapPtr(gfx::Bitmap::loadPng(testsupport::tempRoot() + "/missing.png")), nullptr);
    // The same bytes in full do load, so the refusals above come from the damage and not from the
    // picture.
    BitmapPtr ok(gfx::Bitmap::loadPngFromMemory(png.data(), png.size()));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->width(), 20);
    EXPECT_EQ(at(ok->readPixels(), 20, 3, 3), 0xff00ff00u);
}

TEST(BitmapTest, FreshBitmapWritesATransparentPngOfItsSize) {
    Env env;
    BitmapPtr bm(gfx::Bitmap::create(37, 21));
    ASSERT_NE(bm, nullptr);
    std::string path = testsupport::makeTempDir("png") + "/fresh.png";
    ASSERT_TRUE(bm->writePng(path));
    // Read back by cairo rather than by the bitmap class, so a mistake shared by writing and
    // loading cannot hide.
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(s), 37);
    EXPECT_EQ(cairo_image_surface_get_height(s), 21);
    // cairo loads a PNG without alpha as RGB24, so this format shows that the alpha channel was
    // written.
    EXPECT_EQ(cairo_image_surface_get_format(s), CAIRO_FORMAT_ARGB32);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    int lit = 0;
    // Steps by the stride, since rows may be longer than 37 * 4 bytes. Any byte that is not zero
    // counts, alpha included.
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 37 * 4; ++x) lit += data[y * stride + x] != 0;
    EXPECT_EQ(lit, 0);
    cairo_surface_destroy(s);
    // A missing directory must come back as false.
    EXPECT_FALSE(bm->writePng(testsupport::tempRoot() + "/no/such/dir/x.png"));
}

TEST(BitmapTest, WrittenBitmapLoadsBackIdentical) {
    Env env;
    BitmapPtr bm(gfx::Bitmap::create(64, 48));
    {
        // The canvas lives in its own block so that drawing has ended before the pixels are read.
        gfx::Canvas c = bm->beginDraw();
        c.drawRect(4, 4, 40, 30, colour(0xffc08040u));
        c.drawCircle(40, 24, 14, colour(0x8020a0ffu));
        c.drawRadialGlow(20, 30, 16, 0xb0ff2060u);
        c.drawText("Ähre", 30, 44, colour(0xffffffffu));
    }
    auto original = bm->readPixels();
    std::string path = testsupport::makeTempDir("png") + "/scene.png";
    ASSERT_TRUE(bm->writePng(path));
    BitmapPtr back(gfx::Bitmap::loadPng(path));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->width(), 64);
    EXPECT_EQ(back->height(), 48);
    // PNG stores straight alpha while readPixels gives premultiplied values, so equality means the
    // rounding cancels out. At alpha 128 a red of 64 is stored as 128 and comes back as 128 * 128
    // / 255 = 64.
    EXPECT_EQ(back->readPixels(), original);

    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::string bytes;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
    std::fclose(f);
    // Loading the file's bytes from memory must give the same pixels as loading it by path.
    BitmapPtr fromMemory(gfx::Bitmap::loadPngFromMemory(bytes.data(), bytes.size()));
    ASSERT_NE(fromMemory, nullptr);
    EXPECT_EQ(fromMemory->readPixels(), original);
}

TEST(BitmapTest, OpaquePngLoadsOpaque) {
    Env env;
    // cairo decodes a PNG without alpha to RGB24.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 6, 6);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    std::string png;
    cairo_surface_write_to_png_stream(s, appendBytes, &png);
    cairo_surface_destroy(s);
    BitmapPtr bm(gfx::Bitmap::loadPngFromMemory(png.data(), png.size()));
    ASSERT_NE(bm, nullptr);
    // RGB24 leaves the top byte of a pixel undefined, so the loader has to supply full alpha
    // itself.
    for (auto px : bm->readPixels()) EXPECT_EQ(px, 0xff0000ffu);
}

TEST(BitmapTest, CircleCutHasASoftEdge) {
    Env env;
    // The picture is wider than tall, so the circle takes its radius from the height, 60 / 2 = 30,
    // and the sides are cut away.
    std::string png = solidPng(100, 60, 1, 1, 1, 1);
    BitmapPtr bm(gfx::Bitmap::loadPngCircleFromMemory(png.data(), png.size()));
    ASSERT_NE(bm, nullptr);
    auto px = bm->readPixels();
    gfxtest::keepPicture(*bm, "circle_cut.png");
    // R = 30 around (50, 30), edge 1.8 px: alpha = 255 * (30 - d) / 1.8 between 28.2 and 30.
    struct Case {
        int x, y;
        std::uint32_t want;
    };
    Case const cases[] = {
        {50, 30, 0xffffffffu}, {0, 0, 0u},   {99, 59, 0u},          {99, 0, 0u},
        {50, 1, 0xd3d3d3d3u},  {50, 0, 0x46464646u}, {20, 30, 0x46464646u}, {19, 30, 0u},
        {79, 30, 0x46464646u}, {50, 2, 0xffffffffu}, {80, 30, 0u},
    };
    // Distances are measured from pixel centres. Pixel (50, 1) has its centre at (50.5, 1.5), 28.5
    // from the middle, so 255 * 1.496 / 1.8 gives 211, or 0xd3. Since the picture is white and
    // premultiplied, all four channels carry that value.
    for (auto const& c : cases) EXPECT_EQ(at(px, 100, c.x, c.y), c.want) << c.x << "," << c.y;
    int opaque = 0;
    for (auto p : px) opaque += p == 0xffffffffu;
    // The opaque part is a disc of radius 28.2, about 2498 pixels. The margin allows for the pixel
    // grid along its rim.
    EXPECT_NEAR(opaque, 3.14159 * 28.2 * 28.2, 40);
}

TEST(BitmapTest, DrawBitmapFadesUniformlyAndKeepsItsColours) {
    Env env;
    BitmapPtr green(gfx::Bitmap::create(20, 20));
    {
        gfx::Canvas c = green->beginDraw();
        c.drawRect(0, 0, 10, 20, colour(0xff00ff00u));
        c.drawRect(10, 0, 20, 20, colour(0x8000ff00u));  // right half: green at half alpha
    }
    BitmapPtr target(gfx::Bitmap::create(40, 20));
    // Only the alpha of the paint matters when a bitmap is drawn. At zero nothing may appear,
    // although the colour is white.
    gfx::Paint none = colour(0x00ffffffu);
    gfx::Paint halfRed = colour(0x80ff0000u);
    {
        gfx::Canvas c = target->beginDraw();
        c.drawColor(0xff0000ffu);
        c.drawBitmap(*green, 0, 0, &none);
        c.drawBitmap(*green, 20, 0, &halfRed);
    }
    auto px = target->readPixels();
    EXPECT_EQ(at(px, 40, 5, 5), 0xff0000ffu);
    // Paint alpha 0x80 is 128 / 255, so green comes to 128 and the blue below keeps 127. The
    // tolerance of 2 covers rounding in the renderer.
    EXPECT_LE(channelDiff(at(px, 40, 25, 5), 0xff00807fu), 2);  // half green over blue, no red
    // Both halvings multiply: 0.502 * 0.502 is about 0.25, giving green 64 and leaving blue 191.
    EXPECT_LE(channelDiff(at(px, 40, 35, 5), 0xff0040bfu), 2);  // a quarter where the bitmap is half transparent
}

TEST(BitmapTest, DrawBitmapWithSourceRectAndTransforms) {
    Env env;
    BitmapPtr src(gfx::Bitmap::create(20, 10));
    {
        gfx::Canvas c = src->beginDraw();
        c.drawRect(0, 0, 10, 10, colour(0xffff0000u));
        c.drawRect(10, 0, 20, 10, colour(0xff00ff00u));
    }
    BitmapPtr target(gfx::Bitmap::create(100, 100));
    {
        gfx::Canvas c = target->beginDraw();
        // SDL_FRect takes x, y, width and height, whereas drawRect above takes left, top, right
        // and bottom. This one picks columns 10 to 20.
        SDL_FRect part{10, 0, 10, 10};
        SDL_FRect dst{0, 0, 20, 20};
        c.drawBitmap(*src, &part, dst, nullptr);  // the green half, doubled
        // Without the save and restore the mirroring would also apply to the rotated bitmap that
        // follows.
        c.save();
        // Mirroring about x = 50 sends x to 100 - x. The bitmap at 60 to 80 lands on 20 to 40,
        // with its green half on 20 to 30.
        c.scale(-1, 1, 50, 0);  // mirrored: green lands on the left
        c.drawBitmap(*src, 60, 40, nullptr);
        c.restore();
        // Turning about (50, 80) sends the bitmap's columns 50 to 70 to rows 80 to 100, and its
        // rows 75 to 85 to columns 45 to 55. Red fills the rows up to 90.
        c.rotate(90, 50, 80);  // a quarter turn: red on top, green below
        c.drawBitmap(*src, 50, 75, nullptr);
    }
    auto px = target->readPixels();
    gfxtest::keepPicture(*target, "bitmap_transforms.png");
    EXPECT_EQ(at(px, 100, 1, 1), 0xff00ff00u);
    EXPECT_EQ(at(px, 100, 19, 19), 0xff00ff00u);
    // The first column past the doubled half must stay clear, so the scaled picture does not spill
    // over its target rectangle.
    EXPECT_EQ(at(px, 100, 20, 5), 0u);
    EXPECT_EQ(at(px, 100, 22, 45), 0xff00ff00u);
    EXPECT_EQ(at(px, 100, 38, 45), 0xffff0000u);
    EXPECT_EQ(at(px, 100, 41, 45), 0u);
    EXPECT_EQ(at(px, 100, 47, 83), 0xffff0000u);
    EXPECT_EQ(at(px, 100, 47, 95), 0xff00ff00u);
}

TEST(BitmapTest, ReadPixelsKeepsTheCanvasClip) {
    Env env;
    BitmapPtr other(gfx::Bitmap::create(10, 10));
    BitmapPtr target(gfx::Bitmap::create(40, 40));
    {
        gfx::Canvas c = target->beginDraw();
        c.clipRect(0, 0, 10, 10);
        // Reading needs the other bitmap as render target. The canvas must get both its target and
        // its clip back afterwards, or the fill below would miss or cover too much.
        other->readPixels();  // switches targets for a moment
        c.drawColor(0xffffffffu);
    }
    auto px = target->readPixels();
    EXPECT_EQ(at(px, 40, 5, 5), 0xffffffffu);
    EXPECT_EQ(at(px, 40, 20, 20), 0u);
}

// A picture drawn into in the middle of another canvas's frame hands the
// renderer back with that canvas's clip.
TEST(BitmapTest, DrawingIntoABitmapKeepsTheOuterClip) {
    Env env;
    BitmapPtr inner(gfx::Bitmap::create(10, 10));
    BitmapPtr target(gfx::Bitmap::create(40, 40));
    {
        gfx::Canvas c = target->beginDraw();
        c.clipRect(0, 0, 10, 10);
        {
            // Must end before the outer canvas draws again, since its end is what gives the
            // renderer back.
            gfx::Canvas in = inner->beginDraw();
            in.drawColor(0xff00ff00u);
        }
        c.drawColor(0xffffffffu);
    }
    auto px = target->readPixels();
    EXPECT_EQ(at(px, 40, 5, 5), 0xffffffffu);
    EXPECT_EQ(at(px, 40, 20, 20), 0u);
    // Still green, so the white fill after the block went to the outer bitmap and not into this
    // one.
    EXPECT_EQ(at(inner->readPixels(), 10, 5, 5), 0xff00ff00u);
}

// An opaque bitmap is copied as it is, on both kinds of renderer; faded or
// turned it blends like any other.
TEST(BitmapTest, OpaqueBitmapsCopyTheirPixels) {
    for (bool fallback : {false, true}) {
        // Each round starts a renderer of its own, and the bitmaps of one round do not outlive it.
        Env env(fallback);
        BitmapPtr tile(gfx::Bitmap::create(10, 10));
        {
            gfx::Canvas c = tile->beginDraw();
            c.drawColor(0xff336699u);
        }
        // Claims that the whole picture has full alpha, which the fill just before makes true.
        tile->setOpaque(true);
        EXPECT_EQ(tile->displayTexture(), tile->texture()) << "no straight-alpha copy needed";
        BitmapPtr target(gfx::Bitmap::create(40, 20));
        gfx::Paint half = colour(0x80ffffffu);
        {
            gfx::Canvas c = target->beginDraw();
            c.drawColor(0xffff0000u);
            c.drawBitmap(*tile, 0, 0, nullptr);
            c.drawBitmap(*tile, 20, 0, &half);
        }
        auto px = target->readPixels();
        EXPECT_EQ(at(px, 40, 5, 5), 0xff336699u) << fallback;
        // Half of 0x336699 over half of red: 26 + 127 = 153 red, 51 green and 77 blue, within the
        // tolerance.
        EXPECT_LE(channelDiff(at(px, 40, 25, 5), 0xff99334cu), 2) << fallback;
        // Column 15 lies between the two copies and must keep the background.
        EXPECT_EQ(at(px, 40, 15, 5), 0xffff0000u);
    }
}

TEST(BitmapTest, WrittenPixelsReplaceThePictureAndDrawAsDrawnOnes) {
    for (bool fallback : {false, true}) {
        Env env(fallback);
        BitmapPtr bm(gfx::Bitmap::create(4, 2));
        ASSERT_NE(bm, nullptr);
        // Opaque, half covering (premultiplied) and clear.
        std::vector<std::uint32_t> const px = {0xff102030u, 0xff102030u, 0x80400000u, 0u,
                                               0u,          0xffa0b0c0u, 0x80400000u, 0u};
        // Eight values are needed for 4 x 2 pixels, so three are refused.
        EXPECT_FALSE(bm->writePixels({1u, 2u, 3u})) << "the count must match";
        {
            gfx::Canvas c = bm->beginDraw();
            // A colour found nowhere in the new pixels, so anything left over from the old picture
            // would show.
            c.drawColor(0xffff00ffu);
        }
        // Asking for it here makes the bitmap keep a copy of the magenta picture. The upload has
        // to make that copy stale, or the drawing below would still show magenta.
        ASSERT_NE(bm->displayTexture(), nullptr);  // a straight copy made before the upload
        ASSERT_TRUE(bm->writePixels(px));
        EXPECT_EQ(bm->readPixels(), px);

        BitmapPtr target(gfx::Bitmap::create(4, 2));
        {
            gfx::Canvas c = target->beginDraw();
            c.drawColor(0xff000000u);
            c.drawBitmap(*bm, 0, 0, nullptr);
        }
        auto out = target->readPixels();
        EXPECT_EQ(at(out, 4, 0, 0), 0xff102030u) << fallback;
        // The red of 64 is already premultiplied and is added to black as it is. Multiplying by
        // alpha again would give only 32.
        EXPECT_LE(channelDiff(at(out, 4, 2, 0), 0xff400000u), 2) << fallback << " half red over black";
        EXPECT_EQ(at(out, 4, 3, 1), 0xff000000u) << fallback << " clear leaves the target";
        EXPECT_EQ(at(out, 4, 1, 1), 0xffa0b0c0u) << fallback;
    }
}

// A global, because the hook is a plain function that carries no state of its own.
int gReleases = 0;
void countRelease() { ++gReleases; }

TEST(BitmapTest, ShutdownRunsTheReleaseHooks) {
    // Reset here, since the counter would keep its value if the test ran again in the same
    // process.
    gReleases = 0;
    // Hooks can be registered before a renderer exists.
    gfx::onShutdown(countRelease);
    gfx::onShutdown(countRelease);  // once is enough
    {
        // Building an Env starts the renderer, and leaving the block shuts it down, which runs the
        // hooks.
        Env env;
    }
    EXPECT_EQ(gReleases, 1);
    {
        Env env;
    }
    // The hook stays registered after the first shutdown, so one registration serves all later
    // ones.
    EXPECT_EQ(gReleases, 2) << "at every shutdown";
}

}  // namespace
