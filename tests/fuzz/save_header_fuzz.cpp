// A slot's header entries (the input cut at line feeds, one value per entry)
// read into a HUD and a world, and a list value cut by the slot text forms:
// any values load without harm and within the ranges the game holds, the
// list splits and joins back to itself, and what the header loads saves the
// same from the second round on (the first may round a float to six digits).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "fuzz/fuzz_support.h"
#include "game/hud.h"
#include "game/player.h"
#include "game/save_header.h"
#include "game/save_text.h"
#include "game/world/world.h"
#include "platform/kv_store.h"

namespace {

char const* const kEntries[] = {"save_version", "map_cols",  "map_rows",     "exists",        "name",
                                "date",         "day_count", "day_timer",    "timestamp",     "day_progress",
                                "snow_coverage", "minimap_zoom", "day_length"};
constexpr std::size_t kEntryCount = std::size(kEntries);

std::map<std::string, std::string> entries(platform::Prefs const& store) {
    std::map<std::string, std::string> out;
    for (auto const& [k, v] : store.entriesWithPrefix("s0_")) out.emplace(k, v);
    return out;
}

// Reads the slot into a fresh HUD and the world, checks the ranges, and
// writes the header of what was read into `out`.
void readAndWrite(platform::Prefs const& in, platform::Prefs& out, game::World& world) {
    game::HUD hud;
    world.weather.snow.cover = 0.0f;
    float dayTimer = -1.0f;
    float dayLength = -1.0f;
    game::readHeaderEntries(game::SlotReader(in, 0), hud, world, &dayTimer, &dayLength);
    fuzz::check(hud.day >= 1 && hud.day <= 1000000, "day out of range");
    fuzz::check(world.day == hud.day, "world day differs");
    fuzz::check(std::find(game::HUD::kMinimapZoomSteps.begin(), game::HUD::kMinimapZoomSteps.end(),
                          hud.minimapZoom) != game::HUD::kMinimapZoomSteps.end(),
                "zoom is no step");
    fuzz::check(hud.dayFraction >= 0.0f && hud.dayFraction <= 1.0f, "day fraction out of range");
    fuzz::check(world.weather.snow.cover >= 0.0f && world.weather.snow.cover <= 1.0f, "snow out of range");
    fuzz::check(dayTimer >= 0.0f && dayTimer <= 5400.0f, "time of day out of range");
    fuzz::check(dayLength == 0.0f || (dayLength >= 60.0f && dayLength <= 5400.0f), "day length out of range");
    game::Player const player(0, 0);
    game::SlotWriter slot(out, 0);
    game::writeHeaderEntries(slot, world, hud, player, {0, dayTimer, "x", dayLength});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    static auto* world = new game::World(80, 80, 32, game::World::BareGround{});
    std::string const none = fuzz::scratchDir() + "/never-written.txt";
    auto parts = fuzz::split(fuzz::text(data, size), '\n', kEntryCount + 1);

    std::string const& list = parts[kEntryCount];
    std::string const joined = game::save_text::join(game::save_text::split(list, '|'), '|');
    fuzz::check(joined == list, "split and join changed a list", list + "\n---\n" + joined);
    for (std::string const& piece : game::save_text::split(list, '|')) {
        game::save_text::toInt(piece, 0, -5, 5);
        game::save_text::fmtFloat(game::save_text::toFloat(piece, 0.0f));
    }

    platform::Prefs input(none, platform::Prefs::PLAIN);
    for (std::size_t i = 0; i < kEntryCount; ++i) input.putString(std::string("s0_") + kEntries[i], parts[i]);
    platform::Prefs first(none, platform::Prefs::PLAIN);
    readAndWrite(input, first, *world);
    platform::Prefs second(none, platform::Prefs::PLAIN);
    readAndWrite(first, second, *world);
    platform::Prefs third(none, platform::Prefs::PLAIN);
    readAndWrite(second, third, *world);
    fuzz::check(entries(second) == entries(third), "the header changed after a round");
    return 0;
}
