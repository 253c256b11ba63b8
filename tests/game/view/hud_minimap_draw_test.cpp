// The minimap drawn through the real renderer: where it sits and what it
// shows at each zoom, the ground colours and detail, the cut at the rim,
// which objects it draws, the camera frame, the night mobs and the player,
// the ring and the zoom buttons, when the cached picture is redrawn, what a
// failed picture leaves, the glyph of every kind, and that the picture made
// pixel by pixel equals the same rectangles drawn on a canvas.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/hud.h"
#include "game/player.h"
#include "game/view/kind_looks.h"
#include "game/view/game_view.h"
#include "game/view/hud_draw.h"
#include "game/view/hud_minimap_paint.h"
#include "game/world/night_mob.h"
#include "game/world/world.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "gfx/texture_cache.h"
#include "support/temp_home.h"

namespace {

using game::ObjectType;
using game::TileType;
using gfxtest::channelDiff;
using gfxtest::over;

constexpr std::uint32_t kBg = 0xff406080u;
constexpr float kU = 4.0f;  // 1280 x 720: tile 45
constexpr float kVw = 1280.0f;
// The part of the screen the tests look at: the disc from (1132, 120),
// 136 px across, and the buttons under it.
constexpr int kOffX = 1100;
constexpr int kOffY = 100;
constexpr int kW = 180;
constexpr int kH = 200;
constexpr float kLeft = 1132.0f;
constexpr float kTop = 120.0f;
constexpr float kCx = 1200.0f;
constexpr float kCy = 188.0f;
constexpr std::uint32_t kRed = 0xffff3c32u;

bool near(std::uint32_t a, std::uint32_t b, int tol = 2) { return channelDiff(a, b) <= tol; }

// A game at 1280 x 720 on a bare square world; the player stands in it.
struct MinimapView {
    explicit MinimapView(int tiles) : view(testsupport::makeTempDir("data"), nullptr) {
        view.onResize(kVw, 720.0f);
        view.world = std::make_unique<game::World>(tiles, tiles, view.tileSize, game::World::BareGround{});
        place(tiles / 2, tiles / 2);
    }
    game::HUD& hud() { return view.hud; }
    game::HudLayout& layout() { return view.hudLayout; }
    game::World& world() { return *view.world; }
    void place(int x, int y) {
        view.player->tileX = x;
        view.player->tileY = y;
        view.player->pixelX = static_cast<float>(x * view.tileSize);
        view.player->pixelY = static_cast<float>(y * view.tileSize);
    }

    // Draws the minimap over the plain backdrop and keeps the pixels.
    void draw(char const* keepAs = nullptr) {
        std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(kW, kH));
        ASSERT_NE(bitmap, nullptr);
        {
            gfx::Canvas canvas = bitmap->beginDraw();
            canvas.drawColor(kBg);
            canvas.translate(-static_cast<float>(kOffX), -static_cast<float>(kOffY));
            gfx::Paint paint;
            paint.align = gfx::Paint::Right;
            game::drawMinimap(view.hud, canvas, paint, view, kVw, kU);
            EXPECT_EQ(paint.align, gfx::Paint::Left);
            EXPECT_EQ(paint.style, gfx::Paint::Fill);
        }
        if (keepAs) gfxtest::keepPicture(*bitmap, keepAs);
        pixels = bitmap->readPixels();
    }
    // The pixel at a screen position.
    std::uint32_t at(float x, float y) const {
        return gfxtest::at(pixels, kW, static_cast<int>(std::floor(x)) - kOffX, static_cast<int>(std::floor(y)) - kOffY);
    }
    // The pixel at (px, py) of the disc's own picture.
    std::uint32_t disc(float px, float py) const { return at(kLeft + px, kTop + py); }

    game::GameView view;
    std::vector<std::uint32_t> pixels;
};

TEST(MinimapDrawTest, DiscButtonsAndTheTilesShownAtTheWidescreenSize) {
    gfxtest::Env env;
    MinimapView m(240);
    EXPECT_FALSE(m.layout().hitMinimap(kCx, kCy)) << "nothing drawn yet";
    m.place(120, 120);
    m.draw("minimap_zoom30.png");
    game::HudLayout const& h = m.layout();
    EXPECT_FLOAT_EQ(h.minimap.x, 1200.0f);
    EXPECT_FLOAT_EQ(h.minimap.y, 188.0f);
    EXPECT_FLOAT_EQ(h.minimap.radius, 68.0f);
    EXPECT_FLOAT_EQ(h.minimapPlus.radius, 12.8f);
    EXPECT_FLOAT_EQ(h.minimapMinus.radius, 12.8f);
    EXPECT_FLOAT_EQ(h.minimapPlus.x, 1162.6f);
    EXPECT_FLOAT_EQ(h.minimapMinus.x, 1237.4f);
    EXPECT_FLOAT_EQ(h.minimapPlus.y, 270.8f);
    EXPECT_FLOAT_EQ(h.minimapMinus.y, 270.8f);
    EXPECT_TRUE(h.hitMinimap(1268.0f, 188.0f));
    EXPECT_TRUE(h.hitMinimapPlus(1162.6f, 283.5f));

    // Zoom 30: 8 x 8 tiles round the player, 17 px each; the player's cell
    // corner in the middle.
    EXPECT_EQ(h.minimapViewW, 8);
    EXPECT_EQ(h.minimapViewH, 8);
    EXPECT_EQ(h.minimapOriginX, 116);
    EXPECT_EQ(h.minimapOriginY, 116);
    EXPECT_EQ(m.at(kCx, kCy), kRed);
    EXPECT_EQ(m.at(kCx - 8.0f, kCy + 7.0f), kRed) << "half a cell each way";
    EXPECT_NE(m.at(kCx - 10.0f, kCy), kRed);

    // Near the corner of the map the view stops at the edge and the player
    // leaves the middle.
    m.place(2, 237);
    m.draw();
    EXPECT_EQ(h.minimapOriginX, 0);
    EXPECT_EQ(h.minimapOriginY, 232);
    EXPECT_EQ(m.at(kLeft + 2 * 17, kTop + 5 * 17), kRed);
    EXPECT_NE(m.at(kCx, kCy), kRed);

    // A pan moves the view by whole tiles, and never off the map.
    m.place(120, 120);
    m.hud().minimapPanX = 2.9f;
    m.hud().minimapPanY = -1.5f;
    m.draw();
    EXPECT_EQ(h.minimapOriginX, 118);
    EXPECT_EQ(h.minimapOriginY, 115);
    m.hud().minimapPanX = 1e30f;
    m.hud().minimapPanY = -1e30f;
    m.draw();
    EXPECT_EQ(h.minimapOriginX, 232);
    EXPECT_EQ(h.minimapOriginY, 0);

    // Zoom 1: the whole map from its corner.
    m.hud().minimapZoom = 1;
    m.draw("minimap_zoom1.png");
    EXPECT_EQ(h.minimapOriginX, 0);
    EXPECT_EQ(h.minimapOriginY, 0);
    EXPECT_EQ(h.minimapViewW, 240);
    m.hud().minimapZoom = 6;
    m.hud().minimapPanX = m.hud().minimapPanY = 0.0f;
    m.draw();
    EXPECT_EQ(h.minimapViewW, 40);
    EXPECT_EQ(h.minimapOriginX, 100);
}

