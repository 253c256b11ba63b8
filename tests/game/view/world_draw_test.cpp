/*
 * Draws worlds into bitmaps and compares single pixels with colours worked out from a blend or
 * taken from the game's own tile colour. A test sets up a world, hands it with a WorldSight
 * (camera, player tile, wave clock) to a draw function inside render(), and then reads the
 * returned Picture. Further tests look at draw calls, the list of objects drawn last, and the
 * plain arithmetic of visible ranges and day labels. Drawing tests need the graphics fixture and
 * stop early when it has no renderer; the day label tests depend on the language in use.
 */
#include "game/view/world_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/view/ground_colours.h"
#include "game/world/world.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "i18n/i18n.h"

namespace {

using gfxtest::over;
using game::FarmState;
using game::ItemType;
using game::ObjectType;
using game::TileType;
using game::World;
using game::WorldObject;

constexpr int kS = 48;  // tile size of every picture here
constexpr std::uint32_t kBack = 0xff202020u;

// A picture: drawn into a fresh bitmap cleared to `back`.
struct Picture {
    std::vector<std::uint32_t> px;
    int w = 0;
    int h = 0;
    // Reads one pixel, using the picture's width to find the row. A picture whose bitmap could not
    // be made has no pixels and width 0, so px has to be checked before a read.
    std::uint32_t at(int x, int y) const { return gfxtest::at(px, w, x, y); }
};

// Runs draw on a bitmap that was filled with back beforehand and returns the pixels in a vector of
// their own, so they outlive the bitmap. A bitmap that cannot be created gives an empty picture of
// size 0 x 0, and draw is not called at all.
Picture render(int w, int h, std::function<void(gfx::Canvas&, gfx::Paint&)> const& draw,
               char const* keepAs = nullptr, std::uint32_t back = kBack) {
    Picture pic;
    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(w, h));
    if (!bitmap) return pic;
    {
        // The inner block ends the canvas before the picture is kept or its pixels are read.
        gfx::Canvas canvas = bitmap->beginDraw();
        canvas.drawColor(back);
        gfx::Paint paint;
        draw(canvas, paint);
    }
    if (keepAs) gfxtest::keepPicture(*bitmap, keepAs);
    pic.px = bitmap->readPixels();
    pic.w = w;
    pic.h = h;
    return pic;
}

// A still, snowless, windless world of plain grass.
std::unique_ptr<World> bareWorld(int w, int h) {
    auto world = std::make_unique<World>(w, h, kS, World::BareGround{});
    // Pixel tests count on exact positions and colours. Wind shifts the waves and snow cover
    // whitens the grass, so both start at zero, and a test that wants them sets them itself.
    world->weather.wind.strength = 0.0f;
    world->weather.wind.gust = 0.0f;
    world->weather.snow.cover = 0.0f;
    return world;
}

// The expected plain colour of a tile comes from the game itself, with the world's snow cover in
// it, so the tests check what is drawn on a tile without fixing its shade. It must be asked for
// after the world is set up.
std::uint32_t fillOf(World const& world, int x, int y) {
    return game::cachedTileColor(world, x, y);
}

// Draws the whole map into a picture of the map's own size. With the camera left at its default,
// tile (x, y) starts at pixel (48 x, 48 y), which the point arithmetic of the callers counts on.
Picture drawGround(World const& world, game::WorldSight const& sight = {}, char const* keepAs = nullptr) {
    return render(world.width * kS, world.height * kS, [&](gfx::Canvas& c, gfx::Paint& p) {
        drawTiles(world, sight, c, p, 0, 0, world.width, world.height);
    }, keepAs);
}

class WorldDrawTest : public ::testing::Test {
protected:
    // Made anew for each test, since gtest builds one fixture object per test. The tests look at
    // env.renderer first, as nothing can be drawn when it is null.
    gfxtest::Env env{false, 64, 64};
};

