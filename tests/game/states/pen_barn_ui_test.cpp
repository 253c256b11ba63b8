// The animal buildings' shared widgets: the level bar, the basket button, the
// construction view, the slot badges, and the trough section's buttons with
// their rules.
#include "game/states/pen_barn_ui.h"

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/states/barn_panel.h"
#include "game/states/states.h"
#include "game/view/overlay_panel.h"
#include "game/world/store_caps.h"
#include "pen_panel_fixture.h"

namespace {

using pentest::countNear;
using pentest::kU;
using pentest::kW;

// Draws the animal buildings' shared widgets into a fresh bitmap and compares pixels, returned
// rectangles and effects with sums worked out by hand. drawIn lays the frame, lets a lambda draw
// over it and returns the pixels; kFill is that frame's colour, so a probe that finds it shows
// nothing was drawn there. In the trough tests section() also fills hits, which tapOn() then aims
// at, so a draw comes before the tap it prepares. The last two tests push whole panels onto the
// view's state stack and collect the text report's entries instead of probing pixels.
constexpr std::uint32_t kFill = 0xff120a06u;

// The cow barn's frame at 1280 x 720: 1088 x 648 from (96, 36).
game::OverlayPanel::Config frameConfig() {
    game::OverlayPanel::Config c;
    // 0.85 x 1280 = 1088 and 0.9 x 720 = 648, with 0.05 x 720 = 36 above; the 192 left over in
    // width is halved, hence x = 96. The tests below use 96 and 1088 as plain numbers, so changing
    // a fraction here breaks their sums.
    c.widthFrac = 0.85f;
    c.heightFrac = 0.9f;
    c.topFrac = 0.05f;
    c.fillColor = kFill;
    return c;
}

// The panel member is constructed from view before SetUp calls onResize, so the frame the tests
// expect depends on the panel working out its place later than in its constructor.
struct PenWidgetTest : pentest::PenPanelTest {
    game::OverlayPanel panel{view, frameConfig()};

    // The frame, then what fn draws into it.
    std::vector<std::uint32_t> drawIn(std::function<void(gfx::Canvas&, gfx::Paint&)> const& fn,
                                      char const* keepAs = nullptr) {
        std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(kW, pentest::kH));
        if (!bitmap) return {};
        {
            // Canvas and paint get a scope of their own so that the canvas is gone before the
            // bitmap is saved or its pixels are read.
            gfx::Canvas canvas = bitmap->beginDraw();
            gfx::Paint paint;
            panel.drawPanel(canvas, paint);
            fn(canvas, paint);
            // One paint passes through the frame and then fn. A widget that left it centred or
            // stroking would upset whatever its caller draws next, so both settings are checked
            // after each widget drawn through here.
            EXPECT_EQ(paint.align, gfx::Paint::Left) << "left aligned behind";
            EXPECT_EQ(paint.style, gfx::Paint::Fill) << "filling behind";
        }
        if (keepAs) gfxtest::keepPicture(*bitmap, keepAs);
        return bitmap->readPixels();
    }
};

