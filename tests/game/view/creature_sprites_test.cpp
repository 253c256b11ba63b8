// The large creatures drawn through the software renderer at tile 48 and
// read back: the bodies' rectangle centres from one table of probes (normal,
// hurt, facing right, the bear striding and baring its teeth), then the
// health bar, level label and hit outline, the mirrored spans, and the
// order of the kinds in the world's draw pass. With TARROWBY_TEST_PICTURES
// set, every body is kept for a look, and so is a pack of wolves chasing the
// player through the start view of a new game.
#include "game/view/creature_sprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/states/playing_state.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/view/world_draw.h"
#include "game/world/creature.h"
#include "game/world/world.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "object_pictures.h"

namespace {

using game::Creature;
using game::CreatureKind;
using gfxtest::over;
using objtest::Picture;

constexpr int kS = 48;
constexpr std::uint32_t kBack = 0xff8a9a5au;  // a colour no body uses
constexpr int kW = 288;
constexpr int kH = 240;
// Every creature stands on tile (2, 3): its tile's corner on screen.
constexpr int kTileX = 2;
constexpr int kTileY = 3;
constexpr float kX = kTileX * kS;
constexpr float kY = kTileY * kS;

bool near(std::uint32_t p, std::uint32_t q, int tol = 3) { return gfxtest::channelDiff(p, q) <= tol; }

std::string hex(std::uint32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08x", c);
    return buf;
}

char const* kindName(CreatureKind k) {
    switch (k) {
    case CreatureKind::Wolf: return "wolf";
    case CreatureKind::Bear: return "bear";
    case CreatureKind::Boar: return "boar";
    case CreatureKind::Beaver: return "beaver";
    case CreatureKind::Deer: return "deer";
    }
    return "?";
}

std::unique_ptr<Creature> make(CreatureKind k, game::World& w, int x, int y, int level = 1) {
    switch (k) {
    case CreatureKind::Wolf:
        return std::make_unique<game::Creature>(game::CreatureKind::Wolf, x, y, w.surroundings(), level);
    case CreatureKind::Bear:
        return std::make_unique<game::Creature>(game::CreatureKind::Bear, x, y, w.surroundings(), level);
    case CreatureKind::Boar:
        return std::make_unique<game::Creature>(game::CreatureKind::Boar, x, y, w.surroundings(), level);
    case CreatureKind::Beaver:
        return std::make_unique<game::Creature>(game::CreatureKind::Beaver, x, y, w.surroundings(), level);
    case CreatureKind::Deer:
        return std::make_unique<game::Creature>(game::CreatureKind::Deer, x, y, w.surroundings(), level);
    }
    return nullptr;
}

// What a probe's picture shows: the body alone, unless the creature faces
// right (then the whole creature, mirrored).
enum class Look { Plain, Hurt, Right, Striding, Chasing, Attacking, Fleeing };

char const* lookName(Look l) {
    switch (l) {
    case Look::Plain: return "plain";
    case Look::Hurt: return "hurt";
    case Look::Right: return "right";
    case Look::Striding: return "striding";
    case Look::Chasing: return "chasing";
    case Look::Attacking: return "attacking";
    case Look::Fleeing: return "fleeing";
    }
    return "?";
}

void dress(Creature& c, Look l) {
    c.hitFlash = l == Look::Hurt ? 0.01f : 0.0f;
    c.facingRight = l == Look::Right;
    c.walkPhase = l == Look::Striding ? 0.25f : 0.0f;  // a front leg at full swing
    c.aiState = l == Look::Chasing ? 1 : l == Look::Attacking ? 2 : l == Look::Fleeing ? 3 : 0;
}

struct Probe {
    CreatureKind kind;
    Look look;
    float a, b;  // grid units of the kind from its grid's origin
    std::uint32_t colour;
};

using K = CreatureKind;
using L = Look;

std::uint32_t const kShadow = over(0x37000000u, kBack);
std::uint32_t const kBearShadow = over(0x3c000000u, kBack);

// Wolf
constexpr std::uint32_t kWolfDark = 0xff32343eu, kWolfMid = 0xff505260u, kWolfLight = 0xff787a8au;
// Boar
constexpr std::uint32_t kBoarMid = 0xff4b3c32u, kBoarDark = 0xff2d231cu, kBoarLight = 0xff786450u,
                        kBoarSnout = 0xffb48c6eu;
// Beaver
constexpr std::uint32_t kBeaverTail = 0xff3c2612u, kBeaverBody = 0xff784b28u, kBeaverLight = 0xffa0784bu,
                        kBeaverDark = 0xff503016u;
// Deer
constexpr std::uint32_t kDeerLight = 0xffc8aa78u, kDeerBody = 0xffa06e3cu, kDeerDark = 0xff6e4623u;
// Bear
constexpr std::uint32_t kBearDark = 0xff442a12u, kBearBody = 0xff654321u, kBearLight = 0xff9b6937u;

Probe const kProbes[] = {
    // Wolf, on twelfths.
    {K::Wolf, L::Plain, 4.5f, 11.0f, kShadow},
    {K::Wolf, L::Plain, 10.5f, 4.75f, kWolfDark},    // tail
    {K::Wolf, L::Plain, 10.5f, 2.5f, kWolfDark},     // raised tip
    {K::Wolf, L::Plain, 9.0f, 7.0f, kWolfMid},       // body
    {K::Wolf, L::Plain, 5.75f, 8.0f, kWolfLight},    // belly
    {K::Wolf, L::Plain, 3.25f, 10.0f, kWolfDark},    // legs
    {K::Wolf, L::Plain, 8.75f, 10.0f, kWolfDark},
    {K::Wolf, L::Plain, 5.0f, 6.0f, kWolfMid},       // head
    {K::Wolf, L::Plain, 1.5f, 6.0f, kWolfLight},     // snout
    {K::Wolf, L::Plain, 3.4f, 3.75f, 0xffd7af19u},   // eye
    {K::Wolf, L::Plain, 4.3f, 3.7f, 0xff190f0au},    // pupil
    {K::Wolf, L::Plain, 3.85f, 2.0f, kWolfDark},     // ears
    {K::Wolf, L::Plain, 5.85f, 2.0f, kWolfDark},
    {K::Wolf, L::Plain, 3.25f, 1.65f, 0xffc3737du},  // inner ears
    {K::Wolf, L::Plain, 5.25f, 1.65f, 0xffc3737du},
    {K::Wolf, L::Plain, 0.8f, 7.45f, 0xffffffffu},   // fangs
    {K::Wolf, L::Plain, 2.1f, 7.45f, 0xffffffffu},
    {K::Wolf, L::Hurt, 10.5f, 2.5f, 0xffc83c3cu},
    {K::Wolf, L::Hurt, 9.0f, 7.0f, 0xffff6464u},
    {K::Wolf, L::Hurt, 5.75f, 8.0f, 0xffff8c8cu},
    {K::Wolf, L::Hurt, 3.4f, 3.75f, 0xffd7af19u},    // the eye stays
    {K::Wolf, L::Hurt, 4.5f, 11.0f, kShadow},
    {K::Wolf, L::Right, 3.4f, 3.75f, 0xffd7af19u},
    {K::Wolf, L::Right, 10.5f, 2.5f, kWolfDark},
    {K::Wolf, L::Right, 0.8f, 7.45f, 0xffffffffu},
    {K::Wolf, L::Striding, 3.25f, 10.0f, kWolfDark},  // its legs never swing
    // Boar.
    {K::Boar, L::Plain, 4.5f, 11.2f, kShadow},
    {K::Boar, L::Plain, 10.2f, 7.0f, kBoarMid},      // body
    {K::Boar, L::Plain, 8.5f, 4.5f, kBoarDark},      // back ridge
    {K::Boar, L::Plain, 6.5f, 3.0f, 0xff372a20u},    // bristles
    {K::Boar, L::Plain, 7.0f, 8.0f, kBoarLight},     // belly
    {K::Boar, L::Plain, 3.35f, 10.0f, kBoarDark},    // legs
    {K::Boar, L::Plain, 9.65f, 10.0f, kBoarDark},
    {K::Boar, L::Plain, 3.35f, 11.25f, 0xff231912u},  // hooves
    {K::Boar, L::Plain, 7.65f, 11.25f, 0xff231912u},
    {K::Boar, L::Plain, 4.5f, 7.5f, kBoarMid},       // head
    {K::Boar, L::Plain, 1.6f, 7.5f, kBoarSnout},
    {K::Boar, L::Plain, 0.5f, 6.5f, 0xff3c281eu},    // nostrils
    {K::Boar, L::Plain, 0.5f, 7.3f, 0xff3c281eu},
    {K::Boar, L::Plain, 1.15f, 5.0f, 0xfff0ebdcu},   // tusks
    {K::Boar, L::Plain, 2.15f, 5.3f, 0xfff0ebdcu},
    {K::Boar, L::Plain, 3.15f, 5.5f, 0xffb43214u},   // eye
    {K::Boar, L::Plain, 3.6f, 5.5f, 0xff140a05u},    // pupil
    {K::Boar, L::Plain, 2.6f, 4.35f, kBoarDark},     // ears
    {K::Boar, L::Plain, 4.4f, 4.35f, kBoarDark},
    {K::Boar, L::Plain, 2.6f, 3.5f, 0xff966455u},    // inner ears
    {K::Boar, L::Plain, 4.4f, 3.5f, 0xff966455u},
    {K::Boar, L::Plain, 10.4f, 4.5f, kBoarDark},     // tail
    {K::Boar, L::Plain, 11.15f, 3.75f, kBoarDark},
    {K::Boar, L::Hurt, 10.2f, 7.0f, 0xffff6464u},
    {K::Boar, L::Hurt, 8.5f, 4.5f, 0xffc83c3cu},
    {K::Boar, L::Hurt, 7.0f, 8.0f, 0xffff8c8cu},
    {K::Boar, L::Hurt, 1.6f, 7.5f, 0xffffa0a0u},
    {K::Boar, L::Hurt, 1.15f, 5.0f, 0xfff0ebdcu},
    {K::Boar, L::Hurt, 6.5f, 3.0f, 0xff372a20u},
    {K::Boar, L::Right, 1.6f, 7.5f, kBoarSnout},
    {K::Boar, L::Right, 11.15f, 3.75f, kBoarDark},
    // Beaver.
    {K::Beaver, L::Plain, 9.0f, 11.2f, kShadow},
    {K::Beaver, L::Plain, 10.5f, 6.4f, kBeaverTail},
    {K::Beaver, L::Plain, 10.5f, 6.9f, 0xff2d1c0cu},  // tail scales
    {K::Beaver, L::Plain, 10.5f, 7.4f, 0xff2d1c0cu},
    {K::Beaver, L::Plain, 8.8f, 5.5f, kBeaverBody},
    {K::Beaver, L::Plain, 7.0f, 8.5f, kBeaverLight},  // belly
    {K::Beaver, L::Plain, 3.25f, 10.0f, kBeaverDark}, // legs
    {K::Beaver, L::Plain, 7.25f, 10.5f, kBeaverDark},
    {K::Beaver, L::Plain, 8.75f, 10.5f, kShadow},     // no fourth leg
    {K::Beaver, L::Plain, 4.75f, 6.5f, kBeaverBody},  // head
    {K::Beaver, L::Plain, 1.5f, 6.5f, kBeaverLight},  // cheek
    {K::Beaver, L::Plain, 1.4f, 7.75f, 0xfff5ebd2u},  // teeth
    {K::Beaver, L::Plain, 2.6f, 8.2f, 0xfff5ebd2u},
    {K::Beaver, L::Plain, 2.65f, 4.8f, 0xff140f0au},  // eye
    {K::Beaver, L::Plain, 3.2f, 4.3f, 0xff3c2814u},   // inner eye
    {K::Beaver, L::Plain, 4.85f, 2.5f, kBeaverDark},  // ears
    {K::Beaver, L::Plain, 2.25f, 1.6f, kBeaverDark},
    {K::Beaver, L::Plain, 2.25f, 2.5f, 0xffa0643cu},  // inner ears
    {K::Beaver, L::Plain, 4.25f, 2.5f, 0xffa0643cu},
    {K::Beaver, L::Plain, 1.0f, 5.3f, 0xff28190fu},   // nose
    {K::Beaver, L::Hurt, 10.5f, 6.4f, 0xffb43c28u},
    {K::Beaver, L::Hurt, 8.8f, 5.5f, 0xffff7864u},
    {K::Beaver, L::Hurt, 7.0f, 8.5f, 0xffffa08cu},
    {K::Beaver, L::Hurt, 3.25f, 10.0f, 0xffc8503cu},
    {K::Beaver, L::Hurt, 1.4f, 7.75f, 0xfff5ebd2u},
    {K::Beaver, L::Right, 10.5f, 6.4f, kBeaverTail},
    {K::Beaver, L::Right, 1.0f, 5.3f, 0xff28190fu},
    // Deer.
    {K::Deer, L::Plain, 4.6f, 11.1f, kShadow},
    {K::Deer, L::Plain, 10.0f, 5.25f, kDeerLight},    // tail
    {K::Deer, L::Plain, 9.0f, 7.0f, kDeerBody},
    {K::Deer, L::Plain, 7.4f, 7.5f, kDeerLight},      // belly
    {K::Deer, L::Plain, 3.6f, 9.5f, kDeerDark},       // legs
    {K::Deer, L::Plain, 8.8f, 9.5f, kDeerDark},
    {K::Deer, L::Plain, 3.6f, 11.25f, 0xff322314u},   // hooves
    {K::Deer, L::Plain, 7.4f, 11.25f, 0xff322314u},
    {K::Deer, L::Plain, 3.0f, 2.75f, kDeerBody},      // neck between the ears
    {K::Deer, L::Plain, 3.8f, 5.0f, kDeerBody},       // head
    {K::Deer, L::Plain, 1.5f, 6.2f, kDeerLight},      // muzzle
    {K::Deer, L::Plain, 0.4f, 5.5f, 0xff28190fu},     // nose
    {K::Deer, L::Plain, 2.6f, 4.25f, 0xff1e140au},    // eye
    {K::Deer, L::Plain, 2.5f, 3.75f, 0xff3c2819u},    // glint
    {K::Deer, L::Plain, 1.65f, 2.5f, kDeerDark},      // ears
    {K::Deer, L::Plain, 4.35f, 2.5f, kDeerDark},
    {K::Deer, L::Plain, 2.15f, 2.5f, 0xffc38c82u},    // inner ears
    {K::Deer, L::Plain, 3.85f, 2.5f, 0xffc38c82u},
    {K::Deer, L::Plain, 2.25f, 1.5f, 0xffb49664u},    // antler beams
    {K::Deer, L::Plain, 3.75f, 1.5f, 0xffb49664u},
    {K::Deer, L::Plain, 1.5f, 0.75f, 0xffb49664u},    // outer tines
    {K::Deer, L::Plain, 4.5f, 0.75f, 0xffb49664u},
    {K::Deer, L::Plain, 3.15f, 0.55f, 0xffb49664u},   // inner tines
    {K::Deer, L::Plain, 3.0f, 1.5f, kBack},           // between the beams
    {K::Deer, L::Hurt, 10.0f, 5.25f, 0xffffa0a0u},
    {K::Deer, L::Hurt, 9.0f, 7.0f, 0xffff7878u},
    {K::Deer, L::Hurt, 3.6f, 9.5f, 0xffc85050u},
    {K::Deer, L::Hurt, 2.25f, 1.5f, 0xffb49664u},     // antlers stay
    {K::Deer, L::Hurt, 3.6f, 11.25f, 0xff322314u},
    {K::Deer, L::Right, 0.4f, 5.5f, 0xff28190fu},
    {K::Deer, L::Right, 10.0f, 5.25f, kDeerLight},
    // Bear, on eighths from (x - u, y - 12 u).
    {K::Bear, L::Plain, 1.25f, 12.25f, kBearShadow},
    {K::Bear, L::Plain, 12.5f, 12.5f, kBearShadow},
    {K::Bear, L::Plain, 12.5f, 7.0f, kBearDark},     // rump
    {K::Bear, L::Plain, 11.0f, 6.0f, kBearBody},
    {K::Bear, L::Plain, 8.5f, 9.0f, kBearLight},     // belly
    {K::Bear, L::Plain, 8.25f, 11.75f, kBearDark},   // hind legs
    {K::Bear, L::Plain, 10.75f, 11.75f, kBearDark},
    {K::Bear, L::Plain, 3.25f, 11.0f, kBearDark},    // front legs
    {K::Bear, L::Plain, 5.75f, 11.0f, kBearDark},
    {K::Bear, L::Plain, 3.25f, 10.2f, kBearDark},    // level while standing
    {K::Bear, L::Plain, 5.75f, 10.2f, kBearDark},
    {K::Bear, L::Plain, 2.45f, 13.8f, kBack},
    {K::Bear, L::Plain, 5.75f, 9.2f, kBearLight},
    {K::Bear, L::Plain, 1.9f, 12.9f, 0xffd2be91u},   // claws
    {K::Bear, L::Plain, 3.0f, 12.9f, 0xffd2be91u},
    {K::Bear, L::Plain, 4.4f, 12.9f, 0xffd2be91u},
    {K::Bear, L::Plain, 6.6f, 12.9f, 0xffd2be91u},
    {K::Bear, L::Plain, 6.0f, 4.0f, kBearBody},      // head
    {K::Bear, L::Plain, 1.5f, 1.85f, kBearDark},     // ears
    {K::Bear, L::Plain, 5.5f, 1.85f, kBearDark},
    {K::Bear, L::Plain, 1.5f, 1.0f, 0xffb46e64u},    // inner ears
    {K::Bear, L::Plain, 5.5f, 1.0f, 0xffb46e64u},
    {K::Bear, L::Plain, 3.0f, 5.0f, kBearLight},     // muzzle
    {K::Bear, L::Plain, -0.25f, 5.0f, kBearLight},
    {K::Bear, L::Plain, 1.0f, 3.5f, 0xff23140au},    // nose
    {K::Bear, L::Plain, 3.5f, 2.65f, 0xff120a05u},   // eye
    {K::Bear, L::Plain, 2.75f, 2.05f, 0xffffffffu},  // glint
    {K::Bear, L::Plain, 0.55f, 6.3f, kBearLight},    // no teeth while wandering
    {K::Bear, L::Fleeing, 0.55f, 6.3f, kBearLight},
    {K::Bear, L::Chasing, 0.55f, 6.3f, 0xffffffffu},
    {K::Bear, L::Chasing, 1.75f, 6.3f, 0xffffffffu},
    {K::Bear, L::Attacking, 2.95f, 6.3f, 0xffffffffu},
    {K::Bear, L::Attacking, 1.15f, 6.3f, kBearLight},  // between two teeth
    {K::Bear, L::Striding, 2.45f, 13.8f, kBearDark},   // the first front leg 1.2 units down
    {K::Bear, L::Striding, 3.25f, 10.6f, kBearBody},   // the body where it was
    {K::Bear, L::Striding, 5.75f, 9.2f, kBearDark},    // the second 1.2 units up
    {K::Bear, L::Striding, 5.75f, 12.2f, kBearShadow},
    {K::Bear, L::Striding, 1.9f, 14.1f, 0xffd2be91u},  // claws follow their legs
    {K::Bear, L::Striding, 4.4f, 11.7f, 0xffd2be91u},
    {K::Bear, L::Hurt, 12.5f, 7.0f, 0xffc83728u},
    {K::Bear, L::Hurt, 11.0f, 6.0f, 0xffff5a50u},
    {K::Bear, L::Hurt, 8.5f, 9.0f, 0xffff8c78u},
    {K::Bear, L::Hurt, 1.0f, 3.5f, 0xff23140au},
    {K::Bear, L::Hurt, 1.5f, 1.0f, 0xffb46e64u},
    {K::Bear, L::Right, 6.0f, 4.0f, kBearBody},
    {K::Bear, L::Right, 1.5f, 1.85f, kBearDark},
    {K::Bear, L::Right, 12.5f, 7.0f, kBearDark},
    {K::Bear, L::Right, -0.25f, 5.0f, kBearLight},
};

struct CreatureDrawTest : ::testing::Test {
    void SetUp() override { ASSERT_NE(env.renderer, nullptr); }
    gfxtest::Env env{false, 64, 64};
    game::World world{40, 40, kS, game::World::BareGround{}};

