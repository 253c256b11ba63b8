// The combat screen as drawn on the software renderer over a grey screen:
// the panel and button layout it stores for the taps, the buttons' colours
// by phase, the shake that spares the frame, the log's newest four lines,
// the sprites by kind and colour, the end veils and the portrait rows; and,
// without a window, the buttons' hit test and the fight's tags rising from
// the fighters' middles.
// Set TARROWBY_TEST_PICTURES to a folder to keep the frames as PNGs.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/combat_rules.h"
#include "game/items/item_type.h"
#include "game/states/combat_layout.h"
#include "game/states/combat_state.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"
#include "screen_shots.h"
#include "text_ink.h"

namespace {

using game::Combat;
using Point = game::CombatLayout::Point;
using game::CombatPhase;
using game::EnemyType;

// At this size the panel takes 0.9 of the width and 0.8 of the height, 1152 x 576 at (64, 72). A
// hundredth of its shorter side, 5.76, is the unit behind the expected sizes below.
constexpr int kW = 1280;
constexpr int kH = 720;

// The tests write phase, timers and log straight into the fight and then draw, so a picture
// follows from the values set and no round has to be played. The layout is read back after the
// drawing, since the frame is what fills it.
struct CombatDrawTest : ::testing::Test {
    // Members are built in this order and destroyed in reverse, so the graphics environment is
    // there before the view and outlives it.
    gfxtest::Env env;
    game::GameView view;
    game::GameState* screen = nullptr;
    // The size of the drawn frame, and the row stride with which at() and count() find a pixel. A
    // test that changes them must resize the view to match.
    int width = kW, height = kH;

