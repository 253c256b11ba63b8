// The rabbit and the chicken drawn through the software renderer and read
// back at tile 96: rectangle centres from probe tables, the hop's lift, the
// four colour rows, the mirrored, walking and pecking chicken, the golden
// rooster's twinkle, and where the world's draw pass puts them. With
// TARROWBY_TEST_PICTURES set, the figures and two small scenes are kept for
// a look.
#include "game/view/critters_draw.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/view/world_draw.h"
#include "game/view/world_figures.h"
#include "game/world/critters.h"
#include "game/world/world.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "object_pictures.h"

namespace {

using game::Chicken;
using game::ChickenColor;
using game::Rabbit;
using gfxtest::over;
using objtest::Picture;

// Draws rabbits and chickens into small off-screen pictures and compares single pixels with
// expected colours. Each test builds critters through the fixture, overwrites the fields that
// decide the pose, renders them with a zero view offset, and probes the picture at points given in
// the figure's own units. With that zero offset a critter's pixel position is also its place in
// the picture, so the probe helper can measure from kAt. Later tests put critters into a world
// instead and check what its draw passes show, and the closing scenes are rendered without any
// check on their content.
constexpr int kS = 96;
constexpr float kT = 96.0f;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr std::uint32_t kBack = 0xff202830u;
constexpr float kAt = 64.0f;  // the figure's top-left corner in its picture
// 64 + 96 + 64: the figure's tile with a 64 pixel margin on every side. A second tile to the right
// or below is cut off after those 64 pixels, so probes there must stay in its nearer part.
constexpr int kSize = 224;
// 8 pixels, so a rabbit's tile is 12 units across.
constexpr float kRabbitUnit = kT / 12.0f;
// 8.64 pixels. A tile is then 1 / 0.09 = 11.11 units and not a whole number, which is why offsets
// of a whole tile are written as 1.0f / 0.09f below.
constexpr float kChickenUnit = 0.09f * kT;

// Small differences pass, so that rounding in blended colours does not fail a probe. Colours that
// a test has to tell apart must differ by more than tol.
bool near(std::uint32_t p, std::uint32_t q, int tol = 3) { return gfxtest::channelDiff(p, q) <= tol; }

std::string hex(std::uint32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08x", c);
    return buf;
}

// The pixel under (a, b) units from the figure's corner.
std::uint32_t at(Picture const& pic, float unit, float a, float b) {
    // Picks the pixel that contains the point. The rabbit's nose at (6, 5.25) with unit 8 gives 64
    // + 48 = 112 across and 64 + 42 = 106 down.
    return pic.at(static_cast<int>(std::floor(kAt + a * unit)), static_cast<int>(std::floor(kAt + b * unit)));
}

struct CrittersDrawTest : ::testing::Test {
    // A fatal failure here makes gtest skip the test body, so no test goes on to draw without a
    // renderer.
    void SetUp() override { ASSERT_NE(env.renderer, nullptr); }
    gfxtest::Env env{false, 64, 64};
    game::World world{40, 40, kS, game::World::BareGround{}};

