// Cutting a text to a width with "…" behind it; a text fitted into a few
// lines; the floor of a fitted text.
#include <string>
#include <vector>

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

// A text fitted into the lines a height holds: whole at the start size when
// it fits, a smaller size while more lines are needed, and at the floor the
// last line kept cut with "…"; every line within the width, and one kept
// even where the height holds none.
TEST(FitLines, ShrinksTowardTheFloorAndCutsTheLastLineKept) {
    gfxtest::Env env;
    gfx::Paint paint;
    std::string const text = "Wartet auf Platz in der Tasche";
    paint.textSize = 20.0f;
    float const full = paint.measureText(text);
    auto fit = [&](float width, float height, float floor) {
        return game::gui::fitLines(paint, text, 20.0f, width, height, floor, 1.2f);
    };

    std::vector<std::string> lines = fit(full + 1.0f, 24.0f, 10.0f);
    EXPECT_EQ(lines, std::vector<std::string>{text});
    EXPECT_FLOAT_EQ(paint.textSize, 20.0f);

    lines = fit(0.4f * full, 48.0f, 10.0f);
    EXPECT_LT(paint.textSize, 20.0f) << "three lines at the start size, where the height holds two";
    EXPECT_GE(paint.textSize, 10.0f);
    EXPECT_LE(static_cast<float>(lines.size()) * 1.2f * paint.textSize, 48.0f);
    std::string joined;
    for (std::string const& line : lines) joined += (joined.empty() ? "" : " ") + line;
    EXPECT_EQ(joined, text) << "shrunk far enough, nothing is cut";

    for (float height : {40.0f, 5.0f}) {
        lines = fit(0.2f * full, height, 15.0f);
        EXPECT_FLOAT_EQ(paint.textSize, 15.0f) << "never below the floor";
        ASSERT_EQ(lines.size(), height > 36.0f ? 2u : 1u) << height;
        EXPECT_EQ(lines.back().substr(lines.back().size() - 3), "…");
        EXPECT_EQ(text.rfind(lines[0].substr(0, 3), 0), 0u) << lines[0];
        for (std::string const& line : lines) EXPECT_LE(paint.measureText(line), 0.2f * full + 0.5f) << line;
    }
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
