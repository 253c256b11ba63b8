// The birds, the leaping fish and the lake shark drawn through the software
// renderer and read back at tile 48: rectangle centres from one table of
// probes, then the animation, the mirrored and turned figures, the
// splashes, what the shark leaves out, and where the world's draw pass puts
// them. With TARROWBY_TEST_PICTURES set, every figure is kept for a look.
#include "game/view/deco_animals_draw.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/view/world_draw.h"
#include "game/view/world_figures.h"
#include "game/world/deco_animals.h"
#include "game/world/world.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "object_pictures.h"
#include "support/temp_home.h"

namespace {

using game::BirdVariant;
using game::DecoBird;
using game::DecoShark;
using game::JumpingFish;
using gfxtest::over;
using objtest::Picture;

constexpr int kS = 48;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr std::uint32_t kBack = 0xff202830u;
constexpr int kSize = 240;
constexpr float kAt = 120.0f;  // every figure's point in its picture

// Figure units at tile 48.
constexpr float kBirdUnit = kS / 12.0f;
constexpr float kFishUnit = kS / 12.0f;
constexpr float kFinUnit = kS / 12.0f;
constexpr float kSharkUnit = kS / 8.0f;

bool near(std::uint32_t p, std::uint32_t q, int tol = 3) { return gfxtest::channelDiff(p, q) <= tol; }

std::string hex(std::uint32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08x", c);
    return buf;
}

struct DecoDrawTest : ::testing::Test {
    void SetUp() override { ASSERT_NE(env.renderer, nullptr); }
    gfxtest::Env env{false, 64, 64};
    game::World world{40, 40, kS, game::World::BareGround{}};

    Picture draw(std::function<void(gfx::Canvas&, gfx::Paint&)> const& fn, std::string const& keepAs = "",
                 int w = kSize) {
        return objtest::render(w, kSize, kBack, fn, keepAs.empty() ? nullptr : keepAs.c_str());
    }
    // The pixel under (a, b) units from the figure's point.
    static std::uint32_t at(Picture const& pic, float unit, float a, float b) {
        return pic.at(static_cast<int>(std::floor(kAt + a * unit)), static_cast<int>(std::floor(kAt + b * unit)));
    }

