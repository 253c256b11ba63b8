// The socket bench at 1280 x 720: the gear list and the detail pane by their
// pixels, the disenchant confirmation, dragging and keys, and socketing gems
// through the picker with its flash.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/rng.h"
#include "game/item_instance.h"
#include "game/player.h"
#include "game/skills.h"
#include "game/socketing.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"
#include "panel_screen_fixture.h"
#include "support/gear_pieces.h"
#include "text_ink.h"
#include "text_report_scene.h"

namespace {

using game::ItemType;
using game::StatRoll;
using inktest::Area;
using inktest::Text;
using Piece = std::shared_ptr<game::ItemInstance>;
using testsupport::gearPiece;

// kLeft and kCentre are the alignment values handed to inktest's Text: with kLeft the given x is
// where the line starts, with kCentre it is the line's middle.
constexpr int kW = screentest::kPanelW, kH = screentest::kPanelH;
constexpr int kLeft = 0, kCentre = 1;

// The panel is 1126.4 x 612 at (76.8, 54); its content starts at y 140.64
// (the title row under the 36.72 px close button). Everything below follows
// from those figures and the interface unit 7.68.
constexpr float kPx = 76.8f, kPy = 54.0f, kPw = 1126.4f, kPh = 612.0f, kU = 7.68f;
// In pixels these come to kS = 18.39, kB = 177.4, kR = 48.96, kDx = 591.4 and kL = 24.48. The list
// and the detail pane share the top kB and the bottom 666, so just under ten rows fit before the
// list has to scroll.
constexpr float kCt = 140.64f;
constexpr float kS = 0.035f * (kPy + kPh - kCt);
constexpr float kB = kCt + 2 * kS;  // top of the list and the detail pane
constexpr float kR = 0.08f * kPh;   // gear row height
constexpr float kLx = kPx + 0.5f * kU, kLw = 0.43f * kPw;
constexpr float kDx = kPx + 0.45f * kPw + kU, kDw = 0.52f * kPw;  // detail pane
constexpr float kL = 0.04f * kPh;                                 // its line unit
constexpr float kY0 = kB + 0.3f * kL;
// Colours are alpha, red, green, blue from the top byte down. kFill is opaque and can be compared
// exactly, while the selected row has alpha 0x78 and must be blended over kFill before it can be
// compared with a drawn pixel.
constexpr std::uint32_t kFill = 0xff121016u;
constexpr std::uint32_t kSelectedRow = 0x78b48c32u;

// Holds for an unscrolled list only. After a drag, the expected place is this value less the
// scrolled distance.
float rowTop(int i) { return kB + static_cast<float>(i) * kR; }
// Socket i of a piece with n sockets: left, top and diameter.
struct Circle {
    float x, y, d;
    float cx() const { return x + d / 2; }
    float cy() const { return y + d / 2; }
};
// The diameter is 0.08 of the panel's height (48.96 px) unless the row of circles would then be
// wider than 0.92 of the pane. With 3 sockets the width would allow 538.9 / 3.5 = 154 px, so the
// height decides. max(1, n) keeps the divisor positive for a piece without sockets. An index i
// equal to n is allowed and gives the place just past the last circle, which is used to show that
// nothing is drawn there.
Circle socketAt(int i, int n) {
    float const m = static_cast<float>(std::max(1, n));
    float const d = std::min(0.08f * kPh, 0.92f * kDw / (m + 0.25f * (m - 1)));
    return {kDx + 1.25f * d * static_cast<float>(i), kY0 + 7.4f * kL, d};
}
// The 🪄 button's centre.
constexpr float kWandX = kDx + kDw - 1.8f * kL + 0.8f * kL, kWandY = kY0 + 0.05f * kL + 0.8f * kL;

// The picker: a box 0.65 x 0.8 of the panel, rows 0.065 of its height with
// a tenth of that between them, from 2.2 text units under the box top down
// to two gaps above the Cancel bar.
constexpr float kBoxW = 0.65f * kPw, kBoxH = 0.8f * kPh;
// Worked out, the box starts at (273.9, 115.2) and measures 732.2 x 489.6. Rows are 39.78 px high
// at a pitch of 43.76 px, and the band that shows them runs from kTop0 = 169.1 to kBottom0 =
// 539.5, with the Cancel bar starting at 547.4. The eight full rows and the cut ninth that the
// Cancel bar test needs follow from these numbers.
constexpr float kBoxX = kPx + (kPw - kBoxW) / 2, kBoxY = kPy + (kPh - kBoxH) / 2;
constexpr float kT = 0.006f * kBoxW, kF = 0.04f * kPh, kRowH = 0.065f * kPh, kGap = 0.1f * kRowH;
constexpr float kRowX = kBoxX + 0.04f * kBoxW, kRowW = 0.92f * kBoxW;
constexpr float kCancelTop = kBoxY + kBoxH - kRowH - 4 * kT;
constexpr float kTop0 = kBoxY + 2.2f * kF, kBottom0 = kCancelTop - 2 * kGap;
float pickerRowTop(int i) { return kTop0 + static_cast<float>(i) * (kRowH + kGap); }

// The first seed whose first uniform draw breaks a gem at JEWELRY 0, or not.
std::uint32_t breakSeed(bool breaks) {
    // Each candidate gets a fresh generator, so only its first draw counts. A test seeds
    // core::rng() with the result immediately before the tap that sets the gem. A random draw
    // between the seeding and that tap would use up the known value and leave the outcome to
    // chance.
    for (std::uint32_t s = 1;; ++s) {
        core::Rng r(s);
        if ((r.nextFloat() < 0.2f) == breaks) return s;
    }
}

// Starts every test from a player without gear, so that row numbers, gem counts and stats come
// only from what the test itself puts in the bag or equips. Gear has to be added before open() or
// before the next draw that is looked at.
struct SocketBenchTest : screentest::PanelScreenTest {
    void SetUp() override {
        PanelScreenTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be asked
        // for here before the player is touched.
        if (HasFatalFailure()) return;
        player().bag.clear();
        player().equipment.clear();
        // The stats are computed from the equipment, so they are brought in line with the emptied
        // slots.
        player().recalcStats();
    }
    // Pushes the bench on top of the fixture's own state, draws one frame, and then discards the
    // sounds and banners so far. Expectations after it therefore see only what the test's own taps
    // cause.
    void open() {
        view.states.push(game::makeSocketBenchState(view, nullptr));
        draw();
        sounds();
        view.hud.banners.clear();
    }
    // Taps and draws, as a player sees each frame before the next tap.
    void tapAndDraw(float x, float y) {
        tap(x, y);
        draw();
    }
    // The first y is the touch-down, each later one a move, and the last is also where the finger
    // lifts. Distances between neighbours matter, since the screen decides by the single step
    // whether a drag has begun. ys must not be empty.
    void drag(float x, std::vector<float> const& ys) {
        touch(input::kActionDown, x, ys.front());
        for (std::size_t i = 1; i < ys.size(); ++i) touch(input::kActionMove, x, ys[i]);
        touch(input::kActionUp, x, ys.back());
        draw();
    }
    // The top of the selected row's highlight in the list, or -1.
    static int highlightTop(std::vector<std::uint32_t> const& px) {
        // The blend comes to about (94, 74, 35) against a plain background of (18, 16, 22), so a
        // tolerance of 2 per channel absorbs rounding and still can't mistake one for the other.
        // The column 4 px inside the row's right end is sampled because the short names used here
        // don't reach it. A selected row scrolled out of the pane gives -1, the same as no
        // selection.
        std::uint32_t const lit = gfxtest::over(kSelectedRow, kFill);
        for (int y = static_cast<int>(kB); y < static_cast<int>(kPy + kPh); ++y)
            if (gfxtest::channelDiff(at(px, kLx + kLw - 4, static_cast<float>(y)), lit) <= 2) return y;
        return -1;
    }
    // One left-aligned line of the detail pane, alone in its box from x.
    // Lines set closer than their size are compared in a band that cuts
    // both the same way: `above` and `below` are in text sizes.
    static void expectLine(std::vector<std::uint32_t> const& px, std::string const& s, float x, float baseline,
                           float size, std::uint32_t colour, float above = 1.05f, float below = 0.3f) {
        // The box ends at 0.8 of the pane's width, x = 1060, which leaves out the 🪄 button whose
        // left edge lies at 1133.
        inktest::expectText(px, kW, kH, Text{s, x, baseline, size, kLeft, colour},
                            Area{static_cast<int>(x) - 1, static_cast<int>(baseline - above * size),
                                 static_cast<int>(kDx + 0.8f * kDw), static_cast<int>(baseline + below * size)});
    }
    // The top of the detail pane's first separator, or -1.
    static int separatorTop(std::vector<std::uint32_t> const& px) {
        // The separator's opaque colour is matched exactly, in a column at 0.7 of the pane's
        // width, right of the short lines of text. Its y moves with the pane's content, so the
        // tests use it to measure how far the pane has scrolled.
        for (int y = static_cast<int>(kB); y < static_cast<int>(kPy + kPh); ++y)
            if (at(px, kDx + 0.7f * kDw, static_cast<float>(y)) == 0xff3c321eu) return y;
        return -1;
    }
    std::string lastBanner() const { return view.hud.banners.empty() ? "" : view.hud.banners.back().text; }
};

TEST_F(SocketBenchTest, TheListShowsGearBySocketsAndStarsWithNamesInTheirRankColours) {
    // A StatRoll lists ⚡, 💪, ❤ and 🍀 in that order, and the stars follow the sum: 160, 100, 65, 38
    // and 5 here give six stars down to two.
    struct Row {
        StatRoll stats;
        std::uint32_t colour;
    };
    // Socketless, one per star tier from 6 down, so they list in this order.
    Row const rows[] = {{{40, 40, 40, 40}, 0xffffa500u},
                        {{25, 25, 25, 25}, 0xffffd700u},
                        {{20, 15, 15, 15}, 0xffb464ffu},
                        {{10, 10, 10, 8}, 0xff5096ffu},
                        {{5, 0, 0, 0}, 0xff78c850u}};
    for (Row const& r : rows) player().bag.push_back(gearPiece(ItemType::SHIRT, r.stats));
    // Pushed after all the shirts and weaker than three of them, the hat must still come out as
    // row 0, because having sockets ranks before stars. One filled socket of three gives the ◆1/3
    // of its second line.
    Piece const socketed = gearPiece(ItemType::HAT, {10, 10, 10, 10}, 3);
    socketed->sockets[1] = gearPiece(ItemType::RUBY, {0, 5, 0, 0});
    player().bag.push_back(socketed);
    player().bag.push_back(gearPiece(ItemType::RUBY, {0, 9, 0, 0}));  // a gem: never a gear row
    open();
    EXPECT_EQ(top(), "SocketBench");

    std::vector<std::uint32_t> px = draw();
    ASSERT_FALSE(px.empty());
    EXPECT_EQ(at(px, kPx + 1, 300), 0xffb48c3cu) << "the border";
    EXPECT_EQ(at(px, kPx + kPw - 2, 300), 0xffb48c3cu);
    EXPECT_EQ(at(px, 300, kPy + 1), 0xffb48c3cu);
    EXPECT_EQ(at(px, 300, kPy + kPh - 2), 0xffb48c3cu);
    // The baseline lies 1.2 kS under the content's top and the gear starts at 2 kS, so the area
    // ends at kB and takes in no row.
    inktest::expectText(
        px, kW, kH,
        Text{"Sockeln + Entzaubern von Ausrüstung", kPx + kPw / 2, kCt + 1.2f * kS, kS, kCentre, 0xffa08c64u},
        Area{300, static_cast<int>(kCt), 980, static_cast<int>(kB)});
    // The baseline 121.44 is 2.5 interface units above the content's top. The area begins 6 px
    // inside the panel so that the border isn't taken for ink.
    inktest::expectText(px, kW, kH, Text{"🔧 Bratwurstbratgerät", kPx + 2 * kU, 121.44f, 4 * kU, kLeft, 0xffdcbe50u},
                        Area{static_cast<int>(kPx) + 6, 64, 700, static_cast<int>(kCt)});

    // Row 0 is the socketed hat with its second line; rows 1 to 5 the shirts.
    float const nameX = kLx + 0.91f * kR;
    // Only the upper 0.55 of a row, so that the smaller line of stars and sockets beneath the name
    // stays out of the comparison.
    auto nameArea = [&](int i) {
        return Area{static_cast<int>(nameX) - 2, static_cast<int>(rowTop(i)) + 1, static_cast<int>(kLx + kLw) - 2,
                    static_cast<int>(rowTop(i) + 0.55f * kR)};
    };
    inktest::expectText(px, kW, kH, Text{"Strohhut", nameX, rowTop(0) + 0.42f * kR, 0.35f * kR, kLeft, 0xff5096ffu},
                        nameArea(0));
    inktest::expectText(px, kW, kH,
                        Text{"★★★☆☆☆ ◆1/3", nameX, rowTop(0) + 0.78f * kR, 0.2625f * kR, kLeft, 0xffc8b478u},
                        Area{static_cast<int>(nameX) - 2, static_cast<int>(rowTop(0) + 0.56f * kR),
                             static_cast<int>(kLx + kLw) - 2, static_cast<int>(rowTop(1)) - 1});
    inktest::expectText(px, kW, kH,
                        Text{"★★★★★★ ◆0/0", nameX, rowTop(1) + 0.78f * kR, 0.2625f * kR, kLeft, 0xffc8b478u},
                        Area{static_cast<int>(nameX) - 2, static_cast<int>(rowTop(1) + 0.56f * kR),
                             static_cast<int>(kLx + kLw) - 2, static_cast<int>(rowTop(2)) - 1});
    for (int i = 0; i < 5; ++i)
        inktest::expectText(px, kW, kH,
                            Text{"Hemd", nameX, rowTop(i + 1) + 0.42f * kR, 0.35f * kR, kLeft, rows[i].colour},
                            nameArea(i + 1));
    EXPECT_EQ(at(px, kLx + kLw - 4, rowTop(6) + 10), kFill) << "seven pieces listed with the gem: six rows";
    EXPECT_EQ(at(px, kPx + 0.45f * kPw, 400), 0xff504123u) << "the divider";
    // Opening the bench selects nothing; it takes a tap on a row.
    EXPECT_EQ(highlightTop(px), -1);

    tapAndDraw(kLx + 100, rowTop(2) + 10);
    EXPECT_EQ(sounds(), std::vector<std::string>{"btn_click"});
    px = draw();
    EXPECT_NEAR(highlightTop(px), rowTop(2), 1.0f);
}

TEST_F(SocketBenchTest, WithoutGearItSaysSo) {
    // A gem alone in the bag doesn't count as gear, so the list is empty although the bag isn't.
    player().bag.push_back(gearPiece(ItemType::RUBY, {0, 9, 0, 0}));
    open();
    std::vector<std::uint32_t> const px = draw();
    // The message is placed by the height left under the subtitle: H = 488.6, so its baseline is
    // at 177.4 + 195.4 = 372.8. The area stays 8 px clear of the panel's bottom to keep the border
    // out.
    float const H = kPy + kPh - kB;
    inktest::expectText(
        px, kW, kH, Text{"Keine Ausrüstung im Rucksack", kPx + kPw / 2, kB + 0.4f * H, 1.1f * kS, kCentre, 0xff8c826eu},
        Area{200, static_cast<int>(kB) + 2, 1080, static_cast<int>(kPy + kPh) - 8});
    EXPECT_EQ(at(px, kPx + 0.45f * kPw, 400), kFill) << "no divider";
}

TEST_F(SocketBenchTest, TheDetailPaneOfAWornSocketedPiece) {
    // The ring is in the equipment only, so its turning up as row 0 shows that worn pieces are
    // listed beside those in the bag. Its own {12, 0, 0, 9} and the amethyst's {3, 0, 2, 0} must
    // add up to the 15, 0, 2, 9 of the last line.
    Piece const ring = gearPiece(ItemType::COPPER_RING, {12, 0, 0, 9}, 3);
    Piece const amethyst = gearPiece(ItemType::AMETHYST, {3, 0, 2, 0});
    ring->sockets[0] = amethyst;
    player().equipment[game::EquipSlot::RING_LEFT] = ring;
    player().bag = {gearPiece(ItemType::RUBY, {0, 7, 0, 0}), gearPiece(ItemType::RUBY, {0, 12, 0, 0}),
                    gearPiece(ItemType::TOPAZ, {0, 0, 2, 2})};
    open();
    tapAndDraw(kLx + 100, rowTop(0) + 10);
    std::vector<std::uint32_t> const px = draw("socket_bench_worn_piece.png");

    auto line = [&](std::string const& s, float baseline, float size, std::uint32_t colour, float x = kDx,
                    float above = 1.05f,
                    float below = 0.3f) { expectLine(px, s, x, baseline, size, colour, above, below); };
    line("💍  Kupferring", kY0 + kL, 1.1f * kL, 0xffe6d2a0u);
    line("★★☆☆☆☆", kY0 + 2.6f * kL, 0.9f * kL, 0xffffd700u);
    line("Grundwerte:", kY0 + 4.0f * kL, 0.75f * kL, 0xff968c73u);
    line("  ⚡12  💪0  ❤0  🍀9", kY0 + 5.0f * kL, 0.75f * kL, 0xffb4aa8cu);
    line("Sockel (3):", kY0 + 6.8f * kL, 0.85f * kL, 0xffc8b478u);

    // The circles are 48.96 px wide, so a point 0.47 d from the centre is 23 px out, 1.5 px inside
    // the edge and thus on the rim, while 0.3 d across and 0.2 d up is still on the gem's face.
    // socketAt(3, 3) is where a fourth circle would be.
    Circle const filled = socketAt(0, 3), empty = socketAt(1, 3);
    EXPECT_EQ(at(px, filled.cx() + 0.3f * filled.d, filled.cy() - 0.2f * filled.d), 0xffa03cdcu) << "the gem";
    EXPECT_EQ(at(px, filled.cx() + 0.47f * filled.d, filled.cy()), 0xff501e6eu) << "its dark rim";
    EXPECT_EQ(at(px, empty.cx() - 0.3f * empty.d, empty.cy()), 0xff191612u) << "an empty socket";
    EXPECT_EQ(at(px, socketAt(3, 3).cx(), socketAt(3, 3).cy()), kFill) << "three sockets only";

    // From here the lines are placed one block after the other: the bonuses start under the
    // circles, one gem takes 1.6 kL, and the total and the final values follow. A change to one
    // height therefore moves every line below it.
    float const Y = kY0 + 7.4f * kL + filled.d + 0.8f * kL;
    line("Sockel-Boni:", Y + 1.2f * kL, 0.75f * kL, 0xffb4a578u);
    float const R = Y + 1.7f * kL;
    // Name and value are 0.6 kL apart but set at 0.65 kL, so full-height boxes would overlap. The
    // name's box ends 0.05 of its size under the baseline, and the value's starts only half a size
    // above its own, which leaves a gap between them. Zero stats are left out of the bonus lines,
    // unlike the base and final lines, which show all four.
    line("Amethyst:", R + 0.5f * kL, 0.65f * kL, 0xffdcd2b4u, kDx + 1.3f * kL, 1.05f, 0.05f);
    line("+3⚡ +2❤", R + 1.1f * kL, 0.65f * kL, 0xff64c878u, kDx + 1.3f * kL, 0.5f);
    float const end = R + 1.6f * kL;
    line("Gesamt-Bonus: +3⚡ +2❤", end + 1.1f * kL, 0.7f * kL, 0xff8cdca0u);
    float const Y2 = end + 1.8f * kL;
    line("Endwert:", Y2 + 1.3f * kL, 0.8f * kL, 0xffffe664u);
    line("  ⚡15  💪0  ❤2  🍀9", Y2 + 2.3f * kL, 0.75f * kL, 0xffdcf0b4u);
}

TEST_F(SocketBenchTest, ASocketlessPieceIsForDisenchantingOnly) {
    // The rubies sum to 7, 12 and 12. The 💪12 one stands before the ⚡12 one, so the tie must be
    // reported as 💪12.
    player().bag = {gearPiece(ItemType::SHIRT, {5, 5, 5, 5}), gearPiece(ItemType::RUBY, {0, 7, 0, 0}),
                    gearPiece(ItemType::RUBY, {0, 12, 0, 0}), gearPiece(ItemType::TOPAZ, {0, 0, 2, 2}),
                    gearPiece(ItemType::RUBY, {12, 0, 0, 0})};
    open();
    tapAndDraw(kLx + 100, rowTop(0) + 10);
    std::vector<std::uint32_t> const px = draw();
    float const baseline = kY0 + 6.8f * kL;
    inktest::expectText(px, kW, kH,
                        Text{"Keine Sockel — nur zum Entzaubern", kDx, baseline, 0.85f * kL, kLeft, 0xff96825au},
                        Area{static_cast<int>(kDx) - 1, static_cast<int>(baseline - kL), static_cast<int>(kDx + kDw),
                             static_cast<int>(baseline + 0.3f * kL)});
    // The space of one circle stays reserved although none is drawn: the gem summary below is
    // still placed from where.d.
    Circle const where = socketAt(0, 1);
    EXPECT_EQ(at(px, where.cx(), where.cy()), kFill) << "no circle";
    // The gems by type in their order, each with its strongest (the first
    // in the list on a tie).
    float const Y = kY0 + 7.4f * kL + where.d + 0.8f * kL;
    expectLine(px, "Edelsteine (4):", kDx, Y + 4.3f * kL, 0.75f * kL, 0xff8c8264u);
    float const G = Y + 4.8f * kL;
    expectLine(px, "🔴 Rubin ×3", kDx + 0.3f * kL, G + 0.6f * kL, 0.65f * kL, 0xffdc282du);
    // Baselines 0.7 kL apart leave too little room for the default box, which would reach into the
    // line above; 0.6 of the size keeps clear of it.
    expectLine(px, "  bester: 💪12", kDx + 0.5f * kL, G + 1.3f * kL, 0.55f * kL, 0xffa0b482u, 0.6f);
    expectLine(px, "🟡 Topas ×1", kDx + 0.3f * kL, G + 2.3f * kL, 0.65f * kL, 0xffe6c828u);
    sounds();
    // A tap where the first circle would be must do nothing at all, neither open the picker nor
    // raise a banner.
    tapAndDraw(where.cx(), where.cy());
    EXPECT_TRUE(view.hud.banners.empty());
    EXPECT_TRUE(sounds().empty());
}

TEST_F(SocketBenchTest, TheConfirmationWarnsOfAWornPieceAndCancelCloses) {
    struct Case {
        bool worn;
        float height;
    };
    // The box is 244.8 px high for a worn piece, which needs one more line of warning, and 195.84
    // px otherwise. The text unit f is 0.13 of that height, so all positions inside the box scale
    // with it.
    for (Case c : {Case{true, 0.40f * kPh}, Case{false, 0.32f * kPh}}) {
        SCOPED_TRACE(c.worn);
        player().bag.clear();
        player().equipment.clear();
        Piece const ring = gearPiece(ItemType::COPPER_RING, {20, 20, 20, 10}, 2);
        if (c.worn)
            player().equipment[game::EquipSlot::RING_LEFT] = ring;
        else
            player().bag.push_back(ring);
        // Experience above zero, so that the percentages in the box have to come from the player's
        // skill. The expected text asks the same Skills object for them and doesn't hard-code
        // numbers.
        player().skills.get(game::SkillType::DISENCHANT).xp = 20 * 30 * 30;
        open();
        tapAndDraw(kLx + 100, rowTop(0) + 10);
        sounds();
        tapAndDraw(kWandX, kWandY);
        EXPECT_EQ(sounds(), std::vector<std::string>{"btn_click"});
        std::vector<std::uint32_t> const px = draw(c.worn ? "socket_bench_confirm_worn.png" : nullptr);

        float const bw = 0.55f * kPw, boxTop = kPy + (kPh - c.height) / 2, f = 0.13f * c.height;
        float const mid = kPx + kPw / 2;
        EXPECT_EQ(at(px, mid, boxTop), 0xffb43c32u) << "the outline at the box's top";
        EXPECT_EQ(at(px, mid, boxTop + c.height), 0xffb43c32u) << "and at its bottom";
        // Three pixels above the edge the outline's colour must be gone, which fixes the box's top
        // and with it the height of the case at hand.
        EXPECT_NE(at(px, mid, boxTop - 3), 0xffb43c32u);
        // Distances are measured from the box's top. The buttons start at 0.82 of the height less
        // 0.6 f, which is 5.71 f, while the last warning has its baseline at 5.7 f; a negative
        // `below` ends its area just above the baseline, so the button isn't read as ink.
        auto centred = [&](std::string const& s, float at, float size, std::uint32_t colour, float above = 1.0f,
                           float below = 0.25f) {
            inktest::expectText(
                px, kW, kH, Text{s, mid, boxTop + at, size, kCentre, colour},
                Area{static_cast<int>(kPx + (kPw - bw) / 2) + 4, static_cast<int>(boxTop + at - above * size),
                     static_cast<int>(kPx + (kPw + bw) / 2) - 4, static_cast<int>(boxTop + at + below * size)});
        };
        game::Skills const& sk = player().skills;
        auto pct = [](float p) { return std::to_string(static_cast<int>(100.0f * p)); };
        centred("⚠ Stück entzaubern?", 1.6f * f, f, 0xffffc864u);
        // The sums 20 + 20 + 20 + 10 make this a four-star ring. The range is given from die 6 to
        // die 1, and the percentages are cut to whole numbers, not rounded.
        centred("Fehlschlag " + pct(sk.disenchantFailChanceFor(4, 6)) + "-" + pct(sk.disenchantFailChanceFor(4, 1)) +
                    " % (Würfel)   Rückgewinn " + pct(sk.disenchantRecoverChance()) + " %",
                4 * f, 0.65f * f, 0xffb4aa8cu);
        if (c.worn) {
            centred("⚠ DU HAST ES ANGEZOGEN! ⚠", 4.9f * f, 0.75f * f, 0xffff2a1cu);
            // Its baseline meets the buttons' top.
            centred("Es wird abgelegt und zerstört.", 5.7f * f, 0.6f * f, 0xffdc8264u, 0.9f, -0.05f);
        } else {
            centred("Das Stück wird zerstört!", 4.8f * f, 0.65f * f, 0xffdc6450u);
        }

        // Two buttons of 0.36 bw share the box with three equal gaps g. The right one, Cancel,
        // therefore starts at 2 g + 0.36 bw; the tap lands 10 px inside it at half its height.
        float const bb = 0.18f * c.height, g = (bw - 0.72f * bw) / 3;
        float const buttonY = boxTop + c.height - bb - 0.6f * f + bb / 2;
        float const boxX = kPx + (kPw - bw) / 2;
        tapAndDraw(boxX + 2 * g + 0.36f * bw + 10, buttonY);
        EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"}) << "Cancel";
        EXPECT_NE(at(draw(), mid, boxTop), 0xffb43c32u) << "closed";
        EXPECT_EQ(top(), "SocketBench");
        // Each round pushes its own bench in open(), so it is taken off again before the next
        // case.
        view.states.pop();
    }
}

TEST_F(SocketBenchTest, DragsScrollThePaneUnderThePointerAndSelectNothing) {
    // Twelve rows take 587.5 px of a pane 488.6 px high, so the list overflows. All rows look
    // alike here, and the highlight alone shows what was selected and how far it moved.
    for (int i = 0; i < 12; ++i) player().bag.push_back(gearPiece(ItemType::SHIRT, {i + 1, 0, 0, 0}));
    open();
    tapAndDraw(kLx + 100, rowTop(2) + 10);
    int const start = highlightTop(draw());
    ASSERT_NEAR(start, rowTop(2), 1.0f);

    // Steps of 5 px never drag; the release is then a tap on row 3.
    drag(kLx + 100, {rowTop(3) + 30, rowTop(3) + 25, rowTop(3) + 20, rowTop(3) + 15});
    EXPECT_NEAR(highlightTop(draw()), rowTop(3), 1.0f) << "not scrolled, and the tap selected row 3";

    // One step of 9 px drags by the whole way since the touch-down.
    float const y = rowTop(6);
    // The first step of 4 px is too short to start a drag; the next one of 9 px does, and the
    // earlier 4 px are then included, hence 13.
    drag(kLx + 100, {y, y - 4, y - 13});
    EXPECT_NEAR(highlightTop(draw()), rowTop(3) - 13, 1.0f) << "scrolled by 13, and the release selected nothing";
    // Only 13 px are scrolled at this point, so pulling down by 60 px must stop at 0 and put the
    // selected row back in its own place.
    drag(kLx + 100, {y, y + 20, y + 60});
    EXPECT_NEAR(highlightTop(draw()), rowTop(3), 1.0f) << "not above the top";
    // The list can be pushed up past its last row: the selected row leaves the pane and
    // highlightTop finds nothing.
    drag(kLx + 100, {y, y - 100, y - 2000});
    EXPECT_EQ(highlightTop(draw()), -1) << "no end below";

    // Right of the split the detail pane scrolls instead.
    int const line = separatorTop(draw());
    ASSERT_GT(line, 0);
    // The list was left far scrolled, yet the pane's separator is still in view: the two sides
    // keep separate scroll positions, and the x of the touch-down decides which one moves. The way
    // from 400 to 370 gives the 30 px, and the later pull of 200 px is stopped at the top.
    drag(kDx + 50, {400, 380, 370});
    EXPECT_NEAR(separatorTop(draw()), line - 30, 1.0f);
    drag(kDx + 50, {300, 330, 500});
    EXPECT_NEAR(separatorTop(draw()), line, 1.0f) << "not above the top";
}

TEST_F(SocketBenchTest, EscapeClosesOverlaysSilentlyThenTheScreen) {
    Piece const hat = gearPiece(ItemType::HAT, {5, 0, 0, 0}, 2);
    player().bag = {hat, gearPiece(ItemType::RUBY, {0, 7, 0, 0})};
    open();
    tapAndDraw(kLx + 100, rowTop(0) + 10);
    tapAndDraw(socketAt(0, 2).cx(), socketAt(0, 2).cy());
    sounds();
    // The 🪄 button answers over the open picker.
    tapAndDraw(kWandX, kWandY);
    EXPECT_EQ(sounds(), std::vector<std::string>{"btn_click"});
    EXPECT_EQ(at(draw(), kPx + kPw / 2, kPy + (kPh - 0.32f * kPh) / 2), 0xffb43c32u) << "the confirmation";

    // A key the bench has no use for is reported as unhandled, even with overlays open. Escape
    // then removes the confirmation and the picker beneath it in a single press, and only the next
    // Back leaves the screen, this time with a sound.
    EXPECT_FALSE(view.onKeyDown(29));
    EXPECT_TRUE(view.onKeyDown(input::kKeyEscape));
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(top(), "SocketBench");
    std::vector<std::uint32_t> const px = draw();
    EXPECT_NE(at(px, kPx + kPw / 2, kPy + (kPh - 0.32f * kPh) / 2), 0xffb43c32u) << "no confirmation";
    EXPECT_NE(at(px, kBoxX + 1, kBoxY + 1), 0xffc8a03cu) << "and no picker";
    EXPECT_TRUE(view.onKeyDown(input::kKeyBack));
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
    EXPECT_EQ(top(), "Below");
}

TEST_F(SocketBenchTest, SocketTapsRefuseAFilledSocketAndAnEmptyGemList) {
    Piece const hat = gearPiece(ItemType::HAT, {5, 0, 0, 0}, 2);
    hat->sockets[0] = gearPiece(ItemType::TOPAZ, {0, 0, 1, 1});
    // The ruby is in the bag but all its stats are 0, so the list of gems that can be set is
    // empty. Both refusals answer with a banner alone, without a sound or a picker.
    player().bag = {hat, gearPiece(ItemType::RUBY, {0, 0, 0, 0})};
    open();
    tapAndDraw(kLx + 100, rowTop(0) + 10);
    sounds();
    tapAndDraw(socketAt(0, 2).cx(), socketAt(0, 2).cy());
    EXPECT_EQ(lastBanner(), "Sockel bereits belegt");
    tapAndDraw(socketAt(1, 2).cx(), socketAt(1, 2).cy());
    EXPECT_EQ(lastBanner(), "Keine Edelsteine im Rucksack!") << "a gem of sum 0 is no gem to set";
    EXPECT_EQ(view.hud.banners.back().colour, 0xffffe650u);
    EXPECT_TRUE(sounds().empty());
    EXPECT_NE(at(draw(), kBoxX + 1, kBoxY + 1), 0xffc8a03cu) << "no picker";
}

// The ring is worn so that setting the gem can be seen in the player's stats. The emerald sums to
// 12 and the sapphire to 7, so the picker puts the emerald first although it comes second in the
// bag.
TEST_F(SocketBenchTest, AChosenGemIsSetOrBreaksAndEachRestartsTheFlash) {
    Piece const ring = gearPiece(ItemType::COPPER_RING, {10, 0, 0, 0}, 3);
    Piece const weak = gearPiece(ItemType::SAPPHIRE, {0, 0, 0, 7});
    Piece const strong = gearPiece(ItemType::EMERALD, {0, 0, 12, 0});
    player().equipment[game::EquipSlot::RING_LEFT] = ring;
    player().bag = {weak, strong};
    player().recalcStats();
    open();
    tapAndDraw(kLx + 100, rowTop(0) + 10);
    sounds();
    tapAndDraw(socketAt(1, 3).cx(), socketAt(1, 3).cy());
    EXPECT_EQ(sounds(), std::vector<std::string>{"btn_click"});
    std::vector<std::uint32_t> px = draw();
    inktest::expectText(
        px, kW, kH, Text{"◆ Edelstein wählen (2) ◆", kBoxX + kBoxW / 2, kBoxY + 1.6f * kF, kF, kCentre, 0xfff0c850u},
        Area{static_cast<int>(kBoxX + 12), static_cast<int>(kBoxY + 3 * kT) + 1, static_cast<int>(kBoxX + kBoxW - 12),
             static_cast<int>(kTop0) - 1});
    // Rows strongest first, each in its gem's colour.
    EXPECT_EQ(at(px, kRowX + 2, pickerRowTop(0) + kRowH / 2), 0xff1eb43cu);
    EXPECT_EQ(at(px, kRowX + 2, pickerRowTop(1) + kRowH / 2), 0xff2850dcu);

    // A tap on the box's title is outside the rows: closed without a sound.
    tapAndDraw(kBoxX + kBoxW / 2, kBoxY + 10);
    EXPECT_TRUE(sounds().empty());
    EXPECT_NE(at(draw(), kRowX + 2, pickerRowTop(0) + kRowH / 2), 0xff1eb43cu);

    tapAndDraw(socketAt(1, 3).cx(), socketAt(1, 3).cy());
    // Seeded after the picker has been opened and drawn, so that the choice of the gem is the next
    // thing to draw a number.
    core::rng().engine().seed(breakSeed(false));
    sounds();
    tapAndDraw(kRowX + 200, pickerRowTop(0) + kRowH / 2);
    EXPECT_EQ(ring->sockets[1], strong);
    EXPECT_EQ(player().life, 12) << "the worn stats at once";
    EXPECT_EQ(sounds(), std::vector<std::string>{"craft_done"});
    EXPECT_EQ(lastBanner(), "🟢 Smaragd eingesetzt! (❤12)");

    // One second on, a broken gem starts the flash anew.
    view.update(1.0f);
    tapAndDraw(socketAt(2, 3).cx(), socketAt(2, 3).cy());
    core::rng().engine().seed(breakSeed(true));
    sounds();
    // The emerald has left the bag, so row 0 is now the sapphire. Breaking uses the gem up: the
    // socket stays empty and so does the bag.
    tapAndDraw(kRowX + 200, pickerRowTop(0) + kRowH / 2);
    EXPECT_EQ(sounds(), std::vector<std::string>{"miss"});
    EXPECT_EQ(ring->sockets[2], nullptr);
    EXPECT_TRUE(player().bag.empty());
    EXPECT_EQ(lastBanner(), "🔵 Saphir zerbrochen!");
    view.update(0.1f);
    // p = 1/12: the white core still covers the centre at alpha 184.
    std::uint32_t const centre = at(draw(), kPx + 0.65f * kPw, kPy + 0.45f * kPh);
    EXPECT_GE((centre >> 8) & 255u, 0xc0u) << std::hex << centre;
    // 0.1 s and 1.2 s together exceed the flash's 1.2 s.
    view.update(1.2f);
    px = draw();
    EXPECT_EQ(at(px, kPx + 0.65f * kPw, kPy + 0.45f * kPh - 2), kFill) << "the flash is over";
    Circle const set = socketAt(1, 3);
    EXPECT_EQ(at(px, set.cx() + 0.3f * set.d, set.cy() - 0.2f * set.d), 0xff1eb43cu)
        << "the same piece stays selected and shows its gem";
}

TEST_F(SocketBenchTest, TheFlashAtAThirdOfItsTime) {
    Piece const hat = gearPiece(ItemType::HAT, {5, 0, 0, 0}, 2);
    player().bag = {hat, gearPiece(ItemType::AMETHYST, {6, 0, 0, 0})};
    open();
    tapAndDraw(kLx + 100, rowTop(0) + 10);
    tapAndDraw(socketAt(0, 2).cx(), socketAt(0, 2).cy());
    core::rng().engine().seed(breakSeed(false));
    tapAndDraw(kRowX + 200, pickerRowTop(0) + kRowH / 2);
    view.update(0.3f);
    std::vector<std::uint32_t> const px = draw("socket_bench_flash.png");
    // p = 0.25: the coloured burst is 0.4 w x 0.833 wide; rays and twinkles
    // in the gem's colour lie around the centre.
    float const cx = kPx + 0.65f * kPw, cy = kPy + 0.45f * kPh;
    // The burst reaches 0.333 of the panel's width to the side, so a point at 0.3 is near its edge
    // but still inside. It is translucent there, which is why only the order of the channels is
    // checked: amethyst, 0xa03cdc, has its green far below red and blue.
    std::uint32_t const burst = at(px, cx - 0.3f * kPw, cy);
    EXPECT_GT((burst >> 16) & 255u, (burst >> 8) & 255u) << std::hex << burst << ": amethyst red over green";
    EXPECT_GT(burst & 255u, (burst >> 8) & 255u) << std::hex << burst << ": and blue over green";
}

// A row the clip cuts at the Cancel bar takes taps only above the band's
// end: a tap on the bar cancels, and the gem stays in the bag.
TEST_F(SocketBenchTest, TheCancelBarCancelsOverAHalfHiddenRow) {
    Piece const hat = gearPiece(ItemType::HAT, {5, 0, 0, 0}, 2);
    player().bag.push_back(hat);
    // The rubies run from 20 down to 9, already in the picker's order. Together with the hat they
    // make the 13 pieces that must still be in the bag after each cancelled choice.
    for (int i = 0; i < 12; ++i) player().bag.push_back(gearPiece(ItemType::RUBY, {0, 20 - i, 0, 0}));
    open();
    tapAndDraw(kLx + 100, rowTop(0) + 10);
    tapAndDraw(socketAt(0, 2).cx(), socketAt(0, 2).cy());
    std::vector<std::uint32_t> px = draw("socket_bench_picker_full.png");
    // Row 8 starts inside the band and reaches over the Cancel bar.
    ASSERT_LT(pickerRowTop(8), kBottom0);
    ASSERT_GT(pickerRowTop(8) + kRowH, kCancelTop + 5);
    EXPECT_EQ(at(px, kRowX + 2, pickerRowTop(8) + 5), 0xffdc282du) << "row 8 drawn down to the band's end";
    EXPECT_EQ(at(px, kRowX + 2, kCancelTop + 5), 0xff3c1e19u) << "the bar above it";
    std::uint32_t const thumb = at(px, kBoxX + kBoxW - 4.5f * kT, kTop0 + 5);
    EXPECT_LE(gfxtest::channelDiff(thumb, gfxtest::over(0x78b4963cu, 0xff14121cu)), 1)
        << "a scroll thumb, the rows overflow";

    sounds();
    tapAndDraw(kRowX + 200, kCancelTop + 5);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(player().bag.size(), 13u) << "no gem taken";
    EXPECT_EQ(hat->sockets[0], nullptr);
    EXPECT_NE(at(draw(), kRowX + 2, pickerRowTop(0) + kRowH / 2), 0xffdc282du) << "closed";

    // Dragged down by 20 px, row 0 reaches under the title: a tap there closes.
    tapAndDraw(socketAt(0, 2).cx(), socketAt(0, 2).cy());
    // The finger moves up 20 px and the rows follow, so row 0 starts at 149.1 while the band still
    // starts at 169.1. The tap at 164.1 hits only the hidden part of that row and counts as
    // outside.
    drag(kRowX + 200, {400, 390, 380});
    tapAndDraw(kRowX + 200, kTop0 - 5);
    EXPECT_EQ(player().bag.size(), 13u);
    EXPECT_NE(at(draw(), kRowX + 2, kTop0 + 20), 0xffdc282du) << "closed";

    // The visible part of the half-hidden row still chooses its gem.
    tapAndDraw(socketAt(0, 2).cx(), socketAt(0, 2).cy());
    core::rng().engine().seed(breakSeed(false));
    // Looked up before the tap, since setting the gem removes it from the list. The picker shows
    // its rows in the order of this list, so index 8 is the row that is cut.
    Piece const eighth = game::socketBenchLists(player()).gems[8];
    tapAndDraw(kRowX + 200, kBottom0 - 3);
    EXPECT_EQ(hat->sockets[0], eighth);
}

}  // namespace

