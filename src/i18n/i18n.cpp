// Text lookup, language switching and the language-specific number forms.
#include "i18n/i18n.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "i18n/i18n_data.h"

namespace i18n {
namespace {

// Lets the maps be probed with a string_view so a lookup builds no string.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

using TextMap = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

struct State {
    std::string current = "de";
    bool rtl = false;
    bool forced = false;
    TextMap active;
    TextMap fallbacks;
    // For looksUntranslated: German text -> key, and all texts of one language.
    std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> germanToKey;
    bool germanBuilt = false;
    std::unordered_set<std::string, TextHash, std::equal_to<>> languageTexts;
    std::string languageTextsCode;
    bool languageTextsBuilt = false;
};

// Created on first use and never freed, so lookups stay valid during exit.
State& state() {
    static State* s = new State();
    return *s;
}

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
        pos += value.size();
    }
}

template <typename Args>
std::string trWith(char const* key, char const* fallback, Args const& args) {
    std::string text = tr(key, fallback);
    for (auto const& [name, value] : args) replacePlaceholders(text, name, value);
    return text;
}

bool codeIn(std::string_view code, std::initializer_list<std::string_view> codes) {
    for (auto c : codes) {
        if (c == code) return true;
    }
    return false;
}

}  // namespace

std::string const& tr(char const* key, char const* fallback) {
    State& s = state();
    std::string_view k(key);
    if (auto it = s.active.find(k); it != s.active.end()) return it->second;
    if (auto it = s.fallbacks.find(k); it != s.fallbacks.end()) return it->second;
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
    std::string chosen = code.empty() ? detectSystemLanguage() : code;
    s.rtl = false;
    for (auto const& lang : languages()) {
        if (lang.code == chosen) s.rtl = lang.rtl;
    }
    s.current = std::move(chosen);
    s.active.clear();
    if (auto const* cat = findCatalogue(s.current)) {
        s.active.reserve(static_cast<std::size_t>(cat->count));
        for (int i = 0; i < cat->count; ++i) s.active.emplace(cat->keys[i], cat->values[i]);
    }
}

void forceLanguage(std::string const& code) {
    setLanguage(code);
    state().forced = !code.empty();
}

bool languageForced() { return state().forced; }

std::string const& currentLanguage() { return state().current; }

bool currentIsRtl() { return state().rtl; }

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
        if (value == nullptr || *value == '\0') continue;
        std::string code;
        for (char const* p = value; *p != '\0' && std::strchr("_.@:", *p) == nullptr; ++p) {
            char c = *p;
            code += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        }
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
        sep = "\u202F";
    }
    std::uint64_t magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    std::string digits = std::to_string(magnitude);
    std::string out = v < 0 ? "-" : "";
    if (!group || digits.size() < 4) return out + digits;
    std::size_t first = digits.size() % 3;
    if (first == 0) first = 3;
    out.append(digits, 0, first);
    for (std::size_t i = first; i < digits.size(); i += 3) {
        out += sep;
        out.append(digits, i, 3);
    }
    return out;
}

std::string formatFloat1(float v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
    std::string out = buf;
    if (!codeIn(state().current, {"en", "ja", "ko", "zh", "he", "ar", "hu", "th"})) {
        if (auto dot = out.find('.'); dot != std::string::npos) out[dot] = ',';
    }
    return out;
}

std::string formatDuration(int seconds) {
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
    if (text.find("\u00DF") != std::string::npos) return true;
    if (!s.germanBuilt) {
        if (auto const* de = findCatalogue("de")) {
            for (int i = 0; i < de->count; ++i) s.germanToKey.emplace(de->values[i], de->keys[i]);
        }
        s.germanBuilt = true;
    }
    auto german = s.germanToKey.find(text);
    if (german == s.germanToKey.end()) return false;
    auto current = s.active.find(german->second);
    if (current == s.active.end() || current->second == text) return false;
    if (!s.languageTextsBuilt || s.languageTextsCode != s.current) {
        s.languageTexts.clear();
        for (auto const& [key, value] : s.active) s.languageTexts.insert(value);
        s.languageTextsCode = s.current;
        s.languageTextsBuilt = true;
    }
    return s.languageTexts.find(text) == s.languageTexts.end();
}

}  // namespace i18n
