// The fishing activity through the real renderer (tile 48, u = 48 / 11.25):
// the line, the float in its two colours, the ripple growing and fading with
// the bob, the cast bar with its count; the play screen drawing it over the
// night; and a picture of fishing at the lake shore in the middle of a cast.
#include "game/view/fishing_draw.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/items/item_type.h"
#include "game/states/play_screen_probes.h"
#include "game/states/playing_state.h"
#include "game/states/states.h"
#include "game/substates/fishing_sub_state.h"
#include "game/view/calendar_colours.h"
#include "game/view/game_view.h"
#include "game/world/calendar.h"
#include "game/world/world.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"

namespace {

using game::FishingSubState;
using gfxtest::channelDiff;
using gfxtest::over;

// The canvas size for the fixture's pictures, and the default row width of Picture; the lake shore
// test renders a larger view and sets its own width.
constexpr int kW = 320;
constexpr int kH = 240;
constexpr float kS = 48.0f;
// One drawing unit is about 4.27 pixels at tile size 48, so the offsets below scale with the tile
// just as the drawing does.
constexpr float kU = kS / 11.25f;
constexpr std::uint32_t kGround = 0xff204060u;
constexpr std::uint32_t kRed = 0xffdc2828u;
constexpr std::uint32_t kBite = 0xfffff028u;
constexpr std::uint32_t kWhite = 0xffffffffu;
// Colours are packed as alpha, red, green, blue from the top byte down. This one and the bar's
// back are translucent, so the tests blend them with over() onto what lies beneath before
// comparing; the 0xff ones are compared directly.
constexpr std::uint32_t kLine = 0xc8dcdcc8u;
constexpr std::uint32_t kBarBack = 0xb414141eu;
constexpr std::uint32_t kBarFill = 0xff3ca0dcu;
constexpr float kPi = std::numbers::pi_v<float>;

// The player's tile (20, 20) shows at (100, 120): its middle P at (124, 144);
// the water tile two to the right has its middle at (220, 144), so the float
// rests at 70 % of the way, x = 191.2.
constexpr float kPx = 124.0f;
constexpr float kPy = 144.0f;
constexpr float kBx = kPx + 0.7f * 2.0f * kS;
// About 14.9 pixels; the samples on the float are placed as fractions of it.
constexpr float kR = 3.5f * kU;

struct Picture {
    std::vector<std::uint32_t> px;
    int w = kW;
    // Takes canvas coordinates and picks the pixel that contains them, so 183.7 reads column 183.
    // The index is computed with w, which has to match the width of the bitmap the pixels came
    // from.
    std::uint32_t at(float x, float y) const {
        return gfxtest::at(px, w, static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
    }
};

// Puts the player and the camera at fixed places on bare ground, so the pixel positions worked out
// above hold, and gives each test an activity whose public fields it sets directly instead of
// playing up to them.
class FishingDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(env.renderer, nullptr);
        view.onResize(1280.0f, 768.0f);
        // The constants above are computed for 48-pixel tiles; with another size the samples would
        // miss the drawing, so the test stops here.
        ASSERT_EQ(view.tileSize, 48);
        view.world = std::make_unique<game::World>(64, 64, 48, game::World::BareGround{});
        game::Player& p = *view.player;
        p.tileX = p.tileY = 20;
        p.pixelX = p.pixelY = 20.0f * kS;
        // Tile 20 starts at world pixel 960; with the camera at 860 it shows at x = 100, and
        // likewise at y = 120.
        view.camera.x = 20.0f * kS - 100.0f;
        view.camera.y = 20.0f * kS - 120.0f;
        fishing = std::make_unique<FishingSubState>(view, 22, 20);
        fishing->totalCatches = 3;
        fishing->castTime = 2.5f;
    }

    // Draws only the activity on a plain ground, so a sample that is not part of it has exactly
    // kGround. If no bitmap can be made the picture comes back with empty px, which callers check
    // before sampling.
    Picture frame(char const* keepAs = nullptr) {
        Picture pic;
        std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(kW, kH));
        if (!bitmap) return pic;
        {
            // The canvas lives in its own block so that it is gone before the bitmap is saved and
            // read back.
            gfx::Canvas canvas = bitmap->beginDraw();
            canvas.drawColor(kGround);
            gfx::Paint paint;
            paint.align = gfx::Paint::Center;
            fishing->draw(canvas, paint);
            // The activity is handed a shared paint and must give it back filled and centred, or
            // whatever is drawn next with it would change.
            EXPECT_EQ(paint.style, gfx::Paint::Fill);
            EXPECT_EQ(paint.align, gfx::Paint::Center) << "the count keeps the alignment it was given";
        }
        if (keepAs) gfxtest::keepPicture(*bitmap, keepAs);
        pic.px = bitmap->readPixels();
        return pic;
    }

    // Members are destroyed in reverse order: the activity goes before the view it was built on,
    // and the view before the graphics environment.
    gfxtest::Env env{false, 64, 64};
    game::GameView view;
    std::unique_ptr<FishingSubState> fishing;
};

