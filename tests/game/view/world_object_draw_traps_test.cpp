// The traps drawn through the object dispatch at tile 48: one table of
// probes at rectangle centres, the highlight frames' alphas, the fish trap's
// bob and label, and a picture of all traps armed and sprung.
#include "game/view/world_object_draw_traps.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/view/object_pictures.h"
#include "game/view/world_draw.h"
#include "game/view/world_object_draw.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "i18n/i18n.h"

namespace {

using gfxtest::over;
using game::ObjectType;
using game::Season;
using game::World;
using game::WorldObject;

constexpr int kS = 48;
constexpr float kU = kS / 12.0f;
constexpr std::uint32_t kBack = 0xff202020u;
constexpr int kAx = kS;
constexpr int kAy = kS;
constexpr int kW = 4 * kS;
constexpr int kH = 4 * kS;

using objtest::Picture;

Picture render(int w, int h, std::function<void(gfx::Canvas&, gfx::Paint&)> const& draw,
               char const* keepAs = nullptr) {
    return objtest::render(w, h, kBack, draw, keepAs, {kAx, kAy, kU});
}

struct Trap {
    ObjectType type;
    bool triggered = false;
    int caught = 0;
    float clock = 0.0f;
};

Picture drawn(Trap const& t) {
    WorldObject o(t.type, 1, 1);
    o.triggered = t.triggered;
    o.fishCaught = t.caught;
    o.animClock = t.clock;
    return render(kW, kH, [&](gfx::Canvas& c, gfx::Paint& p) {
        game::drawWorldObject(o, c, p, kAx, kAy, kS, 0.0f, 0.0f, Season::Spring, 0.0f, false, false);
    });
}

class TrapsDrawTest : public ::testing::Test {
protected:
    void SetUp() override { i18n::setLanguage("de"); }
    gfxtest::Env env{false, 64, 64};
};

TEST_F(TrapsDrawTest, ProbesAtTheCentresOfTheRectangles) {
    ASSERT_NE(env.renderer, nullptr);
    using OT = ObjectType;
    Trap const box{OT::TRAP}, boxSprung{OT::TRAP, true};
    Trap const bear{OT::BEAR_TRAP}, bearSprung{OT::BEAR_TRAP, true};
    Trap const salmon{OT::FISH_TRAP_SALMON}, crab{OT::FISH_TRAP_CRAB};
    std::uint32_t const ripple = over(0x3c143c64u, kBack);
    struct Probe {
        char const* what;
        Trap trap;
        float a, c;  // twelfths of the tile from the anchor's corner
        std::uint32_t colour;
    };
    Probe const probes[] = {
        // Box trap, armed: an open box with the carrot on its trigger.
        {"box: base", box, 4.4f, 10.0f, 0xff734820u},
        {"box: slat", box, 2.9f, 10.0f, 0xff9b6937u},
        {"box: top bar", box, 3.0f, 3.5f, 0xff734820u},
        {"box: left side", box, 2.0f, 6.0f, 0xff734820u},
        {"box: inner bar", box, 4.25f, 7.0f, 0xff5a3a16u},
        {"box: trigger stick", box, 6.0f, 4.9f, 0xff9b6937u},
        {"box: carrot", box, 6.0f, 8.0f, 0xffe6731eu},
        {"box: carrot's leaves", box, 6.0f, 6.4f, 0xff3caa37u},
        {"box: empty inside", box, 3.25f, 6.0f, kBack},
        {"box: no frame", box, 1.0f, 6.0f, kBack},
        // Box trap, sprung: the door shut on a rabbit, a steady frame.
        {"box sprung: rabbit", boxSprung, 6.0f, 7.0f, 0xfff5f5f0u},
        {"box sprung: inner ear", boxSprung, 5.0f, 4.2f, 0xffffaab9u},
        {"box sprung: other inner ear", boxSprung, 7.0f, 4.2f, 0xffffaab9u},
        {"box sprung: shut door", boxSprung, 6.0f, 9.2f, 0xff734820u},
        {"box sprung: no top bar", boxSprung, 3.0f, 3.5f, kBack},
        {"box sprung: frame", boxSprung, 1.0f, 6.0f, 0xffffd71eu},
        {"box sprung: frame's top", boxSprung, 6.0f, 1.0f, 0xffffd71eu},
        {"box sprung: frame at another time", {OT::TRAP, true, 0, 1.3f}, 11.0f, 6.0f, 0xffffd71eu},
        // Bear trap, armed: open jaws with springs and teeth, plate and bait.
        {"bear: base plate", bear, 3.5f, 18.0f, 0xff37383eu},
        {"bear: plate's top", bear, 12.0f, 18.0f, 0xff505258u},
        {"bear: chain stake", bear, 12.0f, 21.5f, 0xff37383eu},
        {"bear: left jaw", bear, 3.5f, 14.0f, 0xff505258u},
        {"bear: left spring", bear, 3.5f, 10.0f, 0xff6e737du},
        {"bear: left tooth", bear, 6.0f, 9.6f, 0xff824b28u},
        {"bear: between two teeth", bear, 6.0f, 10.6f, kBack},
        {"bear: right jaw", bear, 20.5f, 14.0f, 0xff505258u},
        {"bear: right tooth", bear, 18.0f, 15.6f, 0xff824b28u},
        {"bear: pressure plate", bear, 9.5f, 14.0f, 0xffa05a28u},
        {"bear: pressure plate's top", bear, 12.0f, 14.0f, 0xffbe7337u},
        {"bear: bait", bear, 12.0f, 12.5f, 0xffb43232u},
        {"bear: bait's light", bear, 12.0f, 11.25f, 0xffdc5046u},
        {"bear: no frame", bear, 2.0f, 4.0f, kBack},
        // Bear trap, sprung: the bear in the shut jaws, a pulsing frame
        // (alpha 126 at clock 0).
        {"bear sprung: body", bearSprung, 6.5f, 13.0f, 0xff6e411eu},
        {"bear sprung: belly", bearSprung, 12.0f, 10.0f, 0xff8c5a2du},
        {"bear sprung: head", bearSprung, 15.0f, 4.5f, 0xff734420u},
        {"bear sprung: muzzle", bearSprung, 12.0f, 5.0f, 0xffa07846u},
        {"bear sprung: nose", bearSprung, 12.0f, 4.0f, 0xff1e140fu},
        {"bear sprung: eye's glint", bearSprung, 10.0f, 3.0f, 0xffc83c3cu},
        {"bear sprung: ear", bearSprung, 14.25f, 2.25f, 0xff643719u},
        {"bear sprung: inner ear", bearSprung, 9.0f, 1.5f, 0xffa06e41u},
        {"bear sprung: hind leg", bearSprung, 5.5f, 10.0f, 0xff643719u},
        {"bear sprung: claw", bearSprung, 4.5f, 12.0f, 0xff3c2d1eu},
        {"bear sprung: forepaw", bearSprung, 15.5f, 7.0f, 0xff825026u},
        {"bear sprung: closed jaw", bearSprung, 7.5f, 15.0f, 0xff505258u},
        {"bear sprung: tooth", bearSprung, 9.75f, 15.9f, 0xff824b28u},
        {"bear sprung: no open jaw", bearSprung, 20.5f, 14.0f, kBack},
        {"bear sprung: no pressure plate", bearSprung, 12.0f, 15.5f, kBack},
        {"bear sprung: frame", bearSprung, 2.0f, 4.0f, over(0x7effb41eu, kBack)},
        // Fish traps at clock 0 (no bob).
        {"fish: ripple", salmon, 1.5f, 10.5f, ripple},
        {"fish: ripple below", salmon, 6.0f, 11.0f, ripple},
        {"fish: basket", salmon, 9.75f, 7.0f, 0xff8c5f28u},
        {"fish: rim", salmon, 6.0f, 4.0f, 0xff64441cu},
        {"fish: weave band", salmon, 5.9f, 7.6f, 0xffb48241u},
        {"fish: rib", salmon, 3.25f, 8.5f, 0xff64441cu},
        {"fish: funnel bar", salmon, 6.0f, 2.4f, 0xffa08c64u},
        {"fish: funnel side", salmon, 4.4f, 3.3f, 0xffa08c64u},
        {"fish: opening", salmon, 6.0f, 6.75f, 0xff28190cu},
        {"fish: salmon bait", salmon, 6.0f, 6.0f, 0xffe68264u},
        {"fish: small salmon bait", salmon, 6.0f, 5.4f, 0xff28190cu},
        {"fish: crab bait", crab, 6.0f, 6.0f, 0xffc83c28u},
        {"fish: crab bait is larger", crab, 6.0f, 5.4f, 0xffc83c28u},
        {"fish: above the funnel", salmon, 6.0f, 1.5f, kBack},
    };
    for (Probe const& p : probes) {
        Picture pic = drawn(p.trap);
        ASSERT_FALSE(pic.px.empty());
        std::uint32_t const got = pic.atTwelfths(p.a, p.c);
        EXPECT_LE(gfxtest::channelDiff(got, p.colour), 2)
            << p.what << ": got " << std::hex << got << ", want " << p.colour;
    }
}

// The bear trap's frame pulses from 80 to 180: the formula's low end of 72
// is lifted to 80. The box trap's frame never changes.
TEST_F(TrapsDrawTest, FramesPulseOnlyOnTheBearTrap) {
    ASSERT_NE(env.renderer, nullptr);
    float const pi = 3.14159265f;
    struct Case {
        float clock;
        int alpha;
    };
    Case const kCases[] = {{0.0f, 126}, {pi / 7.0f, 180}, {3.0f * pi / 7.0f, 80}, {pi / 14.0f, 164}};
    for (Case const& c : kCases) {
        Picture pic = drawn({ObjectType::BEAR_TRAP, true, 0, c.clock});
        std::uint32_t const want = over(static_cast<std::uint32_t>(c.alpha) << 24 | 0xffb41eu, kBack);
        EXPECT_LE(gfxtest::channelDiff(pic.atTwelfths(2.0f, 4.0f), want), 2) << c.clock;
        EXPECT_LE(gfxtest::channelDiff(pic.atTwelfths(22.0f, 11.0f), want), 2) << c.clock;
        EXPECT_LE(gfxtest::channelDiff(pic.atTwelfths(16.0f, 22.0f), want), 2) << c.clock;
        Picture box = drawn({ObjectType::TRAP, true, 0, c.clock});
        EXPECT_EQ(box.atTwelfths(11.0f, 6.0f), 0xffffd71eu) << c.clock;
    }
}

// The label's pixels: everything above the funnel's top, which only the
// label reaches.
struct Label {
    int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
    std::uint32_t strongest = kBack;  // the pixel furthest from the background
    bool empty() const { return right < 0; }
};

Label labelOf(Picture const& pic, float bobPx) {
    Label l;
    int const lastRow = kAy + static_cast<int>(std::floor(2.0f * kU + bobPx)) - 1;
    for (int y = 0; y <= lastRow; ++y) {
        for (int x = 0; x < pic.w; ++x) {
            std::uint32_t const p = pic.at(x, y);
            if (p == kBack) continue;
            l.left = std::min(l.left, x);
            l.right = std::max(l.right, x);
            l.top = std::min(l.top, y);
            l.bottom = std::max(l.bottom, y);
            if (gfxtest::channelDiff(p, kBack) > gfxtest::channelDiff(l.strongest, kBack)) l.strongest = p;
        }
    }
    return l;
}

// The text alone, drawn as the trap draws its label.
Picture expectedLabel(std::string const& text, float baseline, std::uint32_t colour) {
    return render(kW, kH, [&](gfx::Canvas& c, gfx::Paint& p) {
        p.textSize = 0.28f * kS;
        p.color = colour;
        p.align = gfx::Paint::Center;
        c.drawText(text, kAx + 0.5f * kS, baseline, p);
        p.align = gfx::Paint::Left;
    });
}

TEST_F(TrapsDrawTest, FishTrapLabelCountsItsCatchAndBobsWithTheBasket) {
    ASSERT_NE(env.renderer, nullptr);
    float const pi = 3.14159265f;
    // At clock 0 the alpha is int(0.75 x 200) = 150 and there is no bob.
    std::uint32_t const a150 = 150u << 24 | 0x64dcffu;
    struct Case {
        ObjectType type;
        int caught;
        char const* text;  // empty: no label
    };
    Case const kCases[] = {
        {ObjectType::FISH_TRAP_SALMON, 12, "F×12"}, {ObjectType::FISH_TRAP_CRAB, 3, "K×3"},
        {ObjectType::FISH_TRAP_SALMON, 1, "F×1"},   {ObjectType::FISH_TRAP_SALMON, 0, ""},
        {ObjectType::FISH_TRAP_CRAB, -2, ""},
    };
    for (Case const& c : kCases) {
        Picture pic = drawn({c.type, false, c.caught, 0.0f});
        Label const got = labelOf(pic, 0.0f);
        if (std::string(c.text).empty()) {
            EXPECT_TRUE(got.empty()) << c.caught;
            continue;
        }
        Label const want = labelOf(expectedLabel(c.text, kAy + kU, a150), 0.0f);
        ASSERT_FALSE(want.empty());
        EXPECT_EQ(got.left, want.left) << c.text;
        EXPECT_EQ(got.right, want.right) << c.text;
        EXPECT_EQ(got.top, want.top) << c.text;
        EXPECT_EQ(got.bottom, want.bottom) << c.text;
        EXPECT_LE(gfxtest::channelDiff(got.strongest, want.strongest), 2) << c.text;
    }

    // The label's alpha runs from 120 to 200: int((0.75 + 0.25 sin 2.5 t) x
    // 200) gives 100 at its low end, lifted to 120. Each case keeps the bob
    // small by choosing t where sin(1.8 t) is near 0 or exactly measured.
    struct Alpha {
        float clock;
        int alpha;
    };
    for (Alpha const& a : {Alpha{pi / 5.0f, 200}, Alpha{3.0f * pi / 5.0f, 120}, Alpha{0.0f, 150}}) {
        float const bob = 0.04f * kS * std::sin(1.8f * a.clock);
        Picture pic = drawn({ObjectType::FISH_TRAP_SALMON, false, 12, a.clock});
        Label const want =
            labelOf(expectedLabel("F×12", kAy + bob + kU, static_cast<std::uint32_t>(a.alpha) << 24 | 0x64dcffu), bob);
        EXPECT_LE(gfxtest::channelDiff(labelOf(pic, bob).strongest, want.strongest), 2) << a.clock;
    }

    // The whole trap bobs by 0.04 s sin(1.8 t), the label with it: at the
    // top of the bob (t = pi / 3.6) and the bottom (t = 3 pi / 3.6) both lie
    // 0.08 s = 3.84 px apart.
    auto rimTop = [&](Picture const& pic) {
        int const x = kAx + static_cast<int>(6.0f * kU);
        for (int y = kAy; y < pic.h; ++y)
            if (pic.at(x, y) == 0xff64441cu) return y;
        return -1;
    };
    Picture up = drawn({ObjectType::FISH_TRAP_SALMON, false, 12, 3.0f * pi / 3.6f});
    Picture down = drawn({ObjectType::FISH_TRAP_SALMON, false, 12, pi / 3.6f});
    int const basketShift = rimTop(down) - rimTop(up);
    EXPECT_GE(basketShift, 3);
    EXPECT_LE(basketShift, 4);
    EXPECT_EQ(labelOf(down, 1.92f).bottom - labelOf(up, -1.92f).bottom, basketShift);
}

// Pictures for a person to look at, not a check: run by hand with
// TARROWBY_PROBE=1 TARROWBY_TEST_PICTURES=<folder> and the filter
// TrapsPicturesProbe.*.
using TrapsPicturesProbe = TrapsDrawTest;

// A picture to look at: every trap armed and sprung, fish traps in water.
TEST_F(TrapsPicturesProbe, Pictures) {
    game::WorldSight sight;
    ASSERT_NE(env.renderer, nullptr);
    auto world = std::make_unique<World>(10, 6, kS, World::BareGround{});
    world->weather.snow.cover = 0.0f;
    for (int y = 3; y <= 5; ++y)
        for (int x = 5; x <= 9; ++x) world->ground.setTile(x, y, game::TileType::Water);
    auto put = [&](ObjectType type, int x, int y) {
        return world->objects.add(std::make_unique<WorldObject>(type, x, y));
    };
    put(ObjectType::TRAP, 1, 1);
    put(ObjectType::TRAP, 3, 1)->triggered = true;
    put(ObjectType::BEAR_TRAP, 5, 0);
    put(ObjectType::BEAR_TRAP, 7, 0)->triggered = true;
    put(ObjectType::FISH_TRAP_SALMON, 6, 4)->fishCaught = 12;
    put(ObjectType::FISH_TRAP_CRAB, 8, 4)->fishCaught = 2;
    put(ObjectType::FISH_TRAP_SALMON, 6, 5);
    put(ObjectType::FISH_TRAP_CRAB, 8, 5);
    Picture pic = render(10 * kS, 6 * kS, [&](gfx::Canvas& c, gfx::Paint& p) { drawWorld(*world, sight, c, p); }, "traps.png");
    EXPECT_FALSE(pic.px.empty());
}

}  // namespace
