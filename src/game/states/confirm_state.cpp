// The shared yes/no question. So far it is answered by keys only: Enter says
// yes, Escape no; its box and buttons are still to come.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "game/states/dimmed_screen.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "gfx/input.h"

namespace game {

namespace {

class ConfirmState : public DimmedScreen {
public:
    ConfirmState(GameView& view, std::string text, std::function<void()> onYes)
        : DimmedScreen(view, "Confirm", false), question(std::move(text)), onYes(std::move(onYes)) {}

    // No key reaches the screens below while the question is open.
    bool onKeyDown(int key) override {
        if (key == input::kKeyEscape) {
            view.states.pop();
        } else if (key == input::kKeyEnter) {
            // Popped first, so that a screen the answer opens lands on the
            // asker; the stack keeps this dialog alive until the key is done.
            view.states.pop();
            if (onYes) onYes();
        }
        return true;
    }

    std::string question;
    std::function<void()> onYes;
};

}  // namespace

std::unique_ptr<GameState> makeConfirmState(GameView& view, std::string text, std::function<void()> onYes) {
    return std::make_unique<ConfirmState>(view, std::move(text), std::move(onYes));
}

}  // namespace game
