/*
 * Derives the season from the day counter, and the phase and darkness from a time of day running
 * from 0 to 1.
 */
#include "game/world/calendar.h"

#include <algorithm>

#include "game/kinds/object_kinds.h"
#include "i18n/i18n.h"

namespace game {

namespace season {

namespace {

constexpr std::uint32_t kDisplayColors[4] = {0xff64dc50, 0xfff0d23c, 0xffdc9632, 0xffaad2f0};

}  // namespace

Season fromDay(int day) {
    // Day 81 gives 80 / 20 = 4, and 4 % 4 = 0, so Spring comes round again.
    int r = ((day - 1) / kDaysPerSeason) % 4;
    // The remainder keeps the sign of a negative day: day -19 gives -1, which becomes 3, Winter.
    if (r < 0) r += 4;
    return static_cast<Season>(r);
}

float blend(int day, float dayFraction) {
    int d = (day - 1) % kDaysPerSeason;
    if (d <= 16) return 0.0f;
    // Day 18 at half past its length gives 0.5 / 3, about 0.17; day 20 reaches 1 at its end.
    return (static_cast<float>(d - 17) + dayFraction) / 3.0f;
}

std::string displayName(Season s) {
    switch (s) {
    case Season::Summer: return i18n::tr("season.summer", "Sommer");
    case Season::Autumn: return i18n::tr("season.autumn", "Herbst");
    case Season::Winter: return i18n::tr("season.winter", "Winter");
    default: return i18n::tr("season.spring", "Frühling");
    }
}

std::uint32_t displayColor(Season s) {
    int v = static_cast<int>(s);
    return (v >= 0 && v < 4) ? kDisplayColors[v] : 0xffffffffu;
}

}  // namespace season

namespace night {

Phase phase(float t) {
    if (t < 0.15f) return Phase::Dawn;
    if (t < 0.7f) return Phase::Day;
    if (t < 0.85f) return Phase::Dusk;
    return Phase::Night;
}

bool isNight(float t) { return phase(t) == Phase::Night; }

float darkness(float t) {
    if (t < 0.0f || t > 1.0f) return 1.0f;
    // Darkness fades evenly through dawn, 0.5 at t = 0.075, and returns the same way through dusk,
    // 0.5 at t = 0.775.
    if (t < 0.15f) return 1.0f - t / 0.15f;
    if (t < 0.7f) return 0.0f;
    if (t < 0.85f) return (t - 0.7f) / (0.85f - 0.7f);
    return 1.0f;
}

int lightRadius(ObjectType t) { return kindInfo(t).lightRadius; }

}  // namespace night

}  // namespace game
