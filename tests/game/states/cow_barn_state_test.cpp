// The cow barn's panel: its layout at 1280 x 720, the cows in their slots,
// the construction view, the taps on the bucket, the troughs and the slots,
// the move button and the keys, and the scene that opens it.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/gui/fit_text.h"

#include "game/states/states.h"
#include "pen_panel_fixture.h"

namespace {

using game::BarnCow;
using game::ItemType;
using game::ObjectType;
using pentest::at;
using pentest::countNear;
using pentest::kU;

// The slot's side, 16u. The text sizes, baselines and search areas inside a slot below are
// fractions of it.
constexpr float kS = 16 * kU;  // 122.88
// The two slots stand 23.04 px (3u) apart and are centred together: (1280 - 2 * 122.88 - 23.04) /
// 2 = 505.6, and 505.6 + 122.88 + 23.04 = 651.52.
constexpr float kSlotX[2] = {505.6f, 651.52f};
constexpr float kSlotTop = 207.36f;
// The first information line's baseline, 2u below the slots' lower edge: 207.36 + 122.88 + 15.36 =
// 345.6. The other four lines are placed from it in steps of u.
constexpr float kL1 = 345.6f;
// The bucket's top, 13.5u below kL1. It is 7u high, so it ends at 503.04, and the trough section
// starts 2u further down at 518.4.
constexpr float kBasketTop = 449.28f;
// Colours are ARGB and opaque. at() results are compared with them exactly, so probes have to stay
// clear of antialiased edges.
constexpr std::uint32_t kPanelFill = 0xff120a06u;
constexpr std::uint32_t kEmptyFill = 0xff23160au;
constexpr std::uint32_t kCowFill = 0xff372312u;
constexpr std::uint32_t kHead = 0xff523920u;
constexpr std::uint32_t kGrass = 0xff50a028u;

BarnCow cowAt(int level, int xp = 0, int age = 0) {
    BarnCow c;
    c.level = level;
    c.xp = xp;
    c.ageDays = age;
    return c;
}

// Reduces the cows to their levels in order. With distinct levels per case, one comparison shows
// both which cows are there and where each of them ended up.
std::vector<int> levels(std::vector<BarnCow> const& cows) {
    std::vector<int> out;
    for (BarnCow const& c : cows) out.push_back(c.level);
    return out;
}

struct CowBarnTest : pentest::BuildingPanelTest<ObjectType::COW_BARN, game::makeCowBarnState> {
    // A reference to the base's pointer, not a copy of it, so a value given to subject after
    // construction is seen through barn as well.
    game::WorldObject*& barn = subject;
    // Taps the middle of slot i, which must be 0 or 1; slot 0 gives (567.04, 268.8).
    void tapSlot(int i) { tap(kSlotX[i] + kS / 2, kSlotTop + kS / 2); }
};

void expectCow(BarnCow const& c, int level, int xp, int age) {
    EXPECT_EQ(c.level, level);
    EXPECT_EQ(c.xp, xp);
    EXPECT_EQ(c.ageDays, age);
}

TEST_F(CowBarnTest, ANewBarnShowsItsLevelTwoEmptySlotsTheLinesTheBucketAndTheBuyButton) {
    player().addItem(ItemType::COIN, 1000);
    std::vector<std::uint32_t> const px = open("cow_barn_new.png");
    ASSERT_FALSE(px.empty());
    EXPECT_EQ(top(), "CowBarn");
    EXPECT_EQ(sounds(), std::vector<std::string>{}) << "opens silently";

    // The frame: 1088 x 648 from (96, 36), its title in the barn's orange.
    EXPECT_EQ(at(px, 100, 600), kPanelFill);
    // The frame ends at 96 + 1088 = 1184 and 36 + 648 = 684, so this probe is 4 px inside the
    // corner; the next two lie 6 px outside the right and the upper edge.
    EXPECT_EQ(at(px, 1180, 680), kPanelFill);
    EXPECT_NE(at(px, 1190, 400), kPanelFill);
    EXPECT_NE(at(px, 640, 30), kPanelFill);
    expectText(px, "Kuhstall", 96 + 2 * kU, 105.6f, 4 * kU, gfx::Paint::Left, 0xffdc8c3cu, {100, 60, 500, 118});

    // The area's rows, 124 to 150, end before those of the cow count below, which start at 167.
    // Each search can therefore meet only its own line of text.
    expectText(px, "Stallstufe 1/99   Tierhaltung Lv 0", 640, 140.16f, 1.9f * kU, gfx::Paint::Center, 0xffa05a1eu,
               {100, 124, 1168, 150});
    expectText(px, "Kühe: 0/2   (Platz antippen)", 640, 184.32f, 2.25f * kU, gfx::Paint::Center, 0xffa06428u,
               {100, 167, 1168, 204});

    // Two empty slots, 122.88 wide, outlined t wide about their edges.
    for (float x : kSlotX) {
        SCOPED_TRACE(x);
        EXPECT_EQ(at(px, x + 6, kSlotTop + 6), kEmptyFill);
        EXPECT_EQ(at(px, x + kS - 6, kSlotTop + kS - 6), kEmptyFill);
        // The outline is centred on the slot's edge, so a probe on the edge hits it, 6 px inside
        // is plain fill, and 3 px outside is already the panel.
        EXPECT_EQ(at(px, x, kSlotTop + 60), 0xff6e3c19u);
        EXPECT_EQ(at(px, x - 3, kSlotTop + 60), kPanelFill);
        EXPECT_EQ(at(px, x + kS + 3, kSlotTop + 60), kPanelFill);
        // The search area is drawn in by 4 px on each side to keep the outline's pixels out of the
        // text's ink.
        expectText(px, "leer", x + kS / 2, kSlotTop + 0.6f * kS, 0.22f * kS, gfx::Paint::Center, 0xff5a3c1cu,
                   {static_cast<int>(x) + 4, static_cast<int>(kSlotTop) + 4, static_cast<int>(x + kS) - 4,
                    static_cast<int>(kSlotTop + kS) - 4});
    }
    EXPECT_EQ(at(px, 640, kSlotTop + 60), kPanelFill) << "the gap between the slots";

    // Each entry holds the text, baseline, size, colour and the first and last row searched. The
    // bands follow one another without overlap (360/361, 376/377 and so on), so a line that slips
    // into its neighbour's band is noticed.
    expectLines(
        px, {{"Ausfälle 25 %   Bonus-Milch 0 %", kL1, 1.75f * kU, 0xff8c5a28u, 334, 360},
             {"Stallbonus: +0 Milch/Kuh/Tag", kL1 + 3.5f * kU, 1.6f * kU, 0xffa06428u, 361, 376},
             {"— Levelaufstieg: 40 Tage je Stufe —", kL1 + 5.5f * kU, 1.6f * kU, 0xff6e4b1eu, 377, 395},
             {"Lv3: 1   Lv7: 2   Lv10: 3   Lv30: 4   Lv50: 5 Milch", kL1 + 8 * kU, 1.5f * kU, 0xffb4d2f0u, 396, 411},
             {"Trog = 2× XP → doppelt so schnelles Leveln", kL1 + 10.5f * kU, 1.4f * kU, 0xff644b23u, 412, 440}});

    // The empty bucket from y 449.28, greyed.
    EXPECT_EQ(at(px, 140, kBasketTop + 20), 0xff121419u);
    // The baseline lies at 0.68 of the bucket's height of 7u = 53.76: 449.28 + 36.56 = 485.84.
    expectText(px, "Milcheimer: 0 Krug einsammeln", 640, kBasketTop + 0.68f * 7 * kU, 2.25f * kU, gfx::Paint::Center,
               0xff3c4650u, {120, static_cast<int>(kBasketTop) + 4, 1160, static_cast<int>(kBasketTop + 7 * kU) - 4});

    // The trough section from 518.4, its buy button at (517.12, 560.64), 245.76 x 49.92.
    EXPECT_EQ(at(px, 120, 520), 0xff503214u) << "the separator bar";
    // The four probes pin the button's corners: two lie 2 px or so inside the rectangle that ends
    // at (762.88, 610.56), two lie just left of it and just below it.
    EXPECT_EQ(at(px, 517.12f + 2, 560.64f + 2), 0xff285a28u);
    EXPECT_EQ(at(px, 517.12f + 243, 560.64f + 48), 0xff285a28u);
    EXPECT_EQ(at(px, 517.12f - 2, 560.64f + 2), kPanelFill);
    EXPECT_EQ(at(px, 517.12f + 2, 560.64f + 51), kPanelFill);
    // The offer shrinks from 2u until it fits 0.9 of the button.
    gfx::Paint fitted;
    // The size is computed and not written down, because it depends on how wide the font draws
    // this text. The limit is 0.9 * 245.76 = 221.18 px.
    float const size = game::gui::fitTextSize(fitted, "Gehege + Tröge kaufen  1000 G", 2 * kU, 0.9f * 245.76f,
                                              1.2f * kU);
    // Proves that the text really had to shrink; if it fitted at 2u, the checks after it would say
    // nothing about fitting.
    EXPECT_LT(size, 2 * kU);
    // Measures with the paint that went through fitTextSize, which relies on the call leaving it
    // at the size found.
    EXPECT_LE(fitted.measureText("Gehege + Tröge kaufen  1000 G"), 0.9f * 245.76f);
    expectText(px, "Gehege + Tröge kaufen  1000 G", 640, 560.64f + 0.72f * 6.5f * kU, size, gfx::Paint::Center,
               0xff64c850u, {520, 563, 760, 608});
}

// The expected bonus is (level - 1) / 5 in whole numbers: barn levels 1, 6 and 11 give 0, 1 and 2.
// A cow's yield is her own milk plus that bonus: level 7 gives 2 + 1 = 3, while level 2 has none
// of her own and gives 0 + 2 = 2.
TEST_F(CowBarnTest, TheBonusLineGrowsEveryFiveBarnLevelsAndTheCowsYieldWithIt) {
    struct Case {
        int barnLevel, cowLevel;
        char const* bonus;
        char const* yield;
    };
    for (Case c : {Case{1, 3, "Stallbonus: +0 Milch/Kuh/Tag", "1 Milch/Tag"},
                   Case{6, 7, "Stallbonus: +1 Milch/Kuh/Tag", "3 Milch/Tag"},
                   Case{11, 2, "Stallbonus: +2 Milch/Kuh/Tag", "2 Milch/Tag"}}) {
        SCOPED_TRACE(c.bonus);
        barn->pen.level = c.barnLevel;
        barn->cows = {cowAt(c.cowLevel)};
        view.states.push(game::makeCowBarnState(view, barn));
        std::vector<std::uint32_t> const px = draw();
        // Popped before the checks, so the next case starts from the same stack whatever they
        // find.
        view.states.pop();
        expectText(px, c.bonus, 640, kL1 + 3.5f * kU, 1.6f * kU, gfx::Paint::Center, 0xffa06428u,
                   {100, 361, 1168, 376});
        // The searched rows run from 0.8 of the slot down to 1.3u above its lower edge. That
        // leaves out the cow's name, whose baseline is at 0.76, and the XP strip at the bottom.
        expectText(px, c.yield, kSlotX[0] + kS / 2, kSlotTop + 0.87f * kS, 0.13f * kS, gfx::Paint::Center, 0xffb4e1ffu,
                   {static_cast<int>(kSlotX[0]) + 3, static_cast<int>(kSlotTop + 0.8f * kS),
                    static_cast<int>(kSlotX[0] + kS) - 3, static_cast<int>(kSlotTop + kS - 1.3f * kU)});
    }
}

TEST_F(CowBarnTest, AnOccupiedSlotShowsTheCowItsNameAndBadgesAndATopLevelCowHasAFullStrip) {
    // The top level cow has no XP at all, so her full strip can only come from her level; the
    // other has 20 of the 40 XP of her step and must show half.
    barn->cows = {cowAt(99, 0), cowAt(3, 20)};
    barn->pen.troughs = true;
    barn->pen.hay = 12;
    barn->pen.water = 7;
    barn->milkStored = 6;
    std::vector<std::uint32_t> const px = open("cow_barn_two_cows.png");
    EXPECT_EQ(at(px, 140, kBasketTop + 20), 0xff1e5a82u) << "milk waits";
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        float const x = kSlotX[i];
        EXPECT_EQ(at(px, x + kS - 6, kSlotTop + 0.5f * kS), kCowFill);
        // Only the upper 0.7 of the slot is counted, above the name and the yield. The limits are
        // lower bounds far under the area's roughly 10,500 pixels, so small changes to the drawing
        // pass.
        EXPECT_GT(countNear(px, kHead, x, kSlotTop, x + kS, kSlotTop + 0.7f * kS), 300) << "the head";
        EXPECT_GT(countNear(px, kGrass, x, kSlotTop, x + kS, kSlotTop + 0.7f * kS), 10) << "the grass";
        expectText(px, "Kuh", x + kS / 2, kSlotTop + 0.76f * kS, 0.15f * kS, gfx::Paint::Center, 0xffffffffu,
                   {static_cast<int>(x) + 3, static_cast<int>(kSlotTop + 0.65f * kS), static_cast<int>(x + kS) - 3,
                    static_cast<int>(kSlotTop + 0.77f * kS)});
    }
    // A row inside the XP strip, 0.6u above the slot's lower edge. The counted area is one pixel
    // high, so the number of pixels equals the filled width: about 122.9 for a full strip and 61.4
    // for half.
    float const strip = kSlotTop + kS - 0.6f * kU;
    EXPECT_NEAR(countNear(px, 0xffc88c3cu, kSlotX[0], strip, kSlotX[0] + kS, strip + 1), kS, 1.5f) << "level 99";
    EXPECT_NEAR(countNear(px, 0xffc88c3cu, kSlotX[1], strip, kSlotX[1] + kS, strip + 1), kS / 2, 1.5f) << "20 of 40";
    // The badge's size and baseline are asked from the fixture, given the label and the slot's
    // side, and its search area covers just the badge's corner of the slot.
    pentest::BadgeLabel const badge = pentest::badgeLabel("L99", kS);
    expectText(px, "L99", kSlotX[0] + 0.25f * kU, kSlotTop + badge.baseline, badge.size, gfx::Paint::Left, 0xffdca050u,
               {static_cast<int>(kSlotX[0]) + 2, static_cast<int>(kSlotTop) + 2,
                static_cast<int>(kSlotX[0] + 0.28f * kS) - 1, static_cast<int>(kSlotTop + 0.196f * kS) - 1});
    expectText(px, "Kühe: 2/2   (Platz antippen)", 640, 184.32f, 2.25f * kU, gfx::Paint::Center, 0xffa06428u,
               {100, 167, 1168, 204});
}

