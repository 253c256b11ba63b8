#include "game/world/calendar.h"

#include <gtest/gtest.h>

namespace {

using game::Season;
using game::TileType;
namespace season = game::season;
namespace night = game::night;

std::uint32_t rgb(int r, int g, int b) {
    return 0xff000000u | (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) |
           static_cast<std::uint32_t>(b);
}

TEST(CalendarTest, SeasonFromDay) {
    struct Row {
        int day;
        Season s;
    };
    const Row rows[] = {{1, Season::Spring},  {20, Season::Spring}, {21, Season::Summer}, {40, Season::Summer},
                        {41, Season::Autumn}, {61, Season::Winter}, {80, Season::Winter}, {81, Season::Spring},
                        {0, Season::Spring},  {-19, Season::Winter}, {-39, Season::Autumn}, {161, Season::Spring}};
    for (const Row& r : rows) EXPECT_EQ(season::fromDay(r.day), r.s) << r.day;
}

TEST(CalendarTest, SeasonBlendRisesOverTheLastThreeDays) {
    EXPECT_EQ(season::blend(1, 0.5f), 0.0f);
    EXPECT_EQ(season::blend(17, 0.99f), 0.0f);
    EXPECT_EQ(season::blend(18, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(season::blend(18, 0.5f), 1.0f / 6.0f);
    EXPECT_FLOAT_EQ(season::blend(19, 0.0f), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(season::blend(20, 1.0f), 1.0f);
    EXPECT_EQ(season::blend(21, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(season::blend(40, 0.25f), 0.75f);
}

TEST(CalendarTest, DisplayColorsAndNames) {
    EXPECT_EQ(season::displayColor(Season::Spring), 0xff64dc50u);
    EXPECT_EQ(season::displayColor(Season::Summer), 0xfff0d23cu);
    EXPECT_EQ(season::displayColor(Season::Autumn), 0xffdc9632u);
    EXPECT_EQ(season::displayColor(Season::Winter), 0xffaad2f0u);
    EXPECT_EQ(season::displayColor(static_cast<Season>(7)), 0xffffffffu);
    EXPECT_FALSE(season::displayName(Season::Winter).empty());
    EXPECT_EQ(season::displayName(static_cast<Season>(9)), season::displayName(Season::Spring));
}

TEST(CalendarTest, WinterGrassIsPulledTowardItsTint) {
    const std::uint32_t grass = 0xff68c440;  // (104, 196, 64)
    // 85 % of the way toward (170, 185, 195), truncated.
    EXPECT_EQ(season::modulateTileColor(grass, TileType::Grass, Season::Winter, 0.0f, 0.0f), rgb(160, 186, 175));
    EXPECT_EQ(season::modulateTileColor(grass, TileType::Grass, Season::Winter, 0.0f, 1.0f), rgb(230, 235, 240));
    // Snow at or below 0.01 is ignored.
    EXPECT_EQ(season::modulateTileColor(grass, TileType::Grass, Season::Winter, 0.0f, 0.01f), rgb(160, 186, 175));
    // Spring, 45 % toward (104, 210, 80).
    EXPECT_EQ(season::modulateTileColor(grass, TileType::Grass, Season::Spring, 0.0f, 0.0f), rgb(104, 202, 71));
}

TEST(CalendarTest, BlendMixesTintAndStrengthOfTheNextSeason) {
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

TEST(CalendarTest, OnlyGroundTilesAreTinted) {
    for (TileType t : {TileType::Water, TileType::Bridge, TileType::Tilled, TileType::Planted, TileType::Ripe,
                       TileType::OutOfBounds}) {
        EXPECT_EQ(season::modulateTileColor(0x804898f0u, t, Season::Winter, 0.5f, 1.0f), 0x804898f0u);
    }
    EXPECT_NE(season::modulateTileColor(0xffc4a868u, TileType::Path, Season::Winter, 0.0f, 0.0f), 0xffc4a868u);
}

TEST(NightTest, PhasesAndDarkness) {
    EXPECT_EQ(night::phase(-0.1f), night::Phase::Dawn);
    EXPECT_EQ(night::phase(0.0f), night::Phase::Dawn);
    EXPECT_EQ(night::phase(0.15f), night::Phase::Day);
    EXPECT_EQ(night::phase(0.7f), night::Phase::Dusk);
    EXPECT_EQ(night::phase(0.85f), night::Phase::Night);
    EXPECT_EQ(night::phase(1.2f), night::Phase::Night);
    EXPECT_FALSE(night::isNight(0.84f));
    EXPECT_TRUE(night::isNight(0.85f));

    EXPECT_FLOAT_EQ(night::darkness(0.0f), 1.0f);
    EXPECT_NEAR(night::darkness(0.075f), 0.5f, 1e-6);
    EXPECT_EQ(night::darkness(0.5f), 0.0f);
    EXPECT_NEAR(night::darkness(0.775f), 0.5f, 1e-5);
    EXPECT_EQ(night::darkness(0.9f), 1.0f);
    EXPECT_EQ(night::darkness(-0.01f), 1.0f);
    EXPECT_EQ(night::darkness(1.01f), 1.0f);
}

TEST(NightTest, OverlayAndLights) {
    EXPECT_EQ(night::overlayColor(1.0f), 0xd7060a1eu);
    EXPECT_EQ(night::overlayColor(0.0f), 0x00060a1eu);
    EXPECT_EQ(night::overlayColor(0.5f), 0x6b060a1eu);  // int(107.5)
    EXPECT_EQ(night::overlayColor(2.0f), 0xd7060a1eu);
    EXPECT_EQ(night::overlayColor(-1.0f), 0x00060a1eu);

    EXPECT_EQ(night::lightRadius(game::ObjectType::TORCH), 3);
    EXPECT_EQ(night::lightRadius(game::ObjectType::BONFIRE), 5);
    EXPECT_EQ(night::lightRadius(game::ObjectType::LANTERN_IRON), 7);
    EXPECT_EQ(night::lightRadius(game::ObjectType::LANTERN_GOLD), 11);
    EXPECT_EQ(night::lightRadius(game::ObjectType::CAMPFIRE), 0);
}

}  // namespace
