// The pixel editor in a 1280 x 720 view with tiles of 45 px: a 180 x 157
// bitmap at scale s = 3.7605 from (301.55, 14.4); the hint's baseline at
// 608.56, the buttons 230.4 x 36 from y 615.76, "Fertig" from x 1045.84,
// "Abbrechen" from x 301.55.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/key_codes.h"
#include "game/states/pixel_editor_state.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"
#include "i18n/i18n.h"
#include "play_screen_probes.h"
#include "screen_shots.h"
#include "support/temp_home.h"

namespace {

using Marks = std::set<std::pair<int, int>>;

constexpr int kW = 1280, kH = 720;
constexpr float kS = 0.82f * 720.0f / 157.0f;
constexpr float kLeft = (1280.0f - 180.0f * kS) / 2.0f;
constexpr float kTop = 14.4f;
constexpr float kButtonTop = kTop + 157.0f * kS + kS + 7.2f;
constexpr float kDoneLeft = 1280.0f - 230.4f - kS;

// The screen position of the middle of bitmap pixel (x, y).
float colX(float x) { return kLeft + (x + 0.5f) * kS; }
float rowY(float y) { return kTop + (y + 0.5f) * kS; }

// The 5 x 5 block round (x, y), cut to the bitmap.
Marks block(int x, int y) {
    Marks m;
    for (int r = y - 2; r <= y + 2; ++r)
        for (int c = x - 2; c <= x + 2; ++c)
            if (c >= 0 && c < 180 && r >= 0 && r < 157) m.insert({c, r});
    return m;
}

struct PixelEditorTest : ::testing::Test {
    gfxtest::Env env;
    game::GameView view{testsupport::makeTempDir("data"), nullptr};

