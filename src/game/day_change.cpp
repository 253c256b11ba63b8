/*
 * Carries the game from one day to the next and reports what happened as banners. runDayChange is
 * the full path: startNextDay works through the day, then the automatic save stores the result for
 * a living player. Inside startNextDay the clock, day and season move first, because the later
 * steps read them; fields, daily jobs, animals, predators and yields follow in a fixed order. Both
 * share one DayChangeReport, which an Announcer fills while it feeds the HUD. Without a world or a
 * player nothing changes, not even the clock.
 */
#include "game/day_change.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/rng.h"
#include "core/saturate.h"
#include "game/banner_colours.h"
#include "game/game_model.h"
#include "game/world/barn_day.h"
#include "game/world/count_limits.h"
#include "i18n/i18n.h"

namespace game {

namespace {

constexpr float kRainWaters = 0.02f;  // rain above this intensity waters the fields
constexpr std::uint32_t kRainColour = 0xff78beffu;
constexpr std::uint32_t kWitheredColour = 0xffd24632u;
constexpr std::uint32_t kDryColour = 0xffffb93cu;
constexpr std::uint32_t kJobDoneColour = 0xff64c878u;
constexpr std::uint32_t kJobCancelledColour = 0xffdc6428u;
constexpr std::uint32_t kAnimalDiedColour = 0xffdc9678u;
constexpr std::uint32_t kPredatorColour = 0xffffaa5au;
constexpr std::uint32_t kEggColour = 0xffffe664u;
constexpr std::uint32_t kMilkColour = 0xffc8ebffu;
constexpr std::uint32_t kPorkColour = 0xffffc8aau;
constexpr std::uint32_t kSheepColour = 0xffdcd2a0u;
constexpr std::uint32_t kHoneyColour = 0xffffc832u;
constexpr std::uint32_t kFishColour = 0xff64c8dcu;

// Queues each banner on the HUD and keeps a copy for the report.
struct Announcer {
    // Both members are references, so copies of an Announcer write to the same HUD and report, and
    // none may outlive them.
    GameModel& game;
    DayChangeReport& report;