// One table of prepared grounds: each row sets up a 6 x 5 world, names a
// point (in tiles) and the colour the ground has there.
TEST_F(WorldDrawTest, GroundTiles) {
    // Shared by all rows, because the water setups below write its wave clock through a reference.
    game::WorldSight sight;
    ASSERT_NE(env.renderer, nullptr);
    struct Case {
        char const* name;
        std::function<void(World&)> setup;
        float px;
        float py;
        std::function<std::uint32_t(World const&)> colour;
    };
    auto put = [](World& w, int x, int y, TileType t) { w.ground.setTile(x, y, t); };
    // Tile (1, 1) stays grass with water below it and to its right, so one setup serves both lips.
    // The points fall on pixel 40 of the tile for the light band (1.85 x 48 = 88.8, cut to 88) and
    // on pixel 46 for the dark one.
    auto waterBelowAndRight = [&](World& w) {
        put(w, 1, 2, TileType::Water);
        put(w, 2, 1, TileType::Water);
    };
    // The sprinkler stands one tile below the tile under test, and the same setup serves each
    // ground type tried, so a difference between the rows comes from the type alone. The returned
    // function copies t but refers to put, which lives as long as the test.
    auto sprinkled = [&](TileType t) {
        return [t, &put](World& w) {
            put(w, 2, 2, t);
            w.objects.add(std::make_unique<WorldObject>(ObjectType::WELL, 5, 4));
            w.objects.add(std::make_unique<WorldObject>(ObjectType::SPRINKLER, 2, 3));
        };
    };
    // Tile (2, 2) at animation time 0: int(30 sin(0.7 x 2 + 0.3 x 2)) + 80.
    auto wet = [](World const& w) {
        // sin(2) = 0.909 gives int(27.3) + 80 = 107 as the alpha. The cast cuts the fraction
        // before 80 is added, and the shift puts the result above the 24 colour bits.
        int const a = static_cast<int>(30.0f * std::sin(0.7f * 2 + 0.3f * 2)) + 80;
        return over(static_cast<std::uint32_t>(a) << 24 | 0x50aaf0u, fillOf(w, 2, 2));
    };
    auto bridge = [&](float snow) {
        return [snow, &put](World& w) {
            put(w, 2, 2, TileType::Bridge);
            w.weather.snow.cover = snow;
        };
    };
    // The ice rows read pixel (1, 46) of the tile, a corner below 0.85 of its height, where the
    // first crack ends, so the plain ice colour is met there.
    auto ice = [&](float snow) {
        return [snow, &put](World& w) {
            put(w, 2, 2, TileType::Water);
            w.ground.setLakeFrozen(true);
            w.weather.snow.cover = snow;
        };
    };
    // The point at 1.81 is pixel row 38 of the tile and the one at 1.53 is row 25: the first wave
    // climbs from 0.78 to 0.5 in one second.
    auto water = [&](float clock) {
        return [clock, &put, &sight](World& w) {
            put(w, 1, 1, TileType::Water);
            sight.waveClock = clock;
        };
    };
    auto same = [](int x, int y) { return [x, y](World const& w) { return fillOf(w, x, y); }; };
    auto fixed = [](std::uint32_t c) { return [c](World const&) { return c; }; };

    // Rows with an effect stand beside rows that must not have it: a lip only toward water below
    // or on the right, wetness only on soil beside a sprinkler, snow and ice film only above some
    // cover. An effect that spread too far would fail the second kind.
    Case const kCases[] = {
        {"grass", [](World&) {}, 1.5f, 1.5f, same(1, 1)},
        {"bottom lip, light band", waterBelowAndRight, 1.5f, 1.85f, fixed(0xff94683au)},
        {"bottom lip, dark band", waterBelowAndRight, 1.5f, 1.96f, fixed(0xff64401cu)},
        {"right lip, light band", waterBelowAndRight, 1.85f, 1.5f, fixed(0xff94683au)},
        {"right lip, dark band", waterBelowAndRight, 1.96f, 1.5f, fixed(0xff64401cu)},
        {"no lip toward water on the left", [&](World& w) { put(w, 0, 1, TileType::Water); }, 1.04f, 1.5f, same(1, 1)},
        {"no lip toward water above", [&](World& w) { put(w, 1, 0, TileType::Water); }, 1.5f, 1.04f, same(1, 1)},
        {"no lip in the last row", [](World&) {}, 1.5f, 4.96f, same(1, 4)},
        {"no lip in the last column", [](World&) {}, 5.96f, 1.5f, same(5, 1)},
        {"bridge plank", bridge(0.0f), 2.5f, 2.25f, fixed(0xff784e20u)},
        {"bridge shadow", bridge(0.0f), 2.5f, 2.95f, [](World const& w) { return over(0x32000000u, fillOf(w, 2, 2)); }},
        {"bridge snow from 0.65 at 220", bridge(0.65f), 2.5f, 2.1f,
         [](World const& w) { return over(0xdce6eefau, fillOf(w, 2, 2)); }},
        {"no bridge snow at 0.15", bridge(0.15f), 2.5f, 2.1f, same(2, 2)},
        {"wet tilled soil", sprinkled(TileType::Tilled), 2.5f, 2.17f, wet},
        {"wet planted soil", sprinkled(TileType::Planted), 2.5f, 2.17f, wet},
        {"wet ripe soil", sprinkled(TileType::Ripe), 2.5f, 2.17f, wet},
        {"sprinkled grass stays dry", sprinkled(TileType::Grass), 2.5f, 2.17f, same(2, 2)},
        {"sprinkled path stays dry", sprinkled(TileType::Path), 2.5f, 2.17f, same(2, 2)},
        {"sprinkled stone stays dry", sprinkled(TileType::Stone), 2.5f, 2.17f, same(2, 2)},
        {"unsprinkled soil stays dry", [&](World& w) { put(w, 2, 2, TileType::Tilled); }, 2.5f, 2.17f, same(2, 2)},
        {"ice film at full cover", ice(1.0f), 2.04f, 2.96f, fixed(over(0x50e6ebf0u, 0xffc8dcebu))},
        {"no ice film at 0.4", ice(0.4f), 2.04f, 2.96f, fixed(0xffc8dcebu)},
        // Tile (1, 1) at wind 0: the first wave lies at 0.78 .. 0.84 at time
        // 0 and at 0.5 .. 0.56 at time 1; the second at 0.43 .. 0.48 at 0.
        {"first wave at 55", water(0.0f), 1.15f, 1.81f, [](World const& w) { return over(0x37b4ebffu, fillOf(w, 1, 1)); }},
        {"second wave at 40", water(0.0f), 1.6f, 1.455f, [](World const& w) { return over(0x28b4ebffu, fillOf(w, 1, 1)); }},
        {"the first wave moves on", water(1.0f), 1.15f, 1.81f, same(1, 1)},
        {"to here", water(1.0f), 1.15f, 1.53f, [](World const& w) { return over(0x37b4ebffu, fillOf(w, 1, 1)); }},
    };
    for (Case const& c : kCases) {
        std::unique_ptr<World> world = bareWorld(6, 5);
        // The sight goes back to its defaults before the setup and not after it: the setup may set
        // the wave clock, and an earlier row's clock must not carry over.
        sight = {};
        c.setup(*world);
        Picture pic = drawGround(*world, sight);
        ASSERT_FALSE(pic.px.empty());
        std::uint32_t const got = pic.at(static_cast<int>(c.px * kS), static_cast<int>(c.py * kS));
        // A difference of 2 leaves room for rounding where colours are blended.
        EXPECT_LE(gfxtest::channelDiff(got, c.colour(*world)), 2)
            << c.name << ": got " << std::hex << got << ", want " << c.colour(*world);
    }
}