TEST(MinimapDrawTest, GroundColoursDetailAndTheDitheredGreen) {
    gfxtest::Env env;
    MinimapView m(8);  // at zoom 1 the 8 x 8 map fills the disc: cells of 17 px
    m.hud().minimapZoom = 1;
    m.place(7, 0);  // the player's mark outside the disc
    game::World& w = m.world();
    w.ground.setTile(2, 3, TileType::Dirt);
    w.ground.setTile(3, 3, TileType::Water);
    w.ground.setTile(4, 3, TileType::Tilled);
    w.ground.setTile(5, 3, TileType::Planted);
    w.ground.setTile(2, 4, TileType::Ripe);
    w.ground.setTile(3, 4, TileType::Path);
    w.ground.setTile(4, 4, TileType::Stone);
    w.ground.setTile(5, 4, TileType::Bridge);
    m.draw("minimap_ground.png");

    struct Probe {
        char const* what;
        float x, y;  // in the disc's picture
        std::uint32_t colour;
    };
    std::uint32_t const water = 0xff2664b9u, tilled = 0xff73522eu, path = 0xff948769u;
    for (Probe p : {Probe{"dirt", 42, 59, 0xff6c4b2au}, Probe{"water", 59, 53, water},
                    Probe{"water band", 59, 56, over(0x3c64b4ffu, water)},
                    Probe{"second water band", 59, 64, over(0x3c64b4ffu, water)},
                    Probe{"tilled", 75, 59, tilled}, Probe{"furrow", 71, 59, over(0x503c230fu, tilled)},
                    Probe{"third furrow", 83, 59, over(0x503c230fu, tilled)}, Probe{"planted", 93, 59, 0xff488230u},
                    Probe{"ripe", 42, 76, 0xff73c337u}, Probe{"path", 59, 76, path},
                    Probe{"path edge", 59, 70, over(0x32c8be96u, path)},
                    // t = (7 col + 13 row) & 15: 0 for stone at (4, 4), 7 for
                    // the bridge at (5, 4), 15 for grass at (2, 5).
                    Probe{"stone", 76, 76, 0xff20521cu}, Probe{"bridge", 93, 76, 0xff27551eu},
                    Probe{"grass", 42, 93, 0xff2f5921u}})
        EXPECT_TRUE(near(m.disc(p.x, p.y), p.colour)) << p.what << ": " << std::hex << m.disc(p.x, p.y);

    // Cells below 4 px get no detail.
    MinimapView small(40);
    small.hud().minimapZoom = 1;
    small.place(39, 0);
    for (int y = 18; y < 22; ++y)
        for (int x = 18; x < 22; ++x) small.world().ground.setTile(x, y, TileType::Water);
    small.draw();
    for (float y = 68.0f; y < 72.0f; y += 1.0f) EXPECT_EQ(small.disc(68.0f, y), water) << y;
}

TEST(MinimapDrawTest, TheGroundIsCutToTheDiscAndFillsIt) {
    gfxtest::Env env;
    for (int zoom : {30, 1}) {
        MinimapView m(240);
        m.hud().minimapZoom = zoom;
        m.view.camera.x = 1e6f;  // the camera frame off the map
        m.draw();
        int outside = 0, hole = 0;
        for (int py = 0; py < 136; ++py)
            for (int px = 0; px < 136; ++px) {
                float const d = std::hypot(static_cast<float>(px) + 0.5f - 68.0f, static_cast<float>(py) + 0.5f - 68.0f);
                // The ring's soft outer edge may tint the backdrop a little.
                bool const bg = near(m.disc(static_cast<float>(px), static_cast<float>(py)), kBg, 3);
                if (d > 68.0f + 2.5f && !bg) ++outside;
                if (d < 68.0f - 2.5f && bg) ++hole;
            }
        EXPECT_EQ(outside, 0) << "zoom " << zoom << ": ground beyond the ring";
        EXPECT_EQ(hole, 0) << "zoom " << zoom << ": backdrop inside the disc";
    }
}

TEST(MinimapDrawTest, ObjectsInsideTheDiscAsGlyphsOrTwoPixelSquares) {
    gfxtest::Env env;
    // Cells of 8.5 px: glyphs. Only an object whose cell centre lies within
    // R - 0.75 cell of the middle is drawn.
    MinimapView m(16);
    m.hud().minimapZoom = 1;
    m.place(15, 15);
    m.world().objects.add(ObjectType::LOOT_BAG, 8, 0);  // centre 63.9 px out: left out
    m.world().objects.add(ObjectType::LOOT_BAG, 8, 1);  // 55.4 px out: drawn
    m.draw();
    EXPECT_EQ(m.disc(72, 12), 0xffc8a028u);
    EXPECT_EQ(m.disc(72, 4), 0xff28561eu) << "the ground of (8, 0)";

    // At zoom 1 on the big map: cells below a pixel, objects as 2 px squares.
    MinimapView big(240);
    big.hud().minimapZoom = 1;
    big.place(0, 239);
    big.world().objects.add(ObjectType::ROCK, 120, 120);  // 120 x 136 / 240 = 68
    big.world().objects.add(ObjectType::TREE, 100, 90);
    big.view.camera.x = 1e6f;
    big.draw();
    for (auto [x, y] : {std::pair{68, 68}, std::pair{69, 68}, std::pair{68, 69}, std::pair{69, 69}})
        EXPECT_EQ(big.disc(static_cast<float>(x), static_cast<float>(y)), 0xff8c8a80u) << x << ", " << y;
    EXPECT_NE(big.disc(70, 68), 0xff8c8a80u);
    EXPECT_NE(big.disc(68, 70), 0xff8c8a80u);
    EXPECT_EQ(big.disc(57, 51), 0xff165a1au) << "a tree as a square in its kind colour";
}

