// One frame of the combat screen at 1280 x 720 on the software renderer, in
// Choose with a full log, a sword and bread in hand and the player hurt, so
// every button shows its numbers: at most 3 ms. Drawn over nothing (the play
// screen below is not part of the figure).
#include <memory>

#include <benchmark/benchmark.h>

#include "game/combat_rules.h"
#include "game/items/item_type.h"
#include "game/states/combat_state.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "screen_frames.h"

namespace {

std::unique_ptr<game::GameState> hurtPlayersFight(game::GameView& view) {
    view.resetWorld();
    game::Player& player = *view.player;
    player.hotbar[0] = game::ItemType::SWORD;
    player.hotbar[1] = game::ItemType::BREAD;
    player.addItem(game::ItemType::SWORD, 1);
    player.addItem(game::ItemType::BREAD, 3);
    player.health = 64;
    std::unique_ptr<game::GameState> screen =
        game::makeCombatState(view, "Wolf", 60, 8, 0xff5a5c6au, game::EnemyType::Wolf, 3, false, {}, {}, {});
    screen->onEnter();
    game::Combat& fight = dynamic_cast<game::CombatScreen&>(*screen).fight();
    for (char const* line : {"Du triffst! 7 Schaden.", "Wolf greift an! −9 HP", "Du blockst! (−60 % Schaden)",
                             "Block! Nur 3 Schaden genommen."})
        fight.log.emplace_back(line);
    fight.enemyHp = 41;
    return screen;
}

void BM_CombatChooseFrame(benchmark::State& state) { benchsupport::drawScreenFrames(state, hurtPlayersFight); }
BENCHMARK(BM_CombatChooseFrame)->Unit(benchmark::kMillisecond);

}  // namespace
