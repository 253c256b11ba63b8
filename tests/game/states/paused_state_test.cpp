// The pause screen over a stand-in for the play screen, in a 1280 x 720
// view: tile size 45, interface unit t = 4, panel unit L = 468. The panel
// lies at (406, 121.788), 468 x 476.424; the slider rows start at y 219.132
// and 275.292, their tracks run from x 605.368, 193.752 wide, 16.38 high at
// y 234.342 and 290.502; the buttons are 351 x 37.44 from x 464.5, their
// tops 45.864 apart from y 350.172.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/save_header.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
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
#include "screen_shots.h"
#include "text_ink.h"

namespace {

using game::ObjectType;
using game::TileType;

using screentest::GreyScreen;

// Expected positions are worked out by hand from the 1280 x 720 layout, so a new view size needs
// new numbers here. 468 is 0.65 of the height 720, and the panel starts at (1280 - 468) / 2 = 406.
constexpr int kW = 1280, kH = 720;
constexpr float kL = 468.0f;
constexpr float kPanelTop = 121.788f;
constexpr float kPanelBottom = kPanelTop + 476.424f;
constexpr float kTrackX = 605.368f, kTrackW = 193.752f;
constexpr float kRowTop[2] = {219.132f, 275.292f};
constexpr float kButtonX = 464.5f, kButtonW = 351.0f, kButtonH = 37.44f;
// Button i counts from 0 at the top. Button 4 starts at 350.172 + 4 * 45.864 = 533.628 and ends at
// 571.068, just above the area of the saved line.
float buttonTop(int i) { return 350.172f + 45.864f * static_cast<float>(i); }
float buttonMiddle(int i) { return buttonTop(i) + kButtonH / 2.0f; }
// Turns a slider value into the x of its place on the track: 0 is the left end, 1 the right, and
// 0.15 gives 605.368 + 29.063 = 634.431.
float trackAt(float share) { return kTrackX + kTrackW * share; }
// The track begins 0.0325 L = 15.21 below the row's top, and 0.0175 L = 8.19 is half its height,
// so slider 0 has its middle at y 242.532.
float trackMiddle(int slider) { return kRowTop[slider] + 0.0325f * kL + 0.0175f * kL; }
// The values are the buttons' places from top to bottom and go into buttonTop() as they are, so
// their order must match the screen.
enum Button : int { kResume = 0, kSave = 1, kAchievements = 2, kTeleport = 3, kToMenu = 4 };
// Colours are written as alpha, red, green, blue from the top byte down. These two tell an
// ordinary banner from a failure banner when a test compares banners or counts pixels.
constexpr std::uint32_t kInfo = 0xffffe650u;
constexpr std::uint32_t kFailed = 0xffdc5a3cu;

// Puts a freshly drawn pause screen on top of a grey screen named "Below", with slot 1 in use.
// Tests touch the view at layout coordinates, then read the state stack, the volumes, the banners,
// the drawn pixels or the stores. top() is how they tell whether a press closed the screen
// ("Below"), kept it ("Paused") or led elsewhere.
struct PausedScreenTest : ::testing::Test {
    // Declared before the view, so it is built first and destroyed last.
    gfxtest::Env env;
    // Must stay above the view, whose initializer uses it. Tests keep the name to open the same
    // saves again beside the view.
    std::string dataDir = testsupport::makeTempDir("data");
    game::GameView view{dataDir, nullptr};

    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test draws without a
        // renderer. TearDown still runs.
        ASSERT_TRUE(env.renderer);
        // The expected labels and banners below are German, so the language is fixed before the
        // screen opens.
        i18n::setLanguage("de");
        view.onResize(static_cast<float>(kW), static_cast<float>(kH));
        game::SoundManagerProbe::holdStill(view.soundManager);
        // Slot 1 differs from the automatic slot 3, so the keys s1_ and s3_ show which of the two
        // a save wrote.
        view.saveSlot = 1;
        view.states.push(std::make_unique<GreyScreen>());
        view.states.push(game::makePausedState(view));
        // A newly pushed pause screen is drawn once before its buttons or sliders are touched. The
        // tests that push another one keep to the same order.
        draw();
    }
    // Also runs after tests that blocked nothing, where there is no folder to take away.
    void TearDown() override { unblockCommits(); }

