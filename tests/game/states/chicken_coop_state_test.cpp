// The chicken coop's panel at 1280 x 720: its frame, the construction view,
// the hens of every kind in their slots with the golden hen's line, the egg
// basket, the slot taps and the picker of kinds.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/states/states.h"
#include "gfx/input.h"
#include "pen_panel_fixture.h"

namespace {

using game::CoopChicken;
using game::ItemType;
using game::ObjectType;
using pentest::at;
using pentest::countNear;
using pentest::kU;

// The panel is laid out in multiples of kU, which is 7.68 px at this size, so 11 * kU gives the
// side of a square slot.
constexpr float kS = 11 * kU;  // 84.48
// Neighbouring slots start 13 * kU = 99.84 px apart: one side of 84.48 plus a gap of 15.36. The
// row of three runs from 497.92 to 782.08 and is therefore centred on x = 640. The two rows below
// use the same step.
constexpr float kSlotX[3] = {497.92f, 597.76f, 697.6f};
constexpr float kSlotY[2] = {196.416f, 296.256f};
// The first slot row starts 3 * kU under this baseline: 173.376 + 23.04 = 196.416.
constexpr float kY1 = 173.376f;     // the count line
// The second row ends at 296.256 + 84.48 = 380.736, and this baseline lies 4 * kU further down.
// What stands below the slots is measured from here, so a change to the slot grid has to move it
// too.
constexpr float kY2 = 411.456f;     // the level-up line without a golden hen
constexpr float kGolden = 3.5f * kU;  // what the golden hen's line moves the rest down
// Colours are written alpha first, then red, green and blue. The three fills differ, so a count of
// one of them tells bare panel, an occupied slot and an empty slot apart.
constexpr std::uint32_t kPanelFill = 0xff161006u;
constexpr std::uint32_t kHenFill = 0xff325028u;
constexpr std::uint32_t kEmptyFill = 0xff282314u;
// The picker's first card with two kinds, and its side.
constexpr float kCardX[2] = {549.76f, 645.76f};
// The cards have the side of a slot, kS, and start 96 px apart, which leaves 11.52 px between
// them. The pair is centred on x = 640 as well.
constexpr float kCardTop = 271.296f;

// Sets kind and level only; the other fields keep the defaults of CoopChicken.
CoopChicken hen(ItemType kind, int level) {
    CoopChicken c;
    c.chickenType = kind;
    c.level = level;
    return c;
}

// Slots are numbered row by row, three to a row: slot 4 is column 4 % 3 = 1 and row 4 / 3 = 1, so
// its corner is (597.76, 296.256). The index has to stay within 0 to 5, as the arrays are read
// unchecked. The member coop is a reference to the fixture's own pointer, so it follows whatever
// the fixture assigns there later.
struct ChickenCoopTest : pentest::BuildingPanelTest<ObjectType::CHICKEN_COOP, game::makeChickenCoopState> {
    game::WorldObject*& coop = subject;
    float slotX(int i) const { return kSlotX[i % 3]; }
    float slotY(int i) const { return kSlotY[i / 3]; }
    void tapSlot(int i) { tap(slotX(i) + kS / 2, slotY(i) + kS / 2); }
    // The part of slot i between two fractions of its height, kept 3 px clear of the left and
    // right edges so that the border stays out of a text check. inSlot(0, 0.1f, 0.9f) spans x 500
    // to 579 and y 204 to 272.
    inktest::Area inSlot(int i, float from, float to) const {
        return {static_cast<int>(slotX(i)) + 3, static_cast<int>(slotY(i) + from * kS),
                static_cast<int>(slotX(i) + kS) - 3, static_cast<int>(slotY(i) + to * kS)};
    }
};

TEST_F(ChickenCoopTest, AnEmptyCoopShowsItsFrameLinesSixEmptySlotsAndAGreyBasket) {
    std::vector<std::uint32_t> const px = open("chicken_coop_empty.png");
    EXPECT_EQ(top(), "ChickenCoop");
    EXPECT_EQ(sounds(), std::vector<std::string>{}) << "opens silently";

    // 1088 x 633.6 from (96, 43.2).
    EXPECT_EQ(at(px, 100, 600), kPanelFill);
    // The frame ends at x = 1184 and y = 676.8, so this point is just inside the lower right
    // corner, while the next three lie a few pixels beyond the right, upper and lower edges.
    EXPECT_EQ(at(px, 1180, 672), kPanelFill);
    EXPECT_NE(at(px, 1190, 400), kPanelFill);
    EXPECT_NE(at(px, 640, 40), kPanelFill);
    EXPECT_NE(at(px, 640, 678), kPanelFill);

    expectLines(px, {{"Tierhaltung Lv 0   Ausfälle 25 %   Bonus 0 %", 131.136f + 2 * kU, 1.9f * kU, 0xffc8a028u,
                      133, 152},
                     {"Hühner: 0/6   (Platz antippen)", kY1, 2.25f * kU, 0xffa0823cu, 156, 190},
                     {"— Levelaufstieg: 30 Tage je Stufe —", kY2, 1.6f * kU, 0xff466428u, 396, 416},
                     {"Lv1-4: 1 Ei/Tag      Lv5-8: 2 Eier/Tag      Lv9+: 3 Eier/Tag", kY2 + 2.5f * kU, 1.5f * kU,
                      0xffc8be82u, 417, 440}});
    // Two opposite corners show the fill, the left edge shows the border, and 4 px further left
    // the panel shows again, inside the gap between slots.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(at(px, slotX(i) + 6, slotY(i) + 6), kEmptyFill);
        EXPECT_EQ(at(px, slotX(i) + kS - 6, slotY(i) + kS - 6), kEmptyFill);
        EXPECT_EQ(at(px, slotX(i), slotY(i) + 40), 0xff786432u);
        EXPECT_EQ(at(px, slotX(i) - 4, slotY(i) + 40), kPanelFill);
        expectText(px, "leer", slotX(i) + kS / 2, slotY(i) + 0.6f * kS, 0.28f * kS, gfx::Paint::Center, 0xff645028u,
                   inSlot(i, 0.1f, 0.9f));
    }
    // 411.456 + 49.92 = 461.376. The basket is 7 * kU high and so ends at 515.136.
    float const basket = kY2 + 6.5f * kU;
    EXPECT_EQ(at(px, 140, basket + 20), 0xff231c0au);
    expectText(px, "Eierkorb: 0 Eier einsammeln", 640, basket + 0.68f * 7 * kU, 2.25f * kU, gfx::Paint::Center,
               0xff504123u, {120, static_cast<int>(basket) + 4, 1160, static_cast<int>(basket + 7 * kU) - 4});
    // The expected count is the whole area, 1080 columns by 152 rows from y = 518 to 670, so a
    // single pixel of another colour fails it.
    EXPECT_EQ(countNear(px, kPanelFill, 100, basket + 7 * kU + 3, 1180, 670), 1080 * (670 - 515 - 3))
        << "nothing below the basket";
}