    // The body alone, or the whole creature when it faces right, on tile
    // (2, 3) with the camera at the map's corner.
    Picture draw(Creature const& c, std::string const& keepAs = "") {
        return objtest::render(kW, kH, kBack, [&](gfx::Canvas& canvas, gfx::Paint& paint) {
            if (c.facingRight)
                game::drawCreature(c, canvas, paint, 0.0f, 0.0f);
            else
                game::drawCreatureBody(c, canvas, paint, kX, kY);
        }, keepAs.empty() ? nullptr : keepAs.c_str());
    }
    Picture drawWhole(Creature const& c, std::string const& keepAs = "") {
        return objtest::render(kW, kH, kBack, [&](gfx::Canvas& canvas, gfx::Paint& paint) {
            game::drawCreature(c, canvas, paint, 0.0f, 0.0f);
        }, keepAs.empty() ? nullptr : keepAs.c_str());
    }
};

// The screen pixel of a probe: grid units from the kind's origin, mirrored
// about the tile's middle for a right-facing creature.
std::pair<int, int> pixelOf(Probe const& p) {
    bool const bear = p.kind == K::Bear;
    float const u = bear ? kS / 8.0f : kS / 12.0f;
    float x = (bear ? kX - u : kX) + p.a * u;
    float const y = (bear ? kY - 12.0f * u : kY) + p.b * u;
    if (p.look == L::Right) x = 2.0f * (kX + 0.5f * kS) - x;
    return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
}

TEST_F(CreatureDrawTest, BodiesFromTheProbeTable) {
    std::map<std::pair<K, L>, Picture> pictures;
    for (Probe const& p : kProbes) {
        auto key = std::pair{p.kind, p.look};
        if (!pictures.count(key)) {
            std::unique_ptr<Creature> c = make(p.kind, world, kTileX, kTileY);
            dress(*c, p.look);
            pictures[key] = draw(*c, std::string("creature_") + kindName(p.kind) + "_" + lookName(p.look) + ".png");
        }
        auto [x, y] = pixelOf(p);
        std::uint32_t const got = pictures[key].at(x, y);
        EXPECT_TRUE(near(got, p.colour)) << kindName(p.kind) << " " << lookName(p.look) << " at " << p.a << ","
                                         << p.b << ": " << hex(got) << " wanted " << hex(p.colour);
    }
}

TEST_F(CreatureDrawTest, AHitFlashOfExactlyZeroIsNotHurt) {
    // Each fur colour of each kind, normal at a flash of 0 and below, hurt
    // at the least positive flash.
    for (K k : {K::Wolf, K::Boar, K::Beaver, K::Deer, K::Bear}) {
        std::unique_ptr<Creature> c = make(k, world, kTileX, kTileY);
        c->hitFlash = 0.0f;
        Picture const zero = draw(*c);
        c->hitFlash = -0.01f;  // counted down past 0 in a long frame
        Picture const below = draw(*c);
        c->hitFlash = 1e-6f;
        Picture const hurt = draw(*c);
        int changed = 0;
        for (Probe const& p : kProbes) {
            if (p.kind != k || p.look != L::Plain) continue;
            auto [x, y] = pixelOf(p);
            EXPECT_EQ(zero.at(x, y), below.at(x, y)) << kindName(k);
            if (hurt.at(x, y) != zero.at(x, y)) ++changed;
        }
        EXPECT_GT(changed, 3) << kindName(k);
    }
}

TEST_F(CreatureDrawTest, HealthBarLevelAndHitOutline) {
    game::Creature wolf(game::CreatureKind::Wolf, kTileX, kTileY, world.surroundings(), 1);
    wolf.health = 15;
    Picture const half = drawWhole(wolf, "creature_wolf_half_health.png");
    int const bar = static_cast<int>(kY - 0.145f * kS);  // the bar's middle row
    EXPECT_TRUE(near(half.at(static_cast<int>(kX + 0.3f * kS), bar), 0xffdc281eu));
    EXPECT_TRUE(near(half.at(static_cast<int>(kX + 0.48f * kS), bar), 0xffdc281eu));
    EXPECT_TRUE(near(half.at(static_cast<int>(kX + 0.52f * kS), bar), over(0xb4141414u, kBack)));
    EXPECT_TRUE(near(half.at(static_cast<int>(kX + 0.88f * kS), bar), over(0xb4141414u, kBack)));
    EXPECT_EQ(half.at(static_cast<int>(kX + 0.92f * kS), bar), kBack);
    EXPECT_EQ(half.at(static_cast<int>(kX + 0.08f * kS), bar), kBack);
    EXPECT_EQ(half.at(static_cast<int>(kX + 0.3f * kS), static_cast<int>(kY - 0.21f * kS)), kBack);
    EXPECT_EQ(half.at(static_cast<int>(kX + 0.3f * kS), static_cast<int>(kY - 0.08f * kS)), kBack);

    // The label's band above the bar: empty at level 1, "Lv2" at the bar's
    // right end at level 2.
    auto lit = [](Picture const& pic, int& minX, int& maxX) {
        int n = 0;
        minX = kW;
        maxX = -1;
        for (int y = static_cast<int>(kY - 0.5f * kS); y < static_cast<int>(kY - 0.19f * kS); ++y)
            for (int x = 0; x < kW; ++x)
                if (((pic.at(x, y) & 0xffu)) > 0xb0u) {
                    ++n;
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                }
        return n;
    };
    int minX = 0, maxX = 0;
    EXPECT_EQ(lit(half, minX, maxX), 0);
    game::Creature second(game::CreatureKind::Wolf, kTileX, kTileY, world.surroundings(), 2);
    Picture const two = drawWhole(second, "creature_wolf_level_2.png");
    EXPECT_GT(lit(two, minX, maxX), 10);
    EXPECT_LE(maxX, static_cast<int>(kX + 0.9f * kS) + 1) << "right-aligned at the bar's end";
    EXPECT_GE(maxX, static_cast<int>(kX + 0.9f * kS) - 3);
    EXPECT_GT(minX, static_cast<int>(kX + 0.4f * kS)) << "small: 0.18 of the tile";
    EXPECT_TRUE(near(two.at(static_cast<int>(kX + 0.85f * kS), bar), 0xffdc281eu)) << "full health";

    // The red outline only while attacking with the flash running.
    int const edgeX = static_cast<int>(kX + 0.95f * kS), edgeY = static_cast<int>(kY + 0.5f * kS);
    struct Case {
        int state;
        float flash;
        bool outline;
    };
    for (Case c : {Case{2, 0.2f, true}, Case{2, 0.0f, false}, Case{1, 0.2f, false}, Case{0, 0.2f, false}}) {
        wolf.aiState = c.state;
        wolf.hitFlash = c.flash;
        Picture const pic = drawWhole(wolf, c.outline ? "creature_wolf_hit_outline.png" : "");
        EXPECT_TRUE(near(pic.at(edgeX, edgeY), c.outline ? over(0xa0ff3c28u, kBack) : kBack))
            << c.state << " " << c.flash << ": " << hex(pic.at(edgeX, edgeY));
    }
}

// drawCreature copies each look from a picture painted once (the bear's
// front legs drawn over it); at a whole-pixel position the copy matches the
// body drawn rectangle by rectangle, in every look, one after the other on
// one target as in a frame.
TEST_F(CreatureDrawTest, CopiedBodiesMatchTheRectangles) {
    int const barTop = static_cast<int>(kY - 0.19f * kS) - 1, barBottom = static_cast<int>(kY - 0.1f * kS) + 1;
    for (K k : {K::Wolf, K::Boar, K::Beaver, K::Deer, K::Bear}) {
        for (Look l : {L::Plain, L::Hurt, L::Right, L::Chasing, L::Striding, L::Attacking, L::Plain}) {
            for (bool right : {false, true}) {
                std::unique_ptr<Creature> c = make(k, world, kTileX, kTileY);
                dress(*c, l);
                c->facingRight = right;
                c->aiState = c->aiState == 2 ? 1 : c->aiState;  // no hit outline here
                Picture const copied = drawWhole(*c);
                Picture const direct = objtest::render(kW, kH, kBack, [&](gfx::Canvas& canvas, gfx::Paint& paint) {
                    canvas.save();
                    if (right) canvas.scale(-1.0f, 1.0f, kX + 0.5f * kS, 0.0f);
                    game::drawCreatureBody(*c, canvas, paint, kX, kY);
                    canvas.restore();
                });
                int differ = 0;
                for (int y = 0; y < kH; ++y) {
                    if (y >= barTop && y <= barBottom) continue;
                    for (int x = 0; x < kW; ++x) differ += near(copied.at(x, y), direct.at(x, y), 2) ? 0 : 1;
                }
                EXPECT_EQ(differ, 0) << kindName(k) << " " << lookName(l) << (right ? " right" : " left");
            }
        }
    }
}

TEST_F(CreatureDrawTest, MirroredSpans) {
    // Columns of the picture that hold anything but the backdrop.
    auto span = [](Picture const& pic, int& minX, int& maxX) {
        minX = kW;
        maxX = -1;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (pic.at(x, y) != kBack) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                }
    };
    struct Case {
        K kind;
        bool right;
        float from, to;  // tiles from the tile's left edge
    };
    Case const kCases[] = {
        {K::Wolf, false, 0.025f, 0.958f},  {K::Wolf, true, 0.042f, 0.975f},
        {K::Bear, false, -0.1875f, 1.5f}, {K::Bear, true, -0.5f, 1.1875f},
        {K::Deer, true, 0.1f, 1.0f},       {K::Beaver, true, 0.0f, 0.975f},  // the deer's left end: its bar
    };
    for (Case const& c : kCases) {
        std::unique_ptr<Creature> cr = make(c.kind, world, kTileX, kTileY);
        cr->facingRight = c.right;
        Picture const pic = drawWhole(*cr);
        int minX = 0, maxX = 0;
        span(pic, minX, maxX);
        EXPECT_NEAR(minX, std::floor(kX + c.from * kS), 1.0) << kindName(c.kind) << (c.right ? " right" : " left");
        EXPECT_NEAR(maxX + 1, std::ceil(kX + c.to * kS), 1.0) << kindName(c.kind) << (c.right ? " right" : " left");
    }
}