    Picture draw(std::function<void(gfx::Canvas&, gfx::Paint&)> const& fn, std::string const& keepAs = "") {
        // An empty name is passed on as a null pointer. Otherwise the pointer belongs to keepAs,
        // which outlives the call.
        return objtest::render(kSize, kSize, kBack, fn, keepAs.empty() ? nullptr : keepAs.c_str());
    }
    Picture rabbitPicture(Rabbit const& r, std::string const& keepAs = "") {
        return draw([&](gfx::Canvas& c, gfx::Paint& p) { game::drawRabbit(r, c, p, 0.0f, 0.0f); }, keepAs);
    }
    Rabbit rabbit() { return Rabbit(kAt, kAt, world.surroundings()); }
    // Standing still, between pecks, facing right, at clock 0.
    Chicken chicken(ChickenColor c = ChickenColor::WHITE) {
        // kAt is two thirds of a tile, so the position is written straight to pixelX and pixelY
        // after construction. The other assignments pin the pose; a test then changes just the
        // fields it is about.
        Chicken ch(0, 0, c, world.surroundings(), false);
        ch.pixelX = kAt;
        ch.pixelY = kAt;
        ch.facingRight = true;
        ch.animTime = 0.0f;
        ch.walking = false;
        ch.peckTimer = 0.0f;
        return ch;
    }
    Picture chickenPicture(Chicken const& ch, std::string const& keepAs = "") {
        return draw([&](gfx::Canvas& c, gfx::Paint& p) { game::drawChicken(ch, c, p, 0.0f, 0.0f); }, keepAs);
    }
};

// One expected pixel. The colour is the final one in the picture, so a translucent part is given
// already blended over what lies beneath it; the text only serves the failure message.
struct Probe {
    float a, b;  // units from the figure's corner
    std::uint32_t colour;
    char const* what;
};

constexpr std::uint32_t kFur = 0xfff5f5f0u;

TEST_F(CrittersDrawTest, RabbitColoursAtTheCentresOfItsRectangles) {
    // The shadow is the one translucent entry: alpha 0x41 is 65 of 255, about a quarter black over
    // the backdrop. Ears, eyes and highlights are probed on both sides, and the last three points
    // must still show the backdrop, which catches rectangles that grow too wide or too tall.
    Probe const probes[] = {
        {6.0f, 11.05f, over(0x41000000u, kBack), "shadow"},
        {6.0f, 8.0f, kFur, "body"},
        {2.0f, 8.0f, kFur, "left haunch"},
        {10.0f, 6.5f, kFur, "right haunch"},
        {6.0f, 3.0f, kFur, "head"},
        {4.75f, 0.45f, kFur, "ear tip"},
        {4.75f, 1.8f, 0xffffaab9u, "inner ear"},
        {7.25f, 1.8f, 0xffffaab9u, "inner ear"},
        {4.8f, 4.05f, 0xff190f23u, "eye"},
        {7.6f, 4.05f, 0xff190f23u, "eye"},
        {4.4f, 3.7f, 0xffd7d7ffu, "highlight"},
        {7.2f, 3.7f, 0xffd7d7ffu, "highlight"},
        {6.0f, 5.25f, 0xffeb8796u, "nose"},
        {9.35f, 7.9f, 0xffffffffu, "tail"},
        {3.5f, 10.5f, 0xffe8e8e4u, "foot"},
        {8.5f, 10.9f, 0xffe8e8e4u, "foot"},
        {6.0f, 0.2f, kBack, "between the ears"},
        {11.0f, 3.0f, kBack, "beside the head"},
        {1.0f, 11.0f, kBack, "left of the feet"},
    };
    Picture const pic = rabbitPicture(rabbit(), "rabbit.png");
    for (Probe const& p : probes) {
        // The loop uses EXPECT, so one run reports every wrong rectangle and not just the first.
        std::uint32_t const got = at(pic, kRabbitUnit, p.a, p.b);
        EXPECT_TRUE(near(got, p.colour)) << p.what << " at (" << p.a << ", " << p.b << "): " << hex(got) << ", want "
                                         << hex(p.colour);
    }
}

TEST_F(CrittersDrawTest, AHoppingRabbitIsLiftedMostHalfwayThrough) {
    struct Case {
        float hopTime;
        bool hopping;
    };
    // The start of a hop gives sin(0) = 0 and so no lift. The last case keeps a hopTime of 0.11
    // with hopping off, which must also leave the rabbit on the ground.
    for (Case c : {Case{0.11f, true}, Case{0.055f, true}, Case{0.0f, true}, Case{0.11f, false}}) {
        Rabbit r = rabbit();
        r.hopping = c.hopping;
        r.hopTime = c.hopTime;
        // The lift in rabbit units: at most 0.32 tile x 12 = 3.84 units, or about 31 pixels. It is
        // subtracted from b below because y grows downwards.
        float const lift = c.hopping ? 0.32f * std::sin(kPi * c.hopTime / Rabbit::kHopSeconds) * 12.0f : 0.0f;
        // The "_still" suffix keeps the two cases with hopTime 0.11 from sharing a file name.
        Picture const pic = rabbitPicture(
            r, "rabbit_hop_" + std::to_string(static_cast<int>(c.hopTime * 1000)) + (c.hopping ? "" : "_still") + ".png");
        SCOPED_TRACE(::testing::Message() << c.hopTime << (c.hopping ? " hopping" : " still"));
        EXPECT_TRUE(near(at(pic, kRabbitUnit, 6.0f, 5.25f - lift), 0xffeb8796u)) << "nose";
        EXPECT_TRUE(near(at(pic, kRabbitUnit, 3.5f, 10.5f - lift), 0xffe8e8e4u)) << "foot";
        // The resting case and the one at hopTime 0 have no lift and skip this check.
        if (lift > 1.0f) {
            EXPECT_TRUE(near(at(pic, kRabbitUnit, 3.5f, 11.4f), kBack)) << "off the ground";
        }
    }
}

TEST_F(CrittersDrawTest, ChickenColoursAtTheCentresOfItsRectangles) {
    // The plumage colours come from the same table that the production code offers, so this test
    // is about where the parts lie. The values of the rows are checked against literals in the
    // test of the four colour rows.
    game::ChickenColours const& w = game::chickenColours(0);
    // A tile ends at 11.11 units, so the beak at 10.5 is still inside it while the empty point at
    // 11.5 is just past its edge. The comb's second point has b = 0, the first pixel row of the
    // figure's tile.
    Probe const probes[] = {
        {6.25f, 8.6f, 0xffdca01eu, "leg"},
        {4.5f, 9.1f, 0xffdca01eu, "leg"},
        {3.5f, 9.5f, 0xffdca01eu, "foot"},
        {7.0f, 9.5f, 0xffdca01eu, "foot"},
        {0.75f, 4.25f, w.dark, "tail"},
        {1.5f, 3.2f, w.dark, "tail top"},
        {1.75f, 4.4f, w.body, "rump"},
        {1.8f, 6.4f, w.body, "body"},
        {5.0f, 7.4f, w.belly, "belly"},
        {7.6f, 5.5f, w.belly, "belly ahead of the wing"},
        {5.0f, 2.7f, w.back, "back"},
        {4.0f, 6.0f, w.dark, "wing"},
        {7.75f, 3.8f, w.head, "neck"},
        {9.9f, 2.2f, w.head, "head"},
        {8.25f, 0.9f, 0xffdc322du, "comb"},
        {9.2f, 0.0f, 0xffdc322du, "comb"},
        {9.0f, 4.6f, 0xffc82d28u, "wattle"},
        {10.5f, 3.2f, 0xffebb42du, "beak"},
        {8.75f, 2.4f, 0xff0f0f0fu, "eye"},
        {8.65f, 2.05f, 0xffffffffu, "highlight"},
        {11.5f, 1.0f, kBack, "ahead of the head"},
        {0.2f, 8.0f, kBack, "under the tail"},
        {5.0f, 10.5f, kBack, "under the feet"},
    };
    Picture const pic = chickenPicture(chicken(), "chicken_white.png");
    for (Probe const& p : probes) {
        std::uint32_t const got = at(pic, kChickenUnit, p.a, p.b);
        EXPECT_TRUE(near(got, p.colour)) << p.what << " at (" << p.a << ", " << p.b << "): " << hex(got) << ", want "
                                         << hex(p.colour);
    }
}

TEST_F(CrittersDrawTest, FourColourRowsAndFacingLeftMirrorsAboutTheTilesCentre) {
    // Expected values written out independently of game::chickenColours, so a slip in that table
    // shows up here. The comb is the same red in three rows and gold in the last.
    struct Row {
        ChickenColor c;
        std::uint32_t body, head, dark, belly, back, comb;
    };
    for (Row r : {Row{ChickenColor::WHITE, 0xffebe6d7u, 0xfff5f0e4u, 0xffd7d2c3u, 0xfff8f5ebu, 0xffdad5c6u, 0xffdc322du},
                  Row{ChickenColor::RED, 0xffc34132u, 0xffd75541u, 0xffa53226u, 0xffdc5f4bu, 0xffaf3728u, 0xffdc322du},
                  Row{ChickenColor::BLACK, 0xff2d2a28u, 0xff3c3734u, 0xff1e1c1au, 0xff3e3a36u, 0xff23201eu, 0xffdc322du},
                  Row{ChickenColor::GOLDEN, 0xffdcb400u, 0xfff5d214u, 0xffb99100u, 0xfff8d223u, 0xffc8a000u,
                      0xffffd700u}}) {
        for (bool right : {true, false}) {
            Chicken ch = chicken(r.c);
            ch.facingRight = right;
            Picture const pic = chickenPicture(
                ch, "chicken_" + std::to_string(static_cast<int>(r.c)) + (right ? "_right" : "_left") + ".png");
            // Mirrored about half a tile: a point a units in lies at 1 / 0.09 - a.
            auto x = [&](float a) { return right ? a : 1.0f / 0.09f - a; };
            // For the chicken facing left, the beak's 10.5 becomes 0.61 units, pixel column 69,
            // and the tail's 0.75 becomes 10.36 units, column 153.
            SCOPED_TRACE(::testing::Message() << static_cast<int>(r.c) << (right ? " right" : " left"));
            EXPECT_TRUE(near(at(pic, kChickenUnit, x(1.8f), 6.4f), r.body));
            EXPECT_TRUE(near(at(pic, kChickenUnit, x(9.9f), 2.2f), r.head));
            EXPECT_TRUE(near(at(pic, kChickenUnit, x(4.0f), 6.0f), r.dark));
            EXPECT_TRUE(near(at(pic, kChickenUnit, x(5.0f), 7.4f), r.belly));
            EXPECT_TRUE(near(at(pic, kChickenUnit, x(5.0f), 2.7f), r.back));
            EXPECT_TRUE(near(at(pic, kChickenUnit, x(8.25f), 0.9f), r.comb));
            EXPECT_TRUE(near(at(pic, kChickenUnit, x(10.5f), 3.2f), 0xffebb42du)) << "the beak leads";
            // Beak and tail together prove the direction: a figure that ignored facingRight would
            // fail both in the left-facing pass.
            EXPECT_TRUE(near(at(pic, kChickenUnit, x(0.75f), 4.25f), r.dark)) << "the tail trails";
        }
    }
    // A colour out of range draws the white row.
    EXPECT_EQ(game::chickenColours(7).body, 0xffebe6d7u);
}

TEST_F(CrittersDrawTest, AWalkingChickenBobsSwingsItsLegsAndFlapsItsWing) {
    Chicken ch = chicken();
    ch.walking = true;
    ch.animTime = kPi / 24.0f;  // sin(12 t) = 1: the top of the stride
    Picture const walk = chickenPicture(ch, "chicken_walking.png");
    Picture const still = chickenPicture(chicken());
    // The body is up by 0.8 units, the head by 2.
    EXPECT_TRUE(near(at(still, kChickenUnit, 10.5f, 3.6f), 0xffebb42du));
    EXPECT_TRUE(near(at(walk, kChickenUnit, 10.5f, 3.6f), kBack)) << "the beak is up";
    // The resting beak's 3.2 less the head's rise of 2.
    EXPECT_TRUE(near(at(walk, kChickenUnit, 10.5f, 1.2f), 0xffebb42du));
    EXPECT_TRUE(near(at(walk, kChickenUnit, 9.0f, 4.6f - 0.8f), 0xffc82d28u)) << "wattle with the body";
    EXPECT_TRUE(near(at(walk, kChickenUnit, 5.0f, 2.7f - 0.8f), game::chickenColours(0).back));
    // Legs and feet 1.2 units apart each way, the feet on the ground line.
    EXPECT_TRUE(near(at(still, kChickenUnit, 3.5f, 9.5f), 0xffdca01eu));
    // At rest there is a foot at 3.5 and another at 7.0 units. In mid-stride neither point is
    // covered but 6.5 is, and b stays at 9.5 because the feet do not take part in the bob.
    EXPECT_TRUE(near(at(walk, kChickenUnit, 3.5f, 9.5f), kBack));
    EXPECT_TRUE(near(at(walk, kChickenUnit, 6.5f, 9.5f), 0xffdca01eu));
    EXPECT_TRUE(near(at(walk, kChickenUnit, 7.0f, 9.5f), kBack));
    // The wing's lower edge, up by 0.8 + 0.3 sin(8 t).
    float const wingFoot = 6.8f - 0.8f - 0.3f * std::sin(8.0f * kPi / 24.0f);
    // sin(60 degrees) is 0.87, so wingFoot is 6.8 - 0.8 - 0.26 = 5.74 units. The two probes lie
    // 0.15 units, about 1.3 pixels, above and below that edge; a flap that is missing or of the
    // wrong size moves the edge past one of them.
    EXPECT_TRUE(near(at(walk, kChickenUnit, 4.0f, wingFoot - 0.15f), game::chickenColours(0).dark));
    EXPECT_FALSE(near(at(walk, kChickenUnit, 4.0f, wingFoot + 0.15f), game::chickenColours(0).dark));
}

TEST_F(CrittersDrawTest, APeckingChickenDropsItsHeadForTheFirstHalfOfThePeck) {
    // One value on each side of the 0.3 at which the head comes up again; the boundary itself is
    // not tested.
    for (float peck : {0.5f, 0.2f}) {
        Chicken ch = chicken();
        ch.peckTimer = peck;
        bool const down = peck > 0.3f;
        Picture const pic = chickenPicture(ch, "chicken_peck_" + std::to_string(static_cast<int>(peck * 10)) + ".png");
        SCOPED_TRACE(peck);
        // Head, eye and beak 1.5 forward and 2.5 down, the beak a unit longer.
        EXPECT_EQ(near(at(pic, kChickenUnit, 12.5f, 5.6f), 0xffebb42du), down) << "the long beak";
        // The resting eye at (8.75, 2.4) moved by (1.5, 2.5).
        EXPECT_EQ(near(at(pic, kChickenUnit, 10.25f, 4.9f), 0xff0f0f0fu), down) << "the eye";
        // The inverted expectation makes sure the head has moved and was not drawn a second time.
        EXPECT_EQ(near(at(pic, kChickenUnit, 10.5f, 3.2f), 0xffebb42du), !down) << "the beak at rest";
        EXPECT_TRUE(near(at(pic, kChickenUnit, 9.0f, 4.6f), 0xffc82d28u)) << "the wattle stays";
        EXPECT_TRUE(near(at(pic, kChickenUnit, 7.75f, 3.8f), game::chickenColours(0).head)) << "the neck stays";
    }
    // Walking wins over a running peck.
    Chicken ch = chicken();
    ch.peckTimer = 0.5f;
    ch.walking = true;
    // Clock 0 means no bob, so the beak is at its resting place unless the peck still shifts it.
    // Any other clock would mix the two effects.
    ch.animTime = 0.0f;
    Picture const pic = chickenPicture(ch);
    EXPECT_TRUE(near(at(pic, kChickenUnit, 10.5f, 3.2f), 0xffebb42du));
}

TEST_F(CrittersDrawTest, OnlyTheGoldenRoosterTwinklesAboveItsTile) {
    // The brightest pixel in the band above the figure, over the tile's middle.
    auto brightest = [&](Picture const& pic) {
        int best = 0;
        // Rows 16 to 58 and columns 92 to 130. The band stops 0.05 tile short of the figure's top,
        // so that only the twinkle can light it.
        for (int y = static_cast<int>(kAt - 0.5f * kT); y < static_cast<int>(kAt - 0.05f * kT); ++y)
            for (int x = static_cast<int>(kAt + 0.3f * kT); x < static_cast<int>(kAt + 0.7f * kT); ++x)
                best = std::max(best, gfxtest::channelDiff(pic.at(x, y), kBack));
        return best;
    };
    // The strongest change outside two boxes: the star's, half a tile wide and half a tile high
    // above the figure, and the figure's own, with a small allowance at the top and right. Zero
    // means not one stray pixel.
    auto ring = [&](Picture const& pic) {
        int best = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                bool const inside = x >= kAt + 0.25f * kT && x < kAt + 0.75f * kT && y >= kAt - 0.5f * kT && y < kAt;
                bool const figure = x >= kAt && x < kAt + 1.1f * kT && y >= kAt - 0.05f * kT && y < kAt + kT;
                if (!inside && !figure) best = std::max(best, gfxtest::channelDiff(pic.at(x, y), kBack));
            }
        return best;
    };
    Chicken bright = chicken(ChickenColor::GOLDEN);
    bright.animTime = kPi / 8.0f;  // sin(4 t) = 1: alpha 220
    Chicken dim = chicken(ChickenColor::GOLDEN);
    dim.animTime = 3.0f * kPi / 8.0f;  // sin(4 t) = -1: alpha 88
    // Facing left as well, so that a star drawn under the figure's mirroring would have a chance
    // to show up outside its box.
    dim.facingRight = false;
    Picture const b = chickenPicture(bright, "chicken_golden_twinkle.png");
    Picture const d = chickenPicture(dim);
    Picture const white = chickenPicture(chicken());
    EXPECT_GT(brightest(b), 120);
    EXPECT_GT(brightest(d), 20);
    // Both clocks could pass the two limits above with a star of constant strength; this margin is
    // what shows that it pulses.
    EXPECT_GT(brightest(b), brightest(d) + 30);
    // The control: a white chicken leaves the band untouched, so what the golden ones show there
    // is the star and no part of the body.
    EXPECT_EQ(brightest(white), 0);
    EXPECT_EQ(ring(b), 0) << "the star stays over the tile's middle";
    EXPECT_EQ(ring(d), 0) << "and does not move with the mirrored figure";
}

