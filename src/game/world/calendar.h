// Seasons from the day counter and night from the time of day: pure
// functions. Their colours on screen are the view's (calendar_colours.h).
#pragma once

#include <cstdint>
#include <string>

#include "game/kinds/types.h"
#include "game/kinds/object_type.h"

namespace game {

// A season lasts 20 days; day 1 is the first day of Spring.
enum class Season : int { Spring = 0, Summer = 1, Autumn = 2, Winter = 3 };

namespace season {

inline constexpr int kDaysPerSeason = 20;

Season fromDay(int day);
// 0 for the first 17 days of a season, then rising to 1 over the last three.
float blend(int day, float dayFraction);
std::string displayName(Season s);
// The colour the new day's banner names the season in (the HUD shows the
// name in it too).
std::uint32_t displayColor(Season s);

}  // namespace season

namespace night {

enum class Phase : int { Dawn = 0, Day = 1, Dusk = 2, Night = 3 };

Phase phase(float t);
bool isNight(float t);
float darkness(float t);
// Reach in tiles of the four lamp kinds' light; 0 for every other kind.
int lightRadius(ObjectType t);

}  // namespace night

}  // namespace game
