// The companion cat drawn through the software renderer and read back in
// the play screen's figure unit at tile 48: rectangle centres from one table
// of probes for both figures, the swishing tail, the mirrored walk and the
// feet that stay on the ground line while the body bobs. With
// TARROWBY_TEST_PICTURES set, the figures are kept for a look.
#include "game/view/companion_cat_draw.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "game/companion_cat.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "object_pictures.h"

namespace {

using game::CompanionCat;
using objtest::Picture;

constexpr float kP = 1.15f * 48.0f / 11.25f;  // the figure unit at tile 48
constexpr float kK = 0.5f * kP;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr std::uint32_t kBack = 0xff6a8a4au;
constexpr int kSize = 120;
// The cat's box corner in the picture, with the camera at the origin.
constexpr float kCatX = 50.0f;
constexpr float kCatY = 40.0f;

constexpr std::uint32_t kFur = 0xff161412u;
constexpr std::uint32_t kInnerEar = 0xffeb9bb9u;
constexpr std::uint32_t kEye = 0xfff0c819u;
constexpr std::uint32_t kPupil = 0xff0c0a08u;
constexpr std::uint32_t kNose = 0xfff0738cu;
constexpr std::uint32_t kCollar = 0xffc31c1cu;
constexpr std::uint32_t kBell = 0xffdaac14u;

bool near(std::uint32_t p, std::uint32_t q, int tol = 3) { return gfxtest::channelDiff(p, q) <= tol; }

struct CatDrawTest : ::testing::Test {
    void SetUp() override { ASSERT_NE(env.renderer, nullptr); }
    gfxtest::Env env{false, 64, 64};

