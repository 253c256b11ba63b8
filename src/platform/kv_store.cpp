// The key-value store: text format, typed values, loading with migration and
// tamper handling, and the atomic commit.
#include "platform/kv_store.h"

#include <cfloat>
#include <climits>
#include <cstring>
#include <ctime>
#include <utility>

#include "core/fields.h"
#include "platform/fs.h"
#include "platform/sealed_store.h"

namespace platform {

namespace {

char const kHeader[] = "# Tarrowby\n";

// Refuses keys that parse would not give back: "a=b" with value "c" would load as key "a" with
// value "b=c", and a key beginning with "#" would be skipped as a comment. The empty key passes,
// since a line "=v" loads again.
bool validKey(std::string const& key) {
    if (!key.empty() && key[0] == '#') return false;
    return key.find_first_of("\n\r=") == std::string::npos;
}


// A directory counts as taken too, because a file cannot be renamed over one.
bool exists(std::string const& path) { return fs::isFile(path) || fs::isDir(path); }

// A name for a damaged store that does not overwrite an earlier one:
// path.manipuliert, else path.manipuliert.<local time>[-n].
std::string asideName(std::string const& path) {
    std::string base = path + ".manipuliert";
    if (!exists(base)) return base;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string name = base + "." + stamp;
    // The stamp moves in steps of one second, so a further damaged store within the same second
    // gets "-2", then "-3".
    for (int n = 2; exists(name); ++n) name = base + "." + stamp + "-" + std::to_string(n);
    return name;
}

}  // namespace

Prefs::Prefs(std::string path, Mode mode, std::string legacyPath)
    : path_(std::move(path)), mode_(mode), legacyPath_(std::move(legacyPath)) {
    reload();
    // A failed commit leaves migrated_ set, so the next commit tries again to write the store and
    // set the legacy file aside.
    if (migrated_) commit();
}

// Entries and flags are cleared before the file is looked at, so puts not yet committed are lost
// and a false return leaves the store empty.
bool Prefs::reload() {
    entries_.clear();
    tampered_ = false;
    migrated_ = false;
    unreadable_ = false;

    std::string bytes;
    bool read = fs::readFile(path_, &bytes);
    if (!read && fs::isFile(path_)) {
        // A file that is there but cannot be read (permissions, an I/O error)
        // is not the same as none: it stays as it is and no commit replaces it.
        unreadable_ = true;
        return false;
    }
    if (read) {
        if (mode_ == PLAIN) {
            parse(bytes);
            return true;
        }
        std::string text;
        // Code 1, an empty file, is neither parsed nor moved aside: it falls through to the legacy
        // file as if no store existed.
        int rc = saveDecrypt(bytes, &text);
        if (rc == 0) {
            parse(text);
            return true;
        }
        if (rc == 2) {
            // Never delete it: a save that fails to open may still be rescued.
            tampered_ = true;
            fs::replaceAtomic(path_, asideName(path_));
            return false;
        }
    }

    if (mode_ == SEALED && !legacyPath_.empty()) {
        std::string legacy;
        if (fs::readFile(legacyPath_, &legacy) && !looksSealed(legacy)) {
            migrated_ = true;
            parse(legacy);
            return true;
        }
    }
    return false;
}

bool Prefs::commit() {
    if (unreadable_) return false;
    size_t slash = path_.find_last_of("/\\");
    // For a file directly under the root the slash is at index 0 and the directory part would be
    // "", so nothing is created.
    if (slash != std::string::npos && slash > 0) fs::ensureDir(path_.substr(0, slash));

    std::string bytes = text();
    if (mode_ == SEALED) bytes = saveEncrypt(bytes);
    if (!fs::writeAtomic(path_, bytes)) return false;

    // The legacy file is renamed only once the new store is in place; a failed write thus leaves
    // it where the next start can migrate it again.
    if (migrated_ && !legacyPath_.empty()) {
        fs::replaceAtomic(legacyPath_, legacyPath_ + ".alt");
        migrated_ = false;
    }
    return true;
}

// Adds to entries_ without clearing it. Of two lines with the same key the later one wins; a line
// without "=" is dropped and so is gone after the next commit.
void Prefs::parse(std::string const& text) {
    char const* p = text.data();
    char const* const end = p + text.size();
    while (p < end) {
        auto const* eol = static_cast<char const*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        if (!eol) eol = end;
        char const* lineEnd = eol;
        // appendEscapedValue turns a carriage return inside a value into an escape, so a raw one
        // here belongs to a CRLF line end.
        if (lineEnd > p && lineEnd[-1] == '\r') --lineEnd;
        char const* line = p;
        p = eol < end ? eol + 1 : end;

        if (line == lineEnd || *line == '#') continue;
        // The first "=" splits the line, so a value may hold more of them: "a=b=c" gives key "a"
        // and value "b=c".
        auto const* eq = static_cast<char const*>(std::memchr(line, '=', static_cast<size_t>(lineEnd - line)));
        if (!eq) continue;
        char const* value = eq + 1;
        entries_[std::string(line, eq)] = unescapeValue(std::string_view(value, static_cast<size_t>(lineEnd - value)));
    }
}

std::string Prefs::text() const {
    size_t size = sizeof kHeader;
    for (auto const& [key, value] : entries_) size += key.size() + value.size() + 2;
    std::string out;
    out.reserve(size + size / 16);
    out += kHeader;
    for (auto const& [key, value] : entries_) {
        out += key;
        out += '=';
        appendEscapedValue(out, value);
        out += '\n';
    }
    return out;
}

bool Prefs::has(std::string const& key) const { return entries_.count(key) != 0; }

std::string Prefs::getString(std::string const& key, std::string const& def) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? def : it->second;
}