TEST_F(ChickenCoopTest, UnderConstructionTheSkillLineStaysAboveTheProgressAndTapsAreSwallowed) {
    struct Case {
        int daysLeft;
        char const* done;
    };
    // Eggs in the basket and one hen in the bag give both taps something to change. With neither,
    // the checks after the loop would hold even if the taps got through.
    coop->eggsStored = 4;
    player().addItem(ItemType::CHICKEN_RED, 1);
    // The expected texts fit a building time of five days: with one day left, four of five are
    // done, which is 80 %.
    for (Case c : {Case{5, "0 % fertig"}, Case{1, "80 % fertig"}}) {
        SCOPED_TRACE(c.daysLeft);
        coop->constructionDaysLeft = c.daysLeft;
        std::vector<std::uint32_t> const px = open();
        expectLines(px, {{"Tierhaltung Lv 0   Ausfälle 25 %   Bonus 0 %", 131.136f + 2 * kU, 1.9f * kU, 0xffc8a028u,
                          133, 152}});
        expectText(px, c.done, 96 + 3 * kU, kY1 + 7.6f * kU, 2 * kU, gfx::Paint::Left, 0xffffffffu,
                   {115, static_cast<int>(kY1 + 4 * kU) + 1, 300, static_cast<int>(kY1 + 9 * kU) - 1});
        EXPECT_EQ(countNear(px, kEmptyFill, 96, 190, 1184, 670), 0) << "no slots";
        tapSlot(0);
        // y = 488.256, the middle of where the basket lies once the coop is built.
        tap(640, kY2 + 10 * kU);
        // Removes the panel so that the next round opens a new one with the changed number of days
        // instead of stacking a second on top.
        view.states.pop();
    }
    EXPECT_TRUE(coop->chickens.empty());
    EXPECT_EQ(coop->eggsStored, 4);
    EXPECT_EQ(player().itemCount(ItemType::CHICKEN_RED), 1);
    // Checked after both rounds: a swallowed tap gives no message either.
    EXPECT_EQ(bannerCount(), 0u);
}

