/*
 * Drives the main menu through a real game view, from pushing the state to keys, taps and the
 * pixels of a frame, and then tests the drifting world behind it. A view is built on a data folder
 * and sized, saves are placed in its store, and the menu is opened, faded in and drawn before it
 * is tapped, since drawing lays the buttons out. Saves have to exist before the menu opens,
 * because it chooses its buttons on entry. The quit request lives outside the view, so tests that
 * look at it clear it first.
 */
#include "game/states/menu_state.h"

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/game_model.h"
#include "game/items/item_type.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"
#include "support/temp_home.h"

namespace {

// A game view of w x h with the main menu on its stack.
struct MenuView {
    explicit MenuView(std::string const& dataDir = testsupport::makeTempDir("data"))
        : view(dataDir, nullptr) {
        // Each view is first sized at 720 high, and the short-window test relies on this when it
        // resizes afterwards.
        view.onResize(1280.0f, 720.0f);
    }
    void open() { view.states.push(game::makeMenuState(view)); }
    // Opens the menu and draws it once its fade is full.
    std::vector<std::uint32_t> openFaded(char const* keepAs = nullptr) {
        // The half second both completes the fade and sets the time at which the pulsing continue
        // button is drawn, so the colours expected further down depend on it.
        open();
        view.update(0.5f);
        return draw(keepAs);
    }
    // An empty stack gives a dash, so string comparisons get a real string instead of a null
    // pointer.
    char const* top() const { return view.states.top() ? view.states.top()->name() : "-"; }
    void addSave(int slot, int stamp) {
        // Only the two entries that mark a slot as used and date it are written. Such a slot has
        // no map size or player data, and loading it falls back on defaults.
        view.saveManager.store().putBool("s" + std::to_string(slot) + "_exists", true);
        view.saveManager.store().putInt("s" + std::to_string(slot) + "_timestamp", stamp);
    }
    void tap(float x, float y) {
        // Action 0 is the press and 1 the release; action 2, used further down, is a move.
        view.onTouch(input::MotionEvent(0, x, y));
        view.onTouch(input::MotionEvent(1, x, y));
    }
    // Draws a frame (which lays the buttons out) and returns its pixels.
    std::vector<std::uint32_t> draw(char const* keepAs = nullptr) {
        // The bitmap follows the view's current size, so a resized view is drawn in full. The
        // pixel helper below assumes a width of 1280 and suits only views that still have it.
        int const w = static_cast<int>(view.viewWidth), h = static_cast<int>(view.viewHeight);
        std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(w, h));
        // No bitmap gives an empty vector, which callers should check before they read a pixel
        // from it.
        if (!bitmap) return {};
        {
            gfx::Canvas canvas = bitmap->beginDraw();
            gfx::Paint paint;
            view.draw(canvas, paint);
        }
        if (keepAs) gfxtest::keepPicture(*bitmap, keepAs);
        return bitmap->readPixels();
    }
    game::GameView view;
};

// At 1280 x 720 with the fade full: buttons 432 x 51.84 at x 424, the first
// at y 259.2, each 66.3552 below the one before.
constexpr float kLeft = 424.0f;
// This is 0.36 of the height. A button is 0.072 of it, or 51.84, and the step is 1.28 buttons:
// 51.84 * 1.28 = 66.3552.
constexpr float kTop = 259.2f;
constexpr float kStep = 66.3552f;

std::uint32_t at(std::vector<std::uint32_t> const& px, int x, int y) { return gfxtest::at(px, 1280, x, y); }