// -------------------------------------------------------- in the draw pass

TEST_F(CrittersDrawTest, TheDrawPassDrawsRabbitsByHeightAndSkipsCaughtOnes) {
    game::WorldSight sight;
    // The rabbit further down covers the one above: its body over the other's
    // feet, whatever the list's order.
    world.critters.rabbits.emplace_back(kAt, kAt + 0.25f * kT, world.surroundings());
    world.critters.rabbits.emplace_back(kAt, kAt, world.surroundings());
    // One tile to the right, clear of the other two, so its absence can be read without anything
    // covering it.
    world.critters.rabbits.emplace_back(kAt + kT, kAt, world.surroundings());
    world.critters.rabbits.back().caught = true;
    Picture const pic = draw([&](gfx::Canvas& c, gfx::Paint& p) { game::drawWorld(world, sight, c, p); }, "rabbits_pass.png");
    // 10.3 units down is the upper rabbit's foot, but only 7.3 units down in the lower one, which
    // stands 3 units further down. Foot and fur differ by 13 in red, well beyond the tolerance, so
    // a wrong order fails.
    EXPECT_TRUE(near(at(pic, kRabbitUnit, 3.5f, 10.3f), kFur)) << "the lower rabbit's body";
    EXPECT_FALSE(near(at(pic, kRabbitUnit, 12.0f + 6.0f, 5.25f), 0xffeb8796u)) << "no caught rabbit";
}