TEST(WaveClockTest, WrapsAtTwentySeconds) {
    EXPECT_FLOAT_EQ(game::advanceWaveClock(1.0f, 0.5f), 1.5f);
    // 19.5 + 1.0 = 20.5 comes out as 0.5: the part beyond 20 is kept, so no time is lost at the
    // wrap.
    EXPECT_FLOAT_EQ(game::advanceWaveClock(19.5f, 1.0f), 0.5f);
}

TEST_F(WorldDrawTest, IceCracksAndEmptyRanges) {
    game::WorldSight sight;
    ASSERT_NE(env.renderer, nullptr);
    std::unique_ptr<World> world = bareWorld(6, 5);
    world->ground.setTile(3, 2, TileType::Water);
    world->ground.setLakeFrozen(true);
    Picture pic = drawGround(*world);
    // The first crack of tile (3, 2): h = 2 x 3571 + 3 x 1847.
    long const h = 2 * 3571 + 3 * 1847;
    // h is 12683, which leaves 6 when divided by 7 and 3 when divided by 5. The crack therefore
    // runs from (0.75, 0.1) to (0.775, 0.85) within the tile, and its middle is pixel (180, 118)
    // of the picture.
    float const ax = static_cast<float>(h % 7) / 10.0f + 0.15f, bx = static_cast<float>(h % 5) * 0.125f + 0.4f;
    int const mx = static_cast<int>((3.0f + (ax + bx) / 2.0f) * kS);
    int const my = static_cast<int>((2.0f + (0.1f + 0.85f) / 2.0f) * kS);
    std::uint32_t const crack = over(0x378caac8u, 0xffc8dcebu);
    int hits = 0;
    // One match among the nine pixels around the middle is enough, because the thin line may land
    // a pixel beside the computed point.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) hits += gfxtest::channelDiff(pic.at(mx + dx, my + dy), crack) <= 2 ? 1 : 0;
    EXPECT_GT(hits, 0) << "the crack runs through its middle";

    // Nothing is drawn for an empty range.
    for (auto range : {std::vector<int>{0, 2, 6, 2}, std::vector<int>{3, 0, 3, 5}}) {
        // The first range is six columns wide with no row, the second five rows high with no
        // column. The ends are exclusive, so equal start and end mean no tile, and each pixel must
        // still have the background colour.
        Picture none = render(6 * kS, 5 * kS, [&](gfx::Canvas& c, gfx::Paint& p) {
            drawTiles(*world, sight, c, p, range[0], range[1], range[2], range[3]);
            drawFarmOverlays(*world, sight.camera, c, p, range[0], range[1], range[2], range[3]);
        });
        int changed = 0;
        for (std::uint32_t v : none.px) changed += v != kBack ? 1 : 0;
        EXPECT_EQ(changed, 0);
    }
}

// A small world with every kind of ground, drawn through the cached
// pictures and tile by tile: both give the same pixels, frame after frame,
// while the world changes under them.
TEST_F(WorldDrawTest, CachedGroundMatchesTileByTile) {
    game::WorldSight sight;
    ASSERT_NE(env.renderer, nullptr);
    // The next test counts 3 x 2 blocks for 24 x 16 tiles, so a block is 8 x 8. A map of 20 x 13
    // therefore ends inside a block on the right and at the bottom, which puts part blocks under
    // test as well.
    std::unique_ptr<World> world = bareWorld(20, 13);
    for (int x = 0; x < 20; ++x)
        for (int y = 7; y < 13; ++y) world->ground.setTile(x, y, TileType::Water);
    for (int x = 4; x < 7; ++x) world->ground.setTile(x, 9, TileType::Bridge);
    world->ground.setTile(9, 3, TileType::Tilled);
    world->ground.setTile(10, 3, TileType::Planted);
    world->ground.setTile(11, 3, TileType::Ripe);
    world->ground.setTile(3, 2, TileType::Stone);
    world->ground.setTile(12, 5, TileType::Path);
    world->objects.add(std::make_unique<WorldObject>(ObjectType::WELL, 14, 2));
    world->objects.add(std::make_unique<WorldObject>(ObjectType::BRASS_SPRINKLER, 10, 4));
    world->weather.wind.strength = 0.8f;
    world->weather.wind.direction = -1.0f;  // waves reach into the land on their left
    sight.waveClock = 3.3f;
    // 53 and 17 are no multiples of 48, so tiles and blocks are cut by the picture's edges instead
    // of starting at them.
    sight.camera.x = 53.0f;
    sight.camera.y = 17.0f;

    int const w = 13 * kS, h = 10 * kS;
    // Ice cracks are turned quads, which the renderer may place a pixel or
    // two apart at different positions of the same picture; with `nearly` a
    // pixel only has to be found in the other picture close by. (A crack of
    // the map's last row may also reach below the map, where the cached
    // picture ends: only the map is compared.)
    auto both = [&](char const* what, bool nearly = false) -> Picture {
        // Worked out on each call, since the camera moves between calls. Both ways of drawing get
        // the same range.
        game::TileRange const r = game::visibleTiles(*world, sight.camera, static_cast<float>(w), static_cast<float>(h));
        std::string const keep = std::string("ground_") + what + ".png";
        Picture cached = render(w, h, [&](gfx::Canvas& c, gfx::Paint& p) { drawTiles(*world, sight, c, p, r.x0, r.y0, r.x1, r.y1); },
                                keep.c_str());
        Picture direct = render(w, h, [&](gfx::Canvas& c, gfx::Paint& p) { drawTilesDirect(*world, sight, c, p, r.x0, r.y0, r.x1, r.y1); });
        EXPECT_EQ(cached.px.size(), direct.px.size());
        if (cached.px.size() != direct.px.size()) return cached;
        // Looks for exactly the colour v in the 5 x 5 pixels around (x, y), leaving out those
        // beyond the picture.
        auto foundNear = [&](Picture const& in, int x, int y, std::uint32_t v) {
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    if (x + dx >= 0 && y + dy >= 0 && x + dx < w && y + dy < h && in.at(x + dx, y + dy) == v) return true;
            return false;
        };
        int differ = 0, far = 0;
        // At camera (200, 150) the map ends at row 13 x 48 - 150 = 474 of a picture 480 high, so
        // the last six rows are left out. At the first camera position the map fills the picture
        // and nothing is cut.
        int const mapRight = std::min(w, static_cast<int>(20 * kS - sight.camera.x));
        int const mapBottom = std::min(h, static_cast<int>(13 * kS - sight.camera.y));
        for (int y = 0; y < mapBottom; ++y) {
            for (int x = 0; x < mapRight; ++x) {
                if (cached.at(x, y) == direct.at(x, y)) continue;
                ++differ;
                // The search has to succeed both ways. If a crack were missing from one picture,
                // the plain ice there would still be found near by in the other, but the crack's
                // own colour would not be found in return.
                bool const shifted = foundNear(direct, x, y, cached.at(x, y)) && foundNear(cached, x, y, direct.at(x, y));
                // Where two cracks cross, one picture may blend twice.
                bool const crossing = gfxtest::channelDiff(cached.at(x, y), direct.at(x, y)) <= 12;
                far += shifted || crossing ? 0 : 1;
            }
        }
        // Without nearly a single differing pixel fails; with it only those count that are neither
        // shifted nor at a crossing.
        EXPECT_EQ(nearly ? far : differ, 0) << what;
        return cached;
    };
    Picture first = both("summer");
    world->ground.setTile(12, 5, TileType::Water);  // a new pond
    Picture pond = both("after a tile changed");
    // The centre of tile (12, 5) is pixel (547, 247) here. If both ways of drawing missed the
    // change they would still agree, so the pictures before and after it are compared as well.
    EXPECT_NE(first.at(12 * kS - 53 + 24, 5 * kS - 17 + 24), pond.at(12 * kS - 53 + 24, 5 * kS - 17 + 24));
    world->season = game::Season::Winter;
    world->ground.setLakeFrozen(true);
    world->weather.snow.cover = 0.5f;
    both("frozen, some snow", true);
    world->weather.snow.cover = 0.51f;  // the same colour key, more snow on bridges and ice
    both("a little more snow", true);
    sight.camera.x = 200.0f;
    sight.camera.y = 150.0f;
    both("after the camera moved", true);

    // Another world drawn in between does not leave its ground behind.
    std::unique_ptr<World> other = bareWorld(20, 13);
    // This world has the same size as the first, so size cannot tell the two apart. Tile (8, 10)
    // is frozen lake in the first and grass here.
    Picture grass = drawGround(*other);
    EXPECT_EQ(grass.at(8 * kS, 10 * kS), fillOf(*other, 8, 10));
    both("back to the first world", true);
}

