// The play screen's input: the press on the world and its drag, the hotbar
// swipe, the hotbar and HUD buttons, the build panels, the tutorial panel,
// the build bar over a selected piece, the keys, the right click, the
// report of an attacked building, and what a press on the world leads to.
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/items/item_type.h"
#include "game/merchants.h"
#include "game/save_header.h"
#include "game/states/farm_tile_state.h"
#include "game/states/merchant_state.h"
#include "game/states/playing_state.h"
#include "game/states/states.h"
#include "game/substates/idle_sub_state.h"
#include "game/view/game_view.h"
#include "game/world/tile_key.h"
#include "game/world/world.h"
#include "gfx/input.h"
#include "play_screen_probes.h"
#include "platform/fs.h"
#include "platform/kv_store.h"
#include "platform/paths.h"

namespace {

using game::ItemType;
using game::ObjectType;
using game::PlayingState;
using game::WorldObject;

// The tile edge that the tests work out positions with: tile 20 starts at 20 * 48 = 960 px. The
// view picks its own tile size on a resize, so SetUp asserts that the two agree before a test
// relies on it.
constexpr int kT = 48;
// One frame in seconds. Loops that count frames get their time limits from it: 600 frames are ten
// seconds, 3600 are one minute.
constexpr float kFrame = 1.0f / 60.0f;
// Colour of the ordinary notices in the message log. The logged() helper compares colour as well
// as text, so a notice shown in the failure colour does not count as this one.
constexpr std::uint32_t kInfo = 0xffffe650u;

// An activity that notes the touches it is given.
class Toucher : public game::SubStateBase {
public:
    // Keeps a reference to the test's log and the bare name pointer, so both must outlive the
    // activity; the tests pass string literals as names. All Touchers share one class, which
    // leaves name() as what the play screen can tell them apart by: one called "Gathering" is
    // ended by a press, one called "Fishing" is not.
    Toucher(std::vector<std::string>& log, char const* name) : log_(log), name_(name) {}
    // Writing from the destructor makes the moment of deletion visible, so a test can check that
    // ":exit" came before ":deleted". It also means that the log must still exist when the screen
    // holding the activity is torn down.
    ~Toucher() override { log_.push_back(std::string(name_) + ":deleted"); }
    void update(float) override {}
    void draw(gfx::Canvas&, gfx::Paint&) override {}
    bool onTouch(input::MotionEvent const& e) override {
        // Notes the action code but not the position, so the expected logs stay independent of
        // where the press was.
        log_.push_back(std::string(name_) + ":touch " + std::to_string(e.action));
        return true;
    }
    void onExit() override { log_.push_back(std::string(name_) + ":exit"); }
    char const* name() const override { return name_; }

private:
    std::vector<std::string>& log_;
    char const* name_;
};

// A grass world of 64 x 64 tiles of 48 px on a 1280 x 768 view, the player
// idle on (20, 20); nothing of the HUD is drawn, so each test places the
// buttons it needs.
struct InputTest : ::testing::Test {
    // Members are destroyed in reverse order of declaration: the view below goes first, and the
    // Touchers inside it can still write here. Moving this line below the view would make them
    // write into a destroyed vector.
    std::vector<std::string> log;  // outlives the view, whose screen holds activities
    game::GameView view;
    // Not owned: it points at the screen on the view's state stack. A test that has the screen
    // replaced, by a load or by replaceAll, must fetch it again before using it.
    PlayingState* play = nullptr;

    // The order matters. The resize comes first because the tile size depends on it; resetWorld
    // brings its own start world, so the bare grass world replaces it afterwards; the play screen
    // is made last, over the world and player position the test will use.
    void SetUp() override {
        view.onResize(1280.0f, 768.0f);
        ASSERT_EQ(view.tileSize, kT);
        // Swipe distances are given in this unit. Above 4, the 18 u of a hotbar swipe are more
        // than 72 px, far beyond the 8 px that turn a press into a drag, so a test can tell the
        // two thresholds apart.
        ASSERT_GT(view.uiUnit, 4.0f);
        view.resetWorld();
        view.world = std::make_unique<game::World>(64, 64, kT, game::World::BareGround{});
        placePlayer(20, 20);
        view.states.replaceAll(game::makePlayingState(view));
        play = static_cast<PlayingState*>(view.states.top());
        game::SoundManagerProbe::holdStill(view.soundManager);
    }

