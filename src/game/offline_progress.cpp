/*
 * Replays the time the player was away when a game is resumed. The absence is cut into whole game
 * days, and each one runs the day change, the animals' yields, the hired jobs and the mills in
 * that order, adding to one report. Crafting is caught up once afterwards, from the full absence
 * rather than day by day. The rest of the last day goes back to the caller as the new time of day,
 * and the report ends with banners built from its totals.
 */
#include "game/offline_progress.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/rng.h"
#include "core/saturate.h"
#include "game/craft_manager.h"
#include "game/game_model.h"
#include "game/world/barn_day.h"
#include "game/world/count_limits.h"
#include "i18n/i18n.h"

namespace game {

namespace {

// A save stamp from the far past must not overflow the hours of the summary.
constexpr float kLongestAbsence = 2.0e9f;
constexpr std::uint32_t kSummaryColour = 0xff64c8ffu;
constexpr std::uint32_t kWitheredColour = 0xffd24632u;

std::vector<i18n::Arg> count(int n) { return {{"n", std::to_string(n)}}; }

// applyResult hands over the result and also tells whether the craft failed, so each job must pass
// through here exactly once.
void countCrafts(std::vector<CraftJob> const& finished, Player& player, int completedQuests, OfflineReport& report) {
    for (CraftJob const& job : finished) {
        if (CraftManager::applyResult(job, player, completedQuests, core::rng()).failed)
            report.failed = core::addSaturated(report.failed, 1);
        else
            report.crafted = core::addSaturated(report.crafted, 1);
    }
}

// Time and days are always named, the other parts only when above zero: 7500 seconds, 3 days and 5
// eggs read "🕒 2 h 5 min weg — 3 Tage vergangen, 5 Eier" in the fallback texts.
std::string summaryText(float seconds, OfflineReport const& r) {
    std::string text = i18n::tr("offline.summary", "🕒 {{t}} weg — {{d}} Tage vergangen",
                                {{"t", absenceText(seconds)}, {"d", std::to_string(r.days)}});
    if (r.eggs > 0) text += i18n::tr("offline.eggs", ", {{n}} Eier", count(r.eggs));
    if (r.milk > 0) text += i18n::tr("offline.milk", ", {{n}} Milch", count(r.milk));
    if (r.crafted > 0) text += i18n::tr("offline.crafts", ", {{n}} hergestellt", count(r.crafted));
    if (r.failed > 0) text += i18n::tr("offline.failed", ", {{n}} misslungen", count(r.failed));
    if (r.jobs > 0) text += i18n::tr("offline.jobs", ", {{n}} Aufträge", count(r.jobs));
    if (r.wage > 0) text += i18n::tr("offline.job_gold", ", {{n}} G Lohn", {{"n", i18n::formatInt(r.wage)}});
    if (r.jobsCancelled > 0)
        text += i18n::tr("offline.jobs_cancelled", ", {{n}} Aufträge abgebrochen", count(r.jobsCancelled));
    return text;
}

}  // namespace

std::string absenceText(float seconds) {
    // Infinity and NaN count as 0, because clamp would let NaN through and its cast to int is
    // undefined. The upper limit comes to about 555,555 hours, which fits an int.
    float const s = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, kLongestAbsence) : 0.0f;
    int const hours = static_cast<int>(s / 3600.0f);
    // Minutes left after the whole hours: 7500 seconds leave 300, so 5 minutes beside 2 hours.
    int const minutes = static_cast<int>(std::fmod(s, 3600.0f) / 60.0f);
    if (hours < 1) return std::to_string(minutes) + " min";
    return std::to_string(hours) + " h " + std::to_string(minutes) + " min";
}

OfflineReport applyOfflineProgress(GameModel& game, float seconds, float& timeOfDay) {
    OfflineReport report;
    // Positive infinity counts as the longest absence. NaN fails this test and is caught by the
    // negated comparison below, which is true for it.
    if (!std::isfinite(seconds) && seconds > 0.0f) seconds = kLongestAbsence;
    if (!(seconds >= kLeastOfflineSeconds) || !game.world || !game.player) return report;
    seconds = std::min(seconds, kLongestAbsence);
    World& world = *game.world;
    Player& player = *game.player;
    float const dayLength = game.dayLengthInUse();

    // The clock still holds the new play screen's start, not the saved time
    // of day. The day count is capped too: with a day shorter than that
    // start the clock alone would make extra days, and those are left to the
    // play screen's own day change.
    float t = std::min(seconds, kMaxOfflineDays * dayLength) + timeOfDay;
    // With a day of 600 seconds, an absence of 1500 and a clock at 100, t starts at 1600, two days
    // pass and 400 remain.
    while (t >= dayLength && report.days < kMaxOfflineDays) {
        t -= dayLength;
        ++report.days;
        // Day and season are set before advanceDay, so the world's day change already sees the new
        // date.
        game.hud.day = countUp(game.hud.day, 1, kMaxDay);
        world.day = game.hud.day;
        world.season = season::fromDay(game.hud.day);

        report.withered = core::addSaturated(report.withered, world.advanceDay().withered);

        report.eggs = core::addSaturated(report.eggs, collectDailyEggs(world.objects, world.rng, player));
        report.milk = core::addSaturated(report.milk, collectDailyMilk(world.objects, world.rng, player));
        collectDailyPork(world.objects, world.rng, player);
        collectDailySheep(world.objects, world.rng, player);
        dailyHorseXp(world.objects, player);
        collectDailyHoney(world.objects, world.rng, player);
        collectDailyFish(world.objects, world.rng, player);

        // A job that did not go through counts as cancelled and adds no wage.
        for (JobResult const& job : game.jobBoard.executeDailyJobs(player, world, core::rng())) {
            if (job.ok) {
                report.jobs = core::addSaturated(report.jobs, 1);
                report.wage = core::addSaturated(report.wage, job.cost);
            } else {
                report.jobsCancelled = core::addSaturated(report.jobsCancelled, 1);
            }
        }

        world.simulateWindmillsOffline(dayLength);
    }
    timeOfDay = t;

    int const quests = game.quests.completed;
    // Uses the whole absence, not the capped days. Results are applied before the next station
    // asks for bagRoom, so each one sees the room the earlier ones left.
    countCrafts(game.craftManager.simulateOffline(seconds, player.bagRoom()), player, quests, report);
    for (auto const& object : world.objects.all())
        if (object->craftManager)
            countCrafts(object->craftManager->simulateOffline(seconds, player.bagRoom()), player, quests, report);

    // The mills grind on through the rest of the last day too.
    if (t > 0.0f) world.simulateWindmillsOffline(t);

    // Pushed for every absence that was replayed, even one without a full day, and ahead of the
    // warning about withered fields.
    report.banners.push_back({summaryText(seconds, report), kSummaryColour});
    if (report.withered > 0)
        report.banners.push_back({i18n::tr("offline.farm_withered",
                                           "☠ In deiner Abwesenheit sind {{n}} Felder vertrocknet.",
                                           count(report.withered)),
                                  kWitheredColour});
    return report;
}

}  // namespace game
