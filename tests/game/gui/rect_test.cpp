#include "game/gui/rect.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/gui/list_band.h"

namespace {

using game::gui::ListBand;
using game::gui::Rect;

TEST(Rect, HitsIncludeEveryEdgeAndNothingBeyond) {
    Rect const r{10.0f, 20.0f, 30.0f, 40.0f};  // to x 40, y 60
    struct Case {
        float x, y;
        bool hit;
    };
    for (Case c : {Case{10, 20, true}, Case{40, 20, true}, Case{10, 60, true}, Case{40, 60, true},
                   Case{25, 40, true}, Case{9.99f, 40, false}, Case{40.01f, 40, false}, Case{25, 19.99f, false},
                   Case{25, 60.01f, false}})
        EXPECT_EQ(r.contains(c.x, c.y), c.hit) << c.x << ", " << c.y;
    EXPECT_FLOAT_EQ(r.right(), 40.0f);
    EXPECT_FLOAT_EQ(r.bottom(), 60.0f);
}

TEST(Rect, AnEmptyOneIsNeverHitNotEvenAtItsCorner) {
    // A button not drawn yet, or hidden, keeps its corner at the origin.
    for (Rect r : {Rect{}, Rect{5, 5, 0, 10}, Rect{5, 5, 10, 0}, Rect{5, 5, -3, 10}, Rect{5, 5, 10, -1}}) {
        EXPECT_TRUE(r.empty());
        EXPECT_FALSE(r.contains(r.x, r.y));
        EXPECT_FALSE(r.contains(5, 5));
    }
    EXPECT_FALSE(game::gui::square(3, 4, 2).empty());
    EXPECT_TRUE(game::gui::square(3, 4, 2).contains(5, 6));
}

// Three rows of 30 from y 0, in a band from 20 to 70: the first shows only
// its last third, the third only its first third.
TEST(ListBand, RowsTakeTapsOnlyWhereTheBandShowsThem) {
    std::vector<Rect> const rows = {{0, 0, 100, 30}, {0, 30, 100, 30}, {0, 60, 100, 30}};
    ListBand const band{20, 70};
    struct Case {
        float x, y;
        int row;
    };
    for (Case c : {Case{50, 10, -1}, Case{50, 19.9f, -1}, Case{50, 20, 0}, Case{50, 29, 0}, Case{50, 45, 1},
                   Case{50, 70, 2}, Case{50, 70.1f, -1}, Case{50, 85, -1}, Case{101, 45, -1}}) {
        EXPECT_EQ(band.rowAt(rows, c.x, c.y), c.row) << c.y;
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(band.takes(rows[i], c.x, c.y), static_cast<int>(i) == c.row) << c.y << " row " << i;
    }
    // Where two rows share an edge, the upper one takes it.
    EXPECT_EQ(band.rowAt(rows, 50, 30), 0);
    EXPECT_EQ(ListBand{}.rowAt(rows, 0, 0), 0) << "a band of one line at 0 still shows that line";
    EXPECT_EQ(ListBand{}.rowAt(rows, 0, 1), -1);
}

}  // namespace
