/*
 * Decides the jumps between teleporters, the moving of one and the two ways home, and reports each
 * result as a RuleOutcome. Refusals come first and return before the player or the world is
 * changed, so a refused call costs nothing. The paid jump hands its landing tile to
 * requestTeleport, while callHome and teleportHome write the player's tile and pixel position and
 * centre the camera themselves. hearthState and teleportHome test world and player for null; the
 * jump, the move and callHome use the world without such a test.
 */
#include "game/teleporters.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/banner_colours.h"
#include "game/game_model.h"
#include "game/items/item_type.h"
#include "game/player.h"
#include "game/world/landing.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "i18n/i18n.h"

namespace game {

namespace {

constexpr std::uint32_t kNoTeleporterColour = 0xffc8503cu;
constexpr std::uint32_t kCoolingColour = 0xffc8963cu;
constexpr std::uint32_t kCalledHomeColour = 0xff50c8ffu;

void noLanding(GameModel& game) {
    game.hud.showBanner(i18n::tr("teleporter.no_landing", "Kein freier Platz am Ziel-Teleporter!"), kInfoColour);
}

}  // namespace

// The position alone marks the village portal. The halves are integer divisions: a world of 100 x
// 80 gives (47, 42), and one 101 wide still gives column 47.
bool isCityPortal(World const& world, WorldObject const& teleporter) {
    return teleporter.x() == world.width / 2 - 3 && teleporter.y() == world.height / 2 + 2;
}

// The pointer is borrowed from the world's object list, and null means the player has no
// teleporter of their own standing.
WorldObject* findHomeTeleporter(World const& world) {
    for (auto const& object : world.objects.all()) {
        if (object->type == ObjectType::TELEPORTER && !isCityPortal(world, *object)) return object.get();
    }
    return nullptr;
}

// Compares anchors, not addresses. With A, B and C in list order, A leads to B, while B and C both
// lead to A.
WorldObject* teleportTarget(World const& world, WorldObject const& from) {
    for (auto const& object : world.objects.all()) {
        if (object->type != ObjectType::TELEPORTER) continue;
        if (object->x() == from.x() && object->y() == from.y()) continue;
        return object.get();
    }
    return nullptr;
}

RuleOutcome teleportJump(GameModel& game, WorldObject const& from) {
    RuleOutcome outcome;
    outcome.handled = true;
    World& world = *game.world;
    Player& player = *game.player;
    WorldObject const* target = teleportTarget(world, from);
    if (!target) {
        game.hud.showBanner(i18n::tr("teleporter.no_target", "Kein Ziel-Teleporter gefunden!"), kInfoColour);
        return outcome;
    }
    // Target, fare and landing are all tested before the coins go, so no later step can fail after
    // the player has paid.
    int const coins = player.itemCount(ItemType::COIN);
    if (coins < kTeleportFare) {
        game.hud.showBanner(i18n::tr("teleporter.too_expensive", "Teleport kostet {{a}} G (du hast {{b}})",
                                     {{"a", std::to_string(kTeleportFare)}, {"b", std::to_string(coins)}}),
                            kInfoColour);
        return outcome;
    }
    int x = 0, y = 0;
    // The anchor goes in first, then the preferred tile: a target at (20, 11) asks for (20, 13).
    if (!findLanding(world.ground, world.objects, target->x(), target->y(), target->x(), target->y() + 2, &x, &y)) {
        noLanding(game);
        return outcome;
    }
    {
        // The inner block ends the reason's life right after the fare is taken, so it covers
        // nothing that follows. The coin count was tested above, which is why removeItem's result
        // is not read.
        Player::Reason const reason(player, i18n::tr("log.teleport", "Teleporter"));
        player.removeItem(ItemType::COIN, kTeleportFare);
    }
    game.requestTeleport(x, y);
    outcome.playSound("level_up");
    outcome.finished = true;
    return outcome;
}

RuleOutcome moveTeleporter(GameModel& game, WorldObject& teleporter) {
    RuleOutcome outcome;
    outcome.handled = true;
    World& world = *game.world;
    // Tested before the removal, since the portal must stay in the list.
    if (isCityPortal(world, teleporter)) {
        game.hud.showBanner(i18n::tr("teleporter.city_fixed", "Das Stadtportal lässt sich nicht versetzen!"),
                            kInfoColour);
        return outcome;
    }
    // The reference is not used after this call, because the list has let go of the object; the
    // placement below names only the type.
    world.objects.remove(&teleporter);
    ScreenRequest placement;
    placement.kind = ScreenKind::Building;
    placement.objectType = ObjectType::TELEPORTER;
    placement.fromStock = true;
    outcome.openScreen(placement);
    outcome.playSound("ui_close");
    outcome.finished = true;
    return outcome;
}

HearthState hearthState(GameModel const& game) {
    // The order matters: findHomeTeleporter gets a dereferenced world, so the null tests must run
    // before it.
    if (!game.world || !game.player || !findHomeTeleporter(*game.world)) return HearthState::Absent;
    return game.player->hearthstoneCooldown > 0.0f ? HearthState::Cooling : HearthState::Ready;
}

// Fractions are cut off, not rounded: 75.9 gives "1:15", and 0.4 gives "0:00" although the call is
// still cooling. The clamp tops out at "99:59", which fits the buffer easily.
std::string cooldownText(float seconds) {
    // A loaded cooldown is outside input: keep the minutes in range.
    float const s = std::clamp(seconds, 0.0f, 5999.0f);
    int const whole = static_cast<int>(s);
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", static_cast<int>(s / 60.0f), whole % 60);
    return text;
}

RuleOutcome callHome(GameModel& game) {
    RuleOutcome outcome;
    outcome.handled = true;
    World& world = *game.world;
    Player& player = *game.player;
    WorldObject const* home = findHomeTeleporter(world);
    if (!home) {
        game.hud.showBanner(i18n::tr("hearth.no_tp", "Du hast noch keinen eigenen Teleporter!"), kNoTeleporterColour);
        return outcome;
    }
    if (player.hearthstoneCooldown > 0.0f) {
        // The text is split at its colon so that a translation can place minutes and seconds
        // itself: "0:29" becomes m = "0" and s = "29". cooldownText puts a colon into every
        // result, so find succeeds.
        std::string const left = cooldownText(player.hearthstoneCooldown);
        std::size_t const colon = left.find(':');
        game.hud.showBanner(i18n::tr("hearth.cooldown", "Noch {{m}}:{{s}} bis zum nächsten Ruf",
                                     {{"m", left.substr(0, colon)}, {"s", left.substr(colon + 1)}}),
                            kCoolingColour);
        return outcome;
    }
    int x = 0, y = 0;
    if (!findLanding(world.ground, world.objects, home->x(), home->y(), home->x(), home->y() + 1, &x, &y)) {
        noLanding(game);
        return outcome;
    }
    // Tile and pixel position describe the same spot and have to change together: tile 12 at a
    // tile size of 32 is pixel 384.
    player.tileX = x;
    player.tileY = y;
    player.pixelX = static_cast<float>(x) * static_cast<float>(world.tileSize);
    player.pixelY = static_cast<float>(y) * static_cast<float>(world.tileSize);
    // Set only once a landing is found, so a blocked home teleporter does not start the wait.
    player.hearthstoneCooldown = kHearthCooldown;
    GameModel::ViewSize const size = game.viewSize();
    game.camera.centerOn(world, player.pixelX, player.pixelY, size.width, size.height);
    outcome.playSound("complete");
    game.hud.showBanner(i18n::tr("hearth.teleported", "✨ Nach Hause gerufen"), kCalledHomeColour);
    outcome.finished = true;
    return outcome;
}


// Needs no teleporter and neither reads nor starts the hearthstone cooldown.
RuleOutcome teleportHome(GameModel& game) {
    RuleOutcome outcome;
    if (!game.world || !game.player) return outcome;
    World& world = *game.world;
    Player& player = *game.player;
    WorldObject const* anchor = nullptr;
    long long best = 0;
    for (auto const& object : world.objects.all()) {
        if (object->type != ObjectType::HUT && object->type != ObjectType::WORKBENCH) continue;
        // Distance is columns plus rows. From (10, 10) a hut at (13, 14) is 7 away and a workbench
        // at (8, 10) is 2, so the workbench wins. Widening to long long keeps the subtraction from
        // overflowing int.
        long long const d = std::llabs(static_cast<long long>(object->x()) - player.tileX) +
                            std::llabs(static_cast<long long>(object->y()) - player.tileY);
        // The strict comparison keeps the earlier object in the list when two are equally near.
        if (!anchor || d < best) {
            anchor = object.get();
            best = d;
        }
    }
    int landX = 0, landY = 0;
    // Only the nearest anchor is tried; when it has no free tile, the next nearest is not asked.
    if (!anchor || !findLanding(world.ground, world.objects, anchor->x(), anchor->y(), anchor->x(), anchor->y() + 1,
                                &landX, &landY)) {
        game.hud.showBanner(i18n::tr("pause.no_anchor", "Keine Hütte/Werkbank gefunden!"), kInfoColour);
        return outcome;
    }
    player.tileX = landX;
    player.tileY = landY;
    player.pixelX = static_cast<float>(landX * world.tileSize);
    player.pixelY = static_cast<float>(landY * world.tileSize);
    // The camera follows the player only as it walks; without this the
    // view would stay on the old spot until the first step.
    GameModel::ViewSize const v = game.viewSize();
    game.camera.centerOn(world, player.pixelX, player.pixelY, v.width, v.height);
    // Saving comes after the move, so the save is made with the player already at the new place. A
    // failed save does not undo the teleport, and the outcome is finished either way.
    bool const saved = game.saveManager.saveGame(game, game.timeOfDay, SaveKind::ByHand);
    game.hud.showBanner(i18n::tr("pause.teleported", "🏠 Teleportiert!"), kInfoColour);
    if (!saved) game.hud.showBanner(i18n::tr("save.failed", "⚠ Speichern fehlgeschlagen!"), kFailureColour);
    outcome.finished = true;
    return outcome;
}

}  // namespace game