// Allows 3 steps per channel for rounding in blending. The phase only labels the failure message,
// telling which case of a loop went wrong.
void expectNear(std::uint32_t got, std::uint32_t want, char const* what, float phase) {
    EXPECT_LE(channelDiff(got, want), 3) << what << " at bob phase " << phase << ": " << std::hex << got
                                         << " instead of " << want;
}

TEST_F(FishingDrawTest, TheLineFloatAndRippleFollowTheBob) {
    struct Case {
        float phase;
        float bite;
        int rippleAlpha;  // (1 - f) x 90, at least 10
    };
    // With f the fraction of the bob cycle, a quarter gives 0.75 x 90 = 67, a half gives 45, and
    // 0.95 would give 4.5 but is held at 10. The last case is one full turn further than the first
    // and must look the same but for the bite colour, so the phase has to wrap.
    for (Case c : {Case{kPi / 2, 0.0f, 67}, Case{kPi, 0.3f, 45}, Case{0.95f * 2 * kPi, 0.0f, 10},
                   Case{2 * kPi + kPi / 2, 0.2f, 67}}) {
        fishing->bobPhase = c.phase;
        fishing->biteTimer = c.bite;
        Picture pic = frame(c.phase == kPi ? "fishing_float_bite.png" : nullptr);
        ASSERT_FALSE(pic.px.empty());
        float const by = kPy + 2.5f * kU * std::sin(c.phase);
        // The float: the lower part red, yellow after a bite; the upper white.
        expectNear(pic.at(kBx - 0.5f * kR, by + 0.2f * kR), c.bite > 0 ? kBite : kRed, "lower float", c.phase);
        expectNear(pic.at(kBx + 0.5f * kR, by - 1.25f * kR), kWhite, "upper float", c.phase);
        expectNear(pic.at(kBx, by - 1.5f * kR), kGround, "above the float", c.phase);
        // The line, half way from the rod tip 0.3 tiles above P to the float.
        expectNear(pic.at(0.5f * (kPx + kBx), 0.5f * (kPy - 0.3f * kS + by)), over(kLine, kGround), "line",
                   c.phase);
        // The ripple's right edge at Bx + w with w = 8 u (f + 0.3); nothing
        // two units beyond it.
        float const f = std::fmod(c.phase, 2 * kPi) / (2 * kPi);
        // The ripple grows from 0.3 to 1.3 times 8 u over a cycle; at f = 0.25 the edge is about
        // 18.8 pixels from the float's middle.
        float const w = 8.0f * kU * (f + 0.3f);
        std::uint32_t const ripple = (static_cast<std::uint32_t>(c.rippleAlpha) << 24) | 0x78c8f0u;
        expectNear(pic.at(kBx + w, by), over(ripple, kGround), "ripple", c.phase);
        // Still on the right edge but further down: an outline curving inwards from its widest
        // point would have left this column, so the edge is straight here.
        expectNear(pic.at(kBx + w, by + 0.35f * w), over(ripple, kGround), "ripple's lower corner", c.phase);
        expectNear(pic.at(kBx + w + 2.0f * kU, by), kGround, "beyond the ripple", c.phase);
    }
}