    std::string top() const { return view.states.top() ? view.states.top()->name() : "-"; }
    // Action 0 is the press and 1 the release. Where the press already closes the pause screen, as
    // Resume does, the release goes to the view with another screen on top.
    void press(float x, float y) {
        view.onTouch(input::MotionEvent(0, x, y));
        view.onTouch(input::MotionEvent(1, x, y));
    }
    // x 640 is the middle of each button: 464.5 + 351 / 2.
    void pressButton(int i) { press(640.0f, buttonMiddle(i)); }
    std::vector<std::uint32_t> draw(char const* keepAs = nullptr) { return screentest::drawView(view, kW, kH, keepAs); }
    // Opens the saves anew instead of asking the view's own store, so a value that was set but not
    // committed does not count. "-" stands for a missing key.
    std::string onDisk(std::string const& key) const {
        platform::Prefs const disk = platform::openSaves(dataDir);
        return disk.getString(key, "-");
    }
    // Settings are looked up under paths::dataDir(), not in the fixture's dataDir. -1 lies outside
    // the volume range 0 to 1 and so marks a value that was not stored.
    float storedSetting(char const* key) const {
        return platform::openSettings(paths::dataDir()).getFloat(key, -1.0f);
    }
    // A folder where the store's temporary file must go fails every commit.
    std::string blocker() const { return view.saveManager.savePath() + ".tmp"; }
    // The inner folder x keeps the blocking folder from being empty, so it cannot be replaced like
    // a plain file. A failed ASSERT here ends this helper, not the test that called it.
    void blockCommits() { ASSERT_TRUE(platform::fs::ensureDir(blocker() + "/x")); }
    // The inner folder goes first, which leaves the outer one empty for its own removal.
    void unblockCommits() {
        platform::fs::remove(blocker() + "/x");
        platform::fs::remove(blocker());
    }
    // Keeps the banners' order, so comparing the whole list checks the order of messages and that
    // there are no further ones.
    std::vector<std::pair<std::string, std::uint32_t>> banners() const {
        std::vector<std::pair<std::string, std::uint32_t>> out;
        for (auto const& b : view.hud.banners) out.emplace_back(b.text, b.colour);
        return out;
    }
};

std::uint32_t at(std::vector<std::uint32_t> const& px, float x, float y) {
    return gfxtest::at(px, kW, static_cast<int>(x), static_cast<int>(y));
}

// The fading line at the panel's foot under the last button, centred on the
// view.
inktest::Text savedLine(std::string const& text, std::uint32_t colour) {
    // The baseline lies 0.018 L = 8.424 above the panel's bottom edge, at y 589.788, with a text
    // size of 18.72.
    return {text, 640.0f, kPanelBottom - 0.018f * kL, 0.04f * kL, gfx::Paint::Center, colour};
}
// Fits between the last button, which ends at y 571.068, and the inner edge of the frame at
// 598.212 - 3.84 = 594.372. Neither can be taken for ink of the saved line.
constexpr inktest::Area kSavedArea{420, 572, 860, 594};

