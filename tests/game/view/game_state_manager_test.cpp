/*
 * Checks in which order the screen stack enters, draws, exits and deletes its screens when they
 * change the stack from inside their own handlers. Probe screens append to a shared journal and
 * then run a callback set by the test, so a single string comparison shows both what ran and when.
 * Leaving the stack and being deleted are separate steps: a closed screen waits in the graveyard
 * until a dispatch is over. Changes asked during a draw are queued and carried out by
 * applyPending, which drawFrame calls last.
 */
#include "game/view/game_state_manager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"

namespace {

// A screen that writes what happens to it into a shared journal.
class Probe : public game::GameState {
public:
    Probe(std::string id, std::vector<std::string>& log) : id_(std::move(id)), log_(log) {}
    // Deletion is journalled too, so the journal must outlive the stack and its graveyard.
    ~Probe() override { log_.push_back(id_ + ":deleted"); }
    void update(float) override {
        // The entry goes in before the callback runs, so whatever the callback causes is listed
        // after it.
        log_.push_back(id_ + ":update");
        if (onUpdate) onUpdate();
    }
    void draw(gfx::Canvas&, gfx::Paint&) override {
        log_.push_back(id_ + ":draw");
        if (onDrawDo) onDrawDo();
    }
    bool onTouch(input::MotionEvent const& e) override {
        log_.push_back(id_ + ":touch" + std::to_string(e.action));
        if (onTouchDo) onTouchDo();
        return true;
    }
    void onEnter() override {
        log_.push_back(id_ + ":enter");
        if (onEnterDo) onEnterDo();
    }
    void onExit() override {
        log_.push_back(id_ + ":exit");
        if (onExitDo) onExitDo();
    }
    char const* name() const override { return id_.c_str(); }

    std::function<void()> onUpdate;
    std::function<void()> onTouchDo;
    std::function<void()> onDrawDo;
    std::function<void()> onEnterDo;
    std::function<void()> onExitDo;

private:
    std::string id_;
    std::vector<std::string>& log_;
};

class StackTest : public ::testing::Test {
protected:
    // The stack owns the probe; the raw pointer is for setting callbacks and holds until the stack
    // deletes the screen. onEnter has already run on return, so an onEnterDo set through this
    // pointer comes too late.
    Probe* push(char const* id) {
        auto p = std::make_unique<Probe>(id, log);
        Probe* raw = p.get();
        states.push(std::move(p));
        return raw;
    }
    // One frame's drawing as the game view does it: the stack reads, then the
    // changes asked meanwhile are carried out.
    void drawFrame() {
        std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(8, 8));
        // A failed assertion leaves this helper but not the calling test, whose journal check then
        // fails as well.
        ASSERT_TRUE(bitmap);
        {
            gfx::Canvas canvas = bitmap->beginDraw();
            gfx::Paint paint;
            states.draw(canvas, paint);
        }
        states.applyPending();
    }
    std::unique_ptr<Probe> make(char const* id) { return std::make_unique<Probe>(id, log); }

    // Declared before the stack, hence destroyed after it: the probes' destructors still write
    // here when the fixture goes away.
    std::vector<std::string> log;
    game::GameStateManager states;
};

TEST_F(StackTest, FreshScreenIgnoresTheRestOfTheOpeningTap) {
    push("panel");
    log.clear();
    // Actions 2 and 1 arrive without a preceding 0. The stack reports them as handled, yet the
    // panel's journal stays empty; action 0 then starts a touch that the panel does get.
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
    // The running lambda is stored in the screen being popped. Deleting that screen inside pop
    // would destroy the callback in mid-call, so the exit comes at once and the deletion after the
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
    // The bottom screen is updated first, so c leaves the stack before its own turn has come.
    bottom->onUpdate = [&] { states.pop(); };
    log.clear();
    states.update(0.016f);
    // The round covers the screens present at its start: c is updated even after its exit, and is
    // deleted once the round ends.
    EXPECT_EQ(log, (std::vector<std::string>{"a:update", "c:exit", "b:update", "c:update", "c:deleted"}));
    EXPECT_EQ(states.size(), 2);
}

TEST_F(StackTest, RemoveTakesOffAScreenBelowTheTopAndWaitsOutADraw) {
    gfxtest::Env env;
    ASSERT_NE(env.renderer, nullptr);
    push("base");
    Probe* middle = push("middle");
    push("top");
    // Asked while the stack draws: carried out after the draw.
    middle->onDrawDo = [&] {
        middle->onDrawDo = nullptr;
        states.remove(middle);
    };
    log.clear();
    drawFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"base:draw", "middle:draw", "top:draw", "middle:exit"}));
    ASSERT_EQ(states.size(), 2);
    EXPECT_STREQ(states.stack[0]->name(), "base");
    EXPECT_STREQ(states.top()->name(), "top");
    // The graveyard keeps it until the next dispatch is over.
    ASSERT_EQ(states.graveyard.size(), 1u);
    // An update with no elapsed time is enough of a dispatch to empty the graveyard.
    states.update(0.0f);
    EXPECT_TRUE(states.graveyard.empty());
    EXPECT_EQ(log.back(), "middle:deleted");

    // A screen no longer on the stack, and null, change nothing.
    log.clear();
    states.remove(middle);
    states.remove(nullptr);
    EXPECT_EQ(states.size(), 2);
    EXPECT_TRUE(log.empty());
}

