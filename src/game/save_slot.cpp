/*
 * Turns entry names into slot keys and passes each read or write to the store it was given.
 * Numbers are fetched as text and parsed by save_text, whose range check picks between value and
 * default; flags and strings come straight from the store. Reader and writer share one prefix
 * rule, so each finds the other's entries.
 */
#include "game/save_slot.h"

#include "core/strings.h"
#include "game/save_text.h"
#include "platform/kv_store.h"

namespace game {

// The closing underscore keeps slots 1 and 10 apart: "s1_" does not start "s10_".
std::string slotPrefix(int slot) { return "s" + core::str(slot) + "_"; }

SlotReader::SlotReader(platform::Prefs const& store, int slot)
    : store_(store), slot_(slot), prefix_(slotPrefix(slot)) {}

std::string SlotReader::key(std::string_view entry) const { return prefix_ + std::string(entry); }

bool SlotReader::has(std::string_view entry) const { return store_.has(key(entry)); }

int SlotReader::getInt(std::string_view entry, int def, int lo, int hi) const {
    std::string const k = key(entry);
    if (!store_.has(k)) return def;
    // The default itself is not range-checked, so a caller can pass -1 with lo 0 to tell a missing
    // entry from a stored 0.
    return save_text::toInt(store_.getString(k, ""), def, lo, hi);
}

float SlotReader::getFloat(std::string_view entry, float def, float lo, float hi) const {
    std::string const k = key(entry);
    if (!store_.has(k)) return def;
    return save_text::toFloat(store_.getString(k, ""), def, lo, hi);
}

bool SlotReader::getBool(std::string_view entry, bool def) const { return store_.getBool(key(entry), def); }

std::string SlotReader::getString(std::string_view entry) const { return store_.getString(key(entry), ""); }

// Holds the store by reference, as the reader does, so the store must outlive it.
SlotWriter::SlotWriter(platform::Prefs& store, int slot) : store_(store), slot_(slot), prefix_(slotPrefix(slot)) {}

void SlotWriter::putInt(std::string_view entry, int value) { store_.putInt(prefix_ + std::string(entry), value); }

void SlotWriter::putFloat(std::string_view entry, float value) {
    store_.putFloat(prefix_ + std::string(entry), value);
}

void SlotWriter::putBool(std::string_view entry, bool value) { store_.putBool(prefix_ + std::string(entry), value); }

void SlotWriter::putString(std::string_view entry, std::string const& value) {
    store_.putString(prefix_ + std::string(entry), value);
}

}  // namespace game
