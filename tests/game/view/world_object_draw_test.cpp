/*
 * Draws single world objects into off-screen bitmaps and checks the pixels read back, the number
 * of renderer calls, or the plain values of the look-up functions. Range diamond and wrench are
 * isolated by drawing the same object twice with one input changed and comparing the two pictures.
 * Snow bands are found by counting calls instead, which requires a warm-up draw so that pictures
 * painted once do not distort the count. Tests that render use the fixture's environment and stop
 * if it has no renderer; the tests of tables and colours need neither.
 */
#include "game/view/world_object_draw.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/world/world_object.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"

namespace {

using gfxtest::over;
using game::ObjectType;
using game::Season;
using game::WorldObject;

// Some tests below use pixel numbers worked out for this size, such as 72 for 1.5 tiles, so
// another size means working them out again.
constexpr int kS = 48;

// Pixels read back from a bitmap, with the width needed to index them. Zero width and height mean
// that no bitmap could be made.
struct Picture {
    std::vector<std::uint32_t> px;
    int w = 0;
    int h = 0;
    std::uint32_t at(int x, int y) const { return gfxtest::at(px, w, x, y); }
};

// The object drawn with its anchor's corner at (ax, ay) over white.
Picture drawn(WorldObject const& o, int w, int h, float ax, float ay, float snow, bool showRanges,
              gfx::Paint* paintOut = nullptr) {
    // Still empty when it is returned early, so a caller that loops up to w and h then does
    // nothing.
    Picture pic;
    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(w, h));
    if (!bitmap) return pic;
    {
        // The canvas lives in its own block so that drawing has ended before the pixels are read
        // below.
        gfx::Canvas canvas = bitmap->beginDraw();
        // Opaque white marks bare ground: a pixel that is no longer 0xffffffff was painted by the
        // object.
        canvas.drawColor(0xffffffffu);
        gfx::Paint paint;
        // paintOut works both ways. The caller's settings go in before the draw, and what the
        // drawer left behind comes back after it, so tests can check whether the alignment was
        // restored.
        if (paintOut) paint = *paintOut;
        game::drawWorldObject(o, canvas, paint, ax, ay, kS, 0.0f, 1.0f, Season::Winter, snow, showRanges, false);
        if (paintOut) *paintOut = paint;
    }
    pic.px = bitmap->readPixels();
    pic.w = w;
    pic.h = h;
    return pic;
}

// Renderer draw calls made for one object.
int callsFor(WorldObject const& o, float snow) {
    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(4 * kS, 4 * kS));
    // No real count is negative, so -1 cannot be taken for an object that drew nothing.
    if (!bitmap) return -1;
    gfx::Canvas canvas = bitmap->beginDraw();
    gfx::Paint paint;
    // Starts the count afresh just before the draw, so calls made for earlier objects are not
    // included.
    gfx::beginFrame();
    // The anchor is in the bottom row of the 4 x 4 tiles, which leaves three rows above it for
    // tall buildings.
    game::drawWorldObject(o, canvas, paint, 1.0f * kS, 3.0f * kS, kS, 0.0f, 1.0f, Season::Winter, snow, false, false);
    // The count is read before the canvas is destroyed, so whatever ending the drawing may cost is
    // not part of it.
    return gfx::drawCalls();
}

// Gives each rendering test an environment of its own. The tests named WorldObjectLooks do without
// it because they only call functions that return values.
class WorldObjectDrawTest : public ::testing::Test {
protected:
    gfxtest::Env env{false, 64, 64};
};