TEST(MenuStateTest, WithoutASaveThreeButtonsInTheirPlace) {
    game::clearQuitRequest();
    gfxtest::Env env;
    ASSERT_TRUE(env.renderer);
    MenuView m;
    std::vector<std::uint32_t> const px = m.openFaded("menu_nosave.png");
    ASSERT_FALSE(px.empty());
    // The sample points sit 10 px in from the left edge and 6 to 7 px below each button's top,
    // away from the border and the centred label.
    EXPECT_EQ(at(px, 434, 266), 0xff283a20u) << "choose a save slot comes first";
    EXPECT_EQ(at(px, 424, 285), 0xff46823cu);
    EXPECT_EQ(at(px, 434, 332), 0xff322212u);
    EXPECT_EQ(at(px, 434, 398), 0xff322212u);
    EXPECT_NE(at(px, 434, 465), 0xff322212u) << "no fourth button";

    // The first button's rectangle, edges included.
    struct Probe {
        float x, y;
        char const* opens;
    };
    for (Probe p : {Probe{kLeft + 0.01f, kTop + 0.01f, "SlotSelect"}, Probe{kLeft + 431.99f, kTop + 51.83f, "SlotSelect"},
                    Probe{kLeft - 0.1f, 280.0f, "Menu"}, Probe{kLeft + 432.1f, 280.0f, "Menu"},
                    Probe{640.0f, kTop - 0.1f, "Menu"}, Probe{640.0f, kTop + 51.9f, "Menu"},
                    Probe{640.0f, kTop + kStep + 20.0f, "Settings"}, Probe{640.0f, kTop + 3.0f * kStep + 20.0f, "Menu"}}) {
        m.tap(p.x, p.y);
        EXPECT_STREQ(m.top(), p.opens) << p.x << ", " << p.y;
        if (m.view.states.size() > 1) {
            // A screen opened by a probe is closed again, so that the next probe meets the menu
            // and not the screen on top of it.
            EXPECT_TRUE(m.view.onKeyDown(input::kKeyEscape)) << "closes on Escape";
            EXPECT_STREQ(m.top(), "Menu");
        }
    }
    // None of the probes may have asked to quit; otherwise the check after the tap on the third
    // button would prove nothing.
    EXPECT_FALSE(game::menuQuitRequested());
    m.tap(640.0f, kTop + 2.0f * kStep + 20.0f);
    EXPECT_TRUE(game::menuQuitRequested()) << "the quit button";
    game::clearQuitRequest();

    EXPECT_TRUE(m.view.onKeyDown(input::kKeyEnter));
    EXPECT_STREQ(m.top(), "SlotSelect") << "Enter runs the first button";
}

TEST(MenuStateTest, WithASaveContinueComesFirstAndLoadsTheLatestSlot) {
    gfxtest::Env env;
    ASSERT_TRUE(env.renderer);
    MenuView m;
    m.addSave(0, 7);
    m.addSave(2, 7);
    std::vector<std::uint32_t> const px = m.openFaded("menu_save.png");
    ASSERT_FALSE(px.empty());
    // The pulse is taken at the 0.5 s that openFaded lets pass: sin(1.6) is about 0.9996, so q is
    // about 0.9998. The casts cut off the fraction, which makes the fill's green 79 + 80 = 159 and
    // the border's 154 + 100 = 254. The shift binds tighter than the bitwise or, so the green
    // lands in its own byte.
    float const q = 0.5f * std::sin(3.2f * 0.5f) + 0.5f;
    std::uint32_t const fill = 0xff190028u | static_cast<std::uint32_t>(static_cast<int>(80.0f * q) + 80) << 8;
    std::uint32_t const border = 0xff32003cu | static_cast<std::uint32_t>(static_cast<int>(155.0f * q) + 100) << 8;
    EXPECT_EQ(at(px, 436, 271), fill) << std::hex << at(px, 436, 271);
    EXPECT_EQ(at(px, 424, 285), border) << std::hex << at(px, 424, 285);
    EXPECT_EQ(at(px, 434, 332), 0xff283a20u) << "then choose a save slot";
    EXPECT_EQ(at(px, 434, 465), 0xff322212u) << "four buttons";

    // The slot starts at a value other than the expected one, so the 2 below has to come from
    // continuing.
    m.view.saveSlot = 0;
    EXPECT_TRUE(m.view.onKeyDown(input::kKeyEnter));
    EXPECT_EQ(m.view.saveSlot, 2) << "equal stamps: the higher slot";
    EXPECT_STREQ(m.top(), "Playing");
    // The game takes the menu's place on the stack instead of lying on top of it.
    EXPECT_EQ(m.view.states.size(), 1);
    ASSERT_TRUE(m.view.world);
    EXPECT_EQ(m.view.world->width, 120) << "a slot without a map size, its player near the corner: an old small world";
    // No failure: the one banner sums up the decades since the stamp.
    ASSERT_EQ(m.view.hud.banners.size(), 1u);
    EXPECT_EQ(m.view.hud.banners.front().text.rfind("🕒 ", 0), 0u) << m.view.hud.banners.front().text;

    MenuView button;
    button.addSave(1, 3);
    ASSERT_FALSE(button.openFaded().empty());
    button.tap(640.0f, 280.0f);
    EXPECT_STREQ(button.top(), "Playing") << "the button does the same";
    EXPECT_EQ(button.view.saveSlot, 1);

    MenuView choose;
    choose.addSave(1, 3);
    ASSERT_FALSE(choose.openFaded().empty());
    // With a save present the slot choice moves down to the second row.
    choose.tap(640.0f, kTop + kStep + 20.0f);
    EXPECT_STREQ(choose.top(), "SlotSelect");
}