// Disenchanting: the roll, the commit and the result popup.
namespace {

// One sixteenth of a second is exact in binary, so adding it up leaves no rounding error: 64 steps
// make exactly 4.0 s. The times used below are multiples of it, such as 3.9375 s, the last step
// before the commit.
constexpr float kRollStep = 0.0625f;
// The result popup once slid in: 0.62 of the panel each way, centred.
constexpr float kPopW = 0.62f * kPw, kPopH = 0.62f * kPh;
// The popup comes to 698.4 x 379.4 px at (290.8, 170.3). The point for OK lies in the middle of
// the panel, 0.89 of the way down the popup.
constexpr float kPopX = kPx + (kPw - kPopW) / 2, kPopY = kPy + (kPh - kPopH) / 2;
constexpr float kOkX = kPx + kPw / 2, kOkY = kPopY + kPopH - 0.16f * kPopH + 0.05f * kPopH;

// Drives a disenchant from the confirmation to the result in fixed steps of time. confirm() starts
// the roll and resets rollClock, and runTo() then moves to moments counted from that tap, so a
// test has to call them in this order.
struct DisenchantBenchTest : SocketBenchTest {
    float rollClock = 0;

    // Selects row 0 and confirms its disenchant with the generator at seed.
    void confirm(std::uint32_t seed) {
        open();
        tapAndDraw(kLx + 100, rowTop(0) + 10);
        tapAndDraw(kWandX, kWandY);
        // The seed is set between opening the confirmation and accepting it, so that the roll
        // starts from a known generator.
        core::rng().engine().seed(seed);
        sounds();
        // The box is higher when the piece is worn, and the button's place depends on that. Any
        // worn piece counts here, so a test must not wear one piece and disenchant another from
        // the bag.
        float const boxH = (isWornAnywhere() ? 0.40f : 0.32f) * kPh;
        float const bw = 0.55f * kPw, g = (bw - 0.72f * bw) / 3;
        float const okY = kPy + (kPh + boxH) / 2 - 0.18f * boxH - 0.6f * 0.13f * boxH + 5;
        // The left button, which accepts, starts one gap g inside the box; the tap is 10 px to its
        // right and 5 px under its top.
        tap(kPx + (kPw - bw) / 2 + g + 10, okY);
        rollClock = 0;
    }
    bool isWornAnywhere() {
        for (auto const& [slot, p] : player().equipment)
            if (p) return true;
        return false;
    }
    // Takes an absolute time since the confirmation, not a duration, and a time already passed
    // does nothing. A time between two steps is overrun to the next one: 1.1 would end at 1.125.
    // The small tolerance keeps a rounding error from adding a step.
    void runTo(float seconds) {
        while (rollClock < seconds - 1e-4f) {
            view.update(kRollStep);
            rollClock += kRollStep;
        }
    }
    // Whether the result popup's frame is drawn.
    bool popupShown() {
        // Sampled just inside the popup's final top edge, so it holds only once the popup has slid
        // all the way in. The frame has two possible colours and either one counts.
        std::uint32_t const p = at(draw(), kPopX + kPopW / 2, kPopY + 1);
        return p == 0xffaa3c32u || p == 0xffdcb446u;
    }
    // A socketed hat in the bag whose disenchant at some seed gives `gems`
    // gems; that seed.
    std::uint32_t seedGiving(std::size_t gems) {
        // Tries seeds in turn, each with a complete disenchant on a freshly stocked player. The
        // hat is all the bag holds and is destroyed at 4 s, so the size of the bag afterwards is
        // the number of gems gained. The bench is left open with the result in the bag, and the
        // caller has to reset both.
        for (std::uint32_t s = 1; s < 400; ++s) {
            while (top() != "Below") view.states.pop();
            stockHat();
            confirm(s);
            runTo(4.0f);
            if (player().bag.size() == gems) return s;
        }
        // An ASSERT can't be used in a function that returns a value, so the failure is only
        // recorded and a usable seed handed back.
        ADD_FAILURE() << "no seed gives " << gems;
        return 1;
    }
    // Disenchants the stocked hat at a seed that gives `gems` gems; the
    // sounds of the frame that commits.
    std::vector<std::string> disenchantFor(std::size_t gems) {
        // The search only finds the seed. The same run is then repeated from the same start, which
        // gives the same outcome, and stopped one step before the commit to drop earlier sounds.
        // What is returned belongs to the step from 3.9375 to 4.0 s.
        std::uint32_t const seed = seedGiving(gems);
        while (top() != "Below") view.states.pop();
        stockHat();
        confirm(seed);
        runTo(3.9375f);
        sounds();
        runTo(4.0f);
        return sounds();
    }
    void stockHat() {
        // Every disenchant adds experience, and the chances depend on the skill. Without this
        // reset the repeated run would not match the one that found the seed.
        player().skills.get(game::SkillType::DISENCHANT).xp = 0;
        player().bag.clear();
        player().equipment.clear();
        Piece const hat = gearPiece(ItemType::HAT, {20, 20, 0, 0}, 3);
        hat->sockets[0] = gearPiece(ItemType::RUBY, {0, 7, 0, 0});
        player().bag = {hat};
    }
};

TEST_F(DisenchantBenchTest, TheRollSwallowsEveryInputAndCommitsAtFourSeconds) {
    Piece const ring = gearPiece(ItemType::COPPER_RING, {20, 20, 20, 10}, 2);
    player().equipment[game::EquipSlot::RING_LEFT] = ring;
    player().recalcStats();
    confirm(11);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"chest_open", "slot_spin"}));
    // Key 29 is reported as unhandled when no roll is running. During the roll it is swallowed
    // like the others, so nothing reaches the screens beneath.
    for (int key : {int{input::kKeyEscape}, int{input::kKeyBack}, 29}) EXPECT_TRUE(view.onKeyDown(key)) << key;
    tap(1150, 84);  // the close button
    tap(kLx + 100, rowTop(0) + 10);
    EXPECT_EQ(top(), "SocketBench");
    EXPECT_TRUE(sounds().empty());

    runTo(0.25f);
    std::vector<std::uint32_t> px = draw();
    EXPECT_LE(gfxtest::channelDiff(at(px, kPx + 10, kPy + kPh - 10), gfxtest::over(0xdc0a0512u, kFill)), 2)
        << "the backdrop at full strength from 0.25 s";
    runTo(1.0f);
    draw("socket_bench_roll_1s.png");
    runTo(2.125f);
    draw("socket_bench_roll_2s.png");
    runTo(3.9375f);
    // The ring is destroyed by the commit, not by the confirmation: until 3.9375 s it is still
    // worn and its stats still count.
    EXPECT_EQ(player().equipment.count(game::EquipSlot::RING_LEFT), 1u) << "not before 4 s";
    sounds();
    runTo(4.0f);
    EXPECT_EQ(player().equipment.count(game::EquipSlot::RING_LEFT), 0u);
    EXPECT_EQ(player().speed, 0) << "the worn stats follow";
    // The seed isn't tied to a result here, so only the number of sounds is checked, not which one
    // it is.
    EXPECT_EQ(sounds().size(), 1u) << "the outcome's sound";
    runTo(4.25f);
    EXPECT_TRUE(popupShown()) << "slid in";
}