// The ground pictures are redrawn only where the ground changed: a steady
// frame blits them, a changed tile redraws its block, new colours all.
TEST_F(WorldDrawTest, OnlyChangedGroundIsRedrawn) {
    game::WorldSight sight;
    ASSERT_NE(env.renderer, nullptr);
    std::unique_ptr<World> world = bareWorld(24, 16);  // 3 x 2 blocks
    // Draws the whole map once and returns the draw calls of drawTiles alone: beginFrame comes
    // after render has cleared the bitmap, and the count is read before the callback returns. It
    // stays 0 if no bitmap could be made.
    auto frame = [&] {
        int calls = 0;
        render(24 * kS, 16 * kS, [&](gfx::Canvas& c, gfx::Paint& p) {
            gfx::beginFrame();
            drawTiles(*world, sight, c, p, 0, 0, 24, 16);
            calls = gfx::drawCalls();
        });
        return calls;
    };
    // The first frame has to fill all six ground pictures and so costs more than a steady one. The
    // limit for a single changed tile builds on that difference.
    int const first = frame();
    int const steady = frame();
    EXPECT_EQ(frame(), steady);
    EXPECT_EQ(steady, 6) << "one copy per block";
    world->ground.setTile(3, 3, TileType::Tilled);
    int const oneTile = frame();
    EXPECT_GT(oneTile, steady);
    // first - steady is the cost of filling six blocks, so one block takes about a sixth of it.
    // The limit of a third leaves room for a tilled tile that costs more than grass, and still
    // fails once about two blocks are redrawn.
    EXPECT_LT(oneTile - steady, (first - steady) / 3) << "one block of six";
    EXPECT_EQ(frame(), steady);
    world->weather.snow.cover = 0.06f;  // every grass colour whitens a little
    // The snow touches all six blocks, so the count is that of the first frame, when none of them
    // had been drawn.
    EXPECT_EQ(frame(), first);
}

// The start view of a new game, for a look, and the layers in place.
TEST_F(WorldDrawTest, StartViewOfANewWorld) {
    game::WorldSight sight;
    ASSERT_NE(env.renderer, nullptr);
    World world(240, 240, 45);
    // Centring on x = 13 x 45 = 585 in a view 1280 wide would put the left edge at 585 - 640 =
    // -55. That lies outside the map, so the camera stops at 0. Tiles measure 45 pixels in this
    // world, not kS.
    sight.camera.centerOn(world, 13.0f * 45, 8.0f * 45, 1280.0f, 720.0f);
    EXPECT_EQ(sight.camera.x, 0.0f);
    Picture pic = render(1280, 720, [&](gfx::Canvas& c, gfx::Paint& p) {
        // The paint is only lent to drawWorld, so alignment and style must have these values again
        // when it returns, whatever was drawn in between.
        drawWorld(world, sight, c, p);
        EXPECT_EQ(p.align, gfx::Paint::Left);
        EXPECT_EQ(p.style, gfx::Paint::Fill);
    }, "world_start_view.png");
    ASSERT_FALSE(pic.px.empty());
    // The west shore and the grass beyond it, tile centres.
    EXPECT_LE(gfxtest::channelDiff(pic.at(2 * 45 + 5, 5 * 45 + 5), fillOf(world, 2, 5)), 2);
    EXPECT_LE(gfxtest::channelDiff(pic.at(16 * 45 + 22, 12 * 45 + 22), fillOf(world, 16, 12)), 0);
    auto const& list = game::lastDrawList();
    EXPECT_FALSE(list.empty());
    // Objects may share a row here, hence less or equal. Starting at 1 keeps i - 1 valid.
    for (std::size_t i = 1; i < list.size(); ++i) EXPECT_LE(list[i - 1]->y(), list[i]->y());
}

