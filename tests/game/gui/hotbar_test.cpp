/*
 * Checks the slot bar: how high it asks to be, where its slots land, which slot a release hits and
 * how marked slots are painted. measure works out fixedSize from the offered width and height,
 * layout fixes the box, and draw fills slotRects, which onTouch then searches. A test therefore
 * has to lay out and draw before it sends touches. The geometry tests draw through a canvas
 * without a renderer; the colour test opens an Env and reads pixels back.
 */
#include "game/gui/hotbar.h"

#include <vector>

#include <gtest/gtest.h>

#include "game/gui/gui_test_env.h"
#include "gfx/input.h"

namespace {

using game::gui::Hotbar;
using input::MotionEvent;

game::UiScale const kUi(1000, 1000, 10);  // u = 10

// Runs draw for its side effect, the slot rectangles. A canvas on a null renderer is enough for
// that, so the geometry tests need no SDL set-up.
void drawBlind(Hotbar& h) {
    gfx::Canvas canvas(nullptr, 1000, 1000);
    gfx::Paint paint;
    h.draw(canvas, paint, kUi);
}

// No slot index matches -1, so a new bar marks nothing, and the zero widths show that no
// rectangles exist before the first draw.
TEST(GuiHotbar, Defaults) {
    Hotbar h;
    EXPECT_EQ(h.activeSlot, -1);
    EXPECT_EQ(h.selectedSlot, -1);
    EXPECT_EQ(h.slotCount, 8);
    for (auto const& r : h.slotRects) EXPECT_EQ(r.w, 0);
}

TEST(GuiHotbar, MeasureMakesSquareSlotsWithinAShareOfTheHeight) {
    // s = (800 - 5 * 7) / 8 = 95.625
    Hotbar wide;
    // The width would allow 95.625, but the height share of 60 is smaller and wins. Offered a
    // height of 1000 the share is 120, so the width decides.
    wide.measure(kUi, 800, 500);
    EXPECT_FLOAT_EQ(wide.fixedSize, 60);  // 12 % of 500
    Hotbar roomy;
    roomy.measure(kUi, 800, 1000);
    EXPECT_FLOAT_EQ(roomy.fixedSize, 95.625f);
    Hotbar tall;
    tall.measure(game::UiScale(600, 1000, 10), 800, 500);  // portrait: 15 %
    EXPECT_FLOAT_EQ(tall.fixedSize, 75);
    Hotbar ten;
    // Nine gaps of 5 leave 800 of the 845, so ten slots get 80 each, well under the height limit
    // of 240.
    ten.slotCount = 10;
    ten.measure(kUi, 845, 2000);
    EXPECT_FLOAT_EQ(ten.fixedSize, 80);
    Hotbar sized;
    // With a weight set, fixedSize stays 0 and the parent sizes the bar by its share.
    sized.weight = 1;
    sized.measure(kUi, 800, 500);
    EXPECT_FLOAT_EQ(sized.fixedSize, 0);
}

TEST(GuiHotbar, SlotRectanglesAndTaps) {
    Hotbar h;
    std::vector<int> taps;
    h.onSlotTap = [&](int i) { taps.push_back(i); };
    h.layout(20, 100, 800, 90);
    drawBlind(h);
    float s = (800 - 35) / 8.0f;
    for (int i = 0; i < 8; ++i) {
        auto const& r = h.slotRects[static_cast<std::size_t>(i)];
        EXPECT_FLOAT_EQ(r.x, 20 + i * (s + 5)) << i;
        EXPECT_FLOAT_EQ(r.y, 100);
        EXPECT_FLOAT_EQ(r.w, s);
        EXPECT_FLOAT_EQ(r.h, 90);
    }
    float mid = 100 + 45;
    EXPECT_FALSE(h.onTouch(MotionEvent(0, 30, mid)));  // only releases count
    EXPECT_FALSE(h.onTouch(MotionEvent(2, 30, mid)));
    EXPECT_TRUE(h.onTouch(MotionEvent(1, 30, mid)));
    EXPECT_TRUE(h.onTouch(MotionEvent(1, 20 + 3 * (s + 5) + 1, mid)));
    // Edges count as inside: slot index 7 runs from 724.375 to exactly 820.
    EXPECT_TRUE(h.onTouch(MotionEvent(1, 820, 190)));  // far corner of slot 8
    EXPECT_EQ(taps, (std::vector<int>{0, 3, 7}));
    // Slot 0 ends at 115.625 and slot 1 starts at 120.625, so 118.125 lies midway between them.
    EXPECT_FALSE(h.onTouch(MotionEvent(1, 20 + s + 2.5f, mid)));  // in a gap
    EXPECT_FALSE(h.onTouch(MotionEvent(1, 30, 99)));
    EXPECT_EQ(taps.size(), 3u);
    h.onSlotTap = nullptr;
    // A release on a slot counts as handled even when no callback is set.
    EXPECT_TRUE(h.onTouch(MotionEvent(1, 30, mid)));
}

TEST(GuiHotbar, OnlyTheFirstEightSlotsOfALongRow) {
    Hotbar h;
    h.slotCount = 10;
    std::vector<int> taps;
    h.onSlotTap = [&](int i) { taps.push_back(i); };
    h.layout(0, 0, 1045, 100);  // slots of 100 with gaps of 5
    int drawn = 0;
    h.drawSlot = [&](gfx::Canvas&, gfx::Paint&, float, float, float, float, int) { ++drawn; };
    drawBlind(h);
    EXPECT_EQ(drawn, 8);
    EXPECT_FLOAT_EQ(h.slotRects[7].x, 735);
    EXPECT_TRUE(h.onTouch(MotionEvent(1, 750, 50)));
    EXPECT_FALSE(h.onTouch(MotionEvent(1, 850, 50)));  // slot 9 is not hit-tested
    EXPECT_FALSE(h.onTouch(MotionEvent(1, 960, 50)));
    EXPECT_EQ(taps, std::vector<int>{7});
}

TEST(GuiHotbar, ShortRowTestsOnlyItsSlots) {
    Hotbar h;
    h.layout(0, 0, 1045, 100);
    drawBlind(h);
    // No second draw follows, so the rectangles still date from eight slots, 126.25 wide with slot
    // 5 at 656.25. The touch has to respect slotCount as it is now, not as it was when drawn.
    h.slotCount = 3;
    int tapped = -1;
    h.onSlotTap = [&](int i) { tapped = i; };
    // The rectangle of slot 5 is still there from the wider draw, but the
    // row now has three slots.
    EXPECT_FALSE(h.onTouch(MotionEvent(1, h.slotRects[5].x + 10, 50)));
    EXPECT_EQ(tapped, -1);
}

class GuiHotbarDraw : public ::testing::Test {
protected:
    guitest::Env env;
};

TEST_F(GuiHotbarDraw, SlotColoursNumbersAndContent) {
    ASSERT_TRUE(env.ready());
    Hotbar h;
    h.activeSlot = 2;
    h.selectedSlot = 5;
    std::vector<std::vector<float>> calls;
    h.drawSlot = [&](gfx::Canvas& c, gfx::Paint& p, float x, float y, float w, float hh, int slot) {
        calls.push_back({x, y, w, hh, static_cast<float>(slot)});
        if (slot == 0) {
            p.color = 0xffff00ffu;
            c.drawRect(x + 30, y + 30, x + 40, y + 40, p);
        }
    };
    h.layout(0, 10, 435, 60);  // slots of 50 with gaps of 5
    auto pic = guitest::draw(
        440, 80, [&](gfx::Canvas& c, gfx::Paint& p) { h.draw(c, p, kUi); }, 0xff000000u, "hotbar.png");
    ASSERT_EQ(calls.size(), 8u);
    EXPECT_EQ(calls[3], (std::vector<float>{165, 10, 50, 60, 3}));
    // Fills inside the borders, clear of the numbers.
    EXPECT_TRUE(guitest::Picture::near(pic.at(25, 55), 0xff281e0au));   // plain
    EXPECT_TRUE(guitest::Picture::near(pic.at(135, 55), 0xff503c0au));  // active: gold
    EXPECT_TRUE(guitest::Picture::near(pic.at(300, 55), 0xff143c64u));  // selected: blue
    // Borders: t = 10, so 10 px plain and 20 px for the marked slots.
    EXPECT_TRUE(guitest::Picture::near(pic.at(4, 40), 0xffa07832u));
    // The stroke is centred on the slot's edge, so half of it falls inside: 5 px for slot 0, which
    // covers x 4 but not x 6.
    EXPECT_FALSE(guitest::Picture::near(pic.at(6, 40), 0xffa07832u));
    // Slot 2 starts at 110 and slot 5 at 275; half of 20 px reaches 119 and 284.
    EXPECT_TRUE(guitest::Picture::near(pic.at(119, 40), 0xffffdc3cu));
    EXPECT_TRUE(guitest::Picture::near(pic.at(284, 40), 0xff50a0ffu));
    // Slot content drawn over the slot.
    EXPECT_EQ(pic.count(30, 40, 40, 50, 0xffff00ffu), 100);
    // The number "1" at (10, baseline 23.2) in its colour.
    EXPECT_GT(pic.count(8, 10, 20, 25, 0xffdcd2b4u, 24), 2);

    // The same slot both active and selected is blue.
    h.activeSlot = 5;
    auto both = guitest::draw(440, 80, [&](gfx::Canvas& c, gfx::Paint& p) { h.draw(c, p, kUi); });
    EXPECT_TRUE(guitest::Picture::near(both.at(300, 55), 0xff143c64u));
    // Slot 2 is no longer active and must fall back to the plain fill.
    EXPECT_TRUE(guitest::Picture::near(both.at(135, 55), 0xff281e0au));
}

}  // namespace