TEST(MinimapDrawTest, TheCameraFrameShowsTheVisiblePartAtTheWidestZoom) {
    gfxtest::Env env;
    MinimapView m(240);
    m.hud().minimapZoom = 1;
    m.place(0, 239);
    m.view.camera.x = 1e6f;
    m.draw();
    std::vector<std::uint32_t> const plain = m.pixels;
    // The view is 1280 / 45 tiles wide: 16.1 px on the map, from tile 100.
    m.view.camera.x = 100.0f * 45.0f;
    m.view.camera.y = 100.0f * 45.0f;
    m.draw();
    float const l = 100.0f * 136.0f / 240.0f;  // 56.7
    float const r = l + 1280.0f / 45.0f * 136.0f / 240.0f;
    float const b = l + 720.0f / 45.0f * 136.0f / 240.0f;
    auto before = [&](float x, float y) {
        return gfxtest::at(plain, kW, static_cast<int>(kLeft + x) - kOffX, static_cast<int>(kTop + y) - kOffY);
    };
    for (auto [x, y] : {std::pair{l, l + 4.0f}, std::pair{r, l + 4.0f}, std::pair{l + 8.0f, l}, std::pair{l + 8.0f, b}})
        EXPECT_TRUE(near(m.disc(x, y), over(0x78ffffffu, before(x, y)))) << x << ", " << y;
    EXPECT_EQ(m.disc(l + 8.0f, l + 4.0f), before(l + 8.0f, l + 4.0f)) << "the inside stays clear";

    m.hud().minimapZoom = 3;
    m.place(120, 120);
    m.draw();
    std::vector<std::uint32_t> const zoomed = m.pixels;
    m.view.camera.x = 1e6f;
    m.layout().minimapRedrawAt = m.hud().clock + 1.0f;  // not due
    m.draw();
    EXPECT_EQ(m.pixels, zoomed) << "no frame when zoomed in";
}

TEST(MinimapDrawTest, NightMobsOnTheMapOrOnTheRimAndThePlayerMark) {
    gfxtest::Env env;
    MinimapView m(240);
    m.place(120, 120);
    game::World& w = m.world();
    auto addSkeleton = [&](int x, int y) {
        w.nightMobs.add(std::make_unique<game::Skeleton>(x, y, w.surroundings()));
        return w.nightMobs.of(game::NightMobKind::Skeleton).back();
    };
    auto addZombie = [&](int x, int y) {
        w.nightMobs.add(std::make_unique<game::Zombie>(x, y, w.surroundings()));
        return w.nightMobs.of(game::NightMobKind::Zombie).back();
    };
    addSkeleton(118, 118);                  // on the map at (1166, 154)
    addSkeleton(118, 122)->dead = true;     // (1166, 222)
    addSkeleton(122, 118)->burnTimer = 0.5f;  // (1234, 154)
    addZombie(200, 120);                    // far east: on the rim
    addZombie(120, 30)->burnTimer = 1.0f;   // far north, burning
    m.draw("minimap_mobs.png");

    std::uint32_t const dark = 0xc8141018u;
    EXPECT_EQ(m.at(1166, 154), 0xffeeecdcu);
    EXPECT_EQ(m.at(1168, 156), 0xffeeecdcu) << "inner square 0.8 u each way";
    std::uint32_t const edge = m.at(1170.5f, 154);
    EXPECT_GT((edge >> 16) & 255u, 0u);
    EXPECT_LT((edge >> 16) & 255u, 0x60u) << std::hex << edge << ": the dark square reaches 1.4 u";
    for (auto [x, y] : {std::pair{1166.0f, 222.0f}, std::pair{1234.0f, 154.0f}, std::pair{1200.0f, 125.0f}}) {
        std::uint32_t const p = m.at(x, y);
        EXPECT_NE(p, 0xffeeecdcu) << x << ", " << y;
        EXPECT_NE(p, 0xff7ec85au) << x << ", " << y;
    }
    // The zombie east of the view: on the circle of R - 2 u, smaller.
    float const rimX = kCx + 68.0f - 2.0f * kU;  // 1260
    EXPECT_EQ(m.at(rimX, kCy), 0xff7ec85au);
    EXPECT_EQ(m.at(rimX + 1.0f, kCy), 0xff7ec85au) << "inner half side 2.3";
    EXPECT_NE(m.at(rimX + 2.5f, kCy), 0xff7ec85au);
    std::uint32_t const rimDark = m.at(rimX + 3.5f, kCy);
    EXPECT_TRUE(near(rimDark, over(dark, m.at(rimX + 7.0f, kCy)), 40)) << std::hex << rimDark;
    EXPECT_NE(m.at(rimX + 4.5f, kCy), rimDark) << "dark half side 4.0";

    // The player's mark is at least 1.2 u across and follows the cells.
    EXPECT_EQ(m.at(kCx, kCy), kRed);
    m.hud().minimapZoom = 1;
    m.draw();
    EXPECT_EQ(m.at(kLeft + 68.0f + 1.0f, kTop + 68.0f + 1.0f), kRed);
    EXPECT_EQ(m.at(kLeft + 68.0f - 2.0f, kTop + 68.0f - 2.0f), kRed) << "half side 0.6 u";
    EXPECT_NE(m.at(kLeft + 68.0f + 3.5f, kTop + 68.0f), kRed);
}