TEST_F(CrittersDrawTest, WildChickensComeWithTheWorldAndTameOnesWithTheRoamingAnimals) {
    game::WorldSight sight;
    world.season = game::Season::Winter;
    world.critters.wildChickens.push_back(chicken(ChickenColor::RED));
    Chicken caught = chicken(ChickenColor::BLACK);
    // The three chickens stand on separate tiles: the wild one at the corner, the caught one a
    // tile to the right, the tame one a tile below. Each can then be probed by its wing at (4, 6)
    // plus the tile's offset.
    caught.pixelX += kT;
    caught.caught = true;
    world.critters.wildChickens.push_back(caught);
    Chicken tame = chicken(ChickenColor::GOLDEN);
    tame.tame = true;
    tame.pixelY += kT;
    // Tame chickens go into the herd's list and not among the wild ones, and that list is what the
    // roaming pass is expected to draw.
    world.herd.roamingChickens.push_back(tame);
    Picture const worldPic = draw([&](gfx::Canvas& c, gfx::Paint& p) { game::drawWorld(world, sight, c, p); });
    // Rendered into its own picture, so the golden chicken can be shown to be missing from one
    // pass and present in the other.
    Picture const roaming =
        draw([&](gfx::Canvas& c, gfx::Paint& p) { game::drawRoamingAnimals(world, sight.camera, c, p); }, "chickens_roaming.png");
    std::uint32_t const red = game::chickenColours(1).dark;
    std::uint32_t const gold = game::chickenColours(3).dark;
    EXPECT_TRUE(near(at(worldPic, kChickenUnit, 4.0f, 6.0f), red));
    EXPECT_FALSE(near(at(worldPic, kChickenUnit, 4.0f + 1.0f / 0.09f, 6.0f), game::chickenColours(2).dark))
        << "a caught one is gone";
    EXPECT_FALSE(near(at(worldPic, kChickenUnit, 4.0f, 6.0f + 1.0f / 0.09f), gold)) << "tame ones come later";
    EXPECT_TRUE(near(at(roaming, kChickenUnit, 4.0f, 6.0f + 1.0f / 0.09f), gold)) << "also in Winter";
}