TEST_F(DisenchantBenchTest, TheRollShowsItsTextsBarAndDieByTheClock) {
    Piece const ring = gearPiece(ItemType::COPPER_RING, {20, 20, 20, 10}, 2);
    player().bag = {ring};
    confirm(21);
    // The status line's left half, over the empty list: the detail pane's
    // lines show faintly through the backdrop on the right.
    auto status = [&](std::string const& s) {
        std::vector<std::uint32_t> const px = draw();
        inktest::expectText(px, kW, kH, Text{s, kPx + kPw / 2, kPy + 0.708f * kPh, 0.03f * kPh, kCentre, 0xffdcc8ffu},
                            Area{static_cast<int>(kPx + 0.3f * kPw), static_cast<int>(kPy + 0.68f * kPh),
                                 static_cast<int>(kPx + 0.45f * kPw) - 2, static_cast<int>(kPy + 0.718f * kPh)});
        return px;
    };
    runTo(1.125f);
    std::vector<std::uint32_t> px = status("Entzaubere …");
    // The bar just over half full, in its colour of the moment.
    float const p = 1.125f / 2.2f;
    float const barX = kPx + kPw / 2 - 0.225f * kPw, barY = kPy + 0.72f * kPh + 0.0125f * kPh;
    std::uint32_t const fillColour = 0xff000000u | static_cast<std::uint32_t>(140 + 100 * p) << 16 |
                                     static_cast<std::uint32_t>(60 + 80 * p) << 8 |
                                     static_cast<std::uint32_t>(200 + 30 * p);
    EXPECT_EQ(at(px, barX + 0.2f * kPw, barY), fillColour);
    EXPECT_EQ(at(px, barX + 0.3f * kPw, barY), 0xff1e1428u) << "the rest is track";
    runTo(1.875f);
    status("Würfel-Schicksal!");
    runTo(2.0f);
    px = draw();
    float const failX = kPx + kPw / 2 + 0.18f * kPw, dieTop = kPy + 0.78f * kPh;
    // Right of the gem count's line, which the backdrop lets through.
    Area const failArea{static_cast<int>(failX - 0.06f * kPw), static_cast<int>(dieTop),
                        static_cast<int>(failX + 0.12f * kPw), static_cast<int>(dieTop + 0.08f * kPh)};
    // An x0 of -1 means no ink was found in the area. The background colour is taken from the
    // area's own corner, since the backdrop isn't plain panel colour.
    EXPECT_EQ(inktest::inkBox(px, kW, failArea, at(px, failArea.x0, failArea.y0)).x0, -1) << "not yet at 2 s";
    runTo(2.0625f);
    px = draw();
    game::Skills const& sk = player().skills;
    // The same die as the roll's: the failure chance names it.
    std::string shown;
    std::uint32_t colour = 0;
    // The rolled face isn't available to the test, so the line is rendered for each of the six
    // faces and the one whose ink box equals the drawn one is taken. The colour depends on the
    // chance: below 0.2, below 0.4, or higher.
    for (int die = 1; die <= 6; ++die) {
        float const f = sk.disenchantFailChanceFor(4, die);
        std::string const text = "Fehlschlag: " + std::to_string(static_cast<int>(100 * f)) + " %";
        std::uint32_t const c = f < 0.2f ? 0xff78f082u : f < 0.4f ? 0xfff0dc78u : 0xfff0826eu;
        Text const t{text, failX, dieTop + 0.6f * 0.08f * kPh, 0.034f * kPh, kCentre, c};
        if (inktest::inkBox(px, kW, failArea, at(px, failArea.x0, failArea.y0)) ==
            inktest::referenceBox(kW, kH, t, failArea, at(px, failArea.x0, failArea.y0))) {
            shown = text;
            colour = c;
        }
    }
    EXPECT_FALSE(shown.empty()) << "a failure percentage of one face";
    // Its colour: the brightest pixel of the text is the text's colour.
    bool found = false;
    for (int y = failArea.y0; y < failArea.y1 && !found; ++y)
        for (int x = failArea.x0; x < failArea.x1 && !found; ++x) found = at(px, x, y) == colour;
    EXPECT_TRUE(found) << shown;
}

