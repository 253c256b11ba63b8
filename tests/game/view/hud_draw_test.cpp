/*
 * Checks the HUD's banner by its pixels at chosen moments of its 2.7 s life. Each case builds a
 * HUD whose banner has a given age, draws only the banner over white into a bitmap and reads the
 * pixels back, so whatever is not white belongs to the banner. No time passes between cases,
 * because the age is written straight into the remaining time.
 */
#include "game/view/hud_draw.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "game/hud.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"

namespace {

constexpr int kW = 320;
constexpr int kH = 160;
constexpr float kUnit = 4.0f;  // text 16 px, box 28.8 px high, resting top 72

// The banner of `hud` drawn over white.
std::vector<std::uint32_t> drawn(game::HUD const& hud, char const* keepAs = nullptr) {
    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(kW, kH));
    if (!bitmap) return {};
    {
        // The canvas lives only in this block, so drawing has ended before the bitmap is saved or
        // read.
        gfx::Canvas canvas = bitmap->beginDraw();
        canvas.drawColor(0xffffffffu);
        gfx::Paint paint;
        game::drawBanners(hud, canvas, paint, static_cast<float>(kW), kUnit);
        EXPECT_EQ(paint.align, gfx::Paint::Left);
    }
    if (keepAs) gfxtest::keepPicture(*bitmap, keepAs);
    return bitmap->readPixels();
}

// The first row from the top, in column x, that is not white.
int firstMarkedRow(std::vector<std::uint32_t> const& px, int x) {
    for (int y = 0; y < kH; ++y)
        if (gfxtest::at(px, kW, x, y) != 0xffffffffu) return y;
    return -1;
}

// The update by zero seconds takes up the banner without ageing it, and only then is the remaining
// time set: an age of 0.1 leaves 2.6 s.
game::HUD showing(char const* text, float age) {
    game::HUD hud;
    hud.showBanner(text, 0xffe04040u);
    hud.update(0.0f);
    hud.bannerTimer = 2.7f - age;
    return hud;
}

TEST(HudDrawTest, BannerDropsInStaysAndFades) {
    gfxtest::Env env(false, kW, kH);
    ASSERT_NE(env.renderer, nullptr);
    int const midY = 72 + 14;

    std::vector<std::uint32_t> settled = drawn(showing("Hallo Welt", 0.2f), "banner.png");
    ASSERT_FALSE(settled.empty());
    int top = firstMarkedRow(settled, kW / 2);
    EXPECT_NEAR(top, 72, 1) << "in place 0.2 s after it was taken";
    // The outline, in the banner's colour, at the box's left edge.
    int left = -1;
    for (int x = 0; x < kW; ++x)
        if (gfxtest::at(settled, kW, x, midY) != 0xffffffffu) {
            left = x;
            break;
        }
    ASSERT_GT(left, 0);
    EXPECT_LE(gfxtest::channelDiff(gfxtest::at(settled, kW, left, midY), 0xffe04040u), 3);
    // The fill between outline and text: 0x12141a at 210 of 255 over white.
    int const fillX = left + 6;
    // Red, for example: (18 * 210 + 255 * 45) / 255 is about 60, which is 0x3c.
    std::uint32_t fill = gfxtest::at(settled, kW, fillX, midY);
    EXPECT_LE(gfxtest::channelDiff(fill, 0xff3c3e43u), 3) << std::hex << fill;

    std::vector<std::uint32_t> entering = drawn(showing("Hallo Welt", 0.1f));
    // The whole drop is 43.2 px, one and a half box heights, in 0.2 s.
    EXPECT_NEAR(firstMarkedRow(entering, kW / 2), 72 - 21.6, 1.5) << "half way down at 0.1 s";

    std::vector<std::uint32_t> fading = drawn(showing("Hallo Welt", 2.55f));  // half of the fade
    std::uint32_t faded = gfxtest::at(fading, kW, fillX, midY);
    // At half strength the alpha is about 105, which gives a red near 157, well inside both
    // bounds.
    int const r = static_cast<int>((faded >> 16) & 255u);
    EXPECT_GT(r, 0x3c + 40) << "paler than the settled box";
    EXPECT_LT(r, 0xff - 40) << "but still there";
    EXPECT_EQ(firstMarkedRow(drawn(showing("Hallo Welt", 2.39f)), kW / 2), top) << "no fade before 2.4 s";

    EXPECT_EQ(firstMarkedRow(drawn(showing("Hallo Welt", 2.7f)), kW / 2), -1) << "gone at 2.7 s";
    EXPECT_EQ(firstMarkedRow(drawn(showing("", 1.0f)), kW / 2), -1) << "an empty text shows nothing";
}

}  // namespace
