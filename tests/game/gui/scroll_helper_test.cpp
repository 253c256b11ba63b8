
#include <gtest/gtest.h>

#include <vector>

#include "game/gui/gui_test_env.h"
#include "game/gui/scroll_helper.h"
#include "gfx/input.h"

namespace {

game::ScrollHelper helper(float maxOffset, float offset = 0) {
    game::ScrollHelper s;
    s.maxOffset = maxOffset;
    s.offset = offset;
    return s;
}

TEST(ScrollHelper, Defaults) {
    game::ScrollHelper s;
    EXPECT_EQ(s.offset, 0);
    EXPECT_EQ(s.maxOffset, 0);
    EXPECT_EQ(s.slop, 6);
    EXPECT_EQ(s.maxFling, 1800);
    EXPECT_EQ(s.friction, 10);
    EXPECT_FALSE(s.dragging);
    EXPECT_EQ(s.velocity, 0);
}

TEST(ScrollHelper, SmallMovesAreATap) {
    for (float travel : {6.0f, -6.0f, 3.0f}) {
        auto s = helper(500, 100);
        s.onDown(200, 1.0);
        EXPECT_TRUE(s.onMove(200 + travel / 2, 1.05));
        EXPECT_TRUE(s.onMove(200 + travel, 1.1));
        EXPECT_FALSE(s.dragging);
        EXPECT_FALSE(s.onUp()) << travel;
        EXPECT_EQ(s.offset, 100);
        EXPECT_EQ(s.velocity, 0);
    }
}

TEST(ScrollHelper, DragFollowsThePointerFromThePress) {
    auto s = helper(500, 100);
    s.onDown(200, 1.0);
    s.onMove(207, 1.1);  // past the slop: the whole travel counts
    EXPECT_TRUE(s.dragging);
    EXPECT_FLOAT_EQ(s.offset, 93);
    s.onMove(150, 1.2);
    EXPECT_FLOAT_EQ(s.offset, 150);
    s.onMove(-1000, 1.3);
    EXPECT_FLOAT_EQ(s.offset, 500);  // clamped at the end
    s.onMove(1000, 1.4);
    EXPECT_FLOAT_EQ(s.offset, 0);  // and at the top
}

TEST(ScrollHelper, VelocityFromTheLastMove) {
    auto s = helper(1000);
    s.onDown(500, 2.0);
    s.onMove(490, 2.1);
    // -(y - lastY) / dt * 0.6 = 10 / 0.1 * 0.6
    EXPECT_NEAR(s.velocity, 60, 1e-3);
    // Two events in the same millisecond use dt = 0.001 s.
    s.onMove(489, 2.1);
    EXPECT_NEAR(s.velocity, 600, 1e-2);
    // A clock that runs backwards counts as the same millisecond.
    s.onMove(490, 2.0);
    EXPECT_NEAR(s.velocity, -600, 1e-2);
}

TEST(ScrollHelper, FlingIsCappedAndStopsAtTheEnd) {
    auto s = helper(200);
    s.onDown(500, 0.0);
    s.onMove(400, 0.01);  // 100 px in 10 ms: 6000 px/s
    EXPECT_TRUE(s.onUp());
    EXPECT_FLOAT_EQ(s.velocity, 1800);
    EXPECT_FALSE(s.dragging);
    // At 60 frames a second the fling would carry 180 px past the 100 of
    // the drag; it stops at the end.
    for (int i = 0; i < 200 && s.velocity != 0; ++i) s.update(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(s.offset, 200);
    EXPECT_EQ(s.velocity, 0);

    auto up = helper(300, 200);
    up.onDown(100, 0.0);
    up.onMove(300, 0.01);
    EXPECT_TRUE(up.onUp());
    EXPECT_FLOAT_EQ(up.velocity, -1800);
}

TEST(ScrollHelper, SlowReleaseDoesNotFling) {
    auto s = helper(1000);
    s.onDown(500, 0.0);
    s.onMove(480, 1.0);  // 20 px in a second: 12 px/s
    EXPECT_TRUE(s.onUp());
    EXPECT_EQ(s.velocity, 0);
    float before = s.offset;
    s.update(0.1f);
    EXPECT_EQ(s.offset, before);
}

TEST(ScrollHelper, FrictionSlowsTheFling) {
    auto s = helper(10000, 1000);
    s.velocity = 1000;
    s.update(0.05f);
    EXPECT_FLOAT_EQ(s.offset, 1050);
    EXPECT_FLOAT_EQ(s.velocity, 500);
    // A frame of 0.1 s or longer stops it after one step.
    s.update(0.1f);
    EXPECT_FLOAT_EQ(s.offset, 1100);
    EXPECT_EQ(s.velocity, 0);
    // Below 5 px/s it stops; at 1 px/s or less nothing moves at all.
    s.velocity = 5.2f;
    s.update(0.01f);
    EXPECT_EQ(s.velocity, 0);
    s.velocity = 1.0f;
    float at = s.offset;
    s.update(0.5f);
    EXPECT_EQ(s.offset, at);
    EXPECT_EQ(s.velocity, 1.0f);
}

TEST(ScrollHelper, WheelStepsAndEndsDragAndFling) {
    auto top = helper(500, 30);
    top.onWheel(1, 48);
    EXPECT_EQ(top.offset, 0);
    auto bottom = helper(20, 20);
    bottom.onWheel(-1, 48);
    EXPECT_EQ(bottom.offset, 20);
    auto mid = helper(500, 100);
    mid.onDown(100, 0.0);
    mid.onMove(50, 0.01);
    mid.onWheel(-2, 48);
    EXPECT_FALSE(mid.dragging);
    EXPECT_EQ(mid.velocity, 0);
    EXPECT_FLOAT_EQ(mid.offset, 150 + 96);
}

TEST(ScrollHelper, ADragBandHoldsTheContentWhileThePointerIsOutside) {
    struct Case {
        bool banded;
        float y;
        float offset;  // after a press at y 200 from 100 and a move to y
    };
    // The band runs from 150 to 300, its edges included.
    for (Case c : {Case{true, 150, 150}, Case{true, 149, 100}, Case{true, 300, 0}, Case{true, 301, 100},
                   Case{false, 149, 151}, Case{false, 301, 0}}) {
        auto s = helper(500, 100);
        s.flingPerPixel = 30;
        if (c.banded) s.dragBand = game::gui::ListBand{150, 300};
        s.onDown(200, 0.0);
        s.onMove(c.y, 0.0);
        EXPECT_FLOAT_EQ(s.offset, c.offset) << c.banded << " " << c.y;
        EXPECT_FLOAT_EQ(s.velocity, -(c.y - 200) * 30) << c.banded << " " << c.y;
    }
    // Outside the band the drag goes on; back inside, the content is placed
    // from the press again.
    auto s = helper(500, 100);
    s.dragBand = game::gui::ListBand{150, 300};
    s.onDown(200, 0.0);
    s.onMove(170, 0.01);
    s.onMove(100, 0.02);
    EXPECT_FLOAT_EQ(s.offset, 130);
    EXPECT_TRUE(s.dragging);
    s.onMove(160, 0.03);
    EXPECT_FLOAT_EQ(s.offset, 140);
}

TEST(ScrollHelper, AWheelTurnMayLeaveTheDragAsItWas) {
    for (bool keep : {false, true}) {
        auto s = helper(500, 100);
        s.wheelKeepsDrag = keep;
        s.onDown(200, 0.0);
        s.onMove(150, 0.01);
        s.onWheel(-1, 48);
        EXPECT_FLOAT_EQ(s.offset, 198) << keep;
        EXPECT_EQ(s.velocity, 0) << keep;
        EXPECT_EQ(s.dragging, keep);
        // Back within the slop of the press: only a kept drag follows, and
        // only it makes the release a drag's.
        s.onMove(203, 0.02);
        EXPECT_FLOAT_EQ(s.offset, keep ? 97 : 198) << keep;
        EXPECT_EQ(s.onUp(), keep);
    }
}

TEST(ScrollHelper, TheListsWheelStepIs48Pixels) {
    struct Case {
        float amount;
        float offset;
    };
    // From 100 in a range of 0 to 200: a notch down, two up, half a notch,
    // and the ends.
    for (Case c : {Case{-1, 148}, Case{1, 52}, Case{2, 4}, Case{0.5f, 76}, Case{-3, 200}, Case{5, 0}}) {
        auto s = helper(200, 100);
        s.onWheel(c.amount);
        EXPECT_FLOAT_EQ(s.offset, c.offset) << c.amount;
    }
}

// The touch events a list hands on, as the frame loop makes them.
TEST(ScrollHelper, ATouchTapsUntilItTravelsPastTheSlop) {
    struct Case {
        char const* what;
        std::vector<float> moves;  // after a press at y 200
        int end;                   // input::kActionUp or kActionCancel
        bool tap;
        float offset;
    };
    std::vector<Case> const cases = {
        {"still", {}, input::kActionUp, true, 100},
        {"to the slop and back", {206, 194}, input::kActionUp, true, 100},
        {"just past the slop", {206.5f}, input::kActionUp, false, 93.5f},
        {"there and back", {230, 200}, input::kActionUp, false, 100},
        {"a still cancel", {}, input::kActionCancel, false, 100},
        {"a dragging cancel", {150}, input::kActionCancel, false, 150},
    };
    for (Case const& c : cases) {
        auto s = helper(500, 100);
        EXPECT_FALSE(s.tapped(input::kActionDown, 200)) << c.what;
        for (float y : c.moves) EXPECT_FALSE(s.tapped(input::kActionMove, y)) << c.what;
        EXPECT_EQ(s.tapped(c.end, c.moves.empty() ? 200 : c.moves.back()), c.tap) << c.what;
        EXPECT_FLOAT_EQ(s.offset, c.offset) << c.what;
        EXPECT_FALSE(s.dragging) << c.what;
    }
    // A second finger and its lifting leave the decision alone.
    auto s = helper(500, 100);
    s.tapped(input::kActionDown, 200);
    EXPECT_FALSE(s.tapped(input::kActionPointerDown, 300));
    EXPECT_FALSE(s.tapped(input::kActionPointerUp, 300));
    EXPECT_TRUE(s.tapped(input::kActionUp, 202));
    // A larger slop, as a list may set it, moves the line.
    s.slop = 10;
    s.tapped(input::kActionDown, 200);
    s.tapped(input::kActionMove, 209);
    EXPECT_TRUE(s.tapped(input::kActionUp, 209));
}

TEST(ScrollHelper, DownAndResetStopAFling) {
    auto s = helper(500, 100);
    s.velocity = 900;
    s.onDown(10, 0.0);
    EXPECT_EQ(s.velocity, 0);
    EXPECT_EQ(s.offsetAtDown, 100);
    s.velocity = 900;
    s.dragging = true;
    s.reset();
    EXPECT_EQ(s.offset, 0);
    EXPECT_EQ(s.velocity, 0);
    EXPECT_FALSE(s.dragging);
}

TEST(ScrollHelper, OneArgumentFormsUseTheTickClock) {
    SDL_Init(SDL_INIT_TIMER);
    auto s = helper(500);
    double before = game::ScrollHelper::now();
    s.onDown(300);
    EXPECT_GE(s.lastTime, before);
    EXPECT_LE(s.lastTime, game::ScrollHelper::now());
    // The tick clock moves on by at least 15 ms before the move (a condition,
    // not a fixed wait; the deadline only guards against a stopped clock).
    double const deadline = before + 5.0;
    while (game::ScrollHelper::now() < s.lastTime + 0.015 && game::ScrollHelper::now() < deadline) SDL_Delay(1);
    ASSERT_GE(game::ScrollHelper::now(), s.lastTime + 0.015);
    s.onMove(200);
    EXPECT_TRUE(s.dragging);
    EXPECT_GT(s.velocity, 0);
    EXPECT_LT(s.velocity, 100.0f / 0.015f * 0.6f);
    SDL_Quit();
}

// Track over the whole visible height, thumb of visible^2/content.
TEST(ScrollHelperDraw, IndicatorThumbFollowsTheOffset) {
    guitest::Env env;
    ASSERT_TRUE(env.ready());
    constexpr std::uint32_t kThumb = 0xffff0000u, kTrack = 0xff0000ffu;
    auto drawAt = [&](float offset, float content) {
        auto s = helper(750, offset);
        return guitest::draw(20, 300, [&](gfx::Canvas& c, gfx::Paint& p) {
            s.drawIndicator(c, p, 5, 25, 10, 250, content, kThumb, kTrack, -1);
            EXPECT_EQ(p.color, content > 250 ? kThumb : 0xff000000u);
        });
    };
    auto top = drawAt(0, 1000);
    // 62.5 px from y 25; edges fall on whole pixels.
    EXPECT_NEAR(top.count(10, 0, 11, 300, kThumb), 62.5, 0.5);
    EXPECT_EQ(top.count(10, 0, 11, 300, kThumb) + top.count(10, 0, 11, 300, kTrack), 250);
    EXPECT_TRUE(guitest::Picture::near(top.at(10, 25), kThumb));
    EXPECT_TRUE(guitest::Picture::near(top.at(10, 90), kTrack));
    EXPECT_EQ(top.count(0, 0, 5, 300, kTrack), 0);

    auto bottom = drawAt(750, 1000);
    EXPECT_TRUE(guitest::Picture::near(bottom.at(10, 274), kThumb));
    EXPECT_TRUE(guitest::Picture::near(bottom.at(10, 200), kTrack));
    EXPECT_NEAR(bottom.count(10, 0, 11, 300, kThumb), 62.5, 0.5);

    auto nothing = drawAt(0, 250);
    EXPECT_EQ(nothing.count(0, 0, 20, 300, 0xff000000u), 20 * 300);
}

TEST(ScrollHelperDraw, MinimumThumb) {
    guitest::Env env;
    ASSERT_TRUE(env.ready());
    auto s = helper(100000, 0);
    // visible^2/content = 0.625 px; the default minimum is 8 % of 250 = 20.
    auto pic = guitest::draw(20, 300, [&](gfx::Canvas& c, gfx::Paint& p) {
        s.drawIndicator(c, p, 0, 0, 10, 250, 100000, 0xffffffffu, 0xff404040u, -1);
        s.drawIndicator(c, p, 10, 0, 10, 250, 100000, 0xffffffffu, 0xff404040u, 40);
    });
    EXPECT_EQ(pic.count(5, 0, 6, 300, 0xffffffffu), 20);
    EXPECT_EQ(pic.count(15, 0, 16, 300, 0xffffffffu), 40);
}

}  // namespace
