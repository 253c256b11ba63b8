// The guard dog drawn through the software renderer at tile 96 and read
// back: its parts in their colours facing left and mirrored, the legs
// swinging while it steps, the tail's wag, and the bark bubble above it.
// With TARROWBY_TEST_PICTURES set, the dog standing, walking and barking is
// kept for a look.
#include <cmath>
#include <cstdint>
#include <numbers>

#include <gtest/gtest.h>

#include "game/view/world_figures.h"
#include "game/world/guard_dog.h"
#include "game/world/world.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "object_pictures.h"

namespace {

using gfxtest::over;
using objtest::Picture;

constexpr int kS = 96;
constexpr std::uint32_t kBack = 0xff4a6a8au;  // a colour the dog does not use
constexpr int kTileX = 2;
constexpr int kTileY = 2;
constexpr std::uint32_t kFur = 0xffb48c5au, kDarkFur = 0xff785832u, kCream = 0xffe1c8a0u, kEye = 0xff140f0au,
                        kCollar = 0xffc82d28u, kTag = 0xffe6be28u;

bool near(std::uint32_t p, std::uint32_t q) { return gfxtest::channelDiff(p, q) <= 3; }

struct GuardDogDrawTest : ::testing::Test {
    void SetUp() override { ASSERT_NE(env.renderer, nullptr); }
    gfxtest::Env env{false, 64, 64};
    game::World world{20, 20, kS, game::World::BareGround{}};
    game::GuardDog dog{kTileX, kTileY, world.surroundings(), world.wildlife};

    Picture draw(char const* keepAs = nullptr) {
        return objtest::render(
            6 * kS, 5 * kS, kBack,
            [&](gfx::Canvas& canvas, gfx::Paint& paint) { game::drawGuardDog(dog, canvas, paint, 0.0f, 0.0f); },
            keepAs, {kTileX * kS, kTileY * kS, kS / 12.0f});
    }
};

TEST_F(GuardDogDrawTest, ThePartsInTheirColoursFacingLeftAndMirrored) {
    struct Probe {
        float a, b;
        std::uint32_t colour;
    };
    Probe const left[] = {
        {4.6f, 11.2f, over(0x37000000u, kBack)},  // shadow between the legs
        {10.5f, 4.2f, kDarkFur},                  // tail, at rest with animTime 0
        {8.5f, 6.0f, kFur},                       // body
        {6.0f, 8.5f, kCream},                     // belly
        {3.6f, 10.5f, kDarkFur},                  // legs
        {8.6f, 10.5f, kDarkFur},
        {4.6f, 10.0f, kBack},
        {4.5f, 6.2f, kFur},                       // head
        {1.0f, 7.5f, kCream},                     // snout
        {2.2f, 2.5f, kDarkFur},                   // ears
        {4.8f, 2.5f, kDarkFur},
        {3.5f, 2.5f, kBack},
        {3.2f, 4.5f, kEye},
        {0.9f, 5.8f, kEye},                       // nose
        {4.8f, 7.2f, kCollar},
        {3.6f, 7.9f, kTag},
        {11.8f, 8.0f, kBack},
    };
    Picture pic = draw("guard_dog_left");
    for (Probe const& p : left)
        EXPECT_PRED2(near, pic.atTwelfths(p.a, p.b), p.colour) << p.a << ", " << p.b;

    dog.facingRight = true;
    pic = draw("guard_dog_right");
    for (Probe const& p : left)
        EXPECT_PRED2(near, pic.atTwelfths(12.0f - p.a, p.b), p.colour) << "mirrored " << p.a << ", " << p.b;
}

TEST_F(GuardDogDrawTest, WhileSteppingTheLegPairsSwingAndTheTailWags) {
    dog.stepProgress = 0.5f;
    dog.walkPhase = 0.25f;  // D = 0.9 twelfths
    dog.animTime = std::numbers::pi_v<float> / 16.0f;  // sin(8 t) = 1: the tail 1.2 down
    Picture const pic = draw("guard_dog_walking");
    // Outer legs reach to 12.4, the middle ones are lifted to 9 - 0.9 .. 10.6.
    EXPECT_PRED2(near, pic.atTwelfths(3.6f, 12.2f), kDarkFur);
    EXPECT_PRED2(near, pic.atTwelfths(5.6f, 10.9f), over(0x37000000u, kBack));
    EXPECT_PRED2(near, pic.atTwelfths(5.6f, 10.3f), kDarkFur);
    EXPECT_PRED2(near, pic.atTwelfths(10.5f, 3.8f), kBack) << "the tail moved down";
    EXPECT_PRED2(near, pic.atTwelfths(10.5f, 5.8f), kDarkFur);
}

TEST_F(GuardDogDrawTest, TheBarkBubbleShowsAboveTheDogAndIsNeverMirrored) {
    Picture pic = draw();
    float const bx = kTileX * kS + 0.45f * kS;
    float const by = kTileY * kS - 0.55f * kS;
    EXPECT_EQ(pic.at(static_cast<int>(bx + 0.04f * kS), static_cast<int>(by + 0.05f * kS)), kBack);

    dog.barkTimer = 0.3f;
    dog.facingRight = true;
    pic = draw("guard_dog_barking");
    EXPECT_EQ(pic.at(static_cast<int>(bx + 0.04f * kS), static_cast<int>(by + 0.05f * kS)), 0xffffffffu);
    EXPECT_PRED2(near, pic.at(static_cast<int>(bx + 0.2f * kS), static_cast<int>(by + 0.47f * kS)), 0xff281e14u)
        << "the tail under the box";
    EXPECT_PRED2(near, pic.at(static_cast<int>(bx + 0.5f * kS), static_cast<int>(by)), 0xff281e14u) << "outline";
    int red = 0;
    for (int y = static_cast<int>(by); y < static_cast<int>(by + 0.45f * kS); ++y)
        for (int x = static_cast<int>(bx); x < static_cast<int>(bx + 0.95f * kS); ++x)
            if (gfxtest::channelDiff(pic.at(x, y), 0xffdc2828u) <= 40) ++red;
    EXPECT_GT(red, 60) << "the WUFF! in red";
}

}  // namespace