// A view of 480 x 288 covers 10 x 6 tiles, and with three to spare the range is 13 x 9. Camera
// (100, 50) starts at tile (2, 1) and so ends at (15, 10), ends exclusive. A start left of the map
// is first raised to 0 and the 13 counted from there. At 1900 the start is 39, and 39 + 13 = 52 is
// cut to the map's 40 columns.
TEST(WorldViewTest, VisibleRange) {
    game::WorldSight sight;
    struct Case {
        float camX, camY, viewW, viewH;
        int x0, y0, x1, y1;
    };
    Case const kCases[] = {
        {0, 0, 480, 288, 0, 0, 13, 9},
        {-130, -1, 480, 288, 0, 0, 13, 9},     // left of and above the map
        {100, 50, 480, 288, 2, 1, 15, 10},     // truncated, then three to spare
        {0, 0, 5000, 5000, 0, 0, 40, 30},      // wider and taller than the map
        {1900, 1400, 480, 288, 39, 29, 40, 30},
    };
    World world(40, 30, kS, World::BareGround{});
    for (Case const& c : kCases) {
        sight.camera.x = c.camX;
        sight.camera.y = c.camY;
        game::TileRange const r = game::visibleTiles(world, sight.camera, c.viewW, c.viewH);
        EXPECT_EQ(r.x0, c.x0);
        EXPECT_EQ(r.y0, c.y0);
        EXPECT_EQ(r.x1, c.x1);
        EXPECT_EQ(r.y1, c.y1);
    }
}

// Points are in world pixels and the margin is 96 on each side. In x the seen span is 300 - 96 =
// 204 to 300 + 480 + 96 = 876, in y it is 104 to 584. The limits themselves still count as seen,
// and half a pixel beyond does not.
TEST(WorldViewTest, ViewTestAllowsTwoTilesAround) {
    game::WorldSight sight;
    World world(40, 30, kS, World::BareGround{});
    sight.camera.x = 300.0f;
    sight.camera.y = 200.0f;
    float const w = 480.0f, h = 288.0f, m = 2.0f * kS;
    struct Case {
        float px, py;
        bool seen;
    };
    Case const kCases[] = {
        {300 - m, 250, true},       {300 - m - 0.5f, 250, false}, {300 + w + m, 250, true},
        {300 + w + m + 0.5f, 250, false}, {400, 200 - m, true},   {400, 200 - m - 0.5f, false},
        {400, 200 + h + m, true},   {400, 200 + h + m + 0.5f, false},
    };
    for (Case const& c : kCases) EXPECT_EQ(game::inWorldView(world, sight.camera, w, h, c.px, c.py), c.seen) << c.px << "," << c.py;
}

// Near means at most 8 columns and at most 6 rows away, each limit included and each axis taken by
// itself. The corner (28, 21) is therefore near, while (29, 15) fails by one column and (20, 22)
// by one row.
TEST(WorldViewTest, NearPlayer) {
    game::WorldSight sight;
    World world(40, 30, kS, World::BareGround{});
    sight.playerTileX = 20;
    sight.playerTileY = 15;
    struct Case {
        int x, y;
        bool near;
    };
    Case const kCases[] = {{20, 15, true}, {28, 21, true}, {12, 9, true}, {29, 15, false}, {20, 22, false}, {11, 8, false}};
    for (Case const& c : kCases)
        EXPECT_EQ(game::nearPlayer(sight, WorldObject(ObjectType::HUT, c.x, c.y)), c.near) << c.x << "," << c.y;
}

TEST_F(WorldDrawTest, ObjectsUpToTwelveTilesOutsideAreDrawnInRowOrder) {
    game::WorldSight sight;
    ASSERT_NE(env.renderer, nullptr);
    std::unique_ptr<World> world = bareWorld(100, 100);
    sight.camera.x = 40.0f * kS;
    sight.camera.y = 40.0f * kS;
    int const w = 10 * kS, h = 6 * kS;
    game::TileRange const r = game::visibleTiles(*world, sight.camera, w, h);  // 40..52 x 40..48
    auto add = [&](int x, int y) { return world->objects.add(std::make_unique<WorldObject>(ObjectType::ROCK, x, y)); };
    // The end of a range is exclusive: r.x1 is 53 while the last visible column is 52, so twelve
    // tiles outside is 64 = r.x1 + 11. On the other side it is 40 - 12 = 28. The rocks go in at
    // rows 44, 45, 60, 28 and 43, which is not the order they are to be drawn in.
    WorldObject* in[] = {add(r.x1 + 11, 44), add(r.x0 - 12, 45), add(45, r.y1 + 11), add(46, r.y0 - 12), add(44, 43)};
    WorldObject* out[] = {add(r.x1 + 12, 44), add(r.x0 - 13, 45), add(45, r.y1 + 12), add(46, r.y0 - 13)};
    auto drawFrame = [&] { render(w, h, [&](gfx::Canvas& c, gfx::Paint& p) { drawWorld(*world, sight, c, p); }); };
    // Compares addresses, so it finds this very object and not one like it. The list is that of
    // the last drawWorld, so a frame has to be drawn before asking.
    auto listed = [&](WorldObject const* o) {
        auto const& list = game::lastDrawList();
        return std::find(list.begin(), list.end(), o) != list.end();
    };
    drawFrame();
    for (WorldObject const* o : in) EXPECT_TRUE(listed(o)) << o->x() << "," << o->y();
    for (WorldObject const* o : out) EXPECT_FALSE(listed(o)) << o->x() << "," << o->y();
    // Five entries mean that nothing but the rocks of in was taken. Their rows all differ, so the
    // next check can ask for strictly rising rows.
    ASSERT_EQ(game::lastDrawList().size(), 5u);
    for (std::size_t i = 1; i < game::lastDrawList().size(); ++i)
        EXPECT_LT(game::lastDrawList()[i - 1]->y(), game::lastDrawList()[i]->y()) << "rows further down come later";

    // An object added between frames is found in the next.
    WorldObject* late = add(47, 46);
    drawFrame();
    EXPECT_TRUE(listed(late));
    // Read after a frame that already holds the sixth rock, so the room made for that rock does
    // not count as growth.
    std::size_t const capacity = game::lastDrawList().capacity();
    drawFrame();
    EXPECT_EQ(game::lastDrawList().capacity(), capacity) << "the list keeps its storage";
}

