// The list of accepted and finished quests. For now it only dims the game below it until
// Escape or Back closes it.
#include <memory>

#include "game/states/dimmed_screen.h"
#include "game/states/states.h"

namespace game {

namespace {

class QuestLogState : public DimmedScreen {
public:
    explicit QuestLogState(GameView& view) : DimmedScreen(view, "QuestLog", true) {}
};

}  // namespace

std::unique_ptr<GameState> makeQuestLogState(GameView& view) { return std::make_unique<QuestLogState>(view); }

}  // namespace game