// The diamond is what showRanges adds: counted by tile centres, the
// sprinkler's own tile left out (its drawer paints there).
TEST_F(WorldObjectDrawTest, SprinklerRangeDiamond) {
    ASSERT_NE(env.renderer, nullptr);
    // With the sprinkler on tile 6, the largest reach of 5 covers tiles 1 to 11, so no diamond is
    // cut off at the edge of the picture.
    int const n = 13;  // tiles per side; the sprinkler in the middle
    // Returns how many tiles the range display tints, and checks on the way that each has the
    // wanted colour.
    auto tinted = [&](ObjectType type, float clock, std::uint32_t want) {
        WorldObject sprinkler(type, 6, 6);
        sprinkler.animClock = clock;
        Picture with = drawn(sprinkler, n * kS, n * kS, 6.0f * kS, 6.0f * kS, 0.0f, true);
        Picture without = drawn(sprinkler, n * kS, n * kS, 6.0f * kS, 6.0f * kS, 0.0f, false);
        int count = 0;
        for (int ty = 0; ty < n; ++ty) {
            for (int tx = 0; tx < n; ++tx) {
                // Without this the centre tile could count too, and the totals below would no
                // longer be those of the ring around it.
                if (tx == 6 && ty == 6) continue;
                int const x = tx * kS + kS / 2, y = ty * kS + kS / 2;
                // An equal centre pixel means that the tile is out of reach. One pixel per tile is
                // enough, as the diamond is made of whole tiles.
                if (with.at(x, y) == without.at(x, y)) continue;
                EXPECT_LE(gfxtest::channelDiff(with.at(x, y), want), 1) << tx << "," << ty;
                ++count;
            }
        }
        return count;
    };
    // At clock 0 the alpha is int(0.7 x 30) = 21; a full swing gives 30,
    // the low end is held at 15.
    std::uint32_t const a21 = over(0x153ca0f0u, 0xffffffffu);
    // A diamond of radius r holds 2r(r + 1) tiles besides its centre: 60 for the gold sprinkler's
    // 5, 4 for the plain one's 1 and 24 for the silver one's 3.
    EXPECT_EQ(tinted(ObjectType::GOLD_SPRINKLER, 0.0f, a21), 60);
    EXPECT_EQ(tinted(ObjectType::SPRINKLER, 0.0f, a21), 4);
    EXPECT_EQ(tinted(ObjectType::SILVER_SPRINKLER, 0.0f, a21), 24);
    // The clock is pi / 4, where the swing is at its top and the alpha is 30, or 0x1e. A change of
    // alpha must leave the number of tiles alone.
    EXPECT_EQ(tinted(ObjectType::SPRINKLER, 0.7853982f, over(0x1e3ca0f0u, 0xffffffffu)), 4);
    // Three quarters of pi is the low end. Swinging as far down as up would give 0.4 x 30 = 12, so
    // the wanted 0x0f, which is 15, shows the lower limit at work.
    EXPECT_EQ(tinted(ObjectType::SPRINKLER, 2.3561945f, over(0x0f3ca0f0u, 0xffffffffu)), 4);
    EXPECT_EQ(tinted(ObjectType::WELL, 0.0f, a21), 0) << "only sprinklers have a reach";
}

