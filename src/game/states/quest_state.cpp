// The quest giver's offers. For now it only dims the game below it until Escape
// or Back closes it.
#include <memory>

#include "game/states/dimmed_screen.h"
#include "game/states/states.h"

namespace game {

namespace {

class QuestState : public DimmedScreen {
public:
    explicit QuestState(GameView& view) : DimmedScreen(view, "Quest", true) {}
};

}  // namespace

std::unique_ptr<GameState> makeQuestState(GameView& view) { return std::make_unique<QuestState>(view); }

}  // namespace game
