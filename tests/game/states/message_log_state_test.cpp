// The message log screen at 1280 x 720: the count with its separator, the
// rows newest first with their stamps and wrapped lines, the empty log, the
// clear button with its press, slide-off and drag, and messages that arrive
// while it is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/hud.h"
#include "game/message_log.h"
#include "game/states/states.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "panel_screen_fixture.h"
#include "text_ink.h"

namespace {

using inktest::Area;
using inktest::Text;

constexpr int kW = screentest::kPanelW, kH = screentest::kPanelH;

// Panel 1100.8 x 633.6 at (89.6, 43.2), unit 7.68, close button 38.016.
constexpr float kPx = 89.6f, kPy = 43.2f, kPw = 1100.8f, kPh = 633.6f, kU = 7.68f;
constexpr float kY1 = kPy + 0.5f * kU + kU + 38.016f + 5 * kU + 2 * kU;
constexpr float kT = kY1 + 3 * kU, kL = kPx + 3 * kU, kR = kPx + kPw - 3.5f * kU;
constexpr float kClearX = 574.72f, kClearY = 626.88f, kClearW = 130.56f, kClearH = 34.56f;
constexpr float kB = kClearY - 1.5f * kU;
constexpr float kXt = kPx + 16.5f * kU;
constexpr float kLh = 2.2f * kU, kPd = 1.1f * kU, kGap = 0.6f * kU;
constexpr std::uint32_t kFill = 0xff0e121au;

Area around(float x0, float y0, float x1, float y1) {
    return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1)};
}

struct MessageLogStateTest : screentest::PanelScreenTest {
    game::MessageLog& log() { return view.hud.log; }
    void open(char const* keepAs = nullptr) {
        view.states.push(game::makeMessageLogState(view));
        px = draw(keepAs);
    }
    void expectLeft(std::string const& s, float x, float baseline, float size, std::uint32_t colour) {
        gfx::Paint m;
        m.textSize = size;
        float const w = m.measureText(s);
        inktest::expectText(px, kW, kH, {s, x, baseline, size, gfx::Paint::Left, colour},
                            around(x - 2, baseline - 1.1f * size, x + w + 3, baseline + 0.3f * size));
    }
    void expectCount(std::string const& s) {
        inktest::expectText(px, kW, kH, {s, kPx + kPw / 2, kY1, 1.75f * kU, gfx::Paint::Center, 0xff8c9bb4u},
                            around(kPx + 10 * kU, kY1 - 2 * kU, kPx + kPw - 10 * kU, kY1 + 0.5f * kU));
    }
    // The stamp and first line of the row starting at yr.
    void expectRow(float yr, std::string const& stamp, std::string const& first, std::uint32_t colour) {
        float const base = yr + kPd + 0.78f * kLh;
        expectLeft(stamp, kL + 1.25f * kU, base, 1.45f * kU, 0xff6e7d96u);
        expectLeft(first, kXt, base, 1.7f * kU, colour);
        EXPECT_EQ(at(px, kL + 0.3f * kU, yr + 2), colour) << first;
    }
    std::vector<std::uint32_t> px;
};

TEST_F(MessageLogStateTest, AnEmptyLogShowsItsTextAndADimmedButton) {
    log().clear();
    open("message_log_empty.png");
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(top(), "MessageLog");
    expectCount("0 von höchstens 1.000 Meldungen");
    inktest::expectText(px, kW, kH,
                        {"Noch nichts passiert.", kPx + kPw / 2, kT + 5 * kU, 1.8f * kU, gfx::Paint::Center, 0xff5a6478u},
                        around(kPx + 10 * kU, kT + 2 * kU, kPx + kPw - 10 * kU, kT + 6 * kU));
    EXPECT_LE(gfxtest::channelDiff(at(px, kClearX + 4, kClearY + 4), gfxtest::over(0x5a1e222cu, kFill)), 2);
}

TEST_F(MessageLogStateTest, RowsNewestFirstWithStampsAndWrappedLines) {
    log().clear();
    // Oldest first: a long text that wraps to three lines, then two short ones.
    std::string const word(40, 'w');
    log().add(word + " " + word + " " + word, 0xff78d26eu, 2, 0.25f);
    log().add("Mittag", 0xffffe650u, 3, 0.5f);
    log().add("kurz vor Mitternacht", 0xff96c3ebu, 3, 0.999f);
    // The wrap width must leave one word a line.
    gfx::Paint m;
    m.textSize = 1.7f * kU;
    float const wm = kR - kXt - kU;
    ASSERT_LT(m.measureText(word + " " + word), wm);
    std::string const longWord(70, 'w');
    log().entries.back().text = longWord + " " + longWord + " " + longWord;
    ASSERT_GT(m.measureText(longWord + " " + longWord), wm);
    ASSERT_LT(m.measureText(longWord), wm);
    open("message_log_rows.png");

    float const oneLine = kLh + 2 * kPd;
    expectRow(kT, "Tag 3 · 23:58", "kurz vor Mitternacht", 0xff96c3ebu);
    expectRow(kT + oneLine + kGap, "Tag 3 · 12:00", "Mittag", 0xffffe650u);
    float const third = kT + 2 * (oneLine + kGap);
    expectRow(third, "Tag 2 · 06:00", longWord, 0xff78d26eu);
    // Three lines: the row is 3 x 2.2u + 2.2u high, then the panel shows.
    expectLeft(longWord, kXt, third + kPd + 0.78f * kLh + 2 * kLh, 1.7f * kU, 0xff78d26eu);
    EXPECT_EQ(at(px, kL + 0.3f * kU, third + 3 * kLh + 2 * kPd - 2), 0xff78d26eu);
    EXPECT_EQ(at(px, kL + 0.3f * kU, third + 3 * kLh + 2 * kPd + 2), kFill);
    expectCount("3 von höchstens 1.000 Meldungen");
}