TEST(MinimapDrawTest, RingAndZoomButtonsGreyedAtEitherEnd) {
    gfxtest::Env env;
    MinimapView m(240);
    std::uint32_t const on = 0xe6193416u, off = 0x82162412u;
    auto fillAt = [&](float bx) { return m.at(bx - 7.0f, 270.8f); };
    // The button's outline, left of its centre.
    auto ringAt = [&](float bx, std::uint32_t colour) {
        for (float d = 9.0f; d < 16.0f; d += 1.0f)
            if (near(m.at(bx - d, 270.8f), colour, 6)) return true;
        return false;
    };
    auto hasLabel = [&](float bx, std::uint32_t colour) {
        for (int y = 262; y < 282; ++y)
            for (int x = static_cast<int>(bx) - 6; x < static_cast<int>(bx) + 6; ++x)
                if (near(m.at(static_cast<float>(x), static_cast<float>(y)), colour, 6)) return true;
        return false;
    };
    m.draw();
    // The ring's line, u wide, runs on the disc's edge: just outside the
    // disc it lies over the backdrop.
    for (auto [x, y] : {std::pair{1268.0f, 188.0f}, std::pair{1131.0f, 188.0f}, std::pair{1200.0f, 119.0f},
                        std::pair{1200.0f, 256.0f}})
        EXPECT_TRUE(near(m.at(x, y), over(0xdcc8be96u, kBg), 3)) << x << ", " << y << ": " << std::hex << m.at(x, y);
    EXPECT_TRUE(near(m.at(1272.0f, 188.0f), kBg, 3)) << "and no further";
    EXPECT_TRUE(near(fillAt(1162.6f), over(off, kBg))) << "plus at 30";
    EXPECT_TRUE(ringAt(1162.6f, 0xff32502cu));
    EXPECT_TRUE(hasLabel(1162.6f, 0xff5f7855u));
    EXPECT_TRUE(near(fillAt(1237.4f), over(on, kBg))) << "minus at 30";
    EXPECT_TRUE(ringAt(1237.4f, 0xff4b963cu));
    EXPECT_TRUE(hasLabel(1237.4f, 0xffc8f0b4u));

    m.hud().minimapZoom = 1;
    m.draw();
    EXPECT_TRUE(near(fillAt(1162.6f), over(on, kBg))) << "plus at 1";
    EXPECT_TRUE(near(fillAt(1237.4f), over(off, kBg))) << "minus at 1";
    EXPECT_TRUE(hasLabel(1237.4f, 0xff5f7855u));
    m.hud().minimapZoom = 12;
    m.draw();
    EXPECT_TRUE(near(fillAt(1162.6f), over(on, kBg)));
    EXPECT_TRUE(near(fillAt(1237.4f), over(on, kBg)));
}

TEST(MinimapDrawTest, ThePictureIsRedrawnOnlyWhenDueOrTheViewChanged) {
    gfxtest::Env env;
    MinimapView m(240);
    game::HUD& h = m.hud();
    game::HudLayout& l = m.layout();
    m.place(120, 120);
    m.world().objects.add(ObjectType::LOOT_BAG, 119, 119);  // cell (3, 3) of the first picture
    m.draw();
    EXPECT_FLOAT_EQ(l.minimapRedrawAt - h.clock, 1.5f);
    EXPECT_EQ(l.minimapCachedOriginX, 116);
    EXPECT_EQ(l.minimapCachedZoom, 30);
    EXPECT_EQ(l.minimapCachedSize, 136);
    gfx::Bitmap const* picture = m.view.minimapPicture.get();
    ASSERT_NE(picture, nullptr);
    float const bagX = kLeft + 3 * 17 + 8.5f, bagY = kTop + 3 * 17 + 8.5f;
    EXPECT_EQ(m.at(bagX, bagY), 0xffc8a028u);

    // One tile east: the picture stays, the player's mark moves at once.
    h.update(0.5f);
    m.place(121, 120);
    m.draw();
    EXPECT_FLOAT_EQ(l.minimapRedrawAt - h.clock, 1.0f) << "not redrawn";
    EXPECT_EQ(l.minimapOriginX, 117);
    EXPECT_EQ(m.at(bagX, bagY), 0xffc8a028u) << "the old picture";
    EXPECT_EQ(m.at(kCx + 1.0f, kCy), kRed);
    EXPECT_EQ(m.at(kCx - 1.0f, kCy - 1.0f), kRed) << "the mark at the new origin's player cell";

    // Two tiles from the picture's origin: redrawn, the bag one cell left.
    m.place(122, 120);
    m.draw();
    EXPECT_FLOAT_EQ(l.minimapRedrawAt - h.clock, 1.5f);
    EXPECT_EQ(l.minimapCachedOriginX, 118);
    EXPECT_EQ(m.at(bagX - 2 * 17, bagY), 0xffc8a028u);
    EXPECT_NE(m.at(bagX, bagY), 0xffc8a028u);
    EXPECT_EQ(m.view.minimapPicture.get(), picture) << "the same bitmap, drawn over";

    // After 1.5 s a step of one tile shows too.
    m.place(123, 120);
    m.draw();
    EXPECT_EQ(l.minimapCachedOriginX, 118);
    h.update(1.5f);
    m.draw();
    EXPECT_EQ(l.minimapCachedOriginX, 119);
    EXPECT_FLOAT_EQ(l.minimapRedrawAt - h.clock, 1.5f);

    // Another zoom, another size.
    h.update(0.2f);
    h.minimapZoom = 20;
    m.draw();
    EXPECT_EQ(l.minimapCachedZoom, 20);
    EXPECT_FLOAT_EQ(l.minimapRedrawAt - h.clock, 1.5f);
    h.update(0.2f);
    m.view.uiUnit = 3.0f;  // half = 0.047 x 1280: a disc of 120 px
    {
        std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(kW, kH));
        gfx::Canvas canvas = bitmap->beginDraw();
        canvas.translate(-static_cast<float>(kOffX), -static_cast<float>(kOffY));
        gfx::Paint paint;
        game::drawMinimap(h, canvas, paint, m.view, kVw, 3.0f);
    }
    EXPECT_FLOAT_EQ(l.minimap.radius, 60.0f);
    EXPECT_EQ(l.minimapCachedSize, 120);
    ASSERT_NE(m.view.minimapPicture.get(), nullptr);
    EXPECT_EQ(m.view.minimapPicture.get()->width(), 120);
    EXPECT_FLOAT_EQ(l.minimapRedrawAt - h.clock, 1.5f);
}

