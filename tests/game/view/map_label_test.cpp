// Map labels: a line shows only while it lies whole on the picture, as its
// alignment, the canvas's transform and its size place it.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/view/map_label.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "gfx/paint.h"
#include "object_pictures.h"

namespace {

// The cases' coordinates are measured against these bounds. A right-aligned label at x 410 ends
// past 400 and must vanish, while one at 398 still fits.
constexpr int kW = 400, kH = 200;
constexpr std::uint32_t kBack = 0xff000000u;

struct Case {
    char const* what;
    int align;
    float x, baseline;
    float shiftX, shiftY;  // the canvas's translation
    bool shows;
};

TEST(MapLabelTest, ALabelShowsOnlyWholeOnThePicture) {
    gfxtest::Env env;
    ASSERT_TRUE(env.renderer);
    Case const cases[] = {
        {"in the middle", gfx::Paint::Center, 200, 100, 0, 0, true},
        {"past the left edge", gfx::Paint::Center, 20, 100, 0, 0, false},
        {"left-aligned at the left edge", gfx::Paint::Left, 2, 100, 0, 0, true},
        {"right-aligned past the right edge", gfx::Paint::Right, 410, 100, 0, 0, false},
        {"right-aligned at the right edge", gfx::Paint::Right, 398, 100, 0, 0, true},
        {"its top over the top edge", gfx::Paint::Center, 200, 12, 0, 0, false},
        {"its descent under the bottom edge", gfx::Paint::Center, 200, 197, 0, 0, false},
        {"moved in by the canvas", gfx::Paint::Center, -100, 100, 300, 0, true},
        {"moved out by the canvas", gfx::Paint::Center, 200, 100, 0, 150, false},
    };
    // Each case gets a fresh picture, so ink from one label cannot count for the next. The shift
    // is added to the position: x -100 with a shift of 300 lands at 200, well inside.
    for (Case const& c : cases) {
        bool shown = false;
        objtest::Picture const pic = objtest::render(kW, kH, kBack, [&](gfx::Canvas& canvas, gfx::Paint& paint) {
            canvas.save();
            canvas.translate(c.shiftX, c.shiftY);
            paint.textSize = 20.0f;
            paint.color = 0xffffffffu;
            paint.align = c.align;
            shown = game::maplabel::onPicture(canvas, paint, "Teleporter", c.x, c.baseline);
            game::maplabel::draw(canvas, paint, "Teleporter", c.x, c.baseline);
            // objtest::render expects a left-aligned paint once the callback returns, so the
            // case's alignment must not leak out.
            paint.align = gfx::Paint::Left;
            canvas.restore();
        });
        int lit = 0;
        // Counts the pixels that differ from the backdrop. A label reaching partly over an edge
        // must leave none at all, so clipped remains would fail the case just as a wrong answer
        // from onPicture would.
        for (std::uint32_t const p : pic.px) lit += p != kBack ? 1 : 0;
        EXPECT_EQ(shown, c.shows) << c.what;
        EXPECT_EQ(lit > 0, c.shows) << c.what << ": drawn as it answers";
    }
}

}  // namespace
