#include "game/substates/idle_sub_state.h"

#include "game/view/game_view.h"

namespace game {

IdleSubState::IdleSubState(GameView& view) : view(view) {}

void IdleSubState::update(float) {}

void IdleSubState::draw(gfx::Canvas&, gfx::Paint&) {}

void IdleSubState::onEnter() {
    if (view.player) view.player->walking = false;
}

}  // namespace game
