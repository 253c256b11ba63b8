// The play screen's weather and trace effects as the update makes them:
// cloud shadows from their draws and drifting over the map, rain and snow
// following the world's intensities, autumn leaves, prints in the snow; and
// the entry that makes the clouds and replays an absence once.
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/states/playing_state.h"
#include "game/states/state_by_name.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/calendar.h"
#include "game/world/seeded_draws.h"
#include "game/world/world.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "gfx/paint.h"
#include "play_screen_probes.h"
#include "support/temp_home.h"

namespace {

using game::Drop;
using game::Footprint;
using game::PlayingState;
using testdraws::atLeast;
using testdraws::below;

constexpr float kW = 1280.0f;
constexpr float kH = 720.0f;
// Same step as the running game uses at 60 frames a second. A step of 0 is passed where new
// particles should be seen before they move.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kTiles = 64;
// The order counts: a leaf's colour is a draw modulo 5 used as an index into such a list.
constexpr std::uint32_t kLeafColours[] = {0xffc8641eu, 0xffdc9628u, 0xffb43c19u, 0xffbe8c32u, 0xffa0321eu};

// Draws as the process-wide generator will give them after the seed.
struct Mirror {
    // Seeds its own generator and the shared one alike, so it must be built directly before the
    // tested call. Any other draw in between would put the two out of step.
    explicit Mirror(std::uint32_t seed) : rng(seed) { core::rng().engine().seed(seed); }
    float u() { return rng.nextFloat(); }
    core::Rng rng;
};

// A play screen held outside the stack over a still, bare 64 x 64 world in
// Spring, without rain or snow; the player stands on tile (20, 20).
struct PlayingWeatherTest : ::testing::Test {
    game::GameView view{testsupport::makeTempDir("data"), nullptr};
    // Owned here and not by the view's stack, so the view's update does not reach it. The tests
    // call the single steps of the screen themselves.
    std::unique_ptr<game::GameState> screen;
    PlayingState* play = nullptr;