// The glow and ring of a working coil, under every object: a broken house's
// wrench in the glow keeps its own pixels.
TEST_F(WorldDrawTest, TeslaGlowUnderObjectsAndOnlyForWorkingCoils) {
    game::WorldSight sight;
    ASSERT_NE(env.renderer, nullptr);
    int const w = 14 * kS, h = 12 * kS;
    // The house stands in each picture, so two pictures differ only by what the flags change.
    // Health 0 makes the coil and the house broken alike.
    auto picture = [&](bool coil, bool coilBroken, bool houseBroken) {
        std::unique_ptr<World> world = bareWorld(14, 12);
        if (coil) {
            WorldObject* c = world->objects.add(std::make_unique<WorldObject>(ObjectType::TESLA_COIL_3, 3, 6));
            // The clock is pinned because the ring's alpha follows it; 72 is the 0x48 in the
            // colour expected below.
            c->animClock = 0.0f;  // ring alpha int(0.5 x 35 + 55) = 72
            if (coilBroken) c->buildingHealth = 0;
        }
        WorldObject* house = world->objects.add(std::make_unique<WorldObject>(ObjectType::HOUSE, 5, 7));
        if (houseBroken) house->buildingHealth = 0;
        return render(w, h, [&](gfx::Canvas& c, gfx::Paint& p) { drawWorld(*world, sight, c, p); });
    };
    Picture plain = picture(false, false, false);
    Picture glowing = picture(true, false, false);
    Picture broken = picture(true, true, false);
    // The centre is pixel (168, 288), the middle of column 3 at the top edge of row 6. The radius
    // is five tiles, 240 pixels, so the ring is read at x = 408.
    int const cx = 3 * kS + kS / 2, cy = 6 * kS, r = 5 * kS;
    // The ring, right of the centre, and the glow between.
    EXPECT_LE(gfxtest::channelDiff(glowing.at(cx + r, cy), over(0x4896d7ffu, plain.at(cx + r, cy))), 3);
    // This point lies 80 pixels left of and above the centre, about 113 away and well inside the
    // ring. Only a difference is asked for here, not a certain strength.
    EXPECT_GT(gfxtest::channelDiff(glowing.at(cx - r / 3, cy - r / 3), plain.at(cx - r / 3, cy - r / 3)), 0);
    EXPECT_EQ(broken.at(cx + r, cy), plain.at(cx + r, cy)) << "a broken coil has no ring";
    EXPECT_EQ(broken.at(cx - r / 3, cy - r / 3), plain.at(cx - r / 3, cy - r / 3)) << "nor a glow";

    Picture wrenchPlain = picture(false, false, true);
    Picture wrenchGlowing = picture(true, false, true);
    int wrench = 0, kept = 0;
    // A pixel counts when the broken house differs strongly from the whole one there, which is the
    // wrench, and when the coil changes it in the picture without a wrench, which is the glow. It
    // is kept if adding the coil leaves the wrench pixel as it was; a glow painted on top would
    // change it.
    for (std::size_t i = 0; i < plain.px.size(); ++i) {
        if (gfxtest::channelDiff(wrenchPlain.px[i], plain.px[i]) < 60) continue;  // not the wrench
        if (glowing.px[i] == plain.px[i]) continue;  // no glow here
        ++wrench;
        kept += wrenchGlowing.px[i] == wrenchPlain.px[i] ? 1 : 0;
    }
    // Without enough such pixels the share below would prove nothing. A third is enough, since a
    // translucent wrench pixel still lets the glow shine through.
    ASSERT_GT(wrench, 20);
    EXPECT_GT(kept, wrench / 3) << "the glow lies under the wrench";
}

