// The pig barn's and the sheep pen's panels: what tells them from the cow
// barn's (their colours, texts, products and animals), the sheep pen's grid
// of four, its two baskets and its second product line.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/states/states.h"
#include "pen_panel_fixture.h"

namespace {

using game::BarnPig;
using game::ItemType;
using game::ObjectType;
using game::PenSheep;
using pentest::at;
using pentest::countNear;
using pentest::kU;

// Opens the pig barn's and the sheep pen's panels on the view and checks what sets them apart by
// pixels, text ink and the effects of taps. A test sets the building's fields and the player's
// bags, open() pushes the panel and draws it, and taps at fixed places then change the building,
// the backpack and the last banner. The places are constants summed by hand in units of 7.68, so a
// layout change has to be carried over to them. What lies low in the sheep pen is tapped or read
// after scrolling to the end, with the scrolled distance taken off.
template <class Animal>
Animal animalAt(int level, int xp = 0) {
    Animal a;
    a.level = level;
    a.xp = xp;
    return a;
}

template <class Animal>
std::vector<int> levels(std::vector<Animal> const& herd) {
    // Keeps the herd's order, so one comparison tells both which animals are there and which slot
    // each one is in.
    std::vector<int> out;
    for (Animal const& a : herd) out.push_back(a.level);
    return out;
}

// The pig barn lays out as the cow barn: slots at x 505.6 and 651.52 from
// y 207.36, 122.88 wide, the basket from 449.28.
constexpr float kPigS = 16 * kU;
// Two slots of 16u with 3u between them are 268.8 wide; centred on 640 they start at 505.6, and
// the second follows 19u = 145.92 later.
constexpr float kPigSlotX[2] = {505.6f, 651.52f};
constexpr float kPigTop = 207.36f;
// 2u below the slots' lower edge at 330.24. The basket follows 13.5u after this first line, a
// distance the sheep pen shares.
constexpr float kPigL1 = 345.6f;
constexpr float kPigBasket = 449.28f;

struct PigBarnTest : pentest::BuildingPanelTest<ObjectType::PIG_BARN, game::makePigBarnState> {
    // A reference to the base's pointer and not a copy: it is bound while subject is still null
    // and sees the building once SetUp has stored it.
    game::WorldObject*& barn = subject;
};

TEST_F(PigBarnTest, ThePigBarnHasItsColoursTextsAndMeatBasket) {
    barn->pen.level = 6;
    // The level 7 pig makes 2 by the level table and the level 6 barn adds 1, which gives the 3
    // Fleisch/Tag expected on its card. Its 10 xp of 40 fill a quarter of the strip, 30.72 pixels.
    barn->pigs = {animalAt<BarnPig>(7, 10)};
    barn->porkStored = 4;
    // Far below the price, so the buy button is drawn in its grey state further down.
    player().addItem(ItemType::COIN, 10);
    std::vector<std::uint32_t> const px = open("pig_barn_one_pig.png");
    EXPECT_EQ(top(), "PigBarn");
    EXPECT_EQ(sounds(), std::vector<std::string>{});
    EXPECT_EQ(at(px, 100, 600), 0xff160e0au);
    EXPECT_EQ(at(px, 96, 400), 0xffa07341u) << "the border";
    expectText(px, "Schweinestall", 96 + 2 * kU, 105.6f, 4 * kU, gfx::Paint::Left, 0xffe6a578u, {100, 60, 500, 118});
    expectText(px, "Schweine: 1/2   (Platz antippen)", 640, 184.32f, 2.25f * kU, gfx::Paint::Center, 0xffa06428u,
               {100, 167, 1168, 204});

    float const x = kPigSlotX[0];
    EXPECT_EQ(at(px, x + kPigS - 6, kPigTop + 0.5f * kPigS), 0xff372616u);
    EXPECT_EQ(at(px, x, kPigTop + 60), 0xff82552du);
    // Counts the head's colour in the upper 0.7 of the slot, above the rows where the two lines of
    // text are looked for.
    EXPECT_GT(countNear(px, 0xffe6af9bu, x, kPigTop, x + kPigS, kPigTop + 0.7f * kPigS), 300) << "the head";
    expectText(px, "Schwein", x + kPigS / 2, kPigTop + 0.76f * kPigS, 0.15f * kPigS, gfx::Paint::Center, 0xffffffffu,
               {static_cast<int>(x) + 3, static_cast<int>(kPigTop + 0.65f * kPigS), static_cast<int>(x + kPigS) - 3,
                static_cast<int>(kPigTop + 0.77f * kPigS)});
    expectText(px, "3 Fleisch/Tag", x + kPigS / 2, kPigTop + 0.87f * kPigS, 0.13f * kPigS, gfx::Paint::Center,
               0xffffc8aau,
               {static_cast<int>(x) + 3, static_cast<int>(kPigTop + 0.8f * kPigS), static_cast<int>(x + kPigS) - 3,
                static_cast<int>(kPigTop + kPigS - 1.3f * kU)});
    EXPECT_NEAR(countNear(px, 0xffdca050u, x, kPigTop + kPigS - 0.6f * kU, x + kPigS, kPigTop + kPigS - 0.6f * kU + 1),
                kPigS / 4, 1.5f)
        << "10 of 40 XP";
    float const x1 = kPigSlotX[1];
    EXPECT_EQ(at(px, x1 + 6, kPigTop + 6), 0xff23160au);
    expectText(px, "leer", x1 + kPigS / 2, kPigTop + 0.6f * kPigS, 0.22f * kPigS, gfx::Paint::Center, 0xff644623u,
               {static_cast<int>(x1) + 4, static_cast<int>(kPigTop) + 4, static_cast<int>(x1 + kPigS) - 4,
                static_cast<int>(kPigTop + kPigS) - 4});

    // Each line is searched in a band of rows of its own. The bands don't overlap, so ink of a
    // neighbouring line can't stand in for a missing one.
    expectLines(
        px,
        {{"Ausfälle 25 %   Bonus-Fleisch 0 %", kPigL1, 1.75f * kU, 0xffa06e37u, 334, 360},
         {"Stallbonus: +1 Fleisch/Schwein/Tag", kPigL1 + 3.5f * kU, 1.6f * kU, 0xffb47837u, 361, 376},
         {"— Levelaufstieg: 40 Tage je Stufe —", kPigL1 + 5.5f * kU, 1.6f * kU, 0xff785528u, 377, 395},
         {"Lv3: 1   Lv7: 2   Lv10: 3   Lv30: 4   Lv50: 5 Fleisch", kPigL1 + 8 * kU, 1.5f * kU, 0xffc8b496u, 396, 411},
         {"Trog = 2× XP → doppelt so schnelles Leveln", kPigL1 + 10.5f * kU, 1.4f * kU, 0xff6e5028u, 412, 440}});
    // Probed at x 140, near the basket's left end and well clear of the centred label.
    EXPECT_EQ(at(px, 140, kPigBasket + 20), 0xff78321eu);
    EXPECT_EQ(at(px, 140, kPigBasket + 3), 0xffc8643cu) << "the stripe";
    expectText(px, "Fleischkorb: 4 Stück einsammeln", 640, kPigBasket + 0.68f * 7 * kU, 2.25f * kU, gfx::Paint::Center,
               0xffffffffu, {120, static_cast<int>(kPigBasket) + 7, 1160, static_cast<int>(kPigBasket + 7 * kU) - 4});
    // Too few coins: the grey buy button with the pig's hint below it.
    EXPECT_EQ(at(px, 517.12f + 2, 560.64f + 2), 0xff231c19u);
    expectText(px, "Zaun + Heutrog + Wassertrog — Schweine laufen frei", 96 + 2 * kU, 610.56f + 2.5f * kU, 1.6f * kU,
               gfx::Paint::Left, 0xff78552du, {100, 612, 1000, 636});

    tap(640, kPigBasket + 30);
    EXPECT_EQ(player().itemCount(ItemType::PORK), 4);
    EXPECT_EQ(barn->porkStored, 0);
    EXPECT_EQ(lastBanner(), "🥩 4 Fleisch eingesammelt!");
    EXPECT_EQ(lastBannerColour(), 0xffffbea0u);
}

TEST_F(PigBarnTest, ThePigBarnIsBuiltInSixDays) {
    // With a building time of 6 days, 6 left is 0 % and 3 left is 50 %; another total would give a
    // different percent in the second case.
    for (auto [left, percent] : {std::pair{6, "0 % fertig"}, std::pair{3, "50 % fertig"}}) {
        barn->constructionDaysLeft = left;
        std::vector<std::uint32_t> const px = open();
        // Closed before the checks, as the pixels are already copied out and the next round pushes
        // a new panel.
        view.states.pop();
        float const barTop = 184.32f + 4 * kU;
        expectText(px, percent, 96 + 3 * kU, barTop + 3.6f * kU, 2 * kU, gfx::Paint::Left, 0xffffffffu,
                   {115, static_cast<int>(barTop) + 1, 300, static_cast<int>(barTop + 5 * kU) - 1});
        // The empty slot's fill must not occur anywhere from row 240 to the panel's bottom: while
        // the barn is being built its places aren't drawn at all.
        EXPECT_EQ(countNear(px, 0xff23160au, 96, 240, 1184, 684), 0) << "no slots";
    }
}

TEST_F(PigBarnTest, PigsMoveBetweenTheBarnAndTheBackpack) {
    struct Case {
        std::vector<BarnPig> housed, carried;
        int items, slot;
        std::vector<int> housedAfter, carriedAfter;
        int itemsAfter;
        char const* banner;
    };
    // A tap on a housed pig sends it to the bag with its level and the next one moves up, so {3,
    // 4} becomes {4}. On a free slot a carried pig goes before a PIG item, whose count stays 1 in
    // the second case. The third taps slot 1 of an empty barn, and the new level 1 pig still
    // becomes the first entry.
    Case const cases[] = {
        {{animalAt<BarnPig>(3), animalAt<BarnPig>(4)}, {}, 0, 0, {4}, {3}, 0, "🐖 Schwein Lv3 zurück in den Rucksack"},
        {{}, {animalAt<BarnPig>(3)}, 1, 0, {3}, {}, 1, "🐖 Schwein Lv3 eingesetzt!"},
        {{}, {}, 1, 1, {1}, {}, 0, "🐖 Neues Schwein Lv1 eingesetzt!"},
        {{}, {}, 0, 0, {}, {}, 0, "Kein Schwein im Rucksack!"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.banner);
        // Housed and carried pigs and the items are replaced in full for each case, so nothing
        // from the round before can be put in or taken out.
        barn->pigs = c.housed;
        player().pigBag = c.carried;
        player().inventory.clear();
        if (c.items) player().addItem(ItemType::PIG, c.items);
        open();
        tap(kPigSlotX[c.slot] + 60, kPigTop + 60);
        EXPECT_EQ(levels(barn->pigs), c.housedAfter);
        EXPECT_EQ(levels(player().pigBag), c.carriedAfter);
        EXPECT_EQ(player().itemCount(ItemType::PIG), c.itemsAfter);
        EXPECT_EQ(lastBanner(), c.banner);
        EXPECT_EQ(lastBannerColour(), pentest::kInfo);
        view.states.pop();
    }
}

// The mean y of the pixels of a colour in a slot's upper part.
float meanY(std::vector<std::uint32_t> const& px, std::uint32_t colour, float x, float top, float S) {
    double sum = 0;
    int n = 0;
    // Stops at 0.7 of the slot's height so that the texts and the xp strip below don't pull the
    // mean down.
    for (int y = static_cast<int>(top); y < static_cast<int>(top + 0.7f * S); ++y)
        for (int xx = static_cast<int>(x); xx < static_cast<int>(x + S); ++xx)
            if (gfxtest::channelDiff(gfxtest::at(px, pentest::kW, xx, y), colour) <= 1) {
                sum += y;
                ++n;
            }
    // -1 marks a colour that wasn't found. No row has that number, so the caller can tell a
    // missing drawing from one at the very top.
    return n ? static_cast<float>(sum / n) : -1.0f;
}

TEST_F(PigBarnTest, TheStrawBobsLikeTheCowsGrass) {
    barn->pigs = {animalAt<BarnPig>(3)};
    float const pi = 3.14159265f;
    // Pushed by hand instead of through open(), because time has to pass before the first picture
    // is drawn.
    view.states.push(game::makePigBarnState(view, barn));
    view.states.top()->update(pi / 8);
    std::vector<std::uint32_t> const low = draw();
    // Comes on top of the first update, so the two pictures are taken pi/4 of time apart.
    view.states.top()->update(pi / 4);
    std::vector<std::uint32_t> const high = draw();
    float const straw = meanY(low, 0xffb4a028u, kPigSlotX[0], kPigTop, kPigS);
    ASSERT_GT(straw, 0);
    // Rows count downwards, so a positive difference means the straw has risen. The expected shift
    // is 0.036 x 122.88, about 4.4 pixels, and the tolerance covers the rounding of the drawing to
    // pixels.
    EXPECT_NEAR(straw - meanY(high, 0xffb4a028u, kPigSlotX[0], kPigTop, kPigS), 0.6f * 0.06f * kPigS, 0.75f);
}

// The sheep pen: 14u slots 2.5u apart in a 2 x 2 grid centred from x 522.88,
// its rows from y 207.36 and 334.08; the first line at 468.48, the wool
// basket from 572.16 and the milk bucket from 637.44, beyond the panel's
// bottom until the body is scrolled.
constexpr float kSheepS = 14 * kU;
// Two slots of 107.52 with 19.2 between them are 234.24 wide and start at 640 - 117.12 = 522.88.
// The step of 126.72 to the next slot is the same across and down.
constexpr float kSheepX[2] = {522.88f, 649.6f};
constexpr float kSheepY[2] = {207.36f, 334.08f};
constexpr float kSheepL1 = 468.48f;
constexpr float kWoolTop = 572.16f;
// 8.5u below the wool basket's top: 7u for that basket and 1.5u of gap. The bucket would end at
// 691.2, past the panel's bottom at 684.
constexpr float kMilkTop = 637.44f;
constexpr float kSheepFill = 0xff2d2814u;

struct SheepPenTest : pentest::BuildingPanelTest<ObjectType::SHEEP_PEN, game::makeSheepPenState> {
    game::WorldObject*& pen = subject;
    // Slots are numbered row by row: i % 2 is the column and i / 2 the row, so slot 2 is the left
    // one of the lower row.
    void tapSlot(int i) { tap(kSheepX[i % 2] + 50, kSheepY[i / 2] + 50); }
};

TEST_F(SheepPenTest, FourSlotsInAGridTheLinesAndTheTwoBaskets) {
    // Levels 5 and 6 stand on both sides of the limit for sheep milk. The pen's level 6 adds to
    // the wool but must not lift the first sheep over that limit.
    pen->sheep = {animalAt<PenSheep>(5, 7), animalAt<PenSheep>(6)};
    pen->pen.level = 6;
    std::vector<std::uint32_t> const px = open();
    EXPECT_EQ(top(), "SheepPen");
    EXPECT_EQ(at(px, 100, 600), 0xff100e08u);
    expectText(px, "Schafstall", 96 + 2 * kU, 105.6f, 4 * kU, gfx::Paint::Left, 0xffc8b450u, {100, 60, 500, 118});
    expectText(px, "Schafe: 2/4   (Platz antippen)", 640, 184.32f, 2.25f * kU, gfx::Paint::Center, 0xffa08c32u,
               {100, 167, 1168, 204});
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        float const x = kSheepX[i % 2], y = kSheepY[i / 2];
        // The first two slots hold sheep and the lower two are empty, which shows in the fill
        // alone; outline and spacing are the same for all four.
        EXPECT_EQ(at(px, x + kSheepS - 6, y + 0.5f * kSheepS), i < 2 ? kSheepFill : 0xff1e190cu);
        EXPECT_EQ(at(px, x, y + 50), 0xff5a4b1eu) << "the outline";
        EXPECT_EQ(at(px, x - 3, y + 50), 0xff100e08u);
        EXPECT_EQ(at(px, x + kSheepS + 3, y + 50), 0xff100e08u);
    }
    EXPECT_EQ(at(px, 600, kSheepY[0] + kSheepS + 3), 0xff100e08u) << "between the rows";
    EXPECT_EQ(at(px, 600, kSheepY[1] - 3), 0xff100e08u);