    void SetUp() override {
        view.onResize(kW, kH);
        view.resetWorld();
        view.world = std::make_unique<game::World>(kTiles, kTiles, view.tileSize, game::World::BareGround{});
        game::World& w = world();
        // With no wind or gust the particles move by their own speeds alone, and a test that needs
        // wind sets its own.
        w.weather.wind.strength = 0.0f;
        w.weather.wind.gust = 0.0f;
        w.season = game::Season::Spring;
        game::Player& p = *view.player;
        p.tileX = p.tileY = 20;
        p.pixelX = p.pixelY = 20.0f * t();
        view.camera.centerOn(w, p.pixelX, p.pixelY, kW, kH);
        screen = game::makePlayingState(view);
        play = static_cast<PlayingState*>(screen.get());
    }
    game::World& world() { return *view.world; }
    float t() const { return static_cast<float>(view.tileSize); }
    float u() const { return view.uiUnit; }
    // The direction is a sign, -1 for left and 1 for right, and scales with the strength.
    void wind(float strength, float direction) {
        world().weather.wind.strength = strength;
        world().weather.wind.direction = direction;
    }
    // n drops at distinct spots, tagged by their alpha.
    static std::vector<Drop> drops(int n, float length = 20.0f) {
        std::vector<Drop> list;
        for (int i = 0; i < n; ++i) {
            float const k = static_cast<float>(i);
            // The fields are x, y, sideways speed, fall speed, length and alpha. Drop 7 gets alpha
            // 0.007, which shows later whether it is still in its place.
            list.push_back({10.0f + k, 100.0f, 0.0f, 700.0f, length, 0.001f * k});
        }
        return list;
    }
};

TEST_F(PlayingWeatherTest, FourteenCloudsFromTheirDrawsInOrder) {
    Mirror m(1234);
    play->seedClouds();
    ASSERT_EQ(play->clouds.size(), 14u);
    float const mapPx = kTiles * t();
    for (game::Cloud const& c : play->clouds) {
        // The mirror must draw in the order of the tested code: width, x, y, speed, alpha, which
        // is five draws for each cloud. The height takes none, being 0.45 of the width.
        float const width = (6.0f * m.u() + 4.0f) * t();
        EXPECT_FLOAT_EQ(c.width, width);
        EXPECT_FLOAT_EQ(c.x, m.u() * mapPx);
        EXPECT_FLOAT_EQ(c.y, m.u() * mapPx);
        EXPECT_FLOAT_EQ(c.height, 0.45f * width);
        EXPECT_FLOAT_EQ(c.speed, 6.0f + 10.0f * m.u());
        EXPECT_FLOAT_EQ(c.alpha, 0.05f + 0.06f * m.u());
        // A draw lies in [0, 1), so 6u + 4 gives from 4 up to just under 10 tiles.
        EXPECT_GE(c.width, 4.0f * t());
        EXPECT_LT(c.width, 10.0f * t());
    }
}

TEST_F(PlayingWeatherTest, CloudsDriftRightAndComeBackFromTheLeft) {
    float const mapPx = kTiles * t();
    // The fields are x, y, width, height, speed and alpha. The first cloud moves 10 * 0.5 = 5 px.
    // The second reaches 307 px past the map, more than its width of 300, and starts again at
    // -300.
    play->clouds = {{100.0f, 50.0f, 300.0f, 135.0f, 10.0f, 0.1f}, {mapPx + 299.0f, 70.0f, 300.0f, 135.0f, 16.0f, 0.1f}};
    play->updateWeatherParticles(0.5f);
    EXPECT_FLOAT_EQ(play->clouds[0].x, 105.0f);
    EXPECT_FLOAT_EQ(play->clouds[1].x, -300.0f) << "past the right edge plus its width";
    EXPECT_FLOAT_EQ(play->clouds[1].y, 70.0f);
}

TEST_F(PlayingWeatherTest, RainStreaksFollowTheIntensity) {
    struct Case {
        float intensity;
        int before;
        std::size_t after;
    };
    // The target is 220 times the intensity, so 0.5 gives 110. At 0.015 it is 3.3: ten streaks are
    // cut to three, but two are not filled up, since so faint a rain adds none. A negative
    // intensity empties the list.
    for (Case c : {Case{0.5f, 0, 110}, Case{1.0f, 0, 220}, Case{0.5f, 200, 110}, Case{0.0f, 110, 0},
                   Case{0.015f, 10, 3}, Case{0.015f, 2, 2}, Case{0.02f, 0, 0}, Case{-1.0f, 5, 0}}) {
        world().weather.rain.intensity = c.intensity;
        play->rain = drops(c.before);
        play->updateWeatherParticles(kFrame);
        ASSERT_EQ(play->rain.size(), c.after) << c.intensity << " with " << c.before;
        // What stays is the front of the list.
        for (std::size_t i = 0; i < std::min<std::size_t>(c.after, c.before); ++i)
            EXPECT_FLOAT_EQ(play->rain[i].alpha, 0.001f * static_cast<float>(i));
    }
}

TEST_F(PlayingWeatherTest, NewStreaksFallInTheirRanges) {
    world().weather.rain.intensity = 1.0f;
    // A step of zero fills the list without moving anything, so the checks see the streaks exactly
    // as they were made.
    play->updateWeatherParticles(0.0f);
    ASSERT_EQ(play->rain.size(), 220u);
    for (Drop const& d : play->rain) {
        // The start range reaches 15 % of the width beyond both sides, so streaks carried sideways
        // by the wind still cover the edges.
        EXPECT_GE(d.x, -0.15f * kW);
        EXPECT_LT(d.x, 1.15f * kW);
        EXPECT_GE(d.vy, 700.0f);
        EXPECT_LT(d.vy, 1050.0f);
        EXPECT_GE(d.length, 0.02f * kH);
        EXPECT_LT(d.length, 0.04f * kH);
        EXPECT_GE(d.alpha, 0.35f);
        EXPECT_LT(d.alpha, 0.7f);
    }
}

TEST_F(PlayingWeatherTest, WindMovesEveryStreakAlikeAndStreaksRestartAboveAndWrapSideways) {
    // 0.1 * 220 is exactly the 22 already there, so none is added or removed and the indexes below
    // keep their meaning.
    world().weather.rain.intensity = 0.1f;  // 22 streaks
    wind(0.5f, -1.0f);
    play->rain = drops(22);
    Drop& low = play->rain[0];
    // At 700 px a second it falls 70 px in the step, from 719 to 789, below the view's 720.
    low.y = kH - 1.0f;  // falls out at the bottom
    Drop& left = play->rain[1];
    left.x = -0.2f * kW - 0.5f;  // blown past the left margin
    Drop& right = play->rain[2];
    // The wind takes 13 px off in this step, so it starts 70 px beyond the margin at 1536 and is
    // still outside afterwards, at 1593.
    right.x = 1.2f * kW + 70.0f;  // beyond the right one
    std::vector<Drop> const before = play->rain;
    play->updateWeatherParticles(0.1f);
    // The streaks' own sideways speed is overwritten by the wind's: strength 0.5 to the left gives
    // -130 px a second, or 13 px in this step.
    for (std::size_t i = 0; i < play->rain.size(); ++i) EXPECT_FLOAT_EQ(play->rain[i].vx, -130.0f) << i;
    for (std::size_t i = 3; i < play->rain.size(); ++i) {
        EXPECT_NEAR(play->rain[i].x, before[i].x - 13.0f, 1e-3f) << i;
        EXPECT_NEAR(play->rain[i].y, before[i].y + 70.0f, 1e-3f) << i;
    }
    EXPECT_FLOAT_EQ(play->rain[0].y, -20.0f) << "restarts a streak's length above the view";
    EXPECT_GE(play->rain[0].x, -0.15f * kW);
    EXPECT_LT(play->rain[0].x, 1.15f * kW);
    // Sideways a streak keeps its height and jumps by 1.3 view widths, which is 1664 px: about
    // -269.5 becomes 1394.5.
    EXPECT_NEAR(play->rain[1].x, before[1].x - 13.0f + 1.3f * kW, 1e-3f);
    EXPECT_NEAR(play->rain[2].x, before[2].x - 13.0f - 1.3f * kW, 1e-3f);
}

TEST_F(PlayingWeatherTest, SnowflakesFollowTheSnowfallFromOneIn260) {
    struct Case {
        float intensity;
        int before;
        std::size_t after;
    };
    // The target is 260 times the intensity, cut to a whole number: 0.0038 gives 0.988 and so
    // none, 0.004 gives 1.04 and so one. Unlike rain, even the faintest snow that reaches one
    // flake adds it.
    for (Case c : {Case{0.0038f, 0, 0}, Case{1.0f / 260.0f, 0, 1}, Case{0.004f, 0, 1}, Case{0.5f, 0, 130},
                   Case{1.0f, 0, 260}, Case{0.1f, 130, 26}, Case{0.0f, 40, 0}}) {
        world().weather.snow.intensity = c.intensity;
        play->snow = drops(c.before);
        play->updateWeatherParticles(kFrame);
        ASSERT_EQ(play->snow.size(), c.after) << c.intensity << " with " << c.before;
        for (std::size_t i = 0; i < std::min<std::size_t>(c.after, c.before); ++i)
            EXPECT_FLOAT_EQ(play->snow[i].alpha, 0.001f * static_cast<float>(i)) << "the excess goes from the end";
    }
    // Emptied first, so that the ranges are checked on new flakes and not on ones made by drops().
    play->snow.clear();
    world().weather.snow.intensity = 1.0f;
    play->updateWeatherParticles(0.0f);
    for (Drop const& f : play->snow) {
        EXPECT_GE(f.length, 3.5f * u());
        EXPECT_LT(f.length, 6.0f * u());
        EXPECT_GE(f.vx, -15.0f);
        EXPECT_LT(f.vx, 15.0f);
        EXPECT_GE(f.vy, 40.0f);
        EXPECT_LT(f.vy, 100.0f);
    }
}

TEST_F(PlayingWeatherTest, FlakesDriftWithTheirHeightAndTheWindAndWrapIntoTheView) {
    // 0.0125 * 260 = 3.25, cut to 3, so the three flakes set here are neither added to nor cut.
    world().weather.snow.intensity = 0.0125f;  // three flakes
    wind(0.5f, 1.0f);
    play->snow = {{100.0f, 300.0f, 4.0f, 50.0f, 8.0f, 1.0f},
                  {kW - 1.0f, 10.0f, 0.0f, 50.0f, 8.0f, 1.0f},
                  {200.0f, kH - 1.0f, 0.0f, 50.0f, 8.0f, 1.0f}};
    play->updateWeatherParticles(0.1f);
    ASSERT_EQ(play->snow.size(), 3u);
    // The sway is 20 * sin(0.02 * y), with 0.02 * 300 = 6. Added to it are the flake's own 4 px a
    // second and 45 from the wind, giving about 43.4 px a second and an x near 104.3.
    EXPECT_NEAR(play->snow[0].x, 100.0f + (20.0f * std::sin(6.0f) + 4.0f + 45.0f) * 0.1f, 1e-3f);
    EXPECT_NEAR(play->snow[0].y, 305.0f, 1e-3f);
    // Flakes wrap by exactly one view width, without the side margins of the rain: about 1283.9
    // becomes 3.9.
    EXPECT_NEAR(play->snow[1].x, kW - 1.0f + (20.0f * std::sin(0.2f) + 45.0f) * 0.1f - kW, 1e-3f) << "wrapped";
    EXPECT_FLOAT_EQ(play->snow[2].y, -8.0f) << "restarts a flake's size above the view";
    EXPECT_GE(play->snow[2].x, 0.0f);
    EXPECT_LE(play->snow[2].x, kW);
}

TEST_F(PlayingWeatherTest, AutumnFillsSixtyLeavesFromTheirDrawsAndWinterTakesThemAway) {
    world().season = game::Season::Autumn;
    Mirror m(77);
    // No time passes, so the leaves are still where their draws put them and can be compared with
    // the mirror.
    play->updateWeatherParticles(0.0f);
    ASSERT_EQ(play->leaves.size(), 60u);
    float const cx = view.camera.x, cy = view.camera.y;
    game::Leaf const& first = play->leaves[0];
    // The lines from here on follow the order of the draws and cannot be rearranged. They cover
    // the first leaf; the loop further down looks at all sixty.
    EXPECT_FLOAT_EQ(first.x, cx + m.u() * kW);
    EXPECT_FLOAT_EQ(first.y, cy - 0.6f * m.u() * kH);
    EXPECT_FLOAT_EQ(first.phase, 6.28f * m.u());
    // The colour uses a raw number from the generator and not a float, so the mirror has to call
    // next() here to stay in step.
    EXPECT_EQ(first.color, kLeafColours[m.rng.next() % 5]);
    EXPECT_FLOAT_EQ(first.rotation, 360.0f * m.u());
    EXPECT_FLOAT_EQ(first.fallSpeed, 35.0f * m.u() + 18.0f);
    EXPECT_FLOAT_EQ(first.swayAmplitude, 50.0f * m.u() + 25.0f);
    EXPECT_FLOAT_EQ(first.swayFrequency, 1.6f * m.u() + 0.8f);
    // Drawn in a statement of its own, because the size of the spin comes before the draw that
    // decides its sign.
    float const spin = 70.0f * m.u() + 20.0f;
    EXPECT_FLOAT_EQ(first.spin, m.u() < 0.5f ? -spin : spin);
    EXPECT_FLOAT_EQ(first.scale, 0.7f + 0.9f * m.u());
    std::set<std::uint32_t> colours;
    int anticlockwise = 0;
    for (game::Leaf const& l : play->leaves) {
        colours.insert(l.color);
        anticlockwise += l.spin < 0.0f;
    }
    EXPECT_EQ(colours, std::set<std::uint32_t>(std::begin(kLeafColours), std::end(kLeafColours)));
    // The sign is an even choice, so about 30 of 60 are expected. The limits are wide, and the
    // fixed seed gives the same count in each run.
    EXPECT_GT(anticlockwise, 10);
    EXPECT_LT(anticlockwise, 50);

    play->leaves.resize(20);
    play->updateWeatherParticles(kFrame);
    EXPECT_EQ(play->leaves.size(), 60u) << "topped up every frame";

    world().season = game::Season::Winter;
    play->updateWeatherParticles(kFrame);
    EXPECT_TRUE(play->leaves.empty());
}

TEST_F(PlayingWeatherTest, LeavesSwayFallAndSpinAndThoseThatLeaveTheViewStartAboveIt) {
    world().season = game::Season::Autumn;
    wind(0.5f, -1.0f);
    float const cx = view.camera.x, cy = view.camera.y;
    // The fields are x, y, phase, colour, rotation, fall speed, sway width, sway frequency, spin
    // and scale.
    game::Leaf leaf{cx + 300.0f, cy + 200.0f, 0.0f, kLeafColours[0], 10.0f, 40.0f, 50.0f, 2.0f, -30.0f, 1.0f};
    game::Leaf below = leaf;
    below.y = cy + kH + 10.5f;
    game::Leaf left = leaf;
    left.x = cx - 61.0f;
    game::Leaf right = leaf;
    // Wind and sway move it about 7 px to the left in the step, so it starts 70 px outside and is
    // still some 63 px past the edge when the limits are tested.
    right.x = cx + kW + 70.0f;
    // Sixty is the full number, so no new leaf is added during the step and indexes 1 to 3 stay
    // the prepared ones.
    play->leaves.assign(60, leaf);
    play->leaves[1] = below;
    play->leaves[2] = left;
    play->leaves[3] = right;
    play->updateWeatherParticles(0.1f);
    game::Leaf const& l = play->leaves[0];
    // The wind also slows the fall: 40 - 7.5 = 32.5 px a second, which is 3.25 px in this step.
    EXPECT_NEAR(l.y, cy + 200.0f + (40.0f - 7.5f) * 0.1f, 1e-3f);
    EXPECT_NEAR(l.phase, 0.2f, 1e-6f);
    // The phase is advanced first, by 2 * 0.1 = 0.2, and the sway then uses the new value. The
    // wind adds 80 px a second to the left.
    EXPECT_NEAR(l.x, cx + 300.0f + (50.0f * std::sin(0.2f) - 80.0f) * 0.1f, 1e-3f);
    EXPECT_NEAR(l.rotation, 10.0f, 1e-4f) << "the wind's turn and the leaf's own spin cancel";
    // Whichever side a leaf left by, it starts again at least 10 px above the view and at most 0.6
    // view heights higher than that.
    for (int i = 1; i <= 3; ++i) {
        game::Leaf const& r = play->leaves[static_cast<std::size_t>(i)];
        EXPECT_LE(r.y, cy - 10.0f) << i;
        EXPECT_GE(r.y, cy - 10.0f - 0.6f * kH) << i;
        EXPECT_GE(r.x, cx) << i;
        EXPECT_LT(r.x, cx + kW) << i;
        EXPECT_LT(r.phase, 6.28f) << i;
    }
}

// Prints at cover 0.3: the walking player leaves one every 0.3 s, 0.7 tile
// below its corner, living 8 s; standing still leaves none.
TEST_F(PlayingWeatherTest, AWalkingPlayerLeavesAPrintEveryThirdOfASecond) {
    world().weather.snow.cover = 0.3f;
    game::Player& p = *view.player;
    // The flag alone makes a walking player here. The position does not change, because just the
    // step for the prints is called.
    p.walking = true;
    std::vector<int> frames;  // the frames that added a print
    for (int f = 1; f <= 60; ++f) {
        std::size_t const before = play->footprints.size();
        play->updateFootprints(kFrame);
        if (play->footprints.size() > before) frames.push_back(f);
    }
    // One second holds the prints of frame 1 and of about frames 19, 37 and 55. The gaps may be
    // off by one frame, since 1/60 is not exact as a float.
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0], 1);
    for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_NEAR(frames[i] - frames[i - 1], 18, 1);
    Footprint const& first = play->footprints.front();
    EXPECT_FLOAT_EQ(first.x, p.pixelX);
    EXPECT_FLOAT_EQ(first.y, p.pixelY + 0.7f * t());
    // A print is not aged in the frame that makes it, so after 60 frames the first has lost 59 of
    // them: about 7.02 s are left.
    EXPECT_NEAR(first.life, 8.0f - 59.0f * kFrame, 1e-4f);
    EXPECT_FALSE(first.small);

    // Still now: the prints age and the oldest goes after its 8 s.
    p.walking = false;
    // 59 + 400 frames are 7.65 s, still under the 8 s a print lives. The 21 frames further on
    // bring the first one to 480 frames, exactly 8 s.
    for (int f = 0; f < 400; ++f) play->updateFootprints(kFrame);
    EXPECT_EQ(play->footprints.size(), 4u) << "nothing new while standing";
    for (int f = 0; f < 21; ++f) play->updateFootprints(kFrame);
    EXPECT_EQ(play->footprints.size(), 3u);
}

