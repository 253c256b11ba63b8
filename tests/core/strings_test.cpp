/*
 * Fixes the edge cases of the text helpers with literal inputs and expected results: number
 * parsing and formatting, trimming, cutting and joining, replacing, and shortening UTF-8 text. The
 * parsing tests also look at the output variable after a refusal, since callers may rely on it
 * keeping its earlier value. The tests share no state.
 */
#include "core/strings.h"

#include <gtest/gtest.h>

namespace {

TEST(StringsTest, ToIntAcceptsOnlyWholeDecimalNumbers) {
    struct Case { char const* text; bool ok; int value; };
    Case const cases[] = {
        {"12", true, 12},   {" 12", true, 12},  {"-7", true, -7},    {"+3", true, 3},
        {"12 ", false, 0},  {"", false, 0},     {"0x10", false, 0},  {"1e3", false, 0},
        {"abc", false, 0},  {"-", false, 0},    {"99999999999", false, 0},
    };
    for (auto const& c : cases) {
        // No case parses to 4242, so a refused text that still wrote to out would be noticed.
        int out = 4242;
        EXPECT_EQ(core::toInt(c.text, &out), c.ok) << c.text;
        EXPECT_EQ(out, c.ok ? c.value : 4242) << c.text;
    }
    EXPECT_TRUE(core::toInt("5", nullptr));
}

TEST(StringsTest, ToLongAndToFloat) {
    long long l = 1;
    EXPECT_TRUE(core::toLong("9000000000", &l));
    EXPECT_EQ(l, 9000000000LL);
    // About 9.2e19, ten times beyond the long long limit of about 9.2e18; l keeps the value read
    // before.
    EXPECT_FALSE(core::toLong("92233720368547758070", &l));
    EXPECT_EQ(l, 9000000000LL);

    float f = 0;
    EXPECT_TRUE(core::toFloat("1e3", &f));
    EXPECT_FLOAT_EQ(f, 1000.0f);
    EXPECT_TRUE(core::toFloat(" 2.5", &f));
    EXPECT_FLOAT_EQ(f, 2.5f);
    EXPECT_FALSE(core::toFloat("2.5x", &f));
    EXPECT_FLOAT_EQ(f, 2.5f);
    EXPECT_TRUE(core::toFloat("inf", &f));
}

TEST(StringsTest, FormattingUsesAPoint) {
    EXPECT_EQ(core::str(-12), "-12");
    EXPECT_EQ(core::str(12345678901LL), "12345678901");
    // 2.25 is exact in binary, so this is a true tie and goes to the even digit.
    EXPECT_EQ(core::fmt1(2.25f), "2.2");
    EXPECT_EQ(core::fmt2(3.14159f), "3.14");
}

TEST(StringsTest, TrimSplitJoinRepeat) {
    EXPECT_EQ(core::trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(core::trim("\va\v"), "\va\v");
    EXPECT_EQ(core::split("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(core::split("a,", ','), (std::vector<std::string>{"a", ""}));
    // An empty text gives one empty piece here but no piece at all from splitLines.
    EXPECT_EQ(core::split("", ','), (std::vector<std::string>{""}));
    // Line rules: no piece after a closing separator, none for an empty text.
    EXPECT_EQ(core::splitLines("a;;b;", ';'), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(core::splitLines(";", ';'), (std::vector<std::string>{""}));
    EXPECT_TRUE(core::splitLines("", ';').empty());
    EXPECT_EQ(core::join({"a", "b", "c"}, "; "), "a; b; c");
    EXPECT_EQ(core::join({}, ","), "");
    EXPECT_EQ(core::repeat("ab", 3), "ababab");
    EXPECT_EQ(core::repeat("ab", -1), "");
}

TEST(StringsTest, ReplaceAllNeverRescansInsertedText) {
    // Three matches give six letters; looking again at inserted text would find a new "a" each
    // time and never end.
    EXPECT_EQ(core::replaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(core::replaceAll("a.b.c", ".", ""), "abc");
    EXPECT_EQ(core::replaceAll("abc", "", "x"), "abc");
    EXPECT_TRUE(core::startsWith("abc", ""));
    EXPECT_TRUE(core::endsWith("abc", "bc"));
    EXPECT_FALSE(core::endsWith("c", "bc"));
}

TEST(StringsTest, Utf8CuttingKeepsCodePointsWhole) {
    std::string const word = "Kartoffel";
    // The literal is broken before the e because \x would take it as a further hex digit. The word
    // has 7 bytes but 5 code points.
    std::string const umlaut = "Gr\xC3\xBC\xC3\x9F" "e";  // Grüße
    EXPECT_EQ(core::utf8Length(umlaut), 5);
    EXPECT_EQ(core::utf8Substr(umlaut, 2, 2), "\xC3\xBC\xC3\x9F");
    EXPECT_EQ(core::utf8Substr(umlaut, 3, 100), "\xC3\x9F" "e");
    EXPECT_EQ(core::utf8Substr(umlaut, 5, 1), "");
    EXPECT_EQ(core::ellipsize(word, 5), "Kart\xE2\x80\xA6");
    // The limit counts the "…", so 5 keeps four letters, but a limit of 1 still keeps one letter
    // and gives two code points.
    EXPECT_EQ(core::ellipsize(word, 1), "K\xE2\x80\xA6");
    EXPECT_EQ(core::ellipsize(word, 9), word);
    EXPECT_EQ(core::ellipsize(word, 0), "");
    EXPECT_EQ(core::ellipsize(umlaut, 4), "Gr\xC3\xBC\xE2\x80\xA6");
    // cutAfter keeps n whole code points before the "…": one more than fits
    // is cut too.
    EXPECT_EQ(core::cutAfter(umlaut, 5), umlaut);
    EXPECT_EQ(core::cutAfter(umlaut, 4), "Gr\xC3\xBC\xC3\x9F\xE2\x80\xA6");
    EXPECT_EQ(core::cutAfter(umlaut, 3), "Gr\xC3\xBC\xE2\x80\xA6");
}

}  // namespace
