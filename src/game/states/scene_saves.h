// The store a scene's own save round trip goes to, so that a staged game
// never lands in the player's store.
#pragma once

#include <optional>

#include "game/save_manager.h"
#include "platform/fs.h"

namespace game {

class GameView;

// The view's store, unless that is the player's (a scene over a loaded
// slot), which only a save the player asks for may write; then one of the
// scene's own, gone with this object.
class SceneSaves {
public:
    explicit SceneSaves(GameView& view);
    SaveManager& store();

private:
    GameView& view_;
    std::optional<platform::fs::TempDir> dir_;
    std::optional<SaveManager> own_;
};

}  // namespace game
