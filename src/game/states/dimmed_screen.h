// The shared base of the panel screens opened over the play screen: by itself
// it dims what lies below, takes every touch and, as every panel screen,
// closes its top popup or itself on Escape or Back; the object panels derive
// from ObjectScreen and draw their own panel.
#pragma once

#include <cstdint>

#include "game/view/panel_screen.h"

namespace game {

class GameView;
class WorldObject;

class DimmedScreen : public PanelScreen {
public:
    // closeSound: the screen plays "ui_close" when a key closes it.
    DimmedScreen(GameView& view, char const* name, bool closeSound);

    void update(float) override {}
    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override;
    bool onTouch(input::MotionEvent const&) override { return true; }
    char const* name() const override { return name_; }

private:
    char const* name_;
};

// A dimmed screen opened on one placed object. It keeps the object by id:
// the day's jobs or a load may take the object away while it is open.
class ObjectScreen : public DimmedScreen {
public:
    ObjectScreen(GameView& view, char const* name, bool closeSound, WorldObject const* object);

    // Look it up with ObjectStore::byId before every use; 0 when opened on none.
    std::uint64_t const objectId;
};

}  // namespace game