TEST(WorldObjectLooks, SnowBandKinds) {
    struct Row {
        ObjectType type;
        game::SnowBand band;
    };
    // The values are in tiles or factors of the tile size, except the first, which is the snow
    // cover that must be exceeded before the band appears.
    Row const kRows[] = {
        {ObjectType::ROCK, {0.2f, 0.0f, 0.0f, 0.6f, 0.3f}},
        {ObjectType::COPPER_ROCK, {0.2f, 0.0f, 0.0f, 0.7f, 0.2f}},
        {ObjectType::SILVER_ROCK, {0.2f, 0.0f, 0.0f, 0.7f, 0.2f}},
        {ObjectType::GOLD_ROCK, {0.2f, 0.0f, 0.0f, 0.7f, 0.2f}},
        {ObjectType::HUT, {0.2f, 1.0f, 0.0f, 2.0f, 0.15f}},
        {ObjectType::WORKBENCH, {0.3f, 0.0f, 0.0f, 1.2f, 0.12f}},
        {ObjectType::FURNACE, {0.3f, 0.0f, 0.0f, 1.2f, 0.12f}},
        {ObjectType::TEXTILE_BENCH, {0.3f, 0.0f, 0.0f, 1.2f, 0.12f}},
        {ObjectType::BLACKSMITH, {0.3f, 0.0f, 0.0f, 1.2f, 0.12f}},
        {ObjectType::CARPENTER, {0.3f, 0.0f, 0.0f, 1.2f, 0.12f}},
        {ObjectType::JEWELRY_BENCH, {0.3f, 0.0f, 0.0f, 1.2f, 0.12f}},
        {ObjectType::ROASTERY, {0.3f, 0.0f, 0.0f, 1.0f, 0.12f}},
        {ObjectType::WELL, {0.3f, 0.3f, 0.0f, 1.0f, 0.12f}},
        {ObjectType::CHEST, {0.4f, 0.0f, 0.1f, 0.8f, 0.1f}},
        {ObjectType::CHICKEN_COOP, {0.25f, 1.5f, 0.0f, 2.5f, 0.15f}},
        {ObjectType::BEE_HIVE, {0.25f, 1.5f, 0.0f, 2.5f, 0.15f}},
        {ObjectType::SHEEP_PEN, {0.25f, 1.5f, 0.0f, 3.0f, 0.15f}},
        {ObjectType::COW_BARN, {0.25f, 2.0f, 0.0f, 3.0f, 0.15f}},
        {ObjectType::PIG_BARN, {0.25f, 2.0f, 0.0f, 3.0f, 0.15f}},
        {ObjectType::HOUSE, {0.25f, 2.0f, 0.0f, 3.0f, 0.15f}},
        {ObjectType::HORSE_STABLE, {0.25f, 2.0f, 0.0f, 3.0f, 0.15f}},
        {ObjectType::WINDMILL, {0.25f, 4.0f, 0.0f, 3.0f, 0.15f}},
    };
    // Collects the kinds in the table, so that the last loop can check that every other kind has
    // no band.
    std::set<int> listed;
    for (Row const& r : kRows) {
        listed.insert(static_cast<int>(r.type));
        // Zeroed for each row, so a field the function failed to set would show up as 0 and not as
        // the previous row's value.
        game::SnowBand b{};
        ASSERT_TRUE(game::genericSnowBand(r.type, &b)) << static_cast<int>(r.type);
        // Exact comparison is right here, since both sides are stored constants and nothing is
        // calculated.
        EXPECT_EQ(b.above, r.band.above);
        EXPECT_EQ(b.liftTiles, r.band.liftTiles);
        EXPECT_EQ(b.shiftTiles, r.band.shiftTiles);
        EXPECT_EQ(b.widthFactor, r.band.widthFactor);
        EXPECT_EQ(b.heightFactor, r.band.heightFactor);
    }
    // A set drops duplicates, so a kind entered twice would leave fewer than 22 and fail here.
    EXPECT_EQ(listed.size(), 22u);
    // Runs one step past each end of the enum, so values that are no kind at all must be refused
    // as well.
    for (int t = -1; t <= game::kObjectTypeCount; ++t) {
        game::SnowBand b{};
        if (listed.count(t) == 0) {
            EXPECT_FALSE(game::genericSnowBand(static_cast<ObjectType>(t), &b)) << t;
        }
    }
}

