// The horse stable's panel at 1280 x 720: its frame, the construction view,
// the horses with their speed, the stable's lines, the paddock, the slot
// taps and the picker that takes every event while it is open.
#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/gui/fit_text.h"
#include "game/gui/ui_scale.h"
#include "game/states/states.h"
#include "gfx/input.h"
#include "pen_panel_fixture.h"

namespace {

using game::HorseColor;
using game::ItemType;
using game::ObjectType;
using game::StableHorse;
using pentest::at;
using pentest::countNear;
using pentest::kU;

constexpr float kS = 14 * kU;  // 107.52
constexpr float kSlotX[2] = {522.88f, 649.6f};
constexpr float kSlotY[2] = {207.36f, 334.08f};
constexpr float kY1 = 184.32f;
constexpr float kL1 = 468.48f;
constexpr std::uint32_t kPanelFill = 0xff0e0c08u;
constexpr std::uint32_t kHorseFill = 0xff2d2312u;
constexpr std::uint32_t kEmptyFill = 0xff1c160cu;
// The picker with two cards: its centre line and the cards' corners.
constexpr float kBy = 327.6f;
constexpr float kCardX[2] = {524.8f, 647.68f};
constexpr float kCardTop = kBy - 4.5f * kU;
constexpr float kCardW = 14 * kU;

StableHorse horse(HorseColor colour, int level, int xp = 0) {
    StableHorse h;
    h.color = colour;
    h.level = level;
    h.xp = xp;
    return h;
}

// The inner boxes of the picker's cards, found by their fill, top row first
// and left to right.
std::vector<game::gui::Rect> pickerCards(std::vector<std::uint32_t> const& px) {
    std::vector<char> seen(px.size(), 0);
    std::vector<game::gui::Rect> cards;
    for (int start = 0; start < pentest::kW * pentest::kH; ++start) {
        if (seen[start] || gfxtest::channelDiff(px[start], 0xff322612u) > 1) continue;
        int x0 = pentest::kW, y0 = pentest::kH, x1 = 0, y1 = 0, n = 0;
        std::deque<int> open{start};
        seen[start] = 1;
        while (!open.empty()) {
            int const i = open.front();
            open.pop_front();
            int const x = i % pentest::kW, y = i / pentest::kW;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            ++n;
            for (auto [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                int const nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= pentest::kW || ny >= pentest::kH) continue;
                int const j = ny * pentest::kW + nx;
                if (seen[j] || gfxtest::channelDiff(px[j], 0xff322612u) > 1) continue;
                seen[j] = 1;
                open.push_back(j);
            }
        }
        if (n > 1000)
            cards.push_back({static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1),
                             static_cast<float>(y1 - y0 + 1)});
    }
    std::sort(cards.begin(), cards.end(), [](game::gui::Rect const& a, game::gui::Rect const& b) {
        return a.y + 2 < b.y || (std::abs(a.y - b.y) <= 2 && a.x < b.x);
    });
    return cards;
}

struct HorseStableTest : pentest::BuildingPanelTest<ObjectType::HORSE_STABLE, game::makeHorseStableState> {
    game::WorldObject*& stable = subject;
    float slotX(int i) const { return kSlotX[i % 2]; }
    float slotY(int i) const { return kSlotY[i / 2]; }
    void tapSlot(int i) { tap(slotX(i) + kS / 2, slotY(i) + kS / 2); }
    bool pickerShown(std::vector<std::uint32_t> const& px) {
        return countNear(px, 0xff1e160au, 96, 200, 1184, 430) > 1000;
    }
};

