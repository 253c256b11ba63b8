/*
 * Checks how a button turns touches into clicks and its state into pixels. A button gets its
 * rectangle from layout, onTouch sets or clears the pressed flag inside it, and a release there
 * calls onClick. Drawing then reads the same enabled and pressed flags to pick the colours and
 * fits the label to the rectangle. The touch tests need no renderer and send events straight to
 * the button or through a column. The drawing tests read pixels back and also look at the Paint
 * the button leaves behind.
 */
#include "game/gui/button.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "game/gui/gui_test_env.h"
#include "gfx/input.h"

namespace {

using game::gui::Button;
using input::MotionEvent;

TEST(GuiButton, StartsWithTheKitColours) {
    Button b("Los");
    EXPECT_EQ(b.label, "Los");
    EXPECT_EQ(b.fillColor, 0xff3c6432u);
    EXPECT_EQ(b.borderColor, 0xff64c850u);
    EXPECT_EQ(b.textColor, 0xffffffffu);
    EXPECT_EQ(b.disabledFillColor, 0xff28281eu);
    EXPECT_EQ(b.disabledBorderColor, 0xff464632u);
    EXPECT_EQ(b.disabledTextColor, 0xff646450u);
    EXPECT_TRUE(b.enabled);
    EXPECT_FALSE(b.pressed);
    EXPECT_FALSE(b.onClick);
}

TEST(GuiButton, NaturalHeightIsTheButtonHeight) {
    game::UiScale ui(1920, 1080, 6);
    Button plain("a");
    // With neither a size nor a weight set, measuring fills in the height. A size set beforehand,
    // like the 33 below, is kept.
    plain.measure(ui, 500, 500);
    EXPECT_FLOAT_EQ(plain.fixedSize, ui.buttonHeight);
    Button sized("b");
    sized.fixedSize = 33;
    sized.measure(ui, 500, 500);
    EXPECT_FLOAT_EQ(sized.fixedSize, 33);
    Button weighted("c");
    weighted.weight = 1;
    weighted.measure(ui, 500, 500);
    // A weighted button keeps 0 here, so that measuring does not turn its flexible share into a
    // fixed size.
    EXPECT_FLOAT_EQ(weighted.fixedSize, 0);
}

TEST(GuiButton, PressedShadeIsSeventyPercentOpaque) {
    // Each colour channel is multiplied by 0.7 and cut to a whole number: 0x3c is 60, which gives
    // 42 or 0x2a. In the next case 255 gives 178.5, cut to 0xb2, and the alpha of 0x80 becomes
    // 0xff.
    EXPECT_EQ(game::gui::pressedShade(0xff3c6432u), 0xff2a4623u);
    EXPECT_EQ(game::gui::pressedShade(0x80ffffffu), 0xffb2b2b2u);
    EXPECT_EQ(game::gui::pressedShade(0xff000000u), 0xff000000u);
}

// The steps of one touch sequence, sent straight to the button, with the
// result, the pressed flag and the click count after each.
struct Step {
    // The platform's touch codes: 0 down, 1 up, 2 move, 3 cancel, 5 and 6 a further pointer going
    // down and up.
    int action;
    float x;
    float y;
    bool result;
    bool pressed;
    int clicks;
};

// The counter is taken by reference because onClick changes it during the touch. It is not reset
// between runs, so the expected clicks of a sequence start from the total of the ones before it.
void runSteps(Button& b, int& clicks, std::initializer_list<Step> steps, char const* what) {
    int n = 0;
    for (Step const& s : steps) {
        EXPECT_EQ(b.onTouch(MotionEvent(s.action, s.x, s.y)), s.result) << what << " step " << n;
        EXPECT_EQ(b.pressed, s.pressed) << what << " step " << n;
        EXPECT_EQ(clicks, s.clicks) << what << " step " << n;
        ++n;
    }
}

TEST(GuiButton, TouchSequences) {
    int clicks = 0;
    Button b("ok");
    // The rectangle reaches from (10, 10) to (110, 50), the two corners used in the edge case
    // below.
    b.layout(10, 10, 100, 40);
    b.onClick = [&] { ++clicks; };
    // A move is not consumed but leaves the press standing, so a finger that wobbles still clicks
    // on release.
    runSteps(b, clicks, {{0, 50, 30, true, true, 0}, {2, 60, 30, false, true, 0}, {1, 60, 30, true, false, 1}},
             "tap");
    // The button itself refuses a click released outside it.
    runSteps(b, clicks, {{0, 50, 30, true, true, 1}, {1, 500, 30, true, false, 1}}, "released outside");
    // The cancel clears the press and returns false. The up after it is still consumed, but
    // without a press it must not click.
    runSteps(b, clicks, {{0, 50, 30, true, true, 1}, {3, 50, 30, false, false, 1}, {1, 50, 30, true, false, 1}},
             "cancelled");
    runSteps(b, clicks, {{1, 50, 30, true, false, 1}}, "up without a press");
    runSteps(b, clicks, {{5, 50, 30, false, false, 1}, {6, 50, 30, false, false, 1}}, "second pointer");
    // Edges count as inside.
    runSteps(b, clicks, {{0, 10, 10, true, true, 1}, {1, 110, 50, true, false, 2}}, "edges");
    b.enabled = false;
    // A disabled button consumes nothing, so the touch stays free for whatever else could take it.
    runSteps(b, clicks, {{0, 50, 30, false, false, 2}, {1, 50, 30, false, false, 2}}, "disabled");

    Button silent("no callback");
    silent.layout(0, 0, 10, 10);
    int none = 0;
    // With onClick empty the release must still be consumed and clear the press, without trying to
    // call the callback.
    runSteps(silent, none, {{0, 5, 5, true, true, 0}, {1, 5, 5, true, false, 0}}, "no callback");
}

TEST(GuiButton, ReleaseOutsideKeepsThePressInAContainer) {
    game::gui::Column col;
    int clicks = 0;
    auto* b = col.add(std::make_unique<Button>("ok"));
    b->layout(0, 0, 100, 40);
    col.layout(0, 0, 0, 0);  // keeps the button where it is
    b->onClick = [&] { ++clicks; };
    EXPECT_TRUE(col.onTouch(MotionEvent(0, 50, 20)));
    // The container does not pass an up outside the button on.
    EXPECT_FALSE(col.onTouch(MotionEvent(1, 300, 20)));
    // The button never saw that up, so its flag still stands. This is why the next up clicks
    // without a new down.
    EXPECT_TRUE(b->pressed);
    EXPECT_EQ(clicks, 0);
    // A later release inside clicks it.
    EXPECT_TRUE(col.onTouch(MotionEvent(1, 50, 20)));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(b->pressed);
}

// Gives each drawing test its own environment and a fixed scale, so the pixel positions below can
// be written as plain numbers.
class GuiButtonDraw : public ::testing::Test {
protected:
    guitest::Env env;
    game::UiScale ui{1000, 1000, 10};  // u = 10, lineWidth 3
};

TEST_F(GuiButtonDraw, FillBorderAndLabel) {
    ASSERT_TRUE(env.ready());
    Button b("OK");
    b.layout(20, 20, 200, 60);
    gfx::Paint after;
    auto pic = guitest::draw(
        240, 100,
        [&](gfx::Canvas& c, gfx::Paint& p) {
            b.draw(c, p, ui);
            // Copies the Paint out, because its state after drawing is checked once the picture is
            // finished.
            after = p;
        },
        0xff000000u, "button.png");
    EXPECT_TRUE(guitest::Picture::near(pic.at(30, 30), b.fillColor));
    EXPECT_TRUE(guitest::Picture::near(pic.at(20, 50), b.borderColor));
    EXPECT_TRUE(guitest::Picture::near(pic.at(120, 21), b.borderColor));
    EXPECT_TRUE(guitest::Picture::near(pic.at(10, 10), 0xff000000u));
    // The label sits around the centre, on the baseline at 0.67 h.
    EXPECT_GT(pic.count(90, 30, 150, 61, 0xffffffffu, 16), 20);
    // The baseline lies at 20 + 0.67 * 60 = 60.2 and "OK" has nothing below it, so the strip from
    // 62 down must hold no white.
    EXPECT_EQ(pic.count(22, 62, 218, 78, 0xffffffffu, 16), 0);
    // The Paint is shared with whatever is drawn next, so fill style and left alignment must be
    // back in place, while colour, stroke width and text size stay as the label left them.
    EXPECT_EQ(after.style, gfx::Paint::Fill);
    EXPECT_EQ(after.align, gfx::Paint::Left);
    EXPECT_EQ(after.color, b.textColor);
    EXPECT_FLOAT_EQ(after.strokeWidth, ui.lineWidth);
    EXPECT_FLOAT_EQ(after.textSize, 0.45f * 60);
}

TEST_F(GuiButtonDraw, PressedAndDisabledColours) {
    ASSERT_TRUE(env.ready());
    Button pressed("A");
    pressed.layout(0, 0, 100, 50);
    pressed.pressed = true;
    Button disabled("B");
    disabled.layout(0, 60, 100, 50);
    disabled.enabled = false;
    disabled.pressed = true;  // a disabled button is never drawn darkened
    auto pic = guitest::draw(120, 120, [&](gfx::Canvas& c, gfx::Paint& p) {
        pressed.draw(c, p, ui);
        disabled.draw(c, p, ui);
    });
    // The darkened fill is the shade of the default fill colour; the border keeps its normal
    // colour while pressed.
    EXPECT_TRUE(guitest::Picture::near(pic.at(10, 10), 0xff2a4623u));
    EXPECT_TRUE(guitest::Picture::near(pic.at(0, 25), pressed.borderColor));
    EXPECT_TRUE(guitest::Picture::near(pic.at(10, 70), disabled.disabledFillColor));
    EXPECT_TRUE(guitest::Picture::near(pic.at(0, 85), disabled.disabledBorderColor));
    EXPECT_GT(pic.count(20, 60, 80, 110, disabled.disabledTextColor), 5);
    EXPECT_EQ(pic.count(20, 60, 80, 110, 0xffffffffu, 16), 0);
}

TEST_F(GuiButtonDraw, LongLabelShrinksInTenPercentSteps) {
    ASSERT_TRUE(env.ready());
    Button b("Alles verkaufen und weiter");
    b.layout(0, 0, 150, 50);
    gfx::Paint p;
    gfx::Canvas canvas(env.renderer, 200, 100);
    b.draw(canvas, p, ui);
    float start = 0.45f * 50;
    float size = p.textSize;
    ASSERT_LT(size, start);
    // The label may take up nine tenths of the width, here 135 pixels.
    EXPECT_LE(p.measureText(b.label), 0.9f * 150);
    gfx::Paint bigger = p;
    bigger.textSize = size / 0.9f;
    // One step larger would not have fitted, so the shrinking stopped at the first size that does.
    EXPECT_GT(bigger.measureText(b.label), 0.9f * 150);
    // Recovers the number of steps from the ratio of the sizes. From 22.5 the sizes run 20.25,
    // 18.225 and so on, and the result must lie on that row.
    int steps = static_cast<int>(std::lround(std::log(size / start) / std::log(0.9f)));
    EXPECT_NEAR(size, start * std::pow(0.9f, static_cast<float>(steps)), 1e-3f);

    // Far too long: stops once the size is no longer above 0.15 h and
    // is drawn anyway.
    Button huge("Dieser Knopf hat eine viel zu lange Aufschrift für seine Breite");
    huge.layout(0, 0, 60, 50);
    huge.draw(canvas, p, ui);
    EXPECT_LE(p.textSize, 0.15f * 50);
    // The bound is 7.5. The last step starts above it and multiplies by 0.9, so the size ends
    // above 6.75 and at most at 7.5.
    EXPECT_GT(p.textSize, 0.15f * 50 * 0.9f);
}

TEST_F(GuiButtonDraw, EmptyLabelDrawsOnlyTheBox) {
    ASSERT_TRUE(env.ready());
    Button b("");
    b.layout(0, 0, 60, 40);
    gfx::Paint after;
    after.textSize = 99;
    auto pic = guitest::draw(80, 60, [&](gfx::Canvas& c, gfx::Paint& p) {
        // A size the button would not choose itself: if it is still 99 afterwards, the text part
        // was skipped for the empty label.
        p.textSize = 99;
        b.draw(c, p, ui);
        after = p;
    });
    // All 1500 pixels of the inner area must have the fill colour, so a single stray text pixel
    // fails the test.
    EXPECT_EQ(pic.count(5, 5, 55, 35, b.fillColor), 50 * 30);
    EXPECT_FLOAT_EQ(after.textSize, 99);
}

}  // namespace
