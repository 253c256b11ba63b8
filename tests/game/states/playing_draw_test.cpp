// The play screen's frame through the real renderer at 1280 x 720 (tile 45,
// u = 4, figure unit 4.6): the colours at the centres of the drawn
// rectangles (one table of setup, point and colour), what is culled, the
// night with its light holes, the riding horse with its rider, the draw
// order and the steady frame that makes no new texture; and pictures.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/states/playing_state.h"
#include "game/states/states.h"
#include "game/view/calendar_colours.h"
#include "game/view/companion_cat_draw.h"
#include "game/view/game_view.h"
#include "game/view/night_overlay.h"
#include "game/view/player_figure.h"
#include "game/world/calendar.h"
#include "game/world/pen_animal.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "gfx/texture_cache.h"
#include "support/temp_home.h"
#include "text_report_scene.h"

namespace {

using game::FaceDir;
using game::ObjectType;
using game::PlayingState;
using gfxtest::over;

constexpr int kW = 1280;
constexpr int kH = 720;
constexpr float kS = 45.0f;
constexpr float kU = 4.0f;
constexpr float kP = 1.15f * kU;
constexpr float kHorse = 2.0f * kP;  // h, the horse's unit
constexpr int kPlayerTile = 20;

// Where the player's figure is drawn: its tile at (900, 900) in the world,
// the camera centred on it at (282.5, 562.5).
constexpr float kCameraX = 900.0f + 0.5f * kS - 0.5f * kW;
constexpr float kCameraY = 900.0f + 0.5f * kS - 0.5f * kH;
constexpr float kFigureX = 900.0f - kCameraX;
constexpr float kFigureY = 900.0f - kCameraY - (16.0f * kP - kS);

struct Picture {
    std::vector<std::uint32_t> px;
    int calls = 0;  // renderer calls of the frame
    std::uint32_t at(int x, int y) const { return gfxtest::at(px, kW, x, y); }
};

// An activity that covers the view in one colour.
class Cover : public game::SubStateBase {
public:
    explicit Cover(std::uint32_t colour) : colour_(colour) {}
    void update(float) override {}
    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        paint.color = colour_;
        canvas.drawRect(0, 0, kW, kH, paint);
    }
    char const* name() const override { return "Cover"; }

private:
    std::uint32_t colour_;
};

// A running play screen over a still bare world of 64 x 64 tiles, the player
// on tile (20, 20), daylight, no weather.
struct PlayView {
    PlayView() : view(testsupport::makeTempDir("data"), nullptr) {
        view.onResize(kW, kH);
        view.world = std::make_unique<game::World>(64, 64, view.tileSize, game::World::BareGround{});
        game::World& w = world();
        w.weather.wind.strength = 0.0f;
        w.weather.wind.gust = 0.0f;
        view.waveClock = 0.0f;
        game::Player& p = player();
        p.tileX = p.tileY = kPlayerTile;
        p.pixelX = p.pixelY = static_cast<float>(kPlayerTile) * kS;
        enter();
        game::night::currentDarkness = 0.0f;
    }
    // A fresh play screen, held here rather than entered on the stack: the
    // drawing needs no activity, and entering would start the music.
    void enter() {
        screen = game::makePlayingState(view);
        play = static_cast<PlayingState*>(screen.get());
        view.camera.centerOn(world(), player().pixelX, player().pixelY, kW, kH);
    }
    ~PlayView() { game::night::currentDarkness = 0.0f; }

    game::World& world() { return *view.world; }
    game::Player& player() { return *view.player; }
    // A world position that shows at screen pixel (x, y).
    float worldX(float x) const { return x + view.camera.x; }
    float worldY(float y) const { return y + view.camera.y; }
    game::WorldObject* put(ObjectType type, int x, int y) {
        return world().objects.add(std::make_unique<game::WorldObject>(type, x, y));
    }
    void ride(FaceDir facing, bool walking, game::HorseColor colour = game::HorseColor::BROWN) {
        player().riding = true;
        player().ridingColor = colour;
        player().faceDir = facing;
        player().walking = walking;
    }

    Picture frame(char const* keepAs = nullptr) {
        Picture pic;
        if (!bitmap) bitmap.reset(gfx::Bitmap::create(kW, kH));
        if (!bitmap) return pic;
        {
            gfx::Canvas canvas = bitmap->beginDraw();
            gfx::Paint paint;
            gfx::beginFrame();
            play->draw(canvas, paint);
            pic.calls = gfx::drawCalls();
            EXPECT_EQ(canvas.depth(), 0);
            EXPECT_EQ(paint.align, gfx::Paint::Left);
            EXPECT_EQ(paint.style, gfx::Paint::Fill);
        }
        if (keepAs) gfxtest::keepPicture(*bitmap, keepAs);
        pic.px = bitmap->readPixels();
        return pic;
    }

    // Back to the plain start: no effects, no night, on foot, clock at 0.
    void reset() {
        PlayingState& p = *play;
        p.footprints.clear();
        p.clouds.clear();
        p.rain.clear();
        p.snow.clear();
        p.leaves.clear();
        p.animTime = 0.0f;
        p.subState.reset();
        view.particles.clear();
        world().weather.fog.density = 0.0f;
        player().riding = false;
        player().ridingColor = game::HorseColor::BROWN;
        player().faceDir = FaceDir::DOWN;
        player().walking = false;
        player().walkPhase = 0.0f;
        view.darknessEnabled = true;
        game::night::currentDarkness = 0.0f;
    }

    // Opening and closing the sound device takes a good part of a second, so
    // tests keep one view and reset it between cases.
    game::GameView view;
    std::unique_ptr<game::GameState> screen;
    PlayingState* play = nullptr;
    std::unique_ptr<gfx::Bitmap> bitmap;  // one target: a steady frame makes no texture
};

class PlayingDrawTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(env.renderer, nullptr); }
    gfxtest::Env env{false, 64, 64};
};