TEST_F(HorseStableTest, TwoHorsesShowTheirSpeedNamesAndBadgesAndTheLinesFollowTheStableLevel) {
    stable->horses = {horse(HorseColor::BROWN, 1), horse(HorseColor::SPOTTED, 10, 25)};
    std::vector<std::uint32_t> const px = open("horse_stable_two.png");
    EXPECT_EQ(top(), "HorseStable");
    EXPECT_EQ(sounds(), std::vector<std::string>{});
    EXPECT_EQ(at(px, 100, 600), kPanelFill);
    EXPECT_NE(at(px, 1190, 400), kPanelFill);
    expectText(px, "Pferdestall", 96 + 2 * kU, 105.6f, 4 * kU, gfx::Paint::Left, 0xffc8a046u, {100, 60, 500, 118});
    expectLines(px, {{"Stallstufe 1/99   Tierhaltung Lv 0", 140.16f, 1.9f * kU, 0xff96732du, 124, 150},
                     {"Pferde: 2/4   (Platz antippen)", kY1, 2.25f * kU, 0xffb48c37u, 167, 204},
                     {"Stallbonus: +0 % Geschwindigkeit/Pferd", kL1, 1.6f * kU, 0xff8c6e2du, 455, 472},
                     {"— Levelaufstieg: 50 Tage je Stufe —", kL1 + 2.5f * kU, 1.6f * kU, 0xff64501eu, 473, 491},
                     {"Jede Stufe: +0,5 % Geschwindigkeit", kL1 + 5 * kU, 1.5f * kU, 0xffb4c896u, 492, 510}});
    struct Slot {
        std::uint32_t body;
        char const* speed;
    };
    Slot const slots[] = {{game::horseColorInfo(HorseColor::BROWN).body, "+15 % Tempo"},
                          {game::horseColorInfo(HorseColor::SPOTTED).body, "+65 % Tempo"}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(at(px, slotX(i) + kS - 4, slotY(i) + 0.6f * kS), kHorseFill);
        EXPECT_GT(countNear(px, slots[i].body, slotX(i), slotY(i), slotX(i) + kS, slotY(i) + 0.7f * kS), 150);
        expectText(px, slots[i].speed, slotX(i) + kS / 2, slotY(i) + 0.87f * kS, 0.12f * kS, gfx::Paint::Center,
                   0xffb4dc8cu,
                   {static_cast<int>(slotX(i)) + 3, static_cast<int>(slotY(i) + 0.79f * kS),
                    static_cast<int>(slotX(i) + kS) - 3, static_cast<int>(slotY(i) + kS - 1.3f * kU)});
    }
    for (int i = 2; i < 4; ++i) EXPECT_EQ(at(px, slotX(i) + 6, slotY(i) + 6), kEmptyFill) << i;
    // 25 of 50 XP: half the strip.
    float const strip = kSlotY[0] + kS - 0.6f * kU;
    EXPECT_NEAR(countNear(px, 0xffbe963cu, kSlotX[1], strip, kSlotX[1] + kS, strip + 1), kS / 2, 1.5f);

    for (auto [level, line] : {std::pair{6, "Stallbonus: +1 % Geschwindigkeit/Pferd"},
                               std::pair{99, "Stallbonus: +19 % Geschwindigkeit/Pferd"}}) {
        stable->pen.level = level;
        expectLines(draw(), {{line, kL1, 1.6f * kU, 0xff8c6e2du, 455, 472}});
    }
}

// Each colour's name stands under its horse's hooves, whatever step the
// legs are in, and inside its slot: "Schimmel" lay over the legs and
// "Schwarzes Pferd" ran past both sides of its slot.
TEST_F(HorseStableTest, EachNameStandsClearOfItsHorsesLegsAndInsideItsSlot) {
    HorseColor const colours[] = {HorseColor::BROWN, HorseColor::BLACK, HorseColor::WHITE, HorseColor::SPOTTED};
    for (HorseColor colour : colours) stable->horses.push_back(horse(colour, 1));
    open();
    // The name's letters from the capitals' top to the baseline.
    float const nameTop = 0.76f * kS - 0.75f * 0.13f * kS, nameBottom = 0.76f * kS;
    for (float t : {0.0f, 0.15f, 0.3f, 0.45f, 0.6f}) {
        SCOPED_TRACE(t);
        view.states.top()->update(t);
        std::vector<std::uint32_t> const px = draw("horse_stable_four.png");
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            std::uint32_t const legs = game::horseColorInfo(colours[i]).accent;
            EXPECT_EQ(countNear(px, legs, slotX(i) + 2, slotY(i) + nameTop, slotX(i) + kS - 2, slotY(i) + nameBottom),
                      0)
                << "the legs reach into the name";
        }
        for (HorseColor colour : colours) {
            std::vector<std::string> const entries = reportAbout(game::horseColorName(colour));
            EXPECT_TRUE(entries.empty()) << entries.front();
        }
    }
}

