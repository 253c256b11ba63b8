// The game's persistent key-value store: a sorted map of text keys to text
// values bound to one file, read whole when built and written whole,
// atomically, by commit(). Used for the settings and for the save slots.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform {

class Prefs {
public:
    enum Mode { PLAIN = 0, SEALED = 1 };
    using Entries = std::map<std::string, std::string>;
    // A run of entries in key order, for range-for.
    struct EntryRange {
        Entries::const_iterator first;
        Entries::const_iterator last;
        Entries::const_iterator begin() const { return first; }
        Entries::const_iterator end() const { return last; }
    };

    // Loads the store. When the entries came from the plain forerunner file
    // `legacyPath`, commits at once so the sealed file exists from then on.
    Prefs(std::string path, Mode mode, std::string legacyPath = {});

    // Re-reads the file from scratch; true when a text was parsed. A sealed
    // file that fails to open is moved aside and leaves the store empty.
    bool reload();
    // Writes the whole store to `path` + ".tmp", flushes and renames it over
    // the store file. On failure the previous file stays complete (errno as
    // the write left it). Refused while the file that is there could not be
    // read.
    bool commit();

    bool has(std::string const& key) const;
    // Typed getters never fail: an absent or unreadable value gives `def`,
    // and so do NaN and the infinities.
    std::string getString(std::string const& key, std::string const& def) const;
    int getInt(std::string const& key, int def) const;
    float getFloat(std::string const& key, float def) const;
    bool getBool(std::string const& key, bool def) const;

    // Putters change memory only. A key holding a line feed, a carriage
    // return or "=", or beginning with "#", cannot be stored faithfully and
    // is refused.
    void putString(std::string const& key, std::string const& value);
    void putInt(std::string const& key, int value);
    void putFloat(std::string const& key, float value);
    void putBool(std::string const& key, bool value);

    // Erases every entry whose key begins with `prefix` (all for "").
    void removePrefix(std::string const& prefix);
    // The entries whose key begins with `prefix` (all for ""), in ascending
    // byte order of their keys. Valid until the store next changes.
    EntryRange entriesWithPrefix(std::string const& prefix) const;

    std::string const& path() const { return path_; }

    // The last reload found a damaged sealed file and moved it aside.
    bool tampered() const { return tampered_; }
    // The last reload found the file but could not read it (permissions, an
    // I/O error). The store is empty and commit refuses to write over the
    // file, so the player's data in it is kept.
    bool unreadable() const { return unreadable_; }

private:
    void parse(std::string const& text);
    std::string text() const;

    std::string path_;
    Mode mode_;
    std::string legacyPath_;
    bool tampered_ = false;
    bool migrated_ = false;
    bool unreadable_ = false;
    Entries entries_;
};

// The one-line file form of a value, also used by the slot backups: a
// backslash is doubled, a line feed and a carriage return become a backslash
// followed by "n" and "r".
void appendEscapedValue(std::string& out, std::string_view value);
// The reverse; a backslash before any other byte gives that byte, a backslash
// at the very end stays.
std::string unescapeValue(std::string_view text);

// dataDir + "/settings.dat", sealed, migrating "settings.txt".
Prefs openSettings(std::string const& dataDir);
// dataDir + "/saves.dat", sealed, migrating "saves.txt".
Prefs openSaves(std::string const& dataDir);
// The plain forerunner left behind by a migration, "saves.txt.alt"; read only.
Prefs openLegacySaves(std::string const& dataDir);
// Removes the temporaries a commit of the settings or the saves left when it
// was killed before its rename; called at start, before anything is written.
void removeStaleStoreTemporaries(std::string const& dataDir);

}  // namespace platform