// The band shows only above the kind's threshold: one more renderer call.
TEST_F(WorldObjectDrawTest, SnowBandThresholds) {
    ASSERT_NE(env.renderer, nullptr);
    struct Case {
        ObjectType type;
        float none;  // highest cover without a band
        float some;
    };
    // The first number is the threshold itself, which must not yet give a band; the second is just
    // above it. A change from "more than" to "at least" would fail on the first.
    Case const kCases[] = {
        {ObjectType::ROCK, 0.2f, 0.21f},      {ObjectType::CHEST, 0.4f, 0.41f}, {ObjectType::HUT, 0.2f, 0.21f},
        {ObjectType::ROASTERY, 0.3f, 0.31f},  {ObjectType::WINDMILL, 0.25f, 0.26f},
    };
    for (Case const& c : kCases) {
        WorldObject o(c.type, 1, 3);
        callsFor(o, 0.0f);  // pictures a drawer keeps (the windmill's sail arm) are made on its first draw
        // Taken without snow and after the warm-up, so it holds only the calls that the object
        // needs on each draw.
        int const base = callsFor(o, 0.0f);
        EXPECT_EQ(callsFor(o, c.none), base) << static_cast<int>(c.type);
        // Exactly one more call: the band is a single extra draw, and the cover changes nothing
        // else in how these objects are drawn.
        EXPECT_EQ(callsFor(o, c.some), base + 1) << static_cast<int>(c.type);
    }
    // These kinds have no generic band, so even full cover must cost no further call.
    for (ObjectType t : {ObjectType::CAMPFIRE, ObjectType::ALCHEMY_BENCH, ObjectType::SPRINKLER}) {
        WorldObject o(t, 1, 3);
        callsFor(o, 0.0f);  // the name sign's picture is painted on the first draw
        EXPECT_EQ(callsFor(o, 1.0f), callsFor(o, 0.0f)) << "no band on " << static_cast<int>(t);
    }
}

TEST_F(WorldObjectDrawTest, SnowCapGrowsWithTheCover) {
    ASSERT_NE(env.renderer, nullptr);
    // Calls the cap drawer directly over black, against which the pale snow shows even at low
    // alpha. The anchor is at x = 48 and y = 0 in a picture of 192 x 96 pixels.
    auto cap = [&](float snow) {
        std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(4 * kS, 2 * kS));
        {
            gfx::Canvas canvas = bitmap->beginDraw();
            canvas.drawColor(0xff000000u);
            gfx::Paint paint;
            game::drawSnowCap(canvas, paint, kS, 0.0f, kS, snow, 2.0f, 1.0f);
        }
        Picture pic;
        pic.px = bitmap->readPixels();
        pic.w = 4 * kS;
        pic.h = 2 * kS;
        return pic;
    };
    // Centred on x = 1.5 tiles, 2 tiles wide, from 0.08 tiles down, snow
    // tiles high.
    Picture full = cap(1.0f);
    EXPECT_LE(gfxtest::channelDiff(full.at(72, 20), over(0xb4e6ebf2u, 0xff000000u)), 2) << "alpha 180 at most";
    // The cap reaches from pixel 24 to 120. Column 26 is just inside its left edge and must have
    // the full colour; column 22, checked next, is just outside and stays black.
    EXPECT_LE(gfxtest::channelDiff(full.at(kS / 2 + 2, 20), over(0xb4e6ebf2u, 0xff000000u)), 2);
    EXPECT_EQ(full.at(kS / 2 - 2, 20), 0xff000000u);
    // The top edge lies at 0.08 x 48 = 3.84 pixels, so row 1 is still bare. Full height ends at
    // 51.84, which leaves row 52 black.
    EXPECT_EQ(full.at(72, 1), 0xff000000u);
    EXPECT_EQ(full.at(72, 52), 0xff000000u) << "0.08 + 1 tiles down at most";
    Picture half = cap(0.6f);  // alpha int(0.4 / 0.8 x 180) = 90, 0.6 tiles high
    EXPECT_LE(gfxtest::channelDiff(half.at(72, 20), over(0x5ae6ebf2u, 0xff000000u)), 2);
    // At 0.6 tiles high the cap ends at 3.84 + 28.8 = 32.64 pixels, so row 36, which full snow
    // covers, is bare here.
    EXPECT_EQ(half.at(72, 36), 0xff000000u);
    // A cover of 0.2 is where the alpha formula reaches (0.2 - 0.2) / 0.8 = 0, so nothing at all
    // may be painted.
    Picture none = cap(0.2f);
    // ASSERT stops at the first wrong pixel; EXPECT could report up to 18432 of them.
    for (std::uint32_t p : none.px) ASSERT_EQ(p, 0xff000000u);
}