TEST_F(PlayingWeatherTest, BelowAQuarterCoverNoNewPrintsAndTheOldOnesFade) {
    world().weather.snow.cover = 0.24f;
    view.player->walking = true;
    // The fields are x, y, remaining life and whether the print is small. In the 60 frames below
    // the first runs out and the second goes from 3 s to 2.
    play->footprints = {{10.0f, 10.0f, 0.5f, false}, {20.0f, 10.0f, 3.0f, true}};
    float const timer = play->footprintTimer;
    for (int f = 0; f < 60; ++f) play->updateFootprints(kFrame);
    ASSERT_EQ(play->footprints.size(), 1u);
    EXPECT_FLOAT_EQ(play->footprints[0].x, 20.0f);
    EXPECT_NEAR(play->footprints[0].life, 2.0f, 1e-4f);
    EXPECT_EQ(play->footprintTimer, timer) << "the player's step waits for snow";
}

// Wolves and bears that chase or attack leave a print at 3 % a frame; the
// others draw nothing, and neither does anyone once 200 prints lie about.
TEST_F(PlayingWeatherTest, HuntingWolvesAndBearsLeaveTracks) {
    world().weather.snow.cover = 0.5f;
    game::World& w = world();
    auto wolf = [&](int x, int state) {
        // The new animal is added at the end of the list of its kind, which is why the state is
        // set on the last entry there.
        w.wildlife.add(std::make_unique<game::Creature>(game::CreatureKind::Wolf, x, 5, w.surroundings(), 1));
        w.wildlife.of(game::CreatureKind::Wolf).back()->aiState = state;
    };
    auto bear = [&](int x, int state) {
        w.wildlife.add(std::make_unique<game::Creature>(game::CreatureKind::Bear, x, 9, w.surroundings(), 1));
        w.wildlife.of(game::CreatureKind::Bear).back()->aiState = state;
    };
    // Of the five, the wolf at x = 4 with state 1 and the bear at x = 6 with state 2 count as
    // hunting. States 0 and 3 do not, so two prints and two draws are expected.
    wolf(3, 0);
    wolf(4, 1);
    wolf(5, 3);
    bear(6, 2);
    bear(7, 0);
    // Finds a seed whose first two draws both lie under the 3 % limit, so that both hunters leave
    // a print in one frame.
    std::uint32_t const seed = testdraws::seedFor({below(0.03f), below(0.03f)});
    Mirror m(seed);
    play->updateFootprints(kFrame);
    ASSERT_EQ(play->footprints.size(), 2u);
    EXPECT_FLOAT_EQ(play->footprints[0].x, 4.0f * t());
    EXPECT_FLOAT_EQ(play->footprints[0].y, 5.0f * t());
    EXPECT_FLOAT_EQ(play->footprints[0].life, 6.0f);
    EXPECT_TRUE(play->footprints[0].small) << "a wolf's";
    EXPECT_FLOAT_EQ(play->footprints[1].x, 6.0f * t());
    EXPECT_FALSE(play->footprints[1].small) << "a bear's";
    // The mirror has drawn nothing so far. Skipping two numbers brings it to where the shared
    // generator must be if exactly two were used.
    m.rng.next();
    m.rng.next();
    EXPECT_EQ(core::rng().next(), m.rng.next()) << "one draw for each hunter only";

    // Now both draws miss the limit, so the count stays at the two earlier prints, which have aged
    // by a single frame.
    core::rng().engine().seed(testdraws::seedFor({atLeast(0.03f), atLeast(0.03f)}));
    play->updateFootprints(kFrame);
    EXPECT_EQ(play->footprints.size(), 2u);

    // A life of 100 s keeps all of them in place during the frame, so no room for a new print can
    // open up.
    play->footprints.assign(200, Footprint{1.0f, 1.0f, 100.0f, false});
    view.player->walking = true;
    // The same seed as above would give two prints at once, so an unchanged count can only come
    // from the limit of 200.
    Mirror full(seed);
    play->updateFootprints(kFrame);
    EXPECT_EQ(play->footprints.size(), 200u);
    EXPECT_EQ(core::rng().next(), full.rng.next()) << "no draw with the ground full of prints";
}

