// Torch, bonfire, street lamps, sprinklers and the loot bag drawn through the
// object dispatch at tile size 48, checked by probing read-back pixels in
// the middle of rectangles that nothing drawn later covers.
#include "game/view/world_object_draw_props.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/items/item_type.h"
#include "game/view/calendar_colours.h"
#include "game/view/object_draw_probe.h"
#include "game/world/calendar.h"
#include "gfx/paint.h"

namespace {

using game::ItemType;
using game::ObjectType;
using game::WorldObject;
using gfxtest::over;
using objecttest::kBack;
using objecttest::kS;
using objecttest::Picture;

// Clocks written as fractions of pi put a sine at its peak or trough, where sway and flicker reach
// their limits and the expected colours and edges can be worked out by hand.
constexpr float kPi = 3.14159265f;

// The frame's darkness, put back when the test ends.
class Darkness {
public:
    // The old value is saved in the initializer list, before the body overwrites the global. With
    // the steps swapped, the destructor would put back the test's own darkness.
    explicit Darkness(float d) : saved_(game::night::currentDarkness) { game::night::currentDarkness = d; }
    ~Darkness() { game::night::currentDarkness = saved_; }
    // A copy would write the same saved value back a second time when it died, perhaps over a
    // darkness set in the meantime.
    Darkness(Darkness const&) = delete;
    Darkness& operator=(Darkness const&) = delete;

private:
    float saved_;
};

// Tile (2, 2) matches the anchor that drawn() uses. Apart from the clock the object keeps its
// defaults, so a test sets health or loot on the result before drawing it.
std::unique_ptr<WorldObject> make(ObjectType type, float clock = 0.0f) {
    auto o = std::make_unique<WorldObject>(type, 2, 2);
    o->animClock = clock;
    return o;
}

// 5 x 4 tiles with the anchor at tile (2, 2): room for the lamp above and
// the loot bag's count below.
Picture drawn(WorldObject const& o, bool showRanges = false) {
    // Only the range switch is set here; the other weather fields keep their defaults, so two
    // pictures of equal objects differ only through the object, its clock or the global darkness.
    objecttest::Weather weather;
    weather.showRanges = showRanges;
    // The callback goes through the dispatch, not a single drawer, so what the dispatch adds, such
    // as the wrench, is in the picture too.
    return objecttest::render(5, 4, 2.0f, 2.0f, [&](gfx::Canvas& canvas, gfx::Paint& paint, float ax, float ay) {
        objecttest::drawAt(o, canvas, paint, ax, ay, weather);
    });
}

// Owns the rendering environment for one test. Each test asserts env.renderer first, so that a
// missing renderer ends it there and not in the middle of drawing.
class PropsDrawTest : public ::testing::Test {
protected:
    gfxtest::Env env{false, 64, 64};
};

}  // namespace

