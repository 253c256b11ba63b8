/*
 * Pins down how the number readers and writers of core/fields behave at their edges. The reader
 * tests run tables of texts through readInt and readFloat and check both the result code and the
 * output variable, which must stay untouched unless the result is Ok. The writer test fixes exact
 * output strings, and the last test joins both sides by reading written floats back.
 */
#include "core/fields.h"

#include <cfloat>
#include <climits>
#include <cstdlib>

#include <gtest/gtest.h>

namespace {

using core::FieldExtent;
using core::FieldRead;

TEST(FieldsTest, IntegersReadWithTheirRange) {
    struct Case {
        char const* text;
        FieldExtent extent;
        FieldRead result;
        int value;
    };
    constexpr FieldExtent L = FieldExtent::Leading;
    constexpr FieldExtent W = FieldExtent::Whole;
    // Leading accepts a number followed by other text, so "12.9" reads as 12, while Whole refuses
    // even a trailing blank. Both skip blanks in front, but none may stand between sign and
    // digits.
    Case const cases[] = {
        {"42", L, FieldRead::Ok, 42},          {"  -7x", L, FieldRead::Ok, -7},
        {"+3|4", L, FieldRead::Ok, 3},         {"12.9", L, FieldRead::Ok, 12},
        {"\t\v\f 8", L, FieldRead::Ok, 8},     {"", L, FieldRead::NoNumber, 0},
        {"abc", L, FieldRead::NoNumber, 0},    {"-", L, FieldRead::NoNumber, 0},
        {"+-5", L, FieldRead::NoNumber, 0},    {"- 5", L, FieldRead::NoNumber, 0},
        {"2147483647", L, FieldRead::Ok, INT_MAX},
        {"-2147483648", L, FieldRead::Ok, INT_MIN},
        {"2147483648", L, FieldRead::OutOfRange, 0},
        {"99999999999999999999", L, FieldRead::OutOfRange, 0},
        {"12", W, FieldRead::Ok, 12},          {" 12", W, FieldRead::Ok, 12},
        {"12 ", W, FieldRead::NoNumber, 0},    {"0x10", W, FieldRead::NoNumber, 0},
        {"1e3", W, FieldRead::NoNumber, 0},
    };
    for (Case const& c : cases) {
        // No case expects -99, so finding it afterwards proves that a refused text wrote nothing.
        int v = -99;
        EXPECT_EQ(core::readInt(c.text, INT_MIN, INT_MAX, &v, c.extent), c.result) << c.text;
        EXPECT_EQ(v, c.result == FieldRead::Ok ? c.value : -99) << c.text;
    }

    // The caller's range decides as well; nothing is written outside it.
    int v = -99;
    EXPECT_EQ(core::readInt("-1", 0, 10, &v), FieldRead::OutOfRange);
    EXPECT_EQ(core::readInt("11", 0, 10, &v), FieldRead::OutOfRange);
    EXPECT_EQ(v, -99);
    EXPECT_EQ(core::readInt("10", 0, 10, &v), FieldRead::Ok);
    EXPECT_EQ(v, 10);

    long long wide = 0;
    // The lowest value has no positive counterpart in long long, so a reader that gathers the
    // digits first and negates afterwards would overflow here.
    EXPECT_EQ(core::readInt("-9223372036854775808", LLONG_MIN, LLONG_MAX, &wide), FieldRead::Ok);
    EXPECT_EQ(wide, LLONG_MIN);
    std::uint32_t colour = 0;
    EXPECT_EQ(core::readUint32("4294967295", &colour), FieldRead::Ok);
    EXPECT_EQ(colour, 0xffffffffu);
    EXPECT_EQ(core::readUint32("4294967296", &colour), FieldRead::OutOfRange);
    // A negative number is refused, not wrapped round to 4294967295 as strtoul would do on a
    // 32-bit type.
    EXPECT_EQ(core::readUint32("-1", &colour), FieldRead::OutOfRange);
}

TEST(FieldsTest, DecimalNumbersRefuseWhatCannotWork) {
    struct Case {
        char const* text;
        FieldRead result;
        float value;
    };
    // Reading stops where the number ends: "0x10" gives 0 because hexadecimal is not recognised,
    // and "1e" gives 1 because an exponent needs digits. "1e-40" is refused although a float could
    // hold it as a subnormal.
    Case const cases[] = {
        {"0.2500", FieldRead::Ok, 0.25f},   {" -1.5e2x", FieldRead::Ok, -150.0f},
        {".5", FieldRead::Ok, 0.5f},        {"7.", FieldRead::Ok, 7.0f},
        {"1e", FieldRead::Ok, 1.0f},        {"0x10", FieldRead::Ok, 0.0f},
        {"", FieldRead::NoNumber, 0},       {".", FieldRead::NoNumber, 0},
        {"nan", FieldRead::NoNumber, 0},    {"inf", FieldRead::NoNumber, 0},
        {"-infinity", FieldRead::NoNumber, 0},
        {"1e39", FieldRead::OutOfRange, 0}, {"1e-40", FieldRead::OutOfRange, 0},
        {"1e-50", FieldRead::OutOfRange, 0},
    };
    for (Case const& c : cases) {
        float v = -99.0f;
        EXPECT_EQ(core::readFloat(c.text, -FLT_MAX, FLT_MAX, &v), c.result) << c.text;
        EXPECT_EQ(v, c.result == FieldRead::Ok ? c.value : -99.0f) << c.text;
    }
    float v = -99.0f;
    EXPECT_EQ(core::readFloat("1.5", 0.0f, 1.0f, &v), FieldRead::OutOfRange);
    EXPECT_EQ(core::readFloat("2.5 ", -10.0f, 10.0f, &v, FieldExtent::Whole), FieldRead::NoNumber);
    EXPECT_EQ(v, -99.0f);
}

TEST(FieldsTest, WritersGiveThePrintfForms) {
    EXPECT_EQ(core::fixedField(1.5, 6), "1.500000");
    EXPECT_EQ(core::fixedField(0.25, 4), "0.2500");
    EXPECT_EQ(core::fixedField(-2.0, 0), "-2");
    // shortField counts significant digits, fixedField digits after the point; hence 1250000
    // switches to exponent form at six.
    EXPECT_EQ(core::shortField(0.1f, 6), "0.1");
    EXPECT_EQ(core::shortField(1250000.0f, 6), "1.25e+06");
    EXPECT_EQ(core::intField(-12), "-12");
    EXPECT_EQ(core::intField(LLONG_MIN), "-9223372036854775808");
}

TEST(FieldsTest, FloatsSurviveTheirWrittenForms) {
    // What the saves write (six or four decimals) reads back to the nearest
    // float of that text, as the C library's reader would give it.
    for (float x : {0.0f, 1.0f / 3.0f, 12.345678f, 1234.5f, 99999.9921875f, 0.0001f}) {
        for (int decimals : {4, 6}) {
            std::string text = core::fixedField(x, decimals);
            float back = -1.0f;
            ASSERT_EQ(core::readFloat(text, 0.0f, FLT_MAX, &back), FieldRead::Ok) << text;
            // Compared with strtof of the text, not with x, because writing already rounds:
            // 12.345678 with four decimals becomes "12.3457", which is another float.
            EXPECT_EQ(back, std::strtof(text.c_str(), nullptr)) << text;
        }
    }
}

}  // namespace
