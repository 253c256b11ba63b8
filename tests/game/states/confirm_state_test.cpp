// The yes/no dialog over a stand-in for the asker, in a 1280 x 720 view:
// m = 720, the box 684 x 216 at (298, 252), its frame 2.88 thick; "Nein"
// at (352.72, 390.24) and "Ja" at (681.04, 390.24), each 246.24 x 51.84.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/states/states.h"
#include "game/view/game_view.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "support/temp_home.h"
#include "screen_shots.h"
#include "text_ink.h"

namespace {

using screentest::GreyScreen;

constexpr int kW = 1280, kH = 720;
constexpr float kBoxTop = 252.0f, kBoxBottom = 468.0f;
// Measured from the box, the buttons lie 54.72 inside its left and right edges, with 82.08 between
// them: 352.72 + 246.24 = 598.96 and 681.04 - 598.96 = 82.08. They end at 442.08, 25.92 above the
// box's bottom.
constexpr float kNoX = 352.72f, kYesX = 681.04f, kButtonY = 390.24f, kButtonW = 246.24f, kButtonH = 51.84f;
constexpr float kButtonMiddle = kButtonY + kButtonH / 2.0f;

// The dialog is pushed over a named grey screen. Comparing the name on top before and after an
// input tells whether it has closed, and `seen` tells whether and when the answer ran.
struct ConfirmTest : ::testing::Test {
    gfxtest::Env env;
    game::GameView view{testsupport::makeTempDir("data"), nullptr};
    std::vector<std::string> seen;  // the top screen each time the answer ran

