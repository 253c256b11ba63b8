// A game for the save tests: a bare 240 x 240 world and a player on tile
// (13, 8), in a data folder of its own, whose window, a 1280 x 720 view,
// only notes the pictures asked of it and writes a stand-in file for each.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/strings.h"
#include "game/game_model.h"
#include "game/save_slot.h"
#include "game/world/world.h"
#include "platform/fs.h"
#include "platform/kv_store.h"
#include "support/temp_home.h"

namespace savetest {

// The coins of the slot's inventory among its store entries: -1 when there
// is no inventory, 0 when it holds no coins.
inline int coinsIn(std::map<std::string, std::string> const& entries, int slot) {
    auto const it = entries.find(game::slotPrefix(slot) + "inventory");
    if (it == entries.end()) return -1;
    for (std::string const& stack : core::split(it->second, '|')) {
        if (stack.rfind("COIN,", 0) != 0) continue;
        int coins = 0;
        return core::toInt(stack.substr(5), &coins) ? coins : -1;
    }
    return 0;
}

// The same, read from a store.
inline int coinsIn(platform::Prefs const& store, int slot) {
    std::string const key = game::slotPrefix(slot) + "inventory";
    if (!store.has(key)) return -1;
    return coinsIn({{key, store.getString(key, "")}}, slot);
}

struct Game : game::GameModel {
    explicit Game(std::string const& dir = testsupport::makeTempDir("data")) : GameModel(dir), dataDir(dir) {
        world = std::make_unique<game::World>(240, 240, tileSize, game::World::BareGround{});
        player = std::make_unique<game::Player>(13, 8);
        player->pixelX = 13.0f * static_cast<float>(tileSize);
        player->pixelY = 8.0f * static_cast<float>(tileSize);
    }
    bool captureThumbnail(std::string const& path, int width) override {
        pictures.emplace_back(path, width);
        return platform::fs::writeAtomic(path, "picture");
    }
    ViewSize viewSize() const override { return {1280.0f, 720.0f}; }

    std::string file() const {
        std::string text;
        platform::fs::readFile(dataDir + "/saves.dat", &text);
        return text;
    }
    // The slot's entries as the file on disk holds them.
    std::map<std::string, std::string> onDisk(std::string const& prefix) const {
        std::map<std::string, std::string> out;
        platform::Prefs const disk = platform::openSaves(dataDir);
        for (auto const& [k, v] : disk.entriesWithPrefix(prefix)) out.emplace(k, v);
        return out;
    }
    std::map<std::string, std::string> inMemory(std::string const& prefix) {
        std::map<std::string, std::string> out;
        for (auto const& [k, v] : saveManager.store().entriesWithPrefix(prefix)) out.emplace(k, v);
        return out;
    }
    // Puts entries into slot `slot` of the store's memory, as texts.
    void put(int slot, std::map<std::string, std::string> const& entries) {
        for (auto const& [entry, value] : entries)
            saveManager.store().putString("s" + std::to_string(slot) + "_" + entry, value);
    }

    std::string dataDir;
    std::vector<std::pair<std::string, int>> pictures;
};

}  // namespace savetest
