// The screen stack: every screen is updated and drawn bottom to top, only the
// top one gets input. Screens taken off wait in a graveyard until the running
// update or input dispatch is over, so a screen may close itself.
#pragma once

#include <memory>
#include <vector>

#include "game/game_state.h"

namespace game {

class GameStateManager {
public:
    void push(std::unique_ptr<GameState> s);
    void pop();
    void replace(std::unique_ptr<GameState> s);
    void replaceAll(std::unique_ptr<GameState> s);

    void update(float dt);
    void draw(gfx::Canvas& canvas, gfx::Paint& paint);

    bool onTouch(input::MotionEvent const& e);
    bool onRightClick(float x, float y);
    bool onScroll(float amount, float x, float y);
    bool onKeyDown(int key);
    bool onKeyUp(int key);

    void flushDeleted();

    GameState* top() const { return stack.empty() ? nullptr : stack.back().get(); }
    int size() const { return static_cast<int>(stack.size()); }
    bool empty() const { return stack.empty(); }
    // The topmost screen with this name, or null.
    GameState* find(char const* name) const;

    std::vector<std::unique_ptr<GameState>> graveyard;
    std::vector<std::unique_ptr<GameState>> stack;

private:
    void closeTop();
};

}  // namespace game