    void SetUp() override {
        ASSERT_TRUE(env.renderer);
        i18n::setLanguage("de");
        view.onResize(static_cast<float>(kW), static_cast<float>(kH));
        view.resetWorld();
        game::SoundManagerProbe::holdStill(view.soundManager);
        view.states.replaceAll(std::make_unique<screentest::GreyScreen>());
        view.states.push(game::makePixelEditorState(view));
        view.hud.banners.clear();
    }
    game::GameState& editor() { return *view.states.top(); }
    std::string top() const { return view.states.top() ? view.states.top()->name() : "-"; }
    Marks marks() {
        auto const* pixels = dynamic_cast<game::PixelEditorScreen const*>(&editor());
        EXPECT_NE(pixels, nullptr);
        return pixels ? pixels->marks() : Marks{};
    }
    void touch(int action, float x, float y) {
        EXPECT_TRUE(editor().onTouch(input::MotionEvent(action, x, y)));
        view.states.applyPending();
    }
    std::vector<std::uint32_t> draw(char const* keepAs = nullptr) { return screentest::drawView(view, kW, kH, keepAs); }
};

std::uint32_t at(std::vector<std::uint32_t> const& px, float x, float y) {
    return gfxtest::at(px, kW, static_cast<int>(x), static_cast<int>(y));
}

TEST(PixelEditorTextTest, MarksAreListedByRowThenColumnUnderTheirCount) {
    EXPECT_EQ(game::markedPixelsText({{3, 1}, {1, 2}, {2, 1}}), "MARKED 3 PIXELS:\n(2,1)\n(3,1)\n(1,2)\n");
    EXPECT_EQ(game::markedPixelsText({}), "MARKED 0 PIXELS:\n");
    EXPECT_EQ(game::markedPixelsText({{0, 10}, {12, 3}}), "MARKED 2 PIXELS:\n(12,3)\n(0,10)\n");
}

TEST_F(PixelEditorTest, TheFigureFillsTheEnlargedImageWithMarksAndButtonsBelow) {
    EXPECT_EQ(view.world->tileSize, 45);
    touch(input::kActionDown, colX(2), rowY(2));
    touch(input::kActionUp, colX(2), rowY(2));
    std::vector<std::uint32_t> const px = draw("pixel_editor_1280x720.png");
    ASSERT_FALSE(px.empty());
    EXPECT_EQ(at(px, 5, 5), 0xff121216u) << "background";
    EXPECT_EQ(at(px, kLeft - 2.0f, rowY(80)), 0xff121216u) << "left of the image";
    EXPECT_EQ(at(px, kLeft + 180.0f * kS + 2.0f, rowY(80)), 0xff121216u) << "right of the image";
    std::uint32_t const ground = 0xff529448u;
    EXPECT_LE(gfxtest::channelDiff(at(px, colX(170), rowY(150)), ground), 2) << "bitmap ground, bottom right";
    EXPECT_LE(gfxtest::channelDiff(at(px, colX(1), rowY(1)), gfxtest::over(0xb4ff1e1eu, ground)), 3) << "a mark";
    EXPECT_LE(gfxtest::channelDiff(at(px, colX(6), rowY(1)), ground), 2) << "beyond the brush";
    // The figure is drawn somewhere in the middle of the image.
    int figure = 0;
    for (int y = 20; y < 150; y += 3)
        for (int x = 40; x < 140; x += 3)
            if (gfxtest::channelDiff(at(px, colX(static_cast<float>(x)), rowY(static_cast<float>(y))), ground) > 30)
                ++figure;
    EXPECT_GT(figure, 50);
    EXPECT_EQ(at(px, kDoneLeft + 4.0f, kButtonTop + 4.0f), 0xff288228u) << "Fertig";
    EXPECT_EQ(at(px, kLeft + 4.0f, kButtonTop + 4.0f), 0xff82281eu) << "Abbrechen";
    EXPECT_EQ(at(px, kLeft + 4.0f, kButtonTop - 2.0f), 0xff121216u) << "the buttons start 0.01 H below the hint";
    EXPECT_EQ(at(px, kLeft + 4.0f, kButtonTop + 37.0f), 0xff121216u) << "0.05 H high";
    EXPECT_EQ(at(px, kLeft + 228.0f, kButtonTop + 4.0f), 0xff82281eu) << "0.18 W wide";
    EXPECT_EQ(at(px, kLeft + 232.0f, kButtonTop + 4.0f), 0xff121216u);
}

// Downs choose by the pixel under them, drags always mark, and the brush
// keeps to the bitmap; a point less than one scaled pixel left of or above
// the image truncates to column or row 0.
TEST_F(PixelEditorTest, TheBrushMarksErasesAndKeepsToTheBitmap) {
    draw();
    touch(input::kActionDown, colX(10), rowY(10));
    EXPECT_EQ(marks(), block(10, 10));
    touch(input::kActionMove, colX(12), rowY(10));
    Marks both = block(10, 10);
    both.merge(block(12, 10));
    EXPECT_EQ(marks(), both) << "the drag marks on";
    touch(input::kActionUp, colX(12), rowY(10));
    touch(input::kActionMove, colX(40), rowY(40));
    EXPECT_EQ(marks(), both) << "no drag without a press";

    touch(input::kActionDown, colX(11), rowY(10));
    Marks left = both;
    for (auto const& p : block(11, 10)) left.erase(p);
    EXPECT_EQ(marks(), left) << "a down on a marked pixel erases its block";
    touch(input::kActionMove, colX(11), rowY(10));
    EXPECT_EQ(marks(), both) << "and a drag from there marks again";
    touch(input::kActionUp, colX(11), rowY(10));

    struct Case {
        float x, y;
        Marks expected;
    };
    Case const cases[] = {
        {colX(0), rowY(0), block(0, 0)},
        {colX(179), rowY(156), block(179, 156)},
        {kLeft - 0.5f * kS, kTop - 0.5f * kS, block(0, 0)},
        {kLeft - 1.5f * kS, rowY(50), {}},
        {colX(50), kTop - 1.5f * kS, {}},
        {kLeft + 180.0f * kS + 1.0f, rowY(50), {}},
        {colX(50), kTop + 157.0f * kS + 1.0f, {}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        view.states.replaceAll(std::make_unique<screentest::GreyScreen>());
        view.states.push(game::makePixelEditorState(view));
        draw();
        touch(input::kActionDown, c.x, c.y);
        touch(input::kActionUp, c.x, c.y);
        EXPECT_EQ(marks(), c.expected);
        EXPECT_EQ(top(), "PixelEditor");
    }
}

// The buttons act on the release alone, wherever the touch began: a drag
// from the image onto "Fertig" marks and copies.
TEST_F(PixelEditorTest, FertigCopiesOnReleaseAndCloses) {
    draw();
    touch(input::kActionDown, colX(20), rowY(20));
    touch(input::kActionMove, kDoneLeft + 10.0f, kButtonTop + 10.0f);
    EXPECT_EQ(marks(), block(20, 20)) << "the move off the image marks nothing";
    touch(input::kActionUp, kDoneLeft + 10.0f, kButtonTop + 10.0f);
    EXPECT_EQ(top(), "Below");
    ASSERT_EQ(view.hud.banners.size(), 1u);
    EXPECT_EQ(view.hud.banners.back().text, "📋 25 Punkte kopiert!");
    EXPECT_EQ(view.hud.banners.back().colour, 0xff50c850u);
}

TEST_F(PixelEditorTest, FertigWithoutMarksReportsNone) {
    draw();
    touch(input::kActionDown, kDoneLeft + 1.0f, kButtonTop + 1.0f);
    touch(input::kActionUp, kDoneLeft + 1.0f, kButtonTop + 1.0f);
    EXPECT_EQ(top(), "Below");
    ASSERT_EQ(view.hud.banners.size(), 1u);
    EXPECT_EQ(view.hud.banners.back().text, "📋 0 Punkte kopiert!");
}

TEST_F(PixelEditorTest, AbbrechenEscapeAndBackOnlyClose) {
    draw();
    touch(input::kActionDown, colX(20), rowY(20));
    touch(input::kActionUp, kLeft + 100.0f, kButtonTop + 35.0f);
    EXPECT_EQ(top(), "Below");
    EXPECT_TRUE(view.hud.banners.empty());

    for (int key : {input::kKeyEscape, input::kKeyBack}) {
        view.states.push(game::makePixelEditorState(view));
        EXPECT_FALSE(editor().onKeyDown(input::kKeyEnter));
        EXPECT_TRUE(editor().onKeyDown(key));
        view.states.applyPending();
        EXPECT_EQ(top(), "Below") << key;
    }
    EXPECT_TRUE(view.hud.banners.empty());

    // A release between the buttons or below them does nothing.
    view.states.push(game::makePixelEditorState(view));
    draw();
    touch(input::kActionUp, 700.0f, kButtonTop + 10.0f);
    touch(input::kActionUp, kDoneLeft + 10.0f, kButtonTop + 40.0f);
    EXPECT_EQ(top(), "PixelEditor");
}

// With tiles of 20 px the bitmap is 80 x 70 and one of its pixels 8.43
// screen pixels wide: the grid shows. At 45 px (s = 3.76) it does not.
TEST_F(PixelEditorTest, TheGridShowsOnlyWhenABitmapPixelIsAtLeastFourWide) {
    std::vector<std::uint32_t> const small = draw();
    ASSERT_FALSE(small.empty());
    // On the plain ground at the bottom right, the column at a cell edge
    // equals the one in the middle of the cell.
    float const x0 = kLeft + 170.0f * kS;
    EXPECT_EQ(at(small, x0, rowY(150)), at(small, x0 + 0.5f * kS, rowY(150)));

    view.world->tileSize = 20;
    view.states.top()->onEnter();
    std::vector<std::uint32_t> const px = draw("pixel_editor_grid.png");
    float const s = 0.82f * 720.0f / 70.0f;
    float const left = (1280.0f - 80.0f * s) / 2.0f;
    float const edge = left + 75.0f * s;
    std::uint32_t const ground = 0xff529448u;
    float const y = kTop + 66.5f * s;
    EXPECT_LE(gfxtest::channelDiff(at(px, edge + 0.5f * s, y), ground), 1) << "mid-cell";
    EXPECT_GE(gfxtest::channelDiff(at(px, edge, y), ground), 3) << "grid line at a cell edge";
}

}  // namespace
