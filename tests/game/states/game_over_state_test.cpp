// The game-over screen in a 1280 x 720 view: v = 7.2, u = 7.68, t = 4; the
// button 288 x 72 at (496, 432), its outline 3.84 wide.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/states/state_by_name.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"
#include "i18n/i18n.h"
#include "play_screen_probes.h"
#include "support/temp_home.h"
#include "screen_shots.h"
#include "text_ink.h"

namespace {

using screentest::GreyScreen;

// Drives a real game view through its game-over screen and checks the pixels, the touch area and
// where each way out leads. Most tests call open(), which puts the screen over a plain grey one,
// send a key or touch, then read the state stack, player and HUD of the shared view. With no save
// the screen leads to the menu; with one it loads a game and returns to play. Saves must therefore
// be written before the key or touch is sent, and tests that loop over cases reset what an earlier
// round left in the view.
constexpr int kW = 1280, kH = 720;
// The button is centred across the view: (1280 - 288) / 2 = 496. Its right edge is 784 and its
// bottom edge 504.
constexpr float kButtonX = 496.0f, kButtonY = 432.0f, kButtonW = 288.0f, kButtonH = 72.0f;
constexpr float kFrame = 1.0f / 60.0f;

// GoogleTest builds a new fixture for each test, so saves and HUD entries carry over between the
// rounds of one test but not between tests. env is declared before view, so it is constructed
// first and destroyed last.
struct GameOverTest : ::testing::Test {
    gfxtest::Env env;
    game::GameView view{testsupport::makeTempDir("data"), nullptr};

    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without a
        // renderer.
        ASSERT_TRUE(env.renderer);
        // The expected texts below are the German ones.
        i18n::setLanguage("de");
        view.onResize(static_cast<float>(kW), static_cast<float>(kH));
        game::SoundManagerProbe::holdStill(view.soundManager);
    }
    // Replacing the whole stack first means that every call starts from the same two screens,
    // whatever the round before left behind.
    void open() {
        view.states.replaceAll(std::make_unique<GreyScreen>());
        view.states.push(game::makeGameOverState(view));
        draw();
    }
    // An empty stack gives "-", so a comparison fails with a readable message instead of
    // dereferencing null.
    std::string top() const { return view.states.top() ? view.states.top()->name() : "-"; }
    // Looks through the whole stack, because a duplicate lying under the top screen would not show
    // in top().
    int screensNamed(char const* name) const {
        int n = 0;
        for (auto const& s : view.states.stack)
            if (std::strcmp(s->name(), name) == 0) ++n;
        return n;
    }
    std::vector<std::uint32_t> draw(char const* keepAs = nullptr) { return screentest::drawView(view, kW, kH, keepAs); }
    // Saves the running game into the slot under a chosen time stamp, as a
    // save from before the store numbered its saves, so the stamps decide.
    void saveAs(int slot, int timestamp) {
        // A failed ASSERT returns from this helper alone: the test is marked failed, but its
        // caller runs on.
        ASSERT_TRUE(view.saveManager.save(view, 500.0f, slot, ""));
        // For slot 1 this overwrites the key "s1_timestamp", so it has to come after the save that
        // wrote the slot.
        view.saveManager.store().putInt("s" + std::to_string(slot) + "_timestamp", timestamp);
        view.saveManager.store().removePrefix("s" + std::to_string(slot) + "_save_seq");
        ASSERT_TRUE(view.saveManager.store().commit());
    }
};

// The coordinates are cut to whole pixels, so 783.0 reads the button's last column, as its right
// edge is 784.
std::uint32_t at(std::vector<std::uint32_t> const& px, float x, float y) {
    return gfxtest::at(px, kW, static_cast<int>(x), static_cast<int>(y));
}

