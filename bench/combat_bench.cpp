// One frame of the combat screen at 1280 x 720 on the software renderer, in
// Choose with a full log, a sword and bread in hand and the player hurt, so
// every button shows its numbers: at most 3 ms. Drawn over nothing (the play
// screen below is not part of the figure).
#include <memory>
#include <string>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench_renderer.h"
#include "game/combat_rules.h"
#include "game/items/item_type.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "scratch_data_home.h"
#include "screen_frames.h"

namespace {

constexpr int kW = benchsupport::kWidth;
constexpr int kH = benchsupport::kHeight;

void BM_CombatChooseFrame(benchmark::State& state) {
    SDL_Renderer* ren = benchsupport::rendererOrSkip(state);
    if (!ren) return;
    benchsupport::ScratchDataHome home;
    game::GameView view{home.dir, nullptr};
    view.onResize(static_cast<float>(kW), static_cast<float>(kH));
    view.resetWorld();
    game::Player& player = *view.player;
    player.hotbar[0] = game::ItemType::SWORD;
    player.hotbar[1] = game::ItemType::BREAD;
    player.addItem(game::ItemType::SWORD, 1);
    player.addItem(game::ItemType::BREAD, 3);
    player.health = 64;
    view.states.push(game::makeCombatState(view, "Wolf", 60, 8, 0xff5a5c6au, game::EnemyType::Wolf, 3, false, {}, {},
                                           {}));
    game::GameState* screen = view.states.top();
    game::Combat& fight = *game::fightOf(*screen);
    for (char const* line : {"Du triffst! 7 Schaden.", "Wolf greift an! −9 HP", "Du blockst! (−60 % Schaden)",
                             "Block! Nur 3 Schaden genommen."})
        fight.log.emplace_back(line);
    fight.enemyHp = 41;
    benchsupport::drawScreenFrames(state, ren, *screen, kW, kH);
}
BENCHMARK(BM_CombatChooseFrame)->Unit(benchmark::kMillisecond);

}  // namespace