// A play screen on the stack, one frame: the clock of the effects, then
// clouds, rain, leaves and the prints, all from the world's weather.
TEST_F(PlayingWeatherTest, TheUpdateRunsTheEffectsEveryFrame) {
    // Drops the screen held by the fixture, which leaves play dangling until it is pointed at the
    // new one on the stack.
    screen.reset();
    view.states.replaceAll(game::makePlayingState(view));
    play = static_cast<PlayingState*>(view.states.top());
    // Set on the HUD because the full update derives the season from it. A season written straight
    // into the world would be overwritten.
    view.hud.day = 45;  // Autumn
    game::World& w = world();
    w.weather.rain.state = 2;
    // The long timer keeps the rain in its state, so the intensity of 0.5 still holds after the
    // frame and gives 110 streaks.
    w.weather.rain.timer = 1000.0f;
    w.weather.rain.intensity = 0.5f;
    w.weather.snow.cover = 0.3f;
    // The full update works out for itself whether the player walks, so the joystick is pushed
    // instead of setting the walking flag.
    view.joystick.axisX = 1.0f;
    // Entering has already made the clouds. With at(), an empty list would throw here instead of
    // reading past its end.
    float const cloudX = play->clouds.at(0).x;
    view.update(kFrame);
    EXPECT_FLOAT_EQ(play->animTime, kFrame);
    EXPECT_GT(play->clouds[0].x, cloudX);
    EXPECT_EQ(play->rain.size(), 110u);
    EXPECT_EQ(play->leaves.size(), 60u);
    EXPECT_EQ(play->footprints.size(), 1u);
    view.update(kFrame);
    EXPECT_FLOAT_EQ(play->animTime, 2.0f * kFrame);
}