// The horse's motion at the play screen's clock t, in horse units.
struct Motion {
    float l, b, n, t;
};
Motion motion(bool walking, float t) {
    if (walking) return {0.8f * std::sin(12 * t), 0.3f * std::sin(9 * t), 0.4f * std::sin(5 * t), std::sin(4 * t)};
    return {0.0f, 0.0f, 0.08f * std::sin(1.5f * t), 0.15f * std::sin(1.2f * t)};
}
constexpr float kClock = std::numbers::pi_v<float> / 24.0f;  // legs at full swing while walking

// Screen points of the three views' origins, in horse units from there;
// the right-facing view mirrored about x + 5 p.
struct Point {
    float x, y;
};
Point fromAhead(float hx, float hy) { return {kFigureX + 5 * kP + hx * kHorse, kFigureY + 4 * kP + hy * kHorse}; }
Point fromSide(float hx, float hy, bool right = false) {
    float const x = kFigureX - 4 * kHorse + hx * kHorse;
    return {right ? 2 * (kFigureX + 5 * kP) - x : x, kFigureY + 3.5f * kP + hy * kHorse};
}
float const kSaddle = kFigureY + 3.5f * kP + 3 * kHorse;

// Brown horse colours and their derived tones.
constexpr std::uint32_t kBody = 0xffa06e3cu;
constexpr std::uint32_t kMane = 0xff64411eu;
constexpr std::uint32_t kAccent = 0xff785028u;
constexpr std::uint32_t kShadeFront = 0xff835a31u;  // x 0.82
constexpr std::uint32_t kShadeBack = 0xff885d33u;   // x 0.85
constexpr std::uint32_t kNeck = 0xff8c6034u;        // x 0.88
constexpr std::uint32_t kLight = 0xffb87e42u;       // x 1.15, 1.15, 1.1
constexpr std::uint32_t kHooves = 0xff281e14u;
constexpr std::uint32_t kPatches = 0xff282623u;
constexpr std::uint32_t kEyes = 0xff0f0c08u;
constexpr std::uint32_t kGlints = 0xffdcdcdcu;
constexpr std::uint32_t kNostrils = 0xff3c2819u;
constexpr std::uint32_t kSpottedBody = 0xfff0eeebu;

// Expected colours: opaque ones exactly; a translucent one blended (once or
// `times` times) over the same pixel of the frame without the setup;
// kUnchanged for that pixel itself.
constexpr std::uint32_t kUnchanged = 0u;

