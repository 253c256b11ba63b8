/*
 * Checks the splash screen on three levels: its timeline as plain data, its behaviour inside a
 * whole game view, and the pixels it draws. The timeline tests step a SplashTimeline by hand and
 * read its motes and timers, without drawing. The view tests pass time through GameView::update
 * and watch the top state change from Splash to Menu. The pixel test keeps one view running, so
 * the time of each frame adds to that of the frames before it and their order matters.
 */
#include "game/states/splash_state.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "game/states/logo_badge.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"
#include "support/temp_home.h"

namespace {

// The sizes of the burst's motes scale with kUnit: 1.5 to 4.5 times 4 gives 6 to 18 pixels.
constexpr float kW = 1280.0f;
constexpr float kH = 720.0f;
constexpr float kUnit = 4.0f;

// Tells burst motes from rising ones by maxLife, 1.6 against 6.0. The exact float comparison works
// as long as the timeline stores that literal and does not compute it.
int burstMotes(game::SplashTimeline const& s) {
    return static_cast<int>(std::count_if(s.motes.begin(), s.motes.end(),
                                          [](game::Mote const& m) { return m.maxLife == 1.6f; }));
}

// Steps of 0.25 are exact in binary: eleven give 2.75 s, just short of the end, and the twelfth
// reaches 3.0 s and returns false.
TEST(SplashTimelineTest, EndsInTheFirstUpdateAtTwoPointEightSeconds) {
    game::SplashTimeline s;
    for (int i = 0; i < 11; ++i) ASSERT_TRUE(s.update(0.25f, kW, kH, kUnit)) << "at " << s.elapsed;
    // A copy, because s.motes itself is what the last update might change.
    std::vector<game::Mote> const before = s.motes;
    float const timer = s.moteTimer;
    ASSERT_FALSE(before.empty());
    EXPECT_FALSE(s.update(0.25f, kW, kH, kUnit));
    ASSERT_EQ(s.motes.size(), before.size()) << "the last update does nothing else";
    EXPECT_EQ(s.motes.front().y, before.front().y);
    EXPECT_EQ(s.moteTimer, timer);

    game::SplashTimeline skipped;
    ASSERT_TRUE(skipped.update(0.1f, kW, kH, kUnit));
    // After skip() even a step of zero ends the timeline, so the end includes the moment 2.8 s
    // itself.
    skipped.skip();
    EXPECT_FALSE(skipped.update(0.0f, kW, kH, kUnit)) << "at exactly 2.8 s";
}

TEST(SplashTimelineTest, TheBurstFiresOnceAtOneSecond) {
    game::SplashTimeline s;
    // Three steps make 0.75 s; the fourth lands exactly on 1.0 s, which already counts as reached.
    for (int i = 0; i < 3; ++i) s.update(0.25f, kW, kH, kUnit);
    EXPECT_FALSE(s.burstDone);
    EXPECT_EQ(burstMotes(s), 0);
    s.update(0.25f, kW, kH, kUnit);
    EXPECT_TRUE(s.burstDone);
    ASSERT_EQ(burstMotes(s), 24);
    for (game::Mote const& m : s.motes) {
        if (m.maxLife != 1.6f) continue;
        EXPECT_GE(m.size, 1.5f * kUnit);
        EXPECT_LE(m.size, 4.5f * kUnit);
        // New burst motes age and fly in the same update that creates them, so a full quarter
        // second is already gone: 1.35 s at most are left, and x lies within 50 pixels of 640.
        EXPECT_LE(m.life, 1.6f - 0.25f);
        // Flown out from the middle of the title for a quarter second.
        EXPECT_NEAR(m.x, 0.5f * kW, 0.25f * 200.0f + 0.01f);
    }
    s.update(0.25f, kW, kH, kUnit);
    EXPECT_LE(burstMotes(s), 24);

    // One long frame from the start still fires it, and only once.
    game::SplashTimeline slow;
    // Motes with a short life may already die within this long step, so the count has an upper
    // bound only. What matters is that the next update adds none.
    slow.update(1.5f, kW, kH, kUnit);
    EXPECT_TRUE(slow.burstDone);
    int const left = burstMotes(slow);
    EXPECT_LE(left, 24);
    slow.update(0.2f, kW, kH, kUnit);
    EXPECT_LE(burstMotes(slow), left);
}

TEST(SplashTimelineTest, RisingMotesWaitWhileThirtyFiveExist) {
    game::SplashTimeline s;
    game::Mote lasting;
    // A life of 100 s keeps these motes alive through the test, and maxLife 6.0 marks them as
    // rising ones, not as part of the burst.
    lasting.life = 100.0f;
    lasting.maxLife = 6.0f;
    s.motes.assign(35, lasting);
    s.update(0.25f, kW, kH, kUnit);
    s.update(0.25f, kW, kH, kUnit);
    EXPECT_EQ(s.motes.size(), 35u);
    EXPECT_EQ(s.moteTimer, 0.5f) << "the timer keeps running meanwhile";

    // This mote dies in the next step, as 0.1 is less than 0.125. The room it leaves is filled one
    // update later, which is why the count first drops to 34.
    s.motes.back().life = 0.1f;
    s.update(0.125f, kW, kH, kUnit);
    EXPECT_EQ(s.motes.size(), 34u);
    s.update(0.125f, kW, kH, kUnit);
    ASSERT_EQ(s.motes.size(), 35u) << "a new one at once";
    EXPECT_EQ(s.moteTimer, 0.0f);
    game::Mote const& born = s.motes.back();
    EXPECT_EQ(born.maxLife, 6.0f);
    // The newborn has aged and moved for one step too. A negative vy points up the screen, and the
    // bound is -30 + 15 = -15.
    EXPECT_GE(born.life, 3.0f - 0.125f);
    EXPECT_GT(born.y, kH) << "below the bottom edge";
    EXPECT_LT(born.vy, -30.0f + 120.0f * 0.125f);

    // The limit of 35 holds back rising motes but not the burst: 35 + 24 = 59.
    s.update(0.25f, kW, kH, kUnit);  // 1.0 s: the burst comes on top
    EXPECT_EQ(s.motes.size(), 59u);
}

// A splash in a 1280 x 720 view, made as at a start without options.
struct SplashView {
    SplashView() : view(testsupport::makeTempDir("data"), game::makeSplashState) { view.onResize(kW, kH); }
    // An empty stack reads as "-", so a failed comparison shows a plain name.
    char const* top() const { return view.states.top() ? view.states.top()->name() : "-"; }
    game::GameView view;
};

TEST(SplashStateTest, AStartShowsTheSplashWithTheTitleMusic) {
    SplashView s;
    EXPECT_STREQ(s.top(), "Splash");
    EXPECT_EQ(s.view.states.size(), 1);
    ASSERT_TRUE(s.view.soundManager.hasOutput()) << "the dummy audio driver opens";
    EXPECT_EQ(s.view.soundManager.currentMusic(), "title");
}

TEST(SplashStateTest, TheMenuTakesItsPlaceAfterItsTime) {
    // The quit request outlives a single view, so one left by an earlier test has to go first.
    game::clearQuitRequest();
    SplashView s;
    for (int i = 0; i < 11; ++i) s.view.update(0.25f);
    EXPECT_STREQ(s.top(), "Splash");
    s.view.update(0.25f);
    EXPECT_STREQ(s.top(), "Menu");
    // Still one state: the menu replaces the splash and does not lie on top of it.
    EXPECT_EQ(s.view.states.size(), 1);
    // The menu was entered: its buttons exist, so Enter opens the slot list.
    EXPECT_TRUE(s.view.onKeyDown(input::kKeyEnter));
    EXPECT_STREQ(s.top(), "SlotSelect");
}

TEST(SplashStateTest, ATouchDownOrAnyKeyEndsItAtTheNextUpdate) {
    {
        SplashView s;
        s.view.update(0.1f);
        game::GameState* splash = s.view.states.top();
        // Action 2 is a move, 1 an up and 0 a down. The splash reports the first two as handled
        // although they do not end it.
        EXPECT_TRUE(splash->onTouch(input::MotionEvent(2, 10.0f, 10.0f)));
        EXPECT_TRUE(splash->onTouch(input::MotionEvent(1, 10.0f, 10.0f)));
        s.view.update(0.1f);
        EXPECT_STREQ(s.top(), "Splash") << "a move or an up does not skip";
        EXPECT_TRUE(s.view.onTouch(input::MotionEvent(0, 10.0f, 10.0f)));
        EXPECT_STREQ(s.top(), "Splash") << "not before the next update";
        // Only 0.21 s have passed by now, so it is the touch and not the clock that brings the
        // menu.
        s.view.update(0.01f);
        EXPECT_STREQ(s.top(), "Menu");
    }
    game::clearQuitRequest();
    // Each key gets a fresh splash. The quit flag is not cleared between keys, so a request raised
    // by one would also show up for those after it.
    for (int key : {input::kKeySpace, input::kKeyEscape, input::kKeyBack, input::kKeyA}) {
        SplashView s;
        EXPECT_TRUE(s.view.onKeyDown(key)) << key;
        EXPECT_STREQ(s.top(), "Splash");
        s.view.update(0.01f);
        EXPECT_STREQ(s.top(), "Menu") << key;
        EXPECT_FALSE(game::menuQuitRequested()) << "the key stays with the splash";
    }
}

// Pixels of one band of rows.
std::vector<std::uint32_t> rows(std::vector<std::uint32_t> const& px, int top, int bottom) {
    // Rows top to bottom - 1 are copied, each at full width. Since the copy starts at column 0, an
    // index modulo 1280 still gives the column, which letterColumns needs.
    return {px.begin() + top * static_cast<int>(kW), px.begin() + bottom * static_cast<int>(kW)};
}

// The columns holding a fully covered title letter: every letter colour has
// one channel at 0xff and one at 0x38.
std::pair<int, int> letterColumns(std::vector<std::uint32_t> const& px) {
    // Stays {-1, -1} if no pixel fits. Half-covered edge pixels are mixed with the background and
    // usually drop out, so the range can be slightly narrower than the letters.
    int lo = -1, hi = -1;
    for (std::size_t i = 0; i < px.size(); ++i) {
        std::uint32_t const p = px[i];
        int const r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
        if ((p >> 24) != 255 || std::max({r, g, b}) != 255 || std::min({r, g, b}) != 0x38) continue;
        int const x = static_cast<int>(i % static_cast<std::size_t>(kW));
        lo = lo < 0 ? x : std::min(lo, x);
        hi = std::max(hi, x);
    }
    return {lo, hi};
}

// The largest value of one channel in a box.
int brightest(std::vector<std::uint32_t> const& px, int shift, int x0, int x1, int y0, int y1) {
    // x1 and y1 are exclusive; shift 16 picks red, 8 green and 0 blue. For light text on a darker
    // ground the maximum is a fully covered pixel.
    int best = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) best = std::max(best, static_cast<int>((gfxtest::at(px, 1280, x, y) >> shift) & 255));
    return best;
}

