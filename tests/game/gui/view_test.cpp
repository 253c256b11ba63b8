/*
 * Checks how Column and Row hand out space and how Container passes drawing and touches to the
 * children it owns. Most tests add Probe leaves, set sizes, weights and margins on the returned
 * pointers, call layout and compare the resulting rectangles. Layout takes fixed sizes and gaps
 * off the length first and then splits the rest by weight. The container tests lay children out by
 * hand and read a shared journal to see who was asked, and in which order.
 */
#include "game/gui/view.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/gui/button.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"

namespace {

using game::gui::Column;
using game::gui::Row;
using game::gui::View;

// A leaf that records what its container asks of it.
class Probe : public View {
public:
    // The journal is borrowed and may be null, in which case nothing is recorded. Several probes
    // share one, so its entries show the order across siblings.
    Probe(std::vector<std::string>* journal = nullptr, std::string name = "", bool takes = true)
        : journal_(journal), name_(std::move(name)), takes_(takes) {}
    // Keeps the room it was offered and leaves its own sizes alone, so later layout results depend
    // on the values set by the test.
    void measure(game::UiScale const&, float w, float h) override {
        measuredW = w;
        measuredH = h;
    }
    void draw(gfx::Canvas&, gfx::Paint&, game::UiScale const&) override {
        if (journal_) journal_->push_back(name_ + ":draw");
    }
    // Writes the entry before answering, so a probe that declines still shows that it was asked.
    bool onTouch(input::MotionEvent const&) override {
        if (journal_) journal_->push_back(name_ + ":touch");
        return takes_;
    }
    // -1 marks a probe that was never measured, since the rooms passed in these tests are
    // positive.
    float measuredW = -1;
    float measuredH = -1;

private:
    std::vector<std::string>* journal_;
    std::string name_;
    bool takes_;
};

// The container owns the new probe; the returned pointer is valid only while the child stays in
// it. With a weight above 0 the child shares the leftover length, otherwise it takes `fixed`.
Probe* fixedChild(game::gui::Container& c, float fixed, float weight = 0) {
    auto* p = c.add(std::make_unique<Probe>());
    p->fixedSize = fixed;
    p->weight = weight;
    return p;
}

struct Box {
    float x, y, w, h;
};

// The label tells the calls apart in a failure message, because the reported line lies in this
// helper.
void expectBox(View const& v, Box b, char const* what) {
    EXPECT_FLOAT_EQ(v.x, b.x) << what;
    EXPECT_FLOAT_EQ(v.y, b.y) << what;
    EXPECT_FLOAT_EQ(v.width, b.w) << what;
    EXPECT_FLOAT_EQ(v.height, b.h) << what;
}

// A sum of 0 stands for all nine fields at once; it would miss values that cancel out.
TEST(GuiView, NewViewIsEmptyAndVisible) {
    Probe p;
    EXPECT_EQ(p.x + p.y + p.width + p.height + p.fixedSize + p.weight + p.minSize + p.marginX + p.marginY, 0);
    EXPECT_TRUE(p.visible);
    p.layout(10, 20, 30, 40);
    expectBox(p, {10, 20, 30, 40}, "stored");
    // Edges belong to the view.
    EXPECT_TRUE(p.contains(10, 20));
    // (40, 60) is the far corner: 10 + 30 and 20 + 40.
    EXPECT_TRUE(p.contains(40, 60));
    EXPECT_FALSE(p.contains(40.01f, 30));
    EXPECT_FALSE(p.contains(20, 19.99f));
}

TEST(GuiColumn, FixedAndWeightedChildren) {
    Column col;
    col.spacing = 10;
    auto* a = fixedChild(col, 20);
    auto* b = fixedChild(col, 0, 1);
    auto* c = fixedChild(col, 0, 3);
    col.layout(5, 7, 80, 100);
    expectBox(col, {5, 7, 80, 100}, "column");
    // R = 100 - 20 - 2 * 10 = 60, shared 1 : 3.
    expectBox(*a, {5, 7, 80, 20}, "fixed");
    // 7 + 20 + 10 = 37, and a quarter of 60 is 15. The next child starts at 37 + 15 + 10 = 62 and
    // ends at 107, the column's lower edge.
    expectBox(*b, {5, 37, 80, 15}, "weight 1");
    expectBox(*c, {5, 62, 80, 45}, "weight 3");
}

// The same numbers along x: 5 + 20 + 10 = 35 and 35 + 15 + 10 = 60. Children take the row's full
// height.
TEST(GuiRow, FixedAndWeightedChildren) {
    Row row;
    row.spacing = 10;
    auto* a = fixedChild(row, 20);
    auto* b = fixedChild(row, 0, 1);
    auto* c = fixedChild(row, 0, 3);
    row.layout(5, 7, 100, 40);
    expectBox(*a, {5, 7, 20, 40}, "fixed");
    expectBox(*b, {35, 7, 15, 40}, "weight 1");
    expectBox(*c, {60, 7, 45, 40}, "weight 3");
}

TEST(GuiColumn, HiddenChildrenTakeNoSpace) {
    Column col;
    col.spacing = 10;
    auto* a = fixedChild(col, 20);
    auto* hidden = fixedChild(col, 30);
    hidden->visible = false;
    // A recognisable rectangle, so that any write by the column's layout would show.
    hidden->layout(1, 2, 3, 4);
    auto* b = fixedChild(col, 0, 1);
    col.layout(0, 0, 50, 100);
    expectBox(*a, {0, 0, 50, 20}, "first");
    // Only two children count, so there is one gap: 100 - 20 - 10 = 70. Counting the hidden one
    // would cost its 30 and a second gap.
    expectBox(*b, {0, 30, 50, 70}, "weighted after the hidden one");
    expectBox(*hidden, {1, 2, 3, 4}, "hidden one untouched");

    Row row;
    row.spacing = 10;
    auto* r1 = fixedChild(row, 20);
    fixedChild(row, 30)->visible = false;
    // A lone weight of 2 still takes the whole rest, as weights count only relative to their sum.
    auto* r2 = fixedChild(row, 0, 2);
    row.layout(0, 0, 100, 10);
    expectBox(*r1, {0, 0, 20, 10}, "row first");
    expectBox(*r2, {30, 0, 70, 10}, "row weighted");
}

TEST(GuiColumn, AllHiddenOrNoRoomLeavesChildrenAlone) {
    Column col;
    auto* a = fixedChild(col, 20);
    a->visible = false;
    a->layout(1, 2, 3, 4);
    col.layout(0, 0, 100, 100);
    expectBox(*a, {1, 2, 3, 4}, "all hidden");
    a->visible = true;
    // Width 0 and height -1 each stop the layout after the column has stored its own rectangle, so
    // the child keeps its old place.
    for (Box b : {Box{0, 0, 0, 100}, Box{0, 0, 100, -1}}) {
        col.layout(b.x, b.y, b.w, b.h);
        expectBox(col, b, "column keeps the rectangle");
        expectBox(*a, {1, 2, 3, 4}, "no room");
    }
    Row row;
    auto* r = fixedChild(row, 20);
    r->layout(1, 2, 3, 4);
    row.layout(0, 0, 100, 0);
    expectBox(*r, {1, 2, 3, 4}, "row without height");
}

// A column raises the fixed 20 to the minimum of 50 and places the next child after it. A row
// ignores minSize, so its next child starts at 20.
TEST(GuiColumn, MinSizeCountsInColumnsOnly) {
    Column col;
    auto* c = fixedChild(col, 20);
    c->minSize = 50;
    auto* after = fixedChild(col, 10);
    col.layout(0, 0, 100, 200);
    EXPECT_FLOAT_EQ(c->height, 50);
    EXPECT_FLOAT_EQ(after->y, 50);

    Row row;
    auto* r = fixedChild(row, 20);
    r->minSize = 50;
    auto* next = fixedChild(row, 10);
    row.layout(0, 0, 200, 100);
    EXPECT_FLOAT_EQ(r->width, 20);
    EXPECT_FLOAT_EQ(next->x, 20);
}

TEST(GuiColumn, WeightedMinSizeIsNotReserved) {
    Column col;
    auto* a = fixedChild(col, 0, 1);
    a->minSize = 80;
    auto* b = fixedChild(col, 0, 1);
    auto* c = fixedChild(col, 40);
    col.layout(0, 0, 10, 100);
    // R = 60: a gets max(80, 30), b 30, and the fixed child is pushed out.
    EXPECT_FLOAT_EQ(a->height, 80);
    // The sizes add up to 80 + 30 + 40 = 150 in a column of 100. The surplus is not taken back
    // from the other children, so the last one ends at 150.
    EXPECT_FLOAT_EQ(b->y, 80);
    EXPECT_FLOAT_EQ(b->height, 30);
    EXPECT_FLOAT_EQ(c->y, 110);
}

// Margins count on both sides: the fixed child is 100 - 2 * 5 = 90 wide and starts 3 below the
// top.
TEST(GuiColumn, MarginsAndNonPositiveWeights) {
    Column col;
    col.spacing = 4;
    auto* a = fixedChild(col, 20);
    a->marginX = 5;
    a->marginY = 3;
    auto* b = fixedChild(col, 0, 1);
    b->marginX = 2;
    b->marginY = 1;
    col.layout(10, 10, 100, 100);
    expectBox(*a, {15, 13, 90, 20}, "margined fixed");
    // F = 20 + 6, R = 100 - 26 - 4 = 70; the weighted child's own margins
    // are not reserved.
    expectBox(*b, {12, 41, 96, 70}, "margined weighted");

    Row row;
    auto* r = fixedChild(row, 20);
    r->marginX = 5;
    r->marginY = 3;
    auto* s = fixedChild(row, 0, 1);
    row.layout(0, 0, 100, 50);
    expectBox(*r, {5, 3, 20, 44}, "row margins");
    // The fixed child uses 5 + 20 + 5 = 30, which leaves 70.
    expectBox(*s, {30, 0, 70, 50}, "row rest");

    // A weight of 0 or less is no weight: the child is sized as fixed.
    Column zero;
    // Treated as a weight, -1 would divide the rest by a negative sum.
    auto* neg = fixedChild(zero, 0, -1);
    zero.layout(0, 0, 10, 100);
    EXPECT_FLOAT_EQ(neg->height, 0);
}

// A column takes marginX off both sides, 300 - 14 = 286, but passes the full height. Hidden
// children are not measured.
TEST(GuiColumn, MeasurePassesTheRoomLessMargins) {
    game::UiScale ui(1920, 1080, 6);
    Column col;
    auto* a = col.add(std::make_unique<Probe>());
    a->marginX = 7;
    auto* hidden = col.add(std::make_unique<Probe>());
    hidden->visible = false;
    col.measure(ui, 300, 200);
    EXPECT_FLOAT_EQ(a->measuredW, 286);
    EXPECT_FLOAT_EQ(a->measuredH, 200);
    EXPECT_EQ(hidden->measuredW, -1);

    Row row;
    auto* r = row.add(std::make_unique<Probe>());
    r->marginX = 7;
    row.measure(ui, 300, 200);
    // Unlike the column, a row passes its width on undiminished.
    EXPECT_FLOAT_EQ(r->measuredW, 300);
    EXPECT_FLOAT_EQ(r->measuredH, 200);
}

TEST(GuiContainer, DrawsVisibleChildrenInOrder) {
    std::vector<std::string> journal;
    game::gui::Container box;
    box.add(std::make_unique<Probe>(&journal, "a"));
    box.add(std::make_unique<Probe>(&journal, "b"))->visible = false;
    box.add(std::make_unique<Probe>(&journal, "c"));
    // The canvas has no backing surface, which is enough because probes never draw on it.
    gfx::Canvas canvas(nullptr, 10, 10);
    gfx::Paint paint;
    box.draw(canvas, paint, game::UiScale(100, 100, 1));
    EXPECT_EQ(journal, (std::vector<std::string>{"a:draw", "c:draw"}));
}

// Later children are drawn on top, so they are asked first. A child is asked only if it is visible
// and contains the point, and the first to accept ends the search.
TEST(GuiContainer, OffersTouchesLastChildFirst) {
    std::vector<std::string> journal;
    game::gui::Container box;
    auto* under = box.add(std::make_unique<Probe>(&journal, "under"));
    auto* declines = box.add(std::make_unique<Probe>(&journal, "declines", false));
    auto* hidden = box.add(std::make_unique<Probe>(&journal, "hidden"));
    auto* elsewhere = box.add(std::make_unique<Probe>(&journal, "elsewhere"));
    under->layout(0, 0, 100, 100);
    declines->layout(0, 0, 50, 50);
    hidden->layout(0, 0, 100, 100);
    hidden->visible = false;
    elsewhere->layout(200, 0, 10, 10);

    EXPECT_TRUE(box.onTouch(input::MotionEvent(0, 20, 20)));
    EXPECT_EQ(journal, (std::vector<std::string>{"declines:touch", "under:touch"}));
    journal.clear();
    // (80, 80) lies outside the 50 x 50 child, so that one is not asked at all.
    EXPECT_TRUE(box.onTouch(input::MotionEvent(1, 80, 80)));
    EXPECT_EQ(journal, (std::vector<std::string>{"under:touch"}));
    journal.clear();
    // No child contains the point, so the container itself declines the event.
    EXPECT_FALSE(box.onTouch(input::MotionEvent(2, 150, 150)));
    EXPECT_TRUE(journal.empty());
    // An event without pointers counts as (0, 0).
    input::MotionEvent bare;
    bare.action = 3;
    EXPECT_TRUE(box.onTouch(bare));
    EXPECT_EQ(journal, (std::vector<std::string>{"declines:touch", "under:touch"}));
}

// A disabled button declines the press, which then reaches the covered one. Action 0 presses and
// action 1 releases; the click comes with the release.
TEST(GuiContainer, DisabledButtonLetsEarlierChildrenTry) {
    game::gui::Column col;
    int backClicks = 0, frontClicks = 0;
    auto* back = col.add(std::make_unique<game::gui::Button>("back"));
    back->onClick = [&] { ++backClicks; };
    auto* front = col.add(std::make_unique<game::gui::Button>("front"));
    front->onClick = [&] { ++frontClicks; };
    back->layout(0, 0, 100, 50);
    front->layout(0, 0, 100, 50);  // on top of the first one
    front->enabled = false;
    EXPECT_TRUE(col.onTouch(input::MotionEvent(0, 10, 10)));
    EXPECT_TRUE(back->pressed);
    EXPECT_FALSE(front->pressed);
    EXPECT_TRUE(col.onTouch(input::MotionEvent(1, 10, 10)));
    EXPECT_EQ(backClicks, 1);
    EXPECT_EQ(frontClicks, 0);
}

TEST(GuiContainer, ClickThatClearsTheTreeIsSafe) {
    game::gui::Column col;
    auto* b = col.add(std::make_unique<game::gui::Button>("rebuild"));
    b->layout(0, 0, 100, 50);
    // Clearing the children destroys the button whose click is still running. Neither it nor the
    // container may use the button or its stored callback afterwards, and `b` dangles from then
    // on.
    b->onClick = [&] { col.children.clear(); };
    col.onTouch(input::MotionEvent(0, 10, 10));
    EXPECT_TRUE(col.onTouch(input::MotionEvent(1, 10, 10)));
    EXPECT_TRUE(col.children.empty());
}

TEST(GuiSpacer, TakesItsSizesAndDrawsNothing) {
    game::gui::Spacer s(12, 2);
    EXPECT_FLOAT_EQ(s.fixedSize, 12);
    EXPECT_FLOAT_EQ(s.weight, 2);
    Column col;
    auto* top = fixedChild(col, 30);
    col.add(std::make_unique<game::gui::Spacer>(0, 1));
    auto* bottom = fixedChild(col, 30);
    col.measure(game::UiScale(1920, 1080, 6), 100, 200);
    col.layout(0, 0, 100, 200);
    EXPECT_FLOAT_EQ(top->y, 0);
    // The spacer takes 200 - 30 - 30 = 140, which pushes the last child to 30 + 140.
    EXPECT_FLOAT_EQ(bottom->y, 170);
    EXPECT_FALSE(s.onTouch(input::MotionEvent(0, 0, 0)));
}

}  // namespace
