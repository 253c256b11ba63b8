/*
 * Checks the idle sub-state's starting values, its effect on the player's walking flag, and that
 * it deletes the objects handed to it. Two stub classes append a line to a log owned by the test
 * when they are destroyed, so deletions can still be counted once the sub-state has left its
 * scope. The log has to be declared before the sub-state, because those destructors write through
 * a reference to it.
 */
#include "game/substates/idle_sub_state.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/view/game_view.h"

namespace {

class Noted : public game::SubStateBase {
public:
    explicit Noted(std::vector<std::string>& log) : log_(log) {}
    ~Noted() override { log_.push_back("activity deleted"); }
    void update(float) override {}
    void draw(gfx::Canvas&, gfx::Paint&) override {}
    char const* name() const override { return "Noted"; }

private:
    std::vector<std::string>& log_;
};

class NotedScreen : public game::GameState {
public:
    explicit NotedScreen(std::vector<std::string>& log) : log_(log) {}
    ~NotedScreen() override { log_.push_back("screen deleted"); }
    void update(float) override {}
    void draw(gfx::Canvas&, gfx::Paint&) override {}
    bool onTouch(input::MotionEvent const&) override { return false; }
    char const* name() const override { return "Noted"; }

private:
    std::vector<std::string>& log_;
};

TEST(IdleSubStateTest, StartsWaitingAndStopsTheWalkWhenEntered) {
    game::GameView view;
    view.onResize(640, 480);
    game::IdleSubState idle(view);
    EXPECT_STREQ(idle.name(), "Idle");
    EXPECT_FALSE(idle.isDone());
    EXPECT_EQ(idle.next, nullptr);
    EXPECT_EQ(idle.pendingScreen, nullptr);
    EXPECT_EQ(idle.selectedId, 0u);

    view.player->walking = true;
    idle.onEnter();
    EXPECT_FALSE(view.player->walking);
    idle.update(1.0f);
    EXPECT_FALSE(idle.isDone());
    // The flag is set from outside: a full second of update left it false, so waiting alone does
    // not end this sub-state.
    idle.done = true;
    EXPECT_TRUE(idle.isDone());
}

TEST(IdleSubStateTest, DestroysTheOutcomeItStillOwns) {
    game::GameView view;
    std::vector<std::string> log;
    {
        game::IdleSubState idle(view);
        idle.next = std::make_unique<Noted>(log);
        idle.pendingScreen = std::make_unique<NotedScreen>(log);
        idle.next = std::make_unique<Noted>(log);  // filling it again drops the one before
        EXPECT_EQ(log, (std::vector<std::string>{"activity deleted"}));
    }
    // One entry comes from the replaced activity; the second activity and the screen add theirs at
    // the closing brace, in an order that is not checked.
    EXPECT_EQ(log.size(), 3u);
}

}  // namespace