// With 20 under 160 at alpha 190: 20 + 140 * 190 / 255 = 124, cut to a whole number.
int blend(int under, int over, int alpha) { return under + (over - under) * alpha / 255; }

TEST(SplashStateTest, TheTitleGrowsInAndTheTextsFadeIn) {
    gfxtest::Env env;
    ASSERT_TRUE(env.renderer);
    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(1280, 720));
    ASSERT_TRUE(bitmap);
    SplashView s;
    // A dt of 0 draws the state as it stands, without an update. The inner block ends the canvas's
    // life before the pixels are read.
    auto frame = [&](float dt, char const* keep) {
        if (dt > 0.0f) s.view.update(dt);
        {
            gfx::Canvas canvas = bitmap->beginDraw();
            gfx::Paint paint;
            s.view.draw(canvas, paint);
        }
        if (keep) gfxtest::keepPicture(*bitmap, keep);
        return bitmap->readPixels();
    };
    int const titleTop = 216, titleBottom = 360;  // 0.3 H to 0.5 H
    int const makerTop = 374, makerBottom = 432;  // 0.52 H to 0.6 H

    std::vector<std::uint32_t> const start = frame(0.0f, nullptr);
    std::vector<std::uint32_t> const hidden = frame(0.625f, nullptr);
    // The whole band must match, so no mote may have drifted into these rows either.
    EXPECT_EQ(rows(hidden, titleTop, titleBottom), rows(start, titleTop, titleBottom)) << "no title at 0.625 s";
    std::pair<int, int> const growing = letterColumns(rows(frame(0.25f, nullptr), titleTop, titleBottom));
    std::vector<std::uint32_t> const atOne = frame(0.125f, "splash_1s.png");
    std::pair<int, int> const full = letterColumns(rows(atOne, titleTop, titleBottom));
    EXPECT_EQ(rows(atOne, makerTop, makerBottom), rows(start, makerTop, makerBottom)) << "no maker line yet";
    std::pair<int, int> const later = letterColumns(rows(frame(1.0f, nullptr), titleTop, titleBottom));

    // letterColumns returns -1 when it finds no letter, and the comparisons below would then mean
    // nothing.
    ASSERT_GE(growing.first, 0);
    ASSERT_GE(full.first, 0);
    EXPECT_NEAR(later.first, full.first, 1) << "full size at 1 s";
    EXPECT_NEAR(later.second, full.second, 1);
    EXPECT_GT(growing.first, full.first + 20) << "smaller at 0.875 s";
    EXPECT_LT(growing.second, full.second - 20);
    gfx::Paint paint;
    // The size is 79.2 and the shift to the right 55.44 pixels. The tolerance of 12 leaves room
    // for the blank space before the first letter and its soft edge.
    float const size = 0.11f * kH;
    float const left = 0.5f * kW + 0.7f * size - game::titleWidth(paint, size) / 2.0f;
    EXPECT_NEAR(full.first, left, 12.0f) << "right of the centre by 0.7 of its size";

    // At 2.75 s the burst is over and both texts are at their final strength.
    std::vector<std::uint32_t> const end = frame(0.75f, "splash_end.png");
    // Column 400 lies left of the text box from 500 to 780, so it gives the bare background that
    // the text is blended over.
    int const makerBg = (gfxtest::at(end, 1280, 400, 396) >> 16) & 255;
    EXPECT_NEAR(brightest(end, 16, 500, 780, makerTop, makerBottom), blend(makerBg, 0xa0, 190), 3);
    int const hintBg = (gfxtest::at(end, 1280, 400, 630) >> 8) & 255;
    EXPECT_NEAR(brightest(end, 8, 500, 780, 605, 648), blend(hintBg, 0x8c, 100), 3);
}

}  // namespace