TEST_F(HorseStableTest, UnderConstructionItShowsTheProgressOfEightDaysAndNoPicker) {
    struct Case {
        int daysLeft;
        char const* done;
    };
    player().addItem(ItemType::HORSE_BROWN, 2);
    for (Case c : {Case{8, "0 % fertig"}, Case{1, "87 % fertig"}}) {
        SCOPED_TRACE(c.daysLeft);
        stable->constructionDaysLeft = c.daysLeft;
        std::vector<std::uint32_t> const px = open();
        expectText(px, c.done, 96 + 3 * kU, kY1 + 7.6f * kU, 2 * kU, gfx::Paint::Left, 0xffffffffu,
                   {115, static_cast<int>(kY1 + 4 * kU) + 1, 300, static_cast<int>(kY1 + 9 * kU) - 1});
        EXPECT_EQ(countNear(px, kEmptyFill, 96, 240, 1184, 684), 0) << "no slots";
        tapSlot(0);
        EXPECT_FALSE(pickerShown(draw()));
        view.states.pop();
    }
    EXPECT_TRUE(stable->horses.empty());
}

TEST_F(HorseStableTest, ThePaddockCostsFifteenHundredCoins) {
    player().addItem(ItemType::COIN, 1500);
    std::vector<std::uint32_t> const px = open();
    float const yt = kL1 + 10.5f * kU;
    float const buyTop = yt + 5.5f * kU;
    // The offer shrinks from 2u until it fits 0.9 of the 32u button.
    gfx::Paint fitted;
    float const size =
        game::gui::fitTextSize(fitted, "Außengatter + Tröge kaufen  1500 G", 2 * kU, 0.9f * 32 * kU, 1.2f * kU);
    expectText(px, "Außengatter + Tröge kaufen  1500 G", 640, buyTop + 0.72f * 6.5f * kU, size, gfx::Paint::Center,
               0xff64c850u, {520, static_cast<int>(buyTop) + 3, 760, static_cast<int>(buyTop + 6.5f * kU) - 2});
    tap(640, buyTop + 20);
    EXPECT_TRUE(stable->pen.troughs);
    EXPECT_EQ(player().itemCount(ItemType::COIN), 0);
    EXPECT_EQ(lastBanner(), "🐴 Außengatter gebaut!");
    EXPECT_EQ(lastBannerColour(), 0xffb4963cu);
}

// The stable's last line sat on the panel's bottom border with its
// descenders cut: the body ends 19.5u below the paddock section's top, so
// scrolled to its end the line shows whole above the border, and until
// then it waits below the body, out of sight.
TEST_F(HorseStableTest, TheLastLineShowsWholeAboveTheBottomBorder) {
    std::string const last = "Gefüttert & getränkt → 2× schnelleres Leveln";
    float const yt = kL1 + 10.5f * kU;
    float const bodyBottom = 684 - 4;  // inside the border
    open();
    EXPECT_TRUE(reportAbout("Gefüttert").empty()) << reportAbout("Gefüttert").front();
    view.onScroll(-10.0f, 640, 400);
    std::vector<std::uint32_t> const px = draw("horse_stable_scrolled.png");
    float const scrolled = yt + 19.5f * kU - 684;
    expectWholeText(px, last, 96 + 2 * kU, yt + 17 * kU - scrolled, 1.6f * kU, gfx::Paint::Left, 0xff78552du,
                    {100, static_cast<int>(yt + 15 * kU - scrolled), 1000, static_cast<int>(bodyBottom)});
    EXPECT_TRUE(reportAbout("Gefüttert").empty()) << reportAbout("Gefüttert").front();
}