// Entering: new clouds for each new play screen, and the absence since the
// load replayed by the first only, its banners first in the queue.
TEST_F(PlayingWeatherTest, EnteringMakesCloudsAndReplaysTheAbsenceOnce) {
    view.hud.day = 5;
    // The index operator creates the field in the map, and the reference is used to fill it in
    // before the screen is entered.
    game::FarmTile& dry = world().farmTiles[game::tileKey(3, 3)];
    dry.state = game::FarmState::DRY;
    dry.crop = game::ItemType::CARROT;
    // 2000 s are 33 whole minutes, the number in the first banner, and they carry the game past
    // midnight from day 5 to day 6.
    view.saveManager.secondsSinceSave = 2000.0f;
    view.states.replaceAll(game::makePlayingState(view));
    auto* first = static_cast<PlayingState*>(view.states.top());
    EXPECT_TRUE(first->cloudsSeeded);
    ASSERT_EQ(first->clouds.size(), 14u);
    EXPECT_FLOAT_EQ(first->clock.timeOfDay, 200.0f);
    EXPECT_EQ(view.hud.day, 6);
    EXPECT_EQ(world().day, 6);
    ASSERT_EQ(view.hud.banners.size(), 2u);
    EXPECT_EQ(view.hud.banners[0].text, "🕒 33 min weg — 1 Tage vergangen");
    EXPECT_EQ(view.hud.banners[0].colour, 0xff64c8ffu);
    EXPECT_EQ(view.hud.banners[1].text, "☠ In deiner Abwesenheit sind 1 Felder vertrocknet.");
    EXPECT_EQ(view.hud.banners[1].colour, 0xffd24632u);
    // Setting the absence back to zero is what keeps the next play screen from replaying it.
    EXPECT_EQ(view.saveManager.secondsSinceSave, 0.0f);
    // Copied, because replacing the stack destroys the first screen and its clouds.
    float const firstCloudX = first->clouds[0].x;

    view.states.replaceAll(game::makePlayingState(view));
    auto* second = static_cast<PlayingState*>(view.states.top());
    EXPECT_FLOAT_EQ(second->clock.timeOfDay, 200.0f) << "the game's clock, the same load not replayed twice";
    EXPECT_EQ(view.hud.day, 6);
    EXPECT_EQ(view.hud.banners.size(), 2u);
    ASSERT_EQ(second->clouds.size(), 14u);
    EXPECT_NE(second->clouds[0].x, firstCloudX) << "new clouds";

    // One second under a minute: the clock does not move and no banner comes, but the counter is
    // still cleared.
    view.saveManager.secondsSinceSave = 59.0f;
    view.states.replaceAll(game::makePlayingState(view));
    EXPECT_FLOAT_EQ(static_cast<PlayingState*>(view.states.top())->clock.timeOfDay, 200.0f);
    EXPECT_EQ(view.hud.banners.size(), 2u) << "under a minute: nothing";
    EXPECT_EQ(view.saveManager.secondsSinceSave, 0.0f);
}