// Each face settled at 2.125 s, its pop over: the face's colour, and white
// pips exactly where its row of the pip table puts them.
TEST_F(DisenchantBenchTest, TheSettledDieShowsItsFaceInItsColour) {
    struct Pip {
        float a, b;
    };
    std::vector<Pip> const faces[] = {
        {{0.5f, 0.5f}},
        {{0.3f, 0.3f}, {0.7f, 0.7f}},
        {{0.3f, 0.3f}, {0.5f, 0.5f}, {0.7f, 0.7f}},
        {{0.3f, 0.3f}, {0.7f, 0.3f}, {0.3f, 0.7f}, {0.7f, 0.7f}},
        {{0.3f, 0.3f}, {0.7f, 0.3f}, {0.3f, 0.7f}, {0.7f, 0.7f}, {0.5f, 0.5f}},
        {{0.3f, 0.25f}, {0.7f, 0.25f}, {0.3f, 0.5f}, {0.7f, 0.5f}, {0.3f, 0.75f}, {0.7f, 0.75f}},
    };
    // Indexed by face - 1, as are the pip lists above.
    std::uint32_t const colours[] = {0xffdc3c32u, 0xffdc6e32u, 0xffdcb43cu, 0xffb4c846u, 0xff6ed250u, 0xff46dc6eu};
    // Every place some face puts a pip.
    std::vector<Pip> const places = {{0.3f, 0.25f}, {0.7f, 0.25f}, {0.3f, 0.5f}, {0.7f, 0.5f}, {0.5f, 0.5f},
                                     {0.3f, 0.75f}, {0.7f, 0.75f}, {0.3f, 0.3f}, {0.7f, 0.3f}, {0.3f, 0.7f},
                                     {0.7f, 0.7f}};
    float const d = 0.08f * kPh, dieX = kPx + kPw / 2 - d / 2, dieY = kPy + 0.78f * kPh;
    for (int face = 1; face <= 6; ++face) {
        SCOPED_TRACE(face);
        std::uint32_t seed = 1;
        while (static_cast<int>(core::Rng(seed).next() % 6u) + 1 != face) ++seed;
        while (top() != "Below") view.states.pop();
        player().bag = {gearPiece(ItemType::SHIRT, {5, 5, 5, 5})};
        confirm(seed);
        runTo(2.125f);
        std::vector<std::uint32_t> const px = draw(face == 6 ? "socket_bench_die_six.png" : nullptr);
        auto pixel = [&](float a, float b) { return at(px, dieX + a * d, dieY + b * d); };
        // A tenth of the die under its top edge is above the highest pips, whose centres are at
        // 0.25, so this point shows the face's colour for all six faces.
        EXPECT_EQ(pixel(0.5f, 0.1f), colours[face - 1]);
        std::vector<Pip> const& pips = faces[face - 1];
        for (Pip const& p : pips) EXPECT_EQ(pixel(p.a, p.b), 0xffffffffu) << p.a << "," << p.b;
        for (Pip const& q : places) {
            bool near = false;
            // A place closer than 0.17 of the die to a real pip in both directions may be covered
            // by it and is left out. On a six, (0.3, 0.3) is only 0.05 from the pip at (0.3, 0.25)
            // and is skipped, while the centre is 0.2 away from the nearest pips and must show the
            // plain colour.
            for (Pip const& p : pips) near = near || (std::fabs(p.a - q.a) < 0.17f && std::fabs(p.b - q.b) < 0.17f);
            if (!near) {
                EXPECT_EQ(pixel(q.a, q.b), colours[face - 1]) << "no pip at " << q.a << "," << q.b;
            }
        }
    }
}