TEST_F(GameOverTest, TheVeilTextsAndButtonLieWhereTheLayoutPutsThem) {
    open();
    std::vector<std::uint32_t> const px = draw("game_over_1280x720.png");
    ASSERT_FALSE(px.empty());
    // The veil is mostly opaque (alpha 0xdc, 220 of 255), so the grey below still shifts the
    // colour; the checks against it allow a difference of 2 per channel for rounding.
    std::uint32_t const veil = gfxtest::over(0xdc0a0000u, screentest::kGrey);
    EXPECT_LE(gfxtest::channelDiff(at(px, 100, 100), veil), 2);
    // The bar spans x 256 to 1024 and y 252 to 257.76 (0.75 u = 5.76). Rows 254 and 257 thus lie
    // in it, while row 259 and column 252 show the veil.
    EXPECT_EQ(at(px, 300, 254), 0xff8c190fu) << "the bar from 0.2 W, top 0.35 H";
    EXPECT_EQ(at(px, 1020, 257), 0xff8c190fu);
    EXPECT_LE(gfxtest::channelDiff(at(px, 252, 254), veil), 2);
    EXPECT_LE(gfxtest::channelDiff(at(px, 300, 259), veil), 2) << "0.75 u high";
    // Six pixels in from both edges is past the 3.84 wide outline, so this reads the fill.
    EXPECT_EQ(at(px, kButtonX + 6.0f, kButtonY + 6.0f), 0xff234b23u) << "the button";
    EXPECT_EQ(at(px, kButtonX, kButtonY + 36.0f), 0xff469646u) << "its outline";
    EXPECT_EQ(at(px, kButtonX + kButtonW - 1.0f, kButtonY + 36.0f), 0xff469646u);
    EXPECT_EQ(at(px, 640.0f, kButtonY + kButtonH - 1.0f), 0xff469646u);
    EXPECT_LE(gfxtest::channelDiff(at(px, kButtonX - 3.0f, kButtonY + 36.0f), veil), 2);

    struct Case {
        inktest::Text text;
        inktest::Area area;
    };
    // Each entry pairs a text's anchor, size and colour with the area searched for it. The last
    // area stays 6 pixels inside the button, which keeps the outline out of it.
    Case const texts[] = {
        {{"GAME OVER", 640.0f, 230.4f, 72.0f, gfx::Paint::Center, 0xffd22319u}, {200, 140, 1080, 250}},
        {{"Du wurdest besiegt …", 640.0f, 316.8f, 36.0f, gfx::Paint::Center, 0xffc89b73u}, {200, 270, 1080, 335}},
        {{"Letzter Spielstand wird geladen", 640.0f, 374.4f, 25.2f, gfx::Paint::Center, 0xff8c6e50u},
         {200, 345, 1080, 385}},
        {{"Weiterspielen", 640.0f, kButtonY + 47.52f, 32.4f, gfx::Paint::Center, 0xffffffffu},
         {502, 438, 778, 498}},
    };
    for (Case const& c : texts) inktest::expectText(px, kW, kH, c.text, c.area);
}

TEST_F(GameOverTest, OnlyAPressOnTheButtonIsTaken) {
    struct Case {
        char const* what;
        int action;
        float x, y;
        bool taken;
    };
    // A hundredth of a pixel inside and outside the edges.
    constexpr float e = 0.01f;
    // Actions are 0 for a press, 1 for a release and 2 for a move.
    Case const cases[] = {
        {"left of the button", 0, kButtonX - e, kButtonY + 10.0f, false},
        {"right of it", 0, kButtonX + kButtonW + e, kButtonY + 10.0f, false},
        {"above it", 0, 640.0f, kButtonY - e, false},
        {"below it", 0, 640.0f, kButtonY + kButtonH + e, false},
        {"on the title", 0, 640.0f, 200.0f, false},
        {"a release on it", 1, 640.0f, 460.0f, false},
        {"a move on it", 2, 640.0f, 460.0f, false},
        {"its top left corner", 0, kButtonX + e, kButtonY + e, true},
        {"its bottom right corner", 0, kButtonX + kButtonW - e, kButtonY + kButtonH - e, true},
    };
    for (Case const& c : cases) {
        open();
        // The press at (10, 10) misses the button, so it leaves the screen open and the release or
        // move that follows is not the first event.
        if (c.action != 0) view.onTouch(input::MotionEvent(0, 10.0f, 10.0f));  // the first press of the screen
        EXPECT_EQ(view.onTouch(input::MotionEvent(c.action, c.x, c.y)), c.taken) << c.what;
        // Nothing is saved in this test, so a press that is taken ends in the menu.
        EXPECT_EQ(top(), c.taken ? "Menu" : "GameOver") << c.what;
    }
}