    // Level 5 makes wool only; from level 6 sheep milk too, without the pen's step.
    // The name's top meets the muzzle, so only its white is looked for.
    for (int i = 0; i < 2; ++i)
        EXPECT_GT(countNear(px, 0xffffffffu, kSheepX[i], kSheepY[0] + 0.6f * kSheepS, kSheepX[i] + kSheepS,
                            kSheepY[0] + 0.73f * kSheepS),
                  15);
    EXPECT_GT(countNear(px, 0xffdcd2a0u, kSheepX[0], kSheepY[0], kSheepX[0] + kSheepS, kSheepY[0] + kSheepS), 20);
    // The milk line has a colour of its own, so counting it over the whole slot tells whether the
    // line is there, without knowing its place.
    EXPECT_EQ(countNear(px, 0xffb4dcffu, kSheepX[0], kSheepY[0], kSheepX[0] + kSheepS, kSheepY[0] + kSheepS), 0);
    EXPECT_GT(countNear(px, 0xffb4dcffu, kSheepX[1], kSheepY[0], kSheepX[1] + kSheepS, kSheepY[0] + kSheepS), 20);
    // 7 of 35 XP: a fifth of the strip.
    float const strip = kSheepY[0] + kSheepS - 0.6f * kU;
    EXPECT_NEAR(countNear(px, 0xffb4a03cu, kSheepX[0], strip, kSheepX[0] + kSheepS, strip + 1), kSheepS / 5, 1.5f);