TEST_F(DisenchantBenchTest, ThePopupListsTwoGemsAndItsOkComesAfterThem) {
    EXPECT_EQ(disenchantFor(2), std::vector<std::string>{"arcade_win"});
    ASSERT_EQ(player().bag.size(), 2u);
    // stockHat() sets the experience to 0, so this is all that one disenchant with two gems
    // brings; the run that gains nothing brings 8.
    EXPECT_EQ(player().skills.get(game::SkillType::DISENCHANT).xp, 33);
    runTo(4.25f);
    std::vector<std::uint32_t> px = draw();
    inktest::expectText(
        px, kW, kH,
        Text{"Entzaubert!", kPx + kPw / 2, kPopY + 1.5f * 0.07f * kPopH, 0.07f * kPopH, kCentre, 0xffffe678u},
        Area{static_cast<int>(kPopX + 0.3f * kPopW), static_cast<int>(kPopY + 4),
             static_cast<int>(kPopX + 0.7f * kPopW), static_cast<int>(kPopY + 1.75f * 0.07f * kPopH)});
    // OK is due at 0.35 x 2 + 0.6 = 1.3 s after the popup opened.
    tap(kOkX, kOkY);
    EXPECT_TRUE(popupShown()) << "no OK yet";
    runTo(5.3125f);
    px = draw("socket_bench_result_two.png");
    EXPECT_EQ(at(px, kOkX - 0.2f * kPopW, kOkY), 0xff32822du);
    sounds();
    tapAndDraw(kOkX, kOkY);
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
    EXPECT_FALSE(popupShown());
    EXPECT_EQ(top(), "SocketBench");
}

