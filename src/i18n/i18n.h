// Localisation: text lookup by dotted key with the German text as fallback,
// the current language, detection from the locale variables and the
// language-specific number and duration forms.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace i18n {

// One supported language, copied from the built-in language table.
struct Language {
    std::string code;
    std::string nativeName;
    std::string englishName;
    bool rtl = false;
};

// A placeholder value: the name between "{{" and "}}" and the text put there.
using Arg = std::pair<char const*, std::string>;

// The current language's text for key, or the first fallback ever passed for
// that key. The reference stays valid until the next language switch.
std::string const& tr(char const* key, char const* fallback);

// As above, with every "{{name}}" replaced by its value, pair by pair in list
// order. Inserted values are never expanded again; placeholders without a
// pair stay as they are.
std::string tr(char const* key, char const* fallback, std::initializer_list<Arg> args);
std::string tr(char const* key, char const* fallback, std::vector<Arg> const& args);

// Switches to code (empty: the system language). A code without a catalogue
// still becomes current; every lookup then returns its fallback.
void setLanguage(std::string const& code);
// The language from the command line; an empty code detects the system
// language and leaves the forced flag off.
void forceLanguage(std::string const& code);
bool languageForced();
std::string const& currentLanguage();
bool currentIsRtl();
// The 22 built-in languages in table order.
std::vector<Language> const& languages();
// Whether code is one of the 22 (an empty code is none of them).
bool knownLanguage(std::string const& code);
// The 22 codes in table order, joined by ", " (for console lines).
std::string knownLanguageCodes();
// The first supported code of LC_ALL, LC_MESSAGES, LANG, LANGUAGE, or "de".
std::string detectSystemLanguage();

// Integers with the current language's group separator.
std::string formatInt(std::int64_t v);
// One decimal with the current language's decimal mark, never grouped.
std::string formatFloat1(float v);
// Short durations: "59s", "1m", "1m 1s" in the current language.
std::string formatDuration(int seconds);

// True for a drawn text that is still German while another language is
// current (for the debug report of untranslated texts).
bool looksUntranslated(std::string const& text);

}  // namespace i18n
