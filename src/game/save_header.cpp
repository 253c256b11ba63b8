#include "game/save_header.h"

#include <algorithm>
#include <climits>

#include "core/strings.h"
#include "game/game_model.h"
#include "game/world/calendar.h"
#include "game/world/count_limits.h"

namespace game {

namespace {

// Beyond this a stored value is no game this code made; it reads as the
// default.
constexpr float kLongestDaySeconds = 5400.0f;  // the longest day the settings allow

std::string localDate(std::time_t now) {
    std::tm local{};
    if (!localtime_r(&now, &local)) return {};
    char buf[64];
    std::size_t const n = std::strftime(buf, sizeof buf, "%d.%m.%Y %H:%M", &local);
    return std::string(buf, n);
}

// The stored stamp is a 32-bit int; past 2038 it stays at the last second
// it can hold rather than turning negative.
int stampOf(std::time_t now) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(now), INT_MIN, INT_MAX));
}

}  // namespace

std::string defaultSaveName(int day, int coins) {
    return "Tag " + core::str(day) + "  \u00b7  " + core::str(coins) + "G";
}

void writeHeaderEntries(SlotWriter& slot, World const& world, HUD const& hud, Player const& player,
                        SaveStamp const& stamp) {
    slot.putInt("save_version", kSaveVersion);
    slot.putInt("map_cols", world.width);
    slot.putInt("map_rows", world.height);
    slot.putBool("exists", true);
    slot.putString("name",
                   stamp.name.empty() ? defaultSaveName(hud.day, player.itemCount(ItemType::COIN)) : stamp.name);
    slot.putString("date", localDate(stamp.now));
    slot.putInt("day_count", hud.day);
    slot.putFloat("day_timer", stamp.dayTimer);
    slot.putInt("timestamp", stampOf(stamp.now));
    slot.putFloat("day_progress", hud.dayFraction);
    slot.putFloat("snow_coverage", world.weather.snow.cover);
    slot.putInt("minimap_zoom", hud.minimapZoom);
}

void readHeaderEntries(SlotReader const& slot, HUD& hud, World& world, float* dayTimerOut) {
    hud.day = slot.getInt("day_count", 1, 1, kMaxDay);
    hud.dayFraction = slot.getFloat("day_progress", 0.0f, 0.0f, 1.0f);
    if (dayTimerOut) *dayTimerOut = slot.getFloat("day_timer", 0.0f, 0.0f, kLongestDaySeconds);
    world.day = hud.day;
    world.season = season::fromDay(hud.day);
    world.weather.snow.cover = slot.getFloat("snow_coverage", 0.0f, 0.0f, 1.0f);
    hud.minimapZoom = HUD::snapMinimapZoom(slot.getInt("minimap_zoom", hud.minimapZoom));
}

void writeHeaderGroup(SlotWriter& slot, GameModel const& game, SaveStamp const& stamp) {
    writeHeaderEntries(slot, *game.world, game.hud, *game.player, stamp);
}

void readHeaderGroup(SlotReader const& slot, GameModel& game, float* dayTimerOut) {
    readHeaderEntries(slot, game.hud, *game.world, dayTimerOut);
}

}  // namespace game