// One table of prepared farm plots on tile (1, 1), drawn over a plain
// background; points in pixels from the plot's corner at tile size 48.
TEST_F(WorldDrawTest, FarmPlots) {
    game::WorldSight sight;
    ASSERT_NE(env.renderer, nullptr);
    // The grown share J of a plot is (growDays - daysLeft) / growDays: 10 and 3 give 0.7, 4 and 2
    // give 0.5. The rows below expect it to set how high the crop stands and how far the bar is
    // filled.
    struct Plot {
        FarmState state;
        ItemType crop;
        int growDays;
        int daysLeft;
        int waterDays;
    };
    struct Case {
        char const* name;
        Plot plot;
        int x;
        int y;
        std::uint32_t colour;
    };
    // The first colour is laid over the second by its alpha. For the tint that is 40 of 255, so
    // red becomes 200 x 40/255 + 32 x 215/255, about 58.
    std::uint32_t const tint = over(0x28c8a03cu, kBack);
    std::uint32_t const cover = over(0x694e361au, kBack);
    std::uint32_t const barBack = over(0xa0141414u, kBack);
    // The label covers the inner band at y = 3, so its blend starts from the band's colour and not
    // from the background.
    std::uint32_t const labelBack = over(0xa00a0a0au, 0xff643c19u);  // over the frame's inner band
    // Crop and days are filled in here too, and the rows check that a tilled plot shows none of
    // them: no stalk, no label, no bar.
    Plot const tilled{FarmState::TILLED, ItemType::WHEAT, 4, 4, 0};
    Plot const today{FarmState::PLANTED, ItemType::WHEAT, 4, 4, 0};
    // Dividing by growDays is not possible here, so the share has to come out as 0 and the plot
    // looks like one planted today.
    Plot const noDays{FarmState::PLANTED, ItemType::WHEAT, 0, 0, 0};
    Plot const grown{FarmState::GROWN, ItemType::WHEAT, 4, 0, 0};
    Plot const withered{FarmState::WITHERED, ItemType::WHEAT, 10, 3, 0};
    Plot const dryLate{FarmState::DRY, ItemType::WHEAT, 10, 3, 0};  // J = 0.7
    Plot const growing{FarmState::GROWING, ItemType::WHEAT, 4, 2, 0};
    Plot const watered{FarmState::GROWING, ItemType::WHEAT, 4, 2, 2};
    // The expected colours follow the order of the layers. The dry tint lies under the bar and the
    // withered cover over the crop, so those points are blended from the lower layer's colour.
    Case const kCases[] = {
        {"tilled: edge band", tilled, 1, 24, 0xff8c5a28u},
        {"tilled: inner band", tilled, 3, 24, 0xff643c19u},
        {"tilled: nothing in the middle", tilled, 24, 30, kBack},
        {"tilled: no label", tilled, 10, 3, 0xff643c19u},
        {"tilled: no bar", tilled, 36, 43, kBack},
        {"today: wheat stalk", today, 24, 39, 0xff5aaf37u},
        {"today: stalks 0.12 high", today, 24, 34, kBack},
        {"today: label", today, 10, 3, labelBack},
        {"today: empty bar", today, 6, 43, barBack},
        {"no grow days: J = 0", noDays, 24, 39, 0xff5aaf37u},
        {"no grow days: stalks 0.12 high", noDays, 24, 34, kBack},
        {"grown: ripe frame", grown, 2, 24, 0xffffdc1eu},
        {"grown: ripe ears", grown, 24, 13, 0xfff0d23cu},
        {"grown: no corner square", grown, 41, 6, kBack},
        {"grown: no bar", grown, 36, 42, kBack},
        {"withered: red frame", withered, 1, 24, 0xffbe3c2du},
        {"withered: corner square", withered, 41, 6, 0xffc83728u},
        {"withered: cover", withered, 40, 30, cover},
        {"dry: corner square", dryLate, 41, 6, 0xff3ca0f0u},
        {"dry: tint", dryLate, 40, 30, tint},
        {"dry: dry stalk", dryLate, 24, 35, 0xffb49b32u},
        {"dry: late wheat keeps green ears", dryLate, 15, 20, 0xffa0c850u},
        {"dry: bar fill", dryLate, 20, 43, 0xffc88c1eu},
        {"dry: bar beyond the fill", dryLate, 40, 43, over(0xa0141414u, tint)},
        {"growing: no square unwatered", growing, 41, 6, kBack},
        {"growing: label", growing, 10, 3, labelBack},
        {"growing: bar fill", growing, 14, 43, 0xff3cd25au},
        {"watered: square", watered, 41, 6, 0xff50c8f0u},
        {"carrot root", {FarmState::GROWN, ItemType::CARROT, 3, 0, 0}, 24, 42, 0xffe6781eu},
        {"carrot leaf", {FarmState::GROWING, ItemType::CARROT, 4, 2, 0}, 18, 38, 0xff3cbe46u},
        {"potato bush", {FarmState::GROWING, ItemType::POTATO, 4, 2, 0}, 18, 33, 0xff37a537u},
        {"potato shade", {FarmState::GROWING, ItemType::POTATO, 4, 2, 0}, 24, 39, over(0x50003200u, 0xff37a537u)},
        {"hay flower", {FarmState::GROWN, ItemType::HAY, 4, 0, 0}, 21, 15, 0xffb464d2u},
        {"hay second flower", {FarmState::GROWN, ItemType::HAY, 4, 0, 0}, 27, 16, 0xffc878e6u},
        {"coffee berry", {FarmState::GROWN, ItemType::COFFEE_BEAN, 4, 0, 0}, 18, 28, 0xffc8281eu},
        {"garlic sprout", {FarmState::GROWING, ItemType::GARLIC, 10, 0, 0}, 24, 30, 0xff46b43cu},
        {"garlic at most 0.5 high", {FarmState::GROWING, ItemType::GARLIC, 10, 0, 0}, 24, 15, kBack},
        {"grown onion: the same sprout", {FarmState::GROWN, ItemType::ONION, 10, 0, 0}, 24, 30, 0xff46b43cu},
        {"withered leek: the same sprout", {FarmState::WITHERED, ItemType::LEEK, 10, 0, 0}, 22, 39,
         over(0x694e361au, 0xff46b43cu)},
        {"dry garlic", {FarmState::DRY, ItemType::GARLIC, 10, 5, 0}, 24, 38, 0xffa09632u},
    };
    for (Case const& c : kCases) {
        // A map of 3 x 3 leaves one tile of background around the plot at (1, 1), whose corner is
        // pixel (48, 48). It is built anew for each row, so no plot keeps values from the row
        // before.
        std::unique_ptr<World> world = bareWorld(3, 3);
        game::FarmTile& tile = world->farmTiles[game::tileKey(1, 1)];
        tile.state = c.plot.state;
        tile.crop = c.plot.crop;
        tile.growDays = c.plot.growDays;
        tile.daysLeft = c.plot.daysLeft;
        tile.waterDays = c.plot.waterDays;
        std::string const keep = std::string("farm_") + c.name + ".png";
        Picture pic = render(3 * kS, 3 * kS, [&](gfx::Canvas& cv, gfx::Paint& p) {
            // The paint is handed over right-aligned, so the overlays cannot count on left
            // alignment when they start. The style must be Fill again at the end.
            p.align = gfx::Paint::Right;
            drawFarmOverlays(*world, sight.camera, cv, p, 0, 0, 3, 3);
            EXPECT_EQ(p.style, gfx::Paint::Fill);
        }, keep.c_str());
        ASSERT_FALSE(pic.px.empty());
        std::uint32_t const got = pic.at(kS + c.x, kS + c.y);
        EXPECT_LE(gfxtest::channelDiff(got, c.colour), 2) << c.name << ": got " << std::hex << got << ", want " << c.colour;
    }
}

