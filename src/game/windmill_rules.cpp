/*
 * Moves wheat from the backpack into a mill and flour back out, and puts the wind into words and
 * grinding time. Both transfers come back handled even when nothing moved, and without a player
 * they end silently. A sound is played only when goods changed hands.
 */
#include "game/windmill_rules.h"

#include <algorithm>

#include "game/banner_colours.h"
#include "game/game_model.h"
#include "game/world/world_object.h"
#include "i18n/i18n.h"

namespace game {

namespace {

constexpr std::uint32_t kWheatColour = 0xffdcc83cu;
constexpr std::uint32_t kFlourColour = 0xfff5e6beu;

}  // namespace

std::string const& windLabel(float windStrength) {
    // The tests run upwards and each bound belongs to the stronger wind: exactly 0.15 is already
    // light wind.
    if (windStrength < 0.15f) return i18n::tr("wind.calm", "Windstille");
    if (windStrength < 0.45f) return i18n::tr("wind.light", "Leichter Wind");
    if (windStrength < 0.8f) return i18n::tr("wind.fresh", "Frischer Wind");
    return i18n::tr("wind.strong", "Starker Wind");
}

int secondsPerFlour(WorldObject const& mill, float windStrength) {
    // The cast cuts the fraction off: 30 grinding seconds at a wind factor of 0.8 make 37.5, shown
    // as 37.
    return static_cast<int>(mill.windmillGrindSeconds() / windmillWindFactor(windStrength));
}

RuleOutcome loadWindmill(GameModel& game, WorldObject& mill, int n) {
    RuleOutcome outcome;
    outcome.handled = true;
    if (!game.player) return outcome;
    Player& player = *game.player;
    int const held = player.itemCount(ItemType::WHEAT);
    // A negative store counts as empty, and a mill filled past its capacity has room 0 rather than
    // less.
    int const room = std::max(0, mill.windmillCapacity() - std::max(0, mill.wheatStored));
    // The smallest of request, stock and room decides: asking for 10 with 8 held and room for 5
    // moves 5.
    int const moved = std::min({n, held, room});
    if (moved < 1) {
        game.hud.showBanner(held < 1 ? i18n::tr("mill.no_wheat", "Kein Weizen im Rucksack!")
                                     : i18n::tr("mill.full", "Mühle voll!"),
                            kInfoColour);
        return outcome;
    }
    // The wheat leaves the backpack before the mill is filled, so a refused removal cannot create
    // wheat in the mill.
    if (!player.removeItem(ItemType::WHEAT, moved)) return outcome;
    mill.wheatStored = std::max(0, mill.wheatStored) + moved;
    game.hud.showBanner(
        "🌾 " + i18n::tr("mill.wheat_added", "+{{a}} Weizen eingefüllt", {{"a", std::to_string(moved)}}),
        kWheatColour);
    outcome.playSound("item_place");
    return outcome;
}

RuleOutcome collectFlour(GameModel& game, WorldObject& mill) {
    RuleOutcome outcome;
    outcome.handled = true;
    if (!game.player) return outcome;
    if (mill.flourStored < 1) {
        game.hud.showBanner(i18n::tr("mill.not_ready", "Noch kein Mehl bereit"), kInfoColour);
        return outcome;
    }
    // Kept aside because the store is emptied before the banner names the amount.
    int const flour = mill.flourStored;
    game.player->addItem(ItemType::FLOUR, flour);
    mill.flourStored = 0;
    game.hud.showBanner(
        "🍞 " + i18n::tr("mill.flour_collected", "+{{a}} Mehl eingesammelt!", {{"a", std::to_string(flour)}}),
        kFlourColour);
    outcome.playSound("farm_harvest");
    return outcome;
}

}  // namespace game
