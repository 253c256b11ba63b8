// The wild sheep, the roaming cow and sheep and the horses drawn through the
// software renderer and read back at tile 96: rectangle centres from probe
// tables, each figure mirrored, the horse's four colour rows and its legs,
// the twinkling stars, and where the draw passes put them (the wild sheep
// with the world, cows and sheep not in Winter, horses only near the view).
// With TARROWBY_TEST_PICTURES set, the figures and scenes are kept for a look.
#include <algorithm>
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
#include "game/world/roaming_animals.h"
#include "game/world/world.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "object_pictures.h"

namespace {

using game::Horse;
using game::HorseColor;
using game::RoamingCow;
using game::RoamingSheep;
using game::WildSheep;
using gfxtest::over;
using objtest::Picture;

// The tile size in pixels is kept twice, as an int for the World constructor and as the float kT
// for geometry. The two must stay equal, or the world's tiles and the probed positions drift
// apart.
constexpr int kS = 96;
constexpr float kT = 96.0f;
// Figures are probed on a grid of twelve units to the tile, so one unit is 96 / 12 = 8 pixels and
// a tenth of a unit is less than a pixel.
constexpr float kU = kT / 12.0f;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr std::uint32_t kBack = 0xff202830u;
constexpr float kAt = 64.0f;  // the figure's top-left corner in its picture
// One tile plus a margin of kAt on both sides: 64 + 96 + 64 = 224. The margin leaves room for a
// star above the figure and for legs that swing below its tile.
constexpr int kSize = 224;

// The shadow is translucent black, alpha 0x37 or 55 of 255, so it has no fixed colour of its own.
// The expected value is blended over kBack and holds only where the shadow falls on the bare
// backdrop.
std::uint32_t const kShadowOnBack = over(0x37000000u, kBack);
constexpr std::uint32_t kWool = 0xfff8f6f0u;
constexpr std::uint32_t kBelly = 0xffe1ded6u;
constexpr std::uint32_t kSheepDark = 0xff3a3432u;
constexpr std::uint32_t kSheepEye = 0xfff5f0e6u;
constexpr std::uint32_t kEars = 0xff262220u;
constexpr std::uint32_t kCowBody = 0xfff8f6f2u;
constexpr std::uint32_t kPatch = 0xff2d2a28u;
constexpr std::uint32_t kCowLegs = 0xff3a3430u;
constexpr std::uint32_t kMuzzle = 0xfff0beb4u;
constexpr std::uint32_t kHorns = 0xffd2c3a0u;
constexpr std::uint32_t kEye = 0xff140f0cu;
constexpr std::uint32_t kHorsePatch = 0xff46423eu;

// The tolerance forgives rounding in blended colours but must stay well under the gap between
// colours that have to be told apart. The shadow on the backdrop is only about 7 to 10 steps a
// channel darker than kBack, so a much larger tolerance would let a missing shadow pass.
bool near(std::uint32_t p, std::uint32_t q, int tol = 3) { return gfxtest::channelDiff(p, q) <= tol; }

std::string hex(std::uint32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08x", c);
    return buf;
}

// One expected colour at one point of a figure that faces left. The same table serves both
// directions, because at() does the mirroring when the pixel is read.
struct Probe {
    float a, b;  // twelfths from the figure's corner, unmirrored
    std::uint32_t colour;
    char const* part;
};

// The pixel under (a, b) twelfths, mirrored about the tile's centre line
// for a figure facing right.
std::uint32_t at(Picture const& pic, float a, float b, bool mirrored = false) {
    // Mirroring takes a to 12 - a. The shadow probe at 9.2 reads column 64 + 73.6, so 137, and
    // mirrored it reads 64 + 22.4, so 86, which is its reflection in the 224 pixel picture. A
    // point exactly on a pixel boundary lands one column off its reflection, so keep probes clear
    // of the edges of parts.
    float const x = mirrored ? 12.0f - a : a;
    return pic.at(static_cast<int>(std::floor(kAt + x * kU)), static_cast<int>(std::floor(kAt + b * kU)));
}

// Uses EXPECT rather than ASSERT, so one run reports each wrong part with its name, direction and
// both colours instead of stopping at the first.
void expectProbes(Picture const& pic, std::vector<Probe> const& probes, bool mirrored, std::string const& what) {
    for (Probe const& p : probes) {
        std::uint32_t const got = at(pic, p.a, p.b, mirrored);
        EXPECT_TRUE(near(got, p.colour)) << what << " " << p.part << (mirrored ? " mirrored" : "") << ": " << hex(got)
                                         << " not " << hex(p.colour);
    }
}

// The sheep's parts, seen where nothing drawn later covers them.
std::vector<Probe> sheepProbes() {
    // Shared by the roaming and the wild sheep, so it may list only parts that both have. Tufts,
    // ears and the star are checked in the tests themselves.
    return {
        {9.2f, 10.75f, kShadowOnBack, "shadow"}, {9.0f, 8.0f, kWool, "wool"},      {6.0f, 4.0f, kWool, "top"},
        {6.0f, 7.75f, kBelly, "belly"},          {3.0f, 7.5f, kSheepDark, "head"}, {3.8f, 10.4f, kSheepDark, "leg 1"},
        {5.8f, 10.4f, kSheepDark, "leg 2"},      {8.0f, 10.4f, kSheepDark, "leg 3"}, {2.2f, 6.6f, kSheepEye, "eye"},
    };
}

struct RoamingDrawTest : ::testing::Test {
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test draws without a
    // renderer.
    void SetUp() override { ASSERT_NE(env.renderer, nullptr); }
    gfxtest::Env env{false, 64, 64};
    // Declared after env, so it is built after it and destroyed before it. The animals are
    // constructed from this world's surroundings, which is why the helper that builds horses needs
    // the fixture.
    game::World world{40, 40, kS, game::World::BareGround{}};

