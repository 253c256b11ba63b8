// The player's dealings with quests: accepting an offer at the robot,
// handing a quest in (at the robot or from the quest log) with the
// achievements it touches, and giving one up.
#pragma once

#include <string>
#include <vector>

#include "game/rule_outcome.h"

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

// The quest log's hand-in: handInQuest, heard as "complete" when it went
// through.
RuleOutcome handInFromLog(GameModel& model, Quest const& quest);

// Takes an offer into the active quests with the banner "quest.accepted";
// one already active (the same id) or a full list (QuestManager::kMaxActive)
// is refused with its banner. True when the quest was taken.
bool acceptQuest(GameModel& model, Quest const& quest);

// Drops an active quest with the banner "questlog.given_up".
void giveUpQuest(GameModel& model, Quest const& quest);

}  // namespace game