TEST_F(FishingDrawTest, TheCastBarFillsWithTheCastUnderTheCount) {
    // The bar is 2.5 tiles wide and centred on the player, hence half of that to the left.
    float const left = kPx - 1.25f * kS;  // 64
    float const top = kPy - 1.2f * kS;    // 86.4
    float const mid = top + 3.0f * kU;
    std::uint32_t const back = over(kBarBack, kGround);
    struct Case {
        float waited, castTime, filled;
    };
    // 1 s of 2.5 s fills 0.4 of the bar. Waiting 3 s is longer than the cast and must stop at
    // full, and a cast time of zero must show an empty bar rather than the result of a division by
    // zero.
    for (Case c : {Case{0.0f, 2.5f, 0.0f}, Case{1.0f, 2.5f, 0.4f}, Case{3.0f, 2.5f, 1.0f}, Case{1.0f, 0.0f, 0.0f}}) {
        fishing->waited = c.waited;
        fishing->castTime = c.castTime;
        Picture pic = frame(c.filled == 0.4f ? "fishing_bar.png" : nullptr);
        ASSERT_FALSE(pic.px.empty());
        expectNear(pic.at(left - 0.5f * kU, mid), back, "bar frame", c.filled);
        expectNear(pic.at(left + 0.5f * kU, top - 0.5f * kU), back, "bar frame above", c.filled);
        expectNear(pic.at(left - 2.0f * kU, mid), kGround, "left of the bar", c.filled);
        // At 0.4 the fill ends at 64 + 48 = 112, so the samples at 109 and 115 fall on either side
        // of the end. An empty bar has no filled side to sample and a full one no empty side.
        float const end = left + 2.5f * kS * c.filled;
        if (c.filled > 0) expectNear(pic.at(end - 3.0f, mid), kBarFill, "filled", c.filled);
        if (c.filled < 1) expectNear(pic.at(end + 3.0f, mid), back, "still empty", c.filled);
    }

    // "🎣 n/total" stands on a baseline 2 u above the bar: white pixels
    // there, and another count changes them.
    auto countPixels = [&](Picture const& pic) {
        std::vector<std::uint32_t> glyphs;
        // The window stops one unit above the bar, clear of its frame, which reaches at least half
        // a unit up. The line and float lie lower still, so only the count can put white here.
        for (int y = static_cast<int>(top - 8.0f * kU); y < static_cast<int>(top - 1.0f * kU); ++y)
            for (int x = static_cast<int>(left); x < static_cast<int>(left + 30.0f * kU); ++x) {
                std::uint32_t const p = gfxtest::at(pic.px, kW, x, y);
                // A wider tolerance than elsewhere, since the soft edges of glyphs are blended
                // with the ground.
                glyphs.push_back(channelDiff(p, kWhite) <= 40 ? 1u : 0u);
            }
        return glyphs;
    };
    fishing->caught = 0;
    std::vector<std::uint32_t> first = countPixels(frame());
    // The number shown is one more than the catches so far: 0 caught reads 1/3, 2 caught reads
    // 3/3.
    fishing->caught = 2;
    std::vector<std::uint32_t> third = countPixels(frame());
    int whites = 0;
    for (std::uint32_t g : first) whites += static_cast<int>(g);
    EXPECT_GT(whites, 30) << "white count text above the bar";
    EXPECT_NE(first, third) << "1/3 and 3/3 look different";
}

TEST_F(FishingDrawTest, ThePlayScreenDrawsTheActivityOverTheNight) {
    std::unique_ptr<game::GameState> screen = game::makePlayingState(view);
    auto* play = static_cast<game::PlayingState*>(screen.get());
    // Set again after the screen is made, so that the fixture's pixel positions hold for this
    // picture too.
    view.camera.x = 20.0f * kS - 100.0f;
    view.camera.y = 20.0f * kS - 120.0f;
    fishing->bobPhase = kPi;
    // The screen owns the activity from here and fishing is null, which is why the phase is set
    // before the move.
    play->subState = std::move(fishing);
    view.darknessEnabled = true;
    game::night::currentDarkness = 0.9f;
    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(kW, kH));
    ASSERT_NE(bitmap, nullptr);
    {
        gfx::Canvas canvas = bitmap->beginDraw();
        gfx::Paint paint;
        play->draw(canvas, paint);
    }
    gfxtest::keepPicture(*bitmap, "fishing_at_night.png");
    Picture pic;
    pic.px = bitmap->readPixels();
    // The darkness is global and outlives this test, so it is put back once the picture is taken.
    game::night::currentDarkness = 0.0f;
    // At phase pi the bob's sine is zero and the float rests at kPy. Its full, undimmed red shows
    // that the activity is drawn after the darkness.
    expectNear(pic.at(kBx - 0.5f * kR, kPy + 0.2f * kR), kRed, "the float at night", kPi);
    expectNear(pic.at(kBx + 0.5f * kR, kPy - 1.25f * kR), kWhite, "its white top at night", kPi);
    // The bar's frame is laid over the darkened grass left of it.
    float const left = kPx - 1.25f * kS;
    float const mid = kPy - 1.2f * kS + 3.0f * kU;
    // The darkened colour is not known beforehand, so it is sampled beside the bar and used as the
    // base for the expected blend.
    std::uint32_t const grass = pic.at(left - 3.0f * kU, mid);
    EXPECT_LT(grass & 0xffu, 0x40u) << std::hex << grass << " is night grass";
    expectNear(pic.at(left - 0.5f * kU, mid), over(kBarBack, grass), "the bar frame at night", kPi);
}

