// The built-in language catalogues. The tables are generated at build time
// from data/i18n/*.txt (see tools/i18n_catalogues.py); this header only
// declares them.
#pragma once

namespace i18n_data {

// One language: its key array (sorted by byte value) and the text of each key.
struct Catalogue {
    char const* code;
    char const* nativeName;
    char const* englishName;
    bool rtl;
    char const* const* keys;
    char const* const* values;
    int count;
};

inline constexpr int kCatalogueCount = 22;
extern Catalogue const kCatalogues[kCatalogueCount];

// Every key the game uses, sorted; the German catalogue holds exactly these.
extern char const* const* const kAllKeys;
extern int const kKeyCount;

}  // namespace i18n_data