    game::Player& player() { return *view.player; }
    game::World& world() { return *view.world; }
    // Sets the tile and the pixel position together, since they describe the same place and have
    // to agree: (30, 30) puts the player at 1440, 1440 px. Setting one alone would leave the
    // camera arithmetic and the tile checks with different players.
    void placePlayer(int x, int y) {
        player().tileX = x;
        player().tileY = y;
        player().pixelX = static_cast<float>(x * kT);
        player().pixelY = static_cast<float>(y * kT);
    }
    // The action codes are those of Android touch events: 0 down, 1 up, 2 move, 3 cancel, and 5
    // and 6 for a further finger going down and up. The result is whether the view handled the
    // event.
    bool touch(int action, float x, float y) { return view.onTouch(input::MotionEvent(action, x, y)); }
    bool down(float x, float y) { return touch(0, x, y); }
    bool move(float x, float y) { return touch(2, x, y); }
    bool up(float x, float y) { return touch(1, x, y); }
    // A tap: down and up at one point.
    void tap(float x, float y) {
        down(x, y);
        up(x, y);
    }
    // Taps; true when the down pressed the world.
    bool pressReachesWorld(float x, float y) {
        // The flag has to be read between down and up, because the up clears it. The up is sent in
        // either case, so the next press starts from a released state.
        down(x, y);
        bool const pressed = play->pressActive;
        up(x, y);
        return pressed;
    }
    std::vector<std::string> sounds() { return game::SoundManagerProbe::playing(view.soundManager); }
    // Counts over the whole log since the test began, not since the last call. That is why a test
    // can expect 1 again after a second attempt, to show that no further message of that kind was
    // added.
    int logged(std::string const& text, std::uint32_t colour) const {
        int n = 0;
        for (auto const& e : view.hud.log.entries)
            if (e.text == text && e.colour == colour) ++n;
        return n;
    }
    std::string top() const { return view.states.top() ? view.states.top()->name() : ""; }
    Toucher* useToucher(char const* name) {
        auto t = std::make_unique<Toucher>(log, name);
        Toucher* raw = t.get();
        // Puts the activity in place directly, without the exit call a regular change makes. The
        // activity that was there is deleted by the assignment, so an earlier Toucher adds a
        // ":deleted" entry; tests that swap several in a loop therefore clear the log after this
        // call. The returned pointer is good until the play screen replaces the activity.
        play->subState = std::move(t);
        return raw;
    }
    // The eight slots from (400, 600), 40 px apart and 40 px high.
    void drawHotbar() { view.hudLayout.hotbarStrip = {400.0f, 600.0f, 40.0f, 40.0f}; }
    // Middle of a slot in the strip that drawHotbar lays out: slot 3 gives 400 + 120 + 20 = 540.
    // The two must be changed together.
    float slotX(int slot) const { return 400.0f + 40.0f * static_cast<float>(slot) + 20.0f; }
};

// The drag threshold is strict. From the press at (300, 200) a move to (308, 200) is exactly 8 px
// and leaves even the pointer where it was; (300, 208.5) is 8.5 px, starts the drag and moves the
// pointer. Once started, the drag does not depend on the distance any more.
TEST_F(InputTest, APressOnTheWorldDragsOnlyBeyondEightPixelsAndEndsCleanly) {
    Toucher* idle = useToucher("Idle");
    EXPECT_TRUE(down(300.0f, 200.0f));
    EXPECT_TRUE(play->pressActive);
    EXPECT_FALSE(play->dragging);
    EXPECT_EQ(play->pressX, 300.0f);
    EXPECT_EQ(play->pressY, 200.0f);
    EXPECT_EQ(play->pointerX, 300.0f);
    EXPECT_EQ(play->pointerY, 200.0f);
    ASSERT_EQ(play->subState.get(), idle) << "an idle activity stays";

    EXPECT_TRUE(move(308.0f, 200.0f));
    EXPECT_FALSE(play->dragging) << "exactly 8 px";
    EXPECT_EQ(play->pointerX, 300.0f);
    EXPECT_TRUE(move(300.0f, 208.5f));
    EXPECT_TRUE(play->dragging);
    EXPECT_EQ(play->pointerX, 300.0f);
    EXPECT_EQ(play->pointerY, 208.5f);
    EXPECT_TRUE(move(301.0f, 201.0f));
    EXPECT_TRUE(play->dragging) << "a drag stays a drag back near its start";
    EXPECT_EQ(play->pointerY, 201.0f);

    // A second finger neither presses nor ends the press.
    input::MotionEvent second(5, 900.0f, 100.0f);
    EXPECT_TRUE(view.onTouch(second));
    second.action = 6;
    EXPECT_TRUE(view.onTouch(second));
    EXPECT_TRUE(play->pressActive);
    EXPECT_TRUE(play->dragging);

    // Filled by hand because no frame has run here that could have built a path; without it the
    // check for an empty path after the release would prove nothing.
    play->dragPath = {{1, 2}, {3, 4}};
    EXPECT_TRUE(up(301.0f, 201.0f));
    EXPECT_FALSE(play->pressActive);
    EXPECT_FALSE(play->dragging);
    EXPECT_TRUE(play->dragPath.empty());
    // The list is compared whole, so it also shows that neither the moves nor the second finger's
    // codes 5 and 6 were passed on.
    EXPECT_EQ(log, (std::vector<std::string>{"Idle:touch 0", "Idle:touch 1"})) << "moves never reach it";

    down(300.0f, 200.0f);
    // A cancelled touch has to end the press as an up does, or the screen would go on treating a
    // finger that is gone as held. The activity still hears of it, as code 3.
    EXPECT_TRUE(touch(3, 300.0f, 200.0f));
    EXPECT_FALSE(play->pressActive);
    EXPECT_EQ(log.back(), "Idle:touch 3");
}

TEST_F(InputTest, ADraggedPressWalksThePlayerAfterThePointerUntilReleased) {
    // The screen positions below are derived from the camera, so it has to be settled on the
    // player first. The press then starts on the middle of the player's own tile, and the drag
    // alone gives the direction.
    view.update(kFrame);  // the camera centred on the player
    float const sx = player().pixelX - view.camera.x + 0.5f * kT;
    float const sy = player().pixelY - view.camera.y + 0.5f * kT;
    float const startX = player().pixelX;
    down(sx, sy);
    move(sx + 300.0f, sy);
    // Thirty frames are half a second, in which the player must get more than one tile, 48 px, to
    // the right.
    for (int i = 0; i < 30; ++i) view.update(kFrame);
    EXPECT_GT(player().pixelX, startX + kT);
    EXPECT_TRUE(player().walking);
    up(sx + 300.0f, sy);
    // Taken after the release but before the next frame. That frame must then add nothing to the
    // position, and it is the one after which the player no longer counts as walking.
    float const stopX = player().pixelX;
    view.update(kFrame);
    EXPECT_EQ(player().pixelX, stopX);
    EXPECT_FALSE(player().walking);
}

// Gathering and farming are broken off by a press: the old activity gets its exit, is deleted
// without seeing the touch, and a fresh idle one takes its place. Other activities stay and are
// handed the touch to deal with themselves.
TEST_F(InputTest, APressOnTheWorldEndsGatheringOrFarmingButNotOtherActivities) {
    for (char const* name : {"Gathering", "Farming"}) {
        useToucher(name);
        log.clear();
        down(300.0f, 200.0f);
        up(300.0f, 200.0f);
        EXPECT_EQ(log, (std::vector<std::string>{std::string(name) + ":exit", std::string(name) + ":deleted"}));
        EXPECT_NE(dynamic_cast<game::IdleSubState*>(play->subState.get()), nullptr) << name;
    }
    for (char const* name : {"Fishing", "Walking"}) {
        useToucher(name);
        log.clear();
        down(300.0f, 200.0f);
        EXPECT_EQ(log, (std::vector<std::string>{std::string(name) + ":touch 0"}));
        up(300.0f, 200.0f);
    }
}

TEST_F(InputTest, DownsDuringTheTeleportFadeDoNothing) {
    useToucher("Idle");
    // The first press would hit the farm button, the second the open world. During the fade both
    // are reported as handled, yet neither switches farm mode, starts a press or reaches the
    // activity.
    play->clock.teleportActive = true;
    view.hud.farmMode = false;
    view.hudLayout.farmBtn = game::gui::square(300.0f, 200.0f, 40.0f);
    EXPECT_TRUE(down(310.0f, 210.0f));
    EXPECT_TRUE(down(20.0f, 20.0f));
    EXPECT_FALSE(play->pressActive);
    EXPECT_FALSE(view.hud.farmMode);
    EXPECT_TRUE(log.empty());
}

TEST_F(InputTest, ASidewaysSwipeBesideTheHotbarSwitchesAtMostOneRow) {
    drawHotbar();
    float const u = view.uiUnit;
    // One pixel beyond the swipe distance of 18 u. The case that must not swipe stays half a pixel
    // inside it instead.
    float const far = 18.0f * u + 1.0f;
    float const y = 660.0f;  // below the strip: a press on the world
    struct Case {
        char const* what;
        int row;
        float dx;
        int rowAfter;
        bool swiped;
    };
    // Left goes to the next row, right to the one before. Rows run from 0 to 4 and a swipe stops
    // at both ends, unlike the arrow buttons, which wrap round. The refused cases leave
    // hotbarSwiped false, so the press still has its one switch.
    Case const cases[] = {
        {"left: the next row", 2, -far, 3, true},
        {"right: the row before", 2, far, 1, true},
        {"not beyond 18 u", 2, -18.0f * u + 0.5f, 2, false},
        {"right on row 0", 0, far, 0, false},
        {"left on row 4", 4, -far, 4, false},
    };
    for (Case const& c : cases) {
        player().hotbarRow = c.row;
        // At x 1000 the press is well right of the strip, which ends at 720, and at y 660 it is
        // below it. Being right of the strip's left edge and below its top edge is enough to arm
        // the swipe.
        down(1000.0f, y);
        EXPECT_TRUE(play->hotbarSwipe) << c.what;
        move(1000.0f + c.dx, y);
        EXPECT_EQ(player().hotbarRow, c.rowAfter) << c.what;
        EXPECT_EQ(play->hotbarSwiped, c.swiped) << c.what;
        EXPECT_FALSE(play->dragging) << c.what << ": the swipe takes the moves";
        up(1000.0f + c.dx, y);
        EXPECT_FALSE(play->hotbarSwipe) << c.what;
    }

    // One row per press; after the switch the press drags.
    player().hotbarRow = 1;
    // The first move uses up the one switch of this press, from row 1 to row 2. The second goes
    // three times as far and would be another swipe by distance, but it now counts as a drag and
    // the row stays.
    down(1000.0f, y);
    move(1000.0f - far, y);
    move(1000.0f - 3.0f * far, y);
    EXPECT_EQ(player().hotbarRow, 2);
    EXPECT_TRUE(play->dragging);
    up(1000.0f, y);

    // A refused swipe keeps tracking: back the other way it switches.
    player().hotbarRow = 0;
    // On row 0 the swipe to the right has no row to go to. It must not use up the press, so the
    // later move to the left still switches to row 1.
    down(1000.0f, y);
    move(1000.0f + far, y);
    move(1000.0f - far, y);
    EXPECT_EQ(player().hotbarRow, 1);
    up(1000.0f, y);

    // Left of or above the strip's corner no swipe is armed.
    for (auto [x, py] : {std::pair{399.0f, 660.0f}, std::pair{1000.0f, 599.0f}}) {
        // The two points lie one pixel left of the strip's edge at 400 and one pixel above its top
        // at 600. With no swipe armed, a move of the same length drags at once and the row stays
        // 2.
        player().hotbarRow = 2;
        down(x, py);
        EXPECT_FALSE(play->hotbarSwipe);
        move(x - far, py);
        EXPECT_EQ(player().hotbarRow, 2);
        EXPECT_TRUE(play->dragging);
        up(x - far, py);
    }
}

TEST_F(InputTest, AHotbarTapSelectsAndASecondTapUsesAHeldSlot) {
    drawHotbar();
    // The hotbar is one flat array with eight slots to a row, so slot s of row r is at 8 * r + s.
    // activeSlot holds the column alone, which is why the tap below gives 1 and not 9.
    player().hotbarRow = 1;
    player().hotbar[8 + 0] = ItemType::AXE;
    player().hotbar[8 + 1] = ItemType::POTION_SPEED;
    player().addItem(ItemType::POTION_SPEED, 2);
    player().activeSlot = 0;

    EXPECT_FALSE(pressReachesWorld(slotX(1), 620.0f));
    EXPECT_EQ(player().activeSlot, 1);
    EXPECT_FALSE(player().hasBuff(game::BuffType::SPEED_BOOST)) << "a potion is only selected by the first tap";
    tap(slotX(1), 620.0f);
    EXPECT_TRUE(player().hasBuff(game::BuffType::SPEED_BOOST));
    EXPECT_EQ(player().itemCount(ItemType::POTION_SPEED), 1);
    EXPECT_EQ(player().activeSlot, 1);

    // Taken before the taps on the empty slot 5. The second tap there would use a held item; with
    // none, the log must not grow, so not even a refusal is shown.
    std::size_t const banners = view.hud.log.entries.size();
    tap(slotX(5), 620.0f);
    EXPECT_EQ(player().activeSlot, 5);
    tap(slotX(5), 620.0f);
    EXPECT_EQ(player().activeSlot, 5);
    EXPECT_EQ(view.hud.log.entries.size(), banners) << "an empty slot is not used";

    view.hudLayout.hotbarPrevRow = {350.0f, 600.0f, 30.0f, 40.0f};
    view.hudLayout.hotbarNextRow = {730.0f, 600.0f, 30.0f, 40.0f};
    for (auto [arrowX, from, to] : {std::tuple{360.0f, 0, 4}, std::tuple{360.0f, 3, 2}, std::tuple{740.0f, 4, 0},
                                    std::tuple{740.0f, 1, 2}}) {
        // The arrows wrap round the five rows: back from 0 gives 4, on from 4 gives 0. The strip
        // must not take the press, and neither must the world.
        player().hotbarRow = from;
        EXPECT_FALSE(pressReachesWorld(arrowX, 620.0f));
        EXPECT_EQ(player().hotbarRow, to) << "from row " << from;
    }
}

TEST_F(InputTest, TheHudButtonsActInTheirOrderOnOnePress) {
    game::HUD& hud = view.hud;
    game::HudLayout& layout = view.hudLayout;
    // Every button on one spot: each press acts on the first of the table.
    float const x = 500.0f, y = 300.0f;
    for (game::gui::Rect* button : {&layout.farmBtn, &layout.skillsBtn, &layout.inventoryBtn, &layout.craftingBtn,
                                    &layout.questBtn, &layout.charBtn, &layout.logBtn, &layout.pauseBtn,
                                    &layout.exitBtn, &layout.saveBtn})
        *button = game::gui::square(x, y, 40.0f);
    // Moves a button far off the view once it has been checked, which uncovers the next one in the
    // table at the same spot.
    auto away = [](game::gui::Rect& r) { r = game::gui::square(-5000.0f, -5000.0f, 40.0f); };

    // All ten buttons lie under this point, so what happens shows which one is asked first. Farm
    // and skills come first; each acts in place without opening a screen, so their effects are
    // checked through the HUD's flags.
    tap(x + 1.0f, y + 1.0f);
    EXPECT_TRUE(hud.farmMode);
    EXPECT_FALSE(hud.skillsOpen);
    layout.farmBtn = {};
    tap(x + 1.0f, y + 1.0f);
    EXPECT_TRUE(hud.skillsOpen);
    layout.skillsBtn = {};

    struct Screen {
        game::gui::Rect* button;
        char const* name;
    };
    for (Screen s : {Screen{&layout.inventoryBtn, "Inventory"}, Screen{&layout.craftingBtn, "Crafting"},
                     Screen{&layout.questBtn, "QuestLog"}, Screen{&layout.charBtn, "Character"},
                     Screen{&layout.logBtn, "MessageLog"}, Screen{&layout.pauseBtn, "Paused"}}) {
        // The buttons run from (500, 300) to (540, 340), and this is the far corner: the right and
        // bottom edges belong to them. The near corner is covered by the press on the exit button
        // below.
        down(x + 40.0f, y + 40.0f);  // edges count
        EXPECT_EQ(top(), s.name);
        EXPECT_EQ(view.states.size(), 2);
        // Back to the play screen before the next button, or the press would go to the screen just
        // opened. It also keeps the expected stack size at 2 for each round.
        view.states.pop();
        away(*s.button);
    }
    EXPECT_FALSE(play->exitDialogOpen);
    // Exit and save are the two buttons left on the spot, and exit comes first. It opens its
    // dialog inside the play screen, not as a state of its own.
    EXPECT_FALSE(pressReachesWorld(x, y));
    EXPECT_TRUE(play->exitDialogOpen);
    EXPECT_TRUE(hud.farmMode) << "nothing else acted";
    EXPECT_TRUE(hud.skillsOpen);
}

TEST_F(InputTest, AnOpenExitDialogClosesOnAnyPressOutsideItsSaveButton) {
    // Placed by hand since nothing is drawn here. With these numbers the save button answers at
    // (500, 520) and cancel at (700, 520); the presses in the tests depend on that.
    play->exitButtons = {400.0f, 660.0f, 500.0f, 220.0f, 40.0f};
    view.hudLayout.farmBtn = game::gui::square(100.0f, 100.0f, 40.0f);
    struct Case {
        char const* what;
        float x, y;
    };
    for (Case c : {Case{"cancel", 700.0f, 520.0f}, Case{"beside the buttons", 640.0f, 300.0f},
                   Case{"a HUD button under the dialog", 110.0f, 110.0f}}) {
        // Each case starts with the dialog open again, because the press before closed it. A
        // closing press is used up: it starts no press on the world, and the farm button lying
        // under the third point does not toggle.
        play->exitDialogOpen = true;
        EXPECT_FALSE(pressReachesWorld(c.x, c.y)) << c.what;
        EXPECT_FALSE(play->exitDialogOpen) << c.what;
        EXPECT_FALSE(view.hud.farmMode) << c.what;
    }
}

// Escape and Back close the exit dialog the HUD's button opened, silently
// as its cancel does, and nothing more; with it closed Escape pauses again
// and Back is not the play screen's.
TEST_F(InputTest, EscapeAndBackCloseTheOpenExitDialogFirst) {
    view.hudLayout.exitBtn = game::gui::square(500.0f, 300.0f, 40.0f);
    for (int key : {int{input::kKeyEscape}, int{input::kKeyBack}}) {
        EXPECT_FALSE(pressReachesWorld(510.0f, 310.0f));
        ASSERT_TRUE(play->exitDialogOpen) << key;
        // Forgets the sounds made while opening the dialog, so the check below covers the closing
        // alone.
        game::SoundManagerProbe::silence(view.soundManager);
        EXPECT_TRUE(view.onKeyDown(key)) << key;
        view.onKeyUp(key);
        EXPECT_FALSE(play->exitDialogOpen) << key;
        EXPECT_EQ(top(), "Playing") << key;
        EXPECT_EQ(view.states.size(), 1) << key;
        EXPECT_TRUE(sounds().empty()) << key;
    }
    // False means the key was not handled. With the dialog closed, the play screen leaves Back to
    // its caller, while Escape is still its own and opens the pause screen.
    EXPECT_FALSE(view.onKeyDown(input::kKeyBack));
    EXPECT_TRUE(view.onKeyDown(input::kKeyEscape));
    EXPECT_EQ(top(), "Paused");

    // Opened, cancelled by a press, opened again: one Escape closes it.
    view.states.pop();
    EXPECT_FALSE(pressReachesWorld(510.0f, 310.0f));
    play->exitButtons = {400.0f, 660.0f, 500.0f, 220.0f, 40.0f};
    // The dialog is closed by a press this time and then opened again. One Escape must still be
    // enough for it, and the next one must reach the pause screen, so no trace of the earlier
    // closing may remain.
    EXPECT_FALSE(pressReachesWorld(700.0f, 520.0f));
    ASSERT_FALSE(play->exitDialogOpen);
    EXPECT_FALSE(pressReachesWorld(510.0f, 310.0f));
    ASSERT_TRUE(play->exitDialogOpen);
    EXPECT_TRUE(view.onKeyDown(input::kKeyEscape));
    EXPECT_FALSE(play->exitDialogOpen);
    EXPECT_EQ(top(), "Playing");
    EXPECT_TRUE(view.onKeyDown(input::kKeyEscape));
    EXPECT_EQ(top(), "Paused");
}

// The skills list the 📊 button opened is closed by Escape or Back before
// the pause screen opens, silently as its button closes it; an exit dialog
// opened over it closes first.
TEST_F(InputTest, EscapeAndBackCloseTheSkillsListBeforePausing) {
    view.hudLayout.skillsBtn = game::gui::square(100.0f, 100.0f, 40.0f);
    view.hudLayout.exitBtn = game::gui::square(500.0f, 300.0f, 40.0f);
    for (int key : {int{input::kKeyEscape}, int{input::kKeyBack}}) {
        tap(110.0f, 110.0f);
        ASSERT_TRUE(view.hud.skillsOpen) << key;
        game::SoundManagerProbe::silence(view.soundManager);
        EXPECT_TRUE(view.onKeyDown(key)) << key;
        view.onKeyUp(key);
        EXPECT_FALSE(view.hud.skillsOpen) << key;
        EXPECT_EQ(top(), "Playing") << key;
        EXPECT_EQ(view.states.size(), 1) << key;
        EXPECT_TRUE(sounds().empty()) << key;
    }
    EXPECT_FALSE(view.onKeyDown(input::kKeyBack)) << "nothing left to close";

    tap(110.0f, 110.0f);
    // With both open, each Escape closes one thing: first the dialog, then the skills list, and
    // the third opens the pause screen. The list must survive the first key.
    EXPECT_FALSE(pressReachesWorld(510.0f, 310.0f));
    ASSERT_TRUE(play->exitDialogOpen);
    ASSERT_TRUE(view.hud.skillsOpen);
    EXPECT_TRUE(view.onKeyDown(input::kKeyEscape));
    EXPECT_FALSE(play->exitDialogOpen);
    EXPECT_TRUE(view.hud.skillsOpen);
    EXPECT_TRUE(view.onKeyDown(input::kKeyEscape));
    EXPECT_FALSE(view.hud.skillsOpen);
    EXPECT_EQ(top(), "Playing");
    EXPECT_TRUE(view.onKeyDown(input::kKeyEscape));
    EXPECT_EQ(top(), "Paused");
}

// The save keys and buttons write the slot in use, 1 here, of a game whose
// saves store starts empty.
struct SaveKeysTest : InputTest {
    // Emptying slots 0 to 3 lets a test take a missing key as proof that nothing was written. The
    // quit request is read and cleared by free functions, outside the view, so one left by another
    // test would otherwise be seen here.
    void SetUp() override {
        InputTest::SetUp();
        for (int slot = 0; slot <= 3; ++slot) ASSERT_TRUE(view.saveManager.deleteSlot(slot));
        view.saveSlot = 1;
        game::clearQuitRequest();
    }
    // GoogleTest runs this also after a failed ASSERT, so a test that stops halfway still has its
    // blocking folder removed and its quit request cleared. It is called whether or not the
    // commits were blocked.
    void TearDown() override {
        unblockCommits();
        game::clearQuitRequest();
        InputTest::TearDown();
    }
    std::string blocker() const { return view.saveManager.savePath() + ".tmp"; }
    // A folder where the store's temporary file must go fails every commit.
    void blockCommits() { ASSERT_TRUE(platform::fs::ensureDir(blocker() + "/x")); }
    void unblockCommits() {
        // The inner folder goes first, so that the outer one is empty when its turn comes.
        platform::fs::remove(blocker() + "/x");
        platform::fs::remove(blocker());
    }
    std::string stored(std::string const& key) {
        // Opens the store afresh from the data directory instead of asking the view's own, so it
        // shows what was committed and not what is merely held in memory. A missing key reads as
        // "-".
        platform::Prefs const disk = platform::openSaves(paths::dataDir());
        return disk.getString(key, "-");
    }
    // Colour of the failed save message, kept apart from kInfo so a failure cannot be counted as a
    // notice.
    static constexpr std::uint32_t kFailed = 0xffdc5a3cu;
};

TEST_F(SaveKeysTest, F5SavesIntoTheSlotInUseAndSaysSo) {
    // F5 takes the time from the view. The save button, tested below, takes it from the play
    // screen's clock; the stored s1_day_timer tells which one was used.
    view.timeOfDay = 432.0f;
    game::SoundManagerProbe::silence(view.soundManager);
    EXPECT_TRUE(view.onKeyDown(input::kKeyF5));
    EXPECT_EQ(stored("s1_exists"), "true");
    EXPECT_EQ(stored("s1_day_timer"), "432") << "the view's time of day";
    EXPECT_EQ(stored("s3_exists"), "-") << "no automatic save";
    EXPECT_EQ(logged("💾 Gespeichert", kInfo), 1);
    EXPECT_EQ(sounds(), std::vector<std::string>{"complete"});
    EXPECT_EQ(view.hud.saveIconTimer, 0.0f);

    // Blocked after a good save, so the messages can be told apart: the failure appears once, the
    // success count stays at 1 and no sound is played.
    blockCommits();
    game::SoundManagerProbe::silence(view.soundManager);
    // Captures what the expected failure may write to stderr, to keep it out of the test's output.
    // The text itself is not checked.
    testing::internal::CaptureStderr();
    EXPECT_TRUE(view.onKeyDown(input::kKeyF5));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(logged("⚠ Speichern fehlgeschlagen!", kFailed), 1);
    EXPECT_EQ(logged("💾 Gespeichert", kInfo), 1) << "no second success";
    EXPECT_TRUE(sounds().empty());
}

TEST_F(SaveKeysTest, TheSaveButtonSavesWithThePlayScreensClockAndBlinksOnlyForASave) {
    view.hudLayout.saveBtn = game::gui::square(500.0f, 300.0f, 40.0f);
    // Two different times on purpose: 777 in the store can come from the play screen's clock
    // alone, and 5 would mean that the view's time was saved.
    play->clock.timeOfDay = 777.0f;
    view.timeOfDay = 5.0f;
    game::SoundManagerProbe::silence(view.soundManager);
    EXPECT_FALSE(pressReachesWorld(510.0f, 310.0f));
    EXPECT_EQ(stored("s1_day_timer"), "777");
    EXPECT_EQ(logged("💾 Gespeichert", kInfo), 1);
    EXPECT_EQ(sounds(), std::vector<std::string>{"complete"});
    EXPECT_EQ(view.hud.saveIconTimer, 2.0f);

    // The good save before set the blink timer to 2. It is cleared here, since otherwise the check
    // after the failed save could not tell whether that one started it again.
    view.hud.saveIconTimer = 0.0f;
    blockCommits();
    testing::internal::CaptureStderr();
    tap(510.0f, 310.0f);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(logged("⚠ Speichern fehlgeschlagen!", kFailed), 1);
    EXPECT_EQ(view.hud.saveIconTimer, 0.0f);
}

TEST_F(SaveKeysTest, SaveAndQuitSavesThenSavesAutomaticallyThenAsksToQuit) {
    play->exitButtons = {400.0f, 660.0f, 500.0f, 220.0f, 40.0f};
    play->clock.timeOfDay = 900.0f;
    // The failing round comes first: the dialog closes and the failure is shown, but no quit is
    // asked for, so the player stays in a game that is not on disk. After unblocking, the same tap
    // saves to slot 1, then to slot 3, and only then requests the quit.
    blockCommits();
    play->exitDialogOpen = true;
    testing::internal::CaptureStderr();
    tap(500.0f, 520.0f);
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(game::menuQuitRequested()) << "a game that did not reach the disk is not left";
    EXPECT_FALSE(play->exitDialogOpen);
    EXPECT_EQ(logged("⚠ Speichern fehlgeschlagen!", kFailed), 1);
    EXPECT_EQ(view.hud.banners.back().colour, kFailed);

    unblockCommits();
    play->exitDialogOpen = true;
    tap(500.0f, 520.0f);
    EXPECT_TRUE(game::menuQuitRequested());
    EXPECT_EQ(stored("s1_day_timer"), "900");
    EXPECT_EQ(stored("s3_name"), "Auto-Speichern");
    // The automatic save in slot 3 records which slot the game belongs to. The slot in use itself
    // stays 1, so writing the automatic copy does not move the game there.
    EXPECT_EQ(stored("auto_save_source_slot"), "1");
    EXPECT_EQ(view.saveSlot, 1);
    EXPECT_EQ(view.states.size(), 1);
}

TEST_F(SaveKeysTest, F9WithNothingSavedChangesNothing) {
    // A timestamp without the "exists" entry: the slot still counts as empty. The ten minutes it
    // lies back would show up in secondsSinceSave if the key went on to read the slot.
    view.saveManager.store().putInt("s1_timestamp", static_cast<int>(std::time(nullptr)) - 600);
    view.hud.day = 6;
    // A selected fence, a running activity and the world's address are set up as witnesses. A load
    // that was begun and then given up would replace or drop at least one of them.
    WorldObject* const fence = world().objects.add(ObjectType::FENCE, 30, 20);
    play->select(fence);
    Toucher* const activity = useToucher("Walking");
    game::World const* const before = view.world.get();
    EXPECT_TRUE(view.onKeyDown(input::kKeyF9));
    EXPECT_EQ(logged("Kein Spielstand da", kInfo), 1);
    EXPECT_EQ(view.saveManager.secondsSinceSave, 0.0f);
    EXPECT_EQ(view.hud.day, 6);
    EXPECT_EQ(view.world.get(), before);
    EXPECT_EQ(view.states.top(), play);
    EXPECT_EQ(play->selectedObject(), fence);
    EXPECT_EQ(play->subState.get(), activity);
}

// A game that plays in the automatic slot alone (every row used, as --play
// then starts one) has no save of its own before its first: F9 says so and
// changes nothing, never opening the other game slot 3 holds. After its
// first automatic save F9 reads that save back.
TEST_F(SaveKeysTest, F9OpensOnlyTheGameBeingPlayed) {
    platform::Prefs& store = view.saveManager.store();
    std::string const other = game::newGameId();
    // All four slots claim to hold a game of 30 days under a foreign id. Opening any of them would
    // show as day 30 or as another gameId.
    for (int slot = 0; slot <= 3; ++slot) {
        std::string const p = "s" + std::to_string(slot) + "_";
        store.putString(p + "exists", "true");
        store.putString(p + "game_id", other);
        store.putInt(p + "day_count", 30);
    }
    ASSERT_TRUE(store.commit());
    // With no free slot among 0 to 2, the new game is given slot 3, the automatic one, which still
    // holds the other game at this point.
    view.saveSlot = view.saveManager.slotForNewGame();
    ASSERT_EQ(view.saveSlot, 3);
    std::string const ours = view.gameId;
    view.hud.day = 2;
    game::World const* const before = view.world.get();
    EXPECT_TRUE(view.onKeyDown(input::kKeyF9));
    EXPECT_EQ(logged("Kein Spielstand da", kInfo), 1);
    EXPECT_EQ(view.gameId, ours);
    EXPECT_EQ(view.world.get(), before);
    EXPECT_EQ(view.hud.day, 2);
    EXPECT_EQ(view.states.top(), play);

    // This save puts the game's own id into slot 3 in place of the foreign one. The same key that
    // was refused before now loads it, and the day is 2, not 30.
    ASSERT_TRUE(view.saveManager.saveGame(view, view.timeOfDay, game::SaveKind::Automatic));
    EXPECT_TRUE(view.onKeyDown(input::kKeyF9));
    EXPECT_EQ(logged("💾 Geladen", kInfo), 1);
    EXPECT_EQ(view.gameId, ours);
    EXPECT_EQ(view.hud.day, 2);
    EXPECT_EQ(view.saveSlot, 3);
}

// F9 ends with the game a load of the slot from the menu gives: a fresh game
// with the slot read into it, on a new play screen at the saved time of day.
// What the game gained since the save (a guard dog, a fence) is gone, and the
// time since the save, which was played, is not replayed.
TEST_F(SaveKeysTest, F9PlaysTheSlotInUseAsALoadFromTheMenuDoes) {
    view.hud.day = 9;
    view.timeOfDay = 1234.0f;
    ASSERT_TRUE(view.saveManager.save(view, view.timeOfDay, 1, ""));
    // Dates the save back by ten minutes. If the load made up for time passed since then, the
    // clock would not stand at 1234 plus one frame at the end.
    view.saveManager.store().putInt("s1_timestamp", static_cast<int>(std::time(nullptr)) - 600);

    // From here on the game differs from the saved one in day, time, dog, fence, selection and
    // activity, so each check after the load can tell old from new.
    view.hud.day = 11;
    view.timeOfDay = 10.0f;
    player().hasGuardDog = true;
    // The dog is not created by setting the flag; a frame has to run for the world to get one.
    view.update(kFrame);
    ASSERT_NE(world().guardDog, nullptr) << "the dog comes with the purchase";
    play->select(view.world->objects.add(ObjectType::FENCE, 30, 20));
    useToucher("Fishing");
    game::SoundManagerProbe::silence(view.soundManager);
    EXPECT_TRUE(view.onKeyDown(input::kKeyF9));
    // The running activity is ended properly, exit before deletion, although the whole screen that
    // holds it is being replaced.
    EXPECT_EQ(log, (std::vector<std::string>{"Fishing:exit", "Fishing:deleted"}));
    ASSERT_EQ(view.states.size(), 1);
    ASSERT_EQ(top(), "Playing");
    auto* const loaded = static_cast<PlayingState*>(view.states.top());
    EXPECT_NE(loaded, play) << "a play screen of its own";
    // The old screen is gone after the load, so the fixture's pointer has to follow the new one
    // before it is used again.
    play = loaded;
    EXPECT_FALSE(player().hasGuardDog);
    EXPECT_EQ(world().guardDog, nullptr);
    EXPECT_EQ(world().objects.objectAt(30, 20), nullptr);
    EXPECT_EQ(play->selectedObject(), nullptr);
    EXPECT_STREQ(play->subState->name(), "Idle");
    EXPECT_EQ(view.hud.day, 9);
    EXPECT_EQ(view.saveSlot, 1);
    EXPECT_EQ(logged("💾 Geladen", kInfo), 1);
    EXPECT_EQ(sounds(), std::vector<std::string>{"complete"});

    view.update(kFrame);
    EXPECT_FLOAT_EQ(play->clock.timeOfDay, 1234.0f + kFrame) << "on from the loaded time, nothing replayed";
    EXPECT_EQ(world().guardDog, nullptr) << "the loaded game owns no dog";
}

TEST_F(InputTest, TheBuildPanelArrowsStepTheirPieceAndAPressBesideThemFallsThrough) {
    play->fenceArrows = {100.0f, 300.0f, 60.0f, 34.0f, 34.0f};
    struct Step {
        float x;
        int from, to;
    };
    // Eight fence pieces, wrapping at both ends: back from 0 gives 7, on from 7 gives 0. The
    // arrows are 34 px wide from x 100 and x 300, so 134 and 334 are their right edges and y 60 is
    // their top edge; all of these still count.
    for (Step s : {Step{100.0f, 0, 7}, Step{134.0f, 7, 6}, Step{300.0f, 7, 0}, Step{334.0f, 3, 4}}) {
        view.fenceVariant = s.from;
        EXPECT_FALSE(pressReachesWorld(s.x, 60.0f));
        EXPECT_EQ(view.fenceVariant, s.to) << "fence arrow at x " << s.x;
    }
    EXPECT_TRUE(sounds().empty()) << "the click of the arrows is silent";

    // A size of zero switches the fence arrows off. The wall arrows are put at the same place, and
    // without this the fence ones could take the press.
    play->fenceArrows.size = 0.0f;
    play->wallArrows = {100.0f, 300.0f, 60.0f, 34.0f, 34.0f};
    struct WallStep {
        int count;
        float x;
        int from, to;
    };
    // The wall arrows wrap by the number of pieces on offer: back from 0 gives 7 of 8, 3 of 4, 5
    // of 6. With a count of 0 the step must not divide by it or run past the end; the variant goes
    // to 0.
    for (WallStep s : {WallStep{8, 110.0f, 0, 7}, WallStep{8, 310.0f, 7, 0}, WallStep{4, 110.0f, 0, 3},
                       WallStep{4, 310.0f, 3, 0}, WallStep{6, 110.0f, 0, 5}, WallStep{0, 310.0f, 3, 0}}) {
        play->wallPieceCount = s.count;
        view.wallVariant = s.from;
        EXPECT_FALSE(pressReachesWorld(s.x, 94.0f));  // the bottom edge counts
        EXPECT_EQ(view.wallVariant, s.to) << s.count << " pieces from " << s.from;
    }

    // Between the arrows, or beside their row, the press reaches the world.
    for (auto [x, y] : {std::pair{200.0f, 70.0f}, std::pair{110.0f, 95.0f}}) {
        // Neither point is on an arrow: x 200 lies between 134 and 300, and y 95 is one pixel
        // below the bottom edge at 94. The panel does not swallow such a press.
        view.wallVariant = 2;
        EXPECT_TRUE(pressReachesWorld(x, y)) << x << ", " << y;
        EXPECT_EQ(view.wallVariant, 2);
    }
}

TEST_F(InputTest, TheTutorialPanelPagesTogglesClosesAndStoresTheSettings) {
    game::HudLayout& hud = view.hudLayout;
    hud.tutorialPanel = {900.0f, 400.0f, 300.0f, 150.0f};
    hud.tutorialPrevBtn = game::gui::square(1020.0f, 405.0f, 20.0f);
    hud.tutorialNextBtn = game::gui::square(1050.0f, 405.0f, 20.0f);
    hud.tutorialToggleBtn = game::gui::square(1100.0f, 405.0f, 20.0f);
    hud.tutorialCloseBtn = game::gui::square(1150.0f, 405.0f, 20.0f);
    // Set so that the read below can tell a stored value from a missing one: there each checked
    // value is read with a default that differs from what is expected.
    view.virtualStick = true;
    view.darknessEnabled = false;
    view.dayLength = 1320.0f;
    view.soundManager.sfxVolume = 0.4f;

    game::TutorialScene const scene{player(), world(), view.saveManager, view.saveSlot};
    int const first = view.tutorial.shownIndex(scene);
    tap(1060.0f, 410.0f);
    EXPECT_EQ(view.tutorial.shownIndex(scene), first + 1);
    tap(1030.0f, 410.0f);
    EXPECT_EQ(view.tutorial.shownIndex(scene), first);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"btn_click", "btn_click"}));

    ASSERT_TRUE(view.tutorial.expanded);
    tap(1110.0f, 410.0f);
    EXPECT_FALSE(view.tutorial.expanded);
    {
        // Read back through a store of its own, which shows that the toggle wrote the settings to
        // disk at once. It writes the whole set, volumes and day length included, and not just the
        // tutorial's flag.
        platform::Prefs stored = platform::openSettings(paths::dataDir());
        for (char const* key : {"music_volume", "sfx_volume", "ui_scale", "language", "virtual_stick", "night_system",
                                "day_length_sec", "tutorial_expanded", "tutorial_dismissed"})
            EXPECT_TRUE(stored.has(key)) << key;
        EXPECT_FALSE(stored.getBool("tutorial_expanded", true));
        EXPECT_FALSE(stored.getBool("tutorial_dismissed", true));
        EXPECT_TRUE(stored.getBool("virtual_stick", false));
        EXPECT_FALSE(stored.getBool("night_system", true));
        EXPECT_FLOAT_EQ(stored.getFloat("day_length_sec", 0.0f), 1320.0f);
        EXPECT_FLOAT_EQ(stored.getFloat("sfx_volume", 0.0f), 0.4f);
    }

    tap(1160.0f, 410.0f);
    EXPECT_TRUE(view.tutorial.hidden);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"btn_click", "btn_click", "btn_click", "ui_close"}));
    EXPECT_TRUE(platform::openSettings(paths::dataDir()).getBool("tutorial_dismissed", false));

    // Elsewhere in the panel the press is swallowed; without a panel it
    // reaches the world.
    down(950.0f, 500.0f);
    EXPECT_FALSE(play->pressActive);
    // The toggle button keeps its place, but with an empty panel it no longer takes a press. The
    // point that collapsed the panel before now reaches the world, and expanded stays true.
    hud.tutorialPanel = {};
    view.tutorial.expanded = true;
    down(1110.0f, 410.0f);
    EXPECT_TRUE(play->pressActive);
    EXPECT_TRUE(view.tutorial.expanded);
}