TEST_F(PausedScreenTest, PanelSlidersAndButtonsLieWhereTheLayoutPutsThem) {
    std::vector<std::uint32_t> const px = draw("pause_1280x720.png");
    ASSERT_FALSE(px.empty());
    // Blending may round differently by one step in a channel, so translucent layers get a
    // tolerance of 1. Opaque colours are compared exactly.
    EXPECT_LE(gfxtest::channelDiff(at(px, 100, 100), gfxtest::over(0xa0000000u, screentest::kGrey)), 1) << "the dim";
    EXPECT_EQ(at(px, 420, 590), 0xff1e140au) << "the panel";
    // The frame: bands 3.84 thick (0.5u, u = 7.68) inside the panel's edges.
    EXPECT_EQ(at(px, 407, 300), 0xffa07832u);
    // The panel's right edge is at x 874 and its bottom at 598.212, so columns from 870.16 and
    // rows from 594.372 belong to the frame.
    EXPECT_EQ(at(px, 872, 300), 0xffa07832u);
    EXPECT_EQ(at(px, 640, 122), 0xffa07832u);
    EXPECT_EQ(at(px, 500, 597), 0xffa07832u);
    EXPECT_EQ(at(px, 411, 300), 0xff1e140au);
    EXPECT_NE(at(px, 404, 300), 0xffa07832u) << "nothing outside the panel";

    // Buttons in order, each with its fill inside the outline (2.3 wide).
    std::uint32_t const fills[] = {0xff3c5028u, 0xff32506eu, 0xff5a4614u, 0xff3c5028u, 0xff3c5028u};
    std::uint32_t const outlines[] = {0xff648c3cu, 0xff5a8cb4u, 0xffc8aa32u, 0xff648c3cu, 0xff648c3cu};
    for (int i = 0; i < 5; ++i) {
        // Six pixels in from the corner is past the outline, and still left of and above the
        // centred label.
        EXPECT_EQ(at(px, kButtonX + 6.0f, buttonTop(i) + 6.0f), fills[i]) << i;
        // The left edge 464.5 reads column 464, and the right edge less 0.5 reads column 815. Both
        // must show the outline, while column 461 is already bare panel.
        EXPECT_EQ(at(px, kButtonX, buttonMiddle(i)), outlines[i]) << i;
        EXPECT_EQ(at(px, kButtonX + kButtonW - 0.5f, buttonMiddle(i)), outlines[i]) << i;
        EXPECT_EQ(at(px, kButtonX - 3.0f, buttonMiddle(i)), 0xff1e140au) << i;
    }

    // Tracks at the opening volumes, music 15 % and effects 75 %: fill,
    // knob (7.02 wide, centred on the fill's end) and the empty rest.
    struct Track {
        float value;
        std::uint32_t fill;
    };
    Track const tracks[] = {{0.15f, 0xffbe6428u}, {0.75f, 0xff3cb446u}};
    for (int s = 0; s < 2; ++s) {
        float const y = trackMiddle(s);
        // For 15 % the fill ends at x 634.431, for 75 % at 750.682. The knob reaches 3.51 to
        // either side of that, so 8 pixels further right shows the empty track.
        float const end = trackAt(tracks[s].value);
        EXPECT_EQ(at(px, kTrackX + 4.0f, y), tracks[s].fill) << s;
        EXPECT_EQ(at(px, end, y), 0xffd2b98cu) << s;
        EXPECT_EQ(at(px, end + 8.0f, y), 0xff19120au) << s;
        // Half a pixel above the track's top, 233.842 for slider 0, lands in row 233, which must
        // hold the outline and not the fill.
        EXPECT_EQ(at(px, kTrackX + 20.0f, kRowTop[s] + 0.0325f * kL - 0.5f), 0xff825f2du) << s << " outline";
        EXPECT_LE(gfxtest::channelDiff(at(px, kTrackX + 20.0f, kRowTop[s] + 3.0f),
                                       gfxtest::over(0x5014230cu, 0xff1e140au)),
                  1)
            << s << " row background";
    }

    struct Case {
        inktest::Text text;
        inktest::Area area;
    };
    Case const texts[] = {
        {{"Pause", 640.0f, kPanelTop + 0.08f * kL, 0.06f * kL, gfx::Paint::Center, 0xffffffffu}, {560, 128, 720, 166}},
        {{"🎚  Lautstärke", 406.0f + 0.08f * kL, kPanelTop + 0.148f * kL, 0.036f * kL, gfx::Paint::Left, 0xb4c8aa64u},
         {420, 170, 640, 200}},
        {{"🎵  Musik", 406.0f + 0.08f * kL, kRowTop[0] + 0.055f * kL, 0.035f * kL, gfx::Paint::Left, 0xffd2b98cu},
         {430, 222, 600, 262}},
        {{"🔊  Effekte", 406.0f + 0.08f * kL, kRowTop[1] + 0.055f * kL, 0.035f * kL, gfx::Paint::Left, 0xffd2b98cu},
         {430, 278, 600, 318}},
        {{"15%", kTrackX + kTrackW + 0.04f * kL, kRowTop[0] + 0.06f * kL, 0.028f * kL, gfx::Paint::Left, 0xff967846u},
         {810, 222, 860, 262}},
        {{"75%", kTrackX + kTrackW + 0.04f * kL, kRowTop[1] + 0.06f * kL, 0.028f * kL, gfx::Paint::Left, 0xff967846u},
         {810, 278, 860, 318}},
    };
    for (Case const& c : texts) inktest::expectText(px, kW, kH, c.text, c.area);
    char const* const labels[] = {"Weiterspielen", "Speichern", "🏆 Erfolge", "🏠 Teleport", "Zum Hauptmenü"};
    for (int i = 0; i < 5; ++i) {
        inktest::Text const label{labels[i], 640.0f, buttonTop(i) + 0.052f * kL, 0.04f * kL, gfx::Paint::Center,
                                  0xffffffffu};
        // The area keeps 4 pixels below the button's top and ends above its bottom, so the outline
        // is not taken for letters.
        int const y = static_cast<int>(buttonTop(i));
        inktest::expectText(px, kW, kH, label, {470, y + 4, 810, y + 34});
    }
    // The pixel at (420, 590) is plain panel and serves as the background. An empty box means that
    // nothing in the area differs from it.
    EXPECT_EQ(inktest::inkBox(px, kW, kSavedArea, at(px, 420, 590)), inktest::Box{}) << "no saved line yet";
}

TEST_F(PausedScreenTest, TheFirstButtonTakesPressesWithinItsEdges) {
    struct Case {
        float x, y;
        bool resumes;
    };
    // A hundredth of a pixel inside and outside each edge.
    constexpr float e = 0.01f;
    // Two opposite corners just inside cover the four edges from within; then each edge is tried
    // just outside. The last point lies above the whole panel.
    Case const cases[] = {
        {kButtonX + e, buttonTop(0) + e, true},
        {kButtonX + kButtonW - e, buttonTop(0) + kButtonH - e, true},
        {kButtonX - e, buttonMiddle(0), false},
        {kButtonX + kButtonW + e, buttonMiddle(0), false},
        {640.0f, buttonTop(0) - e, false},
        {640.0f, buttonTop(0) + kButtonH + e, false},
        {640.0f, 30.0f, false},
    };
    for (Case const& c : cases) {
        EXPECT_TRUE(view.onTouch(input::MotionEvent(0, c.x, c.y)));
        // Checked between press and release: the button acts on the press. Presses beside it are
        // still taken by the pause screen, which stays open.
        EXPECT_EQ(top(), c.resumes ? "Below" : "Paused") << c.x << "," << c.y;
        EXPECT_TRUE(view.onTouch(input::MotionEvent(1, c.x, c.y)));
        // The press closed the screen, so the next row needs a new one, drawn before it is
        // touched.
        if (c.resumes) {
            view.states.push(game::makePausedState(view));
            draw();
        }
    }
}

