#include "game/save_header.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdint>
#include <random>
#include <string_view>

#include "core/strings.h"
#include "game/game_model.h"
#include "game/world/calendar.h"
#include "game/world/count_limits.h"
#include "i18n/i18n.h"

namespace game {

namespace {

// Beyond this a stored value is no game this code made; it reads as the
// default.
constexpr float kLongestDaySeconds = 5400.0f;  // the longest day the settings allow
constexpr float kShortestDaySeconds = 60.0f;   // the shortest day the game runs

// The stored default name's fixed parts, around the day and the coins.
constexpr char kDefaultNameDay[] = "Tag ";
constexpr char kDefaultNameGap[] = "  \u00b7  ";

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

std::string newGameId() {
    std::random_device device;
    std::uint64_t const id = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(id));
    return text;
}

bool isGameId(std::string_view text) {
    return text.size() == 16 &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string defaultSaveName(int day, int coins) {
    return kDefaultNameDay + core::str(day) + kDefaultNameGap + core::str(coins) + "G";
}

std::string shownSaveName(std::string const& stored) {
    std::string_view rest(stored);
    // The decimal digits at the front of rest, taken off it.
    auto digits = [&rest] {
        std::size_t n = 0;
        while (n < rest.size() && rest[n] >= '0' && rest[n] <= '9') ++n;
        std::string_view const taken = rest.substr(0, n);
        rest.remove_prefix(n);
        return taken;
    };
    if (!rest.starts_with(kDefaultNameDay)) return stored;
    rest.remove_prefix(std::string_view(kDefaultNameDay).size());
    std::string_view const day = digits();
    if (day.empty() || !rest.starts_with(kDefaultNameGap)) return stored;
    rest.remove_prefix(std::string_view(kDefaultNameGap).size());
    std::string_view const coins = digits();
    if (coins.empty() || rest != "G") return stored;
    return i18n::tr("save.default_name", "Tag {{n}}  ·  {{c}}G", {{"n", std::string(day)}, {"c", std::string(coins)}});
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
    if (stamp.dayLength > 0.0f) slot.putFloat("day_length", stamp.dayLength);
    slot.putInt("timestamp", stampOf(stamp.now));
    slot.putFloat("day_progress", hud.dayFraction);
    slot.putFloat("snow_coverage", world.weather.snow.cover);
    slot.putInt("minimap_zoom", hud.minimapZoom);
}

void readHeaderEntries(SlotReader const& slot, HUD& hud, World& world, float* dayTimerOut, float* dayLengthOut) {
    hud.day = slot.getInt("day_count", 1, 1, kMaxDay);
    hud.dayFraction = slot.getFloat("day_progress", 0.0f, 0.0f, 1.0f);
    if (dayTimerOut) *dayTimerOut = slot.getFloat("day_timer", 0.0f, 0.0f, kLongestDaySeconds);
    if (dayLengthOut) *dayLengthOut = slot.getFloat("day_length", 0.0f, kShortestDaySeconds, kLongestDaySeconds);
    world.day = hud.day;
    world.season = season::fromDay(hud.day);
    world.weather.snow.cover = slot.getFloat("snow_coverage", 0.0f, 0.0f, 1.0f);
    hud.minimapZoom = HUD::snapMinimapZoom(slot.getInt("minimap_zoom", hud.minimapZoom));
}

void writeHeaderGroup(SlotWriter& slot, GameModel const& game, SaveStamp const& stamp) {
    writeHeaderEntries(slot, *game.world, game.hud, *game.player, stamp);
    slot.putString("game_id", game.gameId);
}

void readHeaderGroup(SlotReader const& slot, GameModel& game, float* dayTimerOut) {
    float savedDayLength = 0.0f;
    readHeaderEntries(slot, game.hud, *game.world, dayTimerOut, &savedDayLength);
    // The day length may have changed since the save: the game goes on at
    // the same time of day. A slot from before saves recorded the length
    // keeps its seconds.
    if (dayTimerOut && savedDayLength > 0.0f)
        *dayTimerOut = sameTimeOfDay(*dayTimerOut, savedDayLength, game.dayLengthInUse());
    // A slot saved before games had an identity keeps the one the game
    // drew; its next save stores it.
    if (std::string const id = slot.getString("game_id"); isGameId(id)) game.gameId = id;
}

}  // namespace game