// A selected piece on (30, 20) with its build bar: rotate at (100, 100),
// remove at (150, 100), open and close at (200, 100), 40 px each.
struct BuildBarTest : InputTest {
    WorldObject* selectNew(ObjectType type, int dir = 0) {
        WorldObject* o = world().objects.add(type, 30, 20);
        o->fenceDir = dir;
        // A finished piece, so that the build bar deals with a standing object and the rotation
        // tests can check that a replacement is finished too.
        o->constructionDaysLeft = 0;
        play->select(o);
        // The bar would get its places when drawn; here they are given for every kind, even those
        // that do not have the button. What a press does is thus decided by the kind of piece, not
        // by whether a position was set.
        play->objectButtonSize = 40.0f;
        play->rotateButtonPos = {100.0f, 100.0f};
        play->removeButtonPos = {150.0f, 100.0f};
        play->gateButtonPos = {200.0f, 100.0f};
        return o;
    }
    void rotate() { tap(120.0f, 120.0f); }
    // Counts all objects on the piece's tile, which catches a rotation that adds the new shape
    // without taking the old one away.
    int objectsOnTile() const {
        int n = 0;
        for (auto const& o : view.world->objects.all())
            if (o->x() == 30 && o->y() == 20) ++n;
        return n;
    }
    // Reads through the selection, so it must not be null; the rotation loops assert that first.
    std::pair<ObjectType, int> shape() const { return {play->selected->type, play->selected->fenceDir}; }
};