    DecoBird bird(BirdVariant v, bool flying, float t, bool right = false) {
        DecoBird b(kAt, kAt, world.surroundings(), v);
        b.flying = flying;
        b.animTime = t;
        b.facingRight = right;
        return b;
    }
    JumpingFish fish(float progress, bool right) {
        JumpingFish f(kAt, kAt + 1.1f * kS * std::sin(kPi * progress), kS);
        f.centreX -= (progress - 0.5f) * kS * 1.2f * (right ? 1.0f : -1.0f);  // the figure's centre at (kAt, kAt)
        f.progress = progress;
        f.leapsRight = right;
        return f;
    }
    DecoShark& shark(int state, bool headingLeft) {
        if (!sharkPtr) sharkPtr = std::make_unique<DecoShark>(world.surroundings(), 20, 20, 10);
        DecoShark& s = *sharkPtr;
        s.pixelX = kAt;
        s.pixelY = kAt;
        s.state = state;
        s.headingLeft = headingLeft;
        s.animTime = 0.0f;
        s.finDepth = 0.0f;
        s.peekDepth = 0.0f;
        s.jumpHeight = 0.0f;
        s.jumpStartX = kAt;
        s.jumpStartY = kAt;
        return s;
    }
    std::unique_ptr<DecoShark> sharkPtr;
};

// The figures of the probe table, each drawn with its point at (kAt, kAt).
enum class Fig { Bird, FlyingBird, Fish, Fin, SinkingFin, SunkFin, Wake, FullShark, Snout, SunkSnout };

struct Probe {
    Fig fig;
    float a, b;  // units from the figure's point
    std::uint32_t colour;  // drawn over the backdrop
};

constexpr std::uint32_t kBirdBody = 0xff6e5037u, kBirdDark = 0xff46321eu, kBirdLight = 0xffc3af91u;
constexpr std::uint32_t kFishBody = 0xff6e9bbeu, kFishBelly = 0xffa0c8e1u, kFishFins = 0xff5a82a5u;
constexpr std::uint32_t kSharkDark = 0xff3c4450u, kSharkShade = 0xff505a6cu, kSharkFlank = 0xff646e82u;
constexpr std::uint32_t kSharkLight = 0xff6c768au, kSharkBelly = 0xffd2d7e1u;

Probe const kProbes[] = {
    // Bird, variant 0, resting at clock 0 (no bob), facing left.
    {Fig::Bird, 8.5f, 4.65f, kBirdBody},                  // tail below the tip
    {Fig::Bird, 8.5f, 4.0f, kBirdDark},                   // tail tip
    {Fig::Bird, 6.5f, 4.8f, kBirdBody},                   // body
    {Fig::Bird, 6.0f, 3.2f, kBirdDark},                   // wing
    {Fig::Bird, 6.0f, 2.45f, over(0x50ffffffu, kBirdDark)},  // its highlight
    {Fig::Bird, 3.5f, 4.8f, kBirdLight},                  // belly
    {Fig::Bird, 3.2f, 2.8f, kBirdBody},                   // head
    {Fig::Bird, 1.8f, 1.6f, 0xff0f0819u},                 // eye
    {Fig::Bird, 1.25f, 1.1f, 0xffffffffu},                // its glint
    {Fig::Bird, 0.0f, 1.85f, 0xffd2a02du},                // beak
    {Fig::Bird, 2.6f, 6.2f, 0xffc39126u},                 // leg
    {Fig::Bird, 4.5f, 6.8f, 0xffc39126u},                 // foot
    {Fig::Bird, 6.0f, 1.2f, kBack},                       // above the wing
    // The same in flight with the wing at its highest (1.8 units up).
    {Fig::FlyingBird, 6.0f, 1.5f, kBirdDark},
    {Fig::FlyingBird, 6.0f, 0.65f, over(0x50ffffffu, kBirdDark)},
    {Fig::FlyingBird, 2.6f, 6.2f, kBack},  // no legs in flight
    {Fig::FlyingBird, 3.5f, 4.8f, kBirdLight},
    // Fish at the top of its leap (not turned), leaping right.
    {Fig::Fish, 0.0f, 0.7f, kFishBody},
    {Fig::Fish, 0.0f, -0.3f, kFishBelly},
    {Fig::Fish, 2.5f, 1.4f, kFishFins},   // tail
    {Fig::Fish, 0.2f, -1.5f, kFishFins},  // dorsal fin
    {Fig::Fish, -1.6f, -0.2f, 0xff141419u},
    {Fig::Fish, -0.7f, 2.4f, kBack},  // no drops away from the water
    {Fig::Fish, 3.5f, 0.0f, kBack},
    // Fin fully out, heading right (unmirrored).
    {Fig::Fin, -1.25f, -0.1f, 0xff505862u},
    {Fig::Fin, -0.75f, -0.5f, 0xff464e58u},
    {Fig::Fin, 1.2f, -2.5f, 0xff3e4650u},
    {Fig::Fin, 0.5f, -4.0f, 0xff373e48u},
    {Fig::Fin, 0.4f, -5.5f, 0xff303741u},
    {Fig::Fin, 2.2f, -1.0f, 0xff4b555fu},
    {Fig::Fin, -0.25f, -2.5f, over(0x28b4bec8u, 0xff3e4650u)},
    // Half sunk (0.3 tile = 3.6 units): the tip shows, nothing below the water line.
    {Fig::SinkingFin, 0.4f, -2.0f, 0xff303741u},
    {Fig::SinkingFin, 0.5f, -0.6f, 0xff373e48u},
    {Fig::SinkingFin, -1.25f, 1.0f, kBack},
    {Fig::SinkingFin, 1.2f, 0.6f, kBack},
    // Sunk by 0.6 tile: gone.
    {Fig::SunkFin, 0.4f, -0.2f, kBack},
    {Fig::SunkFin, 0.5f, 3.2f, kBack},
    // The wake of a cruising shark heading right lies to its left.
    {Fig::Wake, -3.5f, 0.0f, over(0x50c8e6ffu, kBack)},
    {Fig::Wake, -5.5f, 0.8f, over(0x50c8e6ffu, kBack)},
    {Fig::Wake, -3.25f, -0.75f, over(0x32dcf0ffu, kBack)},
    {Fig::Wake, -4.75f, 1.45f, over(0x32dcf0ffu, kBack)},
    {Fig::Wake, 3.5f, 0.0f, kBack},
    // The whole shark, heading left, level (the jump's point at +0 degrees).
    {Fig::FullShark, 3.5f, -0.7f, kSharkFlank},   // body
    {Fig::FullShark, 5.0f, -0.5f, kSharkFlank},   // tail stalk
    {Fig::FullShark, 7.0f, -4.0f, kSharkDark},    // upper tail lobe
    {Fig::FullShark, 7.0f, 2.7f, kSharkShade},    // lower tail lobe
    {Fig::FullShark, -0.3f, -5.8f, kSharkDark},   // dorsal fin's tip
    {Fig::FullShark, 0.0f, -2.2f, kSharkDark},    // back
    {Fig::FullShark, 0.0f, -0.9f, kSharkLight},   // upper flank
    {Fig::FullShark, 0.0f, 1.6f, kSharkBelly},
    {Fig::FullShark, -1.9f, 3.1f, kSharkShade},   // pectoral fin
    {Fig::FullShark, -8.5f, -0.6f, kSharkFlank},  // snout
    {Fig::FullShark, -8.4f, 1.0f, 0xff8c2328u},   // jaw
    {Fig::FullShark, -6.4f, 1.0f, 0xff5a1216u},   // throat
    {Fig::FullShark, -8.8f, 0.45f, 0xfff5f5f0u},  // teeth
    {Fig::FullShark, -8.4f, 1.55f, 0xfff5f5f0u},
    {Fig::FullShark, -7.5f, 1.95f, 0xff282a30u},  // jaw line
    {Fig::FullShark, -6.1f, -0.8f, 0xfff0f0f0u},  // eye
    {Fig::FullShark, -6.6f, -0.6f, 0xff05050cu},
    {Fig::FullShark, -4.65f, 0.0f, 0xff3c4452u},  // gills
    {Fig::FullShark, -3.95f, 0.0f, 0xff464e5cu},
    {Fig::FullShark, -10.0f, 0.0f, kBack},
    {Fig::FullShark, 8.5f, 0.0f, kBack},
    // The snout fully out, heading right (unmirrored).
    {Fig::Snout, -1.5f, -0.8f, kSharkFlank},
    {Fig::Snout, -1.0f, -2.2f, kSharkShade},
    {Fig::Snout, -3.0f, -0.5f, kSharkLight},
    {Fig::Snout, -5.0f, 0.0f, kSharkLight},
    {Fig::Snout, 0.25f, -0.5f, 0xfff0f0f0u},
    {Fig::Snout, 1.25f, -0.4f, 0xff05050cu},
    {Fig::Snout, 0.8f, -1.2f, 0xffffffffu},
    {Fig::Snout, -3.75f, -0.3f, 0xff464e5cu},
    {Fig::Snout, -5.5f, 0.55f, over(0x37b4dcffu, kBack)},  // water lines
    {Fig::Snout, 3.5f, 1.0f, over(0x37b4dcffu, kBack)},
    {Fig::Snout, 2.9f, -0.2f, over(0x37c8e6ffu, kBack)},   // drop
    // Deep in the water only the water lines show.
    {Fig::SunkSnout, -1.5f, -0.8f, kBack},
    {Fig::SunkSnout, -1.5f, 2.0f, kBack},
    {Fig::SunkSnout, -5.5f, 0.55f, over(0x37b4dcffu, kBack)},
};

float unitOf(Fig f) {
    switch (f) {
    case Fig::Bird:
    case Fig::FlyingBird: return kBirdUnit;
    case Fig::Fish: return kFishUnit;
    case Fig::Fin:
    case Fig::SinkingFin:
    case Fig::SunkFin:
    case Fig::Wake: return kFinUnit;
    default: return kSharkUnit;
    }
}

char const* nameOf(Fig f) {
    switch (f) {
    case Fig::Bird: return "bird";
    case Fig::FlyingBird: return "flying_bird";
    case Fig::Fish: return "fish";
    case Fig::Fin: return "fin";
    case Fig::SinkingFin: return "sinking_fin";
    case Fig::SunkFin: return "sunk_fin";
    case Fig::Wake: return "wake";
    case Fig::FullShark: return "full_shark";
    case Fig::Snout: return "snout";
    case Fig::SunkSnout: return "sunk_snout";
    }
    return "?";
}

// The angle that levels the jumping shark: 70 (t - 0.5) - 15 = 0.
constexpr float kLevelJumpTime = (0.5f + 15.0f / 70.0f) * DecoShark::kJumpSeconds;

TEST_F(DecoDrawTest, ColoursAtTheCentresOfTheRectangles) {
    std::map<Fig, Picture> pics;
    auto picture = [&](Fig f) -> Picture const& {
        if (auto it = pics.find(f); it != pics.end()) return it->second;
        std::string const keep = std::string("deco_") + nameOf(f) + ".png";
        Picture pic;
        switch (f) {
        case Fig::Bird:
        case Fig::FlyingBird: {
            DecoBird const b = bird(BirdVariant::BROWN, f == Fig::FlyingBird, f == Fig::FlyingBird ? kPi / 18.0f : 0.0f);
            pic = draw([&](gfx::Canvas& c, gfx::Paint& p) { game::drawDecoBird(b, c, p, 0.0f, 0.0f); }, keep);
            break;
        }
        case Fig::Fish: {
            JumpingFish const fi = fish(0.5f, false);
            pic = draw([&](gfx::Canvas& c, gfx::Paint& p) { game::drawJumpingFish(fi, c, p, 0.0f, 0.0f); }, keep);
            break;
        }
        case Fig::Fin:
        case Fig::SinkingFin:
        case Fig::SunkFin:
        case Fig::Wake: {
            DecoShark& s = shark(DecoShark::kCruise, false);
            s.finDepth = f == Fig::SinkingFin ? 0.3f * kS : f == Fig::SunkFin ? 0.6f * kS : 0.0f;
            pic = draw(
                [&](gfx::Canvas& c, gfx::Paint& p) {
                    if (f == Fig::Wake)
                        game::drawSharkWake(s, c, p, kAt, kAt);
                    else
                        game::drawSharkFin(s, c, p, kAt, kAt);
                },
                keep);
            break;
        }
        case Fig::FullShark: {
            DecoShark& s = shark(DecoShark::kJump, true);
            s.jumpTime = kLevelJumpTime;
            pic = draw([&](gfx::Canvas& c, gfx::Paint& p) { game::drawDecoShark(s, c, p, 0.0f, 0.0f); }, keep);
            break;
        }
        case Fig::Snout:
        case Fig::SunkSnout: {
            DecoShark& s = shark(DecoShark::kPeek, false);
            s.peekDepth = f == Fig::SunkSnout ? 0.6f * kS : 0.0f;
            pic = draw([&](gfx::Canvas& c, gfx::Paint& p) { game::drawDecoShark(s, c, p, 0.0f, 0.0f); }, keep);
            break;
        }
        }
        return pics.emplace(f, std::move(pic)).first->second;
    };
    for (Probe const& p : kProbes) {
        std::uint32_t const got = at(picture(p.fig), unitOf(p.fig), p.a, p.b);
        EXPECT_TRUE(near(got, p.colour)) << nameOf(p.fig) << " at (" << p.a << ", " << p.b << "): " << hex(got)
                                         << ", want " << hex(p.colour);
    }
}

TEST_F(DecoDrawTest, FourPlumagesAndTheBirdFacingRightIsMirrored) {
    struct Plumage {
        BirdVariant v;
        std::uint32_t body, dark, light;
    };
    for (Plumage c : {Plumage{BirdVariant::BROWN, 0xff6e5037u, 0xff46321eu, 0xffc3af91u},
                      Plumage{BirdVariant::ROBIN, 0xff5a3c26u, 0xff372312u, 0xffcd5f2du},
                      Plumage{BirdVariant::BLACKBIRD, 0xff232128u, 0xff141318u, 0xff37343eu},
                      Plumage{BirdVariant::BLUE, 0xff375fb9u, 0xff23418cu, 0xfffa9646u}}) {
        for (bool right : {false, true}) {
            DecoBird const b = bird(c.v, false, 0.0f, right);
            Picture const pic = draw([&](gfx::Canvas& cv, gfx::Paint& p) { game::drawDecoBird(b, cv, p, 0.0f, 0.0f); },
                                     "deco_bird_" + std::to_string(static_cast<int>(c.v)) + (right ? "_right" : "") +
                                         ".png");
            // Mirrored about 4.5 units: a point a units in lies at 9 - a.
            auto x = [&](float a) { return right ? 9.0f - a : a; };
            SCOPED_TRACE(static_cast<int>(c.v));
            EXPECT_TRUE(near(at(pic, kBirdUnit, x(6.5f), 4.8f), c.body));
            EXPECT_TRUE(near(at(pic, kBirdUnit, x(8.5f), 4.0f), c.dark));
            EXPECT_TRUE(near(at(pic, kBirdUnit, x(3.5f), 4.8f), c.light));
            EXPECT_TRUE(near(at(pic, kBirdUnit, x(0.0f), 1.85f), 0xffd2a02du)) << "the beak leads";
            EXPECT_TRUE(near(at(pic, kBirdUnit, 9.4f, 4.0f), right ? kBack : c.dark));
        }
    }
}

TEST_F(DecoDrawTest, ARestingBirdBobsItsHeadAndAFlyingOneBeatsItsWings) {
    // The head's lower edge, 3.5 units down, moves by 0.25 sin(2.8 t).
    float const up = 3.0f * kPi / 2.0f / 2.8f;  // sin = -1
    float const down = kPi / 2.0f / 2.8f;        // sin = +1
    DecoBird const high = bird(BirdVariant::BROWN, false, up);
    DecoBird const low = bird(BirdVariant::BROWN, false, down);
    Picture const a = draw([&](gfx::Canvas& c, gfx::Paint& p) { game::drawDecoBird(high, c, p, 0.0f, 0.0f); });
    Picture const b = draw([&](gfx::Canvas& c, gfx::Paint& p) { game::drawDecoBird(low, c, p, 0.0f, 0.0f); });
    // Just above the head's top edge at rest (0.3 units): head when it is
    // up by 0.25, empty when it is down by as much.
    EXPECT_TRUE(near(at(a, kBirdUnit, 3.0f, 0.45f), kBirdBody));
    EXPECT_TRUE(near(at(b, kBirdUnit, 3.0f, 0.45f), kBack));
    EXPECT_TRUE(near(at(a, kBirdUnit, 3.0f, 3.4f), kBirdDark)) << "the wing under the raised head";
    EXPECT_TRUE(near(at(b, kBirdUnit, 3.0f, 3.4f), kBirdBody));

    // In flight the wing rises by 1.8 |sin(9 t)|: level at t = 0.
    DecoBird const level = bird(BirdVariant::BROWN, true, 0.0f);
    Picture const c = draw([&](gfx::Canvas& cv, gfx::Paint& p) { game::drawDecoBird(level, cv, p, 0.0f, 0.0f); });
    EXPECT_TRUE(near(at(c, kBirdUnit, 6.0f, 3.2f), kBirdDark));
    EXPECT_TRUE(near(at(c, kBirdUnit, 6.0f, 1.5f), kBack));
}

TEST_F(DecoDrawTest, TheFishTurnsAlongItsLeapAndDropsFallNearTheWater) {
    // The figure faces left; leaping right mirrors it about its centre, so the head leads.
    JumpingFish const right = fish(0.5f, true);
    Picture const l = draw([&](gfx::Canvas& c, gfx::Paint& p) { game::drawJumpingFish(right, c, p, 0.0f, 0.0f); });
    EXPECT_TRUE(near(at(l, kFishUnit, 1.6f, -0.2f), 0xff141419u)) << "eye";
    EXPECT_TRUE(near(at(l, kFishUnit, -2.5f, 1.4f), kFishFins)) << "tail";

    // At the start of a leap to the right the figure is turned by -45 degrees: head up and ahead, tail down behind.
    JumpingFish const start = fish(0.0f, true);
    Picture const s = draw([&](gfx::Canvas& c, gfx::Paint& p) { game::drawJumpingFish(start, c, p, 0.0f, 0.0f); },
                           "deco_fish_start.png");
    float const r = std::sqrt(0.5f);
    EXPECT_TRUE(near(at(s, kFishUnit, -2.4f * r, 2.4f * r), kFishFins)) << "tail, turned";
    EXPECT_TRUE(near(at(s, kFishUnit, 1.4f * r, -1.8f * r), 0xff141419u)) << "eye, turned";
    EXPECT_TRUE(near(at(s, kFishUnit, -2.4f, 0.0f), kBack)) << "not where the level tail would be";
    // Two drops, not turned, near the water (the first over the lowered tail).
    EXPECT_TRUE(near(at(s, kFishUnit, -0.7f, 2.4f), over(0x8cc8ebffu, kFishFins)));
    EXPECT_TRUE(near(at(s, kFishUnit, 0.9f, 2.7f), over(0x8cc8ebffu, kBack)));
}

TEST_F(DecoDrawTest, AFallenFishLeavesRipplesThatFadeWithinHalfASecond) {
    struct Case {
        float splashTime;
        int bars;   // ripple bars over the spot
        bool drops;
    };
    for (Case c : {Case{0.05f, 1, true}, Case{0.1f, 2, true}, Case{0.25f, 3, false}, Case{0.499f, 0, false}}) {
        JumpingFish f(kAt, kAt, kS);
        f.splashTime = c.splashTime;
        Picture const pic = draw([&](gfx::Canvas& cv, gfx::Paint& p) { game::drawJumpingFish(f, cv, p, 0.0f, 0.0f); },
                                 "deco_fish_splash_" + std::to_string(static_cast<int>(c.splashTime * 1000)) + ".png");
        float const h = kS / 24.0f;
        float const sc = std::min(1.0f, 2.0f * c.splashTime);
        int const alpha = static_cast<int>((1.0f - sc) * 200.0f);
        std::uint32_t want = kBack;
        for (int k = 0; k < c.bars; ++k) {
            float const l = sc - 0.12f * static_cast<float>(k);
            want = over(gfx::withAlpha(0xb4dcffu, static_cast<int>(static_cast<float>(alpha) * (1.0f - l) * 0.7f)), want);
        }
        SCOPED_TRACE(c.splashTime);
        EXPECT_TRUE(near(pic.at(static_cast<int>(kAt), static_cast<int>(kAt)), want, 4));
        // The widest bar reaches (8 l + 3) h to each side.
        float const reach = (8.0f * sc + 3.0f) * h;
        if (c.bars > 0) {
            EXPECT_FALSE(near(pic.at(static_cast<int>(kAt + reach - 2.0f), static_cast<int>(kAt)), kBack, 0));
        }
        EXPECT_TRUE(near(pic.at(static_cast<int>(kAt + reach + 2.0f), static_cast<int>(kAt)), kBack, 0));
        // The droplet at -2 h rises with the splash.
        int const dropY = static_cast<int>(std::floor(kAt - (1.0f + 8.0f * sc) * h));
        std::uint32_t const drop = pic.at(static_cast<int>(kAt - 2.0f * h), dropY);
        EXPECT_EQ(!near(drop, kBack, 0), c.drops) << hex(drop);
    }
}

TEST_F(DecoDrawTest, MirroredFinAndSnoutWhileHeadingLeftAndAWeakerWakeUnlessCruising) {
    DecoShark& s = shark(DecoShark::kCruise, true);
    Picture const fin = draw([&](gfx::Canvas& c, gfx::Paint& p) { game::drawDecoShark(s, c, p, 0.0f, 0.0f); },
                             "deco_fin_left.png");
    EXPECT_TRUE(near(at(fin, kFinUnit, -2.2f, -1.0f), 0xff4b555fu)) << "back shade";
    EXPECT_TRUE(near(at(fin, kFinUnit, 3.5f, 0.0f), over(0x50c8e6ffu, kBack))) << "wake to the right";

    for (int state : {DecoShark::kDive, DecoShark::kSurface}) {
        DecoShark& t = shark(state, true);
        Picture const pic = draw([&](gfx::Canvas& c, gfx::Paint& p) { game::drawDecoShark(t, c, p, 0.0f, 0.0f); });
        EXPECT_TRUE(near(at(pic, kFinUnit, 3.5f, 0.0f), over(0x28c8e6ffu, kBack))) << state;
    }

    DecoShark& peek = shark(DecoShark::kPeek, true);
    Picture const snout = draw([&](gfx::Canvas& c, gfx::Paint& p) { game::drawDecoShark(peek, c, p, 0.0f, 0.0f); },
                               "deco_snout_left.png");
    EXPECT_TRUE(near(at(snout, kSharkUnit, -1.25f, -0.4f), 0xff05050cu)) << "pupil";
    EXPECT_TRUE(near(at(snout, kSharkUnit, 3.0f, -0.5f), kSharkLight)) << "flank";
}

TEST_F(DecoDrawTest, TheJumpTurnsTheSharkFromMinusThirtyToPlusTwentyDegrees) {
    struct Case {
        float t;  // share of the jump
        float degrees;
        bool headingLeft;
    };
    for (Case c : {Case{0.0f, -30.0f, true}, Case{0.1f, -27.0f, false}, Case{0.5f, -15.0f, true},
                   Case{0.9f, 13.0f, false}, Case{1.0f, 20.0f, true}}) {
        DecoShark& s = shark(DecoShark::kJump, c.headingLeft);
        s.jumpTime = c.t * DecoShark::kJumpSeconds;
        s.jumpHeight = 0.5f * kS;
        Picture const pic = draw([&](gfx::Canvas& cv, gfx::Paint& p) { game::drawDecoShark(s, cv, p, 0.0f, 0.0f); },
                                 "deco_jump_" + std::to_string(static_cast<int>(c.t * 100)) +
                                     (c.headingLeft ? "_left" : "_right") + ".png");
        float const lift = 0.5f * kS * std::sin(kPi * c.t);
        // The dorsal fin's tip, (-0.3, -5.8) units, mirrored when heading right, then turned.
        float const a = c.headingLeft ? -0.3f : 0.3f;
        float const b = -5.8f;
        float const th = c.degrees * kPi / 180.0f;
        float const x = kAt + (a * std::cos(th) - b * std::sin(th)) * kSharkUnit;
        float const y = kAt - lift + (a * std::sin(th) + b * std::cos(th)) * kSharkUnit;
        SCOPED_TRACE(c.t);
        EXPECT_TRUE(near(pic.at(static_cast<int>(x), static_cast<int>(y)), kSharkDark, 4));
    }
}

TEST_F(DecoDrawTest, ASplashAtTheTakeOffPointAndOneWhereTheSharkComesDown) {
    struct Case {
        float t;
        bool takeOff;
        bool landing;
    };
    for (Case c : {Case{0.05f, true, false}, Case{0.14f, true, false}, Case{0.5f, false, false},
                   Case{0.9f, false, true}}) {
        DecoShark& s = shark(DecoShark::kJump, true);
        s.jumpTime = c.t * DecoShark::kJumpSeconds;
        s.jumpHeight = 10.0f * kS;  // far above the water line between the two
        s.jumpStartX = kAt - 2.0f * kS;
        Picture const pic = draw([&](gfx::Canvas& cv, gfx::Paint& p) { game::drawDecoShark(s, cv, p, 0.0f, 0.0f); });
        bool const atStart = !near(pic.at(static_cast<int>(kAt - 2.0f * kS), static_cast<int>(kAt)), kBack, 0);
        bool const atShark = !near(pic.at(static_cast<int>(kAt), static_cast<int>(kAt)), kBack, 0);
        EXPECT_EQ(atStart, c.takeOff) << c.t;
        EXPECT_EQ(atShark, c.landing) << c.t;
    }
}

TEST_F(DecoDrawTest, TheSharksSplashWidensFadesAndThrowsDrops) {
    float const g = kS / 10.0f;
    for (float f : {0.25f, 0.75f}) {
        DecoShark& s = shark(DecoShark::kJump, true);
        Picture const pic = draw([&](gfx::Canvas& c, gfx::Paint& p) { game::drawSharkSplash(s, c, p, kAt, kAt, f); },
                                 "deco_shark_splash_" + std::to_string(static_cast<int>(f * 100)) + ".png");
        int const a = static_cast<int>((1.0f - f) * 180.0f);
        std::uint32_t want = kBack;
        for (int k = 0; k < 4; ++k) {
            float const l = f - 0.08f * static_cast<float>(k);
            want = over(gfx::withAlpha(0xb4dcffu, static_cast<int>(static_cast<float>(a) * (1.0f - l) * 0.6f)), want);
        }
        SCOPED_TRACE(f);
        EXPECT_TRUE(near(pic.at(static_cast<int>(kAt), static_cast<int>(kAt)), want, 4));
        float const reach = (14.0f * f + 4.0f) * g;
        EXPECT_TRUE(near(pic.at(static_cast<int>(kAt + reach + 2.0f), static_cast<int>(kAt)), kBack, 0));
        // The first drop, thrown 1.5 tile x f high at -3 g.
        std::uint32_t const drop =
            pic.at(static_cast<int>(kAt - 3.0f * g), static_cast<int>(kAt - 1.5f * kS * f));
        std::uint32_t const wantDrop =
            f < 0.5f ? over(gfx::withAlpha(0xa0d2ffu, static_cast<int>(200.0f * (1.0f - 2.0f * f))), kBack) : kBack;
        EXPECT_TRUE(near(drop, wantDrop, 4)) << hex(drop);
    }
}

TEST_F(DecoDrawTest, NothingWhileHiddenOrFrozenOrMoreThanFourTilesOutsideTheView) {
    auto drawn = [&](DecoShark& s, float shiftX) {
        // The canvas is moved, not the view: a shark left of the view lands in the picture.
        Picture const pic = draw([&](gfx::Canvas& c, gfx::Paint& p) {
            c.translate(shiftX, 0.0f);
            game::drawDecoShark(s, c, p, 0.0f, 0.0f);
        });
        int n = 0;
        for (std::uint32_t px : pic.px) n += px != kBack;
        return n > 0;
    };
    DecoShark& s = shark(DecoShark::kCruise, false);
    EXPECT_TRUE(drawn(s, 0.0f));
    s.state = DecoShark::kHidden;
    EXPECT_FALSE(drawn(s, 0.0f));
    s.state = DecoShark::kCruise;
    world.ground.setLakeFrozen(true);
    EXPECT_FALSE(drawn(s, 0.0f));
    world.ground.setLakeFrozen(false);
    // The picture is kSize wide: 4 tiles left of it is x = -192.
    s.pixelX = -4.0f * kS;
    EXPECT_TRUE(drawn(s, 4.0f * kS + kAt));
    s.pixelX = -4.0f * kS - 1.0f;
    EXPECT_FALSE(drawn(s, 4.0f * kS + kAt));
    s.pixelX = kSize + 4.0f * kS + 1.0f;
    EXPECT_FALSE(drawn(s, -(4.0f * kS + kAt)));
}

// The world's pass: fish and shark over the objects, resting birds after
// them and flying birds last; birds on the ground only near the view.
TEST_F(DecoDrawTest, TheWorldDrawsFlyingBirdsOverEverythingAndRestingOnesOnlyNearTheView) {
    game::WorldSight sight;
    game::World w(20, 20, kS, game::World::BareGround{});
    w.critters.shark.reset();
    w.objects.add(game::ObjectType::ROCK, 2, 2);
    // A resting robin and a flying blue bird on the same spot over the rock.
    DecoBird resting(2.0f * kS, 2.0f * kS, w.surroundings(), BirdVariant::ROBIN);
    DecoBird flying(2.0f * kS, 2.0f * kS, w.surroundings(), BirdVariant::BLUE);
    resting.animTime = flying.animTime = 0.0f;
    flying.flying = true;
    w.critters.decoBirds = {flying, resting};  // the flying one first in the list
    // A resting bird far left of the view, and a flying one beside it.
    DecoBird far(-5.0f * kS, 0.0f, w.surroundings(), BirdVariant::ROBIN);
    far.animTime = 0.0f;
    DecoBird farFlying(-5.0f * kS, 2.0f * kS, w.surroundings(), BirdVariant::BLUE);
    farFlying.animTime = 0.0f;
    farFlying.flying = true;
    w.critters.decoBirds.push_back(far);
    w.critters.decoBirds.push_back(farFlying);
    Picture const pic = draw(
        [&](gfx::Canvas& c, gfx::Paint& p) {
            c.translate(6.0f * kS, 0.0f);  // shows what lies left of the view without moving it
            game::drawWorld(w, sight, c, p);
        },
        "deco_world_order.png", 2 * kSize);
    auto px = [&](float wx, float wy) {
        return pic.at(static_cast<int>(6.0f * kS + wx), static_cast<int>(wy));
    };
    EXPECT_TRUE(near(px(2.0f * kS + 6.5f * kBirdUnit, 2.0f * kS + 4.8f * kBirdUnit), 0xff375fb9u)) << "flying on top";
    EXPECT_TRUE(near(px(-5.0f * kS + 6.5f * kBirdUnit, 2.0f * kS + 4.8f * kBirdUnit), 0xff375fb9u))
        << "a flying bird is never culled";
    EXPECT_FALSE(near(px(-5.0f * kS + 6.5f * kBirdUnit, 4.8f * kBirdUnit), 0xff5a3c26u))
        << "a resting bird more than two tiles outside is not drawn";

    w.critters.decoBirds = {resting};
    Picture const alone = draw([&](gfx::Canvas& c, gfx::Paint& p) { game::drawWorld(w, sight, c, p); });
    EXPECT_TRUE(near(alone.at(static_cast<int>(2.0f * kS + 6.5f * kBirdUnit), static_cast<int>(2.0f * kS + 4.8f * kBirdUnit)),
                     0xff5a3c26u))
        << "a resting bird over the rock";
}

}  // namespace