TEST_F(HorseStableTest, TakingOutGivesHorseAndItemAndThePickerTakesEveryEventUntilTheNextTouchUp) {
    stable->horses = {horse(HorseColor::BLACK, 3)};
    open();
    tapSlot(0);
    EXPECT_TRUE(stable->horses.empty());
    EXPECT_EQ(player().horseBag.size(), 1u);
    EXPECT_EQ(player().itemCount(ItemType::HORSE_BLACK), 1);
    EXPECT_EQ(lastBanner(), "🐴 Schwarzes Pferd Lv3 herausgeholt");

    draw();
    tapSlot(0);  // the carried horse and its item: two, so the picker
    std::vector<std::uint32_t> const px = draw("horse_stable_picker.png");
    ASSERT_TRUE(pickerShown(px));
    expectText(px, "Pferd wählen", 640, kBy - 8.75f * kU, 2.25f * kU, gfx::Paint::Center, 0xffc8a046u,
               {400, static_cast<int>(kBy - 11 * kU), 880, static_cast<int>(kBy - 6.5f * kU)});
    char const* labels[] = {"L3", "neu ×1"};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(at(px, kCardX[k] + 3, kCardTop + 3), 0xff322612u);
        expectText(px, labels[k], kCardX[k] + kCardW / 2, kBy + 6.25f * kU, 1.25f * kU, gfx::Paint::Center,
                   0xffb4a064u,
                   {static_cast<int>(kCardX[k]) + 3, static_cast<int>(kBy + 4.8f * kU),
                    static_cast<int>(kCardX[k] + kCardW) - 3, static_cast<int>(kCardTop + 11.5f * kU) - 2});
    }

    // Downs and drags do nothing, also on the close button; the up decides.
    touch(input::kActionDown, kCardX[1] + 20, kCardTop + 20);
    touch(input::kActionMove, 1130, 70);
    EXPECT_TRUE(pickerShown(draw()));
    EXPECT_EQ(top(), "HorseStable");
    touch(input::kActionUp, kCardX[1] + 20, kCardTop + 20);
    ASSERT_EQ(stable->horses.size(), 1u);
    EXPECT_EQ(stable->horses[0].level, 3) << "the new card stables the carried horse of its colour";
    EXPECT_TRUE(player().horseBag.empty());
    EXPECT_EQ(player().itemCount(ItemType::HORSE_BLACK), 0);
    EXPECT_EQ(lastBanner(), "🐴 Schwarzes Pferd Lv3 eingestellt!");
    EXPECT_FALSE(pickerShown(draw()));
}

TEST_F(HorseStableTest, AKeyClosesThePickerFirstAndASecondEscapeThePanel) {
    player().addItem(ItemType::HORSE_WHITE, 1);
    player().addItem(ItemType::HORSE_BROWN, 1);
    open();
    tapSlot(0);
    ASSERT_TRUE(pickerShown(draw()));
    silence();
    EXPECT_TRUE(view.states.top()->onKeyDown(111));
    EXPECT_EQ(top(), "HorseStable");
    EXPECT_FALSE(pickerShown(draw()));
    EXPECT_TRUE(stable->horses.empty());
    EXPECT_TRUE(view.states.top()->onKeyDown(111));
    EXPECT_EQ(top(), "Below");
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
}