    expectLines(px, {{"Ausfälle 25 %   Bonus 0 %", kSheepL1, 1.75f * kU, 0xff786428u, 450, 483},
                     {"Stallbonus: +1 Wolle/Schaf/Tag", kSheepL1 + 3.5f * kU, 1.6f * kU, 0xff8c7832u, 484, 499},
                     {"— Levelaufstieg: 35 Tage je Stufe —", kSheepL1 + 5.5f * kU, 1.6f * kU, 0xff6e5f23u, 500, 518},
                     {"Ab Lv6 gibt es zusätzlich Schafsmilch", kSheepL1 + 8 * kU, 1.5f * kU, 0xffdcd2aau, 519, 534}});
    EXPECT_EQ(at(px, 140, kWoolTop + 20), 0xff121419u) << "no wool yet";
    expectText(px, "Wollkorb: 0 Wolle einsammeln", 640, kWoolTop + 0.68f * 7 * kU, 2.25f * kU, gfx::Paint::Center,
               0xff3c4650u, {120, static_cast<int>(kWoolTop) + 4, 1160, static_cast<int>(kWoolTop + 7 * kU) - 4});
    // The bucket starts at 637.44, so 20 pixels down is still above the panel's lower edge and can
    // be seen without scrolling.
    EXPECT_EQ(at(px, 140, kMilkTop + 20), 0xff121419u) << "the milk bucket 1.5u below";
    EXPECT_EQ(at(px, 140, kMilkTop - 5), 0xff100e08u);
}