TEST_F(PlayingDrawTest, ColoursAtTheCentresOfTheRectangles) {
    using Setup = std::function<void(PlayView&)>;
    struct Probe {
        char const* what;
        Setup setup;
        Point at;
        std::uint32_t colour;
        int times = 1;
    };
    auto print = [](float life, bool small = false) {
        return [=](PlayView& v) { v.play->footprints.push_back({v.worldX(300), v.worldY(450), life, small}); };
    };
    auto cloud = [](PlayView& v) { v.play->clouds.push_back({v.worldX(200), v.worldY(400), 300, 135, 10, 0.5f}); };
    auto drop = [](float vx) { return [=](PlayView& v) { v.play->rain.push_back({300, 400, vx, 900, 40, 1.0f}); }; };
    auto flake = [](float size) { return [=](PlayView& v) { v.play->snow.push_back({300, 400, 0, 50, size, 1.0f}); }; };
    auto leaf = [](PlayView& v) { v.play->leaves.push_back({v.worldX(300), v.worldY(400), 0, 0xffc8641eu, 0, 40, 50, 1, 30, 4}); };
    auto fog = [](float density) { return [=](PlayView& v) { v.world().weather.fog.density = density; }; };
    auto night = [](float darkness, bool on = true) {
        return [=](PlayView& v) {
            game::night::currentDarkness = darkness;
            v.view.darknessEnabled = on;
        };
    };
    auto riding = [](FaceDir facing, bool walking, game::HorseColor colour = game::HorseColor::BROWN) {
        return [=](PlayView& v) {
            v.ride(facing, walking, colour);
            v.play->animTime = kClock;
        };
    };
    Motion const walk = motion(true, kClock), stand = motion(false, kClock);
    float const f = 0.12f * kS, small = 0.08f * kS;
    // Where a flake's branch from 0.6 of its right arm turning 60 degrees
    // down has its middle, for a flake of the given size.
    auto branchOf = [](float size) {
        float const arm = 0.5f * size, branch = 0.34f * arm;
        return Point{300 + 0.6f * arm + 0.5f * branch * 0.5f, 400 + 0.5f * branch * 0.866f};
    };

    Setup const spotted = riding(FaceDir::DOWN, true, game::HorseColor::SPOTTED);
    Probe const probes[] = {
        // Footprints at (300, 450): soles 0.12 s (0.08 s) wide steps.
        {"print, left sole", print(8), {300 - 0.9f * f, 450}, 0x3c646e78u},
        {"print, right sole", print(8), {300 + 0.9f * f, 450}, 0x3c646e78u},
        {"print with 10 s left", print(10), {300 - 0.9f * f, 450}, 0x3c646e78u},
        {"print with 4 s left", print(4), {300 - 0.9f * f, 450}, 0x1e646e78u},
        {"print at 0 s", print(0), {300 - 0.9f * f, 450}, kUnchanged},
        {"small print, left sole", print(8, true), {300 - 0.9f * small, 450}, 0x3c646e78u},
        {"small print, where a large sole would be", print(8, true), {300 - 1.4f * f, 450}, kUnchanged},
        // A cloud at (200, 400), 300 x 135, alpha 0.5.
        {"cloud", cloud, {350, 500}, 0x7f141e28u},
        {"cloud where its rectangles overlap", cloud, {350, 430}, 0x7f141e28u, 2},
        {"cloud's upper rectangle", cloud, {300, 380}, 0x7f141e28u},
        {"beside the upper rectangle", cloud, {220, 380}, kUnchanged},
        // Rain streak from (300, 400), 40 long, 2 px wide.
        {"rain streak", drop(0), {300, 420}, 0xc8aacdf0u},
        {"slanted rain streak's middle", drop(1000), {315, 420}, 0xc8aacdf0u},
        {"beside a rain streak", drop(0), {304, 420}, kUnchanged},
        // Snowflakes at (300, 400).
        {"snowflake's level arm", flake(16), {305, 400}, 0xe6f5faffu},
        {"large snowflake's branch", flake(40), branchOf(40), 0xe6f5faffu},
        {"half-transparent snowflake", [](PlayView& v) { v.play->snow.push_back({300, 400, 0, 50, 16, 0.5f}); },
         {305, 400}, 0x73f5faffu},
        // A leaf at (300, 400), w = 16.
        {"leaf, top", leaf, {300, 388}, 0xffc8641eu},
        {"leaf, upper middle", leaf, {308, 396}, 0xffc8641eu},
        {"leaf, widest band", leaf, {312, 403}, 0xffc8641eu},
        {"leaf, lower band", leaf, {300, 410}, 0xffc8641eu},
        {"leaf, stem", leaf, {300, 416}, 0xff6e5028u},
        {"beside the leaf's upper middle", leaf, {312, 392}, kUnchanged},
        // Fog over everything but the HUD.
        {"fog of 0.5", fog(0.5f), {300, 450}, 0x4bcdd4dcu},
        {"fog of 0.031", fog(0.031f), {300, 450}, 0x04cdd4dcu},
        {"fog of 0.03", fog(0.03f), {300, 450}, kUnchanged},
        {"fog leaves the HUD alone", fog(0.5f), {200, 27}, 0xffdc3c28u},
        // Night without lights: the overlay colour everywhere.
        {"full darkness", night(1.0f), {300, 450}, 0xd7060a1eu},
        {"darkness 0.02", night(0.02f), {300, 450}, 0x04060a1eu},
        {"darkness 0.01", night(0.01f), {300, 450}, kUnchanged},
        {"night switch off", night(1.0f, false), {300, 450}, kUnchanged},
        // Riding, facing down, walking at full leg swing.
        {"front: body", riding(FaceDir::DOWN, true), fromAhead(-1.5f, 3 + walk.b), kBody},
        {"front: body where the rider's legs would be", riding(FaceDir::DOWN, true), fromAhead(-0.7f, 2.6f + walk.b),
         kBody},
        {"front: chest stripe", riding(FaceDir::DOWN, true), fromAhead(0, 3.75f + walk.b), kShadeFront},
        {"front: shoulder stripe", riding(FaceDir::DOWN, true), fromAhead(1.5f, 4.5f + walk.b), kShadeFront},
        {"front: lower rounding band", riding(FaceDir::DOWN, true), fromAhead(0, 6.2f + walk.b), kBody},
        {"front: no patch on a brown horse", riding(FaceDir::DOWN, true), fromAhead(-0.35f, 3.25f + walk.b), kBody},
        {"front: patch on the rare horse", spotted, fromAhead(-0.35f, 3.25f + walk.b), kPatches},
        {"front: rare horse's body", spotted, fromAhead(-1.5f, 3 + walk.b), kSpottedBody},
        {"front: inner leg", riding(FaceDir::DOWN, true), fromAhead(-0.6f, 8 + walk.b), kAccent},
        {"front: inner hoof, swung down", riding(FaceDir::DOWN, true), fromAhead(-0.6f, 9.5f + walk.l + walk.b),
         kHooves},
        {"front: outer hoof, swung up", riding(FaceDir::DOWN, true), fromAhead(-1.65f, 9 - walk.l + walk.b), kHooves},
        {"front: outer right hoof, swung down", riding(FaceDir::DOWN, true), fromAhead(1.65f, 9 + walk.l + walk.b),
         kHooves},
        {"front: neck", riding(FaceDir::DOWN, true), fromAhead(1.15f, 1.5f + walk.b), kNeck},
        {"front: shade collar", riding(FaceDir::DOWN, true), fromAhead(1.6f, 2 + walk.b), kShadeFront},
        {"front: head", riding(FaceDir::DOWN, true), fromAhead(-1.2f, -0.3f + walk.b), kBody},
        {"front: shade band", riding(FaceDir::DOWN, true), fromAhead(-1.25f, 0.45f + walk.b), kShadeFront},
        {"front: muzzle", riding(FaceDir::DOWN, true), fromAhead(0, 0.1f + walk.b), kLight},
        {"front: nostril", riding(FaceDir::DOWN, true), fromAhead(-0.35f, 0.65f + walk.b), kNostrils},
        {"front: eye", riding(FaceDir::DOWN, true), fromAhead(-0.75f, -0.6f + walk.b), kEyes},
        {"front: glint", riding(FaceDir::DOWN, true), fromAhead(1, -0.9f + walk.b), kGlints},
        {"front: forelock nodding down", riding(FaceDir::DOWN, true), fromAhead(0, -1 + walk.b + walk.n - 0.1f),
         kMane},
        // Facing up, standing.
        {"back: body", riding(FaceDir::UP, false), fromAhead(-1.5f, 3), kBody},
        {"back: spine stripe", riding(FaceDir::UP, false), fromAhead(0, 4), kShadeBack},
        {"back: patch on the rare horse", riding(FaceDir::UP, false, game::HorseColor::SPOTTED), fromAhead(-1, 2.7f),
         kPatches},
        {"back: tail over the legs", riding(FaceDir::UP, false), fromAhead(0.65f, 7.5f + stand.t), kMane},
        {"back: tail's tip", riding(FaceDir::UP, false), fromAhead(0, 9.7f + stand.t), kMane},
        {"back: outer leg", riding(FaceDir::UP, false), fromAhead(1.65f, 8), kAccent},
        {"back: outer hoof", riding(FaceDir::UP, false), fromAhead(1.65f, 9), kHooves},
        {"back: below a standing hoof", riding(FaceDir::UP, false), fromAhead(1.65f, 10), kUnchanged},
        {"back: neck", riding(FaceDir::UP, false), fromAhead(1.2f, 1.5f), kBody},
        {"back: mane", riding(FaceDir::UP, false), fromAhead(0, 1.25f + stand.n), kMane},
        // Facing left, walking.
        {"side: body", riding(FaceDir::LEFT, true), fromSide(8, 5 + walk.b), kBody},
        {"side: patch on the rare horse", riding(FaceDir::LEFT, true, game::HorseColor::SPOTTED),
         fromSide(8, 5 + walk.b), kPatches},
        {"side: back band", riding(FaceDir::LEFT, true), fromSide(3.5f, 3.2f + walk.b), kBody},
        {"side: belly band", riding(FaceDir::LEFT, true), fromSide(3.5f, 6.8f + walk.b), kBody},
        {"side: front leg", riding(FaceDir::LEFT, true), fromSide(2.85f, 8 + walk.b), kAccent},
        {"side: front hoof, swung down", riding(FaceDir::LEFT, true), fromSide(2.85f, 9.5f + walk.l + walk.b),
         kHooves},
        {"side: second hoof, swung up", riding(FaceDir::LEFT, true), fromSide(4.35f, 9.5f - walk.l + walk.b),
         kHooves},
        {"side: hind leg", riding(FaceDir::LEFT, true), fromSide(9.15f, 8 + walk.b), kAccent},
        {"side: neck", riding(FaceDir::LEFT, true), fromSide(2.6f, 3 + walk.b), kBody},
        {"side: head", riding(FaceDir::LEFT, true), fromSide(-1, 0.2f + walk.b), kBody},
        {"side: nose", riding(FaceDir::LEFT, true), fromSide(-3, -0.5f + walk.b), kLight},
        {"side: nostril", riding(FaceDir::LEFT, true), fromSide(-3.4f, -0.1f + walk.b), kNostrils},
        {"side: eye", riding(FaceDir::LEFT, true), fromSide(-0.85f, -0.85f + walk.b), kEyes},
        {"side: glint", riding(FaceDir::LEFT, true), fromSide(-0.7f, -1.2f + walk.b), kGlints},
        {"side: ear", riding(FaceDir::LEFT, true), fromSide(-0.65f, -2.5f + walk.b), kBody},
        {"side: mane", riding(FaceDir::LEFT, true), fromSide(0.7f, 0 + walk.b + walk.n), kMane},
        {"side: tail swaying down", riding(FaceDir::LEFT, true), fromSide(11.25f, 7.5f), kMane},
        // Facing right: the horse mirrored about x + 5 p.
        {"right: nose", riding(FaceDir::RIGHT, true), fromSide(-3, -0.5f + walk.b, true), kLight},
        {"right: eye", riding(FaceDir::RIGHT, true), fromSide(-0.85f, -0.85f + walk.b, true), kEyes},
        {"right: front hoof", riding(FaceDir::RIGHT, true), fromSide(2.85f, 9.5f + walk.l + walk.b, true), kHooves},
        {"right: tail", riding(FaceDir::RIGHT, true), fromSide(11.25f, 7.5f, true), kMane},
    };

    PlayView v;
    Picture const plain = v.frame();
    ASSERT_FALSE(plain.px.empty());
    for (Probe const& probe : probes) {
        SCOPED_TRACE(probe.what);
        v.reset();
        probe.setup(v);
        Picture const pic = v.frame();
        int const x = static_cast<int>(probe.at.x), y = static_cast<int>(probe.at.y);
        std::uint32_t const below = plain.at(x, y);
        std::uint32_t want = probe.colour == kUnchanged ? below : probe.colour;
        if ((want >> 24) < 255) want = over(want, probe.times == 2 ? over(want, below) : below);
        EXPECT_LE(gfxtest::channelDiff(pic.at(x, y), want), 3)
            << std::hex << "at " << std::dec << x << "," << y << std::hex << " got " << pic.at(x, y) << " want "
            << want;
    }
}