int Prefs::getInt(std::string const& key, int def) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return def;
    // readInt writes v only when it succeeds, so text such as "abc" leaves def in place.
    int v = def;
    core::readInt(it->second, INT_MIN, INT_MAX, &v);
    return v;
}

float Prefs::getFloat(std::string const& key, float def) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return def;
    // NaN and the infinities are no setting either.
    float v = def;
    core::readFloat(it->second, -FLT_MAX, FLT_MAX, &v);
    return v;
}

bool Prefs::getBool(std::string const& key, bool def) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return def;
    // Any present value other than these two reads as false, whatever def is.
    return it->second == "true" || it->second == "1";
}

void Prefs::putString(std::string const& key, std::string const& value) {
    if (!validKey(key)) return;
    entries_[key] = value;
}

void Prefs::putInt(std::string const& key, int value) { putString(key, core::intField(value)); }

// Keeps six significant digits: 1250000 is stored as "1.25e+06", and finer digits are lost on the
// next load.
void Prefs::putFloat(std::string const& key, float value) { putString(key, core::shortField(value, 6)); }

void Prefs::putBool(std::string const& key, bool value) { putString(key, value ? "true" : "false"); }

void Prefs::removePrefix(std::string const& prefix) {
    // Keys sharing a prefix lie side by side in the sorted map, so the walk can stop at the first
    // mismatch. The match is on bytes alone: "slot1" also takes "slot10".
    auto it = entries_.lower_bound(prefix);
    while (it != entries_.end() && it->first.compare(0, prefix.size(), prefix) == 0) it = entries_.erase(it);
}

Prefs::EntryRange Prefs::entriesWithPrefix(std::string const& prefix) const {
    auto first = entries_.lower_bound(prefix);
    auto last = first;
    while (last != entries_.end() && last->first.compare(0, prefix.size(), prefix) == 0) ++last;
    return {first, last};
}

void appendEscapedValue(std::string& out, std::string_view value) {
    for (char c : value) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c; break;
        }
    }
}

// Each escape is consumed as a pair from left to right. Two backslashes and an "n" therefore give
// one backslash and an "n", not a line feed, which replacing one escape after another could get
// wrong.
std::string unescapeValue(std::string_view text) {
    char const* p = text.data();
    char const* const end = p + text.size();
    std::string out;
    out.reserve(text.size());
    while (p < end) {
        auto const* slash = static_cast<char const*>(std::memchr(p, '\\', static_cast<size_t>(end - p)));
        if (!slash) slash = end;
        out.append(p, slash);
        p = slash;
        if (p == end) break;
        if (++p == end) {  // a backslash ending the line stays
            out += '\\';
            break;
        }
        char next = *p++;
        out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return out;
}

Prefs openSettings(std::string const& dataDir) {
    return Prefs(dataDir + "/settings.dat", Prefs::SEALED, dataDir + "/settings.txt");
}

Prefs openSaves(std::string const& dataDir) {
    return Prefs(dataDir + "/saves.dat", Prefs::SEALED, dataDir + "/saves.txt");
}

// The name must match the one commit gives the old saves file. Without a legacy path, opening this
// store never migrates and so never commits.
Prefs openLegacySaves(std::string const& dataDir) { return Prefs(dataDir + "/saves.txt.alt", Prefs::PLAIN); }

void removeStaleStoreTemporaries(std::string const& dataDir) {
    for (char const* store : {"/settings.dat", "/saves.dat"}) fs::remove(dataDir + store + ".tmp");
}

}  // namespace platform