TEST_F(PausedScreenTest, ATallViewGetsAPanelOfMostOfItsWidth) {
    game::GameView tall{dataDir, nullptr};
    tall.onResize(600.0f, 1000.0f);
    tall.states.push(std::make_unique<GreyScreen>());
    tall.states.push(game::makePausedState(tall));
    // L = 510: the panel from x 45 to 555, 519.18 high from y 240.41.
    std::vector<std::uint32_t> const px = screentest::drawView(tall, 600, 1000, "pause_600x1000.png");
    ASSERT_FALSE(px.empty());
    EXPECT_EQ(gfxtest::at(px, 600, 46, 500), 0xffa07832u);
    EXPECT_EQ(gfxtest::at(px, 600, 554, 500), 0xffa07832u);
    EXPECT_NE(gfxtest::at(px, 600, 43, 500), 0xffa07832u);
    EXPECT_EQ(gfxtest::at(px, 600, 300, 241), 0xffa07832u);
    // The bottom edge is at 240.41 + 519.18 = 759.59, so row 759 still shows the frame and row 762
    // is outside.
    EXPECT_EQ(gfxtest::at(px, 600, 300, 759), 0xffa07832u);
    EXPECT_NE(gfxtest::at(px, 600, 300, 762), 0xffa07832u);
}

TEST_F(PausedScreenTest, SlidersMoveInFivePercentStepsAndClampBeyondTheirEnds) {
    // A piece must be playing, so that the loop can read its gain and see it follow the slider.
    view.soundManager.playMusic("title");
    struct Case {
        int slider;
        float x, y;
        // Both volumes as they stand after the row. The rows build on each other: a slider that is
        // not touched keeps the value of an earlier row, so their order matters.
        float music, effects;
    };
    // Touches up to 4 t = 16 px beside a track still take it; the value is
    // the nearest 5 % step of the touch along the track.
    Case const cases[] = {
        {0, trackAt(0.49f), trackMiddle(0), 0.5f, 0.75f},
        {0, trackAt(0.0249f), trackMiddle(0), 0.0f, 0.75f},
        {0, trackAt(0.0251f), trackMiddle(0), 0.05f, 0.75f},
        {0, trackAt(0.974f), trackMiddle(0), 0.95f, 0.75f},
        {0, kTrackX - 15.9f, trackMiddle(0), 0.0f, 0.75f},
        {0, kTrackX + kTrackW + 15.9f, trackMiddle(0), 1.0f, 0.75f},
        {0, trackAt(0.3f), kRowTop[0] + 0.0325f * kL - 15.9f, 0.3f, 0.75f},
        {1, trackAt(0.3f), kRowTop[1] + 0.0675f * kL + 15.9f, 0.3f, 0.3f},
        {1, trackAt(0.76f), trackMiddle(1), 0.3f, 0.75f},
        {1, trackAt(0.126f), trackMiddle(1), 0.3f, 0.15f},
        {-1, kTrackX - 16.5f, trackMiddle(0), 0.3f, 0.15f},
        {-1, trackAt(0.9f), kRowTop[0] + 0.0325f * kL - 16.5f, 0.3f, 0.15f},
    };
    // Steps are twentieths: 0.0249 * 20 = 0.498 rounds to 0 and 0.0251 * 20 = 0.502 to one step, 5
    // %. Likewise 0.974 gives 19.48, so 95 %, and 0.126 gives 2.52, so 15 %.
    for (Case const& c : cases) {
        press(c.x, c.y);
        EXPECT_FLOAT_EQ(view.soundManager.musicVolume, c.music) << c.x << "," << c.y;
        // The gain of the music is the slider's volume times 0.55, so a slider at 0.5 gives 0.275.
        EXPECT_NEAR(game::SoundManagerProbe::musicGain(view.soundManager), c.music * 0.55f, 1e-5f)
            << "the playing music follows at once";
        EXPECT_FLOAT_EQ(view.soundManager.sfxVolume, c.effects) << c.x << "," << c.y;
        EXPECT_EQ(top(), "Paused");
        draw();
    }

    // A drag beyond either end holds the slider at that end, wherever the
    // pointer goes meanwhile.
    view.onTouch(input::MotionEvent(0, trackAt(0.5f), trackMiddle(1)));
    // Both moves are far from the track's row. The slider taken by the press keeps the drag, and
    // the x alone sets it, clamped to the ends.
    view.onTouch(input::MotionEvent(2, 1270.0f, 700.0f));
    EXPECT_FLOAT_EQ(view.soundManager.sfxVolume, 1.0f);
    view.onTouch(input::MotionEvent(2, 3.0f, 10.0f));
    EXPECT_FLOAT_EQ(view.soundManager.sfxVolume, 0.0f);
    view.onTouch(input::MotionEvent(1, 3.0f, 10.0f));
    EXPECT_EQ(top(), "Paused");
    std::vector<std::uint32_t> const px = draw();
    // At 0 the knob is centred on the track's start and reaches to x 608.878, so column 607 shows
    // the knob and column 617 the empty track.
    EXPECT_EQ(at(px, kTrackX + 2.0f, trackMiddle(1)), 0xffd2b98cu) << "the knob at the start";
    EXPECT_EQ(at(px, kTrackX + 12.0f, trackMiddle(1)), 0xff19120au) << "no fill at 0";
    EXPECT_EQ(at(px, kTrackX + 4.0f, trackMiddle(0)), 0xffbe6428u) << "30 % is still the low colour";
    inktest::expectText(px, kW, kH,
                        {"0%", kTrackX + kTrackW + 0.04f * kL, kRowTop[1] + 0.06f * kL, 0.028f * kL,
                         gfx::Paint::Left, 0xff967846u},
                        {810, 278, 860, 318});
    // The fill's colour depends on the value: 15 % and 30 % show the low colour, 50 % the middle
    // one, and 75 % had a third in the layout test.
    press(trackAt(0.5f), trackMiddle(0));
    EXPECT_EQ(at(draw(), kTrackX + 4.0f, trackMiddle(0)), 0xffa0b432u) << "50 %, the middle colour";
}