TEST_F(ChickenCoopTest, FourKindsWithAGoldenHenShowTheirColoursLabelsEggsLevelsAndTheGoldenLine) {
    // The hens fill the slots in the order of this vector, so the index in slots[] below is both
    // the slot and the hen.
    coop->chickens = {hen(ItemType::CHICKEN_WHITE, 4), hen(ItemType::CHICKEN_RED, 6), hen(ItemType::CHICKEN_BLACK, 1),
                      hen(ItemType::CHICKEN_GOLDEN, 2)};
    coop->eggsStored = 9;
    std::vector<std::uint32_t> const px = open("chicken_coop_four_kinds.png");
    struct Slot {
        std::uint32_t body, shade;
        char const* label;
        char const* eggs;  // null for the golden hen
        char const* level;
    };
    Slot const slots[] = {{0xffebe1cdu, 0xffc3b9a5u, "Weiß", "2 Ei/T", "L4"},
                          {0xffb94632u, 0xff913223u, "Rot", "3 Ei/T", "L6"},
                          {0xff2d2a28u, 0xff191614u, "Schwarz", "2 Ei/T", "L1"},
                          {0xffd7af1eu, 0xffaf8714u, "Gold", nullptr, "L2"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Slot const& s = slots[i];
        EXPECT_EQ(at(px, slotX(i) + kS - 5, slotY(i) + 0.3f * kS), kHenFill);
        // Lower bounds rather than exact counts, so the hen's outline may change a little without
        // failing the test. The body and wing areas stop at 0.7 of the height, the comb's at 0.5.
        EXPECT_GT(countNear(px, s.body, slotX(i), slotY(i), slotX(i) + kS, slotY(i) + 0.7f * kS), 120) << "body";
        EXPECT_GT(countNear(px, s.shade, slotX(i), slotY(i), slotX(i) + kS, slotY(i) + 0.7f * kS), 30) << "wing";
        EXPECT_GT(countNear(px, 0xffd22828u, slotX(i), slotY(i), slotX(i) + kS, slotY(i) + 0.5f * kS), 20) << "comb";
        expectText(px, s.label, slotX(i) + kS / 2, slotY(i) + 0.78f * kS, 0.2f * kS, gfx::Paint::Center, 0xffffffffu,
                   inSlot(i, 0.63f, 0.785f));
        if (s.eggs)
            expectText(px, s.eggs, slotX(i) + kS / 2, slotY(i) + 0.93f * kS, 0.18f * kS, gfx::Paint::Center,
                       0xffffe664u, inSlot(i, 0.81f, 0.97f));
        else
            EXPECT_EQ(countNear(px, 0xffffe664u, slotX(i), slotY(i) + 0.8f * kS, slotX(i) + kS, slotY(i) + kS), 0);
        // The level box without an XP strip below.
        EXPECT_EQ(at(px, slotX(i) + 0.27f * kS, slotY(i) + 1), 0xff282850u);
        // Baseline and text size come from the shared fixture, worked out from the label and the
        // slot's side.
        pentest::BadgeLabel const badge = pentest::badgeLabel(s.level, kS);
        expectText(px, s.level, slotX(i) + 0.25f * kU, slotY(i) + badge.baseline, badge.size, gfx::Paint::Left,
                   0xffb4c8ffu,
                   {static_cast<int>(slotX(i)) + 2, static_cast<int>(slotY(i)) + 2,
                    static_cast<int>(slotX(i) + 0.28f * kS) - 1, static_cast<int>(slotY(i) + 0.196f * kS) - 1});
        EXPECT_EQ(countNear(px, 0xff282850u, slotX(i), slotY(i) + 0.8f * kS, slotX(i) + kS, slotY(i) + kS - 1), 0);
    }
    // The golden line takes over the baseline kY2, and the lines after it move down by kGolden =
    // 26.88 px: the level-up line goes from 411.456 to 438.336.
    expectLines(px, {{"Hühner: 4/6   (Platz antippen)", kY1, 2.25f * kU, 0xffa0823cu, 156, 190},
                     {"★ Goldhuhn aktiv! ×2 Eier ★", kY2, 2.5f * kU, 0xffffd700u, 392, 418},
                     {"— Levelaufstieg: 30 Tage je Stufe —", kY2 + kGolden, 1.6f * kU, 0xff466428u, 423, 443},
                     {"Lv1-4: 1 Ei/Tag      Lv5-8: 2 Eier/Tag      Lv9+: 3 Eier/Tag", kY2 + kGolden + 2.5f * kU,
                      1.5f * kU, 0xffc8be82u, 444, 467}});
    // The basket moves with the lines, to 488.256. A tap or check that uses the position without a
    // golden hen would be off by 26.88 px.
    float const basket = kY2 + kGolden + 6.5f * kU;
    // The stripe runs along the top edge and is sampled about 2 px down; 20 px down the basket's
    // own fill shows. The text area below starts 8 px down to stay clear of the stripe.
    EXPECT_EQ(at(px, 140, basket + 0.3f * kU), 0xff32c85au) << "the stripe";
    EXPECT_EQ(at(px, 140, basket + 20), 0xff1e6e32u);
    expectText(px, "Eierkorb: 9 Eier einsammeln", 640, basket + 0.68f * 7 * kU, 2.25f * kU, gfx::Paint::Center,
               0xffffffffu, {120, static_cast<int>(basket) + 8, 1160, static_cast<int>(basket + 7 * kU) - 4});
}

TEST_F(ChickenCoopTest, SlotTapsTakeOutAndPutInAndTheBasketHandsOverTheEggsOnce) {
    coop->chickens = {hen(ItemType::CHICKEN_WHITE, 1), hen(ItemType::CHICKEN_BLACK, 5)};
    coop->eggsStored = 7;
    open();
    tapSlot(0);
    // Taking out the first hen closes the gap in the vector: the black one moves from index 1 to
    // 0.
    ASSERT_EQ(coop->chickens.size(), 1u);
    EXPECT_EQ(coop->chickens[0].chickenType, ItemType::CHICKEN_BLACK);
    ASSERT_EQ(player().chickenBag.size(), 1u);
    EXPECT_EQ(lastBanner(), "🐔 Weißes Huhn Lv1 zurück in den Rucksack");
    EXPECT_EQ(lastBannerColour(), pentest::kInfo);

    draw();
    tapSlot(4);  // an empty slot: the carried white hen is the only kind
    // Slot 4 was tapped, yet the hen lands at index 1. A new hen is appended, whichever empty slot
    // was hit.
    ASSERT_EQ(coop->chickens.size(), 2u);
    EXPECT_EQ(coop->chickens[1].chickenType, ItemType::CHICKEN_WHITE);
    EXPECT_TRUE(player().chickenBag.empty());

    draw();
    tapSlot(5);
    EXPECT_EQ(lastBanner(), "Kein Huhn im Rucksack!");

    float const basket = kY2 + 6.5f * kU;
    tap(640, basket + 20);
    EXPECT_EQ(player().itemCount(ItemType::EGG), 7);
    EXPECT_EQ(coop->eggsStored, 0);
    EXPECT_EQ(lastBanner(), "🥚 7 Eier eingesammelt!");
    // The second tap meets an empty basket and must add neither a banner nor eggs, so the count is
    // taken before it.
    std::size_t const banners = bannerCount();
    tap(640, basket + 20);
    EXPECT_EQ(bannerCount(), banners);
    EXPECT_EQ(player().itemCount(ItemType::EGG), 7);
}

TEST_F(ChickenCoopTest, ThePickerShowsOneCardAKindAndAnyTapClosesItPlacingTheKindOfAHitCard) {
    // Hens come from two places: chickenBag holds those with a level of their own, the item count
    // those still new. The picker offers both, hence "Lv4" on the first card and "neu" on the
    // second.
    player().chickenBag = {hen(ItemType::CHICKEN_WHITE, 4)};
    player().addItem(ItemType::CHICKEN_BLACK, 1);
    coop->eggsStored = 3;
    open();
    tapSlot(2);
    EXPECT_TRUE(coop->chickens.empty()) << "two kinds: the picker decides";
    std::vector<std::uint32_t> const px = draw("chicken_coop_picker.png");
    float const S = kS;
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(at(px, kCardX[k] + 3, kCardTop + 3), kHenFill);
        EXPECT_EQ(at(px, kCardX[k], kCardTop + 40), 0xffa0823cu);
    }
    expectText(px, "Lv4", kCardX[0] + S / 2, kCardTop + 0.72f * S, 0.2f * S, gfx::Paint::Center, 0xffffd700u,
               {static_cast<int>(kCardX[0]) + 3, static_cast<int>(kCardTop + 0.57f * S),
                static_cast<int>(kCardX[0] + S) - 3, static_cast<int>(kCardTop + 0.75f * S)});
    expectText(px, "neu", kCardX[1] + S / 2, kCardTop + 0.72f * S, 0.2f * S, gfx::Paint::Center, 0xffa09678u,
               {static_cast<int>(kCardX[1]) + 3, static_cast<int>(kCardTop + 0.57f * S),
                static_cast<int>(kCardX[1] + S) - 3, static_cast<int>(kCardTop + 0.75f * S)});
    for (float x : kCardX)
        expectText(px, "×1", x + S / 2, kCardTop + 0.88f * S, 0.18f * S, gfx::Paint::Center, 0xffc8b464u,
                   {static_cast<int>(x) + 3, static_cast<int>(kCardTop + 0.76f * S), static_cast<int>(x + S) - 3,
                    static_cast<int>(kCardTop + S) - 2});
    EXPECT_GT(countNear(px, 0xffdcbe50u, 500, kCardTop - 6 * kU, 780, kCardTop - 2), 100) << "Welches Huhn?";

    // The basket still works under the picker, which stays open.
    tap(640, kY2 + 6.5f * kU + 20);
    // The eggs arrive although the picker is open, and the tap neither closes it nor places a hen.
    EXPECT_EQ(player().itemCount(ItemType::EGG), 3);
    draw();
    // x = 639.24, inside the gap from 634.24 to 645.76. The tap hits no card, so it closes the
    // picker and leaves the coop empty.
    tap(kCardX[0] + S + 5, kCardTop + 30);  // between the cards
    EXPECT_TRUE(coop->chickens.empty());
    // The colour of the question above the cards serves as the sign of an open picker; none of it
    // may be left.
    EXPECT_EQ(countNear(draw(), 0xffdcbe50u, 300, 200, 980, 270), 0) << "closed";

    tapSlot(0);
    draw();
    tap(kCardX[1] + 20, kCardTop + 20);
    ASSERT_EQ(coop->chickens.size(), 1u);
    EXPECT_EQ(coop->chickens[0].chickenType, ItemType::CHICKEN_BLACK);
    // The new hen was paid for with the item, not with a hen from chickenBag.
    EXPECT_EQ(player().itemCount(ItemType::CHICKEN_BLACK), 0);

    // One kind left: put in at once, the banner naming the level from 2 on.
    tapSlot(1);
    ASSERT_EQ(coop->chickens.size(), 2u);
    EXPECT_EQ(lastBanner(), "🐔 Weißes Huhn Lv4 eingesetzt!");
}

