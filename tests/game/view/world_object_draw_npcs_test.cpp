// The merchant stalls and the quest robot, drawn through the object entry
// point and read back: rectangle centres from one table of probes, the
// animations from a second one, then the texts, the dispatch's extras and
// the village of a generated world.
#include "game/view/world_object_draw_npcs.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "game/view/world_draw.h"
#include "game/view/world_object_draw.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "gfx/texture_cache.h"

namespace {

using game::ObjectType;
using game::Season;
using game::WorldObject;
using gfxtest::over;

constexpr std::uint32_t kBack = 0xff202020u;

struct Picture {
    std::vector<std::uint32_t> px;
    int w = 0;
    int h = 0;
    std::uint32_t at(int x, int y) const { return gfxtest::at(px, w, x, y); }
    std::uint32_t at(float x, float y) const {
        return at(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
    }
};

struct Pt {
    float x;
    float y;
};

// Where the pieces of a drawing lie, for an object whose anchor tile has
// its corner at (ax, ay); by default at tile (2, 3) of a picture 6 x 5
// tiles large.
struct Geo {
    float s;
    float ax = 2.0f * s;
    float ay = 3.0f * s;
    float x() const { return ax; }
    float y() const { return ay; }
    // The stall frame of the four shared-body stalls.
    Pt stall(float a, float c) const { return {x() - 1.5f * s + a * 4.0f * s, y() - 2.2f * s + c * 3.2f * s}; }
    // The firewood stall's frame.
    Pt wood(float a, float c) const { return {x() - 1.5f * s + a * 4.0f * s, y() - 2.0f * s + c * 3.0f * s}; }
    // The keeper frame, in tenths of a tile from the top of the back wall.
    Pt keeper(float a, float c) const { return {x() + a * s / 10.0f, y() - 1.24f * s + c * s / 10.0f}; }
    // The robot: units right of its centre line, units above the ground.
    Pt robot(float a, float h) const { return {x() + 0.5f * s + a * s / 10.0f, y() + s - h * s / 10.0f}; }
    // The cook's pot centre, and a point tiles away from it.
    Pt pot(float dx, float dy) const {
        Pt const p = stall(0.3f, 0.54f);
        return {p.x + dx * s, p.y + dy * s};
    }
    // The tree keeper's crown line and trunk centre, and a point tiles away.
    Pt tree(float dx, float dy) const {
        Pt const p = wood(0.5f, 0.48f);
        return {p.x + dx * s, p.y + dy * s};
    }
    // The neon sign box: fractions of its width and height.
    Pt neon(float a, float c) const {
        Pt const tl = stall(0.05f, 0.63f);
        return {tl.x + a * 0.9f * 4.0f * s, tl.y + c * 0.12f * 3.2f * s};
    }
};

using Where = std::function<Pt(Geo const&)>;
Where st(float a, float c) { return [=](Geo const& g) { return g.stall(a, c); }; }
Where wd(float a, float c) { return [=](Geo const& g) { return g.wood(a, c); }; }
Where kp(float a, float c) { return [=](Geo const& g) { return g.keeper(a, c); }; }
Where rb(float a, float h) { return [=](Geo const& g) { return g.robot(a, h); }; }
Where pot(float dx, float dy) { return [=](Geo const& g) { return g.pot(dx, dy); }; }
Where tree(float dx, float dy) { return [=](Geo const& g) { return g.tree(dx, dy); }; }
Where neon(float a, float c) { return [=](Geo const& g) { return g.neon(a, c); }; }

char const* nameOf(ObjectType t) {
    switch (t) {
    case ObjectType::SHOP_NPC: return "shop";
    case ObjectType::COOK_NPC: return "cook";
    case ObjectType::ARMORER_NPC: return "armorer";
    case ObjectType::JEWELER_NPC: return "jeweler";
    case ObjectType::WOOD_NPC: return "wood";
    case ObjectType::QUEST_ROBOT: return "robot";
    default: return "?";
    }
}

constexpr ObjectType kAll[] = {ObjectType::SHOP_NPC,    ObjectType::COOK_NPC, ObjectType::ARMORER_NPC,
                               ObjectType::JEWELER_NPC, ObjectType::WOOD_NPC, ObjectType::QUEST_ROBOT};

// The object drawn through the entry point at tile s and clock t, over
// `back`; kept as a picture when keepAs is given.
Picture drawn(ObjectType type, float s, float t, std::uint32_t back = kBack, float snow = 0.0f,
              gfx::Paint* paintInOut = nullptr, std::string const& keepAs = "") {
    Picture pic;
    WorldObject o(type, 2, 3);
    o.animClock = t;
    Geo const g{s};
    int const w = static_cast<int>(6.0f * s);
    int const h = static_cast<int>(5.0f * s);
    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(w, h));
    if (!bitmap) return pic;
    {
        gfx::Canvas canvas = bitmap->beginDraw();
        canvas.drawColor(back);
        gfx::Paint paint;
        if (paintInOut) paint = *paintInOut;
        game::drawWorldObject(o, canvas, paint, g.x(), g.y(), s, 0.0f, 1.0f, Season::Winter, snow, false, false);
        if (paintInOut) *paintInOut = paint;
    }
    if (!keepAs.empty()) gfxtest::keepPicture(*bitmap, keepAs);
    pic.px = bitmap->readPixels();
    pic.w = w;
    pic.h = h;
    return pic;
}

// Pictures shared by the rows of a table.
class Pictures {
public:
    Picture const& get(ObjectType type, float s, float t) {
        auto key = std::make_tuple(static_cast<int>(type), s, t);
        auto it = cache_.find(key);
        if (it == cache_.end()) it = cache_.emplace(key, drawn(type, s, t)).first;
        return it->second;
    }

private:
    std::map<std::tuple<int, float, float>, Picture> cache_;
};

struct Probe {
    char const* what;
    ObjectType type;
    float s;
    float t;
    Where at;
    std::uint32_t colour;
};

void checkProbes(std::vector<Probe> const& probes) {
    Pictures pictures;
    for (Probe const& p : probes) {
        Picture const& pic = pictures.get(p.type, p.s, p.t);
        ASSERT_FALSE(pic.px.empty());
        Pt const pt = p.at(Geo{p.s});
        ASSERT_TRUE(pt.x >= 0 && pt.y >= 0 && pt.x < pic.w && pt.y < pic.h) << p.what;
        std::uint32_t const got = pic.at(pt.x, pt.y);
        EXPECT_LE(gfxtest::channelDiff(got, p.colour), 2)
            << nameOf(p.type) << " " << p.what << " at t=" << p.t << " s=" << p.s << ": got " << std::hex << got
            << " want " << p.colour;
    }
}

// Every pixel within tol of the colour, in the box.
struct Box {
    int left = INT_MAX;
    int right = -1;
    int top = INT_MAX;
    int bottom = -1;
    int count = 0;
    void add(int x, int y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        ++count;
    }
    float midX() const { return 0.5f * static_cast<float>(left + right + 1); }
};

Box find(Picture const& pic, float x0, float y0, float x1, float y1, std::function<bool(std::uint32_t)> const& hit) {
    Box b;
    for (int y = std::max(0, static_cast<int>(y0)); y < std::min(pic.h, static_cast<int>(std::ceil(y1))); ++y)
        for (int x = std::max(0, static_cast<int>(x0)); x < std::min(pic.w, static_cast<int>(std::ceil(x1))); ++x)
            if (hit(pic.at(x, y))) b.add(x, y);
    return b;
}

auto near(std::uint32_t colour, int tol = 2) {
    return [=](std::uint32_t p) { return gfxtest::channelDiff(p, colour) <= tol; };
}

class NpcDrawTest : public ::testing::Test {
protected:
    gfxtest::Env env{false, 64, 64};
};

// At tile 48 and clock 0: a point well inside each rectangle that the later
// layers leave visible.
TEST_F(NpcDrawTest, StallAndRobotRectangles) {
    ASSERT_NE(env.renderer, nullptr);
    using OT = ObjectType;
    OT const shop = OT::SHOP_NPC, cook = OT::COOK_NPC, arm = OT::ARMORER_NPC, jew = OT::JEWELER_NPC,
             wood = OT::WOOD_NPC, robot = OT::QUEST_ROBOT;
    // The first two awning stripes, w = (W + 0.3 s) / 8 from L - 0.15 s.
    auto stripe = [](int i) {
        return [=](Geo const& g) {
            float const w = (4.0f * g.s + 0.3f * g.s) / 8.0f;
            Pt const p = g.stall(0.0f, 0.30f);
            return Pt{p.x - 0.15f * g.s + (static_cast<float>(i) + 0.5f) * w, p.y};
        };
    };
    // The jeweler's left diamond pane, and a point away from its centre in
    // units of its half size 0.08 W.
    auto pane = [](float dx, float dy) {
        return [=](Geo const& g) {
            Pt const c = g.stall(0.2f, 0.425f);
            float const h = 0.08f * 4.0f * g.s;
            return Pt{c.x + dx * h, c.y + dy * h};
        };
    };
    // Just past the right end of the awning, under the longer roof beam.
    auto beamEnd = [](Geo const& g) {
        Pt const p = g.stall(1.0f, 0.18f);
        return Pt{p.x + 0.165f * g.s, p.y};
    };
    std::uint32_t const neonLit = 0xd4ff3cffu;  // level 212
    std::uint32_t const signBack = 0xff0c0516u;
    std::uint32_t const tube = over(neonLit, signBack);
    std::vector<Probe> const probes = {
        // The shared body in the shop's colours.
        {"plinth", shop, 48, 0, st(0.2f, 0.93f), 0xff645a50u},
        {"plinth band", shop, 48, 0, st(0.2f, 0.85f), 0xff82786eu},
        {"back wall", shop, 48, 0, st(0.35f, 0.48f), 0xff915c2du},
        {"wall line", shop, 48, 0, st(0.35f, 0.4275f), 0xff69411cu},
        {"wall shade", shop, 48, 0, st(0.955f, 0.80f), over(0x32000000u, 0xff915c2du)},
        {"counter front", shop, 48, 0, st(0.2f, 0.70f), 0xff503416u},
        {"counter top below the valance", shop, 48, 0, st(0.2f, 0.61f), 0xffd2af64u},
        {"awning stripe 0", shop, 48, 0, stripe(0), 0xff5a3212u},
        {"awning stripe 1", shop, 48, 0, stripe(1), 0xff6e4118u},
        {"roof beam", shop, 48, 0, st(0.1f, 0.17f), 0xff37200au},
        {"roof beam past the awning", shop, 48, 0, beamEnd, 0xff37200au},
        // The shop's goods show only their bottom 0.01 H under the valance.
        {"red box", shop, 48, 0, st(0.14f, 0.605f), 0xffeb4b4bu},
        {"green box", shop, 48, 0, st(0.28f, 0.605f), 0xff4bd24bu},
        {"blue box", shop, 48, 0, st(0.42f, 0.605f), 0xff4b8cebu},
        {"yellow box beside the keeper", shop, 48, 0, st(0.5875f, 0.605f), 0xffebcd37u},
        {"violet box", shop, 48, 0, st(0.70f, 0.605f), 0xffc864dcu},
        {"orange box", shop, 48, 0, st(0.84f, 0.605f), 0xffeb9632u},
        {"valance stripe over a box", shop, 48, 0, st(0.14f, 0.57f), 0xffcd2d23u},
        {"valance odd stripe", shop, 48, 0, st(0.75f, 0.57f), 0xffeb8719u},
        {"valance hem", shop, 48, 0, st(0.14f, 0.5925f), over(0x37000000u, 0xffcd2d23u)},
        {"window glass", shop, 48, 0, st(0.15f, 0.40f), 0xff8cc8f0u},
        {"window frame", shop, 48, 0, st(0.09f, 0.45f), 0xff281e0fu},
        {"window crossbar", shop, 48, 0, st(0.2f, 0.44f), 0xff281e0fu},
        {"right window glass", shop, 48, 0, st(0.85f, 0.48f), 0xff8cc8f0u},
        {"gable", shop, 48, 0, st(0.38f, 0.12f), 0xff825a28u},
        {"knob", shop, 48, 0, st(0.5f, 0.03f), 0xff825a28u},
        {"sign board", shop, 48, 0, st(0.3f, 0.1975f), 0xffffe150u},
        {"sign band", shop, 48, 0, st(0.3f, 0.23f), 0xffa0640fu},
        {"sign post", shop, 48, 0, st(0.45f, 0.285f), 0xff5f411cu},
        {"shopkeeper's hair", shop, 48, 0, kp(1.25f, 4.5f), 0xff503212u},
        {"cap crown", shop, 48, 0, kp(5.0f, 1.0f), 0xff3250b4u},
        {"cap peak", shop, 48, 0, kp(2.0f, 2.0f), 0xff1e3282u},
        {"cap band", shop, 48, 0, kp(5.0f, 3.1f), 0xffc8aa32u},
        {"pupil", shop, 48, 0, kp(3.75f, 4.15f), 0xff28190au},
        {"mouth", shop, 48, 0, kp(5.0f, 5.9f), 0xffb45a3cu},
        {"cheek", shop, 48, 0, kp(2.75f, 5.3f), over(0x5af08264u, 0xffffcd91u)},
        {"shirt", shop, 48, 0, kp(3.0f, 9.0f), 0xff286e32u},
        {"apron", shop, 48, 0, kp(4.25f, 8.5f), 0xffc8a550u},
        {"apron strip", shop, 48, 0, kp(5.0f, 8.75f), 0xff286e32u},

        // The cook: tiled wall, no valance, no knob, a pot and its steam.
        {"plinth", cook, 48, 0, st(0.2f, 0.93f), 0xff645a50u},
        {"tiled wall", cook, 48, 0, st(0.35f, 0.45f), 0xffe1d7c3u},
        {"counter front", cook, 48, 0, st(0.2f, 0.70f), 0xff462a12u},
        {"counter top, no valance", cook, 48, 0, st(0.14f, 0.59f), 0xffb48c55u},
        {"awning stripe 0", cook, 48, 0, stripe(0), 0xffa53c23u},
        {"awning stripe 1", cook, 48, 0, stripe(1), 0xffbe4b28u},
        {"roof beam", cook, 48, 0, st(0.1f, 0.17f), 0xff6e2814u},
        {"window glass", cook, 48, 0, st(0.17f, 0.44f), 0xffaad7f0u},
        {"window frame", cook, 48, 0, st(0.09f, 0.44f), 0xff281e0fu},
        {"cream gable", cook, 48, 0, st(0.38f, 0.12f), 0xffe1d2b4u},
        {"no knob", cook, 48, 0, st(0.5f, 0.03f), kBack},
        {"sign board", cook, 48, 0, st(0.23f, 0.23f), 0xff782819u},
        {"sign band", cook, 48, 0, st(0.3f, 0.23f), 0xfff0e6c8u},
        {"pot", cook, 48, 0, pot(0.0f, 0.15f), 0xff37373cu},
        {"pot rim", cook, 48, 0, pot(0.22f, 0.02f), 0xff5a5a5fu},
        {"soup", cook, 48, 0, pot(0.0f, 0.045f), 0xffc86428u},
        {"sausage", cook, 48, 0, st(0.64f, 0.595f), 0xff8c3228u},
        {"loaf", cook, 48, 0, st(0.80f, 0.59f), 0xffdcaf69u},
        {"faint steam", cook, 48, 0, pot(-0.07f, -0.16f), over(0x64f0f0f0u, 0xffe1d7c3u)},
        {"cook's face", cook, 48, 0, kp(2.25f, 6.6f), 0xffffc8a0u},
        {"moustache", cook, 48, 0, kp(5.0f, 6.05f), 0xff3c2814u},
        {"chef's hat", cook, 48, 0, kp(5.0f, -2.0f), 0xffffffffu},
        {"hat band", cook, 48, 0, kp(5.0f, 3.05f), 0xffe6e6ebu},
        {"pupil", cook, 48, 0, kp(4.0f, 4.35f), 0xff1e140au},
        {"neckerchief", cook, 48, 0, kp(5.0f, 7.5f), 0xffb43228u},
        {"seam", cook, 48, 0, kp(4.25f, 9.0f), 0xffdcdcdcu},

        // The armorer: iron wall with rivets, a metal counter edge.
        {"plinth", arm, 48, 0, st(0.2f, 0.93f), 0xff4b4641u},
        {"plinth band", arm, 48, 0, st(0.2f, 0.85f), 0xff645f5au},
        {"iron wall", arm, 48, 0, st(0.3f, 0.45f), 0xff55504eu},
        {"rivet under the window", arm, 48, 0, st(0.1275f, 0.506f), 0xffa0968cu},
        {"rivet beside the keeper", arm, 48, 0, st(0.3875f, 0.366f), 0xffa0968cu},
        {"rivet under the shade", arm, 48, 0, st(0.8875f, 0.786f), over(0x3c000000u, 0xffa0968cu)},
        {"wall shade", arm, 48, 0, st(0.955f, 0.45f), over(0x3c000000u, 0xff55504eu)},
        {"metal edge", arm, 48, 0, st(0.3f, 0.5775f), 0xff46464bu},
        {"counter top", arm, 48, 0, st(0.3f, 0.60f), 0xff8c6e46u},
        {"counter front", arm, 48, 0, st(0.2f, 0.70f), 0xff3c2814u},
        {"awning stripe 0", arm, 48, 0, stripe(0), 0xff414146u},
        {"awning stripe 1", arm, 48, 0, stripe(1), 0xff505055u},
        {"roof beam", arm, 48, 0, st(0.1f, 0.17f), 0xff232326u},
        {"anvil face", arm, 48, 0, st(0.15f, 0.532f), 0xff2d2d32u},
        {"anvil foot", arm, 48, 0, st(0.18f, 0.56f), 0xff2d2d32u},
        {"shield", arm, 48, 0, st(0.7f, 0.53f), 0xff50463cu},
        {"shield boss", arm, 48, 0, st(0.7f, 0.57f), 0xffb48c3cu},
        {"helmet", arm, 48, 0, st(0.88f, 0.60f), 0xff828791u},
        {"visor", arm, 48, 0, st(0.88f, 0.565f), 0xffb4b9c3u},
        {"forge glow", arm, 48, 0, st(0.12f, 0.43f), 0xffe6b450u},
        {"window bar", arm, 48, 0, st(0.146f, 0.43f), 0xff141416u},
        {"roof sword", arm, 48, 0, st(0.5f, 0.10f), 0xffbec3cdu},
        {"crossguard", arm, 48, 0, st(0.42f, 0.135f), 0xff46464bu},
        {"sign board", arm, 48, 0, st(0.23f, 0.23f), 0xff37322du},
        {"sign band over the sword", arm, 48, 0, st(0.5f, 0.23f), 0xffc8aa50u},
        {"headband", arm, 48, 0, kp(5.0f, 2.0f), 0xffa02823u},
        {"headband edge", arm, 48, 0, kp(5.0f, 2.75f), 0xffbe3c32u},
        {"narrowed eye", arm, 48, 0, kp(3.75f, 4.45f), 0xffffffffu},
        {"leather apron", arm, 48, 0, kp(2.5f, 8.5f), 0xff5a371eu},
        {"belt", arm, 48, 0, kp(3.0f, 9.85f), 0xff28190fu},
        {"buckle", arm, 48, 0, kp(5.0f, 9.85f), 0xffb4b4b9u},

        // The jeweler: violet body, bobbing gems, diamond panes, neon sign.
        {"plinth", jew, 48, 0, st(0.2f, 0.93f), 0xff463c55u},
        {"plinth band", jew, 48, 0, st(0.2f, 0.85f), 0xff5f5073u},
        {"violet wall", jew, 48, 0, st(0.35f, 0.36f), 0xff5a3778u},
        {"counter top", jew, 48, 0, st(0.2f, 0.61f), 0xffb4d2ebu},
        {"awning stripe 0", jew, 48, 0, stripe(0), 0xff41265fu},
        {"awning stripe 1", jew, 48, 0, stripe(1), 0xff523276u},
        {"roof beam", jew, 48, 0, st(0.1f, 0.17f), 0xff28163cu},
        {"red gem", jew, 48, 0, st(0.135f, 0.606f), 0xffdc2850u},
        {"blue gem", jew, 48, 0, st(0.305f, 0.606f), 0xff2864dcu},
        {"yellow gem", jew, 48, 0, st(0.65f, 0.606f), 0xffe6c83cu},
        {"violet gem", jew, 48, 0, st(0.815f, 0.606f), 0xffc864dcu},
        {"valance", jew, 48, 0, st(0.14f, 0.57f), 0xff64328cu},
        {"valance odd stripe", jew, 48, 0, st(0.75f, 0.57f), 0xffd2af28u},
        {"pane bar at the centre", jew, 48, 0, pane(0.0f, 0.0f), 0xff28193cu},
        {"pane", jew, 48, 0, pane(0.0f, 0.9f), 0xffa078d7u},
        {"pane, turned, beside", jew, 48, 0, pane(-1.2f, 0.0f), 0xffa078d7u},
        {"no pane at the square's corner", jew, 48, 0, pane(0.85f, 0.85f), 0xff5a3778u},
        {"gable", jew, 48, 0, st(0.38f, 0.12f), 0xff6e469bu},
        {"roof gem", jew, 48, 0, st(0.5f, -0.015f), over(0xd9dc28dcu, kBack)},
        {"sign background", jew, 48, 0, neon(0.06f, 0.5f), signBack},
        {"sign frame", jew, 48, 0, neon(0.45f, 0.96f), 0xff37234eu},
        {"left tube", jew, 48, 0, neon(0.021f, 0.5f), tube},
        {"top tube", jew, 48, 0, neon(0.15f, 0.12f), tube},
        {"bright bulb 0", jew, 48, 0, neon(0.1f, 0.13f), over(0xf0ffdc50u, tube)},
        {"dim bulb 1", jew, 48, 0, neon(0.2f, 0.13f), over(0x3cffdc50u, tube)},
        {"bright bulb 8", jew, 48, 0, neon(0.9f, 0.13f), over(0xf0ffdc50u, tube)},
        {"white hair", jew, 48, 0, kp(1.5f, 5.0f), 0xffdcdcd7u},
        {"hat", jew, 48, 0, kp(3.0f, 0.0f), 0xff462369u},
        {"hat tip", jew, 48, 0, kp(5.0f, -4.0f), 0xff371c52u},
        {"brim", jew, 48, 0, kp(1.0f, 2.25f), 0xff502a78u},
        {"hat gem", jew, 48, 0, kp(5.0f, 1.75f), over(0xcfdc28dcu, 0xffd2af28u)},
        {"lens", jew, 48, 0, kp(3.2f, 3.95f), 0xffffffffu},
        {"pupil behind the lens", jew, 48, 0, kp(3.7f, 3.95f), 0xff64328cu},
        {"robe", jew, 48, 0, kp(3.0f, 9.0f), 0xff643794u},
        {"gold trim", jew, 48, 0, kp(4.25f, 9.0f), 0xffc8a532u},
        {"pendant", jew, 48, 0, kp(5.0f, 8.6f), over(0xcadc28dcu, 0xff643794u)},

        // The firewood stall's own frame.
        {"plinth", wood, 48, 0, wd(0.2f, 0.95f), 0xff8c5f2du},
        {"plinth line", wood, 48, 0, wd(0.2f, 0.89f), 0xff6e4820u},
        {"plank wall", wood, 48, 0, wd(0.2f, 0.45f), 0xff784b23u},
        {"plank line", wood, 48, 0, wd(0.2f, 0.506f), 0xff553416u},
        {"counter", wood, 48, 0, wd(0.2f, 0.70f), 0xff5a3a19u},
        {"counter top", wood, 48, 0, wd(0.28f, 0.61f), 0xffbe9650u},
        {"log slice", wood, 48, 0, wd(0.18f, 0.61f), 0xff82501eu},
        {"glass", wood, 48, 0, wd(0.4f, 0.41f), 0xff82bee6u},
        {"crossbar", wood, 48, 0, wd(0.5f, 0.39f), 0xff23190cu},
        {"leafy roof", wood, 48, 0, wd(0.02f, 0.30f), 0xff2d5f1eu},
        {"leafy roof past the frame", wood, 48, 0, wd(-0.0125f, 0.30f), 0xff2d5f1eu},
        {"roof band", wood, 48, 0, wd(0.05f, 0.23f), 0xff3c7828u},
        {"roof highlight", wood, 48, 0, wd(0.5f, 0.235f), 0xff468c32u},
        {"sign board", wood, 48, 0, wd(0.065f, 0.09f), 0xff1e160cu},
        {"sign frame", wood, 48, 0,
         [](Geo const& g) { return Pt{g.wood(0.3f, 0.02f).x, g.wood(0.3f, 0.02f).y + 0.015f * g.s}; }, 0xff64461eu},
        {"trunk", wood, 48, 0, tree(0.0f, 0.25f), 0xff64411cu},
        {"crown", wood, 48, 0, tree(-0.16f, 0.0f), 0xff328c2du},
        {"crown top", wood, 48, 0, tree(-0.12f, -0.2f), 0xff287323u},
        {"crown highlight", wood, 48, 0, tree(0.0f, -0.1f), 0xff41a537u},
        {"tree's pupil", wood, 48, 0, tree(-0.045f, 0.08f), 0xff000000u},
        {"branch arm", wood, 48, 0, tree(0.28f, 0.12f), 0xff5a3a19u},

        // The robot, in units of a tenth of a tile above its ground line.
        {"leg", robot, 48, 0, rb(1.65f, 2.75f), 0xff3c4b5fu},
        {"other leg", robot, 48, 0, rb(-1.65f, 2.75f), 0xff3c4b5fu},
        {"foot", robot, 48, 0, rb(2.75f, 0.75f), 0xff283241u},
        {"body", robot, 48, 0, rb(-2.6f, 7.0f), 0xff505f76u},
        {"body shade", robot, 48, 0, rb(2.8f, 7.0f), over(0x3c000000u, 0xff505f76u)},
        {"body top edge", robot, 48, 0, rb(0.0f, 10.6f), 0xff6e829eu},
        {"screen bezel", robot, 48, 0, rb(-1.85f, 7.0f), 0xff080e16u},
        {"chest screen", robot, 48, 0, rb(1.2f, 6.6f), 0xff003c32u},
        {"glyph centre", robot, 48, 0, rb(0.0f, 7.8f), 0xff2cae8eu},
        {"glyph arm", robot, 48, 0, rb(1.0f, 7.8f), 0xff2cae8eu},
        {"glyph upright", robot, 48, 0, rb(0.0f, 9.0f), 0xff2cae8eu},
        {"upper bolt", robot, 48, 0, rb(2.7f, 10.3f), 0xff8291a8u},
        {"lower bolt", robot, 48, 0, rb(-2.7f, 4.7f), 0xff8291a8u},
        {"arm", robot, 48, 0, rb(4.0f, 8.0f), 0xff465569u},
        {"hand", robot, 48, 0, rb(-4.1f, 5.0f), 0xff323e50u},
        {"neck", robot, 48, 0, rb(0.0f, 12.0f), 0xff3e4a5cu},
        {"head", robot, 48, 0, rb(3.1f, 15.0f), 0xff5a6982u},
        {"head top edge", robot, 48, 0, rb(0.0f, 17.6f), 0xff788aa8u},
        {"eye socket", robot, 48, 0, rb(-0.95f, 16.0f), 0xff080c12u},
        {"eye glow", robot, 48, 0, rb(-1.3f, 16.0f), 0xffee800au},
        {"pupil, 0.3 units low", robot, 48, 0, rb(1.95f, 15.85f), 0xffffe682u},
        {"mouth grille", robot, 48, 0, rb(-1.2f, 13.95f), 0xff283241u},
        {"mouth light 0", robot, 48, 0, rb(-1.75f, 13.95f), 0xfff0c89bu},
        {"mouth light 1", robot, 48, 0, rb(-0.65f, 13.95f), 0xff41856du},
        {"mouth light 2", robot, 48, 0, rb(0.45f, 13.95f), 0xff1e7864u},
        {"mouth light 3", robot, 48, 0, rb(1.55f, 13.95f), 0xff41856du},
        {"antenna", robot, 48, 0, rb(0.0f, 19.2f), 0xff8c9bb2u},
        {"antenna ball", robot, 48, 0, rb(0.6f, 20.75f), 0xff28d6a0u},
        {"antenna highlight", robot, 48, 0, rb(-0.15f, 20.9f), 0xff64e6ffu},
    };
    checkProbes(probes);
}

// The moving parts: (kind, tile, clock) to the colour at a point that
// follows the animation's formula.
TEST_F(NpcDrawTest, Animations) {
    ASSERT_NE(env.renderer, nullptr);
    using OT = ObjectType;
    OT const shop = OT::SHOP_NPC, cook = OT::COOK_NPC, arm = OT::ARMORER_NPC, jew = OT::JEWELER_NPC,
             wood = OT::WOOD_NPC, robot = OT::QUEST_ROBOT;
    float const pi = 3.14159265f;
    std::uint32_t const signBack = 0xff0c0516u;
    auto tubeAt = [&](std::uint32_t level) { return over(level << 24 | 0xff3cffu, signBack); };
    std::uint32_t const wall = 0xffe1d7c3u;      // the cook's
    std::uint32_t const steam = 0xa0f0f0f0u;
    // The steam puff's centre after rising `rise` pixels.
    auto puff = [](float rise) {
        return [=](Geo const& g) {
            Pt const p = g.pot(0.0f, -0.06f);
            return Pt{p.x, p.y - rise};
        };
    };
    // The jeweler's gems bob by 0.008 H; a row 0.004 H below or above the
    // still gem's edge shows the move.
    std::vector<Probe> const probes = {
        // The shop's waving arm, top at 5 + 2 sin(3 t): the hand a - 1 .. a + 0.5.
        {"hand at 5", shop, 48, 0, kp(10.25f, 4.75f), 0xffffcd91u},
        {"sleeve at 5", shop, 48, 0, kp(9.0f, 7.0f), 0xff286e32u},
        {"hand at 7", shop, 48, pi / 6, kp(10.25f, 6.75f), 0xffffcd91u},
        {"sleeve at 7", shop, 48, pi / 6, kp(9.0f, 9.5f), 0xff286e32u},
        {"no hand at 5 then", shop, 48, pi / 6, kp(10.25f, 4.5f), 0xff915c2du},
        // The armorer's hammer arm, top at 6 + 1.8 sin(2.5 t).
        {"hammer head at 6", arm, 48, 0, kp(11.0f, 4.0f), 0xff3c3732u},
        {"handle at 6", arm, 48, 0, kp(9.9f, 5.6f), 0xff5a3c1eu},
        {"sleeve at 6", arm, 48, 0, kp(9.0f, 8.0f), 0xff5a371eu},
        {"hammer head at 7.8", arm, 48, pi / 5, kp(11.0f, 5.8f), 0xff3c3732u},
        // The cook's stirring arm slides sideways, 2 + 0.5 sin(4 t).
        {"hand at 2", cook, 48, 0, kp(1.75f, 11.75f), 0xffffc8a0u},
        {"sleeve at 2", cook, 48, 0, kp(1.75f, 9.0f), 0xffffffffu},
        {"hand at 2.5", cook, 48, pi / 8, kp(3.75f, 11.75f), 0xffffc8a0u},
        {"no hand at 2 then", cook, 48, pi / 8, kp(1.75f, 11.75f), 0xff462a12u},
        {"no sleeve at 2 then", cook, 48, pi / 8, kp(1.75f, 9.0f), 0xffb48c55u},
        // Two bubbles in the first half of each second, one in the second.
        {"left bubble", cook, 48, 0, pot(-0.06f, -0.01f), 0xffe68c3cu},
        {"right bubble", cook, 48, 0, pot(0.08f, -0.01f), 0xffe68c3cu},
        {"no middle bubble", cook, 48, 0, pot(0.0f, -0.035f), wall},
        {"middle bubble", cook, 48, 0.75f, pot(0.0f, -0.02f), 0xffe68c3cu},
        {"no left bubble", cook, 48, 0.75f, pot(-0.06f, -0.01f), wall},
        {"two again", cook, 48, 1.25f, pot(0.08f, -0.01f), 0xffe68c3cu},
        // Steam: 20 pixels a second, starting again after 0.3 s of rise.
        {"steam at rest", cook, 48, 0, puff(0.0f), over(steam, wall)},
        {"steam risen 10 px", cook, 48, 0.5f, puff(10.0f), over(steam, wall)},
        {"not where it was", cook, 48, 0.5f, puff(0.0f), wall},
        {"restarted after 14.4 px", cook, 48, 0.75f, puff(0.6f), over(steam, wall)},
        {"on a tile of 96 still at 20 px a second", cook, 96, 0.75f, puff(15.0f), over(steam, wall)},
        // The jeweler's arm, gems, pulses, neon and bulbs.
        {"jeweler's hand at 5", jew, 48, 0, kp(-2.25f, 4.75f), 0xffffcd91u},
        {"jeweler's sleeve at 5", jew, 48, 0, kp(-1.0f, 7.0f), 0xff643794u},
        {"jeweler's hand at 7", jew, 48, pi / 6, kp(-2.25f, 6.75f), 0xffffcd91u},
        {"red gem lowered", jew, 96, pi / 3, st(0.135f, 0.616f), 0xffdc2850u},
        {"blue gem raised", jew, 96, pi / 3, st(0.305f, 0.608f), 0xffb4d2ebu},
        {"blue gem at rest", jew, 96, 0, st(0.305f, 0.608f), 0xff2864dcu},
        {"red gem at rest", jew, 96, 0, st(0.135f, 0.616f), 0xffb4d2ebu},
        {"roof gem at full pulse", jew, 48, pi / 4, st(0.5f, -0.015f), 0xffdc28dcu},
        {"hat gem at full pulse", jew, 48, pi / 4, kp(5.0f, 1.75f), 0xffdc28dcu},
        {"pendant at full pulse", jew, 48, pi / 4, kp(5.0f, 8.6f), 0xffdc28dcu},
        {"odd bulbs bright at 0.5 s", jew, 48, 0.5f, neon(0.2f, 0.13f), over(0xf0ffdc50u, tubeAt(197))},
        {"even bulbs dim at 0.5 s", jew, 48, 0.5f, neon(0.1f, 0.13f), over(0x3cffdc50u, tubeAt(197))},
        {"tube at level 197", jew, 48, 0.5f, neon(0.021f, 0.5f), tubeAt(197)},
        {"dark tube", jew, 48, 3 * pi / 14, neon(0.021f, 0.5f), tubeAt(0x12)},
        {"all bulbs dim while dark", jew, 48, 3 * pi / 14, neon(0.1f, 0.13f), over(0x3cffdc50u, tubeAt(0x12))},
        // The tree keeper: the crown sways over a still trunk, the tuft bobs.
        {"crown at rest", wood, 48, 0, tree(-0.16f, 0.0f), 0xff328c2du},
        {"crown swayed right", wood, 48, pi / 4, tree(0.28f, 0.0f), 0xff328c2du},
        {"glass where the crown was", wood, 48, pi / 4, tree(-0.16f, 0.0f), 0xff82bee6u},
        {"still trunk", wood, 48, pi / 4, tree(0.0f, 0.25f), 0xff64411cu},
        {"tuft at rest", wood, 96, 0, tree(0.36f, 0.1f), 0xff50be41u},
        {"tuft lowered", wood, 96, pi / 7, tree(0.36f, 0.18f), 0xff50be41u},
        {"glass where the tuft was", wood, 96, pi / 7, tree(0.36f, 0.1f), 0xff82bee6u},
        // The robot: glow and ball at full pulse, pupils, the turning glyph,
        // the running mouth light that wraps from the last segment.
        {"eye glow at full pulse", robot, 48, pi / 7, rb(-1.3f, 16.0f), 0xffff8c0au},
        {"antenna ball at full pulse", robot, 48, pi / 7, rb(0.6f, 20.75f), 0xff28ffa0u},
        {"pupil low at 0", robot, 96, 0, rb(1.95f, 15.7f), 0xffffe682u},
        {"glow above the low pupil", robot, 96, 0, rb(1.95f, 16.55f), 0xffee800au},
        {"glyph diagonal at 45 degrees", robot, 96, 1.5f, rb(0.6f, 8.4f), 0xff3bd1a9u},
        {"other glyph diagonal", robot, 96, 1.5f, rb(-0.6f, 7.2f), 0xff3bd1a9u},
        {"screen where the upright was", robot, 96, 1.5f, rb(0.0f, 9.0f), 0xff003c32u},
        {"mouth light 1 at 0.5 s", robot, 48, 0.5f, rb(-0.65f, 13.95f), 0xfff0c89bu},
        {"mouth light 0 at 0.5 s", robot, 48, 0.5f, rb(-1.75f, 13.95f), 0xff41856du},
        {"mouth light 3 at 0.5 s", robot, 48, 0.5f, rb(1.55f, 13.95f), 0xff1e7864u},
        {"light 3 half way round", robot, 48, 1.75f, rb(1.55f, 13.95f), 0xff98a684u},
        {"light 0 half way round", robot, 48, 1.75f, rb(-1.75f, 13.95f), 0xff98a684u},
        {"light 2 then", robot, 48, 1.75f, rb(0.45f, 13.95f), 0xff1e7864u},
    };
    checkProbes(probes);
}

// The object's clock wraps at 100 s: every drawing shows its first pose
// again.
TEST_F(NpcDrawTest, ClockWrapGivesTheFirstPose) {
    ASSERT_NE(env.renderer, nullptr);
    for (ObjectType type : kAll) {
        WorldObject o(type, 2, 3);
        o.animClock = 99.75f;
        Picture const before = drawn(type, 48, o.animClock);
        o.update(0.25f);
        EXPECT_EQ(o.animClock, 0.0f);
        Picture const after = drawn(type, 48, o.animClock);
        Picture const first = drawn(type, 48, 0.0f);
        EXPECT_TRUE(after.px == first.px) << nameOf(type);
        EXPECT_FALSE(before.px == first.px) << nameOf(type);
    }
}

// The robot's name and marker: centred, at their sizes, in their colours,
// with no dark outline copies (over white, any dark pixel would be one).
TEST_F(NpcDrawTest, RobotTexts) {
    ASSERT_NE(env.renderer, nullptr);
    float heights[2] = {0, 0};
    int k = 0;
    for (float s : {48.0f, 96.0f}) {
        Picture const pic = drawn(ObjectType::QUEST_ROBOT, s, 0.0f, 0xffffffffu);
        Geo const g{s};
        float const cx = g.robot(0, 0).x;
        float const nameBase = g.robot(0, 24).y;
        float const markBase = g.robot(0, 21.5f).y;
        auto inked = [](std::uint32_t p) { return p != 0xffffffffu; };
        Box const name = find(pic, 0, nameBase - 0.3f * s, static_cast<float>(pic.w), nameBase + 0.04f * s, inked);
        ASSERT_GT(name.count, 0) << s;
        EXPECT_NEAR(name.midX(), cx, 1.5f) << s;
        EXPECT_LE(name.bottom, nameBase + 1) << "no descenders in the name";
        EXPECT_GE(name.top, nameBase - 0.22f * s) << "text size 0.22 s";
        heights[k++] = static_cast<float>(name.bottom - name.top + 1);
        // Blends of the name's colour over white only.
        Box const off = find(pic, 0, nameBase - 0.3f * s, static_cast<float>(pic.w), nameBase + 0.04f * s,
                             [](std::uint32_t p) { return ((p >> 8) & 255u) < 0xc6u || ((p >> 16) & 255u) < 0x26u; });
        EXPECT_EQ(off.count, 0) << s;
        EXPECT_GT(find(pic, 0, 0, static_cast<float>(pic.w), nameBase + 1, near(0xff28c8a0u, 3)).count, 0) << s;

        // The marker down to the top of the antenna ball, where the robot
        // begins.
        Box const mark = find(pic, 0, nameBase + 0.04f * s, static_cast<float>(pic.w), markBase, inked);
        ASSERT_GT(mark.count, 0) << s;
        EXPECT_NEAR(mark.midX(), cx, 1.0f + 0.03f * s) << s;
        EXPECT_GE(mark.top, markBase - 0.2f * s) << "text size 0.2 s";
        Box const offMark = find(pic, 0, nameBase + 0.04f * s, static_cast<float>(pic.w), markBase,
                                 [](std::uint32_t p) { return ((p >> 16) & 255u) < 0xfau; });
        EXPECT_EQ(offMark.count, 0) << s;
        EXPECT_GT(find(pic, 0, 0, static_cast<float>(pic.w), markBase, near(0xffffd700u, 3)).count, 0) << s;
    }
    EXPECT_NEAR(heights[1] / heights[0], 2.0f, 0.25f) << "the texts grow with the tile";
}

// "KREIDLING" in the tube: left edge measured so that it sits centred, its
// glow copy larger and a little to the left, lit or dark with the tube.
TEST_F(NpcDrawTest, NeonName) {
    ASSERT_NE(env.renderer, nullptr);
    std::uint32_t const back = 0xff0c0516u;
    for (float s : {48.0f, 96.0f}) {
        Geo const g{s};
        Pt const tl = g.neon(0.04f, 0.24f);
        Pt const br = g.neon(0.96f, 0.76f);
        float const sh = 0.12f * 3.2f * s;
        for (float t : {0.0f, 3.0f * 3.14159265f / 14.0f}) {
            bool const lit = t == 0.0f;
            Picture const pic = drawn(ObjectType::JEWELER_NPC, s, t);
            auto inked = [&](std::uint32_t p) { return gfxtest::channelDiff(p, back) > 1; };
            Box const all = find(pic, tl.x, tl.y, br.x, br.y, inked);
            std::uint32_t const glow = lit ? 0x4aff3cffu : 0x06ff3cffu;
            std::uint32_t const main = lit ? 0xd4ff3cffu : 0x12ff3cffu;
            // Red tells the passes apart: the main text over the sign is
            // redder than any glow, and nothing is redder than the main
            // text over its glow.
            auto red = [](std::uint32_t p) { return static_cast<int>((p >> 16) & 255u); };
            int const mainRed = red(over(main, back));
            int const topRed = red(over(main, over(glow, back)));
            ASSERT_GT(mainRed, red(over(glow, back)) + 4);
            Box const core = find(pic, tl.x, tl.y, br.x, br.y, [&](std::uint32_t p) { return red(p) >= mainRed - 2; });
            ASSERT_GT(core.count, 3) << s << " " << t;
            EXPECT_NEAR(core.midX(), g.neon(0.5f, 0).x, 2.0f) << s << " " << t;
            EXPECT_LE(core.bottom, g.neon(0, 0.72f).y + 1) << "on its baseline";
            EXPECT_LE(static_cast<float>(core.bottom - core.top + 1), 0.52f * sh) << "never above 0.52 sh";
            EXPECT_LT(all.left, core.left) << "the glow starts further left";
            EXPECT_GT(all.right, core.right) << "and is larger";
            Box const brighter =
                find(pic, tl.x, tl.y, br.x, br.y, [&](std::uint32_t p) { return red(p) > topRed + 3; });
            EXPECT_EQ(brighter.count, 0) << s << " " << t;
        }
    }
}

// The firewood sign's letters: each centred in its slot and shrunk to fit
// it, with its own brightness of the wave; letter 0 at clock 0 glows in
// 0xa7ffc832 and is drawn in 0xffd9c356.
TEST_F(NpcDrawTest, FirewoodLetters) {
    ASSERT_NE(env.renderer, nullptr);
    std::uint32_t const board = 0xff1e160cu;
    auto letterColour = [](float t, int j) {
        float const w = 0.5f + 0.5f * std::sin(3.0f * t + 0.7f * static_cast<float>(j));
        int const c = std::min(255, static_cast<int>(75.0f * w) + 180);
        return 0xff000000u | static_cast<std::uint32_t>(c) << 16 |
               static_cast<std::uint32_t>(std::min(255, static_cast<int>(0.9f * static_cast<float>(c)))) << 8 |
               static_cast<std::uint32_t>(std::min(255, static_cast<int>(0.4f * static_cast<float>(c))));
    };
    EXPECT_EQ(letterColour(0, 0), 0xffd9c356u);
    for (float s : {48.0f, 96.0f}) {
        Geo const g{s};
        float const sw = 0.9f * 4.0f * s;
        float const cw = 0.85f * sw / 16.0f;
        float const mid = g.wood(0.5f, 0).x;
        float const top = g.wood(0, 0.02f).y;
        float const bottom = top + 0.14f * 3.0f * s;
        for (float t : {0.0f, 1.3f}) {
            Picture const pic = drawn(ObjectType::WOOD_NPC, s, t);
            for (int j = 0; j < 16; ++j) {
                float const cx = mid - 7.5f * cw + static_cast<float>(j) * cw;
                std::uint32_t const colour = letterColour(t, j);
                // The letter's solid strokes: pixels of exactly its colour
                // next to another one (an edge pixel of a neighbour may
                // blend into the same colour, but not two side by side).
                // Looked for a slot to either side, as far as a letter that
                // did not shrink would reach.
                auto solid = [&](int x, int y) {
                    return x >= 0 && x < pic.w && pic.at(x, y) == colour;
                };
                Box letter;
                for (int y = static_cast<int>(top); y < static_cast<int>(bottom); ++y)
                    for (int x = static_cast<int>(cx - 1.5f * cw); x < static_cast<int>(cx + 1.5f * cw); ++x)
                        if (solid(x, y) && (solid(x - 1, y) || solid(x + 1, y) || pic.at(x, y - 1) == colour ||
                                            pic.at(x, y + 1) == colour))
                            letter.add(x, y);
                // At tile 48 the strokes are too thin to be sure of.
                if (s < 96.0f) continue;
                ASSERT_GT(letter.count, 0) << s << " t=" << t << " letter " << j;
                EXPECT_GE(static_cast<float>(letter.left), cx - 0.5f * cw) << s << " t=" << t << " j=" << j;
                EXPECT_LE(static_cast<float>(letter.right) + 1.0f, cx + 0.5f * cw) << s << " t=" << t << " j=" << j;
            }
        }
        // Letter 0's glow shows round the letter, the larger copy under it.
        Picture const pic = drawn(ObjectType::WOOD_NPC, s, 0.0f);
        float const cx0 = mid - 7.5f * cw;
        EXPECT_GT(find(pic, cx0 - cw, top, cx0 + 0.5f * cw, bottom, near(over(0xa7ffc832u, board), 2)).count, 0) << s;
        EXPECT_GT(find(pic, cx0 - 0.5f * cw, top, cx0 + 0.5f * cw, bottom, near(0xffd9c356u, 0)).count, 0) << s;
    }
}

// No snow band and no name sign on these kinds; the drawers that write
// text leave the alignment at Left, and every drawer the style at Fill.
TEST_F(NpcDrawTest, NoExtrasAndThePaintPutBack) {
    ASSERT_NE(env.renderer, nullptr);
    for (ObjectType type : kAll) {
        EXPECT_TRUE(game::nameSignText(type).empty()) << nameOf(type);
        game::SnowBand band{};
        EXPECT_FALSE(game::genericSnowBand(type, &band)) << nameOf(type);
        Picture const bare = drawn(type, 48, 0.0f);
        Picture const snowed = drawn(type, 48, 0.0f, kBack, 1.0f);
        EXPECT_TRUE(bare.px == snowed.px) << nameOf(type);
        gfx::Paint paint;
        paint.align = gfx::Paint::Right;
        paint.style = gfx::Paint::Stroke;
        Picture const stroked = drawn(type, 48, 0.0f, kBack, 0.0f, &paint);
        EXPECT_TRUE(stroked.px == bare.px) << nameOf(type) << " fills whatever style it is handed";
        EXPECT_EQ(paint.style, gfx::Paint::Fill) << nameOf(type);
        if (type == ObjectType::WOOD_NPC || type == ObjectType::QUEST_ROBOT || type == ObjectType::JEWELER_NPC) {
            EXPECT_EQ(paint.align, gfx::Paint::Left) << nameOf(type);
        }
    }
}

// Each stall alone at tile 96, kept for a look.
TEST_F(NpcDrawTest, PicturesAtTile96) {
    ASSERT_NE(env.renderer, nullptr);
    for (ObjectType type : kAll) {
        Picture const pic = drawn(type, 96, 0.0f, kBack, 0.0f, nullptr, std::string("npc_") + nameOf(type) + "_96.png");
        ASSERT_FALSE(pic.px.empty());
        // Nothing reaches the picture's edge: the drawing fits its extent.
        for (int x = 0; x < pic.w; ++x) {
            EXPECT_EQ(pic.at(x, 0), kBack) << nameOf(type);
            EXPECT_EQ(pic.at(x, pic.h - 1), kBack) << nameOf(type);
        }
    }
}

// The village of a generated world: the six drawn by the world's pass at
// their places, at 1280x720 with all six in view, and a steady run of
// frames makes no new texture once the first ones made theirs.
TEST_F(NpcDrawTest, VillageOfAGeneratedWorld) {
    game::WorldSight sight;
    ASSERT_NE(env.renderer, nullptr);
    constexpr int kW = 1280, kH = 720, kTile = 36;
    game::World world(240, 240, kTile);
    world.weather.wind.strength = 0.0f;
    world.weather.snow.cover = 0.0f;
    int const cx = world.width / 2, cy = world.height / 2;
    // From the firewood stall on the left to the robot on the right.
    sight.camera.centerOn(world, (static_cast<float>(cx) - 3.5f) * kTile, (static_cast<float>(cy) + 4.0f) * kTile, kW, kH);
    std::vector<WorldObject*> six;
    for (auto const& o : world.objects.all())
        for (ObjectType type : kAll)
            if (o->type == type) six.push_back(o.get());
    ASSERT_EQ(six.size(), 6u);

    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(kW, kH));
    ASSERT_NE(bitmap, nullptr);
    auto frame = [&](float t, char const* keepAs) {
        for (WorldObject* o : six) o->animClock = t;
        {
            gfx::Canvas canvas = bitmap->beginDraw();
            canvas.drawColor(0xff000000u);
            gfx::Paint paint;
            gfx::beginFrame();
            game::drawWorld(world, sight, canvas, paint);
        }
        if (keepAs) gfxtest::keepPicture(*bitmap, keepAs);
        Picture pic;
        pic.px = bitmap->readPixels();
        pic.w = kW;
        pic.h = kH;
        return pic;
    };
    for (float t : {0.0f, 1.3f}) {
        Picture const pic = frame(t, t == 0.0f ? "npc_village_t0.png" : "npc_village_t1.3.png");
        for (WorldObject const* o : six) {
            float const x = static_cast<float>(o->x() * kTile) - sight.camera.x;
            float const y = static_cast<float>(o->y() * kTile) - sight.camera.y;
            ASSERT_TRUE(x > 1.5f * kTile && x < kW - 1.2f * kTile && y > 2.3f * kTile && y < kH - kTile)
                << nameOf(o->type);
            // A point of each drawing that no neighbour covers.
            Geo const g{kTile, x, y};
            struct Mark {
                ObjectType type;
                Pt at;
                std::uint32_t colour;
            };
            Mark const kMarks[] = {
                {ObjectType::SHOP_NPC, g.stall(0.2f, 0.85f), 0xff82786eu},
                {ObjectType::COOK_NPC, g.stall(0.35f, 0.45f), 0xffe1d7c3u},
                {ObjectType::ARMORER_NPC, g.stall(0.12f, 0.43f), 0xffe6b450u},
                {ObjectType::JEWELER_NPC, g.stall(0.2f, 0.85f), 0xff5f5073u},
                {ObjectType::WOOD_NPC, g.wood(0.2f, 0.45f), 0xff784b23u},
                {ObjectType::QUEST_ROBOT, g.robot(0.0f, 12.0f), 0xff3e4a5cu},
            };
            for (Mark const& m : kMarks) {
                if (m.type != o->type) continue;
                std::uint32_t const got = pic.at(m.at.x, m.at.y);
                EXPECT_LE(gfxtest::channelDiff(got, m.colour), 2)
                    << nameOf(o->type) << " t=" << t << std::hex << " got " << got;
            }
        }
    }
    std::uint64_t made = 0;
    for (int i = 0; i < 40; ++i) {
        frame(2.0f + 0.05f * static_cast<float>(i), nullptr);
        if (i == 2) made = gfx::detail::texturesCreated();
    }
    EXPECT_EQ(gfx::detail::texturesCreated(), made) << "the letters change colour, not text";
}

}  // namespace
