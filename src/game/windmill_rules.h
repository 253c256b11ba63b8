// Loading wheat into a windmill and collecting its flour, and how the wind
// reads on the windmill's panel. The grinding itself is the world's
// (World::advanceWindmill).
#pragma once

#include <string>

#include "game/rule_outcome.h"

namespace game {

class GameModel;
class WorldObject;

// "Windstille" below 0.15, "Leichter Wind" below 0.45, "Frischer Wind"
// below 0.8, else "Starker Wind", in the current language.
std::string const& windLabel(float windStrength);

// Whole seconds a mill takes per flour in this wind.
int secondsPerFlour(WorldObject const& mill, float windStrength);

// Loads up to n WHEAT from the backpack, no more than the mill has room
// for. With none held it says so (before saying the mill is full), and
// nothing changes.
RuleOutcome loadWindmill(GameModel& game, WorldObject& mill, int n);

// All the mill's flour into the backpack, or a banner that there is none.
RuleOutcome collectFlour(GameModel& game, WorldObject& mill);

}  // namespace game