TEST_F(DisenchantBenchTest, NothingGainedSaysSoAndEscapeClosesThePopupSilently) {
    EXPECT_EQ(disenchantFor(0), std::vector<std::string>{"arcade_lose"});
    EXPECT_EQ(player().skills.get(game::SkillType::DISENCHANT).xp, 8);
    // Half a second after the commit. The rule for gems, 0.35 s each plus 0.6 s, would give 4.6 s
    // even for none, so a button at 4.5 s shows that an empty result doesn't wait.
    runTo(4.5f);
    std::vector<std::uint32_t> const px = draw("socket_bench_result_nothing.png");
    inktest::expectText(
        px, kW, kH,
        Text{"Leider nichts erhalten.", kPx + kPw / 2, kPopY + 0.5f * kPopH, 0.05f * kPopH, kCentre, 0xffc8b48cu},
        Area{static_cast<int>(kPopX + 10), static_cast<int>(kPopY + 0.44f * kPopH),
             static_cast<int>(kPopX + kPopW - 10), static_cast<int>(kPopY + 0.52f * kPopH)});
    EXPECT_EQ(at(px, kOkX - 0.2f * kPopW, kOkY), 0xff32822du) << "OK at once";
    sounds();
    EXPECT_TRUE(view.onKeyDown(input::kKeyEscape));
    EXPECT_TRUE(sounds().empty());
    EXPECT_FALSE(popupShown());
    EXPECT_EQ(top(), "SocketBench");
}

