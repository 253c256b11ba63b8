// The screen stack: every screen is updated and drawn bottom to top, only the
// top one gets input. Screens taken off wait in a graveyard until the running
// update or input dispatch is over, so a screen may close itself. A change
// asked while the stack draws, or while a screen enters or leaves, is held
// back and applied as soon as that is over.
#pragma once

#include <memory>
#include <vector>

#include "game/view/game_state.h"

namespace game {

class GameStateManager {
public:
    GameStateManager() = default;
    GameStateManager(GameStateManager const&) = delete;
    GameStateManager& operator=(GameStateManager const&) = delete;
    // Deletes the screens on the stack bottom to top, then the graveyard,
    // without onExit.
    ~GameStateManager();

    void push(std::unique_ptr<GameState> s);
    void pop();
    void replace(std::unique_ptr<GameState> s);
    void replaceAll(std::unique_ptr<GameState> s);
    // Takes this screen off wherever it stands, as pop takes the top one
    // (onExit, then the graveyard); a screen no longer on the stack is left
    // alone. Lets a screen close itself after others were pushed over it.
    void remove(GameState* s);

    void update(float dt);
    // Reads the stack only: a push, pop or replace a screen asks for while it
    // draws waits for applyPending.
    void draw(gfx::Canvas& canvas, gfx::Paint& paint) const;
    // Carries out the changes held back during a draw, in the order asked.
    void applyPending();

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
    enum class Change { Push, Pop, Replace, ReplaceAll, Remove };
    struct Pending {
        Change change;
        std::unique_ptr<GameState> screen;
        GameState* target = nullptr;  // Remove only
    };

    // True while the stack must not change under a running draw, onEnter or onExit.
    bool held() const { return busy_ > 0; }
    void closeTop();
    void closeAt(std::size_t index);
    void pushNow(std::unique_ptr<GameState> s);
    void carryOut(Pending p);

    mutable int busy_ = 0;
    std::vector<Pending> pending_;
};

}  // namespace game