namespace {

// Pictures for a person to look at, not a check: run by hand with
// TARROWBY_PROBE=1 TARROWBY_TEST_PICTURES=<folder> and the filter
// DecoPicturesProbe.*. The play screen over the lake north of the village
// (the scene "hai") with the shark cruising, jumping and peeking, fish in
// the air and falling back, birds flying, and at the north shore birds on
// the grass with the cat sitting and walking beside the player.
using DecoPicturesProbe = DecoDrawTest;

TEST_F(DecoPicturesProbe, LakeScenes) {
    if (!std::getenv("TARROWBY_TEST_PICTURES")) GTEST_SKIP() << "TARROWBY_TEST_PICTURES not set";
    game::GameView view(testsupport::makeTempDir("data"), nullptr);
    view.onResize(1280, 720);
    view.resetWorld();
    std::unique_ptr<game::GameState> play = game::makePlayingState(view);
    game::World& w = *view.world;
    game::Player& player = *view.player;
    float const s = static_cast<float>(w.tileSize);
    int const cx = w.width / 2;
    int const cy = w.height / 2;
    auto standAt = [&](int tx, int ty) {
        player.tileX = tx;
        player.tileY = ty;
        player.pixelX = tx * s;
        player.pixelY = ty * s;
        view.camera.centerOn(w, player.pixelX, player.pixelY, 1280, 720);
    };
    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(1280, 720));
    ASSERT_TRUE(bitmap);
    auto shoot = [&](char const* name) {
        {
            gfx::Canvas canvas = bitmap->beginDraw();
            gfx::Paint paint;
            play->draw(canvas, paint);
        }
        gfxtest::keepPicture(*bitmap, name);
    };
    auto birdAt = [&](float x, float y, BirdVariant v, bool flying, float t) {
        DecoBird b(x, y, w.surroundings(), v);
        b.flying = flying;
        b.animTime = t;
        b.facingRight = static_cast<int>(v) % 2 == 1;
        w.critters.decoBirds.push_back(b);
    };
    auto fishAt = [&](int tx, int ty, float progress, float splash, bool right) {
        JumpingFish f((tx + 0.5f) * s, (ty + 0.5f) * s, s);
        f.progress = progress;
        f.splashTime = splash;
        f.leapsRight = right;
        w.critters.jumpingFish.push_back(f);
    };