// One row per probe: the object, its clock, the night's darkness, a point
// in tiles from the anchor tile's corner and the colour found there. kBack
// means nothing is drawn there.
TEST_F(PropsDrawTest, ProbeTable) {
    ASSERT_NE(env.renderer, nullptr);
    // A probe passes when its channel difference is at most slack. Flat fills use 0 and must match
    // exactly; truncated flame channels use 1, and translucent blends up to 2.
    struct Probe {
        char const* what;
        ObjectType type;
        float clock;
        float darkness;
        float tx;
        float ty;
        std::uint32_t want;
        int slack;  // channel steps: computed channels and blends
    };
    constexpr ObjectType T = ObjectType::TORCH;
    constexpr ObjectType F = ObjectType::BONFIRE;
    constexpr ObjectType I = ObjectType::LANTERN_IRON;
    constexpr ObjectType G = ObjectType::LANTERN_GOLD;
    constexpr ObjectType L = ObjectType::LOOT_BAG;
    // At tile size 48 one twelfth is 4 pixels, so a probe at 3.5 twelfths lands 14 pixels in, in
    // the middle of a grid cell and away from its edges.
    float const u = 1.0f / 12.0f;         // the sprinkler's grid
    float const torchSway = kPi / 18;     // sway sine 1: the torch's flame 0.02 right
    float const fireSway = kPi / 14;      // the bonfire's 0.03 right, its core 0.03 left
    // The bottom clock is three times the top one, which carries the sine's phase from a quarter
    // turn to three quarters and so from 1 to -1.
    float const flickerTop = kPi / 12;    // the lamp's flicker sine 1
    float const flickerBottom = kPi / 4;  // and -1
    std::uint32_t const unlit = 0xff282a30u;
    // Alpha 0x5a is 90, so about 35 % black over the backdrop. The torch and the lamps share this
    // value; the bag's shadow is fainter, with alpha 0x32.
    std::uint32_t const shadow = over(0x5a000000u, kBack);
    // Lamp rows can be checked by hand. Darkness 0.16 gives brightness 0.04 / 0.88 = 0.045, times
    // 0.9 for the flicker at clock 0 is 0.041; red then goes from 40 towards 255 as 40 + 215 x
    // 0.041 = 48, which is 0x30. The core's alpha follows the brightness without the flicker: 220
    // x 0.057 = 12 at darkness 0.17, and the full 220 at 1.
    Probe const kProbes[] = {
        // Torch at clock 0: a = 0.75, b = 0.968, no sway.
        {"torch shadow", T, 0, 0, 0.3f, 0.75f, shadow, 2},
        {"stick", T, 0, 0, 0.47f, 0.5f, 0xff503219u, 0},
        {"stick's lit edge", T, 0, 0, 0.545f, 0.5f, 0xff785028u, 0},
        {"binding", T, 0, 0, 0.4f, 0.08f, 0xff3c2814u, 0},
        {"torch flame, outer", T, 0, 0, 0.37f, -0.1f, 0xffbf430fu, 1},
        {"torch flame, middle", T, 0, 0, 0.42f, -0.25f, 0xfff6cb32u, 1},
        {"torch flame, core", T, 0, 0, 0.5f, -0.1f, 0xffffb469u, 1},
        {"swayed right: outer", T, torchSway, 0, 0.665f, -0.1f, 0xfffb580fu, 1},
        {"swayed right: left edge bare", T, torchSway, 0, 0.355f, -0.1f, kBack, 0},
        {"swayed right: core with it", T, torchSway, 0, 0.56f, -0.1f, 0xffffec89u, 1},

        // Bonfire at clock 0: a = 0.7, b = 0.991, no sway.
        {"stone", F, 0, 0, 0.15f, 0.8f, 0xff82786eu, 0},
        {"stone highlight", F, 0, 0, 0.16f, 0.69f, 0xffaaa096u, 0},
        {"side stone", F, 0, 0, 0.86f, 0.5f, 0xff82786eu, 0},
        {"ash", F, 0, 0, 0.5f, 0.75f, 0xff46413cu, 0},
        {"log", F, 0, 0, 0.28f, 0.75f, 0xff6e4119u, 0},
        {"log end", F, 0, 0, 0.25f, 0.605f, 0xff4b2a0fu, 0},
        {"fire, outer", F, 0, 0, 0.32f, 0.55f, 0xffb23e0fu, 1},
        {"fire, middle", F, 0, 0, 0.38f, 0.4f, 0xfffcb223u, 1},
        {"fire, core", F, 0, 0, 0.5f, 0.2f, 0xffffa138u, 1},
        {"smoke over the core at clock 0", F, 0, 0, 0.5f, 0.1f, over(0x8cb4b4b4u, 0xffffa138u), 2},
        {"smoke risen at clock 1", F, 1.0f, 0, 0.5f, -0.16f, over(0x41b4b4b4u, kBack), 2},
        {"swayed: outer right", F, fireSway, 0, 0.74f, 0.55f, 0xfff7570fu, 1},
        {"swayed: left edge bare", F, fireSway, 0, 0.3f, 0.55f, kBack, 0},
        {"swayed: core the other way", F, fireSway, 0, 0.4f, 0.22f, 0xffffdf4du, 1},

        // Street lamps by day.
        {"lamp shadow", I, 0, 0, 0.32f, 0.95f, shadow, 2},
        {"foot", I, 0, 0, 0.32f, 0.9f, 0xff282830u, 0},
        {"foot top", I, 0, 0, 0.4f, 0.83f, 0xff5a5a64u, 0},
        {"post", I, 0, 0, 0.485f, 0.0f, 0xff37373eu, 0},
        {"post's lit edge", I, 0, 0, 0.535f, 0.0f, 0xff5a5a64u, 0},
        {"lower collar", I, 0, 0, 0.43f, 0.275f, 0xff282830u, 0},
        {"housing", I, 0, 0, 0.3f, -0.6f, 0xff282830u, 0},
        {"glazing bar", I, 0, 0, 0.435f, -0.57f, 0xff282830u, 0},
        {"lamp roof", I, 0, 0, 0.3f, -0.77f, 0xff37373eu, 0},
        {"finial", I, 0, 0, 0.5f, -0.83f, 0xff282830u, 0},
        {"glass by day", I, 0, 0, 0.37f, -0.57f, unlit, 0},
        {"no core by day", I, 0, 0, 0.5f, -0.57f, unlit, 0},
        {"gold post", G, 0, 0, 0.485f, 0.0f, 0xffa07828u, 0},
        {"gold lit edge", G, 0, 0, 0.535f, 0.0f, 0xffe6b446u, 0},
        {"gold foot", G, 0, 0, 0.32f, 0.9f, 0xff6e5014u, 0},
        {"gold roof", G, 0, 0, 0.3f, -0.77f, 0xffa07828u, 0},
        {"gold glass by day", G, 0, 0, 0.37f, -0.57f, unlit, 0},

        // Street lamps at night.
        {"unlit up to darkness 0.12", I, 0, 0.12f, 0.37f, -0.57f, unlit, 0},
        {"no core at 0.12", I, 0, 0.12f, 0.5f, -0.57f, unlit, 0},
        {"a glimmer at 0.16", I, 0, 0.16f, 0.37f, -0.57f, 0xff303133u, 1},
        {"still no core at 0.16", I, 0, 0.16f, 0.5f, -0.57f, 0xff303133u, 1},
        {"a faint core at 0.17", I, 0, 0.17f, 0.5f, -0.57f, over(0x0cfff5c8u, 0xff323334u), 2},
        {"full dark, clock 0: 90 % lit", I, 0, 1.0f, 0.37f, -0.57f, 0xffe9cd81u, 1},
        {"full dark: the hot core", I, 0, 1.0f, 0.5f, -0.57f, over(0xdcfff5c8u, 0xffe9cd81u), 2},
        {"flicker at its top: the glow", I, flickerTop, 1.0f, 0.37f, -0.57f, 0xffffe08au, 1},
        {"flicker at its bottom: 80 %", I, flickerBottom, 1.0f, 0.37f, -0.57f, 0xffd4bb78u, 1},
        {"gold at its top: its glow", G, flickerTop, 1.0f, 0.37f, -0.57f, 0xfffff3b0u, 1},

        // Sprinkler at clock 0, in twelfths.
        {"base plate", ObjectType::SPRINKLER, 0, 0, 3.5f * u, 11.0f * u, 0xff787364u, 0},
        {"plate top", ObjectType::SPRINKLER, 0, 0, 3.5f * u, 9.75f * u, 0xff645f52u, 0},
        {"head", ObjectType::SPRINKLER, 0, 0, 7.5f * u, 3.0f * u, 0xffa09b91u, 0},
        {"nozzle cap", ObjectType::SPRINKLER, 0, 0, 6.0f * u, 1.5f * u, 0xff787369u, 0},
        {"first droplet", ObjectType::SPRINKLER, 0, 0, 10.0f * u, 5.1f * u, over(0xa050aaf0u, kBack), 2},
        {"first falling drop", ObjectType::SPRINKLER, 0, 0, 4.25f * u, 5.4f * u, over(0x8c50aaf0u, kBack), 2},
        {"droplet a quarter round, over the pipe", ObjectType::SPRINKLER, kPi / 6, 0, 6.1f * u, 7.1f * u,
         over(0xb450aaf0u, 0xffa09b91u), 2},

        // Loot bag, in tenths.
        {"sack", L, 0, 0, 0.5f, 0.7f, 0xff8c5f28u, 0},
        {"neck", L, 0, 0, 0.35f, 0.45f, 0xff78501eu, 0},
        {"tie", L, 0, 0, 0.5f, 0.3f, 0xffb48c3cu, 0},
        {"bag shadow", L, 0, 0, 0.825f, 0.925f, over(0x32000000u, kBack), 2},
    };
    // Each probe draws a picture of its own, so the rows are independent and may stand in any
    // order.
    for (Probe const& p : kProbes) {
        // This must live until the picture is drawn, since the lamp reads the global darkness
        // while drawing. It is destroyed at the end of each pass, so no row inherits the night of
        // the one before.
        Darkness const night(p.darkness);
        std::unique_ptr<WorldObject> const o = make(p.type, p.clock);
        // The point counts from the anchor tile's corner, and a negative ty lies above that tile:
        // the lamp's glass at -0.57 is about 27 pixels above its top edge.
        std::uint32_t const got = drawn(*o).tile(p.tx, p.ty);
        // A failed probe does not stop the loop, so one run lists all the wrong colours, named and
        // in hex.
        EXPECT_LE(gfxtest::channelDiff(got, p.want), p.slack)
            << p.what << std::hex << ": " << got << " want " << p.want;
    }
}