    void SetUp() override {
        // A fixed seed keeps anything drawn at random the same from run to run.
        core::rng().engine().seed(3);
        view.onResize(static_cast<float>(kW), static_cast<float>(kH));
        view.resetWorld();
        view.states.replaceAll(std::make_unique<screentest::GreyScreen>());
        // Empty hands give a known start: without food Heal is inactive, and no weapon is held.
        view.player->hotbar.fill(game::kNoItem);
        view.player->inventory.clear();
        open();
    }
    // Replaces the fight rather than stacking a second one: the old screen is popped first, so the
    // grey screen stays directly below. On the first call `screen` is still null and the grey
    // screen must not be popped. References taken from fight() or layout() before a second open()
    // no longer hold.
    void open(EnemyType type = EnemyType::Wolf, std::uint32_t colour = 0xff5a5c6au, char const* name = "Wolf") {
        if (screen) view.states.pop();
        // 60 health, 8 damage, level 3, the player to move first, and no callbacks for win, flight
        // or loss.
        view.states.push(game::makeCombatState(view, name, 60, 8, colour, type, 3, false, {}, {}, {}));
        screen = view.states.top();
    }
    // A cast to a reference throws std::bad_cast if the screen is of another type, so a wrong
    // screen ends the test instead of being read as a fight.
    game::CombatScreen& combat() { return dynamic_cast<game::CombatScreen&>(*screen); }
    Combat& fight() { return combat().fight(); }
    game::CombatLayout& layout() { return combat().layout(); }
    std::vector<std::uint32_t> frame(char const* keepAs = nullptr) {
        return screentest::drawView(view, width, height, keepAs);
    }
    // Coordinates are cut to whole pixels: the first button's sample at 91.648 + 8 = 99.648 reads
    // column 99.
    std::uint32_t at(std::vector<std::uint32_t> const& px, float x, float y) const {
        return gfxtest::at(px, width, static_cast<int>(x), static_cast<int>(y));
    }
    // Pixels of exactly this colour in the box.
    int count(std::vector<std::uint32_t> const& px, int x0, int y0, int x1, int y1, std::uint32_t colour) const {
        // The right and lower bounds are excluded. Blended edge pixels do not match exactly, so
        // the thresholds in the tests lie well below a shape's full area.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (gfxtest::at(px, width, x, y) == colour) ++n;
        return n;
    }
    // The fill of each button, sampled inside its bevel.
    std::vector<std::uint32_t> buttonFills(std::vector<std::uint32_t> const& px) {
        // Takes the corners from the stored layout, so `px` must come from a frame drawn at the
        // current size. The order is Attack, Block, Heal, Flee, as in the expected lists.
        std::vector<std::uint32_t> fills;
        for (Point p : {layout().attackBtn, layout().blockBtn, layout().healBtn, layout().fleeBtn})
            fills.push_back(at(px, p.x + 8.0f, p.y + 8.0f));
        return fills;
    }
};

// The tap at (500, 580) would lie inside Block once it is laid out, x 372.736 to 626.176 and y
// 550.08 to 619.2; before that it must not start a roll.
TEST_F(CombatDrawTest, TheFirstFrameLaysOutPanelAndButtonsAt1280x720) {
    // No buttons before the first frame: a tap on Block's place does nothing.
    screen->onTouch(input::MotionEvent(0, 500, 580));
    EXPECT_EQ(fight().phase, CombatPhase::Choose);

    std::vector<std::uint32_t> const px = frame("combat_choose.png");
    ASSERT_FALSE(px.empty());
    game::CombatLayout const& f = layout();
    // 0.22 of the panel's width, 0.22 x 1152 = 253.44, and twelve units of height, 12 x 5.76 =
    // 69.12.
    EXPECT_NEAR(f.btnW, 253.44f, 1e-3f);
    EXPECT_NEAR(f.btnH, 69.12f, 1e-3f);
    // Four buttons leave 1152 - 4 x 253.44 = 138.24, shared by five equal gaps of 27.648. The
    // first begins at 64 + 27.648 = 91.648, each next one 281.088 further right.
    float const lefts[] = {91.648f, 372.736f, 653.824f, 934.912f};
    Point const corners[] = {f.attackBtn, f.blockBtn, f.healBtn, f.fleeBtn};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, lefts[i], 1e-3f) << i;
        EXPECT_NEAR(corners[i].y, 550.08f, 1e-3f) << i;
    }
    // The veil 220 over the grey, the body, the border, nothing in the corner.
    EXPECT_LE(gfxtest::channelDiff(at(px, 10, 10), 0xff121212u), 2);
    // This point lies in a bare part of the panel, clear of boxes and text, which is why the test
    // of the end veils samples it too.
    EXPECT_EQ(at(px, 100, 100), 0xff0f0c14u);
    EXPECT_EQ(at(px, 65, 360), 0xff8c3c3cu);
    EXPECT_EQ(at(px, 1214, 74), 0xff8c3c3cu) << "no close button";
    // The anchors stand on the top of the two boxes, at their centres; the
    // boxes leave "VS" and a unit on each side of it between them.
    EXPECT_NEAR(f.enemyAnchor.y, f.playerAnchor.y, 1e-3f);
    // Measuring "VS" with the same text size lets the expected place follow the font in use. Each
    // box is (1152 - 3 units - gap) / 2 wide and starts 1.5 units inside the panel, so its centre
    // lies a quarter of that remainder further in.
    gfx::Paint vs;
    vs.textSize = 3.5f * 5.76f;
    float const gap = vs.measureText("VS") + 2.0f * 5.76f;
    EXPECT_NEAR(f.playerAnchor.x, 64.0f + 1.5f * 5.76f + (1152.0f - 3.0f * 5.76f - gap) / 4.0f, 1e-2f);
    EXPECT_EQ(view.player->faceDir, game::FaceDir::RIGHT);
}

