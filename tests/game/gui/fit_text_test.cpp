// Cutting a text to a width with "…" behind it; the floor of a fitted text.
#include <string>

#include <gtest/gtest.h>

#include "game/gui/fit_text.h"
#include "gfx/gfx_test_env.h"
#include "gfx/paint.h"

namespace {

TEST(CutToWidth, WholeCharactersAndNoBlankBeforeTheEllipsis) {
    gfxtest::Env env;
    gfx::Paint paint;
    paint.textSize = 20.0f;
    std::string const name = "Große Öllampe mit Schirm";
    float const full = paint.measureText(name);
    EXPECT_EQ(game::gui::cutToWidth(paint, name, full + 1.0f), name);
    EXPECT_EQ(game::gui::cutToWidth(paint, name, 0.0f), name);
    for (float frac : {0.9f, 0.6f, 0.45f, 0.3f, 0.2f, 0.1f}) {
        std::string const cut = game::gui::cutToWidth(paint, name, frac * full);
        ASSERT_GE(cut.size(), 3u);
        EXPECT_EQ(cut.substr(cut.size() - 3), "…");
        std::string const kept = cut.substr(0, cut.size() - 3);
        EXPECT_EQ(name.compare(0, kept.size(), kept), 0) << cut;
        EXPECT_TRUE(kept.empty() || kept.back() != ' ') << cut;
        // The cut falls between characters: the next byte is no continuation byte.
        EXPECT_NE(static_cast<unsigned char>(name[kept.size()]) & 0xc0u, 0x80u) << cut;
        if (kept.size() > 1) {
            EXPECT_LE(paint.measureText(cut), frac * full + 0.5f) << cut;
        }
    }
}

// With blanks kept and at least four bytes: the cut ends wherever the
// width ends, a blank included, and never below four bytes.
TEST(CutToWidth, KeptBlanksAndAShortestPart) {
    gfxtest::Env env;
    gfx::Paint paint;
    paint.textSize = 20.0f;
    std::string const name = "ab cdefgh";
    float const withBlank = paint.measureText("ab …");
    EXPECT_EQ(game::gui::cutToWidth(paint, name, withBlank + 0.1f, 4, false), "ab …");
    EXPECT_EQ(game::gui::cutToWidth(paint, name, withBlank + 0.1f), "ab…");
    EXPECT_EQ(game::gui::cutToWidth(paint, name, 1.0f, 4, false), "ab …");
}

// The floor of a fitted text follows the panel's unit, not the game view's
// tile-based one: 9 pixels across at 1280x720, about 15 upright, and it grows
// with the player's size factor as the panel does.
TEST(SmallestTextSize, PanelUnitsAtBothWindowShapes) {
    float const tileUnit = 45.0f / 11.25f;  // 4 px: the game view's unit in both shapes
    struct Case {
        float w, h, factor, pixels;
    };
    for (Case const k : {Case{1280, 720, 1.0f, 9.216f}, Case{720, 1280, 1.0f, 15.36f},
                         Case{1920, 1080, 1.0f, 13.824f}, Case{1280, 720, 1.25f, 11.52f}}) {
        game::UiScale const ui(k.w, k.h, tileUnit, k.factor);
        EXPECT_NEAR(game::gui::smallestTextSize(ui), k.pixels, 0.01f) << k.w << "x" << k.h << " x" << k.factor;
        EXPECT_GE(game::gui::smallestTextSize(ui), 9.0f) << k.w << "x" << k.h;
    }
}

}  // namespace
