// Text lookup, language switching and the language-specific number forms.
#include "i18n/i18n.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "i18n/german_words.h"
#include "i18n/i18n_data.h"

namespace i18n {
namespace {

// Lets the maps be probed with a string_view so a lookup builds no string.
struct TextHash {
    using is_transparent = void;
    // Stored strings and probes both pass through string_view, so equal text hashes equally
    // whichever type it comes in. Such mixed lookups also need the transparent std::equal_to<> in
    // the map types.
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

using TextMap = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

// `active` belongs to the current language and is refilled on a switch. The sets for the
// untranslated checks are built on first use; those that depend on a language remember its code,
// so a switch makes them stale without having to clear them.
struct State {
    std::string current = "de";
    bool rtl = false;
    bool forced = false;
    TextMap active;
    // Fallback texts by key, added by tr and never removed, so references to them outlast language
    // switches.
    TextMap fallbacks;
    // For looksUntranslated: German text -> key, and all texts of one language.
    std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> germanToKey;
    bool germanBuilt = false;
    std::unordered_set<std::string, TextHash, std::equal_to<>> languageTexts;
    std::string languageTextsCode;
    bool languageTextsBuilt = false;
    // For germanWordIn: the words of the German texts as written, and those
    // of one language's texts in lower case.
    std::unordered_set<std::string, TextHash, std::equal_to<>> germanWords;
    bool germanWordsBuilt = false;
    std::unordered_set<std::string, TextHash, std::equal_to<>> languageWords;
    std::string languageWordsCode;
    bool languageWordsBuilt = false;
};

// Created on first use and never freed, so lookups stay valid during exit.
State& state() {
    static State* s = new State();
    return *s;
}

// Exact, case-sensitive match; null for an unknown code. The pointer leads into the built-in
// table, so nobody frees it.
i18n_data::Catalogue const* findCatalogue(std::string_view code) {
    for (auto const& c : i18n_data::kCatalogues) {
        if (code == c.code) return &c;
    }
    return nullptr;
}

void replacePlaceholders(std::string& text, char const* name, std::string const& value) {
    std::string needle = "{{";
    needle += name;
    needle += "}}";
    std::size_t pos = 0;
    while ((pos = text.find(needle, pos)) != std::string::npos) {
        text.replace(pos, needle.size(), value);
        // Continues behind the inserted value, so a value that contains its own placeholder is not
        // expanded again, which would never end. With n = 5, "{{n}}s" becomes "5s" and the search
        // resumes at the s.
        pos += value.size();
    }
}

template <typename Args>
std::string trWith(char const* key, char const* fallback, Args const& args) {
    // Works on a copy, because tr returns the stored text, whose placeholders must survive for the
    // next call.
    std::string text = tr(key, fallback);
    for (auto const& [name, value] : args) replacePlaceholders(text, name, value);
    return text;
}

// A word of the German check: a run of Latin letters, ASCII or accented
// (U+00C0 to U+024F without × and ÷); anything else, digits and emoji
// included, separates words, and a "{{name}}" placeholder is no word.
bool isWordLetter(std::uint32_t cp) {
    // Setting bit 0x20 folds capitals onto small letters; the neighbours '@' and '[' land on '`'
    // and '{', just outside the range.
    if (cp < 0x80) return (cp | 0x20u) >= 'a' && (cp | 0x20u) <= 'z';
    return cp >= 0xC0 && cp <= 0x24F && cp != 0xD7 && cp != 0xF7;
}

// Reads the UTF-8 sequence at pos and moves past it; a broken one reads as
// one byte that is no letter.
std::uint32_t readCodepoint(std::string_view text, std::size_t& pos) {
    // Needs pos < text.size(). At least this one byte is consumed, which guarantees that the
    // caller's loop ends.
    auto const lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;
    int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // A stray continuation byte or a sequence cut off by the end of the text yields U+FFFD, which
    // isWordLetter rejects.
    if (more == 0 || pos + static_cast<std::size_t>(more) > text.size()) return 0xFFFD;
    // The mask strips the length bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
    // following bytes. For ß, bytes C3 9F, the lead leaves 3, and 3 << 6 | 0x1F is 0xDF.
    std::uint32_t cp = lead & (0x3Fu >> more);
    for (; more > 0; --more) cp = cp << 6 | (static_cast<unsigned char>(text[pos++]) & 0x3Fu);
    return cp;
}

// Calls each(word, letters) for every word of text.
template <typename Each>
void forEachWord(std::string_view text, Each&& each) {
    std::size_t pos = 0, start = 0;
    // Counts code points, not bytes, so "Größe" has five letters in seven bytes; zero also means
    // that no word is open. The views passed to `each` point into text and must not outlive it.
    int letters = 0;
    auto endWord = [&](std::size_t end) {
        if (letters > 0) each(text.substr(start, end - start), letters);
        letters = 0;
    };
    while (pos < text.size()) {
        if (text.compare(pos, 2, "{{") == 0) {
            endWord(pos);
            std::size_t const close = text.find("}}", pos + 2);
            // An unclosed placeholder swallows the rest of the text. "Noch {{n}} Tage" yields
            // "Noch" and "Tage", never "n".
            pos = close == std::string_view::npos ? text.size() : close + 2;
            continue;
        }
        std::size_t const at = pos;
        if (isWordLetter(readCodepoint(text, pos))) {
            if (letters == 0) start = at;
            ++letters;
        } else {
            endWord(at);
        }
    }
    // A word that runs up to the end has no separator after it to close it.
    endWord(pos);
}

// ASCII and the Latin-1 capitals (À to Þ but ×) in lower case; enough to
// tell a German word from a word of the current language written at the
// start of a sentence.
std::string lowerWord(std::string_view word) {
    std::string out(word);
    for (std::size_t i = 0; i < out.size(); ++i) {
        auto const c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c | 0x20);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            auto const next = static_cast<unsigned char>(out[i + 1]);
            // In UTF-8 these capitals and their small forms share the lead byte C3 and differ by
            // 0x20 in the second: Ü is C3 9C, ü is C3 BC. 0x97 is ×, and 0x9F is ß, which is
            // already small. The length never changes, so the edit works in place.
            if (next >= 0x80 && next <= 0x9E && next != 0x97) out[i + 1] = static_cast<char>(next + 0x20);
            ++i;
        }
    }
    return out;
}

// A German word shorter than this is too likely some other language's too.
constexpr int kShortestGermanWord = 3;

bool codeIn(std::string_view code, std::initializer_list<std::string_view> codes) {
    for (auto c : codes) {
        if (c == code) return true;
    }
    return false;
}

}  // namespace

