// Item icons drawn through the software renderer and read back: the coin and
// ingot pictures, the icon texts with colour emoji, and the paint left as it
// was found.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/view/item_icons.h"
#include "game/items/item_type.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/color.h"
#include "gfx/gfx_test_env.h"

namespace {

using game::ItemType;

constexpr int kSide = 64;
constexpr float kCentre = 32.0f;
constexpr float kSize = 40.0f;  // the square is [12, 52) on both axes
constexpr std::uint32_t kShadow = 0x50000000u;  // premultiplied as read back

// Draws into a transparent kSide x kSide bitmap and reads it back.
std::vector<std::uint32_t> render(std::function<void(gfx::Canvas&, gfx::Paint&)> const& fn,
                                  std::string const& keepAs = "") {
    std::unique_ptr<gfx::Bitmap> bm(gfx::Bitmap::create(kSide, kSide));
    if (!bm) return {};
    {
        gfx::Canvas canvas = bm->beginDraw();
        gfx::Paint paint;
        fn(canvas, paint);
    }
    if (!keepAs.empty()) gfxtest::keepPicture(*bm, keepAs);
    return bm->readPixels();
}

std::vector<std::uint32_t> icon(ItemType type, std::uint32_t colour = 0xffffffffu) {
    return render([&](gfx::Canvas& c, gfx::Paint& p) {
        p.color = colour;
        game::drawItemIcon(c, p, type, kCentre, kCentre, kSize);
    });
}

std::uint32_t at(std::vector<std::uint32_t> const& px, float x, float y) {
    return gfxtest::at(px, kSide, static_cast<int>(x), static_cast<int>(y));
}

class ItemIconsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(env.renderer, nullptr); }
    gfxtest::Env env{false, 64, 64};
};

// Outside the square only the shadow may show, and only below or to the right.
void expectInsideSquare(std::vector<std::uint32_t> const& px) {
    int painted = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            std::uint32_t p = gfxtest::at(px, kSide, x, y);
            if (p == 0) continue;
            ++painted;
            bool inside = x >= 12 && x < 52 && y >= 12 && y < 52;
            if (inside) continue;
            EXPECT_EQ(p, kShadow) << "at " << x << "," << y;
            EXPECT_TRUE(x >= 12 && y >= 12) << "shadow above or left at " << x << "," << y;
        }
    EXPECT_GT(painted, 200);
}

TEST_F(ItemIconsTest, CoinPicture) {
    auto px = icon(ItemType::COIN);
    ASSERT_FALSE(px.empty());
    expectInsideSquare(px);
    // e = 16, q = 4 around (32, 32).
    EXPECT_EQ(at(px, 17, 32), 0xff946c08u);  // rim
    EXPECT_EQ(at(px, 32, 17), 0xff946c08u);
    EXPECT_EQ(at(px, 21, 42), 0xffe1b91eu);  // face, lower left
    EXPECT_EQ(at(px, 26, 26), 0xffffe855u);  // upper light
    EXPECT_EQ(at(px, 32, 38), 0xffb48e0fu);  // vertical bar of the mark
    EXPECT_EQ(at(px, 38, 32), 0xffb48e0fu);  // horizontal bar
    EXPECT_EQ(at(px, 38, 26), 0xffffe855u);
    EXPECT_EQ(at(px, 38, 38), 0xffe1b91eu);  // the light ends at the centre line
    EXPECT_EQ(at(px, 50, 52), kShadow);      // shadow: offset by (4, 8)
    EXPECT_EQ(at(px, 14, 50), 0u);
    EXPECT_EQ(at(px, 52, 14), 0u);
}

TEST_F(ItemIconsTest, IngotPictures) {
    struct Case {
        ItemType type;
        std::uint32_t body, highlight, leftShade, darkShade;
    };
    Case const cases[] = {
        {ItemType::COPPER_INGOT, 0xffbe6c37u, 0xfff0a564u, 0xff55280eu, 0xff733a16u},
        {ItemType::BRASS_INGOT, 0xffbc9e37u, 0xffeed269u, 0xff58440fu, 0xff735c19u},
        {ItemType::SILVER_INGOT, 0xffc3d0dcu, 0xfff0f8ffu, 0xff505c69u, 0xff73808cu},
        {ItemType::GOLD_INGOT, 0xffd7ac1cu, 0xffffe45au, 0xff5f4405u, 0xff87620au},
        {ItemType::IRON_INGOT, 0xff9498a0u, 0xffd2d7deu, 0xff373a41u, 0xff50545cu},
    };
    // L = 35.2, T = 18.4, k = 2.208: left 14.4, top 22.8, right 49.6, bottom 41.2.
    for (Case const& c : cases) {
        SCOPED_TRACE(game::itemInfo(c.type).id);
        auto px = icon(c.type);
        ASSERT_FALSE(px.empty());
        expectInsideSquare(px);
        EXPECT_EQ(at(px, 32, 31), c.body);
        EXPECT_EQ(at(px, 45, 36), c.body);
        EXPECT_EQ(at(px, 32, 26), c.highlight);
        EXPECT_EQ(at(px, 15, 32), c.leftShade);
        EXPECT_EQ(at(px, 15, 40), c.leftShade);  // the left shade runs to the bottom
        EXPECT_EQ(at(px, 32, 33), c.darkShade);  // groove
        EXPECT_EQ(at(px, 32, 40), c.darkShade);  // bottom strip
        EXPECT_EQ(at(px, 49, 30), c.darkShade);  // right strip
        EXPECT_EQ(at(px, 32, 43), kShadow);
        EXPECT_EQ(at(px, 14, 43), 0u);  // the shadow starts 5 % in
        EXPECT_EQ(at(px, 32, 21), 0u);
    }
}