TEST_F(DisenchantBenchTest, TheLastPieceGoneLeavesNoGearBehindAWorkingPopup) {
    Piece const hat = gearPiece(ItemType::HAT, {5, 0, 0, 0}, 1);
    player().bag = {hat, gearPiece(ItemType::RUBY, {0, 7, 0, 0})};
    confirm(4);
    runTo(4.0f);
    // Two seconds after the commit, which is long enough for OK to appear with up to four gems:
    // 0.35 x 4 + 0.6 = 2.0.
    runTo(6.0f);
    EXPECT_TRUE(popupShown());
    tapAndDraw(kOkX, kOkY);
    EXPECT_FALSE(popupShown());
    float const H = kPy + kPh - kB;
    std::vector<std::uint32_t> const px = draw();
    // The hat was the only gear, so the view for an empty list replaces the two panes. The sample
    // is 30 px above the message's baseline, clear of its letters, where the divider would
    // otherwise cross.
    EXPECT_EQ(at(px, kPx + 0.45f * kPw, kB + 0.4f * H - 30), kFill) << "no divider: the list is empty";
}

// The picker belongs to a piece that is destroyed while it is open. It outlives the roll and the
// popup, but a gem chosen in it has no piece to go into, so a tap on a row must change nothing.
TEST_F(DisenchantBenchTest, APickerLeftOpenStaysAndItsRowsDoNothing) {
    Piece const hat = gearPiece(ItemType::HAT, {5, 0, 0, 0}, 1);
    Piece const ruby = gearPiece(ItemType::RUBY, {0, 7, 0, 0});
    player().bag = {hat, ruby};
    open();
    tapAndDraw(kLx + 100, rowTop(0) + 10);
    tapAndDraw(socketAt(0, 1).cx(), socketAt(0, 1).cy());
    tapAndDraw(kWandX, kWandY);  // over the open picker
    core::rng().engine().seed(8);
    float const boxH = 0.32f * kPh, bw = 0.55f * kPw, g = (bw - 0.72f * bw) / 3;
    // The same button as in confirm(), worked out again because here the confirmation has to be
    // opened over the picker. The hat is in the bag, so the lower box applies.
    tap(kPx + (kPw - bw) / 2 + g + 10, kPy + (kPh + boxH) / 2 - 0.18f * boxH - 0.6f * 0.13f * boxH + 5);
    runTo(6.0f);
    draw();
    tapAndDraw(kOkX, kOkY);
    EXPECT_EQ(at(draw(), kRowX + 2, pickerRowTop(0) + kRowH / 2), 0xffdc282du) << "the picker is still there";
    sounds();
    tapAndDraw(kRowX + 200, pickerRowTop(0) + kRowH / 2);
    EXPECT_NE(std::find(player().bag.begin(), player().bag.end(), ruby), player().bag.end()) << "the gem stays";
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(at(draw(), kRowX + 2, pickerRowTop(0) + kRowH / 2), 0xffdc282du) << "and so does the picker";
    tapAndDraw(kBoxX + kBoxW / 2, kBoxY + 10);
    EXPECT_NE(at(draw(), kRowX + 2, pickerRowTop(0) + kRowH / 2), 0xffdc282du) << "closed by a tap outside";
}


// Upright in Italian the subtitle and the empty bag's line are wider than
// the panel at their sizes: they shrink to fit between its borders.
TEST(SocketBenchTextsTest, TheSubtitleAndTheEmptyLineFitThePanelUpright) {
    // A new scene is set up for each language at 720 x 1280. An empty report is the pass;
    // otherwise its entries are joined into the failure message after the language.
    for (char const* language : {"it", "de", "fi"}) {
        texttest::ReportedScene shown(720, 1280, language);
        shown.open("sockelbank");
        std::vector<std::string> const found = shown.report();
        EXPECT_TRUE(found.empty()) << language << texttest::joined(found);
    }
}

}  // namespace
