/*
 * Checks the text helpers by comparing small inputs with exact results. Splitting and joining must
 * undo each other for any non-empty text tried here. The number readers take the longest valid
 * start of a text and otherwise give the caller's fallback, and the float writer must give short,
 * fixed spellings.
 */
#include "game/save_text.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace game::save_text;
using Pieces = std::vector<std::string>;

TEST(SaveTextTest, SplitKeepsEveryPieceButTheEmptyTextHasNone) {
    struct Case {
        char const* text;
        Pieces pieces;
    };
    for (Case const& c : {Case{"", {}}, Case{"|", {"", ""}}, Case{"abc", {"abc"}}, Case{"a|b|", {"a", "b", ""}},
                          Case{"a||b|", {"a", "", "b", ""}}}) {
        EXPECT_EQ(split(c.text, '|'), c.pieces) << '"' << c.text << '"';
        if (*c.text) {
            EXPECT_EQ(join(c.pieces, '|'), c.text) << "join undoes split";
        }
    }
    EXPECT_EQ(join({}, '|'), "");
    EXPECT_EQ(join({"a", "", "b"}, '|'), "a||b");
    EXPECT_EQ(join({""}, ';'), "") << "one empty record cannot be told from no records";
}

TEST(SaveTextTest, NumbersAreReadFromTheirStartAndOnlyWithinTheirRange) {
    EXPECT_EQ(toInt("  42x", -1), 42);
    EXPECT_EQ(toInt("-7", 0), -7);
    EXPECT_EQ(toInt("x42", -1), -1);
    EXPECT_EQ(toInt("", -1), -1);
    EXPECT_EQ(toInt("99999999999", -1), -1) << "beyond int";
    // The bounds are inclusive and nothing is clamped: 12 gives the fallback -1, not 10, while 10
    // itself passes.
    EXPECT_EQ(toInt("12", -1, 0, 10), -1) << "beyond the caller's range";
    EXPECT_EQ(toInt("10", -1, 0, 10), 10);

    EXPECT_EQ(toFloat("1e-50", 0.0f), 0.0f) << "too small for a float";
    EXPECT_EQ(toFloat("1e50", 0.0f), 0.0f) << "too large";
    EXPECT_EQ(toFloat("2.5kg", 0.0f), 2.5f);
    EXPECT_EQ(toFloat(" -0.25", 0.0f), -0.25f);
    EXPECT_EQ(toFloat("nan", 3.0f), 3.0f);
    EXPECT_EQ(toFloat("0x10", 3.0f), 0.0f) << "the 0 before the x is all of the number";
    EXPECT_EQ(toFloat("1.5", 0.0f, 0.0f, 1.0f), 0.0f);

    // Six significant digits at most, so 123.4567 is rounded to 123.457, and trailing zeros are
    // dropped.
    for (auto [value, text] : {std::pair{100.0f, "100"}, {0.1f, "0.1"}, {2400.75f, "2400.75"}, {1e7f, "1e+07"},
                               {123.4567f, "123.457"}, {0.000012f, "1.2e-05"}, {-0.5f, "-0.5"}})
        EXPECT_EQ(fmtFloat(value), text) << text;
}

}  // namespace