    static Picture draw(CompanionCat const& cat, std::string const& keepAs = "") {
        return objtest::render(
            kSize, kSize, kBack,
            [&](gfx::Canvas& c, gfx::Paint& p) { game::drawCompanionCat(cat, c, p, 0.0f, 0.0f, kP); },
            keepAs.empty() ? nullptr : keepAs.c_str());
    }
    static CompanionCat cat(bool walking, bool left, float t) {
        CompanionCat c;
        c.x = kCatX;
        c.y = kCatY;
        c.walking = walking;
        c.facingLeft = left;
        c.animTime = t;
        return c;
    }
};

// A point in k from a figure's top-left corner: the sitting figure's lies
// 7.2 k below the box's top, the walking one's 8.5 k.
std::uint32_t probe(Picture const& pic, float top, float a, float b) {
    return pic.at(static_cast<int>(std::floor(kCatX + a * kK)), static_cast<int>(std::floor(kCatY + (top + b) * kK)));
}

struct Probe {
    bool walking;
    float a, b;
    std::uint32_t colour;
};

Probe const kProbes[] = {
    // Sitting, the tail at rest (clock 0).
    {false, 6.5f, 9.5f, kFur},       // body
    {false, 4.0f, 2.2f, kFur},       // head
    {false, 1.5f, 0.8f, kInnerEar},
    {false, 6.5f, 0.8f, kInnerEar},
    {false, 3.0f, 4.0f, kEye},
    {false, 6.5f, 4.0f, kEye},
    {false, 2.25f, 4.2f, kPupil},
    {false, 5.75f, 4.2f, kPupil},
    {false, 4.0f, 5.45f, kNose},
    {false, 2.0f, 7.65f, kCollar},
    {false, 4.0f, 8.15f, kBell},
    {false, 2.1f, 11.8f, kFur},  // front paw
    {false, 8.75f, 12.0f, kBack},  // where the swinging tail's tip goes
    {false, 4.0f, -1.0f, kBack},   // between the ears
    // Walking right, clock 0 (no bob, legs together).
    {true, -1.0f, 3.5f, kFur},  // tail
    {true, -0.5f, 1.0f, kFur},  // its tip
    {true, 4.0f, 5.0f, kFur},   // body
    {true, 7.0f, 4.5f, kFur},   // head
    {true, 6.75f, 0.0f, kInnerEar},
    {true, 8.3f, 2.6f, kEye},
    {true, 9.0f, 2.2f, kPupil},
    {true, 10.65f, 3.8f, kNose},
    {true, 2.0f, 10.5f, kFur},   // a far leg
    {true, 8.5f, 10.5f, kFur},   // a near leg
    {true, 10.5f, 10.0f, kBack},  // under the chin
    {true, 10.5f, -1.0f, kBack},
};

TEST_F(CatDrawTest, ColoursAtTheCentresOfTheRectangles) {
    Picture const sitting = draw(cat(false, false, 0.0f), "cat_sitting.png");
    Picture const walking = draw(cat(true, false, 0.0f), "cat_walking_right.png");
    for (Probe const& p : kProbes) {
        std::uint32_t const got = p.walking ? probe(walking, 8.5f, p.a, p.b) : probe(sitting, 7.2f, p.a, p.b);
        EXPECT_TRUE(near(got, p.colour)) << (p.walking ? "walking" : "sitting") << " at (" << p.a << ", " << p.b
                                         << "): " << std::hex << got << ", want " << p.colour;
    }
}

TEST_F(CatDrawTest, TheSittingCatsTailSwishesSideways) {
    // f = 4.5 sin(1.8 t): the tip lies f units right of its rest.
    Picture const right = draw(cat(false, false, kPi / 2.0f / 1.8f), "cat_sitting_tail.png");
    EXPECT_TRUE(near(probe(right, 7.2f, 8.75f, 12.0f), kFur)) << "the tip out to the right";
    Picture const left = draw(cat(false, false, 3.0f * kPi / 2.0f / 1.8f));
    EXPECT_TRUE(near(probe(left, 7.2f, 8.75f, 12.0f), kBack));
    EXPECT_TRUE(near(probe(left, 7.2f, -0.25f, 12.0f), kFur)) << "the tip out to the left";
}

TEST_F(CatDrawTest, FacingLeftTheWalkIsMirroredAboutFourAndAHalfUnits) {
    Picture const pic = draw(cat(true, true, 0.0f), "cat_walking_left.png");
    // a point a units in lies at 9 - a.
    EXPECT_TRUE(near(probe(pic, 8.5f, 9.0f - 8.3f, 2.6f), kEye));
    EXPECT_TRUE(near(probe(pic, 8.5f, 9.0f - 9.0f, 2.2f), kPupil));
    EXPECT_TRUE(near(probe(pic, 8.5f, 9.0f - 10.65f, 3.8f), kNose));
    EXPECT_TRUE(near(probe(pic, 8.5f, 9.0f + 1.0f, 3.5f), kFur)) << "the tail behind";
    EXPECT_TRUE(near(probe(pic, 8.5f, 8.3f, 2.6f), kBack)) << "no eye on the right";
}

TEST_F(CatDrawTest, TheFeetStayOnTheGroundWhileTheBodyBobs) {
    // The lowest row with fur, and the body's top row at the back (x = 1).
    auto rows = [](Picture const& pic, int* lowest, int* top) {
        *lowest = -1;
        *top = -1;
        for (int y = 0; y < pic.h; ++y)
            for (int x = 0; x < pic.w; ++x)
                if (near(pic.at(x, y), kFur)) *lowest = y;
        int const bx = static_cast<int>(kCatX + 1.0f * kK);
        for (int y = 0; y < pic.h && *top < 0; ++y)
            if (near(pic.at(bx, y), kFur)) *top = y;
    };
    int const ground = static_cast<int>(std::lround(kCatY + 20.0f * kK)) - 1;
    int lowestUp = 0, topUp = 0, lowestDown = 0, topDown = 0;
    // sin(7 t) = -1 lifts the body by 0.4 units, +1 lowers it.
    rows(draw(cat(true, false, 3.0f * kPi / 2.0f / 7.0f), "cat_walking_up.png"), &lowestUp, &topUp);
    rows(draw(cat(true, false, kPi / 2.0f / 7.0f), "cat_walking_down.png"), &lowestDown, &topDown);
    EXPECT_EQ(lowestUp, ground);
    EXPECT_EQ(lowestDown, ground);
    EXPECT_LT(topUp, topDown) << "the body bobs";

    int lowestSitting = 0, topSitting = 0;
    rows(draw(cat(false, false, 0.0f)), &lowestSitting, &topSitting);
    EXPECT_EQ(lowestSitting, ground) << "both figures reach down to 20 k (10 p) below the box's top";
}

}  // namespace
