// Fences, walls, gates and the tesla coil drawn through the object dispatch
// at tile 48: one table of probes at the centres of the pieces' visible
// rectangles, the counts that a probe cannot show (windings, sparks, rivet
// size), the bolt, and pictures of a fenced pen, a walled yard and coils.
#include "game/view/world_object_draw_fences.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/build_pieces.h"
#include "game/view/object_pictures.h"
#include "game/view/world_draw.h"
#include "game/view/world_object_draw.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"

namespace {

using gfxtest::over;
using game::ObjectType;
using game::Season;
using game::World;
using game::WorldObject;

// At 48 pixels a twelfth of the tile is exactly 4 pixels, and a quarter, a third and a half of it
// (12, 16 and 24) are whole too. The probes' coordinates are chosen for this size; with another
// one, points in narrow joints and highlights could fall on a neighbouring pixel.
constexpr int kS = 48;
constexpr float kU = kS / 12.0f;
// Opaque dark grey, written as alpha, red, green, blue. A probe that expects exactly this value
// says that nothing was drawn there, so no piece may use the colour itself.
constexpr std::uint32_t kBack = 0xff202020u;
// The anchor tile's corner on the test canvas: room for a tall coil above
// and a wall's shadow below.
constexpr int kAx = 2 * kS;
constexpr int kAy = 3 * kS;
// The bolt test depends on this width: its bolt ends at x = 96 + 24 + 2.2 x 48 = 225.6 and the
// flash reaches 4.8 pixels further, to 230.4, inside 240. A longer bolt or a narrower canvas would
// move its probes off the picture.
constexpr int kW = 5 * kS;
constexpr int kH = 6 * kS;

using objtest::Picture;

// Adds the shared background, the anchor and the length of a twelfth to each picture, so that
// probes can give their points in twelfths from the anchor. Those units fit only drawings made at
// tile kS from (kAx, kAy); a test with another tile size has to read pixels by their plain
// position.
Picture render(int w, int h, std::function<void(gfx::Canvas&, gfx::Paint&)> const& draw,
               char const* keepAs = nullptr) {
    // The braces carry the origin and the unit in that order; they must match the anchor and the
    // tile size that the draw callback uses, or every probe shifts.
    return objtest::render(w, h, kBack, draw, keepAs, {kAx, kAy, kU});
}

// The object through the dispatch with its anchor at (kAx, kAy).
Picture drawn(WorldObject const& o) {
    // Apart from the object the arguments stay fixed: Spring, zeros and false. Two pictures from
    // this helper therefore differ only by what is set on the object, which the comparisons
    // between pictures rely on.
    return render(kW, kH, [&](gfx::Canvas& c, gfx::Paint& p) {
        game::drawWorldObject(o, c, p, kAx, kAy, kS, 0.0f, 0.0f, Season::Spring, 0.0f, false, false);
    });
}

// Makes a loose object that belongs to the caller and to no world. Its tile (2, 3) does not decide
// where it appears, because the draw calls here are given the anchor's pixel position. For pieces
// with several layouts, dir selects the one to draw.
std::unique_ptr<WorldObject> piece(ObjectType type, int dir, bool open = false) {
    auto o = std::make_unique<WorldObject>(type, 2, 3);
    o->fenceDir = dir;
    // Sparks move with this clock. Holding it at zero keeps the first spark where the charge test
    // looks for it, and lets two coils with the same charge give the same picture.
    o->animClock = 0.0f;
    if (open) {
        // Only the world opens gates; it needs no map of its own for that.
        World world(2, 2, kS, World::BareGround{});
        // The object is passed by reference and never added, so the short-lived world can go at
        // the end of this block while the object lives on in its unique_ptr.
        world.objects.setGateOpen(*o, true);
    }
    return o;
}

// GoogleTest builds a new fixture for each test, so each one gets its own environment before its
// body runs. The tests check the renderer first, with an ASSERT, since nothing after that makes
// sense without one.
class FencesDrawTest : public ::testing::Test {
protected:
    gfxtest::Env env{false, 64, 64};
};

// Draws a fresh object for each row of the table and compares one pixel. Taking points near the
// middle of a visible rectangle keeps them off its edges, so a failure means a wrong colour, a
// wrong place or a wrong painting order rather than a rounding difference at a border.
TEST_F(FencesDrawTest, ProbesAtTheCentresOfTheRectangles) {
    ASSERT_NE(env.renderer, nullptr);
    using OT = ObjectType;
    // See-through parts are expected as the blend over what lies below them: joints over brick,
    // shadows over the background. If the brick's colour changes, the joint's changes with it, so
    // both are written from the same value.
    std::uint32_t const brick = 0xff7e4a3eu, brickJoint = over(0x46281410u, 0xff7e4a3eu);
    // The outer band has half the alpha of the inner one, 0x23 against 0x46 (35 against 70).
    std::uint32_t const shadow = over(0x46000000u, kBack), shadow2 = over(0x23000000u, kBack);
    struct Probe {
        char const* what;
        OT type;
        int dir;
        bool open;
        // Here a runs to the right and c downwards. Values outside 0 to 12 are valid and leave the
        // anchor's tile: c = -6.05 is about 24 pixels above it, in a wall's upper edge, and c = 13
        // is 4 pixels below it, in the shadow.
        float a, c;  // twelfths of the tile from the anchor's corner
        std::uint32_t colour;
    };
    // Wall rows follow from the face, which runs from -6.6 to 12 twelfths, 18.6 in all. Five brick
    // courses are 3.72 each, so course 1 covers -2.88 to 0.84 and its bed joint is met at -2.675.
    // Four iron courses are 4.65 each, so course 1 covers -1.95 to 2.7. Rows for dir 3, 7 and -1
    // matter for fences: each odd value turns the rails down, and in C++ -1 % 2 is -1, so a test
    // for a remainder of exactly 1 would miss it.
    Probe const probes[] = {
        // Fence across: two rails with tops and shine, five pointed pickets.
        {"fence 0: upper rail's shine", OT::FENCE, 0, false, 2.75f, 4.4f, 0xffaf7d41u},
        {"fence 0: upper rail", OT::FENCE, 0, false, 2.75f, 5.15f, 0xff784e23u},
        {"fence 0: between the rails", OT::FENCE, 0, false, 2.75f, 6.25f, kBack},
        {"fence 0: lower rail's shine", OT::FENCE, 0, false, 2.75f, 7.4f, 0xffaf7d41u},
        {"fence 0: picket", OT::FENCE, 0, false, 1.85f, 8.0f, 0xff69441eu},
        {"fence 0: picket's light", OT::FENCE, 0, false, 1.15f, 4.5f, 0xff875a2au},
        {"fence 0: tip, middle step", OT::FENCE, 0, false, 1.4f, 1.3f, 0xff412810u},
        {"fence 0: tip, top step", OT::FENCE, 0, false, 1.4f, 0.65f, 0xff412810u},
        {"fence 0: above the tip", OT::FENCE, 0, false, 1.4f, 0.1f, kBack},
        {"fence 0: third picket", OT::FENCE, 0, false, 6.9f, 8.0f, 0xff69441eu},
        {"fence 0: fifth picket reaches past the edge", OT::FENCE, 0, false, 12.4f, 8.0f, 0xff69441eu},
        // Fence down: two upright rails, five cross boards.
        {"fence 1: left rail", OT::FENCE, 1, false, 5.15f, 2.75f, 0xff784e23u},
        {"fence 1: left rail's lit side", OT::FENCE, 1, false, 4.4f, 2.75f, 0xff966430u},
        {"fence 1: between the rails", OT::FENCE, 1, false, 6.25f, 2.75f, kBack},
        {"fence 1: right rail's lit side", OT::FENCE, 1, false, 7.4f, 2.75f, 0xff966430u},
        {"fence 1: right rail", OT::FENCE, 1, false, 8.15f, 2.75f, 0xff784e23u},
        {"fence 1: board", OT::FENCE, 1, false, 8.3f, 1.4f, 0xff69441eu},
        {"fence 1: board's light", OT::FENCE, 1, false, 4.75f, 1.2f, 0xff875a2au},
        {"fence 1: board's dark mark", OT::FENCE, 1, false, 6.25f, 1.35f, 0xff412810u},
        {"fence 1: last board", OT::FENCE, 1, false, 8.3f, 12.4f, 0xff69441eu},
        {"fence 0: nothing beside the rails", OT::FENCE, 0, false, 5.15f, 11.0f, kBack},
        {"fence 3: rails down", OT::FENCE, 3, false, 5.15f, 2.75f, 0xff784e23u},
        {"fence 7: rails down", OT::FENCE, 7, false, 5.15f, 2.75f, 0xff784e23u},
        {"fence -1: rails down", OT::FENCE, -1, false, 5.15f, 2.75f, 0xff784e23u},
        // Fence corner: centre post and the arms' end posts.
        {"corner: post's dark mark", OT::FENCE_CORNER, 0, false, 6.0f, 5.75f, 0xff412810u},
        {"corner: post's light", OT::FENCE_CORNER, 0, false, 5.0f, 4.7f, 0xff875a2au},
        {"corner: post", OT::FENCE_CORNER, 0, false, 7.4f, 7.4f, 0xff69441eu},
        {"corner: right rail's top", OT::FENCE_CORNER, 0, false, 9.0f, 4.75f, 0xff966430u},
        {"corner: right end post's face", OT::FENCE_CORNER, 0, false, 11.25f, 6.0f, 0xff69441eu},
        {"corner: lower rail's lit side", OT::FENCE_CORNER, 0, false, 4.75f, 9.0f, 0xff966430u},
        {"corner: lower end post's face", OT::FENCE_CORNER, 0, false, 7.5f, 11.25f, 0xff69441eu},
        {"corner: lower end post's cap", OT::FENCE_CORNER, 0, false, 6.0f, 11.25f, 0xff412810u},
        {"corner 2: upper end post's cap", OT::FENCE_CORNER, 2, false, 6.0f, 0.75f, 0xff412810u},
        {"corner 2: left end post's face", OT::FENCE_CORNER, 2, false, 0.75f, 6.0f, 0xff69441eu},
        // Gate with posts left and right.
        {"gate 0: board", OT::GATE, 0, false, 4.0f, 3.0f, 0xff785226u},
        {"gate 0: board's highlight", OT::GATE, 0, false, 4.0f, 2.35f, 0xff916937u},
        {"gate 0: brace", OT::GATE, 0, false, 6.0f, 3.0f, 0xff503416u},
        {"gate 0: between two boards", OT::GATE, 0, false, 4.0f, 4.0f, kBack},
        {"gate 0: left post's face", OT::GATE, 0, false, 1.25f, 6.0f, 0xff734e23u},
        {"gate 0: right post's face", OT::GATE, 0, false, 10.75f, 6.0f, 0xff734e23u},
        {"gate 0: left cap", OT::GATE, 0, false, 1.25f, 0.8f, 0xff8c8c8cu},
        {"gate 0: right cap", OT::GATE, 0, false, 10.75f, 0.8f, 0xff8c8c8cu},
        {"gate 0: hinge", OT::GATE, 0, false, 2.25f, 3.4f, 0xff464646u},
        {"gate 0 open: leaf", OT::GATE, 0, true, 3.4f, 6.0f, 0xff8c6932u},
        {"gate 0 open: leaf's highlight", OT::GATE, 0, true, 2.7f, 6.0f, 0xffa58246u},
        {"gate 0 open: the passage", OT::GATE, 0, true, 6.0f, 6.0f, kBack},
        {"gate 0 open: no boards", OT::GATE, 0, true, 4.0f, 3.0f, kBack},
        {"gate 0 open: posts stay", OT::GATE, 0, true, 10.75f, 6.0f, 0xff734e23u},
        {"gate 2: brace", OT::GATE, 2, false, 6.0f, 3.0f, 0xff503416u},
        // Gate with posts top and bottom.
        {"gate 1: board", OT::GATE, 1, false, 3.0f, 4.0f, 0xff785226u},
        {"gate 1: brace", OT::GATE, 1, false, 3.0f, 6.0f, 0xff503416u},
        {"gate 1: top post's face", OT::GATE, 1, false, 6.0f, 1.25f, 0xff734e23u},
        {"gate 1: bottom post's face", OT::GATE, 1, false, 6.0f, 10.75f, 0xff734e23u},
        {"gate 1: top cap", OT::GATE, 1, false, 0.8f, 1.25f, 0xff8c8c8cu},
        {"gate 1: bottom cap", OT::GATE, 1, false, 0.8f, 10.75f, 0xff8c8c8cu},
        {"gate 1: hinge", OT::GATE, 1, false, 3.4f, 2.25f, 0xff464646u},
        {"gate 1 open: leaf", OT::GATE, 1, true, 6.0f, 3.4f, 0xff8c6932u},
        {"gate 1 open: leaf's highlight", OT::GATE, 1, true, 6.0f, 2.7f, 0xffa58246u},
        {"gate 1 open: the passage", OT::GATE, 1, true, 6.0f, 6.0f, kBack},
        {"gate 3: brace", OT::GATE, 3, false, 3.0f, 6.0f, 0xff503416u},
        {"gate 5: brace", OT::GATE, 5, false, 3.0f, 6.0f, 0xff503416u},
        // Brick wall across: five courses, head joints alternating between a
        // third and two thirds across, the face's coping and no cap.
        {"brick 0: coping, no cap", OT::WALL_BRICK, 0, false, 6.0f, -6.05f, 0xffa86858u},
        {"brick 0: brick", OT::WALL_BRICK, 0, false, 1.0f, -3.5f, brick},
        {"brick 0: head joint, course 0", OT::WALL_BRICK, 0, false, 4.17f, -4.0f, brickJoint},
        {"brick 0: no joint at two thirds, course 0", OT::WALL_BRICK, 0, false, 8.13f, -4.0f, brick},
        {"brick 0: head joint, course 1", OT::WALL_BRICK, 0, false, 8.13f, -1.0f, brickJoint},
        {"brick 0: no joint at a third, course 1", OT::WALL_BRICK, 0, false, 4.17f, -1.0f, brick},
        {"brick 0: bed joint, course 1", OT::WALL_BRICK, 0, false, 1.0f, -2.675f, brickJoint},
        {"brick 0: shadow", OT::WALL_BRICK, 0, false, 6.0f, 13.0f, shadow},
        {"brick 0: outer shadow", OT::WALL_BRICK, 0, false, 6.0f, 15.7f, shadow2},
        {"brick 0: below the shadow", OT::WALL_BRICK, 0, false, 6.0f, 17.0f, kBack},
        {"brick 0: above the wall", OT::WALL_BRICK, 0, false, 6.0f, -6.8f, kBack},
        {"brick 2: cap over the left half", OT::WALL_BRICK, 2, false, 3.0f, -6.05f, 0xffb27462u},
        {"brick 2: right half empty", OT::WALL_BRICK, 2, false, 9.0f, 0.0f, kBack},
        {"brick 2: shadow under the left half", OT::WALL_BRICK, 2, false, 3.0f, 13.0f, shadow},
        {"brick 2: none under the right", OT::WALL_BRICK, 2, false, 9.0f, 13.0f, kBack},
        {"brick 3: cap over the right half", OT::WALL_BRICK, 3, false, 9.0f, -6.05f, 0xffb27462u},
        {"brick 3: left half empty", OT::WALL_BRICK, 3, false, 3.0f, 0.0f, kBack},
        {"brick 1: centred cap", OT::WALL_BRICK, 1, false, 6.0f, -6.05f, 0xffb27462u},
        {"brick 1: left quarter empty", OT::WALL_BRICK, 1, false, 1.5f, 0.0f, kBack},
        {"brick 1: right quarter empty", OT::WALL_BRICK, 1, false, 10.5f, 0.0f, kBack},
        {"brick 6: centred as 1", OT::WALL_BRICK, 6, false, 1.5f, 0.0f, kBack},
        // Iron wall across: riveted blocks in four courses.
        {"iron 0: coping", OT::WALL_IRON, 0, false, 6.0f, -6.18f, 0xffb0bac8u},
        {"iron 0: course 0, first block", OT::WALL_IRON, 0, false, 3.0f, -4.0f, 0xff70757eu},
        {"iron 0: course 0, second block", OT::WALL_IRON, 0, false, 9.0f, -4.0f, 0xff585c64u},
        {"iron 0: course 0, bottom shade", OT::WALL_IRON, 0, false, 3.0f, -2.6f, over(0x5a14181eu, 0xff70757eu)},
        {"iron 0: rivet", OT::WALL_IRON, 0, false, 0.75f, -4.7f, 0xff969eaau},
        {"iron 0: course 1 starts with the fill", OT::WALL_IRON, 0, false, 1.5f, 0.0f, 0xff60646cu},
        {"iron 0: course 1, block from a quarter", OT::WALL_IRON, 0, false, 6.0f, 0.0f, 0xff585c64u},
        {"iron 0: course 1, block cut at the edge", OT::WALL_IRON, 0, false, 10.5f, 1.0f, 0xff70757eu},
        {"iron 0: course 1, gap at the face's edge", OT::WALL_IRON, 0, false, 11.9f, 1.0f, 0xff60646cu},
        {"iron 3: cap over the right half", OT::WALL_IRON, 3, false, 9.0f, -6.05f, 0xff928e87u},
        {"iron 3: left half empty", OT::WALL_IRON, 3, false, 3.0f, 0.0f, kBack},
        // Wall corners: quoins on the variant's side, a cap for 0, 1 and > 3.
        {"brick corner 2: shadow across the tile", OT::WALL_BRICK_CORNER, 2, false, 9.0f, 13.0f, shadow},
        {"brick corner 2: face across the tile", OT::WALL_BRICK_CORNER, 2, false, 6.0f, -3.5f, brick},
        {"brick corner 0: quoin of an even row", OT::WALL_BRICK_CORNER, 0, false, 2.0f, 0.5f, 0xff965c4cu},
        {"brick corner 0: beside an odd row's quoin", OT::WALL_BRICK_CORNER, 0, false, 2.0f, -2.2f, brick},
        {"brick corner 0: between two rows", OT::WALL_BRICK_CORNER, 0, false, 0.75f, -4.1f, brick},
        {"brick corner 1: quoin of an even row", OT::WALL_BRICK_CORNER, 1, false, 10.0f, 0.5f, 0xff965c4cu},
        {"brick corner 0: last row", OT::WALL_BRICK_CORNER, 0, false, 0.75f, 10.0f, 0xff965c4cu},
        {"iron corner 1: quoin", OT::WALL_IRON_CORNER, 1, false, 11.25f, -2.2f, 0xff7a7670u},
        {"iron corner 1: cap", OT::WALL_IRON_CORNER, 1, false, 6.0f, -6.05f, 0xff928e87u},
        {"iron corner 3: coping, no cap", OT::WALL_IRON_CORNER, 3, false, 6.0f, -6.18f, 0xffb0bac8u},
        // Wall gate across: two piers and a door.
        {"wall gate 0: door", OT::WALL_GATE, 0, false, 3.0f, 5.0f, 0xff7a5428u},
        {"wall gate 0: door's top", OT::WALL_GATE, 0, false, 3.0f, -4.6f, 0xff966e3cu},
        {"wall gate 0: plank gap", OT::WALL_GATE, 0, false, 3.0f, -1.75f, over(0x5a3c2610u, 0xff7a5428u)},
        {"wall gate 0: lower plank gap", OT::WALL_GATE, 0, false, 3.0f, 1.75f, over(0x5a3c2610u, 0xff7a5428u)},
        {"wall gate 0: lock plate", OT::WALL_GATE, 0, false, 6.0f, 0.0f, 0xff5a5a60u},
        {"wall gate 0: left pier", OT::WALL_GATE, 0, false, 0.4f, 6.0f, brick},
        {"wall gate 0: right pier", OT::WALL_GATE, 0, false, 11.4f, 6.0f, brick},
        {"wall gate 0: open sky over the door", OT::WALL_GATE, 0, false, 6.0f, -6.0f, kBack},
        {"wall gate 0: shadow", OT::WALL_GATE, 0, false, 6.0f, 13.0f, shadow},
        {"wall gate 0: one shadow band only", OT::WALL_GATE, 0, false, 6.0f, 15.7f, kBack},
        {"wall gate 0 open: left leaf", OT::WALL_GATE, 0, true, 1.85f, 5.0f, 0xff96703au},
        {"wall gate 0 open: right leaf", OT::WALL_GATE, 0, true, 10.15f, 5.0f, 0xff96703au},
        {"wall gate 0 open: leaf's top", OT::WALL_GATE, 0, true, 1.85f, -5.2f, 0xffb28c50u},
        {"wall gate 0 open: the passage", OT::WALL_GATE, 0, true, 6.0f, 5.0f, kBack},
        {"wall gate 0 open: no lock", OT::WALL_GATE, 0, true, 6.0f, 0.0f, kBack},
        // Wall gate along the tile, in the left half.
        {"wall gate 2: door", OT::WALL_GATE, 2, false, 3.0f, 5.0f, 0xff7a5428u},
        {"wall gate 2: frame's top band", OT::WALL_GATE, 2, false, 3.0f, -4.25f, 0xffc49e5cu},
        {"wall gate 2: frame's bottom band", OT::WALL_GATE, 2, false, 3.0f, 10.35f, 0xffc49e5cu},
        {"wall gate 2: frame's left band", OT::WALL_GATE, 2, false, 0.35f, 5.0f, 0xffc49e5cu},
        {"wall gate 2: frame's right band", OT::WALL_GATE, 2, false, 5.65f, 5.0f, 0xffc49e5cu},
        {"wall gate 2: plank gap", OT::WALL_GATE, 2, false, 3.0f, -0.65f, over(0x6e3c2610u, 0xff7a5428u)},
        {"wall gate 2: iron band", OT::WALL_GATE, 2, false, 3.0f, 1.85f, 0xff787a82u},
        {"wall gate 2: iron band's light", OT::WALL_GATE, 2, false, 3.0f, 1.05f, 0xffb4b8c4u},
        {"wall gate 2: lintel", OT::WALL_GATE, 2, false, 3.0f, -5.6f, brick},
        {"wall gate 2: sill", OT::WALL_GATE, 2, false, 3.0f, 11.35f, brick},
        {"wall gate 2: right half empty", OT::WALL_GATE, 2, false, 9.0f, 5.0f, kBack},
        {"wall gate 2: no shadow on the right", OT::WALL_GATE, 2, false, 9.0f, 13.0f, kBack},
        {"wall gate 2 open: door's top edge", OT::WALL_GATE, 2, true, 3.0f, -4.05f, 0xff96703au},
        {"wall gate 2 open: its light", OT::WALL_GATE, 2, true, 0.4f, -4.05f, 0xffb28c50u},
        {"wall gate 2 open: door's bottom edge", OT::WALL_GATE, 2, true, 3.0f, 10.15f, 0xff96703au},
        {"wall gate 2 open: the passage", OT::WALL_GATE, 2, true, 3.0f, 5.0f, kBack},
        {"wall gate 2 open: sill stays", OT::WALL_GATE, 2, true, 3.0f, 11.35f, brick},
        {"wall gate 3: door on the right", OT::WALL_GATE, 3, false, 9.0f, 5.0f, 0xff7a5428u},
        {"wall gate 3: left half empty", OT::WALL_GATE, 3, false, 3.0f, 5.0f, kBack},
        {"wall gate 1: centred door", OT::WALL_GATE, 1, false, 6.0f, 5.0f, 0xff7a5428u},
        {"wall gate 1: left quarter empty", OT::WALL_GATE, 1, false, 1.5f, 5.0f, kBack},
        // Tesla coil, first tier, uncharged.
        {"coil: shadow", OT::TESLA_COIL, 0, false, 1.5f, 12.5f, shadow},
        {"coil: base", OT::TESLA_COIL, 0, false, 3.0f, 11.0f, 0xff262220u},
        {"coil: plinth", OT::TESLA_COIL, 0, false, 4.0f, 9.7f, 0xff3a3430u},
        {"coil: plinth's top", OT::TESLA_COIL, 0, false, 6.0f, 9.2f, 0xff4c443eu},
        {"coil: left terminal", OT::TESLA_COIL, 0, false, 4.2f, 8.8f, 0xffc4963eu},
        {"coil: right terminal", OT::TESLA_COIL, 0, false, 7.8f, 8.8f, 0xffc4963eu},
        {"coil: column between two windings", OT::TESLA_COIL, 0, false, 6.0f, -1.52f, 0xff423a32u},
        {"coil: beside the column", OT::TESLA_COIL, 0, false, 8.0f, -1.52f, kBack},
        {"coil: lowest winding unlit", OT::TESLA_COIL, 0, false, 8.0f, 8.267f, 0xff946030u},
        {"coil: top load", OT::TESLA_COIL, 0, false, 4.0f, -3.25f, 0xff9698a0u},
        {"coil: top load's light", OT::TESLA_COIL, 0, false, 4.0f, -3.8f, 0xffced2dcu},
        {"coil: top load's shade", OT::TESLA_COIL, 0, false, 4.0f, -2.75f, 0xff60626cu},
        {"coil: top load's end", OT::TESLA_COIL, 0, false, 2.25f, -3.25f, over(0x78282a32u, 0xff9698a0u)},
        {"coil: spike", OT::TESLA_COIL, 0, false, 6.0f, -4.76f, 0xffb4b8c4u},
        {"coil: above the spike", OT::TESLA_COIL, 0, false, 6.0f, -5.6f, kBack},
        {"coil 2: spike at 1.61 tiles", OT::TESLA_COIL_2, 0, false, 6.0f, -6.92f, 0xffb4b8c4u},
        {"coil 2: above it", OT::TESLA_COIL_2, 0, false, 6.0f, -7.8f, kBack},
        {"coil 3: spike at 1.79 tiles", OT::TESLA_COIL_3, 0, false, 6.0f, -9.08f, 0xffb4b8c4u},
        {"coil 3: above it", OT::TESLA_COIL_3, 0, false, 6.0f, -9.9f, kBack},
    };
    // One picture per row, so no piece can cover another and a failing row leaves the rest to be
    // checked; only an empty picture ends the test.
    for (Probe const& p : probes) {
        std::unique_ptr<WorldObject> o = piece(p.type, p.dir, p.open);
        Picture pic = drawn(*o);
        ASSERT_FALSE(pic.px.empty());
        std::uint32_t const got = pic.atTwelfths(p.a, p.c);
        // Two steps per channel are allowed because blending may round differently from the
        // expected value computed in the test. Solid neighbouring colours in the table lie much
        // further apart than that, for instance 0x69441e and 0x875a2a.
        EXPECT_LE(gfxtest::channelDiff(got, p.colour), 2)
            << p.what << ": got " << std::hex << got << ", want " << p.colour;
    }
}

// The pieces are painted once into a picture per look and then copied. A
// canvas scaled by two paints them directly; at half the tile size that
// gives the same device pixels, so both ways must agree everywhere.
TEST_F(FencesDrawTest, CopiedPicturesMatchDirectPainting) {
    // Each of the eight kinds is drawn with six directions, shut and open, which makes 96 pairs.
    // Directions 4 and 5 lie past the four main ones, so the fallback layouts are compared as
    // well.
    ASSERT_NE(env.renderer, nullptr);
    ObjectType const kinds[] = {ObjectType::FENCE,      ObjectType::FENCE_CORNER,     ObjectType::GATE,
                                ObjectType::WALL_IRON,  ObjectType::WALL_IRON_CORNER, ObjectType::WALL_BRICK,
                                ObjectType::WALL_BRICK_CORNER, ObjectType::WALL_GATE};
    for (ObjectType type : kinds) {
        for (int dir = 0; dir <= 5; ++dir) {
            // The open flag is set on fences and walls too, not only on the two gate kinds; both
            // ways of drawing must still agree for them.
            for (bool open : {false, true}) {
                auto o = piece(type, dir, open);
                Picture copied = drawn(*o);
                Picture direct = render(kW, kH, [&](gfx::Canvas& c, gfx::Paint& p) {
                    // The scale of two and the halved arguments cancel out: the anchor (48, 72)
                    // and the tile 24 land on device pixels (96, 144) and 48, just as in the
                    // copied picture. Changing one without the other would compare different
                    // places.
                    c.scale(2.0f, 2.0f);
                    game::drawWorldObject(*o, c, p, kAx / 2.0f, kAy / 2.0f, kS / 2.0f, 0.0f, 0.0f, Season::Spring,
                                          0.0f, false, false);
                });
                // Only the largest difference over the whole picture is kept, so a single pixel
                // that is off by more than two in a channel is enough to fail the pair.
                int worst = 0;
                for (std::size_t i = 0; i < copied.px.size(); ++i)
                    worst = std::max(worst, gfxtest::channelDiff(copied.px[i], direct.px[i]));
                EXPECT_LE(worst, 2) << static_cast<int>(type) << " " << dir << " " << open;
            }
        }
    }
    // Once painted, a wall costs one copy.
    auto wall = piece(ObjectType::WALL_IRON, 0);
    // The value starts at -1, which no count can be, so a drawing callback that never ran cannot
    // pass for a result.
    int calls = -1;
    // The first frame makes sure that the wall's picture exists; its count is overwritten by the
    // second frame's, which is the one checked. Calling drawWall directly keeps whatever else the
    // dispatch might draw out of the count.
    for (int frame = 0; frame < 2; ++frame) {
        render(kW, kH, [&](gfx::Canvas& c, gfx::Paint& p) {
            gfx::beginFrame();
            game::drawWall(*wall, c, p, kAx, kAy, kS, false, false);
            calls = gfx::drawCalls();
        });
    }
    EXPECT_EQ(calls, 1);
}

// Which arms a corner piece has, and the corners' quoins and caps.
TEST_F(FencesDrawTest, CornerArmsQuoinsAndCaps) {
    ASSERT_NE(env.renderer, nullptr);
    // Which arms are expected for a direction. Directions 0 to 3 give two arms at a right angle
    // each, for example right and lower for 0; 7 and -1 stand for values out of that range, which
    // leave the post alone.
    struct Arms {
        int dir;
        bool right, left, lower, upper;
    };
    Arms const kArms[] = {
        {0, true, false, true, false}, {1, false, true, true, false},  {2, false, true, false, true},
        {3, true, false, false, true}, {7, false, false, false, false}, {-1, false, false, false, false},
    };
    std::uint32_t const rail = 0xff784e23u;
    for (Arms const& c : kArms) {
        // Each arm is probed on its rail, between the centre post and the tile's edge. Comparing
        // the colour with the rail's and then with the expected flag checks both cases in one
        // line: an arm that is missing and an arm that should not be there.
        Picture pic = drawn(*piece(ObjectType::FENCE_CORNER, c.dir));
        EXPECT_EQ(pic.atTwelfths(9.0f, 5.4f) == rail, c.right) << "right arm, " << c.dir;
        EXPECT_EQ(pic.atTwelfths(2.5f, 5.4f) == rail, c.left) << "left arm, " << c.dir;
        EXPECT_EQ(pic.atTwelfths(5.4f, 9.0f) == rail, c.lower) << "lower arm, " << c.dir;
        EXPECT_EQ(pic.atTwelfths(5.4f, 3.0f) == rail, c.upper) << "upper arm, " << c.dir;
        EXPECT_EQ(pic.atTwelfths(6.0f, 5.75f), 0xff412810u) << "the centre post always stands, " << c.dir;
    }

    // The fence panel's corner rows place the corner their label shows.
    struct Label {
        char const* glyph;
        bool right, left, lower, upper;
    };
    Label const kLabels[] = {
        {"┘", false, true, false, true},
        {"└", true, false, false, true},
        {"┌", true, false, true, false},
        {"┐", false, true, true, false},
    };
    int corners = 0;
    // Walks the whole panel and picks the corners by type, so the rows may be reordered freely.
    // Each row's connection is then used as the object's direction, and the drawn arms must match
    // the glyph in the row's own label.
    for (int i = 0; i < game::kFencePieceCount; ++i) {
        game::FencePiece const& row = game::fencePiece(i);
        if (row.type != ObjectType::FENCE_CORNER) continue;
        ++corners;
        std::string const label = row.fallback;
        // Stays null when the label holds none of the four glyphs. The ASSERT below then stops the
        // test before the pointer is used.
        Label const* want = nullptr;
        for (Label const& l : kLabels)
            if (label.find(l.glyph) != std::string::npos) want = &l;
        ASSERT_NE(want, nullptr) << label;
        Picture pic = drawn(*piece(ObjectType::FENCE_CORNER, row.connection));
        EXPECT_EQ(pic.atTwelfths(9.0f, 5.4f) == rail, want->right) << label;
        EXPECT_EQ(pic.atTwelfths(2.5f, 5.4f) == rail, want->left) << label;
        EXPECT_EQ(pic.atTwelfths(5.4f, 9.0f) == rail, want->lower) << label;
        EXPECT_EQ(pic.atTwelfths(5.4f, 3.0f) == rail, want->upper) << label;
    }
    // Without this count the loop would pass silently if the panel had no corner rows left.
    EXPECT_EQ(corners, 4);

    // Expected trim by direction: quoins on the left for 0 and 3, on the right for 1 and 2, and on
    // both sides for values above 3. The cap is missing only for 2 and 3.
    struct Quoins {
        int dir;
        bool left, right, cap;
    };
    Quoins const kQuoins[] = {
        {0, true, false, true}, {1, false, true, true},  {2, false, true, false},
        {3, true, false, false}, {4, true, true, true}, {9, true, true, true},
    };
    // Brick and iron must follow the same table, so only the two colours change with the material.
    for (bool brick : {true, false}) {
        ObjectType const type = brick ? ObjectType::WALL_BRICK_CORNER : ObjectType::WALL_IRON_CORNER;
        std::uint32_t const quoin = brick ? 0xff965c4cu : 0xff7a7670u;
        std::uint32_t const cap = brick ? 0xffb27462u : 0xff928e87u;
        for (Quoins const& q : kQuoins) {
            // The probes on the right mirror those on the left across the tile: 12 - 0.75 = 11.25
            // in an odd row and 12 - 2 = 10 in an even one.
            Picture pic = drawn(*piece(type, q.dir));
            // An odd row (1.5 u wide) and an even row (2.6 u) on each side.
            EXPECT_EQ(pic.atTwelfths(0.75f, -2.2f) == quoin, q.left) << brick << " " << q.dir;
            EXPECT_EQ(pic.atTwelfths(2.0f, 0.5f) == quoin, q.left) << brick << " " << q.dir;
            EXPECT_EQ(pic.atTwelfths(11.25f, -2.2f) == quoin, q.right) << brick << " " << q.dir;
            EXPECT_EQ(pic.atTwelfths(10.0f, 0.5f) == quoin, q.right) << brick << " " << q.dir;
            // The point 2.0 lies inside an even row's quoin, which reaches 2.6, but past an odd
            // row's, which ends at 1.5. The plain face must show there whatever the direction.
            EXPECT_EQ(pic.atTwelfths(2.0f, -2.2f) == quoin, false) << "odd rows are narrower";
            // The cap is probed at the middle of the wall's top. Without a cap the coping shows
            // there, in another colour, so the comparison is false rather than the pixel empty.
            EXPECT_EQ(pic.atTwelfths(6.0f, -6.05f) == cap, q.cap) << brick << " " << q.dir;
        }
    }
}

// Rivets are squares of 0.045 x the face's smaller side: a half-width wall
// has smaller ones. Measured at a tile of 200 px, on the first course.
TEST_F(FencesDrawTest, RivetsFollowTheFacesSmallerSide) {
    ASSERT_NE(env.renderer, nullptr);
    // The larger tile is needed to tell the sizes apart: at 48 pixels a rivet would be 2.16 wide
    // on a full wall and 1.08 on a half one, but at 200 they are 9 and 4.5.
    int const s = 200;
    // Finds the longest run of the exact rivet colour along one pixel row. The row crosses several
    // rivets, and taking the longest run keeps one whose edge is blended from lowering the result.
    // Pixels are read by plain position because this drawing has its own tile size and anchor.
    auto rivetWidth = [&](int dir) {
        auto wall = piece(ObjectType::WALL_IRON, dir);
        Picture pic = render(2 * s, 3 * s, [&](gfx::Canvas& c, gfx::Paint& p) {
            // The anchor is (0, s), which leaves one tile above it; the wall needs 0.55 of that.
            game::drawWorldObject(*wall, c, p, 0.0f, s, s, 0.0f, 0.0f, Season::Spring, 0.0f, false, false);
        });
        // The first course's rivets sit 0.35 q below its top, q = 0.25 h.
        float const h = 1.55f * s;
        // Worked out for s = 200: h is 310 and the wall's top is at 200 - 110 = 90. A course is
        // 77.5 high, so its rivets start 27.125 further down, at 117.125. The added pixel moves
        // the row off their upper edge, to 118.
        int const row = static_cast<int>(s - 0.55f * s + 0.35f * 0.25f * h + 1.0f);
        int widest = 0, run = 0;
        for (int x = 0; x < pic.w; ++x) {
            run = pic.at(x, row) == 0xff969eaau ? run + 1 : 0;
            widest = std::max(widest, run);
        }
        return widest;
    };
    EXPECT_EQ(rivetWidth(0), 9) << "0.045 x the full width of 200";
    // The exact size is 4.5 pixels, so where the edges fall decides whether 4 or 5 of them carry
    // the pure colour. The test accepts both, but the left and right halves must agree.
    int const half = rivetWidth(2);
    EXPECT_GE(half, 4) << "0.045 x the half width of 100";
    EXPECT_LE(half, 5);
    EXPECT_EQ(rivetWidth(3), half);
}

// The coil's windings light from the bottom up with the charge; the sparks
// come with it, int(6 c) of them, at alpha 140 + 100 c.
TEST_F(FencesDrawTest, WindingsAndSparksFollowTheCharge) {
    ASSERT_NE(env.renderer, nullptr);
    // A winding shows two colours, a body and a lighter part, and each has a lit and an unlit
    // form. Both must be known here, or one winding would be split into two runs.
    std::set<std::uint32_t> const lit = {0xffe0964eu, 0xffffd696u};
    std::set<std::uint32_t> const unlit = {0xff946030u, 0xffbe8446u};
    // Runs of winding colour down a column right of the coil's axis, top
    // first: true for a lit winding.
    auto windings = [&](ObjectType type, float charge) {
        // Scans one pixel column and returns one entry for each winding, from the top down. The
        // column is two twelfths right of the coil's axis, where the background shows between the
        // windings instead of the column, so each winding ends its own run.
        auto coil = piece(type, 0);
        coil->teslaCharge = charge;
        Picture pic = drawn(*coil);
        std::vector<bool> runs;
        bool inRun = false;
        int const x = kAx + static_cast<int>(8.0f * kU);
        for (int y = 0; y < pic.h; ++y) {
            std::uint32_t const p = pic.at(x, y);
            bool const isLit = lit.count(p) != 0;
            bool const winding = isLit || unlit.count(p) != 0;
            if (winding && !inRun) runs.push_back(isLit);
            // A run counts as lit as soon as one of its pixels is, even if its first pixel was
            // not.
            if (winding && inRun && isLit) runs.back() = true;
            inRun = winding;
        }
        return runs;
    };
    auto countLit = [](std::vector<bool> const& runs) { return static_cast<int>(std::count(runs.begin(), runs.end(), true)); };

    struct Tier {
        ObjectType type;
        int windings;
    };
    // The number of runs is checked without charge first; a full charge must then light the same
    // number. The tiers add three windings each.
    for (Tier t : {Tier{ObjectType::TESLA_COIL, 9}, Tier{ObjectType::TESLA_COIL_2, 12}, Tier{ObjectType::TESLA_COIL_3, 15}}) {
        EXPECT_EQ(windings(t.type, 0.0f).size(), static_cast<std::size_t>(t.windings)) << static_cast<int>(t.type);
        EXPECT_EQ(countLit(windings(t.type, 0.0f)), 0);
        EXPECT_EQ(countLit(windings(t.type, 1.0f)), t.windings);
    }
    std::vector<bool> const half = windings(ObjectType::TESLA_COIL, 0.5f);
    ASSERT_EQ(half.size(), 9u);
    // The list starts at the top, so the first five entries are the upper windings. Half of nine
    // is 4.5, and the half winding does not light: four lit ones are left at the bottom.
    EXPECT_EQ(std::vector<bool>(half.begin(), half.begin() + 5), std::vector<bool>(5, false));
    EXPECT_EQ(std::vector<bool>(half.begin() + 5, half.end()), std::vector<bool>(4, true)) << "the lower four";
    EXPECT_EQ(countLit(windings(ObjectType::TESLA_COIL, 2.0f)), 9) << "a charge above 1 counts as full";
    EXPECT_EQ(countLit(windings(ObjectType::TESLA_COIL, -0.5f)), 0) << "a negative one as empty";
    // A control for the scan itself: an object without windings must give no runs, or the counts
    // above could come from something else in the column.
    EXPECT_EQ(windings(ObjectType::SPRINKLER, 0.0f).size(), 0u) << "the probe column sees only coils";

    // Sparks: renderer calls beyond the uncharged coil; the first spark at
    // clock 0 sits right of the top load, 1.15 ht from the axis.
    auto calls = [&](float charge) {
        // Counts the renderer calls for the coil alone, without the dispatch. The charge also
        // changes the windings' colours, but that adds no calls, so the difference from an
        // uncharged coil is the number of sparks.
        auto coil = piece(ObjectType::TESLA_COIL, 0);
        coil->teslaCharge = charge;
        int n = 0;
        render(kW, kH, [&](gfx::Canvas& c, gfx::Paint& p) {
            gfx::beginFrame();
            game::drawTeslaCoil(*coil, c, p, kAx, kAy, kS);
            n = gfx::drawCalls();
        });
        return n;
    };
    int const none = calls(0.0f);
    // The product is cut and not rounded: 0.96 gives no spark. A charge of 5 gives six and not
    // thirty, because the charge is limited to 1 before it is multiplied.
    EXPECT_EQ(calls(0.16f), none) << "int(6 x 0.16) = 0";
    EXPECT_EQ(calls(0.5f), none + 3);
    EXPECT_EQ(calls(1.0f), none + 6);
    EXPECT_EQ(calls(5.0f), none + 6);
    auto spark = [&](float charge) {
        auto coil = piece(ObjectType::TESLA_COIL, 0);
        coil->teslaCharge = charge;
        float const ht = 4.1f;  // (0.5 + 3.6) u
        // The point comes to 6 + 4.715 = 10.715 across and -3.52 down, clear of the coil's body.
        // The spark is therefore blended over the plain background, and the expected colour can be
        // computed from its alpha alone.
        return drawn(*coil).atTwelfths(6.0f + 1.15f * ht, -4.16f + 0.64f);
    };
    EXPECT_LE(gfxtest::channelDiff(spark(1.0f), over(0xf0afe1ffu, kBack)), 2) << "alpha 240 at full charge";
    EXPECT_LE(gfxtest::channelDiff(spark(0.5f), over(0xbeafe1ffu, kBack)), 2) << "alpha 190 at half";
    EXPECT_EQ(spark(0.0f), kBack);
}

// A broken coil keeps its picture; the dispatch puts the wrench over it.
TEST_F(FencesDrawTest, BrokenCoilKeepsItsDrawingUnderTheWrench) {
    ASSERT_NE(env.renderer, nullptr);
    auto intact = piece(ObjectType::TESLA_COIL_2, 0);
    // Both coils need the same charge and, through the helper, the same clock. Otherwise their
    // windings or their int(6 x 0.7) = 4 sparks would differ, and the count below would no longer
    // measure the wrench alone.
    intact->teslaCharge = 0.7f;
    auto broken = piece(ObjectType::TESLA_COIL_2, 0);
    broken->teslaCharge = 0.7f;
    broken->buildingHealth = 0;
    // Checks the precondition: health zero must put the coil out of order, or the two pictures
    // would be the same for the wrong reason.
    ASSERT_TRUE(broken->outOfOrder());
    Picture a = drawn(*intact);
    Picture b = drawn(*broken);
    int same = 0, changed = 0;
    // The conditional picks one of the two counters and the increment goes to that one.
    for (std::size_t i = 0; i < a.px.size(); ++i) (a.px[i] == b.px[i] ? same : changed) += 1;
    EXPECT_GT(changed, 50) << "the wrench";
    // Away from the wrench (0.6 s above the anchor) the coil is unchanged.
    for (float c : {11.0f, 8.267f, 2.0f}) EXPECT_EQ(a.atTwelfths(8.0f, c), b.atTwelfths(8.0f, c)) << c;
}

// The bolt: a chain of dots through seven zigzag points from the coil's
// top S to E = S + (boltDx, boltDy) with the flash on E.
TEST_F(FencesDrawTest, BoltRunsFromTheCoilTopToItsTarget) {
    ASSERT_NE(env.renderer, nullptr);
    // The bolt's start S in pixels: the middle of the tile, x = 120, and 1.43 tiles above its
    // lower edge, y = 192 - 68.64 = 123.36. This is the tip of the first tier's spike.
    float const sx = kAx + 6.0f * kU;
    float const sy = kAy + kS - 1.43f * kS;
    // Draws the bolt alone, without its coil, so each pixel that differs from the background
    // belongs to the bolt. The offsets are in pixels, measured from the coil's top.
    auto bolt = [&](ObjectType type, float flash, float dx, float dy, char const* keepAs = nullptr) {
        auto coil = piece(type, 0);
        coil->teslaFlash = flash;
        coil->boltDx = dx;
        coil->boltDy = dy;
        return render(kW, kH, [&](gfx::Canvas& c, gfx::Paint& p) { game::drawTeslaBolt(*coil, c, p, kAx, kAy, kS); },
                      keepAs);
    };
    // Turns a computed point into the pixel that contains it; floor also stays right for a
    // negative coordinate, where a plain cast would round towards zero.
    auto pixel = [](Picture const& pic, float x, float y) {
        return pic.at(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
    };
    // The next dot's glow may cover part of a core: a core pixel within one
    // pixel of the point.
    auto coreNear = [&](Picture const& pic, float x, float y) {
        for (int ddy = -1; ddy <= 1; ++ddy)
            for (int ddx = -1; ddx <= 1; ++ddx)
                if (pixel(pic, x + static_cast<float>(ddx), y + static_cast<float>(ddy)) == 0xfff5faffu) return true;
        return false;
    };
    // The offsets are 105.6 and 57.6 pixels. Neither is zero and they differ, so swapped axes or a
    // wrong sign would move the end and the corners away from the probes.
    float const dx = 2.2f * kS, dy = 1.2f * kS;
    Picture full = bolt(ObjectType::TESLA_COIL, 1.0f, dx, dy, "tesla_bolt.png");
    EXPECT_TRUE(coreNear(full, sx, sy)) << "the first dot on S";
    EXPECT_EQ(pixel(full, sx + dx, sy + dy), 0xffffffffu) << "the flash on E";
    // Half of 2.4 twelfths is 4.8 pixels, so the flash ends at x = 230.4 and the probe at 231.4
    // must meet the background.
    EXPECT_EQ(pixel(full, sx + dx + 1.2f * kU + 1.0f, sy + dy), kBack) << "the flash is 2.4 u wide";
    // The first corner lies 6/7 x 0.16 s to the negative side of the
    // straight line, which the chain leaves there.
    float const d = std::hypot(dx, dy);
    float const o = -(6.0f / 7.0f) * 0.16f * kS;
    // Moves 1/7 along the line and then sideways by o along the line's normal (-dy, dx) / d. With
    // d = 120.3 and o = -6.58 the corner is at about (138.2, 125.8), while the straight line
    // passes (135.1, 131.6). That is far enough for the second point to be free of dots.
    float const p1x = sx + dx / 7.0f + o * (-dy / d), p1y = sy + dy / 7.0f + o * (dx / d);
    EXPECT_TRUE(coreNear(full, p1x, p1y)) << "a dot on the first corner";
    EXPECT_EQ(pixel(full, sx + dx / 7.0f, sy + dy / 7.0f), kBack) << "off the straight line";
    // A glow around each core.
    EXPECT_EQ(pixel(full, sx - 0.35f * kU, sy), 0xffbee1ffu);

    // The alpha falls with the flash: int(60 + 195 x 0.5) = 157.
    Picture fading = bolt(ObjectType::TESLA_COIL, 0.5f, dx, dy);
    // The flash is a square that reaches 4.8 pixels each way, so the point 3.5 pixels out on both
    // axes is still inside it. Nearer to E the dots below would shine through the half-transparent
    // flash and spoil the expected blend.
    EXPECT_LE(gfxtest::channelDiff(pixel(fading, sx + dx + 3.5f, sy + dy + 3.5f), over(0x9dffffffu, kBack)), 2)
        << "the flash, beyond the last glow";
    EXPECT_LE(gfxtest::channelDiff(pixel(fading, sx - 0.35f * kU, sy), over(0x9dbee1ffu, kBack)), 2) << "a glow";
    Picture bright = bolt(ObjectType::TESLA_COIL, 1.5f, dx, dy);
    EXPECT_EQ(pixel(bright, sx + dx, sy + dy), 0xffffffffu) << "opaque above 1";
    Picture over0 = bolt(ObjectType::TESLA_COIL, 0.0f, dx, dy);
    // ASSERT and not EXPECT, so that a bolt drawn by mistake gives one failure instead of one for
    // each pixel it covers.
    for (std::uint32_t p : over0.px) ASSERT_EQ(p, kBack) << "nothing once the flash is over";

    // A zero-length bolt: its dots and flash on S, nothing anywhere else.
    Picture still = bolt(ObjectType::TESLA_COIL, 1.0f, 0.0f, 0.0f);
    // Dots and flash all fall on S here. A length of zero has no direction to take a normal from,
    // so this case shows that the drawing copes with it and still paints the flash.
    EXPECT_EQ(pixel(still, sx, sy), 0xffffffffu);
    for (int y = 0; y < still.h; ++y) {
        for (int x = 0; x < still.w; ++x) {
            // Compares pixel centres, hence the added half. The allowed square is the flash's
            // half-width of 4.8 pixels plus one for rounding; everything outside it must be
            // background.
            if (std::fabs(x + 0.5f - sx) > 1.2f * kU + 1.0f || std::fabs(y + 0.5f - sy) > 1.2f * kU + 1.0f) {
                ASSERT_EQ(still.at(x, y), kBack) << x << "," << y;
            }
        }
    }

    // Taller tiers start higher: S at yb - H s.
    Picture tall = bolt(ObjectType::TESLA_COIL_3, 1.0f, 0.0f, 0.0f);
    // Only the start height depends on the tier: 192 - 85.92 = 106.08 for the third, where the
    // first starts at 123.36.
    EXPECT_EQ(pixel(tall, sx, kAy + kS - 1.79f * kS), 0xffffffffu);

    // Offsets that are not numbers fall back onto the coil's top.
    Picture broken = bolt(ObjectType::TESLA_COIL, 1.0f, NAN, INFINITY);
    EXPECT_EQ(pixel(broken, sx, sy), 0xffffffffu);
}

// The world's draw pass draws the bolt of a striking coil after the
// creatures, from the coil's place on screen.
TEST_F(FencesDrawTest, TheWorldDrawsTheBoltOfAStrikingCoil) {
    game::WorldSight sight;
    ASSERT_NE(env.renderer, nullptr);
    auto world = std::make_unique<World>(10, 8, kS, World::BareGround{});
    world->weather.snow.cover = 0.0f;
    // The world takes over the object and hands back a plain pointer. It stays usable while the
    // world lives, and is used again below to end the flash.
    WorldObject* coil = world->objects.add(std::make_unique<WorldObject>(ObjectType::TESLA_COIL_2, 3, 4));
    coil->teslaFlash = 1.0f;
    coil->boltDx = 3.0f * kS;
    coil->boltDy = 0.5f * kS;
    // The camera is one tile to the right, so a bolt placed without regard to it would miss the
    // probe by 48 pixels.
    sight.camera.x = kS;
    sight.camera.y = 0.0f;
    Picture pic = render(8 * kS, 8 * kS, [&](gfx::Canvas& c, gfx::Paint& p) { drawWorld(*world, sight, c, p); });
    // The coil's tile 3 appears at 2 tiles on screen, so its axis is at 120 and the bolt ends 144
    // further, at 264. Downwards, the lower edge of tile 4 is at 240; minus 77.28 for the second
    // tier's height and plus 24 for the offset, this gives 186.72.
    float const ex = 2.0f * kS + 6.0f * kU + 3.0f * kS;
    float const ey = 5.0f * kS - 1.61f * kS + 0.5f * kS;
    EXPECT_EQ(pic.at(static_cast<int>(ex), static_cast<int>(ey)), 0xffffffffu);
    coil->teslaFlash = 0.0f;
    // The same view without a flash proves that the white pixel came from the bolt and not from
    // something else that the world draws there.
    Picture after = render(8 * kS, 8 * kS, [&](gfx::Canvas& c, gfx::Paint& p) { drawWorld(*world, sight, c, p); });
    EXPECT_NE(after.at(static_cast<int>(ex), static_cast<int>(ey)), 0xffffffffu);
}

// Pictures for a person to look at, not a check: run by hand with
// TARROWBY_PROBE=1 TARROWBY_TEST_PICTURES=<folder> and the filter
// FencesPicturesProbe.*.
using FencesPicturesProbe = FencesDrawTest;

// Pictures to look at: a fenced pen, a walled yard and coils.
TEST_F(FencesPicturesProbe, Pictures) {
    game::WorldSight sight;
    ASSERT_NE(env.renderer, nullptr);
    // Builds a bare world, stills its snow and wind, lets the callback fill it and draws it with
    // one pixel picture per scene, under the given name. The canvas matches the world's size, so
    // each tile is in view. The world ends with the call, so pointers from put must not outlive
    // the callback.
    auto scene = [&](int w, int h, char const* name, std::function<void(World&)> const& build) {
        auto world = std::make_unique<World>(w, h, kS, World::BareGround{});
        world->weather.snow.cover = 0.0f;
        world->weather.wind.strength = 0.0f;
        world->weather.wind.gust = 0.0f;
        build(*world);
        Picture pic = render(w * kS, h * kS, [&](gfx::Canvas& c, gfx::Paint& p) { drawWorld(*world, sight, c, p); }, name);
        EXPECT_FALSE(pic.px.empty());
    };
    // Adds a piece to the world and only then sets its direction and opens it. The returned
    // pointer belongs to the world; it serves for setting further fields, as the coils do.
    auto put = [](World& world, ObjectType type, int x, int y, int dir, bool open = false) {
        WorldObject* o = world.objects.add(std::make_unique<WorldObject>(type, x, y));
        o->fenceDir = dir;
        if (open) world.objects.setGateOpen(*o, true);
        return o;
    };
    // A 6 x 5 pen: corners, rails across on the top and bottom, down on the
    // sides, a closed gate in the top and an open one in the right side.
    scene(9, 8, "fenced_pen.png", [&](World& w) {
        // Clockwise from the upper left the directions are 0, 1, 2 and 3, so the two arms of each
        // corner point along the pen's sides: right and lower here, left and lower at the upper
        // right.
        put(w, ObjectType::FENCE_CORNER, 1, 1, 0);
        put(w, ObjectType::FENCE_CORNER, 6, 1, 1);
        put(w, ObjectType::FENCE_CORNER, 6, 5, 2);
        put(w, ObjectType::FENCE_CORNER, 1, 5, 3);
        for (int x = 2; x <= 5; ++x) {
            if (x == 3)
                put(w, ObjectType::GATE, x, 1, 0);
            else
                put(w, ObjectType::FENCE, x, 1, 0);
            put(w, ObjectType::FENCE, x, 5, 0);
        }
        for (int y = 2; y <= 4; ++y) {
            put(w, ObjectType::FENCE, 1, y, 1);
            // The gate replaces the middle fence of the right side. Direction 1 puts its posts at
            // the top and the bottom, in line with the fences above and below it.
            if (y == 3)
                put(w, ObjectType::GATE, 6, y, 1, true);
            else
                put(w, ObjectType::FENCE, 6, y, 1);
        }
        // Two loose gates outside the pen show the states it lacks: open across, and shut along
        // the side.
        put(w, ObjectType::GATE, 8, 6, 0, true);
        put(w, ObjectType::GATE, 8, 7, 1);
    });
    // Brick on the left and the top, iron on the right and the bottom; wall
    // gates open and closed, across and along.
    scene(10, 9, "walled_yard.png", [&](World& w) {
        // The side walls use direction 2 on the left and 3 on the right, so they fill the outer
        // half of their tiles. The upper corners take the same two values and have no cap, while
        // the lower ones, 0 and 1, have one.
        put(w, ObjectType::WALL_BRICK_CORNER, 1, 1, 2);
        put(w, ObjectType::WALL_BRICK, 2, 1, 0);
        put(w, ObjectType::WALL_GATE, 3, 1, 0);
        put(w, ObjectType::WALL_BRICK, 4, 1, 0);
        put(w, ObjectType::WALL_GATE, 5, 1, 0, true);
        put(w, ObjectType::WALL_IRON_CORNER, 6, 1, 3);
        put(w, ObjectType::WALL_BRICK, 1, 2, 2);
        put(w, ObjectType::WALL_GATE, 1, 3, 2);
        put(w, ObjectType::WALL_GATE, 1, 4, 2, true);
        put(w, ObjectType::WALL_IRON, 6, 2, 3);
        put(w, ObjectType::WALL_GATE, 6, 3, 3, true);
        put(w, ObjectType::WALL_IRON, 6, 4, 3);
        put(w, ObjectType::WALL_BRICK_CORNER, 1, 5, 0);
        put(w, ObjectType::WALL_IRON, 2, 5, 0);
        put(w, ObjectType::WALL_IRON, 3, 5, 0);
        // Direction 1 gives the centred door, which leaves a quarter of the tile free on each
        // side, so gaps beside it are expected in the picture.
        put(w, ObjectType::WALL_GATE, 4, 5, 1);
        put(w, ObjectType::WALL_IRON, 5, 5, 0);
        put(w, ObjectType::WALL_IRON_CORNER, 6, 5, 1);
        // Loose pieces beside the yard for layouts it does not use: a centred iron wall and a
        // brick corner with quoins on both sides. The iron corner below them repeats direction 0
        // in the other material.
        put(w, ObjectType::WALL_IRON, 8, 2, 1);
        put(w, ObjectType::WALL_BRICK_CORNER, 8, 4, 5);
        put(w, ObjectType::WALL_IRON_CORNER, 8, 7, 0);
    });
    // Three tiers charging (0, 0.5, 1) and one striking.
    scene(12, 6, "tesla_coils.png", [&](World& w) {
        float const charges[] = {0.0f, 0.5f, 1.0f};
        ObjectType const tiers[] = {ObjectType::TESLA_COIL, ObjectType::TESLA_COIL_2, ObjectType::TESLA_COIL_3};
        // The coils stand two tiles apart, at x = 1, 3 and 5, so a taller tier or its sparks do
        // not run into the next one. The clock of 0.3 shows the sparks away from their starting
        // places.
        for (int i = 0; i < 3; ++i) {
            WorldObject* c = put(w, tiers[i], 1 + 2 * i, 2, 0);
            c->teslaCharge = charges[i];
            c->animClock = 0.3f;
        }
        WorldObject* striking = put(w, ObjectType::TESLA_COIL_3, 8, 2, 0);
        // A flash of 0.8 gives the bolt an alpha of int(60 + 156) = 216. It ends at 8.5 + 2.6 =
        // 11.1 tiles across and 3 - 1.79 + 2.2 = 3.41 down, inside the 12 x 6 picture.
        striking->teslaFlash = 0.8f;
        striking->boltDx = 2.6f * kS;
        striking->boltDy = 2.2f * kS;
    });
}

}  // namespace