// Looks in the current language first, then among remembered fallbacks. A reference into the
// current language's texts dies with the next setLanguage; growth of a map does not move its
// elements. The key must not be null, nor the fallback when it is reached.
std::string const& tr(char const* key, char const* fallback) {
    State& s = state();
    std::string_view k(key);
    if (auto it = s.active.find(k); it != s.active.end()) return it->second;
    if (auto it = s.fallbacks.find(k); it != s.fallbacks.end()) return it->second;
    // The first fallback given for a key is kept: a later call with another fallback for that key
    // still gets the first one.
    return s.fallbacks.emplace(std::string(k), std::string(fallback)).first->second;
}

std::string tr(char const* key, char const* fallback, std::initializer_list<Arg> args) {
    return trWith(key, fallback, args);
}

std::string tr(char const* key, char const* fallback, std::vector<Arg> const& args) {
    return trWith(key, fallback, args);
}

void setLanguage(std::string const& code) {
    State& s = state();
    // Copied before the state changes, so passing the reference from currentLanguage() back in
    // works.
    std::string chosen = code.empty() ? detectSystemLanguage() : code;
    s.rtl = false;
    for (auto const& lang : languages()) {
        if (lang.code == chosen) s.rtl = lang.rtl;
    }
    // A code without a catalogue is still taken as current; `active` then stays empty, text runs
    // left to right, and tr answers with its fallbacks.
    s.current = std::move(chosen);
    s.active.clear();
    if (auto const* cat = findCatalogue(s.current)) {
        s.active.reserve(static_cast<std::size_t>(cat->count));
        for (int i = 0; i < cat->count; ++i) s.active.emplace(cat->keys[i], cat->values[i]);
    }
}

