// The shared base of the panel screens opened over the play screen: by itself
// it dims what lies below, takes every touch and closes on Escape or Back;
// the object panels derive from ObjectScreen and draw their own panel.
#pragma once

#include <cstdint>

#include "game/view/game_state.h"

namespace game {

class GameView;
class WorldObject;

class DimmedScreen : public GameState {
public:
    // closeSound: the screen plays "ui_close" when a key closes it.
    DimmedScreen(GameView& view, char const* name, bool closeSound);

    void update(float) override {}
    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override;
    bool onTouch(input::MotionEvent const&) override { return true; }
    // Escape and Back pop the screen; other keys are not handled.
    bool onKeyDown(int key) override;
    char const* name() const override { return name_; }

protected:
    GameView& view;

private:
    char const* name_;
    bool closeSound_;
};

// A dimmed screen opened on one placed object. It keeps the object by id:
// the day's jobs or a load may take the object away while it is open.
class ObjectScreen : public DimmedScreen {
public:
    ObjectScreen(GameView& view, char const* name, bool closeSound, WorldObject const* object);

    // Look it up with World::objectById before every use; 0 when opened on none.
    std::uint64_t const objectId;
};

}  // namespace game