TEST_F(PenWidgetTest, TheLevelBarFillsByTheLevelsShareAndIsFullAtTheTop) {
    constexpr std::uint32_t kBack = 0xff321e0au, kBar = 0xffb46428u, kText = 0xffa05a1eu;
    // The bar leaves 2u free at each side of the panel: 1088 - 30.72 = 1057.28 pixels. The full
    // and empty shares in the loop are parts of this width.
    float const bw = 1088.0f - 4 * kU;
    struct Case {
        int level, xp, perLevel, maxLevel;
        float share;
    };
    // In order: the top level counts as full although its xp is 0; 80 of 60 is capped at a full
    // bar; -5 is held at an empty one; 30 of 60 is half, about 529 pixels; a fresh level 1 is
    // empty.
    for (Case c : {Case{99, 0, 60, 99, 1.0f}, Case{5, 80, 60, 99, 1.0f}, Case{5, -5, 60, 99, 0.0f},
                   Case{5, 30, 60, 99, 0.5f}, Case{1, 0, 60, 99, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " xp " << c.xp);
        float below = 0;
        std::vector<std::uint32_t> const px = drawIn([&](gfx::Canvas& canvas, gfx::Paint& paint) {
            // The caption is the caller's ready text, so it stays the same in all the cases; the
            // level numbers passed after it decide the filling alone.
            below = game::penui::drawLevelBar(canvas, paint, panel, 200.0f, "Stallstufe 5/99", c.level, c.xp,
                                              c.perLevel, c.maxLevel, kText, kBack, kBar);
        });
        EXPECT_FLOAT_EQ(below, 200.0f + 5.75f * kU);
        // A single row through the bar, 219 here, is enough: the count of matching pixels in it is
        // the filled width. The tolerance of 2 leaves room for blended pixels at the ends and at
        // the seam, which match neither colour.
        float const row = 200.0f + 2.5f * kU;
        EXPECT_NEAR(countNear(px, kBar, 0, row, kW, row + 1), bw * c.share, 2.0f);
        EXPECT_NEAR(countNear(px, kBack, 0, row, kW, row + 1), bw * (1 - c.share), 2.0f);
        expectText(px, "Stallstufe 5/99", 640.0f, 200.0f, 1.9f * kU, gfx::Paint::Center, kText, {100, 180, 1180, 208});
    }
}

TEST_F(PenWidgetTest, TheBasketIsSevenUnitsHighAndGreyWhenEmptyItsRectangleReturnedEitherWay) {
    constexpr std::uint32_t kBody = 0xff1e5a82u, kAccent = 0xff32a0dcu;
    struct Case {
        int count;
        std::uint32_t body, stripe, outline, label;
    };
    // A negative count must look the same as an empty basket, so the -2 case repeats the colours
    // of the 0 case instead of falling back to the active ones.
    for (Case c :
         {Case{3, kBody, kAccent, kAccent, 0xffffffffu}, Case{0, 0xff121419u, 0xff121419u, 0xff323741u, 0xff3c4650u},
          Case{-2, 0xff121419u, 0xff121419u, 0xff323741u, 0xff3c4650u}}) {
        SCOPED_TRACE(c.count);
        game::gui::Rect r;
        std::vector<std::uint32_t> const px = drawIn([&](gfx::Canvas& canvas, gfx::Paint& paint) {
            r = game::penui::drawCollectButton(canvas, paint, panel, view, 300.0f, "Milcheimer: 3 Krug einsammeln",
                                               c.count, {kBody, kAccent, kAccent});
        });
        // The rectangle is checked for the empty baskets as well: it comes back at full size, so
        // whether a tap on an empty basket does anything has to be decided by the caller and not
        // by the rectangle.
        EXPECT_FLOAT_EQ(r.x, 96.0f + 2 * kU);
        EXPECT_FLOAT_EQ(r.y, 300.0f);
        EXPECT_FLOAT_EQ(r.w, 1088.0f - 4 * kU);
        EXPECT_FLOAT_EQ(r.h, 7 * kU);
        EXPECT_EQ(pentest::at(px, 160.0f, 340.0f), c.body);
        EXPECT_EQ(pentest::at(px, 160.0f, 304.0f), c.stripe);
        // The left edge lies at 111.36 and the right one at 1168.64, so pixel columns 111 and 1168
        // fall within the 4 pixel line about them.
        EXPECT_EQ(pentest::at(px, 111.0f, 330.0f), c.outline) << "the outline, t wide about the edge";
        EXPECT_EQ(pentest::at(px, 1168.0f, 330.0f), c.outline);
        EXPECT_GT(countNear(px, c.label, 500, 310, 780, 350), 40) << "the label";
    }
}

TEST_F(PenWidgetTest, TheConstructionViewTellsTheDaysLeftAndTheTruncatedShareDone) {
    struct Case {
        int daysLeft;
        float total;
        char const* days;
        char const* percent;
        float share;
    };
    float const bw = 1088.0f - 4 * kU;
    float const y = 200.0f;
    float const barTop = y + 4 * kU;
    // The share is (total - left) / total. With 1 of 7 days left it is 6/7 = 85.7 %, shown as 85
    // because the text cuts off and doesn't round, while the bar keeps the exact fraction. More
    // days left than the total, 9 of 7, stays at 0 instead of going negative.
    for (Case c : {Case{7, 7, "Im Bau — noch 7 Tag(e)", "0 % fertig", 0.0f},
                   Case{1, 7, "Im Bau — noch 1 Tag(e)", "85 % fertig", 6.0f / 7.0f},
                   Case{3, 6, "Im Bau — noch 3 Tag(e)", "50 % fertig", 0.5f},
                   Case{9, 7, "Im Bau — noch 9 Tag(e)", "0 % fertig", 0.0f}}) {
        SCOPED_TRACE(c.percent);
        std::vector<std::uint32_t> const px = drawIn([&](gfx::Canvas& canvas, gfx::Paint& paint) {
            game::penui::drawConstruction(canvas, paint, panel, y, c.daysLeft, c.total, 0xffb46428u);
        });
        // The area ends just above the bar, so ink from the bar can't be taken for the days' text,
        // and the percent below is searched strictly inside the bar for the same reason.
        expectText(px, c.days, 96.0f + 2 * kU, y + 2 * kU, 2.5f * kU, gfx::Paint::Left, 0xffb46428u,
                   {100, static_cast<int>(y) - 8, 1180, static_cast<int>(barTop) - 1});
        expectText(px, c.percent, 96.0f + 3 * kU, barTop + 3.6f * kU, 2 * kU, gfx::Paint::Left, 0xffffffffu,
                   {115, static_cast<int>(barTop) + 1, 300, static_cast<int>(barTop + 5 * kU) - 1});
        // The row is taken low in the bar, a full u below the percent's baseline at 3.6u, so that
        // the white digits don't cut holes into the two counts.
        float const row = barTop + 4.6f * kU;
        EXPECT_NEAR(countNear(px, 0xff50c850u, 0, row, kW, row + 1), bw * c.share, 2.0f);
        EXPECT_NEAR(countNear(px, 0xff323232u, 0, row, kW, row + 1), bw * (1 - c.share), 2.0f);
    }
}

TEST_F(PenWidgetTest, SlotBadgesShowTheLevelAndAnXpStripAlongTheBottom) {
    constexpr std::uint32_t kBox = 0xff28190au, kText = 0xffdca050u, kBar = 0xffc88c3cu;
    float const S = 16 * kU, x = 400.0f, y = 200.0f;
    struct Case {
        int level, xp;
        float share;
    };
    // With 40 xp per level, 20 gives half a strip. Level 99 is the top and shows full at 0 xp, -3
    // is held at empty and 100 is capped at full.
    for (Case c : {Case{3, 20, 0.5f}, Case{99, 0, 1.0f}, Case{5, -3, 0.0f}, Case{5, 100, 1.0f}}) {
        SCOPED_TRACE(c.level);
        std::vector<std::uint32_t> const px = drawIn([&](gfx::Canvas& canvas, gfx::Paint& paint) {
            game::penui::drawSlotBadges(canvas, paint, panel, x, y, S, c.level, c.xp, 40, 99, kBox, kText, kBar);
        });
        // The level box is 0.28 S wide and 0.196 S high.
        EXPECT_EQ(pentest::at(px, x + 0.27f * S, y + 0.01f * S), kBox);
        EXPECT_EQ(pentest::at(px, x + 0.29f * S, y + 0.01f * S), kFill);
        EXPECT_EQ(pentest::at(px, x + 0.27f * S, y + 0.2f * S), kFill);
        // The label's size depends on its length, since L99 may have to shrink where L3 doesn't,
        // so size and baseline are computed for each case by the fixture's copy of the fitting
        // rule.
        pentest::BadgeLabel const badge = pentest::badgeLabel("L" + std::to_string(c.level), S);
        expectText(px, "L" + std::to_string(c.level), x + 0.25f * kU, y + badge.baseline, badge.size, gfx::Paint::Left,
                   kText,
                   {static_cast<int>(x) + 1, static_cast<int>(y) + 1, static_cast<int>(x + 0.28f * S) - 1,
                    static_cast<int>(y + 0.196f * S) - 1});
        // The strip is 1.25u high along the bottom edge.
        float const row = y + S - 0.6f * kU;
        EXPECT_NEAR(countNear(px, kBar, 0, row, kW, row + 1), S * c.share, 1.5f);
        EXPECT_NEAR(countNear(px, kBox, 0, row, kW, row + 1), S * (1 - c.share), 1.5f);
        // The strip's top is at 313.28 and this probe hits row 312, so a strip even one pixel
        // higher fails here.
        EXPECT_EQ(pentest::at(px, x + 1, y + S - 1.35f * kU), kFill) << "nothing above the strip";
    }
}

TEST_F(PenWidgetTest, TheEmptySlotSaysLeer) {
    std::vector<std::uint32_t> const px = drawIn([&](gfx::Canvas& canvas, gfx::Paint& paint) {
        game::penui::drawEmptySlot(canvas, paint, 400.0f, 200.0f, 100.0f, 0xff5a3c1cu);
    });
    // For a slot of side 100 the word sits at half the width, with its baseline at 0.6 and its
    // size at 0.22 of the side. The panel tests use the same fractions on other slot sizes.
    expectText(px, "leer", 450.0f, 260.0f, 22.0f, gfx::Paint::Center, 0xff5a3c1cu, {400, 200, 500, 300});
}

// The trough section of a building whose fields are these members.
struct TroughTest : PenWidgetTest {
    bool owned = false;
    int hay = 0;
    int water = 0;
    game::penui::TroughHits hits;
    // Each inventory change as item, signed amount and reason, in the order it was reported; a
    // payment shows as a negative amount.
    std::vector<std::tuple<game::ItemType, int, std::string>> bookings;

    void SetUp() override {
        // The base has to run first: it resizes the view, installs the world and empties the
        // backpack, and the hook is meant to hear just what a test does afterwards.
        PenWidgetTest::SetUp();
        player().onInventoryChange = [this](game::ItemType t, int n, std::string const& reason) {
            bookings.emplace_back(t, n, reason);
        };
    }
    // Holds pointers to the fixture's own fields, so a purchase or a refill made through a
    // temporary TroughRefs shows up directly in owned, hay and water. The last value is the
    // capacity that the expected banners repeat as /20.
    game::penui::TroughRefs refs() { return {&owned, &hay, &water, game::ObjectType::COW_BARN, 20}; }
    static game::penui::TroughStyle style() {
        game::penui::TroughStyle s;
        s.barColor = 0xff503214u;
        s.headingColor = 0xffbe823cu;
        s.heading = "Gehege & Tröge";
        s.buyLabel = "Gehege + Tröge kaufen  1000 G";
        s.boughtBanner = "🌿 Futtertrog gebaut!";
        s.boughtBannerColor = 0xffa0d250u;
        s.hint = "Zaun + Heutrog + Wassertrog — Kühe laufen frei";
        s.dailyText = "Tröge max. 20 — täglich 1 pro Kuh verbraucht";
        return s;
    }
    std::vector<std::uint32_t> section(char const* keepAs = nullptr) {
        return drawIn(
            [&](gfx::Canvas& canvas, gfx::Paint& paint) {
                // The drawing writes the button rectangles for the current state into hits. After
                // owned changes they are stale until the next section().
                game::penui::drawTroughSection(canvas, paint, panel, view, 300.0f, refs(), style(), &hits);
            },
            keepAs);
    }
    bool tapOn(game::gui::Rect const& r) {
        // Calls the handler directly with the middle of the rectangle, past the view and its
        // states, and passes on whether the tap was taken.
        return game::penui::handleTroughTouch(view, refs(), style(), hits, r.x + r.w / 2, r.y + r.h / 2);
    }
};

TEST_F(TroughTest, BeforeThePurchaseOnlyTheBuyButtonIsThere) {
    // One coin short of the price, so that adding a single coin further down tests the exact
    // limit: 999 is refused and 1000 is enough.
    player().addItem(game::ItemType::COIN, 999);
    std::vector<std::uint32_t> const px = section();
    // A copy by value, because a later section() empties hits.buy and the test still needs the old
    // place for its last tap. Its x is 96 + (1088 - 245.76) / 2 = 517.12.
    game::gui::Rect const buy = hits.buy;
    EXPECT_FLOAT_EQ(buy.x, 96.0f + (1088.0f - 32 * kU) / 2);
    EXPECT_FLOAT_EQ(buy.y, 300.0f + 5.5f * kU);
    EXPECT_FLOAT_EQ(buy.w, 32 * kU);
    EXPECT_FLOAT_EQ(buy.h, 6.5f * kU);
    EXPECT_TRUE(hits.addHay.empty());
    EXPECT_TRUE(hits.addWater.empty());
    EXPECT_EQ(pentest::at(px, buy.x + 2, buy.y + 2), 0xff231c19u) << "too few coins";
    EXPECT_FALSE(game::penui::handleTroughTouch(view, refs(), style(), hits, buy.x - 2, buy.y)) << "beside it";

    // A refused purchase still counts as a taken tap: the handler returns true and posts a banner,
    // but leaves owned and the coins alone.
    EXPECT_TRUE(tapOn(buy));
    EXPECT_FALSE(owned);
    EXPECT_EQ(player().itemCount(game::ItemType::COIN), 999);
    EXPECT_EQ(lastBanner(), "Nicht genug Münzen! (1000 G nötig)");
    EXPECT_EQ(lastBannerColour(), pentest::kInfo);

    player().addItem(game::ItemType::COIN, 1);
    EXPECT_EQ(pentest::at(section(), buy.x + 2, buy.y + 2), 0xff285a28u) << "affordable";
    // Cleared after the coin was added, so that the single booking expected below can only come
    // from the purchase.
    bookings.clear();
    EXPECT_TRUE(tapOn(buy));
    EXPECT_TRUE(owned);
    EXPECT_EQ(player().itemCount(game::ItemType::COIN), 0);
    ASSERT_EQ(bookings.size(), 1u);
    EXPECT_EQ(bookings[0], std::make_tuple(game::ItemType::COIN, -1000, std::string("Tier gekauft")));
    EXPECT_EQ(player().inventoryReason, "") << "the reason ends with the purchase";
    EXPECT_EQ(lastBanner(), "🌿 Futtertrog gebaut!");
    EXPECT_EQ(lastBannerColour(), 0xffa0d250u);
    EXPECT_EQ(sounds(), std::vector<std::string>{});

    // The next frame has only the troughs' buttons, and the old buy place
    // takes no tap.
    section("pen_troughs_bought.png");
    EXPECT_TRUE(hits.buy.empty());
    // The old button's middle is at about y 367, above the trough buttons that start at 453.6, and
    // hits.buy is empty by now, so nothing there answers.
    EXPECT_FALSE(tapOn(buy));
    EXPECT_FLOAT_EQ(hits.addHay.x, 96.0f + 2 * kU);
    EXPECT_FLOAT_EQ(hits.addHay.y, 300.0f + 20 * kU);
    EXPECT_FLOAT_EQ(hits.addHay.w, (1088.0f - 6 * kU) / 2 - 2 * kU);
    EXPECT_FLOAT_EQ(hits.addHay.h, 5 * kU);
    EXPECT_FLOAT_EQ(hits.addWater.x, 96.0f + 4 * kU + (1088.0f - 6 * kU) / 2);
}

TEST_F(TroughTest, HayMovesAtMostFiveAndNoMoreThanTheRoomLeft) {
    owned = true;
    struct Case {
        int held, trough;
        int heldAfter, troughAfter;
        char const* banner;
    };
    // The amount moved is the least of 5, the hay held and the room left: 3 held gives 3, a trough
    // at 18 of 20 takes 2 out of 50, and 8 held into 4 gives 5. The last case has both a full
    // trough and no hay, and shows that the full trough is reported first.
    for (Case c : {Case{3, 0, 0, 3, "🌿 3 Heu eingelegt! (3/20)"}, Case{50, 18, 48, 20, "🌿 2 Heu eingelegt! (20/20)"},
                   Case{8, 4, 3, 9, "🌿 5 Heu eingelegt! (9/20)"}, Case{0, 5, 0, 5, "Kein Heu im Rucksack!"},
                   Case{5, 20, 5, 20, "Heutrog voll! (20/20)"}, Case{0, 20, 0, 20, "Heutrog voll! (20/20)"}}) {
        SCOPED_TRACE(c.banner);
        // Emptied in each round, otherwise hay left from the case before would add to c.held.
        player().inventory.clear();
        player().addItem(game::ItemType::HAY, c.held);
        hay = c.trough;
        section();
        EXPECT_TRUE(tapOn(hits.addHay));
        EXPECT_EQ(player().itemCount(game::ItemType::HAY), c.heldAfter);
        EXPECT_EQ(hay, c.troughAfter);
        EXPECT_EQ(lastBanner(), c.banner);
        EXPECT_EQ(lastBannerColour(), pentest::kInfo);
    }
    EXPECT_EQ(water, 0);
    EXPECT_EQ(sounds(), std::vector<std::string>{});
}

TEST_F(TroughTest, WaterIsFreeAndStopsAtTheCapacity) {
    owned = true;
    struct Case {
        int before, after;
        char const* banner;
        std::uint32_t colour;
    };
    // The step is again 5, cut to the room left: from 17 it adds 3. A successful refill has a blue
    // banner of its own, while the refusal uses the common info colour.
    for (Case c : {Case{17, 20, "💧 Wasser aufgefüllt! (20/20)", 0xff50a0f0u},
                   Case{0, 5, "💧 Wasser aufgefüllt! (5/20)", 0xff50a0f0u},
                   Case{20, 20, "Wassertrog voll! (20/20)", pentest::kInfo}}) {
        SCOPED_TRACE(c.banner);
        water = c.before;
        section();
        EXPECT_TRUE(tapOn(hits.addWater));
        EXPECT_EQ(water, c.after);
        EXPECT_EQ(lastBanner(), c.banner);
        EXPECT_EQ(lastBannerColour(), c.colour);
    }
    EXPECT_TRUE(player().inventory.empty()) << "nothing paid";
    EXPECT_EQ(hay, 0);
    // The hay button ends at 616.96 and the water button starts at 647.68. This one pixel
    // rectangle lies in the gap, so its middle belongs to neither.
    game::gui::Rect const between{hits.addHay.right() + 2, hits.addHay.y, 1, 1};
    EXPECT_FALSE(tapOn(between)) << "between the two buttons";
    EXPECT_EQ(sounds(), std::vector<std::string>{});
}

// Every animal building full, its stores and troughs filled and bought, in
// every language, upright and across, at opening and scrolled to the end:
// each text lies inside its box, over no other and, across, big enough to
// read. The scene report sees these panels only empty.
TEST_F(PenWidgetTest, FullBuildingsDrawEveryTextInItsBoxInEveryLanguage) {
    using Factory = std::unique_ptr<game::GameState> (*)(game::GameView&, game::WorldObject*);
    struct Building {
        game::ObjectType type;
        Factory make;
    };
    // The order matters: full is filled by walking this array, and buildings[b] later opens
    // full[b].
    Building const buildings[] = {
        {game::ObjectType::CHICKEN_COOP, game::makeChickenCoopState},
        {game::ObjectType::COW_BARN, game::makeCowBarnState},
        {game::ObjectType::PIG_BARN, game::makePigBarnState},
        {game::ObjectType::SHEEP_PEN, game::makeSheepPenState},
        {game::ObjectType::HORSE_STABLE, game::makeHorseStableState},
        {game::ObjectType::BEE_HIVE, game::makeBeeHiveState},
    };
    player().addItem(game::ItemType::HAY, 9999);
    player().addItem(game::ItemType::BEE_COLONY, 999);
    std::vector<game::WorldObject*> full;
    for (Building const& b : buildings) {
        game::WorldObject* o = building(b.type);
        ASSERT_NE(o, nullptr);
        o->pen.level = 99;
        o->pen.troughs = true;
        o->pen.hay = o->pen.water = 20;
        // Each object gets the stores and animals of all the kinds, whatever its type, so one loop
        // body serves the six buildings. One golden hen among white ones puts both names on the
        // cards.
        for (std::size_t i = 0; i < game::kCoopPlaces; ++i) {
            game::CoopChicken hen;
            hen.level = 99;
            hen.chickenType = i == 0 ? game::ItemType::CHICKEN_GOLDEN : game::ItemType::CHICKEN_WHITE;
            o->chickens.push_back(hen);
        }
        o->eggsStored = 50;
        o->cows.resize(game::kCowBarnPlaces);
        o->milkStored = 30;
        o->pigs.resize(game::kPigBarnPlaces);
        o->porkStored = 30;
        o->sheep.resize(game::kSheepPenPlaces);
        for (game::PenSheep& sheep : o->sheep) sheep.level = 99;
        o->woolStored = 80;
        o->sheepMilkStored = 20;
        for (game::HorseColor colour :
             {game::HorseColor::BROWN, game::HorseColor::BLACK, game::HorseColor::WHITE, game::HorseColor::SPOTTED}) {
            game::StableHorse horse;
            horse.color = colour;
            horse.level = 99;
            o->horses.push_back(horse);
        }
        o->beeCount = 4;
        o->honeyStored = 40;
        full.push_back(o);
    }
    // A global switch, turned off again at the end so that later tests don't draw with the report
    // on. The language needs no such step, as the fixture's SetUp sets it anew.
    gfx::setTextReport(true);
    for (i18n::Language const& language : i18n::languages()) {
        i18n::setLanguage(language.code);
        for (auto [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
            view.onResize(static_cast<float>(w), static_cast<float>(h));
            for (std::size_t b = 0; b < full.size(); ++b) {
                view.states.push(buildings[b].make(view, full[b]));
                // The unscrolled picture has to come first, because the same panel stays open for
                // both and keeps its scroll position.
                for (bool scrolled : {false, true}) {
                    if (scrolled) view.onScroll(-100.0f, w / 2.0f, h / 2.0f);
                    gfx::beginOverflowFrame();
                    screentest::drawView(view, w, h);
                    gfx::endOverflowFrame();
                    std::string const where = language.code + " " + std::to_string(w) + "x" + std::to_string(h) +
                                              " " + view.states.top()->name() + (scrolled ? " scrolled" : "");
                    for (auto const* entries : {&gfx::overflowsLastFrame(), &gfx::unboxedLastFrame()})
                        for (std::string const& entry : *entries) ADD_FAILURE() << where << ": " << entry;
                }
                view.states.pop();
            }
        }
    }
    gfx::setTextReport(false);
}

// The coop's and the stable's pickers with every kind to choose, carried
// and held, in every language, upright and across: each card's texts, the
// title and the hint inside their boxes.
TEST_F(PenWidgetTest, OpenPickersDrawEveryTextInItsBoxInEveryLanguage) {
    for (game::ItemType kind : {game::ItemType::CHICKEN_WHITE, game::ItemType::CHICKEN_RED,
                                game::ItemType::CHICKEN_BLACK, game::ItemType::CHICKEN_GOLDEN}) {
        game::CoopChicken hen;
        hen.chickenType = kind;
        hen.level = 99;
        // Hens in the bag carry a level, while the items added next are plain counts. Filling both
        // gives the picker cards of the two sorts for each kind; the horses below are set up the
        // same way.
        player().chickenBag.push_back(hen);
        player().addItem(kind, 999);
    }
    for (game::HorseColor colour :
         {game::HorseColor::BROWN, game::HorseColor::BLACK, game::HorseColor::WHITE, game::HorseColor::SPOTTED}) {
        game::StableHorse horse;
        horse.color = colour;
        horse.level = 99;
        player().horseBag.push_back(horse);
    }
    for (game::ItemType item : {game::ItemType::HORSE_BROWN, game::ItemType::HORSE_BLACK, game::ItemType::HORSE_WHITE,
                                game::ItemType::HORSE_SPOTTED})
        player().addItem(item, 999);
    game::WorldObject* const coop = building(game::ObjectType::CHICKEN_COOP);
    game::WorldObject* const stable = building(game::ObjectType::HORSE_STABLE);
    ASSERT_TRUE(coop && stable);
    // Opens the panel and its picker by a tap on its first slot.
    auto openPicker = [&](auto* panel, std::unique_ptr<game::GameState> screen, int w, int h) {
        // The pointer passed in is null and serves to name the panel's type, which decltype picks
        // up for the cast. It stays valid after the move below, since the state stack then owns
        // the same object.
        panel = dynamic_cast<decltype(panel)>(screen.get());
        ASSERT_NE(panel, nullptr);
        view.states.push(std::move(screen));
        // Drawn before slotRects is read, so the rectangle belongs to the current window size, and
        // the tap then goes through the view like a player's.
        screentest::drawView(view, w, h);
        game::gui::Rect const slot = panel->slotRects.at(0);
        tap(slot.x + slot.w / 2, slot.y + slot.h / 2);
        ASSERT_TRUE(panel->pickerOpen);
    };
    gfx::setTextReport(true);
    for (i18n::Language const& language : i18n::languages()) {
        i18n::setLanguage(language.code);
        for (auto [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
            view.onResize(static_cast<float>(w), static_cast<float>(h));
            for (int which = 0; which < 2; ++which) {
                if (which == 0)
                    openPicker(static_cast<game::BarnPanel<game::CoopChicken>*>(nullptr),
                               game::makeChickenCoopState(view, coop), w, h);
                else
                    openPicker(static_cast<game::BarnPanel<game::StableHorse>*>(nullptr),
                               game::makeHorseStableState(view, stable), w, h);
                // The report frame starts after openPicker, so texts of the panel drawn without
                // its picker aren't part of it.
                gfx::beginOverflowFrame();
                screentest::drawView(view, w, h);
                gfx::endOverflowFrame();
                std::string const where = language.code + " " + std::to_string(w) + "x" + std::to_string(h) + " " +
                                          view.states.top()->name();
                for (auto const* entries : {&gfx::overflowsLastFrame(), &gfx::unboxedLastFrame()})
                    for (std::string const& entry : *entries) ADD_FAILURE() << where << ": " << entry;
                // Matches the one push in openPicker, so the next panel again opens over the plain
                // screen.
                view.states.pop();
            }
        }
    }
    gfx::setTextReport(false);
}

}  // namespace
