// Pictures for the object drawer tests: a bitmap cleared to a background,
// drawn into through the real renderer, read back and kept as PNG when
// TARROWBY_TEST_PICTURES is set. Points may be given in twelfths of the tile
// from the anchor's corner, as the drawers lay their objects out.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"

namespace objtest {

struct Picture {
    std::vector<std::uint32_t> px;
    int w = 0;
    int h = 0;
    // The anchor's corner and the twelfth of the tile, for atTwelfths.
    int ax = 0;
    int ay = 0;
    float u = 1.0f;

    std::uint32_t at(int x, int y) const { return gfxtest::at(px, w, x, y); }
    std::uint32_t atTwelfths(float a, float c) const {
        return at(ax + static_cast<int>(std::floor(a * u)), ay + static_cast<int>(std::floor(c * u)));
    }
};

struct Anchor {
    int x = 0;
    int y = 0;
    float u = 1.0f;
};

// Every drawer leaves the paint filling and left-aligned.
inline Picture render(int w, int h, std::uint32_t back, std::function<void(gfx::Canvas&, gfx::Paint&)> const& draw,
                      char const* keepAs = nullptr, Anchor anchor = {}) {
    Picture pic;
    pic.ax = anchor.x;
    pic.ay = anchor.y;
    pic.u = anchor.u;
    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(w, h));
    if (!bitmap) return pic;
    {
        gfx::Canvas canvas = bitmap->beginDraw();
        canvas.drawColor(back);
        gfx::Paint paint;
        draw(canvas, paint);
        EXPECT_EQ(paint.style, gfx::Paint::Fill);
        EXPECT_EQ(paint.align, gfx::Paint::Left);
    }
    if (keepAs) gfxtest::keepPicture(*bitmap, keepAs);
    pic.px = bitmap->readPixels();
    pic.w = w;
    pic.h = h;
    return pic;
}

}  // namespace objtest