// Renderer calls the setup adds to a plain frame: culled effects add none,
// a drawn one its rectangles and lines.
TEST_F(PlayingDrawTest, WhatIsCulled) {
    using Setup = std::function<void(PlayView&)>;
    struct Case {
        char const* what;
        Setup setup;
        int added;
    };
    auto print = [](float x, float y, float life = 8) {
        return [=](PlayView& v) { v.play->footprints.push_back({v.worldX(x), v.worldY(y), life, false}); };
    };
    auto cloud = [](float x, float y) {
        return [=](PlayView& v) { v.play->clouds.push_back({v.worldX(x), v.worldY(y), 300, 135, 10, 0.1f}); };
    };
    auto flake = [](float size) { return [=](PlayView& v) { v.play->snow.push_back({300, 400, 0, 50, size, 1}); }; };
    Case const cases[] = {
        {"print a tile left of the view", print(-kS, 300), 2},
        {"print further left", print(-kS - 1, 300), 0},
        {"print a tile right of the view", print(kW + kS, 300), 2},
        {"print further right", print(kW + kS + 1, 300), 0},
        {"print a tile above the view", print(300, -kS), 2},
        {"print further up", print(300, -kS - 1), 0},
        {"print a tile below the view", print(300, kH + kS), 2},
        {"print further down", print(300, kH + kS + 1), 0},
        {"print with no life left", print(300, 300, 0), 0},
        {"cloud ending at the left edge", cloud(-300, 300), 2},
        {"cloud wholly left", cloud(-300.5f, 300), 0},
        {"cloud starting at the right edge", cloud(kW, 300), 2},
        {"cloud wholly right", cloud(kW + 0.5f, 300), 0},
        {"cloud ending at the top", cloud(300, -135), 2},
        {"cloud wholly above", cloud(300, -135.5f), 0},
        {"cloud wholly below", cloud(300, kH + 0.5f), 0},
        {"snowflake, copied from its picture", flake(16), 1},
        {"transparent snowflake", [](PlayView& v) { v.play->snow.push_back({300, 400, 0, 50, 16, 0}); }, 0},
        {"rain streak", [](PlayView& v) { v.play->rain.push_back({300, 400, 0, 900, 40, 1}); }, 1},
        {"leaf", [](PlayView& v) { v.play->leaves.push_back({v.worldX(300), v.worldY(300), 0, 0xffc8641eu, 0, 40, 50, 1, 30, 4}); }, 5},
        {"fog of 0.03", [](PlayView& v) { v.world().weather.fog.density = 0.03f; }, 0},
        {"fog of 0.031", [](PlayView& v) { v.world().weather.fog.density = 0.031f; }, 1},
    };
    PlayView v;
    v.frame();
    int const calls = v.frame().calls;
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        v.reset();
        c.setup(v);
        v.frame();
        EXPECT_EQ(v.frame().calls - calls, c.added);
    }
}