// Saved at 1,500 s of the day (a 2,400 s day), the game continued from the
// menu plays on from there, not from a new game's 600 s.
TEST(MenuStateTest, ContinuePlaysOnAtTheSavedTimeOfDay) {
    gfxtest::Env env;
    ASSERT_TRUE(env.renderer);
    MenuView m;
    m.view.resetWorld();
    m.view.hud.day = 9;
    ASSERT_TRUE(m.view.saveManager.save(m.view, 1500.0f, 1, ""));
    // The world is replaced after saving, so the game that is then played has to come out of slot
    // 1.
    m.view.resetWorld();
    ASSERT_FALSE(m.openFaded().empty());
    ASSERT_TRUE(m.view.onKeyDown(input::kKeyEnter));
    ASSERT_STREQ(m.top(), "Playing");
    EXPECT_EQ(m.view.hud.day, 9);
    for (int i = 0; i < 3; ++i) m.view.update(0.1f);
    // The seconds since the save are replayed on top; a slow machine takes a few.
    EXPECT_GE(m.view.timeOfDay, 1500.29f);
    EXPECT_LT(m.view.timeOfDay, 1560.0f);
    EXPECT_NEAR(m.view.hud.dayFraction, m.view.timeOfDay / 2400.0f, 1e-4f);
    EXPECT_EQ(m.view.hud.day, 9);
}

// Slot 1 holds the game at 28 wood, the automatic slot the same game later
// at 56. Continue plays the newest game on in slot 1: F5 brings slot 1 up
// to date, as every later save by hand does.
TEST(MenuStateTest, AGameContinuedFromTheAutomaticSlotSavesIntoItsOwnSlot) {
    gfxtest::Env env;
    ASSERT_TRUE(env.renderer);
    MenuView m;
    game::GameView& view = m.view;
    view.resetWorld();
    view.saveSlot = 1;
    view.player->addItem(game::ItemType::WOOD, 28);
    ASSERT_TRUE(view.saveManager.save(view, 1500.0f, 1, ""));
    view.player->addItem(game::ItemType::WOOD, 28);
    ASSERT_TRUE(view.saveManager.autoSave(view, 1600.0f));
    view.resetWorld();
    // Slot 0 is neither the slot saved by hand nor the one expected later, so the 1 below must be
    // set by continuing.
    view.saveSlot = 0;

    ASSERT_FALSE(m.openFaded().empty());
    ASSERT_TRUE(view.onKeyDown(input::kKeyEnter));
    ASSERT_STREQ(m.top(), "Playing");
    EXPECT_EQ(view.player->itemCount(game::ItemType::WOOD), 56) << "the newest game";
    // The game came from the automatic slot, yet the current slot is the one it belongs to. Were
    // the automatic slot kept here, F5 would leave slot 1 at 28 wood.
    EXPECT_EQ(view.saveSlot, 1);
    ASSERT_TRUE(view.onKeyDown(input::kKeyF5));
    // A second model on the same folder reads what was written to disk, independent of the running
    // view's memory.
    game::GameModel next(view.saveManager.dataDir());  // the next start
    next.resetWorld();
    ASSERT_TRUE(next.saveManager.load(next, 1, nullptr));
    EXPECT_EQ(next.player->itemCount(game::ItemType::WOOD), 56);
}