// Rabbits that a player walks in among scatter: within two thirds of a
// second some of them hop away.
TEST_F(CrittersDrawTest, RabbitsScatterFromAPlayerAmongThem) {
    game::World small(10, 7, 48, game::World::BareGround{});
    // The shared generator is seeded before the first rabbit is made, so whatever the rabbits draw
    // from it repeats from run to run.
    core::rng().engine().seed(12);
    // Tiles (2, 2), (3, 3), (4, 4), (5, 2), (6, 3) and (7, 4), which surround the player at (4.5,
    // 3).
    for (int i = 0; i < 6; ++i)
        small.critters.rabbits.emplace_back(static_cast<float>((2 + i) * 48), static_cast<float>((2 + i % 3) * 48),
                                            small.surroundings());
    int hopping = 0;
    for (Rabbit const& r : small.critters.rabbits) hopping += r.hopping ? 1 : 0;
    // Besides checking the start, this guarantees that the counter is still zero when the second
    // count adds to it.
    ASSERT_EQ(hopping, 0);
    float const playerX = 4.5f * 48.0f, playerY = 3.0f * 48.0f;
    for (int frame = 0; frame < 40; ++frame)
        small.critters.updateAnimals(small.surroundings(), small.rng, 1.0f / 60.0f, playerX, playerY, 0.6f);
    // Counts the rabbits in mid-hop after the last frame; one that hopped earlier and has landed
    // is not included.
    for (Rabbit const& r : small.critters.rabbits) hopping += r.hopping ? 1 : 0;
    EXPECT_GT(hopping, 0);
}