TEST_F(ItemIconsTest, OtherTypesDrawTheirIconText) {
    // The same pixels as the icon text drawn by hand at 0.85 x size, centred,
    // baseline 0.3 x size below the centre.
    auto byHand = [](char const* text, std::uint32_t colour) {
        return render([&](gfx::Canvas& c, gfx::Paint& p) {
            p.color = colour;
            p.textSize = 0.85f * kSize;
            p.align = gfx::Paint::Center;
            c.drawText(text, kCentre, kCentre + 0.3f * kSize, p);
        });
    };
    struct Case {
        ItemType type;
        char const* text;
    };
    for (Case c : {Case{ItemType::WOOD, "🌲"}, Case{ItemType::PICKAXE, "⛏"}, Case{ItemType::SHIRT, nullptr},
                   Case{ItemType::FURNITURE_STOVE, nullptr}, Case{game::kNoItem, "?"},
                   Case{static_cast<ItemType>(999), "?"}}) {
        char const* text = c.text ? c.text : game::itemInfo(c.type).icon;
        SCOPED_TRACE(text);
        auto drawn = icon(c.type, 0xff80c0ffu);
        auto expected = byHand(text, 0xff80c0ffu);
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(drawn, expected);
        int painted = 0;
        for (std::uint32_t p : drawn) painted += p != 0;
        EXPECT_GT(painted, 20);
    }
}

TEST_F(ItemIconsTest, ColourEmojiKeepTheirColours) {
    // A carrot in white paint still comes out orange, an apple red.
    struct Case {
        ItemType type;
        bool (*hue)(int r, int g, int b);
    };
    Case const cases[] = {
        {ItemType::CARROT, [](int r, int g, int b) { return r > 180 && r - b > 100 && g > 60 && g < r; }},
        {ItemType::APPLE, [](int r, int g, int b) { return r > 150 && r - g > 100 && r - b > 100; }},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(game::itemInfo(c.type).id);
        auto px = icon(c.type, 0xffffffffu);
        ASSERT_FALSE(px.empty());
        int matching = 0;
        for (std::uint32_t p : px) {
            if (gfx::alphaOf(p) < 250) continue;
            if (c.hue(gfx::redOf(p), gfx::greenOf(p), gfx::blueOf(p))) ++matching;
        }
        EXPECT_GT(matching, 100);
    }
}

TEST_F(ItemIconsTest, PaintTextSizeAlignAndStyleSurviveEveryType) {
    std::vector<ItemType> types;
    for (int t = 0; t < game::kItemCount; ++t) types.push_back(static_cast<ItemType>(t));
    types.push_back(game::kNoItem);
    types.push_back(static_cast<ItemType>(5000));
    render([&](gfx::Canvas& c, gfx::Paint& p) {
        for (ItemType type : types) {
            p.textSize = 13.5f;
            p.align = gfx::Paint::Right;
            p.style = gfx::Paint::Stroke;
            p.color = 0xff123456u;
            game::drawItemIcon(c, p, type, kCentre, kCentre, 24);
            SCOPED_TRACE(static_cast<int>(type));
            EXPECT_FLOAT_EQ(p.textSize, 13.5f);
            EXPECT_EQ(p.align, gfx::Paint::Right);
            EXPECT_EQ(p.style, gfx::Paint::Stroke);
            bool vector = type == ItemType::COIN || type == ItemType::COPPER_INGOT ||
                          type == ItemType::BRASS_INGOT || type == ItemType::SILVER_INGOT ||
                          type == ItemType::GOLD_INGOT || type == ItemType::IRON_INGOT;
            if (!vector) {
                EXPECT_EQ(p.color, 0xff123456u);
            }
        }
    });
}

TEST_F(ItemIconsTest, AStrokingPaintStillFillsThePictures) {
    auto px = render([](gfx::Canvas& c, gfx::Paint& p) {
        p.style = gfx::Paint::Stroke;
        p.strokeWidth = 1;
        game::drawItemIcon(c, p, ItemType::GOLD_INGOT, kCentre, kCentre, kSize);
    });
    ASSERT_FALSE(px.empty());
    EXPECT_EQ(at(px, 32, 31), 0xffd7ac1cu);
}

}  // namespace