TEST_F(CombatDrawTest, ButtonsAreActiveOnlyInChooseAndHealOnlyWhenUsable) {
    frame();
    EXPECT_EQ(buttonFills(frame()),
              (std::vector<std::uint32_t>{0xffc8412du, 0xff2d5ab4u, 0xff3c1e32u, 0xff2d9641u}))
        << "no food: Heal inactive";

    game::Player& p = *view.player;
    // The hotbar slot names a type, while the pieces are held in the inventory. With the slot set
    // but nothing held Heal stays dark; it lights up once addItem() supplies a piece and health is
    // below full.
    p.hotbar[2] = game::ItemType::BREAD;
    p.health = 50;
    EXPECT_EQ(buttonFills(frame())[2], 0xff3c1e32u) << "the row's bread is not held";
    p.addItem(game::ItemType::BREAD, 1);
    EXPECT_EQ(buttonFills(frame())[2], 0xffb43282u);
    p.health = 100;
    EXPECT_EQ(buttonFills(frame())[2], 0xff3c1e32u) << "full health";
    p.health = 50;

    // Health is 50 and bread is held at this point, so the phase alone accounts for Heal being
    // inactive here.
    fight().phase = CombatPhase::EnemyRoll;
    fight().rolling = false;
    fight().diceTimer = 1.0f;
    EXPECT_EQ(buttonFills(frame("combat_enemy_roll.png")),
              (std::vector<std::uint32_t>{0xff502823u, 0xff232d50u, 0xff3c1e32u, 0xff234628u}));
    // Taps ten pixels inside each button must leave no trace: the phase stays, the log keeps its
    // single opening line and the bread heals nothing.
    for (Point b : {layout().attackBtn, layout().blockBtn, layout().healBtn, layout().fleeBtn})
        screen->onTouch(input::MotionEvent(0, b.x + 10.0f, b.y + 10.0f));
    EXPECT_EQ(fight().phase, CombatPhase::EnemyRoll);
    EXPECT_EQ(fight().log.size(), 1u);
    EXPECT_EQ(p.health, 50);
}

TEST_F(CombatDrawTest, AShakeMovesTheContentButNeverTheFrame) {
    std::vector<std::uint32_t> const still = frame();
    // A seed whose first draw moves the content by more than 3 pixels.
    std::uint32_t seed = 1;
    while (std::fabs((core::Rng(seed).nextFloat() - 0.5f) * 3.0f * 5.76f) < 3.0f) ++seed;
    // Seeded right before the shaken frame, because a draw in between would use up the number the
    // loop tested. The shift is (draw - 0.5) x 17.28, at most 8.64 pixels either way; 3 pixels
    // need a draw at least 0.174 away from 0.5, which most seeds give, so the search is short.
    core::rng().engine().seed(seed);
    fight().shakeTimer = 0.3f;
    std::vector<std::uint32_t> const shaken = frame();
    // Counted in the still picture along row 360 from the panel's left edge, so the test does not
    // depend on how the border's width is rounded to pixels.
    int b = 0;  // the border's width
    while (gfxtest::at(still, kW, 64 + b, 360) == 0xff8c3c3cu) ++b;
    ASSERT_GT(b, 0);
    int frameDiffs = 0;
    int contentDiffs = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // The body is the panel, 64 to 1216 by 72 to 648, less the border on each side. A
            // changed pixel outside it means that the veil or the border moved along with the
            // content.
            bool const inBody = x >= 64 + b && x < 1216 - b && y >= 72 + b && y < 648 - b;
            bool const same = gfxtest::at(still, kW, x, y) == gfxtest::at(shaken, kW, x, y);
            if (!same && !inBody) ++frameDiffs;
            if (!same && inBody) ++contentDiffs;
        }
    EXPECT_EQ(frameDiffs, 0) << "veil and frame stay";
    EXPECT_GT(contentDiffs, 1000);
}

