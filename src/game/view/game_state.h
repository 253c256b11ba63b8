// The screen base. Every screen is a private class in its own file, made by
// a make...State factory that takes the game view; the caller pushes it.
#pragma once

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace input {
class MotionEvent;
}

namespace game {

class GameState {
public:
    virtual ~GameState() = default;

    virtual void update(float dt) = 0;
    virtual void draw(gfx::Canvas& canvas, gfx::Paint& paint) = 0;
    virtual bool onTouch(input::MotionEvent const& e) = 0;
    virtual bool onRightClick(float /*x*/, float /*y*/) { return false; }
    virtual bool onScroll(float /*amount*/, float /*x*/, float /*y*/) { return false; }
    virtual bool onKeyDown(int /*key*/) { return false; }
    virtual bool onKeyUp(int /*key*/) { return false; }
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual char const* name() const = 0;

    // Set by push: until the next down, the release of the tap that opened
    // the screen must not act on it.
    bool fresh = false;
};

}  // namespace game