TEST_F(BuildBarTest, RotatingAFenceVisitsItsEightShapes) {
    selectNew(ObjectType::FENCE);
    using S = std::pair<ObjectType, int>;
    // The order of the turns from a straight fence in direction 0: its other direction, the four
    // corners, the two gates, then back to the start. Fence, corner and gate are separate object
    // types, so some turns change the direction and others replace the object.
    std::vector<S> const expected = {{ObjectType::FENCE, 1},        {ObjectType::FENCE_CORNER, 0},
                                     {ObjectType::FENCE_CORNER, 1}, {ObjectType::FENCE_CORNER, 2},
                                     {ObjectType::FENCE_CORNER, 3}, {ObjectType::GATE, 0},
                                     {ObjectType::GATE, 1},         {ObjectType::FENCE, 0}};
    for (S const& s : expected) {
        // Fills the walk cache before each turn, so the question after it is put to a cache that
        // already existed. A replacement must not leave the tile open in it.
        world().ground.ensureWalkCache();
        rotate();
        ASSERT_NE(play->selected, nullptr) << "a replaced piece stays selected";
        EXPECT_EQ(shape(), s);
        // Selection is kept as a pointer and an id. When a turn replaces the object both have to
        // move on to the new one, or the next lookup would treat the selection as gone.
        EXPECT_EQ(world().objects.byId(play->selectedId), play->selected);
        EXPECT_EQ(play->selected->constructionDaysLeft, 0);
        EXPECT_EQ(objectsOnTile(), 1);
        EXPECT_FALSE(world().ground.isWalkable(30, 20, false, false)) << "every shape blocks its tile";
    }
    EXPECT_TRUE(sounds().empty()) << "the click of the rotation is silent";
}

