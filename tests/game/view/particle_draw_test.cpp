// A debris chip drawn through the software renderer and read back: where it
// lies for the camera, its turn about its centre, its fade, and that the
// canvas comes back as it was.
#include "game/view/particle_draw.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "game/gui/gui_test_env.h"
#include "gfx/canvas.h"
#include "gfx/color.h"
#include "gfx/gfx_test_env.h"
#include "gfx/paint.h"

namespace {

using game::Particle;

constexpr std::uint32_t kBlack = 0xff000000u;

// A 40 x 10 chip whose centre shows at (100, 80) for the camera at (500, 300).
Particle chip(float rotation) {
    Particle p(600.0f, 380.0f, 0.0f, 0.0f, 0x00e08040u, 40.0f, 10.0f, 1.0f);
    p.rotation = rotation;
    return p;
}

guitest::Picture draw(Particle const& p) {
    return guitest::draw(200, 160, [&](gfx::Canvas& c, gfx::Paint& paint) {
        int const depth = c.depth();
        game::drawParticle(p, c, paint, 500.0f, 300.0f);
        EXPECT_EQ(c.depth(), depth);
        EXPECT_TRUE(c.axisAligned()) << "the turn is undone";
        EXPECT_EQ(paint.color, gfx::withAlpha(p.color, p.alpha()));
    });
}

class ParticleDrawTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(env.renderer, nullptr); }
    gfxtest::Env env{false, 64, 64};
};

TEST_F(ParticleDrawTest, AChipIsARectangleTurnedAboutItsCentre) {
    struct Case {
        float rotation;
        int x, y;
        bool inside;
    };
    Case const cases[] = {
        {0, 100, 80, true},   {0, 117, 80, true},  {0, 123, 80, false}, {0, 100, 88, false},
        {90, 100, 97, true},  {90, 117, 80, false}, {90, 100, 63, true}, {180, 83, 80, true},
        {45, 112, 92, true},  {45, 112, 68, false}, {-45, 112, 68, true},
    };
    for (Case const& c : cases) {
        guitest::Picture const pic = draw(chip(c.rotation));
        ASSERT_FALSE(pic.px.empty());
        EXPECT_EQ(pic.at(c.x, c.y), c.inside ? 0xffe08040u : kBlack)
            << "turned " << c.rotation << " at " << c.x << "," << c.y;
    }
}

TEST_F(ParticleDrawTest, AFadingChipIsBlendedWithItsAlpha) {
    Particle p = chip(0);
    p.life = 0.15f;  // alpha 127
    guitest::Picture const pic = draw(p);
    ASSERT_FALSE(pic.px.empty());
    EXPECT_LE(gfxtest::channelDiff(pic.at(100, 80), gfxtest::over(0x7fe08040u, kBlack)), 2);
    p.life = 0.0f;
    EXPECT_EQ(draw(p).at(100, 80), kBlack);
}

}  // namespace
