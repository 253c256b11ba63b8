// The job board. For now it only dims the game below it until Escape or Back
// closes it.
#include <memory>

#include "game/states/dimmed_screen.h"
#include "game/states/states.h"

namespace game {

namespace {

class JobBoardState : public DimmedScreen {
public:
    explicit JobBoardState(GameView& view) : DimmedScreen(view, "JobBoard", true) {}
};

}  // namespace

std::unique_ptr<GameState> makeJobBoardState(GameView& view) { return std::make_unique<JobBoardState>(view); }

}  // namespace game