TEST_F(CombatDrawTest, OnlyTheNewestFourLogLinesShowAndALongLineIsCut) {
    // Swaps the whole log and draws. The log is all that differs between two such frames, so equal
    // pictures mean equal visible lines.
    auto withLog = [&](std::vector<std::string> log) {
        fight().log = std::move(log);
        return frame();
    };
    std::vector<std::uint32_t> const five = withLog({"Erste Zeile", "zwei", "drei", "vier", "fünf"});
    EXPECT_EQ(five, withLog({"zwei", "drei", "vier", "fünf"}));
    // Changes just the oldest of the four lines. Without this check, a screen showing three lines
    // would pass the comparison above.
    EXPECT_NE(five, withLog({"andere", "drei", "vier", "fünf"})) << "the fourth newest shows";

    // n = int(1152 x 0.85 / (1.2 x 5.76)) = 141 code points.
    std::string longLine;
    // "ä" takes two bytes in UTF-8, so a limit counted in bytes would stop after 70 letters and
    // split the next one. Comparing with 141 whole letters shows that code points are counted.
    for (int i = 0; i < 200; ++i) longLine += "ä";
    std::string cut;
    for (int i = 0; i < 141; ++i) cut += "ä";
    EXPECT_EQ(withLog({longLine}), withLog({cut + "…"}));
    EXPECT_NE(withLog({cut}), withLog({cut + "…"})) << "141 code points stay whole";
}

TEST_F(CombatDrawTest, EachKindHasItsSpriteAndUnknownKindsDrawTheSkeleton) {
    // Each kind is drawn in a new fight with the same name, colour and health, so a difference
    // inside the enemy's box comes from the sprite. The box is cut to 550 x 73 pixels, away from
    // the player's side.
    auto enemyBox = [&](EnemyType type, std::uint32_t colour = 0xff3c8c32u) {
        open(type, colour, "Feind");
        std::vector<std::uint32_t> const px = frame();
        std::vector<std::uint32_t> box;
        for (int y = 127; y < 200; ++y)
            for (int x = 650; x < 1200; ++x) box.push_back(gfxtest::at(px, kW, x, y));
        return box;
    };
    std::vector<std::vector<std::uint32_t>> sprites;
    for (int k = 0; k <= 6; ++k) sprites.push_back(enemyBox(static_cast<EnemyType>(k)));
    // Compares each pair once, 21 in all, so two kinds sharing one drawing are named in the
    // failure.
    for (int a = 0; a < 7; ++a)
        for (int b = a + 1; b < 7; ++b) EXPECT_NE(sprites[a], sprites[b]) << a << " and " << b;
    // 7 and 12 lie past the seven kinds above. They must fall back to the drawing of kind 5
    // instead of leaving the box without a figure.
    EXPECT_EQ(enemyBox(static_cast<EnemyType>(7)), sprites[5]);
    EXPECT_EQ(enemyBox(static_cast<EnemyType>(12)), sprites[5]);
}