TEST_F(WorldObjectDrawTest, NameSigns) {
    ASSERT_NE(env.renderer, nullptr);
    struct Case {
        ObjectType type;
        char const* text;
    };
    Case const kCases[] = {
        {ObjectType::WORKBENCH, "Werkbank"},  {ObjectType::FURNACE, "Schmelzofen"},
        {ObjectType::TEXTILE_BENCH, "Stoffwerk"}, {ObjectType::WELL, "Brunnen"},
        {ObjectType::BLACKSMITH, "Schmiede"}, {ObjectType::CAMPFIRE, "Kochstelle"},
        {ObjectType::CARPENTER, "Schreinerei"}, {ObjectType::JEWELRY_BENCH, "Juwelier"},
        {ObjectType::ALCHEMY_BENCH, "Alchemie"}, {ObjectType::ROASTERY, ""},
        {ObjectType::HUT, ""},                {ObjectType::TREE, ""},
    };
    // The texts are compared without drawing; the position and colours of a sign are then checked
    // on one bench only.
    for (Case const& c : kCases) EXPECT_EQ(game::nameSignText(c.type), c.text) << static_cast<int>(c.type);

    // The sign of a bench at (2, 3): near-white text with a dark outline,
    // centred on x + 0.5 s, its baseline 0.12 s above the tile row above.
    WorldObject bench(ObjectType::WORKBENCH, 2, 3);
    gfx::Paint paint;
    // Right alignment differs from the centred text of the sign, so a drawer that did not restore
    // it would be noticed.
    paint.align = gfx::Paint::Right;
    Picture pic = drawn(bench, 6 * kS, 5 * kS, 2.0f * kS, 3.0f * kS, 0.0f, false, &paint);
    EXPECT_EQ(paint.align, gfx::Paint::Right) << "the alignment is put back";
    // In pixels this is 144 - 48 - 5.76 = 90.24.
    float const baseline = 3.0f * kS - kS - 0.12f * kS;
    // The box starts inside out, so the first painted pixel sets all four sides. If none is found,
    // right stays at -1, which the assertion after the loop catches.
    int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1, light = 0, dark = 0;
    // Only the rows above the bench's box (it starts one tile above the
    // anchor row): the bench itself lies below.
    for (int y = 0; y < 2 * kS; ++y) {
        for (int x = 0; x < pic.w; ++x) {
            std::uint32_t const p = pic.at(x, y);
            if (p == 0xffffffffu) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            // Smoothed edges mix outline, text and backdrop, so dark pixels are matched loosely,
            // while the text colour must be hit within 2 and is told apart from the pure white
            // backdrop.
            dark += gfxtest::channelDiff(p, 0xff000000u) < 80 ? 1 : 0;
            light += gfxtest::channelDiff(p, 0xfffffff0u) <= 2 ? 1 : 0;
        }
    }
    ASSERT_GE(right, 0);
    // The middle of the sign has to fall within 2 pixels of 120, the centre of the bench's anchor
    // tile.
    EXPECT_NEAR((left + right) / 2.0f, 2.5f * kS, 2.0f);
    // Allows 2.88 pixels below the baseline, for descenders and outline; the next check lets the
    // text rise at most 12 pixels above it.
    EXPECT_LE(bottom, baseline + 0.06f * kS) << "sits on its baseline";
    EXPECT_GE(top, baseline - 0.25f * kS) << "text size 0.19 s";
    EXPECT_GT(dark, 20);
    EXPECT_GT(light, 0);
}

