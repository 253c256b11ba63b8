// The character sheet with the worn gear and the stats. For now it only dims the game below it until
// Escape or Back closes it.
#include <memory>

#include "game/states/dimmed_screen.h"
#include "game/states/states.h"

namespace game {

namespace {

class CharacterState : public DimmedScreen {
public:
    explicit CharacterState(GameView& view) : DimmedScreen(view, "Character", true) {}
};

}  // namespace

std::unique_ptr<GameState> makeCharacterState(GameView& view) { return std::make_unique<CharacterState>(view); }

}  // namespace game