// More choices than one row of the box holds wrap into further rows inside
// the box and the panel, and each card stables what it shows.
TEST_F(HorseStableTest, ManyChoicesWrapInsideThePickerBoxAndEachCardStablesItsHorse) {
    struct Case {
        float interfaceSize;
        std::vector<HorseColor> carried;
        std::vector<ItemType> held;
    };
    // Three horses taken out plus a fourth colour held, as play reaches it,
    // at the largest interface size; and every colour both carried and held.
    Case const cases[] = {
        {1.25f,
         {HorseColor::BROWN, HorseColor::BLACK, HorseColor::WHITE},
         {ItemType::HORSE_BROWN, ItemType::HORSE_BLACK, ItemType::HORSE_WHITE, ItemType::HORSE_SPOTTED}},
        {1.0f,
         {HorseColor::BROWN, HorseColor::BLACK, HorseColor::WHITE, HorseColor::SPOTTED},
         {ItemType::HORSE_BROWN, ItemType::HORSE_BLACK, ItemType::HORSE_WHITE, ItemType::HORSE_SPOTTED}},
    };
    for (Case const& c : cases) {
        std::size_t const n = c.carried.size() + c.held.size();
        SCOPED_TRACE(n);
        game::UiScale::globalScaleFactor = c.interfaceSize;
        // The picker's box: 80 % of the panel's width about its middle.
        float const boxLeft = 640 - 0.4f * 0.85f * 1280, boxRight = 640 + 0.4f * 0.85f * 1280;
        for (std::size_t pick : {std::size_t{0}, n - 1}) {
            stable->horses.clear();
            player().horseBag.clear();
            player().inventory.clear();
            for (HorseColor colour : c.carried) player().horseBag.push_back(horse(colour, 2));
            for (ItemType item : c.held) player().addItem(item, 1);
            open();
            tapSlot(0);
            std::vector<std::uint32_t> const px = draw(pick == 0 ? "horse_stable_picker_wrapped.png" : nullptr);
            ASSERT_TRUE(pickerShown(px));
            std::vector<game::gui::Rect> const cards = pickerCards(px);
            ASSERT_EQ(cards.size(), n);
            for (game::gui::Rect const& card : cards) {
                EXPECT_GE(card.x, boxLeft);
                EXPECT_LE(card.right(), boxRight);
                EXPECT_GE(card.y, 36.0f);
                EXPECT_LE(card.bottom(), 36.0f + 648);
            }
            tap(cards[pick].x + cards[pick].w / 2, cards[pick].y + cards[pick].h / 2);
            ASSERT_EQ(stable->horses.size(), 1u);
            HorseColor const expected = pick < c.carried.size() ? c.carried[pick] : HorseColor::SPOTTED;
            EXPECT_EQ(stable->horses[0].color, expected) << pick;
            view.states.pop();
        }
    }
}

// A thousand carried horses give far more rows than the panel holds: the
// cards scroll inside the box, by wheel or drag, and the last one stables
// the last horse carried.
TEST_F(HorseStableTest, AThousandCarriedHorsesScrollInsideThePanel) {
    for (int i = 0; i < 999; ++i) player().horseBag.push_back(horse(HorseColor::BROWN, 2));
    player().horseBag.push_back(horse(HorseColor::WHITE, 7));
    // A carried horse goes in only with its item.
    player().addItem(ItemType::HORSE_BROWN, 999);
    player().addItem(ItemType::HORSE_WHITE, 1);
    for (bool byWheel : {true, false}) {
        SCOPED_TRACE(byWheel);
        open();
        tapSlot(0);
        std::vector<std::uint32_t> px = draw();
        ASSERT_TRUE(pickerShown(px));
        std::vector<game::gui::Rect> cards = pickerCards(px);
        ASSERT_FALSE(cards.empty());
        float const firstTop = cards.front().y;
        for (game::gui::Rect const& card : cards) {
            EXPECT_GE(card.y, 36.0f);
            EXPECT_LE(card.bottom(), 36.0f + 648);
        }
        if (byWheel) {
            view.states.top()->onScroll(-1000.0f, 640, 360);
        } else {
            // Drags of a few rows each, each release keeping the picker open.
            for (int drag = 0; drag < 200; ++drag) {
                touch(input::kActionDown, 640, 600);
                touch(input::kActionMove, 640, 400);
                touch(input::kActionMove, 640, 100);
                touch(input::kActionUp, 640, 100);
                ASSERT_TRUE(pickerShown(draw())) << drag;
            }
        }
        px = draw(byWheel ? "horse_stable_picker_scrolled.png" : nullptr);
        ASSERT_TRUE(pickerShown(px));
        cards = pickerCards(px);
        ASSERT_FALSE(cards.empty());
        EXPECT_GT(std::abs(cards.front().y - firstTop), 1.0f) << "the cards moved";
        for (game::gui::Rect const& card : cards) EXPECT_LE(card.bottom(), 36.0f + 648);
        game::gui::Rect const last = cards.back();
        tap(last.x + last.w / 2, last.y + last.h / 2);
        ASSERT_EQ(stable->horses.size(), 1u);
        EXPECT_EQ(stable->horses[0].color, HorseColor::WHITE);
        EXPECT_EQ(stable->horses[0].level, 7);
        // Back to the bag's end for the second way.
        player().horseBag.push_back(stable->horses[0]);
        player().addItem(ItemType::HORSE_WHITE, 1);
        stable->horses.clear();
        view.states.pop();
    }
}

}  // namespace
