// What hangs on one well: the sprinklers it reaches, and whether it may be
// moved away from them.
#pragma once

#include "game/rule_outcome.h"

namespace game {

class GameModel;
class World;
class WorldObject;

struct WellSprinklers {
    int reached = 0;  // sprinklers the well reaches, whether another well does too
    int orphans = 0;  // of those, the ones no other well reaches
};

WellSprinklers wellSprinklers(World const& world, WorldObject const& well);

// Moving the well would leave `orphans` sprinklers dry: a warning banner and
// "ui_close", handled set. With none, nothing happens and the move may go on.
RuleOutcome holdWellForSprinklers(GameModel& game, WorldObject const& well);

}  // namespace game
