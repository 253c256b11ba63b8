// The store a scene's own save round trip goes to, so that a staged game
// never lands in the player's store.
#pragma once

#include <optional>

#include "game/save_manager.h"
#include "platform/fs.h"

namespace game {

class GameView;

// The view's store, unless that is the player's, which a scene's own save
// never writes: then one of the scene's own, gone with this object. (The
// game's scene runs play on a store of the run's own, so this guards a view
// made over the player's folder.)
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