// A flake's branches come with a size above 4.5 units (18 px): one of
// exactly 18 px draws as one just below, one just above adds the twelve
// branch strokes.
TEST_F(PlayingDrawTest, SnowflakesBranchAboveFourAndAHalfUnits) {
    PlayView v;
    Picture const plain = v.frame();
    auto marked = [&](float size) {
        v.reset();
        v.play->snow.push_back({300, 400, 0, 50, size, 1});
        Picture const pic = v.frame();
        int n = 0;
        for (int y = 380; y < 420; ++y)
            for (int x = 280; x < 320; ++x) n += pic.at(x, y) != plain.at(x, y);
        return n;
    };
    int const below = marked(4.5f * kU - 0.01f);
    int const exactly = marked(4.5f * kU);
    int const above = marked(4.5f * kU + 0.01f);
    EXPECT_GT(below, 40);
    EXPECT_EQ(exactly, below);
    EXPECT_GE(above, exactly + 12);
}

// Torches, bonfires and lanterns around the player's tile (20, 20).
void putLights(PlayView& v) {
    v.put(ObjectType::LANTERN_IRON, 12, 22);  // hole centre (280, 427.5)
    v.put(ObjectType::TORCH, 5, 16);           // centre (-35, 157.5): off the left edge
    v.put(ObjectType::LANTERN_GOLD, 30, 16);
    v.put(ObjectType::BONFIRE, 24, 25);
}

int brightness(std::uint32_t c) { return static_cast<int>(((c >> 16) & 255u) + ((c >> 8) & 255u) + (c & 255u)); }

TEST_F(PlayingDrawTest, ALightsHoleIsBrighterThanTheDarknessAroundIt) {
    PlayView v;
    putLights(v);
    std::uint32_t const open = v.frame().at(595, 400);
    game::night::currentDarkness = 1.0f;
    Picture const pic = v.frame("play_night_holes.png");
    ASSERT_FALSE(pic.px.empty());
    // 27 px above the lantern's centre against open darkness 7 tiles away.
    EXPECT_GT(brightness(pic.at(280, 400)), brightness(pic.at(280 + 7 * 45, 400)) + 150);
    // The torch off the edge still lights the edge.
    EXPECT_GT(brightness(pic.at(2, 157)), brightness(pic.at(2, 400)) + 60);
    EXPECT_LE(gfxtest::channelDiff(pic.at(595, 400), over(0xd7060a1eu, open)), 3);
}

TEST_F(PlayingDrawTest, NoNightLayerAtLowDarknessOrWithTheSwitchOff) {
    PlayView v;
    putLights(v);
    auto frameAt = [&](float darkness, bool on) {
        game::night::currentDarkness = darkness;
        v.view.darknessEnabled = on;
        v.frame();
        return v.frame();
    };
    // The objects' own drawings see the same darkness in each pair.
    Picture const off = frameAt(0.01f, false);
    Picture const on = frameAt(0.01f, true);
    EXPECT_EQ(on.calls, off.calls);
    EXPECT_TRUE(on.px == off.px);
    Picture const darkOff = frameAt(1.0f, false);
    Picture const darkOn = frameAt(1.0f, true);
    EXPECT_GT(darkOn.calls, darkOff.calls);
    // Inside the lantern's glow, four tiles above it: lit only with the switch on.
    Picture const day = frameAt(0.0f, true);
    EXPECT_EQ(darkOff.at(280, 247), day.at(280, 247));
    EXPECT_NE(darkOn.at(280, 247), day.at(280, 247));
}

TEST_F(PlayingDrawTest, LightsCountWhileTheirDiscTouchesTheView) {
    game::World world(64, 64, 45, game::World::BareGround{});
    world.objects.add(std::make_unique<game::WorldObject>(ObjectType::TORCH, 10, 10));  // centre (472.5, 450), r 3
    world.objects.add(std::make_unique<game::WorldObject>(ObjectType::TREE, 11, 10));
    struct Case {
        char const* what;
        float cameraX, cameraY, share;
        bool in;
    };
    // The disc's radius is 135 px, 114.75 for the glow.
    Case const cases[] = {
        {"disc ends on the left edge", 472.5f + 135, 0, 1, true},
        {"disc wholly left", 472.5f + 135.5f, 0, 1, false},
        {"glow of the same light", 472.5f + 135, 0, 0.85f, false},
        {"glow ending on the left edge", 472.5f + 114.75f, 0, 0.85f, true},
        {"disc starts on the right edge", 472.5f - 135 - kW, 0, 1, true},
        {"disc wholly right", 472.5f - 135.5f - kW, 0, 1, false},
        {"disc ends on the top edge", 0, 450 + 135, 1, true},
        {"disc wholly above", 0, 450 + 135.5f, 1, false},
        {"disc starts on the bottom edge", 0, 450 - 135 - kH, 1, true},
        {"disc wholly below", 0, 450 - 135.5f - kH, 1, false},
    };
    std::vector<game::ScreenLight> lights;
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        game::lightsInView(world, game::Camera{c.cameraX, c.cameraY}, kW, kH, c.share, lights);
        ASSERT_EQ(lights.size(), c.in ? 1u : 0u);
        if (c.in) {
            EXPECT_FLOAT_EQ(lights[0].x, 472.5f - c.cameraX);
            EXPECT_FLOAT_EQ(lights[0].y, 450.0f - c.cameraY);
            EXPECT_FLOAT_EQ(lights[0].radius, c.share * 135.0f);
        }
    }
}

