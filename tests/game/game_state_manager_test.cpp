/*
 * Tests the stack of screens: which screen gets a touch or an update, in what order screens enter
 * and leave, and when they are deleted. Probe screens write each callback, and their own deletion,
 * into a journal owned by the fixture. A test pushes its screens, clears the journal, triggers one
 * event and compares the whole journal, so a missing, extra or misplaced call fails it.
 */
#include "game/game_state_manager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gfx/input.h"

namespace {

// A screen that writes what happens to it into a shared journal.
class Probe : public game::GameState {
public:
    Probe(std::string id, std::vector<std::string>& log) : id_(std::move(id)), log_(log) {}
    ~Probe() override { log_.push_back(id_ + ":deleted"); }
    void update(float) override {
        log_.push_back(id_ + ":update");
        // The hook is empty unless a test sets it, and calling an empty std::function throws.
        if (onUpdate) onUpdate();
    }
    void draw(gfx::Canvas&, gfx::Paint&) override {}
    bool onTouch(input::MotionEvent const& e) override {
        log_.push_back(id_ + ":touch" + std::to_string(e.action));
        if (onTouchDo) onTouchDo();
        return true;
    }
    void onEnter() override { log_.push_back(id_ + ":enter"); }
    void onExit() override { log_.push_back(id_ + ":exit"); }
    char const* name() const override { return id_.c_str(); }

    std::function<void()> onUpdate;
    std::function<void()> onTouchDo;

private:
    std::string id_;
    std::vector<std::string>& log_;
};

class StackTest : public ::testing::Test {
protected:
    // The stack owns the screen; the returned pointer is only borrowed and dangles once the screen
    // is popped and deleted.
    Probe* push(char const* id) {
        auto p = std::make_unique<Probe>(id, log);
        Probe* raw = p.get();
        states.push(std::move(p));
        return raw;
    }
    // Declared before states so that it is destroyed after it: screens still on the stack write
    // their deletion here during teardown.
    std::vector<std::string> log;
    game::GameStateManager states;
};

TEST_F(StackTest, FreshScreenIgnoresTheRestOfTheOpeningTap) {
    push("panel");
    log.clear();
    // Swallowed but reported as handled; the fresh screen sees nothing until an event with action
    // 0 starts a new touch.
    EXPECT_TRUE(states.onTouch(input::MotionEvent(2, 1, 1)));
    EXPECT_TRUE(states.onTouch(input::MotionEvent(1, 1, 1)));
    EXPECT_TRUE(log.empty());
    states.onTouch(input::MotionEvent(0, 1, 1));
    states.onTouch(input::MotionEvent(1, 1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"panel:touch0", "panel:touch1"}));
}

TEST_F(StackTest, ScreenPoppingItselfIsDeletedAfterItsHandler) {
    push("below");
    Probe* top = push("top");
    top->fresh = false;
    // The running lambda is a member of the screen it pops. Deleting the screen inside pop would
    // destroy the lambda under its own feet, so the exit comes at once and the deletion after the
    // handler returns.
    top->onTouchDo = [&] {
        states.pop();
        log.push_back("handler still running");
    };
    log.clear();
    states.onTouch(input::MotionEvent(0, 0, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"top:touch0", "top:exit", "handler still running", "top:deleted"}));
    EXPECT_STREQ(states.top()->name(), "below");
}

TEST_F(StackTest, PoppedDuringUpdateStillGetsItsUpdate) {
    Probe* bottom = push("a");
    push("b");
    push("c");
    bottom->onUpdate = [&] { states.pop(); };
    log.clear();
    states.update(0.016f);
    // Updates run from the bottom up over the screens present at the start, so c still gets its
    // turn after its exit and is deleted only at the end.
    EXPECT_EQ(log, (std::vector<std::string>{"a:update", "c:exit", "b:update", "c:update", "c:deleted"}));
    EXPECT_EQ(states.size(), 2);
}

TEST_F(StackTest, ReplaceAllClosesTopDownAndPushesFresh) {
    push("a");
    Probe* b = push("b");
    b->fresh = false;
    b->onTouchDo = [&] { states.replaceAll(std::make_unique<Probe>("new", log)); };
    log.clear();
    states.onTouch(input::MotionEvent(0, 0, 0));
    // The new screen enters before the old ones are deleted, since b's handler is still running at
    // that point.
    EXPECT_EQ(log, (std::vector<std::string>{"b:touch0", "b:exit", "a:exit", "new:enter", "b:deleted", "a:deleted"}));
    EXPECT_EQ(states.size(), 1);
    EXPECT_TRUE(states.top()->fresh);
}

TEST_F(StackTest, UnhandledInputAndEmptyStack) {
    EXPECT_FALSE(states.onTouch(input::MotionEvent(0, 0, 0)));
    EXPECT_FALSE(states.onKeyDown(66));
    states.pop();  // nothing to pop
    push("only");
    // Probe does not override these handlers, so the answers are the defaults of GameState.
    EXPECT_FALSE(states.onRightClick(1, 2));
    EXPECT_FALSE(states.onScroll(1, 2, 3));
    EXPECT_FALSE(states.onKeyDown(66));
    EXPECT_FALSE(states.onKeyUp(66));
    states.replace(std::make_unique<Probe>("other", log));
    EXPECT_STREQ(states.top()->name(), "other");
    EXPECT_EQ(states.find("only"), nullptr);
    EXPECT_NE(states.find("other"), nullptr);
}

}  // namespace