TEST(MinimapDrawTest, AFrameOverTheKeptPictureMakesNoNewTexture) {
    gfxtest::Env env;
    MinimapView m(240);
    m.world().nightMobs.add(std::make_unique<game::Zombie>(200, 100, m.world().surroundings()));
    m.draw();
    m.draw();
    std::uint64_t const made = gfx::detail::texturesCreated();
    for (int i = 0; i < 3; ++i) m.draw();
    m.layout().minimapRedrawAt = m.hud().clock;  // due: a redraw of the picture uploads into its texture
    m.draw();
    // Each draw() makes its own target; the minimap itself adds nothing.
    EXPECT_EQ(gfx::detail::texturesCreated() - made, 4u);
}

TEST(MinimapDrawTest, WithoutAPictureNothingIsDrawnButTheDiscIsStored) {
    // No renderer: no bitmap can be made.
    MinimapView m(240);
    game::HUD& h = m.hud();
    game::HudLayout& l = m.layout();
    l.minimapPlus.radius = l.minimapMinus.radius = 12.8f;  // as a frame before left them
    gfx::Canvas canvas(nullptr, kVw, 720.0f);
    gfx::Paint paint;
    game::drawMinimap(h, canvas, paint, m.view, kVw, kU);
    EXPECT_EQ(m.view.minimapPicture.get(), nullptr);
    EXPECT_FLOAT_EQ(l.minimap.radius, 68.0f);
    EXPECT_TRUE(l.hitMinimap(kCx, kCy));
    EXPECT_FALSE(l.hitMinimapPlus(1162.6f, 270.8f)) << "buttons not drawn cannot be pressed";
    EXPECT_FALSE(l.hitMinimapMinus(1237.4f, 270.8f));

    // The next frame tries again.
    gfxtest::Env env;
    m.draw();
    EXPECT_NE(m.view.minimapPicture.get(), nullptr);
    EXPECT_EQ(m.at(kCx, kCy), kRed);
    EXPECT_TRUE(l.hitMinimapPlus(1162.6f, 270.8f));
}

TEST(MinimapDrawTest, ThePicturesGoWhenTheDrawingModuleShutsDownBeforeTheGame) {
    MinimapView m(240);
    {
        gfxtest::Env env;
        m.draw();
        ASSERT_NE(m.view.minimapPicture.get(), nullptr);
        ASSERT_NE(m.view.minimapPicture.ring(136, kU), nullptr);
    }
    // Freed while the renderer lived; the game's end frees nothing more.
    EXPECT_EQ(m.view.minimapPicture.get(), nullptr);
    EXPECT_EQ(m.view.minimapPicture.ring(136, kU), nullptr);
    gfxtest::Env again;
    m.draw();
    EXPECT_EQ(m.at(kCx, kCy), kRed) << "a new picture after a new start";
}

TEST(MinimapDrawTest, WithoutAWorldNothingCanBeHit) {
    MinimapView m(16);
    m.layout().minimap.radius = 68.0f;
    m.view.world.reset();
    gfx::Canvas canvas(nullptr, kVw, 720.0f);
    gfx::Paint paint;
    game::drawMinimap(m.hud(), canvas, paint, m.view, kVw, kU);
    EXPECT_FALSE(m.layout().hitMinimap(kCx, kCy));
}

// ---- glyphs -------------------------------------------------------------------

struct GlyphProbe {
    ObjectType kind;
    float fx, fy;  // fractions of the 30 px cell; may lie outside it
    std::uint32_t colour;  // kBg: nothing drawn there
};