// The five sprinklers in their colours, pipe and shaded edge.
TEST_F(PropsDrawTest, SprinklerColours) {
    ASSERT_NE(env.renderer, nullptr);
    struct Row {
        ObjectType type;
        std::uint32_t body;
        std::uint32_t dark;
    };
    // The plain sprinkler's row repeats colours from the probe table; the other four show that the
    // shared drawer takes both tones from the kind.
    Row const kRows[] = {
        {ObjectType::SPRINKLER, 0xffa09b91u, 0xff787369u},
        {ObjectType::COPPER_SPRINKLER, 0xffc37837u, 0xff9b5a23u},
        {ObjectType::SILVER_SPRINKLER, 0xffc8cdd7u, 0xffa0a5afu},
        {ObjectType::BRASS_SPRINKLER, 0xffc8af3cu, 0xffa08c28u},
        {ObjectType::GOLD_SPRINKLER, 0xffe6c832u, 0xffbea01eu},
    };
    for (Row const& r : kRows) {
        // The object is a temporary that dies with this statement. That is enough, as the picture
        // holds pixels already read back.
        Picture const pic = drawn(*make(r.type));
        // Twelfth 6.2 is pixel 24 across, on the pipe's body, while 5.4 is pixel 21, on its shaded
        // edge. The third probe checks that the head has the body colour as well.
        EXPECT_EQ(pic.tile(6.2f / 12, 7.0f / 12), r.body) << static_cast<int>(r.type);
        EXPECT_EQ(pic.tile(5.4f / 12, 7.0f / 12), r.dark) << static_cast<int>(r.type);
        EXPECT_EQ(pic.tile(7.5f / 12, 3.0f / 12), r.body) << static_cast<int>(r.type);
    }
}