TEST_F(BuildBarTest, RotatingAWallVisitsItsSixShapesAndKeepsItsHealthWithinTheNewKind) {
    // Walls have no gate in their cycle, hence six shapes: two straight and four corners. The
    // damage of 700 must survive the change to a corner and back; a replacement that came with
    // full health would repair a wall for free.
    selectNew(ObjectType::WALL_BRICK)->buildingHealth = 700;
    using S = std::pair<ObjectType, int>;
    for (S const& s : {S{ObjectType::WALL_BRICK, 1}, S{ObjectType::WALL_BRICK_CORNER, 0},
                       S{ObjectType::WALL_BRICK_CORNER, 1}, S{ObjectType::WALL_BRICK_CORNER, 2},
                       S{ObjectType::WALL_BRICK_CORNER, 3}, S{ObjectType::WALL_BRICK, 0}}) {
        rotate();
        ASSERT_NE(play->selected, nullptr);
        EXPECT_EQ(shape(), s);
        EXPECT_EQ(play->selected->buildingHealth, 700);
    }
    EXPECT_EQ(objectsOnTile(), 1);

    // Health above the new kind's full health is cut to it.
    world().objects.remove(play->selected);
    // Direction 1 is the last straight one, so a single turn changes the kind, and that is where
    // the health is cut to the new kind's limit.
    selectNew(ObjectType::WALL_IRON, 1)->buildingHealth = 9000;
    rotate();
    EXPECT_EQ(shape(), (std::pair{ObjectType::WALL_IRON_CORNER, 0}));
    EXPECT_EQ(play->selected->buildingHealth, game::buildingMaxHealth(ObjectType::WALL_IRON_CORNER));
}