// The grass's rows in a slot, as the mean y of its pixels.
float grassY(std::vector<std::uint32_t> const& px, float x) {
    double sum = 0;
    int n = 0;
    // Rows below 0.7 of the slot are left out because the name and yield are written there. A
    // channel difference of 1 allows for rounding in the blend.
    for (int y = static_cast<int>(kSlotTop); y < static_cast<int>(kSlotTop + 0.7f * kS); ++y)
        for (int xx = static_cast<int>(x); xx < static_cast<int>(x + kS); ++xx)
            if (gfxtest::channelDiff(gfxtest::at(px, pentest::kW, xx, y), kGrass) <= 1) {
                sum += y;
                ++n;
            }
    // Without any grass pixel the result is -1. Should the grass be lost in both pictures, the
    // difference of 0 still misses both expected swings, 4.42 and -1.84.
    return n ? static_cast<float>(sum / n) : -1.0f;
}

// The checked motion is 0.3 v sin(4 t + 2 i) for slot i at time t, with v = 0.06 kS = 7.37 px.
// Screen y grows downwards, so sin = 1 is the lowest place.
TEST_F(CowBarnTest, TheGrassBobsWithThePanelsClockEachSlotInItsOwnPhase) {
    barn->cows = {cowAt(3), cowAt(3)};
    float const v = 0.06f * kS;
    float const pi = 3.14159265f;
    view.states.push(game::makeCowBarnState(view, barn));
    view.states.top()->update(pi / 8);  // slot 0 at its lowest, sin = 1
    std::vector<std::uint32_t> const low = draw();
    view.states.top()->update(pi / 4);  // now 3 pi / 8: sin = -1
    std::vector<std::uint32_t> const high = draw();
    // From sin = 1 to sin = -1 is a swing of 2 * 0.3 v = 4.42 px; the tolerance absorbs the
    // rounding to whole rows.
    EXPECT_NEAR(grassY(low, kSlotX[0]) - grassY(high, kSlotX[0]), 0.6f * v, 0.75f);
    // Slot 1 runs 2 radians ahead, so at the same two moments its grass moves the other way: 0.3 v
    // * (-0.416 - 0.416) = -1.84 px.
    float const slot1 = 0.3f * v * (std::sin(pi / 2 + 2) - std::sin(3 * pi / 2 + 2));
    EXPECT_NEAR(grassY(low, kSlotX[1]) - grassY(high, kSlotX[1]), slot1, 0.75f);
}