// A broken sprinkler sprays on; the dispatch adds the small wrench above it.
TEST_F(PropsDrawTest, BrokenSprinklerSpraysUnderItsWrench) {
    ASSERT_NE(env.renderer, nullptr);
    std::unique_ptr<WorldObject> const working = make(ObjectType::COPPER_SPRINKLER);
    std::unique_ptr<WorldObject> const broken = make(ObjectType::COPPER_SPRINKLER);
    // Health is the only difference between the two objects, so whatever differs between their
    // pictures comes from being broken.
    broken->buildingHealth = 0;
    // Checks the premise first: if zero health no longer meant out of order, the test would stop
    // here and not report a missing wrench.
    ASSERT_TRUE(broken->outOfOrder());
    Picture const a = drawn(*working);
    Picture const b = drawn(*broken);
    // These are the points of the first droplet and the first falling drop in the probe table, so
    // both comparisons look at water and not at bare backdrop.
    EXPECT_EQ(b.tile(10.0f / 12, 5.1f / 12), a.tile(10.0f / 12, 5.1f / 12));
    EXPECT_EQ(b.tile(4.25f / 12, 5.4f / 12), a.tile(4.25f / 12, 5.4f / 12));
    // Counts the pixels that differ inside a rectangle given in tiles from the anchor's corner. It
    // indexes both pictures alike, which works because drawn() makes them all the same size.
    auto differs = [&](float x0, float y0, float x1, float y1) {
        int n = 0;
        // The far edges are left out, so the rectangle from (0, 0) to (1, 1) covers just the
        // anchor tile, 48 x 48 = 2304 pixels, and does not touch its neighbours.
        for (int y = a.pixelY(y0); y < a.pixelY(y1); ++y)
            for (int x = a.pixelX(x0); x < a.pixelX(x1); ++x) n += a.at(x, y) != b.at(x, y);
        return n;
    };
    // A strip above the tile must hold more than a few changed pixels, while the tile below must
    // hold none. Together they show that the wrench is added and covers no part of the sprinkler.
    EXPECT_GT(differs(0.1f, -0.8f, 0.9f, -0.2f), 20) << "the wrench";
    EXPECT_EQ(differs(0.0f, 0.0f, 1.0f, 1.0f), 0) << "the sprinkler itself";
}

