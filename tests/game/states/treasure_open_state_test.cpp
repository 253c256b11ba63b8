// The treasure chest screen: its frame, a broken chest, the opening with its
// sounds and pictures, the loot list and collecting it.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/player.h"
#include "game/states/state_by_name.h"
#include "game/states/states.h"
#include "game/states/treasure_open_state.h"
#include "game/treasure.h"
#include "game/view/game_view.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"
#include "panel_screen_fixture.h"
#include "support/temp_home.h"
#include "text_ink.h"

namespace {

using game::ItemType;

// At 1280 x 720 the panel's unit u is 7.68 and the panel spans x 128 to 1152
// and y 43.2 to 676.8; the chest's top line T is 66.24 and its centre line
// x 640. The loot list runs from y 223.68 to 584.64, row i 55.296 high from
// y 223.68 + 61.44 i; the collect button is 138.24 x 67.584 at (570.88,
// 593.856). A broken chest's OK is 307.2 x 36.864 at (486.4, 455.04).
constexpr int kW = screentest::kPanelW, kH = screentest::kPanelH;
constexpr float kU = 7.68f;
constexpr float kCx = 640.0f;
constexpr float kT = 66.24f;
constexpr float kListTop = 223.68f;
constexpr float kPitch = 61.44f;
constexpr std::uint32_t kFill = 0xff14100au;
constexpr std::uint32_t kRowBack = 0xff231e12u;
constexpr std::uint32_t kButton = 0xff32963cu;
constexpr int kSlot = 4;
constexpr int kRow = 1;
constexpr std::size_t kCell = kRow * 8 + kSlot;

// The first seed from which the shared generator breaks a chest at any luck,
// or opens one whole with `rows` rows.
std::uint32_t brokenSeed() {
    for (std::uint32_t s = 1;; ++s) {
        core::Rng r(s);
        if (r.nextFloat() < 0.02f) return s;
    }
}
std::uint32_t wholeSeed(std::size_t rows) {
    for (std::uint32_t s = 1;; ++s) {
        core::Rng r(s);
        if (r.nextFloat() < 0.2f) continue;
        if (game::rollTreasureLoot(r).entries.size() == rows) return s;
    }
}

struct TreasureScreenTest : screentest::PanelScreenTest {
    void SetUp() override {
        PanelScreenTest::SetUp();
        if (HasFatalFailure()) return;
        game::Player& p = player();
        p.inventory.clear();
        p.bag.clear();
        p.hotbarRow = kRow;
        p.hotbar[kCell] = ItemType::TREASURE_CHEST;
        p.addItem(ItemType::TREASURE_CHEST, 2);
        view.hud.banners.clear();
    }