// The generated map: the lake north of the village. From the middle of the
// lake westward to its shore; the player stands a tile in from the shore and
// fishes the first water tile, two tiles away, with a silver rod. The frame
// is taken 1 s into the 2.5 s cast.
TEST(FishingLakeShoreTest, FishingAtTheLakeShoreMidCast) {
    gfxtest::Env env{false, 64, 64};
    ASSERT_NE(env.renderer, nullptr);
    constexpr int kViewW = 1280;
    constexpr int kViewH = 768;
    game::GameView view;
    view.onResize(static_cast<float>(kViewW), static_cast<float>(kViewH));
    game::SoundManagerProbe::holdStill(view.soundManager);
    game::World& world = *view.world;
    int const y = world.height / 2 - 9;
    int x = world.width / 2;
    ASSERT_EQ(world.ground.tileAt(x, y), game::TileType::Water) << "the lake lies north of the village";
    while (x > 2 && world.ground.tileAt(x - 1, y) == game::TileType::Water) --x;
    // x is now the westernmost water tile of this row and x - 1 the shore. The loop's limit of 2
    // keeps this column from going below 0.
    int const standX = x - 2;
    ASSERT_TRUE(world.ground.isWalkable(standX, y, false, false)) << "tile " << standX << "," << y;

    game::Player& player = *view.player;
    player.tileX = standX;
    player.tileY = y;
    player.pixelX = static_cast<float>(standX) * kS;
    player.pixelY = static_cast<float>(y) * kS;
    player.hotbar[5] = game::ItemType::SILVER_ROD;
    player.addItem(game::ItemType::SILVER_ROD, 1);
    view.states.replaceAll(game::makePlayingState(view));
    auto* play = static_cast<game::PlayingState*>(view.states.top());
    view.tutorial.hidden = true;
    view.update(1.0f / 60.0f);
    // Worked out after an update, from the camera as the screen has left it; 24 is half a tile, so
    // the tap lands in the middle of the water tile.
    float const sx = static_cast<float>(x) * kS - view.camera.x + 24.0f;
    float const sy = static_cast<float>(y) * kS - view.camera.y + 24.0f;
    view.onTouch(input::MotionEvent(0, sx, sy));
    view.onTouch(input::MotionEvent(1, sx, sy));
    view.update(1.0f / 60.0f);
    // The activity must have been started by the tap itself; this also guards the unchecked cast
    // below.
    ASSERT_STREQ(play->subState->name(), "Fishing");
    for (int i = 0; i < 60; ++i) view.update(1.0f / 60.0f);
    auto const& f = static_cast<FishingSubState const&>(*play->subState);
    // Sixty steps of 1/60 s are 1 s, and 1 / 2.5 = 0.4. The tolerance of 0.02 is 0.05 s of the
    // cast, or three steps.
    EXPECT_NEAR(f.waited / f.castTime, 0.4f, 0.02f);

    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(kViewW, kViewH));
    ASSERT_NE(bitmap, nullptr);
    {
        gfx::Canvas canvas = bitmap->beginDraw();
        gfx::Paint paint;
        gfx::beginFrame();
        view.draw(canvas, paint);
    }
    gfxtest::keepPicture(*bitmap, "fishing_lake_shore.png");
    Picture pic;
    // The default width of 320 would read the wrong rows from this wider picture.
    pic.w = kViewW;
    pic.px = bitmap->readPixels();

    float const u = view.uiUnit;
    float const s = static_cast<float>(world.tileSize);
    float const px = player.pixelX - view.camera.x + 0.5f * s;
    float const py = player.pixelY - view.camera.y + 0.5f * s;
    float const bx = px + 0.7f * 2.0f * s;
    // The phase is taken from the running activity, because here the updates have moved it and the
    // test has not set it.
    float const by = py + 2.5f * u * std::sin(f.bobPhase);
    float const r = 3.5f * u;
    expectNear(pic.at(bx - 0.5f * r, by + 0.2f * r), kRed, "the float on the lake", f.bobPhase);
    expectNear(pic.at(bx + 0.5f * r, by - 1.25f * r), kWhite, "the float's white top", f.bobPhase);
    float const left = px - 1.25f * s;
    float const top = py - 1.2f * s;
    // The fill covers 48 of the bar's 120 pixels: 36 pixels in lies inside it, and 60 pixels in,
    // sampled next, lies beyond. The ground there is not a known colour, so that second sample
    // only has to differ clearly from the fill.
    expectNear(pic.at(left + 0.3f * 2.5f * s, top + 3.0f * u), kBarFill, "the bar 40 % full", f.bobPhase);
    EXPECT_GT(channelDiff(pic.at(left + 0.5f * 2.5f * s, top + 3.0f * u), kBarFill), 60) << "and not more";
}

}  // namespace
