/*
 * Chooses once, at construction: a view whose store lies in paths::dataDir() gets a temporary
 * store, any other keeps its own.
 */
#include "game/states/scene_saves.h"

#include "game/view/game_view.h"
#include "platform/paths.h"

namespace game {

SceneSaves::SceneSaves(GameView& view) : view_(view) {
    if (view.saveManager.dataDir() != paths::dataDir()) return;
    dir_.emplace("scene");
    own_.emplace(dir_->path());
}

SaveManager& SceneSaves::store() { return own_ ? *own_ : view_.saveManager; }

}  // namespace game
