// The activity while nothing else runs. It does nothing per frame; a press on
// the world gives it one outcome (an activity to follow, a screen to open, an
// object picked for the build buttons), after which it reports done and the
// play screen takes the outcome on its next update.
#pragma once

#include <memory>

#include "game/substates/sub_state.h"
#include "game/view/game_state.h"

namespace game {

class GameView;
class WorldObject;
enum class ObjectType : int;

class IdleSubState : public SubStateBase {
public:
    explicit IdleSubState(GameView& view);

    void update(float dt) override;
    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override;
    // Stops the walk animation left over from the activity before.
    void onEnter() override;
    char const* name() const override { return "Idle"; }

    // The interaction with the object of that kind standing on tile (x, y).
    void interact(ObjectType type, int x, int y);

    // At most one of the three is filled, and only together with done.
    std::unique_ptr<SubState> next;
    std::unique_ptr<GameState> pendingScreen;
    WorldObject* selected = nullptr;
    GameView& view;
};

}  // namespace game
