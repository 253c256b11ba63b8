// The skeleton and the zombie drawn through the software renderer at tile 96
// and read back: the parts' centres from one table of probes (standing,
// hurt, walking, mirrored), the burning looks, the health bars, and their
// place in the world's draw pass. With TARROWBY_TEST_PICTURES set, a sheet
// of both kinds standing, walking, hurt and burning is kept for a look.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "game/view/world_draw.h"
#include "game/view/world_figures.h"
#include "game/world/night_mob.h"
#include "game/world/world.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "object_pictures.h"

namespace {

using game::Skeleton;
using game::Zombie;
using gfxtest::over;
using objtest::Picture;

// At 96 pixels a tile, a twelfth is exactly 8 pixels, so probe coordinates map to pixels without
// drift: 3.5 twelfths is pixel 28 of the tile.
constexpr int kS = 96;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr std::uint32_t kBack = 0xff8a9a5au;  // a colour neither figure uses
// The picture leaves two tiles on either side of the mob's tile and three above it. Probes outside
// the tile, such as the zombie's hands at -0.2 and 12.0 or the skeleton's bar at -1.75, therefore
// still read real pixels.
constexpr int kW = 5 * kS;
constexpr int kH = 6 * kS;
// The mob stands on tile (2, 3).
constexpr int kTileX = 2;
constexpr int kTileY = 3;

// Compares with a tolerance instead of exactly. The fading skeleton's checks widen it to 4, and
// the check that a dead skeleton is gone uses 40 to demand a clear difference.
bool near(std::uint32_t p, std::uint32_t q, int tol = 3) { return gfxtest::channelDiff(p, q) <= tol; }

std::string hex(std::uint32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08x", c);
    return buf;
}

enum class Look { Standing, Hurt, Walking, WalkingRight, Right };

char const* lookName(Look l) {
    switch (l) {
    case Look::Standing: return "standing";
    case Look::Hurt: return "hurt";
    case Look::Walking: return "walking";
    case Look::WalkingRight: return "walking right";
    case Look::Right: return "right";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a new look
    // needs its own case here or its failures print as "?".
    return "?";
}

// Walking at the top of a swing: sin(11 t) = 1 for a skeleton, sin(5.2 t) = 1
// for a zombie; standing at t = 0.
template <class Mob>
void dress(Mob& m, Look l, float swingTop) {
    // The caller passes swingTop because the two mobs swing at different rates: pi / 22 gives
    // sin(11 t) = sin(pi / 2) = 1 for the skeleton, and pi / 10.4 does the same for the zombie's
    // 5.2.
    bool const walking = l == Look::Walking || l == Look::WalkingRight;
    m.stepProgress = walking ? 0.5f : 1.0f;
    m.animTime = walking ? swingTop : 0.0f;
    m.hitFlash = l == Look::Hurt ? 0.2f : 0.0f;
    m.facingRight = l == Look::Right || l == Look::WalkingRight;
}

// One expected pixel: which mob, in which look, and the colour at a point. The point is relative
// to the tile and may lie outside it.
struct Probe {
    bool zombie;
    Look look;
    float a, b;  // twelfths from the tile's corner
    std::uint32_t colour;
};

using L = Look;

constexpr std::uint32_t kBone = 0xffe6e4d7u, kBoneHurt = 0xffff9696u, kEyes = 0xffc8281eu, kRibs = 0xff96948au,
                        kMouth = 0xff1e1914u;
constexpr std::uint32_t kShirt = 0xff4a4458u, kTrousers = 0xff3a3642u, kBackArm = 0xff3e5434u,
                        kFrontArm = 0xff526c46u, kSkin = 0xff6c8a5cu, kZEyes = 0xffe8f0b4u, kPupils = 0xff283c1eu;
// The shadows are translucent, so their expected colour depends on the backdrop and is blended
// here. The alpha 0x37 is 55, the figure the burning test scales down as the skeleton fades.
std::uint32_t const kSkeletonShadow = over(0x37000000u, kBack);
std::uint32_t const kZombieShadow = over(0x46000000u, kBack);

Probe const kProbes[] = {
    // Skeleton standing.
    {false, L::Standing, 3.5f, 1.0f, kBone},   // skull
    {false, L::Standing, 4.9f, 2.7f, kEyes},
    {false, L::Standing, 7.1f, 2.7f, kEyes},
    {false, L::Standing, 6.0f, 4.5f, kMouth},
    {false, L::Standing, 6.0f, 5.85f, kBone},  // ribcage
    {false, L::Standing, 6.0f, 6.4f, kRibs},
    {false, L::Standing, 6.0f, 7.4f, kRibs},
    {false, L::Standing, 6.0f, 8.1f, kBone},
    {false, L::Standing, 2.5f, 6.0f, kBone},   // arms
    {false, L::Standing, 9.5f, 6.0f, kBone},
    {false, L::Standing, 4.9f, 10.0f, kBone},  // legs
    {false, L::Standing, 7.1f, 10.0f, kBone},
    {false, L::Standing, 6.0f, 10.0f, kBack},
    {false, L::Standing, 3.0f, 11.2f, kSkeletonShadow},
    {false, L::Standing, 9.0f, 11.2f, kSkeletonShadow},
    {false, L::Standing, 1.0f, 6.0f, kBack},
    // Hurt: the bones turn pink, the rest stays.
    {false, L::Hurt, 3.5f, 1.0f, kBoneHurt},
    {false, L::Hurt, 2.5f, 6.0f, kBoneHurt},
    {false, L::Hurt, 4.9f, 2.7f, kEyes},
    {false, L::Hurt, 6.0f, 6.4f, kRibs},
    {false, L::Hurt, 3.0f, 11.2f, kSkeletonShadow},
    // Walking at full swing: the left arm up 0.7, the right down 0.7, the
    // left leg 0.9 to the right, the right leg 0.9 to the left.
    {false, L::Walking, 2.5f, 5.0f, kBone},
    {false, L::Walking, 2.5f, 6.2f, kBack},
    {false, L::Walking, 9.5f, 7.0f, kBone},
    {false, L::Walking, 9.5f, 5.7f, kBack},
    {false, L::Walking, 4.4f, 10.0f, kBack},
    {false, L::Walking, 5.8f, 10.0f, kBone},
    {false, L::Walking, 7.6f, 10.0f, kBack},
    // Facing right, mirrored about the tile's middle.
    {false, L::WalkingRight, 9.5f, 5.0f, kBone},
    {false, L::WalkingRight, 2.5f, 7.0f, kBone},
    {false, L::WalkingRight, 2.5f, 5.0f, kBack},

    // Zombie standing.
    {true, L::Standing, 3.5f, 11.8f, kZombieShadow},
    {true, L::Standing, 7.2f, 11.6f, kZombieShadow},  // below the shorter leg
    {true, L::Standing, 4.8f, 10.0f, kTrousers},
    {true, L::Standing, 7.2f, 10.0f, kTrousers},
    {true, L::Standing, 6.0f, 10.0f, kBack},
    {true, L::Standing, 2.0f, 7.1f, kBackArm},
    {true, L::Standing, 0.0f, 7.9f, kSkin},           // the back hand
    {true, L::Standing, 7.0f, 6.0f, kShirt},
    {true, L::Standing, 5.6f, 7.0f, over(0x781e1c24u, kShirt)},  // the tear
    {true, L::Standing, 2.0f, 5.5f, kFrontArm},
    {true, L::Standing, -0.2f, 5.9f, kSkin},          // the front hand
    {true, L::Standing, 4.1f, 5.5f, kShirt},          // the sleeve
    {true, L::Standing, 4.0f, 2.0f, kSkin},           // head
    {true, L::Standing, 6.9f, 2.0f, kSkin},
    {true, L::Standing, 5.5f, 4.55f, kFrontArm},      // jaw
    {true, L::Standing, 4.5f, 2.9f, kZEyes},
    {true, L::Standing, 4.8f, 2.9f, kPupils},
    {true, L::Standing, 6.2f, 2.9f, kPupils},
    {true, L::Standing, 6.5f, 2.9f, kZEyes},
    {true, L::Standing, 10.0f, 6.0f, kBack},          // nothing reaches right
    {true, L::Standing, 8.2f, 6.0f, kShirt},
    {true, L::Standing, 2.0f, 6.35f, kBack},
    // Hurt: the skin pales, the clothes and eyes stay.
    {true, L::Hurt, 2.0f, 7.1f, 0xffaf9494u},
    {true, L::Hurt, 2.0f, 5.5f, 0xffc8aaaau},
    {true, L::Hurt, 5.5f, 4.55f, 0xffc8aaaau},
    {true, L::Hurt, 4.0f, 2.0f, 0xffe6c8c8u},
    {true, L::Hurt, 0.0f, 7.9f, 0xffe6c8c8u},
    {true, L::Hurt, 7.0f, 6.0f, kShirt},
    {true, L::Hurt, 4.5f, 2.9f, kZEyes},
    // Walking at full swing: the upper body 0.3 to the left, the front arm
    // 0.45 down and the back arm 0.315 up, the legs apart.
    {true, L::Walking, 2.0f, 6.35f, kFrontArm},
    {true, L::Walking, 6.2f, 10.0f, kTrousers},
    {true, L::Walking, 4.3f, 10.0f, kBack},
    {true, L::Walking, 8.0f, 6.0f, kShirt},
    {true, L::Walking, 8.2f, 6.0f, kBack},
    // Facing right: the arms reach to the right.
    {true, L::Right, 12.0f, 7.9f, kSkin},
    {true, L::Right, 10.0f, 7.1f, kBackArm},
    {true, L::Right, 0.0f, 7.9f, kBack},
    {true, L::Right, 5.0f, 10.0f, kTrousers},  // the shorter leg, now left
    {true, L::Right, 4.8f, 11.6f, kZombieShadow},
};

// SetUp uses a fatal assertion, so without a renderer the test bodies do not run. The world here
// only supplies the surroundings the mobs are built with; the draw helper renders a mob by itself,
// without the world's draw pass.
struct NightMobDrawTest : ::testing::Test {
    void SetUp() override { ASSERT_NE(env.renderer, nullptr); }
    gfxtest::Env env{false, 64, 64};
    game::World world{20, 20, kS, game::World::BareGround{}};

    template <class Mob>
    Picture draw(Mob const& m, char const* keepAs = nullptr) {
        return objtest::render(
            kW, kH, kBack,
            [&](gfx::Canvas& canvas, gfx::Paint& paint) {
                // The choice is made at compile time because each drawer takes its own mob type;
                // with a plain if, both calls would have to compile for either mob. The anchor
                // passed below is pixel (192, 288) with 8 pixels a twelfth, so the skull probe
                // (3.5, 1.0) reads pixel (220, 296).
                if constexpr (std::is_same_v<Mob, Skeleton>)
                    game::drawSkeleton(m, canvas, paint, 0.0f, 0.0f);
                else
                    game::drawZombie(m, canvas, paint, 0.0f, 0.0f);
            },
            keepAs, {kTileX * kS, kTileY * kS, kS / 12.0f});
    }
};

TEST_F(NightMobDrawTest, PartsInTheirColours) {
    // A new mob and a new picture for every probe keep looks from carrying over, at the price of
    // one render per table row.
    for (Probe const& p : kProbes) {
        Picture pic;
        if (p.zombie) {
            Zombie z(kTileX, kTileY, world.surroundings());
            dress(z, p.look, kPi / 10.4f);
            pic = draw(z);
        } else {
            Skeleton k(kTileX, kTileY, world.surroundings());
            dress(k, p.look, kPi / 22.0f);
            pic = draw(k);
        }
        std::uint32_t const got = pic.atTwelfths(p.a, p.b);
        EXPECT_TRUE(near(got, p.colour)) << (p.zombie ? "zombie " : "skeleton ") << lookName(p.look) << " at ("
                                         << p.a << ", " << p.b << "): " << hex(got) << " not " << hex(p.colour);
    }
}

TEST_F(NightMobDrawTest, TheSkullBobsAndTheStandingSkeletonBarelyMoves) {
    Skeleton k(kTileX, kTileY, world.surroundings());
    k.stepProgress = 0.5f;
    k.animTime = kPi / 44.0f;  // the bob's lowest point: 0.35 twelfths down
    Picture const low = draw(k);
    // The point 0.7 is bare because the skull has dropped, and 5.2 is covered by its chin for the
    // same reason. The standing picture below finds bone even higher, at 0.6, which shows that the
    // bob has stopped.
    EXPECT_TRUE(near(low.atTwelfths(6.0f, 0.7f), kBack));
    EXPECT_TRUE(near(low.atTwelfths(6.0f, 5.2f), kBone)) << "the skull's chin";
    k.stepProgress = 1.0f;
    k.animTime = kPi / 6.0f;  // standing: a quarter swing, each arm 0.175 off
    Picture const still = draw(k);
    EXPECT_TRUE(near(still.atTwelfths(6.0f, 0.6f), kBone));
    // The walking arms swing by 0.7, so a quarter swing is 0.175. The left arm has risen far
    // enough to cover 5.4, while the right has sunk and leaves 5.6 bare.
    EXPECT_TRUE(near(still.atTwelfths(2.5f, 5.4f), kBone));
    EXPECT_TRUE(near(still.atTwelfths(9.5f, 5.6f), kBack));
}

TEST_F(NightMobDrawTest, ABurningSkeletonFadesInFireColoursWithoutItsBar) {
    struct Case {
        float burn;
        int alpha, green;
    };
    // The expected values fall in a straight line with the timer, from full at 1.5. At 0.75 the
    // alpha is 255 / 2, cut to 127, and the green is 140 + 50 = 190; at 0.3 they are 51 and 160.
    for (Case const& c : {Case{1.5f, 255, 240}, Case{0.75f, 127, 190}, Case{0.3f, 51, 160}}) {
        Skeleton k(kTileX, kTileY, world.surroundings());
        k.burnTimer = c.burn;
        Picture const pic = draw(k);
        std::uint32_t const bone = over(gfx::argb(c.alpha, 255, c.green, 0x3c), kBack);
        EXPECT_TRUE(near(pic.atTwelfths(3.5f, 1.0f), bone, 4)) << c.burn << ": " << hex(pic.atTwelfths(3.5f, 1.0f));
        // The eyes fade on their own over an already faded skull, so the expectation blends twice:
        // eyes over bone, bone over backdrop. Fading the finished figure as one layer would give
        // another colour. The shadow's alpha is scaled in whole numbers: 127 * 55 / 255 gives 27.
        EXPECT_TRUE(near(pic.atTwelfths(4.9f, 2.7f), over(gfx::withAlpha(kEyes, c.alpha), bone), 4)) << c.burn;
        EXPECT_TRUE(near(pic.atTwelfths(3.0f, 11.2f), over(gfx::withAlpha(0, c.alpha * 55 / 255), kBack), 4))
            << c.burn;
        // At -1.75 twelfths this reads the same pixel row as the bar test's -0.145 tiles: both
        // come to 14 pixels above the tile.
        EXPECT_TRUE(near(pic.atTwelfths(3.0f, -1.75f), kBack)) << "no bar while burning";
    }
    Skeleton dead(kTileX, kTileY, world.surroundings());
    dead.dead = true;
    Picture const none = draw(dead);
    EXPECT_TRUE(near(none.atTwelfths(3.5f, 1.0f), kBack));
}

TEST_F(NightMobDrawTest, TheSkeletonsBarShowsAlwaysAndTheZombiesBelowFullHealth) {
    struct Case {
        bool zombie;
        int hp;
        bool right;
        float fillTo;  // tiles from the tile's left edge; 0: no fill; -1: no bar
    };
    // The skeleton's bar runs from 0.1 to 0.9 tiles, so hp 20 of 40 ends the fill at 0.1 + 0.4 =
    // 0.5. The zombie's runs from 0.25 to 0.75, so 12 of 120 ends at 0.3. The cases facing right
    // expect the same numbers because the bar must not be mirrored with the figure: a mirrored
    // half bar would be empty at its left end.
    Case const kCases[] = {
        {false, 40, false, 0.9f}, {false, 20, false, 0.5f}, {false, 20, true, 0.5f}, {false, 0, false, 0.0f},
        {true, 120, false, -1.0f}, {true, 60, false, 0.5f}, {true, 60, true, 0.5f}, {true, 12, false, 0.3f},
    };
    for (Case const& c : kCases) {
        Picture pic;
        float barY = 0.0f, from = 0.0f, to = 0.0f;  // tiles
        std::uint32_t back = 0, fill = 0;
        if (c.zombie) {
            Zombie z(kTileX, kTileY, world.surroundings());
            z.hp = c.hp;
            z.facingRight = c.right;
            pic = draw(z);
            barY = 0.6f / 12.0f;
            from = 0.25f;
            to = 0.75f;
            back = over(0xbe141414u, kBack);
            fill = 0xffb43c32u;
        } else {
            Skeleton k(kTileX, kTileY, world.surroundings());
            k.hp = c.hp;
            k.facingRight = c.right;
            pic = draw(k);
            barY = -0.145f;
            from = 0.1f;
            to = 0.9f;
            back = over(0xb4141414u, kBack);
            fill = 0xffc8c8d2u;
        }
        auto at = [&](float tx) { return pic.atTwelfths(12.0f * tx, 12.0f * barY); };
        std::string const what = std::string(c.zombie ? "zombie " : "skeleton ") + std::to_string(c.hp);
        if (c.fillTo < 0.0f) {
            EXPECT_TRUE(near(at(0.5f), kBack)) << what;
            continue;
        }
        EXPECT_TRUE(near(at(from - 0.03f), kBack)) << what;
        // Near the right end the fill shows only when the bar is full. Comparing floats with >= is
        // exact here, since fillTo and to come from the same literal 0.9f.
        EXPECT_TRUE(near(at(to - 0.02f), c.fillTo >= to ? fill : back)) << what;
        if (c.fillTo <= from) {
            EXPECT_TRUE(near(at(from + 0.01f), back)) << what;
            continue;
        }
        // The fill's end is pinned from both sides. For 0.5 the two probes read pixels 47 and 48
        // of the tile, so an error of one pixel fails. A full bar has no empty part to probe and
        // skips the second check.
        EXPECT_TRUE(near(at(from + 0.01f), fill)) << what;
        EXPECT_TRUE(near(at(c.fillTo - 0.01f), fill)) << what << ": " << hex(at(c.fillTo - 0.01f));
        if (c.fillTo < to) {
            EXPECT_TRUE(near(at(c.fillTo + 0.01f), back)) << what;
        }
    }
}

TEST_F(NightMobDrawTest, ABurningZombieIsAFlameColumnThatSinks) {
    struct Case {
        float burn;
        float top;  // twelfths: the outer flame's top, the inner's a twelfth lower
        int outer, inner;
    };
    // At half of 2.2 both alphas are halved and the top sits three twelfths lower. The timer of
    // 9.0 expects the same picture as 2.2, so larger values must be capped, not drawn taller or
    // denser.
    for (Case const& c : {Case{2.2f, 2.0f, 220, 180}, Case{1.1f, 5.0f, 110, 90}, Case{9.0f, 2.0f, 220, 180}}) {
        Zombie z(kTileX, kTileY, world.surroundings());
        z.burnTimer = c.burn;
        // Zero is below full, which would otherwise call for a bar; the last probe of the loop
        // checks that burning suppresses it.
        z.hp = 0;
        Picture const pic = draw(z);
        std::uint32_t const outer = over(gfx::withAlpha(0xff9628u, c.outer), kBack);
        // The inner flame lies on the outer one, so it is blended over that result and not over
        // the backdrop. The probes follow this nesting: x 3.5 meets only the outer flame, while x
        // 6.0 passes from outer to inner and back to outer at 10.2, where the inner one has ended.
        std::uint32_t const inner = over(gfx::withAlpha(0xffdc78u, c.inner), outer);
        EXPECT_TRUE(near(pic.atTwelfths(3.5f, c.top - 0.2f), kBack)) << c.burn;
        EXPECT_TRUE(near(pic.atTwelfths(3.5f, c.top + 0.2f), outer)) << c.burn;
        EXPECT_TRUE(near(pic.atTwelfths(8.5f, 11.8f), outer)) << c.burn;
        EXPECT_TRUE(near(pic.atTwelfths(6.0f, c.top + 0.8f), outer)) << c.burn;
        EXPECT_TRUE(near(pic.atTwelfths(6.0f, c.top + 1.2f), inner)) << c.burn;
        EXPECT_TRUE(near(pic.atTwelfths(6.0f, 10.2f), outer)) << c.burn;
        // This is where a standing zombie's back hand would be, well outside the flame, so any
        // figure drawn beneath the fire would show here.
        EXPECT_TRUE(near(pic.atTwelfths(0.0f, 7.9f), kBack)) << "no figure: " << c.burn;
        EXPECT_TRUE(near(pic.atTwelfths(4.0f, 0.6f), kBack)) << "no bar: " << c.burn;
    }
}

// Both on one tile of a small world: the zombies come after the skeletons,
// a dead skeleton is not drawn.
TEST_F(NightMobDrawTest, TheWorldDrawsSkeletonsThenZombies) {
    game::WorldSight sight;
    game::World w(8, 8, kS, game::World::BareGround{});
    w.weather.wind.strength = 0.0f;
    w.weather.wind.gust = 0.0f;
    w.nightMobs.add(std::make_unique<Skeleton>(3, 3, w.surroundings()));
    w.nightMobs.add(std::make_unique<Zombie>(3, 3, w.surroundings()));
    // Renders the whole world anew on each call, so the changes made to the mobs between the
    // checks below take effect. The anchor is the shared tile (3, 3), which lets the probes use
    // the table's coordinates.
    auto shown = [&](float a, float b, char const* keepAs) {
        Picture const pic = objtest::render(
            8 * kS, 8 * kS, 0xff000000u,
            [&](gfx::Canvas& canvas, gfx::Paint& paint) { game::drawWorld(w, sight, canvas, paint); }, keepAs,
            {3 * kS, 3 * kS, kS / 12.0f});
        return pic.atTwelfths(a, b);
    };
    EXPECT_TRUE(near(shown(7.0f, 6.0f, "night_mobs_in_order.png"), kShirt)) << "the zombie, over the skeleton";
    w.nightMobs.clear(game::NightMobKind::Zombie);
    EXPECT_TRUE(near(shown(7.0f, 6.0f, nullptr), kBone));
    w.nightMobs.of(game::NightMobKind::Skeleton)[0]->dead = true;
    // With the skeleton gone this point shows whatever the world draws as ground, so the check
    // only asks for a colour clearly different from bone.
    EXPECT_FALSE(near(shown(7.0f, 6.0f, nullptr), kBone, 40));
}

// Both kinds standing, walking, hurt, half dead, facing right and burning,
// side by side for a look.
TEST_F(NightMobDrawTest, Sheet) {
    constexpr int kCols = 7;
    std::vector<std::unique_ptr<Skeleton>> skeletons;
    std::vector<std::unique_ptr<Zombie>> zombies;
    for (int col = 0; col < kCols; ++col) {
        // Mobs stand two tiles apart, leaving a free tile between neighbours for the zombies'
        // outstretched arms, and the rows start at tile 1 so the skeletons' bars have room above.
        skeletons.push_back(std::make_unique<Skeleton>(2 * col, 1, world.surroundings()));
        zombies.push_back(std::make_unique<Zombie>(2 * col, 3, world.surroundings()));
    }
    auto look = [](auto& m, int col, float swingTop) {
        dress(m, col == 1 ? L::Walking : col == 2 ? L::Hurt : col == 4 ? L::WalkingRight : L::Standing, swingTop);
        if (col == 3) m.hp /= 2;
        if (col == 5) m.burnTimer = 1.4f;
        if (col == 6) m.burnTimer = 0.5f;
    };
    for (int col = 0; col < kCols; ++col) {
        look(*skeletons[static_cast<std::size_t>(col)], col, kPi / 22.0f);
        look(*zombies[static_cast<std::size_t>(col)], col, kPi / 10.4f);
    }
    Picture const pic = objtest::render(
        2 * kCols * kS, 5 * kS, kBack,
        [&](gfx::Canvas& canvas, gfx::Paint& paint) {
            // The offset of minus half a tile moves everything 48 pixels to the right, giving the
            // first column's arms space at the left edge. It also puts each mob's middle at (2 *
            // col + 1) tiles, which the check below relies on.
            for (auto const& k : skeletons) game::drawSkeleton(*k, canvas, paint, -0.5f * kS, 0.0f);
            for (auto const& z : zombies) game::drawZombie(*z, canvas, paint, -0.5f * kS, 0.0f);
        },
        "night_mobs_sheet.png");
    for (int col = 0; col < kCols; ++col) {
        int const x = (2 * col + 1) * kS + kS / 10;  // the chest, a little right of the middle
        EXPECT_NE(pic.at(x, static_cast<int>(1.6 * kS)), kBack) << "skeleton " << col;
        // Two heights are tried because a flame that has burnt low may no longer reach the chest.
        // Either one differing from the backdrop counts: 3.5 tiles is the middle of the zombie's
        // tile, 3.9 is close to its foot.
        bool const chestOrFlame =
            pic.at(x, static_cast<int>(3.5 * kS)) != kBack || pic.at(x, static_cast<int>(3.9 * kS)) != kBack;
        EXPECT_TRUE(chestOrFlame) << "zombie " << col;
    }
}

}  // namespace