TEST_F(ChickenCoopTest, ACarriedLevelOneHenAndTwoItemsMakeOneNewCardOfThreeThatKeepsTheItems) {
    // The white kind adds up to 1 carried + 2 items = 3 on one card. The red item is there to make
    // a second kind, as with a single one the tap would place the hen without showing the picker.
    player().chickenBag = {hen(ItemType::CHICKEN_WHITE, 1)};
    player().addItem(ItemType::CHICKEN_WHITE, 2);
    player().addItem(ItemType::CHICKEN_RED, 1);
    open();
    tapSlot(0);
    std::vector<std::uint32_t> const px = draw();
    expectText(px, "×3", kCardX[0] + kS / 2, kCardTop + 0.88f * kS, 0.18f * kS, gfx::Paint::Center, 0xffc8b464u,
               {static_cast<int>(kCardX[0]) + 3, static_cast<int>(kCardTop + 0.76f * kS),
                static_cast<int>(kCardX[0] + kS) - 3, static_cast<int>(kCardTop + kS) - 2});
    tap(kCardX[0] + 20, kCardTop + 20);
    ASSERT_EQ(coop->chickens.size(), 1u);
    // The carried hen goes first and the two items stay. At level 1 the banner leaves the level
    // out.
    EXPECT_TRUE(player().chickenBag.empty());
    EXPECT_EQ(player().itemCount(ItemType::CHICKEN_WHITE), 2);
    EXPECT_EQ(lastBanner(), "🐔 Weißes Huhn eingesetzt!");
}

TEST_F(ChickenCoopTest, EscapeClosesThePanelEvenWithThePickerOpen) {
    player().addItem(ItemType::CHICKEN_WHITE, 1);
    player().addItem(ItemType::CHICKEN_RED, 1);
    open();
    tapSlot(0);
    draw();
    // Drops the sounds recorded so far, so the list compared at the end holds just what the key
    // press causes.
    silence();
    // One press takes the whole panel off the stack; the picker does not use it up to close itself
    // first.
    EXPECT_TRUE(view.states.top()->onKeyDown(111));
    EXPECT_EQ(top(), "Below");
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
}

}  // namespace
