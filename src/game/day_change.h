// The day change: what happens when the play screen's clock passes the day
// length. The day moves on, rain waters the fields, the world takes its daily
// step, the job board works, pen animals age, predators strike, the animal
// buildings, hives and fish traps yield, a banner announces the new day and
// the game is saved automatically. Every outcome the player should hear of
// becomes a banner, in a fixed order, so the first moments of a day read as
// a report.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class GameModel;

// Where the clock of a new game starts at the default day length of 2400 s:
// 06:00, seconds into its first day. At another day length the game model's
// morningTimeOfDay says; a loaded game goes on at its saved time of day.
inline constexpr float kNewGameTimeOfDay = 600.0f;

struct DayChangeReport {
    struct Banner {
        std::string text;
        std::uint32_t colour = 0;
        bool operator==(Banner const&) const = default;
    };
    // The banners queued on the HUD (and booked in the log under the new
    // day), in the order shown.
    std::vector<Banner> banners;
    // What the automatic save reported: true only when it wrote the slot.
    bool autoSaved = false;
};

// What the animal buildings, hives and fish traps made in one day.
struct DailyYields {
    int eggs = 0;
    int milk = 0;
    int pork = 0;
    int wool = 0;
    int sheepMilk = 0;
    int honey = 0;
    int fish = 0;
};

// The day's yield banners in the order shown, one for each product that came
// to anything; the sheep pen's wool and milk share one.
std::vector<DayChangeReport::Banner> yieldBanners(DailyYields const& yields);

// Everything of the day change but the automatic save: the day, rain, the
// world's daily step, the jobs, the animals, predators and yields, and the
// banners.
DayChangeReport startNextDay(GameModel& game, float& timeOfDay);

// The automatic save (the minute's, the day change's) with the clock as it
// stands: true when it wrote the automatic slot. An attempt that failed says
// so once, with the banner a failed F5 shows; a dead player or a staged game,
// for which nothing is saved, hears nothing.
bool saveAutomatically(GameModel& game, float timeOfDay);

// One day change: takes the day length (at least 60 s) off timeOfDay, counts
// the HUD's day on and carries the world's day and season along, then rain,
// the world's daily step, the jobs, the animals' ageing, the predators, the
// daily yields, the horses' experience and the new-day banner, and saves
// into the automatic slot with the clock as it now stands (lighting the save
// icon; a failed save adds its banner last).
// The caller runs it at most once per frame, when timeOfDay has reached the
// day length; nothing is saved for a dead player.
DayChangeReport runDayChange(GameModel& game, float& timeOfDay);

}  // namespace game
