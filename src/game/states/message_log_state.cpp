// The message log, newest entry first. For now it only dims the game below it until
// Escape or Back closes it.
#include <memory>

#include "game/states/dimmed_screen.h"
#include "game/states/states.h"

namespace game {

namespace {

class MessageLogState : public DimmedScreen {
public:
    explicit MessageLogState(GameView& view) : DimmedScreen(view, "MessageLog", true) {}
};

}  // namespace

std::unique_ptr<GameState> makeMessageLogState(GameView& view) { return std::make_unique<MessageLogState>(view); }

}  // namespace game
