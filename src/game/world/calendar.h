// Seasons from the day counter and night from the time of day: pure functions
// plus the one per-frame darkness value the play screen publishes.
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

struct Rgb {
    int r, g, b;
};

// Seasonal tints in Spring, Summer, Autumn, Winter order, and how strongly
// (whole percent) the ground is pulled toward them in each season.
extern const Rgb kGrassTints[4];
extern const Rgb kDirtTints[4];
extern const Rgb kStoneTints[4];
extern const Rgb kPathTints[4];
extern const int kTintStrength[4];
extern const std::uint32_t kDisplayColors[4];

Season fromDay(int day);
// 0 for the first 17 days of a season, then rising to 1 over the last three.
float blend(int day, float dayFraction);
std::string displayName(Season s);
std::uint32_t displayColor(Season s);
// Seasonal ground colour; only Grass, Dirt, Stone and Path change.
std::uint32_t modulateTileColor(std::uint32_t base, TileType t, Season s, float blend, float snow);

}  // namespace season

namespace night {

enum class Phase : int { Dawn = 0, Day = 1, Dusk = 2, Night = 3 };

// Darkness of the current frame, written by the play screen every frame and
// read by the night overlay and the lamp drawings.
extern float currentDarkness;

Phase phase(float t);
bool isNight(float t);
float darkness(float t);
std::uint32_t overlayColor(float darkness);
// Reach of the four lamp kinds' light in tiles; 0 for every other kind.
int lightRadius(ObjectType t);

}  // namespace night

}  // namespace game