TEST_F(PlayingDrawTest, GlowsFlickerWithTheirObjectsClock) {
    game::WorldObject lantern(ObjectType::LANTERN_IRON, 0, 0);
    float const pi = std::numbers::pi_v<float>;
    struct Case {
        float clock, radius;
    };
    for (Case const c : {Case{0, 95}, Case{pi / 8, 100}, Case{3 * pi / 8, 90}}) {
        lantern.animClock = c.clock;
        EXPECT_NEAR(game::glowRadius(lantern, 100), c.radius, 1e-3f) << c.clock;
    }
    EXPECT_EQ(game::glowColor(lantern, 1.0f), 0x46ffe08au);
    EXPECT_EQ(game::glowColor(lantern, 0.5f), 0x23ffe08au);
    game::WorldObject torch(ObjectType::TORCH, 0, 0);
    EXPECT_EQ(game::glowColor(torch, 0.1f), 0x07ff9e3cu);
}

// The darkness built small and stretched against the same drawn at full size
// with a canvas-sized layer: equal within a few levels.
TEST_F(PlayingDrawTest, TheSmallNightLayerMatchesAFullSizeOne) {
    game::World world(64, 64, 45, game::World::BareGround{});
    int const lights[][3] = {{static_cast<int>(ObjectType::TORCH), 3, 3},
                             {static_cast<int>(ObjectType::BONFIRE), 10, 8},
                             {static_cast<int>(ObjectType::LANTERN_IRON), 20, 5},
                             {static_cast<int>(ObjectType::LANTERN_GOLD), 25, 12},
                             {static_cast<int>(ObjectType::LANTERN_IRON), 22, 7}};
    float clock = 0.3f;
    for (auto const& l : lights) {
        game::WorldObject* o = world.objects.add(
            std::make_unique<game::WorldObject>(static_cast<ObjectType>(l[0]), l[1], l[2]));
        o->animClock = clock;
        clock += 1.1f;
    }
    game::Camera const camera{30, 20};
    float const darkness = 0.8f;
    auto render = [&](std::function<void(gfx::Canvas&)> const& draw, char const* keepAs) {
        std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(kW, kH));
        if (!bitmap) return std::vector<std::uint32_t>{};
        {
            gfx::Canvas canvas = bitmap->beginDraw();
            canvas.drawColor(0xff4a7a3au);
            draw(canvas);
        }
        gfxtest::keepPicture(*bitmap, keepAs);
        return bitmap->readPixels();
    };
    std::vector<std::uint32_t> const small =
        render([&](gfx::Canvas& c) { game::drawNightOverlay(world, camera, c, darkness, kW, kH); }, "night_small_layer.png");
    std::vector<std::uint32_t> const full = render(
        [&](gfx::Canvas& c) {
            std::vector<game::ScreenLight> found;
            int const saved = c.saveLayer(0, 0, kW, kH, nullptr);
            c.drawColor(game::night::overlayColor(darkness));
            game::lightsInView(world, camera, kW, kH, 1.0f, found);
            for (game::ScreenLight const& l : found) c.punchRadialHole(l.x, l.y, l.radius, darkness);
            c.restoreToCount(saved);
            game::lightsInView(world, camera, kW, kH, 0.85f, found);
            for (game::ScreenLight const& l : found)
                c.drawRadialGlow(l.x, l.y, game::glowRadius(*l.object, l.radius), game::glowColor(*l.object, darkness));
        },
        "night_full_layer.png");
    ASSERT_EQ(small.size(), full.size());
    ASSERT_FALSE(small.empty());
    int worst = 0;
    double sum = 0;
    std::size_t beyondFour = 0;
    for (std::size_t i = 0; i < small.size(); ++i) {
        int const d = gfxtest::channelDiff(small[i], full[i]);
        worst = std::max(worst, d);
        sum += d;
        if (d > 4) ++beyondFour;
    }
    double const mean = sum / static_cast<double>(small.size());
    double const share = static_cast<double>(beyondFour) / static_cast<double>(small.size());
    std::printf("night layer: worst %d levels, mean %.3f, %.4f beyond 4\n", worst, mean, share);
    // The full-size layer's masks are 8-bit pictures whose steps show as
    // faint rings; the small map is smooth, so the two part by a few levels
    // here and there, most where several glows stack.
    EXPECT_LE(worst, 10);
    EXPECT_LT(mean, 2.0);
    EXPECT_LT(share, 0.03);
}

// The figure drawn alone, over black and over white: where both agree it is
// opaque, and those pixels must show in the frame unchanged.
struct Figure {
    std::vector<std::uint32_t> black;
    std::vector<std::uint32_t> white;
};
Figure figureAlone(game::Player& player, float x, float y) {
    Figure f;
    for (std::uint32_t back : {0xff000000u, 0xffffffffu}) {
        std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(kW, kH));
        if (!bitmap) return f;
        {
            gfx::Canvas canvas = bitmap->beginDraw();
            canvas.drawColor(back);
            gfx::Paint paint;
            game::HealFlashRise heal;
            game::drawPlayer(player, heal, canvas, paint, x, y, kP);
        }
        (back == 0xff000000u ? f.black : f.white) = bitmap->readPixels();
    }
    return f;
}

// Opaque figure pixels in rows above `belowRow`; the count that the frame
// shows unchanged goes to `matching`.
int opaquePixels(Figure const& f, Picture const& frame, int belowRow, int& matching) {
    int n = 0;
    matching = 0;
    for (int y = 0; y < std::min(belowRow, kH); ++y)
        for (int x = 0; x < kW; ++x) {
            std::uint32_t const b = gfxtest::at(f.black, kW, x, y);
            if (b != gfxtest::at(f.white, kW, x, y)) continue;
            ++n;
            if (gfxtest::channelDiff(frame.at(x, y), b) <= 1) ++matching;
        }
    return n;
}