// Pictures for a person to look at, not a check: run by hand with
// TARROWBY_PROBE=1 TARROWBY_TEST_PICTURES=<folder> and the filter
// CrittersPicturesProbe.*.
using CrittersPicturesProbe = CrittersDrawTest;

// Two scenes to look at: rabbits scattering from a player who walked into
// their midst, and a yard of chickens of every colour walking and pecking.
TEST_F(CrittersPicturesProbe, ScenesToLookAt) {
    game::WorldSight sight;
    game::World small(10, 7, 48, game::World::BareGround{});
    // Same seed, places and 40 steps as in RabbitsScatterFromAPlayerAmongThem. Change both
    // together if the picture is to go on showing what that test counts.
    core::rng().engine().seed(12);
    for (int i = 0; i < 6; ++i)
        small.critters.rabbits.emplace_back(static_cast<float>((2 + i) * 48), static_cast<float>((2 + i % 3) * 48),
                                            small.surroundings());
    float const playerX = 4.5f * 48.0f, playerY = 3.0f * 48.0f;
    for (int frame = 0; frame < 40; ++frame)
        small.critters.updateAnimals(small.surroundings(), small.rng, 1.0f / 60.0f, playerX, playerY, 0.6f);
    // 10 x 7 tiles of 48 pixels, the whole of the small world.
    objtest::render(480, 336, kBack, [&](gfx::Canvas& c, gfx::Paint& p) {
        game::drawWorld(small, sight, c, p);
        p.color = 0xff3050d0u;  // where the player stands
        // A plain block stands in for the player, who is not among drawWorld's arguments. It is
        // painted last and so covers any rabbit behind it.
        c.drawRect(playerX + 12.0f, playerY + 4.0f, playerX + 36.0f, playerY + 44.0f, p);
    }, "rabbits_fleeing.png");

    game::World yard(10, 5, 48, game::World::BareGround{});
    ChickenColor const colours[] = {ChickenColor::WHITE, ChickenColor::RED, ChickenColor::BLACK, ChickenColor::GOLDEN};
    // One column per colour at tiles 1, 3, 5 and 7, one row per pose: pecking, walking, standing.
    // The clock differs by 0.1 from column to column, so the walkers are caught at different
    // points of their stride, and every other column faces left.
    for (int k = 0; k < 4; ++k)
        for (int pose = 0; pose < 3; ++pose) {
            Chicken ch(1 + 2 * k, 1 + pose, colours[k], yard.surroundings(), pose == 2);
            ch.walking = pose == 1;
            ch.animTime = 0.1f * static_cast<float>(k + 1);
            ch.peckTimer = pose == 0 ? 0.5f : 0.0f;
            ch.facingRight = k % 2 == 0;
            yard.critters.wildChickens.push_back(ch);
        }
    objtest::render(480, 240, kBack, [&](gfx::Canvas& c, gfx::Paint& p) { game::drawWorld(yard, sight, c, p); },
                    "chickens_yard.png");
}

}  // namespace
