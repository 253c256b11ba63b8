// Handing a quest to the robot, from its own screen or from the quest log:
// the manager's hand-in with its banner, then the achievements it touches.
#pragma once

#include <string>
#include <vector>

namespace game {

class GameModel;
struct Quest;

// QuestManager::handIn for the player, then the quest and coin
// achievements with the new counts. False, changing nothing, when the
// player no longer holds every piece.
bool handInQuest(GameModel& model, Quest const& quest);

// The quest giver's hand-in: handInQuest, then four new offers and the
// quest recipes the new completed count unlocks, each as a banner in the
// registry's order. False, changing nothing, when the hand-in is refused.
bool handInAtGiver(GameModel& model, Quest const& quest);

}  // namespace game