// The wrench is what breaking adds: small and low over fences, gates and
// sprinklers, large and high over the other buildings.
TEST_F(WorldObjectDrawTest, OutOfOrderWrench) {
    ASSERT_NE(env.renderer, nullptr);
    // Bounds of the changed pixels, starting inside out. A right side of -1 means that the two
    // pictures are equal.
    struct Box {
        int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
    };
    // Draws the object whole and then broken, and returns the box around the pixels that differ,
    // which is the wrench alone.
    auto wrench = [&](ObjectType type) {
        WorldObject o(type, 2, 3);
        o.animClock = 0.0f;  // pulse 0: sizes 0.9 of their full size
        Picture intact = drawn(o, 5 * kS, 5 * kS, 2.0f * kS, 3.0f * kS, 0.0f, false);
        o.buildingHealth = 0;
        gfx::Paint paint;
        // Unlike the name sign, the wrench does not restore the alignment: for damageable kinds
        // the paint comes back at Left even though it went in at Right.
        paint.align = gfx::Paint::Right;
        Picture broken = drawn(o, 5 * kS, 5 * kS, 2.0f * kS, 3.0f * kS, 0.0f, false, &paint);
        // A kind that cannot be damaged gets no wrench, so nothing is claimed about its paint.
        if (game::isDamageableBuilding(type)) {
            EXPECT_EQ(paint.align, gfx::Paint::Left);
        }
        Box b;
        for (int y = 0; y < broken.h; ++y)
            for (int x = 0; x < broken.w; ++x)
                if (broken.at(x, y) != intact.at(x, y)) {
                    b.left = std::min(b.left, x);
                    b.right = std::max(b.right, x);
                    b.top = std::min(b.top, y);
                    b.bottom = std::max(b.bottom, y);
                }
        return b;
    };
    Box const fence = wrench(ObjectType::FENCE);
    Box const sprinkler = wrench(ObjectType::GOLD_SPRINKLER);
    Box const house = wrench(ObjectType::HOUSE);
    // Without this, a missing wrench would send the box's INT_MAX starting values into the
    // arithmetic below.
    ASSERT_GE(fence.right, 0);
    ASSERT_GE(house.right, 0);
    float const mid = 2.5f * kS;
    EXPECT_NEAR((fence.left + fence.right) / 2.0f, mid, 3.0f);
    EXPECT_NEAR((house.left + house.right) / 2.0f, mid, 3.0f);
    // Equal top and bottom rows show that fence and sprinkler share the same size and lift.
    EXPECT_EQ(fence.bottom, sprinkler.bottom);
    EXPECT_EQ(fence.top, sprinkler.top);
    // Lifted 0.3 s and 0.6 s above the anchor's top edge (3 s).
    EXPECT_NEAR(fence.bottom, 3.0f * kS - 0.3f * kS, 0.15f * kS);
    // That is 144 - 28.8 = 115.2 pixels, give or take 7.2. The fence's wrench ends near 129.6, so
    // the two ranges do not overlap.
    EXPECT_NEAR(house.bottom, 3.0f * kS - 0.6f * kS, 0.15f * kS);
    // The pulse shrinks both wrenches to 0.9, which cancels out in the ratio and leaves 0.45 /
    // 0.32, about 1.41.
    float const ratio = static_cast<float>(house.bottom - house.top) / static_cast<float>(fence.bottom - fence.top);
    EXPECT_NEAR(ratio, 0.45f / 0.32f, 0.2f);
    EXPECT_EQ(wrench(ObjectType::TREE).right, -1) << "not a building";
}

TEST_F(WorldObjectDrawTest, KindsOutsideTheTableDrawNothing) {
    ASSERT_NE(env.renderer, nullptr);
    WorldObject odd(static_cast<ObjectType>(86), 1, 3);
    // Zero health and full snow would bring out wrench and band on a kind that has them; here
    // neither may appear.
    odd.buildingHealth = 0;
    EXPECT_EQ(callsFor(odd, 1.0f), 0);
}

