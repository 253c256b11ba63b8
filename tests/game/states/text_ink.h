// Where a screen's text landed: the box of pixels that differ from the
// background in a search area, compared with the box the same text makes
// when drawn alone on that background. Equal boxes mean the same text at
// the same place, size and alignment.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "gfx/paint.h"

namespace inktest {

struct Box {
    int x0 = -1, y0 = -1, x1 = -1, y1 = -1;  // inclusive; -1 when nothing differs
    bool operator==(Box const&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, Box const& b) {
    return out << "(" << b.x0 << "," << b.y0 << ")-(" << b.x1 << "," << b.y1 << ")";
}

struct Area {
    int x0, y0, x1, y1;  // exclusive ends
};

// Pixels that differ from `background` by more than a faint edge.
inline Box inkBox(std::vector<std::uint32_t> const& px, int w, Area a, std::uint32_t background) {
    Box b;
    for (int y = a.y0; y < a.y1; ++y)
        for (int x = a.x0; x < a.x1; ++x) {
            if (gfxtest::channelDiff(gfxtest::at(px, w, x, y), background) <= 24) continue;
            if (b.x0 < 0 || x < b.x0) b.x0 = x;
            if (b.x1 < 0 || x > b.x1) b.x1 = x;
            if (b.y0 < 0) b.y0 = y;
            b.y1 = y;
        }
    return b;
}

struct Text {
    std::string text;
    float x, baseline, size;
    int align;
    std::uint32_t colour;
};

// The box `t` inks in the area when drawn alone on `background`, on a
// canvas of w x h.
inline Box referenceBox(int w, int h, Text const& t, Area a, std::uint32_t background) {
    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(w, h));
    if (!bitmap) return {};
    {
        gfx::Canvas canvas = bitmap->beginDraw();
        canvas.drawColor(background);
        gfx::Paint paint;
        paint.textSize = t.size;
        paint.color = t.colour;
        paint.align = t.align;
        canvas.drawText(t.text, t.x, t.baseline, paint);
    }
    return inkBox(bitmap->readPixels(), w, a, background);
}

// The screen's pixels hold `t` in the area: the area's top-left pixel is
// taken as the background.
inline void expectText(std::vector<std::uint32_t> const& px, int w, int h, Text const& t, Area a) {
    std::uint32_t const background = gfxtest::at(px, w, a.x0, a.y0);
    Box const seen = inkBox(px, w, a, background);
    Box const expected = referenceBox(w, h, t, a, background);
    EXPECT_NE(expected.x0, -1) << t.text << ": the reference inks nothing";
    EXPECT_EQ(seen, expected) << t.text;
}

}  // namespace inktest