TEST_F(BuildBarTest, TheGateButtonOpensAndClosesAndKeepsTheSelection) {
    for (ObjectType type : {ObjectType::GATE, ObjectType::WALL_GATE}) {
        WorldObject* gate = selectNew(type);
        // Built on purpose so that there is something to invalidate: opening the gate changes
        // where one can walk, and the walk cache must be marked stale at once.
        world().ground.ensureWalkCache();
        tap(210.0f, 110.0f);
        EXPECT_TRUE(gate->gateOpen());
        EXPECT_FALSE(world().cacheState().walk);
        EXPECT_EQ(play->selected, gate);
        tap(210.0f, 110.0f);
        EXPECT_FALSE(gate->gateOpen());
        EXPECT_EQ(play->selected, gate);
        world().objects.remove(gate);
    }
    EXPECT_EQ(sounds(), (std::vector<std::string>{"ui_open", "ui_close", "ui_open", "ui_close"}));
}

TEST_F(BuildBarTest, RemovingGivesThePieceBackUnderItsReason) {
    std::vector<std::string> reasons;
    // Records the reason the player gives with each inventory change. It should be "Abgebaut"
    // during the removal alone, and the player's own reason is empty again afterwards.
    player().onInventoryChange = [&](ItemType, int, std::string const& reason) { reasons.push_back(reason); };
    struct Case {
        ObjectType type;
        ItemType item;
    };
    // What comes back depends on the piece: a fence corner is an item of its own, a wall corner
    // returns the plain wall it was built from, and a coil returns its own level.
    for (Case c : {Case{ObjectType::FENCE_CORNER, ItemType::FENCE_CORNER},
                   Case{ObjectType::WALL_BRICK_CORNER, ItemType::WALL_BRICK},
                   Case{ObjectType::TESLA_COIL_2, ItemType::TESLA_COIL_2}}) {
        selectNew(c.type);
        int const held = player().itemCount(c.item);
        tap(160.0f, 110.0f);
        EXPECT_EQ(objectsOnTile(), 0) << game::objectTypeId(c.type);
        EXPECT_EQ(player().itemCount(c.item), held + 1) << game::objectTypeId(c.type);
        EXPECT_EQ(play->selected, nullptr);
        EXPECT_EQ(play->selectedId, 0u);
        EXPECT_EQ(logged(game::itemName(c.item) + " aufgehoben", 0xffc8d2a0u), 1) << game::objectTypeId(c.type);
    }
    EXPECT_EQ(reasons, std::vector<std::string>(3, "Abgebaut"));
    EXPECT_EQ(player().inventoryReason, "") << "the reason before comes back";
    EXPECT_EQ(sounds(), std::vector<std::string>(3, "item_place"));

    // A kind with nothing to give back only loses its selection.
    selectNew(ObjectType::CHEST);
    tap(160.0f, 110.0f);
    EXPECT_EQ(objectsOnTile(), 1);
    EXPECT_EQ(play->selected, nullptr);
}

TEST_F(BuildBarTest, APressElsewhereOrOnAHiddenButtonOnlyDeselects) {
    view.hudLayout.farmBtn = game::gui::square(600.0f, 100.0f, 40.0f);
    WorldObject* fence = selectNew(ObjectType::FENCE);
    // On the farm button, yet the press is spent on dropping the selection. The same tap further
    // down, with nothing selected, does switch farm mode.
    tap(610.0f, 110.0f);
    EXPECT_EQ(play->selected, nullptr);
    EXPECT_FALSE(view.hud.farmMode) << "the press did nothing more";
    selectNew(ObjectType::GATE);
    EXPECT_FALSE(pressReachesWorld(900.0f, 500.0f)) << "not even on the world";
    EXPECT_EQ(play->selected, nullptr);
    tap(610.0f, 110.0f);
    EXPECT_TRUE(view.hud.farmMode);
    world().objects.remove(fence);

    // A wall gate and a coil have no rotate button, a fence no gate button.
    struct Case {
        ObjectType type;
        float x;
    };
    for (Case c : {Case{ObjectType::WALL_GATE, 120.0f}, Case{ObjectType::TESLA_COIL, 120.0f},
                   Case{ObjectType::FENCE, 220.0f}}) {
        WorldObject* o = selectNew(c.type);
        // Pressed where the button would be. For these kinds it counts as a press beside the bar:
        // the selection goes, while type, direction and gate stay as they were.
        tap(c.x, 120.0f);
        EXPECT_EQ(play->selected, nullptr) << game::objectTypeId(c.type);
        EXPECT_EQ(o->type, c.type);
        EXPECT_EQ(o->fenceDir, 0);
        EXPECT_FALSE(o->gateOpen());
        world().objects.remove(o);
    }
}

TEST_F(BuildBarTest, ASelectionNeverOutlivesItsObjectOrItsWorld) {
    view.hudLayout.farmBtn = game::gui::square(600.0f, 100.0f, 40.0f);
    WorldObject* fence = selectNew(ObjectType::FENCE);
    world().objects.remove(fence);
    // The lookup does the cleaning: it finds that the object is gone and clears the stored pointer
    // too, which the next line reads directly. The stored pointer must not be followed without
    // this check once objects may have been removed.
    EXPECT_EQ(play->selectedObject(), nullptr);
    EXPECT_EQ(play->selected, nullptr);

    // The first press after the object went acts as if nothing was selected.
    fence = selectNew(ObjectType::FENCE);
    world().objects.remove(fence);
    // Here nobody asked for the selection in between, so the press itself has to notice that the
    // object is gone. It then goes on to the farm button instead of being used up as a deselecting
    // press.
    tap(610.0f, 110.0f);
    EXPECT_TRUE(view.hud.farmMode);
    EXPECT_EQ(play->selected, nullptr);

    selectNew(ObjectType::FENCE);
    view.recreateWorld(64, 64);
    EXPECT_EQ(play->selectedObject(), nullptr) << "a new world";

    selectNew(ObjectType::GATE);
    view.resetWorld();
    // After a new game it is the frame's update that drops the old selection; no press or lookup
    // is made in between.
    view.update(kFrame);
    EXPECT_EQ(play->selected, nullptr) << "a new game";
}

// The chest opens its screen, a sprinkler the screen of its tile, a fence is
// picked for the build buttons: each shows which object the key reached.
TEST_F(InputTest, UseKeysHandTheFirstObjectBesideThePlayerToTheIdleActivity) {
    world().objects.add(ObjectType::CHEST, 21, 20);                         // right
    WorldObject* fence = world().objects.add(ObjectType::FENCE, 20, 19);  // up
    world().objects.add(ObjectType::SPRINKLER, 20, 21);                     // down
    // Uses what is beside the player and hands the outcome over; the name
    // of the screen it left, "Playing" for none.
    auto use = [&](int key, game::FaceDir facing) {
        player().faceDir = facing;
        EXPECT_TRUE(view.onKeyDown(key));
        view.onKeyUp(key);
        view.update(kFrame);
        std::string const screen = top();
        // Takes the opened screen away again, so that the next key reaches the play screen.
        if (screen != "Playing") view.states.pop();
        return screen;
    };
    EXPECT_EQ(use(input::kKeyEnter, game::FaceDir::RIGHT), "Chest");
    view.update(kFrame);
    EXPECT_EQ(use(input::kKeySpace, game::FaceDir::DOWN), "FarmTile");
    view.update(kFrame);
    // Nothing stands on the left, so the other sides are tried, and the player turns to the one
    // that was found. The sprinkler below is left out because the player does not face down.
    EXPECT_EQ(use(input::kKeyE, game::FaceDir::LEFT), "Playing");
    EXPECT_EQ(play->selected, fence) << "nothing on the left, so up";
    EXPECT_EQ(player().faceDir, game::FaceDir::UP);

    // Down is probed only when facing it; then up, left and right.
    world().objects.clear();
    view.update(kFrame);
    world().objects.add(ObjectType::SPRINKLER, 20, 21);
    world().objects.add(ObjectType::CHEST, 21, 20);
    fence = world().objects.add(ObjectType::FENCE, 19, 20);
    EXPECT_EQ(use(input::kKeyE, game::FaceDir::UP), "Playing");
    EXPECT_EQ(play->selected, fence);
    EXPECT_EQ(player().faceDir, game::FaceDir::LEFT);

    // With the sprinkler below as the only object and the player facing up, the key finds nothing:
    // a notice appears and the facing stays as it was.
    world().objects.clear();
    world().objects.add(ObjectType::SPRINKLER, 20, 21);
    view.update(kFrame);
    EXPECT_EQ(use(input::kKeyE, game::FaceDir::UP), "Playing");
    EXPECT_EQ(play->selectedObject(), nullptr);
    EXPECT_EQ(player().faceDir, game::FaceDir::UP);
    EXPECT_EQ(logged("Hier ist nichts zum Benutzen", kInfo), 1);
}

