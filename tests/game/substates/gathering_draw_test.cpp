// The gathering activity's bar through the software renderer, read back:
// its place over the object (over a fir's crown as it grows), the health
// colours, the swing's progress and the miss flash, and no bar without a
// standing object.
#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "game/gui/gui_test_env.h"
#include "game/substates/gathering_sub_state.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "gfx/paint.h"

namespace {

using game::ObjectType;
using game::WorldObject;

// The canvas is wide and tall enough for every bar the cases expect, whose edges run from x 164 to
// 236 and whose tops run from y 129.6 to 190.
constexpr int kW = 320;
constexpr int kH = 260;
constexpr std::uint32_t kBackground = 0xff000000u;
constexpr std::uint32_t kFrame = 0xff1e1e1eu;
constexpr std::uint32_t kGreen = 0xff3cbe3cu;
constexpr std::uint32_t kYellow = 0xffd2a01eu;
constexpr std::uint32_t kRed = 0xffd23232u;
// The top byte is the opacity: 0x8c is 140 of 255, so the health colour shows through and tests
// compare with the blend, not with this value.
constexpr std::uint32_t kProgress = 0x8cffff50u;
constexpr std::uint32_t kMissed = 0xa0dc3c3cu;

// A world of 40-pixel tiles; the object stands on (5, 5), drawn at (200, 200)
// with the camera at the origin.
struct BarTest : ::testing::Test {
    // onResize has to come first, because the last line writes through view.player. The world is
    // then replaced by one of 40-pixel tiles, on which all expected coordinates rest.
    void SetUp() override {
        ASSERT_NE(env.renderer, nullptr);
        view.onResize(1280.0f, 720.0f);  // makes the player
        view.world = std::make_unique<game::World>(32, 32, 40, game::World::BareGround{});
        view.player->tileX = view.player->tileY = 3;
    }
    // Draws the activity alone over the plain background and hands back the pixels. The check
    // inside the callback makes every picture also prove that draw leaves the shared paint in Fill
    // style.
    guitest::Picture bar(game::GatheringSubState& g, char const* keepAs = "") {
        return guitest::draw(
            kW, kH,
            [&](gfx::Canvas& c, gfx::Paint& p) {
                g.draw(c, p);
                EXPECT_EQ(p.style, gfx::Paint::Fill);
            },
            kBackground, keepAs);
    }
    // Declared ahead of view, so it is constructed first and destroyed after the view.
    gfxtest::Env env{false, 64, 64};
    game::GameView view;
};

TEST_F(BarTest, TheBarSitsOverTheObjectAndOverAFirsCrown) {
    struct Case {
        char const* what;
        ObjectType kind;
        int stage;
        float cameraX;
        // On 40-pixel tiles the full width is 32, or 0.8 tiles, centred on the tile: 200 + (40 -
        // 32) / 2 = 204. A young fir's 8.32 is centred the same way: 220 - 4.16 = 215.84.
        float left, top, width;  // the bar's rectangle, 0.13 tiles high
    };
    Case const cases[] = {
        {"tree", ObjectType::TREE, 4, 0, 204, 190, 32},
        {"rock, camera 40 px right", ObjectType::ROCK, 4, 40, 164, 190, 32},
        {"young fir", ObjectType::FIR_TREE, 0, 0, 215.84f, 175.48f, 8.32f},
        {"fir at stage 1", ObjectType::FIR_TREE, 1, 0, 212, 160.6f, 16},
        {"fir at stage 2", ObjectType::FIR_TREE, 2, 0, 207.84f, 144.48f, 24.32f},
        {"grown fir", ObjectType::FIR_TREE, 4, 0, 204, 129.6f, 32},
    };
    for (Case const& c : cases) {
        // Each case reuses the tile (5, 5), so the previous object has to go first.
        view.world->objects.clear();
        view.camera.x = c.cameraX;
        WorldObject* o = view.world->objects.add(c.kind, 5, 5, c.stage);
        // Full health colours the bar over its whole width, which lets both ends be probed for
        // green.
        o->hitsLeft = o->maxHealth();
        game::GatheringSubState g(view, 5, 5);
        guitest::Picture const pic = bar(g);
        ASSERT_FALSE(pic.px.empty());
        // Half the height of 5.2 is 2.6, so a top of 190 gives row 192. The probes keep one pixel
        // inside or outside each edge for the frame, and three outside for the background, which
        // leaves room for fractional edges.
        int const midY = static_cast<int>(c.top + 2.6f);
        int const l = static_cast<int>(c.left), r = static_cast<int>(c.left + c.width);
        EXPECT_EQ(pic.at(l + 1, midY), kGreen) << c.what;
        EXPECT_EQ(pic.at(r - 1, midY), kGreen) << c.what;
        EXPECT_EQ(pic.at(l - 1, midY), kFrame) << c.what;
        EXPECT_EQ(pic.at(r + 1, midY), kFrame) << c.what;
        EXPECT_EQ(pic.at(l - 3, midY), kBackground) << c.what;
        EXPECT_EQ(pic.at(r + 3, midY), kBackground) << c.what;
        EXPECT_EQ(pic.at(l + 2, static_cast<int>(c.top) - 1), kFrame) << c.what;
        EXPECT_EQ(pic.at(l + 2, static_cast<int>(c.top) - 3), kBackground) << c.what;
        EXPECT_EQ(pic.at(l + 2, static_cast<int>(c.top + 5.2f) + 1), kFrame) << c.what;
        EXPECT_EQ(pic.at(l + 2, static_cast<int>(c.top + 5.2f) + 3), kBackground) << c.what;
    }
}

TEST_F(BarTest, HealthIsGreenAboveSixTenthsYellowAboveThreeTenthsElseRed) {
    struct Case {
        ObjectType kind;
        int stage, hits;
        // The expected part of full health. A tree at stage 2 with 3 hits gives exactly 0.6 and is
        // yellow, so the green limit is exclusive.
        float share;
        std::uint32_t colour;
    };
    Case const cases[] = {
        {ObjectType::TREE, 2, 4, 0.8f, kGreen},      {ObjectType::TREE, 2, 3, 0.6f, kYellow},
        {ObjectType::ROCK, 4, 1, 1.0f / 3, kYellow}, {ObjectType::GOLD_ROCK, 4, 2, 0.25f, kRed},
        {ObjectType::TREE, 4, 2, 2.0f / 7, kRed},    {ObjectType::BUSH, 4, 9, 1.0f, kGreen},
    };
    for (Case const& c : cases) {
        view.world->objects.clear();
        view.world->objects.add(c.kind, 5, 5, c.stage)->hitsLeft = c.hits;
        game::GatheringSubState g(view, 5, 5);
        guitest::Picture const pic = bar(g);
        ASSERT_FALSE(pic.px.empty());
        // The fill starts at 204 and is 32 wide when full. A share of 0.25 ends at 212, so 210
        // must be red and 214 frame.
        int const end = static_cast<int>(204 + c.share * 32);
        EXPECT_EQ(pic.at(end - 2, 192), c.colour) << game::objectTypeId(c.kind) << " " << c.hits;
        // A full bar ends at 236 and has no unfilled part, so there is nothing to probe past its
        // end.
        if (c.share < 1) {
            EXPECT_EQ(pic.at(end + 2, 192), kFrame) << game::objectTypeId(c.kind) << " " << c.hits;
        }
    }
    // No hits left: the frame alone.
    view.world->objects.clear();
    // Two pixels inside the left edge is where even a short fill would show, so frame colour there
    // means no fill at all.
    view.world->objects.add(ObjectType::TREE, 5, 5)->hitsLeft = 0;
    game::GatheringSubState g(view, 5, 5);
    EXPECT_EQ(bar(g).at(206, 192), kFrame);
}

TEST_F(BarTest, TheSwingsProgressFillsOverTheHealthRedWhileAMissShows) {
    view.world->objects.add(ObjectType::TREE, 5, 5, 2);
    game::GatheringSubState g(view, 5, 5);
    // Half a swing covers 204 to 220. Pixel 212 lies under the overlay and 228 beyond it, where
    // plain health green must remain. The channel tolerance of 2 allows for rounding in the blend.
    g.swingTime = 0.5f * g.gatherDuration();
    guitest::Picture const half = bar(g, "gathering_bar_half.png");
    ASSERT_FALSE(half.px.empty());
    EXPECT_LE(gfxtest::channelDiff(half.at(212, 192), gfxtest::over(kProgress, kGreen)), 2);
    EXPECT_EQ(half.at(228, 192), kGreen);
    // The swing time stays at half, so the overlay keeps its length and only its colour changes.
    g.missFlash = 0.3f;
    guitest::Picture const missed = bar(g, "gathering_bar_missed.png");
    EXPECT_LE(gfxtest::channelDiff(missed.at(212, 192), gfxtest::over(kMissed, kGreen)), 2);
    EXPECT_EQ(missed.at(228, 192), kGreen);
    g.swingTime = 99.0f;  // held to the bar's end
    g.missFlash = 0.0f;
    // Pixel 234 lies two short of the bar's right end at 236, so the overlay has to reach across
    // nearly the full width.
    EXPECT_LE(gfxtest::channelDiff(bar(g).at(234, 192), gfxtest::over(kProgress, kGreen)), 2);
}

// The same activity is drawn before and after a tree is added, so the object must be looked up at
// drawing time. The falling tree is still put on the tile, yet it counts as not standing. The
// probes run along row 192 and span the place where a tree's bar would be, 204 to 236, with a
// margin on both sides.
TEST_F(BarTest, NoBarWithoutAStandingObject) {
    game::GatheringSubState g(view, 5, 5);
    guitest::Picture const empty = bar(g);
    ASSERT_FALSE(empty.px.empty());
    for (int x = 190; x < 250; x += 3) EXPECT_EQ(empty.at(x, 192), kBackground) << x;
    view.world->objects.add(ObjectType::TREE, 5, 5)->triggerFall(1.0f);
    guitest::Picture const falling = bar(g);
    for (int x = 190; x < 250; x += 3) EXPECT_EQ(falling.at(x, 192), kBackground) << x;
}

}  // namespace
