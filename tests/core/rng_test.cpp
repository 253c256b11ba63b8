/*
 * Pins core::Rng to an exact number stream by running a std::mt19937 with the same seed beside it
 * and working out the expected results from that reference, so a draw that took too many or too
 * few outputs breaks the comparison after it.
 */
#include "core/rng.h"

#include <random>

#include <gtest/gtest.h>

namespace {

TEST(RngTest, SeededGeneratorFollowsStandardMt19937) {
    core::Rng rng(42);
    std::mt19937 reference(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(rng.next(), reference());
    // The 10000th output of a default-seeded MT19937 is fixed by the standard.
    core::Rng standard(5489u);
    uint32_t v = 0;
    for (int i = 0; i < 10000; ++i) v = standard.next();
    EXPECT_EQ(v, 4123659995u);
}

TEST(RngTest, DrawsTakeOneValueEach) {
    core::Rng a(7);
    std::mt19937 ref(7);
    uint32_t d = ref();
    // Dropping 8 bits leaves 24, which a float holds exactly, so the largest result is 1 - 2^-24.
    EXPECT_EQ(a.nextFloat(), static_cast<float>(d >> 8) * 0x1p-24f);
    d = ref();
    EXPECT_EQ(a.nextInt(10), static_cast<int>(d % 10));
    d = ref();
    EXPECT_EQ(a.nextInt(5, 9), 5 + static_cast<int>(d % 5));
    d = ref();
    EXPECT_EQ(a.nextBool(), (d & 1) != 0);
    // A range of one value still uses up an output.
    d = ref();
    EXPECT_EQ(a.nextInt(5, 5), 5);
    EXPECT_EQ(a.next(), ref());
}

TEST(RngTest, EmptyRangesDrawNothing) {
    core::Rng a(3);
    std::mt19937 ref(3);
    EXPECT_EQ(a.nextInt(0), 0);
    EXPECT_EQ(a.nextInt(-3), 0);
    EXPECT_EQ(a.nextInt(3, 1), 3);
    EXPECT_EQ(a.next(), ref());
}

TEST(RngTest, FloatsStayBelowOne) {
    core::Rng a(1);
    for (int i = 0; i < 10000; ++i) {
        float f = a.nextFloat();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
    }
    EXPECT_EQ(&core::rng(), &core::rng());
}

}  // namespace
