#include "game/gui/scroll_grid.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/gui/gui_test_env.h"
#include "gfx/input.h"

namespace {

using game::gui::ScrollGrid;
using input::MotionEvent;

// u = 10: gap 5, default cell 70.
game::UiScale const kUi(1000, 1000, 10);

ScrollGrid::Item item(std::string icon, std::string count = "") {
    ScrollGrid::Item it;
    it.icon = std::move(icon);
    it.count = std::move(count);
    it.fill = 0xff302818u;
    it.border = 0xff706040u;
    return it;
}

// Lays the grid out as draw does and builds the cell rectangles, without a
// renderer.
void drawBlind(ScrollGrid& g) {
    gfx::Canvas canvas(nullptr, 1000, 1000);
    gfx::Paint paint;
    g.draw(canvas, paint, kUi);
}

ScrollGrid grid(int items, float x, float y, float w, float h) {
    ScrollGrid g;
    for (int i = 0; i < items; ++i) g.items.push_back(item("#", std::to_string(i)));
    g.layout(x, y, w, h);
    return g;
}

TEST(GuiScrollGrid, ColumnsAndCellSizes) {
    struct Case {
        float width;
        float cellSize;
        int minColumns;
        int columns;
        float cell;
        float left;  // margin before the first column
    } const cases[] = {
        {300, 0, 4, 4, 70, 2.5f},   // fitting cells of 71.25 would be larger: keep 70, centre
        {300, 0, 5, 5, 56, 0},      // more columns than fit: shrink
        {300, 71.25f, 4, 4, 71.25f, 0},
        {300, 100, 4, 4, 71.25f, 0},
        {600, 0, 4, 8, 70, 2.5f},   // floor(605 / 75) = 8
        {100, 0, 1, 1, 70, 15},
    };
    for (Case const& c : cases) {
        ScrollGrid g;
        g.cellSize = c.cellSize;
        g.minColumns = c.minColumns;
        g.layout(40, 0, c.width, 400);
        g.computeLayout(kUi);
        EXPECT_EQ(g.columns, c.columns) << c.width << " " << c.minColumns;
        EXPECT_FLOAT_EQ(g.cellWidth, c.cell) << c.width << " " << c.minColumns;
        EXPECT_FLOAT_EQ(g.cellHeight, c.cell);
        EXPECT_FLOAT_EQ(g.gridLeft, 40 + c.left) << c.width << " " << c.minColumns;
    }
}

TEST(GuiScrollGrid, ContentHeightAndScrollRange) {
    auto g = grid(9, 0, 0, 300, 100);
    drawBlind(g);
    EXPECT_FLOAT_EQ(g.contentHeight, 3 * 75);
    EXPECT_FLOAT_EQ(g.scroller.maxOffset, 125);
    auto fits = grid(8, 0, 0, 300, 400);
    drawBlind(fits);
    EXPECT_FLOAT_EQ(fits.contentHeight, 150);
    EXPECT_FLOAT_EQ(fits.scroller.maxOffset, 0);
    auto empty = grid(0, 0, 0, 300, 400);
    drawBlind(empty);
    EXPECT_FLOAT_EQ(empty.contentHeight, 0);
    EXPECT_TRUE(empty.cellRects.empty());
}

TEST(GuiScrollGrid, FewerItemsPullTheOffsetBack) {
    auto g = grid(40, 0, 0, 300, 100);
    drawBlind(g);
    g.scroller.offset = g.scroller.maxOffset;
    g.items.resize(5);
    drawBlind(g);
    EXPECT_FLOAT_EQ(g.scroller.maxOffset, 50);
    EXPECT_FLOAT_EQ(g.scroller.offset, 50);
    ASSERT_EQ(g.cellRects.size(), 5u);
    EXPECT_GT(g.cellRects[4].w, 0);
}

TEST(GuiScrollGrid, CellRectanglesFollowTheScroll) {
    auto g = grid(20, 10, 50, 300, 100);  // 5 rows of 75 in 100 px
    g.scroller.offset = 100;
    drawBlind(g);
    ASSERT_EQ(g.cellRects.size(), 20u);
    // Row 0 (50 - 100 .. 20) is wholly above: all zero.
    for (int i = 0; i < 4; ++i) {
        auto const& r = g.cellRects[static_cast<std::size_t>(i)];
        EXPECT_EQ(r.x + r.y + r.w + r.h, 0) << i;
    }
    // Row 1 starts at 25, row 2 at 100; both partly visible.
    EXPECT_FLOAT_EQ(g.cellRects[5].x, 12.5f + 75);
    EXPECT_FLOAT_EQ(g.cellRects[5].y, 25);
    EXPECT_FLOAT_EQ(g.cellRects[5].w, 70);
    EXPECT_FLOAT_EQ(g.cellRects[9].y, 100);
    // Row 3 starts at 175, below the grid's bottom at 150.
    EXPECT_EQ(g.cellRects[12].w, 0);
    EXPECT_EQ(g.findItemAt(12.5f + 75 + 10, 60), 5);
    EXPECT_EQ(g.findItemAt(12.5f + 70, 60), 4);   // right edge of cell 4
    EXPECT_EQ(g.findItemAt(12.5f + 72, 60), -1);  // in the gap
    // Where row 0 would be, and where row 3 would be: nothing.
    EXPECT_EQ(g.findItemAt(20, 0), -1);
    EXPECT_EQ(g.findItemAt(20, 190), -1);
}

TEST(GuiScrollGrid, FindItemAtUsesOnlyItemsThatHaveARectangle) {
    ScrollGrid g;
    g.items.push_back(item("a"));
    g.cellRects.push_back({0, 0, 10, 10});
    g.cellRects.push_back({20, 0, 10, 10});  // stale: no item any more
    EXPECT_EQ(g.findItemAt(5, 5), 0);
    EXPECT_EQ(g.findItemAt(25, 5), -1);
    g.items.push_back(item("b"));
    g.items.push_back(item("c"));
    EXPECT_EQ(g.findItemAt(25, 5), 1);
}

TEST(GuiScrollGrid, TapReportsTheItem) {
    auto g = grid(9, 0, 0, 300, 300);
    std::vector<int> taps;
    g.onItemTap = [&](int i) { taps.push_back(i); };
    drawBlind(g);
    // Cell 6: row 1, column 2 at (152.5, 75).
    EXPECT_TRUE(g.onTouch(MotionEvent(0, 160, 80)));
    EXPECT_TRUE(g.onTouch(MotionEvent(2, 163, 84)));  // within the slop
    EXPECT_TRUE(g.onTouch(MotionEvent(1, 163, 84)));
    EXPECT_EQ(taps, std::vector<int>{6});
    // No cell under the release: not taken.
    g.onTouch(MotionEvent(0, 1, 1));
    EXPECT_FALSE(g.onTouch(MotionEvent(1, 1, 1)));
    // Without a callback a tap on a cell is still taken.
    g.onItemTap = nullptr;
    g.onTouch(MotionEvent(0, 160, 80));
    EXPECT_TRUE(g.onTouch(MotionEvent(1, 160, 80)));
    EXPECT_EQ(taps.size(), 1u);
}

TEST(GuiScrollGrid, TapOnAScrolledOutCellDoesNothing) {
    auto g = grid(20, 0, 0, 300, 100);
    std::vector<int> taps;
    g.onItemTap = [&](int i) { taps.push_back(i); };
    g.scroller.offset = 150;  // rows 0 and 1 (0 .. 145) are out of view
    drawBlind(g);
    // Down inside the grid, release where cell 0 sits unscrolled.
    EXPECT_TRUE(g.onTouch(MotionEvent(0, 20, 20)));
    EXPECT_FALSE(g.onTouch(MotionEvent(1, 20, -130)));
    EXPECT_TRUE(taps.empty());
    // A tap in view hits the cell drawn there: row 2 at 0.
    g.onTouch(MotionEvent(0, 20, 20));
    EXPECT_TRUE(g.onTouch(MotionEvent(1, 20, 20)));
    EXPECT_EQ(taps, std::vector<int>{8});
}

TEST(GuiScrollGrid, DragScrollsAndIsNoTap) {
    auto g = grid(20, 0, 0, 300, 100);
    std::vector<int> taps;
    g.onItemTap = [&](int i) { taps.push_back(i); };
    drawBlind(g);
    EXPECT_FALSE(g.onTouch(MotionEvent(0, 20, 150)));  // a down below the grid
    EXPECT_TRUE(g.onTouch(MotionEvent(0, 20, 90)));
    EXPECT_TRUE(g.onTouch(MotionEvent(2, 20, 30)));
    EXPECT_FLOAT_EQ(g.scroller.offset, 60);
    // Moves and the release count outside the grid too.
    EXPECT_TRUE(g.onTouch(MotionEvent(2, 20, -100)));
    EXPECT_FLOAT_EQ(g.scroller.offset, 190);
    EXPECT_TRUE(g.onTouch(MotionEvent(1, 20, -100)));
    EXPECT_TRUE(taps.empty());
    EXPECT_FALSE(g.onTouch(MotionEvent(3, 20, 20)));
    // A fling goes on in update.
    g.scroller.offset = 0;
    g.scroller.velocity = 600;
    g.update(0.05f);
    EXPECT_FLOAT_EQ(g.scroller.offset, 30);
}

TEST(GuiScrollGrid, MeasureTakesTheRestUnlessSized) {
    ScrollGrid free;
    free.measure(kUi, 100, 100);
    EXPECT_FLOAT_EQ(free.weight, 1);
    EXPECT_FLOAT_EQ(free.fixedSize, 0);
    ScrollGrid sized;
    sized.fixedSize = 200;
    sized.measure(kUi, 100, 100);
    EXPECT_FLOAT_EQ(sized.weight, 0);
}

class GuiScrollGridDraw : public ::testing::Test {
protected:
    guitest::Env env;
};

TEST_F(GuiScrollGridDraw, CellsSelectionCallbackAndIndicator) {
    ASSERT_TRUE(env.ready());
    auto g = grid(12, 0, 0, 300, 200);  // 3 rows of 75: scrolls by 25
    g.items[1].selected = true;
    std::vector<float> drawnAt;
    g.items[2].draw = [&](gfx::Canvas& c, gfx::Paint& p, float x, float y, float size) {
        drawnAt = {x, y, size};
        p.color = 0xffff00ffu;
        c.drawRect(x + 10, y + 10, x + 20, y + 20, p);
    };
    auto pic = guitest::draw(
        300, 220, [&](gfx::Canvas& c, gfx::Paint& p) { g.draw(c, p, kUi); }, 0xff000000u, "scroll_grid.png");
    // Cell 0 at (2.5, 0), cell 1 selected at (77.5, 0), cell 2 at (152.5, 0).
    EXPECT_TRUE(guitest::Picture::near(pic.at(10, 8), 0xff302818u));
    EXPECT_TRUE(guitest::Picture::near(pic.at(85, 8), 0xff326432u));
    EXPECT_TRUE(guitest::Picture::near(pic.at(78, 40), 0xff50c850u));  // 2 x lineWidth
    EXPECT_TRUE(guitest::Picture::near(pic.at(80, 40), 0xff50c850u));
    EXPECT_TRUE(guitest::Picture::near(pic.at(5, 40), 0xff302818u));   // 1 x lineWidth only
    EXPECT_TRUE(guitest::Picture::near(pic.at(3, 40), 0xff706040u));
    ASSERT_EQ(drawnAt.size(), 3u);
    EXPECT_FLOAT_EQ(drawnAt[0], 152.5f);
    EXPECT_FLOAT_EQ(drawnAt[1], 0);
    EXPECT_FLOAT_EQ(drawnAt[2], 70);
    EXPECT_EQ(pic.count(163, 10, 172, 20, 0xffff00ffu), 9 * 10);
    // The callback replaces icon and count: no white in cell 2 at all.
    EXPECT_EQ(pic.count(154, 2, 221, 68, 0xffffffffu, 16), 0);
    // Icon in white, count in its colour in cell 0.
    EXPECT_GT(pic.count(4, 2, 71, 68, 0xffffffffu, 16), 5);
    EXPECT_GT(pic.count(4, 50, 30, 70, 0xffdcd2b4u, 16), 3);
    // Nothing below the grid; the indicator at the right edge, 10 px wide
    // from x = 287.5.
    EXPECT_EQ(pic.count(0, 201, 300, 220, 0xff302818u), 0);
    EXPECT_TRUE(guitest::Picture::near(pic.at(292, 5), 0xff28c8a0u, 120));
    EXPECT_FALSE(guitest::Picture::near(pic.at(292, 5), 0xff000000u, 8));
    EXPECT_TRUE(guitest::Picture::near(pic.at(299, 5), 0xff000000u, 8));
    // The thumb (200 * 200 / 225 = 177.8 px) ends above the track's end.
    EXPECT_FALSE(guitest::Picture::near(pic.at(292, 5), pic.at(292, 190), 8));
    EXPECT_FALSE(guitest::Picture::near(pic.at(292, 190), 0xff000000u, 8));
}

}  // namespace
