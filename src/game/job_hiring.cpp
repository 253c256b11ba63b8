/*
 * Turns a choice made on the job board screen into a change of the model's job list, with banners
 * and a click sound, and works out the prices to show. Hiring and dismissing touch no coins:
 * JobBoard::executeDailyJobs checks and takes them at the day change. The price functions only
 * read the model and give zeros while the world or the player is missing.
 */
#include "game/job_hiring.h"

#include <cstdint>
#include <string>

#include "game/game_model.h"
#include "i18n/i18n.h"

namespace game {

namespace {

constexpr std::uint32_t kFullColour = 0xffdc6428u;
constexpr std::uint32_t kHiredColour = 0xff64c878u;
constexpr std::uint32_t kCostColour = 0xffffd700u;
constexpr std::uint32_t kDismissedColour = 0xffc8a03cu;
constexpr char const* kClick = "ui_click";

// The count matters only for TIMES, where 5 gives "5×"; any unknown mode reads as a single run.
std::string repeatText(RepeatMode mode, int count) {
    switch (mode) {
    case RepeatMode::TIMES: return std::to_string(count) + "×";
    case RepeatMode::INFINITE: return i18n::tr("jobboard.repeat_endless", "endlos");
    default: return i18n::tr("jobboard.repeat_once", "einmalig");
    }
}

}  // namespace

int jobCostNow(GameModel const& model, JobType type) {
    if (!model.world || !model.player) return 0;
    return model.jobBoard.calculateCost(type, *model.world, model.player->skills.jobCostDiscount());
}

JobPrices jobPricesNow(GameModel const& model) {
    JobPrices prices;
    if (!model.world || !model.player) return prices;
    float const discount = model.player->skills.jobCostDiscount();
    for (int t = 0; t < kJobTypeCount; ++t) {
        JobType const type = static_cast<JobType>(t);
        // Counting is limited to per-tile types, since costFor ignores the count for the rest;
        // their entry keeps the 0 it was created with.
        if (jobTypeInfo(type).perTile) prices.tiles[t] = model.jobBoard.countAffectedTiles(type, *model.world);
        prices.costs[t] = JobBoard::costFor(type, prices.tiles[t], discount);
    }
    return prices;
}

RuleOutcome hireJob(GameModel& model, JobType type, RepeatMode mode, int count) {
    RuleOutcome out;
    if (!model.player) return out;
    int const level = model.player->skills.level(SkillType::MANAGEMENT);
    BoardJob job;
    job.type = type;
    job.mode = mode;
    // The count is dropped for ONCE and INFINITE, which keeps the rule that runs is 1 outside
    // TIMES.
    job.runs = mode == RepeatMode::TIMES ? count : 1;
    job.done = 0;
    job.active = true;
    // The board is left as it was on refusal, and the outcome goes back in its default state,
    // without a sound.
    if (!model.jobBoard.addJob(job, level)) {
        model.hud.showBanner(i18n::tr("jobboard.list_full",
                                      "Auftragsliste voll! ({{a}}/{{a}} — höhere Stufe = mehr Plätze)",
                                      {{"a", std::to_string(JobBoard::maxJobs(level))}}),
                             kFullColour);
        return out;
    }
    out.handled = true;
    out.playSound(kClick);
    JobTypeInfo const& info = jobTypeInfo(type);
    model.hud.showBanner(i18n::tr("jobboard.hired", "Minka: {{a}} {{b}} beauftragt ({{c}})!",
                                  {{"a", info.icon}, {"b", jobTypeName(type)}, {"c", repeatText(mode, count)}}),
                         kHiredColour);
    // This price is a forecast for the world as it is now. The day change calculates it again, so
    // newly planted fields or a better discount can alter what is really paid.
    model.hud.showBanner(i18n::tr("jobboard.next_cost", "Minka: Nächste Ausführung kostet {{a}} G",
                                  {{"a", std::to_string(jobCostNow(model, type))}}),
                         kCostColour);
    return out;
}

RuleOutcome dismissJob(GameModel& model, JobType type) {
    RuleOutcome out;
    // Cancelling matches on the type alone, so the other fields can keep their defaults.
    BoardJob job;
    job.type = type;
    model.jobBoard.cancelJob(job);
    JobTypeInfo const& info = jobTypeInfo(type);
    model.hud.showBanner(i18n::tr("jobboard.cancelled", "Minka: {{a}} {{b}} gekündigt.",
                                  {{"a", info.icon}, {"b", jobTypeName(type)}}),
                         kDismissedColour);
    out.handled = true;
    out.playSound(kClick);
    return out;
}

}  // namespace game