TEST_F(PausedScreenTest, ReleasingOrCancellingASliderStoresTheSettings) {
    // Without the file a read gives -1, so any later value must come from this test's own touches.
    platform::fs::remove(paths::dataDir() + "/settings.dat");
    view.onTouch(input::MotionEvent(0, trackAt(0.5f), trackMiddle(0)));
    // Action 2 is a move. It changes the volume at once but leaves the settings file alone.
    view.onTouch(input::MotionEvent(2, trackAt(0.8f), trackMiddle(0)));
    EXPECT_FLOAT_EQ(view.soundManager.musicVolume, 0.8f);
    EXPECT_EQ(storedSetting("music_volume"), -1.0f) << "nothing stored while dragging";
    view.onTouch(input::MotionEvent(1, trackAt(0.3f), trackMiddle(0)));
    EXPECT_FLOAT_EQ(view.soundManager.musicVolume, 0.3f) << "the release sets the value too";
    EXPECT_FLOAT_EQ(storedSetting("music_volume"), 0.3f);

    view.onTouch(input::MotionEvent(0, trackAt(0.2f), trackMiddle(1)));
    // Action 3 is a cancel. It ends the drag like a release: its own position, 0.6, is taken and
    // stored, not the 0.2 of the press.
    view.onTouch(input::MotionEvent(3, trackAt(0.6f), trackMiddle(1)));
    EXPECT_FLOAT_EQ(storedSetting("sfx_volume"), 0.6f);

    // A press without its release: applied, not stored.
    view.onTouch(input::MotionEvent(0, trackAt(0.9f), trackMiddle(0)));
    EXPECT_FLOAT_EQ(view.soundManager.musicVolume, 0.9f);
    EXPECT_FLOAT_EQ(storedSetting("music_volume"), 0.3f);
    // A release away from any slider after a press on a button stores nothing.
    platform::fs::remove(paths::dataDir() + "/settings.dat");
    // y 60 is above the panel. The slider pressed at 0.9 was not released, so this new press must
    // let go of it, or the release would store the settings.
    view.onTouch(input::MotionEvent(0, 640.0f, 60.0f));
    view.onTouch(input::MotionEvent(1, 640.0f, 60.0f));
    EXPECT_EQ(storedSetting("music_volume"), -1.0f);
}

TEST_F(PausedScreenTest, SaveWritesTheSlotInUseAndTheSavedLineFades) {
    view.timeOfDay = 432.0f;
    pressButton(kSave);
    EXPECT_EQ(top(), "Paused");
    EXPECT_EQ(onDisk("s1_exists"), "true");
    EXPECT_EQ(onDisk("s1_day_timer"), "432") << "the view's time of day";
    // rfind with position 0 matches at the very start or not at all, so this tests for the prefix
    // and leaves the rest of the name open.
    EXPECT_EQ(onDisk("s1_name").rfind("Tag 1", 0), 0u) << "an empty name gives the default one";
    // The Save button writes the slot in use and leaves the automatic slot 3 alone.
    EXPECT_EQ(onDisk("s3_exists"), "-");

    // Alpha int(timer / 1.5 * 255): 255, then 127 after 0.75 s, 42 at 0.25 s.
    struct Step {
        float dt;
        std::uint32_t alpha;
    };
    // The times add up: the timer goes from 1.5 to 0.75 to 0.25, and 0.75 / 1.5 * 255 = 127.5 is
    // cut to 127, 0.25 / 1.5 * 255 = 42.5 to 42.
    for (Step s : {Step{0.0f, 255u}, Step{0.75f, 127u}, Step{0.5f, 42u}}) {
        view.update(s.dt);
        inktest::expectText(draw(), kW, kH, savedLine("Gespeichert!", s.alpha << 24 | 0x64dc64u), kSavedArea);
    }
    view.update(0.5f);
    std::vector<std::uint32_t> px = draw();
    EXPECT_EQ(inktest::inkBox(px, kW, kSavedArea, at(px, 420, 590)), inktest::Box{}) << "gone after 1.5 s";

    // A second save restarts the line at full strength.
    pressButton(kSave);
    // Leaves 0.5 s on the timer, an alpha of 85, so full strength afterwards can come from the
    // second save alone.
    view.update(1.0f);
    pressButton(kSave);
    inktest::expectText(draw("pause_saved.png"), kW, kH, savedLine("Gespeichert!", 0xff64dc64u), kSavedArea);
}

