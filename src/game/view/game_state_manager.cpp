/*
 * Runs a stack of screens through one queue of changes: each request is appended to pending_, and
 * applyPending carries entries out front to back once busy_ is zero. busy_ counts running draws,
 * onEnter and onExit calls, so a change asked from inside one of them stays queued. Updates and
 * input hold nothing, so a change asked there takes effect at once. The screen taken off then
 * moves to the graveyard, which keeps it alive until flushDeleted ends the dispatch.
 */
#include "game/view/game_state_manager.h"

#include <cstring>

#include "gfx/input.h"
#include "gfx/text.h"

namespace game {

namespace {

// Counts a stretch during which stack changes are held back.
class Hold {
public:
    // A count instead of a flag lets holds nest: a draw run from inside an onExit leaves the stack
    // held when it ends.
    explicit Hold(int& busy) : busy_(busy) { ++busy_; }
    ~Hold() { --busy_; }
    Hold(Hold const&) = delete;
    Hold& operator=(Hold const&) = delete;

private:
    int& busy_;
};

}  // namespace

GameStateManager::~GameStateManager() {
    ++busy_;  // whatever a dying screen asks of the stack is not carried out
    for (std::size_t i = 0; i < stack.size(); ++i) stack[i].reset();
    for (std::size_t i = 0; i < graveyard.size(); ++i) graveyard[i].reset();
    // A queued screen's destructor may queue another change, so the list is moved out before it is
    // destroyed and the loop repeats until nothing is added.
    while (!pending_.empty()) {
        auto dropped = std::move(pending_);
        pending_.clear();
    }
}

void GameStateManager::pushNow(std::unique_ptr<GameState> s) {
    if (!s) return;
    s->fresh = true;
    stack.push_back(std::move(s));
    GameState* entered = stack.back().get();
    Hold hold(busy_);
    entered->onEnter();
}

// The stack must not be empty, or size() - 1 wraps to the largest index; carryOut checks this
// before each call.
void GameStateManager::closeTop() { closeAt(stack.size() - 1); }

void GameStateManager::closeAt(std::size_t index) {
    {
        // The screen still stands at index while onExit runs. Without the hold, a pop or push
        // asked there could shift the stack before the move and erase below use that index.
        Hold hold(busy_);
        stack[index]->onExit();
    }
    graveyard.push_back(std::move(stack[index]));
    stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(index));
}

void GameStateManager::carryOut(Pending p) {
    switch (p.change) {
    case Change::Push:
        pushNow(std::move(p.screen));
        break;
    case Change::Pop:
        if (!stack.empty()) closeTop();
        break;
    case Change::Replace:
        if (!stack.empty()) closeTop();
        pushNow(std::move(p.screen));
        break;
    case Change::ReplaceAll:
        while (!stack.empty()) closeTop();
        pushNow(std::move(p.screen));
        break;
    // Only the pointer is compared, so target may belong to a screen already deleted.
    case Change::Remove:
        for (std::size_t i = stack.size(); i-- > 0;)
            if (stack[i].get() == p.target) {
                closeAt(i);
                break;
            }
        break;
    }
    applyPending();
}

void GameStateManager::applyPending() {
    while (!held() && !pending_.empty()) {
        // The entry leaves the queue before it is carried out, because onEnter or onExit may
        // append to pending_ and move its storage.
        Pending next = std::move(pending_.front());
        pending_.erase(pending_.begin());
        carryOut(std::move(next));
    }
}

void GameStateManager::push(std::unique_ptr<GameState> s) {
    if (!s) return;
    pending_.push_back({Change::Push, std::move(s)});
    applyPending();
}

// Emptiness is tested when the pop is carried out, so a pop held behind a push takes off that
// pushed screen.
void GameStateManager::pop() {
    pending_.push_back({Change::Pop, nullptr});
    applyPending();
}

void GameStateManager::replace(std::unique_ptr<GameState> s) {
    pending_.push_back({Change::Replace, std::move(s)});
    applyPending();
}

void GameStateManager::replaceAll(std::unique_ptr<GameState> s) {
    pending_.push_back({Change::ReplaceAll, std::move(s)});
    applyPending();
}

void GameStateManager::remove(GameState* s) {
    if (!s) return;
    pending_.push_back({Change::Remove, nullptr, s});
    applyPending();
}

void GameStateManager::update(float dt) {
    applyPending();
    // Screens may change the stack while updating. One closed earlier in this pass still gets its
    // update from the graveyard, and one pushed now waits for the next pass.
    std::vector<GameState*> snapshot;
    snapshot.reserve(stack.size());
    for (auto& s : stack) snapshot.push_back(s.get());
    for (GameState* s : snapshot) s->update(dt);
    flushDeleted();
}

void GameStateManager::draw(gfx::Canvas& canvas, gfx::Paint& paint) const {
    Hold hold(busy_);
    for (auto const& s : stack) {
        gfx::beginTextLayer();
        s->draw(canvas, paint);
    }
}

bool GameStateManager::onTouch(input::MotionEvent const& e) {
    applyPending();
    if (stack.empty()) return false;
    GameState* t = stack.back().get();
    if (t->fresh) {
        if (e.action != input::kActionDown && e.action != input::kActionPointerDown) {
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
    applyPending();
    if (stack.empty()) return false;
    bool r = stack.back()->onRightClick(x, y);
    flushDeleted();
    return r;
}

bool GameStateManager::onScroll(float amount, float x, float y) {
    applyPending();
    if (stack.empty()) return false;
    bool r = stack.back()->onScroll(amount, x, y);
    flushDeleted();
    return r;
}

bool GameStateManager::onKeyDown(int key) {
    applyPending();
    if (stack.empty()) return false;
    bool r = stack.back()->onKeyDown(key);
    flushDeleted();
    return r;
}

bool GameStateManager::onKeyUp(int key) {
    applyPending();
    if (stack.empty()) return false;
    bool r = stack.back()->onKeyUp(key);
    flushDeleted();
    return r;
}

void GameStateManager::flushDeleted() {
    // Deleting a screen may close further screens into the graveyard.
    while (!graveyard.empty()) {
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