TEST_F(CombatDrawTest, TheGoblinWearsTheCallersColourAndAnimalsFlashPaleWhenHit) {
    struct Variant {
        char const* name;
        std::uint32_t colour;
        char const* picture;
    };
    Variant const variants[] = {{"Goblin", 0xff3c8c32u, "combat_goblin.png"},
                                {"Schatten-Goblin", 0xff3c3746u, "combat_shadow_goblin.png"},
                                {"Gold-Goblin", 0xffdcb428u, "combat_gold_goblin.png"}};
    for (Variant const& v : variants) {
        SCOPED_TRACE(v.name);
        open(EnemyType::Goblin, v.colour, v.name);
        std::vector<std::uint32_t> const px = frame(v.picture);
        EXPECT_GT(count(px, 650, 127, 1200, 200, v.colour), 50) << "body";
        // Scales each channel, drops the fraction and caps at 255. Green 0xff3c8c32 is 60, 140,
        // 50; times 1.15 this gives 69, 161 and 57, the last from 57.5. The sprite must round the
        // same way, because count() looks for the exact colour.
        auto scaled = [&](float f) {
            auto c = [f](int v) { return static_cast<std::uint32_t>(std::min(255, static_cast<int>(v * f))); };
            return 0xff000000u | c((v.colour >> 16) & 255) << 16 | c((v.colour >> 8) & 255) << 8 | c(v.colour & 255);
        };
        EXPECT_GT(count(px, 650, 127, 1200, 200, scaled(1.15f)), 50) << "head";
        EXPECT_GT(count(px, 650, 127, 1200, 200, scaled(0.7f)), 20) << "ears and limbs";
    }

    // The wolf is caught in the middle of its own attack, choice 0, first without a shake and then
    // with one. The calm frame shows that the pale colour is absent until the shake timer runs.
    open(EnemyType::Wolf);
    fight().phase = CombatPhase::EnemyAction;
    fight().enemyChoice = 0;
    fight().actionTimer = 0.4f;
    std::vector<std::uint32_t> const calm = frame();
    EXPECT_EQ(count(calm, 650, 127, 1200, 200, 0xffffffc8u), 0);
    EXPECT_GT(count(calm, 650, 127, 1200, 200, 0xff505260u), 50);
    fight().shakeTimer = 0.3f;
    // Placed in the layout directly, past the fight's tags, so that the kept picture shows a plain
    // and a bold number.
    layout().floatingTexts.push_back(
        {"-11", 0xffff3c28u, false, layout().playerAnchor.x, layout().playerAnchor.y + 30.0f});
    layout().floatingTexts.push_back(
        {"-21", 0xffffc828u, true, layout().enemyAnchor.x - 150.0f, layout().enemyAnchor.y + 60.0f});
    std::vector<std::uint32_t> const hit = frame("combat_enemy_attack.png");
    // The box is a few pixels larger than in the calm frame because the shake shifts the content.
    // That also makes the second count stricter: no dark fur may be left anywhere the figure can
    // have moved.
    EXPECT_GT(count(hit, 650, 120, 1210, 205, 0xffffffc8u), 50);
    EXPECT_EQ(count(hit, 650, 120, 1210, 205, 0xff505260u), 0);
}

TEST_F(CombatDrawTest, TheEndsLayTheirVeilsOverThePanel) {
    // Row 100, column 100 in an array stored row by row. This is the panel's plain colour, against
    // which the three ends are measured.
    std::uint32_t const body = frame()[static_cast<std::size_t>(100 * kW + 100)];
    ASSERT_EQ(body, 0xff0f0c14u);
    fight().phase = CombatPhase::Fled;
    fight().endTimer = 0.5f;
    EXPECT_EQ(at(frame("combat_fled.png"), 100, 100), body) << "no veil for a flight";

    fight().phase = CombatPhase::Won;
    fight().endTimer = 1.0f;  // full veil, 150
    std::uint32_t const won = at(frame("combat_won.png"), 100, 100);
    // Black at 150 of 255 leaves 105/255 of the body: 15, 12 and 20 become 6, 5 and 8. The
    // tolerance of 2 allows for rounding in the blend.
    EXPECT_LE(gfxtest::channelDiff(won, 0xff060508u), 2);

    fight().phase = CombatPhase::Lost;
    fight().endTimer = 1.0f;  // full red veil, 180
    // At 180 of 255 the body keeps 75/255, so green and blue sink to about 4 and 6, while the
    // veil's own red lifts that channel from 15 to 33.
    std::uint32_t const lost = at(frame("combat_lost.png"), 100, 100);
    EXPECT_LE(gfxtest::channelDiff(lost, 0xff210406u), 2);
}