std::vector<GlyphProbe> glyphProbes() {
    using O = ObjectType;
    std::uint32_t const b = kBg;
    return {
        {O::TREE, .5f, .9f, 0xff643e19u}, {O::TREE, .22f, .55f, 0xff206920u}, {O::TREE, .65f, .35f, 0xff328c2du},
        {O::TREE, .45f, .18f, 0xff50af41u}, {O::TREE, .05f, .5f, b},
        {O::FIR_TREE, .5f, .9f, 0xff643e19u}, {O::FIR_TREE, .15f, .6f, 0xff1e5f1eu},
        {O::FIR_TREE, .25f, .35f, 0xff267326u}, {O::FIR_TREE, .6f, .1f, 0xff308730u},
        {O::FIR_TREE, .46f, .1f, 0xff46a541u},
        {O::BIRCH_TREE, .5f, .9f, 0xffebe6dcu}, {O::BIRCH_TREE, .2f, .5f, 0xffaadc64u},
        {O::BIRCH_TREE, .4f, .25f, 0xffc8f082u},
        {O::OAK_TREE, .5f, .9f, 0xff553216u}, {O::OAK_TREE, .1f, .55f, 0xff326e28u},
        {O::OAK_TREE, .75f, .3f, 0xff4b8c37u}, {O::OAK_TREE, .4f, .2f, 0xff64aa46u},
        {O::MAPLE_TREE, .5f, .9f, 0xff824b23u}, {O::MAPLE_TREE, .18f, .55f, 0xffdc5023u},
        {O::MAPLE_TREE, .7f, .3f, 0xffff8232u}, {O::MAPLE_TREE, .45f, .2f, 0xffffc850u},
        {O::WEEPING_WILLOW, .5f, .95f, 0xff8c6941u}, {O::WEEPING_WILLOW, .3f, .3f, 0xff9bc382u},
        {O::WEEPING_WILLOW, .18f, .7f, 0xff7da564u}, {O::WEEPING_WILLOW, .82f, .7f, 0xff7da564u},
        {O::WEEPING_WILLOW, .25f, .7f, b},
        {O::FRUIT_TREE_CHERRY, .5f, .8f, 0xff5a3c19u}, {O::FRUIT_TREE_CHERRY, .2f, .3f, 0xffa01428u},
        {O::FRUIT_TREE_PLUM, .2f, .3f, 0xff64288cu},
        {O::BUSH, .12f, .8f, 0xff287820u}, {O::BUSH, .5f, .25f, 0xff3a942eu}, {O::BUSH, .34f, .47f, 0xffd22d2du},
        {O::BUSH, .63f, .43f, 0xffd22d2du},
        {O::SILVER_ROCK, .5f, .8f, over(0x64000000u, b)}, {O::SILVER_ROCK, .65f, .6f, 0xffc3c8d2u},
        {O::SILVER_ROCK, .38f, .41f, over(0x78ffffffu, 0xffc3c8d2u)}, {O::GOLD_ROCK, .65f, .6f, 0xffd2b437u},
        {O::WILD_WHEAT, .24f, .8f, 0xffaa9130u}, {O::WILD_WHEAT, .5f, .8f, 0xffaa9130u},
        {O::WILD_WHEAT, .74f, .8f, 0xffaa9130u}, {O::WILD_WHEAT, .24f, .3f, 0xffd7b93au},
        {O::WILD_WHEAT, .5f, .25f, 0xffd7b93au}, {O::WILD_WHEAT, .74f, .3f, 0xffd7b93au},
        {O::WILD_CARROT, .5f, .2f, 0xff379630u}, {O::WILD_CARROT, .5f, .6f, 0xffd26419u},
        {O::WILD_CARROT, .5f, .87f, 0xffbe5212u},
        {O::WILD_POTATO, .15f, .7f, 0xff32842cu}, {O::WILD_POTATO, .3f, .4f, 0xff449e3cu},
        {O::WILD_POTATO, .5f, .1f, 0xffa25fc3u},
        {O::MUSHROOM_AMANITA, .5f, .8f, 0xfff5ebd7u}, {O::MUSHROOM_AMANITA, .25f, .5f, 0xffdc3228u},
        {O::MUSHROOM_AMANITA, .5f, .22f, 0xffdc3228u}, {O::MUSHROOM_AMANITA, .38f, .37f, 0xfff5f0dcu},
        {O::MUSHROOM_AMANITA, .59f, .41f, 0xfff5f0dcu},
        {O::MUSHROOM_BOLETE, .5f, .8f, 0xfff5ebd7u}, {O::MUSHROOM_BOLETE, .38f, .37f, 0xff8c5a32u},
        {O::MUSHROOM_CHANTERELLE, .25f, .5f, 0xfff0b43cu},
        {O::FLOWER_BLUE, .5f, .8f, 0xff37872cu}, {O::FLOWER_BLUE, .25f, .15f, 0xff5078dcu},
        {O::FLOWER_BLUE, .5f, .3f, 0xfff0d728u}, {O::FLOWER_WHITE, .25f, .15f, 0xffdcdcdcu},
        {O::HUT, .15f, .8f, 0xff9b6437u}, {O::HUT, .05f, .25f, 0xffb44b23u}, {O::HUT, .5f, .8f, 0xff553412u},
        {O::HOUSE, .15f, .7f, 0xffb99155u}, {O::HOUSE, .05f, .2f, 0xffa04128u}, {O::HOUSE, .5f, .7f, 0xff6e4623u},
        {O::WORKBENCH, .5f, .7f, 0xffa06430u}, {O::WORKBENCH, .5f, .35f, 0xffc89b50u},
        {O::FURNACE, .15f, .5f, 0xff505050u}, {O::FURNACE, .32f, .7f, 0xffe66912u},
        {O::FURNACE, .5f, .7f, 0xffffc837u},
        {O::CHEST, .2f, .8f, 0xff875520u}, {O::CHEST, .2f, .35f, 0xffbe9432u}, {O::CHEST, .5f, .57f, 0xffd7ac20u},
        {O::TRAP, .5f, .75f, 0xff6e441cu}, {O::TRAP, .5f, .35f, 0xff94642eu}, {O::TRAP, .2f, .5f, 0xff94642eu},
        {O::TRAP, .8f, .5f, 0xff94642eu}, {O::TRAP, .5f, .5f, b},
        {O::TEXTILE_BENCH, .5f, .7f, 0xff875226u}, {O::TEXTILE_BENCH, .7f, .45f, 0xffa06432u},
        {O::TEXTILE_BENCH, .3f, .25f, 0xff5078c8u}, {O::TEXTILE_BENCH, .75f, .3f, 0xffc85050u},
        {O::WELL, .15f, .7f, 0xff6e645fu}, {O::WELL, .5f, .7f, 0xff325aa0u}, {O::WELL, .5f, .35f, 0xff785028u},
        {O::BLACKSMITH, .8f, .5f, 0xff504b46u}, {O::BLACKSMITH, .3f, .7f, 0xffd25014u},
        {O::CAMPFIRE, .3f, .75f, 0xff786e64u}, {O::CAMPFIRE, .15f, .5f, 0xff786e64u},
        {O::CAMPFIRE, .85f, .5f, 0xff786e64u}, {O::CAMPFIRE, .4f, .45f, 0xffe66e14u},
        {O::CAMPFIRE, .5f, .2f, 0xffffd232u},
        {O::CHICKEN_COOP, .5f, .5f, 0xff825523u}, {O::CHICKEN_COOP, .5f, .18f, 0xff50320fu},
        {O::CHICKEN_COOP, .5f, .78f, 0xffdcbe50u},
        {O::COW_BARN, .5f, .6f, 0xff782619u}, {O::COW_BARN, .5f, .18f, 0xff3c2812u},
        {O::PIG_BARN, .5f, .6f, 0xff8c785fu}, {O::PIG_BARN, .5f, .18f, 0xff554128u},
        {O::HORSE_STABLE, .5f, .6f, 0xff825f2du}, {O::HORSE_STABLE, .5f, .15f, 0xffaa8c32u},
        {O::SHEEP_PEN, .5f, .7f, 0xff8c6937u}, {O::SHEEP_PEN, .5f, .15f, 0xffb4963cu},
        {O::CARPENTER, .5f, .75f, 0xff8a5526u}, {O::CARPENTER, .1f, .45f, 0xffa86c34u},
        {O::CARPENTER, .35f, .33f, 0xffb9bec8u}, {O::CARPENTER, .25f, .2f, 0xffb9bec8u},
        {O::CARPENTER, .5f, .22f, 0xff50555fu},
        {O::ROASTERY, .2f, .5f, 0xff4e443au}, {O::ROASTERY, .6f, .5f, 0xff945c1cu},
        {O::JEWELRY_BENCH, .5f, .6f, 0xff642da0u}, {O::JEWELRY_BENCH, .5f, .28f, 0xffdcaaffu},
        {O::ALCHEMY_BENCH, .5f, .7f, 0xff3ca050u}, {O::ALCHEMY_BENCH, .5f, .3f, 0xff323237u},
        {O::SHOP_NPC, .5f, .6f, 0xffb48228u}, {O::SHOP_NPC, .5f, .25f, 0xffe6be32u},
        {O::COOK_NPC, .5f, .6f, 0xffb44628u}, {O::COOK_NPC, .5f, .25f, 0xffdc5a37u},
        {O::ARMORER_NPC, .5f, .6f, 0xff555a64u}, {O::ARMORER_NPC, .5f, .25f, 0xffb4becdu},
        {O::WOOD_NPC, .5f, .5f, 0xff328c2du}, {O::WOOD_NPC, .5f, .1f, b},
        {O::QUEST_ROBOT, .32f, .7f, 0xff505f76u}, {O::QUEST_ROBOT, .5f, .45f, 0xff28c8a0u},
        {O::JEWELER_NPC, .3f, .3f, 0xff8232b4u}, {O::JEWELER_NPC, .5f, .5f, 0xffdc28dcu},
        {O::TELEPORTER, .25f, .5f, 0xff3c325au}, {O::TELEPORTER, .35f, .5f, 0xffa064ffu},
        {O::TELEPORTER, .5f, .5f, 0xff28c8ffu},
        {O::ARCADE, .5f, .7f, 0xff502878u}, {O::ARCADE, .5f, .35f, 0xff3cc850u},
        {O::SLOT_MACHINE, .5f, .7f, 0xffa01e1eu}, {O::SLOT_MACHINE, .5f, .35f, 0xffffdc32u},
        {O::MORRIS_MACHINE, .25f, .5f, 0xff3c502du}, {O::MORRIS_MACHINE, .5f, .5f, 0xff50643cu},
        {O::BASKETBALL_MACHINE, .25f, .5f, 0xff8c4619u}, {O::BASKETBALL_MACHINE, .5f, .42f, 0xffdc781eu},
        {O::TROPHY_STATUE, .5f, .75f, 0xff787369u}, {O::TROPHY_STATUE, .5f, .3f, 0xfff0c832u},
        {O::LOOT_BAG, .5f, .5f, 0xffc8a028u}, {O::LOOT_BAG, .1f, .5f, b},
        {O::GOLD_SPRINKLER, .5f, .7f, 0xff50b4f0u}, {O::GOLD_SPRINKLER, .25f, .1f, 0xff50b4f0u},
        {O::GOLD_SPRINKLER, .25f, .5f, b},
        {O::FENCE, .17f, .9f, 0xff825528u}, {O::FENCE, .82f, .9f, 0xff825528u}, {O::FENCE, .5f, .5f, 0xff825528u},
        {O::FENCE, .5f, .3f, b}, {O::FENCE_CORNER, .5f, .5f, 0xff825528u},
        {O::GATE, .12f, .9f, 0xff64461eu}, {O::GATE, .87f, .9f, 0xff64461eu}, {O::GATE, .5f, .5f, 0xff64461eu},
        {O::GATE, .5f, .2f, b},
        {O::BEAR_TRAP, .2f, .5f, 0xff645a50u}, {O::BEAR_TRAP, .5f, .5f, 0xff824b28u},
        {O::JOB_BOARD, .5f, .3f, 0xffb4965au}, {O::JOB_BOARD, .3f, .8f, 0xff6e4b28u},
        {O::JOB_BOARD, .7f, .3f, 0xff6e4b28u}, {O::JOB_BOARD, .5f, .8f, b},
        {O::BEE_HIVE, .5f, .7f, 0xffc8aa50u}, {O::BEE_HIVE, .5f, .27f, 0xff8c642du},
        {O::FISH_TRAP_SALMON, .5f, .6f, 0xff50a0c8u}, {O::FISH_TRAP_SALMON, .1f, .6f, b},
        {O::FISH_TRAP_CRAB, .5f, .6f, 0xffb44632u},
        // Two cells wide and tall, two cells wide.
        {O::MINE_ENTRANCE, 1.5f, 1.5f, 0xff645032u}, {O::MINE_ENTRANCE, .1f, .5f, 0xff645032u},
        {O::MINE_ENTRANCE, .5f, .1f, b},
        {O::SOCKET_BENCH, 1.5f, .6f, 0xffb48c3cu}, {O::SOCKET_BENCH, 1.5f, 1.2f, b}, {O::SOCKET_BENCH, .5f, .2f, b},
        {O::STUMP, .5f, .8f, 0xff50371eu}, {O::STUMP, .5f, .5f, b},
        // The windmill reaches 1.8 cells above its cell; the sails cross
        // one pixel thick 1.2 cells up.
        {O::WINDMILL, .5f, .5f, 0xfff5ebc8u}, {O::WINDMILL, .32f, -1.f, 0xfff5ebc8u},
        {O::WINDMILL, .25f, -1.6f, 0xff8c3c28u}, {O::WINDMILL, .25f, -1.2f, 0xff3c2314u},
        {O::WINDMILL, .5f, -1.f, 0xff3c2314u}, {O::WINDMILL, .1f, -1.2f, b}, {O::WINDMILL, .5f, -1.9f, b},
        {O::TORCH, .5f, .8f, 0xff503219u}, {O::TORCH, .4f, .3f, 0xffffb43cu},
        {O::BONFIRE, .5f, .85f, 0xff82786eu}, {O::BONFIRE, .5f, .5f, 0xffff9628u},
    };
}

