// The language list: where it opens, what a tap, a drag, the wheel and the
// keys do.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/states/states.h"
#include "game/view/game_view.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"
#include "i18n/i18n.h"
#include "play_screen_probes.h"
#include "support/temp_home.h"

namespace {

class Below : public game::GameState {
public:
    void update(float) override {}
    void draw(gfx::Canvas&, gfx::Paint&) override {}
    bool onTouch(input::MotionEvent const&) override { return true; }
    char const* name() const override { return "Below"; }
};

// At 1280 x 720 the panel's unit u is 7.68; the panel spans x 256 to 1024
// and y 50.4 to 669.6, its close button is the square of 37.152 at
// (964.8, 61.92), and the list band runs from y 137.472 to 661.92. Row i is
// 41.472 high from y 148.992 + 46.08 i - offset and from x 271.36 to
// 1008.64. The 22 rows need 1036.8, so the offset goes up to 512.352.
constexpr int kW = 1280, kH = 720;
float rowTop(int i, float offset) { return 148.992f + 46.08f * static_cast<float>(i) - offset; }
float rowMiddle(int i, float offset) { return rowTop(i, offset) + 20.736f; }
constexpr float kLimit = 512.352f;

int indexOf(std::string const& code) {
    std::vector<i18n::Language> const& languages = i18n::languages();
    for (std::size_t i = 0; i < languages.size(); ++i)
        if (languages[i].code == code) return static_cast<int>(i);
    return -1;
}

struct LanguageScreenTest : ::testing::Test {
    gfxtest::Env env;
    game::GameView view{testsupport::makeTempDir("data"), nullptr};

    void SetUp() override {
        ASSERT_TRUE(env.renderer);
        i18n::forceLanguage("de");
        view.onResize(static_cast<float>(kW), static_cast<float>(kH));
        game::SoundManagerProbe::holdStill(view.soundManager);
        view.states.push(std::make_unique<Below>());
    }
    void TearDown() override { i18n::setLanguage("de"); }

    // Opens the list in the current language and draws it once.
    std::vector<std::uint32_t> open(char const* keepAs = nullptr) {
        view.states.push(game::makeLanguageState(view));
        std::vector<std::uint32_t> px = draw(keepAs);
        game::SoundManagerProbe::silence(view.soundManager);
        return px;
    }
    std::string top() const { return view.states.top()->name(); }
    std::vector<std::string> sounds() { return game::SoundManagerProbe::playing(view.soundManager); }
    void tap(float x, float y) {
        view.onTouch(input::MotionEvent(0, x, y));
        view.onTouch(input::MotionEvent(1, x, y));
    }
    std::vector<std::uint32_t> draw(char const* keepAs = nullptr) {
        std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(kW, kH));
        if (!bitmap) return {};
        {
            gfx::Canvas canvas = bitmap->beginDraw();
            gfx::Paint paint;
            view.draw(canvas, paint);
        }
        if (keepAs) gfxtest::keepPicture(*bitmap, keepAs);
        return bitmap->readPixels();
    }
};

std::uint32_t at(std::vector<std::uint32_t> const& px, float x, float y) {
    return gfxtest::at(px, kW, static_cast<int>(x), static_cast<int>(y));
}