TEST_F(CombatDrawTest, PortraitStacksTheRowsAndTheStatusBoxFollowsTheEnemyRow) {
    // The picture's size and the view's size have to change together, before the frame; with the
    // old stride at() would read from the wrong rows.
    width = 720;
    height = 1280;
    view.onResize(720.0f, 1280.0f);
    std::vector<std::uint32_t> const px = frame("combat_portrait.png");
    ASSERT_FALSE(px.empty());
    game::CombatLayout const& f = layout();
    // Upright the panel takes 0.96 of the width, 691.2, and the unit becomes 6.912. The content
    // starts one unit inside the panel, at 14.4 + 6.912 = 21.312.
    float const pw = 0.96f * 720.0f;
    float const u = pw / 100.0f;  // the panel is taller than wide
    float const left = (720.0f - pw) / 2.0f + u;
    // The fighters now stand in two rows 19.5 units apart, about 134.8 pixels, at 0.3 and 0.7 of
    // the content's width instead of side by side at one height.
    EXPECT_NEAR(f.enemyAnchor.y - f.playerAnchor.y, 19.5f * u, 1e-2f);
    EXPECT_NEAR(f.playerAnchor.x, left + 0.3f * (pw - 2.0f * u), 1e-2f);
    EXPECT_NEAR(f.enemyAnchor.x, left + 0.7f * (pw - 2.0f * u), 1e-2f);
    EXPECT_NEAR(f.btnW, 0.22f * pw, 1e-2f);
    // Between the enemy row and the status box the panel shows; the box's
    // translucent fill begins u below the row.
    float const rowBottom = f.enemyAnchor.y + 14.0f * u;
    float const x = left + 10.0f * u;
    EXPECT_EQ(at(px, x, rowBottom + 0.6f * u), 0xff0f0c14u);
    std::uint32_t const box = at(px, x, rowBottom + 1.6f * u);
    EXPECT_NE(box, 0xff0f0c14u);
    // The fill covers 40/255 of the body: red 15 + 45 x 40/255 = 22, green 12 + 28 x 40/255 = 16,
    // blue 20 + 10 x 40/255 = 21.6.
    EXPECT_LE(gfxtest::channelDiff(box, 0xff161015u), 2) << "0x283c281e over the body";
}

TEST_F(CombatDrawTest, TheStatusLineTellsThePhase) {
    struct Case {
        CombatPhase phase;
        bool rolling;
        char const* text;  // empty: none
        std::uint32_t colour;
    };
    Case const cases[] = {
        {CombatPhase::Choose, false, "Dein Zug", 0xff50dc50u},
        {CombatPhase::PlayerRoll, true, "Du würfelst …", 0xffdcc850u},
        {CombatPhase::PlayerRoll, false, "Dein Wurf: 5", 0xffdcc850u},
        {CombatPhase::PlayerAction, false, "…", 0xffdc5050u},
        {CombatPhase::EnemyRoll, true, "Gegner würfelt …", 0xffdc6450u},
        {CombatPhase::EnemyRoll, false, "Gegner: 2", 0xffdc6450u},
        {CombatPhase::EnemyDecide, false, "Wolf …", 0xffdc5050u},
        {CombatPhase::EnemyAction, false, "Wolf …", 0xffdc5050u},
        {CombatPhase::Fled, false, "", 0},
    };
    float const u = 5.76f;
    for (Case const& c : cases) {
        SCOPED_TRACE(c.text);
        // All the values a line may quote are set again for each case. The two dice differ, so a
        // line showing the wrong one fails.
        fight().phase = c.phase;
        fight().rolling = c.rolling;
        fight().playerDice = 5;
        fight().enemyDice = 2;
        fight().action = game::CombatAction::Block;
        fight().enemyChoice = 1;
        std::vector<std::uint32_t> const px = frame();
        // In this wide layout the status box begins 20.5 units, 118.08 pixels, below the anchors.
        // The area searched starts half a unit inside it, and the baseline lies 4.5 units down.
        float const boxTop = layout().playerAnchor.y + 20.5f * u;
        inktest::Area const area{300, static_cast<int>(boxTop + 0.5f * u), 980, static_cast<int>(boxTop + 6.0f * u)};
        if (c.text[0] == 0) {
            // The area's own corner serves as the background, so any other colour within it counts
            // as ink.
            EXPECT_EQ(inktest::inkBox(px, kW, area, at(px, area.x0, area.y0)), inktest::Box{});
            continue;
        }
        inktest::expectText(px, kW, kH, {c.text, 640.0f, boxTop + 4.5f * u, 3.5f * u, gfx::Paint::Center, c.colour},
                            area);
        // At least one pixel must carry the pure colour, not just a blend of it with the box.
        EXPECT_GT(count(px, area.x0, area.y0, area.x1, area.y1, c.colour), 0);
    }
}