// Kinds without a glyph of their own.
constexpr ObjectType kPlainKinds[] = {
    ObjectType::ROCK,          ObjectType::COPPER_ROCK,      ObjectType::FLOWER_RED,       ObjectType::FLOWER_YELLOW,
    ObjectType::FRUIT_TREE_APPLE, ObjectType::FRUIT_TREE_PEAR, ObjectType::SPRINKLER,       ObjectType::COPPER_SPRINKLER,
    ObjectType::SILVER_SPRINKLER, ObjectType::BRASS_SPRINKLER, ObjectType::WALL_IRON,       ObjectType::WALL_IRON_CORNER,
    ObjectType::WALL_BRICK,    ObjectType::WALL_BRICK_CORNER, ObjectType::WALL_GATE,       ObjectType::TESLA_COIL,
    ObjectType::TESLA_COIL_2,  ObjectType::TESLA_COIL_3,     ObjectType::LANTERN_IRON,     ObjectType::LANTERN_GOLD,
};

TEST(MinimapGlyphTest, EachKindsGlyphInAThirtyPixelCell) {
    gfxtest::Env env;
    constexpr float kCell = 30.0f;
    constexpr int kPitch = 100;  // one kind per 100 x 100 box, its cell at (20, 60) in it
    constexpr int kColumns = 10;
    int const rows = (game::kObjectTypeCount + kColumns - 1) / kColumns;
    int const w = kColumns * kPitch, h = rows * kPitch;
    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(w, h));
    ASSERT_NE(bitmap, nullptr);
    auto cellOf = [&](ObjectType kind, float* x, float* y) {
        int const k = game::toInt(kind);
        *x = static_cast<float>(k % kColumns * kPitch + 20);
        *y = static_cast<float>(k / kColumns * kPitch + 60);
    };
    {
        gfx::Canvas canvas = bitmap->beginDraw();
        canvas.drawColor(kBg);
        gfx::Paint paint;
        for (int k = 0; k < game::kObjectTypeCount; ++k) {
            float x = 0.0f, y = 0.0f;
            cellOf(static_cast<ObjectType>(k), &x, &y);
            game::drawMinimapObject(canvas, paint, static_cast<ObjectType>(k), x, y, kCell, kCell);
        }
    }
    gfxtest::keepPicture(*bitmap, "minimap_glyphs.png");
    std::vector<std::uint32_t> const px = bitmap->readPixels();
    auto probe = [&](ObjectType kind, float fx, float fy) {
        float x = 0.0f, y = 0.0f;
        cellOf(kind, &x, &y);
        return gfxtest::at(px, w, static_cast<int>(std::floor(x + fx * kCell)), static_cast<int>(std::floor(y + fy * kCell)));
    };
    for (GlyphProbe const& p : glyphProbes()) {
        std::uint32_t const got = probe(p.kind, p.fx, p.fy);
        EXPECT_TRUE(near(got, p.colour)) << game::objectTypeId(p.kind) << " at " << p.fx << ", " << p.fy << ": "
                                         << std::hex << got << " for " << p.colour;
    }
    for (ObjectType kind : kPlainKinds) {
        std::uint32_t const colour = game::kindLooks(kind).minimap;
        EXPECT_EQ(probe(kind, .02f, .02f), colour) << game::objectTypeId(kind);
        EXPECT_EQ(probe(kind, .98f, .98f), colour) << game::objectTypeId(kind);
        EXPECT_EQ(probe(kind, 1.02f, .5f), kBg) << game::objectTypeId(kind);
        EXPECT_EQ(probe(kind, .5f, -.02f), kBg) << game::objectTypeId(kind);
    }
}

