// The light map through the real (software) renderer: the darkness over the
// frame, the soft holes and glows by their profile, a scaled canvas, and the
// steady frame that makes no texture.
#include "gfx/light_map.h"

#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "gfx/texture_cache.h"

namespace {

using gfxtest::over;

constexpr int kW = 240;
constexpr int kH = 160;
constexpr std::uint32_t kBack = 0xff4a7a3au;
constexpr std::uint32_t kDark = 0xc0060a1eu;

class LightMapTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(env.renderer, nullptr); }

    // The map laid over a plain backdrop, optionally through a scaled canvas.
    std::vector<std::uint32_t> laid(gfx::LightMap& map, float scale = 1.0f) {
        if (!bitmap) bitmap.reset(gfx::Bitmap::create(kW, kH));
        if (!bitmap) return {};
        {
            gfx::Canvas canvas = bitmap->beginDraw();
            canvas.drawColor(kBack);
            canvas.scale(scale, scale);
            map.draw(canvas);
        }
        return bitmap->readPixels();
    }
    static std::uint32_t at(std::vector<std::uint32_t> const& px, int x, int y) { return gfxtest::at(px, kW, x, y); }

    gfxtest::Env env{false, 64, 64};
    std::unique_ptr<gfx::Bitmap> bitmap;
};

// The darkness's alpha where a hole of strength 1 keeps (1 - mask) of it.
std::uint32_t holed(float mask) {
    auto const a = static_cast<std::uint32_t>(static_cast<float>(kDark >> 24) * (1.0f - mask) + 0.5f);
    return a << 24 | (kDark & 0xffffffu);
}

TEST_F(LightMapTest, DarknessHolesAndGlows) {
    struct Case {
        char const* what;
        int x, y;
        std::uint32_t colour;  // laid over the backdrop
    };
    gfx::LightMap map;
    // Holes and glows centred on map pixel centres: the map has a pixel for
    // every 2 x 2 of the view.
    map.begin(kW, kH, 2, kDark);
    map.cutHole(61, 41, 40, 1.0f);
    map.addGlow(181, 81, 40, 0x80ff8000u);
    std::vector<std::uint32_t> const px = laid(map);
    ASSERT_FALSE(px.empty());
    Case const cases[] = {
        {"open darkness", 200, 20, over(kDark, kBack)},
        {"the hole's middle", 60, 40, over(holed(1.0f), kBack)},
        {"55 % out: the mask is 0.55", 60 + 22, 40, over(holed(0.55f), kBack)},
        {"beyond the hole's rim", 60 + 44, 40, over(kDark, kBack)},
        {"the glow's middle", 180, 80, over(0x80ff8000u, over(kDark, kBack))},
        {"beyond the glow's rim", 180, 80 + 44, over(kDark, kBack)},
    };
    for (Case const& c : cases)
        EXPECT_LE(gfxtest::channelDiff(at(px, c.x, c.y), c.colour), 3)
            << c.what << std::hex << ": got " << at(px, c.x, c.y) << " want " << c.colour;
}

// The picture keeps its untouched cells between frames: a hole that moved
// on and a darkness that changed colour leave nothing of the last frame.
TEST_F(LightMapTest, TheNextFrameShowsNothingOfTheLast) {
    constexpr std::uint32_t kDeeper = 0xe0020410u;
    struct Case {
        char const* what;
        std::uint32_t second;  // the second frame's darkness
        int x, y;              // where the first frame's hole was
    };
    Case const cases[] = {
        {"where the hole was", kDark, 60, 40},
        {"where the hole was, in a darker night", kDeeper, 60, 40},
        {"open darkness in a darker night", kDeeper, 200, 140},
    };
    for (Case const& c : cases) {
        gfx::LightMap map;
        map.begin(kW, kH, 2, kDark);
        map.cutHole(61, 41, 40, 1.0f);
        ASSERT_FALSE(laid(map).empty());
        map.begin(kW, kH, 2, c.second);
        map.cutHole(181, 81, 30, 1.0f);
        std::vector<std::uint32_t> const px = laid(map);
        EXPECT_LE(gfxtest::channelDiff(at(px, c.x, c.y), over(c.second, kBack)), 3)
            << c.what << std::hex << ": got " << at(px, c.x, c.y);
        EXPECT_LE(gfxtest::channelDiff(at(px, 180, 80), over(c.second & 0x00ffffffu, kBack)), 3) << c.what;
        map.release();
    }
}

TEST_F(LightMapTest, AHoleAsDeepAsTheStrength) {
    gfx::LightMap map;
    map.begin(kW, kH, 2, kDark);
    map.cutHole(61, 41, 40, 0.5f);
    std::vector<std::uint32_t> const px = laid(map);
    EXPECT_LE(gfxtest::channelDiff(at(px, 60, 40), over(holed(0.5f), kBack)), 3);
}

TEST_F(LightMapTest, AScaledCanvasShrinksTheMapWithIt) {
    gfx::LightMap map;
    map.begin(kW, kH, 2, kDark);
    std::vector<std::uint32_t> const px = laid(map, 0.5f);
    EXPECT_LE(gfxtest::channelDiff(at(px, kW / 2 - 2, kH / 2 - 2), over(kDark, kBack)), 3);
    EXPECT_EQ(at(px, kW / 2 + 2, kH / 2 + 2), kBack);
}

TEST_F(LightMapTest, ASteadyFrameMakesNoTexture) {
    gfx::LightMap map;
    auto frame = [&] {
        map.begin(kW, kH, 4, kDark);
        map.cutHole(100, 60, 50, 0.8f);
        map.addGlow(100, 60, 40, 0x40ffe08au);
        laid(map);
    };
    frame();
    auto const made = gfx::detail::texturesCreated();
    frame();
    frame();
    EXPECT_EQ(gfx::detail::texturesCreated(), made);
    map.release();
}

}  // namespace