TEST_F(SheepPenTest, TheWoolBasketIsTestedFirstAndAnEmptyMilkBucketIgnoresTaps) {
    pen->woolStored = 5;
    open();
    // Far more than the body can move, so it ends up at its end whatever the length, and the
    // distance below can be computed.
    view.onScroll(-10.0f, 640, 400);
    draw("sheep_pen_baskets_scrolled.png");
    // 706.56 + 149.76 - 684 = 172.32. The wool basket thus stands at about y 400 and the milk
    // bucket at about 465.
    float const scrolled = 137.76f + 4.5f * kU;  // the body's end: the section's top + 19.5u
    // The bucket is empty while the wool basket holds 5: the tap must neither post a banner nor
    // reach the wool. It comes before the first collection, since bannerCount() counts all banners
    // posted so far.
    tap(640, kMilkTop - scrolled + 20);
    EXPECT_EQ(pen->woolStored, 5);
    EXPECT_EQ(bannerCount(), 0u);

    tap(640, kWoolTop - scrolled + 20);
    EXPECT_EQ(player().itemCount(ItemType::WOOL), 5);
    EXPECT_EQ(pen->woolStored, 0);
    EXPECT_EQ(lastBanner(), "🧶 5 Wolle eingesammelt!");
    EXPECT_EQ(lastBannerColour(), 0xffdcd2a0u);

    pen->sheepMilkStored = 3;
    // Redrawn so that the panel shows the filled bucket before it is tapped; the scroll position
    // is kept, so the same place still hits it.
    draw();
    tap(640, kMilkTop - scrolled + 20);
    EXPECT_EQ(player().itemCount(ItemType::SHEEP_MILK), 3);
    EXPECT_EQ(pen->sheepMilkStored, 0);
    EXPECT_EQ(lastBanner(), "🥛 3 Schafsmilch eingesammelt!");
    EXPECT_EQ(lastBannerColour(), 0xffc8ebffu);
    EXPECT_EQ(player().itemCount(ItemType::WOOL), 5);
}