TEST_F(PlayingDrawTest, ThePlayerAndTheRiderStandWhereTheyShould) {
    struct Case {
        char const* what;
        bool riding;
        FaceDir facing;
        float riderY;  // top of the rider's grid
        float clip;    // first row the horse hides (or the leg covers)
    };
    Motion const walk = motion(true, kClock);
    Case const cases[] = {
        {"on foot", false, FaceDir::DOWN, kFigureY, static_cast<float>(kH)},
        {"on foot, facing right", false, FaceDir::RIGHT, kFigureY, static_cast<float>(kH)},
        {"riding, front", true, FaceDir::DOWN, kFigureY - 6 * kP, fromAhead(0, -1.5f + walk.b).y},
        {"riding, back", true, FaceDir::UP, kFigureY - 6 * kP, fromAhead(0, 1 + walk.b).y},
        {"riding, left", true, FaceDir::LEFT, kSaddle - 11 * kP, kSaddle - kP},
        {"riding, right", true, FaceDir::RIGHT, kSaddle - 11 * kP, kSaddle - kP},
    };
    PlayView v;
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        v.reset();
        if (c.riding) v.ride(c.facing, true);
        v.player().faceDir = c.facing;
        v.player().walking = true;
        v.player().walkPhase = 0.2f;
        v.play->animTime = kClock;
        Picture const frame = v.frame();
        Figure const alone = figureAlone(v.player(), kFigureX, c.riderY);
        int matching = 0;
        int const n = opaquePixels(alone, frame, static_cast<int>(c.clip) - 1, matching);
        EXPECT_GT(n, 300);
        EXPECT_EQ(matching, n);
    }
}

// Debris chips lie over the player's figure and under the cloud shadows.
TEST_F(PlayingDrawTest, ChipsLieOverThePlayerAndUnderTheClouds) {
    PlayView v;
    float const x = kFigureX + 5 * kP, y = kFigureY + 9 * kP;  // the figure's middle
    Picture const plain = v.frame();
    ASSERT_FALSE(plain.px.empty());
    ASSERT_NE(plain.at(static_cast<int>(x), static_cast<int>(y)), 0xff142814u);
    v.view.particles.emplace_back(v.worldX(x), v.worldY(y), 0.0f, 0.0f, 0xff2040e0u, 20.0f, 20.0f, 1.0f);
    v.view.particles.back().rotation = 0.0f;
    EXPECT_EQ(v.frame().at(static_cast<int>(x), static_cast<int>(y)), 0xff2040e0u);
    v.play->clouds.push_back({v.worldX(x - 50), v.worldY(y - 20), 100, 45, 10, 0.5f});
    EXPECT_LE(gfxtest::channelDiff(v.frame().at(static_cast<int>(x), static_cast<int>(y)), over(0x7f141e28u, 0xff2040e0u)),
              3);
}

TEST_F(PlayingDrawTest, TheCatStandsOnTheWorldUnderThePlayer) {
    PlayView v;
    v.reset();
    game::CompanionCat& cat = v.view.cat;
    cat.x = kPlayerTile * kS;  // on the player's tile, partly behind the player
    cat.y = kPlayerTile * kS;
    Picture const frame = v.frame("play_cat.png");
    // The cat alone, drawn as the frame draws it.
    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(kW, kH));
    ASSERT_TRUE(bitmap);
    {
        gfx::Canvas canvas = bitmap->beginDraw();
        canvas.drawColor(0xff000000u);
        gfx::Paint paint;
        game::drawCompanionCat(cat, canvas, paint, kCameraX, kCameraY, kP);
    }
    std::vector<std::uint32_t> const alone = bitmap->readPixels();
    Figure const player = figureAlone(v.player(), kFigureX, kFigureY);
    int catShown = 0, underPlayer = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            if (gfxtest::at(alone, kW, x, y) != 0xff161412u) continue;  // the cat's fur
            bool const playerThere = gfxtest::at(player.black, kW, x, y) == gfxtest::at(player.white, kW, x, y);
            if (playerThere)
                ++underPlayer;
            else if (frame.at(x, y) == 0xff161412u)
                ++catShown;
        }
    EXPECT_GT(catShown, 50) << "over the ground";
    EXPECT_GT(underPlayer, 50) << "the cat reaches under the player";
    int matching = 0;
    int const n = opaquePixels(player, frame, kH, matching);
    EXPECT_EQ(matching, n) << "the player covers the cat";
}

TEST_F(PlayingDrawTest, BackdropFirstActivityAfterTheNightHudLast) {
    PlayView v;
    v.view.camera.x = 64 * kS - 640;  // the right half of the view lies off the map
    EXPECT_EQ(v.frame().at(1000, 400), 0xff142814u);

    v.enter();
    putLights(v);
    game::night::currentDarkness = 1.0f;
    v.play->subState = std::make_unique<Cover>(0xff8040c0u);
    Picture const pic = v.frame();
    EXPECT_EQ(pic.at(300, 450), 0xff8040c0u) << "the activity is not darkened";
    EXPECT_EQ(pic.at(280, 400), 0xff8040c0u) << "nor lit";
    EXPECT_EQ(pic.at(200, 27), 0xffdc3c28u) << "the health bar lies over it";
}

