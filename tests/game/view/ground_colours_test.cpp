// The ground's colours on screen: the seasons' tints, the night overlay and
// lamp lights, each tile's colour with its noise and ice, and the cache of a
// world's colours with the stamp the ground pictures follow.
#include "game/view/ground_colours.h"

#include <cstdint>
#include <set>

#include <gtest/gtest.h>

#include "game/view/calendar_colours.h"
#include "game/world/world.h"

namespace {

using game::Season;
using game::TileType;
using game::World;
namespace season = game::season;
namespace night = game::night;

std::uint32_t rgb(int r, int g, int b) {
    return 0xff000000u | (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) |
           static_cast<std::uint32_t>(b);
}

// A few tiles of plain grass, no generated content.
struct GroundColoursTest : ::testing::Test {
    World world{12, 10, 16, World::BareGround{}};
};

TEST(SeasonTintTest, WinterGrassIsPulledTowardItsTint) {
    const std::uint32_t grass = 0xff68c440;  // (104, 196, 64)
    // 85 % of the way toward (170, 185, 195), truncated.
    EXPECT_EQ(season::modulateTileColor(grass, TileType::Grass, Season::Winter, 0.0f, 0.0f), rgb(160, 186, 175));
    EXPECT_EQ(season::modulateTileColor(grass, TileType::Grass, Season::Winter, 0.0f, 1.0f), rgb(230, 235, 240));
    // Snow at or below 0.01 is ignored.
    EXPECT_EQ(season::modulateTileColor(grass, TileType::Grass, Season::Winter, 0.0f, 0.01f), rgb(160, 186, 175));
    // Spring, 45 % toward (104, 210, 80).
    EXPECT_EQ(season::modulateTileColor(grass, TileType::Grass, Season::Spring, 0.0f, 0.0f), rgb(104, 202, 71));
}

TEST(SeasonTintTest, BlendMixesTintAndStrengthOfTheNextSeason) {
    // Autumn to Winter halfway: tint (170, 162, 125), strength 80 %.
    const std::uint32_t dirt = 0xff94683a;  // (148, 104, 58)
    const std::uint32_t got = season::modulateTileColor(dirt, TileType::Dirt, Season::Autumn, 0.5f, 0.0f);
    // Dirt tints Autumn (145,100,52), Winter (160,155,155): halfway (152,127,103).
    EXPECT_EQ(got, rgb(int(148 + (152 - 148) * 0.8f), int(104 + (127 - 104) * 0.8f), int(58 + (103 - 58) * 0.8f)));
    // Winter blends toward Spring, wrapping round.
    const std::uint32_t stone = 0xff808078;
    const std::uint32_t full = season::modulateTileColor(stone, TileType::Stone, Season::Winter, 1.0f, 0.0f);
    EXPECT_EQ(full, season::modulateTileColor(stone, TileType::Stone, Season::Spring, 0.0f, 0.0f));
    // Blend values outside 0..1 are clamped.
    EXPECT_EQ(season::modulateTileColor(stone, TileType::Stone, Season::Winter, 3.0f, 0.0f), full);
}

TEST(SeasonTintTest, OnlyGroundTilesAreTinted) {
    for (TileType t : {TileType::Water, TileType::Bridge, TileType::Tilled, TileType::Planted, TileType::Ripe,
                       TileType::OutOfBounds}) {
        EXPECT_EQ(season::modulateTileColor(0x804898f0u, t, Season::Winter, 0.5f, 1.0f), 0x804898f0u);
    }
    EXPECT_NE(season::modulateTileColor(0xffc4a868u, TileType::Path, Season::Winter, 0.0f, 0.0f), 0xffc4a868u);
}

TEST(NightColourTest, Overlay) {
    EXPECT_EQ(night::overlayColor(1.0f), 0xd7060a1eu);
    EXPECT_EQ(night::overlayColor(0.0f), 0x00060a1eu);
    EXPECT_EQ(night::overlayColor(0.5f), 0x6b060a1eu);  // int(107.5)
    EXPECT_EQ(night::overlayColor(2.0f), 0xd7060a1eu);
    EXPECT_EQ(night::overlayColor(-1.0f), 0x00060a1eu);
}

TEST_F(GroundColoursTest, SeasonSnowNoiseAndIce) {
    // Tile (0, 0): the noise corner there is -6, so the smoothed grass is
    // (98, 184, 58), then 45 % toward the Spring tint (104, 210, 80).
    EXPECT_EQ(game::computeTileColor(world, 0, 0, TileType::Grass), rgb(100, 195, 67));
    world.weather.snow.cover = 0.5f;
    EXPECT_EQ(game::computeTileColor(world, 0, 0, TileType::Grass), rgb(165, 215, 153));
    world.weather.snow.cover = 0.0f;

    // Dirt goes through the same noise but takes the dirt tint.
    const std::uint32_t dirt = game::computeTileColor(world, 0, 0, TileType::Dirt);  // (142, 92, 52) before tinting
    EXPECT_EQ(dirt, game::season::modulateTileColor(rgb(142, 92, 52), TileType::Dirt, Season::Spring, 0, 0));

    // The noise only ever shifts the channels by -6..9 (green twice that),
    // and it does vary over the map.
    std::set<std::uint32_t> seen;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            const std::uint32_t smooth = game::smoothGrassColor(world, x, y, 0xff808080u);
            seen.insert(smooth);
            const int r = static_cast<int>((smooth >> 16) & 0xff);
            // The grass tint pulls toward (104, 210, 80) by 45 %; undo it roughly.
            EXPECT_GE(r, static_cast<int>(122 + (104 - 122) * 0.45f) - 1);
            EXPECT_LE(r, static_cast<int>(137 + (104 - 137) * 0.45f) + 1);
        }
    }

    EXPECT_GT(seen.size(), 5u);

    EXPECT_EQ(game::computeTileColor(world, 2, 2, TileType::Water), 0xff4898f0u);
    world.ground.setLakeFrozen(true);
    EXPECT_EQ(game::computeTileColor(world, 2, 2, TileType::Water), 0xffc8dcebu);
    for (TileType t : {TileType::Tilled, TileType::Planted, TileType::Ripe, TileType::Bridge})
        EXPECT_EQ(game::computeTileColor(world, 1, 1, t), game::tileInfo(t).color);
    world.season = Season::Winter;
    EXPECT_EQ(game::computeTileColor(world, 1, 1, TileType::Stone),
              game::season::modulateTileColor(0xff808078u, TileType::Stone, Season::Winter, 0, 0));
    EXPECT_EQ(game::computeTileColor(world, 1, 1, TileType::Path),
              game::season::modulateTileColor(0xffc4a868u, TileType::Path, Season::Winter, 0, 0));
}