TEST(MenuStateTest, TheButtonsAreFixedWhenTheMenuIsEntered) {
    game::clearQuitRequest();
    gfxtest::Env env;
    ASSERT_TRUE(env.renderer);
    MenuView m;
    m.open();
    // The save arrives after the menu has been entered, which is the point of the test.
    m.addSave(1, 3);
    m.view.update(0.5f);
    m.draw();
    // If the new save had added the continue button, this fourth row would be the quit button.
    m.tap(640.0f, kTop + 3.0f * kStep + 20.0f);
    EXPECT_STREQ(m.top(), "Menu") << "still three buttons";
    EXPECT_FALSE(game::menuQuitRequested());
    EXPECT_TRUE(m.view.onKeyDown(input::kKeyEnter));
    EXPECT_STREQ(m.top(), "SlotSelect");
    EXPECT_TRUE(m.view.hud.banners.empty()) << "no load was tried";
}

TEST(MenuStateTest, ATapRunsOnlyTheButtonItWentDownAndUpOn) {
    game::clearQuitRequest();
    gfxtest::Env env;
    ASSERT_TRUE(env.renderer);
    MenuView m;
    m.openFaded();
    // The third row is the quit button, whose effect shows in the request flag without changing
    // the stack.
    float const quitY = kTop + 2.0f * kStep + 20.0f;

    m.view.onTouch(input::MotionEvent(0, 640.0f, quitY));
    m.view.onTouch(input::MotionEvent(1, 640.0f, kTop + kStep + 20.0f));
    EXPECT_STREQ(m.top(), "Menu");
    EXPECT_FALSE(game::menuQuitRequested()) << "down on one, up on another";

    m.view.onTouch(input::MotionEvent(0, 640.0f, 280.0f));
    // The frame is drawn between press and release, and the darker fill shows that the held button
    // is remembered.
    EXPECT_EQ(at(m.draw(), 434, 266), 0xff1c2a14u) << "drawn pressed";
    m.view.onTouch(input::MotionEvent(1, 640.0f, 600.0f));
    EXPECT_STREQ(m.top(), "Menu");
    EXPECT_EQ(at(m.draw(), 434, 266), 0xff283a20u);

    m.view.onTouch(input::MotionEvent(0, 640.0f, quitY));
    // Leaving the button while the pointer is down does not cancel the press; what counts is where
    // it is released.
    m.view.onTouch(input::MotionEvent(2, 640.0f, 600.0f));
    m.view.onTouch(input::MotionEvent(1, 700.0f, quitY + 5.0f));
    EXPECT_TRUE(game::menuQuitRequested()) << "down and up on the same one, moved in between";
    game::clearQuitRequest();
}

// Nothing is drawn here, so no graphics environment is needed. A false result means the menu did
// not handle the key. Escape only raises the request and leaves the menu on the stack, so ending
// the program is up to whoever reads the flag.
TEST(MenuStateTest, EscapeAsksToQuitAndBackIsIgnored) {
    game::clearQuitRequest();
    MenuView m;
    m.open();
    EXPECT_FALSE(m.view.onKeyDown(input::kKeyBack));
    EXPECT_FALSE(m.view.onKeyDown(input::kKeySpace));
    EXPECT_FALSE(game::menuQuitRequested());
    EXPECT_TRUE(m.view.onKeyDown(input::kKeyEscape));
    EXPECT_TRUE(game::menuQuitRequested());
    EXPECT_STREQ(m.top(), "Menu");
    EXPECT_EQ(m.view.soundManager.currentMusic(), "title");
    game::clearQuitRequest();
}