TEST(CombatLayoutTest, TapsHitTheButtonsEdgesIncludedOnlyOnceTheyAreLaidOut) {
    using game::CombatChoice;
    game::CombatLayout layout;
    layout.attackBtn = {100, 500};
    layout.blockBtn = {300, 500};
    layout.healBtn = {500, 500};
    layout.fleeBtn = {700, 500};
    layout.btnH = 50;
    EXPECT_EQ(game::combatButtonAt(layout, 100, 500), CombatChoice::None) << "width 0: no buttons";
    layout.btnW = 150;
    struct Case {
        float x, y;
        CombatChoice choice;
    };
    // With a width of 150 and a height of 50, Attack reaches from 100 to 250 and from 500 to 550,
    // both ends included. One pixel further, at 251 or 551, lies in no button.
    Case const cases[] = {{100, 500, CombatChoice::Attack}, {250, 550, CombatChoice::Attack},
                          {251, 520, CombatChoice::None},   {300, 520, CombatChoice::Block},
                          {520, 549, CombatChoice::Heal},   {850, 500, CombatChoice::Flee},
                          {700, 551, CombatChoice::None},   {99, 520, CombatChoice::None}};
    for (Case const& c : cases) EXPECT_EQ(game::combatButtonAt(layout, c.x, c.y), c.choice) << c.x << "," << c.y;
}

TEST(CombatLayoutTest, TagsStartAtTheirFightersMiddleThenRiseAndFade) {
    game::CombatLayout layout;
    layout.playerAnchor = {200.0f, 100.0f};
    layout.enemyAnchor = {800.0f, 300.0f};
    Combat fight;
    // The player's tag carries an offset of 7 that must be ignored, as it is no damage number: it
    // stays at 200.
    fight.tags.push_back({"BLOCK", 0xff50a0ffu, false, true, false, 7.0f});
    fight.tags.push_back({"-12", 0xffffc828u, true, false, true, 4.5f});
    game::takeCombatTags(layout, fight);
    EXPECT_TRUE(fight.tags.empty()) << "taken once";
    ASSERT_EQ(layout.floatingTexts.size(), 2u);
    EXPECT_EQ(layout.floatingTexts[0].text, "BLOCK");
    EXPECT_FLOAT_EQ(layout.floatingTexts[0].x, 200.0f) << "no jitter without a damage number";
    EXPECT_FLOAT_EQ(layout.floatingTexts[0].y, 100.0f);
    // The enemy's damage number is moved by its offset less 10: 800 + 4.5 - 10 = 794.5.
    EXPECT_FLOAT_EQ(layout.floatingTexts[1].x, 794.5f);
    EXPECT_FLOAT_EQ(layout.floatingTexts[1].y, 300.0f);
    EXPECT_TRUE(layout.floatingTexts[1].bold);
    EXPECT_FLOAT_EQ(layout.floatingTexts[1].life, 1.2f);

    layout.floatingTexts[1].life = 0.5f;
    // Half a second lifts a text by 30 pixels, 60 a second, and takes 0.5 from its life: the first
    // goes from 100 to 70 and from 1.2 to 0.7. The second reaches exactly 0 and must be removed,
    // not kept for another frame.
    game::ageCombatTexts(layout, 0.5f);
    ASSERT_EQ(layout.floatingTexts.size(), 1u) << "life 0 is gone";
    EXPECT_EQ(layout.floatingTexts[0].text, "BLOCK");
    EXPECT_FLOAT_EQ(layout.floatingTexts[0].y, 70.0f);
    EXPECT_FLOAT_EQ(layout.floatingTexts[0].life, 0.7f);
}

}  // namespace