// All five on one spot (the bear a tile lower, so that its belly covers the
// others' bodies): each kind covers the kinds drawn before it.
TEST_F(CreatureDrawTest, TheWorldDrawsTheKindsInTheirFixedOrder) {
    game::WorldSight sight;
    game::World w(12, 10, kS, game::World::BareGround{});
    w.weather.wind.strength = 0.0f;
    w.weather.wind.gust = 0.0f;
    w.wildlife.add(std::make_unique<game::Creature>(game::CreatureKind::Wolf, 3, 3, w.surroundings(), 1));
    w.wildlife.add(std::make_unique<game::Creature>(game::CreatureKind::Beaver, 3, 3, w.surroundings(), 1));
    w.wildlife.add(std::make_unique<game::Creature>(game::CreatureKind::Bear, 3, 4, w.surroundings(), 1));
    w.wildlife.add(std::make_unique<game::Creature>(game::CreatureKind::Deer, 3, 3, w.surroundings(), 1));
    w.wildlife.add(std::make_unique<game::Creature>(game::CreatureKind::Boar, 3, 3, w.surroundings(), 1));
    int const px = 3 * kS + 7 * kS / 12, py = 3 * kS + 6 * kS / 12;  // (7, 6) twelfths into the tile
    auto shown = [&](char const* keepAs) {
        Picture const pic = objtest::render(12 * kS, 10 * kS, 0xff000000u, [&](gfx::Canvas& canvas, gfx::Paint& paint) {
            game::drawWorld(w, sight, canvas, paint);
        }, keepAs);
        return pic.at(px, py);
    };
    EXPECT_TRUE(near(shown("creatures_in_order.png"), 0xff4b3c32u)) << "the boar, last";
    w.wildlife.of(game::CreatureKind::Boar)[0]->dead = true;
    EXPECT_TRUE(near(shown(nullptr), 0xffa06e3cu)) << "the deer: a dead boar is not drawn";
    w.wildlife.clear(game::CreatureKind::Deer);
    EXPECT_TRUE(near(shown(nullptr), 0xff9b6937u)) << "the bear's belly";
    w.wildlife.clear(game::CreatureKind::Bear);
    EXPECT_TRUE(near(shown(nullptr), 0xff784b28u)) << "the beaver";
    w.wildlife.clear(game::CreatureKind::Beaver);
    EXPECT_TRUE(near(shown(nullptr), 0xff505260u)) << "the wolf";
}