TEST_F(PausedScreenTest, AFailedSaveSaysSoAndTheMenuWaitsForASaveThatLands) {
    blockCommits();
    testing::internal::CaptureStderr();
    pressButton(kSave);
    inktest::expectText(draw("pause_save_failed.png"), kW, kH,
                        savedLine("⚠ Speichern fehlgeschlagen!", 0xffdc5a3cu), kSavedArea);

    // Longer than the line's 1.5 s, so the failure line checked after the next press comes from
    // the menu button, not from the first save.
    view.update(2.0f);
    pressButton(kToMenu);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(top(), "Paused") << "the game is not on disk";
    EXPECT_EQ(onDisk("s1_exists"), "-");
    EXPECT_EQ(onDisk("s3_exists"), "-");
    inktest::expectText(draw(), kW, kH, savedLine("⚠ Speichern fehlgeschlagen!", 0xffdc5a3cu), kSavedArea);

    // Once the disk takes it, the next save reports success again.
    unblockCommits();
    // The same screen is still open, so this also shows that a failure does not keep later saves
    // from working.
    pressButton(kSave);
    inktest::expectText(draw(), kW, kH, savedLine("Gespeichert!", 0xff64dc64u), kSavedArea);
    EXPECT_EQ(onDisk("s1_exists"), "true");
}

TEST_F(PausedScreenTest, ToMenuSavesTheSlotInUseThenTheAutomaticSlotAndLeavesForTheMenu) {
    // Slot 1 is a row of its own beside the automatic slot; slot 3 is the automatic slot itself,
    // where both saves would meet.
    for (int slot : {1, 3}) {
        view.saveSlot = slot;
        // The delete below, at the menu, set the copy aside.
        std::size_t const backups = view.saveManager.backups.listBackups(3).size();
        pressButton(kToMenu);
        EXPECT_EQ(top(), "Menu") << slot;
        EXPECT_EQ(view.states.size(), 1) << "the whole stack replaced";
        EXPECT_EQ(onDisk("s" + std::to_string(slot) + "_exists"), "true");
        EXPECT_EQ(onDisk("s3_exists"), "true");
        // Slot 3 was empty at first: only a save over a saved slot leaves a
        // backup. A game in the automatic slot alone is written there once,
        // so no backup either.
        EXPECT_EQ(view.saveManager.backups.listBackups(3).size(), backups) << slot;
        // Empties slot 3 for the next pass, so its save again finds no saved game to back up. The
        // copy this delete sets aside is counted at the top of that pass.
        view.saveManager.deleteSlot(3);
        view.states.replaceAll(std::make_unique<GreyScreen>());
        view.states.push(game::makePausedState(view));
        draw();
    }
}

// The way to the menu leaves once the row is on disk, also when the
// automatic slot refused the copy (it holds another game's minutes, whose
// backup cannot be written); the menu then shows the failure banner.
TEST_F(PausedScreenTest, ToMenuLeavesOnceTheRowIsOnDiskAndTheMenuSaysTheAutomaticSlotFailed) {
    platform::Prefs& store = view.saveManager.store();
    store.putString("s3_exists", "true");
    // A fresh id makes the row in slot 3 belong to another game than the one being saved.
    store.putString("s3_game_id", game::newGameId());
    store.putString("s3_inventory", "COIN,333");
    // The other game must be on disk before the press, since the test later reads it back from
    // there.
    ASSERT_TRUE(store.commit());
    ASSERT_TRUE(testsupport::blockSlotBackups(dataDir, 3));
    // Counts the pixels that have exactly the failure colour, which finds the banner without
    // knowing where the menu puts it.
    auto failedInk = [](std::vector<std::uint32_t> const& px) {
        return std::count(px.begin(), px.end(), kFailed);
    };

    view.hud.showBanner("Holz +3", kInfo);  // play's own line stays with play
    testing::internal::CaptureStderr();
    pressButton(kToMenu);
    std::string const err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(top(), "Menu");
    EXPECT_EQ(onDisk("s1_exists"), "true");
    EXPECT_EQ(onDisk("s3_inventory"), "COIN,333") << "the other game's minutes stay";
    EXPECT_NE(err.find("slot_backups/slot_3/"), std::string::npos) << err;
    using Banners = std::vector<std::pair<std::string, std::uint32_t>>;
    // The whole list is compared: the failure banner is there and the earlier "Holz +3" is gone.
    EXPECT_EQ(banners(), (Banners{{"⚠ Speichern fehlgeschlagen!", kFailed}}));

    view.update(0.5f);
    EXPECT_GT(failedInk(draw("menu_save_failed.png")), 100) << "the line on the menu";
    // 3.5 s in all since the banner appeared, by which time it has run out.
    view.update(3.0f);
    EXPECT_EQ(failedInk(draw()), 0) << "gone after its time";
}

