// The player's activity inside the play screen: exactly one runs at a time
// (waiting, walking, farming, gathering, fishing). The play screen updates
// and draws the current one, hands it world presses, and when it reports
// done decides from what it left behind what runs next.
#pragma once

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace input {
class MotionEvent;
}

namespace game {

class SubState {
public:
    virtual ~SubState() = default;

    virtual void update(float dt) = 0;
    // Drawn after the night overlay, so an activity's marks stay readable.
    virtual void draw(gfx::Canvas& canvas, gfx::Paint& paint) = 0;
    virtual bool onTouch(input::MotionEvent const& e) = 0;
    virtual void onEnter() {}
    // Runs before the play screen destroys the activity, whether it finished
    // or was replaced.
    virtual void onExit() {}
    virtual bool isDone() const = 0;
    virtual char const* name() const = 0;
};

// Every activity derives from this: it finishes by setting done.
class SubStateBase : public SubState {
public:
    bool onTouch(input::MotionEvent const&) override { return false; }
    bool isDone() const override { return done; }

    bool done = false;
};

}  // namespace game
