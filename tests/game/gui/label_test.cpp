/*
 * Checks a one-line text widget through its height request, the place of its pixels and the state
 * it leaves in the paint. draw starts from sizeFraction of the height, shrinks the size until the
 * text fits the width or a lower limit is reached, and anchors the text by align. The chosen size
 * stays in the Paint, which is how the tests read it back. Those that need real text widths run
 * inside an Env.
 */
#include "game/gui/label.h"

#include <gtest/gtest.h>

#include "game/gui/fit_text.h"
#include "game/gui/gui_test_env.h"

namespace {

using game::gui::Label;

TEST(GuiLabel, NaturalHeightIsFourUnits) {
    game::UiScale ui(1920, 1080, 6);
    Label l("Hallo");
    EXPECT_EQ(l.color, 0xffffffffu);
    EXPECT_EQ(l.align, gfx::Paint::Left);
    EXPECT_FLOAT_EQ(l.sizeFraction, 0.6f);
    l.measure(ui, 100, 100);
    EXPECT_FLOAT_EQ(l.fixedSize, 4.0f * ui.unit);
    Label sized("x");
    sized.weight = 2;
    sized.measure(ui, 100, 100);
    EXPECT_FLOAT_EQ(sized.fixedSize, 0);
}

// Stays a plain TEST because an Env would start the drawing module. With a width of 0 even a limit
// of 1 is met, so the wanted 30 is kept.
TEST(GuiFitText, WithoutMeasuringEverythingFits) {
    // Before the drawing module starts every text measures 0.
    gfx::Paint p;
    EXPECT_FLOAT_EQ(game::gui::fitTextSize(p, "lang", 30, 1, 5), 30);
    EXPECT_FLOAT_EQ(p.textSize, 30);
}

class GuiLabelDraw : public ::testing::Test {
protected:
    guitest::Env env;
    game::UiScale ui{1000, 1000, 10};
};

TEST_F(GuiLabelDraw, AlignmentPicksTheAnchor) {
    ASSERT_TRUE(env.ready());
    struct Case {
        gfx::Paint::Align align;
        int from;  // the text must lie within [from, to)
        int to;
    } const cases[] = {{gfx::Paint::Left, 0, 100}, {gfx::Paint::Center, 100, 200}, {gfx::Paint::Right, 200, 300}};
    for (Case const& c : cases) {
        Label l("Ii");
        l.color = 0xffffff00u;
        l.align = c.align;
        l.layout(0, 0, 300, 40);
        gfx::Paint after;
        auto pic = guitest::draw(300, 40, [&](gfx::Canvas& canvas, gfx::Paint& p) {
            l.draw(canvas, p, ui);
            // The paint lives only inside guitest::draw, so it is copied out for the checks below.
            after = p;
        });
        // Centred text is sought in the middle 40 px, which is stricter than its third of the
        // label.
        int inside = c.align == gfx::Paint::Center ? pic.count(130, 0, 170, 40, l.color, 16)
                                                   : pic.count(c.from, 0, c.to, 40, l.color, 16);
        EXPECT_GT(inside, 10) << c.align;
        int all = pic.count(0, 0, 300, 40, l.color, 16);
        // Equal counts mean no text outside the expected third. The check above is needed too,
        // since a blank picture would give 0 on both sides.
        EXPECT_EQ(pic.count(c.from, 0, c.to, 40, l.color, 16), all) << c.align;
        EXPECT_EQ(after.align, gfx::Paint::Left);
        EXPECT_EQ(after.color, l.color);
        EXPECT_FLOAT_EQ(after.textSize, 24);  // 0.6 of the height
    }
}

TEST_F(GuiLabelDraw, BaselineCentresTheTextSize) {
    ASSERT_TRUE(env.ready());
    Label l("HH");
    l.layout(0, 20, 200, 40);
    l.sizeFraction = 0.5f;
    auto pic = guitest::draw(200, 80, [&](gfx::Canvas& canvas, gfx::Paint& p) { l.draw(canvas, p, ui); });
    // Size 20, baseline at 20 + (40 + 20) / 2 = 50: capitals stand on it.
    EXPECT_GT(pic.count(0, 45, 200, 50, 0xffffffffu, 16), 5);
    // Row 50 is left out of both counts as slack at the baseline. With size 20 nothing may rise
    // above row 30 either.
    EXPECT_EQ(pic.count(0, 51, 200, 80, 0xffffffffu, 16), 0);
    EXPECT_EQ(pic.count(0, 0, 200, 30, 0xffffffffu, 16), 0);
}

TEST_F(GuiLabelDraw, ShrinksToFitAndEmptyDrawsNothing) {
    ASSERT_TRUE(env.ready());
    gfx::Canvas canvas(env.renderer, 300, 100);
    gfx::Paint p;
    Label l("Eine ziemlich lange Zeile Text");
    l.layout(0, 0, 250, 50);
    l.draw(canvas, p, ui);
    float size = p.textSize;
    EXPECT_LT(size, 30);
    // The lower limit is 0.2 of the height, here 10. Staying above it shows that the shrinking
    // stopped because the text fitted.
    EXPECT_GT(size, 10);
    EXPECT_LE(p.measureText(l.text), 0.98f * 250);
    // One step of 0.9 back up must be too wide again, so the text was not shrunk further than
    // needed.
    p.textSize = size / 0.9f;
    EXPECT_GT(p.measureText(l.text), 0.98f * 250);

    Label tiny("Eine ziemlich lange Zeile Text, die nie passt");
    tiny.layout(0, 0, 30, 50);
    tiny.draw(canvas, p, ui);
    // Shrinking ends with the first size at or under the limit, even if the text is still too
    // wide. From 30 in steps of 0.9 that is about 9.41, between 9 and 10.
    EXPECT_LE(p.textSize, 0.2f * 50);
    EXPECT_GT(p.textSize, 0.2f * 50 * 0.9f);

    Label empty("");
    empty.layout(0, 0, 100, 50);
    // Values a label would not leave behind, so a draw that touched the paint would show.
    p.textSize = 7;
    p.color = 0xff123456u;
    p.align = gfx::Paint::Right;
    empty.draw(canvas, p, ui);
    EXPECT_FLOAT_EQ(p.textSize, 7);
    EXPECT_EQ(p.color, 0xff123456u);
    EXPECT_EQ(p.align, gfx::Paint::Right);
}

}  // namespace