TEST_F(CowBarnTest, UnderConstructionOnlyTheLevelAndTheProgressShowAndEveryTapIsSwallowed) {
    // Every target tapped below is given something to do: milk in the bucket, a cow to put in, and
    // more coins than the troughs cost. Only the construction can be the reason that nothing
    // changes.
    barn->constructionDaysLeft = 3;
    barn->milkStored = 5;
    player().addItem(ItemType::COW, 1);
    player().addItem(ItemType::COIN, 2000);
    std::vector<std::uint32_t> const px = open("cow_barn_building.png");
    float const y1 = 184.32f;
    expectText(px, "Im Bau — noch 3 Tag(e)", 96 + 2 * kU, y1 + 2 * kU, 2.5f * kU, gfx::Paint::Left, 0xffb46428u,
               {100, 167, 1168, static_cast<int>(y1 + 4 * kU) - 1});
    expectText(px, "57 % fertig", 96 + 3 * kU, y1 + 7.6f * kU, 2 * kU, gfx::Paint::Left, 0xffffffffu,
               {115, static_cast<int>(y1 + 4 * kU) + 1, 300, static_cast<int>(y1 + 9 * kU) - 1});
    // The searched rectangle spans the panel's full width from y 240 to its lower edge, so a part
    // drawn in the wrong place would be found too.
    EXPECT_EQ(countNear(px, kEmptyFill, 96, 240, 1184, 684), 0) << "no slots";
    EXPECT_EQ(countNear(px, 0xff121419u, 96, 240, 1184, 684), 0) << "no bucket";
    EXPECT_EQ(countNear(px, 0xff285a28u, 96, 240, 1184, 684), 0) << "no buy button";

    // The taps go to the first slot, the bucket, the buy button (y 560.64 to 610.56) and the
    // construction text. The pairs must all be of one type for the braced list, hence the f on the
    // literals.
    for (auto [x, y] : {std::pair{kSlotX[0] + 60, kSlotTop + 60}, std::pair{640.0f, kBasketTop + 30},
                        std::pair{640.0f, 585.0f}, std::pair{640.0f, 200.0f}})
        tap(x, y);
    EXPECT_TRUE(barn->cows.empty());
    EXPECT_EQ(barn->milkStored, 5);
    EXPECT_FALSE(barn->pen.troughs);
    EXPECT_EQ(player().itemCount(ItemType::COW), 1);
    EXPECT_EQ(bannerCount(), 0u);
    EXPECT_EQ(top(), "CowBarn");

    // The open panel is kept and only drawn again, so it has to read the barn's state at each draw
    // and not once on opening.
    barn->constructionDaysLeft = 0;  // the day change finished it
    std::vector<std::uint32_t> const done = draw();
    EXPECT_GT(countNear(done, kEmptyFill, kSlotX[0], kSlotTop, kSlotX[0] + kS, kSlotTop + kS), 5000);
}