TEST_F(GroundColoursTest, TheCacheRebuildsWhenItsKeyOrTheGroundChanges) {
    game::TileColours const& first = game::tileColours(world);
    ASSERT_EQ(first.colours.size(), 120u);
    EXPECT_EQ(first.season, 0);
    EXPECT_EQ(first.blendStep, 0);
    EXPECT_EQ(first.snowStep, 0);
    std::uint64_t const stamp = first.stamp;
    const std::uint32_t grass = game::cachedTileColor(world, 3, 2);
    EXPECT_EQ(grass, game::computeTileColor(world, 3, 2, TileType::Grass));
    EXPECT_EQ(grass, first.colours[2 * 12 + 3]);

    // Below the next twentieth of snow or blend the colours stand.
    world.weather.snow.cover = 0.049f;
    world.seasonBlend = 0.049f;
    EXPECT_EQ(game::tileColours(world).stamp, stamp);

    struct Step {
        char const* what;
        void (*change)(World&);
    };
    Step const steps[] = {
        {"snow step 1", [](World& w) { w.weather.snow.cover = 0.05f; }},
        {"blend step 2", [](World& w) { w.seasonBlend = 0.1f; }},
        {"another season", [](World& w) { w.season = Season::Autumn; }},
        {"a tile", [](World& w) { w.ground.setTile(3, 2, TileType::Water); }},
        {"the ice", [](World& w) { w.ground.setLakeFrozen(true); }},
    };
    std::set<std::uint64_t> stamps{stamp};
    for (Step const& step : steps) {
        step.change(world);
        game::TileColours const& c = game::tileColours(world);
        EXPECT_TRUE(stamps.insert(c.stamp).second) << step.what << " rebuilds with a new stamp";
        for (int y = 0; y < world.height; ++y)
            for (int x = 0; x < world.width; ++x)
                ASSERT_EQ(c.at(world.width, x, y), game::computeTileColor(world, x, y, world.ground.tileAt(x, y)))
                    << step.what << " at " << x << "," << y;
    }
    EXPECT_EQ(game::cachedTileColor(world, 3, 2), 0xffc8dcebu) << "frozen water";
}

// The menu's world and the game's are drawn in turns: each keeps its
// colours, and a new world never finds an old one's.
TEST_F(GroundColoursTest, TwoWorldsKeepTheirOwnColours) {
    World other{12, 10, 16, World::BareGround{}};
    other.ground.setTile(1, 1, TileType::Stone);
    std::uint64_t const mine = game::tileColours(world).stamp;
    std::uint64_t const theirs = game::tileColours(other).stamp;
    EXPECT_NE(mine, theirs);
    EXPECT_EQ(game::tileColours(world).stamp, mine);
    EXPECT_EQ(game::tileColours(other).stamp, theirs);
    EXPECT_EQ(game::cachedTileColor(other, 1, 1), game::computeTileColor(other, 1, 1, TileType::Stone));
    EXPECT_EQ(game::cachedTileColor(world, 1, 1), game::computeTileColor(world, 1, 1, TileType::Grass));

    World const fresh{12, 10, 16, World::BareGround{}};
    EXPECT_NE(fresh.ground.groundStamp(), world.ground.groundStamp());
    EXPECT_NE(game::tileColours(fresh).stamp, mine);
}
}  // namespace