void forceLanguage(std::string const& code) {
    setLanguage(code);
    // An empty code goes back to the system language and lifts the force. setLanguage neither
    // reads nor changes this flag, so respecting it is up to the callers, through languageForced.
    state().forced = !code.empty();
}

bool languageForced() { return state().forced; }

std::string const& currentLanguage() { return state().current; }

bool currentIsRtl() { return state().rtl; }

// Built once from the catalogue table, in its order, and never freed, so references stay valid to
// the end of the process.
std::vector<Language> const& languages() {
    static std::vector<Language>* list = [] {
        auto* l = new std::vector<Language>();
        for (auto const& c : i18n_data::kCatalogues) l->push_back({c.code, c.nativeName, c.englishName, c.rtl});
        return l;
    }();
    return *list;
}

bool knownLanguage(std::string const& code) {
    for (Language const& lang : languages())
        if (lang.code == code) return true;
    return false;
}

std::string knownLanguageCodes() {
    std::string codes;
    for (Language const& lang : languages()) {
        if (!codes.empty()) codes += ", ";
        codes += lang.code;
    }
    return codes;
}

std::string detectSystemLanguage() {
    for (char const* var : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
        char const* value = std::getenv(var);
        // LC_ALL comes first because it overrides the other locale settings; an empty variable
        // counts as unset.
        if (value == nullptr || *value == '\0') continue;
        std::string code;
        // Keeps the part before territory, encoding, modifier or list separator, in lower case:
        // "de_AT.UTF-8" becomes "de". The end test must come first, since strchr also finds the
        // terminator. Of a colon-separated LANGUAGE list only the first entry counts.
        for (char const* p = value; *p != '\0' && std::strchr("_.@:", *p) == nullptr; ++p) {
            char c = *p;
            code += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        }
        // A language without a catalogue does not end the search; the next variable gets its turn.
        if (!code.empty() && findCatalogue(code) != nullptr) return code;
    }
    return "de";
}

std::string formatInt(std::int64_t v) {
    std::string const& code = state().current;
    std::string_view sep;
    bool group = true;
    if (codeIn(code, {"de", "es", "it", "nl", "da", "el", "ro", "tr", "id"})) {
        sep = ".";
    } else if (codeIn(code, {"en", "ja", "ko", "zh", "he", "ar", "hu"})) {
        sep = ",";
    } else if (code == "pt") {
        group = false;
    } else {
        // A narrow no-break space, so that a number is not torn apart at a line end. Codes not
        // named above get it too.
        sep = "\u202F";
    }
    // Negated as unsigned, because the smallest 64-bit value has no positive counterpart and a
    // signed negation would overflow.
    std::uint64_t magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    std::string digits = std::to_string(magnitude);
    std::string out = v < 0 ? "-" : "";
    if (!group || digits.size() < 4) return out + digits;
    std::size_t first = digits.size() % 3;
    // The first group takes the digits left over from groups of three: 1234567 starts with "1",
    // then "234" and "567". For 123456 nothing is left over, and without this line the result
    // would begin with a separator.
    if (first == 0) first = 3;
    out.append(digits, 0, first);
    for (std::size_t i = first; i < digits.size(); i += 3) {
        out += sep;
        out.append(digits, i, 3);
    }
    return out;
}