    standAt(cx, cy - 9);
    view.cat.x = player.pixelX - 2.0f * s;
    view.cat.y = player.pixelY;
    DecoShark& shark = *w.critters.shark;
    shark.pixelX = (cx + 6.5f) * s;
    shark.pixelY = (cy - 12.5f) * s;
    shark.state = DecoShark::kCruise;
    shark.headingLeft = true;
    shark.animTime = 0.3f;
    fishAt(cx - 8, cy - 14, 0.35f, -1.0f, true);
    fishAt(cx - 5, cy - 6, 0.8f, -1.0f, false);
    fishAt(cx + 10, cy - 6, 1.0f, 0.12f, true);
    birdAt((cx - 3) * s, (cy - 14) * s, BirdVariant::BLUE, true, 0.17f);
    birdAt((cx - 2) * s, (cy - 13.5f) * s, BirdVariant::BLACKBIRD, true, 0.05f);
    shoot("lake_cruise.png");

    shark.state = DecoShark::kJump;
    shark.jumpStartX = shark.pixelX + 5.0f * s;
    shark.jumpStartY = shark.pixelY;
    shark.jumpHeight = 2.5f * s;
    shark.jumpTime = 0.5f;
    shoot("lake_jump.png");
    shark.jumpTime = 1.1f;
    shoot("lake_landing.png");

    shark.state = DecoShark::kPeek;
    shark.peekDepth = 0.0f;
    shoot("lake_peek.png");
    shark.peekDepth = 0.3f * s;
    shoot("lake_peek_rising.png");

    // The north shore: grass beyond the lake.
    w.critters.decoBirds.clear();
    w.critters.jumpingFish.clear();
    standAt(cx, cy - 27);
    for (int i = 0; i < 4; ++i)
        birdAt((cx - 6 + 3 * i) * s, (cy - 31 + (i % 2)) * s, static_cast<BirdVariant>(i), false, 0.4f * i);
    birdAt((cx + 4) * s, (cy - 33) * s, BirdVariant::ROBIN, true, 0.1f);
    view.cat.x = player.pixelX - 2.0f * s;
    view.cat.y = player.pixelY;
    view.cat.walking = false;
    shoot("shore_cat_sitting.png");
    view.cat.walking = true;
    view.cat.facingLeft = false;
    view.cat.animTime = 0.2f;
    shoot("shore_cat_walking.png");
    view.cat.facingLeft = true;
    view.cat.x = player.pixelX + 2.0f * s;
    shoot("shore_cat_walking_left.png");
}

}  // namespace