TEST_F(PausedScreenTest, AchievementsOpenOnTopAndReturnHereKeysOtherThanEscapeAndBackPassOn) {
    pressButton(kAchievements);
    EXPECT_EQ(top(), "Achievements");
    // The grey screen, the pause screen and the achievements: the pause screen stays below, so
    // Escape can return to it.
    EXPECT_EQ(view.states.size(), 3);
    EXPECT_TRUE(view.onKeyDown(input::kKeyEscape));
    EXPECT_EQ(top(), "Paused");

    // The braces turn each key into an int, since the list in a range-for needs one element type.
    for (int key : {int{input::kKeyEnter}, int{input::kKeySpace}, int{input::kKeyI}, int{input::kKeyF5}})
        EXPECT_FALSE(view.onKeyDown(key)) << key;
    EXPECT_EQ(top(), "Paused");
    for (int key : {int{input::kKeyEscape}, int{input::kKeyBack}}) {
        EXPECT_TRUE(view.onKeyDown(key));
        EXPECT_EQ(top(), "Below");
        // Opens the screen again for the next key, and after the last one for the Resume press
        // below.
        view.states.push(game::makePausedState(view));
    }
    draw();
    pressButton(kResume);
    EXPECT_EQ(top(), "Below");
}

// Teleports in a bare 30 x 30 world; the player stands on (5, 5).
struct PauseTeleportTest : PausedScreenTest {
    void SetUp() override {
        PausedScreenTest::SetUp();
        // Built after the base set-up, because the tile size (45) comes from the view's size given
        // there.
        view.world = std::make_unique<game::World>(30, 30, view.tileSize, game::World::BareGround{});
        placePlayer(5, 5);
    }
    // Tile and pixel position must agree, so both are set together: tile (5, 5) is pixel (225,
    // 225).
    void placePlayer(int x, int y) {
        view.player->tileX = x;
        view.player->tileY = y;
        view.player->pixelX = static_cast<float>(x * view.tileSize);
        view.player->pixelY = static_cast<float>(y * view.tileSize);
    }
    void expectPlayerOn(int x, int y, char const* what) {
        EXPECT_EQ(view.player->tileX, x) << what;
        EXPECT_EQ(view.player->tileY, y) << what;
        EXPECT_EQ(view.player->pixelX, static_cast<float>(x * view.tileSize)) << what;
        EXPECT_EQ(view.player->pixelY, static_cast<float>(y * view.tileSize)) << what;
    }
    // Clears whatever the last press left, be it the grey screen alone or a pause screen still
    // open, so each row starts from the same stack.
    void reopen() {
        view.states.replaceAll(std::make_unique<GreyScreen>());
        view.states.push(game::makePausedState(view));
        draw();
    }
};

TEST_F(PauseTeleportTest, WithoutAHutOrWorkbenchThePlayerStays) {
    // A furnace and a house are no anchors, even close by and with free tiles around them.
    view.world->objects.add(ObjectType::FURNACE, 8, 5);
    view.world->objects.add(ObjectType::HOUSE, 12, 5);
    pressButton(kTeleport);
    expectPlayerOn(5, 5, "no anchor");
    EXPECT_EQ(top(), "Paused");
    EXPECT_EQ(banners(), (std::vector<std::pair<std::string, std::uint32_t>>{
                             {"Keine Hütte/Werkbank gefunden!", kInfo}}));
    EXPECT_EQ(onDisk("s1_exists"), "-") << "nothing saved";
}

TEST_F(PauseTeleportTest, TheNearestAnchorWinsTheEarlierOneOnATie) {
    struct Anchor {
        ObjectType type;
        int x, y;
    };
    struct Case {
        char const* what;
        std::vector<Anchor> anchors;
        int landX, landY;
    };
    // A workbench covers its tile and the three above and to the right; a
    // hut its tile and the three below and to the right.
    Case const cases[] = {
        {"the near workbench", {{ObjectType::HUT, 20, 20}, {ObjectType::WORKBENCH, 8, 5}}, 8, 6},
        {"a tie, the workbench first", {{ObjectType::WORKBENCH, 8, 5}, {ObjectType::HUT, 5, 8}}, 8, 6},
        {"a tie, the hut first", {{ObjectType::HUT, 5, 8}, {ObjectType::WORKBENCH, 8, 5}}, 5, 7},
        {"a tie across the player", {{ObjectType::HUT, 2, 5}, {ObjectType::HUT, 5, 2}}, 2, 4},
    };
    // Tied anchors are three tiles from the player at (5, 5), and the one added first wins. The
    // tile below a workbench is free, hence (8, 6). A hut covers the tile below itself, so the one
    // above is taken: (5, 8) leads to (5, 7).
    for (Case const& c : cases) {
        view.world->objects.clear();
        for (Anchor const& a : c.anchors) view.world->objects.add(a.type, a.x, a.y);
        placePlayer(5, 5);
        view.hud.banners.clear();
        reopen();
        pressButton(kTeleport);
        expectPlayerOn(c.landX, c.landY, c.what);
        EXPECT_EQ(top(), "Below") << c.what;
        EXPECT_EQ(banners(),
                  (std::vector<std::pair<std::string, std::uint32_t>>{{"🏠 Teleportiert!", kInfo}}))
            << c.what;
    }
    EXPECT_EQ(onDisk("s1_exists"), "true") << "saved into the slot in use";
}