// The largest red value in a band of rows of the middle of the view.
int reddest(std::vector<std::uint32_t> const& px, int y0, int y1) {
    // Rows run from y0 up to but not including y1. Red is a good measure for the warning text
    // because the same rows stay dark without it.
    int best = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 300; x < 980; ++x) best = std::max(best, static_cast<int>((at(px, x, y) >> 16) & 255));
    return best;
}

TEST(MenuStateTest, ASetAsideStoreIsWarnedAboutAndLowersTheColumn) {
    gfxtest::Env env;
    ASSERT_TRUE(env.renderer);
    std::string const dir = testsupport::makeTempDir("data");
    {
        // The unreadable store has to be in the folder, with its stream closed, before the view
        // that opens it is built.
        std::ofstream f(dir + "/saves.dat", std::ios::binary);
        f << "this is no store of ours";
    }
    MenuView m(dir);
    ASSERT_TRUE(m.view.saveManager.tampered());
    std::vector<std::uint32_t> const px = m.openFaded("menu_tampered.png");

    MenuView plain;
    // A view with an empty folder is the reference: its first rows stay under 0x40, which shows
    // that the red comes from the warning and not from the backdrop.
    std::vector<std::uint32_t> const plainPx = plain.openFaded();
    // "⚠ Ein Spielstand ließ sich nicht lesen." on the baseline 0.345 H.
    EXPECT_GT(reddest(px, 232, 252), 0xa0);
    EXPECT_LT(reddest(plainPx, 232, 252), 0x40);
    // "Er wurde beiseitegelegt, nicht gelöscht." on 0.378 H, where the
    // column would otherwise begin.
    EXPECT_GT(reddest(px, 262, 276), 0x60);

    // The column starts at 309.6 instead of 259.2. The first tap, at 309.5, would still hit the
    // first button of a column that had not been lowered.
    float const top = 0.43f * 720.0f;
    m.tap(640.0f, top - 0.1f);
    EXPECT_STREQ(m.top(), "Menu");
    m.tap(640.0f, top + 0.01f);
    EXPECT_STREQ(m.top(), "SlotSelect");
}

TEST(MenuStateTest, OnAShortWindowTheColumnEndsAboveTheBottomButNotTooHigh) {
    gfxtest::Env env;
    ASSERT_TRUE(env.renderer);
    // Three buttons take 2 * 1.28 + 1 = 3.56 button heights of 0.072 H. At 80 that is 20.5056, so
    // the top is 80 - 32 - 20.5056 = 27.4944. At 60 the same sum gives about 12.6, and the limit
    // of 0.3 H holds it at 18. At 100 it gives about 42.4, so the usual 0.36 H stands.
    struct Case {
        float h, top;
    };
    // The interface unit stays 4 from the first sizing at 720, so the
    // column must end 32 above the bottom: at 80 it moves up from 0.36 H
    // (28.8), at 60 it would have to start above 0.3 H.
    for (Case c : {Case{720.0f, 259.2f}, Case{100.0f, 36.0f}, Case{80.0f, 27.4944f}, Case{60.0f, 18.0f}}) {
        MenuView m;
        m.view.onResize(1280.0f, c.h);
        ASSERT_FALSE(m.openFaded().empty());
        m.tap(640.0f, c.top - 0.05f);
        EXPECT_STREQ(m.top(), "Menu") << c.h;
        m.tap(640.0f, c.top + 0.01f);
        EXPECT_STREQ(m.top(), "SlotSelect") << c.h;
    }
}