// Weather lists as the weather update would fill them, from a fixed seed.
void fillWeather(PlayView& v, int rain, int snow, int leaves, int clouds, int prints) {
    core::Rng r(7);
    auto u = [&] { return r.nextFloat(); };
    for (int i = 0; i < rain; ++i)
        v.play->rain.push_back({1.3f * u() * kW - 0.15f * kW, u() * kH, -60, 350 * u() + 700, (0.02f * u() + 0.02f) * kH,
                                0.35f * u() + 0.35f});
    for (int i = 0; i < snow; ++i)
        v.play->snow.push_back({u() * kW, u() * kH, 30 * (u() - 0.5f), 60 * u() + 40, (2.5f * u() + 3.5f) * kU,
                                0.5f * u() + 0.4f});
    std::uint32_t const colours[] = {0xffc8641eu, 0xffdc9628u, 0xffb43c19u, 0xffbe8c32u, 0xffa0321eu};
    for (int i = 0; i < leaves; ++i)
        v.play->leaves.push_back({v.worldX(u() * kW), v.worldY(u() * kH), 0, colours[r.next() % 5], 0, 40, 50, 1, 30,
                                  0.7f + 0.9f * u()});
    for (int i = 0; i < clouds; ++i) {
        float const w = (6 * u() + 4) * kS;
        v.play->clouds.push_back({v.worldX(u() * kW - w / 2), v.worldY(u() * kH), w, 0.45f * w, 10, 0.05f + 0.06f * u()});
    }
    for (int i = 0; i < prints; ++i)
        v.play->footprints.push_back({v.view.camera.x + 300 + 14.0f * static_cast<float>(i),
                                      v.view.camera.y + 380 + (i % 2 ? 8.0f : 0.0f), 8.0f - 0.3f * i, false});
}

TEST_F(PlayingDrawTest, ASteadyFrameMakesNoTexture) {
    PlayView v;
    putLights(v);
    fillWeather(v, 110, 130, 30, 14, 20);
    v.world().weather.fog.density = 0.3f;
    game::night::currentDarkness = 0.7f;
    v.ride(FaceDir::LEFT, true);
    v.frame();
    v.frame();
    auto const made = gfx::detail::texturesCreated();
    v.frame();
    EXPECT_EQ(gfx::detail::texturesCreated(), made);
}

// Pictures to look at (with TARROWBY_TEST_PICTURES): the start view of a new
// game by day, at dusk and at night with lights, in rain, snow, fog and
// autumn leaves, and the horse in its views walking and standing.
// Pictures for a person to look at, not a check: run by hand with
// TARROWBY_PROBE=1 TARROWBY_TEST_PICTURES=<folder> and the filter
// PlayingDrawPicturesProbe.*, so ctest neither runs nor lists it.
using PlayingDrawPicturesProbe = PlayingDrawTest;

TEST_F(PlayingDrawPicturesProbe, Pictures) {
    if (!std::getenv("TARROWBY_TEST_PICTURES")) GTEST_SKIP() << "TARROWBY_TEST_PICTURES not set";
    auto startView = [](PlayView& v) {
        v.view.resetWorld();
        v.enter();
        game::World& w = v.world();
        int const px = v.player().tileX, py = v.player().tileY;
        int const spots[][3] = {{static_cast<int>(ObjectType::LANTERN_IRON), -4, 2},
                                {static_cast<int>(ObjectType::TORCH), 3, -2},
                                {static_cast<int>(ObjectType::LANTERN_GOLD), 9, 4},
                                {static_cast<int>(ObjectType::BONFIRE), -9, -3}};
        for (auto const& s : spots) {
            int fx = 0, fy = 0;
            if (w.findNearbyFreeTile(px + s[1], py + s[2], 3, fx, fy)) w.objects.add(static_cast<ObjectType>(s[0]), fx, fy);
        }
    };
    PlayView v;
    {
        startView(v);
        v.frame("play_day.png");
        game::night::currentDarkness = game::night::darkness(0.78f);
        v.frame("play_dusk.png");
        game::night::currentDarkness = 1.0f;
        v.frame("play_night.png");
    }
    {
        v.reset();
        startView(v);
        fillWeather(v, 180, 0, 0, 14, 0);
        v.frame("play_rain.png");
    }
    {
        v.reset();
        startView(v);
        v.world().season = game::Season::Winter;
        v.world().weather.snow.cover = 0.7f;
        fillWeather(v, 0, 260, 0, 0, 24);
        v.frame("play_snow.png");
    }
    {
        v.reset();
        startView(v);
        v.world().weather.fog.density = 0.55f;
        v.frame("play_fog.png");
    }
    {
        v.reset();
        startView(v);
        v.world().season = game::Season::Autumn;
        fillWeather(v, 0, 0, 60, 14, 0);
        v.frame("play_autumn.png");
    }
    struct View {
        FaceDir facing;
        char const* name;
    };
    for (View const view : {View{FaceDir::DOWN, "front"}, View{FaceDir::UP, "back"}, View{FaceDir::LEFT, "left"},
                            View{FaceDir::RIGHT, "right"}}) {
        for (bool walking : {true, false}) {
            v.reset();
            startView(v);
            v.ride(view.facing, walking, view.facing == FaceDir::RIGHT ? game::HorseColor::SPOTTED : game::HorseColor::BROWN);
            v.play->animTime = kClock;
            std::string const name = std::string("riding_") + view.name + (walking ? "_walking.png" : "_standing.png");
            v.frame(name.c_str());
        }
    }
}


// Scenes on the play screen: the village teleporter's name at the picture's
// foot (1280x720), the golden rooster's sparkle at its right edge and the
// machines' signs under the hotbar (720x1280), a sword and tesla coils in
// the hotbar. A label the edge would cut is left out, one under the HUD is
// hidden by it, and the hotbar's icons belong to their slots.
TEST(PlayScreenTextsTest, MapLabelsAtTheEdgesAndHotbarIconsAreInPlace) {
    for (char const* scene : {"", "hai", "huhn", "reh", "abwehr"}) {
        for (char const* language : {"de", "el"}) {
            for (auto const& [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
                texttest::ReportedScene shown(w, h, language);
                // These scenes stage the play screen and open no screen.
                if (*scene) {
                    EXPECT_FALSE(game::makeStateByName(shown.view, scene));
                }
                shown.settle();
                std::vector<std::string> const found = shown.report();
                EXPECT_GT(gfx::textsDrawnLastFrame(), 0);
                EXPECT_TRUE(found.empty()) << "'" << scene << "' " << language << " " << w << "x" << h
                                           << texttest::joined(found);
            }
        }
    }
}

}  // namespace
