// A fight with one enemy. For now it only keeps what the fight was opened
// with and dims the game below; Escape or Back ends it as fled, so that a
// fight once started never holds the game.
#include <memory>
#include <utility>

#include "game/states/dimmed_screen.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "gfx/input.h"

namespace game {

namespace {

class CombatState : public DimmedScreen {
public:
    CombatState(GameView& view, CombatSetup setup) : DimmedScreen(view, "Combat", false), setup(std::move(setup)) {}

    bool onKeyDown(int key) override {
        if (key != input::kKeyEscape && key != input::kKeyBack) return false;
        if (ended_) return true;
        ended_ = true;
        // The callback may look at the stack: this screen is still on top.
        if (setup.onFlee) setup.onFlee();
        view.states.pop();
        return true;
    }

    CombatSetup const setup;

private:
    bool ended_ = false;
};

}  // namespace

std::unique_ptr<GameState> makeCombatState(GameView& view, std::string const& enemyName, int maxHp, int damage,
                                           unsigned color, EnemyType type, int level, bool enemyFirst,
                                           std::function<void()> onWin, std::function<void()> onFlee,
                                           std::function<void()> onLose) {
    CombatSetup setup;
    setup.enemyName = enemyName;
    setup.maxHp = maxHp < 1 ? 1 : maxHp;
    setup.damage = damage < 1 ? 1 : damage;
    setup.color = color;
    setup.type = type;
    setup.level = level;
    setup.enemyFirst = enemyFirst;
    setup.onWin = std::move(onWin);
    setup.onFlee = std::move(onFlee);
    setup.onLose = std::move(onLose);
    return std::make_unique<CombatState>(view, std::move(setup));
}

CombatSetup const* combatOf(GameState const& screen) {
    auto const* fight = dynamic_cast<CombatState const*>(&screen);
    return fight ? &fight->setup : nullptr;
}

}  // namespace game
