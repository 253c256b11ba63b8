// The teleporters' rules: the village portal and the player's own, the paid
// jump between two of them, moving the own one, and the call home to it from
// the backpack, and the pause menu's teleport home. The screens show and play
// the outcomes.
#pragma once

#include <string>

#include "game/rule_outcome.h"

namespace game {

class GameModel;
class World;
class WorldObject;

// Coins a jump costs.
inline constexpr int kTeleportFare = 150;
// Seconds between two calls home.
inline constexpr float kHearthCooldown = 30.0f;

// Whether the teleporter stands on (W/2 - 3, H/2 + 2), the tile of the
// village portal the map is generated with.
bool isCityPortal(World const& world, WorldObject const& teleporter);
// The first TELEPORTER in list order that is not the village portal.
WorldObject* findHomeTeleporter(World const& world);
// The first TELEPORTER in list order anchored elsewhere than from.
WorldObject* teleportTarget(World const& world, WorldObject const& from);

// The jump from the teleporter: refused with a banner without a target,
// with fewer than kTeleportFare coins, or with no free tile at the target
// (two below its anchor, else the first free neighbour of it). Otherwise the
// fare is paid under the reason "Teleporter", the teleport requested,
// "level_up" played and the panel asked to close (finished).
RuleOutcome teleportJump(GameModel& game, WorldObject const& from);
// Moving the teleporter: the village portal stays, with a banner. The own
// one is removed at once and the placement mode asked for, as if one
// TELEPORTER had been taken from the backpack (a cancel gives it back);
// "ui_close" plays and the panel closes (finished).
RuleOutcome moveTeleporter(GameModel& game, WorldObject& teleporter);

enum class HearthState : int { Absent, Cooling, Ready };
HearthState hearthState(GameModel const& game);
// "m:ss" of a cooldown, whole seconds.
std::string cooldownText(float seconds);
// Sets the player down beside the own teleporter: the tile below its anchor,
// else the first free neighbour of it; starts the cooldown, centres the
// camera, plays "complete" and asks the backpack to close (finished).
// Without a teleporter, while cooling, or with no free tile there: a banner
// only.
RuleOutcome callHome(GameModel& game);

// The pause menu's teleport home: the player lands beside the hut or
// workbench nearest in tile steps, the camera on the player, and the game is
// saved into the slot in use; the banner "pause.teleported", then
// "save.failed" when the save did not reach the disk. Without a hut or
// workbench, or without a free tile beside it, the banner "pause.no_anchor"
// and nothing moves. `finished` when the player moved: the menu closes.
RuleOutcome teleportHome(GameModel& game);

}  // namespace game