TEST_F(InputTest, UseKeysDoNothingWhileAnotherActivityRunsButAreStillHandled) {
    world().objects.add(ObjectType::CHEST, 21, 20);
    player().faceDir = game::FaceDir::RIGHT;
    for (char const* name : {"Walking", "Farming", "Gathering", "Fishing"}) {
        useToucher(name);
        // The keys are swallowed even though they do nothing, and the chest beside the player
        // stays closed. The notice that there is nothing to use must not appear either, since no
        // search took place.
        for (int key : {input::kKeyEnter, input::kKeySpace, input::kKeyE}) EXPECT_TRUE(view.onKeyDown(key)) << name;
        view.update(kFrame);
        EXPECT_EQ(top(), "Playing") << name;
    }
    EXPECT_EQ(logged("Hier ist nichts zum Benutzen", kInfo), 0);
}

TEST_F(InputTest, TheOtherKeysOfThePlayScreen) {
    EXPECT_TRUE(view.onKeyDown(input::kKeyF));
    EXPECT_TRUE(view.hud.farmMode);
    EXPECT_TRUE(view.onKeyDown(input::kKeyF));
    EXPECT_FALSE(view.hud.farmMode);

    struct Case {
        int key;
        char const* screen;
    };
    for (Case c :
         {Case{input::kKeyI, "Inventory"}, Case{input::kKeyEscape, "Paused"}, Case{input::kKeyF2, "SlotSelect"}}) {
        EXPECT_TRUE(view.onKeyDown(c.key));
        EXPECT_EQ(top(), c.screen);
        EXPECT_TRUE(view.onKeyDown(input::kKeyEscape)) << c.screen << " closes on Escape";
        EXPECT_EQ(top(), "Playing");
    }
    for (int key : {int{input::kKeyF3}, int{input::kKeyBack}, 7, int{input::kKeyS}}) {
        EXPECT_FALSE(view.onKeyDown(key)) << key;
        // Releases the key again, so it does not stay held for the next round.
        view.onKeyUp(key);
    }
    EXPECT_EQ(view.states.size(), 1);
}

TEST_F(InputTest, ARightClickOnAHeldSlotAsksToTakeTheItemOutOfTheHotbar) {
    drawHotbar();
    player().hotbarRow = 2;
    // Row 2 begins at index 16. The sword at index 3 is in the same column of row 0 and must
    // survive, which would not be so if the slot were cleared by its column alone.
    player().hotbar[16 + 3] = ItemType::AXE;
    player().hotbar[3] = ItemType::SWORD;  // the same column in another row
    player().addItem(ItemType::AXE, 1);
    int const axes = player().itemCount(ItemType::AXE);

    EXPECT_FALSE(view.onRightClick(slotX(4), 620.0f)) << "an empty slot";
    EXPECT_FALSE(view.onRightClick(100.0f, 100.0f)) << "off the hotbar";
    EXPECT_EQ(view.states.size(), 1);

    EXPECT_TRUE(view.onRightClick(slotX(3), 620.0f));
    EXPECT_EQ(top(), "Confirm");
    // Escape answers no and Enter yes, so both ways out of the question are tried on the same
    // slot. Taking the item out of the hotbar changes the shortcut; the count in the backpack does
    // not move.
    EXPECT_TRUE(view.onKeyDown(input::kKeyEscape));  // no
    EXPECT_EQ(top(), "Playing");
    EXPECT_EQ(player().hotbar[16 + 3], ItemType::AXE);

    EXPECT_TRUE(view.onRightClick(slotX(3), 620.0f));
    EXPECT_TRUE(view.onKeyDown(input::kKeyEnter));  // yes
    EXPECT_EQ(top(), "Playing");
    EXPECT_EQ(player().hotbar[16 + 3], game::kNoItem);
    EXPECT_EQ(player().hotbar[3], ItemType::SWORD);
    EXPECT_EQ(player().itemCount(ItemType::AXE), axes) << "the item stays in the backpack";
    EXPECT_EQ(logged("Aus der Leiste genommen", kInfo), 1);
}

TEST_F(InputTest, TheAttackReportNamesTheDirectionAndTheBuilding) {
    placePlayer(30, 30);
    struct Case {
        int dx, dy;
        ObjectType type;
        char const* text;
    };
    // Offsets of the building from the player, with y growing to the south. 5 against 2 and 4
    // against 2 count as one direction, 3 against 2 as a diagonal. A building on the player's own
    // tile is reported as south.
    Case const cases[] = {
        {5, -2, ObjectType::FENCE, "⚔ Angriff im Osten: Zaun!"},
        {-5, 2, ObjectType::FENCE, "⚔ Angriff im Westen: Zaun!"},
        {2, -4, ObjectType::FENCE, "⚔ Angriff im Norden: Zaun!"},
        {0, 0, ObjectType::FENCE, "⚔ Angriff im Süden: Zaun!"},
        {2, 3, ObjectType::FENCE, "⚔ Angriff im Südosten: Zaun!"},
        {3, -3, ObjectType::FENCE, "⚔ Angriff im Nordosten: Zaun!"},
        {-3, -2, ObjectType::FENCE, "⚔ Angriff im Nordwesten: Zaun!"},
        {-1, 1, ObjectType::FENCE, "⚔ Angriff im Südwesten: Zaun!"},
    };
    for (Case const& c : cases) {
        WorldObject* o = world().objects.add(c.type, 30 + c.dx, 30 + c.dy);
        play->announceAttack(o);
        EXPECT_EQ(logged(c.text, 0xffffaa46u), 1) << c.dx << ", " << c.dy;
        world().objects.remove(o);
    }

    struct What {
        ObjectType type;
        std::string name;
    };
    for (What const& w : {What{ObjectType::WALL_IRON_CORNER, game::itemName(ItemType::WALL_IRON)},
                          What{ObjectType::TESLA_COIL_3, game::itemName(ItemType::TESLA_COIL_3)},
                          What{ObjectType::CHICKEN_COOP, game::itemName(ItemType::BUILDING_CHICKEN_COOP)},
                          What{ObjectType::HUT, "ein Gebäude"}}) {
        WorldObject* o = world().objects.add(w.type, 40, 30);
        // Ends the waiting time of the report before, so that each name is announced whatever was
        // reported last. All of them stand ten tiles to the right, hence the same direction.
        play->clock.attackAlertTimer = 0.0f;
        play->announceAttack(o);
        EXPECT_EQ(logged("⚔ Angriff im Osten: " + w.name + "!", 0xffffaa46u), 1) << w.name;
        world().objects.remove(o);
    }
    std::size_t const entries = view.hud.log.entries.size();
    // A null building is ignored without a log entry, so callers need not check for it.
    play->announceAttack(nullptr);
    EXPECT_EQ(view.hud.log.entries.size(), entries);
}

TEST_F(InputTest, TheSameBuildingIsReportedAgainOnlyAfterThirtySeconds) {
    placePlayer(30, 30);
    WorldObject* a = world().objects.add(ObjectType::WALL_BRICK, 36, 30);
    WorldObject* b = world().objects.add(ObjectType::WALL_BRICK, 30, 36);
    std::string const east = "⚔ Angriff im Osten: " + game::itemName(ItemType::WALL_BRICK) + "!";
    std::string const south = "⚔ Angriff im Süden: " + game::itemName(ItemType::WALL_BRICK) + "!";
    play->announceAttack(a);
    play->announceAttack(a);
    EXPECT_EQ(logged(east, 0xffffaa46u), 1);
    EXPECT_FLOAT_EQ(play->clock.attackAlertTimer, 30.0f);
    play->announceAttack(b);
    EXPECT_EQ(logged(south, 0xffffaa46u), 1) << "another building at once";
    // The screen remembers one building, the last reported. Reporting b made it forget a, so a is
    // announced again and its 30 seconds start anew.
    play->announceAttack(a);
    EXPECT_EQ(logged(east, 0xffffaa46u), 2) << "no longer the last one reported";

    // Leaves 0.1 s of the 30. The 5 s under the pause screen take nothing off, so the report is
    // still held back after them; the 0.2 s afterwards finish the wait.
    view.update(29.9f);
    play->announceAttack(a);
    EXPECT_EQ(logged(east, 0xffffaa46u), 2);

    // The cool-down waits while a screen covers the game.
    view.states.push(game::makePausedState(view));
    view.update(5.0f);
    play->announceAttack(a);
    EXPECT_EQ(logged(east, 0xffffaa46u), 2);
    view.states.pop();
    view.update(0.2f);
    play->announceAttack(a);
    EXPECT_EQ(logged(east, 0xffffaa46u), 3);
}