TEST_F(GameOverTest, WithoutASaveAnyKeyLeadsToTheMenuWithoutABanner) {
    std::size_t const logged = view.hud.log.entries.size();
    // A range-for over a braced list needs one element type, hence the int{} around each key.
    for (int key : {int{input::kKeyEnter}, int{input::kKeyEscape}, int{input::kKeySpace}, int{input::kKeyF},
                    int{input::kKeyBack}, int{input::kKeyF9}}) {
        open();
        EXPECT_TRUE(view.onKeyDown(key)) << key;
        EXPECT_EQ(top(), "Menu") << key;
        // open() left two screens, so a size of 1 shows that the grey one went too.
        EXPECT_EQ(view.states.size(), 1) << "the whole stack replaced";
    }
    // Checked after all six keys, so a banner left by any of them would fail here.
    EXPECT_TRUE(view.hud.banners.empty());
    EXPECT_EQ(view.hud.log.entries.size(), logged);
}

TEST_F(GameOverTest, TheMostRecentSaveIsLoadedIntoAFreshGame) {
    struct Case {
        int stamp0, stamp1, stamp3;  // 0: slot not saved
        int loaded;
    };
    // Equal stamps go to the higher slot, the automatic one included.
    Case const cases[] = {
        {100, 300, 200, 1},
        {300, 300, 0, 1},
        {0, 200, 200, 3},
        {500, 0, 200, 0},
    };
    for (Case const& c : cases) {
        // The store is shared by the cases, so a slot left from the last one could win over this
        // one's stamps.
        for (int slot = 0; slot <= 3; ++slot) ASSERT_TRUE(view.saveManager.deleteSlot(slot));
        // Indexed by slot number; slot 2 is always 0 and so stays empty.
        int const stamps[] = {c.stamp0, c.stamp1, 0, c.stamp3};
        // Played in the empty slot 2, so that the automatic slot's game has
        // no hand slot to go on in.
        view.saveSlot = 2;
        for (int slot = 0; slot <= 3; ++slot)
            if (stamps[slot] > 0) saveAs(slot, stamps[slot]);
        game::World const* before = view.world.get();
        open();
        EXPECT_TRUE(view.onKeyDown(input::kKeyEnter));
        EXPECT_EQ(view.loadedFromSlot, c.loaded);
        EXPECT_EQ(top(), "Playing");
        EXPECT_EQ(view.states.size(), 1);
        EXPECT_NE(view.world.get(), before) << "a fresh world";
        EXPECT_FLOAT_EQ(view.timeOfDay, 500.0f) << "the saved time of day";
        // No failure: the one banner sums up the decades since the stamp.
        ASSERT_EQ(view.hud.banners.size(), 1u);
        // rfind with position 0 can match at the start alone, which makes this a prefix test.
        EXPECT_EQ(view.hud.banners.front().text.rfind("🕒 ", 0), 0u) << view.hud.banners.front().text;
        // One frame must move the clock on, but by less than 60, so a start from some other time
        // of day would show.
        view.update(kFrame);
        EXPECT_GT(view.timeOfDay, 500.0f) << "the play screen goes on from the saved time of day";
        EXPECT_LT(view.timeOfDay, 560.0f) << "the play screen goes on from the saved time of day";
    }
}