TEST_F(LanguageScreenTest, OpensSilentlyWithTheCurrentLanguageHighlightedNearTheMiddle) {
    struct Case {
        char const* code;
        float offset;
    };
    // Magyar (9) comes to 9 rows - half the band + 1 row; Japanese (17) and
    // Hebrew (21, the last) would go further than the list allows.
    for (Case c : {Case{"de", 0.0f}, Case{"hu", 198.576f}, Case{"ja", kLimit}, Case{"he", kLimit}}) {
        i18n::setLanguage(c.code);
        view.states.push(game::makeLanguageState(view));
        EXPECT_EQ(top(), "Language");
        EXPECT_TRUE(sounds().empty()) << "no open sound";
        std::vector<std::uint32_t> const px = draw(c.code == std::string("he") ? "language_end.png" : nullptr);
        int const i = indexOf(c.code);
        EXPECT_EQ(at(px, 600.0f, rowTop(i, c.offset) + 4.0f), 0xff28465fu) << c.code;
        EXPECT_EQ(at(px, 600.0f, rowTop(i - 1, c.offset) + 4.0f), i == 0 ? 0xff0a1016u : 0xff162634u) << c.code;
        if (i + 1 < static_cast<int>(i18n::languages().size())) {
            EXPECT_EQ(at(px, 600.0f, rowTop(i + 1, c.offset) + 4.0f), 0xff162634u) << c.code;
        }
        // The scroll bar's thumb: 524.448^2 / 1036.8 high, at the right edge.
        float const thumb = 524.448f * 524.448f / 1036.8f;
        float const thumbTop = 137.472f + (524.448f - thumb) * c.offset / kLimit;
        EXPECT_LE(gfxtest::channelDiff(at(px, 1017.0f, thumbTop + 3.0f), gfxtest::over(0x785a96c8u, 0xff0a1016u)), 1)
            << c.code;
        EXPECT_EQ(at(px, 1017.0f, thumbTop - 3.0f), 0xff0a1016u) << c.code;

        // A tap on the current language only closes the list.
        tap(600.0f, rowMiddle(i, c.offset));
        EXPECT_EQ(top(), "Below") << c.code;
        EXPECT_EQ(i18n::currentLanguage(), c.code);
        EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"}) << c.code;
        game::SoundManagerProbe::silence(view.soundManager);
    }
}

TEST_F(LanguageScreenTest, ATapOnAnotherLanguageSwitchesAndCloses) {
    open("language_list.png");
    tap(600.0f, rowMiddle(2, 0.0f));
    EXPECT_EQ(i18n::currentLanguage(), "fr");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"btn_click", "ui_close"}));
    EXPECT_EQ(top(), "Below");

    // Rows are hit edge to edge, and only inside their box.
    struct Probe {
        float x, y;
        char const* picks;  // null: the list stays open
    };
    for (Probe p : {Probe{271.4f, rowTop(3, 0.0f) + 0.01f, "es"}, Probe{1008.6f, rowTop(4, 0.0f) + 41.46f, "it"},
                    Probe{271.3f, rowMiddle(3, 0.0f), nullptr}, Probe{1008.7f, rowMiddle(3, 0.0f), nullptr},
                    Probe{600.0f, rowTop(4, 0.0f) + 41.5f, nullptr}, Probe{600.0f, 110.0f, nullptr}}) {
        i18n::setLanguage("de");
        open();
        tap(p.x, p.y);
        EXPECT_EQ(top(), p.picks ? "Below" : "Language") << p.x << ", " << p.y;
        EXPECT_EQ(i18n::currentLanguage(), p.picks ? p.picks : "de") << p.x << ", " << p.y;
        if (!p.picks) {
            EXPECT_TRUE(sounds().empty());
            view.states.pop();
        }
    }
}

TEST_F(LanguageScreenTest, RowsOutsideTheBandCannotBeTapped) {
    // At the top of the list row 11 is cut by the band's foot at 661.92 and
    // row 12 lies below the panel; scrolled to the end, row 9 lies under the
    // title.
    open();
    tap(600.0f, rowTop(11, 0.0f) + 20.0f);
    tap(600.0f, rowTop(12, 0.0f) + 10.0f);
    EXPECT_EQ(top(), "Language");
    EXPECT_EQ(i18n::currentLanguage(), "de");
    tap(600.0f, rowTop(11, 0.0f) + 2.0f);
    EXPECT_EQ(i18n::currentLanguage(), "sv") << "a cut row counts where it shows";

    i18n::setLanguage("he");
    open();
    tap(600.0f, rowTop(9, kLimit) + 20.0f);
    EXPECT_EQ(top(), "Language");
    EXPECT_EQ(i18n::currentLanguage(), "he");
}