// The pen's body is longer than the panel: a bar along the body's right
// edge shows that it scrolls, its thumb at the top on opening and at the
// bottom at the end, and the body scrolls on until its last line shows
// whole above the bottom border (it stopped with that line below it).
TEST_F(SheepPenTest, TheBodyScrollsToItsLastLineAndABarShowsThatItDoes) {
    constexpr std::uint32_t kThumb = 0xffb4a03cu;
    std::vector<std::uint32_t> const first = open();
    auto thumbRows = [](std::vector<std::uint32_t> const& px) {
        // The impossible pair of 720 and -1 means no row was found; the assertion on the second
        // value rests on it.
        std::pair<int, int> rows{pentest::kH, -1};
        for (int y = 120; y < 684; ++y)
            if (countNear(px, kThumb, 1170, static_cast<float>(y), 1182, static_cast<float>(y + 1)) > 0)
                rows = {std::min(rows.first, y), std::max(rows.second, y)};
        return rows;
    };
    auto const atFirst = thumbRows(first);
    ASSERT_GE(atFirst.second, 0) << "no scroll bar";
    EXPECT_LT(atFirst.first, 140);
    EXPECT_LT(atFirst.second, 600);

    view.onScroll(-10.0f, 640, 400);
    std::vector<std::uint32_t> const px = draw("sheep_pen_scrolled_to_end.png");
    auto const atEnd = thumbRows(px);
    EXPECT_GT(atEnd.first, 200);
    EXPECT_GT(atEnd.second, 670);
    float const section = kMilkTop + 9 * kU;
    float const scrolled = section + 19.5f * kU - 684;
    // The baseline lands at 706.56 + 130.56 - 172.32 = 664.8. The area ends at 680, so the letters
    // that reach below the baseline must also stay clear of the bottom border.
    expectWholeText(px, "Gefüttert & getränkt → 2× schnelleres Leveln", 96 + 2 * kU, section + 17 * kU - scrolled,
                    1.6f * kU, gfx::Paint::Left, 0xff78552du,
                    {100, static_cast<int>(section + 15 * kU - scrolled), 1000, 680});
}

