/*
 * Exercises the language table, the catalogues, text lookup with placeholders, locale detection,
 * number and duration formats and the search for German left in translated texts. The current
 * language and the remembered fallbacks live in i18n and outlast a call, so a test sets the
 * language before it reads what depends on it, and uses a made-up "test." key of its own wherever
 * it expects a new fallback. Expected results mostly sit in small tables that a loop runs through
 * row by row.
 */
#include "i18n/i18n.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <regex>
#include <set>
#include <string>
#include <unordered_map>

#include <gtest/gtest.h>

#include "i18n/german_words.h"
#include "i18n/i18n_data.h"

namespace {

// Collects the names in a set, so a placeholder used twice counts once: "{{n}} von {{n}}" gives
// just "n". Only names made of ASCII letters are seen.
std::set<std::string> placeholders(std::string const& text) {
    static std::regex const re(R"(\{\{([A-Za-z]+)\}\})");
    std::set<std::string> names;
    // Capture 1 is the name without its braces. The iterator reads from text itself, which
    // therefore has to outlive the loop.
    for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it) names.insert((*it)[1]);
    return names;
}

TEST(CatalogueTest, LanguageTableInItsOrder) {
    struct Row { char const* code; char const* native; char const* english; bool rtl; };
    Row const rows[] = {
        {"de", "Deutsch", "German", false},        {"en", "English", "English", false},
        {"fr", "Français", "French", false},       {"es", "Español", "Spanish", false},
        {"it", "Italiano", "Italian", false},      {"pt", "Português", "Portuguese", false},
        {"nl", "Nederlands", "Dutch", false},      {"pl", "Polski", "Polish", false},
        {"cs", "Čeština", "Czech", false},         {"hu", "Magyar", "Hungarian", false},
        {"ro", "Română", "Romanian", false},       {"sv", "Svenska", "Swedish", false},
        {"da", "Dansk", "Danish", false},          {"fi", "Suomi", "Finnish", false},
        {"el", "Ελληνικά", "Greek", false},        {"tr", "Türkçe", "Turkish", false},
        {"ru", "Русский", "Russian", false},       {"ja", "日本語", "Japanese", false},
        {"zh", "中文", "Chinese (Simplified)", false}, {"ko", "한국어", "Korean", false},
        {"ar", "العربية", "Arabic", true},         {"he", "עברית", "Hebrew", true},
    };
    // A catalogue added or removed without its row here stops the build, before any index below
    // can run past a table.
    static_assert(std::size(rows) == i18n_data::kCatalogueCount);
    auto const& langs = i18n::languages();
    ASSERT_EQ(langs.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_STREQ(i18n_data::kCatalogues[i].code, rows[i].code);
        EXPECT_EQ(langs[i].code, rows[i].code);
        EXPECT_EQ(langs[i].nativeName, rows[i].native);
        EXPECT_EQ(langs[i].englishName, rows[i].english);
        EXPECT_EQ(langs[i].rtl, rows[i].rtl) << rows[i].code;
    }
    // Each call has to return the same object, so that a caller may keep the reference.
    EXPECT_EQ(&i18n::languages(), &langs);
}

// Every catalogue is sorted, a subset of German with no empty text, and keeps
// every placeholder of the German text.
TEST(CatalogueTest, CataloguesAreSortedSubsetsOfGermanAndKeepPlaceholders) {
    auto const& de = i18n_data::kCatalogues[0];
    ASSERT_STREQ(de.code, "de");
    // Fatal on a mismatch, because the loop below uses de.count to index kAllKeys as well.
    ASSERT_EQ(de.count, i18n_data::kKeyCount);
    EXPECT_GT(de.count, 0);
    // At least two lower-case parts joined by dots: "season.autumn" fits, "season" alone does not.
    std::regex const keyShape(R"([a-z0-9_]+(\.[a-z0-9_]+)+)");
    std::unordered_map<std::string, std::string> german;
    for (int i = 0; i < de.count; ++i) {
        EXPECT_STREQ(i18n_data::kAllKeys[i], de.keys[i]);
        EXPECT_TRUE(std::regex_match(de.keys[i], keyShape)) << de.keys[i];
        german.emplace(de.keys[i], de.values[i]);
    }
    for (auto const& cat : i18n_data::kCatalogues) {
        ASSERT_GE(cat.count, 0) << cat.code;
        EXPECT_LE(cat.count, de.count) << cat.code;
        // The key array holds one entry more than count, a null that ends it.
        EXPECT_EQ(cat.keys[cat.count], nullptr) << cat.code;
        for (int i = 0; i < cat.count; ++i) {
            std::string key = cat.keys[i];
            if (i > 0) {
                // Strictly less in byte order, so a key listed twice fails as well as one out of
                // place.
                EXPECT_LT(std::strcmp(cat.keys[i - 1], cat.keys[i]), 0) << cat.code << " " << key;
            }
            EXPECT_STRNE(cat.values[i], "") << cat.code << " " << key;
            auto g = german.find(key);
            if (g == german.end()) {
                ADD_FAILURE() << cat.code << ": " << key << " is not a German key";
                // Without a German entry there is nothing to compare with, and g must not be
                // dereferenced; the remaining keys are still checked.
                continue;
            }
            std::set<std::string> mine = placeholders(cat.values[i]);
            // Checked in one direction: a name missing from the translation fails, one it has
            // beyond the German text does not.
            for (auto const& name : placeholders(g->second)) {
                EXPECT_TRUE(mine.count(name)) << cat.code << ": " << key << " drops {{" << name << "}}";
            }
        }
    }
}