TEST_F(PauseTeleportTest, NeighboursAreTriedInOrderPastWaterObjectsAndBlockedTiles) {
    // The workbench on (10, 10) covers (10, 9), (11, 9) and (11, 10) itself;
    // the lake is frozen, so water is walkable and only its kind keeps the
    // player off it. Each row blocks one more neighbour.
    game::World& world = *view.world;
    world.ground.setLakeFrozen(true);
    world.objects.add(ObjectType::WORKBENCH, 10, 10);
    enum class Block { Nothing, Water, Rock, Flower };
    struct Case {
        char const* what;
        Block block;
        int blockX, blockY;
        int landX, landY;  // -1: none left
    };
    Case const cases[] = {
        {"nothing in the way", Block::Nothing, 0, 0, 10, 11},
        {"water below", Block::Water, 10, 11, 9, 10},
        {"a rock on the left", Block::Rock, 9, 10, 11, 11},
        {"a flower below right", Block::Flower, 11, 11, 9, 11},
        {"water below left", Block::Water, 9, 11, 9, 9},
        {"a flower above left", Block::Flower, 9, 9, -1, -1},
    };
    // The world is not reset between rows, and each row blocks the tile where the row before
    // landed. Below comes first, then left, below right, below left and above left; the hut cases
    // above show that above is tried before left.
    for (Case const& c : cases) {
        switch (c.block) {
            case Block::Water:
                world.ground.setTile(c.blockX, c.blockY, TileType::Water);
                break;
            case Block::Rock:
                world.objects.add(ObjectType::ROCK, c.blockX, c.blockY);
                break;
            case Block::Flower:
                world.objects.add(ObjectType::FLOWER_RED, c.blockX, c.blockY);
                break;
            case Block::Nothing:
                break;
        }
        placePlayer(5, 5);
        view.hud.banners.clear();
        reopen();
        pressButton(kTeleport);
        // An anchor without a free neighbour counts as none: the player stays, the screen stays
        // open and the message is the same as without an anchor.
        if (c.landX < 0) {
            expectPlayerOn(5, 5, c.what);
            EXPECT_EQ(top(), "Paused");
            EXPECT_EQ(banners(), (std::vector<std::pair<std::string, std::uint32_t>>{
                                     {"Keine Hütte/Werkbank gefunden!", kInfo}}));
        } else {
            expectPlayerOn(c.landX, c.landY, c.what);
            EXPECT_EQ(top(), "Below") << c.what;
        }
    }
}

TEST_F(PauseTeleportTest, TheViewFollowsThePlayerHome) {
    // 60 tiles of 45 make 2700 pixels, so the camera can centre on the hut without meeting the
    // world's edge. In the fixture's 30 x 30 world it has just 1350 - 1280 = 70 pixels of room
    // sideways.
    view.world = std::make_unique<game::World>(60, 60, view.tileSize, game::World::BareGround{});
    view.world->objects.add(ObjectType::HUT, 40, 40);
    placePlayer(3, 3);
    view.camera.x = 0.0f;
    view.camera.y = 0.0f;
    pressButton(kTeleport);
    expectPlayerOn(40, 39, "above the hut");
    // The middle of the player's tile less half the view: 1822.5 - 640 = 1182.5 across and 1777.5
    // - 360 = 1417.5 down.
    EXPECT_FLOAT_EQ(view.camera.x, 40.0f * 45.0f + 22.5f - 640.0f);
    EXPECT_FLOAT_EQ(view.camera.y, 39.0f * 45.0f + 22.5f - 360.0f);
}

TEST_F(PauseTeleportTest, AFailedSaveStillMovesThePlayerAndSaysSoAfterTheTeleport) {
    view.world->objects.add(ObjectType::WORKBENCH, 8, 5);
    blockCommits();
    testing::internal::CaptureStderr();
    pressButton(kTeleport);
    testing::internal::GetCapturedStderr();
    expectPlayerOn(8, 6, "moved");
    // Unlike the way to the menu, a teleport does not wait for the save: the screen closes and the
    // failure shows as a second banner after the teleport's own.
    EXPECT_EQ(top(), "Below");
    EXPECT_EQ(banners(), (std::vector<std::pair<std::string, std::uint32_t>>{
                             {"🏠 Teleportiert!", kInfo}, {"⚠ Speichern fehlgeschlagen!", kFailed}}));
}

}  // namespace
