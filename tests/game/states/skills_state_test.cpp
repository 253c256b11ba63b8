// The skills screen at 1280 x 720: rows in the order of the translated
// names, the level, bar and experience line at 0, 100 and the top level,
// scrolling, the indicator only when the rows overflow, and the keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/gui/ui_scale.h"
#include "game/player.h"
#include "game/skills.h"
#include "game/states/states.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"
#include "panel_screen_fixture.h"
#include "text_ink.h"

namespace {

using game::SkillType;
using inktest::Area;
using inktest::Text;

// Draws the skills screen into a pixel buffer and compares text, colours and positions with a
// layout worked out here by hand. The fixture opens the screen and keeps the latest frame, and the
// row helpers turn a row index and a scroll offset into the place where a name must appear. Every
// change of language, scroll or scale is followed by a new draw before pixels are read. The tests
// expect German names without choosing a language, so German must already be active when the
// screen opens.
constexpr int kW = screentest::kPanelW, kH = screentest::kPanelH;

// Panel 1100.8 x 633.6 at (89.6, 43.2), unit 7.68; the content starts under
// the 38.016 px close button: top + border 3.84 + u + button + 5u.
constexpr float kPx = 89.6f, kPy = 43.2f, kPw = 1100.8f, kPh = 633.6f, kU = 7.68f;
constexpr float kTop = kPy + 0.5f * kU + kU + 38.016f + 5 * kU;
// The list spans y 138.816 to 665.28, or 526.464 px. At 42.24 px a row that is about 12.5 rows, so
// twelve names show in full and 17 rows overflow.
constexpr float kLeft = kPx + kU, kRight = kPx + kPw - kU, kListTop = kTop + kU, kListBottom = kPy + kPh - 1.5f * kU;
constexpr float kR = 5.5f * kU;
constexpr float kXn = kLeft + 0.825f * kR, kBar = kRight - kXn - 1.5f * kU;
constexpr std::uint32_t kFill = 0xff0e0c08u;
// Level L starts at 20 * L * L experience, so this is where level 999 begins: 19960020, which
// still fits an int.
constexpr int kTopXp = 20 * 999 * 999;

Area around(float x0, float y0, float x1, float y1) {
    return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1)};
}
// A positive offset means the list has scrolled down, which moves its rows up by that many pixels.
float rowTop(int j, float offset = 0) { return kListTop + static_cast<float>(j) * kR - offset; }

struct SkillsStateTest : screentest::PanelScreenTest {
    void open(char const* keepAs = nullptr) {
        view.states.push(game::makeSkillsState(view));
        px = draw(keepAs);
    }
    // The name of row j, alone in its band.
    void expectName(int j, std::string const& name, float offset = 0) {
        // The text size must be set before measuring, because the width sets the right edge of the
        // searched area. That area ends at 0.47 of the row, above the bar and the experience line.
        gfx::Paint m;
        m.textSize = 0.32f * kR;
        float const w = m.measureText(name);
        float const yr = rowTop(j, offset);
        inktest::expectText(px, kW, kH, {name, kXn, yr + 0.38f * kR, 0.32f * kR, gfx::Paint::Left, 0xffe6dcb4u},
                            around(kXn - 2, yr + 0.04f * kR, kXn + w + 4, yr + 0.47f * kR));
    }
    // The last frame drawn through open() or assigned by a test; expectName() reads it, so a stale
    // frame gives stale results.
    std::vector<std::uint32_t> px;
};

TEST_F(SkillsStateTest, RowsComeInTheOrderOfTheTranslatedNamesAndFollowALanguageSwitch) {
    open();
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(top(), "Skills");
    EXPECT_EQ(at(px, kPx + 20, kPy + kPh - 6), kFill);
    // ALCHEMY, FISHING, MINING, DISENCHANT, GAMBLING, CRAFTING, WOODCUTTING,
    // BEEKEEPING, HUNTING, COMBAT, COOKING, FARMING: the twelve rows in view.
    std::vector<std::string> const german = {"Alchemie", "Angeln",     "Bergbau", "Entzaubern",
                                             "Glücksspiel", "Herstellen", "Holzhacken", "Imkerei",
                                             "Jagen",    "Kampf",      "Kochen",  "Landwirtschaft"};
    for (std::size_t j = 0; j < german.size(); ++j) expectName(static_cast<int>(j), german[j]);

    // The screen stays open across the switch, so the next draw has to sort again: beekeeping
    // moves from row 7 (Imkerei) to row 1.
    i18n::setLanguage("en");
    px = draw();
    std::vector<std::string> const english = {"Alchemy", "Beekeeping", "Combat", "Cooking", "Crafting",
                                              "Disenchanting"};
    for (std::size_t j = 0; j < english.size(); ++j) expectName(static_cast<int>(j), english[j]);
}

