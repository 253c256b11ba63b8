/*
 * Checks how the settings are stored, loaded and edited. The plain tests write a settings store by
 * hand or through saveSettings, run loadSettings on a fresh view and compare the result, with the
 * interface scale and the language as global state that outlives a view. The screen tests send
 * touches and keys to a settings screen on the view's state stack, then read back pixels, queued
 * sounds, the stack and the stored values. Touch positions and expected pixels both come from the
 * same layout helpers, so a layout change must be carried into those numbers first. Settings live
 * under paths::dataDir(), saves in each screen test's own directory.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/view/game_view.h"
#include "game/states/playing_state.h"
#include "game/states/states.h"
#include "game/gui/ui_scale.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"
#include "i18n/i18n.h"
#include "platform/fs.h"
#include "platform/kv_store.h"
#include "platform/paths.h"
#include "play_screen_probes.h"
#include "support/blocked_store.h"
#include "support/temp_home.h"

namespace {

// Two of the stored values lie outside their ranges and come back at the nearest limit: a scale of
// 2.0 loads as 1.25, a day of 100 seconds as 300. The others differ from the defaults, so a value
// that was not read at all would show.
TEST(SettingsTest, StoredSettingsAreAppliedWithTheirLimits) {
    {
        platform::Prefs prefs = platform::openSettings(paths::dataDir());
        prefs.putFloat("music_volume", 0.5f);
        prefs.putFloat("sfx_volume", 0.25f);
        prefs.putFloat("ui_scale", 2.0f);
        prefs.putString("language", "fr");
        prefs.putBool("virtual_stick", true);
        prefs.putBool("night_system", false);
        prefs.putFloat("day_length_sec", 100.0f);
        prefs.putBool("tutorial_expanded", false);
        prefs.putBool("tutorial_dismissed", true);
        ASSERT_TRUE(prefs.commit());
    }
    game::GameView view;
    // Clears a forced language first; with one in force the stored "fr" would not be taken.
    i18n::forceLanguage("");
    game::loadSettings(view);
    EXPECT_FLOAT_EQ(view.soundManager.musicVolume, 0.5f);
    EXPECT_FLOAT_EQ(view.soundManager.sfxVolume, 0.25f);
    EXPECT_FLOAT_EQ(game::UiScale::globalScaleFactor, 1.25f);
    EXPECT_EQ(i18n::currentLanguage(), "fr");
    EXPECT_TRUE(view.virtualStick);
    EXPECT_FALSE(view.darknessEnabled);
    EXPECT_FLOAT_EQ(view.dayLength, 300.0f);
    EXPECT_FALSE(view.tutorial.expanded);
    EXPECT_TRUE(view.tutorial.hidden);

    // A language forced on the command line wins over the stored one.
    i18n::forceLanguage("en");
    // The store still says "fr" here, so the second load shows that only the forced language
    // decides.
    game::loadSettings(view);
    EXPECT_EQ(i18n::currentLanguage(), "en");
    // The scale factor is static and would otherwise carry over into later tests of the same
    // process.
    game::UiScale::globalScaleFactor = 1.0f;
}

// Saves from one view and loads into another. The scale and the language belong to neither view,
// so both are set to something else in between; without that the last checks would pass even if
// nothing had been stored.
TEST(SettingsTest, SavedSettingsLoadBackAndKeepTheLanguageInUse) {
    {
        game::GameView view;
        view.soundManager.musicVolume = 0.6f;
        view.soundManager.sfxVolume = 0.2f;
        game::UiScale::globalScaleFactor = 0.8f;
        i18n::forceLanguage("en");  // forced, and stored all the same
        view.virtualStick = true;
        view.darknessEnabled = false;
        view.dayLength = 600.0f;
        view.tutorial.expanded = false;
        view.tutorial.hidden = true;
        game::saveSettings(view);
    }
    game::UiScale::globalScaleFactor = 1.0f;
    i18n::forceLanguage("");
    i18n::setLanguage("de");
    game::GameView view;
    game::loadSettings(view);
    EXPECT_FLOAT_EQ(view.soundManager.musicVolume, 0.6f);
    EXPECT_FLOAT_EQ(view.soundManager.sfxVolume, 0.2f);
    EXPECT_FLOAT_EQ(game::UiScale::globalScaleFactor, 0.8f);
    EXPECT_EQ(i18n::currentLanguage(), "en");
    EXPECT_TRUE(view.virtualStick);
    EXPECT_FALSE(view.darknessEnabled);
    EXPECT_FLOAT_EQ(view.dayLength, 600.0f);
    EXPECT_FALSE(view.tutorial.expanded);
    EXPECT_TRUE(view.tutorial.hidden);
    game::UiScale::globalScaleFactor = 1.0f;
}

// Each case is held to 0.75 to 1.25 for the scale and 300 to 5400 seconds for the day. Negative
// infinity is not clamped to 300: it counts as unreadable and gives the default 2400, just as
// "nan" gives a scale of 1.0.
TEST(SettingsTest, OutOfRangeSizesAndDayLengthsAreHeldToTheirLimits) {
    struct Case {
        // Kept as text, since putFloat could not put entries such as "groß" or an empty value into
        // the store.
        char const* scale;
        char const* dayLength;
        float loadedScale, loadedDayLength;
    };
    // Values that do not read as numbers give the defaults.
    for (Case c : {Case{"2", "100", 1.25f, 300.0f}, Case{"0.1", "99999", 0.75f, 5400.0f},
                   Case{"1.1", "1000", 1.1f, 1000.0f}, Case{"nan", "-inf", 1.0f, 2400.0f},
                   Case{"groß", "", 1.0f, 2400.0f}}) {
        {
            platform::Prefs prefs = platform::openSettings(paths::dataDir());
            prefs.putString("ui_scale", c.scale);
            prefs.putString("day_length_sec", c.dayLength);
            ASSERT_TRUE(prefs.commit());
        }
        game::GameView view;
        game::loadSettings(view);
        EXPECT_FLOAT_EQ(game::UiScale::globalScaleFactor, c.loadedScale) << c.scale;
        EXPECT_FLOAT_EQ(view.dayLength, c.loadedDayLength) << c.dayLength;
    }
    game::UiScale::globalScaleFactor = 1.0f;
}

// A stored empty language means no choice: loading must keep "it", neither switching to a default
// nor clearing the language.
TEST(SettingsTest, AnEmptyLanguageLeavesTheCurrentOne) {
    {
        platform::Prefs prefs = platform::openSettings(paths::dataDir());
        prefs.putString("language", "");
        ASSERT_TRUE(prefs.commit());
    }
    i18n::forceLanguage("");
    i18n::setLanguage("it");
    game::GameView view;
    game::loadSettings(view);
    EXPECT_EQ(i18n::currentLanguage(), "it");
    i18n::setLanguage("de");
}

// A store written by hand may name any language: one not among the 22 leaves
// the language chosen at start and says so, and none such is ever stored.
TEST(SettingsTest, AnUnknownLanguageIsNeitherLoadedNorStored) {
    // Codes must match exactly: upper case, a region suffix, a full name and a leading space are
    // each refused, even where the rest spells a known code.
    for (char const* code : {"xx", "DE", "de_DE", "deutsch", " fr"}) {
        {
            platform::Prefs prefs = platform::openSettings(paths::dataDir());
            prefs.putString("language", code);
            ASSERT_TRUE(prefs.commit());
        }
        i18n::forceLanguage("");
        i18n::setLanguage("it");
        game::GameView view;
        // Standard error is captured around the load alone, because the text is compared whole and
        // any other output would break the match.
        testing::internal::CaptureStderr();
        game::loadSettings(view);
        std::string const err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(i18n::currentLanguage(), "it") << code;
        EXPECT_EQ(err, "Gespeicherte Sprache \"" + std::string(code) +
                           "\" ist unbekannt, es bleibt \"it\" (bekannt: de, en, fr, es, it, pt, nl, pl, cs, hu, ro, sv, "
                           "da, fi, el, tr, ru, ja, zh, ko, ar, he).\n")
            << code;
    }

    // A language without a catalogue in use is stored as none; the next
    // start then keeps its own.
    game::GameView view;
    // Saving with "xx" in use writes an empty string. The fallback "?" in the reads below tells
    // that apart from a key that is not there.
    i18n::setLanguage("xx");
    game::saveSettings(view);
    EXPECT_EQ(platform::openSettings(paths::dataDir()).getString("language", "?"), "");
    i18n::setLanguage("ko");
    game::saveSettings(view);
    EXPECT_EQ(platform::openSettings(paths::dataDir()).getString("language", "?"), "ko");
    // Moves away from "ko" so that the load has to bring it back, and a known code must do so
    // without a message.
    i18n::setLanguage("it");
    testing::internal::CaptureStderr();
    game::loadSettings(view);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(i18n::currentLanguage(), "ko");
    i18n::setLanguage("de");
}

// Runs once with no file and once with a file that is not a store. Every setting is first moved
// off its default where the test sets it, so the load must write the defaults actively; the
// language is the exception and stays "fr".
TEST(SettingsTest, DefaultsWithoutAStoreOrWithASetAsideOne) {
    std::string const file = paths::dataDir() + "/settings.dat";
    for (bool damaged : {false, true}) {
        platform::fs::remove(file);
        if (damaged) std::ofstream(file, std::ios::binary) << "no settings of ours";
        game::UiScale::globalScaleFactor = 0.8f;
        i18n::forceLanguage("");
        i18n::setLanguage("fr");
        game::GameView view;
        view.virtualStick = true;
        view.tutorial.hidden = true;
        game::loadSettings(view);
        EXPECT_FLOAT_EQ(view.soundManager.sfxVolume, 0.75f) << damaged;
        EXPECT_FLOAT_EQ(view.soundManager.musicVolume, 0.15f) << damaged;
        EXPECT_FLOAT_EQ(game::UiScale::globalScaleFactor, 1.0f) << damaged;
        EXPECT_EQ(i18n::currentLanguage(), "fr") << damaged;
        EXPECT_FALSE(view.virtualStick) << damaged;
        EXPECT_TRUE(view.darknessEnabled) << damaged;
        EXPECT_FLOAT_EQ(view.dayLength, 2400.0f) << damaged;
        EXPECT_TRUE(view.tutorial.expanded) << damaged;
        EXPECT_FALSE(view.tutorial.hidden) << damaged;
        // In the damaged round this also shows that the unreadable file no longer lies under its
        // old name after the load.
        EXPECT_FALSE(platform::fs::isFile(file)) << "loading commits nothing";
    }
    i18n::setLanguage("de");
}

// The settings screen over a stand-in for the screen that opened it, in a
// 500 x 1000 view: s = 5 and the panel needs no shrinking. The panel then
// sits at (25, 230.5), 450 wide; the rows are 430 wide from x 35, 45 high,
// one every 53 from y 298 (four sliders, the switch, the language row);
// deleting all at y 616 and the close button at y 654, both 30 high. The
// slider tracks run from x 45 to 455.
class Below : public game::GameState {
public:
    // Does nothing over time, so what changes between two frames comes from the screens above it.
    // Its flat grey makes the dimmed colour computable.
    void update(float) override {}
    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        paint.color = 0xff808080u;
        canvas.drawRect(0.0f, 0.0f, canvas.width(), canvas.height(), paint);
    }
    bool onTouch(input::MotionEvent const&) override { return true; }
    char const* name() const override { return "Below"; }
};

constexpr int kW = 500, kH = 1000;
constexpr float kTrackLeft = 45.0f, kTrackWidth = 410.0f;
// Row 0 starts at 298, the switch in row 4 at 510 and the language row 5 at 563. The middle of row
// 4 is 532.5, hence the y of 532 where the switch's pixels are read.
float rowTop(int row) { return 298.0f + 53.0f * static_cast<float>(row); }
float rowMiddle(int row) { return rowTop(row) + 22.5f; }
// Maps a share of the track to a view x: 0 gives 45, 0.5 gives 250 and 1 gives 455.
float trackX(float p) { return kTrackLeft + kTrackWidth * p; }
// The vertical middles of the two buttons: 616 + 15 and 654 + 15.
constexpr float kDeleteY = 631.0f;
constexpr float kBackY = 669.0f;

// The members are built in the order declared, and view takes dataDir, so dataDir must stay above
// it. The saves go to this fresh directory, while the settings file is shared by the tests of a
// process and has to be removed in SetUp.
struct SettingsScreenTest : ::testing::Test {
    gfxtest::Env env;
    std::string dataDir = testsupport::makeTempDir("data");
    game::GameView view{dataDir, nullptr};

    void SetUp() override {
        ASSERT_TRUE(env.renderer);
        i18n::forceLanguage("de");
        platform::fs::remove(paths::dataDir() + "/settings.dat");
        view.onResize(static_cast<float>(kW), static_cast<float>(kH));
        // Done before the settings screen is pushed, so its opening sound is still there for the
        // first test to find.
        game::SoundManagerProbe::holdStill(view.soundManager);
        view.states.push(std::make_unique<Below>());
        view.states.push(game::makeSettingsState(view));
        // A frame is drawn before any touch. Tests that push another settings screen do the same
        // before they tap it.
        draw();
    }
    void TearDown() override { game::UiScale::globalScaleFactor = 1.0f; }

    // Gives "-" for an empty stack, so a comparison fails with a readable name instead of reading
    // through a null pointer.
    std::string top() const { return view.states.top() ? view.states.top()->name() : "-"; }
    std::vector<std::string> sounds() { return game::SoundManagerProbe::playing(view.soundManager); }
    // Called before an action, so that a following check of sounds() lists only what that action
    // started.
    void silence() { game::SoundManagerProbe::silence(view.soundManager); }
    // Action 0 is the press, 1 the release and 2, used in the drags, a move. The buttons need
    // press and release both on them, so a single event would trigger nothing.
    void tap(float x, float y) {
        view.onTouch(input::MotionEvent(0, x, y));
        view.onTouch(input::MotionEvent(1, x, y));
    }
    // The canvas has a block of its own so that it is gone before the picture is kept and the
    // pixels are read. Without a bitmap the result is empty.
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
    // Writes only the flag that marks a slot as used and commits it, so both the save manager and
    // a store opened anew see it. A failed assertion here leaves this helper, not the calling
    // test.
    void addSave(int slot) {
        view.saveManager.store().putBool("s" + std::to_string(slot) + "_exists", true);
        ASSERT_TRUE(view.saveManager.store().commit());
    }
};

// Assumes rows of kW pixels; a picture of another width needs gfxtest::at with its own width.
std::uint32_t at(std::vector<std::uint32_t> const& px, int x, int y) { return gfxtest::at(px, kW, x, y); }

// The first and last column in the box holding a light text pixel (red
// above 0x70: every text colour of the screen, no fill or border).
std::pair<int, int> inkColumns(std::vector<std::uint32_t> const& px, int x0, int y0, int x1, int y1) {
    // Both stay -1 when no column holds ink. The right and lower bounds are exclusive.
    int first = -1, last = -1;
    for (int x = x0; x < x1; ++x)
        for (int y = y0; y < y1; ++y)
            if (((at(px, x, y) >> 16) & 255u) > 0x70u) {
                if (first < 0) first = x;
                last = x;
                // One light pixel settles the column, so the rest of its height is skipped.
                break;
            }
    return {first, last};
}

// The columns a text inks when drawn alone on a row, anchored at x by
// align, in the box that inkColumns searches.
std::pair<int, int> referenceInk(std::string const& text, float x, int align, float baseline, float size, int x0,
                                 int y0, int x1, int y1) {
    // Comparing with a text drawn by the same renderer avoids fixed widths that would depend on
    // the font. Only the first and last inked columns are compared, so two texts of equal extent
    // look the same. The colour's red, 0x8c, is above the threshold of 0x70 and the background's,
    // 0x14, below it.
    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(kW, kH));
    if (!bitmap) return {};
    {
        gfx::Canvas canvas = bitmap->beginDraw();
        canvas.drawColor(0xff14202cu);
        gfx::Paint paint;
        paint.textSize = size;
        paint.color = 0xff8cc8ffu;
        paint.align = align;
        canvas.drawText(text, x, baseline, paint);
    }
    return inkColumns(bitmap->readPixels(), x0, y0, x1, y1);
}

// The same for a text right-aligned at 455, in columns 250 to 457.
std::pair<int, int> referenceInk(std::string const& text, float baseline, float size, int y0, int y1) {
    return referenceInk(text, 455.0f, gfx::Paint::Right, baseline, size, 250, y0, 458, y1);
}

// The value text of a slider row (right-aligned at 455, size 13.5) shows `text`.
void expectValueText(std::vector<std::uint32_t> const& px, int row, std::string const& text) {
    // The box runs from 2 to 20 below the row's top. It must end there: the slider's knob is
    // centred at 30 and its red of 0xa0 would count as ink. For row 0 the box is 300 to 318, with
    // the baseline at 314.2.
    int const y = static_cast<int>(rowTop(row));
    std::pair<int, int> const seen = inkColumns(px, 250, y + 2, 458, y + 20);
    std::pair<int, int> const expected = referenceInk(text, rowTop(row) + 16.2f, 13.5f, y + 2, y + 20);
    EXPECT_NEAR(seen.first, expected.first, 1) << text;
    EXPECT_NEAR(seen.second, expected.second, 1) << text;
}

TEST_F(SettingsScreenTest, OpensWithItsSoundOverTheDimmedScreenBelow) {
    EXPECT_EQ(top(), "Settings");
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_open"});
    std::vector<std::uint32_t> const px = draw("settings_portrait.png");
    ASSERT_FALSE(px.empty());
    // The dim colour has alpha 0xe1, about 88 %, so red comes to 8 x 0.88 + 128 x 0.12, roughly
    // 22. One step of difference is allowed for rounding.
    EXPECT_LE(gfxtest::channelDiff(at(px, 5, 5), gfxtest::over(0xe1080e14u, 0xff808080u)), 1);
    // The panel is 539 high and ends at 769.5, so y 780 is just below it and y 760 still inside.
    EXPECT_EQ(at(px, 30, 780), at(px, 5, 5)) << "nothing below the panel";
    EXPECT_EQ(at(px, 200, 760), 0xff0a1016u) << "the panel";
    EXPECT_EQ(at(px, 200, 237), 0xff5096c8u) << "its accent strip";
    for (int row = 0; row < 6; ++row) EXPECT_EQ(at(px, 300, static_cast<int>(rowTop(row)) + 22), 0xff14202cu) << row;
    EXPECT_EQ(at(px, 40, 622), 0xff46140fu) << "delete all";
    EXPECT_EQ(at(px, 40, 660), 0xff162634u) << "the close button";
    EXPECT_EQ(at(px, 420, 532), 0xff287846u) << "the night switch, on";
    EXPECT_EQ(at(px, 445, 532), 0xff78eb96u) << "its knob on the right";
    // The sliders' knobs: music 15 %, effects 75 %, size 50 %, 40 min of 5..90.
    float const shown[] = {0.15f, 0.75f, 0.5f, 2100.0f / 5100.0f};
    // Eight pixels to either side of a knob lie on the track, filled on the left and empty on the
    // right. The size shows 50 % because a scale of 1.0 is halfway between 0.75 and 1.25; the day
    // gives (2400 - 300) / 5100, about 0.41, which puts its knob at x 213.
    for (int row = 0; row < 4; ++row) {
        int const y = static_cast<int>(rowTop(row) + 30.0f);
        EXPECT_EQ(at(px, static_cast<int>(trackX(shown[row])), y), 0xffa0d7ffu) << row;
        EXPECT_EQ(at(px, static_cast<int>(trackX(shown[row])) - 8, y), 0xff3c82b4u) << row;
        EXPECT_EQ(at(px, static_cast<int>(trackX(shown[row])) + 8, y), 0xff0e161eu) << row;
    }
    // The value texts, right-aligned at 455 in size 13.5.
    char const* const texts[] = {"15 %", "75 %", "50 %", "40 min"};
    for (int row = 0; row < 4; ++row) expectValueText(px, row, texts[row]);
}

TEST_F(SettingsScreenTest, SlidersTakeTheirValueFromWhereTheyAreTouched) {
    // Music has to be playing for the gain check in the loop to have something to measure.
    view.soundManager.playMusic("title");
    struct Case {
        // The cases build on one another: each moves one slider, and the other columns hold what
        // earlier cases left. Music stays at 1.0 from the third case on, so reordering the cases
        // means recalculating the columns.
        int slider;
        float x;
        float music, effects, scale, dayLength;
        char const* shown;
    };
    // Beyond either end of a track the slider stays at that end.
    Case const cases[] = {
        {0, 36.0f, 0.0f, 0.75f, 1.0f, 2400.0f, "0 %"},
        {0, trackX(0.5f), 0.5f, 0.75f, 1.0f, 2400.0f, "50 %"},
        {0, 464.0f, 1.0f, 0.75f, 1.0f, 2400.0f, "100 %"},
        {1, trackX(0.0f), 1.0f, 0.0f, 1.0f, 2400.0f, "0 %"},
        {1, trackX(0.333f), 1.0f, 0.333f, 1.0f, 2400.0f, "33 %"},
        {2, 36.0f, 1.0f, 0.333f, 0.75f, 2400.0f, "0 %"},
        {2, trackX(1.0f), 1.0f, 0.333f, 1.25f, 2400.0f, "100 %"},
        {2, trackX(0.5f), 1.0f, 0.333f, 1.0f, 2400.0f, "50 %"},
        {3, 40.0f, 1.0f, 0.333f, 1.0f, 300.0f, "5 min"},
        {3, trackX(1.0f), 1.0f, 0.333f, 1.0f, 5400.0f, "90 min"},
        {3, trackX(0.31f), 1.0f, 0.333f, 1.0f, 1860.0f, "31 min"},  // 31.35 minutes
    };
    for (Case const& c : cases) {
        silence();
        // The whole row takes the touch, not just the track: x 36 and 464 lie within the row's 35
        // to 465 but outside the track's 45 to 455, and are held to its ends.
        tap(c.x, rowMiddle(c.slider));
        EXPECT_NEAR(view.soundManager.musicVolume, c.music, 1e-4f) << c.shown;
        EXPECT_NEAR(game::SoundManagerProbe::musicGain(view.soundManager), c.music * 0.55f, 1e-4f)
            << "the playing music follows at once";
        EXPECT_NEAR(view.soundManager.sfxVolume, c.effects, 1e-3f) << c.shown;
        EXPECT_NEAR(game::UiScale::globalScaleFactor, c.scale, 1e-4f) << c.shown;
        EXPECT_FLOAT_EQ(view.dayLength, c.dayLength) << c.shown;
        EXPECT_TRUE(sounds().empty()) << "sliders are silent";
        EXPECT_EQ(top(), "Settings");
        expectValueText(draw(), c.slider, c.shown);
    }

    // Every pixel of the day-length track gives whole minutes, never fewer
    // as the pointer moves right.
    view.onTouch(input::MotionEvent(0, trackX(0.0f), rowMiddle(3)));
    float before = 0.0f;
    // One pixel is worth 5100 / 410, about 12.4 seconds, so four or five neighbours share a
    // minute; the value may therefore stay equal but not fall. The sweep starts and ends outside
    // the row to cover the clamping too.
    for (float x = 30.0f; x <= 470.0f; x += 1.0f) {
        view.onTouch(input::MotionEvent(2, x, 100.0f));  // a drag may leave the row
        EXPECT_EQ(std::fmod(view.dayLength, 60.0f), 0.0f) << x;
        EXPECT_GE(view.dayLength, before) << x;
        before = view.dayLength;
    }
    EXPECT_FLOAT_EQ(view.dayLength, 5400.0f);
    view.onTouch(input::MotionEvent(1, 470.0f, 100.0f));
}

// The day-length slider moved while a game runs below (15:00 of a 40-minute
// day) keeps the time of day both ways: the play screen's clock moves to the
// same share of the new day, no day passes and nothing saves of its own
// accord.
TEST_F(SettingsScreenTest, TheDayLengthSliderKeepsTheTimeOfDayOfTheGameBelow) {
    constexpr float kFrame = 1.0f / 60.0f;
    view.startNewGame();
    view.hud.day = 4;
    view.states.replaceAll(game::makePlayingState(view));
    // The stack owns the play screen. The pointer holds because from here on screens are only
    // pushed above it.
    auto* play = static_cast<game::PlayingState*>(view.states.top());
    // Taken over by the clock in the following update; 1500 of 2400 seconds is a share of 0.625,
    // or 15:00.
    view.pendingTimeOfDay = 1500.0f;
    view.update(kFrame);
    view.states.push(game::makeSettingsState(view));
    draw();
    struct Move {
        char const* name;
        float x;
        float dayLength;
    };
    // Both directions matter. An unscaled clock of 1500 would lie beyond the end of a 300-second
    // day and let a day pass, and in a 5400-second day it would fall back to the morning.
    Move const moves[] = {
        {"to 5 minutes", 40.0f, 300.0f},
        {"to 90 minutes", trackX(1.0f), 5400.0f},
        {"to 31 minutes", trackX(0.31f), 1860.0f},
        {"back to 5 minutes", 40.0f, 300.0f},
    };
    for (Move const& m : moves) {
        // Read before the tap, while clock and day length still belong together.
        float const share = play->clock.timeOfDay / view.dayLengthInUse();
        tap(m.x, rowMiddle(3));
        constexpr int kFrames = 10;
        for (int i = 0; i < kFrames; ++i) view.update(kFrame);
        ASSERT_FLOAT_EQ(view.dayLength, m.dayLength) << m.name;
        EXPECT_EQ(view.hud.day, 4) << m.name << ": no day passed";
        // The game below keeps running under the settings, so ten frames add about 0.17 seconds,
        // more than the tolerance. The first move expects 0.625 x 300 + 0.17, about 187.67.
        EXPECT_NEAR(play->clock.timeOfDay, share * m.dayLength + kFrames * kFrame, 0.05f) << m.name;
        EXPECT_NEAR(view.hud.dayFraction, play->clock.timeOfDay / m.dayLength, 1e-4f) << m.name;
        EXPECT_EQ(top(), "Settings") << m.name;
    }
    EXPECT_NEAR(view.hud.dayFraction, 0.625f, 0.01f) << "still the afternoon";
    // Slot 3 is the automatic one.
    EXPECT_FALSE(platform::openSaves(dataDir).has("s3_exists")) << "no automatic save";
}

// The control pressed first keeps the gesture until the release. The slider follows the pointer's
// x even over the button, giving 0.75 + 0.25 x 0.5 = 0.875, and the release there closes nothing.
TEST_F(SettingsScreenTest, ADragFromASliderOntoTheCloseButtonOnlyMovesTheSlider) {
    silence();
    view.onTouch(input::MotionEvent(0, trackX(0.5f), rowMiddle(2)));
    view.onTouch(input::MotionEvent(2, trackX(0.25f), kBackY));
    view.onTouch(input::MotionEvent(1, trackX(0.25f), kBackY));
    EXPECT_EQ(top(), "Settings");
    EXPECT_FLOAT_EQ(game::UiScale::globalScaleFactor, 0.875f);
    EXPECT_TRUE(sounds().empty());

    // Pressed on the close button, the button shows it until the release.
    view.onTouch(input::MotionEvent(0, 250.0f, kBackY));
    EXPECT_EQ(at(draw(), 40, 660), 0xff28465fu);
    // Leaving the button before the release cancels it: the screen stays and the normal colour
    // returns.
    view.onTouch(input::MotionEvent(2, 250.0f, 200.0f));
    view.onTouch(input::MotionEvent(1, 250.0f, 200.0f));
    EXPECT_EQ(at(draw(), 40, 660), 0xff162634u);
    EXPECT_EQ(top(), "Settings");
}

TEST_F(SettingsScreenTest, TheSwitchFlipsTheNightSystemAndTheLanguageRowOpensTheList) {
    silence();
    tap(430.0f, rowMiddle(4));
    EXPECT_FALSE(view.darknessEnabled);
    EXPECT_EQ(sounds(), std::vector<std::string>{"btn_click"});
    std::vector<std::uint32_t> const px = draw();
    EXPECT_EQ(at(px, 445, 532), 0xff32373cu) << "off";
    EXPECT_EQ(at(px, 418, 532), 0xff78828cu) << "the knob on the left";
    tap(40.0f, rowMiddle(4));
    EXPECT_TRUE(view.darknessEnabled) << "the whole row is the switch";

    // The row shows the language's own name, on a baseline 27 below the row's top at 563. The
    // frame was taken before the second tap, which does not touch this row.
    EXPECT_EQ(inkColumns(px, 250, 576, 458, 596), referenceInk("Deutsch", 590.0f, 15.3f, 576, 596));
    silence();
    tap(250.0f, rowMiddle(5));
    EXPECT_EQ(top(), "Language");
    EXPECT_EQ(sounds(), std::vector<std::string>{"btn_click"});
}

// The list opened from the language row lies over the settings screen: at
// 500 x 1000 its unit is 10 and its rows are 60 apart from y 200.733.
TEST_F(SettingsScreenTest, ALanguageChosenInTheListShowsAtOnceAndIsStoredOnLeaving) {
    // SetUp forced German; here it becomes an ordinary choice, so that the list changes the
    // language as in a start without a forced one.
    i18n::forceLanguage("");
    i18n::setLanguage("de");
    tap(250.0f, rowMiddle(5));
    ASSERT_EQ(top(), "Language");
    draw();
    silence();
    // The second row of the list: one pitch of 60 below the first, and 27 into the row.
    tap(250.0f, 200.733f + 60.0f + 27.0f);
    EXPECT_EQ(i18n::currentLanguage(), "en");
    // Choosing a language both clicks and closes the list, with no separate confirmation.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"btn_click", "ui_close"}));
    EXPECT_EQ(top(), "Settings");
    EXPECT_FALSE(platform::fs::isFile(paths::dataDir() + "/settings.dat")) << "stored only when settings close";

    std::vector<std::uint32_t> const px = draw("settings_english.png");
    EXPECT_EQ(inkColumns(px, 250, 576, 458, 596), referenceInk("English", 590.0f, 15.3f, 576, 596));
    // The title, left-aligned at 40 on 270.5 in size 25, is English too.
    EXPECT_EQ(inkColumns(px, 36, 248, 470, 276),
              referenceInk("⚙  Settings", 40.0f, gfx::Paint::Left, 270.5f, 25.0f, 36, 248, 470, 276));

    EXPECT_TRUE(view.onKeyDown(input::kKeyEscape));
    EXPECT_EQ(platform::openSettings(paths::dataDir()).getString("language", ""), "en");
}

// Started with the language forced to English while the store holds German:
// the game runs in English and leaving the settings stores English.
TEST_F(SettingsScreenTest, AForcedLanguageWinsAndIsStored) {
    {
        platform::Prefs prefs = platform::openSettings(paths::dataDir());
        prefs.putString("language", "de");
        ASSERT_TRUE(prefs.commit());
    }
    i18n::forceLanguage("en");
    game::loadSettings(view);
    EXPECT_EQ(i18n::currentLanguage(), "en");
    // The second argument is the German text; getting "Back" shows that the English catalogue is
    // in use and not the fallback.
    EXPECT_EQ(i18n::tr("settings.back", "↩  Zurück"), "↩  Back");
    EXPECT_TRUE(view.onKeyDown(input::kKeyBack));
    EXPECT_EQ(platform::openSettings(paths::dataDir()).getString("language", ""), "en");
}

// The first tap arms the button and the second deletes. In between, the test tries what must
// disarm it and what must not, and the settings changed on the way are checked in the store at the
// end.
TEST_F(SettingsScreenTest, DeletingAllTakesASecondTapAndEndsInANewMainMenu) {
    for (int slot = 0; slot < 4; ++slot) addSave(slot);
    ASSERT_TRUE(platform::fs::ensureDir(view.saveManager.backups.slotDir(1)));
    // A backup placed by hand in slot 1's directory, to show that deleting all saves leaves
    // backups alone.
    std::string const kept = view.saveManager.backups.slotDir(1) + "/1_1_save.bak";
    std::ofstream(kept) << "# x\ns1_exists=true\n";

    silence();
    tap(250.0f, kDeleteY);
    EXPECT_EQ(sounds(), std::vector<std::string>{"btn_click"});
    std::vector<std::uint32_t> px = draw();
    EXPECT_EQ(at(px, 40, 622), 0xff8c140au) << "armed";
    // Any other release disarms first: the switch flips and the saves stay.
    tap(430.0f, rowMiddle(4));
    EXPECT_FALSE(view.darknessEnabled);
    EXPECT_EQ(at(draw(), 40, 622), 0xff46140fu);
    tap(250.0f, kDeleteY);
    EXPECT_EQ(view.saveManager.mostRecentSlot(), 3) << "the tap armed it again";

    // A slider drag leaves the arm alone, and the arm never runs out.
    view.onTouch(input::MotionEvent(0, trackX(0.5f), rowMiddle(1)));
    view.onTouch(input::MotionEvent(1, trackX(0.5f), kDeleteY));
    view.update(3600.0f);
    silence();
    tap(250.0f, kDeleteY);
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_FALSE(view.saveManager.hasSave(slot)) << slot;
        // Opens the store anew, so the deletion is seen on disk and not just in the manager's
        // memory.
        EXPECT_FALSE(platform::openSaves(dataDir).has("s" + std::to_string(slot) + "_exists")) << slot;
    }
    EXPECT_TRUE(platform::fs::isFile(kept)) << "backups stay";
    ASSERT_FALSE(view.hud.banners.empty());
    EXPECT_EQ(view.hud.banners.back().text, "Alle Spielstände gelöscht");
    EXPECT_EQ(view.hud.banners.back().colour, 0xffffe650u);
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
    EXPECT_EQ(top(), "Menu");
    EXPECT_EQ(view.states.size(), 1) << "the whole stack was replaced";
    EXPECT_NEAR(platform::openSettings(paths::dataDir()).getFloat("sfx_volume", 0.0f), 0.5f, 1e-3f)
        << "leaving this way stores the settings too";
    EXPECT_FALSE(platform::openSettings(paths::dataDir()).getBool("night_system", true));
}

TEST_F(SettingsScreenTest, AFailedDeletionIsReportedAndTheScreenStays) {
    for (int slot = 0; slot < 4; ++slot) addSave(slot);
    // A directory with something in it now occupies the store's temporary path, so the commit
    // cannot write there and fails.
    ASSERT_TRUE(platform::fs::ensureDir(view.saveManager.savePath() + ".tmp/blocked"));
    tap(250.0f, kDeleteY);
    silence();
    testing::internal::CaptureStderr();
    tap(250.0f, kDeleteY);
    std::string const err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Warnung"), std::string::npos) << err;
    ASSERT_FALSE(view.hud.banners.empty());
    EXPECT_EQ(view.hud.banners.back().text, "⚠ Löschen fehlgeschlagen!");
    EXPECT_EQ(view.hud.banners.back().colour, 0xffdc5a3cu);
    EXPECT_EQ(view.hud.banners.size(), 1u) << "no success text";
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(top(), "Settings");
    EXPECT_EQ(view.states.size(), 2);
    // After a failure the button is back in its first state, so another try takes two taps again.
    EXPECT_EQ(at(draw(), 40, 622), 0xff46140fu) << "disarmed";
}

// Over the menu, "delete all" on a disk that takes no commit says it failed
// in a drawn frame of the settings screen, for the banner's time and once,
// when a save is left; with no save anywhere nothing was left to fail, and
// it ends in the menu as a deletion does.
TEST_F(SettingsScreenTest, ARefusedDeletionIsShownOverTheScreenOnlyWhereASaveIsLeft) {
    struct Case {
        char const* name;
        std::vector<int> used;  // the slots holding a save
        bool failed;            // the deletion says it failed
        // How standard error names the rows left: an empty row has nothing to
        // delete, so it is never named.
        std::vector<char const*> named;
    };
    Case const cases[] = {
        {"every slot used", {0, 1, 2, 3}, true, {"Platz 1 ", "Platz 2 ", "Platz 3 ", "Der automatische Platz "}},
        {"no slot used", {}, false, {}},
        {"the second row used", {1}, true, {"Platz 2 "}},
    };
    for (Case const& c : cases) {
        // Sets all four slots anew for each case, since a refused deletion leaves the earlier rows
        // in place. This must be committed before the store is blocked.
        for (int slot = 0; slot < 4; ++slot) {
            if (std::count(c.used.begin(), c.used.end(), slot)) addSave(slot);
            else view.saveManager.store().removePrefix("s" + std::to_string(slot) + "_");
        }
        ASSERT_TRUE(view.saveManager.store().commit());
        view.states.replaceAll(game::makeMenuState(view));
        view.states.push(game::makeSettingsState(view));
        draw();
        ASSERT_TRUE(testsupport::blockStoreCommits(dataDir));
        std::size_t const backups = view.saveManager.backups.listAllBackups().size();
        auto failedInk = [](std::vector<std::uint32_t> const& px) {
            // Counts pixels of exactly the failure banner's colour; blended edges of the letters
            // do not count, so the check asks for more than 100 and not for a fixed number.
            return std::count(px.begin(), px.end(), 0xffdc5a3cu);
        };
        tap(250.0f, kDeleteY);
        testing::internal::CaptureStderr();
        tap(250.0f, kDeleteY);
        std::string const warnings = testing::internal::GetCapturedStderr();
        view.update(0.5f);
        std::vector<std::uint32_t> const px = draw(c.failed ? "settings_delete_refused.png" : nullptr);
        if (c.failed) {
            EXPECT_EQ(top(), "Settings") << c.name;
            EXPECT_GT(failedInk(px), 100) << c.name << ": the line over the settings screen";
            view.update(3.0f);
            EXPECT_EQ(failedInk(draw()), 0) << c.name << ": gone after its time, and not again";
        } else {
            EXPECT_EQ(top(), "Menu") << c.name;
            EXPECT_EQ(failedInk(px), 0) << c.name;
            EXPECT_EQ(view.hud.bannerText, "Alle Spielstände gelöscht") << c.name;
        }
        // One line of warning for each row left, so a missing or an extra warning shows in the
        // count.
        EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), static_cast<long>(c.named.size()))
            << c.name << ":\n" << warnings;
        for (char const* row : c.named) EXPECT_NE(warnings.find(row), std::string::npos) << c.name << ": " << row;
        EXPECT_EQ(view.saveManager.backups.listAllBackups().size(), backups)
            << c.name << ": a refused delete keeps no backup, and an empty row has none to keep";
        // The next case has to commit its own starting rows, so the block must be lifted inside
        // the loop.
        ASSERT_TRUE(testsupport::unblockStoreCommits(dataDir));
    }
}

TEST_F(SettingsScreenTest, EveryWayOutStoresTheSettings) {
    struct Way {
        char const* name;
        std::function<void()> leave;
    };
    Way const ways[] = {
        {"close button", [&] { tap(250.0f, kBackY); }},
        {"Escape", [&] { EXPECT_TRUE(view.onKeyDown(input::kKeyEscape)); }},
        {"Back", [&] { EXPECT_TRUE(view.onKeyDown(input::kKeyBack)); }},
    };
    // Each way out gets a volume of its own (0.2, 0.4, 0.6), so a value stored by the way before
    // cannot pass for this one's.
    float volume = 0.2f;
    for (Way const& way : ways) {
        // The first round uses the screen from SetUp; later ones need a new one, as the last way
        // out closed it.
        if (top() != "Settings") view.states.push(game::makeSettingsState(view));
        draw();
        tap(trackX(volume), rowMiddle(1));
        EXPECT_FALSE(view.onKeyDown(input::kKeyEnter)) << "other keys are not the screen's";
        silence();
        way.leave();
        EXPECT_EQ(top(), "Below") << way.name;
        EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"}) << way.name;
        EXPECT_NEAR(platform::openSettings(paths::dataDir()).getFloat("sfx_volume", 0.0f), volume, 1e-3f) << way.name;
        volume += 0.2f;
    }
}

// At 1280 x 720 the panel is shrunk: its rows, gaps and bands by
// k = 691.2 / 776.16, the margins not, so it is 96 % of the height.
TEST_F(SettingsScreenTest, OnAWideViewThePanelShrinksToFit) {
    view.onResize(1280.0f, 720.0f);
    // draw() and at() are tied to 500 x 1000, so this test makes and reads its own picture.
    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(1280, 720));
    ASSERT_TRUE(bitmap);
    {
        gfx::Canvas canvas = bitmap->beginDraw();
        gfx::Paint paint;
        view.draw(canvas, paint);
    }
    gfxtest::keepPicture(*bitmap, "settings_wide.png");
    std::vector<std::uint32_t> const px = bitmap->readPixels();
    auto pixel = [&](float x, float y) { return gfxtest::at(px, 1280, static_cast<int>(x), static_cast<int>(y)); };
    // The unit is a hundredth of the shorter side, 7.2 here. Unshrunk, the panel would be 107.8
    // units or 776.16 high, more than the view; 691.2 is 96 % of 720.
    float const s = 7.2f, k = 691.2f / 776.16f;
    float const py = 14.4f;
    // The 2.5 units are a margin and are not multiplied by k: 14.4 + 70.5 + 18 gives about 102.9.
    // With s = 5, k = 1 and the top at 230.5 the same sum gives the 298 of the tall view.
    float const y0 = py + 11 * s * k + 2.5f * s;
    // Six row pitches and the delete button with its gap lead to about 559.5; in the tall view the
    // same formula gives 654.
    float const backTop = y0 + 6 * 10.6f * s * k + 7.6f * s * k;
    EXPECT_EQ(pixel(300, py - 4), pixel(100, 100)) << "above";
    EXPECT_EQ(pixel(300, py + 691.2f - 4), 0xff0a1016u) << "the panel's foot";
    EXPECT_EQ(pixel(300, py + 691.2f + 4), pixel(100, 100)) << "below";
    EXPECT_EQ(pixel(700, y0 + 3 * 10.6f * s * k + 0.5f * 9 * s * k), 0xff14202cu) << "the fourth row";
    EXPECT_EQ(pixel(300, backTop + 4), 0xff162634u) << "the close button";
    // Taps one pixel to either side of the close button's upper edge, so touch areas that did not
    // shrink with the drawing would fail here. The first falls into the gap, as the delete button
    // ends at about 549.
    tap(640.0f, backTop - 1.0f);
    EXPECT_EQ(top(), "Settings") << "between the buttons";
    tap(640.0f, backTop + 1.0f);
    EXPECT_EQ(top(), "Below");
}

}  // namespace