// Every body in every look side by side, for a look at them: plain, hurt
// at a third of its health, facing right, chasing at level 2, striding.
TEST_F(CreatureDrawTest, Sheet) {
    Look const looks[] = {L::Plain, L::Hurt, L::Right, L::Chasing, L::Striding};
    K const kinds[] = {K::Wolf, K::Boar, K::Beaver, K::Deer, K::Bear};
    constexpr int kCell = 2 * kS;
    game::World w(40, 40, kS, game::World::BareGround{});
    std::vector<std::unique_ptr<Creature>> all;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col) {
            // Tiles two apart and two down, room for the bear above its tile.
            all.push_back(make(kinds[col], w, 2 * col, 2 * row + 2, looks[row] == L::Chasing ? 2 : 1));
            dress(*all.back(), looks[row]);
            all.back()->pixelX += 0.5f * kS;
            if (looks[row] == L::Hurt) all.back()->health /= 3;
        }
    auto drawAll = [&](gfx::Canvas& canvas, gfx::Paint& paint) {
        for (auto const& c : all) game::drawCreature(*c, canvas, paint, 0.0f, -0.25f * kS);
    };
    Picture const pic = objtest::render(5 * kCell + kS, 5 * kCell + 2 * kS, kBack, drawAll, "creatures_sheet.png");
    for (auto const& c : all) {
        float const below = c->kind == K::Bear ? -0.5f : 0.6f;  // into the body
        int const x = static_cast<int>(c->pixelX + 0.5f * kS);
        int const y = static_cast<int>(c->pixelY + 0.25f * kS + below * kS);
        EXPECT_NE(pic.at(x, y), kBack) << kindName(c->kind);
    }
}