TEST(MenuBackdropTest, AnEightyTileWorldWhoseTilesFollowTheWidth) {
    struct Case {
        float width;
        int tile;
    };
    // The sizes fit a view about 18 tiles wide, cut to whole pixels: 1280 / 18 is 71.1 and 1920 /
    // 18 is 106.7. Tiny or zero widths stop at 8, so a tile never loses its size.
    for (Case c : {Case{1280.0f, 71}, Case{1920.0f, 106}, Case{100.0f, 8}, Case{0.0f, 8}}) {
        std::unique_ptr<game::World> world = game::makeMenuBackdrop(c.width);
        ASSERT_TRUE(world);
        EXPECT_EQ(world->width, 80);
        EXPECT_EQ(world->height, 80);
        EXPECT_EQ(world->tileSize, c.tile) << c.width;
    }
}

TEST(MenuBackdropTest, EveryNewDriftStaysWithinItsLimits) {
    game::MenuDrift drift;
    EXPECT_EQ(drift.camera.x, 0.0f) << "the backdrop starts at its corner";
    EXPECT_EQ(drift.camera.y, 0.0f);
    // The timer is set to a nonzero value so that the first redraw has something to reset.
    drift.timer = 2.0f;
    // The headings are drawn at random, so many draws are checked against the limits instead of
    // one against exact values. The small margin on the speed covers rounding in the square root.
    for (int i = 0; i < 500; ++i) {
        drift.redraw();
        float const speed = std::hypot(drift.vx, drift.vy);
        ASSERT_GE(speed, 14.0f - 1e-3f);
        ASSERT_LE(speed, 34.0f + 1e-3f);
        ASSERT_GE(drift.nextTurn, 3.0f);
        ASSERT_LE(drift.nextTurn, 7.0f);
        ASSERT_EQ(drift.timer, 0.0f);
    }
}

TEST(MenuBackdropTest, TheCameraBouncesAtTheEdgesAndTurnsInTime) {
    game::World world(80, 80, 71, game::World::BareGround{});
    game::MenuDrift drift;
    drift.vx = 20.0f;
    drift.vy = -10.0f;
    // The turn is put far off, so that a new random heading cannot disturb the bounces being
    // checked.
    drift.nextTurn = 100.0f;
    drift.camera.x = 4390.0f;  // the right edge is at 80 * 71 - 1280 = 4400
    drift.camera.y = 5.0f;
    // Unchecked, the step would reach x 4390 + 20 = 4410 and y 5 - 10 = -5. Both are held at the
    // edge and both speeds change sign.
    drift.step(world, 1.0f, 1280.0f, 720.0f);
    EXPECT_EQ(drift.camera.x, 4400.0f);
    EXPECT_EQ(drift.camera.y, 0.0f);
    EXPECT_EQ(drift.vx, -20.0f);
    EXPECT_EQ(drift.vy, 10.0f);
    // Half a second at the reversed speeds gives 4400 - 10 = 4390 and 0 + 5 = 5. Starting from an
    // edge must not flip the speed a second time, or the camera would stick there.
    drift.step(world, 0.5f, 1280.0f, 720.0f);
    EXPECT_EQ(drift.camera.x, 4390.0f);
    EXPECT_EQ(drift.camera.y, 5.0f);
    EXPECT_EQ(drift.vx, -20.0f) << "no bounce away from the edges";

    drift.timer = 0.0f;
    drift.nextTurn = 1.0f;
    // After this step the timer is at 0.5 of 1.0 and the heading stays. The next one reaches 1.0
    // exactly, which is already enough for a turn.
    drift.step(world, 0.5f, 1280.0f, 720.0f);
    EXPECT_EQ(drift.vx, -20.0f);
    drift.step(world, 0.5f, 1280.0f, 720.0f);
    EXPECT_EQ(drift.timer, 0.0f) << "a new heading after its time";
    EXPECT_GE(drift.nextTurn, 3.0f);

    // A map smaller than the view keeps the camera at its corner.
    game::World small(8, 8, 71, game::World::BareGround{});
    // The map is 8 * 71 = 568 px each way, less than the view in both directions. The heading is
    // random by now, so the corner has to hold whichever way the camera was moving.
    drift.step(small, 1.0f, 1280.0f, 720.0f);
    EXPECT_EQ(drift.camera.x, 0.0f);
    EXPECT_EQ(drift.camera.y, 0.0f);
}

}  // namespace
