/*
 * Pins the lookup of a text in a catalogue named by its code, whatever language is current: one
 * test walks the shipped tables entry by entry, the other covers known texts and the misses that
 * must give null.
 */
#include "i18n/catalogue_lookup.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "i18n/i18n.h"
#include "i18n/i18n_data.h"

namespace {

TEST(CatalogueLookupTest, FindsEveryKeyOfEveryCatalogueWhateverLanguageIsCurrent) {
    i18n::setLanguage("fr");
    for (auto const& cat : i18n_data::kCatalogues) {
        for (int i = 0; i < cat.count; ++i) {
            char const* text = i18n::catalogueText(cat.code, cat.keys[i]);
            ASSERT_NE(text, nullptr) << cat.code << " " << cat.keys[i];
            EXPECT_STREQ(text, cat.values[i]);
        }
    }
    // Reading from other catalogues must leave the current language as it was.
    EXPECT_EQ(i18n::currentLanguage(), "fr");
}

TEST(CatalogueLookupTest, NamedTextsAndMisses) {
    EXPECT_STREQ(i18n::catalogueText("en", "season.autumn"), "Autumn");
    EXPECT_STREQ(i18n::catalogueText("de", "item.plank"), "Holzplanke");
    // A key every catalogue sorts around, a prefix of a real key, an unknown
    // language and an empty code.
    EXPECT_EQ(i18n::catalogueText("en", "item.zzz_missing"), nullptr);
    EXPECT_EQ(i18n::catalogueText("en", "season"), nullptr);
    EXPECT_EQ(i18n::catalogueText("en", ""), nullptr);
    EXPECT_EQ(i18n::catalogueText("xx", "season.autumn"), nullptr);
    EXPECT_EQ(i18n::catalogueText("", "season.autumn"), nullptr);
    // A mere prefix of the code "en" must not match it either.
    EXPECT_EQ(i18n::catalogueText("e", "season.autumn"), nullptr);
}

}  // namespace
