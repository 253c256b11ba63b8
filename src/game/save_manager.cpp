#include "game/save_manager.h"

#include <cstdio>

#include "game/game_model.h"

namespace game {

namespace {

std::string slotKey(int slot, char const* entry) { return "s" + std::to_string(slot) + "_" + entry; }

}  // namespace

SaveManager::SaveManager(std::string const& dataDir) : backups(dataDir), store_(platform::openSaves(dataDir)) {}

bool SaveManager::hasSave(int slot) const { return store_.getBool(slotKey(slot, "exists"), false); }

int SaveManager::mostRecentSlot() const {
    int result = -1;
    int best = -1;
    for (int slot = 0; slot <= kAutoSlot; ++slot) {
        if (!hasSave(slot)) continue;
        int stamp = store_.getInt(slotKey(slot, "timestamp"), 0);
        if (stamp >= best) {
            result = slot;
            best = stamp;
        }
    }
    return result;
}

SlotInfo SaveManager::slotInfo(int slot) const {
    SlotInfo info;
    info.slot = slot;
    info.exists = hasSave(slot);
    info.name = store_.getString(slotKey(slot, "name"), "");
    info.date = store_.getString(slotKey(slot, "date"), "");
    info.dayCount = store_.getInt(slotKey(slot, "day_count"), 1);
    return info;
}

bool SaveManager::deleteSlot(int slot) {
    store_.removePrefix("s" + std::to_string(slot) + "_");
    if (store_.commit()) return true;
    std::fprintf(stderr, "Warnung: Platz %d ließ sich nicht löschen — %s wurde nicht geschrieben.\n", slot,
                 store_.path().c_str());
    return false;
}

bool SaveManager::restoreBackup(BackupInfo const& backup, int targetSlot) {
    backups.snapshot(targetSlot, "pre_restore", store_);
    return backups.restoreIntoSlot(backup, targetSlot, store_);
}

bool SaveManager::load(GameModel&, int slot, float*) {
    // Slot contents are read by the save format; until a slot can hold a game
    // there is nothing to load.
    if (!hasSave(slot)) return false;
    return false;
}

bool SaveManager::autoSave(GameModel&, float) {
    // Nothing is written for a dead player, and nothing yet for a live one:
    // the save format decides what a slot holds.
    return false;
}

}  // namespace game