std::string formatFloat1(float v) {
    // The largest float has 39 digits before the point, so sign, point and decimal fit easily.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
    std::string out = buf;
    if (!codeIn(state().current, {"en", "ja", "ko", "zh", "he", "ar", "hu", "th"})) {
        // Infinity and NaN print without a point, hence the check.
        if (auto dot = out.find('.'); dot != std::string::npos) out[dot] = ',';
    }
    return out;
}

std::string formatDuration(int seconds) {
    // Negative durations count as zero. With the fallback texts 125 gives "2m 5s" and 120 just
    // "2m"; there is no hour step, so 3600 gives "60m".
    int s = seconds < 0 ? 0 : seconds;
    if (s < 60) return tr("unit.sec_short", "{{n}}s", {{"n", std::to_string(s)}});
    int m = s / 60;
    int r = s % 60;
    std::string out = tr("unit.min_short", "{{n}}m", {{"n", std::to_string(m)}});
    if (r != 0) out += " " + tr("unit.sec_short", "{{n}}s", {{"n", std::to_string(r)}});
    return out;
}

bool looksUntranslated(std::string const& text) {
    State& s = state();
    if (s.current == "de" || text.empty()) return false;
    // The letter ß is taken as proof of German on its own, without any lookup.
    if (text.find("\u00DF") != std::string::npos) return true;
    if (!s.germanBuilt) {
        if (auto const* de = findCatalogue("de")) {
            // When several keys share one German text, emplace keeps the first, and the comparison
            // below uses that key alone.
            for (int i = 0; i < de->count; ++i) s.germanToKey.emplace(de->values[i], de->keys[i]);
        }
        s.germanBuilt = true;
    }
    auto german = s.germanToKey.find(text);
    // Compares the whole text, so one assembled from parts or with filled placeholders is not
    // found here; germanWordIn covers such texts word by word.
    if (german == s.germanToKey.end()) return false;
    auto current = s.active.find(german->second);
    // Without a translation under this key, or with one that reads the same as the German, there
    // is nothing to report.
    if (current == s.active.end() || current->second == text) return false;
    if (!s.languageTextsBuilt || s.languageTextsCode != s.current) {
        s.languageTexts.clear();
        for (auto const& [key, value] : s.active) s.languageTexts.insert(value);
        s.languageTextsCode = s.current;
        s.languageTextsBuilt = true;
    }
    // The text may still be right if the current language uses it under some other key, so only
    // one it holds nowhere is reported.
    return s.languageTexts.find(text) == s.languageTexts.end();
}

std::string germanWordIn(std::string const& text) {
    State& s = state();
    // An empty `active` means the language has no catalogue; with no words to compare against,
    // each German word would be reported.
    if (s.current == "de" || s.active.empty() || text.empty()) return {};
    if (!s.germanWordsBuilt) {
        if (auto const* de = findCatalogue("de")) {
            for (int i = 0; i < de->count; ++i) {
                forEachWord(de->values[i], [&s](std::string_view word, int letters) {
                    // Stored as written, so a drawn word has to match in its capitals too, whereas
                    // the current language's words are compared in lower case and so excuse a word
                    // in any spelling of case.
                    if (letters >= kShortestGermanWord) s.germanWords.emplace(word);
                });
            }
        }
        s.germanWordsBuilt = true;
    }
    if (!s.languageWordsBuilt || s.languageWordsCode != s.current) {
        s.languageWords.clear();
        for (auto const& [key, value] : s.active)
            forEachWord(value, [&s](std::string_view word, int) { s.languageWords.insert(lowerWord(word)); });
        s.languageWordsCode = s.current;
        s.languageWordsBuilt = true;
    }
    std::string found;
    forEachWord(text, [&](std::string_view word, int letters) {
        // forEachWord cannot be stopped early, so once a word is found the remaining ones are
        // skipped here.
        if (!found.empty() || letters < kShortestGermanWord) return;
        if (s.germanWords.find(word) == s.germanWords.end()) return;
        if (s.languageWords.find(lowerWord(word)) == s.languageWords.end()) found = word;
    });
    return found;
}

}  // namespace i18n
