#include "game/gui/chip_bar.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/gui/gui_test_env.h"
#include "gfx/input.h"

namespace {

using game::gui::ChipBar;
using input::MotionEvent;

// A 500 x 40 bar at (0, 0) with n chips whose widest text is 40 px; drawn
// once without a renderer so the chip rectangles exist.
struct Bar {
    explicit Bar(int n) {
        for (int i = 0; i < n; ++i) bar.chips.push_back({"c" + std::to_string(i), ""});
        bar.onSelect = [this](int i) { picks.push_back(i); };
        bar.layout(0, 0, 500, 40);
        bar.recalcChipLayout(40);
        redraw();
    }
    void redraw() {
        gfx::Canvas canvas(nullptr, 500, 40);
        gfx::Paint paint;
        bar.draw(canvas, paint, game::UiScale(1000, 1000, 10));
    }
    bool touch(int action, float x, float y = 20) { return bar.onTouch(MotionEvent(action, x, y)); }

    ChipBar bar;
    std::vector<int> picks;
};

TEST(GuiChipBar, ChipText) {
    EXPECT_EQ((ChipBar::Chip{"Holz", ""}).shown(), "Holz");
    EXPECT_EQ((ChipBar::Chip{"Holz", "\xF0\x9F\xAA\xB5"}).shown(), "\xF0\x9F\xAA\xB5 Holz");
}

TEST(GuiChipBar, FewChipsStretchToFill) {
    Bar b(4);
    // gap 6, padding 12, natural 64: 4 * 64 + 18 <= 476.
    EXPECT_FLOAT_EQ(b.bar.chipGap, 6);
    EXPECT_FLOAT_EQ(b.bar.chipWidth, 114.5f);
    EXPECT_FLOAT_EQ(b.bar.maxScroll, 0);
    EXPECT_FLOAT_EQ(b.bar.scroll, 0);
    ASSERT_EQ(b.bar.chipRects.size(), 4u);
    EXPECT_FLOAT_EQ(b.bar.chipRects[0].x, 12);
    EXPECT_FLOAT_EQ(b.bar.chipRects[3].x, 12 + 3 * 120.5f);
    EXPECT_FLOAT_EQ(b.bar.chipRects[3].x + b.bar.chipRects[3].w, 488);
    EXPECT_FLOAT_EQ(b.bar.chipRects[1].h, 40);
}

TEST(GuiChipBar, ManyChipsScroll) {
    Bar b(12);
    EXPECT_FLOAT_EQ(b.bar.chipWidth, 64);
    EXPECT_FLOAT_EQ(b.bar.maxScroll, 358);  // 768 + 66 - 476
    // A new fit keeps the scroll inside the range.
    b.bar.scroll = 1000;
    b.bar.recalcChipLayout(40);
    EXPECT_FLOAT_EQ(b.bar.scroll, 358);
    b.bar.scroll = -5;
    b.bar.recalcChipLayout(40);
    EXPECT_FLOAT_EQ(b.bar.scroll, 0);
    // Fitting again after chips fit resets it.
    b.bar.scroll = 50;
    b.bar.recalcChipLayout(10);
    EXPECT_FLOAT_EQ(b.bar.scroll, 0);
    EXPECT_FLOAT_EQ(b.bar.maxScroll, 0);
}

TEST(GuiChipBar, NoChipsNoFit) {
    ChipBar bar;
    bar.chipWidth = 3;
    bar.layout(0, 0, 500, 40);
    bar.recalcChipLayout(40);
    EXPECT_FLOAT_EQ(bar.chipWidth, 3);
    gfx::Canvas canvas(nullptr, 10, 10);
    gfx::Paint paint;
    bar.draw(canvas, paint, game::UiScale(100, 100, 1));
    EXPECT_TRUE(bar.chipRects.empty());
    EXPECT_EQ(canvas.depth(), 0);
}

TEST(GuiChipBar, ShortDragDoesNothingLongDragScrollsWithoutSelecting) {
    Bar b(12);
    EXPECT_TRUE(b.touch(0, 250));
    EXPECT_TRUE(b.bar.tracking);
    EXPECT_FALSE(b.touch(2, 245));  // 5 px: ignored
    EXPECT_FALSE(b.bar.dragging);
    EXPECT_FLOAT_EQ(b.bar.scroll, 0);
    EXPECT_FALSE(b.touch(2, 240));  // exactly 10 px: still ignored
    EXPECT_TRUE(b.touch(2, 220));   // 30 px to the left
    EXPECT_TRUE(b.bar.dragging);
    EXPECT_FLOAT_EQ(b.bar.scroll, 30);
    EXPECT_TRUE(b.touch(1, 220));
    EXPECT_FALSE(b.bar.dragging);
    EXPECT_FALSE(b.bar.tracking);
    EXPECT_TRUE(b.picks.empty());
    EXPECT_EQ(b.bar.selected, 0);
    EXPECT_FLOAT_EQ(b.bar.scroll, 30);  // the bar stays where it was dragged

    // Drags are clamped to the range and start from the scroll at the down.
    b.redraw();
    b.touch(0, 300);
    b.touch(2, 600);
    EXPECT_FLOAT_EQ(b.bar.scroll, 0);
    b.touch(2, -500);
    EXPECT_FLOAT_EQ(b.bar.scroll, 358);
    b.touch(1, -500);
}

TEST(GuiChipBar, DragBackToTheStartIsStillConsumed) {
    Bar b(12);
    b.touch(0, 250);
    b.touch(2, 230);
    b.touch(2, 250);
    EXPECT_FLOAT_EQ(b.bar.scroll, 0);
    // The travel of 20 px counts, not where the pointer ended.
    EXPECT_TRUE(b.touch(1, 250));
    EXPECT_TRUE(b.picks.empty());
}

TEST(GuiChipBar, TapsSelect) {
    Bar b(4);
    // Chip 2 spans 253 .. 367.5.
    EXPECT_TRUE(b.touch(0, 300));
    EXPECT_TRUE(b.touch(1, 300));
    EXPECT_EQ(b.bar.selected, 2);
    EXPECT_EQ(b.picks, std::vector<int>{2});
    // The selected chip again: taken, but no call.
    EXPECT_TRUE(b.touch(0, 300));
    EXPECT_TRUE(b.touch(1, 300));
    EXPECT_EQ(b.picks, std::vector<int>{2});
    // Moves do nothing when nothing scrolls, a short wobble is still a tap.
    EXPECT_TRUE(b.touch(0, 20));
    EXPECT_FALSE(b.touch(2, 60));
    EXPECT_TRUE(b.touch(1, 24));
    EXPECT_EQ(b.bar.selected, 0);
    EXPECT_EQ(b.picks, (std::vector<int>{2, 0}));
    // An up in the padding or a gap hits no chip.
    b.touch(0, 5);
    EXPECT_FALSE(b.touch(1, 5));
    b.touch(0, 129);
    EXPECT_FALSE(b.touch(1, 129));
    EXPECT_EQ(b.picks.size(), 2u);
}

TEST(GuiChipBar, TapsFollowTheScroll) {
    Bar b(12);
    b.bar.scroll = 100;
    b.redraw();
    // Chip i starts at 12 - 100 + 70 i: the tap at 200 lands on chip 4
    // (192 .. 256).
    b.touch(0, 200);
    EXPECT_TRUE(b.touch(1, 200));
    EXPECT_EQ(b.picks, std::vector<int>{4});
}

TEST(GuiChipBar, OnlyDownsInsideTheBarTrack) {
    Bar b(4);
    EXPECT_FALSE(b.touch(0, 300, 100));
    EXPECT_FALSE(b.bar.tracking);
    EXPECT_FALSE(b.touch(1, 300));
    EXPECT_TRUE(b.picks.empty());
    b.touch(0, 300);
    EXPECT_FALSE(b.touch(3, 300));
    EXPECT_FALSE(b.touch(0, 300, 41));
    EXPECT_FALSE(b.bar.tracking);
    EXPECT_FALSE(b.bar.dragging);
}

TEST(GuiChipBar, NaturalHeightIsTheButtonHeight) {
    game::UiScale ui(1080, 1920, 6);
    ChipBar bar;
    bar.measure(ui, 100, 100);
    EXPECT_FLOAT_EQ(bar.fixedSize, ui.buttonHeight);
}

class GuiChipBarDraw : public ::testing::Test {
protected:
    guitest::Env env;
    game::UiScale ui{1000, 1000, 10};
};

TEST_F(GuiChipBarDraw, SelectedChipColoursClipAndArrows) {
    ASSERT_TRUE(env.ready());
    ChipBar bar;
    for (char const* name : {"Alle", "Werkzeug", "Saat", "Erz", "Holz", "Essen", "Stein", "Edelstein"})
        bar.chips.push_back({name, ""});
    bar.selected = 1;
    bar.layout(0, 10, 300, 40);
    ASSERT_GT(bar.maxScroll, 0);
    bar.scroll = 20;
    auto pic = guitest::draw(
        300, 60, [&](gfx::Canvas& c, gfx::Paint& p) { bar.draw(c, p, ui); }, 0xff000000u, "chip_bar.png");
    ASSERT_EQ(bar.chipRects.size(), 8u);
    auto const& r0 = bar.chipRects[0];
    auto const& r1 = bar.chipRects[1];
    EXPECT_FLOAT_EQ(r0.x, 12 - 20);
    // Chip fills just below the top border, clear of the text.
    EXPECT_TRUE(guitest::Picture::near(pic.at(static_cast<int>(r1.x + 5), 16), bar.selectedFill));
    EXPECT_TRUE(guitest::Picture::near(pic.at(static_cast<int>(r0.x + r0.w - 5), 16), bar.chipFill));
    EXPECT_TRUE(guitest::Picture::near(pic.at(static_cast<int>(r1.x + 1), 30), bar.selectedBorder));
    // Nothing of the chips inside the left padding, above the arrow.
    EXPECT_EQ(pic.count(0, 10, 12, 20, bar.chipFill), 0);
    EXPECT_GT(pic.count(12, 10, 20, 20, bar.chipFill), 0);
    EXPECT_GT(pic.count(0, 10, 12, 50, 0xffdcc882u, 48), 0);  // "‹" while scrolled
    EXPECT_GT(pic.count(288, 10, 300, 50, 0xffdcc882u, 48), 0);  // "›" before the end
    // Selected text in white inside chip 1.
    EXPECT_GT(pic.count(static_cast<int>(r1.x), 10, static_cast<int>(r1.x + r1.w), 50, 0xffffffffu, 16), 10);

    bar.scroll = 0;
    auto start = guitest::draw(300, 60, [&](gfx::Canvas& c, gfx::Paint& p) { bar.draw(c, p, ui); });
    EXPECT_EQ(start.count(0, 10, 12, 50, 0xffdcc882u, 48), 0);
}

}  // namespace