TEST_F(MessageLogStateTest, TheClearButtonEmptiesOnlyWhenPressedAndReleasedOnIt) {
    log().clear();
    for (int i = 0; i < 60; ++i) log().add("Meldung " + std::to_string(i), 0xffffffffu, 1, 0.1f);
    open();
    // Forty mixed entries, for the picture only.
    {
        game::MessageLog mixed;
        std::uint32_t const colours[] = {0xffffe650u, 0xff78d26eu, 0xff96c3ebu, 0xffdc3c28u};
        for (int i = 0; i < 40; ++i)
            mixed.add(std::string("Meldung ") + std::to_string(i) + std::string(static_cast<std::size_t>(i % 7) * 25, '.'),
                      colours[i % 4], 1 + i / 8, static_cast<float>(i) / 40.0f);
        std::swap(mixed, log());
        draw("message_log_mixed.png");
        std::swap(mixed, log());
    }
    float const cx = kClearX + kClearW / 2, cy = kClearY + kClearH / 2;
    EXPECT_EQ(at(px, kClearX + 4, kClearY + 4), 0xff2e1e22u);

    // Pressed, it lights; slid off before release, nothing happens.
    touch(input::kActionDown, cx, cy);
    px = draw();
    EXPECT_EQ(at(px, kClearX + 4, kClearY + 4), 0xff5a2828u);
    touch(input::kActionMove, cx + 2, cy + 2);
    touch(input::kActionUp, kClearX + kClearW + 20, cy + 2);
    px = draw();
    EXPECT_EQ(log().entries.size(), 60u);
    EXPECT_EQ(at(px, kClearX + 4, kClearY + 4), 0xff2e1e22u);

    // A drag that starts on it scrolls and ends back on it without clearing.
    touch(input::kActionDown, cx, cy);
    touch(input::kActionMove, cx, cy - 50);
    touch(input::kActionMove, cx, cy - 100);
    touch(input::kActionMove, cx, cy);
    touch(input::kActionUp, cx, cy);
    EXPECT_EQ(log().entries.size(), 60u);
    // The gap under the first row: panel before, a row after three wheel steps.
    float const gapY = kT + kLh + 2 * kPd + kGap / 2;
    px = draw();
    EXPECT_EQ(at(px, kL + 0.3f * kU, gapY), kFill);
    view.onScroll(-3.0f, 0, 0);
    px = draw();
    EXPECT_EQ(at(px, kL + 0.3f * kU, gapY), 0xffffffffu);

    tap(cx, cy);
    EXPECT_TRUE(log().entries.empty());
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
    EXPECT_EQ(top(), "MessageLog");
    log().add("danach", 0xffffe650u, 4, 0.5f);
    px = draw();
    expectRow(kT, "Tag 4 · 12:00", "danach", 0xffffe650u);
    EXPECT_EQ(at(px, kL + 0.3f * kU, gapY), kFill);  // back at the top
}

// A full log keeps its count when a message arrives, and a merged booking
// keeps it too: the screen still shows both at the top.
TEST_F(MessageLogStateTest, AFullLogShowsANewMessageAndAMergedBookingAtTheTop) {
    log().clear();
    for (int i = 0; i < 1000; ++i)
        log().add("Meldung Nummer " + std::to_string(i) + " mit etwas mehr Text dahinter", 0xff8c9bb4u, 1, 0.1f);
    open();
    expectCount("1.000 von höchstens 1.000 Meldungen");
    expectRow(kT, "Tag 1 · 02:24", "Meldung Nummer 999 mit etwas mehr Text dahinter", 0xff8c9bb4u);

    log().add("ganz neu", 0xffffe650u, 5, 0.5f);
    px = draw();
    expectCount("1.000 von höchstens 1.000 Meldungen");
    expectRow(kT, "Tag 5 · 12:00", "ganz neu", 0xffffe650u);

    log().addBooking("Holz", 1, "", 0xff96c3ebu, 5, 0.75f);
    px = draw();
    log().addBooking("Holz", 2, "", 0xff96c3ebu, 5, 0.75f);
    px = draw();
    expectRow(kT, "Tag 5 · 18:00", game::MessageLog::bookingText("Holz", 3, ""), 0xff96c3ebu);
    expectRow(kT + kLh + 2 * kPd + kGap, "Tag 5 · 12:00", "ganz neu", 0xffffe650u);

    EXPECT_TRUE(view.onKeyDown(input::kKeyEscape));
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
    EXPECT_EQ(top(), "Below");
}

}  // namespace