    void SetUp() override {
        ASSERT_TRUE(env.renderer);
        // The expected button words are German, so the language is fixed before any dialog is
        // made.
        i18n::setLanguage("de");
        view.onResize(static_cast<float>(kW), static_cast<float>(kH));
        view.states.push(std::make_unique<GreyScreen>("Asker"));
    }
    // Gives "-" for an empty stack, so a dialog that took too much off shows up as a failed
    // comparison and not as a null pointer.
    std::string top() const { return view.states.top() ? view.states.top()->name() : "-"; }
    // The answer notes the screen on top at the moment it runs: "Asker" means that the dialog had
    // already left, "Confirm" that it was still there. A frame is drawn before any input, as in
    // all the tests here.
    void ask(std::string const& question = "Wirklich entfernen?") {
        view.states.push(game::makeConfirmState(view, question, [this] { seen.push_back(top()); }));
        draw();
    }
    std::vector<std::uint32_t> draw(char const* keepAs = nullptr) { return screentest::drawView(view, kW, kH, keepAs); }
    // Needs an open dialog and an empty `seen`, since both are checked between press and release.
    // The release must be taken even where it hits no button.
    void release(float x, float y) {
        view.onTouch(input::MotionEvent(0, x, y));
        EXPECT_EQ(top(), "Confirm") << "a press alone does nothing";
        EXPECT_TRUE(seen.empty());
        EXPECT_TRUE(view.onTouch(input::MotionEvent(1, x, y)));
    }
};

std::uint32_t at(std::vector<std::uint32_t> const& px, float x, float y) {
    return gfxtest::at(px, kW, static_cast<int>(x), static_cast<int>(y));
}

TEST_F(ConfirmTest, TheBoxAndItsButtonsLieCentredOverTheDimmedAsker) {
    ask();
    std::vector<std::uint32_t> const px = draw("confirm_1280x720.png");
    ASSERT_FALSE(px.empty());
    // Black at 150 of 255 over the grey, computed with the same blend formula the other pictures
    // are checked by.
    EXPECT_LE(gfxtest::channelDiff(at(px, 100, 100), gfxtest::over(0x96000000u, screentest::kGrey)), 1) << "the dim";
    EXPECT_EQ(at(px, 310, 270), 0xff221c12u) << "the box";
    EXPECT_EQ(at(px, 299, 300), 0xff785c28u) << "its frame, left";
    EXPECT_EQ(at(px, 981, 300), 0xff785c28u) << "right";
    EXPECT_EQ(at(px, 640, 253), 0xff785c28u) << "top";
    EXPECT_EQ(at(px, 640, 467), 0xff785c28u) << "bottom";
    // The left frame runs from 298 to 300.88. Column 299 is fully covered and 300 partly, so it is
    // left out; 301 is the first clear column of the box, and 297 lies outside.
    EXPECT_EQ(at(px, 301, 300), 0xff221c12u);
    EXPECT_NE(at(px, 297, 300), 0xff785c28u);
    EXPECT_EQ(at(px, kNoX + 3.0f, kButtonY + 3.0f), 0xff3a3428u) << "Nein";
    EXPECT_EQ(at(px, kYesX + 3.0f, kButtonY + 3.0f), 0xff783c2du) << "Ja";
    // The last pixel fully inside "Ja": the button ends at (927.28, 442.08), and the sample is cut
    // to (926, 441). The two samples after it lie just outside, to the left and below.
    EXPECT_EQ(at(px, kYesX + kButtonW - 1.0f, kButtonY + kButtonH - 1.0f), 0xff783c2du);
    EXPECT_EQ(at(px, kYesX - 1.0f, kButtonMiddle), 0xff221c12u);
    EXPECT_EQ(at(px, kYesX + 3.0f, kButtonY + kButtonH + 1.0f), 0xff221c12u);

    struct Case {
        inktest::Text text;
        inktest::Area area;
    };
    // The question's baseline is 252 + 64.8 = 316.8, that of the buttons 390.24 + 0.66 x 51.84 =
    // 424.45. Each area stays inside its box or button, so that no edge is taken for ink.
    Case const texts[] = {
        {{"Wirklich entfernen?", 640.0f, kBoxTop + 64.8f, 25.92f, gfx::Paint::Center, 0xffeee4c8u},
         {310, 280, 970, 330}},
        {{"Nein", kNoX + kButtonW / 2.0f, kButtonY + 0.66f * kButtonH, 23.04f, gfx::Paint::Center, 0xfff0e8d2u},
         {356, 393, 596, 439}},
        {{"Ja", kYesX + kButtonW / 2.0f, kButtonY + 0.66f * kButtonH, 23.04f, gfx::Paint::Center, 0xfff0e8d2u},
         {684, 393, 924, 439}},
    };
    for (Case const& c : texts) inktest::expectText(px, kW, kH, c.text, c.area);
}

TEST_F(ConfirmTest, AnswersComeOnReleaseWithinAButton) {
    struct Case {
        char const* what;
        float x, y;
        char const* after;  // top screen after the release
        bool yes;
    };
    // A hundredth of a pixel inside and outside the edges.
    constexpr float e = 0.01f;
    // Floats near 900 are about 0.00006 apart, so an offset of 0.01 survives the addition and
    // still falls on the intended side of the edge.
    Case const cases[] = {
        {"yes, top left corner", kYesX + e, kButtonY + e, "Asker", true},
        {"yes, bottom right corner", kYesX + kButtonW - e, kButtonY + kButtonH - e, "Asker", true},
        {"no, top left corner", kNoX + e, kButtonY + e, "Asker", false},
        {"no, bottom right corner", kNoX + kButtonW - e, kButtonY + kButtonH - e, "Asker", false},
        {"left of yes", kYesX - e, kButtonMiddle, "Confirm", false},
        {"right of yes", kYesX + kButtonW + e, kButtonMiddle, "Confirm", false},
        {"left of no", kNoX - e, kButtonMiddle, "Confirm", false},
        {"right of no", kNoX + kButtonW + e, kButtonMiddle, "Confirm", false},
        {"just above yes", kYesX + 10.0f, kButtonY - e, "Confirm", false},
        {"just below no", kNoX + 10.0f, kButtonY + kButtonH + e, "Confirm", false},
        {"on the question", 640.0f, 300.0f, "Confirm", false},
        {"outside the box", 50.0f, kButtonMiddle, "Confirm", false},
    };
    for (Case const& c : cases) {
        // The record is emptied before each dialog because release() expects it to be empty.
        seen.clear();
        ask();
        release(c.x, c.y);
        EXPECT_EQ(top(), c.after) << c.what;
        EXPECT_EQ(seen, c.yes ? std::vector<std::string>{"Asker"} : std::vector<std::string>{})
            << c.what << ": the answer runs once, with the asker on top again";
        // A miss leaves the dialog open; it is taken off here so that the next case again starts
        // with the asker on top.
        if (top() == "Confirm") view.states.pop();
    }
}

// The dialog has to leave before it runs the answer. If it popped the top afterwards, it would
// remove the screen just opened and stay behind itself.
TEST_F(ConfirmTest, AScreenTheAnswerOpensLandsOnTheAsker) {
    view.states.push(game::makeConfirmState(view, "Öffnen?", [this] {
        view.states.push(std::make_unique<GreyScreen>("Pushed"));
    }));
    draw();
    release(kYesX + 5.0f, kButtonMiddle);
    // One more update shows that nothing left over from the dialog disturbs the stack later.
    view.update(0.016f);
    ASSERT_EQ(view.states.size(), 2);
    EXPECT_STREQ(view.states.stack[0]->name(), "Asker");
    EXPECT_STREQ(view.states.stack[1]->name(), "Pushed");
}

// Both ways of saying yes are tried, the Enter key and a release on "Ja". Each must close the
// dialog without calling the empty answer.
TEST_F(ConfirmTest, AnEmptyAnswerMakesYesANo) {
    for (bool byKey : {false, true}) {
        view.states.push(game::makeConfirmState(view, "Nichts?", nullptr));
        draw();
        if (byKey)
            EXPECT_TRUE(view.onKeyDown(input::kKeyEnter));
        else
            release(kYesX + 5.0f, kButtonMiddle);
        EXPECT_EQ(top(), "Asker") << byKey;
    }
}

TEST_F(ConfirmTest, EveryKeyIsSwallowedEnterSaysYesEscapeNo) {
    ask();
    // The braces turn the key constants into plain ints, so that the list has one element type.
    // Back is among the keys that are taken without closing the dialog, unlike Escape.
    for (int key : {int{input::kKeyF}, int{input::kKeyI}, int{input::kKeyBack}, int{input::kKeySpace},
                    int{input::kKeyF5}, int{input::kKeyDpadUp}})
        EXPECT_TRUE(view.onKeyDown(key)) << "swallowed: " << key;
    EXPECT_EQ(top(), "Confirm");
    EXPECT_TRUE(view.onKeyDown(input::kKeyEscape));
    EXPECT_EQ(top(), "Asker");
    // Escape closes without running the answer; Enter below closes and runs it once, with the
    // asker on top.
    EXPECT_TRUE(seen.empty());

    ask();
    EXPECT_TRUE(view.onKeyDown(input::kKeyEnter));
    EXPECT_EQ(top(), "Asker");
    EXPECT_EQ(seen, std::vector<std::string>{"Asker"});
}

TEST_F(ConfirmTest, ALongQuestionFlowsOnBelowTheBox) {
    std::string question;
    for (int i = 0; i < 40; ++i) question += "Wirklich ";
    ask(question);
    std::vector<std::uint32_t> const px = draw("confirm_long_question.png");
    gfx::Paint paint;
    paint.textSize = 25.92f;
    // Wraps the question with the dialog's text size and width, 0.86 x 684 = 588.24, to learn
    // which words each line should hold.
    std::vector<std::string> const lines = gfx::wrapText(paint, question, 0.86f * 684.0f);
    ASSERT_GE(lines.size(), 7u) << "enough lines to leave the box";
    // Line k's baseline lies at 316.8 + 32.4 k; lines past the box keep
    // their size and place over the dim.
    for (std::size_t k = 0; k < lines.size(); ++k) {
        float const baseline = 316.8f + 32.4f * static_cast<float>(k);
        if (baseline - 24.0f <= kBoxBottom || baseline + 6.0f >= static_cast<float>(kH)) continue;
        int const y = static_cast<int>(baseline);
        // The area is 30 rows high, less than the 32.4 between baselines, which keeps the
        // neighbouring lines out of it.
        inktest::expectText(px, kW, kH, {lines[k], 640.0f, baseline, 25.92f, gfx::Paint::Center, 0xffeee4c8u},
                            {300, y - 24, 980, y + 6});
    }
    // No text wider than 0.86 of the box.
    inktest::Box const ink =
        inktest::inkBox(px, kW, {0, 480, kW, 700}, gfxtest::over(0x96000000u, screentest::kGrey));
    // Half the permitted width is 294.12, so the ink must lie between about 345 and 934, with a
    // pixel to spare on each side for smoothed edges.
    EXPECT_GE(ink.x0, static_cast<int>(640.0f - 0.43f * 684.0f) - 1);
    EXPECT_LE(ink.x1, static_cast<int>(640.0f + 0.43f * 684.0f) + 1);
    EXPECT_GT(ink.y1, static_cast<int>(kBoxBottom) + 60) << "the text goes on far below the box";
}

}  // namespace
