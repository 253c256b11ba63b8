/*
 * Builds UiScale objects for several window shapes and pins the sizes derived from width, height,
 * tile size and an optional player factor. The unit comes first: a hundredth of the larger of the
 * height and 0.6 of the width. Button, text and span sizes are multiples of it, strokes take the
 * smaller of a unit multiple and a tile multiple, and the limits follow the window without the
 * player factor. The constructor does all the work, so the tests just read fields.
 */
#include "game/gui/ui_scale.h"

#include <gtest/gtest.h>

namespace {

// 0.6 x 1920 = 1152 beats the height of 1080, so the unit is 11.52 and a button is 8 units high.
TEST(UiScale, LandscapeFullHd) {
    game::UiScale ui(1920, 1080, 67.0f / 11.25f);
    EXPECT_FLOAT_EQ(ui.viewWidth, 1920);
    EXPECT_FLOAT_EQ(ui.viewHeight, 1080);
    EXPECT_FLOAT_EQ(ui.tileUnit, 67.0f / 11.25f);
    EXPECT_FLOAT_EQ(ui.unit, 11.52f);
    EXPECT_FALSE(ui.portrait);
    EXPECT_FLOAT_EQ(ui.buttonHeight, 92.16f);
    EXPECT_FLOAT_EQ(ui.span8Or5_5, 92.16f);
    EXPECT_FLOAT_EQ(ui.span8Or5, 92.16f);
    EXPECT_FLOAT_EQ(ui.lineWidth, 3.456f);      // 0.3u beats 0.8t = 4.764
    EXPECT_FLOAT_EQ(ui.borderWidth, 5.76f);     // 0.5u beats 1.5t = 8.93
    EXPECT_FLOAT_EQ(ui.wideLimit, 1512.0f);     // 1.4H beats 0.88W
    EXPECT_FLOAT_EQ(ui.tallLimit, 993.6f);
    EXPECT_FLOAT_EQ(ui.narrowLimit, 918.0f);    // 0.85H beats 0.55W
}

// The height of 1920 beats 0.6 x 1080 = 648. In portrait the 8-unit sizes shrink to 5 units (96)
// or 5.5 units (105.6).
TEST(UiScale, PortraitUsesTheHeightAndShortButtons) {
    game::UiScale ui(1080, 1920, 6.0f);
    EXPECT_FLOAT_EQ(ui.unit, 19.2f);
    EXPECT_TRUE(ui.portrait);
    EXPECT_FLOAT_EQ(ui.buttonHeight, 96.0f);
    EXPECT_FLOAT_EQ(ui.span8Or5, 96.0f);
    EXPECT_FLOAT_EQ(ui.span8Or5_5, 105.6f);
    EXPECT_FLOAT_EQ(ui.narrowLimit, 594.0f);  // 0.55W beats 0.85H
}

TEST(UiScale, WideWindowFollowsSixtyPercentOfTheWidth) {
    // 3000 x 1000: 0.6W = 1800 > H, so the width decides.
    game::UiScale ui(3000, 1000, 6.0f);
    EXPECT_FLOAT_EQ(ui.unit, 18.0f);
    // Small tiles cap the strokes.
    game::UiScale small(1920, 1080, 1.0f);
    EXPECT_FLOAT_EQ(small.lineWidth, 0.8f);
    EXPECT_FLOAT_EQ(small.borderWidth, 1.5f);
}

// Portrait needs a height above the width; equal sides keep the 8-unit button.
TEST(UiScale, SquareViewIsNotPortrait) {
    game::UiScale ui(800, 800, 5.0f);
    EXPECT_FALSE(ui.portrait);
    EXPECT_FLOAT_EQ(ui.buttonHeight, 8.0f * ui.unit);
}

TEST(UiScale, EveryUnitSizeInItsMultiple) {
    game::UiScale ui(1280, 720, 100.0f);
    float u = ui.unit;
    struct Case {
        char const* name;
        float value;
        float units;
    } const cases[] = {
        {"span7", ui.span7, 7},       {"span15", ui.span15, 15},     {"span7b", ui.span7b, 7},
        {"textLarge", ui.textLarge, 4}, {"span3", ui.span3, 3},      {"textSize", ui.textSize, 2.5f},
        {"span2", ui.span2, 2},       {"span1_6", ui.span1_6, 1.6f}, {"span2_8", ui.span2_8, 2.8f},
        {"span2b", ui.span2b, 2},     {"span1", ui.span1, 1},        {"span1_5", ui.span1_5, 1.5f},
        {"span8", ui.span8, 8},       {"borderWidth", ui.borderWidth, 0.5f}, {"lineWidth", ui.lineWidth, 0.3f},
        {"pxf(14)", ui.pxf(14), 7},   {"pxf(1)", ui.pxf(1), 0.5f},   {"pxf(0.5)", ui.pxf(0.5), 0.25f},
        {"pxf(2.5f)", ui.pxf(2.5f), 1.25f},
    };
    for (Case const& c : cases) EXPECT_FLOAT_EQ(c.value, c.units * u) << c.name;
}

// The large tile size matters here too: a capped lineWidth would not grow by the full 1.25.
TEST(UiScale, PlayerFactorGrowsUnitSizesButNotLimits) {
    game::UiScale plain(1920, 1080, 100.0f);
    game::UiScale big(1920, 1080, 100.0f, 1.25f);
    EXPECT_FLOAT_EQ(big.unit, plain.unit * 1.25f);
    EXPECT_FLOAT_EQ(big.buttonHeight, plain.buttonHeight * 1.25f);
    EXPECT_FLOAT_EQ(big.textSize, plain.textSize * 1.25f);
    EXPECT_FLOAT_EQ(big.lineWidth, plain.lineWidth * 1.25f);
    EXPECT_FLOAT_EQ(big.pxf(14), plain.pxf(14) * 1.25f);
    EXPECT_FLOAT_EQ(big.wideLimit, plain.wideLimit);
    EXPECT_FLOAT_EQ(big.tallLimit, plain.tallLimit);
    EXPECT_FLOAT_EQ(big.narrowLimit, plain.narrowLimit);
    EXPECT_FLOAT_EQ(plain.unit, 11.52f);
}

}  // namespace
