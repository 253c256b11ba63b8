// Offline progress: the time the game was closed, replayed when a loaded game
// is entered. Whole days let the farm, the animal buildings, the job board
// and the mills go on (at most 20 of them); the crafting queues work off the
// whole absence; one banner sums it up, and a second one names the fields
// that withered meanwhile.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/day_change.h"

namespace game {

class GameModel;

struct OfflineReport {
    int days = 0;  // game days replayed
    int eggs = 0;
    int milk = 0;
    int crafted = 0;
    int failed = 0;  // crafting jobs whose material was lost
    int jobs = 0;    // board jobs carried out
    int wage = 0;    // coins the board jobs cost
    int jobsCancelled = 0;
    int withered = 0;
    // The summary and, when fields withered, their banner; empty for an
    // absence too short to count. The caller shows them in this order.
    std::vector<DayChangeReport::Banner> banners;
};

// Absences below this many seconds are not replayed.
inline constexpr float kLeastOfflineSeconds = 60.0f;
// The most game days one absence replays.
inline constexpr int kMaxOfflineDays = 20;

// "1 min", or "2 h 5 min" from an hour on, of a number of seconds.
std::string absenceText(float seconds);

// Replays `seconds` away from the game, starting from the play screen's clock
// timeOfDay: each whole day (at most 20, the absence counted up to 20 day
// lengths) moves the HUD's and the world's day and season on and runs the
// world's daily step, the daily yields, the board jobs and the mills; no
// rain, ageing, predators or daily banners. Then every crafting queue (the
// hand queue, then each station in object order) works off the whole
// absence, uncapped. timeOfDay is left with the time over within the last
// day. Absences below a minute change nothing and report nothing.
OfflineReport applyOfflineProgress(GameModel& game, float seconds, float& timeOfDay);

}  // namespace game