// A press on the world through the whole play screen: its update carries
// out what the idle activity made of the press (a walk, a walk that ends in
// using an object, a screen to open).
struct WorldPressTest : InputTest {
    // A tap on the middle of tile (x, y) where the camera shows it now.
    void tapTile(int x, int y) {
        float sx = 0.0f, sy = 0.0f;
        view.camera.tileToScreen(x, y, world().tileSize, sx, sy);
        tap(sx, sy);
    }
    // Runs frames until the player idles again, at most ten seconds.
    void runUntilIdle() {
        // The loop gives up silently after 600 frames; a walk that never ends shows in the checks
        // that follow the call.
        for (int i = 0; i < 600 && !idleWaiting(); ++i) view.update(kFrame);
    }
    bool idleWaiting() const {
        auto const* idle = dynamic_cast<game::IdleSubState const*>(play->subState.get());
        // An idle activity that is done has already made something of a press and waits for the
        // update to carry it out. Counting it as not idle lets runUntilIdle be called straight
        // after a tap without stopping before the first frame.
        return idle && !idle->isDone();
    }
    std::string activity() const { return play->subState ? play->subState->name() : ""; }
    bool nextTo(int x, int y) {
        int const dx = std::abs(player().tileX - x);
        int const dy = std::abs(player().tileY - y);
        // Diagonal neighbours count, the tile itself does not: the player at (24, 20) is next to
        // (25, 19), and one standing on (25, 19) is not.
        return dx <= 1 && dy <= 1 && dx + dy > 0;
    }
};

TEST_F(WorldPressTest, FreeGroundIsWalkedOntoAndNothingIsUsedThere) {
    tapTile(24, 20);
    view.update(kFrame);
    EXPECT_EQ(activity(), "Walking");
    runUntilIdle();
    EXPECT_EQ(player().tileX, 24);
    EXPECT_EQ(player().tileY, 20);
    EXPECT_EQ(top(), "Playing");
}

TEST_F(WorldPressTest, GrassJustBelowAChestWalksBesideTheChestAndOpensItOnArrival) {
    // The press goes to the free tile below the chest, yet it is taken as meant for the chest. The
    // walk therefore ends on a neighbouring tile, and the chest opens without another press.
    world().objects.add(ObjectType::CHEST, 25, 19);
    tapTile(25, 20);
    view.update(kFrame);
    EXPECT_EQ(activity(), "Walking");
    runUntilIdle();
    EXPECT_TRUE(nextTo(25, 19));
    EXPECT_EQ(top(), "Chest");

    // Standing beside it, the next press uses it at once.
    EXPECT_TRUE(view.onKeyDown(input::kKeyEscape));
    tapTile(25, 20);
    view.update(kFrame);
    EXPECT_EQ(top(), "Chest");
}

TEST_F(WorldPressTest, AMerchantFromAfarIsWalkedToWithAFenceInHand) {
    world().objects.add(ObjectType::COOK_NPC, 28, 22);
    // A fence in hand could turn the press into a placement. The count of 10 at the end shows that
    // going to the merchant came first and none was placed.
    player().hotbar[0] = ItemType::FENCE;
    player().addItem(ItemType::FENCE, 10);
    tapTile(28, 22);
    runUntilIdle();
    ASSERT_EQ(top(), "Merchant");
    auto const* shop = dynamic_cast<game::MerchantScreen const*>(view.states.top());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->merchantKind(), game::MerchantKind::Cook);
    EXPECT_EQ(player().itemCount(ItemType::FENCE), 10);
}

TEST_F(WorldPressTest, FarWaterIsWalkedToAndTheNextPressFillsTheCan) {
    for (int x = 26; x < 64; ++x)
        for (int y = 0; y < 64; ++y) world().ground.setTile(x, y, game::TileType::Water);
    player().hotbar[0] = ItemType::EIMER;
    player().addItem(ItemType::EIMER, 1);
    player().canWater[ItemType::EIMER] = 0;
    // The water starts at column 26, so the walk ends on the last dry tile, (25, 21). The first
    // press is spent on the way there: the can stays empty and neither notice appears.
    tapTile(26, 21);
    runUntilIdle();
    EXPECT_EQ(player().tileX, 25);
    EXPECT_EQ(player().tileY, 21);
    EXPECT_EQ(top(), "Playing");
    EXPECT_EQ(logged("Gießkanne befüllt 💧3/3", kInfo) + logged("🎣 Angelrute in die Hotbar legen!", kInfo), 0);
    EXPECT_EQ(player().getWaterLevel(ItemType::EIMER), 0);

    tapTile(26, 21);
    view.update(kFrame);
    EXPECT_EQ(player().getWaterLevel(ItemType::EIMER), 3);
    EXPECT_EQ(logged("Gießkanne befüllt 💧3/3", kInfo), 1);
    EXPECT_TRUE(idleWaiting());
}

TEST_F(WorldPressTest, AWitheredCropOpensItsScreenOverAFreshIdlePlayer) {
    world().ground.setTile(21, 21, game::TileType::Planted);
    // Tile type and crop state are kept separately, so both have to be set for the tile to count
    // as a withered crop.
    world().farmTiles[game::tileKey(21, 21)].state = game::FarmState::WITHERED;
    tapTile(21, 21);
    // The press only decides what is to happen; the screen opens in the next update. By then the
    // play screen has a fresh idle activity, ready for when the farm screen closes.
    EXPECT_EQ(top(), "Playing");
    view.update(kFrame);
    EXPECT_EQ(top(), "FarmTile");
    auto const* farm = dynamic_cast<game::FarmTileScreen const*>(view.states.top());
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(farm->tileX(), 21);
    EXPECT_EQ(farm->tileY(), 21);
    EXPECT_TRUE(idleWaiting());
    // The tile lies one step right and one step down. At equal distance the sideways direction
    // wins.
    EXPECT_EQ(player().faceDir, game::FaceDir::RIGHT);
}

TEST_F(WorldPressTest, APressWhileADirectionIsHeldLeavesThePlayerIdle) {
    // The stick is held to the right. A press in that state must not start a walk, so the idle
    // activity stays unfinished.
    view.joystick.axisX = 1.0f;
    tapTile(20, 24);
    EXPECT_TRUE(idleWaiting());
    EXPECT_EQ(activity(), "Idle");
}

// The tutorial's first step as a new player takes it: the start world's
// round tree, pressed at the top of its crown two rows above its trunk, is
// walked to and chopped; a press on the grass beside the crown walks there.
TEST_F(WorldPressTest, TheStartWorldsRoundTreeIsChoppedByAPressOnItsCrown) {
    // This test needs the generated start world in place of the fixture's bare grass, and a play
    // screen made for it, so the fixture's pointer is fetched again.
    view.resetWorld();
    view.states.replaceAll(game::makePlayingState(view));
    play = static_cast<PlayingState*>(view.states.top());
    view.update(kFrame);  // the camera onto the player
    game::World& w = world();
    auto freeGround = [&](int x, int y) { return w.objects.objectAt(x, y) == nullptr && w.ground.isWalkable(x, y, false, false); };
    // The crown's top lies 1.6 rows above the trunk's tile: pressed 1.3 rows
    // up, in the row two above the trunk.
    auto screenX = [&](int x) { return (static_cast<float>(x) + 0.5f) * kT - view.camera.x; };
    auto crownTopY = [&](int y) { return (static_cast<float>(y - 2) + 0.7f) * kT - view.camera.y; };
    // Keeps 50 px away from every edge of the view, so a press on the chosen point cannot fall
    // outside it.
    auto inView = [&](float sx, float sy) { return sx > 50.0f && sx < view.viewWidth - 50.0f && sy > 50.0f && sy < view.viewHeight - 50.0f; };
    WorldObject const* tree = nullptr;
    long long nearest = -1;
    int beside = 0;  // the free tile two columns off the trunk, left or right
    for (auto const& o : w.objects.all()) {
        int const x = o->x(), y = o->y();
        // Skips small trees, and trunks in the top two rows, where the crown row two above would
        // lie outside the world.
        if (o->type != ObjectType::TREE || o->growthStage < 4 || y < 2) continue;
        // Both tiles above the trunk must be empty and walkable. Then the pressed tile holds
        // nothing itself, and being sent to the tree can only come from the crown drawn over it.
        if (!freeGround(x, y - 1) || !freeGround(x, y - 2) || !inView(screenX(x), crownTopY(y))) continue;
        long long const d = std::llabs(static_cast<long long>(x) - player().tileX) + std::llabs(static_cast<long long>(y) - player().tileY);
        // Keeps the nearest tree by steps along the axes; on a tie the first one found stays.
        if (nearest >= 0 && d >= nearest) continue;
        for (int side : {x - 2, x + 2}) {
            if (!freeGround(side, y - 2) || !inView(screenX(side), crownTopY(y))) continue;
            // Set only once a free side has been found, so a near tree without one does not shut
            // out a better one farther away.
            nearest = d;
            tree = o.get();
            beside = side;
            break;
        }
    }
    ASSERT_NE(tree, nullptr) << "no round tree in view with open ground round its crown";
    int const tx = tree->x(), ty = tree->y();
    // Works out the point at the moment of the press. The player walks between the two presses and
    // the camera may move along, so a position saved earlier could miss the tree.
    auto pressCrownRow = [&](int x) { tap(screenX(x), crownTopY(ty)); };

    // The grass first: two columns off the trunk, in the same row as the crown, the press must be
    // a plain walk that ends on exactly that tile. This marks where the crown stops catching
    // presses.
    pressCrownRow(beside);
    view.update(kFrame);
    EXPECT_EQ(activity(), "Walking");
    runUntilIdle();
    EXPECT_EQ(player().tileX, beside);
    EXPECT_EQ(player().tileY, ty - 2);

    // Taken before the press, so the loop below can stop at the first piece gained.
    int const wood = player().itemCount(ItemType::WOOD);
    pressCrownRow(tx);
    view.update(kFrame);
    EXPECT_EQ(activity(), "Walking");
    // Swings may miss; a minute of play is plenty for the first piece.
    for (int i = 0; i < 3600 && player().itemCount(ItemType::WOOD) == wood; ++i) view.update(kFrame);
    EXPECT_GT(player().itemCount(ItemType::WOOD), wood);
    EXPECT_TRUE(nextTo(tx, ty));
}

}  // namespace