TEST_F(CowBarnTest, TheBucketHandsOverTheMilkOnceAndAnEmptyBucketIgnoresTaps) {
    barn->milkStored = 4;
    open();
    tap(640, kBasketTop + 30);
    EXPECT_EQ(player().itemCount(ItemType::MILK), 4);
    EXPECT_EQ(barn->milkStored, 0);
    EXPECT_EQ(lastBanner(), "🥛 4 Milch eingesammelt!");
    EXPECT_EQ(lastBannerColour(), 0xffc8ebffu);
    // The last banner's text would be the same with or without a second one, so the count is kept
    // to show that the empty bucket raised none.
    std::size_t const banners = bannerCount();
    draw();
    tap(640, kBasketTop + 30);
    EXPECT_EQ(player().itemCount(ItemType::MILK), 4);
    EXPECT_EQ(bannerCount(), banners);
    EXPECT_EQ(top(), "CowBarn");
}

// The barn's cows are a list without holes: taking one out moves those behind it up, and a new one
// goes to the end whichever empty slot was tapped.
TEST_F(CowBarnTest, SlotTapsMoveCowsBetweenTheBarnAndTheBackpack) {
    struct Case {
        char const* what;
        std::vector<BarnCow> housed, carried;
        // The number of COW items in the inventory, which are apart from the cows carried in
        // cowBag.
        int items;
        int slot;
        std::vector<int> housedAfter, carriedAfter;
        int itemsAfter;
        char const* banner;
    };
    // No two neighbouring cases expect the same banner, so one that fails to appear shows up as
    // the text of the case before.
    Case const cases[] = {
        {"an occupied slot sends its cow to the end of the bag, the cow behind moves up",
         {cowAt(3), cowAt(5)},
         {cowAt(8)},
         0,
         0,
         {5},
         {8, 3},
         0,
         "🐄 Kuh Lv3 zurück in den Rucksack"},
        {"the second slot's cow", {cowAt(3), cowAt(5)}, {}, 0, 1, {3}, {5}, 0, "🐄 Kuh Lv5 zurück in den Rucksack"},
        {"an empty slot takes the first carried cow, before any item",
         {},
         {cowAt(3), cowAt(4)},
         1,
         0,
         {3},
         {4},
         1,
         "🐄 Kuh Lv3 eingesetzt!"},
        {"the second slot fills behind the first",
         {cowAt(6)},
         {cowAt(2)},
         0,
         1,
         {6, 2},
         {},
         0,
         "🐄 Kuh Lv2 eingesetzt!"},
        {"without a carried cow a COW item becomes a new one", {}, {}, 2, 1, {1}, {}, 1, "🐄 Neue Kuh Lv1 eingesetzt!"},
        {"nothing to put in", {cowAt(4)}, {}, 0, 1, {4}, {}, 0, "Keine Kuh im Rucksack!"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one view and player, so barn, bag and inventory are set anew each time;
        // nothing may carry over.
        barn->cows = c.housed;
        player().cowBag = c.carried;
        player().inventory.clear();
        // With no items to give, addItem is not called and the inventory stays empty.
        if (c.items > 0) player().addItem(ItemType::COW, c.items);
        open();
        tapSlot(c.slot);
        EXPECT_EQ(levels(barn->cows), c.housedAfter);
        EXPECT_EQ(levels(player().cowBag), c.carriedAfter);
        EXPECT_EQ(player().itemCount(ItemType::COW), c.itemsAfter);
        EXPECT_EQ(lastBanner(), c.banner);
        EXPECT_EQ(lastBannerColour(), pentest::kInfo);
        view.states.pop();
    }
}

TEST_F(CowBarnTest, ACowKeepsItsLevelXpAndAgeThroughTheBackpackAndANewOneStartsFresh) {
    // Level, XP and age are three different values, none of them a new cow's, so a lost or swapped
    // field is noticed.
    barn->cows = {cowAt(12, 17, 300)};
    open();
    tapSlot(0);
    ASSERT_EQ(player().cowBag.size(), 1u);
    expectCow(player().cowBag[0], 12, 17, 300);
    draw();
    tapSlot(0);
    ASSERT_EQ(barn->cows.size(), 1u);
    expectCow(barn->cows[0], 12, 17, 300);

    // The cow is back in the barn and the bag is empty, so the next tap must fall back on the item
    // and make a cow of level 1 with no XP and age 0.
    player().addItem(ItemType::COW, 1);
    draw();
    tapSlot(1);
    ASSERT_EQ(barn->cows.size(), 2u);
    expectCow(barn->cows[1], 1, 0, 0);
}

TEST_F(CowBarnTest, TapsBetweenTheSlotsOrOnTheLinesChangeNothing) {
    barn->cows = {cowAt(3)};
    // An item and enough coins are at hand, so a tap wrongly taken for a slot or the buy button
    // would change a count.
    player().addItem(ItemType::COW, 1);
    player().addItem(ItemType::COIN, 5000);
    open();
    // In order: the gap between the slots, the first line, a later line, left of the slots, the
    // heading, and left of the buy button.
    for (auto [x, y] : {std::pair{640.0f, kSlotTop + 60}, std::pair{640.0f, kL1}, std::pair{640.0f, 400.0f},
                        std::pair{300.0f, kSlotTop + 60}, std::pair{640.0f, 160.0f}, std::pair{200.0f, 600.0f}})
        tap(x, y);
    EXPECT_EQ(levels(barn->cows), std::vector<int>{3});
    EXPECT_EQ(player().itemCount(ItemType::COW), 1);
    EXPECT_EQ(player().itemCount(ItemType::COIN), 5000);
    EXPECT_EQ(bannerCount(), 0u);
    EXPECT_EQ(top(), "CowBarn");
}

TEST_F(CowBarnTest, TheTroughButtonsWorkOnTheBarnsPen) {
    // Exactly the price, so the purchase must leave 0 coins. Of the 7 hay, one press moves 5 into
    // the trough and leaves 2.
    player().addItem(ItemType::COIN, 1000);
    player().addItem(ItemType::HAY, 7);
    open();
    tap(640, 585);  // the buy button
    EXPECT_TRUE(barn->pen.troughs);
    EXPECT_EQ(player().itemCount(ItemType::COIN), 0);
    EXPECT_EQ(lastBanner(), "🌿 Futtertrog gebaut!");
    EXPECT_EQ(lastBannerColour(), 0xffa0d250u);

    // Bought, the body reaches past the panel: scrolled to its end, the hay
    // button lies 26.4 higher on screen.
    draw();
    view.onScroll(-5.0f, 640, 400);
    draw("cow_barn_troughs_scrolled.png");
    // Unscrolled, the trough buttons start 20u below the section's top at 518.4. Less the 26.4
    // scrolled, that is 645.6 on screen, still above the panel's end at 684.
    float const hayTop = 518.4f + 20 * kU - 26.4f;
    tap(300, hayTop + 10);
    EXPECT_EQ(barn->pen.hay, 5);
    EXPECT_EQ(player().itemCount(ItemType::HAY), 2);
    // The water button shares the hay button's row on the right; it adds 5 water without an item
    // being supplied for it.
    tap(900, hayTop + 10);
    EXPECT_EQ(barn->pen.water, 5);
}

TEST_F(CowBarnTest, TheScrollOffsetIsAddedToATapsY) {
    // The troughs make the body longer than the panel; without them there would be no way to
    // scroll by 26.4.
    barn->pen.troughs = true;
    barn->milkStored = 2;
    open();
    view.onScroll(-5.0f, 640, 400);  // to the end: 26.4 up
    draw();
    // On screen the bucket now starts at 422.88; without the offset this tap
    // would land on the last information line.
    tap(640, kBasketTop - 26.4f + 3);
    EXPECT_EQ(player().itemCount(ItemType::MILK), 2);
}

TEST_F(CowBarnTest, TheMoveButtonHandsTheBarnToThePlacementModeEscapeAndBackClose) {
    std::vector<std::uint32_t> const px = open();
    // The move button: the first pixels of its blue in the title band.
    int mx0 = -1, mx1 = -1;
    // The button is looked for by its colour along the row y = 60 and across the panel's width, so
    // the test doesn't depend on its exact place.
    for (int x = 96; x < 1184; ++x)
        if (at(px, static_cast<float>(x), 60) == 0xff1c4182u) {
            if (mx0 < 0) mx0 = x;
            mx1 = x;
        }
    // If the blue isn't found, both ends stay -1 and the difference of 0 stops the test here,
    // before it taps at a meaningless point.
    ASSERT_GT(mx1 - mx0, 20);
    tap(static_cast<float>(mx0 + mx1) / 2, 60);
    EXPECT_EQ(top(), "Building");
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});

    for (int key : {int{input::kKeyEscape}, int{input::kKeyBack}}) {
        // The first part leaves the placement mode on the stack. Putting a single known screen
        // there makes "Below" the expected top after each closing.
        view.states.replaceAll(std::make_unique<screentest::GreyScreen>("Below"));
        silence();
        open();
        EXPECT_FALSE(view.onKeyDown(input::kKeyEnter));
        EXPECT_TRUE(view.onKeyDown(key));
        EXPECT_EQ(top(), "Below");
        EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
    }
}

TEST_F(CowBarnTest, ThePanelClosesWhenItsBarnIsGone) {
    barn->milkStored = 3;
    open();
    // From here on the test no longer reads through barn; the panel, though, is still open and has
    // to notice the loss itself.
    world().objects.remove(barn);
    tap(640, kBasketTop + 30);  // no barn to take from
    EXPECT_EQ(player().itemCount(ItemType::MILK), 0);
    draw();
    // One frame's update comes before the check that the panel has closed by itself, without a key
    // or a tap on a close button.
    view.update(1.0f / 60);
    EXPECT_EQ(top(), "Below");
}

}  // namespace