    // Runs fn on a fresh kSize square over kBack. An empty keepAs is passed on as a null pointer,
    // which means the picture has no file name to be kept under.
    Picture draw(std::function<void(gfx::Canvas&, gfx::Paint&)> const& fn, std::string const& keepAs = "") {
        return objtest::render(kSize, kSize, kBack, fn, keepAs.empty() ? nullptr : keepAs.c_str());
    }
    // Overrides the position and direction left by the constructor. Every animal here is built on
    // tile (0, 0) and then moved to pixel (64, 64), where at() expects the figure's corner.
    template <class Animal>
    void place(Animal& a, bool facingRight) {
        a.pixelX = kAt;
        a.pixelY = kAt;
        a.facingRight = facingRight;
    }
    // With the default animTime of 0 the leg swing is sin 0 = 0, so the legs hang at rest and
    // fixed probes can find them.
    Horse horse(HorseColor c, bool facingRight = false, float animTime = 0.0f) {
        Horse h(0, 0, c, world.surroundings());
        place(h, facingRight);
        h.animTime = animTime;
        return h;
    }
    // The brightest change in the band above the figure, over the tile's middle.
    static int starAbove(Picture const& pic) {
        // Scans rows 0 to 58 and columns 92 to 130. The band stops about five pixels short of the
        // figure's tile, so that the figure itself does not count, and it is centred on the tile,
        // so it serves both directions. A result of 0 means that no pixel in it differs from the
        // backdrop.
        int best = 0;
        for (int y = 0; y < static_cast<int>(kAt - 0.05f * kT); ++y)
            for (int x = static_cast<int>(kAt + 0.3f * kT); x < static_cast<int>(kAt + 0.7f * kT); ++x)
                best = std::max(best, gfxtest::channelDiff(pic.at(x, y), kBack));
        return best;
    }
};

TEST_F(RoamingDrawTest, TheRoamingSheepFacingEitherWay) {
    for (bool right : {false, true}) {
        RoamingSheep sheep(0, 0, world.surroundings());
        place(sheep, right);
        Picture const pic = draw([&](gfx::Canvas& c, gfx::Paint& p) { game::drawRoamingSheep(sheep, c, p, 0.0f, 0.0f); },
                                 right ? "sheep_roaming_right.png" : "sheep_roaming.png");
        expectProbes(pic, sheepProbes(), right, "roaming sheep");
        // These two points are the ones where the wild sheep's test expects a tuft and an ear, so
        // bare backdrop here shows that the roaming sheep lacks them. Move the points in both
        // tests together.
        EXPECT_TRUE(near(at(pic, 9.75f, 7.0f, right), kBack)) << "no tufts";
        EXPECT_TRUE(near(at(pic, 1.4f, 5.1f, right), kBack)) << "no ears";
        EXPECT_EQ(starAbove(pic), 0);
    }
}

TEST_F(RoamingDrawTest, TheWildSheepHasTuftsEarsAndAStarThatDoesNotTurnWithIt) {
    // The wild sheep must show all the shared parts as well as its own, so the extra probes are
    // added to the common table.
    std::vector<Probe> probes = sheepProbes();
    probes.push_back({9.75f, 7.0f, kWool, "right tuft"});
    probes.push_back({1.4f, 5.1f, kEars, "left ear"});
    probes.push_back({3.9f, 5.1f, kEars, "right ear over the wool"});
    probes.push_back({1.0f, 6.0f, kEars, "left ear beside the head"});
    for (bool right : {false, true}) {
        WildSheep sheep(0, 0, world.surroundings());
        place(sheep, right);
        sheep.animTime = kPi / 6.0f;  // sin(3 t) = 1: alpha 230
        Picture const pic = draw([&](gfx::Canvas& c, gfx::Paint& p) { game::drawWildSheep(sheep, c, p, 0.0f, 0.0f); },
                                 right ? "sheep_wild_right.png" : "sheep_wild.png");
        expectProbes(pic, probes, right, "wild sheep");
        // The band is the same for both directions while the probes are mirrored, so this holds
        // only if the star stays over the middle of the tile.
        EXPECT_GT(starAbove(pic), 120) << right;
    }
    // The star dims with its twinkle and is gone with the sheep.
    WildSheep dim(0, 0, world.surroundings());
    place(dim, false);
    dim.animTime = kPi / 2.0f;  // sin(3 t) = -1: alpha 92
    WildSheep bright(0, 0, world.surroundings());
    place(bright, false);
    bright.animTime = kPi / 6.0f;
    int const d = starAbove(draw([&](gfx::Canvas& c, gfx::Paint& p) { game::drawWildSheep(dim, c, p, 0.0f, 0.0f); }));
    int const b = starAbove(draw([&](gfx::Canvas& c, gfx::Paint& p) { game::drawWildSheep(bright, c, p, 0.0f, 0.0f); }));
    EXPECT_GT(d, 20);
    // Alpha 92 is 40 percent of 230, so a bright star that changes a channel by 120 would dim to
    // about 48. That leaves room for both the floor of 20 and the gap of 30.
    EXPECT_GT(b, d + 30);
    // Either flag alone must hide both sheep and star: state 0 sets caught and state 1 sets gone.
    // The conditional below yields the member itself, which works because both are of the same
    // type.
    for (int state = 0; state < 2; ++state) {
        WildSheep gone(0, 0, world.surroundings());
        place(gone, false);
        (state == 0 ? gone.caught : gone.gone) = true;
        Picture const pic = draw([&](gfx::Canvas& c, gfx::Paint& p) { game::drawWildSheep(gone, c, p, 0.0f, 0.0f); });
        EXPECT_TRUE(near(at(pic, 6.0f, 7.75f), kBack)) << state;
        EXPECT_EQ(starAbove(pic), 0) << state;
    }
}

TEST_F(RoamingDrawTest, TheRoamingCowWithItsPatchesFacingEitherWay) {
    std::vector<Probe> const probes = {
        {10.75f, 10.9f, kShadowOnBack, "shadow"}, {10.0f, 6.0f, kCowBody, "body"},   {4.8f, 6.3f, kPatch, "patch 1"},
        {8.1f, 8.0f, kPatch, "patch 2"},          {3.2f, 8.9f, kPatch, "patch 3"},   {3.3f, 10.6f, kCowLegs, "leg 1"},
        {5.7f, 10.6f, kCowLegs, "leg 2"},         {7.9f, 10.6f, kCowLegs, "leg 3"},  {9.7f, 10.6f, kCowLegs, "leg 4"},
        {3.8f, 6.5f, kCowBody, "head over patch"}, {1.2f, 6.2f, kMuzzle, "muzzle"},  {2.9f, 4.9f, kEye, "eye"},
        {1.4f, 3.0f, kHorns, "horn 1"},           {3.6f, 3.0f, kHorns, "horn 2"},
    };
    for (bool right : {false, true}) {
        RoamingCow cow(0, 0, world.surroundings());
        place(cow, right);
        Picture const pic = draw([&](gfx::Canvas& c, gfx::Paint& p) { game::drawRoamingCow(cow, c, p, 0.0f, 0.0f); },
                                 right ? "cow_roaming_right.png" : "cow_roaming.png");
        expectProbes(pic, probes, right, "cow");
    }
}

TEST_F(RoamingDrawTest, EachHorseInItsColourRowAndOnlyTheRareOneSpottedWithAStar) {
    // The index is cast straight to HorseColor, so the loop relies on the four colours having the
    // values 0 to 3. A new colour needs a higher limit here.
    for (int i = 0; i < 4; ++i) {
        auto const colour = static_cast<HorseColor>(i);
        game::HorseColorInfo const& row = game::horseColorInfo(colour);
        // The patch points are probed on every horse. The spotted one must show kHorsePatch there
        // and the others their plain body colour, so stray patches fail as surely as missing ones.
        bool const rare = colour == HorseColor::SPOTTED;
        std::vector<Probe> const probes = {
            {10.6f, 11.0f, kShadowOnBack, "shadow"},
            {6.5f, 7.0f, row.body, "body"},
            {4.9f, 5.6f, rare ? kHorsePatch : row.body, "patch 1"},
            {8.0f, 7.1f, rare ? kHorsePatch : row.body, "patch 2"},
            {3.7f, 10.0f, row.accent, "leg 1"},
            {5.7f, 10.0f, row.accent, "leg 2"},
            {7.9f, 10.0f, row.accent, "leg 3"},
            {9.5f, 10.0f, row.accent, "leg 4"},
            {2.0f, 4.8f, row.body, "neck"},
            {0.6f, 2.0f, row.body, "head"},
            {3.7f, 1.5f, row.mane, "mane"},
            {10.8f, 6.0f, row.mane, "tail"},
            {1.9f, 2.85f, kEye, "eye"},
            {0.5f, 3.6f, kEye, "nostril"},
        };
        for (bool right : {false, true}) {
            Horse const still = horse(colour, right);  // legs at rest
            Picture const pic =
                draw([&](gfx::Canvas& c, gfx::Paint& p) { game::drawHorse(still, c, p, 0.0f, 0.0f); },
                     "horse_" + std::to_string(i) + (right ? "_right.png" : ".png"));
            expectProbes(pic, probes, right, "horse " + std::to_string(i));
            if (rare)
                EXPECT_GT(starAbove(pic), 60) << right;
            else
                EXPECT_EQ(starAbove(pic), 0) << i;
        }
    }
}

TEST_F(RoamingDrawTest, HorseLegsSwingSlowlyWhenCalmAndQuicklyWhenAlarmed) {
    // At t = pi / 10 the calm swing is at its widest (sin 5t = 1): the first
    // and third legs hang 0.9 twelfths lower, the others as much higher.
    // Alarmed, sin 12t = sin 1.2 pi < 0 turns the shift around.
    std::uint32_t const accent = game::horseColorInfo(HorseColor::BROWN).accent;
    for (bool alarmed : {false, true}) {
        Horse h = horse(HorseColor::BROWN, false, kPi / 10.0f);
        h.alarmed = alarmed;
        Picture const pic = draw([&](gfx::Canvas& c, gfx::Paint& p) { game::drawHorse(h, c, p, 0.0f, 0.0f); },
                                 alarmed ? "horse_legs_alarmed.png" : "horse_legs_calm.png");
        // L is how far the first and third legs hang below their resting foot line at 11.4
        // twelfths. Calm it is 0.9; alarmed it is 0.9 * sin(1.2 pi), about -0.53, so those two are
        // raised and the second is lowered.
        float const L = alarmed ? 0.9f * std::sin(12.0f * kPi / 10.0f) : 0.9f;
        // Feet are probed 0.2 twelfths, or 1.6 pixels, inside the expected end. Calm, the first
        // foot ends at 12.3 and is read at 12.1, which is row 160.
        EXPECT_TRUE(near(at(pic, 3.7f, 11.4f + L - 0.2f), accent)) << alarmed << ": the first leg's foot";
        EXPECT_TRUE(near(at(pic, 7.9f, 11.4f + L - 0.2f), accent)) << alarmed << ": the third leg's foot";
        EXPECT_TRUE(near(at(pic, 5.7f, 11.4f - L - 0.2f), accent)) << alarmed << ": the second leg's foot";
        // A leg that is too long would still cover the probes above, so these two look just past
        // the end. If an alarmed horse swung at the calm rate, its first leg would reach over the
        // point at 11.07 and fail here.
        EXPECT_FALSE(near(at(pic, 5.7f, 11.4f - L + 0.2f), accent)) << alarmed << ": below the second foot";
        EXPECT_FALSE(near(at(pic, 3.7f, 11.4f + L + 0.2f), accent)) << alarmed << ": below the first foot";
    }
}

TEST_F(RoamingDrawTest, TheWildSheepIsDrawnWithTheWorldAndCowsAndSheepNotInWinter) {
    game::WorldSight sight;
    // The world owns the sheep, and the raw pointer is kept only to change it between the two
    // draws. It dangles after the reset below and must not be used from there on.
    WildSheep* sheep = (world.critters.wildSheep = std::make_unique<WildSheep>(0, 0, world.surroundings())).get();
    place(*sheep, false);
    Picture const pass = draw([&](gfx::Canvas& c, gfx::Paint& p) { game::drawWorld(world, sight, c, p); }, "sheep_wild_pass.png");
    EXPECT_TRUE(near(at(pass, 6.0f, 7.75f), kBelly));
    sheep->caught = true;
    Picture const caught = draw([&](gfx::Canvas& c, gfx::Paint& p) { game::drawWorld(world, sight, c, p); });
    // The world pass draws more than the sheep, so this asks only that the belly colour is gone,
    // not that the backdrop shows.
    EXPECT_FALSE(near(at(caught, 6.0f, 7.75f), kBelly));
    world.critters.wildSheep.reset();

    world.herd.roamingCows.emplace_back(0, 0, world.surroundings());
    place(world.herd.roamingCows.back(), false);
    world.herd.roamingSheep.emplace_back(0, 0, world.surroundings());
    place(world.herd.roamingSheep.back(), false);
    // The sheep stands one tile below the cow so that the figures do not cover each other. Its
    // belly is then read at 19.75 twelfths, row 64 + 158 = 222 of 224, so it cannot move lower
    // without a taller picture.
    world.herd.roamingSheep.back().pixelY += kT;
    for (game::Season s : {game::Season::Summer, game::Season::Winter}) {
        world.season = s;
        Picture const pic = draw([&](gfx::Canvas& c, gfx::Paint& p) { game::drawRoamingAnimals(world, sight.camera, c, p); });
        bool const shown = s != game::Season::Winter;
        // Comparing with shown checks both seasons in one line: the colour must be there in Summer
        // and absent in Winter.
        EXPECT_EQ(near(at(pic, 4.8f, 6.3f), kPatch), shown) << "the cow";
        EXPECT_EQ(near(at(pic, 6.0f, 7.75f + 12.0f), kBelly), shown) << "the sheep";
    }
}

TEST_F(RoamingDrawTest, HorsesAreDrawnOnlyWithinTwoTilesOfTheView) {
    game::WorldSight sight;
    // The canvas is shifted three tiles right, so a horse left of the view
    // would show if it were drawn; the view itself keeps the canvas's size.
    sight.camera.x = 10.0f * kT;
    sight.camera.y = 10.0f * kT;
    std::uint32_t const body = game::horseColorInfo(HorseColor::WHITE).body;
    struct Case {
        // The first two cases sit on either side of the limit. At -2.0 the horse is exactly 192
        // pixels left of the view and must still be drawn; at -2.1 it is 201.6 pixels away and
        // must not be.
        float dx;  // tiles from the view's left edge to the horse
        bool caught, drawn;
    } const cases[] = {{-2.0f, false, true}, {-2.1f, false, false}, {0.0f, true, false}};
    for (Case const& c : cases) {
        // Each case starts from an empty list, so a horse from the case before cannot colour the
        // pixel. The reference h is good only until the next clear.
        world.critters.horses.clear();
        world.critters.horses.emplace_back(0, 0, HorseColor::WHITE, world.surroundings());
        Horse& h = world.critters.horses.back();
        h.pixelX = sight.camera.x + c.dx * kT;
        h.pixelY = sight.camera.y;
        h.facingRight = false;
        h.caught = c.caught;
        Picture const pic = objtest::render(kSize, kSize, kBack, [&](gfx::Canvas& cv, gfx::Paint& p) {
            cv.save();
            cv.translate(3.0f * kT, kAt);
            game::drawHorses(world, sight.camera, cv, p);
            cv.restore();
        });
        // Undoes the camera and adds the canvas shift: for dx = -2 the corner is at 96 and the
        // body is read at column 96 + 52 = 148, row 64 + 56 = 120.
        float const left = (c.dx + 3.0f) * kT;  // the figure's corner in the picture
        int const x = static_cast<int>(left + 6.5f * kU);
        int const y = static_cast<int>(kAt + 7.0f * kU);
        EXPECT_EQ(near(pic.at(x, y), body), c.drawn) << c.dx << " " << c.caught;
    }
}

// Pictures for a person to look at, not a check: run by hand with
// TARROWBY_PROBE=1 TARROWBY_TEST_PICTURES=<folder> and the filter
// RoamingPicturesProbe.*.
using RoamingPicturesProbe = RoamingDrawTest;

// Pictures to look at: the herd with the rare horse on a meadow, the wild
// sheep fleeing from the player, and cows and sheep in a fenced pen in
// Summer and in Winter.
TEST_F(RoamingPicturesProbe, ScenesToLookAt) {
    // The test uses the same fixture through an alias, but GoogleTest names the suite after the
    // word in the macro, so the filter can pick it out alone.
    game::WorldSight sight;
    game::World meadow(12, 7, 48, game::World::BareGround{});
    // Fixes the shared generator, so that whatever draws from it gives the same picture on each
    // run.
    core::rng().engine().seed(3);
    HorseColor const herd[] = {HorseColor::BROWN, HorseColor::BLACK, HorseColor::WHITE, HorseColor::SPOTTED};
    for (int i = 0; i < 4; ++i)
        meadow.critters.horses.emplace_back(2 + 2 * i, 2 + i % 2, herd[i], meadow.surroundings());
    meadow.critters.horses[1].facingRight = true;
    meadow.critters.horses[2].alarmed = true;
    meadow.critters.wildSheep = std::make_unique<WildSheep>(9, 5, meadow.surroundings());
    meadow.critters.wildSheep->facingRight = true;
    meadow.critters.wildSheep->animTime = kPi / 6.0f;
    meadow.critters.horsesSeeded = true;
    // The picture is exactly the meadow, 12 by 7 tiles of 48 pixels. The world pass comes first
    // because later passes paint over earlier ones.
    Picture const pic = objtest::render(576, 336, kBack, [&](gfx::Canvas& c, gfx::Paint& p) {
        game::drawWorld(meadow, sight, c, p);
        game::drawRoamingAnimals(meadow, sight.camera, c, p);
        game::drawHorses(meadow, sight.camera, c, p);
    }, "herd_with_rare_horse.png");
    EXPECT_FALSE(pic.px.empty());

    for (game::Season s : {game::Season::Summer, game::Season::Winter}) {
        game::World yard(9, 7, 48, game::World::BareGround{});
        yard.season = s;
        // The fence rings columns 1 to 7 and rows 1 to 5. This loop lays the two long sides with
        // the corners, so the next one needs only rows 2 to 4.
        for (int i = 1; i <= 7; ++i) {
            yard.objects.add(game::ObjectType::FENCE, i, 1);
            yard.objects.add(game::ObjectType::FENCE, i, 5);
        }
        for (int j = 2; j <= 4; ++j) {
            yard.objects.add(game::ObjectType::FENCE, 1, j);
            // Row 3 on the right side is left open for the gate, so the two never share a tile.
            if (j != 3) yard.objects.add(game::ObjectType::FENCE, 7, j);
        }
        yard.objects.add(game::ObjectType::GATE, 7, 3);
        yard.herd.roamingCows.emplace_back(2, 2, yard.surroundings());
        yard.herd.roamingCows.emplace_back(5, 4, yard.surroundings());
        yard.herd.roamingCows.back().facingRight = true;
        yard.herd.roamingSheep.emplace_back(4, 3, yard.surroundings());
        yard.herd.roamingSheep.emplace_back(3, 4, yard.surroundings());
        yard.herd.roamingSheep.back().facingRight = true;
        std::string const name = s == game::Season::Winter ? "pen_winter.png" : "pen_summer.png";
        // The fence is drawn in both seasons, so the Winter picture should show the same pen
        // without its animals.
        objtest::render(432, 336, kBack, [&](gfx::Canvas& c, gfx::Paint& p) {
            game::drawWorld(yard, sight, c, p);
            game::drawRoamingAnimals(yard, sight.camera, c, p);
        }, name.c_str());
    }
}

}  // namespace