// Needs no fixture, as the function only turns one number into another.
TEST(StreetLampBrightness, RisesAboveTwelveHundredths) {
    struct Row {
        float darkness;
        float brightness;
    };
    // The rows fit (darkness - 0.12) / 0.88 held between 0 and 1: 0.164 gives 0.044 / 0.88 = 0.05
    // and 0.56 gives 0.44 / 0.88 = 0.5. The values -1 and 3 test the two limits.
    Row const kRows[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.12f, 0.0f}, {0.164f, 0.05f},
                         {0.56f, 0.5f}, {1.0f, 1.0f}, {3.0f, 1.0f}};
    // Decimals such as 0.164 have no exact float form, so the comparison allows a small error.
    for (Row const& r : kRows) EXPECT_NEAR(game::streetLampBrightness(r.darkness), r.brightness, 1e-5f) << r.darkness;
}

// The sparkle pulses between alpha 152 and 200 at all times; the count below
// the tile shows only while the loot adds up to more than nothing.
TEST_F(PropsDrawTest, LootBagTexts) {
    ASSERT_NE(env.renderer, nullptr);
    // Draws the bag at the given clock and counts the pixels that show the sparkle's yellow at the
    // given alpha.
    auto sparkle = [&](float clock, std::uint32_t alpha) {
        Picture const pic = drawn(*make(ObjectType::LOOT_BAG, clock));
        // The shift binds tighter than the or, so alpha 200 gives 0xc8ffe650. Alpha has to stay
        // within 0 to 255 to fit the top byte.
        std::uint32_t const want = over(alpha << 24 | 0xffe650u, kBack);
        // Searches a rectangle around the sparkle instead of probing one point, so the exact shape
        // of the glyph does not matter.
        return pic.count(0.25f, -0.15f, 0.75f, 0.22f, [&](std::uint32_t p) { return objecttest::near(p, want, 2); });
    };
    EXPECT_GT(sparkle(kPi / 6, 200), 0);
    // At the trough no pixel may have the brighter colour. This shows that the alpha really
    // changes and that a tolerance of 2 still tells 200 from 152.
    EXPECT_EQ(sparkle(kPi / 2, 200), 0);
    EXPECT_GT(sparkle(kPi / 2, 152), 0);

    struct Row {
        char const* what;
        std::map<ItemType, int> loot;
        bool counted;
    };
    // It is the total that decides, not the number of entries: -4 + 3 is below zero and shows
    // nothing, though one entry is positive. In the last row INT_MAX + 5 does not fit an int; a
    // sum wrapped to a negative would hide the label.
    Row const kRows[] = {
        {"empty", {}, false},
        {"five things", {{ItemType::WOOD, 3}, {ItemType::STONE, 2}}, true},
        {"one thing", {{ItemType::WOOD, 1}}, true},
        {"nothing of wood", {{ItemType::WOOD, 0}}, false},
        {"a negative count", {{ItemType::WOOD, -4}, {ItemType::STONE, 3}}, false},
        {"more than an int holds", {{ItemType::WOOD, INT_MAX}, {ItemType::STONE, 5}}, true},
    };
    // The label's yellow lifts the red of the backdrop under the tile.
    auto label = [](std::uint32_t p) { return ((p >> 16) & 255u) > 0xb0u; };
    for (Row const& r : kRows) {
        std::unique_ptr<WorldObject> bag = make(ObjectType::LOOT_BAG);
        bag->loot = r.loot;
        // Only the presence of label pixels is compared, so the test does not depend on the digits
        // or the font.
        EXPECT_EQ(drawn(*bag).count(0.0f, 0.96f, 1.0f, 1.2f, label) > 0, r.counted) << r.what;
    }
}