TEST_F(PlayingWeatherTest, TheSnowSceneIsAHeavySnowfallInDeepWinter) {
    screen.reset();
    view.states.replaceAll(game::makePlayingState(view));
    play = static_cast<PlayingState*>(view.states.top());
    // The name yields no screen of its own. It changes the world under the play screen already on
    // the stack, which is why that one is put there first.
    EXPECT_EQ(game::makeStateByName(view, "schnee"), nullptr);
    game::World& w = world();
    EXPECT_EQ(view.hud.day, 76);
    // HUD and world must name the same day. The update takes the season from the day, so a season
    // set alone would not survive the frames below.
    EXPECT_EQ(w.day, 76);
    EXPECT_EQ(w.season, game::Season::Winter);
    EXPECT_FLOAT_EQ(w.weather.snow.cover, 0.6f);
    EXPECT_EQ(w.weather.snow.state, 2);
    EXPECT_FLOAT_EQ(w.weather.snow.intensity, 0.9f);
    EXPECT_FLOAT_EQ(w.weather.snow.timer, 3600.0f);
    for (int f = 0; f < 30; ++f) view.update(kFrame);
    EXPECT_EQ(w.season, game::Season::Winter) << "day 76 is a winter day";
    // 260 * 0.9 = 234 flakes, which also shows that the snowfall has kept its intensity through
    // the half second.
    EXPECT_EQ(play->snow.size(), 234u);
}

