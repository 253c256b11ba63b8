/*
 * Keeps the screens in a vector whose back is the top one. Closing a screen runs its onExit and
 * moves it to the graveyard instead of destroying it, since its own method may still be on the
 * call stack; update and the input handlers flush the graveyard once their calls have returned.
 */
#include "game/game_state_manager.h"

#include <cstring>

#include "gfx/input.h"

namespace game {

void GameStateManager::push(std::unique_ptr<GameState> s) {
    if (!s) return;
    s->fresh = true;
    stack.push_back(std::move(s));
    stack.back()->onEnter();
}

void GameStateManager::closeTop() {
    stack.back()->onExit();
    graveyard.push_back(std::move(stack.back()));
    stack.pop_back();
}

void GameStateManager::pop() {
    if (!stack.empty()) closeTop();
}

void GameStateManager::replace(std::unique_ptr<GameState> s) {
    if (!stack.empty()) closeTop();
    push(std::move(s));
}

void GameStateManager::replaceAll(std::unique_ptr<GameState> s) {
    while (!stack.empty()) closeTop();
    push(std::move(s));
}

void GameStateManager::update(float dt) {
    // Screens may push or close others while updating, which would invalidate iterators into
    // stack. The copied pointers stay valid because closed screens live on until the flush; one
    // closed midway still gets this update, one pushed waits for the next.
    std::vector<GameState*> snapshot;
    snapshot.reserve(stack.size());
    for (auto& s : stack) snapshot.push_back(s.get());
    for (GameState* s : snapshot) s->update(dt);
    flushDeleted();
}

void GameStateManager::draw(gfx::Canvas& canvas, gfx::Paint& paint) {
    for (auto& s : stack) s->draw(canvas, paint);
}

bool GameStateManager::onTouch(input::MotionEvent const& e) {
    if (stack.empty()) return false;
    GameState* t = stack.back().get();
    // A newly pushed screen sees no touch until an event with action 0 or 5; earlier ones are
    // swallowed and reported as handled.
    if (t->fresh) {
        if (e.action != 0 && e.action != 5) {
            flushDeleted();
            return true;
        }
        t->fresh = false;
    }
    bool r = t->onTouch(e);
    flushDeleted();
    return r;
}

bool GameStateManager::onRightClick(float x, float y) {
    if (stack.empty()) return false;
    bool r = stack.back()->onRightClick(x, y);
    flushDeleted();
    return r;
}

bool GameStateManager::onScroll(float amount, float x, float y) {
    if (stack.empty()) return false;
    bool r = stack.back()->onScroll(amount, x, y);
    flushDeleted();
    return r;
}

bool GameStateManager::onKeyDown(int key) {
    if (stack.empty()) return false;
    bool r = stack.back()->onKeyDown(key);
    flushDeleted();
    return r;
}

bool GameStateManager::onKeyUp(int key) {
    if (stack.empty()) return false;
    bool r = stack.back()->onKeyUp(key);
    flushDeleted();
    return r;
}

void GameStateManager::flushDeleted() {
    // Deleting a screen may close further screens into the graveyard.
    while (!graveyard.empty()) {
        // Destroying from a local vector lets destructors append to graveyard safely; the loop
        // then takes those too.
        auto dead = std::move(graveyard);
        graveyard.clear();
        dead.clear();
    }
}

GameState* GameStateManager::find(char const* name) const {
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (std::strcmp((*it)->name(), name) == 0) return it->get();
    return nullptr;
}

}  // namespace game