    void operator()(std::string text, std::uint32_t colour) {
        // The HUD call has to come before the move below, which leaves text without its content.
        game.hud.showBanner(text, colour);
        report.banners.push_back({std::move(text), colour});
    }
};

// A single plot whose crop is known is named by its crop; otherwise the
// plots are counted (a single one without a crop as well).
bool namedByCrop(int count, ItemType crop) { return count == 1 && crop != kNoItem; }

bool saveAutomatically(GameModel& game, float timeOfDay, Announcer announce) {
    // False covers two cases: a save that was tried and failed, which gets a banner, and one that
    // does not apply, which stays silent.
    if (game.saveManager.saveGame(game, timeOfDay, SaveKind::Automatic)) return true;
    // Nothing was tried for a dead player or a staged game.
    if (game.saveManager.autoSaveApplies(game))
        announce(i18n::tr("save.failed", "⚠ Speichern fehlgeschlagen!"), kFailureColour);
    return false;
}

}  // namespace

// Turns the counts into banners without touching the game, in a fixed order; a yield of 0 adds
// none, so a day without yields returns an empty list.
std::vector<DayChangeReport::Banner> yieldBanners(DailyYields const& y) {
    std::vector<DayChangeReport::Banner> banners;
    auto count = [](int n) { return std::vector<i18n::Arg>{{"n", std::to_string(n)}}; };
    if (y.eggs == 1)
        banners.push_back({i18n::tr("day.egg_in_coop", "🥚 +{{n}} Ei im Stall! Zum Einsammeln hingehen.", count(y.eggs)),
                           kEggColour});
    else if (y.eggs > 1)
        banners.push_back(
            {i18n::tr("day.eggs_in_coop", "🥚 +{{n}} Eier im Stall! Zum Einsammeln hingehen.", count(y.eggs)),
             kEggColour});
    if (y.milk > 0)
        banners.push_back(
            {i18n::tr("day.milk_in_barn", "🥛 +{{n}} Milch im Kuhstall! Zum Einsammeln hingehen.", count(y.milk)),
             kMilkColour});
    if (y.pork > 0)
        banners.push_back(
            {i18n::tr("day.pork_in_barn", "🥩 +{{n}} Fleisch im Schweinestall! Zum Einsammeln hingehen.", count(y.pork)),
             kPorkColour});
    if (y.wool > 0 || y.sheepMilk > 0) {
        // Wool and sheep milk share one banner. With 2 wool and 1 milk, what becomes "🧶 +2 Wolle
        // 🥛 +1 Schafsmilch", and the pen text is put around it; with only one of them there is no
        // separator.
        std::string what;
        if (y.wool > 0) what = i18n::tr("day.sheep_wool", "🧶 +{{n}} Wolle", count(y.wool));
        if (y.sheepMilk > 0) {
            if (!what.empty()) what += "  ";
            what += i18n::tr("day.sheep_milk", "🥛 +{{n}} Schafsmilch", count(y.sheepMilk));
        }
        banners.push_back({i18n::tr("day.sheep_in_pen", "{{a}} im Schafstall!", {{"a", what}}), kSheepColour});
    }
    if (y.honey > 0)
        banners.push_back({i18n::tr("day.honey_in_hive", "🍯 {{n}} Honig im Bienenstock!", count(y.honey)), kHoneyColour});
    if (y.fish > 0)
        banners.push_back({i18n::tr("day.fish_in_traps", "🐟 {{n}} Fang in den Reusen!", count(y.fish)), kFishColour});
    return banners;
}

DayChangeReport startNextDay(GameModel& game, float& timeOfDay) {
    DayChangeReport report;
    if (!game.world || !game.player) return report;
    World& world = *game.world;
    Player& player = *game.player;
    Announcer announce{game, report};

    // Subtracting the day length instead of setting 0 keeps the time that ran past the end: with a
    // length of 600, a time of 603 becomes 3.
    timeOfDay -= game.dayLengthInUse();
    game.hud.day = countUp(game.hud.day, 1, kMaxDay);
    // The HUD's counter is the one that is advanced; the world's day and season are derived from
    // it here and must be set before the steps below use them.
    world.day = game.hud.day;
    world.season = season::fromDay(game.hud.day);

    // Winter rain never reaches the fields.
    if (world.weather.rain.intensity > kRainWaters && world.season != Season::Winter) {
        // Runs before advanceDay, so the fields already count as watered when the day is worked
        // through.
        int const n = world.waterAllFarmTiles();
        if (n > 0)
            announce(i18n::tr("hud.rain_watered", "🌧 Der Regen hat {{n}} Felder gegossen", {{"n", std::to_string(n)}}),
                     kRainColour);
    }

    World::DayResult const day = world.advanceDay();
    // One withered field with a known crop is announced by the crop's name; one without a known
    // crop, or three fields, fall to the counted text. The dried fields below follow the same
    // pattern.
    if (namedByCrop(day.withered, day.witheredCrop))
        announce(i18n::tr("day.farm_withered_one", "☠ Ein Feld mit {{what}} ist vertrocknet!",
                          {{"what", itemName(day.witheredCrop)}}),
                 kWitheredColour);
    else if (day.withered > 0)
        announce(i18n::tr("day.farm_withered", "☠ {{n}} Felder sind vertrocknet!",
                          {{"n", std::to_string(day.withered)}}),
                 kWitheredColour);
    if (namedByCrop(day.dried, day.driedCrop))
        announce(i18n::tr("day.farm_dry_one", "💧 Ein Feld mit {{what}} ist trocken — heute gießen, sonst geht es ein!",
                          {{"what", itemName(day.driedCrop)}}),
                 kDryColour);
    else if (day.dried > 0)
        announce(i18n::tr("day.farm_dry", "💧 {{n}} Felder sind trocken — heute gießen, sonst gehen sie ein!",
                          {{"n", std::to_string(day.dried)}}),
                 kDryColour);

    // The jobs draw from the global generator, while the animal, predator and yield steps draw
    // from world.rng.
    for (JobResult const& job : game.jobBoard.executeDailyJobs(player, world, core::rng()))
        announce(job.text, job.ok ? kJobDoneColour : kJobCancelledColour);

    // Ageing and the predators come before the yields, so the yields are collected from the barns
    // as those two steps left them.
    for (std::string& message : ageBarnAnimals(world.objects, world.rng))
        announce(std::move(message), kAnimalDiedColour);

    world.wildlife.age(world.rng);

    for (std::string& message : rollPredatorEvents(world.objects, world.farmTiles, world.ground, world.rng))
        announce(std::move(message), kPredatorColour);

    // The draws of the yields go in this order.
    DailyYields yields;
    // These calls share one generator, so swapping two of them would give different yields from
    // the same generator state.
    yields.eggs = collectDailyEggs(world.objects, world.rng, player);
    yields.milk = collectDailyMilk(world.objects, world.rng, player);
    yields.pork = collectDailyPork(world.objects, world.rng, player);
    std::tie(yields.wool, yields.sheepMilk) = collectDailySheep(world.objects, world.rng, player);
    yields.honey = collectDailyHoney(world.objects, world.rng, player);
    yields.fish = collectDailyFish(world.objects, world.rng, player);
    // The loop takes each banner by non-const reference so that its text can be moved out of the
    // temporary list, which lives until the loop ends.
    for (DayChangeReport::Banner& banner : yieldBanners(yields)) announce(std::move(banner.text), banner.colour);
    dailyHorseXp(world.objects, player);

    announce(i18n::tr("hud.new_day", "🌅 Tag {{n}} — {{season}}",
                      {{"n", std::to_string(game.hud.day)}, {"season", season::displayName(world.season)}}),
             season::displayColor(world.season));
    return report;
}

bool saveAutomatically(GameModel& game, float timeOfDay) {
    // Outside a day change only the HUD hears of a failure.
    DayChangeReport noReport;
    // The report is only there because an Announcer needs one; its copy of the banner is dropped
    // on return.
    return saveAutomatically(game, timeOfDay, Announcer{game, noReport});
}

DayChangeReport runDayChange(GameModel& game, float& timeOfDay) {
    if (!game.world || !game.player) return {};
    // timeOfDay is passed by reference, so the save below stores the time already set back for the
    // new day. A failed save adds its banner to this same report, after the new-day banner.
    DayChangeReport report = startNextDay(game, timeOfDay);
    Player const& player = *game.player;
    // The save refuses a dead player too; asking only a living one keeps a
    // death on the day change out of the automatic slot whatever it does.
    if (player.alive && player.health > 0) report.autoSaved = saveAutomatically(game, timeOfDay, Announcer{game, report});
    game.hud.saveIconTimer = HUD::kSaveIconSeconds;
    return report;
}

}  // namespace game