// A new game's start view with a pack roused just before the player
// reached the village: they run in for the five seconds their anger lasts.
TEST_F(CreatureDrawTest, WolvesChaseThePlayerThroughTheStartView) {
    game::GameView view;
    view.onResize(1280, 720);
    view.resetWorld();
    view.states.replaceAll(game::makePlayingState(view));
    view.update(0.0f);
    game::World& w = *view.world;
    game::Player const& p = *view.player;
    // On land round the player (the lake lies west of the start).
    int const offsets[6][2] = {{4, -6}, {9, -4}, {11, 1}, {8, 5}, {2, 6}, {-4, 6}};
    for (auto const& o : offsets) {
        int x = p.tileX + o[0], y = p.tileY + o[1];
        ASSERT_TRUE(w.findNearbyFreeTile(x, y, 2, x, y));
        w.wildlife.add(
            std::make_unique<game::Creature>(game::CreatureKind::Wolf, x, y, w.surroundings(), 1 + (o[1] > 0 ? 1 : 0)));
        w.wildlife.of(game::CreatureKind::Wolf).back()->aggressive = true;
        w.wildlife.of(game::CreatureKind::Wolf).back()->aggroTimer = 5.0f;
        w.wildlife.of(game::CreatureKind::Wolf).back()->aiState = 1;
        w.wildlife.of(game::CreatureKind::Wolf).back()->stepTimer = 0.0f;
    }
    std::vector<float> before;
    for (auto const& wolf : w.wildlife.of(game::CreatureKind::Wolf))
        before.push_back(std::hypot(wolf->pixelX - p.pixelX, wolf->pixelY - p.pixelY));
    for (int i = 0; i < 90; ++i) view.update(1.0f / 60.0f);

    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(1280, 720));
    ASSERT_NE(bitmap, nullptr);
    {
        gfx::Canvas canvas = bitmap->beginDraw();
        gfx::Paint paint;
        view.states.draw(canvas, paint);
    }
    gfxtest::keepPicture(*bitmap, "wolves_chasing_start_view.png");
    int closer = 0;
    for (std::size_t i = 0; i < w.wildlife.count(game::CreatureKind::Wolf); ++i)
        if (std::hypot(w.wildlife.of(game::CreatureKind::Wolf)[i]->pixelX - p.pixelX,
                       w.wildlife.of(game::CreatureKind::Wolf)[i]->pixelY - p.pixelY) < before[i])
            ++closer;
    EXPECT_GE(closer, 5) << "the pack closes in";
}

}  // namespace