// Pictures for a person to look at, not a check: the effects as a few
// seconds of the running play screen leave them on a new game's start view.
// Run by hand with TARROWBY_PROBE=1 TARROWBY_TEST_PICTURES=<folder> and the
// filter PlayingWeatherPicturesProbe.*, so ctest neither runs nor lists it.
TEST(PlayingWeatherPicturesProbe, Pictures) {
    if (!std::getenv("TARROWBY_TEST_PICTURES")) GTEST_SKIP() << "TARROWBY_TEST_PICTURES not set";
    gfxtest::Env env{false, 64, 64};
    ASSERT_NE(env.renderer, nullptr);
    game::GameView view(testsupport::makeTempDir("data"), nullptr);
    view.onResize(kW, kH);
    game::SoundManagerProbe::holdStill(view.soundManager);
    PlayingState* play = nullptr;
    auto start = [&](int day) {
        view.resetWorld();
        // Between the new world and the new screen, since entering brings the calendar in line
        // with this day.
        view.hud.day = day;
        view.states.replaceAll(game::makePlayingState(view));
        play = static_cast<PlayingState*>(view.states.top());
        // Without the night system the pictures show the effects at full brightness, whatever the
        // time of day.
        view.darknessEnabled = false;
    };
    auto run = [&](float seconds) {
        for (int f = 0; f < static_cast<int>(seconds * 60.0f); ++f) view.update(kFrame);
    };
    auto blow = [&](float strength, float direction) {
        game::WindSystem& wind = view.world->weather.wind;
        wind.phase = 2;
        wind.timer = 1000.0f;
        // A target and not the strength itself: the wind works its way towards it while the scene
        // runs. The long timer keeps this phase from ending first.
        wind.targetStrength = strength;
        wind.direction = direction;
    };
    auto keep = [&](char const* name) {
        std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(static_cast<int>(kW), static_cast<int>(kH)));
        ASSERT_NE(bitmap, nullptr);
        {
            // The inner block ends the canvas's life before the bitmap is handed on to be kept.
            gfx::Canvas canvas = bitmap->beginDraw();
            gfx::Paint paint;
            gfx::beginFrame();
            play->draw(canvas, paint);
        }
        gfxtest::keepPicture(*bitmap, name);
    };

    start(3);
    // Taken after start(), which makes a new world each time. A reference from an earlier scene
    // would point into a world that is gone.
    game::RainSystem& rain = view.world->weather.rain;
    rain.state = 2;
    rain.timer = 1000.0f;
    rain.intensity = 1.0f;
    blow(0.9f, -1.0f);
    run(2.0f);
    keep("weather_rain_wind.png");

    start(76);
    game::SnowSystem& snow = view.world->weather.snow;
    snow.cover = 0.6f;
    snow.state = 2;
    snow.timer = 3600.0f;
    snow.intensity = 0.9f;
    // The player walks to the right through the snow to leave a trail, then stands still for a
    // moment before the picture is taken.
    view.joystick.axisX = 1.0f;
    run(2.5f);
    view.joystick.axisX = 0.0f;
    run(0.2f);
    keep("weather_snow_prints.png");

    start(45);
    blow(0.4f, 1.0f);
    run(3.0f);
    keep("weather_autumn_leaves.png");

    // The clouds lie anywhere on the map; these are moved over the view,
    // keeping their sizes and shades.
    start(3);
    for (game::Cloud& c : play->clouds) {
        // Folds the position into a range one cloud width wider than the view and shifts it left
        // by that width, so each cloud starts between just outside the left edge and the right
        // edge. At width 300, x = 2000 gives 2000 - 1580 - 300 = 120 px from the left.
        c.x = view.camera.x + std::fmod(c.x, kW + c.width) - c.width;
        c.y = view.camera.y + std::fmod(c.y, kH) - 0.5f * c.height;
    }
    run(1.0f);
    keep("weather_clouds.png");
}

}  // namespace