TEST(TrTest, FirstFallbackWinsForUnknownKeys) {
    i18n::setLanguage("de");
    EXPECT_EQ(i18n::tr("test.first_fallback", "Eins"), "Eins");
    // The first call stored "Eins" for this key, so the later fallback is ignored.
    EXPECT_EQ(i18n::tr("test.first_fallback", "Zwei"), "Eins");
    std::string built = std::string("test.") + "built_key";
    EXPECT_EQ(i18n::tr(built.c_str(), "Drei"), "Drei");
    // Overwrites the buffer that served as the key. The next lookup still finds "Drei" only if tr
    // kept its own copy of the characters and not the pointer.
    built.assign("test.other");
    EXPECT_EQ(i18n::tr("test.built_key", "Vier"), "Drei");
    // The reference is stable across lookups of other keys.
    std::string const& ref = i18n::tr("test.first_fallback", "x");
    // 200 new keys make the store grow; if that moved its strings, ref would dangle.
    for (int i = 0; i < 200; ++i) i18n::tr(("test.many_" + std::to_string(i)).c_str(), "y");
    EXPECT_EQ(ref, "Eins");
}

TEST(TrTest, CatalogueTextBeatsTheFallbackAndMissingKeysFallBack) {
    i18n::setLanguage("fr");
    EXPECT_EQ(i18n::currentLanguage(), "fr");
    // "anders" would show up if the catalogue were missed, and the space before the "s" tells the
    // French text from the German one.
    EXPECT_EQ(i18n::tr("unit.sec_short", "anders"), "{{n}} s");
    i18n::setLanguage("de");
    EXPECT_EQ(i18n::tr("unit.sec_short", "anders"), "{{n}}s");
    // A key no catalogue holds gives the call site's fallback.
    i18n::setLanguage("pl");
    EXPECT_EQ(i18n::tr("test.in_no_catalogue", "Rückfall"), "Rückfall");
}

TEST(TrTest, UnknownLanguageGivesFallbacksLeftToRight) {
    i18n::setLanguage("ar");
    EXPECT_TRUE(i18n::currentIsRtl());
    i18n::setLanguage("xx");
    // An unknown code is kept as given, not replaced by a default, and the right-to-left flag left
    // by Arabic has to go with the change.
    EXPECT_EQ(i18n::currentLanguage(), "xx");
    EXPECT_FALSE(i18n::currentIsRtl());
    EXPECT_EQ(i18n::tr("unit.min_short", "Minuten {{n}}"), "Minuten {{n}}");
    i18n::setLanguage("he");
    EXPECT_TRUE(i18n::currentIsRtl());
    i18n::setLanguage("en");
    EXPECT_FALSE(i18n::currentIsRtl());
}

TEST(TrTest, Placeholders) {
    i18n::setLanguage("de");
    struct Case { char const* key; char const* fallback; std::vector<i18n::Arg> args; char const* want; };
    // Arguments are applied one after the other over the whole text. In test.ph_order, a turns
    // "{{a}}!" into "{{b}}!", and b then turns that into "x!". A value is not searched again for
    // its own name, so test.ph_self comes to an end, and a placeholder without an argument stays
    // as written.
    Case const cases[] = {
        {"test.ph_twice", "{{n}} von {{n}}", {{"n", "3"}}, "3 von 3"},
        {"test.ph_self", "[{{n}}] {{n}}", {{"n", "{{n}}"}}, "[{{n}}] {{n}}"},
        {"test.ph_missing", "{{a}} und {{b}}", {{"a", "1"}}, "1 und {{b}}"},
        {"test.ph_order", "{{a}}!", {{"a", "{{b}}"}, {"b", "x"}}, "x!"},
        {"test.ph_empty", "<{{a}}>", {{"a", ""}}, "<>"},
        {"test.ph_unicode", "{{what}} ×{{n}}", {{"what", "Äpfel"}, {"n", "2"}}, "Äpfel ×2"},
    };
    for (auto const& c : cases) EXPECT_EQ(i18n::tr(c.key, c.fallback, c.args), c.want) << c.fallback;
    EXPECT_EQ(i18n::tr("test.ph_list", "{{a}}-{{b}}", {{"a", "x"}, {"b", std::string("y")}}), "x-y");
}