TEST_F(WorldDrawTest, FarmPlotMarks) {
    game::WorldSight sight;
    ASSERT_NE(env.renderer, nullptr);
    // Pixels of a box (in the plot) that differ from `base`.
    auto marked = [&](FarmState state, int x0, int y0, int x1, int y1, std::uint32_t base) {
        std::unique_ptr<World> world = bareWorld(3, 3);
        game::FarmTile& tile = world->farmTiles[game::tileKey(1, 1)];
        tile.state = state;
        tile.crop = ItemType::CARROT;
        tile.growDays = 4;
        tile.daysLeft = 4;
        Picture pic = render(3 * kS, 3 * kS, [&](gfx::Canvas& cv, gfx::Paint& p) { drawFarmOverlays(*world, sight.camera, cv, p, 0, 0, 3, 3); });
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += gfxtest::channelDiff(pic.at(kS + x, kS + y), base) > 8 ? 1 : 0;
        return n;
    };
    EXPECT_GT(marked(FarmState::DRY, 16, 6, 32, 16, over(0x28c8a03cu, kBack)), 10) << "the drop";
    EXPECT_GT(marked(FarmState::WITHERED, 14, 12, 34, 28, over(0x694e361au, kBack)), 10) << "the wilted flower";
    // The box starts at pixel 5, inside the frame bands that FarmPlots reads at 1 and 3, so the
    // frame is not counted. A ripe plot must then give exactly 0.
    EXPECT_GT(marked(FarmState::PLANTED, 5, 5, 13, 10, kBack), 3) << "the days label";
    EXPECT_EQ(marked(FarmState::GROWN, 5, 5, 13, 10, kBack), 0) << "no days label when ripe";

    // A withered plot looks the same however far it had grown: no ears.
    auto witheredWheat = [&](int daysLeft) {
        std::unique_ptr<World> world = bareWorld(3, 3);
        game::FarmTile& tile = world->farmTiles[game::tileKey(1, 1)];
        tile.state = FarmState::WITHERED;
        tile.crop = ItemType::WHEAT;
        tile.growDays = 10;
        tile.daysLeft = daysLeft;
        return render(3 * kS, 3 * kS, [&](gfx::Canvas& cv, gfx::Paint& p) { drawFarmOverlays(*world, sight.camera, cv, p, 0, 0, 3, 3); }).px;
    };
    EXPECT_EQ(witheredWheat(1), witheredWheat(10));
}

// A plot's days label is formatted once per count, never per frame.
TEST(DaysLabelTest, OneStringPerCountAndAnyCountWritten) {
    // Held as a reference and not as a copy: the address check shows that asking again yields the
    // same string, and the later one that asking for 11 does not overwrite it. The T needs German
    // to be in use when the test starts.
    std::string const& twelve = game::daysLabel(12);
    EXPECT_EQ(twelve, "12T");
    EXPECT_EQ(&game::daysLabel(12), &twelve);
    EXPECT_EQ(game::daysLabel(11), "11T");
    EXPECT_EQ(twelve, "12T") << "another count leaves it alone";
    // 12345 and -3 show that counts outside a small table's range are written out as well.
    for (int days : {0, 4, 99, 100, 12345, -3})
        EXPECT_EQ(game::daysLabel(days), std::to_string(days) + "T") << days;
}

// "T" is German for days: every other language writes its own short form.
TEST(DaysLabelTest, TheLabelSpeaksTheLanguageInUse) {
    struct Case {
        char const* language;
        char const* twelve;
    };
    // The same count is asked for in one language after another, so a string stored under the
    // earlier language must not come back.
    for (Case const c : {Case{"en", "12d"}, Case{"fr", "12j"}, Case{"ja", "12\u65e5"}, Case{"de", "12T"}}) {
        i18n::setLanguage(c.language);
        EXPECT_EQ(game::daysLabel(12), c.twelve) << c.language;
        // c.twelve + 2 skips the two digits and leaves the short form, "j" for French. This also
        // works for the Japanese sign, since the digits take one byte each.
        EXPECT_EQ(game::daysLabel(12345), std::string("12345") + (c.twelve + 2)) << c.language;
    }
    for (i18n::Language const& language : i18n::languages()) {
        i18n::setLanguage(language.code);
        std::string const label = game::daysLabel(7);
        // In "7T" the T stands at index 1, after the single digit. In the other languages it must
        // not occur at all, which catches a language left with the German form.
        EXPECT_EQ(label.find('T'), language.code == "de" ? 1u : std::string::npos) << language.code << ": " << label;
    }
    // The language is shared by the whole program and outlasts this test, and the label test
    // before this one expects the German form without setting it.
    i18n::setLanguage("de");
}

}  // namespace
