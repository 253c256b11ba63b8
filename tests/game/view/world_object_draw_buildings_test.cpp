/*
 * Draws crafting stations and other buildings into bitmaps off screen and checks the pixels that
 * come out. Most tests take one path: build a world object with a busy flag and a clock, send it
 * through the general object dispatch, read the bitmap back and compare single pixels or whole
 * pictures. Others call a drawer directly, to tell its own work from what the dispatch adds, or
 * draw a whole small world. Positions are given in fractions of three layout frames and turned
 * into pixels by two helpers, so the tables stay independent of the tile size. The graphics
 * environment has to exist before anything is drawn, and the tests check that first.
 */
#include "game/view/world_object_draw_buildings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/items/crafting_recipe.h"
#include "game/view/world_draw.h"
#include "game/view/world_object_draw.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"

namespace {

using gfxtest::over;
using game::ObjectType;
using game::Season;
using game::WorldObject;

// Tile side in pixels. It divides evenly by 12, so one step of the Twelfths frame is exactly 4
// pixels.
constexpr int kS = 48;
constexpr float kB = 2.0f * kS;  // side of the station box
// The background of each picture, and so also the expected colour wherever a probe says that
// nothing is drawn. Translucent smoke and vapour outside a building are blended over it.
constexpr std::uint32_t kWhite = 0xffffffffu;
// Every picture: 6 x 8 tiles with the anchor tile's corner at tile (2, 5),
// room for the roastery's smoke 3.2 tiles above it.
constexpr int kW = 6 * kS;
constexpr int kH = 8 * kS;
constexpr float kX = 2.0f * kS;
constexpr float kY = 5.0f * kS;

using Drawer = void (*)(WorldObject const&, gfx::Canvas&, gfx::Paint&, float, float, float);

// Ties a type to the drawer the dispatch is expected to pick for it. The name goes into failure
// messages and, in the text test, into the names of kept pictures.
struct Kind {
    ObjectType type;
    Drawer drawer;
    char const* name;
};

// The dispatch and snow tests walk this list, so a kind missing here is not covered by them. The
// probe, clock and world tests have tables of their own that need the same addition for a new
// kind.
constexpr Kind kKinds[] = {
    {ObjectType::WORKBENCH, game::drawWorkbench, "workbench"},
    {ObjectType::TEXTILE_BENCH, game::drawTextileBench, "textile_bench"},
    {ObjectType::CARPENTER, game::drawCarpenter, "carpenter"},
    {ObjectType::JEWELRY_BENCH, game::drawJewelryBench, "jewelry_bench"},
    {ObjectType::ALCHEMY_BENCH, game::drawAlchemyBench, "alchemy_bench"},
    {ObjectType::FURNACE, game::drawFurnace, "furnace"},
    {ObjectType::CAMPFIRE, game::drawCampfire, "campfire"},
    {ObjectType::ROASTERY, game::drawRoastery, "roastery"},
    {ObjectType::BLACKSMITH, game::drawBlacksmith, "blacksmith"},
    {ObjectType::HUT, game::drawHut, "hut"},
    {ObjectType::CHEST, game::drawChest, "chest"},
    {ObjectType::WELL, game::drawWell, "well"},
};

// A copy of the pixels, independent of the bitmap they came from, which is gone once render
// returns. A failed render leaves it empty with both sizes 0.
struct Picture {
    std::vector<std::uint32_t> px;
    int w = 0;
    int h = 0;
    std::uint32_t at(int x, int y) const { return gfxtest::at(px, w, x, y); }
    // The pixel that holds the screen point.
    std::uint32_t atPoint(float x, float y) const {
        // Floor and a plain cast differ below zero: -0.4 becomes -1 here, where the cast alone
        // would give 0 and name a pixel inside the picture. For points inside, 88.32 simply
        // becomes 88.
        return at(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
    }
    // The sizes are not compared, so this is meant for pictures of one size. Those compared in
    // these tests are all kW by kH. The match is exact, with no tolerance for rounding.
    bool operator==(Picture const& o) const { return px == o.px; }
};

// Draws on a fresh white bitmap with a new default paint, so no state carries over from one
// picture to the next. If no bitmap can be made, the result is an empty picture and draw is not
// called. A name in keepAs also hands the bitmap to keepPicture; without one, nothing is kept.
Picture render(int w, int h, std::function<void(gfx::Canvas&, gfx::Paint&)> const& draw,
               std::string const& keepAs = {}) {
    Picture pic;
    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(w, h));
    if (!bitmap) return pic;
    {
        // The inner block ends the canvas's life before the bitmap is kept or read. Keep the reads
        // outside it.
        gfx::Canvas canvas = bitmap->beginDraw();
        canvas.drawColor(kWhite);
        gfx::Paint paint;
        draw(canvas, paint);
    }
    if (!keepAs.empty()) gfxtest::keepPicture(*bitmap, keepAs);
    pic.px = bitmap->readPixels();
    pic.w = w;
    pic.h = h;
    return pic;
}

// The object through the dispatch, as the world draws it.
Picture dispatched(WorldObject const& o, float snow = 0.0f) {
    // Position and tile size are the same as in drawerOnly, so the two pictures can be compared
    // pixel by pixel. The snow amount is the one drawing argument that callers can change.
    return render(kW, kH, [&](gfx::Canvas& c, gfx::Paint& p) {
        game::drawWorldObject(o, c, p, kX, kY, kS, 0.0f, 1.0f, Season::Summer, snow, false, false);
    });
}

// Calls the drawer without the dispatch, so neither the name sign nor a snow band is added on top.
Picture drawerOnly(Kind const& k, WorldObject const& o) {
    return render(kW, kH, [&](gfx::Canvas& c, gfx::Paint& p) { k.drawer(o, c, p, kX, kY, kS); });
}

// Builds an object in a fixed state. Flag and clock are set by hand and no update runs, so the
// same arguments give the same picture again. Tile (2, 5) matches the anchor corner at kX, kY.
std::unique_ptr<WorldObject> station(ObjectType type, bool busy, float t) {
    auto o = std::make_unique<WorldObject>(type, 2, 5);
    o->stationBusy = busy;
    o->animClock = t;
    return o;
}

// The three frames the drawers lay their parts out in.
enum class Frame { Box, Tile, Twelfths };

// Turns a fraction across a frame into a pixel column. Box is two tiles wide and centred on the
// anchor tile: 0 gives 72, 0.5 gives 120 and 1 gives 168. Tile and Twelfths both start at the
// anchor's corner, so 0.5 in Tile and 6 in Twelfths both give 120.
float screenX(Frame f, float a) {
    switch (f) {
    case Frame::Box: return kX - 0.5f * kS + a * kB;
    case Frame::Tile: return kX + a * kS;
    default: return kX + a * kS / 12.0f;
    }
}
// The rows to match. Box starts one tile above the anchor's corner and ends at the foot of the
// anchor tile: 0 gives 192, 0.5 gives 240 and 1 gives 288. Negative values reach above the box, as
// the roastery's smoke at -1.0 does in row 96. Twelfths run downward from the corner, so 21 gives
// 324, in the second tile down.
float screenY(Frame f, float b) {
    switch (f) {
    case Frame::Box: return kY - kS + b * kB;
    case Frame::Tile: return kY + b * kS;
    default: return kY + b * kS / 12.0f;
    }
}

// GoogleTest makes a new fixture for each test, so each one gets its own graphics environment,
// which lives until the test ends. The tests assert that the renderer exists before they draw, and
// stop there if it does not.
class BuildingDrawTest : public ::testing::Test {
protected:
    gfxtest::Env env{false, 64, 64};
};

// One table of probes: a kind in a state at a clock, a point in its frame
// and the colour there (translucent parts already blended over what lies
// beneath). The points sit inside the rectangles they name.
TEST_F(BuildingDrawTest, ProbedColours) {
    ASSERT_NE(env.renderer, nullptr);
    // One row of the table. a and b are read in the given frame, so the same pair means different
    // pixels in Box and in Tile. The text in what appears in the failure message.
    struct Probe {
        ObjectType type;
        bool busy;
        float t;
        Frame frame;
        float a;
        float b;
        std::uint32_t want;
        char const* what;
    };
    using OT = ObjectType;
    constexpr Frame Box = Frame::Box, Tile = Frame::Tile, Tw = Frame::Twelfths;
    // over takes the upper colour first and what lies beneath second, with the alpha in the top
    // byte. Here alpha 160 of 255 lays the thread on the blue cloth, so red comes to about 210 *
    // 0.63 + 80 * 0.37 = 162.
    std::uint32_t const thread = over(0xa0d26464u, 0xff5078c8u);
    std::uint32_t const blurOnDisc = over(0x4be6ebf5u, 0xffb6bcc8u);
    // Two translucent layers on the dark forge mouth. The inner call is the lower layer and has to
    // be blended first, since swapping the two gives another colour.
    std::uint32_t const embers = over(0x78ff8c28u, over(0xb4c84614u, 0xff190c08u));
    // Flickering colours are worked out from the clock. The furnace fire is red 230 and green 110
    // at full strength; at t 0 the factor is 0.7, giving 161 and 77, or a1 and 4d, while blue
    // stays at 14. At t 0.19635, 8t is a quarter turn and the factor 1. The roastery's fire
    // changes its alpha instead: 200 * 0.7 = 140, or 8c, at t 0 and 200 * 0.94 = 188, or bc, at t
    // 0.4. A changed rate or amplitude in a drawer means new numbers here.
    Probe const kProbes[] = {
        // Workbench: bench, anvil, mallet; the hammer and sparks only busy.
        {OT::WORKBENCH, false, 0.0f, Box, 0.17f, 0.95f, 0xff6e441eu, "left leg"},
        {OT::WORKBENCH, false, 0.0f, Box, 0.50f, 0.45f, 0xffaa6e37u, "top"},
        {OT::WORKBENCH, false, 0.0f, Box, 0.50f, 0.70f, 0xff915a2cu, "front"},
        {OT::WORKBENCH, false, 0.0f, Box, 0.50f, 0.17f, 0xff5a5a5au, "anvil top"},
        {OT::WORKBENCH, false, 0.0f, Box, 0.77f, 0.14f, 0xffa06428u, "mallet"},
        {OT::WORKBENCH, false, 0.0f, Box, 0.37f, 0.17f, 0xff5a5a5au, "no hammer idle"},
        {OT::WORKBENCH, true, 0.0f, Box, 0.37f, 0.17f, 0xff505055u, "hammer head"},
        {OT::WORKBENCH, true, 0.0f, Box, 0.31f, 0.27f, 0xff8c5a23u, "hammer handle"},
        {OT::WORKBENCH, true, 0.0f, Box, 0.43f, 0.24f, 0xff464646u, "no sparks at t 0"},
        {OT::WORKBENCH, true, 0.1294f, Box, 0.43f, 0.24f, 0xff464646u, "no sparks at sin 0.7"},
        {OT::WORKBENCH, true, 0.1866f, Box, 0.43f, 0.24f, 0xffffd228u, "sparks at sin 0.9"},
        {OT::WORKBENCH, false, 0.1866f, Box, 0.43f, 0.24f, 0xff464646u, "no sparks idle"},
        // Textile bench: cloth, needle, yarn; shuttle and flashing band busy.
        {OT::TEXTILE_BENCH, false, 0.0f, Box, 0.83f, 0.95f, 0xff693e1au, "right leg"},
        {OT::TEXTILE_BENCH, false, 0.0f, Box, 0.30f, 0.27f, 0xff5078c8u, "cloth"},
        {OT::TEXTILE_BENCH, false, 0.0f, Box, 0.30f, 0.33f, 0xff375596u, "hem"},
        {OT::TEXTILE_BENCH, false, 0.0f, Box, 0.82f, 0.195f, 0xffe67878u, "band idle"},
        {OT::TEXTILE_BENCH, false, 0.0f, Box, 0.82f, 0.28f, 0xffc85050u, "yarn"},
        {OT::TEXTILE_BENCH, false, 0.0f, Box, 0.63f, 0.15f, 0xffc8c8d2u, "needle"},
        {OT::TEXTILE_BENCH, true, 0.0f, Box, 0.25f, 0.245f, 0xffd2aa46u, "shuttle at 0.31"},
        {OT::TEXTILE_BENCH, true, 0.0f, Box, 0.31f, 0.225f, 0xfffad76eu, "shuttle light"},
        {OT::TEXTILE_BENCH, true, 0.0f, Box, 0.43f, 0.233f, thread, "thread"},
        {OT::TEXTILE_BENCH, true, 0.0f, Box, 0.82f, 0.195f, 0xffffa0a0u, "band flashes"},
        {OT::TEXTILE_BENCH, true, 0.15f, Box, 0.82f, 0.195f, 0xffe67878u, "band dark in 2nd half"},
        {OT::TEXTILE_BENCH, true, 0.21f, Box, 0.82f, 0.195f, 0xffffa0a0u, "band flashes again"},
        // Carpenter: blade, plank; the blur's four phases (centre 0.50,
        // 0.14, radius 0.19) are a table of their own below.
        {OT::CARPENTER, false, 0.0f, Box, 0.17f, 0.95f, 0xff643e16u, "left leg"},
        {OT::CARPENTER, false, 0.0f, Box, 0.50f, 0.46f, 0xffa86c34u, "top over the post"},
        {OT::CARPENTER, false, 0.0f, Box, 0.33f, 0.46f, 0xff764b1eu, "groove"},
        {OT::CARPENTER, false, 0.0f, Box, 0.46f, 0.37f, 0xff504b46u, "saw post"},
        {OT::CARPENTER, false, 0.0f, Box, 0.614f, 0.14f, 0xffb6bcc8u, "disc"},
        {OT::CARPENTER, false, 0.0f, Box, 0.50f, 0.14f, 0xff30323au, "axle"},
        {OT::CARPENTER, false, 0.0f, Box, 0.295f, 0.14f, 0xff9ba0acu, "left tooth"},
        {OT::CARPENTER, false, 0.0f, Box, 0.25f, 0.37f, 0xffbc8a44u, "plank"},
        {OT::CARPENTER, true, 0.0f, Box, 0.614f, 0.14f, blurOnDisc, "horizontal blur at t 0"},
        // Jewelry bench: case, gems, ring, magnifier; hammer, wheel, twinkles.
        {OT::JEWELRY_BENCH, false, 0.0f, Box, 0.16f, 0.95f, 0xff503014u, "left leg"},
        {OT::JEWELRY_BENCH, false, 0.0f, Box, 0.80f, 0.46f, 0xffe4d0aau, "top"},
        {OT::JEWELRY_BENCH, false, 0.0f, Box, 0.35f, 0.25f, 0xff64379bu, "case"},
        {OT::JEWELRY_BENCH, false, 0.0f, Box, 0.50f, 0.375f, 0xff46236eu, "case shade"},
        {OT::JEWELRY_BENCH, false, 0.0f, Box, 0.18f, 0.24f, 0xffc81e2du, "ruby"},
        {OT::JEWELRY_BENCH, false, 0.0f, Box, 0.50f, 0.25f, 0xff19a03cu, "emerald"},
        {OT::JEWELRY_BENCH, false, 0.0f, Box, 0.82f, 0.24f, 0xff1e3cc8u, "sapphire"},
        {OT::JEWELRY_BENCH, false, 0.0f, Box, 0.215f, 0.16f, 0xffc81e2du, "ruby crown, no twinkle"},
        {OT::JEWELRY_BENCH, false, 0.0f, Box, 0.35f, 0.50f, 0xffd2af1eu, "ring"},
        {OT::JEWELRY_BENCH, false, 0.0f, Box, 0.39f, 0.47f, 0xffe4d0aau, "inside the ring"},
        {OT::JEWELRY_BENCH, false, 0.0f, Box, 0.64f, 0.45f, 0xff648cbeu, "lens"},
        {OT::JEWELRY_BENCH, false, 0.0f, Box, 0.54f, 0.06f, kWhite, "no hammer idle"},
        {OT::JEWELRY_BENCH, false, 0.0f, Box, 0.76f, 0.49f, 0xffe4d0aau, "no wheel idle"},
        {OT::JEWELRY_BENCH, true, 0.0f, Box, 0.54f, 0.06f, 0xffaaa5afu, "hammer head"},
        {OT::JEWELRY_BENCH, true, 0.0f, Box, 0.49f, 0.11f, 0xff784619u, "hammer handle"},
        {OT::JEWELRY_BENCH, true, 0.0f, Box, 0.76f, 0.49f, 0xff6e6964u, "wheel"},
        {OT::JEWELRY_BENCH, true, 0.0f, Box, 0.215f, 0.16f, over(0xa0ffffc8u, 0xffc81e2du), "twinkle 160"},
        // Alchemy bench in twelfths of a tile from the anchor's corner.
        {OT::ALCHEMY_BENCH, false, 0.0f, Tw, 2.0f, 21.0f, 0xff553719u, "left leg"},
        {OT::ALCHEMY_BENCH, false, 0.0f, Tw, 20.0f, 15.5f, 0xff785226u, "table top"},
        {OT::ALCHEMY_BENCH, false, 0.0f, Tw, 12.0f, 17.5f, 0xff553719u, "table edge"},
        {OT::ALCHEMY_BENCH, false, 0.0f, Tw, 12.0f, 9.0f, 0xff5f6269u, "cauldron inside"},
        {OT::ALCHEMY_BENCH, false, 0.0f, Tw, 7.5f, 12.0f, 0xff323237u, "cauldron"},
        {OT::ALCHEMY_BENCH, false, 0.0f, Tw, 9.0f, 13.0f, 0xff3c7850u, "dark brew idle"},
        {OT::ALCHEMY_BENCH, false, 0.0f, Tw, 10.5f, 10.5f, 0xff3c7850u, "no bubble idle"},
        {OT::ALCHEMY_BENCH, true, 0.0f, Tw, 9.0f, 13.0f, 0xff50c864u, "bright brew busy"},
        {OT::ALCHEMY_BENCH, true, 0.0f, Tw, 10.5f, 10.5f, 0xff8cffa0u, "bubble at 10"},
        {OT::ALCHEMY_BENCH, true, 0.0f, Tw, 11.0f, 5.0f, over(0x3cb4ffc8u, kWhite), "vapour"},
        {OT::ALCHEMY_BENCH, false, 0.0f, Tw, 1.75f, 4.5f, 0xffb42828u, "red potion"},
        {OT::ALCHEMY_BENCH, false, 0.0f, Tw, 22.2f, 4.5f, 0xffc8a028u, "gold potion"},
        {OT::ALCHEMY_BENCH, false, 0.0f, Tw, 20.0f, 5.5f, 0xff553719u, "right shelf"},
        // Furnace: dull fixed fire idle; flicker k = 0.7 + 0.3 sin 8t busy.
        {OT::FURNACE, false, 0.0f, Box, 0.50f, 0.30f, 0xff555555u, "body"},
        {OT::FURNACE, false, 0.0f, Box, 0.50f, 0.40f, 0xff414141u, "course"},
        {OT::FURNACE, false, 0.0f, Box, 0.25f, 0.80f, 0xff282828u, "opening"},
        {OT::FURNACE, false, 0.0f, Box, 0.32f, 0.78f, 0xff5c2c14u, "idle fire"},
        {OT::FURNACE, false, 0.4f, Box, 0.50f, 0.78f, 0xff66503cu, "idle core"},
        {OT::FURNACE, false, 0.0f, Box, 0.71f, 0.06f, 0xff373737u, "chimney rim"},
        {OT::FURNACE, false, 0.0f, Box, 0.71f, 0.02f, kWhite, "no smoke idle"},
        {OT::FURNACE, true, 0.0f, Box, 0.32f, 0.78f, 0xffa14d14u, "fire k 0.7"},
        {OT::FURNACE, true, 0.0f, Box, 0.50f, 0.78f, 0xffb28c3cu, "core k 0.7"},
        {OT::FURNACE, true, 0.19635f, Box, 0.32f, 0.78f, 0xffe66e14u, "fire k 1"},
        {OT::FURNACE, true, 0.0f, Box, 0.71f, 0.02f, over(0xb48c8c8cu, kWhite), "first puff"},
        // Campfire: stones, logs, embers idle, flames and smoke busy.
        {OT::CAMPFIRE, false, 0.0f, Box, 0.50f, 0.90f, 0xff82786eu, "front stone"},
        {OT::CAMPFIRE, false, 0.0f, Box, 0.30f, 0.60f, 0xff6e4119u, "log"},
        {OT::CAMPFIRE, false, 0.0f, Box, 0.30f, 0.47f, 0xff502d0fu, "cut end"},
        {OT::CAMPFIRE, false, 0.0f, Box, 0.50f, 0.75f, 0xff504b46u, "ash"},
        {OT::CAMPFIRE, false, 0.0f, Box, 0.24f, 0.30f, 0xff5a3714u, "crane post"},
        {OT::CAMPFIRE, false, 0.0f, Box, 0.60f, 0.25f, 0xff323237u, "pot"},
        {OT::CAMPFIRE, false, 0.0f, Box, 0.38f, 0.40f, 0xffaa330au, "embers e 0.85"},
        {OT::CAMPFIRE, false, 0.0f, Box, 0.42f, 0.30f, 0xffcc7714u, "middle embers"},
        {OT::CAMPFIRE, false, 0.0f, Box, 0.45f, 0.08f, kWhite, "no flame idle"},
        {OT::CAMPFIRE, true, 0.0f, Box, 0.32f, 0.40f, 0xffb2380au, "outer flame a 0.7"},
        {OT::CAMPFIRE, true, 0.0f, Box, 0.45f, 0.08f, 0xffb2a13cu, "inner flame"},
        {OT::CAMPFIRE, true, 0.0f, Box, 0.5337f, -0.23f, over(0x6aa0a0a0u, kWhite), "second puff"},
        // Roastery: the firebox burns either way; glow and smoke busy.
        {OT::ROASTERY, false, 0.0f, Box, 0.20f, 0.50f, 0xff4e443au, "housing"},
        {OT::ROASTERY, false, 0.0f, Box, 0.50f, 0.09f, 0xff372612u, "roof"},
        {OT::ROASTERY, false, 0.0f, Box, 0.20f, -0.30f, 0xff443a30u, "chimney"},
        {OT::ROASTERY, false, 0.0f, Box, 0.45f, 0.45f, 0xff945c1cu, "drum"},
        {OT::ROASTERY, false, 0.0f, Box, 0.52f, 0.29f, 0xff1c1208u, "dark window idle"},
        {OT::ROASTERY, false, 0.0f, Box, 0.56f, 0.34f, 0xff482a0eu, "bean"},
        {OT::ROASTERY, false, 0.0f, Box, 0.45f, 0.67f, over(0x8cdc5a14u, 0xff160e06u), "fire f 0.7 idle"},
        {OT::ROASTERY, false, 0.4f, Box, 0.45f, 0.67f, over(0xbcdc5a14u, 0xff160e06u), "fire f 0.94 idle"},
        {OT::ROASTERY, false, 0.0f, Box, 0.59f, 0.67f,
         over(0x70ffc83cu, over(0x8cdc5a14u, 0xff160e06u)), "inner fire"},
        {OT::ROASTERY, false, 0.0f, Box, 0.94f, 0.45f, 0xff5a3a12u, "crank"},
        {OT::ROASTERY, false, 0.0f, Box, 0.20f, -0.77f, kWhite, "no smoke idle"},
        {OT::ROASTERY, true, 0.0f, Box, 0.52f, 0.29f, over(0x30dc781eu, 0xff1c1208u), "glowing window"},
        {OT::ROASTERY, true, 0.0f, Box, 0.45f, 0.67f, over(0x8cdc5a14u, 0xff160e06u), "fire f 0.7 busy"},
        {OT::ROASTERY, true, 0.0f, Box, 0.20f, -0.77f, over(0x646e5537u, kWhite), "low smoke"},
        {OT::ROASTERY, true, 0.0f, Box, 0.20f, -1.0f, over(0x4182694bu, kWhite), "high smoke"},
        // Blacksmith in the tile frame.
        {OT::BLACKSMITH, false, 0.0f, Tile, 0.30f, 0.00f, 0xff5a5550u, "wall"},
        {OT::BLACKSMITH, false, 0.0f, Tile, 0.30f, -0.17f, 0xff413c37u, "mortar"},
        {OT::BLACKSMITH, false, 0.0f, Tile, 1.04f, -0.57f, 0xff302a26u, "eaves"},
        {OT::BLACKSMITH, false, 0.0f, Tile, 0.80f, -1.0f, 0xff4b443eu, "chimney"},
        {OT::BLACKSMITH, false, 0.0f, Tile, 0.30f, 0.40f, 0xff190c08u, "forge mouth"},
        {OT::BLACKSMITH, false, 0.0f, Tile, 0.30f, 0.64f, embers, "embers idle"},
        {OT::BLACKSMITH, true, 0.0f, Tile, 0.30f, 0.64f, embers, "embers busy"},
        {OT::BLACKSMITH, false, 0.0f, Tile, 0.77f, 0.50f, 0xff37373cu, "anvil"},
        {OT::BLACKSMITH, false, 0.0f, Tile, 0.075f, 0.50f, 0xff372a1cu, "jamb"},
        {OT::BLACKSMITH, false, 0.0f, Tile, 0.80f, -1.55f, kWhite, "no smoke idle"},
        {OT::BLACKSMITH, true, 0.0f, Tile, 0.80f, -1.55f, over(0x5ab4afaau, kWhite), "low cloud"},
        {OT::BLACKSMITH, true, 0.0f, Tile, 0.70f, -1.85f, over(0x5ab4afaau, kWhite), "high cloud"},
        // Hut over 2 x 2 tiles right of and below the anchor's corner.
        {OT::HUT, false, 0.0f, Tile, 0.35f, 1.20f, 0xffb48250u, "wall"},
        {OT::HUT, false, 0.0f, Tile, 1.65f, 1.90f, 0xffb48250u, "wall low right"},
        {OT::HUT, false, 0.0f, Tile, 1.00f, 1.50f, 0xff643c14u, "door"},
        {OT::HUT, false, 0.0f, Tile, -0.10f, 0.25f, 0xffa05028u, "roof overhang left"},
        {OT::HUT, false, 0.0f, Tile, 2.10f, 0.25f, 0xffa05028u, "roof overhang right"},
        {OT::HUT, false, 0.0f, Tile, -0.10f, 1.00f, kWhite, "nothing left of the walls"},
        {OT::HUT, false, 0.0f, Tile, 1.00f, 2.10f, kWhite, "nothing below"},
        // Chest.
        {OT::CHEST, false, 0.0f, Tile, 0.20f, 0.80f, 0xff8c5a23u, "body"},
        {OT::CHEST, false, 0.0f, Tile, 0.20f, 0.35f, 0xffc39b37u, "lid"},
        {OT::CHEST, false, 0.0f, Tile, 0.20f, 0.47f, 0xffb48c28u, "lid band"},
        {OT::CHEST, false, 0.0f, Tile, 0.43f, 0.56f, 0xffd7af23u, "lock"},
        {OT::CHEST, false, 0.0f, Tile, 0.50f, 0.65f, 0xffa07814u, "keyhole"},
        {OT::CHEST, false, 0.0f, Tile, 0.03f, 0.80f, kWhite, "one tile wide"},
        // Well: the bucket's top b = 0.57 at t 0.
        {OT::WELL, false, 0.0f, Box, 0.15f, 0.75f, 0xff6e645fu, "stone ring"},
        {OT::WELL, false, 0.0f, Box, 0.15f, 0.58f, 0xff968c82u, "ring top"},
        {OT::WELL, false, 0.0f, Box, 0.30f, 0.70f, 0xff121937u, "shaft"},
        {OT::WELL, false, 0.0f, Box, 0.30f, 0.80f, over(0x783264b4u, 0xff121937u), "water"},
        {OT::WELL, false, 0.0f, Box, 0.14f, 0.40f, 0xff734823u, "post"},
        {OT::WELL, false, 0.0f, Box, 0.30f, 0.13f, 0xff8c5a2du, "beam"},
        {OT::WELL, false, 0.0f, Box, 0.30f, 0.185f, over(0x3c000000u, 0xff8c5a2du), "beam shadow"},
        {OT::WELL, false, 0.0f, Box, 0.50f, 0.40f, 0xffbe9650u, "rope"},
        {OT::WELL, false, 0.0f, Box, 0.40f, 0.59f, 0xff6e9bc8u, "water in the bucket"},
        {OT::WELL, false, 0.0f, Box, 0.40f, 0.65f, 0xff466e96u, "bucket"},
        {OT::WELL, false, 0.0f, Box, 0.37f, 0.555f, 0xffa0783cu, "bucket rim"},
    };
    // Each probe gets a picture of its own through the dispatch, so the name sign is in it too.
    // The sign's rows run from 171 to 191 and no probe lies in them. A new probe must also keep
    // clear of them, or it may read the sign instead of the building.
    for (Probe const& p : kProbes) {
        auto o = station(p.type, p.busy, p.t);
        Picture const pic = dispatched(*o);
        // For the workbench's left leg, 0.17 and 0.95 in the box give the point (88.32, 283.2) and
        // so pixel (88, 283).
        std::uint32_t const got = pic.atPoint(screenX(p.frame, p.a), screenY(p.frame, p.b));
        // A difference of 2 leaves room for rounding in blended and scaled colours. A failed probe
        // does not stop the loop, so one run reports all the wrong ones.
        EXPECT_LE(gfxtest::channelDiff(got, p.want), 2)
            << p.what << " of kind " << static_cast<int>(p.type) << (p.busy ? " busy" : " idle") << " at t " << p.t
            << ": " << std::hex << got << " not " << p.want;
    }
}

// Busy, the carpenter's blur steps through four phases of 0.2 s: a bar
// across, the falling diagonal, a bar down, the rising diagonal.
TEST_F(BuildingDrawTest, CarpenterBlurPhases) {
    ASSERT_NE(env.renderer, nullptr);
    // Centre and radius of the saw blade as fractions of the box. The spots are given relative to
    // them and move along if the blade is moved here.
    float const cx = 0.50f, cy = 0.14f, r = 0.19f;
    struct Spot {
        float a, b;
    };
    // One spot for each phase, with the index equal to the phase number. They lie about 0.6 to
    // 0.67 of the radius from the centre, clear of the axle and inside the rim, and each is
    // touched by its own bar and not by the other three.
    Spot const kSpots[4] = {
        {cx + 0.6f * r, cy},                 // on the horizontal bar
        {cx - 0.45f * r, cy - 0.49f * r},    // upper left: falling diagonal
        {cx, cy + 0.6f * r},                 // on the vertical bar
        {cx - 0.45f * r, cy + 0.49f * r},    // lower left: rising diagonal
    };
    struct Case {
        float t;
        int phase;
    };
    // The phase is the whole part of t / 0.2, taken modulo 4: 0.9 gives 4 and so 0 again, and 12.3
    // gives 61 and so 1. Apart from 0, the times sit in the middle of a phase, so a small rounding
    // error cannot tip them into the next.
    Case const kCases[] = {{0.0f, 0}, {0.1f, 0}, {0.3f, 1}, {0.5f, 2}, {0.7f, 3}, {0.9f, 0}, {12.3f, 1}};
    for (Case const& c : kCases) {
        Picture const busy = dispatched(*station(ObjectType::CARPENTER, true, c.t));
        // The idle picture at the same clock supplies the plain blade colour that the blur should
        // be laid over.
        Picture const idle = dispatched(*station(ObjectType::CARPENTER, false, c.t));
        for (int k = 0; k < 4; ++k) {
            float const x = screenX(Frame::Box, kSpots[k].a), y = screenY(Frame::Box, kSpots[k].b);
            std::uint32_t const disc = idle.atPoint(x, y);
            EXPECT_EQ(disc, 0xffb6bcc8u) << "spot " << k << " lies on the blade";
            // Just the spot of the current phase should be lightened; the other three must still
            // show the bare blade. This catches a wrong order of phases as well as two bars drawn
            // at once.
            std::uint32_t const want = k == c.phase ? over(0x4be6ebf5u, disc) : disc;
            EXPECT_LE(gfxtest::channelDiff(busy.atPoint(x, y), want), 2) << "t " << c.t << " spot " << k;
            // The blur raises red from 182 to about 196, far beyond the tolerance above. Checking
            // for a change as well keeps the test from passing on a blade with no blur.
            if (k == c.phase) {
                EXPECT_NE(busy.atPoint(x, y), disc);
            }
        }
    }
}

// The top of the workbench's hammer head sits at 0.11 of the box at t 0 and
// swings between 0.06 and 0.16.
TEST_F(BuildingDrawTest, WorkbenchHammerHeight) {
    ASSERT_NE(env.renderer, nullptr);
    // Looks down one pixel column for the first pixel of exactly the hammer head's colour and
    // returns its row, or -1 if there is none. The anvil below has another grey, so it is not
    // mistaken for the head.
    auto headTop = [&](float t) {
        Picture const pic = dispatched(*station(ObjectType::WORKBENCH, true, t));
        int const col = static_cast<int>(screenX(Frame::Box, 0.37f));
        for (int y = 0; y < pic.h; ++y)
            if (pic.at(col, y) == 0xff505055u) return y;
        return -1;
    };
    float const top = kY - kS;
    // The head's top follows 0.11 + 0.05 sin 6t of the box, rounded to a whole row. At t 0 that is
    // 192 + 10.56, so row 203; the lowest point is row 207 and the highest row 198. A larger
    // fraction means lower on the screen.
    EXPECT_EQ(headTop(0.0f), static_cast<int>(std::round(top + 0.11f * kB)));
    EXPECT_EQ(headTop(0.2618f), static_cast<int>(std::round(top + 0.16f * kB))) << "sin 6t = 1";
    EXPECT_EQ(headTop(0.7854f), static_cast<int>(std::round(top + 0.06f * kB))) << "sin 6t = -1";
}

// The well's bucket rides between 0.52 and 0.62 of the box, one round in
// 2 pi / 0.8 s, whether or not anything is "busy".
TEST_F(BuildingDrawTest, WellBucketRidesAlways) {
    ASSERT_NE(env.renderer, nullptr);
    // Finds the top of the water in the bucket by its exact colour, or returns -1. The column at
    // 0.42 passes beside the rope, which hangs at 0.50.
    auto bucketTop = [&](float t, bool busy) {
        Picture const pic = dispatched(*station(ObjectType::WELL, busy, t));
        int const col = static_cast<int>(screenX(Frame::Box, 0.42f));
        for (int y = 0; y < pic.h; ++y)
            if (pic.at(col, y) == 0xff6e9bc8u) return y;
        return -1;
    };
    float const top = kY - kS;
    // One full round lasts about 7.85 s. A quarter of it brings the sine to 1 and the bucket to
    // its lowest row, 252; three quarters bring it to the highest, 242. At t 0 it is in row 247.
    float const period = 2.0f * 3.14159265f / 0.8f;
    EXPECT_EQ(bucketTop(0.0f, false), static_cast<int>(std::round(top + 0.57f * kB)));
    EXPECT_EQ(bucketTop(period / 4.0f, false), static_cast<int>(std::round(top + 0.62f * kB)));
    EXPECT_EQ(bucketTop(3.0f * period / 4.0f, false), static_cast<int>(std::round(top + 0.52f * kB)));
    EXPECT_EQ(bucketTop(3.0f * period / 4.0f, true), bucketTop(3.0f * period / 4.0f, false));
    // Whole pictures are compared here, so nothing else in the well may run on another period.
    // Half a round later the bucket is about 7 pixels higher, which shows that the first match is
    // not due to a picture that never changes.
    EXPECT_TRUE(dispatched(*station(ObjectType::WELL, false, 1.0f)) ==
                dispatched(*station(ObjectType::WELL, false, 1.0f + period)));
    EXPECT_FALSE(dispatched(*station(ObjectType::WELL, false, 1.0f)) ==
                 dispatched(*station(ObjectType::WELL, false, 1.0f + period / 2.0f)));
}

// Which kinds move with the clock: idle, nothing but the campfire's embers,
// the roastery's firebox and the well's bucket; busy, every fire station
// but the blacksmith, whose smoke stands still.
TEST_F(BuildingDrawTest, WhatMovesWithTheClock) {
    ASSERT_NE(env.renderer, nullptr);
    struct Case {
        ObjectType type;
        bool movesIdle;
        bool movesBusy;
    };
    Case const kCases[] = {
        {ObjectType::WORKBENCH, false, true},  {ObjectType::TEXTILE_BENCH, false, true},
        {ObjectType::CARPENTER, false, true},  {ObjectType::JEWELRY_BENCH, false, true},
        {ObjectType::ALCHEMY_BENCH, false, true}, {ObjectType::FURNACE, false, true},
        {ObjectType::CAMPFIRE, true, true},    {ObjectType::ROASTERY, true, true},
        {ObjectType::BLACKSMITH, false, false}, {ObjectType::HUT, false, false},
        {ObjectType::CHEST, false, false},     {ObjectType::WELL, true, true},
    };
    for (Case const& c : kCases) {
        for (bool busy : {false, true}) {
            bool moved = false;
            Picture const first = dispatched(*station(c.type, busy, 0.0f));
            // Three later times are compared with t 0, because a part that repeats could be back
            // at its start at one of them. The first difference settles it, and the remaining
            // pictures are then not drawn.
            for (float t : {0.4f, 1.3f, 37.9f})
                moved = moved || !(dispatched(*station(c.type, busy, t)) == first);
            EXPECT_EQ(moved, busy ? c.movesBusy : c.movesIdle)
                << static_cast<int>(c.type) << (busy ? " busy" : " idle");
        }
        // The hut, chest and well own no queue: the flag changes nothing.
        bool const ownsQueue = c.type != ObjectType::HUT && c.type != ObjectType::CHEST && c.type != ObjectType::WELL;
        // Both pictures use the same clock, so the flag is the one thing that differs. The
        // blacksmith belongs to the kinds that must change: its smoke stands still but appears
        // only when it is busy.
        EXPECT_EQ(dispatched(*station(c.type, false, 0.4f)) == dispatched(*station(c.type, true, 0.4f)), !ownsQueue)
            << static_cast<int>(c.type);
    }
}

// The dispatch draws each kind with its own drawer: its picture is the
// drawer's own except in the rows of the name sign, which the nine kinds
// with a sign (not the roastery, hut and chest) get on top.
TEST_F(BuildingDrawTest, DispatchDrawsEachKindWithItsDrawerAndSign) {
    ASSERT_NE(env.renderer, nullptr);
    // The sign's text baseline lies 1.12 tiles above the anchor's corner, at 186.24. The rows
    // allowed to differ are 171 to 191, which end just above the box that starts at row 192.
    float const baseline = kY - 1.12f * kS;
    int const signTop = static_cast<int>(baseline - 0.3f * kS), signBottom = static_cast<int>(baseline + 0.1f * kS);
    for (Kind const& k : kKinds) {
        for (bool busy : {false, true}) {
            auto o = station(k.type, busy, 0.4f);
            Picture const all = dispatched(*o);
            Picture const own = drawerOnly(k, *o);
            int outside = 0, inside = 0;
            // Sorts the differing pixels into those in the sign's rows and those elsewhere. One
            // pixel elsewhere is enough to fail, whether it comes from a wrong drawer, a wrong
            // position or something extra drawn by the dispatch.
            for (int y = 0; y < all.h; ++y)
                for (int x = 0; x < all.w; ++x)
                    if (all.at(x, y) != own.at(x, y)) ++(y >= signTop && y <= signBottom ? inside : outside);
            EXPECT_EQ(outside, 0) << k.name;
            // Checks both ways: a kind with a sign text must show something in those rows, and a
            // kind without one must match its drawer there too.
            EXPECT_EQ(inside > 0, !game::nameSignText(k.type).empty()) << k.name;
        }
    }
}

// The generic band is laid over the finished drawing (translucent snow over
// whatever the drawer put there); the campfire and the alchemy bench get
// none.
TEST_F(BuildingDrawTest, SnowBandsLieOverTheDrawings) {
    ASSERT_NE(env.renderer, nullptr);
    for (Kind const& k : kKinds) {
        auto o = station(k.type, false, 0.0f);
        Picture const bare = dispatched(*o, 0.0f);
        Picture const snowy = dispatched(*o, 1.0f);
        // Filled in by genericSnowBand and read only when that returns true. For kinds without a
        // band, full snow must leave the picture exactly as it was.
        game::SnowBand band{};
        if (!game::genericSnowBand(k.type, &band)) {
            EXPECT_TRUE(snowy == bare) << k.name;
            continue;
        }
        // The band's middle at full cover: alpha 180.
        float const x = kX + band.shiftTiles * kS + 0.5f * kS;
        // The band's shift, lift and height are in tiles, so each is multiplied by kS. Half the
        // height is added to land in the middle of the band, away from its edges.
        float const y = kY - band.liftTiles * kS + 0.08f * kS + 0.5f * band.heightFactor * kS;
        // The expected colour comes from the bare picture's own pixel, so the test needs no
        // knowledge of what the drawer put there. An opaque band, or one drawn before the
        // building, would not match over a coloured part.
        EXPECT_LE(gfxtest::channelDiff(snowy.atPoint(x, y), over(0xb4e6ebf2u, bare.atPoint(x, y))), 2) << k.name;
    }
    // The bench tops and the furnace under their bands: the drawing is there.
    for (ObjectType t : {ObjectType::WORKBENCH, ObjectType::FURNACE, ObjectType::ROASTERY}) {
        // The blend check above would also pass for snow lying on plain white. This makes sure
        // that there is part of the building at (120, 246), near the top of the anchor tile.
        Picture const bare = dispatched(*station(t, false, 0.0f));
        EXPECT_NE(bare.atPoint(kX + 0.5f * kS, kY + 0.14f * kS), kWhite) << static_cast<int>(t);
    }
}

// The three texts: the roastery's label in gold under its drum, the pot on
// the campfire and the blacksmith's symbol on its roof, each centred and
// leaving the paint left-aligned in fill style.
TEST_F(BuildingDrawTest, Texts) {
    ASSERT_NE(env.renderer, nullptr);
    struct Case {
        Kind kind;
        float cx;  // where the text is centred across
        int top, bottom;  // rows the text lies in
        // Zero can serve as the mark for any colour because the real text colours have full alpha
        // and are never 0.
        std::uint32_t colour;  // 0: any colour (the emoji)
    };
    Kind const roastery{ObjectType::ROASTERY, game::drawRoastery, "roastery"};
    Kind const campfire{ObjectType::CAMPFIRE, game::drawCampfire, "campfire"};
    Kind const smith{ObjectType::BLACKSMITH, game::drawBlacksmith, "blacksmith"};
    float const top = kY - kS;
    // The drawers are called directly because the campfire's rows, 176 to 191, overlap those of
    // the name sign. Through the dispatch, the sign would be counted as part of the pot.
    Case const kCases[] = {
        {roastery, kX + 0.5f * kS, static_cast<int>(top + 0.74f * kB), static_cast<int>(top + 0.92f * kB), 0xffdcb450u},
        {campfire, kX + 0.5f * kS, static_cast<int>(top - 0.16f * kB), static_cast<int>(top), 0u},
        {smith, kX + 0.5f * kS, static_cast<int>(kY - 0.9f * kS), static_cast<int>(kY - 0.5f * kS), 0xffd7b95fu},
    };
    for (Case const& c : kCases) {
        auto o = station(c.kind.type, false, 0.0f);
        // The starting values lie outside any picture, so the first hit replaces both. With no hit
        // at all, the count and the centre check both fail.
        int left = 1 << 20, right = -1, n = 0;
        std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(kW, kH));
        ASSERT_TRUE(bitmap);
        gfx::Paint paint;
        // Set to Right on purpose, so that finding Left afterwards shows that the drawer itself
        // put it back. The drawer works on the caller's paint by reference, and whatever it leaves
        // there applies to the next thing drawn with it.
        paint.align = gfx::Paint::Right;
        {
            gfx::Canvas canvas = bitmap->beginDraw();
            canvas.drawColor(kWhite);
            c.kind.drawer(*o, canvas, paint, kX, kY, kS);
        }
        EXPECT_EQ(paint.align, gfx::Paint::Left) << c.kind.name;
        EXPECT_EQ(paint.style, gfx::Paint::Fill) << c.kind.name;
        gfxtest::keepPicture(*bitmap, std::string("building_text_") + c.kind.name + ".png");
        Picture pic;
        pic.px = bitmap->readPixels();
        pic.w = kW;
        pic.h = kH;
        // Above the box the campfire draws nothing but its pot emoji.
        for (int y = c.top; y < c.bottom; ++y) {
            for (int x = 0; x < pic.w; ++x) {
                std::uint32_t const p = pic.at(x, y);
                // A difference of 6 accepts nearly solid letter pixels and leaves out the paler
                // ones at the edges, where the letter blends with what lies behind it.
                bool const hit = c.colour ? gfxtest::channelDiff(p, c.colour) <= 6 : p != kWhite;
                if (!hit) continue;
                ++n;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        EXPECT_GT(n, 8) << c.kind.name;
        // The middle between the outermost hits stands for the text's centre. It may be off by 4.8
        // pixels, since letters seldom fill their width evenly on both sides.
        EXPECT_NEAR((left + right) / 2.0f, c.cx, 0.1f * kS) << c.kind.name;
    }
}

// The play screen sets the flag from hasAnyJob: a queue of waiting jobs
// alone already makes the bench work.
TEST_F(BuildingDrawTest, WaitingJobsAloneMakeTheStationWork) {
    ASSERT_NE(env.renderer, nullptr);
    // The queue is given this recipe's address. It is declared before the bench, so it is
    // destroyed after it and stays valid as long as the bench exists.
    game::CraftingRecipe plank;
    plank.station = game::CraftingStation::WORKBENCH;
    plank.craftSeconds = 5.0f;
    auto bench = station(ObjectType::WORKBENCH, false, 0.0f);
    ASSERT_TRUE(bench->craftManager);
    bench->craftManager->enqueuePending(&plank, game::CraftingStation::WORKBENCH);
    // Makes sure that the job is still waiting. If it had already started, the test would say
    // nothing about a queue of waiting jobs alone.
    ASSERT_EQ(bench->craftManager->activeJob(game::CraftingStation::WORKBENCH), nullptr);
    bench->stationBusy = bench->craftManager->hasAnyJob();
    // The clock is 0 on both sides, so the pictures differ by the flag at most. The second check
    // confirms that busy and idle do look different at that moment.
    EXPECT_TRUE(dispatched(*bench) == dispatched(*station(ObjectType::WORKBENCH, true, 0.0f)));
    EXPECT_FALSE(dispatched(*bench) == dispatched(*station(ObjectType::WORKBENCH, false, 0.0f)));
}

// The twelve kinds in a small world drawn by the world's pass, idle and
// busy, at t 0 and 0.4, in Summer and under snow; kept as pictures when
// TARROWBY_TEST_PICTURES names a folder. A still part of each stands where
// its frame puts it in every one of them.
TEST_F(BuildingDrawTest, InTheWorld) {
    game::WorldSight sight;
    ASSERT_NE(env.renderer, nullptr);
    // x and y are the anchor tile in the world; a and b are a point in the kind's own frame, as in
    // the probe table. The point must belong to a part that neither moves nor changes with the
    // flag and that the snow leaves bare.
    struct Placed {
        ObjectType type;
        int x, y;
        Frame frame;
        float a, b;
        std::uint32_t colour;
    };
    // Anchors are three tiles apart across and five down. That leaves room for the two-tile boxes,
    // for the hut's roof overhang and for the smoke and signs above each row.
    Placed const kPlaced[] = {
        {ObjectType::WORKBENCH, 1, 4, Frame::Box, 0.17f, 0.95f, 0xff6e441eu},
        {ObjectType::TEXTILE_BENCH, 4, 4, Frame::Box, 0.83f, 0.95f, 0xff693e1au},
        {ObjectType::CARPENTER, 7, 4, Frame::Box, 0.17f, 0.95f, 0xff643e16u},
        {ObjectType::JEWELRY_BENCH, 10, 4, Frame::Box, 0.16f, 0.95f, 0xff503014u},
        {ObjectType::ALCHEMY_BENCH, 1, 9, Frame::Twelfths, 2.0f, 21.0f, 0xff553719u},
        {ObjectType::FURNACE, 4, 9, Frame::Box, 0.50f, 0.30f, 0xff555555u},
        {ObjectType::CAMPFIRE, 7, 9, Frame::Box, 0.50f, 0.90f, 0xff82786eu},
        {ObjectType::ROASTERY, 10, 9, Frame::Box, 0.20f, 0.50f, 0xff4e443au},
        {ObjectType::BLACKSMITH, 1, 14, Frame::Tile, 0.77f, 0.50f, 0xff37373cu},
        {ObjectType::HUT, 4, 14, Frame::Tile, 1.00f, 1.50f, 0xff643c14u},
        {ObjectType::CHEST, 7, 14, Frame::Tile, 0.20f, 0.80f, 0xff8c5a23u},
        {ObjectType::WELL, 10, 14, Frame::Box, 0.15f, 0.75f, 0xff6e645fu},
    };
    // The world is 13 x 17 tiles, the size of the picture drawn below, so all of it fits without
    // moving the camera.
    auto world = std::make_unique<game::World>(13, 17, kS, game::World::BareGround{});
    world->weather.wind.strength = 0.0f;
    world->weather.wind.gust = 0.0f;
    std::vector<WorldObject*> placed;
    for (Placed const& p : kPlaced) placed.push_back(world->objects.add(p.type, p.x, p.y));
    for (bool snowy : {false, true}) {
        world->season = snowy ? Season::Winter : Season::Summer;
        world->weather.snow.cover = snowy ? 0.8f : 0.0f;
        for (bool busy : {false, true}) {
            for (float t : {0.0f, 0.4f}) {
                for (WorldObject* o : placed) {
                    // Objects without a craft manager stay idle even in the busy round, so their
                    // flag is not set to a state that comes from a queue they do not have.
                    o->stationBusy = busy && o->craftManager;
                    o->animClock = t;
                }
                // With the camera at the origin, tile (x, y) starts at pixel (48x, 48y). The probe
                // positions below depend on that.
                sight.camera.x = 0.0f;
                sight.camera.y = 0.0f;
                std::string const name = std::string("buildings_") + (snowy ? "snow" : "summer") +
                                         (busy ? "_busy" : "_idle") + (t > 0.0f ? "_t04" : "_t0") + ".png";
                // The name is different for each of the eight rounds, so no kept picture
                // overwrites another. drawWorld needs no namespace here, since the compiler finds
                // it through the types of its arguments.
                Picture const pic = render(13 * kS, 17 * kS,
                                           [&](gfx::Canvas& c, gfx::Paint& paint) { drawWorld(*world, sight, c, paint); }, name);
                for (Placed const& p : kPlaced) {
                    // The helpers give positions for an anchor at (kX, kY), so that is taken off
                    // and the object's own tile put in its place. For the furnace on tile (4, 9),
                    // column 120 becomes 120 - 96 + 192 = 216, and row 220.8 becomes 412.8.
                    float const x = screenX(p.frame, p.a) - kX + p.x * kS;
                    float const y = screenY(p.frame, p.b) - kY + p.y * kS;
                    EXPECT_LE(gfxtest::channelDiff(pic.atPoint(x, y), p.colour), 2)
                        << static_cast<int>(p.type) << " in " << name;
                }
            }
        }
    }
}

}  // namespace