TEST(LanguageTest, ForcingAndEmptyCodes) {
    ::setenv("LC_ALL", "ja_JP.UTF-8", 1);
    // An empty code forces nothing and falls back to detection, which reads "ja" from the LC_ALL
    // set above.
    i18n::forceLanguage("");
    EXPECT_FALSE(i18n::languageForced());
    EXPECT_EQ(i18n::currentLanguage(), "ja");
    i18n::forceLanguage("en");
    EXPECT_TRUE(i18n::languageForced());
    EXPECT_EQ(i18n::currentLanguage(), "en");
    // An empty code asks for detection here too, even after "en" was forced.
    i18n::setLanguage("");
    EXPECT_EQ(i18n::currentLanguage(), "ja");
    ::unsetenv("LC_ALL");
}

TEST(LanguageTest, DetectionFromTheLocaleVariables) {
    struct Case { char const* lcAll; char const* lcMessages; char const* lang; char const* language; char const* want; };
    // The variables are tried in the order of the columns, and a value that yields no known
    // language passes on to the next: "sr@latin" gives way to "he_IL". Of a LANGUAGE list only the
    // first entry counts, so "nb:sv" does not reach Swedish and the default "de" remains. Case is
    // ignored, as "EN_us" shows, and a value that starts with a separator has no code.
    Case const cases[] = {
        {nullptr, nullptr, "de_AT.UTF-8", nullptr, "de"},
        {"C.UTF-8", nullptr, "fr_FR.UTF-8", nullptr, "fr"},
        {"", "", "", "ja:en", "ja"},
        {nullptr, nullptr, nullptr, "pt:en", "pt"},
        {"POSIX", "C", "nb_NO.UTF-8", "nb:sv", "de"},
        {nullptr, nullptr, nullptr, nullptr, "de"},
        {"EN_us", "ru_RU", nullptr, nullptr, "en"},
        {nullptr, "sr@latin", "he_IL", nullptr, "he"},
        {nullptr, "ko.eucKR", "en", nullptr, "ko"},
        {"_de", ".en", "@fr", ":es", "de"},
    };
    for (auto const& c : cases) {
        char const* names[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
        char const* values[] = {c.lcAll, c.lcMessages, c.lang, c.language};
        for (int i = 0; i < 4; ++i) {
            // Unsetting matters as much as setting, or a value from the row before would leak into
            // this one.
            if (values[i]) ::setenv(names[i], values[i], 1); else ::unsetenv(names[i]);
        }
        EXPECT_EQ(i18n::detectSystemLanguage(), c.want)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
            << (c.lang ? c.lang : "-") << " " << (c.language ? c.language : "-");
    }
    // Removes what the last row set, so that later detection does not see it.
    for (char const* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) ::unsetenv(name);
}

TEST(FormatTest, Integers) {
    std::string const nnbsp = "\u202F";
    struct Case { char const* lang; std::int64_t v; std::string want; };
    // Digits are grouped in threes from the right, and the sign is not counted, so -999 gets no
    // separator. Portuguese does not group at all, and an unknown code groups with the narrow
    // space. The smallest int64 has no positive counterpart in its type, so its row catches a
    // formatter that simply negates the value.
    Case const cases[] = {
        {"de", 0, "0"},
        {"de", 999, "999"},
        {"de", -999, "-999"},
        {"de", 1000, "1.000"},
        {"de", -1000000, "-1.000.000"},
        {"de", 12345, "12.345"},
        {"de", 123456, "123.456"},
        {"es", 1234567, "1.234.567"},
        {"en", 1000000, "1,000,000"},
        {"hu", 1000, "1,000"},
        {"ja", -4321, "-4,321"},
        {"pt", 1000000, "1000000"},
        {"pt", -1000000, "-1000000"},
        {"fr", 1234567, "1" + nnbsp + "234" + nnbsp + "567"},
        {"ru", 1000, "1" + nnbsp + "000"},
        {"xx", 10000, "10" + nnbsp + "000"},
        {"de", std::numeric_limits<std::int64_t>::min(), "-9.223.372.036.854.775.808"},
        {"en", std::numeric_limits<std::int64_t>::max(), "9,223,372,036,854,775,807"},
    };
    for (auto const& c : cases) {
        i18n::setLanguage(c.lang);
        EXPECT_EQ(i18n::formatInt(c.v), c.want) << c.lang << " " << c.v;
    }
}

TEST(FormatTest, OneDecimal) {
    struct Case { char const* lang; float v; char const* want; };
    // Unlike formatInt, this puts no separators between thousands: 1234.5 is "1234,5" in German.
    // 0.25 is exact in binary and lies halfway, and the tie goes to the even digit, giving "0,2".
    Case const cases[] = {
        {"de", 1234.5f, "1234,5"}, {"en", 1234.5f, "1234.5"}, {"fr", 0.25f, "0,2"},
        {"hu", 2.0f, "2.0"},       {"ar", -3.5f, "-3.5"},     {"xx", -3.5f, "-3,5"},
        {"pt", 1000000.0f, "1000000,0"},
    };
    for (auto const& c : cases) {
        i18n::setLanguage(c.lang);
        EXPECT_EQ(i18n::formatFloat1(c.v), c.want) << c.lang << " " << c.v;
    }
}

TEST(FormatTest, Durations) {
    i18n::setLanguage("de");
    struct Case { int s; char const* want; };
    // Negative times count as zero, and a seconds part of zero is dropped after whole minutes.
    // Minutes are never turned into hours: 12345 s is 205 * 60 + 45, hence "205m 45s".
    Case const cases[] = {
        {-5, "0s"}, {0, "0s"}, {59, "59s"}, {60, "1m"}, {61, "1m 1s"}, {3600, "60m"}, {12345, "205m 45s"},
    };
    for (auto const& c : cases) EXPECT_EQ(i18n::formatDuration(c.s), c.want) << c.s;
    i18n::setLanguage("fr");
    EXPECT_EQ(i18n::formatDuration(61), "1 min 1 s");
    EXPECT_EQ(i18n::formatDuration(125000), "2083 min 20 s");
}

TEST(UntranslatedTest, LooksUntranslated) {
    i18n::setLanguage("de");
    EXPECT_FALSE(i18n::looksUntranslated("Straße"));
    // With German current, German text is no sign of a missing translation.
    EXPECT_FALSE(i18n::looksUntranslated("{{n}}s"));
    i18n::setLanguage("en");
    EXPECT_FALSE(i18n::looksUntranslated(""));
    EXPECT_TRUE(i18n::looksUntranslated("Straße"));
    EXPECT_FALSE(i18n::looksUntranslated("Hello"));
    // English writes "{{n}}s" like German: translated.
    EXPECT_FALSE(i18n::looksUntranslated("{{n}}s"));
    i18n::setLanguage("fr");
    // French has "{{n}} s" for this unit, so the spelling without the space can only be the German
    // text.
    EXPECT_TRUE(i18n::looksUntranslated("{{n}}s"));
    EXPECT_TRUE(i18n::looksUntranslated("{{n}}m"));
    EXPECT_FALSE(i18n::looksUntranslated("{{n}} s"));
    // A language without a catalogue cannot tell, but "ß" is German anywhere.
    i18n::setLanguage("xx");
    EXPECT_FALSE(i18n::looksUntranslated("{{n}}s"));
    EXPECT_TRUE(i18n::looksUntranslated("Fuß"));
}

TEST(UntranslatedTest, GermanWordsInsideLongerTexts) {
    struct Case {
        char const* language;
        char const* text;
        char const* word;
    };
    // An empty word means that nothing was found. The order of the rows matters: Danish stands
    // between two English rows with the same text, so a word list kept from the language before
    // would give a wrong answer. German itself and a code without a catalogue report nothing.
    Case const cases[] = {
        {"en", "Field tilled \u26a1Hacke", "Hacke"},
        {"en", "\U0001F33E12Spaten!", "Spaten"},           // digits and emoji end words
        {"en", "Tag 3  \u00b7  0G", "Tag"},
        {"en", "B\u00e4r", "B\u00e4r"},                     // accented letters belong to the word
        {"en", "Spatenstich {{Hacke}} Ei", ""},             // whole words only, no placeholder, none too short
        {"en", "TAG tag", ""},                              // as German writes it, not in other cases
        {"en", "Putzi pinched an egg", ""},                 // a name English keeps
        {"da", "Tag 3  \u00b7  0G", ""},                    // Danish writes "tag" too
        {"en", "Tag 3  \u00b7  0G", "Tag"},                  // and English again after it
        {"ja", "\u7551Hacke\u3092", "Hacke"},
        {"de", "Field tilled \u26a1Hacke", ""},
        {"xx", "Field tilled \u26a1Hacke", ""},
    };
    for (Case const& c : cases) {
        i18n::setLanguage(c.language);
        EXPECT_EQ(i18n::germanWordIn(c.text), c.word) << c.language << ": " << c.text;
    }
    // The language outlasts the test, so the last row's "xx" is not left behind for whatever runs
    // next.
    i18n::setLanguage("de");
}

}  // namespace