TEST_F(SheepPenTest, TakingTheSecondOfThreeSheepMovesTheThirdUpAndFreesTheThirdSlot) {
    // Three different levels, so the order left after the tap shows which sheep went and that the
    // last one closed the gap.
    pen->sheep = {animalAt<PenSheep>(2), animalAt<PenSheep>(6), animalAt<PenSheep>(4)};
    pen->pen.troughs = true;
    pen->pen.hay = 8;
    pen->pen.water = 12;
    pen->woolStored = 9;
    pen->sheepMilkStored = 2;
    std::vector<std::uint32_t> const before = open("sheep_pen_three_sheep.png");
    EXPECT_EQ(at(before, kSheepX[1] + 6, kSheepY[1] + 0.5f * kSheepS), 0xff1e190cu) << "slot 3 is empty";
    tapSlot(1);
    EXPECT_EQ(levels(pen->sheep), (std::vector<int>{2, 4}));
    EXPECT_EQ(levels(player().sheepBag), std::vector<int>{6});
    EXPECT_EQ(lastBanner(), "🐑 Schaf Lv6 zurück in den Rucksack");
    std::vector<std::uint32_t> const after = draw();
    // The slot of the removed sheep is filled again, now by the former third one, and the place
    // that one left shows the empty fill. Free slots are thus always at the end of the grid.
    EXPECT_EQ(at(after, kSheepX[1] + kSheepS - 6, kSheepY[0] + 0.5f * kSheepS), kSheepFill);
    EXPECT_EQ(at(after, kSheepX[0] + kSheepS - 6, kSheepY[1] + 0.5f * kSheepS), 0xff1e190cu) << "slot 2 is empty";

    struct Case {
        int items;
        char const* banner;
    };
    // The level 6 sheep just taken out would otherwise be at hand in the bag, and the case is
    // meant to use up the plain item.
    player().sheepBag.clear();
    for (Case c : {Case{1, "🐑 Neues Schaf Lv1 eingesetzt!"}, Case{0, "Kein Schaf im Rucksack!"}}) {
        if (c.items) player().addItem(ItemType::SHEEP_WHITE, c.items);
        draw();
        // Slot 3 is tapped although slot 2 is free too. The new sheep is appended and lands in
        // slot 2, so slot 3 is still empty for the second case, where no item is left.
        tapSlot(3);
        EXPECT_EQ(lastBanner(), c.banner);
    }
    EXPECT_EQ(levels(pen->sheep), (std::vector<int>{2, 4, 1}));
    EXPECT_EQ(player().itemCount(ItemType::SHEEP_WHITE), 0);
}