TEST_F(StackTest, ReplaceAllClosesTopDownAndPushesFresh) {
    push("a");
    Probe* b = push("b");
    b->fresh = false;
    b->onTouchDo = [&] { states.replaceAll(std::make_unique<Probe>("new", log)); };
    log.clear();
    states.onTouch(input::MotionEvent(0, 0, 0));
    // Both old screens exit before the new one enters, and they are deleted in closing order once
    // b's handler is done.
    EXPECT_EQ(log, (std::vector<std::string>{"b:touch0", "b:exit", "a:exit", "new:enter", "b:deleted", "a:deleted"}));
    EXPECT_EQ(states.size(), 1);
    // The new screen starts out fresh, so the remainder of the touch that opened it will not reach
    // it.
    EXPECT_TRUE(states.top()->fresh);
}

TEST_F(StackTest, UnhandledInputAndEmptyStack) {
    EXPECT_FALSE(states.onTouch(input::MotionEvent(0, 0, 0)));
    EXPECT_FALSE(states.onKeyDown(66));
    states.pop();  // nothing to pop
    push("only");
    // The probe overrides no click, scroll or key handler, so these stay unhandled even with a
    // screen on the stack.
    EXPECT_FALSE(states.onRightClick(1, 2));
    EXPECT_FALSE(states.onScroll(1, 2, 3));
    EXPECT_FALSE(states.onKeyDown(66));
    EXPECT_FALSE(states.onKeyUp(66));
    states.replace(std::make_unique<Probe>("other", log));
    EXPECT_STREQ(states.top()->name(), "other");
    EXPECT_EQ(states.find("only"), nullptr);
    EXPECT_NE(states.find("other"), nullptr);
}

TEST_F(StackTest, ScreensChangedWhileDrawingAreChangedAfterTheDraw) {
    gfxtest::Env env;
    ASSERT_NE(env.renderer, nullptr);
    Probe* bottom = push("bottom");
    Probe* top = push("top");
    bottom->onDrawDo = [&] {
        bottom->onDrawDo = nullptr;
        states.push(make("popup"));
        // Still 2 right after the push, which shows that the request was queued.
        log.push_back("size " + std::to_string(states.size()));
    };
    top->onDrawDo = [&] {
        top->onDrawDo = nullptr;
        states.pop();
    };
    log.clear();
    drawFrame();
    // Both screens drew over an unchanged stack; then the push, then the pop
    // (which now closes the popup just pushed, as asked in that order).
    EXPECT_EQ(log, (std::vector<std::string>{"bottom:draw", "size 2", "top:draw", "popup:enter", "popup:exit"}));
    EXPECT_STREQ(states.top()->name(), "top");

    top->onDrawDo = [&] {
        top->onDrawDo = nullptr;
        states.replace(make("next"));
    };
    drawFrame();
    EXPECT_STREQ(states.top()->name(), "next");
    // Replacing swaps the top screen and keeps what lies below: bottom and next make 2.
    EXPECT_EQ(states.size(), 2);
    states.update(0.0f);  // the replaced screen goes with the next flush
    EXPECT_EQ(log.back(), "top:deleted");
}

TEST_F(StackTest, ScreensPushedFromEnterOrExitLandOnTop) {
    // Built with make instead of push, because the callback has to be in place before push calls
    // onEnter.
    auto parent = make("parent");
    parent->onEnterDo = [&] { states.push(make("child")); };
    states.push(std::move(parent));
    EXPECT_EQ(log, (std::vector<std::string>{"parent:enter", "child:enter"}));
    EXPECT_STREQ(states.top()->name(), "child");
    EXPECT_EQ(states.size(), 2);

    Probe* child = static_cast<Probe*>(states.top());
    child->onExitDo = [&] { states.push(make("farewell")); };
    log.clear();
    states.pop();
    // The child is off the stack before its farewell goes on, so the pop does not close the
    // newcomer. No child:deleted appears, since the popped screen still waits in the graveyard.
    EXPECT_EQ(log, (std::vector<std::string>{"child:exit", "farewell:enter"}));
    EXPECT_STREQ(states.top()->name(), "farewell");
    EXPECT_EQ(states.size(), 2);

    // replaceAll closes everything first; what an onExit asked comes after.
    static_cast<Probe*>(states.top())->onExitDo = [&] { states.push(make("late")); };
    log.clear();
    states.replaceAll(make("fresh"));
    // The push asked by farewell's exit waits until fresh has entered, so late ends up above it
    // instead of being closed with the rest.
    EXPECT_EQ(log, (std::vector<std::string>{"farewell:exit", "parent:exit", "fresh:enter", "late:enter"}));
    EXPECT_STREQ(states.top()->name(), "late");
    EXPECT_EQ(states.size(), 2);
}

TEST_F(StackTest, DestroyingTheStackDeletesBottomToTopWithoutExit) {
    // Declared outside the block so that it outlives the stack whose destruction it records.
    std::vector<std::string> journal;
    {
        game::GameStateManager stack;
        for (char const* id : {"a", "b", "c", "d"}) stack.push(std::make_unique<Probe>(id, journal));
        stack.pop();  // d waits in the graveyard
        journal.clear();
    }
    // The remaining stack goes first, from the bottom up, then the graveyard with d. No exit
    // entries appear.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:deleted", "b:deleted", "c:deleted", "d:deleted"}));
}

}  // namespace
