#include "game/save_manager.h"

#include <string>

#include "platform/paths.h"

namespace game {

SaveManager::SaveManager() : store_(platform::openSaves(paths::dataDir())) {}

bool SaveManager::hasSave(int slot) const { return store_.getBool("s" + std::to_string(slot) + "_exists", false); }

}  // namespace game