// Game over goes on with the dead player's own game, though another game's
// save is newer; another game only when this one has no save.
TEST_F(GameOverTest, TheDeadPlayersOwnGameGoesOn) {
    for (bool ownSaved : {true, false}) {
        for (int slot = 0; slot <= 3; ++slot) ASSERT_TRUE(view.saveManager.deleteSlot(slot));
        view.resetWorld();
        view.saveSlot = 1;
        // The seven pieces of wood mark this game's contents, so the check below proves more than
        // a matching id.
        view.player->addItem(game::ItemType::WOOD, 7);
        if (ownSaved) {
            ASSERT_TRUE(view.saveManager.save(view, 500.0f, 1, ""));
        }
        std::string const own = view.gameId;
        // Another game, saved later into slot 0 and the automatic slot.
        view.resetWorld();
        view.saveSlot = 0;
        ASSERT_TRUE(view.saveManager.saveGame(view, 500.0f, game::SaveKind::ToMenu));
        std::string const other = view.gameId;
        if (ownSaved) {
            // Makes the older game the running one again, so that its id and the newest save
            // disagree.
            ASSERT_TRUE(view.loadSavedGame(1));
        } else {
            view.resetWorld();
        }
        std::string const dead = view.gameId;
        open();
        EXPECT_TRUE(view.onKeyDown(input::kKeyEnter));
        ASSERT_EQ(top(), "Playing");
        if (ownSaved) {
            EXPECT_EQ(dead, own);
            EXPECT_EQ(view.gameId, own);
            EXPECT_EQ(view.loadedFromSlot, 1);
            EXPECT_EQ(view.player->itemCount(game::ItemType::WOOD), 7);
        } else {
            EXPECT_EQ(view.gameId, other) << "no save of its own: the newest of any game";
            // Slots 0 and 3 both hold the other game, and the automatic slot 3 is the one
            // expected.
            EXPECT_EQ(view.loadedFromSlot, 3);
        }
    }
}

TEST_F(GameOverTest, ASavedDeadPlayerComesBackWithFullHealth) {
    view.player->life = 20;
    view.player->health = 0;
    view.player->alive = false;
    saveAs(1, 100);
    open();
    // The point lies inside the button (496 to 784 by 432 to 504), so this covers loading by
    // touch, where the other loading tests use Enter.
    EXPECT_TRUE(view.onTouch(input::MotionEvent(0, 640.0f, 460.0f)));
    ASSERT_EQ(top(), "Playing");
    EXPECT_TRUE(view.player->alive);
    // Full health depends on the player's life: with the saved 20 it is 100 + 20 = 120.
    EXPECT_EQ(view.player->health, 100 + view.player->life);
}

TEST_F(GameOverTest, EachDeathOfAPlaySessionBringsExactlyOneGameOverScreen) {
    view.resetWorld();
    // Uses the real play screen instead of open(), since here the game-over screen has to come
    // from play itself.
    view.states.replaceAll(game::makePlayingState(view));
    // Saved while the player is alive; without a save Enter would lead to the menu and the second
    // round could not start.
    saveAs(0, 100);
    for (int death = 0; death < 2; ++death) {
        ASSERT_EQ(top(), "Playing") << death;
        for (int i = 0; i < 10; ++i) view.update(kFrame);
        EXPECT_EQ(screensNamed("GameOver"), 0) << death;
        view.player->health = 0;
        // 40 frames are two thirds of a second, which leaves time for a second screen to pile up
        // if the death were reported again.
        for (int i = 0; i < 40; ++i) view.update(kFrame);
        EXPECT_EQ(screensNamed("GameOver"), 1) << death;
        EXPECT_EQ(top(), "GameOver") << death;
        draw();
        EXPECT_TRUE(view.onKeyDown(input::kKeyEnter));
        // One more frame after loading shows that the old death does not open the screen again.
        view.update(kFrame);
        EXPECT_EQ(screensNamed("GameOver"), 0) << death;
        EXPECT_TRUE(view.player->alive) << death;
    }
}

TEST_F(GameOverTest, TheSceneTodOpensIt) {
    view.resetWorld();
    view.states.replaceAll(game::makePlayingState(view));
    // The scene is only built, not pushed, so its name is read from the returned state rather than
    // through top().
    std::unique_ptr<game::GameState> scene = game::makeStateByName(view, "tod");
    ASSERT_TRUE(scene);
    EXPECT_STREQ(scene->name(), "GameOver");
}

}  // namespace
