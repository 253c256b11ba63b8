// The list of achievements. For now it only dims the game below it until Escape
// or Back closes it.
#include <memory>

#include "game/states/dimmed_screen.h"
#include "game/states/states.h"

namespace game {

namespace {

class AchievementState : public DimmedScreen {
public:
    explicit AchievementState(GameView& view) : DimmedScreen(view, "Achievements", true) {}
};

}  // namespace

std::unique_ptr<GameState> makeAchievementState(GameView& view) { return std::make_unique<AchievementState>(view); }

}  // namespace game
