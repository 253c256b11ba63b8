// One save slot's entries in the saves store: entry "day_count" of slot 2 is
// the key "s2_day_count". The readers take a range for every number, as a
// slot is outside input; a number outside it, or one that does not parse,
// gives the caller's default like a missing entry.
#pragma once

#include <cfloat>
#include <climits>
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {
class Prefs;
}

namespace game {

// "s<slot>_", the start of every key of the slot.
std::string slotPrefix(int slot);

class SlotReader {
public:
    SlotReader(platform::Prefs const& store, int slot);

    int slot() const { return slot_; }
    std::string key(std::string_view entry) const;
    bool has(std::string_view entry) const;
    int getInt(std::string_view entry, int def, int lo = INT_MIN, int hi = INT_MAX) const;
    float getFloat(std::string_view entry, float def, float lo = -FLT_MAX, float hi = FLT_MAX) const;
    // True only for "true" and "1".
    bool getBool(std::string_view entry, bool def) const;
    // "" when missing.
    std::string getString(std::string_view entry) const;

    // The readers count here the records they left out for lying beyond what
    // play makes, so the load can say so once.
    void leaveOut(std::size_t records) const { leftOut_ += records; }
    std::size_t leftOut() const { return leftOut_; }

private:
    platform::Prefs const& store_;
    int slot_;
    std::string prefix_;
    mutable std::size_t leftOut_ = 0;
};

// Changes the store's memory only; the save commits once at the end.
class SlotWriter {
public:
    SlotWriter(platform::Prefs& store, int slot);

    int slot() const { return slot_; }
    void putInt(std::string_view entry, int value);
    // Six significant digits ("%.6g").
    void putFloat(std::string_view entry, float value);
    void putBool(std::string_view entry, bool value);
    void putString(std::string_view entry, std::string const& value);

private:
    platform::Prefs& store_;
    int slot_;
    std::string prefix_;
};

}  // namespace game
