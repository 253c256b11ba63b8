/*
 * Checks the calendar's lookups at their edges: the season of a day, its blend towards the next,
 * how a season is shown, and how the time of day, a fraction from 0 to 1, becomes a phase and a
 * darkness. Each check passes plain values and compares the result, with no world set up and
 * nothing carried from one test to the next. Inputs just outside the normal ranges fix what
 * happens there.
 */
#include "game/world/calendar.h"

#include <gtest/gtest.h>

namespace {

using game::Season;
namespace season = game::season;
namespace night = game::night;

TEST(CalendarTest, SeasonFromDay) {
    struct Row {
        int day;
        Season s;
    };
    // A season lasts 20 days and a year 80, so day 81 is spring again. Below day 1 the rows fit
    // (day - 1) / 20 cut towards zero: day 0 gives 0, still spring, and day -19 gives -1, one
    // season back.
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
    // Day 40 is the 20th of its season: two full days of the ramp plus a quarter, 2.25 / 3 = 0.75.
    EXPECT_FLOAT_EQ(season::blend(40, 0.25f), 0.75f);
}

TEST(CalendarTest, DisplayColorsAndNames) {
    EXPECT_EQ(season::displayColor(Season::Spring), 0xff64dc50u);
    EXPECT_EQ(season::displayColor(Season::Summer), 0xfff0d23cu);
    EXPECT_EQ(season::displayColor(Season::Autumn), 0xffdc9632u);
    EXPECT_EQ(season::displayColor(Season::Winter), 0xffaad2f0u);
    // A value outside the enum falls back to white here and to spring's name below.
    EXPECT_EQ(season::displayColor(static_cast<Season>(7)), 0xffffffffu);
    EXPECT_FALSE(season::displayName(Season::Winter).empty());
    EXPECT_EQ(season::displayName(static_cast<Season>(9)), season::displayName(Season::Spring));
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
    // Dawn fades from 1 at 0.0 to 0 at 0.15, so 0.075 is halfway; dusk climbs back between 0.7 and
    // 0.85.
    EXPECT_NEAR(night::darkness(0.075f), 0.5f, 1e-6);
    EXPECT_EQ(night::darkness(0.5f), 0.0f);
    EXPECT_NEAR(night::darkness(0.775f), 0.5f, 1e-5);
    EXPECT_EQ(night::darkness(0.9f), 1.0f);
    EXPECT_EQ(night::darkness(-0.01f), 1.0f);
    EXPECT_EQ(night::darkness(1.01f), 1.0f);
}

TEST(NightTest, LampReach) {
    EXPECT_EQ(night::lightRadius(game::ObjectType::TORCH), 3);
    EXPECT_EQ(night::lightRadius(game::ObjectType::BONFIRE), 5);
    EXPECT_EQ(night::lightRadius(game::ObjectType::LANTERN_IRON), 7);
    EXPECT_EQ(night::lightRadius(game::ObjectType::LANTERN_GOLD), 11);
    EXPECT_EQ(night::lightRadius(game::ObjectType::CAMPFIRE), 0);
}

}  // namespace