TEST_F(SheepPenTest, ThePenDoesNotAnimate) {
    pen->sheep = {animalAt<PenSheep>(3), animalAt<PenSheep>(7)};
    std::vector<std::uint32_t> const first = open();
    view.states.top()->update(0.4f);
    // Compares whole pictures, so a movement anywhere on the screen fails, not just one of the
    // sheep.
    EXPECT_EQ(draw(), first);
}

TEST_F(SheepPenTest, TheSheepPenIsBuiltInSixDaysAndItsTroughsAreItsOwn) {
    pen->constructionDaysLeft = 3;
    // This local name hides the fixture's building() for the rest of the test.
    std::vector<std::uint32_t> const building = open();
    float const barTop = 184.32f + 4 * kU;
    expectText(building, "50 % fertig", 96 + 3 * kU, barTop + 3.6f * kU, 2 * kU, gfx::Paint::Left, 0xffffffffu,
               {115, static_cast<int>(barTop) + 1, 300, static_cast<int>(barTop + 5 * kU) - 1});
    EXPECT_GT(countNear(building, 0xffb4a03cu, 96, 185, 1184, 205), 0) << "the days in the pen's colour";
    view.states.pop();

    pen->constructionDaysLeft = 0;
    pen->pen.troughs = true;
    open();
    view.onScroll(-10.0f, 640, 400);
    std::vector<std::uint32_t> const px = draw();
    // The section from 706.56, scrolled up to the body's end 26.5u below it.
    float const section = 706.56f - (706.56f + 26.5f * kU - 684.0f);
    expectText(px, "Tröge max. 20 — täglich 1 pro Schaf verbraucht", 96 + 2 * kU, section + 7.5f * kU, 1.65f * kU,
               gfx::Paint::Left, 0xff8c6428u,
               {100, static_cast<int>(section + 5 * kU), 800, static_cast<int>(section + 8.6f * kU)});
    EXPECT_EQ(at(px, 120, section + 0.5f * kU), 0xff463c14u) << "the bar";
}

}  // namespace