TEST_F(SkillsStateTest, LevelBarAndExperienceAtNothingAHundredAndTheTop) {
    // These three skills are rows 0, 1 and 2 in the German order, which is what ties them to the j
    // values below.
    player().skills.get(SkillType::ALCHEMY).xp = 0;
    player().skills.get(SkillType::FISHING).xp = 100;
    player().skills.get(SkillType::MINING).xp = kTopXp;
    open("skills_top_level.png");
    struct Row {
        int j;
        std::string level, xp;
        std::uint32_t levelColour, barColour;
        float filled;  // of the bar
    };
    // With 100 experience, level 2 began at 80 and level 3 begins at 180, so 20 of 100 is done, 80
    // remain and the bar is 0.2 full.
    for (Row const& r : {Row{0, "Lv 0", "0 / 20 XP   (noch 20)", 0xffb4c882u, 0xff3cb464u, 0.0f},
                         Row{1, "Lv 2", "20 / 100 XP   (noch 80)", 0xffb4c882u, 0xff3ca0dcu, 0.2f},
                         Row{2, "Lv 999  MAX", std::to_string(kTopXp) + " XP (max)", 0xffffd700u, 0xffffd700u, 1.0f}}) {
        float const yr = rowTop(r.j);
        gfx::Paint m;
        m.textSize = 0.3f * kR;
        float const lw = m.measureText(r.level);
        float const lx = kRight - 1.5f * kU;
        inktest::expectText(px, kW, kH, {r.level, lx, yr + 0.38f * kR, 0.3f * kR, gfx::Paint::Right, r.levelColour},
                            around(lx - lw - 4, yr + 0.04f * kR, lx + 2, yr + 0.47f * kR));
        m.textSize = 0.22f * kR;
        float const xw = m.measureText(r.xp);
        inktest::expectText(px, kW, kH, {r.xp, kXn, yr + 0.95f * kR, 0.22f * kR, gfx::Paint::Left, 0xffa0966eu},
                            around(kXn - 2, yr + 0.72f * kR, kXn + xw + 4, yr + kR - 1));
        float const barY = yr + 0.59f * kR;
        // Sampled just inside the end of the fill; an empty bar has no such point.
        if (r.filled > 0) {
            EXPECT_EQ(at(px, kXn + (r.filled - 0.02f) * kBar, barY), r.barColour) << r.j;
        }
        // Four pixels past the fill the colour must differ, which pins its length from the other
        // side. A full bar has nothing beyond it.
        if (r.filled < 1) {
            EXPECT_NE(at(px, kXn + r.filled * kBar + 4, barY), r.barColour) << r.j;
        }
    }
}

TEST_F(SkillsStateTest, RowsScrollByDragAndWheelWithTheIndicatorOnlyWhenTheyOverflow) {
    open();
    float const barX = kRight - 0.45f * kU;
    // The unscrolled thumb touches the top of its track, so it must differ from the background 2u
    // to its left.
    std::uint32_t const thumb = at(px, barX, kListTop + 4);
    EXPECT_NE(thumb, at(px, barX - 2 * kU, kListTop + 4));
    // A tap on a row does nothing; a drag of 40 px and a wheel step move the list.
    tap(kXn + 50, rowTop(3) + 10);
    EXPECT_EQ(top(), "Skills");
    touch(input::kActionDown, kXn + 50, rowTop(5));
    touch(input::kActionMove, kXn + 50, rowTop(5) - 20);
    touch(input::kActionMove, kXn + 50, rowTop(5) - 40);
    touch(input::kActionUp, kXn + 50, rowTop(5) - 40);
    px = draw();
    expectName(1, "Angeln", 40);
    // One wheel step adds 48 px to the 40 already dragged, giving the offset of 88 checked next.
    view.onScroll(-1.0f, 0, 0);
    px = draw();
    expectName(2, "Bergbau", 88);

    // A smaller interface lets all 17 rows fit: no indicator, no scrolling.
    game::UiScale::globalScaleFactor = 0.7f;
    // Reopened so that the whole screen is built under the new scale.
    view.states.pop();
    view.states.push(game::makeSkillsState(view));
    px = draw();
    view.onScroll(-1.0f, 0, 0);
    std::vector<std::uint32_t> const after = draw();
    EXPECT_EQ(after, px);
    // The close button's height has a floor of 0.06 of the panel: 4u is now 21.504, so 38.016
    // still applies.
    float const u = 0.7f * kU, pTop = kPy + 0.5f * kU + u + std::max(4 * u, 0.06f * kPh) + 5 * u;
    float const right = kPx + kPw - u;
    EXPECT_EQ(at(px, right - 0.45f * u, pTop + u + 4), at(px, right - 0.45f * u - 2 * u, pTop + u + 4));

    EXPECT_TRUE(view.onKeyDown(input::kKeyBack));
    // First read of the sounds in this test, so opening, tapping, dragging and scrolling were all
    // silent too.
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
    EXPECT_EQ(top(), "Below");
}

}  // namespace