TEST(WorldObjectLooks, LerpC) {
    struct Case {
        std::uint32_t a, b;
        float t;
        std::uint32_t want;
    };
    // Each channel is a + (b - a) x t, cut down to a whole number: 0x10 to 0x20 at t = 2 gives 16
    // + 32 = 48, or 0x30. Callers that want to stay between the two colours must limit t
    // themselves.
    Case const kCases[] = {
        {0xff000000u, 0xffffffffu, 0.5f, 0xff7f7f7fu},   // 127.5 truncated
        {0x00102030u, 0x80405060u, 0.0f, 0xff102030u},   // always opaque
        {0x00102030u, 0x80405060u, 1.0f, 0xff405060u},
        {0xff000010u, 0xff000020u, 2.0f, 0xff000030u},   // t not clamped
        {0xff00ff00u, 0xff00ff00u, 2.0f, 0xff00ff00u},
        {0xff000000u, 0xff0000ffu, 2.0f, 0xff0000feu},   // 510 keeps its low 8 bits
    };
    for (Case const& c : kCases) EXPECT_EQ(game::lerpC(c.a, c.b, c.t), c.want) << std::hex << c.a << " " << c.b;
}

TEST(WorldObjectLooks, FlowersWiltToBrown) {
    WorldObject red(ObjectType::FLOWER_RED, 0, 0);
    // Day 12 still shows the fresh colours. At day 16 the petal's red is (220 + 140) / 2 = 180, or
    // 0xb4, and its green (55 + 100) / 2 = 77.5, cut to 77, or 0x4d.
    red.ageDays = 12;
    EXPECT_EQ(game::flowerLook(red).petal, 0xffdc3737u);
    EXPECT_EQ(game::flowerLook(red).highlight, 0xffff7878u);
    red.ageDays = 16;  // half way: each channel the truncated mean
    EXPECT_EQ(game::flowerLook(red).petal, 0xffb44d34u);
    EXPECT_EQ(game::flowerLook(red).highlight, 0xffcf785au);
    // Well past the fade the colours stay at the brown instead of running on beyond it, as lerpC
    // would with t above 1.
    red.ageDays = 25;
    EXPECT_EQ(game::flowerLook(red).petal, 0xff8c6432u);
    EXPECT_EQ(game::flowerLook(red).highlight, 0xffa0783cu);
    WorldObject white(ObjectType::FLOWER_WHITE, 0, 0);
    EXPECT_EQ(game::flowerLook(white).petal, 0xffc8c8c8u);
    EXPECT_EQ(game::flowerLook(white).highlight, 0xfff5f5f5u);
}

TEST(WorldObjectLooks, SharedDrawerVariants) {
    EXPECT_EQ(game::fruitLook(ObjectType::FRUIT_TREE_APPLE).fruit, 0xffc8281eu);
    EXPECT_EQ(game::fruitLook(ObjectType::FRUIT_TREE_PLUM).highlight, 0xff823caau);
    // Raised before each comparison, so the kinds must have reaches 1 to 5 in the order listed.
    // The tile counts in the diamond test follow from these.
    int radius = 0;
    for (ObjectType t : {ObjectType::SPRINKLER, ObjectType::COPPER_SPRINKLER, ObjectType::SILVER_SPRINKLER,
                         ObjectType::BRASS_SPRINKLER, ObjectType::GOLD_SPRINKLER})
        EXPECT_EQ(game::sprinklerLook(t).radius, ++radius);
    EXPECT_EQ(game::sprinklerLook(ObjectType::BRASS_SPRINKLER).body, 0xffc8af3cu);
    EXPECT_EQ(game::lanternLook(ObjectType::LANTERN_GOLD).glow, 0xfffff3b0u);
    EXPECT_EQ(game::lanternLook(ObjectType::LANTERN_IRON).dark, 0xff282830u);
}

}  // namespace