// ---- the two ways to paint ----------------------------------------------------

// The picture as rectangles drawn on a canvas, to hold the pixel buffer to.
std::vector<std::uint32_t> paintedOnCanvas(game::World const& world, game::minimap::Window const& window) {
    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(window.size, window.size));
    if (!bitmap) return {};
    {
        gfx::Canvas canvas = bitmap->beginDraw();
        gfx::Paint paint;
        game::minimap::CanvasSink sink(canvas, paint);
        game::minimap::paintPicture(sink, world, window);
    }
    return bitmap->readPixels();
}

std::vector<std::uint32_t> paintedInMemory(game::World const& world, game::minimap::Window const& window) {
    game::minimap::PixelSink sink(window.size);
    game::minimap::paintPicture(sink, world, window);
    return sink.pixels();
}

TEST(MinimapPictureTest, ThePixelBufferHoldsWhatTheCanvasWouldDraw) {
    gfxtest::Env env;
    // Every ground kind in stripes, every object kind on a grid, and a
    // generated map.
    game::World mixed(48, 48, 45, game::World::BareGround{});
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) mixed.ground.setTile(x, y, static_cast<TileType>((x + 2 * y) % game::kTileTypeCount));
    for (int k = 0; k < game::kObjectTypeCount; ++k) mixed.objects.add(static_cast<ObjectType>(k), 4 + k % 10 * 4, 4 + k / 10 * 4);
    game::World generated(240, 240, 45);

    struct Case {
        char const* what;
        game::World const* world;
        game::minimap::Window window;
    };
    for (Case const& c : {Case{"glyphs at 17 px", &mixed, {10, 10, 8, 8, 136}},
                          Case{"glyphs at 5.7 px", &mixed, {0, 0, 24, 24, 136}},
                          Case{"glyphs at 3.4 px, odd size", &mixed, {4, 4, 40, 40, 137}},
                          Case{"squares below 3 px", &mixed, {0, 0, 48, 48, 136}},
                          Case{"whole generated map", &generated, {0, 0, 240, 240, 136}},
                          Case{"generated map at 6", &generated, {0, 80, 40, 40, 132}}}) {
        std::vector<std::uint32_t> const canvas = paintedOnCanvas(*c.world, c.window);
        std::vector<std::uint32_t> const memory = paintedInMemory(*c.world, c.window);
        ASSERT_EQ(canvas.size(), memory.size()) << c.what;
        int differ = 0, worst = 0, opaque = 0;
        for (std::size_t i = 0; i < canvas.size(); ++i) {
            if (canvas[i] >> 24 == 255u) ++opaque;
            int const d = channelDiff(canvas[i], memory[i]);
            if (d > 0) ++differ;
            worst = std::max(worst, d);
        }
        EXPECT_LE(worst, 1) << c.what << ": " << differ << " pixels differ";
        EXPECT_GT(opaque, c.window.size * c.window.size * 3 / 4) << c.what << ": the disc is painted";
    }
}

}  // namespace