    // Opens the screen with the shared generator at seed.
    void open(std::uint32_t seed) {
        core::rng().engine().seed(seed);
        view.states.push(game::makeTreasureOpenState(view, kSlot));
        game::SoundManagerProbe::silence(view.soundManager);
    }
    // Advances to `seconds` after opening in exact steps of 1/16 s.
    void runTo(float& clock, float seconds) {
        while (clock < seconds) {
            view.update(0.0625f);
            clock += 0.0625f;
        }
    }
};

TEST_F(TreasureScreenTest, TheFrameHasNoCloseButtonNoTitleAndKeepsEveryKeyAndTouch) {
    open(wholeSeed(5));
    std::vector<std::uint32_t> const px = draw();
    ASSERT_FALSE(px.empty());
    std::uint32_t const dim = gfxtest::over(0xc8000000u, screentest::kGrey);
    EXPECT_LE(gfxtest::channelDiff(at(px, 127.0f, 300.0f), dim), 1) << "dimmed left of the panel";
    EXPECT_LE(gfxtest::channelDiff(at(px, 300.0f, 42.0f), dim), 1) << "and above it";
    EXPECT_EQ(at(px, 128.5f, 300.0f), 0xffc8a032u) << "the border";
    EXPECT_EQ(at(px, 1151.5f, 300.0f), 0xffc8a032u);
    EXPECT_EQ(at(px, 300.0f, 676.5f), 0xffc8a032u);
    EXPECT_LE(gfxtest::channelDiff(at(px, 1153.0f, 300.0f), gfxtest::over(0x50000000u, dim)), 3)
        << "the shadow to the right";
    EXPECT_LE(gfxtest::channelDiff(at(px, 1157.0f, 300.0f), dim), 1) << "half a unit wide";
    // Where a close button and a title would stand: the plain panel.
    EXPECT_EQ(at(px, 1100.0f, 70.0f), kFill);
    EXPECT_EQ(at(px, 160.0f, 80.0f), kFill);

    for (int key : {int{input::kKeyEscape}, int{input::kKeyBack}, int{input::kKeyEnter}, 29}) {
        EXPECT_TRUE(view.onKeyDown(key)) << key;
        EXPECT_EQ(top(), "TreasureOpen") << key;
    }
    EXPECT_TRUE(view.onScroll(1.0f, 600.0f, 300.0f));
    // A tap where the frame's close button sits in other panels does nothing.
    tap(1120.0f, 75.0f);
    EXPECT_EQ(top(), "TreasureOpen");
    EXPECT_TRUE(sounds().empty());
}

TEST_F(TreasureScreenTest, ABrokenChestSaysSoAndItsOkUsesTheChestUpSilently) {
    open(brokenSeed());
    float clock = 0.0f;
    std::vector<std::uint32_t> px = draw("treasure_broken.png");
    using inktest::Text;
    float const u = kU;
    inktest::expectText(px, kW, kH, Text{"Truhe kaputt!", kCx, kT + 0.3f * 633.6f, 3.2f * u, 1, 0xffc8503cu},
                        {300, 220, 980, 265});
    inktest::expectText(px, kW, kH,
                        Text{"Beim Aufbrechen zerbrochen …", kCx, kT + 0.42f * 633.6f, 1.8f * u, 1, 0xffb4a078u},
                        {300, 310, 980, 338});
    inktest::expectText(px, kW, kH, Text{"Kein Fund diesmal.", kCx, kT + 0.5f * 633.6f, 1.8f * u, 1, 0xffb4a078u},
                        {300, 362, 980, 389});
    EXPECT_EQ(at(px, 492.0f, 470.0f), 0xff3c2d19u) << "the OK button";
    EXPECT_EQ(at(px, 480.0f, 470.0f), kFill);
    inktest::expectText(px, kW, kH, Text{"OK", kCx, 455.04f + 0.68f * 36.864f, 2.2f * u, 1, 0xffdcc88cu},
                        {600, 460, 680, 487});

    // The opening sounds come for a broken chest as well ("gather" is
    // asked for at 1.2 s, but has no sound of its own).
    runTo(clock, 0.0625f);
    EXPECT_TRUE(sounds().empty());
    runTo(clock, 0.125f);
    EXPECT_EQ(sounds(), std::vector<std::string>{"rock_hit"});
    runTo(clock, 1.5f);
    EXPECT_EQ(sounds(), std::vector<std::string>{"level_up"});

    // Taps beside OK and presses held elsewhere do nothing; OK takes one chest.
    tap(480.0f, 470.0f);
    touch(input::kActionDown, 600.0f, 470.0f);
    touch(input::kActionUp, 600.0f, 520.0f);
    EXPECT_EQ(top(), "TreasureOpen");
    draw();
    tap(600.0f, 470.0f);
    EXPECT_EQ(top(), "Below");
    EXPECT_EQ(player().itemCount(ItemType::TREASURE_CHEST), 1);
    EXPECT_EQ(player().hotbar[kCell], ItemType::TREASURE_CHEST) << "one left, the cell keeps it";
    EXPECT_TRUE(view.hud.banners.empty());
    EXPECT_TRUE(sounds().empty());
    EXPECT_TRUE(player().bag.empty());

    // The last chest broken: the cell empties.
    open(brokenSeed());
    draw();
    tap(600.0f, 470.0f);
    EXPECT_EQ(player().itemCount(ItemType::TREASURE_CHEST), 0);
    EXPECT_EQ(player().hotbar[kCell], game::kNoItem);
}

// The player's luck lowers the break chance: 0.2 without luck, 0.1 at 50,
// 0.02 at 90.
TEST_F(TreasureScreenTest, TheWornLuckDecidesWhetherTheChestBreaks) {
    auto seedWhere = [](float lo, float hi) {
        for (std::uint32_t s = 1;; ++s) {
            float const f = core::Rng(s).nextFloat();
            if (f >= lo && f < hi) return s;
        }
    };
    struct Case {
        float lo, hi;  // the first uniform draw
        int luck;
        bool breaks;
    };
    for (Case c : {Case{0.1f, 0.2f, 0, true}, Case{0.1f, 0.2f, 50, false}, Case{0.02f, 0.1f, 50, true},
                   Case{0.02f, 0.1f, 90, false}, Case{0.0f, 0.02f, 200, true}}) {
        player().luck = c.luck;
        open(seedWhere(c.lo, c.hi));
        std::vector<std::uint32_t> const px = draw();
        EXPECT_EQ(at(px, 492.0f, 470.0f) == 0xff3c2d19u, c.breaks) << c.luck << " at " << c.lo;
        view.states.pop();
    }
}

// The chest shakes until 1.2 s, flashes until 1.5 s and opens by 2.5 s.
TEST_F(TreasureScreenTest, TheChestShakesFlashesAndOpens) {
    open(wholeSeed(6));
    float clock = 0.0f;
    float const b = kT + 7 * kU;  // the chest's bottom
    runTo(clock, 1.0f);
    std::vector<std::uint32_t> px = draw("treasure_chest_1s.png");
    // Shifted right by 0.5u sin 14 / 1.2, about 3.2 px: the body's left edge
    // moved off x 610, the right edge reaches past x 672.
    EXPECT_EQ(at(px, 611.0f, b - kU), kFill);
    EXPECT_EQ(at(px, 673.0f, b - kU), 0xff8c5a1eu);
    EXPECT_EQ(at(px, kCx, b - 4 * kU - 1.25f * kU), 0xff966428u) << "the lid still shut";
    EXPECT_EQ(at(px, kCx, b - 2 * kU), 0xffdcbe3cu) << "the lock";
    inktest::expectText(px, kW, kH, inktest::Text{"Wird geöffnet …", kCx, kT + 17.5f * kU, 2.5f * kU, 1, 0xffb4a064u},
                        {300, 180, 980, 206});

    runTo(clock, 1.375f);
    px = draw();
    // The flash band at its brightest over the panel's width.
    int const alpha = static_cast<int>(200.0f * std::sin(0.175f / 0.3f * 3.14159265f));
    EXPECT_LE(gfxtest::channelDiff(at(px, 140.0f, kT + 2.0f),
                                   gfxtest::over((static_cast<std::uint32_t>(alpha) << 24) | 0xffffc8u, kFill)),
              1);
    EXPECT_EQ(at(px, 140.0f, kT + 9 * kU + 2.0f), kFill);
    EXPECT_EQ(at(px, 611.0f, b - kU), 0xff8c5a1eu) << "no more shaking";

    runTo(clock, 2.4375f);
    px = draw();
    EXPECT_NE(at(px, 580.0f, 600.0f), kButton) << "no button before the chest is open";
    runTo(clock, 2.5f);
    px = draw("treasure_open.png");
    EXPECT_EQ(at(px, kCx, b - 7 * kU - 1.25f * kU), 0xff966428u) << "the lid up by 3u";
    EXPECT_NE(at(px, kCx, b - 4 * kU - 1.25f * kU), 0xff966428u);
    EXPECT_EQ(at(px, kCx - 1.1f * kU, b - 2 * kU), 0xffb49628u) << "the lock open";
    EXPECT_EQ(at(px, 580.0f, 600.0f), kButton);
    inktest::expectText(px, kW, kH, inktest::Text{"Inhalt:", kCx, kT + 17 * kU, 2.5f * kU, 1, 0xffb4a064u},
                        {300, 180, 980, 202});
}

TEST_F(TreasureScreenTest, TheListDragsAndScrollsByTheWheelWithItsBar) {
    std::uint32_t const seed = wholeSeed(6);
    open(seed);
    float clock = 0.0f;
    runTo(clock, 2.5f);
    std::vector<std::uint32_t> px = draw();
    // Six rows need 368.64 px of the 360.96 shown: 7.68 px to scroll.
    EXPECT_EQ(at(px, 300.0f, kListTop + 1.0f), kRowBack);
    EXPECT_EQ(at(px, 300.0f, kListTop + 5 * kPitch + 1.0f), kRowBack);
    float const barX = 128.0f + 1024.0f - 3.2f * kU + 2.0f;
    EXPECT_NE(at(px, barX, kListTop + 2.0f), kFill) << "the scroll bar";

    view.onScroll(-1.0f, 600.0f, 300.0f);
    px = draw();
    EXPECT_EQ(at(px, 300.0f, kListTop + 1.0f), kRowBack);
    EXPECT_EQ(at(px, 300.0f, kListTop + 55.296f - 7.68f + 1.0f), kFill) << "moved up by all it can";
    view.onScroll(1.0f, 600.0f, 300.0f);
    px = draw();
    EXPECT_EQ(at(px, 300.0f, kListTop + 55.296f - 7.68f + 1.0f), kRowBack);

    // Dragged up past the slop the list follows, clamped.
    touch(input::kActionDown, 600.0f, 400.0f);
    touch(input::kActionMove, 600.0f, 395.0f);
    touch(input::kActionMove, 600.0f, 380.0f);
    touch(input::kActionUp, 600.0f, 380.0f);
    px = draw();
    EXPECT_EQ(at(px, 300.0f, kListTop + 55.296f - 7.68f + 1.0f), kFill);
    EXPECT_EQ(top(), "TreasureOpen");
}

TEST_F(TreasureScreenTest, CollectingTakesARowEachStepAndHandsTheLootOver) {
    std::uint32_t const seed = wholeSeed(6);
    core::Rng copy(seed);
    copy.nextFloat();
    game::TreasureLoot const expected = game::rollTreasureLoot(copy);
    open(seed);
    float clock = 0.0f;
    runTo(clock, 2.0f);
    draw();
    tap(640.0f, 627.0f);  // where the button will be
    runTo(clock, 2.5f);
    draw();
    // A drag from the list that ends on the button does not collect.
    touch(input::kActionDown, 640.0f, 400.0f);
    touch(input::kActionMove, 640.0f, 500.0f);
    touch(input::kActionMove, 640.0f, 627.0f);
    touch(input::kActionUp, 640.0f, 627.0f);
    sounds();
    runTo(clock, 4.0f);
    EXPECT_EQ(top(), "TreasureOpen");
    EXPECT_TRUE(sounds().empty()) << "nothing taken";

    tap(640.0f, 627.0f);
    // Frames of 1/20 s: a row at 0.15, 0.30, ... and the sixth in the frame
    // that reaches 0.90 s, which also hands over.
    for (int frame = 1; frame <= 17; ++frame) {
        view.update(0.05f);
        std::vector<std::uint32_t> const px = draw();
        for (int row = 0; row < 6; ++row)
            EXPECT_EQ(at(px, 300.0f, kListTop + static_cast<float>(row) * kPitch + 1.0f),
                      row < frame / 3 ? kFill : kRowBack)
                << "frame " << frame << ", row " << row;
    }
    EXPECT_EQ(top(), "TreasureOpen");
    EXPECT_EQ(player().itemCount(ItemType::TREASURE_CHEST), 2);
    EXPECT_TRUE(sounds().empty()) << "the clicks have no sound of their own";
    view.update(0.05f);
    EXPECT_EQ(top(), "Below");
    EXPECT_EQ(sounds(), std::vector<std::string>{"complete"});

    EXPECT_EQ(player().itemCount(ItemType::TREASURE_CHEST), 1);
    EXPECT_EQ(player().hotbar[kCell], ItemType::TREASURE_CHEST);
    for (auto const& [type, count] : expected.materials) EXPECT_EQ(player().itemCount(type), count);
    EXPECT_EQ(player().itemCount(ItemType::COIN), expected.coins);
    ASSERT_EQ(player().bag.size(), expected.gear.size());
    for (std::size_t i = 0; i < expected.gear.size(); ++i) {
        EXPECT_EQ(player().bag[i]->type, expected.gear[i]->type);
        EXPECT_EQ(player().bag[i]->stats, expected.gear[i]->stats);
    }
    ASSERT_EQ(view.hud.banners.size(), 7u);
    EXPECT_EQ(view.hud.banners[0].text, "📦 Schatztruhe eingesammelt!");
    EXPECT_EQ(view.hud.banners[0].colour, 0xffffd732u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(view.hud.banners[i + 1].text, game::lootBannerText(expected.entries[i]));
        EXPECT_EQ(view.hud.banners[i + 1].colour, 0xffc8b464u);
    }
}

TEST_F(TreasureScreenTest, OneLongFrameTakesSeveralRows) {
    open(wholeSeed(6));
    float clock = 0.0f;
    runTo(clock, 2.5f);
    draw();
    tap(640.0f, 627.0f);
    sounds();
    view.update(0.5f);
    std::vector<std::uint32_t> const px = draw();
    EXPECT_EQ(at(px, 300.0f, kListTop + 2 * kPitch + 1.0f), kFill) << "three rows gone";
    EXPECT_EQ(at(px, 300.0f, kListTop + 3 * kPitch + 1.0f), kRowBack);
    view.update(0.4f);
    EXPECT_EQ(sounds(), std::vector<std::string>{"complete"});
    EXPECT_EQ(top(), "Below");
}

// The last chest used: its cell empties; a chest that left the backpack
// while the screen was open gives nothing.
TEST_F(TreasureScreenTest, TheLastChestEmptiesItsCellAndAVanishedChestPaysNothing) {
    for (int held : {1, 0}) {
        SetUp();
        player().inventory.clear();
        player().addItem(ItemType::TREASURE_CHEST, 1);
        open(wholeSeed(5));
        if (held == 0) player().removeItem(ItemType::TREASURE_CHEST, 1);
        float clock = 0.0f;
        runTo(clock, 2.5f);
        draw();
        tap(640.0f, 627.0f);
        view.update(1.0f);
        EXPECT_EQ(top(), "Below") << held;
        EXPECT_EQ(player().hotbar[kCell], game::kNoItem) << held;
        EXPECT_EQ(player().itemCount(ItemType::TREASURE_CHEST), 0);
        if (held == 1) {
            EXPECT_GT(player().itemCount(ItemType::COIN), 0);
            EXPECT_FALSE(player().bag.empty());
            EXPECT_EQ(view.hud.banners.size(), 6u);
        } else {
            EXPECT_TRUE(player().inventory.empty());
            EXPECT_TRUE(player().bag.empty());
            ASSERT_EQ(view.hud.banners.size(), 1u);
            EXPECT_EQ(view.hud.banners[0].text, "Keine Schatztruhe mehr im Rucksack!");
            EXPECT_EQ(view.hud.banners[0].colour, 0xffff643cu);
        }
        while (view.states.size() > 0) view.states.pop();
        view.states.applyPending();
    }
}

// The scene opens slot 0 of the row shown, whatever it holds.
TEST(TreasureSceneTest, SchatztruheOpensSlotZero) {
    game::GameView view{testsupport::makeTempDir("data"), nullptr};
    view.onResize(640.0f, 360.0f);
    view.resetWorld();
    view.states.replaceAll(game::makePlayingState(view));
    view.player->hotbar[0] = ItemType::WOOD;
    std::unique_ptr<game::GameState> screen = game::makeStateByName(view, "schatztruhe");
    ASSERT_TRUE(screen);
    auto const* treasure = dynamic_cast<game::TreasureOpenScreen const*>(screen.get());
    ASSERT_NE(treasure, nullptr);
    EXPECT_EQ(treasure->chestSlot(), 0);
    EXPECT_EQ(view.player->hotbar[0], ItemType::WOOD);
    EXPECT_EQ(view.player->itemCount(ItemType::TREASURE_CHEST), 5) << "the scene's gift";
}

}  // namespace