TEST_F(LanguageScreenTest, ADragScrollsAndSelectsNothing) {
    open();
    view.onTouch(input::MotionEvent(0, 600.0f, 400.0f));
    view.onTouch(input::MotionEvent(2, 600.0f, 350.0f));
    view.onTouch(input::MotionEvent(2, 600.0f, 300.0f));
    view.onTouch(input::MotionEvent(1, 600.0f, 300.0f));
    EXPECT_EQ(top(), "Language");
    EXPECT_EQ(i18n::currentLanguage(), "de");
    EXPECT_TRUE(sounds().empty());
    std::vector<std::uint32_t> const px = draw();
    EXPECT_EQ(at(px, 600.0f, rowTop(3, 100.0f) + 4.0f), 0xff162634u);
    EXPECT_EQ(at(px, 600.0f, rowTop(3, 100.0f) - 2.0f), 0xff0a1016u) << "moved up by the drag's 100 px";
    // Unscrolled, 300 would be on row 3.
    tap(600.0f, 300.0f);
    EXPECT_EQ(i18n::currentLanguage(), "pt");

    // A drag that starts on the close button does not close either.
    i18n::setLanguage("de");
    open();
    view.onTouch(input::MotionEvent(0, 983.0f, 80.0f));
    view.onTouch(input::MotionEvent(2, 983.0f, 300.0f));
    view.onTouch(input::MotionEvent(1, 983.0f, 80.0f));
    EXPECT_EQ(top(), "Language");
}

TEST_F(LanguageScreenTest, AWheelStepMovesTheListBy48) {
    struct Case {
        int down, up;  // wheel steps towards the end, then back
        char const* at300;
    };
    // 300 lies on row 3 unscrolled, on row 4 48 px on, on row 5 96 px on.
    for (Case c : {Case{0, 0, "es"}, Case{1, 0, "it"}, Case{2, 0, "pt"}, Case{2, 1, "it"}}) {
        i18n::setLanguage("de");
        open();
        for (int i = 0; i < c.down; ++i) EXPECT_TRUE(view.onScroll(-1.0f, 600.0f, 300.0f));
        for (int i = 0; i < c.up; ++i) EXPECT_TRUE(view.onScroll(1.0f, 600.0f, 300.0f));
        draw();  // the rows are laid out where the next frame shows them
        tap(600.0f, 300.0f);
        EXPECT_EQ(i18n::currentLanguage(), c.at300) << c.down << " " << c.up;
    }
    // Further than the list allows: the last row shows at the bottom, and
    // back up it stops at the first.
    i18n::setLanguage("de");
    open();
    for (int i = 0; i < 30; ++i) view.onScroll(-1.0f, 600.0f, 300.0f);
    std::vector<std::uint32_t> px = draw();
    EXPECT_EQ(at(px, 600.0f, rowTop(21, kLimit) + 4.0f), 0xff162634u);
    EXPECT_EQ(at(px, 600.0f, rowTop(21, kLimit) + 44.0f), 0xff0a1016u);
    for (int i = 0; i < 30; ++i) view.onScroll(1.0f, 600.0f, 300.0f);
    px = draw();
    EXPECT_EQ(at(px, 600.0f, rowTop(0, 0.0f) + 4.0f), 0xff28465fu);
}

TEST_F(LanguageScreenTest, TheCloseButtonEscapeAndBackClose) {
    open();
    tap(983.0f, 80.0f);
    EXPECT_EQ(top(), "Below");
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
    for (int key : {int{input::kKeyEscape}, int{input::kKeyBack}}) {
        open();
        EXPECT_FALSE(view.onKeyDown(input::kKeyEnter));
        EXPECT_TRUE(view.onKeyDown(key));
        EXPECT_EQ(top(), "Below") << key;
        EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"}) << key;
    }
    EXPECT_EQ(i18n::currentLanguage(), "de");
}

}  // namespace