// Each drawer sets its own style and leaves the paint at fill and left
// alignment, whatever it was given.
TEST_F(PropsDrawTest, PaintLeftAtFillAndLeft) {
    ASSERT_NE(env.renderer, nullptr);
    using Draw = void (*)(WorldObject const&, gfx::Canvas&, gfx::Paint&, float, float);
    // The lambdas capture nothing, so each converts to a plain function pointer, and drawers with
    // different colour parameters fit one signature.
    struct Row {
        ObjectType type;
        Draw draw;
    };
    // The colours written here have to equal those the dispatch passes for the same kind, or the
    // picture comparison at the end of the loop fails.
    Row const kRows[] = {
        {ObjectType::TORCH, [](WorldObject const& o, gfx::Canvas& c, gfx::Paint& p, float x,
                               float y) { game::drawTorch(o, c, p, x, y, kS); }},
        {ObjectType::BONFIRE, [](WorldObject const& o, gfx::Canvas& c, gfx::Paint& p, float x,
                                 float y) { game::drawBonfire(o, c, p, x, y, kS); }},
        {ObjectType::LANTERN_GOLD,
         [](WorldObject const& o, gfx::Canvas& c, gfx::Paint& p, float x, float y) {
             game::drawStreetLamp(o, c, p, x, y, kS, 0xffa07828u, 0xffe6b446u, 0xff6e5014u, 0xfffff3b0u);
         }},
        {ObjectType::BRASS_SPRINKLER,
         [](WorldObject const& o, gfx::Canvas& c, gfx::Paint& p, float x, float y) {
             game::drawSprinkler(o, c, p, x, y, kS, 0xffc8af3cu, 0xffa08c28u);
         }},
        {ObjectType::LOOT_BAG, [](WorldObject const& o, gfx::Canvas& c, gfx::Paint& p, float x,
                                  float y) { game::drawLootBag(o, c, p, x, y, kS); }},
    };
    for (Row const& r : kRows) {
        std::unique_ptr<WorldObject> const o = make(r.type, 0.3f);
        // With loot the bag draws its count as well, so the text part of that drawer also runs
        // with the altered paint.
        o->loot[ItemType::WOOD] = 2;
        // Declared outside the callback because the callback's paint can no longer be read once
        // render() has returned.
        gfx::Paint after;
        Picture const direct =
            objecttest::render(5, 4, 2.0f, 2.0f, [&](gfx::Canvas& c, gfx::Paint& p, float x, float y) {
                // Stroke style, a wide line and right alignment are all wrong for these props. A
                // drawer that relied on the paint it was given would produce a different picture.
                p.style = gfx::Paint::Stroke;
                p.strokeWidth = 3.0f;
                p.align = gfx::Paint::Right;
                r.draw(*o, c, p, x, y);
                after = p;
            });
        EXPECT_EQ(after.style, gfx::Paint::Fill) << static_cast<int>(r.type);
        EXPECT_EQ(after.align, gfx::Paint::Left) << static_cast<int>(r.type);
        // The whole picture must equal the one from the dispatch, so the altered paint has left no
        // trace in the pixels and the direct call uses the same arguments.
        EXPECT_EQ(direct.px, drawn(*o).px) << static_cast<int>(r.type);
    }
}

// The five props in a row, by day and under the play screen's night
// overlay, kept for a look.
TEST_F(PropsDrawTest, DayAndNightPictures) {
    ASSERT_NE(env.renderer, nullptr);
    ObjectType const kRow[] = {ObjectType::TORCH,        ObjectType::BONFIRE,        ObjectType::LANTERN_IRON,
                               ObjectType::LANTERN_GOLD, ObjectType::GOLD_SPRINKLER, ObjectType::LOOT_BAG};
    // Owns the objects across both pictures; the callback's list of lights only borrows pointers
    // to them.
    std::vector<std::unique_ptr<WorldObject>> objects;
    for (ObjectType type : kRow) objects.push_back(make(type, 0.4f));
    // Relies on the loot bag being the last entry of kRow.
    objects.back()->loot[ItemType::WOOD] = 3;
    for (float darkness : {0.0f, 1.0f}) {
        // Sets the global that the lamps read. The same value goes to the overlay below, so glass
        // and night agree within a picture.
        Darkness const night(darkness);
        Picture const pic = objecttest::render(
            14, 5, 1.0f, 3.0f,
            [&](gfx::Canvas& canvas, gfx::Paint& paint, float ax, float ay) {
                std::vector<std::pair<WorldObject const*, std::pair<float, float>>> lights;
                for (std::size_t i = 0; i < objects.size(); ++i) {
                    // Objects stand two tiles apart, leaving a free tile between neighbours: index
                    // 3 is drawn 288 pixels right of the first.
                    float const x = ax + 2.0f * static_cast<float>(i) * kS;
                    objecttest::drawAt(*objects[i], canvas, paint, x, ay);
                    lights.push_back({objects[i].get(), {x, ay}});
                }
                // The overlay comes after the loop because it has to lie over all the props and
                // needs the complete list of their positions.
                if (darkness > 0.01f) objecttest::drawNight(canvas, darkness, lights);
            },
            darkness > 0 ? "props_night.png" : "props_day.png");
        // Offsets count from the first object's anchor. Each prop gets its own column, one tile
        // wide and two high, so a kind that draws nothing is reported by its index.
        for (std::size_t i = 0; i < objects.size(); ++i) {
            float const dx = 2.0f * static_cast<float>(i);
            EXPECT_GT(pic.count(dx, -1.0f, dx + 1.0f, 1.0f, [](std::uint32_t p) { return p != kBack; }), 50) << i;
        }
    }
}
